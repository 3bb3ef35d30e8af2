// The Bland and Altman chart request.
#include "statistics/methods/comparison/BlandAltman.h"

// Sets up the controls for a Bland and Altman chart and turns their state into one chart request;
// no statistic is computed here. InstallYourControls gives each control a number and Execute reads
// it back by that number, so the two must change together. Pop-up 0 says where the chart goes,
// while pop-ups 1 and 2 and the three check boxes are chart options.
Statistics_Bland_And_Altman_Chart::Statistics_Bland_And_Altman_Chart(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Bland_And_Altman_Chart")
{
}

int Statistics_Bland_And_Altman_Chart::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char use[] = "Use:", ci[] = "CI:";
    char d[] = "Differences", dp[] = "Differences as % of Averages", r[] = "Ratios";
    char none[] = "Show No Confidence Interval", sd[] = "Show +- 1.96 Std. Dev.", t95[] = "Show Paired t-Test CI(95%)",
         t99[] = "Show Paired t-Test CI(99%)";
    // The chosen item's position, counted from 1, is what reaches the chart, so reordering these
    // labels changes what a request means.
    char* uses[3] = {d, dp, r};
    char* intervals[4] = {none, sd, t95, t99};
    // The first control that fails to install ends the chain, and FinishInstall is then not
    // reached.
    if (!InstallBrowsers({{"Method 1, 1 Numeric", 2}, {"Method 2, 1 Numeric", 2}}) || !InstallComputeRow() ||
        !InstallStandardPopUp(0, -2, 1) || !parent->InstallPopUpMenuInStatPalette(1, use, 1, uses, 3) ||
        !parent->InstallPopUpMenuInStatPalette(2, ci, 1, intervals, 4) || !InstallCheck(0, "Show Mean Line", 1) ||
        !InstallCheck(1, "Show Zero Bias Line", 0) || !InstallCheck(2, "Display the Stats Info Outside the Chart", 1))
        return 0;
    return FinishInstall();
}

int Statistics_Bland_And_Altman_Chart::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1 &&
           parent->GetDataBrowserFirstSelectedItemOf(1) != -1;
}

void Statistics_Bland_And_Altman_Chart::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    const long x = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long y = parent->GetDataBrowserFirstSelectedItemOf(1);
    // Checked here as well, since Execute can run with a browser left empty; it then answers in
    // words and requests no chart.
    if (x < 0 || y < 0) return Say("Select both a dependent and an independent variable.");
    const long checks[3] = {parent->GetControlValueForControlType(2, 0), parent->GetControlValueForControlType(2, 1),
                            parent->GetControlValueForControlType(2, 2)};
    const long placement = parent->GetControlValueForControlType(1, 0);
    const long popUps[2] = {parent->GetControlValueForControlType(1, 1), parent->GetControlValueForControlType(1, 2)};
    const long first[1] = {x}, second[1] = {y};
    // The placement travels as its own argument, so the pop-up list holds just the use and the
    // interval, in that order.
    RequestChart(placement, 78, ChartSettings{}.List(0, first).List(1, second).Checks(checks).PopUps(popUps));
}
