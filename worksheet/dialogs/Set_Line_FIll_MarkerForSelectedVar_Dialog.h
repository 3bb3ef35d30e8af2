#pragma once
// The line, fill and marker look of the selected columns.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"
#include "model/records/VariableGraphicsProperties.h"

class Set_Line_FIll_MarkerForSelectedVar_Dialog : public BaseDialog {
public:
    Set_Line_FIll_MarkerForSelectedVar_Dialog(BaseWindow* parent, char* title, int allHaveOwnProperties);
    ~Set_Line_FIll_MarkerForSelectedVar_Dialog() override;
    // The ten apply flags, the look-on byte and the look.
    void FillInResult(char* flags, char* defined, VariableGraphicsProperties* look);
};
