// Analyses of variance on hard data: NIST's certified one-way datasets built from their
// published definitions or read from their certified files, checked against the exact answers for the doubles they become and against the certified
// values; and every design of the library with its data shifted by up to 10¹² or scaled by
// 10^±6, which must leave F and the sums of squares alone.
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/Ancova.h"
#include "numerics/anova/DataRecords.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/tests/AgreedDigits.h"
#include "numerics/tests/ExactSums.h"
#include "numerics/tests/Invariance.h"

#include "numerics/tests/NistReference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using Groups = std::vector<std::vector<double>>;

// The one-way analysis through every routine that gives it: the columns form (its table
// and the mean-square error) and the records form.
struct OneWay {
    double between = 0, within = 0, f = 0, residualSD = 0, recordsBetween = 0, recordsWithin = 0;
};
OneWay RunOneWay(Groups groups)
{
    OneWay r;
    const long k = static_cast<long>(groups.size());
    long rows = 0;
    for (const auto& g : groups) rows = std::max(rows, static_cast<long>(g.size()));
    std::vector<int32_t> n;
    std::vector<double*> columns;
    for (auto& g : groups) {
        n.push_back(static_cast<int32_t>(g.size()));
        g.resize(rows, U);   // the mean-square error reads `rows` values of every group
        columns.push_back(g.data());
    }
    FourColumnsThreeRowsTable anova, homogeneity;
    EXPECT_EQ(Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(columns.data(), rows, k, n.data(), nullptr,
                                                                        nullptr, &anova, &homogeneity),
              1);
    r.between = anova.at(0, 0);
    r.within = anova.at(0, 1);
    r.f = anova.at(3, 0);
    EXPECT_EQ(Get_RootMeanSquareError(columns.data(), k, rows, n.data(), &r.residualSD), 1);
    std::vector<LineOfData> records;
    for (long j = 0; j < k; j++)
        for (int32_t i = 0; i < n[j]; i++) records.push_back({static_cast<int32_t>(j), -1, groups[j][i]});
    EXPECT_EQ(AnovaOneWay(records.data(), static_cast<long>(records.size()), k, &r.recordsWithin, &r.recordsBetween,
                          nullptr, nullptr, nullptr, nullptr),
              1);
    return r;
}

