// The two-way within-subjects analysis of variance.
#include "statistics/anova/twoway/WithinTwoWay.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/anova/design/SphericityOptions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Turns response rows tagged with two factor levels and a subject into one column per cell of the
// design, has a numerics routine analyse the columns, and sends three result tables followed by
// the chosen mean comparisons. The setup method creates the controls, the enable check demands a
// selection in each of the four browsers, and the execute method reads both by index, so the order
// of creation matters. The routine's two result records are the shared state: the table builders
// pick values from them by fixed position. An analysis that is refused still leads on to the chart
// request.
const char* const kVLevels[3] = {"0.25", "0.15", "0.05"};

// True only for a usable ε: the undefined marker, infinities, NaN and values of zero or below all
// fail. Callers multiply df by ε and divide a mean square by it, so zero must not get through.
bool WtDefined(double e) { return e != UNDEFINED_VALUE && std::isfinite(e) && e > 0; }

// Builds the analysis table from record g, whose first index picks the quantity (1 df, 2 sum of
// squares, 3 mean square, 4 and 5 F and p, 6 and 7 the second F and p) and whose second picks the
// source. Returns null if no table can be made; otherwise the caller receives a raw pointer that
// no smart pointer holds any more.
BXTableObjects* WtAnovaTable(const TenColumnsTenRowsTable& g, const OneColumnFortyRowsTable& s,
                             const std::string& dependent, const std::string& nameA, const std::string& nameB)
{
    auto table = NewStatisticsResultTable(60, 12, 9, 19);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 85}, {1, 65}, {2, 30}, {4, 45}, {5, 45}, {6, 45}, {7, 45}, {8, 50}});
    SetStatisticsTableTitle(t, 2, 0, "Two-Way Repeated Measures ANOVA");
    t->SetCellContent(0, 2, "Dependent");
    t->SetCellContent(1, 2, "Factor A");
    t->SetCellContent(3, 2, "Factor B");
    t->SetCellContent(0, 3, dependent.c_str());
    t->SetCellContent(1, 3, nameA.c_str());
    t->SetCellContent(3, 3, nameB.c_str());
    t->SetRowHeight(4, 7);
    static const char* const kHeads[9] = {"Source", "Sum of Squares", "df",   "Mean Square", "F!Sx;",
                                          "p!Sx;",  "F!S+;",          "p!S+;", "Partial ω!S2;"};
    SetStatisticsColumnHeads(t, 5, kHeads, 9, 8);
    struct Row {
        long row, record;
        const char* label;
    };
    // Pairs each table row with its source in the record. Rows 12 and 17 are skipped because they,
    // like row 6, become thin separators further down; the entry with row -1 ends the list.
    const Row rows[11] = {{7, 0, "Between-Subjects"}, {8, 1, "Within-Subjects"}, {9, 2, "A"},
                          {10, 3, "B"},               {11, 4, "AB"},             {13, 5, "A x Subjects"},
                          {14, 6, "B x Subjects"},    {15, 7, "AB x Subjects"},  {16, 8, "Residual (Total)"},
                          {18, 9, "Total"},           {-1, -1, nullptr}};
    for (const Row& r : rows) {
        if (r.row < 0) break;
        t->SetCellContent(0, r.row, r.label);
        t->SetCellContent(1, r.row, g.at(2, r.record));
        t->SetCellContent(2, r.row, g.at(1, r.record));
        // The total, record 9, gets no mean square.
        if (r.record != 9) t->SetCellContent(3, r.row, g.at(3, r.record));
        // Only the effects A, B and AB have both tests and a partial ω². The latter sits at
        // positions 35 to 37 of s, so AB, record 4, reads position 37.
        if (r.record >= 2 && r.record <= 4) {
            t->SetCellContent(4, r.row, g.at(4, r.record));
            t->SetCellContentP2(5, r.row, g.at(5, r.record));
            t->SetCellContent(6, r.row, g.at(6, r.record));
            t->SetCellContentP2(7, r.row, g.at(7, r.record));
            t->SetCellContentPartialOmega(8, r.row, s.at(0, 35 + (int)(r.record - 2)));
        }
        // The between-subjects row carries just the second F and p, so its columns 4, 5 and 8 stay
        // empty.
        if (r.record == 0) {
            t->SetCellContent(6, r.row, g.at(6, 0));
            t->SetCellContentP2(7, r.row, g.at(7, 0));
        }
    }
    for (long row : {1L, 6L, 12L, 17L}) t->SetRowHeight(row, 2);
    for (long row : {0L, 1L, 4L})
        for (long c = 0; c <= 8; ++c) t->SetColumnDividerOnOff(c, row, 0);
    CentreStatisticsTableLeftFirstColumn(t);
    for (long c = 4; c <= 7; ++c) t->SetCellFontSize(c, 5, 9);
    t->SetCellTextJustification(0, 2, kTableJustifyCentre);
    t->SetCellTextJustification(0, 3, kTableJustifyCentre);
    t->SetCellTextJustification(2, 0, kTableJustifyTableCentre);
    return table.release();
}

