#pragma once
// The gridded data of the grid contour benchmark, made the same way by its peer
// (bench/peers/grid_contour.py), normalised to [0, 1] as the charts store grids:
//   simple   contourpy's `simple` test data: five gaussians over the unit square;
//   random   uniform values, from the 64-bit generator of bench/ScatteredPoints.h (the same
//            distribution as contourpy's `random` data, from a generator both sides share).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

enum class GridDataKind : int { kSimple = 0, kRandom = 1 };

// Node (i, j) at element i + j × nx.
inline std::vector<double> MakeGridData(GridDataKind kind, int nx, int ny)
{
    std::vector<double> z((size_t)nx * ny);
    if (kind == GridDataKind::kSimple) {
        const double amp[5] = {1.0, -1.0, 0.8, -0.9, 0.7};
        const double mid[5][2] = {{0.4, 0.2}, {0.3, 0.8}, {0.9, 0.75}, {0.7, 0.3}, {0.05, 0.7}};
        const double width[5] = {0.4, 0.2, 0.2, 0.2, 0.1};
        for (int j = 0; j < ny; ++j)
            for (int i = 0; i < nx; ++i) {
                double v = 0;
                for (int k = 0; k < 5; ++k) {
                    const double dx = i / (nx - 1.0) - mid[k][0], dy = j / (ny - 1.0) - mid[k][1];
                    v += amp[k] * std::exp(-(dx * dx + dy * dy) / (width[k] * width[k]));
                }
                z[(size_t)i + (size_t)j * nx] = v;
            }
    } else {
        uint64_t state = 2187;
        for (double& v : z) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            v = (double)(state >> 11) * (1.0 / 9007199254740992.0);
        }
    }
    const auto [lo, hi] = std::minmax_element(z.begin(), z.end());
    const double low = *lo, range = *hi - *lo;
    for (double& v : z) v = (v - low) / range;
    return z;
}
