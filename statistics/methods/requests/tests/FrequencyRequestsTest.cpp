// The frequency-distribution and heat-map requests: per class its browsers, pop-ups (from
// the chart's menus) and boxes, its messages for missing selections, and the exact request.
#include "statistics/methods/requests/FrequencyRequests.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using FrequencyRequestsTest = AnalyserMethodTest;

// One row holds the controls a class must install, the choices made on them and the arrays the
// viewer must then receive. Rows are filled by position, so a field added or moved here shifts the
// values of the rows below.
struct FrequencyCase {
    const char* name;
    RequestMethodMaker make;
    long id;
    RequestBrowsers browsers;
    std::vector<std::string> popUps;   // labels of pop-ups 1 ..
    std::vector<std::string> checks;
    std::vector<long> responses;       // chosen in browser 0
    // Row numbers count from 0, so 0 is a real choice (the matrix wind rose uses it) and the loop
    // tests for >= 0, not for non-zero.
    long direction;                    // chosen in browser 1 (-1: none)
    std::vector<long> setPopUps, setChecks;
    long chart;
    // Listed apart from the set values because a class may sort, cut, pad or shift the choices
    // before it sends them.
    std::vector<long> sentResponses, sentChecks, sentPopUps;
};

TEST_F(FrequencyRequestsTest, ControlsAndRequestsOfEachClass)
{
    // CE A6 is the UTF-8 form of the capital letter phi. The comma ends the second hex escape,
    // which would otherwise take in any hex digits that follow it.
    const std::string phi = "\xCE\xA6, Required 1 Numeric";
    // The dot plot, raw wind rose, rose diagram and heat map send boxes and pop-ups as set. The
    // matrix wind rose puts a 0 before its boxes: {1, 1, 0} goes out as {0, 1, 1, 0}. The z-score
    // histogram sorts {6, 1, 3} and keeps {1, 3}, adds a fifth box value of 0, and turns pop-ups
    // {1, 2} into chart 12 with {8, 2, 1} and {2, 1} into chart 11 with {7, 2, 1}.
    const std::vector<FrequencyCase> cases = {
        {"dot plot: the lowest variable only", RequestMaker<Frequency_Distribution_Dot_Plot>(71), 86,
         {{"Required 1 Numeric", 2}}, {"Dots:", "Apply:"}, {"Use Ellipsoids to Display Objects"}, {6}, -1, {2, 3},
         {1}, 127, {6}, {1}, {2, 3}},
        {"raw wind rose", RequestMaker<Frequency_Distribution_FrequencyWindowRose>(0), 85,
         {{"Speed, 1 Numeric", 2}, {phi, 2}}, {"Angle:", "Type:"},
         {"Transform Data Into Percentage", "Remove Radius-Axis", "Mirror Radius-Axis",
          "Show N,S,E,W Directions & Remove Angle Labels"},
         {3}, 5, {2, 1}, {1, 0, 1, 1}, 122, {3}, {1, 0, 1, 1}, {2, 1}},
        {"matrix wind rose: its options in the chart's boxes 1 to 3",
         RequestMaker<Frequency_Distribution_StackedStandardWindowRose>(0), 84, {{"Speed, >= 1 Numeric", 9}, {phi, 2}},
         {"Angle:", "Type:"}, {"Remove Radius-Axis", "Mirror Radius-Axis", "Show N,S,E,W Directions & Remove Angle Labels"},
         {9, 2, 4, 7}, 0, {2, 2}, {1, 1, 0}, 123, {2, 4, 7, 9}, {0, 1, 1, 0}, {2, 2}},
        {"rose diagram", RequestMaker<Frequency_Distribution_StructuralRose>(70), 83, {{"Required 1 Numeric", 2}},
         {"Interval:", "Type:", "Proportionality:", "Circle:"}, {"Plot Mean Direction"}, {1}, -1, {3, 2, 1, 2}, {1}, 23,
         {1}, {1}, {3, 2, 1, 2}},
        {"heat map", RequestMaker<BubbleMatrix_Stat>(72), 87, {{"Matrix Variables, >= 2 Numeric", 9}},
         {"Show:", "Type:", "Variation:", "Scale:"}, {"Rotate 90 Degrees Clockwise", "Remove Outline of Cells"},
         {8, 3, 5}, -1, {1, 2, 3, 2}, {0, 1}, 111, {3, 5, 8}, {0, 1}, {1, 2, 3, 2}},
        {"z-score histogram, vertical relative: the two lowest", RequestMaker<Frequency_Distribution_Z_Score_Charts>(73),
         100, {{"Required 1 or 2 Numeric", 9}}, {"Orientation:", "Type:"},
         {"Show Normal Curve Shape", "Show Cumulative Curve", "Show Cumulative Data Points", "Start at Min. Value"},
         {6, 1, 3}, -1, {1, 2}, {1, 0, 0, 1}, 12, {1, 3}, {1, 0, 0, 1, 0}, {8, 2, 1}},
        {"z-score histogram, horizontal absolute", RequestMaker<Frequency_Distribution_Z_Score_Charts>(73), 100,
         {{"Required 1 or 2 Numeric", 9}}, {"Orientation:", "Type:"},
         {"Show Normal Curve Shape", "Show Cumulative Curve", "Show Cumulative Data Points", "Start at Min. Value"}, {4},
         -1, {2, 1}, {}, 11, {4}, {0, 0, 0, 0, 0}, {7, 2, 1}},
    };
    for (const FrequencyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResultTableBench b;
        // Declared after the bench, so it is destroyed first and its palette pointer stays valid
        // for its whole life.
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        EXPECT_EQ(method->GetUniqueID(), c.id);
        auto& controls = b.palette.controls;
        // A fatal failure inside a helper only returns from the helper; this wrapper also stops
        // the test, before the code below indexes controls that may not exist.
        ASSERT_NO_FATAL_FAILURE(ExpectTheBrowsers(controls, c.browsers));
        // One more than the row lists, since pop-up 0 is the common "Place Graph:". The count must
        // hold before the loop indexes i + 1.
        ASSERT_EQ(controls.popUps.size(), c.popUps.size() + 1);
        EXPECT_EQ(controls.popUps[0].label, "Place Graph:");
        for (size_t i = 0; i < c.popUps.size(); ++i) {
            EXPECT_EQ(controls.popUps[i + 1].label, c.popUps[i]);
            EXPECT_FALSE(controls.popUps[i + 1].items.empty()) << c.popUps[i];
        }
        ASSERT_EQ(controls.checkBoxes.size(), c.checks.size());
        for (size_t i = 0; i < c.checks.size(); ++i) EXPECT_EQ(controls.checkBoxes[i].title, c.checks[i]);

        controls.SetSelectedRows(0, c.responses);
        // Only the wind roses have a second browser; the other rows carry -1 and must not touch
        // it.
        if (c.direction >= 0) controls.SetSelectedRows(1, {c.direction});
        SetThePopUpsAndChecks(controls, c.setPopUps, c.setChecks);
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
        RunCompute(method.get(), &b.palette, nullptr);
        // Exactly one request per Compute; the check also guards the access to charts[0].
        ASSERT_EQ(b.viewer.charts.size(), 1u);
        const auto& chart = b.viewer.charts[0];
        EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(chart.chartType, c.chart);
        EXPECT_EQ(chart.boxes[0], c.sentResponses);
        EXPECT_EQ(chart.boxes[1], c.direction >= 0 ? std::vector<long>{c.direction} : std::vector<long>{});
        EXPECT_TRUE(chart.boxes[2].empty());
        // Whole vectors are compared, so a missing or extra trailing 0 fails as well as a wrong
        // value.
        EXPECT_EQ(chart.checkBoxes, c.sentChecks);
        EXPECT_EQ(chart.popUps, c.sentPopUps);
        EXPECT_TRUE(chart.sliders.empty());
        EXPECT_EQ(chart.dataKind, 255);
    }
}

