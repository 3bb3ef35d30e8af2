// The matrix scatter drawn through the viewer's screen pass and its print drawer: the
// layout of its cells, the merged hit list in cell order, the per-variable axis records of
// the border sides, the cell-size limit and printing that leaves the screen's state alone.

#include "charts/common/tests/ChartViewerTest.h"
#include "charts/common/tests/LocalMarkerRows.h"
#include "charts/scatter/MatrixScatterAxisRectangle.h"
#include "charts/scatter/ScatterCharts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/AutoAxis.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/tests/AxisDrawingCanvas.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/drawing/ViewerChartServices.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

class BXGraphicsViewerWindow;

namespace {

// Rows 1 to 10: a = i, b = 11 - i, c = i * i (row 4 undefined), d = 2 i, e empty, z = 0,
// n = -4, kind a text, r = 1.85 and the next double after it in turn.
constexpr int kRows = 10;

class MatrixScatterTest : public ChartViewerTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerTest::SetUp());
        std::vector<HeadlessColumn> columns = {{"a", kBXSubNumbers, {}}, {"b", kBXSubNumbers, {}},
                                               {"c", kBXSubNumbers, {}}, {"d", kBXSubNumbers, {}},
                                               {"e", kBXSubNumbers, {}}, {"z", kBXSubNumbers, {}},
                                               {"n", kBXSubNumbers, {}}, {"kind", kBXSubText, {}},
                                               {"r", kBXSubNumbers, {}}};
        for (int i = 1; i <= kRows; i++) {
            columns[0].values.push_back(std::to_string(i));
            columns[1].values.push_back(std::to_string(11 - i));
            columns[2].values.push_back(i == 4 ? "" : std::to_string(i * i));
            columns[3].values.push_back(std::to_string(2 * i));
            columns[4].values.push_back("");
            columns[5].values.push_back("0");
            columns[6].values.push_back("-4");
            columns[7].values.push_back(i <= 3 ? "low" : i <= 7 ? "mid" : "high");
            columns[8].values.push_back(i % 2 ? "1.85" : "1.8500000000000003");
        }
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Matrix", columns));
        source->ChangeTableWindowsMarkerID(1);
        source->SetWindowMarkerSize(4);
        ChooseTheMatrixScatter(viewer);
        Palette(1, 1);
    }
    // "X=Y:" and "Show:"; no lines or fills, labels of every tick.
    void Palette(int diagonal, int show) { SetPaletteValues(viewer, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, diagonal, show}); }
    // The matrix scatter has no cell of the chart-type buttons: its lists live in the memory
    // of the cell selected when it was chosen.
    static void ChooseTheMatrixScatter(BXGraphicsViewerWindow* v)
    {
        ASSERT_EQ(SetChartTypeThroughGridCell(v, 0, 1), 1);
        SetChartTypeByID(v, bxTheMatrixScatterID);
        SetVariablePicks(v, 0, 1);
    }
    static void ListsOf(BXGraphicsViewerWindow* v, const std::vector<long>& xs, const std::vector<long>& ys)
    {
        ASSERT_EQ(SetSelectionLists(v, {xs, ys}), 1);
        ASSERT_EQ(v->chart.chartType, bxTheMatrixScatterID);
    }
    void Lists(const std::vector<long>& xs, const std::vector<long>& ys) { ListsOf(viewer, xs, ys); }
    ShortXYVectorWithDataPointer* Hits() { return viewer->window.hitList; }
    int32_t HitCount() { return Hits() ? Hits()->HowMany() : 0; }
    // The matrix area: the chart frame on screen less half the margins on each side.
    longRect Area()
    {
        longRect a = viewer->chart.frame;
        a.left += viewer->drawing.globalOffset[0];
        a.right += viewer->drawing.globalOffset[0];
        a.top += viewer->drawing.globalOffset[1];
        a.bottom += viewer->drawing.globalOffset[1];
        a.left = static_cast<int32_t>(a.left + (a.right - a.left) * viewer->chart.borderX * 0.5);
        a.right = static_cast<int32_t>(a.right - (a.right - a.left) * viewer->chart.borderX * 0.5);
        a.top = static_cast<int32_t>(a.top + (a.bottom - a.top) * viewer->chart.borderY * 0.5);
        a.bottom = static_cast<int32_t>(a.bottom - (a.bottom - a.top) * viewer->chart.borderY * 0.5);
        return a;
    }
    longRect Cell(long column, long row, long columns, long rows)
    {
        const longRect a = Area();
        const int32_t w = (a.right - a.left) / static_cast<int32_t>(columns);
        const int32_t h = (a.bottom - a.top) / static_cast<int32_t>(rows);
        return {a.top + static_cast<int32_t>(row) * h, a.top + static_cast<int32_t>(row + 1) * h,
                a.left + static_cast<int32_t>(column) * w, a.left + static_cast<int32_t>(column + 1) * w};
    }
    static bool Inside(const longRect& r, int h, int v) { return h >= r.left - 3 && h <= r.right + 2 && v >= r.top - 3 && v <= r.bottom + 2; }
    AxisPropertyItem* Record(const char* variable, WhichAxisAreWeGoingToDraw kind)
    {
        std::string name = SingleVariableParametersForMatrixScatter::BuildFullName(variable, kind);
        return viewer->chart.matrixScatter->GetPointerToAxisPropertyItem(name.data());
    }
    bool Posted(const std::string& key)
    {
        for (const std::string& k : PendingKeys())
            if (k.rfind(key, 0) == 0) return true;
        return false;
    }

};

