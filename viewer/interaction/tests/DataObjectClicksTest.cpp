// The marquee, lasso and zoom tools on the rows of an X-Y scatter of y = x² over x = 1 … 10:
// clicks with Shift and Alt, marquees and lassos over the drawn markers, the Z-zoom's box
// reaching the axes, the X-zoom hiding the rows outside and a second empty one leaving the
// first in force, the magnifier with Home stepping back and forward, and the window sized
// to its page.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"
#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/core/Time.h"
#include "platform/events/Timers.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kShift = 0x200, kAlt = 0x800;

class DataObjectClicksTest : public HeadlessViewerTest {
protected:
    void PrepareTheApplication() override { ASSERT_EQ(app->SetupTheSymbols(), 1); }
    HeadlessWorksheet* MakeTheSource() override { return new HeadlessWorksheet("Squares", SquaresColumns()); }
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerTest::SetUp());
        ASSERT_NE(viewer->GetBaseWindowPort(), nullptr);
        SizeWindow(viewer->GetWindowPtr(), 900, 800, false);
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        SetPaletteValues(viewer, {}, {0, 0}, {1, 1});
        SetVariablePicks(viewer, 0, 1);
        SetSelectedTool(viewer, 0);
        UseFakeClock(0);
        SetPort(viewer->GetBaseWindowPort());
        Draw();
    }
    void TearDown() override
    {
        UseRealClock();
        HeadlessViewerTest::TearDown();
    }
    // The screen pass, and where each row's marker was drawn.
    void Draw()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        markers.clear();
        for (const HitListEntry& e : ScreenHitList(viewer)) markers[e.objectIndex] = Point{e.v, e.h};
    }
    Point Marker(int row) { return markers.count(row) ? markers[row] : Point{-1, -1}; }
    std::set<int> Selected(BXVirtualDataBase* view = nullptr)
    {
        if (!view) view = viewer->chart.dataView;
        std::set<int> rows;
        for (int r = 0; r < 10; ++r)
            if (HasObjectBits(view->GetObject(r), kObjectSelectedBit)) rows.insert(r);
        return rows;
    }
    std::set<int> ZoomSubset()
    {
        std::set<int> rows;
        for (int r = 0; r < 10; ++r)
            if (HasObjectBits(viewer->chart.dataView->GetObject(r), kObjectZoomedSubsetBit)) rows.insert(r);
        return rows;
    }
    // A press at the first point followed along the path, as the click engine hands it on.
    void Press(const std::vector<Point>& path, int modifiers = 0, int tool = 0)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        ASSERT_TRUE(GetNextEvent(mDownMask, &e));
        const int shift = modifiers & kShift, alt = modifiers & kAlt;
        if (tool == 2)
            viewer->ZoomToolPressInDrawingArea(path[0], e.where, shift, alt, 0, 0);
        else
            viewer->PressAndDragOnDataObjects(path[0], e.where, tool, shift, alt, 0);
    }
    void Click(int row, int modifiers = 0)
    {
        const Point p = Marker(row);
        Press({p, p}, modifiers);
    }
    // A rectangle drag from just outside the first marker to just outside the last.
    std::vector<Point> DragAround(int first, int last)
    {
        const Point a = Marker(first), b = Marker(last);
        const int16_t top = std::min(a.v, b.v) - 5, bottom = std::max(a.v, b.v) + 5;
        const int16_t left = std::min(a.h, b.h) - 5, right = std::max(a.h, b.h) + 5;
        return {Point{bottom, left}, Point{int16_t((top + bottom) / 2), int16_t((left + right) / 2)}, Point{top, right}};
    }
    int MagnificationItem()
    {
        MenuItemIndex item = 0;
        GetBevelButtonMenuValue(viewer->controls.magnification, &item);
        return item;
    }
    std::map<int, Point> markers;
};

