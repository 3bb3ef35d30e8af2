// The requests reach the real viewer: for one method of each chart id, Compute loads that
// chart type into the active pane where the viewer has the chart's family (41, 84, 111, 12
// here), keeps its chart where it has not, and "Create New Chart Pane" adds a pane. The
// palette values go on to the variables palette, which a headless viewer lacks; what the
// methods send is checked exactly by the recording viewer's tests.
#include "statistics/methods/requests/ControlCharts.h"
#include "statistics/methods/requests/ExplorationRequests.h"
#include "statistics/methods/requests/FrequencyRequests.h"
#include "statistics/methods/requests/LinkageDendrograms.h"
#include "statistics/methods/requests/QuantilePlots.h"

#include "app/window/testing/ApplicationTest.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/PortPixelProbe.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"
#include "viewer/core/tests/ViewerDisplayTest.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ViewerInteraction;

namespace {

class RequestsInTheViewerTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        source = new HeadlessWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2", "3", "4"}},
                                                {"B", kBXSubNumbers, {"2", "3", "5", "4"}},
                                                {"C", kBXSubNumbers, {"3", "1", "2", "2"}},
                                                {"G", kBXSubNumbers, {"1", "1", "2", "2"}}});
        viewer = MakeHeadlessViewerLayers({source}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
    }
    void TearDown() override
    {
        delete viewer;
        delete source;
        ApplicationTest::TearDown();
    }
    HeadlessWorksheet* source = nullptr;
    ViewerInteraction* viewer = nullptr;
    int status = 0;
};

TEST_F(RequestsInTheViewerTest, EachChartIdReachesTheViewersActiveOrNewPane)
{
    struct Case {
        RequestMethodMaker make;
        std::vector<std::vector<long>> chosen;   // per browser
        long chart;   // loaded whether or not a grid cell offers it
    };
    const std::vector<Case> cases = {
        {RequestMaker<Quantile_Plots_Bar_Plot>(), {{0, 1}}, 41},
        {RequestMaker<Quantile_Plots_Clustered_Box_And_Whisker>(), {{0}, {3}}, 84},
        {RequestMaker<Quantile_Plots_InteractionPlot_ID2>(), {{0}, {3}, {2}}, 135},
        {RequestMaker<ThreeWayMeanPlot>(), {{0, 1}, {3}, {2}}, 145},
        {RequestMaker<XBar_R_Chart>(), {{0}, {3}}, 110},
        {RequestMaker<Statistics_Dendrograms_Wards_Method>(), {{0, 1, 2}}, 31},
        {RequestMaker<Frequency_Distribution_Dot_Plot>(), {{1}}, 127},
        {RequestMaker<Frequency_Distribution_FrequencyWindowRose>(), {{0}, {1}}, 122},
        {RequestMaker<Frequency_Distribution_StackedStandardWindowRose>(), {{0, 1}, {2}}, 123},
        {RequestMaker<Frequency_Distribution_StructuralRose>(), {{0}}, 23},
        {RequestMaker<BubbleMatrix_Stat>(), {{0, 1, 2}}, 111},
        {RequestMaker<Frequency_Distribution_Z_Score_Charts>(), {{0, 1}}, 12},
        {RequestMaker<HeatMap_PCA_Cluster_Etc>(), {{0, 1, 2}}, 129},
        {RequestMaker<Parallel_Coordinates_Stat_Basic>(), {{0, 1, 2}}, 128},
        {RequestMaker<Repeated_Dot_Line_Stat_Basic>(), {{0, 1}}, 137},
        {RequestMaker<Independent_Dot__Stat_Basic>(), {{0}, {3}}, 143},
    };
    for (const Case& c : cases) {
        RecordingStatisticsPalette palette(viewer);
        std::unique_ptr<StatisticsBaseClass> method(c.make(&palette));
        SCOPED_TRACE(method->GetPointerToYourMethodName());
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        for (size_t b = 0; b < c.chosen.size(); ++b) palette.controls.SetSelectedRows((long)b, c.chosen[b]);
        const long panes = viewer->HowmanyViewerLiveChartsInSwapSpace();
        RunCompute(method.get(), &palette, viewer->GetVirtualDataBase());
        EXPECT_EQ(viewer->chart.chartType, c.chart);
        EXPECT_EQ(viewer->HowmanyViewerLiveChartsInSwapSpace(), panes) << "the active pane replaced";
        // Another pane on request.
        palette.controls.SetPopUpValue(0, 2);
        RunCompute(method.get(), &palette, viewer->GetVirtualDataBase());
        EXPECT_GT(viewer->HowmanyViewerLiveChartsInSwapSpace(), panes) << "a new pane";
    }
}

} // namespace

