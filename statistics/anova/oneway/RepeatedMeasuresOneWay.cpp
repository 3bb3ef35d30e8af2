// The one-way repeated-measures analyses of variance.
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/anova/design/SphericityOptions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The values are check box numbers: InstallYourControls creates box i with label kChecks[i], and
// Execute reads its flags back by the same index. A new entry needs a label at the same position
// and must stand before kRepeatedBoxCount. The comparison procedures must also stay contiguous
// from kRmLSD to kRmBonferroniDunn, because Execute loops over that range.
enum RepeatedBox : int {
    kRmMeanTable,
    kRmLSD,
    kRmNewmanKeuls,
    kRmScheffe,
    kRmTukeyHSD,
    kRmTukeyB,
    kRmTukeyKramer,
    kRmDunnett,
    kRmBonferroniDunn,
    kRepeatedBoxCount
};

// Text shown beside the critical value of V*. Position item - 1 must agree with the numeric alpha
// that Execute derives from the same pop-up item: 1 is 0.25, 2 is 0.15, 3 is 0.05.
const char* const kSphericityLevels[3] = {"0.25", "0.15", "0.05"};

std::string RmNumber(double value)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

// True for an epsilon in (0, 1], the range in which the corrections table scales degrees of
// freedom. Exactly 1 passes and reproduces the uncorrected test; the undefined marker, NaN, zero
// and values such as 1.08 do not.
bool RmUsableEpsilon(double e) { return e != UNDEFINED_VALUE && std::isfinite(e) && e > 0 && e <= 1; }

// k columns of n subjects, owned.
struct RmMatrix {
    // The values, one inner vector per condition. Index i must mean the same subject in each
    // column, since the analysis is paired across them.
    std::vector<std::vector<double>> columns;
    // Raw column addresses for the numerical routines, which take double**. They point into
    // columns and own nothing.
    std::vector<double*> pointers;
    long n = 0;
    // Call this after the last change to columns: a later push_back or resize may move a column's
    // storage and leave its pointer dangling. The subject count comes from the first column alone,
    // so the columns must already have equal lengths. With no columns, n is 0, which Execute takes
    // as nothing to analyse.
    void Seal()
    {
        pointers.clear();
        for (auto& c : columns) pointers.push_back(c.data());
        n = columns.empty() ? 0 : (long)columns[0].size();
    }
};

// Lays out the ANOVA grid, addressed as g.at(column, row): columns 3 and 4 hold F and partial
// omega squared, rows 0 to 3 are subjects, factor, residual and total. Grid row r lands in table
// row r + 2, below the title and the heads. With grouping set, the F and p of the subjects row are
// left out. The caller receives a raw pointer it has to pass on, or null when no table could be
// made.
BXTableObjects* RmAnovaTable(const FiveColumnsFourRowsTable& g, const std::string& factor, bool grouping, double pSubjects,
                             double pFactor)
{
    auto table = NewStatisticsResultTable(56, 12, 7, 6);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 115}, {1, 62}});
    for (long c = 0; c <= 5; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    SetStatisticsTableTitle(t, 2, 0, "Single-Factor Repeated Measures ANOVA");
    static const char* const kHeads[7] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p", "Partial ω!S2;"};
    SetStatisticsColumnHeads(t, 1, kHeads, 7);
    const char* sources[4] = {"Between-Subjects", factor.c_str(), "Residual", "Total"};
    SetStatisticsAnovaSources(t, 2, sources, g);
    // The between-subjects test is written just for the layout with one variable per condition;
    // pSubjects is ignored otherwise.
    if (!grouping) {
        t->SetCellContent(4, 2, g.at(3, 0));
        t->SetCellContentP2(5, 2, pSubjects);
    }
    t->SetCellContent(4, 3, g.at(3, 1));
    if (grouping) {
        t->SetCellContentP(5, 3, pFactor);
        t->SetCellContent(6, 3, g.at(4, 1));
    } else {
        t->SetCellContentP2(5, 3, pFactor);
        t->SetCellContentPartialOmega(6, 3, g.at(4, 1));
    }
    FinishStatisticsTitledTable(t, 2);
    return table.release();
}

