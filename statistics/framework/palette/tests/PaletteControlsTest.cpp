// The palette's control services and result output, through the recording palette that
// serves them as the palette does: the announcement rules, the standard pop-ups and their
// translators, the readings and selections, a record restored into new controls, and the
// exact bytes of every output form.
#include "statistics/framework/palette/PaletteControls.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Keeps the user's decimal separator for the test and puts it back.
class SeparatorScope {
public:
    // The initialiser list saves the old separator before the body overwrites it. The destructor
    // also puts it back when a failed assertion leaves the test early.
    explicit SeparatorScope(char separator) : saved(TheGlobalApplicationFlags->decimalSeparator)
    {
        TheGlobalApplicationFlags->decimalSeparator = separator;
    }
    ~SeparatorScope() { TheGlobalApplicationFlags->decimalSeparator = saved; }

private:
    char saved;
};

// Lets literals go to the palette's calls that take char*. The text may only be read there, as
// writing to a literal is undefined behaviour.
char* Text(const char* text) { return const_cast<char*>(text); }

// An announcement is accepted when its index equals the number of browsers announced so far, up to
// five. Thus 3 is refused after 0 and 1, and accepted once 2 has come. Index 0 is the exception:
// it is taken at any of the points tried here and starts the sequence over.
TEST(PaletteControlsTest, BrowsersMustFollowOnAndStopAtFive)
{
    StatisticsPaletteControls c;
    EXPECT_EQ(c.InstallVariablesBrowser(1, "B1", 9), 0);   // before browser 0
    EXPECT_EQ(c.InstallVariablesBrowser(0, "B0", 9), 1);
    EXPECT_EQ(c.InstallVariablesBrowser(1, "B1", 2), 1);
    EXPECT_EQ(c.InstallVariablesBrowser(3, "B3", 9), 0);   // after 0 and 1
    EXPECT_EQ(c.InstallVariablesBrowser(2, "B2", 9), 1);
    EXPECT_EQ(c.InstallVariablesBrowser(3, "B3", 9), 1);
    EXPECT_EQ(c.InstallVariablesBrowser(4, "B4", 9), 1);
    EXPECT_EQ(c.InstallVariablesBrowser(5, "B5", 9), 0);   // a sixth
    ASSERT_EQ(c.Build(), 1);
    ASSERT_EQ(c.browsers.size(), 5u);
    EXPECT_EQ(c.browsers[1].flags, 2u);
    EXPECT_EQ(c.HowmanyListBoxes(), 5);
    // Browser 0 starts anew.
    EXPECT_EQ(c.InstallVariablesBrowser(0, "Again", 2), 1);
    EXPECT_EQ(c.GetAnnouncedBrowserCount(), 1);
    EXPECT_EQ(c.queuedBrowsers.size(), 1u);
}

TEST(PaletteControlsTest, NothingIsBuiltWithoutABrowser)
{
    StatisticsPaletteControls c;
    EXPECT_EQ(c.InstallEditField(0, "Level:", "1", false), 1);
    // Build needs an announced browser, and when it refuses it leaves the queued field where it
    // was.
    EXPECT_EQ(c.Build(), 0);
    EXPECT_TRUE(c.editFields.empty());
    EXPECT_EQ(c.queuedEditFields.size(), 1u);   // waits for the next announcement
}

// The index given at the announcement does not decide the place: boxes announced as 0, 5 and 2
// land at 0, 1 and 2, and later calls must use those places. In the same way the well announced as
// 7 is renamed through index 1.
TEST(PaletteControlsTest, CheckBoxesAndWellsAppendWhateverTheirIndex)
{
    StatisticsPaletteControls c;
    c.InstallVariablesBrowser(0, "B", 9);
    EXPECT_EQ(c.InstallCheckBox(0, "a", 1), 1);
    EXPECT_EQ(c.InstallCheckBox(5, "b", 0), 1);
    EXPECT_EQ(c.InstallCheckBox(2, "c", 1), 1);
    c.CheckboxLayout("Group", 0, 0, 2, 3);
    EXPECT_EQ(c.InstallStaticTextImageWell(0, "w0"), 1);
    EXPECT_EQ(c.InstallStaticTextImageWell(7, "w1"), 1);
    ASSERT_EQ(c.Build(), 1);
    ASSERT_EQ(c.checkBoxes.size(), 3u);
    EXPECT_EQ(c.checkBoxes[1].title, "b");
    // Control type 2 reads a check box: 1 or 0 for its state, and -1 where there is no such box.
    EXPECT_EQ(c.GetControlValueForControlType(2, 0), 1);
    EXPECT_EQ(c.GetControlValueForControlType(2, 1), 0);
    EXPECT_EQ(c.GetControlValueForControlType(2, 2), 1);
    EXPECT_EQ(c.GetControlValueForControlType(2, 3), -1);
    EXPECT_EQ(c.checkBoxGroups[0].columns, 3);
    EXPECT_EQ(c.checkBoxGroupTitles, std::vector<std::string>{"Group"});
    EXPECT_EQ(c.textWells, (std::vector<std::string>{"w0", "w1"}));
    c.RenameStaticTextImageWell(1, "Training");
    EXPECT_EQ(c.textWells[1], "Training");
}