TEST_F(DataObjectClicksTest, AClickSelectsTheRowUnderItShiftAddsAltRemovesAndEmptySpaceClears)
{
    ASSERT_EQ(markers.size(), 10u);
    viewer->SetWindowHasUnsavedChanges(0);
    const struct {
        int row;   // -1: empty space well away from every marker
        int modifiers;
        std::set<int> selected;
    } steps[] = {
        {4, 0, {4}},       {6, kShift, {4, 6}}, {4, kAlt, {6}},    {2, kShift, {2, 6}},
        {-1, kShift, {2, 6}}, {-1, 0, {}},      {9, 0, {9}},       {3, 0, {3}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(testing::Message() << "row " << s.row << " modifiers " << s.modifiers);
        if (s.row >= 0) {
            Click(s.row, s.modifiers);
        } else {
            const Point empty{int16_t(Marker(9).v + 200), int16_t(Marker(0).h + 100)};
            Press({empty, empty}, s.modifiers);
        }
        EXPECT_EQ(Selected(), s.selected);
    }
    // The worksheet's own view of the rows hears the selection.
    EXPECT_EQ(Selected(source->GetVirtualDataBase()), (std::set<int>{3}));
    // A selection is nothing the viewer's file keeps.
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(DataObjectClicksTest, AClickHitsWithinThreePixelsAndTheSmallestMoveMakesAMarquee)
{
    const Point m = Marker(5);
    const struct {
        int dh, dv;
        std::set<int> selected;
    } clicks[] = {
        {3, 0, {5}}, {-3, 3, {5}}, {0, -3, {5}}, {4, 0, {}}, {0, -4, {}}, {-4, 2, {}},
    };
    for (const auto& c : clicks) {
        SCOPED_TRACE(testing::Message() << "off by " << c.dh << "," << c.dv);
        const Point at{int16_t(m.v + c.dv), int16_t(m.h + c.dh)};
        Press({at, at});
        EXPECT_EQ(Selected(), c.selected);
    }
    // Two pixels off with a one-pixel move: a marquee that holds no marker, not a click.
    SetSelectedRows(viewer, {});
    const Point near{m.v, int16_t(m.h + 2)};
    Press({near, Point{m.v, int16_t(m.h + 3)}});
    EXPECT_EQ(Selected(), (std::set<int>{}));
}

TEST_F(DataObjectClicksTest, OverAnAxisOrAMatrixCellAClickSelectsNothing)
{
    SetSelectedRows(viewer, {1});
    for (int region : {1, 3, 6, 7}) {
        SCOPED_TRACE(region);
        viewer->tracking.hoverRegion = region;
        if (region <= 4 && !viewer->UsesBinaryAxisClicks()) continue;
        Click(5);
        EXPECT_EQ(Selected(), (std::set<int>{1}));
    }
    viewer->tracking.hoverRegion = 0;
    Click(5);
    EXPECT_EQ(Selected(), (std::set<int>{5}));
}

TEST_F(DataObjectClicksTest, AMarqueeSelectsExactlyTheRowsInsideAndTheSameMarqueeAgainChangesNothing)
{
    SetSelectedRows(viewer, {0, 9});
    const std::vector<Point> drag = DragAround(2, 5);
    Press(drag);
    EXPECT_EQ(Selected(), (std::set<int>{2, 3, 4, 5}));
    Press(drag);
    EXPECT_EQ(Selected(), (std::set<int>{2, 3, 4, 5}));
    // With Shift the rows inside are added, with Alt taken away.
    Press(DragAround(8, 9), kShift);
    EXPECT_EQ(Selected(), (std::set<int>{2, 3, 4, 5, 8, 9}));
    Press(DragAround(3, 4), kAlt);
    EXPECT_EQ(Selected(), (std::set<int>{2, 5, 8, 9}));

    Draw();
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("data-objects-after-marquee.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(DataObjectClicksTest, ALassoSelectsInsideItsOutlineAndOneOfTwoPointsClears)
{
    // An outline around the markers of rows 1 to 3 (x = 2 … 4), widened by 12 pixels.
    const Point a = Marker(1), b = Marker(3);
    const int16_t top = std::min(a.v, b.v) - 12, bottom = std::max(a.v, b.v) + 12;
    const int16_t left = a.h - 12, right = b.h + 12;
    // The first small move only tells the press from a click.
    Press({Point{bottom, left}, Point{int16_t(bottom - 1), left}, Point{top, left}, Point{top, right},
           Point{bottom, right}, Point{bottom, int16_t(left + 6)}},
          0, 1);
    EXPECT_EQ(Selected(), (std::set<int>{1, 2, 3}));
    // A lasso too short for an outline clears the selection.
    Press({Point{bottom, left}, Point{int16_t(bottom - 7), left}}, 0, 1);
    EXPECT_EQ(Selected(), (std::set<int>{}));
}

TEST_F(DataObjectClicksTest, AnXZoomHidesTheRowsOutsideAndASecondEmptyOneLeavesItInForce)
{
    SetSelectedTool(viewer, 2);
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 1;
    viewer->SetWindowHasUnsavedChanges(0);
    Press(DragAround(2, 5), 0, 2);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(ZoomSubset(), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(viewer->drawing.objectZoomChanged, 1);
    EXPECT_EQ(viewer->drawing.objectZoomReset, 0);
    Draw();
    std::set<int> drawn;
    for (const auto& m : markers) drawn.insert(m.first);
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5}));

    // A drag over empty page marks nothing: the rows of the first zoom stay the subset.
    const Point empty{int16_t(viewer->chart.frame.bottom + 40), int16_t(viewer->chart.frame.left + 20)};
    Press({empty, Point{int16_t(empty.v + 10), int16_t(empty.h + 30)}}, 0, 2);
    EXPECT_EQ(ZoomSubset(), (std::set<int>{2, 3, 4, 5}));
    EXPECT_EQ(viewer->drawing.objectZoomReset, 0);
}

TEST_F(DataObjectClicksTest, AZoomBoxIsStoredAndTheNextDrawingNarrowsTheAxesToIt)
{
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    AxisPropertyItem* lx = viewer->drawing.currentAxis->GetLowerXAxis();
    const double min0 = lx->GetMin(), max0 = lx->GetMax();
    SetSelectedTool(viewer, 2);
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 0;
    Draw();
    const std::vector<Point> drag = DragAround(2, 5);
    Press(drag, 0, 2);
    EXPECT_EQ(viewer->chart.secondAxisRect.top, drag.back().v);
    EXPECT_EQ(viewer->chart.secondAxisRect.left, drag.front().h);
    EXPECT_EQ(viewer->chart.secondAxisRect.bottom, drag.front().v);
    EXPECT_EQ(viewer->chart.secondAxisRect.right, drag.back().h);
    // The plot area the axes span: the drawn axes run from x = 1 to 10 and y = 1 to 100, the
    // first and last rows' markers.
    ASSERT_DOUBLE_EQ(min0, 1.0);
    ASSERT_DOUBLE_EQ(max0, 10.0);
    viewer->chart.axisHotRect = Rect{Marker(9).v, Marker(0).h, Marker(0).v, Marker(9).h};
    Draw();
    lx = viewer->drawing.currentAxis->GetLowerXAxis();
    const double min1 = lx->GetMin(), max1 = lx->GetMax();
    EXPECT_GT(min1, min0);
    EXPECT_LT(max1, max0);
    EXPECT_GT(min1, 2.0);
    EXPECT_LT(min1, 3.0);
    EXPECT_GT(max1, 6.0);
    EXPECT_LT(max1, 7.0);
    // The drawing consumed the box.
    EXPECT_EQ(viewer->chart.secondAxisRect.right, -1);

    // A click whose release came before the tool read the press steps back out all the
    // same: a box of the point, and the next drawing restores the axes.
    const Point inside{static_cast<int16_t>((Marker(3).v + Marker(4).v) / 2 + 10),
                       static_cast<int16_t>((Marker(3).h + Marker(4).h) / 2)};
    ASSERT_FALSE(StillDown());
    viewer->ZoomToolPressInDrawingArea(inside, inside, 0, 0, 0, 0);
    EXPECT_EQ(viewer->chart.secondAxisRect.left, inside.h);
    EXPECT_EQ(viewer->chart.secondAxisRect.right, inside.h);
    Draw();
    lx = viewer->drawing.currentAxis->GetLowerXAxis();
    EXPECT_DOUBLE_EQ(lx->GetMin(), min0);
    EXPECT_DOUBLE_EQ(lx->GetMax(), max0);
    // Drawing again after a save changes nothing.
    viewer->SetWindowHasUnsavedChanges(0);
    Draw();
    Draw();
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0) << "a redraw after the zoom marks the viewer changed";

    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("data-objects-after-zoom.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(DataObjectClicksTest, TheMagnifierPicksTheNearestScaleAndHomeStepsBackAndForward)
{
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // 100 %
    longRect W{};
    viewer->GetImageWellRect(W);
    const int width = W.right - W.left, height = W.bottom - W.top;
    // 60 % of the width and 30 % of the height: the box fills the well at the smaller ratio,
    // 1 / 0.6, so that all of it shows (the larger, 3.33, would cut its sides off).
    Rect r{int16_t(W.top + 10), int16_t(W.left + 10), int16_t(W.top + 10 + height * 3 / 10),
           int16_t(W.left + 10 + width * 6 / 10)};
    viewer->ExecuteMagifierOperation(&r);
    const int magnified = MagnificationItem();
    EXPECT_EQ(magnified, viewer->GetPopupScalingClosestToThis(
                             std::min(double(height) / (r.bottom - r.top), double(width) / (r.right - r.left))));
    EXPECT_NE(magnified, 13);
    EXPECT_LT(viewer->GetImageWellScaling(), 2.0) << "not the top of the scale";
    EXPECT_LT(viewer->drawing.globalOffset[0], 0);
    EXPECT_LT(viewer->drawing.globalOffset[1], 0);
    ASSERT_NE(viewer->window.zoomBlocks[0], nullptr);
    EXPECT_EQ(viewer->window.zoomBlocks[1], nullptr);
    const int32_t scrolledH = viewer->drawing.globalOffset[0], scrolledV = viewer->drawing.globalOffset[1];

    viewer->RezoomRequested = 0;
    viewer->HomeTheViewer();   // back to 100 % unscrolled
    EXPECT_EQ(MagnificationItem(), 13);
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);
    EXPECT_EQ(viewer->drawing.globalOffset[1], 0);
    EXPECT_EQ(viewer->window.zoomBlocks[0], nullptr);
    ASSERT_NE(viewer->window.zoomBlocks[1], nullptr);

    viewer->RezoomRequested = 1;
    viewer->HomeTheViewer();   // forward to the magnified view
    EXPECT_EQ(MagnificationItem(), magnified);
    EXPECT_EQ(viewer->drawing.globalOffset[0], scrolledH);
    EXPECT_EQ(viewer->drawing.globalOffset[1], scrolledV);
    viewer->HomeTheViewer();   // nothing further forward: the view stays
    EXPECT_EQ(MagnificationItem(), magnified);

    // Without history Home resets the scroll and shows the fitted page.
    viewer->RezoomRequested = 0;
    viewer->HomeTheViewer();
    viewer->HomeTheViewer();
    EXPECT_EQ(MagnificationItem(), 1);
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);

    // A rectangle 2 pixels wide, or one reaching outside the page, homes the viewer.
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
    viewer->GetImageWellRect(W);
    for (Rect bad : {Rect{int16_t(W.top + 5), int16_t(W.left + 5), int16_t(W.top + 50), int16_t(W.left + 7)},
                     Rect{int16_t(W.top - 5), int16_t(W.left + 5), int16_t(W.top + 50), int16_t(W.left + 70)}}) {
        SetBevelButtonMenuValue(viewer->controls.magnification, 13);
        viewer->ExecuteMagifierOperation(&bad);
        EXPECT_EQ(MagnificationItem(), 1);
    }
}

TEST_F(DataObjectClicksTest, AFilesMagnificationComesBackAndTheFittedPageHomesTheViewer)
{
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
    viewer->RestoreViewerMagnificationFromFileValues(20, -40, -30);
    EXPECT_EQ(MagnificationItem(), 20);
    EXPECT_EQ(viewer->drawing.globalOffset[0], -40);
    EXPECT_EQ(viewer->drawing.globalOffset[1], -30);
    // The fitted page shows the page from its top-left corner.
    viewer->RestoreViewerMagnificationFromFileValues(1, -40, -30);
    EXPECT_EQ(MagnificationItem(), 1);
    EXPECT_EQ(viewer->drawing.globalOffset[0], 0);
    EXPECT_EQ(viewer->drawing.globalOffset[1], 0);
}

TEST_F(DataObjectClicksTest, GraphicObjectSelectionModeTurnsThePointerToolOnAlone)
{
    viewer->pages.undoMode = 0;
    viewer->SetTheViewerIntoGraphicObjectSelectionMode();
    for (int tool = 0; tool < 7; ++tool)
        EXPECT_EQ(GetControl32BitValue(viewer->controls.tools[tool]), tool == 3 ? 1 : 0) << tool;
    EXPECT_EQ(viewer->GetSelectedActionSelButton(), 3);
    EXPECT_EQ(viewer->pages.undoMode, 2);
}

TEST_F(DataObjectClicksTest, TheMagnifierAsTheZoomToolsThirdModeEnlargesTheDraggedArea)
{
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
    SetSelectedTool(viewer, 2);
    viewer->grid.zoomMode = viewer->grid.zoomModeChosen = 2;
    Draw();
    Press(DragAround(1, 4), 0, 2);
    EXPECT_NE(MagnificationItem(), 13);
    EXPECT_NE(viewer->window.zoomBlocks[0], nullptr);
    Draw();
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("data-objects-after-magnifier.png").c_str());
    cairo_surface_destroy(shown);
}

