#pragma once
// The analyser's descriptive statistics: up to ten chosen statistics of each selected
// numeric variable, or of one response in each category of a grouping variable (worksheet
// layout I), in one table with the statistics as rows or as columns.
#include "statistics/methods/common/CataloguedMethod.h"

#include <vector>

class DefinedDataArrays;

class Descriptive_STAT_1 : public CataloguedStatisticsMethod {
public:
    Descriptive_STAT_1(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;

protected:
    Descriptive_STAT_1(BaseWindow* palette, long number, const char* className);
    // Text straight into the results (carriage returns as the palette keeps them).
    void Insert(const char* text);
    // The ten statistics' check boxes and the layout box, then the Compute row and the
    // finishing call.
    int InstallTheStatisticsChecks();
    // The number of checked statistics; with position, each one's 1-based place (0 when
    // unchecked).
    long CheckedStatistics(long* position);
    // The table of the checked statistics over the data's arrays, one per name (a null name
    // leaves its cell empty), to the viewer.
    void SendTheStatisticsTable(DefinedDataArrays* data, const std::vector<const char*>& names);
};

class Descriptive_STAT_Using_Grouping_Variable : public Descriptive_STAT_1 {
public:
    Descriptive_STAT_Using_Grouping_Variable(BaseWindow* palette, long number);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
};
