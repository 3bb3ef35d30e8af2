// What the viewer does with the reports of the "Variables & Plot Options" palette: the
// variable picks and option values go into the loaded chart and into the memory of the
// selected chart-type cell, the flags say what changed for the next draw, and controls
// that do not apply to the new state are greyed out.
#include "viewer/core/ViewerInteraction.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {
// Both arguments are long, so that chart types and pop-up item numbers can be tested with the same
// helper.
bool OneOf(long v, std::initializer_list<long> set)
{
    return std::find(set.begin(), set.end(), v) != set.end();
}

// An item of -1 names no single item, which is how the check box, slider and browser helpers below
// address their control. Without an application object there is no palette to reach and the call
// does nothing.
void Enable(ViewerToolTypeOfControl kind, int slot, bool on, int item = -1)
{
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->EnableViewertoolsControl(kind, slot, item, on ? 1 : 0);
}

void EnableCheckBox(int slot, bool on) { Enable(kViewerToolCheckBox, slot, on); }
void EnablePopUp(int slot, bool on, int item = -1) { Enable(kViewerToolPopUpMenu, slot, on, item); }
void EnableSlider(int slot, bool on) { Enable(kViewerToolSlider, slot, on); }
void EnableBrowser(int slot, bool on) { Enable(kViewerToolVariableBrowser, slot, on); }
// For action buttons the slot argument carries the row and the item argument carries the button.
void EnableAction(int row, int button, bool on) { Enable(kViewerToolActionButton, row, on, button); }

// The palette's selection list j as a fresh array the caller frees, with its length.
long* PaletteList(int j, long* n)
{
    *n = 0;
    // Without an application object the result is null with length 0, which callers can pass to
    // delete[] like any other list.
    return TheGlobalApplicationClass ? TheApplicationMessageHub()->GetViewerToolsSelectionList(j, n) : nullptr;
}

// Fetches the whole list just to learn its length, so the array has to be freed here.
long PaletteListLength(int j)
{
    long n = 0;
    delete[] PaletteList(j, &n);
    return n;
}

// Grows an array of two words per entry to entries; new entries are 0.0. False when the
// memory could not be had: the old array stays.
bool GrowRatioArray(int32_t** words, int32_t* count, long entries)
{
    // The array never shrinks. With 8 entries held and 5 asked for, the array and its count stay
    // at 8 and the call succeeds.
    if (entries <= *count) return true;
    // The trailing parentheses zero the memory, and two zero words read as the double 0.0. Growing
    // from 3 to 5 entries allocates 10 words, copies the first 6 and leaves the last 4 at zero.
    auto* grown = new (std::nothrow) int32_t[static_cast<size_t>(2 * entries)]();
    if (!grown) return false;
    if (*words && *count > 0) std::memcpy(grown, *words, sizeof(int32_t) * 2 * static_cast<size_t>(*count));
    // The old array may go only after its words have been copied; a failed allocation has returned
    // before this point.
    delete[] *words;
    *words = grown;
    *count = static_cast<int32_t>(entries);
    return true;
}

// Chart types whose first browser takes several variables. A type that is missing here gets the
// single-selection flag from DataBrowserSelectionFlagFor, so a new chart type that reads a list of
// X variables needs an entry.
constexpr long kMultipleX[] = {bxHorizontalLineID,
                               bxVerticalLineID,
                               bxXValueHistID,
                               bxYValueHistID,
                               bxBarAreaLineCat_Y_Value_X_Cat_ID,
                               bxBarAreaLineCat_X_Value_Y_Cat_ID,
                               bx3DHistogramID,
                               bxUnivariateHistHorisontalID,
                               bxUnivariateHistverticalID,
                               bxSimpleObjectPieID,
                               bxContourMapID,
                               bxContour3DID,
                               bxStratigraphic1ID,
                               bxStratigraphic2ID,
                               bxHierClusterID,
                               bxSpiderID,
                               bxBinarySeriesHorisontal,
                               bxBinarySeriesVertical,
                               bxBinarySeriesHorizontalDoubleY,
                               bxBinarySeriesVerticalDoubleX,
                               bxHorizontalLineDiaDoubleY,
                               bxVerticalLineDiaDoubleX,
                               bxGeochemicalSpider,
                               bxKaplanMeyer,
                               bxBoxAndWhisker,
                               bxPolarDiagram,
                               bxTheMatrixScatterID,
                               bxTheFirstVectorPlotID,
                               bxFullKaplanMeyer,
                               bxHorizontalLineDiaDoubleYDoubleX,
                               bxVerticalLineDiaDoubleXDoubleY,
                               bxHorizontalPairedLine,
                               bxVerticalPairedLine,
                               bxBinarySeriesHorizontalDoubleYDoubleX,
                               bxBinarySeriesVerticalDoubleXDoubleY,
                               bxNormalizedBarSeries,
                               bxTheCombinedMatrixScatterHistogramID,
                               bxNormalizedBarSeriesVerticalVersion,
                               bxProbabilityChartID,
                               bxBoxAndWhiskerByGroup,
                               bxProbabilityChartByGroupID,
                               bxHorizontalHighLowChartID,
                               bxVerticalHighLowChartID,
                               bxHorizontalHighLowCategoryChartID,
                               bxVerticalHighLowCategoryChartID,
                               bxMosaicMatrixChart,
                               bxThematicPolygonChart,
                               bxThematicPolylineChart,
                               bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
                               bxLineCat_X_Val_Y_Cat_ScatterSeries_ID,
                               bxLineCat_Y_Val_X_Cat_Line_ID,
                               bxLineCat_X_Val_Y_Cat_Line_ID,
                               bxSimpleObjectTrianglePieID,
                               bxSimpleObjectSquarePieID,
                               bxPointFrequencyInPolygonID,
                               bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                               bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                               bxAreaLineCombinationCat_Y_Value_X_Cat_ID,
                               bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
                               bxBubbleMatrixID,
                               bxLineCat_2Y_Val_X_Cat_Line_ID,
                               bxLineCat_2X_Val_Y_Cat_Line_ID,
                               bxPieNew3D_BS_ID,
                               bxDonutNew3D_BS_ID,
                               bxWindRoseStackedDiagram,
                               bxWindRoseOverLapAreaDiagram,
                               bxMultiLineMultiVarDiagram,
                               bxHeatMapDiagram,
                               bxMultiLineMultiVarDiagram2,
                               bxMultiLineMultiVarDiagram3,
                               bx_WaterFallLineSeriesDiagram,
                               bx_VAS_ODI_TimeSeries,
                               bx_MultiComparisonFreescale_TimeSeries,
                               bx_WaterFallAreaSeriesDiagram,
                               bxPolarScatterSeriesDiagram,
                               bxPolarStackedAreaDiagram,
                               bx_WaterFallPseudoSurfaceDiagram,
                               bx_3_Way_MeanBarChart};
