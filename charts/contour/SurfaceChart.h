#pragma once
// The OpenGL X-Y-Z surface chart (43): the cut of one triangle by contour levels, and the
// data sets the chart's drawers and its live redraw gather from the viewer's lists.
#include "charts/common/ChartContext.h"

#include <memory>
#include <vector>

class BXGraphicsViewerWindow;
class DefinedDataArrays;

// The renderer of the sets onto the port (no port: into the window context the live redraw
// made current).
void XYTriDrawTheThreedSurfaceMatrixNewUsingTheDefinedPipelineList(ChartContext& context, DefinedDataArrays** sets,
                                                                   long count, GraphicsPort* port, double xmin,
                                                                   double xmax, double ymin, double ymax, double zmin,
                                                                   double zmax, double cmin, double cmax, int colourBy);

namespace surface_chart {

// Calls line(xa, ya, xb, yb, level) for every level that crosses the triangle strictly
// between its smallest and largest corner value. Corners k have across coordinates
// (x[k], y[k]) and value s[k]; levels ascend, n of them. Two equal corner values get a
// tolerance of 1e-10 in the divisions so that they stay finite.
template <class Line>
void CutTheTriangleAtTheLevels(const double* x, const double* y, const double* s, const double* levels, int n,
                               Line line)
{
    if (!levels || n <= 0) return;
    const double e = (s[0] != s[1] && s[0] != s[2] && s[1] != s[2]) ? 0.0 : 1e-10;
    double lo = s[0], hi = s[0];
    for (int k = 1; k < 3; ++k) {
        if (s[k] < lo) lo = s[k];
        if (s[k] > hi) hi = s[k];
    }
    // Levels ascend: when the middle one lies below the triangle, so does the lower half.
    const int start = levels[n / 2] >= lo ? 0 : n / 2;
    for (int k = start; k < n; ++k) {
        const double L = levels[k];
        if (L > hi) break;
        if (!(L > lo && L < hi)) continue;
        const double t12 = (L - s[0]) / (s[1] - s[0] + e), t13 = (L - s[0]) / (s[2] - s[0] + e);
        const double qx = x[0] + t13 * (x[2] - x[0]), qy = y[0] + t13 * (y[2] - y[0]);
        double px = qx, py = qy;
        if (t12 > 0 && t12 < 1) {
            px = x[0] + t12 * (x[1] - x[0]);
            py = y[0] + t12 * (y[1] - y[0]);
            if (t13 >= 0 && t13 <= 1) {
                line(px, py, qx, qy, L);
                continue;
            }
        } else if (t13 < 0 || t13 > 1) {
            continue;
        }
        const double t23 = (L - s[1]) / (s[2] - s[1] + e);
        if (t23 >= 0 && t23 <= 1) line(px, py, x[1] + t23 * (x[2] - x[1]), y[1] + t23 * (y[2] - y[1]), L);
    }
}

// The contour lines of one triangle of the scene at the levels, as GL lines: the corners
// (x, y across, z the value), each crossing drawn at its level's height plus offset.
void ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                     double z3, double* levels, int n, double offset);
// The same cut by the levels of a colour value c over a flat set, drawn on its plane at
// height (plus a lift that keeps the lines above the surface).
void ContourTriangleZonZPlane(double x1, double y1, double c1, double x2, double y2, double c2, double x3, double y3,
                              double c3, double* levels, int n, double height);

// The band boundaries from low to high by (high - low) / (256 / colour step), at most 264,
// into out; answers the index of the last one, the count of levels the contour lines use
// (the highest boundary is never a level).
int SurfaceBandBoundaries(double low, double high, int colourStep, double* out);
// The colour step of a stored value: one outside 1 to 256 counts as 16.
int SurfaceColourStep(int stored);
// The top edges of the axis box drawn at turn angle ry (degrees), as bits: 1 along X at
// Y lo, 2 along Y at X hi, 4 along X at Y hi, 8 along Y at X lo.
int SurfaceTopEdges(double ry);

// The surfaces of one drawing: a set per entry of the Z list, in order, null where the set
// was rejected (two or fewer objects, or no spread in X or in Y); the extents of the kept
// sets and the colour range (the not-set markers when nothing sets it).
struct SurfaceChartSets {
    std::vector<std::unique_ptr<DefinedDataArrays>> sets;
    long kept = 0;
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    double cmin = 1.7976931348623156e306, cmax = -1.7976931348623156e306;
    int colourBy = 0;
    // The slots as the renderer takes them.
    std::vector<DefinedDataArrays*> Slots() const;
    SurfaceChartSets();
    ~SurfaceChartSets();
    SurfaceChartSets(SurfaceChartSets&&) noexcept;
    SurfaceChartSets& operator=(SurfaceChartSets&&) noexcept;
};

// The sets of the viewer's X and Y picks with each Z of the list, and the colour variable
// (the first of its list) as a fourth when colouring by it. No sets without memory.
SurfaceChartSets GatherTheSurfaceChartSets(ChartContext& context, const long* zList, long zCount,
                                           const long* colourList, long colourCount, bool colourBy);

// The chart drawn straight into the window context the live redraw made current (no
// labels, legend, highlights or hit list), or its pane condition; nothing in another state.
void DrawTheSurfaceChartIntoTheWindow(ChartContext& context);
// The same for the viewer's loaded chart (its live redraw).
void DrawTheSurfaceChartIntoTheWindow(BXGraphicsViewerWindow* v);

// The chart over the port the pane's frame made: the chart table's drawer of 43.
void DrawTheSurfaceBody(ChartContext& ctx, GraphicsPort* port);

}  // namespace surface_chart
