// Selection of page objects, chart panes and legends through one click's snapshot: hit codes
// by kind, the choice between overlapping items, deselection by modifiers, chart groups,
// Select All, the dragged rectangles and their frame, and the move and resize of the
// selection with its chart undo records.
#include "viewer/core/tests/PageLayersFixture.h"

#include "foundation/collections/NamedObjectList.h"
#include "viewer/pageobjects/UndoStore.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/selection/SecondLegend.h"
#include "viewer/selection/SelectionClass.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "tests/support/LongRects.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Each test builds a small page, photographs its stacking order into a SelectionClass and feeds
// that snapshot through the steps of an arrow-tool click or straight into a move, resize or Select
// All. The snapshot holds hit codes and rectangles for one click, while the selection itself lives
// on the page objects and chart records, so it carries over from one click to the next. Charts
// exist in two places, the window's working record and the chart list, and tests that edit one
// side copy it across before the other is read. Results are read back from object flags, chart
// records, the stored frame and the undo records.
class SelectionTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        // Emptying the page here lets the tests find the object they add at a known index, counted
        // from the topmost item.
        EmptyThePage(viewer);
    }
    BXOtherPlotObjects* Add(int kind, longRect frame)
    {
        return AddPageObject(viewer, kind, frame);
    }
    // Points are written vertical first, so {50, 150} is the vertex at x 150, y 50. The frame
    // given to Add is only a placeholder; SetFrameFromPolygon needs the vertices and therefore
    // follows SetPolygon.
    BXOtherPlotObjects* AddPolygon(std::initializer_list<Point> points)
    {
        auto* list = new SearchableBxNamedObjectList;
        int ok = 0;
        for (const Point& p : points) list->Insert(" ", new Point(p), &ok);
        BXOtherPlotObjects* o = Add(kPageObjectPolygon, longRect{0, 0, 0, 0});
        o->SetPolygon(list);
        o->SetFrameFromPolygon();
        return o;
    }
    // The one chart of a page without a chart list, type 24, its anchor on the page.
    void OneChart(longRect pane, double border = 0.0)
    {
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = pane;
        viewer->chart.borderX = viewer->chart.borderY = border;
        AddAnchor();
    }
    // Charts c0 (the page's own), c1, c2 in a chart list; c2 active and loaded.
    void ThreeCharts(longRect a, longRect b, longRect c)
    {
        viewer->chart.chartType = bxBinaryScatterID;
        // The page's own chart is filled in through the window's record before AddChart runs.
        // Afterwards that record belongs to c2, and c0 has to be reached through the list or
        // Record(0).
        viewer->chart.frame = a;
        AddAnchor();
        AddChart(24, b);
        AddChart(24, c);
    }
    // The loaded chart is read and written in the window's working copy, the others in their list
    // records. Writing through the returned reference changes that one place only; a change to the
    // loaded chart reaches the list when it is shuffled out.
    TheViewersSwapSpace& Record(long k)
    {
        return k == viewer->pages.loadedChart ? viewer->chart : *viewer->GetPointerToLiveCharsDataBlocktNo(k);
    }
    // Call this once the page is complete, since the order is built from the stack as it stands
    // now. SetStack has to precede BuildZorderList, and item 0 is the topmost object.
    std::unique_ptr<SelectionClass> Snapshot()
    {
        auto s = std::make_unique<SelectionClass>();
        s->SetStack(viewer->CreatePlotableObjectStack());
        s->BuildZorderList();
        return s;
    }
    // One click as the arrow tool makes it, without the drag: hit overview, deselection
    // unless Shift, the choice, groups, and the frame stored for a multiple selection.
    void Click(long x, long y, int shift = 0)
    {
        // A fresh snapshot per click starts without old hit codes. A Shift click can still extend
        // an earlier selection because the flags on objects and charts outlive the snapshot.
        auto s = Snapshot();
        s->BuildHitOverview(x, y, 3);
        // Deselection runs before the choice; the other way round it would wipe what the click has
        // just selected. Shift skips the call altogether instead of being passed to it.
        if (!shift) viewer->UnSelectAllSelectionsIfRequired(s.get(), 0, 0, 0);
        viewer->ModifySelectionsAccordingToHitStructure(s.get(), 0, 0, 0);
        viewer->EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(s.get());
        s->BuildRectEncapsulatingAllSelections(0, 0);
        // A frame is stored only for two or more selected parts; four times -1 stands for no
        // frame. The zero offsets above keep it in page coordinates.
        viewer->window.encapsulatingFrame =
            viewer->CountExistingSelections(s.get()) > 1 ? s->encapsulatingRect : Rect{-1, -1, -1, -1};
    }
    // Lists the records of the first undo set, or nothing when that set does not exist. The
    // pointers are borrowed: callers read them and must not delete them.
    std::vector<BXOtherObjectUndoDataStore*> UndoRecords()
    {
        std::vector<BXOtherObjectUndoDataStore*> out;
        if (VoidPointerStack* set = viewer->window.undo[0])
            for (int32_t k = 0; k < set->Howmany(); ++k)
                out.push_back(static_cast<BXOtherObjectUndoDataStore*>(set->GetItem(k)));
        return out;
    }
};

