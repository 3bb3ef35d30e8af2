// The single-sample chi-square tests: category counts against equal expected frequencies,
// and one variable's variance against a typed variance.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// Writes the number in realtostr's general form, with no fixed count of decimals. The text is
// copied into the returned string, so the buffer on the stack never leaves the function.
std::string ChiSquareNumberText(double value)
{
    char number[kNumberTextMaximum];
    realtostr(number, sizeof number, value);
    return number;
}

// Gives an empty text for a null view or an unnamed variable. The callers append the result to a
// std::string, which must not be handed a null pointer.
const char* ChiSquareVariableName(BXVirtualDataBase* view, long variable)
{
    const char* name = view ? view->GetPointerToVariableName(variable) : nullptr;
    return name ? name : "";
}

} // namespace

// ======== goodness of fit ========

Statistics_Chi_Square_Goodness_of_fit::Statistics_Chi_Square_Goodness_of_fit(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Chi_Square_Goodness_of_fit")
{
}

int Statistics_Chi_Square_Goodness_of_fit::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The installs run left to right and stop at the first that fails, which makes the whole
    // installation return 0.
    if (!InstallBrowser(0, "Required 1 Categorical", 2) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Chi_Square_Goodness_of_fit::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // The browser reports -1 when nothing is selected, so a variable must be chosen before the
    // test can run.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1;
}

// Compares the category counts with the frequency each would have if all were equally common.
// Counts of 10, 20 and 30 give a total of 60 and E = 20, so chi is 100/20 + 0 + 100/20 = 10 with
// df = 2.
void Statistics_Chi_Square_Goodness_of_fit::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long v = parent->GetDataBrowserFirstSelectedItemOf(0);
    // The texts and counts read below are reached through this object, so it has to live until the
    // table has been filled.
    std::unique_ptr<DefinedTextListAndOccurence> categories(
        view && v >= 0 ? view->BuildDefinedTextListAndOccurenceList(v, nullptr) : nullptr);
    long k = 0, counted = 0;
    char** texts = categories ? categories->GetPointerToTextList(&k) : nullptr;
    int32_t* occurrences = categories ? categories->GetPointerToOccurenceList(&counted) : nullptr;
    // The loops index the counts up to k - 1, so a count list shorter than the category list is
    // refused along with missing or empty data.
    if (!categories || k < 1 || !occurrences || counted < k) return Say("Insufficient data available !");

    double total = 0;
    for (long i = 0; i < k; ++i) total += occurrences[i];
    const double E = total / (double)k;
    double chi = 0;
    for (long i = 0; i < k; ++i) chi += (occurrences[i] - E) * (occurrences[i] - E) / E;
    const long df = k - 1;
    // One category leaves no degree of freedom: no critical value and no p.
    double critical = UNDEFINED_VALUE, p = UNDEFINED_VALUE;
    if (df >= 1) {
        P_Values distributions;
        // The first argument is the upper-tail area: 0.05 with 4 degrees of freedom gives 9.488.
        critical = distributions.AChiSq(0.05, df);
        p = StatisticsChiSquarePValue(chi, df);
    }

    // Row 0 is the title, row 2 the heads, rows 4 to k + 3 the categories and row k + 5 the
    // summary, with thin gap rows at 1, 3 and k + 4. Three categories thus fill rows 4 to 6, and
    // the summary is row 8 of 9 rows. A change to this layout must be carried through every row
    // number below.
    auto table = NewStatisticsResultTable(56, 11, 6, k + 6);
    if (!table) return;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 120);
    for (long column = 1; column < 6; ++column) t->SetColumnWidth(column, 60);
    t->SetCellContent(0, 0, (std::string("Chi-Square Goodness-of-Fit Results For: ") + ChiSquareVariableName(view, v)).c_str());
    t->SetRowHeight(0, 14);
    // The title is wider than the first column, so it is centred over the table with clipping
    // switched off.
    t->SetClippingStateForCell(0, 0, 0);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetCellFontStyle(0, 0, kBXBold);
    for (long row : {1L, 3L, k + 4}) t->SetRowHeight(row, 3);
    static const char* const kHeads[6] = {"Category", "!IO;!si;", "!IE;!si;", "(!IO;!si; - !IE;!si;)",
                                          "(!IO;!si; - !IE;!si;)!S2;", "(!IO;!si; - !IE;!si;)!S2;/!IE;!si;"};
    for (long column = 0; column < 6; ++column) {
        t->SetCellContent(column, 2, kHeads[column]);
        t->SetTextVerticalOffset(column, 2, 4);
        t->SetTextVerticalOffset(column, k + 5, 4);
    }
    t->SetRowHeight(2, 17);
    // Every category has the same expected frequency, so its text is made once.
    const std::string expected = ChiSquareNumberText(E);
    for (long i = 0; i < k; ++i) {
        const long row = 4 + i;
        if (texts && texts[i]) t->SetCellContent(0, row, texts[i]);
        t->SetCellContent(1, row, std::to_string(occurrences[i]).c_str());
        t->SetCellContent(2, row, expected.c_str());
        // For a count of 10 against E = 20 the last three cells are -10, 100 and 5. The last
        // column adds up to the chi computed above.
        const double deviation = occurrences[i] - E;
        t->SetCellContent(3, row, deviation);
        t->SetCellContent(4, row, deviation * deviation);
        t->SetCellContent(5, row, deviation * deviation / E);
    }
    char pText[kNumberTextMaximum] = "";
    // An undefined p never reaches realtostrP; the summary then ends after its label.
    if (p != UNDEFINED_VALUE) realtostrP(pText, sizeof pText, p);
    const std::string summary = "!Idf; = " + ChiSquareNumberText((double)df) + "     X!S2; = " +
                                ChiSquareNumberText(chi) + "     X!S2;!s(0.05); = " + ChiSquareNumberText(critical) +
                                "     !Ip; = " + pText;
    t->SetCellContent(0, k + 5, summary.c_str());
    t->SetRowHeight(k + 5, 17);
    for (long column = 0; column < 6; ++column) {
        // Column 0 is left out so that the category names keep their own justification.
        if (column >= 1)
            for (long row = 0; row <= k + 5; ++row) t->SetCellTextJustification(column, row, kTableJustifyCentre);
        for (long row : {0L, 1L, 3L, k + 4, k + 5}) t->SetColumnDividerOnOff(column, row, 0);
    }
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    // The summary is one long text in column 0 that runs over its neighbours, so clipping is off
    // there.
    for (long column = 0; column < 3; ++column) t->SetClippingStateForCell(column, k + 5, 0);
    // These two settings must follow the loop above, which has just centred the same cells.
    t->SetCellTextJustification(1, k + 5, kTableJustifyLeft);
    t->SetCellTextJustification(2, k + 5, kTableJustifyLeft);
    FinishAndSendTable(std::move(table));
}

