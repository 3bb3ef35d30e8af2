#pragma once
// The analyser's line and curve fits of one variable against another: least squares of Y
// on X, through the origin, major and reduced major axes, polynomials of order 2 to 6,
// exponential, logarithmic and power curves. Each run places an equation table (and, for
// the fits that have one, a regression ANOVA table) on the viewer's page, and then gives
// one of three outputs: a worksheet of observed and predicted values, a worksheet of the
// curve sampled at evenly spaced X, or the viewer's X-Y scatter chart fitted the same way.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Linear_Regression : public CataloguedStatisticsMethod {
public:
    Statistics_Linear_Regression(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
