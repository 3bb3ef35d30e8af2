#pragma once
// Collects the choices for stacking several columns into a label column and a data column:
// the columns to stack, how each stacked value is labelled (by its column's name, by a text
// grouping variable or by its row), the names of the two new columns, the order of stacking
// and whether missing values are skipped. The parent reads the getters on OK.
#include "worksheet/dialogs/derive/VariableListsDialog.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class StackColumnsDataDialog : public VariableListsDialog {
public:
    // `variables`: the positions to select in the stack list at the first activation.
    StackColumnsDataDialog(BaseWindow* parent, long* variables, long count);
    ~StackColumnsDataDialog() override;
    void Activate(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleItemHit(short item) override;

    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // Row by row (a) and skip missing values (b); answers the kind of label (1 to 3).
    int GetTypeOfStacking(int* a, int* b);
    int GetPrimarySplitVariable();
    // The positions selected in the stack list, ascending (delete[]); null with count 0.
    int* CreateSelectionlist(long* count);
    // The names, whole; they live as long as the dialog.
    char* GetPointerToNewVariableNameForSplit();
    char* GetPointerToNewVariableNameForData();

    ControlRef GetGroupingList() { return grouping; }
    ControlRef GetStackList() { return stack; }

private:
    // OK and the grouping list follow the kind of label and the selections; a selection
    // mixing numbers and texts is told once, when it follows a hit on item 3 or later.
    void CheckTheChoices(short hit);

    std::vector<long> preselection;
    bool preselectionPending;
    std::string labelName, dataName;
    std::vector<int> toldMixed;
    short lastHit = 0;
    ControlRef grouping = nullptr, stack = nullptr;
};
