// Multiple regression: the summary table, the ANOVA table with its partial rows, and the
// result worksheet.
#include "statistics/methods/regression/MultipleRegression.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/fit/RegressionAnova.h"
#include "numerics/regression/MultipleRegression.h"
#include "numerics/stats/SampleSummaries.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

const char* const kCheckData = "Check that the data is appropriate for this analysis.";
const char* const kBeta = "\xCE\xB2";

// NaN, the infinities and the undefined marker all count as no value. The text helpers below turn
// such a number into an empty string, which leaves its cell blank.
bool MrDefined(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

std::string MrGeneral(double v)
{
    if (!MrDefined(v)) return std::string();
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, v);
    return text;
}

std::string MrPText(double p)
{
    if (!MrDefined(p)) return std::string();
    char text[kNumberTextMaximum];
    realtostrP(text, sizeof text, p);
    return text;
}

// Two decimals from the threshold up, the shortest form below it.
std::string MrHonoured(double v, int decimals, double threshold)
{
    if (!MrDefined(v)) return std::string();
    char text[kNumberTextMaximum];
    realtostrHonorIfLargerThen(text, sizeof text, v, decimals, threshold);
    return text;
}

// One regression: coefficients (intercept first), fitted values and the ANOVA numbers.
struct RegressionFit {
    // b[0] is the intercept and b[k + 1] belongs to predictor k. Mutiple_Regression_Alg_II, used
    // for the summary table, orders its results differently.
    std::unique_ptr<double[]> b, fitted, residuals;
    double r2 = 0, F = 0, see = 0;
    long df[3] = {0, 0, 0};
    // In the order regression, residual, total, like df. The total has no mean square, hence only
    // two in ms.
    double ss[3] = {0, 0, 0}, ms[2] = {0, 0}, anovaF = 0, p = 0;
    // False when the fit succeeded but its ANOVA did not. The run then leaves out the table and
    // still fills the worksheet, so ss, ms and p must not be used without this test.
    bool anova = false;
};

// Fits y on the predictors; false when the system is singular.
bool FitRegression(double* y, std::vector<double*>& x, long N, RegressionFit* fit)
{
    double *b = nullptr, *fitted = nullptr, *residuals = nullptr;
    if (!Calculate_Multiple_Regressiong(y, x.data(), (int)N, (int)x.size(), &b, &fitted, &residuals, &fit->r2, &fit->F,
                                        &fit->see))
        return false;
    // The solver hands over three new arrays and the fit owns them from here. The plain pointer
    // fitted stays valid for the ANOVA call below, because the fit still holds the array.
    fit->b.reset(b);
    fit->fitted.reset(fitted);
    fit->residuals.reset(residuals);
    fit->anova = AnovaTableForPlain_LinReg(y, fitted, N, (long)x.size(), 0, &fit->df[0], &fit->df[1], &fit->df[2],
                                           &fit->ss[0], &fit->ss[1], &fit->ss[2], &fit->ms[0], &fit->ms[1],
                                           &fit->anovaF, &fit->p);
    return true;
}

// The regression sum of squares of the model without each predictor in turn, every
// refit on the full model's rows; empty when one refit fails.
std::vector<double> ReducedRegressionSums(double** arrays, long n, long N)
{
    // One refit for each predictor: with three of them the models are {1, 2}, {0, 2} and {0, 1},
    // always against arrays[n], the dependent. The arrays were built once for all the variables,
    // so the sums rest on the same rows and can be subtracted from the full model's.
    std::vector<double> sums;
    for (long i = 0; i < n; ++i) {
        std::vector<double*> others;
        for (long k = 0; k < n; ++k)
            if (k != i) others.push_back(arrays[k]);
        RegressionFit reduced;
        // One failure drops all the partial results, so a caller never meets a list with gaps: it
        // holds either n sums or none.
        if (!FitRegression(arrays[n], others, N, &reduced) || !reduced.anova) return {};
        sums.push_back(reduced.ss[0]);
    }
    return sums;
}

} // namespace

StatisticsMultipleRegression::StatisticsMultipleRegression(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsMultipleRegression")
{
}

int StatisticsMultipleRegression::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Independent, >= 2 Numeric", 9}, {"Dependent, 1 Numeric", 2}}) ||
        !InstallComputeRow() || !InstallCheck(0, "Include Partial Regression ANOVA", 0) ||
        !InstallCheck(1, "Color Code Probabilities", 0) || !InstallCheck(2, "Include Regression Summary", 0))
        return 0;
    return FinishInstall();
}

