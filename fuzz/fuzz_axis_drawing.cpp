// Axis descriptions come from files: the four items of one are filled from the input
// (ranges, steps, starts, stops, scales, tick, grid and label types, angles, offsets, the
// special X scale and the description's flags, every number as raw bytes, so infinities,
// not-a-numbers and huge values come too) and drawn by the axis drawers into a recording
// surface with the draw trace on, in Quartz or QuickDraw mode; then its clip rectangles,
// its bare frame and a colour scale of fuzzed values. Every call must end.
#include "fuzz/HeadlessDrawing.h"
#include "graphics/axes/draw/AxisWalk.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/DrawTrace.h"
#include "platform/draw/Quartz.h"
#include "platform/draw/QuickDraw.h"

#include <cairo.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Reads values from the input, zero once it is used up.
struct InputReader {
    const uint8_t* data;
    size_t size, at = 0;
    template <class T>
    T Take()
    {
        T v{};
        if (at + sizeof(T) <= size) std::memcpy(&v, data + at, sizeof(T));
        at += sizeof(T);
        return v;
    }
    uint8_t Byte() { return Take<uint8_t>(); }
};

void CountTrace(const DrawTraceRecord&, void* counter) { ++*static_cast<long*>(counter); }

// The most positions a linear walk of the input visits: more than an axis of the 300-pixel
// port has pixels, so the walks' skipping of ticks, lines and labels on pixels already drawn
// is still reached. The drawers walk up to 10^5 positions and refuse longer walks; an input
// that asked for tens of thousands drew and measured as many labels and lines, the same
// paths over and over, and took most of a run.
constexpr double kMostLinearPositions = 400;
// The most decades a logarithmic walk of the input spans: more than the three that end the
// minor labels, and the log grids draw every line of every decade (a few hundred decades
// are thousands of dashed lines an input).
constexpr double kMostLogDecades = 10;

// A walk's step cut so that it visits at most kMostLinearPositions, unless the drawers
// refuse it anyway (too long, not finite).
double CappedLinearStep(double start, double stop, double step)
{
    const double positions = (stop - start) / step;
    if (!std::isfinite(positions) || positions <= kMostLinearPositions || positions > kMaxAxisWalkPositions) return step;
    return (stop - start) / kMostLinearPositions;
}

// The upper end of a logarithmic walk from `low` pulled down to kMostLogDecades above it.
double CappedLogEnd(double low, double high)
{
    const double most = low * std::pow(10.0, kMostLogDecades);
    if (!(std::isfinite(low) && low > 0 && std::isfinite(high) && high > most)) return high;
    return most;
}