TEST(SecondLegendTest, OneSetOfChartTypesDrawsASecondLegend)
{
    for (long type : {35, 36, 37, 38, 52, 53, 56, 57, 105, 106, 107, 108, 118, 119})
        EXPECT_EQ(ChartTypeHasSecondLegend(type), 1) << type;
    // The rejected types include the direct neighbours of every accepted run, such as 34 and 39
    // around 35 to 38, or 51 and 54 around 52 and 53, so a range that is one too wide fails.
    for (long type : {-1, 0, 7, 24, 34, 39, 51, 54, 55, 58, 104, 109, 117, 120, 145, 255})
        EXPECT_EQ(ChartTypeHasSecondLegend(type), 0) << type;
}

TEST_F(SelectionTest, EachKindIsHitWhereItsShapeCounts)
{
    // The frame spans x 100 to 300 and y 100 to 200. Code 13 means inside, and whether it selects
    // depends on the kind: a filled rectangle does, an unfilled one or a line does not. Code 12
    // selects in each case here. A line counts on both diagonals of its box: at x 150 the falling
    // one is at 100 + 50 / 2 = 125, at x 250 the rising one is at 200 - 150 / 2 = 125.
    struct Case {
        const char* what;
        int kind;
        long x, y;
        uint32_t hit;
        int selected;
    } cases[] = {
        {"unfilled rectangle inside", kPageObjectRectangle, 150, 130, 13, 0},
        {"unfilled rectangle left edge", kPageObjectRectangle, 100, 130, 9, 1},
        {"unfilled rectangle corner", kPageObjectRectangle, 300, 200, 3, 1},
        {"unfilled rectangle middle handle", kPageObjectRectangle, 200, 100, 5, 1},
        {"filled rectangle inside", kPageObjectFilledRectangle, 150, 130, 13, 1},
        {"text frame inside", kPageObjectTextFrame, 150, 130, 12, 1},
        {"table inside", kPageObjectTable, 150, 130, 12, 1},
        {"line on its falling diagonal", kPageObjectLine, 150, 125, 12, 1},
        {"line on its rising diagonal", kPageObjectLine, 250, 125, 12, 1},
        {"line elsewhere in its box", kPageObjectLine, 200, 180, 13, 0},
        {"outside", kPageObjectFilledRectangle, 400, 130, 0, 0},
    };
    for (const Case& c : cases) {
        EmptyThePage(viewer);
        BXOtherPlotObjects* o = Add(c.kind, longRect{100, 200, 100, 300});
        auto s = Snapshot();
        s->BuildHitOverview(c.x, c.y, 3);
        viewer->ModifySelectionsAccordingToHitStructure(s.get(), 0, 0, 0);
        EXPECT_EQ(s->GetZorderItem(0)->mainHit, c.hit) << c.what;
        EXPECT_EQ(o->IsSelected(), c.selected) << c.what;
        EXPECT_EQ(s->selectionMade, c.selected) << c.what;
        // An item that is hit but not selected still counts, as with the inside of the unfilled
        // rectangle.
        EXPECT_EQ(s->hitCount, c.hit ? 1 : 0) << c.what;
    }
}

