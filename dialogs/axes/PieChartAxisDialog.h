#pragma once
// The data-independent settings of pie charts.
#include "app/window/BaseDialog.h"

struct PieAxisLineAndFontProperty;

class PieChartAxisDialog : public BaseDialog {
public:
    PieChartAxisDialog(BaseWindow* parent, char* title, PieAxisLineAndFontProperty* pie, int mode);
    ~PieChartAxisDialog() override;

    virtual void FillInPieAxisPara(PieAxisLineAndFontProperty* pie);
};
