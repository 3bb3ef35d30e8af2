// The trend surface of a matrix worksheet: the fit, residuals, grid and ANOVA against
// frozen least-squares values, the error grid at each cell's own place, the refusals and
// their messages, and the under-determined grid that now says so.
#include "statistics/methods/maps/TrendSurfaces.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "model/worksheet/DataSheet.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/framework/palette/PaletteControls.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/maps/tests/oracle/TrendSurfaces.inc"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using TrendSurfacesTest = AnalyserMethodTest;

const double kTrendUndefined = UNDEFINED_VALUE;

// The twelve oracle values run column by column, four to a column, so k / 4 picks the column: k =
// 7 lands in column 1, row 3. The fitted values and residuals are indexed in the same order.
std::vector<std::vector<double>> TrendOracleGrid()
{
    std::vector<std::vector<double>> columns(3);
    for (int k = 0; k < 12; ++k) columns[k / 4].push_back(kTrendZ[k]);
    return columns;
}

// In the order estimates, grid, error grid (the application lists its windows in its own order).
std::vector<std::unique_ptr<BXTableWindow>> TrendSheetsByTitle(std::vector<std::unique_ptr<BXTableWindow>> sheets)
{
    // The sheets come in by value, so one that matches no prefix is destroyed on return, and a
    // missing one shifts those behind it forward. Callers therefore assert the size before they
    // use an index.
    std::vector<std::unique_ptr<BXTableWindow>> out;
    // The prefixes stop at the bracket, so the order of the surface that follows it in the title
    // does not matter. A sheet already moved out is null, hence the test before its title is read.
    for (const char* prefix : {"untitled Trend_Estimates(", "untitled Trend_Grid(", "untitled Error_Grid("})
        for (auto& sheet : sheets)
            if (sheet && SheetTitle(sheet.get()).rfind(prefix, 0) == 0) out.push_back(std::move(sheet));
    return out;
}

// The four fields mean different things to the two methods: for a matrix they are the start and
// step of X and then of Y, for scattered points the first and last grid bound of X and then of Y.
void SetTrendCoordinates(StatisticsPaletteControls& controls, const char* x0, const char* dx, const char* y0, const char* dy)
{
    controls.SetEditText(0, x0);
    controls.SetEditText(1, dx);
    controls.SetEditText(2, y0);
    controls.SetEditText(3, dy);
}

TEST(TrendSurfacesPointsTest, DefinedCellsBecomePointsColumnByColumn)
{
    // A surface of order q has (q + 1)(q + 2) / 2 terms: 3 * 4 / 2 = 6 for order 2 and 7 * 8 / 2 =
    // 28 for order 6.
    EXPECT_EQ(TrendSurfaceTerms(2), 6);
    EXPECT_EQ(TrendSurfaceTerms(6), 28);
    // Column c lies at x = 10 - 2c and row r at y = 0.5r. The undefined cell is left out but still
    // takes up its row, so the 3 below it keeps y = 1 instead of moving up to 0.5.
    const TrendPoints p = MatrixTrendPoints({{1, kTrendUndefined, 3}, {4, 5, 6}}, 10, -2, 0, 0.5);
    EXPECT_EQ(p.x, (std::vector<double>{10, 10, 8, 8, 8}));
    EXPECT_EQ(p.y, (std::vector<double>{0, 1, 0, 0.5, 1}));
    EXPECT_EQ(p.z, (std::vector<double>{1, 3, 4, 5, 6}));
}

