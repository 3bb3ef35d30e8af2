// Loading a chart type by its id: the first grid cell that holds the id selects its button
// and menu item, its numbers go into the loaded chart, the palette is laid out anew, and a
// few chart types pick their first variables on their own the first time they are chosen.
#include "viewer/core/ViewerPointer.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include "app/application/ApplicationCommands.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/records/PaletteRecords.h"
#include "numerics/fit/CurveFitParameters.h"
#include "platform/controls/Controls.h"

#include <algorithm>
#include <iterator>

namespace {
// Chart types whose first choice selects variables: the flag word and bit, and what to pick.
struct FirstAttemptRow {
    int chartType;
    int word;
    int32_t bit;   // 0: the whole word is the flag
    ViewerPointer::ViewerSelectionMessage action;
    long count;
};
constexpr FirstAttemptRow kFirstAttempts[] = {
    {bxSpiderID, 0, 0, ViewerPointer::kSelectFirstNumericVariables, 3},
    {bxContourMapID, 1, 1 << 0, ViewerPointer::kSelectAllNumericVariables, 0},
    {bxThematicPolygonChart, 1, 1 << 1, ViewerPointer::kSelectAllInFirstBrowser, 0},
    {bxPointFrequencyInPolygonID, 1, 1 << 2, ViewerPointer::kSelectAllInFirstBrowser, 0},
    {bxThematicPolylineChart, 1, 1 << 3, ViewerPointer::kSelectAllInFirstBrowser, 0},
    {bxContour3DID, 2, 0, ViewerPointer::kSelectAllNumericVariables, 0},
};
} // namespace

void ViewerDrawingLoop::LoadTheChartTypeByPlotID(int chartType, int activate)
{
    if (chartType == kChartTypeNone || chartType == kNoChartTypeID) return;
    long column = -1, row = -1;
    if (!GetCoordinatesForDiaID(chartType, &column, &row)) {
        // A chart type the header does not offer (the gallery offers every chart type) is
        // loaded with its own palette design beside the button that is on; doing nothing
        // here left the gallery, and a chart switched to, on the chart shown before.
        if (!IsAChartTypeWithoutACell(chartType)) return;
        LoadAChartTypeWithoutACell(chartType, activate);
        SelectTheFirstVariablesOnTheFirstAttempt();
        return;
    }
    if (column < 0 || column >= kChartTypeButtonCount || row < 0 || row >= kChartTypeGridRows) return;
    const int cell = static_cast<int>(row) * kChartTypeButtonCount + static_cast<int>(column);
    const int c = static_cast<int>(column);
    MoveAnEmptyPaneOffThePageObjectsInIt();
    chart.axisHotRect = Rect{0, 0, 0, 0};
    chart.browserCount = grid.browserCount[cell];
    chart.clickMode = grid.clickMode[cell];
    chart.paletteLayout = grid.paletteLayout[cell];
    chart.chartType = grid.chartType[cell];
    if (controls.chartTypeButtons[c]) SetControl32BitValue(controls.chartTypeButtons[c], 1);
    chart.chartTypeButton = static_cast<uint8_t>(c);
    UnselectAllPushButtonsExcept(c);
    if (controls.chartTypeMenuButtons[c])
        SetBevelButtonMenuValue(controls.chartTypeMenuButtons[c], static_cast<MenuItemIndex>(row + 1));
    DoesNewMenuselectionNeedUpdate(c);
    if (activate) {
        EventRecord unused{};
        Activate(unused);
    }
    DeleteOldAndCreateNewVariableSelPalette();
    SelectTheFirstVariablesOnTheFirstAttempt();
}

void ViewerDrawingLoop::SelectTheFirstVariablesOnTheFirstAttempt()
{
    for (const FirstAttemptRow& f : kFirstAttempts) {
        if (chart.chartType != f.chartType) continue;
        int32_t& word = chart.firstAttempt[f.word];
        const bool armed = f.bit ? (word & f.bit) != 0 : word != 0;
        if (!armed) break;
        ifNumericSelectionsOfListLessThanNoDo(0, 3, f.action, f.count);
        if (f.bit)
            word &= ~f.bit;
        else
            word = 0;
        break;
    }
}

void ViewerDrawingLoop::SetViewerToTheUniquePlotID(int chartType)
{
    LoadTheChartTypeByPlotID(chartType, 1);
}

