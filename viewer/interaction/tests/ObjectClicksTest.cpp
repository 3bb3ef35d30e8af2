// Selection-pointer clicks on a page with a chart and two rectangles, the presses and drags
// played along scripted pointer paths on the fake clock: selection by click, Shift and
// marquee, moves of one object and of the set (with undo and redo), the one-second rule
// for a press on the selection, resizes by the group frame and by an object's handle, a
// line end, locked objects, chart panes and axis texts.
#include "viewer/core/tests/PageFixture.h"

#include "app/application/ApplicationChartPane.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/LongRects.h"

#include <cairo.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A path from `from` by (dh, dv) in steps, ending with a rest at the end point.
std::vector<Point> Drag(Point from, int dh, int dv, int steps = 4)
{
    std::vector<Point> path{from};
    for (int i = 1; i <= steps; ++i)
        path.push_back(Point{static_cast<int16_t>(from.v + dv * i / steps), static_cast<int16_t>(from.h + dh * i / steps)});
    path.push_back(path.back());
    return path;
}

class ObjectClicksTest : public PageFixture {
protected:
    void SetUp() override
    {
        PageFixture::SetUp();
        UseFakeClock(0);
        EmptyThePage(viewer);
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = longRect{300, 400, 400, 560};
        AddAnchor();
        viewer->drawing.globalOffset[0] = viewer->drawing.globalOffset[1] = 0;
        Rect port{};
        GetWindowPortBounds(viewer->GetWindowPtr(), &port);
        ASSERT_GT(port.right, 600);
        ASSERT_GT(port.bottom, 450);
        UseTool(3);
        a = Add(kPageObjectFilledRectangle, longRect{100, 150, 100, 200});
        b = Add(kPageObjectFilledRectangle, longRect{100, 150, 250, 350});
    }
    void TearDown() override
    {
        UseRealClock();
        PageFixture::TearDown();
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame, true);   // as the drawing tools leave a new object
    }
    // One press of the selection pointer along the path, as the click engine hands it on.
    int Click(const std::vector<Point>& path, int shift = 0, int option = 0, int command = 0, uint32_t ticks = 2)
    {
        EventModifiers mods = (shift ? shiftKey : 0) | (option ? optionKey : 0) | (command ? cmdKey : 0);
        ScriptPointerPath(viewer->GetWindowPtr(), path, mods, ticks);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        viewer->SetNewUndoSetFlag(1);
        const int r = viewer->DidSelectOrDeselectOrMoveOrResizeOccur(path.front(), e.where, shift, option, command, 0);
        while (PointerPathPlaying()) GetNextEvent(everyEvent, &e);
        FlushEvents(everyEvent, 0);
        return r;
    }
    void Tap(Point at, int shift = 0) { Click({at, at}, shift); }
    Rect Frame() const { return viewer->window.encapsulatingFrame; }
    BXOtherPlotObjects* a = nullptr;
    BXOtherPlotObjects* b = nullptr;
};

TEST_F(ObjectClicksTest, AClickSelectsShiftAddsADragMovesTheSetAndUndoPutsItBack)
{
    Tap(Point{125, 150});
    EXPECT_EQ(a->IsSelected(), 1);
    EXPECT_EQ(b->IsSelected(), 0);
    EXPECT_EQ(Frame().left, -1) << "one selection has no group frame";
    Tap(Point{125, 300}, 1);
    EXPECT_EQ(a->IsSelected() + b->IsSelected(), 2);
    EXPECT_EQ(Frame().left, 100);
    EXPECT_EQ(Frame().right, 350);
    // A plain click on the other one without Shift keeps only it.
    Tap(Point{125, 300});
    EXPECT_EQ(a->IsSelected(), 0);
    EXPECT_EQ(b->IsSelected(), 1);
    Tap(Point{125, 150}, 1);

    // Pressed on the selection and dragged at once: both travel by (30, 20).
    EXPECT_EQ(Click(Drag(Point{125, 150}, 30, 20)), 0);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 130, 230})) << Text(*a->GetFrame());
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{120, 170, 280, 380})) << Text(*b->GetFrame());
    EXPECT_EQ(a->IsSelected() + b->IsSelected(), 2);
    EXPECT_EQ(Frame().top, 120) << "the group frame follows the set";
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{300, 400, 400, 560})) << "the unselected pane stays";

    viewer->ExecuteTheOtherObjectsUndoStack();   // Undo with the selection pointer
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{100, 150, 100, 200})) << Text(*a->GetFrame());
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{100, 150, 250, 350}));
    viewer->ExecuteTheOtherObjectsUndoStack();   // Undo with the selection pointer
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 130, 230})) << "a second Undo redoes the move";
}

