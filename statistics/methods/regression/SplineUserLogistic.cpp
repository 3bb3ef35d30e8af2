// The cubic spline, user-defined and logistic regression methods.
#include "statistics/methods/regression/SplineUserLogistic.h"

#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/fit/CurveFitParameters.h"
#include "numerics/fit/Interpolation.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "statistics/methods/requests/ChartRequestMethod.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Sets up, enables and runs three regression kinds from a palette. Install methods lay out the
// controls, and Execute reads them back by control type and slot, so the slots used in the two
// places have to agree. Only the spline is fitted from here: a variable pair becomes two arrays,
// then a curve object whose values fill worksheet columns, or a chart request goes out instead.
// The user-defined kind starts a session with two variables and gets its figures back through a
// separate call, and the logistic kind passes its settings on in a chart request.
const char* const kSelectBoth = "Select both a dependent and an independent variable.";

// The pop-up of a fixed list of items.
int InstallRegressionPopUp(BaseWindow* palette, int index, const char* label, int initial,
                           std::vector<std::string> items)
{
    // The palette call wants writable char pointers, so items is taken by value and the pointers
    // lead into that copy. They are collected once the vector is final and end with this function.
    std::vector<char*> pointers;
    for (std::string& item : items) pointers.push_back(item.data());
    std::string text = label;
    return palette->InstallPopUpMenuInStatPalette(index, text.data(), initial, pointers.data(), (long)pointers.size());
}

std::string VariableName(BXVirtualDataBase* view, long variable)
{
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    const char* name = view->GetPointerToVariableName(variable);
    return name ? name : "";
}

} // namespace

// ---- cubic spline

Statistics_Cubic_Spline::Statistics_Cubic_Spline(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Cubic_Spline")
{
}

int Statistics_Cubic_Spline::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char label[] = "Number in Sequence:", text[] = "100    ";
    // The first control that fails ends the chain and the install returns 0. Output starts at item
    // 3, the plot; Execute compares against these item numbers, so a reordered list needs its
    // tests changed too.
    if (!InstallBrowsers({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}}) ||
        !InstallRegressionPopUp(parent, 0, "Output:", 3,
                                {"Observed vs. Predicted in WS", "Predicted Sequence in WS", "Plot"}) ||
        !InstallStandardPopUp(1, -2, 1) || !parent->InstallEditField(0, label, text) || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int Statistics_Cubic_Spline::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // A negative row means that nothing is selected in that browser; row 0 is a valid choice.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void Statistics_Cubic_Spline::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long xVariable = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long yVariable = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (xVariable < 0 || yVariable < 0) return Say(kSelectBoth);
    const long output = parent->GetControlValueForControlType(1, 0);
    bool reduced = false;
    const long m = ClipRegressionSequence(parent->GetControlValueForControlType(3, 0), &reduced);
    // The length matters to the predicted sequence alone, so the other two outputs stay silent
    // about a clipped value.
    if (reduced && output == 2) Say("Size of sequence reduced to maximum value.");
    if (!view) return;
    // This order fixes the layout of the fetched arrays: index 0 holds the independent values and
    // index 1 the dependent ones.
    int32_t chosen[2] = {(int32_t)xVariable, (int32_t)yVariable};
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, chosen, 2, 1);
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    // The spline takes its count as an int, so a larger n has to be turned away before the cast
    // below.
    if (n < 1 || n > INT32_MAX) return;
    int ok = 0;
    // Failure can show in two ways: a null pointer when memory runs out, or ok left at 0 by the
    // constructor.
    std::unique_ptr<NaturalSpline> spline(new (std::nothrow) NaturalSpline(arrays, 1, 0, (int)n, &ok));
    if (!spline || !ok) return;
    Say("Cubic Spline OK");

    // The chart receives variable indices and fit settings, not the spline built above. That
    // spline still acts as a gate: data that gives none returns earlier and no chart is requested.
    if (output == 3) {
        Curve_Fit_Parameters fit;
        Initialize_Curve_Fit_Parameters(&fit);
        fit.curveFitOn = 1;
        fit.curveKind = 7;
        const long x[1] = {xVariable}, y[1] = {yVariable};
        RequestChart(parent->GetControlValueForControlType(1, 1), 24,
                     ChartSettings{}.List(0, x).List(1, y).Data(1, &fit));
        return;
    }
    const std::string xName = VariableName(view, xVariable), yName = VariableName(view, yVariable);
    const std::string name = RegressionSheetNameWithSuffix("(Spline)");
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    // The lambda holds a plain pointer, so spline must stay alive until the sheet is written; it
    // does, as both end with this function.
    NaturalSpline* s = spline.get();
    auto f = [s](double v) { return s->GetYvalueAtX(v); };
    if (output == 1) {
        std::vector<RegressionSheetColumn> columns = {{xName, {}}, {yName, {}}, {yName + "_Pred", {}}};
        for (long i = 0; i < n; ++i) {
            columns[0].values.push_back(arrays[0][i]);
            columns[1].values.push_back(arrays[1][i]);
            // The curve is evaluated at each observed X, which gives the predicted column the same
            // length and order as the two observed ones.
            columns[2].values.push_back(f(arrays[0][i]));
        }
        WriteRegressionSheetOverRows(name, columns, data.get(), viewer);
    } else if (output == 2) {
        double xMinimum = 0, xMaximum = 0;
        // The sequence spans the range the spline itself reports, and m rows are written whatever
        // the number of observations.
        s->GetXminAndXmax(&xMinimum, &xMaximum);
        WriteRegressionSheetOverSequence(name, RegressionSequenceColumns(xName, yName, xMinimum, xMaximum, m, f), m,
                                         viewer);
    }
}

