// Windows kept on the desktop of one, two and three screens (test desktops, headless), and
// the geometric operations of rectangle tracking.
#include "app/tracking/tests/TrackingTestSupport.h"

#include "foundation/numeric/PlaneRecords.h"

using namespace tracking_tests;

namespace {

const Rect kOneScreen{0, 0, 1200, 1600};
const std::vector<Rect> kThreeScreens{Rect{0, 0, 1200, 1600}, Rect{0, 1600, 1080, 3520}, Rect{200, 3520, 968, 4544}};

Rect Global(BaseWindow* w)
{
    Rect r;
    w->GetWindowPortRectInGlobaCoordinates(&r);
    return r;
}

// Moves the window to the point and answers the corrected top-left.
Point Constrain(BaseWindow* w, Point provided)
{
    MoveWindow(w->GetWindowPtr(), provided.h, provided.v, false);
    Point result = provided;
    w->ConstrainWindowFromProvidedPointReturnNewPoint(&provided, &result);
    return result;
}

TEST_F(TrackingTest, APopUpIsMovedBackOntoTheDesktop)
{
    SetTestDesktop({kOneScreen});
    MakeWindow(Rect{100, 100, 200, 300});  // 200 wide, 100 high
    struct Case {
        Point provided, expected;
    } cases[] = {
        {Point{100, 1630}, Point{100, 1399}},  // 30 past the right edge: slid left until it fits
        {Point{1150, 100}, Point{1099, 100}},  // the bottom hangs below: up by the least that fits
        {Point{100, 1450}, Point{100, 1399}},  // the top-right corner off: slid left
        {Point{300, 400}, Point{300, 400}},    // already on the desktop
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.provided.h << ", " << c.provided.v);
        Point result = Constrain(window, c.provided);
        EXPECT_EQ(result.h, c.expected.h);
        EXPECT_EQ(result.v, c.expected.v);
        MoveWindow(window->GetWindowPtr(), result.h, result.v, false);
        Rect placed = Global(window);
        EXPECT_EQ(window->TheRectInGrayRegion(&placed), 1);
    }
}

TEST_F(TrackingTest, AWindowOnTheSecondOfThreeScreensStaysThere)
{
    SetTestDesktop(kThreeScreens);
    MakeWindow(Rect{100, 2000, 400, 2400});
    Point result = Constrain(window, Point{100, 2000});
    EXPECT_EQ(result.h, 2000);
    EXPECT_EQ(result.v, 100);
    window->EnsureWidowIsPositionedOnScreen(0);
    Rect r = Global(window);
    EXPECT_EQ(r.left, 2000);
    EXPECT_EQ(r.top, 100);
    // The gap below the shorter second screen is off the desktop.
    EXPECT_EQ(window->ThePointInGrayRegion(2000, 1100), 0);
    EXPECT_EQ(window->ThePointInGrayRegion(1000, 1100), 1);
}

TEST_F(TrackingTest, AWindowShownPartlyOffTheDesktopIsMovedBack)
{
    SetTestDesktop({kOneScreen, Rect{0, 1600, 1080, 3520}});
    MakeWindow(Rect{1150, 100, 1250, 300});  // its bottom hangs below the first screen
    window->EnsureWidowIsPositionedOnScreen(0);
    Rect r = Global(window);
    EXPECT_EQ(r.bottom, 1199);
    EXPECT_EQ(r.left, 100);

    // Past the right edge of the second screen: back by the least that brings it on.
    MoveWindow(window->GetWindowPtr(), 3400, 300, false);
    window->EnsureWidowIsPositionedOnScreen(0);
    r = Global(window);
    EXPECT_EQ(r.right, 3519);
    EXPECT_EQ(r.top, 300);

    // On a screen that is gone: no corner on the desktop.
    MoveWindow(window->GetWindowPtr(), 5000, 2000, false);
    window->EnsureWidowIsPositionedOnScreen(0);
    r = Global(window);
    EXPECT_EQ(r.left, 40);
    EXPECT_EQ(r.top, 80);
}

TEST_F(TrackingTest, PlacingToTheRightTriesThreePlacesEachHalfAWidthFurtherLeft)
{
    SetTestDesktop({kOneScreen});
    MakeWindow(Rect{500, 500, 600, 700});  // 200 wide, 100 high
    struct Case {
        int32_t right, expectedLeft;
    } cases[] = {{1300, 1300}, {1450, 1350}, {1500, 1300}, {1700, 500}};  // the last fits nowhere: unmoved
    for (const Case& c : cases) {
        SCOPED_TRACE(c.right);
        MoveWindow(window->GetWindowPtr(), 500, 500, false);
        Rect target{100, c.right - 100, 200, c.right};
        window->MoveWindowRelativeGlobalCoorRect(&target, kMoveWindowToTheRight);
        Rect r = Global(window);
        EXPECT_EQ(r.left, c.expectedLeft);
        EXPECT_EQ(r.top, c.expectedLeft == 500 ? 500 : 100);
    }
    // Centred on the target's corner, and to its left.
    Rect target{300, 400, 350, 450};
    window->MoveWindowRelativeGlobalCoorRect(&target, kMoveWindowCentredOnCorner);
    EXPECT_EQ(Global(window).left, 300);
    EXPECT_EQ(Global(window).top, 250);
    window->MoveWindowRelativeGlobalCoorRect(&target, kMoveWindowToTheLeft);
    EXPECT_EQ(Global(window).left, 200);
    EXPECT_EQ(Global(window).top, 300);
}

