// The Delaunay triangulation behind the contour and surface charts: its properties on point
// sets with repeats, undefined and non-finite rows, lines, grids and offsets near 10^6, the
// exact triangles of an independent triangulator on points in general position, and the
// hand-over of its output to the compacted arrays.
#include "numerics/geometry/Triangulate.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/geometry/tests/TriangulationProperties.h"
#include "numerics/geometry/tests/oracle/DelaunayOracle.inc"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using triangulation_properties::CheckTriangulation;

// A triangulation's input and output records, emptied at the end.
struct Triangulation {
    BX_Tri_Communication in{}, out{}, vorout{};
    explicit Triangulation(const std::vector<double>& xy, bool withValues = true)
    {
        InitializeBX_Tri_Communication(&in);
        InitializeBX_Tri_Communication(&out);
        InitializeBX_Tri_Communication(&vorout);
        const int n = (int)(xy.size() / 2);
        in.numberofpoints = n;
        in.pointlist = static_cast<double*>(std::malloc((n ? 2 * n : 1) * sizeof(double)));
        std::copy(xy.begin(), xy.end(), in.pointlist);
        if (withValues) {
            in.numberofpointattributes = 1;
            in.pointattributelist = static_cast<double*>(std::malloc((n ? n : 1) * sizeof(double)));
            for (int i = 0; i < n; ++i) in.pointattributelist[i] = 10.0 * i;
        }
        char q[] = "Q";
        triangulate(q, &in, &out, &vorout);
    }
    ~Triangulation()
    {
        EmptyBX_Tri_Communication(&in);
        EmptyBX_Tri_Communication(&out);
        EmptyBX_Tri_Communication(&vorout);
    }
    std::vector<int> SortedTriples() const
    {
        std::vector<std::vector<int>> t;
        for (int k = 0; k < out.numberoftriangles; ++k) {
            std::vector<int> c(out.trianglelist + 3 * k, out.trianglelist + 3 * k + 3);
            for (int& v : c) --v;
            std::sort(c.begin(), c.end());
            t.push_back(c);
        }
        std::sort(t.begin(), t.end());
        std::vector<int> flat;
        for (const auto& c : t) flat.insert(flat.end(), c.begin(), c.end());
        return flat;
    }
};

std::vector<double> Grid(int columns, int rows, double dx, double dy, double x0 = 0, double y0 = 0)
{
    std::vector<double> xy;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            xy.push_back(x0 + i * dx);
            xy.push_back(y0 + j * dy);
        }
    return xy;
}

std::vector<double> OraclePoints(double dx = 0, double dy = 0)
{
    std::vector<double> xy;
    for (size_t i = 0; i < std::size(kDelaunayOracleX); ++i) {
        xy.push_back(kDelaunayOracleX[i] + dx);
        xy.push_back(kDelaunayOracleY[i] + dy);
    }
    return xy;
}

class TriangulateTest : public ScratchFolderTest {};

