// Smooth grid contouring and its bicubic patch engine: the engine's checks and the refusal
// of more than 900 levels, level steps, the three modes, a flat grid, base-colour shades, a
// plane whose bands and lines the patch reproduces exactly, a cancel between strips, the
// joining rules of the one-level class, the bound on a call's trace work, and a review sheet
// of the three modes.
#include "app/application/ApplicationColourPalettes.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/contouring/SmoothContouring.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class SmoothContouringTest : public PrimitiveTest {
protected:
    // A Z-map palette that tells its entries apart: red = entry, blue = 255 − entry.
    void RampPalette()
    {
        RGBColor* palette = TheApplicationColourPalettes()->GetPointerToViewersZmapColorPalette();
        for (int k = 0; k < 256; ++k) palette[k] = RGBColor{(uint16_t)(k * 257), 20000, (uint16_t)((255 - k) * 257)};
    }
};

struct SmoothGrid {
    std::vector<std::vector<double>> rows;
    std::vector<double*> pointers;
    template <typename F>
    SmoothGrid(long nx, long ny, F value) : rows((size_t)nx, std::vector<double>((size_t)ny))
    {
        for (long i = 0; i < nx; ++i)
            for (long j = 0; j < ny; ++j) rows[(size_t)i][(size_t)j] = value((double)i, (double)j);
        for (auto& r : rows) pointers.push_back(r.data());
    }
    double** z() { return pointers.data(); }
    // A copy of the row pointers made with new[], for the class that takes them.
    double** TakenRows() const
    {
        double** copy = new double*[pointers.size()];
        for (size_t k = 0; k < pointers.size(); ++k) copy[k] = pointers[k];
        return copy;
    }
};

double PolygonArea(const WorldPoints& p)
{
    double a = 0;
    for (size_t k = 0; k < p.size(); ++k) {
        const auto& u = p[k];
        const auto& v = p[(k + 1) % p.size()];
        a += u.first * v.second - u.second * v.first;
    }
    return std::fabs(a) / 2;
}

TEST_F(SmoothContouringTest, TheEngineChecksItsGridAndLevels)
{
    ContourTraceCanvas canvas(100, 0, 0, 3, 3);
    SmoothGrid g(3, 3, [](double i, double j) { return i + j; });
    struct Case {
        const char* name;
        std::vector<double> x, y, levels;
        std::vector<std::string> messages;
    } cases[] = {
        {"one x", {0}, {0, 1, 2}, {0.5}, {"@ t56"}},
        {"one y", {0, 1, 2}, {0}, {0.5}, {"@ t56a"}},
        {"equal x", {0, 1, 1}, {0, 1, 2}, {0.5}, {"@ t56s", "@ t56f"}},
        {"decreasing x", {0, 2, 1}, {0, 1, 2}, {0.5}, {"@ t56d", "@ t56f"}},
        {"equal y", {0, 1, 2}, {0, 0, 2}, {0.5}, {"@ t56g", "@ t56u"}},
        {"decreasing y", {0, 1, 2}, {0, 2, 1}, {0.5}, {"@ t56h", "@ t56u"}},
        {"equal levels", {0, 1, 2}, {0, 1, 2}, {0.5, 0.5}, {"@ t56i", "@ t56aq"}},
        {"decreasing levels", {0, 1, 2}, {0, 1, 2}, {0.5, 0.2}, {"@ t56k", "@ t56aq"}},
        {"no level", {0, 1, 2}, {0, 1, 2}, {}, {"@ t5w6"}},
    };
    double** rows = g.TakenRows();
    Tarno_2_SmoothContour_Class tracer(rows, 3, 3, 0, 0, 2, 2, canvas.port);
    for (const Case& c : cases) {
        TakeLog();
        DrawTraceCapture trace;
        std::vector<double> x = c.x, y = c.y, levels = c.levels;
        long codes[4] = {0, 1, 2, 3};
        tracer.pieces = new VoidPointerStack;
        tracer.Contour_Method1_a(x.data(), (long)x.size(), y.data(), (long)y.size(), g.z(), levels.data(), codes,
                                 (long)levels.size(), 1);
        EXPECT_EQ(tracer.pieces->Howmany(), 0) << c.name;
        delete tracer.pieces;
        tracer.pieces = nullptr;
        const std::string log = TakeLog();
        size_t at = 0;
        for (const std::string& m : c.messages) {
            const size_t found = log.find(m + "\n", at) != std::string::npos ? log.find(m + "\n", at) : log.find(m, at);
            EXPECT_NE(found, std::string::npos) << c.name << ": " << m;
            at = found == std::string::npos ? at : found + m.size();
        }
    }
    // More than 900 levels would overrun the level storage: refused, nothing drawn.
    std::vector<double> many(901);
    for (size_t k = 0; k < many.size(); ++k) many[k] = (double)k / 1000;
    std::vector<long> codes(902, 0);
    double x[] = {0, 1, 2}, y[] = {0, 1, 2};
    TakeLog();
    DrawTraceCapture trace;
    New_SmoothContour_Class* none = nullptr;
    (void)none;
    tracer.pieces = new VoidPointerStack;
    tracer.Contour_Method1_a(x, 3, y, 3, g.z(), many.data(), codes.data(), 901, 1);
    EXPECT_EQ(tracer.pieces->Howmany(), 0);
    delete tracer.pieces;
    tracer.pieces = nullptr;
    EXPECT_NE(TakeLog().find("@ io9j"), std::string::npos);
}

