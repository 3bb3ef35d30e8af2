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
#include "charts/structural/VectorCharts.h"

#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/structural/StructuralChartParts.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/text/NumberText.h"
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
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kVectorUnsetLength = 1.7976931348623156e306;

bool VectorValueDefined(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// Units along x and y scaled so that equal multiples of them span equal pixels: the
// shorter pixel side of the range's rectangle takes the longer side's share.
void EvenOutThePixelUnits(GraphicsPort* port, double xmin, double ymin, double xmax, double ymax, double* ux,
                          double* uy)
{
    Rect range{};
    port->GetRectFromWorldCoordinates(xmin, ymin, xmax, ymax, &range);
    const double dx = std::abs(range.right - range.left), dy = std::abs(range.bottom - range.top);
    if (dx > dy && dy > 0)
        *uy *= dx / dy;
    else if (dx > 0 && dy >= dx)
        *ux *= dy / dx;
}

// The vector scale as the arrows take it: a stored value that is not a usable factor (a
// damaged file) counts as 1.
double UsableVectorScale(double scale) { return scale >= 0 && scale <= 100 ? scale : 1.0; }

}  // namespace

void DrawTheXYVectorChart(ChartContext& c, GraphicsPort* port)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    int32_t picks[4] = {chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]};
    if (!OpenTheChartDrawing(c, picks, 3, output, port, true)) return;
    const bool fourth = picks[3] >= 0 && (c.services.GetPallettesCheckBoxValue(1) || c.services.GetPallettesCheckBoxValue(2));
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(c, picks, fourth ? 4 : 3, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    BinaryChartRanges r;
    c.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    const long n = data->GetNumberOfDefinedObjects();
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    char font[] = "Helvetica";
    if (!DrawTheXYVectorScatter(c, port, r.xMin, r.xMax, r.yMin, r.yMax, r.xStep, r.yStep, font,
                                   static_cast<BXFontStyle>(0), 10, c.services.CurrentAxis(), data->GetTheObjectList(),
                                   data->GetDefinedDFPArrays(), data->GetDefinedArrayIndex(),
                                   data->GetDefinedObjectNames(), r.drawingMode, hits, n, data.get(), 1))
        SendCharMessage("Plot failed");
}

