// The grid contour tracer: the traced small grids, breaks at nodes without a value, labels,
// the drawing flags, a repeated point, the switch pool's size limit, contourpy's lines on a
// 20 x 15 grid, and a labelled review sheet of contourpy's simple data.
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/contouring/tests/oracle/GridContourOracle.inc"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "numerics/geometry/SurfaceGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class GridContourTest : public PrimitiveTest {};

std::unique_ptr<OverflateGrid> GridOf(int nx, int ny, std::vector<float> values)
{
    auto grid = std::make_unique<OverflateGrid>(nx, ny);
    for (int k = 0; k < nx * ny; ++k) grid->z[k] = values[(size_t)k];
    return grid;
}

// The polylines one level gives on a traced port of 3000 pixels a unit.
std::vector<WorldPoints> LinesOf(OverflateGrid& grid, float level)
{
    ContourTraceCanvas canvas(3000 * std::max(grid.nx - 1, grid.ny - 1), 0, 0, std::max(grid.nx - 1, grid.ny - 1),
                              std::max(grid.nx - 1, grid.ny - 1));
    ContourMatrixNew tracer(canvas.port, 0, 0, grid.nx - 1, grid.ny - 1, 0, 1, 1, 0);
    DrawTraceCapture trace;
    tracer.DoContouringSinglePrec(grid, level, level, nullptr, nullptr, nullptr, 0, nullptr);
    canvas.port->FlushPort();
    return canvas.Strokes(trace);
}

TEST_F(GridContourTest, TheTracedGridsGiveTheirPolylines)
{
    const float U = -99999;
    struct Case {
        const char* name;
        int nx, ny;
        std::vector<float> z;
        std::vector<WorldPoints> lines;
    } cases[] = {
        {"2 x 2", 2, 2, {0, 1, 0, 0}, {{{0.5, 0}, {0.6667, 0.3333}, {1, 0.5}}}},
        {"3 x 3 peak", 3, 3, {0, 0, 0, 0, 1, 0, 0, 0, 0},
         {{{0.5, 1}, {0.6667, 1.3333}, {1, 1.5}, {1.3333, 1.3333}, {1.5, 1}, {1.3333, 0.6667}, {1, 0.5}, {0.6667, 0.6667}, {0.5, 1}}}},
        {"3 x 3 peak without (2, 2)", 3, 3, {0, 0, 0, 0, 1, 0, 0, 0, U},
         {{{0.5, 1}, {0.6667, 1.3333}, {1, 1.5}}, {{1.5, 1}, {1.3333, 0.6667}, {1, 0.5}, {0.6667, 0.6667}, {0.5, 1}}}},
        {"all below", 3, 2, {0, 0.2, 0.5, 0.1, 0.3, 0.4}, {}},
        {"all above", 2, 2, {0.6, 0.9, 1, 0.7}, {}},
        {"a node at the level is not above it", 2, 2, {0.5, 0.5, 0.5, 0.5}, {}},
        {"one column", 1, 4, {0, 1, 0, 1}, {}},
    };
    for (const Case& c : cases) {
        auto grid = GridOf(c.nx, c.ny, c.z);
        const std::vector<WorldPoints> lines = LinesOf(*grid, 0.5f);
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (size_t k = 0; k < lines.size(); ++k) {
            ASSERT_EQ(lines[k].size(), c.lines[k].size()) << c.name << " line " << k;
            for (size_t p = 0; p < lines[k].size(); ++p) {
                EXPECT_NEAR(lines[k][p].first, c.lines[k][p].first, 1e-3) << c.name << " " << k << " " << p;
                EXPECT_NEAR(lines[k][p].second, c.lines[k][p].second, 1e-3) << c.name << " " << k << " " << p;
            }
        }
    }
}

