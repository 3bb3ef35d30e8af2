#pragma once
// The properties of one number or coordinate variable.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;

class VariablePropertyDialog : public BaseDialog {
public:
    VariablePropertyDialog(BaseWindow* parent, char* name);
    ~VariablePropertyDialog() override;
    void SetDialogInLongLatMode();
    void SetDialogInOrientationMode();
    void PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable);
};
