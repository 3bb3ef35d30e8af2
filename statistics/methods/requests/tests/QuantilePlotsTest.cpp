// The mean and quantile plot requests over the shared request protocol: per class its
// installed controls (with the slices of the chart's menus), its enabling rule, the message
// for a missing selection and the exact request the viewer receives.
#include "statistics/methods/requests/QuantilePlots.h"

#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/requests/tests/RequestTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using QuantilePlotsTest = AnalyserMethodTest;

// The order matters: an item's position, counted from 1, is the type value the viewer receives.
// Classes install a slice of this list, so the third item of the bar slice 5 to 8 is sent as 7.
const std::vector<std::string> kQuantileChartTypes = {"Box & Whisker",          "Notched Box & Whisker",
                                              "Box-Percentile",         "Percentile Box",
                                              "Bars of the Mean",       "Bars of the Maximum",
                                              "Bars of the Minimum",    "Bars of the Median",
                                              "Line through the Means", "Line through the Maxima",
                                              "Line through the Minima", "Line through the Medians"};
// The whisker value is sent as picked, with no offset, because the classes that have this menu
// install all seven items.
const std::vector<std::string> kQuantileWhiskers = {"Min. & Max.", "1.5 IQR", "1.5 IQR & Outliers", "10th & 90th Percentiles",
                                            "10th & 90th & Outliers", "5th & 95th Percentiles",
                                            "5th & 95th & Outliers"};
// The clustered charts' "Show:" and the two-group charts' (which categories lie along X).
const std::vector<std::string> kQuantileShow = {"Variables along X", "Categories along X"};
const std::vector<std::string> kQuantileTwoGroupShow = {"First-Group Categories", "Second-Group Categories"};

// Returns items first to last, counted from 1 and both included: (5, 8) copies indexes 4 to 7,
// "Bars of the Mean" to "Bars of the Median". Nothing is checked, so callers must keep 1 <= first
// <= last <= all.size().
std::vector<std::string> QuantileSlice(const std::vector<std::string>& all, size_t first, size_t last)
{
    return {all.begin() + (long)first - 1, all.begin() + (long)last};
}
// Builds the "Add:" menu by putting the chart word after seven fixed beginnings: "Bar" gives "No
// Extras to Mean Bar" first. The beginnings end in a space, which must stay or the words run
// together.
std::vector<std::string> QuantileAdditions(const char* what)
{
    std::vector<std::string> out = {"No Extras to Mean ", "Std. Error of Mean to Mean ", "Std. Deviation to Mean ",
                                    "90.0% Confidence Interval to Mean ", "95.0% Confidence Interval to Mean ",
                                    "97.5% Confidence Interval to Mean ", "99.0% Confidence Interval to Mean "};
    // The reference is needed: a copy would leave the items in the vector without their last word.
    for (std::string& s : out) s += what;
    return out;
}

// The label and the full item list of one expected pop-up; both are compared exactly, order
// included.
struct QuantilePopUpRow {
    std::string label;
    std::vector<std::string> items;
};

// One class: what it installs, and one request case (pop-ups 1 to 3 and check boxes set,
// responses chosen at 7, 2, 5 and grouping variable 4) with the arrays it must send.
struct QuantileRequestRow {
    const char* name;
    RequestMethodMaker make;
    // The factory number. The test uses it to find the catalogue row that gives the expected name
    // and unique ID, so neither is repeated here.
    long number;
    // Its length also steers the test: each entry after the first is a grouping browser that must
    // be filled before Compute is enabled.
    std::vector<std::string> browsers;
    std::vector<QuantilePopUpRow> popUps;   // pop-ups 1 .. (pop-up 0 is "Place Graph:")
    std::vector<std::string> checks;
    // May be empty, in which case the pop-ups keep their installed value 1.
    std::vector<long> setPopUps;    // values set on pop-ups 1 ..
    std::vector<int> setChecks;     // values set on the check boxes
    long chart;
    std::vector<long> sentChecks, sentPopUps;
    // Such a class gets browser flags 2 instead of 9, and the test selects and expects only row 5.
    bool oneResponse = false;   // browser 0 takes one variable and sends it alone
    // Held without its line break: the test adds one when it looks for the message and searches
    // for the bare text when the message must be absent.
    std::string missing = "At least 1 variable selection is required !";
};

