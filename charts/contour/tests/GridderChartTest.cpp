// Contouring by gridding: the inverse-distance gridder (nearest, quadrant- and octant-
// balanced selections, normalised distances, the weight functions), the point counts per
// cell, and the chart's modes through the screen and print passes, with the grid handed to
// the worksheet queue on request and made into a worksheet at idle.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/GridderChart.h"
#include "charts/contour/tests/ContourTestColumns.h"
#include "charts/contour/tests/oracle/GriddingOracle.inc"
#include "charts/contour/ContourChartParts.h"
#include "charts/line/tests/PrintAgreement.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace gridder_chart_test {

using contour_chart_test::Entry;
using contour_chart_test::EntryOf;
using contour_chart_test::Numbers;

// The weighted mean of the values at the distances, by w = 1 / (d^p + 1).
double WeightedMean(const std::vector<double>& d, const std::vector<double>& z, double p)
{
    double sum = 0, total = 0;
    for (size_t k = 0; k < d.size(); ++k) sum += 1 / (std::pow(d[k], p) + 1);
    for (size_t k = 0; k < d.size(); ++k) total += 1 / (std::pow(d[k], p) + 1) / sum * z[k];
    return total;
}

class GridderChartTest : public ChartViewerLayersTest {
protected:
    void Make(const std::vector<HeadlessColumn>& columns)
    {
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Scattered", columns));
        SetChartTypeByID(viewer, bxGridder);
        ASSERT_EQ(viewer->chart.chartType, bxGridder);
        SetVariablePicks(viewer, 0, 1, 2);
        for (int i = 0; i < 256; i++) viewer->chart.zMapColours[i] = Entry(i);
        viewer->chart.legendOn = 0;
    }
    // Selection, mode, weight; N, nx, ny, radius factor; check boxes 0 and 1.
    void Palette(int selection, int mode, int weight, double n = 4, double nx = 10, double ny = 10,
                 double radius = 0.25, int normalise = 0, int coordinates = 0)
    {
        SetPaletteValues(viewer, {n, nx, ny, radius}, {normalise, coordinates}, {selection, mode, weight});
    }
    // A single-node grid at (0, 0) over the points, with a radius of 100.
    double Node(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z, long n,
                int selection, int weight)
    {
        std::vector<double> a = x, b = y, c = z;
        double** g = viewer->CreateMatrixForSimpleGridder(a.data(), b.data(), c.data(), static_cast<long>(a.size()), 1, 1,
                                                          n, selection, 100, weight, 0, 0, 1, 1);
        if (!g) return NAN;
        const double value = g[0][0];
        FreeGridderMatrix(g, 1);
        return value;
    }
    void At(double x, double y, int* h, int* v) { viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, h, v); }
    void Snapshot(const char* name) { (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath(name).c_str()); }
};

// 20 x 20 points of a fixed seed over 0 to 100 on the plane z = x + 2y.
std::vector<HeadlessColumn> Scattered(int n = 60)
{
    std::vector<double> x, y, z;
    uint32_t seed = 777;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8 & 0xFFFF) / 65535.0 * 100.0;
    };
    for (int i = 0; i < n; ++i) {
        x.push_back(i < 4 ? (i & 1) * 100.0 : next());
        y.push_back(i < 4 ? (i >> 1) * 100.0 : next());
        z.push_back(x.back() + 2 * y.back());
    }
    return {Numbers("X", x), Numbers("Y", y), Numbers("Z", z)};
}

