// The page's layers: plottable counts and chart numbers (one by one and indexed in one
// walk), anchors repaired behind the last anchor, the layer manager's stack and the rebuild
// from a reordered stack, and the stack's cursor walks.
#include "foundation/collections/PointerList.h"
#include "viewer/core/tests/PageLayersFixture.h"
#include "viewer/pageobjects/PlotableObjectStack.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Tests how the page's ordered object list stands for layers, with an anchor marking the place of
// each chart among the other objects. The tests build small pages by hand, then check the counts
// and numbers derived from the list, the repair of missing anchors, and a reorder that goes
// through the layer stack back into the page. The stack's cursor is tested by itself, without a
// viewer. Positions in the list matter throughout, so the order of the Add calls is part of each
// test.
class PageLayers : public PageLayersFixture {
protected:
    BXOtherPlotObjects* Add(int kind) { return AddPageObject(viewer, kind, longRect{10, 50, 10, 50}); }
    BXOtherPlotObjects* Item(int i) { return static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i)); }
};

} // namespace

TEST_F(PageLayers, CountsAndChartNumbers)
{
    // The fixture's page already holds objects, which would shift the counts and numbers below.
    EmptyThePage(viewer);
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 1) << "an empty page answers 1";
    std::unique_ptr<PlotableObjectStack> empty(viewer->CreatePlotableObjectStack());
    EXPECT_EQ(empty->Howmany(), 0);

    BXOtherPlotObjects* first = Add(kPageObjectChartAnchor);
    BXOtherPlotObjects* rect = Add(2);
    auto* group = Add(kPageObjectGroup);
    BXOtherPlotObjects* inner = Add(kPageObjectChartAnchor);
    inner->SetMemberFlag(1);   // an anchor inside a group
    BXOtherPlotObjects* last = Add(kPageObjectChartAnchor);
    BXOtherPlotObjects* gone = Add(4);
    gone->SetObjectAsUndoableDeleted();
    // Four of the six count: first, rect, group and last. The anchor inside the group and the
    // deleted object are left out.
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(0), 4);
    EXPECT_EQ(viewer->HowmanyPlottableGraphicObjectsOfThisType(3), 5);
    EXPECT_EQ(viewer->GetTheLiveChartNumberWhichCorrepondToThis(first), 0);
    EXPECT_EQ(viewer->GetTheLiveChartNumberWhichCorrepondToThis(last), 2) << "the grouped anchor counts";
    // An object that is no anchor gets the number of anchors before it, here 1. An object that is
    // not on the page gets 0, the same answer as the first chart, so 0 does not prove that an
    // object was found.
    EXPECT_EQ(viewer->GetTheLiveChartNumberWhichCorrepondToThis(rect), 1);
    BXOtherPlotObjects stranger(viewer);
    EXPECT_EQ(viewer->GetTheLiveChartNumberWhichCorrepondToThis(&stranger), 0);
    EXPECT_EQ(viewer->GetPlottableObjectNumber(3), last);
    // This look-up passes over the grouped anchor, so last is number 1 here, though the look-up
    // from object to chart number above gives it 2. The two are not inverses when a group holds an
    // anchor.
    EXPECT_EQ(viewer->GetOtherPlotObjectWhichCorrespondToThisLiveChart(1), last) << "but is not plottable";
    // The index a pass takes in one walk answers as the look-ups by index do.
    ViewerInteraction::PlottableObjectIndex index;
    viewer->IndexThePlottableObjects(&index);
    ASSERT_EQ(index.objects.size(), 4u);
    for (long k = 0; k < 4; ++k) {
        EXPECT_EQ(index.Object(k), viewer->GetPlottableObjectNumber(k)) << k;
        EXPECT_EQ(index.chartNumbers[static_cast<size_t>(k)],
                  viewer->GetTheLiveChartNumberWhichCorrepondToThis(index.Object(k)))
            << k;
    }
    // An index past either end answers null, so callers need no range check of their own.
    EXPECT_EQ(index.Object(4), nullptr);
    EXPECT_EQ(index.Object(-1), nullptr);
    (void)group;
}