// A window too big to be centred on a corner near the desktop's edge, or to go left of a
// rectangle there, slides onto the desktop and keeps the corner it was opened from inside
// it, instead of going its own size away.
TEST_F(TrackingTest, ABigWindowPlacedByARectangleNearTheEdgeStaysOnTheDesktopOverTheRectangle)
{
    SetTestDesktop({kOneScreen});
    MakeWindow(Rect{100, 100, 700, 900});  // 800 wide, 600 high
    struct Case {
        const char* where;
        Rect target;
        MoveWindowAction action;
    } cases[] = {
        {"centred near the top-left corner", Rect{100, 100, 120, 120}, kMoveWindowCentredOnCorner},
        {"centred near the bottom-right corner", Rect{1100, 1500, 1120, 1520}, kMoveWindowCentredOnCorner},
        {"centred near the top edge", Rect{20, 800, 40, 820}, kMoveWindowCentredOnCorner},
        {"to the left near the left edge", Rect{300, 200, 320, 220}, kMoveWindowToTheLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        MoveWindow(window->GetWindowPtr(), 400, 300, false);
        Rect target = c.target;
        window->MoveWindowRelativeGlobalCoorRect(&target, c.action);
        const Rect r = Global(window);
        EXPECT_EQ(r.right - r.left, 800);
        EXPECT_GE(r.left, 0);
        EXPECT_GE(r.top, 0);
        EXPECT_LE(r.right, 1600);
        EXPECT_LE(r.bottom, 1200);
        EXPECT_TRUE(r.left <= c.target.left && c.target.left <= r.right && r.top <= c.target.top &&
                    c.target.top <= r.bottom)
            << "the window at " << r.left << "," << r.top << " leaves out the corner it was opened from";
    }
}

TEST_F(TrackingTest, TheGeometricOperationsOfRectangleTracking)
{
    MakeWindow();
    Rect r;
    window->SetResizeRect(&r, 50, 40, 10, 90);  // corners in any order
    EXPECT_TRUE(SameRect(r, Rect{40, 10, 90, 50}));
    window->SetMobiusRect(&r, 5, 5, 5, 9);      // equal values: an empty side
    EXPECT_TRUE(SameRect(r, Rect{5, 5, 9, 5}));

    Rect reference{0, 10, 30, 10}, sized{0, 0, 0, 40};  // a reference of zero width counts as 1
    window->EnsureProportionality(&reference, &sized);
    EXPECT_EQ(sized.bottom, 1200);
    reference = Rect{0, 0, 30, 60};
    sized = Rect{10, 0, 0, 25};
    window->EnsureProportionality(&reference, &sized);
    EXPECT_EQ(sized.bottom, 22);  // 25 x 30 / 60 = 12.5, truncated

    window->SetResizeRectTwoLockedPoints(&r, Point{10, 50}, Point{60, 50}, 20, 0);  // a locked vertical edge
    EXPECT_TRUE(SameRect(r, Rect{10, 20, 60, 50}));
    window->SetResizeRectTwoLockedPoints(&r, Point{60, 10}, Point{60, 70}, 0, 30);  // a locked horizontal edge
    EXPECT_TRUE(SameRect(r, Rect{30, 10, 60, 70}));

    Rect from{10, 10, 20, 20}, to;
    window->MoveTheRect(&from, &to, 3, -4);
    EXPECT_TRUE(SameRect(to, Rect{14, 7, 24, 17}));
    FourCorners q{{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, moved;
    window->MoveTheCorners(&q, &moved, 5, 5);
    EXPECT_EQ(moved.corner[2].x, 5);

    Rect rects[] = {Rect{0, 0, 10, 10}, Rect{0, 20, 10, 30}, Rect{0, 40, 10, 50}};
    Rect over{2, 5, 8, 25};  // still over its own start (0): nothing new
    EXPECT_EQ(window->UniquelyCoveringNewRect(rects, 3, &over, 0, -1), -1);
    over = Rect{2, 22, 8, 45};  // off its own: the first it covers
    EXPECT_EQ(window->UniquelyCoveringNewRect(rects, 3, &over, 0, -1), 1);
    EXPECT_EQ(window->UniquelyCoveringNewRect(rects, 3, &over, 0, 1), -1);  // still over the target
}

TEST_F(TrackingTest, AResizeCrossingTheFixedCornerIsNormalised)
{
    MakeWindow();
    Press({Point{50, 50}, Point{80, 90}, Point{5, 10}, Point{5, 10}});
    Rect bounds{0, 0, 200, 300};
    window->TrackResizeRectPassive(Point{50, 50}, Point{30, 40}, &bounds);
    EXPECT_TRUE(SameRect(bounds, Rect{5, 10, 30, 40}));

    Rect rects[] = {Rect{10, 10, 30, 30}, Rect{10, 100, 30, 120}};
    Press({Point{20, 20}, Point{20, 60}, Point{20, 110}, Point{20, 110}});
    long target = -2;
    RGBColor red{65535, 0, 0};
    bounds = Rect{0, 0, 200, 300};
    window->TrackMoveRectPassiveOverTargetRects(Point{20, 20}, rects, 2, 0, &bounds, &target, &red);
    EXPECT_EQ(target, 1);
}

} // namespace
