// The X-Y vector chart (46): one arrow per object, centred on its (X, Y) point on ordinary
// axes, pointing along an angle variable (compass or geometric degrees) or along the
// direction of its h and v components, of one common length or of a length relative to
// the longest; object markers on the arrows, halos, labels, the group legend and the
// "Vector Information" lines.
//
// Stages: picks and arrays (X, Y, angle or h, and the length or v when the options ask
// for it) → ranges and the axis record → world and axes → filter regions in the plot →
// the point rectangle and the hit list → halos → angles from the components → relative
// lengths → the information lines → arrows and markers → labels → legend.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartEntryPoints.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kVectorUnsetLength = 1.7976931348623156e306;

bool VectorValueDefined(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// The vector scale as the arrows take it: a stored value that is not a usable factor (a
// damaged file) counts as 1.
double UsableVectorScale(double scale) { return scale >= 0 && scale <= 100 ? scale : 1.0; }

void DrawTheXYVectorChart(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output)
{
    auto& chart = v->chart;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    int32_t picks[4] = {chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]};
    if (!ChartVariablesAreChosen(v, picks, 3, output, port)) return;
    if (!v->OKToUseSelectedVariablesForChart()) {
        if (screen) v->DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const bool fourth = picks[3] >= 0 && (v->GetPallettesCheckBoxValue(1) || v->GetPallettesCheckBoxValue(2));
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(v, picks, fourth ? 4 : 3, output, port));
    if (!data) return;
    MoveThePortOntoTheChart(v, port, output);
    BinaryChartRanges r;
    ObtainTheBinaryChartRanges(v, data.get(), output, &r);
    const long n = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = TheChartHitList(v, n, output);
    if (!hits) return;
    SeriesHitListRelease release{v, hits};
    char font[] = "Helvetica";
    if (!v->DrawTheXYVectorScatter(port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, font,
                                   static_cast<BXFontStyle>(0), 10, v->drawing.currentAxis, data->GetTheObjectList(),
                                   data->GetDefinedDFPArrays(), data->GetDefinedArrayIndex(),
                                   data->GetDefinedObjectNames(), r.drawingMode, hits, n, data.get(), 1))
        SendCharMessage("Plot failed");
}

// A number in the variable's own format ("" for none or the undefined value).
std::string VectorValueInFormat(BXVirtualDataBase* view, long variable, double value)
{
    if (!VectorValueDefined(value)) return "";
    char* text = view ? view->CreateValueStringFromProvidedRangeUseVarFormat(variable, value) : nullptr;
    std::string out = text ? text : "";
    delete[] text;
    return out;
}

void AddVectorLine(SearchableBxNamedObjectList* list, const std::string& text)
{
    int ok = 0;
    list->Insert(text.c_str(), &ok);
}

const char* VectorVariableName(BXVirtualDataBase* view, long variable)
{
    const char* name = view && variable >= 0 ? view->GetPointerToVariableName(variable) : nullptr;
    return name ? name : "";
}

}  // namespace

void VectorAngleAndLengthFromComponents(double h, double v, double* angle, double* length)
{
    if (!VectorValueDefined(h) || !VectorValueDefined(v) || (h == 0 && v == 0)) {
        *angle = UNDEFINED_VALUE;
    } else if (h == 0) {
        *angle = v > 0 ? 90 : 270;
    } else if (v == 0) {
        *angle = h >= 0 ? 0 : 180;
    } else {
        *angle = std::atan2(v, h) * 180.0 / M_PI;
    }
    if (length) *length = VectorValueDefined(h) && VectorValueDefined(v) ? std::hypot(h, v) : UNDEFINED_VALUE;
}

