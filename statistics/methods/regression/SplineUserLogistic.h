#pragma once
// Three regression methods that hand most of their work elsewhere: a natural cubic spline
// through one variable pair (into a worksheet or the viewer's scatter chart), the
// user-defined regression (the viewer's dialog fits; its results come back as a table or
// a worksheet) and the logistic regression (the viewer's logistic chart fits).
#include "statistics/methods/common/CataloguedMethod.h"

class Statistics_Cubic_Spline : public CataloguedStatisticsMethod {
public:
    Statistics_Cubic_Spline(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Statistics_UserDef_Regression : public CataloguedStatisticsMethod {
public:
    Statistics_UserDef_Regression(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    // The dialog's results: a table (asTable, with both value arrays and the three texts)
    // or a worksheet of x, the observed and the fitted values and the residuals (without
    // third: x and second only); anything else is ignored. second is written under
    // "Predicted_Value", third under the dependent's name.
    void ResultsAreBeingProvided(double* x, double* second, double* third, long count, char* line1, char* line2,
                                 char* equation, SearchableBxNamedObjectList* list, char* xName, char* yName,
                                 char asTable) override;
};

class Logistic_Regression : public CataloguedStatisticsMethod {
public:
    Logistic_Regression(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
