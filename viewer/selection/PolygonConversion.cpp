// A polygon drawn over a chart leaves the page in the chart's own units: as a named filter
// region, as two columns on the clipboard, or as a new worksheet. The same conversion from
// window pixels to chart values gives the pointer's position in chart units while option
// is held.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationCommands.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/PolygonBuild.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/pageobjects/ChartPort.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr uint32_t kOptionKeyBit = 0x0800;
bool IsPolygonObject(BXOtherPlotObjects* object)
{
    return object && (object->GetState() == kPageObjectPolygon || object->GetState() == kPageObjectFilledPolygon);
}

// The name of variable `index` of the view, or `fallback` (which may be null) for none.
std::string VariableName(BXVirtualDataBase* view, long index, const char* fallback, bool* named = nullptr)
{
    // A negative index or a missing view gives the fallback, and a null fallback gives an empty
    // string. `named` lets the caller tell a missing name from an empty one.
    const char* name = index >= 0 && view ? view->GetPointerToVariableName(index) : nullptr;
    if (named) *named = name != nullptr;
    return name ? name : fallback ? fallback : "";
}

} // namespace

// Builds a temporary port with the chart's axes and pane and asks it for the values under the
// pixel. A null output skips its axis. When the port cannot be made, both outputs keep their old
// values, so callers should set them beforehand.
void ViewerEditCommands::GetRealWorldCordinatesFromScreenCoor(AxisProperty* axes, double borderX, double borderY,
                                                                  longRect* pane, DFPRect* plot, double scaling,
                                                                  long x, long y, double* worldX, double* worldY)
{
    std::unique_ptr<GraphicsPort> port(MakeChartPort(axes, borderX, borderY, pane, plot, scaling));
    if (!port) return;
    if (worldX) port->GetWorldCoorX(static_cast<int>(x), worldX);
    if (worldY) port->GetWorldCoorY(static_cast<int>(y), worldY);
}

// Returns 1 when the conversion was carried out, which needs a chart that uses binary axis clicks,
// a data view, a port, a current axis and the option key held. Masked coordinates still give 1.
int ViewerInteraction::FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(Point* point, double* x,
                                                                                            double* y)
{
    if (!point || !UsesBinaryAxisClicks() || !chart.dataView || !window.port || !drawing.currentAxis) return 0;
    if (!(GetCurrentKeyModifiers() & kOptionKeyBit)) return 0;
    const bool borders = AreBordersOnForActiveThisChart() != 0;
    const int32_t dx = drawing.globalOffset[0], dy = drawing.globalOffset[1];
    // The point is in window pixels and the chart's rectangles are in page units, so both
    // rectangles are shifted into the window for the call and back afterwards. With dx 20, a frame
    // left of 100 is 120 during the conversion and 100 again after it. A return between the two
    // shifts would leave the chart displaced.
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, dx, dy);
    // Borders that are switched off count as 0, though the chart still keeps their sizes.
    GetRealWorldCordinatesFromScreenCoor(drawing.currentAxis, borders ? chart.borderX : 0.0,
                                         borders ? chart.borderY : 0.0, &chart.frame, &mirrors.liveDiagramArea,
                                         GetImageWellScaling(), point->h, point->v, x, y);
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, -dx, -dy);
    int maskX = 0, maskY = 0;
    if (ShallWeMaskAnyRealWorldCoordinatesToTheUser(&maskX, &maskY)) {
        // A masked axis reports the undefined value in place of the real number, and the other
        // axis keeps its result.
        if (maskX && x) *x = UNDEFINED_VALUE;
        if (maskY && y) *y = UNDEFINED_VALUE;
    }
    return 1;
}

// Remembers the polygon by serial number and not by pointer. If the object is deleted before the
// conversion, the search finds nothing, where a pointer would be left dangling. Passing null or
// another kind of object clears the hold, since 0 means nothing is held.
void ViewerEditCommands::HoldThePolygonObject(BXOtherPlotObjects* object)
{
    polygonConversion.heldSerial = IsPolygonObject(object) ? object->GetSerialNumber() : 0;
}

// Looks for the held serial number among the page's present objects and checks again that the
// match is a polygon.
BXOtherPlotObjects* ViewerEditCommands::TheHeldPolygonObject()
{
    if (!polygonConversion.heldSerial || !pages.objects) return nullptr;
    for (int32_t i = 0; i < pages.objects->Howmany(); ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (object && object->GetSerialNumber() == polygonConversion.heldSerial)
            return IsPolygonObject(object) ? object : nullptr;
    }
    return nullptr;
}

