#pragma once
// The viewer window's state records, members of the window: the loaded chart's mirrors,
// the active page's lists, the chart editing state, the factory axis records, the requests
// and queues the idle tick serves, and the rest of the window's own state.
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/files/Files.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/records/ViewerHeaderControls.h"

#include <cstdint>

class AxisExtremalsWithIDStack;
class AxisProperty;
class BaseWindow;
class BlockOfLongStack;
class BxFontDescription;
class Bx_XYOffset_Vector;
class GraphicsPort;
class LastSelectionsRecorder;
class PlainPolygon;
class RectStack;
class SearchableBxNamedObjectList;
class ShortXYVectorWithDataPointer;
class ThematicPaneTransFormAndDFPRectStack;
class VoidPointerStack;

// The loaded chart's settings that its owner keeps outside the record.
struct ViewerChartMirrors {
    uint8_t filterActive = 0;
    uint8_t drawMatchingRegions = 0;
    char filterName[kFilterNameSize] = {};
    float opacities[5] = {1.0f, 0.7f, 1.0f, 0.8f, 1.0f};   // fill, line, axis, marker, 3-D fill
    BarSeriesAxisProperty barSeriesAxis{};
    SearchableBxNamedObjectList* errorBars = nullptr;         // the chart's error-bar settings list
    SearchableBxNamedObjectList* variableProperties = nullptr;
    DFPRect liveDiagramArea{};
    DFPRect legendAreas[2]{};   // the legends' places in doubles, in memory only
    DepotOf_DFP_longs_colors depot{};
    DotPlotCacheStruct dotPlotCache{};
    Bx_XYOffset_Vector* pieOffsets[2] = {};                   // the window's own copies
    ManualContourAttributesForMatrix manualContour{};
    PieAxisLineAndFontProperty pieAxis{};
    // the version-2 extras
    ViewerColorLegendPropertyExtrasForVersion2 colourLegendExtras{};
    SearchableBxNamedObjectList* groupNames = nullptr;
    SearchableBxNamedObjectList* spiderOrder = nullptr;
    RGBColor backdropColour{65535, 65535, 0};
    long backdropChoice = 15;
    BxFontDescription* rocFont = nullptr;
    double qualityControl[4][12] = {};
    // The mosaic's aligned cell title positions; undefined until titles are aligned.
    double mosaicTitles[4] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    short markerTables[kMarkerTableCount][256] = {};
    char extrasText[256] = {};
    long markerGroupVariable = -1;
};

// The active page's lists and the chart bookkeeping.
struct ViewerPagesState {
    SearchableBxNamedObjectList* pageList = nullptr;   // owned; one entry per page
    SearchableBxNamedObjectList* deletedPages = nullptr;
    VoidPointerStack* objects = nullptr;               // page objects, one chart anchor per chart
    VoidPointerStack* chartList = nullptr;             // TheViewersSwapSpaceClass*, null for one chart
    int32_t activeChart = 0;
    int32_t loadedChart = 0;
    VoidPointerStack* groups = nullptr;
    uint8_t loadedChartIsActive = 1;
    int32_t drawingListedChart = 0;
    int32_t liveCharts = 1;
    int32_t undoMode = 2;                              // 2: nothing to undo
    int32_t chartBeingDrawn = -1;
    longRect printableArea{};                          // window pixels
    SearchableBxNamedObjectList* localMarkerCaches[2] = {};   // entries own their records
};

// What the chart editing operations keep between calls: requests to the drawing code, the
// palettes' flags and the thematic extremals of one drawing pass.
struct ViewerChartEditingState {
    int32_t paneLayoutRequest = 0;         // 1: lay the chart frames out again
    int32_t scrollOffset[2] = {0, 0};      // horizontal, vertical shift of chart frames
    long selectedObject = -1;              // the palette's selected object
    long activeChartHighlight = 0;         // non-zero: the active chart's frame is highlighted
    int32_t showCharts = 1;
    int32_t newChartMemberSelectionRequest = 0;
    ThematicPaneTransFormAndDFPRectStack* thematicExtremals = nullptr;   // one drawing pass only
    SearchableBxNamedObjectList* objectManagerList = nullptr;            // the palette's, not owned
};

// The default axis records of the viewer, made once from the application's and copied into
// every new chart; owned.
struct ViewerFactoryAxisRecords {
    AxisProperty* binary = nullptr;
    AxisProperty* matrixScatter = nullptr;
    StructAxisProperty* structural = nullptr;
    StructAxisProperty* polar = nullptr;
    TernaryAxisProperty* ternary = nullptr;
    SpiderAxisProperty* spider = nullptr;
    ThreeDAxisProperty* threeD = nullptr;
    BarSeriesAxisProperty* barSeries = nullptr;
    ClusterDiagramParameters* cluster = nullptr;
};

