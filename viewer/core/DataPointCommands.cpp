// Selecting, hiding, zooming to and recolouring the rows a chart draws, and switching their
// labels. Every change is to the rows' flags and looks, never their values, and goes back to
// the worksheets and every other chart of the same rows through the registry.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace {
// Polygon tests and redraw cells skip an entry whose x holds this value; -32000 fits in an
// int16_t, so without the check it would pass as an ordinary coordinate.
constexpr int16_t kOutOfRange = -32000;

// Copies the selected bit into the last-selection bit, so the two agree afterwards whichever way
// the row stood before.
void Synchronize(ObjectParameters* r)
{
    if (HasObjectBits(r, kObjectSelectedBit))
        SetObjectBits(r, kObjectLastSelectionBit);
    else
        ClearObjectBits(r, kObjectLastSelectionBit);
}

// Besides the selection, this leaves the changed bit set on the row. The selection rule reads that
// bit to tell that an earlier entry of the same pass has already dealt with the row.
void SetSelected(ObjectParameters* r, bool on)
{
    if (on)
        SetObjectBits(r, kObjectSelectedBit);
    else
        ClearObjectBits(r, kObjectSelectedBit);
    SetObjectBits(r, kObjectChangedBit);
    Synchronize(r);
}

// The row of entry i, or null.
ObjectParameters* RowOf(ShortXYVectorWithDataPointer* list, int32_t i)
{
    // A list without a pointer array yields null for every entry, so callers test the result
    // before they touch a row.
    void** rows = list->GetPointerArray();
    return rows ? static_cast<ObjectParameters*>(rows[i]) : nullptr;
}

// Only entry 0 is looked at, after the count has shown that it exists. Later entries may still be
// null, which is why the loops test each row again.
bool UsableList(ShortXYVectorWithDataPointer* list)
{
    return list && list->HowMany() > 0 && RowOf(list, 0);
}

// Whether whole-pixel points lie inside a polygon, as PointInPolygon answers, for many
// points at once: the crossings of every pixel row are worked out once (with the same
// arithmetic, edge by edge), so a point costs a search in its row instead of a walk round
// the whole outline. Rows outside the polygon's box have no crossings.
class RowCrossings {
public:
    // Returning early leaves rows_ empty, and Inside then answers false for every point. That
    // covers a polygon with no points, missing vectors, no finite y, or a place wholly off the
    // pixel range.
    explicit RowCrossings(const PlainPolygon& p)
    {
        const int n = p.numberOfPoints;
        const double* x = p.xVector;
        const double* y = p.yVector;
        if (n <= 0 || !x || !y) return;
        // The first finite y seeds both bounds; starting from the zeros would stretch the box to
        // row 0 for an outline that never reaches it.
        double low = 0.0, high = 0.0;
        bool any = false;
        for (int k = 0; k < n; ++k)
            if (std::isfinite(y[k])) {
                low = any ? std::min(low, y[k]) : y[k];
                high = any ? std::max(high, y[k]) : y[k];
                any = true;
            }
        // Rows beyond the pixels a point can have never hold one.
        if (!any || high < -32768.0 || low > 32767.0) return;
        // Only whole rows within the outline are kept: y from 2.3 to 5.7 gives rows 3 to 5. An
        // outline between two rows, say 2.3 to 2.7, gives 3 and 2 and so a size of zero. The test
        // above has made sure that both ends are in pixel range before the casts.
        first_ = static_cast<int32_t>(std::ceil(std::max(low, -32768.0)));
        const int32_t last = static_cast<int32_t>(std::floor(std::min(high, 32767.0)));
        rows_.resize(static_cast<size_t>(last - first_ + 1));
        // Each vertex j is paired with the one before it, i, beginning with the edge from the last
        // point to the first. The outline is thus closed without repeating its first point.
        for (int j = 0, i = n - 1; j < n; i = j++) {
            const double a = std::min(y[i], y[j]), b = std::max(y[i], y[j]);
            // Level edges never cross a row. Written as a negation, the test also drops an edge
            // with a NaN end, which a plain a >= b would let through.
            if (!(a < b)) continue;
            const int32_t from = std::max(first_, static_cast<int32_t>(std::ceil(std::max(a, -32768.0))));
            const int32_t to = std::min(last, static_cast<int32_t>(std::floor(std::min(b, 32767.0))));
            for (int32_t row = from; row <= to; ++row) {
                const double py = row;
                // The lower end of an edge counts and the upper end does not, so a vertex shared
                // by two edges is not counted twice where the outline passes through it. With
                // edges from y 0 to 5 and from 5 to 10, row 5 belongs to the second alone.
                if (!((y[j] <= py && py < y[i]) || (y[i] <= py && py < y[j]))) continue;
                // Linear interpolation along the edge: from (0, 0) to (10, 20), row 5 crosses at 0
                // + 10 * 5 / 20 = 2.5. The divisor cannot be zero because level edges were
                // skipped.
                const double xc = x[j] + (x[i] - x[j]) * (py - y[j]) / (y[i] - y[j]);
                // No point lies before an undefined crossing, so it never counts.
                if (!std::isnan(xc)) rows_[static_cast<size_t>(row - first_)].push_back(xc);
            }
        }
        // Crossings arrive in edge order, while the binary search in Inside needs them ascending.
        for (std::vector<double>& r : rows_) std::sort(r.begin(), r.end());
    }
    // With crossings at 2 and 8 in a row, x = 5 has one beyond it and is inside, while x = 1 has
    // two and is outside. A crossing equal to the point is not beyond it, so x = 2 is inside and x
    // = 8 is outside.
    bool Inside(int32_t px, int32_t py) const
    {
        if (py < first_ || py - first_ >= static_cast<int32_t>(rows_.size())) return false;
        const std::vector<double>& r = rows_[static_cast<size_t>(py - first_)];
        // Inside when an odd number of crossings lie beyond the point.
        const auto beyond = r.end() - std::upper_bound(r.begin(), r.end(), static_cast<double>(px));
        return (beyond & 1) != 0;
    }

private:
    // The pixel row that rows_[0] stands for; every index into rows_ is the row less this value.
    int32_t first_ = 0;
    // One ascending list of crossing positions per pixel row, filled by the constructor and not
    // altered afterwards.
    std::vector<std::vector<double>> rows_;
};

