// The table editor: opening on a new and on a handed table, the item actions on the working
// table, undo, the cell editor's commits, the block paste and its limits, the clipboard,
// keys, ownership, and the pane (scroll bars, wheel, clicks at a magnification, the
// resize layout and what it draws).
#include "dialogs/viewer/ViewersTableEditor.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The tests build a table editor on a recording parent window, work it through its dialog items,
// keys, clicks and commands, and read the outcome from the working table, the item values and the
// hits the parent noted. Table makes a table to hand in, Open builds the editor, and helpers such
// as Hit, Popup and SetActive stand in for the user. Text goes into a field first and takes effect
// when an item hit, or an idle tick, makes the editor read it. Undo swaps the working table with a
// copy, so as a rule the table is fetched anew after an action. Who frees a table depends on how
// the editor was closed, and the ownership tests rely on that.
class TestTableEditor : public ViewersTableEditor {
public:
    using ViewersTableEditor::ViewersTableEditor;
    using AttributeDialogBase::FieldText;
    using AttributeDialogBase::SetFieldText;
};

class ViewersTableEditorTest : public DisplayApplicationTest {
protected:
    // Without a table the editor makes its own new one. A table passed in stays the caller's: the
    // tests keep it in a unique_ptr declared before the editor, so it is freed after it. A failed
    // construction is noted but the editor is still returned, since a function with a return value
    // cannot use ASSERT.
    std::unique_ptr<TestTableEditor> Open(BXTableObjects* table = nullptr)
    {
        // Starts at 0, so the 1 expected below can only have been written by the constructor.
        int result = 0;
        auto d = std::make_unique<TestTableEditor>(&parent, const_cast<char*>("Table Editor"), table, &result);
        EXPECT_EQ(result, 1);
        return d;
    }
    // A table of the given size with "c,r" in every cell, active at (0, 0).
    static std::unique_ptr<BXTableObjects> Table(long columns, long rows)
    {
        RGBColor selection{0, 0, 0xFFFF};
        int size = 9;
        // The column count comes before the row count, as in the cell calls, where the text is
        // "column,row": cell (2, 1) holds "2,1". Tests tell from that text where a cell has moved.
        auto t = std::make_unique<BXTableObjects>(columns, rows, &selection, 1, &size);
        for (long c = 0; c < columns; ++c)
            for (long r = 0; r < rows; ++r)
                t->SetCellContent(c, r, (std::to_string(c) + "," + std::to_string(r)).c_str());
        return t;
    }
    static std::string Cell(ViewersTableEditor& d, long c, long r)
    {
        // A cell without content may give a null pointer, and building a std::string from null is
        // undefined. The marker also keeps "no content" apart from an empty text, which some tests
        // expect.
        const char* text = d.GetPointerToTableObject()->GetPointerToCellContent(c, r);
        return text ? text : "<none>";
    }
    static void Hit(ViewersTableEditor& d, short item, EventModifiers modifiers = 0)
    {
        // The event carries a kind and modifiers but no position, so this suits items that act on
        // the hit alone. Use ClickAt where the place of the press matters.
        EventRecord event{};
        event.what = mouseDown;
        event.modifiers = modifiers;
        d.HandleItemHit(item, event);
    }
    static void Popup(ViewersTableEditor& d, short item, int entry)
    {
        // The entry must be set before the hit is reported, because the handler works from the
        // entry the pop-up shows at that moment.
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    static Rect ItemRect(ViewersTableEditor& d, short item)
    {
        // In the window's local coordinates, which is what ClickAt and the pixel probes take. The
        // layout moves items when the window is resized, so a rectangle read earlier goes stale.
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    static ControlRef Control(ViewersTableEditor& d, short item)
    {
        return UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item);
    }
    // A plain mouse-down at a local point of the editor, as the event loop hands it over.
    static void ClickAt(ViewersTableEditor& d, short h, short v, EventModifiers modifiers = 0)
    {
        Rect frame{};
        // Content bounds are in global coordinates, and so is an event's position. With the
        // content at left 200, top 80, the local point (10, 20) becomes the global point (210,
        // 100).
        GetWindowBounds(d.GetWindowPtr(), kWindowContentRgn, &frame);
        EventRecord event{};
        event.what = mouseDown;
        // Point holds the vertical value first, so the top sum precedes the left one. The sums are
        // ints, and the casts are needed because braces refuse a narrowing conversion.
        event.where = Point{static_cast<short>(frame.top + v), static_cast<short>(frame.left + h)};
        event.modifiers = modifiers;
        d.HandleClick(event);
    }
    static void SetActive(ViewersTableEditor& d, long c, long r)
    {
        // longPoint also has v before h, so the row goes first although the function takes the
        // column first. Swapped, the two would still compile and pick the mirrored cell.
        longPoint a{static_cast<int32_t>(r), static_cast<int32_t>(c)};
        // The active cell and the selection are separate states, and item actions may use either.
        // The old selection is cleared and the new cell selected as well, so that both name the
        // same single cell.
        d.GetPointerToTableObject()->UnSelectAll();
        d.GetPointerToTableObject()->SetActiveCell(&a);
        d.GetPointerToTableObject()->SelectCell(c, r);
    }
    std::vector<std::string> Hits() const { return realhand::HitsOf(parent); }

    // The editors keep hitting this window, so it has to outlive them. As a fixture member it
    // does: an editor local to a test body is gone before the fixture is.
    RecordingWindow parent;
};

TEST_F(ViewersTableEditorTest, ANewTableIsTwoByTwoWithItsFirstCellActiveAndShown)
{
    auto d = Open();
    BXTableObjects* t = d->GetPointerToTableObject();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetNumColumns(), 2);
    EXPECT_EQ(t->GetNumRows(), 2);
    EXPECT_EQ(t->GetEditingSession(), 1);
    // An impossible position, so that the (0, 0) expected below must come from GetActiveCell.
    longPoint a{-1, -1};
    t->GetActiveCell(&a);
    EXPECT_EQ(a.v, 0);
    EXPECT_EQ(a.h, 0);
    EXPECT_EQ(d->FieldText(66), "");
    // The size fields show the active cell's measures, so they are compared with the table and not
    // with fixed numbers.
    EXPECT_EQ(d->FieldText(32), std::to_string(t->GetCellWidth(0, 0)));
    EXPECT_EQ(d->FieldText(33), std::to_string(t->GetCellHeight(0, 0)));
    EXPECT_EQ(t->GetDefaultCellWidth(), 64);
    EXPECT_EQ(t->GetDefaultCellHeight(), 11);
    for (short item : {25, 26, 32, 66}) EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), item)) << item;
    // No table was handed in, so there is no copy to give back on cancel.
    EXPECT_EQ(d->GetPointerToTableObjectsCancelObject_And_YouLooseOwnership(), nullptr);
    // Both bars are off for a table smaller than the pane.
    EXPECT_FALSE(IsControlActive(Control(*d, 11)));
    EXPECT_FALSE(IsControlActive(Control(*d, 12)));
}

