// The message hub: how the front viewer's selections are bounded, the count of movable-
// modal dialogs in front, a resume after the caret's blink changed, and the palette made
// for the first viewer in front with its requests and notices.
#include "app/hub/MessageHub.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"

#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/core/Time.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtk/gtk.h>
#include <gtest/gtest.h>

#include <string>

namespace {

class MessageHub : public ApplicationTest {};

WindowRef NewDocumentWindow(Rect content)
{
    WindowRef window = nullptr;
    CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &content, &window);
    return window;
}

// A viewer window of the given content bounds (top, left, bottom, right).
class ViewerAt : public BaseWindow {
public:
    explicit ViewerAt(Rect content) : BaseWindow(NewDocumentWindow(content)) { SetWindowType(kWindowTypeViewer); }
};

} // namespace

TEST_F(MessageHub, SelectionsAreBoundedByTheNumberOfVariables)
{
    struct Case {
        long boxes, variables;
        int preset;
        long in[4], out[4];
    } cases[] = {
        // Preset: selections outside the variables become the first ones, per box.
        {4, 5, 1, {-1, 9, -3, 7}, {0, 1, 2, 3}},
        // ... and then past the last variable become the last; sel3 is never bounded above.
        {4, 2, 1, {-1, -1, -1, -1}, {0, 1, 2, 1}},
        {4, 2, 1, {1, 0, 40, 1}, {1, 0, 40, 1}},
        // Boxes there are not keep their selection, still bounded by the last variable.
        {1, 3, 1, {5, 9, 8, 7}, {0, 2, 8, 2}},
        // Without the preset, past the last variable is no selection at all.
        {4, 3, 0, {3, 4, 99, 2}, {-1, -1, 99, 2}},
        {4, 3, 0, {-5, 0, -2, 7}, {-5, 0, -2, -1}},
    };
    for (const Case& c : cases) {
        long s[4] = {c.in[0], c.in[1], c.in[2], c.in[3]};
        BoundTheVariableSelections(c.boxes, c.variables, c.preset, &s[0], &s[1], &s[2], &s[3]);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(s[i], c.out[i]) << "boxes " << c.boxes << " variables " << c.variables << " preset " << c.preset
                                      << " selection " << i + 1;
    }
}

TEST_F(MessageHub, MovableModalDialogsAreCountedAndAnImbalanceIsLogged)
{
    for (int i = 0; i < 3; ++i) app->AMovableModalDialogHasComeToFront();
    EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 1);
    EXPECT_NE(TakeLog().find("More then 2 moveable dia reg"), std::string::npos);
    for (int i = 0; i < 3; ++i) app->AMovableModalDialogIsClosingDown();
    EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 0);
    EXPECT_EQ(TakeLog().find("MovableModal not supposed"), std::string::npos);
    app->AMovableModalDialogIsClosingDown();
    const std::string log = TakeLog();
    EXPECT_NE(log.find("MovableModal not supposed to be there"), std::string::npos);
    EXPECT_NE(log.find("Unbalance movable dialogs"), std::string::npos);
}

TEST_F(MessageHub, AResumeAfterTheCaretBlinkChangedReinstallsTheIdleTimer)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    app->ResumeApplication(resumeFlag);
    const uint32_t before = app->GetTheRememberedCaretTime();
    EXPECT_EQ(before, GetCaretTime());
    gint blink = 0;
    g_object_get(gtk_settings_get_default(), "gtk-cursor-blink-time", &blink, nullptr);
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink-time", blink + 500, nullptr);
    app->ResumeApplication(resumeFlag);
    EXPECT_NE(app->GetTheRememberedCaretTime(), before);
    EXPECT_EQ(app->GetTheRememberedCaretTime(), GetCaretTime());
    g_object_set(gtk_settings_get_default(), "gtk-cursor-blink-time", blink, nullptr);
}