TEST_F(DataObjectClicksTest, ANewViewerGrowsToTheWorkAreaAndShrinksToItsPagePlusTheMargin)
{
    struct Case {
        int item;      // magnification item
        long margin;   // 12 at scale 1 and above, (1 - s) × 750 + 12 below
    } cases[] = {{13, 12}, {7, 387}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        SetBevelButtonMenuValue(viewer->controls.magnification, MenuItemIndex(c.item));
        if (c.item == 7) {
            ASSERT_DOUBLE_EQ(viewer->GetImageWellScaling(), 0.5);
        }
        Rect frame{}, bounds{};
        GetWindowBounds(viewer->GetWindowPtr(), kWindowContentRgn, &frame);
        ASSERT_EQ(Bx_GetAvailableWindowPositioningBounds(viewer->GetWindowPtr(), &bounds, 2), noErr);
        const long wide = bounds.right - frame.left - bounds.left, high = bounds.bottom - frame.top - bounds.top;
        // The well as the window grown to the work area shows it.
        SizeWindow(viewer->GetWindowPtr(), int16_t(wide), int16_t(high), false);
        longRect W{};
        viewer->GetImageWellRect(W);
        SizeWindow(viewer->GetWindowPtr(), 400, 300, false);
        viewer->ResizePossiblyExpand(720, 900, 1);
        Rect port{};
        GetPortBounds(viewer->GetBaseWindowPort(), &port);
        EXPECT_EQ(port.right - port.left, std::min(wide, long(W.right) + c.margin));
        EXPECT_EQ(port.bottom - port.top, std::min(high, long(W.bottom) + c.margin));
        // The scroll bars sit on the window's edges again.
        Rect bar{};
        GetControlBounds(viewer->controls.horizontalScrollBar, &bar);
        EXPECT_EQ(bar.bottom, port.bottom + 1);
    }
    // A plain resize keeps the asked size when the page is larger than the window.
    SetBevelButtonMenuValue(viewer->controls.magnification, 20);
    viewer->Resize(500, 400);
    Rect port{};
    GetPortBounds(viewer->GetBaseWindowPort(), &port);
    EXPECT_EQ(port.right - port.left, 500);
    EXPECT_EQ(port.bottom - port.top, 400);
}

