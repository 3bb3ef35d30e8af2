#pragma once
// The analyser's t- and z-tests on one sample or on two samples taken from two variables:
// the single-sample t-test against a stated null mean, the paired and the pooled-variance
// unpaired t-tests (with the 95 % and 99 % limits of the mean difference and, on request,
// a diamond or difference chart), and the paired and unpaired z-tests with stated
// population variances. Each reports the one- and two-tailed p.
//
// A statistic that comes out infinite or not a number (a stated variance of 0 or below,
// say) leaves its statistic, p and interval cells empty rather than printing "inf" or "nan".
#include "statistics/methods/common/CataloguedMethod.h"

#include <cstdint>
#include <memory>
#include <string>

class BXTableObjects;

// The tables the t- and z-tests of two samples share with their forms on a grouping
// variable, which add a response row. Samples are arrays of defined values. A sample
// without values or with fewer than two gives no table and that refusal's message text;
// a refusal of the numerical routine gives neither.
std::unique_ptr<BXTableObjects> NewUnpairedTTestTable(double* a, int32_t n1, double* b, int32_t n2,
                                                      const TwoSampleTableNames& names, std::string* message);
std::unique_ptr<BXTableObjects> NewUnpairedZTestTable(double* a, int32_t n1, double* b, int32_t n2, double variance1,
                                                      double variance2, const char* title,
                                                      const TwoSampleTableNames& names, std::string* message);
// The population variance typed for sample 1 or 2 of a z-test. A variance is a finite number
// of 0 or more: text that reads as none, as a negative or as an unbounded number answers
// UNDEFINED_VALUE with the message that stops the test in *message.
double ReadStatedVariance(const std::string& text, int sample, std::string* message);
// A z-test's statistic with the stated variances, its df and one-tailed p.
struct ZTestResult {
    double variance1, variance2, z, df, oneTailed;
};
std::unique_ptr<BXTableObjects> NewZTestTable(const char* title, const TwoSampleTableNames& names,
                                              const ZTestResult& result);

class Statistics_t_TEST : public CataloguedStatisticsMethod {
public:
    Statistics_t_TEST(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The paired and unpaired t-tests share their controls, selections and chart step.
class TwoSampleTTestMethod : public CataloguedStatisticsMethod {
public:
    TwoSampleTTestMethod(BaseWindow* palette, long number, const char* className, bool paired);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    // The table of the test, or nothing; the chart step follows either way.
    void ComputeTheTable(BXVirtualDataBase* view, long first, long second);
    void RequestTheChart(long first, long second);
    bool paired;
};

class StatisticsT_Test_Paired : public NamedStatisticsMethod<TwoSampleTTestMethod, "StatisticsT_Test_Paired", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class StatisticsT_Test_UnPaired
    : public NamedStatisticsMethod<TwoSampleTTestMethod, "StatisticsT_Test_UnPaired", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

// The paired and unpaired z-tests share their controls and table.
class TwoSampleZTestMethod : public CataloguedStatisticsMethod {
public:
    TwoSampleZTestMethod(BaseWindow* palette, long number, const char* className, bool paired);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    bool paired;
};

class StatisticsZ_Test_Paired : public NamedStatisticsMethod<TwoSampleZTestMethod, "StatisticsZ_Test_Paired", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class StatisticsZ_Test_UnPaired
    : public NamedStatisticsMethod<TwoSampleZTestMethod, "StatisticsZ_Test_UnPaired", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
