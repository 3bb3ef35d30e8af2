// The whole selection at once: the counts and summaries the menus read, the rectangles the
// mouse moves and resizes, the keyboard's offsets and the property, size and rotation
// changes of selected charts, legends, labels and drawn objects.
#include "viewer/core/tests/PageLayersFixture.h"

#include "charts/scatter/MatrixScatterAxisRectangle.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "viewer/pageobjects/UndoStore.h"
#include "tests/support/LongRects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Checks the viewer's operations on a whole selection that may mix chart panes, legends, data
// labels and drawn objects. A test sets selection and lock flags directly on the active chart or
// on objects pushed onto the page's stack, calls one viewer operation, and reads back the counts,
// frames or undo records. The active chart's values live in the viewer itself, while another chart
// is reached through a pointer to its stored block. Many of the tests pair a locked or unselected
// part with a free one, to show which of them an operation passes over.
bool Same(const Rect& a, const Rect& b)
{
    return a.top == b.top && a.bottom == b.bottom && a.left == b.left && a.right == b.right;
}

class SelectedObjectOperationsTest : public PageLayersFixture {
protected:
    // The base set-up must run first, since the code after it already uses the viewer. A longRect
    // lists top, bottom, left, right, so the pane is 100 high and 200 wide, and the legend lies
    // below it from 300 to 340. The tests' expected numbers are worked out from these two
    // rectangles.
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        viewer->chart.chartType = bxBinaryScatterID;
        viewer->chart.frame = longRect{100, 200, 100, 300};
        viewer->chart.legendRect[0] = longRect{300, 340, 100, 200};
        viewer->SetNewUndoSetFlag(1);
    }
    // Selected and unlocked are the defaults, so a call with only a kind and a frame adds a part
    // that the operations may change. The returned pointer stays in use after the push, to alter
    // the object or read its frame.
    BXOtherPlotObjects* Add(int kind, longRect frame, int selected = 1, int locked = 0)
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        o->SetFrame(&frame);
        o->SetSelected(selected);
        o->SetLockState(locked);
        viewer->pages.objects->Push(o);
        return o;
    }
    // Lists the kinds of the records in the first undo set, in stack order. A missing set gives an
    // empty list too, so an empty result means that nothing was recorded, whether or not a set
    // exists.
    std::vector<int> UndoKinds()
    {
        std::vector<int> kinds;
        if (VoidPointerStack* set = viewer->window.undo[0])
            for (int32_t k = 0; k < set->Howmany(); ++k)
                kinds.push_back(static_cast<BXOtherObjectUndoDataStore*>(set->GetItem(k))->kind);
        return kinds;
    }
};

TEST_F(SelectedObjectOperationsTest, LockedAndUnlockedCountsOfPanesLegendsAndObjects)
{
    TheViewersSwapSpace& c = viewer->chart;
    c.legendShown[0] = c.legendSelected[0] = 1;
    EXPECT_EQ(viewer->GetNumberOfLockedAndSelectedObjects(), 0) << "one unlocked legend";
    EXPECT_EQ(viewer->GetNumberOfUnlockedAndSelectedLiveChartsAndLegends(), 1);
    c.legendLocked[0] = 1;
    EXPECT_EQ(viewer->GetNumberOfLockedAndSelectedObjects(), 1) << "a locked selected legend";
    EXPECT_EQ(viewer->GetNumberOfUnlockedAndSelectedLiveChartsAndLegends(), 0);
    c.frameSelected = 1;
    Add(kPageObjectRectangle, longRect{10, 20, 10, 40});
    Add(kPageObjectOval, longRect{10, 20, 10, 40}, 1, 1);
    Add(kPageObjectPolygon, longRect{10, 20, 10, 40});
    // The locked legend and the locked oval make 2. The selected pane is unlocked and stays out.
    EXPECT_EQ(viewer->GetNumberOfLockedAndSelectedObjects(), 2);
    EXPECT_EQ(viewer->GetNumberOfSelectedAnLockedOtherObjects(), 1);
    long equations = -1, polygons = -1;
    EXPECT_EQ(viewer->GetNumberOfSelectedAnUnlockedOtherObjects(&equations, &polygons), 2);
    EXPECT_EQ(equations, 0);
    EXPECT_EQ(polygons, 1);
    // The free pane, the rectangle and the polygon make 3. The locked legend and the locked oval
    // are left out.
    EXPECT_EQ(viewer->GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics(), 3);
    EXPECT_EQ(viewer->GetNumberOfSelectedLiveChartsAndLegends(), 2);
    // Charts hidden through the header count nothing; the objects still do.
    viewer->pages.liveCharts = 0;
    // The pane drops out and leaves the rectangle and the polygon. Among the locked parts only the
    // oval remains, because the legend is hidden along with its chart.
    EXPECT_EQ(viewer->GetTotalNumberOffUnlockedAndSelectedLiveChartsAndLegendsAndOtherGraphics(), 2);
    EXPECT_EQ(viewer->GetNumberOfLockedAndSelectedObjects(), 1);
}

