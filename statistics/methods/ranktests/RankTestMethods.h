#pragma once
// The rank and goodness-of-fit tests of the analyser. Each reads its variables from the
// palette's browsers, computes through the numerical library and hands one result table
// to the viewer; refusals are one line in the palette's results. They keep nothing
// between calls.
#include "statistics/methods/common/CataloguedMethod.h"

// k independent samples, one per selected variable (rows kept with undefined cells).
class Statistics_Kruskal_Wallis : public CataloguedStatisticsMethod {
public:
    Statistics_Kruskal_Wallis(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// k related samples, one per selected variable, each complete row a block.
class Statistics_Friedman_Test : public CataloguedStatisticsMethod {
public:
    Statistics_Friedman_Test(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// Two independent samples in two variables.
class StatisticsMann_Whitney_U_Test : public CataloguedStatisticsMethod {
public:
    StatisticsMann_Whitney_U_Test(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
