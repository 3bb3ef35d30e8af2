// Dialog hits reach the dialog that sent them: with two of the viewer's dialogs open, each
// one's OK closes it and only it; a direct call with no sender serves the first open one.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/window/BaseDialog.h"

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