int StatisticsMultipleRegression::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const long n = SelectedVariableCount(0);
    // A partial test compares the model with one that lacks a predictor, so it needs at least two.
    // The colour choice depends on the partial one and is enabled only while that is checked.
    parent->EnableControlForControlType(2, 0, n > 1);
    parent->EnableControlForControlType(2, 1, n > 1 && parent->GetControlValueForControlType(2, 0) == 1);
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void StatisticsMultipleRegression::SendSummaryTable(BXVirtualDataBase* view, int32_t* list, long n)
{
    // list holds the n predictors followed by the dependent, which makes arrays[n] the dependent
    // here and in Execute.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list, n + 1, 1);
    if (!data) return;
    const long N = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    // Column 0 the dependent, columns 1..n the predictors; rows 1..N.
    std::vector<std::vector<double>> storage((size_t)n + 1, std::vector<double>((size_t)N + 2, 0.0));
    // The algorithm takes row pointers that count from 1, so element 0 of each column stays 0. For
    // n = 2, column 0 is filled from arrays[2], and columns 1 and 2 from arrays[0] and arrays[1].
    std::vector<double*> columns((size_t)n + 1);
    for (long c = 0; c <= n; ++c) {
        double* source = arrays[c == 0 ? n : c - 1];
        for (long j = 0; j < N; ++j) storage[c][j + 1] = source[j];
        columns[c] = storage[c].data();
    }
    // On return, entries 0 to n - 1 belong to the predictors and entry n to the intercept, which
    // is why the "Intercept" row below is asked for with k = n.
    std::vector<double> means(n + 2), variances(n + 2), sds(n + 2), b(n + 2), beta(n + 2), se(n + 2), t(n + 2), p(n + 2);
    double r2 = 0, F = 0, see = 0, adjusted = 0, df1 = 0, df2 = 0, pF = 0;
    if (!Mutiple_Regression_Alg_II(n, means.data(), variances.data(), sds.data(), b.data(), beta.data(), se.data(),
                                   t.data(), p.data(), r2, F, see, adjusted, df1, df2, pF, N, columns.data()))
        return;
    // The degrees of freedom are the rows less the predictors and the intercept: 30 rows and 3
    // predictors leave 26.
    const double tc = GetCriticalTwoTailed_t(95, N - n - 1);

    // Row 0 is the title, 2 the headings, 4 the intercept, 5 to n + 4 the predictors and n + 6 the
    // summary line, with thin spacer rows at 1, 3 and n + 5. For n = 3 that makes 10 rows, the
    // last being row 9.
    std::unique_ptr<BXTableObjects> table = NewStatisticsResultTable(60, 12, 7, n + 7);
    if (!table) return;
    BXTableObjects* tb = table.get();
    tb->SetColumnWidth(0, 120);
    const long heights[4] = {14, 3, 14, 3};
    for (long row = 0; row < 4; ++row) tb->SetRowHeight(row, heights[row]);
    for (long row : {0L, 1L, 3L, n + 5, n + 6})
        for (long c = 0; c < 7; ++c) tb->SetColumnDividerOnOff(c, row, 0);
    SetTableTitle(tb, "Regression Summary");
    const char* heads[7] = {"Parameter", kBeta, "Std Error", "t", "p", "95% LCL", "95% UCL"};
    for (long c = 0; c < 7; ++c) {
        tb->SetCellContent(c, 2, heads[c]);
        tb->SetCellFontStyle(c, 2, kBXItalic);
        tb->SetCellTextJustification(c, 2, kTableJustifyCentre);
    }
    auto parameterRow = [&](long row, const std::string& name, long k) {
        tb->SetCellContent(0, row, name.c_str());
        // The limits are the coefficient plus and minus tc standard errors: 2 with an error of 0.5
        // and tc = 2.06 gives 0.97 and 3.03. Without a usable error or tc both cells stay blank.
        const double lcl = MrDefined(se[k]) && MrDefined(tc) ? b[k] - tc * se[k] : UNDEFINED_VALUE;
        const double ucl = MrDefined(se[k]) && MrDefined(tc) ? b[k] + tc * se[k] : UNDEFINED_VALUE;
        const std::string cells[6] = {MrGeneral(b[k]), MrGeneral(se[k]), MrGeneral(t[k]), MrPText(p[k]), MrGeneral(lcl), MrGeneral(ucl)};
        for (long c = 1; c <= 6; ++c) {
            tb->SetCellContent(c, row, cells[c - 1].c_str());
            tb->SetCellTextJustification(c, row, kTableJustifyCentre);
        }
    };
    parameterRow(4, "Intercept", n);
    for (long k = 0; k < n; ++k) {
        const char* name = view->GetPointerToVariableName(list[k]);
        parameterRow(5 + k, name ? name : "", k);
    }
    tb->SetRowHeight(n + 5, 3);
    const std::string summary = "R!S2; = " + MrGeneral(r2) + "  Adjusted R!S2; = " + MrGeneral(adjusted) + "  F = " +
                                MrGeneral(F) + "  df = " + MrGeneral(df1) + " & " + MrGeneral(df2) + "  p = " + MrPText(pF);
    tb->SetCellContent(0, n + 6, summary.c_str());
    // The summary is far wider than its column, so clipping is off for this cell and the dividers
    // of its row were taken away above.
    tb->SetClippingStateForCell(0, n + 6, 0);
    tb->SetCellTextJustification(0, n + 6, kTableJustifyTableCentre);
    tb->SetCellFontStyle(0, n + 6, kBXItalic);
    FinishAndSendTable(std::move(table));
}

