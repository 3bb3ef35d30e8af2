#pragma once
// The viewer-level defaults of ternary, structural and polar chart axes: new charts of the
// viewer take their axes from what these dialogs edit.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"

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

// The viewer's default structural (1087) and polar (1089) axis records, one page each: the
// circles and rings with their pens and colours, the title and annotation fonts, the ten-
// degree labels. The polar page adds the radial title (item 19). Neither edits the polar
// extras, and the projection pop-up (41) is shown but never read back. Cancel leaves the
// caller's record as it was: nothing reaches it before OK.
class StructAxisPrefDialogBase : public AttributeDialogBase {
public:
    // Copies the record in and fills every control it finds.
    virtual void InstallAxisProperty(StructAxisProperty* axes);
    // Copies the record out, whole.
    virtual void GetAxisProperty(StructAxisProperty* axes);
    const StructAxisProperty& GetWorkingRecord() const { return working; }

protected:
    // The pages (the projection pop-up 41) and, through the structural and polar axis dialog,
    // the same controls without the projection, with the polar chart's angle-label pop-up 63.
    StructAxisPrefDialogBase(short dialogID, BaseWindow* parent, const char* title, bool polar,
                             int mode = kChartInstanceMode, bool projection = true, bool angleLabels = false);
    int ApplyItemHit(short item) override;
    void ApplyTheCircleRule();

    bool polar = false;
    bool projection = true;
    bool angleLabels = false;
    StructAxisProperty working{};
};

class StructAxisPrefDialog : public StructAxisPrefDialogBase {
public:
    StructAxisPrefDialog(BaseWindow* parent, char* title);
    ~StructAxisPrefDialog() override;
};

class PolarAxisPrefDialog : public StructAxisPrefDialogBase {
public:
    PolarAxisPrefDialog(BaseWindow* parent, char* title);
    ~PolarAxisPrefDialog() override;
};
