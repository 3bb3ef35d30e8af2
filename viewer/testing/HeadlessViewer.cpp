// The headless viewer fixture: registered worksheet sources from column tables, the
// application's view over them, a viewer made by its constructor, and the setters and
// readers of the loaded chart that tests of the viewer's later subsystems use.
#include "viewer/testing/HeadlessViewer.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/PaletteRecords.h"
#include "graphics/port/PagePort.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/printing/Printing.h"
#include "platform/testing/PdfPageCount.h"
#include "platform/controls/Controls.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/interaction/WindowResize.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/table/BXTableWindow.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <glib.h>
#include <poppler.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

// Builds worksheets and viewers for tests, drives them and reads back what they hold or drew. A
// worksheet registers its view with the application, MakeTheViewOverSources obtains one view over
// several worksheets, and MakeHeadlessViewer gives that view to a new viewer. Setters then write
// into the chart record, controls and palette memory, the passes draw to the window's port or a
// cairo surface, and readers return record bytes, messages, hits or pixels. The active chart's
// current state is in viewer->chart, not in the chart list, so readers by index go through
// ChartRecord.
HeadlessWorksheet::HeadlessWorksheet(const char* title, const std::vector<HeadlessColumn>& columns)
{
    SetWindowType(kWindowTypeWorksheet);
    SetWindowTitle(title ? title : "");
    int ok = 0;
    auto* sheet = new (std::nothrow) BXDataSheet(title ? title : "", &ok);
    if (!sheet) return;
    // As a worksheet window owns its sheet: charts ask it for its rows' colour and marker.
    sheet->SetOwnerBaseWindow(this);
    // The sheet gets as many rows as the longest column has values; a shorter column leaves its
    // last cells unset.
    size_t rows = 0;
    for (const HeadlessColumn& c : columns) rows = std::max(rows, c.values.size());
    for (size_t c = 0; c < columns.size(); ++c)
        sheet->InsertNewVariableColumn(columns[c].name.c_str(), static_cast<long>(c),
                                       static_cast<BXSubVariableType>(columns[c].type));
    for (size_t r = 0; r < rows; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
    // An empty string leaves its cell unset, which is how a test asks for a missing value: {"1",
    // "", "3"} fills rows 0 and 2 and skips row 1. Number columns are parsed with strtod, the
    // others keep their text.
    for (const HeadlessColumn& c : columns)
        for (size_t r = 0; r < c.values.size(); ++r)
            if (c.values[r].empty())
                continue;
            else if (c.type == kBXSubNumbers)
                sheet->SetValue(static_cast<long>(r), c.name.c_str(), std::strtod(c.values[r].c_str(), nullptr));
            else
                sheet->SetValue(static_cast<int>(r), c.name.c_str(), c.values[r].c_str());
    // Until InsertDataSheet hands the sheet to the view, the sheet is still this constructor's to
    // delete. After a failed allocation view stays null, which the other methods test for.
    view = new (std::nothrow) BXVirtualDataBase();
    if (!view) {
        delete sheet;
        return;
    }
    view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
    view->InsertDataSheet(sheet, 1);
    if (TheGlobalApplicationClass) registered = TheApplicationCommands()->RegisterVirtualDataBase(this, view);
}

// Unregistering comes before the delete, so the application is not left with a pointer to a view
// that is gone. A view whose registration failed is just deleted.
HeadlessWorksheet::~HeadlessWorksheet()
{
    if (TheGlobalApplicationClass && view && registered) TheApplicationCommands()->UnRegisterVirtualDataBase(this, view);
    delete view;
}

int HeadlessWorksheet::AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other)
{
    return view ? view->AreThereAnyOverlapOfDataSources(other) : 0;
}

// Either output may be null. The counts come from the view's first sheet, the one the constructor
// inserted, and are 0 when there is no view or sheet.
void HeadlessWorksheet::GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(long* objects, long* variables)
{
    BXDataSheet* sheet = view ? view->GetDataSheet(0) : nullptr;
    if (objects) *objects = sheet ? sheet->GetNumObjects() : 0;
    if (variables) *variables = sheet ? sheet->GetNumVariables() : 0;
}

// Does nothing when the records already exist, so repeated calls from several viewers do not
// replace defaults that a test has changed.
void EnsureTheApplicationsDefaultAxisRecords()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (app && !app->GetPointerToTheDefault2DAxisProperty()) app->CreateFactoryAxisPropertiesHardCoded();
}

void LoadTheViewersIcons()
{
    ApplicationCommands* app = TheApplicationCommands();
    if (app && !app->GetViewersIconRef(0)) app->Load_Viewers_IconRef_Icons(0);
}

namespace {
// The application's windows of one class, front to back.
template <class Window>
std::vector<Window*> WindowsOfClass()
{
    std::vector<Window*> found;
    if (!TheGlobalApplicationClass) return found;
    // Walks the window list from the front and keeps the windows whose object is of the wanted
    // class. dynamic_cast does the sorting, so objects of derived classes are included and other
    // kinds of window are passed over.
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* window = dynamic_cast<Window*>(object)) found.push_back(window);
    }
    return found;
}
} // namespace

std::vector<BXGraphicsViewerWindow*> ViewerWindows()
{
    return WindowsOfClass<BXGraphicsViewerWindow>();
}

std::vector<BXTableWindow*> WorksheetWindows()
{
    return WindowsOfClass<BXTableWindow>();
}

std::vector<ViewerInteraction*> ViewerWindowLayers()
{
    const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
    // Vectors of different pointer types do not convert into each other, so the range constructor
    // converts pointer by pointer to the base layer.
    return std::vector<ViewerInteraction*>(viewers.begin(), viewers.end());
}

void DeleteViewerWindows()
{
    // ViewerWindows returns a finished vector before the first delete, so taking a viewer's window
    // out of the window list does not disturb the walk.
    for (ViewerInteraction* viewer : ViewerWindows()) delete viewer;
}

// The application writes its own choice of title into name, so the buffer has to be as large as
// that call expects; MakeHeadlessViewer passes one of kNewUserNameSize. The result is null without
// an application, sources or buffer.
BXVirtualDataBase* MakeTheViewOverSources(const std::vector<HeadlessWorksheet*>& sources, char* name)
{
    if (!TheGlobalApplicationClass || sources.empty() || !name) return nullptr;
    std::vector<BaseWindow*> windows(sources.begin(), sources.end());
    return TheApplicationCommands()->GetAppropriateVirtualDataBaseForUser(windows.data(),
                                                                           static_cast<long>(windows.size()), name);
}

