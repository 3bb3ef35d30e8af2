#pragma once
// The analyser's multiple regression: least squares of one variable on several, with a
// regression summary table (coefficients, standard errors, t, p and 95 % limits), the
// regression ANOVA with the fitted equation and, when asked, one partial row per
// predictor (the regression sum of squares each adds to the model of the others), and a
// worksheet of predictions, residuals, coefficients, partial p-values and the data used.
//
// Every partial refit runs on the rows of the full model, so the partial sums of squares
// compare fits of one sample; their F has 1 and N − n − 1 degrees of freedom, those of the
// full model's residual mean square.
#include "statistics/methods/common/CataloguedMethod.h"

// Above this many predictors the partial rows stay out of the ANOVA table (the user is
// asked first; the partial p-values still go into the worksheet).
inline constexpr long kPartialRegressionTableLimit = 35;

class StatisticsMultipleRegression : public CataloguedStatisticsMethod {
public:
    StatisticsMultipleRegression(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

private:
    void SendSummaryTable(BXVirtualDataBase* view, int32_t* list, long n);
};
