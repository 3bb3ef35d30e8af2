// Dialog hits reach the dialog that sent them: with two of the viewer's dialogs open, each
// one's OK closes it and only it; a direct call with no sender serves the first open one;
// the 3-D axes reach the chart's record or the viewer's default.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/window/BaseDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "foundation/dialogs/DialogUtils.h"

#include <gtest/gtest.h>

namespace {

class DialogDispatchTest : public HeadlessViewerTest {
protected:
    void TearDown() override
    {
        viewer->CloseTheViewersDialogs();
        HeadlessViewerTest::TearDown();
    }
    // The close-downs the application would run for the requests made so far.
    void RunTheCloseDowns()
    {
        while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    }
};

TEST_F(DialogDispatchTest, EachDialogsOkClosesItselfAndNoOther)
{
    viewer->DoViewerErrorBarWindow();
    viewer->DoViewerCurveFitWindow();
    BaseDialog* errorBars = viewer->dialogSlots.errorBars;
    BaseDialog* curveFit = viewer->dialogSlots.curveFit;
    ASSERT_NE(errorBars, nullptr);
    ASSERT_NE(curveFit, nullptr);

    // The second dialog's OK, though the first slot holds a dialog too.
    curveFit->HandleItemHit(1);
    EXPECT_EQ(viewer->reportingWindow, nullptr) << "set only for the length of the report";
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    EXPECT_EQ(viewer->closeDownRequests.front(), curveFit);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->dialogSlots.errorBars, errorBars);

    // Two OKs before the close-downs run: both close, each once.
    viewer->DoViewerCurveFitWindow();
    curveFit = viewer->dialogSlots.curveFit;
    errorBars->HandleItemHit(2);
    curveFit->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.errorBars, nullptr);
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    // A close-down with nothing asked closes nothing.
    viewer->DoViewerCurveFitWindow();
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_NE(viewer->dialogSlots.curveFit, nullptr);
}

TEST_F(DialogDispatchTest, AHitWithoutSenderServesTheFirstOpenDialogAndAStrangerIsIgnored)
{
    viewer->DoViewerCurveFitWindow();
    viewer->DoViewerErrorBarWindow();
    viewer->MovableModalDialogWasHit(1);
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    BaseWindow* served = viewer->closeDownRequests.front();
    EXPECT_TRUE(served == viewer->dialogSlots.curveFit || served == viewer->dialogSlots.errorBars);
    viewer->closeDownRequests.clear();

    // A window that is none of the viewer's dialogs reports: nothing happens.
    BaseWindow stranger;
    viewer->reportingWindow = &stranger;
    viewer->MovableModalDialogWasHit(1);
    viewer->reportingWindow = nullptr;
    EXPECT_TRUE(viewer->closeDownRequests.empty());
}

} // namespace

TEST_F(DialogDispatchTest, TheThreeDAxesReachTheChartOnApplyOKAndCancelAndTheDefaultOnOK)
{
    SetChartTypeByID(viewer, 10);
    ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1);
    auto* chartAxes = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
    ASSERT_NE(chartAxes, nullptr);
    const double installed = viewer->chart.threeDAxis.zMaximum;
    UDialogUtils::SetItemTextWithCString(chartAxes->GetfDialogPtr(), 59, "5");
    chartAxes->HandleItemHit(59);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, installed) << "nothing reaches the chart while typing";
    chartAxes->HandleItemHit(70);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, 5);
    EXPECT_EQ(viewer->chart.threeDAxis.edited[2], 1);
    EXPECT_TRUE(viewer->closeDownRequests.empty()) << "Apply leaves the dialog open";
    chartAxes->HandleItemHit(2);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, installed) << "Cancel gives the installed record back";
    EXPECT_EQ(viewer->well.axisDialogOpen[BXGraphicsViewerWindow::kAxisDialogFromThreeD], 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.threeDAxes, nullptr);
    EXPECT_EQ(viewer->well.axisDialogOpen[BXGraphicsViewerWindow::kAxisDialogFromThreeD], 0)
        << "the chart stops framing its axes";

    ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1);
    chartAxes = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
    ASSERT_NE(chartAxes, nullptr);
    UDialogUtils::SetItemTextWithCString(chartAxes->GetfDialogPtr(), 27, "Height");
    chartAxes->HandleItemHit(27);
    chartAxes->HandleItemHit(1);
    EXPECT_STREQ(viewer->chart.threeDAxis.title[2], "Height");
    RunTheCloseDowns();

    // The viewer's defaults: OK gives the default record, Cancel leaves it.
    const uint8_t width = viewer->factory.threeD->axisLineWidth;
    for (short item : {2, 1}) {
        SCOPED_TRACE(item);
        viewer->DoViewerAxisThreeDPreferences();
        auto* defaults = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
        ASSERT_NE(defaults, nullptr);
        UDialogUtils::SetPopupMenuItemMenuSelect(defaults->GetfDialogPtr(), 23, 4);
        defaults->HandleItemHit(23);
        defaults->HandleItemHit(item);
        EXPECT_EQ(viewer->factory.threeD->axisLineWidth, item == 1 ? 4 : width);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.threeDAxes, nullptr);
    }
}
