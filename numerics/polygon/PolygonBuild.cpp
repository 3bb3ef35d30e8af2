/*
 * Collects points in a doubly linked list, lets callers edit them, and copies the result into two
 * new arrays. Insertions and removals keep first, last and numberOfPoints in agreement, which the
 * hand-over relies on when it walks the list by count. All removals go through Unlink, and all
 * three hand-over forms through HandOver. The list stays with the builder and is freed by its
 * destructor, while the arrays belong to whoever receives them.
 */
#include "numerics/polygon/PolygonBuild.h"

#include "numerics/geometry/LinePlaneGeometry.h"
#include "numerics/polygon/SegmentTests.h"

#include <algorithm>
#include <cmath>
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
    // The list is touched only after the allocation succeeds, so a failure leaves it unchanged.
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

int PolygonBuild::AddToTop(double x, double y) {
    if (numberOfPoints == INT32_MAX) return 0;
    PolygonBuildPoints* p = new (std::nothrow) PolygonBuildPoints(x, y, nullptr, first);
    if (!p) return 0;
    // In an empty list the new node becomes both ends, so last has to be set here as well.
    if (first)
        first->previous = p;
    else
        last = p;
    first = p;
    ++numberOfPoints;
    return 1;
}

int PolygonBuild::InsertAfter(double x, double y, long index) {
    // A negative index inserts after the first point; on an empty list the next check then refuses
    // it.
    if (index < 0) index = 0;
    if (index >= numberOfPoints) return 0;
    // The last node has no successor to relink, so this case goes to Add. The code below may
    // therefore use at->next freely.
    if (index == numberOfPoints - 1) return Add(x, y);
    PolygonBuildPoints* at = first;
    for (long k = 0; k < index; ++k) at = at->next;
    PolygonBuildPoints* p = new (std::nothrow) PolygonBuildPoints(x, y, at, at->next);
    if (!p) return 0;
    at->next->previous = p;
    at->next = p;
    ++numberOfPoints;
    return 1;
}

void PolygonBuild::RotateToThisAsFirstOrLast(long index) {
    // The first point is already in place, and the last index leaves the order alone because that
    // point already ends the list. For A B C D, index 2 gives C D A B.
    if (index <= 0 || index >= numberOfPoints - 1) return;
    PolygonBuildPoints* at = first;
    for (long k = 0; k < index; ++k) at = at->next;
    // Close the ring, then open it before the chosen node.
    last->next = first;
    first->previous = last;
    // The new last node must be read before first->previous is cleared, since at and first become
    // the same node.
    last = at->previous;
    first = at;
    last->next = nullptr;
    first->previous = nullptr;
}

// Deletes the node, so a caller that goes on walking must have saved its neighbour beforehand. p
// must belong to this list, as the ends and the count are adjusted for it.
void PolygonBuild::Unlink(PolygonBuildPoints* p) {
    if (p->previous)
        p->previous->next = p->next;
    else
        first = p->next;
    if (p->next)
        p->next->previous = p->previous;
    else
        last = p->previous;
    delete p;
    --numberOfPoints;
}

void PolygonBuild::DeleteFirstPointIfMoreThanOne() {
    if (numberOfPoints >= 2) Unlink(first);
}

void PolygonBuild::DeleteLastPointIfMoreThanOne() {
    if (numberOfPoints >= 2) Unlink(last);
}

template <class Matches>
int PolygonBuild::RemoveLaterPoints(Matches matches) {
    int removed = 0;
    // The earlier point of a matching pair survives, so a itself is never deleted: A B A C B
    // becomes A B C and returns 2. Every pair may be compared, so the cost grows with the square
    // of the count.
    for (PolygonBuildPoints* a = first; a; a = a->next) {
        PolygonBuildPoints* b = a->next;
        while (b) {
            PolygonBuildPoints* next = b->next;
            if (matches(*a, *b)) {
                Unlink(b);
                ++removed;
            }
            b = next;
        }
    }
    return removed;
}