// Gives the held polygon in chart units as a new object that the caller must delete or pass on.
// Null means that nothing is held or that the chart lacks what the conversion needs. The hold
// itself is left for the caller to clear.
PlainPolygon* ViewerEditCommands::ConvertTheHeldPolygon()
{
    BXOtherPlotObjects* held = TheHeldPolygonObject();
    if (!chart.dataView || !window.port || !held || !drawing.currentAxis) return nullptr;
    const bool borders = AreBordersOnForActiveThisChart() != 0;
    const int32_t dx = drawing.globalOffset[0], dy = drawing.globalOffset[1];
    // The same temporary shift as for the pointer position: the chart's rectangles must be moved
    // back before anything else reads them.
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, dx, dy);
    PlainPolygon* polygon = held->CreatePlainPolygonFromPolygon(drawing.currentAxis, borders ? chart.borderX : 0.0,
                                                                borders ? chart.borderY : 0.0, &chart.frame,
                                                                &mirrors.liveDiagramArea, GetImageWellScaling());
    OffsetlongRectAndDFPRect(&chart.frame, &mirrors.liveDiagramArea, -dx, -dy);
    return polygon;
}

// Takes the first selected polygon, counting from the bottom of the page, and asks for a region
// name. While a naming dialog exists, the command does nothing, so the polygon being named cannot
// be exchanged for another by this route.
void ViewerEditCommands::ConnectSelectedPolygonToChart()
{
    BXOtherPlotObjects* first = nullptr;
    for (int32_t i = 0; pages.objects && i < pages.objects->Howmany() && !first; ++i) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(i));
        if (IsPolygonObject(object) && object->IsSelected()) first = object;
    }
    if (!first || polygonConversion.namingDialog) return;
    char title[] = "Input Name of New Region";
    auto* dialog = new (std::nothrow) NameOfNewObjectDialog(this, title);
    if (!dialog) {
        SendCharMessage("Mem Err");
        return;
    }
    // The viewer owns the dialog from here on, and the test above reads this same pointer.
    polygonConversion.namingDialog.reset(dialog);
    Rect viewer{}, port{};
    if (WindowRef w = GetWindowPtr()) GetWindowBounds(w, kWindowContentRgn, &viewer);
    dialog->GetWindowRect(&port);
    const int width = viewer.right - viewer.left, height = viewer.bottom - viewer.top;
    const int dialogWidth = port.right - port.left, dialogHeight = port.bottom - port.top;
    // Centres the dialog on the viewer: with the viewer from 100 to 700 and a dialog 200 wide,
    // left is 100 + 300 - 100 = 300.
    const int left = viewer.left + width / 2 - dialogWidth / 2;
    // A dialog taller than the viewer would start above it, so the top is held at least 2 below
    // the viewer's top. Viewer top 50, height 100 and a dialog height of 200 give 2, which is
    // raised to 52.
    const int top = std::max(viewer.top + height / 2 + 2 - dialogHeight / 2, viewer.top + 2);
    dialog->MoveDialogTo(left, top);
    if (WindowRef w = dialog->GetWindowPtr()) {
        MoveWindow(w, static_cast<short>(left), static_cast<short>(top), false);
        TransitionWindow(w, kWindowZoomTransitionEffect, kWindowShowTransitionAction, &viewer);
        ShowWindow(w);
    }
    // Set last, so the early returns above leave an earlier hold as it was.
    HoldThePolygonObject(first);
}

// Makes a filter region from the held polygon and removes the drawn one once the region has been
// stored. When the conversion gives nothing, the hold stays as it was.
void ViewerEditCommands::ConnectThePolygonInRealWorldCoordinatesToChart(char* name)
{
    PlainPolygon* polygon = ConvertTheHeldPolygon();
    if (!polygon) return;
    const std::string xName = VariableName(chart.dataView, chart.picks[0], nullptr);
    const std::string yName = VariableName(chart.dataView, chart.picks[1], nullptr);
    int ok = 0;
    // The region takes over the polygon. That is why the polygon is deleted here only when no
    // region could be allocated, while the later failures delete the region alone. An axis without
    // a picked variable passes a null name.
    auto* region = new (std::nothrow) RegionForFilter(name, polygon, chart.picks[0] >= 0 ? xName.c_str() : nullptr,
                                                      chart.picks[1] >= 0 ? yName.c_str() : nullptr, nullptr, &ok);
    if (!region) {
        delete polygon;
    } else if (!ok) {
        delete region;
    } else {
        ApplicationCommands* app = TheApplicationCommands();
        if (!app || !app->InsertNewRegionForFilter(region)) {
            // Refused: the store did not take the region, and the drawn polygon stays held.
            delete region;
            return;
        }
        // The object is looked up again by its serial number and deleted after the store has
        // accepted the region, so a refusal does not cost the user the drawing.
        if (BXOtherPlotObjects* held = TheHeldPolygonObject()) DeleteThisOtherObject(held);
    }
    // Reached after success and also when the region could not be built. A refusal by the store
    // returns earlier and keeps the hold.
    polygonConversion.heldSerial = 0;
}

