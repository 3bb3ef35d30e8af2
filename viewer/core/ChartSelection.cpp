// Selecting, locking, bounding and snapping the chart frames and legends of a page, and
// the messages through which the live-chart, object-manager and transparency palettes
// change charts.
#include "viewer/core/ViewerPointer.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "viewer/interaction/ChartTypeTests.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/selection/SecondLegend.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {
// Copies the eight bytes out instead of casting the pointer, because the payload offsets used
// below, such as 4, 12, 20 and 28, need not be aligned for a double. The payload must not be null;
// callers test it first.
double DoubleAt(const void* payload, size_t offset)
{
    double value;
    std::memcpy(&value, static_cast<const uint8_t*>(payload) + offset, sizeof value);
    return value;
}

uint8_t ByteAt(const void* payload, size_t offset)
{
    return static_cast<const uint8_t*>(payload)[offset];
}

// Reads through a byte copy for the same reason as DoubleAt, in the machine's own byte order.
int32_t IntAt(const void* payload, size_t offset)
{
    int32_t value;
    std::memcpy(&value, static_cast<const uint8_t*>(payload) + offset, sizeof value);
    return value;
}

// Touching edges count as inside, so a rectangle equal to the area is enclosed by it.
bool Inside(const longRect& r, const longRect& area)
{
    return r.left >= area.left && r.top >= area.top && area.right >= r.right && area.bottom >= r.bottom;
}

// Stretches the bounds just far enough to take in r shifted by dh and dv, and never shrinks them.
// The comparison is done in long and only the result is narrowed to the 16-bit sides of a Rect.
void Widen(Rect* bounds, const longRect& r, int32_t dh, int32_t dv)
{
    bounds->top = static_cast<short>(std::min<long>(bounds->top, r.top + dv));
    bounds->left = static_cast<short>(std::min<long>(bounds->left, r.left + dh));
    bounds->bottom = static_cast<short>(std::max<long>(bounds->bottom, r.bottom + dv));
    bounds->right = static_cast<short>(std::max<long>(bounds->right, r.right + dh));
}
} // namespace

// Answers 1 when a lies within b, shared edges included, and 0 otherwise or when either pointer is
// null.
int ViewerInteraction::IslongRectFrameEnclosedBylongRect(longRect* a, longRect* b)
{
    return a && b && Inside(*a, *b) ? 1 : 0;
}

// The loaded chart is held apart from the records in the chart list, so an edit has to reach both
// or the two would disagree. Without listed charts only the loaded one is edited.
template <typename Edit>
void ViewerEditCommands::ForTheLoadedAndEveryListedChart(Edit edit)
{
    edit(chart);
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long k = 0; k < n; ++k)
        if (TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(k)) edit(*record);
}

// Clears the selection of frames and both legends but leaves their locks as they are. It does not
// redraw.
int ViewerEditCommands::UnselectAllLiveChartsAndLegends()
{
    ForTheLoadedAndEveryListedChart([](TheViewersSwapSpace& r) {
        r.frameSelected = 0;
        r.legendSelected[0] = r.legendSelected[1] = 0;
    });
    return 1;
}

// Adds to the selection: what lies wholly in the area is marked, and what lies outside keeps the
// state it had. A caller wanting a fresh selection must clear the old one first. A null area
// changes nothing.
int ViewerInteraction::SelectAllLiveChartsAndLegendsFromRect(Rect* area)
{
    if (!area) return 1;
    // A longRect is filled in the order top, bottom, left, right, unlike a Rect, which goes top,
    // left, bottom, right; copying the sides in Rect order would swap two of them.
    const longRect a{area->top, area->bottom, area->left, area->right};
    ForTheLoadedAndEveryListedChart([&a](TheViewersSwapSpace& r) {
        if (Inside(r.frame, a)) r.frameSelected = 1;
        for (int k = 0; k < 2; ++k)
            if (Inside(r.legendRect[k], a)) r.legendSelected[k] = 1;
    });
    return 1;
}

// The frame and each legend are locked separately, each by its own selection flag; unselected
// parts keep the lock state they had.
int ViewerEditCommands::LockAllSelectedChartsAndLegends()
{
    ForTheLoadedAndEveryListedChart([](TheViewersSwapSpace& r) {
        if (r.frameSelected) r.frameLocked = 1;
        for (int k = 0; k < 2; ++k)
            if (r.legendSelected[k]) r.legendLocked[k] = 1;
    });
    return 1;
}

