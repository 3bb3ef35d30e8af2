// What a press in the drawing area does to the rows the active chart draws: a click selects
// the rows under the pointer, a marquee or lasso selects the rows inside, a drag on a row's
// name label moves the label, and the zoom tool zooms the axes, hides the rows outside an
// X-zoom or magnifies the page. Selections go to the worksheets and every other viewer of
// the same rows.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/platform/ThemeButtons.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/PolygonBuild.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// Routes a finished mouse gesture by chart type, click mode and the palette pop-ups.
// PressAndDragOnDataObjects separates a click from a drag and offers a drag to the name labels
// before the marquee or lasso gets it. The selection routines then either mark rows at once and
// call ReportTheDataObjectSelection, or leave a pending rectangle or polygon in the viewer's state
// and ask for a redraw. The zoom routines work in the same way: they store a box or mark a zoom
// subset, and invalidate the drawing area. The click, marquee and lasso routines each carry their
// own routing tests, which differ in places, so a new chart type has to be considered in all
// three.
enum : int16_t { kLassoCursor = 5000, kMarqueeCursor = 5006, kXZoomCursor = 5019 };

// Linear search, which is enough for the short lists of chart types and click modes below.
bool In(int32_t c, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), c) != set.end(); }

// Both ends count, so these tests rely on the numeric order of the chart type constants: a type
// numbered between the two named ones is included as well.
bool Between(int32_t c, int32_t low, int32_t high) { return c >= low && c <= high; }

// Charts 11 and 12 leave the selection to their drawer for these values of their first
// pop-up.
bool DeferredPieLike(int32_t chartType, int32_t p)
{
    return (chartType == bxUnivariateHistHorisontalID || chartType == bxUnivariateHistverticalID) &&
        In(p, {1, 2, 3, 4, 7, 8});
}

// Gives a click some tolerance: a press at v 100, h 50 becomes top 97, left 47, bottom 104, right
// 54. As QuickDraw leaves out the bottom and right edges, that is a square of 7 by 7 pixels
// centred on the point.
Rect HitRectAround(Point p) { return Rect{int16_t(p.v - 3), int16_t(p.h - 3), int16_t(p.v + 4), int16_t(p.h + 4)}; }

// Called as soon as a tracking loop returns and before any selection work, so that the recorded
// tick is close to the real release, however long the selection takes.
void RecordTheMouseUp()
{
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->Mousewentup(TickCount());
}

} // namespace

// Defined in this file because PlainPolygon is a complete type here, which delete needs in order
// to run its destructor.
void ViewerPointer::PlainPolygonDeleter::operator()(PlainPolygon* polygon) const { delete polygon; }

// ---- the chart's state that the routing tables read

int32_t ViewerInteraction::DataObjectVariantSetting() { return chart.palettePopUps[1]; }

// For bxSpiderID the value 1 is the exception: any other value sends a click straight to the point
// test.
int32_t ViewerInteraction::DataObjectLayoutSetting() { return chart.palettePopUps[2]; }

int ViewerInteraction::CurveFitsFollowTheSelection() { return chart.curveFit.refitAfterChanges != 0; }

// Asked by a click and by a lasso too short to enclose anything, so that a press on an axis does
// not clear the selection. Regions 6 and 7 are refused for every chart, regions 1 to 4 only where
// the chart uses binary axis clicks. The marquee does not ask.
int ViewerInteraction::PointSelectionIsAllowed()
{
    const int32_t region = tracking.hoverRegion;
    if (region == 6 || region == 7) return 0;
    if (UsesBinaryAxisClicks() && region >= 1 && region <= 4) return 0;
    return 1;
}

// The box, in window coordinates, that a drag may cover. With a port 600 high and 800 wide it ends
// at bottom 584 and right 784, and starts below the header at left 35.
Rect ViewerInteraction::DataObjectDragLimit()
{
    Rect port{};
    if (CGrafPtr p = GetBaseWindowPort()) GetPortBounds(p, &port);
    return Rect{int16_t(window.headerHeight), 35, int16_t(port.bottom - 16), int16_t(port.right - 16)};
}

// Drops the remembered cursor; the marquee and lasso routines call this before they set their own.
void ViewerInteraction::ReArmCursorTracking()
{
    window.cursorReset = 1;
    window.currentCursor = -1;
}

