// Labels moved by hand: the movable label boxes of drawn points (centred labels and points
// out of range left out, offsets written back), and the slice-label drag of pie charts on
// the fake clock (kept inside its limit, the magnification honoured, a still click keeping
// the offsets, the overlay clean afterwards).
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/HitLists.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "model/view/DataView.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks how label positions travel between row records, screen boxes and the mouse. For points, a
// hand-made hit list gives the anchors, the viewer fills boxes from the stored offsets, and an
// edited box is turned back into offsets. For pies, the derived fixture draws one label, hands its
// list and port to the viewer, and plays scripted pointer paths through the drag. Pie offsets live
// in a depot apart from the rows, so the tests also watch that the row's own offsets stay put. The
// port and the fake clock must be in place before any of this runs.
class MovableLabelsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        UseFakeClock(0);
        ASSERT_NE(viewer->GetWindowPtr(), nullptr);
        SetPort(viewer->GetBaseWindowPort());
        delete viewer->window.port;
        // A port of fixed size, 400 high and 500 wide, replaces the viewer's own, so the
        // coordinates in the tests do not depend on the window's size.
        viewer->window.port = new GraphicsPort(longRect{0, 400, 0, 500});
        viewer->window.port->SetPortATSUMode(1);
    }
    void TearDown() override
    {
        // The clock is restored before the base class takes the viewer and the application down,
        // so the fake one does not last into later tests.
        UseRealClock();
        HeadlessViewerLayersTest::TearDown();
    }
    ObjectParameters* Row(long r) { return viewer->chart.dataView->GetObject(r); }
    void ShowSelected(long r, int connection)
    {
        // Both bits are needed: the viewer's counts and boxes here concern rows that are selected
        // and also have their name drawn.
        SetObjectBits(Row(r), kObjectSelectedBit | kObjectNameToBeDrawnBit);
        SetObjectConnectionType(Row(r), static_cast<uint8_t>(connection));
    }
    // The drawn points: row r at (x, y).
    void DrawPoints(std::initializer_list<std::array<int, 3>> points)
    {
        int32_t size = 10;
        // Unlike the port's label data in the pie tests, this list replaces one the viewer may
        // already hold, so the old list is deleted first. The fixture keeps no pointer to the new
        // one and leaves it with the viewer.
        delete viewer->window.hitList;
        viewer->window.hitList = new ShortXYVectorWithDataPointer(&size);
        for (const auto& p : points)
            viewer->window.hitList->AddNewPair(p[1], p[2], p[0], p[0], Row(p[0]));
    }
};

