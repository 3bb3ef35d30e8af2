// Making a new, empty viewer over a data view, and releasing a viewer.
//
// The constructor runs in stages; a stage that fails logs its text and returns with the
// status still 0, everything made so far in place, and the caller deletes the viewer. The
// destructor copes with every member still null.
//   1-4   window, type, file, page list "untitled page 1"
//   5     the viewer's default axis records
//   6-9   menu, header height, font, Quartz, chart defaults, error-bar list
//   10-11 title from the view's tables; the view's pipeline takes the viewer as a user
//   12-16 controls, chart-type grid and palette memories, matrix-scatter settings, layout
//   17-18 window title; registration as a user of the view
//   19-25 the loaded chart's remaining state and storage, the page's chart anchor
//   26-28 size, zoom tool, shown and marked unsaved, viewer menu, tool settings, help areas
//
// Ownership: the viewer owns the data view from construction on, also when it fails, while
// its page has no chart list; with a chart list every chart's owner holds its own view and
// storage and the loaded chart only borrows them.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/CoreText.h"
#include "platform/core/TextConversion.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/PagePort.h"
#include "graphics/tables/BXTableObjects.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/text/FontDescription.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/view/Pipeline.h"
#include "numerics/labels/XYOffsetVector.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/menus/Menus.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "viewer/core/ViewPipelineUser.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
constexpr short kViewerWindowResource = 5001;
constexpr int kViewerMenuID = 1245;
constexpr int kToolPaletteFillIndex = 120;
constexpr int kWindowsMenu = 131;
constexpr RGBColor kDarkGrey{0x4FFF, 0x4FFF, 0x4FFF};
constexpr RGBColor kLightRed{0xD709, 0x7FFF, 0x7FFF};
constexpr RGBColor kPaleGreen{0xDFFF, 0xFFFF, 0xDFFF};
constexpr RGBColor kTan{0xEADC, 0xD155, 0x756E};
constexpr int16_t kSeriesFillPatterns[20] = {4, 5, 10, 23, 27, 19, 66, 25, 23, 30, 52, 4, 10, 45, 33, 30, 154, 154, 99, 99};
constexpr int16_t kViewerConstructionFirstMarkers[10] = {51, 15, 2, 12, 63, 53, 14, 57, 5, 31};

RGBColor LineColour(const RGBColor* palette, int i)
{
    return palette ? palette[std::clamp(i, 0, 255)] : RGBColor{0, 0, 0};
}

// Widths 1, 5, 3 in turn.
uint8_t CycledWidth(int i)
{
    static constexpr uint8_t kWidths[3] = {1, 5, 3};
    return kWidths[i % 3];
}