TEST(PaletteControlsTest, FixedSlotsRefuseTheOverflowAndKeepTheQueues)
{
    StatisticsPaletteControls c;
    const char* five[] = {"Compute", "a", "b", "c", "d", "e"};
    // The count argument decides how many of the six texts are used. The same array serves for a
    // refused row of six, a refused empty row and an accepted row of five.
    EXPECT_EQ(c.InstallActionButtonRow(0, five, 6), 0);   // six buttons in a row
    EXPECT_EQ(c.InstallActionButtonRow(0, five, 0), 0);
    EXPECT_EQ(c.InstallActionButtonRow(0, five, 5), 1);
    EXPECT_EQ(c.InstallActionButtonRow(2, five, 1), 0);
    EXPECT_EQ(c.queuedButtonRows.size(), 1u);
    const char* items[] = {"x"};
    // Forty is the limit for each of these four kinds. The loop fills them exactly, so the next
    // announcement of each is refused and the queues checked below stay at 40.
    for (int i = 0; i < 40; ++i) {
        ASSERT_EQ(c.InstallCheckBox(i, "box", 0), 1);
        ASSERT_EQ(c.InstallEditField(i, "field", "", false), 1);
        ASSERT_EQ(c.InstallPopUpMenu(i, "pop", 1, items, 1), 1);
        ASSERT_EQ(c.InstallStaticTextImageWell(i, "well"), 1);
    }
    EXPECT_EQ(c.InstallCheckBox(40, "box", 0), 0);
    EXPECT_EQ(c.InstallEditField(40, "field", "", false), 0);
    EXPECT_EQ(c.InstallPopUpMenu(40, "pop", 1, items, 1), 0);
    EXPECT_EQ(c.InstallStaticTextImageWell(40, "well"), 0);
    EXPECT_EQ(c.InstallPopUpMenu(0, "pop", 1, items, 0), 0);
    EXPECT_EQ(c.queuedCheckBoxes.size(), 40u);
    EXPECT_EQ(c.queuedPopUps.size(), 40u);
}

TEST(PaletteControlsTest, StandardPopUpsAndTranslators)
{
    // A negative kind picks a standard pop-up, for which the caller passes neither label nor
    // items. The initial argument is not always the value the control opens with: for kind -8 an
    // initial 0 gives 1 and 2 gives 2, but for -9 an initial 1 opens at 3 of 4, and for -11 at 5
    // of 6. The last case is a refused kind, so its remaining columns are not used.
    struct Case {
        long kind;
        long initial;
        int result;
        const char* label;
        size_t items;
        long value;
        const char* shown;
    } cases[] = {
        {-1, 0, 1, "Apply Pre-Processing:", 13, 1, "None"},
        {-2, 0, 1, "Place Graph:", 2, 1, "Replace Active Chart Pane"},
        {-3, 0, 1, "Stage Two Pre-Processing:", 7, 1, "None"},
        {-8, 2, 1, "Output:", 2, 2, "Auto-Generated Worksheet"},
        {-8, 0, 1, "Output:", 2, 1, "Table"},
        {-9, 1, 1, "Output:", 4, 3, "Table & Diamand Plot With CI(PEV)"},
        {-11, 1, 1, "Output:", 6, 5, "Table & Mean Difference Plot"},
        {-100, 1, 1, "Apply Pre-Processing:", 10, 1, "None"},
        {-13, 1, 0, nullptr, 0, 0, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.kind);
        RecordingStatisticsPalette palette;
        char browser[] = "B";
        palette.InstallVariablesBrowserInStatPalette(0, browser, 9);
        ASSERT_EQ(palette.InstallPopUpMenuInStatPalette(0, nullptr, static_cast<int>(k.initial), nullptr, k.kind), k.result);
        if (!k.result) continue;
        palette.TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
        const auto& popUp = palette.controls.popUps.at(0);
        EXPECT_EQ(popUp.label, k.label);
        EXPECT_EQ(popUp.items.size(), k.items);
        EXPECT_EQ(palette.GetControlValueForControlType(1, 0), k.value);
        // Control values count from 1, the items from 0.
        EXPECT_EQ(popUp.items.at(static_cast<size_t>(k.value - 1)), k.shown);
    }
    RecordingStatisticsPalette p;
    // Pairs of a pop-up position going in and the primary pop-up's position coming out. The
    // distance between them is not constant: secondary 2 stays 2, 4 becomes 6 and 7 becomes 10. A
    // position outside the range, such as 0 or 8 there, falls back to 1.
    const std::pair<long, long> secondary[] = {{1, 1}, {2, 2}, {4, 6}, {7, 10}, {8, 1}, {0, 1}};
    const std::pair<long, long> ternary[] = {{2, 3}, {5, 6}, {8, 11}, {9, 1}};
    const std::pair<long, long> factor[] = {{6, 8}, {2, 4}, {10, 13}, {11, 1}, {-3, 1}};
    for (auto [in, out] : secondary) EXPECT_EQ(p.TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(in), out) << in;
    for (auto [in, out] : ternary) EXPECT_EQ(p.TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(in), out) << in;
    for (auto [in, out] : factor) EXPECT_EQ(p.TranslateFromFactorToPrimaryPopUpMenuInStatPalette(in), out) << in;
}

