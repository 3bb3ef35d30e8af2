// The plain dendrogram request.
#include "statistics/methods/clustering/Dendrograms.h"

#include <memory>

// Offers the controls of a dendrogram request and turns their state into one chart request; no
// clustering is computed here. InstallYourControls sets up the controls, and Execute reads them
// back by control type and index, so a control that is added or renumbered in one must be matched
// in the other.
Statistics_Dendrograms_Plain::Statistics_Dendrograms_Plain(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Dendrograms_Plain")
{
}

int Statistics_Dendrograms_Plain::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char label[] = "Calculate:";
    char e[] = "Euclidean Distance Dissimilarity", m[] = "Manhattan Distance Dissimilarity",
         c[] = "Correlation Coefficient Similarity", s[] = "Standardized Euclidean Distance Dissimilarity";
    // The order fixes the measure number sent with the chart. Pop-up values count from 1, so the
    // correlation item goes out as 3.
    char* measures[4] = {e, m, c, s};
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9) || !InstallComputeRow() || !InstallStandardPopUp(0, -2, 1) ||
        !parent->InstallPopUpMenuInStatPalette(1, label, 1, measures, 4) || !InstallCheck(0, "Show Object Markers", 1) ||
        !InstallCheck(1, "Standardize Variables", 1) || !InstallCheck(2, "Treat Undefined Values as Zero", 1))
        return 0;
    return FinishInstall();
}

int Statistics_Dendrograms_Plain::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // Rows count from 0, so selecting just the first variable gives 0 and must still enable the
    // method.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) >= 0;
}

void Statistics_Dendrograms_Plain::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    long n = 0;
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(0, &n));
    if (!list) return Say("\nAt least one variable selection required !\n");
    const long checks[3] = {parent->GetControlValueForControlType(2, 0), parent->GetControlValueForControlType(2, 1),
                            parent->GetControlValueForControlType(2, 2)};
    const long placement = parent->GetControlValueForControlType(1, 0);
    const long measure[1] = {parent->GetControlValueForControlType(1, 1)};
    RequestChart(placement, 31, ChartSettings{}.List(0, list.get(), n).Checks(checks).PopUps(measure));
}