// The table is a function static, built on the first call from a test. By then the menu lists
// above, which are namespace-scope objects, have been constructed. The returned reference stays
// valid until the program ends.
const std::vector<QuantileRequestRow>& QuantileRows()
{
    // These four titles match the four places of the sent box array, so a class with this set
    // sends its boxes unchanged.
    static const std::vector<std::string> box = {"Show Mean", "Show Data Points", "Connect Boxes",
                                                 "X-Axis Proportional to Sample Size"};
    // There is no "Show Data Points" here, so the second sent place is a fixed 0 and later boxes
    // move up by one: {0, 1, 0} goes out as {0, 0, 1, 0}.
    static const std::vector<std::string> bar = {"Show Mean on Max. Bars", "Connect Bars",
                                                 "X-Axis Proportional to Sample Size"};
    // The two boxes fill the second and fourth places: {1, 1} is sent as {0, 1, 0, 1}, and {1, 0}
    // as {0, 1, 0, 0}.
    static const std::vector<std::string> diamond = {"Show Data Points", "X-Axis Proportional to Sample Size"};
    static const std::vector<std::string> one = {"Response, >= 1 Numeric"};
    static const std::vector<std::string> two = {"Response, >= 1 Numeric", "Grouping Variable"};
    static const std::vector<std::string> twoWay = {"Response, 1 Numeric", "Grouping Variable 1", "Grouping Variable 2"};
    // The response browser takes several variables although there are two grouping variables, so
    // the three-way rows leave oneResponse false, unlike the two-way rows.
    static const std::vector<std::string> threeWay = {"Response, >= 2 Numeric", "Grouping Variable 1",
                                                      "Grouping Variable 2"};
    // The two-way forms lack the sample-size box but still send four values, the last one 0: {1,
    // 0, 1} becomes {1, 0, 1, 0}.
    static const std::vector<std::string> threeBox = {"Show Mean", "Show Data Points", "Connect Boxes"};
    // Worded differently from the "Add:" menu, so QuantileAdditions cannot build it. The three-way
    // classes send its value directly after the type: {2, 5} stays {2, 5}.
    static const std::vector<std::string> errorBars = {"None",
                                                       "Std. Error of Mean",
                                                       "Std. Deviation",
                                                       "90.0% Confidence Interval",
                                                       "95.0% Confidence Interval",
                                                       "97.5% Confidence Interval",
                                                       "99.0% Confidence Interval"};
    // Outside the three-way rows, the sent pop-ups run type, whisker, addition, "Show:", with 1
    // where a class lacks a menu before the last one sent. Types are moved by their slice: the
    // line plot's {4, 7} becomes {12, 1, 7}, the clustered bar's {4, 2, 2} becomes {8, 1, 2, 2}.
    // Diamonds send the fixed type 13 and interaction plots 14. The chart number follows the
    // browsers: 41 without grouping, 84 with one grouping variable, 135 for two-way and 145 for
    // three-way forms.
    static const std::vector<QuantileRequestRow> rows = {
        {"box", RequestMaker<Quantile_Plots_Box_And_Whisker>(4), 4, one,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 1, 2)}, {"Whisk:", kQuantileWhiskers}}, box, {2, 5}, {1, 0, 1, 1}, 41,
         {1, 0, 1, 1}, {2, 5}},
        {"bar", RequestMaker<Quantile_Plots_Bar_Plot>(40), 40, one,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 5, 8)}, {"Add:", QuantileAdditions("Bar")}}, bar, {3, 5}, {0, 1, 0}, 41,
         {0, 0, 1, 0}, {7, 1, 5}},
        {"line", RequestMaker<Quantile_Plots_Line_Plot>(41), 41, one,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 9, 12)}, {"Add:", QuantileAdditions("Line")}}, {}, {4, 7}, {}, 41, {0, 0, 0},
         {12, 1, 7}},
        {"diamond", RequestMaker<Quantile_Plots_Diamond_Plot_Of_Means>(49), 49, one, {}, diamond, {}, {1, 1}, 41,
         {0, 1, 0, 1}, {13, 1}},
        {"clustered box", RequestMaker<Quantile_Plots_Clustered_Box_And_Whisker>(42), 42, two,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 1, 2)}, {"Whisk:", kQuantileWhiskers}, {"Show:", kQuantileShow}}, box, {2, 3, 2}, {0, 1, 0, 0},
         84, {0, 1, 0, 0}, {2, 3, 1, 2}},
        {"clustered bar", RequestMaker<Quantile_Plots_Clustered_Bar_Plot>(43), 43, two,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 5, 8)}, {"Add:", QuantileAdditions("Bar")}, {"Show:", kQuantileShow}}, bar, {4, 2, 2},
         {1, 1, 1}, 84, {1, 0, 1, 1}, {8, 1, 2, 2}},
        {"clustered line", RequestMaker<Quantile_Plots_Clustered_Line_Plot>(44), 44, two,
         {{"Type:", {"Line Plot of Mean", "Line Plot of Maximum", "Line Plot of Minimum", "Line Plot of Median"}},
          {"Add:", QuantileAdditions("Line")},
          {"Show:", kQuantileShow}},
         {}, {1, 3, 2}, {}, 84, {0, 0, 0}, {9, 1, 3, 2}},
        {"clustered diamond", RequestMaker<Quantile_Plots_Clustered_Diamond_Plot_Of_Means>(50), 50,
         {"Response, >= 1 Num.", "Grouping Variable"}, {{"Show:", kQuantileShow}}, diamond, {2}, {1, 0}, 84, {0, 1, 0, 0},
         {13, 1, 1, 2}},
        // Box-percentile, two grouping variables, three-way and interaction plots.
        {"box-percentile", RequestMaker<Quantile_Plots_Box_And_Percentile>(52), 52, one,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 3, 4)}}, box, {2}, {0, 0, 1, 1}, 41, {0, 0, 1, 1}, {4, 1}},
        {"clustered box-percentile", RequestMaker<Quantile_Plots_Clustered_Box_And_Percentile>(53), 53, two,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 3, 4)}, {"Show:", kQuantileShow}}, box, {1, 2}, {1, 1, 0, 0},
         84, {1, 1, 0, 0}, {3, 1, 1, 2}},
        {"two-way bar", RequestMaker<Quantile_Plots_TwoWay_Clustered_Bar_Plot>(83), 83, twoWay,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 5, 8)}, {"Add:", QuantileAdditions("Bar")},
          {"Show:", kQuantileTwoGroupShow}},
         {"Show Mean on Max. Bars", "Connect Bars"}, {2, 6, 2}, {1, 1}, 135, {1, 0, 1, 0}, {6, 1, 6, 2}, true},
        {"two-way box-percentile", RequestMaker<Quantile_Plots_TwoWay_Clustered_Box_And_Percentile>(79), 79, twoWay,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 3, 4)}, {"Show:", kQuantileTwoGroupShow}}, threeBox, {2, 2}, {1, 0, 1},
         135, {1, 0, 1, 0}, {4, 1, 1, 2}, true},
        {"two-way box", RequestMaker<Quantile_Plots_TwoWay_Clustered_Box_And_Whisker>(82), 82, twoWay,
         {{"Type:", QuantileSlice(kQuantileChartTypes, 1, 2)}, {"Whisk:", kQuantileWhiskers}, {"Show:", kQuantileTwoGroupShow}},
         threeBox, {2, 7, 2}, {0, 1, 1}, 135, {0, 1, 1, 0}, {2, 7, 1, 2}, true},
        {"two-way diamond", RequestMaker<Quantile_Plots_TwoWay_Clustered_Diamond_Plot_Of_Means>(80), 80, twoWay,
         {{"Show:", kQuantileTwoGroupShow}}, {"Show Data Points"}, {2}, {1}, 135, {0, 1, 0, 0}, {13, 1, 1, 2}, true},
        {"two-way line", RequestMaker<Quantile_Plots_TwoWay_Clustered_Line_Plot>(81), 81, twoWay,
         {{"Type:", {"Line Plot of Mean", "Line Plot of Maximum", "Line Plot of Minimum", "Line Plot of Median"}},
          {"Add:", QuantileAdditions("Line")},
          {"Show:", kQuantileTwoGroupShow}},
         {}, {3, 4, 1}, {}, 135, {0, 0, 0}, {11, 1, 4, 1}, true},
        {"three-way bar", RequestMaker<ThreeWayMeanPlot>(90), 90, threeWay,
         {{"Type:", {"Mean Bar Plot", "Mean Dot Plot"}}, {"Error Bars:", errorBars}}, {}, {2, 5}, {}, 145, {}, {2, 5},
         false, "Insufficient variable selections !"},
        {"three-way dot at its defaults", RequestMaker<ThreeWayMeanDotPlot>(100), 100, threeWay,
         {{"Type:", {"Mean Bar Plot", "Mean Dot Plot"}}, {"Error Bars:", errorBars}}, {}, {}, {}, 145, {}, {1, 1},
         false, "Insufficient variable selections !"},
        {"interaction, one grouping variable", RequestMaker<Quantile_Plots_InteractionPlot_ID1>(103), 103, two,
         {{"Add:", QuantileAdditions("Line")}, {"Show:", kQuantileShow}}, {}, {3, 2}, {}, 84, {0, 0, 0},
         {14, 1, 3, 2}},
        {"interaction, two grouping variables", RequestMaker<Quantile_Plots_InteractionPlot_ID2>(104), 104, twoWay,
         {{"Add:", QuantileAdditions("Line")}, {"Show:", kQuantileTwoGroupShow}}, {}, {4, 2}, {}, 135, {0, 0, 0},
         {14, 1, 4, 2}, true},
    };
    return rows;
}

