// A chart's owner: its creation with every default of a new chart, the rebuilding of a
// read record's storage, the release of that storage, and the accessors of the per-chart
// settings outside the record.
#include "viewer/core/TheViewersSwapSpaceClass.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/text/FontDescription.h"
#include "model/view/DataView.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/core/Untraced.h"
#include "viewer/core/ViewPipelineUser.h"
#include "viewer/interaction/ChartTypeTests.h"
#include "viewer/services/CurveFitHolder.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kBlue{0, 0, 65535};
constexpr RGBColor kGrey{0x8FFF, 0x8FFF, 0x8FFF};
constexpr RGBColor kLightGrey{0xEFFF, 0xEFFF, 0xEFFF};
// The opening entries of every marker table; SetOwnerDefaults writes these ten and leaves the rest
// of each table as it was.
constexpr int16_t kFirstMarkers[10] = {51, 15, 2, 12, 63, 53, 14, 57, 5, 31};

// Lets the default tables be filled without an application or window palette; every series is then
// black. i is not checked, so a palette must reach the highest index asked for.
RGBColor PaletteColour(const RGBColor* palette, int i)
{
    return palette ? palette[i] : kBlack;
}

// The per-variable histogram records are malloc'ed blocks, as the block reader makes them.
void DeleteListWithData(SearchableBxNamedObjectList* list)
{
    // The data blocks are reachable only through the list, so they are freed before it.
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) std::free(list->GetPointerToDataAbsolutePos(i));
    delete list;
}

// Two zeroed 32-bit words per entry, at least one entry; the count goes to *count.
int32_t* NewStateArray(long entries, int32_t* count)
{
    // Three entries give six words and a count of 3; none gives two words and a count of 1, so the
    // array exists even for an empty view. If the allocation fails the count is 0, which keeps
    // loops over it away from the null pointer.
    const long n = std::max(1L, entries);
    auto* words = new (std::nothrow) int32_t[static_cast<size_t>(2 * n)]();
    *count = words ? static_cast<int32_t>(n) : 0;
    return words;
}
} // namespace

// Answers 0 only when a name cannot be inserted. Without a view the list stays empty, and a list
// that could not be allocated leaves originNames null; both count as success.
int MakeTheChartsOriginNames(TheViewersSwapSpace* r, BXVirtualDataBase* view)
{
    r->originNames = new (std::nothrow) SearchableBxNamedObjectList;
    if (!r->originNames || !view) return 1;
    const int names = view->GetTheNumberOfActiveOriginDataSourceNames();
    for (int i = 0; i < names; ++i) {
        int ok = 0;
        r->originNames->Insert(view->GetPointerToActiveOriginDataSourceName(i), &ok);
        if (!ok) {
            SendCharMessage("@ qwqa2323");
            return 0;
        }
    }
    return 1;
}

void MakeTheChartsStateArraysTemplatesAndCluster(TheViewersSwapSpace* r, BXVirtualDataBase* view)
{
    // Without a view each array still gets its single zeroed entry.
    r->objectStates = NewStateArray(view ? view->GetTheNumberOfObjects() : 0, &r->objectCount);
    r->variableStates = NewStateArray(view ? view->GetTheNumberOfVariables() : 0, &r->variableCount);
    MakeTheTemplateStackAndClusterSettings(r);
}

int MakeTheTemplateStackAndClusterSettings(TheViewersSwapSpace* r)
{
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
    r->plotTemplates = new (std::nothrow) VoidPointerStack;
    r->cluster = new (std::nothrow) ClusterDiagramParameters;
    // The chart works on its own clone of the application's settings, so changing them in one
    // chart leaves the defaults alone. Without defaults the object stays as constructed.
    if (r->cluster && app && app->GetPointerToViewersTheDefaultClusterDiagramProperties())
        r->cluster->CloneFromThis(app->GetPointerToViewersTheDefaultClusterDiagramProperties());
    // Answers 1 only when both the stack and the cluster settings exist.
    return r->plotTemplates && r->cluster ? 1 : 0;
}

int MakeTheChartsPaletteMemories(TheViewersSwapSpace* r)
{
    for (int column = 0; column < 9; ++column)
        for (int row = 0; row < 16; ++row) {
            // Nine cells to a row: column 4 of row 2 is cell 22, and the last is 8 + 9 * 15 = 143.
            // The reference stores each new object directly in the record, so those made before a
            // failure can still be freed by DeleteTheChartsDynamicStorage.
            DiagramSpecificParameters*& cell = r->paletteMemory[column + 9 * row];
            cell = new (std::nothrow) DiagramSpecificParameters;
            if (!cell) {
                SendCharMessage("Failed to build Diagramspecific para objects");
                return 0;
            }
        }
    return 1;
}

// Untraced in a fuzzing build, as the chart defaults below: a fill of fixed values.
QUOREL_UNTRACED void Init_DepotOf_DFP_longs_colors(DepotOf_DFP_longs_colors* depot)
{
    if (!depot) return;
    for (int i = 0; i < 256; ++i) {
        depot->values[i] = UNDEFINED_VALUE;
        depot->longs[i] = -1;
        depot->bytes[i] = 0;
    }
    // The colours have a bound of their own, 250 against 256 for the other tables.
    for (int i = 0; i < 250; ++i) depot->colours[i] = kBlack;
    depot->single = 0;
}