TEST_F(SelectedObjectOperationsTest, TheObjectSummaryGivesCommonLineValuesAndKinds)
{
    // The 9s are start values that no check below expects, so an output the call failed to write
    // would show up.
    long lines = 9, filled = 9, allLine = 9, linesGroups = 9, polygons = 9, fillable = 9, image = 9, equation = 9,
         thickness = 9, type = 9, end = 9;
    auto summary = [&] {
        return viewer->AreThereAnyOtherUnlockedObjectsSelected(&lines, &filled, &allLine, &linesGroups, &polygons,
                                                              &fillable, &image, &equation, &thickness, &type, &end);
    };
    EXPECT_EQ(summary(), 0) << "only the chart anchor";
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{10, 20, 10, 40}, 1, 1);   // locked
    BXOtherPlotObjects* oval = Add(kPageObjectFilledOval, longRect{10, 20, 10, 40});
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, longRect{10, 20, 10, 40});
    oval->SetLineThickness(3);
    oval->SetLineType(2);
    // The return value counts unlocked objects only, here the oval and the text line, although the
    // locked line still appears in the count of lines.
    EXPECT_EQ(summary(), 2);
    EXPECT_EQ(lines, 1) << "a locked line counts among the lines";
    EXPECT_EQ(filled, 1);
    EXPECT_EQ(linesGroups, 0);
    EXPECT_EQ(polygons, 0);
    EXPECT_EQ(image, 0);
    EXPECT_EQ(equation, 0);
    EXPECT_EQ(thickness, 3) << "the text line's -2 does not make the value mixed";
    EXPECT_EQ(type, 2);
    EXPECT_EQ(end, -1) << "no object with a line end";
    EXPECT_EQ(allLine, 0) << "the text line has no outline";
    text->SetSelected(0);
    line->SetLockState(0);
    line->SetLineThickness(1);
    EXPECT_EQ(summary(), 2);
    // The mixed mark is -3, which keeps it apart from the -2 that a text line reports for having
    // no line thickness.
    EXPECT_EQ(thickness, -3) << "1 and 3 differ";
    // This count was 0 while the line was locked. Unlike the count of lines, it takes in the line
    // only once it is unlocked.
    EXPECT_EQ(linesGroups, 1);
    line->SetSelected(0);
    EXPECT_EQ(summary(), 1);
    // With the oval alone selected, the summary must agree with the object's own answers, so the
    // test asks the object instead of fixing a value for the kind.
    EXPECT_EQ(allLine, oval->HasALine() ? 1 : 0);
    EXPECT_EQ(fillable, oval->CanYouHoldAFill() ? 1 : 0);
}

