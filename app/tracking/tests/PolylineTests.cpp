// Drawing a polyline click by click and editing it, with scripted mouse steps on the fake
// clock: how drawing starts and ends, Shift snapping onto earlier vertices, inserting,
// deleting and dragging vertices, and other windows kept drawn meanwhile.
#include "app/tracking/tests/TrackingTestSupport.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"

#include <string>

using namespace tracking_tests;

namespace {

class PolylineTest : public TrackingTest {
protected:
    void SetUp() override
    {
        TrackingTest::SetUp();
        ASSERT_TRUE(CreateTheGlobalFlagRecords());
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        MakeWindow();
        allowed = NewRgn();
        Rect all{0, 0, 200, 300};
        RectRgn(allowed, &all);
    }
    void TearDown() override
    {
        DisposeRgn(allowed);
        TrackingTest::TearDown();
        DisposeTheHeadlessApplicationObject();
    }
    // The press that starts it all, taken from the queue as the window's click handler would.
    void FirstPress(Point local, EventModifiers modifiers = 0)
    {
        PostMouseDown(window->GetWindowPtr(), local, modifiers);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    }
    std::vector<Point> Vertices()
    {
        std::vector<Point> out;
        SearchableBxNamedObjectList* list = window->GetThePolygonForTracking();
        for (int32_t i = 0; list && i < list->Howmany(); ++i)
            out.push_back(*static_cast<Point*>(list->GetPointerToDataAbsolutePos(i)));
        return out;
    }
    std::string Names()
    {
        std::string out;
        SearchableBxNamedObjectList* list = window->GetThePolygonForTracking();
        for (int32_t i = 0; list && i < list->Howmany(); ++i) out += list->GetPointerToTextAbsolutePos(i);
        return out;
    }
    // A polyline of the given vertices, all ordinary.
    void Give(const std::vector<Point>& points, const char* name = " ")
    {
        auto* list = new SearchableBxNamedObjectList();
        for (Point p : points) {
            int ok = 0;
            list->Insert(name, new Point(p), &ok);
        }
        window->DeleteThePolygonForTracking();
        window->SetThePolyLineForTracking(list);
    }
    static MouseStep Down(int v, int h, EventModifiers m = 0) { return {MouseStep::kDown, Point{v, h}, m}; }
    static MouseStep Up(int v, int h, EventModifiers m = 0) { return {MouseStep::kUp, Point{v, h}, m}; }
    static MouseStep Move(int v, int h, EventModifiers m = 0) { return {MouseStep::kMove, Point{v, h}, m}; }
    RgnHandle allowed = nullptr;
};

TEST_F(PolylineTest, AClickReleasedBeforeDrawingStartsMakesNoPolyline)
{
    FirstPress(Point{20, 20});
    PostMouseUp(window->GetWindowPtr(), Point{20, 20}, 0);
    EXPECT_EQ(window->TrackNewLineSegments(Point{20, 20}, allowed, nullptr), 0);
    EXPECT_EQ(window->GetThePolygonForTracking(), nullptr);
}

TEST_F(PolylineTest, ClickingTwiceAtOnePlaceEndsTheDrawingWithoutADuplicate)
{
    FirstPress(Point{20, 20});
    MouseScript script(window->GetWindowPtr(),
                       {Up(20, 20), Move(40, 60), Move(60, 100), Down(60, 100), Up(60, 100), Move(90, 100),
                        Down(90, 101), Up(90, 101), Down(91, 102)},
                       10, window);
    window->TrackNewLineSegments(Point{20, 20}, allowed, nullptr);
    EXPECT_FALSE(script.TimedOut());
    const std::vector<Point> v = Vertices();
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].h, 100);
    EXPECT_EQ(v[2].v, 90);
    EXPECT_EQ(Names(), "   ");
    // The drawn segments stay in the window, in black.
    EXPECT_EQ(ProbePortPixel(window->GetBaseWindowPort(), 60, 40), 0xFF000000u);
}

TEST_F(PolylineTest, AQuickDoubleClickWithShiftEndsTheDrawing)
{
    FirstPress(Point{20, 20});
    // A first click well after the release, then a release and a press 4 ticks apart:
    // under 0.3 double-click times.
    MouseScript script(window->GetWindowPtr(),
                       {Up(20, 20), Move(20, 60), Move(20, 100), Down(20, 120, shiftKey), Up(20, 120, shiftKey),
                        Down(20, 130, shiftKey)},
                       4, window);
    window->TrackNewLineSegments(Point{20, 20}, allowed, nullptr);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_EQ(Vertices().size(), 2u);
}

TEST_F(PolylineTest, ShiftSnapsOntoTheColumnOfAnEarlierVertexWithinFivePixels)
{
    struct Case {
        int h, expected;
    } cases[] = {{54, 50}, {56, 56}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.h);
        FirstPress(Point{50, 50});
        MouseScript script(window->GetWindowPtr(),
                           {Up(50, 50), Move(50, 150), Down(50, 150), Up(50, 150), Move(120, 150), Down(120, 150),
                            Up(120, 150), Move(121, c.h, shiftKey), Down(121, c.h, shiftKey), Up(121, c.h, shiftKey),
                            Down(121, c.h, shiftKey)},
                           10, window);
        window->TrackNewLineSegments(Point{50, 50}, allowed, nullptr);
        EXPECT_FALSE(script.TimedOut());
        const std::vector<Point> v = Vertices();
        ASSERT_EQ(v.size(), 4u);
        EXPECT_EQ(v[3].v, 120);  // level with the vertex before (Shift)
        EXPECT_EQ(v[3].h, c.expected);
    }
}

