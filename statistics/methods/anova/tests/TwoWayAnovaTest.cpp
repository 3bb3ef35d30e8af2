// The two-way between-subjects analysis of variance: its controls and enabling, the level's
// range, the analysis-of-variance table of a balanced design against statsmodels in the
// fixed, random and mixed models, the homogeneity and mean tables, the unbalanced paths
// (rejected, cell means inserted, unweighted means), the designs that leave nothing to test
// against, the factors' levels and labels, the post-hoc families and the interaction-plot
// request.
#include "statistics/methods/anova/TwoWayAnova.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/methods/anova/tests/oracle/AnalyserTwoWay.inc"
#include "statistics/methods/ttests/tests/oracle/AnalyserGroupsR.inc"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using TwoWayAnovaTest = AnalyserMethodTest;

// A number as a cell of that form shows it: 'g' general, 'p' p-value, 'w' partial omega
// squared (the table's own formatters; the oracle gives the value).
std::string Shown(char form, double value)
{
    // A one-cell table does the formatting, so expected texts follow the table's own rounding and
    // p-value style, and a comparison fails on a differing value rather than on a digit rule
    // copied into the tests.
    BXTableObjects* scratch = ResultTableBench::EmptyTable();
    scratch->AddColumns(1);
    if (form == 'p')
        scratch->SetCellContentP(0, 0, value);
    else if (form == 'w')
        scratch->SetCellContentPartialOmega(0, 0, value);
    else
        scratch->SetCellContent(0, 0, value);
    // The text is copied into a string before the table is deleted, because the pointer refers to
    // the table's cell. A null pointer becomes an empty string.
    const char* text = scratch->GetPointerToCellContent(0, 0);
    std::string out = text ? text : "";
    delete scratch;
    return out;
}

// Columns Y (numbers), A and B from the values given (texts or numbers as they are typed).
HeadlessColumn Column(const char* name, int32_t type, std::vector<std::string> values)
{
    return HeadlessColumn{name, type, std::move(values)};
}

// Keeps the order of the array, so that index k of the response and of both factors remains one
// observation once the columns stand side by side in a sheet.
std::vector<std::string> Numbers(const double* values, size_t n)
{
    std::vector<std::string> out;
    for (size_t i = 0; i < n; ++i) out.push_back(AnalyserExact(values[i]));
    return out;
}

// The balanced design: Y, a numeric factor "Dose" (3, 1, 2) and a text factor "Level".
BXVirtualDataBase* BalancedSheet(StatisticsTestViews& sheets)
{
    // The oracle holds the second factor as positions 0 to 3, which index this array directly; a
    // value outside that range would read past its end. Position 2 becomes "high", for example.
    static const char* const kLevels[4] = {"low", "mid", "high", "max"};
    std::vector<std::string> b;
    for (double position : kTwoWayB) b.push_back(kLevels[(int)position]);
    return sheets.AddWorksheet("Balanced", {Column("Yield", kBXSubNumbers, Numbers(kTwoWayY, std::size(kTwoWayY))),
                                            Column("Dose", kBXSubNumbers, Numbers(kTwoWayA, std::size(kTwoWayA))),
                                            Column("Level", kBXSubText, b)});
}

// Drives one method object through repeated computations on the fixture's bench. It keeps a
// reference to the fixture, so it has to live inside the test that made it. Compute sets the
// controls and remembers how many tables there were, and Tables returns what came after that.
class TwoWayRun {
public:
    // Installing here means the controls exist before a test reads or sets them. The method works
    // on the bench's palette, which is the same one Compute changes.
    explicit TwoWayRun(AnalyserMethodTest& t) : test(t), method(&t.bench.palette, 18) { t.Install(method); }
    // Pop-ups 0 to 3 (A, B, unbalanced designs, output), the check boxes that are on, the
    // level; then Compute with Y, A and B in browsers 0 to 2.
    std::string Compute(BXVirtualDataBase* view, long fixedA, long fixedB, long unbalanced = 1, long output = 1,
                        std::vector<int> checks = {}, const char* level = "0.05", long y = 0, long a = 1, long b = 2)
    {
        auto& controls = test.bench.palette.controls;
        controls.SetPopUpValue(0, fixedA);
        controls.SetPopUpValue(1, fixedB);
        controls.SetPopUpValue(2, unbalanced);
        controls.SetPopUpValue(3, output);
        // The nine boxes are cleared before the wanted ones are ticked, so a box from an earlier
        // run on the same object cannot add tables to this one.
        for (int i = 0; i < 9; ++i) controls.SetCheckBoxValue(i, 0);
        for (int i : checks) controls.SetCheckBoxValue(i, 1);
        controls.SetEditText(0, level);
        // The second factor is set by hand because the fixture's Compute is given just two
        // selections here, the response and the first factor.
        controls.SetSelectedRows(2, {b});
        // The viewer's list grows from run to run, so its length is noted just before computing.
        // With 3 tables already there and 1 added, Tables returns the one at index 3.
        before = test.bench.viewer.tables.size();
        return test.Compute(method, view, {y}, {a});
    }
    // The tables this run handed over.
    std::vector<BXTableObjects*> Tables() const
    {
        // Depends on the viewer's list not being shortened between Compute and this call, since
        // the noted count is used as an offset from its beginning.
        return {test.bench.viewer.tables.begin() + (long)before, test.bench.viewer.tables.end()};
    }
    AnalyserMethodTest& test;
    StatisticsTwoWayAnova method;
    size_t before = 0;
};

// Joins a row's cells with bars, and a null cell adds no text between them. A row of n columns
// therefore has n - 1 bars, and an empty row of six columns reads "|||||". Comparing such a string
// checks the number of columns as well as the texts.
std::string Row(BXTableObjects* t, long row)
{
    std::string out;
    for (long c = 0; c < t->GetNumColumns(); ++c) {
        if (c) out += "|";
        const char* text = t->GetPointerToCellContent(c, row);
        if (text) out += text;
    }
    return out;
}

