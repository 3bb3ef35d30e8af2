// The single-sample, paired and unpaired t-tests and the paired and unpaired z-tests
// through the harness: their controls, messages and tables against scipy's values on
// fixed-seed samples (tests/oracle), the tails at t = 0, the interval cells, the diamond
// and difference chart requests, and the cases whose statistic cannot be formed.
#include "statistics/methods/ttests/TTests.h"

#include "foundation/globals/GlobalFlags.h"
#include "numerics/tests/NistReference.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/ttests/tests/oracle/AnalyserTTests.inc"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TTestsTest = AnalyserMethodTest;

// An interval cell "lower , upper" against the oracle's limits. The library's t percent
// point is good to about 1e-6 of the half width, which can move the sixth digit of a limit
// near zero, so the limits are read back and compared within 1e-5 of the half width.
void ExpectTTestInterval(const std::string& cell, double lower, double upper)
{
    // ASSERT_NE leaves only this helper when the separator is missing; the calling test goes on to
    // its next line. The spaces belong to the searched text, so a bare comma inside a number is
    // not taken for the separator.
    const size_t comma = cell.find(" , ");
    ASSERT_NE(comma, std::string::npos) << cell;
    // The tolerance follows the interval's width, not the size of its limits: for limits -2 and 4
    // the half width is 3 and each limit may be off by 3e-5.
    const double tolerance = 1e-5 * (upper - lower) / 2;
    EXPECT_NEAR(std::strtod(cell.substr(0, comma).c_str(), nullptr), lower, tolerance) << cell;
    // The separator is three characters long, so the upper limit starts at comma + 3.
    EXPECT_NEAR(std::strtod(cell.substr(comma + 3).c_str(), nullptr), upper, tolerance) << cell;
}