// The reverse of LockAllSelectedChartsAndLegends: it opens the locks of selected parts only, and
// the selection itself stays.
int ViewerEditCommands::UnLockAllSelectedChartsAndLegends()
{
    ForTheLoadedAndEveryListedChart([](TheViewersSwapSpace& r) {
        if (r.frameSelected) r.frameLocked = 0;
        for (int k = 0; k < 2; ++k)
            if (r.legendSelected[k]) r.legendLocked[k] = 0;
    });
    return 1;
}

// Gathers page objects first and then chart frames and legends, taking only what is selected and
// not locked. The result is shifted by the scroll offset; if nothing qualifies, all four sides
// stay -1.
void ViewerInteraction::FillInBoundingRectForAllSelectedAndUnlockedObjects(Rect* bounds)
{
    if (!bounds) return;
    *bounds = Rect{-1, -1, -1, -1};
    const int32_t dh = editing.scrollOffset[0], dv = editing.scrollOffset[1];
    bool first = true;
    if (VoidPointerStack* objects = pages.objects)
        for (int32_t k = 0; k < objects->Howmany(); ++k) {
            auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (!object || !object->IsSelected() || object->IsLocked()) continue;
            longRect box{};
            object->FillInBoundingBox(&box);
            // The first object that qualifies replaces the starting rectangle outright; later ones
            // only stretch it.
            if (first) {
                *bounds = Rect{static_cast<short>(box.top + dv), static_cast<short>(box.left + dh),
                               static_cast<short>(box.bottom + dv), static_cast<short>(box.right + dh)};
                first = false;
            } else {
                Widen(bounds, box, dh, dv);
            }
        }
    // A chart that is not shown adds nothing, not even its selected legends. A legend must itself
    // be shown, selected and unlocked.
    auto widenByChart = [&](TheViewersSwapSpace& r) {
        if (!r.chartShown) return;
        if (r.frameSelected && !r.frameLocked) Widen(bounds, r.frame, dh, dv);
        if (r.legendShown[0] && r.legendSelected[0] && !r.legendLocked[0]) Widen(bounds, r.legendRect[0], dh, dv);
        // The second legend's flags and rectangle count only for chart types that have one, so
        // values left in the record of another type cannot stretch the bounds.
        if (ChartTypeHasSecondLegend(r.chartType) && r.legendShown[1] && r.legendSelected[1] && !r.legendLocked[1])
            Widen(bounds, r.legendRect[1], dh, dv);
    };
    // Without a chart list the loaded chart is the only one. With a list the records are read
    // instead, the loaded chart's among them.
    if (!pages.chartList) {
        widenByChart(chart);
        return;
    }
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long k = 0; k < n; ++k)
        if (TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(k)) widenByChart(*record);
}

