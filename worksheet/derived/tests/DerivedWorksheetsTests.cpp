// Derived worksheets: interpolation at new positions, the split and summary worksheets, and
// the merging and stacking of columns into new columns.
#include "app/application/ApplicationClipboards.h"
#include "app/application/ApplicationNamesAndClicks.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/derived/DerivedWorksheets.h"
#include "worksheet/derived/tests/DerivedSheetTest.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/numeric/UndefinedValue.h"

#include <cstdlib>

#include <algorithm>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace tablewindowtest;

// Commands called on the window do not hand back the sheet they make, so these tests find it among
// the open worksheet windows. That works only while the source and one other window are open.
class DerivedWorksheetsTest : public derivedtest::DerivedSheetTest {
protected:
    // The one worksheet window made besides the source.
    BXTableWindow* MadeSheet()
    {
        // Stays null when the command made nothing, so callers assert on the result before using
        // it.
        BXTableWindow* made = nullptr;
        for (BXTableWindow* w : WorksheetWindows())
            if (w != window) {
                EXPECT_EQ(made, nullptr) << "one new worksheet";
                made = w;
            }
        return made;
    }
    static std::string Alerts()
    {
        // Joins the titles in the order shown, each closed by a bar. One alert too many therefore
        // changes the text, and no alert gives an empty string.
        std::string s;
        for (const auto& e : ModalTranscript()) s += e.title + "|";
        return s;
    }
    void SetNumbers(long variable, std::vector<double> values) { viewtest::SetColumnNumbers(View(), variable, values); }
    void SetTexts(long variable, std::vector<std::string> texts)
    {
        // Fills from row 0 down; rows beyond the list keep what Open gave them.
        for (size_t i = 0; i < texts.size(); ++i) View()->SetTextValue(static_cast<long>(i), variable, texts[i].c_str());
    }
};


// ---- interpolation ------------------------------------------------------------------------------

TEST_F(DerivedWorksheetsTest, InterpolationFillsOneRowPerDefinedPositionAndAlertsOncePerSide)
{
    // Positions beyond the control points continue the straight line: from (2, 20) and (3, 30),
    // position 4 gives 40 and position 6 gives 60. An undefined position uses no row, so the later
    // ones move up.
    struct Case {
        // In the cases below, 1 interpolates along straight lines and 2 uses the spline.
        int method;
        std::vector<double> x, y, positions;
        std::vector<std::pair<double, double>> rows;   // (position, value); value U = empty
        std::string alerts;
    };
    // The first two cases each hold two positions outside the control region and expect one alert.
    // The second gives its control points out of order, so they must be sorted by X before use.
    const std::vector<Case> cases = {
        // Repeated X values keep their first pair: (1, 10), (2, 20), (3, 30).
        {1, {1, 2, 2, 3}, {10, 20, 25, 30}, {4, U, 1.5, 6}, {{4, 40}, {1.5, 15}, {6, 60}},
         "Some data values are above the control region|"},
        {1, {3, 1, 2, 4}, {30, 10, 20, 40}, {0, -1, 2.5, U}, {{0, 0}, {-1, -10}, {2.5, 25}},
         "Some data values are below the control region|"},
        // Two control points are too few for the spline: named columns, no values.
        {2, {1, 2, U, U}, {10, 20, 30, 40}, {1.5, 1, 2, 2}, {},
         "Too few control points present.|"},
        // A spline through points of a straight line reproduces the line.
        {2, {0, 1, 2, 3}, {0, 2, 4, 6}, {0.5, 1.5, 2.5, U}, {{0.5, 1}, {1.5, 3}, {2.5, 5}}, ""},
    };
    for (const Case& c : cases) {
        Open({{"X", kMenuNumber}, {"Y", kMenuNumber}, {"P", kMenuNumber}}, 4);
        SetNumbers(0, c.x);
        SetNumbers(1, c.y);
        SetNumbers(2, c.positions);
        // The expected alerts are those of one case alone, and the last case expects none, so
        // nothing from an earlier case may remain.
        ClearModalScripts();
        // One answer is scripted because each alerting case is expected to show exactly one alert.
        if (!c.alerts.empty()) ScriptStandardAlert(1);
        EXPECT_EQ(window->CreateInterpolatedColumnWorksheetFromVirtColumnIndices(0, 1, 2, c.method), 1);
        EXPECT_EQ(Alerts(), c.alerts);
        BXTableWindow* sheet = MadeSheet();
        ASSERT_NE(sheet, nullptr);
        BXVirtualDataBase* made = sheet->GetVirtualDataBase();
        EXPECT_EQ(Names(made), (std::vector<std::string>{"P", "Y"}));
        ASSERT_EQ(made->GetTheNumberOfObjects(), 4) << "one row per source object";
        EXPECT_STREQ(made->GetPointerToObjectName(2), "sheet2");
        for (long r = 0; r < 4; ++r) {
            // Rows after the last expected pair must be undefined in both columns. In the spline
            // case with two control points this holds for all four rows.
            const bool filled = r < static_cast<long>(c.rows.size());
            EXPECT_NEAR(made->GetValue(r, 0L), filled ? c.rows[r].first : U, 1e-9) << "row " << r;
            EXPECT_NEAR(made->GetValue(r, 1L), filled ? c.rows[r].second : U, 1e-9) << "row " << r;
        }
        // A sheet left open would be counted as a second new one by MadeSheet in the next case.
        delete sheet;
        delete window;
        // The source window was deleted just above; clearing the pointer keeps TearDown from
        // working with a freed window.
        window = nullptr;
    }
}