void ViewerDrawingLoop::SetViewerToTheUniquePlotIDFromScript(int chartType)
{
    LoadTheChartTypeByPlotID(chartType, 0);
}

int ViewerInteraction::ExecuteLiveDiagramDemoCommand(OperationMnemonics kind, long parameter)
{
    if (static_cast<int>(kind) != 0) return 0;
    SetViewerToTheUniquePlotIDFromScript(static_cast<int>(parameter));
    return 1;
}

void ViewerDrawingLoop::SetBaseMemorySelectionsToTheUniquePlotID(int chartType)
{
    long column = -1, row = -1;
    if (chartType == kChartTypeNone || chartType == kNoChartTypeID || !GetCoordinatesForDiaID(chartType, &column, &row))
        return;
    if (column < 0 || column >= kChartTypeButtonCount || row < 0 || row >= kChartTypeGridRows) return;
    DiagramSpecificParameters* memory = chart.paletteMemory[row * kChartTypeButtonCount + column];
    if (!memory) return;
    long picks[4] = {-1, -1, -1, -1};
    memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    for (int i = 0; i < 4; ++i) chart.picks[i] = static_cast<int32_t>(picks[i]);
}

// ---- charts requested by statistics methods ------------------------------------------------

namespace {
// The palette has five controls of each kind: longer arrays from a request reach no slot
// past the fifth.
constexpr long kPaletteControlSlots = 5;
constexpr int kPopUpControl = 1, kCheckBoxControl = 2, kIntegerSliderControl = 3, kDecimalSliderControl = 4;

// The palette box a request's list k goes to: kind 4's third list is box 7, kind 5's third
// (the marker-legend variable) no palette list (-1).
int PaletteBoxOfRequestList(int k, int kind)
{
    if (k != 2) return k;
    return kind == 5 ? -1 : kind == 4 ? 7 : k;
}

// The curve fit a kind-1 request hands over: on, kind and the stored value, and the
// polynomial degree where the request sets up the loaded chart in place.
void TakeTheRequestedCurveFit(const void* data, bool degree, Curve_Fit_Parameters* into)
{
    const auto* fit = static_cast<const Curve_Fit_Parameters*>(data);
    into->curveFitOn = fit->curveFitOn;
    into->curveKind = fit->curveKind;
    if (degree) into->polynomialDegree = fit->polynomialDegree;
    into->savedValue52 = fit->savedValue52;
}
} // namespace

