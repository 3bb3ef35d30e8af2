#pragma once
// A port of the contouring tests: a Quartz context over a Cairo recording surface (no pixels,
// any size), a world mapped onto a device of the given side, and the strokes and fills that
// reached it read back from the drawing trace in world units, so that lines and cells can
// be compared with exact and independent values.
#include "graphics/port/GraphicsPort.h"
#include "platform/testing/TestFixtures.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

using WorldPoints = std::vector<std::pair<double, double>>;

struct TracedPath {
    std::string operation;   // "stroke" or "fill"
    WorldPoints points;
    double colour[3];        // the stroke or the fill colour, 0 … 1
};

struct ContourTraceCanvas {
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    CGContextRef context = nullptr;
    GraphicsPort* port = nullptr;
    int side;

    ContourTraceCanvas(int deviceSide, double x0, double y0, double x1, double y1) : side(deviceSide)
    {
        surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cr = cairo_create(surface);
        context = CGContextCreateForCairo(cr, side, true);
        port = new GraphicsPort(longRect{0, side, 0, side});
        longRect r{0, side, 0, side};
        port->ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
        port->World(x0, y0, x1, y1);
    }
    ~ContourTraceCanvas()
    {
        longRect r{0, 0, 0, 0};
        port->ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
        delete port;
        CGContextRelease(context);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    ContourTraceCanvas(const ContourTraceCanvas&) = delete;
    ContourTraceCanvas& operator=(const ContourTraceCanvas&) = delete;

    // A traced point (a device pixel with the half-pixel shift) back in world units.
    std::pair<double, double> World(double h, double v) const
    {
        double x, y;
        port->GetWorldCoordinates((int)std::lround(h - 0.5), (int)std::lround(v - 0.5), &x, &y);
        return {x, y};
    }
    std::vector<TracedPath> Paths(const DrawTraceCapture& trace) const
    {
        std::vector<TracedPath> paths;
        WorldPoints current;
        for (const auto& e : trace.Entries()) {
            if (e.operation == "CGContextMoveToPoint") {
                current.assign(1, World(e.arguments[0], e.arguments[1]));
            } else if (e.operation == "CGContextAddLineToPoint") {
                current.push_back(World(e.arguments[0], e.arguments[1]));
            } else if (e.operation == "stroke" || e.operation == "fill") {
                const double* c = e.operation == "fill" ? e.fillColor : e.strokeColor;
                paths.push_back({e.operation, current, {c[0], c[1], c[2]}});
                current.clear();
            }
        }
        return paths;
    }
    std::vector<WorldPoints> Strokes(const DrawTraceCapture& trace) const
    {
        std::vector<WorldPoints> lines;
        for (const TracedPath& p : Paths(trace))
            if (p.operation == "stroke") lines.push_back(p.points);
        return lines;
    }
    // World units per device pixel (the rounding of every traced point).
    double Resolution() const
    {
        double x0, y0, x1, y1;
        port->GetWorldCoordinates(0, 0, &x0, &y0);
        port->GetWorldCoordinates(1, 1, &x1, &y1);
        return std::max(std::fabs(x1 - x0), std::fabs(y1 - y0));
    }
};

// Whether two point sequences are the same line within the tolerance: in either direction,
// and for closed lines (first point repeated at the end) from any start.
inline bool SameLine(const WorldPoints& a, const WorldPoints& b, double tolerance)
{
    if (a.size() != b.size() || a.empty()) return false;
    auto near = [tolerance](const std::pair<double, double>& p, const std::pair<double, double>& q) {
        return std::fabs(p.first - q.first) <= tolerance && std::fabs(p.second - q.second) <= tolerance;
    };
    const size_t n = a.size();
    const bool closed = near(a.front(), a.back()) && near(b.front(), b.back()) && n > 2;
    const size_t m = closed ? n - 1 : n;   // distinct points of a closed line
    for (int direction : {1, -1})
        for (size_t start = 0; start < (closed ? m : 1); ++start) {
            bool all = true;
            for (size_t k = 0; k < m && all; ++k) {
                const size_t i = closed ? (start + (direction > 0 ? k : m - k)) % m : (direction > 0 ? k : n - 1 - k);
                all = near(a[i], b[k]);
            }
            if (all) return true;
        }
    return false;
}
