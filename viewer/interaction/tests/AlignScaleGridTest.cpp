// Scaling, snapping and aligning the selected objects, panes and legends, and the grid
// settings the preferences exchange with a viewer.
#include "viewer/core/tests/PageLayersFixture.h"

#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "tests/support/LongRects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

namespace {

class AlignScaleGridTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        // The page's objects come in plotting order: the chart's anchor first.
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = longRect{100, 200, 100, 300};
        viewer->mirrors.liveDiagramArea = DFPRect{100, 200, 100, 300};
    }
    BXOtherPlotObjects* Add(longRect frame, int selected = 1, int locked = 0)
    {
        BXOtherPlotObjects* o = AddPageObject(viewer, kPageObjectRectangle, frame);
        o->SetSelected(selected);
        o->SetLockState(locked);
        return o;
    }
};

TEST_F(AlignScaleGridTest, ScalingKeepsTheTopLeftAndRefusesPercentagesOutOfRange)
{
    struct Case {
        double h, v;
        longRect object;
    } cases[] = {
        {100, 100, longRect{10, 50, 20, 120}},    // unchanged
        {0.5, 100, longRect{10, 50, 20, 120}},    // refused
        {100, 1500, longRect{10, 50, 20, 120}},   // refused
        {200, 50, longRect{10, 30, 20, 220}},
        {1, 1, longRect{10, 50, 20, 120}},        // would be empty: kept
    };
    for (const Case& c : cases) {
        BXOtherPlotObjects* o = Add(longRect{10, 50, 20, 120});
        viewer->ScaleSelectedObjectByPercent(c.h, c.v);
        EXPECT_TRUE(Same(*o->GetFrame(), c.object))
            << c.h << " x " << c.v << ": " << o->GetFrame()->top << " " << o->GetFrame()->bottom << " "
            << o->GetFrame()->left << " " << o->GetFrame()->right;
        o->SetSelected(0);
    }
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300})) << "the unselected pane stays";
}

TEST_F(AlignScaleGridTest, ASelectedPaneScalesWithItsPreciseTwinButALockedOneStays)
{
    viewer->chart.frameSelected = 1;
    viewer->ScaleSelectedObjectByPercent(50, 200);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 300, 100, 200}));
    EXPECT_EQ(viewer->mirrors.liveDiagramArea.bottom, 300.0);
    EXPECT_EQ(viewer->mirrors.liveDiagramArea.right, 200.0);
    viewer->chart.frameLocked = 1;
    viewer->ScaleSelectedObjectByPercent(200, 200);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 300, 100, 200}));
    viewer->chart.frameLocked = 0;
    viewer->chart.chartShown = 0;
    viewer->ScaleSelectedObjectByPercent(200, 200);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 300, 100, 200})) << "a hidden chart stays";
}

TEST_F(AlignScaleGridTest, SnappingOneEdgeKeepsTheHeightAndBothEdgesResize)
{
    BXOtherPlotObjects* o = Add(longRect{113, 153, 37, 97});
    long gh = 0, gv = 0, gh2 = 0, gv2 = 0;
    viewer->FindNearestGridPosition(37, 113, &gh, &gv);
    viewer->FindNearestGridPosition(97, 153, &gh2, &gv2);
    ASSERT_NE(gv, 113) << "the object's top must lie off the grid";
    viewer->AlignAllSelectedObjectsToGrid(1, 0, 0, 0);
    EXPECT_EQ(o->GetFrame()->top, gv);
    EXPECT_EQ(o->GetFrame()->bottom - o->GetFrame()->top, 40);
    EXPECT_EQ(o->GetFrame()->left, 37) << "left and right were not asked for";
    longRect f{113, 153, 37, 97};
    o->SetFrame(&f);
    viewer->AlignAllSelectedObjectsToGrid(1, 1, 1, 1);
    const longRect snapped{int32_t(gv), int32_t(gv2), int32_t(gh), int32_t(gh2)};
    EXPECT_TRUE(Same(*o->GetFrame(), gv < gv2 && gh < gh2 ? snapped : f)) << "an empty snap keeps the rectangle";
}

TEST_F(AlignScaleGridTest, AlignmentFollowsTheFirstItemAndCentresOnTheJointRectangle)
{
    viewer->chart.frameSelected = 1;   // the chart's anchor comes first
    BXOtherPlotObjects* a = Add(longRect{10, 30, 400, 420});
    BXOtherPlotObjects* locked = Add(longRect{500, 520, 400, 420}, 1, 1);
    viewer->AlignAllSelectedObjects(1, 0);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{100, 120, 400, 420})) << "tops aligned to the pane's";
    EXPECT_TRUE(Same(*locked->GetFrame(), longRect{500, 520, 400, 420}));
    viewer->AlignAllSelectedObjects(0, 3);
    EXPECT_EQ(a->GetFrame()->right, 300);
    EXPECT_EQ(a->GetFrame()->left, 280);
    longRect joint{};
    DFPRect scaling{};
    ASSERT_EQ(viewer->GetExactJointRectsForAllSelectedObjects(&joint, &scaling), 1);
    EXPECT_TRUE(Same(joint, longRect{100, 200, 100, 300}));
    viewer->AlignAllSelectedObjects(2, 2);
    EXPECT_TRUE(Same(*a->GetFrame(), longRect{140, 160, 190, 210}));
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300}));
    EXPECT_EQ(viewer->mirrors.liveDiagramArea.top, 100.0);
}