// ---- user-defined regression

Statistics_UserDef_Regression::Statistics_UserDef_Regression(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_UserDef_Regression")
{
}

int Statistics_UserDef_Regression::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char proceed[] = "Proceed";
    char* titles[] = {proceed};
    // A single action button takes the place of the compute row, since pressing it leads to a
    // session and not directly to a result.
    if (!InstallBrowsers({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}}) ||
        !parent->InstallActionButtonRowInStatPalette(0, titles, 1))
        return 0;
    return FinishInstall();
}

int Statistics_UserDef_Regression::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void Statistics_UserDef_Regression::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    if (!CanYouExecuteAndEnableDisableYourNonExecuteControls())
        return Say("You need to select both an independent and a dependent variable.");
    // Nothing is returned here; the outcome arrives through ResultsAreBeingProvided.
    parent->StartUserDefSessionWithTheseVariables(FirstSelectedVariable(0), FirstSelectedVariable(1));
}

void Statistics_UserDef_Regression::ResultsAreBeingProvided(double* x, double* second, double* third, long count,
                                                            char* line1, char* line2, char* equation,
                                                            SearchableBxNamedObjectList* list, char* xName,
                                                            char* yName, char asTable)
{
    if (!parent) return;
    // When a table is asked for but one of these pointers is null, control falls through to the
    // asTable test further down and nothing is made.
    if (asTable && second && third && line1 && line2 && equation) {
        std::unique_ptr<BXTableObjects> table = NewStatisticsResultTable(60, 12, 2, 7);
        if (!table) return;
        BXTableObjects* t = table.get();
        SetStatisticsColumnWidths(t, {{0, 70}, {1, 250}});
        // Writes a text that belongs to the whole row: it sits in column 0, unclipped so that it
        // can run on into column 1, and centred on the table.
        auto line = [t](long row, const std::string& text) {
            t->SetCellContent(0, row, text.c_str());
            t->SetClippingStateForCell(0, row, 0);
            t->SetCellTextJustification(0, row, kTableJustifyTableCentre);
        };
        // Rows 2 and 3 keep their dividers because they pair a label with a name; the others are
        // spacers or full-width texts.
        for (long row : {0L, 1L, 4L, 5L, 6L})
            for (long column = 0; column < 2; ++column) t->SetColumnDividerOnOff(column, row, 0);
        line(0, std::string("Regression Equation: ") + equation);
        t->SetCellFontStyle(0, 0, kBXBold);
        t->SetRowHeight(1, 3);
        t->SetRowHeight(4, 3);
        t->SetCellContent(0, 2, "Independent Var:");
        t->SetCellContent(0, 3, "Dependent Var:");
        // Without both names the labels remain and the cells beside them stay blank.
        if (xName && yName) {
            t->SetCellContent(1, 2, xName);
            t->SetCellContent(1, 3, yName);
        }
        t->SetClippingStateForCell(1, 2, 0);
        t->SetClippingStateForCell(1, 3, 0);
        line(5, line1);
        line(6, line2);
        // Ownership moves on here, so neither t nor the line lambda may be used afterwards.
        FinishAndSendTable(std::move(table));
        return;
    }
    // The two text lines are required for a worksheet as well, although they are not written into
    // it.
    if (asTable || !x || !second || count <= 0 || !line1 || !line2 || list) return;
    // Names are used as a pair: if either is null, both headings fall back to X and Y.
    const bool named = xName && yName;
    std::vector<RegressionSheetColumn> columns = {{named ? xName : "X", {}}, {named ? yName : "Y", {}}};
    if (third) {
        columns.push_back({"Predicted_Value", {}});
        columns.push_back({"Residual", {}});
    }
    std::vector<std::string> rows;
    for (long i = 0; i < count; ++i) {
        // Row names count from 0, so three results are called Ob0, Ob1 and Ob2.
        rows.push_back("Ob" + std::to_string(i));
        columns[0].values.push_back(x[i]);
        if (third) {
            columns[1].values.push_back(third[i]);
            columns[2].values.push_back(second[i]);
            columns[3].values.push_back(second[i] - third[i]);
        } else {
            columns[1].values.push_back(second[i]);
        }
    }
    WriteRegressionSheet(RegressionSheetNameUseName("User-defined"), columns, rows, nullptr,
                         parent->GetPointerToBaseWindowsParent());
}

