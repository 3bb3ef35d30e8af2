#pragma once
// Shared by the one-way ANOVA tests: the certified one-way data sets (in tests/reference), read
// with what their ANOVA table must show.
#include "numerics/tests/NistReference.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct CertifiedOneWaySet {
    const char* file;
    int groups;
    bool doublesExact;   // the decimals are near enough as doubles for the certified digits
};

inline constexpr CertifiedOneWaySet kCertifiedOneWaySets[] = {
    {"SiRstvt", 5, true},  {"SmLs01t", 9, true},  {"SmLs02t", 9, true},  {"SmLs03t", 9, true},
    {"SmLs04t", 9, true},  {"SmLs05t", 9, true},  {"SmLs06t", 9, true},  {"SmLs07t", 9, false},
    {"SmLs08t", 9, false}, {"SmLs09t", 9, false}, {"AtmWtAgt", 2, true}};

// The exact sums of squares of the data as read (long double, two passes).
inline void ExactOneWaySquares(const std::vector<std::vector<double>>& groups, double* between, double* within)
{
    long double grand = 0, count = 0, w = 0, b = 0;
    for (const auto& g : groups)
        for (double x : g) {
            grand += x;
            count += 1;
        }
    grand /= count;
    for (const auto& g : groups) {
        long double mean = 0;
        for (double x : g) mean += x;
        mean /= (long double)g.size();
        for (double x : g) w += ((long double)x - mean) * ((long double)x - mean);
        b += (long double)g.size() * (mean - grand) * (mean - grand);
    }
    *between = (double)b;
    *within = (double)w;
}

// A set as read (ok false when it cannot be) and the table's expected figures: N, the degrees
// of freedom, the sums of squares and F. SmLs07 to SmLs09 carry 15 and 16 digit decimals that
// doubles do not hold: for them the table shows the exact answer for the values as read.
struct CertifiedOneWay {
    nist_reference::OneWay read;
    long N = 0, dfBetween = 0, dfWithin = 0;
    double between = 0, within = 0, F = 0;
};

inline CertifiedOneWay ReadCertifiedOneWay(const CertifiedOneWaySet& set)
{
    CertifiedOneWay c;
    c.read = nist_reference::ReadSideBySideOneWay(set.file, set.groups, "/statistics/methods/anova/tests/reference/");
    for (const auto& g : c.read.groups) c.N += (long)g.size();
    c.dfBetween = set.groups - 1;
    c.dfWithin = c.N - set.groups;
    c.between = c.read.between;
    c.within = c.read.within;
    if (!set.doublesExact) ExactOneWaySquares(c.read.groups, &c.between, &c.within);
    c.F = set.doublesExact ? c.read.f : (c.between / c.dfBetween) / (c.within / c.dfWithin);
    return c;
}

// The ANOVA table's between and within rows and the total's degrees of freedom as the set's
// figures; cell(column, row) reads the table the run made.
template <class CellText>
void ExpectTheCertifiedAnovaRows(const CertifiedOneWay& c, CellText cell)
{
    EXPECT_EQ(cell(1, 2), AnalyserG(c.between));
    EXPECT_EQ(cell(2, 2), std::to_string(c.dfBetween));
    EXPECT_EQ(cell(3, 2), AnalyserG(c.between / c.dfBetween));
    EXPECT_EQ(cell(4, 2), AnalyserG(c.F));
    EXPECT_EQ(cell(1, 3), AnalyserG(c.within));
    EXPECT_EQ(cell(2, 3), std::to_string(c.dfWithin));
    EXPECT_EQ(cell(3, 3), AnalyserG(c.within / c.dfWithin));
    EXPECT_EQ(cell(2, 4), std::to_string(c.N - 1));
}
