// Colour-filled contour bands of triangles: the pieces and palette entries of the traced
// cases, flat triangles, the level table kept between calls and bounded at 256 levels, the
// older variants, the OpenGL twin, review sheets of a triangulated field on an image port
// and in PDF, and the band areas of an independent contourer.
#include "graphics/port/ContourLineFragment.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/TriangleCrossing.h"
#include "graphics/port/tests/oracle/TriangleContourOracle.inc"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/gl/GLContext.h"
#include "tests/support/SoftwareGL.h"

#include <GL/gl.h>
#include <cairo.h>
#include <glib.h>
#include <gtest/gtest.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Entry k: red k/255, so a fill's colour names its entry.
struct BandPalette {
    RGBColor colours[256];
    BandPalette()
    {
        for (int k = 0; k < 256; ++k)
            colours[k] = RGBColor{(uint16_t)(k * 257), (uint16_t)((255 - k) * 257), (uint16_t)(((k * 97) % 256) * 257)};
    }
};

struct BandFill {
    int entry;
    std::vector<std::pair<double, double>> corners;
    double Area() const
    {
        double twice = 0;
        for (size_t k = 0; k < corners.size(); ++k) {
            const auto& a = corners[k];
            const auto& b = corners[(k + 1) % corners.size()];
            twice += a.first * b.second - a.second * b.first;
        }
        return std::fabs(twice) / 2;
    }
};

// The fills (and the strokes) that reached the surface, each with the path it painted.
struct BandTrace {
    std::vector<BandFill> fills, strokes;
    explicit BandTrace(const DrawTraceCapture& trace)
    {
        std::vector<std::pair<double, double>> path;
        for (const auto& e : trace.Entries()) {
            if (e.operation == "CGContextMoveToPoint") {
                path.assign(1, {e.arguments[0], e.arguments[1]});
            } else if (e.operation == "CGContextAddLineToPoint") {
                path.push_back({e.arguments[0], e.arguments[1]});
            } else if (e.operation == "fill") {
                fills.push_back({(int)std::lround(e.fillColor[0] * 255), path});
                path.clear();
            } else if (e.operation == "stroke") {
                strokes.push_back({(int)std::lround(e.strokeColor[0] * 255), path});
                path.clear();
            }
        }
    }
    std::vector<int> FillEntries() const
    {
        std::vector<int> entries;
        for (const BandFill& f : fills) entries.push_back(f.entry);
        return entries;
    }
};

class ContourBands : public PrimitiveTest {};

