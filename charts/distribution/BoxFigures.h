#pragma once
// The statistics and shapes of box-and-whisker columns, as plain functions over doubles:
// where the columns stand and how wide they are, the quantile set of a column's sorted
// values, the whisker ends each "Whisk:" value asks for, the notch, the box-percentile
// outline, the mean-comparison diamond and the half length of an error bar. The chart
// drawers compose them; the grouped box plots use the same ones.
//
// Conventions: x is in the chart's world units, columns are numbered from 0 in drawing
// order and stand between 1 and k + 1 for k columns. Quantiles follow the foundation's
// `Quantile` over an ascending index (the mean of the order statistics at ⌊m·f/h⌋ and
// m − ⌊(h − f)·m/h⌋ − 1). Answers that cannot be formed are the undefined value, and a
// function answers 0 when its result is unusable (the caller draws nothing for it).
#include "foundation/numeric/UndefinedValue.h"

#include <cstdint>
#include <vector>

// One column's centre c and width factor w; the box runs from c − 0.4w to c + 0.4w.
struct BoxColumn {
    double centre = 0;
    double width = 1;
};

// The k columns: centres i + 1.5 and width 1, or with proportional widths (and a positive
// total of counts) w_i = n_i / N × k packed from x = 1, so the columns fill 1 to k + 1.
// A count below 0 counts as 0.
std::vector<BoxColumn> BoxColumnsOf(const std::vector<long>& counts, bool proportional);

// The quantiles of one column's values; `values` and the ascending `index` over them.
struct BoxQuantiles {
    long m = 0;              // the number of values
    double smallest = 0;     // P0 and P101 of the percentile outline
    double largest = 0;
    double median = 0, q1 = 0, q3 = 0;
    double p5 = 0, p10 = 0, p90 = 0, p95 = 0;
};
// 0 without values.
int BoxQuantilesOf(const double* values, const int32_t* index, int32_t m, BoxQuantiles* out);

// The whisker ends for "Whisk:" value 1 to 7: 1 the smallest and largest value, 2 and 3
// the fences Q1 − 1.5 IQR and Q3 + 1.5 IQR, 4 and 5 the 10th and 90th percentiles, 6 and 7
// the 5th and 95th. `outliers` says whether values strictly beyond the ends are drawn as
// outliers (3, 5 and 7). 0 for any other value: no whiskers.
int BoxWhiskerEnds(const BoxQuantiles& q, int whisk, double* lo, double* hi, bool* outliers);

// The notch's ends: the median ± the notch half width h, held inside Q1 … Q3.
void BoxNotchEnds(const BoxQuantiles& q, double h, double* lower, double* upper);

// The closed outline of the box-percentile plot: (c − W_0, P_0), (c − W_j, P_j) for
// j = 1 … 101, then (c + W_j, P_j) from j = 101 down to 0, with P_0 the smallest value,
// P_j = Q(j/100), P_101 the largest and W_j = 0.4 w min(j, 100 − j) / 50 (W_0 = W_101 = 0).
struct BoxPoint {
    double x = 0, y = 0;
};
int BoxPercentileOutline(const double* values, const int32_t* index, int32_t m, const BoxColumn& column,
                         std::vector<BoxPoint>* outline);

// The mean-comparison diamond of a column: e = pooled sd / √n, the top and bottom at
// mean ± t·e, the overlap marks at mean ± t·e·√2 / 2. 0 (nothing drawn) without a
// positive count or a finite pooled sd and t, which is what N − k = 0 leaves.
struct BoxDiamond {
    double top = 0, bottom = 0, overlap = 0;
};
int BoxDiamondOf(double mean, long n, double pooledSD, double t, BoxDiamond* out);

// What the diamonds of k columns share: the pooled within-column standard deviation over
// the columns' first `counts[i]` values of `values[i]` and the upper 2.5 % point of t with
// N − k degrees of freedom (N the sum of the counts), so every diamond is a 95 % interval.
// 0, with both left undefined, when N − k is below 1 or the deviation cannot be had.
int BoxDiamondSpread(double** values, long k, long rows, const std::vector<long>& counts, double* pooledSD,
                     double* t);

// The half length of a mean's error bar by "Add:" value: 2 the standard error, 3 the
// standard deviation, 4 to 7 the two-tailed t at 90, 95, 97.5 and 99 % with n − 1 degrees
// of freedom times the standard error. 0 for any other value, and for the t forms with
// fewer than two values (no degrees of freedom to ask t for).
int BoxErrorHalfLength(int add, double standardError, double standardDeviation, long n, double* half);

