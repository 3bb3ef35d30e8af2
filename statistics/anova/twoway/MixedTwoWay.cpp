// The two-way mixed between-within analyses of variance.
#include "statistics/anova/twoway/MixedTwoWay.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/matrix/MatrixStorage.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/anova/design/SphericityOptions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// These texts must stay in step with the alphaW choice in Execute: index 0 goes with 0.25, index 1
// with 0.15 and index 2 with 0.05. The sphericity table prints the text while the analysis gets
// the number.
const char* const kWLevels[3] = {"0.25", "0.15", "0.05"};

// b·a columns (column j·a + g: level j of B in group g) of the kept subjects, a subject's
// values in its own group's columns and the undefined value in the others.
struct MixedData {
    // With a = 2 groups and b = 3 levels there are 6 columns, and level 1 of group 0 is column 1·2
    // + 0 = 2.
    std::vector<std::vector<double>> columns;
    // Addresses of the columns' buffers, in column order. A later Add may reallocate those
    // buffers, so the pointers hold only from Seal until the next Add.
    std::vector<double*> pointers;
    std::vector<std::string> groupNames, levelNames;
    // rows counts the kept subjects of all groups together, not those of one group. It stays 0
    // until Seal sets it.
    long a = 0, b = 0, rows = 0;
    bool dropped = false;
    // Call this after the last Add and before the pointers or rows are read. It rebuilds the
    // pointer list from nothing, so a repeated call does not double it. The first column's length
    // serves for all, because Add lengthens every column by one.
    void Seal()
    {
        pointers.clear();
        for (auto& c : columns) pointers.push_back(c.data());
        rows = columns.empty() ? 0 : (long)columns[0].size();
    }
    // One subject of group g with its b values.
    void Add(long g, const std::vector<double>& values)
    {
        // Every column gets an entry, so row k is the same subject throughout. With a = 2 and b =
        // 2, a subject of group 1 with values 5 and 7 adds undefined, 5, undefined, 7 to columns 0
        // to 3. The columns must already number a·b, as they are indexed and not created here.
        for (long j = 0; j < b; ++j)
            for (long h = 0; h < a; ++h) columns[(size_t)(j * a + h)].push_back(h == g ? values[(size_t)j] : UNDEFINED_VALUE);
    }
};

// Lays out the analysis record as a table and passes its ownership to the caller. A null result
// means that no table could be made, on which Execute stops.
BXTableObjects* MixedAnovaTable(const SevenColumnsEightRowsTable& g, const std::string& dependent,
                                const std::string& nameA, const std::string& nameB)
{
    auto table = NewStatisticsResultTable(60, 11, 7, 17);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 85}, {1, 65}, {2, 75}, {4, 75}});
    SetStatisticsTableTitle(t, 2, 0, "Two-Way Mixed Between-Within ANOVA");
    t->SetCellContent(0, 2, "Dependent Variable");
    t->SetCellContent(2, 2, "Factor A (Between)");
    t->SetCellContent(4, 2, "Factor B (Within)");
    t->SetCellContent(0, 3, dependent.c_str());
    t->SetCellContent(2, 3, nameA.c_str());
    t->SetCellContent(4, 3, nameB.c_str());
    static const char* const kHeads[7] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p", "Partial ω!S2;"};
    SetStatisticsColumnHeads(t, 5, kHeads, 7);
    t->SetRowHeight(5, 12);
    struct Row {
        // row is the line in the table and record the line in the analysis record. They differ by
        // more than a constant because the table leaves spacer rows between its blocks.
        long row, record;
        const char* label;
        // full marks the effects tested with an F, which also get p and partial ω². ms marks lines
        // with a mean square, which include the two error terms. The headings and the total have
        // neither.
        bool full, ms;
    };
    const Row rows[8] = {{7, 0, "Between-Subjects", false, false},  {8, 1, "   A", true, true},
                         {9, 2, "   Subjects w.g.", false, true},   {11, 3, "Within-Subjects", false, false},
                         {12, 4, "   B", true, true},               {13, 5, "   A x B interaction", true, true},
                         {14, 6, "   B x Subjects w.g.", false, true}, {16, 7, "Total", false, false}};
    for (const Row& r : rows) {
        t->SetCellContent(0, r.row, r.label);
        // The record keeps df in column 1 and the sum of squares in column 2, the reverse of the
        // printed order, so the two indices cross over here.
        t->SetCellContent(1, r.row, g.at(2, r.record));
        t->SetCellContent(2, r.row, g.at(1, r.record));
        if (r.ms) t->SetCellContent(3, r.row, g.at(3, r.record));
        // Error terms, headings and the total end here, leaving their F, p and ω² cells unset.
        if (!r.full) continue;
        t->SetCellContent(4, r.row, g.at(4, r.record));
        t->SetCellContentP2(5, r.row, g.at(5, r.record));
        t->SetCellContentPartialOmega(6, r.row, g.at(6, r.record));
    }
    // None of these rows receives text. They are shrunk to thin gaps that set off the title, the
    // names, the column heads and the blocks of sources.
    for (long row : {1L, 4L, 6L, 10L, 15L}) t->SetRowHeight(row, 2);
    for (long row : {0L, 1L, 4L})
        for (long c = 0; c <= 5; ++c) t->SetColumnDividerOnOff(c, row, 0);
    CentreStatisticsTableLeftFirstColumn(t);
    t->SetCellTextJustification(0, 2, kTableJustifyCentre);
    t->SetCellTextJustification(0, 3, kTableJustifyCentre);
    t->SetCellTextJustification(2, 0, kTableJustifyTableCentre);
    return table.release();
}