TEST_F(SmoothContouringTest, LevelStepsGiveTheirLevelsAndCodes)
{
    double levels[256];
    long codes[900];
    EXPECT_EQ(SmoothContourFrontEnd::LevelsAndCodes(1, levels, codes), 256);
    EXPECT_EQ(levels[255], 1.0);
    EXPECT_EQ(codes[255], 255);
    EXPECT_EQ(codes[256], 257);   // the band above the top level
    EXPECT_EQ(SmoothContourFrontEnd::LevelsAndCodes(255, levels, codes), 2);
    EXPECT_EQ(levels[1], 1.0);
    EXPECT_EQ(codes[1], 255);
    EXPECT_EQ(codes[2], 3);
    EXPECT_EQ(SmoothContourFrontEnd::LevelsAndCodes(300, levels, codes), 1);
    EXPECT_EQ(levels[0], 0.0);
    EXPECT_EQ(SmoothContourFrontEnd::LevelsAndCodes(0, levels, codes), 256);   // no division by zero
}

// z = (x + y) / 8 on a 5 x 5 grid of unit spacing: the patches reproduce the plane, so
// every line lies on x + y = 8 L and the bands tile the grid.
TEST_F(SmoothContouringTest, APlanesBandsTileTheGridAndItsLinesLieOnTheLevels)
{
    SmoothGrid g(5, 5, [](double i, double j) { return (i + j) / 8; });
    RGBColor line{0, 0, 0};
    {
        // One cell of 2 x 2 nodes: the derivatives come from the single slopes of its sides.
        SmoothGrid one(2, 2, [](double i, double j) { return (i + j) / 2; });
        ContourTraceCanvas canvas(4000, 0, 0, 1, 1);
        DrawTraceCapture trace;
        New_SmoothContour_Class fills(one.z(), 2, 2, nullptr, canvas.port, 16, &line, 0);
        canvas.port->FlushPort();
        double area = 0;
        for (const TracedPath& p : canvas.Paths(trace))
            if (p.operation == "fill") area += PolygonArea(p.points);
        EXPECT_NEAR(area, 1, 2e-3);
    }
    {
        ContourTraceCanvas canvas(4000, 0, 0, 4, 4);
        DrawTraceCapture trace;
        New_SmoothContour_Class fills(g.z(), 5, 5, nullptr, canvas.port, 32, &line, 0);
        canvas.port->FlushPort();
        double area = 0;
        int strokes = 0;
        for (const TracedPath& p : canvas.Paths(trace)) {
            if (p.operation == "fill") area += PolygonArea(p.points);
            strokes += p.operation == "stroke";
        }
        EXPECT_NEAR(area, 16, 16 * 2e-3);
        EXPECT_EQ(strokes, 0);   // mode 0 fills only
    }
    RampPalette();
    {
        ContourTraceCanvas canvas(4000, 0, 0, 4, 4);
        DrawTraceCapture trace;
        Contour_Stuff lines(g.z(), 5, 5, nullptr, canvas.port, 32, &line, 1);
        canvas.port->FlushPort();
        int strokes = 0, fills = 0;
        const double pixel = canvas.Resolution();
        for (const TracedPath& p : canvas.Paths(trace)) {
            fills += p.operation == "fill";
            if (p.operation != "stroke") continue;
            ++strokes;
            // In the palette entry of its level's position, 1 … 8.
            const double entry = p.colour[0] * 255;
            EXPECT_NEAR(entry, std::round(entry), 1e-3);
            EXPECT_GE(entry, 1 - 1e-3);
            EXPECT_LE(entry, 8 + 1e-3);
            for (const auto& q : p.points) {
                double nearest = 1e9;
                for (int k = 0; k <= 255; k += 32) nearest = std::min(nearest, std::fabs(q.first + q.second - 8 * k / 255.0));
                EXPECT_LT(nearest, 4 * pixel + 1e-3) << q.first << "," << q.second;
            }
        }
        EXPECT_GT(strokes, 6);
        EXPECT_EQ(fills, 0);   // mode 1 draws lines only
    }
    {
        ContourTraceCanvas canvas(1000, 0, 0, 4, 4);
        DrawTraceCapture trace;
        Contour_Stuff both(g.z(), 5, 5, nullptr, canvas.port, 32, &line, 2);
        canvas.port->FlushPort();
        int strokes = 0, fills = 0;
        for (const TracedPath& p : canvas.Paths(trace)) {
            fills += p.operation == "fill";
            if (p.operation == "stroke") {
                ++strokes;
                EXPECT_EQ(p.colour[0] + p.colour[1] + p.colour[2], 0);   // the line colour
            }
        }
        EXPECT_GT(fills, 6);
        EXPECT_GT(strokes, 6);
    }
}