// "label|SS|df|MS|F|p" and, with seven columns, "|omega".
std::string EffectRow(const char* label, const double* squares, int effect, double F, double p, bool omega,
                      double w = 0)
{
    // The oracle array holds four sums of squares, then four degrees of freedom, then four mean
    // squares, each in the order A, B, AB, error. For effect 1 (B) the entries are 1, 5 and 9.
    std::string row = std::string(label) + "|" + Shown('g', squares[effect]) + "|" + Shown('g', squares[4 + effect]) +
                      "|" + Shown('g', squares[8 + effect]) + "|" + Shown('g', F) + "|" + Shown('p', p);
    // The omega field exists only in the seven-column table, so with omega false the value passed
    // for w is ignored.
    if (omega) row += "|" + Shown('w', w);
    return row;
}

// Covers the installed controls, the method's identity, the enabling of boxes and of Compute, and
// the replies to two button clicks. No analysis is run.
TEST_F(TwoWayAnovaTest, ControlsIdentityAndEnabling)
{
    TwoWayRun run(*this);
    auto& controls = bench.palette.controls;
    EXPECT_STREQ(run.method.GetPointerToYourMethodName(), "Two-way between-subjects ANOVA");
    EXPECT_EQ(run.method.GetUniqueID(), 10);
    EXPECT_EQ(run.method.WhatCategoryIsYourPrimaryCategory(), 0);
    // Membership is checked from both sides: one category that has to answer 1 and one that has to
    // answer 0.
    EXPECT_EQ(run.method.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(35)), 1);
    EXPECT_EQ(run.method.DoYouBelongToThisCategory(static_cast<StatisticsCategory>(33)), 0);
    ASSERT_EQ(controls.browsers.size(), 3u);
    const char* const browsers[3] = {"Response, 1 Numeric", "Factor A", "Factor B"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(controls.browsers[(size_t)i].title, browsers[i]);
        EXPECT_EQ(controls.browsers[(size_t)i].flags, 2u);
    }
    ASSERT_EQ(controls.popUps.size(), 4u);
    const std::pair<const char*, std::vector<std::string>> popUps[4] = {
        {"Factor A:", {"Fixed Levels", "Random Levels"}},
        {"Factor B:", {"Fixed Levels", "Random Levels"}},
        {"Unbalanced Designs:", {"Reject", "Add Cell Means to Deficit Cells", "Unweighted Means Analysis"}},
        {"Output:", {"Table", "Table & Interaction Plots"}}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(controls.popUps[i].label, popUps[i].first);
        EXPECT_EQ(controls.popUps[i].items, popUps[i].second);
        // Pop-up values count from 1, so each pop-up starts on its first item: fixed levels for
        // both factors, rejection of unbalanced designs, and the table alone.
        EXPECT_EQ(controls.popUps[i].value, 1);
    }
    const char* const checks[9] = {"Bonferroni-Dunn", "Fisher's LSD", "Newman-Keuls", "Scheff\xC3\xA9", "Tukey's HSD",
                                   "Tukey B", "Tukey-Kramer", "Variance Homogeneity", "Mean Table"};
    ASSERT_EQ(controls.checkBoxes.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(controls.checkBoxes[i].title, checks[i]);
        EXPECT_EQ(controls.checkBoxes[i].value, 0);
    }
    EXPECT_EQ(controls.checkBoxGroupTitles.at(0), "Additional Output:");
    ASSERT_EQ(controls.editFields.size(), 1u);
    EXPECT_EQ(controls.editFields[0].label, "Multiple Comparisons \xCE\xB1:");
    EXPECT_EQ(controls.editFields[0].text, "0.05");
    ASSERT_EQ(controls.buttonRows.size(), 1u);
    EXPECT_EQ(controls.buttonRows[0].titles, std::vector<std::string>{"Compute"});

    // The post-hoc boxes follow "at least one factor fixed"; the other two are left alone.
    struct Case {
        long a, b;
        bool enabled;
    };
    for (const Case& c : {Case{1, 1, true}, Case{2, 1, true}, Case{1, 2, true}, Case{2, 2, false}}) {
        controls.SetPopUpValue(0, c.a);
        controls.SetPopUpValue(1, c.b);
        // Box 7 is switched off beforehand while box 8 stays on. If the method set either of them
        // along with the first seven, one of the two checks after the loop would fail, whichever
        // state it chose.
        controls.EnableControlForControlType(2, 7, false);
        // Called for its effect on the boxes; the answer it returns is looked at in the selections
        // further down.
        run.method.CanYouExecuteAndEnableDisableYourNonExecuteControls();
        for (size_t i = 0; i < 7; ++i) EXPECT_EQ(controls.checkBoxes[i].enabled, c.enabled) << c.a << c.b << i;
        EXPECT_FALSE(controls.checkBoxes[7].enabled);
        EXPECT_TRUE(controls.checkBoxes[8].enabled);
        // Switches box 7 on again, so each case begins from the same state.
        controls.EnableControlForControlType(2, 7, true);
    }
    // Compute needs a variable in each browser; the same one twice still enables it.
    struct Selection {
        std::vector<long> y, a, b;
        int executable;
    };
    // A missing second factor or a missing response gives 0. The last case names variable 0 as
    // both response and first factor and still gives 1: repeated variables are dealt with when
    // Compute runs, as the next test shows.
    for (const Selection& s : {Selection{{0}, {1}, {}, 0}, Selection{{}, {1}, {2}, 0}, Selection{{0}, {1}, {2}, 1},
                               Selection{{0}, {0}, {2}, 1}}) {
        controls.SetSelectedRows(0, s.y);
        controls.SetSelectedRows(1, s.a);
        controls.SetSelectedRows(2, s.b);
        EXPECT_EQ(run.method.CanYouExecuteAndEnableDisableYourNonExecuteControls(), s.executable);
    }
    // Both clicks pass a null pointer, so the replies have to come without data. The second
    // click's pair, 2 and 3, returns in the line of coordinates.
    run.method.ButtonClickedWithIndex(0, 1, nullptr);
    run.method.ButtonClickedWithIndex(2, 3, nullptr);
    EXPECT_EQ(bench.palette.text,
              "Balance OK\nThis Button Incorrectly not Asigned Any Action\nCoordinates: 2 3\n");
}