TEST_F(SelectionTest, ATextLineIsAMoveHitAnywhereInItsTextBoxAndNeverAHandle)
{
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, longRect{100, 120, 100, 200});
    text->SetText("Selected text");
    longRect box{};
    // The hit area is the box measured around the text, not the frame handed to Add, so the test
    // points are derived from it.
    ASSERT_TRUE(text->GetFrameSurroundingText(&box));
    auto s = Snapshot();
    const long cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
    // The centre and a point one pixel inside the top-left corner. On a rectangle the second would
    // be within the tolerance of 3 of a corner handle; here it gives the same code 12 as the
    // centre.
    for (Point p : {Point{int32_t(cy), int32_t(cx)}, Point{box.top + 1, box.left + 1}}) {
        s->BuildHitOverview(p.h, p.v, 3);
        EXPECT_EQ(s->GetZorderItem(0)->mainHit, 12u) << p.h << "," << p.v;
    }
    s->BuildHitOverview(box.right + 20, cy, 3);
    EXPECT_EQ(s->GetZorderItem(0)->mainHit, 0u);
    // Its dragged rectangle is the text box and keeps its size in a resize's feedback.
    text->SetSelected(1);
    // The snapshot is taken again because its items carry a selected flag of their own, and the
    // object's flag has changed since the first one.
    s = Snapshot();
    ASSERT_EQ(s->BuildRectVector(0, 0), 1);
    EXPECT_EQ(s->rects[0].left, box.left);
    EXPECT_EQ(s->rectKinds[0], kRectKeepsItsSize);
}

TEST_F(SelectionTest, APolygonVertexEndsTheOverviewAndIsOfferedForEditing)
{
    BXOtherPlotObjects* below = Add(kPageObjectFilledRectangle, longRect{0, 200, 0, 200});
    BXOtherPlotObjects* polygon = AddPolygon({{50, 50}, {50, 150}, {150, 150}});
    auto s = Snapshot();
    // One pixel below the vertex at (150, 50), within the tolerance of 3. The point also lies
    // inside the rectangle underneath, whose code stays 0 because the overview stops at the
    // vertex.
    s->BuildHitOverview(150, 51, 3);
    EXPECT_EQ(s->GetZorderItem(0)->mainHit, 16u);
    EXPECT_EQ(s->GetZorderItem(1)->mainHit, 0u) << "items below a polygon vertex keep no hit";
    // Starting values that are no valid index show that both outputs are really written.
    long point = -5, vertex = -5;
    EXPECT_EQ(s->GetPolygonToEdit(&point, &vertex), polygon);
    EXPECT_EQ(vertex, 1);
    EXPECT_EQ(point, 1);
    // Inside the polygon (off its outline) the filled rectangle below is hit too.
    s->BuildHitOverview(120, 90, 3);
    // The triangle covers the side where x is greater than y, and (120, 90) is over 20 pixels from
    // each side. Code 17 lets the overview go on to the items below, and the codes of the previous
    // overview have been replaced.
    EXPECT_EQ(s->GetZorderItem(0)->mainHit, 17u);
    EXPECT_EQ(s->GetZorderItem(1)->mainHit, 13u);
    viewer->ModifySelectionsAccordingToHitStructure(s.get(), 0, 0, 0);
    EXPECT_EQ(polygon->IsSelected(), 0) << "an unfilled polygon is not selected from inside";
    EXPECT_EQ(below->IsSelected(), 1);
    EXPECT_EQ(s->GetPolygonToEdit(&point, &vertex), nullptr);
}

TEST_F(SelectionTest, OverlappingChartsPreferAPlotAreaThenTheTopmost)
{
    // c0 (lowest) plot area 27..193; c1 above it, its plot area from 179 on.
    ThreeCharts(longRect{10, 210, 10, 210}, longRect{150, 350, 150, 350}, longRect{600, 700, 600, 700});
    // The plot areas quoted above fit a border measured as a fraction of the plot area and added
    // on both sides: 200 / 1.2 is about 167, leaving 17 on each side, so 27 to 193; 200 / 1.4 is
    // about 143, leaving 29, so c1's starts at 179.
    Record(0).borderX = Record(0).borderY = 0.1;
    Record(1).borderX = Record(1).borderY = 0.2;
    // Brings the list record of the loaded chart into line with the window's copy before the first
    // snapshot is taken.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    struct Case {
        const char* what;
        long x, y;
        int chart;
    } cases[] = {
        {"the lower chart's plot area under the upper chart's margin", 170, 160, 0},
        {"both plot areas: the topmost", 186, 182, 1},
        {"a handle of the lower chart beats the upper chart's plot area", 210, 210, 0},
        {"only a margin", 340, 300, 1},
    };
    for (const Case& c : cases) {
        // The selection is cleared directly, so each case starts from nothing whatever the
        // previous click chose.
        viewer->UnselectAllLiveChartsAndLegends();
        Click(c.x, c.y);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Record(k).frameSelected, k == c.chart ? 1 : 0) << c.what << ": chart " << k;
    }
}

