#pragma once
// The analyser's partial least squares regression: a model of one or more dependents on two
// or more independents, calibrated on the active view or on a separate training worksheet
// (or validated on the active view by leaving out one object at a time), predicting the
// active view's objects into a predictions worksheet and, without the validation, the last
// component's vectors into a coefficients worksheet.
//
// Both variable lists are mapped by name from the active view into the calibration view,
// and the calibration independents and dependents are read together, over the rows where
// all of them are defined, so the calculator always pairs each object's values.
#include "statistics/methods/common/CataloguedMethod.h"

#include <string>

class StatisticsPartialLeastSquares : public CataloguedStatisticsMethod {
public:
    StatisticsPartialLeastSquares(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void ButtonClickedWithIndex(long row, long button, BXVirtualDataBase* view) override;
};
