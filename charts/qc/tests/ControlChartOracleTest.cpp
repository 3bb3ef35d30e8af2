// The control charts' centres, limits and first rules against the frozen base-R values of
// scripts/oracles/control_charts.R: limits to 12 significant digits, rules exactly.
#include "charts/qc/ControlChartRules.h"

#include "charts/qc/tests/oracle/ControlCharts.inc"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The error is relative to the larger magnitude. The 1e-300 floor avoids 0/0 when both are zero. A
// frozen 0 demands practically an exact 0, since 1e-15 against 0 gives a ratio of 1. A NaN on
// either side fails the comparison.
void ExpectClose(double ours, double theirs, const std::string& what)
{
    const double scale = std::max({std::fabs(ours), std::fabs(theirs), 1e-300});
    EXPECT_LE(std::fabs(ours - theirs) / scale, 1e-12) << what << ": " << ours << " against " << theirs;
}

// Subgroup arrays as the data view splits them: one array per subgroup over all values,
// the other subgroups' cells undefined.
template <size_t V, size_t G, size_t L>
void CheckSubgroupCase(const double (&values)[V], const int (&sizes)[G], const double (&limits)[L], const char* name)
{
    // Every array spans all V cells, and at runs on across subgroups. With sizes 2 and 1, the
    // first array fills cells 0 and 1 and the second fills cell 2. The sizes must not add up to
    // more than V, as at is not checked.
    std::vector<std::vector<double>> arrays(G, std::vector<double>(V, UNDEFINED_VALUE));
    size_t at = 0;
    for (size_t g = 0; g < G; g++)
        for (int i = 0; i < sizes[g]; i++, at++) arrays[g][at] = values[at];
    // The pointers refer to the inner vectors' storage, so arrays must not be resized while they
    // are in use.
    std::vector<double*> pointers;
    for (auto& a : arrays) pointers.push_back(a.data());
    const auto stats = SubgroupStatisticsOf(pointers.data(), G, V);
    // True only when all subgroups have the same n. It is passed to SubgroupChartLimits and also
    // decides below which of its results are read.
    bool equal = true;
    for (const auto& s : stats) equal = equal && s.n == stats[0].n;
    const double grand = GrandMeanOfSubgroups(pointers.data(), G, V);
    for (int kind = 1; kind <= 4; kind++) {
        const SubgroupChart c = SubgroupChartLimits(kind, stats, grand, 3, equal, false, 0, 0);
        // Each kind takes 2G + 1 numbers: the centre, G upper limits, then G lower limits. With G
        // = 3, kind 2 starts at index 7, its upper limits at 8 and its lower ones at 11.
        const double* expected = limits + (kind - 1) * (2 * G + 1);
        const std::string what = std::string(name) + " kind " + std::to_string(kind);
        ExpectClose(c.centre, expected[0], what + " centre");
        for (size_t g = 0; g < G; g++) {
            // With equal sizes the chart's single limit is compared with each of the G frozen
            // copies; otherwise each subgroup has its own.
            ExpectClose(equal ? c.ucl : c.upper[g], expected[1 + g], what + " UCL " + std::to_string(g));
            ExpectClose(equal ? c.lcl : c.lower[g], expected[1 + G + g], what + " LCL " + std::to_string(g));
        }
    }
}

}  // namespace

TEST(ControlChartOracleTest, SubgroupChartsAgreeWithR)
{
    // Four kinds of 2G + 1 numbers each; a table of another length stops the build instead of
    // shifting the comparisons.
    static_assert(std::size(kFivesLimits) == 4 * (2 * std::size(kFivesSizes) + 1));
    CheckSubgroupCase(kFivesValues, kFivesSizes, kFivesLimits, "fives");
    CheckSubgroupCase(kTensValues, kTensSizes, kTensLimits, "tens");
    CheckSubgroupCase(kMixedValues, kMixedSizes, kMixedLimits, "mixed");
}

