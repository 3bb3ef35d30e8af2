// Row drags inside one list: each list's marker flavour, the marker text, the item ids and
// the drop rules that decide whether a list takes a drag.
#include "foundation/platform/RowDrags.h"

#include "platform/drag/Drag.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A drag of the rows (item ids) as AddRowDragItem makes it for the given marker flavour.
DragRef RowDragOf(const std::vector<DataBrowserItemID>& items, FlavorType marker, SInt16 modifiers = 0,
                  DragAttributes attributes = kDragInsideSenderApplication | kDragInsideSenderWindow)
{
    // The caller owns the returned drag and has to pass it to DisposeDrag, as the tests below do
    // after their checks.
    DragRef drag = nullptr;
    NewDrag(&drag);
    for (DataBrowserItemID item : items) {
        DragItemRef ref = 0;
        AddRowDragItem(drag, item, &ref, marker);
    }
    // Modifiers and attributes are set on the drag itself, so a case can imitate a held key or a
    // drag from another window without any mouse tracking.
    PlatformSetDragAttributesAndModifiers(drag, attributes, modifiers);
    return drag;
}

} // namespace

// Collecting, accepting and receiving are all asked about the same drag and must agree, so that a
// list which refuses rows at one stage does not take them at another. The three crossed cases
// expect refusal throughout.
TEST(RowDrags, EachListTakesOnlyRowsCarryingItsOwnMarkerFlavour)
{
    struct Case {
        const char* name;
        FlavorType sent, taken;
        bool collected;
    } cases[] = {
        {"the default lists", kRowDragMarkerFlavor, kRowDragMarkerFlavor, true},
        {"the layer manager", kLayerManagerRowDragMarkerFlavor, kLayerManagerRowDragMarkerFlavor, true},
        {"the layer pop-up lists", kLayerListRowDragMarkerFlavor, kLayerListRowDragMarkerFlavor, true},
        {"another list's rows into the layer manager", kRowDragMarkerFlavor, kLayerManagerRowDragMarkerFlavor, false},
        {"layer manager rows into a pop-up list", kLayerManagerRowDragMarkerFlavor, kLayerListRowDragMarkerFlavor, false},
        {"layer rows into a default list", kLayerListRowDragMarkerFlavor, kRowDragMarkerFlavor, false},
    };
    for (const Case& c : cases) {
        // Modifiers and attributes keep their defaults, so the flavours are what differs between
        // the cases.
        DragRef drag = RowDragOf({2, 3}, c.sent);
        std::vector<int32_t> rows;
        EXPECT_EQ(CollectDraggedRows(drag, 5, &rows, c.taken), c.collected) << c.name;
        // Item ids count from 1 and rows from 0: items 2 and 3 come back as rows 1 and 2. After a
        // refusal the contents of rows are not checked.
        if (c.collected) EXPECT_EQ(rows, (std::vector<int32_t>{1, 2})) << c.name;
        EXPECT_EQ(AcceptRowDrop(drag, 5, 5, nullptr, c.taken) != 0, c.collected) << c.name;
        std::vector<int32_t> order = {0, 1, 2, 3, 4};
        int32_t first = -1;
        // Just the sign of the result matters here; the order that a move produces is checked with
        // DropRowsOnRow below.
        EXPECT_EQ(ReceiveRowDrop(drag, 5, order, &first, c.taken) > 0, c.collected) << c.name;
        DisposeDrag(drag);
    }
}

TEST(RowDrags, DropsOnADraggedRowFromOutsideOrWithCommandAloneAreRefused)
{
    // One flavour serves for sending and taking, so a refusal in the table comes from the target,
    // the modifiers, the attributes or the item id.
    const FlavorType marker = kLayerManagerRowDragMarkerFlavor;
    struct Case {
        const char* name;
        std::vector<DataBrowserItemID> dragged;
        DataBrowserItemID onto;
        SInt16 modifiers;
        DragAttributes attributes;
        bool accepted;
    } cases[] = {
        {"a plain drop", {2, 3}, 5, 0, kDragInsideSenderWindow, true},
        {"onto a dragged row", {2, 3}, 3, 0, kDragInsideSenderWindow, false},
        {"onto empty space", {2, 3}, kDataBrowserNoItem, 0, kDragInsideSenderWindow, false},
        {"from another window", {2, 3}, 5, 0, kDragInsideSenderApplication, false},
        {"Command alone", {2}, 5, cmdKey, kDragInsideSenderWindow, false},
        {"Option and Command", {2}, 5, cmdKey | optionKey, kDragInsideSenderWindow, true},
        {"an item id past the rows", {9}, 5, 0, kDragInsideSenderWindow, false},
    };
    // The window attribute is enough by itself, while the application attribute alone is refused.
    // Item 9 fails because the list has 5 rows.
    for (const Case& c : cases) {
        DragRef drag = RowDragOf(c.dragged, marker, c.modifiers, c.attributes);
        EXPECT_EQ(AcceptRowDrop(drag, c.onto, 5, nullptr, marker) != 0, c.accepted) << c.name;
        DisposeDrag(drag);
    }
    // The marker flavour with the wrong text is foreign too.
    DragRef drag = nullptr;
    NewDrag(&drag);
    const char text[] = "Certified BX DragItem Externa";
    const int32_t item = 2;
    // The flavour is the one asked for and item 2 lies within the five rows, which leaves the text
    // as the mismatch under test.
    AddDragItemFlavor(drag, 2, marker, text, kRowDragMarkerLength, flavorSenderOnly);
    AddDragItemFlavor(drag, 2, kRowDragItemFlavor, &item, sizeof item, flavorSenderOnly);
    std::vector<int32_t> rows;
    EXPECT_FALSE(CollectDraggedRows(drag, 5, &rows, marker));
    DisposeDrag(drag);
}

TEST(RowDrags, DroppingRowsMovesThemByTheRowMoversRule)
{
    // Five rows: 2 and 3 dropped on 5 give 1, 4, 5, 2, 3; 4 dropped on 1 gives 4, 1, 2, 3, 5.
    struct Case {
        std::vector<int32_t> rows;
        int32_t onto;
        std::vector<int32_t> order;
    } cases[] = {{{1, 2}, 4, {0, 3, 4, 1, 2}}, {{3}, 0, {3, 0, 1, 2, 4}}};
    for (const Case& c : cases) {
        // The order starts as the identity, so each value in the result names the row's old
        // position. Rows dragged down land after the target (1 and 2 onto 4), a row dragged up
        // lands before it (3 onto 0).
        std::vector<int32_t> order = {0, 1, 2, 3, 4};
        int32_t first = -1;
        EXPECT_GT(DropRowsOnRow(order, c.rows.data(), static_cast<int32_t>(c.rows.size()), c.onto, &first), 0);
        EXPECT_EQ(order, c.order);
    }
}