TEST_F(SelectionTest, ALegendOfALockedOrEmptyChartIsSelectable)
{
    OneChart(longRect{10, 210, 10, 210});
    // The type matters: with one that draws no second legend, the clicks on legend 1 below would
    // find nothing.
    viewer->chart.chartType = bxBinarySeriesHorizontalDoubleY;  // one with a second legend
    viewer->chart.frameLocked = 1;
    viewer->chart.legendShown[0] = 1;
    viewer->chart.legendRect[0] = longRect{300, 350, 400, 500};
    viewer->chart.legendShown[1] = 1;
    viewer->chart.legendRect[1] = longRect{400, 450, 400, 500};
    Click(100, 100);
    EXPECT_EQ(viewer->chart.frameSelected, 0) << "the locked pane takes no click";
    Click(450, 320);
    EXPECT_EQ(viewer->chart.legendSelected[0], 1);
    viewer->chart.chartShown = 0;   // an empty pane: its legends still take clicks
    Click(450, 420);
    EXPECT_EQ(viewer->chart.legendSelected[1], 1);
    EXPECT_EQ(viewer->chart.legendSelected[0], 0);
    // Locked legends take none.
    viewer->chart.legendLocked[1] = 1;
    // Legend 1 is still selected from the last click, so it is cleared first; otherwise the check
    // could not tell a refused click from a flag left over.
    viewer->UnselectAllLiveChartsAndLegends();
    Click(450, 420);
    EXPECT_EQ(viewer->chart.legendSelected[1], 0);
}

TEST_F(SelectionTest, ASecondLegendCountsOnlyWhereTheChartDrawsOne)
{
    // legendShown[1] stays set through both clicks, and only the chart type changes between them.
    // The flag alone is therefore not enough to make a second legend clickable.
    OneChart(longRect{10, 210, 10, 210});
    viewer->chart.legendShown[1] = 1;
    viewer->chart.legendRect[1] = longRect{400, 450, 400, 500};
    Click(450, 420);
    EXPECT_EQ(viewer->chart.legendSelected[1], 0) << "chart 24 draws no second legend";
    viewer->chart.chartType = bxLineCat_2X_Val_Y_Cat_Line_ID;
    Click(450, 420);
    EXPECT_EQ(viewer->chart.legendSelected[1], 1);
}

TEST_F(SelectionTest, ModifiersDecideWhetherTheClickDeselectsFirst)
{
    OneChart(longRect{10, 210, 10, 210});
    // Shift or Option keeps the selection. Command keeps it only if the pane was selected
    // beforehand: the last two rows differ in nothing else. The colour bar's flag does not count
    // as such a selection, so in the last row it is cleared despite Command.
    struct Case {
        int shift, option, command;
        bool selectedBefore;
        bool deselected;
    } cases[] = {
        {0, 0, 0, true, true},  {1, 0, 0, true, false}, {0, 1, 0, true, false},
        {0, 0, 1, true, false}, {0, 0, 1, false, true},
    };
    for (const Case& c : cases) {
        viewer->chart.frameSelected = c.selectedBefore;
        viewer->handOver.colourBarSelected = 1;
        // Taken after the pane's flag is set, so that the item starts with the same state as the
        // chart.
        auto s = Snapshot();
        const int changes = viewer->UnSelectAllSelectionsIfRequired(s.get(), c.shift, c.option, c.command);
        EXPECT_EQ(viewer->chart.frameSelected, c.deselected ? 0 : int(c.selectedBefore))
            << c.shift << c.option << c.command << c.selectedBefore;
        // The snapshot's own flag is cleared together with the chart's; later steps of the same
        // click work from the snapshot and would otherwise see a selection that is gone.
        EXPECT_EQ(s->GetZorderItem(0)->selected, c.deselected ? 0 : int(c.selectedBefore));
        EXPECT_EQ(viewer->handOver.colourBarSelected, c.deselected ? 0 : 1);
        EXPECT_EQ(changes > 0, c.deselected);
    }
}

