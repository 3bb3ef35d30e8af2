#pragma once
// The two-sample tests on one response variable split by the categories of a grouping
// variable (worksheet layout I): the F-test of the variances, the Mann-Whitney U test (one
// table for every pair of categories) and the unpaired t- and z-tests. Categories are the
// grouping variable's non-empty texts in the order they first occur among the kept rows.
// Each table is its two-variable form's, headed "Group 1:" and "Group 2:" with a response
// row before them.
#include "statistics/methods/common/CataloguedMethod.h"

#include <memory>

class DefinedDataArrays;

// What the four share: the split data and the messages for a wrong number of categories.
class GroupedTwoSampleMethod : public CataloguedStatisticsMethod {
public:
    GroupedTwoSampleMethod(BaseWindow* palette, long number, const char* className);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;

protected:
    // The empty line, the "2 categories" line, the count observed and the empty line again.
    void SayHowManyCategories(long categories);
    // The row "Response Variable:" with the response's name goes in before `row`, then the
    // table is handed to the viewer.
    void SendWithTheResponseRow(std::unique_ptr<BXTableObjects> table, long row, BXVirtualDataBase* view, long response);
    // The defined responses of a category, with their count.
    static std::unique_ptr<double[]> GroupSample(DefinedDataArrays* split, long category, int32_t* count);
    // The category's name, or null.
    static const char* GroupName(DefinedDataArrays* split, long category);
    // The controls after the two browsers (the pop-ups, edit fields and Compute row).
    virtual int InstallTheOtherControls() { return InstallComputeRow(); }
};

class StatisticsF_Test_UnPaired_SplitByGroup
    : public NamedStatisticsMethod<GroupedTwoSampleMethod, "StatisticsF_Test_UnPaired_SplitByGroup"> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    int InstallTheOtherControls() override;
};

class StatisticsMann_Whitney_U_Test_SplitByGroup : public GroupedTwoSampleMethod {
public:
    StatisticsMann_Whitney_U_Test_SplitByGroup(BaseWindow* palette, long number);
    void Execute(BXVirtualDataBase* view) override;
    // One test between categories a and b, its table to the viewer; false, with no table, when
    // a category has no defined response.
    bool CreateMannWhitneyUTable(DefinedDataArrays* split, BXVirtualDataBase* view, long categoryA, long categoryB);
};

class StatisticsT_Test_UnPaired_SplitByGroup
    : public NamedStatisticsMethod<GroupedTwoSampleMethod, "StatisticsT_Test_UnPaired_SplitByGroup"> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    void Execute(BXVirtualDataBase* view) override;

protected:
    int InstallTheOtherControls() override;
};

class StatisticsZ_Test_UnPaired_SplitByGroup
    : public NamedStatisticsMethod<GroupedTwoSampleMethod, "StatisticsZ_Test_UnPaired_SplitByGroup"> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    void Execute(BXVirtualDataBase* view) override;

protected:
    int InstallTheOtherControls() override;
};
