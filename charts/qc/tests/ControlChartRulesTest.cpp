// The control charts' arithmetic: the WECO and Westgard engines over the runs that tell
// their rules apart, the limits of every kind with their caps and floors, the step lines,
// the Levey-Jennings label precision and the ranges.
#include "charts/qc/ControlChartRules.h"

#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "numerics/tables/ControlChartConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::string RuleOf(const RuleOutcome& o) { return o.rule ? o.rule : "accepted"; }

std::vector<double> Repeat(std::vector<double> block, int times)
{
    std::vector<double> out;
    for (int i = 0; i < times; i++) out.insert(out.end(), block.begin(), block.end());
    return out;
}

}  // namespace

// Each run fires the rule it was made for and none before it; zones of centre 0 and limits
// ±3 (B at ±1, A at ±2).
TEST(ControlChartRulesTest, WecoFiresTheFirstRuleInOrder)
{
    const ControlZones z = ControlZonesInThirds(0, 3, -3);
    ASSERT_DOUBLE_EQ(z.upperB, 1);
    ASSERT_DOUBLE_EQ(z.lowerA, -2);
    std::vector<double> nineAbove = {0.5, 0.4, 0.5, 0.4, 0.5, 0.4, 0.5, 0.4, 0.5, -0.5};
    std::vector<double> eightEqualEight = Repeat({0.5, 0.4}, 4);
    eightEqualEight.push_back(0);
    const std::vector<double> more = Repeat({0.5, 0.4}, 4);
    eightEqualEight.insert(eightEqualEight.end(), more.begin(), more.end());
    struct Case {
        const char* name;
        std::vector<double> values;
        const char* rule;
    } cases[] = {
        {"beyond the UCL", {0, 3.01}, "Rule 1"},
        {"on the UCL", {0, 3, -0.5}, "accepted"},
        {"nine above", nineAbove, "Rule 2"},
        {"eight, one on the centre, eight", eightEqualEight, "Rule 7"},   // zone C, never rule 2
        {"six rising", {-2.5, -1.5, -0.5, 0.5, 1.5, 2.5}, "Rule 3"},
        {"a flat step ends the rise", {-2.5, -1.5, -1.5, -0.5, 0.5, 1.5}, "accepted"},
        {"fourteen alternating", Repeat({-0.5, 0.5}, 7), "Rule 4"},
        {"two of three in zone A", {0, 2.1, 0, 2.2}, "Rule 5"},
        {"four of five in zone B", {1.1, 1.2, -0.5, 1.3, 1.4}, "Rule 6"},
        {"alternating beyond B", Repeat({1.1, -1.1}, 4), "Rule 8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleOf(WecoCheck(c.values.data(), static_cast<long>(c.values.size()), z)), c.rule) << c.name;
    const std::vector<double> out = {0, 4};
    EXPECT_STREQ(WecoCheck(out.data(), 2, z, "Run Rejected: 1 point outside 3 SD").message,
                 "Run Rejected: 1 point outside 3 SD");
    EXPECT_STREQ(WecoCheck(out.data(), 0, z).message, "Run Accepted");
}

// The six values 1 … 6: centre 3.5, limits 3.5 ± 2.659574468085, rule 3; one value has no
// limits; the moving range's lower limit is held at 0.
TEST(ControlChartRulesTest, IndividualsAndMovingRangeLimits)
{
    const double x[] = {1, 2, 3, 4, 5, 6};
    const CentreAndLimits c = IndividualsChartLimits(x, 6, 3);
    ASSERT_TRUE(c.limits);
    EXPECT_DOUBLE_EQ(c.centre, 3.5);
    EXPECT_NEAR(c.ucl - 3.5, 2.659574468085, 1e-12);
    EXPECT_NEAR(3.5 - c.lcl, 2.659574468085, 1e-12);
    const ControlZones z = ControlZonesInThirds(c.centre, c.ucl, c.lcl);
    EXPECT_STREQ(WecoCheck(x, 6, z).rule, "Rule 3");

    const CentreAndLimits one = IndividualsChartLimits(x, 1, 3);
    EXPECT_FALSE(one.limits);
    EXPECT_DOUBLE_EQ(one.centre, 1);

    for (double k : {1.5, 3.0, 4.0}) {
        const CentreAndLimits m = MovingRangeChartLimits(x, 6, k);
        EXPECT_DOUBLE_EQ(m.centre, 1);
        EXPECT_NEAR(m.ucl, 1 + k * 0.853 * 0.886524822695, 1e-12);
        EXPECT_EQ(m.lcl, 0) << "a moving range is never negative";
    }
    EXPECT_FALSE(MovingRangeChartLimits(x, 1, 3).limits);
    EXPECT_EQ(MovingRanges(x, 2), std::vector<double>{1});
}

// The p, np, c and u limits with the caps and floors; step limits by sample size.
TEST(ControlChartRulesTest, AttributeLimits)
{
    AttributeChart a;
    const double zeros[] = {0, 0, 0}, sizes[] = {10, 10, 10};
    ASSERT_TRUE(AttributeChartLimits(kQCp, zeros, sizes, 3, 3, false, &a));
    EXPECT_EQ(a.centre, 0);
    EXPECT_EQ(a.ucl[2], 0);
    EXPECT_EQ(a.lcl[2], 0);
    EXPECT_TRUE(a.constantSizes);

    const double all[] = {10, 10};
    ASSERT_TRUE(AttributeChartLimits(kQCp, all, sizes, 2, 3, false, &a));
    EXPECT_EQ(a.ucl[0], 1);
    EXPECT_EQ(a.lcl[0], 1);

    const double some[] = {1, 5}, few[] = {2, 10};
    ASSERT_TRUE(AttributeChartLimits(kQCp, some, few, 2, 3, false, &a));
    EXPECT_EQ(a.ucl[0], 1) << "the p chart's limit is capped at 1";
    EXPECT_FALSE(a.constantSizes);
    ASSERT_TRUE(AttributeChartLimits(kQCu, some, few, 2, 3, false, &a));
    EXPECT_GT(a.ucl[0], 1) << "the u chart's is not";

    // Unit counts 1, 1, 2: the c chart's centre is the mean count, the third sample's
    // limits are built on twice the pooled rate.
    const double counts[] = {2, 2, 4}, units[] = {1, 1, 2};
    ASSERT_TRUE(AttributeChartLimits(kQCc, counts, units, 3, 3, false, &a));
    EXPECT_NEAR(a.centre, 8.0 / 3, 1e-12);
    EXPECT_NEAR(a.ucl[2], 4 + 3 * 2, 1e-12);
    EXPECT_NEAR(a.ucl[0], 2 + 3 * std::sqrt(2.0), 1e-12);

    // np: capped at the size, centre the mean count.
    const double d[] = {3, 5}, n[] = {10, 10};
    ASSERT_TRUE(AttributeChartLimits(kQCnp, d, n, 2, 3, false, &a));
    EXPECT_DOUBLE_EQ(a.centre, 4);
    const ControlZones z = NpChartZones(a, 10, 3);
    EXPECT_NEAR(z.upperB, 4 + (a.ucl[0] - 4) / 3, 1e-12);
    EXPECT_GE(z.lowerA, a.lcl[0]);

    // Proportions: taken as fractions when all lie in [0, 1], else rejected and counted.
    const double fractions[] = {0.3, 0.5}, bad[] = {0.3, 1.2};
    ASSERT_TRUE(AttributeChartLimits(kQCp, fractions, n, 2, 3, true, &a));
    EXPECT_FALSE(a.proportionsRejected);
    EXPECT_DOUBLE_EQ(a.centre, 0.4);
    ASSERT_TRUE(AttributeChartLimits(kQCp, bad, n, 2, 3, true, &a));
    EXPECT_TRUE(a.proportionsRejected);
    EXPECT_DOUBLE_EQ(a.plotted[1], 0.12);
    ASSERT_TRUE(AttributeChartLimits(kQCp, fractions, n, 2, 3, false, &a));
    EXPECT_DOUBLE_EQ(a.plotted[0], 0.03) << "without the check box values are counts";

    // A size of 0 or below, or NaN, refuses the chart.
    const double zero[] = {10, 0}, negative[] = {10, -1}, nan[] = {10, std::nan("")};
    for (const double* s : {zero, negative, nan}) EXPECT_FALSE(AttributeChartLimits(kQCc, d, s, 2, 3, false, &a));
    const double unequal[] = {10, std::nan("")};
    EXPECT_FALSE(SampleSizesAreConstant(unequal, 2));
}

// Step lines: one sample is a short segment; the np form runs on to the right edge.
TEST(ControlChartRulesTest, StepLines)
{
    using Line = std::vector<std::pair<double, double>>;
    auto same = [](const Line& a, const Line& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); i++)
            if (std::fabs(a[i].first - b[i].first) > 1e-12 || a[i].second != b[i].second) return false;
        return true;
    };
    const double one[] = {5};
    EXPECT_TRUE(same(SampleStepLine(one, 1, 0.1), Line{{1.4, 5}, {1.6, 5}}));
    EXPECT_TRUE(same(NpStepLine(one, 1, 0.1, 1, 2), Line{{1.1, 5}, {1.75, 5}, {1.9, 5}}));
    const double two[] = {5, 7};
    EXPECT_TRUE(same(SampleStepLine(two, 2, 0.1), Line{{1.4, 5}, {1.6, 5}, {1.6, 7}, {2.6, 7}}));
    EXPECT_TRUE(same(NpStepLine(two, 2, 0.1, 1, 3), Line{{1.1, 5}, {1.75, 5}, {1.75, 7}, {2.75, 7}, {2.9, 7}}));
    EXPECT_TRUE(same(SubgroupStepLine({{1.5, 3}, {3.5, 4}}, 0.1), Line{{1.4, 3}, {1.6, 3}, {1.6, 4}, {3.6, 4}}));
}