TEST_F(ContourBands, PiecesOfOneTriangleTakeTheEntriesOfTheLevelAboveThem)
{
    BandPalette palette;
    struct Case {
        const char* name;
        double z1, z2, z3, minimum, maximum;
        int count;
        std::vector<int> entries;
        int outlineEntry;   // -1: no outline-only stroke expected
    } cases[] = {
        // Levels 0, 5, 10, 15, 20 (factor 51.3); level 0 touches B only, level 20 meets T only.
        {"bands 0 10 20", 0, 10, 20, 0, 20, 5, {51, 102, 153, 205, 255}, -1},
        {"inside one band", 6, 7, 8, 0, 20, 5, {102}, -1},
        {"below every level", 0, 1, 2, 10, 20, 5, {}, 0},
        // Flat bottom: a zero-area piece at level 0, then quadrilaterals.
        {"flat bottom", 0, 0, 20, 0, 20, 5, {0, 51, 102, 153, 205, 255}, -1},
        // Flat at the maximum: one step above its level's entry (205).
        {"flat at the maximum", 20, 20, 20, 0, 20, 5, {255, 255}, -1},
        {"flat inside", 10, 10, 10, 0, 20, 5, {102, 153}, -1},
    };
    for (const Case& c : cases) {
        PrimitiveCanvas canvas(120, 120, true);
        canvas.port->World(0, 0, 120, 120);
        double levels[256], factor = 0;
        DrawTraceCapture trace;
        canvas.port->ContourTriangleColorFillPaletteStepControl(10, 10, c.z1, 110, 10, c.z2, 10, 110, c.z3, c.minimum, c.maximum,
                                                                palette.colours, c.count, levels, &factor, 0);
        canvas.Flush();
        BandTrace t(trace);
        EXPECT_EQ(t.FillEntries(), c.entries) << c.name;
        if (c.z2 == 10 && c.z3 == 20) {
            // The piece from 5 to 10 is bounded by the middle vertex V2 (a fill's corner
            // lies on the pixel's boundary, where its stroke runs through the centre).
            int h, v;
            canvas.port->GetIntegerCoordinates(110, 10, &h, &v);
            bool hasMiddle = false;
            for (const auto& p : t.fills[1].corners) hasMiddle |= p.first == h && p.second == v;
            EXPECT_TRUE(hasMiddle);
            EXPECT_EQ(t.fills.back().Area(), 0);   // level 20 meets only the top vertex
        }
        // Each filled piece is stroked in its own colour.
        if (c.outlineEntry < 0) {
            ASSERT_EQ(t.strokes.size(), t.fills.size()) << c.name;
            for (size_t k = 0; k < t.fills.size(); ++k) EXPECT_EQ(t.strokes[k].entry, t.fills[k].entry) << c.name;
        } else {
            ASSERT_EQ(t.strokes.size(), 1u) << c.name;
            EXPECT_EQ(t.strokes[0].entry, c.outlineEntry);
            EXPECT_EQ(t.strokes[0].corners.size(), 4u);
        }
        EXPECT_DOUBLE_EQ(factor, 51.3);
    }
}

TEST_F(ContourBands, PiecesTileTheTriangle)
{
    BandPalette palette;
    PrimitiveCanvas canvas(200, 200, true);
    canvas.port->World(0, 0, 200, 200);
    double levels[256], factor;
    DrawTraceCapture trace;
    canvas.port->ContourTriangleColorFillPaletteStepControl(10, 20, 3, 190, 40, 17, 70, 180, 9, 0, 20, palette.colours, 16, levels,
                                                            &factor, 0);
    canvas.Flush();
    BandTrace t(trace);
    double area = 0;
    for (const BandFill& f : t.fills) area += f.Area();
    int h[3], v[3];
    canvas.port->GetIntegerCoordinates(10, 20, &h[0], &v[0]);
    canvas.port->GetIntegerCoordinates(190, 40, &h[1], &v[1]);
    canvas.port->GetIntegerCoordinates(70, 180, &h[2], &v[2]);
    const double device = 0.5 * std::fabs((double)(h[1] - h[0]) * (v[2] - v[0]) - (double)(v[1] - v[0]) * (h[2] - h[0]));
    // Cut ends fall on whole pixels, half a pixel at most beside the edges.
    const double perimeter = std::hypot(h[1] - h[0], v[1] - v[0]) + std::hypot(h[2] - h[1], v[2] - v[1]) +
                             std::hypot(h[0] - h[2], v[0] - v[2]);
    EXPECT_NEAR(area, device, 0.5 * perimeter);
    // Ascending levels give ascending entries.
    for (size_t k = 1; k < t.fills.size(); ++k) EXPECT_GE(t.fills[k].entry, t.fills[k - 1].entry);
}

