// The palette's reports to the viewer: picks and options reach the loaded chart and the
// selected cell's memory, the flags say what changed, and the browser questions answer by
// chart type.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <array>

namespace {
// Makes the calls a palette would make on a headless viewer, then reads back the loaded chart, the
// palette memory and the window's flags. Tests that read a memory cell first choose the chart type
// through the grid, so that the cell belongs to the button just picked. Picks, settings and the
// unsaved mark persist from one call to the next, so tests put them at known values before the
// report they check. The -1 that fills many arguments and picks means that nothing is chosen.
class PaletteReportsTest : public HeadlessViewerLayersTest {
protected:
    // The memory is one flat array in which the button varies fastest and the item counts from 1.
    // Cell(0, 1) is entry 0, and Cell(2, 3) is entry 2 + 2 * kChartTypeButtonCount. An item of 0
    // would index before the array. The result is the viewer's own record, not a copy.
    DiagramSpecificParameters* Cell(int button, int item)
    {
        return viewer->chart.paletteMemory[button + kChartTypeButtonCount * (item - 1)];
    }
    // Leaving out z and z2 reports them as not picked.
    void Report(long x, long y, long z = -1, long z2 = -1) { viewer->ANewVariableSelectionHasOccured(x, y, z, z2, 0); }
};

TEST_F(PaletteReportsTest, ASelectionReachesTheChartTheCellAndTheRecorder)
{
    // Goes through the grid rather than by ID because the cell of button 0, item 1 is read further
    // down.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    // With both picks at -1, the report of 0 and 1 is a real change in each box, so the flags
    // checked below cannot be left over from an equal pick.
    SetVariablePicks(viewer, -1, -1);
    viewer->SetWindowHasUnsavedChanges(0);
    viewer->window.curveFitRefresh = 0;

    // Picks go from (-1, -1) to (0, 1), so flags 0 and 1 are raised, while Z stays at -1 and its
    // flag stays 0.
    Report(0, 1);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(viewer->chart.picks[1], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[0], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[1], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[2], 0);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    long x, y, z, z2;
    Cell(0, 1)->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);

    // A second report remembers the first for reverting, and flags only what moved.
    Report(1, 1);
    // From (0, 1) to (1, 1) only X moves. Flag 1 was raised by the first report, so finding it at
    // 0 shows that the flags are worked out afresh for the second.
    EXPECT_EQ(viewer->chart.selectionChanged[0], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[1], 0);
    // An assertion rather than an expectation, since the lines below go through this pointer.
    ASSERT_NE(viewer->window.lastSelections, nullptr);
    EXPECT_EQ(viewer->window.lastSelections->IsRecordValid(), 1);
    EXPECT_EQ(viewer->window.lastSelections->GetUniqueID(), 24);
    viewer->window.lastSelections->GetPointerToDiagramSpecificParameters()->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
}

// Without a button there is no cell to store into and no earlier record to keep for reverting, so
// lastSelections stays null. The chart's picks, its flags and the unsaved mark must change all the
// same.
TEST_F(PaletteReportsTest, WithoutASelectedButtonOnlyTheChartChanges)
{
    viewer->UnselectAllPushButtons();
    // A negative result is how the viewer says that no push button is selected.
    ASSERT_LT(viewer->GetSelectedPushButton(nullptr), 0);
    SetVariablePicks(viewer, -1, -1);
    viewer->SetWindowHasUnsavedChanges(0);
    Report(1, 0, -1, -1);
    EXPECT_EQ(viewer->chart.picks[0], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[0], 1);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(viewer->window.lastSelections, nullptr);
}