void ViewerInteraction::SetUpTheLoadedChartFromARequest(const StatisticsRequest& r, int kind)
{
    ApplicationCommands* app = TheApplicationCommands();
    const int requested = static_cast<int>(r.chartType);
    const bool withoutACell = IsAChartTypeWithoutACell(requested);
    if (withoutACell) {
        LoadARequestedChartWithoutACell(requested);
    } else {
        UnselectAllPushButtons();
        SetViewerToTheUniquePlotIDFromScript(requested);
    }
    if (!app) return;
    for (int k = 0; k < 4; ++k) {
        const int box = PaletteBoxOfRequestList(k, kind);
        if (r.lists[k] && box >= 0) app->SetVariableSelections(this, box, r.lists[k], r.counts[k]);
    }
    for (long j = 0; r.checkBoxes && j < std::min(r.checkBoxCount, kPaletteControlSlots); ++j)
        app->SetVariableSelectionPaletteControlValue(this, kCheckBoxControl, static_cast<int>(j),
                                                     static_cast<double>(r.checkBoxes[j]));
    for (long j = 0; r.popUps && j < std::min(r.popUpCount, kPaletteControlSlots); ++j)
        app->SetVariableSelectionPaletteControlValue(this, kPopUpControl, static_cast<int>(j),
                                                     static_cast<double>(r.popUps[j]));
    const auto* realSliders = kind == 3 ? static_cast<const int32_t*>(r.data) : nullptr;
    for (long j = 0; r.sliders && j < std::min(r.sliderCount, kPaletteControlSlots); ++j) {
        const bool real = realSliders && realSliders[j] == 1;
        app->SetVariableSelectionPaletteControlValue(this, real ? kDecimalSliderControl : kIntegerSliderControl,
                                                     static_cast<int>(j), r.sliders[j]);
    }
    app->ForceVariableSelectionPaletteToReportSettings(this);
    // The borrowed palette need not have the requested chart's controls: their values go
    // into the chart's record, which is all that holds them for a chart without a cell.
    if (withoutACell) {
        chart.checkBoxCount =
            static_cast<int32_t>(r.checkBoxes ? std::clamp(r.checkBoxCount, 0L, kPaletteControlSlots) : 0);
        for (int32_t j = 0; j < chart.checkBoxCount; ++j)
            chart.paletteCheckBoxes[j] = static_cast<int32_t>(r.checkBoxes[j]);
        // A pop-up the request leaves out holds 0, which reads as the chart's own default,
        // not what the borrowed palette showed (chart 128's range would be the common one).
        const long popUps = r.popUps ? std::clamp(r.popUpCount, 0L, kPaletteControlSlots) : 0;
        for (long j = 0; j < kPaletteControlSlots; ++j)
            chart.palettePopUps[j] = j < popUps ? static_cast<uint8_t>(r.popUps[j]) : 0;
        chart.sliderCount = static_cast<int32_t>(r.sliders ? std::clamp(r.sliderCount, 0L, kPaletteControlSlots) : 0);
        for (int32_t j = 0; j < chart.sliderCount; ++j) chart.paletteSliders[j] = r.sliders[j];
        // So do its lists and picks: the borrowed palette may show fewer browsers than the
        // request fills (the control charts' groups, the wind roses' directions, the second
        // and third grouping lists of charts 135, 143 and 145), and those lists never reach
        // the memory, their picks "nothing picked". The lists are copied into the memory as
        // the palette would have; a list's pick is its lowest position, as a browser showing
        // it would report; the picks go into the memory as a viewer file's do.
        DiagramSpecificParameters* memory = SelectedPaletteMemory();
        for (int k = 0; k < 4; ++k) {
            const int box = PaletteBoxOfRequestList(k, kind);
            if (!r.lists[k] || box < 0) continue;
            if (memory && r.counts[k] > 0) memory->MakeACopyOfTheSelectionList(box, r.lists[k], r.counts[k]);
            if (box != k) continue;   // box 7 holds no pick
            const int32_t pick =
                r.counts[k] > 0 ? static_cast<int32_t>(*std::min_element(r.lists[k], r.lists[k] + r.counts[k])) : -1;
            if (pick != chart.picks[k]) chart.selectionChanged[k] = 1;
            chart.picks[k] = pick;
        }
        if (memory) memory->SetvariableSelections(chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]);
        HandleZoomToolSettings();
        InvalidateDrawingArea();
    }
}

// A chart type that no grid cell offers is shown beside the cell whose button is on (the
// first cell when none is): that cell's palette memory holds its lists, the header keeps
// that button, and the chart takes its own palette design from the chart-type table, so
// the palette shows the browsers and controls the chart reads.
// Whatever the chart's record holds (a file's record may hold no design at all, browsers
// and layout 0, which would hide the palette and read zeros back as the chart's options,
// or the design and click mode of the cell the type borrowed before), a chart type without
// a cell shows the palette its row designs and takes that row's click mode.
void ViewerDrawingLoop::TakeThePaletteDesignOfAChartWithoutACell()
{
    if (!IsAChartTypeWithoutACell(chart.chartType)) return;
    const ChartTypeRow* design = ChartTypeRowOf(chart.chartType);
    if (!design) return;
    chart.browserCount = design->palette.browsers;
    chart.clickMode = design->palette.clickMode;
    chart.paletteLayout = design->palette.layout;
}

void ViewerDrawingLoop::LoadAChartTypeWithoutACell(int chartType, int activate)
{
    const ChartTypeRow* design = ChartTypeRowOf(chartType);
    if (!design) return;
    MoveAnEmptyPaneOffThePageObjectsInIt();
    int item = -1;
    int button = GetSelectedPushButton(&item);
    if (button < 0 || button >= kChartTypeButtonCount) {
        button = 0;
        if (controls.chartTypeButtons[0]) SetControl32BitValue(controls.chartTypeButtons[0], 1);
        UnselectAllPushButtonsExcept(0);
        if (controls.chartTypeMenuButtons[0]) SetBevelButtonMenuValue(controls.chartTypeMenuButtons[0], 1);
    }
    // The record's option values are the chart type's own once it is this type: those of
    // the type before would be read as this one's.
    const bool sameType = chart.chartType == chartType;
    if (!sameType) {
        chart.sliderCount = chart.checkBoxCount = 0;
        std::fill(std::begin(chart.palettePopUps), std::end(chart.palettePopUps), 0);
    }
    chart.axisHotRect = Rect{0, 0, 0, 0};
    chart.chartTypeButton = static_cast<uint8_t>(button);
    chart.chartType = chartType;
    TakeThePaletteDesignOfAChartWithoutACell();
    // A chart of this type made active again (another chart of its page was active, or a
    // file was read) keeps its own picks, which its record alone holds: the palette is
    // built from the borrowed cell's memory, and a file's reading has moved that memory's
    // picks by variable name, which made a spider chart's definition index "none".
    if (sameType)
        if (DiagramSpecificParameters* memory = SelectedPaletteMemory())
            memory->SetvariableSelections(chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]);
    if (activate) {
        EventRecord unused{};
        Activate(unused);
    }
    DeleteOldAndCreateNewVariableSelPalette();
}

