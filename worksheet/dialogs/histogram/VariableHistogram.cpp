/*
 * Draws a histogram lying on its side into a pane of a window: values run up the vertical axis and
 * counts along the horizontal one, with an optional normal curve, cumulative curve and marker
 * line. The drawing function first sorts and counts the values, then picks rounded axis ranges,
 * and only then opens a PaneDrawingContext for its GraphicsPort. That context flips and clips the
 * window's Quartz context to the pane and lends it to the port and to the application's marker
 * drawer. It has to be attached before BeginDrawing, and its destructor takes back what the marker
 * drawer was lent.
 */
#include "worksheet/dialogs/histogram/VariableHistogram.h"
#include "worksheet/dialogs/histogram/PaneContext.h"

#include "app/application/ApplicationDrawingResources.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/StringToolbox.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>

void SetThePaneAxisText(GraphicsPort& port)
{
    port.AxisOrientation(0, 0);
    port.SetPortATSUMode(1);
    port.PenThickness(1, 1);
    port.SetFont("Helvetica");
    port.SetFontStyle(static_cast<BXFontStyle>(0));
    port.SetTextSize(10);
}

PaneDrawingContext::PaneDrawingContext(CGrafPtr port, const longRect& rect) : port_(port)
{
    if (!port_ || QDBeginCGContext(port_, &context_) != noErr || !context_) {
        // A null context marks the failure for the other methods: AttachTo then hands over no
        // context and the destructor ends none.
        context_ = nullptr;
        return;
    }
    Rect bounds{};
    GetPortBounds(port_, &bounds);
    // The fields go in as top, bottom, left, right, not in the order of a Rect.
    portBounds_ = longRect{bounds.top, bounds.bottom, bounds.left, bounds.right};
    RgnHandle clip = NewRgn();
    SyncCGContextOriginWithPort(context_, port_);
    if (clip) {
        GetPortClipRegion(port_, clip);
        // The region is clipped before the flip below, because ClipCGContextToRegion does its own
        // conversion from port coordinates using the bounds.
        ClipCGContextToRegion(context_, &bounds, clip);
        DisposeRgn(clip);
    }
    // With the scaling below this maps y to height - y: in a port 400 high, 30 from the top
    // becomes 370 from the bottom. The pane can then be clipped in port coordinates, so that clip
    // has to come after the flip.
    CGContextTranslateCTM(context_, 0, bounds.bottom - bounds.top);
    CGContextScaleCTM(context_, 1, -1);
    CGContextClipToRect(context_, CGRectMake(static_cast<CGFloat>(rect.left), static_cast<CGFloat>(rect.top),
                                             static_cast<CGFloat>(rect.right - rect.left),
                                             static_cast<CGFloat>(rect.bottom - rect.top)));
}

PaneDrawingContext::~PaneDrawingContext()
{
    // The marker drawer forgets the context and the port whichever way the drawing ends.
    if (handedToMarkers_)
        if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) {
            app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
            app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
        }
    if (context_) QDEndCGContext(port_, &context_);
}

void PaneDrawingContext::AttachTo(GraphicsPort* graphicsPort)
{
    if (context_ && graphicsPort) graphicsPort->ProvideCGContextForScreenDrawingOnlyForReference(context_, &portBounds_);
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    if (!app) return;
    // Set even without a context, since the port is lent to the marker drawer either way and has
    // to be taken back.
    handedToMarkers_ = true;
    app->ProvideThePortForUnicodeSymbolDrawings(graphicsPort);
    if (context_) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(context_, 1);
        app->ProvideTheOpaquenessForSymbols(1.0f, 0.75f, 1);
    }
}

