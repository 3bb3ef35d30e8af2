#pragma once
// The analyser's F-test of the variances of two independent samples.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsF_Test_UnPaired : public CataloguedStatisticsMethod {
public:
    StatisticsF_Test_UnPaired(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