void ViewerInteraction::LoadARequestedChartWithoutACell(int chartType)
{
    LoadAChartTypeWithoutACell(chartType, 0);
}

int ViewerInteraction::BuildChartSequenceUsingTheseVariableSelectionsAndSettings(long*, long, long*, long, long*,
                                                                                     long, long*, long, long*, long,
                                                                                     long*, long, double*, long, long,
                                                                                     void*)
{
    return 0;
}

int ViewerInteraction::StackChartsPerRowForCurrentUptoATotalOf(long perRow, long total)
{
    chartStacking[0] = static_cast<int32_t>(perRow);
    chartStacking[1] = static_cast<int32_t>(total);
    return 1;
}

int ViewerInteraction::SetCurrentChartInstanceToThisChartUsingTheseVariableSelectionsAndSettings(
    long* x, long xCount, long* y, long yCount, long* z, long zCount, long* z2, long z2Count, long* checkBoxes,
    long checkBoxCount, long* popUps, long popUpCount, double* sliders, long sliderCount, long chartType, void* data,
    TypeOfDataPointerFromStat kindOfData)
{
    const int kind = static_cast<int>(kindOfData);
    if (kind == 8)
        return BuildChartSequenceUsingTheseVariableSelectionsAndSettings(x, xCount, y, yCount, z, zCount, z2, z2Count,
                                                                         checkBoxes, checkBoxCount, popUps,
                                                                         popUpCount, sliders, sliderCount,
                                                                         chartType, data);
    const StatisticsRequest r{{x, y, z, z2},      {xCount, yCount, zCount, z2Count}, checkBoxes, checkBoxCount,
                              popUps,             popUpCount,                       sliders,    sliderCount,
                              chartType,          data};
    SetUpTheLoadedChartFromARequest(r, kind);
    if (kind == 1 && data) TakeTheRequestedCurveFit(data, true, &chart.curveFit);
    if (kind == 6 && chart.chartType == bxBinarySeriesHorisontal) ApplyTheStatisticsPresetOfTheHorizontalScatter();
    if (kind == 2 && data) {
        const int32_t value = *static_cast<const int32_t*>(data);
        if (chart.chartType == bxFullKaplanMeyer) actionRequests.kaplanMeierDestination = value;
        if (chart.chartType == bxLogisticRegressionChart) actionRequests.logisticSummary = value;
        if (chart.chartType == bxROCChart) actionRequests.rocSummary = value;
    }
    // The grouping variable of a regression-by-group plot comes with a count of 0, so that
    // no palette list takes it; the plot shows a straight-line fit for each marker group.
    if (kind == 5) {
        if (z) mirrors.markerGroupVariable = z[0];
        chart.curveFit.curveFitOn = 1;
        chart.curveFit.curveKind = 1;
        chart.curveFit.curveKindSource = 1;
        chart.curveFit.refitAfterChanges = 1;
        window.curveFitRefresh = 1;
    }
    return 1;
}

int ViewerInteraction::CreateNewChartUsingThisViewerAndTheseVariableSelectionsAndSettings(
    long* x, long xCount, long* y, long yCount, long* z, long zCount, long* z2, long z2Count, long* checkBoxes,
    long checkBoxCount, long* popUps, long popUpCount, double* sliders, long sliderCount, long chartType, void* data,
    TypeOfDataPointerFromStat kindOfData)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app) return 0;
    const int kind = static_cast<int>(kindOfData);
    const long remembered = pages.activeChart;
    char title[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(this, title);
    if (!view) return 0;
    CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
    const StatisticsRequest r{{x, y, z, z2},      {xCount, yCount, zCount, z2Count}, checkBoxes, checkBoxCount,
                              popUps,             popUpCount,                       sliders,    sliderCount,
                              chartType,          data};
    SetUpTheLoadedChartFromARequest(r, kind);
    if (kind == 1 && data) TakeTheRequestedCurveFit(data, false, &chart.curveFit);
    if (kind == 2 && data && chart.chartType == bxFullKaplanMeyer)
        actionRequests.kaplanMeierDestination = *static_cast<const int32_t*>(data);
    if (kind != 8) ReturnToTheChartBeforeTheRequest(remembered);
    return 1;
}

