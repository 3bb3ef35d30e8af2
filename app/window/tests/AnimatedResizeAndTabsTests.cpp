// Animated resizing (finishing at once, the desktop check that moves a dialog or a sheet's
// parent back after the animation) and the palette tab strips (geometry, hit tests,
// actions and drawing).
#include "app/window/BaseWindow.h"
#include "app/window/PaletteTabControls.h"

#include "app/window/testing/ApplicationTest.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A window that counts the end of its animations.
class AnimatedWindow : public BaseWindow {
public:
    explicit AnimatedWindow(WindowRef window) : BaseWindow(window) {}
    int finished = 0;
    // Counting, rather than setting a flag, lets the tests tell one completion from several, as
    // when width and height reach their targets at different times.
    void PostYAnimationActions() override { ++finished; }
};

// Answers null when the window cannot be created, so callers assert on the result before using it.
// The content rectangle is in screen coordinates, in the order top, left, bottom, right.
std::unique_ptr<AnimatedWindow> MakeWindow(WindowClass windowClass, Rect content)
{
    WindowRef window = nullptr;
    if (CreateNewWindow(windowClass, kWindowStandardHandlerAttribute, &content, &window) != noErr) return nullptr;
    ShowWindow(window);
    return std::make_unique<AnimatedWindow>(window);
}

// The result code is ignored: if the bounds cannot be read, the rectangle stays all zeros and the
// comparison in the test fails.
Rect ContentOf(WindowRef window)
{
    Rect r = {0, 0, 0, 0};
    GetWindowBounds(window, kWindowContentRgn, &r);
    return r;
}

// Fixes the desktop to a known screen, so that the expected positions after a move can be written
// as numbers whatever display the tests run on.
class AnimatedResize : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // One screen of 1000 by 800 pixels.
        SetDesktopForTesting({Rect{0, 0, 800, 1000}});
    }
    void TearDown() override
    {
        // The fixed screen is withdrawn before the base fixture goes, so that it does not reach
        // into later tests.
        SetDesktopForTesting({});
        ApplicationTest::TearDown();
    }
    // Drives the resize timer until the animation (and any move after it) is over.
    void RunTheAnimation(int stopAtMode = 0)
    {
        // Calls the timer's response directly, so no real time passes between steps. Mode 0 means
        // that nothing is running; another value stops the loop at that stage, so a test can look
        // at the window midway. The limit of 2000 rounds keeps an animation that fails to end from
        // hanging the test, and the expectations that follow then fail.
        for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != stopAtMode; ++i)
            app->RespondToResizeAnimationTimer();
    }
};

} // namespace