TEST_F(ContourBands, TheTableHoldsAtMost256LevelsAndIsWrittenOnEveryCall)
{
    BandPalette palette;
    PrimitiveCanvas canvas(100, 100, true);
    canvas.port->World(0, 0, 1, 1);
    // 300 levels are 256 (factor 1.1): the highest piece takes entry min(280, 255).
    double levels[256], factor = 0;
    {
        DrawTraceCapture trace;
        canvas.port->ContourTriangleColorFillPaletteStepControl(0, 0, 0, 1, 0, 0.5, 0, 1, 1, 0, 1, palette.colours, 300, levels,
                                                                &factor, 0);
        canvas.Flush();
        BandTrace t(trace);
        EXPECT_DOUBLE_EQ(factor, 1.1);
        ASSERT_FALSE(t.fills.empty());
        EXPECT_EQ(t.fills.back().entry, 255);
        for (const BandFill& f : t.fills) EXPECT_LE(f.entry, 255);
    }
    // A count far above 256 reads no further than the 256 entries written (the sanitizer
    // would catch the caller's array being read past its end).
    canvas.port->ContourTriangleColorFillPaletteStepControl(0, 0, 0, 1, 0, 0.5, 0, 1, 1, 0, 1, palette.colours, 1000, levels,
                                                            &factor, 0);
    EXPECT_EQ(levels[255], 1);

    // The table kept between calls gives exactly what a new one gives, into any array.
    double expected[256], expectedFactor;
    canvas.port->GetContoursAndCfact(2, 9, 40, expected, &expectedFactor, 1);
    for (int call = 0; call < 3; ++call) {
        double fresh[256];
        std::fill(std::begin(fresh), std::end(fresh), -1.0);
        double f = 0;
        canvas.port->ContourTriangleColorFillPaletteStepControl(0, 0, 2, 1, 0, 5, 0, 1, 9, 2, 9, palette.colours, 40, fresh, &f, 1);
        for (int j = 0; j < 40; ++j) EXPECT_EQ(fresh[j], expected[j]) << j;
        EXPECT_EQ(fresh[40], -1);
        EXPECT_EQ(f, expectedFactor);
    }
    // A change of ramp makes a new table.
    double linear[256], f = 0;
    canvas.port->ContourTriangleColorFillPaletteStepControl(0, 0, 2, 1, 0, 5, 0, 1, 9, 2, 9, palette.colours, 40, linear, &f, 0);
    EXPECT_DOUBLE_EQ(linear[20], 2 + 20 * 7.0 / 39);
}

// The ramp fills of one port in every order of two, the ramps differing in one setting over
// the same levels (direction, either end of the range, saturation, lightness, grey, steps):
// every call's pieces take the colours its own ramp gives on a port of its own.
TEST_F(ContourBands, ARampFillTakesItsOwnRampsColoursAfterOtherRamps)
{
    const double levels[] = {0, 5, 10, 15, 20};
    struct Ramp {
        int direction;
        double minimum, maximum;
        int grey, steps;  // steps < 0: the overload without steps
        double saturation, lightness;
    } ramps[] = {
        {1, 0, 20, 0, -1, 1, 0.5}, {0, 0, 20, 0, -1, 1, 0.5}, {1, 0, 40, 0, -1, 1, 0.5}, {1, 0, 20, 0, -1, 0.5, 0.5},
        {1, 0, 20, 0, -1, 1, 0.3}, {1, 0, 20, 1, -1, 1, 0.5}, {1, 0, 20, 0, 4, 1, 0.5},  {1, 0, 20, 0, 2, 1, 0.5},
        {1, -20, 20, 0, -1, 1, 0.5},
    };
    auto fills = [&](GraphicsPort* port, PrimitiveCanvas& canvas, const Ramp& r) {
        DrawTraceCapture trace;
        if (r.steps < 0)
            port->ContourTriangleColorFill(10, 10, 0, 190, 10, 10, 10, 190, 20, levels, 5, r.direction, r.minimum, r.maximum, r.grey,
                                           r.saturation, r.lightness);
        else
            port->ContourTriangleColorFill(10, 10, 0, 190, 10, 10, 10, 190, 20, levels, 5, r.direction, r.minimum, r.maximum, r.grey,
                                           r.steps, r.saturation, r.lightness);
        canvas.Flush();
        std::vector<std::vector<double>> colours;
        for (const auto& e : trace.Entries())
            if (e.operation == "fill") colours.push_back({e.fillColor[0], e.fillColor[1], e.fillColor[2]});
        return colours;
    };
    std::vector<std::vector<std::vector<double>>> alone;
    for (const Ramp& r : ramps) {
        PrimitiveCanvas canvas(200, 200, true);
        canvas.port->World(0, 0, 200, 200);
        alone.push_back(fills(canvas.port, canvas, r));
        ASSERT_FALSE(alone.back().empty());
    }
    EXPECT_NE(alone[0], alone[1]);
    EXPECT_NE(alone[0], alone[4]);
    PrimitiveCanvas canvas(200, 200, true);
    canvas.port->World(0, 0, 200, 200);
    for (size_t a = 0; a < std::size(ramps); ++a)
        for (size_t b = 0; b < std::size(ramps); ++b) {
            EXPECT_EQ(fills(canvas.port, canvas, ramps[a]), alone[a]) << "ramp " << a << " before " << b;
            EXPECT_EQ(fills(canvas.port, canvas, ramps[b]), alone[b]) << "ramp " << b << " after " << a;
        }
}