// Requests that the chart drawers and the idle tick serve, and the queues they fill. The
// queues are owned; their items belong to whoever takes them.
struct ViewerRequestsAndQueues {
    VoidPointerStack* newTables = nullptr;        // BXTableObjects* waiting for the page
    VoidPointerStack* pendingWorksheets = nullptr;
    int32_t pendingWorksheetChartType = kChartTypeNone;
    // The value column's title of a thematic map's queued worksheet; "No Value": none.
    char thematicValueLabel[256] = "No Value";
    int32_t pendingMagnification = -1;
    int32_t shownHelpTag = -1;
    uint8_t pagesAlert = 1;
    // What the idle tick serves besides the queues.
    int32_t redrawRequest = 0;                 // 1: invalidate the drawing area once
    int32_t galleryCommand = 0;                // 1 or 2 once the gallery closed with a choice
    char galleryText[131] = {};
    int32_t magnificationStamp = 0;            // TickCount when the magnification was read
    int32_t savedScroll[2] = {0, 0};
    // The header button the mouse rests on: its tag, global rectangle, tick and point.
    int32_t tagArmed = 0;
    int32_t tagNumber = 0;
    Rect tagRect{};
    uint32_t tagStamp = 0;
    Point tagPoint{};
    int32_t menuTracking = 0;                  // 1 while a header button's menu is open
    uint8_t drawingActiveChart = 0;            // 1 only while a pass draws the active chart
    // The result tables the palette's action buttons ask for. The drawer of the active
    // chart serves each and resets it: 1 puts the table on the page, 2 (life and log-rank
    // tables) queues the data for a worksheet; the statistics request adds the comparison
    // tables, worked out pair by pair when the pairwise flag is set.
    int32_t lifeTableRequest = 0;
    int32_t logRankTableRequest = 0;
    int32_t logRankStatisticsRequest = 0;
    int32_t pairwiseLogRank = 0;
    int32_t structuralTableRequest = 0;
    int32_t vectorSummaryTableRequest = 0;
    int32_t univariateHistogramTableRequest = 0;
    int32_t categoricalHistogramTableRequest = 0;
    int32_t blandAltmanTableRequest = 0;
};

// The rest of the window's own state, with its start values.
struct ViewerWindowState {
    int32_t associatedFile = 0;                // 1 while the viewer has its file (fileSpec)
    FSSpec fileSpec{};
    int32_t headerHeight = kViewerHeaderHeight;
    int32_t textTool = 0, shapeTool = 0, lineTool = 0, labelTool = 0;
    // Cleared when a tool button's hold begins, set when its selector gave a choice.
    int32_t toolChoiceMade = 0;
    // Pop-ups started during one click: a held button opens its selector once per press.
    int32_t popUpsThisClick = 0;
    int32_t cursorReset = 1, cursorTracking = 1, currentCursor = -1;
    int32_t fillPattern = 0, secondPattern = 0;
    RectStack* helpAreas = nullptr;            // owned
    RectStack* frameStacks[6] = {};            // owned
    BlockOfLongStack* zoomBlocks[2] = {};      // owned
    AxisExtremalsWithIDStack* zoomExtremals[2] = {};
    LastSelectionsRecorder* lastSelections = nullptr;
    BaseWindow* subLayerPalette = nullptr;
    BaseWindow* statisticsPalette = nullptr;   // owned: the Stats Analyzer, once asked for
    GraphicsPort* port = nullptr;
    GraphicsPort* pieLabelPort = nullptr;
    ShortXYVectorWithDataPointer* hitList = nullptr;
    ShortXYVectorWithDataPointer* manualPieLabels = nullptr;
    BxFontDescription* font = nullptr;
    VoidPointerStack* undo[2] = {};
    void** objectFlags = nullptr;
    int32_t objectFlagCount = 0;
    VoidPointerStack* mosaicCells = nullptr;
    SearchableBxNamedObjectList* stratigraphyElements = nullptr;
    VoidPointerStack* equationTexts = nullptr;
    SearchableBxNamedObjectList* legendNames[3] = {};   // logistic regression, grouped box, wind rose
    SearchableBxNamedObjectList* highLowLineMarkers = nullptr;
    PlainPolygon* thematicPolygon = nullptr;
    double* integration[2] = {};
    void* pieObjectIndex = nullptr;
    Viewer_GridParameters gridSettings{};
    int16_t rulerMarks[6] = {-1, -1, -1, -1, -1, -1};
    // Where the one-point and the two-point marks were drawn: the clip and the page frame's
    // top and left, so that they are erased where they are after the page has moved.
    struct RulerMarkPlace {
        Rect clip{};
        int32_t top = 0, left = 0;
    } rulerMarkPlaces[2];
    int32_t liveChartGeometry[5] = {};
    double liveChartFractions[5] = {};
    int32_t liveChartInUse = 0;
    double subscripts[4] = {};
    char subscriptText[256] = {};
    double scriptTextLocation[2] = {2.0, 2.0};
    char scriptTextFont[64] = "Lucida Grande";
    double scriptTextSize = 12.0;
    int32_t scriptTextStyle = 0, scriptTextOrientation = 0;
    double valueRamp[256] = {};
    uint8_t valueRampFlags[256] = {};
    uint8_t axisTextSelected[8] = {};
    Rect encapsulatingFrame = {-1, -1, -1, -1};
    Rect axisDialogRect = {0, 0, 1, 1};
    Rect axisHotRects[6] = {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
    int32_t editedPalette = -1;
    Point textToolPoint = {-1, -1};
    int32_t colourTheme = -1;
    int32_t matrixScatterCell = -1;
    int32_t themeCursor = -1;
    int32_t paneHint = -1;
    int32_t contextualItems[2] = {1, 1};
    double scale2D[2] = {1.0, 1.0};
    int32_t scale2DChoice = -1;
    int32_t regressionDialogSetting = 2;
    int32_t actionButtonSetting = 1;
    double translucentOpacity = 0.6;
    double boxWhiskerFactor = 1.1;
    int32_t curveFitRefresh = 1;
    double ranges[6] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE,
                        UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    float windowOpacity = 0.6f;                // the sixth opacity, kept by the window only
};
