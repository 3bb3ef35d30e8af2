#pragma once
// Twelve ranges of a numeric column, each with the category text written into a text
// column. The dialog owns the two text lists handed to it.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SearchableBxNamedObjectList;

class ChangeNumericRangeToCategoryDialog : public BaseDialog {
public:
    ChangeNumericRangeToCategoryDialog(BaseWindow* parent, char* title, long numericVariable, long textVariable);
    ~ChangeNumericRangeToCategoryDialog() override;
    void GetColumnIndices(long* source, long* destination);
    // Range k (0 to 11): null when unused.
    char* GetPointerToStartString(long k);
    char* GetPointerToEndString(long k);
    char* GetPointerToCatString(long k);
    int DoWeAllowOpenEndedRanges();
    // The column's texts when the dialog first applied, and before its last apply.
    SearchableBxNamedObjectList* GetPointerToVarValList() { return firstTexts; }
    SearchableBxNamedObjectList* GetPointerToLastVarValList() { return lastTexts; }
    // The dialog takes the list and deletes the one it held.
    void ProvideVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);
    void ProvideLastVarListWhichDialogOwnsAndDelete(SearchableBxNamedObjectList* list);

private:
    SearchableBxNamedObjectList* firstTexts = nullptr;
    SearchableBxNamedObjectList* lastTexts = nullptr;
};
