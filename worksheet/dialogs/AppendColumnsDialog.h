#pragma once
// Asks for a number of columns and a base name; OK appends them through the parent's
// ExecuteAppendColumns(count, name).
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class AppendColumnsDialog : public BaseDialog {
public:
    AppendColumnsDialog(BaseWindow* parent, char* title);
    AppendColumnsDialog(BaseWindow* parent, char* title, int alternative);
    ~AppendColumnsDialog() override;
};