// The same for the second browser. The tables are independent: bxSequenceToSequenceID and
// bxContourMapID_Thematic stand here but not in the table for the first browser.
constexpr long kMultipleY[] = {bxBinarySeriesHorizontalDoubleY,
                               bxBinarySeriesVerticalDoubleX,
                               bxHorizontalLineDiaDoubleY,
                               bxVerticalLineDiaDoubleX,
                               bxTheMatrixScatterID,
                               bxHorizontalLineDiaDoubleYDoubleX,
                               bxVerticalLineDiaDoubleXDoubleY,
                               bxBinarySeriesHorizontalDoubleYDoubleX,
                               bxBinarySeriesVerticalDoubleXDoubleY,
                               bxTheCombinedMatrixScatterHistogramID,
                               bxMosaicMatrixChart,
                               bxSequenceToSequenceID,
                               bxBarLineCombinationCat_Y_Value_X_Cat_ID,
                               bxBarLineCombinationCat_X_Value_Y_Cat_ID,
                               bxAreaLineCombinationCat_Y_Value_X_Cat_ID,
                               bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
                               bxLineCat_2Y_Val_X_Cat_Line_ID,
                               bxLineCat_2X_Val_Y_Cat_Line_ID,
                               bxContourMapID_Thematic};
constexpr long kMultipleZ[] = {bxPieScatterID,       bxContour3DIDXY,           bxTrianglePieScatterID,
                               bxSquarePieScatterID, bxLogisticRegressionChart, bxBarScatterID};
// The same for the fourth browser.
constexpr long kMultipleZ2[] = {bxWindRoseOverlappedScatterDiagram, bxWindRoseStackedScatterDiagram};

// The array is taken by reference so that its length is deduced; a table can gain entries without
// a change to the calls.
template <size_t N>
bool In(const long (&set)[N], long v)
{
    return std::find(set, set + N, v) != set + N;
}

// How many of the palette's first four browsers the loaded chart follows. A chart type
// without a chart-type cell borrows the palette of the cell whose button is on, which may
// show fewer browsers than the chart reads (the control chart's groups, the wind rose's
// directions): the palette reports "nothing picked" for the browsers it lacks, so the
// chart keeps its own picks and lists there. Every other chart follows all four.
int BrowsersTheChartFollows(ViewerDrawingLoop* viewer)
{
    if (!IsAChartTypeWithoutACell(viewer->chart.chartType)) return 4;
    // The clamp keeps the count within the four picks that the callers loop over, whatever number
    // the chart's record holds.
    return std::clamp(static_cast<int>(viewer->chart.browserCount), 0, 4);
}
// Whether a new selection's pick k reaches the loaded chart: the browsers it follows, and
// the geochemical spider's Z, which is no browser's but the definition picked in the
// palette's spider list (the one report of that pick).
bool TheChartTakesThePick(ViewerDrawingLoop* viewer, int k, int follows)
{
    // With follows at 2, picks 0 and 1 are taken and picks 2 and 3 refused, except that the
    // geochemical spider still takes pick 2.
    return k < follows || (k == 2 && viewer->chart.chartType == bxGeochemicalSpider);
}
} // namespace

// Answers from the tables above, without touching the loaded chart, so it can be asked about any
// chart type. A number that is no chart type, and a box without a case, get the single-selection
// flag. Box 2000 lies outside the four browsers and takes several variables for the heat map only.
unsigned long ViewerDialogs::DataBrowserSelectionFlagFor(int chartType, int box)
{
    constexpr unsigned long kSeveral = 9, kOne = 2;
    if (!IsAChartTypeNumber(chartType)) return kOne;
    switch (box) {
    case 0: return In(kMultipleX, chartType) ? kSeveral : kOne;
    case 1: return In(kMultipleY, chartType) ? kSeveral : kOne;
    case 2: return In(kMultipleZ, chartType) ? kSeveral : kOne;
    case 3: return In(kMultipleZ2, chartType) ? kSeveral : kOne;
    case 2000: return chartType == bxHeatMapDiagram ? kSeveral : kOne;
    default: return kOne;
    }
}

void ViewerDialogs::ProvideTheDataBrowserSelectionFlag(int box, unsigned long* flag)
{
    // Answers for the loaded chart's type; a null flag pointer is ignored.
    if (flag) *flag = DataBrowserSelectionFlagFor(chart.chartType, box);
}

// Only the first browser can hold polygons or polylines, and only for the types listed.
int ViewerDialogs::DoesThisBoxRepresentPolygonsorPolyLines(int box)
{
    return box == 0 &&
            OneOf(chart.chartType,
                  {bxThematicPolygonChart, bxThematicPolylineChart, bxPointFrequencyInPolygonID, bxContourXYID_Thematic,
                   bxContourMapID_Thematic})
        ? 1
        : 0;
}

// This list is shorter than the one for the first browser: the two thematic contour types are not
// in it, so for them the answer is 0 for the second and third browsers as well.
int ViewerDialogs::ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(int box)
{
    return (box == 1 || box == 2) &&
            OneOf(chart.chartType, {bxThematicPolygonChart, bxThematicPolylineChart, bxPointFrequencyInPolygonID})
        ? 1
        : 0;
}

