/*
 * Turns sorted data points into curves that can be queried at an arbitrary x: repeated keys are
 * merged, second derivatives are solved once for a cubic spline, and straight segments are found
 * by bisection or by a cursor that remembers its last place. A spline built from raw columns
 * sorts, merges and filters its rows and then owns its knots; one built from plain arrays holds
 * just the second derivatives, so the same arrays and order list must come back with each query.
 * Constructors report through ok, and a refused object still answers queries with 0 or the
 * undefined value. The linear interpolator changes its cursor and cached line while answering, so
 * one object cannot serve two threads at once.
 */
#include "numerics/fit/Interpolation.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/fit/LineLook.h"

#include <new>

// ---- merging repeated keys ------------------------------------------------------------

double** CreateSortedAndOverLapCorrectedVectors(double** columns, const int32_t* order, long valueColumn,
                                                long keyColumn, long n, long* m)
{
    if (m) *m = 0;
    if (n <= 2 || !columns || !order || !m) return nullptr;
    const double* values = columns[valueColumn];
    const double* keys = columns[keyColumn];
    if (!values || !keys) return nullptr;

    // First pass: the group of every row in the walk, and the number of groups.
    int32_t* groupOf = new (std::nothrow) int32_t[n];
    if (!groupOf) return nullptr;
    long groups = 0;
    long first = -1;
    for (long k = 0; k < n; ++k) {
        long row = order[k];
        if (row < 0 || row >= n) {
            delete[] groupOf;
            return nullptr;
        }
        // A row is compared with the first row of its group, and an undefined value on either side
        // starts a new group. Keys 1, 1, 2 with values 4, 6, 5 give groups 0, 0, 1 and means 5 and
        // 5. Had the second value been undefined, all three rows would stand alone and key 1 would
        // appear twice in the result.
        bool joins = first >= 0 && keys[row] == keys[first] && values[row] != UNDEFINED_VALUE &&
                     values[first] != UNDEFINED_VALUE;
        if (!joins) {
            ++groups;
            first = row;
        }
        groupOf[k] = static_cast<int32_t>(groups - 1);
    }
    if (groups < 2) {
        delete[] groupOf;
        return nullptr;
    }

    double** result = new (std::nothrow) double*[2];
    double* sums = new (std::nothrow) double[groups];
    double* groupKeys = new (std::nothrow) double[groups];
    long* counts = new (std::nothrow) long[groups];
    // All four allocations are tested together; delete[] on a null pointer does nothing, so one
    // path frees whichever succeeded.
    if (!result || !sums || !groupKeys || !counts) {
        delete[] result;
        delete[] sums;
        delete[] groupKeys;
        delete[] counts;
        delete[] groupOf;
        return nullptr;
    }
    for (long g = 0; g < groups; ++g) {
        sums[g] = 0;
        counts[g] = 0;
    }
    for (long k = 0; k < n; ++k) {
        long g = groupOf[k];
        long row = order[k];
        if (g < 0 || g >= groups) {
            SendCharMessage("@ 67gh--");
            continue;
        }
        if (counts[g] == 0)
            sums[g] = values[row];   // a lone row keeps its value as it is, undefined included
        else
            sums[g] += values[row];
        ++counts[g];
        // Rows of one group have equal keys, so overwriting the key on each row changes nothing.
        groupKeys[g] = keys[row];
    }
    for (long g = 0; g < groups; ++g) {
        if (counts[g] == 0)
            SendCharMessage("@ kkkkkh89");
        else if (counts[g] > 1)
            sums[g] /= static_cast<double>(counts[g]);
    }
    delete[] counts;
    delete[] groupOf;
    // Ownership of both vectors passes to the caller here, so from this point only the scratch
    // arrays have been freed.
    result[0] = sums;
    result[1] = groupKeys;
    *m = groups;
    return result;
}

long GetIndexOfVectorWhichCoversAllDefined(const double* v, long n)
{
    if (!v) return 0;
    for (long i = n - 1; i >= 0; --i)
        if (v[i] != UNDEFINED_VALUE) return i;
    // Index 0 means either that only the first entry is defined or that none is, so a caller who
    // must tell them apart has to test v[0].
    return 0;
}

