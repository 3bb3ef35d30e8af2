// The Wilcoxon signed-rank tests: one sample against a null median, and matched pairs.
// Both share the ranking of the non-zero differences and one result table.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/tables/CriticalValueTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Tests whether a set of differences is centred on zero. Each Execute reduces its data to one
// vector, value minus null median or first variable minus second, and RunSignedRankTest drops the
// zeros, ranks the absolute values, sums the ranks by sign and builds the table. This record only
// changes headings and the name or median shown, never the arithmetic. A result of 1 may come with
// an empty table pointer, when a message was printed instead, and both callers still pass that
// pointer on. The matched-pairs method can then also request a chart, independently of whether
// there was data for a table.
struct SignedRankSubject {
    bool pairs;               // matched pairs, else one sample
    // Both names are borrowed and need to stay valid only until the table has been filled.
    const char* firstName;
    const char* secondName;   // pairs: the second variable's name
    double nullMedian;        // one sample
};

// The signed-rank statistic of the differences and its table; 0 when the table cannot be
// made (Execute then ends at once), 1 otherwise (a "too few" message included).
int RunSignedRankTest(BaseWindow* palette, const std::vector<double>& d,
                      const SignedRankSubject& subject, std::unique_ptr<BXTableObjects>* made)
{
    // Messages go straight to the palette and are dropped when there is none.
    auto say = [palette](const char* text) {
        if (palette) palette->OutputTextAtInsertionPos(const_cast<char*>(text));
    };
    // Checked twice, before and after zeros are removed, so the message tells the user which
    // shortage it is. Six differences of which two are zero pass here and stop at the second check
    // with m = 4.
    if (d.size() < 5) {
        say("Too few data points (n < 5) for any valid test");
        return 1;
    }
    // A zero difference has no sign and could go to neither rank sum. From here on the sample size
    // is m, not the size of d.
    std::vector<double> nonZero;
    for (double v : d)
        if (v != 0) nonZero.push_back(v);
    const long m = (long)nonZero.size();
    if (m < 5) {
        say("Too few non-equal data pairs (n < 5) for any valid test");
        return 1;
    }
    // Ranks are made from absolute values in a separate vector, while nonZero keeps the signs.
    // Both use the same index, so neither may be reordered alone.
    std::vector<double> ranks(nonZero.size());
    for (size_t i = 0; i < nonZero.size(); ++i) ranks[i] = std::fabs(nonZero[i]);
    double* columns[1] = {ranks.data()};
    char report[128];
    // Replaces the absolute values with their ranks in place, using the same ranking code as the
    // rank correlations.
    PreProcessVectors(columns, m, 1, 12, report, sizeof report);
    double critical[5];
    for (int code = 1; code <= 4; ++code) critical[code] = GetCriticalValueForWilcoxonMatchSignAndSign(m, code);
    double plus = 0, minus = 0;
    // Each rank goes to the sum for its difference's sign. Differences 3, -1, 4, -2, 5 have ranks
    // 3, 1, 4, 2, 5, so plus is 12, minus is 3 and T, the smaller, is 3.
    for (size_t i = 0; i < nonZero.size(); ++i) (nonZero[i] > 0 ? plus : minus) += ranks[i];
    const double T = std::fabs(plus) < std::fabs(minus) ? std::fabs(plus) : std::fabs(minus);
    // Mean and spread of T under the null hypothesis, with no adjustment for ties. For m = 5 they
    // are 7.5 and the square root of 13.75, about 3.71, so T = 3 gives z of about -1.21.
    const double mu = (double)m * (m + 1) / 4.0;
    const double sigma = std::sqrt((double)m * (m + 1) * (2.0 * m + 1) / 24.0);
    const double z = (T - mu) / sigma;
    // Moves T half a unit towards the mean and works from the distance, so zc is positive when T
    // is more than 0.5 away, whereas z carries the sign of T - mu. In the same example zc is 4 /
    // 3.71, about 1.08.
    const double zc = (std::fabs(T - mu) - 0.5) / sigma;
    const double pz = NormalProbabilityApproximation(std::fabs(z));
    const double pzc = NormalProbabilityApproximation(std::fabs(zc));

    auto table = NewStatisticsResultTable(120, 14, 2, 21);
    if (!table) return 0;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(1, subject.pairs ? 100 : 90);
    t->SetCellContent(0, 0, subject.pairs ? "Wilcoxon Matched-Pairs Signed-Ranks Test" : "Wilcoxon Signed-Ranks Test");
    t->SetClippingStateForCell(0, 0, 0);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetCellFontStyle(0, 0, kBXBold);
    for (long row : {1L, 4L, 13L, 17L}) t->SetRowHeight(row, 3);
    t->SetCellContent(0, 2, subject.pairs ? "Variable 1:" : "Variable:");
    t->SetCellContent(1, 2, subject.firstName);
    t->SetCellContent(0, 3, subject.pairs ? "Variable 2:" : "Null Median:");
    if (subject.pairs)
        t->SetCellContent(1, 3, subject.secondName);
    else
        t->SetCellContent(1, 3, subject.nullMedian);
    t->SetCellContent(0, 5, "!gS;R+:");
    t->SetCellContent(1, 5, plus);
    t->SetCellContent(0, 6, "!gS;R-:");
    t->SetCellContent(1, 6, minus);
    t->SetCellContent(0, 7, subject.pairs ? "T:" : "Wilcoxon T:");
    t->SetCellContent(1, 7, T);
    t->SetCellContent(0, 8, "n:");
    t->SetCellContent(1, 8, std::to_string(m).c_str());
    const char* criticalLabels[4] = {"T (two-tailed) 0.05:", "T (two-tailed) 0.01:", "T (one-tailed) 0.05:",
                                     "T (one-tailed) 0.01:"};
    // Same code order as in the Spearman table: two-tailed 0.05 and 0.01, then one-tailed 0.05 and
    // 0.01.
    const int codes[4] = {2, 4, 1, 3};
    bool marked = false;
    for (long i = 0; i < 4; ++i) {
        t->SetCellContent(0, 9 + i, criticalLabels[i]);
        const double value = critical[codes[i]];
        // A negative value means m lies outside the table. The cell then gets a marked text, and
        // the flag calls for the explanatory row at the end.
        if (value >= 0) {
            t->SetCellContent(1, 9 + i, value, 0L);
        } else {
            t->SetCellContent(1, 9 + i, "Undefined!S*;");
            marked = true;
        }
    }
    // The null at index 3 falls on row 17, the thin separator between the two z groups, and is
    // skipped.
    const char* labels[8] = {"z:", "p (two-tailed):", "p (one-tailed):", nullptr, "z (corrected for continuity):",
                             "p (two-tailed):", "p (one-tailed):", nullptr};
    for (long i = 0; i < 7; ++i)
        if (labels[i]) t->SetCellContent(0, 14 + i, labels[i]);
    t->SetCellContent(1, 14, z);
    t->SetCellContentP(1, 15, 2.0 * pz);
    t->SetCellContentP(1, 16, pz);
    t->SetCellContent(1, 18, zc);
    t->SetCellContentP(1, 19, 2.0 * pzc);
    t->SetCellContentP(1, 20, pzc);
    for (long row : {0L, 1L, 13L, 17L}) t->SetColumnDividerOnOff(0, row, 0);
    for (long row = 5; row <= 20; ++row) t->SetCellFontStyle(0, row, kBXItalic);
    for (long row = 2; row <= 20; ++row) t->SetCellTextJustification(1, row, kTableJustifyCentre);
    // The note row exists only when a cell refers to it. If the row cannot be appended the table
    // is still delivered without it. Clipping is off so the long text can run past its column.
    if (marked) {
        const long note = AppendStatisticsResultRow(t);
        if (note >= 0) {
            t->SetCellContent(0, note, "!S*; !In; is outside the range of Wilcoxon CV table");
            t->SetColumnDividerOnOff(0, note, 0);
            t->SetClippingStateForCell(0, note, 0);
        }
    }
    *made = std::move(table);
    return 1;
}