// Null pointers are skipped, so a caller can ask for just the picks it needs. A pick of -1 means
// that no variable is chosen.
void ViewerDialogs::GetLastVariableSelections(long* x, long* y, long* z)
{
    if (x) *x = chart.picks[0];
    if (y) *y = chart.picks[1];
    if (z) *z = chart.picks[2];
}

void ViewerDialogs::GetLastVariableSelections(long* x, long* y, long* z, long* z2)
{
    GetLastVariableSelections(x, y, z);
    if (z2) *z2 = chart.picks[3];
}

// Finds the memory of the chart-type cell whose button is on. The cells lie row by row in one
// array: item 2 with button 3 gives row 1 and index kChartTypeButtonCount + 3. The result is null
// when no button is on or the cell holds no memory, so callers must test it.
DiagramSpecificParameters* ViewerDrawingLoop::SelectedPaletteMemory()
{
    int item = -1;
    const int button = GetSelectedPushButton(&item);
    if (button < 0 || button >= kChartTypeButtonCount) return nullptr;
    // Items count from 1. An item left at -1 is clamped to the first row and one past the grid to
    // the last, so the index stays inside the array.
    const int row = std::clamp(item, 1, kChartTypeGridRows) - 1;
    return chart.paletteMemory[row * kChartTypeButtonCount + button];
}

// Copies the selected cell's picks and lists into the one-step "previous" record, then stores the
// new picks in the cell. The returned memory therefore has new picks but still the old lists, and
// both callers go on to replace those lists. Null means that no button is on or the cell has no
// memory, and then no picks were stored.
DiagramSpecificParameters* ViewerDialogs::RememberThePreviousPaletteState(long x, long y, long z, long z2)
{
    int item = -1;
    if (GetSelectedPushButton(&item) < 0) return nullptr;
    // Made at the first report and kept for later ones. If the allocation fails, only the snapshot
    // is left out; the new picks are still stored below.
    if (!window.lastSelections) window.lastSelections = new (std::nothrow) LastSelectionsRecorder;
    DiagramSpecificParameters* memory = SelectedPaletteMemory();
    if (!memory) {
        SendCharMessage("@ nvarselocc");
        return nullptr;
    }
    if (window.lastSelections) {
        if (DiagramSpecificParameters* previous = window.lastSelections->GetPointerToDiagramSpecificParameters()) {
            long px, py, pz, pz2;
            // Read before the new picks are stored further down; in the other order the record of
            // the previous state would hold the new picks.
            memory->GetvariableSelections(&px, &py, &pz, &pz2);
            previous->SetvariableSelections(px, py, pz, pz2);
            for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j)
                previous->MakeACopyOfTheSelectionList(j, memory->GetPointerToTheSelectionList(j),
                                                      memory->GetSizeOfSelectionList(j));
            window.lastSelections->SetUniqueID(chart.chartType);
            // Marked valid only once the picks, all lists and the chart type are in place.
            window.lastSelections->SetValidRecord(1);
        } else {
            // With no record to copy into, the recorder is marked invalid, so that an older
            // snapshot does not pass for the state before this change.
            window.lastSelections->SetValidRecord(0);
        }
    }
    memory->SetvariableSelections(x, y, z, z2);
    return memory;
}

// n is the number of entries in the palette's first selection list. One entry turns pop-up 2 on
// and pop-up 0 off, three entries do the reverse, and an empty list greys both. The fourth check
// box follows only for pies with slice labels.
void ViewerDialogs::ApplyThePieRule(long n)
{
    EnablePopUp(0, n > 1);
    EnablePopUp(2, n == 1);
    if (IsAPieWithSliceLabels(chart.chartType)) EnableCheckBox(3, n == 1);
}

// A pie whose outline pen says "no outline" has nothing the outline check box could change.
void ViewerDialogs::EnablePieOutlineCheckBox()
{
    EnableCheckBox(2, mirrors.pieAxis.outlinePenCode != 256);
}

