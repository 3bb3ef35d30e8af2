// The exploratory heat map, parallel-coordinates, histogram and parallel dot-plot requests:
// per class its controls, its messages, and the exact request the viewer receives.
#include "statistics/methods/requests/ExplorationRequests.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using ExplorationRequestsTest = AnalyserMethodTest;

// One scenario: the controls expected after installation, the choices then made, and the request
// they must produce. A class may appear in several cases, so the name describes the scenario and
// serves just as the failure trace.
struct ExplorationCase {
    const char* name;
    RequestMethodMaker make;
    long id;
    RequestBrowsers browsers;
    std::vector<std::string> popUps;   // labels of pop-ups 1 ..
    size_t checks;
    // May be shorter than the browser list; the remaining browsers then keep no selection, which
    // is how the cases without references or grouping are set up.
    std::vector<std::vector<long>> chosen;   // per browser
    // Left empty to test the initial state: the second heat map case then expects 1 for every
    // pop-up and 0 for every box.
    std::vector<long> setPopUps, setChecks;
    long chart;
    // Lists beyond those given here are expected to be empty. Selected rows are expected in
    // ascending order, so choosing 5, 0, 3 must send 0, 3, 5.
    std::vector<std::vector<long>> sent;     // lists 0 to 2
    // Pop-up values need not be sent in control order. The vertical histogram sets "Orientation:"
    // to 1 and "Type:" to 5 and expects 5, 2, 1, with the type first; the horizontal one sets 2
    // and 2 and expects 2, 2, 1.
    std::vector<long> sentChecks, sentPopUps;
    int dataKind;
};

TEST_F(ExplorationRequestsTest, ControlsAndRequestsOfEachClass)
{
    // A missing optional choice is sent in two ways: the heat map fills each reference list with a
    // single 0, while the independent dot plot leaves its grouping list empty. The histogram
    // limits its variables instead, so 6, 2, 4 becomes 2, 4.
    const std::vector<ExplorationCase> cases = {
        {"heat map without references: 0 for both", RequestMaker<HeatMap_PCA_Cluster_Etc>(0), 89,
         {{"Matrix Variables, >= 2", 9}, {"Select Reference Variable", 2}, {"Select Reference Object", 2}},
         {"Order:", "Order:", "Calculate:", "Calculate:", "Flip:"}, 5, {{4, 1}}, {2, 1, 1, 1, 1}, {1, 0, 0, 1, 0},
         129, {{1, 4}, {0}, {0}}, {1, 0, 0, 1, 0}, {2, 1, 1, 1, 1}, 4},
        {"heat map with references", RequestMaker<HeatMap_PCA_Cluster_Etc>(0), 89,
         {{"Matrix Variables, >= 2", 9}, {"Select Reference Variable", 2}, {"Select Reference Object", 2}},
         {"Order:", "Order:", "Calculate:", "Calculate:", "Flip:"}, 5, {{4, 1, 2}, {3}, {17}}, {}, {}, 129,
         {{1, 2, 4}, {3}, {17}}, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, 4},
        {"parallel coordinates: every variable", RequestMaker<Parallel_Coordinates_Stat_Basic>(0), 90,
         {{"Required >= 2 Numeric", 9}}, {"Apply:"}, 5, {{5, 0, 3}}, {3}, {0, 1, 0, 0, 1}, 128, {{0, 3, 5}},
         {0, 1, 0, 0, 1}, {3}, 255},
        {"histogram, vertical: the first two", RequestMaker<Parallel_Coordinates_Stat_SimilarityExplorer>(0), 98,
         {{"Required 1 or 2 Numeric", 9}}, {"Orientation:", "Type:"}, 5, {{6, 2, 4}}, {1, 5}, {0, 0, 1, 0, 1}, 12,
         {{2, 4}}, {0, 0, 1, 0, 1}, {5, 2, 1}, 255},
        {"histogram, horizontal", RequestMaker<Parallel_Coordinates_Stat_StackedByGroup>(0), 99,
         {{"Required 1 or 2 Numeric", 9}}, {"Orientation:", "Type:"}, 5, {{6}}, {2, 2}, {}, 11, {{6}},
         {0, 0, 0, 0, 0}, {2, 2, 1}, 255},
        {"repeated dot plot", RequestMaker<Repeated_Dot_Line_Stat_Basic>(87), 105, {{"Required >= 2 Numeric", 9}},
         {"Dots:", "Apply:", "p:"}, 4, {{3, 1}}, {2, 1, 2}, {1, 0, 0, 1}, 137, {{1, 3}}, {1, 0, 0, 1}, {2, 1, 2}, 255},
        {"independent dot plot without a grouping variable: that list empty", RequestMaker<Independent_Dot__Stat_Basic>(0),
         106, {{"Required 1 Numeric", 2}, {"Grouping Variable", 2}}, {"Dots:", "Apply:", "p:"}, 2, {{2}}, {2, 1, 1}, {0, 1},
         143, {{2}, {}}, {0, 1}, {2, 1, 1}, 255},
        {"independent dot plot", RequestMaker<Independent_Dot__Stat_Basic>(0), 106,
         {{"Required 1 Numeric", 2}, {"Grouping Variable", 2}}, {"Dots:", "Apply:", "p:"}, 2, {{2}, {5}}, {}, {}, 143,
         {{2}, {5}}, {0, 0}, {1, 1, 1}, 255},
    };
    for (const ExplorationCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new bench for each case keeps selections, text and recorded charts from leaking into
        // the next one.
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        EXPECT_EQ(method->GetUniqueID(), c.id);
        auto& controls = b.palette.controls;
        ASSERT_NO_FATAL_FAILURE(ExpectTheBrowsers(controls, c.browsers));
        // Pop-up 0 is not listed in the cases, hence the extra one here and the shifted index in
        // the loop.
        ASSERT_EQ(controls.popUps.size(), c.popUps.size() + 1);
        for (size_t i = 0; i < c.popUps.size(); ++i) {
            EXPECT_EQ(controls.popUps[i + 1].label, c.popUps[i]);
            EXPECT_FALSE(controls.popUps[i + 1].items.empty()) << c.popUps[i];
            if (c.popUps[i] == "Dots:") EXPECT_EQ(controls.popUps[i + 1].items.size(), 2u) << "the menu's first two";
        }
        EXPECT_EQ(controls.checkBoxes.size(), c.checks);
        for (size_t i = 0; i < c.chosen.size(); ++i) controls.SetSelectedRows((long)i, c.chosen[i]);
        // Must come after installation, which creates the controls, and before the compute run
        // that reads them.
        SetThePopUpsAndChecks(controls, c.setPopUps, c.setChecks);
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
        RunCompute(method.get(), &b.palette, nullptr);
        ASSERT_EQ(b.viewer.charts.size(), 1u);
        const auto& chart = b.viewer.charts[0];
        EXPECT_EQ(chart.chartType, c.chart);
        // Goes through all four lists, so a selection sent in a list the case does not mention
        // fails too.
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(chart.boxes[i], i < c.sent.size() ? c.sent[i] : std::vector<long>{}) << "list " << i;
        EXPECT_EQ(chart.checkBoxes, c.sentChecks);
        EXPECT_EQ(chart.popUps, c.sentPopUps);
        EXPECT_TRUE(chart.sliders.empty());
        EXPECT_EQ(chart.dataKind, c.dataKind);
    }
    // The heat map's third browser lists the view's objects.
    ResultTableBench b;
    HeatMap_PCA_Cluster_Etc heat(&b.palette, 0);
    // Browser 2 answers 2 where the variable browser 1 answers 1. The method is asked directly,
    // without installing its controls.
    EXPECT_EQ(heat.IsTheBrowserAStandardVariableBrowser(2), 2);
    EXPECT_EQ(heat.IsTheBrowserAStandardVariableBrowser(1), 1);
}