TEST(ControlChartOracleTest, IndividualsMovingRangeAndLeveyJenningsAgreeWithR)
{
    const long n = static_cast<long>(std::size(kSeriesValues));
    const double ks[] = {3, 2.5};
    for (int j = 0; j < 2; j++) {
        // Six numbers per k: centre, UCL and LCL of the individuals chart, then the same three for
        // the moving range.
        const double* e = kSeriesLimits + 6 * j;
        const CentreAndLimits i = IndividualsChartLimits(kSeriesValues, n, ks[j]);
        const CentreAndLimits m = MovingRangeChartLimits(kSeriesValues, n, ks[j]);
        const std::string k = "k " + std::to_string(ks[j]);
        ExpectClose(i.centre, e[0], k + " centre");
        ExpectClose(i.ucl, e[1], k + " UCL");
        ExpectClose(i.lcl, e[2], k + " LCL");
        ExpectClose(m.centre, e[3], k + " MR centre");
        ExpectClose(m.ucl, e[4], k + " MR UCL");
        // Compared exactly, because the moving range's lower limit is held at 0 and leaves no
        // rounding to allow for.
        EXPECT_EQ(m.lcl, e[5]) << k;
        // There is no second level here. The last two arguments stand in for the lines only when
        // there are too few values for statistics.
        const LeveyJenningsLines l =
            LeveyJenningsChartLines(kLeveyJenningsValues, nullptr, std::size(kLeveyJenningsValues), ks[j], 0, 0);
        const double* f = kLeveyJenningsLines + 8 * j;
        // The order must match the eight frozen numbers per k, as they are compared by index
        // alone.
        const double ours[] = {l.mean, l.sd, l.ucl, l.lcl, l.upperThird, l.lowerThird, l.upperTwoThirds,
                               l.lowerTwoThirds};
        for (int q = 0; q < 8; q++) ExpectClose(ours[q], f[q], k + " Levey-Jennings line " + std::to_string(q));
    }
}

TEST(ControlChartOracleTest, AttributeChartsAgreeWithR)
{
    const long n = static_cast<long>(std::size(kSampleSizes));
    // The row order is also the order of the blocks in kAttributeLimits, so rows cannot be moved
    // without the table.
    const struct {
        int kind;
        const double* d;
        const double* n;
    } kinds[] = {{kQCp, kDefectives, kSampleSizes},
                 {kQCnp, kDefectives, kSampleSizes},
                 {kQCc, kNonconformities, kUnits},
                 {kQCu, kNonconformities, kUnits}};
    for (int j = 0; j < 4; j++) {
        AttributeChart a;
        // The false means the data are counts, not proportions. A refused chart ends the test
        // here, before its limit arrays are indexed.
        ASSERT_TRUE(AttributeChartLimits(kinds[j].kind, kinds[j].d, kinds[j].n, n, 3, false, &a));
        // A block holds the centre, n upper limits and n lower limits; with n = 20, the third kind
        // would start at index 82.
        const double* e = kAttributeLimits + j * (2 * n + 1);
        const std::string what = "kind " + std::to_string(kinds[j].kind);
        ExpectClose(a.centre, e[0], what + " centre");
        for (long i = 0; i < n; i++) {
            ExpectClose(a.ucl[static_cast<size_t>(i)], e[1 + i], what + " UCL " + std::to_string(i));
            ExpectClose(a.lcl[static_cast<size_t>(i)], e[1 + n + i], what + " LCL " + std::to_string(i));
        }
    }
}

// The first rule of each seeded run: WECO over the individuals chart's own limits and
// zones, Westgard over the run's mean and deviation.
TEST(ControlChartOracleTest, FirstRulesAgreeWithR)
{
    // The frozen rule number is the index, and 0 means that no rule fired. The texts must equal
    // the engines' rule names exactly, and the two lists differ: 3 is "Rule 3" here but "Rule
    // R(4s)" for Westgard.
    const char* weco[] = {nullptr, "Rule 1", "Rule 2", "Rule 3", "Rule 4", "Rule 5", "Rule 6", "Rule 7", "Rule 8"};
    const char* westgard[] = {nullptr, "Rule 1(3s)", "Rule 2(2s)", "Rule R(4s)", "Rule 4(1s)", "Rule 10(Mean)"};
    constexpr long kRun = 30;
    const size_t runs = std::size(kWecoRules);
    // Guards the slicing below: run r covers values 30r to 30r + 29, so run 2 covers 60 to 89.
    ASSERT_EQ(std::size(kRuleRuns), runs * kRun);
    for (size_t r = 0; r < runs; r++) {
        const double* v = kRuleRuns + r * kRun;
        const CentreAndLimits c = IndividualsChartLimits(v, kRun, 3);
        const RuleOutcome w = WecoCheck(v, kRun, ControlZonesInThirds(c.centre, c.ucl, c.lcl));
        const char* expected = weco[kWecoRules[r]];
        // Null is replaced by "accepted" first, since a std::string cannot be built from a null
        // pointer. Comparing strings checks the text, not the addresses.
        EXPECT_EQ(std::string(w.rule ? w.rule : "accepted"), std::string(expected ? expected : "accepted")) << r;
        // Only the mean and deviation of these lines are used; WestgardCheck receives no limits.
        const LeveyJenningsLines l = LeveyJenningsChartLines(v, nullptr, kRun, 3, 0, 0);
        const RuleOutcome g = WestgardCheck(v, kRun, l.mean, l.sd);
        const char* expectedG = westgard[kWestgardRules[r]];
        EXPECT_EQ(std::string(g.rule ? g.rule : "accepted"), std::string(expectedG ? expectedG : "accepted")) << r;
    }
}
