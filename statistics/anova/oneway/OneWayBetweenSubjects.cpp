// The one-way between-subjects analyses of variance. A group without any defined value
// takes no part in the analysis or the comparisons: counting it would add a degree of
// freedom between groups and take one from within; its row of the mean table stays blank.
#include "statistics/anova/oneway/OneWayBetweenSubjects.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/anova/OneWayAnovaTables.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Sets up and runs a one-way between-subjects analysis for two data layouts: one response split by
// a grouping variable when layoutI is set, otherwise one numeric column per group. Execute
// collects the groups, drops the empty ones, computes the analysis once, and passes its error mean
// square and degrees of freedom to the tables and to each ticked comparison. The check box numbers
// below tie the palette, the enabling of controls and Execute together. A chart request can follow
// even when the data gave no tables.
enum OneWayBox : int {
    // The eight comparisons stay contiguous and first: Execute loops from here to kBsDunnett and
    // indexes its skip messages by the same numbers.
    kBsBonferroniDunn,
    kBsFisherLSD,
    kBsNewmanKeuls,
    kBsScheffe,
    kBsTukeyHSD,
    kBsTukeyB,
    kBsTukeyKramer,
    kBsDunnett,
    kBsHomogeneity,
    kBsMeanTable,
    kBsBoxCount
};

// Each group's defined values at the front of its column, as the analysis reads them, and
// their numbers (null when memory runs out). A set the view lends (mayWrite false) is not
// written: a column whose defined values already lead, as in a split without missing
// values, is read where it is, and any other is compacted in a copy kept in `copies`.
std::unique_ptr<int32_t[]> GroupValuesLeadingTheirColumns(double** columns, int32_t rows, long groups, bool mayWrite,
                                                          std::vector<std::unique_ptr<double[]>>* copies)
{
    if (groups < 1) return nullptr;
    // The set belongs to this analysis alone, so its columns are compacted in place and no copy is
    // needed.
    if (mayWrite)
        return std::unique_ptr<int32_t[]>(CompactColumnsVectorsCreateListOfNumDefined(columns, rows, (int32_t)groups));
    std::unique_ptr<int32_t[]> n(new (std::nothrow) int32_t[(size_t)groups]);
    if (!n) return nullptr;
    for (long g = 0; g < groups; ++g) {
        const double* column = columns[g];
        int32_t k = 0;
        // A null column counts as a group with no values.
        if (column) {
            while (k < rows && column[k] != UNDEFINED_VALUE) ++k;
            // k is the leading run of defined values and r the first defined row behind the gap.
            // With U undefined, {3, 5, U, U} gives k = 2 and r = 4 = rows, so the column is read
            // where it is; {3, U, 5, U} gives k = 1 and r = 2, so a copy is compacted to {3, 5}
            // and k becomes 2.
            int32_t r = k;
            while (r < rows && column[r] == UNDEFINED_VALUE) ++r;
            if (r < rows) {
                std::unique_ptr<double[]> copy(new (std::nothrow) double[(size_t)rows]);
                if (!copy) return nullptr;
                std::copy(column, column + rows, copy.get());
                // The compaction routine takes an array of columns, so the single copy is passed
                // as an array of one.
                double* own = copy.get();
                std::unique_ptr<int32_t[]> count(CompactColumnsVectorsCreateListOfNumDefined(&own, rows, 1));
                if (!count) return nullptr;
                k = count[0];
                // Only the caller's pointer list is redirected, not the lent column. The buffer
                // then moves into copies, which must outlive every read through columns.
                columns[g] = own;
                copies->push_back(std::move(copy));
            }
        }
        n[g] = k;
    }
    return n;
}

} // namespace

