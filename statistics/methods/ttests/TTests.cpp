// The single-sample, paired and unpaired t-tests and the paired and unpaired z-tests.
#include "statistics/methods/ttests/TTests.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/stats/SampleSummaries.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace {

// One- and two-tailed p of a t on df degrees: the tail on the side of t's sign.
void TTestTails(double t, long df, double* one, double* two)
{
    // The p comes from tProbablility taken as the area below t, so a positive t needs the
    // complement. With t > 0 and P = 0.975, one is 0.025 and two is 0.05; with t = 0 and P = 0.5,
    // the two-tailed value is 1.
    const double P = tProbablility(t, df);
    *one = t > 0 ? 1 - P : P;
    *two = 2 * *one;
}

// "lower , upper" of an interval; empty when either limit is not a finite number.
std::string TTestInterval(double lower, double upper)
{
    // The undefined marker is compared as well as infinities and NaN, because it is an ordinary
    // double value that could otherwise be printed as a limit. One bad limit drops the whole
    // interval, so a half-open text never reaches the table.
    if (!std::isfinite(lower) || !std::isfinite(upper) || lower == UNDEFINED_VALUE || upper == UNDEFINED_VALUE)
        return std::string();
    char low[kRealToStrMaximum], high[kRealToStrMaximum];
    realtostr(low, sizeof low, lower);
    realtostr(high, sizeof high, upper);
    return std::string(low) + " , " + high;
}

// A number cell that stays empty for a value that is not finite.
void SetTTestNumber(BXTableObjects* t, long column, long row, double value)
{
    // Skipping the call leaves the cell as the new table made it, which is how an infinite
    // variance ends up as a blank row instead of text.
    if (std::isfinite(value)) t->SetCellContent(column, row, value);
}

// The counterpart of SetTTestNumber for p values, which go through SetCellContentP. A NaN p leaves
// its cell blank while the label beside it stays.
void SetTTestP(BXTableObjects* t, long column, long row, double p)
{
    if (std::isfinite(p)) t->SetCellContentP(column, row, p);
}

// Column widths, labels (with their styles) and the rows without dividers; spacer rows
// listed in thin are that high.
struct TTestTableShape {
    long widths[2];
    // One entry for each row, so the array must hold at least rows pointers. Entry 0 is not read
    // because the title takes that cell, and a null or empty entry leaves its cell untouched.
    const char* const* labels;
    long rows;
    // Both ends are included: 5 and 11 set rows 5 to 11 in italic.
    long italicFrom, italicTo;   // label rows set italic
    long boldItalicRow;          // -1 for none
    // An initializer_list only refers to its elements. The shape is therefore built inside the
    // call to NewTTestTable and used there; a copy kept beyond that expression would refer to
    // arrays that are gone.
    std::initializer_list<long> thin;
    long thinHeight;
    std::initializer_list<long> undivided;
};

// Builds the two-column frame with title, labels and styles, and leaves column 1 for the caller to
// fill. A null return means no table was made, and callers have to test for it before taking the
// raw pointer.
std::unique_ptr<BXTableObjects> NewTTestTable(const char* title, const TTestTableShape& shape)
{
    auto table = NewStatisticsResultTable(56, 11, 2, shape.rows);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, shape.widths[0]);
    t->SetColumnWidth(1, shape.widths[1]);
    t->SetCellContent(0, 0, title);
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetClippingStateForCell(0, 0, 0);
    // Starts at 1 so that the title just written to row 0 is kept. Rows 2 and 3 of the two-sample
    // tables may have blank labels here, since SetTTestSampleNames writes them afterwards.
    for (long row = 1; row < shape.rows; ++row)
        if (shape.labels[row] && *shape.labels[row]) t->SetCellContent(0, row, shape.labels[row]);
    for (long row = shape.italicFrom; row <= shape.italicTo; ++row) t->SetCellFontStyle(0, row, kBXItalic);
    if (shape.boldItalicRow >= 0) t->SetCellFontStyle(0, shape.boldItalicRow, kBXBoldItalic);
    for (long row : shape.thin) t->SetRowHeight(row, shape.thinHeight);
    // The dividers are switched off cell by cell, so both columns of a listed row have to be
    // visited.
    for (long row : shape.undivided)
        for (long column = 0; column < 2; ++column) t->SetColumnDividerOnOff(column, row, 0);
    return table;
}

