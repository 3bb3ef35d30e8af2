#pragma once
// Segment and rectangle tests over plain coordinates, shared by the polygon classes and
// the graphics port's overlap tests.
#include "foundation/records/RectangleRecords.h"

// 1 when segment (x1,y1)-(x2,y2) and segment (x3,y3)-(x4,y4) cross within both extents
// (closed bounds; touching ends count), else 0 (also for parallel lines).
int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The same, writing the crossing of the two lines (even when it lies outside the segments).
int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                        double* ix, double* iy);
// Normalises r in place (sides swapped where out of order), then 1 when the point lies in
// the closed rectangle.
int PointInlongRect(longRect* r, double x, double y);