// ---- split --------------------------------------------------------------------------------------

TEST_F(DerivedWorksheetsTest, SplitFillsEachCategoryColumnFromTheTop)
{
    Open({{"g", kMenuText}, {"v", kMenuNumber}, {"t", kMenuText}}, 5);
    // Category a has objects 0, 1 and 4, category b has object 2, and object 3 has no category.
    SetTexts(0, {"a", "a", "b", "", "a"});
    SetNumbers(1, {1, U, 3, 4, 5});
    SetTexts(2, {"p", "q", "r", "s", ""});
    window->SetWindowTitle("Data.qws");
    long variables[] = {1, 2};
    // The grouping variable is index 0, and the final 1 puts the variable before the category in
    // the names.
    BXTableWindow* sheet = CreateSplitWorksheet(View(), "Data.qws", 0, variables, 2, 1);
    ASSERT_NE(sheet, nullptr);
    BXVirtualDataBase* made = sheet->GetVirtualDataBase();
    EXPECT_EQ(Names(made), (std::vector<std::string>{"v a", "v b", "t a", "t b"}));
    ASSERT_EQ(made->GetTheNumberOfObjects(), 3) << "the largest category";
    // An undefined value keeps its row empty; the object without a category is left out.
    EXPECT_EQ(made->GetValue(0L, 0L), 1.0);
    // Object 1 has no number but keeps its place, so that the 5 of object 4 lands in row 2.
    // Closing the gap would put the numbers out of step with the texts of the same objects in the
    // t columns.
    EXPECT_EQ(made->GetValue(1L, 0L), U);
    EXPECT_EQ(made->GetValue(2L, 0L), 5.0);
    EXPECT_EQ(made->GetValue(0L, 1L), 3.0);
    // Category b has one object, so its columns are filled in row 0 only and stay undefined below.
    EXPECT_EQ(made->GetValue(1L, 1L), U);
    EXPECT_EQ(made->GetValue(2L, 1L), U);
    EXPECT_EQ(Text(made, 1, 2), "q");
    EXPECT_EQ(Text(made, 2, 2), "");
    EXPECT_EQ(Text(made, 0, 3), "r");
    delete sheet;

    long one[] = {1};
    // The same split with the last argument 0 turns the names round, from "v a" to "a v".
    sheet = CreateSplitWorksheet(View(), "Data.qws", 0, one, 1, 0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Names(sheet->GetVirtualDataBase()), (std::vector<std::string>{"a v", "b v"}));
    delete sheet;
    // A grouping variable of -1 names no column, so no window is made.
    EXPECT_EQ(CreateSplitWorksheet(View(), "Data.qws", -1, one, 1, 0), nullptr);
}