// Reports V*, its critical value, the verdict, the variance of each pairwise difference and both
// epsilons. The variances must be ordered (0,1), (0,2), ... (1,2), ..., the order in which the
// name pairs are generated below. Returns null when no table could be made.
BXTableObjects* RmSphericityTable(const std::vector<const char*>& names, const double* variances, long pairs, double v,
                                  double critical, const char* level, double gg, double hf)
{
    const long k = (long)names.size();
    // Seven fixed rows (0 to 6), one row per pair and a closing epsilon row. Three conditions give
    // 3 pairs: rows 7 to 9 for the differences, row 10 for the epsilons, 11 rows in total.
    auto table = NewStatisticsResultTable(70, 12, 2, 8 + pairs);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsTableTitle(t, 0, 0, "Sphericity Evaluation");
    t->SetRowHeight(0, 14);
    t->SetColumnDividerOnOff(0, 0, 0);
    t->SetRowHeight(1, 2);
    t->SetColumnDividerOnOff(0, 1, 0);
    t->SetColumnDividerOnOff(1, 1, 0);
    t->SetCellContent(0, 2, "Locally Best Invariant V*");
    t->SetCellContent(1, 2, "Critical Value of V*");
    t->SetCellFontStyle(0, 2, kBXItalic);
    t->SetCellFontStyle(1, 2, kBXItalic);
    t->SetCellContent(0, 3, v);
    const bool defined = critical != UNDEFINED_VALUE;
    // The joined string is a temporary that lives until the end of this full statement, so its
    // c_str() stays valid during the call but must not be kept in a variable.
    t->SetCellContent(1, 3, defined ? (RmNumber(critical) + " (α = " + level + ")").c_str() : "Undefined");
    // The undefined case is tested first, so the marker value never enters the comparison.
    // Sphericity is rejected when V* lies strictly above the critical value; equality still counts
    // as plausible.
    t->SetCellContent(0, 4, !defined          ? "Critical Value of V* is Undefined: !In; < !Ik;"
                            : critical < v    ? "Sphericity Condition is Not Plausible"
                                              : "Sphericity Condition is Plausible");
    t->SetColumnDividerOnOff(0, 4, 0);
    t->SetRowHeight(5, 5);
    t->SetColumnDividerOnOff(0, 5, 0);
    t->SetColumnDividerOnOff(1, 5, 0);
    t->SetCellContent(0, 6, "Conditions");
    t->SetCellContent(1, 6, "Variance of Difference");
    // row runs on through both loops, and row - 7 is the index into variances. The bound on pairs
    // keeps that index inside the vector even if k would call for more pairs. After the loops row
    // is the epsilon line, which the justification loop further down relies on.
    long row = 7;
    for (long i = 0; i < k; ++i)
        for (long j = i + 1; j < k && row - 7 < pairs; ++j, ++row) {
            t->SetCellContent(0, row, (std::string(names[i] ? names[i] : "") + " - " + (names[j] ? names[j] : "")).c_str());
            t->SetCellContent(1, row, variances[row - 7]);
        }
    t->SetCellContent(0, row, ("Greenhouse-Geisser (ε) = " + RmNumber(gg)).c_str());
    t->SetCellContent(1, row, ("Huynh-Feldt (ε) = " + RmNumber(hf)).c_str());
    t->SelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    SetStatisticsColumnWidths(t, {{0, 160}, {1, 160}});
    for (long r = 6; r <= row; ++r) t->SetCellTextJustification(0, r, kTableJustifyLeft);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetCellTextJustification(0, 4, kTableJustifyTableCentre);
    return table.release();
}

