// The descriptor rows of the mean and quantile plot requests.
#include "statistics/methods/requests/QuantilePlots.h"

namespace {

constexpr long kQuantileChart = 41, kQuantileClusteredChart = 84, kQuantileTwoWayChart = 135, kQuantileThreeWayChart = 145;

const char* const kBarAdditions[7] = {"No Extras to Mean Bar",
                                      "Std. Error of Mean to Mean Bar",
                                      "Std. Deviation to Mean Bar",
                                      "90.0% Confidence Interval to Mean Bar",
                                      "95.0% Confidence Interval to Mean Bar",
                                      "97.5% Confidence Interval to Mean Bar",
                                      "99.0% Confidence Interval to Mean Bar"};
const char* const kLineAdditions[7] = {"No Extras to Mean Line",
                                       "Std. Error of Mean to Mean Line",
                                       "Std. Deviation to Mean Line",
                                       "90.0% Confidence Interval to Mean Line",
                                       "95.0% Confidence Interval to Mean Line",
                                       "97.5% Confidence Interval to Mean Line",
                                       "99.0% Confidence Interval to Mean Line"};
const char* const kClusteredLineTypes[4] = {"Line Plot of Mean", "Line Plot of Maximum", "Line Plot of Minimum",
                                            "Line Plot of Median"};

// The chart-type menu's slices (box-and-whisker kinds 1, 2; bars 5 to 8; lines 9 to 12),
// the whisker menu and the grouping display menu of chart 84.
ChartRequestPopUp QuantileTypeSlice(long chart, long first, long last) { return {"Type:", nullptr, 0, chart, 0, first, last}; }
ChartRequestPopUp QuantileWhiskers(long chart) { return {"Whisk:", nullptr, 0, chart, 1, 1, 0}; }
ChartRequestPopUp QuantileShow(long chart = kQuantileClusteredChart) { return {"Show:", nullptr, 0, chart, 3, 1, 0}; }
ChartRequestPopUp QuantileFixed(const char* label, const char* const* items, long count) { return {label, items, count}; }

// Enables one control for exactly one response (and, for the box plot, "Show:" for more).
template <int check>
void QuantileOneResponseEnables(BaseWindow* palette, long n)
{
    palette->EnableControlForControlType(2, check, n == 1 ? 1 : 0);
}
// "X-Axis Proportional to Sample Size" for one response, the "Show:" pop-up for more.
template <int showPopUp>
void QuantileClusteredBoxEnables(BaseWindow* palette, long n)
{
    palette->EnableControlForControlType(2, 3, n == 1 ? 1 : 0);
    palette->EnableControlForControlType(1, showPopUp, n >= 2 ? 1 : 0);
}

// T = "Type:", W = "Whisk:", A = "Add:" (pop-ups 1 and 2), S = "Show:"; cK = check box K.
void QuantileBoxFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], v.checks[1], v.checks[2], v.checks[3]};
    *p = {v.popUps[1], v.popUps[2]};
}
void QuantileBarFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], 0, v.checks[1], v.checks[2]};
    *p = {v.popUps[1] + 4, 1, v.popUps[2]};
}
void QuantileLineFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, 0, 0};
    *p = {v.popUps[1] + 8, 1, v.popUps[2]};
}
void QuantileDiamondFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, v.checks[0], 0, v.checks[1]};
    *p = {13, 1};
}
void QuantileClusteredBoxFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    QuantileBoxFill(v, c, p);
    p->insert(p->end(), {1, v.popUps[3]});
}
void QuantileClusteredBarFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    QuantileBarFill(v, c, p);
    p->push_back(v.popUps[3]);
}
void QuantileClusteredLineFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    QuantileLineFill(v, c, p);
    p->push_back(v.popUps[3]);
}
void QuantileClusteredDiamondFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, v.checks[0], 0, v.checks[1]};
    *p = {13, 1, 1, v.popUps[1]};
}