// Sends the same call twice with only paletteSyncPending changed between them. The picks start at
// (0, 1): with the flag up pick 0 stays 0, with the flag down it becomes 1.
TEST_F(PaletteReportsTest, FirstSelectedIsIgnoredWhileActivationSynchronises)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    SetVariablePicks(viewer, 0, 1);
    viewer->SetWindowHasUnsavedChanges(0);
    viewer->paletteSyncPending = 1;
    viewer->HereIsFistSelectedInVariableBoxes(1, 0, -1, -1);
    EXPECT_EQ(viewer->chart.picks[0], 0);
    viewer->paletteSyncPending = 0;
    // Cleared just before the second call, so that the 0 checked below shows the call itself asked
    // for no refit.
    viewer->window.curveFitRefresh = 0;
    viewer->HereIsFistSelectedInVariableBoxes(1, 0, -1, -1);
    EXPECT_EQ(viewer->chart.picks[0], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[0], 1);
    // It always precedes a settings report, which marks and redraws.
    EXPECT_EQ(viewer->window.curveFitRefresh, 0);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(PaletteReportsTest, BrowserQuestionsAnswerByChartType)
{
    // The answer depends on chart type and box together: box 2000 gives flag 9 on a heat map but 2
    // on a binary scatter. The flag does not follow from the polygon answer either, since box 0 of
    // the thematic contour map represents polygons yet gives 2, where the thematic polygon chart
    // gives 9. The kChartTypeNone row fixes the answers for a viewer with no chart type.
    struct Case {
        int chartType, box;
        unsigned long flag;
        int polygons, removed;
    } cases[] = {
        {bxBinaryScatterID, 0, 2, 0, 0},
        {bxBubbleMatrixID, 0, 9, 0, 0},
        {bxTheMatrixScatterID, 1, 9, 0, 0},
        {bxPieScatterID, 2, 9, 0, 0},
        {bxWindRoseOverlappedScatterDiagram, 3, 9, 0, 0},
        {bxHeatMapDiagram, 2000, 9, 0, 0},
        {bxBinaryScatterID, 2000, 2, 0, 0},
        {bxHeatMapDiagram, 1000, 2, 0, 0},
        {bxThematicPolygonChart, 0, 9, 1, 0},
        {bxThematicPolygonChart, 1, 2, 0, 1},
        {bxPointFrequencyInPolygonID, 2, 2, 0, 1},
        {bxContourMapID_Thematic, 0, 2, 1, 0},
        {bxContourMapID_Thematic, 1, 9, 0, 0},
        {bxThematicPolylineChart, 3, 2, 0, 0},
        {kChartTypeNone, 0, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.chartType);
        // Starts at 0, which no row expects, so a call that writes nothing fails the check.
        unsigned long flag = 0;
        viewer->ProvideTheDataBrowserSelectionFlag(c.box, &flag);
        EXPECT_EQ(flag, c.flag) << c.chartType << " box " << c.box;
        EXPECT_EQ(viewer->DoesThisBoxRepresentPolygonsorPolyLines(c.box), c.polygons) << c.chartType;
        EXPECT_EQ(viewer->ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(c.box), c.removed) << c.chartType;
    }
}

TEST_F(PaletteReportsTest, RatioArraysGrowKeepingEntriesAndNeverShrink)
{
    // A chart that was made when the view had one row.
    delete[] viewer->chart.objectStates;
    // Two int32_t slots go with one object: 2 for the single object here, 20 for the ten further
    // down. The array and objectCount are replaced together so that they agree when the rebuild
    // looks at them.
    viewer->chart.objectStates = new int32_t[2]();
    viewer->chart.objectCount = 1;
    viewer->GetTheObjectsRatioState()[0] = 0.25;
    // The view has three rows, so the count goes from 1 to 3. Entry 0 must keep its 0.25 and the
    // new entries must read as zero.
    viewer->RebuildRatioStates();
    ASSERT_EQ(viewer->chart.objectCount, 3);
    EXPECT_EQ(viewer->GetTheObjectsRatioState()[0], 0.25);
    EXPECT_EQ(viewer->GetTheObjectsRatioState()[2], 0.0);
    // Rows deleted from the view leave the arrays as they were.
    delete[] viewer->chart.objectStates;
    viewer->chart.objectStates = new int32_t[20]();
    viewer->chart.objectCount = 10;
    // The address is kept because equal contents would not be enough: with 10 objects against 3
    // rows the rebuild must not allocate a new array at all.
    int32_t* before = viewer->chart.objectStates;
    viewer->RebuildRatioStates();
    EXPECT_EQ(viewer->chart.objectCount, 10);
    EXPECT_EQ(viewer->chart.objectStates, before);
}