BXGraphicsViewerWindow* MakeHeadlessViewer(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                           const char* name)
{
    // The axis records are provided before the viewer is constructed, so that its constructor can
    // find them.
    EnsureTheApplicationsDefaultAxisRecords();
    char title[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = MakeTheViewOverSources(sources, title);
    // The fixture names its viewers itself, so tests know the title they get.
    CopyTextWithinSize(title, sizeof title, name ? name : "");
    if (TheGlobalApplicationClass) TheApplicationCommands()->KillTheWindowTitleForAUserWithOneSourceWithExistingFile();
    int made = 0;
    auto* viewer = new (std::nothrow) BXGraphicsViewerWindow(title, view, nullptr, &made);
    // Once a viewer is allocated the view is left to it; the view is deleted here just when no
    // viewer came into being. The constructor's own result goes to status, so a returned viewer is
    // not by itself proof of success.
    if (!viewer) delete view;
    if (status) *status = made;
    return viewer;
}

// The order matters: the window takes its new size first, then the fixed controls are laid out in
// it, then the scale is worked out for the resize, and the scroll bars are checked last against
// the result. A viewer without a window is left alone.
void SizeTheViewerWindow(ViewerInteraction* viewer, int width, int height)
{
    WindowRef window = viewer ? viewer->GetWindowPtr() : nullptr;
    if (!window) return;
    SizeWindow(window, width, height, false);
    viewer->LayOutTheFixedControls();
    longRect well{};
    viewer->PlatenScaleHasChangedForResizeOnly(&well);
    viewer->CheckScrollBarSettings();
}

BXGraphicsViewerWindow* MakeHeadlessViewerOfSize(const std::vector<HeadlessWorksheet*>& sources, int* status,
                                                 int width, int height, const char* name)
{
    // The expansion setting is shared by all new viewers, so it is switched off for this one
    // construction and then put back to whatever it was. Otherwise the viewer could grow before
    // the requested size is applied.
    const bool grows = NewViewersExpandToTheWorkArea();
    SetNewViewersExpandToTheWorkArea(false);
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer(sources, status, name);
    SetNewViewersExpandToTheWorkArea(grows);
    SizeTheViewerWindow(viewer, width, height);
    return viewer;
}

// A width of 0 or less means that no size is asked for; the height is then ignored and the viewer
// keeps the size its constructor gave it.
ViewerInteraction* MakeHeadlessViewerLayers(const std::vector<HeadlessWorksheet*>& sources, int* status, int width,
                                            int height, const char* name)
{
    return width > 0 ? MakeHeadlessViewerOfSize(sources, status, width, height, name)
                     : MakeHeadlessViewer(sources, status, name);
}

void DeleteHeadlessViewer(ViewerInteraction* viewer)
{
    // The cast goes back to the class the viewer was created as; deleting a null pointer has no
    // effect.
    delete static_cast<BXGraphicsViewerWindow*>(viewer);
}

// The viewer has neither a data view nor an associated source, and the constructor's status is
// dropped, so this suits tests that need no data. The caller deletes it.
ViewerInteraction* MakeABareViewer()
{
    int status = 0;
    return new BXGraphicsViewerWindow(const_cast<char*>("Results"), nullptr, nullptr, &status);
}

// For 3 rows x is 1, 2, 3 and y is 1, 4, 9, written as text because HeadlessWorksheet parses its
// cells from strings.
std::vector<HeadlessColumn> SquaresColumns(int rows)
{
    HeadlessColumn x{"x", kBXSubNumbers, {}}, y{"y", kBXSubNumbers, {}};
    for (int i = 1; i <= rows; ++i) {
        x.values.push_back(std::to_string(i));
        y.values.push_back(std::to_string(i * i));
    }
    return {x, y};
}

// The button is a zero-based column of the type grid and the item a one-based row in it. A pair
// outside the grid returns 0 before anything has been changed.
int SetChartTypeThroughGridCell(ViewerInteraction* viewer, int button, int item)
{
    if (!viewer || button < 0 || button >= kChartTypeButtonCount || item < 1 || item > viewer->grid.itemCounts[button])
        return 0;
    // The type buttons act as one radio group: the chosen one gets 1 and the others 0, with
    // missing controls skipped.
    for (int b = 0; b < kChartTypeButtonCount; ++b)
        if (ControlRef c = viewer->controls.chartTypeButtons[b]) SetControl32BitValue(c, b == button ? 1 : 0);
    viewer->chart.chartTypeButton = static_cast<uint8_t>(button);
    viewer->chart.buttonItems[button] = static_cast<uint8_t>(item);
    if (ControlRef menu = viewer->controls.chartTypeMenuButtons[button])
        SetBevelButtonMenuValue(menu, static_cast<MenuItemIndex>(item));
    viewer->UpdateTheUniquePlotID();
    // The click modes lie row after row in one flat array, and the item is one-based. Item 2 of
    // button 3 is therefore found at 1 * kChartTypeButtonCount + 3.
    viewer->chart.clickMode = viewer->grid.clickMode[(item - 1) * kChartTypeButtonCount + button];
    viewer->HandleZoomToolSettings();
    return 1;
}

// Writes the type directly and leaves the buttons, the menus and the recorded items as they were.
// That also reaches types without a grid cell, which is why AddChart falls back on it.
void SetChartTypeByID(ViewerInteraction* viewer, int32_t chartType, int32_t browsers, int32_t layout)
{
    if (!viewer) return;
    viewer->chart.chartType = chartType;
    viewer->chart.browserCount = browsers;
    viewer->chart.paletteLayout = layout;
    viewer->HandleZoomToolSettings();
}

void SetPaletteValues(ViewerInteraction* viewer, std::initializer_list<double> sliders,
                      std::initializer_list<int> checkBoxes, std::initializer_list<int> popUps)
{
    if (!viewer) return;
    // At most five values of each kind are taken. Sliders and check boxes get a count and entries
    // past it keep their old values: with two sliders, sliderCount is 2 and paletteSliders[2] to
    // [4] are untouched. Pop-ups have no count to set.
    TheViewersSwapSpace& r = viewer->chart;
    r.sliderCount = static_cast<int32_t>(std::min<size_t>(sliders.size(), 5));
    r.checkBoxCount = static_cast<int32_t>(std::min<size_t>(checkBoxes.size(), 5));
    std::copy_n(sliders.begin(), r.sliderCount, r.paletteSliders);
    std::copy_n(checkBoxes.begin(), r.checkBoxCount, r.paletteCheckBoxes);
    size_t i = 0;
    for (int p : popUps)
        if (i < 5) r.palettePopUps[i++] = static_cast<uint8_t>(p);
}

void SetFillSettings(ViewerInteraction* viewer, FillSelection kind, RGBColor colour, int pattern)
{
    if (!viewer) return;
    viewer->chart.fillKind = kind;
    viewer->chart.fillColour = colour;
    viewer->chart.patternNumber = pattern;
}

// The pairs are (h, v). The list and its points are allocated here and handed to the object, and
// the frame is computed from the polygon, so SetFrameFromPolygon has to follow SetPolygon.
void SetThePolygon(BXOtherPlotObjects* object, const std::vector<std::pair<int, int>>& points)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (auto [h, v] : points) {
        PageObjectPoint p{};
        p.h = static_cast<decltype(p.h)>(h);
        p.v = static_cast<decltype(p.v)>(v);
        list->Insert(" ", new PageObjectPoint(p), &ok);
    }
    object->SetPolygon(list);
    object->SetFrameFromPolygon();
}