// Box-percentile kinds: the "Type:" item 1 or 2 is chart-type item 3 or 4.
void QuantileBoxPercentileFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], v.checks[1], v.checks[2], v.checks[3]};
    *p = {v.popUps[1] + 2, 1};
}
void QuantileClusteredBoxPercentileFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    QuantileBoxPercentileFill(v, c, p);
    p->insert(p->end(), {1, v.popUps[2]});
}
// Chart 135: its fourth check box removes the grid lines between clusters, always sent 0.
void QuantileTwoWayBarFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], 0, v.checks[1], 0};
    *p = {v.popUps[1] + 4, 1, v.popUps[2], v.popUps[3]};
}
void QuantileTwoWayBoxPercentileFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], v.checks[1], v.checks[2], 0};
    *p = {v.popUps[1] + 2, 1, 1, v.popUps[2]};
}
void QuantileTwoWayBoxFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], v.checks[1], v.checks[2], 0};
    *p = {v.popUps[1], v.popUps[2], 1, v.popUps[3]};
}
void QuantileTwoWayDiamondFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, v.checks[0], 0, 0};
    *p = {13, 1, 1, v.popUps[1]};
}
void QuantileThreeWayFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->clear();
    *p = {v.popUps[1], v.popUps[2]};
}
void QuantileInteractionFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, 0, 0};
    *p = {14, 1, v.popUps[1], v.popUps[2]};
}

const char* const kQuantileThreeWayTypes[2] = {"Mean Bar Plot", "Mean Dot Plot"};
const char* const kQuantileErrorBars[7] = {"None",
                                           "Std. Error of Mean",
                                           "Std. Deviation",
                                           "90.0% Confidence Interval",
                                           "95.0% Confidence Interval",
                                           "97.5% Confidence Interval",
                                           "99.0% Confidence Interval"};

constexpr const char* kQuantileResponses = "Response, >= 1 Numeric";
constexpr const char* kQuantileGrouping = "Grouping Variable";

} // namespace

#define QUOREL_CHART_REQUEST_CONSTRUCTOR(name)                                                                       \
    name::name(BaseWindow* palette, long number) : ChartRequestMethod(palette, number, kDescriptor) {}

const ChartRequestDescriptor Quantile_Plots_Box_And_Whisker::kDescriptor = {
    "Quantile_Plots_Box_And_Whisker", {kQuantileResponses, nullptr, nullptr},
    {QuantileTypeSlice(kQuantileChart, 1, 2), QuantileWhiskers(kQuantileChart), {}},
    {"Show Mean", "Show Data Points", "Connect Boxes", "X-Axis Proportional to Sample Size"}, kQuantileChart, nullptr,
    QuantileBoxFill};
const ChartRequestDescriptor Quantile_Plots_Bar_Plot::kDescriptor = {
    "Quantile_Plots_Bar_Plot", {kQuantileResponses, nullptr, nullptr},
    {QuantileTypeSlice(kQuantileChart, 5, 8), QuantileFixed("Add:", kBarAdditions, 7), {}},
    {"Show Mean on Max. Bars", "Connect Bars", "X-Axis Proportional to Sample Size"}, kQuantileChart, nullptr, QuantileBarFill};
const ChartRequestDescriptor Quantile_Plots_Line_Plot::kDescriptor = {
    "Quantile_Plots_Line_Plot", {kQuantileResponses, nullptr, nullptr},
    {QuantileTypeSlice(kQuantileChart, 9, 12), QuantileFixed("Add:", kLineAdditions, 7), {}}, {}, kQuantileChart, nullptr, QuantileLineFill};
const ChartRequestDescriptor Quantile_Plots_Diamond_Plot_Of_Means::kDescriptor = {
    "Quantile_Plots_Diamond_Plot_Of_Means", {kQuantileResponses, nullptr, nullptr}, {{}, {}, {}},
    {"Show Data Points", "X-Axis Proportional to Sample Size"}, kQuantileChart, nullptr, QuantileDiamondFill};
const ChartRequestDescriptor Quantile_Plots_Clustered_Box_And_Whisker::kDescriptor = {
    "Quantile_Plots_Clustered_Box_And_Whisker", {kQuantileResponses, kQuantileGrouping, nullptr},
    {QuantileTypeSlice(kQuantileClusteredChart, 1, 2), QuantileWhiskers(kQuantileClusteredChart), QuantileShow()},
    {"Show Mean", "Show Data Points", "Connect Boxes", "X-Axis Proportional to Sample Size"}, kQuantileClusteredChart,
    QuantileClusteredBoxEnables<3>, QuantileClusteredBoxFill};