TEST_F(DerivedWorksheetsTest, SplitSummaryAndMergedDateColumnsShowTheDatesOfTheirSource)
{
    // The dates are held in the extended form, which only the column's format makes dates.
    Open({{"g", kMenuText}, {"d", kMenuDate}, {"e", kMenuDate}}, 3);
    char format[] = "yyyy-mm-dd";
    for (long v : {1L, 2L}) View()->GetVariableDescriptionForTableWindow(v)->SetDateIsNewDateTimeFormat(1, 255, format);
    SetTexts(0, {"a", "b", "a"});
    // The application translates date texts by its own current parameters. They must match the
    // columns' format, or the bit patterns stored below would not read back as these dates.
    app->SetNewTranslationParameters(255, format);
    char first[] = "2020-01-05", second[] = "2021-07-30";
    // Category a gets both dates from rows 0 and 2, while category b has only the undefined one
    // from row 1.
    SetNumbers(1, {app->TranslateToBitpattern(first), U, app->TranslateToBitpattern(second)});
    // The dash marks a cell without any text, which keeps it apart from a cell whose text is
    // empty.
    auto shown = [](BXTableWindow* w, long o, long v) {
        char text[256] = "";
        return w->FillTextBufferWithVariableValueWhateverItIs(o, v, text, sizeof text) ? std::string(text) : "-";
    };
    long one[] = {1};
    BXTableWindow* sheet = CreateSplitWorksheet(View(), "Data.qws", 0, one, 1, 1);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Names(sheet->GetVirtualDataBase()), (std::vector<std::string>{"d a", "d b"}));
    // Both dates belong to category a, so they stand in rows 0 and 1 of its column although they
    // came from rows 0 and 2.
    EXPECT_EQ(shown(sheet, 0, 0) + " " + shown(sheet, 1, 0), "2020-01-05 2021-07-30");
    // The file keeps a column's type from its description, so a reopened copy stays dates.
    EXPECT_EQ(sheet->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L)->GetVariableMainType(), kBXDate);
    delete sheet;

    // Entries 2 and 3 switch on minimum and maximum. Entry 8 asks for plain names, but with two
    // statistics the suffixes _Min and _Max stay.
    int minAndMax[9] = {0, 0, 1, 1, 0, 0, 0, 0, 1};
    sheet = CreateSummaryWorksheet(View(), "Data.qws", 0, one, 1, -1, minAndMax, 0, PivotTableSheetName);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(Names(sheet->GetVirtualDataBase()), (std::vector<std::string>{"g", "d_Min", "d_Max"}));
    // Category a is row 0; column 0 holds the category texts, so the two statistics are in columns
    // 1 and 2.
    EXPECT_EQ(shown(sheet, 0, 1) + " " + shown(sheet, 0, 2), "2020-01-05 2021-07-30");
    delete sheet;

    long both[] = {1, 2};
    char name[] = "m", none[] = "";
    // The merge adds its column to the source sheet itself. Column e has been given no values
    // here, so the new column must show the dates of d.
    window->DoMergeTheColumnsToNewColumn(both, 2, name, none, 1);
    ASSERT_EQ(Names(View()), (std::vector<std::string>{"g", "d", "e", "m"}));
    EXPECT_EQ(shown(window, 0, 3) + " " + shown(window, 2, 3), "2020-01-05 2021-07-30");
}

// ---- summary ------------------------------------------------------------------------------------

