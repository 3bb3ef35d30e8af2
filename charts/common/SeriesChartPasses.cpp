/*
 * Draws series charts in passes that share one hit list. Ranges are gathered and axes asked for,
 * the plot is clipped, data rows become pixels in the list, and halos, markers, labels and the
 * legend follow. SeriesPassInput carries the state from pass to pass: clipping fills its world and
 * hit rectangles, so it must come before plotting, and the drawing passes read what plotting
 * appended. Rows off the chart are appended too, because later passes work out an entry's series
 * from its position. The look tables, the clip and the hit list are put back or released by
 * destructors, so early returns are covered.
 */
#include "charts/common/SeriesChartPasses.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/LegendOrderMaps.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

// ---- entries, hit list, selection and pass input

void EnterTheSeriesChart(SRefCon viewer, const char* missing, void (*draw)(ChartContext&), int16_t depth, int16_t,
                         GDHandle)
{
    // The two unnamed parameters are ignored; they only keep the signature the caller expects. The
    // text in missing goes along as the log code for a call without a viewer.
    RunTheChartFamilyScreenEntry(depth, viewer, draw, missing);
}

SeriesHitListRelease::SeriesHitListRelease(ChartContext& context, ShortXYVectorWithDataPointer* hits)
    : services(context.services), list(hits)
{
}

// Releasing in the destructor covers every exit of a drawer, so the list must not be read after
// this object's scope ends.
SeriesHitListRelease::~SeriesHitListRelease() { services.ReleaseTheChartHitList(list); }

// Sets only what comes from the data and the caller. The world and hit rectangles are left alone
// here and are filled by SeriesPlotClip::Clip, which has to run before points are plotted.
void FillTheSeriesPassInput(SeriesPassInput* in, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                            DefinedDataArrays* data, long series)
{
    in->port = port;
    in->hits = hits;
    // This count is also the number of hit list entries per series: SeriesSlotOfEntry divides by
    // it, so it has to match the rows plotted for each series.
    in->objects = data->GetNumberOfDefinedObjects();
    in->series = series;
    in->arrayIndex = data->GetDefinedArrayIndex();
    in->objectList = data->GetTheObjectList();
    in->names = data->GetDefinedObjectNames();
}

// ---- the series tables

SeriesLookBackup::SeriesLookBackup(ChartContext& context)
    : chart(&context.chart), markerNumbers(context.mirrors.markerTables[0])
{
    Keep();
}

// Takes the snapshot that the destructor writes back. Calling it again replaces the earlier
// snapshot, so changes made to the tables before that call become permanent.
void SeriesLookBackup::Keep()
{
    // The sizes are those of the backup's own arrays, so each must be no larger than the chart
    // table it copies and both must have the same element type.
    std::memcpy(width, chart->lineWidth, sizeof width);
    std::memcpy(type, chart->lineType, sizeof type);
    std::memcpy(shown, chart->markersShown, sizeof shown);
    std::memcpy(size, chart->markerSizeStep, sizeof size);
    std::memcpy(number, markerNumbers, sizeof number);
    std::memcpy(line, chart->lineColour, sizeof line);
    std::memcpy(marker, chart->markerColour, sizeof marker);
}

// Writes back the same seven tables Keep read, in the same order. A table added to one of the two
// must be added to the other, or a drawer's temporary look stays in the chart.
SeriesLookBackup::~SeriesLookBackup()
{
    std::memcpy(chart->lineWidth, width, sizeof width);
    std::memcpy(chart->lineType, type, sizeof type);
    std::memcpy(chart->markersShown, shown, sizeof shown);
    std::memcpy(chart->markerSizeStep, size, sizeof size);
    std::memcpy(markerNumbers, number, sizeof number);
    std::memcpy(chart->lineColour, line, sizeof line);
    std::memcpy(chart->markerColour, marker, sizeof marker);
}

// ---- ranges