TEST_F(ViewersTableEditorTest, AHandedTableIsEditedOnACopyAndCancelGivesItsCopyBack)
{
    auto handed = Table(3, 3);
    auto d = Open(handed.get());
    // The working table has to be another object, or edits would reach the caller's table before
    // OK.
    ASSERT_NE(d->GetPointerToTableObject(), handed.get());
    EXPECT_EQ(d->FieldText(66), "0,0");
    // The caret ends the cell's text, so the cell group is usable at once.
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(d->GetfDialogPtr(), 26));
    d->SetFieldText(66, "edited");
    // Setting the field changes only its text. The hit on the field is what carries the text into
    // the active cell.
    d->HandleItemHit(66);
    EXPECT_EQ(Cell(*d, 0, 0), "edited");
    EXPECT_STREQ(handed->GetPointerToCellContent(0, 0), "0,0");
    d->HandleItemHit(2);
    EXPECT_EQ(d->WasCancelled(), 1);
    // The call passes ownership to the caller, hence the unique_ptr. The result must be separate
    // from the handed table, which has an owner of its own and would otherwise be deleted twice.
    std::unique_ptr<BXTableObjects> back(d->GetPointerToTableObjectsCancelObject_And_YouLooseOwnership());
    ASSERT_NE(back, nullptr);
    EXPECT_STREQ(back->GetPointerToCellContent(0, 0), "0,0");
    // The parent hears of each item hit in the order it was made: the edit first, then the cancel.
    EXPECT_EQ(Hits(), (std::vector<std::string>{"MovableModalDialogWasHit(66)", "MovableModalDialogWasHit(2)"}));
    d.reset();   // frees the working table: the sanitizer sees no leak
}