TEST_F(DerivedWorksheetsTest, SummaryOfADateVariableKeepsDatesOnlyWhereTheStatisticIsADate)
{
    // Julian day numbers: 2459000 is 2020-05-31.
    Open({{"g", kMenuText}, {"h", kMenuText}, {"d", kMenuDate}}, 3);
    SetTexts(0, {"a", "a", "b"});
    SetTexts(1, {"x", "x", "x"});
    SetNumbers(2, {2459000, 2459010, 2459020});
    long one[] = {2};
    int all[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    // Minimum, maximum, mean and median of dates are dates again. A count, a sum of day numbers
    // and the two measures of spread are not, and must not be shown as such.
    const std::vector<int> expected = {kMenuNumber, kMenuNumber, kMenuDate,  kMenuDate,
                                       kMenuDate,   kMenuDate,   kMenuNumber, kMenuNumber};
    // Runs the one-way and the two-way summary. The second grouping variable has the single
    // category x, so both make eight columns with the same values and share the checks below.
    for (long optional : {-1L, 1L}) {
        BXTableWindow* sheet = CreateSummaryWorksheet(View(), "Data.qws", 0, one, 1, optional, all, 1, PivotTableSheetName);
        ASSERT_NE(sheet, nullptr);
        BXVirtualDataBase* made = sheet->GetVirtualDataBase();
        ASSERT_EQ(made->GetTheNumberOfVariables(), 8);
        std::vector<int> types;
        for (long v = 0; v < 8; ++v) types.push_back(made->GetVariableMenuIntegerTypeNumFromVariableList(v));
        EXPECT_EQ(types, expected) << "optional " << optional;
        // What a saved copy keeps as the column's type.
        EXPECT_EQ(made->GetVariableDescriptionForTableWindow(0L)->GetVariableMainType(), kBXNumber);
        EXPECT_EQ(made->GetVariableDescriptionForTableWindow(2L)->GetVariableMainType(), kBXDate);
        char text[256] = "";
        ASSERT_TRUE(sheet->FillTextBufferWithVariableValueWhateverItIs(0, 0, text, sizeof text));
        // Parsed as a number because the text may carry decimals. What matters is that the count 2
        // is not shown as a date.
        EXPECT_EQ(std::stod(text), 2.0) << text;
        // The sum of 2459000 and 2459010, the two day numbers of category a.
        EXPECT_EQ(made->GetValue(0L, 1L), 4918010.0);
        // Two values 10 apart lie 5 from their mean: the square root of (25 + 25) / (2 - 1) is
        // 7.0710678, the deviation with n - 1 in the divisor.
        EXPECT_NEAR(made->GetValue(0L, 6L), 7.0710678, 1e-6);
        delete sheet;
    }
}

TEST_F(DerivedWorksheetsTest, SummaryColumnNamesFollowTheStatisticsSwitchedOn)
{
    struct Case {
        std::vector<int> statistics;   // nine entries
        int categoriesAsNames;
        std::vector<std::string> names;
    };
    // The plain name needs both a single statistic and a 1 in entry 8: the second case lacks the 1
    // and the third has two statistics, so both keep their suffixes. The fourth puts the
    // categories into a first column named after the grouping variable.
    const std::vector<Case> cases = {
        {{0, 0, 0, 0, 1, 0, 0, 0, 1}, 1, {"v"}},
        {{0, 0, 0, 0, 1, 0, 0, 0, 0}, 1, {"v_Mean"}},
        {{1, 0, 0, 0, 1, 0, 0, 0, 1}, 1, {"v_N", "v_Mean"}},
        {{0, 0, 1, 1, 0, 0, 0, 0, 1}, 0, {"g", "v_Min", "v_Max"}},
    };
    // Opened once for all cases, since a summary leaves its source unchanged.
    Open({{"g", kMenuText}, {"v", kMenuNumber}}, 5);
    SetTexts(0, {"a", "b", "a", "", "a"});
    SetNumbers(1, {1, 2, 5, 9, U});
    long variables[] = {1};
    for (const Case& c : cases) {
        std::vector<int> s = c.statistics;
        BXTableWindow* sheet =
            CreateSummaryWorksheet(View(), "Data.qws", 0, variables, 1, -1, s.data(), c.categoriesAsNames, PivotTableSheetName);
        ASSERT_NE(sheet, nullptr);
        BXVirtualDataBase* made = sheet->GetVirtualDataBase();
        EXPECT_EQ(Names(made), c.names);
        // Two rows for a and b; object 3 has an empty category text and adds no row.
        ASSERT_EQ(made->GetTheNumberOfObjects(), 2);
        if (c.categoriesAsNames) {
            EXPECT_STREQ(made->GetPointerToObjectName(0), "a");
            EXPECT_STREQ(made->GetPointerToObjectName(1), "b");
        } else {
            EXPECT_EQ(Text(made, 1, 0), "b");
        }
        delete sheet;
    }
}

TEST_F(DerivedWorksheetsTest, SummaryValuesPerCategoryAndPerPairOfCategories)
{
    Open({{"g", kMenuText}, {"h", kMenuText}, {"v", kMenuNumber}}, 6);
    // Object 5 belongs to category a but has no second category. Its 100 counts in the one-way
    // table and must be missing from the two-way one, which makes a wrong inclusion easy to see.
    SetTexts(0, {"a", "a", "a", "b", "b", "a"});
    SetTexts(1, {"x", "y", "x", "x", "x", ""});
    SetNumbers(2, {1, 2, 3, 4, U, 100});
    long variables[] = {2};
    int all[9] = {1, 1, 1, 1, 1, 1, 1, 1, 0};
    BXTableWindow* sheet = CreateSummaryWorksheet(View(), "Data.qws", 0, variables, 1, -1, all, 1, PivotTableSheetName);
    ASSERT_NE(sheet, nullptr);
    BXVirtualDataBase* made = sheet->GetVirtualDataBase();
    EXPECT_EQ(Names(made), (std::vector<std::string>{"v_N", "v_Sum", "v_Min", "v_Max", "v_Mean", "v_Median",
                                                     "v_StdDev", "v_StdErr"}));
    // Category a: 1, 2, 3, 100; b: 4 and an undefined value.
    const double a[] = {4, 106, 1, 100, 26.5, 2.5, 49.0068022, 24.5034011};
    // For the values 1, 2, 3 and 100 the squared deviations from the mean 26.5 add up to 7205.
    // Divided by 3 and rooted this is 49.0068, and divided by the root of 4 it gives the standard
    // error 24.5034.
    for (long k = 0; k < 8; ++k) EXPECT_NEAR(made->GetValue(0L, k), a[k], 1e-6) << Names(made)[k];
    EXPECT_EQ(made->GetValue(1L, 0L), 2.0) << "N counts the objects";
    // Unlike N, the mean passes over the undefined value: 4 divided by one value, not by two
    // objects.
    EXPECT_EQ(made->GetValue(1L, 4L), 4.0);
    EXPECT_EQ(made->GetValue(1L, 6L), U) << "one value has no deviation";
    delete sheet;

    // Two-way: only objects with both categories; a pair without objects stays empty.
    int mean[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    // The second grouping variable is column 1. Pair a, x holds 1 and 3 with mean 2, pair a, y
    // holds only 2, and pair b, x holds 4 and an undefined value.
    sheet = CreateSummaryWorksheet(View(), "Data.qws", 0, variables, 1, 1, mean, 1, PivotTableSheetName);
    ASSERT_NE(sheet, nullptr);
    made = sheet->GetVirtualDataBase();
    // With one statistic and plain names, the second category takes the place of the suffix.
    EXPECT_EQ(Names(made), (std::vector<std::string>{"v_x", "v_y"}));
    ASSERT_EQ(made->GetTheNumberOfObjects(), 2);
    EXPECT_EQ(made->GetValue(0L, 0L), 2.0);
    EXPECT_EQ(made->GetValue(0L, 1L), 2.0);
    EXPECT_EQ(made->GetValue(1L, 0L), 4.0);
    // No object has b together with y, so this cell stays undefined rather than becoming 0.
    EXPECT_EQ(made->GetValue(1L, 1L), U);
    delete sheet;

    int none[9] = {};
    // With all statistics off there is nothing to make, so no window may be opened.
    EXPECT_EQ(CreateSummaryWorksheet(View(), "Data.qws", 0, variables, 1, -1, none, 1, PivotTableSheetName), nullptr);
}

TEST_F(DerivedWorksheetsTest, ASummaryWorksheetAsSeen)
{
    Open({{"rock", kMenuText}, {"SiO2", kMenuNumber}, {"MgO", kMenuNumber}}, 6);
    SetTexts(0, {"basalt", "granite", "basalt", "andesite", "granite", "basalt"});
    SetNumbers(1, {48.5, 72.1, 49.9, 58.2, 71.4, 50.3});
    SetNumbers(2, {7.9, 0.6, 8.4, 3.3, U, 6.8});
    long variables[] = {1, 2};
    int statistics[9] = {1, 0, 0, 0, 1, 0, 1, 0, 0};
    BXTableWindow* sheet =
        CreateSummaryWorksheet(View(), "Rocks.qws", 0, variables, 2, -1, statistics, 0, PivotTableSheetName);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Names(sheet->GetVirtualDataBase()),
              (std::vector<std::string>{"rock", "SiO2_N", "MgO_N", "SiO2_Mean", "MgO_Mean", "SiO2_StdDev", "MgO_StdDev"}));
    // Granite is row 1 because categories come in order of first appearance, after basalt. Column
    // 3 is SiO2_Mean, as all variables of one statistic stand together: (72.1 + 71.4) / 2 = 71.75.
    EXPECT_NEAR(sheet->GetVirtualDataBase()->GetValue(1L, 3L), 71.75, 1e-9);
    // Drawn before the picture is taken, so that the saved image shows the finished table.
    sheet->Draw();
    const std::string png = ReviewPicturePath("derived-summary.png");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({sheet->GetWindowPtr()}, png.c_str()), 1);
}