const ChartRequestDescriptor Quantile_Plots_Clustered_Bar_Plot::kDescriptor = {
    "Quantile_Plots_Clustered_Bar_Plot", {kQuantileResponses, kQuantileGrouping, nullptr},
    {QuantileTypeSlice(kQuantileClusteredChart, 5, 8), QuantileFixed("Add:", kBarAdditions, 7), QuantileShow()},
    {"Show Mean on Max. Bars", "Connect Bars", "X-Axis Proportional to Sample Size"}, kQuantileClusteredChart,
    QuantileOneResponseEnables<2>, QuantileClusteredBarFill};
const ChartRequestDescriptor Quantile_Plots_Clustered_Line_Plot::kDescriptor = {
    "Quantile_Plots_Clustered_Line_Plot", {kQuantileResponses, kQuantileGrouping, nullptr},
    {QuantileFixed("Type:", kClusteredLineTypes, 4), QuantileFixed("Add:", kLineAdditions, 7), QuantileShow()}, {}, kQuantileClusteredChart, nullptr,
    QuantileClusteredLineFill};
const ChartRequestDescriptor Quantile_Plots_Clustered_Diamond_Plot_Of_Means::kDescriptor = {
    "Quantile_Plots_Clustered_Diamond_Plot_Of_Means", {"Response, >= 1 Num.", kQuantileGrouping, nullptr}, {QuantileShow(), {}, {}},
    {"Show Data Points", "X-Axis Proportional to Sample Size"}, kQuantileClusteredChart, QuantileOneResponseEnables<1>,
    QuantileClusteredDiamondFill};

const ChartRequestDescriptor Quantile_Plots_Box_And_Percentile::kDescriptor = {
    "Quantile_Plots_Box_And_Percentile", {kQuantileResponses, nullptr, nullptr},
    {QuantileTypeSlice(kQuantileChart, 3, 4), {}, {}},
    {"Show Mean", "Show Data Points", "Connect Boxes", "X-Axis Proportional to Sample Size"}, kQuantileChart, nullptr,
    QuantileBoxPercentileFill};
const ChartRequestDescriptor Quantile_Plots_Clustered_Box_And_Percentile::kDescriptor = {
    "Quantile_Plots_Clustered_Box_And_Percentile", {kQuantileResponses, kQuantileGrouping, nullptr},
    {QuantileTypeSlice(kQuantileClusteredChart, 3, 4), QuantileShow(), {}},
    {"Show Mean", "Show Data Points", "Connect Boxes", "X-Axis Proportional to Sample Size"}, kQuantileClusteredChart,
    QuantileClusteredBoxEnables<2>, QuantileClusteredBoxPercentileFill};

namespace {
constexpr const char* kQuantileTwoWayBrowsers[3] = {"Response, 1 Numeric", "Grouping Variable 1",
                                                     "Grouping Variable 2"};
}

const ChartRequestDescriptor Quantile_Plots_TwoWay_Clustered_Bar_Plot::kDescriptor = {
    "Quantile_Plots_TwoWay_Clustered_Bar_Plot",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileTypeSlice(kQuantileTwoWayChart, 5, 8), QuantileFixed("Add:", kBarAdditions, 7),
     QuantileShow(kQuantileTwoWayChart)},
    {"Show Mean on Max. Bars", "Connect Bars"}, kQuantileTwoWayChart, nullptr, QuantileTwoWayBarFill, true};
const ChartRequestDescriptor Quantile_Plots_TwoWay_Clustered_Box_And_Percentile::kDescriptor = {
    "Quantile_Plots_TwoWay_Clustered_Box_And_Percentile",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileTypeSlice(kQuantileTwoWayChart, 3, 4), QuantileShow(kQuantileTwoWayChart), {}},
    {"Show Mean", "Show Data Points", "Connect Boxes"}, kQuantileTwoWayChart, nullptr,
    QuantileTwoWayBoxPercentileFill, true};
