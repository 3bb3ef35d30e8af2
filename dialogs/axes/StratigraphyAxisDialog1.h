#pragma once
// The scale of a column graph's sort-variable column: its scale mode (1 sample marks, 2 a
// regular scale, 3 a fixed scale) and, for the fixed scale, its minimum, maximum and step.
#include "dialogs/StubbedDialog.h"

class StratigraphyAxisDialog1 : public StubbedDialog {
public:
    StratigraphyAxisDialog1(BaseWindow* parent, char* title);
    ~StratigraphyAxisDialog1() override;
    virtual void InstallAxisProperty(int mode, double minimum, double maximum, double step);
    virtual void GetAxisProperty(int* mode, double* minimum, double* maximum, double* step);
};
