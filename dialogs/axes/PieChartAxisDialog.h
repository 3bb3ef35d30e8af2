#pragma once
// The data-independent settings of pie charts.
#include "dialogs/StubbedDialog.h"

struct PieAxisLineAndFontProperty;

class PieChartAxisDialog : public StubbedDialog {
public:
    PieChartAxisDialog(BaseWindow* parent, char* title, PieAxisLineAndFontProperty* pie, int mode);
    ~PieChartAxisDialog() override;

    virtual void FillInPieAxisPara(PieAxisLineAndFontProperty* pie);
    virtual void DisableControlsFor3DPieAndDonutChart();
    virtual void DisableOutlineColorControl();
    virtual void DisableControlsNotUsedForManual();
};
