#pragma once
// Weighted pair-group average clustering of n objects from a full n by n matrix of
// dissimilarities (distances non-zero) or similarities, 0-based and changed in place (the
// rows of absorbed clusters are left stale: nothing after reads them). Step s
// (0 .. n - 2) joins cluster pairs[1][s] into cluster pairs[0][s] at levels[s]; a joined
// cluster's value to every other becomes the plain average of its two parts'. pairs has two
// rows of at least n - 1 entries.
#include <cstdint>

// 1; 0 when a work vector cannot be obtained (nothing written) or when a pass joins no pair
// (values at or beyond the search bound, or not a number), the steps so far written.
int WeightedPairGroupAverage(double** d, int32_t** pairs, double* levels, long n, int distances);
