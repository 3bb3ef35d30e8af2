// Sorting rows by one column and by several keys, the tie order of the Shell sort, the
// undo of a row order, a view that refuses to move rows, and the window's column tables
// after a column reorder.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationClipboards.h"
#include "app/commands/Commands.h"
#include "app/loop/EventLoop.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/testing/TestFixtures.h"

#include <gdk/gdk.h>

#include <cstdlib>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

using namespace commandtest;

// A test lays out rows with OpenRows, sorts them through the window's commands and reads the new
// order from the object names or a column. The cells a test does not set hold values made from
// their row number, which is how a row can be followed as a whole. The undo record lives in the
// application's clipboards and not in the window, so OpenRows empties it each time.
class SortingTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    InternalClipboard* Undo() { return TheApplicationClipboards()->GetUndoClipboard(); }
    // A window over number columns "a", "b", "c" and text column "t", rows named r0, r1, ...
    void OpenRows(int rows)
    {
        OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}, {"c", kMenuNumber}, {"t", kMenuText}}, rows);
        // The name carries the original row number, which is how the tests recognise a row after
        // it has moved. Naming comes before the listening, the forgetting and the emptied undo
        // stack, so that it leaves no trace in the checks.
        for (long o = 0; o < rows; ++o) View()->SetObjectName(o, ("r" + std::to_string(o)).c_str());
        ListenToTheSheet();
        command->ForgetChanges();
        Undo()->ClearStack();
    }
    void SetColumn(long v, std::vector<double> values) { viewtest::SetColumnNumbers(View(), v, values); }
    std::vector<double> Column(long v) { return viewtest::ColumnNumbers(View(), v); }
    // The names in row order, joined by commas: three fresh rows give "r0,r1,r2", and a sheet
    // without rows gives an empty string.
    std::string Names()
    {
        std::string out;
        for (long o = 0; o < View()->GetTheNumberOfObjects(); ++o) {
            if (o) out += ",";
            out += View()->GetPointerToObjectName(o);
        }
        return out;
    }
};


TEST_F(SortingTest, QuickSortsByTheFirstSelectedColumnMoveWholeRows)
{
    struct Case {
        const char* trace;
        std::vector<double> values;   // column "a"
        long column;                  // cell column selected; 0 the object names
        bool descending;
        const char* names;            // the object names afterwards
    };
    // For {3, U, 1} the ascending order is row 2, row 0, and the undefined row 1 last; descending
    // is the exact reverse. The ties for {1, 2, 1, 1} come from a step over a gap of 2, which
    // swaps rows 1 and 3 past row 2 and gives 0, 3, 2, 1. A gap of 1 then finds nothing to move.
    // The descending order reverses the ties too.
    const Case cases[] = {
        {"ascending, undefined last", {3, U, 1}, 1, false, "r2,r0,r1"},
        {"descending, undefined first", {3, U, 1}, 1, true, "r1,r0,r2"},
        // Equal keys keep the Shell sort's order, which no stable sort gives (0, 2, 3, 1).
        {"tie order of the gaps", {1, 2, 1, 1}, 1, false, "r0,r3,r2,r1"},
        {"tie order reversed", {1, 2, 1, 1}, 1, true, "r1,r2,r3,r0"},
    };
    for (const Case& c : cases) {
        OpenRows(static_cast<int>(c.values.size()));
        SetColumn(0, c.values);
        // The sort key is picked by the selection, in cell columns, so column 1 is variable 0 and
        // column 0 would be the object names.
        command->SetVariableRangeCellSelection(c.column, c.column, 0);
        if (c.descending)
            command->DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable();
        else
            command->DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable();
        EXPECT_EQ(Names(), c.names) << c.trace;
        // Every column moved with its row: column "b" holds 10 + original row.
        const std::string names = Names();
        for (long o = 0; o < View()->GetTheNumberOfObjects(); ++o) {
            // Only the one character after the "r" is read, so this works for up to ten rows.
            const int original = View()->GetPointerToObjectName(o)[1] - '0';
            EXPECT_EQ(View()->GetValue(o, 1L), 10.0 + original) << c.trace;
            EXPECT_STREQ(View()->GetPointerToTextValue(o, 3L), ("t" + std::to_string(original)).c_str()) << c.trace;
            EXPECT_EQ(View()->GetValue(o, 0L), c.values[static_cast<size_t>(original)]) << c.trace;
        }
        EXPECT_TRUE(command->Changed()) << c.trace;
        EXPECT_EQ(user.messages, std::vector<int>{11}) << c.trace;
        // The kind starts as kUndoNothing, so the comparison below holds only if the call has
        // filled it in.
        UndoObjectType kind = kUndoNothing;
        EXPECT_TRUE(Undo()->IsThereAnUndoObject(&kind)) << c.trace;
        EXPECT_EQ(kind, kUndoSortOrder) << c.trace;
        CloseCommandWindow();
    }
}