TEST_F(PageLayers, MissingAnchorsGoBehindTheLastAnchor)
{
    AddChart();
    AddChart();   // three charts, three anchors
    EmptyThePage(viewer);
    // New anchors are placed relative to an existing one, so a page without any cannot be repaired
    // and the answer is 0.
    EXPECT_EQ(viewer->EnsureThatOtherListContainTheRightNumberOfLiveRefs(), 0) << "no anchor at all";
    Add(2);
    BXOtherPlotObjects* anchor = Add(kPageObjectChartAnchor);
    BXOtherPlotObjects* text = Add(0);
    EXPECT_EQ(viewer->EnsureThatOtherListContainTheRightNumberOfLiveRefs(), 1);
    // Three objects plus the two missing anchors make five. The new ones take places 2 and 3, and
    // the text moves from 2 to 4, still in front of the charts.
    ASSERT_EQ(viewer->pages.objects->Howmany(), 5);
    EXPECT_EQ(Item(1), anchor);
    EXPECT_EQ(Item(2)->GetState(), kPageObjectChartAnchor);
    EXPECT_EQ(Item(3)->GetState(), kPageObjectChartAnchor);
    EXPECT_EQ(Item(4), text);
    Add(kPageObjectChartAnchor);
    EXPECT_EQ(viewer->EnsureThatOtherListContainTheRightNumberOfLiveRefs(), 1) << "surplus anchors stay";
    EXPECT_EQ(viewer->pages.objects->Howmany(), 6);
}

TEST_F(PageLayers, AReorderSwappingTwoAnchorsKeepsTheActiveChart)
{
    // Set before AddChart, while the first chart is still the loaded one; afterwards chart.frame
    // belongs to the new chart.
    viewer->chart.frame = longRect{10, 110, 10, 210};
    AddChart(24, longRect{300, 400, 10, 210});   // c0 and c1, c1 active
    ASSERT_EQ(Anchors(), 2);
    const std::string active = viewer->chart.name;
    Add(2);
    std::unique_ptr<PlotableObjectStack> stack(viewer->CreatePlotableObjectStack());
    ASSERT_EQ(stack->Howmany(), 3);
    EXPECT_EQ(stack->GetItem(1)->active, 1);
    EXPECT_EQ(stack->GetItem(1)->frame, &viewer->chart.frame) << "the loaded chart's pane is the window's";
    // Places 0 and 1 change over and the rectangle stays at 2. The active chart must keep its
    // identity rather than its number, so activeChart and loadedChart go from 1 to 0.
    long order[3] = {1, 0, 2};
    ASSERT_EQ(viewer->RebuildTheMainPlotStackFromPlotableObjectStackAndIndex(stack.get(), order), 1);
    EXPECT_EQ(viewer->pages.activeChart, 0);
    EXPECT_EQ(viewer->pages.loadedChart, 0);
    EXPECT_EQ(std::string(viewer->chart.name), active);
    EXPECT_EQ(Names().substr(0, active.size()), active);
}

TEST(PlotableObjectStackTest, CursorWalks)
{
    PlotableObjectStack s;
    EXPECT_EQ(s.Howmany(), 0);
    EXPECT_EQ(s.GetFirst(), nullptr);
    EXPECT_EQ(s.GetLast(), nullptr);
    EXPECT_EQ(s.GetItem(0), nullptr);
    PlotableObject r[3];
    for (int i = 0; i < 3; ++i) {
        // The field serves as a label: 1, 2 and 3 tell the records apart in the walks.
        r[i].selected = uint8_t(i + 1);
        EXPECT_EQ(s.Push(&r[i]), 1);
    }
    EXPECT_EQ(s.GetCursorIndex(), 2);
    EXPECT_EQ(s.GetItem(0)->selected, 1);
    EXPECT_EQ(s.GetCursorIndex(), 0);
    // GetItem moves the cursor as well as answering, so the walk back starts before the last
    // record and yields 2, then 1, then null.
    s.GetItem(2);
    std::string walk;
    for (PlotableObject* p = s.GetPrevious(); p; p = s.GetPrevious()) walk += char('0' + p->selected);
    EXPECT_EQ(walk, "21");
    EXPECT_EQ(s.GetFirst()->selected, 1);
    EXPECT_EQ(s.GetNext()->selected, 2);
    EXPECT_EQ(s.GetNext()->selected, 3);
    EXPECT_EQ(s.GetNext(), nullptr);
    PlotableObject out;
    EXPECT_EQ(s.Pop(&out), 1);
    EXPECT_EQ(out.selected, 3);
    // Removing a record leaves the cursor on the new last one: 1 after the Pop, then -1 once two
    // Drops have emptied the stack.
    EXPECT_EQ(s.GetCursorIndex(), 1);
    EXPECT_EQ(s.Drop(), 1);
    EXPECT_EQ(s.Drop(), 1);
    EXPECT_EQ(s.GetCursorIndex(), -1);
    EXPECT_EQ(s.Pop(&out), 0);
}