// One method object and one set of controls serve the whole test, so a run inherits the settings
// of the run before it. The result sheets are taken away after a run, so that the next count sees
// just the new ones.
TEST_F(TrendSurfacesTest, FitResidualsGridAndAnovaMatchTheLeastSquaresOracle)
{
    BXVirtualDataBase* view = sheets.AddWorksheet("M", AnalyserNumberColumns(TrendOracleGrid()));
    ASSERT_TRUE(view);
    Statistics_Map_Polynomial_FromMatrix method(&bench.palette, 67);
    EXPECT_STREQ(method.GetPointerToYourMethodName(), "Polynomial trend surface analysis of matrix data");
    EXPECT_EQ(method.GetUniqueID(), 76);
    Install(method, view);
    StatisticsPaletteControls& controls = bench.palette.controls;
    ASSERT_EQ(controls.popUps.size(), 1u);
    EXPECT_EQ(controls.popUps[0].items.size(), 5u);
    EXPECT_EQ(controls.editFields[4].text, "10");
    // This blank is why the first Compute below finds no coordinates.
    EXPECT_EQ(controls.editFields[0].text, " ");

    // No coordinates: refused with its message.
    const std::vector<BXTableWindow*> none;
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "The Cell Coordinates of the Sourve Matrix Must be Specified!\n");
    // The coordinates are still blank here, so this message shows that the selection is checked
    // before them.
    EXPECT_EQ(Compute(method, view, {0}), "All variables (X,Y,Z) must be selected!\n");
    EXPECT_TRUE(TakeResultWorksheetsExcept(none).empty());

    // The three columns now lie at x = 100, 105 and 110, the four rows at y = -2, -1.5, -1 and
    // -0.5.
    SetTrendCoordinates(controls, "100", "5", "-2", "0.5");
    // Box 0 asks for the trend grid and box 1 for the error grid.
    controls.SetCheckBoxValue(0, 1);
    controls.SetCheckBoxValue(1, 1);
    // Field 4 is the number of grid columns and field 5 the number of rows; the trend grid need
    // not have the input's shape.
    controls.SetEditText(4, "3");
    controls.SetEditText(5, "3");
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "");
    EXPECT_TRUE(controls.editFields[4].enabled);
    EXPECT_EQ(Cell(2, 0), "Polynomial Trend Surface (Order = 2 ) Regression ANOVA");
    EXPECT_EQ(Cell(1, 2), AnalyserG(kTrendAnova[0]));
    EXPECT_EQ(Cell(1, 3), AnalyserG(kTrendAnova[1]));
    EXPECT_EQ(Cell(4, 2), AnalyserG(kTrendAnova[2]));
    EXPECT_EQ(Cell(2, 2), "5");   // m - 1 of six terms
    std::vector<std::unique_ptr<BXTableWindow>> made = TrendSheetsByTitle(TakeResultWorksheetsExcept(none));
    // Estimates and grid; the error grid is dropped (3 by 3 is not the input's 3 by 4).
    ASSERT_EQ(made.size(), 2u);
    BXTableWindow* estimates = made[0].get();
    EXPECT_EQ(SheetTitle(estimates).rfind("untitled Trend_Estimates(2)", 0), 0u) << SheetTitle(estimates);
    EXPECT_EQ(SheetColumns(estimates), "X|Y|Z|Z(Estimated{2})|Z(Error{2})");
    BXVirtualDataBase* e = estimates->GetVirtualDataBase();
    ASSERT_EQ(e->GetTheNumberOfObjects(), 12);
    // Object 5 is column 5 / 4 = 1 and row 5 % 4 = 1 of the matrix, so it lies at x = 100 + 5 and
    // y = -2 + 0.5.
    EXPECT_EQ(e->GetValue(5, 0L), 105.0);
    EXPECT_EQ(e->GetValue(5, 1L), -1.5);
    for (long i = 0; i < 12; ++i) {
        // The input values are carried over and must match exactly; the fitted values and
        // residuals come out of a numerical solution and get a tolerance.
        EXPECT_EQ(e->GetValue(i, 2L), kTrendZ[i]);
        EXPECT_NEAR(e->GetValue(i, 3L), kTrendFitted[i], 1e-8) << i;
        EXPECT_NEAR(e->GetValue(i, 4L), kTrendResiduals[i], 1e-8) << i;
    }
    BXTableWindow* grid = made[1].get();
    EXPECT_EQ(SheetTitle(grid).rfind("untitled Trend_Grid(2)", 0), 0u) << SheetTitle(grid);
    BXVirtualDataBase* gv = grid->GetVirtualDataBase();
    ASSERT_EQ(gv->GetTheNumberOfObjects(), 3);
    ASSERT_EQ(gv->GetTheNumberOfVariables(), 3);
    for (long c = 0; c < 3; ++c)
        for (long r = 0; r < 3; ++r) EXPECT_NEAR(gv->GetValue(r, c), kTrendGrid[3 * c + r], 1e-8) << c << "," << r;
    const MatrixCoordinates* m = gv->GetPointerToMatrixCoordinates();
    ASSERT_TRUE(m);
    // The 3 by 3 grid covers the extent of the 3 by 4 input: x ends at 100 + 2 * 5 = 110 and y at
    // -2 + 3 * 0.5 = -0.5.
    EXPECT_EQ(m->xStart, 100.0);
    EXPECT_EQ(m->xEnd, 110.0);
    EXPECT_EQ(m->yStart, -2.0);
    EXPECT_EQ(m->yEnd, -0.5);
    EXPECT_EQ(m->values[0], -27);
    EXPECT_EQ(m->values[1], 3);
    EXPECT_EQ(m->values[3], 3);
    made.clear();

    // The input's shape: the error grid holds each residual at its own cell.
    controls.SetEditText(5, "4");
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "");
    made = TrendSheetsByTitle(TakeResultWorksheetsExcept(none));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(SheetTitle(made[2].get()).rfind("untitled Error_Grid(2)", 0), 0u);
    BXVirtualDataBase* ev = made[2]->GetVirtualDataBase();
    // There are four residuals to a column, so column 2, row 1 must hold residual 4 * 2 + 1 = 9,
    // the one in row 9 of the estimates.
    for (long c = 0; c < 3; ++c)
        for (long r = 0; r < 4; ++r) EXPECT_NEAR(ev->GetValue(r, c), kTrendResiduals[4 * c + r], 1e-8);
    made.clear();

    // A grid count out of range: the message, the estimates only.
    controls.SetEditText(4, "10001");
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "Cannot create grid without grid # of columns and # of rows!\n");
    EXPECT_EQ(TakeResultWorksheetsExcept(none).size(), 1u);

    // Five million nodes: asked first; cancelled, the estimates come without a grid.
    controls.SetEditText(4, "5000");
    controls.SetEditText(5, "1000");
    // The answer has to be scripted before Compute, because the alert comes up during the run.
    ScriptStandardAlert(2);
    EXPECT_EQ(Compute(method, view, {0, 1, 2}), "");
    // Calling back() on an empty transcript is undefined, so the test stops here if no alert was
    // shown.
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title + "|" + ModalTranscript().back().message,
              "The grid holds 5000000 nodes !|Do you want to proceed with this operation");
    EXPECT_EQ(TakeResultWorksheetsExcept(none).size(), 1u);
}

