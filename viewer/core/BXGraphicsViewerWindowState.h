#pragma once
// The viewer's state: every data member of the viewer, in the order they are made, with the
// records' types and constants their declarations name. The viewer's topic layers stand on
// it, each a public base of the next, so a member can only call what sits at or below it.
#include "app/window/BaseDialog.h"
#include "app/window/BaseWindow.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "platform/controls/Controls.h"
#include "platform/drag/Drag.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/navigation/Navigation.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/core/ViewerChartFamilyRecords.h"
#include "viewer/core/ViewerDialogRecords.h"
#include "viewer/core/ViewerDocumentRecords.h"
#include "viewer/core/ViewerDrawingRecords.h"
#include "viewer/core/ViewerInteractionRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/records/ViewerHeaderControls.h"
#include "viewer/records/ViewerPaneErrorCondition.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AxisExtremalsWithIDStack;
struct BlockOfLong;
class BlockOfLongStack;
class BXVirtualDataBase;
class AxisProperty;
class BXTableWindow;
class PlotTemplateRecord;
class AxisPropertyItem;
class PatternMod;
struct ObjectParameters;
class LinearTrendObject;
class GeneralizedRegressionObject;
class NaturalSpline;
enum WhichAxisAreWeGoingToDraw : int;
class BXOtherPlotObjects;
class PlotableObjectStack;
class SelectionClass;
struct longRectHitType;
class FlagMap;
struct ObjectParameters;
enum BXFontStyle : int;
struct Picture;
struct longPoint;
class BxFile_Handler;
class BxFontDescription;
struct ChartContext;
class GraphicsPort;
class LastSelectionsRecorder;
class PolygonBuild;
class SymbolMod;
struct DiagramSlidersEtc;
class PlainPolygon;
class DefinedDataArraysForPoly;
class RectStack;
class BasePseudoControlWindow;
class TextInputGraphicViewerDialog;
class ViewersTableEditor;
class ShortXYVectorWithDataPointer;
class ThematicPaneTransFormAndDFPRectStack;
struct ThematicPaneTransFormAndDFPRect;
class Bx_XYOffset_Vector;
class SearchableBxNamedObjectList;
class VoidPointerStack;
struct ErrorBarSettingsForAVariable;
class DefinedDataArrays;
class DefinedDataArraysFor3Way;
class GeoChemicalSpiderDiaClass;
struct ObjectParameters;
class LinearTrendObject;
class RGBColMod;
struct VariableFormatRec;
struct GLUquadric;
struct GLContextRecord;
class XYZV_Code_FloatStack;
struct FSSpec;
struct OpaqueEventLoopTimerRef;
typedef struct _cairo_surface cairo_surface_t;
class BXGraphicsViewerWindow;

class BXGraphicsViewerWindowState : public BaseWindow {
public:
    using BaseWindow::BaseWindow;

    // The viewer this state belongs to, for the layers' calls that hand the whole viewer on.
    BXGraphicsViewerWindow* Self();

    // ---- the window as a whole: controls, header light, chart-type grid, Z-map palette,
    // zoom tools and title

    ViewerControls controls;
    ViewerChartTypeGrid grid;
    ViewerFactoryAxisRecords factory;
    ViewerRequestsAndQueues requests;
    ViewerWindowState window;

    // ---- printing and pictures. The page is drawn into the port the caller
    // made current (a printer page, a picture being recorded, a PDF or bitmap context);
    // the active page is drawn, whatever the arguments say.
    using DragState = viewerrecords::DragState;
    DragState dragging;
    int32_t threeDColumnSubType = 0;   // what the 3-D column chart last drew (2 and 5: a colour bar)
    using LegendEditors = viewerrecords::LegendEditors;
    LegendEditors legendEditors;

    // ---- the palette's reports and questions. The palette reaches the
    // viewer only through the application; the viewer changes the palette's controls
    // through the application's forwarding calls, which do nothing without a palette.
    int32_t spiderSelectionChanged = 0;   // the multi-variable line chart's Z pick changed
    int32_t paletteSyncPending = 0;       // 1 while activation brings the palette in line
    using PaletteActionRequests = viewerrecords::PaletteActionRequests;
    PaletteActionRequests actionRequests;

