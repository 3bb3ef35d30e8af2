// The X-Y density chart by direct calls (no chart-type switch reaches it): the grid's
// geometry, the weights and the orientation counts, the circles' transparency, the pane
// messages and drawings of every kind.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/ContourChartParts.h"
#include "charts/contour/DensityChart.h"
#include "foundation/collections/PointerList.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace density_chart_test {

TEST(DensityGridTest, GeometryWeightsAndOrientations)
{
    // X 0 to 10, Y 0 to 5, N = 10: c = 5/9, r = c sqrt(2) / 2, 20 x 10 nodes.
    const DensityGridGeometry g = DensityGridGeometryOf(10, 5, 10, 0);
    ASSERT_TRUE(g.valid);
    EXPECT_DOUBLE_EQ(g.cell, 5.0 / 9);
    EXPECT_NEAR(g.radius, 0.3928, 1e-4);
    EXPECT_EQ(g.nx, 20);
    EXPECT_EQ(g.ny, 10);
    EXPECT_NEAR(DensityGridGeometryOf(10, 5, 10, 100).radius, 4.75, 1e-12);
    EXPECT_FALSE(DensityGridGeometryOf(0, 5, 10, 0).valid);

    // Power 0 counts the points within r; power 1 weighs a point on the node 1 and one at
    // distance r 0.1.
    const DensityGridGeometry one = DensityGridGeometryOf(1, 1, 2, 0);   // nodes at 0 and 1, r = sqrt(2)/2
    const double r = one.radius;
    const double x[] = {0, r, 1, 0.999}, y[] = {0, 0, 1, 0.999};
    double** counts = CreateDensityGrid(x, y, 4, 0, 0, one, 1, 0, 0, 1, 90);
    ASSERT_NE(counts, nullptr);
    EXPECT_EQ(counts[0][0], 2);
    EXPECT_EQ(counts[1][1], 2);
    FreeGridderMatrix(counts, one.nx);
    double** weights = CreateDensityGrid(x, y, 2, 0, 0, one, 1, 0, 1, 1, 90);
    ASSERT_NE(weights, nullptr);
    EXPECT_NEAR(weights[0][0], 1 + 0.1, 1e-12);
    FreeGridderMatrix(weights, one.nx);

    // Dominant orientation with 45-degree steps: points on the 45-degree diagonal through
    // the node, beyond r / q from it, are counted only by the ellipse along that diagonal.
    const DensityGridGeometry wide = DensityGridGeometryOf(2, 2, 2, 0);   // nodes 0 and 2, r = sqrt(2)
    const double d = wide.radius * 0.6 / std::sqrt(2.0);
    const double dx[] = {d, -d, 2}, dy[] = {d, -d, 2};
    double** dominant = CreateDensityGrid(dx, dy, 3, 0, 0, wide, 4, 0, 0, 3, 45);
    ASSERT_NE(dominant, nullptr);
    EXPECT_DOUBLE_EQ(dominant[0][0], 45);
    FreeGridderMatrix(dominant, wide.nx);
}

// Each node weighs exactly the points within its counting circle, whichever axis the points
// spread along (the counting walks along that axis): a band along X, one along Y and a
// cloud, against every point tried at every node.
TEST(DensityGridTest, EveryNodeCountsThePointsInItsCircleWhicheverWayThePointsSpread)
{
    const struct {
        const char* what;
        double spreadX, spreadY;
    } clouds[] = {{"band along X", 10, 0.5}, {"band along Y", 0.5, 10}, {"cloud", 6, 6}};
    for (const auto& c : clouds) {
        SCOPED_TRACE(c.what);
        std::vector<double> x, y;
        uint32_t seed = 11;
        for (int i = 0; i < 400; ++i) {
            seed = seed * 1664525u + 1013904223u;
            x.push_back(c.spreadX * ((seed >> 8) % 10000) / 10000.0);
            seed = seed * 1664525u + 1013904223u;
            y.push_back(c.spreadY * ((seed >> 8) % 10000) / 10000.0);
        }
        const DensityGridGeometry g = DensityGridGeometryOf(c.spreadX, c.spreadY, 8, 30);
        ASSERT_TRUE(g.valid);
        for (double power : {0.0, 1.5}) {
            double** grid = CreateDensityGrid(x.data(), y.data(), 400, 0, 0, g, 1, 0, power, 1, 90);
            ASSERT_NE(grid, nullptr);
            for (long i = 0; i < g.nx; ++i)
                for (long j = 0; j < g.ny; ++j) {
                    double expected = 0;
                    for (size_t k = 0; k < x.size(); ++k) {
                        const double d = std::hypot(x[k] - i * g.cell, y[k] - j * g.cell);
                        if (d <= g.radius) expected += power > 0 ? 1 / std::pow(9 * d / g.radius + 1, power) : 1;
                    }
                    ASSERT_NEAR(grid[i][j], expected, 1e-9) << i << " " << j << " power " << power;
                }
            FreeGridderMatrix(grid, g.nx);
        }
    }
}

