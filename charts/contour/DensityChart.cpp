// The X-Y density chart (chart 76): a regular grid over the points' range, each node
// weighing the points within a counting circle (or a rotated ellipse) around it, or
// recording the dominant or mean orientation of the points' alignments; shown as colour
// cells, contour lines or both, or as the counting circles at the points, with grid lines,
// Voronoi edges, markers, names and a colour bar. No chart-type switch reaches it.
#include "charts/contour/DensityChart.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/contouring/VoronoiDiagram.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/ViewingTransforms.h"
#include "graphics/primitives/plots/MatrixPlots.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/geometry/SurfaceGrid.h"
#include "platform/core/Geometry.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

// Turns two picked variables into a grid of node values and paints that grid, or ovals at the
// points, through one body for screen and print. DensityGridGeometryOf fixes cell size, radius and
// node counts, CreateDensityGrid fills allocated columns from them, and DrawTheDensityBody owns
// the columns until it frees them or hands them to the worksheet queue. The points' hit entries
// serve the ovals and the later point passes, so they are made before both. The range found over
// the grid scales colours, contour levels and colour bar.
double GetTransparencyFromDensityChartsPopop(int item)
{
    static const double kTable[14] = {0.2, 0.4, 0.6, 0.8, 0.9, 0.91, 0.92, 0.93, 0.94, 0.95, 0.96, 0.97, 0.98, 0.99};
    return item >= 1 && item <= 14 ? kTable[item - 1] : 0.0;
}

// For wX 20, wY 10 and 11 cells the cell is 1, the radius about 0.707 and the grid 22 by 11 nodes,
// its last column one cell past the range. An early return leaves valid false and the node counts
// unusable.
DensityGridGeometry DensityGridGeometryOf(double wX, double wY, int cells, double expansion)
{
    DensityGridGeometry g;
    if (!(wX > 0) || !(wY > 0) || cells < 2 || !std::isfinite(wX) || !std::isfinite(wY)) return g;
    const double shorter = std::min(wX, wY), longer = std::max(wX, wY);
    g.cell = shorter / (cells - 1);
    // Half the cell's diagonal: circles of this radius about the four corner nodes meet at the
    // cell's centre, so together they cover the cell.
    g.radius = g.cell * std::sqrt(2.0) / 2;
    // At 100 percent the radius reaches 0.475 of the longer range. With a longer range of 20 and a
    // radius of 0.707, 50 percent gives 0.707 + (9.5 - 0.707) * 0.5, about 5.1.
    if (expansion > 0) g.radius += (longer * 0.5 * 0.95 - g.radius) * expansion * 0.01;
    const double along = std::trunc(cells * longer / shorter);
    // Checked before the cast to long, and written so that NaN or infinity fails too: a very flat
    // range could otherwise give a count that does not fit.
    if (!(along <= 1e7)) return g;
    g.nx = wX >= wY ? static_cast<long>(along) : cells;
    g.ny = wX >= wY ? cells : static_cast<long>(along);
    // With equal ranges the division could round to just under cells and lose a node, so both
    // counts are set outright.
    if (wX == wY) g.nx = g.ny = cells;
    g.valid = true;
    return g;
}

