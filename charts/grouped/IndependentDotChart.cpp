// The parallel dot charts: the dot chart of independent groups (143), one vertical slot per
// category of a grouping variable, and the parallel dot plot of repeated measures (137), one
// slot per variable measured on the same objects with each object's line joining its
// values. Each slot is a vertical dot plot (near-equal values side by side in a row centred
// on the slot); one value scale for all slots is drawn as a value axis at the left, slot
// titles below or above, the analysis of variance p-values, and a legend of the marker
// groups.
#include "charts/grouped/GroupedCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/PlainChartWorld.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/grouped/DotColumns.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "charts/pie/SpiderVariableOrder.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

// Works in four stages: gather the defined values, derive a dot radius in pixels and in value
// units, stack the sorted values into rows, then draw and record the dots. Without a defined value
// nothing is drawn or added to hits. The layout below calls this once per slot, on a port whose
// world runs from 0 to 1 up the chart and on which drawing has begun; the last step here ends that
// drawing.
void GraViewDrawDotPlotVerticalInSeriesNew(ChartContext& context, ShortXYVectorWithDataPointer* hits, double* values,
                                           long n, double lowest, double highest, double slotLeft, double slotRight,
                                           GraphicsPort* port, ObjectParameters** objects, int32_t* rows, char**,
                                           int colouring, long nominalCount)
{
    // 1.
    if (n < 1 || !values || !port) return;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    std::vector<double> defined;
    std::vector<long> which;
    for (long i = 0; i < n; i++)
        if (IsDefinedArrayValue(values[i])) {
            defined.push_back(values[i]);
            // Keeps the place in the caller's array, since skipping undefined values shifts the
            // positions in defined.
            which.push_back(i);
        }
    if (defined.empty()) return;
    const bool ellipses = services.GetPallettesCheckBoxValue(1) != 0;
    double s = services.GetPallettesSliderValue(0);
    if (!(s > 0)) s = 1;
    // 2. and 3.
    const double f = 0.25 / std::sqrt(static_cast<double>(nominalCount >= 1 ? nominalCount : defined.size()));
    const double w = slotRight - slotLeft, C = w / 2, xc = slotLeft + C;
    // 4. and 5. The dot radius: in pixels, and in Y world units.
    int h = 0, p0 = 0, p1 = 0;
    // The dot shrinks with the square root of the count. With 16 values f is 0.25 / 4 = 0.0625; on
    // a chart 400 pixels high that is 25 pixels, and a slider of 1 gives a radius of 12. The floor
    // of 1 keeps a dot visible when the count is large or the slider small.
    port->GetIntegerCoordinates(xc, 0.5 + f, &h, &p1);
    port->GetIntegerCoordinates(xc, 0.5, &h, &p0);
    const int r = std::max(1, static_cast<int>(0.5 * s * std::abs(p1 - p0)));
    double w0 = 0, w1 = 0;
    // The radius goes back from whole pixels to world units, so the row spacing fits the dot as
    // truncated and drawn, not the ideal f.
    port->GetWorldCoorY(p0 + r, &w1);
    port->GetWorldCoorY(p0, &w0);
    double rho = std::abs(w1 - w0);
    // The record is read before it is written, so a screen drawing changes its radius and nothing
    // else. Off screen a usable kept radius replaces rho, which groups the values into the same
    // rows as on screen even if this port has another resolution. The drawn radius r still comes
    // from this port.
    DotScale scale = ReadDotScale(context.mirrors.dotPlotCache.words);
    if (context.output != ChartOutput::Screen) {
        if (scale.radius > 0 && std::isfinite(scale.radius)) rho = scale.radius;
    } else {
        scale.radius = rho;
        WriteDotScale(scale, context.mirrors.dotPlotCache.words);
    }
    // 6. and 7. The rows of dots in data units.
    const double range = highest - lowest;
    // The dot radius in data units: the world height of 1 covers the whole range.
    const double J = rho * range;
    std::vector<int32_t> order(defined.size());
    SortDPFVectorIndex(defined.data(), order.data(), static_cast<int32_t>(defined.size()));
    std::vector<double> ascending;
    for (int32_t k : order) ascending.push_back(defined[static_cast<size_t>(k)]);
    // Rows open at the greater of the value and the previous row's limit + J.
    DotColumns rowsOf;
    rowsOf.position.push_back(ascending[0]);
    rowsOf.count.push_back(0);
    double limit = ascending[0] + J;
    // With J = 1 and the values 10, 11, 11.5 and 15, the first row opens at 10 and takes values up
    // to 11. 11.5 lies beyond that limit, so a row opens at max(11.5, 12) = 12 and reaches to 13;
    // 15 opens its own row at 15. Rows are thus at least a dot diameter apart and do not overlap,
    // and no value is moved by more than about one radius. The values must be ascending, because
    // only the last row is ever open.
    for (double v : ascending) {
        if (!(v <= limit)) {
            const double at = std::max(v, limit + J);
            rowsOf.position.push_back(at);
            rowsOf.count.push_back(0);
            limit = at + J;
        }
        rowsOf.count.back()++;
        rowsOf.columnOf.push_back(static_cast<long>(rowsOf.position.size()) - 1);
        // The largest shift of a value to its row, which colouring 4 uses as its full scale.
        rowsOf.largestDeviation = std::max(rowsOf.largestDeviation, std::abs(v - rowsOf.position.back()));
    }
    // 8.
    long M = 0;
    for (long c : rowsOf.count) M = std::max(M, c);
    if (M < 1) return;
    // 9. Room across: a dot diameter, or the slot shared by the fullest row.
    auto worldWidth = [&](int pixels) {
        double a = 0, b = 0;
        port->GetWorldCoorX(pixels, &b);
        port->GetWorldCoorX(0, &a);
        return std::abs(b - a);
    };
    double dx = worldWidth(r), W = 2 * dx;
    const double step = w / static_cast<double>(M);
    int hr = r;
    // The fullest row decides for the whole slot, so the spacing is the same in every row. If a
    // dot is 24 pixels wide and ten dots share 100 pixels, the step is 10 pixels, hr becomes 5 and
    // the centres move to 10 pixels apart. Ellipses always take their width from the step, even
    // where a circle would fit.
    if (ellipses || W > step) {
        int a = 0, b = 0, v = 0;
        port->GetIntegerCoordinates(slotLeft + step, 0.5, &b, &v);
        port->GetIntegerCoordinates(slotLeft, 0.5, &a, &v);
        hr = static_cast<int>(0.5 * std::abs(b - a));
        dx = worldWidth(hr);
        W = 2 * dx;
    }
    // A step of less than two pixels truncates hr to 0 and leaves no spacing, which would put all
    // dots of a row on one point. The untruncated step is used instead.
    if (!(W > 0)) {
        W = step;
        dx = step / 2;
        hr = 1;
    }
    // 10. and 11.
    TakeThePlainChartText(port);
    // Without a hit list no dot is drawn, as a dot on the chart should also be found in the list.
    if (!hits) return;
    RGBColor pen = chart.controlColour;
    port->RGBForeColor(&pen);
    const bool outlines = services.GetPallettesPopupMenuValue(0) == 2;
    const bool local = services.LocalMarkersAreInUse() != 0;
    // Rect edges are 16 bits wide, so far-off positions are held at the limits instead of wrapping
    // round.
    auto edge = [](long p) { return static_cast<int16_t>(std::clamp(p, -32768L, 32767L)); };
    // 12. Each row centred on the slot, its dots in ascending order.
    std::vector<long> placed(rowsOf.position.size(), 0);
    // k runs over the sorted values, while placed counts how many dots each row has received so
    // far and so gives the next place across.
    for (size_t k = 0; k < ascending.size(); k++) {
        const long c = rowsOf.columnOf[k];
        const long i = placed[static_cast<size_t>(c)]++;
        const long count = rowsOf.count[static_cast<size_t>(c)];
        // Two steps back to the caller's index: order leads from the sorted place to defined, and
        // which from there to values. For 5, undefined, 3 the lists are defined = 5, 3 and which =
        // 0, 2; the smallest value has order 1 and so index 2. objects, rows and the hit list all
        // need this index.
        const long index = which[static_cast<size_t>(order[k])];
        const double at = rowsOf.position[static_cast<size_t>(c)];
        // The height is that of the row, not of the value itself. A row pushed up by the one below
        // it can lie slightly above highest, and y then passes 1.
        const double y = range != 0 ? (at - lowest) / range : 0.5;
        // The row's left end is half its total width left of the centre, and dx moves on to the
        // middle of the first dot. Three dots of width 0.1 in a slot centred on 0 stand at -0.1, 0
        // and 0.1.
        const double x = slotLeft + C - W * static_cast<double>(count) / 2 + dx + static_cast<double>(i) * W;
        int px = 0, py = 0;
        port->GetIntegerCoordinates(x, y, &px, &py);
        // Circles keep their full radius even when the spacing was narrowed, so in a crowded row
        // they overlap; ellipses are squeezed to the spacing instead.
        const int half = ellipses ? hr : r;
        Rect box{edge(static_cast<long>(py) - r), edge(static_cast<long>(px) - half), edge(static_cast<long>(py) + r),
                 edge(static_cast<long>(px) + half)};
        if (box.right <= box.left) box.right = static_cast<int16_t>(box.left + 1);
        if (box.bottom <= box.top) box.bottom = static_cast<int16_t>(box.top + 1);
        ObjectParameters* object = objects ? objects[index] : nullptr;
        const double deviation = std::abs(values[index] - at);
        if (colouring == 3 || colouring == 4) {
            // Both colourings show how far the dot was moved from its value, 3 against the whole
            // range and 4 against the largest shift in this slot. With a largest shift of 0.4, a
            // dot moved by 0.1 gets 0.25 * 255 = 63.75 and so map entry 63. A divisor of zero, as
            // when no value was moved, takes entry 0.
            const double divisor = colouring == 4 ? rowsOf.largestDeviation : range;
            if (divisor > 0) {
                const double q = deviation / divisor * 255;
                pen = chart.zMapColours[q >= 0 && q <= 255 ? static_cast<int>(q) : q > 255 ? 255 : 0];
            } else {
                pen = chart.zMapColours[0];
            }
        } else if (colouring == 2) {
            // With local markers in use the object's own symbol gives the colour; otherwise the
            // data view is asked by data row. The marker and size it returns are not used, since
            // the dot keeps its own shape and radius.
            if (local && object) {
                pen = GetObjectSymbolColor(object);
            } else if (chart.dataView) {
                int marker = 0, size = 0;
                chart.dataView->GetOriginColorAndMarkerForObject(rows ? rows[index] : static_cast<int32_t>(index), &pen,
                                                                 &marker, &size);
            }
        } else if (colouring == 1) {
            pen = chart.fillColour;
        }
        port->RGBForeColor(&pen);
        // The pair holds the dot's pixel centre, its index in the arrays and its data row, which
        // the layout reads back for halos and names. Pairs arrive in ascending order of value, not
        // in object order. A failed add is logged and the dot is still drawn.
        if (!hits->AddNewPair(px, py, static_cast<int32_t>(index), rows ? rows[index] : static_cast<int32_t>(index),
                              object))
            SendCharMessage("could not add pair");
        if (ellipses) {
            if (outlines) port->FrameOval(&box);
            else port->PaintOval(&box);
        } else {
            if (outlines) port->DrawCircleOutline(&box);
            else port->PaintCircle(&box);
        }
        pen = chart.fillColour;
        port->RGBForeColor(&pen);
    }
    // 13.
    port->EndDrawing();
}