// Shows the factor's F against the ordinary, the conservative and the two epsilon-adjusted
// reference distributions. fLevelItem is the pop-up item that FTestsAlpha and FTestsAlphaText turn
// into the number and its caption, so both have to come from the same item.
BXTableObjects* RmCorrectionsTable(const std::string& factor, double F, long k, long n, double gg, double hf,
                                   long fLevelItem)
{
    const double level = FTestsAlpha(fLevelItem);
    const char* levelText = FTestsAlphaText(fLevelItem);
    auto table = NewStatisticsResultTable(120, 12, 2, 15);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetCellContent(0, 0, (std::string("Sphericity Corrections (α = ") + levelText + ")").c_str());
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(0, 14);
    t->SetColumnDividerOnOff(0, 0, 0);
    t->SetCellContent(0, 1, factor.c_str());
    t->SetColumnDividerOnOff(0, 1, 0);
    t->SetRowHeight(2, 2);
    t->SetColumnDividerOnOff(0, 2, 0);
    t->SetColumnDividerOnOff(1, 2, 0);
    P_Values distributions;
    // Uncorrected degrees of freedom. With k = 4 and n = 10 they are 3 and 27.
    const double df1 = (double)(k - 1), df2 = (double)((k - 1) * (n - 1));
    // Label r belongs to table row 3 + r. The value rows below are written by fixed number, so
    // inserting or reordering a label means moving those as well.
    const char* labels[12] = {"F", "Critical F", "Critical F (Conservative)", "p (Conservative)", "dfA (GG ε)",
                              "df Residual (GG ε)", "Critical F (GG ε)", "p (GG ε)", "dfA (HF ε)",
                              "df Residual (HF ε)", "Critical F (HF ε)", "p (HF ε)"};
    for (long r = 0; r < 12; ++r) {
        t->SetCellContent(0, 3 + r, labels[r]);
        t->SetCellFontStyle(0, 3 + r, kBXItalic);
    }
    t->SetCellContent(1, 3, F);
    t->SetCellContent(1, 4, GetUpperPercentagePoint_FCritical(level, df1, df2));
    // The conservative test uses 1 and n - 1 degrees of freedom, which is what the lower bound of
    // epsilon, 1 / (k - 1), gives. For k = 4 and n = 10, 3 and 27 shrink to 1 and 9.
    t->SetCellContent(1, 5, GetUpperPercentagePoint_FCritical(level, 1, (double)(n - 1)));
    t->SetCellContentP2(1, 6, distributions.FishF(F, 1, (double)(n - 1)));
    const double epsilons[2] = {gg, hf};
    for (int e = 0; e < 2; ++e) {
        // Each epsilon fills four consecutive rows: 7 to 10 for Greenhouse-Geisser, 11 to 14 for
        // Huynh-Feldt.
        const long first = 7 + 4 * e;
        // ε above 1 (or not a number) has no corrected test here.
        if (!RmUsableEpsilon(epsilons[e])) {
            for (long r = first; r < first + 4; ++r) t->SetCellContent(1, r, "NA");
            continue;
        }
        // Both degrees of freedom shrink by the same factor while F stays as it is. With epsilon
        // 0.6, 3 and 27 become 1.8 and 16.2, so fractional values must be kept.
        const double a = epsilons[e] * df1, b = epsilons[e] * df2;
        t->SetCellContent(1, first, a);
        t->SetCellContent(1, first + 1, b);
        t->SetCellContent(1, first + 2, GetUpperPercentagePoint_FCritical(level, a, b));
        t->SetCellContentP2(1, first + 3, distributions.FishF(F, a, b));
    }
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    for (long r = 3; r < 15; ++r) t->SetCellTextJustification(1, r, kTableJustifyCentre);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetCellTextJustification(0, 1, kTableJustifyTableCentre);
    return table.release();
}

} // namespace