TEST_F(DerivedWorksheetsTest, TheWorksheetCommandTitlesItsSummaryAfterTheSource)
{
    Open({{"g", kMenuText}, {"v", kMenuNumber}}, 2);
    window->SetWindowTitle("Rocks.qws");
    char name[64];
    // Uses up four sheet numbers, so the summary made below must bear the fifth.
    for (int i = 0; i < 4; ++i) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    long variables[] = {1};
    int mean[9] = {0, 0, 0, 0, 1, 0, 0, 0, 1};
    window->CreateNewWorksheetBasedOnGroupVariableAndSelectionListSummary(0, variables, 1, -1, mean, 0);
    BXTableWindow* sheet = MadeSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_STREQ(sheet->GetPointerToWindowTitle(), "PivotTable From Rocks(5).qws");
    // Each call takes a fresh number, hence 6 after the 5 above. The ending is removed where it
    // stands, even in the middle of a title.
    EXPECT_EQ(PivotTableSheetName("a.QWS b"), "PivotTable From a b(6).qws");
}

// ---- merging ------------------------------------------------------------------------------------

TEST_F(DerivedWorksheetsTest, MergedTextsByKind)
{
    // Together these texts have 4500 characters, more than one merged text takes, while the first
    // alone fits with a separator and one more letter.
    const std::string big(3000, 'x'), other(1500, 'y');
    const std::string longSeparator(300, '-');
    struct Case {
        std::vector<std::string> texts;
        int kind;
        std::string separators, merged;
    };
    // A caret divides the separators into a list used in turn: "-^+" puts "-" into the first gap
    // and "+" into the second. Without a caret the whole string goes into every gap, even at 300
    // characters. An empty text is skipped and uses up no separator, so "ab", "", "cd" becomes
    // "ab-cd".
    const std::vector<Case> cases = {
        {{"ab", "", "cd"}, 2, "-^+", "ab-cd"},
        {{"ab", "c", "de"}, 2, "-^+", "ab-c+de"},
        {{"ab", "c", "de"}, 2, ", ", "ab, c, de"},
        {{"ab", "c", "de"}, 2, longSeparator, "ab" + longSeparator + "c" + longSeparator + "de"},
        // A text that no longer fits is left out and uses no separator.
        {{big, other, "z"}, 2, "1^2^", big + "1z"},
        {{"abc", "d", "xyz"}, 3, "", "abc"},
        {{"abc", "d", "xy"}, 4, "", "d"},
        {{"abc", "d", "xy"}, 0, "", "d"},
        {{"", "d", "xy"}, 1, "", "d"},
        {{"", "", ""}, 2, "-", ""},
    };
    Open({{"a", kMenuText}, {"b", kMenuText}, {"c", kMenuText}, {"n", kMenuNumber}}, (int)cases.size());
    for (size_t i = 0; i < cases.size(); ++i)
        for (long v = 0; v < 3; ++v) View()->SetTextValue(static_cast<long>(i), v, cases[i].texts[v].c_str());
    // Each kind runs over every row; the case's own row is checked.
    for (size_t i = 0; i < cases.size(); ++i) {
        // The indices stay valid through all rounds, because each new column goes in at index 3
        // and pushes the earlier results to the right.
        long variables[] = {0, 1, 2};
        // A name of its own per round lets the check below tell the new column from those of
        // earlier rounds.
        std::string name = "m" + std::to_string(i), separators = cases[i].separators;
        window->DoMergeTheColumnsToNewColumn(variables, 3, name.data(), separators.data(), cases[i].kind);
        ASSERT_STREQ(View()->GetPointerToVariableName(3), name.c_str()) << "inserted after the last merged column";
        EXPECT_EQ(Text(View(), static_cast<long>(i), 3), cases[i].merged) << "case " << i;
    }
}