TEST_F(AlignScaleGridTest, CentringWithNothingSelectedDoesNothing)
{
    BXOtherPlotObjects* o = Add(longRect{10, 30, 400, 420}, 0);
    longRect joint{1, 2, 3, 4};
    EXPECT_EQ(viewer->GetExactJointRectsForAllSelectedObjects(&joint, nullptr), 0);
    EXPECT_TRUE(Same(joint, longRect{1, 2, 3, 4})) << "outputs untouched";
    viewer->AlignAllSelectedObjects(2, 2);
    EXPECT_TRUE(Same(*o->GetFrame(), longRect{10, 30, 400, 420}));
}

TEST_F(AlignScaleGridTest, TheDefaultChartSizeFollowsTheGridUnit)
{
    viewer->window.liveChartFractions[0] = 4.0;
    viewer->window.liveChartFractions[1] = 3.0;
    auto* own = static_cast<Viewer_GridParameters*>(viewer->GetPointerToViewersGridParameters());
    ASSERT_EQ(own, &viewer->window.gridSettings);
    Viewer_GridParameters record = *own;
    record.unit = kGridUnitCentimetres;
    record.gridOn = 1;
    viewer->UpdateTheViewersGridParameters(&record, kGridUnitInches);
    EXPECT_EQ(viewer->window.gridSettings.unit, kGridUnitCentimetres);
    EXPECT_EQ(viewer->window.gridSettings.gridOn, 1);
    EXPECT_NEAR(viewer->window.liveChartFractions[0], 4.0 * 2.54, 1e-9);
    EXPECT_NEAR(viewer->window.liveChartFractions[1], 3.0 * 2.54, 1e-9);
}

// Confirming a sheet that moves the selection is one user action: Undo takes it back, and the
// frame goes around the items where they are afterwards (a frame left at the old places is
// drawn there and its handles resize from it).
TEST_F(AlignScaleGridTest, ASheetsMoveOfTheSelectionMovesItsFrameAndIsUndone)
{
    Add(longRect{10, 30, 400, 420})->StartToReportChanges();
    BXOtherPlotObjects* moved = Add(longRect{100, 150, 50, 120});
    moved->StartToReportChanges();
    viewer->StoreTheEncapsulatingFrame();
    ASSERT_LE(viewer->window.encapsulatingFrame.left, 50);
    char title[] = "Align Objects";
    viewer->arrangeDialogs.alignObjects = new AlignObjectsDialog(viewer, title);
    static_cast<AlignObjectsDialog*>(viewer->arrangeDialogs.alignObjects)->HandleItemHit(14);   // right edges
    viewer->ArrangeDialogWasHit(1);
    const Rect& f = viewer->window.encapsulatingFrame;
    EXPECT_GE(f.left, 340) << "both items now lie at 350 to 420";
    EXPECT_LE(f.right, 430);
    EXPECT_GE(f.right, 420);
    EXPECT_LE(f.top, 10);
    EXPECT_GE(f.bottom, 150);
    ASSERT_TRUE(Same(*moved->GetFrame(), longRect{100, 150, 350, 420}));
    viewer->ExecuteTheOtherObjectsUndoStack();   // Undo with the selection pointer
    EXPECT_TRUE(Same(*moved->GetFrame(), longRect{100, 150, 50, 120})) << "Undo puts it back";
}

