#pragma once
#include "viewer/records/ChartTypeTable.h"
// A plot template: the axis settings a user made for one chart type and either a palette
// variant or the names of the plotted variables, so that returning to that selection
// brings them back. The record owns its four names (malloc'ed) and its axis record.
#include <cstdint>

class AxisProperty;

class PlotTemplateRecord {
public:
    PlotTemplateRecord() = default;
    // A template for the chart and the selected variables' names. *ok is 1 only when the
    // first and second names are given and not empty and every copy was made; the third
    // and fourth are copied when given and not empty.
    PlotTemplateRecord(const char* first, const char* second, const char* third, const char* fourth, long chartType,
                       int* ok);
    // A template for the chart type alone (sub-id -1: every palette variant).
    explicit PlotTemplateRecord(long chartType);
    ~PlotTemplateRecord();

    // Adopts the four malloc'ed names (freed with the record) and the id; the file readers.
    void SetVariableNamesAndID(char* first, char* second, char* third, char* fourth, long chartType);
    // Adopts the record (an earlier one is deleted).
    void InstallAxisProperty(AxisProperty* record);
    AxisProperty* GetAxisProperty() { return axis; }
    // The held values; the names stay the record's.
    void FillInData(char** first, char** second, char** third, char** fourth, long* chartType);
    void FillInData(char** first, char** second, char** third, char** fourth, long* chartType, long* subType);
    void SetSubID(long id) { subID = static_cast<int32_t>(id); }
    // 1 when the held names match the given ones (letter case and style codes aside; a name
    // held but not given, or given but not held, is a mismatch) and the id is -1 or equal.
    int IsThisAVariableMatch(const char* first, const char* second, const char* third, const char* fourth,
                             long chartType);

    PlotTemplateRecord(const PlotTemplateRecord&) = delete;
    PlotTemplateRecord& operator=(const PlotTemplateRecord&) = delete;

    char* firstName = nullptr;       // the X variable; malloc'ed, may be null
    char* secondName = nullptr;
    char* thirdName = nullptr;
    char* fourthName = nullptr;
    int32_t chartTypeID = kNoChartTypeID;  // -1 matches every chart
    int32_t subID = -1;              // palette variant (pop-up 0); -1 for all
    AxisProperty* axis = nullptr;    // owned, may be null
};
