#pragma once
// The analyser's quantiles table: the median, quartiles, deciles or percentiles of each
// selected variable, one column per variable, each quantile the mean of the order
// statistics on either side of its place (numpy's averaged inverted distribution).
#include "statistics/methods/common/CataloguedMethod.h"

class Quantiles_Of_All_Kinds : public CataloguedStatisticsMethod {
public:
    Quantiles_Of_All_Kinds(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
