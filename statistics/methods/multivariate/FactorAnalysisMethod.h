#pragma once
// The analyser's principal-factor analysis in R-mode (between the variables) or Q-mode
// (between the objects), with optional varimax rotation and pre-processing; its results go
// into three new worksheets: factor scores, loadings and the analysed matrix.
#include "statistics/methods/common/CataloguedMethod.h"

// Q-mode analyses an n x n matrix of the objects: larger sets are refused.
inline constexpr long kFactorQModeObjectLimit = 5000;

class StatisticsFactorAnalysis : public CataloguedStatisticsMethod {
public:
    StatisticsFactorAnalysis(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
