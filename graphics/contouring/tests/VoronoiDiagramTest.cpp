// The Voronoi diagram: refused and accepted point sets, duplicates wherever they fall, the
// drawing box, three sites meeting at their circumcentre, the square's open cells closed at
// their corners, interior cells filled by area with the palette entry bounded, clipped
// cells drawn as segments, the jitter's size and repeatability, the areas vector, scipy's
// bounded regions, a block that cannot be had, and a review sheet of the four types.
#include "foundation/numeric/RandomNumbers.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/contouring/tests/oracle/VoronoiOracle.inc"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "platform/draw/QuickDraw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

class VoronoiTest : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        for (int k = 0; k < 256; ++k) ramp[k] = RGBColor{(uint16_t)(k * 257), 0, (uint16_t)((255 - k) * 257)};
    }
    RGBColor ramp[256];
    RGBColor black = {0, 0, 0};
};

struct VoronoiRun {
    std::unique_ptr<ContourTraceCanvas> canvas;
    std::unique_ptr<DrawTraceCapture> trace;
    std::unique_ptr<VoronoiDiagram> diagram;
    int result = 0;
};

// A diagram of the points over a traced port of 4000 pixels, range = the points' own range
// unless given.
VoronoiRun MakeVoronoi(std::vector<double> x, std::vector<double> y, TypeOfVoronoi type, RGBColor* palette, RGBColor* line,
                       std::vector<double> z = {}, int jitter = 0, int resultIn = 0, int clip = 0,
                       const double* clipBox = nullptr)
{
    double lo[2] = {1e300, 1e300}, hi[2] = {-1e300, -1e300};
    for (size_t i = 0; i < x.size(); ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i]) || x[i] == UNDEFINED_VALUE || y[i] == UNDEFINED_VALUE) continue;
        lo[0] = std::min(lo[0], x[i]), hi[0] = std::max(hi[0], x[i]);
        lo[1] = std::min(lo[1], y[i]), hi[1] = std::max(hi[1], y[i]);
    }
    const double w = std::max(hi[0] - lo[0], 1.0), h = std::max(hi[1] - lo[1], 1.0);
    VoronoiRun run;
    run.canvas = std::make_unique<ContourTraceCanvas>(4000, lo[0] - 0.2 * w, lo[1] - 0.2 * h, hi[0] + 0.2 * w, hi[1] + 0.2 * h);
    run.trace = std::make_unique<DrawTraceCapture>();
    run.result = resultIn;
    double zMin = 0, zMax = 1;
    if (!z.empty()) zMin = *std::min_element(z.begin(), z.end()), zMax = *std::max_element(z.begin(), z.end());
    const double noClip[4] = {0, 0, 0, 0};
    if (!clipBox) clipBox = noClip;
    run.diagram = std::make_unique<VoronoiDiagram>(x.data(), y.data(), z.empty() ? nullptr : z.data(), (long)x.size(),
                                                   run.canvas->port, type, palette, jitter, nullptr, lo[0], hi[0], lo[1], hi[1],
                                                   clip, clipBox[0], clipBox[1], clipBox[2], clipBox[3], line, zMin, zMax,
                                                   &run.result);
    run.canvas->port->FlushPort();
    return run;
}

std::vector<TracedPath> Filled(const VoronoiRun& run)
{
    std::vector<TracedPath> fills;
    for (const TracedPath& p : run.canvas->Paths(*run.trace))
        if (p.operation == "fill") fills.push_back(p);
    return fills;
}

size_t StrokeCount(const VoronoiRun& run)
{
    return run.canvas->Strokes(*run.trace).size();
}

std::vector<VoronoiCorner> CornersOf(const VoronoiDiagram& d, int site)
{
    const std::span<const VoronoiCorner> cell = d.CellCorners(site);
    return std::vector<VoronoiCorner>(cell.begin(), cell.end());
}

// Four points around a fifth in the middle, so that the middle cell is closed.
const std::vector<double> kDiamondX = {0, 10, 5, 5, 5}, kDiamondY = {5, 5, 0, 10, 5};

