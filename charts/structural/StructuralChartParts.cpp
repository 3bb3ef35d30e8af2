// The structural charts' shared text state and circle region.
#include "charts/structural/StructuralChartParts.h"

#include "foundation/records/ForeignRecords.h"
#include "graphics/port/GraphicsPort.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "graphics/axes/records/AxisDescription.h"
#include "model/view/DataView.h"
#include "platform/core/Geometry.h"

#include <algorithm>

#include <cmath>

void StructuralTextSetUp(GraphicsPort* port)
{
    TakeTheHelveticaText(port);
    TakeTheDefaultText(port);
}

// The arrow is a filled triangle in world units: apex at (0, 1.18), base from -0.053 to 0.053 at y
// 1.1. It therefore stands 0.1 above a unit circle on the origin and fits a world of -1.2 to 1.2,
// which the caller must have set on the port beforehand.
void DrawTheNorthArrow(GraphicsPort* port, RGBColor* colour)
{
    port->RGBForeColor(colour);
    port->PenThickness(255, 255);
    port->InsertPolygonInStream();
    port->PortMoveto(0, 1.18);
    port->Drawto(-0.053, 1.1);
    port->Drawto(0.053, 1.1);
    // Returning to the apex closes the outline before the polygon is ended and filled.
    port->Drawto(0, 1.18);
    port->ClosePolygon();
    port->FillPolygon(colour, nullptr);
    port->DeletePolygon();
}

void StructuralTextTearDown(GraphicsPort* port)
{
    EndTheChartTextDrawing(port);
}

namespace {
// Only the diagonal is recorded: entries 0 and 3 hold left and top, entries 1 and 2 right and
// bottom. Fields not assigned here stay zero from the value initialisation.
TextBoxStructure TheCircleRegion(const longRect& circle, int kind)
{
    TextBoxStructure region{};
    region.type = kind;
    region.cornerX[0] = circle.left;
    region.cornerY[0] = circle.top;
    region.cornerX[1] = circle.right;
    region.cornerY[1] = circle.bottom;
    region.cornerX[2] = circle.right;
    region.cornerY[2] = circle.bottom;
    region.cornerX[3] = circle.left;
    region.cornerY[3] = circle.top;
    return region;
}
}  // namespace

void OfferTheCircleAsAxisRegion(ChartContext& context, const longRect& circle, int kind)
{
    // The region is a local, so the address handed over is good only until this function returns.
    TextBoxStructure region = TheCircleRegion(circle, kind);
    context.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}


// False means only that a region could not be allocated and nothing was attempted; true does not
// tell whether any filter matched.
bool DrawTheMatchingFilterRegions(ChartContext& c, GraphicsPort* port, const Rect& plot, const char* xName,
                                  const char* yName, const char* tag)
{
    RgnHandle saved = NewRgn(), clip = NewRgn();
    // Both allocations are tried before the test, so whichever one succeeded has to be released
    // here.
    if (!saved || !clip) {
        if (saved) DisposeRgn(saved);
        if (clip) DisposeRgn(clip);
        return false;
    }
    c.services.DrawTheFilterRegionsInRegions(port, plot, saved, clip, xName, yName, tag);
    DisposeRgn(saved);
    DisposeRgn(clip);
    return true;
}

// Leaves the port open for drawing; EndTheTwoAxisChart makes the matching EndDrawing call. On
// return clip holds the plot's pixels and world its data range, without the margins.
void SetUpTheTwoAxisChart(ChartContext& c, GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                          double xstep, double ystep, double fx, double fy, char* fontName, BXFontStyle style, int size,
                          AxisProperty* axes, bool clickTargets, Rect* clip, DFPRect* world)
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    // The margins are fractions of the data range: x from 0 to 10 with fx 0.1 gives mx 1 and a
    // port world from -1 to 11.
    const double mx = (xmax - xmin) * fx, my = (ymax - ymin) * fy;
    port->World(xmin - mx, ymin - my, xmax + mx, ymax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    BXVirtualDataBase* view = c.chart.dataView;
    char* xName = view ? view->GetPointerToVariableName(c.chart.picks[0]) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(c.chart.picks[1]) : nullptr;
    // A writable empty string stands in for a missing variable name, so the label call never gets
    // null.
    char empty[1] = {0};
    if (axes) {
        if (c.chart.axes2DDrawn) port->DrawXYAxis(axes);
        // Set even when the axes are not drawn, because the data must still plot in their
        // coordinate system.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        if (c.chart.axes2DDrawn) port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        // The font is set again so that the labels do not depend on the text state left by the
        // axis drawing.
        port->SetFont(fontName);
        port->SetFontStyle(style);
        port->SetTextSize(size);
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, xName ? xName : empty, yName ? yName : empty);
    }
    if (clickTargets && c.output == ChartOutput::Screen) c.services.BuildAxisRectangles(port, xmin, ymin, xmax, ymax);
    port->SetTextRotationAngle(0);
    TakeThePlainText(port, fontName, style, size);
    *world = DFPRect{ymax, ymin, xmin, xmax};
    if (axes)
        port->FillInAxisClipQuickDrawRect(axes, clip, world);
    else
        port->GetRectFromWorldCoordinates(xmin, ymin, xmax, ymax, clip);
    // A reversed axis gives its limits in descending order; swapping them keeps top >= bottom and
    // left <= right for later containment tests. The pixel clip is already computed and is not
    // affected.
    if (world->top < world->bottom) std::swap(world->top, world->bottom);
    if (world->right < world->left) std::swap(world->left, world->right);
}

