// The gas family's two point charts: the combined template (30) and the scatter (25), the
// first chart variable across and the second up, as markers with selection halos, labels
// and the data-source legend. The scatter also turns the viewer's pending trend line or
// point into a shared plot object (on screen only: a print or a picture leaves it pending),
// signs its axes and draws the plot objects and the header boxes of its variables.
//
// The drawers share every step; only the drawing routine differs. Print, picture and PDF
// drawings fill a scratch hit list, so the screen's hit list stays what the screen shows.
#include "viewer/core/ViewerChartFamilies.h"

#include "basin/gascharts/GasChartFrame.h"
#include "basin/gascharts/GasChartNames.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/filter/GlobalPlotObject.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/fit/LinearTrend.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

// The pending object owns both its trend line and its point, and either may still be waiting when
// the viewer goes away.
viewerrecords::GasPendingPlotObject::~GasPendingPlotObject()
{
    DropTrendLine();
    DropPoint();
}

// The pointer is cleared after the delete, so a second call, or the destructor later on, does no
// harm. A null trendLine is also how the drawing code knows that no line is waiting.
void ViewerChartFamilies::GasPendingPlotObject::DropTrendLine()
{
    delete trendLine;
    trendLine = nullptr;
}

// Uses the array delete, so the point must be allocated with new[]. It holds two values, y first,
// as TurnThePendingObjectIntoAPlotObject reads them.
void ViewerChartFamilies::GasPendingPlotObject::DropPoint()
{
    delete[] point;
    point = nullptr;
}

namespace gascharts_detail {

}   // namespace gascharts_detail

namespace {

using gascharts_detail::RebuildTheAxesOfAnEmptyGasChart;

using GasPointRoutine = int (ViewerChartFamilies::*)(ChartContext&, GraphicsPort*, double, double, double, double,
                                                       double, double, char*, BXFontStyle, int, AxisProperty*,
                                                       ObjectParameters**, double**, long*, char**, int,
                                                       ShortXYVectorWithDataPointer*, long);

// The data and axis step of both point charts, then the routine.
void DrawTheGasPointChart(ViewerChartFamilies* v, ChartContext& context, GraphicsPort* port,
                          GasPointRoutine routine)
{
    // The output kind is carried along to choose the hit list further down.
    const ChartOutput output = context.output;
    BXVirtualDataBase* view = v->chart.dataView;
    if (!port || !view) return;
    // The order fixes the layout of everything built from it: index 0 is the horizontal variable
    // and index 1 the vertical one, in the data arrays as well as in the minimum, maximum and step
    // arrays.
    int32_t picks[2] = {v->chart.picks[0], v->chart.picks[1]};
    std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(nullptr, -1, picks, 2, 1, 1,
                                                                        v->chart.nameVariable));
    // No row with both values gives no arrays: the axes are rebuilt and the hit list emptied
    // all the same, and nothing is drawn.
    if (!data || !data->GetDefinedDFPArrays() || data->GetNumberOfDefinedObjects() < 1) {
        RebuildTheAxesOfAnEmptyGasChart(context);
        return;
    }
    double *actualMin = nullptr, *actualMax = nullptr, *roundMin = nullptr, *roundMax = nullptr, *step = nullptr;
    double *logMin = nullptr, *logMax = nullptr;
    // If any of the three sets of ranges is missing, the chart is left before a hit list is
    // requested.
    if (!data->GetActualMinMaxValues(&actualMin, &actualMax) ||
        !data->GetPolishedMinMaxAndStepValues(&roundMin, &roundMax, &step) ||
        !data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax) || !actualMin || !roundMin || !logMin)
        return;
    // Working copies, because GetNewAxisPropertyForBinaryAxis takes their addresses and may
    // replace the rounded limits. The values after that call are the ones stored in the view and
    // used for drawing.
    double xmin = roundMin[0], xmax = roundMax[0], xstep = step[0];
    double ymin = roundMin[1], ymax = roundMax[1], ystep = step[1];
    double xLogMin = logMin[0], xLogMax = logMax[0], yLogMin = logMin[1], yLogMax = logMax[1];
    const int axisResult =
        v->GetNewAxisPropertyForBinaryAxis(&xmin, &xmax, &xstep, &ymin, &ymax, &ystep, &xLogMin, &xLogMax, &yLogMin,
                                           &yLogMax, actualMin[0], actualMax[0], actualMin[1], actualMax[1], -1, -1,
                                           nullptr);
    // Stores the actual data range beside the range plotted. The zeros fill the third variable's
    // places, as these charts have two axes.
    view->SetPlotMinMaxStepForVariables(actualMin[0], actualMin[1], 0, actualMax[0], actualMax[1], 0, xmin, ymin, 0,
                                        xmax, ymax, 0);
    const long count = data->GetNumberOfDefinedObjects();
    // Requested with the row count and the output kind, so that a print does not overwrite what
    // clicks on the screen are tested against. Without a list nothing is drawn.
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(count, output);
    if (!hits) return;
    // Releases the hit list on every way out from here on. It is declared after the null test, so
    // it always holds a real list.
    SeriesHitListRelease release{context, hits};
    if (count < 1) return;
    std::vector<long> objectIndex(static_cast<size_t>(count));
    const int32_t* index = data->GetDefinedArrayIndex();
    // Translates a drawn row into the object's index in the view, since rows lacking a value are
    // left out of the arrays. With an index of 3, 8, 9, row 1 stands for object 8; without an
    // index array the row number itself is used.
    for (long r = 0; r < count; r++) objectIndex[static_cast<size_t>(r)] = index ? index[r] : r;
    char font[] = "Helvetica";
    // The routine borrows the arrays, names and objects from data, which has to stay alive until
    // the call returns. The axis property is passed only when axisResult is nonzero; otherwise the
    // routine draws plain axes from the limits and steps.
    if (!(v->*routine)(context, port, xmin, xmax, ymin, ymax, xstep, ystep, font, static_cast<BXFontStyle>(0), 10,
                       axisResult ? v->drawing.currentAxis : nullptr, data->GetTheObjectList(),
                       data->GetDefinedDFPArrays(), objectIndex.data(), data->GetDefinedObjectNames(), axisResult,
                       hits, count))
        SendCharMessage("Plot failed");
}

