// The page's layers: the plottable objects (neither deleted nor group members) in drawing
// order, the chart number of each anchor (the anchors before it in the whole list), both
// taken at once for passes over every index, one anchor per chart, the layer manager's
// reorderable copy of the stacking order and the rebuild of the page list and the chart
// list from it.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationCommands.h"
#include "dialogs/viewer/UserWindowSourceListGenerator.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/core/System.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/PlotableObjectStack.h"

#include <new>
#include <vector>

namespace {
// The pointer tool's value in GetSelectedActionSelButton. Only with this tool does the copy and
// drag filter below look at what is selected; with any other tool it lets every object through.
constexpr int kSelectionPointerTool = 3;

// The list stores untyped pointers and may hold null entries, so every caller tests the result
// before using it.
BXOtherPlotObjects* At(VoidPointerStack* list, int32_t i) { return static_cast<BXOtherPlotObjects*>(list->GetItem(i)); }
// This test defines the plottable numbering. Each function that hands out or takes a plottable
// index must skip exactly the same objects, or the numbers drift apart. States from
// kPageObjectUndoablyDeleted upwards all count as deleted, hence the comparison instead of an
// equality test.
bool Plottable(BXOtherPlotObjects* o) { return o && o->GetState() < kPageObjectUndoablyDeleted && !o->IsMemberOfAGroup(); }
} // namespace

// Kind 0 counts the plottable objects, kind 3 counts group members too, kind 1 counts charts, and
// any other kind gives 0. For a page list of one text line, two grouped lines and one deleted
// object, kind 0 gives 1 and kind 3 gives 3.
int ViewerDrawingLoop::HowmanyPlottableGraphicObjectsOfThisType(int kind)
{
    // A page without a chart list still has one chart, whose data are held in the window itself.
    if (kind == 1) return pages.chartList ? pages.chartList->Howmany() : 1;
    if (kind != 0 && kind != 3) return 0;
    int n = 0;
    if (pages.objects)
        for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
            BXOtherPlotObjects* o = At(pages.objects, i);
            if (!o || o->GetState() >= kPageObjectUndoablyDeleted) continue;
            if (kind == 3 || !o->IsMemberOfAGroup()) ++n;
        }
    // Callers walk the page with this count; an empty page answers 1 as it always has.
    return n == 0 ? 1 : n;
}

// The index is a position among the plottable objects, not in the page list: with [deleted, A,
// grouped, B], index 1 gives B. Each call walks from the start, so a pass over every index is
// better served by IndexThePlottableObjects.
BXOtherPlotObjects* ViewerInteraction::GetPlottableObjectNumber(long index)
{
    if (!pages.objects || index < 0) return nullptr;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        if (!Plottable(o)) continue;
        if (k++ == index) return o;
    }
    return nullptr;
}

// Numbers objects as kind 3 counts them. A group member takes up a number here, so an index from
// this numbering must not be given to GetPlottableObjectNumber.
BXOtherPlotObjects* ViewerInteraction::GetPlottableObjectIncludingMemberNumber(long index)
{
    if (!pages.objects || index < 0) return nullptr;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        if (!o || o->GetState() >= kPageObjectUndoablyDeleted) continue;
        if (k++ == index) return o;
    }
    return nullptr;
}

// Counts the anchors that stand before the object, by state alone. Any object may be passed, not
// just an anchor. An object that is not on the list gets 0, the same answer as the first chart, so
// the caller must know that it is there.
long ViewerDrawingLoop::GetTheLiveChartNumberWhichCorrepondToThis(BXOtherPlotObjects* anchor)
{
    if (!pages.objects) return 0;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        // The comparison comes before the count, so an anchor is not counted as standing before
        // itself.
        if (o == anchor) return k;
        if (o && o->GetState() == kPageObjectChartAnchor) ++k;
    }
    return 0;
}