class DensityChartTest : public ChartViewerLayersTest {
protected:
    void Make(long rows, bool sameColumns = false)
    {
        std::vector<std::string> x, y;
        uint32_t seed = 5;
        for (long i = 0; i < rows; ++i) {
            seed = seed * 1664525u + 1013904223u;
            x.push_back(std::to_string((seed >> 8) % 1000 / 100.0));
            seed = seed * 1664525u + 1013904223u;
            y.push_back(std::to_string((seed >> 8) % 500 / 100.0));
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Points", {{"X", kBXSubNumbers, x}, {"Y", kBXSubNumbers, y}}));
        SetChartTypeByID(viewer, bxTheDensitycatterID);
        SetVariablePicks(viewer, 0, sameColumns ? 0 : 1);
        viewer->chart.legendOn = 1;
        viewer->chart.legendRect[0] = longRect{40, 0, 760, 0};
    }
    // The screen drawer over the loaded chart's context, as the drawing loop's entry runs it.
    void DrawOnScreen()
    {
        ViewerChartServices services(viewer);
        ChartContext context = services.ContextFor(ChartOutput::Screen, 32);
        DrawXYDensity(context);
    }
    std::vector<std::string> Keys()
    {
        std::vector<std::string> keys;
        for (auto& [pane, message] : viewer->paneMessages.pending) keys.insert(keys.end(), message.keys.begin(), message.keys.end());
        return keys;
    }
};

TEST_F(DensityChartTest, TransparencyMessagesAndEveryKindDraw)
{
    ASSERT_NO_FATAL_FAILURE(Make(60));
    EXPECT_DOUBLE_EQ(GetTransparencyFromDensityChartsPopop(4), 0.8);
    EXPECT_DOUBLE_EQ(GetTransparencyFromDensityChartsPopop(0), 0);
    EXPECT_DOUBLE_EQ(GetTransparencyFromDensityChartsPopop(15), 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);   // places the chart's pane
    // Outside the drawing loop the direct calls draw as the active chart would.
    viewer->drawing.drawingActiveChart = 1;
    for (int kind = 1; kind <= 5; ++kind) {
        SCOPED_TRACE(kind);
        SetPaletteValues(viewer, {10, 20, kind % 2 ? 1.0 : 2.5, 30, 1}, {1, kind == 2, 1, 0}, {kind, 8, 4, kind % 4, 2});
        viewer->paneMessages.pending.clear();
        DrawOnScreen();
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], kind <= 4 ? 1 : 0);
        viewer->RunTheChartFamilyPrint(&DrawXYDensityPrintOrPict);
    }
    // Pictures of one drawing each over the pane the drawing loop erased.
    for (int i = 0; i < 256; i++)
        viewer->chart.zMapColours[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, static_cast<uint16_t>((255 - i) * 257)};
    for (int kind : {2, 5}) {
        SetPaletteValues(viewer, {10, kind == 5 ? 5.0 : 0.0, 1, 0, 1}, {1, 1, 1, 0}, {kind, 8, 4, 1, 1});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->drawing.drawingActiveChart = 1;
        DrawOnScreen();
        (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                ReviewPicturePath(("density-kind" + std::to_string(kind) + ".png").c_str()).c_str());
    }

    // The same variable for X and Y; more than 5000 points without the large-data box.
    ASSERT_NO_FATAL_FAILURE(Make(20, true));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->drawing.drawingActiveChart = 1;
    viewer->paneMessages.pending.clear();
    DrawOnScreen();
    std::vector<std::string> keys = Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawXEqualYVariableSelectionsMessage"), keys.end());
    ASSERT_NO_FATAL_FAILURE(Make(5001));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SetPaletteValues(viewer, {10, 0, 1, 0, 1}, {0, 0, 0, 0}, {5, 8, 4, 1, 1});
    viewer->drawing.drawingActiveChart = 1;
    viewer->paneMessages.pending.clear();
    DrawOnScreen();
    keys = Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "DrawLargeDataSetBlockedMessage"), keys.end());
}

// The palette's worksheet request: the active chart's screen drawing hands its grid to the
// viewer's queue with the grid's size and range and clears the request; a print leaves it.
TEST_F(DensityChartTest, TheWorksheetRequestHandsTheGridOver)
{
    ASSERT_NO_FATAL_FAILURE(Make(60));
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    SetPaletteValues(viewer, {10, 0, 1, 0, 1}, {0, 0, 0, 0}, {1, 8, 4, 1, 1});
    ASSERT_NE(viewer->requests.pendingWorksheets, nullptr);
    viewer->EmptyThePendingWorksheetQueue();
    viewer->actionRequests.densityWorksheet = 1;
    viewer->RunTheChartFamilyPrint(&DrawXYDensityPrintOrPict);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    EXPECT_EQ(viewer->actionRequests.densityWorksheet, 1);

    viewer->drawing.drawingActiveChart = 1;
    DrawOnScreen();
    EXPECT_EQ(viewer->actionRequests.densityWorksheet, 0);
    ASSERT_EQ(viewer->requests.pendingWorksheets->Howmany(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, bxTheDensitycatterID);
    const PendingGridDescription& d = viewer->pendingGrid;
    EXPECT_EQ(d.rows, 10);   // ten nodes along the shorter range (Y: 0 to 5)
    EXPECT_GT(d.columns, d.rows);
    EXPECT_LT(d.xMin, d.xMax);
    EXPECT_LT(d.yMin, d.yMax);
    EXPECT_EQ(d.codes[0], -1);
    viewer->EmptyThePendingWorksheetQueue();
}

}  // namespace density_chart_test
