// Pearson's r of the complete pairs of two variables. With |r| = 1 t is infinite: its cell
// reads "undefined" and both p cells show the p of 0.
#include "statistics/methods/correlation/PearsonCorrelation.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/tables/CriticalValueTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>

// Correlates two numeric variables and sends one table with r, Fisher's z where it exists, tabled
// critical values and the t test. A variable must be selected in each of the two browsers before
// Execute can fetch the pair. Execute places the lines after r relative to a moving row, because
// the z line is present only when r lies strictly between -1 and 1.
Statistics_Pearson_Prod_Mom_Coor::Statistics_Pearson_Prod_Mom_Coor(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Pearson_Prod_Mom_Coor")
{
}

int Statistics_Pearson_Prod_Mom_Coor::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    return InstallBrowsersAndComputeRow({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}});
}

int Statistics_Pearson_Prod_Mom_Coor::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void Statistics_Pearson_Prod_Mom_Coor::Execute(BXVirtualDataBase* view)
{
    long x = -1, y = -1;
    if (!FirstSelectedPair(&x, &y)) return;
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, x, y, 1);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    // With fewer than three pairs, df = n − 2 would be 0 or less.
    if (n < 3) return Say("Too few data points for a valid test !");
    double** arrays = data->GetDefinedDFPArrays();
    const double r = GetCorrelation(arrays[0], arrays[1], n);
    const long df = n - 2;
    // The codes 1 to 4 serve directly as indices, so element 0 is never set and must not be read.
    double critical[5];
    for (int code = 1; code <= 4; ++code) critical[code] = GetCriticalValueForPearsonsProdMomentRho(df, code);

    // The 17 rows fit the longer layout with the z line, whose last p stands in row 16. Without
    // that line the last p is in row 15.
    auto table = NewStatisticsResultTable(140, 14, 2, 17);
    if (!table) return;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 95);
    SetTableTitle(t, "Pearson Product-Moment Correlation Coefficient");
    // Rows 1, 4 and 11 are thin separators. Row 11 is right only for the layout without z.
    for (long row : {1L, 4L, 11L}) t->SetRowHeight(row, 3);
    for (long row : {0L, 1L, 11L}) t->SetColumnDividerOnOff(0, row, 0);
    const char* nameX = view->GetPointerToVariableName(x);
    const char* nameY = view->GetPointerToVariableName(y);
    t->SetCellContent(0, 2, "Independent variable:");
    if (nameX) t->SetCellContent(1, 2, nameX);
    t->SetCellContent(0, 3, "Dependent variable:");
    if (nameY) t->SetCellContent(1, 3, nameY);
    t->SetCellContent(0, 5, "r:");
    t->SetCellContent(1, 5, r);
    long row = 6;
    // At r = 1 the quotient would divide by 0, and at r = -1 the logarithm of 0 would be taken.
    if (r > -1 && r < 1) {
        t->SetCellContent(0, 6, "Fisher's z!sr;:");
        t->SetCellContent(1, 6, 0.5 * std::log((1 + r) / (1 - r)));
        // The z line pushes everything below it down by one: the last critical value now falls in
        // row 11, which gets its full height and divider back, and row 12 becomes the separator.
        t->SetRowHeight(11, 14);
        t->SetColumnDividerOnOff(0, 11, 1);
        t->SetRowHeight(12, 3);
        t->SetColumnDividerOnOff(0, 12, 0);
        row = 7;
    }
    t->SetCellContent(0, row, "df:");
    t->SetCellContent(1, row, (double)df);
    const char* labels[4] = {"r (two-tailed) 0.05:", "r (two-tailed) 0.01:", "r (one-tailed) 0.05:", "r (one-tailed) 0.01:"};
    // Maps each label to its code: two-tailed 0.05 is code 2 and one-tailed 0.05 is code 1. Labels
    // and codes must keep the same order.
    const int codes[4] = {2, 4, 1, 3};
    for (long i = 0; i < 4; ++i) {
        t->SetCellContent(0, row + 1 + i, labels[i]);
        // A negative critical value means there is none to show for this df.
        if (critical[codes[i]] >= 0)
            t->SetCellContent(1, row + 1 + i, critical[codes[i]], 3L);
        else
            t->SetCellContent(1, row + 1 + i, "undefined");
    }
    // Six rows on from df: df itself, four critical values and the separator. With z that is 7 + 6
    // = 13, without it 12.
    const long tRow = row + 6;
    t->SetCellContent(0, tRow, "t:");
    t->SetCellContent(0, tRow + 1, "df:");
    t->SetCellContent(1, tRow + 1, std::to_string(df).c_str());
    t->SetCellContent(0, tRow + 2, "p (two-tailed):");
    t->SetCellContent(0, tRow + 3, "p (one-tailed):");
    const StatisticsCorrelationT tTest = StatisticsCorrelationTTest(r, n);
    if (tTest.t != UNDEFINED_VALUE)
        t->SetCellContent(1, tRow, tTest.t);
    else
        t->SetCellContent(1, tRow, "undefined");
    t->SetCellContentP(1, tRow + 2, tTest.pTwoTailed);
    t->SetCellContentP(1, tRow + 3, tTest.pOneTailed);
    for (long label = 5; label < t->GetNumRows(); ++label) t->SetCellFontStyle(0, label, kBXItalic);
    FinishAndSendTable(std::move(table));
}
