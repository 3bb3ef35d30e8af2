// The three-way design's controls and the single-factor analysis of covariance.
#include "statistics/methods/anova/ThreeWayAndAncova.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/Ancova.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <memory>
#include <set>
#include <string>

// ======== three-way design ========

StatisticsThreeWayAnova::StatisticsThreeWayAnova(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, nullptr)
{
    SetMethodName("Three-way ANOVA");
}

// Installs the controls in a fixed order and answers 0 as soon as one fails. Browser 0 is the
// dependent variable and browsers 1 to 3 are the factors.
int StatisticsThreeWayAnova::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    static const char* const kBrowsers[4] = {"Dependent Variable", "Factor 1", "Factor 2", "Factor 3"};
    for (int b = 0; b < 4; ++b)
        if (!InstallBrowser(b, kBrowsers[b], 2)) return 0;
    if (!InstallStandardPopUp(0, -4, 1)) return 0;
    char fixed[] = "Fixed Levels", random[] = "Random Levels";
    char* levels[2] = {fixed, random};
    static const char* const kFactors[3] = {"Factor 1:", "Factor 2:", "Factor 3:"};
    // Pop-up 0 is the standard one installed above, so the level choice of factor f sits at f + 1.
    // Each label is copied into a writable buffer, and its 9 characters fit the 16 bytes with the
    // terminator.
    for (int f = 0; f < 3; ++f) {
        char label[16];
        CopyTextWithinSize(label, sizeof label, kFactors[f]);
        if (!parent->InstallPopUpMenuInStatPalette(f + 1, label, 1, levels, 2)) return 0;
    }
    // A check's number is its position in this list, so reordering the names renumbers the checks.
    // The loop bound of 10 and the last index of 9 in the layout call must follow the length of
    // the list.
    static const char* const kChecks[10] = {"Bonferroni",   "Dunnet",          "Fisher's LSD",     "Games Howell",
                                            "Newman-Keuls (=n's)", "Orthogonal Contrasts", "Scheffé",
                                            "Tukey HSD (=n's)", "Tukey B (=n's)", "Tukey-Kramer"};
    for (int c = 0; c < 10; ++c)
        if (!InstallCheck(c, kChecks[c], 0)) return 0;
    char group[] = "Post-Hoc Comparisons:";
    parent->CheckboxLayout(group, 0, 0, 9, 2);
    char alphaLabel[] = "Alpha:", postHocLabel[] = "Post-Hoc Alpha:";
    char value[16];
    // The default is written with the local decimal separator, and the one buffer serves as the
    // starting text of both alpha fields.
    CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.05"));
    if (!parent->InstallEditField(0, alphaLabel, value) || !parent->InstallEditField(1, postHocLabel, value) ||
        !InstallComputeRow())
        return 0;
    return FinishInstall();
}

// Answers 0 while a choice is missing, -1 when the same variable is chosen twice and 1 when the
// method can run, judged on browsers 0 to 2.
int StatisticsThreeWayAnova::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const long dependent = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long first = parent->GetDataBrowserFirstSelectedItemOf(1);
    const long second = parent->GetDataBrowserFirstSelectedItemOf(2);
    // Missing selections must be ruled out before the comparison below: two empty browsers that
    // both give -1 would otherwise count as a duplicate and answer -1 instead of 0.
    if (dependent < 0 || first < 0 || second < 0) return 0;
    if (dependent == first || dependent == second || first == second) return -1;
    return 1;
}

void StatisticsThreeWayAnova::Execute(BXVirtualDataBase*)
{
    // The analysis itself is not part of this method: it reads its selections and stops.
    if (!parent) return;
    for (long browser = 0; browser < 3; ++browser) parent->GetDataBrowserFirstSelectedItemOf(browser);
}

// ======== analysis of covariance ========

StatisticsANCOVA::StatisticsANCOVA(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, nullptr)
{
    SetMethodName("Single-factor between-subjects ANCOVA");
}