TEST_F(ContourBands, TheOlderVariantsDrawAsTheirTableSays)
{
    BandPalette palette;
    PrimitiveCanvas canvas(200, 200, true);
    GraphicsPort* port = canvas.port;
    port->World(0, 0, 200, 200);
    const double levels[] = {0, 5, 10, 15, 20};
    // Rainbow lines: the reversed ramp gives level 5 the colour level 15 has forward.
    auto strokeColours = [&](int direction) {
        DrawTraceCapture trace;
        port->ContourTriangleColor(10, 10, 0, 190, 10, 10, 10, 190, 20, levels, 5, direction, 0, 20);
        canvas.Flush();
        std::vector<std::vector<double>> colours;
        for (const auto& e : trace.Entries())
            if (e.operation == "stroke") colours.push_back({e.strokeColor[0], e.strokeColor[1], e.strokeColor[2]});
        return colours;
    };
    const auto forward = strokeColours(1), reversed = strokeColours(0);
    ASSERT_GE(forward.size(), 3u);
    ASSERT_EQ(forward.size(), reversed.size());
    EXPECT_EQ(reversed[0], forward[2]);
    EXPECT_NE(forward[0], forward[1]);

    // Ramp fills: the last piece is not stroked; a triangle below every level is outlined red.
    {
        DrawTraceCapture trace;
        port->ContourTriangleColorFill(10, 10, 0, 190, 10, 10, 10, 190, 20, levels + 1, 3, 1, 0, 20, 0, 1, 0.5);
        canvas.Flush();
        BandTrace t(trace);
        EXPECT_EQ(t.fills.size(), 4u);
        EXPECT_EQ(t.strokes.size(), 3u);
    }
    {
        DrawTraceCapture trace;
        port->ContourTriangleColorFill(10, 10, 0, 190, 10, 1, 10, 190, 2, levels + 1, 3, 1, 0, 20, 1, 8, 1, 0.5);
        canvas.Flush();
        BandTrace t(trace);
        EXPECT_TRUE(t.fills.empty());
        ASSERT_EQ(t.strokes.size(), 1u);
        EXPECT_EQ(t.strokes[0].entry, (int)std::lround(65000 / 65535.0 * 255));
    }
    // The fixed palette of 256 levels: band k in entry k, rising one by one.
    {
        DrawTraceCapture trace;
        port->ContourTriangleColorFillPalette(10, 10, 0, 190, 10, 100, 10, 190, 255, 0, 255, palette.colours);
        canvas.Flush();
        BandTrace t(trace);
        // The last cut meets the top vertex only; the point left above it asks for entry 256.
        ASSERT_EQ(t.fills.size(), 256u);
        for (size_t k = 0; k < 255; ++k) EXPECT_EQ(t.fills[k].entry, (int)k + 1);
        EXPECT_EQ(t.fills.back().entry, 255);
    }
    // Lines only, in black: the levels strictly inside the triangle.
    {
        DrawTraceCapture trace;
        port->ContourTriangleColorFillPaletteStepControlLineOnly(10, 10, 0, 190, 10, 10, 10, 190, 20, 0, 20, palette.colours, 5, 0);
        canvas.Flush();
        int black = 0;
        for (const auto& e : trace.Entries())
            if (e.operation == "stroke") black += e.strokeColor[0] == 0 && e.strokeColor[1] == 0 && e.strokeColor[2] == 0;
        EXPECT_EQ(black, 3);
    }
    {
        DrawTraceCapture trace;
        port->DrawTriangle(10, 10, 190, 10, 10, 190);
        canvas.Flush();
        int strokes = 0;
        for (const auto& e : trace.Entries()) strokes += e.operation == "stroke";
        EXPECT_EQ(strokes, 3);
    }
}