// The two vectors run in parallel: entry i of each belongs to plottable object i. The list
// [anchor, text, anchor, line], all ungrouped, gives the chart numbers 0, 1, 1, 2. The result
// describes the page list at this moment and must be taken again once the list changes.
void ViewerDrawingLoop::IndexThePlottableObjects(PlottableObjectIndex* index)
{
    if (!index) return;
    index->objects.clear();
    index->chartNumbers.clear();
    if (!pages.objects) return;
    const int32_t count = pages.objects->Howmany();
    index->objects.reserve(static_cast<size_t>(count));
    index->chartNumbers.reserve(static_cast<size_t>(count));
    // Anchors count wherever they sit, group members among them, as the chart-number
    // look-up counts them.
    long anchors = 0;
    for (int32_t i = 0; i < count; ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        if (Plottable(o)) {
            index->objects.push_back(o);
            index->chartNumbers.push_back(anchors);
        }
        // Counted after the entry is stored, so that an anchor's own entry holds its own chart
        // number. A grouped anchor gets no entry but still raises the number of those behind it.
        if (o && o->GetState() == kPageObjectChartAnchor) ++anchors;
    }
}

// Here n counts the plottable anchors from 0; deleted and grouped ones are passed over without a
// number.
BXOtherPlotObjects* ViewerInteraction::GetOtherPlotObjectWhichCorrespondToThisLiveChart(long n)
{
    if (!pages.objects || n < 0) return nullptr;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        if (!Plottable(o) || o->GetState() != kPageObjectChartAnchor) continue;
        if (k++ == n) return o;
    }
    return nullptr;
}

// On a page with one chart the first plottable anchor is the answer. Otherwise the anchor whose
// chart number equals the active chart is looked for, and the result is null if that anchor is a
// group member.
BXOtherPlotObjects* ViewerInteraction::GetTheOtherObjectWhereTheActiveChartSits()
{
    if (!pages.objects) return nullptr;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        if (!Plottable(o) || o->GetState() != kPageObjectChartAnchor) continue;
        if (!pages.chartList || GetTheLiveChartNumberWhichCorrepondToThis(o) == pages.activeChart) return o;
    }
    return nullptr;
}

// Overwrites the pointer in the n-th plottable place and leaves all other places alone. The object
// that stood there is not deleted here, so the caller must still hold it or have placed it
// elsewhere. Returns 0 when there is no such place.
int ViewerInteraction::SetPlottableObjectNumber(long n, BXOtherPlotObjects* object)
{
    if (!pages.objects || n < 0) return 0;
    long k = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        if (!Plottable(At(pages.objects, i))) continue;
        if (k++ == n) {
            pages.objects->SetItem(i, object);
            return 1;
        }
    }
    return 0;
}

int ViewerInteraction::GetPlotableObjectData(int kind, long index, BXOtherPlotObjects** object,
                                                  TheViewersSwapSpaceClass** chartClass,
                                                  TheViewersSwapSpace** chartState, int* isActive)
{
    // Only this output is reset at once. The other three are written by the give helper alone, and
    // some failures return before it runs, so callers set their variables to null first.
    if (isActive) *isActive = 0;
    auto give = [&](BXOtherPlotObjects* o, TheViewersSwapSpaceClass* c, TheViewersSwapSpace* s) {
        if (object) *object = o;
        if (chartClass) *chartClass = c;
        if (chartState) *chartState = s;
    };
    // Needs a chart list and a chart number within it; both have to be settled before the call.
    auto records = [&](long c, BXOtherPlotObjects* o) {
        auto* owner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(int32_t(c)));
        give(o, owner, owner ? owner->GetPointerToViewerSwapSpace() : nullptr);
    };
    if (kind == 0) {
        BXOtherPlotObjects* o = GetPlottableObjectNumber(index);
        if (!o) return 0;
        // An object that is no chart has no chart records and is never reported as active.
        if (o->GetState() != kPageObjectChartAnchor) {
            give(o, nullptr, nullptr);
            return 1;
        }
        // With a single chart there is no stored record to hand out: the caller reads the window's
        // own data, and the chart counts as active.
        if (!pages.chartList) {
            give(o, nullptr, nullptr);
            if (isActive) *isActive = 1;
            return 1;
        }
        const long c = GetTheLiveChartNumberWhichCorrepondToThis(o);
        if (isActive) *isActive = c == pages.activeChart;
        // An anchor without a chart behind it fails, although the object itself is still handed
        // out.
        if (c >= pages.chartList->Howmany()) {
            give(o, nullptr, nullptr);
            return 0;
        }
        records(c, o);
        return 1;
    }
    if (kind == 1) {
        BXOtherPlotObjects* o = GetOtherPlotObjectWhichCorrespondToThisLiveChart(index);
        if (!o) return 0;
        if (isActive) *isActive = index == pages.activeChart;
        if (!pages.chartList) {
            give(o, nullptr, nullptr);
            return 1;
        }
        records(index, o);
        return 1;
    }
    return 0;
}

