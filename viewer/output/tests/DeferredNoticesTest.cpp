// The delayed redraw's notices to the viewer's source, in order, and the contextual-menu
// actions on the selected variables (hot links, the first polygon list).
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/records/ChartTypeTable.h"

#include <string>
#include <vector>

namespace {

// A source that writes down what the viewer's notices make it do.
class NotedSource : public HeadlessWorksheet {
public:
    using HeadlessWorksheet::HeadlessWorksheet;
    void DrawChangedObjects() override { notes.push_back("objects"); }
    void VariableSelectionsChanged() override { notes.push_back("selections"); }
    std::vector<std::string> notes;
};

class DeferredNoticesTest : public HeadlessViewerLayersTest {
protected:
    // SetUp reads noted right after the base SetUp, so the pointer has to be stored here, while
    // the fixture builds its source. The columns count from zero: Weight is 1 and Age is 2 in the
    // hot link test.
    HeadlessWorksheet* MakeTheSource() override
    {
        noted = new NotedSource("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                         {"Weight", kBXSubNumbers, {"60", "70", "80"}},
                                         {"Age", kBXSubNumbers, {"30", "40", "50"}}});
        return noted;
    }
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns here, before noted, which may still be null,
        // is used.
        ASSERT_NO_FATAL_FAILURE(HeadlessViewerLayersTest::SetUp());
        // Drops whatever was noted during setup, so a test that expects no notes starts from an
        // empty list.
        noted->notes.clear();
    }
    // The fixture's source, as its own class.
    NotedSource* noted = nullptr;
};

TEST_F(DeferredNoticesTest, EachNoticeCodeTellsTheSourceItsNoticesInOrderOnce)
{
    // The codes combine as bits: 3 is 1 | 2 and gives both notices, objects before selections.
    const struct {
        int32_t code;
        std::vector<std::string> notes;
    } cases[] = {
        {0, {}},
        {1, {"objects"}},
        {2, {"selections"}},
        {3, {"objects", "selections"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        noted->notes.clear();
        // The code is set and the message called directly, so the case doesn't depend on a timer
        // or the event loop.
        viewer->drawing.delayedAction = c.code;
        viewer->DelayedRedrawMessage();
        EXPECT_EQ(noted->notes, c.notes);
        EXPECT_EQ(viewer->drawing.delayedAction, 0);
        // Told once: a second delayed redraw has nothing to tell.
        noted->notes.clear();
        viewer->DelayedRedrawMessage();
        EXPECT_TRUE(noted->notes.empty());
    }
}

TEST_F(DeferredNoticesTest, TheRedrawAgainFlagIsConsumed)
{
    // No notice code is set here, so the flag alone must not reach the source.
    viewer->redrawAgain = 1;
    viewer->DelayedRedrawMessage();
    EXPECT_EQ(viewer->redrawAgain, 0);
    EXPECT_TRUE(noted->notes.empty());
}

TEST_F(DeferredNoticesTest, PageToolsLeaveTheSelectedVariablesAlone)
{
    for (int tool : {2, 3, 5}) {
        SetSelectedTool(viewer, tool);
        // With a page tool both actions return the tool's number less one: 1, 2 and 4 for tools 2,
        // 3 and 5.
        EXPECT_EQ(viewer->HotlinkOrToggleHotLinkForSelectedVariables(1), tool - 1);
        EXPECT_EQ(viewer->DoViewerRemoveSelectedPolygonsFromVierToolsPolygonSelectionList(), tool - 1);
    }
    EXPECT_TRUE(noted->notes.empty());
}

TEST_F(DeferredNoticesTest, HotLinksChangeOnlyForAChartThatCanBeAThematicMaster)
{
    SetSelectedTool(viewer, 0);
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    VariableDescription* weight = view->GetVariableDescriptionForTableWindow(1L);
    VariableDescription* age = view->GetVariableDescriptionForTableWindow(2L);
    ASSERT_NE(weight, nullptr);
    ASSERT_NE(age, nullptr);
    weight->SetVariableSelectionState(1);
    // Both states are read first because the checks below are relative to them, whatever the
    // defaults are.
    const int weightBefore = weight->DoYouHaveDefinedLineOrFillProperties();
    const int ageBefore = age->DoYouHaveDefinedLineOrFillProperties();

    SetChartTypeByID(viewer, bxBinaryScatterID);
    ASSERT_FALSE(ViewerInteraction::CanThisBeAThematicMaster(24));
    // The result is 0 here and also below where the toggle happens, so only the variable's state
    // and the notes tell the two apart.
    EXPECT_EQ(viewer->HotlinkOrToggleHotLinkForSelectedVariables(-1), 0);
    EXPECT_EQ(weight->DoYouHaveDefinedLineOrFillProperties(), weightBefore);
    EXPECT_TRUE(noted->notes.empty());

    // Takes the lowest chart type that qualifies; master stays -1 if none does, and the assertion
    // after the loop stops the test.
    int32_t master = -1;
    for (int32_t type = 0; type < 146 && master < 0; ++type)
        if (ViewerInteraction::CanThisBeAThematicMaster(type)) master = type;
    ASSERT_GE(master, 0);
    SetChartTypeByID(viewer, master);
    EXPECT_EQ(viewer->HotlinkOrToggleHotLinkForSelectedVariables(-1), 0);
    EXPECT_EQ(weight->DoYouHaveDefinedLineOrFillProperties(), weightBefore ? 0 : 1) << "the selected one toggles";
    EXPECT_EQ(age->DoYouHaveDefinedLineOrFillProperties(), ageBefore) << "the others keep theirs";
    // The notes aren't cleared after the refused call, so this also shows that changing the chart
    // type added none.
    EXPECT_EQ(noted->notes, std::vector<std::string>{"selections"});
}

} // namespace