TEST_F(DataObjectClicksTest, ADraggedLabelMovesItsOffsetsAndTheNextSecondHasNoDoubleClicks)
{
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);   // scale 1
    ObjectParameters* row = viewer->chart.dataView->GetObject(4);
    SetObjectBits(row, kObjectNameToBeDrawnBit);
    Draw();
    const Point m = Marker(4);
    Point on{-1, -1};
    for (int dv = -30; dv <= 30 && on.h < 0; ++dv)
        for (int dh = -10; dh <= 60 && on.h < 0; ++dh) {
            Point p{int16_t(m.v + dv), int16_t(m.h + dh)};
            Rect box{};
            Point anchor{};
            if (viewer->IsThisAValidMovableObjectNameSelection(&p, &box, &anchor) == row) on = p;
        }
    ASSERT_GE(on.h, 0) << "no label found near the marker";
    const int x0 = GetObjectNameOffsetX(row), y0 = GetObjectNameOffsetY(row);
    Press({on, Point{on.v, int16_t(on.h + 1)}, Point{int16_t(on.v - 10), int16_t(on.h + 20)}});
    // Right adds to the horizontal offset, up to the vertical one.
    EXPECT_EQ(GetObjectNameOffsetX(row), x0 + 20);
    EXPECT_EQ(GetObjectNameOffsetY(row), y0 + 10);
    EXPECT_EQ(Selected(), (std::set<int>{}));   // a label drag selects nothing
    app->Mousewentup(TickCount());
    EXPECT_EQ(app->IsItAdoubleClick(), 0);
}

