// The dendrogram and contingency-plot methods: their controls and the exact chart requests.
#include "statistics/methods/clustering/Dendrograms.h"
#include "statistics/methods/contingency/ContingencyPlots.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <vector>

namespace {

using ChartRequestMethodsTest = AnalyserMethodTest;

// Checks that two chart methods turn their controls into the right request, using a palette and
// viewer that record instead of draw. Each test installs a method, runs Compute with the rows to
// select in each variable box, then compares the returned text and the recorded chart. Charts pile
// up in the viewer within a test, so the second successful request is found at index 1.
TEST_F(ChartRequestMethodsTest, DendrogramRequestsCarryTheOptionsInOrder)
{
    Statistics_Dendrograms_Plain method(&bench.palette, 34);
    Install(method);
    EXPECT_EQ(method.GetUniqueID(), 41);
    EXPECT_EQ(bench.palette.controls.popUps.at(1).label, "Calculate:");
    // With no rows selected the method must only report the problem; the next line confirms that
    // no chart was requested.
    EXPECT_EQ(Compute(method, nullptr, {}), "\nAt least one variable selection required !\n\n");
    EXPECT_TRUE(bench.viewer.charts.empty());
    EXPECT_EQ(Compute(method, nullptr, {3}), "");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    EXPECT_EQ(bench.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
    EXPECT_EQ(bench.viewer.charts[0].chartType, 31);
    EXPECT_EQ(bench.viewer.charts[0].boxes[0], std::vector<long>{3});
    EXPECT_EQ(bench.viewer.charts[0].checkBoxes, (std::vector<long>{1, 1, 1}));
    EXPECT_EQ(bench.viewer.charts[0].popUps, std::vector<long>{1});
    // Every control is moved off its default, so a value that was fixed or read from the wrong
    // index would show up in the second request.
    for (int box = 0; box < 3; ++box) bench.palette.controls.SetCheckBoxValue(box, 0);
    bench.palette.controls.SetPopUpValue(1, 3);
    bench.palette.controls.SetPopUpValue(0, 2);
    Compute(method, nullptr, {0, 2});
    EXPECT_EQ(bench.viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(bench.viewer.charts[1].boxes[0], (std::vector<long>{0, 2}));
    EXPECT_EQ(bench.viewer.charts[1].checkBoxes, (std::vector<long>{0, 0, 0}));
    EXPECT_EQ(bench.viewer.charts[1].popUps, std::vector<long>{3});
    EXPECT_EQ(bench.viewer.charts[1].dataKind, 255);
}

// The second box is needed too: with it empty, Compute gives no text and no chart. With both
// filled, one request goes out with the two lists in separate boxes.
TEST_F(ChartRequestMethodsTest, ContingencyPlotRequestCarriesOnlyTheLists)
{
    ContingencyTables_Plots method(&bench.palette, 22);
    Install(method);
    EXPECT_EQ(method.GetUniqueID(), 24);
    ASSERT_EQ(bench.palette.controls.popUps.size(), 6u);
    EXPECT_EQ(bench.palette.controls.popUps[2].items.size(), 12u);
    EXPECT_EQ(Compute(method, nullptr, {0}, {}), "");
    EXPECT_TRUE(bench.viewer.charts.empty());
    bench.palette.controls.SetPopUpValue(1, 3);   // offered, not sent
    bench.palette.controls.SetPopUpValue(0, 2);
    EXPECT_EQ(Compute(method, nullptr, {0, 1}, {2}), "");
    ASSERT_EQ(bench.viewer.charts.size(), 1u);
    const auto& chart = bench.viewer.charts[0];
    EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(chart.chartType, bxMosaicMatrixChart);
    EXPECT_EQ(chart.boxes[0], (std::vector<long>{0, 1}));
    EXPECT_EQ(chart.boxes[1], std::vector<long>{2});
    // The empty lists prove that the pop-up value set above stays out of the request.
    EXPECT_TRUE(chart.checkBoxes.empty());
    EXPECT_TRUE(chart.popUps.empty());
    EXPECT_TRUE(chart.sliders.empty());
}

} // namespace