TEST_F(VoronoiTest, PointSetsThatCannotMakeADiagramAreRefused)
{
    const double U = UNDEFINED_VALUE, nan = std::nan("");
    struct Case {
        const char* name;
        std::vector<double> x, y;
        int result;
    } cases[] = {
        {"two points", {0, 1}, {0, 1}, 0},
        {"three with an adjacent duplicate", {0, 1, 1}, {0, 2, 2}, 0},
        {"three with a duplicate apart in x order", {1, 1, 0, 1}, {2, 5, 0, 2}, 1},   // (1,2) twice, (1,5) between
        {"three with one undefined", {0, 1, U, 3}, {0, 2, 1, 1}, 1},
        {"y undefined or not a number drops the point", {0, 1, 2, 3}, {0, 2, U, nan}, 0},
        {"a slanted line", {0, 1, 2, 3}, {0, 2, 4, 6}, 0},
        {"a horizontal line", {0, 1, 2, 3}, {5, 5, 5, 5}, 1},
        {"a vertical line", {5, 5, 5, 5}, {0, 1, 2, 3}, 1},
        {"a triangle", {0, 10, 4}, {0, 0, 7}, 1},
    };
    for (const Case& c : cases) {
        for (TypeOfVoronoi type : {VoronoiEdges, VoronoiByArea}) {
            VoronoiRun run = MakeVoronoi(c.x, c.y, type, ramp, &black);
            EXPECT_EQ(run.result, c.result) << c.name << " type " << type;
            if (!c.result) EXPECT_EQ(StrokeCount(run) + Filled(run).size(), 0u) << c.name;
        }
    }
    // Without a port nothing is computed.
    double x[] = {0, 10, 4}, y[] = {0, 0, 7};
    int result = 0;
    VoronoiDiagram none(x, y, nullptr, 3, nullptr, VoronoiEdges, ramp, 0, nullptr, 0, 10, 0, 7, 0, 0, 0, 0, 0, &black, 0, 1,
                        &result);
    EXPECT_EQ(result, 0);
}

TEST_F(VoronoiTest, EveryDuplicateIsDroppedKeepingTheEarliestPoint)
{
    // (5, 5) appears at 4, 6 and 8, with other points of x = 5 between them in x order.
    std::vector<double> x = kDiamondX, y = kDiamondY;
    x.insert(x.end(), {5, 5, 5, 5}), y.insert(y.end(), {7, 5, 3, 5});
    VoronoiRun run = MakeVoronoi(x, y, VoronoiByArea, ramp, &black);
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.diagram->SiteCount(), 7);
    double mn, mx;
    std::unique_ptr<double[]> areas(run.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx));
    ASSERT_TRUE(areas);
    EXPECT_NE(areas[4], UNDEFINED_VALUE);   // the earliest (5, 5) has the middle cell
    EXPECT_EQ(areas[6], UNDEFINED_VALUE);
    EXPECT_EQ(areas[8], UNDEFINED_VALUE);
}

TEST_F(VoronoiTest, TheDrawingBoxComesFromTheCallersRange)
{
    double x[] = {1, 9, 4}, y[] = {3, 2, 17};
    ContourTraceCanvas canvas(1000, -5, -5, 15, 25);
    int result = 0;
    VoronoiDiagram d(x, y, nullptr, 3, canvas.port, VoronoiEdges, ramp, 2, nullptr, 0, 10, 0, 20, 0, 0, 0, 0, 0, &black, 0, 1,
                     &result);
    double x0, x1, y0, y1;
    d.GetDrawingBox(&x0, &x1, &y0, &y1);
    EXPECT_DOUBLE_EQ(x0, -1);
    EXPECT_DOUBLE_EQ(x1, 11);
    EXPECT_DOUBLE_EQ(y0, -2);
    EXPECT_DOUBLE_EQ(y1, 22);
}