TEST_F(SelectionTest, ChartGroupsSelectAndLockTogether)
{
    // A single chart: nothing to join.
    OneChart(longRect{10, 110, 10, 110});
    viewer->chart.frameSelected = 1;
    auto s = Snapshot();
    viewer->EnsureAllGroupsAreJointlySelectedAndLocksAreJoint(s.get());
    EXPECT_EQ(viewer->chart.frameSelected, 1);

    EmptyThePage(viewer);
    // The window's chart record still carries the selection from the first half of the test, and
    // it is about to be reused for c0.
    viewer->chart.frameSelected = 0;
    ThreeCharts(longRect{10, 110, 10, 110}, longRect{200, 300, 200, 300}, longRect{400, 500, 400, 500});
    long grouped[2] = {0, 2};
    // The join works on list records, so the loaded chart is written out first and read back
    // afterwards, which gives the window's copy its group. The lock is then set in that copy and
    // needs one more write to reach the list.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    viewer->JoinTheseLiveCharts(grouped, 2);
    viewer->ShuffleInThisChartFromChartList(viewer->pages.activeChart);
    viewer->chart.frameLocked = 1;   // c2, the active chart
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    // The click lands on the unlocked c0 while its mate c2 is locked. Because the choice is made
    // before groups are joined, c0 still accepts the click; the joining then selects c2, although
    // a locked pane takes no click itself, and locks c0.
    Click(10, 60);   // c0's left edge
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameSelected, 1);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(2)->frameSelected, 1) << "the group mate";
    EXPECT_EQ(viewer->chart.frameSelected, 1) << "and the window's copy of the active chart";
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frameSelected, 0);
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameLocked, 1) << "the mate's lock spreads";
    EXPECT_EQ(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frameLocked, 0);
}

TEST_F(SelectionTest, NothingSelectedGivesNoRectanglesAndNoFrame)
{
    Add(kPageObjectRectangle, longRect{10, 50, 10, 50});
    auto s = Snapshot();
    EXPECT_EQ(viewer->CountExistingSelections(s.get()), 0);
    EXPECT_EQ(s->BuildRectVector(0, 0), 0);
    EXPECT_EQ(s->rects, nullptr);
    s->BuildRectEncapsulatingAllSelections(0, 0);
    EXPECT_TRUE(Same(s->encapsulating, longRect{-1, -1, -1, -1}));
    // The 9s and the non-null pointer below are markers that have to be overwritten even when
    // there is no hit. The pointer is only compared, not followed.
    long items = 9, selected = 9;
    EXPECT_EQ(s->AnyHitOnCornersOrMidpoints(&items, &selected), 0);
    EXPECT_EQ(items, 0);
    longRectHitType hit;
    BXOtherPlotObjects* object = reinterpret_cast<BXOtherPlotObjects*>(1);
    EXPECT_EQ(s->AnyTypeOfMoveOrResizeHitOnIndividualObject(&hit, nullptr, &object), 0);
    EXPECT_EQ(object, nullptr);
    // Without a snapshot every operation refuses.
    SelectionClass empty;
    // A missing snapshot counts as -1 and an empty selection as 0, so a caller asking for more
    // than one part gets no frame in either case.
    EXPECT_EQ(viewer->CountExistingSelections(&empty), -1);
    empty.BuildHitOverview(10, 10, 3);
    EXPECT_EQ(empty.BuildRectVector(0, 0), 0);
}

