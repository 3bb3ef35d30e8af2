#pragma once
// A populated viewer in a few lines, for tests and benchmarks of the viewer, its charts and
// its dialogs. Everything runs on the application object that the caller made (headless,
// or with the display when one is open) and on the platform's window model.
//
// A source is a registered worksheet window without a platform window, over one sheet made
// from a table of (name, type, values) columns; numbers are written as text and read back
// by the sheet. A viewer's view comes from the application's own view builder, so it has
// its pipeline and its registry entry, and the viewer is made by its real constructor.
//
// Ownership: the caller deletes viewers before their sources (a source's removal deletes
// the users still reading it); a viewer owns its view.
//
// The calls take the viewer by pointer only, so a test that makes viewers without reaching
// into one needs no viewer-class header; HeadlessViewer.h adds the class.
#include "app/window/BaseWindow.h"
#include "model/worksheet/VariableDescription.h"
#include "viewer/core/ViewersSwapSpace.h"
#include "viewer/records/ChartSettingCodes.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class BXGraphicsViewerWindow;
class ViewerInteraction;
class BXOtherPlotObjects;
class BXVirtualDataBase;
class BXTableWindow;
struct OpaqueControlRef;
typedef OpaqueControlRef* ControlRef;
typedef struct _cairo_surface cairo_surface_t;

struct HeadlessColumn {
    std::string name;
    int32_t type = kBXSubNumbers;          // kBXSubNumbers or kBXSubText
    std::vector<std::string> values;       // one per row; an empty text leaves the cell empty
};

// Columns x = 1 … rows and y = x², the worksheet most viewer tests draw.
std::vector<HeadlessColumn> SquaresColumns(int rows = 10);

class HeadlessWorksheet : public BaseWindow {
public:
    // Registered with the application when made; rows are named o0, o1 ...
    HeadlessWorksheet(const char* title, const std::vector<HeadlessColumn>& columns);
    ~HeadlessWorksheet() override;
    HeadlessWorksheet(const HeadlessWorksheet&) = delete;
    HeadlessWorksheet& operator=(const HeadlessWorksheet&) = delete;

    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other) override;
    void GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables) override;
    int IsRegistered() const { return registered; }

private:
    BXVirtualDataBase* view = nullptr;
    int registered = 0;
};

// The running program makes the application's default axis records at start-up, which the
// viewer copies; the headless application object gets them here when it has none.
void EnsureTheApplicationsDefaultAxisRecords();

// The viewer's icon set, which the running program loads at start-up.
void LoadTheViewersIcons();

// The viewer windows that exist, front to back, and their deletion (before their sources).
std::vector<BXGraphicsViewerWindow*> ViewerWindows();
std::vector<ViewerInteraction*> ViewerWindowLayers();   // the same, as their interaction layer
void DeleteViewerWindows();
// The worksheet windows that exist, front to back.
std::vector<BXTableWindow*> WorksheetWindows();

// The view a new viewer over these sources gets (its pipeline and name as the application
// makes them); null when the application refuses. name holds kNewUserNameSize bytes.
BXVirtualDataBase* MakeTheViewOverSources(const std::vector<HeadlessWorksheet*>& sources, char* name);

// A viewer over the sources, made by its constructor; *status as the constructor left it.
// Null only without memory. The caller deletes it.
BXGraphicsViewerWindow* MakeHeadlessViewer(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                           const char* name = "Results");

// A new viewer grows to the screen's work area, as the user's do. A test whose geometry is
// worked out for a window of its own size gives the viewer that size here: the window is
// sized, its header, scroll bars and placards laid out on it, the page re-mapped to the new
// well and the scroll bars set, as a resize leaves them (without shrinking to the page).
void SizeTheViewerWindow(ViewerInteraction* viewer, int width, int height);
// A viewer as MakeHeadlessViewer makes it, but made without growing to the work area (its
// window keeps the size it is made with, so nothing on its page was ever laid out for the
// grown window) and then given width x height as above: for tests whose pictures compare
// passes over a page laid out at one known size.
// The window alone sized to width x height (nothing laid out again) and the page shown at
// 100 %, as tests that work out page pixels on the window want it.
void SizeTheWindowAtFullScale(ViewerInteraction* viewer, int width, int height);
BXGraphicsViewerWindow* MakeHeadlessViewerOfSize(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                                 int width, int height, const char* name = "Results");
// The same viewers handed out as their interaction layer (width 0: as MakeHeadlessViewer,
// else as MakeHeadlessViewerOfSize), and their deletion: for tests that reach a viewer only
// through its layers, which then need no viewer-class header.
ViewerInteraction* MakeHeadlessViewerLayers(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                            int width = 0, int height = 0, const char* name = "Results");
void DeleteHeadlessViewer(ViewerInteraction* viewer);
// A viewer without a data view, made by its constructor, which stops before the view's
// storage is made: a page that tests fill with hand-made charts. Deleted as above.
ViewerInteraction* MakeABareViewer();