void RangeOverTheArrays(DefinedDataArrays* data, long first, long count, SeriesArrayRange* out)
{
    // On an early return the output keeps what the caller put there, so it should hold usable
    // values beforehand.
    double *actualMin = nullptr, *actualMax = nullptr, *logMin = nullptr, *logMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    const double* positive = data->GetActualMinPositiveValues();
    if (!actualMin || !actualMax || count < 1) return;
    // An undefined extreme (an array without data) takes no part.
    double lo = UNDEFINED_VALUE, hi = UNDEFINED_VALUE, pos = UNDEFINED_VALUE;
    double logLo = UNDEFINED_VALUE, logHi = UNDEFINED_VALUE;
    // An undefined value loses against a defined one on either side. Minima of 3, undefined and -1
    // give 3, then 3, then -1; only when all are undefined does the result stay undefined.
    auto smaller = [](double a, double b) { return a == UNDEFINED_VALUE ? b : (b == UNDEFINED_VALUE ? a : std::min(a, b)); };
    auto larger = [](double a, double b) { return a == UNDEFINED_VALUE ? b : (b == UNDEFINED_VALUE ? a : std::max(a, b)); };
    for (long s = first; s < first + count; s++) {
        lo = smaller(lo, actualMin[s]);
        hi = larger(hi, actualMax[s]);
        if (positive) pos = smaller(pos, positive[s]);
        if (logMin) logLo = smaller(logLo, logMin[s]);
        if (logMax) logHi = larger(logHi, logMax[s]);
    }
    // Without any data the range becomes 0 to 0, so the axis calculation below works on numbers
    // and not on the undefined marker.
    if (lo == UNDEFINED_VALUE || hi == UNDEFINED_VALUE) lo = hi = 0;
    // If the largest value is not above zero there is no positive value, so the smallest positive
    // one is undefined whatever the data reported.
    if (hi <= 0) pos = UNDEFINED_VALUE;
    double sMin = lo, sMax = hi, sStep = 0;
    if (auto* autoAxis = new (std::nothrow) AutoAxis) {
        autoAxis->get_autorange(lo, hi, &sMin, &sMax, &sStep);
        delete autoAxis;
    } else {
        // Without memory for the axis helper the raw extremes stay as limits and the step is a
        // tenth of the span: 0 to 50 gives a step of 5.
        sStep = (hi - lo) / 10;
    }
    *out = {sMin, sMax, sStep, logLo, logHi, lo, hi, pos};
}

void ObtainTheSeriesChartRanges(ChartContext& c, DefinedDataArrays* data, long series, bool sharedAlongX,
                                GraphicsPort* port, SeriesChartRanges* r)
{
    double *actualMin = nullptr, *actualMax = nullptr, *min = nullptr, *max = nullptr, *step = nullptr;
    double *logMin = nullptr, *logMax = nullptr;
    data->GetActualMinMaxValues(&actualMin, &actualMax);
    data->GetPolishedMinMaxAndStepValues(&min, &max, &step);
    data->GetPolishedMinMaxValuesForLogScale(&logMin, &logMax);
    const double* positive = data->GetActualMinPositiveValues();
    // On this exit no axes are asked for and the ranges stay as the caller left them.
    if (!actualMin || !actualMax || !min || !max || !step || series < 1) return;
    SeriesArrayRange s;
    // The data holds the series in arrays 0 to series - 1 and the shared variable right after them
    // at index series. With 3 series, arrays 0, 1 and 2 are pooled into one range and array 3 is
    // read alone, so series + 1 arrays are needed.
    RangeOverTheArrays(data, 0, series, &s);
    const long k = series;   // the shared variable's array
    const double shMin = min[k], shMax = max[k], shStep = step[k];
    const double shLogMin = logMin ? logMin[k] : UNDEFINED_VALUE, shLogMax = logMax ? logMax[k] : UNDEFINED_VALUE;
    // Without a table of smallest positive values the plain minimum stands in, which may be zero
    // or negative.
    const double shPos = positive ? positive[k] : actualMin[k];
    // The two branches list the same values with the x and y roles exchanged. The lists are
    // positional, so their order has to follow the fields of SeriesChartRanges.
    if (sharedAlongX) {
        *r = {shMin, shMax, shStep, s.min, s.max, s.step, shLogMin, shLogMax, s.logMin, s.logMax,
              actualMin[k], actualMax[k], s.actualMin, s.actualMax, shPos, s.positive, 0};
    } else {
        *r = {s.min, s.max, s.step, shMin, shMax, shStep, s.logMin, s.logMax, shLogMin, shLogMax,
              s.actualMin, s.actualMax, actualMin[k], actualMax[k], s.positive, shPos, 0};
    }
    AskForTheSeriesChartAxes(c, series, port, true, r);
}