// Copies the held polygon as two columns named after the chart's x and y variables, or X_Var and
// Y_Var where there is none. The hold is cleared whether or not the clipboard accepts them.
void ViewerEditCommands::PlaceTheTemporaryHolderOfObjectPolygonInRealWorldCoordinatesOnClipboard()
{
    std::unique_ptr<PlainPolygon> polygon(ConvertTheHeldPolygon());
    if (!polygon) return;
    std::string xName = VariableName(chart.dataView, chart.picks[0], "X_Var");
    std::string yName = VariableName(chart.dataView, chart.picks[1], "Y_Var");
    // The counter goes up once per converted polygon, so repeated copies get different names: the
    // third one without variables gives X_Var3 and Y_Var3.
    const std::string count = std::to_string(++polygonConversion.clipboardCounter);
    xName += count;
    yName += count;
    PlacePolygonOnClipboard(polygon.get(), xName.data(), yName.data());
    polygonConversion.heldSerial = 0;
}

// Does nothing without a clipboard or a polygon. Otherwise it opens a copy session, adds one
// column for x and one for y with a row per point, and closes the session with the outcome.
void ViewerEditCommands::PlacePolygonOnClipboard(PlainPolygon* polygon, char* xName, char* yName)
{
    ApplicationCommands* app = TheApplicationCommands();
    InternalClipboard* clipboard = app ? app->GetInternalClipboard() : nullptr;
    if (!clipboard || !polygon) return;
    const int32_t n = polygon->HowManyPoints();
    clipboard->StartANewCopySession();
    const longRect area{0, n, 1, 1};
    clipboard->ProvideTheContinuousCopyArea(&area);
    char unique[32] = {};
    app->FillInUniqueInteger(unique, sizeof unique);
    // One column of the x (0) or y (1) values; the clipboard takes it over when it adds it.
    auto addColumn = [&](int which, const std::string& name) {
        int ok = 0;
        auto* column = new (std::nothrow) DFPColumnDescription(n, &ok);
        if (!column || !ok) {
            // The allocation can succeed and the column still report failure through `ok`, so it
            // is deleted in both cases; deleting null does nothing.
            delete column;
            return false;
        }
        column->SetVariableType(static_cast<BXMainVariableType>(0));
        column->SetVariableNumericFormat(0, 4);
        column->SetVariableUnit(0, 0, 1.0);
        for (int32_t i = 0; i < n; ++i) {
            // Preset to undefined, so a point that GetPoint does not fill in becomes an undefined
            // cell and not a stray number.
            double x = UNDEFINED_VALUE, y = UNDEFINED_VALUE;
            polygon->GetPoint(i, &x, &y);
            column->SetDFPvalueNo(i, which == 0 ? x : y);
        }
        if (clipboard->AddDFPColumn(name.c_str(), column)) return true;
        // The clipboard did not take the column, so it still belongs to this code.
        delete column;
        return false;
    };
    const std::string u = unique;
    // The second column is not tried when the first fails. With xName X_Var3 and the unique text
    // 17, the first column is called X_Var3_17_X.
    const bool ok = addColumn(0, std::string(xName ? xName : "") + "_" + u + "_X") &&
                    addColumn(1, std::string(yName ? yName : "") + "_" + u + "_Y");
    // The session is closed on failure too, with 0, so that it does not stay open. The text form
    // goes to the scrap only when both columns were added.
    clipboard->CopySessionFinished(ok ? 1 : 0);
    if (ok) clipboard->CopyAnyTextStuffToScrap();
}