TEST_F(TrendSurfacesTest, TooFewCellsForTheTermsSayTheSurfaceIsUnderDetermined)
{
    // 2 columns by 3 rows at order 3: 6 points for 10 terms.
    BXVirtualDataBase* view = sheets.AddWorksheet("M", AnalyserNumberColumns({{1, 2, 4}, {3, 5, 8}}));
    ASSERT_TRUE(view);
    Statistics_Map_Polynomial_FromMatrix method(&bench.palette, 67);
    Install(method, view);
    // Coordinates are filled in so that the refusal comes from the number of points and not from
    // blank fields.
    SetTrendCoordinates(bench.palette.controls, "0", "1", "0", "1");
    // Item 2 of the pop-up is order 3, with 4 * 5 / 2 = 10 terms; left alone, the pop-up gave
    // order 2 in the test above.
    bench.palette.controls.SetPopUpValue(0, 2);
    // Counted before the run, so that the comparison afterwards shows whether a table was added.
    const size_t tables = bench.viewer.tables.size();
    EXPECT_EQ(Compute(method, view, {0, 1}),
              "The data set is under-determined !\nNo ANOVA table can be generated !\n");
    EXPECT_EQ(bench.viewer.tables.size(), tables);
    EXPECT_TRUE(TakeResultWorksheetsExcept({}).empty());
}

