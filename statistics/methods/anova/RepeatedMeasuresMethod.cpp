// The one-way repeated-measures method. With conditions as columns, a subject is a row: only
// the rows in which every condition is defined take part, so that the values of one
// subject stay together (compacting each column on its own would pair one subject's value
// with another's when their missing cells differ). The warning line still says when rows
// were left out.
#include "statistics/methods/anova/RepeatedMeasuresMethod.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The title takes row 0 and the heads row 1, so grid row r lands in table row r + 2. F and p
// belong to the repeated measures, which is grid row 1 and therefore table row 3. The caller owns
// the returned table, or gets null if it cannot be made.
BXTableObjects* CreateRepeatedAnovaTable(const FourColumnsFourRowsTable& grid, double p, const char* title,
                                         long firstWidth)
{
    auto table = NewStatisticsResultTable(56, 12, 6, 6);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{1, 62}, {0, firstWidth}});
    for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    SetStatisticsTableTitle(t, 2, 0, title);
    static const char* const kHeads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
    SetStatisticsColumnHeads(t, 1, kHeads, 6);
    static const char* const kSources[4] = {"Between-Subjects", "Between Repeated Measures", "Residual", "Total"};
    SetStatisticsAnovaSources(t, 2, kSources, grid);
    t->SetCellContent(4, 3, grid.at(3, 1));
    t->SetCellContentP(5, 3, p);
    FinishStatisticsTitledTable(t, 2);
    return table.release();
}

// The matrix the analysis reads: m rows of k columns (owned, freed with it).
struct RepeatedMatrix {
    // These vectors own the values. The pointers below point into them, so they must be collected
    // only after the last value has been added, since growing a vector can move its storage.
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
    // Stays 0 when no usable row is found, and Execute then skips the analysis.
    long m = 0;
};

} // namespace

StatisticsRepeatedMeasuresOneWayAnova::StatisticsRepeatedMeasuresOneWayAnova(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, nullptr)
{
    SetMethodName("One-way repeated measures ANOVA");
}

StatisticsCategory StatisticsRepeatedMeasuresOneWayAnova::WhatCategoryIsYourPrimaryCategory()
{
    return static_cast<StatisticsCategory>(36);
}

int StatisticsRepeatedMeasuresOneWayAnova::DoYouBelongToThisCategory(StatisticsCategory category)
{
    // 36 repeats the primary category answered above, so a change to one needs the same change in
    // the other.
    return category == 36 || category == 34;
}

void StatisticsRepeatedMeasuresOneWayAnova::ExplainYourself() { ExplainYourselfFromHelpFile("Repeated_One_Way_Anova.txt"); }

int StatisticsRepeatedMeasuresOneWayAnova::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // The labels are writable local arrays because the pop-up's list is passed as char pointers,
    // which string literals do not convert to.
    char layout[] = "Data Layout:";
    char each[] = "Each Column Stores an Experiment", one[] = "One Column Stores All Measurements";
    char* layouts[2] = {each, one};
    // The numbers given here are the ones Execute reads back: browser 1 is the measurement and
    // browser 2 the split variable, pop-up 0 the layout, 1 the output and 2 the chart choice,
    // check 0 the mean table and check 1 the sphericity part. The chain stops at the first control
    // that fails to install.
    if (!InstallBrowsers({{"Required >= 2 Numeric", 9}, {"Required 1 Numeric", 2}, {"Split by, Categorical", 2}}) ||
        !parent->InstallPopUpMenuInStatPalette(0, layout, 1, layouts, 2) || !InstallStandardPopUp(1, -12, 1) ||
        !InstallStandardPopUp(2, -2, 1) || !InstallCheck(0, "Mean Table", 0) ||
        !InstallCheck(1, "Sphericity Tests & Corrections (K > 2)", 0))
        return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 1, 3);
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

int StatisticsRepeatedMeasuresOneWayAnova::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return CanRunInTheChosenLayout();
}

