#pragma once
// The analyser's one-way repeated-measures analysis of variance: conditions as columns
// (each row a subject) or one column split by a categorical variable, with the mean table,
// the sphericity evaluation and its Greenhouse-Geisser and Huynh-Feldt corrected tables,
// and a bar plot of the means. No factory number makes it.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsRepeatedMeasuresOneWayAnova : public CataloguedStatisticsMethod {
public:
    StatisticsRepeatedMeasuresOneWayAnova(BaseWindow* palette, long number);
    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override;
    int DoYouBelongToThisCategory(StatisticsCategory category) override;
    int GetUniqueID() override { return 55; }
    void ExplainYourself() override;
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