// The oracle's points as scattered East, North and Depth columns of a worksheet window,
// so that estimates can go into the source.
std::unique_ptr<BXTableWindow> TrendScatterSheet()
{
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet("Points.qws"));
    if (!sheet) return sheet;
    for (const char* name : {"East", "North", "Depth"}) {
        std::string text = name;
        sheet->ExecuteAppendColumns(1, text.data());
    }
    char ob[] = "Ob";
    sheet->ExecuteAppendRows(12, ob);
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    // Same order as the oracle: point 7 has 7 / 4 = 1 and 7 % 4 = 3, so it lies at East 105 and
    // North -0.5.
    for (long k = 0; k < 12; ++k) {
        view->SetValue(k, 0, 100 + 5 * (k / 4));
        view->SetValue(k, 1, -2 + 0.5 * (k % 4));
        view->SetValue(k, 2, kTrendZ[k]);
    }
    return sheet;
}

TEST_F(TrendSurfacesTest, ScatteredPointsGiveTheSameSurfaceInASheetOrInTheSource)
{
    std::unique_ptr<BXTableWindow> source = TrendScatterSheet();
    ASSERT_TRUE(source && source->GetVirtualDataBase());
    BXVirtualDataBase* view = source->GetVirtualDataBase();
    Statistics_Map_Polynomial method(&bench.palette, 66);
    EXPECT_EQ(method.GetUniqueID(), 75);
    Install(method, view);
    StatisticsPaletteControls& controls = bench.palette.controls;
    // Compute is handed the X and Y selections; Z sits in list 2 and is selected again before each
    // run.
    auto run = [&] {
        controls.SetSelectedRows(2, {2});
        return Compute(method, view, {0}, {1});
    };
    const std::vector<BXTableWindow*> none = {source.get()};   // the source stays
    // X and Y are chosen but list 2 has no selection yet, which is enough for a refusal.
    EXPECT_EQ(Compute(method, view, {0}, {1}), "All variables (X,Y,Z) must be selected!\n");

    // A new sheet and a grid whose X bounds run backwards: column 0 lies at x = 110.
    controls.SetCheckBoxValue(1, 1);
    SetTrendCoordinates(controls, "110", "100", "-2", "-0.5");
    controls.SetEditText(4, "3");
    controls.SetEditText(5, "3");
    EXPECT_EQ(run(), "");
    EXPECT_TRUE(controls.editFields[0].enabled);
    // The same ANOVA figure as in the matrix test: the points are the same, just given as three
    // columns.
    EXPECT_EQ(Cell(4, 2), AnalyserG(kTrendAnova[2]));
    std::vector<std::unique_ptr<BXTableWindow>> made = TrendSheetsByTitle(TakeResultWorksheetsExcept(none));
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(SheetColumns(made[0].get()), "East|North|Depth|Depth(Estimated{2})|Depth(Error{2})");
    BXVirtualDataBase* e = made[0]->GetVirtualDataBase();
    ASSERT_EQ(e->GetTheNumberOfObjects(), 12);
    for (long i = 0; i < 12; ++i) EXPECT_NEAR(e->GetValue(i, 4L), kTrendResiduals[i], 1e-8) << i;
    BXVirtualDataBase* g = made[1]->GetVirtualDataBase();
    // Grid column c is oracle column 2 - c because X runs backwards: c = 0 is compared with
    // kTrendGrid[6] to kTrendGrid[8].
    for (long c = 0; c < 3; ++c)
        for (long r = 0; r < 3; ++r) EXPECT_NEAR(g->GetValue(r, c), kTrendGrid[3 * (2 - c) + r], 1e-8) << c << "," << r;
    EXPECT_EQ(g->GetPointerToMatrixCoordinates()->xStart, 110.0);
    made.clear();

    // Estimates into the source; a grid of 2 columns is refused with its message.
    controls.SetCheckBoxValue(0, 0);
    controls.SetEditText(4, "2");
    EXPECT_EQ(run(), "Cannot create grid without complete parameter set!\n");
    EXPECT_TRUE(TakeResultWorksheetsExcept(none).empty());
    EXPECT_EQ(SheetColumns(source.get()), "East|North|Depth|Depth(Estimated{2})|Depth(Error{2})");
    // A block left standing after the run would keep later messages from reaching the user.
    EXPECT_EQ(TheApplicationMessageHub()->IsMessageFromSourceToUserBlocked(), 0);
    // Three source columns plus two new ones: the fitted values go to column 3 and the residuals
    // to column 4.
    ASSERT_EQ(view->GetTheNumberOfVariables(), 5);
    for (long i = 0; i < 12; ++i) {
        EXPECT_NEAR(view->GetValue(i, 3L), kTrendFitted[i], 1e-8) << i;
        EXPECT_NEAR(view->GetValue(i, 4L), kTrendResiduals[i], 1e-8) << i;
    }
}

