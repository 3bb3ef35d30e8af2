#pragma once
// The analyser's mosaic and parquet plot method: it asks the viewer for its contingency
// chart of the chosen X and Y variables. The plot kind, additions, orderings and the
// half-matrix choice are offered here but the chart takes them from its own settings.
#include "statistics/methods/common/CataloguedMethod.h"

class ContingencyTables_Plots : public CataloguedStatisticsMethod {
public:
    ContingencyTables_Plots(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
