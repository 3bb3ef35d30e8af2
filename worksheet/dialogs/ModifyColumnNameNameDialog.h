#pragma once
// Changes the names of the selected columns by a rule.
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"

inline constexpr short kModifyColumnNameDialogID = 528;

class ModifyColumnNameNameDialog : public ColumnSheetDialog {
public:
    ModifyColumnNameNameDialog(BaseWindow* parent);
    void HandleItemHit(short item) override;
    // The rule (1 to 5) and its two texts, each into a caller's buffer of
    // kColumnNameRuleTextSize bytes; 0 when the text the rule needs is empty.
    int GetModifyColumnNameParaCallerProvideMem(int* kind, char** find, char** text);

private:
    // Items 7 to 10 for the rules that find (1, 2), 11 and 12 for those that add (3 to 5).
    void EnableTheFieldsOfTheRule();
    void FollowTheClick() override { EnableTheFieldsOfTheRule(); }
};
