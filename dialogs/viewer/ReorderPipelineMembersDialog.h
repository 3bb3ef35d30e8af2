#pragma once
// The order of a data view's members (dialog 801): one reorderable list of the member
// worksheets followed by the member databases, each row naming its kind. A view always reads
// its worksheets before its databases, so the list keeps that too: a worksheet dropped among
// the databases goes to the end of the worksheets, and a database dropped among the
// worksheets to the top of the databases. OK (1) and Cancel (2) go to the parent, which reads
// the two new orders on OK and closes the dialog; Reverse (3) reverses both kinds in place.
//
// The orders answer as ReOrderSheetsAndDataBases takes them: entry k is the old position
// (from 0, within its kind) of the member now at position k; null while that kind's order is
// unchanged, the length always the number of members of the kind.
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

inline constexpr short kReorderPipelineMembersDialogID = 801;

class ReorderPipelineMembersDialog : public ReorderableListDialog {
public:
    ReorderPipelineMembersDialog(BaseWindow* parent, char* title);
    ~ReorderPipelineMembersDialog() override;
    // Shows the names of the member worksheets and databases (either may be null for none;
    // neither is owned, and a copy is kept). 0 when both are empty or null, on a second call,
    // or when the list cannot be made.
    int ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* sheets,
                                                               SearchableBxNamedObjectList* databases);
    // The worksheets' new order and its length.
    int32_t* GetPointerToTheLongListWithTheNewOrder();
    int GetLengthOfPointerArray() { return sheetCount; }
    // The databases' new order and its length.
    int32_t* GetPointerToTheLongListWithTheNewOrder2();
    int GetLengthOfPointerArray2() { return databaseCount; }
    void LayOutForSize(int width, int height) override;

protected:
    std::string ColumnText(DataBrowserPropertyID property, int32_t entry) override;
    void OrderChanged() override;

private:
    // The order of one kind, from the shown order; null when it is the identity.
    int32_t* OrderOfKind(bool databases, std::vector<int32_t>* out);

    std::unique_ptr<SearchableBxNamedObjectList> shown;   // the worksheets, then the databases
    int32_t sheetCount = 0;
    int32_t databaseCount = 0;
    std::vector<int32_t> sheetOrder, databaseOrder;
};
