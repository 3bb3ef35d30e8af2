#pragma once
// Two analyser methods that ask the palette's viewer for a chart and compute nothing: the
// ROC curves of one test or two compared (chart 116), and the Kaplan-Meier survival curves
// of summarized data (chart 51) with the reports the viewer then writes (life table,
// logrank table, logrank test), asked of that same viewer.
#include "statistics/methods/common/CataloguedMethod.h"

class StatisticsReceiverCharacteristic_ROC : public CataloguedStatisticsMethod {
public:
    StatisticsReceiverCharacteristic_ROC(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

class Statistics_Survival_Kaplan_Meier : public CataloguedStatisticsMethod {
public:
    Statistics_Survival_Kaplan_Meier(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};

// The report numbers the Kaplan-Meier chart takes from a statistics method (-30000).
inline constexpr int kKaplanMeierReportSource = -30000;
enum KaplanMeierReport { kLifeTableReport = 0, kLogrankTableReport = 1, kLogrankTestAdjusted = 2, kLogrankTestPlain = 20 };
