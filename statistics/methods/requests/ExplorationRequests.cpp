// The descriptor rows of the exploratory heat map, parallel-coordinates, histogram and
// parallel dot-plot requests.
//
// The parallel-coordinates request sends every selected variable (a chart of two axes is
// not what the method is for); the two histogram requests send the first two. The dot plot
// of independent samples without a grouping variable sends that list empty rather than a
// position -1, which no view has; without a response it sends nothing and says nothing.
#include "statistics/methods/requests/ExplorationRequests.h"

namespace {

ChartRequestPopUp ExplorationMenu(const char* label, long chart, int slot, long last = 0)
{
    return {label, nullptr, 0, chart, slot, 1, last};
}

template <int popUps, int boxes>
void ExplorationFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->assign(v.checks, v.checks + boxes);
    p->assign(v.popUps + 1, v.popUps + 1 + popUps);
}
void ExplorationHistogramFill(const ChartRequestValues& v, std::vector<long>* c, std::vector<long>* p)
{
    c->assign(v.checks, v.checks + 5);
    *p = {v.popUps[2], 2, 1};
}
long ExplorationHistogramChart(const ChartRequestValues& v) { return v.popUps[1] == 1 ? 12 : 11; }

const char* const kExplorationApply[3] = {"No Pre-Processing", "Pre-Processing: Logarithmisize (Shift Min. to 1)",
                                          "Pre-Processing: Rank"};
const char* const kExplorationOrientations[2] = {"Vertical", "Horizontal"};
const char* const kExplorationHistograms[6] = {"Histogram (Absolute Count)",    "Relative Histogram",
                                               "Cumulative Histogram",          "Cumulative Relative Histogram",
                                               "Cumulative Frequency",          "Cumulative Relative Frequency"};
constexpr const char* kExplorationOneVariable = "\nAt least one variable selection required !\n";

ChartRequestDescriptor ExplorationHistogramRow(const char* className)
{
    return {.className = className,
            .browsers = {"Required 1 or 2 Numeric", nullptr, nullptr},
            .popUps = {{"Orientation:", kExplorationOrientations, 2}, {"Type:", kExplorationHistograms, 6}},
            .checks = {"Show Normal Curve Shape", "Show Cumulative Curve", "Show Cumulative Data Points",
                       "Start at Min. Value", "Treat Data as Integers"},
            .chartId = 12,
            .enable = nullptr,
            .fill = ExplorationHistogramFill,
            .missing = kExplorationOneVariable,
            .maxResponses = 2,
            .chartOf = ExplorationHistogramChart};
}

} // namespace

const ChartRequestDescriptor HeatMap_PCA_Cluster_Etc::kDescriptor = {
    .className = "HeatMap_PCA_Cluster_Etc",
    .browsers = {"Matrix Variables, >= 2", "Select Reference Variable", "Select Reference Object"},
    .popUps = {ExplorationMenu("Order:", 129, 0), ExplorationMenu("Order:", 129, 1),
               ExplorationMenu("Calculate:", 129, 2), ExplorationMenu("Calculate:", 129, 3),
               ExplorationMenu("Flip:", 129, 4)},
    .checks = {"Show Variable Names", "Show Object Names", "Ordinal Dendrogram(s)", "Straight Dendrogram(s)",
               "Allow Missing Values (Mean Substitute)"},
    .chartId = 129,
    .enable = nullptr,
    .fill = ExplorationFill<5, 5>,
    .missing = "\nAt least 2 variable selection required !\n",
    .checkGroup = "Additional Options:",
    .checkColumns = 2,
    .dataKind = 4,
    .minResponses = 2,
    .absentGroup = ChartRequestDescriptor::kGroupZero,
    .objectBrowser = 2};
const ChartRequestDescriptor Parallel_Coordinates_Stat_Basic::kDescriptor = {
    .className = "Parallel_Coordinates_Stat_Basic",
    .browsers = {"Required >= 2 Numeric", nullptr, nullptr},
    .popUps = {{"Apply:", kExplorationApply, 3}},
    .checks = {"Show Axis Titles", "Show Axis Labels", "Draw Axis Behind Lines", "Show Axis Titles at the Top",
               "Stack Lines According to Legend Group Order"},
    .chartId = 128,
    .enable = nullptr,
    .fill = ExplorationFill<1, 5>,
    .missing = kExplorationOneVariable,
    .minResponses = 2};
const ChartRequestDescriptor Parallel_Coordinates_Stat_SimilarityExplorer::kDescriptor =
    ExplorationHistogramRow("Parallel_Coordinates_Stat_SimilarityExplorer");
const ChartRequestDescriptor Parallel_Coordinates_Stat_StackedByGroup::kDescriptor =
    ExplorationHistogramRow("Parallel_Coordinates_Stat_StackedByGroup");
const ChartRequestDescriptor Repeated_Dot_Line_Stat_Basic::kDescriptor = {
    .className = "Repeated_Dot_Line_Stat_Basic",
    .browsers = {"Required >= 2 Numeric", nullptr, nullptr},
    .popUps = {ExplorationMenu("Dots:", 137, 0, 2), ExplorationMenu("Apply:", 137, 1), ExplorationMenu("p:", 137, 2)},
    .checks = {"Show Parallel-Axis Titles at the Top", "Use Ellipsoids to Display Dot Plots",
               "Do Not Display Dot Plots", "Stack Lines According to Legend Group Order"},
    .chartId = 137,
    .enable = nullptr,
    .fill = ExplorationFill<3, 4>,
    .missing = "\nAt least two variables are required !\n",
    .minResponses = 2};
const ChartRequestDescriptor Independent_Dot__Stat_Basic::kDescriptor = {
    .className = "Independent_Dot__Stat_Basic",
    .browsers = {"Required 1 Numeric", "Grouping Variable", nullptr},
    .popUps = {ExplorationMenu("Dots:", 143, 0, 2), ExplorationMenu("Apply:", 143, 1), ExplorationMenu("p:", 143, 2)},
    .checks = {"Show Parallel-Axis Titles at the Top", "Use Ellipsoids to Display Dot Plots"},
    .chartId = 143,
    .enable = nullptr,
    .fill = ExplorationFill<3, 2>,
    .oneResponse = true,
    .missing = nullptr,
    .absentGroup = ChartRequestDescriptor::kGroupLeftOut};

#define QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(name)                                                                 \
    name::name(BaseWindow* palette, long number) : ChartRequestMethod(palette, number, kDescriptor) {}
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(HeatMap_PCA_Cluster_Etc)
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(Parallel_Coordinates_Stat_Basic)
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(Parallel_Coordinates_Stat_SimilarityExplorer)
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(Parallel_Coordinates_Stat_StackedByGroup)
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(Repeated_Dot_Line_Stat_Basic)
QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR(Independent_Dot__Stat_Basic)
#undef QUOREL_EXPLORATION_REQUEST_CONSTRUCTOR