// The viewer's own series appearance, which every chart it makes later copies: solid lines,
// widths in turn, the line palette and a first set of fill patterns.
void ApplyTheViewersSeriesDefaults(TheViewersSwapSpace& r, ViewerChartMirrors& m, const RGBColor* line)
{
    for (int i = 0; i < kSeriesCount; ++i) {
        const RGBColor c = LineColour(line, i);
        // The first eight series of double-axis charts take every third colour. The second
        // axis pair's first eight take the colours four places on in that list, so a series
        // on the right axis never starts in the colour of its partner on the left (the two
        // told apart only by the width of their lines); from series 8 its colours are the
        // line palette's with red and blue exchanged and green halved.
        const RGBColor third = i < 8 ? LineColour(line, 3 * i) : c;
        const RGBColor swapped =
            i < 8 ? LineColour(line, 3 * ((i + 4) % 8)) : RGBColor{c.blue, static_cast<uint16_t>(c.green / 2), c.red};

        r.lineType[i] = 1;
        for (SwapLineSet& s : r.fitLines) s.lineType[i] = 1;
        for (SwapSeriesSet* s : {&r.doubleAxisLine[0], &r.doubleAxisLine[1], &r.doubleAxisScatter[0],
                                 &r.doubleAxisScatter[1], &r.crossScatter, &r.survival, &r.kaplanMeier})
            s->lineType[i] = 1;
        for (SwapBandSet& b : r.fitBands) {
            b.code[i] = 1;
            b.flag[i] = 5;
        }
        r.regressionCodes[0][i] = r.regressionCodes[1][i] = 1;
        r.binaryLineType[i] = 1;
        r.binaryFitLine.lineType[i] = 1;

        r.doubleAxisLine[1].lineWidth[i] = 5;
        r.regressionFlag[i] = 5;
        r.lineWidth[i] = r.survival.lineWidth[i] = r.kaplanMeier.lineWidth[i] = CycledWidth(i);
        r.geochemicalSpider.lineWidth[i] = CycledWidth(i);
        r.regressionSecondFlag[i] = CycledWidth(i);
        r.binarySecondLineType[i] = CycledWidth(i);
        r.spider.lineWidth[i] = i < 6 ? 1 : CycledWidth(i);

        r.markerColour[i] = r.lineColour[i] = c;
        for (SwapSeriesSet* s : {&r.crossScatter, &r.survival, &r.kaplanMeier})
            s->markerColour[i] = s->lineColour[i] = c;
        r.spider.markerColour[i] = c;
        r.geochemicalSpider.markerColour[i] = c;
        r.regressionColours[0][i] = r.regressionColours[1][i] = c;
        r.binaryColour[i] = c;
        for (SwapSeriesSet* s : {&r.doubleAxisLine[0], &r.doubleAxisScatter[0]})
            s->markerColour[i] = s->lineColour[i] = third;
        for (SwapSeriesSet* s : {&r.doubleAxisLine[1], &r.doubleAxisScatter[1]})
            s->markerColour[i] = s->lineColour[i] = i < 8 ? swapped : third;
        r.spider.lineColour[i] = i < 12 ? LineColour(line, 3 * i)
                                 : i < 20 ? LineColour(line, 3 * (i - 12))
                                 : i < 60 ? LineColour(line, i - 12)
                                          : c;

        const bool patterned = i >= 10 && i < 30;
        const int16_t pattern = patterned ? kSeriesFillPatterns[i - 10] : 0;
        r.barFillPattern[i] = r.pieFillPattern[i] = r.boxFillPattern[i] = pattern;
        r.thematicShorts[i] = r.thematicShorts2[i] = pattern;
        const uint8_t flag = patterned ? 1 : 0;
        r.barSeriesByte[i] = r.pieSeriesByte[i] = r.boxByte[i] = flag;
        r.thematicBytes[i] = r.thematicBytes2[i] = flag;

        for (int t = 0; t < kMarkerTableCount; ++t) {
            if (i < 10) {
                const bool reversed = t == 2 || t == 4;
                m.markerTables[t][i] = kViewerConstructionFirstMarkers[reversed ? 9 - i : i];
            } else {
                m.markerTables[t][i] = static_cast<short>(t == 0 ? i % 64 : (i + 1) % 64);
            }
        }
    }
    m.markerTables[0][255] = 5;
    r.lineType[254] = r.lineType[255] = 2;
    r.lineColour[254] = kDarkGrey;
    r.lineColour[255] = kLightRed;
    r.fitColours[0][253] = kPaleGreen;
    r.fitColours[0][254] = kTan;
    r.fitColours[0][255] = kLightRed;
}

// The application's pie axis line and font record over the initialised one.
void InitialiseThePieAxis(PieAxisLineAndFontProperty* pie)
{
    InitPieAxisLineAndFontProperty(pie);
    if (TheGlobalApplicationClass && TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty())
        *pie = *TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty();
}

void FreeListWithMallocedData(SearchableBxNamedObjectList*& list)
{
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) std::free(list->GetPointerToDataAbsolutePos(i));
    delete list;
    list = nullptr;
}

} // namespace

void ViewerDocumentFiles::ComposeTheViewerTitle(char* out, size_t size, const char* name, int sheets,
                                                   int databases)
{
    if (!out || size == 0) return;
    CopyTextWithinSize(out, size, name ? name : "");
    if (sheets + databases >= 2) {
        char counts[64] = {};
        char* at = counts;
        if (sheets > 0) at += std::snprintf(at, sizeof counts - (at - counts), " WS(%d)", sheets);
        if (databases > 0) std::snprintf(at, sizeof counts - (at - counts), " DB(%d)", databases);
        // The counts stay whole: the name gives way to them when the field is full.
        const size_t room = size - 1 > std::strlen(counts) ? size - 1 - std::strlen(counts) : 0;
        out[UTF8CutLength(out, std::min(std::strlen(out), room))] = 0;
        std::strncat(out, counts, size - 1 - std::strlen(out));
    }
    EnsureOKFileNameForViewer(out, size);
}