// Used where the rows are not marked here: the box and the modifiers are stored and a redraw is
// requested. The modifiers are reduced to 0 or 1.
void ViewerInteraction::StoreThePendingChartSelection(const Rect& r, int shift, int option, int command)
{
    // longRect is filled as top, bottom, left, right, unlike Rect, which runs top, left, bottom,
    // right. Copying the fields in Rect order would swap left and bottom.
    mosaic.selectionRect = longRect{r.top, r.bottom, r.left, r.right};
    mosaic.addToSelection = shift ? 1 : 0;
    mosaic.removeFromSelection = option ? 1 : 0;
    dataObjects.pendingCommand = command ? 1 : 0;
    InvalidateDrawingArea();
}

// Redraws as little as the last selection allows: the cells of the flipped rows if their markers
// are all that changed, otherwise the whole drawing area.
void ViewerInteraction::InvalidateWhereTheSelectionChanged()
{
    const bool known = dataObjects.flippedKnown;
    // The flag is good for one use. Left set, it would let a later change be redrawn from an
    // outdated list of rectangles.
    dataObjects.flippedKnown = false;
    // Only an X-Y scatter alone on its page shows a row's selection in its marker alone:
    // other charts, a second chart of the same rows, fits that follow the selection and
    // labels show it elsewhere too.
    WindowRef w = GetWindowPtr();
    // Every condition must hold. For instance, a scatter with a single live chart still gets the
    // full redraw if one flipped row shows a label, because the label lies outside the marker's
    // cell.
    const bool onlyTheMarkers = known && w && chart.chartType == bxBinaryScatterID &&
        HowmanyViewerLiveChartsInSwapSpace() <= 1 && !CurveFitsFollowTheSelection() && !dataObjects.flippedLabels &&
        drawing.markerReach > 0;
    if (!onlyTheMarkers) {
        InvalidateDrawingArea();
        return;
    }
    RgnHandle changed = NewRgn(), cell = NewRgn();
    if (changed && cell) {
        for (Rect r : dataObjects.flipped) {
            // A negative inset enlarges the rectangle. With a reach of 5, a side running from 10
            // to 12 becomes 5 to 17, so the whole marker is repainted and not just its centre.
            InsetRect(&r, static_cast<int16_t>(-drawing.markerReach), static_cast<int16_t>(-drawing.markerReach));
            RectRgn(cell, &r);
            UnionRgn(changed, cell, changed);
        }
        if (!EmptyRgn(changed)) InvalWindowRgn(w, changed);
    } else {
        // Without memory for both regions the full redraw takes over, so the new selection still
        // appears.
        InvalidateDrawingArea();
    }
    // Either region may be null here if its allocation failed, hence the test on each.
    for (RgnHandle r : {changed, cell})
        if (r) DisposeRgn(r);
    dataObjects.flipped.clear();
    DrawPlacard(1, 1);
}

// The common end of a selection made at once. It must run after the rows are marked, since the
// text menu, the redraw and the marker controls all read the new selection. Deferred selections
// skip it because no row has changed yet.
void ViewerInteraction::ReportTheDataObjectSelection()
{
    UpdateTheTextMenuForTheSelection();
    InvalidateWhereTheSelectionChanged();
    activation.lastObjectChange = 1;
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
    if (!chart.dataView) return;
    int marker = 0, size = 0;
    RGBColor colour{};
    // The marker controls are set only when the selected rows agree on marker, size and colour;
    // with a mixed selection they keep what they show.
    if (chart.dataView->GetObjectCharacteristicsOfSelIfAllTheSame(&marker, &size, &colour))
        SetMarkerControlProperties(marker, size, &colour);
}

// ---- press and drag (tools 0 and 1 and the drawing tools that left the press)

