#pragma once
// The analyser's plain dendrogram method: it asks the viewer for its cluster dendrogram of
// the chosen variables, with the distance measure and options from its controls.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Dendrograms_Plain : public CataloguedStatisticsMethod {
public:
    Statistics_Dendrograms_Plain(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
