// The worksheet's variables palette: its cells, row drops on the order list and their
// refusals, the hand-over of a moved order, hiding and showing, and the double click.
#include "palettes/worksheet/VariableListPaletteForWorksheet.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The worksheet side: what the palette tells its owner.
class Owner : public RecordingWindow {
public:
    Owner() : RecordingWindow(kWindowTypeWorksheet) {}
    void MessageToWorksheetWindowFromA_PalletteWindow(NewLayerManagerMessagesConstants message, void*) override
    {
        // Stored as text such as "PaletteMessage(7)", so tests compare both the messages and their
        // order.
        Record("PaletteMessage", static_cast<long>(message));
    }
    void MessageFromWorksheetsVariableListPalette(long kind, char*) override { Record("Reordered", kind); }
    int DoSelectSingleVariableByName(char* name) override
    {
        // Added to the same list as the messages, so one comparison covers everything the owner
        // was told.
        calls.push_back(std::string("Select ") + name);
        return 1;
    }
};

// One row of a drag as the palette's own rows carry it; fields can be spoiled.
struct DragRow {
    // The defaults describe a proper row: {2} is item 2 with both flavours, {2, ""} spoils the
    // marker, and a third value of false leaves out the item number.
    int32_t item;
    std::string marker = VariableListPaletteForWorksheet::kMarkerText;
    bool withNumber = true;
};

// Gives each test a palette over five variables, A to E, with a recording owner in place of the
// worksheet.
class VariablePalette : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip in the base class ends only the base's SetUp, so this one has to stop by itself.
        if (IsSkipped()) return;
        MakeVariables({"A", "B", "C", "D", "E"});
        int status = 0;
        palette = std::make_unique<VariableListPaletteForWorksheet>(&owner, &status);
        ASSERT_EQ(status, 1);
        ASSERT_EQ(palette->ProvidePointerToTheSearchListToReorderOnlyAPointerList(variables.get()), 1);
    }
    void TearDown() override
    {
        // The palette goes first because it points into the variable list, and both go before the
        // application is torn down.
        palette.reset();
        variables.reset();
        DisplayApplicationTest::TearDown();
    }
    // Replaces the list the palette may still point to. A test that calls this again must hand the
    // new list over before it reads any cell.
    void MakeVariables(std::vector<std::string> names)
    {
        variables = std::make_unique<SearchableBxNamedObjectList>();
        // Sized once before the loop, since Insert is given the address of an element and growing
        // the vector would move the elements.
        types.assign(names.size(), kMenuNumber);
        for (size_t i = 0; i < names.size(); ++i) {
            // Every second entry is text: B and D, at indexes 1 and 3, while A, C and E stay
            // numbers.
            if (i % 2) types[i] = kMenuText;
            int ok = 0;
            variables->Insert(names[i].c_str(), &types[i], &ok);
        }
    }
    // Joins the name cells from the top row down. With one-letter names the string shows the order
    // at a glance, such as "ACDBE".
    std::string Names()
    {
        std::string names;
        for (int k = 1; k <= palette->GetLengthOfPointerArray(); ++k)
            names += palette->CellText(k, VariableListPaletteForWorksheet::kNameColumn);
        return names;
    }
    // A drag of the rows; attributes and modifiers as given.
    static DragRef MakeDrag(const std::vector<DragRow>& rows,
                            DragAttributes attributes = kDragInsideSenderApplication | kDragInsideSenderWindow,
                            SInt16 modifiers = 0)
    {
        DragRef drag = nullptr;
        NewDrag(&drag);
        // Each row becomes one drag item. Both flavours are added under the same reference, which
        // is what ties the number to its marker.
        DragItemRef ref = 1;
        for (const DragRow& row : rows) {
            AddDragItemFlavor(drag, ref, VariableListPaletteForWorksheet::kMarkerFlavor, row.marker.data(),
                              static_cast<Size>(row.marker.size()), flavorSenderOnly);
            if (row.withNumber)
                AddDragItemFlavor(drag, ref, VariableListPaletteForWorksheet::kItemFlavor, &row.item, sizeof row.item,
                                  flavorSenderOnly);
            ++ref;
        }
        // The drag is made by hand, so the attributes and modifier keys have to be set on it. The
        // caller disposes the drag.
        PlatformSetDragAttributesAndModifiers(drag, attributes, modifiers);
        return drag;
    }
    // The drag accepted on the item and received there.
    bool Drop(const std::vector<DragRow>& rows, DataBrowserItemID onto, SInt16 modifiers = 0)
    {
        DragRef drag = MakeDrag(rows, kDragInsideSenderApplication | kDragInsideSenderWindow, modifiers);
        const bool accepted = palette->MyAcceptDrag(drag, onto);
        // A refused drag is not delivered here, so a refusal shows as false and an unchanged
        // order. Tests that want to deliver one anyway call MyReceiveDrag themselves.
        if (accepted) palette->MyReceiveDrag(drag, onto);
        DisposeDrag(drag);
        return accepted;
    }
    std::vector<DataBrowserItemID> Selected()
    {
        std::vector<DataBrowserItemID> items;
        // Walks the items upwards, so the result is in row order, whatever order they were
        // selected in.
        for (DataBrowserItemID k = 1; k <= DataBrowserItemID(palette->GetLengthOfPointerArray()); ++k)
            if (IsDataBrowserItemSelected(palette->GetListView(), k)) items.push_back(k);
        return items;
    }

    Owner owner;
    std::vector<unsigned char> types;
    std::unique_ptr<SearchableBxNamedObjectList> variables;
    std::unique_ptr<VariableListPaletteForWorksheet> palette;
};

} // namespace