// The rows naming the two samples, rows 2 and 3.
void SetTTestSampleNames(BXTableObjects* t, const TwoSampleTableNames& names)
{
    // The rows are fixed, so each label array that is used with this function must keep 2 and 3
    // for the samples. A missing name leaves only the label, as the name pointers may be null.
    t->SetCellContent(0, 2, names.label1);
    t->SetCellContent(0, 3, names.label2);
    if (names.name1) t->SetCellContent(1, 2, names.name1);
    if (names.name2) t->SetCellContent(1, 3, names.name2);
}

// Pairs the labels of the two-variable tables with the variables' names. The grouped forms pass
// their own TwoSampleTableNames instead, which is how the same table builders come to show "Group
// 1:" and "Group 2:".
TwoSampleTableNames TTestVariableNames(BXVirtualDataBase* view, long first, long second)
{
    return {"Sample 1:", view->GetPointerToVariableName(first), "Sample 2:", view->GetPointerToVariableName(second)};
}

// The texts are shared by the t- and z-tests, so a change of wording here changes the output of
// both, and that of the grouped tests that use the same builders.
const char* const kTTestNoData = "\nAt least one of the sample(variable) has no valid data !\n";
const char* const kTTestTooFew = "\nThis method requires at least 2 data points in each sample !\n";
// Constant samples (or constant differences of pairs, or stated variances of 0) leave the
// statistic without a denominator: said, so that Compute does not seem to do nothing.
const char* const kTTestNoSpread = "\nThe samples have no spread: the statistic cannot be computed !\n";

}  // namespace

// Runs the pooled-variance test on two samples that hold defined values only. A null result with a
// message is a refusal the caller should show; a null result with an empty message means that the
// table itself could not be created.
std::unique_ptr<BXTableObjects> NewUnpairedTTestTable(double* a, int32_t n1, double* b, int32_t n2,
                                                      const TwoSampleTableNames& names, std::string* message)
{
    if (!a || !b || n1 == 0 || n2 == 0) {
        *message = kTTestNoData;
        return nullptr;
    }
    // The empty case was answered above, so this catches a sample of exactly one value, such as n1
    // = 1 and n2 = 3. It must come before the numerical routine, whose failure is reported as a
    // lack of spread.
    if (n1 < 2 || n2 < 2) {
        *message = kTTestTooFew;
        return nullptr;
    }
    // The routine fills these through pointers. Upper limits come before lower ones in its
    // argument list, the reverse of the order in which TTestInterval takes them.
    double t = 0, upper95 = 0, lower95 = 0, upper99 = 0, lower99 = 0;
    double pooled = 0, df = 0, standardError = 0;
    if (!Unpaired_t_Test(a, b, n1, n2, &pooled, &t, &df, &standardError, &upper95, &lower95, &upper99,
                         &lower99)) {
        *message = kTTestNoSpread;
        return nullptr;
    }
    static const char* const kLabels[13] = {"", "", "Sample 1:", "Sample 2:", "", "t:", "Pooled Estimate of Variance:",
                                            "Standard Error of Mean Difference:", "CI!s(0.95); of Mean Difference:",
                                            "CI!s(0.99); of Mean Difference:", "df:", "p (one-tailed):",
                                            "p (two-tailed):"};
    // The numbers index kLabels: rows 5 to 11 are italic, row 12 with the two-tailed p is bold
    // italic, and rows 1 and 4 are spacers 3 high. Adding a row means moving these together with
    // the cell rows written below.
    auto table = NewTTestTable("Unpaired Samples t-Test", {{136, 150}, kLabels, 13, 5, 11, 12, {1, 4}, 3, {0, 1, 4}});
    if (!table) return nullptr;
    BXTableObjects* tab = table.get();
    SetTTestSampleNames(tab, names);
    // The two interval rows are made taller and their labels shifted, to suit the marked-up "CI"
    // labels. They are the positions of those labels in kLabels and must follow them.
    for (long row : {8L, 9L}) {
        tab->SetRowHeight(row, 15);
        tab->SetTextVerticalOffset(0, row, 3);
    }
    SetTTestNumber(tab, 1, 6, pooled);
    SetTTestNumber(tab, 1, 7, standardError);
    // Written before the check of t, so df, like the variance and the standard error, is still
    // shown when the statistic cannot be.
    tab->SetCellContent(1, 10, df);
    if (std::isfinite(t)) {
        double one = 0, two = 0;
        // The df arrives as a double and the cast cuts off its fraction. Adding 0.1 keeps a value
        // such as 17.9999999 from becoming 17; it gives 18.
        TTestTails(t, (long)(df + 0.1), &one, &two);
        tab->SetCellContent(1, 5, t);
        tab->SetCellContent(1, 8, TTestInterval(lower95, upper95).c_str());
        tab->SetCellContent(1, 9, TTestInterval(lower99, upper99).c_str());
        SetTTestP(tab, 1, 11, one);
        SetTTestP(tab, 1, 12, two);
    }
    return table;
}


