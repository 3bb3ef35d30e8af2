#pragma once
// The scattered point sets of the triangulation, Voronoi and gridding benchmarks, made by a
// 64-bit linear congruential generator that bench/peers/triangulation.py repeats exactly,
// so that the peers work on the same coordinates:
//   kUniform       x, y uniform in [0, 1000)
//   kGrid          a regular grid of unit spacing, round(sqrt(n)) columns, filled row by row
//   kGridMoved     the same grid moved by (500000, 4000000)
//   kDuplicates    uniform, and every tenth point (positions 9, 19, ...) a copy of point i/2
#include <cmath>
#include <cstdint>
#include <vector>

enum class PointSet : int { kUniform = 0, kGrid = 1, kGridMoved = 2, kDuplicates = 3 };

// x, y interleaved.
inline std::vector<double> MakeScatteredPoints(PointSet set, long n)
{
    std::vector<double> xy(2 * (size_t)n);
    uint64_t state = 8181;
    auto uniform = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return (double)(state >> 11) * (1.0 / 9007199254740992.0);
    };
    const long columns = std::lround(std::sqrt((double)n));
    for (long i = 0; i < n; ++i) {
        double x, y;
        if (set == PointSet::kGrid || set == PointSet::kGridMoved) {
            x = (double)(i % columns), y = (double)(i / columns);
            if (set == PointSet::kGridMoved) x += 500000, y += 4000000;
        } else {
            x = 1000 * uniform();
            y = 1000 * uniform();
            if (set == PointSet::kDuplicates && i % 10 == 9) x = xy[2 * (i / 2)], y = xy[2 * (i / 2) + 1];
        }
        xy[2 * i] = x;
        xy[2 * i + 1] = y;
    }
    return xy;
}

inline const char* PointSetName(PointSet set)
{
    static const char* names[] = {"uniform", "grid", "grid_moved", "duplicates"};
    return names[(int)set];
}
