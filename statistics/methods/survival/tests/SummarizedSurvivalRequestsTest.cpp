// The ROC and summarized Kaplan-Meier requests: the ROC lists by the "ROC:" item and the
// enabling that follows it, the placement, the refusals; the Kaplan-Meier request with its
// output place, the notice line, the enabling of the adjustment box and the report numbers
// sent to the palette's own viewer.
#include "statistics/methods/survival/SummarizedSurvivalRequests.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Drives two analyser methods against a recording palette and viewer, so a request is checked as
// data and not as a drawn chart. Each test builds its method on the fixture's palette, installs
// the controls, sets selections and control values by index, runs the compute step and reads back
// what was recorded. Chart requests land in the viewer's charts list, button clicks in the list
// added here and messages in the palette's text. Recordings pile up across runs, so a test clears
// the ones it is about to check again.
class ReportViewer : public RecordingStatisticsViewer {
public:
    // Clicks are kept in order of arrival, so comparing the whole list checks their order and
    // number as well as their values.
    void ReportToViewerActionButtonClicked(int source, int button) override { reports.emplace_back(source, button); }
    std::vector<std::pair<int, int>> reports;
};

class SummarizedSurvivalRequestsTest : public AnalyserMethodTest {
public:
    ReportViewer viewer;
    // Declared after the viewer, so the viewer is constructed before the palette that takes its
    // address and destroyed after it.
    RecordingStatisticsPalette palette{&viewer};
};

TEST_F(SummarizedSurvivalRequestsTest, RocSendsTheSecondTestOnlyWhenComparing)
{
    StatisticsReceiverCharacteristic_ROC method(&palette, 38);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    ASSERT_EQ(palette.controls.popUps.size(), 3u);
    EXPECT_FALSE(palette.controls.popUps[1].items.empty());
    EXPECT_FALSE(palette.controls.popUps[2].items.empty());
    // Browser b gets row b + 1, so the four browsers hold 1, 2, 3 and 4 and a swapped box would
    // show in the request.
    for (long b = 0; b < 4; ++b) palette.controls.SetSelectedRows(b, {b + 1});
    for (long roc : {1L, 2L}) {
        SCOPED_TRACE(roc);
        viewer.charts.clear();
        palette.controls.SetPopUpValue(1, roc);
        palette.controls.SetPopUpValue(0, roc);   // item 2: a new chart pane
        EXPECT_TRUE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
        EXPECT_EQ(palette.controls.checkBoxes[1].enabled, roc == 1);
        EXPECT_EQ(palette.controls.checkBoxes[2].enabled, roc == 1);
        EXPECT_EQ(palette.controls.browsers[2].enabled, roc != 1);
        RunCompute(&method, &palette, nullptr);
        ASSERT_EQ(viewer.charts.size(), 1u);
        const auto& chart = viewer.charts[0];
        EXPECT_EQ(chart.request, roc == 1 ? RecordingStatisticsViewer::ChartRequest::kReplaceActive
                                          : RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(chart.chartType, bxROCChart);
        EXPECT_EQ(chart.boxes[0], std::vector<long>{1});
        EXPECT_EQ(chart.boxes[1], std::vector<long>{2});
        // Rows 3 and 4 stay selected in both passes, so with item 1 the method itself has to leave
        // them out of the request.
        EXPECT_EQ(chart.boxes[2], roc == 1 ? std::vector<long>{} : std::vector<long>{3});
        EXPECT_EQ(chart.boxes[3], roc == 1 ? std::vector<long>{} : std::vector<long>{4});
        EXPECT_EQ(chart.checkBoxes, (std::vector<long>{1, 0, 0, 0}));
        EXPECT_EQ(chart.popUps, (std::vector<long>{roc, 1}));
        EXPECT_EQ(chart.dataKind, 255);
    }
    // Comparing needs all four browsers.
    viewer.charts.clear();
    // The "ROC:" pop-up still holds 2 from the last pass, so emptying this one browser is enough
    // to leave the comparison incomplete.
    palette.controls.SetSelectedRows(3, {});
    palette.text.clear();
    RunCompute(&method, &palette, nullptr);
    EXPECT_NE(palette.text.find("Insufficient variable selections !\n"), std::string::npos);
    EXPECT_TRUE(viewer.charts.empty());
}

TEST_F(SummarizedSurvivalRequestsTest, KaplanMeierRequestsTheChartThenItsReportsFromItsViewer)
{
    Statistics_Survival_Kaplan_Meier method(&palette, 23);
    ASSERT_EQ(method.InstallYourControls(nullptr, nullptr), 1);
    palette.text.clear();
    RunCompute(&method, &palette, nullptr);
    EXPECT_NE(palette.text.find("At least 1 variable selection is required !\n"), std::string::npos);
    EXPECT_TRUE(viewer.charts.empty());
    // Rows 0 and 2 leave a gap, so the request has to carry the row numbers and not just a count
    // or a range.
    palette.controls.SetSelectedRows(0, {0, 2});
    EXPECT_TRUE(method.CanYouExecuteAndEnableDisableYourNonExecuteControls());
    EXPECT_FALSE(palette.controls.checkBoxes[4].enabled);   // neither logrank option asked for
    // One run: output goes into pop-up 0, the four ints into check boxes 1 to 4, and reports holds
    // the clicks expected afterwards.
    struct Case {
        long output;
        int life, report, table, plain;
        std::vector<std::pair<int, int>> reports;
    };
    // With plain alone no click is expected. Three ticked boxes without plain give buttons 0, 1
    // and 2, while report together with plain gives button 20.
    const Case cases[] = {
        {2, 0, 0, 0, 1, {}},
        {1, 1, 1, 1, 0, {{-30000, 0}, {-30000, 1}, {-30000, 2}}},
        {2, 0, 1, 0, 1, {{-30000, 20}}},
    };
    for (const Case& c : cases) {
        viewer.charts.clear();
        viewer.reports.clear();
        palette.text.clear();
        palette.controls.SetPopUpValue(0, c.output);
        palette.controls.SetCheckBoxValue(0, 1);
        palette.controls.SetCheckBoxValue(1, c.life);
        palette.controls.SetCheckBoxValue(2, c.report);
        palette.controls.SetCheckBoxValue(3, c.table);
        palette.controls.SetCheckBoxValue(4, c.plain);
        RunCompute(&method, &palette, nullptr);
        EXPECT_EQ(palette.controls.checkBoxes[4].enabled, c.report || c.table);
        EXPECT_EQ(palette.text.find("Notice: The results may extend over several viewer pages !\n") != std::string::npos,
                  c.output == 1);
        ASSERT_EQ(viewer.charts.size(), 1u);
        const auto& chart = viewer.charts[0];
        EXPECT_EQ(chart.chartType, bxFullKaplanMeyer);
        // The placement is the same for output 1 and 2; the choice travels in the request's data
        // instead, as the first four bytes read below.
        EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(chart.boxes[0], (std::vector<long>{0, 2}));
        EXPECT_EQ(chart.checkBoxes, std::vector<long>{1});
        ASSERT_EQ(chart.dataKind, 2);
        int32_t output = 0;
        std::memcpy(&output, chart.data.data(), sizeof output);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(viewer.reports, c.reports);
    }
}

} // namespace