const char* SignedRankVariableName(BXVirtualDataBase* view, long variable)
{
    const char* name = view ? view->GetPointerToVariableName(variable) : nullptr;
    return name ? name : "";
}

} // namespace

// ======== one sample ========

Wilcoxon_Signed_Rank::Wilcoxon_Signed_Rank(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Wilcoxon_Signed_Rank")
{
}

int Wilcoxon_Signed_Rank::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required 1 Numeric", 2) || !InstallComputeRow() || !InstallEdit(0, "Null Median:"))
        return 0;
    return FinishInstall();
}

int Wilcoxon_Signed_Rank::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // Only the selection is checked; a missing or unreadable median is refused later, in Execute.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1;
}

void Wilcoxon_Signed_Rank::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long v = parent->GetDataBrowserFirstSelectedItemOf(0);
    if (v < 0) return;
    const std::string text = EditText(0);
    // A median that does not read as a number is as good as none: testing against the
    // undefined value would give a meaningless table.
    const double median = text.empty() ? UNDEFINED_VALUE : strtoreal(text.c_str());
    if (median == UNDEFINED_VALUE)
        return Say("\n*WARNING* It is required to enter an appropriate value for Null Median !");
    const long chosen[1] = {v};
    std::unique_ptr<int32_t[]> variables(CreateDataViewVariableList(chosen, 1));
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, variables.get(), 1, 1);
    if (!data) return;
    std::vector<double> d((size_t)data->GetNumberOfDefinedObjects());
    // Values above the median become positive and feed R+; values equal to it become zero and are
    // dropped by the test.
    for (size_t i = 0; i < d.size(); ++i) d[i] = data->GetDefinedDFPArrays()[0][i] - median;
    std::unique_ptr<BXTableObjects> table;
    if (!RunSignedRankTest(parent, d, {false, SignedRankVariableName(view, v), nullptr, median}, &table)) return;
    FinishAndSendTable(std::move(table));
}