// The selection rule shared by the marquee and lasso: option deselects (it wins over
// shift), shift adds, no modifier makes the selection exactly what lies inside. A row drawn
// twice that was selected inside stays selected even where it also lies outside.
template <typename Inside>
long ApplyTheSelectionRuleToTheRows(ShortXYVectorWithDataPointer* list, int shift, int option, Inside inside)
{
    // The changed bits of all rows must be clear on entry, as ApplyTheSelectionRule leaves them; a
    // stale bit would keep an outside row selected.
    const int32_t n = list->HowMany();
    // Counts the flips made for entries inside the area. Deselecting a row because it lies outside
    // is not added, so a plain marquee over empty ground that clears five rows returns 0.
    long changed = 0;
    for (int32_t i = 0; i < n; ++i) {
        ObjectParameters* r = RowOf(list, i);
        if (!r) continue;
        const bool in = inside(i);
        const bool selected = HasObjectBits(r, kObjectSelectedBit);
        if (option) {
            if (in && selected) {
                SetSelected(r, false);
                ++changed;
            } else {
                // Rows that keep their selection still get their last-selection bit brought into
                // line, here and in the other branches.
                Synchronize(r);
            }
        } else if (shift) {
            if (in && !selected) {
                SetSelected(r, true);
                ++changed;
            } else {
                Synchronize(r);
            }
        } else if (in) {
            if (!selected) {
                SetSelected(r, true);
                ++changed;
            } else {
                Synchronize(r);
            }
        } else if (!HasObjectBits(r, kObjectChangedBit)) {
            // The changed bit protects a row drawn more than once. If an unselected row has entry
            // 3 inside and entry 7 outside, entry 3 selects it and sets the bit, and entry 7 then
            // leaves it alone.
            if (selected)
                SetSelected(r, false);
            else
                Synchronize(r);
        }
    }
    return changed;
}

