#pragma once
// The single-factor between-subjects analysis of covariance with one covariate (factory
// number 36): one row per subject with a numeric covariate, a numeric dependent and a
// grouping variable. It builds the analyses of variance of the covariate and of the
// dependent, the analysis of covariance with the three correlations, and on request the
// adjusted mean table, the test of equal regression slopes, Tukey and Scheffé comparisons
// of the adjusted means and a scatter chart with the markers coloured by group.
//
// Groups are the categories in ascending byte order; only complete pairs enter. Padding
// unequal groups with copies of their means keeps the sizes equal for Tukey's test, but
// the copies are no observations: the within and total degrees of freedom (and so every
// mean square, F and p on them) are lowered by their number.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsANCOVASingleFactorOneCovariate : public CataloguedStatisticsMethod {
public:
    StatisticsANCOVASingleFactorOneCovariate(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}
};
