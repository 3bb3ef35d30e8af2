/*
 * Carries table rows through a drag and applies the drop to an order vector. The sender stores a
 * marker and a row number with each dragged item; the accept and receive steps both read them back
 * through the same checks, and receiving then moves the rows. Item numbers in the drag and the
 * browser count from 1, row indices in the vectors from 0. Drags from outside the sender's window
 * are refused at both steps.
 */
#include "foundation/platform/RowDrags.h"

#include "foundation/collections/RowReorder.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/System.h"

#include <cstring>

Boolean AddRowDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef, FlavorType marker)
{
    if (!drag || !itemRef) return false;
    *itemRef = item;
    // The number is stored as exactly four bytes because CollectDraggedRows refuses another size.
    // True comes back only when both flavors were added.
    const int32_t number = static_cast<int32_t>(item);
    return AddDragItemFlavor(drag, item, marker, kRowDragMarkerText, kRowDragMarkerLength,
                             flavorSenderOnly) == noErr &&
           AddDragItemFlavor(drag, item, kRowDragItemFlavor, &number, sizeof number, flavorSenderOnly) == noErr;
}

// A single item that fails a check rejects the whole drag. The list may then hold the rows read so
// far, so it is to be used only when the result is true.
bool CollectDraggedRows(DragRef drag, int32_t rowCount, std::vector<int32_t>* rows, FlavorType marker)
{
    rows->clear();
    UInt16 count = 0;
    if (!drag || CountDragItems(drag, &count) != noErr) return false;
    // The Drag Manager numbers drag items from 1.
    for (UInt16 i = 1; i <= count; ++i) {
        DragItemRef ref = 0;
        if (GetDragItemReferenceNumber(drag, i, &ref) != noErr) return false;
        // One byte more than the marker tells a longer text from it.
        char text[kRowDragMarkerLength + 1] = {};
        Size size = sizeof text;
        if (GetFlavorData(drag, ref, marker, text, &size, 0) != noErr || size != kRowDragMarkerLength ||
            std::memcmp(text, kRowDragMarkerText, kRowDragMarkerLength) != 0)
            return false;
        // The spare byte lets a value longer than four bytes show itself by its size.
        unsigned char bytes[sizeof(int32_t) + 1] = {};
        Size numberSize = sizeof bytes;
        if (GetFlavorData(drag, ref, kRowDragItemFlavor, bytes, &numberSize, 0) != noErr ||
            numberSize != sizeof(int32_t))
            return false;
        int32_t number = 0;
        // Copied because a byte array need not be aligned for an int32_t.
        std::memcpy(&number, bytes, sizeof number);
        // With a rowCount of 5, the numbers 1 to 5 pass and become the indices 0 to 4.
        if (number < 1 || number > rowCount) return false;
        rows->push_back(number - 1);
    }
    return !rows->empty();
}

Boolean AcceptRowDrop(DragRef drag, DataBrowserItemID item, int32_t rowCount, int* cursor, FlavorType marker)
{
    if (item == kDataBrowserNoItem) return false;
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    std::vector<int32_t> rows;
    if (!CollectDraggedRows(drag, rowCount, &rows, marker)) return false;
    // Dropping onto one of the dragged rows is refused; item counts from 1 and row from 0, hence
    // the subtraction.
    for (int32_t row : rows)
        if (row == static_cast<int32_t>(item) - 1) return false;
    // Starts at 0 because the result of the call below is not tested; modifiers left unset then
    // mean a plain drag.
    SInt16 modifiers = 0;
    GetDragModifiers(drag, &modifiers, nullptr, nullptr);
    const bool option = modifiers & optionKey, command = modifiers & cmdKey;
    if (command && !option) return false;
    // Option with command shows the alias arrow, option alone the copy arrow, and no modifier the
    // plain arrow. Command alone was refused above.
    const int shown = option ? (command ? kThemeAliasArrowCursor : kThemeCopyArrowCursor) : kThemeArrowCursor;
    SetThemeCursor(static_cast<ThemeCursor>(shown));
    if (cursor) *cursor = shown;
    return true;
}

int32_t DropRowsOnRow(std::vector<int32_t>& order, const int32_t* rows, int32_t count, int32_t dropRow,
                      int32_t* firstMovedRow)
{
    const int32_t n = static_cast<int32_t>(order.size());
    int32_t first = 0;
    const int32_t moved = MoveDraggedRowsOntoRow(order.data(), n, rows, count, dropRow, &first);
    if (moved == kRowMoveFailed) {
        // A failed move cannot be relied on to leave a usable order, so it is reset to the
        // identity 0, 1, 2 and so on, and 0 rows are reported. firstMovedRow is left untouched in
        // that case.
        for (int32_t k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
        SendCharMessage("@ty i");
        SysBeep(1);
        return 0;
    }
    if (firstMovedRow) *firstMovedRow = first;
    // Other results that are not positive are reported as 0, so a caller sees a count of moved
    // rows and no status code.
    return moved > 0 ? moved : 0;
}

int32_t ReceiveRowDrop(DragRef drag, DataBrowserItemID item, std::vector<int32_t>& order, int32_t* firstMovedRow,
                       FlavorType marker)
{
    DragAttributes attributes = 0;
    if (!drag || GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return 0;
    std::vector<int32_t> rows;
    // The size of the order serves as the row count, so each collected row is a valid index into
    // it. The drag is read anew here and nothing is kept from AcceptRowDrop.
    if (item == kDataBrowserNoItem || !CollectDraggedRows(drag, static_cast<int32_t>(order.size()), &rows, marker))
        return 0;
    return DropRowsOnRow(order, rows.data(), static_cast<int32_t>(rows.size()), static_cast<int32_t>(item) - 1,
                         firstMovedRow);
}
