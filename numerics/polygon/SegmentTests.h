#pragma once
// Segment, rectangle and self-intersection tests over plain coordinates, shared by the
// polygon classes, the graphics port's overlap tests, the pie label connectors and the
// page objects' handle hits.
#include "foundation/records/RectangleRecords.h"

// 1 when segment (x1,y1)-(x2,y2) and segment (x3,y3)-(x4,y4) cross within both extents
// (closed bounds; touching ends count), else 0 (also for parallel lines).
int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
// The same, writing the crossing of the two lines (even when it lies outside the segments).
int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                        double* ix, double* iy);

// Self-crossing of a polygon (a last point equal to the first is dropped; three points or
// fewer never cross). Only non-adjacent edges are compared, and a crossing counts only
// strictly inside both edges' boxes, so crossings on exactly horizontal or vertical
// edges, at vertices and along collinear edges are not reported.
// The first crossing: 1 with the point and the first points of the two edges (the last
// point's index for the closing edge); else 0 with the point (0, 0).
int PolygonSelfIntersect(const double* x, const double* y, int n, double* ix, double* iy, int* edgeA, int* edgeB);
// Every crossing, in the order the edge pairs are visited: 1 with two new[] arrays (the
// caller frees them) and their count; else 0 (nothing allocated).
int PolygonSelfIntersect(const double* x, const double* y, int n, double** xs, double** ys, int* count);

// Normalise r in place (sides swapped where out of order), then 1 when the point lies in
// the closed rectangle.
int PointInlongRect(longRect* r, double x, double y);
int IsPointInlongRect(longRect* r, double x, double y);
int IsPointInDFPRect(DFPRect* r, double x, double y);

// 0 when two points are exactly equal (index = the later one of the first such pair),
// 1 when all are distinct (index untouched).
int AreThereAnyOverlappingPoints(const double* x, const double* y, int n, int* index);

// Which handle or edge of a rectangle a device point hits, within the tolerance in pixels.
// longRectHit: corners 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left; middle
// handles 4 top, 5 right, 6 bottom, 7 left; edges 10 left, 11 right, 12 top, 13 bottom;
// -1 nothing (inside included).
int longRectHit(long h, long v, const longRect* r, long tolerance);
// longRectHitNew: corners 1 to 4, middle handles 5 to 8, edges 9 to 12 (same order); then
// 0 outside, 14 on the diagonal from top-left, 15 on the other, 13 elsewhere inside.
int longRectHitNew(long h, long v, const longRect* r, long tolerance);
