// Rubber-band tracking with pointer paths on the fake clock: the Shift constraint, marquees
// clamped to their bounds, the lasso's vertex spacing, label boxes kept inside the bounds
// and drawn once where they lie on top of each other, the divider's cursors, and the
// outline's refresh while the mouse rests.
#include "app/tracking/tests/TrackingTestSupport.h"

#include "foundation/collections/HitLists.h"
#include "foundation/numeric/PlaneRecords.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <string>

using namespace tracking_tests;

namespace {

TEST_F(TrackingTest, TheShiftConstraintMakesLinesHorizontalVerticalOrDiagonal)
{
    MakeWindow();
    struct Case {
        int dx, dy, wantX, wantY;
    } cases[] = {
        {10, 4, 10, 0},    // more than twice as wide as high: horizontal
        {10, 6, 10, 10},   // a diagonal as long as the longer offset
        {3, 10, 0, 10},    // vertical
        {10, 0, 10, 0},    // exactly to the right stays horizontal
        {10, 5, 10, 10},   // exactly twice is a diagonal
        {-10, 6, -10, 10}, // the diagonal follows the quadrant
        {4, -7, 7, -7},    // higher than wide, not twice: a diagonal as long as the height
        {0, 0, 0, 0},      // on the anchor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        Point anchor{50, 50}, p{50 + c.dy, 50 + c.dx};
        window->AdjustPointsForShiftclickedLineGeneration(&anchor, &p);
        EXPECT_EQ(p.h - 50, c.wantX);
        EXPECT_EQ(p.v - 50, c.wantY);
    }
}

TEST_F(TrackingTest, AMarqueeIsClampedToItsBoundsInclusivelyAndAStillClickGivesTheEmptyRectangle)
{
    MakeWindow();
    Press({Point{10, 20}, Point{30, 60}, Point{150, 500}});
    Rect r{0, 0, 100, 150};
    window->TrackMarqueePassive(Point{10, 20}, &r);
    EXPECT_TRUE(SameRect(r, Rect{10, 20, 100, 150}));

    Press({Point{40, 40}, Point{40, 40}});
    r = Rect{0, 0, 100, 150};
    window->TrackMarqueePassive(Point{40, 40}, &r);
    EXPECT_TRUE(SameRect(r, Rect{40, 40, 40, 40}));

    // Dragged up and to the left of the start: still a normalised rectangle, and square.
    Press({Point{60, 60}, Point{20, 50}});
    r = Rect{0, 0, 100, 150};
    window->TrackMarqueePassiveSquare(Point{60, 60}, &r);
    EXPECT_TRUE(SameRect(r, Rect{20, 50, 60, 90}));
    // The outline is gone from the overlay once the release came.
    cairo_surface_t* overlay = GetPortOverlaySurface(window->GetBaseWindowPort());
    if (overlay) {
        cairo_surface_flush(overlay);
        const unsigned char* data = cairo_image_surface_get_data(overlay);
        const int stride = cairo_image_surface_get_stride(overlay), height = cairo_image_surface_get_height(overlay);
        for (int i = 0; i < stride * height; ++i) ASSERT_EQ(data[i], 0) << i;
    }
}

TEST_F(TrackingTest, TheActiveMarqueeFollowsTheButtonToo)
{
    MakeWindow();
    Press({Point{10, 10}, Point{50, 70}, Point{50, 70}});
    Rect r{0, 0, 200, 300};
    window->TrackMarquee(Point{10, 10}, &r);
    EXPECT_TRUE(SameRect(r, Rect{10, 10, 50, 70}));
}

TEST_F(TrackingTest, ALassoKeepsAVertexOnlyAfterMoreThanFivePixels)
{
    MakeWindow();
    struct Case {
        std::vector<Point> path;
        int vertices;
    } cases[] = {
        {{Point{10, 10}, Point{10, 10}}, 1},                  // no movement: the start alone
        {{Point{10, 10}, Point{10, 15}}, 1},                  // exactly 5 is not enough
        {{Point{10, 10}, Point{10, 16}}, 2},                  // 6 is
        {{Point{10, 10}, Point{16, 12}, Point{30, 30}}, 3},   // either coordinate counts
    };
    for (const Case& c : cases) {
        Press(c.path);
        ShortXYVector* vertices = nullptr;
        EXPECT_EQ(window->TrackLassoPassive(c.path[0], Rect{0, 0, 200, 300}, &vertices), 1);
        ASSERT_NE(vertices, nullptr);
        EXPECT_EQ(vertices->HowMany(), c.vertices);
        int16_t x = 0, y = 0;
        vertices->GetXAndY(0, &x, &y);
        EXPECT_EQ(x, 10);
        delete vertices;
    }
    EXPECT_EQ(TakeLog().find("TrackLasso mem allocation error"), std::string::npos);
}

TEST_F(TrackingTest, ALabelBoxWiderThanTheBoundsEndsOnTheRightEdge)
{
    MakeWindow();
    Press({Point{20, 50}, Point{25, 10}, Point{25, 10}});
    Point click{20, 50}, anchor{80, 5};
    Rect box{10, 10, 30, 200}, bounds{0, 0, 100, 150};
    window->TrackNameBoxMarquee(&click, &box, &bounds, &anchor);
    EXPECT_EQ(bounds.right, 150);
    EXPECT_EQ(bounds.left, -40);
    EXPECT_EQ(bounds.top, 15);
}

// Two labels at the same left and bottom lie on top of each other: drawn twice, their
// inverted outlines would cancel; both move.
TEST_F(TrackingTest, LabelsOnTopOfEachOtherAreDrawnOnceAndAllMove)
{
    MakeWindow();
    ObjectNameBox a{0, 80, 20, 10, 20, 30, 60}, b{0, 90, 30, 12, 20, 30, 70}, c{0, 90, 200, 50, 150, 70, 190};
    ObjectNameBox* list[] = {&a, &b, &c};
    ObjectNameBox** boxes = list;
    struct Probe {
        CGrafPtr port;
        int inked = -1;
    } probe{window->GetBaseWindowPort()};
    // Half-way through, look along a's left edge where only a and b lie (they are 5 right and
    // 5 down by then): the striped outline leaves ink there only if one of them was drawn.
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(
        GetMainEventLoop(), 7 * 16667 / 1e6, 0,
        [](EventLoopTimerRef, void* data) {
            auto* p = static_cast<Probe*>(data);
            cairo_surface_t* overlay = GetPortOverlaySurface(p->port);
            if (!overlay) return;
            cairo_surface_flush(overlay);
            p->inked = 0;
            for (int v = 17; v < 34; ++v) {
                const uint32_t* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(overlay) +
                                                                        v * cairo_image_surface_get_stride(overlay));
                if (row[25] >> 24) ++p->inked;
            }
        },
        &probe, &timer);
    Press({Point{50, 50}, Point{55, 55}, Point{55, 55}, Point{55, 55}, Point{55, 55}}, 0, 3);
    Point click{50, 50};
    Rect bounds{0, 0, 200, 300};
    window->TrackNameBoxesMarquee(&click, &boxes, 3, &bounds);
    RemoveEventLoopTimer(timer);
    EXPECT_GT(probe.inked, 5);
    for (ObjectNameBox* box : list) {
        SCOPED_TRACE(box->right);
        EXPECT_EQ(box->left, box == &c ? 155 : 25);
    }
    EXPECT_EQ(a.bottom, 35);
    EXPECT_EQ(b.top, 17);
    EXPECT_EQ(a.anchorV, 80);  // the anchors stay
}

