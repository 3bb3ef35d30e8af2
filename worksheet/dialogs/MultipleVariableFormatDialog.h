#pragma once
// The number format of a list of columns.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class MultipleVariableFormatDialog : public BaseDialog {
public:
    MultipleVariableFormatDialog(BaseWindow* parent, char* title);
    ~MultipleVariableFormatDialog() override;
    void PopulateMultiVariablePropertyDialog(unsigned char formatItem, int decimals, int anyText);
    void GetMultivarProperties(unsigned char* format, int* decimals, int* convertText);
};