TEST_F(QuantilePlotsTest, ControlsAndRequestsOfEachClass)
{
    // Each row goes through three stages on one bench: the installed controls, the refusals while
    // a selection is missing, and then two accepted requests.
    for (const QuantileRequestRow& row : QuantileRows()) {
        SCOPED_TRACE(row.name);
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(row.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        const StatisticsCatalogueRow* catalogue = StatisticsCatalogueRowOfFactoryNumber(row.number);
        // Fatal, because the next two checks read through the pointer.
        ASSERT_NE(catalogue, nullptr);
        EXPECT_STREQ(method->GetPointerToYourMethodName(), catalogue->methodName);
        EXPECT_EQ(method->GetUniqueID(), catalogue->uniqueID);
        auto& controls = b.palette.controls;
        ASSERT_EQ(controls.browsers.size(), row.browsers.size());
        for (size_t i = 0; i < row.browsers.size(); ++i) {
            EXPECT_EQ(controls.browsers[i].title, row.browsers[i]);
            // The conditional binds last, so 9 is expected only for the first browser of a class
            // that takes several responses; grouping browsers and single-response browsers expect
            // 2.
            EXPECT_EQ(controls.browsers[i].flags, i == 0 && !row.oneResponse ? 9u : 2u);
        }
        ASSERT_EQ(controls.buttonRows.size(), 1u);
        EXPECT_EQ(controls.buttonRows[0].titles, std::vector<std::string>{"Compute"});
        ASSERT_EQ(controls.popUps.size(), row.popUps.size() + 1);
        EXPECT_EQ(controls.popUps[0].label, "Place Graph:");
        EXPECT_EQ(controls.popUps[0].items,
                  (std::vector<std::string>{"Replace Active Chart Pane", "Create New Chart Pane"}));
        for (size_t i = 0; i < row.popUps.size(); ++i) {
            EXPECT_EQ(controls.popUps[i + 1].label, row.popUps[i].label);
            EXPECT_EQ(controls.popUps[i + 1].items, row.popUps[i].items);
            // Every pop-up after the first starts on its first item; a row that sets none, such as
            // the three-way dot plot, therefore sends {1, 1}.
            EXPECT_EQ(controls.popUps[i + 1].value, 1);
        }
        ASSERT_EQ(controls.checkBoxes.size(), row.checks.size());
        for (size_t i = 0; i < row.checks.size(); ++i) {
            EXPECT_EQ(controls.checkBoxes[i].title, row.checks[i]);
            // All boxes start off, the reverse of the dendrogram requests.
            EXPECT_EQ(controls.checkBoxes[i].value, 0);
        }

        // Nothing selected, or a grouping variable missing: Compute disabled, the message, no
        // request.
        const std::string missing = row.missing + "\n";
        // Rows for browsers 1 and 2. They differ, so a request that swapped the two grouping
        // variables would fail.
        const long groups[2] = {4, 6};
        // A browser of one variable keeps one selection.
        const std::vector<long> chosen = row.oneResponse ? std::vector<long>{5} : std::vector<long>{7, 2, 5};
        controls.SetSelectedRows(0, chosen);
        // Each pass tests with browser g still empty and fills it at the end, so a two-way class
        // is refused first with no grouping variable and then with only the first. A class with
        // one browser skips the loop.
        for (size_t g = 1; g < row.browsers.size(); ++g) {
            // Cleared before each Compute, or a message left from the pass before would satisfy
            // the search.
            b.palette.text.clear();
            EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0) << "without browser " << g;
            RunCompute(method.get(), &b.palette, nullptr);
            EXPECT_NE(b.palette.text.find(missing), std::string::npos);
            controls.SetSelectedRows((long)g, {groups[g - 1]});
        }
        // The grouping variables stay selected, so here only the response can be the reason for
        // the refusal.
        controls.SetSelectedRows(0, {});
        b.palette.text.clear();
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 0);
        RunCompute(method.get(), &b.palette, nullptr);
        EXPECT_NE(b.palette.text.find(missing), std::string::npos);
        // Covers every refused Compute so far: one request sent by any of them would still be
        // recorded here.
        EXPECT_TRUE(b.viewer.charts.empty());

        // The request: responses at 7, 2, 5 reach the viewer as 2, 5, 7.
        controls.SetSelectedRows(0, chosen);
        // Offset by one to pass over "Place Graph:", which keeps its installed value, so the first
        // request replaces the active pane.
        for (size_t i = 0; i < row.setPopUps.size(); ++i) controls.SetPopUpValue((int)i + 1, row.setPopUps[i]);
        for (size_t i = 0; i < row.setChecks.size(); ++i) controls.SetCheckBoxValue((int)i, row.setChecks[i]);
        EXPECT_EQ(method->CanYouExecuteAndEnableDisableYourNonExecuteControls(), 1);
        // Needed because the last refusal left its message in the text, and the check after
        // Compute requires that it is absent.
        b.palette.text.clear();
        RunCompute(method.get(), &b.palette, nullptr);
        EXPECT_EQ(b.palette.text.find(row.missing), std::string::npos);
        ASSERT_EQ(b.viewer.charts.size(), 1u);
        const auto& chart = b.viewer.charts[0];
        EXPECT_EQ(chart.request, RecordingStatisticsViewer::ChartRequest::kReplaceActive);
        EXPECT_EQ(chart.chartType, row.chart);
        EXPECT_EQ(chart.boxes[0], (row.oneResponse ? std::vector<long>{5} : std::vector<long>{2, 5, 7}));
        // Box 1 carries the first grouping variable and box 2 the second; for a class without that
        // browser the box must be empty.
        EXPECT_EQ(chart.boxes[1], row.browsers.size() > 1 ? std::vector<long>{4} : std::vector<long>{});
        EXPECT_EQ(chart.boxes[2], row.browsers.size() > 2 ? std::vector<long>{6} : std::vector<long>{});
        EXPECT_TRUE(chart.boxes[3].empty());
        // An exact comparison, so the length counts too: line and interaction plots send three
        // zeros without having any boxes, the three-way plots an empty array.
        EXPECT_EQ(chart.checkBoxes, row.sentChecks);
        EXPECT_EQ(chart.popUps, row.sentPopUps);
        EXPECT_TRUE(chart.sliders.empty());
        EXPECT_EQ(chart.dataKind, 255);
        // "Create New Chart Pane", or a "Place Graph:" the palette lacks, adds a pane.
        controls.SetPopUpValue(0, 2);
        RunCompute(method.get(), &b.palette, nullptr);
        // Both requests are kept, so the new one is at index 1. Its pop-ups must equal those of
        // the first, since the pane choice changes only the request kind.
        ASSERT_EQ(b.viewer.charts.size(), 2u);
        EXPECT_EQ(b.viewer.charts[1].request, RecordingStatisticsViewer::ChartRequest::kNewChart);
        EXPECT_EQ(b.viewer.charts[1].popUps, row.sentPopUps);
    }
}

