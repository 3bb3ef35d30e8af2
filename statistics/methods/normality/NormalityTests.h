#pragma once
// The Shapiro-Wilk test of normality for one or more variables (worksheet layout II) and for
// one response in each category of a grouping variable (worksheet layout I), and the
// Kruskal-Wallis H-test over the categories of a grouping variable. Categories are the
// grouping variable's non-empty texts in the order they first occur among the kept rows.
#include "statistics/methods/common/CataloguedMethod.h"

class Normality_Test : public CataloguedStatisticsMethod {
public:
    Normality_Test(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Normality_Test_By_Group : public CataloguedStatisticsMethod {
public:
    Normality_Test_By_Group(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// Categories without a defined response take no part in the test (their group would be
// empty); with one category left df is 0 and the statistic, criticals and p stay empty.
class Statistics_Kruskal_WallisByGroupingVariable : public CataloguedStatisticsMethod {
public:
    Statistics_Kruskal_WallisByGroupingVariable(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
