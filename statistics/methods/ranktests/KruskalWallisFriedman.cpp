// The Kruskal-Wallis and Friedman analyses of variance by ranks.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/hypothesis/RankTests.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <memory>
#include <string>

namespace {

// "prefix" followed by the number in that many decimals (-1: the general form).
std::string RankTableNumberText(const char* prefix, double value, int decimals)
{
    char number[kNumberTextMaximum];
    if (decimals < 0)
        realtostr(number, sizeof number, value);
    else
        realtostr(number, sizeof number, value, decimals);
    return std::string(prefix) + number;
}

// An undefined p leaves the caption with nothing after it, so the cell still shows which value is
// absent.
std::string RankTablePText(const char* prefix, double p)
{
    char number[kNumberTextMaximum] = "";
    if (p != UNDEFINED_VALUE) realtostrP(number, sizeof number, p);
    return std::string(prefix) + number;
}

// An undefined value leaves the cell untouched, and so empty.
void RankTableNumber(BXTableObjects* t, long column, long row, double value, int decimals)
{
    if (value == UNDEFINED_VALUE) return;
    t->SetCellContent(column, row, RankTableNumberText("", value, decimals).c_str());
}

// What the two tables share: the statistic, its critical values and both p values.
struct RankChiSquareResult {
    double statistic = 0;
    long df = 0;
    // Divisor for the tie-corrected statistic; 1 leaves the statistic as it is.
    double C = 1;
    double critical05 = 0, critical01 = 0, p = 0, pCorrected = 0;
};

// Needs the statistic, df and C filled in, with df at least 1. When corrected is 0 the division by
// C is skipped and both p values are the same. For H = 9.947 and H/C = 10.084 with df 4, the
// criticals are 9.488 and 13.277 and the p values 0.041 and 0.039.
void JudgeRankChiSquare(RankChiSquareResult& r, bool corrected)
{
    P_Values distributions;
    r.critical05 = distributions.AChiSq(0.05, r.df);
    r.critical01 = distributions.AChiSq(0.01, r.df);
    r.p = StatisticsChiSquarePValue(r.statistic, r.df);
    r.pCorrected = corrected ? StatisticsChiSquarePValue(r.statistic / r.C, r.df) : r.p;
}

// The critical-value row (taller, its texts lower) and the p row after a separator.
void RankChiSquareClosingRows(BXTableObjects* t, long criticalRow, const RankChiSquareResult& r, int decimals)
{
    t->SetCellContent(0, criticalRow, RankTableNumberText("!IX;!K2;!s(0.05);: ", r.critical05, decimals).c_str());
    t->SetCellContent(1, criticalRow, RankTableNumberText("!IX;!K2;!s(0.01);: ", r.critical01, decimals).c_str());
    t->SetRowHeight(criticalRow, 17);
    t->SetTextVerticalOffset(0, criticalRow, 3);
    t->SetTextVerticalOffset(1, criticalRow, 3);
    // The p values go directly below the critical values. The callers insert the separator between
    // the two afterwards, which moves this row down by one.
    t->SetCellContent(0, criticalRow + 1, RankTablePText("!Ip;: ", r.p).c_str());
    t->SetCellContent(1, criticalRow + 1, RankTablePText("!Ip; (tie corrected): ", r.pCorrected).c_str());
}

} // namespace

// ======== Kruskal-Wallis ========

std::unique_ptr<BXTableObjects> NewKruskalWallisTable(double** columns, long rows, long k)
{
    RankChiSquareResult r;
    int32_t df = 0;
    double unused = 0;
    // A zero result becomes a null table, which Execute takes as nothing to send.
    if (!Kruskal_Wallis_One_Way_Analysis_Of_Var_By_Ranks(columns, rows, k, &r.statistic, &df, &r.C, &unused))
        return nullptr;
    r.df = df;
    // One group holds every rank, so H is 0; it leaves no degrees of freedom, and so no
    // critical value or p.
    if (df > 0) {
        // C is passed on as usable only when it is above zero, the same condition that decides
        // below whether the corrected row is written.
        JudgeRankChiSquare(r, r.C > 0);
    } else {
        // The statistic is set to exactly 0, so the plain and corrected rows both read 0.000 while
        // the critical and p cells keep only their captions.
        r.statistic = 0;
        r.critical05 = r.critical01 = r.p = r.pCorrected = UNDEFINED_VALUE;
    }

    auto table = NewStatisticsResultTable(140, 14, 2, 8);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    CataloguedStatisticsMethod::SetTableTitle(t, "Kruskal-Wallis Test");
    t->SetRowHeight(1, 3);
    t->SetCellContent(0, 2, "!IH;:");
    RankTableNumber(t, 1, 2, r.statistic, 3);
    // With a factor of zero the quotient would be meaningless, so row 3 stays empty.
    if (r.C > 0) {
        t->SetCellContent(0, 3, "!IH (tie corrected);:");
        RankTableNumber(t, 1, 3, r.statistic / r.C, 3);
    }
    t->SetCellContent(0, 4, "!Idf;:");
    RankTableNumber(t, 1, 4, (double)r.df, -1);
    t->SetRowHeight(5, 3);
    RankChiSquareClosingRows(t, 6, r, 3);
    // These rows are numbered as they stand before the separator goes in, so the insertion has to
    // remain the last step.
    for (long row : {0L, 1L, 5L, 6L, 7L}) t->SetColumnDividerOnOff(0, row, 0);
    // Pushes the p row from 7 to 8, leaving the critical values in row 6 and the separator between
    // them.
    t->InsertSeparatorRow(7);
    return table;
}