TEST_F(MatrixScatterTest, FourByFourDrawsTwelveCellsWhoseMarkersAreListedCellAfterCell)
{
    Lists({0, 1, 2, 3}, {0, 1, 2, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/matrix-scatter-4x4.png").c_str());
    EXPECT_TRUE(PendingKeys().empty());
    // Column-major: X variable a against b, c, d; then b against a, c, d ... Column c has 9
    // defined rows; every other pair 10, or 9 with c.
    const double values[4][kRows] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                     {1, 4, 9, -1, 25, 36, 49, 64, 81, 100},
                                     {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}};
    ASSERT_EQ(HitCount(), 6 * 10 + 6 * 9);
    int32_t e = 0;
    for (int x = 0; x < 4; x++)
        for (int y = 0; y < 4; y++) {
            if (x == y) continue;
            SCOPED_TRACE("cell " + std::to_string(x) + "," + std::to_string(y));
            const longRect cell = Cell(x, y, 4, 4);
            // The cell's world: the automatic ranges of its two variables' data.
            double lo[2], hi[2], step = 0;
            for (int k = 0; k < 2; k++) {
                const int var = k == 0 ? x : y;
                double mn = 1e300, mx = -1e300;
                for (double v : values[var])
                    if (v >= 0) mn = std::min(mn, v), mx = std::max(mx, v);
                AutoAxis().get_autorange(mn, mx, &lo[k], &hi[k], &step);
            }
            // A spacing of 0 keeps the least cell margin, a 25th of each range on each side.
            GraphicsPort expected(cell);
            const double mx = (hi[0] - lo[0]) / 25, my = (hi[1] - lo[1]) / 25;
            expected.World(lo[0] - mx, lo[1] - my, hi[0] + mx, hi[1] + my);
            expected.AxisOrientation(0, 0);
            int32_t defined = 0;
            for (int row = 0; row < kRows; row++) {
                if (values[x][row] < 0 || values[y][row] < 0) continue;
                int16_t h = 0, v = 0;
                ASSERT_NE(Hits()->GetXAndYAndData(e, &h, &v), nullptr);
                int ph = 0, pv = 0;
                expected.GetIntegerCoordinates(values[x][row], values[y][row], &ph, &pv);
                EXPECT_EQ(h, ph) << "row " << row;
                EXPECT_EQ(v, pv) << "row " << row;
                EXPECT_EQ(Hits()->GetDefinedDataIndex(e), defined++);
                EXPECT_EQ(Hits()->GetObjectIndex(e), row);
                EXPECT_TRUE(Inside(cell, h, v));
                EXPECT_GT(InkedAround(h, v, 6), 8) << "no marker at row " << row;
                e++;
            }
        }
    // The diagonal cells show axes only: their inside stays blank.
    for (int k = 0; k < 4; k++) {
        const longRect cell = Cell(k, k, 4, 4);
        const int h = (cell.left + cell.right) / 2, v = (cell.top + cell.bottom) / 2;
        EXPECT_EQ(InkedAround(h, v, 6), 0) << "diagonal " << k;
    }
}

// With the palette's defaults (no spacing, first and last labels skipped) neighbouring
// cells keep apart: no point sits on the edge its cell shares with the next, the two cells'
// axes leave a gap on the join, and no tick label of the outer cells crosses a join.
// With a straight-line fit, every cell draws the least-squares line of its own pair: the
// fit's strokes inside each off-diagonal cell lie on the line of that cell's Y on its X,
// mapped through the cell's world, and the print draws the same; no equation is written.
TEST_F(MatrixScatterTest, EveryCellDrawsTheFitOfItsOwnPair)
{
    Lists({0, 2, 3}, {0, 2, 3});
    Curve_Fit_Parameters& fit = viewer->chart.curveFit;
    fit.curveFitOn = 1;
    fit.curveKind = 1;
    fit.linearTrendKind = 0;
    fit.curveKindSource = 1;
    fit.refitAfterChanges = 0;
    fit.fittedCurveStep = 1;
    fit.equationLabel = 1;
    fit.penThickness = 1;
    // The binary charts' fit lines take their look from the first fit-line slot.
    viewer->chart.binaryFitLine.colour[0] = RGBColor{65535, 0, 65535};
    viewer->chart.binaryFitLine.lineWidth[0] = 1;
    viewer->chart.binaryFitLine.lineType[0] = 1;
    SetCurveFitRefresh(viewer, 1);
    const double values[4][kRows] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
                                     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
                                     {1, 4, 9, -1, 25, 36, 49, 64, 81, 100},
                                     {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}};
    // The fit's stroked segments (window pixels, y down, as the port hands its paths over):
    // the magenta ones.
    auto fitStrokes = [](const DrawTraceCapture& trace) {
        std::vector<axis_test::Segment> out;
        for (const axis_test::Segment& s : axis_test::StrokedSegments(trace))
            if (s.colour[0] > 0.9 && s.colour[1] < 0.1 && s.colour[2] > 0.9) out.push_back(s);
        return out;
    };
    const int vars[3] = {0, 2, 3};
    auto check = [&](const std::vector<axis_test::Segment>& strokes, const char* pass) {
        for (int cx = 0; cx < 3; cx++)
            for (int cy = 0; cy < 3; cy++) {
                if (cx == cy) continue;
                SCOPED_TRACE(std::string(pass) + " cell " + std::to_string(cx) + "," + std::to_string(cy));
                const int x = vars[cx], y = vars[cy];
                const longRect cell = Cell(cx, cy, 3, 3);
                // The cell's world, as the matrix sets it up, and the least-squares line.
                double lo[2], hi[2], step = 0, sx = 0, sy = 0, sxx = 0, sxy = 0, n = 0;
                for (int k = 0; k < 2; k++) {
                    double mn = 1e300, mx = -1e300;
                    for (double v : values[k == 0 ? x : y])
                        if (v >= 0) mn = std::min(mn, v), mx = std::max(mx, v);
                    AutoAxis().get_autorange(mn, mx, &lo[k], &hi[k], &step);
                }
                for (int row = 0; row < kRows; row++) {
                    if (values[x][row] < 0 || values[y][row] < 0) continue;
                    sx += values[x][row];
                    sy += values[y][row];
                    sxx += values[x][row] * values[x][row];
                    sxy += values[x][row] * values[y][row];
                    n++;
                }
                const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx), intercept = (sy - slope * sx) / n;
                GraphicsPort expected(cell);
                const double mx = (hi[0] - lo[0]) / 25, my = (hi[1] - lo[1]) / 25;
                expected.World(lo[0] - mx, lo[1] - my, hi[0] + mx, hi[1] + my);
                expected.AxisOrientation(0, 0);
                int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
                expected.GetIntegerCoordinates(lo[0], intercept + slope * lo[0], &h1, &v1);
                expected.GetIntegerCoordinates(hi[0], intercept + slope * hi[0], &h2, &v2);
                // The distance of a point from the expected line, in pixels.
                const double dh = h2 - h1, dv = v2 - v1, length = std::hypot(dh, dv);
                auto off = [&](double h, double v) { return std::fabs((h - h1) * dv - (v - v1) * dh) / length; };
                int inside = 0;
                for (const axis_test::Segment& st : strokes) {
                    const double mh = 0.5 * (st.x1 + st.x2), mv = 0.5 * (st.y1 + st.y2);
                    if (!Inside(cell, static_cast<int>(mh), static_cast<int>(mv))) continue;
                    ++inside;
                    EXPECT_LT(off(st.x1, st.y1), 2.0);
                    EXPECT_LT(off(st.x2, st.y2), 2.0);
                }
                EXPECT_GT(inside, 0) << "the cell draws its fit";
            }
    };
    {
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        check(fitStrokes(trace), "screen");
    }
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("matrix-scatter-fits.png").c_str());
    int equations = 0;
    for (int32_t i = 0; viewer->pages.objects && i < viewer->pages.objects->Howmany(); ++i)
        equations += static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i))->IsItInsertedAsEquation() != 0;
    EXPECT_EQ(equations, 0);
    EXPECT_EQ(fit.equationLabel, 1) << "the chart's own setting is kept";
    {
        // A redraw without a refit request draws every cell's own line still.
        DrawTraceCapture trace;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        check(fitStrokes(trace), "redraw");
    }
    fit.curveFitOn = 0;
}

