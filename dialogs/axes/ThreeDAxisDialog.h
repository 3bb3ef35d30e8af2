#pragma once
// The data-independent settings of three-dimensional plot axes.
#include "dialogs/StubbedDialog.h"

struct ThreeDAxisProperty;

class ThreeDAxisDialog : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    ThreeDAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own, with its variant numbers.
    ThreeDAxisDialog(BaseWindow* parent, char* title);
    ThreeDAxisDialog(BaseWindow* parent, char* title, int a, int b);
    ThreeDAxisDialog(BaseWindow* parent, char* title, int a, int b, int c);
    virtual void EnableAxisNumericFieldsFields(unsigned char x, unsigned char y, unsigned char z);
    virtual void EnableAxiLinLogScaleAndAxisDirection(unsigned char x, unsigned char y);
    ~ThreeDAxisDialog() override;

    virtual void InstallAxisProperty(ThreeDAxisProperty* axes);
    virtual void GetAxisProperty(ThreeDAxisProperty* axes);
    // Which of the X, Y and Z axis label fields can be edited.
    virtual void EnableAxisLabelFields(unsigned char x, unsigned char y, unsigned char z);
    virtual int ShouldWeRetainOverides();
};