void AskForTheSeriesChartAxes(ChartContext& c, long series, GraphicsPort* port, bool recordExtremes,
                              SeriesChartRanges* r)
{
    // The limits and steps go in by address, so the call can replace them, while the actual
    // extremes go in by value. Whatever reads the limits for drawing has to come after this call.
    r->axisMade = c.services.GetNewAxisPropertyForBinaryAxis(&r->xMin, &r->xMax, &r->xStep, &r->yMin, &r->yMax,
                                                             &r->yStep, &r->xLogMin, &r->xLogMax, &r->yLogMin,
                                                             &r->yLogMax, r->actualXMin, r->actualXMax, r->actualYMin,
                                                             r->actualYMax, series, -1, nullptr);
    if (port) c.services.SetDelayedAxisLineProperties(port);
    AxisProperty* axes = c.services.CurrentAxis();
    // The current axis takes the data's extremes only for the active chart on screen; drawing to a
    // page or picture leaves them as they were.
    if (recordExtremes && r->axisMade && axes && c.output == ChartOutput::Screen && *c.pass.activeChart)
        axes->SetActualMinMaxValues(r->actualXMin, r->actualYMin, r->actualXMax, r->actualYMax, r->actualXMin,
                                    r->actualYMin, r->actualXMax, r->actualYMax, r->positiveX, r->positiveY,
                                    r->positiveX, r->positiveY);
    if (!recordExtremes) return;
    // Unlike the axis record above, the data view is told in output as well. It gets the limits as
    // they stand after the axis request, with 0 for the steps.
    if (BXVirtualDataBase* view = c.chart.dataView)
        view->SetPlotMinMaxStepForVariables(r->actualXMin, r->actualYMin, 0, r->actualXMax, r->actualYMax, 0, r->xMin,
                                            r->yMin, 0, r->xMax, r->yMax, 0);
}

// ---- world, axes and clip

const char* SeriesDashMask(ChartContext& context, int lineType)
{
    // Line types count from 1 and the table from 0: type 1 takes mask 0 and type 24 takes mask 23.
    // Any other number gives null, so callers must allow for having no mask.
    if (lineType < 1 || lineType > 24) return nullptr;
    return context.services.GetPointerToLineTypeCharArray(lineType - 1);
}

SeriesPlotClip::SeriesPlotClip(ChartContext& context, GraphicsPort* port, AxisProperty* axes, SeriesPassInput* in,
                               Pair pair)
    : services(context.services)
{
    Clip(port, axes, in, pair);
}

// Fills the pass input's world and hit rectangles for the chosen axis pair and narrows the drawing
// to the plot. Without axes, or when the port makes no rectangle, plots stays false and no clip is
// set.
void SeriesPlotClip::Clip(GraphicsPort* port, AxisProperty* axes, SeriesPassInput* in, Pair pair)
{
    Rect clip{};
    if (!axes) return;
    int made = 0;
    switch (pair) {
    case LowerXLeftY: made = port->FillInAxisClipQuickDrawRect(axes, &clip, &in->world); break;
    case LowerXRightY: made = port->FillInAxisClipQuickDrawRectLowerXAndRightYBased(axes, &clip, &in->world); break;
    case UpperXLeftY: made = port->FillInAxisClipQuickDrawRectUpperXAndLeftYBased(axes, &clip, &in->world); break;
    case UpperXRightY: made = port->FillInAxisClipQuickDrawRectUpperXAndRightYBased(axes, &clip, &in->world); break;
    }
    if (!made) return;
    // Puts the world's edges in order, top not below bottom and right not left of left, because
    // the point-in-rectangle test relies on it. An axis giving top 0 and bottom 10 ends as top 10
    // and bottom 0.
    if (in->world.top < in->world.bottom) std::swap(in->world.top, in->world.bottom);
    if (in->world.right < in->world.left) std::swap(in->world.left, in->world.right);
    saved = NewRgn();
    plot = NewRgn();
    if (saved && plot) {
        GetClip(saved);
        RectRgn(plot, &clip);
        // Intersecting with the clip already in force keeps the drawing inside it; setting the
        // plot rectangle alone could widen the clip beyond an update region.
        SectRgn(plot, saved, plot);
        SetClip(plot);
        clipped = true;
    }
    // Happens even if the regions could not be made. It is matched by the RestoreCGGraphicsState
    // in End, which is why End tests plots and not clipped.
    services.AddRectangeToCGClippingPath(&clip);
    in->hitRect = clip;
    // A negative inset enlarges: 100 to 300 becomes 96 to 304. PtInRect leaves out the right and
    // bottom edges, so without the margin points exactly on those edges would get no marker, halo
    // or label.
    InsetRect(&in->hitRect, -4, -4);
    plots = true;
}

// Lifts only the QuickDraw clip, so that a drawer can go on outside the plot; the Core Graphics
// state stays until End. Clearing the flag makes a second call harmless.
void SeriesPlotClip::Unclip()
{
    if (clipped) SetClip(saved);
    clipped = false;
}

void SeriesPlotClip::End()
{
    Unclip();
    // The graphics state must be restored exactly once for each clip added. The ended flag ensures
    // this when a drawer calls End itself and the destructor calls it again.
    if (plots && !ended) services.RestoreCGGraphicsState();
    ended = true;
}

SeriesPlotClip::~SeriesPlotClip()
{
    // End comes first because it still reads the saved region, which is disposed of right after.
    // Either region may be null when its allocation failed.
    End();
    for (RgnHandle r : {saved, plot})
        if (r) DisposeRgn(r);
}