// Handles a changed selection in the palette: it merges the picks with those the chart keeps,
// flags the differences, lets RememberThePreviousPaletteState save the old state, and then copies
// the selection lists into the cell's memory. Controls that depend on the picks are switched on
// the way. Unlike HereIsFistSelectedInVariableBoxes it also marks the window as changed and asks
// for a redraw.
void ViewerDialogs::ANewVariableSelectionHasOccured(long x, long y, long z, long z2, long)
{
    // This is only logged; the report is still carried out.
    if (!IsWindowActive()) SendCharMessage("@ fromm vtool when inactive");
    const int follows = BrowsersTheChartFollows(this);
    long picks[4] = {x, y, z, z2};
    // A pick the chart does not take is replaced by the chart's own. It then compares as unchanged
    // below, and the cell's memory receives the chart's value instead of "nothing picked".
    for (int k = 0; k < 4; ++k)
        if (!TheChartTakesThePick(this, k, follows)) picks[k] = chart.picks[k];
    for (int k = 0; k < 4; ++k) {
        // The comparison must come before the assignment on the next line, or no change would ever
        // be seen.
        chart.selectionChanged[k] = picks[k] != chart.picks[k] ? 1 : 0;
        chart.picks[k] = static_cast<int32_t>(picks[k]);
    }
    const int type = chart.chartType;
    // Here pick 2 is the definition from the spider list, so its change gets a flag of its own.
    if (type == bxGeochemicalSpider && chart.selectionChanged[2]) spiderSelectionChanged = 1;
    // The heat map also keeps the palette's selected object, or -1 when there is no application
    // object.
    if (type == bxHeatMapDiagram)
        chart.selectedPieItem =
            static_cast<int32_t>(TheGlobalApplicationClass ? TheApplicationMessageHub()->GetTheSelectedObject() : -1);
    if (OneOf(type, {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID}))
        EnablePieOutlineCheckBox();

    // Without a cell memory the lists are not copied and the control rules in the loop are
    // skipped, but the picks are already in the chart and the redraw below still comes.
    if (DiagramSpecificParameters* memory = RememberThePreviousPaletteState(picks[0], picks[1], picks[2], picks[3])) {
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
            long n = 0;
            long* list = PaletteList(j, &n);
            // These rules sit inside the loop because several of them need n, the length of the
            // first list, which is known only now.
            if (j == 0) {
                if (OneOf(type,
                          {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID,
                           bxPieNew3D_BS_ID}))
                    ApplyThePieRule(n);
                // Browsers 0 and 1 exclude each other: with one variable in the list browser 0 is
                // on and browser 1 off, with two it is the other way round.
                if (type == bxBoxAndWhiskerByGroup) {
                    EnableBrowser(0, n <= 1);
                    EnableBrowser(1, n > 1);
                }
                // The datum button needs both item 6 of the first pop-up and a picked X variable.
                // ApplyTheLayoutCopies tests the same pair when the pop-up changes, so the two
                // conditions must stay alike.
                if (type == bxBarAreaLineCat_Y_Value_X_Cat_ID || type == bxBarAreaLineCat_X_Value_Y_Cat_ID)
                    EnableAction(0, 0, GetPallettesPopupMenuValue(0) == 6 && x != -1);
                // This only switches the button on; it is greyed for a missing X by
                // ApplyTheSettingsControlRules.
                if (type == bxThematicPolygonChart && x != -1) EnableAction(0, 0, true);
                if (type == bxPointFrequencyInPolygonID) {
                    const bool all = x != -1 && y != -1 && z != -1;
                    EnableAction(0, 0, all);
                    EnableAction(1, 0, all);
                }
            }
            // A browser that the chart does not follow has its list dropped, so the memory's list
            // stays as it was. The fetched array still has to be freed before moving on.
            if (j < 4 && j >= follows) {
                chart.listChanged[j] = 0;
                delete[] list;
                continue;
            }
            // The pick may stay the same while the list behind it changes: pick 4 with one
            // variable, then pick 4 with three, counts as a change. The length must be compared
            // before the copy below replaces the stored one.
            if (j < 4 && !chart.selectionChanged[j] && memory->GetSizeOfSelectionList(j) != n)
                chart.selectionChanged[j] = 1;
            const int changed = memory->MakeACopyOfTheSelectionList(j, list, n);
            // Only the first four lists belong to browsers and have a flag; further lists are
            // copied without one.
            if (j < 4) chart.listChanged[j] = static_cast<uint8_t>(changed);
            delete[] list;
        }
    }
    // Reached with or without a cell memory, so a changed pick is drawn in either case.
    window.curveFitRefresh = 1;
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
}

// Brings the chart's picks and the cell's lists in line with the browsers when another control
// reports. It asks for no redraw, does not mark the window as changed and leaves listChanged
// alone.
void ViewerDialogs::HereIsFistSelectedInVariableBoxes(long x, long y, long z, long z2)
{
    // While this flag is set the whole report is dropped, and neither the chart nor the cell's
    // memory is touched.
    if (paletteSyncPending) return;
    if (!IsWindowActive()) SendCharMessage("@ fromm vtool when inactive 2");
    // Every report of the palette's other controls carries its browsers' picks. A chart type
    // without a chart-type cell keeps what its record holds past the borrowed palette's
    // browsers; one whose palette shows no lists at all (chart 110 as a viewer file brings
    // it) keeps everything, or the chart would be left empty.
    const int follows = BrowsersTheChartFollows(this);
    if (follows == 0) return;
    long picks[4] = {x, y, z, z2};
    // With two browsers followed, x and y come from the report while z and z2 stay as the chart
    // has them.
    for (int k = follows; k < 4; ++k) picks[k] = chart.picks[k];
    for (int k = 0; k < 4; ++k) {
        // The flag describes this report alone: picks equal to the chart's set it back to 0, and a
        // list of a different length can raise it again further down.
        chart.selectionChanged[k] = picks[k] != chart.picks[k] ? 1 : 0;
        chart.picks[k] = static_cast<int32_t>(picks[k]);
    }
    DiagramSpecificParameters* memory = RememberThePreviousPaletteState(picks[0], picks[1], picks[2], picks[3]);
    if (!memory) return;
    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
        // Skipped before the list is fetched, so there is nothing to free here. Lists from the
        // fifth on belong to no browser and are always copied.
        if (j < 4 && j >= follows) continue;
        long n = 0;
        long* list = PaletteList(j, &n);
        // As in ANewVariableSelectionHasOccured, the length is compared before the copy overwrites
        // it.
        if (j < 4 && !chart.selectionChanged[j] && memory->GetSizeOfSelectionList(j) != n)
            chart.selectionChanged[j] = 1;
        memory->MakeACopyOfTheSelectionList(j, list, n);
        delete[] list;
    }
}

// Makes room for one ratio per object and per variable of the data view; existing ratios are kept
// and new ones start at 0.0. Without a data view nothing changes. If the object array cannot grow,
// the variable array is not tried.
void ViewerDrawingLoop::RebuildRatioStates()
{
    BXVirtualDataBase* view = chart.dataView;
    if (!view) return;
    if (!GrowRatioArray(&chart.objectStates, &chart.objectCount, view->GetTheNumberOfObjects())) return;
    GrowRatioArray(&chart.variableStates, &chart.variableCount, view->GetTheNumberOfVariables());
}

// Entry k takes up words 2k and 2k + 1 of the array. The pointer is null until the array has first
// been made, and it goes stale when RebuildRatioStates grows the array, so fetch it anew for each
// use and keep indices below chart.objectCount.
double* ViewerDialogs::GetTheObjectsRatioState()
{
    return reinterpret_cast<double*>(chart.objectStates);
}

// The same view of the variables' array, whose bound is chart.variableCount.
double* ViewerDialogs::GetTheVariablesRatioState()
{
    return reinterpret_cast<double*>(chart.variableStates);
}

void ViewerDrawingLoop::UpdateTheNamesOfSourceObjects()
{
    delete chart.originNames;
    // Set to null before the new names are made, so that the chart does not hold the deleted list
    // in the meantime.
    chart.originNames = nullptr;
    MakeTheChartsOriginNames(&chart, chart.dataView);
}

