// A click on the page's drawn objects handled object by object, without the page snapshot:
// the hit object is found by its area type, moved or resized with the single-shape tracking
// loops, and the selection updated. Frames are page units; the tracking loops work in the
// window, which is the page shifted by the viewer's page offsets.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "foundation/platform/ThemeButtons.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/polygon/SegmentTests.h"
#include "platform/appearance/Appearance.h"
#include "platform/events/Events.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/HandleCorners.h"
#include "viewer/selection/SelectionClass.h"

#include <memory>

namespace {
// Area types of IsThisAHitReturnAreaTypeIfHit.
enum ObjectArea { kAreaNone = 0, kAreaHandleOrEdge = 1, kAreaRotatedText = 2, kAreaPolygonEdited = 3, kAreaInside = 4 };

// longRectHit codes.
bool IsCorner(int code) { return code >= 0 && code <= 3; }
bool IsMiddle(int code) { return code >= 4 && code <= 7; }


// Undoes the window shift: with a horizontal offset of 20, a window left of 120 becomes page left
// 100. The fields of longRect run top, bottom, left, right, unlike those of Rect.
longRect ToPage(const Rect& r, int32_t oh, int32_t ov)
{
    return longRect{r.top - ov, r.bottom - ov, r.left - oh, r.right - oh};
}
} // namespace