TEST_F(SmoothContouringTest, UncrossedCellsOfOneBandAreFilledAsOneQuadrilateralPerStrip)
{
    // Values between 0.30 and 0.31: with the levels 0 and 1 (step 255) every cell lies in band 2.
    SmoothGrid g(4, 3, [](double i, double j) { return 0.3 + 0.001 * i + 0.003 * j; });
    ContourTraceCanvas canvas(1000, 0, 0, 3, 3);
    DrawTraceCapture trace;
    RGBColor line{0, 0, 0};
    RampPalette();
    Contour_Stuff fills(g.z(), 4, 3, nullptr, canvas.port, 255, &line, 0);
    canvas.port->FlushPort();
    int count = 0;
    for (const TracedPath& p : canvas.Paths(trace)) {
        if (p.operation != "fill") continue;
        ++count;
        EXPECT_NEAR(PolygonArea(p.points), 3, 1e-2);          // three cells wide, one high
        EXPECT_NEAR(p.colour[0], 255 / 255.0, 1e-3);          // code 255, the second level's
    }
    EXPECT_EQ(count, 2);
}

// Drawn anti-aliased on a window's context, the bands' polygons that abut along slanted
// sides leave no seam: each pixel of a shared side is a mix of the two bands' colours, with
// none of the white background showing through. The palette keeps green at 20000 in every
// entry, so white let through shows as more green.
TEST_F(SmoothContouringTest, AbuttingBandsLeaveNoSeamWhenAntiAliased)
{
    SmoothGrid g(5, 5, [](double i, double j) { return (i + j) / 8; });
    RGBColor line{0, 0, 0};
    RampPalette();
    PrimitiveCanvas canvas(97, 89, true);   // fractional pixels a unit both ways
    canvas.Place(longRect{0, 89, 0, 97});
    canvas.port->World(0, 0, 4, 4);
    Contour_Stuff fills(g.z(), 5, 5, nullptr, canvas.port, 32, &line, 0);
    canvas.Flush();
    canvas.Snapshot(ReviewPicturePath("smooth-contour-bands-antialiased.png").c_str());
    int seams = 0, greenest = 0;
    for (int v = 3; v < 86; ++v)
        for (int h = 3; h < 94; ++h) {
            const int green = static_cast<int>((canvas.Pixel(h, v) >> 8) & 255);
            greenest = std::max(greenest, green);
            seams += green > 20000 / 257 + 6;
        }
    EXPECT_EQ(seams, 0) << "green up to " << greenest;
}

