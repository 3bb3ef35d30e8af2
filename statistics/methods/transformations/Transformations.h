#pragma once
// The analyser's data transformations: the selected variables copied into a new worksheet
// after a primary and then a secondary transformation.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Standard_Transformations : public CataloguedStatisticsMethod {
public:
    Statistics_Standard_Transformations(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
