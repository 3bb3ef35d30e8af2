// The linear regression family. The fit kind (the "Type:" item) picks the library fit, the
// texts and the tables; every kind delivers the same three outputs. A line the data cannot
// define (all X equal) gets its equation text and nothing computed from it: predictions of
// 0 would give an ANOVA table and fit figures that describe no fit.
#include "statistics/methods/regression/LinearRegression.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/LinearTrend.h"
#include "numerics/fit/RegressionAnova.h"
#include "statistics/framework/tables/RegressionAnovaTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/regression/RegressionWorksheets.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The values are also the one-based item numbers of the "Type:" menu, and each less one is an
// index into kKinds. The four straight lines must stay first and together: Execute tells lines
// from curves by type <= kReducedMajorAxis, and passes type - 1 on as the kind of line, 0 for Y on
// X up to 3 for the reduced major axis.
enum LinearRegressionKind : long {
    kYOnX = 1,
    kThruZero = 2,
    kMajorAxis = 3,
    kReducedMajorAxis = 4,
    kPolynomial = 5,
    kExponential = 6,
    kLogarithmic = 7,
    kPower = 8
};

// One-based like the menu itself, so the order must match the output texts listed in
// InstallYourControls.
enum LinearRegressionOutput : long { kObservedVsPredicted = 1, kPredictedSequence = 2, kPlot = 3 };

struct LinearRegressionKindText {
    const char* item;
    // The null also leaves R² and RMS out of the equation, because one call in Execute makes both
    // the table and the figures.
    const char* anovaTitle;      // null: no ANOVA table
    const char* equationTitle;
    // The four straight lines share 1 here; the chart record tells them apart by its
    // linearTrendKind.
    int curveKind;               // of the chart's curve-fit record
};

// In the order of LinearRegressionKind, and also the source of the "Type:" menu's items, so a row
// moved here without its enum value would give a fit the texts of another.
const LinearRegressionKindText kKinds[8] = {
    {"Y on X", "Y on X Linear", "Linear Regression: Y on X", 1},
    {"Linear Thru Zero", nullptr, "Linear Regression: Thru Zero", 1},
    {"Linear Major Axis", "Major Axis Linear", "Linear Regression: Major Axis", 1},
    {"Linear Reduced Major Axis", "Reduced Major Axis Linear", "Linear Regression: Reduced Major Axis", 1},
    {"Polynomial", "Polynomial", "Polynomial Regression", 2},
    {"Exponential", nullptr, "Exponential Regression", 3},
    {"Logarithmic", "Logarithmic", "Logarithmic Regression", 4},
    {"Power", nullptr, "Power Regression", 5},
};

// The regression and residual sums of squares of a fit, when its figures took them.
struct FitSums {
    // While false, the two sums mean nothing, and the ANOVA table has to be computed from the
    // arrays.
    bool taken = false;
    double regression = 0, residual = 0;
};

// "    R² = 0.9876    RMS = 1.23" as style runs, when the figures can be computed.
// first: the figures' first-pass sums, when the predictions' pass took them.
std::string FitFigures(const double* y, const double* predicted, long n, long parameters, FitSums* sums,
                       const FitFirstPassSums* first)
{
    double r2 = 0, rms = 0;
    sums->taken = (first ? GetCoefficientOfDeterminationAndRMSResidual(y, predicted, n, *first, &r2, &rms, parameters,
                                                                       &sums->regression, &sums->residual)
                         : GetCoefficientOfDeterminationAndRMSResidual(y, predicted, n, &r2, &rms, parameters,
                                                                       &sums->regression, &sums->residual)) == 1;
    // An empty string lets the caller append the result without a test; sums->taken is what tells
    // it that the figures are absent.
    if (!sums->taken) return std::string();
    return "    !IR;!S2; = " + StatisticsNumberText(r2, 4) + "    !IRMS;!sr; = " + StatisticsNumberText(rms);
}

// How many different values the n values hold.
long DistinctValueCount(const double* values, long n)
{
    // Sorts a copy, because the caller's X values are paired with Y by position. Equality is
    // exact: 2, 1, 2 sorts to 1, 2, 2 and counts as 2, while values that differ only in the last
    // digit count separately.
    std::vector<double> sorted(values, values + std::max(n, 0L));
    std::sort(sorted.begin(), sorted.end());
    return (long)(std::unique(sorted.begin(), sorted.end()) - sorted.begin());
}

} // namespace