TEST_F(PaletteReportsTest, SourceNamesFollowTheView)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_EQ(view->GetTheNumberOfActiveOriginDataSourceNames(), 1);
    const char* source = view->GetPointerToActiveOriginDataSourceName(0);
    // Copies the text before the update runs, so the later comparison does not lean on the view's
    // pointer. The null test is needed because a std::string must not be built from a null
    // pointer.
    const std::string name = source ? source : "";
    viewer->UpdateTheNamesOfSourceObjects();
    ASSERT_NE(viewer->chart.originNames, nullptr);
    ASSERT_EQ(viewer->chart.originNames->Howmany(), 1);
    EXPECT_EQ(viewer->chart.originNames->GetPointerToTextAbsolutePos(0), name);
    // The form for every chart of the page, with a second chart on it.
    ASSERT_GE(AddChart(viewer, 24), 0);
    // The count must be 1 again, so the names are not added to those from before, and the two
    // charts' names do not pile up in one list.
    viewer->UpdateTheNamesOfSourceObjectsNew();
    EXPECT_EQ(viewer->chart.originNames->Howmany(), 1);
}

TEST_F(PaletteReportsTest, SettingsAreStoredInTheChartAndTheCell)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    viewer->SetWindowHasUnsavedChanges(0);
    viewer->window.curveFitRefresh = 0;
    // The palette re-announcing itself: stored, but no change mark and no redraw.
    int counts[5] = {2, -1, 7, 6, 0};
    double sliders[5] = {1.5, 2.5, 3.5, 4.5, 5.5};
    char floating[5] = {1, 0, 1, 0, 1};
    int checks[5] = {1, 0, 1, 0, 1};
    // 260 does not fit in a byte: 260 - 256 = 4, the value expected in palettePopUps[3].
    int popUps[5] = {2, 1, 3, 260, 0};
    // The first argument is what tells the palette's own announcement (-1) from a user's change
    // (0, in the second call). The arrays are the same in both, so only that argument can account
    // for the unsaved mark.
    viewer->NewSettingsHasOccured(-1, counts, sliders, floating, checks, popUps, -1);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 0);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);
    EXPECT_EQ(viewer->chart.sliderCount, 7);
    EXPECT_EQ(viewer->chart.paletteSliders[4], 5.5);
    EXPECT_EQ(viewer->chart.paletteCheckBoxes[4], 1);
    EXPECT_EQ(viewer->chart.palettePopUps[0], 2);
    EXPECT_EQ(viewer->chart.palettePopUps[3], 4);   // a byte
    // The same values must also be in the cell of the selected button, not only in the chart.
    DiagramSlidersEtc* cell = Cell(0, 1)->GetPointerToDiagramSlidersEtc();
    EXPECT_EQ(cell->sliderValues[2], 3.5);
    EXPECT_EQ(cell->popUpValues[2], 3);
    EXPECT_NE(ReadLog().find("Dim err &&"), std::string::npos);
    EXPECT_NE(ReadLog().find("Dim err 2&&"), std::string::npos);

    viewer->NewSettingsHasOccured(0, counts, sliders, floating, checks, popUps, -1);
    EXPECT_EQ(viewer->AreThereAnyUnsavedChanges(), 1);
}

TEST_F(PaletteReportsTest, PerObjectExtrusionWithoutAnObjectStoresNoRatio)
{
    SetChartTypeByID(viewer, bxSimpleObjectPieID, 1, 1);
    // Starts at 0 so that the 1 expected later must have come from checks[0].
    viewer->chart.integerSettings[kUseTheObjectsColourSetting] = 0;
    int counts[5] = {1, 0, 1, 1, 1};
    double sliders[5] = {0.4, -1, -1, -1, -1};
    char floating[5] = {1, -1, -1, -1, -1};
    int checks[5] = {1, -1, -1, -1, -1};
    int popUps[5] = {1, 0, 0, 0, 0};
    viewer->NewSettingsHasOccured(0, counts, sliders, floating, checks, popUps, -1);
    EXPECT_EQ(viewer->chart.selectedPieItem, -1);
    EXPECT_EQ(viewer->GetTheObjectsRatioState()[0], 0.0);
    EXPECT_EQ(viewer->chart.integerSettings[kUseTheObjectsColourSetting], 1);
    viewer->NewSettingsHasOccured(0, counts, sliders, floating, checks, popUps, 1);
    EXPECT_EQ(viewer->chart.selectedPieItem, 1);
    EXPECT_EQ(viewer->GetTheObjectsRatioState()[1], 0.4);
}

