#pragma once
// The internal-consistency reliability of a test of several items (variables) over its
// subjects (rows): Cronbach's alpha, plain or on standardised items, and the
// Kuder-Richardson coefficients KR-20 and KR-21 of true/false items. Only subjects with
// every item defined take part. With fewer than two such subjects, or a total score that
// does not vary, the coefficients cannot be formed and their cells stay empty; the item
// rows are still written.
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Reliability_Cronbach_alpha : public CataloguedStatisticsMethod {
public:
    Statistics_Reliability_Cronbach_alpha(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Statistics_Reliability_Kuder_Richardson : public CataloguedStatisticsMethod {
public:
    Statistics_Reliability_Kuder_Richardson(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