// Shows the Huynh-Feldt ε as computed, even above 1, and "NA" only when it is undefined; the limit
// of 1 is applied in the corrections table.
BXTableObjects* WtSphericityTable(const OneColumnFortyRowsTable& s, const char* level)
{
    const double hf = s.at(0, 3);
    return NewSphericityEvaluationTable({"Sphericity Evaluation", "V*", "V*", s.at(0, 0), s.at(0, 1), s.at(0, 2),
                                         WtDefined(hf) ? DefinedNumberText(hf) : std::string("NA"), 2},
                                        level);
}

// The corrected rows from the record's effect and residual df, with min(1, ε).
BXTableObjects* WtCorrectionsTable(const TenColumnsTenRowsTable& g, const OneColumnFortyRowsTable& s,
                                   const char* level, double alphaF, const std::string& nameA, const std::string& nameB)
{
    auto table = NewStatisticsResultTable(110, 12, 4, 16);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetCellContent(0, 0, (std::string("Sphericity Corrections (α = ") + level + ")").c_str());
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(1, 2);
    t->SetRowHeight(4, 2);
    t->SetCellContent(1, 2, "Factor A");
    t->SetCellContent(2, 2, "Factor B");
    t->SetCellContent(3, 2, "AB Interaction");
    t->SetCellContent(1, 3, nameA.c_str());
    t->SetCellContent(2, 3, nameB.c_str());
    static const char* const kLabels[11] = {"F!S+;",          "Critical F!S+;",   "p!S+;",          "df (GG ε)",
                                            "df (res) (GG ε)", "Critical F!S+; (GG ε)", "p!S+; (GG ε)", "df (HF ε)",
                                            "df (res) (HF ε)", "Critical F!S+; (HF ε)", "p!S+; (HF ε)"};
    for (long r = 0; r < 11; ++r) {
        t->SetCellContent(0, 5 + r, kLabels[r]);
        t->SetCellFontStyle(0, 5 + r, kBXItalic);
    }
    P_Values distributions;
    // The pooled residual, record 8, supplies the error df for all three effects, matching the F
    // values read from s below, which are the tests against that same residual.
    const double residualDf = g.at(1, 8), gg = s.at(0, 2), hf = s.at(0, 3);
    // Steps through A, B and AB together in both records: for AB, e = 2, F is at position 6 of s,
    // its critical value at 9, its p at 12, and its df in record 4 of g.
    for (int e = 0; e < 3; ++e) {
        const long column = 1 + e;
        const double F = s.at(0, 4 + e), df = g.at(1, 2 + e);
        t->SetCellContent(column, 5, F);
        t->SetCellContent(column, 6, s.at(0, 7 + e));
        t->SetCellContentP(column, 7, s.at(0, 10 + e));
        // Both df shrink by the same factor: effect df 6 and residual df 99 with ε = 0.6 give 3.6
        // and 59.4. With an undefined ε these four rows stay blank, unlike the Huynh-Feldt rows,
        // which then read "NA".
        if (WtDefined(gg)) {
            const double u = std::min(1.0, gg);
            t->SetCellContent(column, 8, u * df);
            t->SetCellContent(column, 9, u * residualDf);
            t->SetCellContent(column, 10, GetUpperPercentagePoint_FCritical(alphaF, u * df, u * residualDf));
            if (F != UNDEFINED_VALUE) t->SetCellContentP(column, 11, distributions.FishF(F, u * df, u * residualDf));
        }
        // The Huynh-Feldt df rows read "NA" above 1 or undefined; the critical F and p are
        // computed with min(1, ε) whenever ε is defined.
        const bool hfDefined = WtDefined(hf);
        // With ε = 1.2, u is 1: the two df rows read "NA", while the critical F and p come from
        // the full df.
        const double u = hfDefined ? std::min(1.0, hf) : UNDEFINED_VALUE;
        t->SetCellContentUndefNA(column, 12, hfDefined && hf <= 1 ? u * df : UNDEFINED_VALUE);
        t->SetCellContentUndefNA(column, 13, hfDefined && hf <= 1 ? u * residualDf : UNDEFINED_VALUE);
        t->SetCellContentUndefNA(column, 14,
                                 hfDefined ? GetUpperPercentagePoint_FCritical(alphaF, u * df, u * residualDf) : UNDEFINED_VALUE);
        t->SetCellContentUndefNA_P(column, 15,
                                   hfDefined && F != UNDEFINED_VALUE ? distributions.FishF(F, u * df, u * residualDf)
                                                                     : UNDEFINED_VALUE);
    }
    for (long row : {0L, 1L, 4L})
        for (long c = 0; c < 4; ++c) t->SetColumnDividerOnOff(c, row, 0);
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->UnSelectAll();
    // The row labels and the title get their own justification last, after the general centring,
    // because a later setting of the same cell replaces an earlier one.
    for (long r = 5; r <= 15; ++r) t->SetCellTextJustification(0, r, kTableJustifyLeft);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}

} // namespace