TEST_F(ExplorationRequestsTest, MessagesForTooFewVariables)
{
    // Just the first browser is filled, with too few variables. An empty text means that the
    // method must refuse without printing a selection message.
    struct Case {
        RequestMethodMaker make;
        std::vector<long> chosen;
        const char* text;
    };
    const std::vector<Case> cases = {
        {RequestMaker<HeatMap_PCA_Cluster_Etc>(0), {3}, "\nAt least 2 variable selection required !\n"},
        {RequestMaker<Parallel_Coordinates_Stat_Basic>(0), {}, "\nAt least one variable selection required !\n"},
        {RequestMaker<Parallel_Coordinates_Stat_SimilarityExplorer>(0), {},
         "\nAt least one variable selection required !\n"},
        {RequestMaker<Repeated_Dot_Line_Stat_Basic>(87), {4}, "\nAt least two variables are required !\n"},
        {RequestMaker<Independent_Dot__Stat_Basic>(0), {}, ""},
    };
    for (const Case& c : cases) {
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        // These cases carry no name, so the trace uses the method's own, which is available once
        // the method has been made.
        SCOPED_TRACE(method->GetPointerToYourMethodName());
        b.palette.controls.SetSelectedRows(0, c.chosen);
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        // Called despite the 0 above, because the message is expected from the compute run and
        // that run must also hold back the request.
        RunCompute(method.get(), &b.palette, nullptr);
        // Tests the first character, which is the terminator for an empty text. In that case the
        // search is for "At least" and not for empty output, so other palette text does not fail
        // the test.
        if (*c.text)
            EXPECT_NE(b.palette.text.find(c.text), std::string::npos) << b.palette.text;
        else
            EXPECT_EQ(b.palette.text.find("At least"), std::string::npos) << "no message: " << b.palette.text;
        EXPECT_TRUE(b.viewer.charts.empty());
    }
}

} // namespace
