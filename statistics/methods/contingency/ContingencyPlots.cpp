// The mosaic and parquet plot request.
#include "statistics/methods/contingency/ContingencyPlots.h"

#include <memory>

// Offers two multiple-choice browsers of categorical variables and the plot's options, and on
// Execute sends the viewer both complete selections. Of the controls, Execute reads the browsers
// and pop-up 0, which says where the chart goes.
ContingencyTables_Plots::ContingencyTables_Plots(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "ContingencyTables_Plots")
{
}

int ContingencyTables_Plots::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char plot[] = "Plot:", add[] = "Add:", x[] = "X:", y[] = "Y:", show[] = "Show:";
    char p1[] = "Mosaic Varieties", p2[] = "Parquet Varieties", p3[] = "Chessboard (Magnify Missing & Small Categories)";
    char* plots[3] = {p1, p2, p3};
    // The dashes take up positions too: Observed Frequency is item 6, not 5, and the count given
    // for this menu is 12, not 9.
    char a1[] = "Pearson's Goodness of Fit Chi-Square", a2[] = "Likelihood Ratio Chi-Square",
         a3[] = "Freeman-Tukey Residuals", a4[] = "Linear Residual (Normalized)", dash1[] = "-",
         a6[] = "Observed Frequency", a7[] = "Expected Frequency", dash2[] = "-", a9[] = "Color Rows of Tiles by Category",
         a10[] = "Color Columns of Tiles by Category", dash3[] = "-", a12[] = "No Color Fill";
    char* additions[12] = {a1, a2, a3, a4, dash1, a6, a7, dash2, a9, a10, dash3, a12};
    char o1[] = "Pipeline Order", o2[] = "Sort Alphabetically (+)", o3[] = "Sort Alphabetically (-)",
         o4[] = "Sort Increasing Frequency", o5[] = "Sort Decreasing Frequency";
    // One list serves both the X and the Y pop-up, so a change here alters both menus.
    char* orders[5] = {o1, o2, o3, o4, o5};
    char s1[] = "Full Matrix", s2[] = "Lower Left Half (If Symmetric)", s3[] = "Upper Right Half (If Symmetric)";
    char* halves[3] = {s1, s2, s3};
    if (!InstallBrowsers({{"X, >= 1 Categorical", 9}, {"Y, >= 1 Categorical", 9}}) || !InstallComputeRow() ||
        !InstallStandardPopUp(0, -2, 1) || !parent->InstallPopUpMenuInStatPalette(1, plot, 1, plots, 3) ||
        !parent->InstallPopUpMenuInStatPalette(2, add, 1, additions, 12) ||
        !parent->InstallPopUpMenuInStatPalette(3, x, 1, orders, 5) ||
        !parent->InstallPopUpMenuInStatPalette(4, y, 1, orders, 5) ||
        !parent->InstallPopUpMenuInStatPalette(5, show, 1, halves, 3) ||
        !InstallCheck(0, "Show Variable Names in X=Y Cells", 0) ||
        !InstallCheck(1, "Use Tile Outline Adornment for Residuals", 0))
        return 0;
    return FinishInstall();
}

int ContingencyTables_Plots::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // One variable on each side is enough; a negative first item means that the browser has no
    // selection.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void ContingencyTables_Plots::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    long nx = 0, ny = 0;
    // The selection arrays belong to the caller. The unique_ptrs free them with delete[] on each
    // way out, and nx and ny receive their lengths.
    std::unique_ptr<long[]> x(parent->GetSelectionListForVariableList(0, &nx));
    std::unique_ptr<long[]> y(parent->GetSelectionListForVariableList(1, &ny));
    // A missing list on either side ends the run without a request or a message.
    if (!x || !y) return;
    // The lists are only lent through get() and stay alive until RequestChart has returned.
    RequestChart(parent->GetControlValueForControlType(1, 0), 94,
                 ChartSettings{}.List(0, x.get(), nx).List(1, y.get(), ny));
}