TEST(PaletteControlsTest, EditFieldReadings)
{
    // Has to be in place before the fields are announced and built, as the default "0.05" is
    // turned into the user's form on the way.
    SeparatorScope comma(',');
    StatisticsPaletteControls c;
    c.InstallVariablesBrowser(0, "B", 9);
    for (int i = 0; i < 4; ++i) c.InstallEditField(i, "f", "", false);
    c.InstallEditField(4, "Level:", "0.05", true);
    ASSERT_EQ(c.Build(), 1);
    c.SetEditText(0, "12.7");
    c.SetEditText(1, "1,5");
    c.SetEditText(2, "");
    c.SetEditText(3, "abc");
    EXPECT_EQ(c.editFields[4].text, "0,05");   // the user's separator
    // A whole-number reading takes the leading integer and drops the rest, so "12.7" gives 12
    // although the separator is a comma. "abc" has no leading integer and gives 0, while the
    // floating reading of the same field gives UNDEFINED_VALUE.
    EXPECT_EQ(c.GetControlValueForControlType(3, 0), 12);
    EXPECT_DOUBLE_EQ(c.GetFloatControlValueForControlType(3, 1), 1.5);
    EXPECT_EQ(c.GetFloatControlValueForControlType(3, 2), UNDEFINED_VALUE);
    EXPECT_EQ(c.GetDFPControlValueForControl(3), UNDEFINED_VALUE);
    EXPECT_EQ(c.GetControlValueForControlType(3, 3), 0);
    EXPECT_EQ(c.GetControlValueForControlType(3, 9), -1);
    // Whole numbers beyond the int range read as its nearest end, not as wrapped bits.
    const std::pair<const char*, long> kWhole[] = {{" -7 runs", -7},           {"+3", 3},
                                                   {"4294967298", INT_MAX},    {"-4294967298", INT_MIN},
                                                   {"99999999999999999999999", INT_MAX}, {"2147483647", INT_MAX}};
    for (auto [text, value] : kWhole) {
        c.SetEditText(0, text);
        EXPECT_EQ(c.GetControlValueForControlType(3, 0), value) << text;
    }
    c.SetEditText(0, "12.7");
    // A missing control reads differently by call: UNDEFINED_VALUE here, but -1 from the two
    // readings that take a control type.
    EXPECT_EQ(c.GetDFPControlValueForControl(9), UNDEFINED_VALUE);
    EXPECT_EQ(c.GetControlValueForControlType(1, 0), -1);
    EXPECT_EQ(c.GetFloatControlValueForControlType(1, 0), -1.0);
    EXPECT_EQ(c.GetControlValueForControlType(7, 0), -1);
    char out[kStatControlTextSize];
    c.GetStrControlValueForControl(1, out);
    EXPECT_STREQ(out, "1,5");
    c.SetEditText(1, std::string(300, 'x').c_str());
    // An overlong text comes back empty rather than cut. The buffer still held "1,5" from the call
    // before, so the empty result also shows that it was written.
    c.GetStrControlValueForControl(1, out);   // too long for the 255 bytes
    EXPECT_STREQ(out, "");
    c.GetStrControlValueForControl(9, out);
    EXPECT_STREQ(out, "");
}