// Pop shortens the list until it is empty. The cast before the delete is needed because deleting
// through a void pointer would not run the object's destructor.
void EmptyThePage(ViewerInteraction* viewer)
{
    void* item = nullptr;
    while (viewer->pages.objects->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
}

// Changes just the window's size and the value of the magnification menu. Unlike
// SizeTheViewerWindow it neither lays out the controls nor rescales, so a test that depends on
// those has to trigger them itself.
void SizeTheWindowAtFullScale(ViewerInteraction* viewer, int width, int height)
{
    SizeWindow(viewer->GetWindowPtr(), width, height, false);
    SetBevelButtonMenuValue(viewer->controls.magnification, 13);
}

// The kind and frame are set before reporting is switched on, so with reporting the set-up itself
// is not reported as a change. The pointer returned is the one in the page's list, and
// EmptyThePage deletes it.
BXOtherPlotObjects* AddPageObject(ViewerInteraction* viewer, int kind, longRect frame, bool reporting)
{
    auto* o = new BXOtherPlotObjects(viewer);
    o->SetState(kind);
    o->SetFrame(&frame);
    if (reporting) o->StartToReportChanges();
    viewer->pages.objects->Push(o);
    return o;
}

BXOtherPlotObjects* AddSelectedPageObject(ViewerInteraction* viewer, int kind, longRect frame)
{
    BXOtherPlotObjects* o = AddPageObject(viewer, kind, frame);
    o->SetSelected(1);
    return o;
}

Point ViewerPointToGlobal(ViewerInteraction* viewer, Point local)
{
    // LocalToGlobal works on the current port, so the viewer's port is made current for the length
    // of the scope.
    PortScope scope(viewer->GetBaseWindowPort());
    LocalToGlobal(&local);
    return local;
}

Rect ViewerRectToGlobal(ViewerInteraction* viewer, Rect local)
{
    PortScope scope(viewer->GetBaseWindowPort());
    LocalToGlobalRect(&local);
    return local;
}

void MoveThePointerOverTheViewer(ViewerInteraction* viewer, int h, int v)
{
    // Point takes v before h. The position goes both into the mouse state and into the event, so
    // code that polls the mouse and code that reads the event see the same place.
    const Point global = ViewerPointToGlobal(viewer, Point{static_cast<int16_t>(v), static_cast<int16_t>(h)});
    SetCurrentMouseState(global, false);
    EventRecord event{};
    event.where = global;
    viewer->MouseMoved(event);
}

// Clicks the middle of the control. Bounds of top 10, bottom 30, left 100 and right 140 give v 20
// and h 120 in the window, which are then made global because an event's position is global.
void PressTheViewersControl(ViewerInteraction* viewer, ControlRef control)
{
    Rect r{};
    GetControlBounds(control, &r);
    EventRecord down{};
    down.what = mouseDown;
    down.where = ViewerPointToGlobal(
        viewer, Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)});
    down.window = viewer->GetWindowPtr();
    viewer->HandleClick(down);
}

void SetVariablePicks(ViewerInteraction* viewer, int32_t x, int32_t y, int32_t z, int32_t z2)
{
    if (!viewer) return;
    const int32_t picks[4] = {x, y, z, z2};
    for (int i = 0; i < 4; ++i) {
        // The flag compares the new pick with the old one, so it has to be computed before the
        // pick is overwritten. Setting the same pick again clears the flag.
        viewer->chart.selectionChanged[i] = viewer->chart.picks[i] != picks[i] ? 1 : 0;
        viewer->chart.picks[i] = picks[i];
    }
    // The report also leaves them in the memory of the chart type's cell, from which the
    // viewer's activation takes them again.
    long column = -1, row = -1;
    // A chart type with no cell in the grid has no palette memory; its picks then stay in the
    // chart record alone.
    if (!viewer->GetCoordinatesForDiaID(viewer->chart.chartType, &column, &row)) return;
    if (DiagramSpecificParameters* memory = viewer->PaletteMemoryOfCell(column, row))
        memory->SetvariableSelections(x, y, z, z2);
}

void SetCurveFitRefresh(ViewerInteraction* viewer, int on)
{
    if (viewer) viewer->window.curveFitRefresh = on ? 1 : 0;
}

// The parameter is a reference to an array of four, so a call with an array of another length does
// not compile.
void SetPendingLegendHit(ViewerInteraction* viewer, int32_t chart, const int32_t (&hit)[4])
{
    if (!viewer) return;
    viewer->drawing.pendingHitChart = chart;
    for (int i = 0; i < 4; ++i) viewer->drawing.pendingLegendHit[i] = hit[i];
}

