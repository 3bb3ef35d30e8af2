// The regression analysis-of-variance tables (plain and trend-surface forms) and the
// equation table: their numbers, degrees of freedom, refusals and cell formats.
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"

#include <memory>

namespace {

TEST(RegressionAnovaTablesTest, ThreeObservationsWithOnePredictorGiveOneOneAndTwoDegrees)
{
    ResultTableBench bench;
    double observed[] = {1, 3, 2};
    // These values are not the least-squares fit, so the sums of squares do not add up to the
    // spread of the observations, which is 2. The expected total, 1.25, is the regression and
    // residual lines added together.
    double fitted[] = {1.25, 2.75, 2};
    char title[] = "Linear";
    // The member returns a new table that the caller owns, hence the unique_ptr here and in the
    // tests below.
    std::unique_ptr<BXTableObjects> table(
        bench.method.CreateAnovaTableForRegression(observed, fitted, 3, 1, 0, title));
    ASSERT_TRUE(table);
    // SS regression = 2·0.75², residual = 2·0.25², F = 9, p = 1 - (2/π)·atan(3) = 0.2048.
    EXPECT_EQ(ResultTableCellTexts(table.get()),
              "||Linear Regression ANOVA|||\n"
              "Source|Sum of Squares|df|Mean Square|F|p\n"
              "Regression|1.125|1|1.125|9|0.205\n"
              "Residual|0.125|1|0.125||\n"
              "Total|1.25|2|||\n");
    // noIntercept is held to 0 or 1 and adds to the residual and total lines only.
    for (long noIntercept : {5L, 1L}) {
        // Both 5 and 1 count as 1, so the residual degrees go from 3 - 1 - 1 = 1 to 2 and the
        // total from 2 to 3.
        std::unique_ptr<BXTableObjects> shifted(
            bench.method.CreateAnovaTableForRegression(observed, fitted, 3, 1, noIntercept, title));
        ASSERT_TRUE(shifted);
        EXPECT_STREQ(shifted->GetPointerToCellContent(2, 3), "2");
        EXPECT_STREQ(shifted->GetPointerToCellContent(2, 4), "3");
    }
    // A negative value is held to 0, so the total stays at 3 - 1 = 2 degrees.
    std::unique_ptr<BXTableObjects> negative(
        bench.method.CreateAnovaTableForRegression(observed, fitted, 3, 1, -4, title));
    ASSERT_TRUE(negative);
    EXPECT_STREQ(negative->GetPointerToCellContent(2, 4), "2");
}

TEST(RegressionAnovaTablesTest, TablesThatCannotBeComputedAreNull)
{
    ResultTableBench bench;
    double observed[] = {1, 3, 2, 5, 4, 6};
    // The fit is perfect, yet the degree-1 surface below still gets a table. A zero residual is
    // therefore no ground for refusal; the degrees of freedom are.
    double fitted[] = {1, 3, 2, 5, 4, 6};
    // A degree-2 surface has five terms: six observations leave no residual degrees.
    EXPECT_EQ(bench.method.CreateAnovaTableForPolynomialMapRegression(observed, fitted, 6, 2, nullptr), nullptr);
    EXPECT_EQ(bench.method.CreateAnovaTableForRegression(observed, fitted, 1, 1, 0, nullptr), nullptr);
    // A line through two points, or six terms through six: nothing left to test the fit against.
    EXPECT_EQ(bench.method.CreateAnovaTableForRegression(observed, fitted, 2, 1, 0, nullptr), nullptr);
    // Five predictors and the intercept use up all six observations: 6 - 5 - 1 = 0 residual
    // degrees.
    EXPECT_EQ(bench.method.CreateAnovaTableForRegression(observed, fitted, 6, 5, 0, nullptr), nullptr);
    // No predictors would leave the regression line without degrees of freedom, so this is refused
    // even though residual degrees remain.
    EXPECT_EQ(bench.method.CreateAnovaTableForRegression(observed, fitted, 6, 0, 0, nullptr), nullptr);
    EXPECT_EQ(bench.method.CreateAnovaTableForRegression(nullptr, fitted, 6, 1, 0, nullptr), nullptr);
    // A degree-1 surface has two terms.
    std::unique_ptr<BXTableObjects> plane(
        bench.method.CreateAnovaTableForPolynomialMapRegression(observed, fitted, 6, 1, nullptr));
    ASSERT_TRUE(plane);
    // Column 2 holds the degrees of freedom: 2 for the regression, 6 - 2 - 1 = 3 for the residual
    // and 6 - 1 = 5 in total.
    EXPECT_STREQ(plane->GetPointerToCellContent(2, 2), "2");
    EXPECT_STREQ(plane->GetPointerToCellContent(2, 3), "3");
    EXPECT_STREQ(plane->GetPointerToCellContent(2, 4), "5");
}

TEST(RegressionAnovaTablesTest, TheAnovaTableIsFormattedAsTheResultStyleSays)
{
    ResultTableBench bench;
    double observed[] = {1, 3, 2, 4};
    double fitted[] = {1.2, 2.6, 2.2, 4};
    // A null title leaves the title cell empty; the rest is built.
    std::unique_ptr<BXTableObjects> t(bench.method.CreateAnovaTableForRegression(observed, fitted, 4, 1, 0, nullptr));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->GetNumColumns(), 6);
    ASSERT_EQ(t->GetNumRows(), 5);
    // The cell holds an empty string, neither a null pointer nor the words "Regression ANOVA"
    // without their prefix.
    EXPECT_STREQ(t->GetPointerToCellContent(2, 0), "");
    EXPECT_EQ(t->GetCellFontStyle(2, 0), kBXBold);
    EXPECT_EQ(t->GetCellTextJustification(2, 0), kTableJustifyTableCentre);
    EXPECT_EQ(t->GetClippingStateForCell(2, 0), 0);
    for (long column = 0; column < 6; ++column) {
        EXPECT_EQ(t->GetCellWidth(column, 3), column == 0 ? 85 : column == 1 ? 65 : 60) << column;
        // In the title row only the last column draws its divider, so no line cuts through the
        // title that spans the row.
        EXPECT_EQ(t->ShouldColumnDividerBeDrawn(column, 0), column == 5 ? 1 : 0) << column;
        EXPECT_EQ(t->GetCellFontStyle(column, 1), column == 0 ? kBXPlain : kBXItalic) << column;
        for (long row = 0; row < 5; ++row) {
            EXPECT_EQ(t->GetCellFontSize(column, row), 8);
            EXPECT_EQ(t->GetCellHeight(column, row), 12);
            // The title cell is the one exception to the column rule, being centred over the
            // table, and was checked above.
            if (row == 0 && column == 2) continue;
            EXPECT_EQ(t->GetCellTextJustification(column, row), column == 0 ? kTableJustifyLeft : kTableJustifyCentre);
        }
    }
    // Building and formatting the table must not leave cells selected.
    EXPECT_EQ(t->GetNumberOfSelectedCells(), 0);
}

