// The selection pointer on the page: a click on an axis text selects that text; otherwise
// one click's snapshot of the page decides what the press chose, the selection follows the
// modifiers, and a drag moves or resizes every selected, unlocked part together (the
// group's frame, an object's handle), reshapes one end of a line or edits a polygon's
// vertices; a press on empty page draws a marquee. Positions: the press arrives in window
// coordinates; the page is the window minus the scroll offsets (drawing.globalOffset).
#include "viewer/core/ViewerPointer.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/core/Geometry.h"
#include "platform/events/Events.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SelectionClass.h"

#include <algorithm>
#include <memory>

namespace {

bool IsAFrameHandle(int code) { return code >= 1 && code <= kHitLastHandle; }
bool IsOnTheFrame(int code) { return code >= 1 && code <= kHitLastEdge; }

// Whether a drawn object, a legend or a chart pane's outline claims the press; the inside
// of a chart pane does not, so that what the chart draws there can take it instead.
bool SomethingOnThePageTakesThePress(const SelectionClass& s)
{
    for (long i = 0; i < s.GetZorderCount(); ++i) {
        const PlotableObject* r = s.GetZorderItem(i);
        if (!r) continue;
        if (r->legendHit != kHitNone || r->secondLegendHit != kHitNone) return true;
        if (r->mainHit == kHitNone) continue;
        const bool inside = r->mainHit == kHitInside || r->mainHit == kHitDiagonalDown ||
                            r->mainHit == kHitDiagonalUp || r->mainHit == kHitPolygonInside;
        const bool chart = r->object && r->object->GetState() == kPageObjectChartAnchor;
        if (!inside || (!chart && r->hasFill)) return true;
    }
    return false;
}

// The point a resize drags and the one it keeps, for handle `code` (1 to 8) of r, and
// which extent the middle handles leave alone.
void ResizePoints(const Rect& r, int code, Point* moving, Point* fixed, int* onlyVertical, int* onlyHorizontal)
{
    *onlyVertical = code == 5 || code == 7;
    *onlyHorizontal = code == 6 || code == 8;
    switch (code) {
    case 1: *moving = Point{r.top, r.left}, *fixed = Point{r.bottom, r.right}; break;
    case 2: *moving = Point{r.top, r.right}, *fixed = Point{r.bottom, r.left}; break;
    case 4: *moving = Point{r.bottom, r.left}, *fixed = Point{r.top, r.right}; break;
    case 5: *moving = Point{r.top, r.right}, *fixed = Point{r.bottom, r.left}; break;
    case 8: *moving = Point{r.bottom, r.left}, *fixed = Point{r.top, r.right}; break;
    default: *moving = Point{r.bottom, r.right}, *fixed = Point{r.top, r.left}; break;   // 3, 6, 7
    }
}

std::unique_ptr<SelectionClass> SnapshotOfThePage(ViewerPointer* v)
{
    auto s = std::make_unique<SelectionClass>();
    s->SetStack(v->CreatePlotableObjectStack());
    s->BuildZorderList();
    return s;
}

} // namespace

int ViewerPointer::HandleOtherObjectAndLiveDiaClicked(Point local, Point global, int shift, int option,
                                                               int command, int control)
{
    if (control) {
        PopUpTheObjectMenus(local, global, shift, option);
        return 0;
    }
    if (!shift) UnselectAllAxisLabelAndTitleSelections();
    long pane = 0;
    typeoftextbox kind = 0;
    Point at = local;
    int onText = 0;
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        PortScope scope(GetBaseWindowPort());
        onText = app->HitInLabelOrTitle(&at, &pane, &kind);
    }
    if (onText) {
        // Kinds come in pairs, each pair owning one flag: 0 and 1 the second, 2 and 3 the
        // first, and so on up to 14 and 15 the seventh.
        unsigned char f[8] = {};
        GetLabelTitleAxisSelection(pane, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
        if (kind >= 0 && kind <= 15) f[(kind / 2) ^ 1] = 1;
        SetLabelTitleAxisSelection(pane, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
        InvalidateDrawingArea();
        return 0;
    }
    if (DidSelectOrDeselectOrMoveOrResizeOccur(local, global, shift, option, command, 0)) return 0;
    // The Text menu shows the font the selected objects and legends share, else none.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        short font = 0;
        BXFontStyle style{};
        int size = 0;
        if (GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size))
            app->HandleTextMenuSettingsWithFontFam(font, size, static_cast<int>(style), 3, 3, 0, 1);
        else
            app->HandleTextMenuSettings(nullptr, -1, 8, 3, 3, 0, 1);
    }
    InvalidateDrawingArea();
    return 0;
}

