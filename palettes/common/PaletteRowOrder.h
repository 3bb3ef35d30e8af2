#pragma once
// The order list of a palette list whose rows the user reorders by dragging (the variables
// palette of a worksheet, the object-state palettes of a viewer): entry i is the index, in
// the owner's list, of the item shown in row i; the identity at start. A drop that moves
// rows changes it and leaves a move pending, which the palette reports to its owner at the
// next control hit; the owner applies the order and the palette starts again from the
// identity.
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <vector>

class PaletteRowOrder {
public:
    // The identity over n rows, nothing pending.
    void Reset(int32_t n);
    // The identity again over the rows it has.
    void BackToTheIdentity();
    // The order, or null while it is the identity.
    int32_t* ChangedOrder();
    // A drop on the list's item: from another window it is refused (false); otherwise the
    // dragged rows move before the item, the list redraws the column and selects the moved
    // rows, and a move is pending.
    Boolean ReceiveDrop(ControlRef list, DragRef drag, DataBrowserItemID item, DataBrowserPropertyID column);
    // Whether a drop moved rows since the last call (cleared by it).
    bool TakeThePendingMove();

    std::vector<int32_t> order;
    int movePending = 0;
};

// A text column of such a list: selectable, sorted increasing, its header in the small
// system font; editable when asked.
void AddPaletteTextColumn(ControlRef list, DataBrowserPropertyID property, const char* title, uint16_t minimum,
                          uint16_t maximum, int16_t titleOffset, bool editable = false);