TEST_F(VoronoiTest, ThreeSitesMeetAtTheirCircumcentre)
{
    // (0, 0), (10, 0), (4, 8): circumcentre (5, 2.5).
    VoronoiRun run = MakeVoronoi({0, 10, 4}, {0, 0, 8}, VoronoiEdges, ramp, &black);
    ASSERT_EQ(run.result, 1);
    const std::vector<WorldPoints> edges = run.canvas->Strokes(*run.trace);
    ASSERT_EQ(edges.size(), 3u);
    const double pixel = run.canvas->Resolution();
    for (const WorldPoints& e : edges) {
        ASSERT_EQ(e.size(), 2u);
        const bool atCentre = std::hypot(e[0].first - 5, e[0].second - 2.5) < 2 * pixel ||
                              std::hypot(e[1].first - 5, e[1].second - 2.5) < 2 * pixel;
        EXPECT_TRUE(atCentre) << e[0].first << "," << e[0].second << " " << e[1].first << "," << e[1].second;
    }
    // Every cell of three sites is open: type 1 fills none and leaves no area.
    VoronoiRun byArea = MakeVoronoi({0, 10, 4}, {0, 0, 8}, VoronoiByArea, ramp, &black);
    EXPECT_EQ(Filled(byArea).size(), 0u);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(byArea.diagram->CellClosed(s), 0);
}

TEST_F(VoronoiTest, TheSquaresOpenCellsAreClosedAtTheirBoxCorners)
{
    const std::vector<double> x = {0, 10, 0, 10}, y = {0, 0, 10, 10}, z = {1, 2, 3, 4};
    VoronoiRun byArea = MakeVoronoi(x, y, VoronoiByArea, ramp, &black);
    ASSERT_EQ(byArea.result, 1);
    EXPECT_EQ(Filled(byArea).size(), 0u);   // every cell touches the box: segments only
    EXPECT_GT(StrokeCount(byArea), 0u);
    double mn, mx;
    std::unique_ptr<double[]> areas(byArea.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx));
    ASSERT_TRUE(areas);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(areas[i], UNDEFINED_VALUE);
    EXPECT_EQ(mn, UNDEFINED_VALUE);

    VoronoiRun byZ = MakeVoronoi(x, y, VoronoiByThirdVariable, ramp, &black, z);
    ASSERT_EQ(byZ.result, 1);
    // Types 0 and 2 have no areas to hand out.
    EXPECT_EQ(byZ.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx), nullptr);
    VoronoiRun edges = MakeVoronoi(x, y, VoronoiEdges, ramp, &black);
    EXPECT_EQ(edges.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx), nullptr);
    const std::vector<TracedPath> fills = Filled(byZ);
    ASSERT_EQ(fills.size(), 4u);
    double x0, x1, y0, y1;
    byZ.diagram->GetDrawingBox(&x0, &x1, &y0, &y1);
    for (int s = 0; s < 4; ++s) {
        double sx, sy;
        int input;
        byZ.diagram->GetSite(s, &sx, &sy, &input);
        // The cell is its quarter of the box: the box corner beside its site is a corner of it.
        const double cx = sx < 5 ? x0 : x1, cy = sy < 5 ? y0 : y1;
        const std::vector<VoronoiCorner> corners = CornersOf(*byZ.diagram, s);
        bool hasCorner = false;
        for (const VoronoiCorner& c : corners) hasCorner |= std::hypot(c.x - cx, c.y - cy) < 1e-9;
        EXPECT_TRUE(hasCorner) << "site " << s;
        double area = 0;
        for (size_t k = 0; k < corners.size(); ++k) {
            const VoronoiCorner& a = corners[k];
            const VoronoiCorner& b = corners[(k + 1) % corners.size()];
            area += a.x * b.y - a.y * b.x;
        }
        EXPECT_NEAR(std::fabs(area) / 2, (x1 - x0) * (y1 - y0) / 4, 1e-9) << "site " << s;
    }
    // Filled in the entry of its z over the z range [1, 4]: 0, 85, 170, 255.
    for (const TracedPath& f : fills) {
        double cx = 0, cy = 0;
        for (const auto& p : f.points) cx += p.first, cy += p.second;
        cx /= f.points.size(), cy /= f.points.size();
        const int input = (cx > 5 ? 1 : 0) + (cy > 5 ? 2 : 0);
        const int entry = VoronoiDiagram::PaletteEntry(z[(size_t)input], 1, 4);
        EXPECT_NEAR(f.colour[0], ramp[entry].red / 65535.0, 1e-3) << input;
    }
}