TEST_F(ObjectClicksTest, APressHeldOverASecondBeforeTheDragReselectsThePressedObjectAlone)
{
    a->SetSelected(1);
    b->SetSelected(1);
    std::vector<Point> path(40, Point{125, 150});   // 80 ticks at rest
    for (Point p : Drag(Point{125, 150}, 30, 20)) path.push_back(p);
    Click(path);
    EXPECT_EQ(a->IsSelected(), 1);
    EXPECT_EQ(b->IsSelected(), 0);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 130, 230})) << Text(*a->GetFrame());
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{100, 150, 250, 350})) << "the other one stays";

    // Released without a drag: the pressed one alone, nothing moved.
    b->SetSelected(1);
    Tap(Point{125, 300});
    EXPECT_EQ(a->IsSelected(), 0);
    EXPECT_EQ(b->IsSelected(), 1);
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{100, 150, 250, 350}));
}

TEST_F(ObjectClicksTest, ALockedObjectInTheSelectionStaysWhereItIs)
{
    a->SetSelected(1);
    b->SetSelected(1);
    b->SetLockState(1);
    Click(Drag(Point{125, 150}, 30, 20));
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 130, 230}));
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{100, 150, 250, 350}));
    EXPECT_EQ(b->IsSelected(), 1) << "locked, but still selected";
}

TEST_F(ObjectClicksTest, TheGroupFramesHandlesResizeTheWholeSet)
{
    struct Case {
        const char* handle;
        Point press;
        int dh, dv;
        longRect a, b;
    };
    // The frame is {100, 150, 100, 350}: 250 wide and 50 high.
    const Case cases[] = {
        {"top middle: heights only", Point{100, 225}, 40, -20, {80, 150, 100, 200}, {80, 150, 250, 350}},
        {"right middle: widths only", Point{125, 350}, 250, 30, {100, 150, 100, 300}, {100, 150, 400, 600}},
        {"bottom-right corner", Point{150, 350}, 250, 50, {100, 200, 100, 300}, {100, 200, 400, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handle);
        longRect fa{100, 150, 100, 200}, fb{100, 150, 250, 350};
        a->SetFrame(&fa);
        b->SetFrame(&fb);
        a->SetSelected(1);
        b->SetSelected(1);
        viewer->window.encapsulatingFrame = Rect{100, 100, 150, 350};
        Click(Drag(c.press, c.dh, c.dv));
        EXPECT_TRUE(Same(*a->GetFrame(), c.a)) << Text(*a->GetFrame());
        EXPECT_TRUE(Same(*b->GetFrame(), c.b)) << Text(*b->GetFrame());
        EXPECT_EQ(a->IsSelected() + b->IsSelected(), 2) << "a frame handle changes no selection";
    }
}

TEST_F(ObjectClicksTest, AnObjectsOwnHandleResizesItAndALineEndMovesAlone)
{
    a->SetSelected(1);
    Click(Drag(Point{150, 200}, 20, 10));   // a's bottom-right corner
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{100, 160, 100, 220})) << Text(*a->GetFrame());
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{100, 150, 250, 350}));

    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{200, 260, 100, 200});
    line->SetOrigo(100, 260);   // up to the right
    line->SetLineEnd(200, 200);
    Tap(Point{230, 150});
    ASSERT_EQ(line->IsSelected(), 1);
    Click(Drag(Point{200, 200}, 40, -20));   // the end at (200, 200)
    EXPECT_EQ(line->GetOrigo()->h, 100) << "the other end stays";
    EXPECT_EQ(line->GetOrigo()->v, 260);
    EXPECT_TRUE(Same(*line->GetFrame(), longRect{180, 260, 100, 240})) << Text(*line->GetFrame());
}

