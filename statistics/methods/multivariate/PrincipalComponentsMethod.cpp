// Principal component analysis and its time-series shells. The three worksheets are named
// first (each takes a value of the application's sheet counter, the scores' name even when
// the scores go into the source), then the data are read and analysed; a failure finishes
// the worksheets made so far, empty.
#include "statistics/methods/multivariate/PrincipalComponentsMethod.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/multivariate/PrincipalComponents.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/common/SourceColumns.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <vector>

namespace {

// Reads the palette settings, runs the principal component analysis on the defined rows of the
// selected variables and writes scores, eigenvalues with loadings, and the analysed matrix.
// Execute lays out all columns and rows before it writes a result, because the later writes
// address them by position. The new worksheets belong to unique_ptrs until the finish lambda
// releases them, so each return after their creation goes through it. PcaAppendColumn accepts a
// null sheet as success, which lets the same layout loops run when the scores go into the source
// and no scores worksheet exists. The autocorrelation function at the end shares no state with the
// class.
bool PcaAppendColumn(BXTableWindow* sheet, const std::string& name)
{
    if (!sheet) return true;
    std::string text = name;
    return sheet->ExecuteAppendColumns(1, text.data()) != 0;
}

// Rows by name; the sheet tells its users once, with the last.
bool PcaAppendRows(BXTableWindow* sheet, const std::vector<std::string>& names)
{
    // An empty list appends nothing and succeeds. A failure stops at once, and the rows appended
    // before it stay in the sheet.
    for (size_t i = 0; i < names.size(); ++i) {
        std::string text = names[i];
        const int ok = i + 1 < names.size() ? sheet->ExecuteAppendRowsNoInvalOrMessaging(1, text.data())
                                            : sheet->ExecuteAppendRows(1, text.data());
        if (!ok) return false;
    }
    return true;
}

} // namespace

PrincipalComponentsMethod::PrincipalComponentsMethod(BaseWindow* palette, long number, const char* className,
                                                     bool distances)
    : CataloguedStatisticsMethod(palette, number, className), withDistances(distances)
{
}

int PrincipalComponentsMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    std::vector<std::string> use = {"Covariance Matrix", "Correlation Matrix"}, plot = {"Do Not Create PC Plot", "PC Scores"},
                             extract;
    // Menu items count from 1, so item i keeps i + 1 components: items 1 to 9 offer 2 to 10, and
    // All is item 10. Execute decodes the choice with these same numbers, so adding an entry here
    // means changing it there.
    for (int i = 2; i <= 10; ++i) extract.push_back(std::to_string(i) + " Principal Components");
    extract.push_back("All Principal Components");
    auto popUp = [this](int index, const char* label, int initial, std::vector<std::string>& items) {
        // The pointers refer to the characters inside the items' strings, so the vector must not
        // be changed until the install call has returned.
        std::vector<char*> pointers;
        for (std::string& item : items) pointers.push_back(item.data());
        std::string text = label;
        return parent->InstallPopUpMenuInStatPalette(index, text.data(), initial, pointers.data(), (long)pointers.size());
    };
    // The index given to each pop-up (0 use, 1 plot, 2 pre-processing, 3 extract) is the one
    // Execute passes to GetControlValueForControlType for type 1. Renumbering one side alone would
    // make it read another menu's value.
    if (!InstallBrowser(0, "Required >=2 Numeric", 9) || !popUp(0, "Use:", 1, use) || !popUp(1, "Plot:", 2, plot) ||
        !InstallStandardPopUp(2, -1, 1) || !popUp(3, "Extract:", 2, extract))
        return 0;
    // Check box 0 places the scores in the source in both forms, so Execute can read it
    // unconditionally. Boxes 1 and 2 exist only in this branch, which is why Execute tests
    // withDistances before it reads them.
    if (withDistances) {
        if (!InstallCheck(0, "Place PC Scores and optional distances in the Source Pipeline", 1) ||
            !InstallCheck(1, "Calculate Mahalanobis distances", 0) ||
            !InstallCheck(2, "Calculate Jackknife Mahalanobis distances", 0))
            return 0;
    } else if (!InstallCheck(0, "Place PC Scores in the Source Pipeline", 1)) {
        return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

int PrincipalComponentsMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return SelectedVariableCount(0) > 1;
}

