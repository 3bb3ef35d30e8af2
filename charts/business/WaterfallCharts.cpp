// The waterfall charts: several series over one position variable, series 0 at the front
// and each further series shifted obliquely up and to the right, so the chart reads as a
// shallow stack seen from the front. Chart 133 draws each series as a line, 140 as an area
// down to its own floor line, 144 joins neighbouring series into a surface coloured by
// height and closed by a front and an end face.
//
// One drawing, on screen and for output alike: the series (two or more of one kind, in the
// user's order, optionally reversed) and the positions; the data (line and area: rows with
// a position and some series value; surface: complete rows); the ranges and the axis
// property; the world, extended by the depth sliders; the floor and walls with their grids;
// the series from the back, one hit entry per row and series (none on the surface); the
// series names; the selection discs, markers and labels; the legend (series lines, swatches
// or the colour bar). Output drawings build a scratch hit list.
#include "charts/business/WaterfallCharts.h"

#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/LegendOrderMaps.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <numeric>
#include <vector>

WaterfallForm WaterfallFormOf(int chartType)
{
    return chartType == bx_WaterFallAreaSeriesDiagram   ? WaterfallForm::Area
        : chartType == bx_WaterFallPseudoSurfaceDiagram ? WaterfallForm::Surface
                                                        : WaterfallForm::Line;
}

std::vector<double> WaterfallGridValues(double minStart, double maxStop, double step, double low, double high)
{
    std::vector<double> out;
    if (!(step > 0) || !std::isfinite(minStart) || !std::isfinite(maxStop)) return out;
    if (minStart > low && minStart < high) out.push_back(minStart);
    // A step too small for the range stops after a few thousand lines.
    for (long k = 1; k < 4096; k++) {
        const double y = minStart + k * step;
        if (!(y <= maxStop)) break;
        if (y >= high) continue;
        if (y > low) out.push_back(y);
    }
    return out;
}