// Turns the typed text into a variance or a refusal. Callers detect the refusal by the returned
// UNDEFINED_VALUE, and *message is left alone on success, so one string can serve both samples in
// turn.
double ReadStatedVariance(const std::string& text, int sample, std::string* message)
{
    const double variance = strtoreal(text.c_str());
    const std::string which = std::to_string(sample);
    if (variance == UNDEFINED_VALUE) {
        *message = "No defined population variance for sample " + which + " !";
        return UNDEFINED_VALUE;
    }
    // Zero passes: "0" is a legal stated variance, and whether a statistic can be formed from it
    // is left to the numerical routine. "-1.5" stops here.
    if (!std::isfinite(variance) || variance < 0) {
        *message = "The population variance for sample " + which + " must be a number of 0 or more !";
        return UNDEFINED_VALUE;
    }
    return variance;
}

// Lays out a z-test that has already been computed, for the paired and unpaired forms alike. It
// takes the one-tailed p as given and only doubles it, so the caller must supply the smaller tail:
// 0.008 becomes 0.016.
std::unique_ptr<BXTableObjects> NewZTestTable(const char* title, const TwoSampleTableNames& names,
                                              const ZTestResult& result)
{
    static const char* const kLabels[12] = {"", "", "", "", "", "Stated Variance 1:", "Stated Variance 2:", "", "z:",
                                            "df:", "p (one-tailed):", "p (two-tailed):"};
    auto table = NewTTestTable(title, {{80, 150}, kLabels, 12, 8, 10, 11, {1, 4, 7}, 3, {0, 1, 4, 7}});
    if (!table) return nullptr;
    BXTableObjects* tab = table.get();
    SetTTestSampleNames(tab, names);
    tab->SetCellContent(1, 5, result.variance1);
    tab->SetCellContent(1, 6, result.variance2);
    tab->SetCellContent(1, 9, result.df);
    // The statistic and both p cells are filled together or not at all. The variances and df are
    // already in place by then, so a table without a usable z still shows what was entered.
    if (std::isfinite(result.z) && std::isfinite(result.oneTailed) && result.oneTailed != UNDEFINED_VALUE) {
        tab->SetCellContent(1, 8, result.z);
        SetTTestP(tab, 1, 10, result.oneTailed);
        SetTTestP(tab, 1, 11, 2 * result.oneTailed);
    }
    return table;
}