// ---- points

void MarkTheRowsOutOfRange(ObjectParameters** objects, const int32_t* order, long count)
{
    // Belongs before the plotting calls, which clear the flag of each row whose pixel lands in the
    // hit rectangle. Marking afterwards would flag visible rows too. With an order, entry i stands
    // for row order[i]; without one, for row i.
    if (!objects) return;
    for (long i = 0; i < count; i++)
        if (ObjectParameters* o = objects[order ? order[i] : i]) SetBelongsToOutOfValueRangeBitOn(o);
}

namespace {

// The pixel of a world point as the series passes take it: off the chart when undefined or,
// unless anywhere, outside the world rectangle; with anywhere, saturated at `box` (the safe
// drawing box), so the conversion never overflows.
void SeriesPointPixel(const SeriesPassInput& in, const DFPRect& box, double x, double y, bool anywhere, int* h, int* v)
{
    *h = *v = kOffTheChart;
    // Infinite values are refused here because clamping would otherwise turn them into points at
    // the box's edge, and NaN would pass through the clamp unchanged.
    const bool defined = x != UNDEFINED_VALUE && y != UNDEFINED_VALUE && std::isfinite(x) && std::isfinite(y);
    if (defined && anywhere)
        in.port->GetIntegerCoordinates(std::clamp(x, box.left, box.right), std::clamp(y, box.bottom, box.top), h, v);
    else if (defined && PtInDFPRect(x, y, &in.world))
        in.port->GetIntegerCoordinates(x, y, h, v);
}

// A Point holds 16-bit coordinates, vertical first. A horizontal pixel of 40000 is held at 32767,
// where a plain cast would wrap it to -25536 and could put a far point inside the hit rectangle.
Point SeriesHitPoint(int h, int v)
{
    return Point{static_cast<int16_t>(std::clamp(v, -32768, 32767)), static_cast<int16_t>(std::clamp(h, -32768, 32767))};
}

// An object whose pixel lies in the hit rectangle loses its out-of-range flag (a bit of the
// record's own: the columns' bits stay as they are). The record (never null) is looked up in
// the columns that hold it once, and its state bits as they stand after are told.
uint16_t ClearTheOutOfRangeFlagAndTellTheFlags(const SeriesPassInput& in, ObjectParameters* o, int h, int v)
{
    RowStateColumns* columns = nullptr;
    const uint16_t flags = GetObjectFlagsAndHolder(o, &columns);
    // Testing h alone is enough, since both coordinates are set to the off-chart value together.
    if (h == kOffTheChart || !PtInRect(SeriesHitPoint(h, v), &in.hitRect)) return flags;
    // Two sets of points can share the same records, so each set has a bit of its own; clearing
    // the wrong one would change the other set's state.
    const auto cleared =
        static_cast<uint16_t>(flags & ~(in.secondSet ? kObjectOutOfValueRange2Bit : kObjectOutOfValueRangeBit));
    SetObjectRecordFlags(o, columns, cleared);
    return cleared;
}

// An object whose pixel lies in the hit rectangle loses its out-of-range flag.
void ClearTheOutOfRangeFlag(const SeriesPassInput& in, ObjectParameters* o, int h, int v)
{
    if (o) (void)ClearTheOutOfRangeFlagAndTellTheFlags(in, o, h, v);
}

// Called for off-chart rows as well, because leaving one out would shift the entries after it and
// give them another series' marker. A failed append is logged and the drawing goes on.
void AddTheSeriesPair(const SeriesPassInput& in, int h, int v, long row, ObjectParameters* o)
{
    if (!in.hits->AddNewPair(h, v, static_cast<int32_t>(row), in.arrayIndex ? in.arrayIndex[row] : 0, o))
        SendCharMessage("Mem err could not add pair");
}

}  // namespace

// Plots one row and appends one entry. For whole arrays PlotTheSeriesPoints gives the same pixels
// but works out the safe box only once.
void PlotTheSeriesPoint(const SeriesPassInput& in, double x, double y, long row, bool anywhere)
{
    int h = kOffTheChart, v = kOffTheChart;
    // Wherever it lies, a defined point takes its pixel; far ones at the safe box's edge.
    SeriesPointPixel(in, anywhere ? SafeDrawingBox(in.port) : DFPRect{}, x, y, anywhere, &h, &v);
    ObjectParameters* o = in.objectList ? in.objectList[row] : nullptr;
    ClearTheOutOfRangeFlag(in, o, h, v);
    AddTheSeriesPair(in, h, v, row, o);
}

