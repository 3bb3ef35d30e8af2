// The control charts' arithmetic: limits, zones, step lines, rule engines and ranges.
#include "charts/qc/ControlChartRules.h"

#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/NumericVectors.h"
#include "numerics/stats/SampleSummaries.h"
#include "numerics/tables/ControlChartConstants.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// 1/d2(2) and d3(2), the moving range's constants, as the charts write them.
constexpr double QcrkReciprocalD2Of2 = 0.886524822695;
constexpr double QcrkD3Of2 = 0.853;

// The undefined marker, NaN and both infinities all count as missing. The subgroup statistics and
// the Y ranges filter their input through this one test.
bool QcrDefined(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

// Side-and-count runs: +1 above, −1 below, 0 on the line (which ends a run and starts none).
class QcrSideRun {
public:
    // Returns the length of the run that ends with this value: sides 1, 1, -1, -1 give 1, 2, 1, 2.
    // A rule for N in a row therefore tests for more than N - 1 and fires on the Nth value.
    long Add(int side)
    {
        if (side == 0) {
            current = 0;
            count = 0;
        } else if (side == current) {
            count++;
        } else {
            current = side;
            count = 1;
        }
        return count;
    }

private:
    int current = 0;
    long count = 0;
};

// Both comparisons are strict, so a value on a bound has side 0. Passing one number twice gives
// the side of a line; passing two gives a dead band between them, as the 1 SD rule needs.
int QcrSideOf(double v, double above, double below)
{
    if (v > above) return 1;
    if (v < below) return -1;
    return 0;
}

// Window counts: how many of the last `width` flags are set.
class QcrWindowCount {
public:
    // The width must be positive, since Add takes a remainder by it.
    explicit QcrWindowCount(long width) : flags(static_cast<size_t>(width), 0), width(width) {}
    // Adds a flag; true once the window is full.
    bool Add(bool flag)
    {
        // The flags form a ring. With width 3, the fourth flag lands in slot 0, where the oldest
        // one sits, so the old flag has to leave the sum before it is overwritten.
        const size_t at = static_cast<size_t>(seen % width);
        if (seen >= width) set -= flags[at];
        flags[at] = flag ? 1 : 0;
        set += flags[at];
        seen++;
        return seen >= width;
    }
    long Set() const { return set; }

private:
    std::vector<uint8_t> flags;
    long width, seen = 0, set = 0;
};

}  // namespace

// Each side is divided on its own, so limits at unequal distances give zones of unequal height.
// With centre 10, ucl 16 and lcl 4, the upper boundaries are 12 and 14, the lower ones 8 and 6.
ControlZones ControlZonesInThirds(double centre, double ucl, double lcl)
{
    ControlZones z;
    z.centre = centre;
    z.ucl = ucl;
    z.lcl = lcl;
    z.upperB = centre + (ucl - centre) / 3;
    z.upperA = centre + 2 * (ucl - centre) / 3;
    z.lowerB = centre - (centre - lcl) / 3;
    z.lowerA = centre - 2 * (centre - lcl) / 3;
    return z;
}

// The same division as ControlZonesInThirds, but through rounded decimal factors. The last bits of
// a boundary can differ between the two, which matters because the rules compare values with
// boundaries strictly.
ControlZones SubgroupControlZones(double centre, double ucl, double lcl)
{
    ControlZones z;
    z.centre = centre;
    z.ucl = ucl;
    z.lcl = lcl;
    z.upperB = centre + (ucl - centre) * 0.3333333333333333;
    z.upperA = centre + (ucl - centre) * 0.6666666666666666;
    z.lowerB = centre - (centre - lcl) * 0.3333333333333333;
    z.lowerA = centre - (centre - lcl) * 0.6666666666666666;
    return z;
}

