// Cronbach's alpha and the Kuder-Richardson coefficients.
#include "statistics/methods/reliability/Reliability.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Computes Cronbach's alpha and the two Kuder-Richardson coefficients for the selected variables
// and sends the result as a table. Both Execute methods take the same path: the selection becomes
// a list of k variables, FetchArrays turns it into scores indexed [variable][subject], the sums
// over items and over subject totals give a share, and ReliabilityCoefficient turns that share
// into the coefficient. A result that cannot be formed travels on as UNDEFINED_VALUE and ends as
// blank text. Table rows are addressed by fixed offsets from k, so the row count, the item loop
// and the closing lines must change together.
const char* const kReliabilityTooFew = "You need to select more than 1 variable to perform a Correlation Analysis.";
const char* const kReliabilityAlpha = "\xCE\xB1";
const char* const kReliabilityRho = "\xCF\x81";

// A bold summary line in column 1, centred over the table and not clipped.
void SetReliabilityLine(BXTableObjects* t, long column, long row, const std::string& text)
{
    t->SetCellContent(column, row, text.c_str());
    t->SetCellFontStyle(column, row, kBXBold);
    t->SetClippingStateForCell(column, row, 0);
    t->SetCellTextJustification(column, row, kTableJustifyTableCentre);
}

void SetReliabilityCell(BXTableObjects* t, long column, long row, double value)
{
    // The sentinel is compared separately, so the test does not depend on whether it is a finite
    // number. A value that fails leaves the cell without content, though still centred.
    if (std::isfinite(value) && value != UNDEFINED_VALUE) t->SetCellContent(column, row, value);
    t->SetCellTextJustification(column, row, kTableJustifyCentre);
}

void NoReliabilityDividers(BXTableObjects* t, long row, long columns)
{
    for (long c = 0; c < columns; ++c) t->SetColumnDividerOnOff(c, row, 0);
}

// k / (k - 1) · (1 - share), or undefined when share is not a number.
double ReliabilityCoefficient(long k, double share)
{
    // k must be at least 2, which both callers check before they fetch data. With k = 3 and share
    // 3/9 the result is 1.5 · 2/3 = 1; with k = 2 and share 4 it is 2 · (1 - 4) = -6, so negative
    // results are possible.
    if (!std::isfinite(share)) return UNDEFINED_VALUE;
    return (double)k / (double)(k - 1) * (1 - share);
}

}  // namespace

// ---- Cronbach's alpha ---------------------------------------------------------------------------

Statistics_Reliability_Cronbach_alpha::Statistics_Reliability_Cronbach_alpha(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Reliability_Cronbach_alpha")
{
}

int Statistics_Reliability_Cronbach_alpha::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 2 Numeric", 9) || !InstallComputeRow()) return 0;
    // Writable local arrays, because the pop-up call takes char* and a string literal does not
    // convert to that.
    char use[] = "Use:", plain[] = "Cronbach's Alpha", standardised[] = "Standardized Cronbach's Alpha";
    char* items[2] = {plain, standardised};
    if (!parent->InstallPopUpMenuInStatPalette(0, use, 1, items, 2)) return 0;
    return FinishInstall();
}

int Statistics_Reliability_Cronbach_alpha::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return SelectedVariableCount(0) > 1;
}

