#pragma once
// The analyser's correlation and covariance matrices: computed after an optional
// pre-processing, written into a new worksheet, and shown as that worksheet, as a heat map
// of it, as a result table, or as heat map and table.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Standard_Correlation : public CataloguedStatisticsMethod {
public:
    Statistics_Standard_Correlation(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