// The Westgard procedure's rules in order, with its warning gate.
TEST(ControlChartRulesTest, WestgardRules)
{
    struct Case {
        std::vector<double> values;
        const char* rule;
    } cases[] = {
        {{0, 2.5, 2.2, 0}, "Rule 2(2s)"},
        {{0, 2.5, 2.2, 3.1}, "Rule 1(3s)"},
        {{0, 2.5, 0, 0.5}, "accepted"},
        {{2.1, -2.1, 0.5}, "Rule R(4s)"},
        {{2.1, 1.2, 1.3, 1.1, 1.4, 0}, "Rule 4(1s)"},
        {{2.1, 0.5, 0.6, 0.5, 0.6, 0.5, 0.6, 0.5, 0.6, 0.5}, "Rule 10(Mean)"},
        {{1, 1, 1}, "accepted"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RuleOf(WestgardCheck(c.values.data(), static_cast<long>(c.values.size()), 0, 1)), c.rule)
            << c.values.size();
    const double flat[] = {4, 4, 4};
    EXPECT_EQ(WestgardCheck(flat, 3, 4, 0).rule, nullptr) << "s = 0 passes the gate";
}

// Lines at ±k s and the nine-decimal thirds; label precision by s and by k.
TEST(ControlChartRulesTest, LeveyJenningsLinesAndPrecision)
{
    const double x[] = {9, 10, 11};
    const LeveyJenningsLines l = LeveyJenningsChartLines(x, nullptr, 3, 3, 0, 20);
    ASSERT_TRUE(l.statistics);
    EXPECT_DOUBLE_EQ(l.mean, 10);
    EXPECT_DOUBLE_EQ(l.sd, 1);
    EXPECT_DOUBLE_EQ(l.ucl, 13);
    EXPECT_DOUBLE_EQ(l.upperThird, 10 + 3 * 0.333333333);
    EXPECT_DOUBLE_EQ(l.lowerTwoThirds, 10 + 3 * -0.666666666);
    const LeveyJenningsLines none = LeveyJenningsChartLines(x, nullptr, 1, 3, 2, 20);
    EXPECT_FALSE(none.statistics);
    EXPECT_EQ(none.ucl, 20);
    EXPECT_EQ(none.lowerThird, 2);
    const double y[] = {19, 20, 21};
    EXPECT_DOUBLE_EQ(LeveyJenningsChartLines(x, y, 3, 3, 0, 0).mean, 15) << "two levels pooled";

    const struct {
        double s;
        int decimals;
    } values[] = {{0.004, 2}, {0.8, 1}, {25, 0}, {0, 10}, {-1, 10}};
    for (const auto& c : values) EXPECT_EQ(LeveyJenningsValueDecimals(c.s), c.decimals) << c.s;
    EXPECT_EQ(LeveyJenningsMultipleDecimals(3), 0);
    EXPECT_EQ(LeveyJenningsMultipleDecimals(3.04), 0);
    EXPECT_EQ(LeveyJenningsMultipleDecimals(2.5), 1);
}

// Subgroups of five with k = 3: X̿ ± A2·R̄ and the R chart's D3·R̄, D4·R̄; k = 2 leaves the
// constant R limits and changes the per-subgroup ones.
TEST(ControlChartRulesTest, SubgroupLimits)
{
    std::vector<SubgroupStatistics> five = {{5, 10, 1.2, 3}, {5, 12, 1.0, 2}, {5, 11, 1.5, 4}};
    const double rBar = 3, grand = 11;
    const SubgroupChart xr = SubgroupChartLimits(kQCXBarR, five, grand, 3, true, false, 0, 0);
    ASSERT_TRUE(xr.constant);
    EXPECT_NEAR(xr.ucl - grand, Get_Stat_Tab_A2(5) * rBar, 2e-3 * rBar);
    EXPECT_NEAR(3 / (Get_Stat_Tab_d2(5) * std::sqrt(5.0)), 0.577, 5e-4);
    for (double k : {3.0, 2.0}) {
        const SubgroupChart r = SubgroupChartLimits(kQCRange, five, grand, k, true, false, 0, 0);
        EXPECT_DOUBLE_EQ(r.lcl, 0);
        EXPECT_NEAR(r.ucl, Get_Stat_Tab_D4(5) * rBar, 1e-12) << k;
    }
    // Unequal sizes: the R chart's per-subgroup limits follow k; a one-value subgroup is
    // plotted at 0 with no limit.
    std::vector<SubgroupStatistics> mixed = {{1, 10, UNDEFINED_VALUE, 0}, {5, 12, 1.0, 2}, {3, 11, 1.5, 3}};
    const SubgroupChart r3 = SubgroupChartLimits(kQCRange, mixed, grand, 3, false, false, 0, 0);
    const SubgroupChart r2 = SubgroupChartLimits(kQCRange, mixed, grand, 2, false, false, 0, 0);
    EXPECT_FALSE(r3.constant);
    EXPECT_EQ(r3.plotted[0], 0);
    EXPECT_EQ(r3.upper[0], UNDEFINED_VALUE);
    EXPECT_GT(r3.upper[1], r2.upper[1]);
    // Predefined values make the X-bar limits constant even for unequal sizes; the R chart
    // ignores them.
    const SubgroupChart pre = SubgroupChartLimits(kQCXBarR, mixed, grand, 3, false, true, 50, 2);
    EXPECT_TRUE(pre.constant);
    EXPECT_EQ(pre.centre, 50);
    EXPECT_EQ(pre.ucl, 56);
    EXPECT_FALSE(SubgroupChartLimits(kQCRange, mixed, grand, 3, false, true, 50, 2).constant);
    // Subgroups of two in an S chart: the lower limit is 0.
    std::vector<SubgroupStatistics> two = {{2, 10, 1, 1.4}, {2, 11, 2, 2.8}};
    EXPECT_EQ(SubgroupChartLimits(kQCStdDev, two, 10.5, 3, true, false, 0, 0).lcl, 0);
    // The statistics themselves: undefined cells belong to other subgroups.
    const double u = UNDEFINED_VALUE;
    double a0[] = {1, 3, u, u}, a1[] = {u, u, 5, u};
    double* arrays[] = {a0, a1};
    const std::vector<SubgroupStatistics> s = SubgroupStatisticsOf(arrays, 2, 4);
    EXPECT_EQ(s[0].n, 2);
    EXPECT_DOUBLE_EQ(s[0].sd, std::sqrt(2.0));
    EXPECT_EQ(s[1].sd, UNDEFINED_VALUE);
    EXPECT_EQ(s[1].range, 0);
    EXPECT_DOUBLE_EQ(GrandMeanOfSubgroups(arrays, 2, 4), 3);
}

// The ranges before rounding: predefined and user limits widen them only outward; equal
// values and a single value get ±1; kinds that cannot be drawn refuse.
TEST(ControlChartRulesTest, Ranges)
{
    UserValues none;
    double lo = 0, hi = 0, step = 0;
    const double flat[] = {5, 5, 5};
    ASSERT_TRUE(SeriesYRange(kQCIndividuals, flat, nullptr, 3, 3, false, none, &lo, &hi));
    EXPECT_EQ(lo, 5);
    EXPECT_EQ(hi, 5);
    RoundTheControlChartRange(&lo, &hi, &step);
    EXPECT_LE(lo, 4);
    EXPECT_GE(hi, 6);
    const double one[] = {7};
    ASSERT_TRUE(SeriesYRange(kQCIndividuals, one, nullptr, 1, 3, false, none, &lo, &hi));
    EXPECT_EQ(lo, 7);
    EXPECT_FALSE(SeriesYRange(kQCMovingRange, one, nullptr, 1, 3, false, none, &lo, &hi));
    const double d[] = {1, 2}, zero[] = {10, 0};
    EXPECT_FALSE(SeriesYRange(kQCp, d, zero, 2, 3, false, none, &lo, &hi));

    UserValues user;
    user.userLimits = true;
    user.ucl = 2;
    user.lcl = 1;
    const double x[] = {10, 11, 12};
    ASSERT_TRUE(SeriesYRange(kQCIndividuals, x, nullptr, 3, 3, false, user, &lo, &hi));
    EXPECT_LT(lo, 1);
    EXPECT_GT(hi, 11 + 3 * 0.886524822695);
    UserValues pre;
    pre.predefined = true;
    pre.mean = 11;
    pre.sd = 10;
    ASSERT_TRUE(SeriesYRange(kQCIndividuals, x, nullptr, 3, 3, false, pre, &lo, &hi));
    EXPECT_DOUBLE_EQ(lo, -19 - 0.04 * 60);

    // Sizes 1 and 5 in an R chart: both contribute their ranges, only the five its limits.
    std::vector<SubgroupStatistics> g = {{1, 10, UNDEFINED_VALUE, 0}, {5, 12, 1.0, 2}};
    ASSERT_TRUE(SubgroupYRange(kQCRange, g, 11, 3, none, &lo, &hi));
    const double sigma = 2 / Get_Stat_Tab_d2(5);
    const double top = sigma * Get_Stat_Tab_d2(5) + 3 * sigma * Get_Stat_Tab_d3(5);
    EXPECT_NEAR(hi, top + 0.04 * top, 1e-9);
    EXPECT_NEAR(lo, -0.04 * top, 1e-9);
    EXPECT_FALSE(SubgroupYRange(kQCRange, {}, 11, 3, none, &lo, &hi));
}

// OK's check of the dialog's four fields: each refusal names its field; empty pairs pass as
// undefined; the user's decimal separator is read.
TEST(ControlChartRulesTest, TheSettingsFieldsAreCheckedAsPairs)
{
    struct Case {
        const char* texts[4];
        const char* refusal;   // a word the message holds; null: accepted
    } cases[] = {
        {{"50", "2", "", ""}, nullptr},
        {{"", "", "", ""}, nullptr},
        {{"", "", "9", "1"}, nullptr},
        {{"50", "", "", ""}, "Std. Dev."},
        {{"", "", "", "1"}, "UCL"},
        {{"abc", "2", "", ""}, "Mean"},
        {{"50", "0", "", ""}, "above 0"},
        {{"50", "-1", "", ""}, "above 0"},
        {{"", "", "1", "1"}, "above the LCL"},
        {{"", "", "1", "2"}, "above the LCL"},
    };
    for (const Case& c : cases) {
        double out[4] = {};
        const std::string refusal = CheckTheQualityControlFields(c.texts, out);
        if (!c.refusal) {
            EXPECT_TRUE(refusal.empty()) << c.texts[0] << "|" << c.texts[1] << ": " << refusal;
        } else {
            EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        }
    }
    double out[4] = {};
    const char* given[4] = {"50", "2", "", ""};
    ASSERT_TRUE(CheckTheQualityControlFields(given, out).empty());
    EXPECT_EQ(out[0], 50);
    EXPECT_EQ(out[2], UNDEFINED_VALUE);
    // 2,000 bytes of digits and invalid UTF-8 are read within their bound, never past it.
    std::string longText(2000, '7');
    std::string invalid = "\xff\xfe" + std::string(1500, '\x80');
    const char* hostile[4] = {longText.c_str(), "1", invalid.c_str(), "1"};
    (void)CheckTheQualityControlFields(hostile, out);
}
