// The dot chart of independent groups, chart 143: one slot per group with its dots in rows
// centred on the slot, the common value range and the typed range it keeps or replaces,
// the analysis of variance p against R, the title-colour rule, its conditions, and printing
// against the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/grouped/tests/oracle/GroupedAnovaR.inc"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/anova/OneWayAnova.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace independent_dot_chart_test {
namespace {

// x by g: A 1 … 4, B 5 … 9, C 2 2 2 3; D has rows but no values.
class IndependentDotChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        HeadlessColumn x{"x", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "2", "2", "2", "3", "", ""}};
        HeadlessColumn g{"g", kBXSubText, {"A", "A", "A", "A", "B", "B", "B", "B", "B", "C", "C", "C", "C", "D", "D"}};
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Groups", {x, g}));
        SetChartTypeByID(viewer, bx_MultiComparisonIndependentFreescale_TimeSeries);
        ASSERT_EQ(viewer->chart.chartType, bx_MultiComparisonIndependentFreescale_TimeSeries);
        viewer->chart.legendOn = 0;
    }
    void Choose(int p, int32_t x = 0, int32_t g = 1)
    {
        SetPaletteValues(viewer, {1.0, 0.1, 0.0}, {0, 0, 1}, {1, 1, p});
        SetVariablePicks(viewer, x, g);
    }
};

}  // namespace

// Every defined value is one entry; the four equal-ish values of C sit in rows centred on
// C's slot; the range holds the data without the empty slot D; the p of the three groups is
// R's.
TEST_F(IndependentDotChartTest, SlotsRowsRangeAndP)
{
    Choose(2);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("independent-dots.png").c_str());
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 13u);
    // Rows 9 to 11 (the 2s of C) form one row of three, centred on C's slot at 2.2.
    std::map<int, std::vector<int>> byRow;
    for (const HitListEntry& e : hits)
        if (e.objectIndex >= 9 && e.objectIndex <= 11) byRow[e.v].push_back(e.h);
    ASSERT_EQ(byRow.size(), 1u) << "one row";
    std::vector<int> xs = byRow.begin()->second;
    ASSERT_EQ(xs.size(), 3u);
    std::sort(xs.begin(), xs.end());
    int centre = 0, v = 0;
    viewer->GetGraphicsPort()->GetIntegerCoordinates(2 * 1.1, 0.5, &centre, &v);
    EXPECT_NEAR(xs[1], centre, 1);
    EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 1);
    EXPECT_LE(viewer->DotCombinationRange()[0], 1);
    EXPECT_GE(viewer->DotCombinationRange()[1], 9);
    EXPECT_LT(viewer->DotCombinationRange()[1] - viewer->DotCombinationRange()[0], 20) << "D adds nothing";
    EXPECT_EQ(viewer->chart.spiderAxis.userValueScale, -1);

    // The p the chart writes, from the groups as the chart holds them (D without values).
    const double a[] = {1, 2, 3, 4}, b[] = {5, 6, 7, 8, 9}, c[] = {2, 2, 2, 3};
    std::vector<std::vector<double>> cells(4, std::vector<double>(15, UNDEFINED_VALUE));
    for (int i = 0; i < 4; i++) cells[0][static_cast<size_t>(i)] = a[i], cells[2][static_cast<size_t>(9 + i)] = c[i];
    for (int i = 0; i < 5; i++) cells[1][static_cast<size_t>(4 + i)] = b[i];
    double* columns[3] = {cells[0].data(), cells[1].data(), cells[2].data()};
    EXPECT_NEAR(GetPValueForOrdinaryOneWayAnova(columns, 15, 3), kGroupedAnovaP, 1e-9 * kGroupedAnovaP);

    const SeriesPrintAgreement agree = DrawTheChartOnScreenAndInPrint(viewer, "independent-dots");
    EXPECT_TRUE(agree.hitListKept);
    EXPECT_GT(agree.inked, 200);
    EXPECT_LT(agree.differing, agree.inked / 5);
}

// A typed range that holds the data and is filled by a third of it or more stays; one more
// than about three times the data span is replaced by the automatic range and the flag
// cleared. A pale axis-title colour becomes the default text colour. No pick: condition 0.
TEST_F(IndependentDotChartTest, TypedRangeTitleColourAndConditions)
{
    struct Case {
        double kept[3];
        bool stays;
    } cases[] = {{{0, 12, 2}, true}, {{0, 100, 10}, false}, {{2, 12, 2}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kept[1]);
        viewer->DotCombinationRange()[0] = c.kept[0];
        viewer->DotCombinationRange()[1] = c.kept[1];
        viewer->DotCombinationRange()[2] = c.kept[2];
        viewer->chart.spiderAxis.userValueScale = 1;
        Choose(1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->chart.spiderAxis.userValueScale, c.stays ? 1 : -1);
        EXPECT_EQ(viewer->DotCombinationRange()[1] == c.kept[1], c.stays);
    }
    viewer->chart.spiderAxis.backdropColour = RGBColor{65535, 59636, 38665};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.spiderAxis.backdropColour.red, 0);

    Choose(1, 0, -1);
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("No_Selections"));
}

// The remembered range is the chart's own: a second dot chart on the page drawing its own
// range leaves the first chart's typed range in force.
TEST_F(IndependentDotChartTest, EachChartKeepsItsOwnRange)
{
    viewer->DotCombinationRange()[0] = 0;
    viewer->DotCombinationRange()[1] = 12;
    viewer->DotCombinationRange()[2] = 2;
    viewer->chart.spiderAxis.userValueScale = 1;
    Choose(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->chart.spiderAxis.userValueScale, 1);
    const long first = viewer->GetActiveChartPos();
    const long second = AddChart(viewer, 143, "Second");
    ASSERT_GE(second, 0);
    ASSERT_EQ(viewer->GetActiveChartPos(), second);
    viewer->chart.legendOn = 0;
    Choose(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.spiderAxis.userValueScale, -1) << "the second chart's range is its own automatic one";
    EXPECT_NE(viewer->DotCombinationRange()[1], 12);
    viewer->ChangeToThisChartAsActiveChart(first);
    ASSERT_EQ(viewer->GetActiveChartPos(), first);
    EXPECT_EQ(viewer->DotCombinationRange()[1], 12);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.spiderAxis.userValueScale, 1) << "the typed range stays in force";
    EXPECT_EQ(viewer->DotCombinationRange()[1], 12);
}

}  // namespace independent_dot_chart_test