TEST_F(VoronoiTest, ACellFromTheBottomToTheTopIsClosedThroughBothItsCorners)
{
    // The cell of (0, 0) against (10, -1) and (10, 1) runs from the bottom side of the box
    // [-1, 11] x [-6, 6] through the vertex (5.05, 0) to the top side: y = 10x - 50.5 and
    // y = 50.5 - 10x meet the box at x = 4.45.
    double x[] = {0, 10, 10}, y[] = {0, -1, 1}, z[] = {1, 2, 3};
    ContourTraceCanvas canvas(1000, -2, -7, 12, 7);
    int result = 0;
    VoronoiDiagram d(x, y, z, 3, canvas.port, VoronoiByThirdVariable, ramp, 0, nullptr, 0, 10, -5, 5, 0, 0, 0, 0, 0, &black, 1,
                     3, &result);
    ASSERT_EQ(result, 1);
    const std::vector<VoronoiCorner> corners = CornersOf(d, 0);
    ASSERT_EQ(corners.size(), 5u);
    double area = 0;
    int boxCorners = 0;
    for (size_t k = 0; k < corners.size(); ++k) {
        const VoronoiCorner& a = corners[k];
        const VoronoiCorner& b = corners[(k + 1) % corners.size()];
        area += a.x * b.y - a.y * b.x;
        boxCorners += a.x == -1 && std::fabs(a.y) == 6;
    }
    EXPECT_EQ(boxCorners, 2);
    EXPECT_NEAR(std::fabs(area) / 2, 5.45 * 12 + 0.6 * 12 / 2, 1e-9);
    // A chain from the left side to the bottom side takes the corner between them.
    double cx[] = {0, 10, 0, 10, 5}, cy[] = {0, 0, 10, 10, 5}, cz[] = {1, 1, 1, 1, 1};
    VoronoiDiagram square(cx, cy, cz, 5, canvas.port, VoronoiByThirdVariable, ramp, 0, nullptr, 0, 10, 0, 10, 0, 0, 0, 0, 0,
                          &black, 1, 3, &result);
    const std::vector<VoronoiCorner> lowerLeft = CornersOf(square, 0);
    int atCorner = 0;
    for (const VoronoiCorner& c : lowerLeft) atCorner += c.x == -1 && c.y == -1;
    EXPECT_EQ(atCorner, 1);
}

TEST_F(VoronoiTest, AnInteriorCellIsFilledByAreaAtTheMiddleEntry)
{
    VoronoiRun run = MakeVoronoi(kDiamondX, kDiamondY, VoronoiByArea, ramp, &black);
    ASSERT_EQ(run.result, 1);
    const std::vector<TracedPath> fills = Filled(run);
    ASSERT_EQ(fills.size(), 1u);
    // The middle cell is the square [2.5, 7.5]^2 of the four bisectors: area 25, alone.
    double mn, mx;
    run.diagram->GetAreaMinAndMax(&mn, &mx);
    EXPECT_NEAR(mn, 25 * 0.95, 1e-9);
    EXPECT_NEAR(mx, 25 * 1.05, 1e-9);
    EXPECT_NEAR(fills[0].colour[0], ramp[127].red / 65535.0, 1e-3);
    EXPECT_NEAR(fills[0].colour[2], ramp[127].blue / 65535.0, 1e-3);
    std::unique_ptr<double[]> areas(run.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx));
    ASSERT_TRUE(areas);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(areas[i] == UNDEFINED_VALUE, i != 4) << i;
    EXPECT_NEAR(areas[4], 25, 1e-9);

    // Widened to a z range, the palette range holds it.
    VoronoiRun widened = MakeVoronoi(kDiamondX, kDiamondY, VoronoiByArea, ramp, &black, {0, 1000, 0, 0, 0}, 0, 2);
    widened.diagram->GetColorPalletteCompensatedAreaMinAndMax(&mn, &mx);
    EXPECT_LE(mn, 0);
    EXPECT_GE(mx, 1000);

    // Per area: z / area.
    VoronoiRun perArea = MakeVoronoi(kDiamondX, kDiamondY, VoronoiByThirdVariablePerArea, ramp, &black, {1, 1, 1, 1, 50});
    perArea.diagram->GetAreaMinAndMax(&mn, &mx);
    EXPECT_NEAR((mn + mx) / 2, 2, 1e-9);
    EXPECT_EQ(Filled(perArea).size(), 1u);
    // A clip rectangle that the cell crosses leaves it as segments.
    const double clip[4] = {4, 6, 4, 6};
    VoronoiRun clipped = MakeVoronoi(kDiamondX, kDiamondY, VoronoiByArea, ramp, &black, {}, 0, 0, 1, clip);
    EXPECT_EQ(Filled(clipped).size(), 0u);
    EXPECT_EQ(clipped.diagram->CellClosed(4), 1);
}