// The rules are tried in number order over the whole series and the first one met is returned, so
// a later rule is reported only when the earlier ones hold. Missing input and a series that breaks
// no rule both give the empty outcome.
RuleOutcome WecoCheck(const double* v, long m, const ControlZones& z, const char* ruleOneMessage)
{
    if (!v || m <= 0) return {};
    // Rule 1: a value beyond a limit.
    for (long i = 0; i < m; i++)
        if (v[i] > z.ucl || v[i] < z.lcl)
            return {"Rule 1", ruleOneMessage ? ruleOneMessage : "Run Rejected: 1 point outside UCL or LCL"};
    // Rule 2: nine on one side of the centre.
    {
        // A value exactly on the centre line has side 0 and restarts the count, so nine values
        // with one of them on the line do not fire.
        QcrSideRun run;
        for (long i = 0; i < m; i++)
            if (run.Add(QcrSideOf(v[i], z.centre, z.centre)) > 8)
                return {"Rule 2", "Run Rejected: 9 consecutive points on the same side of mean"};
    }
    // Rule 3: five differences of one sign.
    {
        // Works on the differences of neighbours: five of one sign span six points, as in 1, 2, 3,
        // 4, 5, 6. Two equal neighbours give a difference of 0 and end the run.
        QcrSideRun run;
        for (long i = 0; i + 1 < m; i++)
            if (run.Add(QcrSideOf(v[i + 1], v[i], v[i])) > 4)
                return {"Rule 3", "Run Rejected: 6 consecutive points steadily increasing or decreasing"};
    }
    // Rule 4: thirteen differences alternating in sign.
    {
        // `last` is the sign of the previous difference. A reversed sign extends the count, a
        // repeated sign starts again at 1, and a tie clears both so that the next difference
        // starts a new count. Thirteen alternating differences span fourteen points.
        int last = 0;
        long count = 0;
        for (long i = 0; i + 1 < m; i++) {
            const int d = QcrSideOf(v[i + 1], v[i], v[i]);
            if (d == 0)
                count = 0;
            else if (last != 0 && d == -last && count > 0)
                count++;
            else
                count = 1;
            last = d;
            if (count > 12) return {"Rule 4", "Run Rejected: 14 consecutive points alternating up and down"};
        }
    }
    // Rules 5 to 8: sliding windows.
    {
        // The sides are counted in separate windows, because one point above and one below do not
        // add up. Both windows get a flag for every value and fill together, so the fullness of
        // `up` serves for both.
        QcrWindowCount up(3), down(3);
        for (long i = 0; i < m; i++) {
            const bool full = up.Add(v[i] > z.upperA);
            down.Add(v[i] < z.lowerA);
            // Nothing is reported before three values have been seen, even if the first two both
            // lie beyond zone A's boundary.
            if (full && (up.Set() >= 2 || down.Set() >= 2))
                return {"Rule 5", "Run Rejected: 2 out of 3 consecutive points in Zone A or beyond"};
        }
    }
    {
        // Same scheme as Rule 5 with five values and the inner boundary. Points beyond zone A or
        // the limit count here too, as they are also beyond zone B's boundary.
        QcrWindowCount up(5), down(5);
        for (long i = 0; i < m; i++) {
            const bool full = up.Add(v[i] > z.upperB);
            down.Add(v[i] < z.lowerB);
            if (full && (up.Set() >= 4 || down.Set() >= 4))
                return {"Rule 6", "Run Rejected: 4 out of 5 consecutive points in Zone B or beyond"};
        }
    }
    {
        // Add stands left of && so that each value enters the window whatever the count is. With
        // the operands swapped, short-circuiting would skip values and the window would no longer
        // hold consecutive ones.
        QcrWindowCount inside(15);
        for (long i = 0; i < m; i++)
            if (inside.Add(v[i] > z.lowerB && v[i] < z.upperB) && inside.Set() == 15)
                return {"Rule 7", "Run Rejected: 15 consecutive points in Zones C"};
    }
    {
        // Here the two sides share one window, so points above and below may mix. A value exactly
        // on a B boundary counts neither as inside for Rule 7 nor as outside here.
        QcrWindowCount outside(8);
        for (long i = 0; i < m; i++)
            if (outside.Add(v[i] > z.upperB || v[i] < z.lowerB) && outside.Set() == 8)
                return {"Rule 8", "Run Rejected: 8 consecutive points outside Zones C"};
    }
    return {};
}

// `m` and `s` are the mean and standard deviation the values are judged against. The order
// matters: the 3 SD test rejects at once, then the warning gate decides whether the remaining
// rules run at all.
RuleOutcome WestgardCheck(const double* x, long n, double m, double s)
{
    if (!x || n <= 0) return {};
    for (long i = 0; i < n; i++)
        if (x[i] > m + 3 * s || x[i] < m - 3 * s) return {"Rule 1(3s)", "Run Rejected: 1 point outside 3 SD"};
    // The warning gate: nothing beyond 2 SD accepts the run.
    bool warned = false;
    // Stops at the first value beyond 2 SD. Without one the run is accepted here, so with mean 0
    // and SD 1 ten values of 0.5 pass, although they would meet the ten-on-one-side rule below.
    for (long i = 0; i < n && !warned; i++) warned = x[i] > m + 2 * s || x[i] < m - 2 * s;
    if (!warned) return {};
    // Both neighbours must be out on the same side: 2.1 and 2.2 SD fire. The pair 2.1 and -2.2
    // does not, but its distance of 4.3 SD is caught by the next rule.
    for (long i = 0; i + 1 < n; i++)
        if ((x[i] > m + 2 * s && x[i + 1] > m + 2 * s) || (x[i] < m - 2 * s && x[i + 1] < m - 2 * s))
            return {"Rule 2(2s)", "Run Rejected: 2 consecutive points outside 2 SD on the same side of mean"};
    // Only neighbouring values are compared, not the spread of the whole run.
    for (long i = 0; i + 1 < n; i++)
        if (std::fabs(x[i + 1] - x[i]) > 4 * s)
            return {"Rule R(4s)", "Run Rejected: Range of 2 points greater than 4 SD"};
    {
        // With the bounds at one SD either side of the mean, any value within that band has side 0
        // and ends the run.
        QcrSideRun run;
        for (long i = 0; i < n; i++)
            if (run.Add(QcrSideOf(x[i], m + s, m - s)) > 3)
                return {"Rule 4(1s)", "Run Rejected: 4 consecutive points exceed 1 SD on the same side of mean"};
    }
    {
        // Here the dead band shrinks to the mean itself, so only a value equal to it, or one on
        // the other side, breaks the run.
        QcrSideRun run;
        for (long i = 0; i < n; i++)
            if (run.Add(QcrSideOf(x[i], m, m)) > 9)
                return {"Rule 10(Mean)", "Run Rejected: 10 consecutive points on the same side of mean"};
    }
    return {};
}