TEST_F(AnimatedResize, AnAnimationToTheCurrentSizeFinishesAtOnceWithoutATimer)
{
    auto window = MakeWindow(kMovableModalWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(window);
    // The content runs from 100 to 300, so it is already 200 high and there is nothing to animate.
    // The end action must still run, because code waiting for it would otherwise wait for good.
    window->StartYResizeAnimation(200, 10);
    EXPECT_EQ(window->finished, 1);
    EXPECT_EQ(window->IsWindowBeingAnimated(), 0);
    EXPECT_EQ(app->GetResizeAnimationMode(), 0);
    // The same with both directions: width 300 and height 200 are the current size, so the count
    // goes from 1 to 2.
    window->StartResizeAnimation(300, 10, 200, 10);
    EXPECT_EQ(window->finished, 2);
    EXPECT_EQ(app->GetResizeAnimationMode(), 0);
}

TEST_F(AnimatedResize, AShrinkingAnimationStepsDownToItsTarget)
{
    auto window = MakeWindow(kMovableModalWindowClass, Rect{100, 100, 400, 400});
    ASSERT_TRUE(window);
    // The arguments are width, its step, height, its step. Going from 300 to 200 by 25 takes 4
    // steps, while 300 to 150 by 10 takes 15, so the width arrives well before the height; the end
    // action must still run just once.
    window->StartResizeAnimation(200, 25, 150, 10);
    long step = 0, current = 0, start = 0, target = 0;
    // Read before the first timer step. The step was given as a positive 25 and comes back as -25:
    // its sign is derived from the direction of the change.
    window->GetWindowResizeXInfo(&step, &current, &start, &target);
    EXPECT_EQ(step, -25);
    EXPECT_EQ(start, 300);
    EXPECT_EQ(target, 200);
    EXPECT_EQ(window->IsWindowBeingAnimated(), 1);
    RunTheAnimation();
    Rect port;
    GetWindowPortBounds(window->GetWindowPtr(), &port);
    EXPECT_EQ(port.right, 200);
    EXPECT_EQ(port.bottom, 150);
    EXPECT_EQ(window->finished, 1);
    EXPECT_EQ(window->IsWindowBeingAnimated(), 0);
    // Nothing was off the desktop: the window stays where it was.
    EXPECT_EQ(ContentOf(window->GetWindowPtr()).top, 100);
}

TEST_F(AnimatedResize, ADialogGrowingPastTheBottomMovesUpAfterwardsByTheDistanceAlongItsLeftEdge)
{
    auto window = MakeWindow(kMovableModalWindowClass, Rect{600, 100, 700, 400});
    ASSERT_TRUE(window);
    // The content is 100 high at 600, so growing to 300 carries its bottom to 900, past the
    // screen's 800.
    window->StartYResizeAnimation(300, 10);
    EXPECT_EQ(window->IsWindowBeingAnimated(), 1);
    RunTheAnimation();
    Rect port;
    GetWindowPortBounds(window->GetWindowPtr(), &port);
    EXPECT_EQ(port.bottom, 300);
    // The bottom ended at 900; row 799 is the desktop's last along the left edge.
    EXPECT_EQ(ContentOf(window->GetWindowPtr()).top, 600 - 101);
    // The correction is vertical only: the top goes from 600 to 499, which puts the bottom at 799,
    // and the left edge stays.
    EXPECT_EQ(ContentOf(window->GetWindowPtr()).left, 100);
    EXPECT_EQ(window->finished, 1);
}

TEST_F(AnimatedResize, AGrowingSheetMovesItsParentNotItself)
{
    auto parent = MakeWindow(kDocumentWindowClass, Rect{450, 200, 700, 700});
    ASSERT_TRUE(parent);
    WindowRef sheetRef = nullptr;
    const Rect sheetContent = {0, 0, 100, 300};
    ASSERT_EQ(CreateNewWindow(kSheetWindowClass, kWindowStandardHandlerAttribute, &sheetContent, &sheetRef), noErr);
    // Declared after the parent, so it is destroyed before it.
    AnimatedWindow sheet(sheetRef);
    sheet.SetWindowModalityCode(kWindowModalitySheet);
    ASSERT_EQ(ShowSheetWindow(sheetRef, parent->GetWindowPtr()), noErr);
    // Taken once the sheet is showing, so that anything its opening did to the parent is not
    // counted as part of the later move.
    const Rect parentBefore = ContentOf(parent->GetWindowPtr());

    sheet.StartYResizeAnimation(450, 25);
    RunTheAnimation(5);   // grown; the move is still to come
    Rect g;
    // The sheet's place is settled when it is shown, so its grown bottom is measured here, before
    // the move, instead of being worked out from the parent's rectangle.
    sheet.GetWindowPortRectInGlobaCoordinates(&g);
    // Without an overhang there would be no move to check, so the test stops here if the sheet
    // still fits.
    ASSERT_GT(g.bottom, 800);
    RunTheAnimation();
    const Rect parentAfter = ContentOf(parent->GetWindowPtr());
    // The parent rises by the sheet's overhang past row 799: a sheet bottom at 900 would move it
    // up by 101.
    EXPECT_EQ(parentAfter.top, parentBefore.top - (g.bottom - 799));
    EXPECT_EQ(parentAfter.left, parentBefore.left);
}

TEST_F(AnimatedResize, ResizingRelativeChangesTheContentAtOnce)
{
    auto window = MakeWindow(kMovableModalWindowClass, Rect{100, 100, 300, 400});
    ASSERT_TRUE(window);
    // The arguments are differences, width first: 300 - 50 gives 250 and 200 + 40 gives 240. No
    // timer step is run before the check.
    window->ResizeWindowRelative(-50, 40);
    Rect port;
    GetWindowPortBounds(window->GetWindowPtr(), &port);
    EXPECT_EQ(port.right, 250);
    EXPECT_EQ(port.bottom, 240);
}

// ---- the tab strips

namespace {

// The titles differ in length, so that an offset taken from the wrong title shows. The casts only
// satisfy the parameter type; string literals must not be written to.
char* kTitles[3] = {const_cast<char*>("A"), const_cast<char*>("BB"), const_cast<char*>("CCC")};

// Measures the title in the theme's small system font, so that the expected tab positions follow
// the font installed instead of fixed pixel counts.
int TitleWidth(const char* title)
{
    CFStringRef text = CFStringCreateWithCString(nullptr, title, kCFStringEncodingUTF8);
    Point size = {0, 0};
    GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, nullptr);
    CFRelease(text);
    return size.h;
}

class PaletteTabs : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        const Rect content = {100, 100, 200, 400};
        ASSERT_EQ(CreateNewWindow(kFloatingWindowClass, kWindowStandardHandlerAttribute, &content, &window), noErr);
        // The tests repeat this rectangle as b when they compute shapes, while the hit tests and
        // drawing are given the control itself. The two must stay equal, or the points would miss
        // the tabs.
        const Rect stripBounds = {10, 0, 40, 300};
        ASSERT_EQ(CreateUserPaneControl(window, &stripBounds, 0, &strip), noErr);
    }
    void TearDown() override
    {
        DisposeWindow(window);
        ApplicationTest::TearDown();
    }
    WindowRef window = nullptr;
    ControlRef strip = nullptr;
};

} // namespace