void FillItem(AxisPropertyItem* item, WhichAxisAreWeGoingToDraw side, InputReader& in)
{
    item->SetWhichAxisThisIs(side);
    double min = in.Take<double>(), max = in.Take<double>();
    double start = in.Take<double>(), stop = in.Take<double>();
    double step = in.Take<double>();
    const uint8_t flags = in.Byte();
    if (flags & 1) {
        // The decade walks run from the start and stop, or the range's ends where those are
        // not above 0.
        max = CappedLogEnd(min, max);
        const double from = std::isfinite(start) && start > 0 ? start : min;
        if (std::isfinite(stop) && stop > 0)
            stop = CappedLogEnd(from, stop);
        else
            max = CappedLogEnd(from, max);
    } else {
        step = CappedLinearStep(start, stop, step);
    }
    item->SetMin(min, start);
    item->SetMax(max, stop);
    item->SetStep(step);
    item->SetAxisScale(flags & 1 ? kLogAxisScale : kLinearAxisScale);
    item->SetAxisReverseFlag((flags >> 1) & 1);
    item->SetAxisState((flags >> 2) & 1);
    item->SetLabelState((flags >> 3) & 1);
    item->SetTitleState((flags >> 4) & 1);
    item->SetAlternateLabelPosition((flags >> 5) & 1);
    item->SetDelayedAxisLineDrawing((flags >> 6) & 1);
    item->SetAxisLogLabelBehavior((flags >> 7) & 1);
    const uint8_t types = in.Byte();
    item->SetAxisTickType(static_cast<AxisTickType>(types & 3), static_cast<AxisTickType>((types >> 2) & 3));
    item->SetAxisGridType((types >> 4) & 3, (types >> 6) & 3);
    item->SetAxisNumberOfMinorTicks(in.Byte());
    item->SetSkipEveryWhichLabel(in.Byte());
    item->SetMainAxisType(in.Byte() % 8);
    item->SetLineFlags(in.Byte());
    item->SetAxisFontAngles(in.Take<double>(), in.Take<double>());
    item->SetTickLengths(in.Take<int16_t>() / 16.0, in.Take<int16_t>() / 16.0);
    item->SetAxisOffset(in.Take<int16_t>());
    item->SetTitleOffset(in.Take<int16_t>(), in.Take<int16_t>());
    item->SetLabelOffset(in.Take<int16_t>(), in.Take<int16_t>());
    item->SetTitleReferenceMode(in.Byte() & 1);
    item->SetTitleReferencePoint(in.Take<int16_t>());
    item->SetAxisFixedPosition(in.Take<double>());
    VariableFormatRec format;
    format.formatFlags = in.Byte();
    format.decimals = in.Byte() % 16;
    format.kind = in.Byte() % 16;
    item->SetVariableFormat(&format);
    // A prefix and a suffix of up to 600 bytes test the bounded label buffers.
    const size_t affix = in.Byte() * 3;
    std::string prefix(affix, 'p');
    item->SetAxisLabelPrefix(prefix.data());
    item->SetLabelPrefixFlag(affix > 0);
    item->SetAxisTitle(const_cast<char*>("Title"));
    item->SetAxisFonts(const_cast<char*>("Helvetica"), const_cast<char*>("Helvetica"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 8 || size > 4096) return 0;
    if (!HeadlessDrawingApplicationReady()) return 0;
    // One input is one drawing pass: a pass begins by forgetting the label and title boxes
    // the one before reported, as the screen and print loops do.
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(0);
    InputReader in{data, size};
    const uint8_t mode = in.Byte();

    AxisProperty property;
    const WhichAxisAreWeGoingToDraw sides[4] = {kLowerXAxis, kLeftYAxis, kUpperXAxis, kRightYAxis};
    for (WhichAxisAreWeGoingToDraw side : sides) {
        auto* item = new AxisPropertyItem;
        FillItem(item, side, in);
        // A description left partial by a failed read lacks an item.
        if ((mode >> 4) == 1 + side) {
            delete item;
            continue;
        }
        switch (side) {
        case kLowerXAxis: property.InsertLowerXAxis(item); break;
        case kLeftYAxis: property.InsertLeftYAxis(item); break;
        case kUpperXAxis: property.InsertUpperXAxis(item); break;
        default: property.InsertRightYAxis(item); break;
        }
    }
    const uint8_t description = in.Byte();
    property.SetHonorAxisItemsEvenWhenOFF(description & 1);
    property.SetSkipFirstAndLastLabel((description >> 1) & 1);
    property.SetOnlyPlotTheGrids((description >> 2) & 1);
    double positions[16];
    char* texts[16];
    static char textStore[16][8];
    const int32_t count = in.Byte() % 17;
    for (int32_t i = 0; i < count; ++i) {
        positions[i] = in.Take<double>();
        std::snprintf(textStore[i], sizeof textStore[i], "s%d", (int)i);
        texts[i] = textStore[i];
    }
    if (description & 8) {
        if (description & 16)
            property.ProvideSpecialScaleForX_ButAllowUpperXTitle(positions, texts, count);
        else
            property.ProvideSpecialScaleForX(positions, texts, count);
    }
    const double world[4] = {in.Take<double>(), in.Take<double>(), in.Take<double>(), in.Take<double>()};
    TheGlobalApplicationClass->SetAxisMarkFactor((mode & 8) ? 0.02 : 0.002);

    // QuickDraw mode draws on the current port: an offscreen world made once.
    static GWorldPtr offscreen = nullptr;
    if (!offscreen) {
        Rect bounds{0, 0, 200, 300};
        if (NewGWorld(&offscreen, 32, &bounds, nullptr, nullptr, 0) != noErr) return 0;
    }
    SetGWorld(offscreen, nullptr);
    cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(surface);
    CGContextRef context = CGContextCreateForCairo(cr, 200, true);
    GraphicsPort port(longRect{0, 200, 0, 300});
    port.SetPortATSUMode(1);
    longRect r{0, 200, 0, 300};
    if (mode & 1) port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    port.ChangeGraphicsPortDimensions(longRect{20, 180, 30, 270});
    port.World(world[0], world[1], world[2], world[3]);
    long traced = 0;
    DrawTraceHook previous = SetDrawTraceHook(CountTrace, &traced);
    switch ((mode >> 1) & 3) {
    case 0: port.DrawXYAxis(&property); break;
    case 1: port.DrawXYAxisNew(&property); break;
    case 2: port.DrawXYAxisDummy(&property); break;
    default:
        port.DrawXYAxis(&property);
        port.DrawXYAxis(&property);   // again, with the title searches' results
        break;
    }
    // The clip rectangles of the drawn description, its bare frame and a colour scale
    // over the lower X range.
    Rect clip{0, 0, 0, 0};
    DFPRect worldClip{0, 0, 0, 0};
    port.FillInAxisClipQuickDrawRect(&property, &clip, &worldClip);
    port.FillInAxisClipQuickDrawRectUpperXAndRightYBased(&property, &clip, &worldClip);
    port.FillInAxisClipQuickDrawRectIgnoreOffsets(&property, &clip);
    if (mode & 32) port.DrawXYAxisFrameOnly(&property);
    if (mode & 64) {
        double shownMin = 0, shownMax = 0;
        port.DrawColorScale(in.Take<double>(), in.Take<double>(), world[0], world[2], world[1], world[3], mode >> 7, &shownMin,
                            &shownMax);
    }
    SetDrawTraceHook(previous, nullptr);
    port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &r);
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    TheGlobalApplicationClass->SetAxisMarkFactor(0.002);
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(0);
    // The number formatting keeps the last format it parsed (a run of labels parses its
    // format once): every input ends with the same one kept, so that an input whose labels
    // took a format of more parts than the last input's does not end with more allocations
    // than it began with, and libFuzzer does not run it again for its leak check.
    static AxisPropertyItem* plain = new AxisPropertyItem;
    char text[kAxisLabelTextSize];
    SetAxisNumberFormatForItem(plain);
    FormatAxisTickLabel(plain, 1.5, text, sizeof text);
    return 0;
}