// ---- individuals and moving range

std::vector<double> MovingRanges(const double* x, long n)
{
    // n values give n - 1 ranges: 5, 8, 6 yields 3, 2. Fewer than two values give an empty vector.
    std::vector<double> r;
    if (!x || n < 2) return r;
    r.reserve(static_cast<size_t>(n - 1));
    for (long i = 1; i < n; i++) r.push_back(std::fabs(x[i] - x[i - 1]));
    return r;
}

namespace {

// Needs at least two values, since it divides by n - 1. Both callers return before this call when
// there are fewer.
double QcrAverageMovingRange(const double* x, long n)
{
    double sum = 0;
    for (long i = 1; i < n; i++) sum += std::fabs(x[i] - x[i - 1]);
    return sum / static_cast<double>(n - 1);
}

}  // namespace

// Uses no data and does not floor the lower limit, which can therefore be negative.
CentreAndLimits PredefinedChartLimits(double mean, double sd, double k)
{
    CentreAndLimits r;
    r.centre = mean;
    r.ucl = mean + k * sd;
    r.lcl = mean - k * sd;
    r.limits = true;
    return r;
}

// Sigma is estimated from the average moving range, not from the overall spread. For 10, 12, 11
// and k = 3 the centre is 11, the average range 1.5 and the width 3 * 1.5 * 0.8865 = 3.99, so the
// limits are 7.01 and 14.99.
CentreAndLimits IndividualsChartLimits(const double* x, long n, double k)
{
    CentreAndLimits r;
    if (!x || n < 1) return r;
    double sum = 0;
    for (long i = 0; i < n; i++) sum += x[i];
    r.centre = sum / static_cast<double>(n);
    // A single value still has a centre, but no moving range to derive limits from; callers must
    // test `limits` before using ucl and lcl.
    if (n < 2) return r;
    const double mr = QcrAverageMovingRange(x, n);
    r.ucl = r.centre + k * mr * QcrkReciprocalD2Of2;
    r.lcl = r.centre - k * mr * QcrkReciprocalD2Of2;
    r.limits = true;
    return r;
}

// For 10, 12, 11 and k = 3 the centre is 1.5 and the width 3 * 0.853 * 1.5 * 0.8865 = 3.40. The
// upper limit is 4.90, and the lower one, at -1.90, is raised to 0 because a range cannot be
// negative.
CentreAndLimits MovingRangeChartLimits(const double* x, long n, double k)
{
    CentreAndLimits r;
    if (!x || n < 2) return r;
    const double mr = QcrAverageMovingRange(x, n);
    r.centre = mr;
    r.ucl = mr + (k * QcrkD3Of2 * mr) * QcrkReciprocalD2Of2;
    r.lcl = std::max(0.0, mr - (k * QcrkD3Of2 * mr) * QcrkReciprocalD2Of2);
    r.limits = true;
    return r;
}

// ---- attribute charts

bool SampleSizesAreConstant(const double* n, long count)
{
    // Comparing neighbours is enough, as equality carries along the array. Zero or one size counts
    // as constant, and a NaN among several sizes makes them differ.
    for (long i = 0; i + 1 < count; i++)
        if (!(n[i] == n[i + 1])) return false;
    return true;
}

