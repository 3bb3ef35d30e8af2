#pragma once
// What a chart family's drawers read and write, handed to them in one context, so that a
// family is a unit of its own: it includes no viewer-class header and no application-class
// header, and the viewer reaches it only through the chart table's row of each chart type.
//
// The context holds the chart's own state by reference (its record and settings, the
// loaded chart's working copies, the window's chart state), the pass's state by pointer
// (the fields a drawer reads or sets during one drawing: the active-chart flag, the global
// offset, the legends drawn, the pending click), and a ChartServices: what the drawers ask
// of the viewer (its palette's values, its selection lists, the pane's frame and port, the
// hit list, the axes, legends and pane messages) and of the application (the number
// format, the selected-object colour, the click regions), which the viewer implements.
//
// A family drawer is a function of the family over the context:
//     void DrawThePieGridInItsFrame(ChartContext& context, PieGridShape shape);
// It opens the pane's frame with ChartPaneFrame (the screen frame on screen, the print
// frame in output) and draws into context.port while the frame lives. The chart table's
// row of a chart type names the family's drawer with the chart type's difference as its
// parameter (ChartTableDrawers.h), for the screen through the drawing loop's entry (which
// hands the drawer to RunTheChartFamilyScreenEntry) and for print, pictures and PDF.
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/LegendOrderMaps.h"
#include "foundation/records/RectangleRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/windows/WindowTypes.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/records/ViewerPaneErrorCondition.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

class AxisProperty;
class BXVirtualDataBase;
class GeoChemicalSpiderDiaClass;
class ClusterDiagramParameters;
class SearchableBxNamedObjectList;
class PatternMod;
class SymbolMod;
struct StructAxisProperty;
struct ThreeDAxisProperty;
struct GLUquadric;
enum FillSelection : int32_t;
enum WhichAxisAreWeGoingToDraw : int;
struct ThematicPaneTransFormAndDFPRect;
struct SeriesChartRanges;
class DefinedDataArrays;
class GraphicsPort;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
struct PatternDepotCoveringAllTypesOfPatterns;
class PlainPolygon;
struct PieAxisLineAndFontProperty;
struct TextBoxStructure;
struct ViewerChartMirrors;
struct ViewerColorThemeRecord;
struct ViewerWindowState;
struct ViewerRequestsAndQueues;
struct PendingGridDescription;
namespace viewerrecords {
struct MatrixScatterDrawing;
struct MosaicDrawingState;
struct PaletteActionRequests;
}

class XYZV_Code_FloatStack;

// The kinds of the viewer's OpenGL context: one drawing into the window, or one drawing
// into an offscreen world whose image goes into the pane.
enum ThreeDContextKind : int { kThreeDWindowContext = 1, kThreeDOffscreenContext = 2 };

struct ChartContext;
using ChartContextDrawer = void (*)(ChartContext& context);

// Where a group legend goes: the legend rectangle (and its drawn flag), the local-marker
// list (0: the first, 1: the second) and the order maps of the two legend kinds (the
// local-marker groups', the data sources'). itemHeight >= 0 names the legend item height
// each kind writes (the data-source legend always the first).
struct ChartGroupLegendPlace {
    int legend = 0;
    int markerList = 0;
    int groupOrder = kOrderMapGlobalMarkers;
    int sourceOrder = kOrderMapGeneral;
    int itemHeight = -1;
};

// The worksheet's number format, as the application keeps it for every number a chart
// writes: a drawer sets it for its texts and writes numbers through it.
class ChartNumberFormat {
public:
    virtual ~ChartNumberFormat() = default;
    virtual void SetFloatingFormat(int exponential, int decimals, int exponentDigits) = 0;
    virtual void realtostr(char* text, size_t size, double value) = 0;
};

// What the drawers need of the viewer and of the application, by the names the viewer's own
// operations have.
class ChartServices {
public:
    virtual ~ChartServices() = default;

    // ---- the pane's frame: a screen frame (clip, theme background, the port on the image
    // well) or a print frame (a port on the chart's pane); the port, null when nothing is to
    // be drawn, and whether the chart has a data view to draw.
    virtual GraphicsPort* OpenTheChartFrame(ChartOutput output, int16_t depth, bool* drawable) = 0;
    virtual void CloseTheChartFrame() = 0;
    // The page print: the page's objects below the chart, the chart's print drawer, those
    // above it.
    virtual void RunTheChartPagePrint(ChartContextDrawer drawer) = 0;

