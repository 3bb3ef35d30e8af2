#pragma once
// The reorderable list over selected worksheet columns (merge and recalculation order):
// the dialog owns the names, whose entries carry the columns' type numbers, and the
// columns' indices in the data view; a second column shows each column's type.
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <memory>
#include <vector>

class ColumnListDialog : public ReorderableListDialog {
public:
    ~ColumnListDialog() override;
    // The column indices in the order shown, owned by the dialog, and their count.
    long* GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count);
    // The type number carried by the entry.
    int TypeOfEntry(int32_t entry);

protected:
    using ReorderableListDialog::ReorderableListDialog;
    // Takes both (deleted whatever the answer); `keep` may drop entries first.
    int TakeTheColumns(SearchableBxNamedObjectList* names, long* variables, bool (*keep)(int type),
                       const char* nameTitle, int top, int bottomMargin, int fontKind);
    std::string ColumnText(DataBrowserPropertyID property, int32_t entry) override;

    std::unique_ptr<SearchableBxNamedObjectList> ownedNames;
    std::vector<long> columns, orderedColumns;
};
