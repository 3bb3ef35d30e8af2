#pragma once
// The look of a ternary chart's triangular frame: a chart's own dialog (1606, mode 0, with
// the three axis titles and an Apply button) and the page of the preference windows (1615,
// mode 1 for application defaults, 2 for a viewer's with the retain-overrides box). Three
// panes: frame and grid, zoom, text.
//
// The dialog edits a working copy of the record, held by value, and keeps the record as
// installed: Cancel puts the copy back to it, so the caller reading the dialog after Cancel
// gets the installed record, titles included, and an Apply is undone.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/TernaryAxisProperty.h"

class TernaryAxisDialog : public AttributeDialogBase {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    TernaryAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own.
    TernaryAxisDialog(BaseWindow* parent, char* title);
    ~TernaryAxisDialog() override;

    // Copies the record in (and as the record to restore) and fills every control it finds.
    virtual void InstallAxisProperty(TernaryAxisProperty* axes);
    // The record as edited (a chart's dialog takes its three title fields first, each cut to
    // the record's field); after Cancel the installed record.
    virtual void GetAxisProperty(TernaryAxisProperty* axes);
    int ShouldWeRetainOverides() override;

    const TernaryAxisProperty& GetWorkingRecord() const { return working; }
    short GetDialogResource() const { return resource; }

protected:
    int ApplyItemHit(short item) override;

private:
    TernaryAxisDialog(short dialogID, BaseWindow* parent, const char* title, int mode);
    void ApplySecondComponentRange();

    short resource = 0;
    TernaryAxisProperty working{};
    TernaryAxisProperty restore{};
    bool cancelled = false;
};