TEST_F(SelectionTest, ClicksBuildTheSelectionTheFrameAndTheDraggedRectangles)
{
    OneChart(longRect{300, 400, 300, 500});
    viewer->chart.legendShown[0] = 1;
    viewer->chart.legendRect[0] = longRect{410, 440, 300, 360};
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{10, 50, 10, 90});
    BXOtherPlotObjects* rect = Add(kPageObjectFilledRectangle, longRect{100, 150, 100, 200});
    Click(150, 120);
    EXPECT_EQ(rect->IsSelected(), 1);
    EXPECT_EQ(viewer->window.encapsulatingFrame.left, -1) << "one part: no frame";
    // The centre of the line's box, x (10 + 90) / 2 and y (10 + 50) / 2, where both diagonals
    // cross. The frame checked next is the union of this box with the rectangle: top and left from
    // the line, bottom and right from the rectangle.
    Click(50, 30, 1);   // Shift: the line joins
    EXPECT_EQ(line->IsSelected(), 1);
    Rect frame = viewer->window.encapsulatingFrame;
    EXPECT_EQ(frame.top, 10);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.bottom, 150);
    EXPECT_EQ(frame.right, 200);
    Click(320, 420, 1);   // the legend
    EXPECT_EQ(viewer->chart.legendSelected[0], 1);

    // A handle of a selected part is a resize hit; an interior one is not.
    auto s = Snapshot();
    // The rectangle's bottom-right corner, which yields the same code 3 as an unselected
    // rectangle's corner. The point only counts as a resize because the rectangle is already
    // selected.
    s->BuildHitOverview(200, 150, 3);
    longRectHitType hit;
    Rect r{};
    BXOtherPlotObjects* hitObject = nullptr;
    ASSERT_EQ(s->AnyTypeOfMoveOrResizeHitOnIndividualObject(&hit, &r, &hitObject), 1);
    EXPECT_EQ(hit.hit, 3);
    EXPECT_EQ(hitObject, rect);
    EXPECT_EQ(r.right, 200);
    long items = 0, selected = 0;
    EXPECT_EQ(s->AnyHitOnCornersOrMidpoints(&items, &selected), 1);
    s->BuildHitOverview(150, 120, 3);
    EXPECT_EQ(s->AnyTypeOfMoveOrResizeHitOnIndividualObject(&hit, &r, &hitObject), 0);
    EXPECT_EQ(s->AnyHitOnCornersOrMidpoints(&items, &selected), 0);
    // The two outputs are filled in even though the function returns 0: one item was hit and it is
    // selected, but not on a handle.
    EXPECT_EQ(items, 1);
    EXPECT_EQ(selected, 1);

    // Window coordinates: the page minus the shift; topmost first, with the kind bytes.
    ASSERT_EQ(s->BuildRectVector(-5, -7), 1);
    // Rectangle, line and legend. The chart's pane lies on the page too but was not selected, so
    // it adds no entry. The shift is subtracted, hence 100 - (-5) = 105 for the first left edge.
    ASSERT_EQ(s->rectCount, 3);
    EXPECT_EQ(s->rects[0].left, 105);
    EXPECT_EQ(s->rects[0].top, 107);
    EXPECT_EQ(s->rectKinds[0], kRectIsScaled);
    EXPECT_EQ(s->rectKinds[1], kRectIsALineBox);
    EXPECT_EQ(s->rectIndexes[2], 2) << "the chart's legend, from the anchor at the bottom";
    EXPECT_EQ(s->rectKinds[2], kRectKeepsItsSize);
    EXPECT_EQ(viewer->CountExistingSelections(s.get()), 3);
}

TEST_F(SelectionTest, SelectAllTakesEveryPartLockedOrHidden)
{
    ThreeCharts(longRect{10, 110, 10, 110}, longRect{200, 300, 200, 300}, longRect{400, 500, 400, 500});
    // Written straight into the list record, which is where c0 lives while c2 is loaded.
    viewer->GetPointerToLiveCharsDataBlocktNo(0)->frameLocked = 1;
    BXOtherPlotObjects* hidden = Add(kPageObjectRectangle, longRect{10, 20, 10, 20});
    hidden->SetInvisible(1);
    BXOtherPlotObjects* locked = Add(kPageObjectOval, longRect{30, 40, 30, 40});
    locked->SetLockState(1);
    auto s = Snapshot();
    viewer->SelectAll(s.get());
    EXPECT_EQ(hidden->IsSelected(), 0) << "a hidden object refuses the flag itself";
    EXPECT_EQ(locked->IsSelected(), 1);
    for (long k = 0; k < 3; ++k) {
        TheViewersSwapSpace* r = viewer->GetPointerToLiveCharsDataBlocktNo(k);
        EXPECT_EQ(r->frameSelected, 1) << k;
        EXPECT_EQ(r->legendSelected[0], 1) << k;
        // Select All sets this flag although type 24 draws no second legend, so a set flag does
        // not mean that there is a legend to see or move.
        EXPECT_EQ(r->legendSelected[1], 1) << k;
    }
    // Each chart contributes its pane and two legends, which makes nine, with the locked pane of
    // c0 among them.
    EXPECT_EQ(viewer->CountExistingSelections(s.get()), 3 * 3 + 2);
    // The frame holds only what can move: not the locked pane, oval or hidden rectangle.
    s->BuildRectEncapsulatingAllSelections(0, 0);
    // The union of c1 (200 to 300) and c2 (400 to 500) in both directions. Had the locked c0 taken
    // part, the top and left would be 10.
    EXPECT_TRUE(Same(s->encapsulating, longRect{200, 500, 200, 500}));
}

