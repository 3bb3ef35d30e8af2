// The viewer's rubber-band loops on the fake clock with scripted pointer paths: still
// clicks, squares dragged backwards, the drawing area as the limit, Shift on the line
// tool, the lasso's point spacing and its outline in the overlay, the zoom box, and the
// stripes stepping every 3 ticks while the mouse rests.

#include "viewer/core/tests/HeadlessViewerTest.h"
#include "viewer/selection/tests/TrackingProbe.h"

#include "foundation/collections/HitLists.h"
#include "foundation/numeric/PlaneRecords.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>


namespace {

using trackingprobe::OverlayInk;
using trackingprobe::ViewerTrackingTest;

bool Same(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST_F(ViewerTrackingTest, AStillClickGivesTheEmptyRectangleAndALineOfLengthZero)
{
    const Point p = Inside(40, 60);
    Press({p, p, p});
    Rect r{};
    EXPECT_EQ(viewer->TrackMarqueePassive(p, &r), 1);
    EXPECT_TRUE(Same(r, Rect{p.v, p.h, p.v, p.h}));

    Press({p, p});
    Rect end{};
    EXPECT_EQ(viewer->TrackLineToolPassive(p, &end), 1);
    EXPECT_EQ(end.top, p.v);
    EXPECT_EQ(end.left, p.h);
    EXPECT_EQ(OverlayInk(viewer), 0);
}

TEST_F(ViewerTrackingTest, ASquareDraggedUpAndLeftGrowsDownAndRightFromItsTopLeft)
{
    const Point start = Inside(100, 100);
    const Point mouse = Inside(70, 60);   // 30 up, 40 left
    Press({start, mouse, mouse});
    Rect r{};
    viewer->TrackMarqueePassiveSquare(start, &r);
    EXPECT_TRUE(Same(r, Rect{mouse.v, mouse.h, mouse.v + 40, mouse.h + 40}));
    EXPECT_EQ(OverlayInk(viewer), 0);

    // The grown side is not clamped again: near the bottom edge it passes the area.
    const Point low{static_cast<int32_t>(area.bottom - 5), static_cast<int32_t>(area.left + 10)};
    const Point wide{static_cast<int32_t>(area.bottom + 50), static_cast<int32_t>(area.left + 110)};
    Press({low, wide, wide});
    viewer->TrackMarqueePassiveSquare(low, &r);
    EXPECT_EQ(r.top, low.v);
    EXPECT_EQ(r.right, area.left + 110);
    EXPECT_EQ(r.bottom, low.v + 100);
    EXPECT_GT(r.bottom, area.bottom);
}

TEST_F(ViewerTrackingTest, AMouseLeavingTheDrawingAreaDragsTheShapeAlongItsBorder)
{
    const Point start = Inside(50, 50);
    const Point far{static_cast<int32_t>(area.bottom + 300), static_cast<int32_t>(area.right + 400)};
    const Point above{static_cast<int32_t>(area.top - 200), static_cast<int32_t>(area.left - 100)};
    struct Case {
        const char* name;
        Point mouse;
        Rect marquee;
    } cases[] = {
        {"below right", far, Rect{start.v, start.h, area.bottom, area.right}},
        {"above left", above, Rect{area.top, area.left, start.v, start.h}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever bounds the caller hands in, the drawing area is the limit.
        Rect r{0, 0, 5, 5};
        Press({start, c.mouse, c.mouse});
        viewer->TrackMarqueePassive(start, &r);
        EXPECT_TRUE(Same(r, c.marquee)) << r.top << " " << r.left << " " << r.bottom << " " << r.right;
        Rect end{0, 0, 5, 5};
        Press({start, c.mouse, c.mouse});
        viewer->TrackLineToolPassive(start, &end);
        EXPECT_EQ(end.top, c.marquee.top == start.v ? c.marquee.bottom : c.marquee.top);
        EXPECT_EQ(end.left, c.marquee.left == start.h ? c.marquee.right : c.marquee.left);
    }
}

TEST_F(ViewerTrackingTest, ShiftSnapsTheLineToolToTheNearestEighthOfATurn)
{
    const Point start = Inside(150, 150);
    struct Case {
        int dv, dh, wantV, wantH;
    } cases[] = {
        {4, 60, 0, 60},      // nearly horizontal
        {-70, 5, -70, 0},    // nearly vertical, upwards
        {-30, -40, -40, -40},   // a diagonal as long as the longer offset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dv << ", " << c.dh);
        const Point mouse{start.v + c.dv, start.h + c.dh};
        Press({start, mouse, mouse}, shiftKey);
        Rect end{};
        viewer->TrackLineToolPassive(start, &end);
        EXPECT_EQ(end.top - start.v, c.wantV);
        EXPECT_EQ(end.left - start.h, c.wantH);
        // Without Shift the line follows the mouse.
        Press({start, mouse, mouse});
        viewer->TrackLineToolPassive(start, &end);
        EXPECT_EQ(end.top, mouse.v);
        EXPECT_EQ(end.left, mouse.h);
    }
}

TEST_F(ViewerTrackingTest, ALassoWithinFivePixelsIsOnePointAndShowsNoOutline)
{
    const Point start = Inside(80, 80);
    const Point near{start.v + 5, start.h - 5};
    trackingprobe::OverlayWatch watch(viewer, 3);
    Press({start, near, near, near, near, near});
    ShortXYVector* points = nullptr;
    EXPECT_EQ(viewer->TrackLassoPassive(start, Rect{0, 0, 1, 1}, &points), 1);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->HowMany(), 1);
    int16_t x = 0, y = 0;
    points->GetXAndY(0, &x, &y);
    EXPECT_EQ(x, start.h);
    EXPECT_EQ(y, start.v);
    delete points;
    EXPECT_EQ(watch.MostInk(), 0);
}

TEST_F(ViewerTrackingTest, ALassoOfThreeThousandPointsKeepsThemAllAndLeavesTheOverlayClean)
{
    // A spiral-free zig-zag: each step 6 pixels to the right, rows of 100 points 8 pixels apart.
    std::vector<Point> path;
    const Point start = Inside(20, 20);
    path.push_back(start);
    for (int i = 1; i < 3000; ++i) {
        const int row = i / 100, col = i % 100;
        const int h = (row % 2 == 0) ? col * 6 : (99 - col) * 6;
        path.push_back(Point{start.v + row * 8, start.h + h});
    }
    // Only the rows that fit in the area count; keep the test honest about it.
    ASSERT_LT(start.v + 29 * 8, area.bottom);
    ASSERT_LT(start.h + 99 * 6, area.right);
    trackingprobe::OverlayWatch watch(viewer, 50);
    ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 1);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    ShortXYVector* points = nullptr;
    ASSERT_EQ(viewer->TrackLassoPassive(start, Rect{}, &points), 1);
    ASSERT_NE(points, nullptr);
    // Row changes go 8 down and may land within 5 pixels across; every other step is 6.
    EXPECT_GE(points->HowMany(), 2970);
    EXPECT_LE(points->HowMany(), 3000);
    int16_t x = 0, y = 0;
    points->GetXAndY(points->HowMany() - 1, &x, &y);
    EXPECT_EQ(x, path.back().h);
    EXPECT_EQ(y, path.back().v);
    delete points;
    EXPECT_GT(watch.MostInk(), 1000);   // the outline was there while the mouse moved
    EXPECT_EQ(OverlayInk(viewer), 0);   // and is gone after the release
    EXPECT_EQ(ReadLog().find("TrackLasso"), std::string::npos);
}

// A resize while the button is held remakes the window's overlay: the lasso shows again on
// the new one and still leaves it clean.
TEST_F(ViewerTrackingTest, ALassoSurvivesTheWindowsOverlayBeingRemadeMidway)
{
    const Point start = Inside(30, 30);
    std::vector<Point> path{start};
    for (int i = 1; i <= 60; ++i) path.push_back(Point{start.v + (i % 2) * 40 + i, start.h + 7 * i});
    struct Resize : trackingprobe::TickTimer {
        Resize(ViewerInteraction* v) : TickTimer(20), viewer(v) {}
        void Sample() override
        {
            if (done) return;
            done = true;
            before = GetPortOverlaySurface(viewer->GetBaseWindowPort()) != nullptr;
            SizeWindow(viewer->GetWindowPtr(), 720, 610, false);
        }
        ViewerInteraction* viewer;
        bool done = false, before = false;
    } resize(viewer);
    trackingprobe::OverlayWatch late(viewer, 50);
    Press(path, 0, 1);
    ShortXYVector* points = nullptr;
    ASSERT_EQ(viewer->TrackLassoPassive(start, Rect{}, &points), 1);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->HowMany(), 61);
    delete points;
    EXPECT_TRUE(resize.done);
    EXPECT_TRUE(resize.before);
    EXPECT_GT(late.MostInk(), 100);   // shown on the new overlay
    EXPECT_EQ(OverlayInk(viewer), 0);
}

