// The descriptor rows of the frequency-distribution and heat-map requests.
//
// The matrix wind rose's three options go to the chart's boxes 1 to 3, whose titles they
// match; the chart's box 0 ("Transform Data Into Percentage") is sent off.
#include "statistics/methods/requests/FrequencyRequests.h"

namespace {

ChartRequestPopUp FrequencyMenu(const char* label, long chart, int slot) { return {label, nullptr, 0, chart, slot, 1, 0}; }

// The method's pop-ups 1 .. count as the chart's pop-ups 0 .., its first boxes as the
// chart's boxes.
template <int popUps, int boxes>
void FrequencyFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->assign(v.checks, v.checks + boxes);
    p->assign(v.popUps + 1, v.popUps + 1 + popUps);
}
void FrequencyMatrixRoseFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {0, v.checks[0], v.checks[1], v.checks[2]};
    *p = {v.popUps[1], v.popUps[2]};
}
// "Type:" 1 or 2 is the z-score kind 7 or 8 of the histogram's "Type:".
void FrequencyZScoreFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    *c = {v.checks[0], v.checks[1], v.checks[2], v.checks[3], 0};
    *p = {v.popUps[2] + 6, 2, 1};
}
long FrequencyZScoreChart(const ChartRequestValues& v) { return v.popUps[1] == 1 ? 12 : 11; }

const char* const kFrequencyOrientations[2] = {"Vertical", "Horizontal"};
const char* const kFrequencyZScoreTypes[2] = {"Z-Score Histogram (Absolute Count)", "Z-Score Relative Histogram"};
constexpr const char* kFrequencyOneVariable = "\nAt least one variable selection required !\n";
constexpr const char* kFrequencyDirection = "\xCE\xA6, Required 1 Numeric";

} // namespace

const ChartRequestDescriptor Frequency_Distribution_Dot_Plot::kDescriptor = {
    .className = "Frequency_Distribution_Dot_Plot",
    .browsers = {"Required 1 Numeric", nullptr, nullptr},
    .popUps = {FrequencyMenu("Dots:", 127, 0), FrequencyMenu("Apply:", 127, 1)},
    .checks = {"Use Ellipsoids to Display Objects"},
    .chartId = 127,
    .enable = nullptr,
    .fill = FrequencyFill<2, 1>,
    .oneResponse = true,
    .missing = kFrequencyOneVariable};
const ChartRequestDescriptor Frequency_Distribution_FrequencyWindowRose::kDescriptor = {
    .className = "Frequency_Distribution_FrequencyWindowRose",
    .browsers = {"Speed, 1 Numeric", kFrequencyDirection, nullptr},
    .popUps = {FrequencyMenu("Angle:", 122, 0), FrequencyMenu("Type:", 122, 1)},
    .checks = {"Transform Data Into Percentage", "Remove Radius-Axis", "Mirror Radius-Axis",
               "Show N,S,E,W Directions & Remove Angle Labels"},
    .chartId = 122,
    .enable = nullptr,
    .fill = FrequencyFill<2, 4>,
    .missing = "\nAt least one speed variable selection required !\n",
    .browserFlags = {2, 2, 0},
    .missingGroup = "\nAt least one angle variable selection required !\n"};
const ChartRequestDescriptor Frequency_Distribution_StackedStandardWindowRose::kDescriptor = {
    .className = "Frequency_Distribution_StackedStandardWindowRose",
    .browsers = {"Speed, >= 1 Numeric", kFrequencyDirection, nullptr},
    .popUps = {FrequencyMenu("Angle:", 123, 0), FrequencyMenu("Type:", 123, 1)},
    .checks = {"Remove Radius-Axis", "Mirror Radius-Axis", "Show N,S,E,W Directions & Remove Angle Labels"},
    .chartId = 123,
    .enable = nullptr,
    .fill = FrequencyMatrixRoseFill,
    .missing = "\nAt least one speed variable selection required !\n",
    .missingGroup = "\nAt least one angle variable selection required !\n"};
const ChartRequestDescriptor Frequency_Distribution_StructuralRose::kDescriptor = {
    .className = "Frequency_Distribution_StructuralRose",
    .browsers = {"Required 1 Numeric", nullptr, nullptr},
    .popUps = {FrequencyMenu("Interval:", 23, 0), FrequencyMenu("Type:", 23, 1),
               FrequencyMenu("Proportionality:", 23, 2), FrequencyMenu("Circle:", 23, 3)},
    .checks = {"Plot Mean Direction"},
    .chartId = 23,
    .enable = nullptr,
    .fill = FrequencyFill<4, 1>,
    .oneResponse = true,
    .missing = kFrequencyOneVariable};
const ChartRequestDescriptor BubbleMatrix_Stat::kDescriptor = {
    .className = "BubbleMatrix_Stat",
    .browsers = {"Matrix Variables, >= 2 Numeric", nullptr, nullptr},
    .popUps = {FrequencyMenu("Show:", 111, 0), FrequencyMenu("Type:", 111, 1), FrequencyMenu("Variation:", 111, 2),
               FrequencyMenu("Scale:", 111, 3)},
    .checks = {"Rotate 90 Degrees Clockwise", "Remove Outline of Cells"},
    .chartId = 111,
    .enable = nullptr,
    .fill = FrequencyFill<4, 2>,
    .missing = "\nAt least 2 variable selection required !\n",
    .minResponses = 2};
const ChartRequestDescriptor Frequency_Distribution_Z_Score_Charts::kDescriptor = {
    .className = "Frequency_Distribution_Z_Score_Charts",
    .browsers = {"Required 1 or 2 Numeric", nullptr, nullptr},
    .popUps = {{"Orientation:", kFrequencyOrientations, 2}, {"Type:", kFrequencyZScoreTypes, 2}},
    .checks = {"Show Normal Curve Shape", "Show Cumulative Curve", "Show Cumulative Data Points",
               "Start at Min. Value"},
    .chartId = 12,
    .enable = nullptr,
    .fill = FrequencyZScoreFill,
    .missing = kFrequencyOneVariable,
    .maxResponses = 2,
    .chartOf = FrequencyZScoreChart};

#define QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(name)                                                                   \
    name::name(BaseWindow* palette, long number) : ChartRequestMethod(palette, number, kDescriptor) {}
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(Frequency_Distribution_Dot_Plot)
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(Frequency_Distribution_FrequencyWindowRose)
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(Frequency_Distribution_StackedStandardWindowRose)
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(Frequency_Distribution_StructuralRose)
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(BubbleMatrix_Stat)
QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR(Frequency_Distribution_Z_Score_Charts)
#undef QUOREL_FREQUENCY_REQUEST_CONSTRUCTOR
