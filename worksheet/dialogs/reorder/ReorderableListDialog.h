#pragma once
// The reorderable list that the reorder, merge and recalculation-order dialogs share: a
// list of names shown in a changing order (row k shows entry order[k - 1]), reordered by
// dropping dragged rows or by reversing it. The order array starts as the identity; the
// names are never changed. Each row reads "  7: Depth": the row number padded to three
// characters, a colon, a blank and the name without its style tokens.
//
// Rows are refreshed after the click that changed the order returns; the list keeps its
// row order whatever column header is clicked (rows compare by item id).
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class SearchableBxNamedObjectList;

// The text of row `row` (from 1) for the name.
std::string ReorderListRowText(long row, const char* name);

inline constexpr DataBrowserPropertyID kReorderNameColumn = 'NLrO';
inline constexpr DataBrowserPropertyID kReorderTypeColumn = 'NLrx';

class ReorderableListDialog : public DialogFrame {
public:
    ~ReorderableListDialog() override;
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;
    void AdjustMenus() override;
    void HandleMouseWheelAxisY(int a, int b, int c, int d, int delta) override;
    void RespondToLiveResize(EventRef event) override;

    void SetTypeToBeReordered(int kind) { reorderKind = kind; }
    int GetType() { return reorderKind; }
    // The order (entry k: the initial index of the entry in row k + 1), still owned by the
    // dialog, when it differs from the identity; else null.
    int32_t* GetPointerToTheLongListWithTheNewOrder();
    int GetLengthOfPointerArray() { return static_cast<int>(order.size()); }
    ControlRef GetListControl() { return list; }
    // A drop of the dragged rows (0-based, any order) on `dropRow` (0-based): the order
    // changes by the drop rule, the moved rows become the selection and the rows are
    // refreshed after the click. 1 when the order changed.
    int ReceiveDroppedRows(const int32_t* rows, int32_t count, int32_t dropRow);
    // Reverses the order; the rows are refreshed after the click.
    void ReverseTheOrder();
    // The rows' texts again, now.
    void RefreshTheRows();
    // Lays the items out for a content size (the Parts' formulas of each dialog).
    virtual void LayOutForSize(int width, int height) = 0;

    // The row drag's callbacks (the rows' own flavours, a drop only inside this list);
    // the dialog comes from the list's reference.
    static Boolean MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    static Boolean MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);
    static Boolean MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);

protected:
    // `listAfter`: the item the list is inserted after; `slider`: the translucency slider's
    // item, 0 for none; `minimum`: the smallest content size (h width, v height); `sheet`
    // non-zero: shown as a sheet of the parent, else as a movable-modal dialog.
    ReorderableListDialog(short dialogID, BaseWindow* parent, const char* title, short listAfter, short slider,
                          Point minimum, int sheet = 1);
    // Makes the list control in `bounds` with the columns, fills it with the names and
    // inserts it as item listAfter + 1. 0 when a step fails.
    int BuildTheList(SearchableBxNamedObjectList* shown, const Rect& bounds, const std::vector<ListColumn>& columns,
                     int fontKind);
    // The text of a column other than the name column for the entry; empty by default.
    virtual std::string ColumnText(DataBrowserPropertyID, int32_t) { return {}; }
    bool ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) override;
    // Reverse is the dialog's own (not handed on) unless a dialog says otherwise.
    virtual bool ReverseIsForwarded() { return false; }
    // Called after a drop or a reverse changed the order, before the rows are refreshed: a
    // dialog whose entries may not take every order puts it right here.
    virtual void OrderChanged() {}
    void LayOutForTheWindowSize();
    // Places the item's top-left at (h, v); a missing item is logged and false.
    bool PlaceItem(short item, int h, int v);
    // Whether every item exists; the first missing one is logged as PlaceItem logs it.
    bool HasItems(std::initializer_list<short> items);
    void SizeItem(short item, int width, int height);

    // Copies the names to show: the opener's list can go while the dialog is on screen (the
    // worksheet makes a new list of names when OK reorders its columns, and the rows draw
    // again before the dialog's close-down).
    void ShowTheNames(SearchableBxNamedObjectList* shown);

    std::vector<std::string> names;  // the texts of the entries shown, as they were given
    std::vector<int32_t> order;
    ControlRef list = nullptr;
    short listItem;
    short sliderItem;
    bool refreshRows = false;
    int reorderKind = 0;

private:
    Boolean MyReceiveDragRealThing(DragRef drag, DataBrowserItemID item);

    // A drop our toolkit delivers outside the click that HandleClick runs refreshes the
    // rows itself; the list's hit that follows every completed drop reaches the parent as
    // a hit on the list item, with the new order in place.
    bool inClick = false;
};