BXGraphicsViewerWindow::BXGraphicsViewerWindow(char* name, BXVirtualDataBase* view, FSSpec* file, int* status)
    : ViewerPageOutput(kViewerWindowResource)
{
    SetUpTheViewer(name, view, file, status);
}

BXGraphicsViewerWindow::BXGraphicsViewerWindow(FSSpec* file, ViewerFileRecords* records,
                                               SearchableBxNamedObjectList* missing, int* status)
    : ViewerPageOutput(kViewerWindowResource)
{
    SetUpTheViewer(nullptr, nullptr, file, status);
    if (!status || !*status) return;
    *status = records ? ReadTheViewerFromRecords(file, records, missing) : 0;
}

void BXGraphicsViewerWindow::SetUpTheViewer(char* name, BXVirtualDataBase* view, FSSpec* file, int* status)
{
    if (status) *status = 0;
    // A viewer read from a file gets its views, title and size from the file.
    const bool fromFile = !view && file;
    ApplicationCommands* app = TheApplicationCommands();

    // 1: the members' start values
    Init_DepotOf_DFP_longs_colors(&mirrors.depot);
    InitManualContourAttributesForMatrix(&mirrors.manualContour);
    InitialiseThePieAxis(&mirrors.pieAxis);
    // No predefined control-chart value is given until the user gives one.
    for (auto& values : mirrors.qualityControl) std::fill(std::begin(values), std::end(values), UNDEFINED_VALUE);
    chart.dataView = view;
    chart.ownsDataView = 1;
    if (app && app->GetPointerToViewersZmapColorPalette())
        std::copy(app->GetPointerToViewersZmapColorPalette(), app->GetPointerToViewersZmapColorPalette() + 256,
                  chart.zMapColours);
    for (int i = 0; i < 256; ++i) window.valueRamp[i] = i;
    if (app && app->GetPointerToPlotObjectsFillColorPalette()) {
        lineOrFillColour = app->GetPointerToPlotObjectsFillColorPalette()[kToolPaletteFillIndex];
        fillColourNumber = kToolPaletteFillIndex;
    }

    // 2-4
    if (!WasWindowCreationSuccessful()) {
        SendCharMessage("Init Wind Crea failed");
        return;
    }
    SetWindowType(kWindowTypeViewer);
    SetWindowSelection(0);
    PrepareWindowForLiveResize();
    if (file) {
        window.fileSpec = *file;
        window.associatedFile = 1;
    }
    controls.toolPaletteVisible = app ? app->GetGlobalPalletteShouldBeVisibleState() : 0;
    pages.pageList = new (std::nothrow) SearchableBxNamedObjectList;
    if (pages.pageList) {
        int ok = 0;
        pages.pageList->Insert("untitled page 1", &ok);
        pages.pageList->SetActiveItem(0);
    }

    // 5
    if (!CreateFactoryAxisPropertiesHardCoded()) {
        SendCharMessage("@ ax c f");
        return;
    }

    // 6: viewer ports always draw in Quartz mode, so pictures go to the clipboard as PDF
    menuID = kViewerMenuID;
    window.headerHeight = kViewerHeaderHeight;
    window.font = new (std::nothrow) BxFontDescription();
    useQuartz = 1;
    noAntiAliasing = app && app->ShouldWeSwitchOffAntiAliasingForQuartz() ? 1 : 0;
    if (app && app->GetInternalClipboard()) app->GetInternalClipboard()->SetPICTvsPDFStatus(kPICTPDFStatusPDF);

    // 7-9: the chart's defaults, the sub- and superscript settings, the error-bar list and
    // the three lists of the chart state
    TheViewersSwapSpaceClass::FillInTheChartDefaults(this, &chart);
    if (TheGlobalApplicationFlags) {
        const GlobalApplicationFlags& f = *TheGlobalApplicationFlags;
        window.subscripts[0] = f.subscriptSize;
        window.subscripts[1] = f.superscriptSize;
        window.subscripts[2] = f.subscriptOffset;
        window.subscripts[3] = f.superscriptOffset;
        CopyTextWithinSize(window.subscriptText, sizeof window.subscriptText, f.greekFontName);
    }
    if (app) {
        for (int i = 0; i < 5; ++i) exportSettings[i] = app->GetExportClipboardSetting(i);
        SetCopyMarginPercentage(app->GetExportClipboardPercentage());
    }
    mirrors.errorBars = CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    chart.histogramRecords = new (std::nothrow) SearchableBxNamedObjectList;
    chart.localMarkers[0] = new (std::nothrow) SearchableBxNamedObjectList;
    chart.localMarkers[1] = new (std::nothrow) SearchableBxNamedObjectList;

    // 10-11: the title and the pipeline
    CopyTextWithinSize(title, sizeof title, name ? name : "");
    if (!view && !fromFile) {
        SendCharMessage("Database nil on viewer window creation");
        return;
    }
    if (view && !TakeTheViewsPipeline(view, name)) return;

    // 12-16: controls, the grid and its palette memories, matrix-scatter settings, layout
    // The grid first: the push buttons show the icons of their first items.
    FillTheChartTypeGrid();
    if (!MakeTheControls()) return;
    chart.chartTypeButton = kChartTypeNone;
    std::fill(std::begin(chart.buttonItems), std::end(chart.buttonItems), 1);
    if (!MakeTheChartsPaletteMemories(&chart)) return;
    InitManualContourAttributesForMatrix(&mirrors.manualContour);
    InitialiseThePieAxis(&mirrors.pieAxis);
    std::fill(std::begin(window.axisTextSelected), std::end(window.axisTextSelected), 0);
    mirrors.filterName[0] = 0;
    mirrors.filterActive = 0;
    mirrors.drawMatchingRegions = 0;
    chart.matrixScatter = new (std::nothrow) SingleVariableParametersForMatrixScatter;
    if (!chart.matrixScatter) return;
    grid.zoomMode = 0;
    window.textTool = window.shapeTool = window.lineTool = window.labelTool = 0;
    if (!SetUpMenuButtons()) SendCharMessage("Could not setup menu buttons");
    if (!PlaceTheControls()) return;

    // 17-18
    SetWindowTitleForViewer(title);
    if (view && !RegisterAsUserOfTheView(view)) return;

    // 19-20: live-chart geometry and the first picks
    if (app) {
        double height = 0, width = 0, borderX = 20, borderY = 20;
        int inUse = 0;
        app->GetViewerDefaultLiveChartProps(&height, &width, &borderX, &borderY, &inUse);
        window.liveChartFractions[0] = height;
        window.liveChartFractions[1] = width;
        window.liveChartFractions[2] = borderX;
        window.liveChartFractions[3] = borderY;
        window.liveChartInUse = inUse;
        chart.borderX = borderX * 0.01;
        chart.borderY = borderY * 0.01;
    }
    const bool preset = app && app->ShouldWePresetVariableSelections();
    for (int i = 0; i < 4; ++i) chart.picks[i] = preset ? i : -1;
    if (!fromFile) window.associatedFile = 0;

    // 21: the viewer's default axis records into the loaded chart
    if (!factory.binary) {
        Core_Sys_Beep(100);
        SendCharMessage("@ dfg ty 677 l");
    }
    if (factory.ternary) chart.ternaryAxis = *factory.ternary;
    if (factory.structural) chart.structuralAxis = *factory.structural;
    if (factory.polar) chart.polarAxis = *factory.polar;
    if (factory.spider) chart.spiderAxis = *factory.spider;
    if (factory.threeD) chart.threeDAxis = *factory.threeD;
    if (factory.barSeries) mirrors.barSeriesAxis = *factory.barSeries;
    if (app) app->InitializeStructAxisPropertyExtrasForPolar(&chart.polarExtras);

    // 22: grid settings
    Init_ViewerGridParameters(&window.gridSettings);
    if (app) {
        window.gridSettings.gridOn = app->IsGridOnByDefaultInViewer();
        window.gridSettings.unit = static_cast<Viewer_GridUnit>(std::max(1, app->GetViewerDefaultUnit()));
        window.gridSettings.density = static_cast<Viewer_GridDensity>(std::max(1, app->GetTheDefaultGridDensityForViewer()));
        app->GetTheDefaultGridColorViewer(&window.gridSettings.colour);
        window.gridSettings.showCursorPosition = app->GetTheDefaultShowCursorPosForViewer();
    }

    // 23: the series tables
    ApplyTheViewersSeriesDefaults(chart, mirrors, app ? app->GetPointerToLinePrefColorPalette() : nullptr);

    // 24-25: the chart's storage over the view and the page's chart anchor
    if (view && !MakeTheLoadedChartsStorage(view)) return;
    pages.objects = new (std::nothrow) VoidPointerStack;
    requests.newTables = new (std::nothrow) VoidPointerStack;
    requests.pendingWorksheets = new (std::nothrow) VoidPointerStack;
    if (!pages.objects || !requests.newTables || !requests.pendingWorksheets) return;
    if (fromFile) {
        // The file brings the chart anchors, the size and the showing. The Viewer menu is
        // counted now, so that a viewer whose file fails gives back only its own count.
        if (app) app->InsertViewerMenu();
        MakeTheHelpAreas();
        InstallDragAndDropHandlersForTheWindow();
        if (status) *status = 1;
        return;
    }
    auto* anchor = new (std::nothrow) BXOtherPlotObjects(this);
    if (!anchor) return;
    anchor->SetState(100);
    anchor->SetSelected(0);
    if (!pages.objects->Push(anchor)) {
        delete anchor;
        return;
    }

    // 26: size, zoom tool, shown
    EnshureTheBXPageRecordReflectAnyExistingPageFormat();
    ResizePossiblyExpand(720, 900, 1);
    window.cursorReset = 1;
    window.cursorTracking = 1;
    window.currentCursor = -1;
    HandleZoomToolSettings();
    ShowWindow(GetWindowPtr());
    SetWindowHasUnsavedChanges(1);
    if (app) app->InsertViewerMenu();

    // 27: the tool settings into the frame and drawing-tool settings of the chart
    chart.markerChoice = markerNumber;
    MenuItemIndex size = 11;
    if (controls.markerSizeButton) GetBevelButtonMenuValue(controls.markerSizeButton, &size);
    chart.markerSizeControl = static_cast<int32_t>(size) - 11;
    chart.controlColour = windowColour;
    chart.textColour = textColour;
    chart.fillColour = lineOrFillColour;
    chart.colourControlStates[0] = colourNumber;
    chart.colourControlStates[1] = textColourNumber;
    chart.colourControlStates[2] = fillColourNumber;
    chart.patternNumber = window.fillPattern;
    chart.fillKind = window.secondPattern;

    // 28
    MakeTheHelpAreas();
    InstallDragAndDropHandlersForTheWindow();
    if (status) *status = 1;
}