// A reading as a file would give it: the nearest double to the decimal text.
double Decimal(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// SmLs01 to SmLs09: nine groups, the first around 1.4 and the others alternately around 1.3
// and 1.5, each its centre and then pairs 0.1 below and above it, all plus a shift.
Groups SmLs(long long shift, int perGroup)
{
    Groups groups(9);
    for (int t = 0; t < 9; t++) {
        const int centre = t == 0 ? 14 : (t % 2 == 1 ? 13 : 15);   // tenths
        auto reading = [&](int tenths) {
            return Decimal(std::to_string(shift + tenths / 10) + "." + std::to_string(tenths % 10));
        };
        groups[t].push_back(reading(centre));
        for (int i = 0; i < perGroup / 2; i++) {
            groups[t].push_back(reading(centre - 1));
            groups[t].push_back(reading(centre + 1));
        }
    }
    return groups;
}

struct Certified {
    std::string name;
    Groups groups;
    double between, within, f, residualSD;
    double digits;   // to the certified values, as far as the data as doubles allow
};

// The certified datasets against the exact answer for their data as doubles (the
// computation's own error) and against the certified values. SmLs07 to SmLs09 hold decimals
// of 15 and 16 digits: as doubles they differ from the decimals by parts in 10⁴ of their
// spread, so no program reading them as doubles can meet their certified values to more
// than about four digits; the exact answer for what it read is what it must meet.
TEST(AnovaAccuracy, CertifiedOneWayDatasets)
{
    const Groups sirstv = {{196.3052, 196.1240, 196.1890, 196.2569, 196.3403},
                           {196.3042, 196.3825, 196.1669, 196.3257, 196.0422},
                           {196.1303, 196.2005, 196.2889, 196.0343, 196.1811},
                           {196.2795, 196.1748, 196.1494, 196.1485, 195.9885},
                           {196.2119, 196.1051, 196.1850, 196.0052, 196.2090}};
    std::vector<Certified> cases = {
        {"SiRstv", sirstv, 0.511462616e-1, 0.216636560, 1.18046237440255, 0.104076068334656, 12},
    };
    const char* names[] = {"SmLs01", "SmLs02", "SmLs03", "SmLs04", "SmLs05", "SmLs06", "SmLs07", "SmLs08", "SmLs09"};
    const long long shifts[] = {0, 1000000, 1000000000000LL};
    const int sizes[] = {21, 201, 2001};
    const double digits[] = {12, 9, 3.5};
    for (int s = 0; s < 3; s++)
        for (int z = 0; z < 3; z++) {
            const double between = 0.08 * sizes[z], within = 0.09 * (sizes[z] - 1);
            cases.push_back({names[3 * s + z], SmLs(shifts[s], sizes[z]), between, within,
                             (between / 8) / (within / (9 * sizes[z] - 9)), 0.1, digits[s]});
        }
    const nist_reference::OneWay silver = nist_reference::ReadSideBySideOneWay("AtmWtAgt", 2);
    ASSERT_TRUE(silver.ok);
    ASSERT_EQ(silver.groups[0].size(), 24u);
    // The silver readings share seven leading digits: ten digits of the certified values stay.
    cases.push_back({"AtmWtAg", silver.groups, silver.between, silver.within, silver.f, silver.residualSD, 10});

    for (const Certified& c : cases) {
        SCOPED_TRACE(c.name);
        long count = 0;
        for (const auto& g : c.groups) count += static_cast<long>(g.size());
        const long k = static_cast<long>(c.groups.size());
        const ExactSquares exact = ExactOneWay(c.groups);
        const double exactF = (exact.between / (k - 1)) / (exact.within / (count - k));
        const double exactSD = std::sqrt(exact.within / (count - k));
        const OneWay r = RunOneWay(c.groups);
        for (auto [value, truth, what] : {std::tuple{r.between, exact.between, "between"},
                                          std::tuple{r.within, exact.within, "within"},
                                          std::tuple{r.f, exactF, "F"},
                                          std::tuple{r.residualSD, exactSD, "residual SD"},
                                          std::tuple{r.recordsBetween, exact.between, "records between"},
                                          std::tuple{r.recordsWithin, exact.within, "records within"}})
            EXPECT_GE(AgreedDigits(value, truth), 12) << what << " against the exact answer";
        if (c.digits == 0) continue;
        const double r2 = r.between / (r.between + r.within);
        const double certifiedR2 = c.between / (c.between + c.within);
        for (auto [value, truth, what] : {std::tuple{r.between, c.between, "between"},
                                          std::tuple{r.within, c.within, "within"}, std::tuple{r.f, c.f, "F"},
                                          std::tuple{r2, certifiedR2, "R²"},
                                          std::tuple{r.residualSD, c.residualSD, "residual SD"}})
            EXPECT_GE(AgreedDigits(value, truth), c.digits) << what << " against the certified value";
    }
}

// ---------------------------------------------------------------- shifted and scaled designs

// Values that stay exact under every shift used (multiples of 1/8), from a fixed seed.
std::vector<double> Readings(long count, uint32_t seed, double spread = 8)
{
    std::vector<double> v(count);
    for (double& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<double>((seed >> 16) % static_cast<uint32_t>(spread * 8)) / 8;
    }
    return v;
}

struct ColumnSet {
    std::vector<std::vector<double>> data;
    std::vector<double*> pointers;
    explicit ColumnSet(std::vector<std::vector<double>> d) : data(std::move(d))
    {
        for (auto& c : data) pointers.push_back(c.data());
    }
    double** get() { return pointers.data(); }
};

template <typename Table>
void Cells(std::vector<Statistic>& out, const Table& t, int column, std::initializer_list<int> rows, Follows f,
           const char* name)
{
    for (int r : rows) out.push_back({t.at(column, r), f, std::string(name) + " row " + std::to_string(r)});
}

std::vector<Statistic> OneWayColumns(double shift, double scale)
{
    const int sizes[] = {5, 7, 6, 8};
    std::vector<std::vector<double>> data;
    for (int j = 0; j < 4; j++) {
        data.push_back(Readings(8, 10 + j));
        data.back().resize(sizes[j]);
        for (double& x : data.back()) x = Transformed(x + 0.75 * j, shift, scale);
        data.back().resize(8, U);
    }
    std::vector<int32_t> n(std::begin(sizes), std::end(sizes));
    ColumnSet c(data);
    FourColumnsThreeRowsTable anova, homogeneity;
    std::vector<double> variances(4);
    Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(c.get(), 8, 4, n.data(), nullptr, variances.data(),
                                                              &anova, &homogeneity);
    std::vector<Statistic> out;
    Cells(out, anova, 0, {0, 1, 2}, Follows::kSquare, "SS");
    Cells(out, anova, 3, {0}, Follows::kNothing, "F");
    Cells(out, homogeneity, 0, {0, 1, 2}, Follows::kNothing, "Fmax, C, Bartlett");
    for (double v : variances) out.push_back({v, Follows::kSquare, "group variance"});
    double rmse = 0;
    Get_RootMeanSquareError(c.get(), 4, 8, n.data(), &rmse);
    out.push_back({rmse, Follows::kSpread, "root mean square error"});
    ColumnSet equal({Readings(6, 31), Readings(6, 32), Readings(6, 33)});
    for (auto& col : equal.data)
        for (double& x : col) x = Transformed(x, shift, scale);
    double f, critical, p;
    int32_t df1, df2;
    GetBrown_Forsythe(equal.get(), 3, 6, 0.05, &f, &critical, &p, &df1, &df2);
    out.push_back({f, Follows::kNothing, "Brown-Forsythe F"});
    return out;
}

std::vector<Statistic> OneWayRecords(double shift, double scale)
{
    std::vector<LineOfData> records;
    const std::vector<double> v = Readings(20, 41);
    for (int i = 0; i < 20; i++) records.push_back({i % 3, -1, Transformed(v[i] + 0.5 * (i % 3), shift, scale)});
    double within, between, grand, means[3];
    long counts[3];
    AnovaOneWay(records.data(), 20, 3, &within, &between, nullptr, means, counts, &grand);
    std::vector<Statistic> out = {{within, Follows::kSquare, "within"},
                                  {between, Follows::kSquare, "between"},
                                  {grand, Follows::kLocation, "grand mean"}};
    for (double m : means) out.push_back({m, Follows::kLocation, "level mean"});
    return out;
}

std::vector<Statistic> WithinSubjects(double shift, double scale)
{
    std::vector<std::vector<double>> data;
    const std::vector<double> subject = Readings(9, 51, 4);
    for (int j = 0; j < 4; j++) {
        data.push_back(Readings(9, 60 + j, 2));
        for (int i = 0; i < 9; i++) data[j][i] = Transformed(data[j][i] + subject[i] + 0.25 * j, shift, scale);
    }
    ColumnSet c(data);
    FiveColumnsFourRowsTable t;
    Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_SubjectsTarno3(c.get(), 9, 4, &t, 1);
    std::vector<Statistic> out;
    Cells(out, t, 0, {0, 1, 2, 3}, Follows::kSquare, "SS");
    Cells(out, t, 3, {0, 1}, Follows::kNothing, "F");
    Cells(out, t, 4, {1}, Follows::kNothing, "omega²");
    double gg, hf, v, critical;
    CalculateEpsilons(c.get(), 9, 4, &gg, &hf, &v, &critical, 0.05);
    out.push_back({gg, Follows::kNothing, "Greenhouse-Geisser"});
    out.push_back({hf, Follows::kNothing, "Huynh-Feldt"});
    out.push_back({v, Follows::kNothing, "sphericity V"});
    return out;
}

std::vector<Statistic> MixedDesign(double shift, double scale)
{
    const long g = 3, p = 4, n = 6, rows = g * n;
    std::vector<std::vector<double>> data(p * g, std::vector<double>(rows, U));
    for (long b = 0; b < p; b++)
        for (long a = 0; a < g; a++) {
            const std::vector<double> v = Readings(n, 70 + 10 * b + a, 2);
            for (long s = 0; s < n; s++)
                data[b * g + a][a * n + s] = Transformed(v[s] + 0.5 * b + 0.25 * a + 0.125 * s, shift, scale);
        }
    ColumnSet c(data);
    SevenColumnsEightRowsTable t;
    OneColumnThirtyRowsTable k;
    char message[35];
    double** sums = nullptr;
    int32_t** counts = nullptr;
    Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(c.get(), rows, p, g, &t, &k, message, &sums, &counts,
                                                                 0, nullptr, 0.05, 0.05);
    if (sums) KillAMatrix(sums, p);
    if (counts) KillAlongMatrix(counts, p);
    std::vector<Statistic> out;
    Cells(out, t, 2, {0, 1, 2, 3, 4, 5, 6, 7}, Follows::kSquare, "SS");
    Cells(out, t, 4, {1, 4, 5}, Follows::kNothing, "F");
    for (int r : {0, 2, 3}) out.push_back({k.cell[r], Follows::kNothing, "correction " + std::to_string(r)});
    return out;
}

std::vector<Statistic> TwoWithin(double shift, double scale)
{
    const long a = 2, b = 3, n = 7;
    std::vector<std::vector<double>> data;
    const std::vector<double> subject = Readings(n, 91, 4);
    for (long i = 0; i < a; i++)
        for (long j = 0; j < b; j++) {
            data.push_back(Readings(n, 100 + 10 * i + j, 2));
            for (long s = 0; s < n; s++)
                data.back()[s] = Transformed(data.back()[s] + subject[s] + 0.5 * i + 0.25 * j, shift, scale);
        }
    ColumnSet c(data);
    TenColumnsTenRowsTable t;
    OneColumnFortyRowsTable k;
    Get_Repeated_Measures_Two_Way_Anova_Two_Within(c.get(), n, a, b, nullptr, &t, &k, nullptr, nullptr, nullptr, 0.05,
                                                   0.05, 0);
    std::vector<Statistic> out;
    Cells(out, t, 2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, Follows::kSquare, "SS");
    Cells(out, t, 4, {2, 3, 4}, Follows::kNothing, "F");
    Cells(out, t, 6, {0, 2, 3, 4}, Follows::kNothing, "F pooled");
    for (int r : {0, 2, 3}) out.push_back({k.cell[r], Follows::kNothing, "correction " + std::to_string(r)});
    return out;
}

std::vector<Statistic> TwoWayRecords(double shift, double scale)
{
    std::vector<Statistic> out;
    {
        // Randomized blocks: four treatments, six blocks.
        std::vector<LineOfData> records;
        const std::vector<double> v = Readings(24, 111, 4), block = Readings(6, 112, 4);
        for (int l = 0; l < 4; l++)
            for (int j = 0; j < 6; j++)
                records.push_back({l, j, Transformed(v[l * 6 + j] + block[j] + 0.5 * l, shift, scale)});
        double blocks, treatments, error, total, msb, mst, mse, fb, ft;
        long d1, d2, d3, d4;
        AnovaTwoWayNoReplicates(records.data(), 24, 4, &blocks, &treatments, &error, &total, &d1, &d2, &d3, &d4,
                                &msb, &mst, &mse, &fb, &ft);
        for (double s : {blocks, treatments, error, total}) out.push_back({s, Follows::kSquare, "blocks design SS"});
        out.push_back({fb, Follows::kNothing, "F blocks"});
        out.push_back({ft, Follows::kNothing, "F treatments"});
    }
    {
        // One observation per cell, three levels by five blocks; then two by three with four
        // replicates.
        std::vector<LineOfData> records;
        const std::vector<double> v = Readings(15, 121, 4);
        for (int l = 0; l < 3; l++)
            for (int j = 0; j < 5; j++) records.push_back({l, j, Transformed(v[l * 5 + j] + 0.25 * j, shift, scale)});
        double blocks, error, treatments, grand;
        AnovaTwoWay(records.data(), 15, 3, &blocks, &error, &treatments, nullptr, nullptr, nullptr, &grand);
        for (double s : {blocks, error, treatments}) out.push_back({s, Follows::kSquare, "two-way SS"});
        out.push_back({grand, Follows::kLocation, "two-way grand mean"});
        records.clear();
        const std::vector<double> w = Readings(24, 131, 4);
        for (int i = 0; i < 24; i++)
            records.push_back({i % 2, (i / 2) % 3, Transformed(w[i] + 0.5 * (i % 2), shift, scale)});
        double ssB, ssError, ssA, ssAB;
        AnovaTwoWayNew(records.data(), 24, 2, 3, &ssB, &ssError, &ssA, &ssAB, nullptr, nullptr, nullptr, &grand);
        for (double s : {ssB, ssError, ssA, ssAB}) out.push_back({s, Follows::kSquare, "replicated two-way SS"});
    }
    return out;
}

std::vector<Statistic> Covariance(double shift, double scale)
{
    const int sizes[] = {6, 7, 5};
    std::vector<std::vector<double>> xs, ys;
    for (int j = 0; j < 3; j++) {
        std::vector<double> x = Readings(7, 140 + j), y = Readings(7, 150 + j, 1);
        for (int i = 0; i < 7; i++) {
            y[i] = Transformed(y[i] + 0.5 * x[i] + 0.75 * j, shift, scale);
            x[i] = i < sizes[j] ? Transformed(x[i], shift, scale) : U;
        }
        xs.push_back(x);
        ys.push_back(y);
    }
    ColumnSet x(xs), y(ys);
    FourColumnsThreeRowsTable xt, yt;
    FourColumnsFourRowsTable at;
    double rTotal, rWithin, rMeans, pX, pY, pCov, pA, withinSSX, residual, fSlopes, pSlopes, pooledSlope,
        pooledIntercept, pooledR;
    double *yMeans, *adjusted, *xMeans, *groupSizes, *groupR, *slopes, *intercepts;
    Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance_New(
        x.get(), 7, y.get(), 7, 3, &xt, &yt, &at, &rTotal, &rWithin, &rMeans, &pX, &pY, &pCov, &pA, &yMeans, &adjusted,
        &xMeans, &groupSizes, &withinSSX, &groupR, &residual, &fSlopes, &pSlopes, &slopes, &intercepts, &pooledSlope,
        &pooledIntercept, &pooledR, 0);
    std::vector<Statistic> out;
    Cells(out, xt, 0, {0, 1, 2}, Follows::kSquare, "X SS");
    Cells(out, yt, 0, {0, 1, 2}, Follows::kSquare, "Y SS");
    Cells(out, yt, 3, {0}, Follows::kNothing, "Y F");
    Cells(out, at, 0, {0, 1, 2, 3}, Follows::kSquare, "ANCOVA SS");
    Cells(out, at, 3, {0, 1}, Follows::kNothing, "ANCOVA F");
    for (double v : {rTotal, rWithin, rMeans, pooledSlope, pooledR, fSlopes})
        out.push_back({v, Follows::kNothing, "correlation, slope or F"});
    out.push_back({residual, Follows::kSquare, "separate regressions' residual SS"});
    for (int j = 0; j < 3; j++) {
        out.push_back({adjusted[j], Follows::kLocation, "adjusted mean"});
        out.push_back({slopes[j], Follows::kNothing, "group slope"});
        out.push_back({groupR[j], Follows::kNothing, "group correlation"});
    }
    for (double* q : {yMeans, adjusted, xMeans, groupSizes, groupR, slopes, intercepts}) delete[] q;
    return out;
}

TEST(AnovaAccuracy, EveryDesignIgnoresShiftsAndFollowsScales)
{
    const std::vector<std::pair<const char*, Design>> designs = {
        {"one-way columns", OneWayColumns}, {"one-way records", OneWayRecords},
        {"within subjects", WithinSubjects}, {"mixed design", MixedDesign},
        {"two within", TwoWithin},          {"two-way records", TwoWayRecords},
        {"covariance", Covariance},
    };
    for (const auto& [name, design] : designs) ExpectInvariance(name, design, 11);
}

}  // namespace
