#pragma once
// The properties of one date variable.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;

class DateVariablePropertyDialog : public BaseDialog {
public:
    DateVariablePropertyDialog(BaseWindow* parent, char* name);
    ~DateVariablePropertyDialog() override;
    void PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable);
};