// ---- setters, as the palette and the chart-type buttons would leave the loaded chart
// The chart type of item `item` (1-based) of chart-type button `button`, through the grid
// and the viewer's own UpdateTheUniquePlotID; 0 for a cell that does not exist.
int SetChartTypeThroughGridCell(ViewerInteraction* viewer, int button, int item);
// A chart type without a cell (files and statistics requests reach those).
void SetChartTypeByID(ViewerInteraction* viewer, int32_t chartType, int32_t browsers = 0, int32_t layout = 0);
// The palette's controls of the loaded chart: counts and values of sliders and check boxes
// (at most 5 each) and the pop-up values (at most 5).
void SetPaletteValues(ViewerInteraction* viewer, std::initializer_list<double> sliders,
                      std::initializer_list<int> checkBoxes, std::initializer_list<int> popUps);
void SetFillSettings(ViewerInteraction* viewer, FillSelection kind, RGBColor colour, int pattern);
// A page object of a kind over a frame (page pixels), put on top of the viewer's page; with
// reporting on its changes are recorded for undo, as the drawing tools leave a new object.
BXOtherPlotObjects* AddPageObject(ViewerInteraction* viewer, int kind, longRect frame, bool reporting = false);
// The same, selected, as a click on it leaves it.
BXOtherPlotObjects* AddSelectedPageObject(ViewerInteraction* viewer, int kind, longRect frame);
// The object's polygon through the window points (h, v), and its frame from them.
void SetThePolygon(BXOtherPlotObjects* object, const std::vector<std::pair<int, int>>& points);
// Every object of the active page deleted, the charts' anchors among them: a page that a
// test fills with objects of its own.
void EmptyThePage(ViewerInteraction* viewer);
// The single picks X, Y, Z and second Z as the palette reports them, with their changed flags.
void SetVariablePicks(ViewerInteraction* viewer, int32_t x, int32_t y, int32_t z = -1, int32_t z2 = -1);
// The refit request of the curve fits.
void SetCurveFitRefresh(ViewerInteraction* viewer, int on);
// A legend hit waiting for the drawer of chart `chart` (its four fields; -1 where unset),
// which the next drawing pass consumes.
void SetPendingLegendHit(ViewerInteraction* viewer, int32_t chart, const int32_t (&hit)[4]);
// The eight selection lists (variable indexes; fewer leaves the rest empty) as the palette
// reports them into the palette memory of the selected chart-type cell: each list is
// stored there, lists 0 to 3 set their list-changed flags by the store's answer and, while
// still clear, the selection-changed flag when their length changed. 0 when no cell is
// selected or it has no memory.
int SetSelectionLists(ViewerInteraction* viewer, const std::vector<std::vector<long>>& lists);
// The four selection-changed and four list-changed flags directly.
void SetChangedFlags(ViewerInteraction* viewer, std::initializer_list<int> selections,
                     std::initializer_list<int> lists);

// The result-table requests that the chart drawers serve and reset.
enum class TableRequest {
    LifeTable,
    LogRankTable,
    LogRankStatistics,
    PairwiseLogRank,
    StructuralTable,
    VectorSummaryTable,
    UnivariateHistogramTable,
    CategoricalHistogramTable,
    BlandAltmanTable,
};
void SetTableRequest(ViewerInteraction* viewer, TableRequest request, int32_t value);
int32_t GetTableRequest(ViewerInteraction* viewer, TableRequest request);