// `d` holds counts or, when `proportions` is set for a p or np chart, fractions of the sample; `n`
// holds the sample sizes. The result is cleared first, so a false return leaves it empty.
bool AttributeChartLimits(int kind, const double* d, const double* n, long count, double k, bool proportions,
                          AttributeChart* out)
{
    *out = AttributeChart{};
    if (!d || !n || count <= 0) return false;
    // Sizes are divisors below. The negated comparison also turns NaN away.
    for (long i = 0; i < count; i++)
        if (!(n[i] > 0)) return false;
    out->constantSizes = SampleSizesAreConstant(n, count);
    // A working copy, so that turning proportions into counts leaves the caller's array as it was.
    std::vector<double> counts(d, d + count);
    // The conversion is all or nothing: 0.05 of a sample of 200 becomes 10, but one value outside
    // 0 to 1 leaves the whole series as counts. The flag then tells the caller, while the limits
    // are still computed.
    if (proportions && (kind == kQCp || kind == kQCnp)) {
        bool inside = true;
        for (long i = 0; i < count && inside; i++) inside = d[i] >= 0 && d[i] <= 1;
        if (inside)
            for (long i = 0; i < count; i++) counts[static_cast<size_t>(i)] = d[i] * n[i];
        else
            out->proportionsRejected = true;
    }
    double sd = 0, sn = 0;
    for (long i = 0; i < count; i++) {
        sd += counts[static_cast<size_t>(i)];
        sn += n[i];
    }
    // Larger samples weigh more: 2 in 50 and 6 in 150 give 8 / 200 = 0.04.
    const double rate = sd / sn;
    out->rate = rate;
    // For np and c charts this is the mean count per sample. The loop below sets each sample's
    // limits about its own expected count, size times rate, which equals this centre only when the
    // sizes are equal.
    out->centre = (kind == kQCnp || kind == kQCc) ? sd / static_cast<double>(count) : rate;
    out->plotted.resize(static_cast<size_t>(count));
    out->ucl.resize(static_cast<size_t>(count));
    out->lcl.resize(static_cast<size_t>(count));
    for (long i = 0; i < count; i++) {
        const size_t at = static_cast<size_t>(i);
        const double ni = n[i], di = counts[at];
        double centre = 0, width = 0;
        switch (kind) {
        // With rate 0.04, size 100 and k = 3 the width is 3 * sqrt(0.04 * 0.96 / 100) = 0.059. The
        // upper limit is 0.099, and the lower one is floored to 0 after the switch. The cap at 1
        // holds because a proportion cannot exceed it.
        case kQCp:
            centre = rate;
            width = k * std::sqrt(rate * (1 - rate) / ni);
            out->plotted[at] = di / ni;
            out->ucl[at] = std::min(1.0, centre + width);
            break;
        // The count form of the p chart: the limits scale with the sample and the cap is the
        // sample size itself.
        case kQCnp:
            centre = ni * rate;
            width = k * std::sqrt(ni * rate * (1 - rate));
            out->plotted[at] = di;
            out->ucl[at] = std::min(ni, centre + width);
            break;
        // A count of defects can exceed the sample size, so unlike p and np there is no upper cap
        // here or in the default case.
        case kQCc:
            centre = rate * ni;
            width = k * std::sqrt(centre);
            out->plotted[at] = di;
            out->ucl[at] = centre + width;
            break;
        // Takes every remaining kind as defects per unit: the value plotted is the count divided
        // by the size, and the limits narrow as the size grows.
        default:
            centre = rate;
            width = k * std::sqrt(rate / ni);
            out->plotted[at] = di / ni;
            out->ucl[at] = centre + width;
            break;
        }
        out->lcl[at] = std::max(0.0, centre - width);
    }
    return true;
}

// `n0` is the common sample size. The lower zones are thirds of the distance to the limit before
// flooring, so they mirror the upper ones. With n0 = 100, rate 0.05 and k = 3, the centre is 5 and
// the unfloored limit -1.54, which puts lowerB at 2.82 and lowerA at 0.64.
ControlZones NpChartZones(const AttributeChart& chart, double n0, double k)
{
    ControlZones z;
    z.centre = chart.centre;
    // Samples of different sizes have no common limits, so only the centre is set.
    if (!chart.constantSizes || chart.ucl.empty()) {
        z.ucl = z.lcl = z.upperA = z.upperB = z.lowerA = z.lowerB = UNDEFINED_VALUE;
        return z;
    }
    const double c = chart.centre, u = chart.ucl[0], l = chart.lcl[0];
    const double unfloored = n0 * chart.rate - k * std::sqrt(n0 * chart.rate * (1 - chart.rate));
    z.ucl = u;
    z.lcl = l;
    z.upperB = c + (u - c) / 3;
    z.upperA = c + 2 * (u - c) / 3;
    // The thirds can fall below the floored limit, so they are raised to it to keep the zones
    // inside the limits.
    z.lowerB = std::max(l, c - (c - unfloored) / 3);
    z.lowerA = std::max(l, c - 2 * (c - unfloored) / 3);
    return z;
}

// Two vertices per sample, with each step starting at the x where the one before ended, which
// draws the risers upright. With w3 = 0.25 the steps run 1.25 to 1.75, 1.75 to 2.75 and so on: the
// first is 2 * w3 wide, the later ones 1.
std::vector<std::pair<double, double>> SampleStepLine(const double* level, long count, double w3)
{
    std::vector<std::pair<double, double>> line;
    if (!level || count <= 0) return line;
    line.reserve(static_cast<size_t>(2 * count));
    line.emplace_back(1.5 - w3, level[0]);
    line.emplace_back(1.5 + w3, level[0]);
    for (long i = 1; i < count; i++) {
        const double x = static_cast<double>(i) + 1.5;
        line.emplace_back(x - 1 + w3, level[i]);
        line.emplace_back(x + w3, level[i]);
    }
    return line;
}

// Unlike SampleStepLine, this one reaches towards both edges of the chart. With xMin 0, xMax 5, w3
// 0.25 and two samples, the first level runs from 0.25 to 1.75, the second to 2.75, and the
// closing vertex carries it on to 4.75.
std::vector<std::pair<double, double>> NpStepLine(const double* level, long count, double w3, double xMin,
                                                  double xMax)
{
    std::vector<std::pair<double, double>> line;
    if (!level || count <= 0) return line;
    auto end = [](long i) { return static_cast<double>(i) + 1.5 + 0.25; };
    line.emplace_back(std::min(xMin + w3, end(0)), level[0]);
    line.emplace_back(end(0), level[0]);
    for (long i = 1; i < count; i++) {
        // Held at xMax - w3 so that a late step does not run past the right end of the line.
        line.emplace_back(std::min(xMax - w3, end(i - 1)), level[i]);
        line.emplace_back(std::min(xMax - w3, end(i)), level[i]);
    }
    if (xMax - w3 > end(count - 1)) line.emplace_back(xMax - w3, level[count - 1]);
    return line;
}

