// The per-click page snapshot: z-order, hit overview, handle questions and the rectangles
// of the selected, unlocked parts.
#include "viewer/selection/SelectionClass.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/core/Geometry.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <new>

namespace {
// Codes 13, 14, 15 and 17 count as interior. Code 16, a polygon's vertex or segment, is left out,
// so such a hit stays relevant even when the polygon has no fill.
bool IsInterior(uint32_t hit)
{
    return hit == kHitInside || hit == kHitDiagonalDown || hit == kHitDiagonalUp || hit == kHitPolygonInside;
}

bool IsHandleOrEdge(long hit) { return hit >= 1 && hit <= kHitLastEdge; }

bool IsAChart(const PlotableObject* r) { return r->object && r->object->GetState() == kPageObjectChartAnchor; }

// The main hit of one visible, unlocked item, by its kind.
uint32_t MainHitOf(PlotableObject* r, long x, long y, long t, int32_t* polygonPoint, int32_t* polygonVertex)
{
    BXOtherPlotObjects* o = r->object;
    // An item without an object or a frame can never take a main hit. A chart's legends are tested
    // separately in BuildHitOverview.
    if (!o || !r->frame) return kHitNone;
    const int kind = o->GetState();
    const int frameHit = longRectHitNew(x, y, r->frame, t);
    switch (kind) {
    case kPageObjectChartAnchor: {
        const int inner = longRectHitNew(x, y, &r->textFrame, t);
        if (inner != kHitNone) {
            // The inner and outer rectangles answer with the same set of codes, so this flag is
            // what tells a hit on textFrame from one on the outer frame.
            r->plotAreaHit = 1;
            return uint32_t(inner);
        }
        return uint32_t(frameHit);
    }
    case kPageObjectTextLine: {
        // Anywhere in the rotated box around the text moves it; a text line has no handles.
        FourCorners corners{};
        if (o->GetFourCornersSuroundinText(&corners) && PtInFourCorners(double(x), double(y), &corners))
            return kHitLastEdge;
        return kHitNone;
    }
    case kPageObjectTextFrame:
    case kPageObjectTable:
        // An interior hit is reported as an edge, so it passes IsThisaTrueRelevantHit without a
        // fill: 13 becomes 12, while corner 3 stays 3.
        return uint32_t(IsInterior(uint32_t(frameHit)) ? kHitLastEdge : frameHit);
    case kPageObjectLine:
        // Only the diagonals, 14 and 15, turn into 12. A plain 13 beside the line stays interior
        // and therefore counts as relevant only if the item has a fill.
        return uint32_t(frameHit == kHitDiagonalDown || frameHit == kHitDiagonalUp ? kHitLastEdge : frameHit);
    case kPageObjectPolygon:
    case kPageObjectFilledPolygon: {
        *polygonPoint = *polygonVertex = -1;
        long point = -1, vertex = -1;
        // The polygon test gets one unit more tolerance than the frame test, so t = 0 still allows
        // 1. A hit that names a vertex wins over the frame's own handles.
        int polygonHit = o->AnyTypeOfPolygonHit(x, y, t + 1, &point, &vertex);
        if (polygonHit != kHitNone && vertex >= 0) {
            *polygonPoint = int32_t(point), *polygonVertex = int32_t(vertex);
            return uint32_t(polygonHit);
        }
        // Frame handles and edges come before a polygon hit without a vertex. With vertex = -1, a
        // frame hit of 5 returns 5, but a frame hit of 13 goes on to the polygon's own answer
        // below.
        if (IsHandleOrEdge(frameHit)) return uint32_t(frameHit);
        polygonHit = o->AnyTypeOfPolygonHit(x, y, t + 1, &point, &vertex);
        if (polygonHit != kHitNone) {
            *polygonPoint = int32_t(point), *polygonVertex = int32_t(vertex);
            return uint32_t(polygonHit);
        }
        return uint32_t(frameHit);
    }
    default:
        return uint32_t(frameHit);
    }
}
} // namespace