// Keeps the rule that each chart has an anchor. With 4 charts and the anchors A0 and A1, two new
// ones are placed directly behind A1. Without any anchor there is no place to start from and the
// answer is 0; surplus anchors are left alone and count as success.
int ViewerDrawingLoop::EnsureThatOtherListContainTheRightNumberOfLiveRefs()
{
    if (!pages.objects) return 0;
    const long charts = pages.chartList ? pages.chartList->Howmany() : 1;
    long anchors = 0;
    int32_t lastAnchor = -1;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (BXOtherPlotObjects* o = At(pages.objects, i); o && o->GetState() == kPageObjectChartAnchor)
            ++anchors, lastAnchor = i;
    if (anchors == 0) return 0;
    if (anchors >= charts) return 1;
    // The missing anchors go behind the last anchor, wherever it stands, so that the new
    // charts are drawn right above the others.
    void* behind = pages.objects->GetItem(lastAnchor);
    for (long k = anchors; k < charts; ++k) {
        auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
        if (!anchor) return 0;
        anchor->SetState(kPageObjectChartAnchor);
        anchor->SetSelected(0);
        // The new anchor belongs to this function until the list has taken it, so it is deleted
        // when the insertion fails. Anchors inserted in earlier passes stay on the page.
        if (!pages.objects->InsertBehindExisting(anchor, behind)) {
            delete anchor;
            return 0;
        }
        // The next anchor goes behind this one, which keeps the new anchors in the order of their
        // charts.
        behind = anchor;
        ++anchors;
    }
    return anchors == charts;
}

// With how equal to 1 the chart is made at once from the active pipeline. Any other value only
// opens the source chooser, so the page has no new chart yet when the call returns.
void ViewerDrawingLoop::CreateANewChartInstance(long how)
{
    if (how != 1) {
        ApplicationCommands* app = TheApplicationCommands();
        if (!app) return;
        char title[] = "Select Members For New Chart";
        // One chooser at most exists per window, so the previous one goes first. Should the
        // allocation fail, the member becomes null and the next delete does nothing.
        delete newChartSourceChooser;
        newChartSourceChooser =
            new (std::nothrow) UserWindowSourceListGeneratorForViewer(this, title, app->CreateSourceListForNewUser());
        return;
    }
    CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    UnselectAllPushButtons();
    HandleZoomToolSettings();
    InvalidateDrawingArea();
    AppendTheNewChartsAnchor();
    SetLocalMarkerInUse(1);
}

void ViewerDrawingLoop::AppendTheNewChartsAnchor()
{
    if (!pages.objects) return;
    auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
    if (!anchor) return;
    anchor->SetState(kPageObjectChartAnchor);
    if (!pages.objects->Push(anchor)) delete anchor;
}

// For a single question. The tool test is repeated here so that no index is built when everything
// is drawn anyway; a loop over all objects should build the index once and call the other
// overload.
int ViewerDrawingLoop::ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n)
{
    if (GetSelectedActionSelButton() != kSelectionPointerTool || copyingRectangleArea) return 1;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    return ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(n, layers);
}

