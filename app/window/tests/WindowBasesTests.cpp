// The window bases made in code: a floating palette whose negative bottom only moves its
// title bar, a drawer as long as its parent's edge that never closes by itself and
// tells its parent when it opens and closes, and a sheet registered with its parent
// before it shows.
#include "app/window/WindowBases.h"
#include "app/window/testing/ApplicationTest.h"

#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parent window over a platform window of the given content size.
class ParentWindow : public BaseWindow {
public:
    ParentWindow(int width, int height) : BaseWindow(MakeWindow(width, height)) {}
    ~ParentWindow() override
    {
        delete sheetWindow;   // before the window it hangs on goes
        sheetWindow = nullptr;
        WindowRef window = platformWindow;
        platformWindow = nullptr;
        DisposeWindow(window);
    }
    std::vector<std::string> calls;
    void YourDrawerStateHasChanged(int open) override { calls.push_back("state " + std::to_string(open)); }
    void TheDrawerhasClosed(BaseWindow*) override { calls.push_back("closed"); }

private:
    static WindowRef MakeWindow(int width, int height)
    {
        Rect bounds = {100, 100, 100 + height, 100 + width};
        WindowRef window = nullptr;
        CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window);
        return window;
    }
};

Rect WindowBasesTestsContentOf(BaseWindow* window)
{
    Rect content = {0, 0, 0, 0};
    GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
    return content;
}

class WindowBases : public DisplayApplicationTest {};

} // namespace

TEST_F(WindowBases, ANegativeBottomKeepsThePalettesHeight)
{
    BaseNewFloatingPaletteWindow top(nullptr, 200, 816, 240, 365), side(nullptr, 200, 816, 240, -365);
    ASSERT_TRUE(top.WasWindowCreationSuccessful() && side.WasWindowCreationSuccessful());
    const Rect a = WindowBasesTestsContentOf(&top), b = WindowBasesTestsContentOf(&side);
    EXPECT_EQ(a.bottom - a.top, 125);
    EXPECT_EQ(b.bottom - b.top, 125);
    EXPECT_EQ(b.right - b.left, 616);
    EXPECT_EQ(side.GetWindowType(), kWindowTypeFloatingPalette);
    WindowAttributes attributes = 0;
    GetWindowAttributes(side.GetWindowPtr(), &attributes);
    EXPECT_TRUE(attributes & kWindowSideTitlebarAttribute);
    EXPECT_EQ(GetWindowKind(side.GetWindowPtr()), kBaseWindowKind);
}

TEST_F(WindowBases, ADrawerOnTheRightIsAsHighAsItsParentAndNeverClosesByItself)
{
    ParentWindow parent(400, 600);
    BaseDrawerWindow drawer(kWindowTypePageDrawer, &parent, kWindowEdgeRight, 180, 0, 0);
    ASSERT_TRUE(drawer.WasWindowCreationSuccessful());
    const Rect content = WindowBasesTestsContentOf(&drawer);
    EXPECT_EQ(content.bottom - content.top, 600);
    EXPECT_EQ(content.right - content.left, 180);
    EXPECT_EQ(drawer.OKToCloseTheWindow(), 0);
    EXPECT_EQ(drawer.GetParentWindow(), &parent);

    drawer.OpenYourself();
    drawer.CloseYourself();
    drawer.ToggleYourself();
    drawer.TheDrawerhasClosed(&drawer);
    ASSERT_EQ(parent.calls.size(), 5u);
    EXPECT_EQ(parent.calls[0], "state 1");
    EXPECT_EQ(parent.calls[1], "state 0");
    EXPECT_EQ(parent.calls[3], "closed");
    EXPECT_EQ(parent.calls[4], "state 0");

    BaseDrawerWindow bottom(kWindowTypePageDrawer, &parent, kWindowEdgeBottom, 90, 0, 0);
    const Rect under = WindowBasesTestsContentOf(&bottom);
    EXPECT_EQ(under.right - under.left, 400);
    EXPECT_EQ(under.bottom - under.top, 90);
}

// A drawer is made at the size it opens at: what it lays out before it first opens (its
// browsers, sized to the window) fits it once open, its offsets taken off the parent's edge.
TEST_F(WindowBases, ADrawerIsMadeAtTheSizeItOpensAt)
{
    ParentWindow parent(400, 600);
    for (OptionBits edge : {kWindowEdgeRight, kWindowEdgeBottom}) {
        BaseDrawerWindow drawer(kWindowTypePageDrawer, &parent, edge, 180, 30, 20);
        ASSERT_TRUE(drawer.WasWindowCreationSuccessful());
        const Rect made = WindowBasesTestsContentOf(&drawer);
        EXPECT_EQ(edge == kWindowEdgeRight ? made.bottom - made.top : made.right - made.left,
                  edge == kWindowEdgeRight ? 550 : 350);
        drawer.OpenYourself();
        const Rect open = WindowBasesTestsContentOf(&drawer);
        EXPECT_EQ(open.bottom - open.top, made.bottom - made.top) << edge;
        EXPECT_EQ(open.right - open.left, made.right - made.left) << edge;
        drawer.CloseYourself();
    }
}

TEST_F(WindowBases, AModalSheetIsItsParentsSheetBeforeItShows)
{
    ParentWindow parent(400, 300);
    auto* sheet = new BaseNewAppOrWindowModalWindow(&parent, 0, 300, 0, 120, 1);
    ASSERT_TRUE(sheet->WasWindowCreationSuccessful());
    EXPECT_FALSE(IsWindowVisible(sheet->GetWindowPtr()));
    EXPECT_EQ(parent.DoYouHaveAnOpenSheet(), 1);
    EXPECT_EQ(parent.GetWindowPointerToSheet(), sheet->GetWindowPtr());
    EXPECT_EQ(sheet->GetWindowModality(), kWindowModalitySheet);
    EXPECT_EQ(sheet->GetWindowType(), kWindowTypeMovableModal);
    sheet->RegisterWindowCarbonEventhandlerForAppOrWindowModalWindow();
    EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 0);   // a sheet holds no one
    delete sheet;
    EXPECT_EQ(parent.DoYouHaveAnOpenSheet(), 0);

    // A movable-modal window counts as one in front until it goes.
    auto* modal = new BaseNewAppOrWindowModalWindow(&parent, 100, 400, 100, 220, 0);
    EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 1);
    delete modal;
    EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 0);
}
