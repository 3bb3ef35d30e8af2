// The linkage dendrogram requests: the same controls for all seven (chart 31's option menus,
// the four boxes on), the message without a selection, and the request that differs only by
// the linkage code in its first pop-up value.
#include "statistics/methods/requests/LinkageDendrograms.h"

#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using LinkageDendrogramsTest = AnalyserMethodTest;

TEST_F(LinkageDendrogramsTest, EachLinkageRequestsChart31WithItsCode)
{
    struct Case {
        RequestMethodMaker make;
        // The code is what the viewer receives in the first pop-up value; the id is the method's
        // unique ID. In this table the id is the code plus 90.
        long code, id;
        const char* name;
    };
    // The makers take no number here, unlike those of the other request tests, so a class is told
    // apart by its type and checked through its name and id.
    const std::vector<Case> cases = {
        {RequestMaker<Statistics_Dendrograms_Single_Link>(), 1, 91, "Hierarchical-Single linkage"},
        {RequestMaker<Statistics_Dendrograms_Complete_Link>(), 2, 92, "Hierarchical-Complete linkage"},
        {RequestMaker<Statistics_Dendrograms_Average_Link>(), 3, 93, "Hierarchical-Average linkage"},
        {RequestMaker<Statistics_Dendrograms_Wards_Method>(), 4, 94, "Hierarchical-Ward's method"},
        {RequestMaker<Statistics_Dendrograms_Mcquittys_Method>(), 5, 95, "Hierarchical-Mcquitty's method"},
        {RequestMaker<Statistics_Dendrograms_Median_Gowers_Method>(), 6, 96, "Hierarchical-Median (Gowers's method)"},
        {RequestMaker<Statistics_Dendrograms_Centroid_Method>(), 7, 97, "Hierarchical-Centroid method"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh bench for each class keeps the selections, palette text and recorded charts of
        // one class out of the next one's checks.
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        EXPECT_STREQ(method->GetPointerToYourMethodName(), c.name);
        EXPECT_EQ(method->GetUniqueID(), c.id);
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), 28);
        // Membership is asked apart from the primary category: all seven answer 28 above and must
        // also accept category 73.
        EXPECT_EQ(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(73)), 1);
        auto& controls = b.palette.controls;
        ASSERT_EQ(controls.browsers.size(), 1u);
        EXPECT_EQ(controls.browsers[0].title, "Required >= 1 Numeric");
        EXPECT_EQ(controls.browsers[0].flags, 9u);
        // Must hold before the loop below, which indexes five pop-ups against the two fixed
        // arrays.
        ASSERT_EQ(controls.popUps.size(), 5u);
        const char* const labels[5] = {"Place Graph:", "Apply Pre-Processing:", "Calculate:", "Orientation:", "Shape:"};
        // Menu values count from 1. Only "Orientation:" starts on its second item, which is why
        // the first request below carries a 2 in its fourth place.
        const long initial[5] = {1, 1, 1, 2, 1};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(controls.popUps[i].label, labels[i]);
            EXPECT_EQ(controls.popUps[i].value, initial[i]);
            EXPECT_FALSE(controls.popUps[i].items.empty()) << i;
        }
        EXPECT_EQ(controls.popUps[4].items, (std::vector<std::string>{"Straight Dendrogram", "Standard Dendrogram"}));
        ASSERT_EQ(controls.checkBoxes.size(), 4u);
        const char* const boxes[4] = {"Show Object Markers", "Show Object Names", "Show Ordinal Dendrogram",
                                      "Allow Missing Values (Mean Substitute)"};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(controls.checkBoxes[i].title, boxes[i]);
            // The boxes start switched on, so the untouched request sends {1, 1, 1, 1}.
            EXPECT_EQ(controls.checkBoxes[i].value, 1);
        }
        EXPECT_EQ(controls.checkBoxGroupTitles.at(0), "Additional Options:");

        // Run before anything is selected: Compute must print the message and send nothing. The
        // same method then has to work once a variable is chosen, so the refusal may leave no
        // lasting state.
        RunCompute(method.get(), &b.palette, nullptr);
        EXPECT_NE(b.palette.text.find("\nAt least one variable selection required !\n"), std::string::npos);
        EXPECT_TRUE(b.viewer.charts.empty());
        // One variable is enough; the defaults, then other choices on a new pane.
        controls.SetSelectedRows(0, {4});
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
        RunCompute(method.get(), &b.palette, nullptr);
        ASSERT_EQ(b.viewer.charts.size(), 1u);
        EXPECT_EQ(b.viewer.charts[0].request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(b.viewer.charts[0].chartType, 31);
        EXPECT_EQ(b.viewer.charts[0].boxes[0], std::vector<long>{4});
        EXPECT_EQ(b.viewer.charts[0].checkBoxes, (std::vector<long>{1, 1, 1, 1}));
        // The first place holds the linkage code, not the value of "Place Graph:", which decides
        // the request kind instead. With all menus untouched, code 4 gives {4, 1, 1, 2, 1}.
        EXPECT_EQ(b.viewer.charts[0].popUps, (std::vector<long>{c.code, 1, 1, 2, 1}));
        EXPECT_EQ(b.viewer.charts[0].dataKind, 255);
        // Value 2 asks for a new pane. It shows up as kNewChart in the second request and must not
        // reach the pop-up array, whose first place stays the code.
        controls.SetPopUpValue(0, 2);
        controls.SetPopUpValue(2, 3);
        controls.SetPopUpValue(4, 2);
        controls.SetCheckBoxValue(1, 0);
        // Chosen out of order on purpose: the request must carry {1, 6}.
        controls.SetSelectedRows(0, {6, 1});
        RunCompute(method.get(), &b.palette, nullptr);
        // The recorder keeps the first request, so the new one is at index 1.
        ASSERT_EQ(b.viewer.charts.size(), 2u);
        EXPECT_EQ(b.viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(b.viewer.charts[1].boxes[0], (std::vector<long>{1, 6}));
        EXPECT_EQ(b.viewer.charts[1].checkBoxes, (std::vector<long>{1, 0, 1, 1}));
        // Only menus 2 and 4 were changed, so places 1 and 3 keep their initial 1 and 2, and code
        // 4 gives {4, 1, 3, 2, 2}.
        EXPECT_EQ(b.viewer.charts[1].popUps, (std::vector<long>{c.code, 1, 3, 2, 2}));
    }
}

} // namespace