TEST_F(SelectionTest, AMoveWithoutAChartListRecordsTheLoadedChartsRectangles)
{
    OneChart(longRect{100, 200, 100, 300});
    viewer->chart.chartType = bxBinarySeriesHorizontalDoubleY;  // a chart with a second legend
    viewer->mirrors.liveDiagramArea = DFPRect{100, 200, 100, 300};
    for (int k = 0; k < 2; ++k) {
        viewer->chart.legendShown[k] = viewer->chart.legendSelected[k] = 1;
        viewer->chart.legendRect[k] = longRect{300 + 50 * k, 340 + 50 * k, 100, 200};
    }
    viewer->chart.frameSelected = 1;
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, longRect{10, 30, 10, 90});
    text->SetText("moved");
    text->SetOrigo(10, 30);
    text->SetSelected(1);
    // Read after the text and its origin are set, so the comparison below uses the frame as it
    // stands just before the move.
    const longRect before = *text->GetFrame();
    BXOtherPlotObjects* locked = Add(kPageObjectRectangle, longRect{10, 30, 10, 90});
    locked->SetSelected(1);
    locked->SetLockState(1);
    // The flag is raised before the move because the undo records are made while the parts are
    // being moved.
    viewer->SetNewUndoSetFlag(1);
    Rect from{}, to{};
    // Both rectangles are equal, so this is a pure move. The offsets are start minus end and are
    // negated: -5 and -7 move the parts 5 right and 7 down, taking the pane's top from 100 to 107
    // and its left from 100 to 105. A null snapshot is accepted.
    viewer->RemapSelectedObjectsAccordingToTrackingRecord(nullptr, &from, &to, -5, -7);   // start minus end
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{107, 207, 105, 305}));
    EXPECT_DOUBLE_EQ(viewer->mirrors.liveDiagramArea.left, 105.0);
    EXPECT_TRUE(Same(viewer->chart.legendRect[1], longRect{357, 397, 105, 205}));
    EXPECT_EQ(text->GetOrigo()->h, before.left + 5);
    EXPECT_EQ(text->GetOrigo()->v, before.bottom + 7);
    EXPECT_TRUE(Same(*locked->GetFrame(), longRect{10, 30, 10, 90}));
    std::vector<int> kinds;
    for (BXOtherObjectUndoDataStore* r : UndoRecords())
        if (r->kind >= kUndoChartPane && r->kind <= kUndoStoredSecondLegend) {
            kinds.push_back(r->kind);
            // The record keeps the rectangle from before the move, which is what an undo has to
            // restore.
            if (r->kind == kUndoChartPane) EXPECT_TRUE(Same(r->rect, longRect{100, 200, 100, 300}));
        }
    EXPECT_EQ(kinds, (std::vector<int>{26, 27, 28}));

    // Chart 24 has no second legend: it stays where it is.
    viewer->chart.chartType = bxBinaryScatterID;
    // This call takes the offset in the direction of travel, not as start minus end: 10 moves the
    // first legend's left from 105 to 115. The second legend is still flagged as selected and
    // stays put because of the type.
    viewer->OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, 10, 0);
    EXPECT_EQ(viewer->chart.legendRect[1].left, 105);
    EXPECT_EQ(viewer->chart.legendRect[0].left, 115);
}