TEST_F(TriangulateTest, EverySetGivesAValidDelaunayTriangulation)
{
    const double U = UNDEFINED_VALUE, nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    std::vector<double> withRepeats = Grid(5, 4, 1, 1);
    withRepeats.insert(withRepeats.end(), {2, 2, 0, 0, 2, 2, 4, 3});   // three repeats of grid points
    std::vector<double> octagon;
    for (int k = 0; k < 8; ++k) {
        octagon.push_back(std::cos(k * M_PI / 4));
        octagon.push_back(std::sin(k * M_PI / 4));
    }
    octagon.insert(octagon.end(), {0, 0});
    struct Case {
        const char* name;
        std::vector<double> xy;
        int triangles;   // -1: not fixed
    } cases[] = {
        {"grid 12 x 9", Grid(12, 9, 1, 1), 2 * 11 * 8},
        {"grid 12 x 9 moved near 10^6", Grid(12, 9, 25, 25, 500000, 4000000), 2 * 11 * 8},
        {"grid of unequal spacing", Grid(7, 5, 0.001, 1000), 2 * 6 * 4},
        {"grid with repeats", withRepeats, 2 * 4 * 3},
        {"undefined and non-finite rows",
         {0, 0, U, 1, 1, 0, 3, U, nan, 2, 0, 1, inf, 0, 1, 1, 2, -inf, 0.5, 0.5},
         4},
        {"three points", {0, 0, 4, 0, 0, 3}, 1},
        {"cocircular octagon and centre", octagon, 8},
        {"oracle set", OraclePoints(), -1},
        {"oracle set moved", OraclePoints(kDelaunayOracleOffset[0], kDelaunayOracleOffset[1]), -1},
        {"nearly collinear", {0, 0, 1, 1e-9, 2, 0, 3, 1e-9, 4, 0}, 3},
        // All but one site within 2e-11 of the line y = x across 2,000, a cluster 1e-9 apart
        // at the origin: a hull whose turns lie below the rounding of long double products.
        {"nearly all on one line",
         {0, 0, -1e-9, -1e-9, -2e-9, -2e-9, 992.1568627450981, 992.1568627450768, -1e-9, -2e-9,
          -3.0000000000000004e-9, -3.0000000000000004e-9, -545.0972323324166, -545.0972323324166,
          -2e-9, -3.0000000000000004e-9, -999.9999728856868, -1000, -1000, -1000},
         -1},
    };
    for (const Case& c : cases) {
        Triangulation t(c.xy);
        EXPECT_EQ(CheckTriangulation(t.in, t.out), "") << c.name;
        if (c.triangles >= 0) {
            EXPECT_EQ(t.out.numberoftriangles, c.triangles) << c.name;
        }
        EXPECT_EQ(t.vorout.numberofpoints, 0) << c.name;
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST(TriangulationPropertiesTest, ExactTurnsDecideWhatRoundingCannot)
{
    // Signs worked out in rational arithmetic: a point a few units in the last place off 0.5
    // against the line through (12, 12) and (24, 24), where rounded products give noise, and
    // a turn of 2.7e-14 between products near 10^6.
    const double u = std::ldexp(1.0, -53);
    struct Case {
        double x[6];
        int sign;
    } cases[] = {
        {{0.5, 0.5, 12, 12, 24, 24}, 0},
        {{0.5 + u, 0.5, 12, 12, 24, 24}, -1},
        {{0.5, 0.5 + u, 12, 12, 24, 24}, 1},
        {{0.5 + 2 * u, 0.5 + u, 12, 12, 24, 24}, -1},
        {{0.5 + u, 0.5 + 2 * u, 12, 12, 24, 24}, 1},
        {{0.5 + 2 * u, 0.5 + 2 * u, 12, 12, 24, 24}, 0},
        {{0.1, 0.1, 0.2, 0.2, 0.3, 0.3}, 0},   // x = y exactly, whatever the rounding of 0.3
        {{-999.9999728856868, -1000, -2e-9, -3.0000000000000004e-9, -1e-9, -2e-9}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(triangulation_properties::ExactTurnSign(c.x, 0, 1, 2), c.sign) << c.x[0] << " " << c.x[1];
        EXPECT_EQ(triangulation_properties::ExactTurnSign(c.x, 1, 2, 0), c.sign);   // the same turn
        EXPECT_EQ(triangulation_properties::ExactTurnSign(c.x, 1, 0, 2), -c.sign);
    }
}

TEST_F(TriangulateTest, DegenerateSetsGiveNoTriangleAndNoLogEntry)
{
    const double U = UNDEFINED_VALUE;
    const std::vector<double> sets[] = {
        {},
        {1, 1},
        {0, 0, 1, 1},
        {0, 0, 1, 1, 2, 2, 3, 3},           // one slanted line
        {0, 5, 1, 5, 2, 5, 7, 5, 3, 5},     // a horizontal line
        {2, 0, 2, 1, 2, -4},                // a vertical line
        {1, 1, 1, 1, 1, 1, 1, 1},           // one point four times
        {0, 0, 5, 5, U, 3, 3, U, 0, 0},     // two sites left
    };
    for (const auto& xy : sets) {
        Triangulation t(xy);
        EXPECT_EQ(t.out.numberoftriangles, 0) << xy.size();
        EXPECT_EQ(t.out.trianglelist, nullptr);
        EXPECT_EQ(CheckTriangulation(t.in, t.out), "") << xy.size();
        for (int i = 0; i < t.out.numberofpoints; ++i) EXPECT_EQ(t.out.pointmarkerlist[i], 0);
    }
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(TriangulateTest, AQhullFailureGivesNoTriangleAndOneLogEntryWithItsCode)
{
    // Not exactly on one line, but flatter than Qhull can resolve.
    Triangulation t({0, 0, 1, 1e-300, 2, 0, 3, 0});
    EXPECT_EQ(t.out.numberoftriangles, 0);
    EXPECT_EQ(t.out.numberofpoints, 4);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("triangulate: Qhull exit code"), std::string::npos) << log;
    EXPECT_EQ(log.find("Qhull exit code"), log.rfind("Qhull exit code"));
}

TEST_F(TriangulateTest, PointsInGeneralPositionGiveExactlyTheOraclesTriangles)
{
    const std::vector<int> plain(std::begin(kDelaunayOracleTriples), std::end(kDelaunayOracleTriples));
    const std::vector<int> moved(std::begin(kDelaunayOracleMovedTriples), std::end(kDelaunayOracleMovedTriples));
    Triangulation a(OraclePoints());
    EXPECT_EQ(a.SortedTriples(), plain);
    Triangulation b(OraclePoints(kDelaunayOracleOffset[0], kDelaunayOracleOffset[1]));
    EXPECT_EQ(b.SortedTriples(), moved);
    // The areas add up to the oracle's hull areas.
    for (auto* t : {&a, &b}) {
        double area = 0;
        for (int k = 0; k < t->out.numberoftriangles; ++k) {
            const int* c = t->out.trianglelist + 3 * k;
            const double* p = t->in.pointlist;
            area += 0.5 * ((p[2 * c[1] - 2] - p[2 * c[0] - 2]) * (p[2 * c[2] - 1] - p[2 * c[0] - 1]) -
                           (p[2 * c[1] - 1] - p[2 * c[0] - 1]) * (p[2 * c[2] - 2] - p[2 * c[0] - 2]));
        }
        EXPECT_NEAR(area, t == &a ? kDelaunayOracleHullArea : kDelaunayOracleMovedHullArea, 1e-8 * kDelaunayOracleHullArea);
    }
}

TEST_F(TriangulateTest, OutputKeepsEveryInputPointAndMarksTheHullCorners)
{
    const double U = UNDEFINED_VALUE;
    // A 3 x 3 grid, then an undefined row and a repeat of the centre.
    std::vector<double> xy = Grid(3, 3, 1, 1);
    xy.insert(xy.end(), {U, 7, 1, 1});
    Triangulation t(xy);
    ASSERT_EQ(t.out.numberofpoints, 11);
    EXPECT_EQ(t.out.numberofcorners, 3);
    EXPECT_EQ(t.out.numberofpointattributes, 1);
    EXPECT_EQ(t.out.pointattributelist[10], 100);
    EXPECT_EQ(t.out.pointlist[18], U);
    EXPECT_EQ(t.out.numberoftriangles, 8);
    const int hull[11] = {1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(t.out.pointmarkerlist[i], hull[i]) << i;
    EXPECT_EQ(t.out.segmentlist, nullptr);
    EXPECT_EQ(t.out.numberofedges, 0);
    // Without attributes the output has none.
    Triangulation bare(Grid(2, 2, 1, 1), false);
    EXPECT_EQ(bare.out.numberofpointattributes, 0);
    EXPECT_EQ(bare.out.pointattributelist, nullptr);
    EXPECT_EQ(bare.out.numberoftriangles, 2);
}

TEST_F(TriangulateTest, TheArraysTakeTheTrianglesAsTheChartsHandThemOver)
{
    // Four rows X, Y, Z: the square's corners with values; the arrays fill the record, the
    // triangulator answers, the arrays keep 0-based corners.
    int instruction = 1;
    DefinedDataArrays set(3, 4, &instruction);
    ASSERT_EQ(instruction, 1);
    const double columns[3][4] = {{0, 2, 0, 2}, {0, 0, 2, 2}, {5, 6, 7, 8}};
    for (int v = 0; v < 3; ++v)
        for (int j = 0; j < 4; ++j) set.GetDefinedDFPArrays()[v][j] = columns[v][j];
    BX_Tri_Communication* in = set.Fill_In_TheTriCommunicator();
    ASSERT_TRUE(in);
    BX_Tri_Communication out, vorout;
    InitializeBX_Tri_Communication(&out);
    InitializeBX_Tri_Communication(&vorout);
    char q[] = "Q";
    triangulate(q, in, &out, &vorout);
    ASSERT_EQ(set.BuildTriangleStuff(&out), 1);
    EXPECT_EQ(set.GetNumberOfTriangles(), 2);
    for (int t = 0; t < 2; ++t)
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(set.GetTriangleCornerList()->corner[k][t], 0);
            EXPECT_LT(set.GetTriangleCornerList()->corner[k][t], 4);
        }
    EXPECT_EQ(set.GetDefinedDFPArrays()[2][3], 8);
    EmptyBX_Tri_Communication(in);
    delete in;
    EmptyBX_Tri_Communication(&out);
    EmptyBX_Tri_Communication(&vorout);
}

TEST_F(TriangulateTest, ANullOrEmptyInputLeavesAnEmptyOutput)
{
    BX_Tri_Communication out;
    InitializeBX_Tri_Communication(&out);
    char q[] = "Q";
    triangulate(q, nullptr, &out, nullptr);
    EXPECT_EQ(out.numberofpoints, 0);
    EXPECT_EQ(out.numberofcorners, 3);
    triangulate(q, nullptr, nullptr, nullptr);   // nothing to write into
    EmptyBX_Tri_Communication(&out);
}

}  // namespace