BXTableObjects* MixedSphericityTable(const OneColumnThirtyRowsTable& s, const char* level)
{
    // Entries 2 and 3 of the record are the Greenhouse-Geisser and Huynh-Feldt epsilons, the same
    // two that Execute reads to correct the comparisons. Entry 3 is passed as text, the others as
    // numbers.
    return NewSphericityEvaluationTable({"Multisample Sphericity Evaluation", "Harris W", "W", s.at(0, 0), s.at(0, 1),
                                         s.at(0, 2), DefinedNumberText(s.at(0, 3)), 5},
                                        level);
}

// Shows the uncorrected, conservative and epsilon-corrected tests of B and of A x B side by side.
// The level is the text of the F tests' alpha, not that of W. Ownership passes to the caller, and
// null means no table was made.
BXTableObjects* MixedCorrectionsTable(const OneColumnThirtyRowsTable& s, const char* level, const std::string& nameB)
{
    auto table = NewStatisticsResultTable(110, 12, 3, 17);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    t->SetCellContent(0, 0, (std::string("Multisample Sphericity Corrections (α = ") + level + ")").c_str());
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetRowHeight(0, 14);
    t->SetRowHeight(1, 2);
    t->SetRowHeight(4, 2);
    t->SetCellContent(1, 2, "Factor B (Within)");
    t->SetCellContent(2, 2, "AB Interaction");
    t->SetCellContent(1, 3, nameB.c_str());
    static const char* const kLabels[12] = {"F", "Critical F", "Critical F (Conservative)", "p", "df (GG ε)",
                                            "df B x S w.g (GG ε)", "Critical F (GG ε)", "p (GG ε)", "df (HF ε)",
                                            "df B x S w.g (HF ε)", "Critical F (HF ε)", "p (HF ε)"};
    // Entries of the record for B and for A x B, rows 5 to 16; p rows are probabilities.
    static const int kB[12] = {4, 5, 6, 22, 7, 8, 9, 23, 10, 11, 12, 26};
    // Both lists run parallel to kLabels, so a change to one needs the same change in the others.
    // Row r = 4, the GG df, reads entry 7 for B and 16 for A x B. The two differ by 9 except in
    // the p rows, whose entries 22 to 27 follow no such step and must be looked up.
    static const int kAB[12] = {13, 14, 15, 25, 16, 17, 18, 24, 19, 20, 21, 27};
    // The undefined marker is ruled out first, so a missing epsilon is not taken for one above 1.
    // An epsilon of 1.08 turns the four HF rows into NA in both columns, while 0.92 lets their
    // values be printed.
    const bool hfAboveOne = s.at(0, 3) != UNDEFINED_VALUE && s.at(0, 3) > 1;
    for (long r = 0; r < 12; ++r) {
        const long row = 5 + r;
        t->SetCellContent(0, row, kLabels[r]);
        t->SetCellFontStyle(0, row, kBXItalic);
        // Rows 3, 7 and 11 are the p labels of the uncorrected, GG and HF blocks. They go through
        // the setters for probabilities.
        const bool probability = r == 3 || r == 7 || r == 11;
        for (int column = 1; column <= 2; ++column) {
            const double v = s.at(0, column == 1 ? kB[r] : kAB[r]);
            // From index 8 on the rows belong to the Huynh-Feldt block, the only one that can be
            // blanked as a whole and that uses the setters for undefined values.
            if (r >= 8) {
                if (hfAboveOne)
                    t->SetCellContent(column, row, "NA");
                else if (probability)
                    t->SetCellContentUndefNA_P(column, row, v);
                else
                    t->SetCellContentUndefNA(column, row, v);
            } else if (probability) {
                t->SetCellContentP2(column, row, v);
            } else {
                t->SetCellContent(column, row, v);
            }
        }
    }
    for (long row : {0L, 1L, 4L})
        for (long c = 0; c < 3; ++c) t->SetColumnDividerOnOff(c, row, 0);
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    for (long row = 2; row <= 16; ++row)
        for (int column = 1; column <= 2; ++column) t->SetCellTextJustification(column, row, kTableJustifyCentre);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}

