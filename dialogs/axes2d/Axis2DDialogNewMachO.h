#pragma once
// The data-independent settings of two-dimensional plot axes (and, in its matrix form, of
// matrix scatter plots): a page of the preference windows and a viewer dialog.
#include "dialogs/StubbedDialog.h"

class AxisProperty;

class Axis2DDialogNewMachO : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int mode);
    // The matrix scatter form.
    Axis2DDialogNewMachO(BaseWindow* parent, char* title, int a, int b, int c, int matrix);
    ~Axis2DDialogNewMachO() override;

    virtual void InstallAxisObject(AxisProperty* axes, int retain, void* extra);
    virtual void SetAxisInDisableAdornmentState(int state);
    // 1 when the page's values were written into axes.
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