// ---- construction

void TheViewersSwapSpaceClass::SetOwnerDefaults(BaseWindow* window, int mode, SearchableBxNamedObjectList* errorBars,
                                                SearchableBxNamedObjectList* properties)
{
    // Both constructors call this before they touch the record; everything set here lives in the
    // owner, outside it. Without an application the identifier is not assigned.
    if (TheGlobalApplicationClass) uniqueID = TheApplicationNamesAndClicks()->Get_VERYLONGUNIQUEIDENTIFIER();
    Init_DepotOf_DFP_longs_colors(&depot);
    BarSeriesAxisProperty* bars = window ? window->GetPointerToViewersTheDefaultBarSeriesAxisProperty() : nullptr;
    if (bars) barSeriesAxis = *bars;
    // Only the pointers are kept. The destructor does not delete these two lists, unlike the group
    // name and spider order lists.
    errorBarParameters = errorBars;
    variableProperties = properties;
    // Stays undefined until SetLiveDiagramAreaDFPRect supplies an area.
    liveDiagramArea = DFPRect{UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    InitManualContourAttributesForMatrix(&manualContour);
    // The built-in values go in first, so the axis is filled even when there is no application or
    // it has no pie defaults to put over them.
    InitPieAxisLineAndFontProperty(&pieAxis);
    if (TheGlobalApplicationClass && TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty())
        pieAxis = *TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty();
    InitViewerColorLegendPropertyExtrasForVersion2(&colourLegendExtras);
    // An adopted chart starts without a font. Until SetVersion2Extras brings one,
    // GetVersion2Extras leaves the caller's font as it is.
    if (mode != kSwapSpaceAdopted) extrasFont = new (std::nothrow) BxFontDescription();
    for (auto& values : qualityControl) std::fill(std::begin(values), std::end(values), UNDEFINED_VALUE);
    std::fill(std::begin(mosaicTitles), std::end(mosaicTitles), UNDEFINED_VALUE);
    for (auto& table : markerTables) std::copy(std::begin(kFirstMarkers), std::end(kFirstMarkers), table);
    std::strcpy(extrasText, "Z-Value");
}

TheViewersSwapSpaceClass::TheViewersSwapSpaceClass(BaseWindow* window, BXVirtualDataBase* view, int* result,
                                                   SearchableBxNamedObjectList* errorBars,
                                                   SearchableBxNamedObjectList* properties)
{
    // *result carries the mode in and the outcome out, so it has to be read before it is cleared.
    // A null result means a new chart.
    const int mode = result ? *result : kSwapSpaceNewChart;
    // Stays 0 on every early return, which is how the caller learns that the chart was not set up.
    if (result) *result = 0;
    SetOwnerDefaults(window, mode, errorBars, properties);
    record = NewZeroedViewersSwapSpace();
    if (!record) return;
    int m;
    // Adopted and borrowed charts may come without a view; any other mode counts as a new chart
    // and needs one.
    if (mode == kSwapSpaceAdopted || mode == kSwapSpaceBorrowedView)
        m = mode;
    else if (view)
        m = kSwapSpaceNewChart;
    else
        return; // no view: the record stays as made
    const int done = InitializeSwapSpaceInstance(window, view, m);
    if (result) *result = done;
}

// Takes over a record that already has its settings, so only its pointers are rebuilt and the
// chart defaults are not filled in.
TheViewersSwapSpaceClass::TheViewersSwapSpaceClass(BaseWindow* window, BXVirtualDataBase* view,
                                                   TheViewersSwapSpace* from, int* result,
                                                   SearchableBxNamedObjectList* errorBars,
                                                   SearchableBxNamedObjectList* properties)
{
    const int mode = result ? *result : kSwapSpaceNewChart;
    if (result) *result = 0;
    SetOwnerDefaults(window, mode, errorBars, properties);
    // From here the record belongs to this object and the destructor deletes it, even if the
    // set-up below stops early.
    record = from;
    if (!from) return;
    int m;
    if (mode == kSwapSpaceAdopted || mode == kSwapSpaceBorrowedView)
        m = mode;
    else if (view)
        m = kSwapSpaceNewChart;
    else
        return;
    const int done = InitializeSwapSpaceInstanceDynamics(window, view, m);
    if (result) *result = done;
}

// Frees the record and what the owner itself holds. It does not call DeleteNULLAllDynamicStorage,
// the separate step that releases the lists, arrays and view the record points to and that needs
// the record still alive.
TheViewersSwapSpaceClass::~TheViewersSwapSpaceClass()
{
    delete record;
    delete pieOffsets[0];
    delete pieOffsets[1];
    delete extrasFont;
    delete groupNameList;
    delete spiderOrderList;
}

// Ownership passes to the caller. Clearing the member keeps the destructor from deleting the font
// a second time.
BxFontDescription* TheViewersSwapSpaceClass::TakeTheExtrasFont()
{
    BxFontDescription* font = extrasFont;
    extrasFont = nullptr;
    return font;
}

// The pointers of a chart: lists, data-view registration, palette memories, matrix-scatter
// settings, origin names, state arrays, template stack and cluster settings. Shared by
// the fresh chart and the adopted record (steps 3 to 5, 9 and 11).
int TheViewersSwapSpaceClass::MakeDynamicStorage(BaseWindow* window, BXVirtualDataBase* view, int mode)
{
    // The pointers are overwritten without a look at their old values. The record must therefore
    // be fresh or newly read; run on a live chart, this would lose the objects it holds.
    TheViewersSwapSpace* r = record;
    r->histogramRecords = new (std::nothrow) SearchableBxNamedObjectList;
    r->localMarkers[0] = new (std::nothrow) SearchableBxNamedObjectList;
    r->localMarkers[1] = new (std::nothrow) SearchableBxNamedObjectList;
    // Also reached for an adopted record, whose own number format is replaced by these two values.
    r->numericFormat = 0;
    r->numericDigits = 2;
    // ownsDataView must be set before this call. Only a new chart that owns its view joins the
    // pipeline and registers as a user; adopted and borrowed charts skip both.
    if (r->ownsDataView && mode == kSwapSpaceNewChart) {
        // The title is looked up each time it is asked for, and the two arguments are ignored.
        // Without a window it is an empty text.
        auto windowTitle = [window](int, int) { return window ? window->GetPointerToWindowTitle() : ""; };
        if (!JoinTheViewsPipeline(view, window, windowTitle)) return 0;
        if (!TheGlobalApplicationClass || !TheApplicationCommands()->RegisterVirtualDataBaseUser(window, view)) {
            SendCharMessage("Could not register as a virtual databaseuser");
            return 0;
        }
    }
    if (!MakeTheChartsPaletteMemories(r)) return 0;
    r->matrixScatter = new (std::nothrow) SingleVariableParametersForMatrixScatter;
    return 1;
}

// Untraced in a fuzzing build: the defaults depend on the application, never on the bytes a
// reader is given, and the fills of the series tables traced a comparison at each of their
// 256 steps for every chart record made.
QUOREL_UNTRACED void TheViewersSwapSpaceClass::FillInTheChartDefaults(BaseWindow* window, TheViewersSwapSpace* r)
{
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();

    // 1-2: identity, frame, embedded records, drawing tools
    double borderX = 20, borderY = 20;
    // The window may replace the borders of 20, which serve as they are when there is no window.
    if (window) window->FillInLiveChartBorders(&borderX, &borderY);
    std::strcpy(r->name, "Untitled");
    r->chartShown = 1;
    r->axes2DDrawn = 1;
    r->frame = r->legendRect[0] = r->legendRect[1] = longRect{0, 0, -1, 0};
    r->colourScaleLegendRect = Rect{-1, -1, -1, -1};
    InitContourAttributes(&r->contour);
    InitViewerBubbleLegendProperty(&r->bubbleLegend);
    InitViewerColorLegendProperty(&r->colorLegend);
    InitViewerVectorLegendProperty(&r->vectorLegend);
    InitViewerStandardLegendProperty(&r->standardLegend);
    r->nameVariable = -1;
    r->stratigraphicColumns = nullptr;
    r->stratigraphicSelection = -1;
    Initialize_Curve_Fit_Parameters(&r->curveFit);
    r->curveFits = nullptr;
    std::memset(r->selectionChanged, 0, sizeof r->selectionChanged);
    std::memset(r->listChanged, 0, sizeof r->listChanged);
    r->frameLineThickness = 255;
    r->frameLineType = 1;
    r->localMarkerInUse = r->markerChoice = r->markerSizeControl = 0;
    // Black comes from the application when there is one, otherwise from the constant above.
    r->controlColour = app ? *app->GetBlackColor() : kBlack;
    r->textColour = app ? *app->GetBlackColor() : kBlack;
    r->fillColour = kBlue;
    std::fill(std::begin(r->colourControlStates), std::end(r->colourControlStates), 0);
    r->patternNumber = 0;
    r->fillKind = 0;
    r->axisHotRect = Rect{0, 0, 0, 0};
    r->secondAxisRect = Rect{0, 0, 0, -1};
    // The borders arrive as percentages and are kept as fractions: 20 becomes 0.2.
    r->borderX = borderX * 0.01;
    r->borderY = borderY * 0.01;
    r->histogramBin[0] = r->histogramBin[1] = -1.0;
    // Numbers shown as text (point labels, legend entries named by a variable): fixed, two
    // decimals. The new viewer's loaded chart starts here too, and the Labels dialog shows it.
    r->numericFormat = 0;
    r->numericDigits = 2;

    // 6: the scalars of the chart settings and the axis records
    {
        const double sliders[12] = {0, 0, 0, 1, 1, 0, 1, 0.5, 1, 1, 1, 0};
        std::copy(std::begin(sliders), std::end(sliders), r->sliderSettings);
        std::fill(std::begin(r->integerSettings), std::end(r->integerSettings), 0);
        // Comes after the fill with zeros, which would otherwise wipe these three switches.
        r->integerSettings[1] = r->integerSettings[14] = r->integerSettings[15] = 1;
        r->spiderDrawingMode = r->multiVariableLineMode = r->matrixScatterOption = 0;
        r->matrixScatterCell[0] = r->matrixScatterCell[1] = 0;
        std::fill(std::begin(r->familySwitches), std::end(r->familySwitches), 0);
        r->xZoomAllowed = 1;
        r->boxWhiskerOption = 0;
        const uint8_t flags[5] = {1, 0, 0, 0, 0};
        std::copy(std::begin(flags), std::end(flags), r->chartFlags);
        const int32_t bins[5] = {5, 8, 0, 0, 5};
        std::copy(std::begin(bins), std::end(bins), r->binCounts);
        r->clusterOptions[0] = r->clusterOptions[1] = 1;
        std::fill(std::begin(r->firstAttempt), std::end(r->firstAttempt), 65535);
        r->legendOn = 1;
        r->colourBarLegendShown = 1;
        r->chartTypeButton = kChartTypeNone;
        std::fill(std::begin(r->buttonItems), std::end(r->buttonItems), 1);
        r->clickMode = r->browserCount = r->paletteLayout = 0;
        r->chartType = kChartTypeNone;
        // Reads r->chartType, so the type must be set before this line. With presetting on, the
        // four picks become variables 0, 1, 2 and 3; otherwise each is -1, as 0 is a valid
        // variable.
        const bool preset = (app && app->ShouldWePresetVariableSelections()) || ShouldAllowAutoSelection(r->chartType);
        for (int i = 0; i < 4; ++i) r->picks[i] = preset ? i : -1;
        r->sliderCount = r->checkBoxCount = 0;
        std::fill(std::begin(r->paletteSliders), std::end(r->paletteSliders), 0.0);
        std::fill(std::begin(r->paletteCheckBoxes), std::end(r->paletteCheckBoxes), 0);
        std::fill(std::begin(r->palettePopUps), std::end(r->palettePopUps), 0);
        r->selectedPieItem = -1;
        r->objectListMode = -1;
        r->legendItemSize[0] = r->legendItemSize[1] = 12;
        r->legendDrawingOptions[0] = r->legendDrawingOptions[1] = 0;
        // The axis records are copied by value, so later changes to the window's defaults do not
        // reach this chart. A default the window lacks leaves that record as it was.
        if (window) {
            if (TernaryAxisProperty* t = window->GetPointerToViewersTheDefaultTernaryAxisProperty()) r->ternaryAxis = *t;
            if (StructAxisProperty* s = window->GetPointerToViewersTheDefaultStructuralAxisProperty())
                r->structuralAxis = *s;
            if (StructAxisProperty* p = window->GetPointerToViewersTheDefaultPolarAxisProperty()) r->polarAxis = *p;
        }
        if (app) app->InitializeStructAxisPropertyExtrasForPolar(&r->polarExtras);
        if (window) {
            if (SpiderAxisProperty* s = window->GetPointerToViewersTheDefaultSpiderAxisProperty()) r->spiderAxis = *s;
            if (ThreeDAxisProperty* d = window->GetPointerToViewersTheDefaultThreeDAxisProperty()) r->threeDAxis = *d;
        }
    }

    // 7: the series tables. Every table holds one entry a series and is filled whole, a
    // table at a time (a constant or one of the two colour columns), where filling series by
    // series stored into some sixty tables on each of the 256 steps.
    const RGBColor* palette = app ? app->GetPointerToHistPiePrefColorPalette() : nullptr;
    // The window's own palette comes first, then the application's; with neither, PaletteColour
    // makes the entries black.
    const RGBColor* zMap = window ? static_cast<const RGBColor*>(window->GetPointerToViewersZmapColorPalette()) : nullptr;
    if (!zMap && app) zMap = app->GetPointerToViewersZmapColorPalette();
    RGBColor colours[kSeriesCount];
    // The second axis pair of double-axis line charts: red and blue exchanged, green halved.
    RGBColor swapped[kSeriesCount];
    for (int i = 0; i < kSeriesCount; ++i) {
        // A palette entry of red 40000, green 30000, blue 10000 becomes red 10000, green 15000,
        // blue 40000 in the swapped table.
        const RGBColor c = PaletteColour(palette, i);
        colours[i] = c;
        swapped[i] = RGBColor{c.blue, static_cast<uint16_t>(c.green / 2), c.red};
    }
    auto fill = [](auto& table, auto value) { std::fill(std::begin(table), std::end(table), value); };
    // The array references fix both lengths at kSeriesCount, so a table of another size does not
    // compile.
    auto paint = [](RGBColor(&table)[kSeriesCount], const RGBColor(&from)[kSeriesCount]) {
        std::copy(std::begin(from), std::end(from), std::begin(table));
    };
    // Type, width and markers are neighbours of the same type, so the compiler does not notice if
    // two of them are exchanged in a call.
    auto seriesSet = [&](SwapSeriesSet& s, uint8_t type, uint8_t width, uint8_t markers, const RGBColor(&marker)[kSeriesCount],
                         const RGBColor(&line)[kSeriesCount]) {
        fill(s.lineType, type);
        fill(s.lineWidth, width);
        fill(s.markersShown, markers);
        fill(s.markerSizeStep, int8_t{0});
        paint(s.markerColour, marker);
        paint(s.lineColour, line);
    };
    fill(r->lineType, uint8_t{255});
    fill(r->lineWidth, uint8_t{1});
    fill(r->markersShown, uint8_t{0});
    fill(r->markerSizeStep, int8_t{0});
    fill(r->barFillPattern, int16_t{0});
    fill(r->pieFillPattern, int16_t{0});
    fill(r->barSeriesByte, uint8_t{0});
    fill(r->pieSeriesByte, uint8_t{0});
    // Each map starts as the identity, entry i holding i, so the series begin in their natural
    // order. The highest index, 255, still fits the byte.
    for (int i = 0; i < kSeriesCount; ++i) {
        for (auto& map : r->orderMaps) map[i] = static_cast<uint8_t>(i);
        r->boxOrder[i] = static_cast<uint8_t>(i);
    }
    paint(r->markerColour, colours);
    paint(r->barFillColour, colours);
    paint(r->lineColour, colours);
    paint(r->pieSliceColour, colours);
    for (SwapLineSet& s : r->fitLines) {
        fill(s.lineType, uint8_t{255});
        fill(s.lineWidth, uint8_t{1});
        paint(s.colour, colours);
    }
    seriesSet(r->doubleAxisLine[0], 255, 1, 0, colours, colours);
    seriesSet(r->doubleAxisLine[1], 255, 1, 0, swapped, swapped);
    // The scatter series show markers and no line (line type 25) with the thinnest pen
    // (255) should the user turn a line on; the other way round they drew a 25-pixel line.
    seriesSet(r->doubleAxisScatter[0], 25, 255, 1, colours, colours);
    seriesSet(r->doubleAxisScatter[1], 25, 255, 1, colours, colours);
    seriesSet(r->crossScatter, 25, 255, 1, colours, colours);
    seriesSet(r->survival, 255, 1, 0, colours, colours);
    seriesSet(r->kaplanMeier, 255, 1, 0, colours, colours);
    seriesSet(r->spider, 1, 1, 0, colours, colours);
    seriesSet(r->geochemicalSpider, 255, 1, 0, colours, colours);
    // Must follow the call above, which has just painted these lines with the palette colours.
    fill(r->geochemicalSpider.lineColour, kBlack);
    fill(r->boxFillPattern, int16_t{0});
    fill(r->boxByte, uint8_t{0});
    paint(r->boxColour, colours);
    fill(r->boxFlags[0], uint8_t{1});
    fill(r->boxFlags[1], uint8_t{1});
    fill(r->boxOutlineColour, kBlack);
    fill(r->boxPercent, uint8_t{50});
    for (auto& flags : r->fitFlags) fill(flags, uint8_t{1});
    fill(r->fitColours[0], kLightGrey);
    paint(r->fitColours[1], colours);
    for (SwapBandSet& b : r->fitBands) {
        fill(b.flag, uint8_t{1});
        fill(b.code, uint8_t{255});
        fill(b.bandColour, kLightGrey);
        paint(b.colour, colours);
    }
    fill(r->regressionFlag, uint8_t{1});
    fill(r->regressionCodes[0], uint8_t{255});
    fill(r->regressionCodes[1], uint8_t{255});
    fill(r->regressionSecondFlag, uint8_t{1});
    fill(r->regressionBytes[0], uint8_t{0});
    fill(r->regressionBytes[1], uint8_t{0});
    paint(r->regressionColours[0], colours);
    paint(r->regressionColours[1], colours);
    fill(r->binaryLineType, uint8_t{255});
    fill(r->binarySecondLineType, uint8_t{1});
    paint(r->binaryColour, colours);
    fill(r->binaryFitLine.lineType, uint8_t{255});
    fill(r->binaryFitLine.lineWidth, uint8_t{1});
    paint(r->binaryFitLine.colour, colours);
    fill(r->thematicShorts, int16_t{0});
    fill(r->thematicShorts2, int16_t{0});
    fill(r->thematicBytes, uint8_t{0});
    fill(r->thematicBytes2, uint8_t{0});
    paint(r->thematicColours, colours);
    // Goes entry by entry because the palette may be null, which PaletteColour turns into black.
    for (int i = 0; i < kSeriesCount; ++i) r->zMapColours[i] = PaletteColour(zMap, i);
    r->useInsteadOfName[0] = 0;

    // 10: flags, legend fonts
    r->frameSelected = r->frameLocked = 0;
    r->legendShown[0] = r->legendShown[1] = 0;
    r->legendSelected[0] = r->legendSelected[1] = 0;
    r->legendLocked[0] = r->legendLocked[1] = 0;
    r->legendFontFamily = r->colourBarFontFamily = 0;
    r->legendFontStyle = r->colourBarFontStyle = 0;
    r->legendFontSize = r->colourBarFontSize = 10;
    r->legendTextColour = r->colourBarTextColour = kBlack;
    r->otherObjectsLineColour = kGrey;

    std::strcpy(r->colourScaleTitle, "Z-Value");
}

// Sets up a new chart in a fixed order: view and ownership, defaults, dynamic storage, the
// window's appearance, then names and state arrays. A 0 at any step leaves the partly built record
// with its owner.
int TheViewersSwapSpaceClass::InitializeSwapSpaceInstance(BaseWindow* window, BXVirtualDataBase* view, int mode)
{
    if (!record) return 0;
    TheViewersSwapSpace* r = record;
    r->dataView = view;
    // Decides the view's fate at release: DeleteTheChartsDynamicStorage deletes it only when this
    // is 1. MakeDynamicStorage reads it as well, so it is set first.
    r->ownsDataView = mode == kSwapSpaceBorrowedView ? 0 : 1;
    FillInTheChartDefaults(window, r);
    if (!MakeDynamicStorage(window, view, mode)) return 0;
    // 8: a new chart takes the series appearance of the chart loaded in the window
    r->percentSetting = 50;
    // Runs after FillInTheChartDefaults, whose series tables would otherwise overwrite the
    // appearance taken from the window.
    if (window) window->CopyBaseMemoryLineEtcPropertiesToThisBlock_Virtual(r);

    if (!MakeTheChartsOriginNames(r, view)) return 0;
    MakeTheChartsStateArraysTemplatesAndCluster(r, view);
    return 1;
}

// The counterpart for a record that brings its settings along: no defaults and no appearance from
// the window, just new storage behind its pointers.
int TheViewersSwapSpaceClass::InitializeSwapSpaceInstanceDynamics(BaseWindow* window, BXVirtualDataBase* view, int mode)
{
    if (!record) return 0;
    TheViewersSwapSpace* r = record;
    r->dataView = view;
    r->ownsDataView = mode == kSwapSpaceBorrowedView ? 0 : 1;
    // These two pointers are not remade by the steps below. Values left over from a file would
    // later be passed to delete, so they are cleared here.
    r->stratigraphicColumns = nullptr;
    r->curveFits = nullptr;
    if (!MakeDynamicStorage(window, view, mode)) return 0;
    if (!MakeTheChartsOriginNames(r, view)) return 0;
    MakeTheChartsStateArraysTemplatesAndCluster(r, view);
    return 1;
}

// ---- release

void DeleteThePlotTemplateStack(VoidPointerStack** stack)
{
    // Takes the address of the pointer so that it can be cleared; a second call then finds null
    // and does nothing.
    if (!stack || !*stack) return;
    // The stack holds untyped pointers, so each item is cast back to its record type for delete to
    // run the right destructor.
    void* item = nullptr;
    while ((*stack)->Pop(&item)) delete static_cast<PlotTemplateRecord*>(item);
    delete *stack;
    *stack = nullptr;
}

void TheViewersSwapSpaceClass::DeleteAllPlotTemplateRecordsAndStack()
{
    if (record) DeleteThePlotTemplateStack(&record->plotTemplates);
}

// Works from the inside out: the members of a column, their list, the column, and last the outer
// list.
void DeleteTheStratigraphicColumns(SearchableBxNamedObjectList* columns)
{
    if (!columns) return;
    for (int32_t i = 0; i < columns->Howmany(); ++i) {
        auto* column = static_cast<StratigraphicDiagramColumnDescription*>(columns->GetPointerToDataAbsolutePos(i));
        // An entry without data is logged and passed over, so the columns after it are still
        // freed.
        if (!column) {
            SendCharMessage("@ hh&&6");
            continue;
        }
        // The member list is reachable only through the column, so it has to go before the column
        // does.
        if (SearchableBxNamedObjectList* members = column->members) {
            for (int32_t k = 0; k < members->Howmany(); ++k)
                delete static_cast<StratigraphicDiagramColumnDescription*>(members->GetPointerToDataAbsolutePos(k));
            delete members;
        }
        delete column;
    }
    delete columns;
}

// Releases what the record points to but not the record itself. Each pointer is cleared after its
// delete, so a repeated call finds nulls instead of freed objects.
void DeleteTheChartsDynamicStorage(TheViewersSwapSpace* r, int keepDataView)
{
    if (!r) return;
    delete[] r->objectStates;
    delete[] r->variableStates;
    r->objectStates = r->variableStates = nullptr;
    // The reference makes the assignment clear the cell in the record and not a copy of it.
    for (DiagramSpecificParameters*& cell : r->paletteMemory) {
        delete cell;
        cell = nullptr;
    }
    delete r->matrixScatter;
    r->matrixScatter = nullptr;
    delete r->localMarkers[0];
    delete r->localMarkers[1];
    r->localMarkers[0] = r->localMarkers[1] = nullptr;
    // Needs its own helper, as the data of this list come from malloc and must go back through
    // free.
    DeleteListWithData(r->histogramRecords);
    r->histogramRecords = nullptr;
    DeleteThePlotTemplateStack(&r->plotTemplates);
    delete r->curveFits;
    r->curveFits = nullptr;
    delete r->cluster;
    r->cluster = nullptr;
    delete r->originNames;
    r->originNames = nullptr;
    DeleteTheStratigraphicColumns(r->stratigraphicColumns);
    r->stratigraphicColumns = nullptr;
    // Three outcomes: a non-zero keepDataView drops the pointer and leaves the view alive; zero
    // with an owned view deletes it and clears the pointer; zero with a borrowed view returns at
    // once with the pointer still set.
    if (keepDataView == 0) {
        if (!r->ownsDataView) return;
        delete r->dataView;
    }
    r->dataView = nullptr;
}

// The record itself stays allocated until the destructor.
void TheViewersSwapSpaceClass::DeleteNULLAllDynamicStorage(int keepDataView)
{
    DeleteTheChartsDynamicStorage(record, keepDataView);
}

// ---- accessors

void TheViewersSwapSpaceClass::SetNameOfTheFilterWeSubscribeTo(const char* name)
{
    // The copy is held to the size of filterName, and a null name is stored as an empty text.
    CopyTextWithinSize(filterName, sizeof filterName, name ? name : "");
}

void TheViewersSwapSpaceClass::SetOpaqnessValues(double fill, double line, double axis, double marker, double fill3D)
{
    // The order must match the array in GetOpaqnessValues, as both index opacities by position.
    // Each value is judged alone: with 0.5 and 1.5 the first is stored and the second leaves the
    // old opacity. A value that is not a number fails both tests and is skipped too.
    const double values[5] = {fill, line, axis, marker, fill3D};
    for (int i = 0; i < 5; ++i)
        if (values[i] >= 0.0 && values[i] <= 1.0) opacities[i] = static_cast<float>(values[i]);
}

void TheViewersSwapSpaceClass::GetOpaqnessValues(float* fill, float* line, float* axis, float* marker, float* fill3D)
{
    // A caller passes null for each opacity it does not need.
    float* out[5] = {fill, line, axis, marker, fill3D};
    for (int i = 0; i < 5; ++i)
        if (out[i]) *out[i] = opacities[i];
}

// This and the similar setters below assign the whole structure and treat null as no change; the
// matching getters do nothing when given null.
void TheViewersSwapSpaceClass::SetBarSeriesAxisProperties(const BarSeriesAxisProperty* from)
{
    if (from) barSeriesAxis = *from;
}

void TheViewersSwapSpaceClass::GetBarSeriesAxisProperties(BarSeriesAxisProperty* to)
{
    if (to) *to = barSeriesAxis;
}

void TheViewersSwapSpaceClass::SetLiveDiagramAreaDFPRect(const DFPRect* area)
{
    if (area) liveDiagramArea = *area;
}

void TheViewersSwapSpaceClass::GetLiveDiagramAreaDFPRect(DFPRect* area)
{
    if (area) *area = liveDiagramArea;
}

void TheViewersSwapSpaceClass::Set_TheDepotOf_DFP_longs_colors(const DepotOf_DFP_longs_colors* from)
{
    if (from) depot = *from;
}

void TheViewersSwapSpaceClass::Get_TheDepotOf_DFP_longs_colors(DepotOf_DFP_longs_colors* to)
{
    if (to) *to = depot;
}

void TheViewersSwapSpaceClass::Set_TheDotPlotCache(const DotPlotCacheStruct* from)
{
    if (from) dotPlotCache = *from;
}

void TheViewersSwapSpaceClass::Get_TheDotPlotCache(DotPlotCacheStruct* to)
{
    if (to) *to = dotPlotCache;
}

void TheViewersSwapSpaceClass::SetTheManualContourAttributesForMatrix(const ManualContourAttributesForMatrix* from)
{
    if (from) manualContour = *from;
}

void TheViewersSwapSpaceClass::GetTheManualContourAttributesForMatrix(ManualContourAttributesForMatrix* to)
{
    if (to) *to = manualContour;
}

void TheViewersSwapSpaceClass::SetPieAxisLineAndFontProperty(const PieAxisLineAndFontProperty* from)
{
    if (from) pieAxis = *from;
}

void TheViewersSwapSpaceClass::GetThePieAxisLineAndFontProperty(PieAxisLineAndFontProperty* to)
{
    if (to) *to = pieAxis;
}

// The owner keeps copies, so the caller's vectors remain its own. A null argument leaves the held
// copy as it is. The answer tells only whether a second vector was given, not whether the copying
// succeeded.
int TheViewersSwapSpaceClass::Set_PieOfsets(Bx_XYOffset_Vector* first, Bx_XYOffset_Vector* second)
{
    Bx_XYOffset_Vector* given[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        if (!given[k]) continue;
        if (!pieOffsets[k]) {
            int ok = 0;
            // The first vector given for a slot fixes the size it is created with; later calls
            // refill the same object.
            pieOffsets[k] = new (std::nothrow) Bx_XYOffset_Vector(given[k]->Howmany(), &ok);
            // A vector whose constructor reports failure is dropped at once, so the slot is either
            // null or usable.
            if (pieOffsets[k] && !ok) {
                delete pieOffsets[k];
                pieOffsets[k] = nullptr;
            }
            if (!pieOffsets[k]) continue;
        }
        pieOffsets[k]->CopyFromProvided(given[k]);
    }
    return second ? 1 : 0;
}

// Replaces what the caller's pointers hold, so each must be null or point to a vector made with
// new. A null argument skips that slot.
void TheViewersSwapSpaceClass::Get_PieOfsets(Bx_XYOffset_Vector** first, Bx_XYOffset_Vector** second)
{
    Bx_XYOffset_Vector** wanted[2] = {first, second};
    for (int k = 0; k < 2; ++k) {
        if (!wanted[k]) continue;
        if (pieOffsets[k]) {
            pieOffsets[k]->KillIfNoNULL_AND_CreateCopy(wanted[k]);
        } else {
            // With nothing held, the caller's old vector is deleted and its pointer cleared, so
            // offsets of another chart do not linger.
            delete *wanted[k];
            *wanted[k] = nullptr;
        }
    }
}

// Takes ownership of both lists and the font, while the remaining arguments are copied.
void TheViewersSwapSpaceClass::SetVersion2Extras(ViewerColorLegendPropertyExtrasForVersion2* legendExtras,
                                                 SearchableBxNamedObjectList* groupNames, RGBColor* colour,
                                                 long choice, BxFontDescription* rocFont, double* qc1, double* qc2,
                                                 double* qc3, double* qc4, double mosaic1, double mosaic2,
                                                 double mosaic3, double mosaic4, short* markers[11], char* legendText,
                                                 SearchableBxNamedObjectList* spiderOrder, long groupVariable)
{
    if (legendExtras) colourLegendExtras = *legendExtras;
    // The owner owns its lists and font; what the window hands back replaces them, and the
    // window's lack of a font leaves the owner's.
    if (groupNames != groupNameList) {
        // The surrounding test matters because GetVersion2Extras hands out this very pointer:
        // given back unchanged, the list would be deleted and then kept. A null list does delete
        // the held one and leaves none.
        delete groupNameList;
        groupNameList = groupNames;
    }
    if (colour) backdropColour = *colour;
    backdropChoice = static_cast<int32_t>(choice);
    if (rocFont && rocFont != extrasFont) {
        delete extrasFont;
        extrasFont = rocFont;
    }
    double* qc[4] = {qc1, qc2, qc3, qc4};
    // Each array given must have 12 values; a null one leaves its row unchanged.
    for (int k = 0; k < 4; ++k)
        if (qc[k]) std::copy(qc[k], qc[k] + 12, qualityControl[k]);
    // Passed by value, so all four are replaced on every call, with no way to leave one out.
    mosaicTitles[0] = mosaic1;
    mosaicTitles[1] = mosaic2;
    mosaicTitles[2] = mosaic3;
    mosaicTitles[3] = mosaic4;
    // Both the outer array and any single table may be null. A table that is given must have 256
    // entries.
    for (int k = 0; markers && k < kMarkerTableCount; ++k)
        if (markers[k]) std::copy(markers[k], markers[k] + 256, markerTables[k]);
    if (legendText) CopyTextWithinSize(extrasText, sizeof extrasText, legendText);
    // Handled like the group names: the same pointer is left alone, another one replaces the list,
    // and null removes it.
    if (spiderOrder != spiderOrderList) {
        delete spiderOrderList;
        spiderOrderList = spiderOrder;
    }
    markerGroupVariable = static_cast<int32_t>(groupVariable);
}

// The reverse of SetVersion2Extras. Null outputs are skipped, so a caller can ask for just a few
// of the settings.
void TheViewersSwapSpaceClass::GetVersion2Extras(ViewerColorLegendPropertyExtrasForVersion2* legendExtras,
                                                 SearchableBxNamedObjectList** groupNames, RGBColor* colour,
                                                 long* choice, BxFontDescription** rocFont, double* qc1, double* qc2,
                                                 double* qc3, double* qc4, double* mosaic1, double* mosaic2,
                                                 double* mosaic3, double* mosaic4, short* markers[11],
                                                 char* legendText, SearchableBxNamedObjectList** spiderOrder,
                                                 long* groupVariable)
{
    if (legendExtras) *legendExtras = colourLegendExtras;
    // Hands out the owner's own list, not a copy. It stays the owner's, so the caller must not
    // delete it and may use it only while this chart keeps it.
    if (groupNames) *groupNames = groupNameList;
    if (colour) *colour = backdropColour;
    if (choice) *choice = backdropChoice;
    // A chart without its own font leaves the caller's in place.
    if (rocFont && extrasFont) *rocFont = extrasFont;
    double* qc[4] = {qc1, qc2, qc3, qc4};
    for (int k = 0; k < 4; ++k)
        if (qc[k]) std::copy(qualityControl[k], qualityControl[k] + 12, qc[k]);
    double* mosaic[4] = {mosaic1, mosaic2, mosaic3, mosaic4};
    for (int k = 0; k < 4; ++k)
        if (mosaic[k]) *mosaic[k] = mosaicTitles[k];
    for (int k = 0; markers && k < kMarkerTableCount; ++k)
        if (markers[k]) std::copy(markerTables[k], markerTables[k] + 256, markers[k]);
    // Copies the whole buffer whatever the length of the text, so legendText must have room for
    // sizeof extrasText bytes.
    if (legendText) std::memcpy(legendText, extrasText, sizeof extrasText);
    if (spiderOrder) *spiderOrder = spiderOrderList;
    if (groupVariable) *groupVariable = markerGroupVariable;
}