// Checks the samples, computes z from the stated variances and passes the result to NewZTestTable.
// The variances are expected to have come through ReadStatedVariance, as no range check is made
// here.
std::unique_ptr<BXTableObjects> NewUnpairedZTestTable(double* a, int32_t n1, double* b, int32_t n2, double variance1,
                                                      double variance2, const char* title,
                                                      const TwoSampleTableNames& names, std::string* message)
{
    // The unpaired t-test's two messages: the z-test says as much where it cannot run.
    if (!a || !b || n1 == 0 || n2 == 0) {
        *message = kTTestNoData;
        return nullptr;
    }
    if (n1 < 2 || n2 < 2) {
        *message = kTTestTooFew;
        return nullptr;
    }
    double z = 0, df = 0;
    if (!Unpaired_z_Test(a, b, n1, n2, variance1, variance2, &z, &df)) {
        *message = kTTestNoSpread;
        return nullptr;
    }
    // The braces fill ZTestResult by position, so their order must match its declaration. The p is
    // looked up for |z|, which gives z = 2 and z = -2 the same p, while the table keeps the sign
    // of z.
    return NewZTestTable(title, names, {variance1, variance2, z, df, NormalProbabilityApproximation(std::fabs(z))});
}

// ---- single-sample t-test ----------------------------------------------------------------------

Statistics_t_TEST::Statistics_t_TEST(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_t_TEST")
{
}

// Edit field 0 holds the null mean that Execute reads back with EditText(0). It starts as a single
// space, so the user has to type a value; any control that fails to install ends the set-up with
// 0.
int Statistics_t_TEST::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required 1 Numeric", 2)) return 0;
    char label[] = "Null Mean:", blank[] = " ";
    if (!parent->InstallEditField(0, label, blank) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_t_TEST::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // An index of -1 means that nothing is selected. The null mean is not tested here, so a blank
    // field is reported only when Execute runs.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1;
}

void Statistics_t_TEST::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    const long variable = parent->GetDataBrowserFirstSelectedItemOf(0);
    if (variable == -1) return;
    const double nullMean = strtoreal(EditText(0).c_str());
    if (nullMean == UNDEFINED_VALUE) return Say("No defined Null Mean !");
    const long chosen[1] = {variable};
    // The created list is owned here and released with delete[]. A null list skips the fetch, and
    // the null data that results ends the method without a table.
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(chosen, 1));
    std::unique_ptr<DefinedDataArrays> data = list ? FetchArrays(view, list.get(), 1, 1) : nullptr;
    if (!data) return;
    const long n = data->GetNumberOfDefinedObjects();
    if (!data->CalculateUnivariateStatistics(0)) return;
    double* minimum = nullptr;
    double* maximum = nullptr;
    data->GetActualMinMaxValues(&minimum, &maximum);
    const double mean = data->GetMeanValues()[0], variance = data->GetVarianceValues()[0];
    const double skewness = data->GetSkewnessValues()[0], deviation = data->GetStdDeviationValues()[0];
    const double sum = data->GetSumOfTruelyDefinedValues()[0];
    // Three ways lead on from here: the standard deviation when the variance has overflowed,
    // tTestOnMean for an ordinary variance, or the refusal. A variance that is 0 or undefined is
    // caught first, so tTestOnMean is not called with it.
    double standardError = UNDEFINED_VALUE, t = UNDEFINED_VALUE;
    // Values spread over 1e300 have a variance beyond a double but a standard deviation, so
    // their error and t are taken from the deviation.
    if (!std::isfinite(variance) && std::isfinite(deviation) && deviation > 0) {
        // For example, a deviation of 1e200 has a variance of 1e400, beyond a double, yet with n =
        // 4 the standard error is simply 5e199.
        standardError = deviation / std::sqrt((double)n);
        t = (mean - nullMean) / standardError;
    } else if (variance == 0 || variance == UNDEFINED_VALUE ||
               !tTestOnMean(mean, variance, nullMean, n, &standardError, &t)) {
        char text[] = "Too Few Measurements!\r";
        parent->InsertTextInResultBox(text, (long)std::strlen(text));
        return;
    }
    static const char* const kLabels[19] = {
        "", "", "Variable:", "", "Count:", "Min:", "Max:", "Mean:", "Null Mean:", "Delta Means:", "Skewness:", "Sum:",
        "df:", "Variance:", "Standard Deviation:", "Standard Error:", "t:", "p (one-tailed):", "p (two-tailed):"};
    // The -1 leaves out the bold italic row, and with an empty list of thin rows the height of 0
    // is never applied.
    auto table = NewTTestTable("Single Sample t-Test", {{136, 150}, kLabels, 19, 4, 18, -1, {}, 0, {0, 1, 3}});
    if (!table) return;
    BXTableObjects* tab = table.get();
    if (const char* name = view->GetPointerToVariableName(variable)) tab->SetCellContent(1, 2, name);
    tab->SetCellContent(1, 4, (double)n);
    if (minimum) tab->SetCellContent(1, 5, minimum[0]);
    if (maximum) tab->SetCellContent(1, 6, maximum[0]);
    tab->SetCellContent(1, 7, mean);
    tab->SetCellContent(1, 8, nullMean);
    tab->SetCellContent(1, 9, mean - nullMean);
    tab->SetCellContent(1, 10, skewness);
    tab->SetCellContent(1, 11, sum);
    tab->SetCellContent(1, 12, (double)(n - 1));
    // The only one of these cells that can be infinite by design, after the route through the
    // deviation, so it goes through the helper that leaves it blank.
    SetTTestNumber(tab, 1, 13, variance);
    tab->SetCellContent(1, 14, deviation);
    tab->SetCellContent(1, 15, standardError);
    if (std::isfinite(t)) {
        double one = 0, two = 0;
        TTestTails(t, n - 1, &one, &two);
        tab->SetCellContent(1, 16, t);
        SetTTestP(tab, 1, 17, one);
        SetTTestP(tab, 1, 18, two);
    }
    // The table is given away here, so tab must not be used after this line.
    FinishAndSendTable(std::move(table));
}

