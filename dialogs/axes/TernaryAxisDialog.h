#pragma once
// The data-independent settings of ternary plot axes.
#include "dialogs/StubbedDialog.h"

struct TernaryAxisProperty;

class TernaryAxisDialog : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    TernaryAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own.
    TernaryAxisDialog(BaseWindow* parent, char* title);
    ~TernaryAxisDialog() override;

    virtual void InstallAxisProperty(TernaryAxisProperty* axes);
    virtual void GetAxisProperty(TernaryAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
