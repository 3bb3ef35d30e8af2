// Partial least squares regression: selections checked in the order of their messages,
// names mapped into the calibration view, the calculator run (twice with validation: the
// full model's predictions are kept for the comparison), then the worksheets.
#include "statistics/methods/regression/PartialLeastSquaresMethod.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/regression/PartialLeastSquares.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Prefix of the column names that hold differences and errors in the predictions worksheet.
const char* const kDelta = "\xCE\x94";

// Text for a worksheet cell: a non-finite value or the undefined marker becomes an empty string,
// so a fit that gave no slope shows as "a = " with nothing after it.
std::string PlsNumber(double v)
{
    if (!std::isfinite(v) || v == UNDEFINED_VALUE) return std::string();
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, v);
    return text;
}

// The same test that PlsNumber applies before printing, used to decide whether an error column is
// worth writing.
bool PlsDefined(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

// Columns into a worksheet as they are made: numbers (precision 6) and texts.
struct PlsSheet {
    // Borrowed, not owned: the caller keeps the window in its unique_ptr and releases it only
    // after the last column is in.
    BXTableWindow* window;
    // Index the next appended column will get. It matches the sheet only while the sheet starts
    // without columns and every column is added through this struct.
    long next = 0;
    // Returns the new column's index, or -1 when the append fails; next then stays put, so later
    // columns still land where they are counted. Null values or n of 0 leave an empty column under
    // the name. The rows must already exist, which is why Execute appends them first.
    long Number(const std::string& name, const double* values, long n, long firstRow = 0)
    {
        // A local copy, because the append takes a writable character pointer and name is const.
        std::string text = name;
        if (!window->ExecuteAppendColumns(1, text.data())) return -1;
        const long column = next++;
        if (values && n > 0) window->GetVirtualDataBase()->SetValuesInSingleSheetDB(firstRow, column, const_cast<double*>(values), n);
        if (VariableDescription* d = window->GetVariableDescriptionForTableWindowCreateIfNotExist(column)) d->SetNumericFormat(6);
        return column;
    }
    // Counts columns as Number does, so both kinds can be mixed in one sheet. Text r goes to row
    // r, starting at the top.
    long Texts(const std::string& name, const std::vector<std::string>& texts)
    {
        std::string text = name;
        if (!window->ExecuteAppendColumns(1, text.data(), 15)) return -1;
        const long column = next++;
        for (size_t r = 0; r < texts.size(); ++r) window->GetVirtualDataBase()->SetTextValue((long)r, column, texts[r].c_str());
        return column;
    }
};

} // namespace

StatisticsPartialLeastSquares::StatisticsPartialLeastSquares(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsPartialLeastSquares")
{
}

int StatisticsPartialLeastSquares::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // Without a parent palette there is nothing to install into.
    if (!parent) return 0;
    char tolerance[] = "PLS Tolerance:", toleranceText[] = "1e-06", components[] = "Number of Components:", four[] = "4",
         none[] = "No Training File Defined", choose[] = "Choose a Training Data Set";
    char* chooseTitles[] = {choose};
    // The chain stops at the first control that fails and the installation returns 0. The indices
    // given here are the ones read back later: check boxes 0 to 3 as control type 2, the tolerance
    // as edit field 0 and the component count as control 1 of type 3. Renumbering one means
    // changing Execute and the enabling code too.
    if (!InstallBrowsers({{"Independent, >= 2 Numeric", 9}, {"Dependent, >= 1 Numeric", 9}}) ||
        !InstallCheck(0, "Use the Selected Training File for Calibration", 1) ||
        !InstallCheck(1, "Repeatedly Rotate Out One Sample", 0) ||
        !InstallCheck(2, "Variance-Scale Independent Variables", 1) ||
        !InstallCheck(3, "Variance-Scale Dependent Variable(s)", 1) ||
        !parent->InstallEditField(0, tolerance, toleranceText) || !parent->InstallEditField(1, components, four) ||
        !parent->InstallStaticTextImageWell(0, none) || !InstallComputeRow() ||
        !parent->InstallActionButtonRowInStatPalette(1, chooseTitles, 1))
        return 0;
    return FinishInstall();
}