TEST_F(ViewersTableEditorTest, AfterOKTheWorkingTableIsTheViewers)
{
    auto d = Open();
    d->HandleItemHit(1);
    EXPECT_EQ(d->WasCancelled(), 0);
    // OK passes the working table to the caller, so it is taken over here before the editor goes.
    // Without an owner here it would leak.
    std::unique_ptr<BXTableObjects> taken(d->GetPointerToTableObject());
    d.reset();   // must not free it: the sanitizer would see the double delete below
    EXPECT_EQ(taken->GetNumColumns(), 2);
}

TEST_F(ViewersTableEditorTest, ReturnIsOKAndEscapeIsCancel)
{
    for (char key : {'\r', '\x1b'}) {
        auto d = Open();
        // Both rounds share the one parent, so the list is emptied. Otherwise the Escape round
        // would also find the hit of the Return round.
        parent.calls.clear();
        EventRecord event{};
        event.what = keyDown;
        event.message = static_cast<unsigned char>(key);
        d->HandleKeyDown(event);
        EXPECT_EQ(Hits(), std::vector<std::string>{key == '\r' ? "MovableModalDialogWasHit(1)"
                                                               : "MovableModalDialogWasHit(2)"});
        // Return ends as OK, after which the table belongs to the caller and must be freed here.
        // After Escape the editor frees it itself, and a delete here would be a second one.
        if (key == '\r') delete d->GetPointerToTableObject();
    }
}

TEST_F(ViewersTableEditorTest, TheItemActionsReachTheActiveAndSelectedCells)
{
    auto handed = Table(3, 3);
    auto d = Open(handed.get());
    BXTableObjects* t = d->GetPointerToTableObject();
    // Thickness pop-ups: entry 1 the thinnest pen (255), entry n n - 1.
    Popup(*d, 5, 1);
    EXPECT_EQ(d->GetPointerToTableObject()->GetFrameThickness(), 255);
    Popup(*d, 5, 3);
    EXPECT_EQ(d->GetPointerToTableObject()->GetFrameThickness(), 2);
    Popup(*d, 39, 4);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellBottomRowDividerThickness(0, 0), 3);
    // Styles by the menu's order: entry 2 bold (2), entry 3 italic (1).
    Popup(*d, 28, 2);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellFontStyle(0, 0), 2);
    // The font style becomes 1 and not 3, so a chosen style replaces the one before it instead of
    // being added to it.
    Popup(*d, 28, 3);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellFontStyle(0, 0), 1);
    // Centre, and with Shift centred on the whole table.
    Hit(*d, 36);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellTextJustification(0, 0), 1);
    Hit(*d, 36, shiftKey);
    // The same item gives 1 plain and 4 with Shift, and it shows as on in both cases. Hitting item
    // 37 then turns it off, as the two behave like radio buttons.
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellTextJustification(0, 0), 4);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 36), 1);
    Hit(*d, 37);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellTextJustification(0, 0), 3);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 36), 0);
    // Widths outside 2 to 3200 change nothing.
    t = d->GetPointerToTableObject();
    const long width = t->GetCellWidth(0, 0);
    // 1 and 3201 lie just outside either end of the range and "abc" is no number. The width is
    // compared after each, so a clamped value such as 2 or 3200 would fail too.
    for (const char* typed : {"1", "3201", "abc"}) {
        d->SetFieldText(32, typed);
        d->HandleItemHit(30);
        EXPECT_EQ(d->GetPointerToTableObject()->GetCellWidth(0, 0), width) << typed;
    }
    d->SetFieldText(32, "80");
    d->HandleItemHit(30);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellWidth(0, 0), 80);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellWidth(0, 2), 80);   // the whole column
}

