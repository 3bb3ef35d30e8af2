#pragma once
// The parts of the stacked column, bar and area charts that need no port: the stacking
// test, the fitting of a variable's sub-rectangle into its slot, the slots along the
// category axis, the value range with its zero rule and baseline, the cumulative sums, the
// band outlines, the rectangles of one object's column and the point entries of the lines.
//
// Axis words: "category" is the axis the objects are laid out along (X for columns, Y for
// bars), "value" the one the stacks grow along. Pixel positions along the category axis are
// slot edges; a slot's low edge is its left column (columns) or its top row (bars).
#include "platform/draw/QuickDraw.h"

#include <cstdint>
#include <functional>
#include <vector>

inline constexpr long kStackedMostObjects = 1000;

// Pop-up 0 of charts 8, 9, 105 and 106.
enum StackedMode : int {
    kStackedColumns = 1,
    kClusteredColumns = 2,
    kStackedAreas = 3,
    kStackedLines = 4,
    kStackedDatumLayout = 6,
    kStackedDrawsNothing = 7,   // chart 9 only
};

// 1 when the values can be drawn as stacks: no object holds values of both signs or two
// negative values. `overlapOnly` is 1 when some object holds one negative value: every
// value is then drawn from the baseline instead of being stacked, so a lone negative is
// never stacked from the axis minimum out of sight.
int CanWeDrawTheseDataAsStacked(long variableCount, long objectCount, double** values, int* overlapOnly);

// The part'th of `parts` side-by-side sub-rectangles of the rectangle's width (height),
// `gap` pixels left over; neighbours share a pixel. 1 on success, 0 when the parts do not
// fit (the rectangle unchanged). Computed in 32 bits and stored back saturated to 16 bits.
int AdjustRectWidthToFitAsPartOf(Rect* rect, long part, long parts, long gap, double magnification);
int AdjustRectHightToFitAsPartOf(Rect* rect, long part, long parts, long gap, double magnification);

// A pixel coordinate saturated to the 16 bits a rectangle and a hit entry hold.
int16_t StackedSaturated(long long pixel);

// ---- slots

struct StackedSlot {
    int32_t low = 0, high = 0;
    int32_t Middle() const { return static_cast<int32_t>(low + (high - low) * 0.5); }
    int32_t Width() const { return high - low; }
};

struct StackedSlotRequest {
    int32_t a = 0, b = 0;       // the pixels of the category minimum and maximum
    long objects = 0;           // N
    long variables = 1;         // n
    int mode = kStackedColumns;
    bool equalWidth = false;    // check box 2
    double spacing = 0;         // slider 0, 0 to 1
};
enum class StackedSlotResult { Laid, NoExtent, TooNarrow };
// One slot per object, in drawing order from the category minimum's end: laid out,
// stretched to fill the axis (unless equal widths are asked in modes 1 and 2), mirrored on
// a reversed axis, narrowed by the spacing (modes 1 and 2) and, for areas, collapsed to
// evenly spaced points (one object keeps its whole slot, so its bands fill it).
StackedSlotResult LayTheStackedSlots(const StackedSlotRequest& request, std::vector<StackedSlot>* slots,
                                     bool* reversed);

// ---- value range

struct StackedRangeRequest {
    int mode = kStackedColumns;
    bool stackingTest = true;   // chart 8: the stacking test; chart 9: every negative refuses
    long variables = 0, objects = 0;
    double** values = nullptr;  // variables arrays of objects values
    const double* minima = nullptr;
    const double* maxima = nullptr;
    bool userFixedRange = false;  // the user fixed the value axis' labels: 0 is not pulled in
    // Lines sharing the value axis: their extremes widen the range before the zero rule.
    long extraCount = 0;
    const double* extraMinima = nullptr;
    const double* extraMaxima = nullptr;
};
struct StackedRange {
    double min = 0, max = 1;
    bool computed = false;      // false: a mode without a range (the axis runs 0 to 1)
    bool negative = false, positive = false;
    int overlapOnly = 0;
    bool refused = false;       // pane condition 34
};
StackedRange StackedValueRange(const StackedRangeRequest& request);
// The side-by-side layout from a datum: the variables' extremes lo and hi widened to the
// datum when it is in use (switched on and a finite, defined value: any other datum counts
// as none), else pulled to 0 by the zero rule; `below` and `above` tell whether values lie
// on both sides of the baseline.
struct StackedDatumRange {
    double min = 0, max = 1;
    bool below = false, above = false, datumInUse = false;
    double datum = 0;
};
StackedDatumRange StackedRangeWithDatum(double lo, double hi, bool useDatum, double datum, bool userFixedRange);
// The line the stacks start from: the range's near end when it lies wholly on one side of
// 0, else 0.
double StackedBaseline(double min, double max);

// ---- sums, bands and rectangles

// cum[i][q]: the sum of variables 0 to i of the object at position q.
std::vector<std::vector<double>> StackedCumulativeSums(double** values, long variables, long objects);

struct StackedVertex {
    double c = 0, v = 0;   // category and value coordinates
};
// The outline of band i over the slots' points `at` (world category coordinates in
// drawing order), the objects of the slots `order`, the last slot taking `categoryMax` on
// the runs below, closed at the baseline for band 0.
std::vector<StackedVertex> StackedBandOutline(long band, const std::vector<double>& at, double categoryMax,
                                              const std::vector<std::vector<double>>& cum,
                                              const std::vector<int32_t>& order, double baseline);

struct StackedColumnInput {
    bool bars = false;            // chart 9: the value axis is X
    int mode = kStackedColumns;   // 1 or 2
    long variables = 1;
    bool fromBaseline = false;    // one variable or overlapOnly: each value from the baseline
    bool valueAxisReversed = false;
    double baseline = 0;
    double valueLow = 0, valueHigh = 1;   // the value axis range: values are clipped to it
    long gap = 1;
    bool quartz = true;           // right and bottom in by one pixel
    bool compareWithBaseline = false;   // a value's side is its side of the baseline, not of 0
};
// The pixel rectangles of one object's segments (one per variable), for its slot, the
// values through the pixel mapping of the value axis.
void StackedObjectRectangles(const StackedColumnInput& in, const StackedSlot& slot, const double* values,
                             const std::function<int(double)>& pixel, std::vector<Rect>* out);

// A line point of the hit list: its pixel, or (-32000, -32000) for an undefined value.
struct StackedPointEntry {
    int16_t h = -32000, v = -32000;
    long slot = 0;
};

// The floating columns of one object: pair j reaches from value low[j] to high[j], the
// pairs side by side in the slot (one pair takes the whole slot), corners in order, the top
// one pixel higher on a reversed value axis with two or more pairs, and with Quartz the right
// and bottom edges in by one pixel whatever the size. Values are clipped to the axis range.
struct StackedFloatingInput {
    long pairs = 1;
    long gap = 1;
    double magnification = 1;
    bool valueAxisReversed = false;
    bool quartz = true;
    double valueLow = 0, valueHigh = 1;
};
void StackedFloatingRectangles(const StackedFloatingInput& in, const StackedSlot& slot, const double* low,
                               const double* high, const std::function<int(double)>& pixel, std::vector<Rect>* out);
// The middle pixel of pair j's share of a slot, where its error bars stand (also with one
// pair, whose column takes the whole slot).
int32_t StackedPairMiddle(const StackedSlot& slot, long pair, long pairs, long gap, double magnification);