// The confidence in percent of "Add:" value 4 to 7 (90 for any other value).
double BoxConfidenceOfAdd(int add);

// What the Y range of a box chart needs to know of one column; `m` 0 for a column without
// any defined value (its other fields are then unused).
struct BoxColumnSummary {
    long m = 0;
    double minimum = 0, maximum = 0;      // the actual smallest and largest value
    double mean = 0, standardError = 0, standardDeviation = 0;
    BoxQuantiles quantiles;
};

// The chart form of a "Type:" value: 1 and 2 the box (2 notched), 3 and 4 the percentile
// forms (box-percentile, 5–95 box), then v − 2: bars 3 to 6, lines 7 to 10, diamonds 11.
inline int BoxChartFormOfType(int type) { return type <= 2 ? 1 : type <= 4 ? 2 : type - 2; }

// How a by-group chart lays its columns along X: 1 one place per group, 2 one place per
// selected variable. `type` is the "Type:" value, `arrangement` the chart's fourth pop-up,
// `selected` the number of selected variables; the line, diamond and by-group line types
// (9 to 12 and 14) place one variable per place unless several are arranged by group.
inline int BoxByGroupLayout(int type, int arrangement, long selected)
{
    const bool perVariable = (type >= 9 && type <= 12) || type == 14;
    if (selected <= 1) return perVariable ? 2 : 1;
    if (perVariable) return arrangement == 1 ? 2 : 1;
    return arrangement;
}

// One column's defined values with their ascending index and summary; `mean`, `se` and
// `sd` (one per column, each may be null) give the statistics, the values the quantiles
// and extremes; a column without an array or without defined values has m 0.
//
// `kept` says which values a drawing reads besides the summary: all of them, sorted, with
// the identity index; or, for a box of form 1 without the mean marker, only the outliers
// of "Whisk:" value `whisk` (the values beyond its whisker ends, ascending: the order the
// sorted column holds them in); or none, for a grouped chart's figure that reads only the
// summary (TheValuesTheGroupedCellsRead); those two without an index. Those columns of
// thousands of values with the statistics given are summarised without sorting them (the
// same figures to the bit), the others are sorted and hold all their values (`all` says
// which a column holds).
enum class BoxValuesKept { All, Outliers, None };
struct BoxColumnValues {
    std::vector<double> values;
    std::vector<int32_t> index;
    BoxColumnSummary summary;
    bool all = true;
};
std::vector<BoxColumnValues> BoxColumnValuesOf(double* const* arrays, long k, long n, const double* mean,
                                               const double* se, const double* sd,
                                               BoxValuesKept kept = BoxValuesKept::All, int whisk = 0);
// The notch half width of a column's quartiles: (Q3 - Q1) * 1.57 / sqrt(m), as
// GetNotchHalfWidth gives it from the sorted values; 0 for no values.
double BoxNotchHalfWidth(const BoxQuantiles& q);

// The Y range of a box chart's form (1 to 11) before the automatic scaling rounds it:
// the data range, then by form the whisker ends ("Whisk:" above 1; with `dataPoints` off
// the values 2, 4 and 6 narrow it to the first column's ends before the other columns
// widen it), mean ± factor × the error half length of "Add:" (forms 3 and 7; no t half
// length for a single value, which adds only its mean), the maxima, minima or medians
// (forms 4 to 6 and 8 to 10), with zero taken in by the bars (3 to 6), and for the
// diamonds (11) mean ± 3 standard errors of the columns with more than one value, the mean
// of a column with one, and each diamond's own top and bottom from `pooledSD` and `t`
// (BoxDiamondSpread), so no diamond runs out of the frame where the pooled deviation is
// wider than a column's own (widening the data range with `dataPoints` on, else replacing
// it). Answers 0 when a column without
// values stopped a scan that needs every column (the caller reports failed statistics);
// the range found so far stands. Columns without values add nothing to the data range.
int BoxChartYRange(const std::vector<BoxColumnSummary>& columns, int form, int whisk, int add, bool dataPoints,
                   double errorFactor, double* low, double* high, double pooledSD = UNDEFINED_VALUE,
                   double t = UNDEFINED_VALUE);
// The same with each column's own pooled deviation and t, entry i for column i (the charts
// by group pool the cells of each group apart); a column past the lists has no diamond.
int BoxChartYRange(const std::vector<BoxColumnSummary>& columns, int form, int whisk, int add, bool dataPoints,
                   double errorFactor, double* low, double* high, const std::vector<double>& pooledSDs,
                   const std::vector<double>& ts);
