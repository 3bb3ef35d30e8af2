#include "numerics/polygon/PolygonBuild.h"

#include "numerics/polygon/SegmentTests.h"

#include <algorithm>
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

int PolygonBuild::RemoveOverlappingPoints() {
    int removed = 0;
    for (PolygonBuildPoints* a = first; a; a = a->next) {
        PolygonBuildPoints* b = a->next;
        while (b) {
            PolygonBuildPoints* next = b->next;
            if (b->x == a->x && b->y == a->y) {
                b->previous->next = next;
                if (next)
                    next->previous = b->previous;
                else
                    last = b->previous;
                delete b;
                --numberOfPoints;
                ++removed;
            }
            b = next;
        }
    }
    return removed;
}

namespace {

// Steps shared by the three hand-over forms: output checks, the two arrays and the copy.
// minimum: how many points are needed.
int HandOver(PolygonBuildPoints* first, int32_t count, int32_t minimum, double** x, double** y, long* n, double* box) {
    if (!x || !y || !n) return 0;
    if (*x) {
        *n = -1;
        return 0;
    }
    if (*y) {
        *n = -2;
        return 0;
    }
    if (count < minimum || count <= 0) {
        *n = -3;
        return 0;
    }
    *n = count;
    double* xs = new (std::nothrow) double[count];
    if (!xs) {
        *n = -4;
        return 0;
    }
    double* ys = new (std::nothrow) double[count];
    if (!ys) {
        delete[] xs;
        *n = -5;
        return 0;
    }
    PolygonBuildPoints* p = first;
    for (int32_t i = 0; i < count; ++i, p = p->next) {
        if (!p) {
            delete[] xs;
            delete[] ys;
            *n = -6;
            return 0;
        }
        xs[i] = p->x;
        ys[i] = p->y;
        if (box) {
            if (i == 0) {
                box[0] = box[2] = p->x;
                box[1] = box[3] = p->y;
            } else {
                box[0] = std::min(box[0], p->x);
                box[1] = std::min(box[1], p->y);
                box[2] = std::max(box[2], p->x);
                box[3] = std::max(box[3], p->y);
            }
        }
    }
    *x = xs;
    *y = ys;
    return 1;
}

} // namespace

int PolygonBuild::CreatePolygonVectors(double** x, double** y, long* n) {
    if (!x || !y || !n) return 0;
    if (*x) {
        *n = -1;
        return 0;
    }
    if (*y) {
        *n = -2;
        return 0;
    }
    RemoveOverlappingPoints();
    if (!HandOver(first, numberOfPoints, 3, x, y, n, nullptr)) return 0;
    return PolygonSelfIntersect(*x, *y, (int)*n, nullptr, nullptr, nullptr, nullptr) ? 3 : 1;
}

int PolygonBuild::CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n) {
    return HandOver(first, numberOfPoints, 1, x, y, n, nullptr);
}

int PolygonBuild::CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n, double* xMin,
                                                                    double* yMin, double* xMax, double* yMax) {
    double box[4];
    if (!HandOver(first, numberOfPoints, 1, x, y, n, box)) return 0;
    if (xMin) *xMin = box[0];
    if (yMin) *yMin = box[1];
    if (xMax) *xMax = box[2];
    if (yMax) *yMax = box[3];
    return 1;
}
