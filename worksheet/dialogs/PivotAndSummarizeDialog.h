#pragma once
// Collects what the worksheet needs to build a summary worksheet: a grouping variable whose
// categories split the rows, an optional second one, the numeric variables to summarise,
// which of eight statistics to compute per group, and how the new worksheet names its rows
// and columns. The dialog computes nothing; the parent reads the getters on OK.
#include "worksheet/dialogs/derive/VariableListsDialog.h"

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

class PivotAndSummarizeDialog : public VariableListsDialog {
public:
    // `variable`: the preselected grouping variable (its position), -1 for none.
    PivotAndSummarizeDialog(BaseWindow* parent, long variable);
    ~PivotAndSummarizeDialog() override;
    void Activate(EventRecord& event) override;
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

    // Builds the three lists once (1); 0 without a list, when they exist, or when a list
    // cannot be made (the lists made so far stay).
    int ProvidePointerToTheSearchListWithNames(SearchableBxNamedObjectList* names, BXVirtualDataBase* view);
    int GetPrimarySplitVariable();
    // The positions selected in the process list, ascending (delete[]); null with count 0
    // when none.
    int* CreateSelectionlist(long* count);
    int GetOptionalVarSelectionIfAny();
    // N, sum, minimum, maximum, mean, median, standard deviation, standard error, plain names.
    int GetTypeOfSummary(int* n, int* sum, int* minimum, int* maximum, int* mean, int* median, int* deviation,
                         int* error, int* plainNames);
    int GetUseSplitAsObjectName();

    ControlRef GetFirstSplitList() { return firstSplit; }
    ControlRef GetFurtherSplitList() { return furtherSplit; }
    ControlRef GetProcessList() { return process; }

private:
    // OK and item 19 follow the lists and the statistics.
    void UpdateTheButtons();

    long preselected;
    ControlRef firstSplit = nullptr, furtherSplit = nullptr, process = nullptr;
};
