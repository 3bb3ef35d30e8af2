// Pane messages: the keys a condition gives for the chart being drawn, silence outside the
// active chart's screen drawing, one posting per change of a pane's message, every key
// found in the shipped display messages, and the notice of a chart type not built yet.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ViewerInteraction;

namespace {

using Keys = std::vector<std::string>;

class PaneMessagesTest : public HeadlessViewerLayersTest {
protected:
    Keys Compose(ViewerPaneErrorCondition condition)
    {
        Keys keys;
        if (!viewer->ComposePaneMessageKeys(condition, &keys)) keys.clear();
        return keys;
    }
    // One screen drawing of the active chart that raises the condition, if any.
    void DrawActiveChart(std::optional<ViewerPaneErrorCondition> condition)
    {
        viewer->drawing.drawingActiveChart = 1;
        viewer->NoteThePaneDrawn(viewer->drawing.currentPaneID);
        if (condition) viewer->DrawViewerGraphPaneTips(*condition, nullptr);
        viewer->drawing.drawingActiveChart = 0;
        viewer->PostThePendingPaneMessages();
    }
};

TEST_F(PaneMessagesTest, ConditionsGiveTheirKeysByChartTypeAndProblem)
{
    // The headless application shows no tools palette, so its hint leads every list.
    const std::string tools = "Viewertools_not_displayed", close = "HintsWindowClose";
    struct Case {
        const char* name;
        int32_t chartType;
        ViewerPaneErrorCondition condition;
        int32_t kind, slot;
        bool filter;
        Keys keys;
    };
    const Case cases[] = {
        {"no data, filtered",
         bxBinaryScatterID,
         PaneNoValidData,
         0,
         -1,
         true,
         {tools, "NoValidData_And_Filter_Active", "Bx_InsufficientSelections_X-Y Binary", close}},
        {"no data",
         bxBinaryScatterID,
         PaneNoValidData,
         0,
         -1,
         false,
         {tools, "NoValidData", "Bx_InsufficientSelections_X-Y Binary", close}},
        {"no selections",
         bxNOTUSEDC1plusC2vsDepthID,
         PaneInsufficientSelections,
         0,
         -1,
         false,
         {tools, "No_Selections", close}},
        {"beyond 142",
         bx_MultiComparisonIndependentFreescale_TimeSeries,
         PaneInsufficientSelections,
         0,
         -1,
         false,
         {tools, "No_Selections", close}},
        {"date in Z",
         bxXValueHistID,
         PaneInsufficientSelections,
         1,
         2,
         false,
         {tools, "Bx_InsufficientSelections_X-Y Column", "UnUsableDateOrTimeData2", close}},
        {"date unnamed",
         bxXValueHistID,
         PaneInsufficientSelections,
         1,
         -1,
         false,
         {tools, "Bx_InsufficientSelections_X-Y Column", "UnUsableDateOrTimeData", close}},
        {"date or text",
         bxBoxAndWhisker,
         PaneInsufficientSelections,
         2,
         3,
         false,
         {tools,
          "Bx_InsufficientSelections_Box & Whisker, Box-Percentile, Diamond Mean Comparison and Univariate Bar & Line "
          "Plots",
          "UnUsableDateOrTimeOrTextData", close}},
        {"incompatible past slot 3", bxBinarySeriesHorisontal, PaneInsufficientSelections, 10, 7, false, {}},
        {"incompatible in X",
         bxBinarySeriesHorisontal,
         PaneInsufficientSelections,
         10,
         0,
         false,
         {tools, "Bx_InsufficientSelections_X-Y Horizontal Scatter series", "IncompatibleVariableCombination0", close}},
        {"contour labels, contour",
         bxContourXYID,
         PaneTwoOrFewerContourLabels,
         0,
         -1,
         false,
         {tools, "bx_Two_Or_Less_ContourLablesWereOutput", close}},
        {"contour labels, other", bxContourMapID, PaneTwoOrFewerContourLabels, 0, -1, false, {}},
        {"narrow bars", bxHorizontalLineID, PaneBarsTooNarrow, 0, -1, false, {tools, "Bars Are Too Narrow", close}},
        {"fixed text",
         bxTernaryScatterID,
         PaneTernaryErrorBarUnable,
         0,
         -1,
         false,
         {"bx_Ternary_ErrorBar_Unable_To_Draw_Message"}},
        {"no message", bxHorizontalLineID, PaneNoMessage, 0, -1, false, {}},
        {"past the last code",
         bxHorizontalLineID,
         static_cast<ViewerPaneErrorCondition>(kLastViewerPaneErrorCondition + 1),
         0,
         -1,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        viewer->chart.chartType = c.chartType;
        viewer->drawing.paneProblemKind = c.kind;
        viewer->drawing.paneProblemSlot = c.slot;
        viewer->chart.dataView->SetVirtualDatabaseFilterState(c.filter ? 1 : 0, "Tall");
        EXPECT_EQ(Compose(c.condition), c.keys);
    }
}

TEST_F(PaneMessagesTest, RaisingClearsTheProblemAndOnlyTheActiveChartOnScreenReports)
{
    viewer->chart.chartType = bxBinarySeriesHorisontal;
    viewer->drawing.paneProblemKind = 10;
    viewer->drawing.paneProblemSlot = 7;
    DrawActiveChart(PaneInsufficientSelections);
    EXPECT_EQ(viewer->paneMessages.postedCount, 0);
    EXPECT_EQ(viewer->drawing.paneProblemKind, 0);
    EXPECT_EQ(viewer->drawing.paneProblemSlot, -1);

    // Another chart of the page, and an export, stay silent and leave the problem alone.
    viewer->drawing.paneProblemKind = 1;
    viewer->DrawViewerGraphPaneTips(PaneInsufficientSelections, nullptr);
    viewer->drawing.drawingActiveChart = 1;
    viewer->drawing.renderingOutput = 1;
    viewer->DrawViewerGraphPaneTips(PaneInsufficientSelections, nullptr);
    viewer->drawing.renderingOutput = 0;
    viewer->drawing.drawingActiveChart = 0;
    EXPECT_EQ(viewer->drawing.paneProblemKind, 1);
    EXPECT_TRUE(viewer->paneMessages.pending.empty());
}

TEST_F(PaneMessagesTest, TheSameConditionOverRedrawsIsPostedOnceAndAgainAfterAGoodDrawing)
{
    viewer->chart.chartType = bxBinaryScatterID;
    for (int redraw = 0; redraw < 3; ++redraw) DrawActiveChart(PaneNoValidData);
    EXPECT_EQ(viewer->paneMessages.postedCount, 1);
    DrawActiveChart(PaneInsufficientSelections);   // another condition: a new message
    EXPECT_EQ(viewer->paneMessages.postedCount, 2);
    DrawActiveChart(std::nullopt);  // drawn without a condition: the pane forgets its message
    DrawActiveChart(PaneInsufficientSelections);
    EXPECT_EQ(viewer->paneMessages.postedCount, 3);
}

TEST_F(PaneMessagesTest, APassBeforeThePostingReplacesTheMessageOfTheOneBefore)
{
    viewer->chart.chartType = bxBinaryScatterID;
    // Two passes before the timer posts: a refused one, then a clean one.
    auto pass = [&](std::optional<ViewerPaneErrorCondition> condition) {
        viewer->drawing.drawingActiveChart = 1;
        viewer->NoteThePaneDrawn(viewer->drawing.currentPaneID);
        if (condition) viewer->DrawViewerGraphPaneTips(*condition, nullptr);
        viewer->drawing.drawingActiveChart = 0;
    };
    const int64_t pane = viewer->drawing.currentPaneID;
    viewer->paneMessages.posted.clear();
    viewer->paneMessages.postedCount = 0;
    pass(PaneNoValidData);
    pass(std::nullopt);
    viewer->PostThePendingPaneMessages();
    EXPECT_EQ(viewer->paneMessages.postedCount, 0);
    EXPECT_EQ(viewer->paneMessages.posted.count(pane), 0u);
    // And the other way round: the later pass's own message is the one posted.
    pass(PaneNoValidData);
    pass(PaneInsufficientSelections);
    viewer->PostThePendingPaneMessages();
    ASSERT_EQ(viewer->paneMessages.posted.count(pane), 1u);
    EXPECT_EQ(viewer->paneMessages.posted[pane].keys, Compose(PaneInsufficientSelections));
}

TEST_F(PaneMessagesTest, APassPostsAfterItEndsThroughTheEventLoop)
{
    viewer->chart.chartType = bxBinaryScatterID;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->paneMessages.drawn.size(), 1u);
    EXPECT_NE(viewer->paneMessages.timer, nullptr);
    viewer->PostThePendingPaneMessages();
    EXPECT_TRUE(viewer->paneMessages.drawn.empty());
    // The scatter without its picks raised its condition during the pass.
    EXPECT_EQ(viewer->paneMessages.postedCount, 1);
}

TEST_F(PaneMessagesTest, EveryKeyIsInTheShippedDisplayMessages)
{
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages(const_cast<char*>("Bx_ErrorMessages.txt")));
    // Most keys come back for many types and conditions: kept once each as they come, in
    // their order, rather than sorted out of every answer at the end.
    std::set<std::string> all;
    for (int32_t type = 0; type <= 145; ++type) {
        viewer->chart.chartType = type;
        for (int condition = PaneInsufficientSelections; condition <= kLastViewerPaneErrorCondition; ++condition)
            for (int32_t kind : {0, 1, 2, 10})
                for (int32_t slot = -1; slot <= 3; ++slot) {
                    viewer->drawing.paneProblemKind = kind;
                    viewer->drawing.paneProblemSlot = slot;
                    for (std::string& key : Compose(static_cast<ViewerPaneErrorCondition>(condition)))
                        all.insert(std::move(key));
                }
    }
    ASSERT_FALSE(all.empty());
    for (const std::string& key : all) {
        if (key.rfind("bx_Ternary", 0) == 0 || key.rfind("bx_SomeObjects", 0) == 0) continue;   // fixed texts
        EXPECT_NE(app->GetPointerToMessageListInGlobalMessageList(key.c_str()), nullptr) << key;
    }
}

