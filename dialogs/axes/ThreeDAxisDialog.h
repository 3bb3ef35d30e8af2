#pragma once
// The data-independent settings of three-dimensional plot axes.
#include "dialogs/StubbedDialog.h"

struct ThreeDAxisProperty;

class ThreeDAxisDialog : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    ThreeDAxisDialog(BaseWindow* parent, char* title, int mode);
    ~ThreeDAxisDialog() override;

    virtual void InstallAxisProperty(ThreeDAxisProperty* axes);
    virtual void GetAxisProperty(ThreeDAxisProperty* axes);
    // Which of the X, Y and Z axis label fields can be edited.
    virtual void EnableAxisLabelFields(unsigned char x, unsigned char y, unsigned char z);
    virtual int ShouldWeRetainOverides();
};
