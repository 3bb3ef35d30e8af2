#pragma once
// PlainPolygon: n points held as two parallel arrays of doubles, the count, whether the
// polygon frees the arrays, and a cached bounding box (the undefined value until filled).
// The fields are public: other parts read the count and the arrays directly.
#include "numerics/polygon/PolygonBuild.h"

#include <cstdint>

class PlainPolygon {
public:
    // The points of the builder as they are (one point is enough); the two integers are
    // not used. ok = 1; else ok = 0, no arrays and the builder's code (-1 .. -6) in
    // numberOfPoints.
    PlainPolygon(PolygonBuild* build, int* ok, int, int);
    // n points over the two arrays (new[]), which the polygon adopts and frees.
    PlainPolygon(double* x, double* y, int n);
    ~PlainPolygon();
    PlainPolygon(const PlainPolygon&) = delete;
    PlainPolygon& operator=(const PlainPolygon&) = delete;

    int32_t HowManyPoints() const { return numberOfPoints; }
    // 0 (outputs untouched) when i is outside 0 .. n - 1; else the point and 1.
    int GetPoint(int i, double* x, double* y) const;
    // 1 inside (even-odd crossing rule), 0 outside.
    int IsPointInPolygon(double x, double y) const;

    int32_t numberOfPoints = 0;
    int32_t ownsVectors = 0;
    double* xVector = nullptr;
    double* yVector = nullptr;
    double xMin, yMin, xMax, yMax;
};

// Even-odd crossing rule: a point on a left or lower edge is inside, on a right or upper
// edge outside; no points give 0.
int PointInPolygon(int n, const double* x, const double* y, double px, double py);