void ListTheLocalMarkerGroups(ChartContext& c, ObjectParameters** objects, const int32_t* indexes, long n)
{
    // A negative n must stop here, since the cast to size_t below would turn it into a huge
    // length.
    if (!objects || n <= 0) return;
    std::vector<long> order(static_cast<size_t>(n));
    // Without indexes the objects are taken in their own order, 0 to n - 1.
    for (long i = 0; i < n; i++) order[static_cast<size_t>(i)] = indexes ? indexes[i] : i;
    long uniqueCount = 0;
    int largest = 0;
    ObjectParameters** unique =
        c.services.CreateListOfAllTheUniqueObjects(objects, n, order.data(), &uniqueCount, &largest);
    if (unique) c.services.EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique);
    // Frees the list array alone; the objects it points to are not deleted.
    delete[] unique;
}

// A point must pass two tests, the data range and then the pixel rectangle. Each hit carries its
// position i in the arrays as well as its entry from indexes, or 0 when there are none.
void EnterTheObjectsInTheClip(GraphicsPort* port, ShortXYVectorWithDataPointer* hits, const double* x, const double* y,
                              long n, const DFPRect& world, const Rect& pixels, int32_t* indexes,
                              ObjectParameters** objects, std::vector<char>* inside)
{
    if (inside) inside->assign(static_cast<size_t>(n), 0);
    for (long i = 0; i < n; i++) {
        if (!PtInDFPRect(x[i], y[i], &world)) continue;
        int h = 0, v = 0;
        port->GetIntegerCoordinates(x[i], y[i], &h, &v);
        // Point holds 16-bit coordinates. A far-off h of 40000 is held at 32767, where a bare cast
        // would wrap to -25536 and could land inside the rectangle.
        const Point p{static_cast<int16_t>(std::clamp(v, -32768, 32767)), static_cast<int16_t>(std::clamp(h, -32768, 32767))};
        if (!PtInRect(p, &pixels)) continue;
        // Flagged before the pair is added, so a point counts as inside even when adding it fails.
        if (inside) (*inside)[static_cast<size_t>(i)] = 1;
        if (!hits->AddNewPair(h, v, static_cast<int32_t>(i), indexes ? indexes[i] : 0, objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
    }
}

void DrawTheHalosOfTheEntries(ChartContext& c, SeriesPassInput* in, GraphicsPort* port,
                              ShortXYVectorWithDataPointer* hits, DefinedDataArrays* data, ObjectParameters** objects,
                              int32_t* indexes, char** names, const Rect& pixels)
{
    FillTheSeriesPassInput(in, port, hits, data, 1);
    // These assignments follow the general fill so that the values given here are the ones that
    // stand.
    in->objectList = objects;
    in->arrayIndex = indexes;
    in->names = names;
    in->objectMarkers = true;
    in->hitRect = pixels;
    DrawTheSelectionHalos(c, *in);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
}

// The legend comes after EndDrawing, inside a temporary linear mode that must be switched off on
// both branches. Without a legend, or without object markers, the first legendDrawn entry is
// cleared instead.
void EndTheTwoAxisChart(ChartContext& c, GraphicsPort* port, const SeriesPassInput& in, bool objectMarkers)
{
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (c.chart.legendOn && objectMarkers)
        DrawTheSeriesLegendStep(c, in, nullptr, nullptr);
    else
        c.pass.legendDrawn[0] = 0;
    port->SwitchOffTeporaryLinearMode();
}