void PrincipalComponentsMethod::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long c = 0;
    std::unique_ptr<long[]> selection(parent->GetSelectionListForVariableList(0, &c));
    // A list with a single variable is answered with a message, while a null list ends the run
    // silently on the next line.
    if (selection && c <= 1) return Say("You need to select more than 1 variable to perform a PC Analysis.");
    if (!selection) return;
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(selection.get(), c));
    if (!list) return;
    const long V = view->GetTheNumberOfVariables();
    const bool useCorrelation = parent->GetControlValueForControlType(1, 0) == 2;
    const long pre = parent->GetControlValueForControlType(1, 2);
    const bool standardize = pre == 2;
    const long extract = parent->GetControlValueForControlType(1, 3);
    // Item 10 takes all c components; any other item asks for one more than its number, capped at
    // c because c variables have no more than c eigenvectors. With c = 4, item 2 gives min(3, 4) =
    // 3 and item 6 gives min(7, 4) = 4.
    const long k = extract == 10 ? c : std::min(extract + 1, c);
    const bool inSource = parent->GetControlValueForControlType(2, 0) == 1;
    const long plot = parent->GetControlValueForControlType(1, 1);
    const bool mahalanobis = withDistances && parent->GetControlValueForControlType(2, 1) == 1;
    const bool jackknife = withDistances && parent->GetControlValueForControlType(2, 2) == 1;

    const std::string scoresName = RegressionSheetNameWithSuffix("(PC)");
    std::unique_ptr<BXTableWindow> scores, loadings, matrix;
    bool made = true;
    if (!inSource) {
        scores.reset(CreateHiddenResultWorksheet(scoresName.c_str()));
        made = scores != nullptr;
    }
    if (made) {
        loadings.reset(CreateHiddenResultWorksheet(RegressionSheetNameWithSuffix("(Loadings)").c_str()));
        made = loadings != nullptr;
    }
    if (made) {
        // The covariance matrix of standardized variables is their correlation matrix, so either
        // setting leads to the correlation title.
        matrix.reset(CreateHiddenResultWorksheet(
            RegressionSheetNameWithSuffix(useCorrelation || standardize ? "(Correlation)" : "(Covariance)").c_str()));
        made = matrix != nullptr;
    }
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    BXTableWindow* scoresSheet = scores.get();
    // Step 12 on every path: the worksheets that exist are finished and handed over.
    auto finish = [&]() {
        // release leaves the unique_ptrs empty, so the worksheets can't be reached through them
        // afterwards. The raw scoresSheet pointer, taken before this, is what the chart request
        // uses once the windows have been handed over.
        ShowResultWorksheetBehindViewer(scores.release(), viewer, 1);
        ShowResultWorksheetBehindViewer(loadings.release(), viewer, 1);
        ShowResultWorksheetBehindViewer(matrix.release(), viewer, 1);
    };
    if (!made) return finish();

    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), c, 1);
    if (!data) return finish();
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    char report[160] = "";
    // The PCA, the distances and the variable columns of the scores worksheet all read these same
    // arrays after this call, so it has to come before them.
    PreProcessVectors(arrays, n, c, (int)pre, report, sizeof report);
    Say(report);
    int ok = 0;
    // A constructor can't return a status, so it reports through ok. The nothrow form turns a
    // failed allocation of the object into null, and both cases end with the same message.
    std::unique_ptr<PCA> pca(new (std::nothrow) PCA(arrays, n, c, useCorrelation ? 1 : 0, standardize ? 1 : 0, &ok));
    if (!pca || !ok) {
        Say("Too Close to Singular: Poor Precision !");
        return finish();
    }

    auto variableName = [&](long v) {
        const char* name = view->GetPointerToVariableName(list[v]);
        return std::string(name ? name : "");
    };
    // Score names unique against the source's variables when they go there.
    std::string prefix;
    if (inSource) {
        std::set<std::string> existing;
        for (long v = 0; v < V; ++v)
            if (const char* name = view->GetPointerToVariableName(v)) existing.insert(name);
        // One prefix serves the whole set of names. The first attempt uses none; with k = 3, an
        // existing PC_2 rejects PC_1 to PC_3 together and the next attempt puts letters made from
        // the counter before each number. An existing PC_5 is no clash there, since only the k
        // names needed are compared.
        for (int counter = 0;; ++counter) {
            bool clash = false;
            for (long j = 1; j <= k && !clash; ++j) clash = existing.count("PC_" + prefix + std::to_string(j)) > 0;
            if (!clash) break;
            char letters[32];
            inttostrreplacedigitswithletters(letters, sizeof letters, counter);
            prefix = std::string(letters) + "_";
        }
    }
    std::vector<std::string> scoreNames;
    for (long j = 1; j <= k; ++j) scoreNames.push_back("PC_" + prefix + std::to_string(j));
    std::vector<std::string> sourceColumns = scoreNames;
    bool columnsOk = true;
    if (inSource) {
        // The scores are appended first, then the Mahalanobis column, then the jackknife column.
        // The row loop near the end counts on this order when it writes from column V onwards.
        columnsOk = AppendColumnsToSourceMembers(view, scoreNames);
        // The distance columns each tell the source's users themselves.
        if (columnsOk && mahalanobis) columnsOk = AppendColumnsToSourceMembers(view, {"Mahalanobis Dist"});
        if (columnsOk && jackknife) columnsOk = AppendColumnsToSourceMembers(view, {"Jackknife Dist"});
    }
    // The scores worksheet holds the k scores, then the c analysed variables, then the distances.
    // With k = 2 and c = 3 the scores are columns 0 and 1, the variables 2 to 4, and the distances
    // start at 5. The loadings worksheet gets only the k component columns.
    for (long j = 0; j < k && columnsOk; ++j) columnsOk = PcaAppendColumn(scoresSheet, scoreNames[j]) && PcaAppendColumn(loadings.get(), scoreNames[j] + "[L]");
    for (long v = 0; v < c && columnsOk; ++v) columnsOk = PcaAppendColumn(matrix.get(), variableName(v));
    for (long v = 0; v < c && columnsOk; ++v) columnsOk = PcaAppendColumn(scoresSheet, variableName(v));
    if (columnsOk && mahalanobis) columnsOk = PcaAppendColumn(scoresSheet, "Mahalanobis Dist");
    if (columnsOk && jackknife) columnsOk = PcaAppendColumn(scoresSheet, "Jackknife Dist");
    if (!columnsOk) return finish();

    std::vector<std::string> variableRows;
    for (long v = 0; v < c; ++v) variableRows.push_back(variableName(v));
    BXVirtualDataBase* loadingView = loadings->GetVirtualDataBase();
    BXVirtualDataBase* matrixView = matrix->GetVirtualDataBase();
    // Four summary rows precede the variables, so the loading of variable v stands in row 4 + v.
    // The row < 4 test and the write starting at row 4 below both depend on that count.
    std::vector<std::string> loadingRows = {"EigenValues", "Varience(%)", "Variance(Cum. %)", "-"};
    loadingRows.insert(loadingRows.end(), variableRows.begin(), variableRows.end());
    if (!loadingView || !matrixView || !PcaAppendRows(loadings.get(), loadingRows) || !PcaAppendRows(matrix.get(), variableRows))
        return finish();
    for (long row = 0; row < (long)loadingRows.size(); ++row)
        if (ObjectParameters* record = loadingView->GetObject(row)) {
            // The summary rows are made inactive because they hold no loadings; only the variable
            // rows are flagged to have their names drawn.
            if (row < 4)
                ClearActiveFlag(record);
            else
                SetNameToBeDrawnFlag(record);
        }
    char** objectNames = data->GetDefinedObjectNames();
    ObjectParameters** records = data->GetTheObjectList();
    if (scoresSheet) {
        std::vector<std::string> rows;
        for (long i = 0; i < n; ++i) rows.emplace_back(objectNames && objectNames[i] ? objectNames[i] : "");
        if (!PcaAppendRows(scoresSheet, rows)) return finish();
        BXVirtualDataBase* scoreView = scoresSheet->GetVirtualDataBase();
        // The whole record is copied, so each score row takes over the settings of the source row
        // it came from. Entry i matches sheet row i because the rows were appended in the order of
        // the defined objects.
        for (long i = 0; i < n; ++i)
            if (ObjectParameters* record = scoreView->GetObject(i); record && records && records[i]) *record = *records[i];
    }

    double** association = pca->GetPointerToCovarianceMatrix();
    double** vectors = pca->GetPointerToLoadings();
    double** eigen = pca->GetPointerToMatrixWithEigValAtDiag();
    double** pcs = pca->GetPointerToPC();
    for (long j = 0; j < c; ++j) matrixView->SetValuesInSingleSheetDB(0, j, association[j], c);
    double sum = 0;
    // The total covers all c eigenvalues, not just the k that are kept, so the percentages refer
    // to the full variance. Eigenvalues 2, 0.7 and 0.3 with k = 2 give 66.7 % and 23.3 %, and the
    // cumulative row ends at 90 %.
    for (long j = 0; j < c; ++j) sum += eigen[j][j];
    double running = 0;
    for (long j = 0; j < k; ++j) {
        loadingView->SetValuesInSingleSheetDB(4, j, vectors[j], c);
        loadingView->SetValue(0, j, eigen[j][j]);
        running += eigen[j][j];
        // Without a positive total the division has no meaning, so the two percentage rows are
        // left unwritten.
        if (sum > 0) {
            loadingView->SetValue(1, j, 100.0 * eigen[j][j] / sum);
            loadingView->SetValue(2, j, 100.0 * running / sum);
        }
    }
    // Distances over the values as analysed.
    std::vector<double> distances, jackknifed;
    if (mahalanobis) {
        // Starting from the undefined value makes an entry that the calculation doesn't fill read
        // as missing instead of as a distance of zero.
        distances.assign(n, UNDEFINED_VALUE);
        FillInMahalanobisDistances(arrays, n, c, distances.data(), 0);
    }
    if (jackknife) {
        jackknifed.assign(n, UNDEFINED_VALUE);
        FillInMahalanobisDistances(arrays, n, c, jackknifed.data(), 1);
    }
    if (scoresSheet) {
        BXVirtualDataBase* scoreView = scoresSheet->GetVirtualDataBase();
        for (long j = 0; j < k; ++j) scoreView->SetValuesInSingleSheetDB(0, j, pcs[j], n);
        for (long v = 0; v < c; ++v) scoreView->SetValuesInSingleSheetDB(0, k + v, arrays[v], n);
        long next = k + c;
        // next advances only when the Mahalanobis column exists, so the jackknife column is k + c
        // + 1 with it and k + c without it, as in the layout above.
        if (mahalanobis) scoreView->SetValuesInSingleSheetDB(0, next++, distances.data(), n);
        if (jackknife) scoreView->SetValuesInSingleSheetDB(0, next, jackknifed.data(), n);
    } else {
        int32_t* rows = data->GetDefinedArrayIndex();
        // Scores are indexed by position among the defined rows, and rows[i] gives the matching
        // source row. Rows excluded from the analysis keep their new cells unwritten.
        for (long i = 0; rows && i < n; ++i) {
            for (long j = 0; j < k; ++j) view->SetValue(rows[i], V + j, pcs[j][i]);
            long next = V + k;
            if (mahalanobis) view->SetValue(rows[i], next++, distances[i]);
            if (jackknife) view->SetValue(rows[i], next, jackknifed[i]);
        }
    }
    // The matrices, scores, names and row index used above are reached through these two objects,
    // so none of those pointers may be used from here on.
    pca.reset();
    data.reset();
    finish();

    if (plot == 2 && viewer) {
        const long shown = std::min(k, 3L);
        std::vector<long> columns;
        // The same scores start at column 0 in their own worksheet but at column V in the source,
        // since they were appended behind its V variables.
        for (long j = 0; j < shown; ++j) columns.push_back((scoresSheet ? 0 : V) + j);
        long popUps[4] = {1, 1, 4, 1};
        double sliders[3] = {1, 1, 10};
        if (scoresSheet) {
            BaseWindow* sources[1] = {scoresSheet};
            viewer->CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(
                sources, 1, columns.data(), shown, columns.data(), shown, nullptr, 0, nullptr, 0, nullptr, 0, popUps, 4,
                sliders, 3, 44);
        } else {
            RequestChart(1, 44,
                         ChartSettings{}.List(0, columns.data(), shown)
                             .List(1, columns.data(), shown)
                             .PopUps(popUps)
                             .Sliders(sliders));
        }
    }
    Say("PCA succes");
}