TEST_F(SortingTest, ObjectNamesSortWithoutRegardToCase)
{
    OpenRows(3);
    const char* names[] = {"b", "A", "c"};
    for (long o = 0; o < 3; ++o) View()->SetObjectName(o, names[o]);
    command->SetVariableRangeCellSelection(0, 0, 0);
    command->DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable();
    EXPECT_EQ(Names(), "A,b,c");
    // Column "b" started as 10, 11, 12 beside the names b, A, c. The values 11, 10, 12 show that
    // the rows moved along with their names.
    EXPECT_EQ(Column(1), (std::vector<double>{11, 10, 12}));
}

TEST_F(SortingTest, FewerThanTwoRowsDoNothingAtAll)
{
    for (int rows : {0, 1}) {
        OpenRows(rows);
        command->SetVariableRangeCellSelection(1, 1, 0);
        command->DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable();
        command->DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable();
        // Keys are cell columns counted from 1, each with a direction of its own: 1 sorts up and 2
        // sorts down.
        long keys[] = {1};
        char directions[] = {1};
        EXPECT_EQ(command->DoWorkSheetSortWorksheet(keys, directions, 1, 1), 0);
        EXPECT_EQ(command->TryToUndoThePreviousSort(), 0);
        EXPECT_FALSE(command->Changed()) << rows;
        EXPECT_TRUE(user.messages.empty()) << rows;
        EXPECT_FALSE(Undo()->IsThereAnUndoObject()) << rows;
        CloseCommandWindow();
    }
}

TEST_F(SortingTest, LaterKeysNeverBreakTheOrderOfEarlierOnes)
{
    // Row by row the keys are (1, 1, 0), (0, 0, 2), (2, 0, 5) and (1, 2, 5). The first key puts
    // row 1 first and row 2 last. Rows 0 and 3 tie on 1, and the second key decides between them,
    // 1 before 2. The third key finds no tie left, so it must change nothing.
    OpenRows(4);
    SetColumn(0, {1, 0, 2, 1});
    SetColumn(1, {1, 0, 0, 2});
    SetColumn(2, {0, 2, 5, 5});
    long keys[] = {1, 2, 3};
    char directions[] = {1, 1, 1};
    EXPECT_EQ(command->DoWorkSheetSortWorksheet(keys, directions, 3, 1), 1);
    EXPECT_EQ(Column(0), (std::vector<double>{0, 1, 1, 2}));
    EXPECT_EQ(Column(1), (std::vector<double>{0, 1, 2, 0}));
    EXPECT_EQ(Column(2), (std::vector<double>{2, 0, 5, 5}));
    EXPECT_EQ(user.messages, std::vector<int>{11});

    // A descending second key reverses only inside the groups of the first.
    long keys2[] = {1, 2};
    // The sheet is already sorted by now, with the second column at 0, 1, 2, 0. Only the two rows
    // with 1 in the first column form a group, so just the middle pair turns round: 0, 2, 1, 0.
    char directions2[] = {1, 2};
    command->DoWorkSheetSortWorksheet(keys2, directions2, 2, 1);
    EXPECT_EQ(Column(0), (std::vector<double>{0, 1, 1, 2}));
    EXPECT_EQ(Column(1), (std::vector<double>{0, 2, 1, 0}));
}

TEST_F(SortingTest, TextKeysAreCaseSensitiveAndMixWithNumbers)
{
    OpenRows(4);
    const char* texts[] = {"a", "B", "a", "A"};
    for (long o = 0; o < 4; ++o) View()->SetTextValue(o, 3, texts[o]);
    SetColumn(0, {2, 5, 1, 7});
    // The text column is key 4 and sorts up, the number column is key 1 and sorts down. Capitals
    // come before small letters, so "B" precedes "a"; without regard to case it would come last.
    // The two "a" rows hold 2 and 1, and the larger number goes first.
    long keys[] = {4, 1};
    char directions[] = {1, 2};
    command->DoWorkSheetSortWorksheet(keys, directions, 2, 1);
    std::vector<std::string> sorted;
    for (long o = 0; o < 4; ++o) sorted.push_back(View()->GetPointerToTextValue(o, 3L));
    EXPECT_EQ(sorted, (std::vector<std::string>{"A", "B", "a", "a"}));
    EXPECT_EQ(Column(0), (std::vector<double>{7, 5, 2, 1})) << "the equal «a» rows by the descending number";
    // The view has four columns, so key 9 names none of them and the call answers 0.
    long outside[] = {9};
    EXPECT_EQ(command->DoWorkSheetSortWorksheet(outside, directions, 1, 1), 0) << "a key outside the view";
}