// The points whose selection the rule flipped are noted for the redraw that shows them.
template <typename Inside>
long ApplyTheSelectionRule(ViewerInteraction* viewer, ShortXYVectorWithDataPointer* list, int shift,
                           int option, Inside inside)
{
    if (!UsableList(list)) return 0;
    const int32_t n = list->HowMany();
    // The selection as it stood before the rule, one value per entry. This loop alters no
    // selection, so two entries of the same row record the same state.
    std::vector<uint8_t> before(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i)
        if (ObjectParameters* r = RowOf(list, i)) {
            ClearObjectBits(r, kObjectChangedBit);
            before[static_cast<size_t>(i)] = HasObjectBits(r, kObjectSelectedBit);
        }
    const long changed = ApplyTheSelectionRuleToTheRows(list, shift, option, inside);
    ViewerInteraction::DataObjectClickState& noted = viewer->dataObjects;
    noted.flipped.clear();
    noted.flippedLabels = false;
    noted.flippedKnown = true;
    constexpr int kCell = 16;
    std::unordered_set<uint32_t> cells;
    for (int32_t i = 0; i < n; ++i) {
        ObjectParameters* r = RowOf(list, i);
        // Compares the first state with the final one, so a row switched off by one entry and on
        // again by another is not noted.
        if (!r || HasObjectBits(r, kObjectSelectedBit) == (before[static_cast<size_t>(i)] != 0)) continue;
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        if (x == kOutOfRange) continue;
        // Adding 32768 makes coordinates non-negative, so the division rounds the same way
        // everywhere. For x = 100 the column is 32868 / 16 = 2054, whose left edge is 2054 * 16 -
        // 32768 = 96. Columns and rows run to 4095, so both fit in one 32-bit key.
        const auto column = static_cast<uint32_t>((x + 32768) / kCell), row = static_cast<uint32_t>((y + 32768) / kCell);
        // Points that share a cell add a single rectangle, which keeps the list short when many
        // flipped points lie close together.
        if (cells.insert(row << 16 | column).second) {
            const int left = static_cast<int>(column) * kCell - 32768, top = static_cast<int>(row) * kCell - 32768;
            // The last cell starts at 32752 and would end at 32768, one more than an int16_t
            // holds, hence the limit of 32767.
            noted.flipped.push_back(Rect{static_cast<int16_t>(top), static_cast<int16_t>(left),
                                         static_cast<int16_t>(std::min(top + kCell, 32767)),
                                         static_cast<int16_t>(std::min(left + kCell, 32767))});
        }
        // Text can reach beyond the 16-pixel cell of its point, so a flipped row that draws any is
        // flagged separately from the rectangles.
        if (IsNameToBeDrawn(r) || WillObjectBeDrawnAsALabelRatherThenSymbol(r)) noted.flippedLabels = true;
    }
    return changed;
}

// Left and top edges belong to the rectangle, right and bottom do not: from 0 to 10, x = 9 is in
// and x = 10 is out. A rectangle of no width or height holds no point.
bool PointIn(const Rect* r, int16_t x, int16_t y)
{
    return x >= r->left && x < r->right && y >= r->top && y < r->bottom;
}

// Rectangles that merely share an edge do not meet. A box of zero size strictly inside the other
// one does, so a degenerate box can still be caught.
bool RectsMeet(const Rect* a, const Rect& b)
{
    return a->left < b.right && b.left < a->right && a->top < b.bottom && b.top < a->bottom;
}
} // namespace

// Called once the rows have been altered. The callers here pass 1 for a selection, 2 for
// visibility or zoom, and 3 for looks or labels.
void ViewerDialogs::ReportObjectChange(int kind)
{
    InvalidateDrawingArea();
    activation.lastObjectChange = kind;
    // Looks, visibility and zoom of the rows are kept with the viewer; a selection is not.
    if (kind != 1) SetWindowHasUnsavedChanges(1);
    // Redraw and unsaved state are handled even without an application object; only the message to
    // others needs the hub.
    if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(this, chart.dataView, 1);
}

// ---- matching looks --------------------------------------------------------------------------

void ViewerEditCommands::DoSelectMatchingMarkerColor(int shift, int option)
{
    if (!chart.dataView) return;
    // The data view applies shift and option itself; this path does not go through
    // ApplyTheSelectionRule, which works on the drawn points only.
    chart.dataView->SetObjectSelectedFromColor(&chart.controlColour, shift, option);
    ReportObjectChange(1);
}

void ViewerEditCommands::DoSelectMatchingMarkerSymbol(int shift, int option)
{
    if (!chart.dataView) return;
    chart.dataView->SetObjectSelectedFromMarker(chart.markerChoice, shift, option);
    ReportObjectChange(1);
}

void ViewerEditCommands::DoSelectMatchingMarkerSymbolAndColor(int shift, int option)
{
    if (!chart.dataView) return;
    chart.dataView->SetObjectSelectedFromColorAndMarker(&chart.controlColour, chart.markerChoice, shift, option);
    ReportObjectChange(1);
}