void StatisticsANCOVA::ExplainYourself() { ExplainYourselfFromHelpFile("Ancova_1.txt"); }

int StatisticsANCOVA::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    return InstallBrowsersAndComputeRow({{"Covariate, >= 2 Numeric", 9}, {"Dependent, >= 2 Numeric", 9}});
}

// Covariates and dependents are matched by position, one pair of columns per group, so both lists
// need the same length and at least two entries.
int StatisticsANCOVA::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    long covariates = 0, dependents = 0;
    // The palette hands over newly allocated lists, which these pointers free on every return.
    std::unique_ptr<long[]> x(parent->GetSelectionListForVariableList(0, &covariates));
    std::unique_ptr<long[]> y(parent->GetSelectionListForVariableList(1, &dependents));
    if (!x || !y || covariates < 2 || dependents != covariates) return 0;
    // No variable may stand on both sides. Covariates 1 and 2 with dependents 3 and 2 are refused
    // because of variable 2.
    std::set<long> chosen(x.get(), x.get() + covariates);
    for (long i = 0; i < dependents; ++i)
        if (chosen.count(y[i])) return 0;
    return 1;
}

// Checks the list lengths again before fetching any data, runs the covariance analysis once, and
// sets its three grids one below the other in a single table. Any failure before the table is
// complete ends the method without output.
void StatisticsANCOVA::Execute(BXVirtualDataBase* view)
{
    long c = 0, d = 0;
    std::unique_ptr<int32_t[]> covariates = SelectedDataViewList(0, &c);
    if (!covariates || c < 2) return;
    std::unique_ptr<int32_t[]> dependents = SelectedDataViewList(1, &d);
    if (!dependents || d != c) return;
    std::unique_ptr<DefinedDataArrays> x = FetchArrays(view, covariates.get(), c, 0);
    // The dependents are fetched only if the covariates were. The count c serves for both, since
    // the lists were just found equally long.
    std::unique_ptr<DefinedDataArrays> y = x ? FetchArrays(view, dependents.get(), c, 0) : nullptr;
    if (!x || !y) return;
    FourColumnsThreeRowsTable xGrid, yGrid;
    FourColumnsFourRowsTable ancova;
    double rTotal = 0, rWithin = 0, rBetween = 0, unused = 0, pX = 0, pY = 0, pCovariate = 0, pGroups = 0;
    if (!Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance(
            x->GetDefinedDFPArrays(), x->GetNumberOfDefinedObjects(), y->GetDefinedDFPArrays(),
            y->GetNumberOfDefinedObjects(), c, &xGrid, &yGrid, &ancova, &rTotal, &rWithin, &rBetween, &unused, &pX,
            &pY, &pCovariate, &pGroups))
        return;

    // The 19 rows are laid out by fixed numbers: title 0, covariate block 1 to 5, dependent block
    // 6 to 10, adjusted block 11 to 16, an empty row 17 and the correlations in row 18. Adding a
    // row means moving every later number and raising the count here.
    auto table = NewStatisticsResultTable(72, 12, 6, 19);
    if (!table) return;
    BXTableObjects* t = table.get();
    // The text goes into column 2 with clipping off and the row's dividers removed, so that it can
    // spread over the neighbouring cells.
    auto titleRow = [t](long row, const char* text, bool bold) {
        for (long column = 0; column <= 4; ++column) t->SetColumnDividerOnOff(column, row, 0);
        t->SetClippingStateForCell(2, row, 0);
        t->SetCellContent(2, row, text);
        if (bold) t->SetCellFontStyle(2, row, kBXBold);
    };
    auto heads = [t](long row, const char* const* texts) {
        for (long column = 0; column < 6; ++column) {
            t->SetCellContent(column, row, texts[column]);
            if (column) t->SetCellFontStyle(column, row, kBXItalic);
        }
    };
    static const char* const kHeads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
    // Writes a three-row block starting at the given row. The total has no mean square, and F and
    // p stand only on the between-groups line.
    auto oneWay = [t](long row, const FourColumnsThreeRowsTable& g, double p) {
        static const char* const kSources[3] = {"Between Groups", "Within Groups", "Total"};
        for (int r = 0; r < 3; ++r) {
            t->SetCellContent(0, row + r, kSources[r]);
            t->SetCellContent(1, row + r, g.at(0, r));
            t->SetCellContent(2, row + r, g.at(1, r));
            if (r < 2) t->SetCellContent(3, row + r, g.at(2, r));
        }
        t->SetCellContent(4, row, g.at(3, 0));
        t->SetCellContentP(5, row, p);
    };
    titleRow(0, "Single-Factor Between-Subjects ANCOVA", true);
    titleRow(1, "Variance on Covariate", false);
    heads(2, kHeads);
    oneWay(3, xGrid, pX);
    titleRow(6, "Variance on Dependent Variable", false);
    heads(7, kHeads);
    oneWay(8, yGrid, pY);
    titleRow(11, "Analysis of Covariance", false);
    // The star in these heads is explained by the note appended at the bottom of the table.
    static const char* const kAdjustedHeads[6] = {" ", "Sum of Squares!J*;", "df!J*;", "Mean Square!J*;", "F", "p"};
    heads(12, kAdjustedHeads);
    t->SetRowHeight(12, 14);
    static const char* const kSources[4] = {"Covariate", "Between Groups", "Within Groups", "Total"};
    for (int r = 0; r < 4; ++r) {
        t->SetCellContent(0, 13 + r, kSources[r]);
        t->SetCellContent(1, 13 + r, ancova.at(0, r));
        t->SetCellContent(2, 13 + r, ancova.at(1, r));
        if (r < 3) t->SetCellContent(3, 13 + r, ancova.at(2, r));
    }
    // The adjusted analysis has two tests: the covariate's F from grid row 0 goes to table row 13,
    // and the groups' F from grid row 1 to row 14.
    t->SetCellContent(4, 13, ancova.at(3, 0));
    t->SetCellContentP(5, 13, pCovariate);
    t->SetCellContent(4, 14, ancova.at(3, 1));
    t->SetCellContentP(5, 14, pGroups);
    for (long column = 0; column <= 4; ++column) t->SetColumnDividerOnOff(column, 17, 0);
    t->SetCellContent(0, 18, "Correlation");
    // The order of this list decides the columns: total in column 1, between groups in 2 and
    // within groups in 3.
    const struct {
        const char* label;
        double r;
    } correlations[3] = {{"r!sT; = ", rTotal}, {"r!sBG; = ", rBetween}, {"r!sWG; = ", rWithin}};
    for (long i = 0; i < 3; ++i) {
        char number[kNumberTextMaximum];
        realtostr(number, sizeof number, correlations[i].r, 3);
        t->SetCellContent(1 + i, 18, (std::string(correlations[i].label) + number).c_str());
        t->SetTextVerticalOffset(1 + i, 18, 2);
    }
    t->SetRowHeight(18, 14);
    // The general alignment comes first, and the four title rows are then centred over the table.
    // In the opposite order the titles would lose their own setting.
    CentreStatisticsTableLeftFirstColumn(t);
    for (long row : {0L, 1L, 6L, 11L}) t->SetCellTextJustification(2, row, kTableJustifyTableCentre);
    SetStatisticsColumnWidths(t, {{1, 88}, {3, 88}});
    // Appended after the general alignment, so the note is not part of it. Unlike the earlier
    // failures, a note row that cannot be added does not stop the table from being shown.
    const long note = AppendStatisticsResultRow(t);
    if (note >= 0) {
        t->SetCellContent(0, note, "!J*; Adjusted");
        t->SetClippingStateForCell(0, note, 0);
        t->SetCellFontSize(0, note, 8);
        for (long column = 0; column <= 4; ++column) t->SetColumnDividerOnOff(column, note, 0);
        t->SetRowHeight(note, 14);
    }
    // Ownership leaves the smart pointer here, so the table must not be touched after this call.
    SendStatisticsTableToViewer(parent, table.release());
}
