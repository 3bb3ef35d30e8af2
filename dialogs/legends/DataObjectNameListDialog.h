#pragma once
// Renaming and reordering the named entries of a chart legend (legend texts, source names,
// group names). The dialog works on its own copy of the names, in the opener's insertion
// order, and on a display order (row r shows the name at position order[r - 1]); the
// names are never moved inside the list. Rows are dragged in blocks inside the list (the
// in-list row drags of foundation/platform/RowDrags.h); names are edited in place unless
// the six-argument form made them read-only. Nothing reaches the opener before OK, when it
// takes the edited names (GetTheEditedNameListAndGiveUpOwnership) and the new order
// (PatchTheSuppliedPointerListAccordingToUserReordering).
//
// The opener keeps the order in a list of 256 bytes. A legend of up to 256 rows uses it
// whole (a list that is not a permutation of the rows is reset to the identity first); a
// longer legend cannot be ordered through it: its order list is left as it is and drops
// are refused (renames still work).
#include "dialogs/common/AttributeDialogBase.h"

#include <cstdint>
#include <string>
#include <vector>

class SearchableBxNamedObjectList;

inline constexpr short kDataObjectNameListDialogID = 3070;
inline constexpr DataBrowserPropertyID kNameListNameColumn = 'NAme';
inline constexpr DataBrowserPropertyID kNameListOrderColumn = 'ORdr';

class DataObjectNameListDialog : public AttributeDialogBase {
public:
    DataObjectNameListDialog(BaseWindow* parent, char* title, char* nameColumnTitle,
                             SearchableBxNamedObjectList* names, long count);
    DataObjectNameListDialog(BaseWindow* parent, char* title, char* nameColumnTitle,
                             SearchableBxNamedObjectList* names, long count, int readOnlyNames);
    ~DataObjectNameListDialog() override;

    void ProvidingTheInitialSettingsForThePointerListIfPossible(unsigned char* order);
    void PatchTheSuppliedPointerListAccordingToUserReordering(unsigned char* order);
    SearchableBxNamedObjectList* GetTheEditedNameListAndGiveUpOwnership();

    void HandleClick(EventRecord& event) override;
    void Resize(short width, short height) override;

    // ---- the list's callbacks, through the control's reference value
    static OSStatus MyGetSetItemDataOLNEW(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          DataBrowserItemDataRef itemData, Boolean setValue);
    static Boolean MyItemComparisonOLNEW(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two,
                                         DataBrowserPropertyID property);
    static void MyItemNotificationOLNEW(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}
    static Boolean MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef);
    static Boolean MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);
    static Boolean MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item);
    OSStatus MyGetSetItemDataOLNEWRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                            DataBrowserItemDataRef itemData, Boolean setValue);
    Boolean MyAcceptDragRealThing(ControlRef browser, DragRef drag, DataBrowserItemID item);
    Boolean MyReceiveDragRealThing(ControlRef browser, DragRef drag, DataBrowserItemID item);

    // ---- state for tests
    ControlRef GetList() const { return list; }
    const std::vector<int32_t>& GetDisplayOrder() const { return order; }
    // The texts of row `item`'s two cells.
    std::string NameCellText(DataBrowserItemID item);
    std::string OrderCellText(DataBrowserItemID item);
    // Renames the row's name as an in-place edit does (at most 510 bytes).
    void RenameRow(DataBrowserItemID item, const char* text);
    // Whether the order can be kept in the opener's 256-byte list.
    bool OrderFitsTheOpenersList() const { return rowCount <= 256; }

private:
    void SetUp(char* title, char* nameColumnTitle, SearchableBxNamedObjectList* names, long count);
    Rect ListBounds();

    SearchableBxNamedObjectList* names = nullptr;
    std::vector<int32_t> order;
    int32_t rowCount = 0;
    bool namesEditable = true;
    bool moved = false;
    ControlRef list = nullptr;
};
