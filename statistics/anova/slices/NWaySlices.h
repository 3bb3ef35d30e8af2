#pragma once
// N-way tables in two-dimensional slices: the first grouping variable down the rows, the
// second across the columns, one table per combination of the categories of the others
// (a slice; the first slice variable varies fastest), with row, column and grand margins.
// Statistics_N_Way_Mean writes a statistic of one response per cell (no factory number
// makes it); Statistics_N_Way_Cat_Frequency_Tables (factory number 105) writes counts with
// column percentages. Categories are numbered in ascending byte order of their texts. More
// than 20 slices are made only when the user agrees.
#include "statistics/methods/common/CataloguedMethod.h"

class Category_Lists_Optional_DependentEtc_And_OptionalSubject;

class Statistics_N_Way_Mean : public CataloguedStatisticsMethod {
public:
    Statistics_N_Way_Mean(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    // One slice table of statistic 1 (mean) … 9 (sum) into the parent viewer.
    void CreateMeanTable(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design, long* levels,
                         long sliceVariables, long statistic);
};

class Statistics_N_Way_Cat_Frequency_Tables : public CataloguedStatisticsMethod {
public:
    Statistics_N_Way_Cat_Frequency_Tables(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void CreateFrequencyTable(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design, long* levels,
                              long sliceVariables);
};
