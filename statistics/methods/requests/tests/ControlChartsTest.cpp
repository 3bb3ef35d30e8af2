// The quality-control chart requests: per class its browsers, pop-ups, option boxes and
// "K Sigma:" field, the message for a missing selection, and the exact request (chart 110,
// the lists, the chart kind with "Sort:" and "Show:", the boxes, the held K Sigma value as
// a floating-point slider).
#include "statistics/methods/requests/ControlCharts.h"

#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"
#include "viewer/records/ChartTypeTable.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ControlChartsTest = AnalyserMethodTest;

// The recording viewer, also keeping the per-slider flags of a kind-3 request.
class ControlChartViewer : public RecordingStatisticsViewer {
public:
    // Looks at the request before the base class records it, then forwards the arguments
    // unchanged, so chart contents are still checked through the inherited recording.
    int SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
        long* l0, long n0, long* l1, long n1, long* l2, long n2, long* l3, long n3, long* c, long nc, long* p, long np,
        double* s, long ns, long chart, void* data, TypeOfDataPointerFromStat kind) override
    {
        // The flag is read out as a value during the call, so the test never follows the data
        // pointer afterwards. Just the first 32-bit integer is read, which is enough for the one K
        // Sigma slider. A request of another kind, or one with null data, is logged as -1 and so
        // cannot pass for a flag of 0 or 1.
        flags.push_back(kind == 3 && data ? *static_cast<int32_t*>(data) : -1);
        return RecordingStatisticsViewer::SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
            l0, n0, l1, n1, l2, n2, l3, n3, c, nc, p, np, s, ns, chart, data, kind);
    }
    // One entry per request, in step with the inherited list of charts; clear the two together or
    // their indexes drift apart.
    std::vector<int32_t> flags;
};

// One expected chart class. The name is compared with the catalogue's class name, so it must be
// spelled exactly like the class and is not a free label.
struct ControlRowCase {
    const char* name;
    RequestMethodMaker make;
    long number;   // -1: no factory number
    // Expected as the first pop-up value of the request, ahead of the "Sort:" and "Show:" choices.
    long kind;
    // The first flag adds a middle browser, the last a fourth check box. Either of the other two
    // adds the "Show:" pop-up, with different items; no row sets both, and zones would win if one
    // did.
    bool sampleSize, zones, leveyJennings, proportions;
};

const std::vector<ControlRowCase>& ControlRows()
{
    static const std::vector<ControlRowCase> rows = {
        {"XBar_R_Chart", RequestMaker<XBar_R_Chart>(), 47, 1, false, true, false, false},
        {"XBar_S_Chart", RequestMaker<XBar_S_Chart>(), 54, 2, false, true, false, false},
        {"QC_R_Chart", RequestMaker<QC_R_Chart>(), 55, 3, false, false, false, false},
        {"QC_S_Chart", RequestMaker<QC_S_Chart>(), 56, 4, false, false, false, false},
        {"QC_Levey_Jennings_Chart", RequestMaker<QC_Levey_Jennings_Chart>(), 57, 5, false, false, true, false},
        {"QC_Individual_Meas_Chart", RequestMaker<QC_Individual_Meas_Chart>(), 58, 6, false, true, false, false},
        {"QC_Moving_Range", RequestMaker<QC_Moving_Range>(), 59, 7, false, true, false, false},
        {"QC_p_Chart", RequestMaker<QC_p_Chart>(), 60, 8, true, true, false, true},
        {"QC_np_Chart", RequestMaker<QC_np_Chart>(), 61, 9, true, true, false, true},
        {"QC_c_Chart", RequestMaker<QC_c_Chart>(), 62, 10, true, true, false, false},
        {"QC_u_Chart", RequestMaker<QC_u_Chart>(), 63, 11, true, true, false, false},
    };
    return rows;
}