TEST_F(GridderChartTest, TheGridderWeighsTheSelectedNeighboursOfANode)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    // Seven points at distances 1 to 7 around the node, z = 10 d.
    const double s = std::sqrt(0.5);
    const std::vector<double> x = {1, 0, -3, 0, 5 * s, -6 * s, 7 * s}, y = {0, 2, 0, -4, 5 * s, 6 * s, -7 * s};
    const std::vector<double> z = {10, 20, 30, 40, 50, 60, 70};
    // Selection 1: the four nearest of seven, all three of three; weight functions 1 to 4.
    for (int w = 1; w <= 4; ++w) {
        const double p = w == 1 ? 1 : w == 2 ? 2 : w == 3 ? 4 : 6;
        EXPECT_NEAR(Node(x, y, z, 4, 1, w), WeightedMean({1, 2, 3, 4}, {10, 20, 30, 40}, p), 1e-12) << w;
        EXPECT_NEAR(Node({1, 0, -3}, {0, 2, 0}, {10, 20, 30}, 4, 1, w), WeightedMean({1, 2, 3}, {10, 20, 30}, p), 1e-12);
    }
    // A weight function outside 1 to 4 leaves the node undefined.
    EXPECT_EQ(Node(x, y, z, 4, 1, 5), UNDEFINED_VALUE);
    // Quadrants: five points in quadrant 0 and one in each of the others, N = 4: the
    // crowded quadrant keeps only its nearest.
    const std::vector<double> qx = {1, 1.2, 1.4, 1.6, 1.8, -5, -5, 5}, qy = {1, 1, 1, 1, 1, 5, -5, -5};
    const std::vector<double> qz = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_NEAR(Node(qx, qy, qz, 4, 2, 2),
                WeightedMean({std::hypot(1, 1), std::hypot(5, 5), std::hypot(5, 5), std::hypot(5, 5)}, {1, 6, 7, 8}, 2),
                1e-12);
    // The nearest selection keeps the five of quadrant 0 ... but only four of them.
    EXPECT_NEAR(Node(qx, qy, qz, 4, 1, 2),
                WeightedMean({std::hypot(1, 1), std::hypot(1.2, 1), std::hypot(1.4, 1), std::hypot(1.6, 1)},
                             {1, 2, 3, 4}, 2),
                1e-12);
    // Octants: two points in octant 0 (dx >= dy) and two in octant 1 (dx < dy), N = 2.
    EXPECT_NEAR(Node({2, 3, 1, 1}, {1, 1, 2, 3}, {1, 2, 3, 4}, 2, 3, 1),
                WeightedMean({std::hypot(2, 1), std::hypot(1, 2)}, {1, 3}, 1), 1e-12);
}

TEST_F(GridderChartTest, NormalisedDistancesAndEmptyNodes)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    SetPaletteValues(viewer, {}, {1, 0}, {});
    ASSERT_EQ(viewer->GetPallettesCheckBoxValue(0), 1);
    // Distances 1 and 3 become 1/3 and 1.
    EXPECT_NEAR(Node({1, 0}, {0, 3}, {10, 20}, 4, 1, 2), WeightedMean({1.0 / 3, 1}, {10, 20}, 2), 1e-12);
    // A point on the node alone: its distance 0 is not divided, the node takes its value.
    EXPECT_DOUBLE_EQ(Node({0}, {0}, {42}, 4, 1, 1), 42);
    // A node with no point within the radius stays undefined.
    std::vector<double> x = {500}, y = {0}, z = {1};
    double** g = viewer->CreateMatrixForSimpleGridder(x.data(), y.data(), z.data(), 1, 2, 1, 4, 1, 10, 1, 0, 0, 500, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g[0][0], UNDEFINED_VALUE);
    EXPECT_DOUBLE_EQ(g[1][0], 1);
    FreeGridderMatrix(g, 2);
}

