#pragma once
// Summarises chosen variables by the categories of one or two grouping variables.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class PivotAndSummarizeDialog : public BaseDialog {
public:
    PivotAndSummarizeDialog(BaseWindow* parent, long variable);
    ~PivotAndSummarizeDialog() override;
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    int GetPrimarySplitVariable();
    // As PivotRawDataPickNameSelectionsDialog::CreateSelectionlist.
    int* CreateSelectionlist(long* count);
    int GetOptionalVarSelectionIfAny();
    // N, sum, minimum, maximum, mean, median, standard deviation, standard error, plain names.
    int GetTypeOfSummary(int* n, int* sum, int* minimum, int* maximum, int* mean, int* median, int* deviation,
                         int* error, int* plainNames);
    int GetUseSplitAsObjectName();
};
