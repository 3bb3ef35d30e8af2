// The Bland and Altman chart's plotted values, mean, spread and limits.
#include "charts/statcharts/BlandAltmanStatistics.h"

#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cmath>
#include <new>

// Turns two paired columns into the numbers behind the chart and then into its Y range.
// ComputeBlandAltmanNumbers runs first, because BlandAltmanLineHeights reads the mean, spread and
// limits it stores, and BlandAltmanPlottedRange takes those heights along with the extremes of the
// plotted values. An early return leaves the output partly filled, so callers test the code before
// using it.
int ComputeBlandAltmanNumbers(const double* a, const double* b, long n, BlandAltmanPlot plot, BlandAltmanNumbers* out)
{
    *out = BlandAltmanNumbers{};
    try {
        out->average.resize(static_cast<size_t>(n));
        out->plotted.resize(static_cast<size_t>(n));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    for (long i = 0; i < n; ++i) {
        const double average = (a[i] + b[i]) / 2;
        double value = a[i] - b[i];
        if (plot == BlandAltmanPlot::Percentage) {
            if (average == 0) return kBlandAltmanAverageOfZero;
            // With a = 6 and b = 4 the average is 5, so this gives 2 / 5 * 100 = 40, where the
            // ratio would be 1.5.
            value = (a[i] - b[i]) / average * 100;
        } else if (plot == BlandAltmanPlot::Ratio) {
            if (b[i] == 0) return kBlandAltmanDivisorOfZero;
            value = a[i] / b[i];
        }
        out->average[i] = average;
        out->plotted[i] = value;
    }
    out->mean = CalculateMean(out->plotted.data(), n);
    // One row has no spread; the undefined mark makes BlandAltmanLineHeights leave out the 1.96 sd
    // lines.
    out->sd = n > 1 ? CalculateStandardDeviation(out->plotted.data(), n) : UNDEFINED_VALUE;
    // The t limits of the plotted values' mean: their pairing with zeros is the plotted
    // values themselves.
    std::vector<double> zeros(static_cast<size_t>(n), 0.0);
    out->limits = pair_t_test_CI(out->plotted.data(), zeros.data(), n, &out->upper95, &out->lower95, &out->upper99,
                                 &out->lower99) != 0;
    if (out->limits) {
        if (out->lower95 > out->upper95) std::swap(out->lower95, out->upper95);
        if (out->lower99 > out->upper99) std::swap(out->lower99, out->upper99);
    }
    return kBlandAltmanDone;
}

// Acts only on a range strictly across zero: -2 to 5 becomes -5 to 5, while 0 to 5 stays.
void BlandAltmanSymmetricRange(double* minimum, double* maximum)
{
    if (*maximum > 0 && *minimum < 0) {
        const double reach = std::max(*maximum, std::fabs(*minimum));
        *maximum = reach;
        *minimum = -reach;
    }
}

std::vector<double> BlandAltmanLineHeights(const BlandAltmanNumbers& numbers, bool meanLine, int limitKind)
{
    std::vector<double> heights;
    auto add = [&](double y) {
        if (std::isfinite(y) && y != UNDEFINED_VALUE) heights.push_back(y);
    };
    // Tested before the arithmetic, since an undefined sd multiplied by 1.96 would no longer equal
    // the mark that add filters out.
    const bool spread = std::isfinite(numbers.sd) && numbers.sd != UNDEFINED_VALUE;
    const bool mean = std::isfinite(numbers.mean) && numbers.mean != UNDEFINED_VALUE;
    if (meanLine && mean) add(numbers.mean);
    if (limitKind == 2 && spread && mean) {
        add(numbers.mean - 1.96 * numbers.sd);
        add(numbers.mean + 1.96 * numbers.sd);
    }
    if (limitKind == 3 && numbers.limits) {
        add(numbers.lower95);
        add(numbers.upper95);
    }
    if (limitKind == 4 && numbers.limits) {
        add(numbers.lower99);
        add(numbers.upper99);
    }
    return heights;
}

void BlandAltmanPlottedRange(double lowest, double highest, const std::vector<double>& lines, double* minimum,
                             double* maximum, double* step)
{
    for (double y : lines) {
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    AutoAxis axis;
    axis.get_autorange(lowest, highest, minimum, maximum, step);
    // The chart draws these lines only strictly inside the range, so one lying on a bound needs
    // another step: 0 to 10 by 2 with a line at 10 ends at 12.
    if (*step > 0 && std::isfinite(*step))
        for (double y : lines) {
            if (y <= *minimum && std::isfinite(*minimum - *step)) *minimum -= *step;
            if (y >= *maximum && std::isfinite(*maximum + *step)) *maximum += *step;
        }
    // Comes last because widening can unbalance the ends: -4 to 4 widened to 6 becomes -6 to 6.
    BlandAltmanSymmetricRange(minimum, maximum);
}