TEST_F(SmoothContouringTest, SidesLyingAtALevelAreDrawnAlongThem)
{
    // Rows of nodes at the levels 0, 32/255 and 64/255: every horizontal grid line is a contour.
    SmoothGrid g(3, 3, [](double, double j) { return j * 32 / 255.0; });
    ContourTraceCanvas canvas(1000, 0, 0, 2, 2);
    DrawTraceCapture trace;
    RGBColor line{0, 0, 0};
    Contour_Stuff lines(g.z(), 3, 3, nullptr, canvas.port, 32, &line, 1);
    canvas.port->FlushPort();
    int alongBottom = 0;
    const double pixel = canvas.Resolution();
    for (const WorldPoints& l : canvas.Strokes(trace))
        if (l.size() == 2 && std::fabs(l[0].second) < 2 * pixel && std::fabs(l[1].second) < 2 * pixel &&
            std::fabs(std::fabs(l[1].first - l[0].first) - 1) < 2 * pixel)
            ++alongBottom;
    EXPECT_EQ(alongBottom, 2);   // one per cell of the bottom row
}

TEST_F(SmoothContouringTest, AFlatGridDrawsNothingAndSaysSoOncePerPass)
{
    SmoothGrid g(4, 4, [](double, double) { return 0.4; });
    ContourTraceCanvas canvas(100, 0, 0, 3, 3);
    DrawTraceCapture trace;
    TakeLog();
    RGBColor line{0, 0, 0};
    Contour_Stuff both(g.z(), 4, 4, nullptr, canvas.port, 8, &line, 2);
    canvas.port->FlushPort();
    const std::string log = TakeLog();
    size_t count = 0;
    for (size_t at = log.find("@ Too little diff"); at != std::string::npos; at = log.find("@ Too little diff", at + 1)) ++count;
    EXPECT_EQ(count, 2u);
    EXPECT_TRUE(canvas.Paths(trace).empty());
}

TEST_F(SmoothContouringTest, ABaseColourShadesTheBandsByCode)
{
    SmoothGrid g(2, 2, [](double i, double j) { return i + j; });
    ContourTraceCanvas canvas(100, 0, 0, 1, 1);
    RGBColor base{50000, 10000, 10000}, line{0, 0, 0};
    Contour_Stuff shaded(g.z(), 2, 2, &base, canvas.port, 255, &line, 0);
    HSLColor baseHsl;
    RGB2HSL(&base, &baseHsl);
    for (long code : {0L, 100L, 255L}) {
        const RGBColor c = shaded.FillColour(code);
        HSLColor hsl;
        RGB2HSL(&c, &hsl);
        EXPECT_NEAR(hsl.lightness, std::floor((code + 100) / 357.0 * 65535), 300) << code;
        EXPECT_NEAR(hsl.hue, baseHsl.hue, 400) << code;
    }
    EXPECT_LT(shaded.FillColour(0).red, shaded.FillColour(255).red + 1);
}

TEST_F(SmoothContouringTest, ACancelBetweenStripsKeepsWhatWasDrawn)
{
    SmoothGrid g(4, 4, [](double i, double j) { return (i + 2 * j) / 9; });
    ContourTraceCanvas canvas(1000, 0, 0, 3, 3);
    DrawTraceCapture trace;
    PostEvent(keyDown, kEscapeCharCode);
    RGBColor line{0, 0, 0};
    Contour_Stuff fills(g.z(), 4, 4, nullptr, canvas.port, 64, &line, 0);
    canvas.port->FlushPort();
    double top = 0;
    int count = 0;
    for (const TracedPath& p : canvas.Paths(trace))
        if (p.operation == "fill")
            for (const auto& q : p.points) top = std::max(top, q.second), ++count;
    EXPECT_GT(count, 0);
    EXPECT_LE(top, 1 + 1e-2);   // the first strip only
}