// Rows with a value in some of the response variables and a group: those the design might
// have kept, so that dropped subjects are reported.
long CountRowsWithAnyValue(BXVirtualDataBase* view, const std::vector<long>& responses, long factor)
{
    long groupFactor[1] = {factor};
    // The largest count of a single response is enough to detect a loss. Suppose 10 rows are
    // complete and one more has only its second response: the count for that response is 11, which
    // exceeds the 10 rows of the design. If no row is partial, no single response can exceed the
    // design's count.
    long count = 0;
    for (long r : responses) {
        long one[1] = {r};
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> single(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(one, 1, nullptr, 0, groupFactor, 1, -1));
        // A response for which no design could be made adds nothing, so the result is 0 if that
        // holds for all of them.
        if (single) count = std::max(count, single->GetNumberOfObjects());
    }
    return count;
}

} // namespace

// Builds the controls for either layout and returns 0 as soon as one step fails. The order of
// installation fixes the indices by which Execute and the enabling methods find the controls, so
// reordering here means renumbering there.
int MixedTwoWayBase::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (layoutI) {
        // Browser 0 is the response, 1 is factor A, 2 is factor B and 3 is the subject. Factor A
        // is browser 1 in both layouts.
        if (!InstallBrowsers(
                {{"Response, 1 Numeric", 2}, {"Factor A (Between)", 2}, {"Factor B (Within)", 2}, {"Subject ID", 2}}))
            return 0;
    } else if (!InstallBrowsers({{"RM > 2 Response Vars (Num)", 9}, {"Factor A (Between)", 2}})) {
        return 0;
    }
    if (!InstallTwoWayRepeatedOutputs(parent, "Harris W α:", -1)) return 0;
    if (!layoutI) {
        char within[] = "Factor (Within):", b[] = "B", attribute[] = "Measured Attribute:", scores[] = "Scores";
        if (!parent->InstallEditField(0, within, b) || !parent->InstallEditField(1, attribute, scores) ||
            !InstallComparisonsLevelField(parent, 2))
            return 0;
    } else if (!InstallComparisonsLevelField(parent, 0)) {
        return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_Mixed_Model_Two_Way::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    parent->EnableControlForControlType(4, 0, 1);
    parent->EnableControlForControlType(4, 1, 1);
    parent->EnableControlForControlType(1, 2, 1);
    parent->EnableControlForControlType(1, 3, 1);
    parent->SetDataBrowserSelectionFlags(0, 9);
    // Two response variables are enough, along with a grouping variable. Execute tests the same
    // conditions again before it computes.
    return SelectedVariableCount(0) > 1 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

int Statistics_Mixed_Model_Two_Way_2::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    for (long b = 0; b < 4; ++b) parent->EnableControlForControlType(4, b, 1);
    const long a = parent->GetDataBrowserFirstSelectedItemOf(1), w = parent->GetDataBrowserFirstSelectedItemOf(2);
    // An empty browser gives a negative index, so the test a >= 0 keeps two empty browsers from
    // counting as the same variable.
    if (a >= 0 && a == w) {
        Core_Sys_Beep(100);
        Say("Error: You have selected the same variable for both the between and the within factor.");
        return 0;
    }
    for (long b = 0; b < 4; ++b)
        if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return 1;
}