const ChartRequestDescriptor Quantile_Plots_TwoWay_Clustered_Box_And_Whisker::kDescriptor = {
    "Quantile_Plots_TwoWay_Clustered_Box_And_Whisker",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileTypeSlice(kQuantileTwoWayChart, 1, 2), QuantileWhiskers(kQuantileTwoWayChart),
     QuantileShow(kQuantileTwoWayChart)},
    {"Show Mean", "Show Data Points", "Connect Boxes"}, kQuantileTwoWayChart, nullptr, QuantileTwoWayBoxFill, true};
const ChartRequestDescriptor Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means::kDescriptor = {
    "Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileShow(kQuantileTwoWayChart), {}, {}}, {"Show Data Points"}, kQuantileTwoWayChart, nullptr,
    QuantileTwoWayDiamondFill, true};
const ChartRequestDescriptor Quantile_Plots_TwoWay_Clustered_Line_Plot::kDescriptor = {
    "Quantile_Plots_TwoWay_Clustered_Line_Plot",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileFixed("Type:", kClusteredLineTypes, 4), QuantileFixed("Add:", kLineAdditions, 7),
     QuantileShow(kQuantileTwoWayChart)},
    {}, kQuantileTwoWayChart, nullptr, QuantileClusteredLineFill, true};
const ChartRequestDescriptor ThreeWayMeanPlot::kDescriptor = {
    "ThreeWayMeanPlot", {"Response, >= 2 Numeric", kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileFixed("Type:", kQuantileThreeWayTypes, 2), QuantileFixed("Error Bars:", kQuantileErrorBars, 7), {}}, {},
    kQuantileThreeWayChart, nullptr, QuantileThreeWayFill, false, "Insufficient variable selections !"};
const ChartRequestDescriptor ThreeWayMeanDotPlot::kDescriptor = {
    "ThreeWayMeanDotPlot", {"Response, >= 2 Numeric", kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileFixed("Type:", kQuantileThreeWayTypes, 2), QuantileFixed("Error Bars:", kQuantileErrorBars, 7), {}}, {},
    kQuantileThreeWayChart, nullptr, QuantileThreeWayFill, false, "Insufficient variable selections !"};
const ChartRequestDescriptor Quantile_Plots_InteractionPlot_ID1::kDescriptor = {
    "Quantile_Plots_InteractionPlot_ID1", {kQuantileResponses, kQuantileGrouping, nullptr},
    {QuantileFixed("Add:", kLineAdditions, 7), QuantileShow(), {}}, {}, kQuantileClusteredChart, nullptr,
    QuantileInteractionFill};
const ChartRequestDescriptor Quantile_Plots_InteractionPlot_ID2::kDescriptor = {
    "Quantile_Plots_InteractionPlot_ID2",
    {kQuantileTwoWayBrowsers[0], kQuantileTwoWayBrowsers[1], kQuantileTwoWayBrowsers[2]},
    {QuantileFixed("Add:", kLineAdditions, 7), QuantileShow(kQuantileTwoWayChart), {}}, {}, kQuantileTwoWayChart,
    nullptr, QuantileInteractionFill, true};

QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Box_And_Whisker)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Box_And_Percentile)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Clustered_Box_And_Percentile)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_TwoWay_Clustered_Bar_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_TwoWay_Clustered_Box_And_Percentile)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_TwoWay_Clustered_Box_And_Whisker)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_TwoWay_Clustered_Line_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(ThreeWayMeanPlot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(ThreeWayMeanDotPlot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_InteractionPlot_ID1)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_InteractionPlot_ID2)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Bar_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Line_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Diamond_Plot_Of_Means)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Clustered_Box_And_Whisker)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Clustered_Bar_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Clustered_Line_Plot)
QUOREL_CHART_REQUEST_CONSTRUCTOR(Quantile_Plots_Clustered_Diamond_Plot_Of_Means)
#undef QUOREL_CHART_REQUEST_CONSTRUCTOR

void Quantile_Plots_Bar_Plot::PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay()
{
    SeparateYourself();
    AnnounceYourself();
}