namespace {
// The palette memory of the selected chart-type cell, as the palette's reports find it.
int32_t* TableRequestField(ViewerInteraction* viewer, TableRequest request)
{
    // SetTableRequest and GetTableRequest both take their field from here, so writing and reading
    // a request cannot drift apart. A new request kind needs a case here, since a value without
    // one yields null, which the setter ignores and the getter reads as 0.
    ViewerRequestsAndQueues& r = viewer->requests;
    switch (request) {
    case TableRequest::LifeTable: return &r.lifeTableRequest;
    case TableRequest::LogRankTable: return &r.logRankTableRequest;
    case TableRequest::LogRankStatistics: return &r.logRankStatisticsRequest;
    case TableRequest::PairwiseLogRank: return &r.pairwiseLogRank;
    case TableRequest::StructuralTable: return &r.structuralTableRequest;
    case TableRequest::VectorSummaryTable: return &r.vectorSummaryTableRequest;
    case TableRequest::UnivariateHistogramTable: return &r.univariateHistogramTableRequest;
    case TableRequest::CategoricalHistogramTable: return &r.categoricalHistogramTableRequest;
    case TableRequest::BlandAltmanTable: return &r.blandAltmanTableRequest;
    }
    return nullptr;
}

// The record of chart `index` as the page holds it now.
TheViewersSwapSpace* ChartRecord(ViewerInteraction* viewer, long index)
{
    if (!viewer) return nullptr;
    // With no chart list the page's single chart is in the window itself and has the index 0;
    // another index finds nothing.
    if (!viewer->pages.chartList) return index == 0 ? &viewer->chart : nullptr;
    // The active chart is answered from the window, because its entry in the list is brought up to
    // date only when the chart is shuffled out.
    if (index == viewer->pages.activeChart) return &viewer->chart;
    if (index < 0 || index >= viewer->HowmanyViewerLiveChartsInSwapSpace()) return nullptr;
    return viewer->GetPointerToLiveCharsDataBlocktNo(index);
}

// An empty vector means that the record was missing or could not be encoded; the readers below
// pass that on as empty bytes, 0 or an empty name.
std::vector<uint8_t> RecordImage(const TheViewersSwapSpace* record)
{
    std::vector<uint8_t> image(kViewersSwapSpaceImageSize);
    if (!record || !EncodeViewersSwapSpaceImage(record, image.data(), image.size())) image.clear();
    return image;
}

std::vector<uint8_t> RecordBytes(const TheViewersSwapSpace* record, size_t offset, size_t length)
{
    std::vector<uint8_t> image = RecordImage(record);
    // The second test subtracts in place of adding, so a huge length cannot wrap around: for 12
    // bytes, offset 10 and length 4, it compares 4 with 2 and returns nothing.
    if (offset > image.size() || length > image.size() - offset) return {};
    return std::vector<uint8_t>(image.begin() + static_cast<long>(offset),
                                image.begin() + static_cast<long>(offset + length));
}

int32_t RecordInt32(const TheViewersSwapSpace* record, size_t offset)
{
    std::vector<uint8_t> b = RecordBytes(record, offset, 4);
    // A range that cannot be read gives 0, the same as a stored 0, so a test that must tell them
    // apart should look at the bytes. Otherwise the first byte is the lowest: 1, 2, 0, 0 gives
    // 513.
    if (b.size() != 4) return 0;
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

// Where the name starts in the encoded image, not in the struct in memory; it has to follow the
// encoder's layout.
constexpr size_t kImageNameOffset = 0x19FBC;
} // namespace

// Replaces every list of the selected cell's memory: lists not given are written as empty, so
// nothing is left over from an earlier call. Without palette memory it returns 0 and changes
// nothing.
int SetSelectionLists(ViewerInteraction* viewer, const std::vector<std::vector<long>>& lists)
{
    DiagramSpecificParameters* memory = viewer ? viewer->SelectedPaletteMemory() : nullptr;
    if (!memory) return 0;
    for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
        std::vector<long> list = j < static_cast<int>(lists.size()) ? lists[static_cast<size_t>(j)] : std::vector<long>{};
        const long n = static_cast<long>(list.size());
        // This compares with the length of the old list and so has to run before the copy below. A
        // list of equal length but other contents does not raise selectionChanged here;
        // listChanged takes the copy's own answer. Both flags exist for the first four lists only.
        if (j < 4 && !viewer->chart.selectionChanged[j] && memory->GetSizeOfSelectionList(j) != n)
            viewer->chart.selectionChanged[j] = 1;
        const int changed = memory->MakeACopyOfTheSelectionList(j, list.empty() ? nullptr : list.data(), n);
        if (j < 4) viewer->chart.listChanged[j] = changed ? 1 : 0;
    }
    return 1;
}

void SetChangedFlags(ViewerInteraction* viewer, std::initializer_list<int> selections,
                     std::initializer_list<int> lists)
{
    if (!viewer) return;
    // The flags are cleared first, so values left out count as off: {0, 1} leaves just the second
    // flag set. Values after the fourth are ignored.
    std::fill_n(viewer->chart.selectionChanged, 4, 0);
    std::fill_n(viewer->chart.listChanged, 4, 0);
    size_t i = 0;
    for (int on : selections)
        if (i < 4) viewer->chart.selectionChanged[i++] = on ? 1 : 0;
    i = 0;
    for (int on : lists)
        if (i < 4) viewer->chart.listChanged[i++] = on ? 1 : 0;
}

void SetTableRequest(ViewerInteraction* viewer, TableRequest request, int32_t value)
{
    if (int32_t* field = viewer ? TableRequestField(viewer, request) : nullptr) *field = value;
}

int32_t GetTableRequest(ViewerInteraction* viewer, TableRequest request)
{
    int32_t* field = viewer ? TableRequestField(viewer, request) : nullptr;
    return field ? *field : 0;
}

// Makes a chart, with its own view or on the active pipeline, then adds its anchor object and
// applies type and name to it as the loaded chart. Returns the active chart's index, or -1 when
// the chart count did not grow by one.
long AddChart(ViewerInteraction* viewer, int32_t chartType, const char* name, BXVirtualDataBase* view)
{
    if (!viewer || !viewer->pages.objects) return -1;
    // A page of one chart keeps it in the window, without a chart list.
    const long before = std::max(viewer->HowmanyViewerLiveChartsInSwapSpace(), 1L);
    if (view)
        viewer->CreateNewChartUsingNewPipelineAndNewChartAttributes(view);
    else
        viewer->CreateNewChartUsingAcivePipelineAndNewChartAttributes();
    // On a page with one chart and no list the count can be 0, which is raised to 1 above; after
    // the first addition the list must hold 2, the old chart and the new one.
    if (viewer->HowmanyViewerLiveChartsInSwapSpace() != before + 1) return -1;
    auto* anchor = new (std::nothrow) BXOtherPlotObjects(viewer);
    if (anchor) {
        anchor->SetState(kPageObjectChartAnchor);
        if (!viewer->pages.objects->Push(anchor)) delete anchor;
    }
    if (chartType != kChartTypeNone) {
        long column = -1, row = -1;
        // The row from the grid is zero-based while SetChartTypeThroughGridCell expects a
        // one-based item, hence the + 1. If there is no cell or it is refused, the type is set
        // directly.
        if (!viewer->GetCoordinatesForDiaID(chartType, &column, &row) ||
            !SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row) + 1))
            SetChartTypeByID(viewer, chartType);
    }
    if (name) CopyTextWithinSize(viewer->chart.name, sizeof viewer->chart.name, name);
    return viewer->pages.activeChart;
}

long AddPage(ViewerInteraction* viewer)
{
    if (!viewer || !viewer->CreateNewPage(0)) return -1;
    return viewer->GetActivePage();
}

int JoinCharts(ViewerInteraction* viewer, std::initializer_list<long> charts)
{
    if (!viewer || charts.size() < 2) return 0;
    std::vector<long> indexes(charts);
    viewer->JoinTheseLiveCharts(indexes.data(), static_cast<long>(indexes.size()));
    int ok = 0;
    // The join reports nothing that is used here, so success is read from its effect: every
    // further chart must be in the same group as the first. One missing identifier or one chart
    // outside the group makes the result 0.
    const uint64_t first = viewer->GetUniqueIDForThisChart(indexes[0], &ok);
    if (!ok) return 0;
    for (size_t k = 1; k < indexes.size(); ++k) {
        const uint64_t id = viewer->GetUniqueIDForThisChart(indexes[k], &ok);
        if (!ok || !viewer->AreThesePArtOfTheSameGroup(first, id)) return 0;
    }
    return 1;
}

int JoinChartsThematically(ViewerInteraction* viewer, std::initializer_list<long> charts)
{
    if (!viewer) return 0;
    std::vector<long> indexes(charts);
    // The master is chosen by the types in the charts' records, so the active chart's
    // record first takes the loaded chart's state, as the callers of the join do.
    if (viewer->pages.chartList) viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    // Kind 1: the indexes are chart-list positions already.
    return viewer->TryToJoinTheseChartsIntoAThematicGroupIfCreateOptionIsTrue(
        indexes.data(), static_cast<long>(indexes.size()), 1, static_cast<ContextIndicator>(1));
}