// ---- paired and unpaired t-tests ---------------------------------------------------------------

TwoSampleTTestMethod::TwoSampleTTestMethod(BaseWindow* palette, long number, const char* className, bool isPaired)
    : CataloguedStatisticsMethod(palette, number, className), paired(isPaired)
{
}

int TwoSampleTTestMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowsers({{"Sample 1, 1 Numeric", 2}, {"Sample 2, 1 Numeric", 2}})) return 0;
    char output[] = "Output", table[] = "Table", diamond[] = "Table & Diamond Plot With CI(PEV)",
         difference[] = "Table & Mean Difference Plot";
    // The order sets the values RequestTheChart compares with: 1 table, 2 diamond, 3 difference.
    // The unpaired test passes a count of 2, which hides the difference plot, as that needs pairs.
    char* items[3] = {table, diamond, difference};
    if (!parent->InstallPopUpMenuInStatPalette(0, output, 1, items, paired ? 3 : 2) || !InstallStandardPopUp(1, -2, 1) ||
        !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int TwoSampleTTestMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void TwoSampleTTestMethod::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long first = -1, second = -1;
    if (!FirstSelectedPair(&first, &second)) return;
    // Without a view only the table is skipped. The chart request needs just the two variable
    // indices and the palette, so it still goes ahead.
    if (view) ComputeTheTable(view, first, second);
    RequestTheChart(first, second);
}