TEST_F(ControlChartsTest, ControlsAndRequestsOfEachKind)
{
    const std::vector<std::string> sort = {"As Listed", "Name Ascending", "Name Descending", "Value Ascending",
                                           "Value Descending"};
    for (const ControlRowCase& row : ControlRows()) {
        SCOPED_TRACE(row.name);
        // Declared before the palette and the method, since locals are destroyed in reverse order
        // and the palette holds a pointer to the viewer.
        ControlChartViewer viewer;
        RecordingStatisticsPalette palette(&viewer);
        std::unique_ptr<StatisticsBaseClass> method(row.make(&palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        // The catalogue supplies the expected name and ID, so the table need not repeat them. A
        // failed ASSERT here leaves the whole test, and the rows after it are not run.
        const StatisticsCatalogueRow* catalogue = StatisticsCatalogueRowOfFactoryNumber(row.number);
        ASSERT_NE(catalogue, nullptr);
        EXPECT_STREQ(catalogue->className, row.name);
        EXPECT_STREQ(method->GetPointerToYourMethodName(), catalogue->methodName);
        EXPECT_EQ(method->GetUniqueID(), catalogue->uniqueID);
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), 7);
        auto& controls = palette.controls;
        const RequestBrowsers browsers =
            row.sampleSize
                ? RequestBrowsers{{"Process, 1 Numeric", 2}, {"Sample Size, 1 Numeric", 9}, {"Grouping/Label ID", 2}}
                : RequestBrowsers{{"Process, 1 Numeric", 2}, {"Grouping/Label ID", 2}};
        // A fatal failure inside a helper returns from that helper alone; this wrapper also stops
        // the test, before later lines index controls that may not exist.
        ASSERT_NO_FATAL_FAILURE(ExpectTheBrowsers(controls, browsers));
        const bool show = row.zones || row.leveyJennings;
        ASSERT_EQ(controls.popUps.size(), show ? 3u : 2u);
        EXPECT_EQ(controls.popUps[0].label, "Place Graph:");
        EXPECT_EQ(controls.popUps[1].label, "Sort:");
        EXPECT_EQ(controls.popUps[1].items, sort);
        if (show) {
            EXPECT_EQ(controls.popUps[2].label, "Show:");
            const std::vector<std::string> items =
                row.zones ? std::vector<std::string>{"No Zones", "WECO Zones"}
                          : std::vector<std::string>{"No Zones", "Zones", "Zones (Levey-Jennings)"};
            EXPECT_EQ(controls.popUps[2].items, items);
        }
        std::vector<std::string> boxes = {"Case Sensitive Alphabetical Sorting", "Use User-Defined Mean & Std. Dev",
                                          "Use User-Defined Control Limits"};
        if (row.proportions) boxes.push_back("Process-Data Are Proportions");
        // The count must match before the loop indexes both lists. Order matters as well, because
        // the boxes are later set and compared by position.
        ASSERT_EQ(controls.checkBoxes.size(), boxes.size());
        for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(controls.checkBoxes[i].title, boxes[i]);
        EXPECT_EQ(controls.checkBoxGroupTitles.at(0), "Options:");
        ASSERT_EQ(controls.editFields.size(), 1u);
        EXPECT_EQ(controls.editFields[0].label, "K Sigma:");
        EXPECT_EQ(controls.editFields[0].text, "3");

        // Each browser is needed: without the last one, the message and no request.
        controls.SetSelectedRows(0, {3});
        // Rows 6 and 4 are selected, but a single sample-size variable is expected in the request:
        // row 4, the lower one.
        if (row.sampleSize) controls.SetSelectedRows(1, {6, 4});
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        // Compute is run although the method has just reported that it cannot execute, which shows
        // that it checks the selections itself.
        RunCompute(method.get(), &palette, nullptr);
        EXPECT_NE(palette.text.find("At least 1 variable selection is required !\n"), std::string::npos);
        EXPECT_TRUE(viewer.charts.empty());
        // The grouping browser is the last one: index 2 with a sample-size browser, otherwise 1.
        // In the request it is list 2 either way.
        controls.SetSelectedRows((long)browsers.size() - 1, {1});
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);

        // K Sigma held to 1.5 .. 4; "Show:" on its second item, "Sort:" on its third.
        controls.SetPopUpValue(1, 3);
        if (show) controls.SetPopUpValue(2, 2);
        // Alternating values reveal a swapped or shifted box: on, off, on, and off for the fourth
        // where there is one.
        for (size_t i = 0; i < boxes.size(); ++i) controls.SetCheckBoxValue((int)i, i % 2 == 0);
        struct Sigma {
            const char* text;
            double sent;
        };
        // Values outside the range move to the nearer limit, so 0.5 is sent as 1.5 and 12 as 4.
        // Empty or non-numeric text gives the upper limit 4, not the field's initial 3.
        for (const Sigma& k : {Sigma{"2.5", 2.5}, Sigma{"0.5", 1.5}, Sigma{"12", 4}, Sigma{"", 4}, Sigma{"x", 4}}) {
            controls.SetEditText(0, k.text);
            // Both logs are emptied on every pass, so that exactly one chart is expected and index
            // 0 belongs to the current text.
            viewer.charts.clear();
            viewer.flags.clear();
            RunCompute(method.get(), &palette, nullptr);
            ASSERT_EQ(viewer.charts.size(), 1u) << k.text;
            const auto& chart = viewer.charts[0];
            // Exact comparison of doubles works here because 2.5, 1.5 and 4 are all represented
            // exactly in binary.
            EXPECT_EQ(chart.sliders, std::vector<double>{k.sent}) << k.text;
            EXPECT_EQ(chart.chartType, bxQCChartFamilyChartID);
            EXPECT_EQ(chart.dataKind, 3);
            EXPECT_EQ(viewer.flags, std::vector<int32_t>{1});
            EXPECT_EQ(chart.boxes[0], std::vector<long>{3});
            // Without a sample-size browser list 1 stays empty; the grouping variable does not
            // move up into it.
            EXPECT_EQ(chart.boxes[1], row.sampleSize ? std::vector<long>{4} : std::vector<long>{});
            EXPECT_EQ(chart.boxes[2], std::vector<long>{1});
            EXPECT_TRUE(chart.boxes[3].empty());
            std::vector<long> checks = {1, 0, 1};
            if (row.proportions) checks.push_back(0);
            EXPECT_EQ(chart.checkBoxes, checks);
            // For example, XBar_R_Chart sends 1, 3, 2 and QC_R_Chart, which has no "Show:", sends
            // 3, 3. The "Place Graph:" choice is not among these values.
            const std::vector<long> popUps = show ? std::vector<long>{row.kind, 3, 2} : std::vector<long>{row.kind, 3};
            EXPECT_EQ(chart.popUps, popUps);
        }
    }
}

