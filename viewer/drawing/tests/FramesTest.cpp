// Selection marks of the frames pass: which chart and legend handles are drawn and which
// are recorded for resizing, the active pane's corners under other tools, and the frame
// around all selected items with its recorded handles.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/TypedLists.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

class FramesTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->chart.frame = longRect{150, 300, 100, 400};
        viewer->chart.legendRect[0] = longRect{320, 380, 100, 200};
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // The handles recorded in stacks 0 to 3 by the last pass.
    std::vector<long> Recorded()
    {
        std::vector<long> n;
        for (int k = 0; k < 4; ++k) n.push_back(viewer->window.frameStacks[k] ? viewer->window.frameStacks[k]->Howmany() : 0);
        return n;
    }
};

TEST_F(FramesTest, OnlyUnlockedSelectedChartsUnderTheSelectionToolRecordTheirHandles)
{
    const struct {
        const char* what;
        int tool;
        int selected, locked, legendSelected, highlight;
        std::vector<long> recorded;
    } cases[] = {
        {"selected chart", 3, 1, 0, 0, 0, {2, 2, 2, 2}},
        {"locked chart", 3, 1, 1, 0, 0, {0, 0, 0, 0}},
        {"unselected chart, selected legend", 3, 0, 0, 1, 0, {0, 0, 0, 0}},
        {"another tool, highlighted pane", 0, 1, 0, 1, 1, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseTool(c.tool);
        viewer->chart.frameSelected = c.selected;
        viewer->chart.frameLocked = c.locked;
        viewer->chart.legendShown[0] = 1;
        viewer->chart.legendSelected[0] = c.legendSelected;
        viewer->drawing.highlightActivePane = c.highlight;
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_EQ(Recorded(), c.recorded);
    }
    // The recorded corners of the chart: 8 by 8 from 3 before the corner.
    UseTool(3);
    viewer->chart.frameSelected = 1;
    viewer->chart.frameLocked = 0;
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect* topLeft = viewer->window.frameStacks[0]->GetItem(0);
    ASSERT_NE(topLeft, nullptr);
    EXPECT_EQ(topLeft->left, 97);
    EXPECT_EQ(topLeft->top, 147);
    EXPECT_EQ(topLeft->right, 105);
    EXPECT_EQ(topLeft->bottom, 155);
}

TEST_F(FramesTest, TheFrameAroundTheSelectionLeavesGapsAndRecordsEightHandles)
{
    UseTool(3);
    viewer->window.encapsulatingFrame = Rect{200, 100, 300, 300};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Recorded(), (std::vector<long>{2, 2, 2, 2}));
    const Rect* middle = viewer->window.frameStacks[3]->GetItem(0);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->left, 98);
    EXPECT_EQ(middle->top, 248);
    // Dark grey dashes along the left side, nothing in its middle gap.
    int dashed = 0;
    for (int v = 206; v < 248; ++v)
        dashed += (ProbePortPixel(viewer->GetBaseWindowPort(), 100, v) & 0xFFFFFF) == 0x4F4F4F;
    EXPECT_GT(dashed, 0);
    EXPECT_NE(ProbePortPixel(viewer->GetBaseWindowPort(), 100, 250) & 0xFFFFFF, 0x4F4F4Fu);
    (void)SnapshotPortToPNG(viewer->GetBaseWindowPort(), QuorelSourcePath("/build/viewer-frames.png").c_str());
    // Without a rectangle nothing is drawn or recorded.
    viewer->window.encapsulatingFrame = Rect{-1, -1, -1, -1};
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(Recorded(), (std::vector<long>{0, 0, 0, 0}));
}

} // namespace