    // ---- menu states, commands, activation and closing
    EventHandlerRef chartTypeMenuHandlers[kChartTypeButtonCount] = {};
    MenuRef trackedMenu = nullptr;
    int32_t nextMenuButton = -1;
    RectStack* resizeStacks[2] = {};
    using StatisticsRequest = viewerrecords::StatisticsRequest;
    int32_t chartStacking[2] = {-1, -1};   // charts per row and in all; kept, not read
    // The one-line floating text window while a text is edited in place, owned until the
    // edit ends; textEditing.inPlace says what it edits.
    BasePseudoControlWindow* inlineTextEditor = nullptr;
    using ActivationState = viewerrecords::ActivationState;
    ActivationState activation;
    // ---- the viewer's own dialogs. Each has one slot, null while it is closed; the closing
    // handler deletes the dialog and clears its slot. Asked for while open, a dialog is
    // brought to the front and no second one is made, so none is left without its slot.
    using DialogSlots = viewerrecords::DialogSlots;
    DialogSlots dialogSlots;
    // The dialogs that asked to close, in the order they asked: the close-down closes the
    // first of them and no other, so a dialog the user is still in is never deleted.
    std::vector<BaseWindow*> closeDownRequests;
    SingleVariableParametersForMatrixScatter* matrixScatterAxesAside = nullptr;
    enum class DialogPlacement { kAtTheTop, kCentred, kAsSheet };
    // The contour attributes as they were when the contour dialog opened, for Cancel.
    ContourAttributes contourBackup{};
    ManualContourAttributesForMatrix manualContourBackup{};
    // The export and clipboard settings, the application's when the viewer is made: five
    // values (named by ExportSetting; the export type 1, 2, or 3 with Quartz drawing) and
    // the copy margin percentage. The settings dialog edits them and every copy and export
    // reads them.
    int32_t exportSettings[5] = {3, 2, 3, 3, 2};
    // The datum of bar and column charts whose X variable has no entry of its own.
    double defaultDatum = 0.0;
    using WindSpeedBinSettings = viewerrecords::WindSpeedBinSettings;

    BaseWindow* preferenceWindow = nullptr;   // the open "Viewer Document Settings" window

    TheViewersSwapSpace chart{};       // the loaded chart, in the record's field order
    ViewerChartMirrors mirrors;
    ViewerPagesState pages;
    ViewerChartEditingState editing;

    // ---- chart rendering services
    int32_t refitPending = 0;   // 1: the loaded chart's curve fits are computed again
    static constexpr double kDefaultCopyMarginPercentage = 10.0;
    double copyMarginPercentage = kDefaultCopyMarginPercentage;
    int32_t wholePageCopy = 0;       // 1: a copy with the selection tool takes the whole page
    int32_t pieLabelOverhang = 0;    // 1: the pie labels reach outside the pane
    // The zoom tool's state: the plot area of the last drawing is chart.axisHotRect and the
    // dragged box chart.secondAxisRect (right -1, the rest 0: no box); the unzoom and rezoom
    // stacks are window.zoomExtremals[0] and [1]; the tool mode is grid.zoomMode.
    int32_t RezoomRequested = 0;        // the Option key was down with the last zoom click
    int32_t ResetAxesToAutomatic = 0;   // the next axis call returns all four axes to automatic
    int32_t UserAxisRangeReplaced = 0;  // a fixed range no longer covered the data and went
    uint8_t DataOutsideAxes = 0;        // plotted data lie outside the axis ranges
    double ThematicMarginFractionX = -1.0, ThematicMarginFractionY = -1.0;   // -1: the viewer's own
    // One-shot: the next screen drawing with local markers copies its group colours into the
    // scatter's colour table (set when a chart is made from stored selections and settings).
    int32_t GroupColourCopyRequest = 0;
    PlotTemplateRecord* AxisDialogPreviewTemplate = nullptr;   // the axis dialogs' preview; theirs
    // The legend name variable is chart.nameVariable (-1: default names), the stored names
    // of the last pass pages.localMarkerCaches, the high-low series looks
    // window.highLowLineMarkers (entries own malloc'ed records), the thematic colour-group
    // names mirrors.groupNames.
    int32_t* UniqueMarkerObjectIndexes = nullptr;   // new[]; per style, its first object's index
    using EquationPlacement = viewerrecords::EquationPlacement;
    std::map<std::pair<int64_t, long>, EquationPlacement> equationPlacements;
    std::map<BXOtherPlotObjects*, std::pair<int64_t, long>> equationSlots;   // the text of each (pane, slot)
    int32_t drawingSecondAxisPair = 0;   // 1 while a double-axis chart draws its second pair
    int32_t currentLinePairIndex = 0;    // the paired-line charts' pair being drawn
    // The theme's overrides while a chart draws: regression line, confidence outline,
    // confidence fill, error bars.
    static constexpr int kThemeOverrideCount = 4;
    using ThemeOverride = viewerrecords::ThemeOverride;
    ThemeOverride themeOverrides[kThemeOverrideCount];
    std::vector<RGBColor> themeSaved;   // the chart's own colours while the theme's are in
    using PaneMessage = viewerrecords::PaneMessage;
    using PaneMessages = viewerrecords::PaneMessages;
    PaneMessages paneMessages;