TEST_F(PolylineTest, CommandClickNearASegmentInsertsAVertex)
{
    struct Case {
        int v;
        int answer;
        size_t vertices;
    } cases[] = {{22, 1, 3}, {20, 0, 2}};  // 3 and 5 pixels above the segment at h = 120
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        Give({Point{20, 20}, Point{30, 220}}, "S");
        FirstPress(Point{c.v, 120}, cmdKey);
        MouseScript script(window->GetWindowPtr(), {Up(c.v, 120, cmdKey)}, 5, window);
        EXPECT_EQ(window->EditExistingLineSegments(Point{c.v, 120}, allowed, nullptr), c.answer);
        EXPECT_EQ(Vertices().size(), c.vertices);
        if (c.vertices == 3) {
            EXPECT_EQ(Vertices()[1].v, c.v);
            EXPECT_EQ(Names(), "SSS");  // every vertex smooth: so is the new one
        }
    }
}

TEST_F(PolylineTest, ShiftCommandClickDeletesAVertexOfSeveralAndOnlyDragsALoneOne)
{
    Give({Point{20, 20}, Point{80, 90}});
    FirstPress(Point{81, 91}, cmdKey | shiftKey);
    EXPECT_EQ(window->EditExistingLineSegments(Point{81, 91}, allowed, nullptr), 1);
    ASSERT_EQ(Vertices().size(), 1u);
    PostMouseUp(window->GetWindowPtr(), Point{81, 91}, 0);
    EventRecord up;
    ASSERT_TRUE(GetNextEvent(mUpMask, &up));

    // One vertex left: the same click drags it.
    FirstPress(Point{21, 19}, cmdKey | shiftKey);
    MouseScript script(window->GetWindowPtr(), {Move(40, 50, cmdKey | shiftKey), Up(40, 50)}, 5, window);
    EXPECT_EQ(window->EditExistingLineSegments(Point{21, 19}, allowed, nullptr), 1);
    ASSERT_EQ(Vertices().size(), 1u);
    EXPECT_EQ(Vertices()[0].h, 50);
}

TEST_F(PolylineTest, ADragReleasedOutsideTheAllowedRegionChangesNothing)
{
    Rect half{0, 0, 200, 150};
    RectRgn(allowed, &half);
    Give({Point{20, 20}, Point{80, 90}, Point{20, 140}});
    {
        FirstPress(Point{80, 90}, optionKey);
        MouseScript script(window->GetWindowPtr(), {Move(100, 110), Move(100, 200), Up(100, 200)}, 5, window);
        EXPECT_EQ(window->EditExistingLineSegments(Point{80, 90}, allowed, nullptr), 1);
        EXPECT_EQ(Vertices()[1].h, 90);
        EXPECT_EQ(Names(), " S ");  // option re-marked it smooth all the same
    }
    {
        FirstPress(Point{80, 90});
        MouseScript script(window->GetWindowPtr(), {Move(100, 110), Up(100, 110)}, 5, window);
        EXPECT_EQ(window->EditExistingLineSegments(Point{80, 90}, allowed, nullptr), 1);
        EXPECT_EQ(Vertices()[1].h, 110);
    }
    // A click on nothing without Command answers 0.
    FirstPress(Point{150, 250});
    EXPECT_EQ(window->EditExistingLineSegments(Point{150, 250}, allowed, nullptr), 0);
}

// Another window's update arriving while a polyline is drawn is drawn by that window: left
// pending, it would come back at once and hold the wait in a busy loop.
TEST_F(PolylineTest, AnotherWindowsUpdateIsServedWhileDrawing)
{
    WindowRef w = nullptr;
    Rect content{400, 500, 500, 700};
    ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &w), noErr);
    ShowWindow(w);
    TrackingWindow other(w);
    SetWRefCon(w, reinterpret_cast<SRefCon>(&other));  // the object its window leads to
    other.updates.clear();
    SetPort(window->GetBaseWindowPort());
    FirstPress(Point{20, 20});
    Rect some{0, 0, 50, 50};
    InvalWindowRect(w, &some);
    MouseScript script(window->GetWindowPtr(), {Up(20, 20), Down(60, 100), Up(60, 100), Down(60, 100)}, 10, window);
    window->TrackNewLineSegments(Point{20, 20}, allowed, nullptr);
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(other.updates.empty());
    EXPECT_FALSE(WindowHasPendingUpdate(w));
    EXPECT_EQ(Vertices().size(), 2u);
}

TEST_F(PolylineTest, FindingTheNearestEarlierCoordinate)
{
    Give({Point{10, 30}, Point{40, 70}, Point{90, 52}});
    long out = 0;
    EXPECT_EQ(BaseWindow::FindClosestXPointNotLast(window->GetThePolygonForTracking(), 55, &out), 1);
    EXPECT_EQ(out, 70);  // the last vertex (52) does not count
    EXPECT_EQ(BaseWindow::FindClosestYPointNotLast(window->GetThePolygonForTracking(), 25, &out), 1);
    EXPECT_EQ(out, 10);  // 10 and 40 are equally near: the first
    Give({Point{10, 30}});
    EXPECT_EQ(BaseWindow::FindClosestXPointNotLast(window->GetThePolygonForTracking(), 55, &out), 0);
    EXPECT_EQ(BaseWindow::FindClosestXPointNotLast(nullptr, 55, &out), 0);
}

} // namespace