// Converts rows to pixels and appends them to the hit list, either in row order or in the given
// order. The arrays x and y are indexed by row in both cases; order changes only the sequence of
// entries and must hold row numbers from 0 to count - 1. The result tells whether any row is both
// selected and active and whether any has a name to draw.
SeriesRowMarks PlotTheSeriesPoints(const SeriesPassInput& in, const double* x, const double* y, const int32_t* order,
                                   long count, bool anywhere)
{
    SeriesRowMarks marks;
    if (count <= 0) return marks;
    const DFPRect box = anywhere ? SafeDrawingBox(in.port) : DFPRect{};
    // The rows' pixels in the rows' order, a block at a time through the port's mapping of
    // many points (each lands where a point alone does), beside their records' flags.
    constexpr long kBlock = 1024;
    double blockX[kBlock], blockY[kBlock];
    int blockH[kBlock], blockV[kBlock];
    bool placed[kBlock];
    // Holds the pixels only when an order is given, as pairs indexed by row: row 3 is kept at
    // places 6 and 7.
    std::vector<int> pixels(order ? static_cast<size_t>(2 * count) : 0);
    // The last block may be short: 2500 rows run as 1024, 1024 and 452.
    for (long first = 0; first < count; first += kBlock) {
        const long m = std::min(kBlock, count - first);
        for (long i = 0; i < m; i++) {
            const double px = x[first + i], py = y[first + i];
            const bool defined = px != UNDEFINED_VALUE && py != UNDEFINED_VALUE && std::isfinite(px) && std::isfinite(py);
            placed[i] = defined && (anywhere || PtInDFPRect(px, py, &in.world));
            // Wherever it lies, a defined point takes its pixel; far ones at the safe box's edge.
            blockX[i] = !placed[i] ? 0 : anywhere ? std::clamp(px, box.left, box.right) : px;
            // Rows without a place still go through the conversion, as 0, so that the block stays
            // dense and index i keeps meaning the same row; their result is dropped below.
            blockY[i] = !placed[i] ? 0 : anywhere ? std::clamp(py, box.bottom, box.top) : py;
        }
        in.port->GetIntegerCoordinatesOfPoints(blockX, blockY, m, blockH, blockV);
        for (long i = 0; i < m; i++) {
            const long row = first + i;
            const int h = placed[i] ? blockH[i] : kOffTheChart, v = placed[i] ? blockV[i] : kOffTheChart;
            ObjectParameters* o = in.objectList ? in.objectList[row] : nullptr;
            if (o) {
                constexpr uint16_t kSelectedAndActive = kObjectSelectedBit | kObjectActiveBit;
                const uint16_t flags = ClearTheOutOfRangeFlagAndTellTheFlags(in, o, h, v);
                // Both bits have to be set; a selected row that is not active does not count.
                marks.selected = marks.selected || (flags & kSelectedAndActive) == kSelectedAndActive;
                marks.named = marks.named || (flags & kObjectNameToBeDrawnBit) != 0;
            }
            if (!order) {
                AddTheSeriesPair(in, h, v, row, o);
                continue;
            }
            pixels[static_cast<size_t>(2 * row)] = h;
            pixels[static_cast<size_t>(2 * row + 1)] = v;
        }
    }
    // Without an order the pairs were already appended in the loop above, so going on would add
    // them twice.
    if (!order) return marks;
    // In the hit list's order the rows come at random: a block's pixels and records are
    // gathered first in a loop of nothing but reads, so that many of them are under way at
    // once, and appended after.
    ObjectParameters* blockObject[kBlock];
    int32_t blockIndex[kBlock];
    for (long first = 0; first < count; first += kBlock) {
        const long m = std::min(kBlock, count - first);
        for (long i = 0; i < m; i++) {
            const long row = order[first + i];
            // The pixel is looked up by row, not by position: if order starts 7, 2, the first
            // entry takes the pixel pair at 14 and 15.
            blockH[i] = pixels[static_cast<size_t>(2 * row)];
            blockV[i] = pixels[static_cast<size_t>(2 * row + 1)];
            blockObject[i] = in.objectList ? in.objectList[row] : nullptr;
            blockIndex[i] = in.arrayIndex ? in.arrayIndex[row] : 0;
        }
        for (long i = 0; i < m; i++)
            if (!in.hits->AddNewPair(blockH[i], blockV[i], order[first + i], blockIndex[i], blockObject[i]))
                SendCharMessage("Mem err could not add pair");
    }
    return marks;
}

