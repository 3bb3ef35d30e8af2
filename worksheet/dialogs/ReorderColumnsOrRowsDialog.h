#pragma once
// A list whose entries the user drags into a new order.
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <memory>

inline constexpr short kReorderDialogID = 500;

class ReorderColumnsOrRowsDialog : public ReorderableListDialog {
public:
    ReorderColumnsOrRowsDialog(BaseWindow* parent, char* title);
    ~ReorderColumnsOrRowsDialog() override;
    // Shows the opener's names (not owned; they must outlive the dialog) and keeps a copy
    // of them without their data. 0 for no names, a second call, or a list step failing.
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list);
    // 1 columns, 2 rows, 5 the variables of a spider chart (item 3 becomes "Delete History"
    // and is handed on like any other item).
    void SetTypeToBeReordered(int kind);
    // Shows other names (not owned) in the identity order; nothing before a list exists.
    void ReInsertSearchList(SearchableBxNamedObjectList* list);
    // The copy taken when the list was provided; the caller owns it from now on.
    SearchableBxNamedObjectList* GetOriginalBackupGiveUpOwnership();
    void LayOutForSize(int width, int height) override;

protected:
    bool ReverseIsForwarded() override { return reorderKind == 5; }

private:
    std::unique_ptr<SearchableBxNamedObjectList> backup;
};