TEST_F(ObjectClicksTest, AMarqueeOverEmptyPageSelectsOnlyWhatLiesWhollyInside)
{
    a->SetSelected(1);
    // From (90, 80) to (300, 170): a lies inside, b reaches beyond the right side.
    EXPECT_EQ(Click(Drag(Point{80, 90}, 210, 90)), 1);
    EXPECT_EQ(a->IsSelected(), 1);
    EXPECT_EQ(b->IsSelected(), 0);
    // A plain press on empty page clears the selection first.
    EXPECT_EQ(Click({Point{250, 80}, Point{250, 80}}), 1);
    EXPECT_EQ(a->IsSelected(), 0);
    // The marquee adds chart panes and legends too; with two selections the frame shows.
    Click(Drag(Point{80, 90}, 500, 340), 1);
    EXPECT_EQ(a->IsSelected() + b->IsSelected(), 2);
    EXPECT_EQ(viewer->chart.frameSelected, 1);
    EXPECT_EQ(Frame().bottom, 400);
}

TEST_F(ObjectClicksTest, AMarqueeTakesALineDrawnDownwardsOnlyWithBothItsEnds)
{
    // Drawn from (h 100, v 200) down to (h 150, v 260): its frame's top lies below its bottom.
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{0, 0, 0, 0});
    line->SetOrigo(100, 200);
    line->SetLineEnd(150, 260);
    line->SetSelected(0);
    Click(Drag(Point{190, 90}, 70, 60));   // to (h 160, v 250): the lower end lies outside
    EXPECT_EQ(line->IsSelected(), 0);
    Click(Drag(Point{190, 90}, 70, 80));   // to (h 160, v 270): both ends inside
    EXPECT_EQ(line->IsSelected(), 1);
}

TEST_F(ObjectClicksTest, AChartPaneIsSelectedByItsEdgeAndMovedWithUndo)
{
    Click(Drag(Point{300, 430}, -100, -50));   // the pane's top edge, off its middle handle
    EXPECT_EQ(viewer->chart.frameSelected, 1);
    EXPECT_EQ(a->IsSelected() + b->IsSelected(), 0);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{250, 350, 300, 460})) << Text(viewer->chart.frame);
    viewer->ExecuteTheOtherObjectsUndoStack();   // Undo with the selection pointer
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{300, 400, 400, 560})) << Text(viewer->chart.frame);
}

TEST_F(ObjectClicksTest, AnAxisTextClickSetsItsFlagAndWithoutShiftClearsTheOthers)
{
    ApplicationChartPane* app = TheApplicationChartPane();
    ASSERT_NE(app, nullptr);
    app->InitiateChartPaneLabelAndTitleManagement(0);
    app->SetTheCurrentChartPaneID(0);
    TextBoxStructure box{};
    const int xs[4] = {100, 200, 200, 100}, ys[4] = {200, 200, 220, 220};
    for (int i = 0; i < 4; ++i) box.cornerX[i] = xs[i], box.cornerY[i] = ys[i];
    box.type = 4;
    app->AxisDrawingMethodProvidesThisTitleOrLabel(&box);
    long pane = -1;
    typeoftextbox kind = -1;
    Point at{210, 150};
    ASSERT_EQ(app->HitInLabelOrTitle(&at, &pane, &kind), 1);
    const int flag = (kind / 2) ^ 1;   // kinds pair up: 0, 1 the second flag; 2, 3 the first ...

    a->SetSelected(1);
    viewer->window.axisTextSelected[7] = 1;
    ScriptPointerPath(viewer->GetWindowPtr(), {at, at}, 0, 2);
    EventRecord e;
    ASSERT_TRUE(GetNextEvent(mDownMask, &e));
    viewer->HandleOtherObjectAndLiveDiaClicked(at, e.where, 0, 0, 0, 0);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(viewer->window.axisTextSelected[k], k == flag ? 1 : 0) << k;
    EXPECT_EQ(a->IsSelected(), 1) << "page objects are not touched";

    viewer->window.axisTextSelected[7] = 1;
    viewer->HandleOtherObjectAndLiveDiaClicked(at, e.where, 1, 0, 0, 0);
    EXPECT_EQ(viewer->window.axisTextSelected[7], 1) << "Shift keeps the others";
    FlushEvents(everyEvent, 0);
}