namespace {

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

int DrawTheXYVectorScatter(ChartContext& c, GraphicsPort* port, double xmin, double xmax, double ymin, double ymax,
                           double xstep, double ystep, char* fontName, BXFontStyle style, int size, AxisProperty* axes,
                           ObjectParameters** objects, double** arrays, int32_t* indices, char** names, int axisMode,
                           ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data, int registerAxes)
{
    auto& chart = c.chart;
    const bool screen = c.output == ChartOutput::Screen;
    BXVirtualDataBase* view = chart.dataView;
    // 1. to 3. World with the margins (the group's when the chart belongs to one), axes and
    // their click targets; 4. the plot rectangle and the filter regions in it.
    const double fx = *c.pass.thematicMarginFractionX >= 0 ? *c.pass.thematicMarginFractionX : chart.borderX;
    const double fy = *c.pass.thematicMarginFractionY >= 0 ? *c.pass.thematicMarginFractionY : chart.borderY;
    Rect plot{};
    DFPRect world{};
    SetUpTheTwoAxisChart(c, port, xmin, xmax, ymin, ymax, xstep, ystep, fx, fy, fontName, style, size,
                         axisMode != 0 ? axes : nullptr, registerAxes != 0, &plot, &world);
    if (axisMode == 100 && axes) {
        port->EndDrawing();
        return 1;
    }
    char* xName = view ? view->GetPointerToVariableName(chart.picks[0]) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
    if (!DrawTheMatchingFilterRegions(c, port, plot, xName, yName, "@ ty 6y")) {
        port->EndDrawing();
        return 0;
    }
    // 5. The local markers' groups.
    ListTheLocalMarkerGroups(c, objects, indices, n);
    const bool local = c.services.LocalMarkersAreInUse() == 1;
    // 6. Points within the plot grown by 3 pixels up and left and 2 down and right are drawn
    // and hit; others are neither. 7. Halos of the selected objects.
    Rect points = plot;
    points.top -= 3, points.left -= 3, points.bottom += 2, points.right += 2;
    std::vector<char> inside;
    EnterTheObjectsInTheClip(port, hits, arrays[0], arrays[1], n, SafeDrawingBox(port), points, indices, objects,
                             &inside);
    SeriesPassInput in;
    DrawTheHalosOfTheEntries(c, &in, port, hits, data, objects, indices, names, points);

    // 8. World units of an arrow of relative length 1: max(dx, dy) / 6.5 pixels either way.
    double ux = (xmax - xmin) / 6.5, uy = (ymax - ymin) / 6.5;
    EvenOutThePixelUnits(port, xmin, ymin, xmax, ymax, &ux, &uy);

    // 9. The components form: angles (geometric, never converted) and magnitudes.
    const bool four = data->GetNumberOfDefinedVariables() >= 4;
    const bool components = four && c.services.GetPallettesCheckBoxValue(2);
    const bool lengths = four && c.services.GetPallettesCheckBoxValue(1);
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
    if (screen && c.services.VectorInformationIsRequested() && *c.pass.activeChart) {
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
        c.services.BuildIfRequiredTheTableXYScatterVector(lines.get());
    }

    // 12. Arrows and, with object markers, the markers on them.
    const bool objectMarkers = c.services.GetPallettesCheckBoxValue(0) != 0;
    const bool compass = c.services.GetPallettesPopupMenuValue(0) == 1 && !components;
    const int headLength = c.services.GetPallettesPopupMenuValue(1), headWidth = c.services.GetPallettesPopupMenuValue(2);
    const int filled = c.services.GetPallettesCheckBoxValue(3) ? 1 : 0;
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
                marker = GetEditableSymbol(object), markerSize = GetEditableSymbolSize(object);
                markerColour = GetObjectSymbolColor(object);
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
            c.services.DrawArrowNew(port, x + hx, y + hy, x - hx, y - hy, headLength, headWidth, filled);
        }
        if (objectMarkers && hasMarker && !WillObjectBeDrawnAsALabelRatherThenSymbol(object))
            if (SymbolMod* m = GetMarkerForPort(marker, port)) {
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(x, y, &h, &vv);
                port->RGBForeColor(&black);
                m->DrawSymbol(h, vv, markerSize, &markerColour);
            }
    }

    // 13. Labels; 14. the legend of the object groups, with object markers only.
    port->PenThickness(1, 1);
    DrawTheSeriesLabels(c, in);
    EndTheTwoAxisChart(c, port, in, objectMarkers);
    return 1;
}

// ---------------------------------------------------------------------------------------
// The gridded vector matrix (45): the angle variables of list 0 as columns, the objects as
// rows from the bottom, one arrow centred in each cell; in the angle-and-radius form each
// angle column takes its lengths from the variable named like it with "_Radius".
//
// Stages: the list (radius columns out, partners found) → the two sets, every row kept →
// the axis record over the cells → world and bare axes, category names and the cell grid
// → the cell scales → hit list and halos → the radius range and the information lines →
// arrows → labels → frame.

bool IsAVectorRadiusColumnName(const char* name)
{
    if (!name) return false;
    static const char kTail[] = "_radius";
    const size_t n = std::strlen(name), t = sizeof kTail - 1;
    for (size_t at = 0; at + t <= n; at++) {
        size_t k = 0;
        while (k < t && std::tolower(static_cast<unsigned char>(name[at + k])) == kTail[k]) k++;
        if (k == t) return at + t == n;   // the first occurrence must end the name
    }
    return false;
}

int VectorMatrixColumns(BXVirtualDataBase* view, const long* list, long n, bool withRadius,
                        std::vector<int32_t>* angles, std::vector<int32_t>* radii)
{
    angles->clear();
    radii->clear();
    if (!withRadius) {
        for (long i = 0; i < n; i++) angles->push_back(static_cast<int32_t>(list[i]));
        return n > 0;
    }
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables) return 0;
    for (long i = 0; i < n; i++) {
        const char* name = view->GetPointerToVariableName(list[i]);
        if (!name) return 0;
        if (IsAVectorRadiusColumnName(name)) continue;
        const std::string partner = std::string(name) + "_Radius";
        const int32_t at = variables->DoesItExistReturnAbsolutePosBinarySearch(partner.c_str());
        if (at < 0) continue;
        angles->push_back(static_cast<int32_t>(list[i]));
        radii->push_back(at);
    }
    return angles->empty() ? 0 : 1;
}