void TwoSampleTTestMethod::ComputeTheTable(BXVirtualDataBase* view, long first, long second)
{
    // The last argument separates the two designs. The paired test uses the returned columns row
    // by row as pairs, while the unpaired one removes undefined values from each column on its own
    // further down.
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, first, second, paired ? 1 : 0);
    if (!data) return;
    double** arrays = data->GetDefinedDFPArrays();
    const long rows = data->GetNumberOfDefinedObjects();
    double t = 0, upper95 = 0, lower95 = 0, upper99 = 0, lower99 = 0;
    if (paired) {
        int32_t df = 0;
        double p = 0;
        // The routine gives a single failure answer, so the row count decides which message fits:
        // fewer than 2 pairs is too little data, anything else is put down to constant
        // differences.
        if (!pair_t_test_NEW(arrays[0], arrays[1], rows, &t, &df, &p, &upper95, &lower95, &upper99, &lower99))
            return Say(rows < 2 ? kTTestTooFew : kTTestNoSpread);
        static const char* const kLabels[11] = {"", "", "Sample 1:", "Sample 2:", "", "t:",
                                                "CI!s(0.95); of Mean Difference:", "CI!s(0.99); of Mean Difference:",
                                                "df:", "p (one-tailed):", "p (two-tailed):"};
        auto table = NewTTestTable("Paired Samples t-Test", {{115, 150}, kLabels, 11, 5, 9, 10, {1, 4}, 3, {0, 1, 4}});
        if (!table) return;
        BXTableObjects* tab = table.get();
        SetTTestSampleNames(tab, TTestVariableNames(view, first, second));
        for (long row : {6L, 7L}) {
            tab->SetRowHeight(row, 15);
            tab->SetTextVerticalOffset(0, row, 3);
        }
        if (std::isfinite(t)) {
            double one = 0, two = 0;
            TTestTails(t, df, &one, &two);
            tab->SetCellContent(1, 5, t);
            tab->SetCellContent(1, 6, TTestInterval(lower95, upper95).c_str());
            tab->SetCellContent(1, 7, TTestInterval(lower99, upper99).c_str());
            SetTTestP(tab, 1, 9, one);
            SetTTestP(tab, 1, 10, two);
        }
        tab->SetCellContent(1, 8, (double)df);
        FinishAndSendTable(std::move(table));
        return;
    }
    int32_t n1 = 0, n2 = 0;
    // Each column is compacted separately, so the sizes may differ: 5 rows with one undefined
    // value in the first column give n1 = 4 and n2 = 5. Both results are owned arrays, and a null
    // one is answered by the table builder's first check.
    std::unique_ptr<double[]> a(CreateVectorCompactedWithRespectToUndefinedValues(arrays[0], (int32_t)rows, &n1));
    std::unique_ptr<double[]> b(CreateVectorCompactedWithRespectToUndefinedValues(arrays[1], (int32_t)rows, &n2));
    std::string message;
    std::unique_ptr<BXTableObjects> table =
        NewUnpairedTTestTable(a.get(), n1, b.get(), n2, TTestVariableNames(view, first, second), &message);
    if (!message.empty()) Say(message.c_str());
    if (table) FinishAndSendTable(std::move(table));
}

void TwoSampleTTestMethod::RequestTheChart(long first, long second)
{
    // Pop-up 0 is the output choice and pop-up 1 the placement, in the order in which
    // InstallYourControls created them.
    const long output = parent->GetControlValueForControlType(1, 0);
    const long place = parent->GetControlValueForControlType(1, 1);
    if (output == 2) {
        // The diamond plot of both samples, "X-Axis Proportional to Sample Size" on.
        static const long kBoxes[4] = {0, 0, 0, 1}, kPopUps[1] = {13};
        // The diamond plot takes both variables in one list in ascending order, whichever browser
        // they came from: a first of 5 and a second of 2 give {2, 5}.
        const long both[2] = {std::min(first, second), std::max(first, second)};
        RequestChart(place, 41, ChartSettings{}.List(0, both).Checks(kBoxes).PopUps(kPopUps));
    } else if (output == 3 && paired) {
        // The difference plot: mean line and the statistics outside the chart, "Plot:" 1, "CI:" 3.
        static const long kBoxes[3] = {1, 0, 1}, kPopUps[2] = {1, 3};
        // The difference plot gets the samples in two separate lists and unsorted, because
        // swapping them would reverse the difference.
        const long one[1] = {first}, two[1] = {second};
        RequestChart(place, 78, ChartSettings{}.List(0, one).List(1, two).Checks(kBoxes).PopUps(kPopUps));
    }
}