// Builds a complete subjects-by-conditions matrix from either layout, runs the uncorrected
// analysis, then adds the mean table and the sphericity results if their boxes are checked. The
// chart request at the end does not depend on the analysis: it is still reached when no matrix or
// no F could be obtained. A result table that cannot be made ends the method before the chart.
void StatisticsRepeatedMeasuresOneWayAnova::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long v = parent->GetDataBrowserFirstSelectedItemOf(1);
    const long s = parent->GetDataBrowserFirstSelectedItemOf(2);
    const long layout = parent->GetControlValueForControlType(1, 0);
    const long output = parent->GetControlValueForControlType(1, 1);
    const bool meanTable = parent->GetControlValueForControlType(2, 0) != 0;
    const bool sphericity = parent->GetControlValueForControlType(2, 1) != 0;

    LayoutArrays fetched;
    if (!FetchTheLayoutArrays(view, layout, v, s, &fetched)) return;
    // The names are bound by reference, so they stay valid only as long as fetched does.
    auto& [list, k, chosen, data] = fetched;
    if (data && data->GetDefinedDFPArrays()) {
        // Conditions are the selected columns in layout 1 and the arrays made by the split in the
        // other layout.
        const long K = layout == 1 ? k : data->GetNumberOfDefinedVariables();
        const long R = data->GetNumberOfDefinedObjects();
        double** arrays = data->GetDefinedDFPArrays();
        RepeatedMatrix matrix;
        bool dropped = false;
        if (K >= 1) {
            matrix.columns.assign((size_t)K, {});
            if (layout == 1) {
                for (long r = 0; r < R; ++r) {
                    // Counts the defined conditions of this row. With three conditions, a row with
                    // 3 defined values is kept, one with 1 or 2 is left out and sets off the
                    // warning, and a wholly empty row is skipped without a warning.
                    long defined = 0;
                    for (long c = 0; c < K; ++c) defined += arrays[c][r] != UNDEFINED_VALUE;
                    if (defined == K)
                        for (long c = 0; c < K; ++c) matrix.columns[(size_t)c].push_back(arrays[c][r]);
                    else if (defined > 0)
                        dropped = true;
                }
                // Every kept row adds one value to each column, so the length of the first column
                // is the length of all.
                matrix.m = (long)matrix.columns[0].size();
            } else {
                // Split by category, the subjects are the categories' values in row order,
                // cut to the smallest count.
                int32_t m = 0;
                int unequal = 0;
                // The compacted columns and the array holding them are copied into the matrix and
                // freed here. Category counts of 5, 5 and 4 give m = 4 and set the unequal flag,
                // which leads to the same warning as dropped rows. On null, m stays 0 and the
                // analysis is skipped.
                double** compacted = CreateMatrixCompactedWithRespectToUndefinedValues(arrays, (int32_t)K, (int32_t)R, &m, &unequal);
                if (compacted) {
                    for (long c = 0; c < K; ++c) {
                        matrix.columns[(size_t)c].assign(compacted[c], compacted[c] + m);
                        delete[] compacted[c];
                    }
                    delete[] compacted;
                    matrix.m = m;
                    dropped = unequal != 0;
                }
            }
            // Taken only now, when the columns have reached their final size and their storage no
            // longer moves.
            for (auto& column : matrix.columns) matrix.pointers.push_back(column.data());
        }
        if (matrix.m > 0) {
            if (dropped) Say("*Warning: Unequal number of observations. Data compacted to smallest number.");
            FourColumnsFourRowsTable grid;
            const long m = matrix.m;
            double** columns = matrix.pointers.data();
            // An epsilon of 1.0 means no sphericity correction. The same routine is called again
            // further down with the estimated epsilons.
            if (!Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(columns, m, K, &grid, 1.0)) {
                Say("\nUnable to obtain F values: Residual Zero (Identical vectors ?)\n\n");
            } else {
                P_Values distributions;
                // F of the repeated measures is tested against the residual, so the degrees of
                // freedom come from grid rows 1 and 2. With 3 conditions and 10 subjects they are
                // 2 and 18.
                double p = distributions.FishF(grid.at(3, 1), grid.at(1, 1), grid.at(1, 2));
                BXTableObjects* anova =
                    CreateRepeatedAnovaTable(grid, p, "Single-Factor Within-Subjects ANOVA (Repeated Measures)", 115);
                if (!anova) return;
                SendStatisticsTableToViewer(parent, anova);

                // The conditions' names: the variables' or the categories'.
                std::vector<const char*> names((size_t)K, nullptr);
                char** given = layout == 1 ? data->GetDefinedVariableNames() : data->GetPointerToCatNameList();
                // Where the data carries no names, layout 1 falls back on the names of the
                // selected variables. A split has no such fallback and its entries stay null,
                // which the label code below must allow for.
                for (long c = 0; c < K; ++c)
                    names[(size_t)c] = given ? given[c] : layout == 1 ? view->GetPointerToVariableName(list[c]) : nullptr;

                if (meanTable) {
                    auto table = NewRepeatedMeasuresMeanTable("Mean Table for Within-Subjects ANOVA", columns,
                                                              names.data(), K, m);
                    if (!table) return;
                    SendStatisticsTableToViewer(parent, table.release());
                }

                long pairs = 0;
                // Without the sphericity check the pointer is null, and the test below then skips
                // the epsilons and both corrected tables as well.
                std::unique_ptr<double[]> differences(sphericity ? CreateVarianceOfDifferenceVector(columns, m, K, &pairs)
                                                                 : nullptr);
                double gg = 0, hf = 0, a = 0, b = 0;
                if (differences && CalculateEpsilons(columns, m, K, &gg, &hf, &a, &b, 0.25)) {
                    auto table = NewStatisticsResultTable(60, 12, 2, 2);
                    if (!table) return;
                    BXTableObjects* t = table.get();
                    SetStatisticsColumnWidths(t, {{0, 150}, {1, 150}});
                    SetStatisticsTableTitle(t, 0, 0, "Sphericity Evaluation");
                    t->SetColumnDividerOnOff(0, 0, 0);
                    t->SetColumnDividerOnOff(1, 0, 0);
                    t->SetCellContent(0, 1, "Conditions");
                    t->SetCellContent(1, 1, "Variance of Difference");
                    // One running index follows the pairs in the order (0,1), (0,2), (1,2) for
                    // three conditions. The loops must keep to the order of the difference vector,
                    // or variances would appear beside the wrong labels. The bound on pairs keeps
                    // the index inside the vector.
                    long pair = 0;
                    for (long i = 0; i < K; ++i)
                        for (long j = i + 1; j < K && pair < pairs; ++j, ++pair) {
                            const long row = AppendStatisticsResultRow(t);
                            if (row < 0) return;
                            // A null name is replaced by empty text, because building a
                            // std::string from a null pointer is undefined behaviour.
                            const std::string label = std::string(names[(size_t)i] ? names[(size_t)i] : "") + " - " +
                                                      (names[(size_t)j] ? names[(size_t)j] : "");
                            t->SetCellContent(0, row, label.c_str());
                            t->SetCellContent(1, row, differences[pair]);
                        }
                    // One extra row after the pairs carries both epsilon estimates, one in each
                    // column.
                    const long last = AppendStatisticsResultRow(t);
                    if (last < 0) return;
                    char number[kRealToStrMaximum];
                    realtostr(number, sizeof number, gg);
                    t->SetCellContent(0, last, (std::string("Greenhouse-Geisser (ε) = ") + number).c_str());
                    realtostr(number, sizeof number, hf);
                    t->SetCellContent(1, last, (std::string("Huynh-Feldt (ε) = ") + number).c_str());
                    FinishStatisticsTitledTable(t, 0);
                    // Set after the common finishing step, so that its formatting cannot replace
                    // this cell's alignment.
                    t->SetCellTextJustification(1, last, kTableJustifyLeft);
                    SendStatisticsTableToViewer(parent, table.release());

                    const struct {
                        double epsilon;
                        const char* title;
                    } corrections[2] = {{gg, "Single-Factor Within-Subjects ANOVA With Greenhouse-Geisser Correction"},
                                        {hf, "Single-Factor Within-Subjects ANOVA With Huynh-Feldt Correction"}};
                    // Both corrections multiply the two degrees of freedom by epsilon: 0.75 turns
                    // 2 and 18 into 1.5 and 13.5. The p is therefore worked out anew from each
                    // corrected grid. If one correction yields no F, only its table is left out.
                    for (const auto& correction : corrections) {
                        FourColumnsFourRowsTable corrected;
                        if (!Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(columns, m, K, &corrected,
                                                                                              correction.epsilon))
                            continue;
                        p = distributions.FishF(corrected.at(3, 1), corrected.at(1, 1), corrected.at(1, 2));
                        BXTableObjects* table2 = CreateRepeatedAnovaTable(corrected, p, correction.title, 110);
                        if (!table2) return;
                        SendStatisticsTableToViewer(parent, table2);
                    }
                }
            }
        }
    }

    // The chart is built from the selected variables and not from the matrix above. Its number
    // depends on the layout: 41 for conditions as columns, 84 for a split column.
    if (output == 2) {
        static const long kBarChecks[4] = {0, 0, 0, 1};
        static const long kBarPopUps[3] = {5, 1, 2};
        const long value[1] = {v}, split[1] = {s};
        RequestChart(parent->GetControlValueForControlType(1, 2), layout == 1 ? 41 : 84,
                     ChartSettings{}.LayoutLists(layout != 1, chosen, value, split)
                         .Checks(kBarChecks)
                         .PopUps(kBarPopUps));
    }
}
