/*
 * Sorts the values of one variable into equal classes and draws them as bars, and separately draws
 * a boxed well-log curve against depth. The histogram drawers all hand over to one routine, with a
 * form that settles whose port is used, how the axes are laid out and which way the bars run.
 * Counting comes first and fills a small record that the axes, bars and curves then read; the
 * count query runs the same counting, so its numbers match the bars. Nothing is kept between
 * calls.
 */
#include "graphics/primitives/plots/UnivariateHistograms.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/stratigraphic/StratigraphicColumns.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

enum class HistogramForm { WindowWithArrow, Window, PortVertical, PortHorizontal };

// Filled by CountBars and complete only when that returns Drawn; after NoVariability just min and
// max are set.
struct Counts {
    double min = 0, max = 0, width = 0;
    std::vector<long> bars;
    long largest = 0;
};

// 1 to 3: the range and the class counts; false when nothing is to be drawn (the texts and
// log lines of the failures are the caller's).
enum class CountResult { Drawn, Nothing, NoVariability };
CountResult CountBars(const double* values, long n, long m, const char* tooFew, Counts* out)
{
    if (!values || n <= 0) return CountResult::Nothing;
    out->min = *std::min_element(values, values + n);
    out->max = *std::max_element(values, values + n);
    // Equal values are caught before the class number is looked at, so constant data gives
    // NoVariability even with m of 1 or less, and the width below can't become zero through an
    // empty range.
    if (out->min == out->max) return CountResult::NoVariability;
    if (m <= 1) {
        SendCharMessage(tooFew);
        return CountResult::Nothing;
    }
    // Dividing by m - 1 puts the first bar's centre on the minimum and the last one's on the
    // maximum. Values from 0 to 10 with m = 6 give a width of 2 and centres 0, 2, 4, 6, 8, 10.
    out->width = (out->max - out->min) / (m - 1);
    out->bars.assign((size_t)m, 0);
    for (long i = 0; i < n; ++i) {
        // The half width turns truncation into a search for the nearest centre, with a value on an
        // edge going to the upper bar. With minimum 0 and width 2, the value 3 gives (3 + 1) / 2 =
        // 2, the bar centred on 4.
        const double position = std::trunc((values[i] - out->min + out->width / 2) / out->width);
        // Written as a negated range test so that a NaN position fails it too and never reaches
        // the cast to an index.
        if (!(position >= 0 && position <= m - 1)) {
            SendCharMessage("Wrong pos");
            continue;
        }
        ++out->bars[(size_t)position];
    }
    out->largest = *std::max_element(out->bars.begin(), out->bars.end());
    return out->largest > 0 ? CountResult::Drawn : CountResult::Nothing;
}