TEST_F(GridContourTest, LabelsComeFromTheLevelOrTheCaller)
{
    auto grid = GridOf(2, 2, {0, 1, 0, 0});
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 1, 1);
    ContourMatrixNew tracer(&port, 0, 0, 1, 1, 0, 100, 0, 0);
    tracer.DoContouringSinglePrec(*grid, 0.25f, 0.3f, nullptr, nullptr, nullptr, 1, nullptr);
    EXPECT_STREQ(tracer.CurrentLabel(), "25");
    ContourMatrixNew unit(&port, 0, 0, 1, 1, 0, 1, 0, 0);
    unit.DoContouringSinglePrec(*grid, 0.5f, 0.5f, nullptr, nullptr, nullptr, 1, nullptr);
    EXPECT_STREQ(unit.CurrentLabel(), "0.5");   // equal at 7 decimals: the general form
    unit.DoContouringSinglePrec(*grid, 0.125f, 0.25f, nullptr, nullptr, nullptr, 1, nullptr);
    EXPECT_STREQ(unit.CurrentLabel(), "0.1");   // a step of 0.125: one decimal
    char caption[] = "Ridge";
    unit.DoContouringSinglePrecManual(*grid, 0.5f, caption, nullptr, nullptr, nullptr, 1);
    EXPECT_STREQ(unit.CurrentLabel(), "Ridge");
    unit.DoContouringSinglePrecManual(*grid, 0.375f, nullptr, nullptr, nullptr, nullptr, 1);
    EXPECT_STREQ(unit.CurrentLabel(), "0.375");
    // A caller's text is cut to 253 bytes at a character boundary: the drawer pads it.
    std::string longText(251, 'a');
    longText += "\xc3\xa9\xc3\xa9\xc3\xa9";   // three two-byte characters: the second is cut
    unit.DoContouringSinglePrecManual(*grid, 0.5f, longText.data(), nullptr, nullptr, nullptr, 1);
    EXPECT_EQ(std::strlen(unit.CurrentLabel()), 253u);
    EXPECT_EQ(std::string(unit.CurrentLabel()).substr(251), "\xc3\xa9");
}

TEST_F(GridContourTest, TheFlagsDecideWhatIsStrokedAndWritten)
{
    // A long, nearly straight contour across a 300 x 2 grid, its points a pixel or two apart,
    // so that a label fits (a wholly straight one would be stroked as its two ends, with no
    // window of the label's width between them).
    std::vector<float> z(600);
    for (int i = 0; i < 300; ++i) z[(size_t)i] = 0, z[(size_t)(300 + i)] = 1 + 0.2f * std::sin(i / 40.0f);
    auto grid = GridOf(300, 2, z);
    struct Case {
        int drawLines, labels, labelLevel;
        bool strokes, text;
    } cases[] = {{1, 0, 1, true, false}, {1, 1, 1, true, true}, {0, 1, 1, false, true}, {0, 0, 1, false, false}, {1, 1, 0, true, false}};
    for (const Case& c : cases) {
        PrimitiveCanvas canvas(600, 100, true);
        canvas.port->World(0, 0, 299, 1);
        canvas.port->SetFont("Helvetica");
        canvas.port->SetTextSize(10);
        ContourMatrixNew tracer(canvas.port, 0, 0, 299, 1, 0, 10, c.drawLines, c.labels);
        RGBColor line = kBlue, text = kRed;
        DrawTraceCapture trace;
        tracer.DoContouringSinglePrec(*grid, 0.5f, 0.6f, &line, &text, nullptr, c.labelLevel, nullptr);
        canvas.Flush();
        int strokes = 0, texts = 0;
        for (const auto& e : trace.Entries()) strokes += e.operation == "stroke", texts += e.operation == "ATSUDrawText";
        EXPECT_EQ(strokes > 0, c.strokes) << c.drawLines << c.labels << c.labelLevel;
        EXPECT_EQ(texts > 0, c.text) << c.drawLines << c.labels << c.labelLevel;
    }
}

TEST_F(GridContourTest, ARepeatedPointIsStackedOnce)
{
    ContourTraceCanvas canvas(100, 0, 0, 1, 1);
    ContourMatrixNew tracer(canvas.port, 0, 0, 1, 1, 0, 1, 1, 0);
    DrawTraceCapture trace;
    tracer.ParsePlottingCommand(0.1f, 0.1f, 0);
    tracer.ParsePlottingCommand(0.5f, 0.5f, 1);
    tracer.ParsePlottingCommand(0.5f, 0.5f, 1);
    tracer.ParsePlottingCommand(0.9f, 0.2f, 1);
    tracer.ParsePlottingCommand(0, 0, 7);   // an unknown command does nothing
    tracer.ParsePlottingCommand(0, 0, 100);
    tracer.ParsePlottingCommand(0, 0, 100);   // nothing open: nothing happens
    const auto lines = canvas.Strokes(trace);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 3u);
}