namespace {
// Every chart of the page in turn, loaded; the active one is loaded again afterwards.
template <typename Work>
void ForEveryChartLoaded(ViewerInteraction* viewer, Work work)
{
    // The work always acts on the viewer's loaded chart, so each chart has to be swapped in first.
    // With no charts in the swap space the loaded chart is the only one and is worked on in place.
    const long n = viewer->HowmanyViewerLiveChartsInSwapSpace();
    if (n <= 0) {
        work();
        return;
    }
    // The loaded chart goes back to its own entry before the loop loads others over it; otherwise
    // what it holds beyond that entry would be lost.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    for (long k = 0; k < n; ++k) {
        viewer->ShuffleInThisChartFromChartList(k);
        work();
        // Stored back under the same index, or the result of the work would vanish when the next
        // chart is loaded.
        viewer->ShuffleOutCurrentChartToChartList(k);
    }
    viewer->ShuffleBackActiveLiveChartFromChartList();
}
} // namespace

// RebuildRatioStates handles the loaded chart alone; this carries it out for every chart of the
// page.
void ViewerInteraction::RebuildRatioStatesNew()
{
    ForEveryChartLoaded(this, [this] { RebuildRatioStates(); });
}

void ViewerInteraction::UpdateTheNamesOfSourceObjectsNew()
{
    ForEveryChartLoaded(this, [this] { UpdateTheNamesOfSourceObjects(); });
}

// Takes a report of all option values: they go to the cell's memory and the chart, then the two
// methods called below switch controls and copy values into named settings. An origin of -1
// applies the values without marking the window as changed and without a redraw. The four value
// arrays must hold five entries each and counts at least four.
void ViewerDialogs::NewSettingsHasOccured(int origin, int* counts, double* sliders, char* floating,
                                                   int* checkBoxes, int* popUps, long selectedObject)
{
    if (!counts || !sliders || !floating || !checkBoxes || !popUps) return;
    if (origin != -1) SetWindowHasUnsavedChanges(1);
    chart.objectListMode = counts[1];
    chart.sliderCount = counts[2];
    chart.checkBoxCount = counts[3];
    int item = -1;
    // A chart type without a cell keeps its values in its record only: the memory of the
    // cell beside it holds that cell's chart type's options.
    if (GetSelectedPushButton(&item) >= 0 && !IsAChartTypeWithoutACell(chart.chartType)) {
        // The cell's memory takes all five values of each kind, whatever the reported counts say.
        if (DiagramSpecificParameters* memory = SelectedPaletteMemory()) {
            for (int i = 0; i < 5; ++i) {
                memory->SetSliderIsDFP(i, floating[i]);
                memory->SetSliderValue(i, sliders[i]);
                memory->SetCheckBoxValue(i, static_cast<char>(checkBoxes[i]));
                // Pop-up items are kept in one byte here and in the chart, so item numbers must
                // stay within 0 to 255.
                memory->SetPopupMenuValue(i, static_cast<unsigned char>(popUps[i]));
            }
        } else {
            SendCharMessage("@ &%@00:");
        }
    }
    // The chart state has room for five of each; more would overrun it.
    if (chart.sliderCount > 5) SendCharMessage("Dim err &&");
    if (chart.checkBoxCount > 5) SendCharMessage("Dim err 2&&");
    // A reported count of 7 is logged and copies five values; a negative one copies none. The
    // count in the chart keeps the reported number, so other loops over it need their own bound.
    for (int i = 0; i < std::clamp(chart.sliderCount, 0, 5); ++i) chart.paletteSliders[i] = sliders[i];
    for (int i = 0; i < std::clamp(chart.checkBoxCount, 0, 5); ++i) chart.paletteCheckBoxes[i] = checkBoxes[i];
    // Pop-ups come without a count, so all five are copied every time.
    for (int i = 0; i < 5; ++i) chart.palettePopUps[i] = static_cast<uint8_t>(popUps[i]);

    // Both calls come after the values are stored, because some rules read the chart and the
    // cell's memory instead of the arrays passed in.
    ApplyTheSettingsControlRules(popUps, checkBoxes);
    ApplyTheLayoutCopies(sliders, checkBoxes, popUps, selectedObject);

    if (origin != -1) InvalidateDrawingArea();
    // Set for an origin of -1 too, although no redraw is asked for then.
    window.curveFitRefresh = 1;
    // For these types the zoom tool is brought up to date last, when the chart already holds the
    // new values.
    if (OneOf(chart.chartType,
              {bxBarAreaLineCat_Y_Value_X_Cat_ID,
               bxBarAreaLineCat_X_Value_Y_Cat_ID,
               bxUnivariateHistHorisontalID,
               bxUnivariateHistverticalID,
               bxSpiderID,
               bxNormalizedBarSeries,
               bxUnivariateCategoricalHistHorisontalID,
               bxUnivariateCategoricalHistverticalID,
               bxLineCat_Y_Val_X_Cat_ScatterSeries_ID,
               bxLineCat_X_Val_Y_Cat_ScatterSeries_ID,
               bxLineCat_Y_Val_X_Cat_Line_ID,
               bxLineCat_X_Val_Y_Cat_Line_ID,
               bxBarLineCombinationCat_Y_Value_X_Cat_ID,
               bxBarLineCombinationCat_X_Value_Y_Cat_ID,
               bxAreaLineCombinationCat_Y_Value_X_Cat_ID,
               bxAreaLineCombinationCat_X_Value_Y_Cat_ID,
               bxLineCat_2Y_Val_X_Cat_Line_ID,
               bxLineCat_2X_Val_Y_Cat_Line_ID,
               bxMultiLineMultiVarDiagram,
               bxMultiLineMultiVarDiagram2,
               bxMultiLineMultiVarDiagram3,
               bx_VAS_ODI_TimeSeries,
               bx_MultiComparisonFreescale_TimeSeries,
               bx_MultiComparisonIndependentFreescale_TimeSeries}))
        HandleZoomToolSettings();
}

