// Spearman's and Kendall's rank correlations of the complete pairs of two variables.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/tables/CriticalValueTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <string>

namespace {

// The shared start: both variables read, the complete pairs fetched and ranked.
struct RankCorrelationData {
    // Variable indices in the view; -1 stands for no selection.
    long v1 = -1, v2 = -1;
    // Owns the memory that r1 and r2 point into, so the ranks are valid only as long as this
    // record lives.
    std::unique_ptr<DefinedDataArrays> data;
    // Number of complete pairs, and the length of both r1 and r2.
    long n = 0;
    // Borrowed pointers, never to be freed through these fields. After ranking they hold ranks,
    // not the original values.
    double* r1 = nullptr;
    double* r2 = nullptr;
};

// Turns a missing view or a missing name into an empty string, so the heading cells always receive
// valid text.
const char* RankCorrelationName(BXVirtualDataBase* view, long variable)
{
    const char* name = view ? view->GetPointerToVariableName(variable) : nullptr;
    return name ? name : "";
}

// Fills the part both correlation tables have in common: the names in rows 2 and 3, with rows 1
// and 4 as thin separators. The callers start their own results at row 5 and must leave these rows
// alone.
void RankCorrelationHead(BXTableObjects* t, BXVirtualDataBase* view, const RankCorrelationData& d)
{
    t->SetRowHeight(1, 3);
    t->SetRowHeight(4, 3);
    t->SetCellContent(0, 2, "Variable 1:");
    t->SetCellContent(1, 2, RankCorrelationName(view, d.v1));
    t->SetCellContent(0, 3, "Variable 2:");
    t->SetCellContent(1, 3, RankCorrelationName(view, d.v2));
}

} // namespace

// The two variables' arrays ranked (pre-processing 12, each variable on its own); 0 without data.
static int RankTheCorrelationPairs(std::unique_ptr<DefinedDataArrays> data, long v1, long v2, RankCorrelationData* d)
{
    d->v1 = v1;
    d->v2 = v2;
    // Ownership moves into the record before the check, so on failure d has its indices set but n
    // is 0 and both rank pointers are null. Callers must stop on a 0 return.
    d->data = std::move(data);
    if (!d->data) return 0;
    d->n = d->data->GetNumberOfDefinedObjects();
    char report[128];
    // Ranks in place, overwriting the fetched values, so nothing after this can read the raw data
    // from these arrays.
    PreProcessVectors(d->data->GetDefinedDFPArrays(), d->n, 2, 12, report, sizeof report);
    d->r1 = d->data->GetDefinedDFPArrays()[0];
    d->r2 = d->data->GetDefinedDFPArrays()[1];
    return 1;
}

// ======== Spearman ========

Statistics_Spearman_Rank_Coor::Statistics_Spearman_Rank_Coor(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Spearman_Rank_Coor")
{
}

int Statistics_Spearman_Rank_Coor::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The two roles are labels only: both coefficients are symmetric, so swapping the variables
    // changes the heading rows but not the result.
    return InstallBrowsersAndComputeRow({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}});
}