namespace {

enum WaterfallBox { kWalls = 0, kSeriesGrid = 1, kSeriesNames = 2, kGradient = 3 };

const RGBColor kFloorGrey{0x8FFF, 0x8FFF, 0x8FFF}, kWallGrey{0xDFFF, 0xDFFF, 0xDFFF}, kBlack{0, 0, 0};

// A closed world polygon through the points, filled and, with a line colour, outlined.
void WaterfallPolygon(GraphicsPort* port, const std::vector<DFPXYPoint>& points, const RGBColor& fill,
                      const RGBColor* line)
{
    if (points.size() < 2 || !port->InsertPolygonInStream()) return;
    port->PortMoveto(points[0].x, points[0].y);
    for (size_t k = 1; k < points.size(); k++) port->Drawto(points[k].x, points[k].y);
    port->Drawto(points[0].x, points[0].y);
    port->ClosePolygon();
    if (line)
        port->FillAndStrokePolygon(&fill, nullptr, line);
    else
        port->FillPolygon(&fill, nullptr);
    port->DeletePolygon();
}

void WaterfallLine(GraphicsPort* port, std::initializer_list<DFPXYPoint> points)
{
    auto it = points.begin();
    port->StartStackingLineDrawingCommands(it->x, it->y);
    for (++it; it != points.end(); ++it) port->StackNewLineNode(it->x, it->y);
    port->DrawPolyLine(nullptr);
}

// What the passes of one drawing share.
struct Waterfall {
    ChartContext* c = nullptr;
    GraphicsPort* port = nullptr;
    bool screen = true;
    WaterfallForm form = WaterfallForm::Line;
    long n = 0, P = 0;
    double xmin = 0, xmax = 1, zmin = 0, zmax = 1, dx = 0, dy = 0;
    AxisProperty* axes = nullptr;
    double** arrays = nullptr;
    std::vector<int32_t> order;   // rows by position
    double Depth(long j) const { return n > 1 ? static_cast<double>(j) / static_cast<double>(n - 1) : 0; }
};

// The floor, the walls, their edges and grids, and the lines at the intermediate series.
void DrawTheWallsAndAxes(const Waterfall& w, bool walls, bool seriesGrid)
{
    GraphicsPort* port = w.port;
    AxisPropertyItem* lowerX = w.axes->GetLowerXAxis();
    AxisPropertyItem* leftY = w.axes->GetLeftYAxis();
    const double x0 = w.xmin, x1 = w.xmax, z0 = w.zmin, z1 = w.zmax, dx = w.dx, dy = w.dy;
    if (walls) {
        port->PenThickness(255, 255);
        WaterfallPolygon(port, {{x0, z0}, {x0 + dx, z0 + dy}, {x1 + dx, z0 + dy}, {x1, z0}}, kFloorGrey, nullptr);
        WaterfallPolygon(port, {{x0, z1}, {x0 + dx, z1 + dy}, {x0 + dx, z0 + dy}, {x0, z0}}, kWallGrey, nullptr);
        WaterfallPolygon(port, {{x0 + dx, z1 + dy}, {x1 + dx, z1 + dy}, {x1 + dx, z0 + dy}, {x0 + dx, z0 + dy}},
                         kWallGrey, nullptr);
    }
    // The axes without their grids, which go onto the walls instead.
    const AxisGridType xMajor = lowerX->GetMajorGridType(), xMinor = lowerX->GetMinorGridType();
    const AxisGridType yMajor = leftY->GetMajorGridType(), yMinor = leftY->GetMinorGridType();
    lowerX->SetAxisGridType(2, 2);
    leftY->SetAxisGridType(2, 2);
    port->DrawXYAxis(w.axes);
    port->SetAxisCoordinateSystem(w.axes, kLowerXAxis, kLeftYAxis);
    lowerX->SetAxisGridType(xMajor, xMinor);
    leftY->SetAxisGridType(yMajor, yMinor);
    if (!walls) return;
    RGBColor colour{};
    lowerX->GetAxisColor(&colour);
    port->PenThickness(255, 255);
    port->RGBForeColor(&colour);
    WaterfallLine(port, {{x0, z0}, {x0 + dx, z0 + dy}, {x1 + dx, z0 + dy}, {x1, z0}});
    WaterfallLine(port, {{x0, z1}, {x0 + dx, z1 + dy}, {x0 + dx, z0 + dy}});
    WaterfallLine(port, {{x0 + dx, z1 + dy}, {x1 + dx, z1 + dy}, {x1 + dx, z0 + dy}});
    auto gridPen = [&](AxisPropertyItem* item) {
        RGBColor major{};
        item->GetMajorColor(&major);
        port->PenThickness(item->GetMajorGridPenthickness(), item->GetMajorGridPenthickness());
        port->RGBForeColor(&major);
    };
    if (leftY->GetAxisLogLabelBehavior() == 0 && yMajor == 0 && leftY->GetStep() > (z1 - z0) / 500) {
        gridPen(leftY);
        for (double y : WaterfallGridValues(leftY->GetMinStart(), leftY->GetMaxStop(), leftY->GetStep(), z0, z1))
            WaterfallLine(port, {{x0, y}, {x0 + dx, y + dy}, {x1 + dx, y + dy}});
    }
    if (lowerX->GetAxisLogLabelBehavior() == 0 && xMajor == 0 && lowerX->GetStep() > (x1 - x0) / 500) {
        gridPen(lowerX);
        for (double x : WaterfallGridValues(lowerX->GetMinStart(), lowerX->GetMaxStop(), lowerX->GetStep(), x0, x1))
            WaterfallLine(port, {{x, z0}, {x + dx, z0 + dy}, {x + dx, z1 + dy}});
    }
    if (seriesGrid && w.n > 2) {
        gridPen(leftY);
        for (long j = 1; j <= w.n - 2; j++) {
            const double t = w.Depth(j);
            WaterfallLine(port, {{x1 + t * dx, z0 + t * dy}, {x0 + t * dx, z0 + t * dy}, {x0 + t * dx, z1 + t * dy}});
        }
    }
    port->SetAxisCoordinateSystem(w.axes, kLowerXAxis, kLeftYAxis);
}

// The line and area series from the back, one hit entry a row and series.
void DrawTheWaterfallSeries(Waterfall& w, SeriesPassInput& in, const long* variables, bool gradient)
{
    ChartContext& c = *w.c;
    GraphicsPort* port = w.port;
    BXVirtualDataBase* view = c.chart.dataView;
    const bool area = w.form == WaterfallForm::Area;
    const uint8_t* user = c.chart.orderMaps[kOrderMapLine];
    const RGBColor* spread = gradient ? c.services.GetPointerToViewersZmapColorPaletteManipulatedToN(w.n) : nullptr;
    // A reversed axis turns its offset round.
    int flipX = 0, flipY = 0;
    port->GetAxisOrientation(&flipX, &flipY);
    std::vector<double> px(static_cast<size_t>(w.P)), py(static_cast<size_t>(w.P));
    // The halo and label passes run only where some plotted row is selected or named.
    in.anySelected = in.anyNamed = false;
    for (long j = w.n - 1; j >= 0; j--) {
        const double t = w.Depth(j);
        const double ox = (flipX ? -1 : 1) * t * w.dx, oy = (flipY ? -1 : 1) * t * w.dy;
        const int g = user[j & 255];
        view->FillInIfAppropriateTheVariablesGraphicProperties(
            variables[j], g, c.chart.lineWidth, c.chart.lineType, area ? c.chart.lineColour : nullptr,
            area ? nullptr : c.chart.lineColour, c.chart.markerColour, nullptr, nullptr, c.mirrors.markerTables[0],
            c.chart.markerSizeStep, c.chart.markersShown);
        if (gradient) {
            // The gradient holds at most 255 colours; slots beyond take its last.
            if (spread) c.chart.lineColour[g] = spread[std::min<long>(g, std::min<long>(w.n, 255) - 1)];
            if (!w.screen) {
                c.chart.lineWidth[g] = static_cast<uint8_t>(c.chart.frameLineThickness);
                c.chart.lineType[g] = static_cast<uint8_t>(c.chart.frameLineType);
            }
        }
        RGBColor colour = c.chart.lineColour[g];
        if (area && gradient && !w.screen)
            c.services.Viewer_FillInContourColorFromZMap(0, static_cast<double>(w.n - 1), static_cast<double>(j),
                                                         &colour);
        port->RGBForeColor(&colour);
        port->RGBTextColor(&colour);
        const int pen = area ? c.chart.frameLineThickness : c.chart.lineWidth[g];
        port->PenThickness(pen, pen);
        const bool drawn = c.chart.lineType[g] != kNoSeriesLine;
        const double* values = w.arrays[j];
        // The points in the rows' order, so each row's record is reached in turn; the hit
        // list and the line still take them by position.
        for (long row = 0; row < w.P; row++) {
            const double value = values[row];
            px[static_cast<size_t>(row)] = w.arrays[w.n][row] + ox;
            py[static_cast<size_t>(row)] = value != UNDEFINED_VALUE && std::isfinite(value) ? value + oy : UNDEFINED_VALUE;
        }
        const SeriesRowMarks marks = PlotTheSeriesPoints(in, px.data(), py.data(), w.order.data(), w.P);
        in.anySelected = in.anySelected || marks.selected;
        in.anyNamed = in.anyNamed || marks.named;
        ThinnedPolyline line(port, SeriesDashMask(c, c.chart.lineType[g]));
        std::vector<double> ax, ay;
        for (const int32_t row : w.order) {
            const double value = values[row];
            if (value == UNDEFINED_VALUE || !std::isfinite(value) || !drawn) continue;
            const double x = px[static_cast<size_t>(row)], y = py[static_cast<size_t>(row)];
            if (area) {
                ax.push_back(x);
                ay.push_back(y);
            } else {
                line.Add(x, y);
            }
        }
        if (area && !ax.empty()) {
            const double floor = w.zmin + oy;
            ax.push_back(ax.back());
            ay.push_back(floor);
            ax.push_back(ax.front());
            ay.push_back(floor);
            std::vector<DFPXYPoint> kept;
            if (ThinTheAreaVertices(port, ax.data(), ay.data(), static_cast<long>(ax.size()), &kept, true)) {
                KeepEachPixelRunsExtremes(port, &kept, true);
                WaterfallPolygon(port, kept, colour, &colour);
            }
            else if (ax.size() == 3) {
                // One point: its line down to the floor.
                ThinnedPolyline down(port, nullptr);
                down.Add(ax[0], ay[0]);
                down.Add(ax[0], floor);
            }
        }
    }
}

// The surface: quadrilaterals between neighbouring series from the back, coloured by the
// mean of their corners, then the front face under series 0 and the end face at the last
// row. No hit entries.
void DrawTheWaterfallSurface(const Waterfall& w)
{
    ChartContext& c = *w.c;
    GraphicsPort* port = w.port;
    if (w.order.empty()) return;
    port->PenThickness(c.chart.frameLineThickness, c.chart.frameLineThickness);
    const RGBColor outline = c.chart.controlColour, fill = c.chart.fillColour;
    const double* x = w.arrays[w.n];
    for (long j = w.n - 1; j >= 1; j--) {
        const double t1 = w.Depth(j), t0 = w.Depth(j - 1);
        const double *z1 = w.arrays[j], *z0 = w.arrays[j - 1];
        for (size_t k = 0; k + 1 < w.order.size(); k++) {
            const int32_t a = w.order[k], b = w.order[k + 1];
            RGBColor colour{};
            c.services.Viewer_FillInContourColorFromZMap(w.zmin, w.zmax, (z1[a] + z1[b] + z0[b] + z0[a]) * 0.25,
                                                         &colour);
            const double qx[4] = {x[a] + t1 * w.dx, x[b] + t1 * w.dx, x[b] + t0 * w.dx, x[a] + t0 * w.dx};
            const double qy[4] = {z1[a] + t1 * w.dy, z1[b] + t1 * w.dy, z0[b] + t0 * w.dy, z0[a] + t0 * w.dy};
            std::vector<DFPXYPoint> kept;
            if (ThinTheAreaVertices(port, qx, qy, 4, &kept, false)) WaterfallPolygon(port, kept, colour, &outline);
        }
    }
    const int32_t first = w.order.front(), last = w.order.back();
    std::vector<double> fx{x[first]}, fy{w.zmin};
    for (const int32_t row : w.order) {
        fx.push_back(x[row]);
        fy.push_back(w.arrays[0][row]);
    }
    fx.push_back(x[last]);
    fy.push_back(w.zmin);
    std::vector<DFPXYPoint> kept;
    if (ThinTheAreaVertices(port, fx.data(), fy.data(), static_cast<long>(fx.size()), &kept, true)) {
        KeepEachPixelRunsExtremes(port, &kept, true);
        WaterfallPolygon(port, kept, fill, &outline);
    }
    std::vector<double> ex{x[last] + w.dx}, ey{w.zmin + w.dy};
    for (long j = w.n - 1; j >= 0; j--) {
        const double t = w.Depth(j);
        ex.push_back(x[last] + t * w.dx);
        ey.push_back(w.arrays[j][last] + t * w.dy);
    }
    ex.push_back(x[last]);
    ey.push_back(w.zmin);
    if (ThinTheAreaVertices(port, ex.data(), ey.data(), static_cast<long>(ex.size()), &kept, false))
        WaterfallPolygon(port, kept, fill, &outline);
}

// The surface keeps no hit entries, but a row whose point of some series lies in the plot
// is drawn, and loses its out-of-range flag.
void ClearTheSurfaceRowsInView(const Waterfall& w, const SeriesPassInput& in)
{
    if (!in.objectList) return;
    for (long row = 0; row < w.P; row++) {
        ObjectParameters* o = in.objectList[row];
        if (!o) continue;
        for (long j = 0; j < w.n; j++) {
            const double t = w.Depth(j);
            if (PtInDFPRect(w.arrays[w.n][row] + t * w.dx, w.arrays[j][row] + t * w.dy, &in.world)) {
                ClearBelongsToOutOfValueRangeBitOn(o);
                break;
            }
        }
    }
}

// The series names at the right ends of their floor lines, in the right Y axis's label font.
void DrawTheSeriesNames(const Waterfall& w, char** names)
{
    GraphicsPort* port = w.port;
    AxisPropertyItem* rightY = w.axes->GetRightYAxis();
    AxisPropertyItem* lowerX = w.axes->GetLowerXAxis();
    if (!rightY || !lowerX) return;
    port->PenThickness(lowerX->GetMajorGridPenthickness(), lowerX->GetMajorGridPenthickness());
    port->SetFont(rightY->GetPointerToLabelFontName());
    port->SetTextSize(rightY->GetLabelPointSize());
    port->SetFontStyle(rightY->GetLabelStyle());
    RGBColor colour{};
    rightY->GetLabelColor(&colour);
    port->RGBForeColor(&colour);
    port->RGBTextColor(&colour);
    const int every = std::max(1, rightY->GetSkipEveryWhichLabel());
    const int wA = port->GetStringWidth("A"), h = static_cast<int>(port->GetStringHeight("A") * 0.5);
    const int g = static_cast<int>(wA * 0.75);
    for (long j = 0; j < w.n; j++) {
        const double t = w.Depth(j);
        port->PortMoveto(w.xmax + t * w.dx, w.zmin + t * w.dy);
        port->lineR(wA, 0);
        port->moveR(g, h);
        if (j % every == 0 && names[j]) port->DrawCharStr(names[j]);
    }
}

// Discs over the selected objects' points, then (line form) the markers and labels.
void DrawTheWaterfallPointPasses(const Waterfall& w, const SeriesPassInput& in, char** objectNames)
{
    ChartContext& c = *w.c;
    GraphicsPort* port = w.port;
    ShortXYVectorWithDataPointer* hits = in.hits;
    if (!hits || w.P < 1) return;
    auto slotOf = [&](int32_t e) { return static_cast<int>((w.n - 1 - e / w.P) & 255); };
    const RGBColor selection = c.services.SeriesSelectionColour();
    port->PenThickness(1, 1);
    port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
    for (int32_t e = 0; in.anySelected && e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        if (!o || h == kOffTheChart || !IsSelected(o)) continue;
        const int s = slotOf(e);
        SymbolMod* symbol = GetMarkerForPort(c.mirrors.markerTables[0][s], port);
        if (!symbol) continue;
        Rect r{};
        symbol->FillInSymbolLocation(h, vv, c.chart.markerSizeStep[s], &r);
        port->PaintCircleWithFixedTransparency(&r);
    }
    port->RGBForeColor(&kBlack);
    if (w.form != WaterfallForm::Line) return;
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        hits->GetXAndYAndData(e, &h, &vv);
        const int s = slotOf(e);
        if (h == kOffTheChart || !c.chart.markersShown[s]) continue;
        const Point p{vv, h};
        if (!w.screen && !PtInRect(p, &in.hitRect)) continue;
        if (SymbolMod* symbol = GetMarkerForPort(c.mirrors.markerTables[0][s], port))
            symbol->DrawSymbol(h, vv, c.chart.markerSizeStep[s], &c.chart.markerColour[s]);
    }
    for (int32_t e = 0; in.anyNamed && objectNames && e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        const int32_t row = hits->GetDefinedDataIndex(e);
        if (!o || h == kOffTheChart || !IsNameToBeDrawn(o) || row < 0 || row >= w.P || !objectNames[row]) continue;
        c.services.DrawObjectLabel(h, vv, objectNames[row], o, port, nullptr);
    }
}