int BXGraphicsViewerWindow::DrawTheXYVectorScatter(GraphicsPort* port, double xmin, double xmax, double ymin,
                                                   double ymax, double xstep, double ystep, char* fontName,
                                                   BXFontStyle style, int size, AxisProperty* axes,
                                                   ObjectParameters** objects, double** arrays, int32_t* indices,
                                                   char** names, int axisMode, ShortXYVectorWithDataPointer* hits,
                                                   long n, DefinedDataArrays* data, int registerAxes)
{
    const bool screen = !drawing.renderingOutput;
    BXVirtualDataBase* view = chart.dataView;
    // 1. World with the margins (the group's when the chart belongs to one).
    port->BeginDrawing(GetWindowPtr(), 1);
    const double fx = ThematicMarginFractionX >= 0 ? ThematicMarginFractionX : chart.borderX;
    const double fy = ThematicMarginFractionY >= 0 ? ThematicMarginFractionY : chart.borderY;
    const double mx = (xmax - xmin) * fx, my = (ymax - ymin) * fy;
    port->World(xmin - mx, ymin - my, xmax + mx, ymax + my);
    port->AxisOrientation(0, 0);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(size);

    // 2. Axes.
    char* xName = view ? view->GetPointerToVariableName(chart.picks[0]) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
    char empty[1] = {0};
    if (axisMode != 0 && axes) {
        if (chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        if (axisMode == 100) {
            port->EndDrawing();
            return 1;
        }
    } else {
        if (chart.axes2DDrawn) port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        port->SetFont(fontName);
        port->SetFontStyle(style);
        port->SetTextSize(size);
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, xName ? xName : empty, yName ? yName : empty);
    }
    // 3. The axes as click targets: the screen's alone.
    if (registerAxes && screen) BuildAxisRectangles(port, xmin, ymin, xmax, ymax);
    port->SetTextRotationAngle(0);
    port->PenThickness(1, 1);

    // 4. The plot rectangle and the filter regions in it.
    Rect plot{};
    DFPRect world{ymax, ymin, xmin, xmax};
    if (axisMode != 0 && axes)
        port->FillInAxisClipQuickDrawRect(axes, &plot, &world);
    else
        port->GetRectFromWorldCoordinates(xmin, ymin, xmax, ymax, &plot);
    if (!DrawTheMatchingFilterRegions(this, port, plot, xName, yName, "@ ty 6y")) {
        port->EndDrawing();
        return 0;
    }

    // 5. The local markers' groups.
    std::vector<long> order(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) order[static_cast<size_t>(i)] = indices ? indices[i] : i;
    long uniqueCount = 0;
    int largest = 0;
    ObjectParameters** unique =
        objects && n > 0 ? CreateListOfAllTheUniqueObjects(objects, n, order.data(), &uniqueCount, &largest) : nullptr;
    if (unique) EnsureThatTheLocalMarkerListIsLongEnaugh(uniqueCount, unique);
    delete[] unique;
    const bool local = LocalMarkersAreInUse() == 1;

    // 6. Points within the plot grown by 3 pixels up and left and 2 down and right are drawn
    // and hit; others are neither.
    Rect points = plot;
    points.top -= 3, points.left -= 3, points.bottom += 2, points.right += 2;
    const DFPRect safe = SafeDrawingBox(port);
    std::vector<int> pixelH(static_cast<size_t>(n)), pixelV(static_cast<size_t>(n));
    std::vector<char> inside(static_cast<size_t>(n), 0);
    for (long i = 0; i < n; i++) {
        const double x = arrays[0][i], y = arrays[1][i];
        if (!PtInDFPRect(x, y, &safe)) continue;
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(x, y, &h, &vv);
        const Point p{static_cast<int16_t>(std::clamp(vv, -32768, 32767)),
                      static_cast<int16_t>(std::clamp(h, -32768, 32767))};
        if (!PtInRect(p, &points)) continue;
        inside[static_cast<size_t>(i)] = 1;
        pixelH[static_cast<size_t>(i)] = h, pixelV[static_cast<size_t>(i)] = vv;
        if (!hits->AddNewPair(h, vv, static_cast<int32_t>(i), indices ? indices[i] : 0, objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
    }
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data, 1);
    in.objectList = objects;
    in.arrayIndex = indices;
    in.names = names;
    in.objectMarkers = true;
    in.hitRect = points;

    // 7. Halos of the selected objects.
    const RGBColor halo = SeriesSelectionColour();
    port->RGBForeColor(&halo, static_cast<float>(window.translucentOpacity));
    DrawTheSeriesHalos(this, in);

    // 8. World units of an arrow of relative length 1: max(dx, dy) / 6.5 pixels either way.
    double ux = (xmax - xmin) / 6.5, uy = (ymax - ymin) / 6.5;
    Rect range{};
    port->GetRectFromWorldCoordinates(xmin, ymin, xmax, ymax, &range);
    const double dx = std::abs(range.right - range.left), dy = std::abs(range.bottom - range.top);
    if (dx > dy && dy > 0)
        uy *= dx / dy;
    else if (dx > 0 && dy >= dx)
        ux *= dy / dx;

    // 9. The components form: angles (geometric, never converted) and magnitudes.
    const bool four = data->GetNumberOfDefinedVariables() >= 4;
    const bool components = four && GetPallettesCheckBoxValue(2);
    const bool lengths = four && GetPallettesCheckBoxValue(1);
    if (components)
        for (long i = 0; i < n; i++) {
            double angle = 0, length = 0;
            VectorAngleAndLengthFromComponents(arrays[2][i], arrays[3][i], &angle, &length);
            if (lengths) arrays[3][i] = length;
            arrays[2][i] = angle;
        }

    // 10. Lengths relative to the longest; none usable, all full.
    double lMax = -kVectorUnsetLength, lMin = kVectorUnsetLength;
    bool reset = false;
    if (lengths) {
        bool any = false;
        for (long i = 0; i < n; i++)
            if (VectorValueDefined(arrays[3][i])) {
                any = true;
                lMax = std::max(lMax, arrays[3][i]);
                lMin = std::min(lMin, arrays[3][i]);
            }
        if (!any || lMax <= 0 || lMin < 0) {
            reset = true;
            for (long i = 0; i < n; i++) arrays[3][i] = 1;
            lMax = 1;
        }
    }

    // 11. The "Vector Information" lines, for a request to the active chart on screen. A
    // reset leaves no extremes to tell: their lines stay empty.
    if (screen && requests.vectorSummaryTableRequest && drawing.drawingActiveChart) {
        std::unique_ptr<SearchableBxNamedObjectList> lines(new (std::nothrow) SearchableBxNamedObjectList());
        if (lines) {
            const long third = chart.picks[2], forth = chart.picks[3];
            if (components)
                AddVectorLine(lines.get(), std::string("Angle from: ") + VectorVariableName(view, third) + " & " + VectorVariableName(view, forth));
            else
                AddVectorLine(lines.get(), std::string("Angle: ") + VectorVariableName(view, third));
            if (lengths) {
                if (components)
                    AddVectorLine(lines.get(), std::string("Length from: ") + VectorVariableName(view, third) + " & " + VectorVariableName(view, forth));
                else
                    AddVectorLine(lines.get(), std::string("Length: ") + VectorVariableName(view, forth));
                AddVectorLine(lines.get(), "Min: " + (reset ? std::string() : VectorValueInFormat(view, forth, lMin)));
                AddVectorLine(lines.get(), "Max: " + (reset ? std::string() : VectorValueInFormat(view, forth, lMax)));
            }
        }
        BuildIfRequiredTheTableXYScatterVector(lines.get());
    }

    // 12. Arrows and, with object markers, the markers on them.
    const bool objectMarkers = GetPallettesCheckBoxValue(0) != 0;
    const bool compass = GetPallettesPopupMenuValue(0) == 1 && !components;
    const int headLength = GetPallettesPopupMenuValue(1), headWidth = GetPallettesPopupMenuValue(2);
    const int filled = GetPallettesCheckBoxValue(3) ? 1 : 0;
    const double scale = UsableVectorScale(chart.sliderSettings[kVectorScaleSlider]);
    port->PenThickness(chart.lineWidth[0], chart.lineWidth[0]);
    const RGBColor black{0, 0, 0};
    for (long i = 0; i < n; i++) {
        if (!inside[static_cast<size_t>(i)]) continue;
        ObjectParameters* object = objects ? objects[i] : nullptr;
        RGBColor colour = chart.lineColour[0];
        int marker = 0, markerSize = 0;
        RGBColor markerColour = black;
        bool hasMarker = false;
        if (objectMarkers && object) {
            if (local) {
                marker = object->editableSymbol, markerSize = object->editableSymbolSize;
                markerColour = object->symbolColor;
                hasMarker = true;
            } else if (view) {
                hasMarker = view->GetOriginColorAndMarkerForObject(indices ? indices[i] : i, &markerColour, &marker,
                                                                   &markerSize) >= 0;
            }
            if (hasMarker) colour = markerColour;
        }
        port->RGBForeColor(&colour);
        const double x = arrays[0][i], y = arrays[1][i];
        const double angle = arrays[2][i];
        const double s = lengths ? (VectorValueDefined(arrays[3][i]) && lMax > 0 ? arrays[3][i] / lMax : 0) : 1;
        if (!VectorValueDefined(angle) || (lengths && !(s > 0))) {
            port->PortMoveto(x, y);
            port->Drawto(x, y);
            if (VectorValueDefined(angle)) continue;   // a length of none: no marker either
        } else {
            double a = std::fmod(angle, 360.0);
            if (compass) a = GeometricAngleFromStructuralAngleDegrees(a);
            const double hx = COS_DEG(a) * 0.5 * s * ux * scale, hy = SIN_DEG(a) * 0.5 * s * uy * scale;
            DrawArrowNew(port, x + hx, y + hy, x - hx, y - hy, headLength, headWidth, filled);
        }
        if (objectMarkers && hasMarker && !WillObjectBeDrawnAsALabelRatherThenSymbol(object))
            if (SymbolMod* m = GetMarkerForPort(marker, port)) {
                port->RGBForeColor(&black);
                m->DrawSymbol(pixelH[static_cast<size_t>(i)], pixelV[static_cast<size_t>(i)], markerSize, &markerColour);
            }
    }

    // 13. Labels.
    port->PenThickness(1, 1);
    DrawTheSeriesLabels(this, in);
    // 14. Legend of the object groups, with object markers only.
    port->RGBForeColor(&black);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (chart.legendOn && objectMarkers)
        DrawTheSeriesLegendStep(this, in, nullptr, nullptr);
    else
        drawing.chartLegendDrawn[0] = 0;
    port->SwitchOffTeporaryLinearMode();
    return 1;
}

void BXGraphicsViewerWindow::NewXYVectorScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ 9431425nllbk");
        return;
    }
    reinterpret_cast<BXGraphicsViewerWindow*>(viewer)->NewXYVectorScatter(depth, flags, device, 0, -1);
}

void BXGraphicsViewerWindow::NewXYVectorScatter(int16_t depth, int16_t, GDHandle, int, long)
{
    DrawTheChartOnScreen(this, depth, [](BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output) {
        DrawTheXYVectorChart(v, port, output);
    });
}

void BXGraphicsViewerWindow::NewXYVectorScatterPrintOrPict()
{
    DrawTheChartForPrint(this, [](BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output) {
        DrawTheXYVectorChart(v, port, output);
    });
}

void BXGraphicsViewerWindow::PrintPageXYVectorScatter(PMRect, unsigned long)
{
    RunTheChartPagePrint(this, &BXGraphicsViewerWindow::NewXYVectorScatterPrintOrPict);
}