TEST_F(ViewersTableEditorTest, RowsAndColumnsAreInsertedAppendedAndDeleted)
{
    auto handed = Table(3, 3);
    auto d = Open(handed.get());
    SetActive(*d, 1, 1);
    // Insert two rows before the active row (22 on: rows).
    d->SetFieldText(23, "2");
    d->HandleItemHit(16);
    // Three rows and two new ones. The new rows take places 1 and 2, so the former row 1 is found
    // at row 3 while row 0 keeps its place.
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumRows(), 5);
    EXPECT_EQ(Cell(*d, 0, 0), "0,0");
    EXPECT_EQ(Cell(*d, 0, 3), "0,1");
    // The pair flips: columns, one before the active column.
    d->HandleItemHit(15);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 15), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 22), 0);
    d->SetFieldText(23, "1");
    d->HandleItemHit(16);
    // The same insert item now works on columns, as item 15 is on: 3 + 1 = 4.
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), 4);
    // Append columns of the given width.
    d->HandleItemHit(19);
    d->SetFieldText(20, "2");
    d->SetFieldText(32, "30");
    d->SetFieldText(33, "15");
    d->HandleItemHit(21);
    // Two columns are added to the four, so the last has index 5 and carries the width typed in
    // field 32.
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), 6);
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellWidth(5, 0), 30);
    // Counts that are no positive number, or absurd, beep and change nothing.
    for (const char* typed : {"0", "-3", "x", "100000000"}) {
        d->SetFieldText(20, typed);
        d->HandleItemHit(21);
        EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), 6) << typed;
    }
    // Delete: the wholly selected column goes.
    BXTableObjects* t = d->GetPointerToTableObject();
    // Deleting goes by what is wholly selected, so leftover selected cells are cleared first.
    t->UnSelectAll();
    t->SelectColumn(5);
    d->HandleItemHit(57);
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), 5);
    t = d->GetPointerToTableObject();
    t->UnSelectAll();
    // The same item deletes a row once a whole row is selected: five rows become four, and the
    // columns stay.
    t->SelectRow(0);
    d->HandleItemHit(57);
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumRows(), 4);
}

TEST_F(ViewersTableEditorTest, StraddleAndColourCodingAndUndo)
{
    auto handed = Table(3, 3);
    auto d = Open(handed.get());
    BXTableObjects* t = d->GetPointerToTableObject();
    SetActive(*d, 0, 0);
    // A straddle needs more than one cell. This adds (1, 0) to the selected (0, 0), and the
    // clipping state of (1, 0) shows whether it has been joined.
    t->SelectCell(1, 0);
    const int plain = t->GetClippingStateForCell(1, 0);
    d->HandleItemHit(54);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 48), 0);
    const int straddled = d->GetPointerToTableObject()->GetClippingStateForCell(1, 0);
    EXPECT_NE(straddled, plain);
    d->DoUndoCommand();
    EXPECT_EQ(d->GetPointerToTableObject()->GetClippingStateForCell(1, 0), plain);
    // The second undo swaps the same two tables back, so the straddle returns. There is one step
    // of undo, which is also its own redo.
    d->DoUndoCommand();
    EXPECT_EQ(d->GetPointerToTableObject()->GetClippingStateForCell(1, 0), straddled);
    d->HandleItemHit(55);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 48), 1);
    EXPECT_EQ(d->GetPointerToTableObject()->GetClippingStateForCell(1, 0), plain);

    // Colour-coding cells of equal values (or none numeric) changes nothing.
    t = d->GetPointerToTableObject();
    // Equal values leave no range to spread colours over, so the command must leave the row as it
    // is.
    for (long c = 0; c < 3; ++c) t->SetCellContent(c, 2, "7");
    t->UnSelectAll();
    t->SelectRow(2);
    // Copied by value, since a pointer into the table would show the colour after the command and
    // the comparison would prove nothing.
    const RGBColor before = *t->GetPointerToBackgroundColor(0, 2);
    const int drawnBefore = t->ShouldBackgroundBeDrawn(0, 2);
    d->HandleItemHit(34);
    t = d->GetPointerToTableObject();
    EXPECT_EQ(t->GetPointerToBackgroundColor(0, 2)->red, before.red);
    EXPECT_EQ(t->ShouldBackgroundBeDrawn(0, 2), drawnBefore);

    // Undo swaps with the copy taken before the last change; a second undo redoes.
    SetActive(*d, 0, 0);
    Popup(*d, 27, 12);   // "48"
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellFontSize(0, 0), 48);
    d->DoUndoCommand();
    EXPECT_NE(d->GetPointerToTableObject()->GetCellFontSize(0, 0), 48);
    d->DoUndoCommand();
    EXPECT_EQ(d->GetPointerToTableObject()->GetCellFontSize(0, 0), 48);
    // A change after an undo replaces the undo copy: undo then goes back to 48.
    d->DoUndoCommand();
    Popup(*d, 27, 1);   // "6"
    d->DoUndoCommand();
    EXPECT_NE(d->GetPointerToTableObject()->GetCellFontSize(0, 0), 6);
}

