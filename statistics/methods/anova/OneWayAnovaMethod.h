#pragma once
// The analyser's between-subjects one-way analysis of variance: groups as columns (layout
// 1) or one column split by a categorical variable (layout 2), with the homogeneity and
// mean tables, the post-hoc comparisons and a diamond plot of the means. No factory number
// makes it; a palette given an instance runs it like every method.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsOneWayAnova : public CataloguedStatisticsMethod {
public:
    StatisticsOneWayAnova(BaseWindow* palette, long number);
    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override;
    int DoYouBelongToThisCategory(StatisticsCategory category) override;
    int GetUniqueID() override { return 9; }
    void ExplainYourself() override;
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