long GetNumberOfEntriesWithoutTrailingUndefsButDoNotReturn0(const double* v, long n)
{
    return GetIndexOfVectorWhichCoversAllDefined(v, n) + 1;
}

int IsBetween(double v, double a, double b)
{
    if (a <= b) return (v >= a && v <= b) ? 1 : 0;
    return (v >= b && v <= a) ? 1 : 0;
}

int IsWithingRange(double v, double a, double b)
{
    return IsBetween(v, a, b);
}

// ---- natural spline --------------------------------------------------------------------

namespace {

// The knots as seen through an optional order list.
struct KnotView {
    const double* x;
    const double* y;
    const int32_t* order;
    // Translates a rank in ascending x to a position in the arrays. With order {4, 0, 2}, rank 0
    // reads x[4].
    long At(long k) const { return order ? order[k] : k; }
    double X(long k) const { return x[At(k)]; }
    double Y(long k) const { return y[At(k)]; }
};

// Second derivatives of the natural spline, stored at each knot's own position (through the
// order list when there is one). 1, or 0 when a knot's neighbours share one x (logged).
int ComputeSecondDerivatives(const KnotView& k, long count, double* y2, const char* message, bool stopOnInvariance)
{
    double* u = new (std::nothrow) double[count > 0 ? count : 1];
    if (!u) return 0;
    int ok = 1;
    // The natural end condition: the second derivative is 0 at the first knot, and at the last one
    // below. Callers guarantee count >= 1, so rank 0 exists.
    y2[k.At(0)] = 0;
    u[0] = 0;
    for (long i = 1; i < count - 1; ++i) {
        double span = k.X(i + 1) - k.X(i - 1);
        if (span == 0) {
            SendCharMessage(message);
            if (stopOnInvariance) {
                ok = 0;
                break;
            }
        }
        // Forward elimination of the tridiagonal system. Until the back substitution, y2 holds the
        // factor of the next unknown and u the reduced right-hand side. For x 0, 1, 2 and y 0, 1,
        // 0 the middle knot has sig 0.5, p 2, factor -0.25 and u = (6 * -2 / 2) / 2 = -3.
        double sig = (k.X(i) - k.X(i - 1)) / span;
        double p = sig * y2[k.At(i - 1)] + 2.0;
        y2[k.At(i)] = (sig - 1.0) / p;
        u[i] = (k.Y(i + 1) - k.Y(i)) / (k.X(i + 1) - k.X(i)) - (k.Y(i) - k.Y(i - 1)) / (k.X(i) - k.X(i - 1));
        u[i] = (6.0 * u[i] / span - sig * u[i - 1]) / p;
    }
    if (ok) {
        y2[k.At(count - 1)] = 0;
        // Runs from the end backwards because each unknown needs the finished one to its right. In
        // the example above the middle knot becomes -0.25 * 0 - 3 = -3.
        for (long j = count - 2; j >= 0; --j) y2[k.At(j)] = y2[k.At(j)] * y2[k.At(j + 1)] + u[j];
    }
    delete[] u;
    return ok;
}

double EvaluateSpline(const KnotView& k, const double* y2, long count, double x)
{
    if (count < 1 || !y2) return 0;
    if (count == 1) return k.Y(0);
    long lo = 0;
    long hi = count - 1;
    // Narrows to neighbouring ranks. A query outside the knots ends in the first or last interval,
    // whose cubic is then extended beyond the data.
    while (hi - lo > 1) {
        long mid = (hi + lo) / 2;
        if (x < k.X(mid))
            hi = mid;
        else
            lo = mid;
    }
    double h = k.X(hi) - k.X(lo);
    if (h == 0) return 0;
    double a = (k.X(hi) - x) / h;
    double b = (x - k.X(lo)) / h;
    // The straight line between the two knots plus a cubic term that vanishes at both, so the
    // curve passes through them. With second derivatives 0 and -3, knots (0, 0) and (1, 1) and x =
    // 0.5, this is 0.5 + 0.375 * 3 / 6 = 0.6875.
    return a * k.Y(lo) + b * k.Y(hi) +
           ((a * a * a - a) * y2[k.At(lo)] + (b * b * b - b) * y2[k.At(hi)]) * (h * h) / 6.0;
}

} // namespace

