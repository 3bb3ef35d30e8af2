// The Mann-Whitney U test of two independent samples, with tabled critical values for
// samples of up to 20 and the normal approximation (no tie correction) for its p values.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/Compaction.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/hypothesis/RankTests.h"
#include "numerics/tables/CriticalValueTables.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>

// Computes the U test on two plain arrays of values, lays the result out as a two-column table,
// and connects that to the palette. Execute takes the two selected variables, drops undefined
// cells from each separately and lends the buffers to the table function, which keeps no hold on
// them. The test runs before the table is made, so a refusal returns null and nothing is sent. The
// table's length depends on whether critical values exist for the two sample sizes, and the rows
// below them shift accordingly.
std::unique_ptr<BXTableObjects> NewMannWhitneyUTable(double* sample1, int32_t n1, double* sample2, int32_t n2,
                                                     const TwoSampleTableNames& names)
{
    double U = 0, z = 0, rankSum = 0, meanRank1 = 0, meanRank2 = 0;
    int largeSample = 0;
    // Both samples come first here and then both counts, unlike this function's own parameter
    // order. A zero return is the refusal that becomes a null table.
    if (!Mann_Whitney_U_Test(sample1, sample2, n1, n2, &U, &z, &rankSum, &largeSample, &meanRank1,
                             &meanRank2))
        return nullptr;
    // The third argument is the number of tails and the fourth the level, 1 for 0.05 and 2 for
    // 0.01. A negative answer means there is no tabled value.
    const double twoTailed05 = GetMannWhitneyCriticalUValue(n1, n2, 2, 1);
    const double oneTailed05 = GetMannWhitneyCriticalUValue(n1, n2, 1, 1);
    const double twoTailed01 = GetMannWhitneyCriticalUValue(n1, n2, 2, 2);
    const double oneTailed01 = GetMannWhitneyCriticalUValue(n1, n2, 1, 2);
    // The sign of z is dropped, so this is the tail beyond the observed deviation, whichever
    // sample ranks higher. With z = -1.96 the one-tailed p is about 0.025 and the doubled one
    // about 0.05.
    const double pOne = NormalProbabilityApproximation(std::fabs(z));
    const double pTwo = 2.0 * pOne;

    // The two-tailed 0.05 value alone decides for all four critical rows. They take rows 11 to 14
    // and a separator takes row 15, hence 19 rows instead of 14.
    const bool block = twoTailed05 >= 0;
    auto table = NewStatisticsResultTable(56, 14, 2, block ? 19 : 14);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 90);
    t->SetColumnWidth(1, 150);
    CataloguedStatisticsMethod::SetTableTitle(t, "Mann-Whitney U Test");
    t->SetRowHeight(1, 3);
    t->SetRowHeight(4, 3);
    t->SetRowHeight(10, 3);
    t->SetCellContent(0, 2, names.label1);
    if (names.name1) t->SetCellContent(1, 2, names.name1);
    t->SetCellContent(0, 3, names.label2);
    if (names.name2) t->SetCellContent(1, 3, names.name2);
    const char* labels[5] = {"U:", "n1:", "n2:", "Average Rank 1:", "Average Rank 2:"};
    const double values[5] = {U, (double)n1, (double)n2, meanRank1, meanRank2};
    for (long i = 0; i < 5; ++i) {
        t->SetCellContent(0, 5 + i, labels[i]);
        t->SetCellContent(1, 5 + i, values[i]);
    }
    // First row of the z and p group: 11 without the critical block, 16 with it. The last row
    // written is next + 2, which is 13 or 18 and so the table's final row in both cases.
    long next = 11;
    if (block) {
        const char* criticalLabels[4] = {"U (two-tailed) 0.05:", "U (two-tailed) 0.01:", "U (one-tailed) 0.05:",
                                         "U (one-tailed) 0.01:"};
        const double criticals[4] = {twoTailed05, twoTailed01, oneTailed05, oneTailed01};
        for (long i = 0; i < 4; ++i) {
            t->SetCellContent(0, 11 + i, criticalLabels[i]);
            t->SetCellContent(1, 11 + i, criticals[i]);
        }
        t->SetRowHeight(15, 3);
        t->SetColumnDividerOnOff(0, 15, 0);
        next = 16;
    }
    t->SetCellContent(0, next, "z:");
    t->SetCellContent(1, next, z);
    t->SetCellContent(0, next + 1, "p (two-tailed):");
    t->SetCellContentP(1, next + 1, pTwo);
    t->SetCellContent(0, next + 2, "p (one-tailed):");
    t->SetCellContentP(1, next + 2, pOne);
    for (long row : {0L, 1L, 4L})
        for (long column = 0; column < 2; ++column) t->SetColumnDividerOnOff(column, row, 0);
    t->SetColumnDividerOnOff(0, 10, 0);
    // Bounded by the real row count because the table has two possible lengths.
    for (long row = 5; row < t->GetNumRows(); ++row) t->SetCellFontStyle(0, row, kBXItalic);
    return table;
}

StatisticsMann_Whitney_U_Test::StatisticsMann_Whitney_U_Test(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsMann_Whitney_U_Test")
{
}

int StatisticsMann_Whitney_U_Test::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    return InstallBrowsersAndComputeRow({{"Sample 1, 1 Numeric", 2}, {"Sample 2, 1 Numeric", 2}});
}

int StatisticsMann_Whitney_U_Test::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void StatisticsMann_Whitney_U_Test::Execute(BXVirtualDataBase* view)
{
    long v1 = -1, v2 = -1;
    if (!FirstSelectedPair(&v1, &v2)) return;
    if (v1 == v2) return Say("The same variable cannot be selected for each sample!");

    // The 0 keeps rows in which only one variable is defined, since the samples are independent
    // and need not pair up. The last argument leaves the message about missing data to this
    // method.
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, v1, v2, 0, NothingKept::LeaveToTheMethod);
    if (!data) return Say("Insufficient data to perform the analysis !");
    const int32_t rows = (int32_t)data->GetNumberOfDefinedObjects();
    int32_t n1 = 0, n2 = 0;
    // Each column is compacted on its own, so the sizes may differ: {3, undefined, 5} and {2, 4,
    // 7} give n1 = 2 and n2 = 3. The new arrays are owned here and must outlive the table call.
    std::unique_ptr<double[]> sample1(CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[0], rows, &n1));
    std::unique_ptr<double[]> sample2(CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[1], rows, &n2));
    if (!sample1 || !sample2 || n1 < 1 || n2 < 1) return Say("Insufficient data to perform the analysis !");

    auto name = [view](long variable) -> const char* {
        const char* text = view->GetPointerToVariableName(variable);
        return text ? text : "";
    };
    std::unique_ptr<BXTableObjects> table =
        NewMannWhitneyUTable(sample1.get(), n1, sample2.get(), n2, {"Sample 1:", name(v1), "Sample 2:", name(v2)});
    if (table) FinishAndSendTable(std::move(table));
}