// The refusals that come before any table: a level out of range, one variable in two browsers, and
// a response that is text.
TEST_F(TwoWayAnovaTest, LevelRangeSelectionsAndResponseType)
{
    TwoWayRun run(*this);
    BXVirtualDataBase* view = BalancedSheet(sheets);
    struct Case {
        const char* level;
        bool accepted;
    };
    // Both ends of the range are accepted, and 0.251 and 0.009 lie just outside them. An empty
    // field and a text that is no number draw the same message as a number out of range. The level
    // is checked although no post-hoc box is ticked.
    for (const Case& c : {Case{"0.25", true}, Case{"0.01", true}, Case{"0.251", false}, Case{"0.009", false},
                          Case{"", false}, Case{"x", false}}) {
        const std::string text = run.Compute(view, 1, 1, 1, 1, {}, c.level);
        EXPECT_EQ(text, c.accepted ? "" : "Post-Hoc test alpha outside legal range of 0.01 to 0.25\n") << c.level;
        EXPECT_EQ(run.Tables().size(), c.accepted ? 1u : 0u) << c.level;
    }
    // Two browsers naming one variable: nothing at all.
    EXPECT_EQ(run.Compute(view, 1, 1, 1, 2, {8}, "0.05", 0, 1, 1), "");
    // The run asked for the mean table and the interaction plots as well, so the empty lists show
    // that the repeated variable stops both of those too.
    EXPECT_TRUE(run.Tables().empty());
    EXPECT_TRUE(bench.viewer.charts.empty());
    // A text response.
    EXPECT_EQ(run.Compute(view, 1, 1, 1, 1, {}, "0.05", 2, 1, 0),
              "The dependent variable is not a numeric variable of type number !\n");
    // Here the text column "Level" is the response and "Yield" the second factor, so the message
    // is about the type of the response alone.
    EXPECT_TRUE(run.Tables().empty());
}

// The balanced 3 x 4 design, three values a cell, in the three models, cell for cell.
TEST_F(TwoWayAnovaTest, BalancedDesignMatchesStatsmodelsInEachModel)
{
    TwoWayRun run(*this);
    BXVirtualDataBase* view = BalancedSheet(sheets);
    // Sums of squares, degrees of freedom and mean squares are shared by the three models. Only F
    // and p differ, because the choice of fixed or random levels changes the term an effect is
    // tested against.
    const double* sq = kTwoWaySquares;
    const double* fixed = kTwoWayFixed;
    struct Model {
        long a, b;
        const double* Fp;   // F and p of A, B, AB
        const char *levelsA, *levelsB;
    };
    // The mixed case is run with A fixed and B random.
    for (const Model& m : {Model{1, 1, kTwoWayFixed, "Fixed Levels", "Fixed Levels"},
                           Model{2, 2, kTwoWayRandom, "Random Levels", "Random Levels"},
                           Model{1, 2, kTwoWayMixed, "Fixed Levels", "Random Levels"}}) {
        EXPECT_EQ(run.Compute(view, m.a, m.b), "");
        ASSERT_EQ(run.Tables().size(), 1u);
        BXTableObjects* t = run.Tables()[0];
        // Partial omega squared is shown only when both factors are fixed, which is why that table
        // has a seventh column.
        const bool both = m.a == 1 && m.b == 1;
        ASSERT_EQ(t->GetNumColumns(), both ? 7 : 6);
        ASSERT_EQ(t->GetNumRows(), 12);
        EXPECT_EQ(Row(t, 0), both ? "|||Two-Way Analysis of Variance|||" : "|||Two-Way Analysis of Variance||");
        // The extra column adds one empty field to the rows that have nothing to show there, so
        // one expected text serves both widths.
        const std::string tail = both ? "|" : "";
        EXPECT_EQ(Row(t, 2), "Dependent Variable||Factor A||Factor B|" + tail);
        EXPECT_EQ(Row(t, 3), "Yield||Dose||Level|" + tail);
        EXPECT_EQ(Row(t, 4), std::string("||") + m.levelsA + "||" + m.levelsB + "|" + tail);
        EXPECT_EQ(Row(t, 6), both ? "Source|Sum of Squares|df|Mean Square|F|p|Partial \xCF\x89!S2;"
                                  : "Source|Sum of Squares|df|Mean Square|F|p");
        // The omegas come from the fixed model in each pass; EffectRow leaves them out for the
        // six-column tables.
        EXPECT_EQ(Row(t, 7), EffectRow("A", sq, 0, m.Fp[0], m.Fp[1], both, fixed[6]));
        EXPECT_EQ(Row(t, 8), EffectRow("B", sq, 1, m.Fp[2], m.Fp[3], both, fixed[7]));
        EXPECT_EQ(Row(t, 9), EffectRow("AB", sq, 2, m.Fp[4], m.Fp[5], both, fixed[8]));
        // The error row ends after its mean square: F, p and, where present, omega stay empty.
        EXPECT_EQ(Row(t, 10), "Error|" + Shown('g', sq[3]) + "|" + Shown('g', sq[7]) + "|" + Shown('g', sq[11]) +
                                  "||" + tail);
        // Unlike the tables of unbalanced designs further down, this total row shows its sum of
        // squares and mean square besides the degrees of freedom.
        EXPECT_EQ(Row(t, 11), "Total|" + Shown('g', sq[12]) + "|" + Shown('g', sq[13]) + "|" + Shown('g', sq[14]) +
                                  "||" + tail);
        // Layout: sizes, dividers, styles and justification as the table shows them.
        EXPECT_EQ(t->GetCellWidth(0, 7), 85);
        EXPECT_EQ(t->GetCellWidth(1, 7), 70);
        EXPECT_EQ(t->GetCellWidth(2, 7), 65);
        // Rows 1 and 5 are thin separators of 2 and 7, against 12 for a row of figures. The text
        // rows above are therefore read at 0, 2, 3, 4 and from 6 on.
        EXPECT_EQ(t->GetCellHeight(0, 1), 2);
        EXPECT_EQ(t->GetCellHeight(0, 5), 7);
        EXPECT_EQ(t->GetCellHeight(0, 7), 12);
        EXPECT_EQ(t->GetCellFontStyle(3, 0), kBXBold);
        EXPECT_EQ(t->GetCellFontStyle(1, 6), kBXItalic);
        EXPECT_EQ(t->GetCellFontStyle(0, 6), kBXPlain);
        EXPECT_EQ(t->GetCellTextJustification(3, 0), kTableJustifyTableCentre);
        EXPECT_EQ(t->GetCellTextJustification(0, 7), kTableJustifyLeft);
        EXPECT_EQ(t->GetCellTextJustification(4, 7), kTableJustifyCentre);
        EXPECT_EQ(t->GetCellFontSize(5, 9), 8);
    }
}