NaturalSpline::NaturalSpline(double** columns, long valueColumn, long keyColumn, int n, int* ok)
{
    *ok = 0;
    InitializeGeneralLineAndConfidenceBeltProperty(&lineLook);
    if (n < 3 || !columns) return;
    int32_t* order = new (std::nothrow) int32_t[n];
    if (!order) return;
    SortDPFVectorIndex(columns[keyColumn], order, n);
    long m = 0;
    double** merged = CreateSortedAndOverLapCorrectedVectors(columns, order, valueColumn, keyColumn, n, &m);
    delete[] order;
    if (!merged) return;
    double* values = merged[0];
    double* keys = merged[1];
    // Frees just the array of two pointers; the vectors themselves live on in values and keys.
    delete[] merged;
    // Keep groups with a defined key and value whose key differs from the last kept one.
    long kept = 0;
    if (m >= 3) {
        // Compacts in place: kept never exceeds g, so no unread group is overwritten. Groups split
        // by an undefined value can repeat a key, and the first defined one wins: key 1 with
        // values 4, undefined, 6 leaves one knot with value 4. A repeated knot would make a
        // spacing of 0 in the solver.
        for (long g = 0; g < m; ++g) {
            if (keys[g] == UNDEFINED_VALUE || values[g] == UNDEFINED_VALUE) continue;
            if (kept > 0 && keys[g] == keys[kept - 1]) continue;
            keys[kept] = keys[g];
            values[kept] = values[g];
            ++kept;
        }
    }
    // Too few knots leaves y2 null, which shares the cleanup below with a failed allocation or a
    // failed solve.
    double* y2 = kept >= 3 ? new (std::nothrow) double[kept] : nullptr;
    if (!y2 || !ComputeSecondDerivatives(KnotView{keys, values, nullptr}, kept, y2,
                                         "natspline invariance polish failed", true)) {
        delete[] y2;
        delete[] keys;
        delete[] values;
        return;
    }
    // Members are set only after everything has succeeded, so a failed build keeps its null
    // pointers and the destructor frees nothing twice.
    xMinimum = keys[0];
    xMaximum = keys[kept - 1];
    knotCount = static_cast<int>(kept);
    secondDerivatives = y2;
    knotX = keys;
    knotY = values;
    *ok = 1;
}

NaturalSpline::NaturalSpline(const double* x, const double* y, int n, int* ok)
{
    *ok = 0;
    InitializeGeneralLineAndConfidenceBeltProperty(&lineLook);
    if (n < 1 || !x || !y) return;
    double* y2 = new (std::nothrow) double[n];
    if (!y2) return;
    if (!ComputeSecondDerivatives(KnotView{x, y, nullptr}, n, y2, "natspline invariance", false)) {
        delete[] y2;
        return;
    }
    // knotX and knotY stay null because the caller's arrays are not kept, so the query that takes
    // x alone answers 0 for this object.
    knotCount = n;
    secondDerivatives = y2;
    *ok = 1;
}

NaturalSpline::NaturalSpline(const double* x, const double* y, const int32_t* order, int n, int* ok)
{
    *ok = 0;
    InitializeGeneralLineAndConfidenceBeltProperty(&lineLook);
    if (n < 1 || !x || !y || !order) return;
    // The second derivative of knot k sits at position order[k], so the array must reach
    // the largest position listed.
    long size = 0;
    // A negative position is refused, as it would index before the array. Order {4, 0, 2} needs 5
    // entries although there are 3 knots; the unlisted positions 1 and 3 stay 0.
    for (int k = 0; k < n; ++k) {
        if (order[k] < 0) return;
        if (order[k] + 1L > size) size = order[k] + 1L;
    }
    double* y2 = new (std::nothrow) double[size];
    if (!y2) return;
    for (long i = 0; i < size; ++i) y2[i] = 0;
    if (!ComputeSecondDerivatives(KnotView{x, y, order}, n, y2, "natspline invariance", false)) {
        delete[] y2;
        return;
    }
    knotCount = n;
    secondDerivatives = y2;
    *ok = 1;
}