TEST_F(SortingTest, UndoTogglesAndAStaleRecordIsDropped)
{
    OpenRows(3);
    SetColumn(0, {3, 1, 2});
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetSortWorksheetInIncreasingOrderFromSelectedVariable();
    ASSERT_EQ(Names(), "r1,r2,r0");
    // The sort has already sent its own message. Clearing the list leaves just the undo's message
    // to compare.
    user.messages.clear();
    command->DoUndoCommand();
    EXPECT_EQ(Names(), "r0,r1,r2");
    EXPECT_EQ(user.messages, std::vector<int>{13});
    // The first undo must itself leave a record of the order it replaced, or this second one would
    // have nothing to go back to.
    command->DoUndoCommand();
    EXPECT_EQ(Names(), "r1,r2,r0") << "a second undo sorts again";

    // A row order whose length no longer fits the sheet changes nothing and goes.
    Undo()->StackSortPointerVectorAsUndoVector(new int32_t[2]{1, 0}, 2);
    // The record holds two rows while the sheet has three, so applying it would leave a row
    // without a place. The array was handed over with the record, and the test keeps no pointer to
    // it.
    EXPECT_EQ(command->TryToUndoThePreviousSort(), 0);
    EXPECT_EQ(Names(), "r1,r2,r0");
    EXPECT_FALSE(Undo()->IsThereAnUndoObject());
}

TEST_F(SortingTest, AViewThatRefusesToMoveRowsStoresMarksAndSendsNothing)
{
    // A view of two worksheets moves no rows; the window is a database's hosted one.
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("s", {{"a", kMenuNumber}}, 3), 1);
    view->InsertDataSheet(viewtest::MakeSheet("u", {{"a", kMenuNumber}}, 2), 1);
    char name[] = "two";
    int ok = 2;
    command = new CommandWindow(name, view, &ok);
    window = command;
    // The window takes over the view only when it reports 1. Otherwise the test still owns the
    // view and has to free it before the ASSERT leaves the function.
    if (ok != 1) delete view;
    ASSERT_EQ(ok, 1);
    command->ForgetChanges();
    Undo()->ClearStack();
    command->SetVariableRangeCellSelection(1, 1, 0);
    command->DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable();
    long keys[] = {1};
    char directions[] = {2};
    // The sort by keys must refuse in the same way as the sort from the selection above, and
    // report it by returning 0.
    EXPECT_EQ(command->DoWorkSheetSortWorksheet(keys, directions, 1, 1), 0);
    EXPECT_EQ(view->GetValue(0L, 0L), 0.0);
    EXPECT_FALSE(command->Changed());
    EXPECT_FALSE(Undo()->IsThereAnUndoObject());
}

TEST_F(SortingTest, TheColumnTablesFollowANewColumnOrder)
{
    OpenRows(2);
    uint8_t types[4];
    uint16_t widths[4];
    unsigned short* live = nullptr;
    unsigned char a, b, c, d, e;
    unsigned short f;
    long g, h, i, j;
    // Only the widths pointer matters here, and the single letters just receive the other results.
    // The pointer leads into the window's own table, so writing through it sets the widths, and
    // later reads show what the reorder did.
    command->GetCellDimensions(&a, &live, &b, &c, &f, &d, &e, &g, &h, &i, &j);
    ASSERT_NE(live, nullptr);
    for (int k = 0; k < 4; ++k) {
        // Four different widths, 80 to 83, let each column be recognised after the move. The
        // copies in widths and types keep the old order for comparison.
        live[k] = static_cast<unsigned short>(80 + k);
        widths[k] = live[k];
        types[k] = static_cast<uint8_t>(command->GetVariableMenuIntTypeNum(k));
    }
    // A selection is made on purpose: it refers to column positions that the reorder changes, so
    // none may be left afterwards.
    command->SetVariableRangeCellSelection(1, 2, 0);
    // Each entry is the old index of the column that moves to that place, not the place an old
    // column goes to. With {3, 0, 1, 2} the widths become 83, 80, 81, 82.
    long order[] = {3, 0, 1, 2};
    EXPECT_EQ(command->ReorderVariableNameListAccordingToIndexList(order, 4), 1);
    EXPECT_EQ(command->AreThereAnySelections(), 0);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(live[k], widths[order[k]]) << k;
        EXPECT_EQ(command->GetVariableMenuIntTypeNum(k), types[order[k]]) << k;
    }
    long wrong[] = {0, 7, 1, 2};
    EXPECT_EQ(command->ReorderVariableNameListAccordingToIndexList(wrong, 4), 0);
    // After the first reorder place 1 holds the old width 80. The bad list starts with a valid
    // entry, so the whole list has to be checked before a table is touched.
    EXPECT_EQ(live[1], widths[0]) << "an index outside the tables changes nothing";
}

} // namespace