    // The loaded chart's selections: 1 when none that the chart type needs as a number is
    // a date or time (else 0 and the slot, 0 X to 3 fourth); numeric variables chosen for a
    // list that holds too few; the variables palette rebuilt for the selected button.
    enum ViewerSelectionMessage : int32_t {
        kSelectAllNumericVariables = 0,
        kSelectFirstNumericVariables = 1,
        kSelectAllInFirstBrowser = 2,
    };
    using HandOverState = viewerrecords::HandOverState;
    HandOverState handOver;
    Point userWindowSize{-1, -1};   // the size the zoom box returns to

    using DrawingState = viewerrecords::DrawingState;
    DrawingState drawing;
    AxisProperty* activeAxisAside = nullptr;   // the active chart's axes while the others draw
    using IntegrationVectors = viewerrecords::IntegrationVectors;
    IntegrationVectors integrationVectors;
    double legendValueRange[2] = {0.0, 0.0};
    RGBColor legendItemOutlineColour{0, 0, 0};
    GLUquadric* quadric = nullptr;

    // ---- viewer document files
    int8_t saveErrorCode = 0;
    // The system's reason for the last failed save (a full disk ...), noErr when it gave none.
    OSErr saveSystemFailure = noErr;
    // The layout of the file being read, set before its charts are read: the chart-type
    // grid's columns of "B28" (9, or 5 in the 2008 layout), the per-column selection bytes
    // of "B27" (8, or 5) and the palette memory id that starts as the last one (110, or 83).
    ViewerFileLayout fileLayout;
    // The names of the chart's variables when it was saved, handed over by the file's
    // reader before the chart is read; the stored variable numbers are mapped through it
    // onto the present data view, and it is deleted once that is done. Null: no mapping.
    SearchableBxNamedObjectList* storedVariableNames = nullptr;

    using ViewerDocumentFileState = viewerrecords::ViewerDocumentFileState;
    ViewerDocumentFileState fileState;

    // ---- page objects, selection, undo and export
    longRect quickDrawMediaBox{};   // the rectangle being rendered, in page pixels
    // ---- the page picture pass: the active page (whole, or a rectangle given in screen
    // page pixels) rendered at a resolution as PDF data, a picture or an image. The pass
    // takes every pane, legend and object rectangle with its precise twin before the scale
    // change and puts them back exactly after it, and never touches the undo store, so any
    // number of copies and exports leaves the page as it was and Undo still works.
    enum class PagePictureOutput { kPDF, kPicture, kImage };
    using PagePicture = viewerrecords::PagePicture;
    struct PageGeometrySnapshot;
    int32_t printingPagesGoBack = 0;
    PageGeometrySnapshot* printedPageGeometry = nullptr;
    using ExportSettings = viewerrecords::ExportSettings;
    ExportSettings exporting;
    class ExportPathDialog* exportDialog = nullptr;   // owned: the open Export sheet
    int32_t copyForWordProcessors = 0;                // 1 only while Copy as PDF runs