TEST_F(MovableLabelsTest, CentredLabelsAndPointsOutOfRangeOfferNoBox)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    ShowSelected(0, 0);
    ShowSelected(1, 7);   // drawn on its point: never moved
    ShowSelected(2, 0);
    SetObjectNameOffsetX(Row(0), 10);
    SetObjectNameOffsetY(Row(0), 4);
    // Each entry is row, x, y. Row 2 sits at -32000 in both directions, which stands for a point
    // out of range.
    DrawPoints({{0, 100, 200}, {1, 150, 120}, {2, -32000, -32000}});

    EXPECT_EQ(viewer->GetNumObjectsSelectedAndNameDrawn(), 3);
    // Leaving out the out-of-range point drops row 2 only. The centred row 1 is still counted
    // here, though the fill below returns 1 because it offers that row no box.
    EXPECT_EQ(viewer->GetNumObjectsSelectedAndNameDrawnIgnoreOOR(), 2);

    ObjectNameBox boxes[3] = {};
    // One pointer per row that could qualify; only the first box is filled, for row 0.
    ObjectNameBox* pointers[3] = {&boxes[0], &boxes[1], &boxes[2]};
    ASSERT_EQ(viewer->FillInMovableObjectNameBoxForSelectedAndNameDrawn(pointers), 1);
    // A copy of the box as first filled, because boxes[0] is edited below and the expected offsets
    // are worked out from the old position.
    const ObjectNameBox b = boxes[0];
    EXPECT_EQ(b.anchorH, 100);
    EXPECT_EQ(b.anchorV, 200);
    // The offsets scale with the image well; the vertical one counts upwards.
    const double s = viewer->GetImageWellScaling();
    // With a scaling of 1, the offsets 10 and 4 put the left edge at 100 + 10 = 110 and the bottom
    // at 200 - 4 = 196.
    EXPECT_EQ(b.left, static_cast<int>(std::trunc(100 + 10 * s)));
    EXPECT_EQ(b.bottom, static_cast<int>(std::trunc(200 - 4 * s)));
    EXPECT_GT(b.right, b.left);
    EXPECT_LT(b.top, b.bottom);

    // The hit test finds the movable label inside its box and nothing on the centred one.
    Point inside{static_cast<int16_t>(b.bottom - 2), static_cast<int16_t>(b.left + 2)};
    Rect box{};
    Point anchor{};
    EXPECT_EQ(viewer->IsThisAValidMovableObjectNameSelection(&inside, &box, &anchor), Row(0));
    EXPECT_EQ(box.left, b.left);
    EXPECT_EQ(anchor.h, 100);
    // Points are given vertical first, so this click is at h 152, v 120, just 2 pixels right of
    // row 1's drawn point.
    Point onCentred{120, 152};
    EXPECT_EQ(viewer->IsThisAValidMovableObjectNameSelection(&onCentred, &box, &anchor), nullptr);

    // The click engine moved the box 15 right and 6 up: the offsets follow, the row is changed.
    boxes[0].left += 15;
    boxes[0].right += 15;
    boxes[0].top -= 6;
    boxes[0].bottom -= 6;
    // The bit is cleared so that finding it set afterwards proves that the write-back marked the
    // row.
    ClearObjectBits(Row(0), kObjectChangedBit);
    const int16_t centredOffset = GetObjectNameOffsetX(Row(1));
    EXPECT_EQ(viewer->UpdateObjectNameBoxForSelectedAndNameDrawn(pointers), 1);
    // At a scaling of 1 the box's left edge is now 125 and its bottom 190, giving offsets 125 -
    // 100 = 25 and 200 - 190 = 10, which are the old 10 and 4 plus the movement.
    EXPECT_EQ(GetObjectNameOffsetX(Row(0)), static_cast<int>(std::trunc((b.left + 15 - 100) / s)));
    EXPECT_EQ(GetObjectNameOffsetY(Row(0)), static_cast<int>(std::trunc((200 - (b.bottom - 6)) / s)));
    EXPECT_TRUE(HasObjectBits(Row(0), kObjectChangedBit));
    EXPECT_EQ(GetObjectNameOffsetX(Row(1)), centredOffset);

    // Without a port there is nothing to measure.
    delete viewer->window.port;
    // The calls below look at this pointer, so it must be null and not left pointing at the
    // deleted port.
    viewer->window.port = nullptr;
    EXPECT_EQ(viewer->FillInMovableObjectNameBoxForSelectedAndNameDrawn(pointers), 0);
    EXPECT_EQ(viewer->IsThisAValidMovableObjectNameSelection(&inside, &box, &anchor), nullptr);
}

TEST_F(MovableLabelsTest, ANumericLabelWithoutItsCachedTextIsSkippedByTheHitTestOnly)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    viewer->chart.nameVariable = 0;   // the values of Height, never formatted by a drawing
    ShowSelected(0, 0);
    DrawPoints({{0, 100, 200}});
    // The click is 5 pixels right of the drawn point and 5 above it.
    Point click{195, 105};
    Rect box{};
    Point anchor{};
    EXPECT_EQ(viewer->IsThisAValidMovableObjectNameSelection(&click, &box, &anchor), nullptr);
    // The text must match the log message letter for letter, its odd capitals included.
    EXPECT_NE(ReadLog().find("COuld not get cached DFP text rep 2"), std::string::npos);
    // Filling and writing back still walk the label, measured by a stand-in text.
    ObjectNameBox b{};
    ObjectNameBox* pointers[1] = {&b};
    EXPECT_EQ(viewer->FillInMovableObjectNameBoxForSelectedAndNameDrawn(pointers), 1);
    EXPECT_GT(b.right, b.left);
    EXPECT_EQ(viewer->UpdateObjectNameBoxForSelectedAndNameDrawn(pointers), 1);
}

