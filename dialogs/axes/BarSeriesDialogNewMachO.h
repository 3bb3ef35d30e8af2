#pragma once
// The data-independent settings of multiple bar and area plot axes.
#include "dialogs/StubbedDialog.h"

struct BarSeriesAxisProperty;

class BarSeriesDialogNewMachO : public StubbedDialog {
public:
    BarSeriesDialogNewMachO(BaseWindow* parent, char* title, int mode);
    ~BarSeriesDialogNewMachO() override;

    virtual void InstallAxisObject(BarSeriesAxisProperty* axes);
    virtual int FillInTheModifiedAxisProperty(BarSeriesAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
