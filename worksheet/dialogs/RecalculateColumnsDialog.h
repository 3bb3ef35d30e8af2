#pragma once
// The order in which the chosen formula columns are recalculated.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class RecalculateColumnsDialog : public BaseDialog {
public:
    RecalculateColumnsDialog(BaseWindow* parent, char* title);
    ~RecalculateColumnsDialog() override;
    // As MergeColumnsDialog::ProvidePointerToTheSearchListWhichDialogShoulddelete.
    int ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables);
    long* GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count);
};
