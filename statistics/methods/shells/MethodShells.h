#pragma once
// Methods of the analyser that have a name, an identity, a category and a browser or two,
// but compute nothing: QC analysis, the paired and one-sample sign tests, the
// Wald-Wolfowitz test and the two Pareto analyses. Compute is always enabled and does
// nothing beyond the palette's own lines.
#include "statistics/methods/common/CataloguedMethod.h"

class AnalyserMethodShell : public CataloguedStatisticsMethod {
public:
    AnalyserMethodShell(BaseWindow* palette, long number, const char* className, int browsers);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override { return 1; }
    void Execute(BXVirtualDataBase*) override {}

private:
    int browsers;
};

class Statistics_QC : public AnalyserMethodShell {
public:
    Statistics_QC(BaseWindow* palette, long number);
};
class Statistics_Paired_Sign : public AnalyserMethodShell {
public:
    Statistics_Paired_Sign(BaseWindow* palette, long number);
};
class Statistics_Wald_Wolfo : public AnalyserMethodShell {
public:
    Statistics_Wald_Wolfo(BaseWindow* palette, long number);
};
class Statistics_Sign_Test : public AnalyserMethodShell {
public:
    Statistics_Sign_Test(BaseWindow* palette, long number);
};
class Pareto_Analysis_SummaryTables : public AnalyserMethodShell {
public:
    Pareto_Analysis_SummaryTables(BaseWindow* palette, long number);
};
class Pareto_Analysis_Chart : public AnalyserMethodShell {
public:
    Pareto_Analysis_Chart(BaseWindow* palette, long number);
};