// The caller owns the returned columns; grid[i][j] is the node i cells along X and j along Y from
// (x0, y0). A q of 1 takes the circle whatever calculation says. The search window of r holds the
// whole ellipse only while q is at least 1, its other half-axis being r / q.
double** CreateDensityGrid(const double* x, const double* y, long n, double x0, double y0,
                           const DensityGridGeometry& g, double q, double angle, double power, int calculation,
                           double step)
{
    if (!g.valid || n < 1 || g.nx * g.ny > 1000000 || g.nx < 1 || g.ny < 1) return nullptr;
    auto** grid = static_cast<double**>(std::calloc(static_cast<size_t>(g.nx), sizeof(double*)));
    if (!grid) return nullptr;
    for (long i = 0; i < g.nx; i++)
        if (!(grid[i] = static_cast<double*>(std::calloc(static_cast<size_t>(g.ny), sizeof(double))))) {
            FreeGridderMatrix(grid, i);
            return nullptr;
        }
    // The points sorted along the axis they spread over most, and each node's counting
    // window walked along that axis: a band of points along X would otherwise put nearly
    // every point in every node's window.
    double lowX = x[0], highX = x[0], lowY = y[0], highY = y[0];
    for (long k = 1; k < n; k++) {
        lowX = std::min(lowX, x[k]), highX = std::max(highX, x[k]);
        lowY = std::min(lowY, y[k]), highY = std::max(highY, y[k]);
    }
    const bool alongX = highX - lowX > highY - lowY;
    const double* sweep = alongX ? x : y;
    std::vector<int32_t> sorted(static_cast<size_t>(n));
    SortDPFVectorIndex(sweep, sorted.data(), static_cast<int32_t>(n));
    const double r = g.radius;
    auto weight = [&](double d, double reach) {
        // A power near 0 turns weighting off, so each point counts 1. With power 1 a point at the
        // node weighs 1 and one at the edge of its reach 1 / (9 + 1) = 0.1.
        return power >= 0.00001 ? 1.0 / std::pow(9 * d / reach + 1, power) : 1.0;
    };
    const bool isotropic = q == 1;
    const double theta = angle * 3.141592654 / 180;
    const double delta = step > 0 ? step : 90;
    // The 0.1 keeps a quotient just under a whole number from losing a direction: a step of 22.5
    // gives 8.1, hence 8.
    const int directions = std::max(1, static_cast<int>(180 / delta + 0.1));
    std::vector<long> counts(static_cast<size_t>(directions));
    // One node; `start` is the first point not yet behind the windows of the nodes before
    // it along the sweep.
    auto node = [&](long i, long j, long& start) {
        const double nodeX = x0 + i * g.cell, nodeY = y0 + j * g.cell;
        const double nodeS = alongX ? nodeX : nodeY;
        std::fill(counts.begin(), counts.end(), 0);
        double value = 0;
        for (long k = start; k < n; k++) {
            const int32_t p = sorted[k];
            // Sorted order puts the points behind the window in one unbroken run, so start can
            // move past them for the following nodes too. That holds only while nodeS does not
            // decrease between calls sharing a start.
            if (sweep[p] < nodeS - r) {
                start = k + 1;
                continue;
            }
            if (sweep[p] > nodeS + r) break;
            const double d = std::hypot(x[p] - nodeX, y[p] - nodeY);
            if (isotropic) {
                if (d <= r) value += weight(d, r);
            } else if (calculation == 2) {
                double distance = 0, inverseReach = 0;
                if (IsPointInsideEllipseAlsoGetDistance(x[p], y[p], nodeX, nodeY, r, r / q, theta, &distance,
                                                        &inverseReach) &&
                    inverseReach > 0)
                    value += weight(distance, 1 / inverseReach);
            } else if (d <= r) {
                // A point may lie in several of the turned ellipses and is then counted for each.
                // For q of 1 or more they all fit in the circle, so the d <= r test spares the
                // loop for points beyond it.
                for (int c = 0; c < directions; c++)
                    if (IsPointInsideEllipse(x[p], y[p], nodeX, nodeY, r, r / q,
                                             3.141592654 - c * delta * 3.141592654 / 180))
                        counts[c]++;
            }
        }
        if (!isotropic && calculation != 2) {
            if (calculation == 3) {
                int best = -1;
                // The strict comparison lets the first direction win a tie. With a step of 45 the
                // values run 180, 135, 90, 45, so equal counts at 180 and 90 give 180; 0 means
                // that no ellipse held a point.
                for (int c = 0; c < directions; c++)
                    if (counts[c] > 0 && (best < 0 || counts[c] > counts[best])) best = c;
                value = best < 0 ? 0 : 180 - best * delta;
            } else {
                // Weighted by counts: with a step of 90, 3 points at 180 and 1 at 90 give (540 +
                // 90) / 4 = 157.5.
                double sum = 0, total = 0;
                for (int c = 0; c < directions; c++) {
                    sum += (180 - c * delta) * counts[c];
                    total += counts[c];
                }
                value = total > 0 ? sum / total : 0;
            }
        }
        return value;
    };
    // The inner loop must run along the sweep axis, and start must go back to 0 for each line of
    // nodes; otherwise points already passed would be missing from the next line.
    if (alongX) {
        for (long j = 0; j < g.ny; j++) {
            long start = 0;
            for (long i = 0; i < g.nx; i++) grid[i][j] = node(i, j, start);
        }
    } else {
        for (long i = 0; i < g.nx; i++) {
            long start = 0;
            for (long j = 0; j < g.ny; j++) grid[i][j] = node(i, j, start);
        }
    }
    return grid;
}