TEST(PaletteControlsTest, SelectionsAreAscendingRowsWithACount)
{
    RecordingStatisticsPalette palette;
    char b0[] = "Many", b1[] = "One";
    palette.InstallVariablesBrowserInStatPalette(0, b0, kStatBrowserMultipleSelection);
    palette.InstallVariablesBrowserInStatPalette(1, b1, kStatBrowserMultipleSelection);
    palette.TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(1);
    ASSERT_EQ(palette.controls.SetSelectedRows(0, {4, 1, 7}), 1);
    long count = -1;
    // The array belongs to the caller, and the unique_ptr frees it with delete[]. The rows went in
    // as 4, 1, 7 and come out ascending, so the first selected item below is 1, the lowest row.
    std::unique_ptr<long[]> rows(palette.GetSelectionListForVariableList(0, &count));
    ASSERT_EQ(count, 3);
    EXPECT_EQ(std::vector<long>(rows.get(), rows.get() + 3), (std::vector<long>{1, 4, 7}));
    std::unique_ptr<long[]> extra(palette.GetSelectionListForVariableListAllocateOneExtra(0, &count));
    ASSERT_EQ(count, 3);
    extra[3] = 99;   // the free slot (the sanitizers see an overrun)
    EXPECT_EQ(palette.GetDataBrowserFirstSelectedItemOf(0), 1);
    // Null is returned both for a browser that does not exist and for one with nothing selected,
    // so a caller must test the pointer before reading rows.
    EXPECT_EQ(palette.GetSelectionListForVariableList(5, &count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(palette.GetSelectionListForVariableList(1, &count), nullptr);   // nothing selected
    EXPECT_EQ(palette.GetDataBrowserFirstSelectedItemOf(1), -1);
    EXPECT_EQ(palette.GetDataBrowserFirstSelectedItemOf(5), -1);

    palette.controls.SetSelectedRows(1, {2, 5});
    // Narrowing the browser to single selection leaves the lower of rows 2 and 5 as its selection.
    palette.SetDataBrowserSelectionFlags(1, kStatBrowserSingleSelection);
    std::unique_ptr<long[]> single(palette.GetSelectionListForVariableList(1, &count));
    ASSERT_EQ(count, 1);
    EXPECT_EQ(single[0], 2);

    palette.ClearAllSelectionsInStatDataBrowsers();
    EXPECT_EQ(palette.GetDataBrowserFirstSelectedItemOf(0), -1);
    // Control type 4 addresses the browsers, and the final 0 disables the one at the given index.
    palette.EnableControlForControlType(4, 0, 0);
    EXPECT_FALSE(palette.controls.browsers[0].enabled);
    palette.EnableControlForControlType(4, 9, 0);   // missing: ignored
}

TEST(PaletteControlsTest, ARecordOfTheControlsComesBackInNewControls)
{
    StatisticsPaletteControls before;
    const char* items[] = {"a", "b", "c"};
    before.InstallVariablesBrowser(0, "B", 9);
    before.InstallPopUpMenu(0, "P", 1, items, 3);
    before.InstallCheckBox(0, "C", 1);
    before.InstallEditField(0, "E", "", false);
    ASSERT_EQ(before.Build(), 1);
    // The values set from here on differ from those the second set of controls is announced with,
    // so a restore that did nothing would show.
    before.SetSelectedRows(0, {3, 0});
    before.SetPopUpValue(0, 3);
    before.SetCheckBoxValue(0, 0);
    // 70 two-byte characters are cut to what the record's 64 bytes hold, at a character boundary.
    std::string longText;
    for (int i = 0; i < 70; ++i) longText += "\xC3\xA9";
    before.SetEditText(0, longText.c_str());
    std::unique_ptr<StatisticsSelectionAndDefaultRecord> record(before.CreateRecord());
    ASSERT_NE(record, nullptr);
    // The 64 bytes include the terminator, which leaves 63 for text. Thirty-one characters fill 62
    // and a 32nd would need 64, so 62 of the 140 bytes remain.
    EXPECT_EQ(std::string(record->editTexts[0]), longText.substr(0, 62));

    StatisticsPaletteControls after;
    after.InstallVariablesBrowser(0, "B", 9);
    after.InstallPopUpMenu(0, "P", 1, items, 3);
    after.InstallCheckBox(0, "C", 1);
    after.InstallEditField(0, "E", "default", false);
    ASSERT_EQ(after.Build(), 1);
    after.RestoreRecord(record.get());
    EXPECT_EQ(after.GetDataBrowserFirstSelectedItemOf(0), 0);
    EXPECT_EQ(after.browsers[0].selected.size(), 2u);
    EXPECT_EQ(after.GetControlValueForControlType(1, 0), 3);
    EXPECT_EQ(after.GetControlValueForControlType(2, 0), 0);
    EXPECT_EQ(after.editFields[0].text, longText.substr(0, 62));
    after.RestoreRecord(nullptr);   // ignored
}

TEST(PaletteControlsTest, OutputFormsWriteTheirExactBytes)
{
    const double u = UNDEFINED_VALUE;
    RecordingStatisticsPalette p;
    struct Case {
        std::function<void()> write;
        std::string bytes;
    };
    // Calls with text alone end in a line feed, those with numbers in a carriage return, and
    // InsertTextInResultBox adds no ending. An undefined value before a defined one leaves its
    // cell empty but keeps the tab; six undefined values leave just the ending. In OutputValue the
    // fifth number gets four decimals, so 0.5 becomes 0.5000. A trailing precision of 2 gives
    // 3.14, and -1 the exponent form. OutputValueAndDelta appends the difference, 5 - 3 = 2. The 4
    // for the bullet text counts Mac Roman bytes, not the six of the UTF-8 result.
    const std::vector<Case> cases = {
        {[&] { p.OutputTextAtInsertionPos(Text("line")); }, "line\n"},
        {[&] { p.OutputTextAtInsertionPos(Text("a"), Text("b")); }, "ab\n"},
        {[&] { p.OutputTextAtInsertionPos(Text("a"), Text("b"), Text("c"), Text("d")); }, "abcd\n"},
        {[&] { p.OutputValue(Text("N "), 12); }, "N 12\r"},
        {[&] { p.OutputValue(Text("s"), 1, u, 3); }, "s1\t\t3\r"},
        {[&] { p.OutputValue(Text("s"), 0.5, 0.5, 0.5, 0.5, 0.5); }, "s0.5\t0.5\t0.5\t0.5\t0.5000\r"},
        {[&] { p.OutputValue(Text("s"), 1, 2, 3, 4, 5, 6); }, "s1\t2\t3\t4\t5.0000\t6\r"},
        {[&] { p.OutputTextAtInsertionPos(Text("pi "), 3.14159, 2); }, "pi 3.14\r"},
        {[&] { p.OutputTextAtInsertionPos(Text("pi "), 3.14159, -1); }, "pi 3.141590e+00\r"},
        {[&] { p.OutputTextAtInsertionPos(Text("x="), 2.5); }, "x=2.5\r"},
        {[&] { p.OutputTextAtInsertionPos(u, u, u, u, u, 1.5, 1); }, "\t\t\t\t\t1.5\r"},
        {[&] { p.OutputTextAtInsertionPos(u, u, u, u, u, u, 1); }, "\r"},
        {[&] { p.OutputTextAtInsertionPos(1, 2, 3, 4, 5, 6, 0); }, "1\t2\t3\t4\t5\t6\r"},
        {[&] { p.OutputValueAndDelta(Text("d "), 5, 3); }, "d 5\t3\tDif:\t2\r"},
        {[&] { p.InsertTextInResultBox(Text("nothing"), 0); }, ""},
        {[&] { p.InsertTextInResultBox(Text("abc"), 2); }, "ab"},
        {[&] { p.InsertTextInResultBox(Text("\xA5 mu"), 4); }, "\xE2\x80\xA2 mu"},   // Mac Roman bullet
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // One palette serves all the cases, so its text is emptied to leave just what this case
        // writes.
        p.text.clear();
        cases[i].write();
        EXPECT_EQ(p.text, cases[i].bytes) << i;
    }
    // Comes after the loop because the table's expected bytes are written with a decimal point.
    SeparatorScope comma(',');
    p.text.clear();
    p.OutputValue(Text("v "), 2.5);
    EXPECT_EQ(p.text, "v 2,5\r");
    // Text always goes to the end.
    p.OutputTextAtInsertionPos(Text("next"));
    EXPECT_EQ(p.text, "v 2,5\rnext\n");
}

} // namespace