int Statistics_Spearman_Rank_Coor::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void Statistics_Spearman_Rank_Coor::Execute(BXVirtualDataBase* view)
{
    long v1 = -1, v2 = -1;
    RankCorrelationData d;
    // The fetch runs only once a pair is selected. Its last argument, 1, asks for complete pairs,
    // which the row-by-row differences below depend on.
    if (!FirstSelectedPair(&v1, &v2) || !RankTheCorrelationPairs(FetchPairArrays(view, v1, v2, 1), v1, v2, &d)) return;
    // A single pair has no ordering to correlate and leaves no degrees of freedom, as for Kendall.
    if (d.n < 2) return Say("Too few data points for a valid test !");
    const long n = d.n;
    double D = 0;
    // D is the sum of squared rank differences, 0 when both variables order the cases identically.
    for (long i = 0; i < n; ++i) D += (d.r1[i] - d.r2[i]) * (d.r1[i] - d.r2[i]);
    const bool ties = AreThereAnyTies(d.r1, n) || AreThereAnyTies(d.r2, n);
    // The shortcut formula is exact only without ties; with a tie in either variable the ordinary
    // correlation of the ranks is used instead. For n = 5 and D = 4 the shortcut gives 1 - 24 /
    // 120 = 0.8. Converting n to double first keeps the cube of a large n from overflowing an
    // integer.
    const double rs = ties ? GetCorrelation(d.r1, d.r2, n) : 1.0 - 6.0 * D / (((double)n * n - 1.0) * (double)n);
    // Indexed directly by the table codes 1 to 4, so slot 0 is never set and must not be read.
    double critical[5];
    for (int code = 1; code <= 4; ++code) critical[code] = GetCriticalValueForSpearmansRho(n, code);
    // Two pairs pass the check above and give df = 0.
    const long df = n - 2;
    // With |r| = 1 t is infinite ("undefined") while its p is 0.
    const StatisticsCorrelationT tTest = StatisticsCorrelationTTest(rs, n);
    const double t = tTest.t;
    // Large-sample form of the test: rs = 0.8 with n = 5 gives z = 1.6. Its p is taken from |z| as
    // one tail and doubled further down for two tails.
    const double z = rs * std::sqrt((double)(n - 1));
    const double pz = NormalProbabilityApproximation(std::fabs(z));

    auto table = NewStatisticsResultTable(180, 14, 2, 20);
    if (!table) return;
    BXTableObjects* tb = table.get();
    tb->SetColumnWidth(0, 90);
    SetTableTitle(tb, "Spearmans's Rank-Order Correlation Coefficient");
    RankCorrelationHead(tb, view, d);
    tb->SetCellContent(0, 5, ties ? "r!sS; (tie corrected):" : "r!sS;:");
    tb->SetCellContent(1, 5, rs);
    tb->SetCellContent(0, 6, "n:");
    tb->SetCellContent(1, 6, (double)n);
    const char* criticalLabels[4] = {"r!sS; (two-tailed) 0.05:", "r!sS; (two-tailed) 0.01:", "r!sS; (one-tailed) 0.05:",
                                     "r!sS; (one-tailed) 0.01:"};
    // Maps display order to the lookup's codes: 2 and 4 are two-tailed 0.05 and 0.01, 1 and 3 the
    // one-tailed levels. Labels and codes must be reordered together.
    const int codes[4] = {2, 4, 1, 3};
    for (long i = 0; i < 4; ++i) {
        tb->SetCellContent(0, 7 + i, criticalLabels[i]);
        // A negative critical value means the lookup has none for this n, so the cell says so in
        // words instead of showing the marker number.
        if (critical[codes[i]] >= 0)
            tb->SetCellContent(1, 7 + i, critical[codes[i]], 3L);
        else
            tb->SetCellContent(1, 7 + i, "undefined");
    }
    // These are the rows whose labels contain the r!sS; markup; they get extra height and a text
    // offset. Row 6, the plain n, is left out on purpose.
    for (long row : {5L, 7L, 8L, 9L, 10L}) {
        tb->SetRowHeight(row, 17);
        tb->SetTextVerticalOffset(0, row, 3);
    }
    tb->SetRowHeight(11, 3);
    tb->SetCellContent(0, 12, "t:");
    if (t == UNDEFINED_VALUE)
        tb->SetCellContent(1, 12, "undefined");
    else
        tb->SetCellContent(1, 12, t);
    tb->SetCellContent(0, 13, "df:");
    // Written as text so that the count appears as a whole number.
    tb->SetCellContent(1, 13, std::to_string(df).c_str());
    tb->SetCellContent(0, 14, "p (two-tailed):");
    tb->SetCellContentP(1, 14, tTest.pTwoTailed);
    tb->SetCellContent(0, 15, "p (one-tailed):");
    tb->SetCellContentP(1, 15, tTest.pOneTailed);
    tb->SetRowHeight(16, 3);
    // Below 200 pairs z and its p values are still shown, but the label advises against using
    // them; n = 199 gets the warning and n = 200 does not.
    tb->SetCellContent(0, 17, n >= 200 ? "z:" : "z [not recommended]:");
    tb->SetCellContent(1, 17, z);
    tb->SetCellContent(0, 18, "p (two-tailed):");
    tb->SetCellContentP(1, 18, 2.0 * pz);
    tb->SetCellContent(0, 19, "p (one-tailed):");
    tb->SetCellContentP(1, 19, pz);
    for (long row : {0L, 1L, 11L, 16L}) tb->SetColumnDividerOnOff(0, row, 0);
    for (long row = 5; row <= 19; ++row) tb->SetCellFontStyle(0, row, kBXItalic);
    FinishAndSendTable(std::move(table));
}

// ======== Kendall ========

