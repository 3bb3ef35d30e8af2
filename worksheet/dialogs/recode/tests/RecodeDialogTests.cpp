// The two recoding sheets over a worksheet: texts recoded many-to-one and by pairs (case,
// blank cells, pair chains, whole long cells), the two snapshots behind Undo and
// Restore-and-Close, the close question, the pane switch and its animation, the mirrored
// scroll bar, and numeric ranges into categories with their open-ended checks.
#include "app/application/ApplicationCommands.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "worksheet/dialogs/ChangeNumericRangeToCategoryDialog.h"
#include "worksheet/dialogs/ChangeValuesToValueDialog.h"
#include "worksheet/dialogs/recode/WorksheetScrollMirror.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// Shared fixture: OpenWith fills a two-column worksheet, OpenTextRecoding or OpenRangeRecoding
// selects columns and has the command open its sheet, and the test then drives that sheet by item
// numbers through HandleItemHit and reads the outcome back with Texts(). The numbers belong to one
// sheet only: Undo is item 39 in the text sheet but item 3 in the range sheet, while item 3 in the
// text sheet turns on case sensitivity.
class RecodeSheetTest : public CommandTest {
protected:
    // Column 0 a number column of `numbers`, column 1 a text column of `texts`.
    void OpenWith(const std::vector<double>& numbers, const std::vector<std::string>& texts)
    {
        // The longer list sets the row count, so OpenWith({}, texts) gives rows whose number
        // column is never filled.
        const int rows = static_cast<int>(std::max(numbers.size(), texts.size()));
        OpenCommandWindow({{"n", kMenuNumber}, {"t", kMenuText}}, rows);
        BXDataSheet* sheet = command->GetVirtualDataBase()->GetDataSheet(0);
        for (size_t r = 0; r < numbers.size(); ++r) sheet->SetValue(static_cast<long>(r), "n", numbers[r]);
        for (size_t r = 0; r < texts.size(); ++r) sheet->SetValue(static_cast<long>(r), "t", texts[r].c_str());
        // Listening starts after the cells are filled and the change mark is cleared last, so
        // Changed() answers only for what the test does from here on.
        ListenToTheSheet();
        command->ForgetChanges();
    }
    ChangeValuesToValueDialog* OpenTextRecoding()
    {
        // Columns are counted from 1 in a selection, so 2 to 2 is the text column that Texts()
        // reads as index 1. The tests assert the returned pointer before using it, since it is
        // null when no sheet was opened.
        command->SetVariableRangeCellSelection(2, 2, 0);
        command->DoWorkSheetRecodeTextData();
        return static_cast<ChangeValuesToValueDialog*>(command->recodeTextDialog);
    }
    ChangeNumericRangeToCategoryDialog* OpenRangeRecoding()
    {
        // Both columns are selected, the numbers as source and the texts as target; the range test
        // confirms them as indices 0 and 1.
        command->SetVariableRangeCellSelection(1, 2, 0);
        command->DoWorkSheetRecodeNumericRangeToCat();
        return static_cast<ChangeNumericRangeToCategoryDialog*>(command->numericRangeToCategoryDialog);
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> out;
        BXVirtualDataBase* view = command->GetVirtualDataBase();
        for (long r = 0; r < view->GetTheNumberOfObjects(); ++r) {
            const char* t = view->GetPointerToTextValue(r, 1);
            // A null text counts as an empty cell, so the expected lists can simply write "" for
            // it.
            out.emplace_back(t ? t : "");
        }
        return out;
    }
    // A press into the field as the field's control receives it before it places the caret.
    static void PressInto(BaseDialog* d, short field)
    {
        // The event carries the control as a parameter and goes straight to that control's target,
        // so no mouse position has to be worked out.
        ControlRef control = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), field);
        EventRef event = nullptr;
        // A failed assertion leaves only PressInto, not the test; Put goes on and its own check of
        // the tick box reports the row that stayed off.
        ASSERT_EQ(CreateEvent(nullptr, kEventClassMouse, kEventMouseDown, 0, 0, &event), noErr);
        SetEventParameter(event, kEventParamControlRef, typeControlRef, sizeof control, &control);
        SendEventToEventTarget(event, GetControlEventTarget(control));
        ReleaseEvent(event);
    }
    // A click into the field (which ticks its row) and the text put in.
    static void Put(BaseDialog* d, short box, short field, const std::string& text)
    {
        // Box 0 means that there is no box to tick for this field, or that its row was ticked by
        // an earlier Put. A box that is already on gets no second press.
        if (box && !UDialogUtils::GetItemValue(d->GetfDialogPtr(), box)) {
            PressInto(d, field);
            EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), box), 1) << "the click ticks the row";
        }
        UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), field, text.c_str());
    }
    static bool Active(BaseDialog* d, short item) { return UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item); }
    void FinishTheAnimation()
    {
        // The timer is stepped by hand, without waiting for real time. The limit of 2000 steps
        // ends the loop even if the animation never does, leaving the layout checks after it to
        // report the trouble.
        ApplicationCommands* app = TheApplicationCommands();
        for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();
    }
};