TEST_F(SelectedObjectOperationsTest, TheChartSummaryComparesTheSelectedPanes)
{
    AddChart(24, longRect{10, 110, 10, 210});   // c1, now active; c0 stored
    // Adding a chart moves the first one out of the viewer's active block, so its values must now
    // be set through this pointer. Writing to viewer->chart would change the new chart instead.
    TheViewersSwapSpace* c0 = viewer->GetPointerToLiveCharsDataBlocktNo(0);
    TheViewersSwapSpace& c1 = viewer->chart;
    c0->frameSelected = 1;
    c0->frameLineThickness = 2;
    c0->textColour = RGBColor{1, 2, 3};
    c1.frameSelected = 1;
    c1.frameLineThickness = 4;
    c1.textColour = RGBColor{1, 2, 3};
    c1.fillKind = c0->fillKind = kFillWithPattern;
    c1.patternNumber = c0->patternNumber = 7;
    c1.fillColour = RGBColor{9, 9, 9};   // not what fills: the pattern does
    c1.legendShown[0] = c1.legendSelected[0] = c1.legendLocked[0] = 1;
    long areas = 0, legends = 0, freeAreas = 0, freeLegends = 0, others = 0, thickness = 0, type = 0, textSame = 0,
         pattern = 0, fillSame = 0;
    RGBColor text{}, fillColour{};
    FillSelection fill{};
    viewer->GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&areas, &legends, &freeAreas, &freeLegends,
                                                                     &others, &thickness, &type, &text, &textSame,
                                                                     &fillColour, &pattern, &fill, &fillSame);
    EXPECT_EQ(areas, 2);
    EXPECT_EQ(freeAreas, 2);
    EXPECT_EQ(legends, 1);
    EXPECT_EQ(freeLegends, 0);
    EXPECT_EQ(others, 1) << "the stored chart is not the active one";
    // Thicknesses 2 and 4 differ, and for panes the mixed mark is -1, not the -3 used for drawn
    // objects.
    EXPECT_EQ(thickness, -1);
    EXPECT_EQ(textSame, 1);
    EXPECT_EQ(fillSame, 1);
    EXPECT_EQ(pattern, 7);
    // Both panes fill with a pattern, so the pattern number decides whether the fills agree: 7 and
    // 7 gave 1, while 8 against 7 gives -1. The differing fill colours had no effect before.
    c1.patternNumber = 8;
    viewer->GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&areas, &legends, &freeAreas, &freeLegends,
                                                                     &others, &thickness, &type, &text, &textSame,
                                                                     &fillColour, &pattern, &fill, &fillSame);
    EXPECT_EQ(fillSame, -1);
}

TEST_F(SelectedObjectOperationsTest, TheRectangleVectorHoldsEverySelectedUnlockedPartInWindowCoordinates)
{
    viewer->drawing.globalOffset[0] = -5;
    viewer->drawing.globalOffset[1] = -10;
    viewer->chart.frameSelected = 1;
    viewer->chart.legendShown[0] = viewer->chart.legendSelected[0] = 1;
    viewer->chart.legendShown[1] = viewer->chart.legendSelected[1] = 1;   // chart 24 has no second legend
    Add(kPageObjectRectangle, longRect{10, 20, 30, 40});
    Add(kPageObjectRectangle, longRect{50, 60, 70, 80}, 1, 1);
    long count = 0;
    // The caller owns the returned array. It is held as Rect[] so that it is released with
    // delete[], also when an assertion leaves the test early.
    std::unique_ptr<Rect[]> rects(
        viewer->CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(&count));
    ASSERT_NE(rects, nullptr);
    // The pane, the first legend and the unlocked rectangle make 3. The second legend's flags and
    // the locked rectangle add nothing.
    ASSERT_EQ(count, 3);
    // Window coordinates are page coordinates plus the offset, -5 across and -10 down: the pane's
    // top 100 becomes 90 and its left 100 becomes 95. A Rect lists top, left, bottom, right,
    // unlike a longRect, so the numbers also change places.
    EXPECT_TRUE(Same(rects[0], Rect{90, 95, 190, 295}));
    EXPECT_TRUE(Same(rects[1], Rect{290, 95, 330, 195}));
    EXPECT_EQ(rects[2].top, 0);
    EXPECT_EQ(rects[2].left, 25);

    VoidPointerStack* objects = viewer->pages.objects;
    viewer->pages.objects = nullptr;
    // Without an object stack the result is null and the count 0, even though the pane and its
    // legend are still selected. A caller must therefore allow for a null array.
    EXPECT_EQ(viewer->CreateVectorOfRectsForAllSelectedAndUnlockedOtherObjectsAndLiveDiagramAreasAndLegends(&count),
              nullptr);
    EXPECT_EQ(count, 0);
    viewer->pages.objects = objects;
}

