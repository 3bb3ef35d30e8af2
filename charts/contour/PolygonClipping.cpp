// Worksheet polygons that limit a chart: the polygons of the chart's first tool list (X in
// one variable, Y in the next) that reach into the chart's world either clip the Quartz
// drawing to their inside (mode 1) or have their outlines drawn (2), with a shadow (3).
//
// Several polygons clip to the union of their insides, in one path with one saved graphics
// state, so that the caller's one restore ends the clip: two survey areas both show, and the
// state stack stays level from drawing to drawing. A polygon reaches the world when one of
// its points lies in it, one of its edges crosses it, or it holds the world inside (a view
// zoomed into a survey area).
#include "charts/contour/ContourChartParts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/thematic/PolygonColumnPairs.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/draw/Quartz.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace polygon_clipping {

struct Vertex {
    double x, y;
};

bool Inside(const DFPRect& r, double x, double y) { return x >= r.left && x <= r.right && y >= r.bottom && y <= r.top; }

// Even-odd containment of a point in a closed ring.
bool RingHolds(const std::vector<Vertex>& ring, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const Vertex &a = ring[i], &b = ring[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

bool RingReachesTheWorld(const std::vector<Vertex>& ring, const DFPRect& world)
{
    for (const Vertex& p : ring)
        if (Inside(world, p.x, p.y)) return true;
    for (size_t i = 0; i < ring.size(); ++i) {
        double ax = ring[i].x, ay = ring[i].y, bx = ring[(i + 1) % ring.size()].x, by = ring[(i + 1) % ring.size()].y;
        if (ClipSegmentToWorld(ax, ay, bx, by, world)) return true;
    }
    return ring.size() >= 3 && RingHolds(ring, (world.left + world.right) / 2, (world.top + world.bottom) / 2);
}

}  // namespace polygon_clipping

int PlotPolygonsAndCreateClippingRegion(ChartContext& context, double xmin, double ymin, double xmax, double ymax,
                                        GraphicsPort* port, int mode)
{
    using namespace polygon_clipping;
    TheViewersSwapSpace& chart = context.chart;
    if (!port || !chart.dataView) return 0;
    long n = 0;
    long* list = context.services.GetViewerToolsSelectionList(0, &n);
    if (!list || n <= 0) {
        delete[] list;
        return 0;
    }
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&list, &n);
    if (!list || n < 2) {
        delete[] list;
        return 0;
    }
    std::vector<int32_t> pairs(list, list + n);
    delete[] list;
    const double magnification = port->GetPortMagnification();
    std::unique_ptr<DefinedDataArraysForPoly> polygons(
        chart.dataView->BuildDefinedDFPArraysForPoly(pairs.data(), static_cast<long>(pairs.size())));
    if (!polygons) return 0;
    const int pen = std::clamp(static_cast<int>(chart.frameLineThickness), 1, 255);
    port->PenThickness(pen, pen);
    port->RGBForeColor(&chart.controlColour);
    const DFPRect world{std::max(ymin, ymax), std::min(ymin, ymax), std::min(xmin, xmax), std::max(xmin, xmax)};

    // The kept vertices of each polygon that reaches the world: points moving less than a
    // pixel from the last kept one are dropped.
    std::vector<std::vector<Vertex>> rings;
    for (long i = 0; i < static_cast<long>(pairs.size() / 2); ++i) {
        double *x = nullptr, *y = nullptr;
        long count = 0;
        if (!polygons->FillInPointersToPoly(i, &x, &y, &count) || !x || !y) continue;
        std::vector<Vertex> ring;
        double w = 0, h = 0;
        for (long k = 0; k < count; ++k) {
            if (x[k] == UNDEFINED_VALUE || y[k] == UNDEFINED_VALUE || !std::isfinite(x[k]) || !std::isfinite(y[k]))
                continue;
            if (ring.empty()) {
                WorldSizeOfOnePixelAt(port, x[k], y[k], &w, &h);
            } else if (!(std::fabs(x[k] - ring.back().x) > w || std::fabs(y[k] - ring.back().y) > h)) {
                continue;
            }
            ring.push_back({x[k], y[k]});
        }
        if (ring.empty() || !RingReachesTheWorld(ring, world)) continue;
        rings.push_back(std::move(ring));
    }
    if (rings.empty()) return 0;

    if (mode == 1) {
        CGContext* cg = port->GetCGContextForPort();
        if (!cg) return 0;
        // One path of all rings, each counter-clockwise on the page, clipped by the
        // non-zero rule: the union of their insides.
        Bx_CGContextSaveGState(cg);
        CGContextBeginPath(cg);
        for (const std::vector<Vertex>& ring : rings) {
            // The ring cut to the safe box in world units (a far vertex moved onto the box
            // would turn its edges), then in pixels.
            std::vector<double> xs, ys;
            for (const Vertex& p : ring) {
                xs.push_back(p.x);
                ys.push_back(p.y);
            }
            std::vector<DFPXYPoint> cut;
            if (!ThinTheAreaVertices(port, xs.data(), ys.data(), static_cast<long>(xs.size()), &cut, false)) continue;
            std::vector<Vertex> pixels;
            for (const DFPXYPoint& p : cut) {
                int h = 0, v = 0;
                port->GetIntegerCoordinates(p.x, p.y, &h, &v);
                pixels.push_back({static_cast<double>(h), static_cast<double>(v)});
            }
            double area = 0;
            for (size_t k = 0; k < pixels.size(); ++k) {
                const Vertex &a = pixels[k], &b = pixels[(k + 1) % pixels.size()];
                area += a.x * b.y - b.x * a.y;
            }
            if (area < 0) std::reverse(pixels.begin(), pixels.end());
            for (size_t k = 0; k < pixels.size(); ++k) {
                if (k == 0)
                    CGContextMoveToPoint(cg, static_cast<CGFloat>(pixels[k].x), static_cast<CGFloat>(pixels[k].y));
                else
                    CGContextAddLineToPoint(cg, static_cast<CGFloat>(pixels[k].x), static_cast<CGFloat>(pixels[k].y));
            }
            CGContextClosePath(cg);
        }
        CGContextClip(cg);
        return 1;
    }
    for (const std::vector<Vertex>& ring : rings) {
        if (mode == 3) port->SetUpShadow(magnification, -magnification, 5);
        port->StartStackingLineDrawingCommands(ring[0].x, ring[0].y);
        for (size_t k = 1; k < ring.size(); ++k) port->StackNewLineNode(ring[k].x, ring[k].y);
        port->DrawPolyLine(nullptr);
        if (mode == 3) port->RestoreCGGraphicsState();
    }
    return 0;
}