namespace {

// A viewer in front over the fixture's worksheet `data`, with the variable palette up; the
// fixture's SetUp makes the worksheet, then opens the viewer.
class WorksheetViewerDisplayTest : public ViewerDisplayTest {
protected:
    void OpenTheViewer()
    {
        int status = 0;
        viewer = MakeHeadlessViewerLayers({data}, &status);
        ASSERT_NE(viewer, nullptr);
        ASSERT_EQ(status, 1);
        EventRecord activate{};
        viewer->Activate(activate);
        ASSERT_NE(app->GetTheVariableSelPallette(), nullptr);
    }
    void TearDown() override
    {
        if (!IsSkipped() && viewer) {
            delete viewer;
            delete data;
        }
        ViewerDisplayTest::TearDown();
    }
    HeadlessWorksheet* data = nullptr;
    ViewerInteraction* viewer = nullptr;
};

} // namespace

namespace {

// The one-way bar plot asked for by the method, drawn: with the viewer in front its palette
// takes the request's lists and values and reports them to the chart, which draws a bar per
// variable on the screen pass (review picture analyser-requested-chart-41.png).
class RequestedBarPlotDrawnTest : public WorksheetViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        data = new HeadlessWorksheet("Yields", {{"North", kBXSubNumbers, {"2", "3", "4", "3", "2"}},
                                                {"South", kBXSubNumbers, {"6", "7", "8", "7", "6"}},
                                                {"East", kBXSubNumbers, {"9", "10", "11", "10", "9"}}});
        OpenTheViewer();
    }
};

TEST_F(RequestedBarPlotDrawnTest, TheBarPlotsChartFortyOneDrawsItsVariables)
{
    RecordingStatisticsPalette palette(viewer);
    Quantile_Plots_Bar_Plot method(&palette, 40);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(palette.controls.SetSelectedRows(0, {2, 0, 1}), 1);
    RunCompute(&method, &palette, viewer->GetVirtualDataBase());
    ASSERT_EQ(viewer->chart.chartType, bxBoxAndWhisker);
    DiagramSpecificParameters* memory = viewer->SelectedPaletteMemory();
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->GetSizeOfSelectionList(0), 3) << "the three variables reach the chart";
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), Png("analyser-requested-chart-41.png").c_str()), 1);
    // The bars stand at the means 2.8, 6.8 and 9.8: a row of the plot at a value crosses as
    // many bars (dark runs wider than a frame line) as there are means above it.
    GraphicsPort* port = viewer->GetGraphicsPort();
    ASSERT_NE(port, nullptr);
    const auto barsCrossedAt = [&](double value) {
        int h = 0, v = 0;
        port->GetIntegerCoordinates(1, value, &h, &v);
        int runs = 0, run = 0;
        for (int x = 0; x < 1000; ++x) {
            // Opaque and dark: a point outside the window reads as 0, with no alpha.
            const uint32_t pixel = ProbePortPixel(viewer->GetBaseWindowPort(), x, v);
            const bool dark = (pixel >> 24) == 0xFF && ((pixel >> 16) & 0xFF) < 64 && ((pixel >> 8) & 0xFF) < 64 &&
                              (pixel & 0xFF) < 64;
            run = dark ? run + 1 : 0;
            if (run == 20) ++runs;
        }
        return runs;
    };
    EXPECT_EQ(barsCrossedAt(1.5), 3);
    EXPECT_EQ(barsCrossedAt(5), 2);
    EXPECT_EQ(barsCrossedAt(8), 1);
    EXPECT_EQ(barsCrossedAt(9.95), 0);
}

} // namespace