// With N = 1, weight 1 and the radius of the whole range the gridder is nearest-neighbour
// interpolation: every node takes the value of its nearest point (60 points of a fixed seed,
// no ties, to a 20 x 20 grid).
TEST_F(GridderChartTest, OneNeighbourWithinTheWholeRangeIsTheNearestPoint)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    std::vector<double> x, y, z;
    uint32_t seed = 2024;
    for (int i = 0; i < 60; ++i) {
        seed = seed * 1664525u + 1013904223u;
        x.push_back((seed >> 8) % 100000 / 1000.0);
        seed = seed * 1664525u + 1013904223u;
        y.push_back((seed >> 8) % 100000 / 1000.0);
        z.push_back(i * 1.5 - 7);
    }
    const double d = 100.0 / 19;
    double** g = viewer->CreateMatrixForSimpleGridder(x.data(), y.data(), z.data(), 60, 20, 20, 1, 1, 100, 1, 0, 0, d, d);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            int nearest = 0;
            for (int k = 1; k < 60; ++k)
                if (std::hypot(x[k] - i * d, y[k] - j * d) < std::hypot(x[nearest] - i * d, y[nearest] - j * d))
                    nearest = k;
            EXPECT_EQ(g[i][j], z[nearest]) << i << ", " << j;
        }
    FreeGridderMatrix(g, 20);
}

// The cell index finds the same nodes' values, to the bit, as the scan of every point in
// each node's Y band: random points and points on a coarse lattice (equal distances, which
// leave the choice to the sort's tie order), duplicates, a flat line of points, nodes beyond
// the points, for every selection, several N, radii and weights, with and without
// normalised distances.
// One neighbour within the whole range, selection 1 and weight 1, from 60 scattered points
// to 20 x 20 nodes: each node takes its nearest point's value, as scipy's griddata with
// method "nearest" gives it (scripts/oracles/gridding_oracle.py), by the band scan and by
// the cell index.
TEST(GridderOracleTest, OneNeighbourGivesScipysNearestGrid)
{
    const long n = kGriddingOracleSize[0], points = static_cast<long>(std::size(kGriddingOracleX));
    std::vector<double> x(kGriddingOracleX, kGriddingOracleX + points), y(kGriddingOracleY, kGriddingOracleY + points),
        z(kGriddingOracleZ, kGriddingOracleZ + points);
    for (bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        double** grid = gridder_chart::GridByInverseDistance(x.data(), y.data(), z.data(), points, n, n, 1, 1, 100, 1, 0, 0,
                                                             kGriddingOracleStep, kGriddingOracleStep, false, indexed);
        ASSERT_NE(grid, nullptr);
        long off = 0;
        for (long i = 0; i < n; ++i)
            for (long j = 0; j < n; ++j) {
                const double want = kGriddingOracleNearest[i * n + j];
                if (!(std::fabs(grid[i][j] - want) <= 1e-12 * std::fabs(want))) ++off;
            }
        EXPECT_EQ(off, 0);
        FreeGridderMatrix(grid, n);
    }
}

