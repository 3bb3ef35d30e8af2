#pragma once
// The X and Y offsets of coordinate columns and whether they apply.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class SetAndActivateVariablePolyCoordinateOffsetDialog : public BaseDialog {
public:
    SetAndActivateVariablePolyCoordinateOffsetDialog(BaseWindow* parent);
    ~SetAndActivateVariablePolyCoordinateOffsetDialog() override;
    void SetTheSettings(int apply, double x, double y);
    int GetTheSettings(int* apply, double* x, double* y, int* xGiven, int* yGiven);
};