// The OpenGL twin paints the same bands: each sampled pixel has the colour of the band its
// value lies in (vertices given as x, value, y; the view looks down the value axis).
TEST_F(ContourBands, TheOpenGLTwinPaintsTheSameBands)
{
    SoftwareGLContext gl;
    GLContextRef context = gl.Get();
    if (!context) GTEST_SKIP() << "no OpenGL: error " << gl.Error();
    DriverAllocationsIgnored ignored;   // Mesa keeps its immediate-mode buffers past the context
    BandPalette palette;
    ASSERT_EQ(GLAttachOffscreen(context, 64, 64), 1);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(-90, 1, 0, 0);   // (x, value, y) seen as (x, y)
    GraphicsPort port(longRect{0, 64, 0, 64});
    // z = 10 x / 64 + 20 y / 64 over the lower-left half; levels 0, 5, 10, 15, 20.
    port.OPENGLContourTriangleColorFillPaletteStepControl(0, 0, 0, 64, 0, 10, 0, 64, 20, 0, 20, palette.colours, 5);
    glFinish();
    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 64, 64};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    ASSERT_EQ(GLReadIntoGWorld(context, world), 1);
    int checked = 0;
    for (int py = 2; py < 62; py += 3)
        for (int px = 2; px < 62; px += 3) {
            const double x = px + 0.5, y = 64 - (py + 0.5);   // row 0 of the world is the top
            if (x + y > 62) continue;
            const double z = 10 * x / 64 + 20 * y / 64;
            if (std::fabs(std::fmod(z, 5.0)) < 0.6 || std::fabs(std::fmod(z, 5.0) - 5) < 0.6) continue;
            const int band = (int)(z / 5) + 1;
            const RGBColor& want = palette.colours[std::min((int)std::trunc(band * 51.3), 255)];
            const uint32_t pixel = ProbePortPixel(world, px, py);
            EXPECT_NEAR((int)((pixel >> 16) & 255), want.red >> 8, 2) << px << " " << py;
            EXPECT_NEAR((int)((pixel >> 8) & 255), want.green >> 8, 2) << px << " " << py;
            ++checked;
        }
    EXPECT_GT(checked, 100);
    DisposeGWorld(world);
}

// ---- the triangulated field of the oracle: review sheets and band areas

struct OracleField {
    double xMin, xMax, yMin, yMax, zMin, zMax;
    OracleField()
    {
        xMin = xMax = kTriangleOracleX[0], yMin = yMax = kTriangleOracleY[0], zMin = zMax = kTriangleOracleZ[0];
        for (size_t i = 0; i < std::size(kTriangleOracleX); ++i) {
            xMin = std::min(xMin, kTriangleOracleX[i]), xMax = std::max(xMax, kTriangleOracleX[i]);
            yMin = std::min(yMin, kTriangleOracleY[i]), yMax = std::max(yMax, kTriangleOracleY[i]);
            zMin = std::min(zMin, kTriangleOracleZ[i]), zMax = std::max(zMax, kTriangleOracleZ[i]);
        }
    }
    template <class Each>
    void Triangles(Each each) const
    {
        for (size_t t = 0; t + 2 < std::size(kTriangleOracleCorners); t += 3) {
            const int a = kTriangleOracleCorners[t], b = kTriangleOracleCorners[t + 1], c = kTriangleOracleCorners[t + 2];
            each(kTriangleOracleX[a], kTriangleOracleY[a], kTriangleOracleZ[a], kTriangleOracleX[b], kTriangleOracleY[b],
                 kTriangleOracleZ[b], kTriangleOracleX[c], kTriangleOracleY[c], kTriangleOracleZ[c]);
        }
    }
    // Bands painted as the contour charts paint them: anti-aliasing off, full opacity.
    void Paint(GraphicsPort* port, const RGBColor* palette, int count) const
    {
        port->World(xMin, yMin, xMax, yMax);
        port->SetPortOpaqueness(1, 1, 1);
        port->SaveAndSetCGGraphicsStateToNoAntialias();
        double levels[256], factor;
        Triangles([&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3) {
            port->ContourTriangleColorFillPaletteStepControl(x1, y1, z1, x2, y2, z2, x3, y3, z3, zMin, zMax, palette, count, levels,
                                                             &factor, 0);
        });
        port->FlushPort();
        port->RestoreCGGraphicsState();
    }
};