void DrawTheWaterfallLegend(const Waterfall& w, char** names, bool gradient)
{
    ChartContext& c = *w.c;
    if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = 0;
        return;
    }
    if (w.form == WaterfallForm::Surface) {
        char title[256] = {};
        const char* own = w.axes && w.axes->GetLeftYAxis() ? w.axes->GetLeftYAxis()->GetPointerToTitle() : nullptr;
        CopyTextWithinSize(title, sizeof title, own && *own ? own : "Height");
        DrawTheContourColourBar(c, w.port, w.zmin, w.zmax, c.chart.colourBarLegendKind < 0 ? 1 : 0, title, 0);
        return;
    }
    if (w.form == WaterfallForm::Line) {
        const SeriesLegendPlace place{0, kOrderMapLine, 1000};
        DrawTheSeriesLineLegend(c, w.port, w.n, names, c.chart.lineColour, nullptr, false, nullptr, &place);
        return;
    }
    const uint8_t* user = c.chart.orderMaps[kOrderMapLine];
    if (!gradient)
        for (long i = 0; i < w.n && i < 256; i++) c.chart.lineColour[i] = c.chart.barFillColour[user[i]];
    auto* copy = new (std::nothrow) GraphicsPort(w.port);
    if (!copy) return;
    ViewerStandardLegendProperty& look = c.chart.standardLegend;
    longRect& box = c.chart.legendRect[0];
    box.right = box.left + 80;
    long width = 80, height = box.bottom - box.top, itemHeight = 0;
    DrawPieHistHeaderPreProcess(w.n, names, &width, &height, 500, 500, look.fontName,
                                static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                c.services.GetWindowPtr(), copy, &itemHeight);
    c.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    longRect shown = ShowTheLegendInThePass(copy, box, w.screen, c.pass.globalOffset);
    unsigned short patterns[256];
    for (int i = 0; i < 256; i++) patterns[i] = static_cast<unsigned short>(c.chart.barFillPattern[i]);
    DrawPieHistHeader(w.n, names, c.chart.lineColour, patterns, nullptr,
                      c.services.GetPointerToLegendItemOutlineColor(), -1, &shown, c.services.GetWindowPtr(), copy,
                      &look, 1);
    copy->EndDrawing();
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[0] = 1;
}

}  // namespace

