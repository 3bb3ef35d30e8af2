// The factor analysis method. The data are read before any worksheet is made, so a refused
// or failed analysis leaves no empty worksheets behind: a failure says so in the text the
// correlation matrices use, and Q-mode, whose matrix is n x n, is refused above 5,000
// objects.
#include "statistics/methods/multivariate/FactorAnalysisMethod.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/multivariate/FactorAnalysis.h"
#include "numerics/multivariate/PreProcessing.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The append call is given a writable copy of the name, which lives until the call returns.
void FactorAppendColumn(BXTableWindow* window, const std::string& name)
{
    std::string text = name;
    window->ExecuteAppendColumns(1, text.data());
}

void FactorAppendRow(BXTableWindow* window, const std::string& name)
{
    std::string text = name;
    window->ExecuteAppendRows(1, text.data());
}

// One row per name, in order. A scores worksheet has a row per data row: the window redraws
// and tells its users once, with the last row, not after every one.
void FactorAppendRows(BXTableWindow* window, long count, const std::function<std::string(long)>& name)
{
    // The loop stops one short and leaves the last row to the announcing call: for a count of 3,
    // rows 0 and 1 go in quietly and row 2 tells the window. A count of 1 skips the loop, and 0
    // adds nothing.
    for (long r = 0; r + 1 < count; ++r) {
        std::string text = name(r);
        window->ExecuteAppendRowsNoInvalOrMessaging(1, text.data());
    }
    if (count > 0) FactorAppendRow(window, name(count - 1));
}

// values[0..count-1] into rows first.. of a worksheet's column.
void FactorSetColumn(BXVirtualDataBase* view, long first, long column, double* values, long count)
{
    // A null array or an empty run is skipped, so the column keeps its cells as they were.
    if (values && count > 0) view->SetValuesInSingleSheetDB(first, column, values, count);
}

// The last column is included, so a last of -1 formats nothing. A column without a description
// gets one here.
void FactorDecimals(BXTableWindow* window, long first, long last, uint32_t decimals)
{
    for (long c = first; c <= last; ++c)
        if (VariableDescription* d = window->GetVariableDescriptionForTableWindowCreateIfNotExist(c))
            d->SetNumericFormat(decimals);
}

} // namespace