TEST_F(ViewersTableEditorTest, TypedTextIsCommittedAtTheNextIdleTick)
{
    auto d = Open();
    d->SetFieldText(66, "typed");
    // An event for the cell's text field arms the commit and lets the default handler go on, so
    // the keystroke still has to land. The cell is therefore written later, in Idle. The counter
    // reads 0 while armed and -1 when nothing is pending.
    EXPECT_EQ(d->CanWeLetTheDefaultHandlerHandleThisEvent(Control(*d, 66), nullptr, nullptr), 1);
    EXPECT_EQ(d->CommitCounter(), 0);
    EXPECT_EQ(Cell(*d, 0, 0), "");
    d->Idle();
    EXPECT_EQ(Cell(*d, 0, 0), "typed");
    EXPECT_EQ(d->CommitCounter(), -1);
    // Typing into another field disarms it.
    d->SetFieldText(66, "more");
    d->CanWeLetTheDefaultHandlerHandleThisEvent(Control(*d, 66), nullptr, nullptr);
    d->CanWeLetTheDefaultHandlerHandleThisEvent(Control(*d, 32), nullptr, nullptr);
    // The event for field 32 dropped the pending commit, so this tick writes nothing: "more" stays
    // in the field and the cell keeps "typed".
    d->Idle();
    EXPECT_EQ(Cell(*d, 0, 0), "typed");
}

// The block paste: the counts, where the block goes and what is refused.
TEST_F(ViewersTableEditorTest, ABlockIsPastedFromTheActiveCellGrowingTheTable)
{
    // The counted size is what the block itself measures and the final size is the table's
    // afterwards. They differ when the block is smaller than the table or is refused.
    struct Case {
        const char* what;
        std::string block;
        long tableColumns, tableRows;
        bool noActiveCell;
        int answer;
        long columns, rows;                       // counted
        long finalColumns, finalRows;
        std::vector<std::pair<std::pair<long, long>, std::string>> cells;
    };
    const std::string longField(300, 'x');
    // In the first case "a, tab, b" makes two columns and the return starts a second line with "c"
    // alone. The block counts 2 by 2, the 1 by 1 table grows to that, and the cell without a field
    // is empty. The 1001-column case is refused, yet its counts are still reported.
    const std::vector<Case> cases = {
        {"a tab b cr c", "a\tb\rc", 1, 1, false, 1, 2, 2, 2, 2, {{{0, 0}, "a"}, {{1, 0}, "b"}, {{0, 1}, "c"}, {{1, 1}, ""}}},
        {"a final tab counts its tabs only", "a\tb\rc\t", 1, 1, false, 1, 2, 2, 2, 2, {{{0, 1}, "c"}}},
        {"a final cr adds no line", "a\r", 1, 1, false, 1, 1, 1, 1, 1, {{{0, 0}, "a"}}},
        {"a long field is cut to 255 bytes", longField, 1, 1, false, 1, 1, 1, 1, 1, {{{0, 0}, std::string(255, 'x')}}},
        {"no active cell: from (0, 0)", "p\tq\rr\ts", 3, 3, true, 1, 2, 2, 3, 3,
         {{{0, 0}, "p"}, {{1, 0}, "q"}, {{0, 1}, "r"}, {{1, 1}, "s"}}},
        {"nothing", "", 1, 1, false, 0, 0, 0, 1, 1, {}},
        {"too many columns", std::string(1000, '\t') + "z", 1, 1, false, 0, 1001, 1, 1, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto handed = Table(c.tableColumns, c.tableRows);
        auto d = Open(handed.get());
        if (c.noActiveCell) {
            // A position of -1 in both directions means that no cell is active. The paste then
            // starts at (0, 0) and makes that cell active, as checked at the end of the loop.
            longPoint none{-1, -1};
            d->GetPointerToTableObject()->SetActiveCell(&none);
        }
        // The call takes a writable buffer and the case is const, so it gets a copy.
        std::string text = c.block;
        // Set to -1 so that the zero counts expected for an empty block must have been written by
        // the call.
        long columns = -1, rows = -1;
        EXPECT_EQ(d->CopyThisBlockIntoTable(text.data(), static_cast<long>(text.size()), &columns, &rows), c.answer);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), c.finalColumns);
        EXPECT_EQ(d->GetPointerToTableObject()->GetNumRows(), c.finalRows);
        for (const auto& [at, expected] : c.cells) EXPECT_EQ(Cell(*d, at.first, at.second), expected);
        if (c.noActiveCell) {
            longPoint a{-1, -1};
            d->GetPointerToTableObject()->GetActiveCell(&a);
            EXPECT_EQ(a.v, 0);
            EXPECT_EQ(a.h, 0);
        }
    }
    // Too many rows: refused before anything is made.
    auto d = Open();
    // One return more than the limit, and the "z" after them opens a further line, so the block is
    // over the limit however the final line is counted.
    std::string rows(ViewersTableEditor::kMostPastedRows + 1, '\r');
    rows += "z";
    long columns = 0, count = 0;
    EXPECT_EQ(d->CopyThisBlockIntoTable(rows.data(), static_cast<long>(rows.size()), &columns, &count), 0);
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumRows(), 2);
}