TEST_F(DataObjectClicksTest, ATypedTitleKeepsToATemplateOfTheChartAndAnUnkeptCloneIsFreed)
{
    AxisProperty* kept = viewer->GetAxisPropertyRelevantToThisTitle();   // chart 24: by its variables' names
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(viewer->GetAxisPropertyRelevantToThisTitle(), kept);
    PlotTemplateRecord* t = viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetAxisProperty(), kept);
    // A chart type no template is kept for answers none, and the clone does not leak.
    SetChartTypeByID(viewer, bxSimpleObjectPieID);
    EXPECT_EQ(viewer->GetAxisPropertyRelevantToThisTitle(), nullptr);
    EXPECT_NE(ReadLog().find("BUG Axisdialog closing for undefined plotID"), std::string::npos);
}

TEST_F(DataObjectClicksTest, TheMarkerControlsShowWhatTheyAreGivenExceptOnChart110)
{
    RGBColor red{65535, 0, 0};
    const struct {
        int32_t chartType;
        int marker, size;
        RGBColor* colour;
        int wantMarker, wantSize;
        bool wantRed;
    } cases[] = {
        {24, 5, 3, &red, 5, 3, true},
        {24, -10000, -10000, nullptr, 2, 1, false},   // below -9999 and no colour: all left alone
        {110, 5, 3, &red, 2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType * 100 + c.marker);
        SetChartTypeByID(viewer, c.chartType);
        viewer->chart.markerChoice = 2;
        viewer->chart.markerSizeControl = 1;
        viewer->chart.controlColour = RGBColor{0, 0, 0};
        viewer->SetMarkerControlProperties(c.marker, c.size, c.colour);
        EXPECT_EQ(viewer->chart.markerChoice, c.wantMarker);
        EXPECT_EQ(viewer->chart.markerSizeControl, c.wantSize);
        EXPECT_EQ(viewer->chart.controlColour.red, c.wantRed ? 65535 : 0);
        if (c.wantSize == 3) {
            MenuItemIndex item = 0;
            GetBevelButtonMenuValue(viewer->controls.markerSizeButton, &item);
            EXPECT_EQ(item, 14);
        }
    }
}