TEST_F(TwoWayAnovaTest, HomogeneityAndMeanTablesOfTheBalancedDesign)
{
    TwoWayRun run(*this);
    BXVirtualDataBase* view = BalancedSheet(sheets);
    EXPECT_EQ(run.Compute(view, 1, 1, 1, 1, {7, 8}), "");
    // The order is fixed: the analysis of variance first, then homogeneity (box 7), then the means
    // (box 8). The indexes below rely on it.
    ASSERT_EQ(run.Tables().size(), 3u);
    BXTableObjects* h = run.Tables()[1];
    ASSERT_EQ(h->GetNumColumns(), 5);
    ASSERT_EQ(h->GetNumRows(), 5);
    double critical = UNDEFINED_VALUE;
    // The expected critical value comes from the library's own lookup for 12 cells with 2 degrees
    // of freedom each (three values a cell). The check is thus that the table shows this value,
    // not that the lookup is right. A negative return ends the test before the value is used.
    ASSERT_GE(FmaxSignificat95Percentlevel(kTwoWayHomogeneity[0], 12, 2, &critical), 0);
    // Hartley's row has a critical value and no p, Bartlett's a p and no critical value.
    // Bartlett's degrees of freedom are the 12 cells less one.
    EXPECT_EQ(ResultTableCellTexts(h),
              "Tests for Homogeneity of Variance||||\n||||\nTest|Statistic|df|Critical Value (95%)|P\n"
              "Hartley's !IFmax; test statistic|" + Shown('g', kTwoWayHomogeneity[0]) + "|12 & 2|" +
                  Shown('g', critical) + "|\n"
              "Bartlett's !IChi-Square; statistic|" + Shown('g', kTwoWayHomogeneity[1]) + "|11||" +
                  Shown('p', kTwoWayHomogeneity[2]) + "\n");
    EXPECT_EQ(h->GetCellWidth(0, 3), 120);
    EXPECT_EQ(h->GetCellWidth(3, 3), 90);

    // Means: A's levels in their order of first appearance labelled by their values, B's
    // by their texts.
    BXTableObjects* m = run.Tables()[2];
    // Three levels of A plus four other columns: the labels, a narrow spacer, another spacer after
    // the levels, and the row means.
    ASSERT_EQ(m->GetNumColumns(), 3 + 4);
    // Four rows for B's levels plus eight others. The levels fill rows 5 to 8, row 9 is a
    // separator, and the column means and the grand mean follow in rows 10 and 11.
    ASSERT_EQ(m->GetNumRows(), 4 + 8);
    EXPECT_EQ(Row(m, 0), "Two-Way Mean Table||||||");
    EXPECT_EQ(Row(m, 2), "Dose:||3|1|2||");
    EXPECT_EQ(Row(m, 4), "Level||||||Row Means");
    const char* const levels[4] = {"low", "mid", "high", "max"};
    for (int j = 0; j < 4; ++j) {
        std::string row = std::string(levels[j]) + "|";
        // The oracle stores the cell means with A as the slower index, while the table has A
        // across and B down. Row "mid" (j = 1) therefore takes entries 1, 5 and 9.
        for (int i = 0; i < 3; ++i) row += "|" + Shown('g', kTwoWayCellMeans[i * 4 + j]);
        row += "||" + Shown('g', kTwoWayBMeans[j]);
        EXPECT_EQ(Row(m, 5 + j), row);
    }
    EXPECT_EQ(Row(m, 10), "Column Means:||" + Shown('g', kTwoWayAMeans[0]) + "|" + Shown('g', kTwoWayAMeans[1]) + "|" +
                              Shown('g', kTwoWayAMeans[2]) + "||");
    EXPECT_EQ(Row(m, 11), "Grand Mean = " + Shown('g', kTwoWayGrandMean) + "||||||");
    // Columns 1 and 5 are the spacers, which show up as the empty fields in the row texts above.
    EXPECT_EQ(m->GetCellWidth(1, 5), 2);
    EXPECT_EQ(m->GetCellWidth(5, 5), 2);
    EXPECT_EQ(m->GetCellHeight(0, 9), 2);
    EXPECT_EQ(m->GetCellHeight(0, 10), 12);
}