TEST_F(MatrixScatterTest, NeighbouringCellsKeepApartAtTheDefaults)
{
    SetPaletteValues(viewer, {0, 0, 20}, {0, 1, 1, 0}, {1, 1, 1, 1});
    Lists({0, 1, 2, 3}, {0, 1, 2, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/matrix-scatter-joins.png").c_str());
    ASSERT_EQ(HitCount(), 6 * 10 + 6 * 9);
    int32_t e = 0;
    for (int x = 0; x < 4; x++)
        for (int y = 0; y < 4; y++) {
            if (x == y) continue;
            const longRect cell = Cell(x, y, 4, 4);
            const int32_t n = x == 2 || y == 2 ? 9 : 10;
            for (int32_t k = 0; k < n; k++, e++) {
                int16_t h = 0, v = 0;
                ASSERT_NE(Hits()->GetXAndYAndData(e, &h, &v), nullptr);
                EXPECT_GT(h, cell.left + 1) << x << "," << y;
                EXPECT_LT(h, cell.right - 1) << x << "," << y;
                EXPECT_GT(v, cell.top + 1) << x << "," << y;
                EXPECT_LT(v, cell.bottom - 1) << x << "," << y;
            }
        }
    // Halfway along each join, on the join itself, neither cell's axis is drawn.
    for (int k = 0; k < 3; k++) {
        const longRect left = Cell(k, 3, 4, 4), upper = Cell(0, k, 4, 4);
        EXPECT_EQ(WindowPixel(left.right, (left.top + left.bottom) / 2), 0xFFFFFFu) << "column join " << k;
        EXPECT_EQ(WindowPixel((upper.left + upper.right) / 2, upper.bottom), 0xFFFFFFu) << "row join " << k;
    }
    // Below the bottom row and left of the first column, the tick labels next to each join
    // leave it clear.
    const longRect bottomLeft = Cell(0, 3, 4, 4);
    for (int k = 0; k < 3; k++) {
        const longRect c = Cell(k, 3, 4, 4), r = Cell(0, k, 4, 4);
        for (int d = 6; d < 24; d += 2) {
            EXPECT_EQ(WindowPixel(c.right, c.bottom + d), 0xFFFFFFu) << "labels under column join " << k << " at " << d;
            EXPECT_EQ(WindowPixel(bottomLeft.left - d, r.bottom), 0xFFFFFFu) << "labels left of row join " << k << " at " << d;
        }
    }
}

TEST_F(MatrixScatterTest, TheLayoutFollowsShowOnlyForTwoIdenticalLists)
{
    // Which records the first drawing makes tells which cells sat on the border.
    struct Case {
        std::vector<long> xs, ys;
        int show;
        int32_t hits;
        std::vector<std::pair<const char*, WhichAxisAreWeGoingToDraw>> records;
        int32_t recordCount;
        const char* what;
    } cases[] = {
        {{0, 1}, {0, 1}, 2, 10, {{"b", kLeftYAxis}, {"a", kLowerXAxis}}, 2, "b against a fills the area"},
        {{0, 1}, {0, 1}, 3, 10, {{"a", kRightYAxis}, {"b", kUpperXAxis}}, 2, "a against b fills the area"},
        {{0, 1}, {1, 0}, 2, 20, {{"b", kLeftYAxis}, {"a", kRightYAxis}, {"a", kUpperXAxis}, {"b", kLowerXAxis}}, 8,
         "other orders draw all four cells"},
        {{0, 4}, {0, 4}, 2, 0, {{"a", kLeftYAxis}, {"a", kLowerXAxis}}, 4, "the one variable with data is a diagonal"},
        {{0, 4, 1}, {0, 4, 1}, 1, 20, {{"a", kLeftYAxis}, {"b", kRightYAxis}}, 8, "a variable without values takes no row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        delete viewer->chart.matrixScatter;
        viewer->chart.matrixScatter = new SingleVariableParametersForMatrixScatter;
        Lists(c.xs, c.ys);
        Palette(1, c.show);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(HitCount(), c.hits);
        for (auto [name, kind] : c.records) EXPECT_NE(Record(name, kind), nullptr) << name << " " << kind;
        EXPECT_EQ(viewer->chart.matrixScatter->Howmany(), c.recordCount);
        EXPECT_EQ(Record("e", kLeftYAxis), nullptr);
        EXPECT_EQ(Record("e", kLowerXAxis), nullptr);
    }
    // One cell fills the area: its markers reach from one side to the other, in the
    // direction of the variable shown across.
    Lists({0, 1}, {0, 1});
    for (int show : {2, 3}) {
        Palette(1, show);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        ASSERT_EQ(HitCount(), 10);
        int16_t h0 = 0, v0 = 0, h9 = 0, v9 = 0;
        Hits()->GetXAndYAndData(0, &h0, &v0);
        Hits()->GetXAndYAndData(9, &h9, &v9);
        const longRect area = Area();
        EXPECT_GT(std::abs(h9 - h0), (area.right - area.left) * 3 / 4) << show;
        EXPECT_EQ(h9 > h0, show == 2) << "row 0 has a = 1, b = 10";
    }
}

TEST_F(MatrixScatterTest, TheFirstDrawingMakesRecordsForTheBorderSidesOnly)
{
    struct Case {
        int show;
        int32_t left, right, lower, upper;
    } cases[] = {{1, 4, 4, 4, 4}, {2, 3, 0, 3, 0}, {3, 0, 3, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        delete viewer->chart.matrixScatter;
        viewer->chart.matrixScatter = new SingleVariableParametersForMatrixScatter;
        Lists({0, 1, 2, 3}, {0, 1, 2, 3});
        Palette(1, c.show);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (c.show == 2)
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/matrix-scatter-lower.png").c_str());
        SingleVariableParametersForMatrixScatter* r = viewer->chart.matrixScatter;
        EXPECT_EQ(r->HowmanyItemsOfThisKind(kLeftYAxis), c.left);
        EXPECT_EQ(r->HowmanyItemsOfThisKind(kRightYAxis), c.right);
        EXPECT_EQ(r->HowmanyItemsOfThisKind(kLowerXAxis), c.lower);
        EXPECT_EQ(r->HowmanyItemsOfThisKind(kUpperXAxis), c.upper);
        // Left and lower sides carry labels and titles, right and upper ones not.
        for (auto kind : {kLeftYAxis, kRightYAxis, kLowerXAxis, kUpperXAxis})
            for (int32_t n = 0; n < r->HowmanyItemsOfThisKind(kind); n++) {
                AxisPropertyItem* item = r->GetPointerToAxisPropertyItemOfThisKindNo(kind, n);
                const int on = kind == kLeftYAxis || kind == kLowerXAxis;
                EXPECT_EQ(item->GetLabelState(), on) << kind;
                EXPECT_EQ(item->GetTitleState(), on) << kind;
            }
        // The active chart's border axes are click targets, one per drawn border side.
        ASSERT_NE(viewer->matrixDrawing.axisRectangles, nullptr);
        EXPECT_EQ(viewer->matrixDrawing.axisRectangles->Howmany(),
                  c.show == 1 ? 16 : 6);
    }
    // A second drawing makes nothing new.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.matrixScatter->Howmany(), 6);
}

TEST_F(MatrixScatterTest, AVariablesAxisRecordSetsItsRangeInEveryCellOfItsColumn)
{
    Lists({0, 1, 3}, {0, 1, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // The axis dialog gives a the range 0 to 20 on its lower side and carries it over to the
    // upper side.
    AxisPropertyItem* lower = Record("a", kLowerXAxis);
    AxisPropertyItem* upper = Record("a", kUpperXAxis);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    std::string name = SingleVariableParametersForMatrixScatter::BuildFullName("a", kLowerXAxis);
    lower->SetMin(0);
    lower->SetMax(20);
    lower->SetStep(5);
    viewer->chart.matrixScatter->SyncMin(name.data(), 0, 0);
    viewer->chart.matrixScatter->SyncMax(name.data(), 20, 20);
    viewer->chart.matrixScatter->SyncStep(name.data(), 5);
    lower->SetMinMaxStepDefinedByUser(1);
    upper->SetMinMaxStepDefinedByUser(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(HitCount(), 60);
    // Column a holds b (an inner row) and d (the lower border row): a = 10 is the middle of
    // both cells, a = 1 a twelfth of their width in (the range 0 to 20 and the least cell
    // margin of a 25th of it on each side).
    for (int row : {1, 2}) {
        SCOPED_TRACE(row);
        const longRect cell = Cell(0, row, 3, 3);
        int16_t h1 = 0, h10 = 0, v = 0;
        Hits()->GetXAndYAndData((row - 1) * 10, &h1, &v);
        Hits()->GetXAndYAndData((row - 1) * 10 + 9, &h10, &v);
        EXPECT_NEAR(h10, (cell.left + cell.right) / 2.0, 1.0);
        EXPECT_NEAR(h1, cell.left + (cell.right - cell.left) / 12.0, 1.0);
    }
    // Column b keeps its own automatic range: b = 10 at its maximum, the margin short of
    // the right edge.
    const longRect other = Cell(1, 0, 3, 3);
    int16_t h = 0, v = 0;
    Hits()->GetXAndYAndData(20, &h, &v);
    EXPECT_NEAR(h, other.right - (other.right - other.left) / 27.0, 1.0);
    EXPECT_EQ(lower->GetMax(), 20);
}

TEST_F(MatrixScatterTest, AligningTitlesMarksTheRecordsOfTheMatrixNowDrawn)
{
    Lists({0, 1, 3}, {0, 1, 3});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Lists({0, 1}, {0, 1});
    viewer->ReportToViewerActionButtonClicked(0, 0);
    ASSERT_EQ(viewer->actionRequests.matrixScatter, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->actionRequests.matrixScatter, 0);
    for (const char* name : {"a", "b"})
        for (auto kind : {kLeftYAxis, kRightYAxis, kLowerXAxis, kUpperXAxis}) {
            ASSERT_NE(Record(name, kind), nullptr);
            EXPECT_EQ(Record(name, kind)->IsInUseByCurrentMatrixScatter(), 1) << name << kind;
        }
    for (auto kind : {kLeftYAxis, kRightYAxis, kLowerXAxis, kUpperXAxis}) {
        ASSERT_NE(Record("d", kind), nullptr);
        EXPECT_EQ(Record("d", kind)->IsInUseByCurrentMatrixScatter(), 0) << kind;
    }
}

TEST_F(MatrixScatterTest, OneLegendIsDrawnForTheWholeMatrix)
{
    Lists({0, 1}, {0, 1});
    struct Case {
        int legend, local;
        uint8_t drawn;
    } cases[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.legend * 10 + c.local);
        viewer->chart.legendOn = c.legend;
        viewer->SetLocalMarkerInUse(c.local);
        const longRect frame = viewer->chart.frame;
        viewer->chart.legendRect[0] = {frame.top + 2, frame.top + 12, frame.right - 60, frame.right - 50};
        viewer->drawing.chartLegendDrawn[0] = 7;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], c.drawn);
        if (c.legend && c.local)
            (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/matrix-scatter-legend.png").c_str());
        const longRect& r = viewer->chart.legendRect[0];
        if (c.drawn) {
            EXPECT_EQ(r.left, frame.right - 60);
            EXPECT_GT(r.right, r.left);
            EXPECT_GT(r.bottom, r.top);
        }
        // The cells draw without a legend of their own and give the switch back.
        EXPECT_EQ(viewer->chart.legendOn, c.legend);
        EXPECT_EQ(viewer->chart.legendShown[0], c.drawn) << "the pass keeps whether it drew the legend";
        EXPECT_EQ(HitCount(), 20);
    }
}

// The local-marker groups of the matrix are named by the chart's legend grouping variable,
// the cell of each group's first row as the worksheet shows it, as the scatter names them.
TEST_F(MatrixScatterTest, TheLegendNamesTheLocalMarkerGroupsByTheirGroupingVariable)
{
    Lists({0, 1}, {0, 1});
    const RGBColor colours[] = {{65535, 0, 0}, {0, 40000, 0}, {0, 0, 65535}};
    ASSERT_EQ(GiveTheRowsLocalMarkers(viewer, [&](long r) { return colours[r < 3 ? 0 : r < 7 ? 1 : 2]; }), kRows);
    viewer->chart.legendOn = 1;
    const longRect frame = viewer->chart.frame;
    viewer->chart.legendRect[0] = {frame.top + 2, frame.top + 12, frame.right - 60, frame.right - 50};
    viewer->mirrors.markerGroupVariable = 7;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), ReviewPicturePath("matrix-scatter-group-names.png").c_str());
    EXPECT_EQ(viewer->drawing.chartLegendDrawn[0], 1);
    SearchableBxNamedObjectList* names = viewer->chart.localMarkers[0];
    ASSERT_NE(names, nullptr);
    std::vector<std::string> shown;
    for (int32_t e = 0; e < names->Howmany(); e++) shown.emplace_back(names->GetPointerToTextAbsolutePos(e));
    EXPECT_EQ(shown, (std::vector<std::string>{"low", "mid", "high"}));
}

TEST_F(MatrixScatterTest, AConstantVariableRangesHalfItsValueEitherSide)
{
    // Zero gets the unit range; a negative constant keeps its minimum below its maximum;
    // values apart only in their last place are a constant too (scores of a component
    // without variance), not an axis whose ticks all read 1.85.
    const double next = std::nextafter(1.85, 2.0);
    struct Case {
        long variable;
        const char* name;
        double min, max;
    } cases[] = {{5, "z", -1, 1}, {6, "n", -6, -2}, {8, "r", 1.85 - 0.5 * next, next + 0.5 * next}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lists({0}, {c.variable});
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(HitCount(), 10);
        AxisPropertyItem* left = Record(c.name, kLeftYAxis);
        ASSERT_NE(left, nullptr);
        double mn = 0, mx = 0, step = 0;
        left->GetActualMinMaxValues(&mn, &mx, &step);
        EXPECT_EQ(mn, c.min);
        EXPECT_EQ(mx, c.max);
        EXPECT_LE(left->GetMin(), c.min);
        EXPECT_GE(left->GetMax(), c.max);
    }
}

TEST_F(MatrixScatterTest, TheDiagonalShowsAScatterOnlyForItsScatterChoice)
{
    Lists({0, 1, 3}, {0, 1, 3});
    struct Case {
        int diagonal;
        int32_t hits;
    } cases[] = {{1, 60}, {2, 60}, {3, 90}, {4, 60}, {7, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diagonal);
        Palette(c.diagonal, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(HitCount(), c.hits);
        if (c.diagonal == 3) continue;
        // From the fourth choice on the diagonal cell holds a histogram: its bars cross a
        // row two thirds down the cell; the first choices leave that row blank.
        const longRect cell = Cell(1, 1, 3, 3);
        const int h = (cell.left + cell.right) / 2, v = (cell.top + cell.bottom) / 2;
        const int row = cell.top + (cell.bottom - cell.top) * 2 / 3;
        int inked = 0;
        for (int x = cell.left + 8; x < cell.right - 8; x++) inked += WindowPixel(x, row) != 0xFFFFFFu;
        EXPECT_EQ(inked > 0, c.diagonal >= 4);
        // Its second choice names the variable in the middle of the cell.
        if (c.diagonal < 4) EXPECT_EQ(InkedAround(h, v, 6) > 0, c.diagonal == 2);
    }
    Palette(7, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/matrix-scatter-diagonal.png").c_str());
}

// The bell shape (choices 5 and 7) needs the variable's mean and spread and the cumulative
// curve (6 and 7) only its sorted values: each choice draws its curves over the plain
// histogram of choice 4, so the diagonal cell differs from that one's.
TEST_F(MatrixScatterTest, TheDiagonalHistogramsCurvesAreDrawnOverTheirBars)
{
    Lists({0, 2}, {0, 2});
    const longRect cell = Cell(1, 1, 2, 2);
    auto pixels = [&] {
        std::vector<uint32_t> shown;
        for (int y = cell.top + 3; y < cell.bottom - 3; y++)
            for (int x = cell.left + 3; x < cell.right - 3; x++) shown.push_back(WindowPixel(x, y));
        return shown;
    };
    Palette(4, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const std::vector<uint32_t> bars = pixels();
    for (int diagonal : {5, 6, 7}) {
        SCOPED_TRACE(diagonal);
        Palette(diagonal, 1);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const std::vector<uint32_t> shown = pixels();
        ASSERT_EQ(shown.size(), bars.size());
        long differing = 0;
        for (size_t i = 0; i < shown.size(); i++) differing += shown[i] != bars[i];
        EXPECT_GT(differing, 20);
    }
}

// A diagonal histogram bins only the values inside its cell and records their range for
// the bin dialog; a constant variable has no spread to bin and posts its condition
// instead of bars, on screen only.
TEST_F(MatrixScatterTest, DiagonalHistogramsBinTheValuesInsideTheCellAndAConstantOnePostsItsCondition)
{
    Lists({0, 5}, {0, 5});
    Palette(4, 1);
    viewer->chart.histogramBin[0] = viewer->chart.histogramBin[1] = -1;
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.histogramBin[0], 1);
    EXPECT_EQ(viewer->chart.histogramBin[1], 10);
    EXPECT_TRUE(Posted("No_Data_Variability")) << ::testing::PrintToString(PendingKeys());
    const longRect constant = Cell(1, 1, 2, 2);
    int inked = 0;
    const int row = constant.top + (constant.bottom - constant.top) * 2 / 3;
    for (int x = constant.left + 8; x < constant.right - 8; x++) inked += WindowPixel(x, row) != 0xFFFFFFu;
    EXPECT_EQ(inked, 0);
    viewer->paneMessages.pending.clear();
    viewer->NewMatrixScatterPrintOrPict();
    EXPECT_TRUE(PendingKeys().empty());
    // A user range of 0 to 5 for a leaves its values 6 to 10 out of the diagonal's bins.
    std::string name = SingleVariableParametersForMatrixScatter::BuildFullName("a", kLowerXAxis);
    AxisPropertyItem* lower = Record("a", kLowerXAxis);
    AxisPropertyItem* upper = Record("a", kUpperXAxis);
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    lower->SetMin(0);
    lower->SetMax(5);
    lower->SetStep(1);
    viewer->chart.matrixScatter->SyncMin(name.data(), 0, 0);
    viewer->chart.matrixScatter->SyncMax(name.data(), 5, 5);
    viewer->chart.matrixScatter->SyncStep(name.data(), 1);
    lower->SetMinMaxStepDefinedByUser(1);
    upper->SetMinMaxStepDefinedByUser(1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(viewer->chart.histogramBin[0], 1);
    EXPECT_EQ(viewer->chart.histogramBin[1], 5);
}

TEST_F(MatrixScatterTest, CellsNeedThirtyPixelsOfTheArea)
{
    // 21 numeric variables over the same rows.
    std::vector<HeadlessColumn> columns;
    for (int k = 0; k < 21; k++) {
        HeadlessColumn c{"v" + std::to_string(k), kBXSubNumbers, {}};
        for (int i = 1; i <= 4; i++) c.values.push_back(std::to_string(i * (k + 1)));
        columns.push_back(c);
    }
    auto* wide = new HeadlessWorksheet("Wide", columns);
    int ok = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewerOfSize({wide}, &ok, 900, 800);
    ASSERT_NE(other, nullptr);
    ChooseTheMatrixScatter(other);
    SetPaletteValues(other, {0, 0, 20}, {0, 0, 0, 0}, {1, 1, 1, 1});
    for (int n : {20, 21}) {
        SCOPED_TRACE(n);
        std::vector<long> list;
        for (long k = 0; k < n; k++) list.push_back(k);
        ListsOf(other, list, list);
        other->paneMessages.pending.clear();
        other->chart.frame = {50, 650, 50, 650};
        other->chart.borderX = other->chart.borderY = 0;
        // The drawing loop places the chart; draw it as placed here.
        other->drawing.drawingActiveChart = 1;
        ViewerChartServices services(other);
        ChartContext context = services.ContextFor(ChartOutput::Screen, 32);
        NewMatrixScatter(context);
        bool tooSmall = false;
        for (auto& [pane, message] : other->paneMessages.pending)
            for (const std::string& k : message.keys) tooSmall |= k == "DrawTooSmallCellMessage";
        EXPECT_EQ(tooSmall, n == 21);
        EXPECT_EQ(other->window.hitList ? other->window.hitList->HowMany() : 0, n == 20 ? 20 * 19 * 4 : 0);
    }
    delete other;
    delete wide;
}

TEST_F(MatrixScatterTest, FarOutValuesDrawOnScreenAndInPrint)
{
    HeadlessColumn x{"x", kBXSubNumbers, {"1", "2", "1e300", "-1e300", "5", "1e-300"}};
    HeadlessColumn y{"y", kBXSubNumbers, {"1e300", "4", "2", "1", "-1e300", "0"}};
    HeadlessColumn w{"w", kBXSubNumbers, {"3", "3", "3", "3", "3", "3"}};
    auto* wild = new HeadlessWorksheet("Wild", {x, y, w});
    int ok = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewer({wild}, &ok);
    ASSERT_NE(other, nullptr);
    ChooseTheMatrixScatter(other);
    ListsOf(other, {0, 1, 2}, {0, 1, 2});
    for (int line : {1, 2, 7, 10}) {
        SCOPED_TRACE(line);
        SetPaletteValues(other, {0, 0, 20}, {0, 0, 0, 0}, {line, 1, 3, 1});
        ASSERT_EQ(RunTheScreenPass(other), 1);
        ASSERT_NE(other->window.hitList, nullptr);
        EXPECT_GT(other->window.hitList->HowMany(), 0);
        other->NewMatrixScatterPrintOrPict();
    }
    delete other;
    delete wild;
}

TEST_F(MatrixScatterTest, PrintingLeavesTheScreensHitListAndAxisRectanglesAlone)
{
    Lists({0, 1, 2, 3}, {0, 1, 2, 3});
    // The print draws the same axis texts as the screen.
    auto texts = [&](bool print) {
        DrawTraceCapture trace;
        if (print)
            viewer->NewMatrixScatterPrintOrPict();
        else
            RunTheScreenPass(viewer);
        return std::count_if(trace.Entries().begin(), trace.Entries().end(),
                             [](const DrawTraceCapture::Entry& e) { return e.operation == "ATSUDrawText"; });
    };
    const long screenTexts = texts(false);
    EXPECT_GT(screenTexts, 0);
    EXPECT_EQ(texts(true), screenTexts);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ShortXYVectorWithDataPointer* screen = Hits();
    ASSERT_NE(screen, nullptr);
    const std::vector<int16_t> before = HitPoints();
    VoidPointerStack* rectangles = viewer->matrixDrawing.axisRectangles;
    ASSERT_NE(rectangles, nullptr);
    const int32_t rectangleCount = rectangles->Howmany();
    const auto* first = static_cast<MatrixScatterAxisRectangle*>(rectangles->GetFirst());
    ASSERT_NE(first, nullptr);
    const Rect firstRect = first->rectangle;
    viewer->paneMessages.pending.clear();
    // Printed on a pane moved away, and with too many variables for the pane: neither may
    // reach the screen's state.
    viewer->chart.frame.left += 37;
    viewer->chart.frame.right += 37;
    viewer->NewMatrixScatterPrintOrPict();
    Lists({0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
          {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3});
    viewer->NewMatrixScatterPrintOrPict();
    EXPECT_TRUE(PendingKeys().empty());
    ASSERT_EQ(Hits(), screen);
    EXPECT_EQ(HitPoints(), before);
    ASSERT_EQ(viewer->matrixDrawing.axisRectangles, rectangles);
    EXPECT_EQ(rectangles->Howmany(), rectangleCount);
    const auto* still = static_cast<MatrixScatterAxisRectangle*>(rectangles->GetFirst());
    EXPECT_EQ(still->rectangle.left, firstRect.left);
    EXPECT_EQ(still->rectangle.top, firstRect.top);
}

TEST_F(MatrixScatterTest, NoVariablesPostTheirConditionOnScreenAndPrintNothing)
{
    Lists({}, {0, 1});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_")) << ::testing::PrintToString(PendingKeys());
    EXPECT_EQ(HitCount(), 0);
    Lists({4}, {4});
    viewer->paneMessages.pending.clear();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_TRUE(Posted("Bx_InsufficientSelections_")) << ::testing::PrintToString(PendingKeys());
    viewer->paneMessages.pending.clear();
    viewer->NewMatrixScatterPrintOrPict();
    EXPECT_TRUE(PendingKeys().empty());
}

}  // namespace

