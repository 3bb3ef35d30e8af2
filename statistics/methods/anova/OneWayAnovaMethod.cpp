// The one-way analysis of variance method. A group without any defined value takes no part
// in the analysis: counting it would add a degree of freedom between groups and hand the
// comparisons a mean over nothing; its row of the mean table stays empty.
#include "statistics/methods/anova/OneWayAnovaMethod.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/anova/OneWayAnovaTables.h"

#include <memory>
#include <string>
#include <vector>

namespace {

// The numbers of the text report pass through here, so they share one format.
std::string OneWayNumber(double value)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

} // namespace

StatisticsOneWayAnova::StatisticsOneWayAnova(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, nullptr)
{
    SetMethodName("One-way ANOVA & multiple comparisons");
}

StatisticsCategory StatisticsOneWayAnova::WhatCategoryIsYourPrimaryCategory() { return static_cast<StatisticsCategory>(0); }

// The method is listed under two categories: its primary one, 0, and also 33.
int StatisticsOneWayAnova::DoYouBelongToThisCategory(StatisticsCategory category)
{
    return category == 0 || category == 33;
}

void StatisticsOneWayAnova::ExplainYourself() { ExplainYourselfFromHelpFile("One_Way_Anova.txt"); }

// The indexes given here are the contract with Execute, which reads the controls back by number:
// browsers 1 and 2, pop-ups 0 to 2, checks 0 to 8 and edit field 0. A refused control returns 0
// before the install is finished.
int StatisticsOneWayAnova::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char layout[] = "Data Layout:";
    char each[] = "Each Column Stores a Sample/Group", one[] = "One Column Stores All Samples/Groups";
    char* layouts[2] = {each, one};
    // The order matters: entries 0 to 6 are the case numbers of the comparison switch in Execute,
    // 7 is the homogeneity table and 8 the mean table. Moving a name here without the code there
    // would run a different test from the one ticked.
    static const char* const kChecks[9] = {"Bonferroni-t", "Fisher's LSD", "Newman-Keuls", "Scheffé", "Tukey's HSD",
                                           "Tukey B", "Tukey-Kramer", "Variance Homogeneity", "Mean Table"};
    // The first browser serves the layout with one column per group; the second and third hold the
    // value and the split variable of the other layout.
    if (!InstallBrowsers({{"Required >= 2 Numeric", 9}, {"Required 1 Numeric", 2}, {"Split by, Categorical", 2}}) ||
        !parent->InstallPopUpMenuInStatPalette(0, layout, 1, layouts, 2) || !InstallStandardPopUp(1, -9, 3) ||
        !InstallStandardPopUp(2, -2, 1))
        return 0;
    for (int i = 0; i < 9; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 8, 3);
    char label[] = "Multiple Comparisons α:";
    char alphaText[16];
    // The default is put into the user's decimal notation before it is copied into the field's own
    // writable buffer.
    CopyTextWithinSize(alphaText, sizeof alphaText, LocalizedDecPointReplace("0.05"));
    if (!parent->InstallEditField(0, label, alphaText) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int StatisticsOneWayAnova::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return CanRunInTheChosenLayout();
}