TEST(GridderIndexTest, TheCellIndexChoosesAsTheBandScanDoes)
{
    struct Points {
        const char* name;
        std::vector<double> x, y, z;
    };
    std::vector<Points> sets(4);
    uint32_t seed = 77;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    sets[0].name = "random";
    sets[1].name = "lattice";
    sets[2].name = "duplicates";
    sets[3].name = "flat";
    for (int i = 0; i < 150; ++i) {
        sets[0].x.push_back(next() % 1000000 / 10000.0);
        sets[0].y.push_back(next() % 1000000 / 10000.0);
        sets[1].x.push_back(next() % 11 * 10.0);
        sets[1].y.push_back(next() % 11 * 10.0);
        sets[2].x.push_back(i % 7 * 15.0 + 3);
        sets[2].y.push_back(i % 5 * 20.0 + 1);
        sets[3].x.push_back(next() % 1000 / 10.0);
        sets[3].y.push_back(50);
        for (Points& p : sets) p.z.push_back(next() % 2000 / 10.0 - 100);
    }
    struct Case {
        long n;
        int selection;
        double radius;
        int weight;
        bool normalise;
    };
    const Case cases[] = {{1, 1, 12, 1, false}, {4, 1, 30, 2, true},   {9, 1, 200, 3, false}, {400, 1, 25, 4, false},
                          {3, 2, 25, 1, false}, {8, 2, 60, 2, true},   {5, 3, 30, 3, false},  {16, 3, 200, 1, true},
                          {2, 3, 8, 5, false},  {6, 2, 1e-9, 1, false}, {1, 1, 500, 2, false}};
    for (const Points& p : sets)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(p.name) + " N " + std::to_string(k.n) + " selection " + std::to_string(k.selection) +
                         " radius " + std::to_string(k.radius));
            const long nx = 14, ny = 13, count = static_cast<long>(p.x.size());
            const double x0 = -10, y0 = -5, dx = 130.0 / 13, dy = 115.0 / 12;
            double** scan = gridder_chart::GridByInverseDistance(p.x.data(), p.y.data(), p.z.data(), count, nx, ny, k.n,
                                                                 k.selection, k.radius, k.weight, x0, y0, dx, dy,
                                                                 k.normalise, false);
            double** cells = gridder_chart::GridByInverseDistance(p.x.data(), p.y.data(), p.z.data(), count, nx, ny,
                                                                  k.n, k.selection, k.radius, k.weight, x0, y0, dx, dy,
                                                                  k.normalise, true);
            ASSERT_NE(scan, nullptr);
            ASSERT_NE(cells, nullptr);
            int defined = 0;
            for (long i = 0; i < nx; ++i)
                for (long j = 0; j < ny; ++j) {
                    EXPECT_EQ(std::memcmp(&scan[i][j], &cells[i][j], sizeof(double)), 0)
                        << i << ", " << j << ": " << scan[i][j] << " and " << cells[i][j];
                    defined += scan[i][j] != UNDEFINED_VALUE;
                }
            if (k.weight <= 4 && k.radius > 1) {
                EXPECT_GT(defined, 0);
            }
            FreeGridderMatrix(scan, nx);
            FreeGridderMatrix(cells, nx);
        }
}

// Cells hold their lower and left boundaries, not their upper and right ones; duplicates
// count each.
// The balanced selections over many points per node, where most candidates are counted by
// whole cells: the same grid, bit for bit, as the scan of every point in the node's band,
// for quadrants and octants, few and many kept, on scattered points and on a lattice with
// points on the sector lines.
TEST(GridderIndexTest, CountedSectorsChooseAsTheBandScanDoes)
{
    std::vector<double> x, y, z, lx, ly, lz;
    uint32_t seed = 91;
    const auto next = [&] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
    for (int i = 0; i < 1500; ++i) {
        x.push_back(next() % 1000000 / 10000.0);
        y.push_back(next() % 1000000 / 10000.0);
        z.push_back(next() % 2000 / 10.0 - 100);
        lx.push_back(i % 50 * 100.0 / 49);
        ly.push_back(i / 50 * 100.0 / 29);
        lz.push_back(next() % 2000 / 10.0);
    }
    struct Case {
        long n;
        int selection;
        double radius;
    };
    for (const Case& k : {Case{1, 2, 25}, Case{12, 2, 40}, Case{1, 3, 25}, Case{20, 3, 60}, Case{3, 3, 9}}) {
        for (int lattice = 0; lattice < 2; ++lattice) {
            SCOPED_TRACE(testing::Message() << "N " << k.n << " selection " << k.selection << " radius " << k.radius
                                            << (lattice ? " lattice" : " scattered"));
            const double* px = lattice ? lx.data() : x.data();
            const double* py = lattice ? ly.data() : y.data();
            const double* pz = lattice ? lz.data() : z.data();
            const long nx = 15, ny = 15;
            const double d = 100.0 / 14;
            double** scan = gridder_chart::GridByInverseDistance(px, py, pz, 1500, nx, ny, k.n, k.selection, k.radius, 1,
                                                                 0, 0, d, d, false, false);
            double** cells = gridder_chart::GridByInverseDistance(px, py, pz, 1500, nx, ny, k.n, k.selection, k.radius,
                                                                  1, 0, 0, d, d, false, true);
            ASSERT_NE(scan, nullptr);
            ASSERT_NE(cells, nullptr);
            for (long i = 0; i < nx; ++i)
                for (long j = 0; j < ny; ++j)
                    EXPECT_EQ(std::memcmp(&scan[i][j], &cells[i][j], sizeof(double)), 0)
                        << i << ", " << j << ": " << scan[i][j] << " and " << cells[i][j];
            FreeGridderMatrix(scan, nx);
            FreeGridderMatrix(cells, nx);
        }
    }
}