int ViewerInteraction::WasTheMouseDraggedWithin(double seconds)
{
    Point where{};
    MouseTrackingResult result = kMouseTrackingMouseMoved;
    TrackMouseLocationWithOptions(GetBaseWindowPort(), 0, seconds, &where, nullptr, &result);
    EventRecord queued{};
    if (result == kMouseTrackingMouseUp && !EventAvail(mUpMask, &queued)) {
        // The release belongs to the tracking that follows, which ends on it at once.
        EventRecord up{};
        up.what = mouseUp;
        GetGlobalMouse(&up.where);
        up.modifiers = static_cast<EventModifiers>(GetCurrentKeyModifiers());
        PostEventRecord(up);
    }
    return result == kMouseTrackingMouseDragged ? 1 : 0;
}

int ViewerPointer::DidSelectOrDeselectOrMoveOrResizeOccur(Point local, Point, int shift, int option,
                                                                   int command, int control)
{
    if (control) return 1;
    const int32_t oh = drawing.globalOffset[0], ov = drawing.globalOffset[1];
    const long x = local.h - oh, y = local.v - ov;
    auto s = SnapshotOfThePage(this);
    if (!s->IsUsable()) return 0;

    const Rect stored = window.encapsulatingFrame;
    const bool frameShown = stored.right > stored.left;
    int frameCode = 0;
    if (frameShown) {
        const longRect frame = longRectFromRect(stored);
        frameCode = longRectHitNew(x, y, &frame, 3);
    }
    int unselected = 0;
    if (!IsOnTheFrame(frameCode)) {
        s->BuildHitOverview(x, y, 3);
        long items = 0, selectedItems = 0;
        const int onAHandle = s->AnyHitOnCornersOrMidpoints(&items, &selectedItems);
        // A plain press on something already selected keeps the selection when the mouse
        // is dragged at once, so that the whole set moves; a pause first picks just the
        // pressed item.
        if (!shift && !option && !command && !onAHandle && items > 0 && selectedItems > 0 &&
            WasTheMouseDraggedWithin(1.0))
            shift = 1;
        if (!shift) unselected = UnSelectAllSelectionsIfRequired(s.get(), 0, option, command);
        // The gas scatter's mixing lines, seals and barriers take a press on their frames
        // (window pixels) that nothing on the page claims; a miss deselects them unless
        // extended.
        if (chart.chartType == bxNOTUSEDScatterID && !SomethingOnThePageTakesThePress(*s) &&
            ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(&local, shift) == 1) {
            InvalidateDrawingArea();
            return 0;
        }
        ModifySelectionsAccordingToHitStructure(s.get(), shift, option, command);
    } else {
        // The frame's handles and edges win over the objects below them.
        s->BuildHitOverview(x, y, -3);
    }
    StoreTheEncapsulatingFrame(s.get());

    if (s->BuildRectVector(-oh, -ov) && s->rectCount > 0) {
        longRect wellRect{};
        GetImageWellRect(wellRect);
        Rect limit = RectFromlongRect(wellRect);
        Rect start = window.encapsulatingFrame;
        const bool grouped = start.right > start.left;
        if (grouped) OffsetRect(&start, oh, ov);
        bool tracked = false, remap = true;
        Rect resized = start;
        int dh = 0, dv = 0;
        longRectHitType hit{};
        Rect own{};
        BXOtherPlotObjects* object = nullptr;
        auto resize = [&](const Rect& from, int code) {
            Point moving{}, fixed{};
            int onlyVertical = 0, onlyHorizontal = 0;
            ResizePoints(from, code, &moving, &fixed, &onlyVertical, &onlyHorizontal);
            start = from;
            TrackResizeRectsVectorPassiveWithEncapsulator(s->rects, s->rectKinds, s->rectCount, moving, fixed,
                                                          &resized, &limit, shift, onlyVertical, onlyHorizontal);
            tracked = true;
        };
        bool move = true;
        if (IsAFrameHandle(frameCode) && grouped) {
            resize(start, frameCode);
            move = false;
        } else if (s->AnyTypeOfMoveOrResizeHitOnIndividualObject(&hit, &own, &object)) {
            OffsetRect(&own, oh, ov);
            if (object && object->GetState() == kPageObjectLine && hit.hit >= 1 && hit.hit <= kHitLastCorner) {
                Point movingEnd{}, fixedEnd{};
                int endFirst = 0;
                object->FillInEndPointsWithHitPointFirst(&movingEnd, &fixedEnd, &local, oh, ov, &endFirst);
                TrackLinePassiveLineReshape(fixedEnd, &movingEnd, &limit);
                const long nh = movingEnd.h - oh, nv = movingEnd.v - ov, fh = fixedEnd.h - oh, fv = fixedEnd.v - ov;
                // The ends make the line's frame, the origin at its left and bottom.
                if (endFirst) {
                    object->SetOrigo(fh, fv);
                    object->SetLineEnd(nh, nv);
                } else {
                    object->SetOrigo(nh, nv);
                    object->SetLineEnd(fh, fv);
                }
                move = remap = false;
            } else if (hit.hit >= 1 && hit.hit <= kHitLastHandle) {
                resize(own, hit.hit);
                move = false;
            } else if (hit.hit == kHitPolygonOutline) {
                long point = -1, vertex = -1;
                BXOtherPlotObjects* polygon = s->GetPolygonToEdit(&point, &vertex);
                if (polygon && (vertex >= 0 || (GetCurrentKeyModifiers() & cmdKey))) {
                    EditHitPolygon(polygon, &local);
                    move = remap = false;
                }
            }
        }
        if (move) {
            TrackMoveRectVectorPassiveWithEncapsulator(local, s->rects, s->rectCount, &limit, grouped ? &start : nullptr,
                                                       &dh, &dv);
            tracked = true;
        }
        if (tracked && remap) RemapSelectedObjectsAccordingToTrackingRecord(s.get(), &start, &resized, dh, dv);
        if (tracked && remap) {
            // The stored frame follows the set it surrounds.
            auto after = SnapshotOfThePage(this);
            if (after->IsUsable()) StoreTheEncapsulatingFrame(after.get());
        }
    }
    if (unselected) InvalidateDrawingArea();

    int result = 0;
    if (!IsOnTheFrame(frameCode) && !s->selectionMade) {
        // Empty page: the marquee adds what it encloses.
        const Rect port = [this] {
            Rect r{};
            if (WindowRef w = GetWindowPtr()) GetWindowPortBounds(w, &r);
            return r;
        }();
        Rect area{static_cast<int16_t>(window.headerHeight), 35, static_cast<int16_t>(port.bottom - 16),
                  static_cast<int16_t>(port.right - 16)};
        if (TrackMarqueePassive(local, &area)) {
            TryToMakeSelectionsFromRect(&area);
            auto after = SnapshotOfThePage(this);
            if (after->IsUsable()) StoreTheEncapsulatingFrame(after.get());
        }
        result = 1;
    }
    InvalidateDrawingArea();
    return result;
}

