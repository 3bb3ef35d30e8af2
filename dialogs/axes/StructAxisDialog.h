#pragma once
// The data-independent settings of structural (stereographic and rose) and polar plot axes.
#include "dialogs/StubbedDialog.h"

struct StructAxisProperty;
struct StructAxisPropertyExtraStuffWhenUsedForPolar;

class StructAxisDialog : public StubbedDialog {
public:
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int kind);
    StructAxisDialog(BaseWindow* parent, char* title, int polar, int kind, int mode);
    // A chart's own: structural, or polar of kind 0 or 100.
    StructAxisDialog(BaseWindow* parent, char* title);
    StructAxisDialog(BaseWindow* parent, char* title, int polarKind);
    ~StructAxisDialog() override;
    virtual void InstallAxisPropertyExtrasForPolar(StructAxisPropertyExtraStuffWhenUsedForPolar* extras);

    virtual void InstallAxisProperty(StructAxisProperty* axes);
    virtual void GetAxisProperty(StructAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
