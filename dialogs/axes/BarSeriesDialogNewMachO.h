#pragma once
// The data-independent settings of multiple bar and area plot axes.
#include "dialogs/StubbedDialog.h"

struct BarSeriesAxisProperty;

class BarSeriesDialogNewMachO : public StubbedDialog {
public:
    BarSeriesDialogNewMachO(BaseWindow* parent, char* title, int mode);
    // A chart's own: 1 vertical, 2 horizontal bar series.
    BarSeriesDialogNewMachO(int orientation, BaseWindow* parent, char* title);
    ~BarSeriesDialogNewMachO() override;

    virtual void InstallAxisObject(BarSeriesAxisProperty* axes);
    virtual int FillInTheModifiedAxisProperty(BarSeriesAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