// Each step ends w3 right of its point and the next starts there, so points need not be evenly
// spaced. Points at 1 and 2 with w3 = 0.5 give steps 0.5 to 1.5 and 1.5 to 2.5.
std::vector<std::pair<double, double>> SubgroupStepLine(const std::vector<std::pair<double, double>>& points,
                                                        double w3)
{
    std::vector<std::pair<double, double>> line;
    for (size_t i = 0; i < points.size(); i++) {
        const auto& [x, level] = points[i];
        if (i == 0)
            line.emplace_back(x - w3, level);
        else
            line.emplace_back(line.back().first, level);
        line.emplace_back(x + w3, level);
    }
    return line;
}

// ---- Levey-Jennings

LeveyJenningsLines LeveyJenningsChartLines(const double* first, const double* second, long n, double k, double yMin,
                                           double yMax)
{
    // Both series, each of length n, are pooled into one mean and deviation. If that fails, the
    // lines fall back to the given yMin and yMax and `statistics` is not set, which is how
    // SeriesYRange tells the two outcomes apart.
    LeveyJenningsLines l;
    double mean = 0, sd = 0;
    int ok = 0;
    if (first && n > 0) {
        std::vector<double> pooled;
        try {
            pooled.assign(first, first + n);
            if (second) pooled.insert(pooled.end(), second, second + n);
        } catch (const std::bad_alloc&) {
            // Running out of memory is treated like having no data: the empty vector leads to the
            // fallback lines.
            pooled.clear();
        }
        // The summary routine takes its length as int, so a larger pool is refused before the cast
        // could overflow.
        if (!pooled.empty() && pooled.size() <= static_cast<size_t>(INT32_MAX))
            ok = GetMeanAndStandardDeviationOfVector(pooled.data(), static_cast<int>(pooled.size()), &mean, &sd);
    }
    if (!ok || !std::isfinite(mean) || !std::isfinite(sd)) {
        l.ucl = l.upperThird = yMax;
        l.lcl = l.lowerThird = yMin;
        return l;
    }
    return LeveyJenningsLinesAbout(mean, sd, k);
}

// Also serves a mean and deviation that were not computed from the series. With mean 100, sd 2 and
// k = 3 the limits are 94 and 106, with the inner lines at about 98, 102, 96 and 104.
LeveyJenningsLines LeveyJenningsLinesAbout(double mean, double sd, double k)
{
    LeveyJenningsLines l;
    l.statistics = true;
    l.mean = mean;
    l.sd = sd;
    const CentreAndLimits limits = PredefinedChartLimits(mean, sd, k);
    l.ucl = limits.ucl;
    l.lcl = limits.lcl;
    l.upperThird = mean + (k * 0.333333333) * sd;
    l.lowerThird = mean + (k * (-0.333333333)) * sd;
    l.upperTwoThirds = mean + (k * 0.666666666) * sd;
    l.lowerTwoThirds = mean + (k * (-0.666666666)) * sd;
    return l;
}

// Decimals follow the size of the deviation: 0.02 has a logarithm near -1.7 and gives 2, 1.5 gives
// 1 and 40 gives 0. A deviation that is zero, negative or NaN gives 10, and small ones stop at 15.
int LeveyJenningsValueDecimals(double sd)
{
    if (!(sd > 0)) return 10;
    const int32_t r = NearestInteger(std::log10(sd));
    if (r < 0) return std::min(-r, 15);
    return r == 0 ? 1 : 0;
}

// Multiples within 0.05 of 3 are shown whole; others, such as 2.5, take one decimal.
int LeveyJenningsMultipleDecimals(double k) { return std::fabs(k - 3) < 0.05 ? 0 : 1; }

// ---- subgroup charts

namespace {

// Array j holds length(j) values.
template <typename Length>
std::vector<SubgroupStatistics> QcrSubgroupStatistics(const double* const* arrays, long groups, Length length)
{
    // One entry per subgroup, in input order. A null array or one without defined values keeps its
    // initial entry, so index j refers to the same subgroup in the input and the result.
    std::vector<SubgroupStatistics> out(static_cast<size_t>(std::max(0L, groups)));
    for (long j = 0; j < groups; j++) {
        SubgroupStatistics& g = out[static_cast<size_t>(j)];
        const double* a = arrays ? arrays[j] : nullptr;
        if (!a) continue;
        const long objects = length(j);
        // Starting from opposite infinities lets the first defined value set both ends.
        double sum = 0, low = HUGE_VAL, high = -HUGE_VAL;
        for (long i = 0; i < objects; i++)
            if (QcrDefined(a[i])) {
                g.n++;
                sum += a[i];
                low = std::min(low, a[i]);
                high = std::max(high, a[i]);
            }
        if (g.n == 0) continue;
        g.mean = sum / static_cast<double>(g.n);
        g.range = high - low;
        // A single value has a mean and a range of 0 but no deviation, as the divisor n - 1 would
        // be 0. The values 4, 6, 8 give mean 6, range 4 and sd 2.
        if (g.n >= 2) {
            double ss = 0;
            for (long i = 0; i < objects; i++)
                if (QcrDefined(a[i])) ss += (a[i] - g.mean) * (a[i] - g.mean);
            g.sd = std::sqrt(ss / static_cast<double>(g.n - 1));
        }
    }
    return out;
}

// Each defined value weighs the same, whatever its subgroup: {2, 4} and {9} give 5, while the mean
// of the subgroup means would be 6. With no defined value the result is UNDEFINED_VALUE.
template <typename Length> double QcrGrandMean(const double* const* arrays, long groups, Length length)
{
    double sum = 0;
    long count = 0;
    for (long j = 0; j < groups; j++)
        for (long i = 0, n = arrays && arrays[j] ? length(j) : 0; i < n; i++)
            if (QcrDefined(arrays[j][i])) {
                sum += arrays[j][i];
                count++;
            }
    return count ? sum / static_cast<double>(count) : UNDEFINED_VALUE;
}

} // namespace