// With the pointer tool only selected objects are drawn, unless a rectangle of the page is being
// copied. The layers must have been taken from the page list as it is now, since n is looked up in
// them and not on the page.
int ViewerDrawingLoop::ShouldWeDrawThisObjectDuringCopyExportOutgoingDrag(long n,
                                                                               const PlottableObjectIndex& layers)
{
    if (GetSelectedActionSelButton() != kSelectionPointerTool || copyingRectangleArea) return 1;
    // The null test has to precede the look-up in chartNumbers, which is indexed with n unchecked.
    BXOtherPlotObjects* o = layers.Object(n);
    if (!o) return 0;
    if (o->GetState() != kPageObjectChartAnchor) return o->IsSelected();
    const long c = layers.chartNumbers[static_cast<size_t>(n)];
    if (!pages.chartList) return chart.frameSelected ? 1 : 0;
    // A chart number past the list has no data behind it.
    if (c >= pages.chartList->Howmany()) return 0;
    // The loaded chart's selection is kept in the window; the other charts are asked through their
    // stored records.
    if (c == pages.loadedChart) return chart.frameSelected ? 1 : 0;
    const TheViewersSwapSpace* state = GetPointerToLiveCharsDataBlocktNo(c);
    return state && state->frameSelected ? 1 : 0;
}

// The caller owns the result, which is null if the allocation fails and empty without a page list.
// The rows follow the plottable order but hold pointers into the page objects and chart records,
// so the stack must not outlive them.
PlotableObjectStack* ViewerEditCommands::CreatePlotableObjectStack()
{
    auto* stack = new (std::nothrow) PlotableObjectStack;
    if (!stack || !pages.objects) return stack;
    // One walk over the page: chart numbers count every anchor before, grouped ones too.
    long chartNumber = 0;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        BXOtherPlotObjects* o = At(pages.objects, i);
        const bool anchor = o && o->GetState() == kPageObjectChartAnchor;
        // The number is taken before the plottable test, because a skipped grouped anchor still
        // uses up its chart number.
        const long c = anchor ? chartNumber++ : -1;
        if (!Plottable(o)) continue;
        TheViewersSwapSpaceClass* owner = nullptr;
        TheViewersSwapSpace* state = nullptr;
        int active = 1;
        if (anchor && pages.chartList) {
            active = c == pages.activeChart;
            if (c >= pages.chartList->Howmany()) continue;   // no data behind the row
            owner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(int32_t(c)));
            state = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
        }
        PlotableObject r;
        r.object = o;
        if (anchor) {
            // The loaded chart's data live in the window, the others' in their stored state.
            const bool loaded = !pages.chartList || c == pages.loadedChart;
            TheViewersSwapSpace* s = loaded ? &chart : state;
            if (!s) continue;
            // For the loaded chart the frame and flags come from the window, while these two still
            // name its stored record. On a page with one chart both are null.
            r.chartClass = owner;
            r.chartState = state;
            r.active = pages.chartList ? uint8_t(active) : 1;
            r.frame = &s->frame;
            r.legendRect = &s->legendRect[0];
            r.secondLegendRect = &s->legendRect[1];
            r.selected = uint8_t(s->frameSelected);
            r.legendSelected = uint8_t(s->legendSelected[0]);
            r.secondLegendSelected = uint8_t(s->legendSelected[1]);
            r.legendShown = uint8_t(s->legendShown[0]);
            // A second legend counts only where the chart draws one.
            r.secondLegendShown =
                uint8_t(s->legendShown[1] && (loaded ? SecondLegendIsInPlay() : SecondLegendIsInPlay(s)));
            r.visible = uint8_t(s->chartShown && IsAValidChartID(s->chartType));
            r.legendLocked = uint8_t(s->legendLocked[0]);
            r.secondLegendLocked = uint8_t(s->legendLocked[1]);
            r.locked = uint8_t(s->frameLocked);
            // The plot area: the pane divided by 1 + 2 x border on each axis.
            const double W = s->frame.right - s->frame.left, H = s->frame.bottom - s->frame.top;
            // For a pane 400 wide and a border of 0.1 the plot area is 400 / 1.2 = 333.3 wide, so
            // each side moves in by 33.3: left 0 becomes 33 and right 400 becomes 367. An empty
            // pane gets no inset, which also avoids dividing by zero.
            const double ix = W > 0 ? (W - W / (W + 2 * W * s->borderX) * W) * 0.5 : 0;
            const double iy = H > 0 ? (H - H / (H + 2 * H * s->borderY) * H) * 0.5 : 0;
            r.textFrame = {int32_t(NearestInteger(s->frame.top + iy)), int32_t(NearestInteger(s->frame.bottom - iy)),
                           int32_t(NearestInteger(s->frame.left + ix)), int32_t(NearestInteger(s->frame.right - ix))};
        } else {
            r.frame = o->GetFrame();
            r.selected = uint8_t(o->IsSelected());
            r.visible = uint8_t(!o->IsInvisible());
            r.locked = uint8_t(o->IsLocked());
            r.hasFill = uint8_t(o->HasAFill());
            r.hasLine = uint8_t(o->HasALine());
        }
        const bool textBox = o->GetState() == kPageObjectTextLine && o->GetFrameSurroundingText(&r.textFrame);
        // A text line's frame can only be set after the push: set before, it would point into the
        // local row, which ends with this pass.
        if (!stack->Push(&r)) continue;
        // A text line's frame is the copy's own text frame.
        if (textBox) stack->GetLast()->frame = &stack->GetLast()->textFrame;
    }
    return stack;
}