namespace {

void DrawTheVectorMatrixChart(ChartContext& c, GraphicsPort* port, bool withRadius)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    ChartSelectionList list(c.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    {
        std::vector<int32_t> chosen(list.items, list.items + list.count);
        if (view->DateOrTimeInSelectionList(chosen.data(), list.count)) {
            *c.pass.paneProblemKind = 1;
            if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            return;
        }
    }
    std::vector<int32_t> angles, radii;
    if (!VectorMatrixColumns(view, list.items, list.count, withRadius, &angles, &radii)) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const int columns = static_cast<int>(angles.size());
    std::unique_ptr<DefinedDataArrays> angleSet(BuildChartDataArrays(c, angles.data(), columns, port, 0));
    if (!angleSet) return;
    std::unique_ptr<DefinedDataArrays> radiusSet;
    if (withRadius) {
        radiusSet.reset(BuildChartDataArrays(c, radii.data(), columns, port, 0));
        if (!radiusSet) return;
        // Sets that do not match draw nothing.
        if (radiusSet->GetNumberOfDefinedVariables() != angleSet->GetNumberOfDefinedVariables() ||
            radiusSet->GetNumberOfDefinedObjects() != angleSet->GetNumberOfDefinedObjects())
            return;
    }
    c.services.MoveThePortOntoTheChart(port, output);
    const long cols = angleSet->GetNumberOfDefinedVariables(), r = angleSet->GetNumberOfDefinedObjects();
    double xMin = 0, xMax = static_cast<double>(cols), xStep = 1, yMin = 0, yMax = static_cast<double>(r), yStep = 1;
    double lx0 = UNDEFINED_VALUE, lx1 = UNDEFINED_VALUE, ly0 = UNDEFINED_VALUE, ly1 = UNDEFINED_VALUE;
    const int axisMode = c.services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0, &lx1,
                                                            &ly0, &ly1, UNDEFINED_VALUE, UNDEFINED_VALUE,
                                                            UNDEFINED_VALUE, UNDEFINED_VALUE, list.count, -1, nullptr);
    AxisProperty* axes = c.services.CurrentAxis();
    if (axes && axes->HasAllFourItems()) {
        for (AxisPropertyItem* x : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) x->SetMin(0), x->SetMax(xMax = cols);
        for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) y->SetMin(0), y->SetMax(yMax = r);
    }
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(r * cols, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    DrawTheVectorMatrixDiagram(c, angleSet->GetDefinedDFPArrays(), radiusSet ? radiusSet->GetDefinedDFPArrays() : nullptr,
                                  cols, r, angleSet->GetDefinedObjectNames(), angleSet->GetTheObjectList(),
                                  angleSet->GetDefinedArrayIndex(), angleSet.get(), radiusSet.get(), axisMode, 0, 0,
                                  static_cast<double>(cols), static_cast<double>(r), port, hits);
}

// A value in the chart's X variable's format, else as "%g".
std::string VectorMatrixValueText(BXVirtualDataBase* view, long variable, double value)
{
    std::string text = variable >= 0 ? VectorValueInFormat(view, variable, value) : std::string();
    if (text.empty() && VectorValueDefined(value)) {
        char plain[64] = {0};
        realtostr(plain, value);
        text = plain;
    }
    return text;
}

}  // namespace

void DrawTheVectorMatrixInItsFrame(ChartContext& context)
{
    const bool withRadius = context.services.GetPallettesPopupMenuValue(0) != 1;
    DrawTheChartInThePaneFrame(context, [withRadius](ChartContext& c, GraphicsPort* port) {
        DrawTheVectorMatrixChart(c, port, withRadius);
    });
}