// The convex hull of the oracle's points in device pixels of the port.
std::vector<std::pair<double, double>> DeviceHull(GraphicsPort* port)
{
    std::vector<std::pair<double, double>> p;
    for (size_t i = 0; i < std::size(kTriangleOracleX); ++i) {
        double h, v;
        port->GetExactFloatDeviceCoordinates(kTriangleOracleX[i], kTriangleOracleY[i], &h, &v);
        p.push_back({h, v});
    }
    std::sort(p.begin(), p.end());
    auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> hull(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
        hull[k++] = p[i];
    }
    hull.resize(k - 1);
    return hull;
}

// The hull's edges with their lengths, measured once for the many points tested against them.
struct HullEdge {
    double ax, ay, dx, dy, length;
};
std::vector<HullEdge> HullEdges(const std::vector<std::pair<double, double>>& hull)
{
    std::vector<HullEdge> edges;
    for (size_t k = 0; k < hull.size(); ++k) {
        const auto& a = hull[k];
        const auto& b = hull[(k + 1) % hull.size()];
        edges.push_back({a.first, a.second, b.first - a.first, b.second - a.second,
                         std::hypot(b.first - a.first, b.second - a.second)});
    }
    return edges;
}

// Whether a point lies inside the convex polygon by at least the margin (either winding).
bool DeeplyInside(const std::vector<HullEdge>& edges, double x, double y, double margin)
{
    int sign = 0;
    for (const HullEdge& e : edges) {
        const double d = (e.dx * (y - e.ay) - e.dy * (x - e.ax)) / e.length;
        const int s = d > 0 ? 1 : -1;
        if (std::fabs(d) < margin) return false;
        if (sign && s != sign) return false;
        sign = s;
    }
    return true;
}

// The first page of a PDF rendered at its own size onto white, as ARGB32.
cairo_surface_t* RasterisedPage(const std::string& pdf, int width, int height)
{
    GBytes* bytes = g_bytes_new(pdf.data(), pdf.size());
    PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
    g_bytes_unref(bytes);
    if (!document) return nullptr;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (PopplerPage* page = poppler_document_get_page(document, 0)) {
        cairo_t* cr = cairo_create(image);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        poppler_page_render(page, cr);
        cairo_destroy(cr);
        g_object_unref(page);
    }
    g_object_unref(document);
    return image;
}