TEST_F(ViewersTableEditorTest, TwoSelectedCellsAreCopiedAsABlockAndPastedElsewhere)
{
    auto handed = Table(3, 3);
    auto d = Open(handed.get());
    BXTableObjects* t = d->GetPointerToTableObject();
    t->UnSelectAll();
    t->SelectCell(0, 0);
    // Only two cells on a diagonal are selected, but their bounding block is 2 by 2. The copy
    // therefore also brings (1, 0) and (0, 1), which were never selected.
    t->SelectCell(1, 1);
    d->DoCopyCommand();
    SetActive(*d, 2, 2);
    d->DoPasteCommand();
    // The bounding block of the selection, from the active cell, the table grown for it.
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumColumns(), 4);
    EXPECT_EQ(d->GetPointerToTableObject()->GetNumRows(), 4);
    EXPECT_EQ(Cell(*d, 2, 2), "0,0");
    EXPECT_EQ(Cell(*d, 3, 2), "1,0");
    EXPECT_EQ(Cell(*d, 2, 3), "0,1");
    EXPECT_EQ(Cell(*d, 3, 3), "1,1");
    // The active cell is still (2, 2), and the text field must follow its new content.
    EXPECT_EQ(d->FieldText(66), "0,0");
}

// ---- the pane ----------------------------------------------------------------------------------

TEST_F(ViewersTableEditorTest, TheBarsFollowTheTableAndTheWheelAndPagesStepAsTheyShould)
{
    auto d = Open();
    ASSERT_FALSE(IsControlActive(Control(*d, 12)));
    d->SetFieldText(20, "30");
    d->HandleItemHit(19);   // columns
    d->SetFieldText(32, "64");
    // Appending reads the count, the columns or rows choice and the size from the items, so all
    // are set before this hit. The two columns become 32, far wider than the pane.
    d->HandleItemHit(21);
    d->HandleItemHit(18);   // rows
    d->SetFieldText(33, "20");
    d->HandleItemHit(21);
    ControlRef h = Control(*d, 12), v = Control(*d, 11);
    ASSERT_TRUE(IsControlActive(h));
    ASSERT_TRUE(IsControlActive(v));
    double w = 0, tall = 0;
    d->GetPointerToTableObject()->GetTableSize(1.0, &w, &tall);
    // The bar counts in table pixels at magnification 1, with the fraction of the width cut off.
    EXPECT_EQ(GetControl32BitMaximum(h), static_cast<int32_t>(w));

    // The wheel: up from 10 to 9, from 30 to 18; down by 12; sideways by 40.
    struct Wheel {
        int axis, delta;
        short bar;
        int32_t from, to;
    } wheels[] = {{0, 1, 11, 10, 9}, {0, 1, 11, 30, 18}, {0, -1, 11, 30, 42}, {1, -1, 12, 0, 40}, {1, 1, 12, 50, 10}};
    for (const Wheel& wh : wheels) {
        // Each round sets its own start, so the rounds do not depend on each other. A positive
        // delta lowers the value (50 - 40 = 10) and a negative one raises it (30 + 12 = 42). Axis
        // 0 moves bar 11 and axis 1 moves bar 12.
        SetControl32BitValue(Control(*d, wh.bar), wh.from);
        d->HandleMouseWheelAxisY(wh.axis, 0, 0, 0, wh.delta);
        EXPECT_EQ(GetControl32BitValue(Control(*d, wh.bar)), wh.to) << wh.from;
    }
    // Page down near the end does nothing; page up below a page goes to 0; arrows by 2.
    const Rect pane = ItemRect(*d, 14);
    // A page is four fifths of the pane's width, so some of the old view stays visible after a
    // page step.
    const int32_t page = static_cast<int32_t>((pane.right - pane.left) * 0.8);
    // One pixel less than a page is left before the maximum, so a page down would overshoot and
    // the value must stay where it is.
    SetControl32BitValue(h, GetControl32BitMaximum(h) - page + 1);
    const int32_t nearEnd = GetControl32BitValue(h);
    d->ScrollByPart(12, kControlPageDownPart);
    EXPECT_EQ(GetControl32BitValue(h), nearEnd);
    SetControl32BitValue(h, page - 1);
    d->ScrollByPart(12, kControlPageUpPart);
    EXPECT_EQ(GetControl32BitValue(h), 0);
    // An arrow step of 2 from here would give -1, so this shows the value stopping at 0.
    SetControl32BitValue(h, 1);
    d->ScrollByPart(12, kControlUpButtonPart);
    EXPECT_EQ(GetControl32BitValue(h), 0);

    // Scrolled, then shrunk below the pane: the bar stays on until it is back at 0.
    SetControl32BitValue(h, 100);
    BXTableObjects* t = d->GetPointerToTableObject();
    t->UnSelectAll();
    // All columns but the first are selected and deleted. The one left is narrower than the pane,
    // yet the bar stands at 100 and has to stay usable for scrolling back.
    for (long c = 1; c < t->GetNumColumns(); ++c) t->SelectColumn(c);
    d->HandleItemHit(57);
    EXPECT_TRUE(IsControlActive(Control(*d, 12)));
    SetControl32BitValue(Control(*d, 12), 0);
    // Setting the control's value alone does not make the editor reconsider its bars, so the
    // update is asked for.
    d->AdjustScrollBars();
    EXPECT_FALSE(IsControlActive(Control(*d, 12)));
}

