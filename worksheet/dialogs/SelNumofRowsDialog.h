#pragma once
// Asks for a number of rows and a base name; OK inserts them through the parent's
// ExecuteInsertRows(-1, count, name).
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SelNumofRowsDialog : public BaseDialog {
public:
    SelNumofRowsDialog(BaseWindow* parent, char* title);
    ~SelNumofRowsDialog() override;
};
