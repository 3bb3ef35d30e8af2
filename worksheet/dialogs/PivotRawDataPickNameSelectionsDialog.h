#pragma once
// Picks a grouping variable, the variables to split by its categories and the order of the
// parts of the new column names.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class PivotRawDataPickNameSelectionsDialog : public BaseDialog {
public:
    PivotRawDataPickNameSelectionsDialog(BaseWindow* parent, long variable);
    ~PivotRawDataPickNameSelectionsDialog() override;
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // The grouping variable's position, -1 when none.
    int GetPrimarySplitVariable();
    // The chosen positions in a new array the caller deletes (delete[]); null with count 0
    // when none.
    int* CreateSelectionlist(long* count);

    // The name-order check box, read by the parent on OK.
    int nameOrder = 0;
};