// Reads the controls, gathers the kept subjects into one MixedData whatever the layout, runs the
// analysis on it, sends the tables and comparisons, and last requests the charts. An incomplete
// selection ends it before anything is computed.
void MixedTwoWayBase::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    // alphaF and fText are the number and the text of the same level: the analysis uses one and
    // the corrections table prints the other.
    const auto [output, wItem, correction, alphaF, fText] = ReadTwoWayRepeatedOutputs(parent);
    const double alphaW = wItem == 2 ? 0.15 : wItem == 3 ? 0.05 : 0.25;
    const char* wText = kWLevels[wItem == 2 ? 1 : wItem == 3 ? 2 : 0];
    int tests[7];
    // The order of these seven switches is the order in which they are passed to the comparisons.
    for (int i = 0; i < 7; ++i) tests[i] = parent->GetControlValueForControlType(2, i) != 0;

    // Selection and names.
    std::vector<long> responses;
    // A negative index means not chosen. Layout II leaves response, factorB and subject at -1,
    // since its levels of B are the response variables themselves.
    long response = -1, factorA = -1, factorB = -1, subject = -1;
    std::string nameA, nameB, dependent;
    // Gives an empty string for a missing view, a negative index or a variable without a name, so
    // the callers can substitute a default label.
    auto variableName = [&](long v) {
        const char* name = view && v >= 0 ? view->GetPointerToVariableName(v) : nullptr;
        return std::string(name ? name : "");
    };
    if (!layoutI) {
        long b = 0;
        std::unique_ptr<long[]> selected(parent->GetSelectionListForVariableList(0, &b));
        // The list is copied because selected frees its array at the end of this block, while
        // responses is needed until the charts. A null list leaves responses empty, and the size
        // test below then returns.
        if (selected) responses.assign(selected.get(), selected.get() + b);
        factorA = FirstSelectedVariable(1);
        nameB = EditText(0);
        if (nameB.empty()) nameB = "Factor";
        dependent = EditText(1);
        if (dependent.empty()) dependent = "Dependent ?";
        if (responses.size() < 2 || factorA < 0) return;
    } else {
        response = FirstSelectedVariable(0);
        factorB = FirstSelectedVariable(2);
        factorA = FirstSelectedVariable(1);
        subject = FirstSelectedVariable(3);
        if (response < 0 || factorA < 0 || factorB < 0 || subject < 0) return;
        dependent = variableName(response);
        nameB = variableName(factorB);
        if (nameB.empty()) nameB = "Factor (Within)";
    }
    nameA = variableName(factorA);
    if (nameA.empty()) nameA = "Factor (Between)";
    // The comparisons' level, checked as the two-way within-subjects analysis checks it.
    double postHoc = parent->GetDFPControlValueForControl(layoutI ? 0 : 2);
    // A bad level does not stop the run. An entry of 0.5, or an undefined one, is reported and
    // replaced by 0.05.
    if (postHoc == UNDEFINED_VALUE || !ValueTouchRange(postHoc, 0.01, 0.25)) {
        Say("Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05");
        postHoc = 0.05;
    }

    // The subjects: layout II a row each, layout I by identifier.
    MixedData data;
    // Tells a view that yields no design from a design whose subjects were all left out. The first
    // gets the message about undefined samples, the second goes on to the refusal for result 0.
    bool built = false;
    if (view && !layoutI) {
        long groupFactor[1] = {factorA};
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(
                responses.data(), (long)responses.size(), nullptr, 0, groupFactor, 1, -1));
        if (design) {
            built = true;
            data.a = design->GetNumberOfCategoriesIn(0);
            // Each selected response is one level of B, so the levels keep the order of the
            // selection.
            data.b = (long)responses.size();
            // The columns must exist before the first Add, which indexes them by level and group.
            data.columns.assign((size_t)(data.a * data.b), {});
            for (long g = 0; g < data.a; ++g) {
                const char* name = design->GetPointerToCategoryName(0, g);
                data.groupNames.push_back(name ? name : "");
            }
            for (long r : responses) data.levelNames.push_back(variableName(r));
            const long* group = design->GetCategoryList(0)->GetIDVector();
            std::vector<double> values((size_t)data.b);
            for (long j = 0; j < design->GetNumberOfObjects(); ++j) {
                for (long l = 0; l < data.b; ++l) values[(size_t)l] = design->GetDependents()[l][j];
                data.Add(group[j], values);
            }
            // A row without every level of B does not reach the design.
            data.dropped = design->GetNumberOfObjects() < CountRowsWithAnyValue(view, responses, factorA);
        }
    } else if (view) {
        // The design numbers its category lists in this order: 0 is factor A, 1 is factor B, and
        // the subject follows as 2.
        long dependentList[1] = {response}, factors[2] = {factorA, factorB};
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependentList, 1, nullptr, 0, factors,
                                                                              2, subject));
        if (design) {
            built = true;
            data.a = design->GetNumberOfCategoriesIn(0);
            data.b = design->GetNumberOfCategoriesIn(1);
            data.columns.assign((size_t)(data.a * data.b), {});
            for (long g = 0; g < data.a; ++g) {
                const char* name = design->GetPointerToCategoryName(0, g);
                data.groupNames.push_back(name ? name : "");
            }
            for (long l = 0; l < data.b; ++l) {
                const char* name = design->GetPointerToCategoryName(1, l);
                data.levelNames.push_back(name ? name : "");
            }
            const long subjects = design->GetNumberOfCategoriesIn(2);
            const long* group = design->GetCategoryList(0)->GetIDVector();
            const long* level = design->GetCategoryList(1)->GetIDVector();
            const long* who = design->GetCategoryList(2)->GetIDVector();
            const double* y = design->GetDependents()[0];
            // counts and cells are flat tables with b entries per subject. With b = 3, level 1 of
            // subject 2 is at 2·3 + 1 = 7.
            std::vector<long> groupOf((size_t)subjects, -1), counts((size_t)(subjects * data.b), 0);
            std::vector<double> cells((size_t)(subjects * data.b), UNDEFINED_VALUE);
            std::vector<unsigned char> mixedUp((size_t)subjects, 0);
            for (long j = 0; j < design->GetNumberOfObjects(); ++j) {
                const size_t s = (size_t)who[j];
                // A subject seen in two groups stays marked whatever rows follow, and is later
                // left out whole. The -1 start keeps its first row from counting as a change of
                // group.
                if (groupOf[s] >= 0 && groupOf[s] != group[j]) mixedUp[s] = 1;
                groupOf[s] = group[j];
                // A second value for the same cell overwrites the first, but the count then
                // reaches 2 and the subject is rejected, so an overwritten cell is not used.
                cells[s * (size_t)data.b + (size_t)level[j]] = y[j];
                ++counts[s * (size_t)data.b + (size_t)level[j]];
            }
            std::vector<double> values((size_t)data.b);
            for (long s = 0; s < subjects; ++s) {
                bool complete = !mixedUp[(size_t)s] && groupOf[(size_t)s] >= 0;
                // Exactly one value per level is required: a missing level counts 0 and a repeated
                // one 2 or more, and either drops the subject.
                for (long l = 0; l < data.b && complete; ++l) complete = counts[(size_t)(s * data.b + l)] == 1;
                if (!complete) {
                    data.dropped = true;
                    continue;
                }
                for (long l = 0; l < data.b; ++l) values[(size_t)l] = cells[(size_t)(s * data.b + l)];
                data.Add(groupOf[(size_t)s], values);
            }
        }
    }
    // This must follow the last Add of either layout, as the analysis and the comparisons both
    // read the pointers. With no design it leaves zero rows.
    data.Seal();
    // No design: every response missing, or no row left by the filter.
    if (view && !built) SayNoDefinedSamples();

    if (built) {
        if (data.dropped) Say("*Warning: Unequal number of observations. Data compacted to smallest number.");
        // Cells the routine does not reach read as undefined, never as leftover memory.
        SevenColumnsEightRowsTable anova;
        OneColumnThirtyRowsTable sphericity;
        std::fill(std::begin(anova.cell), std::end(anova.cell), UNDEFINED_VALUE);
        std::fill(std::begin(sphericity.cell), std::end(sphericity.cell), UNDEFINED_VALUE);
        char message[256] = "";
        double** cellSums = nullptr;
        int32_t** cellCounts = nullptr;
        // Empty data does not reach the routine and takes the same path as its own refusal, result
        // 0. The routine is given b before a.
        const int result = data.rows > 0 && data.a > 0 && data.b > 0
                               ? Get_Repeated_Measures_Two_Way_Anova_One_Within_OneBetweenNew(
                                     data.pointers.data(), data.rows, data.b, data.a, &anova, &sphericity, message,
                                     sizeof message, &cellSums, &cellCounts, 0, nullptr, alphaW, alphaF)
                               : 0;
        // Frees the two matrices on every way out of this block, including the early returns when
        // a table cannot be made. It is set up after the call because it copies the pointers the
        // call filled in. The matrices are indexed by level and then group, hence b rows.
        struct Cells {
            double** sums;
            int32_t** counts;
            long rows;
            ~Cells()
            {
                if (sums) KillAMatrix(sums, rows);
                if (counts) KillAlongMatrix(counts, rows);
            }
        } owned{cellSums, cellCounts, data.b};
        // Without W there are no epsilons and no corrected tests.
        if (result == 11)
            for (int e = 2; e < 28; ++e)
                if (e < 4 || e > 6) sphericity.at(0, e) = UNDEFINED_VALUE;
        if (result == 0) {
            Core_Sys_Beep(100);
            Say(layoutI
                    ? "Performing a Mixed Model Anova requires equal group sizes"
                    : "Performing a Mixed Model Anova requires equal group sizes and at least 2 datapoints in each group");
        } else {
            BXTableObjects* table = MixedAnovaTable(anova, dependent, nameA, nameB);
            // Leaving here also skips the charts. Tables already sent stay with the viewer.
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            table = MixedSphericityTable(sphericity, wText);
            if (!table) return;
            SendStatisticsTableToViewer(parent, table);
            // Only result 1 brings the corrections table. After result 11 the epsilons are
            // undefined, so the run goes on from the sphericity table straight to the comparisons.
            if (result == 1) {
                table = MixedCorrectionsTable(sphericity, fText, nameB);
                if (!table) return;
                SendStatisticsTableToViewer(parent, table);
            }
            // The comparisons on the pooled error of A x B and B x S/A, corrected by the
            // chosen ε (above 1 counts as 1; an undefined one leaves the error uncorrected).
            const double dfPooled = anova.at(1, 5) + anova.at(1, 6);
            // Records 5 and 6 are A x B and B x Subjects w.g. Sums of squares of 30 and 90 on 2
            // and 18 df give 120 / 20 = 6. Without positive pooled df the mean square is undefined
            // and no division is made.
            const double msPooled = dfPooled > 0 ? (anova.at(2, 5) + anova.at(2, 6)) / dfPooled : UNDEFINED_VALUE;
            double epsilon = 1;
            const double chosen = correction == 2 ? sphericity.at(0, 2) : correction == 3 ? sphericity.at(0, 3) : 1;
            // An epsilon of 0.74 is used as it is and 1.08 becomes 1. Zero, negative and
            // non-finite values also leave the 1 set above.
            if (chosen != UNDEFINED_VALUE && std::isfinite(chosen) && chosen > 0) epsilon = std::min(1.0, chosen);
            if (cellSums && cellCounts) {
                // The counts are copied from 32-bit integers to long, whose width depends on the
                // platform, so the rows cannot simply be cast. The outer vector has its full size
                // from the start, which keeps the row pointers valid.
                std::vector<std::vector<long>> counts((size_t)data.b, std::vector<long>((size_t)data.a));
                std::vector<long*> countRows;
                for (long j = 0; j < data.b; ++j) {
                    for (long g = 0; g < data.a; ++g) counts[(size_t)j][(size_t)g] = cellCounts[j][g];
                    countRows.push_back(counts[(size_t)j].data());
                }
                // These hold pointers into the strings of data and copy no text, so data must stay
                // unchanged until the comparisons return.
                std::vector<char*> groupNames, columnNames;
                for (std::string& n : data.groupNames) groupNames.push_back(n.data());
                // One name per data column, in the same j·a + g order. With two groups, levels x
                // and y give x, x, y, y.
                for (long j = 0; j < data.b; ++j)
                    for (long g = 0; g < data.a; ++g) columnNames.push_back(data.levelNames[(size_t)j].data());
                // Here a comes before b, the reverse of the analysis call above. Both are plain
                // longs, so the compiler would not notice a swap. The factor names go in as B and
                // then A.
                DoMixedNWayPostHocTests(data.pointers.data(), nullptr, data.rows, data.a, data.b, cellSums,
                                        countRows.data(), groupNames.data(), columnNames.data(), epsilon, dfPooled,
                                        msPooled, tests[0], tests[1], tests[2], tests[3], tests[4], tests[5], tests[6],
                                        postHoc, nameB.data(), nameA.data(), 0);
            }
        }
    }

    // The interaction charts, also after a refusal.
    if (output != 2) return;
    const long within[1] = {factorB}, between[1] = {factorA};
    if (layoutI) {
        RequestTheInteractionCharts(response, within, 1, between, 1);
        return;
    }
    // Layout II: the repeated measures' variables against the between factor.
    static const long kChecks[5] = {0, 0, 0, 0, 1};
    static const long kPopUps[4] = {14, 1, 2, 2};
    // List 0 takes the responses in the order of selection and list 1 the single grouping
    // variable.
    RequestChart(1, 84,
                 ChartSettings{}.List(0, responses.data(), (long)responses.size())
                     .List(1, between)
                     .Checks(kChecks)
                     .PopUps(kPopUps));
}