// Builds the dialog for either layout. The control numbers given here are the ones that Execute
// and the enable methods read back, so both sides must change together. Returns 0 as soon as one
// control cannot be installed.
int RepeatedMeasuresOneWayBase::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (layoutI) {
        if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Factor (Grouping Var)", 2}, {"Subject ID", 2}})) return 0;
    } else if (!InstallBrowsers({{"RM > 2 Response Vars (Num)", 9}, {"Dunnett Control Group", 2}})) {
        return 0;
    }
    if (!InstallStandardPopUp(0, layoutI ? -12 : -14, 1) || !InstallStandardPopUp(1, -2, 1)) return 0;
    // Execute reads pop-up 2 as the sphericity level, 3 as the F test level and 4 as the epsilon
    // correction for the comparisons.
    if (!InstallSphericityPopUps(parent, 2, "Locally Best Invariant Test (V*) α:", 1)) return 0;
    static const char* const kChecks[kRepeatedBoxCount] = {"Mean Table", "Fisher's LSD", "Newman-Keuls",
                                                           "Scheffé", "Tukey's HSD", "Tukey B",
                                                           "Tukey-Kramer", "Dunnett", "Bonferroni-Dunn"};
    for (int i = 0; i < kRepeatedBoxCount; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    // A writable array rather than a literal, because the parameter is not const; the same holds
    // for the edit field captions below.
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, kRepeatedBoxCount - 1, 3);
    // The two edit fields swap roles with the layout. Grouped data has the comparison level in
    // field 0 and the control group ID in field 1; separate variables have the factor name in
    // field 0 and the level in field 1. Execute picks the level field accordingly.
    if (layoutI) {
        char control[] = "Dunnett Control Group ID:", initial[] = "Edit";
        if (!InstallComparisonsLevelField(parent, 0) || !parent->InstallEditField(1, control, initial))
            return 0;
    } else {
        char factor[] = "Factor:", initial[] = "A";
        if (!parent->InstallEditField(0, factor, initial) || !InstallComparisonsLevelField(parent, 1))
            return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

// Layout with one variable per condition. It can run from two selected variables up, the same
// limit Execute applies. The second browser, which supplies the control variable, is enabled just
// while the Dunnett box is ticked.
int StatisticsRepeatedMeasuresOneWayAnovaDL1::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    parent->EnableControlForControlType(4, 0, 1);
    parent->EnableControlForControlType(1, 2, 1);
    parent->EnableControlForControlType(1, 3, 1);
    parent->EnableControlForControlType(4, 1, parent->GetControlValueForControlType(2, kRmDunnett) ? 1 : 0);
    return SelectedVariableCount(0) > 1;
}

// Grouped layout. The control group is typed here, so the Dunnett box switches edit field 1
// instead of a browser. Response, factor and subject must each have a selection before the
// analysis can run.
int StatisticsRepeatedMeasuresOneWayAnovaDL2::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    parent->EnableControlForControlType(3, 1, parent->GetControlValueForControlType(2, kRmDunnett) ? 1 : 0);
    parent->EnableControlForControlType(4, 0, 1);
    parent->EnableControlForControlType(4, 1, 1);
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0 &&
           parent->GetDataBrowserFirstSelectedItemOf(2) >= 0;
}

