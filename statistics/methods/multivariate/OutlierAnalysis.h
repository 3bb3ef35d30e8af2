#pragma once
// The analyser's multivariate outliers: each kept row's Mahalanobis distance from the
// centroid of two or more variables (plain, or jackknifed: the covariance without the row),
// written into the analysed worksheets beside a row index and the 97.5 % chi-square cut-off
// (two rows appended at the end), then the viewer's series chart of distance against row
// index with the cut-off drawn as a line. Nothing is claimed or charted unless the columns
// were written.
#include "statistics/methods/common/CataloguedMethod.h"

class OutlierAnalysisMethod : public CataloguedStatisticsMethod {
public:
    OutlierAnalysisMethod(BaseWindow* palette, long number, const char* className, bool jackknife);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    bool jackknife;
};

class Statistics_Outlier_Analalysis
    : public NamedStatisticsMethod<OutlierAnalysisMethod, "Statistics_Outlier_Analalysis", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class Statistics_Outlier_Analalysis2
    : public NamedStatisticsMethod<OutlierAnalysisMethod, "Statistics_Outlier_Analalysis2", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