namespace {

// The worksheet window the polygon commands write into, titled "Polygon"; null when it
// cannot be made.
BXTableWindow* NewPolygonWorksheet()
{
    char title[] = "Polygon";
    int status = 0;
    auto* sheet = new (std::nothrow) BXTableWindow(title, &status);
    // A sheet that reports failure or has no database is discarded here, so callers that get a
    // sheet can use its database without another test.
    if (sheet && (!status || !sheet->GetVirtualDataBase())) {
        delete sheet;
        return nullptr;
    }
    if (sheet) sheet->SetWindowHasUnsavedChanges(1);
    return sheet;
}

// Scroll bars, behind the viewer, its smallest size, shown and collapsed.
int PlaceBehindTheViewer(BXTableWindow* sheet, ViewerEditCommands* viewer)
{
    sheet->SetupVerticalScrollBarValues(0);
    sheet->SetupHorizontalScrollBarValues(0);
    // Both windows must exist for the reordering. The sheet is still hidden at this point, so it
    // goes behind the viewer and gets its size before it is shown.
    if (sheet->GetWindowPtr() && viewer->GetWindowPtr()) SendBehind(sheet->GetWindowPtr(), viewer->GetWindowPtr());
    long width = 0, height = 0;
    if (sheet->CalculateMinimumSpreadsheetSize(&width, &height))
        sheet->Resize(static_cast<short>(width), static_cast<short>(height));
    sheet->ShowTheWindow();
    // The collapse result becomes the result of the whole placing, and PlacePolygonInNewWorksheet
    // returns it to its caller.
    return sheet->CollapseTheWindow(1);
}

} // namespace

// Writes one polygon as two columns, with a row per point. A null polygon still opens a sheet,
// with both columns and no added rows. The result is 0 when the sheet could not be made.
int ViewerEditCommands::PlacePolygonInNewWorksheet(PlainPolygon* polygon, char* name)
{
    BXTableWindow* sheet = NewPolygonWorksheet();
    if (!sheet) return 0;
    const std::string base = name ? name : "";
    std::string x = base + "_X", y = base + "_Y";
    sheet->ExecuteAppendColumns(1, x.data());
    sheet->ExecuteAppendColumns(1, y.data());
    const int32_t n = polygon ? polygon->HowManyPoints() : 0;
    char rows[] = "Ob";
    // Rows must be added before the values are set, as the loop below writes to rows 0 to n - 1.
    if (n > 0) sheet->ExecuteAppendRows(n, rows);
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    for (int32_t i = 0; i < n; ++i) {
        double px = UNDEFINED_VALUE, py = UNDEFINED_VALUE;
        polygon->GetPoint(i, &px, &py);
        // Columns 0 and 1 are the pair appended above, which counts on a new sheet having no
        // columns of its own.
        view->SetValue(i, 0, px);
        view->SetValue(i, 1, py);
    }
    return PlaceBehindTheViewer(sheet, this);
}

// Works in two passes: the first appends a pair of columns per usable polygon and finds the
// longest, the second writes the points. Both must skip null and empty polygons by the same test,
// or the values would land under the wrong names.
void ViewerEditCommands::PlacePolygonsInNewWorksheet(PolygonBuild** polygons, long count, char* name)
{
    if (!polygons || count <= 0) return;
    BXTableWindow* sheet = NewPolygonWorksheet();
    if (!sheet) return;
    const std::string base = name ? name : "";
    long rows = 0;
    for (long i = 0; i < count; ++i) {
        PolygonBuild* p = polygons[i];
        if (!p || p->HowmanyPoints() < 1) continue;
        // The name uses the polygon's place in the array and not the column's. If polygon 1 of
        // three is empty, the names carry 0 and 2 while the columns filled are 0 to 3.
        std::string x = base + std::to_string(i) + "_X", y = base + std::to_string(i) + "_Y";
        sheet->ExecuteAppendColumns(1, x.data());
        sheet->ExecuteAppendColumns(1, y.data());
        // The sheet gets as many rows as the longest polygon has points. Shorter ones leave their
        // remaining cells unwritten.
        rows = std::max<long>(rows, p->HowmanyPoints());
    }
    char prefix[] = "Ob";
    if (rows > 0) sheet->ExecuteAppendRows(rows, prefix);
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    long k = 0;
    for (long i = 0; i < count; ++i) {
        PolygonBuild* p = polygons[i];
        if (!p || p->HowmanyPoints() < 1) continue;
        long j = 0;
        // The points are a linked list, so the walk ends with the list; the row limit stops it
        // from writing past the appended rows.
        for (PolygonBuildPoints* q = p->GetFirst(); q && j < rows; q = q->getnext(), ++j) {
            // `k` counts the polygons kept so far, and each takes two columns: the third one kept,
            // k = 2, fills columns 4 and 5.
            view->SetValue(j, 2 * k, q->getx());
            view->SetValue(j, 2 * k + 1, q->gety());
        }
        ++k;
    }
    PlaceBehindTheViewer(sheet, this);
}