SubPolygon* SmoothPieceAt(Tarno_2_SmoothContour_Class& t, int k)
{
    return static_cast<SubPolygon*>(t.pieces->GetItem(k));
}

SubPolygonPoint SmoothPointAt(SubPolygon* s, bool last)
{
    return *static_cast<SubPolygonPoint*>(last ? s->points->GetLast() : s->points->GetFirst());
}

// The one-level class joins the pieces the engine traces cell by cell.
TEST_F(SmoothContouringTest, PiecesJoinIntoPolylinesByTheirCellsAndSides)
{
    SmoothGrid g(3, 3, [](double i, double j) { return i + j; });
    ContourTraceCanvas canvas(100, 0, 0, 2, 2);
    Tarno_2_SmoothContour_Class joiner(g.TakenRows(), 3, 3, 0, 0, 2, 2, canvas.port);
    auto piece = [&](long cellX, long cellY, std::vector<double> x, std::vector<double> y) {
        joiner.RecordCell(cellX, cellY, cellX - 1, cellX, cellY - 1, cellY);
        x.insert(x.begin(), 0), y.insert(y.begin(), 0);   // the engine's buffers run from 1
        joiner.DrawThePolygon(x.data(), y.data(), (long)x.size() - 1, 0, 1, 1);
    };
    // A single-cell polyline with both ends on its right side takes the right-hand cell's
    // piece at its nearer end: here its end.
    joiner.pieces = new VoidPointerStack;
    piece(1, 1, {1, 0.7, 1}, {0.2, 0.5, 0.8});
    piece(2, 1, {1, 1.5, 2}, {0.8, 0.9, 0.95});
    ASSERT_EQ(joiner.pieces->Howmany(), 1);
    SubPolygon* s = SmoothPieceAt(joiner, 0);
    EXPECT_EQ(s->points->Howmany(), 6);
    EXPECT_EQ(SmoothPointAt(s, true).x, 2);
    EXPECT_EQ(s->endCellX, 2);
    EXPECT_EQ(s->endSide, 2);
    joiner.ReleasePieces();
    // At equal distances the start: the piece goes in front, reversed.
    joiner.pieces = new VoidPointerStack;
    piece(1, 1, {1, 0.7, 1}, {0.2, 0.5, 0.8});
    piece(2, 1, {1, 1.5, 2}, {0.5, 0.5, 0.5});
    ASSERT_EQ(joiner.pieces->Howmany(), 1);
    s = SmoothPieceAt(joiner, 0);
    EXPECT_EQ(SmoothPointAt(s, false).x, 2);
    EXPECT_EQ(SmoothPointAt(s, false).y, 0.5);
    EXPECT_EQ(s->startCellX, 2);
    EXPECT_EQ(s->startSide, 2);
    joiner.ReleasePieces();
    // A piece that could continue two polylines continues the first in list order.
    joiner.pieces = new VoidPointerStack;
    piece(1, 1, {0, 1}, {0.2, 0.3});
    piece(1, 1, {0, 1}, {0.7, 0.6});
    piece(2, 1, {1, 2}, {0.6, 0.6});
    ASSERT_EQ(joiner.pieces->Howmany(), 2);
    EXPECT_EQ(SmoothPointAt(SmoothPieceAt(joiner, 0), true).x, 2);
    EXPECT_EQ(SmoothPieceAt(joiner, 1)->points->Howmany(), 2);
    joiner.ReleasePieces();
    // A point at a cell corner lies on the lower-numbered side: (1, 0) of cell [0, 1]^2 is
    // on the right (2) before the bottom (3); (0, 1) on the left (1) before the top (4).
    joiner.pieces = new VoidPointerStack;
    piece(1, 1, {1, 0.5, 0}, {0, 0.5, 1});
    s = SmoothPieceAt(joiner, 0);
    EXPECT_EQ(s->startSide, 2);
    EXPECT_EQ(s->endSide, 1);
    EXPECT_EQ(joiner.GetDistForCon(nullptr, 0, 0, 0), UNDEFINED_VALUE);
    SubPolygon empty{0, 0, 0, 0, nullptr, 1, 1};
    EXPECT_EQ(joiner.GetDistForCon(&empty, 0, 0, 1), UNDEFINED_VALUE);
    EXPECT_DOUBLE_EQ(joiner.GetDistForCon(s, 0, 3, 1), 2);
    joiner.ReleasePieces();
}