std::vector<uint8_t> LoadedChartImage(ViewerInteraction* viewer)
{
    return RecordImage(viewer ? &viewer->chart : nullptr);
}

std::vector<uint8_t> LoadedChartBytes(ViewerInteraction* viewer, size_t offset, size_t length)
{
    return RecordBytes(viewer ? &viewer->chart : nullptr, offset, length);
}

int32_t LoadedChartInt32(ViewerInteraction* viewer, size_t offset)
{
    return RecordInt32(viewer ? &viewer->chart : nullptr, offset);
}

std::vector<uint8_t> ChartImage(ViewerInteraction* viewer, long index)
{
    return RecordImage(ChartRecord(viewer, index));
}

std::vector<uint8_t> ChartBytes(ViewerInteraction* viewer, long index, size_t offset, size_t length)
{
    return RecordBytes(ChartRecord(viewer, index), offset, length);
}

int32_t ChartInt32(ViewerInteraction* viewer, long index, size_t offset)
{
    return RecordInt32(ChartRecord(viewer, index), offset);
}

// The name ends at its first zero byte, or at the end of the field when there is none. A chart
// that cannot be read gives an empty string.
std::string ChartName(ViewerInteraction* viewer, long index)
{
    std::vector<uint8_t> b = ChartBytes(viewer, index, kImageNameOffset, sizeof(TheViewersSwapSpace::name));
    return std::string(b.begin(), std::find(b.begin(), b.end(), uint8_t{0}));
}
int RunTheScreenPass(ViewerInteraction* layer)
{
    // The pass is the whole viewer's.
    BXGraphicsViewerWindow* viewer = static_cast<BXGraphicsViewerWindow*>(layer);
    // A viewer without a window port has nothing to draw on, and 0 tells the caller that no pass
    // was run.
    if (!viewer || !viewer->GetBaseWindowPort()) return 0;
    // The pass draws into the current port, so the caller's port is remembered here and put back
    // afterwards.
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(viewer->GetBaseWindowPort());
    // The running program posts a pass's pane messages after it and forgets them; the
    // messages read back here are this pass's, not those a refused pass left before it.
    viewer->paneMessages.pending.clear();
    viewer->DrawTheDiagramStuffVersion2_0();
    SetPort(previous);
    return 1;
}

namespace {

// The page port's states: drawing for the printer, drawing for the screen.
constexpr int kPageForPrinter = 0;
constexpr int kPageForScreen = 1;

// A port over the surface drawn through a sub-surface, so disposing of the port finishes
// only the sub-surface and leaves the caller's surface to read, replay or go on paging.
// unitsPerPixel maps the port's pixels onto the surface's units.
CGrafPtr PortOverSurface(cairo_surface_t* surface, int32_t width, int32_t height, double unitsPerPixel)
{
    // The sub-surface is measured in the surface's units and the port in pixels. At 300 pixels to
    // the inch on a surface in points, unitsPerPixel is 72 / 300 = 0.24, and a port 2550 pixels
    // wide covers 612 points. The device scale applies that factor to what the port draws.
    cairo_surface_t* sub =
        cairo_surface_create_for_rectangle(surface, 0, 0, width * unitsPerPixel, height * unitsPerPixel);
    cairo_surface_set_device_scale(sub, unitsPerPixel, unitsPerPixel);
    CGrafPtr port = CreatePortForSurface(sub, width, height, kPortKindPrinter);
    cairo_surface_destroy(sub);
    return port;
}

// Runs one print or copy pass with the port current and undoes its set-up at the end: the context,
// the print session and the previous port. The result is 1 whatever the pass drew, so callers
// judge the output by the surface.
int PrintIntoPort(ViewerInteraction* layer, CGrafPtr port, int32_t width, int32_t height, PrintPassKind kind,
                  bool session)
{
    // The print dispatch and the copy command are the whole viewer's.
    BXGraphicsViewerWindow* viewer = static_cast<BXGraphicsViewerWindow*>(layer);
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    // A print through Quartz hands the session's context in, flipped so y grows downward.
    CGContextRef context = nullptr;
    if (QDBeginCGContext(port, &context) == noErr && context) {
        // Moving by the height and then scaling y by -1 sends y to height - y, so 0 is at one edge
        // and height at the other, as the drawing code expects with y growing downward.
        CGContextTranslateCTM(context, 0, height);
        CGContextScaleCTM(context, 1, -1);
        viewer->drawing.screenContext = context;
        viewer->drawing.portBounds = longRect{0, height, 0, width};
    }
    PMPrintSession printSession = nullptr;
    // If the session cannot be created the pass goes on without one, just as when none was asked
    // for.
    if (session && PMCreateSession(&printSession) != noErr) printSession = nullptr;
    viewer->SetPrintSessionForDrawing(printSession);
    if (kind == PrintPassKind::kCopy) {
        viewer->DispatchCopyCommandMakePict();
    } else {
        // The screen's global offset would shift the page, so it is zeroed for the print and
        // restored after it; the two calls have to stay paired.
        viewer->SaveGlobalOffsetAndSetToZero();
        viewer->ParsePrintPageCommandNewVersion2_0(PMRect{0, 0, static_cast<double>(height), static_cast<double>(width)},
                                                   1);
        viewer->drawing.threeDLabelScale = 1.0;
        viewer->RestoreGlobalOffset();
    }
    // The viewer lets go of the session before it is released, so it never holds a pointer to a
    // released one.
    viewer->SetPrintSessionForDrawing(nullptr);
    if (printSession) PMRelease(printSession);
    if (context) QDEndCGContext(port, &context);
    viewer->drawing.screenContext = nullptr;
    SetPort(previous);
    return 1;
}

} // namespace

// Here a pixel of the port equals a unit of the surface. The port is disposed of before the flush,
// so its drawing has reached the surface by then; the surface itself stays the caller's to finish
// and destroy.
int RunThePrintPass(ViewerInteraction* viewer, cairo_surface_t* surface, int32_t width, int32_t height,
                    PrintPassKind kind, bool session)
{
    if (!viewer || !surface) return 0;
    CGrafPtr port = PortOverSurface(surface, width, height, 1.0);
    if (!port) return 0;
    const int done = PrintIntoPort(viewer, port, width, height, kind, session);
    DisposePort(port);
    cairo_surface_flush(surface);
    return done;
}

int RunThePrintPass(BXGraphicsViewerWindow* viewer, cairo_surface_t* surface, int32_t width, int32_t height,
                    PrintPassKind kind, bool session)
{
    // The cast selects the overload for the base layer. Without it this function would be the best
    // match for its own call and would recurse without end.
    return RunThePrintPass(static_cast<ViewerInteraction*>(viewer), surface, width, height, kind, session);
}

