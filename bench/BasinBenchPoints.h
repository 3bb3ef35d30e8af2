#pragma once
// The points of the basin benchmarks, made the same way here and in their peers
// (bench/peers/basin_fluids.py, basin_kinetics.py, basin_idw.R): coordinate k of point i is
// low_k + (high_k − low_k)·frac((i + 1)·α_k), with α_k the fractional part of the square root
// of the k-th prime. Such a sequence needs no shared random generator and fills each range
// evenly, so both sides time the same inputs.
#include <cmath>
#include <vector>

inline double BasinBenchCoordinate(long i, int k, double low, double high)
{
    static const double primes[] = {2, 3, 5, 7, 11, 13, 17, 19};
    const double root = std::sqrt(primes[k]);
    const double alpha = root - std::floor(root);
    const double x = (double)(i + 1) * alpha;
    return low + (high - low) * (x - std::floor(x));
}

// n values of coordinate k.
inline std::vector<double> BasinBenchColumn(long n, int k, double low, double high)
{
    std::vector<double> column((size_t)n);
    for (long i = 0; i < n; i++) column[(size_t)i] = BasinBenchCoordinate(i, k, low, high);
    return column;
}
