// The one-way repeated-measures analyses of both layouts through the harness: controls,
// R's analysis and epsilons with a Huynh-Feldt ε above 1, the sphericity tables, the
// complete-subject rule in both layouts (a subject's values never pair with another's),
// two conditions, too few subjects for V*, a zero residual, the comparisons with their
// corrected error term and Dunnett control, and the chart requests.
#include "statistics/anova/oneway/RepeatedMeasuresOneWay.h"

#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include "statistics/anova/oneway/tests/oracle/AnovaMethods.inc"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using RepeatedMeasuresOneWayTest = AnalyserMethodTest;

// A NaN becomes an empty cell, which is how the tests below express a missing measurement; the row
// itself stays in place.
std::string RmText(double value) { return std::isnan(value) ? "" : AnalyserExact(value); }

// conditions[c][s]: subject s under condition c (NaN: missing). Layout II: one column per
// condition. Layout I: Value, Condition (C1 ...) and Subject (S01 ...) columns, rows in the
// subjects' reverse order.
std::vector<HeadlessColumn> RmColumns(const std::vector<std::vector<double>>& conditions, bool grouping)
{
    // Columns are not padded to a common length here, so in layout II a subject that lacks a value
    // needs an explicit NaN to keep the other rows lined up by subject.
    std::vector<HeadlessColumn> columns;
    if (!grouping) {
        for (size_t c = 0; c < conditions.size(); ++c) {
            HeadlessColumn column{"C" + std::to_string(c + 1), kBXSubNumbers, {}};
            for (double x : conditions[c]) column.values.push_back(RmText(x));
            columns.push_back(column);
        }
        return columns;
    }
    HeadlessColumn value{"Value", kBXSubNumbers, {}}, condition{"Time", kBXSubText, {}}, subject{"Subject", kBXSubText, {}};
    // Subjects backwards so that identifier order differs from row order.
    size_t subjects = 0;
    for (const auto& v : conditions) subjects = std::max(subjects, v.size());
    // The index is unsigned, so the test comes before the decrement: with 3 subjects the body sees
    // 2, 1, 0, and with none it does not run at all.
    for (size_t s = subjects; s-- > 0;)
        for (size_t c = 0; c < conditions.size(); ++c) {
            // A condition that is too short yields no row for this subject, unlike a NaN, which
            // yields a row with a blank value. With nine values in condition 2 and eight in the
            // others, S09 gets a single row, for C2.
            if (s >= conditions[c].size()) continue;
            value.values.push_back(RmText(conditions[c][s]));
            condition.values.push_back("C" + std::to_string(c + 1));
            char id[8];
            // The zero padding makes text order agree with subject order up to 99; without it
            // "S10" would sort before "S2".
            std::snprintf(id, sizeof id, "S%02zu", s + 1);
            subject.values.push_back(id);
        }
    return {value, condition, subject};
}

// The oracle array holds the values condition after condition, eight subjects each, so condition 2
// (j = 1) takes elements 8 to 15. Its results in kRepeatedAnova hold only for this grouping.
std::vector<std::vector<double>> RmOracleConditions()
{
    std::vector<std::vector<double>> c(4);
    for (int j = 0; j < 4; ++j) c[(size_t)j].assign(kRepeatedValues + 8 * j, kRepeatedValues + 8 * j + 8);
    return c;
}

// Couples one factory-made method with the fixture whose palette holds its controls. Installation
// happens in the constructor, so a test changes controls only after creating the run. Once the
// palette is emptied for a second run, the first one must not compute any more, because the
// controls then belong to the other method.
class RmRun {
public:
    // The numbers 89 and 48 are the factory's; the unique IDs the methods report, 122 and 121, are
    // a separate numbering.
    RmRun(AnalyserMethodTest& t, bool grouping)
        : test(t), grouping(grouping),
          method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&t.bench.palette, grouping ? 89 : 48))
    {
        t.Install(*method);
    }
    // Layout II: the condition variables (and a control); layout I: Value, Time, Subject
    // (subject -1 for none).
    std::string Compute(BXVirtualDataBase* view, std::vector<long> conditions, long subject = 2)
    {
        auto& c = test.bench.palette.controls;
        if (grouping) {
            // The subject selection is set directly because the fixture's Compute takes only two
            // selections. It is written on every call, so -1 also clears a subject left from an
            // earlier run. The conditions argument has no effect in this layout.
            c.SetSelectedRows(2, subject < 0 ? std::vector<long>{} : std::vector<long>{subject});
            return test.Compute(*method, view, {0}, {1});
        }
        return test.Compute(*method, view, conditions, control);
    }
    AnalyserMethodTest& test;
    bool grouping;
    std::vector<long> control;
    std::unique_ptr<StatisticsBaseClass> method;
};