namespace {

struct SeriesEntry {
    int16_t h = 0, v = 0;
    ObjectParameters* object = nullptr;
    int32_t row = -1;
};

bool SeriesEntryInHitRect(const SeriesPassInput& in, int32_t e, SeriesEntry* out)
{
    // The entry is filled in even when the result is false. The stored pointer is untyped, so the
    // list must hold only ObjectParameters records or null.
    out->object = static_cast<ObjectParameters*>(in.hits->GetXAndYAndData(e, &out->h, &out->v));
    out->row = in.hits->GetDefinedDataIndex(e);
    const Point p{out->v, out->h};
    return out->h != kOffTheChart && PtInRect(p, &in.hitRect);
}

// The object's own marker (local markers) or its data source's.
bool SeriesObjectMarker(const TheViewersSwapSpace& chart, const SeriesPassInput& in, const SeriesEntry& entry,
                        bool localMarkers, int* number, int* size, RGBColor* colour)
{
    // Without an object there is neither an own marker nor a data source to ask, so the entry
    // shows none.
    if (!entry.object) return false;
    if (localMarkers) {
        *number = GetEditableSymbol(entry.object);
        *size = GetEditableSymbolSize(entry.object);
        *colour = GetObjectSymbolColor(entry.object);
        return true;
    }
    BXVirtualDataBase* view = chart.dataView;
    // Index 0 is used when there is no index table or the row lies outside it, which guards the
    // array read.
    const long index = in.arrayIndex && entry.row >= 0 && entry.row < in.objects ? in.arrayIndex[entry.row] : 0;
    *colour = RGBColor{0, 0, 0};
    // A negative answer means the data source has no marker for this object, and the entry is
    // skipped.
    return view && view->GetOriginColorAndMarkerForObject(index, colour, number, size) >= 0;
}

// The slot of the series an entry belongs to.
int SeriesSlotOfEntry(const SeriesPassInput& in, int32_t e)
{
    // With firstEntry 10 and 50 objects, entry 125 is (125 - 10) / 50 = 2, the third series. The
    // remainder keeps the slot inside the 256-entry tables, so series 256 takes the look of series
    // 0 again.
    return static_cast<int>((in.objects > 0 ? (e - in.firstEntry) / in.objects : 0) % 256);
}

// One past the last entry the passes read.
int32_t SeriesEntriesEnd(const SeriesPassInput& in)
{
    // A negative entryCount means everything to the end of the list. Otherwise the end is capped:
    // from entry 100 of 300, a count of 150 ends at 250 and a count of 250 ends at 300.
    const long all = in.hits->HowMany();
    return static_cast<int32_t>(in.entryCount < 0 ? all : std::min(all, in.firstEntry + in.entryCount));
}

// The marker an entry shows: number, size step and colour; false when it shows none.
bool SeriesEntryMarker(const ChartContext& c, const SeriesPassInput& in, int32_t e, const SeriesEntry& entry,
                       bool localMarkers, int* number, int* size, RGBColor* colour)
{
    // Markers by object come first, then the look tables passed with the input, and last the
    // chart's own tables. Only one source is asked; a hidden series does not fall through to the
    // next.
    if (in.objectMarkers) return SeriesObjectMarker(c.chart, in, entry, localMarkers, number, size, colour);
    const int slot = SeriesSlotOfEntry(in, e);
    if (in.tables) {
        if (!in.tables->shown[slot]) return false;
        *number = in.tables->number[slot];
        *size = in.tables->size[slot];
        *colour = in.tables->marker[slot];
        return true;
    }
    if (!c.chart.markersShown[slot]) return false;
    *number = c.mirrors.markerTables[0][slot];
    *size = c.chart.markerSizeStep[slot];
    *colour = c.chart.markerColour[slot];
    return true;
}

}  // namespace

// Paints in whatever foreground colour the port has at that moment, so the colour must be set
// beforehand, as DrawTheSelectionHalos does.
void DrawTheSeriesHalos(ChartContext& c, const SeriesPassInput& in)
{
    if (!in.anySelected) return;
    const bool local = c.services.LocalMarkersAreInUse() == 1;
    for (int32_t e = static_cast<int32_t>(in.firstEntry), end = SeriesEntriesEnd(in); e < end; e++) {
        SeriesEntry entry;
        if (!SeriesEntryInHitRect(in, e, &entry) || !entry.object || !IsSelected(entry.object)) continue;
        int number = 0, size = 0;
        RGBColor colour{};
        // The disc takes the series' marker where the series shows one, else the object's.
        const int slot = SeriesSlotOfEntry(in, e);
        if (!in.objectMarkers && in.tables) {
            // Every series point gets its disc, with or without its marker shown.
            number = in.tables->number[slot];
            size = in.tables->size[slot];
        } else if (!in.objectMarkers && c.chart.markersShown[slot]) {
            number = c.mirrors.markerTables[0][slot];
            size = c.chart.markerSizeStep[slot];
        } else if (!SeriesObjectMarker(c.chart, in, entry, local, &number, &size, &colour)) {
            // Reached when the chart hides the series' marker or markers go by object, and the
            // object has no marker either; without a size there is no disc to draw.
            continue;
        }
        SymbolMod* m = GetMarkerForPort(number, in.port);
        if (!m) continue;
        Rect r{};
        // The disc fills the rectangle the marker itself would take, so it follows the marker's
        // size step and shape.
        m->FillInSymbolLocation(entry.h, entry.v, size, &r);
        in.port->PaintCircleWithFixedTransparency(&r);
    }
}

