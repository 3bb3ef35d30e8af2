#pragma once
// Asks for a cell; reads the parent's numbers through GetTheNumberOfVariablesAndObjects and
// calls the parent's GotoCell(object, variable, select).
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class GotoCellDialog : public BaseDialog {
public:
    GotoCellDialog(BaseWindow* parent, char* title);
    ~GotoCellDialog() override;
};