namespace density_chart {

// Unusable picks or data return with a pane condition before the port is moved onto the chart.
// Drawing order then decides what covers what: cells, contour lines, grid lines, ovals, Voronoi
// edges, frame, points and last the colour bar.
void DrawTheDensityBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!view) return;
    const int kind = context.services.GetPallettesPopupMenuValue(0);
    const int menuInterval = context.services.GetPallettesPopupMenuValue(1);
    const int interval = menuInterval >= 1 && menuInterval <= 23 ? GetContourIntervalFromMenuValue(menuInterval) : 16;
    const double opacity = 1 - GetTransparencyFromDensityChartsPopop(context.services.GetPallettesPopupMenuValue(2));
    const int calculation = context.services.GetPallettesPopupMenuValue(3);
    const int stepItem = context.services.GetPallettesPopupMenuValue(4);
    static const double kSteps[5] = {90, 45, 22.5, 10, 5};
    const double step = stepItem >= 1 && stepItem <= 5 ? kSteps[stepItem - 1] : 90;
    const bool markers = context.services.GetPallettesCheckBoxValue(0) == 1;
    const bool voronoi = context.services.GetPallettesCheckBoxValue(1) == 1;
    const bool gridLines = context.services.GetPallettesCheckBoxValue(2) == 1;
    const bool large = context.services.GetPallettesCheckBoxValue(3) == 1;
    auto slider = [&](int k, double lo, double hi, double fallback) {
        const double s = context.services.GetPallettesSliderValue(k);
        // clamp would hand a NaN straight through, so a value that is not finite takes the
        // fallback.
        return std::isfinite(s) ? std::clamp(s, lo, hi) : fallback;
    };
    const int cells = static_cast<int>(slider(0, 2, 1000, 10) + 0.1);
    const double expansion = slider(1, 0, 100, 0), q = slider(2, 1, 100, 1), angle = slider(3, -1e6, 1e6, 0);
    const double power = slider(4, 0, 100, 0);

    int32_t picks[2] = {context.chart.picks[0], context.chart.picks[1]};
    if (picks[0] < 0 || picks[1] < 0) return TellThePaneOnScreen(context.services, screen, PaneInsufficientSelections, port);
    if (picks[0] == picks[1]) return TellThePaneOnScreen(context.services, screen, PaneXEqualsYSelections, port);
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, picks, 2, 1, 1, context.chart.nameVariable));
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    if (!data || n <= 2) return TellThePaneOnScreen(context.services, screen, PaneNoValidData, port);
    if (n > 5000 && !large) return TellThePaneOnScreen(context.services, screen, PaneLargeDataSetBlocked, port);
    context.services.MoveThePortOntoTheChart(port, output);
    const double* actualMin = data->GetActualMinValues();
    const double* actualMax = data->GetActualMaxValues();
    BinaryChartRanges r;
    context.services.ObtainTheBinaryChartRanges(data.get(), output, &r);
    if (!actualMin || !actualMax) return;
    AxisProperty* axes = TheCompleteCurrentAxis(context.services, r.drawingMode != 0);
    ShortXYVectorWithDataPointer* hits = context.services.TheChartHitList(n, output);
    const SeriesHitListRelease release{context, hits};
    if (!hits) return;
    const SeriesChartRanges world = TheSeriesChartWorldOf(r);
    context.services.SetUpTheSeriesChartWorld(port, world, axes, output, view->GetPointerToVariableName(picks[0]),
                                              view->GetPointerToVariableName(picks[1]));
    SeriesPassInput in = TheContourChartPoints(port, hits, data.get(), n);
    double** arrays = data->GetDefinedDFPArrays();

    // The grid and what shows it.
    const double x0 = actualMin[0], y0 = actualMin[1];
    const DensityGridGeometry g = DensityGridGeometryOf(actualMax[0] - x0, actualMax[1] - y0, cells, expansion);
    // Kinds 1 to 3 paint cells and 2 to 4 contour lines, both from this grid; kind 5 needs the
    // geometry alone. A null grid leaves zmin and zmax at 0, which later suppresses the colour
    // bar.
    double** grid = kind >= 1 && kind <= 4 ? CreateDensityGrid(arrays[0], arrays[1], n, x0, y0, g, q, angle, power,
                                                                calculation, step)
                                           : nullptr;
    double zmin = 0, zmax = 0;
    {
        SeriesPlotClip clip(context, port, axes, &in);
        if (!clip.Plots()) {
            Rect plot{};
            port->GetRectFromWorldCoordinates(r.xMin, r.yMin, r.xMax, r.yMax, &plot);
            in.hitRect = plot;
            InsetRect(&in.hitRect, -4, -4);
        }
        const double x1 = x0 + (g.nx - 1) * g.cell, y1 = y0 + (g.ny - 1) * g.cell;
        if (grid) {
            zmin = zmax = grid[0][0];
            for (long i = 0; i < g.nx; i++)
                for (long j = 0; j < g.ny; j++) {
                    zmin = std::min(zmin, grid[i][j]);
                    zmax = std::max(zmax, grid[i][j]);
                }
            if (kind <= 3) {
                port->SetCoreGraphicsFloatPixShift(0, 0);
                PlotMatrix256ColorsWithPaletteDFPForDensityTypeChart(grid, g.nx, g.ny, port, x0, y0, x1, y1, zmin, zmax,
                                                                     context.chart.zMapColours, g.cell);
                port->SetCoreGraphicsFloatPixShift(0.5f, 0.5f);
            }
            if (kind >= 2) {
                const LineAndLabelStyle& style = context.chart.contour.styles[1];
                port->PenThickness(std::clamp(style.penWidth, 1, 255), std::clamp(style.penWidth, 1, 255));
                OverflateGrid contourGrid(static_cast<int>(g.nx), static_cast<int>(g.ny));
                if (contourGrid.z) {
                    // Values are scaled to 0 to 1 because the tracer gets its bands as k / 255.
                    // With a range of 2 to 10 a node of 4 becomes 0.25, in the band from 48 / 255
                    // to 64 / 255 at interval 16. A flat grid takes the factor 1, which avoids a
                    // division by zero.
                    const double s = zmax > zmin ? 1 / (zmax - zmin) : 1;
                    for (long i = 0; i < g.nx; i++) {
                        contourGrid.xset(static_cast<int>(i), static_cast<float>(x0 + i * g.cell));
                        for (long j = 0; j < g.ny; j++)
                            contourGrid.zset(static_cast<int>(i), static_cast<int>(j),
                                             static_cast<float>((grid[i][j] - zmin) * s));
                    }
                    for (long j = 0; j < g.ny; j++) contourGrid.yset(static_cast<int>(j), static_cast<float>(y0 + j * g.cell));
                    ContourMatrixNew tracer(port, r.xMin, r.yMin, r.xMax, r.yMax, zmin, zmax, 1, 0);
                    char* lineType = context.services.GetPointerToLineTypeCharArray(style.lineType - 1);
                    if (!lineType) lineType = context.services.GetPointerToLineTypeCharArray(0);
                    RGBColor label = context.chart.contour.colours[3];
                    // The last band may end above 1, so the maximum falls inside it: at interval
                    // 16 it runs from 240 / 255 to 256 / 255. Except for kind 3, k also picks the
                    // palette colour of the line.
                    for (int k = 0; k <= 255; k += interval) {
                        RGBColor line = kind == 3 ? context.chart.contour.colours[2] : context.chart.zMapColours[k];
                        RGBColor text = kind == 3 ? label : context.chart.zMapColours[k];
                        port->RGBForeColor(&line);
                        port->RGBTextColor(&text);
                        tracer.DoContouringSinglePrec(contourGrid, static_cast<float>(k / 255.0),
                                                      static_cast<float>((k + interval) / 255.0), &line, &label,
                                                      lineType, 1, nullptr);
                    }
                }
                port->PenThickness(1, 1);
            }
        }
        if (gridLines && g.valid) {
            port->RGBForeColor(&context.chart.lineColour[0]);
            port->PenThickness(255, 255);
            PlotMatrix2GridForDensityTypeChart(g.nx, g.ny, port, x0, y0, x1, y1, g.cell);
            port->PenThickness(1, 1);
        }
        if (kind == 5 && g.valid) {
            // Counting circles (ellipses) at the points.
            int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
            // The radius becomes pixels by stepping one radius from the lower axis limits; abs
            // makes the sizes independent of the direction in which pixels count.
            port->GetIntegerCoordinates(r.xMin, r.yMin, &h0, &v0);
            port->GetIntegerCoordinates(r.xMin + g.radius, r.yMin + g.radius, &h1, &v1);
            const double hw = std::abs(h1 - h0), hh = std::abs(v1 - v0) / q;
            const bool rotated = !(angle == 0 || angle == 180 || q == 1);
            port->RGBForeColor(&context.chart.fillColour, static_cast<float>(opacity));
            for (int32_t e = 0; e < hits->HowMany(); e++) {
                int16_t h = 0, vv = 0;
                hits->GetXAndYAndData(e, &h, &vv);
                // Rect holds 16-bit edges in the order top, left, bottom, right, and clamping to
                // 32000 keeps a large radius from overflowing them. For h 100 and hw 12 the sides
                // are 88 and 112.
                const Rect oval{static_cast<int16_t>(std::clamp(vv - hh, -32000.0, 32000.0)),
                                static_cast<int16_t>(std::clamp(h - hw, -32000.0, 32000.0)),
                                static_cast<int16_t>(std::clamp(vv + hh, -32000.0, 32000.0)),
                                static_cast<int16_t>(std::clamp(h + hw, -32000.0, 32000.0))};
                if (rotated)
                    port->PaintOval(&oval, angle);
                else
                    port->PaintOval(&oval);
            }
            port->RGBForeColor(&context.chart.lineColour[0]);
        }
        if (voronoi) {
            RGBColor line = context.chart.lineColour[0];
            int result = 0;
            VoronoiDiagram diagram(arrays[0], arrays[1], nullptr, n, port, VoronoiEdges, context.chart.zMapColours, 1,
                                   nullptr, r.xMin, r.xMax, r.yMin, r.yMax, 0, r.xMin, r.xMax, r.yMin, r.yMax, &line, 0,
                                   1, &result);
            if (result == 0 && screen) context.services.DrawViewerGraphPaneTips(PaneNoVoronoiPossible, port);
        }
    }
    // The grid for a worksheet: served by the active chart on screen, else freed. (No
    // path reaches this chart, so the request stays with the palette.)
    if (screen && context.pass.actionRequests->densityWorksheet && *context.pass.activeChart && grid &&
        context.pass.requests->pendingWorksheets) {
        PendingGridDescription d;
        d.columns = static_cast<int32_t>(g.nx);
        d.rows = static_cast<int32_t>(g.ny);
        // The limits are those of the outermost nodes, which can lie past the data: 22 nodes of
        // cell 1 end at x0 + 21 where the data ends at x0 + 20.
        d.xMin = x0, d.xMax = x0 + (g.nx - 1) * g.cell, d.yMin = y0, d.yMax = y0 + (g.ny - 1) * g.cell;
        // The queue's waiting request goes first; the grid's description goes with the grid.
        if (context.services.HandTheWorksheetRecordsOver(grid, bxTheDensitycatterID)) {
            *context.pass.pendingGrid = d;
            // The queue owns the columns from here on; null keeps the FreeGridderMatrix call below
            // from releasing them again.
            grid = nullptr;
        } else {
            *context.pass.pendingGrid = PendingGridDescription{};
        }
        // Cleared whether or not the grid was taken, so one request is not served again at the
        // next drawing.
        context.pass.actionRequests->densityWorksheet = 0;
    }
    FreeGridderMatrix(grid, g.nx);
    if (axes && context.chart.axes2DDrawn) port->DrawXYAxisFrameOnly(axes);
    DrawTheContourPointPasses(context, in, markers);
    EndTheContourChartDrawing(port);
    // Pairs with the switch-off at the end, which both branches reach. The bar needs zmax above
    // zmin, so kind 5, a missing grid and a flat grid all clear legendDrawn[0] instead.
    port->SetPortTemporarilyIntoLinearMode();
    // Without a grid the bar has no range: none is drawn.
    if (context.chart.legendOn && kind != 5 && zmax > zmin)
        DrawTheContourColourBar(context, port, zmin, zmax, 0, "Density", context.chart.picks[2]);
    else
        context.pass.legendDrawn[0] = 0;
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace density_chart

// Callback form of the screen drawing: the viewer arrives as an untyped reference, and
// EnterTheSeriesChart is given DrawXYDensity as the drawing to run.
void DrawXYDensityEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ density entry without viewer", &DrawXYDensity, depth, flags, device);
}

void DrawXYDensity(ChartContext& context) { DrawTheChartOnScreen(context, density_chart::DrawTheDensityBody); }

void DrawXYDensityPrintOrPict(ChartContext& context)
{
    // With an output other than the screen the body skips the worksheet hand-over and the Voronoi
    // tip.
    DrawTheChartForPrint(context, density_chart::DrawTheDensityBody);
}

void PrintPageXYDensity(ChartContext& context) { context.services.RunTheChartPagePrint(&DrawXYDensityPrintOrPict); }