TEST_F(FrequencyRequestsTest, MessagesForMissingSelections)
{
    struct Case {
        RequestMethodMaker make;
        std::vector<long> responses;
        long direction;
        // Expected answer of the enabling check. It can be 1 although Compute still refuses, as
        // for a wind rose with a speed but no angle variable.
        int executable;
        const char* text;
    };
    // The heat map row selects one variable, just below its minimum of 2; the wind rose rows with
    // responses lack only the angle.
    const std::vector<Case> cases = {
        {RequestMaker<Frequency_Distribution_Dot_Plot>(71), {}, -1, 0, "\nAt least one variable selection required !\n"},
        {RequestMaker<Frequency_Distribution_FrequencyWindowRose>(0), {}, -1, 0,
         "\nAt least one speed variable selection required !\n"},
        // The direction is checked by Compute only.
        {RequestMaker<Frequency_Distribution_FrequencyWindowRose>(0), {2}, -1, 1,
         "\nAt least one angle variable selection required !\n"},
        {RequestMaker<Frequency_Distribution_StackedStandardWindowRose>(0), {2, 3}, -1, 1,
         "\nAt least one angle variable selection required !\n"},
        {RequestMaker<BubbleMatrix_Stat>(72), {2}, -1, 0, "\nAt least 2 variable selection required !\n"},
        {RequestMaker<Frequency_Distribution_Z_Score_Charts>(73), {}, -1, 0,
         "\nAt least one variable selection required !\n"},
    };
    for (const Case& c : cases) {
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        SCOPED_TRACE(method->GetPointerToYourMethodName());
        b.palette.controls.SetSelectedRows(0, c.responses);
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), c.executable);
        // Compute runs even where the enabling check said 0, so each class must refuse by itself
        // and not rely on a disabled button.
        RunCompute(method.get(), &b.palette, nullptr);
        // The text is searched, not compared, so other output on the palette does not matter, but
        // the line breaks around the message do.
        EXPECT_NE(b.palette.text.find(c.text), std::string::npos) << b.palette.text;
        EXPECT_TRUE(b.viewer.charts.empty());
    }
}

} // namespace