void StatisticsMultipleRegression::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long n = 0;
    std::unique_ptr<int32_t[]> independents = SelectedDataViewList(0, &n);
    if (!independents || n <= 0) return;
    const long dependent = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (dependent < 0) return;
    int type = 1;
    // A variable of another type only brings a warning and the run continues. The predictors are
    // checked the same way below, with one warning however many of them are affected.
    if (view->GetTheVariableTypeFromIndex(dependent, &type) && type != 1) {
        Core_Sys_Beep(100);
        Say("Warning: The dependent variable is not of type number.");
        Say(kCheckData);
    }
    std::vector<int32_t> list(independents.get(), independents.get() + n);
    // The dependent must come last: arrays[n], list[n] and name(n) all rely on it.
    list.push_back((int32_t)dependent);
    for (long k = 0; k < n; ++k)
        if (view->GetTheVariableTypeFromIndex(list[k], &type) && type != 1) {
            Core_Sys_Beep(100);
            Say("Warning: At least one of the independent variables is not of type number.");
            Say(kCheckData);
            break;
        }
    // Works on arrays of its own and comes before the question below, so the summary is already
    // placed if the user then declines. Its failure does not stop the rest of the run.
    if (parent->GetControlValueForControlType(2, 2) == 1) SendSummaryTable(view, list.data(), n);

    // The count is tested again, because a disabled check box can still hold a 1 from an earlier
    // selection.
    const bool partial = n >= 2 && parent->GetControlValueForControlType(2, 0) == 1;
    const bool colours = parent->GetControlValueForControlType(2, 1) == 1;
    if (partial && n > kPartialRegressionTableLimit &&
        !ShallWeProceedWithThisOperation(
            "Testing for significance of partial regression of a large number of variables is not effective and "
            "potentially very time consuming !",
            "The results will not fit in a table and will be placed in the  worksheet.  Do you still want to proceed "
            "with this potentially time consuming operation ?"))
        return;

    std::unique_ptr<BXTableWindow> sheet(
        CreateHiddenResultWorksheet(RegressionSheetNameUseName("Multiple_Regression").c_str()));
    if (!sheet || !sheet->GetVirtualDataBase()) return;
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    // Gives the worksheet away, so it may run only once on any path. Every exit from here on goes
    // through it, and an early one shows the sheet as far as it was filled.
    auto show = [&]() { ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1); };

    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.data(), n + 1, 1);
    if (!data) return show();
    const long N = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    std::vector<double> reduced = partial ? ReducedRegressionSums(arrays, n, N) : std::vector<double>();
    // Empty stands both for partial tests that were not asked for and for a refit that failed.
    // From here on this flag, not partial, decides what is written.
    const bool partials = !reduced.empty();

    std::vector<double*> x(arrays, arrays + n);
    RegressionFit fit;
    if (!FitRegression(arrays[n], x, N, &fit)) {
        Say("Solution close to singular: no meaningful regression equation !");
        return show();
    }
    // The partial F of predictor k and its p, against the full model's residual mean square.
    P_Values probabilities;
    // With a regression sum of 120 for the full model, 100 without predictor k and a residual mean
    // square of 5, F is (120 - 100) / 5 = 4, on 1 and N - n - 1 degrees of freedom. A residual
    // mean square of 0 gives no F. Reads reduced[k], so it may be called only when partials is
    // true.
    auto partialF = [&](long k) { return fit.ms[1] != 0 ? (fit.ss[0] - reduced[k]) / fit.ms[1] : UNDEFINED_VALUE; };
    auto partialP = [&](long k) {
        const double F = partialF(k);
        return MrDefined(F) ? probabilities.FishF(F, 1, (double)(N - n - 1)) : UNDEFINED_VALUE;
    };
    auto name = [&](long k) {
        const char* text = view->GetPointerToVariableName(list[k]);
        return std::string(text ? text : "");
    };

    if (fit.anova) {
        // Above the limit the table keeps its three main rows and the partial p values go to the
        // worksheet alone.
        const bool rows = partials && n <= kPartialRegressionTableLimit;
        // One row for each predictor and a thin spacer before and after them. For n = 3 the
        // predictors take rows 4 to 6, the spacers 3 and 7, and the residual, total and equation
        // rows move to 8, 9 and 11 of 12.
        const long extra = rows ? n + 2 : 0;
        std::unique_ptr<BXTableObjects> table = NewStatisticsResultTable(60, 14, 6, 7 + extra);
        if (!table) return show();
        BXTableObjects* t = table.get();
        SetStatisticsColumnWidths(t, {{1, 65}, {0, 85}});
        const long residualRow = 3 + extra, totalRow = 4 + extra, spacer = 5 + extra, equationRow = 6 + extra;
        for (long row : {0L, spacer, equationRow})
            for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, row, 0);
        t->SetRowHeight(spacer, 3);
        t->SetCellContent(2, 0, "Multiple Regression ANOVA");
        t->SetClippingStateForCell(2, 0, 0);
        t->SetCellFontStyle(2, 0, kBXBold);
        const char* heads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
        for (long c = 0; c < 6; ++c) {
            t->SetCellContent(c, 1, heads[c]);
            if (c > 0) t->SetCellFontStyle(c, 1, kBXItalic);
        }
        auto put = [t](long c, long row, const std::string& text) { t->SetCellContent(c, row, text.c_str()); };
        const char* sources[3] = {"Regression", "Residual", "Total"};
        const long sourceRows[3] = {2, residualRow, totalRow};
        for (long line = 0; line < 3; ++line) {
            const long row = sourceRows[line];
            put(0, row, sources[line]);
            put(1, row, MrHonoured(fit.ss[line], 2, 0.1));
            put(2, row, MrGeneral((double)fit.df[line]));
            if (line < 2) put(3, row, MrHonoured(fit.ms[line], 2, 0.1));
        }
        put(4, 2, MrHonoured(fit.anovaF, 2, 0.1));
        put(5, 2, MrPText(fit.p));
        if (rows) {
            t->SetRowHeight(3, 3);
            t->SetRowHeight(n + 4, 3);
            for (long k = 0; k < n; ++k) {
                const long row = 4 + k;
                // What the predictor adds to a model that already has all the others. It has one
                // degree of freedom, so the same number is also its mean square.
                const double ss = fit.ss[0] - reduced[k];
                put(0, row, name(k));
                put(1, row, MrHonoured(ss, 2, 0.1));
                put(2, row, "1");
                put(3, row, MrHonoured(ss, 2, 0.1));
                if (fit.ms[1] != 0) {
                    put(4, row, MrHonoured(partialF(k), 2, 0.1));
                    put(5, row, colours ? MrHonoured(partialP(k), 3, 0.001) : MrPText(partialP(k)));
                }
            }
        }
        std::string equation;
        if (n <= 4) {
            equation = "Y = " + MrGeneral(fit.b[0]);
            // Coefficients 1.5, 2 and -0.3 for predictors A and B read "Y = 1.5 +2 * A -0.3 * B";
            // the negative one brings its own sign.
            for (long k = 0; k < n; ++k)
                equation += (fit.b[k + 1] > 0 ? " +" : " ") + MrGeneral(fit.b[k + 1]) + " * " + name(k);
            equation += "  !IR;!S2;= " + MrGeneral(fit.r2);
        } else {
            // With more than four predictors the equation would outgrow the table. The
            // coefficients are in the worksheet's third column in either case.
            equation = "Congested table: Regression parameters in worksheet.  !IR;!S2;= " + MrGeneral(fit.r2);
        }
        put(2, equationRow, equation);
        t->SetClippingStateForCell(2, equationRow, 0);

        // The alignment of the whole table comes first, so that the title and equation cells keep
        // the one set for them afterwards.
        CentreStatisticsTableLeftFirstColumn(t, 0);
        t->SetCellTextJustification(2, 0, kTableJustifyTableCentre);
        t->SetCellTextJustification(2, equationRow, kTableJustifyTableCentre);
        // Column 5 holds the p values. The selection serves the colouring only and is cleared
        // before the table is sent. Without a viewer or its palette the table goes out uncoloured.
        if (partials && colours) {
            void* palette = viewer ? viewer->GetPointerToViewersZmapColorPalette() : nullptr;
            if (palette) {
                t->SelectColumn(5);
                t->ColorCodeSelectedCells(static_cast<RGBColor*>(palette));
                t->UnSelectAll();
            }
        }
        FinishAndSendTable(std::move(table));
    }

    // The worksheet: predictions, residuals, coefficients, partial p, then the data.
    BXTableWindow* w = sheet.get();
    BXVirtualDataBase* out = w->GetVirtualDataBase();
    // Type 0 means the call without a type. The text is copied because the call takes a writable
    // pointer.
    auto column = [w](const std::string& text, int type) {
        std::string copy = text;
        return type ? w->ExecuteAppendColumns(1, copy.data(), type) : w->ExecuteAppendColumns(1, copy.data());
    };
    // The order fixes the column numbers used below: 0 predicted, 1 residual, 2 coefficients, then
    // p only with partials, the dependent and the predictors. For n = 2 the dependent is column 4
    // with partials and 3 without.
    if (!column("Predicted", 0) || !column("Residual", 0) || !column("\xCE\xB2[0] to \xCE\xB2[h-1]", 15) ||
        (partials && !column("p Value", 0)) || !column(name(n), 0))
        return show();
    for (long k = 0; k < n; ++k)
        if (!column(name(k), 0)) return show();
    char** objectNames = data->GetDefinedObjectNames();
    ObjectParameters** records = data->GetTheObjectList();
    std::vector<std::string> rows;
    for (long i = 0; i < N; ++i) rows.emplace_back(objectNames && objectNames[i] ? objectNames[i] : "");
    for (long i = 0; i < N; ++i) {
        std::string text = rows[i];
        // Only the last row goes through the ordinary append, so the sheet is refreshed once and
        // not for each of N rows.
        if (!(i + 1 < N ? w->ExecuteAppendRowsNoInvalOrMessaging(1, text.data()) : w->ExecuteAppendRows(1, text.data())))
            return show();
        ObjectParameters* record = out->GetObject(i);
        // Copies the contents of the source row's record, so the new row keeps its attributes
        // without sharing the object.
        if (record && records && records[i]) *record = *records[i];
    }
    // The coefficients take n + 1 rows of their column, which can be more than the data have: 3
    // rows with 4 predictors need 2 more.
    if (N < n + 1) {
        char ob[] = "Ob";
        w->ExecuteAppendRows(n + 1 - N, ob);
    }
    out->SetValuesInSingleSheetDB(0, 0, fit.fitted.get(), N);
    std::vector<double> residuals(N);
    for (long i = 0; i < N; ++i) residuals[i] = arrays[n][i] - fit.fitted[i];
    out->SetValuesInSingleSheetDB(0, 1, residuals.data(), N);
    // Row 0 holds the intercept and row k + 1 the coefficient of predictor k.
    for (long k = 0; k <= n; ++k) {
        const std::string text = std::string("\xCE\xB2[") + std::to_string(k) + "] = " + MrGeneral(fit.b[k]);
        out->SetTextValue(k, 2, text.c_str());
    }
    long next = 3;
    if (partials) {
        // Written at k + 1 to stand beside the same predictor's coefficient; row 0, the intercept,
        // has no partial test.
        if (fit.anova)
            for (long k = 0; k < n; ++k)
                if (fit.ms[1] != 0) out->SetValue(k + 1, next, partialP(k));
        // Moves on even when no p was written, because the column itself exists whenever partials
        // is true. Otherwise the dependent's values would land under "p Value".
        ++next;
    }
    out->SetValuesInSingleSheetDB(0, next++, arrays[n], N);
    for (long k = 0; k < n; ++k) out->SetValuesInSingleSheetDB(0, next++, arrays[k], N);
    show();
}
