#pragma once
// Selects the columns whose names begin with or contain a text.
#include "worksheet/dialogs/columns/ColumnSheetDialog.h"

inline constexpr short kSelectColumnsByNameDialogID = 527;
// The size of the caller's buffers the two column-name dialogs write into.
inline constexpr int kColumnNameRuleTextSize = 1024;

class SelectColumnsByNameDialog : public ColumnSheetDialog {
public:
    SelectColumnsByNameDialog(BaseWindow* parent);
    void HandleItemHit(short item) override;
    // The rule (1 begins with, else contains), the text (into the caller's buffer of
    // kColumnNameRuleTextSize bytes, cut at a whole character) and the add flag; 0 when
    // the text is empty.
    int GetSelectColumnByNameParaCallerProvideMem(int* rule, char** text, int* keep);
};
