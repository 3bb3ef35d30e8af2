#pragma once
// What one click (or one Select All) knows about a page: a snapshot of the page's stacking
// order (charts by their anchors, with both legends, and the drawn objects), each item's hit
// codes for the click point, and the rectangles of the selected, unlocked parts that the
// tracking loops drag. It is made, used and deleted within one event; the only lasting
// results are the objects' and charts' selection flags and the frame the viewer stores.
//
// Coordinates: item rectangles are page units (longRect); the rectangle vector is in window
// coordinates (page minus the shift the caller gives, normally the negated page offsets).
// The z-order list is topmost first. Hit codes are those of longRectHitNew (0 none, 1 to 4
// corners, 5 to 8 edge middles, 9 to 12 edges, 13 inside, 14 and 15 the diagonals) plus the
// polygon codes 16 (vertex or segment) and 17 (inside). Every operation does nothing (or
// answers 0, none or -1) while the stack or the z-order list is missing.
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "viewer/pageobjects/PlotableObjectStack.h"

#include <cstdint>

class BXOtherPlotObjects;

// One hit code.
struct longRectHitType {
    int32_t hit = 0;
};

// Hit codes of rectangles and polygons.
enum SelectionHitCode : int32_t {
    kHitNone = 0,
    kHitLastCorner = 4,     // 1 to 4: the corner handles
    kHitLastHandle = 8,     // 5 to 8: the edge-middle handles
    kHitLastEdge = 12,      // 9 to 12: the edges
    kHitInside = 13,
    kHitDiagonalDown = 14,  // from top-left to bottom-right
    kHitDiagonalUp = 15,
    kHitPolygonOutline = 16,
    kHitPolygonInside = 17,
};

// The kind byte of each dragged rectangle: how a resize of the whole set treats it in the
// tracking feedback.
enum SelectionRectKind : uint8_t {
    kRectKeepsItsSize = 0,   // text lines and legends
    kRectIsScaled = 1,
    kRectIsALineBox = 2,
};

class SelectionClass {
public:
    SelectionClass();
    ~SelectionClass();
    SelectionClass(const SelectionClass&) = delete;
    SelectionClass& operator=(const SelectionClass&) = delete;

    // The selection owns the stack from here on (the old one is deleted).
    void SetStack(PlotableObjectStack* s);
    PlotableObjectStack* GetStack() { return stack; }

    void BuildZorderList();
    // The hit codes of every item for a page point; a negative tolerance only clears them.
    void BuildHitOverview(long x, long y, long tolerance);
    int IsThisaTrueRelevantHit(PlotableObject* item);
    int AnyHitOnCornersOrMidpoints(long* hitItems, long* hitSelected);
    int AnyTypeOfMoveOrResizeHitOnIndividualObject(longRectHitType* hit, Rect* rect, BXOtherPlotObjects** object);
    BXOtherPlotObjects* GetPolygonToEdit(long* point, long* vertex);
    int BuildRectVector(long dh, long dv);
    void BuildRectEncapsulatingAllSelections(long dh, long dv);
    void UnselectAll();

    // The z-order list: count and item i (topmost first); null out of range.
    long GetZorderCount() const { return zOrder ? zOrderCount : 0; }
    PlotableObject* GetZorderItem(long i) const { return zOrder && i >= 0 && i < zOrderCount ? zOrder[i] : nullptr; }
    bool IsUsable() const { return stack && zOrder; }

    // The fields, in the order the click code reads them.
    PlotableObject** zOrder = nullptr;     // owned array; the records belong to the stack
    long zOrderCount = 0;
    PlotableObjectStack* stack = nullptr;  // owned
    longRect encapsulating{-1, -1, -1, -1};
    Rect encapsulatingRect{-1, -1, -1, -1};
    int32_t hitCount = 0;
    int32_t selectionCount = 0;
    uint8_t selectionMade = 0;
    Rect* rects = nullptr;                 // owned
    int32_t rectCount = 0;
    int32_t* rectIndexes = nullptr;        // owned: the z-order position of each rectangle's item
    uint8_t* rectKinds = nullptr;          // owned: SelectionRectKind of each rectangle
    int32_t polygonPoint = -1;
    int32_t polygonVertex = -1;

private:
    void FreeTheVectors();
    template <typename Visit>
    void ForEachSelectedUnlockedPart(Visit visit);
};

// Field-by-field conversions between the page's and the platform's rectangles.
inline Rect RectFromlongRect(const longRect& r) { return Rect{r.top, r.left, r.bottom, r.right}; }
inline longRect longRectFromRect(const Rect& r) { return longRect{r.top, r.bottom, r.left, r.right}; }