// Installs each of the five methods on a palette of its own, compares the recorded controls with a
// table of expected ones, then selects variables browser by browser to find the point at which
// Compute becomes available.
TEST_F(TTestsTest, ControlsAndExecutability)
{
    struct Case {
        const char* name;
        std::vector<std::string> browsers;
        std::vector<std::string> popUpItems;   // pop-up 0's items
        std::vector<std::string> edits;
    };
    // One bench per method: the checks below count browsers, pop-ups, edit fields and button rows
    // exactly, so controls of two methods must not meet in one palette.
    ResultTableBench benches[5];
    Statistics_t_TEST single(&benches[0].palette, 5);
    StatisticsT_Test_Paired pairedT(&benches[1].palette, 7);
    StatisticsT_Test_UnPaired unpairedT(&benches[2].palette, 9);
    StatisticsZ_Test_Paired pairedZ(&benches[3].palette, 8);
    StatisticsZ_Test_UnPaired unpairedZ(&benches[4].palette, 46);
    // The order here must match that of the benches above and the cases below, because the loop
    // uses the one index m for the three arrays.
    StatisticsBaseClass* methods[5] = {&single, &pairedT, &unpairedT, &pairedZ, &unpairedZ};
    const std::vector<std::string> two = {"Sample 1, 1 Numeric", "Sample 2, 1 Numeric"};
    const Case cases[5] = {
        {"Single sample t-test", {"Required 1 Numeric"}, {}, {"Null Mean:"}},
        {"Paired samples t-test", two, {"Table", "Table & Diamond Plot With CI(PEV)", "Table & Mean Difference Plot"}, {}},
        {"Unpaired samples t-test (worksheet layout II)", two, {"Table", "Table & Diamond Plot With CI(PEV)"}, {}},
        {"Paired samples z-test", two, {}, {"Sample 1 \xCF\x83\xC2\xB2:", "    Sample 2 \xCF\x83\xC2\xB2:"}},
        {"Unpaired samples z-test (worksheet layout II)", two, {}, {"Sample 1 \xCF\x83\xC2\xB2:", "    Sample 2 \xCF\x83\xC2\xB2:"}}};
    for (int m = 0; m < 5; ++m) {
        SCOPED_TRACE(cases[m].name);
        auto& controls = benches[m].palette.controls;
        // Installing must succeed before the rest is worth checking, and the method has to accept
        // null for both arguments here.
        ASSERT_EQ(methods[m]->InstallYourControls(nullptr, nullptr), 1);
        EXPECT_STREQ(methods[m]->GetPointerToYourMethodName(), cases[m].name);
        // The size is asserted first because the loop indexes the expected titles by the number of
        // installed browsers; an extra browser would otherwise read past the end of the vector.
        ASSERT_EQ(controls.browsers.size(), cases[m].browsers.size());
        for (size_t b = 0; b < controls.browsers.size(); ++b) {
            EXPECT_EQ(controls.browsers[b].title, cases[m].browsers[b]);
            EXPECT_EQ(controls.browsers[b].flags, 2u);
        }
        // An empty item list means that the method has no pop-up at all. The others have exactly
        // two: what to output, whose items differ by method, and where a chart goes, whose items
        // are the same for both.
        if (cases[m].popUpItems.empty()) {
            EXPECT_TRUE(controls.popUps.empty());
        } else {
            ASSERT_EQ(controls.popUps.size(), 2u);
            EXPECT_EQ(controls.popUps[0].label, "Output");
            EXPECT_EQ(controls.popUps[0].items, cases[m].popUpItems);
            EXPECT_EQ(controls.popUps[1].items,
                      (std::vector<std::string>{"Replace Active Chart Pane", "Create New Chart Pane"}));
        }
        ASSERT_EQ(controls.editFields.size(), cases[m].edits.size());
        for (size_t e = 0; e < controls.editFields.size(); ++e) {
            EXPECT_EQ(controls.editFields[e].label, cases[m].edits[e]);
            // A field starts with a single space, not empty text. The single-sample test below
            // relies on that when it computes before typing anything and expects the missing null
            // mean message.
            EXPECT_EQ(controls.editFields[e].text, " ");
        }
        ASSERT_EQ(controls.buttonRows.size(), 1u);
        EXPECT_EQ(controls.buttonRows[0].titles, std::vector<std::string>{"Compute"});
        // Compute: a variable in each browser the method has.
        EXPECT_EQ(methods[m]->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        // One variable in the first browser is enough for the single-sample test (m == 0) alone;
        // the two-sample methods must still answer 0.
        controls.SetSelectedRows(0, {1});
        EXPECT_EQ(methods[m]->CanYouExecuteAndEnableDisableYourNonExecuteControls(), m == 0 ? 1 : 0);
        // With the second browser's selection added the two-sample methods answer 1, and the
        // single-sample test, which has just one browser, must stay at 1.
        controls.SetSelectedRows(1, {0});
        EXPECT_EQ(methods[m]->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
    }
}

TEST_F(TTestsTest, SingleSampleMatchesScipyAndReadsTheNullMean)
{
    // Row 0 of the browser is the oracle sample, row 1 a constant column that is used at the end,
    // where the spread is zero.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "S", {AnalyserColumn("Yield", kTTestSingle), {"Flat", kBXSubNumbers, {"3", "3", "3"}}});
    ASSERT_TRUE(view);
    Statistics_t_TEST method(&bench.palette, 5);
    Install(method, view);
    auto& controls = bench.palette.controls;
    EXPECT_EQ(Compute(method, view, {0}), "No defined Null Mean !\n");   // the initial " "
    controls.SetEditText(0, "ten");
    // Text that is no number is refused with the same message as a blank field, and the next line
    // checks that neither attempt left a table behind.
    EXPECT_EQ(Compute(method, view, {0}), "No defined Null Mean !\n");
    EXPECT_TRUE(bench.viewer.tables.empty());
    controls.SetEditText(0, "10");
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    // The row count is asserted before the cells are read, since the checks below address rows up
    // to 18 by number.
    ASSERT_EQ(t->GetNumRows(), 19);
    EXPECT_EQ(Cell(0, 0), "Single Sample t-Test");
    EXPECT_EQ(Cell(1, 2), "Yield");
    EXPECT_EQ(Cell(1, 4), "14");
    EXPECT_EQ(Cell(1, 5), "8.44");
    EXPECT_EQ(Cell(1, 6), "13.08");
    EXPECT_EQ(Cell(1, 7), AnalyserG(kTTestSingleExpected[2]));
    EXPECT_EQ(Cell(1, 8), "10");
    // Row 9 is the sample mean less the null mean of 10, the numerator of t. Row 12 holds the
    // degrees of freedom, 14 values less 1.
    EXPECT_EQ(Cell(1, 9), AnalyserG(kTTestSingleExpected[2] - 10));
    EXPECT_EQ(Cell(1, 12), "13");
    EXPECT_EQ(Cell(1, 14), AnalyserG(kTTestSingleExpected[3]));
    // The standard error: the deviation of the row above divided by the square root of the number
    // of values.
    EXPECT_EQ(Cell(1, 15), AnalyserG(kTTestSingleExpected[4]));
    EXPECT_EQ(Cell(0, 16), "t:");
    EXPECT_EQ(Cell(1, 16), AnalyserG(kTTestSingleExpected[0]));
    EXPECT_EQ(Cell(1, 17), "0.072");   // scipy: 0.0721 one-sided
    EXPECT_EQ(Cell(1, 18), "0.144");   // scipy: 0.1442
    EXPECT_EQ(t->GetCellWidth(0, 4), 136);
    EXPECT_EQ(t->GetCellWidth(1, 4), 150);
    EXPECT_EQ(t->GetCellFontStyle(0, 0), kBXBold);
    EXPECT_EQ(t->GetCellFontStyle(0, 3), kBXPlain);
    EXPECT_EQ(t->GetCellFontStyle(0, 4), kBXItalic);
    EXPECT_EQ(t->GetCellFontStyle(0, 18), kBXItalic);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 3), 0);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(0, 2), 1);
    EXPECT_EQ(t->GetCellFontSize(1, 10), 8);

    // A null mean in the user's separator; a constant variable has too few measurements.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    // The separator is switched before this text is read, so "10,5" has to be parsed as ten and a
    // half.
    controls.SetEditText(0, "10,5");
    Compute(method, view, {0});
    // The flag is global, so it is put back before anything else runs; left at a comma it would
    // change how later computations and tests read and print numbers. No ASSERT stands between the
    // switch and this line, so a failed check cannot skip the restore.
    TheGlobalApplicationFlags->decimalSeparator = '.';
    EXPECT_EQ(Cell(1, 8), "10,5");   // shown in the user's separator too
    controls.SetEditText(0, "2");
    // The values 3, 3, 3 differ from the null mean 2 but have no spread, so t would divide by
    // zero. This message ends in a carriage return, unlike the line feed of the others.
    EXPECT_EQ(Compute(method, view, {1}), "Too Few Measurements!\r");
    // Two tables in total, one for the null mean 10 and one for 10,5: the constant column added
    // none.
    EXPECT_EQ(bench.viewer.tables.size(), 2u);
}

