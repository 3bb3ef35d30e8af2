#pragma once
// Picks a grouping variable, the variables to split by its categories and the order of the
// parts of the new column names. The parent reads the getters and the flag on OK.
#include "worksheet/dialogs/derive/VariableListsDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class PivotRawDataPickNameSelectionsDialog : public VariableListsDialog {
public:
    // `variable`: the preselected grouping variable (its position), -1 for none.
    PivotRawDataPickNameSelectionsDialog(BaseWindow* parent, long variable);
    ~PivotRawDataPickNameSelectionsDialog() override;
    void Activate(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // The grouping variable's position, -1 when none.
    int GetPrimarySplitVariable();
    // The chosen positions in a new array the caller deletes (delete[]); null with count 0
    // when none.
    int* CreateSelectionlist(long* count);

    ControlRef GetGroupingList() { return grouping; }
    ControlRef GetProcessList() { return process; }

    // The name-order check box (1: the variable's name first), read by the parent on OK.
    int nameOrder = 0;

private:
    void UpdateOk();

    long preselected;
    ControlRef grouping = nullptr, process = nullptr;
};
