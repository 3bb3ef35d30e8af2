// The colour-palette matrix (charts 16 and 139): the selected variables are the columns of a
// matrix and the kept rows its rows, placed on the grid coordinates the worksheet records
// (or on column and row numbers), drawn as 256-colour cells (plain or smoothed), contour
// lines (automatic or manual levels) or both, with a colour bar. Chart 139 clips the picture
// to the worksheet polygons of its first list and outlines them after.
//
// The body in order: list and data; flips; the data range and the range filter; the
// smoothing; the colour range; coordinates; axes; clip; cells; contours; outlines; the
// colour bar.
#include "charts/contour/MatrixWithColorPalette.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/contour/ContourChartParts.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/contouring/ContourMatrixNew.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/ViewingTransforms.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/plots/MatrixPlots.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "numerics/geometry/LogColourRamps.h"
#include "numerics/geometry/SurfaceGrid.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace matrix_palette_chart {

// The filter record is found by this exact name through a binary search of the chart's histogram
// records; a differing name leaves the data unfiltered.
const char* const kRangeFilterEntry = "$$$$MatrixContourFilterRange$$$_9352_$$$$";
// Manual levels past this many steps to the maximum are not drawn.
constexpr double kMostManualLevels = 10000;

// Holes are the undefined marker as well as NaN and infinities. The range, the filter, the window
// means and the contour grid share this test, so that one NaN cannot spoil a sum or a minimum.
bool IsAValue(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// The mean of the defined values of the window [c0, c1] x [r0, r1], or undefined.
double WindowMean(double** m, long c0, long c1, long r0, long r1)
{
    // All four bounds are inclusive and not checked here, so callers must keep the window inside
    // the matrix. Holes count neither in the sum nor in the divisor: a window of 2, 4 and two
    // holes has the mean 3. A hole with a defined neighbour in its window is thereby filled.
    double sum = 0;
    long n = 0;
    for (long c = c0; c <= c1; ++c)
        for (long r = r0; r <= r1; ++r)
            if (IsAValue(m[c][r])) {
                sum += m[c][r];
                n++;
            }
    return n ? sum / n : UNDEFINED_VALUE;
}

}  // namespace matrix_palette_chart