TEST_F(ViewersTableEditorTest, AClickInThePaneHitsTheCellDrawnUnderItAtTheMagnification)
{
    auto handed = Table(4, 4);
    for (long c = 0; c < 4; ++c) handed->SetColumnWidth(c, 50);
    for (long r = 0; r < 4; ++r) handed->SetRowHeight(r, 20);
    for (double m : {1.0, 2.0}) {
        SCOPED_TRACE(m);
        // A fresh editor for each magnification. It works on a copy, so the handed table is
        // unchanged for the second round.
        auto d = Open(handed.get());
        d->SetThePortMagnification(m);
        ShowWindow(d->GetWindowPtr());
        const Rect pane = ItemRect(*d, 14);
        // The middle of cell (2, 1) as drawn.
        const short h = static_cast<short>(pane.left + (2 * 50 + 25) * m);
        // Table positions are scaled by the magnification and then offset by the pane. At 2, the
        // cell's middle (125, 30) lies 250 right of and 60 below the pane's corner. A click not
        // scaled back would hit another cell.
        const short v = static_cast<short>(pane.top + (1 * 20 + 10) * m);
        ClickAt(*d, h, v);
        longPoint a{-1, -1};
        d->GetPointerToTableObject()->GetActiveCell(&a);
        EXPECT_EQ(a.h, 2);
        EXPECT_EQ(a.v, 1);
        EXPECT_EQ(d->FieldText(66), "2,1");
        // A modifier click extends and does not track.
        ClickAt(*d, static_cast<short>(pane.left + 25 * m), static_cast<short>(pane.top + 10 * m), shiftKey);
        // The Shift click lands in (0, 0) while (2, 1) is active, so the selection spans columns 0
        // to 2 and rows 0 to 1: 3 x 2 = 6 cells.
        EXPECT_EQ(d->GetPointerToTableObject()->GetNumberOfSelectedCells(), 6);
    }
}

TEST_F(ViewersTableEditorTest, WideningMovesTheControlsByHalfAndThePaneFollowsTheWindow)
{
    auto d = Open();
    ShowWindow(d->GetWindowPtr());
    Rect port{};
    GetWindowPortBounds(d->GetWindowPtr(), &port);
    // Taken before the resize, as the checks compare how far the items moved. A window 40 wider
    // shifts them by 20.
    const Rect ok = ItemRect(*d, 1), font = ItemRect(*d, 26);
    SizeWindow(d->GetWindowPtr(), static_cast<short>(port.right + 40), static_cast<short>(port.bottom + 30), true);
    d->RespondToLiveResize(nullptr);
    EXPECT_EQ(ItemRect(*d, 1).left, ok.left + 20);
    EXPECT_EQ(ItemRect(*d, 26).left, font.left + 20);
    const Rect pane = ItemRect(*d, 14), hbar = ItemRect(*d, 12), vbar = ItemRect(*d, 11);
    EXPECT_EQ(pane.left, 0);
    // The pane stops 15 short of the window's right and bottom edges, and the bars begin exactly
    // there, so pane and bars neither overlap nor leave a gap.
    EXPECT_EQ(pane.right, port.right + 40 - 15);
    EXPECT_EQ(pane.bottom, port.bottom + 30 - 15);
    EXPECT_EQ(hbar.top, port.bottom + 30 - 15);
    EXPECT_EQ(vbar.left, port.right + 40 - 15);
}