// Stops with 0 at the first control that fails. Later code finds controls by type and number, so
// the numbers given here must match those read in Execute and in the enabling methods.
int OneWayBetweenSubjectsBase::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (layoutI) {
        if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Factor (Grouping Variable)", 2}})) return 0;
    } else if (!InstallBrowsers({{"K > 2 Response Vars (Num)", 9}, {"Dunnett Control Group", 2}})) {
        return 0;
    }
    char output[] = "Output:";
    if (!parent->InstallPopUpMenuInStatPalette(0, output, 1, nullptr, -90) || !InstallStandardPopUp(1, -2, 1))
        return 0;
    // Labels follow the order of OneWayBox; moving one without the other would make a box run a
    // different test.
    static const char* const kChecks[kBsBoxCount] = {"Bonferroni-Dunn", "Fisher's LSD", "Newman-Keuls", "Scheffé",
                                                   "Tukey's HSD", "Tukey B", "Tukey-Kramer", "Dunnett",
                                                   "Variance Homogeneity", "Mean Table"};
    for (int i = 0; i < kBsBoxCount; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, kBsBoxCount - 1, 5);
    // This is the level Execute reads as edit field 0; layout I's control group text is field 1.
    if (!InstallComparisonsLevelField(parent, 0)) return 0;
    if (layoutI) {
        char control[] = "Dunnett Control Group ID:", initial[] = "Edit";
        if (!parent->InstallEditField(1, control, initial)) return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

// For the layout with one column per group: the control group browser follows the Dunnett box, and
// at least two columns must be selected, the same minimum Execute enforces.
int StatisticsOneWayAnovaDL1::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    parent->EnableControlForControlType(4, 1, parent->GetControlValueForControlType(2, kBsDunnett) ? 1 : 0);
    parent->EnableControlForControlType(4, 0, 1);
    return SelectedVariableCount(0) > 1;
}

// For the layout with a grouping variable: the control group text field follows the Dunnett box,
// and both browsers need a selection, since a negative item means none.
int StatisticsOneWayAnovaDL2::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    parent->EnableControlForControlType(3, 1, parent->GetControlValueForControlType(2, kBsDunnett) ? 1 : 0);
    parent->EnableControlForControlType(4, 0, 1);
    parent->EnableControlForControlType(4, 1, 1);
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