// Returns 1 when an object was hit, even if it was locked or did not move. `first` moves the
// selected parts together, keeps proportions in a corner resize and adds the object to the
// selection. `second` takes the object out of the selection. `third` makes a handle resize the
// whole selected set.
int ViewerInteraction::AreAnyOtherObjectsHitOrMoved(Point* click, int first, int second, int third)
{
    if (!click) return 0;
    const int32_t oh = drawing.globalOffset[0], ov = drawing.globalOffset[1];
    // A port whose world is the page, shifted into the window: its pixels are window points.
    const longRect area = well.livePrintableArea;
    // The pixel area is the page area plus the offsets while the world below is the page area
    // itself, so page x 0 with an offset of 20 falls on window pixel 20.
    longRect shifted{area.top + ov, area.bottom + ov, area.left + oh, area.right + oh};
    std::unique_ptr<GraphicsPort> port(new (std::nothrow) GraphicsPort(shifted));
    if (!port) return 0;
    // Drawing opened here is closed by EndDrawing near the end. The function must not return
    // between the two.
    port->BeginDrawing(GetWindowPtr(), 1);
    port->World(area.left, area.top, area.right, area.bottom);
    port->SetPortATSUMode(1);
    port->AxisOrientation(0, 1);
    Rect limit{};
    GetContentRect(limit);

    // Handles, edges, rotated texts and polygon edits count bottom first; a plain inside
    // hit counts only when none of those was found, topmost first.
    BXOtherPlotObjects* hit = nullptr;
    int kind = kAreaNone;
    // Each hit test can write to this frame and the corner arrays. Both loops stop at the first
    // hit, so afterwards they describe the hit object; testing another object later would
    // overwrite them.
    longRect pixelFrame{};
    int xs[4] = {}, ys[4] = {};
    VoidPointerStack* objects = pages.objects;
    const int32_t n = objects ? objects->Howmany() : 0;
    auto areaOf = [&](BXOtherPlotObjects* o) {
        return o->IsThisAHitReturnAreaTypeIfHit(click->h, click->v, port.get(), this, 0, oh, ov, &pixelFrame, &xs[0],
                                                &xs[1], &xs[2], &xs[3], &ys[0], &ys[1], &ys[2], &ys[3], &limit);
    };
    for (int32_t k = 0; k < n && !hit; ++k) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        const int a = o ? areaOf(o) : kAreaNone;
        if (a == kAreaHandleOrEdge || a == kAreaRotatedText || a == kAreaPolygonEdited) hit = o, kind = a;
    }
    // Running from the last object to the first makes the topmost win when insides overlap. An
    // object's handle or edge found by the first loop beats the inside of an object drawn above
    // it.
    for (int32_t k = n - 1; k >= 0 && !hit; --k) {
        auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
        if (o && areaOf(o) == kAreaInside) hit = o, kind = kAreaInside;
    }

    int moved = 0;
    if (hit) {
        const int locked = hit->IsLocked();
        const bool isLine = hit->GetState() == kPageObjectLine;
        long selectedObjects = 0;
        for (int32_t k = 0; k < n; ++k) {
            auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
            if (o && o->IsSelected() && !o->IsLocked()) ++selectedObjects;
        }
        // Counted before the click changes any selection. The move and resize branches below work
        // with this earlier number, even after the hit object has been selected.
        const long selectedParts = GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics();
        const Rect frame = RectFromlongRect(pixelFrame);

        // The object alone, or with the first flag every selected part together.
        auto moveObjectOrSet = [&] {
            SetThemeCursor(kThemeOpenHandCursor);
            if (selectedParts == 1) {
                // `result` carries the window limit into the tracker and the final rectangle out
                // of it. The same pattern returns in the other tracking calls below.
                Rect r = frame, result = limit;
                if (TrackMoveRectPassive(*click, &r, &result)) {
                    longRect page = ToPage(result, oh, ov);
                    hit->SetFrame(&page);
                    moved = 1;
                }
            } else if (selectedParts > 1 && first) {
                long count = 0;
                std::unique_ptr<Rect[]> rects(
                    CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(&count));
                int dh = 0, dv = 0;
                Rect bounds = limit;
                if (rects && TrackMoveRectVectorPassive(*click, rects.get(), count, &bounds, &dh, &dv)) {
                    // The tracker's shift is passed with its signs turned: a dh of 5 goes in as
                    // -5.
                    OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, -dh, -dv);
                    moved = 1;
                }
            }
        };
        // The bounding rectangle of every selected, unlocked object resized and the
        // selection mapped onto the result.
        auto resizeTheSet = [&](auto track) {
            // `track` gets the bounds of the set and a result preset to the window limit. When it
            // succeeds, the old and new rectangles define the mapping, so the parts keep their
            // places relative to each other.
            Rect bounds{};
            FillInBoundingRectForAllSelectedAndUnlockedObjects(&bounds);
            Rect result = limit;
            if (track(bounds, &result)) {
                MapSelectedAndUnlockedOtherObjectsAndLiveDiagramAreaAndLegendsFromRectToRectNew(nullptr, &bounds,
                                                                                               &result);
                moved = 1;
            }
        };

        // Dragging needs the button still down. A short click skips all these branches and goes
        // straight to the selection update.
        if (kind == kAreaInside && StillDown()) {
            hit->SetSelected(second ? 0 : 1);
            moveObjectOrSet();
        } else if (kind == kAreaRotatedText && StillDown() && !locked) {
            SetThemeCursor(kThemeOpenHandCursor);
            FourCorners corners{}, result{};
            // The text's four corners are tracked as a shape, not as an upright rectangle, which
            // would lose the rotation. Corner 0 of the result, less the page offsets, becomes the
            // new origin.
            for (int k = 0; k < 4; ++k) corners.corner[k].x = xs[k], corners.corner[k].y = ys[k];
            Rect bounds = limit;
            if (TrackFourCornersPassive(*click, &corners, &result, &bounds)) {
                hit->SetOrigo(result.corner[0].x - oh, result.corner[0].y - ov);
                moved = 1;
            }
        } else if (kind == kAreaHandleOrEdge && StillDown()) {
            const int code = longRectHit(click->h, click->v, &pixelFrame, 4);
            // A code above 7 is neither a corner nor an edge middle, so the hit is treated as a
            // move.
            if (code > 7) {
                moveObjectOrSet();
            } else if (IsCorner(code)) {
                // Corners 0 and 2 lie on one diagonal and share a cursor, 1 and 3 share the other,
                // and a line has its own.
                BxSetTheCursor(CursorType(isLine ? 5018 : code == 0 || code == 2 ? 5013 : 5012));
                // The set resize comes before the lock test of the hit object, because it acts on
                // the unlocked selected parts, whatever the state of the object under the pointer.
                if (third && selectedParts > 0) {
                    resizeTheSet([&](Rect& bounds, Rect* result) {
                        Point movable{}, anchor{};
                        FillInMovablePointAndAnchorFromRect(&movable, &anchor, &bounds, click);
                        return first ? TrackResizeRectPassiveConstrainProportionsMouseAnyWhere(movable, anchor, result)
                                     : TrackResizeRectPassiveMouseAnyWhere(movable, anchor, result);
                    });
                } else if (isLine && !locked) {
                    Point near{}, far{};
                    int endFirst = 0;
                    hit->FillInEndPointsWithHitPointFirst(&near, &far, click, oh, ov, &endFirst);
                    Rect bounds = limit;
                    if (TrackLinePassiveLineReshape(far, &near, &bounds)) {
                        // `near` is the end that was dragged and `far` the one that stayed. When
                        // `endFirst` is set, the dragged point is the line's end, so `far` is its
                        // origin. Mixing them up would reverse the line's direction.
                        const Point origin = endFirst ? far : near, end = endFirst ? near : far;
                        hit->SetOrigo(origin.h - oh, origin.v - ov);
                        hit->SetLineEnd(end.h - oh, end.v - ov);
                        moved = 1;
                    }
                } else if (!locked) {
                    // Dragging corner 1, top-right, keeps corner (1 + 2) % 4 = 3, bottom-left, in
                    // place.
                    const Point moving = CornerOf(frame, code), fixed = CornerOf(frame, (code + 2) % 4);
                    Rect result = limit;
                    const int ok = first ? TrackResizeRectPassiveConstrainProportions(moving, fixed, &result)
                                         : TrackResizeRectPassive(moving, fixed, &result);
                    if (ok) {
                        longRect page = ToPage(result, oh, ov);
                        hit->SetFrame(&page);
                        moved = 1;
                    }
                }
            } else if (IsMiddle(code)) {
                BxSetTheCursor(CursorType(code == 4 || code == 6 ? 5011 : 5010));
                Point a{}, b{};
                // `a` and `b` are the ends of the edge that stays still: handle 5, on the right,
                // fixes the left edge.
                OppositeEdge(frame, code, &a, &b);
                if (third && selectedParts > 0) {
                    resizeTheSet([&](Rect& bounds, Rect* result) {
                        Point ba{}, bb{};
                        // For a set, the still edge belongs to the common bounds and not to the
                        // hit object's frame, so it is worked out again here.
                        OppositeEdge(bounds, code, &ba, &bb);
                        return TrackResizeRectPassiveTwoLockedPointsHonorRectForInitialMouse(*click, ba, bb, result,
                                                                                            &bounds);
                    });
                } else if (!locked) {
                    Rect result = limit;
                    if (TrackResizeRectPassiveTwoLockedPoints(*click, a, b, &result)) {
                        longRect page = ToPage(result, oh, ov);
                        hit->SetFrame(&page);
                        moved = 1;
                    }
                }
            }
        }

        // The selection after the click.
        if (first || second) {
            // `second` wins when both flags are given: the object ends up unselected. With neither
            // flag, the click starts a new selection, so the legends and the colour bar lose
            // theirs.
            hit->SetSelected(first && !second ? 1 : 0);
        } else {
            chart.legendSelected[0] = chart.legendSelected[1] = 0;
            handOver.colourBarSelected = 0;
            hit->SetSelected(1);
        }
        // The other objects are deselected on a plain click. With `third`, they keep their
        // selection as long as an unlocked object was selected before the click, so a set can be
        // resized repeatedly.
        if (!(first || second || (third && selectedObjects > 0)))
            for (int32_t k = 0; k < n; ++k) {
                auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(k));
                if (o && o != hit && o->IsSelected()) o->SetSelected(0);
            }
    } else if (chart.chartType == bxNOTUSEDScatterID) {
        if (ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(click, first) == 1) InvalidateDrawingArea();
    }

    port->EndDrawing();
    SetTheCursorRegardless();
    // A hit alone is enough for a redraw, as the selection may have changed without any movement.
    if (hit || moved) {
        InvalidateDrawingArea();
        return 1;
    }
    return 0;
}