TEST_F(VariablePalette, NumberCellsArePaddedToThreeCharacters)
{
    using P = VariableListPaletteForWorksheet;
    EXPECT_EQ(palette->CellText(1, P::kNumberColumn), "  1: ");
    // The number cell needs no variable behind it, so items 10 and 100 can be read though the list
    // has five entries.
    EXPECT_EQ(palette->CellText(10, P::kNumberColumn), " 10: ");
    EXPECT_EQ(palette->CellText(100, P::kNumberColumn), "100: ");
    // Item 9 means row 8, past the five rows. The name cell answers "err", while the type cell
    // falls back to its preset text.
    EXPECT_EQ(palette->CellText(9, P::kNameColumn), "err");
    EXPECT_EQ(palette->CellText(9, P::kTypeColumn), "Number");
}

TEST_F(VariablePalette, DropsMoveTheNamesWhileTheTypeColumnReadsByRow)
{
    // The dragged row ends at the number it was dropped on, in both directions. B dropped on item
    // 4 moves down past C and D, giving ACDBE; D dropped on item 2 moves up and pushes B down,
    // giving ADBCE.
    struct Case {
        std::vector<int32_t> dragged;   // items
        DataBrowserItemID onto;
        const char* names;
        std::vector<DataBrowserItemID> selected;
    } cases[] = {
        {{2}, 4, "ACDBE", {4}},
        {{4}, 2, "ADBCE", {2}},
        {{2}, 5, "ACDEB", {5}},
        {{1}, 5, "BCDEA", {5}},
        {{2, 4}, 3, "ABCDE", {}},   // the row after the drop row is dragged too: refused
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.names);
        // Puts the order back to ABCDE for each case. It has to clear the pending move too: the
        // cases before the last leave one behind, and the last expects none.
        palette->ReInsertSearchList(variables.get());
        // Drops select the rows they moved, so the selection of the previous case is cleared.
        palette->KillAllSelections();
        std::vector<DragRow> rows;
        for (int32_t item : c.dragged) rows.push_back({item});
        Drop(rows, c.onto);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Selected(), c.selected);
        // An empty selection in the table stands for a refused drop, which leaves neither a
        // pending move nor a changed order.
        EXPECT_EQ(palette->IsMovePending(), c.selected.empty() ? 0 : 1);
        EXPECT_EQ(palette->GetPointerToTheLongListWithTheNewOrder() != nullptr, !c.selected.empty());
    }
    // Types stay with the rows: row 2 still reads entry 2's type (Text) after B moved away.
    EXPECT_EQ(palette->CellText(2, VariableListPaletteForWorksheet::kTypeColumn), "Text");
    EXPECT_EQ(palette->CellText(3, VariableListPaletteForWorksheet::kTypeColumn), "Number");
}

