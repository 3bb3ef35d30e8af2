#pragma once
// Stacks the chosen columns into a label column and a data column.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class StackColumnsDataDialog : public BaseDialog {
public:
    StackColumnsDataDialog(BaseWindow* parent, long* variables, long count);
    ~StackColumnsDataDialog() override;
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    // The stacking type; a and b the two options.
    int GetTypeOfStacking(int* a, int* b);
    int GetPrimarySplitVariable();
    // As PivotRawDataPickNameSelectionsDialog::CreateSelectionlist.
    int* CreateSelectionlist(long* count);
    char* GetPointerToNewVariableNameForSplit();
    char* GetPointerToNewVariableNameForData();
};