// ======== variance ========

Statistics_Chi_Square_TEST_Single_Sample::Statistics_Chi_Square_TEST_Single_Sample(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Chi_Square_TEST_Single_Sample")
{
}

int Statistics_Chi_Square_TEST_Single_Sample::InstallYourControls(BXVirtualDataBase*,
                                                                  StatisticsSelectionAndDefaultRecord*)
{
    // The variance field is edit control 0, the index Execute reads it by.
    if (!InstallBrowser(0, "Required 1 Numeric", 2) || !InstallEdit(0, "Variance:") || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Chi_Square_TEST_Single_Sample::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // Only the selection is checked here; the typed variance is judged in Execute, which can tell
    // the user what is wrong with it.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1;
}

// Computes df times the sample variance divided by the typed variance, then lists critical values
// for both tails instead of a p value.
void Statistics_Chi_Square_TEST_Single_Sample::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long count = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &count);
    if (!list) return;
    const double testVariance = parent->GetDFPControlValueForControl(0);
    // The undefined value is tested by itself, and the negated comparison also turns away NaN. The
    // variance is a divisor below, so zero cannot pass either.
    if (testVariance == UNDEFINED_VALUE || !(testVariance > 0))
        return Say("\nTest Variance must be defined and represent a number larger than 0.0\n");
    // With LeaveToTheMethod the message for lacking data is given here: a null result counts as n
    // = 0 and falls into the next check.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), 1, 1, NothingKept::LeaveToTheMethod);
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    // A single value would make the divisor n - 1 zero.
    if (n < 2) return Say("At least 2 subjects/objects are required for this test");
    double sum = 0, squares = 0;
    const double* x = data->GetDefinedDFPArrays()[0];
    for (long i = 0; i < n; ++i) {
        sum += x[i];
        squares += x[i] * x[i];
    }
    // Sample variance from the running sums. The values 2, 4 and 6 give sum 12 and squares 56, so
    // (56 - 144/3) / 2 = 4; against a typed variance of 2, chi is 2 * 4 / 2 = 4.
    const double variance = (squares - sum * sum / (double)n) / (double)(n - 1);
    const long df = n - 1;
    const double chi = (double)df * variance / testVariance;
    P_Values distributions;
    // Lower-tail areas, in the table's order: one-tailed then two-tailed per row.
    const double areas[8] = {0.05, 0.025, 0.95, 0.975, 0.01, 0.005, 0.99, 0.995};
    // Each label belongs to the area at the same index, so the two arrays must be reordered
    // together.
    const char* labels[8] = {"X!S2;!s(0.05);: ", "X!S2;!s(0.025);: ", "X!S2;!s(0.95);: ", "X!S2;!s(0.975);: ",
                             "X!S2;!s(0.01);: ", "X!S2;!s(0.005);: ", "X!S2;!s(0.99);: ", "X!S2;!s(0.995);: "};

    auto table = NewStatisticsResultTable(200, 12, 2, 12);
    if (!table) return;
    BXTableObjects* t = table.get();
    t->SetCellContent(0, 0, "Single Sample Chi-Square Test for Population Variance");
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetCellContent(0, 1, (std::string("Variable: ") + ChiSquareVariableName(view, list[0])).c_str());
    t->SetCellContent(0, 3, ("Hypothesized Variance: " + ChiSquareNumberText(testVariance)).c_str());
    t->SetCellContent(0, 4, ("Estimated Variance: " + ChiSquareNumberText(variance)).c_str());
    t->SetCellContent(0, 5, ("X!S2;: " + ChiSquareNumberText(chi) + "    !Idf;: " + std::to_string(df)).c_str());
    for (long row : {0L, 1L, 3L, 4L, 5L}) t->SetClippingStateForCell(0, row, 0);
    t->SetRowHeight(2, 3);
    t->SetRowHeight(6, 3);
    t->SetCellContent(0, 7, "One-tailed");
    t->SetCellContent(1, 7, "Two-tailed");
    for (long i = 0; i < 8; ++i) {
        // Fills the grid row by row from row 8: index 5 goes to row 8 + 2 = 10, column 1, the
        // two-tailed side.
        const long row = 8 + i / 2, column = i % 2;
        // AChiSq takes an upper-tail area, hence the complement: the lower-tail area 0.95 asks for
        // 0.05, which is 9.488 at 4 degrees of freedom.
        t->SetCellContent(column, row, (labels[i] + ChiSquareNumberText(distributions.AChiSq(1.0 - areas[i], df))).c_str());
        t->SetClippingStateForCell(column, row, 0);
    }
    // Rows 8 and 9 hold the lower and upper critical values of one level, rows 10 and 11 those of
    // the next. The divider is dropped on the first row of each pair.
    for (long row : {8L, 10L})
        for (long column = 0; column < 2; ++column) t->SetRowDividerOnOff(column, row, 0);
    for (long row : {9L, 11L}) {
        t->SetRowHeight(row, 17);
        for (long column = 0; column < 2; ++column) t->SetTextVerticalOffset(column, row, 3);
    }
    for (long row = 0; row <= 6; ++row) t->SetColumnDividerOnOff(0, row, 0);
    // The general centring comes first and the selection is dropped again before the heading rows
    // get their own justification; in the other order cell 0, 0 would lose its table centring.
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->UnSelectAll();
    for (long row : {0L, 1L, 3L, 4L, 5L}) t->SetCellTextJustification(0, row, kTableJustifyTableCentre);
    FinishAndSendTable(std::move(table));
}