// Moving means of half-width h over the matrix in place: full windows inside, shrinking
// windows in the rings toward the border, blocks of two on the border. false (matrix
// unchanged) when h does not fit or memory is short.
bool SmoothTheContourMatrix(double** m, long nc, long nr, long h)
{
    using matrix_palette_chart::WindowMean;
    // The widest window spans 2h + 1 cells and must fit both ways: h = 2 needs at least 5 columns
    // and 5 rows. The drawer passes its popup value less one, so the value 1 arrives as h = 0 and
    // leaves the matrix as it is.
    if (h <= 0 || 2 * h >= nc || 2 * h >= nr) return false;
    // The means go to a second matrix because neighbouring windows overlap: writing into m at once
    // would feed smoothed values into later means.
    std::vector<std::vector<double>> out;
    try {
        out.assign(static_cast<size_t>(nc), std::vector<double>(static_cast<size_t>(nr), UNDEFINED_VALUE));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Only cells at least h away from every border get the full window. With nc = 10 and h = 2
    // these are columns 2 to 7, whose windows run from 0..4 to 5..9.
    for (long c = h; c <= nc - 1 - h; ++c)
        for (long r = h; r <= nr - 1 - h; ++r) out[c][r] = WindowMean(m, c - h, c + h, r - h, r + h);
    // The ring at distance w from the border uses half-width w, so its windows just reach the
    // border. For h = 3 the rings 2 and 1 get 5 x 5 and 3 x 3 windows; for h = 1 there is no ring.
    for (long w = h - 1; w >= 1; --w) {
        for (long r = w; r <= nr - 1 - w; ++r)
            for (long c : {w, nc - 1 - w}) out[c][r] = WindowMean(m, c - w, c + w, r - w, r + w);
        // Starts at w + 1 and ends one column earlier, because the ring's corner cells were
        // already done with its two columns.
        for (long c = w + 1; c <= nc - 2 - w; ++c)
            for (long r : {w, nr - 1 - w}) out[c][r] = WindowMean(m, c - w, c + w, r - w, r + w);
    }
    // Border cells have no half-width left, so the corners take the 2 x 2 block they belong to.
    // The check at the top guarantees at least 3 columns and rows, which keeps these indices
    // valid.
    out[0][0] = WindowMean(m, 0, 1, 0, 1);
    out[nc - 1][0] = WindowMean(m, nc - 2, nc - 1, 0, 1);
    out[0][nr - 1] = WindowMean(m, 0, 1, nr - 2, nr - 1);
    out[nc - 1][nr - 1] = WindowMean(m, nc - 2, nc - 1, nr - 2, nr - 1);
    // Edge cells average three cells along the border and two across it; the corners are left out
    // since they are done.
    for (long c = 1; c <= nc - 2; ++c) {
        out[c][0] = WindowMean(m, c - 1, c + 1, 0, 1);
        out[c][nr - 1] = WindowMean(m, c - 1, c + 1, nr - 2, nr - 1);
    }
    for (long r = 1; r <= nr - 2; ++r) {
        out[0][r] = WindowMean(m, 0, 1, r - 1, r + 1);
        out[nc - 1][r] = WindowMean(m, nc - 2, nc - 1, r - 1, r + 1);
    }
    // Values are copied into the existing columns instead of exchanging pointers, so the column
    // addresses held by the matrix's owner stay valid.
    for (long c = 0; c < nc; ++c) std::copy(out[c].begin(), out[c].end(), m[c]);
    return true;
}

namespace matrix_palette_chart {

// A manual level's label by the kind's notation settings, in the given font settings.
void ManualLabel(ChartContext& context, GraphicsPort* port, double level, bool on, int notation, int decimals,
                 int removeGrouping, int dropUnit, int leadingZero, const LineAndLabelStyle& style, char* text,
                 size_t size)
{
    // With labels off the caller gets an empty string, and the port's font settings stay as they
    // were.
    text[0] = 0;
    if (!on) return;
    context.services.NumberFormat().SetFloatingFormat(notation != 0 ? 1 : 0, std::clamp(decimals, 0, 15), 2);
    // A failed or empty conversion falls back to printf's %g, so that a level to be labelled has
    // text before the notation settings are applied.
    if (!context.services.DFPtoCharString(level, text, size)) text[0] = 0;
    if (!text[0]) std::snprintf(text, size, "%g", level);
    PolishLabelnumbersAccordingToContourLabelSetting(notation, decimals, removeGrouping, dropUnit, leadingZero, text);
    // Size, style and font stay set on the port after the return, so the line this label belongs
    // to has to be drawn before the next label is made.
    port->SetTextSize(std::clamp(style.pointSize, 1, 512));
    port->SetFontStyle(static_cast<BXFontStyle>(style.fontStyle));
    // The extra zeroed byte ends the name even when it fills the whole stored field. An empty name
    // keeps the port's present font.
    char font[sizeof style.fontName + 1] = {};
    std::memcpy(font, style.fontName, sizeof style.fontName);
    if (font[0]) port->SetFont(font);
}

char* LineTypeMask(ChartContext& context, int lineType)
{
    // Stored line types count from 1 and the table from 0: type 1 reads entry 0.
    char* mask = context.services.GetPointerToLineTypeCharArray(lineType - 1);
    // A stored number outside the table draws solid rather than nothing.
    return mask ? mask : context.services.GetPointerToLineTypeCharArray(0);
}

// Flips, filter and smoothing change the built arrays in place, so each step sees the result of
// the one before and their order affects the picture. Every early return comes before BeginDrawing
// and leaves no drawing open.
void DrawTheMatrixBody(ChartContext& context, GraphicsPort* port)
{
    const ChartOutput output = context.output;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!view) return;
    const int32_t id = context.chart.chartType;
    // The kind picks the layers. Up to 2 and 7 draw plain cells; 4, 5 and 8 smoothed ones.
    // Automatic lines come with 2, 3 and 5, manual levels from 6 on. So 3 is lines alone, 4
    // smoothed cells alone, and 7 plain cells under manual levels.
    const int kind = context.services.GetPallettesPopupMenuValue(0);
    const int menuInterval = context.services.GetPallettesPopupMenuValue(1);
    // The interval counts steps of the 256-colour palette. A menu value outside 1 to 23 falls back
    // to 16, which makes 16 levels: 0, 16, up to 240.
    const int step = menuInterval >= 1 && menuInterval <= 23 ? GetContourIntervalFromMenuValue(menuInterval) : 16;
    const bool labels = context.services.GetPallettesCheckBoxValue(0) == 1;
    const bool unicolour = context.services.GetPallettesCheckBoxValue(1) == 1;
    const bool labelFormat = context.services.GetPallettesCheckBoxValue(2) == 1;

    // 1. The list and the data.
    long n = 0;
    // The selection list comes as an array this function must free; it is copied into picks first,
    // so that no later return has to care for it.
    long* list = context.services.GetViewerToolsSelectionList(id == bxContourMapID_Thematic ? 1 : 0, &n);
    std::vector<int32_t> picks;
    if (list && n > 0) picks.assign(list, list + n);
    delete[] list;
    if (picks.empty()) return TellThePaneOnScreen(context.services, screen, PaneInsufficientSelections, port);
    if (view->DateOrTimeInSelectionList(picks.data(), static_cast<long>(picks.size()))) {
        if (screen) {
            *context.pass.paneProblemKind = 1;
            context.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    // The two charts remember their first variable in separate slots, so drawing one leaves the
    // other's pick alone.
    if (id == bxContourMapID_Thematic)
        context.chart.picks[1] = picks[0];
    else
        context.chart.picks[0] = picks[0];
    if (screen) context.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    // The arrays in m belong to this object, which therefore has to live until the last contour is
    // traced; the unique_ptr releases it on every return.
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, picks.data(), static_cast<long>(picks.size()),
                                    id == bxContourMapID_Thematic ? 236 : 0, 1, context.chart.nameVariable));
    // Each selected variable is one column, indexed m[column][row]. At least two columns are
    // required since the column spacing divides by nc - 1; the contour pass checks for two rows
    // itself.
    const long nc = static_cast<long>(picks.size());
    const long nr = data ? data->GetNumberOfDefinedObjects() : 0;
    double** m = data ? data->GetDefinedDFPArrays() : nullptr;
    if (!data || nr < 1 || nc < 2 || !m || data->GetNumberOfDefinedVariables() < nc) return TellThePaneOnScreen(context.services, screen, PaneNoValidData, port);
    context.services.MoveThePortOntoTheChart(port, output);

    // 2. Flips mirror the picture; the coordinates stay.
    const int flip = context.services.GetPallettesPopupMenuValue(3);
    // Values 2 and 4 turn the rows around within each column: 1, 2, 3 becomes 3, 2, 1.
    if (flip == 2 || flip == 4)
        for (long c = 0; c < nc; ++c) std::reverse(m[c], m[c] + nr);
    // Only the column pointers change places here; no value moves.
    if (flip == 3 || flip == 4) std::reverse(m, m + nc);

    // 3. The data range, narrowed by the range filter, which makes holes of values outside.
    double zmin = UNSET_MINIMUM, zmax = UNSET_MAXIMUM;
    for (long c = 0; c < nc; ++c)
        for (long r = 0; r < nr; ++r)
            if (IsAValue(m[c][r])) {
                zmin = std::min(zmin, m[c][r]);
                zmax = std::max(zmax, m[c][r]);
            }
    SearchableBxNamedObjectList* depot = context.chart.histogramRecords;
    const int32_t at = depot ? depot->DoesItExistReturnAbsolutePosBinarySearch(kRangeFilterEntry) : -1;
    // Despite its name, binStep serves as the filter's upper limit and binStart as the lower one.
    // A filter that is switched off, or whose limits are not ascending, is ignored.
    if (at >= 0)
        if (const auto* f = static_cast<const VariableSpecificParametersUsedInvariablSpecificDepot*>(
                depot->GetPointerToDataAbsolutePos(at));
            f && f->binSwitch && f->binStep > f->binStart) {
            // The filter can narrow the range but not widen it: data from 0 to 100 with a filter
            // of 20 to 150 leaves 20 to 100.
            zmin = std::max(zmin, f->binStart);
            zmax = std::min(zmax, f->binStep);
            // Holes are made before the smoothing so that filtered values do not enter the means.
            // Smoothing may give such a hole a mean of its kept neighbours.
            for (long c = 0; c < nc; ++c)
                for (long r = 0; r < nr; ++r)
                    if (IsAValue(m[c][r]) && (m[c][r] < f->binStart || m[c][r] > f->binStep)) m[c][r] = UNDEFINED_VALUE;
        }
    // The legend record receives the range after the filter but before the legend's own limits
    // widen it. Only the active chart on screen writes it, so printing does not disturb it.
    if (screen && *context.pass.activeChart) {
        context.mirrors.colourLegendExtras.dataMinimum = zmin;
        context.mirrors.colourLegendExtras.dataMaximum = zmax;
    }

    // 4. Smoothing by moving means.
    SmoothTheContourMatrix(m, nc, nr, context.services.GetPallettesPopupMenuValue(2) - 1);

    // 5. The colour range from the legend.
    double legendMin = 0, legendMax = 0;
    int legendKind = 0, logarithmic = 0;
    if (GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&context.chart.colorLegend,
                                                          &context.mirrors.colourLegendExtras, &legendMin, &legendMax,
                                                          &legendKind, &logarithmic) &&
        (legendKind == 2 || legendKind == 3)) {
        // Legend limits only widen the range: data from 5 to 40 with a legend of 0 to 30 is
        // coloured over 0 to 40.
        zmin = std::min(zmin, legendMin);
        zmax = std::max(zmax, legendMax);
    }
    // A tenth of the range is the spacing of manual levels when none are usable; for legend kind 1
    // the automatic axis replaces both the range and this step.
    double levelStep = (zmax - zmin) * 0.1;
    if (legendKind == 1) {
        AutoAxis axis;
        axis.get_autorange(zmin, zmax, &zmin, &zmax, &levelStep);
    }

    // 6. Coordinates: the recorded grid, or column and row numbers.
    double x0 = 0, x1 = nc - 1.0, y0 = 0, y1 = nr - 1.0;
    // Tick steps for numbered axes: 4 columns step by 1, 8 columns by 2, and 51 columns by 10.2.
    auto stepOf = [](long count) { return count - 1 <= 5 ? 1.0 : count - 1 <= 10 ? 2.0 : count * 0.2; };
    double xs = stepOf(nc), ys = stepOf(nr);
    // The recorded grid counts only if its sizes equal the matrix being drawn and both directions
    // ascend. A grid recorded with 20 columns is passed over when 19 variables are selected, and
    // plain numbers are used.
    if (const MatrixCoordinates* mc = view->GetPointerToMatrixCoordinatesFromFirstsheetWithThisVariable(picks[0]);
        mc && mc->values[0] == -27 && mc->values[2] == -27 && mc->values[1] == nc && mc->values[3] == nr &&
        mc->xStart < mc->xEnd && mc->yStart < mc->yEnd && IsAValue(mc->xStart) && IsAValue(mc->xEnd) &&
        IsAValue(mc->yStart) && IsAValue(mc->yEnd)) {
        x0 = mc->xStart;
        x1 = mc->xEnd;
        y0 = mc->yStart;
        y1 = mc->yEnd;
        xs = (x1 - x0) * 0.2;
        ys = (y1 - y0) * 0.2;
    }

    // 7. The axis record.
    double *logMin = nullptr, *logMax = nullptr;
    // Entry 0 serves X and entry 1 serves Y; without the arrays the logarithmic limits go to the
    // axis service as undefined.
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    double lx0 = logMin ? logMin[0] : UNDEFINED_VALUE, lx1 = logMax ? logMax[0] : UNDEFINED_VALUE;
    double ly0 = logMin ? logMin[1] : UNDEFINED_VALUE, ly1 = logMax ? logMax[1] : UNDEFINED_VALUE;
    // The second-axis record of the axis service: ten values, preset to the box; a linked
    // thematic group writes its X and Y extremes into the first four.
    double box[10] = {x0, x1, xs, y0, y1, ys, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    // Copies of the limits are needed because the service receives x0 to y1 by address and may
    // change them. From there on the matrix is stretched between the limits that come back.
    const double dx0 = x0, dx1 = x1, dy0 = y0, dy1 = y1;
    const int axisMode = context.services.GetNewAxisPropertyForBinaryAxis(
        &x0, &x1, &xs, &y0, &y1, &ys, &lx0, &lx1, &ly0, &ly1, dx0, dx1, dy0, dy1, -1, -1, box);
    AxisProperty* axes = TheCompleteCurrentAxis(context.services, axisMode != 0);
    TitleTheMatrixDirections(axes, axisMode);

    // 8. World and axes.
    port->BeginDrawing(context.services.GetWindowPtr(), 1);
    port->SetPortATSUMode(1);
    // A negative fraction means the chart's own borders apply. Otherwise the world is built from
    // the group's extremes in box, so that linked maps share one scale.
    if (*context.pass.thematicMarginFractionX >= 0) {
        const double fx = *context.pass.thematicMarginFractionX, fy = *context.pass.thematicMarginFractionY;
        port->World(box[0] - (box[1] - box[0]) * fx, box[2] - (box[3] - box[2]) * fy, box[1] + (box[1] - box[0]) * fx,
                    box[3] + (box[3] - box[2]) * fy);
    } else {
        const double mx = context.chart.borderX, my = context.chart.borderY;
        // Borders are fractions of the span: 0 to 10 with a border of 0.1 gives a world from -1 to
        // 11.
        port->World(x0 - mx * (x1 - x0), y0 - my * (y1 - y0), x1 + mx * (x1 - x0), y1 + my * (y1 - y0));
    }
    port->AxisOrientation(0, 0);
    if (axes) {
        if (context.chart.axes2DDrawn) port->DrawXYAxis(axes);
        // Set even when the axes are not drawn, because the cells and lines that follow are placed
        // through this coordinate system.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        if (context.chart.axes2DDrawn) port->DrawXYAxis(x0, y0, x1, y1, xs, ys);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        char variableDirection[] = "Variable Direction", objectDirection[] = "Object Direction";
        port->DrawXYAxisLabels(x0, y0, x1, y1, xs, ys, variableDirection, objectDirection);
    }
    if (screen) context.services.BuildAxisRectangles(port, x0, y0, x1, y1);
    port->PenThickness(1, 1);
    port->SetCoreGraphicsFloatPixShift(0, 0);

    // 9. The clip of chart 139.
    const int clipped =
        id == bxContourMapID_Thematic ? PlotPolygonsAndCreateClippingRegion(context, x0, y0, x1, y1, port, 1) : 0;

    // 10. Cells.
    const ViewerColorLegendPropertyExtrasForVersion2& extras = context.mirrors.colourLegendExtras;
    // Legend kind 4 colours by classes, for which the cell plotters get the class start and width.
    const int binned = legendKind == 4 ? 1 : 0;
    if (kind <= 2 || kind == 7)
        PlotMatrix256ColorsWithPaletteDFP(m, nc, nr, port, x0, y0, x1, y1, zmin, zmax, context.chart.zMapColours,
                                          logarithmic, binned, extras.classStart, extras.classWidth);
    else if (kind == 4 || kind == 5 || kind == 8)
        PlotMatrix256ColorsWithPaletteDFPSmooth(m, nc, nr, port, x0, y0, x1, y1, zmin, zmax, context.chart.zMapColours,
                                                logarithmic, binned, extras.classStart, extras.classWidth);
    // Cells were drawn unshifted to meet at pixel edges; the half-pixel shift centres thin lines
    // on pixels so they stay sharp.
    port->SetCoreGraphicsFloatPixShift(0.5f, 0.5f);

    // 11. Contour lines.
    if (kind == 2 || kind == 3 || kind > 4) {
        const LineAndLabelStyle& style = context.chart.contour.styles[1];
        const int pen = std::clamp(style.penWidth, 1, 255);
        port->PenThickness(pen, pen);
        port->SetTextSize(std::clamp(style.pointSize, 1, 512));
        port->SetFontStyle(static_cast<BXFontStyle>(style.fontStyle));
        char font[sizeof style.fontName + 1] = {};
        std::memcpy(font, style.fontName, sizeof style.fontName);
        if (font[0]) port->SetFont(font);
        OverflateGrid grid(static_cast<int>(nc), static_cast<int>(nr));
        if (grid.z && nc > 1 && nr > 1) {
            // The tracer works on values scaled to 0..1: with a range of 10 to 30, 15 becomes
            // 0.25. A flat matrix uses the factor 1 to avoid dividing by zero. Holes get a number
            // far below every level.
            const double s = zmax > zmin ? 1.0 / (zmax - zmin) : 1.0;
            for (long c = 0; c < nc; ++c) {
                // Columns are spaced evenly with the last one exactly on x1: five columns over 0
                // to 10 put column 2 at 5.
                grid.xset(static_cast<int>(c), static_cast<float>(c * (x1 - x0) / (nc - 1) + x0));
                for (long r = 0; r < nr; ++r)
                    grid.zset(static_cast<int>(c), static_cast<int>(r),
                              IsAValue(m[c][r]) ? static_cast<float>((m[c][r] - zmin) * s) : -99999.0f);
            }
            for (long r = 0; r < nr; ++r) grid.yset(static_cast<int>(r), static_cast<float>(r * (y1 - y0) / (nr - 1) + y0));
            // For manual levels labelling is enabled here throughout, and the flag passed with
            // each line decides.
            ContourMatrixNew tracer(port, x0, y0, x1, y1, zmin, zmax, 1, kind < 6 ? (labels ? 1 : 0) : 1);
            char* lineType = LineTypeMask(context, style.lineType);
            if (labelFormat) view->SetDFPFormatForVariable(static_cast<long>(picks[0]));
            RGBColor lineColour = context.chart.contour.colours[2], labelColour = context.chart.contour.colours[3];
            char text[128];
            if (kind < 6) {
                // k is both the palette index and the level in 255ths, so each line takes the
                // colour of its own value. The second level is the next line's and may pass 1 at
                // the end, as 256 / 255 does for k = 240.
                for (int k = 0; k <= 255; k += step) {
                    double level = k / 255.0, second = (k + step) / 255.0;
                    // Both levels follow the logarithmic ramp, so that the lines agree with cells
                    // coloured logarithmically.
                    if (logarithmic) {
                        level = GetValueForLogRamp(0, 1, level);
                        second = GetValueForLogRamp(0, 1, second);
                    }
                    RGBColor line = unicolour ? lineColour : context.chart.zMapColours[k];
                    RGBColor label = unicolour ? labelColour : context.chart.zMapColours[k];
                    port->RGBForeColor(&line);
                    port->RGBTextColor(&label);
                    text[0] = 0;
                    // The label turns the scaled level back into data units: 0.25 over 10 to 30
                    // reads 15. Without this box the tracer gets null for the text.
                    if (labelFormat)
                        context.services.DFPtoCharStringLeadingZero(zmin + (zmax - zmin) * level, text, sizeof text);
                    tracer.DoContouringSinglePrec(grid, static_cast<float>(level), static_cast<float>(second), &line,
                                                  &labelColour, lineType, 1, text[0] ? text : nullptr);
                }
            } else {
                const ManualContourAttributesForMatrix& manual = context.mirrors.manualContour;
                double first = zmin, every = levelStep;
                // The user's levels are taken only if 10000 intervals reach the maximum. Starting
                // at 0 with an interval of 0.001 they reach 10, so a maximum of 50 falls back to
                // the automatic start and step.
                if (manual.levelsSet && IsAValue(manual.firstLevel) && IsAValue(manual.interval) &&
                    zmax <= manual.firstLevel + kMostManualLevels * manual.interval) {
                    first = manual.firstLevel;
                    every = manual.interval;
                }
                // A step that cannot advance, or one far too small for the range, draws no
                // manual levels (the loop would never end).
                if (every > 0 && std::isfinite(every) && std::isfinite(first) &&
                    (zmax - first) / every <= kMostManualLevels) {
                    const long minors = manual.minorLines ? std::clamp<long>(manual.minorCount, 0, 100) : 0;
                    // Minor lines divide the interval evenly: an interval of 10 with 4 minors
                    // steps by 2, at 12, 14, 16 and 18 above the level 10.
                    const double minorStep = every / (minors + 1);
                    // Levels are multiplied out from the first, so rounding does not build up. The
                    // margin of a thousandth of a step leaves out a level lying on the maximum: 0
                    // to 40 by 10 draws 0, 10, 20 and 30.
                    for (long k = 0; zmax >= first + k * every + every * 0.001 && k <= kMostManualLevels; ++k) {
                        const double level = first + k * every;
                        for (long j = 1; j <= minors; ++j) {
                            const double minor = level + j * minorStep;
                            ManualLabel(context, port, minor, manual.labelMinorLines, manual.minorNumberFormat,
                                        manual.minorDecimals, manual.minorNoGrouping, manual.minorOmitUnitMantissa,
                                        manual.minorLeadingZero, manual.minorStyle, text, sizeof text);
                            RGBColor line = manual.minorLineColour, label = manual.minorLabelColour;
                            port->RGBForeColor(&line);
                            port->RGBTextColor(&label);
                            const int minorPen = std::clamp(manual.minorStyle.penWidth, 1, 255);
                            port->PenThickness(minorPen, minorPen);
                            // The level needs the same scaling as the grid values, or the line
                            // would run at the wrong height.
                            tracer.DoContouringSinglePrecManual(
                                grid, static_cast<float>((minor - zmin) * s), text, &line, &label,
                                LineTypeMask(context, manual.minorStyle.lineType), manual.labelMinorLines);
                        }
                        ManualLabel(context, port, level, manual.labelMajorLines, manual.majorNumberFormat,
                                    manual.majorDecimals, manual.majorNoGrouping, manual.majorOmitUnitMantissa,
                                    manual.majorLeadingZero, manual.majorStyle, text, sizeof text);
                        // Colours and pen are set anew for each major line because the minor lines
                        // before it changed them.
                        RGBColor line = manual.majorLineColour, label = manual.majorLabelColour;
                        port->RGBForeColor(&line);
                        port->RGBTextColor(&label);
                        const int majorPen = std::clamp(manual.majorStyle.penWidth, 1, 255);
                        port->PenThickness(majorPen, majorPen);
                        tracer.DoContouringSinglePrecManual(grid, static_cast<float>((level - zmin) * s), text, &line,
                                                            &label, LineTypeMask(context, manual.majorStyle.lineType),
                                                            manual.labelMajorLines);
                    }
                }
            }
        }
    }

    // 12. Chart 139: the clip ends, the outlines are drawn with their shadows.
    if (clipped) {
        // The clip must end before the outlines, or their outer half and shadows would be cut off.
        // Each nonzero result of the polygon call is paired with one restore.
        port->RestoreCGGraphicsState();
        if (PlotPolygonsAndCreateClippingRegion(context, x0, y0, x1, y1, port, 3)) port->RestoreCGGraphicsState();
    }
    // Cells reach up to the axis limits and can cover the frame, so it is drawn once more on top.
    if (axes && context.chart.axes2DDrawn) port->DrawXYAxisFrameOnly(axes);
    // Colour, pen and text mode are put back so that what is drawn next on this port does not
    // inherit the last contour's settings.
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->SetPortATSUMode(0);
    port->EndDrawing();

    // 13. The colour bar.
    port->SetPortTemporarilyIntoLinearMode();
    // The bar comes after EndDrawing and uses the final range, so its colours match the cells.
    // With the legend off, the pass is told that none was drawn.
    if (context.chart.legendOn)
        DrawTheContourColourBar(context, port, zmin, zmax, logarithmic, context.chart.colourScaleTitle, 0);
    else
        context.pass.legendDrawn[0] = 0;
    // Ends the temporary linear mode on both paths, with or without a bar.
    port->SwitchOffTeporaryLinearMode();
    if (screen) context.services.TheChartHitList(0, output);
}

}  // namespace matrix_palette_chart