// The hint of too few picks is raised with some of a chart's variables chosen as well as
// with none: its shipped text must hold for both, for the chart types with a text of
// their own and for those that share the general one.
TEST_F(PaneMessagesTest, TheShippedTextOfTooFewPicksHoldsWhenSomeAreChosen)
{
    app->SetTheDisplayMessages(app->LoadAndCreateListOfDisplayMessages(const_cast<char*>("Bx_ErrorMessages.txt")));
    viewer->drawing.paneProblemKind = 0;
    viewer->drawing.paneProblemSlot = -1;
    for (int32_t type : {24, 110, 51, 122, 123, 127, 129, 137, 143, 145}) {
        viewer->chart.chartType = type;
        std::vector<SearchableBxNamedObjectList*> lists;
        for (const std::string& key : Compose(PaneInsufficientSelections))
            lists.push_back(app->GetPointerToMessageListInGlobalMessageList(key.c_str()));
        std::string text;
        ASSERT_TRUE(app->ComposeTheHintText(lists.data(), static_cast<int>(lists.size()), &text)) << type;
        EXPECT_NE(text.find("cannot be drawn from the variables selected"), std::string::npos) << type << ": " << text;
        EXPECT_EQ(text.find("No variables are selected"), std::string::npos) << type << ": " << text;
        EXPECT_NE(text.find("Variables & Plot Options palette"), std::string::npos) << type << ": " << text;
    }
}