// The deviation comes before the mean in the parameters. When given, ascending must hold the same
// count values in rising order, since the range is read from its two ends; values itself may be in
// any order and is not changed. Counts beyond 32 bits are refused because the sorting index is
// 32-bit.
void DrawUnivariateHistogramVerticalQuartz(double* values, long count, long bars, RGBColor* fill, PatternMod* pattern,
                                           RGBColor* frame, RGBColor* curve, longRect* rect, WindowRef window,
                                           double deviation, double mean, double marker, const double* ascending)
{
    if (!values || count <= 0 || !rect || count > std::numeric_limits<int32_t>::max()) return;
    // 1. The values in ascending order (through an index, unless given), the range, one
    // counter per class.
    std::unique_ptr<double[]> made;
    if (!ascending) {
        std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(count)]);
        made.reset(new (std::nothrow) double[static_cast<size_t>(count)]);
        if (!order || !made) return;
        SortDPFVectorIndex(values, order.get(), static_cast<int32_t>(count));
        // For the values 5, 1, 3 the index is 1, 2, 0, which gives 1, 3, 5.
        for (long k = 0; k < count; ++k) made[k] = values[order[k]];
        ascending = made.get();
    }
    const double minimum = ascending[0];
    const double maximum = ascending[count - 1];
    CGrafPtr windowPort = window ? GetWindowPort(window) : nullptr;
    // Equal values would make the class width 0 and the division by it meaningless, so a message
    // is drawn instead, with the caller's port put back afterwards.
    if (maximum == minimum) {
        if (!windowPort) return;
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(windowPort);
        MoveTo(static_cast<int16_t>(rect->left + 10), static_cast<int16_t>(rect->bottom - 30));
        Bx_DrawString("No variability");
        SetPort(previous);
        return;
    }
    if (bars <= 1) {
        SendCharMessage("Too few bars");
        return;
    }
    std::unique_ptr<long[]> classes(new (std::nothrow) long[static_cast<size_t>(bars)]());
    if (!classes) return;
    // Dividing by bars - 1 centres the first class on the minimum and the last on the maximum. For
    // values from 0 to 10 in 6 bars, w is 2 and the centres are 0, 2, 4 up to 10. The value 3
    // gives (3 + 1) / 2 = 2, the class around 4, and 10 gives 5.5, cut to 5, the last class.
    const double w = (maximum - minimum) / static_cast<double>(bars - 1);
    for (long i = 0; i < count; ++i) {
        const double position = std::trunc((values[i] - minimum + w / 2) / w);
        // Written as a negated range test so that a NaN position fails it too; the cast to an
        // index below is reached only by positions within the array.
        if (!(position >= 0 && position <= static_cast<double>(bars - 1))) {
            SendCharMessage("Wrong pos");
            continue;
        }
        ++classes[static_cast<long>(position)];
    }
    long largest = 0;
    for (long k = 0; k < bars; ++k)
        if (classes[k] > largest) largest = classes[k];
    if (largest <= 0) return;

    // 2. The rounded value and count ranges.
    AutoAxis axis;
    // Widens the value range so the end bars, which reach half a class past the data, fit: for 0
    // to 10 in 6 bars this is about 1.43 against a half class of 1.
    const double d = (maximum - minimum) / static_cast<double>(bars + 1);
    double vmin = 0, vmax = 0, vstep = 0, cmin = 0, cmax = 0, cstep = 0;
    axis.get_autorange(minimum - d, maximum + d, &vmin, &vmax, &vstep);
    axis.get_autorange(0, static_cast<double>(largest), &cmin, &cmax, &cstep);

    // 3. The port over the rectangle, drawing into the window's flipped context.
    GraphicsPort port(*rect);
    // Declared after the port so that it is destroyed first, and the marker drawer forgets the
    // port while it still exists.
    PaneDrawingContext context(windowPort, *rect);
    context.AttachTo(&port);
    port.BeginDrawing(window, 0);
    // The left margin leaves room for the value labels.
    port.World(cmin - (cmax - cmin) / 2.5, vmin - (vmax - vmin) / 10, cmax + (cmax - cmin) / 12, vmax + (vmax - vmin) / 10);
    SetThePaneAxisText(port);
    port.DrawXYAxisWithUnitAxixAtBase(cmin, vmin, cmax, vmax, cstep, vstep);

    // 4. Bars, empty classes as rectangles of no width.
    for (long k = 0; k < bars; ++k) {
        const double centre = minimum + static_cast<double>(k) * w;
        const double x2 = static_cast<double>(classes[k]);
        // A pattern takes precedence over a plain fill. With neither, only the frame is drawn, and
        // it comes last so the fill does not cover it.
        if (pattern) port.FillSquare(0, centre - w / 2, x2, centre + w / 2, fill, pattern);
        else if (fill) {
            port.RGBForeColor(fill);
            port.FillSquare(0, centre - w / 2, x2, centre + w / 2);
        }
        if (frame) port.StrokeSquare(0, centre - w / 2, x2, centre + w / 2, frame);
    }

    // 5. The curves and the marker.
    if (curve) {
        port.PenThickness(3, 3);
        port.RGBForeColor(curve);
        // The normal density is highest at its mean, so dividing by this value makes the curve's
        // top as long as the longest bar.
        const double peak = NormalFunction(mean, deviation, mean);
        const double from = minimum - w / 2, to = maximum + w / 2, step = (maximum - minimum + w) / 100;
        int points = 0;
        // About 100 steps cover the range; the limit on points ends the loop even if the step is
        // too small to change y.
        for (double y = from; y < to && points < 1001; y += step, ++points) {
            const double x = peak > 0 ? static_cast<double>(largest) * NormalFunction(y, deviation, mean) / peak : 0;
            if (points == 0) port.PortMoveto(x, y);
            else port.Drawto(x, y);
        }
        port.FlushPort();
        // A copy is dimmed, so the caller's colour stays as it was.
        RGBColor dimmed = *curve;
        DimColor(&dimmed, 30);
        port.RGBForeColor(&dimmed);
        for (long i = 1; i <= count; ++i) {
            // The share of values up to the i-th smallest, stretched over the count axis: with 4
            // values and cmax 8 the points lie at 2, 4, 6 and 8, so the curve ends at the axis end
            // and not at the longest bar.
            const double x = static_cast<double>(i) / static_cast<double>(count) * cmax;
            const double y = ascending[i - 1];
            if (i == 1) port.PortMoveto(x, y);
            else port.Drawto(x, y);
        }
        port.FlushPort();
        if (marker != UNDEFINED_VALUE) {
            const RGBColor blue{4095, 4095, 40959};
            port.RGBForeColor(&blue);
            port.DrawLine(cmin, marker, cmax, marker);
            // The arrowhead as relative pixel moves from the line's right end; they are
            // stacked as one polyline so that they stroke on a Quartz context too.
            port.PortMovetoStartStackingEvenIfQuickDraw(cmax, marker);
            // The three moves add up to zero in both directions, so the outline closes at the tip
            // on the line's end.
            port.lineR(-10, -10);
            port.lineR(0, 20);
            port.lineR(10, -10);
            port.FlushPort();
        }
        port.PenThickness(1, 1);
        if (frame) port.RGBForeColor(frame);
    }
    port.EndDrawing();
}