Statistics_Within_Two_Way::Statistics_Within_Two_Way(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Within_Two_Way")
{
}

// Returns 0 at the first control group that cannot be installed. The browser order fixes the
// indices used elsewhere: 0 response, 1 factor A, 2 factor B, 3 subject. The comparisons' level
// field is number 0, the number under which its value is read back.
int Statistics_Within_Two_Way::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Factor A", 2}, {"Factor B", 2}, {"Subject ID", 2}})) return 0;
    if (!InstallTwoWayRepeatedOutputs(parent, "Locally Best Invariant Test (V*) α:", 1)) return 0;
    if (!InstallComparisonsLevelField(parent, 0) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Within_Two_Way::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Enabling comes before the selection check, so an incomplete selection still leaves these
    // four controls enabled.
    for (long b = 0; b < 4; ++b) parent->EnableControlForControlType(4, b, 1);
    for (long b = 0; b < 4; ++b)
        if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return 1;
}

// Gathers the choices, sorts the observations into cells, runs the analysis, then sends tables,
// comparisons and chart requests in that order. Without a view or a design it goes straight to the
// charts; a table that cannot be created ends the run before them.
void Statistics_Within_Two_Way::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const auto [output, vItem, correction, alphaF, fText] = ReadTwoWayRepeatedOutputs(parent);
    const double alphaV = vItem == 1 ? 0.25 : vItem == 2 ? 0.15 : 0.05;
    // Must follow the same item order as the numeric level above, since the text is what the
    // sphericity table prints: item 1 is 0.25, item 2 is 0.15, anything else 0.05.
    const char* vText = kVLevels[vItem == 1 ? 0 : vItem == 2 ? 1 : 2];
    const long response = FirstSelectedVariable(0), factorA = FirstSelectedVariable(1),
               factorB = FirstSelectedVariable(2), subject = FirstSelectedVariable(3);
    // The subject is not required here; a negative one selects pairing by order further down.
    if (response < 0 || factorA < 0 || factorB < 0) return;
    auto variableName = [&](long v) {
        const char* name = view && v >= 0 ? view->GetPointerToVariableName(v) : nullptr;
        return std::string(name ? name : "");
    };
    const std::string dependent = variableName(response);
    std::string nameA = variableName(factorA), nameB = variableName(factorB);
    // Both factors vary within subjects: each falls back on that role.
    if (nameA.empty()) nameA = "Factor (Within)";
    if (nameB.empty()) nameB = "Factor (Within)";

    // Cells j·b + l (level j of A, level l of B), one row per complete subject.
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design;
    if (view) {
        long dependentList[1] = {response}, factors[2] = {factorA, factorB};
        design.reset(view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependentList, 1, nullptr, 0,
                                                                                       factors, 2, subject));
        // No design: every response missing, or no row left by the filter.
        if (!design) SayNoDefinedSamples();
    }
    if (design) {
        // Categories 0 and 1 of the design are the factors in the order passed; 2 is the subject,
        // present only if one was given.
        const long a = design->GetNumberOfCategoriesIn(0), b = design->GetNumberOfCategoriesIn(1), k = a * b;
        const bool identified = subject >= 0;
        const long subjects = identified ? design->GetNumberOfCategoriesIn(2) : 0;
        std::vector<std::string> namesA, namesB;
        // A null category name becomes an empty text, as a std::string must not be built from a
        // null pointer.
        for (long j = 0; j < a; ++j) namesA.push_back(design->GetPointerToCategoryName(0, j) ? design->GetPointerToCategoryName(0, j) : "");
        for (long l = 0; l < b; ++l) namesB.push_back(design->GetPointerToCategoryName(1, l) ? design->GetPointerToCategoryName(1, l) : "");
        const long* la = design->GetCategoryList(0)->GetIDVector();
        const long* lb = design->GetCategoryList(1)->GetIDVector();
        const long* who = identified ? design->GetCategoryList(2)->GetIDVector() : nullptr;
        const double* y = design->GetDependents()[0];
        // One block of k cells per subject. Without identifiers there are zero subjects, so both
        // vectors are empty and the completeness loop does nothing.
        std::vector<double> cells((size_t)(subjects * k), UNDEFINED_VALUE);
        std::vector<int> counts((size_t)(subjects * k), 0);
        std::vector<std::vector<double>> columns((size_t)k);
        for (long j = 0; j < design->GetNumberOfObjects(); ++j) {
            // Without identifiers each cell's values pair by their order.
            if (!identified) {
                columns[(size_t)(la[j] * b + lb[j])].push_back(y[j]);
                continue;
            }
            // With a = 2 and b = 3, k is 6, and subject 4 at level 1 of A and level 2 of B lands
            // at 4·6 + 1·3 + 2 = 29, all counted from 0.
            const size_t at = (size_t)(who[j] * k + la[j] * b + lb[j]);
            // A repeated observation overwrites the earlier value, but its count of 2 then
            // excludes the whole subject, so the overwritten cell is never used.
            cells[at] = y[j];
            ++counts[at];
        }
        bool dropped = false;
        for (long s = 0; s < subjects; ++s) {
            bool complete = true;
            // A count of 0 means a missing value and 2 or more a duplicate; either one leaves the
            // subject out.
            for (long c = 0; c < k && complete; ++c) complete = counts[(size_t)(s * k + c)] == 1;
            if (!complete) {
                dropped = true;
                continue;
            }
            // A complete subject is appended to all k columns at once, which keeps every row of
            // the columns a single subject.
            for (long c = 0; c < k; ++c) columns[(size_t)c].push_back(cells[(size_t)(s * k + c)]);
        }
        if (dropped) Say("*Warning: Unequal number of observations. Data compacted to smallest number.");
        // Cells paired by order may hold unequal counts: each is made as long as the longest,
        // the rest undefined, so the routine reads no further than a cell holds and refuses
        // the unequal counts.
        size_t longest = 0;
        for (auto& c : columns) longest = std::max(longest, c.size());
        for (auto& c : columns) c.resize(longest, UNDEFINED_VALUE);
        // Taken only after the resizing above, which may move a vector's storage and leave earlier
        // pointers dangling.
        std::vector<double*> pointers;
        for (auto& c : columns) pointers.push_back(c.data());
        const long rows = columns.empty() ? 0 : (long)columns[0].size();
        TenColumnsTenRowsTable anova;
        OneColumnFortyRowsTable sphericity;
        // Prefilled so that any entry the routine leaves unset reads as undefined rather than as
        // an arbitrary number.
        std::fill(std::begin(anova.cell), std::end(anova.cell), UNDEFINED_VALUE);
        std::fill(std::begin(sphericity.cell), std::end(sphericity.cell), UNDEFINED_VALUE);
        double* cellSums = nullptr;
        int32_t* cellCounts = nullptr;
        char message[256] = "";
        // With no rows or no cells the routine is not called, and the result 0 leads to the same
        // message as a refusal.
        const int result = rows > 0 && k > 0
                               ? Get_Repeated_Measures_Two_Way_Anova_Two_Within(pointers.data(), rows, a, b, nullptr,
                                                                                &anova, &sphericity, message,
                                                                                &cellSums, &cellCounts, alphaV, alphaF, 0)
                               : 0;
        // Takes over the two arrays handed back through the out parameters at once, so they are
        // freed on every path, including the early returns below.
        std::unique_ptr<double[]> ownedSums(cellSums);
        std::unique_ptr<int32_t[]> ownedCounts(cellCounts);
        if (!result) {
            Say("Every subject needs a value in every cell of both factors !");
        } else {
            BXTableObjects* table = WtAnovaTable(anova, sphericity, dependent, nameA, nameB);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            table = WtSphericityTable(sphericity, vText);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            table = WtCorrectionsTable(anova, sphericity, fText, alphaF, nameA, nameB);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            double level = parent->GetDFPControlValueForControl(0);
            if (level == UNDEFINED_VALUE || !ValueTouchRange(level, 0.01, 0.25)) {
                Say("Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05");
                level = 0.05;
            }
            // Stored after the range check, so the member holds the level actually used.
            postHocAlpha = level;
            // The comparisons start from the AB x Subjects error, record 7, not from the pooled
            // residual.
            double df = anova.at(1, 7), ms = anova.at(3, 7);
            // Item 2 picks the Greenhouse-Geisser ε and item 3 the Huynh-Feldt one; any other
            // choice means no correction.
            const double e = correction == 2 ? sphericity.at(0, 2) : correction == 3 ? sphericity.at(0, 3) : 1;
            // df 54 and mean square 2 with ε = 0.75 become 40.5 and about 2.667, their product
            // staying 108. An undefined ε, or one of 1 or more, changes nothing.
            if (WtDefined(e) && e < 1) {
                df *= e;
                ms /= e;
            }
            if (cellSums && cellCounts) {
                int tests[7];
                for (int i = 0; i < 7; ++i) tests[i] = parent->GetControlValueForControlType(2, i) != 0;
                // Copied element by element because the comparisons take long counts, whose width
                // can differ from int32_t.
                std::vector<long> countList(cellCounts, cellCounts + k);
                std::vector<char*> a1, b1;
                // These pointers refer into the strings of namesA and namesB, which must stay
                // alive and unchanged until the call returns.
                for (std::string& n : namesA) a1.push_back(n.data());
                for (std::string& n : namesB) b1.push_back(n.data());
                DoWithinNWayPostHocTests(rows, a, b, cellSums, countList.data(), a1.data(), b1.data(), df, ms, tests[0],
                                         tests[1], tests[2], tests[3], tests[4], tests[5], tests[6], level);
            }
        }
    }

    // The interaction charts, also after a failure.
    if (output < 2) return;
    // Without a viewer only the stacking is skipped; the charts are still requested.
    if (BaseWindow* viewer = parent->GetPointerToBaseWindowsParent()) viewer->StackChartsPerRowForCurrentUptoATotalOf(2, 2);
    const long first[1] = {factorA}, second[1] = {factorB};
    // The request passes variable numbers, not the compacted columns built above, which is why it
    // also works when no design was made.
    RequestTheInteractionCharts(response, first, 1, second, 1);
}