void DrawTheSeriesMarkers(ChartContext& c, const SeriesPassInput& in)
{
    RGBColor black{0, 0, 0};
    in.port->RGBForeColor(&black);
    const bool local = c.services.LocalMarkersAreInUse() == 1;
    // The marker drawer is fetched again only when the number changes, so markers of one
    // style reach the page as one batch; each look is stamped (drawn once, then repainted)
    // where the port's surface is an image. On screen an update repaints only what was
    // invalid: markers wholly beyond it are left before they are drawn.
    const ThePaintedArea painted(c);
    SymbolMod* marker = nullptr;
    int current = -1;
    OnePerPixelInALook once(in.onePerPixel ? *in.onePerPixel : Rect{0, 0, 0, 0});
    for (int32_t e = static_cast<int32_t>(in.firstEntry), end = SeriesEntriesEnd(in); e < end; e++) {
        SeriesEntry entry;
        if (!SeriesEntryInHitRect(in, e, &entry)) continue;
        // Objects shown as a label get no symbol here, so the two are not drawn over each other.
        if (in.objectMarkers && (!entry.object || WillObjectBeDrawnAsALabelRatherThenSymbol(entry.object))) continue;
        int number = 0, size = 0;
        RGBColor colour{};
        if (!SeriesEntryMarker(c, in, e, entry, local, &number, &size, &colour)) continue;
        // The test for null asks again after a failed fetch, even if the number is unchanged.
        if (number != current || !marker) {
            current = number;
            marker = GetMarkerForPort(number, in.port);
        }
        if (!marker) continue;
        if (in.onePerPixel) {
            // The look has to be set before First is asked, because First is given only the pixel.
            // Entries it turns down are left undrawn.
            once.Look(marker, size, colour);
            if (!once.First(entry.h, entry.v)) continue;
        }
        Rect r{};
        marker->FillInSymbolLocation(entry.h, entry.v, size, &r);
        if (painted.Reaches(r)) marker->DrawSymbol(entry.h, entry.v, size, &colour);
    }
}

void DrawTheSeriesLabels(ChartContext& c, const SeriesPassInput& in)
{
    // Saves walking the whole list when no name is wanted, so anyNamed must be set before this
    // pass or no labels appear.
    if (!in.anyNamed) return;
    for (int32_t e = static_cast<int32_t>(in.firstEntry), end = SeriesEntriesEnd(in); e < end; e++) {
        SeriesEntry entry;
        if (!SeriesEntryInHitRect(in, e, &entry) || !entry.object || !IsNameToBeDrawn(entry.object)) continue;
        // Names are indexed by the data row and not by the entry's place in the list, since every
        // series repeats the same rows. A row out of range or without a name is passed over.
        if (in.names && entry.row >= 0 && entry.row < in.objects && in.names[entry.row])
            c.services.DrawObjectLabel(entry.h, entry.v, in.names[entry.row], entry.object, in.port, nullptr);
    }
}

void DrawTheSeriesLegendStep(ChartContext& c, const SeriesPassInput& in, char** seriesNames, RGBColor* seriesColours,
                             const SeriesLookTables* tables, const SeriesLegendPlace* place)
{
    if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = 0;
        return;
    }
    if (in.objectMarkers) {
        std::vector<long> indexes(static_cast<size_t>(in.objects));
        // Without an index table the rows number themselves, 0, 1, 2 and so on.
        for (long i = 0; i < in.objects; i++) indexes[static_cast<size_t>(i)] = in.arrayIndex ? in.arrayIndex[i] : i;
        long uniqueCount = 0;
        int largest = 0;
        ObjectParameters** unique =
            in.objectList ? c.services.CreateListOfAllTheUniqueObjects(in.objectList, in.objects, indexes.data(),
                                                                       &uniqueCount, &largest)
                          : nullptr;
        c.pass.legendDrawn[0] = 0;
        c.services.DrawTheGroupLegendOfTheScatter(in.port, unique, uniqueCount, largest,
                                                  c.services.LocalMarkersAreInUse() == 1);
        // Only the list made for this call is freed; the records it points to belong to the data.
        // It is null without an object list, which delete[] accepts.
        delete[] unique;
        return;
    }
    DrawTheSeriesLineLegend(c, in.port, in.series, seriesNames, seriesColours, nullptr, false, tables, place);
}

