#pragma once
// The data-independent settings of three-dimensional plot axes.
#include "app/window/BaseDialog.h"

struct ThreeDAxisProperty;

class ThreeDAxisDialog : public BaseDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    ThreeDAxisDialog(BaseWindow* parent, char* title, int mode);
    ~ThreeDAxisDialog() override;

    virtual void InstallAxisProperty(ThreeDAxisProperty* axes);
    virtual void GetAxisProperty(ThreeDAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