NaturalSpline::~NaturalSpline()
{
    delete[] secondDerivatives;
    delete[] knotX;
    delete[] knotY;
}

double NaturalSpline::GetYvalueAtX(double x)
{
    if (!knotX || !knotY) return 0;
    return EvaluateSpline(KnotView{knotX, knotY, nullptr}, secondDerivatives, knotCount, x);
}

double NaturalSpline::GetYvalueAtX(const double* x, const double* y, double xq)
{
    if (!x || !y) return 0;
    // An object that was not built has knotCount 0 and no second derivatives, which EvaluateSpline
    // answers with 0.
    return EvaluateSpline(KnotView{x, y, nullptr}, secondDerivatives, knotCount, xq);
}

double NaturalSpline::GetYvalueAtX(const double* x, const double* y, const int32_t* order, double xq)
{
    if (!x || !y || !order) return 0;
    return EvaluateSpline(KnotView{x, y, order}, secondDerivatives, knotCount, xq);
}

void NaturalSpline::GetXminAndXmax(double* xMin, double* xMax)
{
    // The range is known only to a spline that owns its knots; otherwise both ends are 0.
    if (xMin) *xMin = xMinimum;
    if (xMax) *xMax = xMaximum;
}

int NaturalSpline::GetNumPointsThisIsBasedOn()
{
    return knotCount;
}

void NaturalSpline::DefineLineProperty(RGBColor* lineColour, int a, int b, RGBColor* secondColour,
                                       RGBColor* fillColour, int c, int d)
{
    // A null colour leaves the current one in place, while the numbers are always overwritten.
    DefineLookOfFittedCurve(&lineLook, lineColour, a, b, secondColour, fillColour, c, d);
}

void NaturalSpline::DefineLineColor(RGBColor* colour)
{
    DefineColourOfFittedCurve(&lineLook, colour);
}

// ---- linear interpolator ---------------------------------------------------------------

LinearInterpolator::LinearInterpolator(const double* xv, const double* yv, long count, int* ok)
    : x(xv), y(yv)
{
    *ok = 0;
    if (!xv || !yv || count < 2 || count > INT32_MAX) return;
    increasing = xv[count - 1] > xv[0] ? 1 : 0;
    // Checked apart from the order, since the undefined value is an ordinary number to the
    // comparisons below and could pass as an end point.
    for (long i = 0; i < count; ++i)
        if (xv[i] == UNDEFINED_VALUE) return;
    for (long i = 1; i < count; ++i) {
        bool ordered = increasing ? xv[i] > xv[i - 1] : xv[i] < xv[i - 1];
        if (!ordered) return;
    }
    // Only data that passed these checks is ever searched; a refused object keeps n = 0.
    n = static_cast<int>(count);
    cursor = 0;
    CacheSegment();
    *ok = 1;
}

LinearInterpolator::~LinearInterpolator() = default;

void LinearInterpolator::CacheSegment()
{
    // Strict ordering of x, checked in the constructor, keeps the divisor from being 0. Needs
    // cursor <= n - 2, and must run again whenever the cursor moves.
    slope = (y[cursor + 1] - y[cursor]) / (x[cursor + 1] - x[cursor]);
    intercept = y[cursor + 1] - slope * x[cursor + 1];
}

