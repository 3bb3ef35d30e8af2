#pragma once
// A plot template: the axis settings a user made for one chart type and either a palette
// variant or the names of the plotted variables, so that returning to that selection
// brings them back. The record owns its four names and its axis record. Only the fields
// and the release exist so far; the chart rendering services add the rest.
#include <cstdint>

class AxisProperty;

class PlotTemplateRecord {
public:
    PlotTemplateRecord() = default;
    ~PlotTemplateRecord();
    PlotTemplateRecord(const PlotTemplateRecord&) = delete;
    PlotTemplateRecord& operator=(const PlotTemplateRecord&) = delete;

    char* firstName = nullptr;       // the X variable; malloc'ed, may be null
    char* secondName = nullptr;
    char* thirdName = nullptr;
    char* fourthName = nullptr;
    int32_t chartTypeID = -1;        // -1 matches every chart
    int32_t subID = -1;              // palette variant (pop-up 0); -1 for all
    AxisProperty* axis = nullptr;    // owned, may be null
};