TEST_F(DerivedWorksheetsTest, MergedNumbersTakeTheFirstDefinedValueAndMixedTypesAreRefused)
{
    Open({{"a", kMenuNumber}, {"t", kMenuText}, {"b", kMenuNumber}}, 3);
    // The rows cover the three situations: both values defined, where the first wins, only the
    // second defined, and neither, which leaves the result undefined.
    SetNumbers(0, {1, U, U});
    SetNumbers(2, {2, 3, U});
    long variables[] = {0, 2};
    char name[] = "m", none[] = "";
    window->DoMergeTheColumnsToNewColumn(variables, 2, name, none, 2);
    // The text column between the two is not part of the merge; the new column follows b, the last
    // one merged.
    ASSERT_EQ(Names(View()), (std::vector<std::string>{"a", "t", "b", "m"}));
    EXPECT_EQ(View()->GetValue(0L, 3L), 1.0);
    EXPECT_EQ(View()->GetValue(1L, 3L), 3.0);
    EXPECT_EQ(View()->GetValue(2L, 3L), U);
    long mixed[] = {0, 1};
    // A number column and a text column cannot be merged, so the column count must stay at 4.
    window->DoMergeTheColumnsToNewColumn(mixed, 2, name, none, 2);
    EXPECT_EQ(View()->GetTheNumberOfVariables(), 4);
}

