#pragma once
// The scale of a column graph's sort-variable column (1027): its scale mode (1 sample marks,
// 2 a regular scale, 3 a fixed scale) and, for the fixed scale, its minimum, maximum and
// step. The dialog holds no record: it shows the four values and hands them back, an empty
// field standing for the undefined value both ways. It checks nothing; the chart replaces
// values it cannot draw when it next draws the column.
#include "dialogs/common/AttributeDialogBase.h"

class StratigraphyAxisDialog1 : public AttributeDialogBase {
public:
    StratigraphyAxisDialog1(BaseWindow* parent, char* title);
    ~StratigraphyAxisDialog1() override;
    virtual void InstallAxisProperty(int mode, double minimum, double maximum, double step);
    virtual void GetAxisProperty(int* mode, double* minimum, double* maximum, double* step);

protected:
    int ApplyItemHit(short item) override;

private:
    void EnableTheFixedScale();
};