TEST_F(TrackingTest, TheDividerStopsAtItsLimitsAndItsCursorTellsTheWayLeft)
{
    MakeWindow();
    struct Case {
        int16_t to;
        int32_t at;
        ThemeCursor cursor;
    } cases[] = {{5, 20, kThemeResizeRightCursor}, {250, 120, kThemeResizeLeftCursor}, {60, 60, kThemeResizeLeftRightCursor}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        SetThemeCursor(kThemeArrowCursor);
        Press({Point{40, 50}, Point{40, c.to}, Point{40, c.to}});
        Rect line{10, 50, 80, 50}, bounds{0, 20, 100, 120};
        window->TrackLinePassive(&line, &bounds);
        EXPECT_EQ(bounds.left, c.at);
        EXPECT_EQ(bounds.right, c.at);
        EXPECT_EQ(bounds.top, 10);
        EXPECT_EQ(bounds.bottom, 80);
        EXPECT_EQ(GetCursorState().theme, c.cursor);
    }
    // A horizontal line moves up and down.
    Press({Point{40, 50}, Point{70, 90}, Point{70, 90}});
    Rect line{40, 10, 40, 90}, bounds{0, 0, 100, 120};
    window->TrackLinePassive(&line, &bounds);
    EXPECT_TRUE(SameRect(bounds, Rect{70, 10, 70, 90}));
}