TEST_F(RecodeSheetTest, TextRecodingsFollowTheRulesOfBothActions)
{
    // Paired in the table with a cell that is one character longer: only the exact cell may
    // change, so a comparison that looked at just the beginning of the text would be caught.
    const std::string longCell(2000, 'q');
    struct Row {
        short box, field;
        std::string text;
    };
    // `action` 0 is many-to-one with `newText` as the target; 1 is the pairs pane, where the
    // targets come from pairTargets and `newText` stays empty.
    struct Case {
        const char* name;
        std::vector<std::string> cells;
        int action;
        bool caseSensitive;
        std::vector<Row> rows;
        std::string newText;
        std::vector<std::string> expected;
    };
    // The last two cases fix how pairs chain. An empty cell turned into X by the first pair is
    // taken up again by the second and ends as Y, but a cell A turned into B stays B, although the
    // second pair turns cells that held B from the start into C. Applying the pairs strictly one
    // after another would give C for both.
    const Case cases[] = {
        {"case off", {"ABC", "Abc", "abc", "x"}, 0, false, {{8, 9, "abc"}}, "N", {"N", "N", "N", "x"}},
        {"case on", {"ABC", "Abc", "abc", "x"}, 0, true, {{8, 9, "abc"}}, "N", {"ABC", "Abc", "N", "x"}},
        {"an empty row takes blank cells", {"", "   ", "a", "b"}, 0, false, {{10, 11, ""}}, "E", {"E", "E", "a", "b"}},
        {"two rows into one", {"a", "b", "c", "d"}, 0, false, {{8, 9, "a"}, {30, 31, "c"}}, "Z", {"Z", "b", "Z", "d"}},
        {"a long cell whole", {longCell, longCell + "r", "", "x"}, 0, true, {{8, 9, longCell}}, "L",
         {"L", longCell + "r", "", "x"}},
        {"empty to X, then X to Y", {"", "X", "a", "b"}, 1, false, {{40, 41, ""}, {43, 44, "X"}}, "", {"Y", "Y", "a", "b"}},
        {"A to B, B to C stops at B", {"A", "B", "a", "c"}, 1, true, {{40, 41, "A"}, {43, 44, "B"}}, "", {"B", "C", "a", "c"}},
    };
    // Runs parallel to `cases` by index, so a new case needs an entry here at the same place, an
    // empty one for many-to-one. The boxes are 0 because putting in the old text has already
    // ticked the pair's row.
    const std::vector<Row> pairTargets[] = {{}, {}, {}, {}, {}, {{0, 42, "X"}, {0, 45, "Y"}}, {{0, 42, "B"}, {0, 45, "C"}}};
    // Each case gets its own window and sheet, so no tick, text or snapshot carries over into the
    // next one.
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        OpenWith({}, c.cells);
        ChangeValuesToValueDialog* d = OpenTextRecoding();
        ASSERT_NE(d, nullptr) << c.name;
        // The pane is switched before any field is filled, since whether the recode button is
        // enabled depends on the ticks of the pane in use.
        if (c.action) d->HandleItemHit(36);
        if (c.caseSensitive) d->HandleItemHit(3);
        for (const Row& r : c.rows) Put(d, r.box, r.field, r.text);
        for (const Row& r : pairTargets[k]) Put(d, r.box, r.field, r.text);
        Put(d, 0, 33, c.newText);
        EXPECT_TRUE(Active(d, 1)) << c.name;
        d->HandleItemHit(1);
        EXPECT_EQ(Texts(), c.expected) << c.name;
        EXPECT_TRUE(command->Changed()) << c.name;
        EXPECT_NE(command->recodeTextDialog, nullptr) << c.name << ": the sheet stays open";
        CloseCommandWindow();
    }
}

