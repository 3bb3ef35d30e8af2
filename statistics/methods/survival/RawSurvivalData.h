#pragma once
// Raw survival records (a time, a status and optionally a group per row) summarized per
// group into four columns named after the group: the distinct times ascending, the number
// at risk, the events and the censored observations at each time, the layout the viewer's
// Kaplan-Meier chart reads. One method appends them to the analysed worksheets and asks the
// viewer for the chart and its reports; the other writes them into new worksheets.
#include "statistics/methods/common/CataloguedMethod.h"

#include <string>
#include <vector>

// One group's summary: its base name and the rows (time, at risk, events, censored); no
// rows when fewer than three of its records carry a known code.
struct RawSurvivalGroup {
    std::string base;
    std::vector<double> time, number, event, censor;
};

class RawSurvivalMethod : public CataloguedStatisticsMethod {
public:
    struct Controls {
        int grouping, naming, extra;   // check box, pop-up, check box
    };
    RawSurvivalMethod(BaseWindow* palette, long number, const char* className, Controls controls);
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;

protected:
    // Steps common to both: the checks with their messages, the records read and the
    // summaries of the groups that qualify (in group order). False after a message (or
    // silently without a view).
    bool Summarize(BXVirtualDataBase* view, std::vector<RawSurvivalGroup>* groups, bool* single);
    virtual void BeforeReading(BXVirtualDataBase* view) { (void)view; }
    Controls controls;
};

class Statistics_KaplanMeierSPSSDataTransformANDACTION : public RawSurvivalMethod {
public:
    Statistics_KaplanMeierSPSSDataTransformANDACTION(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    void BeforeReading(BXVirtualDataBase* view) override;
};

class Statistics_KaplanMeierSPSSDataTransform : public RawSurvivalMethod {
public:
    Statistics_KaplanMeierSPSSDataTransform(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    void Execute(BXVirtualDataBase* view) override;
};