TEST_F(VariablePalette, ForeignAndRefusedDropsMoveNothing)
{
    const DragAttributes here = kDragInsideSenderApplication | kDragInsideSenderWindow;
    // Nearly every case departs from an acceptable drag in one respect. The markers fail by being
    // empty, one character short or one too long, and the item numbers 0, 6 and -3 lie outside
    // 1..5.
    struct Case {
        const char* what;
        std::vector<DragRow> rows;
        DataBrowserItemID onto;
        DragAttributes attributes;
        SInt16 modifiers;
        bool receiveRefuses = true;   // a drop that arrives anyway moves nothing either
    } cases[] = {
        {"another window", {{2}}, 4, kDragInsideSenderApplication | kDragHasLeftSenderWindow, 0},
        {"no marker text", {{2, ""}}, 4, here, 0},
        {"a wrong marker", {{2, "Certified BX DragItem Externa"}}, 4, here, 0},
        {"a longer marker", {{2, "Certified BX DragItem Internal!"}}, 4, here, 0},
        {"no item number", {{2, VariableListPaletteForWorksheet::kMarkerText, false}}, 4, here, 0},
        {"a foreign item among ours", {{2}, {3, "x"}}, 5, here, 0},
        {"on a dragged row", {{2}, {4}}, 4, here, 0},
        {"on the list itself", {{2}}, kDataBrowserNoItem, here, 0},
        {"Command alone", {{2}}, 4, here, cmdKey, false},
        {"item number 0", {{0}}, 4, here, 0},
        {"item number past the rows", {{6}}, 2, here, 0},
        {"a negative item number", {{-3}}, 2, here, 0},
    };
    // The cases share one palette without a reset, so a row moved by one of them would also show
    // in the names of those after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DragRef drag = MakeDrag(c.rows, c.attributes, c.modifiers);
        EXPECT_FALSE(palette->MyAcceptDrag(drag, c.onto));
        // Delivers the drag despite the refusal, to show that receiving makes its own checks. The
        // case of Command alone is tested for acceptance only.
        if (c.receiveRefuses) palette->MyReceiveDrag(drag, c.onto);
        DisposeDrag(drag);
        EXPECT_EQ(Names(), "ABCDE");
        EXPECT_EQ(palette->IsMovePending(), 0);
    }
}

TEST_F(VariablePalette, OptionShowsTheCopyArrowButStillMoves)
{
    EXPECT_TRUE(Drop({{2}}, 4, optionKey));
    EXPECT_EQ(palette->GetLastDragCursor(), int(kThemeCopyArrowCursor));
    EXPECT_EQ(Names(), "ACDBE");
    // Starts from ACDBE, as left by the first drop, so item 1 is A and lands in third place.
    // Command is accepted here because Option is held with it.
    EXPECT_TRUE(Drop({{1}}, 3, optionKey | cmdKey));
    EXPECT_EQ(palette->GetLastDragCursor(), int(kThemeAliasArrowCursor));
    EXPECT_EQ(Names(), "CDABE");
}

