#pragma once
// Changes the names of the selected columns by a rule.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class ModifyColumnNameNameDialog : public BaseDialog {
public:
    ModifyColumnNameNameDialog(BaseWindow* parent);
    ~ModifyColumnNameNameDialog() override;
    // The rule and its two texts (into the caller's buffers); 0 when nothing was chosen.
    int GetModifyColumnNameParaCallerProvideMem(int* kind, char** find, char** text);
};
