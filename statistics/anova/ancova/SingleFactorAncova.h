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
//
// The regression-based covariance method of the same controls (no factory number) only
// colours the rows by group and asks for that chart.
#include "statistics/methods/common/CataloguedMethod.h"

class DefinedDataArrays;

// What both covariance methods share: their browsers, the output and placement pop-ups,
// the level field, and the regression plot that colours the rows used by group.
class AncovaMethodBase : public CataloguedStatisticsMethod {
public:
    void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() override {}

protected:
    AncovaMethodBase(BaseWindow* palette, long number, const char* className);
    // The three browsers, then pop-ups 0 ("Output") and 1 ("Place Graph:"); 0 when one fails.
    int InstallBrowsersAndOutput();
    // The level field and the Compute row, then the finished install.
    int InstallLevelAndCompute();
    // The level read from edit field 0 into postHocAlpha; false (with the message) outside
    // 0.01 to 0.25.
    bool ReadLevel();
    // The split arrays of covariate and dependent by the grouping variable (first the k
    // covariate arrays, then the k dependent arrays); null without a view or data (said, as a
    // fetch that keeps no row says it).
    DefinedDataArrays* SplitArrays(BXVirtualDataBase* view, long covariate, long dependent, long grouping);
    // With "Table & Regression Plot" and a viewer: every row with a complete pair gets its
    // group's marker and colour (size -10) after the viewer's undo copy, the application
    // hears of the change, and the scatter chart of the dependent against the covariate
    // is requested.
    void PlotByGroup(BXVirtualDataBase* view, DefinedDataArrays* data, long covariate, long dependent, long grouping);
};

class StatisticsANCOVASingleFactorOneCovariate
    : public NamedStatisticsMethod<AncovaMethodBase, "StatisticsANCOVASingleFactorOneCovariate"> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The regression-based covariance method (no factory number): it checks the level,
// colours the rows by group and asks for the scatter chart; it writes no table.
class Ancova_MR_Based : public NamedStatisticsMethod<AncovaMethodBase, "Ancova_MR_Based"> {
public:
    using NamedStatisticsMethod::NamedStatisticsMethod;
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