// NIST's certified univariate sets, whose large offsets and small spreads cost a naive sum of
// squares its digits: the mean, variance and standard deviation cells print the certified
// values to the six digits of their format.
TEST_F(TTestsTest, SingleSampleCellsPrintNistsCertifiedMeansAndDeviations)
{
    Statistics_t_TEST method(&bench.palette, 5);
    for (const char* name : {"NumAcc1", "NumAcc2", "NumAcc3", "NumAcc4"}) {
        SCOPED_TRACE(name);
        const nist_reference::Univariate set =
            nist_reference::ReadUnivariate(name, "/statistics/methods/ttests/tests/reference/");
        // Stops the test if the reference set could not be read; the comparisons below would
        // otherwise run on unread data.
        ASSERT_TRUE(set.ok);
        HeadlessColumn column{"Y", kBXSubNumbers, {}};
        for (double v : set.values) {
            char text[40];
            // Seventeen significant digits bring a double back unchanged when the text is parsed,
            // so a difference in the cells comes from the statistics and not from the column's
            // text. The longest such text is about 24 characters and fits the buffer.
            std::snprintf(text, sizeof text, "%.17g", v);
            column.values.push_back(text);
        }
        BXVirtualDataBase* view = sheets.AddWorksheet(name, {column});
        ASSERT_TRUE(view);
        // The same method object is installed again for each set, and the null mean is entered
        // after that, once its edit field exists.
        Install(method, view);
        bench.palette.controls.SetEditText(0, "0");
        EXPECT_EQ(Compute(method, view, {0}), "");
        EXPECT_EQ(Cell(1, 4), std::to_string(set.values.size()));
        EXPECT_EQ(Cell(1, 7), AnalyserG(set.mean));
        // The reference gives the standard deviation, so the expected variance is its square.
        EXPECT_EQ(Cell(1, 13), AnalyserG(set.sd * set.sd));
        EXPECT_EQ(Cell(1, 14), AnalyserG(set.sd));
    }
}