TEST_F(VoronoiTest, PaletteEntriesStayWithinThePalette)
{
    struct Case {
        double v, lo, hi;
        int entry;
    } cases[] = {{0, 0, 1, 0}, {1, 0, 1, 255}, {0.5, 0, 1, 127}, {2, 0, 1, 255}, {-3, 0, 1, 0}, {0, 0, 0, 0},
                 {std::nan(""), 0, 1, 0}, {5, 5, 5, 0}};
    for (const Case& c : cases) EXPECT_EQ(VoronoiDiagram::PaletteEntry(c.v, c.lo, c.hi), c.entry) << c.v;
    // Every area zero (cells of no extent cannot be had): type 3 with z 0 gives a zero range.
    VoronoiRun run = MakeVoronoi(kDiamondX, kDiamondY, VoronoiByThirdVariablePerArea, ramp, &black, {0, 0, 0, 0, 0});
    double mn, mx;
    run.diagram->GetAreaMinAndMax(&mn, &mx);
    EXPECT_EQ(mn, 0);
    EXPECT_EQ(mx, 0);
    const std::vector<TracedPath> fills = Filled(run);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_NEAR(fills[0].colour[2], ramp[0].blue / 65535.0, 1e-3);
}

TEST_F(VoronoiTest, TheJitterIsBelowAHundredthOfAPixelAndTheSameEveryTime)
{
    // A grid of 5 x 4 points: every x and every y is tied. The centre (20, 15) falls on a
    // pixel of the port, so a pixel's world size is exact.
    std::vector<double> x, y;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i) x.push_back(i * 10), y.push_back(j * 10);
    VoronoiRun first = MakeVoronoi(x, y, VoronoiEdges, ramp, &black, {}, 1);
    VoronoiRun second = MakeVoronoi(x, y, VoronoiEdges, ramp, &black, {}, 1);
    ASSERT_EQ(first.result, 1);
    const double pixel = first.canvas->Resolution();
    int moved = 0;
    for (int s = 0; s < first.diagram->SiteCount(); ++s) {
        double sx, sy, tx, ty;
        int input, other;
        first.diagram->GetSite(s, &sx, &sy, &input);
        second.diagram->GetSite(s, &tx, &ty, &other);
        EXPECT_EQ(sx, tx);
        EXPECT_EQ(sy, ty);
        EXPECT_LT(std::fabs(sx - x[(size_t)input]), 0.005 * pixel);
        EXPECT_LT(std::fabs(sy - y[(size_t)input]), 0.005 * pixel);
        moved += sx != x[(size_t)input] || sy != y[(size_t)input];
    }
    EXPECT_GT(moved, 10);
    // Its own generator: the shared stream goes on as it would have.
    RandomInitialise(11, 22);
    RandomUniform();
    const double expected = RandomUniform();
    RandomInitialise(11, 22);
    RandomUniform();
    VoronoiRun third = MakeVoronoi(x, y, VoronoiEdges, ramp, &black, {}, 3);
    EXPECT_EQ(RandomUniform(), expected);
}