TEST_F(SelectedObjectOperationsTest, TheBoundingRectangleStartsFromTheFirstPart)
{
    Rect r{};
    viewer->FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(&r);
    // An empty selection is reported as -1 on all four sides. That mark must not enter the union
    // once a part is selected, or top and left would stay at -1.
    EXPECT_TRUE(Same(r, Rect{-1, -1, -1, -1})) << "nothing selected";
    BXOtherPlotObjects* o = Add(kPageObjectRectangle, longRect{10, 20, 30, 40});
    longRect box{};
    o->FillInBoundingBox(&box);
    viewer->FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(&r);
    EXPECT_EQ(r.top, box.top) << "not pulled out to -1";
    EXPECT_EQ(r.left, box.left);
    viewer->chart.frameSelected = 1;
    viewer->FillInBoundingRectForAllSelectedOtherObjectsAndLiveDiagramArea(&r);
    EXPECT_EQ(r.top, box.top);
    // The union takes its top from the object and its bottom 200 and right 300 from the pane, so
    // each side comes from whichever part reaches farther.
    EXPECT_EQ(r.bottom, 200);
    EXPECT_EQ(r.right, 300);
}

TEST_F(SelectedObjectOperationsTest, MappingTakesTheChartPaneOnlyWhenSelectedAndUnlocked)
{
    // The target is twice the source in both directions and shares its corner at 0, so each
    // coordinate doubles: the frame 10, 20, 10, 40 becomes 20, 40, 20, 80.
    Rect from{0, 0, 100, 100}, to{0, 0, 200, 200};
    BXOtherPlotObjects* o = Add(kPageObjectRectangle, longRect{10, 20, 10, 40});
    viewer->MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(&from, &to);
    EXPECT_TRUE(Same(*o->GetFrame(), longRect{20, 40, 20, 80}));
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300})) << "the unselected pane stays";
    EXPECT_TRUE(UndoKinds().empty());
    viewer->chart.frameSelected = viewer->chart.frameLocked = 1;
    viewer->MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(&from, &to);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{100, 200, 100, 300})) << "the locked pane stays";
    viewer->chart.frameLocked = 0;
    viewer->MapSelectedOtherObjectsAndLiveDiagramAreaFromRectToRect(&from, &to);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{200, 400, 200, 600}));
    // Of the three calls, only the last one changed the pane, so exactly one pane record exists. A
    // record from the unselected or the locked attempt would make the list longer.
    EXPECT_EQ(UndoKinds(), std::vector<int>{kUndoChartPane});
}

TEST_F(SelectedObjectOperationsTest, ArrowOffsetsMoveUnlockedPartsWithoutUndoRecords)
{
    BXOtherPlotObjects* locked = Add(kPageObjectRectangle, longRect{10, 20, 10, 40}, 1, 1);
    BXOtherPlotObjects* free = Add(kPageObjectRectangle, longRect{10, 20, 10, 40});
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{10, 20, 10, 40});
    // A line also carries its own two end points, given as across then down, and they have to move
    // together with the frame.
    line->SetOrigo(10, 10);
    line->SetLineEnd(40, 20);
    // The first argument moves across and the second down, so 1 and -1 take the free frame from
    // 10, 20, 10, 40 to 9, 19, 11, 41 and the line's end from (40, 20) to (41, 19).
    viewer->OffsetSelectedOtherObjects(1, -1);
    EXPECT_TRUE(Same(*locked->GetFrame(), longRect{10, 20, 10, 40}));
    EXPECT_TRUE(Same(*free->GetFrame(), longRect{9, 19, 11, 41}));
    EXPECT_EQ(line->GetLineEnd()->h, 41);
    EXPECT_EQ(line->GetLineEnd()->v, 19);

    viewer->chart.frameSelected = 1;
    viewer->chart.legendShown[0] = viewer->chart.legendSelected[0] = viewer->chart.legendLocked[0] = 1;
    viewer->OffsetSelectedLiveChartsAndLegends(0, 1);
    EXPECT_TRUE(Same(viewer->chart.frame, longRect{101, 201, 100, 300}));
    EXPECT_TRUE(Same(viewer->chart.legendRect[0], longRect{300, 340, 100, 200})) << "the locked legend stays";
    EXPECT_TRUE(UndoKinds().empty());
    viewer->pages.liveCharts = 0;
    viewer->OffsetSelectedLiveChartsAndLegends(0, 1);
    EXPECT_EQ(viewer->chart.frame.top, 101) << "hidden charts are not moved";
}

