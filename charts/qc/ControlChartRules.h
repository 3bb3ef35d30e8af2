#pragma once
// The arithmetic of the control charts, apart from any drawing: centre lines and limits of
// every kind, the zone boundaries, the limit step lines, the run-rule engines (WECO and
// Westgard) and the Y ranges. The chart bodies call these; the tests drive them directly.
//
// Undefined values are UNDEFINED_VALUE throughout; a limit that does not exist (no data to
// build it on) is undefined too.
#include "foundation/numeric/UndefinedValue.h"

#include <cstdint>
#include <utility>
#include <vector>

// The chart kinds, as palette pop-up 0 numbers them.
enum QualityControlKind : int {
    kQCXBarR = 1,
    kQCXBarS = 2,
    kQCRange = 3,
    kQCStdDev = 4,
    kQCLeveyJennings = 5,
    kQCIndividuals = 6,
    kQCMovingRange = 7,
    kQCp = 8,
    kQCnp = 9,
    kQCc = 10,
    kQCu = 11,
    kQCLag = 12,
};

// The zone boundaries of a chart with its centre and limits: zone C between the B
// boundaries, B between a B and the next A boundary, A between an A boundary and its limit.
struct ControlZones {
    double centre = 0, ucl = 0, lcl = 0;
    double upperB = 0, upperA = 0, lowerB = 0, lowerA = 0;
};
// Exact thirds of the distance from the centre to each limit (individuals, moving range).
ControlZones ControlZonesInThirds(double centre, double ucl, double lcl);
// The subgroup charts' thirds, written as the decimal fractions those charts use.
ControlZones SubgroupControlZones(double centre, double ucl, double lcl);

// ---- run rules
// The outcome of a rule check: the rule that fired first and its message, or no rule and
// "Run Accepted".
struct RuleOutcome {
    const char* rule = nullptr;     // null: accepted
    const char* message = "Run Accepted";
};
// The eight WECO rules over the values in plotting order, tested in order; the first that
// fires is the outcome. ruleOneMessage replaces rule 1's message (the Levey-Jennings chart
// names its 3 SD limits).
RuleOutcome WecoCheck(const double* values, long count, const ControlZones& zones,
                      const char* ruleOneMessage = nullptr);
// The Westgard multirule procedure over one level's values with its mean and deviation.
RuleOutcome WestgardCheck(const double* values, long count, double mean, double sd);

// ---- individuals and moving range
struct CentreAndLimits {
    double centre = UNDEFINED_VALUE, ucl = UNDEFINED_VALUE, lcl = UNDEFINED_VALUE;
    bool limits = false;   // false: only the centre exists (a single value)
};
// The centre and limits the user gave: mean ± k·sd.
CentreAndLimits PredefinedChartLimits(double mean, double sd, double k);
// x̄ ± k·MR̄·(1/d2(2)); a single value has no moving range and so no limits.
CentreAndLimits IndividualsChartLimits(const double* x, long n, double k);
// MR̄ and MR̄ ± (k·d3(2)·MR̄)/d2(2), the lower limit held at 0 since a range is never
// negative; fewer than two values: nothing.
CentreAndLimits MovingRangeChartLimits(const double* x, long n, double k);
// The moving ranges |x_i − x_{i−1}|, i = 1 … n − 1.
std::vector<double> MovingRanges(const double* x, long n);

// ---- attribute charts (p, np, c, u)
struct AttributeChart {
    double centre = 0;
    double rate = 0;                  // p̄ or ū: Σd / Σn
    bool constantSizes = true;
    bool proportionsRejected = false; // proportions asked for, but a value lies outside [0, 1]
    std::vector<double> plotted, ucl, lcl;
};
// The kind's centre, per-sample limits (capped as the kind caps them) and plotted values;
// false when a sample size is not above 0. With proportions (p and np only) values in
// [0, 1] are taken as fractions of their sample sizes.
bool AttributeChartLimits(int kind, const double* d, const double* n, long count, double k, bool proportions,
                          AttributeChart* out);
// The np chart's zone boundaries (constant sizes only; otherwise every boundary undefined).
ControlZones NpChartZones(const AttributeChart& chart, double n0, double k);
// The sizes are constant when every size equals the next (NaN never equals).
bool SampleSizesAreConstant(const double* n, long count);

