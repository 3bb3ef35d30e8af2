#pragma once
// The corners a resize by handle keeps still, by the handle codes of longRectHit: corners
// 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; middle handles 4 top, 5 right,
// 6 bottom, 7 left. Shared by the object clicks and the chart pane's direct moves, which
// track the same handles.
#include "platform/core/MacTypes.h"

// Corner `code` of r; the corner opposite it is (code + 2) % 4.
inline Point CornerOf(const Rect& r, int code)
{
    switch (code) {
    case 0: return Point{r.top, r.left};
    case 1: return Point{r.top, r.right};
    case 2: return Point{r.bottom, r.right};
    default: return Point{r.bottom, r.left};
    }
}

// The two corners of the edge opposite middle handle `code`, which stay where they are
// while that handle moves.
inline void OppositeEdge(const Rect& r, int code, Point* a, Point* b)
{
    switch (code) {
    case 4: *a = Point{r.bottom, r.left}, *b = Point{r.bottom, r.right}; break;
    case 5: *a = Point{r.top, r.left}, *b = Point{r.bottom, r.left}; break;
    case 6: *a = Point{r.top, r.left}, *b = Point{r.top, r.right}; break;
    default: *a = Point{r.top, r.right}, *b = Point{r.bottom, r.right}; break;
    }
}
