// The parallel dot plot of repeated measures, chart 137: one slot per variable, each object's
// line joining its values, the dots or the line vertices in the hit list, the pairwise and
// grand repeated-measures p against R, and printing against the screen.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/grouped/tests/oracle/GroupedRepeatedR.inc"
#include "charts/line/tests/PrintAgreement.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "app/application/ApplicationNumberFormat.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace repeated_dot_chart_test {
namespace {

// Six objects measured as a, b and c (the R fixture); object 5 is 6 throughout.
class RepeatedDotChartTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        std::vector<HeadlessColumn> columns;
        const char* names[3] = {"a", "b", "c"};
        for (int j = 0; j < 3; j++) {
            HeadlessColumn c{names[j], kBXSubNumbers, {}};
            for (int i = 0; i < 6; i++) c.values.push_back(std::to_string(kGroupedRepeatedValues[j * 6 + i]));
            columns.push_back(c);
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Repeated", columns));
        // The chart has no cell of its own: its selection lists are those of the selected
        // cell's palette memory, as when a viewer file holding it is opened.
        ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 7, 6), 1);
        SetChartTypeByID(viewer, bx_MultiComparisonFreescale_TimeSeries);
        ASSERT_EQ(viewer->chart.chartType, bx_MultiComparisonFreescale_TimeSeries);
        viewer->chart.legendOn = 0;
        viewer->chart.frameLineType = 1;
    }
    void Choose(std::vector<long> variables, int linesOnly, int p = 2)
    {
        SetPaletteValues(viewer, {1.0, 0.1, 0.0}, {0, 0, linesOnly, 0, 1}, {1, 1, p});
        ASSERT_EQ(SetSelectionLists(viewer, {variables}), 1);
        SetVariablePicks(viewer, static_cast<int32_t>(variables.empty() ? -1 : variables[0]), -1);
    }
};

}  // namespace

// Dots: one entry per object and slot, slot by slot; lines only: the vertices, object by
// object; the constant object's line runs level between the slots; the p-values are R's.
TEST_F(RepeatedDotChartTest, LinesDotsHitListAndP)
{
    Choose({0, 1, 2}, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("repeated-dots.png").c_str());
    std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 18u);
    for (size_t e = 0; e < 6; e++) EXPECT_EQ(hits[e].h, hits[0].h) << "the first slot's dots come first";

    Choose({0, 1, 2}, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("repeated-lines.png").c_str());
    hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 18u);
    EXPECT_EQ(hits[15].objectIndex, 5);
    EXPECT_EQ(hits[15].v, hits[16].v);
    EXPECT_EQ(hits[16].v, hits[17].v) << "the constant object's vertices stand level";
    const int midH = (hits[15].h + hits[16].h) / 2;
    EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), midH, hits[15].v) & 0xFFFFFF, 0xFFFFFFu)
        << "its line runs between them";

    std::vector<std::vector<double>> m(3);
    for (int j = 0; j < 3; j++) m[static_cast<size_t>(j)].assign(kGroupedRepeatedValues + j * 6, kGroupedRepeatedValues + j * 6 + 6);
    double* columns[3] = {m[0].data(), m[1].data(), m[2].data()};
    EXPECT_NEAR(GetPValueForRepeatedMeasuresOneWayAnova(columns, 6, 2), kGroupedRepeatedP[0], 1e-9 * kGroupedRepeatedP[0]);
    EXPECT_NEAR(GetPValueForRepeatedMeasuresOneWayAnova(columns + 1, 6, 2), kGroupedRepeatedP[1],
                1e-9 * kGroupedRepeatedP[1]);
    EXPECT_NEAR(GetPValueForRepeatedMeasuresOneWayAnova(columns, 6, 3), kGroupedRepeatedP[2], 1e-9 * kGroupedRepeatedP[2]);

    Choose({0, 1, 2}, 0);
    ExpectTheScreenAndPrintToAgree(viewer, "repeated-dots", 200);
}

// Every object has a point on every slot, so a full list is silent; a list that lost points
// (here a stored check-box value that asks for neither dots nor line vertices) beeps.
TEST_F(RepeatedDotChartTest, AHitListThatIsNotOnePointPerObjectAndSlotBeeps)
{
    for (int linesOnly : {0, 1}) {
        Choose({0, 1, 2}, linesOnly);
        const long before = PlatformBeepCount();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PlatformBeepCount(), before) << linesOnly;
    }
    Choose({0, 1, 2}, 2);
    const long before = PlatformBeepCount();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(ScreenHitList(viewer).size(), 0u);
    EXPECT_EQ(PlatformBeepCount(), before + 1);
}

// The tick labels take the number format of the leftmost slot's variable when the axis
// settings ask for it, and the axis settings' own format otherwise.
TEST_F(RepeatedDotChartTest, TickLabelsInTheFirstSlotsVariableFormat)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    view->GetVariableDescriptionForTableWindow(1L)->SetNumericFormat(0, 3);
    view->GetVariableDescriptionForTableWindow(0L)->SetNumericFormat(0, 1);
    viewer->chart.axes2DDrawn = 1;
    viewer->chart.spiderAxis.showScaleValues = 1;
    viewer->chart.spiderAxis.valueLabelsInVariableFormat = 1;
    Choose({1, 0, 2}, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    char text[64] = "";
    ASSERT_TRUE(TheApplicationNumberFormat()->DFPtoCharStringLeadingZero(2.0, text, sizeof text));
    EXPECT_STREQ(text, "2.000") << "b, the leftmost slot, has three decimals";
    viewer->chart.spiderAxis.valueLabelsInVariableFormat = 0;
    viewer->chart.spiderAxis.valueLabelNotation = 0;
    viewer->chart.spiderAxis.valueLabelDecimals = 2;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_TRUE(TheApplicationNumberFormat()->DFPtoCharStringLeadingZero(2.0, text, sizeof text));
    EXPECT_STREQ(text, "2.00");
}

// One variable, or none, is not a comparison: condition 0 with the chart's key.
TEST_F(RepeatedDotChartTest, FewerThanTwoVariablesPostTheCondition)
{
    for (const std::vector<long>& variables : {std::vector<long>{0}, std::vector<long>{}}) {
        Choose(variables, 0);
        if (variables.empty()) SetVariablePicks(viewer, 0, -1);
        viewer->paneMessages.pending.clear();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(Posted("No_Selections"));
    }
}

}  // namespace repeated_dot_chart_test
