#pragma once
// The analyser's principal component analysis: optional pre-processing, the covariance or
// correlation matrix, its eigenvalues and eigenvectors and every kept row's scores, into a
// scores worksheet (or new columns of the analysed worksheets), a loadings worksheet with
// the eigenvalues and the analysed matrix; then, when asked, the matrix scatter chart of
// the first scores. The four time-series classes run the same analysis and can add each
// row's Mahalanobis distance and its jackknife form beside the scores. Scores are formed
// from the values as analysed, without centring.
#include "statistics/methods/common/CataloguedMethod.h"

class PrincipalComponentsMethod : public CataloguedStatisticsMethod {
public:
    // withDistances: the two distance boxes follow the source box (the time-series form).
    PrincipalComponentsMethod(BaseWindow* palette, long number, const char* className, bool withDistances);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    bool withDistances;
};

class Statistics_PCA : public NamedStatisticsMethod<PrincipalComponentsMethod, "Statistics_PCA", false> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

class Auto_Correlation : public NamedStatisticsMethod<PrincipalComponentsMethod, "Auto_Correlation", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
class Cross_Correlation : public NamedStatisticsMethod<PrincipalComponentsMethod, "Cross_Correlation", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
class Cross_Association : public NamedStatisticsMethod<PrincipalComponentsMethod, "Cross_Association", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};
class Moving_Average : public NamedStatisticsMethod<PrincipalComponentsMethod, "Moving_Average", true> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
};

// The autocorrelation coefficients of the series for lags 0 .. L − 1, L = n / 4 + 1 unless
// 0 < maxLag ≤ n / 4 + 1 gives L = maxLag: each lag's covariance of the overlapping pairs
// over the series variance. A new array (delete[]) and *count = L; null and count 0 for a
// series of fewer than two values or without spread, which has no coefficients.
double* CreateAutoCorrelationFunctionForMaxNdiv4Lags(double* values, long n, long maxLag, long* count);
// Computes nothing: null, and *count untouched.
double* CreateCrossCorrelationFunctionForLags(double*, long, double*, long, long*);
