#pragma once
// The analyser's two-way contingency table: observed or expected counts or a derived
// quantity with the chi-square test of independence, or a statistic of a numeric
// dependent variable over each cell's objects with row and column statistics.
#include "statistics/methods/common/CataloguedMethod.h"

class ContingencyTables_Summary_Tables : public CataloguedStatisticsMethod {
public:
    ContingencyTables_Summary_Tables(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