SelectionClass::SelectionClass() = default;

// The z-order array holds borrowed pointers, so only the array is freed here; the records belong
// to the stack.
SelectionClass::~SelectionClass()
{
    delete stack;
    delete[] zOrder;
    FreeTheVectors();
}

void SelectionClass::SetStack(PlotableObjectStack* s)
{
    // Setting the same stack again must change nothing; otherwise the code below would delete it
    // and then store the dead pointer.
    if (s == stack) return;
    // The list points at records of the old stack, so it goes with it. IsUsable stays false until
    // BuildZorderList is called for the new stack.
    delete[] zOrder;
    zOrder = nullptr;
    zOrderCount = 0;
    delete stack;
    stack = s;
}

void SelectionClass::FreeTheVectors()
{
    delete[] rects;
    delete[] rectIndexes;
    delete[] rectKinds;
    rects = nullptr;
    rectIndexes = nullptr;
    rectKinds = nullptr;
    rectCount = 0;
}

void SelectionClass::BuildZorderList()
{
    if (!stack) return;
    delete[] zOrder;
    zOrder = nullptr;
    zOrderCount = 0;
    const long n = stack->Howmany();
    if (n <= 0) return;
    // If the allocation fails, zOrder stays null and the count 0, which the other operations treat
    // as not usable.
    zOrder = new (std::nothrow) PlotableObject*[size_t(n)];
    if (!zOrder) return;
    // Walk from the last record backwards; positioning the cursor on the last record first
    // means an earlier walk over the stack cannot shorten or shift the list.
    long k = 0;
    for (PlotableObject* r = stack->GetItem(n - 1); r; r = stack->GetPrevious()) {
        // The array has room for n records. A walk that yields more is reported and the whole list
        // dropped, rather than writing past the end or keeping a partial order.
        if (k >= n) {
            SendCharMessage("@ df c6");
            delete[] zOrder;
            zOrder = nullptr;
            return;
        }
        zOrder[k++] = r;
    }
    // The count is set only after a complete walk, and it may be smaller than n if GetPrevious
    // ends early.
    zOrderCount = k;
}

void SelectionClass::BuildHitOverview(long x, long y, long t)
{
    if (!IsUsable()) return;
    // All codes are cleared in a pass of their own because the hit loop can return early, which
    // would leave items further down with codes from an earlier click.
    hitCount = 0;
    for (long i = 0; i < zOrderCount; ++i) {
        PlotableObject* r = zOrder[i];
        r->mainHit = r->legendHit = r->secondLegendHit = 0;
        r->plotAreaHit = 0;
    }
    if (t < 0) return;
    for (long i = 0; i < zOrderCount; ++i) {
        PlotableObject* r = zOrder[i];
        if (r->visible && !r->locked) {
            r->mainHit = MainHitOf(r, x, y, t, &polygonPoint, &polygonVertex);
            // hitCount counts parts, not items: a chart hit on its pane and both legends adds 3.
            if (r->mainHit != kHitNone) ++hitCount;
            // A vertex or segment of a polygon is edited, so nothing below it counts.
            if (r->mainHit == kHitPolygonOutline) return;
        }
        if (!IsAChart(r)) continue;
        // Legends stay selectable even when the pane is locked or empty.
        if (r->legendShown && !r->legendLocked && r->legendRect) {
            r->legendHit = uint32_t(longRectHitNew(x, y, r->legendRect, t));
            if (r->legendHit != kHitNone) ++hitCount;
        }
        if (r->secondLegendShown && !r->secondLegendLocked && r->secondLegendRect) {
            r->secondLegendHit = uint32_t(longRectHitNew(x, y, r->secondLegendRect, t));
            if (r->secondLegendHit != kHitNone) ++hitCount;
        }
    }
}