// A flat pie around (250, 200) of radius 80 drawn into the window, with the label of row 1
// placed by hand as the pie drawers leave it for the drag.
class SliceLabelDragTest : public MovableLabelsTest {
protected:
    // The order matters: the chart type and the selected row come first, because switching the
    // labels on creates the depot for that type, and the record is then taken from it. The drawing
    // follows once the record has its offsets, since the label is placed from them.
    void SetUp() override
    {
        MovableLabelsTest::SetUp();
        SetChartTypeByID(viewer, bxSimpleObjectPieID);
        SetObjectBits(Row(1), kObjectSelectedBit);
        viewer->DoViewerSetSelectedLabelsOn();
        depot = viewer->mirrors.pieOffsets[0];
        ASSERT_NE(depot, nullptr);
        // This is the depot's record for row 1, a different object from Row(1), and the one a drag
        // of the flat pie writes to.
        record = depot->GetPointerToObject(1);
        SetObjectNameOffsetX(record, 4);
        SetObjectNameOffsetY(record, 6);
        SetObjectConnectionType(record, 15);

        port = new GraphicsPort(longRect{0, 400, 0, 500});
        port->SetPortATSUMode(1);
        // The world has the port's own extent, so the pie's coordinates can be given as plain
        // pixels.
        port->World(0, 0, 500, 400);
        port->AxisOrientation(0, 0);
        const RGBColor paper{0xF800, 0xF800, 0xF000};
        ::RGBForeColor(&paper);
        const Rect all{0, 0, 400, 500};
        ::PaintRect(&all);
        // The square around the circle: 250 - 80 = 170 to 330 across and 200 - 80 = 120 to 280
        // down.
        const Rect pie{120, 170, 280, 330};
        const RGBColor ink{0x4000, 0x4000, 0x8000};
        ::RGBForeColor(&ink);
        ::FrameOval(&pie);

        // At 60 degrees the slice edge lies at about (290, 269), and the label anchor, at 96 or
        // 1.2 times the radius, at about (298, 283).
        const double mid = 60, rad = mid * M_PI / 180;
        const double edgeX = 250 + 80 * std::cos(rad), edgeY = 200 + 80 * std::sin(rad);
        const double labelX = 250 + 96 * std::cos(rad), labelY = 200 + 96 * std::sin(rad);
        longRect drawn{0, 0, 0, 0};
        DFPRect bounds{0, 0, 0, 0};
        // The call draws the label and reports the rectangle it covered. The tests take their
        // clicks and limits from that rectangle, since its size depends on the font.
        DrawPieObjectLabelConnection(edgeX, edgeY, mid, labelX, labelY, 250, 200, 20, 20, 80, "Slice", record, port,
                                     nullptr, &drawn, &bounds);
        // longRect and Rect order their sides differently, so the sides are copied by name.
        box = Rect{drawn.top, drawn.left, drawn.bottom, drawn.right};
        ASSERT_GT(box.right, box.left);
        int32_t size = 4;
        auto* labels = new ShortXYVectorWithDataPointer(&size);
        labels->AddNewPair(box.left, box.bottom, 1, 1,
                           new ObjectClassForManualPie(edgeX, edgeY, mid, labelX, labelY, 250, 200, 20, 20, 80, "Slice",
                                                       Row(1), record, &drawn, 1, nullptr));
        // From here the viewer holds the labels and the port; the fixture's TearDown deletes
        // neither.
        viewer->window.manualPieLabels = labels;
        viewer->window.pieLabelPort = port;
    }
    // Drags the label from the middle of its box through the path (offsets from there).
    void Drag(const std::vector<Point>& moves, Rect limit)
    {
        const Point start{static_cast<int16_t>((box.top + box.bottom) / 2),
                          static_cast<int16_t>((box.left + box.right) / 2)};
        std::vector<Point> path{start};
        for (Point m : moves) path.push_back(Point{static_cast<int16_t>(start.v + m.v), static_cast<int16_t>(start.h + m.h)});
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        // The press is taken off the event queue before tracking starts, as an event loop would do
        // before passing the click on.
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        Point click = start;
        // The hit test must name row 1 first, which confirms that the press is on the label about
        // to be dragged.
        ASSERT_EQ(viewer->IsThisAValidMovableObjectNameSelectionForPie(&click), Row(1));
        viewer->TrackNameBoxMarqueeFor2DPies(&click, &limit, Row(1));
    }
    // A port without an overlay counts as clean. Otherwise the surface is flushed, so that pending
    // drawing reaches memory, and every byte must be zero; one leftover pixel of the box or
    // connector fails the check.
    bool OverlayIsClean()
    {
        cairo_surface_t* overlay = GetPortOverlaySurface(viewer->GetBaseWindowPort());
        if (!overlay) return true;
        cairo_surface_flush(overlay);
        const unsigned char* data = cairo_image_surface_get_data(overlay);
        const int n = cairo_image_surface_get_stride(overlay) * cairo_image_surface_get_height(overlay);
        for (int i = 0; i < n; ++i)
            if (data[i]) return false;
        return true;
    }
    Bx_XYOffset_Vector* depot = nullptr;
    ObjectParameters* record = nullptr;
    GraphicsPort* port = nullptr;   // the viewer's once handed over
    // Measured once in SetUp and not updated by a drag, so each drag starts from the same place.
    Rect box{};
};

