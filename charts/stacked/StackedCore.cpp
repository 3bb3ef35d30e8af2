/*
 * Computes pixel and value geometry for stacked, clustered and floating columns, bars and areas,
 * without drawing. The category axis is cut into one slot per object; separately, the data give a
 * value range, and from it a baseline. Slot, range and baseline then feed the rectangle functions,
 * which call back a value-to-pixel mapping and split the slot between variables with the fitting
 * helpers. Areas instead turn cumulative sums and slot points into closed outlines. No state is
 * kept between calls: results leave through return values and out parameters, and refusals through
 * return codes or flags.
 */
#include "charts/stacked/StackedCore.h"

#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/numeric/UndefinedValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The largest magnitude a range may take: sums of far-out values stay finite and apart
// from the undefined value.
constexpr double kStackedLargest = 1.7976931348623156e306;

double StackedFiniteBound(double x)
{
    // std::clamp would hand a NaN back unchanged, so it is turned into 0 first. Infinities need no
    // test, as the clamp brings them to the limits.
    if (std::isnan(x)) return 0;
    return std::clamp(x, -kStackedLargest, kStackedLargest);
}

}  // namespace

int CanWeDrawTheseDataAsStacked(long variableCount, long objectCount, double** values, int* overlapOnly)
{
    *overlapOnly = 0;
    // A single variable has nothing to pile up, so its signs are not looked at and overlapOnly
    // stays 0.
    if (variableCount < 2) return 1;
    bool oneNegative = false;
    for (long o = 0; o < objectCount; o++) {
        int positives = 0, negatives = 0;
        for (long i = 0; i < variableCount; i++) {
            // Zeros and NaN count as neither sign. An object with 3 and -1 refuses the data, as
            // does one with -1 and -2; one with -1 and 0 passes but sets the overlap flag for the
            // whole data set.
            const double x = values[i][o];
            if (x > 0)
                positives++;
            else if (x < 0)
                negatives++;
        }
        if ((positives > 0 && negatives > 0) || negatives >= 2) return 0;
        if (negatives == 1) oneNegative = true;
    }
    *overlapOnly = oneNegative ? 1 : 0;
    return 1;
}