// v is the item of the first pop-up, the kind of control chart. The first chain sets pop-up 2, the
// browsers, the slider and the second row of buttons; the next one sets the check boxes, pop-up 1
// and the first row. Both must cover every v, since a control that is left out would keep the
// state of the kind chosen before.
void ViewerDialogs::ApplyTheQualityControlRule(int v)
{
    if (v >= 1 && v <= 7) {
        // Item 3 of this pop-up is set apart from the pop-up as a whole. Kind 5 has both on, kind
        // 3 has both off, and kind 1 has the pop-up on with item 3 greyed.
        EnablePopUp(2, v == 5, 3);
        EnableAction(1, 1, v == 5);
        EnablePopUp(2, v != 3 && v != 4);
        EnableAction(1, 0, v != 3 && v != 4);
        EnableBrowser(1, false);
        EnableBrowser(2, true);
        EnableSlider(0, true);
    } else if (v == 12) {
        EnablePopUp(2, false);
        EnableBrowser(1, false);
        EnableBrowser(2, false);
        EnableSlider(0, false);
    } else {
        // Reached by 8 to 11 and by any value outside 1 to 12; these kinds use browsers 1 and 2
        // together.
        EnablePopUp(2, false, 3);
        EnablePopUp(2, true);
        EnableBrowser(1, true);
        EnableBrowser(2, true);
        EnableSlider(0, true);
        EnableAction(1, 1, false);
        EnableAction(1, 0, true);
    }
    // Only kinds 8 and 9 have the fourth check box. Kind 12 greys all four, and the remaining
    // kinds keep the first three.
    if (v == 8 || v == 9) {
        for (int k = 0; k < 4; ++k) EnableCheckBox(k, true);
        EnablePopUp(1, true);
        EnableAction(0, -1, true);
    } else if (v == 12) {
        for (int k = 0; k < 4; ++k) EnableCheckBox(k, false);
        EnablePopUp(2, false);
        EnableAction(0, -1, false);
        EnableAction(1, 0, false);
        EnableAction(1, 1, false);
    } else {
        for (int k = 0; k < 3; ++k) EnableCheckBox(k, true);
        EnablePopUp(1, true);
        EnableAction(0, -1, true);
        EnableCheckBox(3, false);
    }
    // The palette is told again how many variables the first browser may take; this depends on the
    // chart type and not on v.
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->SetDataBrowserSelectionFlags(0, DataBrowserSelectionFlagFor(chart.chartType, 0));
}

// Greys the controls that the chosen pop-up items make meaningless. p holds the items, counted
// from 1, in slot order. The tests stand side by side without else, and each block sets its
// controls both on and off, so that going back to an earlier item restores them.
void ViewerDialogs::ApplyTheSettingsControlRules(const int* p, const int*)
{
    const int type = chart.chartType;
    const long x = chart.picks[0], y = chart.picks[1], z = chart.picks[2];
    if (type == bxBinaryScatterID || type == bxTheMatrixScatterID) {
        EnablePopUp(0, p[1] == 1);
        // The two types share this rule but have the dependent pop-up in different slots, 2 and 4.
        EnablePopUp(type == bxBinaryScatterID ? 2 : 4, OneOf(p[0], {10, 11, 12}));
    }
    if (type == bxBubbleScatterID) EnableCheckBox(0, p[0] <= 1);
    // Items 1 to 3 leave the fourth browser grey; item 4 is the first that switches it on.
    if (type == bx3DScatterID || type == bxBubbleScatterID) EnableBrowser(3, p[0] > 3);
    if (type == bxGridder) EnableAction(0, 0, p[1] > 2);
    if (type == bxVoronoiDiagramID) EnableAction(0, 0, p[0] == 2 || p[0] == 4);
    if (type == bxContour3DID) {
        // Pop-up 1 is switched on first and greyed again only in the innermost case. Items p[1] =
        // 2, p[2] = 2 and p[3] = 2 end with it grey; p[2] = 1 leaves it on and greys pop-up 3
        // instead.
        EnablePopUp(1, true);
        EnablePopUp(3, p[1] != 1, 2);
        if (p[2] == 1) {
            EnablePopUp(3, false);
        } else {
            EnablePopUp(3, true);
            if (p[3] == 2) EnablePopUp(1, p[1] == 1);
        }
    }
    if (type == bxBubbleMatrixID) {
        // The two pop-ups exclude each other: item 1 leaves the first of them on, any other item
        // the second.
        EnablePopUp(1, p[0] == 1);
        EnablePopUp(2, p[0] != 1);
    }
    if (type == bxLogisticRegressionChart) EnableBrowser(2, p[1] > 1);
    if (type == bxROCChart) {
        // The first item uses the two check boxes and the later ones use browsers 2 and 3, so one
        // pair is always grey.
        const bool simple = p[0] <= 1;
        EnableCheckBox(1, simple);
        EnableCheckBox(2, simple);
        EnableBrowser(2, !simple);
        EnableBrowser(3, !simple);
    }
    if (type == bxThematicPolygonChart) {
        EnableAction(0, 0, x != -1);
        EnableBrowser(2, p[0] == 3);
        EnableCheckBox(1, p[0] == 3);
        EnablePopUp(1, p[0] == 3);
    }
    if (type == bxPointFrequencyInPolygonID) {
        // The same condition as on a new selection, but taken from the chart's stored picks, as
        // this report brings none.
        const bool all = x != -1 && y != -1 && z != -1;
        EnableAction(0, 0, all);
        EnableAction(1, 0, all);
    }
    if (type == bxQCChartFamilyChartID) ApplyTheQualityControlRule(p[0]);
    if (type == bxBoxAndWhisker) {
        // Item 5, for example, leaves pop-up 2 and check box 2 on and greys pop-up 1 and check
        // boxes 0 and 1.
        EnablePopUp(1, OneOf(p[0], {1, 2}));
        EnableCheckBox(0, OneOf(p[0], {1, 2, 3, 4, 6}));
        EnablePopUp(2, OneOf(p[0], {5, 9}));
        EnableCheckBox(1, OneOf(p[0], {1, 2, 3, 4, 13}));
        EnableCheckBox(2, p[0] >= 1 && p[0] <= 8);
    }
    if (OneOf(type, {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID})) {
        EnablePieOutlineCheckBox();
        // A settings report carries no selection list, so its length is asked from the palette.
        ApplyThePieRule(PaletteListLength(0));
    }
    if (type == bxBoxAndWhiskerByGroup || type == bx_2Way_Split_BW_BarEtc_Diagram) {
        // Both types share the rules below; only the grouped box chart also depends on how many
        // variables are picked. Item 14 switches pop-up 2 on here, which it does not do for the
        // plain box chart above.
        if (type == bxBoxAndWhiskerByGroup) {
            EnableBrowser(1, PaletteListLength(0) > 1);
            EnableCheckBox(4, p[0] != 14);
        }
        EnablePopUp(1, OneOf(p[0], {1, 2}));
        EnableCheckBox(0, OneOf(p[0], {1, 2, 3, 4, 6}));
        EnablePopUp(2, OneOf(p[0], {5, 9, 14}));
        EnableCheckBox(1, OneOf(p[0], {1, 2, 3, 4, 13}));
        EnableCheckBox(2, p[0] >= 1 && p[0] <= 8);
    }
    if (type == bx_3_Way_MeanBarChart) EnableSlider(2, p[0] != 1);
}