// The balanced selections' quotas, leveled in rounds, are the quotas of taking one
// candidate at a time from the last sector of the counts' index sort: over sector counts
// with ties at the top, zeros, one crowded sector, and every removal from none to all but one.
TEST(GridderQuotaTest, RoundsTakeWhatOneAtATimeTakes)
{
    uint32_t seed = 2024;
    auto next = [&] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    long checked = 0;
    for (int trial = 0; trial < 3000; trial++) {
        const int sectors = trial % 2 ? 8 : 4;
        int32_t counts[8] = {}, slow[8] = {}, quota[8] = {}, slowQuota[8] = {};
        const int shape = trial % 5;
        for (int s = 0; s < sectors; s++)
            counts[s] = static_cast<int32_t>(shape == 0 ? 7 : shape == 1 ? next() % 3 : shape == 2 ? (s == 3 ? 400 : next() % 6)
                                                                                    : next() % 60);
        long total = 0;
        for (int s = 0; s < sectors; s++) total += counts[s];
        if (total < 2) continue;
        const long remove = static_cast<long>(next() % total);
        std::copy(counts, counts + 8, slow);
        int32_t sorted[8];
        for (long r = 0; r < remove; r++) {
            SortlongVectorIndex(slow, sorted, sectors);
            slowQuota[sorted[sectors - 1]]++;
            slow[sorted[sectors - 1]]--;
        }
        gridder_chart::LevelTheSectorCounts(counts, sectors, remove, quota);
        for (int s = 0; s < 8; s++) {
            ASSERT_EQ(quota[s], slowQuota[s]) << "trial " << trial << " sector " << s;
            ASSERT_EQ(counts[s], slow[s]) << "trial " << trial << " sector " << s;
        }
        checked++;
    }
    EXPECT_GT(checked, 2500);
}

TEST_F(GridderChartTest, TheFrequencyMatrixCountsPointsPerCell)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    // Nodes at 0, 10, 20 along both axes: cells [-5, 5), [5, 15), [15, 25).
    std::vector<double> x = {5, 5, 5, -5, 14.9, 25, 0}, y = {0, 0, 0, 0, 14.9, 0, -5};
    std::vector<double> z(x.size(), 0);
    double** g = viewer->CreateFrequencyMatrixForSimpleGridder(x.data(), y.data(), z.data(), static_cast<long>(x.size()),
                                                               3, 3, 0, 0, 10, 10);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g[1][0], 3);   // the duplicates on the left boundary of cell (1, 0)
    EXPECT_EQ(g[0][0], 2);   // (-5, 0) on its left boundary, (0, -5) on its lower one
    EXPECT_EQ(g[1][1], 1);
    EXPECT_EQ(g[2][0], 0);   // (25, 0) lies on its right boundary
    double total = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) total += g[i][j];
    EXPECT_EQ(total, 6);
    FreeGridderMatrix(g, 3);
}