// ---- stacking -----------------------------------------------------------------------------------

TEST_F(DerivedWorksheetsTest, StackingWritesOneLabelledRowPerEntry)
{
    struct Case {
        // A value of -10 labels each entry with its column's name, -1 with its object's name, and
        // an index from 0 with the text of that column.
        long labelSource;
        // With byObject the entries go row by row through the columns (a, b, a, b), otherwise
        // column by column. With skipEmpty an undefined entry takes no row, so row 1 of a leaves
        // five entries out of six.
        int byObject, skipEmpty;
        std::vector<std::string> labels;
        std::vector<double> data;
    };
    // Column a holds 0, 1, 2 (with row 1 undefined), column b 10, 11, 12; column g labels.
    const std::vector<Case> cases = {
        {-10, 0, 0, {"a", "a", "a", "b", "b", "b"}, {0, U, 2, 10, 11, 12}},
        {-10, 1, 0, {"a", "b", "a", "b", "a", "b"}, {0, 10, U, 11, 2, 12}},
        {-1, 0, 1, {"0", "2", "0", "1", "2"}, {0, 2, 10, 11, 12}},
        {3, 1, 1, {"p", "p", "q", "r", "r"}, {0, 10, 11, 2, 12}},
    };
    // Stacking changes the source sheet, so each case opens a fresh one.
    for (const Case& c : cases) {
        Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"x", kMenuNumber}, {"g", kMenuText}}, 3);
        View()->SetValue(1L, 0L, U);
        SetTexts(3, {"p", "q", "r"});
        long variables[] = {0, 1};
        char label[] = "L", data[] = "D";
        window->DoStackColumnsToNewColumns(c.labelSource, variables, 2, label, data, c.byObject, c.skipEmpty);
        // The two new columns follow the last stacked one and push x and g to the right. The label
        // source 3 in the last case is the index of g before that insertion.
        ASSERT_EQ(Names(View()), (std::vector<std::string>{"a", "b", "L", "D", "x", "g"}));
        // The sheet grows to hold the entries, to 6 rows or to 5 when one is skipped, and never
        // shrinks below its own 3.
        EXPECT_EQ(View()->GetTheNumberOfObjects(), std::max<long>(3, static_cast<long>(c.labels.size())));
        for (size_t r = 0; r < c.labels.size(); ++r) {
            EXPECT_EQ(Text(View(), static_cast<long>(r), 2), c.labels[r]) << "row " << r;
            EXPECT_EQ(View()->GetValue(static_cast<long>(r), 3L), c.data[r]) << "row " << r;
        }
        delete window;
        window = nullptr;
    }
}