// The text includes the heading rows. Searches that begin with "\n" therefore pin a match to the
// start of a row instead of finding the same words inside another cell.
std::string RmRows(BXTableObjects* t)
{
    return ResultTableCellTexts(t);
}

TEST_F(RepeatedMeasuresOneWayTest, ControlsAndRsAnalysisWithAHuynhFeldtEpsilonAboveOne)
{
    RmRun run(*this, false);
    auto& c = bench.palette.controls;
    EXPECT_EQ(run.method->GetUniqueID(), 121);
    EXPECT_STREQ(run.method->GetPointerToYourMethodName(), "One-way repeated measures ANOVA (worksheet layout II)");
    EXPECT_EQ(run.method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(34)), 1);
    ASSERT_EQ(c.popUps.size(), 5u);
    EXPECT_EQ(c.popUps[2].label, "Locally Best Invariant Test (V*) α:");
    EXPECT_EQ(c.popUps[3].value, 5);
    EXPECT_TRUE(c.popUps[4].startsNewRow);
    ASSERT_EQ(c.checkBoxes.size(), 9u);
    EXPECT_EQ(c.checkBoxes[8].title, "Bonferroni-Dunn");
    ASSERT_EQ(c.editFields.size(), 2u);
    EXPECT_EQ(c.editFields[0].label, "Factor:");
    EXPECT_EQ(c.editFields[0].text, "A");

    BXVirtualDataBase* view = sheets.AddWorksheet("R", RmColumns(RmOracleConditions(), false));
    // Box 0 adds the mean table in second place. Without it the sphericity table moves up to
    // directly after the ANOVA table, as in the test with few subjects further down.
    c.SetCheckBoxValue(0, 1);
    // An emptied factor name falls back to "Factor", which the ANOVA and the corrections table are
    // both checked for.
    c.SetEditText(0, "");
    EXPECT_EQ(run.Compute(view, {0, 1, 2, 3}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 4u);   // ANOVA, means, sphericity, corrections
    BXTableObjects* anova = bench.viewer.tables[0];
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 0), "Single-Factor Repeated Measures ANOVA");
    EXPECT_STREQ(anova->GetPointerToCellContent(6, 1), "Partial ω!S2;");
    // Column 1 holds the sums of squares: row 2 for subjects, row 3 for the factor and row 4 for
    // the residual.
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 2)), AnalyserG(kRepeatedAnova[0]));
    EXPECT_STREQ(anova->GetPointerToCellContent(0, 3), "Factor");
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 3)), AnalyserG(kRepeatedAnova[1]));
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(1, 4)), AnalyserG(kRepeatedAnova[2]));
    // Residual degrees of freedom are (n - 1)(k - 1), here (8 - 1)(4 - 1) = 21.
    EXPECT_STREQ(anova->GetPointerToCellContent(2, 4), "21");
    EXPECT_EQ(std::string(anova->GetPointerToCellContent(4, 3)), AnalyserG(kRepeatedAnova[4]));
    char p[16];
    std::snprintf(p, sizeof p, "%.4f", kRepeatedAnova[5]);
    EXPECT_STREQ(anova->GetPointerToCellContent(5, 3), p);
    // Partial ω² = (k - 1)(F - 1) / ((k - 1)(F - 1) + nk).
    const double d = 3 * (kRepeatedAnova[4] - 1);
    // With four conditions and eight subjects, k - 1 is the 3 used above and nk is the 32 added
    // here.
    std::snprintf(p, sizeof p, "%.4f", d / (d + 32));
    EXPECT_STREQ(anova->GetPointerToCellContent(6, 3), p);
    const std::string means = RmRows(bench.viewer.tables[1]);
    EXPECT_NE(means.find("\nC2|" + AnalyserG(kRepeatedAnova[10]) + "|" + AnalyserG(kRepeatedAnova[14]) + "|"), std::string::npos)
        << means;

    // The Huynh-Feldt ε is expected as computed, above 1 and not cut back to it; only the
    // corrections table reacts to that.
    const std::string sphericity = RmRows(bench.viewer.tables[2]);
    EXPECT_NE(sphericity.find("Greenhouse-Geisser (ε) = " + AnalyserG(kRepeatedAnova[6]) + "|Huynh-Feldt (ε) = " +
                              AnalyserG(kRepeatedAnova[7])),
              std::string::npos)
        << sphericity;
    EXPECT_NE(sphericity.find("\nC1 - C2|"), std::string::npos);
    EXPECT_EQ(std::string(bench.viewer.tables[2]->GetPointerToCellContent(0, 3)), AnalyserG(kRepeatedVStar));   // V*
    // The test sets no level for V*, so 0.25 is what the method starts with.
    EXPECT_NE(sphericity.find("(α = 0.25)"), std::string::npos);
    BXTableObjects* corrections = bench.viewer.tables[3];
    EXPECT_STREQ(corrections->GetPointerToCellContent(0, 0), "Sphericity Corrections (α = 0.05)");
    EXPECT_STREQ(corrections->GetPointerToCellContent(0, 1), "Factor");
    // The correction multiplies the factor's degrees of freedom, k - 1 = 3, by the
    // Greenhouse-Geisser ε; row 10 then holds the p value that belongs to the reduced degrees of
    // freedom.
    EXPECT_EQ(std::string(corrections->GetPointerToCellContent(1, 7)), AnalyserG(kRepeatedAnova[6] * 3));
    std::snprintf(p, sizeof p, "%.4f", kRepeatedAnova[8]);
    EXPECT_STREQ(corrections->GetPointerToCellContent(1, 10), p);
    // These rows belong to the Huynh-Feldt correction. An ε above 1 would raise the degrees of
    // freedom instead of lowering them, so no corrected test is given.
    for (long r = 11; r <= 14; ++r) EXPECT_STREQ(corrections->GetPointerToCellContent(1, r), "NA") << r;

    // Layout I, rows of subjects in reverse order: the same analysis.
    installed = nullptr;
    bench.palette.controls = {};
    RmRun grouped(*this, true);
    EXPECT_EQ(grouped.method->GetUniqueID(), 122);
    EXPECT_EQ(bench.palette.controls.browsers.at(2).title, "Subject ID");
    BXVirtualDataBase* rows = sheets.AddWorksheet("G", RmColumns(RmOracleConditions(), true));
    EXPECT_EQ(grouped.Compute(rows, {}), "");
    // The viewer keeps the tables of all runs in a test. Layout II left four, so index 4 is the
    // ANOVA table of this run.
    BXTableObjects* again = bench.viewer.tables[4];
    EXPECT_STREQ(again->GetPointerToCellContent(0, 3), "Time");
    EXPECT_EQ(std::string(again->GetPointerToCellContent(1, 3)), AnalyserG(kRepeatedAnova[1]));
    EXPECT_EQ(std::string(again->GetPointerToCellContent(1, 4)), AnalyserG(kRepeatedAnova[2]));
    EXPECT_STREQ(again->GetPointerToCellContent(4, 2), "");   // no subjects' F in layout I
}