TEST_F(SelectedObjectOperationsTest, ChartPropertiesGoOnlyWhereAPointerIsGiven)
{
    TheViewersSwapSpace& c = viewer->chart;
    c.frameSelected = 1;
    c.frameLineThickness = 2;
    c.frameLineType = 3;
    long thickness = 5;
    RGBColor red{0xFFFF, 0, 0};
    // A null pointer means that the property is left alone. Only thickness and text colour are
    // given here, so the line type must still be 3 afterwards.
    viewer->SetNonNulllPropertryForUnlockedSelectedLiveCharts(&thickness, nullptr, &red, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.frameLineThickness, 5);
    EXPECT_EQ(c.frameLineType, 3);
    EXPECT_EQ(c.textColour.red, 0xFFFF);
    EXPECT_EQ(c.legendTextColour.red, 0xFFFF) << "the loaded chart's legend texts follow";
    c.frameLocked = 1;
    thickness = 6;
    viewer->SetNonNulllPropertryForUnlockedSelectedLiveCharts(&thickness, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.frameLineThickness, 5) << "a locked pane keeps its line";
}

TEST_F(SelectedObjectOperationsTest, LegendSizesStepDownNoFurtherThanTwoAndStillCount)
{
    TheViewersSwapSpace& c = viewer->chart;
    c.legendShown[0] = c.legendSelected[0] = 1;
    c.legendFontSize = 2;
    c.standardLegend.textSize = 3;
    viewer->handOver.colourBarSelected = 1;   // set by the legend click; chart 24 has no colour bar
    // The return value says that a selected legend was handled, not that a size changed: the size
    // of 2 stays at the lower limit while the standard legend's 3 goes down to 2.
    EXPECT_EQ(viewer->ChangeFontSizeForSelectedLegends(0), 1);
    EXPECT_EQ(c.legendFontSize, 2);
    EXPECT_EQ(c.standardLegend.textSize, 2);
    EXPECT_EQ(viewer->ChangeFontSizeForSelectedLegends(1), 1);
    EXPECT_EQ(c.legendFontSize, 3);
    c.legendSelected[0] = 0;
    // With the legend deselected the answer is 0, although the colour bar's flag is still set.
    // That flag alone does not count for a chart without a colour bar.
    EXPECT_EQ(viewer->ChangeFontSizeForSelectedLegends(1), 0);
}

TEST_F(SelectedObjectOperationsTest, LabelSizesStopAtTheEndsOfTheirByte)
{
    struct Case {
        // The size is held in one unsigned byte, where 255 plus 1 would wrap round to 0. The cases
        // therefore sit at and next to both limits, 2 and 255, with one ordinary step from 10 to
        // 11.
        uint8_t size;
        int up;
        uint8_t expected;
    } cases[] = {{2, 0, 2}, {3, 0, 2}, {255, 1, 255}, {254, 1, 255}, {10, 1, 11}};
    for (const Case& k : cases) {
        ObjectParameters shown{}, hidden{}, unselected{};
        SetObjectFlags(&shown, kObjectSelectedBit | kObjectNameToBeDrawnBit);
        SetObjectTextSize(&shown, k.size);
        // This row is selected but its name is not drawn, so it has no visible label and its size
        // must not move.
        SetObjectFlags(&hidden, kObjectSelectedBit);
        SetObjectTextSize(&hidden, k.size);
        SetObjectFlags(&unselected, kObjectNameToBeDrawnBit);
        SetObjectTextSize(&unselected, k.size);
        int32_t size = 8;
        ShortXYVectorWithDataPointer hits(&size);
        hits.AddNewPair(10, 10, 0, 0, &shown);
        // Stepping once per point instead of once per row would turn 10 into 12 here.
        hits.AddNewPair(20, 10, 0, 0, &shown);   // one row behind two points steps once
        hits.AddNewPair(30, 10, 1, 1, &hidden);
        hits.AddNewPair(40, 10, 2, 2, &unselected);
        viewer->window.hitList = &hits;
        EXPECT_EQ(viewer->ChangeFontSizeForSelectedDataPointsOfActiveChart(k.up), 1) << int(k.size);
        // The hit list is a local object of this loop pass, so the viewer must let go of it before
        // the pass ends and it is destroyed.
        viewer->window.hitList = nullptr;
        EXPECT_EQ(GetObjectTextSize(&shown), k.expected) << int(k.size) << " up " << k.up;
        EXPECT_EQ(GetObjectTextSize(&hidden), k.size);
        EXPECT_EQ(GetObjectTextSize(&unselected), k.size);
        EXPECT_FALSE(HasObjectBits(&shown, kObjectChangedBit)) << "the change marks are cleared";
    }
}