void ViewerEditCommands::DoSelectMatchingMarkerColorButNotSymbol(int shift, int option)
{
    if (!chart.dataView) return;
    chart.dataView->SetObjectSelectedFromColorNotMarker(&chart.controlColour, chart.markerChoice, shift, option);
    ReportObjectChange(1);
}

void ViewerEditCommands::DoSelectMatchingMarkerSymbolButNotColor(int shift, int option)
{
    if (!chart.dataView) return;
    chart.dataView->SetObjectSelectedFromMarkerNotColor(&chart.controlColour, chart.markerChoice, shift, option);
    ReportObjectChange(1);
}

void ViewerEditCommands::DoSelectThoseDisplayingLabels(int shift, int option)
{
    if (!chart.dataView) return;
    chart.dataView->SetObjectSelectedFromNameOn(shift, option);
    ReportObjectChange(1);
}

// ---- visibility and zoom subsets ------------------------------------------------------------

void ViewerEditCommands::DoShowHiddenData()
{
    if (!chart.dataView) return;
    chart.dataView->SetLinkOnForAllObjects();
    ReportObjectChange(2);
    // Set by the commands that report kind 2, since they change which rows are shown or zoomed.
    // Commands that only select or recolour leave it alone.
    window.curveFitRefresh = 1;
}

void ViewerEditCommands::DoViewerSelectedObjectsSetDataLinksOff()
{
    if (!chart.dataView) return;
    chart.dataView->SetLinkOffForSelectedAndVisibleObjects();
    ReportObjectChange(2);
    window.curveFitRefresh = 1;
}

void ViewerEditCommands::DoViewerSelectedObjectsToggleSelections()
{
    if (!chart.dataView) return;
    chart.dataView->ToggledVisibleObjectsSelectionState();
    ReportObjectChange(1);
}

void ViewerEditCommands::DoViewerSelectedObjectsX_Zoom_SelectedPoints()
{
    if (!chart.dataView) return;
    // The zoom state has to be copied before the next call replaces it; in the other order the
    // copy would hold the new state.
    chart.dataView->TakeACopyOfTheXZoomStateOfThePipeline();
    chart.dataView->SetXZoomForSelectedAndVisibleObjects();
    ReportObjectChange(2);
    window.curveFitRefresh = 1;
}

void ViewerInteraction::DoViewerClearZoomSubsetFlagForAllObjects()
{
    if (!chart.dataView) return;
    chart.dataView->ClearZoomSubsetFlagForAllObjects();
    ReportObjectChange(2);
    window.curveFitRefresh = 1;
}

// ---- looks ---------------------------------------------------------------------------------

void ViewerEditCommands::DoViewerSelectedObjectsChangeToCurrectSymbol()
{
    if (!chart.dataView) return;
    // The copy must be taken while the rows still have their old looks. The other commands that
    // change looks or labels and make this copy keep the same order.
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetNewMarkerForSelectedObjects(chart.markerChoice);
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSelectedObjectsChangeToCurrentColor()
{
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetNewColorForSelectedObjects(&chart.controlColour);
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSelectedObjectsChangeToCurrentSymbolAndColor()
{
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetNewColorAndMarkerForSelectedObjects(&chart.controlColour, chart.markerChoice);
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSelectedObjectsChangeTextColorToCurrentTextColor()
{
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetTextColorForSelectedAndIsDrawnObjects(&chart.textColour);
    // This command does not use ReportObjectChange: it redraws, clears the changed marks and sends
    // user message 9, so activation.lastObjectChange keeps its earlier value.
    InvalidateDrawingArea();
    chart.dataView->MarkAllObjectsAsUnChanged();
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToUser(static_cast<SourceUserMessage>(9), this, nullptr);
}

void ViewerEditCommands::DoViewerSelectedObjectsCopyLocalMarker()
{
    if (!chart.dataView || !TheGlobalApplicationClass) return;
    ObjectParameters* first = chart.dataView->GetFirstSelectedAndVisibleObject();
    ObjectParameters* store = TheApplicationEventLoop()->GetTheObjectParametersUsedForGlobalCopyAndPaste();
    // The whole record is copied by value into a store held by the application, so a later paste
    // does not depend on this row. With nothing selected and visible, the store keeps what it had.
    if (first && store) *store = *first;
}

void ViewerEditCommands::DoViewerSelectedObjectsPasteLocalMarker()
{
    if (!chart.dataView || !TheGlobalApplicationClass) return;
    ObjectParameters* store = TheApplicationEventLoop()->GetTheObjectParametersUsedForGlobalCopyAndPaste();
    // The store belongs to the application and not to this viewer, so a marker copied in one
    // viewer can be pasted in another.
    if (!store) return;
    chart.dataView->SetAllSelectedAndVisibleObjectsToThis(store);
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSelectedObjectsCalculateAreaUnderCurve() { ExecuteintegrationOfAvailableData(); }

void ViewerEditCommands::SelectAllDataObjects()
{
    // Unlike the commands above, this one only sets the selection; it does not call
    // ReportObjectChange, so redrawing and notifying are not done here.
    if (chart.dataView) chart.dataView->SelectAllObjects();
}

// ---- the drawn-point list ----------------------------------------------------------------

long ViewerInteraction::SetObjectSelectedFromRect(Rect* r, int shift, int option)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!r) return 0;
    // The list may still be null here. ApplyTheSelectionRule checks it before it calls the test,
    // so the lambda never runs on a missing or empty list.
    return ApplyTheSelectionRule(this, list, shift, option, [&](int32_t i) {
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        return PointIn(r, x, y);
    });
}

// Tests the rectangle of each entry instead of its single point, so touching part of a mark is
// enough. An entry that yields no rectangle counts as outside.
long ViewerInteraction::SetObjectSelectedFromRectUseRectVersion(Rect* r, int shift, int option)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!r) return 0;
    return ApplyTheSelectionRule(this, list, shift, option, [&](int32_t i) {
        Rect box{};
        return list->GetRectAndData(i, &box) && RectsMeet(r, box);
    });
}