// The dark pixels of a band through the middle of the chart's pane, away from its frame.
int InkAcrossThePane(ViewerInteraction* viewer)
{
    const longRect f = viewer->chart.frame;
    const int32_t dx = viewer->drawing.globalOffset[0], dy = viewer->drawing.globalOffset[1];
    const int32_t middle = (f.top + f.bottom) / 2 + dy;
    int ink = 0;
    for (int32_t v = middle - 12; v <= middle + 12; ++v)
        for (int32_t h = f.left + dx + 10; h < f.right + dx - 10; ++h) {
            const uint32_t pixel = ProbePortPixel(viewer->GetBaseWindowPort(), h, v) & 0xFFFFFF;
            ink += ((pixel >> 16) & 0xFF) < 0xA0 && ((pixel >> 8) & 0xFF) < 0xA0 && (pixel & 0xFF) < 0xA0;
        }
    return ink;
}

// An id without a chart type draws the empty pane and posts nothing.
TEST_F(PaneMessagesTest, AnIdWithoutAChartTypeLeavesItsPaneEmptyAndSaysNothing)
{
    viewer->chart.chartType = bxStratigraphic2ID;
    viewer->paneMessages.posted.clear();
    viewer->paneMessages.postedCount = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->PostThePendingPaneMessages();
    ASSERT_GT(viewer->chart.frame.right, viewer->chart.frame.left) << "the chart has its pane";
    EXPECT_EQ(InkAcrossThePane(viewer), 0) << "the pane stays empty";
    EXPECT_EQ(viewer->paneMessages.postedCount, 0);
}

} // namespace