namespace {

// The kept range stays while the data fit in it and fill about a third of it or more.
bool KeepTheTypedRange(double m, double M, double m0, double M0, double s0, int kept)
{
    // m and M are the range to be shown, m0, M0 and s0 the kept one. The margin on each side must
    // be smaller than the span: for 10 to 20 a kept 5 to 25 stays, but 0 to 25 is dropped because
    // its lower margin of 10 is not below 10. The kept step must exceed a hundredth of the span;
    // as the kept range is under three spans, that allows fewer than 300 steps.
    return m >= m0 && kept > 0 && M0 >= M && M - m > m - m0 && M - m > M0 - M && s0 > 0.01 * (M - m);
}

// What the two parallel-axis charts hand the shared layout: chart 143's slots are the groups
// of one variable, chart 137's the variables measured on the same objects.
struct ParallelSlots {
    // N slots of O places each: arrays[j][i] is place i of slot j and may be undefined. The
    // pointers are borrowed from the data arrays, which the calling drawer has to keep alive until
    // the layout returns.
    long N = 0, O = 0;
    double** arrays = nullptr;
    ObjectParameters** objects = nullptr;
    // The data row of each place; when null, the place itself serves as the row.
    int32_t* rows = nullptr;
    char** objectNames = nullptr;
    // One title per slot. A null title leaves out the slot's line as well as its text.
    std::vector<const char*> titles;
    bool repeated = false;   // chart 137
    long formatVariable = -1;   // the variable whose number format the tick labels take
};

// Settles one value range for all slots first, because the axis, lines and dots all scale by it.
// The axis and object lines come next, then the dots on top, and after them the p-values, halos,
// names and legend. The hit list filled by the lines or the dots is what the halos and names are
// placed from, so these must come after it is complete.
void DrawTheParallelDotLayout(ChartContext& c, GraphicsPort* port, ParallelSlots& d)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    const bool screen = output == ChartOutput::Screen;
    SpiderAxisProperty& axis = c.chart.spiderAxis;
    RGBColor text{0, 0, 0};   // the default text colour
    const long N = d.N, O = d.O;
    double** arrays = d.arrays;
    // 1. The common value range; a slot without any defined value takes no part.
    double lo = UNDEFINED_VALUE, hi = -UNDEFINED_VALUE;
    long nominal = 0;
    for (long j = 0; j < N; j++) {
        long count = 0;
        for (long i = 0; i < O; i++)
            if (IsDefinedArrayValue(arrays[j][i])) {
                lo = std::min(lo, arrays[j][i]);
                hi = std::max(hi, arrays[j][i]);
                count++;
            }
        // The defined count of the fullest slot. Chart 143 sizes the dots of every slot by it, so
        // that they are equal in small and large groups; zero means there is nothing to draw.
        nominal = std::max(nominal, count);
    }
    if (nominal == 0) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    double m = lo, M = hi, s = 1;
    AutoAxis autoAxis;
    autoAxis.get_autorange(lo, hi, &m, &M, &s);
    if (!(s > 0)) s = 1;
    // Everything below divides by M - m, so the range must not be empty. If all values are 7 and
    // the automatic range has no width, it becomes 6.5 to 7.5 and the dots sit at half height.
    if (!(M > m)) {
        m = lo - 0.5;
        M = lo + 0.5;
    }
    // 2. The range kept from the axis dialog (chart 137 tests it on the data's extremes),
    // or the automatic one remembered.
    double* kept = c.mirrors.depot.values + kDepotDotCombinationRange;
    const bool keep = d.repeated ? (lo >= kept[0] && axis.userValueScale > 0 && kept[1] >= hi &&
                                    hi - lo > std::abs(lo - kept[0]) && hi - lo > std::abs(kept[1] - hi) &&
                                    kept[2] > 0.01 * (hi - lo))
                                 : KeepTheTypedRange(m, M, kept[0], kept[1], kept[2], axis.userValueScale);
    if (keep) {
        m = kept[0];
        M = kept[1];
        s = kept[2];
    } else {
        // Storing the automatic range also clears the mark of a typed one. The kept range is then
        // not used again until the scale flag is set to a positive value.
        kept[0] = m;
        kept[1] = M;
        kept[2] = s;
        axis.userValueScale = -1;
    }
    // 4. and 5. The distinct markers; the hit list of every slot's dots.
    std::vector<long> positions(static_cast<size_t>(std::max(O, 1L)));
    int32_t* rowIndex = d.rows;
    for (long i = 0; i < O; i++) positions[static_cast<size_t>(i)] = rowIndex ? rowIndex[i] : i;
    long unique = 0;
    int largest = 0;
    ObjectParameters** objects = d.objects;
    // Without objects there is no marker list and unique stays 0, which also leaves out the axis,
    // the slot titles and the legend.
    std::unique_ptr<ObjectParameters*[]> markers(
        objects ? services.CreateListOfAllTheUniqueObjects(objects, O, positions.data(), &unique, &largest) : nullptr);
    // One list serves all slots, with room for a point per object and slot.
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(N * O, output);
    if (!hits) return;
    // 6. and 7. One unit per slot, the spacing between.
    const double g = std::max(0.0, services.GetPallettesSliderValue(1));
    port->BeginDrawing(services.GetWindowPtr(), 1);
    // Slots are one unit wide and their centres 1 + g apart, the first at 0. With three slots and
    // g = 0.5 the centres are 0, 1.5 and 3, and the world ends at 2.5 + 1 = 3.5, the right edge of
    // the last slot. The left edge at -0.75 leaves a quarter unit before the first slot.
    port->World(-0.75, 0, g > 0 ? (static_cast<double>(N) - 0.5) + (static_cast<double>(N) - 1) * g
                                : static_cast<double>(N) - 0.5,
                1);
    port->AxisOrientation(0, 0);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->PenThickness(1, 1);
    // 8.
    RepairSpiderScaleSettings(&axis);
    auto slotX = [&](long j) { return static_cast<double>(j) * (1 + g); };
    // 10. The value axis, its title, the slot lines and titles.
    const bool valueAxis = axis.showScaleValues != 0;
    const bool atTop = services.GetPallettesCheckBoxValue(0) != 0;
    if (c.chart.axes2DDrawn && unique > 0) {
        const int pen = axis.axisLineThickness;
        port->PenThickness(pen, pen);
        port->RGBForeColor(&axis.axisColour);
        port->SetFont(axis.scaleFont);
        port->SetTextSize(axis.scaleTextSize);
        port->SetFontStyle(GetFontStyleFromInteger(axis.scaleFontStyle));
        // Measured while the scale font is set. Tick lengths and label gaps, including the ticks
        // on the slot lines further down, are multiples of this height.
        const int hT = port->GetStringHeight(nullptr);
        // With the slider at 0 the axis stands on the left edge of the first slot.
        const double xa = services.GetPallettesSliderValue(2) - 0.5;
        int widest = 0;
        if (valueAxis) {
            port->PortMoveto(xa, 0);
            port->Drawto(xa, 1);
            if (axis.valueLabelsInVariableFormat && c.chart.dataView && d.formatVariable >= 0)
                c.chart.dataView->SetDFPFormatForVariable(d.formatVariable);
            else
                services.NumberFormat().SetFloatingFormat(axis.valueLabelNotation, axis.valueLabelDecimals, 2);
            // The limit ends the loop even for a tiny step. Each value is computed from t, so
            // rounding errors do not add up from tick to tick.
            for (long t = 0; t < 1000; t++) {
                const double value = m + static_cast<double>(t) * s;
                // The small allowance saves the top tick: with m = 0, s = 0.1 and M = 0.3 the
                // product 3 * 0.1 comes out just above 0.3 and would be dropped.
                if (value > M + 1e-9 * (M - m)) break;
                const double y = (value - m) / (M - m);
                port->RGBForeColor(&axis.axisColour);
                int ha = 0, va = 0;
                port->GetIntegerCoordinates(xa, y, &ha, &va);
                port->MoveTo(ha, va);
                port->LineTo(ha + static_cast<int>(-0.5 * hT), va);
                char label[64] = "";
                if (!services.DFPtoCharStringLeadingZero(value, label, sizeof label))
                    std::snprintf(label, sizeof label, "%g", value);
                const int width = port->GetStringWidth(label);
                widest = std::max(widest, width);
                port->RGBForeColor(&axis.scaleColour);
                // Right-aligned one text height left of the axis, with the baseline half a height
                // below the tick so that the number is centred on it.
                port->MoveTo(ha + static_cast<int>(-hT) - width, va + static_cast<int>(0.5 * hT));
                port->DrawCharStr(label);
            }
        }
        // The value-axis title, turned up the axis.
        port->RGBForeColor(&axis.backdropColour);
        port->SetFont(axis.rangeTitleFont);
        port->SetTextSize(axis.rangeTitleTextSize);
        port->SetFontStyle(GetFontStyleFromInteger(axis.rangeTitleFontStyle));
        int ha = 0, va = 0;
        port->GetIntegerCoordinates(xa, 0.5, &ha, &va);
        const int titleWidth = port->GetStringWidth(axis.rangeTitle);
        port->SetTextRotationAngle(90);
        // Turned text runs upwards from its start, so starting half its width below the middle
        // centres it. The widest label plus two text heights keeps it off the numbers.
        port->MoveTo(ha - 2 * hT - widest, va + titleWidth / 2);
        port->DrawCharStr(axis.rangeTitle);
        port->SetTextRotationAngle(0);
        // The slots' lines and titles.
        port->SetFont(axis.nameFont);
        port->SetTextSize(axis.nameTextSize);
        port->SetFontStyle(static_cast<BXFontStyle>(axis.nameFontStyle));
        const int hC = port->GetStringHeight(nullptr);
        for (long j = 0; j < N; j++) {
            const char* title = j < static_cast<long>(d.titles.size()) ? d.titles[static_cast<size_t>(j)] : nullptr;
            if (!title) continue;
            const double xj = slotX(j);
            port->PenThickness(pen, pen);
            port->RGBForeColor(&axis.axisColour);
            if (valueAxis) {
                port->PortMoveto(xj, 0);
                port->Drawto(xj, 1);
                // Short ticks to the right close the slot line at the bottom and the top of the
                // range.
                for (double y : {0.0, 1.0}) {
                    int hx = 0, vy = 0;
                    port->GetIntegerCoordinates(xj, y, &hx, &vy);
                    port->MoveTo(hx, vy);
                    port->LineTo(hx + static_cast<int>(0.5 * hT), vy);
                }
            }
            if (!axis.showNames) continue;
            const bool at45 = axis.labelPlacement == 1;
            int hx = 0, vy = 0;
            port->GetIntegerCoordinates(xj, atTop ? 1 : 0, &hx, &vy);
            const int width = port->GetStringWidth(title);
            if (atTop) {
                port->MoveTo(hx + static_cast<int>(0.5 * hC), vy - hC);
            } else if (at45) {
                // Below the chart the text rises towards the slot, so its start is moved back by
                // its own length. At 45 degrees a width of 100 pixels means 71 left and 71 down;
                // upright text goes down by the full width. Above the chart it rises away from the
                // slot and needs no such shift.
                const int a = static_cast<int>(std::lround(width * std::sin(M_PI / 4)));
                port->MoveTo(hx + static_cast<int>(0.5 * hC - a), vy + hC + a);
            } else {
                port->MoveTo(hx + static_cast<int>(0.5 * hC), vy + hC + width);
            }
            port->SetTextRotationAngle(at45 ? 45 : 90);
            port->DrawCharStr(title);
            port->SetTextRotationAngle(0);
        }
    }
    auto heightOf = [&](long j, long i) {
        const double value = arrays[j][i];
        return M != m ? (value - m) / (M - m) : 0.5;
    };
    // Chart 137's check box 2: 1 lines only (their vertices are the hit list), 0 dots too.
    const bool linesOnly = d.repeated && services.GetPallettesCheckBoxValue(2) == 1;
    const bool dots = !d.repeated || services.GetPallettesCheckBoxValue(2) == 0;
    // Chart 137: each object's line through its values, slot to slot, in its marker colour;
    // with check box 3 the lines stack in the order of the legend's entries.
    if (d.repeated) {
        std::vector<long> order(static_cast<size_t>(O));
        for (long i = 0; i < O; i++) order[static_cast<size_t>(i)] = i;
        if (services.GetPallettesCheckBoxValue(3) && markers && unique > 0 && objects) {
            std::vector<double> key(static_cast<size_t>(O), 0);
            // The key is the place b of the object's marker in the legend order. If the order map
            // begins 2, 0, 1, objects with marker 2 get key 0 and their lines are drawn first,
            // under the later ones. The clamp keeps a map entry inside the marker list. Objects
            // that match no marker keep key 0 and go with the first entry.
            for (long i = 0; i < O; i++)
                for (long b = 0; b < unique; b++) {
                    const long entry = std::clamp<long>(c.chart.orderMaps[0][b % kSeriesCount], 0, unique - 1);
                    if (objects[i] && markers[entry] && EquivalentSymbolNoSymbolColSymbolSize(markers[entry], objects[i])) {
                        key[static_cast<size_t>(i)] = static_cast<double>(b);
                        break;
                    }
                }
            std::vector<int32_t> sorted(static_cast<size_t>(O));
            SortDPFVectorIndex(key.data(), sorted.data(), static_cast<int32_t>(O));
            for (long i = 0; i < O; i++) order[static_cast<size_t>(i)] = sorted[static_cast<size_t>(i)];
        }
        const int thickness = c.chart.frameLineThickness == 255 ? 1 : c.chart.frameLineThickness;
        const int type = c.chart.frameLineType;
        // Types 1 to 24 choose a dash pattern; with others the mask is null. Type 25 draws no line
        // at all, as tested below.
        const char* mask = type >= 1 && type <= 24 ? services.GetPointerToLineTypeCharArray(type - 1) : nullptr;
        for (long i : order) {
            ObjectParameters* object = objects ? objects[i] : nullptr;
            RGBColor colour = object ? GetObjectSymbolColor(object) : c.chart.controlColour;
            port->PenThickness(thickness, thickness);
            port->RGBForeColor(&colour);
            bool previous = false;
            double px0 = 0, py0 = 0;
            for (long j = 0; j < N; j++) {
                const double value = arrays[j][i];
                const bool defined = IsDefinedArrayValue(value);
                // The line passes through the slot centre at the exact value, whereas a dot is
                // shifted sideways in its row and up to about a radius in height, so the two need
                // not meet.
                const double x = slotX(j), y = defined ? heightOf(j, i) : 0;
                int px = -32000, py = -32000;
                if (defined) port->GetIntegerCoordinates(x, y, &px, &py);
                // An undefined value is added too, far off the chart and without an object. Every
                // object thus takes exactly N entries in a row, which the choice of names below
                // counts on, and the null object keeps halos and names away from it.
                if (linesOnly && !hits->AddNewPair(px, py, static_cast<int32_t>(i),
                                                   rowIndex ? rowIndex[i] : static_cast<int32_t>(i),
                                                   defined ? object : nullptr))
                    SendCharMessage("Mem err could not add pair");
                // A gap breaks the line: for 1, undefined, 3, 4 only the piece from 3 to 4 is
                // drawn.
                if (type == 25 || !defined) {
                    previous = false;
                    continue;
                }
                if (previous) {
                    ThinnedPolyline line(port, mask);
                    line.Add(px0, py0);
                    line.Add(x, y);
                }
                previous = true;
                px0 = x;
                py0 = y;
            }
        }
    }
    // 11. The slots' dots, at full opacity unless transparency is asked for.
    const int colouring = services.GetPallettesPopupMenuValue(1);
    if (dots) {
        float opacities[3] = {1, 1, 1};
        // Chart 137 asks check box 4 because its check box 2 already chooses between lines and
        // dots. The opacities returned here are put back after the last slot.
        const bool opaque = services.GetPallettesCheckBoxValue(d.repeated ? 4 : 2) != 0;
        if (opaque) port->SetPortOpaquenessReturnCurrent(&opacities[0], &opacities[1], &opacities[2]);
        for (long j = 0; j < N; j++) {
            // The slot's drawing ends with EndDrawing, so it has to be begun again for each slot
            // and once more after the loop.
            port->BeginDrawing(services.GetWindowPtr(), 1);
            // The shared range m to M goes to every slot, so equal values have equal heights
            // throughout. Chart 137 passes -1, which makes each slot size its dots by its own
            // defined count.
            GraViewDrawDotPlotVerticalInSeriesNew(c, hits, arrays[j], O, m, M, slotX(j) - 0.5, slotX(j) + 0.5, port,
                                                  objects, rowIndex, nullptr, colouring, d.repeated ? -1 : nominal);
        }
        if (opaque) port->SetPortOpaqueness(opacities[0], opacities[1], opacities[2]);
    }
    port->BeginDrawing(services.GetWindowPtr(), 1);
    // 12. The p-values; an undefined p writes nothing.
    if (services.GetPallettesPopupMenuValue(2) > 1) {
        port->SetFont(axis.scaleFont);
        port->SetTextSize(axis.scaleTextSize);
        port->SetFontStyle(kBXBold);
        port->RGBForeColor(&axis.scaleColour);
        const int h = port->GetStringHeight(nullptr);
        // Writes on the side of the chart away from the slot titles. The text is either centred on
        // x or ends there, as for the overall p-value left of the first slot.
        auto write = [&](const char* prefix, double p, double x, bool centred) {
            if (!IsDefinedArrayValue(p)) return;
            char number[64] = "";
            realtostrP(number, p);
            const std::string line = std::string(prefix) + number;
            int hx = 0, vy = 0;
            port->GetIntegerCoordinates(x, atTop ? 0 : 1, &hx, &vy);
            const int width = port->GetStringWidth(line.c_str());
            port->MoveTo(hx - (centred ? width / 2 : width), atTop ? vy + 2 * h : vy - 2 * h);
            port->DrawCharStr(line.c_str());
        };
        if (!d.repeated && N > 1) write("p: ", GetPValueForOrdinaryOneWayAnova(arrays, O, N), -0.5, false);
        if (d.repeated) {
            // Each pair of neighbouring slots is tested on its own by passing two arrays from j -
            // 1 on, and the result stands midway between them: with g = 0.5 the first is at 1.5 -
            // 0.5 - 0.25 = 0.75. The grand p-value needs more than two slots, as with two it would
            // repeat the single pair.
            for (long j = 1; j < N; j++)
                write("p: ", GetPValueForRepeatedMeasuresOneWayAnova(arrays + (j - 1), O, 2), slotX(j) - 0.5 - g / 2,
                      true);
            if (N > 2) write("Grand p: ", GetPValueForRepeatedMeasuresOneWayAnova(arrays, O, N), -0.5, false);
        }
    }
    // Every object has a point on every slot: a list of another length means the slots lost
    // points, which the user hears.
    if (d.repeated && hits->HowMany() != N * O) Core_Sys_Beep(100);
    // 14. Halos under the selected dots.
    RGBColor selection = services.SeriesSelectionColour();
    port->PenThickness(1, 1);
    for (int32_t e = 0; e < hits->HowMany(); e++) {
        int16_t x = 0, y = 0;
        auto* object = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &x, &y));
        if (!object || !IsSelected(object)) continue;
        SymbolMod* marker = GetMarkerForPort(GetEditableSymbol(object), port);
        if (!marker) continue;
        Rect box{};
        // The halo is sized by the object's own symbol size, not by the dot radius of the slot.
        marker->FillInSymbolLocation(x, y, GetEditableSymbolSize(object), &box);
        port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
        port->PaintCircleWithFixedTransparency(&box);
    }
    // 15. The names to be drawn: chart 137 once per object, at the right end of its line.
    port->RGBForeColor(&text);
    for (int32_t e = 0; e < hits->HowMany() && d.objectNames; e++) {
        // Finds the last slot from the place in the list. With lines only, entries run object by
        // object, so for N = 3 they are 2, 5, 8 and so on. With dots they run slot by slot, so for
        // N = 3 and O = 10 the last slot starts at 20; this holds when every slot has added all O
        // dots.
        if (d.repeated && (linesOnly ? (e + 1) % N != 0 : e < (N - 1) * O)) continue;
        int16_t x = 0, y = 0;
        auto* object = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &x, &y));
        // Dots are listed by value, so the name must be looked up by the stored index and not by
        // the entry number.
        const int32_t i = hits->GetDefinedDataIndex(e);
        if (!object || i < 0 || i >= O || !IsNameToBeDrawn(object) || !d.objectNames[i]) continue;
        services.DrawObjectLabel(x, y, d.objectNames[i], object, port, nullptr);
    }
    // 16. and 17. The legend of the marker groups: chart 143 for the colourings above the
    // fill colour, chart 137 always, with line samples of its line thickness.
    port->RGBForeColor(&text);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    // Released only now, after the halos and names have read it; a screen drawing leaves the list
    // in place.
    if (!screen) services.ReleaseTheChartHitList(hits);
    if (!c.chart.legendOn || (!d.repeated && colouring <= 1)) {
        c.pass.legendDrawn[0] = 0;
    } else if (markers && unique > 0 && c.chart.localMarkers[0] &&
               services.EnsureThatTheLocalMarkerListIsLongEnaugh(unique, markers.get())) {
        auto* copy = new (std::nothrow) GraphicsPort(port);
        if (copy) {
            ViewerStandardLegendProperty& legend = c.chart.standardLegend;
            longRect& rect = c.chart.legendRect[0];
            // The measuring call gets a provisional width of 80, and the rect is then set to the
            // measured size before the legend is drawn.
            rect.right = rect.left + 80;
            long width = 0, height = 0, itemHeight = 0;
            SearchableBxNamedObjectList* groups = c.chart.localMarkers[0];
            LocalMarkerLegendPreProcess(groups, unique, largest, &width, &height, 500, 500, legend.fontName,
                                        static_cast<BXFontStyle>(legend.textStyle), legend.textSize, &rect,
                                        services.GetWindowPtr(), copy, &itemHeight);
            c.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
            rect.right = rect.left + static_cast<int32_t>(width);
            rect.bottom = rect.top + static_cast<int32_t>(height);
            longRect shown = ShowTheLegendOnThePort(copy, rect, c.pass.globalOffset);
            const int thickness =
                d.repeated ? (c.chart.frameLineThickness == 255 ? 1 : c.chart.frameLineThickness) : 0;
            DrawLocalMarkerGroupNameAndColorOnly(groups, markers.get(), unique, largest, thickness,
                                                 services.GetPointerToLegendItemOutlineColor(), &shown, services.GetWindowPtr(),
                                                 copy, &legend, 1, c.chart.orderMaps[0]);
            copy->EndDrawing();
            // Has to come before the delete, so that the services do not hold on to a port that is
            // gone.
            services.ForgetThePort(copy);
            delete copy;
            c.pass.legendDrawn[0] = 1;
        }
    }
    // 18.
    port->SwitchOffTeporaryLinearMode();
}