double* CreateAutoCorrelationFunctionForMaxNdiv4Lags(double* values, long n, long maxLag, long* count)
{
    if (!count) return nullptr;
    *count = 0;
    if (!values || n < 2) return nullptr;
    // Integer division: n = 10 allows 3 coefficients, for lags 0 to 2. A maxLag of 2 then gives
    // two, while 0 or 9 falls back to three.
    const long limit = n / 4 + 1;
    const long L = maxLag <= 0 || maxLag > limit ? limit : maxLag;
    double sx = 0, sxx = 0;
    for (long i = 0; i < n; ++i) {
        sx += values[i];
        sxx += values[i] * values[i];
    }
    // This is the sample variance with divisor n − 1, formed from plain sums without computing the
    // mean first. The values 1, 2, 3, 4 give (4 · 30 − 10 · 10) / 12 = 1.667.
    const double variance = ((double)n * sxx - sx * sx) / ((double)n * (double)(n - 1));
    // Written as a negation so that a variance that is not a number is refused as well as zero.
    if (!(variance > 0)) return nullptr;   // a constant series has no coefficients
    double* r = new (std::nothrow) double[L];
    if (!r) return nullptr;
    for (long l = 0; l < L; ++l) {
        // At lag l only m = n − l pairs overlap, and each side keeps its own sum, so each is
        // centred on the mean of its own part. For 1, 2, 3, 4 at lag 1 the sums are sab = 20, sa =
        // 6 and sb = 9, the covariance is (60 − 54) / 6 = 1 and the coefficient 1 / 1.667 = 0.6.
        const long m = n - l;
        double sab = 0, sa = 0, sb = 0;
        for (long h = 0; h < m; ++h) {
            sab += values[h] * values[h + l];
            sa += values[h];
            sb += values[h + l];
        }
        r[l] = m > 1 ? (((double)m * sab - sa * sb) / ((double)m * (double)(m - 1))) / variance : UNDEFINED_VALUE;
    }
    // A series correlates perfectly with itself at lag 0; the assignment removes any rounding left
    // by the division.
    r[0] = 1.0;
    *count = L;
    return r;
}

double* CreateCrossCorrelationFunctionForLags(double*, long, double*, long, long*) { return nullptr; }
