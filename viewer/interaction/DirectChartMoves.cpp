// Direct move and resize of chart panes and legends, chart by chart: each chart in turn is
// loaded into the window and offered the click; its legends come first, then its pane.
// While a chart is offered the click its pane and legends are in window coordinates (the
// page shifted by the page offsets), the coordinates the tracking loops work in; they go
// back to page coordinates before anything else reads them, and undo records always keep
// page coordinates.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/platform/ThemeButtons.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/appearance/Appearance.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/HandleCorners.h"
#include "viewer/selection/SecondLegend.h"
#include "viewer/selection/SelectionClass.h"

#include <memory>

namespace {
// A chart that is hidden, or whose type is either of the two "no chart" values, is not offered the
// click.
bool Valid(const TheViewersSwapSpace& r)
{
    return r.chartShown && r.chartType != kNoChartTypeID && r.chartType != kChartTypeNone;
}

// All four edges count as inside, so a click exactly on `right` or `bottom` still hits.
bool Inside(const Point& p, const longRect& r)
{
    return p.h >= r.left && p.h <= r.right && p.v >= r.top && p.v <= r.bottom;
}

void Shift(longRect& r, int32_t dh, int32_t dv) { r.top += dv, r.bottom += dv, r.left += dh, r.right += dh; }

// Takes its rectangle by value, so the caller's copy keeps its coordinates.
longRect Shifted(longRect r, int32_t dh, int32_t dv)
{
    Shift(r, dh, dv);
    return r;
}

// The loaded chart's pane (with its precise twin) and legends in window coordinates for the
// life of the object, or until Restore.
class WindowCoordinates {
public:
    // The offsets are read once and kept, so Restore takes back exactly what was added here even
    // if the page offsets change while the object lives.
    WindowCoordinates(ViewerInteraction* viewer) : v(viewer)
    {
        dh = v->drawing.globalOffset[0], dv = v->drawing.globalOffset[1];
        Apply(dh, dv);
    }
    // Covers the early returns: a chart that turns the click down is back in page coordinates
    // before the caller loads the next one.
    ~WindowCoordinates() { Restore(); }
    void Restore()
    {
        // Makes a second call harmless. Without the flag, an explicit Restore followed by the
        // destructor would take the offsets off twice.
        if (!shifted) return;
        Apply(-dh, -dv);
        shifted = false;
    }
    // A window rectangle of the loaded chart in page coordinates.
    longRect Page(const longRect& r) const { return Shifted(r, -dh, -dv); }
    int32_t dh = 0, dv = 0;

private:
    // The pane, both legends and the precise twin have to move by the same amount or they drift
    // apart. With a horizontal offset of -30, a pane whose left is 100 goes to 70, and Restore
    // adds 30 to bring it back to 100.
    void Apply(int32_t h, int32_t vv)
    {
        TheViewersSwapSpace& c = v->chart;
        Shift(c.frame, h, vv);
        Shift(c.legendRect[0], h, vv);
        Shift(c.legendRect[1], h, vv);
        DFPRect& d = v->mirrors.liveDiagramArea;
        d.top += vv, d.bottom += vv, d.left += h, d.right += h;
    }
    ViewerInteraction* v;
    bool shifted = true;
};

} // namespace

// Returns 1 once a chart has taken the click and 0 if none did. On either result the chart that
// was active at the start is the one loaded again.
int ViewerInteraction::IsLiveDiagramAreaBeingMovedOrResized(Point* click, int first, int second, int third,
                                                                 int inside)
{
    if (!pages.liveCharts || !click) return 0;
    // With no chart list the loaded chart is the sole candidate, and its index is passed as 0.
    if (!pages.chartList)
        return Valid(chart) ? IsLiveDiagramAreaBeingMovedOrResizedBase(click, first, second, third, inside, 0) : 0;
    const long active = pages.activeChart;
    // The active chart goes back to its slot first, because the loop loads other charts over it.
    ShuffleOutCurrentChartToChartList(active);
    // Topmost chart first: the list's last chart is drawn last.
    for (long j = HowmanyViewerLiveChartsInSwapSpace() - 1; j >= 0; --j) {
        TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(j);
        if (!r || !Valid(*r)) continue;
        ShuffleInThisChartFromChartList(j);
        if (IsLiveDiagramAreaBeingMovedOrResizedBase(click, first, second, third, inside, j)) {
            // The chart that took the click is stored before the active one is reloaded, otherwise
            // its new position and selection would be overwritten. Its rectangles are in page
            // coordinates by now, since the window object ended with the call above.
            ShuffleOutCurrentChartToChartList(j);
            ShuffleInThisChartFromChartList(active);
            return 1;
        }
    }
    ShuffleInThisChartFromChartList(active);
    return 0;
}