TEST_F(DerivedWorksheetsTest, StackedTextsSkipEmptyTextsWhenAsked)
{
    Open({{"s", kMenuText}, {"t", kMenuText}}, 2);
    SetTexts(0, {"a", ""});
    SetTexts(1, {"b", "c"});
    long variables[] = {0, 1};
    char label[] = "L", data[] = "D";
    // The empty text of s is skipped, so three entries remain: a from s, then b and c from t. They
    // need one row more than the sheet had.
    window->DoStackColumnsToNewColumns(-10, variables, 2, label, data, 0, 1);
    ASSERT_EQ(Names(View()), (std::vector<std::string>{"s", "t", "L", "D"}));
    EXPECT_EQ(View()->GetVariableMenuIntegerTypeNumFromVariableList(3), kMenuText);
    // Joining the three rows checks their order and at the same time that no empty text lies
    // between them.
    EXPECT_EQ(Text(View(), 0, 3) + Text(View(), 1, 3) + Text(View(), 2, 3), "abc");
    EXPECT_EQ(Text(View(), 1, 2), "t");
}

TEST_F(DerivedWorksheetsTest, UndoTakesBackTheWholeStackOrNothing)
{
    // Skipping the missing values, the two entries fit the three rows: Undo removes both
    // new columns. Without skipping, the six entries add rows, which Undo cannot take back,
    // so there is nothing to undo and both columns stay.
    for (int skipEmpty : {1, 0}) {
        Open({{"a", kMenuNumber}, {"b", kMenuNumber}, {"x", kMenuNumber}}, 3);
        // Leaves only row 0 defined in a and b: two entries when the undefined ones are skipped,
        // six when they are kept.
        for (long o : {1L, 2L})
            for (long v : {0L, 1L}) View()->SetValue(o, v, U);
        long variables[] = {0, 1};
        char label[] = "L", data[] = "D";
        window->DoStackColumnsToNewColumns(-10, variables, 2, label, data, 0, skipEmpty);
        ASSERT_EQ(Names(View()), (std::vector<std::string>{"a", "b", "L", "D", "x"}));
        InternalClipboard* undo = TheApplicationClipboards()->GetUndoClipboard();
        // The loop value is also the expected answer: 1 when the stack fitted the existing rows, 0
        // when it added some.
        EXPECT_EQ(undo->IsThereAnUndoObject(), skipEmpty) << skipEmpty;
        window->DoUndoCommand();
        EXPECT_EQ(Names(View()), skipEmpty ? (std::vector<std::string>{"a", "b", "x"})
                                           : (std::vector<std::string>{"a", "b", "L", "D", "x"}))
            << skipEmpty;
        // Without skipping, the six rows remain after the undo command, which had nothing to take
        // back.
        EXPECT_EQ(View()->GetTheNumberOfObjects(), skipEmpty ? 3 : 6);
        delete window;
        window = nullptr;
    }
}

} // namespace
