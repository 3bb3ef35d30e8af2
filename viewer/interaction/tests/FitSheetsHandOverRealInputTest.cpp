// The curve-fit and user-defined regression sheets through the running program's loop: the
// curve-fit sheet's user-defined item (44) hands over to "User-Defined Regression" at the
// application's close-down event, a real click on that sheet's Close button (item 1, its
// question answered) brings the curve-fit sheet back, and a real click on its Cancel closes
// it. The windows as seen are saved after each step. Run on its own (the suite's name ends
// in "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/commands/Commands.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/curvefit/UserRegressionDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/dialogs/DialogUtils.h"
#include "tests/support/XTestPointer.h"

#include <glib.h>
#include <gtest/gtest.h>

namespace {

Point Centre(const Rect& r)
{
    return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
}

class FitSheetsHandOverRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Squares", SquaresColumns(), "Fits"));
        Pump(200);
    }
    // Pumps the running loop until `done` holds (20 s at most, for a loaded machine).
    bool WaitFor(const std::function<bool()>& done)
    {
        const gint64 giveUp = g_get_monotonic_time() + 20 * G_USEC_PER_SEC;
        while (!done() && g_get_monotonic_time() < giveUp) Pump(20);
        Pump(100);   // lets the server draw it before its picture
        return done();
    }
    static bool Shown(BaseWindow* w) { return w && w->GetWindowPtr() && IsWindowVisible(w->GetWindowPtr()); }
};

TEST_F(FitSheetsHandOverRealInputTest, TheUserRegressionSheetsCloseBringsTheCurveFitSheetBack)
{
    SelectWindow(window);
    ASSERT_TRUE(DoHandleKBCommandNew('VCFa'));
    ASSERT_TRUE(WaitFor([&] { return Shown(viewer->dialogSlots.curveFit); })) << ReadLog();
    BaseWindow* fit = viewer->dialogSlots.curveFit;
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("fit-sheets-curve-fit.png").c_str()), 1);

    // The user-defined item, as the sheet reports it; the hand-over runs at the close-down
    // event the application posts to itself.
    BaseWindow::ReportItemHitToParent(fit, viewer, 44);
    ASSERT_TRUE(WaitFor([&] { return !viewer->dialogSlots.curveFit && Shown(viewer->userRegressionDialog); }))
        << ReadLog();
    auto* regression = dynamic_cast<UserRegressionDialog*>(viewer->userRegressionDialog);
    ASSERT_NE(regression, nullptr);
    EXPECT_EQ(WindowTitleText(regression->GetWindowPtr()), "User-Defined Regression");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("fit-sheets-user-regression.png").c_str()), 1);

    // Close, with nothing saved: its question answered to go on.
    ScriptStandardAlert(1);
    Rect close{};
    UDialogUtils::GetItemRect(regression->GetfDialogPtr(), 1, &close);
    ASSERT_TRUE(SimulateRealClick(regression->GetWindowPtr(), Centre(close), 1, 0));
    ASSERT_TRUE(WaitFor([&] { return !viewer->userRegressionDialog && Shown(viewer->dialogSlots.curveFit); }))
        << "the curve-fit sheet is back; " << ReadLog();
    EXPECT_EQ(viewer->regressionSessionMode, 0);
    auto* again = dynamic_cast<Curve_Fit_Dialog*>(viewer->dialogSlots.curveFit);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(WindowTitleText(again->GetWindowPtr()), "Curve Fit");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath("fit-sheets-curve-fit-again.png").c_str()), 1);

    Rect cancel{};
    UDialogUtils::GetItemRect(again->GetfDialogPtr(), 2, &cancel);
    ASSERT_TRUE(SimulateRealClick(again->GetWindowPtr(), Centre(cancel), 1, 0));
    EXPECT_TRUE(WaitFor([&] { return !viewer->dialogSlots.curveFit; })) << ReadLog();
    EXPECT_EQ(viewer->userRegressionDialog, nullptr);
}

} // namespace