// The clamp comes before the cast because a bare narrowing cast would wrap: 40000 becomes 32767
// here instead of a negative pixel.
int16_t StackedSaturated(long long pixel)
{
    return static_cast<int16_t>(std::clamp<long long>(pixel, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

namespace {

// The fitting along one extent (left/right or top/bottom).
int StackedFitPart(int32_t* low, int32_t* high, long part, long parts, long gap)
{
    if (parts < 1 || part < 0) return 0;
    // The gap is taken off once for the whole extent, not between parts. With low 0, high 31, gap
    // 1 and 3 parts, 30 pixels remain and the parts come out as 0 to 10, 9 to 19 and 19 to 29.
    const long long available = static_cast<long long>(*high) - *low - gap;
    long long width = available / parts;
    long long start = 0;
    if (width > 1) {
        start = *low + width * part;
    } else {
        // With less than two pixels a part, the parts overlap heavily instead, each starting about
        // a pixel after the last. 5 pixels for 3 parts give width 2; 4 pixels give width 1 and
        // fail. Low and high are written only after this test, so a failure leaves them as they
        // were.
        width = available - parts;
        if (width <= 1) return 0;
        start = *low + part;
    }
    if (part >= 1) start -= 1;
    *low = StackedSaturated(start);
    *high = StackedSaturated(start + width);
    return 1;
}

}  // namespace

int AdjustRectWidthToFitAsPartOf(Rect* rect, long part, long parts, long gap, double)
{
    return StackedFitPart(&rect->left, &rect->right, part, parts, gap);
}

int AdjustRectHightToFitAsPartOf(Rect* rect, long part, long parts, long gap, double)
{
    return StackedFitPart(&rect->top, &rect->bottom, part, parts, gap);
}

// ---- slots

StackedSlotResult LayTheStackedSlots(const StackedSlotRequest& q, std::vector<StackedSlot>* slots, bool* reversed)
{
    // Cleared first, so both failure results leave the list empty. The direction flag is set even
    // then.
    slots->clear();
    *reversed = q.a > q.b;
    const long long start = std::min(q.a, q.b), end = std::max(q.a, q.b), extent = end - start;
    const long N = q.objects;
    if (extent <= 0 || N < 1) return StackedSlotResult::NoExtent;
    // Neighbouring slots share a pixel, so each slot advances by w - 1 and N slots leave `rest`
    // pixels over. If that is more than one per slot, all slots grow by one: 100 pixels for 3
    // objects start at w 33 with rest 4, and end at w 34 with rest 1. With fewer pixels than
    // objects w becomes 1 and the advance 0, so the slots start out on the same pixel.
    long long w = extent / N;
    long long rest = extent - (w - 1) * N;
    if (rest > N) {
        w += 1;
        rest = extent - (w - 1) * N;
    }
    // Half of what is left over goes before the first slot, which centres the row, but at least
    // one pixel does.
    const long long m = std::max<long long>(1, static_cast<long long>(rest * 0.5));
    std::vector<long long> low(static_cast<size_t>(N)), high(static_cast<size_t>(N));
    for (long k = 0; k < N; k++) {
        low[static_cast<size_t>(k)] = k == 0 ? start + m : high[static_cast<size_t>(k - 1)] - 1;
        high[static_cast<size_t>(k)] = low[static_cast<size_t>(k)] + w;
    }
    const bool columnsOrClusters = q.mode == kStackedColumns || q.mode == kClusteredColumns;
    // Stretching trades equal widths for a filled axis. Areas and the later modes are stretched
    // whatever equalWidth says.
    if ((!q.equalWidth && columnsOrClusters) || q.mode > kClusteredColumns) {
        const long long L = low.front() - start, R = end - high.back();
        // The row is moved towards the start by the smaller margin, so that the spare pixels
        // gather behind it and can be dealt out from there.
        const long long shift = std::min(L, R);
        if (shift > 0)
            for (long k = 0; k < N; k++) {
                low[static_cast<size_t>(k)] -= shift;
                high[static_cast<size_t>(k)] -= shift;
            }
        long long T = L + R;
        if (T >= N) {
            for (long k = 0; k < N; k++) {
                low[static_cast<size_t>(k)] += k;
                high[static_cast<size_t>(k)] += k + 1;
            }
            T -= N;
        }
        // The spare pixels are spread evenly by adding up a fraction per slot: whenever the sum
        // passes a whole number, that slot gains a pixel and the later ones move along. With T 3
        // and N 4, d is 0.75 and the sums 0.75, 1.5, 2.25 and 3 widen the second, third and fourth
        // slots.
        const double d = static_cast<double>(T) / static_cast<double>(N);
        double sum = 0;
        long long counted = 0, moved = 0;
        for (long k = 0; k < N; k++) {
            low[static_cast<size_t>(k)] += moved;
            high[static_cast<size_t>(k)] += moved;
            sum += d;
            if (static_cast<long long>(sum) > counted) {
                counted = static_cast<long long>(sum);
                high[static_cast<size_t>(k)] += 1;
                moved += 1;
            }
        }
    }
    // Only the order is turned round, not the low and high within a slot: index 0 then lies at the
    // larger pixels, where the category minimum is, and low stays below high.
    if (*reversed) {
        std::reverse(low.begin(), low.end());
        std::reverse(high.begin(), high.end());
    }
    double s = std::isfinite(q.spacing) ? std::clamp(q.spacing, 0.0, 1.0) : 0.0;
    // The first slot's width sets one reduction for all slots, so the differences left by the
    // stretching survive. Four pixels are held back from the slider: a width of 24 at spacing 0.5
    // loses 10 and is moved by 5 to stay centred, and at spacing 1 it keeps 4.
    if (columnsOrClusters && s > 0 && high[0] - low[0] > 4) {
        const long long d = static_cast<long long>((high[0] - low[0] - 4) * s);
        if (d > 0)
            for (long k = 0; k < N; k++) high[static_cast<size_t>(k)] -= d;
        if (d / 2 > 0)
            for (long k = 0; k < N; k++) {
                low[static_cast<size_t>(k)] += d / 2;
                high[static_cast<size_t>(k)] += d / 2;
            }
    }
    // Tested after the spacing, which can itself make the clusters too narrow. The division is
    // whole: 24 pixels for 5 variables give 4 and are refused, 25 give 5 and pass.
    if (q.mode == kClusteredColumns && (high[0] - low[0]) / std::max<long>(1, q.variables) <= 4)
        return StackedSlotResult::TooNarrow;
    if (q.mode == kStackedAreas && N >= 2) {
        // The slot with the largest pixels, which is index 0 on a reversed axis. Its width less 2
        // is shared out over the N - 1 steps, so the points run from the first low edge nearly to
        // the last high edge; at width 32 with 3 objects they move by 0, 15 and 30. A single
        // object is kept out, as N - 1 would be 0.
        const size_t right = *reversed ? 0 : static_cast<size_t>(N - 1);
        const double step = static_cast<double>(high[right] - low[right] - 2) / static_cast<double>(N - 1);
        for (long k = 0; k < N; k++) {
            const long long moves = *reversed ? N - 1 - k : k;
            low[static_cast<size_t>(k)] =
                static_cast<long long>(static_cast<double>(low[static_cast<size_t>(k)]) + static_cast<double>(moves) * step);
            high[static_cast<size_t>(k)] = low[static_cast<size_t>(k)];
        }
    }
    slots->resize(static_cast<size_t>(N));
    for (long k = 0; k < N; k++)
        (*slots)[static_cast<size_t>(k)] = {static_cast<int32_t>(low[static_cast<size_t>(k)]),
                                            static_cast<int32_t>(high[static_cast<size_t>(k)])};
    return StackedSlotResult::Laid;
}

// ---- value range

StackedRange StackedValueRange(const StackedRangeRequest& q)
{
    StackedRange r;
    const long n = q.variables, N = q.objects;
    // Without data the defaults go back: 0 to 1, with computed false.
    if (n < 1 || N < 1 || !q.minima || !q.maxima) return r;
    auto defined = [](double x) { return std::isfinite(x) && x != UNDEFINED_VALUE; };
    // Widest extremes over the variables, skipping undefined ones. The result is false when no
    // variable has both extremes defined, and the clustered and line modes then fall back to 0 to
    // 1.
    auto widest = [&](double* lo, double* hi) {
        bool any = false;
        for (long i = 0; i < n; i++) {
            if (defined(q.minima[i]) && (!any || q.minima[i] < *lo)) *lo = q.minima[i];
            if (defined(q.maxima[i]) && (!any || q.maxima[i] > *hi)) *hi = q.maxima[i];
            any = any || (defined(q.minima[i]) && defined(q.maxima[i]));
        }
        return any;
    };
    // The first variable's extremes widened by every object's sum of magnitudes.
    auto stacked = [&]() {
        r.min = q.minima[0];
        r.max = q.maxima[0];
        for (long o = 0; o < N; o++) {
            double sum = 0;
            for (long i = 0; i < n; i++) sum += std::fabs(q.values[i][o]);
            // An overflowing sum is held at the limit, and a NaN sum counts as 0, which also pulls
            // the minimum down to 0 if it was above.
            sum = StackedFiniteBound(sum);
            r.min = std::min(r.min, sum);
            r.max = std::max(r.max, sum);
        }
    };
    auto refuse = [&]() {
        r.refused = true;
        return r;
    };
    auto anyNegative = [&]() {
        for (long i = 0; i < n; i++)
            if (q.minima[i] < 0) return true;
        return false;
    };
    switch (q.mode) {
    case kStackedColumns:
        if (n == 1) {
            r.min = q.minima[0];
            r.max = q.maxima[0];
        } else if (q.stackingTest) {
            // With a lone negative each value is drawn from the baseline, so the single values'
            // extremes are enough; otherwise the axis must reach the full height of the stacks.
            if (!CanWeDrawTheseDataAsStacked(n, N, q.values, &r.overlapOnly)) return refuse();
            if (r.overlapOnly)
                widest(&r.min, &r.max);
            else
                stacked();
        } else {
            if (anyNegative()) return refuse();
            stacked();
        }
        break;
    case kStackedAreas:
        if (n == 1) {
            r.min = q.minima[0];
            r.max = q.maxima[0];
        } else {
            if (anyNegative()) return refuse();
            stacked();
        }
        break;
    case kClusteredColumns:
    case kStackedLines:
        if (!widest(&r.min, &r.max)) {
            r.min = 0;
            r.max = 1;
        }
        break;
    default:
        // Other modes have no range of their own. With extra lines they start from 0 to 1, which
        // the lines can only widen: extremes of 5 and 20 give 0 to 20.
        if (q.extraCount < 1) return r;
        r.min = 0;
        r.max = 1;
        break;
    }
    r.min = StackedFiniteBound(defined(r.min) ? r.min : 0);
    r.max = StackedFiniteBound(defined(r.max) ? r.max : 0);
    r.computed = true;
    r.negative = r.min < 0;
    r.positive = r.max > 0;
    // The lines must widen the range before the zero rule, since they can change which signs
    // occur. Columns from 5 to 9 with a line down to -2 give -2 to 9, which already holds 0.
    for (long k = 0; k < q.extraCount && q.extraMinima && q.extraMaxima; k++) {
        if (defined(q.extraMinima[k])) r.min = std::min(r.min, StackedFiniteBound(q.extraMinima[k]));
        if (defined(q.extraMaxima[k])) r.max = std::max(r.max, StackedFiniteBound(q.extraMaxima[k]));
    }
    r.negative = r.negative || r.min < 0;
    r.positive = r.positive || r.max > 0;
    // A range on one side of 0 is extended to 0, so 5 to 9 becomes 0 to 9. A range fixed by the
    // user is left alone, and StackedBaseline then starts the stacks at 5.
    if (!q.userFixedRange) {
        if (r.positive && !r.negative && r.min > 0) r.min = 0;
        if (r.negative && !r.positive && r.max < 0) r.max = 0;
    }
    return r;
}

StackedDatumRange StackedRangeWithDatum(double lo, double hi, bool useDatum, double datum, bool userFixedRange)
{
    StackedDatumRange r;
    r.min = StackedFiniteBound(lo);
    r.max = StackedFiniteBound(hi);
    r.below = r.min < 0;
    r.above = r.max > 0;
    // An undefined or far datum would become the baseline and overflow the pixels.
    r.datumInUse = useDatum && std::isfinite(datum) && datum != UNDEFINED_VALUE && std::fabs(datum) <= kStackedLargest;
    // A datum in use replaces the zero rule. Values from 5 to 9 with datum 2 give 2 to 9, with
    // values above only; with datum 7 the range stays 5 to 9 and both sides are set.
    if (r.datumInUse) {
        r.datum = datum;
        r.below = r.below || datum > r.min;
        r.above = r.above || r.max > datum;
        r.min = std::min(r.min, datum);
        r.max = std::max(r.max, datum);
    } else if (!userFixedRange) {
        if (r.above && !r.below && r.min > 0) r.min = 0;
        if (r.below && !r.above && r.max < 0) r.max = 0;
    }
    return r;
}

double StackedBaseline(double min, double max)
{
    // The tests are strict, so a range that just touches 0 falls through to 0: 0 to 9 gives 0, 5
    // to 9 gives 5 and -9 to -5 gives -5.
    if (min > 0 && max > 0) return min;
    if (min < 0 && max < 0) return max;
    return 0;
}

// ---- sums, bands and rectangles

std::vector<std::vector<double>> StackedCumulativeSums(double** values, long variables, long objects)
{
    std::vector<std::vector<double>> cum(static_cast<size_t>(std::max<long>(0, variables)),
                                         std::vector<double>(static_cast<size_t>(std::max<long>(0, objects))));
    // Each row builds on the one before, so variables must be taken in order: 2, 3 and 5 give 2, 5
    // and 10. A NaN carries on into the sums of the later variables at that object.
    for (long i = 0; i < variables; i++)
        for (long q = 0; q < objects; q++)
            cum[static_cast<size_t>(i)][static_cast<size_t>(q)] =
                values[i][q] + (i > 0 ? cum[static_cast<size_t>(i - 1)][static_cast<size_t>(q)] : 0.0);
    return cum;
}

std::vector<StackedVertex> StackedBandOutline(long band, const std::vector<double>& at, double categoryMax,
                                              const std::vector<std::vector<double>>& cum,
                                              const std::vector<int32_t>& order, double baseline)
{
    std::vector<StackedVertex> out;
    const size_t N = at.size();
    // Bad sizes give an empty outline. The entries of `order` are not checked: each must be a
    // valid object index into the rows of sums.
    if (N == 0 || band < 0 || static_cast<size_t>(band) >= cum.size() || order.size() < N) return out;
    const std::vector<double>& top = cum[static_cast<size_t>(band)];
    auto value = [&](const std::vector<double>& row, size_t k) { return row[static_cast<size_t>(order[k])]; };
    // The runs below: the last slot stands at the category maximum.
    auto below = [&](size_t k) { return k + 1 == N ? categoryMax : at[k]; };
    // Out along the band's own sums, then back along those of the band below. With points 0 and 10
    // and category maximum 12, the run back starts at 12, not 10. In both branches the last two
    // vertices repeat the first two, so the left edge is traced again after closing.
    if (band > 0) {
        const std::vector<double>& under = cum[static_cast<size_t>(band - 1)];
        out.push_back({at[0], value(under, 0)});
        for (size_t k = 0; k < N; k++) out.push_back({at[k], value(top, k)});
        // The index is unsigned, so the loop must stop at 1; slot 0 is added after it.
        for (size_t k = N - 1; k >= 1; k--) out.push_back({below(k), value(under, k)});
        out.push_back({at[0], value(under, 0)});
        out.push_back({at[0], value(top, 0)});
    } else {
        out.push_back({at[0], baseline});
        for (size_t k = 0; k < N; k++) out.push_back({at[k], value(top, k)});
        out.push_back({categoryMax, baseline});
        out.push_back({at[0], baseline});
        out.push_back({at[0], value(top, 0)});
    }
    return out;
}

void StackedObjectRectangles(const StackedColumnInput& in, const StackedSlot& slot, const double* values,
                             const std::function<int(double)>& pixel, std::vector<Rect>* out)
{
    out->clear();
    const double lo = std::min(in.valueLow, in.valueHigh), hi = std::max(in.valueLow, in.valueHigh);
    // Every value is clipped to the axis range before it becomes a pixel.
    auto at = [&](double x) -> long long {
        // A NaN is placed at the low end of the axis. Once one enters the running sum of a stack,
        // that segment ends there and the later segments have both edges there.
        if (std::isnan(x)) x = lo;
        return pixel(std::clamp(x, lo, hi));
    };
    const double J = std::clamp(in.baseline, lo, hi);
    // p is where the next segment starts and c the running sum. The first segment starts at the
    // baseline, not 0; with baseline 0 the values 2 and 3 cover 0 to 2 and 2 to 5.
    double p = J, c = 0;
    const bool clustered = in.mode == kClusteredColumns && in.variables >= 2;
    for (long i = 0; i < in.variables; i++) {
        const double v = values[i];
        // Below or above the baseline (the datum layout), else below or above 0.
        const bool under = in.compareWithBaseline ? v < J : v < 0;
        long long a = 0, b = 0;   // value-axis edges: top/bottom (columns), left/right (bars)
        // These edges ignore a reversed value axis; clusters get their one-pixel correction for it
        // after the fitting.
        if (clustered) {
            if (!in.bars) {
                if (under) {
                    a = at(J);
                    b = at(v) - 1;
                } else {
                    b = at(J) + 1;
                    a = at(v) + 1;
                }
            } else if (under) {
                a = at(v) + 1;
                b = at(J);
            } else {
                a = at(J);
                b = at(v) + 1;
            }
        } else if (in.fromBaseline) {
            // Each value is measured from the baseline alone, so p and c stay untouched and the
            // segments of an object overlap. The side of the baseline decides which edge belongs
            // to the value.
            if (!in.bars) {
                if (!in.valueAxisReversed) {
                    if (!under) {
                        a = at(v) + 1;
                        b = at(J) + 1;
                    } else {
                        a = at(J);
                        b = at(v) - 1;
                    }
                } else if (!under) {
                    a = at(J);
                    b = at(v);
                } else {
                    a = at(v) + 1;
                    b = at(J);
                }
            } else if (!in.valueAxisReversed) {
                if (!under) {
                    a = at(J);
                    b = at(v) + 1;
                } else {
                    a = at(v) - 1;
                    b = at(J) + 1;
                }
            } else {
                a = at(v);
                b = at(J) + 1;
            }
        } else {
            c += v;
            if (!in.bars) {
                if (!in.valueAxisReversed) {
                    // The added pixel makes neighbours share a row. If value x maps to 100 - 10x,
                    // the values 2 and 3 give rows 80 to 101 and 50 to 81, and the Quartz trim
                    // then makes them 80 to 100 and 50 to 80.
                    a = at(c);
                    b = at(p) + 1;
                } else {
                    a = at(p);
                    b = at(c) + 1;
                }
            } else if (!in.valueAxisReversed) {
                a = at(p);
                b = at(c) + 1;
            } else {
                a = at(c) - 1;
                b = at(p) + 1;
            }
            p = c;
        }
        Rect r{};
        if (!in.bars) {
            r.top = StackedSaturated(a);
            r.bottom = StackedSaturated(b);
            r.left = StackedSaturated(slot.low);
            r.right = StackedSaturated(slot.high);
        } else {
            r.left = StackedSaturated(a);
            r.right = StackedSaturated(b);
            r.top = StackedSaturated(slot.low);
            r.bottom = StackedSaturated(slot.high);
        }
        if (clustered) {
            if (!in.bars) {
                // The result is not tested: if the parts do not fit, the rectangle keeps the whole
                // slot and the variables lie over one another.
                AdjustRectWidthToFitAsPartOf(&r, i, in.variables, in.gap, 1.0);
                CheckRectangle(&r);
                if (in.valueAxisReversed) r.top = StackedSaturated(static_cast<long long>(r.top) - 1);
            } else {
                CheckRectangle(&r);
                AdjustRectHightToFitAsPartOf(&r, i, in.variables, in.gap, 1.0);
                CheckRectangle(&r);
            }
        } else {
            CheckRectangle(&r);
        }
        // An edge moves in only if at least one pixel remains, so thin segments do not vanish.
        if (in.quartz) {
            if (r.right - 1 > r.left) r.right--;
            if (r.bottom - 1 > r.top) r.bottom--;
        }
        // Done after the Quartz trim, which would otherwise take this pixel off again.
        if (clustered && in.bars && in.valueAxisReversed) r.right = StackedSaturated(static_cast<long long>(r.right) + 1);
        out->push_back(r);
    }
}

void StackedFloatingRectangles(const StackedFloatingInput& in, const StackedSlot& slot, const double* low,
                               const double* high, const std::function<int(double)>& pixel, std::vector<Rect>* out)
{
    out->clear();
    const double lo = std::min(in.valueLow, in.valueHigh), hi = std::max(in.valueLow, in.valueHigh);
    auto at = [&](double x) -> int16_t {
        if (std::isnan(x)) x = lo;
        return StackedSaturated(pixel(std::clamp(x, lo, hi)));
    };
    for (long j = 0; j < in.pairs; j++) {
        // The corners are given as top, left, bottom, right, so the high value starts as the top
        // edge.
        Rect r{at(high[j]), StackedSaturated(slot.low), at(low[j]), StackedSaturated(slot.high)};
        // A single pair skips the fitting, which would take the gap off its width.
        if (in.pairs >= 2) AdjustRectWidthToFitAsPartOf(&r, j, in.pairs, in.gap, in.magnification);
        // On a reversed value axis the high value can have the larger pixel. The edges are put in
        // order before the corrections below, so that those move the true top, right and bottom.
        if (r.top > r.bottom) std::swap(r.top, r.bottom);
        if (r.left > r.right) std::swap(r.left, r.right);
        if (in.pairs >= 2 && in.valueAxisReversed) r.top = StackedSaturated(r.top - 1LL);
        if (in.quartz) {
            r.right = StackedSaturated(r.right - 1LL);
            r.bottom = StackedSaturated(r.bottom - 1LL);
        }
        out->push_back(r);
    }
}

int32_t StackedPairMiddle(const StackedSlot& slot, long pair, long pairs, long gap, double magnification)
{
    // The top and bottom of 0 and 10 are only placeholders, as the fitting changes left and right
    // alone. Unlike the column itself, a single pair is fitted too: a slot from 0 to 31 with gap 1
    // becomes 0 to 30, with its middle at 15. If the parts do not fit, this is the middle of the
    // whole slot.
    Rect part{0, StackedSaturated(slot.low), 10, StackedSaturated(slot.high)};
    AdjustRectWidthToFitAsPartOf(&part, pair, pairs, gap, magnification);
    return static_cast<int32_t>(part.left + (part.right - part.left) * 0.5);
}