// Values spread over 1e300: the variance is beyond a double and its cell stays empty, the
// deviation, its error and t are not (scipy, for the same values at scale 1 against 1:
// t 1.9094065395649336, s 1.85164, p 0.0978 two-sided).
TEST_F(TTestsTest, SingleSampleOfValuesSpreadOver1e300GivesItsT)
{
    // In units of 1e300 the values sum to 18, so the mean is 2.25. The squared deviations sum to
    // 24, and 24 / 7 gives a variance of 3.42857, which in real units is about 3.4e600, far above
    // the largest double of about 1.8e308.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "B", {{"Big", kBXSubNumbers, {"1e300", "2e300", "3e300", "-1e300", "5e300", "2.5e300", "4e300", "1.5e300"}}});
    ASSERT_TRUE(view);
    Statistics_t_TEST method(&bench.palette, 5);
    Install(method, view);
    bench.palette.controls.SetEditText(0, "1e300");
    EXPECT_EQ(Compute(method, view, {0}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    EXPECT_EQ(Cell(1, 13), "");
    EXPECT_EQ(Cell(1, 14), "1.85164e+300");
    EXPECT_EQ(Cell(1, 15), "6.54654e+299");
    // In units of 1e300: the deviation 1.85164 over the square root of 8 is 0.654654, and (2.25 -
    // 1) / 0.654654 = 1.90941. Getting this needs a computation that does not pass through the
    // unscaled variance.
    EXPECT_EQ(Cell(1, 16), "1.90941");
    EXPECT_EQ(Cell(1, 18), "0.098");
}

TEST_F(TTestsTest, PairedTTestUsesCompleteRowsAndItsTailsAtZero)
{
    // Browser rows by number: 0 First, 1 Second, 2 A, 3 B, 4 C. A and B hold the same four numbers
    // in another order; C is A plus 1 in each row.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "P", {AnalyserColumn("First", kTTestPairedFirst), AnalyserColumn("Second", kTTestPairedSecond),
              {"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubNumbers, {"2", "1", "4", "3"}},
              {"C", kBXSubNumbers, {"2", "3", "4", "5"}}});
    ASSERT_TRUE(view);
    StatisticsT_Test_Paired method(&bench.palette, 7);
    EXPECT_EQ(Compute(method, view, {0}, {}), "Insufficient Selections\n");
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.Last();
    ASSERT_EQ(t->GetNumRows(), 11);
    // rfind with position 0 can match only at the start, so this checks that the table's text
    // begins with these rows, without fixing the values that follow.
    EXPECT_EQ(ResultTableCellTexts(t).rfind("Paired Samples t-Test|\n|\nSample 1:|First\nSample 2:|Second\n|\nt:|", 0), 0u);
    EXPECT_EQ(Cell(1, 5), AnalyserG(kTTestPairedExpected[0]));
    EXPECT_EQ(Cell(0, 6), "CI!s(0.95); of Mean Difference:");
    ExpectTTestInterval(Cell(1, 6), kTTestPairedExpected[3], kTTestPairedExpected[4]);
    ExpectTTestInterval(Cell(1, 7), kTTestPairedExpected[5], kTTestPairedExpected[6]);
    // Nine degrees of freedom mean ten complete pairs, as a paired test has one less than its
    // number of pairs.
    EXPECT_EQ(Cell(1, 8), "9");
    EXPECT_EQ(Cell(1, 9), "0.483");   // scipy: 0.9654 two-sided, |t| one-sided
    // The two-tailed value 0.9654 is not printed as a number: above one half the cell just says
    // so.
    EXPECT_EQ(Cell(1, 10), "> 0.5");
    EXPECT_EQ(t->GetCellWidth(0, 5), 115);
    EXPECT_EQ(t->GetCellHeight(0, 4), 3);
    EXPECT_EQ(t->GetCellHeight(0, 6), 15);
    EXPECT_EQ(t->GetTextVerticalOffset(0, 7), 3);
    EXPECT_EQ(t->GetCellFontStyle(0, 9), kBXItalic);
    EXPECT_EQ(t->GetCellFontStyle(0, 10), kBXBoldItalic);
    EXPECT_EQ(t->ShouldColumnDividerBeDrawn(1, 4), 0);
    EXPECT_TRUE(bench.viewer.charts.empty()) << "Output: Table";

    // Equal means: t = 0, one-tailed 0.500, two-tailed "> 0.5".
    Compute(method, view, {2}, {3});
    EXPECT_EQ(Cell(1, 5), "0");
    EXPECT_EQ(Cell(1, 9), "0.500");
    EXPECT_EQ(Cell(1, 10), "> 0.5");
    // Pairs that all differ by the same amount: said, no table.
    const size_t before = bench.viewer.tables.size();
    // A minus C is -1 in each pair. The mean difference is not zero but its standard error is, so
    // t has no finite value.
    EXPECT_EQ(Compute(method, view, {2}, {4}), "\nThe samples have no spread: the statistic cannot be computed !\n\n");
    EXPECT_EQ(bench.viewer.tables.size(), before);
}

TEST_F(TTestsTest, TheTTestsAskForTheirChartsEvenWithoutATable)
{
    // C has a single value. Paired with A it leaves one complete row, and as an unpaired sample it
    // is below the minimum of two, so both ways of using it yield no table.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "C", {{"A", kBXSubNumbers, {"1", "2", "3"}}, {"B", kBXSubNumbers, {"2", "4", "7"}},
              {"C", kBXSubNumbers, {"5", "", ""}}});
    ASSERT_TRUE(view);
    struct Case {
        bool paired;
        // Values for pop-ups 0 and 1, counted from 1: output 2 is the diamond plot and 3 the mean
        // difference plot; place 1 replaces the active pane and 2 creates a new one.
        long output, place;
        std::vector<long> first, second;
        long chart;   // 0: no request
        std::vector<long> list0, list1, boxes, popUps;
        RecordingStatisticsViewer::ChartRequest::Kind kind;
    };
    using Request = RecordingStatisticsViewer::ChartRequest;
    // The first two cases both select B first and A second. The diamond chart takes both variables
    // in one list, in column order {0, 1}; the difference chart keeps them in separate lists in
    // the order chosen, {1} and {0}, since swapping them would turn the sign of the difference.
    const Case cases[] = {
        {true, 2, 1, {1}, {0}, 41, {0, 1}, {}, {0, 0, 0, 1}, {13}, Request::kReplaceActive},
        {true, 3, 2, {1}, {0}, 78, {1}, {0}, {1, 0, 1}, {1, 3}, Request::kNewChart},
        {false, 2, 2, {0}, {2}, 41, {0, 2}, {}, {0, 0, 0, 1}, {13}, Request::kNewChart},   // no table: C has one value
        {true, 2, 1, {0}, {2}, 41, {0, 2}, {}, {0, 0, 0, 1}, {13}, Request::kReplaceActive},   // one pair: no table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.paired ? "paired" : "unpaired") << " output " << c.output);
        // A fresh bench for each case, so that the count of exactly one chart request below covers
        // this case alone.
        ResultTableBench one;
        StatisticsT_Test_Paired paired(&one.palette, 7);
        StatisticsT_Test_UnPaired unpaired(&one.palette, 9);
        // The cast gives both branches a common base type; without it the conditional would have
        // two unrelated classes and would not compile. Both objects share the palette, but only
        // the chosen one installs its controls.
        StatisticsBaseClass& method = c.paired ? static_cast<StatisticsBaseClass&>(paired) : unpaired;
        ASSERT_EQ(method.InstallYourControls(view, nullptr), 1);
        // Pop-ups and selections are set after the install, which creates the controls they act
        // on.
        one.palette.controls.SetPopUpValue(0, c.output);
        one.palette.controls.SetPopUpValue(1, c.place);
        one.palette.controls.SetSelectedRows(0, c.first);
        one.palette.controls.SetSelectedRows(1, c.second);
        RunCompute(&method, &one.palette, view);
        // Asserted before the request is indexed. It also holds for the last two cases, where the
        // statistic cannot be formed and the chart is still asked for.
        ASSERT_EQ(one.viewer.charts.size(), 1u);
        const Request& r = one.viewer.charts[0];
        EXPECT_EQ(r.request, c.kind);
        EXPECT_EQ(r.chartType, c.chart);
        EXPECT_EQ(r.boxes[0], c.list0);
        EXPECT_EQ(r.boxes[1], c.list1);
        EXPECT_EQ(r.checkBoxes, c.boxes);
        EXPECT_EQ(r.popUps, c.popUps);
        EXPECT_TRUE(r.sliders.empty());
        EXPECT_EQ(r.dataKind, 255);
    }
}