TEST_F(RepeatedMeasuresOneWayTest, OnlyCompleteSubjectsEnterInBothLayouts)
{
    // Three conditions of 10, 10 and 8 values: the last two subjects lack condition 3.
    std::vector<std::vector<double>> c = {{5, 6, 7, 5, 6, 8, 7, 6, 30, 31},
                                          {6, 8, 8, 7, 7, 9, 9, 8, 40, 42},
                                          {7, 8, 10, 8, 9, 11, 10, 9, NAN, NAN}};
    std::vector<std::vector<double>> complete = c;
    // Cutting each condition to eight values leaves exactly the complete subjects, which makes
    // this the reference the incomplete data must reproduce.
    for (auto& v : complete) v.resize(8);
    RmRun run(*this, false);
    BXVirtualDataBase* full = sheets.AddWorksheet("F", RmColumns(complete, false));
    EXPECT_EQ(run.Compute(full, {0, 1, 2}), "");
    const std::string expected = RmRows(bench.viewer.tables[0]);
    EXPECT_NE(expected.find("|Residual|"), 0u);
    EXPECT_NE(expected.find("\nResidual|"), std::string::npos);
    const size_t before = bench.viewer.tables.size();
    BXVirtualDataBase* gaps = sheets.AddWorksheet("M", RmColumns(c, false));
    EXPECT_EQ(run.Compute(gaps, {0, 1, 2}),
              "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    // The dropped subjects carry far larger values (30, 31, 40, 42), so any of them entering would
    // change the sums of squares. The degrees of freedom agree: (8 - 1)(3 - 1) = 14, where ten
    // subjects would give 18.
    EXPECT_EQ(RmRows(bench.viewer.tables[before]), expected);
    EXPECT_STREQ(bench.viewer.tables[before]->GetPointerToCellContent(2, 4), "14");

    // Layout I: a missing middle value drops that subject only, whatever the row order.
    installed = nullptr;
    bench.palette.controls = {};
    RmRun grouped(*this, true);
    auto holed = complete;
    // Pairing by position would be misled here, because the rows run backwards and this value
    // comes first in condition 2, ahead of the one for S08. Only the identifier shows that it has
    // no partners.
    holed[1].push_back(50);   // subject 9 only in condition 2: incomplete
    BXVirtualDataBase* rows = sheets.AddWorksheet("I", RmColumns(holed, true));
    const size_t at = bench.viewer.tables.size();
    EXPECT_EQ(grouped.Compute(rows, {}), "*Warning: Unequal number of observations. Data compacted to smallest number.\n");
    ASSERT_GT(bench.viewer.tables.size(), at);
    BXTableObjects* t = bench.viewer.tables[at];
    BXTableObjects* e = bench.viewer.tables[0];
    for (long r = 2; r <= 5; ++r) EXPECT_STREQ(t->GetPointerToCellContent(1, r), e->GetPointerToCellContent(1, r)) << r;
    // Without a subject variable the values pair by their order in each condition.
    BXVirtualDataBase* ordered = sheets.AddWorksheet("O", RmColumns(complete, true));
    const size_t at2 = bench.viewer.tables.size();
    // Every condition is complete and reversed in the same way, so the values at equal positions
    // still belong to one subject and no warning is due.
    EXPECT_EQ(grouped.Compute(ordered, {}, -1), "");
    ASSERT_GT(bench.viewer.tables.size(), at2);
    EXPECT_STREQ(bench.viewer.tables[at2]->GetPointerToCellContent(1, 3), e->GetPointerToCellContent(1, 3));
}

TEST_F(RepeatedMeasuresOneWayTest, TwoConditionsFewSubjectsZeroResidualComparisonsAndCharts)
{
    RmRun run(*this, false);
    auto& c = bench.palette.controls;
    // Two conditions: no sphericity tables; a Greenhouse-Geisser correction changes nothing.
    BXVirtualDataBase* two = sheets.AddWorksheet("T", RmColumns({{1, 2, 4, 5}, {2, 4, 5, 8}}, false));
    // Box indexes are shared with layout I, but edit fields are not: field 1 is the comparison
    // level here and the Dunnett control's name in layout I.
    c.SetCheckBoxValue(8, 1);   // Bonferroni-Dunn only
    c.SetEditText(1, "0.5");   // accepted as it stands
    EXPECT_EQ(run.Compute(two, {0, 1}), "");
    // Two conditions have just one set of differences, so there is nothing for sphericity to
    // compare and only the ANOVA and the comparison remain.
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    EXPECT_STREQ(bench.viewer.tables[1]->GetPointerToCellContent(2, 0), "Bonferroni-Dunn Test");
    EXPECT_NE(RmRows(bench.viewer.tables[1]).find("\nConditions|Difference|"), std::string::npos);
    EXPECT_NE(RmRows(bench.viewer.tables[1]).find("α = 0.50"), std::string::npos) << RmRows(bench.viewer.tables[1]);
    const std::string uncorrected = PairRowsOf(bench.viewer.tables[1]);
    // Pop-up 4 selects the correction of the comparisons' error term. With k = 2 the
    // Greenhouse-Geisser ε is 1, so the corrected rows must equal the uncorrected ones.
    c.SetPopUpValue(4, 2);
    run.Compute(two, {0, 1});
    EXPECT_EQ(PairRowsOf(bench.Last()), uncorrected);

    // Four conditions on three subjects: V*'s critical value is undefined.
    BXVirtualDataBase* few = sheets.AddWorksheet("W", RmColumns({{1, 2, 4}, {2, 5, 5}, {3, 3, 7}, {5, 6, 6}}, false));
    // With the comparison off, the run adds exactly the ANOVA, sphericity and corrections tables,
    // which puts sphericity at index at + 1.
    c.SetCheckBoxValue(8, 0);
    const size_t at = bench.viewer.tables.size();
    run.Compute(few, {0, 1, 2, 3});
    ASSERT_EQ(bench.viewer.tables.size(), at + 3);
    BXTableObjects* sphericity = bench.viewer.tables[at + 1];
    EXPECT_STREQ(sphericity->GetPointerToCellContent(1, 3), "Undefined");
    EXPECT_STREQ(sphericity->GetPointerToCellContent(0, 4), "Critical Value of V* is Undefined: !In; < !Ik;");

    // All values equal: no residual, no table, the chart still asked for.
    c.SetPopUpValue(0, 3);
    BXVirtualDataBase* flat = sheets.AddWorksheet("Z", RmColumns({{3, 3, 3}, {3, 3, 3}, {3, 3, 3}}, false));
    // F divides by the residual mean square, so a zero residual ends the analysis with this
    // message before any table is made. The chart does not depend on F and is still requested.
    EXPECT_EQ(run.Compute(flat, {0, 1, 2}), "\nUnable to obtain F values: Residual Zero (Identical vectors ?)\n\n\n");
    EXPECT_EQ(bench.viewer.tables.size(), at + 3);
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 137);
    EXPECT_EQ(bench.viewer.charts[0].popUps, (std::vector<long>{1, 1, 2}));
    EXPECT_EQ(bench.viewer.charts[0].checkBoxes, (std::vector<long>{0, 0, 0, 0}));
    EXPECT_EQ(bench.viewer.charts[0].boxes[0], (std::vector<long>{0, 1, 2}));

    // Layout I: the Dunnett control in other letter case, then a name that matches nothing.
    installed = nullptr;
    bench.palette.controls = {};
    RmRun grouped(*this, true);
    auto& g = bench.palette.controls;
    g.SetCheckBoxValue(7, 1);
    g.SetCheckBoxValue(3, 1);
    g.SetEditText(1, "c2");
    g.SetPopUpValue(0, 2);
    BXVirtualDataBase* rows = sheets.AddWorksheet("D", RmColumns({{1, 2, 4, 5}, {2, 4, 5, 8}, {4, 4, 7, 9}}, true));
    const size_t at2 = bench.viewer.tables.size();
    // The run is silent although "c2" differs in case from the data; the table then names the
    // control as the worksheet spells it, "C2".
    EXPECT_EQ(grouped.Compute(rows, {}), "");
    ASSERT_EQ(bench.viewer.tables.size(), at2 + 5);   // ANOVA, sphericity, corrections, Scheffé, Dunnett
    EXPECT_NE(RmRows(bench.Last()).find("Control: C2"), std::string::npos) << RmRows(bench.Last());
    g.SetEditText(1, "C9");
    // An unknown control costs only the Dunnett table. Scheffé, which comes before it, becomes the
    // last table of the run.
    EXPECT_EQ(grouped.Compute(rows, {}), "Dunnett test was skipped because the control group was not found.\n");
    EXPECT_STREQ(bench.Last()->GetPointerToCellContent(2, 0), "Scheffé Test");
    ASSERT_EQ(bench.viewer.charts.size(), 3u);
    EXPECT_EQ(bench.viewer.charts[1].chartType, 84);
    EXPECT_EQ(bench.viewer.charts[1].boxes[0], std::vector<long>{0});
    EXPECT_EQ(bench.viewer.charts[1].boxes[1], std::vector<long>{1});
    EXPECT_EQ(bench.viewer.charts[1].popUps, (std::vector<long>{5, 1, 2}));
}

} // namespace
