// The Bland and Altman method's chart request: its lists, options by position and pane.
#include "statistics/methods/comparison/BlandAltman.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <vector>

namespace {

using BlandAltmanTest = AnalyserMethodTest;

// Runs the method against a recording viewer, first with one browser empty and then with two sets
// of options, and compares each recorded request with the controls that were set.
TEST_F(BlandAltmanTest, RequestsTheDifferenceChartWithItsOptions)
{
    // The number passed in, 33, is not the unique ID the method reports, which is 40.
    Statistics_Bland_And_Altman_Chart method(&bench.palette, 33);
    Install(method);
    EXPECT_EQ(method.GetUniqueID(), 40);
    EXPECT_EQ(Compute(method, nullptr, {0}, {}), "Select both a dependent and an independent variable.\n");
    EXPECT_TRUE(bench.viewer.charts.empty());
    struct Case {
        long placement, use, interval;
        std::vector<long> checks;
    };
    // Each option differs between the two cases, so a value stuck at its default fails in at least
    // one of them.
    for (const Case& c : {Case{1, 1, 1, {1, 0, 1}}, Case{2, 3, 4, {0, 1, 0}}}) {
        bench.palette.controls.SetPopUpValue(0, c.placement);
        bench.palette.controls.SetPopUpValue(1, c.use);
        bench.palette.controls.SetPopUpValue(2, c.interval);
        for (int box = 0; box < 3; ++box) bench.palette.controls.SetCheckBoxValue(box, (int)c.checks[(size_t)box]);
        // The same variable in both browsers is passed on.
        EXPECT_EQ(Compute(method, nullptr, {2}, {2}), "");
        const auto& chart = bench.viewer.charts.back();
        // Placement 1 must replace the active chart and placement 2 must open a new one.
        EXPECT_EQ(chart.request, c.placement == 1 ? RecordingStatisticsViewer::ChartRequest::kReplaceActive
                                                  : RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(chart.chartType, bxTheBlandAltmanScatterID);
        EXPECT_EQ(chart.boxes[0], std::vector<long>{2});
        EXPECT_EQ(chart.boxes[1], std::vector<long>{2});
        EXPECT_TRUE(chart.boxes[2].empty());
        EXPECT_EQ(chart.checkBoxes, c.checks);
        EXPECT_EQ(chart.popUps, (std::vector<long>{c.use, c.interval}));
        EXPECT_TRUE(chart.sliders.empty());
        EXPECT_EQ(chart.dataKind, 255);
    }
    // Two charts for three computes: the refused one added none.
    EXPECT_EQ(bench.viewer.charts.size(), 2u);
}

} // namespace