TEST_F(ObjectClicksTest, MidwayThroughAMoveTheSetAndItsFrameFollowThePointer)
{
    a->SetSelected(1);
    b->SetSelected(1);
    viewer->window.encapsulatingFrame = Rect{100, 100, 150, 350};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Point origin{0, 0};   // the overlay is the window's port; the page is at the window's origin
    struct Probe {
        std::function<void()> run;
        EventLoopTimerRef timer = nullptr;
    } probe;
    bool movedCorner = false, oldCorner = true;
    const std::string png = ReviewPicturePath("viewer_object_click_move_midway.png");
    auto inked = [this](int h, int v) {
        cairo_surface_t* overlay = GetPortOverlaySurface(viewer->GetBaseWindowPort());
        if (!overlay) return false;
        cairo_surface_flush(overlay);
        if (h < 0 || v < 0 || h >= cairo_image_surface_get_width(overlay) ||
            v >= cairo_image_surface_get_height(overlay))
            return false;
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(overlay) +
                                                             v * cairo_image_surface_get_stride(overlay));
        return (row[h] >> 24) != 0;
    };
    probe.run = [&] {
        // The frame's top-left handle, 30 right and 20 down, painted; the old one gone.
        // Probed off a's outline, which crosses the handle at the corner itself.
        movedCorner = inked(origin.h + 133, origin.v + 123) && inked(origin.h + 127, origin.v + 117);
        oldCorner = inked(origin.h + 97, origin.v + 97) || inked(origin.h + 103, origin.v + 103);
        SnapshotPortWithOverlayToPNG(viewer->GetBaseWindowPort(), png.c_str());
    };
    InstallEventLoopTimer(
        GetMainEventLoop(), 14 * 16667 / 1e6, 0, [](EventLoopTimerRef, void* data) { static_cast<Probe*>(data)->run(); },
        &probe, &probe.timer);
    std::vector<Point> path = Drag(Point{125, 150}, 30, 20);
    for (int i = 0; i < 6; ++i) path.push_back(path.back());
    Click(path);
    RemoveEventLoopTimer(probe.timer);
    EXPECT_TRUE(movedCorner);
    EXPECT_FALSE(oldCorner);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 130, 230}));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath("viewer_object_click_moved.png").c_str()), 1);
}

