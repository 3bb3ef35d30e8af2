#pragma once
// The order in which the chosen formula columns are recalculated.
#include "worksheet/dialogs/reorder/ColumnListDialog.h"

inline constexpr short kRecalculateColumnsDialogID = 514;

class RecalculateColumnsDialog : public ColumnListDialog {
public:
    RecalculateColumnsDialog(BaseWindow* parent, char* title);
    ~RecalculateColumnsDialog() override;
    // Takes the names (entries carry the type numbers) and the column indices; keeps only
    // the formula columns. 0 when it cannot show them.
    int ProvidePointerToTheSearchListWhichDialogShoulddelete(SearchableBxNamedObjectList* names, long* variables);
    // OK: the parent recalculates while the sheet shows, its heading the progress.
    void HandleItemHit(short item) override;
    void LayOutForSize(int width, int height) override;
};