TEST_F(DataObjectClicksTest, TheToolbarButtonHidesAndShowsTheHeaderAndTheToolColumnFollows)
{
    ASSERT_EQ(viewer->controls.toolbarShown, 1);
    const struct {
        int header;
        bool visible;
    } steps[] = {{2, false}, {62, true}};
    for (const auto& s : steps) {
        viewer->ClickedInToolbarButton();
        EXPECT_EQ(viewer->window.headerHeight, s.header);
        EXPECT_EQ(IsControlVisible(viewer->controls.chartTypeButtons[0]) != 0, s.visible);
        for (int tool : {0, 3, 7, 10, 15}) {
            Rect r{};
            GetControlBounds(viewer->controls.tools[tool], &r);
            EXPECT_EQ(r.top, BXGraphicsViewerWindow::ToolButtonTop(tool, s.header)) << tool;
            EXPECT_EQ(r.left, 3);
        }
    }
}

TEST_F(DataObjectClicksTest, ALiveResizeStepDrawsTheWellAndTheChartOutlinesOnly)
{
    auto pixel = [](cairo_surface_t* image, int h, int v) {
        const unsigned char* data = cairo_image_surface_get_data(image);
        return *reinterpret_cast<const uint32_t*>(data + v * cairo_image_surface_get_stride(image) + 4 * h) & 0xFFFFFF;
    };
    viewer->resizeStacks[0] = viewer->MakeTheChartFrameStackForResize();
    viewer->resizeStacks[1] = viewer->MakeTheObjectFrameStackForResize();
    ASSERT_NE(viewer->resizeStacks[0], nullptr);
    const Point row = Marker(4);
    cairo_surface_t* before = ScreenPassImage(viewer);
    ASSERT_NE(before, nullptr);
    const uint32_t markerInk = pixel(before, row.h, row.v);
    viewer->RespondToLiveResize(nullptr);
    cairo_surface_t* shown = ScreenPassImage(viewer);
    ASSERT_NE(shown, nullptr);
    (void)cairo_surface_write_to_png(shown, ReviewPicturePath("data-objects-live-resize.png").c_str());
    // The markers are painted over: only outlines are drawn while the size box moves.
    EXPECT_NE(pixel(shown, row.h, row.v), markerInk);
    // The chart's frame is outlined where the pane lies.
    const longRect pane = viewer->chart.frame;
    long dark = 0;
    for (int h = pane.left + 10; h < pane.right - 10; ++h) {
        const uint32_t p = pixel(shown, h, pane.top);
        dark += ((p >> 16) & 0xFF) < 0x80;
    }
    EXPECT_GT(dark, (pane.right - pane.left) / 2);
    cairo_surface_destroy(before);
    cairo_surface_destroy(shown);
    delete viewer->resizeStacks[0];
    delete viewer->resizeStacks[1];
    viewer->resizeStacks[0] = viewer->resizeStacks[1] = nullptr;
}

} // namespace

