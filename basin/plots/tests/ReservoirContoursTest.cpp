// Contours of a reservoir grid's state: the eight triangles of an interior cell, the
// automatic levels (a step of 10 taken as 5, the halvings, an empty range), the spread levels
// of the other plots, the zoomed plots leaving out the border of the petroleum cells, the
// petroleum-phase pressure, traced in world units and kept as a review picture.
#include "basin/reservoir/ReservoirMan.h"
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using reservoir_testing::ArgumentsOf;
using reservoir_testing::ReservoirWell;

class ReservoirContoursTest : public reservoir_testing::ReservoirFixtureTest {
protected:
    void SetUp() override
    {
        reservoir_testing::ReservoirFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    }
    void TearDown() override
    {
        DisposeTheHeadlessApplicationObject();
        reservoir_testing::ReservoirFixtureTest::TearDown();
    }
    std::unique_ptr<ReservoirMan> Model(int columns, int rows)
    {
        Section* section = BuildWell(ReservoirWell(1, columns, rows));
        if (!section) return nullptr;
        return CutReservoir(ArgumentsOf(section));
    }
    // A concentration grid of value scale × row, addressed [column × rows + row].
    static std::vector<double> RowField(const ReservoirMan& m, double scale)
    {
        std::vector<double> g((size_t)m.GetColumns() * m.GetRows());
        for (int c = 0; c < m.GetColumns(); ++c)
            for (int r = 0; r < m.GetRows(); ++r) g[(size_t)c * m.GetRows() + r] = scale * r;
        return g;
    }
    static int Segments(const DrawTraceCapture& trace)
    {
        int segments = 0;
        for (const auto& e : trace.Entries()) segments += e.operation == "CGContextAddLineToPoint";
        return segments;
    }
};

TEST_F(ReservoirContoursTest, InteriorCellsAreContouredInEightTrianglesAtTheirLevels)
{
    // Three columns: one interior column of eight cells (rows 1 … 8).
    auto model = Model(3, 10);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->GetColumns(), 3);
    const int rows = model->GetRows();
    const double dx = model->GetDx(), dy = model->GetDy();
    const double left = model->GetGeometry().left, top = model->GetGeometry().top;
    ContourTraceCanvas canvas(1000, left, top, left + 4 * dx, top + (rows + 1) * dy);
    const double r = std::max(canvas.Resolution(), 1e-9);
    // Values 10 × row: cell r holds 10 r, its top corners and midpoint 10 r - 5, its bottom
    // ones 10 r + 5. With 4 levels over 0 … 20 (-5, 2.8125, 10.625, 18.4375), 10.625 crosses
    // cell 1's four lower triangles a sixteenth of a cell below its centre, 18.4375 cell 2's
    // four upper ones 0.15625 of a cell above its centre, each across the whole cell.
    auto field = RowField(*model, 10);
    {
        DrawTraceCapture trace;
        model->PlotTimestepDouble(canvas.port, field.data(), 0, 20, left, top, 4);
        ASSERT_EQ(Segments(trace), 8);
        const double y1 = top + 1.5 * dy + dy / 16, y2 = top + 2.5 * dy - 0.15625 * dy;
        double x0 = 1e300, x1 = -1e300;
        int at1 = 0, at2 = 0;
        for (const auto& e : trace.Entries())
            if (e.operation == "CGContextMoveToPoint" || e.operation == "CGContextAddLineToPoint") {
                const auto p = canvas.World(e.arguments[0], e.arguments[1]);
                at1 += std::fabs(p.second - y1) <= 2 * r;
                at2 += std::fabs(p.second - y2) <= 2 * r;
                x0 = std::min(x0, p.first), x1 = std::max(x1, p.first);
                EXPECT_NEAR(e.strokeColor[0], 65000 / 65535.0, 1e-4);
            }
        EXPECT_EQ(at1, 8);
        EXPECT_EQ(at2, 8);
        EXPECT_NEAR(x0, left + dx, 2 * r);
        EXPECT_NEAR(x1, left + 2 * dx, 2 * r);
    }
    // The automatic levels, seen in the segments they cut: every level strictly inside a
    // triangle's values gives one segment.
    struct Case {
        double scale, zmin, zmax;
        double first, step;
        int levels;
    };
    for (const Case c : {
             // 0 … 90 by 10, taken as 5: 18 steps, kept (by 10 it would have been 9).
             Case{31, 0, 90, 0, 5, 18},
             // 0 … 30 by 5 holds six steps: halved once (12 steps).
             Case{31, 0, 30, 0, 2.5, 12},
             // 0 … 15 by 5 holds three: halved twice (12 steps of 1.25).
             Case{3.1, 0, 13, 0, 1.25, 12},
             // An empty range: 9 … 11 by 0.5 (the automatic range of one value), halved once.
             Case{10.05, 10, 10, 9, 0.25, 8},
         }) {
        SCOPED_TRACE(c.zmax);
                int ok = 0;
        SingleMatrixPlain grid(3, rows, &ok);
        ASSERT_EQ(ok, 1);
        for (int col = 0; col < 3; ++col)
            for (int row = 0; row < rows; ++row) grid.matrix[col][row] = (float)(c.scale * row);
        int expected = 0;
        for (int row = 1; row <= rows - 2; ++row) {
            const double v = grid.matrix[1][row], above = (grid.matrix[1][row - 1] + v) / 2,
                         below = (grid.matrix[1][row + 1] + v) / 2;
            for (int j = 0; j < c.levels; ++j) {
                const double level = c.first + j * c.step;
                expected += 4 * ((level > above && level < v) + (level > v && level < below));
            }
        }
        ASSERT_GT(expected, 0);
        DrawTraceCapture trace;
        model->PlotTimestep(canvas.port, grid.matrix, c.zmin, c.zmax, left, top, 0);
        EXPECT_EQ(Segments(trace), expected);
    }
    // No levels, nothing drawn.
    DrawTraceCapture none;
    model->PlotTimestepDouble(canvas.port, field.data(), 0, 20, left, top, 0);
    EXPECT_EQ(Segments(none), 0);

    // A plain solver grid is not zoomed: its window is the whole grid.
    int ok = 0;
    ReservoirMan plain(&ok);
    ASSERT_EQ(plain.MakeSolverGrid(3, rows, dx, dy), 1);
    DrawTraceCapture zoomed;
    plain.PlotTimestepDoubleZoom(canvas.port, field.data(), 0, 20, 0, 0, 4, 1);
    EXPECT_EQ(Segments(zoomed), 8);
}