// Types 1 and 2 move a rectangle by its top left or bottom right corner; 4, 5 and 7 snap the top
// left corner, the bottom right corner or both, each on its own. Any other type returns before
// anything is touched.
void ViewerEditCommands::SnapSelectedLiveChartOrLegendToGrid(int type)
{
    if (type != 1 && type != 2 && type != 4 && type != 5 && type != 7) return;
    // One rectangle snapped by the rule of the type; a legend keeps its size, so only its
    // left and top are stored.
    auto snap = [this, type](longRect& r, bool frame) {
        const long width = r.right - r.left, height = r.bottom - r.top;
        // Rectangles of 2 pixels or less either way are left alone, which also passes over one
        // whose sides are all the same value.
        if (width <= 2 || height <= 2) return;
        long gh = r.left, gv = r.top, gh2 = r.right, gv2 = r.bottom;
        switch (type) {
        case 1:
            // The size is measured before the move, so a frame keeps it: left 103 and right 203
            // with the nearest grid position at 100 become 100 and 200.
            FindNearestGridPosition(r.left, r.top, &gh, &gv);
            r.left = gh, r.top = gv;
            if (frame) r.right = gh + width, r.bottom = gv + height;
            break;
        case 2:
            // Here the bottom right corner leads and the other follows at the old size: right 203
            // snapped to 200 with a width of 100 puts left at 100.
            FindNearestGridPosition(r.right, r.bottom, &gh, &gv);
            if (frame) r.right = gh, r.bottom = gv;
            r.left = gh - width, r.top = gv - height;
            break;
        case 4:
            FindNearestGridPosition(r.left, r.top, &gh, &gv);
            // The right and bottom sides stay put, so the snap is dropped when it would leave 2
            // pixels or less in either direction.
            if (r.right - gh > 2 && r.bottom - gv > 2) r.left = gh, r.top = gv;
            break;
        case 5:
            // This type changes only the right and bottom sides, which are not stored for a
            // legend, so a legend has nothing to do here.
            if (!frame) return;
            FindNearestGridPosition(r.right, r.bottom, &gh, &gv);
            if (gh - r.left > 2 && gv - r.top > 2) r.right = gh, r.bottom = gv;
            break;
        default: // 7
            FindNearestGridPosition(r.left, r.top, &gh, &gv);
            if (r.right - gh > 2 && r.bottom - gv > 2) {
                FindNearestGridPosition(r.right, r.bottom, &gh2, &gv2);
                // Both corners may snap to the same grid position, so the snapped pair is tested
                // again before anything is stored. With a spacing of 20, left 98 and right 108
                // both go to 100: the first test passes with 8 pixels left, this one fails with 0,
                // and the rectangle stays as it was.
                if (gh2 - gh > 2 && gv2 - gv > 2) {
                    r.left = gh, r.top = gv;
                    if (frame) r.right = gh2, r.bottom = gv2;
                }
            }
            break;
        }
    };
    auto snapChart = [&](TheViewersSwapSpace& r) {
        if (r.frameSelected && !r.frameLocked && r.chartShown) snap(r.frame, true);
        for (int k = 0; k < 2; ++k)
            if (r.legendSelected[k] && !r.legendLocked[k]) snap(r.legendRect[k], false);
    };
    if (!pages.chartList) {
        snapChart(chart);
        return;
    }
    const long n = HowmanyViewerLiveChartsInSwapSpace();
    for (long k = 0; k < n; ++k) {
        TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(k);
        if (!record) continue;
        snapChart(*record);
        // Only the records were snapped in this loop, so the loaded chart takes over the resulting
        // rectangles; otherwise it would still hold the old positions.
        if (k == pages.loadedChart) {
            chart.frame = record->frame;
            chart.legendRect[0] = record->legendRect[0];
            chart.legendRect[1] = record->legendRect[1];
        }
    }
}

// Applies the edit to the record at the index and, when that is the active chart, to the loaded
// chart as well. When there is no such record, the edit goes to the loaded chart alone.
template <typename Edit>
void ViewerInteraction::EditOneChart(long index, Edit edit)
{
    if (TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index)) {
        edit(*record);
        if (index == pages.activeChart) edit(chart);
    } else {
        edit(chart);
    }
}