std::vector<SubgroupStatistics> SubgroupStatisticsOf(double* const* arrays, long groups, long objects)
{
    return QcrSubgroupStatistics(arrays, groups, [objects](long) { return objects; });
}

// For subgroups of different lengths. A null `lengths` counts every subgroup as empty.
std::vector<SubgroupStatistics> SubgroupStatisticsOf(const double* const* arrays, long groups, const long* lengths)
{
    return QcrSubgroupStatistics(arrays, groups, [lengths](long j) { return lengths ? lengths[j] : 0L; });
}

double GrandMeanOfSubgroups(double* const* arrays, long groups, long objects)
{
    return QcrGrandMean(arrays, groups, [objects](long) { return objects; });
}

double GrandMeanOfSubgroups(const double* const* arrays, long groups, const long* lengths)
{
    return QcrGrandMean(arrays, groups, [lengths](long j) { return lengths ? lengths[j] : 0L; });
}

namespace {

// For normal data, sigma times this is the standard deviation of a sample deviation, which sets
// the width of S chart limits. The max keeps a rounding error from putting a negative number under
// the root.
double QcrC5(long n)
{
    const double c4 = Get_Stat_Tab_c4(n);
    return std::sqrt(std::max(0.0, 1 - c4 * c4));
}

// Turns each subgroup's range and deviation into an estimate of sigma with the constants for its
// own size, then averages the estimates with equal weight. Subgroups below two values show no
// spread and are left out; with none left the estimate is 0.
void QcrSigmas(const std::vector<SubgroupStatistics>& groups, double* sigmaR, double* sigmaS)
{
    double r = 0, s = 0;
    long nr = 0, ns = 0;
    for (const SubgroupStatistics& g : groups) {
        if (g.n < 2) continue;
        r += g.range / Get_Stat_Tab_d2(g.n);
        nr++;
        if (g.sd != UNDEFINED_VALUE) {
            s += g.sd / Get_Stat_Tab_c4(g.n);
            ns++;
        }
    }
    *sigmaR = nr ? r / static_cast<double>(nr) : 0;
    *sigmaS = ns ? s / static_cast<double>(ns) : 0;
}

}  // namespace