    // ---- the viewer
    virtual WindowRef GetWindowPtr() = 0;
    // A copy of selection list `list` of the palette (the caller deletes it); null for none.
    virtual long* GetViewerToolsSelectionList(int list, long* size) = 0;
    virtual double GetPallettesSliderValue(int index) = 0;
    virtual int GetPallettesCheckBoxValue(int index) = 0;
    virtual int GetPallettesPopupMenuValue(int index) = 0;
    virtual double* GetTheObjectsRatioState() = 0;
    virtual double* GetTheVariablesRatioState() = 0;
    // 1 when the chart's picks suit its type.
    virtual int OKToUseSelectedVariablesForChart() = 0;
    // 1 when the objects' own markers and colours are in use.
    virtual int LocalMarkersAreInUse() = 0;
    virtual void GetImageWellRect(longRect& rect) = 0;
    // The Quartz clip of the screen or output context: a rectangle added, and the state
    // saved before it put back.
    virtual void AddRectangeToCGClippingPath(Rect* rect) = 0;
    virtual void RestoreCGGraphicsState() = 0;
    // The outline the bubbles hand to the marker drawer.
    virtual RGBColor* BubbleOutline() = 0;
    // The variables of a list in the user's order of them.
    virtual void TryToReorderVariablesAccordingToUsersWishes(long* values, long count) = 0;
    virtual void CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(long* list,
                                                                                               long count) = 0;
    // The pie-axis record the pies draw with, patched for the colour theme.
    virtual void CreatePieAxisPatchedForColorTheme() = 0;
    virtual PieAxisLineAndFontProperty* PieAxisForTheme() = 0;
    // The pie labels reach outside the pane (the page placement leaves room for them).
    virtual void ThePieLabelsOverhang() = 0;
    // The spider's variables in the order of its order guide, when the user keeps one.
    virtual void ReorderSelectionListForSpiderIfGuideExist(long* variables, long count) = 0;
    // 1 when any of the n line types draws a line; the largest marker size step of n.
    virtual int ShouldAnyLinesBeDrawn(unsigned char* types, long n) = 0;
    virtual long FindMaxSymbolSizeForLineDia(char* sizes, long n) = 0;
    // A category label of a bar series beside its band, on the x or the y side; reach is how
    // far the label's text goes out from the axis.
    virtual void DrawCategoryXLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index,
                                                          double y, double* reach) = 0;
    virtual void DrawCategoryYLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label, long index,
                                                          double y, double* reach) = 0;

    // ---- the data: the frame's checks and orders over the chart's data view
    virtual bool ChartVariablesAreChosen(const int32_t* picks, int count, ChartOutput output, GraphicsPort* port) = 0;
    virtual void OrderTheObjectsByTheNameOrder(DefinedDataArrays* data) = 0;
    virtual void MoveThePortOntoTheChart(GraphicsPort* port, ChartOutput output) = 0;
    virtual ShortXYVectorWithDataPointer* TheChartHitList(long count, ChartOutput output) = 0;
    virtual void ReleaseTheChartHitList(ShortXYVectorWithDataPointer* list) = 0;
    // On screen the hit list goes before any check, so a chart that ends early has none.
    virtual void DiscardTheScreenHitList(ChartOutput output) = 0;

    // ---- axes and legends
    // The ranges of a chart with its X and Y in arrays 0 and 1, and the axes they set up.
    virtual void ObtainTheBinaryChartRanges(DefinedDataArrays* data, ChartOutput output, BinaryChartRanges* ranges) = 0;
    virtual AxisProperty* CurrentAxis() = 0;
    virtual void SetUpTheSeriesChartWorld(GraphicsPort* port, const SeriesChartRanges& ranges, AxisProperty* axes,
                                          ChartOutput output, char* firstTitle, char* secondTitle) = 0;
    // The viewer's own legend swatch outline (a series chart's glyphs draw with it).
    virtual RGBColor* LegendItemOutlineColour() = 0;
    virtual void BuildAxisRectangles(GraphicsPort* port, double xMin, double yMin, double xMax, double yMax) = 0;
    // The colour legend's 255 colours over a value range, and a value's colour in it.
    virtual void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(double minimum, double maximum,
                                                                           int logarithmic) = 0;
    virtual int GetIndexForColorPallete(double value, double minimum, double maximum) = 0;
    virtual void DrawTheAxisRectWhicTriggeredTheAxisDialog(GraphicsPort* port) = 0;
    // A click region of the drawing, for the click engine.
    virtual void AxisDrawingMethodProvidesThisAxisRegion(TextBoxStructure* region) = 0;
    virtual RGBColor* GetPointerToLegendItemOutlineColor() = 0;
    virtual RGBColor* GetPointerToLegendItemOutlineColorForPieObject(int unicolorOutline) = 0;
    // A port the drawer made on the pane's port for a legend goes: the drawing services
    // forget it when they were handed it.
    virtual void ForgetThePort(GraphicsPort* port) = 0;

    // ---- pane messages (screen only: print and exports stay silent)
    virtual void DrawViewerGraphPaneTips(ViewerPaneErrorCondition condition, GraphicsPort* port) = 0;
    virtual void WriteWhyThePaneIsEmpty(GraphicsPort* port, ViewerPaneErrorCondition condition,
                                        const std::string& detail) = 0;

    // ---- the application
    virtual ChartNumberFormat& NumberFormat() = 0;
    // A value in the worksheet's number format; 0 when it cannot be written.
    virtual int DFPtoCharString(double value, char* text) = 0;
    virtual int DFPtoCharString(double value, char* text, size_t size) = 0;
    virtual RGBColor SelectedObjectColour() = 0;
    // The colour theme's symbol outline over the colour, when the theme defines one.
    virtual int IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(
        RGBColor* colour) = 0;
    // The colour of selected objects' halos: the application's preference, blue without one.
    virtual RGBColor SeriesSelectionColour() = 0;

    // ---- the worlds and axes of the round charts
    // The world of the rectangle, widened along the pane's longer side so that its units are
    // square in pixels (the ternary and round charts).
    virtual void SetWorldForTernaryDiagram(GraphicsPort* port, double xMin, double yMin, double xMax,
                                           double yMax) = 0;
    // A chart that draws its own axes leaves no axis description behind: the axis dialog's
    // clicks then go to the regions it offers.
    virtual void ForgetTheCurrentAxis() = 0;

    // ---- the objects' markers, labels and groups
    // The window's port (a screen drawing reads what of it is to be painted).
    virtual CGrafPtr GetBaseWindowPort() = 0;
    // An object's name beside its marker at (x, y), in its own label look.
    virtual void DrawObjectLabel(long x, long y, char* text, ObjectParameters* object, GraphicsPort* port,
                                 RGBColor* colour) = 0;
    // The objects with a look of their own among count (the caller deletes the list), their
    // count and the largest marker size; the local-marker list made long enough for them.
    virtual ObjectParameters** CreateListOfAllTheUniqueObjects(ObjectParameters** objects, long count,
                                                               long* objectIndexes, long* uniqueCount,
                                                               int* largestSize) = 0;
    virtual int EnsureThatTheLocalMarkerListIsLongEnaugh(long count, ObjectParameters** uniqueObjects) = 0;
    // The group legend of those objects (local markers or data sources); 1 when drawn.
    virtual int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                               int largestMarker, int localMarkers) = 0;
    // The filter regions over the chart's two variables, as DrawTheFilterRegionsInRegions
    // draws them (charts/common/ChartDrawerFrame.h).
    virtual void DrawTheFilterRegionsInRegions(GraphicsPort* port, const Rect& plot, RgnHandle saved, RgnHandle clip,
                                               const char* xName, const char* yName, const char* tag) = 0;

    // ---- worksheets a drawing hands over
    // The drawing's records for a worksheet the viewer makes at its next idle turn, in place of
    // any still waiting (freed by their own layout first); true when the viewer took them (it
    // frees them then), false when it has no queue or no room: the caller keeps them.
    virtual bool HandTheWorksheetRecordsOver(void* records, int32_t chartType) = 0;

    // ---- the axes the viewer keeps for the chart
    // The chart's axis property for the ranges (a template, zoom or group may replace them),
    // kept as the current axis: 0 on failure, 1 from a template or group, 2 a fresh record.
    virtual int GetNewAxisPropertyForBinaryAxis(double* xMin, double* xMax, double* xStep, double* yMin, double* yMax,
                                                double* yStep, double* xLogMin, double* xLogMax, double* yLogMin,
                                                double* yLogMax, double dataXMin, double dataXMax, double dataYMin,
                                                double dataYMax, long firstCount, long secondCount,
                                                double* secondAxisRanges) = 0;
    // The current axis replaced by the one given (the viewer owns it then; null for none).
    virtual void SetTheCurrentAxis(AxisProperty* axes) = 0;

    // ---- the thematic groups of the pass
    // The pass's record of thematic group `group`, or null.
    virtual ThematicPaneTransFormAndDFPRect* TheThematicGroupRecord(int32_t group) = 0;
    // The colour index (0 .. 255) of a value among the colour legend's class ranges.
    virtual int RecodeFractionalIndexForRangeColors(double value, double minimum, double maximum) = 0;

    // ---- the structural and directional charts
    // A pending request for the structural summary table served from the drawing's text
    // lines (the caller's): only a screen drawing of the active chart queues it.
    virtual void BuildIfRequiredTheTableForThisStructDia(SearchableBxNamedObjectList* texts) = 0;
    // The palette's fill: colour or pattern, and which.
    virtual void GetACopyOfFillColorAndPatternSettings(FillSelection* kind, RGBColor* colour, int* pattern) = 0;
    // The pending marquee changed the selection: it is spent, the sources hear of the change
    // after the pass and the charts redraw with it.
    virtual void TheMarqueeChangedTheSelection() = 0;
    // The kind of orientation data in the two columns, as the geometry engine takes it.
    virtual int WhatKindOfDataAreWeProvidingToStereographics(double** columns, long count) = 0;
    // A request for the "Vector Information" table waits; the table served from the drawing's
    // lines (the caller's).
    virtual bool VectorInformationIsRequested() = 0;
    virtual void BuildIfRequiredTheTableXYScatterVector(SearchableBxNamedObjectList* lines) = 0;
    // An arrow from the tail to the tip in world coordinates, its head by the palette's length
    // and width codes, filled or open.
    virtual void DrawArrowNew(GraphicsPort* port, double tipX, double tipY, double tailX, double tailY, int lengthCode,
                              int widthCode, int filled) = 0;
    // A category label at a place along the x or y axis, and the axis title beyond the
    // labels' reach.
    virtual void DrawCategoryXLabel(GraphicsPort* port, double x, char* label, long index, double* lowerReach,
                                    double* upperReach) = 0;
    virtual void DrawCategoryYLabel(GraphicsPort* port, double y, char* label, long index, double* leftReach,
                                    double* rightReach) = 0;
    virtual void DrawCategoryXTitle(GraphicsPort* port, char* title, double lowerAnchor, double upperAnchor) = 0;
    virtual void DrawCategoryYTitle(GraphicsPort* port, char* title, double leftAnchor, double rightAnchor) = 0;

    // ---- the application's drawing resources
    // Line type n's dash mask (0 .. 23); null without one.
    virtual char* GetPointerToLineTypeCharArray(int n) = 0;
    // The application's Z-map colour palette (the contour levels' colours); null without one.
    virtual RGBColor* ApplicationZmapColorPalette() = 0;
    // The application's marker n; null without one.
    virtual SymbolMod* GetSymbol(int n) = 0;

    // ---- the series charts' axes and colours
    // The current axis's delayed axis lines set on the port (drawn after the data).
    virtual void SetDelayedAxisLineProperties(GraphicsPort* port) = 0;
    // The chart's Z-map palette spread over n colours (a gradient of n series); null without it.
    virtual RGBColor* GetPointerToViewersZmapColorPaletteManipulatedToN(long n) = 0;
    // The Z-map colour of a value between min and max.
    virtual void Viewer_FillInContourColorFromZMap(double min, double max, double value, RGBColor* colour) = 0;
    // The line series' variables in the user's order of them.
    virtual void TryToReorderLineSeriesVariablesAccordingToUsersWishes(long* values, long count) = 0;
    // The vectors of a numerical integration over the chart go with a new drawing of it.
    virtual void KillAnyVectorsForNumericalIntegration() = 0;
    // A value in the worksheet's number format with "0" before a leading separator; 0 when
    // it cannot be written so.
    virtual int DFPtoCharStringLeadingZero(double value, char* text, size_t size) = 0;
    // The variables in the order of the spider's order guide (the parallel axes keep it);
    // 1 when reordered.
    virtual int ReorderVariableNameListForSpiderChart(long* order, long count) = 0;
    // The application's colour theme `id`; null without it.
    virtual ViewerColorThemeRecord* GetPointerToColorThemeNo(long id) = 0;
    // The error bars of statistics column statColumn at the point (x, y) of the data's object
    // at objectPosition, along X (horizontal 1) or Y, clipped to the frame.
    virtual void DrawErrorBars(double x, double y, long statColumn, long variable, int horizontal,
                               DefinedDataArrays* data, GraphicsPort* port, Rect* frame, long objectPosition) = 0;

    // ---- the stacked charts
    // The list of variable pairs as the paired charts take it (the caller deletes it); with
    // swap each pair's two turned round.
    virtual void ReProcessVlistWhichWeMustDisposeForPairedDiagram(long** list, long* count, int swap) = 0;
    // The user's order over blocks of step variables.
    virtual void TryToReorderVariablesAccordingToUsersWishesBlockedVersion(long* values, long count, long step) = 0;
    // 1 when the user gave the axis its own label range for the current variables.
    virtual int DoesThereExistDefinedLabelMinMaxStepForThisAxisForCurrentVariableSelection(
        WhichAxisAreWeGoingToDraw axis) = 0;
    // The X variable's name; null without an X variable or without its name.
    virtual const char* NameOfTheXVariable() = 0;

    // ---- the thematic polygon map
    // The colour legend's 255 colours over the thematic value range.
    virtual void SetupValuesForLegendColorPallette255RangeAlsoIfActivaChartThematic(double minimum, double maximum,
                                                                                   int logarithmic) = 0;
    // The unique-fill legend's name list made long enough for count entries; 0 without memory.
    virtual int EnsureThatTheThematicUniqueColorNameListIsLongEnaugh(long count) = 0;
    // The pending lasso is spent.
    virtual void ForgetThePendingLasso() = 0;

    // ---- pages
    // The page print of another chart type's print drawer (the chart table's print entry).
    virtual void RunTheChartPagePrintOfChartType(long chartType) = 0;
    // The image well's magnification.
    virtual double GetImageWellScaling() = 0;

    // ---- curve fits
    // The equation texts of the chart's pane are marked unused; the fits drawn next take
    // them again, and those left unused go.
    virtual void MarkAllTextAsEquationOfThisChartPaneAsUnused() = 0;
    // The chart's fits of fitCount series (arrays 0 .. fitCount-1 against array baseColumn,
    // pointCount points, orientation 1 along X, 2 along Y) made anew when a refit is
    // pending; their slots and equations from slotOffset on.
    virtual void GenerateCurveFitIfRequired(double** columns, long fitCount, long baseColumn, long pointCount,
                                            int orientation, long slotOffset, long* seriesVariables,
                                            long baseVariable) = 0;
    // The chart's fits drawn over the range, in the port's current world.
    virtual void DrawCurveFits(double xMin, double xMax, double yMin, double yMax, GraphicsPort* port,
                               int orientation) = 0;

    // ---- the charts of two series sets
    // The error bars of the series arrays baseColumn .. columnCount-1 of the data against
    // the shared array baseVariable's statistics, along X (baseHorizontal 1) or Y, clipped
    // to the frame.
    virtual void DrawErrorBars(long baseColumn, long columnCount, long baseVariable, long* seriesVariables,
                               int baseHorizontal, DefinedDataArrays* data, GraphicsPort* port, Rect* frame) = 0;
    // CreateListOfAllTheUniqueObjects for the second set: the second local-marker list.
    virtual ObjectParameters** CreateListOfAllTheUniqueObjects2(ObjectParameters** objects, long count,
                                                                long* objectIndexes, long* uniqueCount,
                                                                int* largestSize) = 0;
    // The group legend of the objects at another legend rectangle, marker list and order maps.
    virtual int DrawTheGroupLegendOfTheScatter(GraphicsPort* port, ObjectParameters** unique, long uniqueCount,
                                               int largestMarker, int localMarkers,
                                               const ChartGroupLegendPlace& place) = 0;
    // ---- the X-Y scatter and the charts drawn through its core
    // The chart's fits per group of points (each point's group in groupOfPoint, the groups'
    // entries of the chart's line looks in groupLookIndex, null for the groups' own order),
    // made anew when a refit is pending.
    virtual void GenerateCurveFitIfRequiredMultiGroupYposAtIndex1(double** xy, long pointCount, int orientation,
                                                                  long* groupOfPoint, long groupCount,
                                                                  RGBColor* groupColours, long* groupLookIndex) = 0;
    // The palette's chosen action button (above 1: an action other than the plain selection).
    virtual int GetSelectedActionSelButton() = 0;
    // The application's first kind of fit for the pair of variable names; 0 without one.
    virtual int GetFirstTypeOfCurveFitFforThisPair(char* xName, char* yName) = 0;
    // EnsureThatTheLocalMarkerListIsLongEnaugh for the second local-marker list.
    virtual int EnsureThatTheLocalMarkerListIsLongEnaugh2(long count, ObjectParameters** uniqueObjects) = 0;
    // The viewer's connection arrow between two pixel points: its head at the start (1),
    // the end (2) or both (3), in the pen's thickness.
    virtual void DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV, int headType,
                                     int thickness) = 0;

    // ---- the matrix scatter
    // The pane's live diagram area outlined on screen.
    virtual void DrawLiveDiagramArea() = 0;
    // The application's axis-offset factor; false without an application (nothing is set then).
    virtual bool GetAxisMarkFactor(double* factor) = 0;
    virtual void SetAxisMarkFactor(double factor) = 0;
    // CreateListOfAllTheUniqueObjects over the rows of the whole matrix (values: its X then
    // its Y arrays); the per-group object indexes are kept for the legend's names.
    virtual ObjectParameters** CreateListOfAllTheUniqueObjectsForMatrixScatter(ObjectParameters** objects, long count,
                                                                               long* objectIndexes, double** values,
                                                                               long xCount, long yCount,
                                                                               long* uniqueCount, int* largestSize) = 0;
    // A port the drawer made, handed the Quartz context of the screen or of the output.
    virtual void ProvideCGContextToSubSystemsForScreenDrawing(GraphicsPort* port) = 0;
    virtual void ProvideCGContextToSubSystemsPrintOrMetaFile(GraphicsPort* port) = 0;
    // A selected item's outline with its handles.
    virtual void OutLineWithHandlesTheRect(Rect* rect, int handles) = 0;
    // The application's chart pane told the X and Y variables being drawn (their number
    // formats go with them).
    virtual void SetTheCurrentChartXandYID(long xVariable, long yVariable) = 0;
    // The matrix scatter's axis template: the viewer's own, else the application's default;
    // null without either.
    virtual AxisProperty* GetPointerToTheDefaultMatrixScatterAxisProperty() = 0;
    // The variables' number and date formats installed in the axes (1 when installed), and
    // the minima polished to the start of their extended date unit.
    virtual int InstallVariableFormatsInBinaryAxis(AxisProperty* axes, long xVariable, long yVariable) = 0;
    virtual void PolishMinValuesIfExtendedDateFormat(double* xMin, double* yMin, long xVariable, long yVariable) = 0;
    // The current axis patched for the colour theme.
    virtual void PatchTheBinaryPlotAxisPropertyForTheme() = 0;
    // The axis click bands a drawing built are forgotten.
    virtual void ClearTheAxisBands() = 0;

    // ---- the mosaic matrix
    // The application's port magnification (its markers and texts follow the image well's).
    virtual void SetPortMagnification(double scale) = 0;
    // The axis record of the current variables' plot template, else the viewer's template
    // of the X-Y charts; null without either.
    virtual AxisProperty* GetBinaryAxisPropertyOfTheCurrentVariables() = 0;
    // The click band of a border axis the port drew (side 1 lower X, 2 upper X, 3 left Y,
    // 4 right Y).
    virtual void BuildMosaicAxisHotRect(GraphicsPort* port, int side) = 0;

    // ---- the OpenGL charts
    // A point of the chart's scene (in the current OpenGL view) in the port's pixels over
    // the pane; false when the view clips it.
    virtual bool ProjectThreeDPointIntoPort(double x, double y, double z, const longRect* pane, int32_t* px,
                                            int32_t* py) = 0;
    // The OpenGL line width, scaled as the context's pixels are.
    virtual void BXglSetLineWidth(int width) = 0;
    // A click region of an axis of the scene (between two pixel points), for the active
    // chart's screen drawing only.
    virtual void RegisterTheThreeDAxisRegion(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // The viewer's OpenGL context: the kind in use (0 none, kThreeDWindowContext,
    // kThreeDOffscreenContext).
    virtual int OpenGLContextKind() = 0;
    // A context of the kind for the chart's pane within the image well's printable area,
    // current, with the projection the charts share; 0 when none was made (on screen also
    // when too little of the pane shows: any context goes then).
    virtual int CheckIfWeNeedToInitializeContext(int kind) = 0;
    // The context and its offscreen world gone; 0 when there was none.
    virtual int DeleteBXContext() = 0;
    // The offscreen image into the port over the pane, in the chart's 3-D opacity; the
    // context goes with it.
    virtual void CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(longRect* pane, GraphicsPort* port) = 0;
    // The window context's drawing finished into the window.
    virtual void GLFinish() = 0;
    // ProjectThreeDPointIntoPort with the current matrices applied on the CPU (the two agree
    // within a pixel), for callers that place many points.
    virtual bool ProjectThreeDPointIntoPortOnCPU(double x, double y, double z, const longRect* pane, int32_t* px,
                                                 int32_t* py) = 0;
    // A pen command of a recorded drawing: a move or line (0, 1) projected into the port's
    // pixels over the pane (a point the view clips records nothing), any other as it is.
    virtual void ThreeDPen(int command, double x, double y, double z, double v, longRect* pane,
                           XYZV_Code_FloatStack* stack) = 0;
    // A recorded drawing replayed on the port as vector drawing.
    virtual void RenderStacked3d2dDrawing(GraphicsPort* port, XYZV_Code_FloatStack* stack) = 0;
    // The chart being drawn is the page's active chart (the one that takes clicks).
    virtual bool TheChartBeingDrawnIsTheActiveChart() = 0;
    // The application object exists (a headless run has none): what only it can draw, as
    // its markers, is left out without it.
    virtual bool HasTheApplication() = 0;
    // The 3-D axis record given the current variables' own axis settings, where the user
    // kept some for them.
    virtual void InsertVariableSpecificPropertiesFor3DAxisIfAvailable(ThreeDAxisProperty* axes) = 0;
    // A value's colour (components 0 to 1) on the chart's Z-map palette over min .. max
    // (the nearer end outside it; mid grey without a range).
    virtual void GetNullToUnityRGBColorsFromViewersZmapColorPalette(double value, double min, double max,
                                                                    double* red, double* green, double* blue) = 0;
    // A text beside the palette's slider (the X-Y plane's level); nothing without an application.
    virtual void ShowDFPSliderRealWorldValue(int slider, char* text) = 0;
    // The application's stored 3-D axis settings for the three variables checked against
    // the automatic ranges and the data's, and filled in where required; 0 without an application.
    // A wire sphere of the radius at the end point of a 3-D vector (in the current view).
    virtual void Draw3DArrowAtEnd(double startX, double startY, double startZ, double endX, double endY, double endZ,
                                  double radius, double headLength) = 0;
    // The data range of the scatter with walls the 3-D axis dialog reads before it accepts a
    // logarithmic axis.
    virtual void SetActualMinMaxValuesForThreeDSpinWall(double xMin, double xMax, double yMin, double yMax,
                                                        double zMin, double zMax) = 0;
    // The 3-D axis record's fixed ranges that emptied the chart back to automatic.
    virtual void RetoreAxisRangeFor3dChart(ThreeDAxisProperty* axes) = 0;
    virtual int CheckThreeDAxisParametersAndPolulateIfRequired(ThreeDAxisProperty* record, double xMin, double yMin,
                                                               double zMin, double xMax, double yMax, double zMax,
                                                               double xStep, double yStep, double zStep,
                                                               double xDataMin, double yDataMin, double zDataMin,
                                                               double xDataMax, double yDataMax, double zDataMax,
                                                               char* xName, char* yName, char* zName, int mode) = 0;

    // ---- the statistics charts
    // The viewer's default settings of the cluster tree (a chart's own lacking a font or an
    // axis item); null without them.
    virtual ClusterDiagramParameters* GetPointerToViewersTheDefaultClusterDiagramProperties() = 0;

    // ---- the line charts
    // The high-low legend's name list made to follow the series' names, with their looks.
    virtual void EnshureTheLegendNamelistIsSetupCorrectlyForHighLow(long count, char** names, unsigned char* linePens,
                                                                   unsigned char* lineTypes, RGBColor* lineColours,
                                                                   short* markers, unsigned char* ownMarkerFlags,
                                                                   char* markerSizeSteps, RGBColor* markerColours,
                                                                   SearchableBxNamedObjectList* list) = 0;
    // The vectors a numerical integration of the drawn points reads (x, y in the order
    // given, between the two bounds).
    virtual void CreateVectorsForNumericalIntegration(double* x, double* y, long* order, ObjectParameters** objects,
                                                      long count, double bound1, double bound2) = 0;
    // 1 when the user's axis definition of the axis is logarithmic.
    virtual int DoesThereExistALogAxisDefinitionForThisAxis(WhichAxisAreWeGoingToDraw axis) = 0;
    // The error bars of one pair of a paired chart: each point of the first column against
    // the second (firstIsX 1: the first along X), clipped to the frame.
    virtual void DrawErrorBarsOneByOneForPairs(long firstColumn, long secondColumn, long firstVariable,
                                               long secondVariable, int firstIsX, DefinedDataArrays* data,
                                               GraphicsPort* port, Rect* frame) = 0;
    // The application's geochemical spider definition of the variable; null without one.
    virtual GeoChemicalSpiderDiaClass* GetPointerToChemicalSpiderDiagram(long variable) = 0;

    // ---- the ternary charts
    // The error sizes of the three components (columns 1 to 3 of the data, variables 1 to 3)
    // into six arrays of the data's object count (plus, minus of each), with the bars' colour
    // and pen; 1 when every size is defined.
    virtual int GenerateErrorbarSizesForTernaryDiagram(long column1, long column2, long column3, long variable1,
                                                       long variable2, long variable3, DefinedDataArrays* data,
                                                       double** sizes, RGBColor* colourOut, long* penOut) = 0;
    // The 27 compositions of each component's value, value + plus and value - minus.
    virtual void CreateErrorRegionPoints(double a, double b, double c, double aPlus, double aMinus, double bPlus,
                                         double bMinus, double cPlus, double cMinus, double points[3][27]) = 0;
    // The filter regions over the two variables, each outlined in the current clip, when the
    // loaded chart draws them; without a loaded chart the tag goes to the error log, with a beep.
    virtual void DrawTheFilterRegionsOfTheVariables(GraphicsPort* port, const char* xName, const char* yName,
                                                    const char* tag) = 0;

    // ---- the box charts
    // The application's fill pattern of the number in the colour as the port's pattern
    // record: 1, or 0 (record left empty) when there is none to draw.
    virtual int GetApplicationPattern(int patternNumber, const RGBColor* colour,
                                      PatternDepotCoveringAllTypesOfPatterns* record) = 0;
    // One error bar at (x, y): plus and minus along X (horizontal 1) or Y, with caps of
    // capSize and a dot at the point; the colour theme's error-bar colour over the colour.
    virtual void DrawErrorBar(int horizontal, double x, double y, double plus, double minus, int penThickness,
                              int capSize, RGBColor* colour, int dot, GraphicsPort* port) = 0;
    // The category X axes' major tick and grid line at x, and the minor tick of place index.
    virtual void DrawCategoryXMajorTickAndGrid(GraphicsPort* port, double x, double* lowerReach,
                                               double* upperReach) = 0;
    virtual void DrawCategoryXLabelMinorTick(GraphicsPort* port, double x, long index, double* lowerReach,
                                             double* upperReach) = 0;
    // One title under each run of places from starts[i] to ends[i], below the reach.
    virtual void DrawCategorySubVarXTitle(GraphicsPort* port, char** texts, double* starts, double* ends, long count,
                                          double lowerReach, double upperReach) = 0;
    // The box chart's variables in the user's order of them.
    virtual void TryToReorderBoxVariablesAccordingToUsersWishes(long* values, long count) = 0;

    // ---- the spider's order guide
    // After the chart's guide (mirrors.spiderOrder) took the place of `old`: the active
    // chart's stored state that shared `old` shares the new guide, and the open order dialog
    // shows it, so neither is left with a freed list.
    virtual void SpiderOrderGuideReplaced(SearchableBxNamedObjectList* old) = 0;

    // ---- the structural charts' engine
    // The application's selected-object colour; `without` when there is no application.
    virtual RGBColor SelectedObjectColourOr(RGBColor without) = 0;

    // ---- the categorical histograms
    // The axis record of the plot template of the current variables (the user's own axes for
    // them); null without one.
    virtual AxisProperty* GetPointerToExistingAxisPropertyForThisChart() = 0;
};