TEST_F(TTestsTest, UnpairedTTestTakesEveryDefinedValueOfEachSample)
{
    // Browser rows by number: 0 X, 1 Y, 2 Two, 3 Other, 4 One, 5 None, 6 K1, 7 K2. The empty
    // strings pad the short columns and must not count as values.
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "U", {AnalyserColumn("X", kTTestUnpairedX), AnalyserColumn("Y", kTTestUnpairedY),
              {"Two", kBXSubNumbers, {"1", "3", "", ""}}, {"Other", kBXSubNumbers, {"2", "6", "", ""}},
              {"One", kBXSubNumbers, {"4", "", "", ""}}, {"None", kBXSubNumbers, {"", "", "", ""}},
              {"K1", kBXSubNumbers, {"5", "5", "5", ""}}, {"K2", kBXSubNumbers, {"5", "5", "", ""}}});
    ASSERT_TRUE(view);
    StatisticsT_Test_UnPaired method(&bench.palette, 9);
    EXPECT_EQ(Compute(method, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    ASSERT_EQ(bench.Last()->GetNumRows(), 13);
    EXPECT_EQ(Cell(0, 0), "Unpaired Samples t-Test");
    EXPECT_EQ(Cell(1, 5), AnalyserG(kTTestUnpairedExpected[0]));
    EXPECT_EQ(Cell(1, 6), AnalyserG(kTTestUnpairedExpected[3]));
    EXPECT_EQ(Cell(1, 7), AnalyserG(kTTestUnpairedExpected[4]));
    ExpectTTestInterval(Cell(1, 8), kTTestUnpairedExpected[5], kTTestUnpairedExpected[6]);
    ExpectTTestInterval(Cell(1, 9), kTTestUnpairedExpected[7], kTTestUnpairedExpected[8]);
    // Degrees of freedom are both sample sizes added, less 2, so 20 stands for 22 defined values.
    EXPECT_EQ(Cell(1, 10), "20");
    EXPECT_EQ(Cell(1, 11), "0.020");   // negative t: the lower tail; scipy 0.0392 two-sided
    EXPECT_EQ(Cell(1, 12), "0.039");
    EXPECT_EQ(bench.Last()->GetCellFontStyle(0, 12), kBXBoldItalic);
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 8), 15);

    // Two values each computes on 2 degrees; one value or none writes its message.
    EXPECT_EQ(Compute(method, view, {2}, {3}), "");
    EXPECT_EQ(Cell(1, 10), "2");
    // The variance of 1 and 3 is 2 and that of 2 and 6 is 8; with equal sizes the pooled variance
    // is their mean, 5, and t is -2 / sqrt(5).
    EXPECT_EQ(Cell(1, 5), "-0.894427");   // (2 - 4) / sqrt(5 · (1/2 + 1/2)), pooled variance 5
    EXPECT_EQ(Compute(method, view, {2}, {4}), "\nThis method requires at least 2 data points in each sample !\n\n");
    // A sample without a single value gets its own message, not the one about two data points,
    // even though the other sample is usable.
    EXPECT_EQ(Compute(method, view, {5}, {2}), "\nAt least one of the sample(variable) has no valid data !\n\n");
    // Two constant samples leave t without a denominator: said, no table.
    const size_t before = bench.viewer.tables.size();
    // K1 and K2 have enough values, three and two, and both means are 5, so t would be 0 / 0.
    EXPECT_EQ(Compute(method, view, {6}, {7}), "\nThe samples have no spread: the statistic cannot be computed !\n\n");
    EXPECT_EQ(bench.viewer.tables.size(), before);
}