// The message decides how the payload is read: as a record of values at fixed byte offsets, a list
// of chart numbers or a name. A case that breaks out ends in a redraw of the page, while one that
// returns skips it. The answer is 1 except for message 25.
int ViewerPointer::MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long index,
                                                                void* payload)
{
    const int m = static_cast<int>(message);
    if (m < 0 || m > 25) return 1;
    // The frame the moving and sizing messages start from.
    TheViewersSwapSpace* record = GetPointerToLiveCharsDataBlocktNo(index);
    // Taken before any edit, so that the cases below can change one side or pair of sides and
    // carry the others over unchanged.
    const longRect frame = record ? record->frame : chart.frame;
    auto setFrame = [&](const longRect& to) { EditOneChart(index, [&to](TheViewersSwapSpace& r) { r.frame = to; }); };
    auto pixels = [this](double x, double y, long* h, long* v) {
        GetScreenCoordinatesFromRealWorldCoordinates(x, y, h, v, 0);
    };
    auto units = [this](long h, long v, double* x, double* y) { GetRealWordCoordinatesForCoordinates(h, v, x, y, 0); };
    switch (m) {
    case 0:
    case 1:
        CreateNewChartUsingAcivePipelineAndNewChartAttributes();
        UnselectAllPushButtons();
        SetLocalMarkerInUse(1);
        InvalidateDrawingArea();
        return 1;
    // Only leaves a request behind; no chart is made or redrawn here.
    case 2:
    case 3:
        editing.newChartMemberSelectionRequest = 1;
        return 1;
    case 4:
        editing.activeChartHighlight = index;
        break;
    case 5:
        if (payload) {
            ReOrderTheLiveCharts(static_cast<long*>(payload));
            InvalidateDrawingArea();
        }
        return 1;
    // Changes nothing and only has the page redrawn.
    case 6:
        break;
    // Like the other cases that read a value, this one returns without a redraw when the payload
    // is null.
    case 7:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.axes2DDrawn = ByteAt(payload, 36); });
        break;
    case 8:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.legendOn = ByteAt(payload, 37); });
        break;
    case 9:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.chartShown = ByteAt(payload, 0); });
        break;
    case 10:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.borderX = DoubleAt(payload, 40); });
        break;
    case 11:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.borderY = DoubleAt(payload, 48); });
        break;
    // Moves the frame vertically and keeps its pixel height. The conversion needs both
    // coordinates, but only v is used. A frame under 11 pixels high is not moved, though the page
    // is still redrawn.
    case 12: {
        if (!payload) return 1;
        const long height = frame.bottom - frame.top;
        if (height < 11) break;
        long h = 0, v = 0;
        pixels(DoubleAt(payload, 20), DoubleAt(payload, 4), &h, &v);
        longRect to = frame;
        to.top = static_cast<int32_t>(v);
        to.bottom = static_cast<int32_t>(v + height);
        setFrame(to);
        break;
    }
    case 13:
        if (!payload) return 1;
        EditOneChart(index, [payload](TheViewersSwapSpace& r) { r.xZoomAllowed = ByteAt(payload, 38); });
        break;
    // The height arrives in real-world units, so the top is converted to those units, the height
    // added there and the sum turned back into pixels: a top at 2 and a height of 3 put the bottom
    // at the pixel for 5. The test is written so that an undefined number is refused along with
    // zero and negatives.
    case 14: {
        if (!payload) return 1;
        const double height = DoubleAt(payload, 12);
        if (!(height > 0)) break;
        double x = 0, y = 0;
        units(frame.left, frame.top, &x, &y);
        long h = 0, v = 0;
        pixels(x, y + height, &h, &v);
        longRect to = frame;
        to.bottom = static_cast<int32_t>(v);
        setFrame(to);
        break;
    }
    case 15: {
        if (!payload) return 1;
        const long width = frame.right - frame.left;
        if (width < 11) break;
        long h = 0, v = 0;
        pixels(DoubleAt(payload, 20), DoubleAt(payload, 4), &h, &v);
        longRect to = frame;
        to.left = static_cast<int32_t>(h);
        to.right = static_cast<int32_t>(h + width);
        setFrame(to);
        break;
    }
    // The horizontal twin of message 14: the left side stays and the right one follows from the
    // new width.
    case 16: {
        if (!payload) return 1;
        const double width = DoubleAt(payload, 28);
        if (!(width > 0)) break;
        double x = 0, y = 0;
        units(frame.left, frame.top, &x, &y);
        long h = 0, v = 0;
        pixels(x + width, y, &h, &v);
        longRect to = frame;
        to.right = static_cast<int32_t>(h);
        setFrame(to);
        break;
    }
    // Sets position and size together from the top, height, left and width at offsets 4, 12, 20
    // and 28. The values go straight into the loaded chart; the index is not used.
    case 17: {
        if (!payload) return 1;
        const double top = DoubleAt(payload, 4), height = DoubleAt(payload, 12);
        const double left = DoubleAt(payload, 20), width = DoubleAt(payload, 28);
        long h1 = 0, v1 = 0, h2 = 0, v2 = 0;
        pixels(left, top, &h1, &v1);
        pixels(left + width, top + height, &h2, &v2);
        chart.frame = longRect{static_cast<int32_t>(v1), static_cast<int32_t>(v2), static_cast<int32_t>(h1),
                               static_cast<int32_t>(h2)};
        // Each legend has a top and a left of 8 bytes each, so the first pair lies at 56 and 64
        // and the second at 72 and 80. A left that is not above 0 leaves that legend where it is.
        for (int k = 0; k < 2; ++k) {
            const double legendLeft = DoubleAt(payload, 64 + 16 * k), legendTop = DoubleAt(payload, 56 + 16 * k);
            if (!(legendLeft > 0)) continue;
            long h = 0, v = 0;
            pixels(legendLeft, legendTop, &h, &v);
            chart.legendRect[k].left = static_cast<int32_t>(h);
            chart.legendRect[k].top = static_cast<int32_t>(v);
        }
        break;
    }
    case 18:
        ChangeToThisChartAsActiveChart(index);
        InvalidateDrawingArea();
        return 1;
    case 19:
        DeleteThisLiveChartWithAllItsBellsAndWhistles(index);
        InvalidateDrawingArea();
        return 1;
    // With a chart list but no record at the index the name is dropped, whereas EditOneChart would
    // have given it to the loaded chart. The copies are bounded by the size of the name field.
    case 20: {
        if (!payload) return 1;
        const char* name = static_cast<const char*>(payload);
        if (!pages.chartList) {
            CopyTextWithinSize(chart.name, sizeof chart.name, name);
        } else if (record) {
            CopyTextWithinSize(record->name, sizeof record->name, name);
            if (index == pages.activeChart) CopyTextWithinSize(chart.name, sizeof chart.name, name);
        }
        return 1;
    }
    case 21:
        OverLayTheChartsInList(index, static_cast<long*>(payload));
        break;
    case 22:
        JoinTheseLiveCharts(static_cast<long*>(payload), index);
        return 1;
    case 23:
        UnJoinTheseLiveCharts(static_cast<long*>(payload), index);
        return 1;
    // The charts are laid over each other first and then joined into a group; messages 21 and 22
    // do one of the two steps each.
    case 24:
        OverLayTheChartsInList(index, static_cast<long*>(payload));
        JoinTheseLiveCharts(static_cast<long*>(payload), index);
        break;
    // The range test at the top leaves only 25 for this branch, and its answer is passed back to
    // the caller.
    default: // 25
        return AreAnyOfTheseChartsPartOfAGroup(static_cast<long*>(payload), index);
    }
    DrawThePageAndShowItNow();
    return 1;
}