// An interior hit on an unfilled item other than a chart does not count. For such an item code 13
// gives 0 and code 9 gives 1; with a fill, or on a chart, 13 gives 1 too.
int SelectionClass::IsThisaTrueRelevantHit(PlotableObject* r)
{
    if (!r || !r->visible || r->locked || r->mainHit == kHitNone || !r->object) return 0;
    return IsAChart(r) || !IsInterior(r->mainHit) || r->hasFill ? 1 : 0;
}

int SelectionClass::AnyHitOnCornersOrMidpoints(long* hitItems, long* hitSelected)
{
    long items = 0, selected = 0;
    int result = 0;
    if (IsUsable() && hitCount > 0)
        for (long i = 0; i < zOrderCount; ++i) {
            PlotableObject* r = zOrder[i];
            // Handles are tested first, whether or not the item is selected, and only they set the
            // result. Each record adds at most one to items, even if its pane and a legend were
            // both hit.
            if (r->mainHit >= 1 && r->mainHit <= kHitLastHandle) {
                result = 1;
                ++items;
            } else if (IsThisaTrueRelevantHit(r)) {
                ++items;
                if (r->selected) ++selected;
            } else if (r->legendHit != kHitNone) {
                ++items;
                if (r->legendSelected) ++selected;
            } else if (r->secondLegendHit != kHitNone) {
                ++items;
                if (r->secondLegendSelected) ++selected;
            }
        }
    // Both counts are written even when the list is unusable or nothing was hit; they are then 0.
    if (hitItems) *hitItems = items;
    if (hitSelected) *hitSelected = selected;
    return result;
}

// Answers for the topmost selected part hit on a handle, edge or polygon code. On a 0 return, hit
// and rect keep the caller's values, while object is set to null.
int SelectionClass::AnyTypeOfMoveOrResizeHitOnIndividualObject(longRectHitType* hit, Rect* rect,
                                                               BXOtherPlotObjects** object)
{
    if (object) *object = nullptr;
    if (!IsUsable() || hitCount <= 0) return 0;
    // Besides 1 to 12, the polygon codes 16 and 17 pass this test.
    auto handleOrEdge = [](uint32_t h) { return h != kHitNone && h != kHitInside && h != kHitDiagonalDown &&
                                                h != kHitDiagonalUp; };
    for (long i = 0; i < zOrderCount; ++i) {
        PlotableObject* r = zOrder[i];
        const longRect* found = nullptr;
        uint32_t code = 0;
        BXOtherPlotObjects* owner = nullptr;
        // The item itself goes before its legends. A legend match leaves owner null, so the caller
        // gets a rectangle and code but no object.
        if (handleOrEdge(r->mainHit) && r->selected && r->frame)
            found = r->frame, code = r->mainHit, owner = r->object;
        else if (handleOrEdge(r->legendHit) && r->legendSelected && r->legendRect)
            found = r->legendRect, code = r->legendHit;
        else if (handleOrEdge(r->secondLegendHit) && r->secondLegendSelected && r->secondLegendRect)
            found = r->secondLegendRect, code = r->secondLegendHit;
        if (!found) continue;
        if (hit) hit->hit = int32_t(code);
        if (rect) *rect = RectFromlongRect(*found);
        if (object) *object = owner;
        return 1;
    }
    return 0;
}

BXOtherPlotObjects* SelectionClass::GetPolygonToEdit(long* point, long* vertex)
{
    if (!IsUsable()) return nullptr;
    // The indexes are handed out before the search, so they are written even when the result is
    // null.
    if (point) *point = polygonPoint;
    if (vertex) *vertex = polygonVertex;
    for (long i = 0; i < zOrderCount; ++i)
        if (zOrder[i]->mainHit == kHitPolygonOutline) return zOrder[i]->object;
    return nullptr;
}

