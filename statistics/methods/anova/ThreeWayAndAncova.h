#pragma once
// Two analyses of variance of the analyser that no factory number makes: the three-way
// design, whose controls are complete but whose Execute reads its selections only, and the
// single-factor analysis of covariance over groups given as covariate and dependent column
// pairs.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsThreeWayAnova : public CataloguedStatisticsMethod {
public:
    StatisticsThreeWayAnova(BaseWindow* palette, long number);
    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override { return static_cast<StatisticsCategory>(0); }
    int DoYouBelongToThisCategory(StatisticsCategory category) override { return category == 0; }
    int GetUniqueID() override { return 10; }
    void ExplainYourself() override { StatisticsBaseClass::ExplainYourself(); }
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    // 0 without a dependent variable and two factors; -1 when two of them are the same
    // variable (the palette still enables Compute); else 1.
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class StatisticsANCOVA : public CataloguedStatisticsMethod {
public:
    StatisticsANCOVA(BaseWindow* palette, long number);
    StatisticsCategory WhatCategoryIsYourPrimaryCategory() override { return static_cast<StatisticsCategory>(1); }
    int DoYouBelongToThisCategory(StatisticsCategory category) override { return category == 1; }
    int GetUniqueID() override { return 9; }
    void ExplainYourself() override;
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