TEST_F(SelectedObjectOperationsTest, RotationsTurnLockedObjectsButNotAnchorsOrUnselected)
{
    BXOtherPlotObjects* locked = Add(kPageObjectTextLine, longRect{10, 20, 10, 40}, 1, 1);
    Add(kPageObjectTextLine, longRect{10, 20, 10, 40}, 0);
    const int before = locked->GetTextOrientation();
    // The result counts the objects turned. It is 1 for the locked text line, while the unselected
    // one is passed over.
    EXPECT_EQ(viewer->DoVieweRotate90CWOr90CCWForSelectedOtherObjects(1), 1);
    EXPECT_NE(locked->GetTextOrientation(), before);
    EXPECT_EQ(viewer->DoVieweRotate45CWOr45CCWForSelectedOtherObjects(0), 1);
    EXPECT_EQ(viewer->KillTextBoxPDFsForAllOtherObjects(), 2) << "the two text lines, not the anchor";
}

TEST_F(SelectedObjectOperationsTest, RotationsFromTheTextMenuMarkTheViewer)
{
    Add(kPageObjectTextLine, longRect{10, 20, 10, 40});
    void (ViewerInteraction::*commands[])() = {&ViewerInteraction::DoVieweRotate90CW,
                                                     &ViewerInteraction::DoVieweRotate45CCW};
    for (auto command : commands) {
        // The mark is cleared before each command, so the second one cannot pass on what the first
        // one left behind.
        viewer->SetWindowHasUnsavedChanges(0);
        (viewer->*command)();
        EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    }
}