// The marker an object is drawn with: its own with local markers, else its data source's
// (with the source's size step when sourceSize, else step 0). false without one.
bool GasObjectMarker(ViewerChartFamilies* v, ObjectParameters* o, long objectIndex, bool local, bool sourceSize,
                     int* number, int* size, RGBColor* colour)
{
    if (!o) return false;
    // Local markers come entirely from the object, so this branch ignores sourceSize and needs no
    // view.
    if (local) {
        *number = GetEditableSymbol(o);
        *size = GetEditableSymbolSize(o);
        *colour = GetObjectSymbolColor(o);
        return true;
    }
    *colour = RGBColor{0, 0, 0};
    int sourceStep = 0;
    // A negative result means the object has no data source to take a marker from. Callers then
    // skip the marker, and number and size must not be used.
    if (!v->chart.dataView || v->chart.dataView->GetOriginColorAndMarkerForObject(objectIndex, colour, number,
                                                                                   &sourceStep) < 0)
        return false;
    *size = sourceSize ? sourceStep : 0;
    return true;
}

}   // namespace

namespace gascharts_detail {

// The pending trend line or point becomes a plot object over the label variable's range of
// the visible selected rows; once a label variable is set it is dropped whatever happens.
void TurnThePendingObjectIntoAPlotObject(ViewerChartFamilies* v, double xmin, double xmax, double ymin,
                                         double ymax)
{
    ViewerChartFamilies::GasPendingPlotObject& pending = v->gasPending;
    const long label = v->chart.nameVariable;
    // Without a label variable there is no range to give the object, so the line or point stays
    // pending until a drawing that has one.
    if (label < 0 || (!pending.trendLine && !pending.point)) return;
    BXVirtualDataBase* view = v->chart.dataView;
    // The second end starts out undefined and stays so for a point. The drawing code reads an
    // undefined xmax as a single point.
    double x1 = 0, y1 = 0, x2 = UNDEFINED_VALUE, y2 = UNDEFINED_VALUE;
    if (pending.trendLine) {
        const LinearTrendObject& t = *pending.trendLine;
        // A failed fit has no usable slope, so the line becomes the diagonal of the plotted range,
        // from its lower to its upper limits.
        if (t.failed) {
            x1 = xmin, y1 = ymin, x2 = xmax, y2 = ymax;
        } else {
            // Evaluates the fit at the ends of its own x range, not at the axis limits. A slope of
            // 2 and an intercept of 1 over x from 3 to 5 give the ends (3, 7) and (5, 11).
            x1 = t.xMinimum, y1 = t.slope * t.xMinimum + t.intercept;
            x2 = t.xMaximum, y2 = t.slope * t.xMaximum + t.intercept;
        }
    } else {
        // The point is stored with its vertical value first.
        y1 = pending.point[0];
        x1 = pending.point[1];
    }
    double low = 0, high = 0;
    const GasScatterNames names = NamesOfTheLoadedScatter(v->chart);
    // Three things must hold: a view, valid names for all three variables, and a range of the
    // label variable from the visible selected rows. That range becomes the object's low and high,
    // which the depth charts use as its vertical extent.
    if (view && names.Valid() && view->GetMinMaxFromVisibleAndSelectedObjects(label, &low, &high)) {
        int ok = 0;
        auto* object = new (std::nothrow)
            GlobalPlotObject(kGasChartOwner, static_cast<GOBPlotType>(pending.objectType), names.x, names.y, names.z,
                             x1, y1, x2, y2, low, high, &ok);
        // Once inserted, the object belongs to the list. In every other case it is still owned
        // here and is deleted; if the allocation itself failed, the delete acts on null and does
        // nothing.
        if (!object || !ok || !TheGlobalApplicationClass ||
            !TheApplicationFilters()->InsertNewGlobalPlotObjectInList(object)) {
            delete object;
            SendCharMessage("@ gas 8");
        }
    } else {
        SendCharMessage("@ gas 9");
    }
    // The trend line goes first; a point waiting beside it is the next drawing's.
    if (pending.trendLine)
        pending.DropTrendLine();
    else
        pending.DropPoint();
    pending.objectType = kGOBNone;
    // Comes after the drop because it invalidates this viewer too: the drawing that follows must
    // not find the same line or point again and insert it twice.
    TellTheOtherViewersTheGasObjectsChanged(v);
}

}   // namespace gascharts_detail