// The fields of one drawing pass a drawer reads and sets.
// They point into the viewer's pass state, read and set as the drawing runs.
struct ChartPassState {
    uint8_t* activeChart = nullptr;           // 1: the page's active chart, which takes clicks and keeps the lists
    const int32_t* globalOffset = nullptr;    // [2]: x, y of the page on the window
    DFPRect* offsetPane = nullptr;      // the pane the manual labels are placed over
    int32_t* delayedActionRequest = nullptr;  // 1 object properties, 2 selections, 3 both
    uint8_t* legendDrawn = nullptr;     // [2]: the chart's legends this pass drew
    // Set to 1 by a drawer that moved its first legend from its pane's top right corner to
    // beside what it draws right of its pane.
    uint8_t* legendMovedBesideTheAxes = nullptr;
    int32_t* paneProblemKind = nullptr; // the pane condition's kind and offending selection
    int32_t* paneProblemSlot = nullptr;
    int32_t* lineLegendEntryCount = nullptr;  // the entries of the line legend its clicks read
    int32_t* windRoseLegendEntryCount = nullptr;  // the classes the frequency rose's legend shows
    // The palette's action buttons waiting for a drawing to act on them (a worksheet of the
    // drawing's points, a summary); the drawer clears the request it served.
    viewerrecords::PaletteActionRequests* actionRequests = nullptr;
    // The viewer's queues the idle step serves (the worksheets a drawing hands over, the
    // redraw it asks for).
    ViewerRequestsAndQueues* requests = nullptr;
    const int32_t* thematicGroup = nullptr;   // the thematic group the pass draws (-1: none)
    const int32_t* thematicMaster = nullptr;  // 1 while the group's master map draws
    // The margins of the chart's thematic group as fractions of the ranges (-1: the chart's own).
    const double* thematicMarginFractionX = nullptr;
    const double* thematicMarginFractionY = nullptr;
    // The objects and marker groups of the parallel-axis chart, which its legend clicks read.
    long* multiLineObjectCount = nullptr;
    long* multiLineGroupCount = nullptr;
    // The datum the stacked columns stand on, which the datum dialog offers next.
    double* defaultDatum = nullptr;
    // The selection change the sources hear of after the pass: 1 rows, 2 columns, 3 both.
    int32_t* delayedAction = nullptr;
    // 1: the chart's curve fits are made anew at the next fit (a generator that runs clears it).
    int32_t* refitPending = nullptr;
    // The pair of a paired-line chart being drawn (its curve fit reads it).
    int32_t* currentLinePairIndex = nullptr;
    // 1 while a chart of two series sets draws its second set (its fits take that set's looks).
    int32_t* drawingSecondAxisPair = nullptr;
    // How far the active chart's markers reach round their points: a redraw of changed
    // points covers that much (0: unknown).
    int32_t* markerReach = nullptr;
    // [2]: the fit equations of this chart, of the page's earlier charts.
    const int32_t* equationCounters = nullptr;
    // 1: the local-marker groups' colours become the chart's line colours at the next
    // screen drawing (which clears it).
    int32_t* groupColourCopyRequest = nullptr;
    // The matrix scatter's border-axis records and the hit list of the cell being drawn.
    viewerrecords::MatrixScatterDrawing* matrixDrawing = nullptr;
    // The per-group object indexes of the local-marker legend (the viewer's list, renewed by
    // CreateListOfAllTheUniqueObjects...).
    int32_t** uniqueMarkerObjectIndexes = nullptr;
    // What one mosaic drawing shares between its cells (the pending drag, the colour runs,
    // the title positions seen).
    viewerrecords::MosaicDrawingState* mosaic = nullptr;
    // The port the drawing services were handed last (a drawer that makes ports of its own
    // puts it back when it is done).
    GraphicsPort** handedPort = nullptr;
    // The control chart's settings when a missing stored value last beeped (it beeps once per
    // change of them, not at every redraw).
    uint64_t* qualityControlBeepKey = nullptr;
    // The size and range of the grid a gridding chart handed to the worksheet queue.
    PendingGridDescription* pendingGrid = nullptr;
    // The number of groups of chart 84's last screen drawing as the active chart.
    int32_t* boxByGroupCategories = nullptr;
    // [256]: the series' transparencies in percent, as the 3-D columns' legend and faces take them.
    const uint8_t* seriesTransparency = nullptr;
    // The X-Y plane's transparency in percent, as the 3-D surfaces draw it.
    const int32_t* xyPlaneTransparency = nullptr;
    // [3]: which of the reversed axes (X, Y, Z) the scatter with walls mirrors as it draws.
    int32_t* inverseHonour = nullptr;
    // The quadric the wire spheres of the vectors borrow while the scatter with walls draws.
    GLUquadric** quadric = nullptr;
    // 1 once a fixed 3-D range clipped the data of a drawing away.
    int32_t* threeDDataClipped = nullptr;
};

