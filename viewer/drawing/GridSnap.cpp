// Snapping a page point to the page grid.
#include "viewer/core/ViewerDrawingLoop.h"

namespace {
long Trunc(double value)
{
    return static_cast<long>(value);
}

// The grid line nearest to value among low + k u (k = 1, 2, ...) before the far edge.
long NearestLine(long value, long low, long high, double u)
{
    auto line = [&](long k) { return Trunc(low + k * u); };
    auto distance = [&](long g) { return g > value ? g - value : value - g; };
    long previous = distance(line(1));
    long current = line(2);
    long currentDistance = distance(current);
    long k = 3;
    while (currentDistance <= previous) {
        const long next = line(k);
        const long nextDistance = distance(next);
        ++k;
        if (next < high) {
            previous = currentDistance;
            current = next;
            currentDistance = nextDistance;
            continue;
        }
        // The line at or past the page's edge: the last one before it when that is nearer.
        return currentDistance >= nextDistance ? next : Trunc(next - u + 0.5);
    }
    return Trunc(current - u + 0.5);
}
} // namespace

void ViewerDrawingLoop::FindNearestGridPosition(long h, long v, long* gh, long* gv)
{
    longRect area{};
    GetImageWellRect(area);
    const double u = 72.0 * GetImageWellScaling() / PageUnitsPerInch();
    if (u < 2) return;
    if (gh) *gh = NearestLine(h, area.left, area.right, u);
    if (gv) *gv = NearestLine(v, area.top, area.bottom, u);
}