// What the pane draws: a cell's background and a divider in their colours; the picture of
// a 4 x 5 table with a straddle, dividers and a colour-coded column at magnifications 1 and
// 2; every control inside the window and apart.
TEST_F(ViewersTableEditorTest, ThePaneDrawsTheTableAndTheLayoutHolds)
{
    auto handed = Table(4, 5);
    for (long c = 0; c < 4; ++c) handed->SetColumnWidth(c, 60);
    for (long r = 0; r < 5; ++r) handed->SetRowHeight(r, 18);
    RGBColor green{0, 0xC000, 0}, red{0xFFFF, 0, 0};
    handed->SetBackgroundColor(1, 1, &green);
    // The colour and whether it is drawn are separate settings. With the colour alone the pixel
    // probe below would not find green.
    handed->SetBacgroundToBeDrawn(1, 1, 1);
    handed->UnSelectAll();
    handed->SetRowDividerOnOff(2, 2, 1);
    handed->SetCellBottomRowDividerColor(2, 2, &red);
    handed->SetCellBottomRowDividerThickness(2, 2, 2);
    // These are numbers and not text, running from 0 to 40, because colour coding needs differing
    // numeric values to have an effect.
    for (long r = 0; r < 5; ++r) handed->SetCellContent(3, r, static_cast<double>(r * 10));
    handed->UnSelectAll();
    handed->SelectColumn(3);
    RGBColor palette[256];
    // 257 stretches 0 to 255 over the full 16 bits (255 x 257 = 65535). Red rises while blue
    // falls, so low and high values are easy to tell apart in the picture.
    for (int i = 0; i < 256; ++i) palette[i] = RGBColor{static_cast<uint16_t>(i * 257), 0x4000, static_cast<uint16_t>((255 - i) * 257)};
    handed->ColorCodeSelectedCells(palette);
    // Colour coding works on the selection, and so does the straddle below. Without clearing,
    // column 3 would be part of the straddle.
    handed->UnSelectAll();
    handed->SelectCell(0, 3);
    handed->SelectCell(1, 3);
    handed->StraddleThisAndSelectedCells(0, 3, 1);
    handed->UnSelectAll();
    for (double m : {1.0, 2.0}) {
        auto d = Open(handed.get());
        d->SetThePortMagnification(m);
        ShowWindow(d->GetWindowPtr());
        d->Draw();
        const Rect pane = ItemRect(*d, 14);
        CGrafPtr port = GetWindowPort(d->GetWindowPtr());
        // Column 1 begins at 60 and row 1 at 18, so (90, 30) lies inside cell (1, 1) away from its
        // edges. At magnification 2 the probe is at (180, 60).
        const uint32_t cell = ProbePortPixel(port, static_cast<int32_t>(pane.left + (60 + 30) * m),
                                             static_cast<int32_t>(pane.top + (18 + 12) * m));
        // The mask drops the top byte, which is no colour. The 16-bit 0xC000 appears as 0xC0 in 8
        // bits.
        EXPECT_EQ(cell & 0xFFFFFF, 0x00C000u) << std::hex << cell;
        // The red bottom divider of cell (2, 2), at the row's foot.
        bool redSeen = false;
        // Row 2 ends at 3 x 18 = 54 and column 2 spans 120 to 180, hence the probe at 150. The
        // line's exact pixels depend on its thickness and the magnification, so three pixels
        // either side are searched and one red hit is enough.
        for (int dv = -3; dv <= 3; ++dv) {
            const uint32_t p = ProbePortPixel(port, static_cast<int32_t>(pane.left + 150 * m),
                                              static_cast<int32_t>(pane.top + 54 * m) + dv);
            redSeen = redSeen || (p & 0xFFFFFF) == 0xFF0000u;
        }
        EXPECT_TRUE(redSeen);
        if (m == 1.0) {
            std::vector<int16_t> items;
            // Numbers without a control are passed over along with the listed exceptions, so the
            // check for overlaps sees real controls only.
            for (int16_t i = 1; i <= 68; ++i)
                if (i != 25 && i != 51 && i != 56 && (i < 59 || i > 65) && Control(*d, i)) items.push_back(i);
            ExpectItemsInsideAndApart(*d, items, "4510", false);
        }
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(m == 1.0 ? "table-editor-4510-x1.png" : "table-editor-4510-x2.png").c_str());
    }
}

}  // namespace