// The click waiting for the active chart's drawer: the rectangle it meets (-1 when none)
// and how it changes the selection.
struct ChartPendingClick {
    longRect* rect = nullptr;
    const int32_t* addToSelection = nullptr;
    const int32_t* removeFromSelection = nullptr;
    const int32_t* command = nullptr;          // the rectangle's command key
    // A lasso waiting instead of a rectangle (null for none) and its shift, option and
    // command keys.
    PlainPolygon* lasso = nullptr;
    const int32_t* lassoModifiers = nullptr;
};

struct ChartContext {
    ChartServices& services;
    ChartOutput output;
    int16_t depth;                      // the screen's pixel depth (screen drawings)
    TheViewersSwapSpace& chart;         // the chart's record and settings; chart.dataView its data
    ViewerChartMirrors& mirrors;        // the loaded chart's working copies (exact pane, kept offsets)
    ViewerWindowState& window;          // the window's chart state (colour theme, manual labels)
    ChartPassState pass;
    ChartPendingClick click;
    GraphicsPort* port = nullptr;       // the pane's port while a ChartPaneFrame is open
};

// The drawing loop's entry of a family's screen drawer (the chart table's screen entry of
// its chart types calls it): the viewer the loop hands as its reference draws its loaded
// chart with the drawer over its context; with no viewer the tag goes to the error log.
void RunTheChartFamilyScreenEntry(int16_t depth, SRefCon viewer, ChartContextDrawer drawer, const char* tag);