void DrawTheWaterfallChart(ChartContext& c, GraphicsPort* port)
{
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    c.services.DiscardTheScreenHitList(output);
    const bool screen = output == ChartOutput::Screen;
    // 1. The positions and the series, two or more of one kind.
    const int32_t boxes[2] = {c.chart.picks[0], c.chart.picks[1]};
    if (!c.services.ChartVariablesAreChosen(boxes, 2, output, port)) return;
    Waterfall w;
    w.c = &c;
    w.port = port;
    w.screen = screen;
    w.form = WaterfallFormOf(c.chart.chartType);
    const bool flip = c.services.GetPallettesPopupMenuValue(0) == 2;
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    ChartSelectionList list(c.services, 0);
    const long n = list.count;
    std::vector<int32_t> variables;
    for (long j = 0; list.items && j < n; j++) variables.push_back(static_cast<int32_t>(list.items[j]));
    if (list.items && view->DoWeHaveIncompatibleVariablesTypesInSelectionList(variables.data(), n)) {
        if (screen) {
            *c.pass.paneProblemKind = 10;
            *c.pass.paneProblemSlot = 0;
            c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    if (!list.items || n < 2) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    // 2. The user's order, reversed by "Flip:", then the positions.
    c.services.TryToReorderLineSeriesVariablesAccordingToUsersWishes(list.items, n);
    if (flip) std::reverse(list.items, list.items + n);
    for (long j = 0; j < n; j++) variables[static_cast<size_t>(j)] = static_cast<int32_t>(list.items[j]);
    variables.push_back(boxes[1]);
    // 3. The data.
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(
        c, variables.data(), static_cast<int>(n) + 1, port, w.form == WaterfallForm::Surface ? 1 : 110));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);
    // 4. The ranges and the axis property.
    SeriesChartRanges r;
    ObtainTheSeriesChartRanges(c, data.get(), n, true, port, &r);
    w.axes = r.axisMade ? c.services.CurrentAxis() : nullptr;
    if (w.axes && !w.axes->HasAllFourItems()) w.axes = nullptr;
    w.n = n;
    w.P = data->GetNumberOfDefinedObjects();
    w.arrays = data->GetDefinedDFPArrays();
    w.xmin = r.xMin;
    w.xmax = r.xMax;
    w.zmin = r.yMin;
    w.zmax = r.yMax;
    ShortXYVectorWithDataPointer* hits = w.P * n > 0 ? c.services.TheChartHitList(w.P * n, output) : nullptr;
    if (!hits || !w.arrays) {
        if (hits) c.services.ReleaseTheChartHitList(hits);
        return;
    }
    SeriesHitListRelease release{c, hits};
    // 5. The world, reaching the back series.
    const double s0 = c.services.GetPallettesSliderValue(0), s1 = c.services.GetPallettesSliderValue(1);
    const double X = w.xmax + s0 * (w.xmax - w.xmin), Z = w.zmax + s1 * (w.zmax - w.zmin);
    const double mx = (X - w.xmin) * c.chart.borderX, mz = (Z - w.zmin) * c.chart.borderY;
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    port->World(w.xmin - mx, w.zmin - mz, X + mx, Z + mz);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    // The upper X and right Y axes stay off while the chart draws; the user's states return.
    AxisStatesKept states(w.axes);
    states.Only({kLowerXAxis, kLeftYAxis});
    // 6. and 7. The depth, the walls and the axes.
    w.dx = s0 * (w.xmax - w.xmin);
    w.dy = s1 * (w.zmax - w.zmin);
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) != 0; };
    if (w.axes && c.chart.axes2DDrawn) DrawTheWallsAndAxes(w, box(kWalls), box(kSeriesGrid));
    if (!w.axes) {
        // 8. Plain axes with the two names as titles.
        char* xTitle = view->GetPointerToVariableName(boxes[0]);
        char* yTitle = view->GetPointerToVariableName(boxes[1]);
        char empty[1] = {0};
        if (c.chart.axes2DDrawn) port->DrawXYAxis(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(r.xMin, r.yMin, r.xMax, r.yMax, r.xStep, r.yStep, xTitle ? xTitle : empty,
                               yTitle ? yTitle : empty);
    }
    // 9. The plain text state, the click areas, the colours and the row order.
    TakeTheDefaultTextAfterTheAxes(port);
    if (screen) c.services.BuildAxisRectangles(port, w.xmin, w.zmin, w.xmax, w.zmax);
    if (w.form != WaterfallForm::Line)
        for (long i = 0; i < n && i < 256; i++) c.chart.lineColour[i] = c.chart.barFillColour[i];
    std::vector<char*> names(static_cast<size_t>(n));
    for (long j = 0; j < n; j++) names[static_cast<size_t>(j)] = view->GetPointerToVariableName(list.items[j]);
    // The rows by position, equal positions in data order as the value histograms keep
    // them: a merge sort, where the Shell sort took seconds over a million rows.
    w.order.resize(static_cast<size_t>(w.P));
    std::iota(w.order.begin(), w.order.end(), 0);
    const double* positions = w.arrays[n];
    std::stable_sort(w.order.begin(), w.order.end(),
                     [positions](int32_t a, int32_t b) { return positions[a] < positions[b]; });
    // 10. The series.
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), n);
    const bool gradient = w.form != WaterfallForm::Surface && box(kGradient);
    bool seriesRan = false;
    if (w.axes && port->FillInAxisClipQuickDrawRect(w.axes, &in.hitRect, &in.world)) {
        if (in.world.top < in.world.bottom) std::swap(in.world.top, in.world.bottom);
        if (in.world.right < in.world.left) std::swap(in.world.left, in.world.right);
        InsetRect(&in.hitRect, -4, -4);
        seriesRan = true;
        if (screen && *c.pass.activeChart) c.services.KillAnyVectorsForNumericalIntegration();
        // Every row is marked (the order holds each once), in the rows' order.
        MarkTheRowsOutOfRange(in.objectList, nullptr, w.P);
        if (w.form == WaterfallForm::Surface) {
            DrawTheWaterfallSurface(w);
            ClearTheSurfaceRowsInView(w, in);
        } else
            DrawTheWaterfallSeries(w, in, list.items, gradient);
        if (w.form != WaterfallForm::Surface && hits->HowMany() != w.P * n)
            SendCharMessage("@ waterfall hit list count");
    }
    // 11. The series names.
    if (seriesRan && box(kSeriesNames)) DrawTheSeriesNames(w, names.data());
    // 12. The axis lines, the discs, markers and labels.
    port->DrawDelayedAxesLines();
    DrawTheWaterfallPointPasses(w, in, data->GetDefinedObjectNames());
    port->SetPortATSUMode(0);
    port->EndDrawing();
    // 13. The legend.
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheWaterfallLegend(w, names.data(), gradient);
    port->SwitchOffTeporaryLinearMode();
}