void DrawHistogram(HistogramForm form, const double* values, long n, long m, RGBColor* fill, PatternMod* pattern, RGBColor* frame,
                   RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd, double mean, double meanDirection,
                   char* xTitle, char* yTitle, GraphicsPort* callerPort)
{
    const bool ownPort = form == HistogramForm::WindowWithArrow || form == HistogramForm::Window;
    // A port form without a port ends before the counting, so it logs nothing either.
    if (!ownPort && !callerPort) return;
    Counts c;
    const CountResult result = CountBars(values, n, m, form == HistogramForm::Window ? "Too few bars" : "Numbar too small", &c);
    if (result == CountResult::Nothing) return;
    GraphicsPort own(rect);
    GraphicsPort* port = ownPort ? &own : callerPort;
    port->BeginDrawing(window, 0);
    // Drawing has already begun here, so this early way out must end it as well.
    if (result == CountResult::NoVariability) {
        port->MoveTo((int)rect.left + 10, (int)rect.bottom - 30);
        port->DrawCharStr("No variability");
        port->EndDrawing();
        return;
    }
    // 4. Count and value axes, rounded.
    AutoAxis axis;
    double cMin, cMax, cStep, vMin, vMax, vStep;
    axis.get_autorange(0, (double)c.largest, &cMin, &cMax, &cStep);
    // The margin keeps the outer bars, which reach half a class past the data, inside the value
    // axis from three classes up. For 0 to 10 and m = 6 it is 10 / 7, about 1.43, against a half
    // class of 1.
    const double g = (c.max - c.min) / (m + 1);
    axis.get_autorange(c.min - g, c.max + g, &vMin, &vMax, &vStep);
    const bool horizontal = form == HistogramForm::PortHorizontal;
    // Counts run along x in the vertical forms, along y in the horizontal one.
    const double xmin = horizontal ? vMin : cMin, xmax = horizontal ? vMax : cMax, xstep = horizontal ? vStep : cStep;
    const double ymin = horizontal ? cMin : vMin, ymax = horizontal ? cMax : vMax, ystep = horizontal ? cStep : vStep;
    port->SetFont("Helvetica");
    port->PenThickness(1, 1);
    if (ownPort) {
        // The world is larger than the axis box to leave room around it for labels. A count axis
        // of 0 to 30 gives a world from -10 to about 34.3 along x.
        port->World(xmin - (xmax - xmin) / 3, ymin - (ymax - ymin) / 10, xmax + (xmax - xmin) / 7, ymax + (ymax - ymin) / 10);
        port->AxisOrientation(0, 0);
        port->SetTextSize(14);
        port->DrawXYAxisWithUnitAxixAtBase(xmin, ymin, xmax, ymax, xstep, ystep);
    } else {
        port->World(xmin - (xmax - xmin) / 5, ymin - (ymax - ymin) / 1.5, xmax + (xmax - xmin) / 5, ymax + (ymax - ymin) * 0.125);
        port->SetTextSize(10);
        port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, xTitle, yTitle);
    }
    // 6. Bars.
    for (size_t k = 0; k < c.bars.size(); ++k) {
        // The edges undo the rounding in CountBars: with minimum 0 and width 2, bar 2 spans 3 to
        // 5.
        const double lo = c.min + k * c.width - c.width / 2, hi = lo + c.width, count = (double)c.bars[k];
        const double x1 = horizontal ? lo : 0, x2 = horizontal ? hi : count, y1 = horizontal ? 0 : lo, y2 = horizontal ? count : hi;
        // A pattern takes precedence over a plain fill; with neither, only the frame shows.
        if (pattern)
            port->FillSquare(x1, y1, x2, y2, fill, pattern);
        else if (fill) {
            port->RGBForeColor(fill);
            port->FillSquare(x1, y1, x2, y2);
        }
        if (frame) port->StrokeSquare(x1, y1, x2, y2, frame);
    }
    // 7. The normal curve scaled to the largest count at the mean, then the cumulative curve.
    if (curve) {
        port->RGBForeColor(curve);
        port->PenThickness(3, 3);
        // Dividing by the value at the mean makes the curve's top equal the largest count whatever
        // sd is, so it's matched to the bars by height and not by area.
        const double peak = NormalFunction(mean, sd, mean);
        const double from = c.min - c.width / 2, to = c.max + c.width / 2, step = (to - from) / 100;
        bool started = false;
        // The positive step is required because the loop could not advance without it.
        for (double y = from; y < to && step > 0; y += step) {
            const double x = peak > 0 ? NormalFunction(y, sd, mean) / peak * (double)c.largest : 0;
            const double px = horizontal ? y : x, py = horizontal ? x : y;
            if (started)
                port->Drawto(px, py);
            else
                port->PortMoveto(px, py);
            started = true;
        }
        port->FlushPort();
        if (ownPort) {
            RGBColor dim = *curve;
            DimColor(&dim, 30);
            port->RGBForeColor(&dim);
            // A sorted copy is used because the caller's values must keep their order.
            std::vector<double> sorted(values, values + n);
            std::sort(sorted.begin(), sorted.end());
            for (long k = 1; k <= n; ++k) {
                // The k-th smallest value is drawn at the share k / n of the whole count axis, not
                // of the largest bar. Four values on an axis ending at 20 land at 5, 10, 15 and
                // 20.
                const double x = (double)k / n * xmax, y = sorted[(size_t)k - 1];
                if (k == 1)
                    port->PortMoveto(x, y);
                else
                    port->Drawto(x, y);
            }
            port->FlushPort();
        }
        if (form == HistogramForm::WindowWithArrow && meanDirection > 0) {
            const RGBColor blue{0, 0, 65535};
            port->RGBForeColor(&blue);
            port->DrawLine(xmin, meanDirection, xmax, meanDirection);
            int h, v;
            // The arrowhead is drawn in device units from the line's right end, so its size
            // doesn't follow the world scale. The three offsets add up to zero and close the
            // triangle.
            port->GetIntegerCoordinates(xmax, meanDirection, &h, &v);
            port->MoveTo(h, v);
            port->lineR(-10, -10);
            port->lineR(0, 20);
            port->lineR(10, -10);
            port->FlushPort();
        }
        port->PenThickness(1, 1);
        if (frame) port->RGBForeColor(frame);
    }
    port->EndDrawing();
}

}  // namespace