// The clustered forms enable "X-Axis Proportional to Sample Size" for one response only;
// the clustered box plot's "Show:" is the other way round.
TEST_F(QuantilePlotsTest, EnablingRulesFollowTheNumberOfResponses)
{
    struct Case {
        RequestMethodMaker make;
        int check;          // the check box the rule drives (-1: none)
        bool showPopUp;     // pop-up 3 driven as well
    };
    // The last two rows are the counter-check. The one-way box plot has four boxes that must stay
    // enabled whatever is selected; the clustered line plot installs no boxes, so its box loop has
    // nothing to compare.
    const std::vector<Case> cases = {
        {RequestMaker<Quantile_Plots_Clustered_Box_And_Whisker>(42), 3, true},
        {RequestMaker<Quantile_Plots_Clustered_Bar_Plot>(43), 2, false},
        {RequestMaker<Quantile_Plots_Clustered_Diamond_Plot_Of_Means>(50), 1, false},
        {RequestMaker<Quantile_Plots_Clustered_Box_And_Percentile>(53), 3, true},
        {RequestMaker<Quantile_Plots_Clustered_Line_Plot>(44), -1, false},
        {RequestMaker<Quantile_Plots_Box_And_Whisker>(4), -1, false},
    };
    for (const Case& c : cases) {
        ResultTableBench b;
        std::unique_ptr<StatisticsBaseClass> method(c.make(&b.palette));
        ASSERT_EQ(method->InstallYourControls(nullptr, nullptr), 1);
        SCOPED_TRACE(method->GetPointerToYourMethodName());
        auto& controls = b.palette.controls;
        // One bench goes through 1, 2 and then 0 responses, so the rule must switch controls both
        // ways and not only set them once. The driven box should be on, off, off, and "Show:" off,
        // on, off.
        for (const std::vector<long>& responses : {std::vector<long>{3}, std::vector<long>{1, 3}, std::vector<long>{}}) {
            controls.SetSelectedRows(0, responses);
            // Called for its effect on the controls. The result is ignored, because the clustered
            // classes have no grouping variable selected here and the button's state is not the
            // subject.
            method->CanYouExecuteAndEnableDisableYourNonExecuteControls();
            // A check of -1 never equals an index, so all boxes of such a class are expected to be
            // enabled.
            for (size_t k = 0; k < controls.checkBoxes.size(); ++k)
                EXPECT_EQ(controls.checkBoxes[k].enabled, (int)k == c.check ? responses.size() == 1 : true)
                    << k << " with " << responses.size();
            // "Show:" is pop-up 3 of the box plot, pop-up 2 of the box-percentile plot.
            if (c.showPopUp)
                EXPECT_EQ(controls.popUps[controls.popUps.size() - 1].enabled, responses.size() >= 2) << responses.size();
        }
    }
}