int PolygonBuild::RemoveOverlappingPoints() {
    return RemoveLaterPoints([](const PolygonBuildPoints& a, const PolygonBuildPoints& b) { return b.x == a.x && b.y == a.y; });
}

// Distances are measured to surviving points only. With x = 0, 1, 2 on one line and distance 1,
// the point at 1 goes, but the one at 2 stays.
int PolygonBuild::RemoveTooClosePoints(double distance) {
    return RemoveLaterPoints(
        [distance](const PolygonBuildPoints& a, const PolygonBuildPoints& b) { return std::hypot(b.x - a.x, b.y - a.y) <= distance; });
}

int PolygonBuild::RemovePointsTooCloseToLinearSegments(double distance) {
    int removed = 0;
    // A removal creates new neighbours, so passes repeat until one removes nothing. Points 0, 1,
    // 2, 3, 4 on a line lose 1 and 3 in the first pass and 2 in the second. The end points are
    // never candidates, so the list can shrink to two points.
    for (bool again = numberOfPoints >= 3; again;) {
        again = false;
        PolygonBuildPoints* a = first;
        while (a && a->next && a->next->next) {
            PolygonBuildPoints* b = a->next;
            PolygonBuildPoints* c = b->next;
            double d = 0, fx = 0, fy = 0;
            MinDistAndCoord(b->x, b->y, a->x, a->y, c->x, c->y, &d, &fx, &fy);
            // The comparison is strict, so distance 0 removes nothing, not even a point exactly on
            // the segment. The bounds test keeps a spike that reaches beyond its neighbours.
            if (IsBetweenBoundsOfSegment(b->x, b->y, a->x, a->y, c->x, c->y) && d < distance) {
                Unlink(b);
                ++removed;
                again = true;
                a = c;   // c, its successor and the one after form the next triple
            } else {
                a = b;
            }
        }
    }
    return removed;
}

namespace {

// Steps shared by the three hand-over forms: output checks, the two arrays and the copy.
// minimum: how many points are needed.
int HandOver(PolygonBuildPoints* first, int32_t count, int32_t minimum, double** x, double** y, long* n, double* box) {
    if (!x || !y || !n) return 0;
    // A non-null pointer may still own an array, so it is refused rather than overwritten.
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
        // Guards against a list shorter than its count. The arrays are still local at this point,
        // so both are freed and the caller's pointers stay null.
        if (!p) {
            delete[] xs;
            delete[] ys;
            *n = -6;
            return 0;
        }
        xs[i] = p->x;
        ys[i] = p->y;
        if (box) {
            // count is at least 1 here, so the first point always seeds the box before any
            // comparison.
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
    // HandOver repeats these checks, but they must also come first here, so that a refused call
    // does not delete points from the list.
    if (*x) {
        *n = -1;
        return 0;
    }
    if (*y) {
        *n = -2;
        return 0;
    }
    RemoveOverlappingPoints();
    // The minimum applies after duplicates are gone: a triangle stored closed with four points
    // passes with 3.
    if (!HandOver(first, numberOfPoints, 3, x, y, n, nullptr)) return 0;
    // The arrays are already handed over at this point, so 3 marks a self-crossing polygon that
    // the caller still has to free.
    return PolygonSelfIntersect(*x, *y, (int)*n, nullptr, nullptr, nullptr, nullptr) ? 3 : 1;
}

int PolygonBuild::CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n) {
    return HandOver(first, numberOfPoints, 1, x, y, n, nullptr);
}

int PolygonBuild::CreatePolygonVectorsNoOverlapOrSelfIntersectTest(double** x, double** y, long* n, double* xMin,
                                                                    double* yMin, double* xMax, double* yMax) {
    double box[4];
    // On failure box is not complete, so returning here leaves the caller's four limits untouched.
    if (!HandOver(first, numberOfPoints, 1, x, y, n, box)) return 0;
    if (xMin) *xMin = box[0];
    if (yMin) *yMin = box[1];
    if (xMax) *xMax = box[2];
    if (yMax) *yMax = box[3];
    return 1;
}