int ViewerInteraction::IsLiveDiagramAreaBeingMovedOrResizedBase(Point* click, int first, int second, int third,
                                                                     int inside, long index)
{
    if (!click) return 0;
    WindowCoordinates window(this);
    Rect limit{};
    GetContentRect(limit);
    const bool listed = pages.chartList != nullptr;
    // Without a list the loaded chart counts as the active one whatever the index. This decides
    // which undo record a pane change gets.
    const bool active = !listed || index == pages.activeChart;

    // Every selected, unlocked part moved together, in page coordinates.
    auto moveTheSelection = [&] {
        // The selection's rectangles come in window coordinates from page coordinates.
        window.Restore();
        long count = 0;
        // The array is owned here and released on every way out of the lambda.
        std::unique_ptr<Rect[]> rects(
            CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(&count));
        int dh = 0, dv = 0;
        Rect bounds = limit;
        if (!rects || !TrackMoveRectVectorPassive(*click, rects.get(), count, &bounds, &dh, &dv)) return;
        OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, -dh, -dv);
    };

    // The legends: the first, then the second where the chart draws one.
    for (int k = 0; k < 2; ++k) {
        if (k == 1 && !SecondLegendIsInPlay()) break;
        longRect& legend = chart.legendRect[k];
        // A hidden first legend is skipped rather than ending the loop, so the second can still be
        // hit.
        if (!chart.legendShown[k]) continue;
        // -1 means no handle was hit. The click then counts only if `inside` is set and it lies
        // within the legend.
        if (longRectHit(click->h, click->v, &legend, 5) == -1 && !(inside && Inside(*click, legend))) continue;
        // Selected before the count below, so that an unlocked legend is included in it: a total
        // of 2 means this legend and one other part. A locked legend is selected but starts no
        // move.
        chart.legendSelected[k] = 1;
        if (k == 0) handOver.colourBarSelected = 1;
        if (GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics() >= 2 && !chart.legendLocked[k]) {
            moveTheSelection();
        } else if (!chart.legendLocked[k]) {
            longRect old = window.Page(legend);
            PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, k == 0 ? kUndoFirstLegend : kUndoSecondLegend, &old);
            // `result` goes in holding the limits and comes back holding the tracked rectangle.
            // The legend is set in window coordinates here, and the Restore further down turns it
            // into page coordinates.
            Rect r = RectFromlongRect(legend), result = limit;
            if (TrackMoveRectPassive(*click, &r, &result)) legend = longRectFromRect(result);
        }
        if (chart.legendSelected[k]) {
            UnSelectAllLiveChartsAndLegendsNotInBaseMemory(first, second, third);
            // Without the first flag the legend becomes the chart's sole selected part; with it,
            // the other legend and the pane keep their selection.
            if (!first) {
                chart.legendSelected[1 - k] = 0;
                chart.frameSelected = 0;
            }
        }
        window.Restore();
        InvalidateDrawingArea();
        return 1;
    }

    // The pane.
    longRect& pane = chart.frame;
    // Codes 0 to 3 are the corners left-top, right-top, right-bottom and left-bottom; 4 to 7 are
    // the top, right, bottom and left edges. Above 7 the pane is moved instead of resized, and -1
    // is a miss.
    const int code = longRectHit(click->h, click->v, &pane, 4);
    const bool in = Inside(*click, pane);
    TheViewersSwapSpaceClass* owner = listed ? GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index) : nullptr;
    const uint64_t id = owner ? owner->GetTheUniqueIDForThisLiveChart() : 0;
    const bool grouped = owner && IsThisLiveChartPartOfAGroup(id);
    auto selectThisChartOnly = [&] {
        chart.frameSelected = 1;
        UnSelectAllLiveChartsAndLegendsNotInBaseMemory(first, second, third);
    };
    // A locked pane can still be selected by a handle or an inside click, but it returns before
    // any move or resize.
    if (chart.frameLocked) {
        if (code == -1 && !(inside && in)) return 0;
        selectThisChartOnly();
        window.Restore();
        InvalidateDrawingArea();
        return 1;
    }
    // The pane alone (its group following), or with the first flag the whole selection.
    auto movePane = [&] {
        SetThemeCursor(kThemeOpenHandCursor);
        // Both callers select this pane first, so a count above 1 means something else is selected
        // with it.
        if (first && GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics() > 1) {
            moveTheSelection();
            return;
        }
        longRect old = window.Page(pane);
        // The active chart's pane is recorded as the current one; any other chart's record carries
        // its list index.
        if (active) PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoChartPane, &old);
        else PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoStoredChartPane, &old, index);
        Rect from = RectFromlongRect(pane), result = limit;
        if (TrackMoveRectPassive(*click, &from, &result)) MoveCurrentAndAllLiveChartAreasJoined(&from, &result);
    };
    // For a grouped pane a code above 7 is treated like a miss, so it moves only through an inside
    // click.
    if (code == -1 || (grouped && code > 7)) {
        if (!(inside && in)) {
            if (!first && inside) chart.frameSelected = chart.legendSelected[0] = chart.legendSelected[1] = 0;
            return 0;
        }
        selectThisChartOnly();
        movePane();
        window.Restore();
        InvalidateDrawingArea();
        return 1;
    }

    selectThisChartOnly();
    if (code > 7) {
        movePane();
        window.Restore();
        InvalidateDrawingArea();
        return 1;
    }
    const Rect frame = RectFromlongRect(pane);
    Rect result = limit;
    int resized = 0;
    if (code <= 3) {
        BxSetTheCursor(CursorType(code == 0 || code == 2 ? 5013 : 5012));
        // With the third flag and other objects selected, the shared bounding rectangle is tracked
        // instead of the pane, and the first flag keeps its proportions.
        if (third && AreThereAnyOtherObjectsSelected()) {
            // The selected objects and the pane resized together.
            Rect bounds{};
            FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(&bounds);
            Point movable{}, anchor{};
            FillInMovablePointAndAnchorFromRect(&movable, &anchor, &bounds, click);
            const int ok = first ? TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(movable, anchor, &result)
                                 : TrackResizeRectPassiveMouseAnyWhere(movable, anchor, &result);
            window.Restore();
            if (ok) MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(&bounds, &result);
            InvalidateDrawingArea();
            SetTheCursorRegardless();
            return 1;
        }
        // The diagonally opposite corner stays fixed. Dragging left-bottom, code 3, gives (3 + 2)
        // % 4 = 1, which is right-top.
        const Point moving = CornerOf(frame, code), fixed = CornerOf(frame, (code + 2) % 4);
        resized = first ? TrackResizeRectPassiveConstrainProportions(moving, fixed, &result)
                        : TrackResizeRectPassive(moving, fixed, &result);
    } else {
        BxSetTheCursor(CursorType(code == 4 || code == 6 ? 5011 : 5010));
        Point a{}, b{};
        // The two ends of the opposite edge stay locked: dragging the top edge, code 4, holds the
        // bottom one.
        OppositeEdge(frame, code, &a, &b);
        resized = TrackResizeRectPassiveTwoLockedPoints(*click, a, b, &result);
    }
    if (resized) {
        // Group mates change edge by edge as the pane did; every old pane goes to the undo
        // store first.
        const longRect oldWindow = pane, oldPage = window.Page(pane);
        if (listed && grouped) {
            const long n = HowmanyViewerLiveChartsInSwapSpace();
            for (long k = 0; k < n; ++k) {
                TheViewersSwapSpaceClass* mateOwner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(k);
                TheViewersSwapSpace* mate = GetPointerToLiveCharsDataBlocktNo(k);
                if (k == index || !mateOwner || !mate ||
                    !AreThesePArtOfTheSameGroup(id, mateOwner->GetTheUniqueIDForThisLiveChart()))
                    continue;
                // A mate's frame is recorded as it stands, because only the loaded chart was
                // shifted and the mate is still in page coordinates.
                PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoStoredChartPane, &mate->frame, k);
                longRect old = oldWindow;
                // Only edge differences are applied, so window rectangles can reshape a frame held
                // in page coordinates.
                ShapeJoinedLiveChartAccordingToHitPoint(code, &old, &result, &mate->frame);
            }
        }
        longRect recorded = oldPage;
        if (listed) PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoStoredChartPane, &recorded, index);
        if (active) PutCommandOnBXOtherPlotObjectsUndoStack(nullptr, kUndoChartPane, &recorded);
        // The pane and its precise twin are both set before Restore, which shifts the two by the
        // same offsets.
        pane = longRectFromRect(result);
        mirrors.liveDiagramArea = DFPRect{double(pane.top), double(pane.bottom), double(pane.left), double(pane.right)};
    }
    window.Restore();
    InvalidateDrawingArea();
    SetTheCursorRegardless();
    return 1;
}

// Adds to each edge of `mate` that the handle drags the distance the resized pane's edge
// travelled, leaving the others alone. With code 5, a right edge going from 400 to 430 takes a
// mate's right from 250 to 280. A corner code changes two edges, and a code outside 0 to 7 changes
// nothing.
void ViewerInteraction::ShapeJoinedLiveChartAccordingToHitPoint(int code, longRect* old, Rect* resized,
                                                                     longRect* mate)
{
    if (!old || !resized || !mate) return;
    const bool left = code == 0 || code == 3 || code == 7, right = code == 1 || code == 2 || code == 5;
    const bool top = code == 0 || code == 1 || code == 4, bottom = code == 2 || code == 3 || code == 6;
    if (left) mate->left += resized->left - old->left;
    if (right) mate->right += resized->right - old->right;
    if (top) mate->top += resized->top - old->top;
    if (bottom) mate->bottom += resized->bottom - old->bottom;
}
