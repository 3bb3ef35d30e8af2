#pragma once
// The question asked before a text column is turned into dates.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class BeforeChangingTextToDateDialog : public BaseDialog {
public:
    BeforeChangingTextToDateDialog(BaseWindow* parent, char* title);
    ~BeforeChangingTextToDateDialog() override;
};