TEST_F(ObjectClicksTest, TheObjectsMenuEnablesItsItemsByTheSelectionAndTheChart)
{
    struct Case {
        const char* what;
        int chartType;
        int legend;
        int selectA;
        std::vector<int> on, off;
        const char* legendItem;   // item 21's text, null: as the menu file has it
        int keepPolygonItems;     // items of the polyline submenu left
        int keepEnabled;          // its item 2 enabled (when left)
    };
    const Case cases[] = {
        {"an object, no legend", bxBinaryScatterID, 0, 1, {18}, {16, 21, 22, 23, 24}, nullptr, 1, 0},
        {"no object, a legend", bxBinaryScatterID, 1, 0, {21}, {18, 23, 24}, nullptr, 1, 0},
        {"a colour-level chart", bxStructuralContourID, 1, 0, {21, 23, 24}, {18}, nullptr, 1, 0},
        {"a bubble chart's legend", bxBubbleScatterID, 1, 0, {21}, {}, "Edit Bubble Size Legend…", 1, 0},
        {"a carving chart without X", bxThematicPolygonChart, 0, 1, {18}, {}, nullptr, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->chart.chartType = c.chartType;
        viewer->chart.legendShown[0] = c.legend;
        viewer->chart.picks[0] = -1;
        a->SetSelected(c.selectA);
        int second = -1;
        MenuRef menu = viewer->PrepareTheObjectsMenu(Point{125, 150}, &second);
        ASSERT_NE(menu, nullptr);
        for (int item : c.on) EXPECT_TRUE(IsMenuItemEnabled(menu, item)) << item;
        for (int item : c.off) EXPECT_FALSE(IsMenuItemEnabled(menu, item)) << item;
        if (c.legendItem) EXPECT_STREQ(GetMenuItemTextUTF8(menu, 21), c.legendItem);
        EXPECT_EQ(second, 0);
        MenuRef polyline = GetMenuHandle(133);
        ASSERT_NE(polyline, nullptr);
        EXPECT_EQ(CountMenuItems(polyline), c.keepPolygonItems);
        if (c.keepPolygonItems == 2) EXPECT_EQ(IsMenuItemEnabled(polyline, 2), c.keepEnabled != 0);
        for (int16_t id : {162, 133, 173}) {
            MenuRef sub = GetMenuHandle(id);
            DeleteMenu(id);
            if (sub) DisposeMenu(sub);
        }
        DisposeMenu(menu);
    }
}

TEST_F(ObjectClicksTest, TheObjectsMenusEditingItemsFollowTheKindsAndLocksOfTheSelection)
{
    // Items 1 (remove), 3 and 4 (flips), 6 and 7 (smoothing), 8 (the polyline submenu),
    // 10 (add an image), 13 (lock) and 14 (unlock).
    BXOtherPlotObjects* p = Add(kPageObjectPolygon, longRect{200, 260, 100, 200});
    BXOtherPlotObjects* q = Add(kPageObjectPolygon, longRect{200, 260, 250, 350});
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{270, 280, 100, 200});
    struct Case {
        const char* what;
        int chartType;
        std::vector<BXOtherPlotObjects*> selected, locked;
        std::vector<int> on, off;
    };
    const Case cases[] = {
        // The page's charts have no data view: none can map a polyline to data.
        {"one polygon on a chart without data", bxBinaryScatterID, {p}, {}, {3, 4, 6, 7, 13}, {8, 10, 14}},
        {"one polygon on a pie", bxSimpleObjectPieID, {p}, {}, {3, 4, 6, 7, 13}, {8}},
        {"two polygons", bxBinaryScatterID, {p, q}, {}, {6, 7}, {8}},
        {"a locked polygon", bxBinaryScatterID, {p}, {p}, {14}, {3, 4, 6, 7, 8, 13}},
        {"a line", bxBinaryScatterID, {line}, {}, {3, 4}, {6, 7, 8, 10}},
        {"one filled rectangle", bxBinaryScatterID, {a}, {}, {1, 10, 13}, {3, 4, 6, 7, 8, 11, 14}},
        {"two filled rectangles", bxBinaryScatterID, {a, b}, {}, {1}, {10}},
        {"a locked and an unlocked rectangle", bxBinaryScatterID, {a, b}, {b}, {13, 14}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->chart.chartType = c.chartType;
        for (BXOtherPlotObjects* o : {a, b, p, q, line}) {
            o->SetSelected(0);
            o->SetLockState(0);
        }
        for (BXOtherPlotObjects* o : c.selected) o->SetSelected(1);
        for (BXOtherPlotObjects* o : c.locked) o->SetLockState(1);
        int second = -1;
        MenuRef menu = viewer->PrepareTheObjectsMenu(Point{125, 150}, &second);
        ASSERT_NE(menu, nullptr);
        for (int item : c.on) EXPECT_TRUE(IsMenuItemEnabled(menu, item)) << item;
        for (int item : c.off) EXPECT_FALSE(IsMenuItemEnabled(menu, item)) << item;
        for (int16_t id : {162, 133, 173}) {
            MenuRef sub = GetMenuHandle(id);
            DeleteMenu(id);
            if (sub) DisposeMenu(sub);
        }
        DisposeMenu(menu);
    }
}

TEST_F(ObjectClicksTest, AControlClickRunsTheChosenObjectCommandAndRemembersIt)
{
    a->SetSelected(1);
    ScriptPopUpMenu(3014, 13);   // Lock
    viewer->HandleOtherObjectAndLiveDiaClicked(Point{125, 150}, Point{125, 150}, 0, 0, 0, 1);
    EXPECT_EQ(a->IsLocked(), 1);
    EXPECT_EQ(viewer->objectMenuChoice[0], 3014);
    EXPECT_EQ(viewer->objectMenuChoice[1], 13);
    ScriptPopUpMenu(3014, 0);    // dismissed
    viewer->HandleOtherObjectAndLiveDiaClicked(Point{125, 150}, Point{125, 150}, 0, 0, 0, 1);
    EXPECT_EQ(a->IsLocked(), 1);
    EXPECT_EQ(viewer->objectMenuChoice[1], 13) << "a dismissed menu keeps the last choice";

    // Option: the single rectangle's area, its outline back afterwards.
    a->SetLockState(0);
    ScriptPopUpMenu(500, 1);
    viewer->HandleOtherObjectAndLiveDiaClicked(Point{125, 150}, Point{125, 150}, 0, 1, 0, 1);
    EXPECT_EQ(a->HasALine(), 1);
    EXPECT_EQ(viewer->copyingRectangleArea, 0);
}


TEST_F(ObjectClicksTest, TheModifiersDecideWhetherAClickKeepsTheOtherSelections)
{
    struct Case {
        const char* modifiers;
        int shift, option, command;
        int keepsA;
    };
    const Case cases[] = {{"none", bxHorizontalLineID, 0, 0, 0},
                          {"shift", bxVerticalLineID, 0, 0, 1},
                          {"option", bxHorizontalLineID, 1, 0, 1},
                          {"command with a selection", bxHorizontalLineID, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modifiers);
        a->SetSelected(1);
        b->SetSelected(0);
        Click({Point{125, 300}, Point{125, 300}}, c.shift, c.option, c.command);
        EXPECT_EQ(b->IsSelected(), 1);
        EXPECT_EQ(a->IsSelected(), c.keepsA);
    }
}


TEST_F(ObjectClicksTest, APolygonsVertexIsEditedOnAVertexAndThePolygonMovesOtherwise)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (Point p : {Point{300, 100}, Point{300, 200}, Point{380, 150}}) list->Insert(" ", new Point(p), &ok);
    BXOtherPlotObjects* polygon = Add(kPageObjectPolygon, longRect{0, 0, 0, 0});
    polygon->SetPolygon(list);
    polygon->SetFrameFromPolygon();
    auto vertex = [&](int i) { return *static_cast<Point*>(polygon->GetPolygon()->GetPointerToDataAbsolutePos(i)); };
    polygon->SetSelected(1);

    Click(Drag(Point{300, 200}, 20, 10));   // the second vertex
    EXPECT_EQ(vertex(1).h, 220);
    EXPECT_EQ(vertex(1).v, 310);
    EXPECT_EQ(vertex(0).h, 100) << "the other vertices stay";
    EXPECT_EQ(vertex(2).v, 380);

    // On a side but off its vertices, without Command: the whole polygon moves.
    const Point side{345, 185};
    Click(Drag(side, -10, -20));
    EXPECT_EQ(vertex(0).h, 90) << vertex(0).v;
    EXPECT_EQ(vertex(0).v, 280);
    EXPECT_EQ(vertex(2).h, 140);
}

} // namespace
