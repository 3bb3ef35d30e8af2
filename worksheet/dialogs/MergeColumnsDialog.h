#pragma once
// Merges the chosen columns into a new one, in an order the user sets.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class MergeColumnsDialog : public BaseDialog {
public:
    MergeColumnsDialog(BaseWindow* parent, char* title);
    ~MergeColumnsDialog() override;
    // Takes the names (entries carry the type numbers) and the column indices; the dialog
    // deletes both. 0 when it cannot show them.
    int ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables);
    // The columns in the order shown; the dialog owns the array.
    long* GetPointerToListTheDialogOwnForVarInVirtCoordinates(long* count);
    char* GetPointerToNewVariableName();
    char* GetPointerToMergeGlyphs();
    // 1 first non-empty text, 2 joined texts.
    int HowShouldWeMerge();
};
