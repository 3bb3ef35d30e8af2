#pragma once
// The fixed X to Y scale of a two-dimensional chart: two values whose ratio sets how long a
// Y unit is on the page against an X unit, and the edge (1 to 4) the chart's area keeps
// while it adapts (2500). The dialog holds no record: it shows the values and hands them
// back. OK refuses values the chart cannot use with an alert, so the parent only ever hears
// an OK whose values GetData accepts.
#include "dialogs/common/AttributeDialogBase.h"

class The2DChartScaleDialog : public AttributeDialogBase {
public:
    The2DChartScaleDialog(BaseWindow* parent, char* title);
    ~The2DChartScaleDialog() override;
    // Shows the two values and turns on the radio button of kind (1 to 4; others none).
    virtual void ProvideData(double first, double second, int kind);
    // 1 with the values and kind when both values lie in (0, 100] and their ratio in
    // [0.01, 100]; otherwise a beep, kind -1 and 0 (a value that passed its own check has
    // been handed back already).
    virtual int GetData(double* first, double* second, int* kind);

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;

private:
    double values[2] = {1.0, 1.0};
};