namespace {

TEST_F(SortingTest, ASortedSheetAsTheUserSeesIt)
{
    std::vector<viewtest::Column> columns;
    static const char* names[] = {"v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v8", "v9"};
    for (const char* name : names) columns.push_back({name, kMenuNumber});
    OpenCommandWindow(columns, 20);
    // 7 and 20 have no common factor, so the column holds each value from 0 to 19 once, in mixed
    // order: 0, 7, 14, 1 and so on. There are no ties to depend on.
    for (long o = 0; o < 20; ++o) View()->SetValue(o, 1L, static_cast<double>((o * 7) % 20));
    command->SetVariableRangeCellSelection(2, 2, 0);
    command->DoWorkSheetSortWorksheetInDecreasingOrderFromSelectedVariable();
    std::vector<double> sorted = Column(1);
    for (size_t k = 1; k < sorted.size(); ++k) EXPECT_GE(sorted[k - 1], sorted[k]);
    command->ClearAllSelections();   // the sorted column shows its values
    command->SizeThePort(900, 420);
    // Drawing goes to the current port, so the window's port must be set before Draw.
    SetPort(command->GetBaseWindowPort());
    command->Draw();
    const std::string png = ReviewPicturePath("worksheet-sorted.png");
    EXPECT_EQ(SnapshotWindowToPNG(command->GetWindowPtr(), png.c_str()), 1);
}

} // namespace

namespace {

// Real keys through the X server: run alone by the test command.
class SortingRealInputTest : public SortingTest {};

TEST_F(SortingRealInputTest, SortIncreasingFromTheMenuThenControlZRestoresTheOrder)
{
    // The key press needs a real display, so without one the test is skipped and does not fail.
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    menutest::LoadTheFixedMenus();
    auto* view = new BXVirtualDataBase();
    view->InsertDataSheet(viewtest::MakeSheet("sheet", {{"a", kMenuNumber}}, 3), 1);
    char name[] = "sheet";
    int status = 0;   // registered and shown
    command = new CommandWindow(name, view, &status);
    window = command;
    ASSERT_EQ(status, 1);
    SetColumn(0, {3, 1, 2});
    for (long o = 0; o < 3; ++o) View()->SetObjectName(o, ("r" + std::to_string(o)).c_str());
    PumpFor(200);
    command->SetVariableRangeCellSelection(1, 1, 0);
    // A menu choice is one long with the menu's number in the high 16 bits and the item in the low
    // ones, here menu 132, item 1.
    HandleMenuCommand((132L << 16) | 1, nullptr);   // Worksheet > Sort > Sort Increasing
    ASSERT_EQ(Names(), "r1,r2,r0");

    ASSERT_TRUE(SimulateRealKey(command->GetWindowPtr(), GDK_KEY_z, GDK_CONTROL_MASK));
    // A real key comes back from the X server some time later, so the loop pumps in steps of 20
    // for up to 1000 and stops as soon as the order is restored. If the time runs out, the
    // comparison after the loop fails.
    for (int waited = 0; waited < 1000 && Names() != "r0,r1,r2"; waited += 20) {
        PumpFor(20);
        // The inner loop empties the queue of key presses and repeats, and sends each through the
        // main loop's dispatcher, so that Control-Z takes the route it has in the running program.
        EventRecord event = {};
        while (WaitNextEvent(keyDownMask | autoKeyMask, &event, 0, nullptr)) DispatchMainLoopEvent(&event);
    }
    EXPECT_EQ(Names(), "r0,r1,r2");
    EXPECT_EQ(Column(0), (std::vector<double>{3, 1, 2}));
}

} // namespace
