#pragma once
// Asks for a number of columns and a base name; OK appends them through the parent's
// ExecuteAppendColumns(count, name).
#include "worksheet/dialogs/insert/CountAndNameDialog.h"

class AppendColumnsDialog : public CountAndNameDialog {
public:
    // The sheet (503, with the heading pane).
    AppendColumnsDialog(BaseWindow* parent, char* title);
    // The movable-modal form over the formula editor (3050, no heading pane).
    AppendColumnsDialog(BaseWindow* parent, char* title, int alternative);
    ~AppendColumnsDialog() override;

protected:
    int ConfirmTheCount(int32_t count) override;
    void RunTheOperation(int32_t count, char* name) override;
};