TEST_F(QuantilePlotsTest, MenuSlicesTakeOnlyWhatTheMenuHas)
{
    // The chart-type menu read past its end gives the items it has; a menu that cannot be
    // read gives none, and such a pop-up fails the install.
    ChartRequestPopUp beyond{"Type:", nullptr, 0, 41, 0, 14, 40};
    // The slice asks for far more than the menu has left, and exactly two items come back: the
    // list is cut at the end of the menu, with no filling and no failure.
    EXPECT_EQ(ChartRequestMethod::PopUpItems(beyond),
              (std::vector<std::string>{"Category Lines through the Medians", "Line through the Medians, Data Range"}));
    ChartRequestPopUp missing{"Type:", nullptr, 0, 41, 4, 1, 0};
    // An unreadable menu is reported as an empty list, which the install below has to turn into
    // its failure.
    EXPECT_TRUE(ChartRequestMethod::PopUpItems(missing).empty());
    static const ChartRequestDescriptor broken = {
        "Quantile_Plots_Box_And_Whisker", {"Response, >= 1 Numeric", nullptr, nullptr}, {missing, {}, {}}, {}, 41,
        nullptr, [](const ChartRequestValues&, std::vector<long>*, std::vector<long>*) {}};
    ResultTableBench b;
    // The shared base class is built directly, so the failure is checked on the common install
    // code and not on one plot's class.
    ChartRequestMethod method(&b.palette, 4, broken);
    // 0 is the failure answer; the other tests demand 1 before they touch any control.
    EXPECT_EQ(method.InstallYourControls(nullptr, nullptr), 0);
}

TEST_F(QuantilePlotsTest, TheBarPlotAnnouncesItself)
{
    ResultTableBench b;
    Quantile_Plots_Bar_Plot bar(&b.palette, 40);
    // No controls are installed first, so the announcement must not depend on them.
    bar.PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay();
    EXPECT_NE(b.palette.text.find("One-way bar plot"), std::string::npos);
    // A second bench keeps the line plot's text apart from the bar plot's announcement, which
    // stays on the first palette.
    ResultTableBench c;
    Quantile_Plots_Line_Plot line(&c.palette, 41);
    line.PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay();
    EXPECT_EQ(c.palette.text, "");
}

} // namespace