namespace {

// Every request method's chart, drawn: eight rows of three measures, two grouping columns
// and a direction; each method gets its responses and the first grouping variables it
// asks for, Compute loads its chart into the viewer in front, and the screen pass draws it
// with data (hit-list entries and no pane message), whether or not a grid cell offers the
// chart type. Sequences of interaction plots (data kind 8) are no chart the viewer loads:
// it keeps the chart it had.
class EveryRequestedChartDrawsTest : public WorksheetViewerDisplayTest {
protected:
    void SetUp() override
    {
        ViewerDisplayTest::SetUp();
        if (IsSkipped()) return;
        data = new HeadlessWorksheet("Plots", {{"A", kBXSubNumbers, {"2", "3", "4", "3", "5", "6", "4", "5"}},
                                               {"B", kBXSubNumbers, {"6", "7", "5", "8", "7", "6", "9", "8"}},
                                               {"C", kBXSubNumbers, {"9", "8", "10", "11", "9", "12", "10", "11"}},
                                               {"G", kBXSubNumbers, {"1", "1", "2", "2", "1", "1", "2", "2"}},
                                               {"H", kBXSubNumbers, {"1", "2", "1", "2", "1", "2", "1", "2"}},
                                               {"D", kBXSubNumbers, {"10", "80", "170", "250", "300", "45", "135", "200"}}});
        OpenTheViewer();
    }
    // Dark pixels of the window, every fourth in each direction: an empty page with its
    // frame has few; a chart with its data many more.
    int Ink()
    {
        int count = 0;
        const PortPixelProbe probe(viewer->GetBaseWindowPort());
        for (int x = 0; x < 800; x += 4)
            for (int y = 0; y < 600; y += 4) {
                const uint32_t p = probe.At(x, y);
                if ((p >> 24) == 0xFF && std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) < 128) ++count;
            }
        return count;
    }
};

struct DrawnRequest {
    RequestMethodMaker make;
    const ChartRequestDescriptor* descriptor;
};

template <class T> DrawnRequest Drawn() { return {RequestMaker<T>(), &T::kDescriptor}; }

TEST_F(EveryRequestedChartDrawsTest, EachRequestMethodsChartDrawsItsData)
{
    const std::vector<DrawnRequest> rows = {
        Drawn<Quantile_Plots_Bar_Plot>(), Drawn<Quantile_Plots_Box_And_Whisker>(), Drawn<Quantile_Plots_Line_Plot>(),
        Drawn<Quantile_Plots_Diamond_Plot_Of_Means>(), Drawn<Quantile_Plots_Clustered_Box_And_Whisker>(),
        Drawn<Quantile_Plots_Clustered_Bar_Plot>(), Drawn<Quantile_Plots_Clustered_Line_Plot>(),
        Drawn<Quantile_Plots_Clustered_Diamond_Plot_Of_Means>(), Drawn<Quantile_Plots_Box_And_Percentile>(),
        Drawn<Quantile_Plots_Clustered_Box_And_Percentile>(), Drawn<Quantile_Plots_TwoWay_Clustered_Bar_Plot>(),
        Drawn<Quantile_Plots_TwoWay_Clustered_Box_And_Percentile>(),
        Drawn<Quantile_Plots_TwoWay_Clustered_Box_And_Whisker>(),
        Drawn<Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means>(),
        Drawn<Quantile_Plots_TwoWay_Clustered_Line_Plot>(), Drawn<ThreeWayMeanPlot>(), Drawn<ThreeWayMeanDotPlot>(),
        Drawn<Quantile_Plots_InteractionPlot_ID1>(), Drawn<Quantile_Plots_InteractionPlot_ID2>(),
        Drawn<XBar_R_Chart>(), Drawn<XBar_S_Chart>(), Drawn<QC_R_Chart>(), Drawn<QC_S_Chart>(),
        Drawn<QC_Levey_Jennings_Chart>(), Drawn<QC_Individual_Meas_Chart>(), Drawn<QC_Moving_Range>(),
        Drawn<QC_p_Chart>(), Drawn<QC_np_Chart>(), Drawn<QC_c_Chart>(), Drawn<QC_u_Chart>(), Drawn<QC_Lag_Chart>(),
        Drawn<HeatMap_PCA_Cluster_Etc>(), Drawn<Parallel_Coordinates_Stat_Basic>(),
        Drawn<Parallel_Coordinates_Stat_SimilarityExplorer>(), Drawn<Parallel_Coordinates_Stat_StackedByGroup>(),
        Drawn<Repeated_Dot_Line_Stat_Basic>(), Drawn<Independent_Dot__Stat_Basic>(),
        Drawn<Frequency_Distribution_Dot_Plot>(), Drawn<Frequency_Distribution_FrequencyWindowRose>(),
        Drawn<Frequency_Distribution_StackedStandardWindowRose>(), Drawn<Frequency_Distribution_StructuralRose>(),
        Drawn<BubbleMatrix_Stat>(), Drawn<Frequency_Distribution_Z_Score_Charts>(),
        Drawn<Statistics_Dendrograms_Single_Link>(), Drawn<Statistics_Dendrograms_Complete_Link>(),
        Drawn<Statistics_Dendrograms_Average_Link>(), Drawn<Statistics_Dendrograms_Wards_Method>(),
        Drawn<Statistics_Dendrograms_Mcquittys_Method>(), Drawn<Statistics_Dendrograms_Median_Gowers_Method>(),
        Drawn<Statistics_Dendrograms_Centroid_Method>(),
    };
    const auto ink = [&] { return Ink(); };
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const int empty = ink();
    std::set<long> pictured;   // one review picture a chart id
    for (const DrawnRequest& row : rows) {
        const ChartRequestDescriptor& d = *row.descriptor;
        SCOPED_TRACE(d.className);
        RecordingStatisticsPalette palette(viewer);
        std::unique_ptr<StatisticsBaseClass> method(row.make(&palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        // The measures A, B, C (or A alone), then G and H for the further browsers.
        // The raw-data wind rose takes one speed, A, and the directions D; the matrix wind
        // rose the three speed classes and D.
        const bool rose = d.chartId == 122 || d.chartId == 123;
        palette.controls.SetSelectedRows(0, d.oneResponse || d.chartId == 122 ? std::vector<long>{0}
                                                                              : std::vector<long>{0, 1, 2});
        for (int b = 1; b < 3 && d.browsers[b]; ++b) palette.controls.SetSelectedRows(b, {rose ? 5L : b == 1 ? 3L : 4L});
        const long before = viewer->chart.chartType;
        RunCompute(method.get(), &palette, viewer->GetVirtualDataBase());
        // Sequences of interaction plots load nothing: the viewer keeps the chart it had.
        // A chart type without a grid cell is loaded all the same.
        if (d.dataKind == 8) {
            EXPECT_EQ(viewer->chart.chartType, before);
            continue;
        }
        EXPECT_EQ(viewer->chart.chartType, d.chartId);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        if (d.chartId == 128) {
            // Thin lines only (the request's boxes are off): one hit a point, 8 objects on
            // 3 axes, and each axis its variable's own range, the chart's default, so every
            // axis has a line at its bottom and at its top.
            const std::vector<HitListEntry> hits = ScreenHitList(viewer);
            EXPECT_EQ(hits.size(), 24u);
            std::map<int16_t, std::pair<int16_t, int16_t>> spans;   // axis h: lowest and highest v
            for (const HitListEntry& e : hits) {
                auto [it, added] = spans.try_emplace(e.h, e.v, e.v);
                it->second = {std::min(it->second.first, e.v), std::max(it->second.second, e.v)};
            }
            EXPECT_EQ(spans.size(), 3u);
            for (const auto& [h, span] : spans) EXPECT_EQ(span, spans.begin()->second) << "axis at " << h;
        } else {
            EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None) << "chart " << d.chartId << " says it cannot draw";
            const int drawn = ink();
            EXPECT_GT(drawn, empty + 250) << "chart " << d.chartId << ": " << drawn << " dark pixels, the empty page "
                                          << empty;
        }
        if (pictured.insert(d.chartId).second)
            EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                        Png((std::string("analyser-requested-") + d.className + ".png").c_str()).c_str()),
                      1);
    }
}

