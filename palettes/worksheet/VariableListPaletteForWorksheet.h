#pragma once
// The "Variables / Columns Manager": the floating palette of one worksheet window that
// lists the sheet's variables by number, name and type. The user reorders the columns by
// dragging rows and jumps to a column by double-clicking its row.
//
// Rows and items: item k (1-based, fixed) is shown in row k - 1. The order list holds one
// entry per variable: entry i is the index, in the worksheet's variable list, of the
// variable shown in row i; it starts as the identity and only row drops change it. After
// a drop has moved rows, the next control hit in the palette tells the worksheet (kind 1),
// which reads the order, applies it to its data and answers with
// UpdateBrowserContentReInitIPList, or refuses with KillAllSelections.
//
// The palette belongs to its worksheet (its parent), which creates it hidden, shows and
// hides it, and deletes it. The variable list is the worksheet's, never owned here.
#include "app/window/WindowBases.h"
#include "foundation/platform/RowDrags.h"
#include "palettes/common/PaletteRowOrder.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"

#include <cstdint>
#include <string>
#include <vector>

class SearchableBxNamedObjectList;

class VariableListPaletteForWorksheet : public BaseNewFloatingPaletteWindow {
public:
    // The column properties of the list view.
    enum : DataBrowserPropertyID {
        kNumberColumn = 'vlNo',
        kNameColumn = 'vlNa',
        kTypeColumn = 'vlTy',
    };
    // The internal drag flavours of a row: the marker text (without terminator) and the
    // row's item number as a 32-bit integer.
    static constexpr FlavorType kMarkerFlavor = kRowDragMarkerFlavor;
    static constexpr FlavorType kItemFlavor = kRowDragItemFlavor;
    static constexpr const char* kMarkerText = kRowDragMarkerText;
    static constexpr int kMarkerTextLength = kRowDragMarkerLength;
    static constexpr int kContentWidth = 580;
    static constexpr int kContentHeight = 283;

    // The hidden palette; *status 1 when made, 0 when its window could not be made.
    VariableListPaletteForWorksheet(BaseWindow* worksheet, int* status);
    ~VariableListPaletteForWorksheet() override;

    // Builds the list view over the variables: 1, or 0 for a null list, a view that exists
    // already, or a step that failed.
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* variables);
    // A new variable list: the order back to the identity and every item replaced.
    int ReInsertSearchList(SearchableBxNamedObjectList* variables);
    // The worksheet applied the order: the identity over the reordered list, names redrawn.
    void UpdateBrowserContentReInitIPList(SearchableBxNamedObjectList* variables);
    // The order list, or null while it is the identity (or without a variable list).
    int32_t* GetPointerToTheLongListWithTheNewOrder();
    int GetLengthOfPointerArray();
    void KillAllSelections();

    // The close box hides the palette and tells the worksheet (6); never closed here.
    int OKToCloseTheWindow() override;
    // Shows the palette and tells the worksheet (7).
    void ShowTheWindow() override;
    void NewHandleClick(ControlRef control) override;
    OSStatus GetMinimumWindowSize(EventRef event) override;
    void RespondToLiveResize(EventRef event) override;
    // 1 (with the arrow cursor) while the palette is visible and the mouse is over it.
    int IsMouseHoveringOverVariableListPalettePallette() override;

    // ---- the list view's callbacks (the statics find the palette through the control's
    // reference and do nothing without one)
    OSStatus MyGetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property, DataBrowserItemDataRef data,
                              Boolean setValue);
    Boolean MyItemComparison(DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property);
    void MyItemNotification(DataBrowserItemID item, DataBrowserItemNotification message);
    // The row of the item as one drag item with both internal flavours.
    Boolean MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    // Whether a drop on the item is taken (and the cursor it shows).
    Boolean MyAcceptDrag(DragRef drag, DataBrowserItemID item);
    // Moves the dragged rows for a drop on the item; 0 only for a drag from elsewhere.
    Boolean MyReceiveDrag(DragRef drag, DataBrowserItemID item);

    // What a cell shows (UTF-8): the number, name and type columns of item k.
    std::string CellText(DataBrowserItemID item, DataBrowserPropertyID column);
    // The drag's dragged rows (0-based, in drag order) when every item is one of our rows;
    // false for a foreign drag: a missing flavour, another marker text or an item number
    // outside 1..n.
    bool CollectDraggedRows(DragRef drag, std::vector<int32_t>* rows);

    ControlRef GetListView() { return listView; }
    int IsMovePending() const { return rowOrder.movePending; }
    // The cursor the last accepted drag showed (a ThemeCursor).
    int GetLastDragCursor() const { return lastDragCursor; }

private:
    void ResetTheOrderToTheIdentity();
    void LayOutTheListView();

    SearchableBxNamedObjectList* variables = nullptr;
    PaletteRowOrder rowOrder;
    ControlRef listView = nullptr;
    int lastDragCursor = 0;
};
