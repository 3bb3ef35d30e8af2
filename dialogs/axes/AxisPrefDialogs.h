#pragma once
// The viewer-level defaults of ternary, structural and polar chart axes: new charts of the
// viewer take their axes from what these dialogs edit.
#include "dialogs/StubbedDialog.h"

struct TernaryAxisProperty;
struct StructAxisProperty;

class TernaryAxisPrefDialog : public StubbedDialog {
public:
    TernaryAxisPrefDialog(BaseWindow* parent, char* title);
    ~TernaryAxisPrefDialog() override;
    virtual void InstallAxisProperty(TernaryAxisProperty* axes);
    virtual void GetAxisProperty(TernaryAxisProperty* axes);
};

class StructAxisPrefDialog : public StubbedDialog {
public:
    StructAxisPrefDialog(BaseWindow* parent, char* title);
    ~StructAxisPrefDialog() override;
    virtual void InstallAxisProperty(StructAxisProperty* axes);
    virtual void GetAxisProperty(StructAxisProperty* axes);
};

class PolarAxisPrefDialog : public StubbedDialog {
public:
    PolarAxisPrefDialog(BaseWindow* parent, char* title);
    ~PolarAxisPrefDialog() override;
    virtual void InstallAxisProperty(StructAxisProperty* axes);
    virtual void GetAxisProperty(StructAxisProperty* axes);
};
