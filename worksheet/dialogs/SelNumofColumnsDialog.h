#pragma once
// Asks for a number of columns and a base name; OK inserts them through the parent's
// ExecuteInsertColumns(-1, count, name). The alternative form is the movable window used
// while the formula editor is open.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SelNumofColumnsDialog : public BaseDialog {
public:
    SelNumofColumnsDialog(BaseWindow* parent, char* title);
    SelNumofColumnsDialog(BaseWindow* parent, char* title, int alternative);
    ~SelNumofColumnsDialog() override;
};