// The palette layout decides what a slot means: c[0] is the markers switch in layout 50 and the
// axes switch in layout 3. The values are therefore copied by layout into the named settings the
// drawing reads, and a layout without a block here copies nothing.
void ViewerDialogs::ApplyTheLayoutCopies(const double* s, const int* c, const int* p, long selectedObject)
{
    const int layout = chart.paletteLayout;
    const int type = chart.chartType;
    if (layout == 0) {
        if (type == bxContourXYID || type == bxContourXYID_Thematic || type == bxContourTernaryID) {
            EnableCheckBox(2, p[0] != 1);
            EnableCheckBox(3, p[0] != 1);
        }
        if (type == bxContourTernaryID) {
            chart.familySwitches[kTernaryContourMarkersSwitch] = c[0];
            chart.familySwitches[kTernaryContourTriangulationSwitch] = c[1];
        }
        if (type == bxContourMapID || type == bxContourMapID_Thematic) {
            // These items have no use for the first three check boxes and pop-up 1, which are
            // greyed together.
            const bool on = !OneOf(p[0], {1, 4, 6, 7, 8});
            for (int k = 0; k < 3; ++k) EnableCheckBox(k, on);
            EnablePopUp(1, on);
        }
    }
    if (layout == 1) {
        chart.selectedPieItem = static_cast<int32_t>(selectedObject);
        // The ratio is written straight into the array, so the index must lie below objectCount;
        // that also covers an array not made yet, whose count is 0. An object number of -1 means
        // none is selected.
        if (selectedObject != -1 && chart.sliderCount > 0 && selectedObject >= 0 && selectedObject < chart.objectCount)
            GetTheObjectsRatioState()[selectedObject] = s[0];
        chart.integerSettings[kUseTheObjectsColourSetting] = c[0];
    }
    if (type == bxHeatMapDiagram) {
        chart.selectedPieItem = static_cast<int32_t>(selectedObject);
        // Pop-up 0 governs pop-up 2, slider 0 and browser 2, while pop-up 1 governs pop-up 3,
        // slider 1 and browser 1. The browsers are crossed: item 18 of the first pop-up needs
        // browser 2, item 18 of the second browser 1. Check boxes 2 and 3 stay on while either
        // side needs them.
        const bool first = p[0] >= 11 && p[0] <= 17, second = p[1] >= 11 && p[1] <= 17;
        EnablePopUp(2, first);
        EnablePopUp(3, second);
        EnableCheckBox(2, first || second);
        EnableCheckBox(3, first || second);
        EnableSlider(0, p[0] != 1);
        EnableSlider(1, p[1] != 1);
        EnableBrowser(2, p[0] == 18);
        EnableBrowser(1, p[1] == 18);
    }
    if (layout == 2 && (type == bxUnivariateHistHorisontalID || type == bxUnivariateHistverticalID)) {
        // Items 5 and 6 grey check box 2 and the slider, items 7 and 8 only check box 4.
        EnableCheckBox(2, p[0] != 5 && p[0] != 6);
        EnableSlider(0, p[0] != 5 && p[0] != 6);
        EnableCheckBox(4, p[0] != 7 && p[0] != 8);
    }
    if (layout == 92) chart.selectedPieItem = static_cast<int32_t>(selectedObject);
    // The cluster dendrogram reads its markers switch and its measure from the chart state.
    if (layout == 50) {
        chart.clusterOptions[0] = c[0];
        chart.clusterOptions[1] = p[0];
    }
    // The three-dimensional charts' view: angles in whole degrees (toward zero), roll 0
    // except for the spinning scatter.
    if (layout >= 3 && layout <= 6) {
        // Truncation goes toward zero, so 12.7 becomes 12 and -12.7 becomes -12.
        SetThreeDViewValue(kThreeDElevation, std::trunc(s[0]));
        SetThreeDViewValue(kThreeDAzimuth, std::trunc(s[1]));
        // Written in every layout, so that the roll of a spinning scatter does not stay behind
        // when another of these layouts takes over.
        SetThreeDViewValue(kThreeDRoll, layout == 5 ? std::trunc(s[2]) : 0.0);
    }
    if (layout == 3) {
        SetThreeDViewValue(kThreeDXYScaling, s[2]);
        SetThreeDViewValue(kThreeDZScaling, s[3]);
        SetThreeDViewValue(kThreeDPlanePosition, s[4]);
        chart.integerSettings[kDrawTheThreeDAxesSetting] = c[0];
        chart.integerSettings[kDrawTheXYPlaneSetting] = c[1];
    }
    if (layout == 4) {
        chart.integerSettings[kChartModeSetting] = p[0];
        chart.integerSettings[kThreeDLabelsSetting] = c[0];
        chart.integerSettings[kObjectNamesAsCategoriesSetting] = c[1];
        EnableCheckBox(2, p[0] != 7 && p[0] != 8);
    }
    if (layout == 5) chart.integerSettings[kSpinningFlatMarkersSetting] = c[0];
    if (layout == 6) {
        // Pop-ups 1 to 3 stand for the three planes, and items 2 and 4 switch a connection on.
        // Items 2, 3 and 4 give 1, 0 and 1.
        for (int k = 0; k < 3; ++k)
            chart.integerSettings[kWallsPlaneConnectionSetting[k]] = (p[k + 1] == 2 || p[k + 1] == 4) ? 1 : 0;
        chart.integerSettings[kWallsFlatMarkersSetting] = c[0];
    }
    if (layout == 7) chart.integerSettings[kChartModeSetting] = p[0];
    if (layout == 8 && (type == bxXValueHistID || type == bxYValueHistID)) {
        // Item 1 works with the slider, the other items with pop-up 1, so exactly one of the two
        // is on.
        EnablePopUp(1, p[0] != 1);
        EnableSlider(0, p[0] == 1);
    }
    if (layout == 8 && (type == bxHorizontalLineID || type == bxVerticalLineID)) EnableCheckBox(3, c[2] == 1);
    if (layout == 9 && (type == bxBarAreaLineCat_Y_Value_X_Cat_ID || type == bxBarAreaLineCat_X_Value_Y_Cat_ID)) {
        const int mode = p[0];
        chart.integerSettings[kChartModeSetting] = mode;
        EnableSlider(0, mode != 4);
        EnableCheckBox(2, mode != 4);
        // The counterpart of the test made on a new selection; here it is the mode that has
        // changed.
        EnableAction(0, 0, mode == 6 && chart.picks[0] != -1);
        EnableBrowser(0, mode == 1 || mode == 3);
    }
    // The pick may be -1 or lie past an array not yet grown, so both bounds are checked before the
    // slider value is written.
    if (layout == 10 && type == bxPieScatterID && chart.picks[3] >= 0 && chart.picks[3] < chart.variableCount)
        GetTheVariablesRatioState()[chart.picks[3]] = s[0];
    if (layout == 53 && type == bxBoxAndWhiskerByGroup) {
        DiagramSpecificParameters* memory = SelectedPaletteMemory();
        // A cell without memory counts as having at most one variable, which leaves the first
        // browser on.
        EnableBrowser(0, !memory || memory->GetSizeOfSelectionList(0) <= 1);
    }
    // The stereograms: net and projection into the structural record; the contoured one's
    // interval (pop-up items to percent), labels and single colour into the chart state.
    if (layout == 100) {
        chart.structuralAxis.netKind = static_cast<uint8_t>(p[1]);
        chart.structuralAxis.equalAreaProjection = p[0] == 1 ? 1 : 0;
        if (type == bxStructuralContourID) {
            static const double kPercent[12] = {1, 2, 3, 5, 6, 9, 10, 12, 14, 16, 18, 20};
            // Items count from 1 and the table from 0: item 5 reads kPercent[4], which is 6
            // percent. A value outside 1 to 12 is taken as the interval itself.
            chart.sliderSettings[kStereoContourIntervalSlider] = p[2] >= 1 && p[2] <= 12 ? kPercent[p[2] - 1] : p[2];
            chart.familySwitches[kStereoContourLabelsSwitch] = c[0];
            chart.familySwitches[kStereoSingleColourSwitch] = c[1];
        }
    }
    // The rose: counting interval (items to degrees; another item keeps the interval),
    // axial data, mean direction, square-root petals and the circle.
    if (layout == 99 && type == bxStructuralRoseID) {
        static const int kDegrees[6] = {5, 10, 15, 20, 30, 45};
        // Item 4 gives 20 degrees. The check also keeps the index inside the table.
        if (p[0] >= 1 && p[0] <= 6) chart.binCounts[kRoseCountingIntervalBin] = kDegrees[p[0] - 1];
        chart.familySwitches[kRoseAxialSwitch] = p[1] == 2 ? 1 : 0;
        chart.structuralAxis.meanDirection = c[0] == 1 ? 1 : 0;
        chart.structuralAxis.areaTrueRose = static_cast<uint8_t>(p[2]);
        chart.structuralAxis.fullCircleRose = static_cast<uint8_t>(p[3]);
        // The upper half is always axial.
        EnablePopUp(1, p[3] != 2);
    }
    if (layout == 0 && type == bxTheSecondScatterVectorPlotID) chart.sliderSettings[kVectorScaleSlider] = s[0];
}