int JoinTheViewsPipeline(BXVirtualDataBase* view, BaseWindow* user,
                         const std::function<const char*(int sheets, int databases)>& titleFor)
{
    view->SetTheNumericFormatForDFPVariablesInStrings(0, 2);
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    if (sheets + databases <= 0) {
        SendCharMessage("view creation NumTables + NumBases) <= 0");
        return 0;
    }
    view->SetTheKindOfVirtualDataBase(kBXViewOfUser);
    const char* name = titleFor(sheets, databases);
    BXPipeline* pipeline = view->GetPipeline();
    if (!pipeline) {
        SendCharMessage("No Pipeline !");
        return 0;
    }
    if (!pipeline->AddUser(name, user)) {
        SendCharMessage("Could not put ourself into the pipeline");
        return 0;
    }
    return 1;
}

int ViewerDocumentFiles::TakeTheViewsPipeline(BXVirtualDataBase* view, const char* name)
{
    // The viewer's title names how many worksheets and databases it reads.
    return JoinTheViewsPipeline(view, this, [&](int sheets, int databases) {
        char stem[sizeof title];
        CopyTextWithinSize(stem, sizeof stem, name ? name : title);
        ComposeTheViewerTitle(title, sizeof title, stem, sheets, databases);
        return static_cast<const char*>(title);
    });
}