Statistics_Kendall_Rank_Coor::Statistics_Kendall_Rank_Coor(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Kendall_Rank_Coor")
{
}

int Statistics_Kendall_Rank_Coor::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    return InstallBrowsersAndComputeRow({{"Independent, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}});
}

int Statistics_Kendall_Rank_Coor::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void Statistics_Kendall_Rank_Coor::Execute(BXVirtualDataBase* view)
{
    long v1 = -1, v2 = -1;
    RankCorrelationData d;
    if (!FirstSelectedPair(&v1, &v2) || !RankTheCorrelationPairs(FetchPairArrays(view, v1, v2, 1), v1, v2, &d)) return;
    // The starting values matter: the tie test below relies on zTies still being undefined when
    // the routine has not written it, so these must not be initialised to 0.
    double tau = 0, z = UNDEFINED_VALUE, zTies = UNDEFINED_VALUE, zc = UNDEFINED_VALUE, zcTies = UNDEFINED_VALUE;
    double c05 = 0, c01 = 0, c10 = 0, c02 = 0;
    // A single pair has no pair of pairs to compare.
    if (d.n < 2) return Say("Too few data points for a valid test !");
    // Tau depends only on the order of the values, so passing ranks gives the same result as
    // passing the raw data.
    double* columns[2] = {d.r1, d.r2};
    // A zero return ends the method with no table and no message from here.
    if (!GetKendallsTauRankCorrelation(columns, d.n, &tau, &z, &zTies, &zc, &zcTies, &c05, &c01, &c10, &c02)) return;
    // The routine writes the tie forms only when pairs are tied.
    const bool tied = zTies != UNDEFINED_VALUE;
    // Both z forms switch together, so the table never mixes a tie-corrected value with an
    // uncorrected one.
    const double zShown = tied ? zTies : z;
    const double zcShown = tied ? zcTies : zc;
    // The undefined marker is passed along unchanged; taking a probability from it would yield a
    // number that looks like a real p.
    const double pz = zShown == UNDEFINED_VALUE ? UNDEFINED_VALUE : NormalProbabilityApproximation(std::fabs(zShown));
    const double pzc = zcShown == UNDEFINED_VALUE ? UNDEFINED_VALUE : NormalProbabilityApproximation(std::fabs(zcShown));

    auto table = NewStatisticsResultTable(180, 14, 2, 19);
    if (!table) return;
    BXTableObjects* tb = table.get();
    tb->SetColumnWidth(0, 100);
    SetTableTitle(tb, "Kendall's Rank-Order Correlation Coefficient (Kendall's !dt;)");
    RankCorrelationHead(tb, view, d);
    tb->SetCellContent(0, 5, tied ? "!dt; (tie corrected):" : "!dt;:");
    tb->SetCellContent(1, 5, tau);
    tb->SetCellContent(0, 6, "n:");
    tb->SetCellContent(1, 6, (double)d.n);
    // The routine's criticals are two-tailed at 0.05, 0.01, 0.10 and 0.02; the one-tailed
    // levels 0.05 and 0.01 are the two-tailed 0.10 and 0.02.
    const char* labels[4] = {"!dt; (two-tailed) 0.05:", "!dt; (two-tailed) 0.01:", "!dt; (one-tailed) 0.05:",
                             "!dt; (one-tailed) 0.01:"};
    // Matched to the labels by position, so the one-tailed 0.05 row takes c10 and the one-tailed
    // 0.01 row takes c02.
    const double criticals[4] = {c05, c01, c10, c02};
    for (long i = 0; i < 4; ++i) {
        tb->SetCellContent(0, 7 + i, labels[i]);
        tb->SetCellContent(1, 7 + i, criticals[i], 3L);
    }
    tb->SetRowHeight(11, 3);
    tb->SetCellContent(0, 12, "z:");
    tb->SetCellContent(1, 12, zShown);
    tb->SetCellContent(0, 13, "!Ip; (two-tailed):");
    // Doubling the undefined marker would produce a value no longer recognisable as undefined, so
    // the two-tailed cell is left empty instead. The same holds for the continuity-corrected p in
    // row 17.
    if (pz != UNDEFINED_VALUE) tb->SetCellContentP(1, 13, 2.0 * pz);
    tb->SetCellContent(0, 14, "!Ip; (one-tailed):");
    tb->SetCellContentP(1, 14, pz);
    tb->SetRowHeight(15, 3);
    tb->SetCellContent(0, 16, "z (corrected for continuity):");
    tb->SetCellContent(1, 16, zcShown);
    tb->SetCellContent(0, 17, "!Ip; (two-tailed):");
    if (pzc != UNDEFINED_VALUE) tb->SetCellContentP(1, 17, 2.0 * pzc);
    tb->SetCellContent(0, 18, "!Ip; (one-tailed):");
    tb->SetCellContentP(1, 18, pzc);
    for (long row : {0L, 1L, 4L, 11L, 15L}) tb->SetColumnDividerOnOff(0, row, 0);
    for (long row = 5; row <= 18; ++row) tb->SetCellFontStyle(0, row, kBXItalic);
    FinishAndSendTable(std::move(table));
}
