#pragma once
// The analyser's F-test of the variances of two independent samples.
#include "statistics/methods/common/CataloguedMethod.h"

#include <cstdint>
#include <memory>

class BXTableObjects;

// The two samples' variances and standard deviations as the table shows them.
struct FTestSpread {
    double variance1, variance2, deviation1, deviation2;
};

// The F-test's table at level alpha over two samples of at least three values each: the
// names' row headed by samplesLabel ("Samples:" or "Groups:"), the spread, F, the critical
// values and the tails. Null when the table cannot be made. The layout-I form on a grouping
// variable adds its response row to this table.
std::unique_ptr<BXTableObjects> NewUnpairedFTestTable(double level, double* a, int32_t n1, double* b, int32_t n2,
                                                      const FTestSpread& spread, const char* samplesLabel,
                                                      const char* name1, const char* name2);

class StatisticsF_Test_UnPaired : public CataloguedStatisticsMethod {
public:
    StatisticsF_Test_UnPaired(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