// Prints pages first to last, counted from 1, into one PDF and then reads the file back. The
// result is the number of pages found in the file, or -1 when there is no page port or path or the
// file could not be written. Each page is printed by making it the active one, so the active page
// is saved and restored around the loop.
int RunThePDFPrintPass(ViewerInteraction* viewer, const char* path, long first, long last,
                       std::vector<PdfMediaBox>* mediaBoxes)
{
    if (mediaBoxes) mediaBoxes->clear();
    BxPagePort* page = viewer ? viewer->GetPagePort() : nullptr;
    if (!page || !path) return -1;
    // A range beyond the document is cut to it: 0 to 99 on three pages prints 1 to 3. If first is
    // still greater than last the loop prints nothing.
    first = std::max(first, 1L);
    last = std::min(last, viewer->GetNumberOfPages());
    double inchesWide = 0.0, inchesHigh = 0.0;
    page->GetDimensionOfPageInInches(&inchesWide, &inchesHigh);
    // Without a usable printer resolution a pixel is taken as a point. With 300, a page 8.5 inches
    // wide is 2550 pixels for the port and 612 points for the PDF.
    const double resolution = page->GetPrinterResolution() > 0.0 ? page->GetPrinterResolution() : 72.0;
    const double pointsWide = inchesWide * 72.0, pointsHigh = inchesHigh * 72.0;
    cairo_surface_t* pdf = cairo_pdf_surface_create(path, pointsWide, pointsHigh);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return -1;
    }
    const long active = viewer->GetActivePage();
    const auto pixelsWide = static_cast<int32_t>(inchesWide * resolution);
    const auto pixelsHigh = static_cast<int32_t>(inchesHigh * resolution);
    for (long p = first; p <= last; ++p) {
        // The loop counts pages from 1 and SetActivePage from 0.
        viewer->SetActivePage(p - 1, 0);
        page->SetPagePortState(kPageForPrinter);
        // The scale is recomputed after the page port's state has changed, here for the printer
        // and at the end of the loop for the screen; in the other order it would be worked out for
        // the state being left.
        viewer->PlatenScaleHasChangedToPrintSettings();
        CGrafPtr port = PortOverSurface(pdf, pixelsWide, pixelsHigh, 72.0 / resolution);
        if (port) {
            PrintIntoPort(viewer, port, pixelsWide, pixelsHigh, PrintPassKind::kPrint, true);
            DisposePort(port);
        }
        // The page is emitted even if no port could be made, so later pages keep their position in
        // the file.
        cairo_surface_show_page(pdf);
        page->SetPagePortState(kPageForScreen);
        viewer->PlatenScaleHasChanged();
    }
    viewer->SetActivePage(active, 0);
    // Finishing writes the end of the file, so the status is read after it to catch late write
    // errors, and the file is read back only after that.
    cairo_surface_finish(pdf);
    const bool written = cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    if (!written) return -1;
    const int pages = PDFFilePageCount(path);
    if (mediaBoxes)
        for (int k = 0; k < pages; ++k) {
            // A page whose size cannot be read is left out, so the list of boxes can be shorter
            // than the page count returned.
            PdfMediaBox box;
            if (PDFFilePageSize(path, k, &box.width, &box.height)) mediaBoxes->push_back(box);
        }
    return pages;
}

void SetLocalMarkersInUse(ViewerInteraction* viewer, int on)
{
    if (viewer) viewer->SetLocalMarkerInUse(on);
}

void SetSelectedTool(ViewerInteraction* viewer, int tool)
{
    if (!viewer) return;
    // The tools form a radio group with at most one on. A number outside the range, such as -1,
    // turns them all off.
    for (int i = 0; i < kViewerToolCount; ++i)
        if (viewer->controls.tools[i]) SetControl32BitValue(viewer->controls.tools[i], i == tool ? 1 : 0);
}

// Makes the given rows the whole selection: a row not listed is deselected. Row numbers outside
// the view are ignored and duplicates make no difference.
void SetSelectedRows(ViewerInteraction* viewer, const std::vector<long>& rows)
{
    if (!viewer || !viewer->chart.dataView) return;
    long n = 0;
    ObjectParameters** records = viewer->chart.dataView->CreateListOfPointersToObjectParameters(&n);
    if (!records) return;
    std::vector<uint8_t> chosen(static_cast<size_t>(n > 0 ? n : 0), 0);
    for (long r : rows)
        if (r >= 0 && r < n) chosen[static_cast<size_t>(r)] = 1;
    for (long i = 0; i < n; ++i) {
        if (!records[i]) continue;
        const bool on = chosen[static_cast<size_t>(i)] != 0;
        if (on) SetObjectBits(records[i], kObjectSelectedBit);
        else ClearObjectBits(records[i], kObjectSelectedBit);
    }
    // Frees the array of pointers alone; the records it points to belong to the data and keep the
    // bits just set.
    delete[] records;
}

// Creates the named filter list if it does not exist yet and otherwise adds one more criterion to
// it, then subscribes the active chart and switches its filter on. A result of 0 means that the
// chart was not subscribed.
int FilterOutRowsWhere(ViewerInteraction* viewer, const char* name, const char* variable, double value)
{
    ApplicationCommands* app = TheApplicationCommands();
    FilterStore* store = app ? app->GetFilterStore() : nullptr;
    if (!viewer || !store || !name || !variable) return 0;
    if (store->GetIndexOfFilterCriteriumnList(name) < 0 && !store->CreateNewFilterCriteriumList(name)) return 0;
    const long list = store->GetIndexOfFilterCriteriumnList(name);
    auto* criterion = new (std::nothrow) FilterCriterium();
    if (list < 0 || !criterion) return 0;
    criterion->DefineCriteriumAsVariable(variable, 1);
    criterion->SetDFPValue(value);
    // The condition describes the rows that stay: those whose value is not equal to the given one
    // pass, and the equal ones drop out.
    criterion->SetFilterAction(kFilterNotEqual);
    criterion->SetFilterActive(1);
    // An inserted criterion is left to the store; a refused one is still this function's and is
    // deleted.
    if (!store->InsertNewFilterCriteriumInListr(criterion, list)) {
        delete criterion;
        return 0;
    }
    char subscribed[kFilterNameSize] = {};
    std::snprintf(subscribed, sizeof subscribed, "%s", name);
    const long chart = viewer->pages.activeChart;
    viewer->SetNameOfFilterSubscribedByLiveChart(chart, subscribed);
    viewer->SetTheFilterActiveState(chart, 1);
    return 1;
}

