// The order list of a reorderable palette list and the drop that changes it.
#include "palettes/common/PaletteRowOrder.h"

#include "foundation/platform/RowDrags.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"

// Keeps a permutation of row indexes and a pending flag. Reset sizes the list, with a negative
// count taken as zero, and a drop from the list's own window rearranges it and raises the flag.
// TakeThePendingMove then tells the palette once that rows moved, and ChangedOrder hands over the
// new order. AddPaletteTextColumn stands apart and only describes a column to the browser.
void PaletteRowOrder::Reset(int32_t n)
{
    order.resize(static_cast<size_t>(n < 0 ? 0 : n));
    BackToTheIdentity();
}

void PaletteRowOrder::BackToTheIdentity()
{
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    movePending = 0;
}

int32_t* PaletteRowOrder::ChangedOrder()
{
    // The first entry out of place decides: {0, 2, 1} is found changed at index 1. The pointer is
    // into the vector's own storage and lasts only until that is resized.
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int32_t>(i)) return order.data();
    return nullptr;
}

Boolean PaletteRowOrder::ReceiveDrop(ControlRef list, DragRef drag, DataBrowserItemID item, DataBrowserPropertyID column)
{
    movePending = 0;
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    // With no rows there is nothing to move, yet the drop counts as received.
    if (order.empty()) return true;
    int32_t first = 0;
    const int32_t moved = ReceiveRowDrop(drag, item, order, &first);
    if (moved <= 0) return true;
    movePending = 1;
    if (list) {
        UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, column);
        std::vector<DataBrowserItemID> selected;
        // Rows count from 0 and browser items from 1: three rows landing at row 2 are items 3, 4
        // and 5.
        for (int32_t k = 0; k < moved; ++k) selected.push_back(static_cast<DataBrowserItemID>(first + k + 1));
        // Assigning replaces the earlier selection instead of adding to it.
        SetDataBrowserSelectedItems(list, selected.size(), selected.data(), kDataBrowserItemsAssign);
    }
    return true;
}

bool PaletteRowOrder::TakeThePendingMove()
{
    // The flag is read before it is cleared, so a second call without a new drop answers false.
    const bool pending = movePending != 0;
    movePending = 0;
    return pending;
}

void AddPaletteTextColumn(ControlRef list, DataBrowserPropertyID property, const char* title, uint16_t minimum,
                          uint16_t maximum, int16_t titleOffset, bool editable)
{
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewDefaultColumnFlags |
                                        (editable ? static_cast<DataBrowserPropertyFlags>(kDataBrowserPropertyIsEditable) : 0u);
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    column.headerBtnDesc.titleOffset = titleOffset;
    column.headerBtnDesc.titleString = PlatformConstantCFString(title);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    // The mask tells the browser which style fields to read; here that is the font alone.
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeSmallSystemFont;
    AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
}