// The unbalanced 2 x 3 design (cells 2, 3, 3 / 3, 1, 3) by each choice of the pop-up.
TEST_F(TwoWayAnovaTest, UnbalancedDesignsRejectedFilledOrUnweighted)
{
    TwoWayRun run(*this);
    // Fifteen values in six cells. The counts are not proportional either, so the design is
    // treated as unbalanced: 8 * 5 / 15 is not 2.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Unbalanced", {Column("Y", kBXSubNumbers, Numbers(kUnbalancedY, std::size(kUnbalancedY))),
                       Column("A", kBXSubNumbers, Numbers(kUnbalancedA, std::size(kUnbalancedA))),
                       Column("B", kBXSubNumbers, Numbers(kUnbalancedB, std::size(kUnbalancedB)))});
    EXPECT_EQ(run.Compute(view, 1, 1, 1), "Unbalanced design detected !\nUser has selected to reject unbalanced designs.\n");
    // Rejection ends the run after its two lines of text, without a table.
    EXPECT_TRUE(run.Tables().empty());

    // Filled by columns: one copy in cell 1,1, two of the single value of cell 2,2.
    double single = 0;
    // Cell 2,2 holds one value, so that value is also the mean that gets copied. The loop picks it
    // out of the data instead of repeating the number here.
    for (size_t k = 0; k < std::size(kUnbalancedY); ++k)
        if (kUnbalancedA[k] == 2 && kUnbalancedB[k] == 2) single = kUnbalancedY[k];
    const std::string copyOf22 = "Cell mean value: " + Shown('g', single) + " added to cell: 2,2\n";
    // The messages appear in the order of insertion, one line for each copy. Cell 2,2 needs two
    // copies to reach three values and so has the same line twice.
    EXPECT_EQ(run.Compute(view, 1, 1, 2), "Unbalanced design detected !\nCell mean value: " +
                                              Shown('g', kInsertedMean[0]) + " added to cell: 1,1\n" + copyOf22 +
                                              copyOf22);
    ASSERT_EQ(run.Tables().size(), 1u);
    BXTableObjects* t = run.Tables()[0];
    // The first twelve entries are laid out as EffectRow expects. F and p follow in pairs from
    // index 13: A at 13 and 14, B at 15 and 16, AB at 17 and 18.
    const double* f = kInsertedSquares;
    // Partial omega squared over the 18 values of the filled design.
    auto omega = [](double df, double F) { return std::max(0.0, df * (F - 1) / (df * (F - 1) + 18)); };
    EXPECT_EQ(Row(t, 0), "|||Two-Way Analysis of Variance (Cell means inserted for balance)|||");
    EXPECT_EQ(Row(t, 7), EffectRow("A", f, 0, f[13], f[14], true, omega(1, f[13])));
    EXPECT_EQ(Row(t, 8), EffectRow("B", f, 1, f[15], f[16], true, omega(2, f[15])));
    EXPECT_EQ(Row(t, 9), EffectRow("AB", f, 2, f[17], f[18], true, omega(2, f[17])));
    // Copied means add no information, so the error keeps the 15 original values less 6 cells,
    // which is 9, and not the 12 that 18 values would give. The total below is likewise 15 - 1 =
    // 14.
    EXPECT_EQ(Row(t, 10), "Error|" + Shown('g', f[3]) + "|9|" + Shown('g', f[11]) + "|||");
    EXPECT_EQ(Row(t, 11), "Total||14||||") << "after insertion only the degrees of freedom";

    // Unweighted means announce the unbalanced design but change no data, so a single line is
    // written.
    EXPECT_EQ(run.Compute(view, 1, 1, 3), "Unbalanced design detected !\n");
    ASSERT_EQ(run.Tables().size(), 1u);
    t = run.Tables()[0];
    const double* u = kUnweightedSquares;
    EXPECT_EQ(Row(t, 0), "|||Two-Way Analysis of Variance (Unweighted Means Analysis)|||");
    // This array stores F, p and omega as triples from index 13, so the offsets differ from those
    // of the filled design.
    EXPECT_EQ(Row(t, 7), EffectRow("A", u, 0, u[13], u[14], true, u[15]));
    EXPECT_EQ(Row(t, 8), EffectRow("B", u, 1, u[16], u[17], true, u[18]));
    EXPECT_EQ(Row(t, 9), EffectRow("AB", u, 2, u[19], u[20], true, u[21]));
    // Takes the text after the last bar, the omega cell. An F below 1 makes the estimate negative,
    // and the cell then shows a bound in place of a number.
    EXPECT_EQ(Row(t, 9).substr(Row(t, 9).rfind('|') + 1), "<= 0") << "an F below 1";
    EXPECT_EQ(Row(t, 10), "Error|" + Shown('g', u[3]) + "|9|" + Shown('g', u[11]) + "|||");
    EXPECT_EQ(Row(t, 11), "Total||14||||");
}

