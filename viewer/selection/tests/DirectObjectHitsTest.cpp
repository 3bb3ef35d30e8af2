// The object-by-object click handler: which object a click finds, the selection it leaves,
// and the resize of one object by a corner, an edge middle or a line end, tracked along a
// scripted pointer path on the fake clock.
#include "viewer/core/tests/PageLayersFixture.h"

#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/LongRects.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DirectObjectHitsTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        UseFakeClock(0);
        EmptyThePage(viewer);
        viewer->well.livePrintableArea = longRect{0, 600, 0, 800};
    }
    void TearDown() override
    {
        UseRealClock();
        PageLayersFixture::TearDown();
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame);
    }
    // A press at the path's first point, taken from the queue as the click handler would,
    // then the handler tracking the rest of the path.
    int Drag(const std::vector<Point>& path, int first = 0, int second = 0, int third = 0)
    {
        ScriptPointerPath(viewer->GetWindowPtr(), path, 0, 2);
        EventRecord e;
        EXPECT_TRUE(GetNextEvent(mDownMask, &e));
        Point click = path.front();
        return viewer->AreAnyOtherObjectsHitOrMoved(&click, first, second, third);
    }
    int Click(long h, long v, int first = 0, int second = 0, int third = 0)
    {
        Point click{int32_t(v), int32_t(h)};
        return viewer->AreAnyOtherObjectsHitOrMoved(&click, first, second, third);
    }
};

TEST_F(DirectObjectHitsTest, HandlesBeatInsidesAndTheTopmostInsideWins)
{
    BXOtherPlotObjects* below = Add(kPageObjectRectangle, longRect{100, 200, 100, 300});
    BXOtherPlotObjects* above = Add(kPageObjectFilledRectangle, longRect{150, 250, 150, 350});
    above->SetSelected(1);
    // The lower rectangle's right edge inside the upper one's interior.
    EXPECT_EQ(Click(300, 180), 1);
    EXPECT_EQ(below->IsSelected(), 1);
    EXPECT_EQ(above->IsSelected(), 0) << "a plain click deselects the rest";
    // Inside both: the topmost.
    EXPECT_EQ(Click(200, 180), 1);
    EXPECT_EQ(above->IsSelected(), 1);
    EXPECT_EQ(below->IsSelected(), 0);
    // The first flag adds, the second takes away; the rest stays as it was.
    EXPECT_EQ(Click(300, 180, 1, 0), 1);
    EXPECT_EQ(below->IsSelected(), 1);
    EXPECT_EQ(above->IsSelected(), 1);
    EXPECT_EQ(Click(300, 180, 0, 1), 1);
    EXPECT_EQ(below->IsSelected(), 0);
    EXPECT_EQ(above->IsSelected(), 1);
    // Nothing there.
    EXPECT_EQ(Click(500, 500), 0);
    EXPECT_EQ(above->IsSelected(), 1);
}

TEST_F(DirectObjectHitsTest, AMissOnTheBasinChartIsOfferedToItsGlobalObjects)
{
    // Without a label variable the chart has no objects of its own: the miss stays a miss.
    viewer->chart.chartType = bxNOTUSEDScatterID;
    viewer->chart.nameVariable = -1;
    TakeLog();
    EXPECT_EQ(Click(500, 500), 0);
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(DirectObjectHitsTest, CornersEdgeMiddlesAndLineEndsResizeTheObject)
{
    struct Case {
        const char* what;
        int kind;
        std::vector<Point> path;
        longRect frame;
    } cases[] = {
        {"bottom-right corner", kPageObjectRectangle, {{200, 300}, {215, 320}, {230, 340}, {230, 340}},
         longRect{100, 230, 100, 340}},
        {"top-left corner", kPageObjectOval, {{100, 100}, {90, 80}, {80, 60}, {80, 60}}, longRect{80, 200, 60, 300}},
        {"right edge middle: only the width", kPageObjectRectangle, {{150, 300}, {170, 310}, {190, 320}, {190, 320}},
         longRect{100, 200, 100, 320}},
    };
    for (const Case& c : cases) {
        BXOtherPlotObjects* o = Add(c.kind, longRect{100, 200, 100, 300});
        EXPECT_EQ(Drag(c.path), 1) << c.what;
        EXPECT_TRUE(Same(*o->GetFrame(), c.frame))
            << c.what << ": " << o->GetFrame()->top << " " << o->GetFrame()->bottom << " " << o->GetFrame()->left
            << " " << o->GetFrame()->right;
        EXPECT_EQ(o->IsSelected(), 1) << c.what;
        viewer->pages.objects->Pop(nullptr);
        delete o;
    }
}

TEST_F(DirectObjectHitsTest, ALineEndFollowsTheMouseAndTheOtherEndStays)
{
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{100, 150, 100, 200});
    line->SetOrigo(100, 100);
    line->SetLineEnd(200, 150);
    EXPECT_EQ(Drag({{150, 200}, {160, 230}, {170, 250}, {170, 250}}), 1);
    EXPECT_EQ(line->GetOrigo()->h, 100);
    EXPECT_EQ(line->GetOrigo()->v, 100);
    EXPECT_EQ(line->GetLineEnd()->h, 250);
    EXPECT_EQ(line->GetLineEnd()->v, 170);
    // A locked line stays.
    line->SetLockState(1);
    EXPECT_EQ(Drag({{170, 250}, {180, 260}, {190, 270}, {190, 270}}), 1);
    EXPECT_EQ(line->GetLineEnd()->h, 250);
}

TEST_F(DirectObjectHitsTest, WithTheFirstFlagASelectedObjectDragsTheWholeSelection)
{
    BXOtherPlotObjects* a = Add(kPageObjectFilledRectangle, longRect{100, 150, 100, 200});
    BXOtherPlotObjects* b = Add(kPageObjectFilledRectangle, longRect{300, 350, 300, 400});
    BXOtherPlotObjects* locked = Add(kPageObjectFilledRectangle, longRect{400, 450, 400, 500});
    a->SetSelected(1);
    b->SetSelected(1);
    locked->SetSelected(1);
    locked->SetLockState(1);
    viewer->chart.chartType = bxBinaryScatterID;
    viewer->chart.frame = longRect{500, 550, 500, 600};
    viewer->chart.frameSelected = 1;
    const longRect pane = viewer->chart.frame;
    EXPECT_EQ(Drag({{125, 150}, {135, 160}, {145, 170}, {145, 170}}, 1), 1);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{120, 170, 120, 220}));
    EXPECT_TRUE(Same(*b->GetFrame(), longRect{320, 370, 320, 420})) << "the other selected object follows";
    EXPECT_TRUE(Same(*locked->GetFrame(), longRect{400, 450, 400, 500})) << "a locked object stays put";
    EXPECT_EQ(viewer->chart.frame.top, pane.top + 20) << "the selected pane follows";
    EXPECT_EQ(viewer->chart.frame.left, pane.left + 20);
}

} // namespace