TEST_F(ViewerTrackingTest, AMovedRectangleFollowsTheMouseWithItsCornersInTheRulers)
{
    viewer->drawing.rulersShown = 1;
    const Point start = Inside(100, 100), mouse = Inside(130, 60);
    Rect rect{start.v - 20, start.h - 10, start.v + 20, start.h + 50};
    Press({start, mouse, mouse});
    Rect r{};
    EXPECT_EQ(viewer->TrackMoveRectPassive(start, &rect, &r), 1);
    EXPECT_TRUE(Same(r, Rect{rect.top + 30, rect.left - 40, rect.bottom + 30, rect.right - 40}));
    EXPECT_EQ(viewer->window.rulerMarks[2], r.left);
    EXPECT_EQ(viewer->window.rulerMarks[4], r.right);
    // Dragged far beyond the area, the mouse stays on its edge.
    const Point far{area.bottom + 100, area.left - 100};
    Press({start, far, far});
    viewer->TrackMoveRectPassive(start, &rect, &r);
    EXPECT_EQ(r.left, rect.left + area.left - start.h);
    EXPECT_EQ(r.top, rect.top + area.bottom - start.v);
}

TEST_F(ViewerTrackingTest, AZoomBoxKeepsThePanesProportionsAndAClickNearTheStartIsEmpty)
{
    const Point click = Inside(60, 60);
    longRect pane{0, 100, 0, 200};   // top, bottom, left, right: 200 wide, 100 high
    struct Case {
        int dv, dh;
        Rect want;
    } cases[] = {
        {2, 2, Rect{click.v, click.h, click.v, click.h}},       // within 2 pixels: empty
        {-2, 1, Rect{click.v - 2, click.h, click.v - 2, click.h}},
        {90, 80, Rect{click.v, click.h, click.v + 40, click.h + 80}},   // height = width / 2
        {3, 0, Rect{click.v, click.h, click.v, click.h}},       // 3 down: a box of no width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dv << ", " << c.dh);
        const Point mouse{click.v + c.dv, click.h + c.dh};
        Press({click, mouse, mouse});
        Rect r{};
        viewer->TrackResizeRectPassiveConstrainProportions(click, click, &pane, &r);
        EXPECT_TRUE(Same(r, c.want)) << r.top << " " << r.left << " " << r.bottom << " " << r.right;
    }
}