// Small designs given by their cells: the texts written and the rows of the table.
TEST_F(TwoWayAnovaTest, DesignEdgeCases)
{
    // A case gives the data, the three pop-up choices, the exact text expected, and the rows worth
    // comparing. An empty list of rows means that no table may appear.
    struct Case {
        const char* what;
        std::vector<double> y, a, b;
        long fixedA, fixedB, unbalanced;
        std::string text;
        std::vector<std::pair<long, std::string>> rows;   // table rows; none: no table
    };
    const std::string warning = "\n*WARNING*\nFixed levels cannot be applied to the selected data because either N "
                                "= GroupA * GroupB or the Mean Square Error == 0\nThe results provided are for "
                                "random levels.\n";
    // One value a cell (1, 2, 4 / 3, 4, 7): SS A 8.16667, B 13, AB 1/3, total 21.5; with random
    // levels A and B are tested against AB: F 49 and 39.
    const std::vector<double> oneY = {1, 2, 4, 3, 4, 7}, oneA = {1, 1, 1, 2, 2, 2}, oneB = {1, 2, 3, 1, 2, 3};
    // Expected p-values are computed from F and its two degrees of freedom with the library's F
    // distribution and then pass through the table's p format.
    P_Values distributions;
    const std::string randomA = "A|" + Shown('g', 49.0 / 6) + "|1|" + Shown('g', 49.0 / 6) + "|49|" +
                                Shown('p', distributions.FishF(49, 1, 2));
    // Counts are balanced when each equals its row total times its column total over N: for 2, 4 /
    // 1, 2 that is 6 * 3 / 9 = 2, 6 * 6 / 9 = 4, 1 and 2. In the one-level case B has SS 6.25
    // against an error mean square of 1.25, so F = 5 and omega = 4 / (4 + 4) = 0.5. In the filling
    // case one copy makes the counts proportional (1, 2 / 1, 2), yet no cell's values vary, which
    // leaves an error sum of 0.
    const std::vector<Case> cases = {
        {"proportional cells 2, 4 / 1, 2 are balanced", {1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 1, 1, 1, 1, 1, 2, 2, 2},
         {1, 1, 2, 2, 2, 2, 1, 2, 2}, 1, 1, 1, "", {{0, "|||Two-Way Analysis of Variance|||"}}},
        {"an empty cell", {1, 2, 3, 4, 5}, {1, 1, 2, 2, 2}, {1, 2, 1, 1, 1}, 1, 1, 1,
         "Completely empty cell detected !\nTanro unable to proceed with any meaningful calculations !\n", {}},
        {"more cells than values", {1, 2, 3}, {1, 2, 3}, {1, 2, 3}, 1, 1, 1,
         "Completely empty cell detected !\nTanro unable to proceed with any meaningful calculations !\n", {}},
        {"one value a cell, random: main effects against AB", oneY, oneA, oneB, 2, 2, 1, "",
         {{4, "||Random Levels||Random Levels|"},
          {7, randomA},
          {8, "B|13|2|6.5|39|" + Shown('p', distributions.FishF(39, 2, 2))},
          {9, "AB|" + Shown('g', 1.0 / 3) + "|2|" + Shown('g', 1.0 / 6) + "||"},
          {10, "Error|||||"},
          {11, "Total|21.5|5|4.3||"}}},
        {"one value a cell, a fixed factor: the warning and random levels", oneY, oneA, oneB, 1, 2, 1, warning,
         {{4, "||Random Levels||Random Levels|"}, {7, randomA}}},
        {"a factor of one level: its mean square, F and p stay empty", {1, 2, 3, 5}, {7, 7, 7, 7}, {1, 1, 2, 2}, 1, 1,
         1, "", {{7, "A|0|0||||"}, {8, "B|6.25|1|6.25|5|" + Shown('p', distributions.FishF(5, 1, 2)) + "|" +
                                          Shown('w', 0.5)},
                 {9, "AB|0|0||||"}}},
        {"2.4, 1.6 and 2 are one level", {1, 2, 3, 4, 5, 6}, {2.4, 1.6, 2, 2.4, 1.6, 2}, {1, 1, 1, 2, 2, 2}, 1, 1, 1,
         "", {{7, "A|0|0||||"}}},
        {"filling that leaves nothing for error", {1, 2, 3, 4, 4}, {1, 1, 2, 2, 2}, {1, 2, 1, 2, 2}, 2, 2, 2,
         "Unbalanced design detected !\nCell mean value: 2 added to cell: 1,2\n"
         "Attempt to restore balance failed: Too sparse data matrix\n",
         {}},
    };
    for (const Case& c : cases) {
        // A new method for each case, so no state of the object passes from one design to the
        // next. The bench and its viewer are shared, which Tables allows for.
        TwoWayRun run(*this);
        BXVirtualDataBase* view = sheets.AddWorksheet(c.what, {Column("Y", kBXSubNumbers, Numbers(c.y.data(), c.y.size())),
                                                               Column("A", kBXSubNumbers, Numbers(c.a.data(), c.a.size())),
                                                               Column("B", kBXSubNumbers, Numbers(c.b.data(), c.b.size()))});
        EXPECT_EQ(run.Compute(view, c.fixedA, c.fixedB, c.unbalanced), c.text) << c.what;
        // For a refused design the viewer must have received nothing; the continue keeps the code
        // below from indexing an empty list.
        if (c.rows.empty()) {
            EXPECT_TRUE(run.Tables().empty()) << c.what;
            continue;
        }
        ASSERT_EQ(run.Tables().size(), 1u) << c.what;
        // Only the listed rows are compared, so a case names what is special about it and leaves
        // the other rows alone.
        for (const auto& [row, text] : c.rows) EXPECT_EQ(Row(run.Tables()[0], row), text) << c.what << " row " << row;
    }
}

// Bartlett and Hartley count only the cells of more than one value; a cell whose values
// do not vary leaves both statistics empty.
TEST_F(TwoWayAnovaTest, HomogeneityCountsTheCellsItCanUse)
{
    struct Case {
        const char* what;
        std::vector<std::string> y;
        std::string hartley, bartlett;
    };
    // Cells (1,1) 1, 2, 4; (1,2) 3, 5, 9; (2,1) 2, 3; (2,2) 7 (analysed by unweighted means):
    // variances 7/3, 28/3 and 1/2 over three cells; Bartlett (scipy) 1.79969.
    const std::vector<Case> cases = {
        {"one cell of one value", {"1", "2", "4", "3", "5", "9", "2", "3", "7"},
         "Hartley's !IFmax; test statistic|" + Shown('g', 28.0 / 3 / 0.5) + "|3 & 2|",
         "Bartlett's !IChi-Square; statistic|" + Shown('g', 1.7996948152000836) + "|2||"},
        {"a cell without spread", {"1", "2", "4", "3", "5", "9", "2", "2", "7"},
         "Hartley's !IFmax; test statistic||3 & 2||", "Bartlett's !IChi-Square; statistic||2||"},
    };
    // Hartley's ratio in the first case is (28/3) / (1/2) = 18.6667. Its "3 & 2" is the three
    // usable cells and the largest of them, three values, less one; Bartlett has 3 - 1 = 2. In the
    // second case cell (2,1) holds 2 and 2: its variance of 0 would be a divisor for Hartley and
    // under a logarithm for Bartlett. The cell still counts among the three.
    for (const Case& c : cases) {
        TwoWayRun run(*this);
        BXVirtualDataBase* view = sheets.AddWorksheet(
            c.what, {Column("Y", kBXSubNumbers, c.y), Column("A", kBXSubNumbers, {"1", "1", "1", "1", "1", "1", "2", "2", "2"}),
                     Column("B", kBXSubNumbers, {"1", "1", "1", "2", "2", "2", "1", "1", "2"})});
        // Unweighted means are chosen because cells of 3, 3, 2 and 1 values would be rejected
        // under the default choice, and no homogeneity table would follow.
        run.Compute(view, 1, 1, 3, 1, {7});
        ASSERT_EQ(run.Tables().size(), 2u) << c.what;
        // Compares only as far as the expected text goes. For the first case this leaves out
        // Hartley's critical value, and for Bartlett's rows the p-value.
        EXPECT_EQ(Row(run.Tables()[1], 3).substr(0, c.hartley.size()), c.hartley) << c.what;
        EXPECT_EQ(Row(run.Tables()[1], 4).substr(0, c.bartlett.size()), c.bartlett) << c.what;
    }
}