void ViewerPointer::MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(
    PalletteToOwnerWindowMessage message, long count, void* payload)
{
    VoidPointerStack* objects = pages.objects;
    SearchableBxNamedObjectList* list = editing.objectManagerList;
    // Decides which page objects have a place in the manager's list: the chart anchor in any case,
    // others only when ungrouped and not deleted. Messages 0 and 1 both count positions with it,
    // so they must keep using the same test.
    auto listed = [](BXOtherPlotObjects* object) {
        return object->GetState() == kPageObjectChartAnchor ||
               (!object->IsMemberOfAGroup() && object->GetState() < kPageObjectUndoablyDeleted);
    };
    switch (static_cast<int>(message)) {
    // Here count is a position in the manager's list, not a number of entries.
    case 0: {
        if (!objects || !list) return;
        long position = 0;
        for (int32_t k = 0; k < objects->Howmany(); ++k) {
            auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (!object || !listed(object)) continue;
            // The position advances only for listed objects. With a listed, a grouped and another
            // listed object, position 1 is the third object on the page, not the second.
            if (position++ != count) continue;
            void* entry = list->GetPointerToDataAbsolutePos(static_cast<int32_t>(count));
            if (!entry) return;
            const uint8_t on = ByteAt(entry, 0);
            // The anchor stands for the charts as a whole, so its switch goes to the viewer's own
            // setting; for other objects the flag is turned round, since they store being
            // invisible.
            if (object->GetState() == kPageObjectChartAnchor)
                editing.showCharts = on;
            else
                object->SetInvisible(on == 0);
            DrawThePageAndShowItNow();
            return;
        }
        return;
    }
    // Here count is the number of entries and must equal the list's length. The payload is the new
    // order: slot k receives the object that stood at position order[k].
    case 1: {
        if (!list || list->Howmany() != count || !payload || !objects || count <= 0) return;
        auto* order = static_cast<int32_t*>(payload);
        if (!CheckIPlistForUniqueNess(order, static_cast<int32_t>(count))) {
            Core_Sys_Beep(100);
            SendCharMessage("@bs 3467k");
            return;
        }
        // A new order names every listed position once.
        for (long k = 0; k < count; ++k)
            if (order[k] < 0 || order[k] >= count) {
                Core_Sys_Beep(100);
                SendCharMessage("@bs 3467k");
                return;
            }
        // The objects are collected before any slot is written, since writing while reading would
        // overwrite objects still to be placed.
        std::vector<BXOtherPlotObjects*> members;
        std::vector<int32_t> places;
        for (int32_t k = 0; k < objects->Howmany(); ++k) {
            auto* object = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (!object || !listed(object)) continue;
            if (static_cast<long>(members.size()) >= count) return;
            members.push_back(object);
            places.push_back(k);
        }
        // The reorder goes ahead only when every item of the page is a listed one; a grouped or
        // deleted object makes the counts differ and nothing is moved.
        if (objects->Howmany() != count || static_cast<long>(members.size()) != count) return;
        // For objects A, B, C and the order 2, 0, 1 the slots become C, A, B.
        for (long k = 0; k < count; ++k) objects->SetItem(places[k], members[static_cast<size_t>(order[k])]);
        // The list gets the same order as the page objects, so that a position still means the
        // same object in both.
        list->ReOrderAccordingToThisIPList(order);
        // The caller's array is set back to 0, 1, 2 and so on, which describes the arrangement now
        // in place. This must wait until the list has read the order.
        for (long k = 0; k < count; ++k) order[k] = static_cast<int32_t>(k);
        DrawThePageAndShowItNow();
        return;
    }
    case 2: {
        if (!list || list->Howmany() != count) return;
        // Entries hold transparency while the setters take opacity: 0.25 becomes 0.75, and the
        // mark -1 becomes 2.
        auto fromTransparency = [](double t) { return 1.0 - t; };
        for (int32_t e = 0; e < count; ++e) {
            void* entry = list->GetPointerToDataAbsolutePos(e);
            if (!entry) continue;
            const int32_t kind = IntAt(entry, 0), index = IntAt(entry, 12);
            const double t16 = DoubleAt(entry, 16), t24 = DoubleAt(entry, 24);
            const double t32 = DoubleAt(entry, 32), t40 = DoubleAt(entry, 40);
            // Any kind but -1 means a page object, and index is then its place among the page's
            // objects. The value at 24 is for the fill and the one at 16 for the line, so they are
            // passed in reverse order.
            if (kind != -1) {
                auto* object = objects ? static_cast<BXOtherPlotObjects*>(objects->GetItem(index)) : nullptr;
                if (object)
                    object->SetFillAndLineOpaqueness(static_cast<float>(fromTransparency(t24)),
                                                     static_cast<float>(fromTransparency(t16)));
                continue;
            }
            // The viewer's own opacities; -1 leaves one as it is.
            auto setLoaded = [&]() {
                const bool threeD = AreYouAThreeDContextWhichNeeds3DFillOpaqueness(chart.chartType);
                // The mark is tested before the conversion, as afterwards it would be stored as an
                // opacity of 2.
                if (t16 != -1) mirrors.opacities[0] = static_cast<float>(fromTransparency(t16));
                // A chart type that needs 3D fill opacity keeps its fill in slot 4, others in slot
                // 1; the slot not in use keeps its value.
                if (t24 != -1) mirrors.opacities[threeD ? 4 : 1] = static_cast<float>(fromTransparency(t24));
                if (t32 != -1) mirrors.opacities[2] = static_cast<float>(fromTransparency(t32));
                if (t40 != -1) mirrors.opacities[3] = static_cast<float>(fromTransparency(t40));
            };
            // An index of -1 addresses the viewer's loaded values alone, with no record in the
            // list to update.
            if (index == -1) {
                setLoaded();
                continue;
            }
            if (!pages.chartList) SendCharMessage("@ er- i8j");
            // The active chart's values are kept both in the viewer and in its record, so this
            // entry goes on to the record after setting the loaded ones.
            if (index == pages.activeChart) setLoaded();
            TheViewersSwapSpaceClass* owner = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(index);
            TheViewersSwapSpace* record = owner ? owner->GetPointerToViewerSwapSpace() : nullptr;
            // An entry without a record is reported and passed over, and the remaining entries are
            // still applied.
            if (!record) {
                SendCharMessage("@ er- AS i8j");
                continue;
            }
            const bool threeD = AreYouAThreeDContextWhichNeeds3DFillOpaqueness(record->chartType);
            // The fill goes either to the second or to the fifth argument, by the type of this
            // record rather than of the loaded chart. The other one gets 2.0, the same value that
            // a transparency of -1 converts to.
            owner->SetOpaqnessValues(fromTransparency(t16), threeD ? 2.0 : fromTransparency(t24),
                                     fromTransparency(t32), fromTransparency(t40),
                                     threeD ? fromTransparency(t24) : 2.0);
        }
        // One redraw serves all the entries, after the last has been applied.
        DrawThePageAndShowItNow();
        return;
    }
    default:
        return;
    }
}
