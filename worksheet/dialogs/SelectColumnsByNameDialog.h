#pragma once
// Selects the columns whose names begin with or contain a text.
#include "worksheet/dialogs/frame/DialogFrame.h"

inline constexpr short kSelectColumnsByNameDialogID = 527;
// The size of the caller's buffers the two column-name dialogs write into.
inline constexpr int kColumnNameRuleTextSize = 1024;

class SelectColumnsByNameDialog : public DialogFrame {
public:
    SelectColumnsByNameDialog(BaseWindow* parent);
    ~SelectColumnsByNameDialog() override;
    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    // The rule (1 begins with, else contains), the text (into the caller's buffer of
    // kColumnNameRuleTextSize bytes, cut at a whole character) and the add flag; 0 when
    // the text is empty.
    int GetSelectColumnByNameParaCallerProvideMem(int* rule, char** text, int* keep);
};