// Text factors arrive with their own texts as level names; numeric ones by the whole
// numbers their values round to, in order of first appearance (3, 1, 3 gives "3", "1").
TEST_F(TwoWayAnovaTest, LevelLabelsOfTextAndNumericFactors)
{
    // In column A the values 3.2 and 2.6 round to 3 and 0.8 rounds to 1, so eight values form two
    // levels of four, two in each cell.
    TwoWayRun run(*this);
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Labels", {Column("Y", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "9"}),
                   Column("A", kBXSubNumbers, {"3", "1", "3", "1", "3.2", "0.8", "2.6", "1"}),
                   Column("B", kBXSubText, {"B", "A", "A", "B", "B", "A", "A", "B"})});
    run.Compute(view, 1, 1, 1, 1, {8});
    ASSERT_EQ(run.Tables().size(), 2u);
    BXTableObjects* m = run.Tables()[1];
    // Level 3 stands before 1 because it comes first in the data. For the same reason the row of
    // "B" precedes that of "A" below.
    EXPECT_EQ(Row(m, 2), "A:||3|1||");
    // Level "B" has 1 and 5 under 3 (mean 3) and 4 and 9 under 1 (mean 6.5). Its row mean is 19 /
    // 4 = 4.75.
    EXPECT_EQ(Row(m, 5), "B||" + Shown('g', 3) + "|" + Shown('g', 6.5) + "||" + Shown('g', 4.75));
    EXPECT_EQ(Row(m, 6), "A||" + Shown('g', 5) + "|" + Shown('g', 4) + "||" + Shown('g', 4.5));
    // The values under level 3 are 1, 3, 5 and 7, mean 4; those under level 1 are 2, 4, 6 and 9,
    // mean 5.25.
    EXPECT_EQ(Row(m, 8), "Column Means:||4|5.25||");
}

// The families run over the main effects and, with both factors fixed, the simple effects,
// in their fixed order; the four that need equal cells are skipped with a line each.
TEST_F(TwoWayAnovaTest, PostHocFamiliesAndTheirGroups)
{
    TwoWayRun run(*this);
    BXVirtualDataBase* view = BalancedSheet(sheets);
    EXPECT_EQ(run.Compute(view, 1, 1, 1, 1, {4}), "");
    std::vector<BXTableObjects*> tables = run.Tables();
    // The ANOVA table, then Tukey's HSD for A, B, B within each A level, A within each B level.
    ASSERT_EQ(tables.size(), 1u + 2 + 3 + 4);
    const std::vector<std::string> titles = {
        "Comparisons Among Dose", "Comparisons Among Level", "Comparisons Among Level Within 3 of Dose",
        "Comparisons Among Level Within 1 of Dose", "Comparisons Among Level Within 2 of Dose",
        "Comparisons Among Dose Within low of Level", "Comparisons Among Dose Within mid of Level",
        "Comparisons Among Dose Within high of Level", "Comparisons Among Dose Within max of Level"};
    // Title i belongs to table i + 1, since the analysis of variance comes first. The loop
    // therefore checks the order of the comparisons as well as their presence.
    for (size_t i = 0; i < titles.size(); ++i)
        EXPECT_NE(ResultTableCellTexts(tables[i + 1]).find(titles[i]), std::string::npos) << titles[i];
    // Among A's levels with the two-way error term against scipy's studentized range.
    std::string pairs;
    // The pairs follow the order in which the levels first appear, 3, 1, 2, and not their
    // numerical order. The oracle has three numbers for each pair in the same order.
    const char* const names[3] = {"3 !Ivs.; 1", "3 !Ivs.; 2", "1 !Ivs.; 2"};
    for (int k = 0; k < 3; ++k) {
        const double* r = kTwoWayTukeyA + 3 * k;
        char numbers[64];
        std::snprintf(numbers, sizeof numbers, "|%.3f|%.3f|", r[0], r[1]);
        // The verdict compares p with 0.05, the level that Compute sets by default. A run at
        // another level would need another limit here.
        pairs += names[k] + std::string(numbers) + Shown('p', r[2]) + "|" + (r[2] < 0.05 ? "Yes" : "No") + "\n";
    }
    EXPECT_EQ(PairRowsOf(tables[1]), pairs);
    // Among B's levels, against R's ptukey (the same p as TukeyHSD of aov).
    pairs.clear();
    const char* const levels[4] = {"low", "mid", "high", "max"};
    // The pointer moves on by three numbers with each pair, so the loops must visit the six pairs
    // in the oracle's order: the first level with the later ones, then the second, and so on.
    const double* r = kRTwoWayTukeyB;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j, r += 3) {
            char numbers[64];
            std::snprintf(numbers, sizeof numbers, "|%.3f|%.3f|", r[0], r[1]);
            pairs += levels[i] + std::string(" !Ivs.; ") + levels[j] + numbers + Shown('p', r[2]) + "|" +
                     (r[2] < 0.05 ? "Yes" : "No") + "\n";
        }
    EXPECT_EQ(PairRowsOf(tables[2]), pairs);

    // A random factor: only the other factor's main effect; both random: none.
    EXPECT_EQ(run.Compute(view, 1, 2, 1, 1, {0, 3}), "");
    // Two families were ticked and each gives one table, for the fixed factor A. The random B has
    // no comparisons and there are no simple effects.
    EXPECT_EQ(run.Tables().size(), 1u + 2);
    EXPECT_NE(ResultTableCellTexts(run.Tables()[1]).find("Comparisons Among Dose"), std::string::npos);
    EXPECT_EQ(run.Compute(view, 2, 2, 1, 1, {0, 1, 2, 3, 4, 5, 6}), "");
    // Seven boxes are ticked, yet only the analysis table arrives: with both factors random, the
    // ticked values alone do not start a comparison.
    EXPECT_EQ(run.Tables().size(), 1u);

    // Unequal cells (unweighted means): the four skipped, Scheffé and Bonferroni-Dunn run.
    BXVirtualDataBase* unequal = sheets.AddWorksheet(
        "Unequal", {Column("Y", kBXSubNumbers, Numbers(kUnbalancedY, std::size(kUnbalancedY))),
                    Column("A", kBXSubNumbers, Numbers(kUnbalancedA, std::size(kUnbalancedA))),
                    Column("B", kBXSubNumbers, Numbers(kUnbalancedB, std::size(kUnbalancedB)))});
    // A's levels hold 8 and 7 values, so the tests that need equal groups each write a line, in
    // the order of their boxes. The skipping does not end the run.
    EXPECT_EQ(run.Compute(unequal, 1, 2, 3, 1, {0, 1, 2, 3, 4, 5}),
              "Unbalanced design detected !\nFisher LSD test was skipped because the group sizes are not equal.\n"
              "Newman Keuls test was skipped because the group sizes are not equal.\n"
              "Tukey's HSD test was skipped because the group sizes are not equal.\n"
              "Tukey's B test was skipped because the group sizes are not equal.\n");
    EXPECT_EQ(run.Tables().size(), 1u + 2) << "Scheffé and Bonferroni-Dunn over A";
}