// Results come in two forms. With `constant` set, ucl and lcl hold for the whole chart; otherwise
// upper[j] and lower[j] belong to subgroup j and stay undefined where it cannot have limits. `c`
// and `d` are the predefined mean and deviation.
SubgroupChart SubgroupChartLimits(int kind, const std::vector<SubgroupStatistics>& groups, double grandMean, double k,
                                  bool equal, bool predefined, double c, double d)
{
    SubgroupChart r;
    const size_t count = groups.size();
    r.plotted.assign(count, UNDEFINED_VALUE);
    r.upper.assign(count, UNDEFINED_VALUE);
    r.lower.assign(count, UNDEFINED_VALUE);
    if (count == 0) return r;
    QcrSigmas(groups, &r.sigmaR, &r.sigmaS);
    // The constant form looks up its table factors with the first subgroup's size, so `equal` may
    // be passed as true only when all the sizes agree.
    const long n = groups[0].n;
    double sumR = 0, sumS = 0, sumM = 0;
    long definedS = 0;
    for (size_t j = 0; j < count; j++) {
        const SubgroupStatistics& g = groups[j];
        sumR += g.range != UNDEFINED_VALUE ? g.range : 0;
        sumM += g.mean != UNDEFINED_VALUE ? g.mean : 0;
        // Averaged over the subgroups that have a deviation, so that those with a single value do
        // not pull sBar down.
        if (g.sd != UNDEFINED_VALUE) {
            sumS += g.sd;
            definedS++;
        }
        r.plotted[j] = kind == kQCRange ? g.range : kind == kQCStdDev ? g.sd : g.mean;
    }
    const double G = static_cast<double>(count);
    const double rBar = sumR / G, sBar = definedS ? sumS / static_cast<double>(definedS) : 0, mBar = sumM / G;
    const bool xbar = kind == kQCXBarR || kind == kQCXBarS;
    // Predefined values apply to the two mean charts only; range and deviation charts go by
    // `equal` alone.
    predefined = predefined && xbar;
    r.constant = equal || predefined;
    switch (kind) {
    case kQCXBarR:
    case kQCXBarS: {
        r.centre = predefined ? c : kind == kQCXBarR ? grandMean : mBar;
        if (r.constant) {
            // A predefined `d` is used as it stands, without division by the root of n. Otherwise
            // the width is k sigma over that root: with n = 4, d2 = 2.059, rBar = 4.118 and k = 3
            // it is 3 * 4.118 / (2 * 2.059) = 3.
            const double w = predefined ? k * d
                             : kind == kQCXBarR ? k * rBar / (std::sqrt(static_cast<double>(n)) * Get_Stat_Tab_d2(n))
                                                : k * sBar / (std::sqrt(static_cast<double>(n)) * Get_Stat_Tab_c4(n));
            r.ucl = r.centre + w;
            r.lcl = r.centre - w;
        } else {
            const double sigma = kind == kQCXBarR ? r.sigmaR : r.sigmaS;
            for (size_t j = 0; j < count; j++) {
                const SubgroupStatistics& g = groups[j];
                if (g.n < 1 || (kind == kQCXBarS && g.sd == UNDEFINED_VALUE)) continue;
                // One sigma serves all subgroups and only the size varies: with sigma 2 and k = 3
                // a subgroup of 4 gets a width of 3, one of 9 a width of 2.
                const double w = k * sigma / std::sqrt(static_cast<double>(g.n));
                r.upper[j] = grandMean + w;
                r.lower[j] = grandMean - w;
            }
        }
        break;
    }
    case kQCRange:
        r.centre = rBar;
        if (r.constant) {
            r.ucl = Get_Stat_Tab_D4(n) * rBar;
            r.lcl = Get_Stat_Tab_D3(n) * rBar;
        } else {
            for (size_t j = 0; j < count; j++) {
                const SubgroupStatistics& g = groups[j];
                if (g.n < 2) continue;
                const double s = r.sigmaR;
                // The expected range grows with the subgroup's size, so the middle of the limits
                // moves with n as well as their width.
                r.upper[j] = s * Get_Stat_Tab_d2(g.n) + k * s * Get_Stat_Tab_d3(g.n);
                r.lower[j] = std::max(0.0, s * Get_Stat_Tab_d2(g.n) - k * s * Get_Stat_Tab_d3(g.n));
            }
        }
        break;
    default:
        r.centre = sBar;
        if (r.constant) {
            // sBar / c4 estimates sigma; multiplied by QcrC5 it gives the spread of the deviations
            // themselves.
            const double w = k * (sBar / Get_Stat_Tab_c4(n)) * QcrC5(n);
            r.ucl = sBar + w;
            r.lcl = std::max(0.0, sBar - w);
        } else {
            for (size_t j = 0; j < count; j++) {
                const SubgroupStatistics& g = groups[j];
                if (g.n < 1 || g.sd == UNDEFINED_VALUE) continue;
                const double s = r.sigmaS;
                r.upper[j] = s * Get_Stat_Tab_c4(g.n) + k * s * QcrC5(g.n);
                r.lower[j] = std::max(0.0, s * Get_Stat_Tab_c4(g.n) - k * s * QcrC5(g.n));
            }
        }
        break;
    }
    return r;
}

// ---- ranges

namespace {

void QcrMargins(double lo, double hi, double* yMin, double* yMax)
{
    *yMin = lo - 0.04 * (hi - lo);
    *yMax = hi + 0.04 * (hi - lo);
}

// An undefined bound leaves its end alone, so callers can pass limits that may be missing without
// testing them first.
void QcrWiden(double* lo, double* hi, double low, double high)
{
    if (QcrDefined(low)) *lo = std::min(*lo, low);
    if (QcrDefined(high)) *hi = std::max(*hi, high);
}

}  // namespace

// Finds the extent of the plotted statistic and its limits, then adds the margin. It fails when
// there are no subgroups or when one has no defined value.
bool SubgroupYRange(int kind, const std::vector<SubgroupStatistics>& groups, double grandMean, double k,
                    const UserValues& user, double* yMin, double* yMax)
{
    if (groups.empty()) return false;
    double mmin = HUGE_VAL, mmax = -HUGE_VAL, rmin = HUGE_VAL, rmax = -HUGE_VAL, smin = HUGE_VAL, smax = -HUGE_VAL;
    for (const SubgroupStatistics& g : groups) {
        if (g.n == 0) return false;
        QcrWiden(&mmin, &mmax, g.mean, g.mean);
        QcrWiden(&rmin, &rmax, g.range, g.range);
        if (g.sd != UNDEFINED_VALUE) QcrWiden(&smin, &smax, g.sd, g.sd);
    }
    double lo = 0, hi = 0;
    if (user.predefined) {
        const double a = kind == kQCRange ? rmin : kind == kQCStdDev ? smin : mmin;
        const double b = kind == kQCRange ? rmax : kind == kQCStdDev ? smax : mmax;
        const CentreAndLimits l = PredefinedChartLimits(user.mean, user.sd, k);
        lo = std::min(a, l.lcl);
        hi = std::max(b, l.ucl);
    } else {
        lo = kind == kQCRange ? rmin : kind == kQCStdDev ? smin : mmin;
        hi = kind == kQCRange ? rmax : kind == kQCStdDev ? smax : mmax;
        // Per-subgroup limits of every subgroup that has them.
        const SubgroupChart c = SubgroupChartLimits(kind, groups, grandMean, k, false, false, 0, 0);
        // The limits were requested with `equal` false, because only that form fills the
        // per-subgroup vectors read here. Undefined entries are passed over.
        for (size_t j = 0; j < groups.size(); j++) QcrWiden(&lo, &hi, c.lower[j], c.upper[j]);
    }
    if (!std::isfinite(lo) || !std::isfinite(hi)) {
        // An S chart whose subgroups have no deviation: its plotted values are none.
        lo = 0;
        hi = 0;
    }
    // User limits go in before the margin is added, so a line at such a limit does not sit on the
    // edge.
    if (user.userLimits) QcrWiden(&lo, &hi, user.lcl, user.ucl);
    QcrMargins(lo, hi, yMin, yMax);
    return true;
}