TEST_F(VoronoiTest, BoundedCellsMatchScipysRegions)
{
    const size_t n = std::size(kVoronoiOracleX);
    std::vector<double> x(kVoronoiOracleX, kVoronoiOracleX + n), y(kVoronoiOracleY, kVoronoiOracleY + n);
    VoronoiRun run = MakeVoronoi(x, y, VoronoiByArea, ramp, &black);
    ASSERT_EQ(run.result, 1);
    double mn, mx;
    std::unique_ptr<double[]> areas(run.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx));
    ASSERT_TRUE(areas);
    int matched = 0;
    for (size_t i = 0; i < n; ++i) {
        if (kVoronoiOracleAreas[i] < 0) {
            EXPECT_EQ(areas[i], UNDEFINED_VALUE) << i;
            continue;
        }
        ASSERT_NE(areas[i], UNDEFINED_VALUE) << i;
        EXPECT_NEAR(areas[i], kVoronoiOracleAreas[i], 1e-9 * kVoronoiOracleAreas[i]) << i;
        ++matched;
    }
    EXPECT_GT(matched, 50);
    EXPECT_EQ((int)Filled(run).size(), matched);
}

// The diagram's own results for 3,000 points (a tenth of them on a grid, so that ties and
// cocircular sites are met): every cell's corners, closed mark and area, bit for bit, as they
// were when the cells were first kept this way, with the number of cells filled and drawn as
// segments, for the three types that build cells.
TEST_F(VoronoiTest, TheCellsOfThreeThousandPointsAreTheSameToTheBit)
{
    std::vector<double> x, y, z;
    uint64_t state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        return (double)(state >> 11) / 9007199254740992.0;
    };
    for (int i = 0; i < 3000; ++i) {
        if (i % 10 == 0)
            x.push_back(100 * (i / 10 % 17)), y.push_back(50 * (i / 170));
        else
            x.push_back(1000 * next()), y.push_back(1000 * next());
        z.push_back(next());
    }
    struct Case {
        TypeOfVoronoi type;
        int clip;
        uint64_t digest;
        size_t fills, strokes;
    } cases[] = {{VoronoiByArea, 0, 0xd6dad27f71346a69ull, 2912, 3362},
                 {VoronoiByThirdVariable, 0, 0x6af2c2c9cb4e296aull, 3000, 3000},
                 {VoronoiByThirdVariablePerArea, 0, 0x324c2954350b7c90ull, 2912, 3362},
                 {VoronoiByArea, 1, 0x95f39d11931b4b3aull, 1720, 9215}};
    const double clipBox[4] = {100, 900, 100, 900};
    for (const Case& c : cases) {
        VoronoiRun run = MakeVoronoi(x, y, c.type, ramp, &black, z, 0, 0, c.clip, clipBox);
        ASSERT_EQ(run.result, 1);
        uint64_t digest = 1469598103934665603ull;
        auto mix = [&](const void* bytes, size_t n) {
            for (size_t k = 0; k < n; ++k) digest = (digest ^ static_cast<const unsigned char*>(bytes)[k]) * 1099511628211ull;
        };
        for (int s = 0; s < run.diagram->SiteCount(); ++s) {
            const int closed = run.diagram->CellClosed(s);
            mix(&closed, sizeof closed);
            for (const VoronoiCorner& corner : CornersOf(*run.diagram, s)) mix(&corner, sizeof corner);
        }
        double mn, mx;
        std::unique_ptr<double[]> areas(run.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx));
        if (areas) mix(areas.get(), x.size() * sizeof(double));
        mix(&mn, sizeof mn), mix(&mx, sizeof mx);
        EXPECT_EQ(digest, c.digest) << c.type << " clip " << c.clip;
        EXPECT_EQ(Filled(run).size(), c.fills) << c.type << " clip " << c.clip;
        EXPECT_EQ(StrokeCount(run), c.strokes) << c.type << " clip " << c.clip;
    }
}