TEST_F(ContourBands, ReviewSheetsOfATriangulatedFieldLeaveNoGapInsideTheHull)
{
    BandPalette ramp;
    // A readable palette for the pictures: blue through green to red.
    RGBColor palette[256];
    for (int k = 0; k < 256; ++k) {
        HSLColor hsl{(uint16_t)((255 - k) * 0.66 * 257), 65535, 32767};
        HSL2RGB(&hsl, &palette[k]);
    }
    const OracleField field;
    for (int count : {16, 256}) {
        PrimitiveCanvas canvas(600, 600, true);
        field.Paint(canvas.port, palette, count);
        const std::string name = "contour_bands_" + std::to_string(count) + ".png";
        canvas.Snapshot(ReviewPicturePath(name.c_str()).c_str());
        const auto hull = HullEdges(DeviceHull(canvas.port));
        const std::vector<uint32_t> pixels = canvas.Pixels();
        long inside = 0, white = 0;
        for (int v = 0; v < 600; ++v)
            for (int h = 0; h < 600; ++h)
                if (DeeplyInside(hull, h + 0.5, v + 0.5, 1.5)) {
                    ++inside;
                    white += pixels[static_cast<size_t>(v) * 600 + h] == 0xFFFFFFu;
                }
        EXPECT_GT(inside, 200000) << count;
        EXPECT_EQ(white, 0) << count;

        // The same drawing as a PDF page, rasterised, agrees with the image but for the
        // pixels along band edges that the rasteriser smooths.
        PrimitivePdf pdf(600, 600);
        CGContextTranslateCTM(pdf.context, 0, 600);   // y down, as the image's context is
        CGContextScaleCTM(pdf.context, 1, -1);
        field.Paint(pdf.port, palette, count);
        ASSERT_EQ(pdf.Finish(), 1);
        cairo_surface_t* page = RasterisedPage(pdf.bytes, 600, 600);
        ASSERT_TRUE(page);
        const std::string pageName = "contour_bands_" + std::to_string(count) + "_pdf.png";
        cairo_surface_write_to_png(page, ReviewPicturePath(pageName.c_str()).c_str());
        canvas.Flush();
        const long differing = CompareSurfaces(GetPortSurface(canvas.world), page, 48);
        EXPECT_GE(differing, 0);
        EXPECT_LT(differing, 600 * 600 / 20) << count;
        cairo_surface_destroy(page);
    }
}

// On a port of 10^6 pixels a side (so that whole pixels cost no accuracy worth the name),
// over a recording surface: the band areas of the pieces painted, and the line lengths of
// the fragments, agree with matplotlib's within 1e-4.
TEST_F(ContourBands, BandAreasAndLineLengthsAgreeWithAnIndependentContourer)
{
    BandPalette palette;
    const OracleField field;
    const int side = 1000000;
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    CGContextRef context = CGContextCreateForCairo(cr, side, true);
    GraphicsPort port(longRect{0, side, 0, side});
    longRect r{0, side, 0, side};
    port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    std::map<int, double> areaByEntry;
    {
        DrawTraceCapture trace;
        field.Paint(&port, palette.colours, 16);
        BandTrace t(trace);
        for (const BandFill& f : t.fills) areaByEntry[f.entry] += f.Area();
    }
    const double pixelsPerUnit = side / (field.xMax - field.xMin) * side / (field.yMax - field.yMin);
    for (int j = 1; j < 16; ++j) {
        const int entry = (int)std::trunc(j * 16.1);
        EXPECT_NEAR(areaByEntry[entry] / pixelsPerUnit, kTriangleOracleBandAreas[j - 1], 1e-4 * kTriangleOracleBandAreas[j - 1])
            << "band " << j;
    }

    const double unitsPerPixel = (field.xMax - field.xMin) / side;
    ASSERT_NEAR(unitsPerPixel, (field.yMax - field.yMin) / side, 0.01 * unitsPerPixel);
    for (int j = 1; j < 15; ++j) {
        double length = 0;
        field.Triangles([&](double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3, double z3) {
            std::unique_ptr<ContourLineFragment> f(
                port.ContourTriangleFragmentGenerator(x1, y1, z1, x2, y2, z2, x3, y3, z3, kTriangleOracleLevels[j]));
            if (!f) return;
            const double dx = (f->x2 - f->x1) * (field.xMax - field.xMin) / side;
            const double dy = (f->y2 - f->y1) * (field.yMax - field.yMin) / side;
            length += std::hypot(dx, dy);
        });
        EXPECT_NEAR(length, kTriangleOracleLineLengths[j], 1e-4 * kTriangleOracleLineLengths[j]) << "level " << j;
    }
    port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// The walks of a level list look at a level from the first one above the triangle's lowest
// value (or at it) on, or stop at one above its highest; what they pass over is skipped four
// levels at a time. Every list, start, range and count here (sorted or not, with repeats,
// infinities and values that are not numbers, short of a block or crossing one) is passed
// over to the same level as the walk one level at a time.
TEST(ContourLevelWalk, PassesOverTheLevelsTheWalkWouldPassOver)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    const std::vector<std::vector<double>> lists = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3},
        {5, 1, 7, 2, 9, 0, 3, 8, 4, 6, 2},
        {0, 1, nan, 3, 4, 5, nan, 7, 8, 9},
        {-inf, 0, 1, 2, inf, 3, 4, 5, 6},
        {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
    };
    const double ends[] = {-inf, -1, 0, 0.5, 1, 2, 2.5, 3, 4, 5, 6.5, 7, 9, 10, 11, inf, nan};
    auto walk = [](const std::vector<double>& l, int k, int count, double lo, double hi, bool atLow) {
        for (; k < count; ++k)
            if (l[(size_t)k] > hi || (atLow ? !(l[(size_t)k] < lo) : lo < l[(size_t)k])) break;
        return k;
    };
    for (const auto& list : lists)
        for (int count = 0; count <= (int)list.size(); ++count)
            for (int k : {0, 1, 3, count / 2, count})
                for (double lo : ends)
                    for (double hi : ends)
                        for (bool atLow : {false, true}) {
                            if (k > count) continue;
                            EXPECT_EQ(triangle_crossing::PassLevelsBelow(list.data(), k, count, lo, hi, atLow),
                                      walk(list, k, count, lo, hi, atLow))
                                << "list " << (&list - lists.data()) << ", count " << count << ", from " << k << ", lo "
                                << lo << ", hi " << hi << (atLow ? ", at the low end" : "");
                        }
}