int ViewerDocumentFiles::RegisterAsUserOfTheView(BXVirtualDataBase* view)
{
    ApplicationCommands* app = TheApplicationCommands();
    if (!app || !app->RegisterVirtualDataBaseUser(this, view)) {
        SendCharMessage("Could not register as a virtual databaseuser");
        return 0;
    }
    return 1;
}

int ViewerDocumentFiles::MakeTheLoadedChartsStorage(BXVirtualDataBase* view)
{
    // A list that cannot be made stops silently, a name that cannot go in with its message.
    if (!MakeTheChartsOriginNames(&chart, view) || !chart.originNames) return 0;
    MakeTheChartsStateArraysTemplatesAndCluster(&chart, view);
    return chart.objectStates && chart.variableStates && chart.plotTemplates && chart.cluster ? 1 : 0;
}

int ViewerDocumentFiles::DoPipelineAndRegistration(BXVirtualDataBase* view)
{
    if (!view) return 0;
    const bool registered = chart.dataView != nullptr;
    if (!TakeTheViewsPipeline(view, nullptr)) return 0;
    chart.dataView = view;
    chart.ownsDataView = 1;
    if (!registered && !RegisterAsUserOfTheView(view)) return 0;
    if (chart.plotTemplates && chart.cluster) {
        // A new page made the chart's storage over the view it shared: only what depends on
        // the view is made again.
        UpdateTheNamesOfSourceObjects();
        RebuildRatioStates();
        return chart.originNames ? 1 : 0;
    }
    return MakeTheLoadedChartsStorage(view);
}