StatisticsFactorAnalysis::StatisticsFactorAnalysis(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsFactorAnalysis")
{
}

// Execute reads these controls back by type and index: type 1 holds the mode (0) and the
// preprocessing pop-up (1), type 2 the varimax box, type 3 the number of factors. Changing an
// index here means changing it there. The first control that fails to install ends the chain with
// 0.
int StatisticsFactorAnalysis::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char mode[] = "Mode:", r[] = "R-Mode", q[] = "Q-Mode";
    char* modes[2] = {r, q};
    char label[] = "Number of Factors:", two[] = "2";
    if (!InstallBrowser(0, "Required >=2 Numeric", 9) || !parent->InstallPopUpMenuInStatPalette(0, mode, 1, modes, 2) ||
        !InstallStandardPopUp(1, -100, 1) || !InstallCheck(0, "Kaiser Varimax", 0) ||
        !parent->InstallEditField(0, label, two) || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int StatisticsFactorAnalysis::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // The same rule as in Execute, which refuses a selection of one variable.
    return SelectedVariableCount(0) > 1;
}

// Control runs from checks to data, preprocessing, factoring, empty sheets, values and display.
// The sheets stay hidden and owned here until the end, so an early return destroys them.
void StatisticsFactorAnalysis::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long p = 0;
    std::unique_ptr<long[]> rows(parent->GetSelectionListForVariableList(0, &p));
    if (!rows) return;
    if (p <= 1) return Say("At least 2 variables must be selected !");
    const long k = parent->GetControlValueForControlType(3, 0);
    // The factor count may run from 1 to the number of variables p, in Q-mode too, although the
    // matrix there is n x n.
    if (k > p || k < 1) return Say("Number of Factors Incorrectly Set !");
    const bool rMode = parent->GetControlValueForControlType(1, 0) == 1;
    const int code = (int)parent->TranslateFromFactorToPrimaryPopUpMenuInStatPalette(parent->GetControlValueForControlType(1, 1));
    const bool varimax = parent->GetControlValueForControlType(2, 0) != 0;
    // Maps the selected positions to variables of the view; the names used further down are looked
    // up through it.
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(rows.get(), p));
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), p, 1);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    // At 5000 objects the matrix already has 25 million cells. R-mode needs just p x p, so it has
    // no such limit.
    if (!rMode && n > kFactorQModeObjectLimit) return Say("Q-mode is limited to 5000 objects !");
    char report[128];
    // This must come before the factoring, which works on the same arrays.
    PreProcessVectors(data->GetDefinedDFPArrays(), n, p, code, report, sizeof report);
    Say(report);
    int ok = 0;
    // Failure can show in two ways, a null pointer when the object cannot be allocated or ok left
    // at 0, and both end in the same message.
    std::unique_ptr<FACTOR> factor(new (std::nothrow) FACTOR(data->GetDefinedDFPArrays(), n, p, rMode ? 1 : 0, varimax ? 1 : 0, k, &ok));
    if (!factor || !ok) return Say("Too Close to Singular: Poor Precision !");

    // Zeroed, so that without an application object the sheet name is the suffix alone.
    char base[256] = {};
    auto sheetName = [&base](const char* suffix) {
        if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(base);
        return std::string(base) + suffix;
    };
    // Each later sheet is made only if the one before it exists, so the single test of matrix
    // below covers all three.
    std::unique_ptr<BXTableWindow> scores(CreateHiddenResultWorksheet(sheetName("(Fact Scores)").c_str()));
    std::unique_ptr<BXTableWindow> loadings(scores ? CreateHiddenResultWorksheet(sheetName("(Loadings)").c_str()) : nullptr);
    std::unique_ptr<BXTableWindow> matrix(
        loadings ? CreateHiddenResultWorksheet(sheetName(rMode ? "(Correlation)" : "(Cosine Theta)").c_str()) : nullptr);
    if (!matrix) return;

    auto variableName = [&](long v) {
        const char* name = view->GetPointerToVariableName(list[v]);
        return std::string(name ? name : "");
    };
    char** objectNames = data->GetDefinedObjectNames();
    auto objectName = [&](long o) { return std::string(objectNames && objectNames[o] ? objectNames[o] : ""); };
    // With 100 objects and 6 variables, R-mode gives 6 loading rows and 100 score rows; Q-mode
    // swaps the two.
    const long items = rMode ? p : n;   // what the loadings and the matrix run over
    const long others = rMode ? n : p;  // the rows of the scores

    // The order of these columns fixes the indices used when the values are stored. For R-mode
    // with varimax and k = 2: factors 0 and 1, communality 2, unique 3, rotated factors 4 and 5,
    // rotated communality 6.
    for (long j = 0; j < k; ++j) FactorAppendColumn(loadings.get(), "Factor_" + std::to_string(j + 1));
    for (long j = 0; j < k; ++j) FactorAppendColumn(scores.get(), "F_Score_" + std::to_string(j + 1));
    if (rMode) {
        FactorAppendColumn(loadings.get(), "Communality");
        FactorAppendColumn(loadings.get(), "Unique");
    }
    if (varimax) {
        for (long j = 0; j < k; ++j) FactorAppendColumn(loadings.get(), "Vmax_Factor_" + std::to_string(j + 1));
        if (rMode) FactorAppendColumn(loadings.get(), "V_Max_Communality");
        for (long j = 0; j < k; ++j) FactorAppendColumn(scores.get(), "Vmax_F_Score_" + std::to_string(j + 1));
    }
    for (long i = 0; i < items; ++i) FactorAppendColumn(matrix.get(), rMode ? variableName(i) : objectName(i));
    BXVirtualDataBase* loadingView = loadings->GetVirtualDataBase();
    BXVirtualDataBase* scoreView = scores->GetVirtualDataBase();
    BXVirtualDataBase* matrixView = matrix->GetVirtualDataBase();
    if (!loadingView || !scoreView || !matrixView) return;
    // These four rows push the items down to row 4, the offset used below. They are marked
    // inactive because they hold summary figures and not items.
    for (const char* head : {"EigenValues", "Variance(%)", "Variance(Cum. %)", "-"}) {
        FactorAppendRow(loadings.get(), head);
        if (ObjectParameters* record = loadingView->GetObject(loadingView->GetTheNumberOfObjects() - 1))
            ClearObjectBits(record, kObjectActiveBit);
    }
    auto itemName = [&](long i) { return rMode ? variableName(i) : objectName(i); };
    FactorAppendRows(loadings.get(), items, itemName);
    if (rMode) {
        // "Correlation", the names, "Reproduced Correlation", the names, "Residual Correlation", the names.
        const char* heads[] = {"Correlation", "Reproduced Correlation", "Residual Correlation"};
        // Blocks of p + 1 rows. With p = 3 the headings fall on rows 0, 4 and 8, and row 6 is 6 %
        // 4 - 1 = 1, the second variable, in the reproduced block.
        FactorAppendRows(matrix.get(), 3 * (p + 1), [&](long r) {
            return r % (p + 1) == 0 ? std::string(heads[r / (p + 1)]) : variableName(r % (p + 1) - 1);
        });
        FactorAppendRows(scores.get(), n, objectName);
        ObjectParameters** sourceRecords = data->GetTheObjectList();
        // Score row o belongs to fetched object o, so it takes over that object's whole record.
        for (long o = 0; sourceRecords && o < n; ++o) {
            ObjectParameters* record = scoreView->GetObject(o);
            if (record && sourceRecords[o]) *record = *sourceRecords[o];
        }
    } else {
        FactorAppendRows(matrix.get(), n + 1, [&](long r) { return r == 0 ? std::string("Cosine Theta") : objectName(r - 1); });
        FactorAppendRows(scores.get(), p, variableName);
    }

    // Results may be null, which is why the loops below test the pointer before using it.
    double** C = factor->GetPointerToCorrelationMatrix();
    double** L = factor->GetPointerToLoadings();
    double** V = factor->GetPointerToVarimaxRotatedLoadings();
    double* communalities = factor->GetPointerToFinalCommunalities();
    double** P = factor->GetPointerToReproducedCorrelationMatrix();
    double** E = factor->GetPointerToResidualCorrelationMatrix();
    double** eigen = factor->GetPointerToMatrixWithEigValAtDiag();
    double** S = factor->GetPointerToFactorScores();
    double** VS = factor->GetPointerToVarimaxFactorScores();
    // Matrix rows are the worksheets' columns: each is stored as one run of values.
    for (long l = 0; C && l < items; ++l) FactorSetColumn(matrixView, 1, l, C[l], items);
    for (long j = 0; L && j < k; ++j) FactorSetColumn(loadingView, 4, j, L[j], items);
    if (varimax && V) {
        // R-mode has the communality and unique columns in between, so the rotated loadings start
        // at k + 2; in Q-mode they follow directly at k.
        for (long j = 0; j < k; ++j) FactorSetColumn(loadingView, 4, rMode ? k + 2 + j : k + j, V[j], items);
        if (rMode && communalities) FactorSetColumn(loadingView, 4, 2 * k + 2, communalities, items);
    }
    if (rMode) {
        for (long l = 0; P && l < p; ++l) {
            // Row p + 1 is the block's heading, so its values start at p + 2; the residual block
            // starts one block further, at 2p + 3.
            FactorSetColumn(matrixView, p + 2, l, P[l], p);
            // The diagonal of the reproduced matrix is the share of a variable that the factors
            // explain, its communality; the residual diagonal below gives the unique share.
            loadingView->SetValue(l + 4, k, P[l][l]);
        }
        for (long l = 0; E && l < p; ++l) {
            FactorSetColumn(matrixView, 2 * p + 3, l, E[l], p);
            loadingView->SetValue(l + 4, k + 1, E[l][l]);
        }
    }
    // The three figures of factor j go to the first three heading rows: eigenvalue, percentage,
    // cumulative percentage. The "-" row gets no value.
    for (long j = 0; eigen && j < k; ++j)
        for (long c = 0; c < 3; ++c) loadingView->SetValue(c, j, eigen[j][c]);
    for (long j = 0; S && j < k; ++j) {
        FactorSetColumn(scoreView, 0, j, S[j], others);
        if (varimax && VS) FactorSetColumn(scoreView, 0, k + j, VS[j], others);
    }

    // With varimax the scores have 2k columns, so the last index is 2k - 1.
    FactorDecimals(scores.get(), 0, varimax ? 2 * k - 1 : k - 1, 6);
    FactorDecimals(loadings.get(), 0, loadingView->GetTheNumberOfVariables() - 1, 4);
    FactorDecimals(matrix.get(), 0, matrixView->GetTheNumberOfVariables() - 1, 4);
    // Starts at 4 so that names are switched on for the item rows and not for the summary rows.
    for (long row = 4; row < loadingView->GetTheNumberOfObjects(); ++row)
        if (ObjectParameters* record = loadingView->GetObject(row)) SetObjectBits(record, kObjectNameToBeDrawnBit);
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    // The application owns the windows once they are shown.
    ShowResultWorksheetBehindViewer(scores.release(), viewer, 1);
    ShowResultWorksheetBehindViewer(loadings.release(), viewer, 1);
    ShowResultWorksheetBehindViewer(matrix.release(), viewer, 1);
}