// ---- logistic regression

Logistic_Regression::Logistic_Regression(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Logistic_Regression")
{
}

int Logistic_Regression::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // The third browser, for added variables, is optional: neither the enable method nor Execute
    // insists on a selection there.
    if (!InstallBrowsers({{"X, 1 Numeric", 2}, {"Y, 1 Binary", 2}, {"Add Indep. Vars", 9}}) || !InstallComputeRow())
        return 0;
    // The items of the logistic chart's own three option menus.
    const char* labels[3] = {"Type:", "Use:", "Show:"};
    for (int k = 0; k < 3; ++k) {
        ChartRequestPopUp menu;
        // This has to be the chart number that Execute requests, or the item numbers sent there
        // would belong to other menus.
        menu.menuChart = 115;
        menu.menuSlot = k;
        std::vector<std::string> items = ChartRequestMethod::PopUpItems(menu);
        // Menu slot k becomes palette pop-up k, and an empty item list fails the whole install.
        if (items.empty() || !InstallRegressionPopUp(parent, k, labels[k], 1, items)) return 0;
    }
    if (!InstallCheck(0, "Show Observed Probability", 1) || !InstallCheck(1, "Regression Curve Legend Has Precedence", 1) ||
        !InstallCheck(2, "Create Statistics Summary Table", 1))
        return 0;
    return FinishInstall();
}

int Logistic_Regression::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Runs before the selections are tested, so the control follows the "Use:" pop-up even while
    // nothing is selected; item 1 switches it off.
    parent->EnableControlForControlType(4, 2, parent->GetControlValueForControlType(1, 1) != 1);
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void Logistic_Regression::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    const long x[1] = {parent->GetDataBrowserFirstSelectedItemOf(0)};
    const long y[1] = {parent->GetDataBrowserFirstSelectedItemOf(1)};
    if (x[0] < 0 || y[0] < 0) return Say(kSelectBoth);
    long extraCount = 0;
    // The unique_ptr takes over the returned list and frees it on leaving; it must last until the
    // request below has been made.
    std::unique_ptr<long[]> extra(parent->GetSelectionListForVariableList(2, &extraCount));
    // Keeps the count in step with a null list, so that the request is not told of entries that do
    // not exist.
    if (!extra) extraCount = 0;
    const long checks[2] = {parent->GetControlValueForControlType(2, 0), parent->GetControlValueForControlType(2, 1)};
    const long popUps[3] = {parent->GetControlValueForControlType(1, 0), parent->GetControlValueForControlType(1, 1),
                            parent->GetControlValueForControlType(1, 2)};
    // The third check box travels apart from the other two, as the request's data block, and is
    // narrowed to 32 bits for that.
    int32_t summaryTable = (int32_t)parent->GetControlValueForControlType(2, 2);
    RequestChart(1, 115,
                 ChartSettings{}.List(0, x)
                     .List(1, y)
                     .List(2, extra.get(), extraCount)
                     .Checks(checks)
                     .PopUps(popUps)
                     .Data(2, &summaryTable));
}
