#pragma once
// The viewer-level defaults of ternary, structural and polar chart axes: new charts of the
// viewer take their axes from what these dialogs edit.
#include "dialogs/StubbedDialog.h"
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/TernaryAxisProperty.h"

struct StructAxisProperty;

// One page (1085) with the frame, grid and text settings of the viewer's default ternary
// record. Item 30 (shown only with a parent) hands its hit to the parent, which makes the
// record the application's default too; the dialog stays open.
class TernaryAxisPrefDialog : public AttributeDialogBase {
public:
    TernaryAxisPrefDialog(BaseWindow* parent, char* title);
    ~TernaryAxisPrefDialog() override;
    // Copies the record in and fills every control it finds.
    virtual void InstallAxisProperty(TernaryAxisProperty* axes);
    // Copies the record out, whole.
    virtual void GetAxisProperty(TernaryAxisProperty* axes);
    const TernaryAxisProperty& GetWorkingRecord() const { return working; }

protected:
    int ApplyItemHit(short item) override;

private:
    TernaryAxisProperty working{};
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