void ViewerPointer::PressAndDragOnDataObjects(Point local, Point, int tool, int shift, int option,
                                                       int command)
{
    // Waits here until the button is released or the pointer leaves the starting point. A movement
    // of a single pixel in either direction already makes it a drag.
    CGrafPtr port = GetBaseWindowPort();
    bool moved = false;
    for (;;) {
        Point where = local;
        MouseTrackingResult result = 0;
        // A tracking error abandons the press, with the selection left as it was.
        if (TrackMouseLocation(port, &where, &result) != noErr) return;
        if (result == kMouseTrackingMouseUp || result == kMouseTrackingUserCancelled) break;
        if (where.h != local.h || where.v != local.v) {
            moved = true;
            break;
        }
    }
    if (!moved) {
        SelectDataObjectsByClick(local, shift, option, command);
        return;
    }
    // Labels come first: a drag that starts on a movable name label must not also draw a marquee.
    // For tools other than 0 and 1 a drag that misses the labels does nothing.
    if (DragDataObjectNameLabels(local)) return;
    if (tool == 0)
        SelectDataObjectsByMarquee(local, shift, option, command);
    else if (tool == 1)
        SelectDataObjectsByLasso(local, shift, option, command);
}

void ViewerPointer::SelectDataObjectsByClick(Point local, int shift, int option, int command)
{
    dataObjects.flippedKnown = false;  // only this selection's rule tells what it changed
    RecordTheMouseUp();
    if (!PointSelectionIsAllowed() || !chart.dataView) return;
    Rect r = HitRectAround(local);
    const int32_t S = chart.clickMode, C = chart.chartType, P = chart.palettePopUps[0];
    // The order of the tests below decides. The two bar-area-line charts appear in the point test
    // with variant 4 and again in the bar test, so the point test has to come first. Likewise a
    // click mode of 0 makes any chart a point chart before the deferred list is looked at.
    enum { kNone, kPoint, kBar, kDeferred } routing = kNone;
    if (S == 0 || (C == bxSpiderID && DataObjectLayoutSetting() != 1) ||
        ((C == bxBarAreaLineCat_Y_Value_X_Cat_ID || C == bxBarAreaLineCat_X_Value_Y_Cat_ID) &&
         DataObjectVariantSetting() == 4) ||
        Between(C, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_Line_ID) ||
        Between(C, bxBarLineCombinationCat_Y_Value_X_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID))
        routing = kPoint;
    else if (DeferredPieLike(C, P) ||
             In(C,
                {bxSimpleObjectPieID, bxStructuralRoseID, bxUnivariateCategoricalHistHorisontalID,
                 bxUnivariateCategoricalHistverticalID, bxMosaicMatrixChart, bxThematicPolygonChart,
                 bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID, bxDonutNew3D_BS_ID}))
        routing = kDeferred;
    else if (In(C,
                {bxXValueHistID, bxYValueHistID, bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID,
                 bx3DHistogramID, bxNormalizedBarSeries, bxNormalizedBarSeriesVerticalVersion}))
        routing = kBar;
    else if (In(S, {1, 3, 20, 50, 100, 110}) || Between(S, 101, 104) || C == bxLineCat_2Y_Val_X_Cat_Line_ID ||
             C == bxLineCat_2X_Val_Y_Cat_Line_ID)
        routing = kPoint;
    switch (routing) {
    // A chart no rule covers keeps its selection, and nothing is reported to other viewers.
    case kNone: return;
    case kDeferred: StoreThePendingChartSelection(r, shift, option, command); return;
    case kPoint:
        // A click that hits nothing clears the selection, unless Shift is held, which leaves the
        // rows already selected alone.
        if (AreAnyObjectsInSelectionVarRange(&r))
            SetObjectSelectedFromRect(&r, shift, option);
        else if (!shift)
            chart.dataView->UnselectAllObjects();
        break;
    case kBar:
        // The same rule as for points, but with the RectVersion pair of calls. The test and the
        // selection must come from the same pair, or they could disagree on what was hit.
        if (AreAnyObjectsInSelectionVarRangeRectVersion(&r))
            SetObjectSelectedFromRectUseRectVersion(&r, shift, option);
        else if (!shift)
            chart.dataView->UnselectAllObjects();
        break;
    }
    pages.undoMode = 2;
    ReportTheDataObjectSelection();
}

