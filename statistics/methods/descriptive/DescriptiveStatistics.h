#pragma once
// The analyser's descriptive statistics: up to ten chosen statistics of each selected
// numeric variable in one table, with the statistics as rows or as columns.
#include "statistics/methods/common/CataloguedMethod.h"

class Descriptive_STAT_1 : public CataloguedStatisticsMethod {
public:
    Descriptive_STAT_1(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    // Text straight into the results (carriage returns as the palette keeps them).
    void Insert(const char* text);
};
