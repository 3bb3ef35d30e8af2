#pragma once
// The properties of one time variable.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;

class TimeVariablePropertyDialog : public BaseDialog {
public:
    TimeVariablePropertyDialog(BaseWindow* parent, char* name);
    ~TimeVariablePropertyDialog() override;
    void PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable);
};
