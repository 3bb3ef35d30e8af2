#pragma once
// The two one-way repeated-measures analyses of variance of the ANOVA family: conditions as
// variables of their own with one row per subject (worksheet layout II, factory number 48),
// or one response whose factor variable names the condition and an optional subject
// identifier (layout I, factory number 89). Both build the ANOVA table with partial ω², a
// mean table, the sphericity evaluation (V*, Greenhouse-Geisser and Huynh-Feldt ε) with the
// corrected F tests, up to eight pairwise comparisons on an optionally corrected error
// term, and may ask the viewer for a chart.
//
// Only subjects measured under every condition enter: layout II keeps the rows defined in
// every condition; layout I with a subject variable keeps the subjects with exactly one
// value per condition, in subject-identifier order. Without a subject variable layout I
// pairs each condition's values by their order. The unequal-count warning says when
// values were left out.
#include "statistics/methods/common/CataloguedMethod.h"

class RepeatedMeasuresOneWayBase : public TwoLayoutStatisticsMethod {
public:
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    using TwoLayoutStatisticsMethod::TwoLayoutStatisticsMethod;
};

class StatisticsRepeatedMeasuresOneWayAnovaDL1
    : public NamedStatisticsMethod<RepeatedMeasuresOneWayBase, "StatisticsRepeatedMeasuresOneWayAnovaDL1", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};

class StatisticsRepeatedMeasuresOneWayAnovaDL2
    : public NamedStatisticsMethod<RepeatedMeasuresOneWayBase, "StatisticsRepeatedMeasuresOneWayAnovaDL2", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
};