// The interaction plots: two charts a row, then chart 135 with the Part's settings as a
// chart sequence (data kind 8), whatever the analysis said.
class StackRecordingViewer : public RecordingStatisticsViewer {
public:
    // Records the request and answers 1, so the test can see how many charts a row, and how many
    // in total, were asked for.
    int StackChartsPerRowForCurrentUptoATotalOf(long perRow, long total) override
    {
        stacks.emplace_back(perRow, total);
        return 1;
    }
    std::vector<std::pair<long, long>> stacks;
};

TEST_F(TwoWayAnovaTest, InteractionPlotRequest)
{
    // The test builds its own palette because the palette is given its viewer when it is made, and
    // this viewer has to record the stacking. Viewer, palette and method are declared in this
    // order so that they are destroyed in reverse, each before the one it points to.
    StackRecordingViewer viewer;
    RecordingStatisticsPalette palette(&viewer);
    StatisticsTwoWayAnova method(&palette, 18);
    // Installed by hand, as TwoWayRun would place the controls on the bench's palette.
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    // With three values in a 2 x 2 design, the cell of A = 1 and B = 2 stays empty, so the
    // analysis is bound to stop.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Empty cell", {Column("Y", kBXSubNumbers, {"1", "2", "3"}), Column("Other", kBXSubNumbers, {"1", "1", "1"}),
                       Column("A", kBXSubNumbers, {"1", "2", "2"}), Column("B", kBXSubNumbers, {"1", "1", "2"})});
    palette.controls.SetPopUpValue(3, 2);
    palette.controls.SetSelectedRows(0, {0});
    // The first factor is column 3 and the second column 2. This descending choice shows that the
    // chart gets the factors in browser order and not sorted by column.
    palette.controls.SetSelectedRows(1, {3});
    palette.controls.SetSelectedRows(2, {2});
    RunCompute(&method, &palette, view);
    // The analysis gave up, and the stacking and chart requests checked next were made all the
    // same.
    EXPECT_NE(palette.text.find("Completely empty cell detected !"), std::string::npos);
    ASSERT_EQ(viewer.stacks.size(), 1u);
    EXPECT_EQ(viewer.stacks[0], std::make_pair(2L, 2L));
    ASSERT_EQ(viewer.charts.size(), 1u);
    const auto& chart = viewer.charts[0];
    EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
    EXPECT_EQ(chart.chartType, bx_2Way_Split_BW_BarEtc_Diagram);
    EXPECT_EQ(chart.dataKind, 8);
    // The response goes alone into box 0, and both factors go, in the same order, into boxes 1 and
    // 2.
    EXPECT_EQ(chart.boxes[0], std::vector<long>{0});
    EXPECT_EQ(chart.boxes[1], (std::vector<long>{3, 2}));
    EXPECT_EQ(chart.boxes[2], (std::vector<long>{3, 2}));
    EXPECT_TRUE(chart.boxes[3].empty());
    EXPECT_EQ(chart.checkBoxes, (std::vector<long>{0, 0, 0, 0, 1}));
    EXPECT_EQ(chart.popUps, (std::vector<long>{14, 1, 2, 2}));
    EXPECT_TRUE(chart.sliders.empty());
    // "Table" alone asks for nothing.
    palette.controls.SetPopUpValue(3, 1);
    // The viewer still holds the chart of the first run, so a count that stays at 1 means that
    // this run asked for none.
    RunCompute(&method, &palette, view);
    EXPECT_EQ(viewer.charts.size(), 1u);
}

} // namespace