TEST_F(VariablePalette, OwnRowsCarryBothFlavours)
{
    DragRef drag = nullptr;
    NewDrag(&drag);
    // Filled in by MyAddDragItem; both calls add to the same drag, one item each.
    DragItemRef ref = 0;
    ASSERT_TRUE(palette->MyAddDragItem(drag, 3, &ref));
    ASSERT_TRUE(palette->MyAddDragItem(drag, 5, &ref));
    std::vector<int32_t> rows;
    ASSERT_TRUE(palette->CollectDraggedRows(drag, &rows));
    // Items 3 and 5 come back as rows 2 and 4, since rows count from 0.
    EXPECT_EQ(rows, (std::vector<int32_t>{2, 4}));
    // C and E land on top in the order they were dragged, and the others close up behind them:
    // CEABD.
    palette->MyReceiveDrag(drag, 1);
    DisposeDrag(drag);
    EXPECT_EQ(Names(), "CEABD");
}

TEST_F(VariablePalette, AUsersDragOfSelectedRowsReordersThemAndTellsTheOwner)
{
    const DataBrowserItemID picked[] = {2, 3};
    // The platform helper drags whatever is selected, so the selection decides which rows move: B
    // and C.
    SetDataBrowserSelectedItems(palette->GetListView(), 2, picked, kDataBrowserItemsAssign);
    EXPECT_EQ(PlatformDragDataBrowserSelectionOnto(palette->GetListView(), 5, 0), 1);
    EXPECT_EQ(Names(), "ADEBC");
    // The selection follows the moved rows. B and C went below E and are now items 4 and 5.
    EXPECT_EQ(Selected(), (std::vector<DataBrowserItemID>{4, 5}));
    // The drag ends as the list's hit, which hands the order on.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Reordered(1)"}));
}

TEST_F(VariablePalette, TheNextControlHitHandsTheOrderToTheOwner)
{
    // A hit with no drop before it must stay silent.
    palette->NewHandleClick(palette->GetListView());
    EXPECT_TRUE(owner.calls.empty()) << "no move, nothing told";
    Drop({{2}}, 4);
    palette->NewHandleClick(palette->GetListView());
    ASSERT_EQ(owner.calls, (std::vector<std::string>{"Reordered(1)"}));
    // The first hit took the pending move, so this one has nothing left to tell.
    palette->NewHandleClick(palette->GetListView());
    EXPECT_EQ(owner.calls.size(), 1u) << "told once";
    int32_t* order = palette->GetPointerToTheLongListWithTheNewOrder();
    ASSERT_NE(order, nullptr);
    // The order outlives the message, so the owner can still read it. Row 3 holds entry 1, which
    // is B moved to the fourth row.
    EXPECT_EQ(std::vector<int32_t>(order, order + 5), (std::vector<int32_t>{0, 2, 3, 1, 4}));

    // A double click on a moved row selects the column of the name it shows.
    owner.calls.clear();
    // Item 4 is row 3, whose order entry is 1, so the owner is asked for B and not for D, the
    // fourth variable of its list.
    palette->MyItemNotification(4, kDataBrowserItemDoubleClicked);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"Select B"}));

    // The owner applied it: the identity over its reordered list.
    MakeVariables({"A", "C", "D", "B", "E"});
    // The new list already has the moved order, so the identity over it shows the same names as
    // before, and there is no changed order to report.
    palette->UpdateBrowserContentReInitIPList(variables.get());
    EXPECT_EQ(palette->GetPointerToTheLongListWithTheNewOrder(), nullptr);
    EXPECT_EQ(Names(), "ACDBE");
}

TEST_F(VariablePalette, TheCloseBoxHidesAndTellsTheOwner)
{
    // Showing comes first, so the owner's list begins with 7 and the close box adds 6.
    palette->ShowTheWindow();
    EXPECT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    EXPECT_EQ(palette->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"PaletteMessage(7)", "PaletteMessage(6)"}));
    // A hidden palette does not count as hovered, wherever the mouse is.
    EXPECT_EQ(palette->IsMouseHoveringOverVariableListPalettePallette(), 0);
}