TEST_F(PaletteTabs, EachTabStartsTwentyPixelsAndThePreviousTitleAfterTheOneBefore)
{
    const Rect b = {10, 0, 40, 300};
    // Standing and hanging tabs share their horizontal layout; of the corners checked here, only
    // the height of corner 1 differs between the forms.
    for (int hanging : {0, 1}) {
        const PaletteTabShape first = PaletteTabShapeOf(b, kTitles, 3, 1, hanging);
        const PaletteTabShape second = PaletteTabShapeOf(b, kTitles, 3, 2, hanging);
        const PaletteTabShape third = PaletteTabShapeOf(b, kTitles, 3, 3, hanging);
        EXPECT_EQ(first.corner[0].h, 4);
        EXPECT_EQ(second.corner[0].h - first.corner[0].h, TitleWidth("A") + 20);
        EXPECT_EQ(third.corner[0].h - second.corner[0].h, TitleWidth("BB") + 20);
        // A tab reaches 30 pixels plus its title's width, but the next one starts after 20, so
        // neighbours overlap by 10. With a title 10 wide, tab 1 runs from 4 to 44 and tab 2 starts
        // at 34.
        EXPECT_EQ(first.corner[3].h, 4 + TitleWidth("A") + 30);
        EXPECT_EQ(first.corner[2].h, 4 + TitleWidth("A") + 11);
        EXPECT_EQ(first.corner[1].v, hanging ? b.top + 18 : b.bottom - 20);
    }
}

TEST_F(PaletteTabs, LaterTabsAreHitFirstWhereTheyOverlapTheSlantedEdgeBeforeThem)
{
    const Rect b = {10, 0, 40, 300};
    const PaletteTabShape first = PaletteTabShapeOf(b, kTitles, 3, 1, 0);
    // Near the base, tab 1's slanted side has reached past the start of tab 2.
    Point onTheSlant = {b.bottom - 2, first.corner[0].h + TitleWidth("A") + 27};
    // The point lies 27 pixels past the title's width, between the next tab's start at 20 and this
    // tab's end at 30. Confirming that it is in tab 1 makes the answer 2 below prove the order of
    // the tests.
    ASSERT_TRUE(PointInPaletteTab(first, onTheSlant));
    EXPECT_EQ(HitInBrennixPalletteTabControl(strip, &onTheSlant, kTitles, 3), 2);
    Point inFirst = {b.bottom - 5, first.corner[0].h + 3};
    EXPECT_EQ(HitInBrennixPalletteTabControl(strip, &inFirst, kTitles, 3), 1);
    // Row 12 is inside the strip, but standing tabs begin at row 20, so no tab is hit.
    Point aboveTheTabs = {b.top + 2, 60};
    EXPECT_EQ(HitInBrennixPalletteTabControl(strip, &aboveTheTabs, kTitles, 3), 0);
    Point outside = {b.bottom + 5, 10};
    EXPECT_EQ(HitInBrennixPalletteTabControl(strip, &outside, kTitles, 3), 0);

    const PaletteTabShape hangingFirst = PaletteTabShapeOf(b, kTitles, 3, 1, 1);
    // Hanging tabs have their base at the strip's top, so the overlap is tried one row below that
    // edge.
    Point hangingSlant = {b.top + 1, hangingFirst.corner[0].h + TitleWidth("A") + 28};
    EXPECT_EQ(HitInBrennixPalletteBottomTabControl(strip, &hangingSlant, kTitles, 3), 2);
}