// The title-colour rule both parallel-axis charts apply first: a pale axis-title colour
// becomes the default text colour.
void ApplyTheTitleColourRule(ChartContext& context)
{
    // All three parts must be above 32000, about half of full intensity: 40000 in each turns
    // black, while a full yellow with no blue stays. The reference writes into the chart's own
    // axis record, so the change lasts beyond this drawing. The layout draws the value-axis title
    // in this colour.
    RGBColor& c = context.chart.spiderAxis.backdropColour;
    if (c.red > 32000 && c.green > 32000 && c.blue > 32000) c = RGBColor{0, 0, 0};
}

}  // namespace

// Splits the one picked variable by the grouping variable, so that each category becomes a slot,
// and hands the arrays to the shared layout. Missing picks or empty data are reported and end the
// drawing before the port is moved.
void DrawTheIndependentDotChart(ChartContext& c, GraphicsPort* port)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    ApplyTheTitleColourRule(c);
    // 1. and 2.
    int32_t pick = c.chart.picks[0];
    const int32_t group = c.chart.picks[1];
    if (pick == -1 || group == -1) return TellThePaneOnScreen(services, screen, PaneInsufficientSelections, port);
    // Owns everything the slots point to, so it has to live until the layout has returned.
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArraysSplitByVariable(&pick, 1, group, c.chart.nameVariable));
    if (!data || data->GetNumberOfDefinedVariables() <= 0 || !data->GetDefinedDFPArrays()) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    // 3. and 4.
    services.MoveThePortOntoTheChart(port, output);
    ParallelSlots d;
    d.N = data->GetNumberOfDefinedVariables();
    d.O = data->GetNumberOfDefinedObjects();
    d.arrays = data->GetDefinedDFPArrays();
    d.objects = data->GetTheObjectList();
    d.rows = data->GetDefinedArrayIndex();
    d.objectNames = data->GetDefinedObjectNames();
    char** names = data->GetPointerToCatNameList();
    for (long j = 0; j < d.N; j++) d.titles.push_back(names ? names[j] : nullptr);
    d.formatVariable = pick;
    DrawTheParallelDotLayout(c, port, d);
}