namespace {

// The routine both point charts share; the scatter's own steps run where it says.
int DrawTheGasPoints(ChartContext& context, ViewerChartFamilies* v, GraphicsPort* port, double xmin, double xmax,
                     double ymin, double ymax, double xstep, double ystep, char* font, BXFontStyle style, int size,
                     AxisProperty* axes, ObjectParameters** objects, double** arrays, long* objectIndexes,
                     char** names, int axisResult, ShortXYVectorWithDataPointer* hits, long count, bool scatter)
{
    // Having nothing to draw into or from counts as done, not as a failure, so the caller logs no
    // message.
    if (!port || !arrays || !hits) return 1;
    const bool screen = !v->drawing.renderingOutput;
    TheViewersSwapSpace& c = v->chart;
    // 1. World and text.
    port->BeginDrawing(v->GetWindowPtr(), 1);
    // The world is wider than the axes by a fraction of their range on each side, which leaves
    // room for titles and labels. With x from 0 to 100 and borderX 0.1 it runs from -10 to 110.
    port->World(xmin - (xmax - xmin) * c.borderX, ymin - (ymax - ymin) * c.borderY, xmax + (xmax - xmin) * c.borderX,
                ymax + (ymax - ymin) * c.borderY);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont(font);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    // 2. Axes.
    if (axisResult && axes) {
        if (c.axes2DDrawn) port->DrawXYAxis(axes);
        // Set even when the axes are hidden, because the points below are converted to pixels
        // through this coordinate system.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else if (c.axes2DDrawn) {
        // Without an axis property the axes are drawn from the bare limits and steps, and the
        // titles are the names of the two picked variables.
        port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        char* xTitle = c.dataView ? c.dataView->GetPointerToVariableName(c.picks[0]) : nullptr;
        char* yTitle = c.dataView ? c.dataView->GetPointerToVariableName(c.picks[1]) : nullptr;
        char blank[] = "";
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, xTitle ? xTitle : blank, yTitle ? yTitle : blank);
    }
    // 3. Plain text and pen; the axes become click targets.
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->PenThickness(1, 1);
    port->SetFont(font);
    // Skipped for print and picture output, so the click targets keep matching the axes on the
    // screen.
    if (screen) v->BuildAxisRectangles(port, xmin, ymin, xmax, ymax);