void ViewerPointer::SelectDataObjectsByMarquee(Point local, int shift, int option, int command)
{
    dataObjects.flippedKnown = false;  // only this selection's rule tells what it changed
    if (CurveFitsFollowTheSelection()) window.curveFitRefresh = 1;
    ReArmCursorTracking();
    BxSetTheCursor(kMarqueeCursor);
    // The rectangle serves twice: it goes into the tracking as the limit and comes back as the box
    // the user dragged.
    Rect r = DataObjectDragLimit();
    TrackMarqueePassive(local, &r);
    RecordTheMouseUp();
    const int32_t S = chart.clickMode, C = chart.chartType, P = chart.palettePopUps[0];
    // A pick of -1 means no variable is chosen. The branches below select only if the variables
    // they need are present, for example all three for click modes 1 and 3.
    const bool x = chart.picks[0] >= 0, y = chart.picks[1] >= 0, z = chart.picks[2] >= 0;
    const bool drawnAny = window.hitList && window.hitList->HowMany() > 0;
    auto select = [&] { SetObjectSelectedFromRect(&r, shift, option); };
    if (S == 0) {
        if (x && y) select();
        if (In(C, {bxTheFirstVectorPlotID, bxProbabilityChartID, bxBubbleMatrixID, bxDotPlotDiagram}) && x) select();
        if ((C == bxHorizontalPairedLine || C == bxVerticalPairedLine) && x) select();
    } else if (C == bxSpiderID && DataObjectLayoutSetting() != 1 && drawnAny) {
        select();
    } else if (In(C,
                  {bxHorizontalHighLowChartID, bxVerticalHighLowChartID, bxHorizontalHighLowCategoryChartID,
                   bxVerticalHighLowCategoryChartID})) {
        select();
    } else if (((C == bxBarAreaLineCat_Y_Value_X_Cat_ID || C == bxBarAreaLineCat_X_Value_Y_Cat_ID) &&
                DataObjectVariantSetting() == 4) ||
               Between(C, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_Line_ID) ||
               Between(C, bxBarLineCombinationCat_Y_Value_X_Cat_ID, bxAreaLineCombinationCat_X_Value_Y_Cat_ID)) {
        if (x) select();
    } else if (DeferredPieLike(C, P) ||
               In(C,
                  {bxSimpleObjectPieID, bxStructuralRoseID, bxUnivariateCategoricalHistHorisontalID,
                   bxUnivariateCategoricalHistverticalID, bxMosaicMatrixChart, bxThematicPolygonChart,
                   bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID, bxDonutNew3D_BS_ID})) {
        // Returns without a report, as the rows are still unmarked; the stored box is all that
        // exists so far.
        StoreThePendingChartSelection(r, shift, option, command);
        return;
    } else if (In(C,
                  {bxXValueHistID, bxYValueHistID, bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID,
                   bx3DHistogramID, bxNormalizedBarSeries, bxNormalizedBarSeriesVerticalVersion})) {
        if (x) SetObjectSelectedFromRectUseRectVersion(&r, shift, option);
    } else if (S == 1 || S == 3) {
        if (x && y && z) select();
    } else if (S == 20 || S == 50 || C == bxLineCat_2Y_Val_X_Cat_Line_ID || C == bxLineCat_2X_Val_Y_Cat_Line_ID) {
        if (x) select();
    } else if (S == 100 || S == 110 || Between(S, 101, 104)) {
        if (x && y) select();
    }
    ReportTheDataObjectSelection();
}