TEST_F(SmoothContouringTest, OneLevelOfAPlaneIsTracedAndJoined)
{
    // z = x + y over 6 x 6 nodes placed on [0, 50] x [0, 50]: the level 40 runs straight.
    SmoothGrid g(6, 6, [](double i, double j) { return (i + j) * 10; });
    ContourTraceCanvas canvas(4000, 0, 0, 50, 50);
    Tarno_2_SmoothContour_Class tracer(g.TakenRows(), 6, 6, 0, 0, 50, 50, canvas.port);
    DrawTraceCapture trace;
    tracer.ContourThisLevel(40, nullptr, nullptr);
    canvas.port->FlushPort();
    const std::vector<WorldPoints> lines = canvas.Strokes(trace);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(lines.size(), 4u);   // the pieces of the cells it crosses, joined
    const double pixel = canvas.Resolution();
    double reach = 0;
    for (const WorldPoints& l : lines)
        for (const auto& p : l) {
            EXPECT_NEAR(p.first + p.second, 40, 4 * pixel) << p.first << "," << p.second;
            reach = std::max(reach, p.first);
        }
    EXPECT_GT(reach, 39);
    EXPECT_EQ(tracer.pieces, nullptr);
}

// z = x − y + offset with the level at one node of the diagonal: the contour runs along the
// diagonal through the corners of every cell on it, where two sides meet, and each cell's piece
// is traced once. In the last case the first two nodes lie 2.8e-17 above the level, less than
// the rounding of the cells' means, so the two cells at the second node must agree on its side.
TEST_F(SmoothContouringTest, AContourThroughCellCornersIsTracedOnceInEveryCell)
{
    struct Case {
        const char* name;
        double x0, y0, h, offset;
        int node;
    } const cases[] = {
        {"exact hits, offset 0.7", 0, 0, 0.3, 0.7, 2},
        {"exact hits, offset 1.3", 0, 0, 0.3, 1.3, 2},
        {"exact hits, offset 0.3", 0, 0, 0.3, 0.3, 2},
        {"hits within rounding", -0x1.d30344b8d12ap-3, -0x1.d30344b8d12ap-3 * 0.7, 0x1.3333333333334p-2,
         -0x1.885ba6f51f88p-4, 4},
    };
    const int n = 6;
    for (const Case& c : cases) {
        std::vector<double> x(n), y(n);
        for (int i = 0; i < n; ++i) x[(size_t)i] = c.x0 + c.h * i, y[(size_t)i] = c.y0 + c.h * i;
        SmoothGrid g(n, n, [&](double i, double j) { return x[(size_t)i] - y[(size_t)j] + c.offset; });
        ContourTraceCanvas canvas(100, 0, 0, 2, 2);
        Tarno_2_SmoothContour_Class tracer(g.TakenRows(), n, n, x[0], y[0], x[n - 1], y[n - 1], canvas.port);
        double level = g.rows[(size_t)c.node][(size_t)c.node];
        long codes[2] = {1, 2};
        tracer.pieces = new VoidPointerStack;
        tracer.Contour_Method1_a(x.data(), n, y.data(), n, g.z(), &level, codes, 1, 1);
        double length = 0;
        for (int k = 0; k < tracer.pieces->Howmany(); ++k) {
            VoidPointerStack* points = SmoothPieceAt(tracer, k)->points;
            for (int q = 1; q < points->Howmany(); ++q) {
                const auto* a = static_cast<SubPolygonPoint*>(points->GetItem(q - 1));
                const auto* b = static_cast<SubPolygonPoint*>(points->GetItem(q));
                length += std::hypot(b->x - a->x, b->y - a->y);
            }
        }
        EXPECT_NEAR(length, std::sqrt(2.0) * (x[n - 1] - x[0]), 1e-4) << c.name;
        tracer.ReleasePieces();
        // The bands on both sides of it tile the grid: no cell filled twice.
        RGBColor line{0, 0, 0};
        ContourTraceCanvas fillCanvas(4000, -1, -1, 2, 2);
        Contour_Stuff fills(g.z(), n, n, nullptr, fillCanvas.port, 255, &line, 0);
        fillCanvas.port->FlushPort();
        DrawTraceCapture trace;
        fills.Contour_Method1_a(x.data(), n, y.data(), n, g.z(), 0, &level, codes, 1, 0);
        fillCanvas.port->FlushPort();
        double area = 0;
        for (const TracedPath& p : fillCanvas.Paths(trace))
            if (p.operation == "fill") area += PolygonArea(p.points);
        const double side = x[n - 1] - x[0];
        EXPECT_NEAR(area, side * side, 0.005 * side * side) << c.name;
    }
}