TEST_F(SliceLabelDragTest, TheLabelFollowsTheMouseWithinItsLimit)
{
    const Rect wide{0, 0, 400, 500};
    const int16_t rowOffsetX = GetObjectNameOffsetX(Row(1));
    struct Case {
        const char* what;
        std::vector<Point> moves;
        Rect limit;
        double magnification;
        int dh, dv;   // the box's movement on the screen
    };
    // The limit holds the box, not the mouse. In the second case the pointer goes 400 right and
    // 300 up, but the limit leaves the box 25 and 10, so the offsets become 4 + 25 = 29 and 6 + 10
    // = 16.
    const Case cases[] = {
        {"free", {Point{10, 15}, Point{-20, 30}, Point{-20, 30}}, wide, 1, 30, -20},
        {"past the right and top", {Point{-300, 400}}, Rect{box.top - 10, 0, 400, box.right + 25}, 1, 25, -10},
        {"past the left and bottom", {Point{300, -400}}, Rect{0, box.left - 7, box.bottom + 12, 500}, 1, -7, 12},
        {"a still click", {Point{0, 0}}, wide, 1, 0, 0},
        {"out and back", {Point{40, 40}, Point{0, 0}}, wide, 1, 0, 0},
        {"magnified", {Point{-20, 30}}, wide, 2, 30, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A drag writes to this record, so each case puts back the 4 and 6 that its expected
        // values start from.
        SetObjectNameOffsetX(record, 4);
        SetObjectNameOffsetY(record, 6);
        port->SetPortMagnification(c.magnification);
        Drag(c.moves, c.limit);
        // The screen movement is divided by the magnification: 30 right at 2 adds 15, giving 19.
        // Moving up is a negative dv and so raises the vertical offset, here to 6 + 10 = 16.
        EXPECT_EQ(GetObjectNameOffsetX(record), static_cast<int>(4 + c.dh / c.magnification));
        EXPECT_EQ(GetObjectNameOffsetY(record), static_cast<int>(6 - c.dv / c.magnification));
        EXPECT_TRUE(OverlayIsClean());
        // The whole path must have been used up, or its remaining moves would run into the next
        // case.
        EXPECT_FALSE(PointerPathPlaying());
    }
    // The row's own label, which other charts show, never moved.
    EXPECT_EQ(GetObjectNameOffsetX(Row(1)), rowOffsetX);
}

TEST_F(SliceLabelDragTest, WithoutTheLabelListOrARecordNothingIsTracked)
{
    // The click lies inside the drawn label, so it is the row or the absent depot that stops the
    // tracking, not the position.
    Point click{static_cast<int16_t>(box.top + 2), static_cast<int16_t>(box.left + 2)};
    Rect limit{0, 0, 400, 500};
    // A row the pie did not label.
    viewer->TrackNameBoxMarqueeFor2DPies(&click, &limit, Row(0));
    // The 3-D depot is not there.
    viewer->TrackNameBoxMarqueeFor3DPies(&click, &limit, Row(1));
    EXPECT_EQ(GetObjectNameOffsetX(record), 4);
    EXPECT_EQ(viewer->mirrors.pieOffsets[1], nullptr);
    Point away{5, 5};
    EXPECT_EQ(viewer->IsThisAValidMovableObjectNameSelectionForPie(&away), nullptr);
}

TEST_F(SliceLabelDragTest, AThreeDimensionalPieMovesItsOwnDepotsRecord)
{
    SetChartTypeByID(viewer, bxPieNew3D_BS_ID);
    // Called again after the type change, this creates the second depot, which the flat chart did
    // not have.
    viewer->DoViewerSetSelectedLabelsOn();
    ASSERT_NE(viewer->mirrors.pieOffsets[1], nullptr);
    ObjectParameters* solid = viewer->mirrors.pieOffsets[1]->GetPointerToObject(1);
    // These offsets were not set by the test, so they are read first and the result is checked
    // against them.
    const int16_t x = GetObjectNameOffsetX(solid), y = GetObjectNameOffsetY(solid);
    const Point start{static_cast<int16_t>((box.top + box.bottom) / 2), static_cast<int16_t>((box.left + box.right) / 2)};
    // The pointer moves 8 down and 12 left. The flat label's box still serves as the starting
    // place, because SetUp's label list is still with the viewer.
    ScriptPointerPath(viewer->GetWindowPtr(), {start, Point{static_cast<int16_t>(start.v + 8), static_cast<int16_t>(start.h - 12)}},
                      0, 2);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    Point click = start;
    Rect limit{0, 0, 400, 500};
    viewer->TrackNameBoxMarqueeFor3DPies(&click, &limit, Row(1));
    EXPECT_EQ(GetObjectNameOffsetX(solid), x - 12);
    EXPECT_EQ(GetObjectNameOffsetY(solid), y - 8);
    EXPECT_EQ(GetObjectNameOffsetX(record), 4);   // the flat pie's record stays
    EXPECT_TRUE(OverlayIsClean());
}

TEST_F(SliceLabelDragTest, MidDragTheBoxAndConnectorShowInTheOverlay)
{
    // The timer callback captures nothing, so all it needs travels through this record, and inked
    // brings the answer back.
    struct Shot {
        CGrafPtr port;
        Rect box;
        bool inked = false;
    } shot{viewer->GetBaseWindowPort(), box};
    auto snap = [](EventLoopTimerRef, void* data) {
        auto* s = static_cast<Shot*>(data);
        EXPECT_EQ(SnapshotPortWithOverlayToPNG(s->port, ReviewPicturePath("slice_label_drag_midway.png").c_str()), 1);
        // Somewhere along the moved box's top edge the stripes have ink.
        cairo_surface_t* overlay = GetPortOverlaySurface(s->port);
        ASSERT_NE(overlay, nullptr);
        cairo_surface_flush(overlay);
        const unsigned char* data8 = cairo_image_surface_get_data(overlay);
        const int stride = cairo_image_surface_get_stride(overlay);
        // The box has moved 20 up and 30 right, so its top edge is looked for there. One inked
        // pixel is enough, as the stripes leave gaps.
        const int v = s->box.top - 20;
        for (int h = s->box.left + 30; h < s->box.right + 30; ++h)
            if (reinterpret_cast<const uint32_t*>(data8 + v * stride)[h]) s->inked = true;
    };
    EventLoopTimerRef timer = nullptr;
    // The delay is about 0.117 seconds, and the interval of 0 makes the timer fire once, while the
    // drag is still tracking.
    InstallEventLoopTimer(GetMainEventLoop(), 7 * 16667 / 1e6, 0, snap, &shot, &timer);
    // Repeating the same point four times keeps the box in one place, so the picture does not
    // depend on which step the timer meets.
    Drag({Point{-20, 30}, Point{-20, 30}, Point{-20, 30}, Point{-20, 30}}, Rect{0, 0, 400, 500});
    // The timer holds the address of shot, a local, so it is removed before the test returns.
    RemoveEventLoopTimer(timer);
    EXPECT_TRUE(shot.inked);
    EXPECT_TRUE(OverlayIsClean());
    EXPECT_EQ(GetObjectNameOffsetX(record), 34);
}

} // namespace