TEST_F(PaletteReportsTest, StratigraphicListIsAdoptedOnceAndOthersRefused)
{
    // Two separate lists, because the test is about which address the chart holds, not about what
    // the lists contain.
    SearchableBxNamedObjectList own, other;
    viewer->chart.stratigraphicColumns = nullptr;
    // The chart holds no list yet, so it takes this one. The selection passed as 0 is stored as
    // -1.
    viewer->ChangedStratigraphyDiagramDataToViewer(&own, 0, 0);
    EXPECT_EQ(viewer->chart.stratigraphicColumns, &own);
    EXPECT_EQ(viewer->chart.stratigraphicSelection, -1);
    // The list is refused and logged, but the selection that came with it is still taken: 5 is
    // stored as 5.
    viewer->ChangedStratigraphyDiagramDataToViewer(&other, 5, 0);
    EXPECT_EQ(viewer->chart.stratigraphicColumns, &own);
    EXPECT_EQ(viewer->chart.stratigraphicSelection, 5);
    EXPECT_NE(ReadLog().find("@ wrong list passed !"), std::string::npos);
    // The lists are locals of this test, so the chart must drop its pointer before they are
    // destroyed.
    viewer->chart.stratigraphicColumns = nullptr;
}
} // namespace

// The ternary contour chart keeps copies of "Show Object Markers" and "Show Delaunay
// Triangulations", which its drawer reads.
TEST_F(PaletteReportsTest, TheTernaryContourCopiesItsMarkerAndTriangulationBoxes)
{
    SetChartTypeByID(viewer, bxContourTernaryID, 4, 0);
    // The last two counts match the arrays below: four check boxes and two pop-ups are in use, and
    // the rest is filler.
    int counts[5] = {1, 0, 0, 4, 2};
    double sliders[5] = {-1, -1, -1, -1, -1};
    char floating[5] = {-1, -1, -1, -1, -1};
    // The pairs are opposites, so each box is seen on and off, and a copy that swapped the two
    // would fail both times.
    for (const auto& boxes : {std::array<int, 2>{1, 0}, std::array<int, 2>{0, 1}}) {
        int checks[5] = {boxes[0], boxes[1], 1, 0, -1};
        int popUps[5] = {3, 22, 0, 0, 0};
        viewer->NewSettingsHasOccured(0, counts, sliders, floating, checks, popUps, -1);
        EXPECT_EQ(viewer->chart.familySwitches[kTernaryContourMarkersSwitch], boxes[0]);
        EXPECT_EQ(viewer->chart.familySwitches[kTernaryContourTriangulationSwitch], boxes[1]);
    }
}

// The structural charts keep their palette's net, projection, interval and rose settings
// where their drawers read them.
// The geochemical spider has no chart-type cell and one variable browser; its third pick
// is the definition chosen in the palette's spider list, which a click there reports as Z.
// The chart kept the Z it had (none), so picking "REE normalised to CI chondrite" left the
// pane asking for more variables.
TEST_F(PaletteReportsTest, TheSpiderTakesTheDefinitionPickedInItsList)
{
    SetChartTypeByID(viewer, bxGeochemicalSpider, 1, 53);
    // Z starts at none, so the first report of definition 1 is a change and must raise flag 2.
    SetVariablePicks(viewer, -1, -1, -1);
    Report(-1, -1, 1);
    EXPECT_EQ(viewer->chart.picks[2], 1);
    EXPECT_EQ(viewer->chart.selectionChanged[2], 1);
    // 0 is a real definition, the first in the list, and must not be taken for the -1 that means
    // none.
    Report(-1, -1, 0);
    EXPECT_EQ(viewer->chart.picks[2], 0);
    // Z2, past the one browser, stays the chart's.
    Report(-1, -1, 0, 3);
    EXPECT_EQ(viewer->chart.picks[3], -1);
}