void DrawTheVectorMatrixDiagram(ChartContext& c, double** angles, double** radii, long columns, long rows,
                                char** names, ObjectParameters** objects, int32_t* indices, DefinedDataArrays* angleSet,
                                DefinedDataArrays*, int axisMode, double xmin, double ymin, double xmax, double ymax,
                                GraphicsPort* port, ShortXYVectorWithDataPointer* hits)
{
    auto& chart = c.chart;
    const bool screen = c.output == ChartOutput::Screen;
    BXVirtualDataBase* view = chart.dataView;
    const RGBColor black{0, 0, 0};
    // 1. World with the chart's own margins.
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    const double mx = (xmax - xmin) * chart.borderX, my = (ymax - ymin) * chart.borderY;
    port->World(xmin - mx, ymin - my, xmax + mx, ymax + my);
    port->AxisOrientation(0, 0);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    const bool axesShown = chart.axes2DDrawn != 0;

    // 2. Bare axes, then the category names and the cell grid.
    AxisProperty* axes = TheCompleteCurrentAxis(c.services, axisMode != 0);
    if (axes) {
        AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(),
                                      axes->GetRightYAxis()};
        AxisGridType grid[4];
        AxisTickType tick[4];
        DrawTheBareCellAxes(port, axes, items, axesShown, grid, tick);
        // A record made for this drawing: names along X turned upright, solid cell lines.
        if (axisMode > 1) {
            items[0]->SetAxisLabelFontAngle(90);
            grid[0] = grid[2] = kSolidGrid;
            grid[1] = grid[3] = kNoGrid;
        }
        for (int i = 0; i < 4; i++) items[i]->SetAxisTickType(tick[i], kNoTicks);
        if (axesShown) {
            double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE;
            char** variableNames = angleSet ? angleSet->GetDefinedVariableNames() : nullptr;
            for (long j = 0; j < columns; j++)
                if (variableNames && variableNames[j]) c.services.DrawCategoryXLabel(port, j + 0.5, variableNames[j], j, &low, &high);
            char xTitle[] = "X", yTitle[] = "Y";
            c.services.DrawCategoryXTitle(port, xTitle, low, high);
            low = high = UNDEFINED_VALUE;
            for (long j = 0; j < rows; j++)
                if (names && names[j]) c.services.DrawCategoryYLabel(port, j + 0.5, names[j], j, &low, &high);
            c.services.DrawCategoryYTitle(port, yTitle, low, high);
        }
        for (int i = 0; i < 4; i++) items[i]->SetAxisGridType(grid[i], kNoGrid);
        auto cellLines = [&](AxisPropertyItem* item, bool vertical) {
            const int pen = item->GetMajorGridPenthickness();
            RGBColor colour{};
            item->GetMajorColor(&colour);
            port->PenThickness(pen, pen);
            port->RGBForeColor(&colour);
            for (long i = 1; i < (vertical ? columns : rows); i++) {
                ThinnedPolyline line(port, nullptr);
                if (vertical)
                    line.Add(static_cast<double>(i), 0), line.Add(static_cast<double>(i), static_cast<double>(rows));
                else
                    line.Add(0, static_cast<double>(i)), line.Add(static_cast<double>(columns), static_cast<double>(i));
            }
        };
        if (items[0]->GetMajorGridType() != kNoGrid || items[1]->GetMajorGridType() != kNoGrid) cellLines(items[0], true);
        if (items[2]->GetMajorGridType() != kNoGrid || items[3]->GetMajorGridType() != kNoGrid) cellLines(items[2], false);
    } else if (axesShown) {
        port->DrawXYAxis(xmin, ymin, xmax, ymax, 0.2 * (xmax - xmin), 0.2 * (ymax - ymin));
    }
    // 3. Plain text; the axes as click targets, on screen.
    port->SetTextRotationAngle(0);
    if (screen) c.services.BuildAxisRectangles(port, xmin, ymin, xmax, ymax);

    // 4. Cell scales: an arrow of relative length 1 spans the longer pixel side of a cell
    // band, max(dx, dy) / max(C, R), in every direction.
    double sx = 1, sy = 1;
    if (rows > columns)
        sx = static_cast<double>(columns) / static_cast<double>(rows);
    else if (columns > 0)
        sy = static_cast<double>(rows) / static_cast<double>(columns);
    EvenOutThePixelUnits(port, xmin, ymin, xmax, ymax, &sx, &sy);

    // 5. The hit list, column by column, every cell whether it has an arrow or not; the
    // halos of the selected objects at their cell centres.
    const DFPRect safe = SafeDrawingBox(port);
    for (long i = 0; i < columns; i++)
        for (long j = 0; j < rows; j++) {
            int h = kOffTheChart, vv = kOffTheChart;
            if (PtInDFPRect(i + 0.5, j + 0.5, &safe)) port->GetIntegerCoordinates(i + 0.5, j + 0.5, &h, &vv);
            if (!hits->AddNewPair(h, vv, static_cast<int32_t>(j), indices ? indices[j] : 0, objects ? objects[j] : nullptr))
                SendCharMessage("could not add pair");
        }
    SeriesPassInput in;
    in.port = port;
    in.hits = hits;
    in.objects = rows;
    in.series = columns;
    in.objectList = objects;
    in.arrayIndex = indices;
    in.names = names;
    in.objectMarkers = true;
    in.hitRect = Rect{-32767, -32767, 32767, 32767};
    DrawTheSelectionHalos(c, in);
    port->RGBForeColor(&black);

    // 6. and 7. The radius range and, for a request to the active chart on screen, its lines.
    double rMax = -kVectorUnsetLength, rMin = kVectorUnsetLength;
    bool anyRadius = false;
    for (long i = 0; radii && i < columns; i++)
        for (long j = 0; j < rows; j++)
            if (VectorValueDefined(radii[i][j])) {
                anyRadius = true;
                rMax = std::max(rMax, radii[i][j]);
                rMin = std::min(rMin, radii[i][j]);
            }
    if (screen && c.services.VectorInformationIsRequested() && *c.pass.activeChart) {
        std::unique_ptr<SearchableBxNamedObjectList> lines(new (std::nothrow) SearchableBxNamedObjectList());
        if (lines && radii) {
            AddVectorLine(lines.get(), "Min: " + (anyRadius ? VectorMatrixValueText(view, chart.picks[0], rMin) : ""));
            AddVectorLine(lines.get(), "Max: " + (anyRadius ? VectorMatrixValueText(view, chart.picks[0], rMax) : ""));
        } else if (lines) {
            AddVectorLine(lines.get(), "No Magnitudes defined");
        }
        c.services.BuildIfRequiredTheTableXYScatterVector(lines.get());
    }

    // 8. The arrows, centred in their cells.
    const bool compass = c.services.GetPallettesPopupMenuValue(1) == 1;
    const int headLength = c.services.GetPallettesPopupMenuValue(2), headWidth = c.services.GetPallettesPopupMenuValue(3);
    const int filled = c.services.GetPallettesCheckBoxValue(0) ? 1 : 0;
    port->RGBForeColor(&chart.lineColour[0]);
    port->PenThickness(chart.lineWidth[0], chart.lineWidth[0]);
    // Halved terms keep the span of far-apart radii finite.
    const double span = 0.5 * rMax - 0.5 * rMin;
    for (long i = 0; i < columns; i++)
        for (long j = 0; j < rows; j++) {
            const double angle = angles[i][j];
            if (!VectorValueDefined(angle) || (radii && !VectorValueDefined(radii[i][j]))) continue;
            double s = 1;
            if (radii && span > 0) s = (0.5 * radii[i][j] - 0.5 * rMin) / span * 0.9 + 0.05;
            double a = std::fmod(angle, 360.0);
            if (compass) a = GeometricAngleFromStructuralAngleDegrees(a);
            const double x = i + 0.5, y = j + 0.5;
            const double hx = COS_DEG(a) * 0.5 * sx * s, hy = SIN_DEG(a) * 0.5 * sy * s;
            c.services.DrawArrowNew(port, x + hx, y + hy, x - hx, y - hy, headLength, headWidth, filled);
        }

    // 9. Labels of the objects that show their names, at the first column's cells.
    port->PenThickness(1, 1);
    in.entryCount = rows;
    DrawTheSeriesLabels(c, in);
    // 10. The frame.
    if (axesShown && axes) port->DrawXYAxisFrameOnly(axes);
    port->RGBForeColor(&black);
    port->EndDrawing();
}