double LinearInterpolator::GetYvalueAtX(double xq)
{
    if (n < 2) return UNDEFINED_VALUE;
    // Decreasing x is searched as increasing -x.
    const double s = increasing ? 1.0 : -1.0;
    // For x 3, 2, 1 a query of 2.5 becomes -2.5, which lies between -3 and -2, so the first
    // segment is found.
    const double q = s * xq;
    if (q < s * x[0]) return y[0];
    if (q > s * x[n - 1]) return y[n - 1];
    // Segments include their left end but not their right, so the last knot belongs to none and is
    // answered here.
    if (q == s * x[n - 1]) return y[n - 1];
    if (q < s * x[cursor]) {
        // Below the cached segment: search again from the start of the data.
        cursor = 0;
    } else if (q < s * x[cursor + 1]) {
        return SegmentValue(xq);
    } else {
        // Ascending queries usually need the next segment, so the search moves on from there. A
        // NaN query fails all the comparisons and also arrives here; the wrap then keeps cursor +
        // 1 inside the arrays.
        ++cursor;
        if (cursor >= n - 1) cursor = 0;
    }
    while (cursor < n - 2 && q >= s * x[cursor + 1]) ++cursor;
    CacheSegment();
    return SegmentValue(xq);
}

double LinearInterpolator::SegmentValue(double xq) const
{
    // A missing y leaves the segments beside it without a line (their slope would be
    // the undefined value over the spacing, overflowing to an infinity).
    if (y[cursor] == UNDEFINED_VALUE || y[cursor + 1] == UNDEFINED_VALUE) return UNDEFINED_VALUE;
    return slope * xq + intercept;
}

// ---- lookup in sorted vectors ----------------------------------------------------------

namespace {

// The bracketing pair of xq in n >= 1 defined, ascending x, by binary search, and the
// value on its segment (extrapolated outside). checks: beep where the data break the
// ascending order the search relies on.
double LookupInDefinedVectors(const double* x, const double* y, long n, double xq, bool checks)
{
    if (n == 1) return y[0];
    long lo, hi;
    // Outside the data the nearest end segment is used, and the formula at the bottom extends its
    // line.
    if (xq < x[0]) {
        lo = 0;
        hi = 1;
    } else if (xq > x[n - 1]) {
        lo = n - 2;
        hi = n - 1;
    } else if (n == 2) {
        lo = 0;
        hi = 1;
    } else {
        lo = 0;
        hi = n - 1;
        long mid = hi / 2;
        // Ends when hi is lo + 1, because mid then rounds down to lo. For x 0, 1, 2, 3 and a query
        // of 2.5, mid goes 1, 2, 2 and the pair is 2 and 3.
        while (lo < mid) {
            if (xq == x[mid]) return y[mid];
            if (xq > x[mid])
                lo = mid;
            else
                hi = mid;
            mid = lo + (hi - lo) / 2;
        }
        if (checks) {
            // The data should bracket the query now; each expectation it breaks sounds.
            if (!(x[lo] <= xq)) Core_Sys_Beep(100);
            if (!(xq <= x[hi])) Core_Sys_Beep(100);
            if (hi != lo + 1) Core_Sys_Beep(100);
            if (!(lo < n)) Core_Sys_Beep(100);
            if (!(hi < n)) Core_Sys_Beep(100);
            if (!(x[lo] <= xq)) Core_Sys_Beep(100);
            if (!(xq <= x[hi])) Core_Sys_Beep(100);
        }
    }
    double xa = x[lo], ya = y[lo], xb = x[hi], yb = y[hi];
    // Two points at one x have no slope, so their mean is the answer and the division by 0 is
    // avoided.
    if (xa == xb) return (ya + yb) / 2.0;
    return ya + (yb - ya) * (xq - xa) / (xb - xa);
}

} // namespace

double GetYFromSortedIncreasingOrderVectorsVSTx(const double* x, const double* y, long n, double xq)
{
    if (n <= 0 || !x || !y) return UNDEFINED_VALUE;
    // Shortens the local n to the points before the first undefined x; later points are ignored
    // even if defined.
    for (long i = 0; i < n; ++i)
        if (x[i] == UNDEFINED_VALUE) {
            n = i;
            break;
        }
    if (n <= 0) return UNDEFINED_VALUE;
    return LookupInDefinedVectors(x, y, n, xq, true);
}

double GetYFromSortedIncreasingOrderVectorsWithoutUndefinedX(const double* x, const double* y, long n, double xq)
{
    if (n <= 0 || !x || !y) return UNDEFINED_VALUE;
    return LookupInDefinedVectors(x, y, n, xq, false);
}
