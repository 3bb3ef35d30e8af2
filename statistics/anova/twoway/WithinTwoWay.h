#pragma once
// The two-way within-subjects analysis of variance of the ANOVA family (factory number
// 86): every subject measured under every combination of the levels of A and B, one row
// per observation with the response, A, B and a subject identifier. It builds the analysis
// table (each effect against its own error and against the pooled residual, partial ω²),
// the sphericity evaluation over the a·b cells, the Greenhouse-Geisser and Huynh-Feldt
// corrections, the comparisons among all cell means and may ask for interaction charts.
//
// Levels are numbered in ascending byte order of their texts. A subject enters only with
// exactly one value in every cell, placed by its position in the identifier list, so no
// value is made up or shifted to another subject; the unequal-count warning says when
// subjects were left out. The corrected tests use min(1, ε).
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Within_Two_Way : public CataloguedStatisticsMethod {
public:
    Statistics_Within_Two_Way(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}
};
