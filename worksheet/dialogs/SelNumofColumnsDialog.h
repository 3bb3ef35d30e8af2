#pragma once
// Asks for a number of columns and a base name; OK inserts them through the parent's
// ExecuteInsertColumns(-1, count, name). The alternative form is the movable window used
// while the formula editor is open.
#include "worksheet/dialogs/insert/CountAndNameDialog.h"

class SelNumofColumnsDialog : public CountAndNameDialog {
public:
    // The sheet (503, with the heading pane).
    SelNumofColumnsDialog(BaseWindow* parent, char* title);
    // The movable-modal form over the formula editor (3050, no heading pane).
    SelNumofColumnsDialog(BaseWindow* parent, char* title, int alternative);
    ~SelNumofColumnsDialog() override;

protected:
    int ConfirmTheCount(int32_t) override { return 1; }
    void RunTheOperation(int32_t count, char* name) override;
};