// ======== matched pairs ========

Wilcoxon_Matched_Paires_Signed_Rank::Wilcoxon_Matched_Paires_Signed_Rank(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Wilcoxon_Matched_Paires_Signed_Rank")
{
}

int Wilcoxon_Matched_Paires_Signed_Rank::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // Later code finds these controls by index: pop-up 0 selects the output, pop-up 1 the graph's
    // placement, and checks 0 to 2 the chart options. Changing the order here means changing the
    // reads in Execute and the enabling below.
    if (!InstallBrowsers({{"Sample 1, 1 Numeric", 2}, {"Sample 2, 1 Numeric", 2}}) ||
        !InstallStandardPopUp(0, -10, 1) || !InstallStandardPopUp(1, -2, 1) || !InstallCheck(0, "Show Mean", 0) ||
        !InstallCheck(1, "Show Data Points", 0) || !InstallCheck(2, "Connect Boxes", 0) || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

int Wilcoxon_Matched_Paires_Signed_Rank::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // The chart options and the placement pop-up are usable only when the output choice is beyond
    // its first item.
    const unsigned char on = parent->GetControlValueForControlType(1, 0) > 1 ? 1 : 0;
    for (int box = 0; box < 3; ++box) parent->EnableControlForControlType(2, box, on);
    parent->EnableControlForControlType(1, 1, on);
    return EachBrowserHasASelection(2);
}

void Wilcoxon_Matched_Paires_Signed_Rank::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long v1 = -1, v2 = -1;
    if (!FirstSelectedPair(&v1, &v2)) return;
    const long output = parent->GetControlValueForControlType(1, 0);
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, v1, v2, 1);
    // Missing data skips only the table; the chart request below is still reached. A table that
    // cannot be made ends the method, chart included.
    if (data) {
        std::vector<double> d((size_t)data->GetNumberOfDefinedObjects());
        // First minus second, so R+ collects the pairs in which the first variable is larger.
        for (size_t i = 0; i < d.size(); ++i)
            d[i] = data->GetDefinedDFPArrays()[0][i] - data->GetDefinedDFPArrays()[1][i];
        std::unique_ptr<BXTableObjects> table;
        if (!RunSignedRankTest(parent, d,
                               {true, SignedRankVariableName(view, v1), SignedRankVariableName(view, v2), 0}, &table))
            return;
        FinishAndSendTable(std::move(table));
    }
    // The fourth entry is fixed at 0 because the palette has only three check boxes.
    const long checks[4] = {parent->GetControlValueForControlType(2, 0), parent->GetControlValueForControlType(2, 1),
                            parent->GetControlValueForControlType(2, 2), 0};
    const long placeGraph = parent->GetControlValueForControlType(1, 1);
    // The chart is drawn only for the second output choice; the table above does not depend on
    // this setting.
    if (output != 2) return;
    static const long kPercentilePopUps[2] = {3, 1};
    const long chosen[2] = {v1, v2};
    RequestChart(placeGraph, 41, ChartSettings{}.List(0, chosen).Checks(checks).PopUps(kPercentilePopUps));
}