TEST_F(ViewerTrackingTest, OnlyTheThematicMapsWithTheirOneToOneOptionConstrainTheZoom)
{
    struct Case {
        int32_t type;
        int box0, box1, want;
    } cases[] = {{95, 1, 0, 1}, {96, 1, 0, 1}, {95, 0, 1, 0}, {103, 0, 1, 1}, {103, 1, 0, 0}, {24, 1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        viewer->chart.chartType = c.type;
        SetPaletteValues(viewer, {}, {c.box0, c.box1}, {});
        EXPECT_EQ(viewer->ConstrainTheZoomToPaneShape(), c.want);
    }
}

TEST_F(ViewerTrackingTest, TheOutlineMarchesEveryThreeTicksWhileTheMouseRests)
{
    const Point start = Inside(40, 40), right = Inside(40, 240), corner = Inside(140, 240);
    for (const bool lasso : {false, true}) {
        SCOPED_TRACE(lasso ? "lasso" : "marquee");
        std::vector<Point> path{start, right, corner};
        for (int i = 0; i < 40; ++i) path.push_back(corner);   // resting
        // The top edge, away from the corners (and from the lasso's closing diagonal).
        trackingprobe::StripeWatch watch(viewer, Rect{start.v, start.h + 8, start.v + 1, right.h - 8});
        Press(path);
        Rect r{};
        ShortXYVector* points = nullptr;
        if (lasso)
            viewer->TrackLassoPassive(start, Rect{}, &points);
        else
            viewer->TrackMarqueePassive(start, &r);
        delete points;
        // Between the samples taken while resting, the edge's stripes change every 3 ticks.
        const std::vector<uint32_t>& changes = watch.ChangeTicks();
        ASSERT_GE(changes.size(), 5u);
        for (size_t i = 3; i < changes.size(); ++i) EXPECT_EQ(changes[i] - changes[i - 1], 3u) << i;
        EXPECT_EQ(OverlayInk(viewer), 0);
    }
}

TEST_F(ViewerTrackingTest, ReviewPicturesOfAMarqueeALassoAndASquareMidwayThroughTheDrag)
{
    const Point start = Inside(60, 80);
    struct Shot {
        const char* name;
        int which;
    } shots[] = {{"viewer-tracking-marquee.png", 0}, {"viewer-tracking-lasso.png", 1}, {"viewer-tracking-square.png", 2}};
    for (const Shot& s : shots) {
        // A straight drag for the rectangles; for the lasso three quarters of an ellipse.
        std::vector<Point> path{start};
        for (int i = 1; i <= 30; ++i) {
            const double t = i / 30.0, angle = 4.71 * t;
            path.push_back(s.which == 1 ? Point{static_cast<int32_t>(start.v + 90 - 90 * std::cos(angle)),
                                                static_cast<int32_t>(start.h + 140 * std::sin(angle))}
                                        : Point{static_cast<int32_t>(start.v + 160 * t),
                                                static_cast<int32_t>(start.h + 240 * t)});
        }
        for (int i = 0; i < 10; ++i) path.push_back(path.back());
        trackingprobe::Snapshot snap(viewer, ReviewPicturePath(s.name), 20);
        Press(path, 0, 1);
        Rect r{};
        ShortXYVector* points = nullptr;
        if (s.which == 0) viewer->TrackMarqueePassive(start, &r);
        if (s.which == 1) viewer->TrackLassoPassive(start, Rect{}, &points);
        if (s.which == 2) viewer->TrackMarqueePassiveSquare(start, &r);
        delete points;
        EXPECT_TRUE(snap.Taken()) << s.name;
        EXPECT_GT(snap.Ink(), 100) << s.name;
    }
}

}  // namespace