Statistics_Linear_Regression::Statistics_Linear_Regression(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Linear_Regression")
{
}

int Statistics_Linear_Regression::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    std::vector<std::string> types, orders = {"2", "3", "4", "5", "6"},
                                    outputs = {"Observed vs. Predicted in WS", "Predicted Sequence in WS", "Plot"};
    for (const LinearRegressionKindText& kind : kKinds) types.push_back(kind.item);
    // The pointers refer into the strings of items, so that vector must neither change nor go away
    // before the install call returns. The initial choice is one-based: 3 for "Output:" starts on
    // "Plot".
    auto popUp = [this](int index, const char* label, int initial, std::vector<std::string>& items) {
        std::vector<char*> pointers;
        for (std::string& item : items) pointers.push_back(item.data());
        std::string text = label;
        return parent->InstallPopUpMenuInStatPalette(index, text.data(), initial, pointers.data(), (long)pointers.size());
    };
    char sequenceLabel[] = "Number of X-Y Sequence:", sequenceDefault[] = "100    ";
    // The indexes given here are the ones by which the other methods read the controls: menus 0 to
    // 3 are type, order, output and the chart's own choice, and edit field 0 is the sequence
    // length. The chain stops at the first control that fails to install.
    if (!InstallBrowsers({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}}) ||
        !popUp(0, "Type:", 1, types) || !popUp(1, "Order:", 1, orders) || !popUp(2, "Output:", 3, outputs) ||
        !InstallStandardPopUp(3, -2, 1) || !parent->InstallEditField(0, sequenceLabel, sequenceDefault) ||
        !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int Statistics_Linear_Regression::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // The order matters to the polynomial alone. This runs before the test below, so the menu
    // follows the type even while a variable is still unselected.
    parent->EnableControlForControlType(1, 1, parent->GetControlValueForControlType(1, 0) == kPolynomial);
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void Statistics_Linear_Regression::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long xVariable = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long yVariable = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (xVariable < 0 || yVariable < 0) return Say("Select both a dependent and an independent variable.");
    const long output = parent->GetControlValueForControlType(1, 2);
    bool reduced = false;
    const long m = ClipRegressionSequence(parent->GetControlValueForControlType(3, 0), &reduced);
    // The length is limited whatever the output, but the message appears only for the one output
    // that uses it.
    if (reduced && output == kPredictedSequence) Say("Size of sequence reduced to maximum value.");
    // These titles stand unless a fit replaces them; a vertical line keeps the general equation
    // title.
    std::string equationTitle = "Regression Equation", anovaTitle = " ";

    if (!view) return;
    long type = parent->GetControlValueForControlType(1, 0);
    // Keeps the kKinds index below within its eight rows, whatever the menu returned.
    if (type < kYOnX || type > kPower) type = kYOnX;
    // X first, then Y: the arrays come back in this order and are read as [0] and [1].
    int32_t chosen[2] = {(int32_t)xVariable, (int32_t)yVariable};
    // A line only reads its arrays (and the rows' names and records, for the worksheet): a
    // set the view keeps serves it as it is, where anyone else gets a copy.
    int lent = 0;
    // The deleter holds lent by reference, because the build call sets it only later. lent is
    // therefore declared before data, so that it still exists when data is destroyed and the set
    // goes back.
    auto giveBack = [view, &lent](DefinedDataArrays* set) { view->GiveBackAnArrayBuild(set, lent); };
    std::unique_ptr<DefinedDataArrays, decltype(giveBack)> data(nullptr, giveBack);
    if (type <= kReducedMajorAxis) {
        data.reset(view->BuildDefinedDFPArraysToRead(chosen, 2, 1, -1, &lent));
        // A set without arrays is given back at once and then treated like no set at all, so both
        // cases reach the same message.
        if (data && !data->GetDefinedDFPArrays()) data.reset();
        if (!data) SayNoDefinedSamples();
    } else {
        // Ownership moves from the fetched pointer to this one with its different deleter. lent is
        // still 0 on this path.
        data.reset(FetchArrays(view, chosen, 2, 1).release());
    }
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    double* x = data->GetDefinedDFPArrays()[0];
    double* y = data->GetDefinedDFPArrays()[1];
    if (n < 1 || !x || !y) return;
    std::string xName = view->GetPointerToVariableName(xVariable) ? view->GetPointerToVariableName(xVariable) : "";
    std::string yName = view->GetPointerToVariableName(yVariable) ? view->GetPointerToVariableName(yVariable) : "";

    const LinearRegressionKindText& kind = kKinds[type - 1];
    // Menu item 1 is the text "2", so the item number plus one is the order: item 5 gives order 6.
    const long order = parent->GetControlValueForControlType(1, 1) + 1;

    // Every prediction is written before it is read.
    const auto predicted = std::make_unique_for_overwrite<double[]>((size_t)n);
    // The one description of the fit that the sampled sequence uses. For a curve it calls into the
    // object held by curve, which must stay alive as long as f is called.
    std::function<double(double)> f;
    double xMinimum = 0, xMaximum = 0;
    std::string equation;
    std::unique_ptr<LinearTrendObject> line;
    std::unique_ptr<GeneralizedRegressionObject> curve;
    // The figures' sums are the table's: taken once, for both.
    auto sendAnovaAndFigures = [&](long terms, long parameters, const FitFirstPassSums* first) {
        FitSums sums;
        const std::string figures = FitFigures(y, predicted.get(), n, parameters, &sums, first);
        std::unique_ptr<BXTableObjects> table(
            sums.taken
                ? CreateAnovaTableForRegressionFromSums(n, terms, 0, sums.regression, sums.residual, anovaTitle.data())
                : CreateAnovaTableForRegression(y, predicted.get(), n, terms, 0, anovaTitle.data()));
        FinishAndSendTable(std::move(table));
        equation += figures;
    };

    if (type <= kReducedMajorAxis) {
        line.reset(new (std::nothrow) LinearTrendObject(x, y, n, (int)(type - 1)));
        if (!line) return;
        double a = 0, b = 0;
        // A vertical line is a result to report, not an error: the run goes on to the equation
        // table with this text.
        if (line->failed) {
            equation = "Undefined (Line Vertical)";
        } else {
            a = line->slope;
            b = type == kThruZero ? 0.0 : line->intercept;
            equation = "f = " + StatisticsNumberText(a) + "!BX;";
            char label[] = "f(x) = ax + b ", labelZero[] = "f(x) = ax ";
            if (type == kThruZero) {
                parent->OutputValue(labelZero, a);
            } else {
                parent->OutputValue(label, a, b);
                // A negative number brings its own minus sign, so only a positive intercept needs
                // a plus: slope 2 gives "f = 2!BX; + 3" or "f = 2!BX; -3", and an intercept of 0
                // adds nothing.
                if (b > 0)
                    equation += " + " + StatisticsNumberText(b);
                else if (b < 0)
                    equation += " " + StatisticsNumberText(b);
            }
            equationTitle = kind.equationTitle;
            if (kind.anovaTitle) anovaTitle = kind.anovaTitle;
        }
        xMinimum = line->xMinimum;
        xMaximum = line->xMaximum;
        f = [a, b](double v) { return a * v + b; };
        // f, without a call a value; the figures' first sums go along, each in its order
        // (in locals: a store of a prediction could otherwise be one of them to the compiler).
        double observedSum = 0.0, residualSum = 0.0, fittedSum = 0.0;
        bool undefined = false;
        double* const out = predicted.get();
        for (long i = 0; i < n; ++i) {
            const double o = y[i], p = a * x[i] + b;
            out[i] = p;
            undefined |= o == UNDEFINED_VALUE;
            observedSum += o - 0.0;
            residualSum += (o - p) * (o - p);
            fittedSum += p - 0.0;
        }
        FitFirstPassSums first;
        first.observed = observedSum;
        first.residual = residualSum;
        first.fitted = fittedSum;
        // Tells the figures that an observed value was the undefined marker, since the sums alone
        // would not show that it had been added in.
        first.undefined = undefined;
        // One term and two parameters, the slope and the intercept.
        if (!line->failed && type != kThruZero) {
            sendAnovaAndFigures(1, 2, &first);
        }
    } else {
        const TypeOfGeneralizedRegression curveKind = type == kPolynomial    ? kPolynomialRegression
                                                      : type == kExponential ? kExponentialRegression
                                                      : type == kLogarithmic ? kLogarithmicRegression
                                                                             : kPowerRegression;
        int ok = 0;
        curve.reset(new (std::nothrow) GeneralizedRegressionObject(x, y, n, type == kPolynomial ? order : 2, curveKind, &ok));
        // A curve that cannot be fitted ends the run with no table or output, unlike a vertical
        // line, which still gets its equation table.
        if (!curve || !ok || !curve->OKRegression())
            return Say("The data did not yield a valid result for this type of regression !");
        GeneralizedRegressionObject* fit = curve.get();
        f = [fit](double v) { return fit->GetYValueAtX(v); };
        for (long i = 0; i < n; ++i) predicted[i] = f(x[i]);
        fit->GetXminAndXmax(&xMinimum, &xMaximum);
        // The buffer grows with the number of coefficients: a count of 3 gives 64 + 40 * 4 = 224
        // characters. The size goes along with the pointer.
        std::vector<char> text(64 + 40 * (size_t)(fit->count + 1));
        fit->FillInTheEquationString(text.data(), text.size(), 0);
        equation = text.data();
        equationTitle = kind.equationTitle;
        if (kind.anovaTitle) {
            anovaTitle = kind.anovaTitle;
            // A polynomial through d distinct X values has at most d - 1 terms beyond its
            // constant: a cubic on X of 1 and 2 only is their line, and its F and RMS are on
            // the degrees of freedom of that line, not on those of three terms.
            const long terms = type == kPolynomial ? std::min(order, DistinctValueCount(x, n) - 1) : 1;
            sendAnovaAndFigures(terms, terms + 1, nullptr);
        }
    }

    std::unique_ptr<BXTableObjects> table(
        CreateRegressionEquationTable(xName.data(), yName.data(), equation.data(), equationTitle.data()));
    // The axis fits treat the two variables alike, so the table's labels in column 0 must not call
    // one dependent and the other independent.
    if (table && (type == kMajorAxis || type == kReducedMajorAxis)) {
        table->SetCellContent(0, 2, "Variable 1:");
        table->SetCellContent(0, 3, "Variable 2:");
    }
    FinishAndSendTable(std::move(table));

    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    if (output == kObservedVsPredicted) {
        std::vector<RegressionSheetColumn> columns = {{xName, {}}, {yName, {}}, {yName + "_Pred", {}}, {"Residual", {}}};
        const size_t rows = (size_t)std::max(n, 0L);
        columns[0].values.assign(x, x + rows);
        columns[1].values.assign(y, y + rows);
        columns[2].values.assign(predicted.get(), predicted.get() + rows);
        columns[3].values.resize(rows);
        // Observed minus predicted, so a point above the line has a positive residual.
        for (size_t i = 0; i < rows; ++i) columns[3].values[i] = y[i] - predicted[i];
        // data goes along for the rows' names and records, so it must not have been given back
        // before this point.
        WriteRegressionSheetOverRows(RegressionSheetNameUseName("Observed_vs_pred"), columns, data.get(), viewer);
    } else if (output == kPredictedSequence) {
        WriteRegressionSheetOverSequence(RegressionSheetNameUseName("Predicted_Sequence"),
                                         RegressionSequenceColumns(xName, yName, xMinimum, xMaximum, m, f), m, viewer);
    } else if (output == kPlot) {
        Curve_Fit_Parameters fit;
        Initialize_Curve_Fit_Parameters(&fit);
        fit.curveFitOn = 1;
        fit.curveKind = kind.curveKind;
        // Numbered like the fit itself, so the chart draws the same kind of line as the tables
        // describe.
        if (type <= kReducedMajorAxis) fit.linearTrendKind = (int8_t)(type - 1);
        if (type == kPolynomial) fit.polynomialDegree = (int32_t)order;
        const long first[1] = {xVariable}, second[1] = {yVariable};
        RequestChart(parent->GetControlValueForControlType(1, 3), 24,
                     ChartSettings{}.List(0, first).List(1, second).Data(1, &fit));
    }
}
