#pragma once
// The date format of a list of date columns.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SetVarFormatForDateVariablesDialog : public BaseDialog {
public:
    SetVarFormatForDateVariablesDialog(BaseWindow* parent, char* title);
    ~SetVarFormatForDateVariablesDialog() override;
    void PopulateSetVariableDateFormatDialog(int form, int formatIndex, char* customFormat);
    void GetResults(int* form, int* formatIndex, char* customFormat);
};