std::vector<HitListEntry> ScreenHitList(ViewerInteraction* viewer)
{
    std::vector<HitListEntry> entries;
    ShortXYVectorWithDataPointer* hits = viewer ? viewer->window.hitList : nullptr;
    if (!hits) return entries;
    for (int32_t i = 0; i < hits->HowMany(); ++i) {
        HitListEntry e;
        // The position and index are copied, but the data pointer is the list's own and is good
        // only as long as what it points to.
        e.data = hits->GetXAndYAndData(i, &e.h, &e.v);
        e.definedIndex = hits->GetDefinedDataIndex(i);
        e.objectIndex = hits->GetObjectIndex(i);
        entries.push_back(e);
    }
    return entries;
}

PostedPane PostedPaneCondition(ViewerInteraction* viewer, std::vector<std::string>* keys)
{
    if (keys) keys->clear();
    if (!viewer) return PostedPane::None;
    auto found = viewer->paneMessages.pending.find(viewer->drawing.currentPaneID);
    // If the current pane has no message but exactly one message is pending, that one is taken.
    // With two or more there is no telling which is meant, and the answer is None.
    if (found == viewer->paneMessages.pending.end() && viewer->paneMessages.pending.size() == 1)
        found = viewer->paneMessages.pending.begin();
    if (found == viewer->paneMessages.pending.end()) return PostedPane::None;
    const std::vector<std::string>& k = found->second.keys;
    if (keys) *keys = k;
    // A hint that the tool palette is hidden may come first.
    size_t first = 0;
    if (!k.empty() && k[0] == "Viewertools_not_displayed") first = 1;
    // When the tool palette hint is the only key, first is 1 and equals the size, so a message was
    // posted but its condition is Other, not None.
    if (first >= k.size()) return PostedPane::Other;
    const std::string& key = k[first];
    // rfind with position 0 can match just at the start, which makes this a prefix test: keys that
    // continue after NoValidData count too.
    if (key.rfind("NoValidData", 0) == 0) return PostedPane::NoValidData;
    if (key.rfind("Bx_InsufficientSelections_", 0) == 0 || key == "No_Selections") return PostedPane::InsufficientSelections;
    return PostedPane::Other;
}

bool LegendDrawn(ViewerInteraction* viewer, int k, longRect* rect)
{
    if (!viewer || k < 0 || k > 1) return false;
    // The rectangle is copied even if the legend was not drawn, so it has meaning only together
    // with a true result.
    if (rect) *rect = viewer->chart.legendRect[k];
    return viewer->drawing.activeLegendDrawn[k] != 0;
}

std::vector<void*> MosaicCellRecords(ViewerInteraction* viewer)
{
    std::vector<void*> cells;
    VoidPointerStack* list = viewer ? viewer->window.mosaicCells : nullptr;
    if (!list) return cells;
    for (int32_t i = 0; i < list->Howmany(); ++i) cells.push_back(list->GetItem(i));
    return cells;
}

// Copies the window's port onto a white RGB24 image, so parts that were never painted compare as
// white. The copy no longer changes with later drawing and the caller destroys it; null means that
// there was no port to copy.
cairo_surface_t* ScreenPassImage(ViewerInteraction* viewer)
{
    cairo_surface_t* drawn = viewer && viewer->GetBaseWindowPort() ? GetPortSurface(viewer->GetBaseWindowPort()) : nullptr;
    if (!drawn) return nullptr;
    cairo_surface_flush(drawn);
    Rect bounds{};
    GetPortBounds(viewer->GetBaseWindowPort(), &bounds);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, bounds.right, bounds.bottom);
    cairo_t* cr = cairo_create(copy);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_source_surface(cr, drawn, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(copy);
    return copy;
}

// Searches a copy of the screen inside legend k for the topmost, then leftmost, pixel that clearly
// shows one of the colours. The result has the position in the chart's coordinates and the
// colour's index; if nothing matches it stays as constructed, with v below 0.
LegendSample TopLegendSample(ViewerInteraction* viewer, int k, const RGBColor* colours, int count)
{
    LegendSample found;
    if (!viewer || !colours || k < 0 || k > 1) return found;
    cairo_surface_t* image = ScreenPassImage(viewer);
    if (!image) return found;
    cairo_surface_flush(image);
    const longRect r = viewer->chart.legendRect[k];
    // The legend's rectangle is in chart coordinates and the image in port pixels; the offset is
    // added to the loop bounds and taken off again from the result.
    const int gx = viewer->drawing.globalOffset[0], gy = viewer->drawing.globalOffset[1];
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    // The channel must be above 150 and lead both others by more than 80, which rejects blended
    // edge pixels: (200, 100, 90) passes as red, (200, 150, 90) does not because the lead over
    // green is 50.
    auto clearly = [](int strong, int other1, int other2) { return strong > 150 && strong - other1 > 80 && strong - other2 > 80; };
    for (int y = std::max(0, r.top + gy); y < std::min(height, r.bottom + gy) && found.v < 0; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                            y * cairo_image_surface_get_stride(image));
        for (int x = std::max(0, r.left + gx); x < std::min(width, r.right + gx) && found.v < 0; ++x) {
            const int red = (row[x] >> 16) & 255, green = (row[x] >> 8) & 255, blue = row[x] & 255;
            for (int i = 0; i < count; ++i) {
                const RGBColor& c = colours[i];
                // Colours are matched by their strongest channel, not their exact value. One in
                // which neither red nor green is strictly the greatest is looked for as blue, so
                // two wanted colours with the same strongest channel cannot be told apart and the
                // earlier one wins.
                const bool redOne = c.red > c.green && c.red > c.blue, greenOne = c.green > c.red && c.green > c.blue;
                const bool match = redOne    ? clearly(red, green, blue)
                                   : greenOne ? clearly(green, red, blue)
                                              : clearly(blue, red, green);
                if (match) {
                    found = {x - gx, y - gy, i};
                    break;
                }
            }
        }
    }
    cairo_surface_destroy(image);
    return found;
}

// Prints one pass onto a page of width by height points and returns the page count read from the
// finished file, or -1 on bad arguments or a failed write.
int RunThePrintPassIntoPDF(ViewerInteraction* viewer, const char* path, int32_t width, int32_t height)
{
    if (!viewer || !path || width <= 0 || height <= 0) return -1;
    cairo_surface_t* pdf = cairo_pdf_surface_create(path, width, height);
    if (cairo_surface_status(pdf) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(pdf);
        return -1;
    }
    const int done = RunThePrintPass(viewer, pdf, width, height, PrintPassKind::kPrint, true);
    cairo_surface_finish(pdf);
    const bool written = done && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(pdf);
    return written ? PDFFilePageCount(path) : -1;
}