    // ---- the Edit commands
    using PolygonConversionState = viewerrecords::PolygonConversionState;
    PolygonConversionState polygonConversion;
    using ToolWindowSlots = viewerrecords::ToolWindowSlots;
    ToolWindowSlots toolWindows;
    using SetTrackingState = viewerrecords::SetTrackingState;
    SetTrackingState setTracking;
    int32_t objectMenuChoice[2] = {0, 0};
    int32_t dataObjectMenuChoice[2] = {0, 0};
    int32_t selectionMenuChoice[2] = {0, 0};
    int32_t xZoomStateRestored = 0;   // 1: the last restore found no earlier X-zoom state
    int32_t variableMenuChoice[2] = {0, 0};

    // The undo store of drawn objects: window.undo[0] is the current set, undo[1] the
    // retired one (records of BXOtherObjectUndoDataStore). A user action sets the new-set
    // flag before it acts, so that its records form one set.
    int32_t undoNewSet = 0;
    // Serial numbers of objects the retired set had deleted, to be deleted for good at the
    // next edge of a user action: the set is retired by the action's first record, in the
    // middle of a walk over the page's objects that must not see the list shrink.
    std::vector<uint64_t> undoDeletionsDue;
    static const long kClusterMarkerSymbols[16];
    // The application's default colours that clusters take, by cluster mod 16.
    static const int kClusterColourIndices[16];
    using PropertyCopy = viewerrecords::PropertyCopy;
    PropertyCopy propertyCopy;
    // Set by a chart that must be drawn once more after the pass; the delayed redraw
    // consumes it.
    int32_t redrawAgain = 0;

    // ---- viewer interaction
    int32_t clippingRefused = 0;
    int32_t clippingRefusedXZoom = 0;   // what the pending alert says: 1 the X-Zoom advice
    // The drawer for print and pictures of a chart-type id that the viewer draws; null for an
    // id without one or whose family draws through its chart context.
    // What the press in the drawing area hands on to the data-object presses: the drag
    // limit, whether a press may select data objects and whether it was a double click.
    // The operations the press was handed to, in order, are kept for the status line of the
    // last press and its tests.
    enum PressRoute {
        kRouteChartActivated = 1, kRouteLegendEditor, kRouteLegendHit, kRouteDoubleClick, kRouteMosaic,
        kRouteContextualMenu, kRouteZoomTool, kRouteObjectClick, kRouteTextTool, kRouteLineTool,
        kRoutePolygonTool, kRouteRectTool, kRouteRoundRectTool, kRouteOvalTool, kRouteBeep, kRouteDataObjects,
        kRouteTransparency, kRoutePlotScale
    };
    struct DrawingAreaPress {
        Rect dragLimit{};
        int32_t pointSelectionAllowed = 1;
        int32_t doubleClick = 0;
        int32_t routes[6] = {};
        int32_t routeCount = 0;
        void Route(PressRoute r)
        {
            if (routeCount < 6) routes[routeCount++] = r;
        }
    };
    DrawingAreaPress drawingAreaPress;
    using LegendEntryEditors = viewerrecords::LegendEntryEditors;
    LegendEntryEditors legendEntries;
    using LegendPatchState = viewerrecords::LegendPatchState;
    LegendPatchState legendPatches;
    PendingGridDescription pendingGrid;   // the grid the gridding chart queued its columns for
    // Legend entries dragged to a new place: slot `from` of the order map (with the
    // attributes stored beside it) goes to position `to`, the slots between moving one place.
    enum LegendOrderMap {
        kOrderMapGeneral = 0, kOrderMapLine, kOrderMapSecondLine, kOrderMapGroup, kOrderMapSecondGroup,
        kOrderMapGlobalMarkers, kOrderMapSecondGlobalMarkers
    };
    using ImageWellState = viewerrecords::ImageWellState;
    ImageWellState well;
    enum RemapKind { kRemapScaleChanged, kRemapResizeOnly, kRemapPrintSettings, kRemapRestoredFromFile };
    using PointerTrackingState = viewerrecords::PointerTrackingState;
    PointerTrackingState tracking;

