#pragma once
// The data-independent settings of structural (stereographic and rose) and polar plot axes.
#include "app/window/BaseDialog.h"

struct StructAxisProperty;

class StructAxisDialog : public BaseDialog {
public:
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int kind);
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int kind, int mode);
    ~StructAxisDialog() override;

    virtual void InstallAxisProperty(StructAxisProperty* axes);
    virtual void GetAxisProperty(StructAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