TEST_F(GridContourTest, APoolTooLargeForItsCountSkipsTheLevel)
{
    GraphicsPort port(longRect{0, 10, 0, 10});
    ContourMatrixNew tracer(&port, 0, 0, 1, 1, 0, 1, 1, 0);
    EXPECT_EQ(tracer.BryterSet(0, 0), 0);   // no pool yet: nothing is touched
    EXPECT_EQ(tracer.FaaBryter(0, 0), 0);
    EXPECT_EQ(tracer.NullsettBryterPool(1 << 17, 1 << 17), 0);
    // A grid claiming 2^34 nodes: the level is skipped before any node is read, and logged.
    auto grid = GridOf(2, 2, {0, 1, 0, 0});
    grid->nx = grid->ny = 1 << 17;
    TakeLog();
    tracer.DoContouringSinglePrec(*grid, 0.5f, 0.5f, nullptr, nullptr, nullptr, 0, nullptr);
    grid->nx = grid->ny = 2;
    EXPECT_NE(TakeLog().find("no memory for the switch pool"), std::string::npos);
    EXPECT_EQ(tracer.NullsettBryterPool(5, 3), 1);
    EXPECT_EQ(tracer.BryterSet(4, 2), 0);
    EXPECT_EQ(tracer.BryterSet(4, 2), 1);
    EXPECT_EQ(tracer.FaaBryter(4, 2), 1);
    EXPECT_EQ(tracer.FaaBryter(3, 2), 0);
    EXPECT_EQ(tracer.BryterTheCall1(4, 2), 14 / 8);
}

TEST_F(GridContourTest, LinesAgreeWithContourpyOnATwentyByFifteenGrid)
{
    const int nx = (int)kGridOracleColumns, ny = (int)kGridOracleRows;
    auto grid = std::make_unique<OverflateGrid>(nx, ny);
    for (int k = 0; k < nx * ny; ++k) grid->z[k] = (float)kGridOracleZ[k];
    // 2 x 10^5 pixels a unit: a traced point is within 2.5e-6 of where it was stacked.
    ContourTraceCanvas canvas(200000 * (nx - 1), 0, 0, nx - 1, nx - 1);
    ContourMatrixNew tracer(canvas.port, 0, 0, nx - 1, ny - 1, 0, 1, 1, 0);
    size_t line = 0, point = 0;
    for (size_t level = 0; level < std::size(kGridOracleLevels); ++level) {
        DrawTraceCapture trace;
        tracer.DoContouringSinglePrec(*grid, (float)kGridOracleLevels[level], (float)kGridOracleLevels[level], nullptr, nullptr,
                                      nullptr, 0, nullptr);
        canvas.port->FlushPort();
        const std::vector<WorldPoints> ours = canvas.Strokes(trace);
        ASSERT_EQ(ours.size(), (size_t)kGridOracleLineCounts[level]) << "level " << level;
        std::vector<bool> matched(ours.size(), false);
        for (int k = 0; k < kGridOracleLineCounts[level]; ++k, ++line) {
            WorldPoints theirs;
            for (int p = 0; p < kGridOracleLineLengths[line]; ++p, ++point)
                theirs.push_back({kGridOraclePoints[2 * point], kGridOraclePoints[2 * point + 1]});
            bool found = false;
            for (size_t m = 0; m < ours.size() && !found; ++m)
                if (!matched[m] && SameLine(ours[m], theirs, 1e-5)) matched[m] = found = true;
            EXPECT_TRUE(found) << "level " << level << " line " << k << " of " << theirs.size() << " points";
        }
    }
}

// contourpy's simple data at 50 x 50, normalised: every fourth level of 32 labelled.
TEST_F(GridContourTest, ReviewSheetOfLabelledContours)
{
    auto grid = std::make_unique<OverflateGrid>(50, 50);
    for (int k = 0; k < 2500; ++k) grid->z[k] = (float)kSimpleData50[k];
    grid->zset(20, 30, -99999);   // a hole breaks the lines around it
    PrimitiveCanvas canvas(600, 600, true);
    GraphicsPort* port = canvas.port;
    port->ChangeGraphicsPortDimensions(longRect{20, 580, 20, 580});
    port->World(0, 0, 49, 49);
    port->SetFont("Helvetica");
    port->SetTextSize(9);
    ContourMatrixNew tracer(port, 0, 0, 49, 49, -1.2, 1.1, 1, 1);
    RGBColor text = kBlack;
    DrawTraceCapture trace;
    for (int l = 0; l < 32; ++l) {
        HSLColor hsl{(uint16_t)((31 - l) * 1400), 65535, 26000};
        RGBColor line;
        HSL2RGB(&hsl, &line);
        port->RGBForeColor(&line);
        tracer.DoContouringSinglePrec(*grid, l / 32.0f, (l + 1) / 32.0f, &line, &text, nullptr, l % 4 == 0, nullptr);
    }
    canvas.Snapshot(ReviewPicturePath("grid_contours_simple.png").c_str());
    int texts = 0;
    for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText";
    EXPECT_GT(texts, 4);
    // Inside the plot something was drawn; outside the plot rectangle nothing.
    EXPECT_TRUE(canvas.White(5, 5));
    EXPECT_TRUE(canvas.White(595, 595));
}

}  // namespace