// The lag chart has its own test because it has one browser, no option boxes and no K Sigma field,
// so the row table does not fit it.
TEST_F(ControlChartsTest, LagChartSendsTheFirstProcessAlone)
{
    ResultTableBench b;
    QC_Lag_Chart lag(&b.palette, 0);
    ASSERT_EQ(lag.InstallYourControls(nullptr, nullptr), 1);
    EXPECT_EQ(lag.GetUniqueID(), 72);
    EXPECT_STREQ(lag.GetPointerToYourMethodName(), "Lag chart");
    auto& controls = b.palette.controls;
    ASSERT_EQ(controls.browsers.size(), 1u);
    EXPECT_EQ(controls.browsers[0].flags, 9u);
    EXPECT_EQ(controls.popUps.size(), 1u);
    EXPECT_TRUE(controls.checkBoxes.empty());
    EXPECT_TRUE(controls.editFields.empty());
    // Run with nothing selected first; the single chart counted further down therefore also proves
    // that this run sent none.
    RunCompute(&lag, &b.palette, nullptr);
    EXPECT_NE(b.palette.text.find("At least 1 variable selection is required !\n"), std::string::npos);
    // Three rows are selected and row 2 alone is expected: the lowest, not the first one named
    // here.
    controls.SetSelectedRows(0, {5, 2, 8});
    // The second item of the only pop-up is what makes the viewer record a new-chart request
    // below.
    controls.SetPopUpValue(0, 2);
    RunCompute(&lag, &b.palette, nullptr);
    ASSERT_EQ(b.viewer.charts.size(), 1u);
    const auto& chart = b.viewer.charts[0];
    EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kNewChart);
    EXPECT_EQ(chart.chartType, bxQCChartFamilyChartID);
    EXPECT_EQ(chart.boxes[0], std::vector<long>{2});
    EXPECT_TRUE(chart.boxes[2].empty());
    EXPECT_TRUE(chart.checkBoxes.empty());
    // Kind 12 stands alone, as there are no "Sort:" or "Show:" values to follow it.
    EXPECT_EQ(chart.popUps, std::vector<long>{12});
    EXPECT_TRUE(chart.sliders.empty());
    EXPECT_EQ(chart.dataKind, 255);
}

} // namespace
