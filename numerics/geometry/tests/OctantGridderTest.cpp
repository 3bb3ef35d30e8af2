// The octant basis gridder: its setters' clamps, a point on a node, four points east, north,
// west and south averaging, data on one side only refused, far points not indexed, sampling,
// too few points, and a complete 10 x 10 run with its progress figures.
#include "numerics/geometry/OctantGridder.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

namespace obgs = OctantBasisGridder;

// Puts the module's settings back after each case: they are kept between runs.
class OctantGridderTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        EnkeltMatSetup1DataEval(16);
        TheTetthetsForhold(150);
        MatKantForholdsEval(100);
        EnBasisMatBehandlerUndefinedZ(-99999.0f);
        EnBasisMatBehandlerSample(1);
    }
};

struct OctantPoint {
    float x, y, z;
};

std::unique_ptr<BufferFieldForXYZData> BufferOf(const std::vector<OctantPoint>& points)
{
    auto buffer = std::make_unique<BufferFieldForXYZData>((int)points.size() + 1);
    for (const OctantPoint& p : points) buffer->SetNext(p.x, p.y, p.z);
    return buffer;
}

TEST_F(OctantGridderTest, TheSettersClampAndAnswerThePreviousValue)
{
    EXPECT_EQ(TheTetthetsForhold(20000), 150);
    EXPECT_EQ(TheTetthetsForhold(), 10000);
    EXPECT_FLOAT_EQ(obgs::DensityStopRatio, 100);
    EXPECT_EQ(TheTetthetsForhold(0), 10000);
    EXPECT_EQ(TheTetthetsForhold(), 1);
    EXPECT_FLOAT_EQ(obgs::DensityStopRatio, 0.01f);
    EXPECT_EQ(EnkeltMatSetup1DataEval(0), 16);
    EXPECT_FLOAT_EQ(obgs::ScanStopRatio, 1);
    EXPECT_EQ(EnkeltMatSetup1DataEval(500), 1);
    EXPECT_FLOAT_EQ(obgs::ScanStopRatio, 100);
    EXPECT_EQ(MatKantForholdsEval(-4), 100);
    EXPECT_FLOAT_EQ(obgs::EdgeSenseFactor, 0.01f);
    EXPECT_EQ(EnBasisMatBehandlerSample(-3), 1);
    EXPECT_EQ(EnBasisMatBehandlerSample(), 1);
    EXPECT_EQ(EnBasisMatBehandlerUndefinedZ(-1.5f), -99999.0f);
    EXPECT_EQ(EnBasisMatBehandlerUndefinedZ(), -1.5f);
}

TEST_F(OctantGridderTest, NodesTakeAPointOnThemOrTheMeanOfTheirOctants)
{
    // On a 5 x 5 grid of unit spacing: four points a unit east, north, west and south of
    // node (2, 2), and one on node (4, 4).
    OverflateGrid grid(5, 5);
    auto points = BufferOf({{3, 2, 1}, {2, 3, 2}, {1, 2, 3}, {2, 1, 4}, {4, 4, 9}});
    EnBasisMatBehandlerInit(grid, *points);
    int done = 0;
    bool sawOctants = false;
    while (true) {
        const int ix = obgs::xIndex, iy = obgs::yIndex;
        const int more = EnBasisMatBehandlerPoint(grid, *points);
        if (ix == 2 && iy == 2) {
            sawOctants = obgs::PointInOctant[0] == 0 && obgs::PointInOctant[1] == 1 && obgs::PointInOctant[2] == 2 &&
                         obgs::PointInOctant[5] == 3;
        }
        if (!more) break;
        ++done;
    }
    EXPECT_TRUE(sawOctants);
    EXPECT_FLOAT_EQ(grid.z[2 + 2 * 5], 2.5f);
    EXPECT_FLOAT_EQ(grid.z[4 + 4 * 5], 9);
    EXPECT_EQ(done, 24);
}