TEST_F(VoronoiTest, ABlockThatCannotBeHadEndsTheDiagram)
{
    std::vector<double> x, y;
    for (int i = 0; i < 400; ++i) x.push_back(std::fmod(i * 37.1, 101.3)), y.push_back(std::fmod(i * 53.7, 97.1));
    TakeLog();
    VoronoiDiagram::bulkByteBudgetForTests = 40000;   // the sites, queue and hash, then a few blocks
    VoronoiRun run = MakeVoronoi(x, y, VoronoiByArea, ramp, &black);
    VoronoiDiagram::bulkByteBudgetForTests = 0;
    EXPECT_EQ(run.result, 0);
    EXPECT_EQ(Filled(run).size(), 0u);
    EXPECT_NE(TakeLog().find("@ ert hj 89"), std::string::npos);
    double mn, mx;
    EXPECT_EQ(run.diagram->CreateVectorWithAreasDataCorrespondingToInputListWeMustDelete(&mn, &mx), nullptr);
}

// The sweep's nodes are used again once nothing can reach them: a diagram of 3,000 sites
// runs within 500 kB of blocks (its sites, queue and hash take some 160 kB), where one that
// kept every half-edge it made, four a site, needs more than 1 MB.
TEST_F(VoronoiTest, TheSweepUsesItsNodesAgain)
{
    std::vector<double> x, y;
    for (int i = 0; i < 3000; ++i) x.push_back(std::fmod(i * 37.1, 1001.3)), y.push_back(std::fmod(i * 53.7, 997.1));
    VoronoiDiagram::bulkByteBudgetForTests = 500000;
    VoronoiRun run = MakeVoronoi(x, y, VoronoiByArea, ramp, &black);
    VoronoiDiagram::bulkByteBudgetForTests = 0;
    EXPECT_EQ(run.result, 1);
    EXPECT_GT(Filled(run).size(), 2500u);
}

TEST_F(VoronoiTest, ReviewSheetOfTheFourTypes)
{
    const size_t n = std::size(kVoronoiOracleX);
    std::vector<double> x(kVoronoiOracleX, kVoronoiOracleX + n), y(kVoronoiOracleY, kVoronoiOracleY + n), z(n);
    for (size_t i = 0; i < n; ++i) z[i] = std::sin(x[i] / 200) + std::cos(y[i] / 300);
    double zMin = *std::min_element(z.begin(), z.end()), zMax = *std::max_element(z.begin(), z.end());
    RGBColor palette[256];
    for (int k = 0; k < 256; ++k) {
        HSLColor hsl{(uint16_t)((255 - k) * 170), 60000, 30000};
        HSL2RGB(&hsl, &palette[k]);
    }
    PrimitiveCanvas canvas(800, 800, true);
    GraphicsPort* port = canvas.port;
    const TypeOfVoronoi types[4] = {VoronoiEdges, VoronoiByArea, VoronoiByThirdVariable, VoronoiByThirdVariablePerArea};
    int filledCells = 0;
    for (int t = 0; t < 4; ++t) {
        const int left = 10 + (t % 2) * 395, top = 10 + (t / 2) * 395;
        port->ChangeGraphicsPortDimensions(longRect{top, top + 380, left, left + 380});
        port->World(-100, -100, 1100, 1100);
        int result = 0;
        DrawTraceCapture trace;
        VoronoiDiagram d(x.data(), y.data(), z.data(), (long)n, port, types[t], palette, 0, nullptr, 0, 1000, 0, 1000, 0, 0, 0, 0,
                         0, &black, zMin, zMax, &result);
        port->FlushPort();
        EXPECT_EQ(result, 1) << t;
        for (const auto& e : trace.Entries()) filledCells += e.operation == "fill";
    }
    canvas.Snapshot(ReviewPicturePath("voronoi_types.png").c_str());
    EXPECT_GT(filledCells, 150);
}

}  // namespace