// Measures the legend first, stores the resulting rectangle in the chart, and then draws into a
// copy of the port placed at that rectangle plus the page offset. Tables and place are optional
// and fall back to the chart's own look tables and the default place.
void DrawTheSeriesLineLegend(ChartContext& c, GraphicsPort* port, long n, char** seriesNames,
                             RGBColor* seriesColours, unsigned char* lineTypes, bool markerless,
                             const SeriesLookTables* tables, const SeriesLegendPlace* place)
{
    // Stops the build if the default place ever names another order map, since legend entries
    // would then be drawn in one order and dragged in another.
    static_assert(SeriesLegendPlace{}.order == kOrderMapLine);
    const SeriesLegendPlace at = place ? *place : SeriesLegendPlace{};
    TheViewersSwapSpace& chart = c.chart;
    // The list is positional and has to follow the field order of SeriesLookTables.
    const SeriesLookTables own{chart.lineWidth,     chart.lineType,
                               chart.markersShown,  chart.markerSizeStep,
                               c.mirrors.markerTables[0], chart.markerColour};
    const SeriesLookTables& t = tables ? *tables : own;
    ViewerStandardLegendProperty& legend = chart.standardLegend;
    // A reference, so the size worked out below is kept in the chart. Only the top left corner is
    // taken from the old rectangle; width and height are measured anew.
    longRect& rect = chart.legendRect[at.legend];
    rect.right = rect.left + 80;
    long width = 80, height = rect.bottom - rect.top, itemHeight = 0;
    const int anyLine = c.services.ShouldAnyLinesBeDrawn(t.type, n);
    const int largest = static_cast<int>(c.services.FindMaxSymbolSizeForLineDia(reinterpret_cast<char*>(t.size), n));
    const auto style = static_cast<BXFontStyle>(legend.textStyle);
    // A copy of the chart's port carries the legend, so the chart's own keeps its world
    // for the clicks that read it.
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    DrawLineDiagramHeaderPreProcess(n, anyLine, largest, seriesNames, &width, &height, 500, 500, legend.fontName, style,
                                    legend.textSize, &rect, c.services.GetWindowPtr(), copy, &itemHeight);
    rect.right = rect.left + static_cast<int32_t>(width);
    rect.bottom = rect.top + static_cast<int32_t>(height);
    const int32_t dx = c.pass.globalOffset[0], dy = c.pass.globalOffset[1];
    // The offset goes only into this copy. With the stored corner at left 10, top 20 and an offset
    // of 5 and 7, the legend is drawn at 15, 27 while the chart keeps 10, 20; adding it to the
    // stored one would shift the legend at every drawing.
    longRect shown{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
    copy->ChangeGraphicsPortDimensions(shown);
    RGBColor black{0, 0, 0};
    unsigned char noMarkers[256] = {};
    DrawLineDiagramHeader(n, anyLine, markerless ? 0 : largest, seriesNames, seriesColours, 0, &black, -1,
                          t.width, lineTypes ? lineTypes : t.type, markerless ? noMarkers : t.shown, t.marker,
                          t.number, reinterpret_cast<signed char*>(t.size), &shown,
                          c.services.GetWindowPtr(), copy, &legend, at.set, chart.orderMaps[at.order]);
    copy->EndDrawing();
    // Must come before the delete, so that the services let go of the port while its address is
    // still valid.
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[at.legend] = 1;
}

// Carries over only limits and steps; the logarithmic and actual extremes keep their defaults, so
// the result serves for a world and not for recording the data's extremes.
SeriesChartRanges TheSeriesChartWorldOf(const BinaryChartRanges& ranges)
{
    return {.xMin = ranges.xMin, .xMax = ranges.xMax, .xStep = ranges.xStep,
            .yMin = ranges.yMin, .yMax = ranges.yMax, .yStep = ranges.yStep};
}

void DrawTheSelectionHalos(ChartContext& c, const SeriesPassInput& in, SeriesHaloOpacity opacity)
{
    const RGBColor selection = c.services.SeriesSelectionColour();
    if (opacity == SeriesHaloOpacity::kTranslucent)
        in.port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
    else
        in.port->RGBForeColor(&selection);
    DrawTheSeriesHalos(c, in);
}

// The order sets what lies on top: halos under the markers, labels over both. The halo colour is
// set inside the first call, so the marker pass can change the port's colour afterwards.
void DrawTheSeriesHalosMarkersAndLabels(ChartContext& c, const SeriesPassInput& in, SeriesHaloOpacity opacity)
{
    DrawTheSelectionHalos(c, in, opacity);
    DrawTheSeriesMarkers(c, in);
    DrawTheSeriesLabels(c, in);
}
