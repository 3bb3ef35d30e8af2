// Selection marks of the frames pass: which chart and legend handles are drawn and which
// are recorded for resizing, the active pane's corners under other tools, and the frame
// around all selected items with its recorded handles, kept up with texts that the pass
// measures afresh.

#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/collections/TypedLists.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SourceFolder.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class FramesTest : public HeadlessViewerTest {
protected:
    void SetUp() override
    {
        HeadlessViewerTest::SetUp();
        SizeTheWindowAtFullScale(viewer, 700, 600);
        SetChartTypeByID(viewer, bxBinaryScatterID);
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->chart.frame = longRect{150, 300, 100, 400};
        viewer->chart.legendRect[0] = longRect{320, 380, 100, 200};
    }
    void UseTool(int tool) { SetSelectedTool(viewer, tool); }
    // The arrow in hand and nothing of the chart selected, so that only page texts are.
    void ArrowOverPageTextsOnly()
    {
        UseTool(3);
        viewer->chart.frameSelected = 0;
        viewer->chart.legendSelected[0] = 0;
    }
    // One press of the selection pointer at `from` (page units), dragged by (dh, dv) in four
    // steps on the fake clock, as the click engine hands it on.
    void PressAndDrag(Point from, int dh, int dv)
    {
        const int16_t ox = int16_t(viewer->drawing.globalOffset[0]), oy = int16_t(viewer->drawing.globalOffset[1]);
        const Point at{int16_t(from.v + oy), int16_t(from.h + ox)};
        std::vector<Point> path{at};
        for (int i = 1; i <= 4; ++i) path.push_back(Point{int16_t(at.v + dv * i / 4), int16_t(at.h + dh * i / 4)});
        path.push_back(path.back());
        UseFakeClock(0);
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        if (GetNextEvent(mDownMask, &e)) {
            viewer->SetNewUndoSetFlag(1);
            viewer->DidSelectOrDeselectOrMoveOrResizeOccur(at, e.where, 0, 0, 0, 0);
            while (PointerPathPlaying()) GetNextEvent(everyEvent, &e);
        }
        FlushEvents(everyEvent, 0);
        UseRealClock();
    }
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

std::string FrameText(const Rect& r)
{
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right);
}