void ViewerPointer::SelectDataObjectsByLasso(Point local, int shift, int option, int command)
{
    dataObjects.flippedKnown = false;  // only this selection's rule tells what it changed
    if (CurveFitsFollowTheSelection()) window.curveFitRefresh = 1;
    ReArmCursorTracking();
    BxSetTheCursor(kLassoCursor);
    ShortXYVector* points = nullptr;
    TrackLassoPassive(local, DataObjectDragLimit(), &points);
    RecordTheMouseUp();
    // Takes ownership of the tracked points at once, so each return below frees them. The pointer
    // may be null, which unique_ptr accepts.
    std::unique_ptr<ShortXYVector> owned(points);
    if (!points) {
        SendCharMessage("Poly NULL returned from Track Lasso");
        return;
    }
    // Two points or fewer enclose no area, so the gesture counts as a click on nothing: it clears
    // the selection unless Shift is held or the pointer is over an axis region.
    if (points->HowMany() <= 2) {
        if (PointSelectionIsAllowed() && !shift && chart.dataView) {
            chart.dataView->UnselectAllObjects();
            UpdateTheTextMenuForTheSelection();
            InvalidateDrawingArea();
            activation.lastObjectChange = 1;
            if (TheGlobalApplicationClass)
                TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
        }
        return;
    }
    PlainPolygon* polygon = MakeThePolygonOfTheLasso(points);
    if (!polygon) return;
    const int32_t S = chart.clickMode, C = chart.chartType, P = chart.palettePopUps[0];
    const bool x = chart.picks[0] >= 0;
    const bool drawnAny = window.hitList && window.hitList->HowMany() > 0;
    // Tells who owns the polygon at the end: it stays false unless the polygon is handed to
    // pendingPolygon, and the delete below depends on it.
    bool kept = false;
    if (S == 0 || (C == bxSpiderID && DataObjectLayoutSetting() != 1 && drawnAny) ||
        ((C == bxBarAreaLineCat_Y_Value_X_Cat_ID || C == bxBarAreaLineCat_X_Value_Y_Cat_ID) &&
         DataObjectVariantSetting() == 4) ||
        Between(C, bxLineCat_Y_Val_X_Cat_ScatterSeries_ID, bxLineCat_X_Val_Y_Cat_Line_ID)) {
        SetObjectSelectedFromPlainPolygon(polygon, shift, option);
    } else if (DeferredPieLike(C, P) ||
               In(C,
                  {bxSimpleObjectPieID, bxStructuralRoseID, bxUnivariateCategoricalHistHorisontalID,
                   bxUnivariateCategoricalHistverticalID, bxMosaicMatrixChart, bxSimpleObjectTrianglePieID,
                   bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID, bxDonutNew3D_BS_ID})) {
        // The pending selection can hold only a rectangle, so the lasso is reduced to its bounding
        // box and the polygon is freed before the return.
        longRect b{};
        polygon->FillInExtremalsInlongRect(&b);
        const Rect box{int16_t(b.top), int16_t(b.left), int16_t(b.bottom), int16_t(b.right)};
        delete polygon;
        StoreThePendingChartSelection(box, shift, option, command);
        return;
    } else if (C == bxThematicPolygonChart) {
        // Here the outline itself is kept for later. The reset also frees a polygon still waiting
        // from an earlier lasso, so only the latest one counts.
        dataObjects.pendingPolygon.reset(polygon);
        dataObjects.pendingPolygonModifiers[0] = shift ? 1 : 0;
        dataObjects.pendingPolygonModifiers[1] = option ? 1 : 0;
        dataObjects.pendingPolygonModifiers[2] = command ? 1 : 0;
        kept = true;
    } else if (In(C,
                  {bxXValueHistID, bxYValueHistID, bxBarAreaLineCat_Y_Value_X_Cat_ID, bxBarAreaLineCat_X_Value_Y_Cat_ID,
                   bx3DHistogramID, bxNormalizedBarSeries, bxNormalizedBarSeriesVerticalVersion})) {
        if (x) SetObjectSelectedFromPlainPolygonUseRectVersion(polygon, shift, option);
    } else if (In(S, {1, 3, 20, 50, 100, 110}) || Between(S, 101, 104) || C == bxLineCat_2Y_Val_X_Cat_Line_ID ||
               C == bxLineCat_2X_Val_Y_Cat_Line_ID) {
        SetObjectSelectedFromPlainPolygon(polygon, shift, option);
    }
    if (!kept) delete polygon;
    ReportTheDataObjectSelection();
}

// Returns a new polygon that the caller must delete, or null after logging the failure. The points
// stay with the caller, and the intermediate build is freed on every path.
PlainPolygon* ViewerInteraction::MakeThePolygonOfTheLasso(ShortXYVector* points)
{
    auto build = std::unique_ptr<PolygonBuild>(new (std::nothrow) PolygonBuild);
    if (!build) {
        SendCharMessage("Could not create PolygonBuild");
        return nullptr;
    }
    for (int32_t i = 0; i < points->HowMany(); ++i) {
        int16_t h = 0, v = 0;
        points->GetXAndY(i, &h, &v);
        if (!build->Add(h, v)) {
            SendCharMessage("Could not create PolygonBuild");
            return nullptr;
        }
    }
    // The constructor reports failure through ok, so a non-null pointer alone does not prove a
    // usable polygon; both are checked, and a half-built one is deleted.
    int ok = 0;
    auto* polygon = new (std::nothrow) PlainPolygon(build.get(), &ok);
    if (!polygon || !ok) {
        delete polygon;
        SendCharMessage("Could not build new PlainPolygon");
        return nullptr;
    }
    return polygon;
}

