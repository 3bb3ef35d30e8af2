// Overlap between a device rectangle or polygon and a polygon in world units (the thematic
// map's polygon selection). The world polygon is converted to device pixels in place, its
// box first and its vertices only when the boxes meet; the caller reads the converted box.
#include "graphics/port/GraphicsPort.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/SegmentTests.h"

#include <algorithm>

namespace {

// Both tests rely on this before they read the first vertex or divide by the number of points.
bool HasPoints(const PlainPolygon* p) { return p && p->numberOfPoints > 0 && p->xVector && p->yVector; }

// A box that was never filled is taken from the points.
void EnsureBox(PlainPolygon* p) {
    // One undefined side is enough for all four to be taken again. The polygon must have at least
    // one point, since the first one seeds the box.
    if (p->xMin != UNDEFINED_VALUE && p->yMin != UNDEFINED_VALUE && p->xMax != UNDEFINED_VALUE && p->yMax != UNDEFINED_VALUE) return;
    p->xMin = p->xMax = p->xVector[0];
    p->yMin = p->yMax = p->yVector[0];
    for (int i = 1; i < p->numberOfPoints; ++i) {
        p->xMin = std::min(p->xMin, p->xVector[i]);
        p->xMax = std::max(p->xMax, p->xVector[i]);
        p->yMin = std::min(p->yMin, p->yVector[i]);
        p->yMax = std::max(p->yMax, p->yVector[i]);
    }
}

longRect BoxOf(const PlainPolygon* p) {
    longRect r;
    r.left = Integer(p->xMin);
    r.right = Integer(p->xMax);
    r.top = Integer(p->yMin);
    r.bottom = Integer(p->yMax);
    return r;
}

// The sides are subtracted as doubles: from -2000000000 to 2000000000 is 4000000000, too much for
// a 32-bit integer. Empty and inverted boxes count as 0.
double AreaOf(const longRect& r) {
    double w = (double)r.right - r.left, h = (double)r.bottom - r.top;
    return (w > 0 && h > 0) ? w * h : 0;
}

// The modulo closes the polygons: with four points, edge 3 runs from point 3 back to point 0. A
// polygon lying wholly inside the other crosses no edge, so the caller tests a point first.
bool EdgesCross(const PlainPolygon* a, const PlainPolygon* b) {
    int na = a->numberOfPoints, nb = b->numberOfPoints;
    for (int i = 0; i < na; ++i) {
        int i2 = (i + 1) % na;
        for (int j = 0; j < nb; ++j) {
            int j2 = (j + 1) % nb;
            if (DoesTheseLinesIntersectWithinBounds(a->xVector[i], a->yVector[i], a->xVector[i2], a->yVector[i2], b->xVector[j], b->yVector[j],
                                                    b->xVector[j2], b->yVector[j2]))
                return true;
        }
    }
    return false;
}

}  // namespace

// Steps 2 to 4 of both tests: the box to device pixels, and the vertices when it meets
// the other box. Returns 1 when the boxes meet.
static int MapPolygonToDevice(GraphicsPort* port, PlainPolygon* p, longRect* other) {
    EnsureBox(p);
    int h1, v1, h2, v2;
    port->GetIntegerCoordinates(p->xMin, p->yMin, &h1, &v1);
    port->GetIntegerCoordinates(p->xMax, p->yMax, &h2, &v2);
    // Sorted again, as an axis may run the other way in pixels. If y 0 maps to 400 and y 10 to
    // 100, the box gets yMin 100 and yMax 400.
    p->xMin = std::min(h1, h2);
    p->xMax = std::max(h1, h2);
    p->yMin = std::min(v1, v2);
    p->yMax = std::max(v1, v2);
    longRect box = BoxOf(p);
    // On this return the box is in pixels but the vertices are still in world units. After either
    // result the polygon must not be passed in again without fresh world values, or its box would
    // be converted twice.
    if (!AnyOverlapBetweenTheTwoRects(other, &box)) return 0;
    for (int i = 0; i < p->numberOfPoints; ++i) {
        int h, v;
        port->GetIntegerCoordinates(p->xVector[i], p->yVector[i], &h, &v);
        p->xVector[i] = h;
        p->yVector[i] = v;
    }
    return 1;
}

int GraphicsPort::AnyOverlapBetweenDevicelongRectAndPolygon(longRect* r, PlainPolygon* p) {
    if (!r || !HasPoints(p)) return 0;
    if (!MapPolygonToDevice(this, p, r)) return 0;
    longRect box = BoxOf(p);
    // Without crossing edges, overlap means that one shape contains the other, and the larger box
    // is taken as the container. A rectangle of 100 by 100 against a box of 10 by 10 tests the
    // polygon's first vertex; otherwise the rectangle's corner is tested.
    if (AreaOf(*r) > AreaOf(box)) {
        if (PointInlongRect(r, p->xVector[0], p->yVector[0])) return 1;
    } else if (p->IsPointInPolygon(r->left, r->top)) {
        return 1;
    }
    // One row for each side, as x1, y1, x2, y2: left, top, right, bottom.
    double sides[4][4] = {{(double)r->left, (double)r->top, (double)r->left, (double)r->bottom},
                          {(double)r->left, (double)r->top, (double)r->right, (double)r->top},
                          {(double)r->right, (double)r->top, (double)r->right, (double)r->bottom},
                          {(double)r->left, (double)r->bottom, (double)r->right, (double)r->bottom}};
    int n = p->numberOfPoints;
    for (int i = 0; i < n; ++i) {
        int i2 = (i + 1) % n;
        for (const auto& s : sides)
            if (DoesTheseLinesIntersectWithinBounds(p->xVector[i], p->yVector[i], p->xVector[i2], p->yVector[i2], s[0], s[1], s[2], s[3]))
                return 1;
    }
    return 0;
}

// Polygon a must already be in device pixels; b comes in world units and is converted. Their roles
// cannot be swapped.
int GraphicsPort::AnyOverlapBetweenPolygons(PlainPolygon* a, PlainPolygon* b) {
    if (!HasPoints(a) || !HasPoints(b)) return 0;
    EnsureBox(a);
    longRect boxA = BoxOf(a);
    if (!MapPolygonToDevice(this, b, &boxA)) return 0;
    // Taken afresh from a, because the rectangle was handed on through a writable pointer.
    boxA = BoxOf(a);
    longRect boxB = BoxOf(b);
    if (AreaOf(boxA) > AreaOf(boxB)) {
        if (a->IsPointInPolygon(b->xVector[0], b->yVector[0])) return 1;
    } else if (b->IsPointInPolygon(a->xVector[0], a->yVector[0])) {
        return 1;
    }
    return EdgesCross(a, b) ? 1 : 0;
}