void Statistics_Reliability_Cronbach_alpha::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    // Repeats the check that enables the method, because k - 1 is a divisor further down.
    if (!list || k < 2) return Say(kReliabilityTooFew);
    // Pop-up values count from 1, so 2 is the second item, the standardised form.
    const bool standardised = parent->GetControlValueForControlType(1, 0) == 2;
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, 1);
    if (!data) return;
    const long N = data->GetNumberOfDefinedObjects();
    double** items = data->GetDefinedDFPArrays();
    std::vector<double> means((size_t)k), deviations((size_t)k), variances((size_t)k);
    // Must run before any standardising: the item rows show the means and deviations of the raw
    // scores, and PreProcessVectors changes items in place.
    CalculateMeansAndVariances(items, N, k, means.data(), variances.data(), deviations.data());
    double alpha = UNDEFINED_VALUE;
    // A sample variance needs two subjects. With fewer, alpha stays undefined and the table is
    // still built.
    if (N > 1) {
        if (standardised) {
            char report[128];
            PreProcessVectors(items, N, k, 2, report, sizeof report);
            // The item variances must come from the same rescaled scores as the totals below. The
            // null arguments leave the raw means and deviations untouched.
            CalculateMeansAndVariances(items, N, k, nullptr, variances.data(), nullptr);
        }
        double itemVariances = 0;
        // One total per subject, summed over the items. For items 1 2 3, 2 3 4 and 3 4 5 the
        // totals are 6, 9 and 12 with variance 9, the item variances add up to 3, and the share is
        // 3/9.
        std::vector<double> totals((size_t)N, 0.0);
        for (long i = 0; i < k; ++i) {
            itemVariances += variances[(size_t)i];
            for (long j = 0; j < N; ++j) totals[(size_t)j] += items[i][j];
        }
        const double totalVariance = CalculateVariance(totals.data(), N);
        // A total that does not vary leaves nothing to divide by.
        if (totalVariance != UNDEFINED_VALUE && totalVariance > 0)
            alpha = ReliabilityCoefficient(k, itemVariances / totalVariance);
    }

    // Rows: title 0, spacer 1, headings 2, spacer 3, items 4 to k + 3, spacer k + 4, alpha k + 5.
    // Three items make 9 rows.
    auto table = NewStatisticsResultTable(100, 12, 3, k + 6);
    if (!table) return;
    BXTableObjects* t = table.get();
    SetReliabilityLine(t, 1, 0, std::string(standardised ? "Standardized Cronbach's " : "Cronbach's ") + kReliabilityAlpha);
    t->SetRowHeight(1, 2);
    t->SetCellContent(0, 2, "Item");
    t->SetCellContent(1, 2, "Mean");
    t->SetCellContent(2, 2, "Standard Deviation");
    for (long c = 1; c < 3; ++c) {
        t->SetCellFontStyle(c, 2, kBXItalic);
        t->SetCellTextJustification(c, 2, kTableJustifyCentre);
    }
    t->SetRowHeight(3, 2);
    char** names = data->GetDefinedVariableNames();
    for (long i = 0; i < k; ++i) {
        // Without a name the first cell stays empty, but the numbers of that row are still
        // written.
        if (names && names[i]) t->SetCellContent(0, 4 + i, names[i]);
        SetReliabilityCell(t, 1, 4 + i, means[(size_t)i]);
        SetReliabilityCell(t, 2, 4 + i, deviations[(size_t)i]);
    }
    t->SetRowHeight(k + 4, 2);
    SetReliabilityLine(t, 1, k + 5,
                       std::string(kReliabilityAlpha) + ": " + StatisticsNumberText(alpha, 4) + "  !IN;: " + std::to_string(N));
    // The heading row and the item rows keep their dividers. The L suffixes matter: a braced list
    // mixing int and long would not compile in this loop.
    for (long row : {0L, 1L, 3L, k + 4, k + 5}) NoReliabilityDividers(t, row, 3);
    // The sentinel is ruled out first, so an alpha that could not be formed is never reported as
    // negative, whatever number stands for it.
    if (alpha != UNDEFINED_VALUE && alpha < 0) {
        const long row = AppendStatisticsResultRow(t);
        // A negative row index means there is no row to write to; the table is then sent without
        // the remark.
        if (row >= 0) {
            SetReliabilityLine(t, 0, row,
                               std::string("Negative ") + kReliabilityAlpha +
                                   ": The scores do not measure the same underlying construct");
            NoReliabilityDividers(t, row, 3);
        }
    }
    // t borrows from table, so all cells must be written before ownership moves away here.
    FinishAndSendTable(std::move(table));
}

// ---- Kuder-Richardson ---------------------------------------------------------------------------