// ---- name labels

int ViewerInteraction::DragDataObjectNameLabels(Point local)
{
    Point click = local;
    Rect box{};
    Point anchor{};
    ObjectParameters* row = IsThisAValidMovableObjectNameSelection(&click, &box, &anchor);
    // Zero tells the caller that no movable label lies under the press, so the drag can become a
    // marquee or lasso. Any other outcome returns 1 and uses up the drag.
    if (!row) return 0;
    const int32_t C = chart.chartType;
    Rect limit = DataObjectDragLimit();
    // An unselected row moves its own label alone; a selected one takes the labels of all selected
    // rows along. The two pie types named here always move a single label.
    if (!HasObjectBits(row, kObjectSelectedBit) || C == bxSimpleObjectPieID || C == bxPieNew3D_BS_ID) {
        if (C == bxSimpleObjectPieID) {
            TrackNameBoxMarqueeFor2DPies(&click, &limit, row);
        } else if (C == bxPieNew3D_BS_ID) {
            TrackNameBoxMarqueeFor3DPies(&click, &limit, row);
        } else if (C != bxSimpleObjectTrianglePieID && C != bxSimpleObjectSquarePieID) {
            // The tracked box comes back in the limit's place.
            Rect moved = limit;
            TrackNameBoxMarquee(&click, &box, &moved, &anchor);
            CreateACopyOfTheObjectsExludingFlags();
            const double s = GetImageWellScaling();
            // Offsets are stored without the page scaling, and the vertical one grows upwards. At
            // a scaling of 2, a box dragged from left 100, top 80 to left 130, top 60 adds 15 to X
            // and 10 to Y. The test for a positive scaling also prevents a division by zero.
            if (s > 0.0) {
                SetObjectNameOffsetX(row, int16_t(GetObjectNameOffsetX(row) + int(double(moved.left - box.left) / s)));
                SetObjectNameOffsetY(row, int16_t(GetObjectNameOffsetY(row) - int(double(moved.top - box.top) / s)));
            }
            SetObjectBits(row, kObjectChangedBit);
        }
    } else {
        const long count = GetNumObjectsSelectedAndNameDrawnIgnoreOOR();
        if (count > 0) {
            // The trailing parentheses set every entry to null, so the clean-up can delete all
            // count entries even if an allocation stopped the loop halfway.
            auto** boxes = new (std::nothrow) ObjectNameBox*[count]();
            bool made = boxes != nullptr;
            for (long i = 0; made && i < count; ++i) made = (boxes[i] = new (std::nothrow) ObjectNameBox{}) != nullptr;
            if (made) {
                // Can be smaller than count, so tracking and updating use filled, while the
                // clean-up goes through count.
                const long filled = FillInMovableObjectNameBoxForSelectedAndNameDrawn(boxes, count);
                if (C != bxSimpleObjectTrianglePieID && C != bxSimpleObjectSquarePieID && filled > 0) {
                    // A separate copy of the pointer is handed to the tracking, so boxes still
                    // points to the array that has to be freed.
                    ObjectNameBox** handle = boxes;
                    TrackNameBoxesMarquee(&click, &handle, filled, &limit);
                    CreateACopyOfTheObjectsExludingFlags();
                    UpdateObjectNameBoxForSelectedAndNameDrawn(boxes, filled);
                }
            }
            if (boxes)
                for (long i = 0; i < count; ++i) delete boxes[i];
            delete[] boxes;
        }
    }
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->IgnoreDoubleClickForXSeconds(1.0);
    // A moved label is part of what the viewer's file keeps.
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
    // The last argument is 0 here, while a changed selection passes 1.
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 0);
    return 1;
}

// ---- the zoom tool

