#pragma once
// The two two-way mixed between-within analyses of variance of the ANOVA family: factor A
// between subjects, factor B within. Layout II (factory number 84) keeps a subject per row
// with one variable per level of B and a grouping variable for A; layout I (factory number
// 85) keeps an observation per row with the response, A, B and a subject identifier. Both
// build the analysis table with partial ω², Harris's multisample sphericity evaluation,
// the Greenhouse-Geisser and Huynh-Feldt corrections, the post-hoc comparisons of B overall
// and within each group, and may ask the viewer for interaction charts.
//
// Groups of A and levels of B named by text are numbered in ascending byte order. Only
// subjects with exactly one value at every level of B (and in one group of A) enter, so a
// missing value never pairs one subject's values with another's; the unequal-count warning
// says when subjects were left out.
#include "statistics/methods/common/CataloguedMethod.h"

class MixedTwoWayBase : public TwoLayoutStatisticsMethod {
public:
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    using TwoLayoutStatisticsMethod::TwoLayoutStatisticsMethod;
};

class Statistics_Mixed_Model_Two_Way
    : public NamedStatisticsMethod<MixedTwoWayBase, "Statistics_Mixed_Model_Two_Way", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};

class Statistics_Mixed_Model_Two_Way_2
    : public NamedStatisticsMethod<MixedTwoWayBase, "Statistics_Mixed_Model_Two_Way_2", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};
