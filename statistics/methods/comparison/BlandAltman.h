#pragma once
// The analyser's Bland and Altman method: it asks the viewer for its difference chart of
// two measurement methods, with the chart's options from the method's controls.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Bland_And_Altman_Chart : public CataloguedStatisticsMethod {
public:
    Statistics_Bland_And_Altman_Chart(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