BXGraphicsViewerWindow::~BXGraphicsViewerWindow()
{
    ApplicationCommands* app = TheApplicationCommands();
    StopThePaneMessages();
    DeleteTheTextToolWindows();
    RemoveDragAndDropHandlersForTheWindow();
    RemoveTheChartTypeMenuHandlers();
    // Names a chart's reader was handed but never reached, when a file read stopped early.
    delete storedVariableNames;
    storedVariableNames = nullptr;
    if (self != this) {
        Core_Sys_Beep(100);
        return;
    }
    // The settings window edits this viewer: it goes first.
    if (BaseWindow* settings = preferenceWindow) {
        preferenceWindow = nullptr;
        if (TheViewerPreferenceWindowOwner() == this) ThisIsTheViewerPreferenceStartPointWindowPtr(nullptr, nullptr);
        delete settings;
    }
    CloseTheViewersDialogs();
    // The page drawer hangs on the viewer's window: it goes before it.
    toolWindows.pagesDrawer.reset();
    // An open Export sheet reports to this viewer: it goes with it.
    delete exportDialog;
    exportDialog = nullptr;

    // The chart list's owners hold their charts' storage and views; the loaded chart only
    // borrows the active one's, so it is handed back and forgotten here, and the owners go
    // once the registry has let the view go.
    BXVirtualDataBase* registeredView = chart.dataView;
    VoidPointerStack* owners = pages.chartList;
    pages.chartList = nullptr;
    if (owners) {
        if (pages.loadedChartIsActive) {
            pages.chartList = owners;
            ShuffleOutCurrentChartToChartList(pages.activeChart);
            pages.chartList = nullptr;
        }
        TheViewersSwapSpace empty{};
        CopyViewersSwapSpaceShuffleFields(&empty, &chart);
        mirrors.errorBars = mirrors.groupNames = mirrors.spiderOrder = nullptr;
        mirrors.variableProperties = nullptr;
        mirrors.rocFont = nullptr;
    }

    std::free(window.pieObjectIndex);
    window.pieObjectIndex = nullptr;
    delete window.subLayerPalette;
    window.subLayerPalette = nullptr;
    delete window.statisticsPalette;
    window.statisticsPalette = nullptr;
    for (SearchableBxNamedObjectList*& list : window.legendNames) {
        delete list;
        list = nullptr;
    }
    for (BlockOfLongStack*& s : window.zoomBlocks) {
        delete s;
        s = nullptr;
    }
    for (AxisExtremalsWithIDStack*& s : window.zoomExtremals) {
        delete s;
        s = nullptr;
    }
    delete window.lastSelections;
    window.lastSelections = nullptr;
    DeleteTheStackForAxisRecanglesOfMatrixScatter();
    DeleteBXContext();

    DisposeTheControls();

    delete window.thematicPolygon;
    window.thematicPolygon = nullptr;
    for (double*& v : window.integration) {
        delete[] v;
        v = nullptr;
    }
    // Result tables still waiting for the next idle tick are the viewer's: they go with it.
    if (VoidPointerStack* queue = requests.newTables)
        for (void* table = nullptr; queue->Pop(&table);) delete static_cast<BXTableObjects*>(table);
    delete requests.newTables;
    delete requests.pendingWorksheets;
    requests.newTables = requests.pendingWorksheets = nullptr;
    FreeListWithMallocedData(window.highLowLineMarkers);
    PurgePageActiveChartLocalMarkerCaches();
    delete drawing.currentAxis;
    drawing.currentAxis = nullptr;
    delete[] UniqueMarkerObjectIndexes;
    UniqueMarkerObjectIndexes = nullptr;

    delete window.port;
    window.port = nullptr;
    delete window.hitList;
    window.hitList = nullptr;
    if (ShortXYVectorWithDataPointer* labels = window.manualPieLabels) {
        void** records = labels->GetPointerArray();
        for (int32_t i = 0; records && i < labels->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(records[i]);
        delete labels;
        window.manualPieLabels = nullptr;
        delete window.pieLabelPort;
        window.pieLabelPort = nullptr;
    }

    // The loaded chart's storage, its view among it, is the window's only without a chart
    // list (emptied above otherwise); the view goes last, after the registry lets it go.
    BXVirtualDataBase* view = chart.dataView;
    DeleteAllOtherPlottableObjects();
    DeleteTheChartsDynamicStorage(&chart, 1);
    if (SearchableBxNamedObjectList* elements = window.stratigraphyElements) {
        for (int32_t i = 0; i < elements->Howmany(); ++i) {
            auto* inner = static_cast<SearchableBxNamedObjectList*>(elements->GetPointerToDataAbsolutePos(i));
            if (!inner) {
                SendCharMessage("@ hh&&6");
                continue;
            }
            FreeListWithMallocedData(inner);
        }
        delete elements;
        window.stratigraphyElements = nullptr;
    }
    KillAndNULLViewersErrorBarParameters();
    DeleteChartSpecificVariableProperties(mirrors.variableProperties);
    mirrors.variableProperties = nullptr;
    delete mirrors.groupNames;
    delete mirrors.spiderOrder;
    delete mirrors.rocFont;
    delete mirrors.pieOffsets[0];
    delete mirrors.pieOffsets[1];
    mirrors.groupNames = mirrors.spiderOrder = nullptr;
    mirrors.rocFont = nullptr;
    mirrors.pieOffsets[0] = mirrors.pieOffsets[1] = nullptr;

    if (VoidPointerStack* cells = window.mosaicCells) {
        void* cell = nullptr;
        while (cells->Pop(&cell)) DeleteMosaicCellInfo(cell);
        delete cells;
        window.mosaicCells = nullptr;
    }
    // The undo records go; the objects they name go with their pages.
    DestroyTheUndoSetsKeepingObjects();
    delete newChartSourceChooser;
    newChartSourceChooser = nullptr;
    delete[] window.objectFlags;
    window.objectFlags = nullptr;
    window.objectFlagCount = 0;
    delete window.equationTexts;
    window.equationTexts = nullptr;

    if (app) {
        app->PassOurStratigraphyElementListToPallette(nullptr, -1);
        app->AMainTypeWindowHasBeenDeactivated(this);
        app->ShowApplicationMessageListerPalette(0);
        if (MenuRef windows = GetMenuHandle(kWindowsMenu)) DisableMenuItem(windows, 10);
        app->TheCurrentViewerIsClosingDown(this);
        app->RemoveViewerMenu();
    }

    for (RectStack*& s : window.frameStacks) {
        delete s;
        s = nullptr;
    }
    delete window.helpAreas;
    window.helpAreas = nullptr;
    DeleteTheViewersFactoryAxisRecords(&factory);

    if (app && registeredView && !app->UnRegisterVirtualDataBaseUser(this, registeredView))
        ProgrammingErrors("@ 1812 Unreg closedown");

    delete window.font;
    window.font = nullptr;
    // Groups read from a file whose first page never came.
    DeleteTheChartGroups(fileState.firstPageGroups);
    fileState.firstPageGroups = nullptr;
    CloseTheLegendEditors();
    delete userRegressionDialog;
    userRegressionDialog = nullptr;
    delete[] dragging.pieObjects;
    dragging.pieObjects = nullptr;
    dragging.pieObjectCount = 0;
    // Every page that is not active, the deleted pages and the chart groups, with their lists;
    // the active page's charts, released below, keep the views they read.
    pages.chartList = owners;
    // The loaded chart's view still counts as read while the other pages go: a page made
    // beside the chart shares it, and the last reader frees it below.
    chart.dataView = view;
    ReleaseTheOtherPagesAndTheGroups();
    chart.dataView = nullptr;
    pages.chartList = nullptr;
    delete view;
    chart.dataView = nullptr;
    if (owners) {
        void* item = nullptr;
        while (owners->Pop(&item)) ReleaseTheOwnerOfAStoredChart(static_cast<TheViewersSwapSpaceClass*>(item));
        delete owners;
    }
}

int ViewerDrawingLoop::FillInYourAssociatedFile(FSSpec* spec)
{
    if (!window.associatedFile || !spec) return 0;
    *spec = window.fileSpec;
    return 1;
}