    const DFPRect safe = SafeDrawingBox(port);
    // Moves a value outside the safe box to its edge before the conversion, so an extreme value
    // cannot yield a pixel number out of range. Halos, markers and the hit list all use this one
    // conversion and so agree on where a row lies.
    auto pixel = [&](long r, int* h, int* pv) {
        port->GetIntegerCoordinates(std::clamp(arrays[0][r], safe.left, safe.right),
                                    std::clamp(arrays[1][r], safe.bottom, safe.top), h, pv);
    };
    const bool local = v->LocalMarkersAreInUse() == 1;
    // A marker of one look on a pixel that one already took paints nothing new: a dense
    // chart then costs what its pixels hold. The pixels are those of the port's world.
    Rect plotted{};
    {
        // Takes two opposite corners of the bordered world. Which of them has the smaller pixel
        // numbers depends on the direction of the axes, hence the min and max below.
        int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
        port->GetIntegerCoordinates(std::clamp(xmin - (xmax - xmin) * c.borderX, safe.left, safe.right),
                                    std::clamp(ymax + (ymax - ymin) * c.borderY, safe.bottom, safe.top), &h1, &v1);
        port->GetIntegerCoordinates(std::clamp(xmax + (xmax - xmin) * c.borderX, safe.left, safe.right),
                                    std::clamp(ymin - (ymax - ymin) * c.borderY, safe.bottom, safe.top), &h2, &v2);
        // A Rect holds 16-bit values, which end at 32767, so an edge computed as 40000 is stored
        // as 32000 instead of wrapping to a negative number.
        auto edge = [](int a) { return static_cast<int16_t>(std::clamp(a, -32000, 32000)); };
        // Eight pixels are added on each side so that points right on the border still fall inside
        // the area.
        plotted = Rect{edge(std::min(v1, v2) - 8), edge(std::min(h1, h2) - 8), edge(std::max(v1, v2) + 8),
                       edge(std::max(h1, h2) + 8)};
    }
    // 4. Halos behind the selected objects' markers, at size step 0 for source markers.
    const RGBColor selection = context.services.SeriesSelectionColour();
    port->RGBForeColor(&selection, static_cast<float>(v->window.translucentOpacity));
    OnePerPixelInALook halosOnPixels(plotted);
    // Halos get a pass of their own ahead of the markers; drawn together, the halo of one row
    // could cover the marker of a neighbour drawn before it.
    for (long r = 0; r < count; r++) {
        ObjectParameters* o = objects ? objects[r] : nullptr;
        int number = 0, step = 0;
        RGBColor unused{};
        // Passes false for sourceSize, so with source markers the halo has the same size on both
        // charts, even where the scatter draws its marker larger.
        if (!o || !IsSelected(o) || !GasObjectMarker(v, o, objectIndexes[r], local, false, &number, &step, &unused))
            continue;
        SymbolMod* m = GetMarkerForPort(number, port);
        if (!m) continue;
        int h = 0, pv = 0;
        pixel(r, &h, &pv);
        // Look has to come before First, since a pixel counts as taken only for the current
        // marker, size and colour. Two selected rows with the same marker on one pixel give one
        // halo, which also keeps the translucent colour from building up.
        halosOnPixels.Look(m, step, selection);
        if (!halosOnPixels.First(h, pv)) continue;
        Rect rect{};
        m->FillInSymbolLocation(h, pv, step, &rect);
        port->PaintCircleWithFixedTransparency(&rect);
    }
    // 5. Markers, each point into the hit list.
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    // A separate record from the halos', because a pixel taken by a halo must still receive its
    // marker.
    OnePerPixelInALook markersOnPixels(plotted);
    for (long r = 0; r < count; r++) {
        ObjectParameters* o = objects ? objects[r] : nullptr;
        int h = 0, pv = 0;
        pixel(r, &h, &pv);
        // Comes before any of the skips below, so rows whose marker is hidden by an equal one, or
        // that show a label instead, can still be found by a click. The row number goes in as
        // well, and the label pass uses it to find the name.
        if (!hits->AddNewPair(h, pv, static_cast<int32_t>(r), static_cast<int32_t>(objectIndexes[r]), o))
            SendCharMessage("could not add pair");
        if (!o || WillObjectBeDrawnAsALabelRatherThenSymbol(o)) continue;
        int number = 0, step = 0;
        RGBColor colour{};
        // Here the two charts differ: the scatter passes true and gets the data source's size
        // step, the combined template gets step 0. Local markers keep their own size on both.
        if (!GasObjectMarker(v, o, objectIndexes[r], local, scatter, &number, &step, &colour)) continue;
        SymbolMod* m = GetMarkerForPort(number, port);
        if (!m) continue;
        markersOnPixels.Look(m, step, colour);
        if (markersOnPixels.First(h, pv)) m->DrawSymbol(h, pv, step, &colour);
    }
    // 6. Labels.
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, pv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &pv));
        const int32_t r = hits->GetDefinedDataIndex(e);
        // The row number is checked against count before it is used to index names, and rows
        // without a name are passed over.
        if (!o || !IsNameToBeDrawn(o) || !names || r < 0 || r >= count || !names[r]) continue;
        v->DrawObjectLabel(h, pv, names[r], o, port, nullptr);
    }
    // 7. The scatter's own steps.
    if (scatter) {
        // Runs before the plot objects are drawn further down, so a newly made object already
        // shows in this drawing.
        if (screen) gascharts_detail::TurnThePendingObjectIntoAPlotObject(v, xmin, xmax, ymin, ymax);
        v->PlotNOTUSEDSignatureInLowerRightAxisCorner(port, axes);
        double axMin = 0, ayMin = 0, axMax = 0, ayMax = 0;
        if (c.nameVariable >= 0 && axisResult != 0 && axes) {
            v->PlotAdditionalNOTUSEDScatterChartLinearTrend(port);
            if (axes->GetAxisExtremalValues(&axMin, &ayMin, &axMax, &ayMax)) {
                // Places the headers 5% of the range in from the upper left corner. With x from 0
                // to 200 that is x = 10, or 190 on a reversed axis, where the high values lie on
                // the left.
                const double dx = 0.05 * (axMax - axMin), dy = 0.05 * (ayMax - ayMin);
                int h = 0, pv = 0;
                port->GetIntegerCoordinates(axes->IsXAxisReversed() ? axMax - dx : axMin + dx,
                                            axes->IsYAxisReversed() ? ayMin + dy : ayMax - dy, &h, &pv);
                v->PlotAdditionalNOTUSEDScatterHeaders(port, h, pv);
            }
        } else {
            // Setting right equal to left empties both header boxes, so no box from an earlier
            // drawing remains where no header is shown.
            v->gasMixingLineHeaderBox.right = v->gasMixingLineHeaderBox.left;
            v->gasSealHeaderBox.right = v->gasSealHeaderBox.left;
        }
    }
    // 8. Plain state.
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->PenThickness(1, 1);
    port->SetFont(font);
    port->EndDrawing();
    // 9. The data-source legend; none with local markers.
    if (local) {
        // The flag is cleared as well as the legend skipped; otherwise it would still report the
        // legend of an earlier drawing.
        v->drawing.chartLegendDrawn[0] = 0;
        return 1;
    }
    // The legend is laid out in linear mode, after EndDrawing and outside the chart's own scales.
    // The mode has to be switched off again right after it, whether or not a legend was drawn.
    port->SetPortTemporarilyIntoLinearMode();
    v->drawing.chartLegendDrawn[0] = v->DrawTheGroupLegendOfTheScatter(port, nullptr, 0, 0, 0) ? 1 : 0;
    port->SwitchOffTeporaryLinearMode();
    return 1;
}

}   // namespace

