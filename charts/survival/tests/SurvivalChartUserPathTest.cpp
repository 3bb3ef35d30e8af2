// A user's survival chart, in this process through the program's whole start-up: a
// worksheet file with a time column and survival columns S1, S1_Censor and S2 opened with
// File > Open…, a new viewer over it, "Generic Survival Chart" from the eighth chart-type
// menu button, the series and the time variable chosen and object markers on; the window
// drawn and saved as a PNG; File > Print…, File > Export All Pages as PDF… and the chart's
// print pass as PDF drawing what the fixture's print pass draws. (The real presses and
// clicks of this path are SurvivalChartRealInputTest's.)
#include "viewer/testing/tests/UserPathFixture.h"

#include <gtest/gtest.h>

namespace {

class SurvivalChartUserPathTest : public ViewerUserPathTest {};

TEST_F(SurvivalChartUserPathTest, AWorksheetOpensIntoSurvivalCurvesThatPrintAsPDF)
{
    const double u = UNDEFINED_VALUE;
    BXGraphicsViewerWindow* viewer = OpenAViewerOver(WriteWorksheet("Trial", {{"Time", {1, 2, 3, 4, 5, 6}},
                                                                             {"S1", {1, 0.9, 0.8, 0.7, 0.6, 0.5}},
                                                                             {"S1_Censor", {1.5, u, 3.5, u, u, u}},
                                                                             {"S2", {1, 0.95, 0.85, 0.75, 0.7, 0.6}}}));
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(ChooseFromTheChartTypeMenu(viewer, 7, 8), "Generic Survival Chart");
    ASSERT_EQ(viewer->chart.chartType, 40);
    // S1, S1_Censor and S2 as the series, Time as the second pick, "Show Censored
    // Observations" and "Show Object Markers".
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 2, 3}}), 1);
    SetVariablePicks(viewer, 1, 0);
    SetPaletteValues(viewer, {}, {1, 1}, {});
    viewer->chart.legendOn = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("user-path-survival.png").c_str()), 1);
    // Every point of the two series is an object marker that a click can reach.
    EXPECT_EQ(ScreenHitList(viewer).size(), 12u);

    PrintAndExportMatchThePrintPass(viewer, "survival");
}

}  // namespace
