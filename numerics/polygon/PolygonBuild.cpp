#include "numerics/polygon/PolygonBuild.h"

#include <new>

PolygonBuild::~PolygonBuild() {
    PolygonBuildPoints* p = first;
    while (p) {
        PolygonBuildPoints* next = p->next;
        delete p;
        p = next;
    }
}

int PolygonBuild::Add(double x, double y) {
    if (numberOfPoints == INT32_MAX) return 0;
    PolygonBuildPoints* p = new (std::nothrow) PolygonBuildPoints(x, y, last, nullptr);
    if (!p) return 0;
    if (last)
        last->next = p;
    else
        first = p;
    last = p;
    ++numberOfPoints;
    return 1;
}

int PolygonBuild::CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n) {
    if (!x || !y || !n) return 0;
    if (*x) {
        *n = -1;
        return 0;
    }
    if (*y) {
        *n = -2;
        return 0;
    }
    if (numberOfPoints <= 0) {
        *n = -3;
        return 0;
    }
    *n = numberOfPoints;
    double* xs = new (std::nothrow) double[numberOfPoints];
    if (!xs) {
        *n = -4;
        return 0;
    }
    double* ys = new (std::nothrow) double[numberOfPoints];
    if (!ys) {
        delete[] xs;
        *n = -5;
        return 0;
    }
    PolygonBuildPoints* p = first;
    for (int32_t i = 0; i < numberOfPoints; ++i, p = p->next) {
        if (!p) {
            delete[] xs;
            delete[] ys;
            *n = -6;
            return 0;
        }
        xs[i] = p->x;
        ys[i] = p->y;
    }
    *x = xs;
    *y = ys;
    return 1;
}
