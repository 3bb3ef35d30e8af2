#pragma once
// The analyser's Pearson product-moment correlation of two variables with Fisher's z,
// tabled critical values of r and the t test.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Pearson_Prod_Mom_Coor : public CataloguedStatisticsMethod {
public:
    Statistics_Pearson_Prod_Mom_Coor(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