// Step lines of per-sample limits, as vertex lists in world coordinates. Sample i stands at
// x = i + 1.5; w3 is the world length of 3 points.
std::vector<std::pair<double, double>> SampleStepLine(const double* level, long count, double w3);
// The np chart's form: each level ends a quarter right of its sample and the line runs on
// to the right edge.
std::vector<std::pair<double, double>> NpStepLine(const double* level, long count, double w3, double xMin,
                                                  double xMax);
// The subgroup charts' form over the qualifying positions (x and level each).
std::vector<std::pair<double, double>> SubgroupStepLine(const std::vector<std::pair<double, double>>& points,
                                                        double w3);

// ---- Levey-Jennings
struct LeveyJenningsLines {
    bool statistics = false;
    double mean = UNDEFINED_VALUE, sd = UNDEFINED_VALUE;
    double ucl = 0, lcl = 0, upperThird = 0, lowerThird = 0;
    double upperTwoThirds = UNDEFINED_VALUE, lowerTwoThirds = UNDEFINED_VALUE;
};
// Over one level (second null) or both levels pooled; without statistics the limits and
// one-third lines take the range ends.
LeveyJenningsLines LeveyJenningsChartLines(const double* first, const double* second, long n, double k, double yMin,
                                           double yMax);
// The lines about a given mean and deviation (the user's, or the data's own above).
LeveyJenningsLines LeveyJenningsLinesAbout(double mean, double sd, double k);
// Decimals of the label values by the deviation, and of the multiples by k.
int LeveyJenningsValueDecimals(double sd);
int LeveyJenningsMultipleDecimals(double k);

// ---- subgroup charts
struct SubgroupStatistics {
    long n = 0;
    double mean = UNDEFINED_VALUE, sd = UNDEFINED_VALUE, range = UNDEFINED_VALUE;
};
// Per subgroup (array j holds its values over all objects, the others' undefined).
std::vector<SubgroupStatistics> SubgroupStatisticsOf(double* const* arrays, long groups, long objects);
// The mean of every defined value of all subgroups.
double GrandMeanOfSubgroups(double* const* arrays, long groups, long objects);
// The same over packed subgroups: array j holds only its own lengths[j] values.
std::vector<SubgroupStatistics> SubgroupStatisticsOf(const double* const* arrays, long groups, const long* lengths);
double GrandMeanOfSubgroups(const double* const* arrays, long groups, const long* lengths);
struct SubgroupChart {
    double centre = UNDEFINED_VALUE;
    bool constant = true;
    double ucl = UNDEFINED_VALUE, lcl = UNDEFINED_VALUE;   // constant limits
    std::vector<double> plotted;                          // per subgroup (undefined: no value)
    std::vector<double> upper, lower;                     // per-subgroup limits (undefined: none)
    double sigmaR = 0, sigmaS = 0;
};
// Kinds 1 to 4. predefined: use c and d (the X-bar charts only).
SubgroupChart SubgroupChartLimits(int kind, const std::vector<SubgroupStatistics>& groups, double grandMean, double k,
                                  bool equalSizes, bool predefined, double c, double d);

// ---- ranges
// The unrounded Y range of kinds 1 to 4 (with the 4 % margins); false without subgroups.
struct UserValues {
    bool predefined = false, userLimits = false;
    double mean = UNDEFINED_VALUE, sd = UNDEFINED_VALUE, ucl = UNDEFINED_VALUE, lcl = UNDEFINED_VALUE;
};
bool SubgroupYRange(int kind, const std::vector<SubgroupStatistics>& groups, double grandMean, double k,
                    const UserValues& user, double* yMin, double* yMax);
// The unrounded Y range of kinds 5 to 11 over the first (and second) arrays; false when the
// chart cannot be drawn (a sample size not above 0, fewer than two values for kind 7).
bool SeriesYRange(int kind, const double* x, const double* s, long n, double k, bool proportions,
                  const UserValues& user, double* yMin, double* yMax);
// The rounded range and its step: a flat range widens by 1 each way, then the automatic
// axis rounds it.
void RoundTheControlChartRange(double* yMin, double* yMax, double* yStep);