// The bound on the trace steps of one call: ordinary grids, a steep one with every level and
// one of long thin cells, stay inside it; a grid of infinities and values near the range of
// doubles among values in [0, 1], whose traces wander for thousands of steps, reaches it,
// says so once per pass and still fills its cells.
TEST_F(SmoothContouringTest, TraceWorkIsBoundedPerCallAndOrdinaryGridsStayInside)
{
    RGBColor line{0, 0, 0};
    {
        SmoothGrid peaks(12, 12, [](double i, double j) {
            return 0.5 + 0.45 * std::sin(i / 1.5) * std::cos(j / 2) * std::exp(-((i - 6) * (i - 6)) / 50);
        });
        ContourTraceCanvas canvas(600, 0, 0, 11, 11);
        TakeLog();
        Contour_Stuff drawn(peaks.z(), 12, 12, nullptr, canvas.port, 2, &line, 2);
        EXPECT_FALSE(drawn.workLimitReached);
        EXPECT_EQ(TakeLog().find("@ contour work limit"), std::string::npos);
    }
    {
        // Cells 40 times longer than wide.
        SmoothGrid thin(9, 30, [](double i, double j) { return std::sin(i / 1.5) + std::cos(j / 4); });
        ContourTraceCanvas canvas(600, 0, 0, 400, 29);
        Tarno_2_SmoothContour_Class tracer(thin.TakenRows(), 9, 30, 0, 0, 400, 29, canvas.port);
        for (double level = -1.8; level < 1.9; level += 0.3) tracer.ContourThisLevel(level, nullptr, nullptr);
        EXPECT_FALSE(tracer.workLimitReached);
    }
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::vector<double>> wild = {
        {0.81101565296695344, inf, 0.96470588235294119, 0.28235294117647058, 0.5},
        {inf, 0.035294117647058823, 0.94956621483617765, 0.75423184995153481, 1e300},
        {0.2156401449061365, 0.52549019607843139, 1e300, 0.25730945317127013, 0.87524749275237756},
        {0.80811141793557972, 0.63971587459220647, 0.5, 0.10769360521572778, 0.34892307645694481},
        {0.50479718292378928, 0.0025168706228867839, 0.56956293522631085, 0.46274509803921571, 0.7686274509803922}};
    std::vector<double*> rows;
    for (auto& r : wild) rows.push_back(r.data());
    ContourTraceCanvas canvas(600, 0, 0, 4, 4);
    DrawTraceCapture trace;
    TakeLog();
    Contour_Stuff drawn(rows.data(), 5, 5, nullptr, canvas.port, 105, &line, 3);
    canvas.port->FlushPort();
    EXPECT_TRUE(drawn.workLimitReached);
    const std::string log = TakeLog();
    size_t said = 0;
    for (size_t at = log.find("@ contour work limit"); at != std::string::npos; at = log.find("@ contour work limit", at + 1))
        ++said;
    EXPECT_GE(said, 1u);
    EXPECT_LE(said, 2u);   // at most once for each of the two passes
    // The levels lose their order in every cell once a mean near 1e300 is taken off: said
    // once a pass too, not once for each cell and level.
    size_t collapsed = 0;
    for (size_t at = log.find("@ Ahju8"); at != std::string::npos; at = log.find("@ Ahju8", at + 1)) ++collapsed;
    EXPECT_GE(collapsed, 1u);
    EXPECT_LE(collapsed, 2u);
    int fills = 0;
    for (const TracedPath& p : canvas.Paths(trace)) fills += p.operation == "fill";
    EXPECT_GT(fills, 0);
}