// ---- charts, pages and groups, through the viewer's own operations
// A new chart, made active: over a new view of the viewer's sources when view is null,
// else over view, which the chart then owns. Its anchor goes on the page, as the chart
// tool puts it there. A chart type other than 255 is chosen through the first grid cell
// that holds it (by id for the types without a cell); a name replaces "Untitled". The new
// chart's index in the page's chart list; -1 when none was made.
long AddChart(ViewerInteraction* viewer, int32_t chartType = kChartTypeNone, const char* name = nullptr,
              BXVirtualDataBase* view = nullptr);
// A new page "untitled page n" with its one chart slot, made active; its index, -1 when
// refused.
long AddPage(ViewerInteraction* viewer);
// Chart groups of the active page, by chart-list index: 1 when the charts form one plain
// group, or one thematic group (its master chosen by the viewer).
int JoinCharts(ViewerInteraction* viewer, std::initializer_list<long> charts);
int JoinChartsThematically(ViewerInteraction* viewer, std::initializer_list<long> charts);

// ---- the pointer at the viewer's window, as the window receives it
// A point or a rectangle of the window's port in global coordinates; the current port is
// kept.
Point ViewerPointToGlobal(ViewerInteraction* viewer, Point local);
Rect ViewerRectToGlobal(ViewerInteraction* viewer, Rect local);
// The pointer moved to window point (h, v), the button up, as the window's mouse-moved
// handler gets it.
void MoveThePointerOverTheViewer(ViewerInteraction* viewer, int h, int v);
// A press in the middle of one of the window's controls.
void PressTheViewersControl(ViewerInteraction* viewer, ControlRef control);

// ---- reading the loaded chart as files see it
// The record's image, or `length` bytes of it from `offset` (empty when out of range).
std::vector<uint8_t> LoadedChartImage(ViewerInteraction* viewer);
std::vector<uint8_t> LoadedChartBytes(ViewerInteraction* viewer, size_t offset, size_t length);
int32_t LoadedChartInt32(ViewerInteraction* viewer, size_t offset);
// The same for chart `index` of the active page's chart list (the loaded chart when it is
// the active one, or when the page has one chart and index is 0); empty or 0 without it.
std::vector<uint8_t> ChartImage(ViewerInteraction* viewer, long index);
std::vector<uint8_t> ChartBytes(ViewerInteraction* viewer, long index, size_t offset, size_t length);
int32_t ChartInt32(ViewerInteraction* viewer, long index, size_t offset);
// The chart's name as its image holds it.
std::string ChartName(ViewerInteraction* viewer, long index);

// ---- drawing passes
// The screen pass as an update runs it: the drawing loop into the window's backing store,
// with the window's port current. 0 when the viewer has no window port.
int RunTheScreenPass(ViewerInteraction* viewer);

// The print pass as the print loop and the copy commands run it: the active page drawn into
// a port over `surface` (an image, a recording or a PDF surface) made current, with a
// Quartz context on it as a print through Quartz hands the session's in. kPrint runs the
// print dispatch as the viewer's page drawing does (global offset at 0 around it), through
// a print session when `session` is set; kCopy runs the copy command. The surface's size
// comes from the caller; 0 without a surface or a port.
enum class PrintPassKind { kPrint, kCopy };
int RunThePrintPass(ViewerInteraction* viewer, cairo_surface_t* surface, int32_t width, int32_t height,
                    PrintPassKind kind = PrintPassKind::kPrint, bool session = false);
// The same for a viewer held without its class (ViewerWindows() hands those out).
int RunThePrintPass(BXGraphicsViewerWindow* viewer, cairo_surface_t* surface, int32_t width, int32_t height,
                    PrintPassKind kind = PrintPassKind::kPrint, bool session = false);

// Pages first to last (1-based, at most the page count) printed into a PDF file at path as
// the print loop prints them: each made active in turn, the page port in its printer state
// and the page re-mapped to the print settings, one PDF page per viewer page with the
// page's size in points; afterwards the page active before is active again. Answers the
// file's page count, -1 when it was not written; mediaBoxes (when given) gets each page's
// width and height in points.
struct PdfMediaBox {
    double width = 0.0;
    double height = 0.0;
};
int RunThePDFPrintPass(ViewerInteraction* viewer, const char* path, long first, long last,
                       std::vector<PdfMediaBox>* mediaBoxes = nullptr);