TEST_F(SelectionTest, AMoveWithAChartListRecordsEachChartByItsIndex)
{
    ThreeCharts(longRect{10, 110, 10, 110}, longRect{200, 300, 200, 300}, longRect{400, 500, 400, 500});
    TheViewersSwapSpace* c1 = viewer->GetPointerToLiveCharsDataBlocktNo(1);
    c1->frameSelected = 1;
    c1->chartType = bxBinarySeriesVerticalDoubleX;  // its second legend moves with it
    c1->legendShown[1] = c1->legendSelected[1] = 1;
    c1->legendRect[1] = longRect{310, 330, 200, 260};
    viewer->chart.legendShown[0] = viewer->chart.legendSelected[0] = 1;   // c2, active and loaded
    viewer->chart.legendRect[0] = longRect{510, 530, 400, 450};
    // The legend was set up in the window's copy of c2 only. Writing it to the list gives both
    // copies the same state before the move, which changes and records each of them.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    viewer->SetNewUndoSetFlag(1);
    viewer->OffsetSelectedAndUnLockedLiveChartsAndLegendsAndOtherObjectsNew(nullptr, 3, 4);
    EXPECT_TRUE(Same(viewer->GetPointerToLiveCharsDataBlocktNo(1)->frame, longRect{204, 304, 203, 303}));
    EXPECT_TRUE(Same(viewer->chart.legendRect[0], longRect{514, 534, 403, 453})) << "the window's copy follows";
    EXPECT_TRUE(Same(viewer->GetPointerToLiveCharsDataBlocktNo(0)->frame, longRect{10, 110, 10, 110}));
    std::vector<std::pair<int, int>> records;
    for (BXOtherObjectUndoDataStore* r : UndoRecords())
        if (r->kind >= kUndoChartPane && r->kind <= kUndoStoredSecondLegend)
            records.push_back({r->kind, r->kind >= kUndoStoredChartPane ? r->value1 : -1});
    EXPECT_TRUE(Same(c1->legendRect[1], longRect{314, 334, 203, 263}));
    // Kinds 29, 30 and 31 are a listed chart's pane, first and second legend, paired with the
    // chart's index. The legend of c2 appears twice, as {30, 2} for the list record and as kind 27
    // for the window's copy; the -1 is this test's filler for kinds compared without an index.
    EXPECT_EQ(records, (std::vector<std::pair<int, int>>{{29, 1}, {31, 1}, {30, 2}, {27, -1}}));
}

TEST_F(SelectionTest, AResizeMapsEverySelectedPartInWindowCoordinates)
{
    OneChart(longRect{100, 200, 100, 200});
    viewer->chart.frameSelected = 1;
    viewer->mirrors.liveDiagramArea = DFPRect{100, 200, 100, 200};
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, longRect{10, 30, 10, 50});
    text->SetText("scaled");
    text->SetSelected(1);
    // The tracked rectangles are in window coordinates, so each part is shifted, scaled and
    // shifted back. The pane's left edge 100 becomes 110 in the window, then 10 + 2 * (110 - 10) =
    // 210, which is 200 on the page. Scaling the page value directly would give 190.
    viewer->drawing.globalOffset[0] = 10;   // window = page + 10 horizontally
    Rect from{0, 10, 100, 110}, to{0, 10, 200, 210};   // twice the size from the window's (10, 0)
    viewer->SetNewUndoSetFlag(1);
    viewer->RemapSelectedObjectsAccordingToTrackingRecord(nullptr, &from, &to, 0, 0);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{200, 400, 200, 400}));
    EXPECT_DOUBLE_EQ(viewer->mirrors.liveDiagramArea.left, 100.0) << "the precise pane is not mapped";
    // During the drag a text line's outline keeps its size, but the final mapping does not treat
    // it specially: 10 becomes 20 in the window, then 30, which is 20 on the page.
    EXPECT_EQ(text->GetFrame()->left, 20) << "a text line is mapped like the rest";
    int records = 0;
    for (BXOtherObjectUndoDataStore* r : UndoRecords()) records += r->kind == kUndoChartPane;
    EXPECT_EQ(records, 1);
    // Equal rectangles and no offset: nothing happens.
    viewer->RemapSelectedObjectsAccordingToTrackingRecord(nullptr, &to, &to, 0, 0);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{200, 400, 200, 400}));
}

} // namespace
