#include "numerics/polygon/SegmentTests.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>

int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
    double ix = 0, iy = 0;
    return DoesTheseLinesIntersectWithinBounds(x1, y1, x2, y2, x3, y3, x4, y4, &ix, &iy);
}

int DoesTheseLinesIntersectWithinBounds(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                                        double* ix, double* iy) {
    double xi = 0, yi = 0;
    int same = 0;
    if (!GetIntersectionfromCoor(x1, y1, x2, y2, x3, y3, x4, y4, &xi, &yi, &same)) return 0;
    if (ix) *ix = xi;
    if (iy) *iy = yi;
    return std::min(x1, x2) <= xi && std::min(x3, x4) <= xi && xi <= std::max(x1, x2) && xi <= std::max(x3, x4) &&
                   std::min(y1, y2) <= yi && std::min(y3, y4) <= yi && yi <= std::max(y1, y2) && yi <= std::max(y3, y4)
               ? 1
               : 0;
}

int PointInlongRect(longRect* r, double x, double y) {
    if (!r) return 0;
    EnsureConsistentMinMaxOflongRect(r);
    return r->left <= x && x <= r->right && r->top <= y && y <= r->bottom ? 1 : 0;
}
