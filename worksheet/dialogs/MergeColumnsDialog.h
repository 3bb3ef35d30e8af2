#pragma once
// Merges the chosen columns into a new one, in an order the user sets.
#include "worksheet/dialogs/reorder/ColumnListDialog.h"

#include <string>

inline constexpr short kMergeColumnsDialogID = 501;

class MergeColumnsDialog : public ColumnListDialog {
public:
    MergeColumnsDialog(BaseWindow* parent, char* title);
    ~MergeColumnsDialog() override;
    // Takes the names (entries carry the type numbers) and the column indices; the dialog
    // deletes both. 0 when it cannot show them.
    int ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables);
    // The new column's name and the separators, read whole from their fields; the dialog
    // owns the texts.
    char* GetPointerToNewVariableName();
    char* GetPointerToMergeGlyphs();
    // 1 first non-empty text, 2 joined texts.
    int HowShouldWeMerge();
    // OK with columns of different types is refused with an alert and not handed on.
    void HandleItemHit(short item) override;
    void LayOutForSize(int width, int height) override;

private:
    std::string newName, glyphs;
};
