// The analysis-of-variance tables of a fitted regression and of a polynomial trend
// surface, and the table stating a regression's variables and equation.
#include "statistics/framework/tables/RegressionAnovaTables.h"

#include "statistics/framework/base/StatisticsBaseClass.h"

#include "foundation/text/LabelTextCodes.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/fit/RegressionAnova.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <string>

namespace {

// Turns a regression's results into finished tables. The three analysis-of-variance functions
// differ only in how they obtain their numbers: a numerics routine fills one
// RegressionAnovaNumbers through pointers, and a zero answer from it ends in a null table.
// BuildRegressionAnovaTable then rearranges those numbers into the grid that
// NewOneEffectAnovaTable prints. The equation table takes no numbers and places its texts cell by
// cell. Every table is released from its unique_ptr on return, so the caller owns it.
struct RegressionAnovaNumbers {
    long df[3] = {0, 0, 0};        // regression, residual, total
    double ss[3] = {0, 0, 0};
    double ms[2] = {0, 0};         // regression, residual
    double F = 0, p = 0;
};

BXTableObjects* BuildRegressionAnovaTable(const RegressionAnovaNumbers& numbers, const char* title)
{
    FourColumnsThreeRowsTable grid{};
    for (int line = 0; line < 3; ++line) {
        grid.at(0, line) = numbers.ss[line];
        grid.at(1, line) = (double)numbers.df[line];
        // The total line has no mean square; SetStatisticsAnovaSources does not print that cell of
        // the grid either.
        if (line < 2) grid.at(2, line) = numbers.ms[line];
    }
    grid.at(3, 0) = numbers.F;
    static const char* const kSources[3] = {"Regression", "Residual", "Total"};
    // A title "Yield" becomes "Yield Regression ANOVA". The string is a local of this function
    // because its c_str() must stay valid throughout the call below.
    const std::string heading = title ? std::string(title) + " Regression ANOVA" : std::string();
    return NewOneEffectAnovaTable(title ? heading.c_str() : nullptr, kSources, grid, numbers.p).release();
}

} // namespace

BXTableObjects* StatisticsBaseClass::CreateAnovaTableForRegression(double* observed, double* fitted, long n,
                                                                   long predictors, long noIntercept, char* title)
{
    if (!observed || !fitted) return nullptr;
    // Any positive flag becomes 1, while zero and negative values become 0: 5 gives 1 and -1 gives
    // 0.
    const long adjust = noIntercept <= 0 ? 0 : 1;
    RegressionAnovaNumbers numbers;
    if (!AnovaTableForPlain_LinReg(observed, fitted, n, predictors, adjust, &numbers.df[0], &numbers.df[1],
                                   &numbers.df[2], &numbers.ss[0], &numbers.ss[1], &numbers.ss[2], &numbers.ms[0],
                                   &numbers.ms[1], &numbers.F, &numbers.p))
        return nullptr;
    return BuildRegressionAnovaTable(numbers, title);
}

BXTableObjects* CreateAnovaTableForRegressionFromSums(long n, long predictors, long noIntercept, double ssRegression,
                                                      double ssResidual, char* title)
{
    const long adjust = noIntercept <= 0 ? 0 : 1;
    RegressionAnovaNumbers numbers;
    // The two sums go in by value and all three come back through numbers.ss, so the table prints
    // what the routine answers, total included.
    if (!AnovaTableForPlain_LinRegFromSums(n, predictors, adjust, ssRegression, ssResidual, &numbers.df[0],
                                           &numbers.df[1], &numbers.df[2], &numbers.ss[0], &numbers.ss[1],
                                           &numbers.ss[2], &numbers.ms[0], &numbers.ms[1], &numbers.F, &numbers.p))
        return nullptr;
    return BuildRegressionAnovaTable(numbers, title);
}

BXTableObjects* StatisticsBaseClass::CreateAnovaTableForPolynomialMapRegression(double* observed, double* fitted,
                                                                                long n, long degree, char* title)
{
    if (!observed || !fitted) return nullptr;
    RegressionAnovaNumbers numbers;
    // The degree takes the place of the predictor count, and there is no intercept flag to pass.
    if (!AnovaTableFor_MAP_Polynomial_Regression(observed, fitted, n, degree, &numbers.df[0], &numbers.df[1],
                                                 &numbers.df[2], &numbers.ss[0], &numbers.ss[1], &numbers.ss[2],
                                                 &numbers.ms[0], &numbers.ms[1], &numbers.F, &numbers.p))
        return nullptr;
    return BuildRegressionAnovaTable(numbers, title);
}

BXTableObjects* StatisticsBaseClass::CreateRegressionEquationTable(char* independentName, char* dependentName,
                                                                   char* equation, char* title)
{
    // Row 0 holds the title, rows 2 and 3 the variables and row 5 the equation; rows 1 and 4 stay
    // empty as thin spacers.
    auto table = NewStatisticsResultTable(60, 12, 2, 6);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{1, 220}, {0, 85}});
    t->SetRowHeight(1, 3);
    t->SetRowHeight(4, 3);
    // Only the two variable rows keep their column divider, so the title and the equation can run
    // across both columns unbroken.
    for (long row : {0L, 1L, 4L, 5L})
        for (long column = 0; column < 2; ++column) t->SetColumnDividerOnOff(column, row, 0);

    // A null text leaves its cell empty.
    auto put = [t](long column, long row, const char* text) {
        if (text) t->SetCellContent(column, row, text);
    };
    put(0, 0, title);
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetClippingStateForCell(0, 0, 0);
    put(0, 2, "Independent Var:");
    put(1, 2, independentName);
    put(0, 3, "Dependent Var:");
    put(1, 3, dependentName);
    put(0, 5, equation);
    // The equation sits in column 0, which is only 85 wide; without clipping it can extend over
    // column 1.
    t->SetClippingStateForCell(0, 5, 0);
    t->SetRowHeight(5, 17);
    t->SetTextVerticalOffset(0, 5, 3);

    // While everything is selected, the calls addressed to (0, 0) act on the whole table. The
    // selection must be cleared before the equation and title are justified, and those two calls
    // must come last, or the general left setting would replace the title's centring.
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyLeft);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    t->SetCellTextJustification(0, 5, kTableJustifyLeft);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}