// Entry j of order names the stack row that goes into the j-th plottable place: objects A, B, C
// with the order 2, 0, 1 become C, A, B. The order needs one entry per row and must name each row
// once, as only the range is tested here. Returns 0 if the rows do not fit the page.
int ViewerInteraction::RebuildTheMainPlotStackFromPlotableObjectStackAndIndex(PlotableObjectStack* stack,
                                                                                    long* order)
{
    if (!stack || !order) return 0;
    const long n = stack->Howmany();
    // An empty stack is let through separately, because the count answers 1 for an empty page and
    // would never match it.
    if (HowmanyPlottableGraphicObjectsOfThisType(0) != n && !(n == 0)) return 0;
    TheViewersSwapSpaceClass* activeOwner = nullptr;
    const long oldActive = pages.activeChart;
    if (pages.chartList) {
        // The window's chart is written to its record first, so that the record being moved
        // carries the current values. The active chart is then remembered by pointer, since its
        // number may change below.
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        activeOwner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(pages.activeChart));
        // Each anchor is stamped with its old chart number while the page list still has the old
        // order; the look-up would give other numbers after the move.
        for (long j = 0; j < n; ++j)
            if (PlotableObject* r = stack->GetItem(j); r && r->object && r->object->GetState() == kPageObjectChartAnchor)
                r->object->SetUniqueIDForLiveChart(GetTheLiveChartNumberWhichCorrepondToThis(r->object));
    }
    // All rows are copied before the first place is written, so an index out of range returns with
    // the page order untouched.
    std::vector<PlotableObject> items;
    items.reserve(size_t(n));
    for (long j = 0; j < n; ++j) {
        PlotableObject* r = order[j] >= 0 && order[j] < n ? stack->GetItem(order[j]) : nullptr;
        if (!r) return 0;
        items.push_back(*r);
    }
    // The plottable places of the page list, found in one walk, take the items in order.
    std::vector<int32_t> places;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i)
        if (Plottable(At(pages.objects, i))) places.push_back(i);
    for (long j = 0; j < n; ++j) {
        if (size_t(j) >= places.size()) {
            SendCharMessage("@df g56");
            break;
        }
        // Only plottable places are written, so deleted objects and group members stay where they
        // are: [A, grouped, B] with the order 1, 0 becomes [B, grouped, A].
        pages.objects->SetItem(places[size_t(j)], items[size_t(j)].object);
    }
    if (pages.chartList) {
        // The chart list follows the anchors: the l-th anchor in the new order puts its chart at
        // place l. The owners come from the copied rows, so overwriting a place loses no chart
        // that is still to be set.
        long l = 0;
        for (const PlotableObject& r : items) {
            if (!r.object || r.object->GetState() != kPageObjectChartAnchor) continue;
            if (r.chartClass) pages.chartList->SetItem(int32_t(l), r.chartClass);
            if (r.chartClass && r.chartClass == activeOwner) {
                // A cross-check with the stamped number. A mismatch is only reported; the move
                // goes on.
                if (r.object->GetUniqueIDOfLiveChart() != oldActive) {
                    SysBeep(100);
                    SendCharMessage("@df g56x");
                }
                // The window still holds the same chart, so nothing is loaded again and only its
                // number changes. If charts 0 and 1 swap while 0 is active, both members become 1.
                pages.activeChart = pages.loadedChart = int32_t(l);
            }
            ++l;
        }
    }
    return 1;
}