void ViewerInteraction::ZoomToolPressInDrawingArea(Point local, Point, int shift, int option, int command,
                                                        int control)
{
    // Set on every press, before the early return, so an Option from an earlier press cannot carry
    // over.
    RezoomRequested = option ? 1 : 0;
    if (!StillDown()) {
        // A click the tool reads only after its release (a quick hand, a busy moment) is the
        // click of the axis zoom all the same: a box of the point, which steps back out (or,
        // with Option, in again). The other modes have no click of their own.
        RecordTheMouseUp();
        if (grid.zoomMode == 0) {
            chart.secondAxisRect = Rect{local.v, local.h, local.v, local.h};
            SetWindowHasUnsavedChanges(1);
            InvalidateDrawingArea();
        }
        return;
    }
    switch (grid.zoomMode) {
    // Any modifier, Option included, makes the X-zoom use a lasso in place of the marquee.
    case 1: XZoomFromADrag(local, shift || option || command || control); break;
    case 0: {
        Rect r = DataObjectDragLimit();
        // The constrained tracking gets the chart's frame as its pane, for a box that keeps the
        // pane's proportions; the free marquee takes any shape.
        if (ConstrainTheZoomToPaneShape()) {
            longRect pane = chart.frame;
            TrackResizeRectPassiveConstrainProportions(local, local, &pane, &r);
        } else {
            TrackMarqueePassive(local, &r);
        }
        RecordTheMouseUp();
        chart.secondAxisRect = r;
        SetWindowHasUnsavedChanges(1);   // the next drawing zooms the chart's axes
        InvalidateDrawingArea();
        break;
    }
    case 2: {
        Rect r = DataObjectDragLimit();
        TrackMarqueePassive(local, &r);
        RecordTheMouseUp();
        // The magnifier acts at once on the box. Unlike the axis zoom it stores no rectangle and
        // does not mark the window as changed here.
        ExecuteMagifierOperation(&r);
        break;
    }
    default: break;
    }
}

// Hides the rows outside the dragged shape. The current zoom state is saved before any row is
// marked, so that an attempt that catches nothing can be taken back.
void ViewerInteraction::XZoomFromADrag(Point local, int anyModifier)
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    long marked = 0;
    // Needed to tell whether this attempt saved a state. With 2 saved before and an empty marquee
    // the number is 3, so one is copied back. A lasso of two points saves none, the number stays
    // 2, and the earlier zoom is left alone.
    const int savedBefore = view->GetNumberOfSavedXZoomStates();
    if (anyModifier) {
        ReArmCursorTracking();
        BxSetTheCursor(kXZoomCursor);
        ShortXYVector* points = nullptr;
        TrackLassoPassive(local, DataObjectDragLimit(), &points);
        RecordTheMouseUp();
        std::unique_ptr<ShortXYVector> owned(points);
        if (points && points->HowMany() > 2) {
            if (PlainPolygon* polygon = MakeThePolygonOfTheLasso(points)) {
                // Saved only once the polygon exists, so a lasso that is too short or fails to
                // build leaves no extra state behind.
                view->TakeACopyOfTheXZoomStateOfThePipeline();
                marked = SetObjectZoomSelectSelectedFromPlainPolygon(polygon);
                delete polygon;
            }
        }
    } else {
        view->TakeACopyOfTheXZoomStateOfThePipeline();
        Rect r = DataObjectDragLimit();
        TrackMarqueePassive(local, &r);
        RecordTheMouseUp();
        marked = SetObjectsToZoomSubsetFromRect(&r);
    }
    drawing.objectZoomChanged = 1;
    if (marked < 1) {
        // Only the state this attempt took goes back, so an earlier X-zoom stays in force.
        if (view->GetNumberOfSavedXZoomStates() > savedBefore && !view->CopyBackThePreviousXZoomStateOfThePipeline())
            drawing.objectZoomReset = 1;
    } else {
        drawing.objectZoomReset = 0;
    }
    // An attempt that marked no row does not count as an unsaved change, although the redraw and
    // the message to the other viewers below still follow.
    if (marked >= 1) SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
    // The value 2 sets a zoom apart from a change of selection, which stores 1.
    activation.lastObjectChange = 2;
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, view, 0);
    window.curveFitRefresh = 1;
}
