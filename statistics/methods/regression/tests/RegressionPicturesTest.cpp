// The "Observed vs. Predicted" worksheet of the linear regression as its window draws it
// once opened from the Dock (analyser_observed_vs_predicted.png): its four columns and the
// source rows' names, checked in the sheet and kept as a review picture.
#include "app/window/testing/ApplicationTest.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/framework/testing/StatisticsTestViews.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/LinearRegression.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"

#include <memory>

namespace {

using RegressionPicturesTest = AnalyserPictureTest;

TEST_F(RegressionPicturesTest, TheObservedAgainstPredictedWorksheetAsShown)
{
    BXVirtualDataBase* view = sheets->AddWorksheet(
        "Trial", {{"Dose", kBXSubNumbers, {"1", "2", "3", "4", "5", "6"}},
                  {"Effect", kBXSubNumbers, {"2.3", "4.1", "6.6", "7.9", "10.8", "12.1"}}});
    ASSERT_NE(view, nullptr);
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Linear_Regression method(&palette, 12);
    ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {1});
    palette.controls.SetPopUpValue(2, 1);
    RunCompute(&method, &palette, view);
    auto made = TakeResultWorksheets();
    ASSERT_EQ(made.size(), 1u);
    BXTableWindow* sheet = made[0].get();
    EXPECT_EQ(SheetColumns(sheet), "Dose|Effect|Effect_Pred|Residual");
    EXPECT_EQ(SnapshotTheResultSheet(sheet, 640, 200, "analyser_observed_vs_predicted.png"), 1);
}

} // namespace
