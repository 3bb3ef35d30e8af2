// The descriptor rows of the quality-control chart requests.
#include "statistics/methods/requests/ControlCharts.h"

#include "foundation/text/NumberText.h"

#include <algorithm>

namespace {

constexpr long kControlChart = 110;
const char* const kControlZones[2] = {"No Zones", "WECO Zones"};
const ChartRequestPopUp kControlSort = {"Sort:", nullptr, 0, kControlChart, 1, 1, 0};
const ChartRequestPopUp kControlZonesPopUp = {"Show:", kControlZones, 2};
const ChartRequestPopUp kControlLeveyJenningsShow = {"Show:", nullptr, 0, kControlChart, 2, 1, 0};

// "K Sigma:" as the user typed it, held to 1.5 .. 4 (the undefined value reads as 4).
void ControlKSigma(const std::string& text, std::vector<double>* values)
{
    const double k = strtoreal(text.c_str());
    *values = {std::min(std::max(k, 1.5), 4.0)};
}

// The chart kind first, then "Sort:" and (where installed) "Show:"; the option boxes.
template <long kind, int boxes, bool show>
void ControlFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->assign(v.checks, v.checks + boxes);
    *p = {kind, v.popUps[1]};
    if (show) p->push_back(v.popUps[2]);
}
void ControlLagFill(const ChartRequestValues&, std::vector<long>* c, std::vector<long>* p)
{
    c->clear();
    *p = {12};
}

// The processes plotted from values and groups, and those with their sample sizes (the
// sample-size variable goes to list 1, the groups to list 2).
template <long kind, bool show>
constexpr ChartRequestDescriptor ControlRow(const char* className, ChartRequestPopUp showPopUp)
{
    return {.className = className,
            .browsers = {"Process, 1 Numeric", "Grouping/Label ID", nullptr},
            .popUps = {kControlSort, show ? showPopUp : ChartRequestPopUp{}, {}},
            .checks = {"Case Sensitive Alphabetical Sorting", "Use User-Defined Mean & Std. Dev",
                       "Use User-Defined Control Limits"},
            .chartId = kControlChart,
            .enable = nullptr,
            .fill = ControlFill<kind, 3, show>,
            .oneResponse = true,
            .lists = {0, 2, 1},
            .checkGroup = "Options:",
            .editLabel = "K Sigma:",
            .editText = "3",
            .sliders = ControlKSigma,
            .dataKind = 3};
}
template <long kind, int boxes>
ChartRequestDescriptor ControlSampleSizeRow(const char* className)
{
    ChartRequestDescriptor d = ControlRow<kind, true>(className, kControlZonesPopUp);
    d.browsers[1] = "Sample Size, 1 Numeric";
    d.browsers[2] = "Grouping/Label ID";
    d.browserFlags[1] = 9;
    d.lists[1] = 1;
    d.lists[2] = 2;
    if (boxes == 4) d.checks[3] = "Process-Data Are Proportions";
    d.fill = ControlFill<kind, boxes, true>;
    return d;
}

} // namespace

const ChartRequestDescriptor XBar_R_Chart::kDescriptor = ControlRow<1, true>("XBar_R_Chart", kControlZonesPopUp);
const ChartRequestDescriptor XBar_S_Chart::kDescriptor = ControlRow<2, true>("XBar_S_Chart", kControlZonesPopUp);
const ChartRequestDescriptor QC_R_Chart::kDescriptor = ControlRow<3, false>("QC_R_Chart", {});
const ChartRequestDescriptor QC_S_Chart::kDescriptor = ControlRow<4, false>("QC_S_Chart", {});
const ChartRequestDescriptor QC_Levey_Jennings_Chart::kDescriptor =
    ControlRow<5, true>("QC_Levey_Jennings_Chart", kControlLeveyJenningsShow);
const ChartRequestDescriptor QC_Individual_Meas_Chart::kDescriptor =
    ControlRow<6, true>("QC_Individual_Meas_Chart", kControlZonesPopUp);
const ChartRequestDescriptor QC_Moving_Range::kDescriptor = ControlRow<7, true>("QC_Moving_Range", kControlZonesPopUp);
const ChartRequestDescriptor QC_p_Chart::kDescriptor = ControlSampleSizeRow<8, 4>("QC_p_Chart");
const ChartRequestDescriptor QC_np_Chart::kDescriptor = ControlSampleSizeRow<9, 4>("QC_np_Chart");
const ChartRequestDescriptor QC_c_Chart::kDescriptor = ControlSampleSizeRow<10, 3>("QC_c_Chart");
const ChartRequestDescriptor QC_u_Chart::kDescriptor = ControlSampleSizeRow<11, 3>("QC_u_Chart");
// The lag chart: the first of several processes, no options.
const ChartRequestDescriptor QC_Lag_Chart::kDescriptor = {.className = "QC_Lag_Chart",
                                                          .browsers = {"Process, 1 Numeric", nullptr, nullptr},
                                                          .popUps = {},
                                                          .checks = {},
                                                          .chartId = kControlChart,
                                                          .enable = nullptr,
                                                          .fill = ControlLagFill,
                                                          .oneResponse = true,
                                                          .browserFlags = {9, 0, 0}};

#define QUOREL_CONTROL_CHART_CONSTRUCTOR(name)                                                                       \
    name::name(BaseWindow* palette, long number) : ChartRequestMethod(palette, number, kDescriptor) {}
QUOREL_CONTROL_CHART_CONSTRUCTOR(XBar_R_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(XBar_S_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_R_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_S_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_Levey_Jennings_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_Individual_Meas_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_Moving_Range)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_p_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_np_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_c_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_u_Chart)
QUOREL_CONTROL_CHART_CONSTRUCTOR(QC_Lag_Chart)
#undef QUOREL_CONTROL_CHART_CONSTRUCTOR