long ViewerInteraction::SetObjectSelectedFromPlainPolygon(PlainPolygon* p, int shift, int option)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!p) return 0;
    // Built once, before the points are walked, so that each point costs only a search in its own
    // row.
    const RowCrossings crossings(*p);
    return ApplyTheSelectionRule(this, list, shift, option, [&](int32_t i) {
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        return x != kOutOfRange && crossings.Inside(x, y);
    });
}

long ViewerInteraction::SetObjectSelectedFromPlainPolygonUseRectVersion(PlainPolygon* p, int shift, int option)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!p) return 0;
    return ApplyTheSelectionRule(this, list, shift, option, [&](int32_t i) {
        Rect box{};
        // The rectangle is asked for first; without one the polygon is not consulted and the entry
        // counts as outside.
        return list->GetRectAndData(i, &box) && p->AnyOverlapWithThislongRect(&box) != 0;
    });
}

// Only asks, and changes no bits; it stops at the first point found inside.
int ViewerInteraction::AreAnyObjectsInSelectionVarRange(Rect* r)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!r || !UsableList(list)) return 0;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        if (PointIn(r, x, y)) return 1;
    }
    return 0;
}

// Same question as above, asked of the entries' rectangles, so a mark that only reaches into the
// area also answers yes.
int ViewerInteraction::AreAnyObjectsInSelectionVarRangeRectVersion(Rect* r)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!r || !UsableList(list)) return 0;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        Rect box{};
        if (list->GetRectAndData(i, &box) && RectsMeet(r, box)) return 1;
    }
    return 0;
}

long ViewerInteraction::SetObjectsToZoomSubsetFromRect(Rect* r)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!r || !UsableList(list)) return 0;
    const int32_t n = list->HowMany();
    // Clearing is a pass of its own because a row can have several entries. In a single pass, a
    // later entry outside would wipe the mark an earlier one inside had just set.
    for (int32_t i = 0; i < n; ++i)
        if (ObjectParameters* row = RowOf(list, i))
            ClearObjectBits(row, kObjectChangedBit | kObjectZoomedSubsetBit);
    long inside = 0;
    for (int32_t i = 0; i < n; ++i) {
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        ObjectParameters* row = RowOf(list, i);
        if (!row || !PointIn(r, x, y)) continue;
        SetObjectBits(row, kObjectZoomedSubsetBit | kObjectChangedBit);
        // Entries are counted, not rows: a row with two points inside adds two.
        ++inside;
    }
    return inside;
}