TEST_F(PaletteTabs, TheMenuIconRectangleAnswersOnePastTheTabsInBothForms)
{
    // A point is given as row, then column: row 30, column 295, at the strip's right end. With
    // three tabs the answer is 4.
    Point icon = {40 - 10, 300 - 5};
    EXPECT_EQ(HitInBrennixPalletteTabControl(strip, &icon, kTitles, 3), 4);
    EXPECT_EQ(HitInBrennixPalletteBottomTabControl(strip, &icon, kTitles, 3), 4);
}

TEST_F(PaletteTabs, ActionsStoreThePartAndTheMenuIconPopsUpItsMenu)
{
    // Starting at -1 shows that a part of 0, a click that hit nothing, is stored too and not
    // skipped.
    long selected = 1, chosen = -1;
    EXPECT_EQ(HitInBrennixPalletteBottomTabControlAction(strip, 2, &selected, &chosen), 0);
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(HitInBrennixPalletteBottomTabControlAction(strip, 0, &selected, &chosen), 0);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(selected, 1);

    int states[16];
    for (int& s : states) s = -1;
    EXPECT_EQ(HitInBrennixPalletteTabControlAction(strip, 3, &selected, &chosen, kTitles, 3, 128, states, 0, nullptr),
              0);
    EXPECT_EQ(chosen, 3);
    // The answer must be scripted before the call, since the menu pops up inside it.
    ScriptPopUpMenu(128, 3);
    char renamed[] = "Renamed";
    const long result =
        HitInBrennixPalletteTabControlAction(strip, 4, &selected, &chosen, kTitles, 3, 128, states, 1, renamed);
    EXPECT_EQ(chosen, 4);
    // The result packs the menu's number in the high 16 bits and the chosen item in the low ones:
    // 128 and 3 give 8388611.
    EXPECT_EQ(result, (128L << 16) | 3);
    // A menu that does not exist pops up nothing.
    EXPECT_EQ(HitInBrennixPalletteTabControlAction(strip, 4, &selected, &chosen, kTitles, 3, 29999, states, 0, nullptr),
              0);
}

TEST_F(PaletteTabs, BothFormsDrawTheSelectedTabAsAPlacardAndLightTheHighlightedOne)
{
    // Placed below the first strip, which ends at row 40, so that one snapshot shows both forms.
    const Rect lower = {50, 0, 80, 300};
    ControlRef hangingStrip = nullptr;
    ASSERT_EQ(CreateUserPaneControl(window, &lower, 0, &hangingStrip), noErr);
    long selected = 2;
    DrawBrennixPalletteTabControl(strip, &selected, 3, kTitles, 3);
    DrawBrennixPalletteBottomTabControl(hangingStrip, &selected, 1, kTitles, 3);
    EXPECT_EQ(selected, 2);
    const CGrafPtr port = GetWindowPort(window);
    // The strips' background, away from the tabs, and an unselected tab's fill.
    const RGBColor* background = app->GetDefaultColor(13);
    const uint32_t backgroundPixel = ProbePortPixel(port, 200, 12);
    // The probed pixel holds 8 bits per channel with red at bit 16, while the colour table holds
    // 16, so the table's value is shifted down by 8 before comparing.
    EXPECT_EQ((backgroundPixel >> 16) & 0xFF, background->red >> 8);
    const Rect b = {10, 0, 40, 300};
    const PaletteTabShape third = PaletteTabShapeOf(b, kTitles, 3, 3, 0);
    const PaletteTabShape first = PaletteTabShapeOf(b, kTitles, 3, 1, 0);
    // Both probes sit at the same offset from their tab's start, so that what differs is the
    // highlight: tab 3 is lit, and tab 1 is neither lit nor selected in this strip.
    const uint32_t lit = ProbePortPixel(port, third.corner[0].h + 3, b.bottom - 3);
    const uint32_t unlit = ProbePortPixel(port, first.corner[0].h + 3, b.bottom - 3);
    EXPECT_NE(lit, unlit);
    EXPECT_NE(lit, backgroundPixel);
    EXPECT_TRUE(SnapshotPortToPNG(port, "palette_tab_strips.png"));
}