// Has the parameter list of GasPointRoutine, so DrawTheGasPointChart can call it through a member
// pointer; a change of one signature must be made in all of them. The final true turns on the
// pending object, the signature, the plot objects and the headers.
int ViewerChartFamilies::DrawTheNOTUSEDScatter(ChartContext& context, GraphicsPort* port, double xmin, double xmax,
                                                  double ymin, double ymax, double xstep, double ystep, char* font,
                                                  BXFontStyle style, int size, AxisProperty* axes,
                                                  ObjectParameters** objects, double** arrays, long* objectIndexes,
                                                  char** names, int axisResult, ShortXYVectorWithDataPointer* hitList,
                                                  long count)
{
    return DrawTheGasPoints(context, this, port, xmin, xmax, ymin, ymax, xstep, ystep, font, style, size, axes, objects,
                            arrays, objectIndexes, names, axisResult, hitList, count, true);
}

// The final false leaves out the scatter's own steps, so a pending trend line or point is not used
// up by drawing this chart.
int ViewerChartFamilies::DrawTheNOTUSEDCombinedTemplate(ChartContext& context, GraphicsPort* port, double xmin,
                                                           double xmax, double ymin, double ymax, double xstep,
                                                           double ystep, char* font, BXFontStyle style, int size,
                                                           AxisProperty* axes, ObjectParameters** objects,
                                                           double** arrays, long* objectIndexes, char** names,
                                                           int axisResult, ShortXYVectorWithDataPointer* hitList,
                                                           long count)
{
    return DrawTheGasPoints(context, this, port, xmin, xmax, ymin, ymax, xstep, ystep, font, style, size, axes, objects,
                            arrays, objectIndexes, names, axisResult, hitList, count, false);
}