// Undo after a menu command on the selection takes back that command alone: the move made
// before it stays, and so does a move undone before it.
TEST_F(SelectedObjectOperationsTest, UndoAfterAMenuCommandTakesBackThatCommandAlone)
{
    BXOtherPlotObjects* text = Add(kPageObjectTextLine, longRect{10, 20, 10, 40});
    BXOtherPlotObjects* line = Add(kPageObjectLine, longRect{50, 90, 10, 60});
    line->SetOrigo(10, 90);
    line->SetLineEnd(60, 50);
    BXOtherPlotObjects* rect = Add(kPageObjectRectangle, longRect{100, 140, 10, 60}, 0);
    // The changes have to be reported by the objects themselves, so reporting is switched on for
    // all three before the first move.
    for (BXOtherPlotObjects* o : {text, line, rect}) o->StartToReportChanges();
    struct Case {
        const char* name;
        void (ViewerInteraction::*command)();
        bool undoneFirst;
    };
    const Case cases[] = {
        {"rotate 90", &ViewerInteraction::DoVieweRotate90CW, false},
        {"rotate 45", &ViewerInteraction::DoVieweRotate45CCW, true},
        {"flip", &ViewerInteraction::DoVieweFlipHorizontally, false},
        {"flip after an undo", &ViewerInteraction::DoVieweFlipVertically, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from where the previous one left the rectangle. Its left edge goes from
        // 10 to 40 in the first case, to 70 and back to 40 in the second, to 70 in the third, and
        // to 100 and back to 70 in the last.
        const longRect start = *rect->GetFrame();
        longRect moved = start;
        moved.left += 30, moved.right += 30;
        viewer->SetNewUndoSetFlag(1);
        rect->SetFrame(&moved);
        // With the flag back at 0, nothing in the test asks for a new undo set any more. The
        // command has to start its own, or its records would join those of the move and be undone
        // with them.
        viewer->SetNewUndoSetFlag(0);
        if (c.undoneFirst) viewer->ExecuteTheOtherObjectsUndoStack();
        // Taken after the optional undo, so it holds the moved frame in some cases and the
        // restored one in others. Either way the later undo must leave it alone.
        const longRect rectBefore = *rect->GetFrame();
        const int orientation = text->GetTextOrientation();
        const longPoint origin = *line->GetOrigo();
        (viewer->*c.command)();
        // The command must have changed the text or the line. Otherwise the checks after the undo
        // would pass without anything having been taken back.
        ASSERT_TRUE(text->GetTextOrientation() != orientation || line->GetOrigo()->h != origin.h ||
                    line->GetOrigo()->v != origin.v);
        viewer->ExecuteTheOtherObjectsUndoStack();
        EXPECT_EQ(text->GetTextOrientation(), orientation);
        EXPECT_EQ(line->GetOrigo()->h, origin.h);
        EXPECT_EQ(line->GetOrigo()->v, origin.v);
        EXPECT_EQ(Text(*rect->GetFrame()), Text(rectBefore)) << "the action before stays as it was";
    }
}

TEST_F(SelectedObjectOperationsTest, TheMatrixScatterCellAxesOpenOnlyOverARecordedCell)
{
    // The two entries give the hovered index its cases: 0 is a recorded cell, 1 an empty entry, 2
    // lies past the end and -1 before the start. Only index 0 may open the dialogs.
    VoidPointerStack cells;
    MatrixScatterAxisRectangle cell{};
    cells.Push(&cell);
    cells.Push(nullptr);
    SingleVariableParametersForMatrixScatter* settings =
        reinterpret_cast<SingleVariableParametersForMatrixScatter*>(&cell);   // only its presence is asked
    struct Case {
        int type;
        bool withCells, withSettings;
        int hovered;
        int expected;
    } cases[] = {{44, true, true, 0, 1},  {44, true, true, 1, 0},  {44, true, true, 2, 0}, {44, true, true, -1, 0},
                 {44, false, true, 0, 0}, {44, true, false, 0, 0}, {15, true, true, 0, 0}};
    SingleVariableParametersForMatrixScatter* saved = viewer->chart.matrixScatter;
    for (const Case& c : cases) {
        viewer->chart.chartType = c.type;
        viewer->matrixDrawing.axisRectangles = c.withCells ? &cells : nullptr;
        viewer->chart.matrixScatter = c.withSettings ? settings : nullptr;
        viewer->tracking.hoveredMatrixCell = c.hovered;
        EXPECT_EQ(viewer->CanWeOpenAxisDialogsForMatrixScatter(), c.expected)
            << c.type << " " << c.withCells << c.withSettings << " cell " << c.hovered;
    }
    // Both pointers lead to local objects of this test, so they are taken out of the viewer before
    // those objects go out of scope.
    viewer->matrixDrawing.axisRectangles = nullptr;
    viewer->chart.matrixScatter = saved;
}

TEST_F(SelectedObjectOperationsTest, OnlyOutlinedShapesAndLinesCanBeAnchoredToAChart)
{
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 0) << "nothing selected";
    Add(kPageObjectRectangle, longRect{10, 20, 10, 40});
    Add(kPageObjectLine, longRect{10, 20, 10, 40});
    // Even for suitable shapes the answer depends on the chart, so the expected value comes from
    // the viewer's own answer about axis clicks.
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), viewer->UsesBinaryAxisClicks() ? 1 : 0);
    Add(kPageObjectFilledRectangle, longRect{10, 20, 10, 40});
    // One unsuitable object is enough to refuse the whole selection, although the rectangle and
    // the line are still selected.
    EXPECT_EQ(viewer->CanAllOtherSelectionsBecomeAnchored(), 0) << "a filled rectangle among them";
    EXPECT_EQ(viewer->AreThereAnySelectedChartWithAnchoredObjects(), 0) << "the anchor holds nothing";
}

} // namespace
