// The viewer's dialogs on the display: the Quartz settings opened from the viewer's command
// and the settings of a palette button stand centred over the viewer, in front; the Quartz
// settings' picture is kept for the developer.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

// A viewer on the screen, shown in front, and its dialog that `open` makes in its slot, shown
// too and checked to stand centred across the viewer, below its top and within it.
class ViewerDialogsDisplayTest : public ViewerDisplayTest {
protected:
    void ExpectTheDialogCentredOverTheViewer(ViewerInteraction* viewer, BaseDialog* const& slot,
                                             const std::function<void()>& open, const char* picture = nullptr)
    {
        WindowRef w = viewer->GetWindowPtr();
        ShowWindow(w);
        SelectWindow(w);
        PumpFor(200);
        open();
        ASSERT_NE(slot, nullptr);
        WindowRef d = slot->GetWindowPtr();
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
        if (picture) EXPECT_EQ(SaveWindowsAsSeenToPNG({w, d}, Png(picture).c_str()), 1);
        viewer->CloseTheViewersDialogs();
    }
};

TEST_F(ViewerDialogsDisplayTest, TheQuartzSettingsStandCentredOverTheViewer)
{
    int status = 0;
    ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status);
    ASSERT_NE(viewer, nullptr);
    ExpectTheDialogCentredOverTheViewer(viewer, viewer->dialogSlots.quartz,
                                        [&] { viewer->HandleMenuSelection(0, 0, 'BxQq'); }, "viewer-quartz-settings.png");
}

TEST_F(ViewerDialogsDisplayTest, AnActionButtonsDialogOpensOverAViewerAtTheScreensCorner)
{
    // Centred on the viewer's top-left corner, the control chart's settings slid onto the
    // screen there and stood over the viewer's title bar and menus.
    int status = 0;
    ViewerInteraction* viewer = MakeHeadlessViewerLayers({source}, &status);
    ASSERT_NE(viewer, nullptr);
    MoveWindow(viewer->GetWindowPtr(), 0, 0, false);
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
    SetPaletteValues(viewer, {}, {}, {1});
    ExpectTheDialogCentredOverTheViewer(viewer, viewer->dialogSlots.qualityControl,
                                        [&] { viewer->ReportToViewerActionButtonClicked(0, 1); });
}

} // namespace
