#pragma once
// Asks for a number of rows and a base name; OK appends them through the parent's
// ExecuteAppendRows(count, name).
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class AppendRowsDialog : public BaseDialog {
public:
    AppendRowsDialog(BaseWindow* parent, char* title);
    ~AppendRowsDialog() override;
};