// Counted point by point, each point lands in every cell whose own bounds hold it, as a
// test of every cell against every point finds: with a step that no binary fraction holds,
// points on the computed boundaries of every cell (where rounding may put a point in two
// cells' bounds or in none), beyond the grid, not finite, and a step of 0.
TEST_F(GridderChartTest, TheFrequencyMatrixCountsAsEveryCellsBoundsDo)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    const long nx = 23, ny = 17;
    const double x0 = 0.1, y0 = -3.7, dx = 100.0 / 199, dy = 1.0 / 3;
    std::vector<double> x, y;
    uint32_t seed = 6;
    for (int k = 0; k < 400; ++k) {
        seed = seed * 1664525u + 1013904223u;
        x.push_back(x0 - dx + (seed >> 8) % 100000 * (nx + 1) * dx / 100000);
        seed = seed * 1664525u + 1013904223u;
        y.push_back(y0 - dy + (seed >> 8) % 100000 * (ny + 1) * dy / 100000);
    }
    for (long i = 0; i <= nx; ++i)
        for (long j = 0; j <= ny; ++j) {
            x.push_back(x0 + i * dx - dx / 2);
            y.push_back(y0 + j * dy - dy / 2);
            x.push_back((x0 + (i - 1) * dx) + dx / 2);
            y.push_back((y0 + (j - 1) * dy) + dy / 2);
        }
    for (double v : {double(NAN), double(INFINITY), -double(INFINITY), 1e300, -1e300}) {
        x.push_back(v);
        y.push_back(y0);
        x.push_back(x0);
        y.push_back(v);
    }
    std::vector<double> z(x.size(), 0);
    const long n = static_cast<long>(x.size());
    struct Case {
        double dx, dy;
    };
    for (const Case c : {Case{dx, dy}, Case{0, dy}, Case{dx, -1}}) {
        SCOPED_TRACE(c.dx);
        double** g = viewer->CreateFrequencyMatrixForSimpleGridder(x.data(), y.data(), z.data(), n, nx, ny, x0, y0, c.dx, c.dy);
        ASSERT_NE(g, nullptr);
        long mismatches = 0, total = 0;
        for (long i = 0; i < nx; ++i)
            for (long j = 0; j < ny; ++j) {
                const double nodeX = x0 + i * c.dx, nodeY = y0 + j * c.dy;
                long count = 0;
                for (long k = 0; k < n; ++k)
                    if (x[k] >= nodeX - c.dx / 2 && x[k] < nodeX + c.dx / 2 && y[k] >= nodeY - c.dy / 2 && y[k] < nodeY + c.dy / 2)
                        ++count;
                mismatches += g[i][j] != count;
                total += count;
            }
        EXPECT_EQ(mismatches, 0);
        if (c.dx == dx && c.dy == dy) EXPECT_GT(total, 700);
        FreeGridderMatrix(g, nx);
    }
}

// Mode 2 with nx = 3 outlines the cells: two vertical lines, at xMin + dx / 2 and
// xMin + 3 dx / 2; the points have their markers and hit entries.
TEST_F(GridderChartTest, TheCellOutlinesLieHalfwayBetweenNodes)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    viewer->chart.lineColour[0] = RGBColor{0, 0, 0};
    Palette(1, 2, 1, 4, 3, 3);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("gridder-mode2.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(ScreenHitList(viewer).size(), 60u);
    // The share of pixels along a vertical line of the plot that are inked.
    auto inkedAlong = [&](double x) {
        int inked = 0, rows = 0;
        for (double y = 3; y < 97; y += 1.5, ++rows) {
            int h = 0, v = 0;
            At(x, y, &h, &v);
            bool any = false;
            for (int d = -1; d <= 1; ++d) any = any || WindowPixel(h + d, v) != 0xFFFFFFu;
            inked += any;
        }
        return static_cast<double>(inked) / rows;
    };
    EXPECT_GT(inkedAlong(25), 0.9);
    EXPECT_GT(inkedAlong(75), 0.9);
    EXPECT_LT(inkedAlong(40), 0.3);
    EXPECT_LT(inkedAlong(60), 0.3);
}

