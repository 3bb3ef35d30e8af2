#include "numerics/polygon/PlainPolygon.h"

#include "foundation/numeric/UndefinedValue.h"

PlainPolygon::PlainPolygon(PolygonBuild* build, int* ok, int, int)
    : xMin(UNDEFINED_VALUE), yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {
    if (ok) *ok = 0;
    long n = 0;
    if (build && build->CreatePolygonVectorsNoOverlapOrSelfIntersectTest(&xVector, &yVector, &n)) {
        numberOfPoints = (int32_t)n;
        ownsVectors = 1;
        if (ok) *ok = 1;
    } else {
        numberOfPoints = build ? (int32_t)n : -3;
    }
}

PlainPolygon::PlainPolygon(double* x, double* y, int n)
    : numberOfPoints(n > 0 ? n : 0), ownsVectors(1), xVector(x), yVector(y), xMin(UNDEFINED_VALUE),
      yMin(UNDEFINED_VALUE), xMax(UNDEFINED_VALUE), yMax(UNDEFINED_VALUE) {}

PlainPolygon::~PlainPolygon() {
    if (ownsVectors) {
        delete[] xVector;
        delete[] yVector;
    }
}

int PlainPolygon::GetPoint(int i, double* x, double* y) const {
    if (i < 0 || i >= numberOfPoints) return 0;
    if (x) *x = xVector[i];
    if (y) *y = yVector[i];
    return 1;
}

int PlainPolygon::IsPointInPolygon(double x, double y) const { return PointInPolygon(numberOfPoints, xVector, yVector, x, y); }

int PointInPolygon(int n, const double* x, const double* y, double px, double py) {
    if (n <= 0 || !x || !y) return 0;
    int inside = 0;
    for (int j = 0, i = n - 1; j < n; i = j++) {
        if ((y[j] <= py && py < y[i]) || (y[i] <= py && py < y[j])) {
            double xc = x[j] + (x[i] - x[j]) * (py - y[j]) / (y[i] - y[j]);
            if (px < xc) inside = !inside;
        }
    }
    return inside;
}