TEST_F(PaletteReportsTest, TheStructuralChartsCopyTheirNetsIntervalsAndRoseSettings)
{
    char floating[5] = {-1, -1, -1, -1, -1};
    // The 2.5 is sent in each report of this test, but only the vector plot counts a slider
    // (vectorCounts[2] is 1), and only there is it expected in the chart.
    double sliders[5] = {2.5, -1, -1, -1, -1};
    SetChartTypeByID(viewer, bxStructuralContourID, 1, 100);
    int counts[5] = {1, 0, 0, 3, 3};
    struct Interval {
        int item;
        double percent;
    } intervals[] = {{1, 1}, {3, 3}, {4, 5}, {5, 6}, {6, 9}, {12, 20}, {13, 13}};
    // The pop-up's item is not itself the interval: item 4 gives 5, item 6 gives 9 and item 12
    // gives 20. Item 13 gives 13, so the values do not simply rise with the item.
    for (const Interval& i : intervals) {
        int checks[5] = {1, 0, 1, -1, -1};
        int popUps[5] = {2, 1, i.item, 0, 0};
        viewer->NewSettingsHasOccured(0, counts, sliders, floating, checks, popUps, -1);
        EXPECT_EQ(viewer->chart.sliderSettings[kStereoContourIntervalSlider], i.percent) << i.item;
        EXPECT_EQ(viewer->chart.structuralAxis.equalAreaProjection, 0);
        EXPECT_EQ(viewer->chart.structuralAxis.netKind, 1);
        EXPECT_EQ(viewer->chart.familySwitches[kStereoContourLabelsSwitch], 1);
        EXPECT_EQ(viewer->chart.familySwitches[kStereoSingleColourSwitch], 0);
    }

    SetChartTypeByID(viewer, bxStructuralRoseID, 1, 99);
    // 5 is the expected interval of no row, so the first row's 15 must have been written by the
    // report.
    viewer->chart.binCounts[kRoseCountingIntervalBin] = 5;
    struct Rose {
        int popUps[4];
        int check;
        int interval, axial, full, squareRoot, mean;
    } roses[] = {{{3, 2, 1, 1}, 1, 15, 1, 1, 1, 1}, {{7, 1, 2, 2}, 0, 15, 0, 2, 2, 0}, {{6, 1, 1, 1}, 0, 45, 0, 1, 1, 0}};
    // The first pop-up gives the interval: item 3 is 15 and item 6 is 45. Item 7 expects the 15
    // that the row before it leaves, so the order of the rows matters if they are changed.
    for (const Rose& r : roses) {
        int checks[5] = {r.check, -1, -1, -1, -1};
        int popUps[5] = {r.popUps[0], r.popUps[1], r.popUps[2], r.popUps[3], 0};
        int roseCounts[5] = {1, 0, 0, 1, 4};
        viewer->NewSettingsHasOccured(0, roseCounts, sliders, floating, checks, popUps, -1);
        EXPECT_EQ(viewer->chart.binCounts[kRoseCountingIntervalBin], r.interval) << r.popUps[0];
        EXPECT_EQ(viewer->chart.familySwitches[kRoseAxialSwitch], r.axial);
        EXPECT_EQ(viewer->chart.structuralAxis.fullCircleRose, r.full);
        EXPECT_EQ(viewer->chart.structuralAxis.areaTrueRose, r.squareRoot);
        EXPECT_EQ(viewer->chart.structuralAxis.meanDirection, r.mean);
    }

    SetChartTypeByID(viewer, bxTheSecondScatterVectorPlotID, 1, 0);
    int vectorCounts[5] = {1, 0, 1, 0, 1};
    int checks[5] = {-1, -1, -1, -1, -1};
    int popUps[5] = {1, 0, 0, 0, 0};
    viewer->NewSettingsHasOccured(0, vectorCounts, sliders, floating, checks, popUps, -1);
    EXPECT_EQ(viewer->chart.sliderSettings[kVectorScaleSlider], 2.5);
}
