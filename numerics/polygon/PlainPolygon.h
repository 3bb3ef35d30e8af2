#pragma once
// PlainPolygon: n points held as two parallel arrays of doubles, the count, whether the
// polygon frees the arrays, and a cached bounding box (the undefined value until filled).
// The fields are public: other parts read the count and the arrays directly.
//
// Edge k joins point k and point k + 1; the closing edge joins the last point and point 0.
// A polygon may be stored closed (its last point repeating the first): the edge tests then
// skip the zero-length closing edge. Worksheet polygons may hold undefined points (the
// undefined value in x or y); the box and everything built on it skip them. Every
// tolerance is in the units of the points.
#include "foundation/records/RectangleRecords.h"
#include "numerics/polygon/PolygonBuild.h"
#include "platform/core/MacTypes.h"

#include <cstdint>

class PlainPolygon {
public:
    // n points over the two arrays (new[]), which the polygon adopts and frees.
    PlainPolygon(double* x, double* y, int n);
    // The same; owns = 0 leaves the arrays to the caller.
    PlainPolygon(double* x, double* y, int n, int owns);
    // The builder's points less exact duplicates, at least three (a self-crossing polygon
    // is made all the same). ok = 1; else ok = 0, no arrays and the builder's code
    // (-1 .. -6) in numberOfPoints.
    PlainPolygon(PolygonBuild* build, int* ok);
    // keepAsIs non-zero: the points as they are (one is enough), with the box filled;
    // zero: as the two-argument form.
    PlainPolygon(PolygonBuild* build, int* ok, int keepAsIs);
    // The points as they are (one point is enough), box left undefined; the two integers
    // are not used.
    PlainPolygon(PolygonBuild* build, int* ok, int, int);
    ~PlainPolygon();
    PlainPolygon(const PlainPolygon&) = delete;
    PlainPolygon& operator=(const PlainPolygon&) = delete;

    int32_t HowManyPoints() const { return numberOfPoints; }
    // 0 (outputs untouched) when i is outside 0 .. n - 1; else the point and 1.
    int GetPoint(int i, double* x, double* y) const;
    // The box of the defined points into xMin .. yMax; nothing when there is none.
    void FillInExtremals();
    // The box of the defined points truncated toward zero (left, right from x; top, bottom
    // from y); -1 in all four when there is none. The cached box is not touched.
    void FillInExtremalsInlongRect(longRect* r) const;
    // 1 inside (even-odd crossing rule), 0 outside.
    int IsPointInPolygon(double x, double y) const;
    // 1 when an edge passes within the tolerance with its foot point on the edge.
    int IsPointOnPolygonLineSegment(double x, double y, double tolerance) const;
    // The first point of the nearest edge whose foot point lies on it (the later of equal
    // ones), or -1.
    int FindPointIndexOfFirstPointOfBestFitHitSeg(double x, double y) const;
    int IsItClockWise() const;     // 1 clockwise, -1 counter-clockwise (y up), 0 undecided
    int IsItConvex() const;        // 1 convex, -1 concave, 0 degenerate
    double GetPolygonArea() const; // never negative
    // The box centre when it lies inside, else the point nearest to it (updates the box).
    void FillInBestPossibleMidPointInsideOrOnEdge(double* x, double* y);
    // 1 when the polygon and the rectangle overlap: a rectangle corner inside the polygon,
    // an edge (the closing one included) crossing a rectangle side, or the polygon's box
    // inside the rectangle. The rectangle must be normalised.
    int AnyOverlapWithThislongRect(const longRect* r) const;
    int AnyOverlapWithThislongRect(const Rect* r) const;

    int32_t numberOfPoints = 0;
    int32_t ownsVectors = 0;
    double* xVector = nullptr;
    double* yVector = nullptr;
    double xMin, yMin, xMax, yMax;

private:
    // The three builder forms: form 0 duplicates removed, 1 as they are with the box,
    // 2 as they are.
    void TakeFromBuilder(PolygonBuild* build, int* ok, int form);
};

// Even-odd crossing rule: a point on a left or lower edge is inside, on a right or upper
// edge outside; no points give 0.
int PointInPolygon(int n, const double* x, const double* y, double px, double py);
// 1 with the first edge within the tolerance (its index and foot point); else 0, outputs
// untouched.
int IsPointOnPolygonLineSegment(int n, const double* x, const double* y, double px, double py, double tolerance, int* edge,
                                double* footX, double* footY);
// 1 with the nearest edge whose foot point lies on it (the later of equal ones); else 0.
// *edge is 0 from the start.
int FindPointIndexOfFirstPointOfBestFitHitSeg(int n, const double* x, const double* y, double px, double py, int* edge,
                                              double* footX, double* footY);
// Counts left and right turns: -1 more left turns (counter-clockwise with y up), 1 more
// right turns, 0 equal or fewer than three points.
int ClockWise(const double* x, const double* y, int n);
// 1 convex, -1 turns both ways, 0 all points on one line or fewer than three.
int Convex(const double* x, const double* y, int n);
// The shoelace area, never negative.
double PolygonArea(const double* x, const double* y, int n);
// The overlap test of AnyOverlapWithThislongRect over plain arrays and rectangle sides.
int AnyOverlapOfPolygonWithRectangle(int n, const double* x, const double* y, double left, double top, double right,
                                     double bottom);
