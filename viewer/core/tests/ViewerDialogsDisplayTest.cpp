// The viewer's Quartz settings dialog on the display: opened from the viewer's command, it
// stands centred over the viewer, in front; its picture is kept for the developer.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdlib>

namespace {

class ViewerDialogsDisplayTest : public ViewerDisplayTest {};

TEST_F(ViewerDialogsDisplayTest, TheQuartzSettingsStandCentredOverTheViewer)
{
    int status = 0;
    ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status);
    ASSERT_NE(viewer, nullptr);
    WindowRef w = viewer->GetWindowPtr();
    ShowWindow(w);
    SelectWindow(w);
    PumpFor(200);
    viewer->HandleMenuSelection(0, 0, 'BxQq');
    BaseDialog* dialog = viewer->dialogSlots.quartz;
    ASSERT_NE(dialog, nullptr);
    WindowRef d = dialog->GetWindowPtr();
    ASSERT_NE(d, nullptr);
    PumpFor(300);
    EXPECT_TRUE(IsWindowVisible(d));
    Rect viewerArea, dialogArea;
    GetWindowBounds(w, kWindowContentRgn, &viewerArea);
    GetWindowBounds(d, kWindowContentRgn, &dialogArea);
    const int middle = (viewerArea.left + viewerArea.right) / 2, dialogMiddle = (dialogArea.left + dialogArea.right) / 2;
    EXPECT_LE(std::abs(middle - dialogMiddle), 1);
    EXPECT_GE(dialogArea.top, viewerArea.top + 2);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({w, d}, Png("viewer-quartz-settings.png").c_str()), 1);
    viewer->CloseTheViewersDialogs();
}

TEST_F(ViewerDialogsDisplayTest, AnActionButtonsDialogOpensOverAViewerAtTheScreensCorner)
{
    // Centred on the viewer's top-left corner, the control chart's settings slid onto the
    // screen there and stood over the viewer's title bar and menus.
    int status = 0;
    ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status);
    ASSERT_NE(viewer, nullptr);
    WindowRef w = viewer->GetWindowPtr();
    MoveWindow(w, 0, 0, false);
    ShowWindow(w);
    SelectWindow(w);
    PumpFor(200);
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    SetPaletteValues(viewer, {}, {}, {1});
    viewer->ReportToViewerActionButtonClicked(0, 1);
    BaseDialog* dialog = viewer->dialogSlots.qualityControl;
    ASSERT_NE(dialog, nullptr);
    WindowRef d = dialog->GetWindowPtr();
    ASSERT_NE(d, nullptr);
    PumpFor(300);
    EXPECT_TRUE(IsWindowVisible(d));
    Rect viewerArea, dialogArea;
    GetWindowBounds(w, kWindowContentRgn, &viewerArea);
    GetWindowBounds(d, kWindowContentRgn, &dialogArea);
    const int middle = (viewerArea.left + viewerArea.right) / 2, dialogMiddle = (dialogArea.left + dialogArea.right) / 2;
    EXPECT_LE(std::abs(middle - dialogMiddle), 1);
    EXPECT_GE(dialogArea.top, viewerArea.top + 2);
    EXPECT_LE(dialogArea.bottom, viewerArea.bottom);
    viewer->CloseTheViewersDialogs();
}

} // namespace
