/*
 * Four palette methods follow one cycle: the controls are installed, the enable test asks for a
 * selection in browser 0, and Execute reads the controls back by their installed numbers. The
 * summary table is filled from category counts, while the chart classes hand their settings to
 * RequestChart. The classes declare no fields, so the user's choices stay in the palette between
 * calls.
 */
#pragma once
// The analyser's frequency distributions and probability plot: a frequency table of one
// categorical variable, the histogram and categorical chart requests, and the normal
// probability chart with an optional Shapiro-Wilk table.
#include "statistics/methods/common/CataloguedMethod.h"

class Frequency_Distribution_SummaryTables : public CataloguedStatisticsMethod {
public:
    Frequency_Distribution_SummaryTables(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// Passes on at most two variables, even when more are selected.
class Frequency_Distribution_Continuous_Charts : public CataloguedStatisticsMethod {
public:
    Frequency_Distribution_Continuous_Charts(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Frequency_Distribution_Categorical_Charts : public CataloguedStatisticsMethod {
public:
    Frequency_Distribution_Categorical_Charts(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// One run can give the table first and then the chart; an illegal significance level stops both.
class Statistics_Probability_Chart : public CataloguedStatisticsMethod {
public:
    Statistics_Probability_Chart(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