// Only adjusts which boxes can be used and returns 1 in every case; the selections are checked in
// Execute, where each problem has its own message.
int StatisticsPartialLeastSquares::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 1;
    BaseWindow* training = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    parent->FillInTheSeparateTrainingWindow(&training, &names);
    parent->EnableControlForControlType(2, 0, training != nullptr);
    // Leaving out one sample works on the active view alone, so its box is disabled while a
    // training window is present and chosen for calibration.
    parent->EnableControlForControlType(2, 1, !training || parent->GetControlValueForControlType(2, 0) != 1);
    return 1;
}

void StatisticsPartialLeastSquares::ButtonClickedWithIndex(long row, long button, BXVirtualDataBase* view)
{
    // Only the row with the training data button is handled, which was installed as row 1; other
    // rows are ignored.
    if (!parent || row != 1 || (button != 0 && button != 1)) return;
    parent->DoOpenFileSelecter(button == 0 ? 1 : 0, view);
}

void StatisticsPartialLeastSquares::Execute(BXVirtualDataBase* data)
{
    if (!parent) return;
    BaseWindow* training = nullptr;
    SearchableBxNamedObjectList* trainingNames = nullptr;
    parent->FillInTheSeparateTrainingWindow(&training, &trainingNames);
    // The box alone is not enough: it may still be ticked when no training window exists, and the
    // active view then serves as its own calibration set.
    const bool trainingMode = training && parent->GetControlValueForControlType(2, 0) == 1;
    BXVirtualDataBase* calibration = trainingMode ? training->GetVirtualDataBase() : data;
    // A training set switches the validation off even if its box is still ticked, matching the
    // disabled state of that control.
    const bool crossValidate = !trainingMode && parent->GetControlValueForControlType(2, 1) == 1;
    if (!calibration || !data) return Say("No Training Dataset Defined !");
    const int scaleX = parent->GetControlValueForControlType(2, 2) == 1;
    const int scaleY = parent->GetControlValueForControlType(2, 3) == 1;
    double tolerance = parent->GetDFPControlValueForControl(0);
    const long components = parent->GetControlValueForControlType(3, 1);
    // Written as a negated comparison so that a NaN from the field is also replaced by 0.01; a
    // plain "greater than" would let it through.
    if (!(tolerance <= 0.01)) {
        Say("*WARNING* PLS tolerance larger than 0.01, Set to 0.01");
        tolerance = 0.01;
    }
    long p = 0, q = 0;
    // The same selection is fetched twice because the remapping below rewrites the calibration
    // copy in place with the calibration view's column numbers, while the prediction copy must
    // keep those of the active view.
    std::unique_ptr<long[]> xCal(parent->GetSelectionListForVariableList(0, &p));
    std::unique_ptr<long[]> xPred(parent->GetSelectionListForVariableList(0, &p));
    if (!xCal || !xPred) return Say("No Independent Variables Selected !");
    if (p <= 1) return Say("Use Linear Regression when there is only 1 Independent Variable !");
    if (components > p) return Say("You cannot extract more components than the number of independent variables !");
    // 0 asks for every component the data allow; below that there is no count to extract.
    if (components < 0) return Say("The number of components cannot be negative !");
    std::unique_ptr<long[]> yCal(parent->GetSelectionListForVariableList(1, &q));
    std::unique_ptr<long[]> yPred(parent->GetSelectionListForVariableList(1, &q));
    if (!yCal || !yPred) return Say("No Dependent Variables Selected !");
    if (q > p) return Say("The number of dependent variables should not exceed the number of independent variables !");

    char missing[BXVirtualDataBase::kRemapMissingNameSize] = "";
    // Silent while missing is empty, so it can be called on any exit after this point.
    auto report = [&]() {
        if (missing[0]) Say((std::string("This variable was not found in the prediction data set: ") + missing).c_str());
    };
    // Independents first, then dependents; a failure in the first skips the second, so missing
    // describes the list that failed.
    if (!calibration->RemapSelectionListToYourOwnVariableList(xCal.get(), p, data, missing) ||
        !calibration->RemapSelectionListToYourOwnVariableList(yCal.get(), q, data, missing)) {
        Say("The Independent variables does not match between the Training and Prediction Datasets !");
        return report();
    }
    // Calibration: independents and dependents over the rows where all are defined.
    std::vector<int32_t> calibrationList;
    // Independents first, dependents after them. With p = 5 and q = 2, arrays 0 to 4 are the
    // independents and calArrays + 5 starts the dependents; the calculator call depends on this
    // layout.
    for (long i = 0; i < p; ++i) calibrationList.push_back((int32_t)xCal[i]);
    for (long d = 0; d < q; ++d) calibrationList.push_back((int32_t)yCal[d]);
    std::unique_ptr<DefinedDataArrays> cal = FetchArrays(calibration, calibrationList.data(), p + q, 1);
    if (!cal) return report();
    const long nCal = cal->GetNumberOfDefinedObjects();
    double** calArrays = cal->GetDefinedDFPArrays();
    // Prediction: the active view's independents; its observed dependents when they can be
    // read over the same rows.
    std::vector<int32_t> predictionList;
    for (long i = 0; i < p; ++i) predictionList.push_back((int32_t)xPred[i]);
    // Read before the dependents join the list, so an object lacking only an observed dependent
    // still counts here.
    std::unique_ptr<DefinedDataArrays> predX = FetchArrays(data, predictionList.data(), p, 1);
    if (!predX) return report();
    for (long d = 0; d < q; ++d) predictionList.push_back((int32_t)yPred[d]);
    // Without observed dependents the prediction stands on the independents alone.
    std::unique_ptr<DefinedDataArrays> predXY =
        FetchArrays(data, predictionList.data(), p + q, 1, NothingKept::LeaveToTheMethod);
    // Adding dependents can only remove rows. Equal counts therefore mean the same rows: with 20
    // objects on the independents and 18 with the dependents, observed is false and all 20 are
    // predicted without a comparison.
    const bool observed = predXY && predXY->GetNumberOfDefinedObjects() == predX->GetNumberOfDefinedObjects();
    DefinedDataArrays* prediction = observed ? predXY.get() : predX.get();
    const long nPred = prediction->GetNumberOfDefinedObjects();
    double** predArrays = prediction->GetDefinedDFPArrays();

    // Builds one calculator on the arrays fetched above, which must outlive the call. Both a
    // failed allocation and a constructor that leaves ok at 0 come back as null, so callers need a
    // single test. Without observed dependents it gets a null pointer and a count of 0 for them.
    auto calculate = [&](int leaveOneOut) {
        int ok = 0;
        std::unique_ptr<PLSCalculatorClass> pls(new (std::nothrow) PLSCalculatorClass(
            calArrays + p, q, nCal, calArrays, p, nCal, observed ? predArrays + p : nullptr, q, observed ? nPred : 0,
            predArrays, p, nPred, tolerance, leaveOneOut, scaleY, scaleX, components, 0, nullptr, &ok));
        if (!pls || !ok) pls.reset();
        return pls;
    };
    std::vector<std::vector<double>> fullModel;
    if (crossValidate) {
        std::unique_ptr<PLSCalculatorClass> full = calculate(0);
        if (!full) return report();
        // The predictions with the last extracted component are copied out, since the full
        // calculator and its arrays are gone at the end of this block.
        for (long d = 0; d < q; ++d)
            fullModel.emplace_back(full->predicted[full->componentsOut - 1][d],
                                   full->predicted[full->componentsOut - 1][d] + full->objectsOut);
    }
    std::unique_ptr<PLSCalculatorClass> pls = calculate(crossValidate ? 1 : 0);
    if (!pls) return report();
    // The sheets are sized by what the calculator delivered, not by the typed count, which may be
    // 0.
    const long c = pls->componentsOut, m = pls->objectsOut;
    // Names come from the calibration view, so they are looked up with the remapped numbers; yPred
    // would point at the wrong columns when a training set is used.
    auto dependentName = [&](long d) {
        const char* name = calibration->GetPointerToVariableName(yCal[d]);
        return std::string(name ? name : "");
    };
    auto independentName = [&](long i) {
        const char* name = calibration->GetPointerToVariableName(xCal[i]);
        return std::string(name ? name : "");
    };

    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    // Cleared when a sheet cannot be created; the closing message is then left out, though a sheet
    // that was made stays.
    bool allMade = true;
    std::unique_ptr<BXTableWindow> predictions(CreateHiddenResultWorksheet(
        RegressionSheetNameUseName(crossValidate ? "PLS Predictions RR_" : "PLS Predictions_").c_str()));
    if (predictions && predictions->GetVirtualDataBase()) {
        char ob[] = "Ob";
        // Rows go in before any column, so that the values written by PlsSheet have cells to land
        // in.
        predictions->ExecuteAppendRows(m, ob);
        PlsSheet sheet{predictions.get()};
        if (observed) {
            for (long d = 0; d < q; ++d) {
                const std::string D = dependentName(d);
                // The observed dependents follow the p independents in the prediction arrays, so
                // this offset is valid only under observed.
                const double* obs = predArrays[p + d];
                const double* fitted = pls->predicted[c - 1][d];
                std::vector<double> difference(m);
                for (long i = 0; i < m; ++i) difference[i] = obs[i] - fitted[i];
                sheet.Number("Obs_" + D, obs, m);
                sheet.Number((crossValidate ? "P_CV_" : "P_FM_") + D, fitted, m);
                sheet.Number(kDelta + std::string("_") + D, difference.data(), m);
                if (crossValidate && d < (long)fullModel.size()) {
                    sheet.Number("P_FM_" + D, fullModel[d].data(), m);
                    // The validated predictions are x and the full model's are y, as the f(CV)
                    // label says. Slope, intercept and squared correlation fill the rows below the
                    // label.
                    LinearTrendObject line(fitted, fullModel[d].data(), m, 0);
                    sheet.Texts("Reg. FM vs CV [" + std::to_string(d + 1) + "]",
                                {"f(CV)=ax+b [" + std::to_string(d + 1) + "]", "a = " + PlsNumber(line.slope),
                                 "b = " + PlsNumber(line.intercept), "R^2 = " + PlsNumber(line.r * line.r)});
                }
            }
        }
        // One column per component count and dependent. The last pass, k = c - 1, writes the same
        // predictions that the comparison above used as fitted values.
        for (long k = 0; k < c; ++k)
            for (long d = 0; d < q; ++d) {
                const std::string name = "P_" + std::to_string(k + 1) + "PC_" + dependentName(d);
                sheet.Number(name, pls->predicted[k][d], m);
                bool errors = m > 0;
                // A single undefined error drops both the error column and its standard deviation
                // for this component and dependent; with no objects neither is written.
                for (long i = 0; i < m && errors; ++i) errors = PlsDefined(pls->errors[k][d][i]);
                if (errors) {
                    sheet.Number(kDelta + name, pls->errors[k][d], m);
                    // One number per component and dependent, so only the first row is filled.
                    sheet.Number(name + "_SD(Err)", &pls->errorSD[k][d], 1);
                }
            }
        ShowResultWorksheetBehindViewer(predictions.release(), viewer, 1);
    } else {
        allMade = false;
    }
    // A validation run refits with objects left out, so the vectors of one model are written only
    // when the calculator ran once on all calibration objects.
    if (!crossValidate) {
        std::unique_ptr<BXTableWindow> coefficients(
            CreateHiddenResultWorksheet(RegressionSheetNameUseName("PLS Coeffefficients_").c_str()));
        if (coefficients && coefficients->GetVirtualDataBase()) {
            char ob[] = "Ob";
            // The columns differ in length, so the longest sets the row count. With p = 6, q = 2
            // and c = 3 there are 6 rows, and the dependents fill only the first 2.
            coefficients->ExecuteAppendRows(std::max({p, q, c}), ob);
            PlsSheet sheet{coefficients.get()};
            std::vector<std::string> independents, dependents, parts;
            for (long i = 0; i < p; ++i) independents.push_back(independentName(i));
            for (long d = 0; d < q; ++d) dependents.push_back(dependentName(d));
            for (long k = 0; k < c; ++k) parts.push_back("PC" + std::to_string(k + 1));
            sheet.Texts("Indep. Var", independents);
            sheet.Number("w", pls->lastWeights, p);
            sheet.Number("p", pls->lastLoadings, p);
            sheet.Texts("Dep. Var", dependents);
            sheet.Number("q", pls->lastResponseLoadings, q);
            sheet.Texts("Component", parts);
            sheet.Number("b", pls->innerCoefficients, c);
            ShowResultWorksheetBehindViewer(coefficients.release(), viewer, 1);
        } else {
            allMade = false;
        }
    }
    if (allMade) Say("PLS OK");
    report();
}