    // Axis hot regions of the active chart, rebuilt by each screen drawing of it. The plot
    // rectangle (window pixels, after the axis offsets) is the chart's zoom frame,
    // chart.axisHotRect; window.axisHotRects holds the bands in these slots. Each edge band
    // is 10 pixels across its edge and reaches 5 beyond both corners; the whole-plot band
    // is the plot grown by 5 and is the unspecified axis region of the chart.
    enum AxisHotRectSlot {
        kLeftAxisBand = 0,
        kRightAxisBand = 1,
        kUpperAxisBand = 2,
        kLowerAxisBand = 3,
        kWholePlotBand = 4,
        kColumnGraphAxisRect = 5,   // the column graph's own, filled by its drawer
    };
    // Which opened-from-chart flags frame the triggering region while their dialog is open
    // (well.axisDialogOpen), and the others.
    enum AxisDialogFrameFlag {
        kAxisDialogFrom2D = 0,
        kAxisDialogFromTernary = 1,
        kAxisDialogFromStructural = 2,
        kAxisDialogFromThreeD = 3,
        kAxisDialogFromSpider = 4,
        kAxisDialogFromPie = 5,
        kAxisDialogFromColumnGraph = 6,
    };
    using AxisDialogsFromChart = viewerrecords::AxisDialogsFromChart;
    AxisDialogsFromChart axisDialogFromChart;
    using PlottableObjectIndex = viewerrecords::PlottableObjectIndex;
    int32_t copyingRectangleArea = 0;   // 1 while a selected rectangle's area is copied or exported
    BaseWindow* newChartSourceChooser = nullptr;   // owned until the chooser closes
    using BaseWindow::GetVirtualDataBase;
    using FloatingPaletteFlags = viewerrecords::FloatingPaletteFlags;
    FloatingPaletteFlags floatingPalettes;
    // The palette's fill of every row changes nothing between rows: while a pass lives, the
    // layer rows read the page from one index taken when it opened.
    class LayerRowsPass {
    public:
        explicit LayerRowsPass(BXGraphicsViewerWindow* viewer);
        ~LayerRowsPass();
        LayerRowsPass(const LayerRowsPass&) = delete;
        LayerRowsPass& operator=(const LayerRowsPass&) = delete;

    private:
        BXGraphicsViewerWindow* viewer;
        PlottableObjectIndex index;
        const PlottableObjectIndex* outer;
    };
    const PlottableObjectIndex* layerRowsIndex = nullptr;
    // What a picker's choice does (kinds as the pickers number them); 0 when no picker
    // could be made or nothing was chosen.
    enum HeaderPicker { kPickMarkerColour, kPickLineColour, kPickFillColour, kPickZMapColour, kPickBackdropColour,
                        kPickMarker, kPickPattern };
    using HeaderPaletteSettings = viewerrecords::HeaderPaletteSettings;
    HeaderPaletteSettings headerPalettes;

    using UserOrderTable = viewerrecords::UserOrderTable;
    UserOrderTable userVariableOrder, userLineSeriesOrder, userBoxOrder;
    int32_t variablesRecalculated = 0;
    using FlagMapDeleter = viewerrecords::FlagMapDeleter;
    std::unique_ptr<FlagMap, FlagMapDeleter> objectSelectionSnapshot;
    BaseWindow* userRegressionDialog = nullptr;   // the open user-defined regression sheet
    int32_t regressionSessionMode = 0;            // 1000: a session started for the statistics side
    // The hand-over between the two sheets rides on regressionSessionMode: 1 asks the next
    // close-down to open the other sheet (the user-regression sheet after the curve-fit
    // sheet's item 44, the curve-fit sheet again after the user-regression sheet's OK).
    char userRegressionNames[2][256] = {};        // the independent and dependent names of a user-defined fit
    using InlineEditTargets = viewerrecords::InlineEditTargets;
    using TextToolState = viewerrecords::TextToolState;
    TextToolState textEditing;
    using ArrangeDialogSlots = viewerrecords::ArrangeDialogSlots;
    ArrangeDialogSlots arrangeDialogs;
    using PlainPolygonDeleter = viewerrecords::PlainPolygonDeleter;
    using DataObjectClickState = viewerrecords::DataObjectClickState;
    DataObjectClickState dataObjects;