TEST_F(MessageHub, TheFirstViewerInFrontMakesThePaletteAndItServesThatViewer)
{
    RecordingWindow viewer(kWindowTypeViewer);
    // A viewer without boxes: the palette is made, empty, and serves the viewer.
    EXPECT_EQ(app->AViewerHasComeToFront(&viewer, nullptr, 0, 0, 1, nullptr, 0, 1, 2, 3, -1, nullptr, nullptr, nullptr),
              1);
    EXPECT_EQ(app->GetTheLastActivator(), &viewer);
    ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
    long s1 = 7, s2 = 7, s3 = 7, s4 = 7;
    EXPECT_EQ(app->TheCurrentViewerNeedsANewVariableSelectionNumber(&viewer, nullptr, 2, 0, 1, nullptr, &s1, &s2, &s3,
                                                                    &s4, -1, nullptr, nullptr, nullptr, 0),
              0);
    EXPECT_NE(TakeLog().find("The viewer which ask for new var sel num provided a NULL virt database!"), std::string::npos);
    EXPECT_EQ(app->GetSelectedVariables(&s1, &s2, &s3, &s4), 0);
    EXPECT_EQ(s1 + s2 + s3 + s4, -4);
    long count = 9;
    EXPECT_EQ(app->GetViewerToolsSelectionList(0, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(app->GetTheSelectedObject(), -1);

    // The palette's notices reach the viewer it serves, and are logged without one.
    viewer.paletteCalls.clear();
    app->NewVariableSelectionOccurred(1, 2, 3, 4, 5);
    EXPECT_EQ(Joined(viewer.paletteCalls), "Selection(1,2,3,4,5)");
    app->TheCurrentViewerIsClosingDown(&viewer);
    EXPECT_EQ(app->GetTheLastActivator(), nullptr);
    app->NewVariableSelectionOccurred(1, 2, 3, 4, 5);
    EXPECT_NE(TakeLog().find("No valid activator and variable selection changed"), std::string::npos);
    EXPECT_EQ(app->VariableSelectionDialogIsClosingDown(&viewer), 0);
    EXPECT_NE(TakeLog().find("Variable sel dialog not the one the application thinks !"), std::string::npos);
}

TEST_F(MessageHub, ThePaletteBesideAViewerAsWideAsTheScreenStaysOnTheScreen)
{
    const Rect work{0, 0, 960, 1280};
    SetTestDesktop({work});
    ViewerAt narrow(Rect{60, 10, 760, 610}), wide(Rect{52, 2, 932, 1272});
    ASSERT_NE(narrow.GetWindowPtr(), nullptr);
    ASSERT_NE(wide.GetWindowPtr(), nullptr);
    auto paletteBounds = [&] {
        Rect b{};
        GetWindowBounds(app->GetTheVariableSelPallette()->GetWindowPtr(), kWindowContentRgn, &b);
        return b;
    };
    // Beside a narrow viewer there is room: the palette stands at its right edge.
    ASSERT_EQ(app->AViewerHasComeToFront(&narrow, nullptr, 0, 0, 1, nullptr, 0, 1, 2, 3, -1, nullptr, nullptr, nullptr), 1);
    ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
    app->ShowHideTheFloatingPalette(1);
    EXPECT_EQ(paletteBounds().left, 610);
    EXPECT_EQ(paletteBounds().top, 60);
    // Beside the wide one it would stand past the screen's edge, where the shown palette
    // is out of sight: it comes in over the viewer's right side instead.
    ASSERT_EQ(app->AViewerHasComeToFront(&wide, nullptr, 0, 0, 1, nullptr, 0, 1, 2, 3, -1, nullptr, nullptr, nullptr), 1);
    const Rect placed = paletteBounds();
    EXPECT_LE(placed.right, work.right);
    EXPECT_GT(placed.left, 600) << "still at the viewer's right side";
    EXPECT_EQ(placed.top, 52);
    SetTestDesktop({});
}

// A viewer's drawer open on its right edge (the page drawer) is the viewer's there: the
// palette placed beside the viewer as it comes to front again stands beyond the drawer, not
// over it, and beside the viewer's own edge once the drawer is closed.
TEST_F(MessageHub, ThePaletteBesideAViewerStandsBeyondItsOpenDrawer)
{
    SetTestDesktop({Rect{0, 0, 960, 1280}});
    ViewerAt viewer(Rect{60, 10, 760, 610}), other(Rect{100, 700, 400, 900});
    WindowRef drawer = nullptr;
    const Rect content{0, 0, 700, 250};
    ASSERT_EQ(CreateNewWindow(kDrawerWindowClass, 0, &content, &drawer), noErr);
    ASSERT_EQ(SetDrawerParent(drawer, viewer.GetWindowPtr()), noErr);
    auto paletteLeftBeside = [&](BaseWindow* front) {
        EXPECT_EQ(app->AViewerHasComeToFront(front, nullptr, 0, 0, 1, nullptr, 0, 1, 2, 3, -1, nullptr, nullptr, nullptr), 1);
        Rect b{};
        GetWindowBounds(app->GetTheVariableSelPallette()->GetWindowPtr(), kWindowContentRgn, &b);
        return b.left;
    };
    ASSERT_EQ(OpenDrawer(drawer, kWindowEdgeRight, false), noErr);
    EXPECT_EQ(paletteLeftBeside(&viewer), 860);
    EXPECT_EQ(paletteLeftBeside(&other), 900);
    EXPECT_EQ(paletteLeftBeside(&viewer), 860) << "the viewer in front again";
    ASSERT_EQ(CloseDrawer(drawer, false), noErr);
    EXPECT_EQ(paletteLeftBeside(&other), 900);
    EXPECT_EQ(paletteLeftBeside(&viewer), 610);
    DisposeWindow(drawer);
    SetTestDesktop({});
}

TEST_F(MessageHub, ABlockedPaletteComesBackOnlyWhenItShouldBeVisible)
{
    app->ShowHideTheFloatingPalette(-1);
    EXPECT_EQ(app->GetGlobalPalletteShouldBeVisibleState(), 1);
    app->BlockTheVariableFloatingPalette(1);
    EXPECT_EQ(app->GetBlockTheVariableFloatingPaletteState(), 1);
    app->ShowHideTheFloatingPalette(0);
    EXPECT_EQ(app->GetGlobalPalletteShouldBeVisibleState(), 0);
    app->BlockTheVariableFloatingPalette(-1);
    EXPECT_EQ(app->GetBlockTheVariableFloatingPaletteState(), 0);
}

TEST_F(MessageHub, SourcesCloseOnlyWhenEveryUserAgrees)
{
    // The registry's stand-in names no user: nothing stops the close.
    EXPECT_EQ(app->OKToClose(nullptr), 1);
    EXPECT_EQ(app->GetNumberOfRegistrants(), 0);
    EXPECT_EQ(app->AppleReOpenApplicationEvent(), app->AppleOpenApplicationEvent());
}