bool SameFrame(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

TEST_F(FramesTest, TheFrameAroundTheSelectionFollowsTextsRemeasuredByTheNextPass)
{
    // A text's box is measured when it is drawn, so the frame stored with the selection is
    // stale after a change of size, style or rotation (and after its Undo) until the pass
    // that draws it; that pass brings the frame and its recorded handles along.
    ArrowOverPageTextsOnly();
    BXOtherPlotObjects* first = AddPageObject(viewer, kPageObjectTextLine, longRect{100, 112, 100, 160}, true);
    BXOtherPlotObjects* second = AddPageObject(viewer, kPageObjectTextLine, longRect{200, 212, 300, 360}, true);
    auto boxes = [&] {
        longRect u{}, v{};
        EXPECT_TRUE(first->GetFrameSurroundingText(&u));
        EXPECT_TRUE(second->GetFrameSurroundingText(&v));
        return Rect{int16_t(std::min(u.top, v.top)), int16_t(std::min(u.left, v.left)),
                    int16_t(std::max(u.bottom, v.bottom)), int16_t(std::max(u.right, v.right))};
    };
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"Size 24", [&] { viewer->DoFontSize(24); }},
        {"Bold", [&] { viewer->DoFontStyle(kBXBold, 0); }},
        {"Rotate 90 clockwise", [&] { viewer->DoVieweRotate90CW(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        viewer->SetNewUndoSetFlag(1);
        for (BXOtherPlotObjects* o : {first, second}) {
            o->SetText("Selected words");
            o->SetFontSize(12);
            o->SetFontStyle(kBXPlain);
            o->SetTextOrientation(0);
            o->SetSelected(1);
        }
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        viewer->StoreTheEncapsulatingFrame();
        const Rect before = viewer->window.encapsulatingFrame;
        ASSERT_TRUE(SameFrame(before, boxes())) << FrameText(before);

        viewer->SetNewUndoSetFlag(1);
        c.change();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        const Rect after = boxes();
        ASSERT_FALSE(SameFrame(after, before)) << "the change re-measures the texts";
        EXPECT_TRUE(SameFrame(viewer->window.encapsulatingFrame, after))
            << FrameText(viewer->window.encapsulatingFrame) << " for " << FrameText(after);
        // The bottom-right handle, the second of its stack, sits on the new corner.
        RectStack* corners = viewer->window.frameStacks[0];
        ASSERT_NE(corners, nullptr);
        ASSERT_EQ(corners->Howmany(), 2);
        const int16_t dx = int16_t(viewer->drawing.globalOffset[0]), dy = int16_t(viewer->drawing.globalOffset[1]);
        EXPECT_EQ(corners->GetItem(1)->left, after.right + dx - 4);
        EXPECT_EQ(corners->GetItem(1)->top, after.bottom + dy - 4);

        viewer->DoUndoCommand();
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        EXPECT_TRUE(SameFrame(viewer->window.encapsulatingFrame, before))
            << "after Undo: " << FrameText(viewer->window.encapsulatingFrame);
        EXPECT_EQ(first->IsSelected() + second->IsSelected(), 2) << "a pass changes no selection";
    }

    // A press on the grown frame's bottom-right handle, beyond the old frame, drags that
    // corner: the texts' frames are mapped from the grown frame to the dragged one (read
    // before a pass measures them again).
    viewer->SetNewUndoSetFlag(1);
    viewer->DoFontSize(24);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const Rect grown = viewer->window.encapsulatingFrame;
    longRect near{}, far{};
    ASSERT_TRUE(first->GetFrameSurroundingText(&near));
    ASSERT_TRUE(second->GetFrameSurroundingText(&far));
    PressAndDrag(Point{grown.bottom, grown.right}, 40, 40);
    longRect nearAfter{}, farAfter{};
    ASSERT_TRUE(first->GetFrameSurroundingText(&nearAfter));
    ASSERT_TRUE(second->GetFrameSurroundingText(&farAfter));
    EXPECT_EQ(nearAfter.left, near.left) << "the text at the fixed corner stays";
    EXPECT_EQ(nearAfter.top, near.top);
    // The other text's corner keeps its place in the frame grown by 40 each way.
    const double w = grown.right - grown.left, h = grown.bottom - grown.top;
    EXPECT_NEAR(farAfter.left, grown.left + (far.left - grown.left) * (w + 40) / w, 1.0);
    EXPECT_NEAR(farAfter.top, grown.top + (far.top - grown.top) * (h + 40) / h, 1.0);
    EXPECT_EQ(first->IsSelected() + second->IsSelected(), 2) << "a frame handle changes no selection";
}

TEST_F(FramesTest, TheFrameAroundMovedTextsIsTheirsOnceTheyAreMeasuredAgain)
{
    // A moved text keeps its old right side and top until it is drawn; the frame stored
    // right after the move, turned inside out by a move farther than the texts are wide,
    // is still brought up to them by the next pass.
    ArrowOverPageTextsOnly();
    BXOtherPlotObjects* first = AddPageObject(viewer, kPageObjectTextLine, longRect{100, 112, 100, 160}, true);
    BXOtherPlotObjects* second = AddPageObject(viewer, kPageObjectTextLine, longRect{200, 212, 100, 160}, true);
    for (BXOtherPlotObjects* o : {first, second}) {
        o->SetText("Moved words");
        o->SetSelected(1);
    }
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    viewer->StoreTheEncapsulatingFrame();
    longRect box{};
    ASSERT_TRUE(second->GetFrameSurroundingText(&box));
    const int width = box.right - box.left;
    PressAndDrag(Point{int16_t((box.top + box.bottom) / 2), int16_t(box.left + 5)}, 3 * width, 30);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    longRect u{}, v{};
    ASSERT_TRUE(first->GetFrameSurroundingText(&u));
    ASSERT_TRUE(second->GetFrameSurroundingText(&v));
    ASSERT_EQ(v.left, box.left + 3 * width) << "the set moved";
    const Rect expected{int16_t(std::min(u.top, v.top)), int16_t(std::min(u.left, v.left)),
                        int16_t(std::max(u.bottom, v.bottom)), int16_t(std::max(u.right, v.right))};
    EXPECT_TRUE(SameFrame(viewer->window.encapsulatingFrame, expected))
        << FrameText(viewer->window.encapsulatingFrame) << " for " << FrameText(expected);
    EXPECT_EQ(viewer->window.frameStacks[0] ? viewer->window.frameStacks[0]->Howmany() : 0, 2) << "its handles drawn";
}

} // namespace