// Works in stages: level, selection, data, analysis, comparisons, chart. An illegal level, an
// insufficient selection or a table that can't be created ends the run without a chart; missing
// data or a failed analysis only skips the tables.
void OneWayBetweenSubjectsBase::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const double level = parent->GetDFPControlValueForControl(0);
    // The comparison calls below take no level argument, so the level is stored in members before
    // they run.
    postHocAlpha = level;
    if (layoutI) alpha = level;
    if (level == UNDEFINED_VALUE || !ValueTouchRange(level, 0.01, 0.15))
        return Say("Post-Hoc test alpha outside legal range of 0.01 to 0.15");
    const long output = parent->GetControlValueForControlType(1, 0);
    const long placeGraph = parent->GetControlValueForControlType(1, 1);
    const bool dunnett = parent->GetControlValueForControlType(2, kBsDunnett) != 0;

    // The selection: layout II's variables with the control appended when it is not among
    // them; layout I's response and grouping variable.
    long k = 0, control = -1, response = -1, grouping = -1;
    // Kept apart from the check box so that a missing control variable cancels only Dunnett and
    // the other tests go on.
    bool runDunnett = dunnett;
    std::vector<long> chosen;
    std::unique_ptr<int32_t[]> list;
    if (!layoutI) {
        std::unique_ptr<long[]> selected(parent->GetSelectionListForVariableListAllocateOneExtra(0, &k));
        if (!selected || k <= 1) return;
        // Copied to a vector because a control may be appended; the chart request at the end uses
        // the same list.
        chosen.assign(selected.get(), selected.get() + k);
        if (dunnett) {
            const long controlVariable = FirstSelectedVariable(1);
            if (controlVariable < 0) {
                Core_Sys_Beep(100);
                Say("To perform a Dunnett comparison, a control group must be selected!");
                runDunnett = false;
            } else {
                // Selected variables 4, 7, 9 with control 7 give control = 1 and k stays 3. With
                // control 2 nothing matches, so it is appended: control = 3 and k = 4. An appended
                // control is then a full group of the analysis and adds a degree of freedom
                // between groups.
                for (long g = 0; g < k && control < 0; ++g)
                    if (chosen[(size_t)g] == controlVariable) control = g;
                if (control < 0) {
                    control = k++;
                    chosen.push_back(controlVariable);
                }
            }
        }
        list.reset(CreateDataViewVariableList(chosen.data(), k));
    } else {
        response = FirstSelectedVariable(0);
        grouping = FirstSelectedVariable(1);
        if (response < 0 || grouping < 0) return;
        const long one[1] = {response};
        list.reset(CreateDataViewVariableList(one, 1));
    }

    // Layout I only reads its split: a split the view keeps serves it as it is.
    int lent = 0;
    // lent is captured by reference because the build sets it after this deleter is made; a copy
    // would always hand back 0. It is declared before data, so it still exists when data is
    // released.
    auto giveBack = [view, &lent](DefinedDataArrays* set) { view->GiveBackAnArrayBuild(set, lent); };
    std::unique_ptr<DefinedDataArrays, decltype(giveBack)> data(nullptr, giveBack);
    if (view && list) {
        data.reset(layoutI ? view->BuildDefinedDFPArraysSplitByVariablePackedToRead(list.get(), 1, grouping, -1, &lent)
                           : view->BuildDefinedDFPArrays(nullptr, -1, list.get(), k, 0, 1, -1));
        // Reports the lack of data without returning, so the chart can still be requested.
        if (!data || !data->GetDefinedDFPArrays()) SayNoDefinedSamples();
    }
    if (data && data->GetDefinedDFPArrays()) {
        const long groups = layoutI ? data->GetNumberOfDefinedVariables() : k;
        const int32_t rows = (int32_t)data->GetNumberOfDefinedObjects();
        char** given = layoutI ? data->GetPointerToCatNameList() : data->GetDefinedVariableNames();
        // The groups in table order: layout I's categories in ascending byte order.
        std::vector<int32_t> order((size_t)(groups > 0 ? groups : 0));
        InitializeSortIndexList(order.data(), (int32_t)groups);
        // Sorts indexes only and leaves the names where they are: "b", "B", "a" gives order {1, 2,
        // 0}. Layout II keeps its selection order, which its control index, found earlier, relies
        // on.
        if (layoutI && given && groups > 1)
            SortCharStringVectorIndexCaseSensitive(given, order.data(), (int32_t)groups);
        // A local list of pointers, so redirecting an entry to a compacted copy leaves the data
        // set's own list unchanged.
        std::vector<double*> columns;
        std::vector<char*> names;
        for (int32_t g : order) {
            columns.push_back(data->GetDefinedDFPArrays()[g]);
            names.push_back(given ? given[g] : !layoutI && view ? view->GetPointerToVariableName(list[g]) : nullptr);
        }
        // Declared at this level because both the analysis and the mean table read the copies
        // through columns.
        std::vector<std::unique_ptr<double[]>> compactedCopies;
        std::unique_ptr<int32_t[]> n(
            GroupValuesLeadingTheirColumns(columns.data(), rows, groups, lent == 0, &compactedCopies));
        // Layout I names the Dunnett control by its text, matched ignoring case.
        if (layoutI && runDunnett) {
            // Searched after sorting, so control is a position in table order. Empty text matches
            // nothing and leaves it at -1.
            const std::string typed = EditText(1);
            for (long g = 0; g < groups && control < 0 && !typed.empty(); ++g)
                if (names[(size_t)g] && strcmpUpper(names[(size_t)g], typed.c_str()) == 0) control = g;
        }
        // The groups that take part: those with at least one value.
        std::vector<double*> used;
        std::vector<int32_t> usedN;
        std::vector<char*> usedNames;
        long usedControl = -1;
        // Without counts no group is used, K is 0 and the analysis is skipped.
        if (n)
            for (long g = 0; g < groups; ++g)
                if (n[g] > 0) {
                    // Translates the control to its place among the used groups: counts {4, 0, 5}
                    // with control 2 give usedControl 1. A control without values stays at -1.
                    if (g == control) usedControl = (long)used.size();
                    used.push_back(columns[(size_t)g]);
                    usedN.push_back(n[g]);
                    usedNames.push_back(names[(size_t)g]);
                }
        const long K = (long)used.size();
        std::vector<double> sums((size_t)K), variances((size_t)K);
        FourColumnsThreeRowsTable grid, homogeneity;
        // Cells the analysis doesn't fill then read as undefined rather than as numbers.
        std::fill(std::begin(grid.cell), std::end(grid.cell), UNDEFINED_VALUE);
        std::fill(std::begin(homogeneity.cell), std::end(homogeneity.cell), UNDEFINED_VALUE);
        if (K > 0 &&
            Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(used.data(), rows, K, usedN.data(), sums.data(),
                                                                      variances.data(), &grid, &homogeneity)) {
            const auto [nMin, N, equal, dfBetween, dfWithin, msWithin, p] = SummariseOneWayAnova(grid, usedN.data(), K);
            BXTableObjects* table = CreateOneWayAnovaTable(grid, p);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            if (parent->GetControlValueForControlType(2, kBsHomogeneity)) {
                table = CreateOneWayHomogeneityTable(homogeneity);
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            }
            if (parent->GetControlValueForControlType(2, kBsMeanTable)) {
                // Takes all groups, not just the used ones, so that empty groups keep their rows.
                // The error degrees of freedom still count only used groups: N = 30 and K = 3 give
                // 27.
                table = CreateOneWayMeanTable(columns.data(), n.get(), groups, names.data(), msWithin,
                                              (long)(N - (double)K), "Mean Table");
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            }

            // Indexed by test; null marks a test that also runs on unequal groups. Sizes 5, 5, 6
            // leave Bonferroni-Dunn, Scheffé and Tukey-Kramer.
            static const char* const kSkipped[kBsDunnett + 1] = {
                nullptr, "Fisher LSD test was skipped because the group sizes are not equal.",
                "Newman-Keuls test was skipped because the group sizes are not equal.", nullptr,
                "Tukey HSD test was skipped because the group sizes are not equal.",
                "Tukey B test was skipped because the group sizes are not equal.", nullptr,
                "Dunnett test was skipped because the group sizes are not equal."};
            // The comparisons get the range as 1 to K, whereas usedControl counts from 0.
            const int first = 1, last = (int)K;
            for (int test = kBsBonferroniDunn; test <= kBsDunnett; ++test) {
                if (!parent->GetControlValueForControlType(2, test)) continue;
                // Silent, because the missing control variable was already reported during the
                // selection.
                if (test == kBsDunnett && !runDunnett) continue;
                if (kSkipped[test] && !equal) {
                    Say(kSkipped[test]);
                    continue;
                }
                // Reached when layout I's text matches no group, or when the control group has no
                // values in either layout.
                if (test == kBsDunnett && usedControl < 0) {
                    Say("Dunnett test was skipped because the control group was not found.");
                    continue;
                }
                // Fresh copies for each: Newman-Keuls and Tukey B sort them in place.
                std::vector<double> sumCopy(sums), countCopy(usedN.begin(), usedN.end());
                BXTableObjects* result = NewEmptyStatisticsTable().release();
                if (!result) return;
                double* s = sumCopy.data();
                double* c = countCopy.data();
                char** g = usedNames.data();
                // The argument lists are not interchangeable: Scheffé takes N and no error degrees
                // of freedom, and Tukey B takes nMin after the range instead of before the sums.
                switch (test) {
                case kBsBonferroniDunn: Bx_Bonferroni_Dunn_New(msWithin, dfWithin, s, c, first, last, nullptr, result, g, nullptr); break;
                case kBsFisherLSD: BX_Fisher_LSD_Comparison(msWithin, dfWithin, nMin, s, c, first, last, nullptr, result, g, nullptr); break;
                case kBsNewmanKeuls: Bx_Newman_Keuls(msWithin, dfWithin, nMin, s, c, first, last, nullptr, result, g, nullptr); break;
                case kBsScheffe: Bx_ScheffeTest(msWithin, s, c, first, last, N, nullptr, result, g, nullptr); break;
                case kBsTukeyHSD: BX_Tukey_Comparison(msWithin, dfWithin, nMin, s, c, first, last, nullptr, result, g, nullptr); break;
                case kBsTukeyB: Bx_TukeyBTest(msWithin, dfWithin, s, c, first, last, nMin, nullptr, result, g, nullptr); break;
                case kBsTukeyKramer: Bx_Tukey_Kramer(msWithin, dfWithin, nMin, s, c, first, last, nullptr, result, g, nullptr); break;
                // The loop ends at kBsDunnett, so only Dunnett arrives here.
                default: BX_Dunnett_Comparison(msWithin, dfWithin, nMin, s, c, first, last, nullptr, result, g, nullptr, usedControl); break;
                }
            }
        }
    }

    // The mean-comparison chart, whether or not tables were made.
    if (output != 2) return;
    static const long kDiamondChecks[4] = {0, 0, 0, 1};
    static const long kDiamondPopUps[1] = {13};
    // In layout II both stay -1 and the groups come from chosen, including an appended control.
    const long value[1] = {response}, split[1] = {grouping};
    RequestChart(placeGraph, layoutI ? 84 : 41,
                 ChartSettings{}.LayoutLists(layoutI, chosen, value, split)
                     .Checks(kDiamondChecks)
                     .PopUps(kDiamondPopUps));
}