namespace {

// The end of a text typed in place, with the field the text tools open.
class InlineEditEndTest : public DataObjectClicksTest {
protected:
    BasePseudoControlWindow* OpenTheField(const char* text)
    {
        Rect spot{200, 200, 220, 320};
        auto* field = new BasePseudoControlWindow(viewer, &spot, kPseudoEditUnicodeText, 0, kBXPlain, 12);
        if (!field->GetWindowPtr() || !field->GetControlRef()) {
            delete field;
            return nullptr;
        }
        std::string copy = text;
        field->SetEditTextCharText(copy.data(), 0);
        viewer->inlineTextEditor = field;
        return field;
    }
    long Objects() { return viewer->pages.objects ? viewer->pages.objects->Howmany() : 0; }
};

TEST_F(InlineEditEndTest, ANewTextLineIsMadeFromAKeptNonEmptyTextOnly)
{
    EXPECT_EQ(viewer->TerminateInlineEditSession(nullptr, static_cast<unsigned long>(-1)), 0);
    const struct {
        const char* text;
        unsigned long key;
        long added;
    } cases[] = {{"Total", static_cast<unsigned long>(-1), 1}, {"Total", 53, 0}, {"", static_cast<unsigned long>(-1), 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " " << c.key);
        BasePseudoControlWindow* field = OpenTheField(c.text);
        if (!field) GTEST_SKIP() << "no field window can be made here";
        viewer->textEditing.inPlace.origin = Point{300, 250};
        viewer->drawing.globalOffset[0] = -20;
        const long before = Objects();
        // A control of another window ends nothing.
        EXPECT_EQ(viewer->TerminateInlineEditSession(viewer->controls.tools[0], c.key), 0);
        EXPECT_EQ(viewer->inlineTextEditor, field);
        EXPECT_EQ(viewer->TerminateInlineEditSession(field->GetControlRef(), c.key), 1);
        EXPECT_EQ(viewer->inlineTextEditor, nullptr);
        ASSERT_EQ(Objects(), before + c.added);
        if (c.added) {
            auto* line = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(Objects() - 1));
            EXPECT_STREQ(line->GetPointerToText(), "Total");
            EXPECT_EQ(line->GetFrame()->left, 270);   // the origin less the scroll offset
            EXPECT_EQ(line->GetFrame()->top, 300);
        }
    }
}

TEST_F(InlineEditEndTest, AnAxisItemsTitleIsSetAndMarkedAsTheUsersUnlessEscaped)
{
    AxisPropertyItem* item = viewer->drawing.currentAxis->GetLowerXAxis();
    char before[] = "x";
    item->SetAxisTitle(before);
    item->SetTitleDefinedByUser(0);
    for (unsigned long key : {53ul, static_cast<unsigned long>(-1)}) {
        BasePseudoControlWindow* field = OpenTheField("Depth (m)");
        if (!field) GTEST_SKIP() << "no field window can be made here";
        viewer->textEditing.inPlace.axisItem = item;
        EXPECT_EQ(viewer->TerminateInlineEditSession(field->GetControlRef(), key), 1);
        EXPECT_EQ(viewer->textEditing.inPlace.axisItem, nullptr);
        EXPECT_EQ(viewer->textEditing.inPlace.titleKind, 16);
        EXPECT_STREQ(item->GetPointerToTitle(), key == 53 ? "x" : "Depth (m)");
        EXPECT_EQ(item->IsTitleDefinedByUser(), key == 53 ? 0 : 1);
    }
}

} // namespace