int ViewerInteraction::TryToMakeSelectionsFromRect(Rect* area)
{
    if (!area) return 0;
    const int32_t oh = drawing.globalOffset[0], ov = drawing.globalOffset[1];
    Rect page = *area;
    OffsetRect(&page, -oh, -ov);
    if (pages.objects)
        for (int32_t k = 0; k < pages.objects->Howmany(); ++k) {
            auto* o = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(k));
            if (!o || o->GetState() == kPageObjectChartAnchor || o->GetState() >= kPageObjectUndoablyDeleted ||
                o->IsMemberOfAGroup() || !o->IsVisible())
                continue;
            // A line's frame runs from its origin's corner to its end's, upside down or
            // mirrored when drawn downwards or leftwards: both its edges must lie inside.
            longRect f = *o->GetFrame();
            ChecklongRectangle(&f);
            if (f.left >= page.left && f.right <= page.right && f.top >= page.top && f.bottom <= page.bottom)
                o->SetSelected(1);
        }
    SelectAllLiveChartsAndLegendsFromRect(&page);
    return 0;
}

int ViewerInteraction::EditHitPolygon(BXOtherPlotObjects* polygon, Point* local)
{
    if (!polygon || !local) return 0;
    const int32_t oh = drawing.globalOffset[0], ov = drawing.globalOffset[1];
    const longRect pane = chart.frame;
    const longRect shifted{pane.top + ov, pane.bottom + ov, pane.left + oh, pane.right + oh};
    std::unique_ptr<GraphicsPort> port(new (std::nothrow) GraphicsPort(shifted));
    if (!port) return 0;
    port->BeginDrawing(GetWindowPtr(), 1);
    const DFPRect& world = mirrors.liveDiagramArea;
    port->World(world.left, world.top, world.right, world.bottom);
    port->SetPortATSUMode(1);
    port->AxisOrientation(0, 1);
    Rect clip{};
    MakeBigScreenClipRectForChart(&clip);
    const int changed = polygon->EditHitPolygon(local->h, local->v, port.get(), this, oh, ov, &clip);
    port->EndDrawing();
    return changed;
}