// A run of triangles walked over one list after the levels a cursor says they pass over: each
// triangle's walk looks at the same levels as over the whole list, whatever the list (sorted
// or not, repeats, infinities, values that are not numbers) and wherever the last triangle
// left the cursor (values up and down, equal, infinite or not numbers).
TEST(ContourLevelWalk, TheLevelsACursorSkipsAreThoseTheWalkPassesOver)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    const std::vector<std::vector<double>> lists = {
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},     {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3}, {5, 1, 7, 2, 9, 0, 3, 8, 4, 6, 2},
        {0, 1, nan, 3, 4, 5, nan, 7, 8, 9},     {-inf, 0, 1, 2, inf, 3, 4, 5, 6},     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
        {-inf, -inf, 0, 2, 2, 4, inf, inf},     {},
    };
    const double values[] = {-inf, -1, 0, 0.5, 1, 2, 2.5, 3, 4, 5, 6.5, 7, 9, 10, 11, inf, nan};
    // The levels ContourTriangle's walk looks at: from where it enters the list, past those it
    // passes over, until one above the highest value.
    auto looked = [](const double* l, int count, double z1, double z2, double z3) {
        std::vector<int> at;
        if (count <= 0) return at;
        const double lo = std::min({z1, z2, z3}), hi = std::max({z1, z2, z3});
        int k = triangle_crossing::PassLevelsBelow(l, l[count / 2] < lo ? count / 2 : 0, count, lo, hi, false);
        for (; k < count && !(l[k] > hi); ++k) at.push_back(k);
        return at;
    };
    for (const auto& list : lists) {
        const int count = (int)list.size();
        triangle_crossing::LevelCursor cursor(list.data(), count);
        int triangle = 0;
        for (double a : values)
            for (double b : values)
                for (double c : {a, b, 3.0, nan}) {
                    const int k = cursor.Passed(a, b, c);
                    ASSERT_GE(k, 0);
                    ASSERT_LE(k, count);
                    std::vector<int> skipped = looked(list.data() + k, count - k, a, b, c);
                    for (int& index : skipped) index += k;
                    EXPECT_EQ(skipped, looked(list.data(), count, a, b, c))
                        << "list " << (&list - lists.data()) << ", triangle " << triangle << " (" << a << ", " << b << ", " << c
                        << "), " << k << " passed";
                    ++triangle;
                }
    }
}

}  // namespace