TEST_F(TrackingTest, TheLineToolReturnsItsEndWithTheShiftConstraint)
{
    MakeWindow();
    Press({Point{50, 50}, Point{54, 60}, Point{56, 60}}, shiftKey);
    Rect bounds{0, 0, 200, 300};
    window->TrackLineToolPassive(Point{50, 50}, &bounds);
    EXPECT_EQ(bounds.left, 60);
    EXPECT_EQ(bounds.top, 60);  // (10, 6) becomes the diagonal to (10, 10)
}

// While the mouse rests the outline is drawn again every 3 ticks (erased and drawn: two
// inverted drawings each time), so its stripes keep moving.
TEST_F(TrackingTest, TheOutlineIsRefreshedEveryThreeTicksWhileTheMouseRests)
{
    MakeWindow();
    Press({Point{10, 10}, Point{60, 80}, Point{60, 80}, Point{60, 80}}, 0, 30);
    Rect r{0, 0, 200, 300};
    DrawTraceCapture capture;
    window->TrackMarqueePassive(Point{10, 10}, &r);
    int drawings = 0;
    for (const auto& e : capture.Entries())
        if (e.operation == "QDXorOverlay") ++drawings;
    // 90 ticks with a rectangle to show, mostly at rest: about 30 refreshes, 2 drawings each.
    EXPECT_GE(drawings, 2 * 27);
    EXPECT_LE(drawings, 2 * 33);
    EXPECT_TRUE(SameRect(r, Rect{10, 10, 60, 80}));
}

TEST_F(TrackingTest, TheSlidingObjectMovesAlongOneAxis)
{
    MakeWindow();
    Press({Point{20, 20}, Point{40, 90}, Point{40, 90}});
    Rect object{20, 20, 20, 30}, bounds{0, 0, 100, 60};
    window->TrackHorOrVerticalObject(&object, &bounds, 4);
    EXPECT_TRUE(SameRect(bounds, Rect{20, 60, 20, 60}));  // slid sideways, held at the limit
}

TEST_F(TrackingTest, AMarqueeAndALassoMidTrackShowTheirOutlines)
{
    MakeWindow();
    GrafPtr port = window->GetBaseWindowPort();
    Rect all{0, 0, 200, 300};
    RGBColor paper{0xF000, 0xF800, 0xFFFF};
    RGBForeColor(&paper);
    PaintRect(&all);
    struct Shot {
        CGrafPtr port;
        const char* path;
    } shot{port, "tracking_marquee_midway.png"};
    auto snap = [](EventLoopTimerRef, void* data) {
        auto* s = static_cast<Shot*>(data);
        EXPECT_EQ(SnapshotPortWithOverlayToPNG(s->port, s->path), 1);
    };
    EventLoopTimerRef timer = nullptr;
    InstallEventLoopTimer(GetMainEventLoop(), 9 * 16667 / 1e6, 0, snap, &shot, &timer);
    Press({Point{20, 20}, Point{60, 100}, Point{120, 220}, Point{120, 220}, Point{120, 220}}, 0, 4);
    Rect r = all;
    window->TrackMarqueePassive(Point{20, 20}, &r);
    RemoveEventLoopTimer(timer);

    shot.path = "tracking_lasso_midway.png";
    InstallEventLoopTimer(GetMainEventLoop(), 25 * 16667 / 1e6, 0, snap, &shot, &timer);
    Press({Point{30, 150}, Point{40, 200}, Point{80, 230}, Point{140, 210}, Point{150, 160}, Point{120, 120},
           Point{70, 130}, Point{70, 130}, Point{70, 130}},
          0, 4);
    ShortXYVector* vertices = nullptr;
    window->TrackLassoPassive(Point{30, 150}, all, &vertices);
    RemoveEventLoopTimer(timer);
    ASSERT_NE(vertices, nullptr);
    EXPECT_EQ(vertices->HowMany(), 7);
    delete vertices;
}

} // namespace