// Calls visit(rectangle, z-order position, kind byte) for every selected, unlocked part,
// in z-order: the item itself when visible, then a chart's legends when shown.
template <typename Visit>
void SelectionClass::ForEachSelectedUnlockedPart(Visit visit)
{
    for (long i = 0; i < zOrderCount; ++i) {
        PlotableObject* r = zOrder[i];
        if (r->visible && r->selected && !r->locked && r->frame) {
            // A missing object gives -1, which matches no kind and so ends up as kRectIsScaled.
            const int kind = r->object ? r->object->GetState() : -1;
            visit(*r->frame, i,
                  kind == kPageObjectTextLine ? kRectKeepsItsSize : kind == kPageObjectLine ? kRectIsALineBox
                                                                                            : kRectIsScaled);
        }
        if (!IsAChart(r)) continue;
        if (r->legendShown && r->legendSelected && !r->legendLocked && r->legendRect)
            visit(*r->legendRect, i, kRectKeepsItsSize);
        if (r->secondLegendShown && r->secondLegendSelected && !r->secondLegendLocked && r->secondLegendRect)
            visit(*r->secondLegendRect, i, kRectKeepsItsSize);
    }
}

int SelectionClass::BuildRectVector(long dh, long dv)
{
    // Freeing first means that every 0 return leaves no rectangles from an earlier call. It also
    // resets rectCount, which the fill pass uses as its write index.
    FreeTheVectors();
    if (!IsUsable()) return 0;
    long n = 0;
    // The first pass only counts and the second fills. Both go through the same visitor, so the
    // array size matches the number of writes as long as no flags change in between.
    ForEachSelectedUnlockedPart([&n](const longRect&, long, uint8_t) { ++n; });
    if (n == 0) return 0;
    rects = new (std::nothrow) Rect[size_t(n)];
    rectIndexes = new (std::nothrow) int32_t[size_t(n)];
    rectKinds = new (std::nothrow) uint8_t[size_t(n)];
    // The three arrays are parallel, so if one allocation fails, all are dropped.
    if (!rects || !rectIndexes || !rectKinds) {
        FreeTheVectors();
        return 0;
    }
    ForEachSelectedUnlockedPart([&](const longRect& part, long position, uint8_t kind) {
        Rect r = RectFromlongRect(part);
        // The shift is subtracted: left 100 with dh = -20 becomes 120.
        OffsetRect(&r, int32_t(-dh), int32_t(-dv));
        rects[rectCount] = r;
        rectIndexes[rectCount] = int32_t(position);
        rectKinds[rectCount] = kind;
        ++rectCount;
    });
    return 1;
}

void SelectionClass::BuildRectEncapsulatingAllSelections(long dh, long dv)
{
    if (!IsUsable()) return;
    encapsulating = longRect{-1, -1, -1, -1};
    // The first part replaces the -1 values instead of being merged, since min would otherwise
    // keep -1 as top and left. Parts with left 20, right 60 and left 5, right 90 give 5 and 90.
    bool first = true;
    ForEachSelectedUnlockedPart([&](const longRect& part, long, uint8_t) {
        if (first) {
            encapsulating = part;
            first = false;
            return;
        }
        encapsulating.top = std::min(encapsulating.top, part.top);
        encapsulating.left = std::min(encapsulating.left, part.left);
        encapsulating.bottom = std::max(encapsulating.bottom, part.bottom);
        encapsulating.right = std::max(encapsulating.right, part.right);
    });
    // The "none" value is shifted too, as the frame's readers expect it.
    encapsulating.top -= int32_t(dv);
    encapsulating.bottom -= int32_t(dv);
    encapsulating.left -= int32_t(dh);
    encapsulating.right -= int32_t(dh);
    // Taken after the shift, so both rectangles hold the same shifted coordinates. With nothing
    // selected and dv = 10, top and bottom are -11.
    encapsulatingRect = RectFromlongRect(encapsulating);
}

void SelectionClass::UnselectAll()
{
    // Locked and hidden items are cleared as well. The flags live in the stack's records, so
    // without a z-order list nothing is unselected.
    for (long i = 0; zOrder && i < zOrderCount; ++i)
        zOrder[i]->selected = zOrder[i]->legendSelected = zOrder[i]->secondLegendSelected = 0;
}
