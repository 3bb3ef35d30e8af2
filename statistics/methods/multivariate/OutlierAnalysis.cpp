// Mahalanobis outlier distances into the analysed worksheets.
#include "statistics/methods/multivariate/OutlierAnalysis.h"

#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/PreProcessing.h"
#include "statistics/methods/common/SourceColumns.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Turns a selection of two or more variables into three columns appended to the source and a chart
// request. Execute reads the variable and row counts before it appends anything, so V and O remain
// the indices of the first new column and the first new row while values are written.
// Pre-processing and distances work on the fetched arrays, which hold only the defined rows, and
// results return to the view through the index of those rows. The jackknife flag stored here
// selects both the column names and the form of the distance.
OutlierAnalysisMethod::OutlierAnalysisMethod(BaseWindow* palette, long number, const char* className, bool jack)
    : CataloguedStatisticsMethod(palette, number, className), jackknife(jack)
{
}

int OutlierAnalysisMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowser(0, "Required >=2 Numeric", 9) || !InstallStandardPopUp(0, -100, 1) || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int OutlierAnalysisMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return SelectedVariableCount(0) >= 2;
}

void OutlierAnalysisMethod::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    if (k <= 1) return Say("You need to select more than 1 variable to perform a PC Analysis.");
    const long V = view->GetTheNumberOfVariables();
    const long O = view->GetTheNumberOfObjects();
    const int transform =
        (int)parent->TranslateFromFactorToPrimaryPopUpMenuInStatPalette(parent->GetControlValueForControlType(1, 0));
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, 1);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    char report[160] = "";
    PreProcessVectors(arrays, n, k, transform, report, sizeof report);
    Say(report);
    const std::string distanceName = jackknife ? "Mahalanobis Jackknifed Distance" : "Mahalanobis Distance";
    const std::string cutOffName = jackknife ? "Chi Square(97.5%) JMD" : "Chi Square(97.5%) MD";
    if (!AppendColumnsToSourceMembers(view, {distanceName, "Row Index", cutOffName})) return;

    std::vector<double> distances(n, UNDEFINED_VALUE);
    FillInMahalanobisDistances(arrays, n, k, distances.data(), jackknife ? 1 : 0);
    int32_t* rows = data->GetDefinedArrayIndex();
    // Entry j belongs to source row rows[j], so rows left out of the arrays receive nothing. With
    // rows 0, 2 and 5 defined, distances[1] goes to row 2, whose Row Index becomes 3.
    for (long j = 0; rows && j < n; ++j) {
        view->SetValue(rows[j], V, distances[j]);
        view->SetValue(rows[j], V + 1, (double)rows[j] + 1);
    }
    P_Values chi;
    // The root puts the chi-square value on the scale of the distances, which are not squared;
    // 0.025 is the upper tail left by 97.5 %. For k = 2 the chi-square point is about 7.38 and the
    // cut-off about 2.72.
    const double c = std::sqrt(chi.AChiSq(0.025, k));
    // The two cut-off rows, appended active: the chart draws its line from them.
    view->SetValue(O, V + 2, c);
    view->SetValue(O + 1, V + 2, c);
    view->SetValue(O, V + 1, 1);
    view->SetValue(O + 1, V + 1, (double)n);
    if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(V + 1)) d->SetNumericFormat(0);

    const long measures[2] = {V, V + 2}, index[1] = {V + 1};
    RequestChart(1, 33, ChartSettings{}.List(0, measures).List(1, index).Data(6));
    Say("Outlier calculation succes");
}
