#pragma once
// The rank and goodness-of-fit tests of the analyser. Each reads its variables from the
// palette's browsers, computes through the numerical library and hands one result table
// to the viewer; refusals are one line in the palette's results. They keep nothing
// between calls.
#include "statistics/methods/common/CataloguedMethod.h"

#include <cstdint>
#include <memory>

class BXTableObjects;

// The Kruskal-Wallis table over k columns of rows values (undefined cells left out; the
// columns are ranked and compacted in place). With one column df is 0 and the statistic,
// criticals and p stay empty. Null when the test or the table cannot be made.
std::unique_ptr<BXTableObjects> NewKruskalWallisTable(double** columns, long rows, long k);

// k independent samples, one per selected variable (rows kept with undefined cells).
class Statistics_Kruskal_Wallis : public CataloguedStatisticsMethod {
public:
    Statistics_Kruskal_Wallis(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// k related samples, one per selected variable, each complete row a block.
class Statistics_Friedman_Test : public CataloguedStatisticsMethod {
public:
    Statistics_Friedman_Test(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The Mann-Whitney U test's table over two samples, their rows headed by the labels given
// ("Sample 1:" or "Group 1:"; a null name leaves its cell empty), with the critical block
// where both samples have at most 20 values. Null when the test refuses the samples or the
// table cannot be made. The layout-I form on a grouping variable adds its response row.
std::unique_ptr<BXTableObjects> NewMannWhitneyUTable(double* sample1, int32_t n1, double* sample2, int32_t n2,
                                                     const TwoSampleTableNames& names);

// Two independent samples in two variables.
class StatisticsMann_Whitney_U_Test : public CataloguedStatisticsMethod {
public:
    StatisticsMann_Whitney_U_Test(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The signed-rank test of one sample against a typed null median.
class Wilcoxon_Signed_Rank : public CataloguedStatisticsMethod {
public:
    Wilcoxon_Signed_Rank(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The signed-rank test of two paired variables, with an optional percentile plot.
class Wilcoxon_Matched_Paires_Signed_Rank : public CataloguedStatisticsMethod {
public:
    Wilcoxon_Matched_Paires_Signed_Rank(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// Spearman's rank-order correlation of the complete pairs of two variables.
class Statistics_Spearman_Rank_Coor : public CataloguedStatisticsMethod {
public:
    Statistics_Spearman_Rank_Coor(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// Kendall's tau of the complete pairs of two variables.
class Statistics_Kendall_Rank_Coor : public CataloguedStatisticsMethod {
public:
    Statistics_Kendall_Rank_Coor(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// One variable against a normal distribution of typed mean and standard deviation.
class Statistics_Kolmogorov : public CataloguedStatisticsMethod {
public:
    Statistics_Kolmogorov(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The counts of one variable's categories against equal expected frequencies.
class Statistics_Chi_Square_Goodness_of_fit : public CataloguedStatisticsMethod {
public:
    Statistics_Chi_Square_Goodness_of_fit(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// One variable's variance against a typed variance.
class Statistics_Chi_Square_TEST_Single_Sample : public CataloguedStatisticsMethod {
public:
    Statistics_Chi_Square_TEST_Single_Sample(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