TEST_F(OctantGridderTest, DataOnOneSideOnlyIsNotExtrapolated)
{
    // Points in a cluster near x = 8 on a 10 x 5 grid; the stop distance set far, so that only
    // the octant test can refuse the western nodes.
    TheTetthetsForhold(10000);
    OverflateGrid grid(10, 5);
    std::vector<OctantPoint> cluster;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 5; ++j) cluster.push_back({7.0f + i, (float)j, 1.0f + i});
    auto points = BufferOf(cluster);
    EnBasisMatBehandler(grid, *points);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(grid.z[0 + j * 10], -99999.0f) << j;   // four western octants empty
        EXPECT_NE(grid.z[8 + j * 10], -99999.0f) << j;   // within the edge distance
    }
    EXPECT_FLOAT_EQ(grid.z[8 + 2 * 10], 2);
    // With the default stop distance the far nodes are refused by distance alone, and a
    // point farther outside the grid than it is not indexed.
    TheTetthetsForhold(150);
    EnBasisMatBehandlerInit(grid, *points);
    int ix = -1, iy = -1;
    EXPECT_EQ(LocateGridX(ix, iy, 50, 2, grid), 0);
    EXPECT_EQ(LocateGridX(ix, iy, 8.4f, 2.6f, grid), 1);
    EXPECT_EQ(ix, 8);
    EXPECT_EQ(iy, 3);
    while (EnBasisMatBehandlerPoint(grid, *points)) {
    }
    EXPECT_EQ(grid.z[0], -99999.0f);
}

TEST_F(OctantGridderTest, SamplingIndexesEveryNthPoint)
{
    OverflateGrid grid(3, 3);
    // The point on node (1, 1) is the second: with every other point indexed it takes no part.
    auto points = BufferOf({{0, 0, 1}, {1, 1, 50}, {2, 2, 1}, {2, 0, 1}, {0, 2, 1}});
    EnBasisMatBehandler(grid, *points);
    EXPECT_FLOAT_EQ(grid.z[4], 50);
    EnBasisMatBehandlerSample(2);
    EnBasisMatBehandler(grid, *points);
    EXPECT_FLOAT_EQ(grid.z[4], 1);
}

TEST_F(OctantGridderTest, TooFewPointsLeaveTheGridUntouched)
{
    OverflateGrid grid(4, 4);
    for (int k = 0; k < 16; ++k) grid.z[k] = 7;
    auto points = BufferOf({{0, 0, 1}, {3, 3, 2}});
    EnBasisMatBehandlerInit(grid, *points);
    EXPECT_EQ(EnBasisMatBehandlerPoint(grid, *points), 0);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(grid.z[k], 7);
    OverflateGrid empty(0, 0);
    auto enough = BufferOf({{0, 0, 1}, {3, 3, 2}, {1, 2, 3}});
    EnBasisMatBehandlerInit(empty, *enough);
    EXPECT_EQ(EnBasisMatBehandlerPoint(empty, *enough), 0);
}

TEST_F(OctantGridderTest, ACompleteTenByTenRunReportsItsProgress)
{
    OverflateGrid grid(10, 10);
    std::vector<OctantPoint> scattered;
    uint32_t state = 4711;
    for (int i = 0; i < 60; ++i) {
        state = state * 1664525u + 1013904223u;
        const float x = (state >> 8) % 9000 / 1000.0f;
        state = state * 1664525u + 1013904223u;
        const float y = (state >> 8) % 9000 / 1000.0f;
        scattered.push_back({x, y, x + 2 * y});
    }
    auto points = BufferOf(scattered);
    EnBasisMatBehandlerInit(grid, *points);
    int calls = 1;
    while (EnBasisMatBehandlerPoint(grid, *points)) ++calls;
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(obgs::NumberDone, 99);
    EXPECT_EQ(EnBasisMatBehandlerPercentDone(), 99);
    EXPECT_GT(EnBasisMatBehandlerBandWidth(), 0);
    EXPECT_GT(EnBasisMatBehandlerPercentShell(), 0);
    EXPECT_EQ(Locator.Count(), 0);   // the last node empties the locator
    // A plane is estimated between its points' values.
    for (int k = 0; k < 100; ++k)
        if (grid.z[k] != -99999.0f) EXPECT_TRUE(grid.z[k] >= 0 && grid.z[k] <= 27) << k;
}

}  // namespace
