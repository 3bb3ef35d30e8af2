#pragma once
// Selects the columns whose names begin with or contain a text.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SelectColumnsByNameDialog : public BaseDialog {
public:
    SelectColumnsByNameDialog(BaseWindow* parent);
    ~SelectColumnsByNameDialog() override;
    // The rule, the text (into the caller's buffer) and the add flag; 0 when nothing was chosen.
    int GetSelectColumnByNameParaCallerProvideMem(int* rule, char** text, int* keep);
};