// ---- chart passes: the state a chart's drawer reads besides its picks and palette values
// The local-marker check box of the loaded chart (the header's marker group shows it).
void SetLocalMarkersInUse(ViewerInteraction* viewer, int on);
// Tool button `tool` (0 to kViewerToolCount - 1) on and every other off; -1 turns all off.
void SetSelectedTool(ViewerInteraction* viewer, int tool);
// The loaded chart's rows selected (data-view object indexes), every other row not.
void SetSelectedRows(ViewerInteraction* viewer, const std::vector<long>& rows);
// An application filter list `name` whose one criterion keeps the rows where `variable`
// differs from `value`, subscribed to by the loaded chart with its filter on; the next
// drawing leaves those rows out. 0 when the list could not be made.
int FilterOutRowsWhere(ViewerInteraction* viewer, const char* name, const char* variable, double value);

// ---- chart passes: what a drawing left
// The hit list of the last screen drawing, entry by entry; empty without one.
struct HitListEntry {
    int16_t h = 0, v = 0;
    int32_t definedIndex = -1, objectIndex = -1;
    void* data = nullptr;
};
std::vector<HitListEntry> ScreenHitList(ViewerInteraction* viewer);
// The pane message the last screen pass raised for the loaded chart's pane, told apart by
// its keys: none, insufficient selections (PaneInsufficientSelections), no valid data
// (PaneNoValidData), or another.
enum class PostedPane { None, InsufficientSelections, NoValidData, Other };
PostedPane PostedPaneCondition(ViewerInteraction* viewer, std::vector<std::string>* keys = nullptr);
// Legend k (0 or 1) of the active chart: whether the last screen pass drew it, and its
// rectangle in page pixels.
bool LegendDrawn(ViewerInteraction* viewer, int k, longRect* rect = nullptr);
// The mosaic cell records of the last screen drawing, in the order the drawer made them.
std::vector<void*> MosaicCellRecords(ViewerInteraction* viewer);
// A copy of the window's drawn surface (the screen pass's image) as an RGB24 image the
// caller destroys; null without a window port.
cairo_surface_t* ScreenPassImage(ViewerInteraction* viewer);
// The topmost pixel inside legend k's rectangle, as the last screen pass drew it, whose
// colour is clearly one of the first `count` colours (a channel above 150 and each other
// channel at least 80 below it, for pure red, green or blue): its page pixel and which
// colour it matched, -1 for each when none does. The first entry's sample of a legend whose
// entries have those colours.
struct LegendSample {
    int h = -1, v = -1;
    int colour = -1;
};
LegendSample TopLegendSample(ViewerInteraction* viewer, int k, const RGBColor* colours, int count);

// ---- chart passes into files and back
// The print pass into a one-page PDF file of width × height points, one point per port
// pixel, as the window's page would print at its screen scale. The file's page count, -1
// when it was not written.
int RunThePrintPassIntoPDF(ViewerInteraction* viewer, const char* path, int32_t width, int32_t height);
// Page `index` (from 0) of a PDF file rendered through poppler at `scale` pixels per point
// over white, as an RGB24 image the caller destroys; null when there is no such page.
cairo_surface_t* RasterisePDFPage(const char* path, int index, double scale);
// Pixels of a and b (two images of one size) within the rectangle whose channels differ by
// more than `tolerance`; -1 when the sizes differ.
long CompareSurfacesWithin(cairo_surface_t* a, cairo_surface_t* b, const Rect& area, int tolerance);
// Pixels within the rectangle that are ink (darker than 160 of 255 on average) in one image
// with no mark (darker than 224) within a pixel of them in the other: how texts drawn two
// ways are compared, whose glyphs' edges fall a pixel apart and whose strokes one drawing may
// hold in fewer, darker pixels than the other; -1 when the sizes differ.
long InkDifferingWithin(cairo_surface_t* a, cairo_surface_t* b, const Rect& area);
// The viewer's chart's place as shares of its page area: left, right, top and bottom, 0 at
// the area's left or top and 1 at its right or bottom; what a change of scale keeps.
std::vector<double> ChartShareOfThePage(ViewerInteraction* viewer);