// Renders the page with scale pixels to the point: 612 by 792 points at scale 2 gives 1224 by 1584
// pixels. The result is null if the document or page cannot be opened; otherwise the caller
// destroys the image.
cairo_surface_t* RasterisePDFPage(const char* path, int index, double scale)
{
    if (!path || scale <= 0.0) return nullptr;
    // Poppler opens documents by URI, so the path is converted first. g_filename_to_uri needs an
    // absolute path and returns null for a relative one, which ends in a null result.
    gchar* uri = g_filename_to_uri(path, nullptr, nullptr);
    PopplerDocument* document = uri ? poppler_document_new_from_file(uri, nullptr, nullptr) : nullptr;
    g_free(uri);
    if (!document) return nullptr;
    cairo_surface_t* image = nullptr;
    if (PopplerPage* page = poppler_document_get_page(document, index)) {
        double w = 0, h = 0;
        poppler_page_get_size(page, &w, &h);
        image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::lround(w * scale)),
                                           static_cast<int>(std::lround(h * scale)));
        cairo_t* cr = cairo_create(image);
        // A page paints its marks and not the paper, so the image is made white first; a new
        // surface would otherwise show as black.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        poppler_page_render_for_printing(page, cr);
        cairo_destroy(cr);
        cairo_surface_flush(image);
        g_object_unref(page);
    }
    g_object_unref(document);
    return image;
}

namespace {
// An RGB24 image read pixel by pixel.
struct ImagePixels {
    const unsigned char* data;
    int stride, w, h;
    // Row and At do no range check of their own, so code that looks at neighbouring pixels has to
    // ask Inside first.
    bool Inside(int x, int v) const { return x >= 0 && v >= 0 && x < w && v < h; }
    // The stride counts bytes and can exceed four times the width, so the row is found on the byte
    // pointer before the cast to pixels.
    const uint32_t* Row(int v) const { return reinterpret_cast<const uint32_t*>(data + v * stride); }
    uint32_t At(int x, int v) const { return Row(v)[x]; }
};

// The pixels of two images of one size within the rectangle (clipped to them) where
// `differ` holds for a pair of pixels that are not the same colour; -1 when either image is
// missing or their sizes differ. The tests build with no optimisation, so the walk reads
// each row through a pointer and passes over a pair of equal pixels (most of any two
// drawings compared) without a call.
template <class Differ>
long CountTheDifferingPixels(cairo_surface_t* a, cairo_surface_t* b, const Rect& area, Differ differ)
{
    if (!a || !b) return -1;
    const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
    if (w != cairo_image_surface_get_width(b) || h != cairo_image_surface_get_height(b)) return -1;
    // The pixels are read directly from memory, so drawing still pending in cairo has to be
    // flushed first.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const ImagePixels pa{cairo_image_surface_get_data(a), cairo_image_surface_get_stride(a), w, h};
    const ImagePixels pb{cairo_image_surface_get_data(b), cairo_image_surface_get_stride(b), w, h};
    long differing = 0;
    // An area reaching outside is cut to the image: -5 to 700 on a width of 600 becomes 0 to 600.
    // This keeps x valid for the unchecked row pointers.
    const int left = std::max<int>(area.left, 0), right = std::min<int>(area.right, w);
    for (int v = std::max<int>(area.top, 0); v < std::min<int>(area.bottom, h); ++v) {
        const uint32_t* rowA = pa.Row(v);
        const uint32_t* rowB = pb.Row(v);
        // A row the same byte for byte holds no pair of differing colours.
        if (right > left && std::memcmp(rowA + left, rowB + left, static_cast<size_t>(right - left) * 4) == 0) continue;
        // The mask drops the top byte, which RGB24 leaves unused, so different values there do not
        // count as a difference in colour.
        for (int x = left; x < right; ++x)
            if (((rowA[x] ^ rowB[x]) & 0xFFFFFF) != 0 && differ(pa, pb, x, v)) ++differing;
    }
    return differing;
}
} // namespace

// Counts pixels where at least one channel is further apart than the tolerance. With 8, a red of
// 100 against 108 is accepted and against 109 is counted; the channels are not added together.
long CompareSurfacesWithin(cairo_surface_t* a, cairo_surface_t* b, const Rect& area, int tolerance)
{
    return CountTheDifferingPixels(a, b, area, [tolerance](const ImagePixels& pa, const ImagePixels& pb, int x, int v) {
        const uint32_t ca = pa.At(x, v), cb = pb.At(x, v);
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((ca >> shift) & 255) - static_cast<int>((cb >> shift) & 255)) > tolerance)
                return true;
        return false;
    });
}

// Counts dark pixels of either image that have no visible mark within one pixel of the same place
// in the other. A shift of one pixel is thus forgiven, while a missing or clearly moved stroke is
// counted. The result is -1 when the images cannot be compared.
long InkDifferingWithin(cairo_surface_t* a, cairo_surface_t* b, const Rect& area)
{
    auto ink = [](const ImagePixels& p, int x, int v) {
        if (!p.Inside(x, v)) return false;
        const uint32_t c = p.At(x, v);
        // The sum of the channels stands for brightness: a grey of 150 adds up to 450, below 480,
        // and is ink.
        return ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) < 3 * 160;
    };
    // What ink is held against: any visible mark. A glyph's horizontal stroke that the
    // screen's hinting puts solid on one pixel row is, in an unhinted raster of the PDF, the
    // same coverage spread thin over two rows, neither of them dark enough to count as ink.
    auto mark = [](const ImagePixels& p, int x, int v) {
        if (!p.Inside(x, v)) return false;
        const uint32_t c = p.At(x, v);
        // A grey of 200 adds up to 600, below this limit of 672 but above the one for ink. Such a
        // faint pixel can answer for ink in the other image without needing an answer itself.
        return ((c >> 16 & 255) + (c >> 8 & 255) + (c & 255)) < 3 * 224;
    };
    // Looks at the pixel and its eight neighbours; those outside the image count as unmarked.
    auto markNear = [&](const ImagePixels& p, int x, int v) {
        for (int dv = -1; dv <= 1; ++dv)
            for (int dx = -1; dx <= 1; ++dx)
                if (mark(p, x + dx, v + dv)) return true;
        return false;
    };
    // A pixel that is ink in one image is a mark there too, so a pair of equal pixels never
    // differs and the walk may pass over it.
    return CountTheDifferingPixels(a, b, area, [&](const ImagePixels& pa, const ImagePixels& pb, int x, int v) {
        // Both directions are needed: the first half finds ink that b lacks, the second ink that a
        // lacks.
        return (ink(pa, x, v) && !markNear(pb, x, v)) || (ink(pb, x, v) && !markNear(pa, x, v));
    });
}

// Gives the chart's left, right, top and bottom as fractions of the printable area, which makes
// results comparable across page sizes and scales. A frame from 150 to 450 on an area from 0 to
// 600 gives 0.25 and 0.75. An area without width or height gives an empty vector, which avoids
// dividing by zero.
std::vector<double> ChartShareOfThePage(ViewerInteraction* viewer)
{
    const longRect& f = viewer->chart.frame;
    const longRect& p = viewer->well.livePrintableArea;
    const double w = p.right - p.left, h = p.bottom - p.top;
    if (w <= 0 || h <= 0) return {};
    return {(f.left - p.left) / w, (f.right - p.left) / w, (f.top - p.top) / h, (f.bottom - p.top) / h};
}