// What `s` holds depends on the kind: the optional second series for Levey-Jennings, the required
// sample sizes for attribute charts. The individuals and moving range cases do not read it.
bool SeriesYRange(int kind, const double* x, const double* s, long n, double k, bool proportions,
                  const UserValues& user, double* yMin, double* yMax)
{
    if (!x || n <= 0) return false;
    double lo = HUGE_VAL, hi = -HUGE_VAL;
    // Starting undefined means that a kind without limits, such as individuals with one value,
    // leaves the range to the data alone.
    double limitLow = UNDEFINED_VALUE, limitHigh = UNDEFINED_VALUE;
    if (user.predefined) {
        const CentreAndLimits l = PredefinedChartLimits(user.mean, user.sd, k);
        limitLow = l.lcl;
        limitHigh = l.ucl;
    }
    switch (kind) {
    case kQCLeveyJennings: {
        for (long i = 0; i < n; i++) QcrWiden(&lo, &hi, x[i], x[i]);
        if (s)
            for (long i = 0; i < n; i++) QcrWiden(&lo, &hi, s[i], s[i]);
        if (!user.predefined) {
            // The zeros are only the fallback positions; they are never used, since the limits are
            // taken over only when `statistics` is set.
            const LeveyJenningsLines l = LeveyJenningsChartLines(x, s, n, k, 0, 0);
            if (l.statistics) {
                limitLow = l.lcl;
                limitHigh = l.ucl;
            }
        }
        break;
    }
    case kQCIndividuals: {
        for (long i = 0; i < n; i++) QcrWiden(&lo, &hi, x[i], x[i]);
        if (!user.predefined) {
            const CentreAndLimits l = IndividualsChartLimits(x, n, k);
            if (l.limits) {
                limitLow = l.lcl;
                limitHigh = l.ucl;
            }
        }
        break;
    }
    case kQCMovingRange: {
        if (n <= 1) return false;
        for (double r : MovingRanges(x, n)) QcrWiden(&lo, &hi, r, r);
        if (!user.predefined) {
            const CentreAndLimits l = MovingRangeChartLimits(x, n, k);
            limitLow = l.lcl;
            limitHigh = l.ucl;
        }
        break;
    }
    default: {
        AttributeChart a;
        if (!s || !AttributeChartLimits(kind, x, s, n, k, proportions, &a)) return false;
        lo = hi = a.plotted[0];
        for (long i = 0; i < n; i++) QcrWiden(&lo, &hi, a.plotted[static_cast<size_t>(i)], a.plotted[static_cast<size_t>(i)]);
        if (!user.predefined)
            for (long i = 0; i < n; i++) {
                // The range holds the uncapped upper limits.
                const double si = s[i];
                // With rate 0.9, size 10 and k = 3 a p chart's limit is capped at 1, but 0.9 +
                // 0.285 = 1.185 enters the range.
                double upper = a.ucl[static_cast<size_t>(i)];
                if (kind == kQCp) upper = a.rate + k * std::sqrt(a.rate * (1 - a.rate) / si);
                if (kind == kQCnp) upper = a.rate * si + k * std::sqrt(si * a.rate * (1 - a.rate));
                QcrWiden(&lo, &hi, a.lcl[static_cast<size_t>(i)], upper);
            }
        break;
    }
    }
    // Must come before the limits are added: finite limits would replace the infinities and hide
    // that no value was defined.
    if (!std::isfinite(lo) || !std::isfinite(hi)) return false;
    QcrWiden(&lo, &hi, limitLow, limitHigh);
    if (user.userLimits) QcrWiden(&lo, &hi, user.lcl, user.ucl);
    QcrMargins(lo, hi, yMin, yMax);
    return true;
}

void RoundTheControlChartRange(double* yMin, double* yMax, double* yStep)
{
    // An empty, reversed or NaN span cannot be scaled, so it becomes one unit either side of yMax:
    // 5 and 5 turn into 4 and 6. yMin is set first because it needs yMax before that moves.
    if (!(*yMax > *yMin)) {
        *yMin = *yMax - 1;
        *yMax = *yMax + 1;
    }
    *yStep = (*yMax - *yMin) / 10;
    // The scaler works on copies, so an unusable result leaves the plain range in place with a
    // step of a tenth of it.
    double a = *yMin, b = *yMax, step = *yStep;
    AutoAxis scaler;
    scaler.get_autorange(*yMin, *yMax, &a, &b, &step);
    if (std::isfinite(a) && std::isfinite(b) && step > 0 && a < b) {
        *yMin = a;
        *yMax = b;
        *yStep = step;
    }
}
