#pragma once
// The bins of a histogram of continuous data: how many, where they lie and which bin a
// value falls in. Plain functions over doubles, shared by the histogram charts and the
// small histograms of the matrix scatter's diagonal cells.
//
// Two layouts: start-at-minimum bins cover lower + i·w up to lower + (i+1)·w; centred bins
// are centred on lower + i·w and reach w/2 to each side, so the first is centred on the
// smallest value and the last on the largest. In both, an index equal to the bin count
// counts in the last bin (the largest value of the start-at-minimum layout).
#include <cmath>
#include <cstdint>

// The user's bins from the variable-specific depot; used only when `on` is non-zero.
struct ManualHistogramBins {
    double anchor = -1;
    double width = -1;
    int32_t on = 0;
};

struct HistogramBinChoice {
    long n = 0;           // the number of bins
    double lower = 0;     // the lowest and highest bin position
    double upper = 0;
    double w = 0;         // the bin width
    bool startAtMinimum = false;
    bool integer = false;       // integer bins: the value axis is labelled from lower to upper
    bool manual = false;        // the user's anchor and width are in use
    bool manualRefused = false; // the user's bins did not fit the data (the caller beeps)
};

// The fewest and most automatic bins a chart asks for; requests beyond are clamped.
constexpr long kFewestHistogramBins = 2;
constexpr long kMostHistogramBins = 200;

// Chooses the bins for data from lo to hi (lo < hi). `manualLimit` is the most bins the
// user's width may make over the data (1000 for the upright value axis, 5000 across).
// false when fewer than two bins result: nothing is to be drawn.
bool ChooseTheHistogramBins(double lo, double hi, long binCount, const ManualHistogramBins& manual, bool integerMode,
                            bool startAtMinimum, double manualLimit, HistogramBinChoice* out);
// The bins of a matrix cell: binCount start-at-minimum bins from lo to hi; false below two.
bool ChooseTheMatrixCellBins(double lo, double hi, long binCount, HistogramBinChoice* out);

// The bin of a value, or -1 when it falls outside every bin (the caller logs "Wrong pos").
// Inline: a histogram asks it of every value.
inline long HistogramBinOfValue(const HistogramBinChoice& bins, double v)
{
    if (!(bins.w > 0)) return -1;
    const double at = bins.startAtMinimum ? (v - bins.lower) / bins.w : (v - bins.lower + bins.w / 2) / bins.w;
    if (!std::isfinite(at)) return -1;
    const double index = std::trunc(at);
    if (index == static_cast<double>(bins.n)) return bins.n - 1;
    if (index < 0 || index >= static_cast<double>(bins.n)) return -1;
    return static_cast<long>(index);
}
// What TheBinsOfTheValues writes for a value that is undefined, infinite or NaN.
constexpr int32_t kNoValueForTheBins = -2;
// Each value's bin, as HistogramBinOfValue gives it (-1 outside every bin), or
// kNoValueForTheBins, for count values into out. A block at a time: the quotient of each is
// formed by the width's reciprocal, and only a value whose quotient lies too near a bin's
// edge for the product to tell its side is divided as HistogramBinOfValue does.
void TheBinsOfTheValues(const HistogramBinChoice& bins, const double* values, long count, int32_t* out);
// Counts the defined values into the bins, as HistogramBinOfValue places them: counts[b]
// gains 1 for each, and selected[b] its chosen[i] (0 or 1; nothing when chosen is null).
// Both arrays hold bins.n entries and are added to. Answers how many defined values fell
// outside every bin (the caller logs "Wrong pos" for each).
long CountTheValuesIntoBins(const HistogramBinChoice& bins, const double* values, long count, const uint8_t* chosen,
                            long* counts, long* selected);

// The defined values of an array (neither undefined, infinite nor NaN): how many, and the
// smallest and largest as a walk keeping std::min and std::max from UNSET_MINIMUM and
// UNSET_MAXIMUM finds them (of equal values the first: a zero keeps the sign of the first
// zero). Those bounds when nothing is below or above them.
struct DefinedValueSpan {
    long defined = 0;
    double lo = 0, hi = 0;
};
DefinedValueSpan TheDefinedSpanOf(const double* values, long count);

// The edges of bin i without the visual spacing.
void HistogramBinEdges(const HistogramBinChoice& bins, long i, double* start, double* end);
// The value axis's range before rounding for a histogram kind (1 to 6).
void HistogramValueRange(const HistogramBinChoice& bins, int kind, double* minimum, double* maximum);
// The nearest integer of a value in integer mode; undefined and non-finite values stay as
// they are, and values beyond the 32-bit range are rounded without saturating.
double HistogramIntegerValue(double v);