TEST_F(TTestsTest, ZTestsMatchTheirFormulasAndSayWhatStopsThem)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "Z", {AnalyserColumn("First", kTTestPairedFirst), AnalyserColumn("Second", kTTestPairedSecond),
              AnalyserColumn("X", kTTestUnpairedX), AnalyserColumn("Y", kTTestUnpairedY),
              {"One", kBXSubNumbers, {"4"}}});
    ASSERT_TRUE(view);
    StatisticsZ_Test_Paired paired(&bench.palette, 8);
    // Installed explicitly because the stated variances are typed into edit fields that must exist
    // first.
    Install(paired, view);
    auto& controls = bench.palette.controls;
    // The variances are checked in order: with both fields blank only sample 1 is reported, and
    // sample 2 comes up once the first field is filled.
    EXPECT_EQ(Compute(paired, view, {0}, {1}), "No defined population variance for sample 1 !\n");
    controls.SetEditText(0, "2.5");
    EXPECT_EQ(Compute(paired, view, {0}, {1}), "No defined population variance for sample 2 !\n");
    controls.SetEditText(1, "1.5");
    EXPECT_EQ(Compute(paired, view, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    ASSERT_EQ(bench.Last()->GetNumRows(), 12);
    // Compares the whole table as text, one line per row with the two cells split by a bar, so an
    // added, lost or reordered row fails here as well.
    EXPECT_EQ(ResultTableCellTexts(bench.viewer.tables[0]),
              "Paired Samples z-Test|\n|\nSample 1:|First\nSample 2:|Second\n|\nStated Variance 1:|2.5\n"
              "Stated Variance 2:|1.5\n|\nz:|" + AnalyserG(kZTestPairedExpected[0]) + "\ndf:|9\np (one-tailed):|0.480\n"   // norm.sf(|z|) = 0.4802
              "p (two-tailed):|> 0.5\n");
    EXPECT_EQ(bench.Last()->GetCellWidth(0, 5), 80);
    EXPECT_EQ(bench.Last()->GetCellHeight(0, 7), 3);
    // Equal means: z = 0 on n - 1 degrees, one-tailed 0.500, two-tailed "> 0.5".
    BXVirtualDataBase* equal = sheets.AddWorksheet(
        "E", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}}, {"B", kBXSubNumbers, {"2", "1", "4", "3"}}});
    // The stated variances 2.5 and 1.5 are still in the fields. The differences -1, 1, -1, 1
    // average 0, and four pairs give the 3 degrees checked below.
    EXPECT_EQ(Compute(paired, equal, {0}, {1}), "");
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    EXPECT_EQ(Cell(1, 8), "0");
    EXPECT_EQ(Cell(1, 9), "3");
    EXPECT_EQ(Cell(1, 10), "0.500");
    EXPECT_EQ(Cell(1, 11), "> 0.5");

    // The unpaired test gets its own bench, so its tables and edit fields stay apart from those of
    // the paired test, which is used again in the last loop.
    ResultTableBench second;
    StatisticsZ_Test_UnPaired unpaired(&second.palette, 46);
    ASSERT_EQ(unpaired.InstallYourControls(view, nullptr), 1);
    second.palette.controls.SetEditText(0, "2.5");
    second.palette.controls.SetEditText(1, "1.5");
    // Does for the second bench what Compute does for the fixture's: selects one variable per
    // browser, runs the method and returns only its message. The output is a separator, the
    // method's name on a line, the message and a closing separator; the outer parts are cut off,
    // so a run without complaint returns an empty string.
    auto run = [&](long a, long b) {
        second.palette.text.clear();
        second.palette.controls.SetSelectedRows(0, {a});
        second.palette.controls.SetSelectedRows(1, {b});
        RunCompute(&unpaired, &second.palette, view);
        const std::string head = kAnalyserSeparator + unpaired.GetPointerToYourMethodName() + "\n";
        std::string text = second.palette.text;
        // The output must at least hold the heading: if it is shorter, substr throws
        // std::out_of_range and the test fails there.
        return text.substr(head.size(), text.size() - head.size() - kAnalyserSeparator.size());
    };
    EXPECT_EQ(run(2, 3), "");
    ASSERT_EQ(second.viewer.tables.size(), 1u);
    BXTableObjects* t = second.Last();
    EXPECT_STREQ(t->GetPointerToCellContent(0, 0), "Unpaired Samples z-Test");
    EXPECT_EQ(t->GetPointerToCellContent(1, 8), AnalyserG(kZTestUnpairedExpected[0]));
    EXPECT_STREQ(t->GetPointerToCellContent(1, 9), "20");
    EXPECT_STREQ(t->GetPointerToCellContent(1, 10), "0.008");
    // The two tails are rounded separately, so one need not print as twice the other: 0.0083 shows
    // as 0.008, its double 0.0166 as 0.017.
    EXPECT_STREQ(t->GetPointerToCellContent(1, 11), "0.017");
    // A sample of one value: the t-test's message, no table.
    EXPECT_EQ(run(4, 3), "\nThis method requires at least 2 data points in each sample !\n\n");
    EXPECT_EQ(second.viewer.tables.size(), 1u);
    // Stated variances of 0 leave no spread: said, and no table is made.
    second.palette.controls.SetEditText(0, "0");
    second.palette.controls.SetEditText(1, "0");
    // Zero is accepted as a stated variance, so the refusal comes from the vanishing denominator
    // and carries the no-spread message, not the one about a bad variance.
    EXPECT_EQ(run(2, 3), "\nThe samples have no spread: the statistic cannot be computed !\n\n");
    EXPECT_EQ(second.viewer.tables.size(), 1u);
    // A negative or unbounded stated variance is no variance: the test says so and makes no
    // table, whichever sample's field holds it, even where the other keeps the sum positive.
    struct BadVariance {
        const char *first, *second, *said;
    };
    // In the first two rows the sum stays positive, -1 + 5 = 4 and 2.5 - 0.5 = 2, so a check of
    // the sum alone would let them through. 1e999 overflows a double and is reported as not
    // defined, the same as text that is no number.
    const BadVariance kBad[] = {
        {"-1", "5", "The population variance for sample 1 must be a number of 0 or more !\n"},
        {"2.5", "-0.5", "The population variance for sample 2 must be a number of 0 or more !\n"},
        {"1e999", "1.5", "No defined population variance for sample 1 !\n"},
        {"abc", "1.5", "No defined population variance for sample 1 !\n"},
    };
    for (const BadVariance& bad : kBad) {
        SCOPED_TRACE(std::string(bad.first) + " / " + bad.second);
        second.palette.controls.SetEditText(0, bad.first);
        second.palette.controls.SetEditText(1, bad.second);
        EXPECT_EQ(run(2, 3), bad.said);
        EXPECT_EQ(second.viewer.tables.size(), 1u);
        // The same texts go to the paired test through the fixture's own controls, so both z-tests
        // must refuse them in the same words.
        controls.SetEditText(0, bad.first);
        controls.SetEditText(1, bad.second);
        EXPECT_EQ(Compute(paired, view, {0}, {1}), bad.said);
    }
}

}  // namespace