// Replaces the zoom subset as the rectangle version does, but asks the polygon about each point
// directly and leaves the changed bit clear on the rows it marks.
long ViewerInteraction::SetObjectZoomSelectSelectedFromPlainPolygon(PlainPolygon* p)
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!p || !UsableList(list)) return 0;
    const int32_t n = list->HowMany();
    for (int32_t i = 0; i < n; ++i)
        if (ObjectParameters* row = RowOf(list, i))
            ClearObjectBits(row, kObjectChangedBit | kObjectZoomedSubsetBit);
    long inside = 0;
    for (int32_t i = 0; i < n; ++i) {
        int16_t x = 0, y = 0;
        list->GetXAndYAndData(i, &x, &y);
        ObjectParameters* row = RowOf(list, i);
        if (!row || x == kOutOfRange || !p->IsPointInPolygon(x, y)) continue;
        SetObjectBits(row, kObjectZoomedSubsetBit);
        ++inside;
    }
    return inside;
}

// Reaches only the rows in the drawn-point list; rows without an entry there keep their zoom bit
// as it was.
void ViewerInteraction::SetAllObjectsToZoomSubsetFromRect()
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!UsableList(list)) return;
    for (int32_t i = 0; i < list->HowMany(); ++i)
        if (ObjectParameters* row = RowOf(list, i)) {
            ClearObjectBits(row, kObjectChangedBit);
            SetObjectBits(row, kObjectZoomedSubsetBit);
        }
}

// ---- labels of the selected points ---------------------------------------------------------

void ViewerEditCommands::DoViewerSetSelectedLabelsOn()
{
    // Pies with slice labels are handled apart, before the data view is looked at. The argument
    // tells the action: 1 on, 0 off, -1 toggle and -5 reset of the offset.
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(1);
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->SetNameDrawFlagForSelectedObjects();
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSetSelectedLabelsOff()
{
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(0);
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->ClearNameDrawFlagForSelectedObjects();
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerToggleSelectedLabels()
{
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(-1);
    if (!chart.dataView) return;
    CreateACopyOfTheObjectsExludingFlags();
    chart.dataView->ToggleNameDrawFlagForSelectedObjects();
    ReportObjectChange(3);
}

void ViewerEditCommands::DoViewerSelectedObjectsResetLabelOffset()
{
    if (IsAPieWithSliceLabels(chart.chartType)) return DoViewerSetPieSliceLabel(-5);
    if (!chart.dataView) return;
    chart.dataView->ResetNameOffsetsOfSelectedObjects();
    InvalidateDrawingArea();
    chart.dataView->MarkAllObjectsAsUnChanged();
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToUser(static_cast<SourceUserMessage>(9), this, nullptr);
}

// ---- what the menus ask of labels and texts ---------------------------------------------------

int ViewerDrawingLoop::AreThereAnyDataObjectsSelectedAndNameDrawn()
{
    ShortXYVectorWithDataPointer* list = window.hitList;
    if (!list) return 0;
    for (int32_t i = 0; i < list->HowMany(); ++i) {
        const ObjectParameters* r = RowOf(list, i);
        // Both bits must be on the same row; one row selected and another one labelled does not
        // count.
        if (r && HasObjectBits(r, kObjectSelectedBit) && HasObjectBits(r, kObjectNameToBeDrawnBit)) return 1;
    }
    return 0;
}

int ViewerDrawingLoop::AreThereAnySelectedAxisText(int* axis)
{
    // The return value says whether anything is selected, while *axis says whether an
    // even-numbered entry is. With only entry 3 selected the result is 1 and *axis is 0; with
    // entry 4 both are 1. A null axis is allowed.
    int any = 0, labelOrTitle = 0;
    for (int i = 0; i < 8; ++i)
        if (window.axisTextSelected[i]) {
            any = 1;
            if (i % 2 == 0) labelOrTitle = 1;
        }
    if (axis) *axis = labelOrTitle;
    return any;
}

int ViewerDrawingLoop::AreThereAnyLegendSelected()
{
    auto selected = [](const TheViewersSwapSpace& r) {
        // The first legend counts only when it is both shown and selected, so a selection left on
        // a hidden legend is ignored. A non-zero colourBarLegendKind counts by itself.
        return (r.legendShown[0] && r.legendSelected[0]) || r.colourBarLegendKind != 0;
    };
    if (selected(chart)) return 1;
    // Without a chart list there is only the current chart, which has just been asked.
    if (!pages.chartList) return 0;
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long i = 0; i < n; ++i) {
        // The active chart was already answered from chart above, so its entry in the list is
        // passed over.
        if (i == pages.activeChart) continue;
        if (const TheViewersSwapSpace* r = GetPointerToLiveCharsDataBlocktNo(i); r && selected(*r)) return 1;
    }
    return 0;
}