// Runs in stages: read the controls, resolve the variables, build a matrix with one column per
// condition and one row per subject, then send the tables and finally request the chart. The ANOVA
// comes first because its residual mean square and F feed the later stages. A null table ends the
// run at once, without a chart. A null view, missing data or a zero residual skips the tables but
// still reaches the chart request.
void RepeatedMeasuresOneWayBase::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long output = parent->GetControlValueForControlType(1, 0);
    const bool meanTable = parent->GetControlValueForControlType(2, kRmMeanTable) != 0;
    const long placeGraph = parent->GetControlValueForControlType(1, 1);
    const long correction = parent->GetControlValueForControlType(1, 4);
    const long sphericityItem = parent->GetControlValueForControlType(1, 2);
    const long fItem = parent->GetControlValueForControlType(1, 3);
    int flags[kRepeatedBoxCount] = {};
    bool anyComparison = false;
    // The mean table box is kept out of this loop, so ticking it alone does not start the pairwise
    // comparisons.
    for (int b = kRmLSD; b <= kRmBonferroniDunn; ++b) {
        flags[b] = parent->GetControlValueForControlType(2, b) != 0;
        anyComparison = anyComparison || flags[b];
    }
    const double level = parent->GetDFPControlValueForControl(layoutI ? 0 : 1);

    // Selection and names.
    std::string factorName;
    // control is a zero-based condition index, not a variable number; negative means none. In the
    // grouped layout k stays 0 until the categories are known.
    long k = 0, control = -1, response = -1, factor = -1, subject = -1;
    std::vector<long> chosen;
    if (!layoutI) {
        factorName = EditText(0);
        std::unique_ptr<long[]> selected(parent->GetSelectionListForVariableListAllocateOneExtra(0, &k));
        if (!selected || k <= 1) return;
        chosen.assign(selected.get(), selected.get() + k);
        if (flags[kRmDunnett]) {
            const long controlVariable = FirstSelectedVariable(1);
            if (controlVariable < 0) {
                Core_Sys_Beep(100);
                Say("To perform a Dunnett comparison, a control group must be selected!");
                flags[kRmDunnett] = 0;
            } else {
                // Translate the control variable into its position among the conditions. With
                // variables 4, 7 and 9 chosen, control variable 7 gives index 1.
                for (long g = 0; g < k && control < 0; ++g)
                    if (chosen[(size_t)g] == controlVariable) control = g;
                if (control < 0) {
                    // A control outside the selection joins as one more condition, and k grows
                    // with it. With 4, 7 and 9 chosen and control 12, control becomes 3 and k
                    // becomes 4, so the ANOVA and the other tables include that variable too.
                    control = k++;
                    chosen.push_back(controlVariable);
                }
            }
        }
    } else {
        response = FirstSelectedVariable(0);
        factor = FirstSelectedVariable(1);
        subject = FirstSelectedVariable(2);
        // The subject is optional at this point: without one, subject stays negative and
        // observations are paired by order below.
        if (response < 0 || factor < 0) return;
        if (view && view->GetPointerToVariableName(factor)) factorName = view->GetPointerToVariableName(factor);
    }
    if (factorName.empty()) factorName = "Factor";

    // The data matrix: only subjects measured under every condition.
    RmMatrix matrix;
    std::vector<std::string> nameTexts;
    bool dropped = false;
    if (view && !layoutI) {
        std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(chosen.data(), k));
        std::unique_ptr<DefinedDataArrays> data(list ? view->BuildDefinedDFPArrays(nullptr, -1, list.get(), k, 0, 1, -1)
                                                     : nullptr);
        if (data && data->GetDefinedDFPArrays()) {
            double** arrays = data->GetDefinedDFPArrays();
            const long rows = data->GetNumberOfDefinedObjects();
            matrix.columns.assign((size_t)k, {});
            for (long r = 0; r < rows; ++r) {
                // A row enters the matrix when all k values are defined. With k = 3, a row with
                // two values is left out and triggers the warning, while a row with none is
                // skipped silently.
                long defined = 0;
                for (long c = 0; c < k; ++c) defined += arrays[c][r] != UNDEFINED_VALUE;
                if (defined == k)
                    for (long c = 0; c < k; ++c) matrix.columns[(size_t)c].push_back(arrays[c][r]);
                else if (defined > 0)
                    dropped = true;
            }
            char** given = data->GetDefinedVariableNames();
            for (long c = 0; c < k; ++c) {
                // Use the name delivered with the arrays, or the view's own name if there is none.
                // An empty string replaces a null, since std::string cannot be built from a null
                // pointer.
                const char* name = given && given[c] ? given[c] : view->GetPointerToVariableName(list[c]);
                nameTexts.push_back(name ? name : "");
            }
        }
    } else if (view) {
        long dependent[1] = {response}, factors[1] = {factor};
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependent, 1, nullptr, 0, factors, 1,
                                                                              subject));
        if (design && design->GetNumberOfObjects() > 0) {
            // From here on k is the number of categories found in the data.
            k = design->GetNumberOfCategoriesIn(0);
            for (long c = 0; c < k; ++c) {
                const char* name = design->GetPointerToCategoryName(0, c);
                nameTexts.push_back(name ? name : "");
            }
            const long n = design->GetNumberOfObjects();
            const long* condition = design->GetCategoryList(0)->GetIDVector();
            const double* y = design->GetDependents()[0];
            matrix.columns.assign((size_t)k, {});
            if (subject >= 0) {
                // One value per condition and subject; a subject with a missing or repeated
                // cell is left out. Subjects in identifier order.
                const long subjects = design->GetNumberOfCategoriesIn(1);
                const long* who = design->GetCategoryList(1)->GetIDVector();
                // Flat subject by condition grid, indexed subject * k + condition. With k = 3,
                // subject 2 under condition 1 is cell 7. Both arrays must use the same indexing.
                std::vector<double> cells((size_t)(subjects * k), UNDEFINED_VALUE);
                std::vector<int> counts((size_t)(subjects * k), 0);
                for (long j = 0; j < n; ++j) {
                    cells[(size_t)(who[j] * k + condition[j])] = y[j];
                    ++counts[(size_t)(who[j] * k + condition[j])];
                }
                for (long s = 0; s < subjects; ++s) {
                    bool complete = true;
                    // Exactly one observation is required per cell. A repeated cell holds just its
                    // last value, but its count of 2 excludes the subject, so that value is never
                    // used.
                    for (long c = 0; c < k; ++c) complete = complete && counts[(size_t)(s * k + c)] == 1;
                    if (!complete) {
                        dropped = true;
                        continue;
                    }
                    for (long c = 0; c < k; ++c) matrix.columns[(size_t)c].push_back(cells[(size_t)(s * k + c)]);
                }
            } else {
                // Paired by their order within each condition, cut to the smallest count.
                for (long j = 0; j < n; ++j) matrix.columns[(size_t)condition[j]].push_back(y[j]);
                // Equal lengths are needed before Seal. Conditions with 8, 10 and 9 values are all
                // cut to their first 8, and dropped is set so that the user is warned.
                size_t smallest = matrix.columns.empty() ? 0 : matrix.columns[0].size();
                for (auto& c : matrix.columns) smallest = std::min(smallest, c.size());
                for (auto& c : matrix.columns) {
                    if (c.size() != smallest) dropped = true;
                    c.resize(smallest);
                }
            }
        }
    }
    // The columns are final now, so their addresses may be taken.
    matrix.Seal();
    // No subject measured under every condition (none left by the filter, or each missing
    // one) leaves nothing to analyse; nor does a factor with a single condition among the
    // values kept.
    if (view && k == 1)
        Say("Insufficient data to perform the analysis !");
    else if (view && matrix.n == 0)
        SayNoDefinedSamples();
    // These pointers borrow from nameTexts, which must not grow or change while names is in use.
    std::vector<const char*> names;
    for (const std::string& t : nameTexts) names.push_back(t.c_str());

    if (k > 1 && matrix.n > 0) {
        if (dropped) Say("*Warning: Unequal number of observations. Data compacted to smallest number.");
        const long n = matrix.n;
        double** columns = matrix.pointers.data();
        FiveColumnsFourRowsTable grid;
        // Preset the grid so that a cell the computation does not fill reads as undefined instead
        // of holding an arbitrary number.
        std::fill(std::begin(grid.cell), std::end(grid.cell), UNDEFINED_VALUE);
        if (!Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_SubjectsTarno3(columns, n, k, &grid, 1.0)) {
            Say("\nUnable to obtain F values: Residual Zero (Identical vectors ?)\n\n");
        } else {
            P_Values distributions;
            // Residual degrees of freedom, shared by both F tests and, before correction, by the
            // comparisons. Four conditions and 10 subjects give 3 * 9 = 27.
            const double dfResidual = (double)((k - 1) * (n - 1));
            const double pFactor = distributions.FishF(grid.at(3, 1), (double)(k - 1), dfResidual);
            const double pSubjects = distributions.FishF(grid.at(3, 0), (double)(n - 1), dfResidual);
            BXTableObjects* table = RmAnovaTable(grid, factorName, layoutI, pSubjects, pFactor);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            if (meanTable) {
                table = NewRepeatedMeasuresMeanTable("Mean Table", columns, names.data(),
                                                     (long)matrix.pointers.size(), n)
                            .release();
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            }
            double gg = 1, hf = 1;
            // Two conditions yield a single difference, so there are no variances to compare and
            // sphericity holds trivially. Both epsilons then keep the value 1, and a chosen
            // correction has no effect.
            if (k > 2) {
                // An item outside 1 to 3 falls back to 3, that is 0.05, which also keeps the index
                // into kSphericityLevels within bounds.
                const long item = sphericityItem >= 1 && sphericityItem <= 3 ? sphericityItem : 3;
                const double sphericityAlpha = item == 1 ? 0.25 : item == 2 ? 0.15 : 0.05;
                long pairs = 0;
                std::unique_ptr<double[]> variances(CreateVarianceOfDifferenceVector(columns, n, k, &pairs));
                double v = UNDEFINED_VALUE, critical = UNDEFINED_VALUE;
                // Replace the preset 1 before the calculation: an epsilon that is not delivered
                // then appears as NA in the corrections table and leaves the error term
                // uncorrected.
                gg = hf = UNDEFINED_VALUE;
                CalculateEpsilons(columns, n, k, &gg, &hf, &v, &critical, sphericityAlpha);
                // Without the variances just this table is omitted; the corrections table follows
                // regardless.
                if (variances) {
                    table = RmSphericityTable(names, variances.get(), pairs, v, critical, kSphericityLevels[item - 1], gg, hf);
                    if (!table) return;
                    SendStatisticsTableToViewer(parent, table);
                }
                table = RmCorrectionsTable(factorName, grid.at(3, 1), k, n, gg, hf, fItem);
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            }
            if (anyComparison) {
                // The comparison routine is given condition sums together with n, not means.
                std::vector<double> sums((size_t)k, 0);
                for (long c = 0; c < k; ++c)
                    for (long i = 0; i < n; ++i) sums[(size_t)c] += columns[c][i];
                // Start from the residual mean square and its degrees of freedom, the error term
                // of the within-subjects comparisons.
                double ms = grid.at(2, 2), df = dfResidual;
                // The chosen ε corrects the error term (ε above 1 counts as 1; an undefined
                // one leaves it uncorrected).
                const double e = correction == 2 ? gg : correction == 3 ? hf : 1;
                // Dividing the mean square and multiplying its degrees of freedom makes the
                // comparisons stricter on both counts. With epsilon 0.75, a mean square of 2.4 on
                // 18 degrees of freedom becomes 3.2 on 13.5.
                if (e != UNDEFINED_VALUE && std::isfinite(e) && e > 0 && e < 1) {
                    ms /= e;
                    df *= e;
                }
                // The typed ID can be resolved only now, because the category names come from the
                // data. The first matching name wins, and an empty field matches nothing.
                if (layoutI && flags[kRmDunnett]) {
                    const std::string typed = EditText(1);
                    for (long c = 0; c < k && control < 0 && !typed.empty(); ++c)
                        if (strcmpUpper(names[(size_t)c], typed.c_str()) == 0) control = c;
                    if (control < 0) {
                        Say("Dunnett test was skipped because the control group was not found.");
                        // Clearing the flag drops Dunnett alone; the other ticked procedures still
                        // run.
                        flags[kRmDunnett] = 0;
                        control = -2;
                    }
                }
                std::vector<char*> nameList;
                // The routine takes mutable char pointers, hence data() on the strings themselves
                // instead of the const list used for the tables.
                for (std::string& t : nameTexts) nameList.push_back(t.data());
                DoPairwiseComparisonsForRepeatedMesaures(sums.data(), n, nameList.data(), k, ms, df, flags[kRmLSD],
                                                         flags[kRmNewmanKeuls], flags[kRmScheffe], flags[kRmTukeyHSD],
                                                         flags[kRmTukeyB], flags[kRmTukeyKramer], flags[kRmDunnett],
                                                         flags[kRmBonferroniDunn], control, level, nullptr);
            }
        }
    }

    // The chart, whenever the run went past the selection.
    if (output != 2 && !(output == 3 && !layoutI)) return;
    const long value[1] = {response}, split[1] = {factor};
    static const long kBarChecks[4] = {0, 0, 0, 1}, kDotChecks[4] = {0, 0, 0, 0};
    static const long kBarPopUps[3] = {5, 1, 2}, kDotPopUps[3] = {1, 1, 2};
    const bool dots = output == 3;
    RequestChart(placeGraph, layoutI ? 84 : dots ? 137 : 41,
                 ChartSettings{}.LayoutLists(layoutI, chosen, value, split)
                     .Checks(dots ? kDotChecks : kBarChecks)
                     .PopUps(dots ? kDotPopUps : kBarPopUps));
}