TEST_F(ReservoirContoursTest, TheZoomedPlotsLeaveOutTheBorderOfThePetroleumCells)
{
    // Rows 6 to 8 of the middle columns are petroleum cells: four of row 7 lie inside.
    Section* section = BuildWell(ReservoirWell(1, 30, 16));
    ASSERT_TRUE(section);
    auto model = CutReservoir(ArgumentsOf(section));
    ASSERT_TRUE(model);
    const int columns = model->GetColumns(), rows = model->GetRows();
    const double dx = model->GetDx(), dy = model->GetDy();
    const double left = model->GetGeometry().left, top = model->GetGeometry().top;
    auto field = RowField(*model, 1);
    ContourTraceCanvas canvas(1000, left, top, left + columns * dx, top + rows * dy);
    // Levels about a quarter apart: every cell of the field (row r holds r) is crossed.
    const int n = 4 * rows;
    const double zmin = 0, zmax = rows;
    // The cells that segments cross, from the midpoints of the segments.
    auto cellsDrawn = [&](const DrawTraceCapture& trace) {
        std::set<std::pair<int, int>> cells;
        std::pair<double, double> previous{0, 0};
        for (const auto& e : trace.Entries()) {
            if (e.operation != "CGContextMoveToPoint" && e.operation != "CGContextAddLineToPoint") continue;
            const auto p = canvas.World(e.arguments[0], e.arguments[1]);
            if (e.operation == "CGContextAddLineToPoint")
                cells.insert({(int)std::floor(((p.first + previous.first) / 2 - left) / dx),
                              (int)std::floor(((p.second + previous.second) / 2 - top) / dy)});
            previous = p;
        }
        return cells;
    };
    std::set<std::pair<int, int>> expectedAll, expectedInside;
    for (int c = 1; c < columns - 1; ++c)
        for (int r = 1; r < rows - 1; ++r) {
            expectedAll.insert({c, r});
            bool all = true;
            for (int a = -1; a <= 1; ++a)
                for (int b = -1; b <= 1; ++b) all = all && model->IsPetroleumCell(c + a, r + b);
            if (all) expectedInside.insert({c, r});
        }
    ASSERT_FALSE(expectedInside.empty());
    ASSERT_LT(expectedInside.size(), expectedAll.size());
    {
        DrawTraceCapture trace;
        model->PlotTimestepDoubleZoom(canvas.port, field.data(), zmin, zmax, left, top, n, 1);
        EXPECT_EQ(cellsDrawn(trace), expectedAll);
    }
    DrawTraceCapture trace;
    model->PlotTimestepDoubleZoom(canvas.port, field.data(), zmin, zmax, left, top, n, 0);
    EXPECT_EQ(cellsDrawn(trace), expectedInside);
    DrawTraceCapture filled;
    model->PlotTimestepDoubleZoomCFILL(canvas.port, field.data(), zmin, zmax, left, top, n, 0);
    int fills = 0;
    for (const auto& e : filled.Entries()) fills += e.operation == "fill";
    EXPECT_GE(fills, 8 * (int)expectedInside.size());

    // The petroleum-phase pressure: a water cell's own value; a petroleum cell's 0.03 bar a
    // metre of height above its spill depth.
    int ok = 0;
    SingleMatrixPlain pressure(columns, rows, &ok);
    ASSERT_EQ(ok, 1);
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) pressure.matrix[c][r] = (float)(100 + r);
    int checked = 0;
    for (int c = 0; c < columns; ++c)
        for (int r = 0; r < rows; ++r) {
            const double v = 100 + r;
            if (!model->IsPetroleumCell(c, r)) {
                EXPECT_EQ(model->PP(c, r, &pressure), v);
                continue;
            }
            const double depth = top + r * dy + dy / 2;
            EXPECT_NEAR(model->PP(c, r, &pressure), v + (model->GetGeometry().spillDepth1 - depth) * 0.03, 1e-9);
            ++checked;
        }
    EXPECT_GT(checked, 0);

    PrimitiveCanvas picture(800, 400, true);
    picture.port->World(left, top + rows * dy, left + columns * dx, top);
    model->PlotTimestepDoubleZoomCFILL(picture.port, field.data(), zmin, zmax, left, top, 20, 1);
    model->PlotTimestepDoubleZoom(picture.port, field.data(), zmin, zmax, left, top, 20, 0);
    model->PlotTimestepPwPP(picture.port, &pressure, 100, 100 + rows, 0, 0, 10);
    picture.Snapshot(ReviewPicturePath("reservoir-contours.png").c_str());
}

}  // namespace