// ---- paired and unpaired z-tests ---------------------------------------------------------------

TwoSampleZTestMethod::TwoSampleZTestMethod(BaseWindow* palette, long number, const char* className, bool isPaired)
    : CataloguedStatisticsMethod(palette, number, className), paired(isPaired)
{
}

int TwoSampleZTestMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowsers({{"Sample 1, 1 Numeric", 2}, {"Sample 2, 1 Numeric", 2}}) || !InstallComputeRow()) return 0;
    char first[] = "Sample 1 \xCF\x83\xC2\xB2:", second[] = "    Sample 2 \xCF\x83\xC2\xB2:", blank[] = " ",
         blank2[] = " ";
    // Fields 0 and 1 are read in Execute as the variances of samples 1 and 2, so their numbers
    // must stay in step with those calls.
    if (!parent->InstallEditField(0, first, blank) || !parent->InstallEditField(1, second, blank2)) return 0;
    return FinishInstall();
}

int TwoSampleZTestMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void TwoSampleZTestMethod::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long first = -1, second = -1;
    if (!FirstSelectedPair(&first, &second)) return;
    std::string refusal;
    // The variances are checked one after the other and before any data is fetched. If both are
    // bad only the message for sample 1 appears, and the one for sample 2 follows once the first
    // is corrected.
    const double variance1 = ReadStatedVariance(EditText(0), 1, &refusal);
    if (variance1 == UNDEFINED_VALUE) return Say(refusal.c_str());
    const double variance2 = ReadStatedVariance(EditText(1), 2, &refusal);
    if (variance2 == UNDEFINED_VALUE) return Say(refusal.c_str());
    if (!view) return;
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, first, second, paired ? 1 : 0);
    if (!data) return;
    double** arrays = data->GetDefinedDFPArrays();
    const long rows = data->GetNumberOfDefinedObjects();
    const TwoSampleTableNames names = TTestVariableNames(view, first, second);
    if (!paired) {
        int32_t n1 = 0, n2 = 0;
        std::unique_ptr<double[]> a(CreateVectorCompactedWithRespectToUndefinedValues(arrays[0], (int32_t)rows, &n1));
        std::unique_ptr<double[]> b(CreateVectorCompactedWithRespectToUndefinedValues(arrays[1], (int32_t)rows, &n2));
        std::string message;
        std::unique_ptr<BXTableObjects> table = NewUnpairedZTestTable(a.get(), n1, b.get(), n2, variance1, variance2,
                                                                      "Unpaired Samples z-Test", names, &message);
        if (!message.empty()) Say(message.c_str());
        if (table) FinishAndSendTable(std::move(table));
        return;
    }
    // The starting values matter: z = 0 with an undefined p cannot be mistaken for the equal-means
    // answer below, which needs p = 0.5 as well.
    double z = 0, one = UNDEFINED_VALUE;
    int32_t df = 0;
    // Equal means are no failure: the routine answers 0 with z = 0 and p = 0.5 then.
    const bool computed = pair_z_test_NEW(arrays[0], arrays[1], rows, variance1, variance2, &z, &df, &one);
    if (!computed && !(z == 0 && one == 0.5)) return Say(rows < 2 ? kTTestTooFew : kTTestNoSpread);
    // The df is set here for the equal-means case, so the table does not depend on the routine
    // having filled it: 10 pairs give 9. The p of 0.5 then doubles to a two-tailed 1.
    if (!computed) df = (int32_t)(rows - 1);
    std::unique_ptr<BXTableObjects> table =
        NewZTestTable("Paired Samples z-Test", names, {variance1, variance2, z, (double)df, one});
    if (table) FinishAndSendTable(std::move(table));
}