// Takes over the column list and the selected element from the stratigraphy palette. The first
// report gives the chart its list; later reports must bring that same list, and what changed is
// already in it, so only the selection and the redraw remain to be done.
void ViewerDialogs::ChangedStratigraphyDiagramDataToViewer(SearchableBxNamedObjectList* list, long element,
                                                                    int redraw)
{
    SetWindowHasUnsavedChanges(1);
    // An element of 0 means that nothing is selected, which the chart stores as -1.
    chart.stratigraphicSelection = element == 0 ? -1 : static_cast<int32_t>(element);
    if (!chart.stratigraphicColumns) {
        // The pointer itself is kept, not a copy, and later reports are checked against it by
        // address.
        chart.stratigraphicColumns = list;
        if (redraw) InvalidateDrawingArea();
        return;
    }
    if (list != chart.stratigraphicColumns) {
        SendCharMessage("@ wrong list passed !");
        return;
    }
    if (redraw) InvalidateDrawingArea();
    // The reported element may be a part of a column; the selection is then moved up to the column
    // that owns it. If no parent is found, the element's own number stays.
    if (chart.stratigraphicSelection != -1)
        if (StratigraphicDiagramColumnDescription* parent =
                GetPointerToStratPlotObjectsParentByID(list, chart.stratigraphicSelection))
            chart.stratigraphicSelection = parent->identifier;
}