// Two snapshots are told apart here. The cells go from a,b,c to b,b,c and then c,c,c. Undo must
// give b,b,c, the state before the latest recoding, and Restore must give a,b,c, the state before
// the first.
TEST_F(RecodeSheetTest, UndoGivesTheLastStateAndRestoreTheFirstAndEachTellsTheUsers)
{
    OpenWith({}, {"a", "b", "c"});
    ChangeValuesToValueDialog* d = OpenTextRecoding();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Recode Text Data");
    // Item 1 recodes, 2 restores and closes, 39 undoes. All three start disabled, as no row is
    // ticked and there is nothing to go back to.
    EXPECT_FALSE(Active(d, 1));
    EXPECT_FALSE(Active(d, 2));
    EXPECT_FALSE(Active(d, 39));
    // Only their controls start disabled: an item disabled in the record would never report
    // its clicks once enabled.
    for (DialogItemIndex item : {1, 2, 39}) {
        DialogItemType type = 0;
        GetDialogItem(d->GetfDialogPtr(), item, &type, nullptr, nullptr);
        EXPECT_EQ(type & kItemDisableBit, 0) << item;
    }
    Put(d, 8, 9, "a");
    Put(d, 0, 33, "b");
    d->HandleItemHit(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "b", "c"}));
    // Row 8 is still ticked from the first recoding, so the texts are replaced directly, without
    // another press.
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 9, "b");
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 33, "c");
    d->HandleItemHit(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"c", "c", "c"}));
    EXPECT_TRUE(Active(d, 2));
    EXPECT_TRUE(Active(d, 39));
    d->HandleItemHit(39);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "b", "c"})) << "the state after the first recoding";
    // A second Undo must not swing back to c,c,c: it writes the same snapshot again and doesn't
    // act as a redo.
    d->HandleItemHit(39);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"b", "b", "c"})) << "the same state again";
    // Both records are emptied first, so that the mark and the single message below can only come
    // from Restore.
    user.messages.clear();
    command->ForgetChanges();
    d->HandleItemHit(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{kDataValuesOrPropertiesChanged});
    // The command still holds the sheet until the close-down has run; only after it is the pointer
    // expected to be null.
    RunTheCloseDown();
    EXPECT_EQ(command->recodeTextDialog, nullptr);
}

// Item 34 closes the sheet. What counts for the question is a text typed by the user, not a tick:
// boxes switched on and off close silently, while a typed text asks even though its row is off.
TEST_F(RecodeSheetTest, ClosingAsksOnlyWhenTypedTextsWereNeverApplied)
{
    OpenWith({}, {"a"});
    ChangeValuesToValueDialog* d = OpenTextRecoding();
    ASSERT_NE(d, nullptr);
    d->HandleItemHit(8);
    d->HandleItemHit(8);
    d->HandleItemHit(34);   // boxes only: no question
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    RunTheCloseDown();
    EXPECT_EQ(command->recodeTextDialog, nullptr);

    // The first sheet is gone by now, so this is a new one with no history of ticks.
    d = OpenTextRecoding();
    ASSERT_NE(d, nullptr);
    // The text is set without a press, so row 8 stays unticked; the call to the key handler below
    // is what makes it count as typed.
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 9, "a");
    // A key typed into the field, as the field's key handler offers it: the box stays off.
    d->CanWeLetTheDefaultHandlerHandleThisEvent(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 9), nullptr,
                                                nullptr);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 8), 0);
    // Answer 2 is Cancel. The close-down is run all the same, to show that no close had been
    // started.
    ScriptStandardAlert(2);
    d->HandleItemHit(34);
    RunTheCloseDown();
    EXPECT_NE(command->recodeTextDialog, nullptr) << "Cancel keeps the sheet";
    // Answer 1 lets the sheet close. The typed text is dropped and the worksheet keeps its "a".
    ScriptStandardAlert(1);
    d->HandleItemHit(34);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    RunTheCloseDown();
    EXPECT_EQ(command->recodeTextDialog, nullptr);
    EXPECT_EQ(Texts(), std::vector<std::string>{"a"});
}

