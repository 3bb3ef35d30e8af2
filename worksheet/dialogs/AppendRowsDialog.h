#pragma once
// Asks for a number of rows and a base name; OK appends them through the parent's
// ExecuteAppendRows(count, name).
#include "worksheet/dialogs/insert/CountAndNameDialog.h"

class AppendRowsDialog : public CountAndNameDialog {
public:
    AppendRowsDialog(BaseWindow* parent, char* title);
    ~AppendRowsDialog() override;

protected:
    int ConfirmTheCount(int32_t count) override;
    void RunTheOperation(int32_t count, char* name) override;
};