Statistics_Reliability_Kuder_Richardson::Statistics_Reliability_Kuder_Richardson(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Reliability_Kuder_Richardson")
{
}

int Statistics_Reliability_Kuder_Richardson::InstallYourControls(BXVirtualDataBase*,
                                                                 StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 2 Binary Variables", 9) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Reliability_Kuder_Richardson::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // Checks the number of variables, not whether they are binary; the fetch in Execute delivers
    // the scores as 0 or 1.
    return SelectedVariableCount(0) > 1;
}

void Statistics_Reliability_Kuder_Richardson::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    if (!list || k < 2) return Say(kReliabilityTooFew);
    // Every score 0 or 1, true/false texts included.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, kTrueOrFalseFetch);
    if (!data) return;
    const long N = data->GetNumberOfDefinedObjects();
    double** items = data->GetDefinedDFPArrays();
    std::vector<double> p((size_t)k), q((size_t)k);
    std::vector<double> totals((size_t)N, 0.0);
    double pq = 0;
    for (long i = 0; i < k; ++i) {
        // As the scores are 0 or 1, their sum is the count of true scores. Seven true scores among
        // ten subjects give p = 0.7, q = 0.3 and add 0.21 to pq.
        double ones = 0;
        for (long j = 0; j < N; ++j) {
            ones += items[i][j];
            totals[(size_t)j] += items[i][j];
        }
        // With no subjects this would be 0/0, so both proportions become undefined and pq stays 0.
        p[(size_t)i] = N > 0 ? ones / (double)N : UNDEFINED_VALUE;
        q[(size_t)i] = N > 0 ? ((double)N - ones) / (double)N : UNDEFINED_VALUE;
        if (N > 0) pq += p[(size_t)i] * q[(size_t)i];
    }
    double M = UNDEFINED_VALUE, s2 = UNDEFINED_VALUE, kr20 = UNDEFINED_VALUE, kr21 = UNDEFINED_VALUE;
    // The mean exists from one subject on, the variance from two, so a single subject gives a mean
    // beside a blank variance.
    if (N > 0) {
        M = 0;
        for (double x : totals) M += x;
        M /= (double)N;
    }
    if (N > 1) {
        double squares = 0;
        for (double x : totals) squares += (x - M) * (x - M);
        s2 = squares / (double)(N - 1);
        // A total score that does not vary leaves nothing to divide by.
        if (s2 > 0) {
            kr20 = ReliabilityCoefficient(k, pq / s2);
            // K-R 21 needs no item proportions: it treats all items as equally hard, with p = M /
            // k, so the sum of p·q becomes M · (k - M) / k. For k = 5 and M = 4.2 that is 4.2 ·
            // 0.8 / 5 = 0.672, which is then divided by s2.
            kr21 = ReliabilityCoefficient(k, M * ((double)k - M) / ((double)k * s2));
        }
    }

    // Rows: title 0, legend 2, headings 3, items 5 to k + 4, mean and variance k + 6, K-R 20 at k
    // + 8, K-R 21 at k + 10, with spacers at 1, 4, k + 5, k + 7 and k + 9. Five items make 16
    // rows.
    auto table = NewStatisticsResultTable(100, 12, 4, k + 11);
    if (!table) return;
    BXTableObjects* t = table.get();
    for (long c = 1; c < 4; ++c) t->SetColumnWidth(c, 65);
    SetReliabilityLine(t, 1, 0, std::string("Kuder-Richardson's ") + kReliabilityRho);
    t->SetRowHeight(1, 3);
    t->SetCellContent(0, 2, "!Cp;: Proportion of true (1) scores    !Cq;: Proportion of false (0) scores");
    t->SetCellFontStyle(0, 2, kBXItalic);
    t->SetClippingStateForCell(0, 2, 0);
    t->SetCellTextJustification(0, 2, kTableJustifyTableCentre);
    static const char* const kHeads[4] = {"Item", "p", "q", "p*q"};
    for (long c = 0; c < 4; ++c) {
        t->SetCellContent(c, 3, kHeads[c]);
        if (c) {
            t->SetCellFontStyle(c, 3, kBXBoldItalic);
            t->SetCellTextJustification(c, 3, kTableJustifyCentre);
        }
    }
    t->SetRowHeight(4, 3);
    char** names = data->GetDefinedVariableNames();
    for (long i = 0; i < k; ++i) {
        if (names && names[i]) t->SetCellContent(0, 5 + i, names[i]);
        SetReliabilityCell(t, 1, 5 + i, p[(size_t)i]);
        SetReliabilityCell(t, 2, 5 + i, q[(size_t)i]);
        // Tests N rather than the factors: a product of two sentinels need not equal the sentinel
        // and could be printed as a number.
        SetReliabilityCell(t, 3, 5 + i, N > 0 ? p[(size_t)i] * q[(size_t)i] : UNDEFINED_VALUE);
    }
    t->SetRowHeight(k + 5, 4);
    SetReliabilityLine(t, 1, k + 6,
                       "Mean Score: " + StatisticsNumberText(M) + "   s!S2;: " + StatisticsNumberText(s2) + "   N: " +
                           std::to_string(N));
    t->SetRowHeight(k + 7, 3);
    SetReliabilityLine(t, 1, k + 8, std::string(kReliabilityRho) + " (K-R 20): " + StatisticsNumberText(kr20, 4));
    t->SetRowHeight(k + 9, 3);
    SetReliabilityLine(t, 1, k + 10, std::string(kReliabilityRho) + " (K-R 21): " + StatisticsNumberText(kr21, 4));
    for (long row : {0L, 1L, 2L, 4L}) NoReliabilityDividers(t, row, 3);
    for (long row = k + 5; row <= k + 10; ++row) NoReliabilityDividers(t, row, 3);
    FinishAndSendTable(std::move(table));
}