// Positions are measured before the switch and compared after the animation has ended, once for
// the pairs pane and once for the way back, where everything must return to its first place.
TEST_F(RecodeSheetTest, ThePairsPaneOpensBelowTheRowsAndBothKeepTheirTexts)
{
    OpenWith({}, {"a", "b"});
    ChangeValuesToValueDialog* d = OpenTextRecoding();
    ASSERT_NE(d, nullptr);
    const int height = WindowHeight(d);
    const Rect recode = Bounds(d, 1), bar = Bounds(d, 66), row = Bounds(d, 7), pair = Bounds(d, 40);
    Put(d, 8, 9, "kept");
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("recode-text-many-to-one.png").c_str());
    // The action and the radio buttons change at once, so they are checked before the animation is
    // run; sizes are checked only after it.
    d->HandleItemHit(36);
    EXPECT_EQ(d->WhatActionTypeIsActive(), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 35), 0);
    FinishTheAnimation();
    EXPECT_EQ(WindowHeight(d), height + 128);
    EXPECT_EQ(Bounds(d, 1).top, recode.top + 128);
    // The first pair takes a place 26 below the top that the first many-to-one row had, not below
    // its own old position.
    EXPECT_EQ(Bounds(d, 40).top, row.top + 26);
    EXPECT_EQ(Bounds(d, 66).bottom - Bounds(d, 66).top, bar.bottom - bar.top + 128);
    Rect drawn{};
    // The item's rectangle in the dialog and the control's own bounds are read separately, as one
    // could grow without the other.
    GetControlBounds(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 66), &drawn);
    EXPECT_EQ(drawn.bottom - drawn.top, bar.bottom - bar.top + 128) << "the control itself grows";
    EXPECT_GE(Bounds(d, 9).left, 800) << "the rows are out of sight";
    // Row 8 of the other pane is still ticked, yet recoding is disabled: only the ticks of the
    // visible pane count.
    EXPECT_FALSE(Active(d, 1)) << "no pair is ticked";
    Put(d, 40, 41, "old");
    Put(d, 0, 42, "new");
    EXPECT_TRUE(Active(d, 1));
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("recode-text-pairs.png").c_str());
    d->HandleItemHit(35);
    FinishTheAnimation();
    EXPECT_EQ(WindowHeight(d), height);
    EXPECT_EQ(Bounds(d, 1).top, recode.top);
    EXPECT_EQ(Bounds(d, 40).top, pair.top);
    EXPECT_EQ(Bounds(d, 9).left, Bounds(d, 8).right + 4);
    char text[32] = "";
    UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), 9, text, sizeof text);
    EXPECT_STREQ(text, "kept");
    UDialogUtils::GetItemTextAsCString(d->GetfDialogPtr(), 41, text, sizeof text);
    EXPECT_STREQ(text, "old");
    // Both texts were put in without the key handler that the closing test calls, so the sheet
    // closes without a question although nothing was recoded.
    d->HandleItemHit(34);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    RunTheCloseDown();
    EXPECT_EQ(command->recodeTextDialog, nullptr);
}

// Scroll values are row numbers counted from 1. Every expected value is written in terms of the
// page size, which depends on the window.
TEST_F(RecodeSheetTest, TheSheetsScrollBarScrollsTheWorksheet)
{
    OpenWith({}, std::vector<std::string>(400, "x"));
    ChangeValuesToValueDialog* d = OpenTextRecoding();
    ASSERT_NE(d, nullptr);
    ControlRef bar = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 66);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetControl32BitValue(bar), 1);
    const long page = command->GetSpreadsheetPageSize();
    ASSERT_GT(page, 1);
    // It reaches as far as the worksheet's own: the last page of the 400 rows.
    EXPECT_GE(GetControl32BitMaximum(bar), 400 - page + 1);
    // Only calculates the next value and moves nothing; from 1, the up arrow has to stay at 1.
    EXPECT_EQ(MirroredScrollValueAfter(bar, kControlUpButtonPart, page), 1) << "not below the top";
    ScrollTheWorksheetWithTheMirror(bar, kControlDownButtonPart, command);
    EXPECT_EQ(GetControl32BitValue(bar), 2);
    // Page down goes page + 1 rows and page up page - 1. With a page of 20 the bar goes from 2 to
    // 23, and the page up further down brings it from 23 to 4, not back to 2.
    ScrollTheWorksheetWithTheMirror(bar, kControlPageDownPart, command);
    EXPECT_EQ(GetControl32BitValue(bar), 2 + page + 1);
    CGrafPtr port = nullptr;
    ControlRef own = nullptr;
    // Used here only to get at the worksheet's own scroll bar, which must show the same value as
    // the mirror.
    command->GetInformationForFormulaDialog(&port, &own);
    EXPECT_EQ(GetControl32BitValue(own), 2 + page + 1) << "the worksheet's top row follows";
    ScrollTheWorksheetWithTheMirror(bar, kControlPageUpPart, command);
    EXPECT_EQ(GetControl32BitValue(bar), 4);
}

