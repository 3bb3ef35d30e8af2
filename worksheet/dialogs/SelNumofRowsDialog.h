#pragma once
// Asks for a number of rows and a base name; OK inserts them through the parent's
// ExecuteInsertRows(-1, count, name).
#include "worksheet/dialogs/insert/CountAndNameDialog.h"

class SelNumofRowsDialog : public CountAndNameDialog {
public:
    SelNumofRowsDialog(BaseWindow* parent, char* title);
    ~SelNumofRowsDialog() override;

protected:
    // Above 1000 rows the user is asked, in words that depend on the number of columns.
    int ConfirmTheCount(int32_t count) override;
    void RunTheOperation(int32_t count, char* name) override;
};