// Crowded cells (a 7 x 7 grid of random values under 256 levels, and under every eighth)
// in the three modes: every traced path, point for point, hashes to what the tracer drew
// before its exit searches learnt to give up once a point had no exit.
TEST_F(SmoothContouringTest, CrowdedCellsDrawTheSamePathsPointForPoint)
{
    unsigned seed = 20261230;
    auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) / 4294967296.0; };
    SmoothGrid grid(7, 7, [&](double, double) { return next(); });
    RGBColor line{0, 0, 65535};
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](const void* bytes, size_t n) {
        for (size_t k = 0; k < n; ++k) hash = (hash ^ static_cast<const unsigned char*>(bytes)[k]) * 1099511628211ull;
    };
    size_t points = 0;
    for (int step : {1, 8})
        for (int mode : {0, 1, 2}) {
            ContourTraceCanvas canvas(600, 0, 0, 6, 6);
            DrawTraceCapture trace;
            Contour_Stuff drawn(grid.z(), 7, 7, nullptr, canvas.port, step, &line, mode);
            canvas.port->FlushPort();
            for (const TracedPath& p : canvas.Paths(trace)) {
                mix(p.operation.data(), p.operation.size());
                for (const auto& [x, y] : p.points) {
                    mix(&x, sizeof x);
                    mix(&y, sizeof y);
                }
                points += p.points.size();
            }
        }
    EXPECT_GT(points, 10000u);
    EXPECT_EQ(hash, 0x7ef06ed37c1f4a9full) << std::hex << hash;
}

TEST_F(SmoothContouringTest, ReviewSheetOfTheThreeModes)
{
    SmoothGrid g(12, 12, [](double i, double j) {
        return std::exp(-((i - 4) * (i - 4) + (j - 6) * (j - 6)) / 8) + 0.6 * std::exp(-((i - 8.5) * (i - 8.5) + (j - 3) * (j - 3)) / 5);
    });
    // Normalised to [0, 1], as the levels k / 255 expect.
    double lo = 1e9, hi = -1e9;
    for (auto& r : g.rows)
        for (double v : r) lo = std::min(lo, v), hi = std::max(hi, v);
    for (auto& r : g.rows)
        for (double& v : r) v = (v - lo) / (hi - lo);
    RampPalette();
    PrimitiveCanvas canvas(900, 300, true);
    GraphicsPort* port = canvas.port;
    RGBColor line{0, 0, 0}, base{10000, 30000, 60000};
    for (int mode = 0; mode < 3; ++mode) {
        port->ChangeGraphicsPortDimensions(longRect{10, 290, 10 + 300 * mode, 290 + 300 * mode});
        port->World(0, 0, 11, 11);
        port->RGBForeColor(&line);
        Contour_Stuff drawn(g.z(), 12, 12, mode == 2 ? &base : nullptr, port, 16, &line, mode);
        port->FlushPort();
    }
    canvas.Snapshot(ReviewPicturePath("smooth_contours_modes.png").c_str());
    EXPECT_FALSE(canvas.White(150, 150));   // the fill of mode 0
    EXPECT_TRUE(canvas.White(5, 5));
}

}  // namespace
