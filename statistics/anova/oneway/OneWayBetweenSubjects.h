#pragma once
// The two one-way between-subjects analyses of variance of the ANOVA family: groups as
// variables of their own (worksheet layout II, factory number 17) or one response split by
// a grouping variable whose categories, in ascending byte order, are the groups (layout I,
// factory number 88). Both build the ANOVA, homogeneity and mean tables, run up to eight
// comparison procedures and may ask the viewer for a mean-comparison chart.
#include "statistics/methods/common/CataloguedMethod.h"

class OneWayBetweenSubjectsBase : public TwoLayoutStatisticsMethod {
public:
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    using TwoLayoutStatisticsMethod::TwoLayoutStatisticsMethod;
};

class StatisticsOneWayAnovaDL1
    : public NamedStatisticsMethod<OneWayBetweenSubjectsBase, "StatisticsOneWayAnovaDL1", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};

class StatisticsOneWayAnovaDL2
    : public NamedStatisticsMethod<OneWayBetweenSubjectsBase, "StatisticsOneWayAnovaDL2", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};