// Turns the selection list into slots, one per variable. The list is checked, put in order and
// copied to ids before the data are built, and that order decides both the places of the slots and
// which neighbours are compared by p-value.
void DrawTheRepeatedDotChart(ChartContext& c, GraphicsPort* port)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    SeriesLookBackup backup(c);
    ApplyTheTitleColourRule(c);
    // 1. to 3.
    if (c.chart.picks[0] == -1) return TellThePaneOnScreen(services, screen, PaneInsufficientSelections, port);
    long N = 0;
    std::unique_ptr<long[]> list(services.GetViewerToolsSelectionList(0, &N));
    std::vector<int32_t> ids;
    for (long i = 0; list && i < N; i++) ids.push_back(static_cast<int32_t>(list[i]));
    // Dropping the list makes the next test end the drawing, just as a selection of fewer than two
    // variables does.
    if (list && N > 0 && view->DoWeHaveIncompatibleVariablesTypesInSelectionList(ids.data(), N)) {
        list.reset();
        if (screen) {
            *c.pass.paneProblemKind = 10;
            *c.pass.paneProblemSlot = 0;
        }
    }
    if (!list || N <= 1) return TellThePaneOnScreen(services, screen, PaneInsufficientSelections, port);
    // 4. The guide's order.
    PreProcessVariableSelectionListForVasOrODI(list.get(), &N, 1);
    services.ReorderSelectionListForSpiderIfGuideExist(list.get(), N);
    // The two calls above may change the count and the order, so the ids are copied afresh; a
    // count that has fallen to one or less builds no data and ends as no valid data.
    ids.clear();
    for (long i = 0; i < N; i++) ids.push_back(static_cast<int32_t>(list[i]));
    // 5.
    std::unique_ptr<DefinedDataArrays> data(
        N > 1 ? view->BuildDefinedDFPArrays(nullptr, -1, ids.data(), N, 1, 1, c.chart.nameVariable) : nullptr);
    if (!data || data->GetNumberOfDefinedObjects() <= 0 || !data->GetDefinedDFPArrays()) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    // 6.
    services.MoveThePortOntoTheChart(port, output);
    ParallelSlots d;
    d.repeated = true;
    d.N = data->GetNumberOfDefinedVariables();
    d.O = data->GetNumberOfDefinedObjects();
    d.arrays = data->GetDefinedDFPArrays();
    d.objects = data->GetTheObjectList();
    d.rows = data->GetDefinedArrayIndex();
    d.objectNames = data->GetDefinedObjectNames();
    // Titles are matched to arrays by position, so ids must stay in the order in which the data
    // were built.
    for (long j = 0; j < d.N; j++) d.titles.push_back(view->GetPointerToVariableName(ids[static_cast<size_t>(j)]));
    // The tick labels of the shared axis follow the format of the first variable in the final
    // order.
    d.formatVariable = ids.empty() ? -1 : ids[0];
    DrawTheParallelDotLayout(c, port, d);
}