    // ---- chart families: the screen entry procedures (one per chart, in each family's
    // charts/<family> folder). Each logs its tag without a viewer.
    // Where a group legend goes: the legend rectangle (and its drawn flag), the local-marker
    // list (0: the first, kept by EnsureThatTheLocalMarkerListIsLongEnaugh; 1: the second, by
    // ...Enaugh2) and the order maps of the two legend kinds. itemHeight >= 0 names the
    // legend item height each kind writes (the data-source legend always the first).
    struct GroupLegendPlace {
        int legend = 0;
        int markerList = 0;
        int groupOrder = kOrderMapGlobalMarkers;
        int sourceOrder = kOrderMapGeneral;
        int itemHeight = -1;
    };
    using MatrixScatterDrawing = viewerrecords::MatrixScatterDrawing;
    MatrixScatterDrawing matrixDrawing;
    using MosaicDrawingState = viewerrecords::MosaicDrawingState;
    MosaicDrawingState mosaic;
    // line (16)
    // The line legend's entry count of the last drawing of the spider chart (one per row),
    // for the legend hits.
    int32_t lineLegendEntryCount = 0;
    // The number of groups of chart 84's last screen drawing as the active chart.
    int32_t boxByGroupCategories = 0;
    // The print-mode flag: set by a page-print wrapper around the first half of its page,
    // while the objects below the chart are drawn.
    int32_t drawingObjectsBelowChart = 0;
    PieAxisLineAndFontProperty pieAxisForTheme{};
    // opengl3d (27)
    // The viewer's one OpenGL context. State 0 none, 1 a window context (kept between live
    // redraws), 2 an offscreen context (built fresh for every drawing and deleted at its
    // end). The offscreen world is the 32-bit image the offscreen drawing is read into; a
    // pane of 2048 pixels or more a side renders reduced by the two factors and is stretched
    // back by the copy.
    enum BXContext : int { kBXWindowContext = 1, kBXOffscreenContext = 2 };
    using OpenGLContextState = viewerrecords::OpenGLContextState;
    OpenGLContextState openGL;
    // The 3-D axis mapping of the scatter chart with walls (charts/opengl3d/ThreeDAxisMapping.h
    // holds the process-wide logarithmic axis record). The wall data range: X min, X max,
    // Y min, Y max, Z min, Z max of the current chart's data, undefined until it records
    // them; the 3-D axis dialog reads it. The inverse-honour flags, in scene order x (data
    // X), y (data Z), z (data Y): a set flag lets glTarnoVertex3d mirror a reversed axis.
    double wallDataRange[6] = {UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE,
                               UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    int32_t inverseHonour[3] = {0, 0, 0};
    // Set by the scatter chart with walls when its fixed axis ranges removed rows.
    int32_t threeDDataClipped = 0;
    // business (37): the parallel-axis charts (128 and its band and similarity versions) and the
    // waterfalls (133, 140, 144) are drawn by their family over its chart context
    // (charts/business/MultiLineCharts.h, WaterfallCharts.h).
    // The multi-line chart's last drawing: the objects drawn and the distinct marker looks
    // (the latter while the legend is on).
    long multiLineObjectCount = 0;
    long multiLineGroupCount = 0;
    // The 3-D pie (120), donut and categorical pie are drawn by their family over its chart
    // context (charts/business/Pie3DChart.h).
    // The wind roses (122, 123, 142) are drawn by their family over its chart context
    // (charts/windrose/WindRoseCharts.h).
    // grouped, heatmap (38)
    // The frequency wind rose's legend entry count of its last screen drawing (its class
    // count, the calm class included), for the legend hits; kept through prints.
    int32_t windRoseLegendEntryCount = 0;
    // The control chart's settings when a missing stored value last beeped, so that it beeps
    // once per change of the settings, not at every redraw.
    uint64_t qualityControlBeepKey = 0;

    // ---- gas-geochemistry charts (basin/gascharts): the shared plot objects of the
    // application's list that belong to the loaded chart
    longRect gasMixingLineHeaderBox{};
    longRect gasSealHeaderBox{};
    using GasPendingPlotObject = viewerrecords::GasPendingPlotObject;
    GasPendingPlotObject gasPending;
};