// ---------------------------------------------------------------------------- drawers

void ViewerChartFamilies::NewNOTUSEDScatter(int16_t depth, int16_t, GDHandle, int, long)
{
    // The shared frame supplies the context and port and runs the lambda. Only the depth is passed
    // on; the other arguments are there for the signature and are ignored.
    gascharts_detail::DrawTheGasChartOnScreen(this, depth, false, [this](ChartContext& context, GraphicsPort* port) {
        DrawTheGasPointChart(this, context, port, &ViewerChartFamilies::DrawTheNOTUSEDScatter);
    });
}

// Takes the viewer as an untyped reference and hands it to the shared entry step together with the
// member function to run and the text that identifies this chart in the log.
void ViewerChartFamilies::NewNOTUSEDScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 10", &ViewerChartFamilies::NewNOTUSEDScatter, depth, flags,
                                       device);
}

void ViewerChartFamilies::NewNOTUSEDScatterPrintOrPict()
{
    // Uses the same drawing step as the screen; the context handed to the lambda carries the
    // output kind, which leads to the scratch hit list.
    gascharts_detail::DrawTheGasChartForPrint(this, false, [this](ChartContext& context, GraphicsPort* port) {
        DrawTheGasPointChart(this, context, port, &ViewerChartFamilies::DrawTheNOTUSEDScatter);
    });
}

void ViewerChartFamilies::PrintPageNOTUSEDScatter(PMRect, unsigned long)
{
    // The page rectangle and page number are ignored: the shared page step is simply given the
    // print drawing to run.
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSEDScatterPrintOrPict(); });
}

void ViewerChartFamilies::NewNOTUSEDCombinedTemplate(int16_t depth, int16_t, GDHandle, int, long)
{
    // Differs from the scatter's screen drawer only in the routine passed, so data, axes and hit
    // list are prepared in the same way.
    gascharts_detail::DrawTheGasChartOnScreen(this, depth, false, [this](ChartContext& context, GraphicsPort* port) {
        DrawTheGasPointChart(this, context, port, &ViewerChartFamilies::DrawTheNOTUSEDCombinedTemplate);
    });
}

// The counterpart of the scatter's entry, with its own log text so that the two charts can be told
// apart there.
void ViewerChartFamilies::NewNOTUSEDCombinedTemplateEntry(int16_t depth, int16_t flags, GDHandle device,
                                                             SRefCon viewer)
{
    gascharts_detail::EnterTheGasChart(viewer, "@ gas 11", &ViewerChartFamilies::NewNOTUSEDCombinedTemplate, depth,
                                       flags, device);
}

void ViewerChartFamilies::NewNOTUSEDCombinedTemplatePrintOrPict()
{
    // Passes true where the scatter's print drawer passes false, so the two calls are not
    // interchangeable.
    gascharts_detail::DrawTheGasChartForPrint(this, true, [this](ChartContext& context, GraphicsPort* port) {
        DrawTheGasPointChart(this, context, port, &ViewerChartFamilies::DrawTheNOTUSEDCombinedTemplate);
    });
}

// Goes through the print drawer above, so a printed page and a picture come from the same code.
void ViewerChartFamilies::PrintPageNOTUSEDCombinedTemplate(PMRect, unsigned long)
{
    gascharts_detail::PrintTheGasChartPage(this, [this] { NewNOTUSEDCombinedTemplatePrintOrPict(); });
}