// The pane's frame for the time of a drawing, as the context's output asks.
class ChartPaneFrame {
public:
    explicit ChartPaneFrame(ChartContext& context) : c(context)
    {
        c.port = c.services.OpenTheChartFrame(c.output, c.depth, &drawable);
    }
    ~ChartPaneFrame()
    {
        c.services.CloseTheChartFrame();
        c.port = nullptr;
    }
    ChartPaneFrame(const ChartPaneFrame&) = delete;
    ChartPaneFrame& operator=(const ChartPaneFrame&) = delete;
    GraphicsPort* Port() const { return c.port; }
    // The port exists and the chart has a data view: the body may run.
    bool Drawable() const { return drawable; }

private:
    ChartContext& c;
    bool drawable = false;
};

// A drawing in the pane's frame: the body runs when the frame has a port and the chart a
// data view. The screen drawer calls DrawTheChartOnScreen, the drawer of print, pictures and
// PDF DrawTheChartForPrint; the context's output chooses the frame either way.
template <class Body>
void DrawTheChartInThePaneFrame(ChartContext& context, Body body)
{
    ChartPaneFrame frame(context);
    if (frame.Drawable()) body(context, frame.Port());
}
template <class Body>
void DrawTheChartOnScreen(ChartContext& context, Body body)
{
    DrawTheChartInThePaneFrame(context, body);
}
// The screen drawing where a frame with a port but no data view shows the pane's tip for
// insufficient selections.
template <class Body>
void DrawTheChartOnScreenWithTips(ChartContext& context, Body body)
{
    ChartPaneFrame frame(context);
    if (!frame.Port()) return;
    if (!frame.Drawable()) {
        context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, frame.Port());
        return;
    }
    body(context, frame.Port());
}
template <class Body>
void DrawTheChartForPrint(ChartContext& context, Body body)
{
    DrawTheChartInThePaneFrame(context, body);
}
// A body told the output it draws for: Screen from the screen drawer, Print from the
// drawer of print, pictures and PDF.
using ChartBodyForAnOutput = void (*)(ChartContext&, GraphicsPort*, ChartOutput);
inline void DrawTheChartOnScreen(ChartContext& context, ChartBodyForAnOutput body)
{
    DrawTheChartInThePaneFrame(context, [body](ChartContext& c, GraphicsPort* port) { body(c, port, ChartOutput::Screen); });
}
inline void DrawTheChartForPrint(ChartContext& context, ChartBodyForAnOutput body)
{
    DrawTheChartInThePaneFrame(context, [body](ChartContext& c, GraphicsPort* port) { body(c, port, ChartOutput::Print); });
}
// The same for a body that takes its variant after the output.
template <class First, class... Rest>
void DrawTheChartOnScreen(ChartContext& context, void (*body)(ChartContext&, GraphicsPort*, ChartOutput, First, Rest...),
                          std::type_identity_t<First> first, std::type_identity_t<Rest>... rest)
{
    DrawTheChartInThePaneFrame(context, [&](ChartContext& c, GraphicsPort* port) {
        body(c, port, ChartOutput::Screen, first, rest...);
    });
}
template <class First, class... Rest>
void DrawTheChartForPrint(ChartContext& context, void (*body)(ChartContext&, GraphicsPort*, ChartOutput, First, Rest...),
                          std::type_identity_t<First> first, std::type_identity_t<Rest>... rest)
{
    DrawTheChartInThePaneFrame(context, [&](ChartContext& c, GraphicsPort* port) {
        body(c, port, ChartOutput::Print, first, rest...);
    });
}