// The control chart has no chart-type cell: its palette is its own design, whose third
// browser shows the groups (G) the request picked. A click in the palette, on a pop-up or in
// its first browser, keeps the groups and the chart still draws, while the pick the palette
// shows follows the click.
TEST_F(EveryRequestedChartDrawsTest, AClickInTheBorrowedPaletteKeepsTheRequestedChartsGroups)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const int empty = Ink();
    RecordingStatisticsPalette palette(viewer);
    XBar_R_Chart method(&palette, 0);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    palette.controls.SetSelectedRows(0, {0});
    palette.controls.SetSelectedRows(1, {3});
    RunCompute(&method, &palette, viewer->GetVirtualDataBase());
    ASSERT_EQ(viewer->chart.chartType, bxQCChartFamilyChartID);
    ASSERT_EQ(viewer->chart.picks[2], 3) << "the groups";
    NewVariableSelPallette* tools = app->GetTheVariableSelPallette();
    ASSERT_NE(tools, nullptr);
    ASSERT_EQ(tools->HowManyListBoxes(), 3) << "the chart's own palette shows the groups' browser";
    EXPECT_TRUE(IsDataBrowserItemSelected(tools->GetBrowser(2), 4)) << "with the groups (column D) picked";
    ASSERT_NE(tools->GetPopUp(0), nullptr);
    struct Click {
        const char* what;
        std::function<void()> click;
        long process;   // the pick of the first browser afterwards
    };
    const DataBrowserItemID columnB = 2;
    const std::vector<Click> clicks = {
        {"a pop-up", [&] { tools->NewHandleClick(tools->GetPopUp(0)); }, 0},
        {"the first browser's B",
         [&] { SetDataBrowserSelectedItems(tools->GetBrowser(0), 1, &columnB, kDataBrowserItemsAssign); }, 1},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(c.what);
        c.click();
        EXPECT_EQ(viewer->chart.picks[0], c.process);
        EXPECT_EQ(viewer->chart.picks[2], 3) << "the groups kept";
        DiagramSpecificParameters* memory = viewer->SelectedPaletteMemory();
        ASSERT_NE(memory, nullptr);
        long x = -1, y = -1, z = -1, z2 = -1;
        memory->GetvariableSelections(&x, &y, &z, &z2);
        EXPECT_EQ(z, 3) << "and in the memory";
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
        EXPECT_GT(Ink(), empty + 250);
    }
    EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(), Png("analyser-requested-110-after-clicks.png").c_str()),
              1);
}

} // namespace