// Mode 3 on a plane: a request hands the grid to the worksheet queue, made at idle into
// "Gridder_Results" named by the node coordinates with the matrix coordinates; a print
// before it leaves the request alone.
TEST_F(GridderChartTest, TheGridBecomesAWorksheetOnRequestAtIdle)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    Palette(1, 3, 2, 4, 10, 10, 0.25, 0, 1);
    viewer->actionRequests.griddingWorksheet = 1;
    viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxGridder)->print);
    EXPECT_EQ(viewer->actionRequests.griddingWorksheet, 1);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("gridder-mode3.png");
    EXPECT_EQ(viewer->actionRequests.griddingWorksheet, 0);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxGridder);
    auto** grid = static_cast<double**>(viewer->requests.pendingWorksheets->GetItem(0));
    // The node (50, 50) of a 0 to 100 grid of ten: between nodes 4 and 5, so node 5 at 55.6.
    const double node = grid[5][5];
    EXPECT_NEAR(node, 100.0 / 9 * 5 * 3, 15);
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForDensityDiagram());
    ASSERT_NE(w, nullptr) << ReadLog();
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 10);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 10);
    EXPECT_STREQ(view->GetPointerToVariableName(0), "0");
    EXPECT_STREQ(view->GetPointerToVariableName(9), "100");
    EXPECT_DOUBLE_EQ(view->GetValue(5, 5), node);
    MatrixCoordinates* m = view->GetPointerToMatrixCoordinates();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->xStart, 0);
    EXPECT_EQ(m->yEnd, 100);
    EXPECT_EQ(m->values[0], -27);
    EXPECT_EQ(m->values[1], 10);
    // Drawn again without a request, nothing is queued.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

// The modes that grid: each draws, markers only up to mode 3; equal residuals colour every
// circle with entry 128; a zero X range makes no grid and still draws the points.
TEST_F(GridderChartTest, ModesResidualsAndRangesWithoutSpread)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    for (int mode : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(mode);
        Palette(2, mode, 2, 6, 12, 8, 0.5);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        Snapshot(("gridder-mode" + std::to_string(mode) + ".png").c_str());
        EXPECT_EQ(ScreenHitList(viewer).size(), 60u);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxGridder)->print);
    }
    // Every Z equal: the residuals are all 0, every circle entry 128.
    std::vector<HeadlessColumn> flat = Scattered();
    for (std::string& z : flat[2].values) z = "7";
    ASSERT_NO_FATAL_FAILURE(Make(flat));
    Palette(1, 5, 2, 4, 10, 10, 0.25);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Snapshot("gridder-mode5-equal.png");
    int h = 0, v = 0;
    At(std::stod(flat[0].values[10]), std::stod(flat[1].values[10]), &h, &v);
    EXPECT_NEAR(EntryOf(WindowPixel(h, v)), 128, 1);
    // X without spread: no grid, the points are drawn and hit.
    std::vector<HeadlessColumn> line = Scattered(20);
    for (std::string& x : line[0].values) x = "3";
    ASSERT_NO_FATAL_FAILURE(Make(line));
    for (int mode : {2, 3, 5, 6}) {
        Palette(1, mode, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->RunTheChartFamilyPrint(ChartTypeRowOf(bxGridder)->print);
    }
    EXPECT_EQ(ScreenHitList(viewer).size(), 20u);
}

TEST_F(GridderChartTest, PaneMessagesAndThePrintAgreeingWithTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Make(Scattered()));
    SetVariablePicks(viewer, 0, 1, -1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    std::vector<std::string> keys;
    EXPECT_EQ(PostedPaneCondition(viewer, &keys), PostedPane::InsufficientSelections);
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Bx_InsufficientSelections_Contouring by Gridding"), keys.end());
    ExpectThePrintPostsNothing(bxGridder);
    SetVariablePicks(viewer, 0, 1, 2);
    Palette(1, 3, 2, 4, 10, 10, 0.5);
    const SeriesPrintAgreement agreement = DrawTheChartOnScreenAndInPrint(viewer, "gridder-print");
    EXPECT_TRUE(agreement.hitListKept);
    EXPECT_GT(agreement.inked, 1000);
    EXPECT_LT(agreement.differing, agreement.inked / 20);
}

}  // namespace gridder_chart_test
