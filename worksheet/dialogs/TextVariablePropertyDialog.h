#pragma once
// The properties of one text variable.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BXVirtualDataBase;

class TextVariablePropertyDialog : public BaseDialog {
public:
    TextVariablePropertyDialog(BaseWindow* parent, char* name);
    ~TextVariablePropertyDialog() override;
    void PopulateTextVariablePropertyDialog(BXVirtualDataBase* view, long variable);
};