void StatisticsOneWayAnova::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const double level = parent->GetDFPControlValueForControl(0);
    // The comparison calls further down are passed no level, so it is stored in the members before
    // they run.
    alpha = postHocAlpha = level;
    // An unreadable or unsuitable level stops the whole run before data is fetched: with 0.2 there
    // is this message but no table and no chart.
    if (level == UNDEFINED_VALUE || !ValueTouchRange(level, 0.01, 0.15))
        return Say("Post-Hoc test alpha outside legal range of 0.01 to 0.15");
    // The value variable and the split variable are read in both layouts, but the chart request
    // uses them just for the second one.
    const long v = parent->GetDataBrowserFirstSelectedItemOf(1);
    const long s = parent->GetDataBrowserFirstSelectedItemOf(2);
    const long layout = parent->GetControlValueForControlType(1, 0);
    const long output = parent->GetControlValueForControlType(1, 1);
    // The output choice combines two decisions. Values 1 and 3 give the result as a table and the
    // others as text, while 3 and 4 also request a chart.
    const bool tableMode = output == 1 || output == 3;

    LayoutArrays fetched;
    // A failed fetch ends the run here, so no chart is requested either.
    if (!FetchTheLayoutArrays(view, layout, v, s, &fetched)) return;
    // The names are bound by reference to the members of the fetched record, so the record must
    // stay in scope for as long as they are used, down to the chart request.
    auto& [list, k, chosen, data] = fetched;
    // Missing arrays skip the analysis but not the chart request at the end.
    if (data && data->GetDefinedDFPArrays()) {
        // A group is a chosen column in layout 1, and a column of the fetched arrays in layout 2.
        const long groups = layout == 1 ? k : data->GetNumberOfDefinedVariables();
        const int32_t rows = (int32_t)data->GetNumberOfDefinedObjects();
        double** columns = data->GetDefinedDFPArrays();
        std::unique_ptr<int32_t[]> n(groups > 0 ? CompactColumnsVectorsCreateListOfNumDefined(columns, rows, (int32_t)groups)
                                                : nullptr);
        // The groups' names: the variables' (layout 1) or the categories' (layout 2).
        std::vector<char*> nameList((size_t)(groups > 0 ? groups : 0), nullptr);
        char** given = layout == 1 ? data->GetDefinedVariableNames() : data->GetPointerToCatNameList();
        // Names fall back in steps: the list that came with the data, then in layout 1 the view's
        // own variable name, and otherwise null. The vector holds pointers and does not own the
        // texts.
        for (long g = 0; g < groups; ++g)
            nameList[(size_t)g] = given ? given[g] : layout == 1 ? view->GetPointerToVariableName(list[g]) : nullptr;
        char** allNames = nameList.data();
        // The groups that take part: those with at least one value.
        std::vector<double*> used;
        // The three lists run in parallel and must grow together. With counts 3, 0, 4 they hold
        // columns 0 and 2, so K is 2 while groups stays 3. The column pointers still lead into the
        // fetched data, which has to outlive them.
        std::vector<int32_t> usedN;
        std::vector<char*> usedNames;
        if (n)
            for (long g = 0; g < groups; ++g)
                if (n[g] > 0) {
                    used.push_back(columns[g]);
                    usedN.push_back(n[g]);
                    usedNames.push_back(allNames ? allNames[g] : nullptr);
                }
        const long K = (long)used.size();
        std::vector<double> sums((size_t)K), variances((size_t)K);
        FourColumnsThreeRowsTable grid, homogeneity;
        // K is tested first so that the analysis is not called with empty lists. It fills the
        // sums, the variances and both grids; if it fails, the tables and comparisons are skipped
        // and the chart request still follows.
        if (K > 0 &&
            Get_Ordinary_One_Way_Anova_Single_Factor_Between_Subjects(used.data(), rows, K, usedN.data(), sums.data(),
                                                                      variances.data(), &grid, &homogeneity)) {
            const auto [nMin, N, equal, dfBetween, dfWithin, msWithin, p] = SummariseOneWayAnova(grid, usedN.data(), K);
            if (tableMode) {
                BXTableObjects* table = CreateOneWayAnovaTable(grid, p);
                // Without a main table the method returns at once, ahead of the optional tables,
                // the comparisons and the chart.
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            } else {
                // Each value gets a tab in front of it, so the row's label takes the first column
                // and the numbers line up under the heads. Two values 4 and 2 after "Total " give
                // the label, a tab, 4, a tab, 2.
                const auto tabbed = [](std::initializer_list<double> values) {
                    std::string line;
                    for (double value : values) line += "\t" + OneWayNumber(value);
                    return line;
                };
                Say("Single-Factor Between-Subjects ANOVA (Independent Samples)\n");
                Say("\tSum of Squares\td.f.\tMean Square\tF-Ratio\tP-Value");
                // The grid is addressed by column and then row: row 0 is between groups, row 1
                // within and row 2 the total, while column 0 holds sums of squares, 1 degrees of
                // freedom, 2 mean squares and 3 the F-ratio.
                Say(("Between Groups " + tabbed({grid.at(0, 0), dfBetween, grid.at(2, 0), grid.at(3, 0), p})).c_str());
                Say(("Within Groups " + tabbed({grid.at(0, 1), dfWithin, msWithin})).c_str());
                Say(("Total " + tabbed({grid.at(0, 2), grid.at(1, 2)})).c_str());
                Say("Tests for Homogeneity of Variance:");
                // Hartley's figures stand in row 0 of the homogeneity grid, with two degrees of
                // freedom after the statistic. Bartlett's stand in row 2, where the third column
                // is the P-value instead.
                Say(("Hartley's Fmax test statistic: " + OneWayNumber(homogeneity.at(0, 0)) + " df = " +
                     OneWayNumber(homogeneity.at(1, 0)) + " and " + OneWayNumber(homogeneity.at(2, 0)))
                        .c_str());
                Say(("Bartlett's Chi-Square statistic: " + OneWayNumber(homogeneity.at(0, 2)) + " df = " +
                     OneWayNumber(homogeneity.at(1, 2)) + " P = " + OneWayNumber(homogeneity.at(2, 2)))
                        .c_str());
            }
            // The two optional tables depend on their check boxes alone, so they are sent in text
            // mode too.
            if (parent->GetControlValueForControlType(2, 7))
                SendStatisticsTableToViewer(parent, CreateOneWayHomogeneityTable(homogeneity));
            // This table gets the full lists of columns, counts and names, not the reduced ones,
            // so that a group without values keeps its row. The degrees of freedom count the
            // groups that take part: 12 values in 3 such groups give 12 - 3 = 9.
            if (parent->GetControlValueForControlType(2, 8))
                SendStatisticsTableToViewer(parent, CreateOneWayMeanTable(columns, n.get(), groups, allNames, msWithin,
                                                                          (long)(N - (double)K)));

            // Each comparison gets fresh copies: Newman-Keuls and Tukey B sort them in place.
            const int first = 1, last = (int)K;
            // Results come out in check-box order, and several ticked tests each get a table of
            // their own. The range handed to them runs from 1 to K, counting the groups that take
            // part.
            for (int test = 0; test <= 6; ++test) {
                if (!parent->GetControlValueForControlType(2, test)) continue;
                // The list is indexed by test number, and a null entry marks a test that also runs
                // with unequal group sizes: Bonferroni, Scheffé and Tukey-Kramer.
                static const char* const kSkipped[7] = {
                    nullptr, "Fisher LSD test was skipped because the group sizes are not equal.",
                    "Newman-Keuls test was skipped because the group sizes are not equal.", nullptr,
                    "Tukey HSD test was skipped because the group sizes are not equal.",
                    "Tukey B test was skipped because the group sizes are not equal.", nullptr};
                // Equality is judged on the groups that take part, so an empty group does not
                // cause a skip. The loop goes on, and the other ticked tests still run.
                if (kSkipped[test] && !equal) {
                    Say(kSkipped[test]);
                    continue;
                }
                std::vector<double> sumCopy(sums), countCopy((size_t)K), varianceCopy(variances);
                // The counts are turned into doubles because the comparisons take them in that
                // form, next to the sums.
                for (long g = 0; g < K; ++g) countCopy[(size_t)g] = usedN[(size_t)g];
                // The table leaves its smart pointer here and this loop does not delete it, so the
                // comparison that receives it has to take charge of it.
                BXTableObjects* table = NewEmptyStatisticsTable().release();
                if (!table) continue;
                char** names = usedNames.data();
                // The argument lists differ on purpose of the test: Bonferroni gets the groups'
                // own variances instead of the pooled mean square, and Scheffé gets the total
                // count N where others get the degrees of freedom within groups.
                switch (test) {
                case 0: Bx_Bonferroni(sumCopy.data(), countCopy.data(), varianceCopy.data(), first, last, nullptr, table, names, nullptr); break;
                case 1: BX_Fisher_LSD_Comparison(msWithin, dfWithin, nMin, sumCopy.data(), countCopy.data(), first, last, nullptr, table, names, nullptr); break;
                case 2: Bx_Newman_Keuls(msWithin, dfWithin, nMin, sumCopy.data(), countCopy.data(), first, last, nullptr, table, names, nullptr); break;
                case 3: Bx_ScheffeTest(msWithin, sumCopy.data(), countCopy.data(), first, last, N, nullptr, table, names, nullptr); break;
                case 4: BX_Tukey_Comparison(msWithin, dfWithin, nMin, sumCopy.data(), countCopy.data(), first, last, nullptr, table, names, nullptr); break;
                case 5: Bx_TukeyBTest(msWithin, dfWithin, sumCopy.data(), countCopy.data(), first, last, nMin, nullptr, table, names, nullptr); break;
                default: Bx_Tukey_Kramer(msWithin, dfWithin, nMin, sumCopy.data(), countCopy.data(), first, last, nullptr, table, names, nullptr); break;
                }
            }
        }
    }

    // The chart does not depend on the analysis having succeeded, because it is requested from the
    // chosen variables and not from the computed results.
    if (output == 3 || output == 4) {
        static const long kDiamondChecks[4] = {0, 0, 0, 1};
        static const long kDiamondPopUps[1] = {13};
        const long value[1] = {v}, split[1] = {s};
        // Layout 1 charts the chosen columns as type 41; layout 2 charts the value variable split
        // by the category variable as type 84. The third pop-up's value is passed along with the
        // request.
        RequestChart(parent->GetControlValueForControlType(1, 2), layout == 1 ? 41 : 84,
                     ChartSettings{}.LayoutLists(layout != 1, chosen, value, split)
                         .Checks(kDiamondChecks)
                         .PopUps(kDiamondPopUps));
    }
}