TEST_F(RecodeSheetTest, RangesBecomeCategoriesAndOpenEndsAreChecked)
{
    struct Range {
        const char *start, *end, *category;
    };
    struct Case {
        const char* name;
        bool openEnded;
        std::vector<Range> ranges;
        std::vector<std::string> expected;
        bool alert;
    };
    const std::vector<double> values = {0, 9.99, 10, 7, -5, 25};
    // A range takes its start and leaves out its end: with 0 to 10 the values 0, 9.99 and 7 become
    // A, while 10 falls to the next range. Values in no range keep their blank cell. In the last
    // case the row starting with "x" is passed over without an alert; had "x" been read as 0, the
    // values 0 and 7 would have become A.
    const Case cases[] = {
        {"half-open ranges", false, {{"0", "10", "A"}, {"10", "20", "B"}}, {"A", "A", "B", "A", "", ""}, false},
        {"the later range wins", false, {{"0", "10", "A"}, {"5", "15", "B"}}, {"A", "B", "B", "B", "", ""}, false},
        {"an open start refused", false, {{"", "0", "L"}}, {"", "", "", "", "", ""}, true},
        {"an open start allowed", true, {{"", "0", "L"}, {"20", "", "H"}}, {"", "", "", "", "L", "H"}, false},
        {"two open starts", true, {{"", "0", "L"}, {"", "5", "M"}}, {"", "", "", "", "", ""}, true},
        {"a letter as start", false, {{"x", "10", "A"}, {"10", "30", "B"}}, {"", "", "B", "", "", "B"}, false},
    };
    for (const Case& c : cases) {
        OpenWith(values, {"", "", "", "", "", ""});
        ChangeNumericRangeToCategoryDialog* d = OpenRangeRecoding();
        ASSERT_NE(d, nullptr) << c.name;
        long source = -1, target = -1;
        d->GetColumnIndices(&source, &target);
        EXPECT_EQ(source, 0);
        EXPECT_EQ(target, 1);
        if (c.openEnded) d->HandleItemHit(72);
        for (size_t k = 0; k < c.ranges.size(); ++k) {
            // A range row takes four items in sequence: box, start, end, category. Row 0 is 12 to
            // 15 and row 1 is 16 to 19, so only the first Put names the box.
            const short box = static_cast<short>(12 + 4 * k);
            Put(d, box, box + 1, c.ranges[k].start);
            Put(d, 0, box + 2, c.ranges[k].end);
            Put(d, 0, box + 3, c.ranges[k].category);
        }
        // The answer is scripted only for cases that must alert. None may be left pending
        // afterwards, which proves that the alert really came up.
        if (c.alert) ScriptStandardAlert(1);
        EXPECT_TRUE(Active(d, 4)) << c.name;
        d->HandleItemHit(4);
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << c.name;
        EXPECT_EQ(Texts(), c.expected) << c.name;
        EXPECT_EQ(command->Changed(), !c.alert) << c.name << ": a refused attempt marks nothing";
        // Undo is enabled even after a refused attempt.
        EXPECT_TRUE(Active(d, 3)) << c.name;
        CloseCommandWindow();
    }
}

// Only the value 1 lies in the range from 0 up to but not including 2, so just the first cell
// changes: a, low, small. Undo then returns to low and Restore to a.
TEST_F(RecodeSheetTest, RangeUndoAndRestoreMarkTheWorksheetAndTellItsUsers)
{
    OpenWith({1, 2, 3}, {"a", "b", "c"});
    ChangeNumericRangeToCategoryDialog* d = OpenRangeRecoding();
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(GetWindowTitleUTF8(d->GetWindowPtr()), "Recode Numeric Data to Categories");
    EXPECT_FALSE(Active(d, 3));
    EXPECT_FALSE(Active(d, 4));
    for (DialogItemIndex item : {3, 4}) {
        DialogItemType type = 0;
        GetDialogItem(d->GetfDialogPtr(), item, &type, nullptr, nullptr);
        EXPECT_EQ(type & kItemDisableBit, 0) << item;
    }
    Put(d, 12, 13, "0");
    Put(d, 0, 14, "2");
    Put(d, 0, 15, "low");
    d->HandleItemHit(4);
    UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 15, "small");
    d->HandleItemHit(4);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"small", "b", "c"}));
    d->HandleItemHit(12);   // every box off: Recode stays enabled
    EXPECT_TRUE(Active(d, 4));
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("recode-numeric-ranges.png").c_str());
    // Cleared again before each of the two steps, so that Undo and Restore must each mark the
    // worksheet and send their own message.
    command->ForgetChanges();
    user.messages.clear();
    d->HandleItemHit(3);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"low", "b", "c"}));
    EXPECT_FALSE(Active(d, 3)) << "one undo";
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{kDataValuesOrPropertiesChanged});
    command->ForgetChanges();
    user.messages.clear();
    d->HandleItemHit(2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(command->Changed());
    EXPECT_EQ(user.messages, std::vector<int>{kDataValuesOrPropertiesChanged});
    RunTheCloseDown();
    EXPECT_EQ(command->numericRangeToCategoryDialog, nullptr);
}

} // namespace