namespace {

// The interaction plots' lines through the medians, requested: chart 84 with three responses
// and chart 135 with two grouping variables share two places along X (the categories of G),
// and every line stays inside the plot frame; nothing is drawn right of it (the line form
// has no legend). Review pictures analyser-interaction-chart-84.png and -135.png.
TEST_F(EveryRequestedChartDrawsTest, TheInteractionPlotsLinesStayInsideTheirFrame)
{
    struct Case {
        DrawnRequest request;
        std::vector<long> responses;
        std::vector<std::pair<double, double>> vertices;   // (place, median) of every line
    };
    const std::vector<Case> cases = {
        // A, B, C over G = 1, 2: one line per response (A's at 4 lies on the frame's foot).
        {Drawn<Quantile_Plots_InteractionPlot_ID1>(), {0, 1, 2}, {{1.5, 6.5}, {2.5, 8}, {1.5, 9}, {2.5, 10.5}}},
        // A over G = 1, 2: one line per category of H.
        {Drawn<Quantile_Plots_InteractionPlot_ID2>(), {0}, {{1.5, 3.5}, {2.5, 4}, {1.5, 4.5}}},
    };
    const auto inked = [&](int h, int v) {
        const uint32_t p = ProbePortPixel(viewer->GetBaseWindowPort(), h, v);
        return (p >> 24) == 0xFF && std::min({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}) < 220;
    };
    for (const Case& c : cases) {
        const ChartRequestDescriptor& d = *c.request.descriptor;
        SCOPED_TRACE(d.className);
        RecordingStatisticsPalette palette(viewer);
        std::unique_ptr<StatisticsBaseClass> method(c.request.make(&palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        palette.controls.SetSelectedRows(0, c.responses);
        for (int b = 1; b < 3 && d.browsers[b]; ++b) palette.controls.SetSelectedRows(b, {b == 1 ? 3L : 4L});
        RunCompute(method.get(), &palette, viewer->GetVirtualDataBase());
        ASSERT_EQ(viewer->chart.chartType, d.chartId);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(SnapshotPortToPNG(viewer->GetBaseWindowPort(),
                                    Png(("analyser-interaction-chart-" + std::to_string(d.chartId) + ".png").c_str())
                                        .c_str()),
                  1);
        ASSERT_NE(viewer->drawing.currentAxis, nullptr);
        AxisPropertyItem* x = viewer->drawing.currentAxis->GetLowerXAxis();
        AxisPropertyItem* y = viewer->drawing.currentAxis->GetLeftYAxis();
        ASSERT_TRUE(x && y);
        EXPECT_DOUBLE_EQ(x->GetMax(), 3) << "two places";
        GraphicsPort* port = viewer->GetGraphicsPort();
        ASSERT_NE(port, nullptr);
        int left = 0, top = 0, right = 0, bottom = 0;
        port->GetIntegerCoordinates(x->GetMin(), y->GetMax(), &left, &top);
        port->GetIntegerCoordinates(x->GetMax(), y->GetMin(), &right, &bottom);
        ASSERT_LT(left + 100, right);
        ASSERT_LT(top + 100, bottom);
        for (const auto& [place, median] : c.vertices) {
            int h = 0, v = 0;
            port->GetIntegerCoordinates(place, median, &h, &v);
            bool found = false;
            for (int dh = -2; dh <= 2 && !found; ++dh)
                for (int dv = -2; dv <= 2 && !found; ++dv) found = inked(h + dh, v + dv);
            EXPECT_TRUE(found) << "a line through (" << place << ", " << median << ")";
        }
        int outside = 0;
        for (int h = right + 3; h < 770; ++h)
            for (int v = top + 3; v < bottom - 3; ++v) outside += inked(h, v) ? 1 : 0;
        EXPECT_EQ(outside, 0) << "pixels drawn right of the plot frame";
    }
}

} // namespace