int ViewerInteraction::CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(
    BaseWindow** sources, long sourceCount, long* x, long xCount, long* y, long yCount, long* z, long zCount, long* z2,
    long z2Count, long* checkBoxes, long checkBoxCount, long* popUps, long popUpCount, double* sliders,
    long sliderCount, long chartType)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !sources || sourceCount < 1) return 0;
    const long remembered = pages.activeChart;
    char title[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = app->GetAppropriateVirtualDataBaseForUser(sources, sourceCount, title);
    if (!view) return 0;
    CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
    const StatisticsRequest r{{x, y, z, z2},      {xCount, yCount, zCount, z2Count}, checkBoxes, checkBoxCount,
                              popUps,             popUpCount,                       sliders,    sliderCount,
                              chartType,          nullptr};
    SetUpTheLoadedChartFromARequest(r, 0);
    if (pages.chartList && pages.activeChart != remembered) {
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        pages.activeChart = static_cast<int32_t>(remembered);
        ShuffleInThisChartFromChartList(remembered);
        UpdateAllViewerSettingsToMatchWhatIsInMemory();
        pages.undoMode = 2;
    }
    return 1;
}

// Tables of an earlier method's run may lie in an empty pane; a chart drawn in the pane's
// place would cover them. A page without a free place leaves the pane where it is.
void ViewerDrawingLoop::MoveAnEmptyPaneOffThePageObjectsInIt()
{
    if (chart.chartType != kChartTypeNone && chart.chartType != kNoChartTypeID) return;
    if (chart.frame.left == -1) return;
    PlottableObjectIndex layers;
    IndexThePlottableObjects(&layers);
    const bool covered = std::any_of(layers.objects.begin(), layers.objects.end(), [&](BXOtherPlotObjects* object) {
        return object->GetState() != kPageObjectChartAnchor && AnyOverlapBetweenTheTwoRects(&chart.frame, object->GetFrame());
    });
    if (!covered) return;
    longRect place = chart.frame;
    if (!FillInBestRectLocationOnCurrectPage(&place)) return;
    const int32_t dx = place.left - chart.frame.left, dy = place.top - chart.frame.top;
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, dx, dy);
    for (longRect& legend : chart.legendRect)
        if (legend.left != -1) OffsetlongRect(&legend, dx, dy);
    InvalidateDrawingArea();
}

void ViewerInteraction::ReturnToTheChartBeforeTheRequest(long remembered)
{
    if (pages.chartList && pages.activeChart != remembered) {
        ShuffleOutCurrentChartToChartList(pages.activeChart);
        pages.activeChart = static_cast<int32_t>(remembered);
        ShuffleInThisChartFromChartList(remembered);
        UpdateAllViewerSettingsToMatchWhatIsInMemory();
    }
    if (chart.chartType == kChartTypeNone || chart.chartType == kNoChartTypeID) {
        chart.chartTypeButton = 0;
        UnselectAllPushButtonsExcept(0);
        window.curveFitRefresh = 1;
        UpdateTheUniquePlotID();
        HandleZoomToolSettings();
        DeleteBXContext();
        HandlePossibleNoChartSelectedForViewerPalette();
        InvalidateDrawingArea();
    }
    pages.undoMode = 2;
}

// The look a statistics method asks of its horizontal scatter: the data series as markers
// of symbol 159 with its spare series byte marked 250, the second series (the method's
// reference line) as a plain line of the first line type, width 2, without markers.
void ViewerInteraction::ApplyTheStatisticsPresetOfTheHorizontalScatter()
{
    SwapSeriesSet& series = chart.crossScatter;
    series.lineType[1] = 1;
    series.lineWidth[1] = 2;
    series.markersShown[1] = 0;
    series.reserved[0] = 250;
    mirrors.markerTables[0][0] = 159;
}