TEST_F(TrendSurfacesTest, DegenerateAndExactlyDeterminedScatteredPoints)
{
    // Ten points in general position at order 3 (ten terms): estimates, no ANOVA table.
    std::vector<std::vector<double>> xyz = {{0, 1, 2, 3, 0, 1, 2, 0, 1, 5}, {0, 0, 0, 0, 1, 1, 1, 2, 2, 4},
                                            {1, 3, 2, 5, 4, 4, 7, 1, 2, 9}};
    BXVirtualDataBase* view = sheets.AddWorksheet("P", AnalyserNumberColumns(xyz));
    // With X constant, the terms in x, x squared and so on are multiples of the constant term, so
    // the least-squares equations have no unique solution.
    xyz[0].assign(10, 4.0);   // every X the same
    BXVirtualDataBase* flat = sheets.AddWorksheet("F", AnalyserNumberColumns(xyz));
    ASSERT_TRUE(view && flat);
    Statistics_Map_Polynomial method(&bench.palette, 66);
    Install(method, view);
    bench.palette.controls.SetPopUpValue(0, 2);
    bench.palette.controls.SetSelectedRows(2, {2});
    const size_t tables = bench.viewer.tables.size();
    EXPECT_EQ(Compute(method, view, {0}, {1}),
              "The data set is under-determined !\nNo ANOVA table can be generated !\n");
    EXPECT_EQ(bench.viewer.tables.size(), tables);
    // As many points as terms leaves no degrees of freedom for an ANOVA, yet the surface exists.
    // Hence one sheet here, where the six points of the earlier test gave none.
    std::vector<std::unique_ptr<BXTableWindow>> made = TakeResultWorksheetsExcept({});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->GetVirtualDataBase()->GetValue(9, 4L), 0.0, 1e-7);   // an exact fit
    made.clear();
    bench.palette.controls.SetSelectedRows(2, {2});
    // The flat data end the run with an empty message and no sheet.
    EXPECT_EQ(Compute(method, flat, {0}, {1}), "");
    EXPECT_TRUE(TakeResultWorksheetsExcept({}).empty());
}

using TrendSurfacesPictureTest = AnalyserPictureTest;

// The 3 by 3 surface of the 3 by 4 grid as its window draws it (analyser_trend_grid.png).
TEST_F(TrendSurfacesPictureTest, TheGridSheetAsShown)
{
    BXVirtualDataBase* view = sheets->AddWorksheet("M", AnalyserNumberColumns(TrendOracleGrid()));
    ASSERT_TRUE(view);
    // The palette holds the viewer's address, so the viewer is declared first and destroyed last.
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    Statistics_Map_Polynomial_FromMatrix method(&palette, 67);
    // The controls must be installed before the lines below can set them.
    ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0, 1, 2});
    SetTrendCoordinates(palette.controls, "100", "5", "-2", "0.5");
    // Box 1 stays off, so two sheets are expected: the estimates, then the grid.
    palette.controls.SetCheckBoxValue(0, 1);
    palette.controls.SetEditText(4, "3");
    palette.controls.SetEditText(5, "3");
    RunCompute(&method, &palette, view);
    auto made = TrendSheetsByTitle(TakeResultWorksheets());
    ASSERT_EQ(made.size(), 2u);
    BXTableWindow* sheet = made[1].get();
    // Row 1, column 1 is kTrendGrid[3 * 1 + 1]. Checking this value first tells a wrong surface
    // from a wrong drawing.
    EXPECT_NEAR(sheet->GetVirtualDataBase()->GetValue(1, 1L), kTrendGrid[4], 1e-8);
    EXPECT_EQ(SnapshotTheResultSheet(sheet, 480, 180, "analyser_trend_grid.png"), 1);
}

} // namespace