TEST(RegressionAnovaTablesTest, TheEquationTableHoldsNamesEquationSpacersAndOffsets)
{
    ResultTableBench bench;
    char x[] = "Depth", y[] = "Temperature", equation[] = "Temperature = 3.1 + 0.2 * Depth", title[] = "Fit";
    std::unique_ptr<BXTableObjects> t(bench.method.CreateRegressionEquationTable(x, y, equation, title));
    ASSERT_TRUE(t);
    EXPECT_EQ(ResultTableCellTexts(t.get()),
              "Fit|\n|\nIndependent Var:|Depth\nDependent Var:|Temperature\n|\n"
              "Temperature = 3.1 + 0.2 * Depth|\n");
    // Rows 1 and 4 are the thin spacers, and row 5 is taller to make room for the equation, whose
    // text is set 3 lower.
    const long heights[6] = {12, 3, 12, 12, 3, 17};
    for (long row = 0; row < 6; ++row)
        for (long column = 0; column < 2; ++column) {
            EXPECT_EQ(t->GetCellHeight(column, row), heights[row]) << row;
            EXPECT_EQ(t->GetCellWidth(column, row), column ? 220 : 85);
            EXPECT_EQ(t->GetCellFontSize(column, row), 8);
            // Only the two rows that pair a label with a variable name have dividers; the title,
            // spacers and equation run across both columns.
            EXPECT_EQ(t->ShouldColumnDividerBeDrawn(column, row), row == 2 || row == 3 ? 1 : 0) << row;
            if (column || row) EXPECT_EQ(t->GetCellTextJustification(column, row), kTableJustifyLeft);
        }
    EXPECT_EQ(t->GetCellTextJustification(0, 0), kTableJustifyTableCentre);
    EXPECT_EQ(t->GetCellFontStyle(0, 0), kBXBold);
    EXPECT_EQ(t->GetTextVerticalOffset(0, 5), 3);
    // The equation sits in the first column, which is only 85 wide, so clipping has to be off for
    // it to extend over the 220 of the second.
    EXPECT_EQ(t->GetClippingStateForCell(0, 5), 0);
    EXPECT_EQ(t->GetClippingStateForCell(0, 0), 0);
    // Null texts leave their cells empty.
    std::unique_ptr<BXTableObjects> bare(bench.method.CreateRegressionEquationTable(nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(bare);
    // The fixed labels and the spacer rows remain, so the table keeps its six rows whatever texts
    // are supplied.
    EXPECT_EQ(ResultTableCellTexts(bare.get()), "|\n|\nIndependent Var:|\nDependent Var:|\n|\n|\n");
}

} // namespace