Statistics_Kruskal_Wallis::Statistics_Kruskal_Wallis(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Kruskal_Wallis")
{
}

int Statistics_Kruskal_Wallis::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 2 Numeric", 9) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Kruskal_Wallis::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // The same limit that Execute checks again before it fetches data.
    return SelectedVariableCount(0) > 1;
}

void Statistics_Kruskal_Wallis::Execute(BXVirtualDataBase* view)
{
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    // The count starts at 0, so an absent selection ends here as well, before the list is used.
    if (k <= 1) {
        Say("You need to select more than 1 variable to perform a Kruskal Wallis test.");
        return;
    }
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, 0);
    if (!data) return;
    // The table is built in a function of its own that needs only columns, their row count and the
    // number of groups, not this method's controls.
    std::unique_ptr<BXTableObjects> table =
        NewKruskalWallisTable(data->GetDefinedDFPArrays(), data->GetNumberOfDefinedObjects(), k);
    if (table) FinishAndSendTable(std::move(table));
}

// ======== Friedman ========

Statistics_Friedman_Test::Statistics_Friedman_Test(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Friedman_Test")
{
}

int Statistics_Friedman_Test::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 2 Numeric", 9) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Friedman_Test::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return SelectedVariableCount(0) > 1;
}

// Ranks the k variables against each other within each row, then judges the statistic as a
// chi-square through the helpers the Kruskal-Wallis table also uses.
void Statistics_Friedman_Test::Execute(BXVirtualDataBase* view)
{
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    if (k <= 1) {
        Say("You need to select more than 1 variable to perform a Friedman test.");
        return;
    }
    // The last argument is 1 here and 0 in the Kruskal-Wallis fetch. Ranking within a row compares
    // values of the same subject, so the two calls are not interchangeable.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, 1);
    if (!data) return;
    RankChiSquareResult r;
    int32_t df = 0;
    double* rankSums = nullptr;
    double standardError = 0;
    const int ok = FriedmansTwo_Way_Analysis_Of_Variance_By_Ranks_GetRanks_And_SumRanks(
        data->GetDefinedDFPArrays(), data->GetNumberOfDefinedObjects(), k, &r.statistic, &rankSums, &df, &r.C,
        &standardError);
    // The rank sums are not shown, but the array is this method's to free. Freeing it before the
    // result is checked covers the failing path too, and deleting a null pointer does nothing.
    delete[] rankSums;
    if (!ok) return;
    // The degrees of freedom must be copied before the judging step, which reads them from the
    // record. At least two variables were required above, so no branch for zero degrees of freedom
    // is needed, as it is for a single Kruskal-Wallis group.
    r.df = df;
    JudgeRankChiSquare(r, r.C != 0);

    auto table = NewStatisticsResultTable(140, 14, 2, 9);
    if (!table) return;
    BXTableObjects* t = table.get();
    SetTableTitle(t, "Friedman Two-Way Analysis of Variance by Ranks");
    t->SetRowHeight(1, 3);
    t->SetCellContent(0, 2, "!IX;!K2;:");
    RankTableNumber(t, 1, 2, r.statistic, -1);
    t->SetCellContent(0, 3, "!Idf;:");
    RankTableNumber(t, 1, 3, (double)r.df, -1);
    t->SetCellContent(0, 4, "!ITie correction factor;:");
    RankTableNumber(t, 1, 4, r.C, -1);
    // The factor itself is shown in any case; the corrected statistic is written only when it can
    // be divided by it.
    if (r.C != 0) {
        t->SetCellContent(0, 5, "!ITie corrected; !IX;!K2;:");
        RankTableNumber(t, 1, 5, r.statistic / r.C, -1);
    }
    t->SetRowHeight(6, 3);
    // Critical values go to row 7 and p to row 8, one lower than in the Kruskal-Wallis table
    // because of the extra row for the correction factor. The separator inserted at 8 then moves p
    // to row 9.
    RankChiSquareClosingRows(t, 7, r, -1);
    for (long row : {0L, 1L, 6L, 7L, 8L}) t->SetColumnDividerOnOff(0, row, 0);
    t->InsertSeparatorRow(8);
    FinishAndSendTable(std::move(table));
}