int GetUnivariateHistogramCounts(const double* values, long n, long bars, std::vector<long>* counts)
{
    Counts c;
    // Data without variability returns 0 here, though the drawers show a message for it. On 0 the
    // caller's vector is left untouched.
    if (!counts || CountBars(values, n, bars, "Numbar too small", &c) != CountResult::Drawn) return 0;
    *counts = c.bars;
    return 1;
}

void DrawUnivariateHistogramVerticalWithMeanDir(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                                RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window,
                                                double sd, double mean, double meanDirection)
{
    DrawHistogram(HistogramForm::WindowWithArrow, values, n, bars, fill, pattern, frame, curve, rect, window, sd, mean,
                  meanDirection, nullptr, nullptr, nullptr);
}

void DrawUnivariateHistogramVertical(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                     RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                     double mean)
{
    DrawHistogram(HistogramForm::Window, values, n, bars, fill, pattern, frame, curve, rect, window, sd, mean, 0, nullptr,
                  nullptr, nullptr);
}

void DrawUnivariateHistogramVertical(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                     RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                     double mean, char* xTitle, char* yTitle, GraphicsPort* port)
{
    DrawHistogram(HistogramForm::PortVertical, values, n, bars, fill, pattern, frame, curve, rect, window, sd, mean, 0, xTitle,
                  yTitle, port);
}

void DrawUnivariateHistogramHorizontal(const double* values, long n, long bars, RGBColor* fill, PatternMod* pattern,
                                       RGBColor* frame, RGBColor* curve, longRect rect, OpaqueWindowPtr* window, double sd,
                                       double mean, char* xTitle, char* yTitle, GraphicsPort* port)
{
    DrawHistogram(HistogramForm::PortHorizontal, values, n, bars, fill, pattern, frame, curve, rect, window, sd, mean, 0, xTitle,
                  yTitle, port);
}

void WireLineGraph(const double* values, const double* depths, long count, long start, long end, double axisMin, double axisMax,
                   double x0, double depthShift, double inset, GraphicsPort* port)
{
    if (!values || !depths || !port) return;
    const long last = std::min(count, end);
    if (start < 0 || start >= last) return;
    // One unit of the curve's value is one world unit along x. With x0 = 50 and an axis of 20 to
    // 120, the right side is 150 and the value 70 falls at 100.
    const double right = x0 + (axisMax - axisMin), clipLimit = right - inset;
    port->PortMoveto(x0, depths[start] - depthShift);
    port->Drawto(right, depths[start] - depthShift);
    port->Drawto(right, depths[last - 1] - depthShift);
    port->Drawto(x0, depths[last - 1] - depthShift);
    port->Drawto(x0, depths[start] - depthShift);
    port->FlushPort();
    // Sized to last rather than to the number of samples drawn, so that sample i keeps its index
    // and start and last can be passed on unchanged; entries before start stay zero.
    std::vector<double> xs((size_t)last), shifted((size_t)last);
    for (long i = start; i < last; ++i) {
        xs[(size_t)i] = x0 + values[i] - axisMin;
        shifted[(size_t)i] = depths[i] - depthShift;
    }
    DrawStratigraphicCurvePath(nullptr, xs.data(), shifted.data(), start, last, x0, clipLimit, port);
}
