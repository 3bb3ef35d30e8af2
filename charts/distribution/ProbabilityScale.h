#pragma once
// The horizontal scale of the normal probability chart. A cumulative probability p sits at
// P(p) = (z(p) − z(0.5)) / (z(0.9999) − z(0.5)) × 49.99 + 50, z the normal percent point, so
// that P(0.5) is 50 and P(0.9999) is 99.99 exactly and normal data fall on a straight line.
// Rank k of N has Blom's plotting position p = (k − 3/8) / (N + 1/4), so every value,
// the largest too, has a finite place. The cumulative-percent form (1) places rank k of N
// at k / N × 100 instead.
#include <cstdint>

// P(p) for 0 < p < 1.
double ProbabilityScalePosition(double p);
// The x of rank k (1-based) of n values in `form`; false when the probability form leaves
// it out (its plotting position below 0.0001 or above 0.9999, beyond the scale's ends).
bool ProbabilityChartX(int form, long k, long n, double* x);
// The ascending order of n values as positions into them (the ranks' order the chart draws
// in): equal values in position order, NaN after every number; sorted, when given, gets the
// values in that order.
void OrderProbabilityValues(const double* values, int32_t* order, int32_t n, double* sorted = nullptr);
// The 15 percent marks of the probability form's axis, with their labels.
inline constexpr int kProbabilityMarks = 15;
extern const double kProbabilityMarkPercents[kProbabilityMarks];
extern const char* const kProbabilityMarkLabels[kProbabilityMarks];
