// The viewer's "Viewer Document Settings" window: one per viewer, brought back to the front
// when asked for again, deleted when it closes and when its viewer goes.
#include "viewer/core/tests/ViewerDisplayTest.h"

#include "app/commands/Commands.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "prefs/windows/ViewerTarnoPreferencesEngine.h"

namespace {

class ViewerSettingsWindowTest : public ViewerDisplayTest {
protected:
    ViewerInteraction* NewViewer()
    {
        HandleMenuCommand((193L << 16) | 3, nullptr);   // File > New Visualization & Statistics Pipeline…
        std::vector<ViewerInteraction*> viewers = ViewerWindowLayers();
        return viewers.empty() ? nullptr : viewers.back();
    }
};

TEST_F(ViewerSettingsWindowTest, TheSettingsWindowOpensOnceAndClosesWithItsViewer)
{
    ViewerInteraction* viewer = NewViewer();
    ASSERT_NE(viewer, nullptr) << ReadLog();
    viewer->DoViewerPreferencesPreferenceEngine();
    BaseWindow* window = viewer->GetTheViewersPreferenceWindow();
    ASSERT_NE(dynamic_cast<ViewerTarnoPreferencesEngine*>(window), nullptr);
    EXPECT_TRUE(IsWindowVisible(window->GetWindowPtr()));
    EXPECT_EQ(TheViewerPreferenceWindow(), window->GetWindowPtr());
    EXPECT_EQ(TheViewerPreferenceWindowOwner(), viewer);

    // Asked for again behind another window: the same window comes to the front.
    SelectWindow(viewer->GetWindowPtr());
    viewer->DoViewerPreferencesPreferenceEngine();
    EXPECT_EQ(viewer->GetTheViewersPreferenceWindow(), window);
    EXPECT_EQ(FrontWindow(), window->GetWindowPtr());

    // Another window's close leaves it; its own close deletes it.
    viewer->KillThisPreferenceWindow(viewer);
    EXPECT_EQ(viewer->GetTheViewersPreferenceWindow(), window);
    app->KillThisPreferenceWindow(window);
    EXPECT_EQ(viewer->GetTheViewersPreferenceWindow(), nullptr);
    EXPECT_EQ(TheViewerPreferenceWindow(), nullptr);

    // A viewer deleted with its settings window open takes the window and the record along.
    viewer->DoViewerPreferencesPreferenceEngine();
    ASSERT_NE(viewer->GetTheViewersPreferenceWindow(), nullptr);
    DeleteViewerWindows();
    EXPECT_EQ(TheViewerPreferenceWindow(), nullptr);
    EXPECT_EQ(TheViewerPreferenceWindowOwner(), nullptr);
}

} // namespace