// The sheets' answers from their controls: none in both groups answers 0; a radio turns the
// others of its group off; the grid boxes keep "none" on exactly when no edge of its group is;
// a scaling that is no number is the undefined value.
TEST_F(AlignScaleGridTest, TheArrangeSheetsAnswerFromTheirControls)
{
    char title[] = "Align Objects";
    AlignObjectsDialog align(viewer, title);
    DialogRef d = align.GetfDialogPtr();
    int v = 9, h = 9;
    EXPECT_EQ(align.AnyAlignment(&v, &h), 0) << "none in both groups";
    EXPECT_EQ(v + h, 0);
    align.HandleItemHit(8);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 6), 0);
    EXPECT_EQ(align.AnyAlignment(&v, &h), 1);
    EXPECT_EQ(v, 2);
    EXPECT_EQ(h, 0);
    align.HandleItemHit(14);
    align.HandleItemHit(9);
    EXPECT_EQ(align.AnyAlignment(&v, &h), 1);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(h, 3);
    EXPECT_EQ(UDialogUtils::GetItemValue(d, 8), 0);

    AlignToGridDialog grid(viewer, title);
    DialogRef g = grid.GetfDialogPtr();
    int t = 9, b = 9, l = 9, r = 9;
    EXPECT_EQ(grid.AnyAlignment(&t, &b, &l, &r), 0);
    grid.HandleItemHit(6);   // none off: both edges on
    EXPECT_EQ(UDialogUtils::GetItemValue(g, 7), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(g, 8), 1);
    grid.HandleItemHit(7);
    EXPECT_EQ(UDialogUtils::GetItemValue(g, 6), 0);
    grid.HandleItemHit(8);   // no edge left: none is on again
    EXPECT_EQ(UDialogUtils::GetItemValue(g, 6), 1);
    grid.HandleItemHit(12);
    EXPECT_EQ(UDialogUtils::GetItemValue(g, 10), 0);
    EXPECT_EQ(grid.AnyAlignment(&t, &b, &l, &r), 1);
    EXPECT_EQ(t + 2 * b + 4 * l + 8 * r, 8);

    char scaleTitle[] = "Scale By Percent";
    ScaleByPercentDialog scale(viewer, scaleTitle);
    struct Case {
        const char* typed;
        double value;
    } cases[] = {{"", UNDEFINED_VALUE}, {"abc", UNDEFINED_VALUE}, {"150", 150.0}, {"12.5", 12.5}};
    for (const Case& c : cases) {
        UDialogUtils::SetItemTextWithCString(scale.GetfDialogPtr(), 5, c.typed);
        UDialogUtils::SetItemTextWithCString(scale.GetfDialogPtr(), 6, "100");
        double x = 0, y = 0;
        scale.GetXYScalings(&x, &y);
        EXPECT_EQ(x, c.value) << c.typed;
        EXPECT_EQ(y, 100.0);
    }
}

} // namespace

TEST_F(AlignScaleGridTest, LinesAlignAndScaleByTheEdgesTheyShowInEveryDirection)
{
    // A line's frame runs from its origin to its end: drawn downwards or leftwards, its top
    // lies below its bottom or its left right of its right. Each line spans 50 by 60 pixels
    // from (100, 200) to (150, 260); the reference rectangle selected first is 10 to 30 high
    // and 400 to 420 across.
    struct Line {
        const char* drawn;
        Point origin, end;   // v, h
    } lines[] = {
        {"down and right", {200, 100}, {260, 150}},
        {"up and left", {260, 150}, {200, 100}},
        {"down and left", {200, 150}, {260, 100}},
        {"up and right", {260, 100}, {200, 150}},
    };
    struct Command {
        const char* name;
        int align;   // 0 scales by 200 % both ways, else the vertical and horizontal mode
        longRect frame;
    } commands[] = {
        {"tops and left edges", 1, longRect{10, 70, 400, 450}},
        {"bottoms and right edges", 3, longRect{-30, 30, 370, 420}},
        {"scaled by 200 %", 0, longRect{200, 320, 100, 200}},
    };
    BXOtherPlotObjects* reference = Add(longRect{10, 30, 400, 420});
    for (const Line& l : lines)
        for (const Command& c : commands) {
            longRect referenceFrame{10, 30, 400, 420};
            reference->SetFrame(&referenceFrame);   // scaling scales it too
            BXOtherPlotObjects* line = AddPageObject(viewer, kPageObjectLine, longRect{0, 0, 0, 0});
            line->SetOrigo(l.origin.h, l.origin.v);
            line->SetLineEnd(l.end.h, l.end.v);
            line->SetSelected(1);
            if (c.align)
                viewer->AlignAllSelectedObjects(c.align, c.align);
            else
                viewer->ScaleSelectedObjectByPercent(200, 200);
            const longRect& f = *line->GetFrame();
            EXPECT_TRUE(Same(f, c.frame)) << l.drawn << ", " << c.name << ": " << f.top << " " << f.bottom << " "
                                          << f.left << " " << f.right;
            // The line still runs the way it was drawn, between the frame's corners.
            const bool above = l.origin.v < l.end.v, leftwards = l.origin.h < l.end.h;
            EXPECT_EQ(line->GetOrigo()->v, above ? c.frame.top : c.frame.bottom) << l.drawn << ", " << c.name;
            EXPECT_EQ(line->GetOrigo()->h, leftwards ? c.frame.left : c.frame.right) << l.drawn << ", " << c.name;
            EXPECT_EQ(line->GetLineEnd()->v, above ? c.frame.bottom : c.frame.top) << l.drawn << ", " << c.name;
            EXPECT_EQ(line->GetLineEnd()->h, leftwards ? c.frame.right : c.frame.left) << l.drawn << ", " << c.name;
            line->SetSelected(0);
        }
}
