#include "numerics/solvers/TrendSurface.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/regression/LeastSquares.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <cmath>
#include <new>
#include <vector>

int CoreSolveSimultaneousEquations(double** a, double* b, long n, double tolerance)
{
    if (!a || !b || n < 0) return 0;
    for (long j = 0; j < n; ++j) {
        long best = j;
        for (long l = j + 1; l < n; ++l)
            if (std::fabs(a[l][j]) > std::fabs(a[best][j])) best = l;
        // A NaN never compares larger, so it is caught by the finiteness test instead.
        if (best != j) {
            double* row = a[best];
            a[best] = a[j];
            a[j] = row;
            const double t = b[best];
            b[best] = b[j];
            b[j] = t;
        }
        const double p = a[j][j];
        if (!std::isfinite(p) || !(std::fabs(p) > tolerance)) return 0;
        for (long c = 0; c < n; ++c) a[j][c] /= p;
        b[j] /= p;
        for (long l = 0; l < n; ++l) {
            if (l == j) continue;
            const double h = a[l][j];
            if (h == 0) continue;
            for (long c = 0; c < n; ++c) a[l][c] -= h * a[j][c];
            b[l] -= h * b[j];
        }
    }
    return 1;
}

namespace {

// The terms of degree 1 to order of (u, v), degree by degree: u^d, u^(d-1) v, ..., v^d,
// each from the term of degree d - 1 before it (the constant term is left out: the fit
// recovers it from the means). terms holds m - 1 values.
void TrendSurfaceTerms(double u, double v, long order, double* terms)
{
    long previous = -1;   // start of the terms of degree d - 1 (-1: the constant 1)
    long next = 0;
    for (long d = 1; d <= order; ++d) {
        const long start = next;
        for (long i = 0; i < d; ++i) terms[next++] = u * (previous < 0 ? 1.0 : terms[previous + i]);
        terms[next++] = v * (previous < 0 ? 1.0 : terms[previous + d - 1]);
        previous = start;
    }
}

// The map of [low, high] onto [-1, 1]; the two differences keep the ends exact.
struct TrendSurfaceAxis {
    double low, high;
    double Map(double x) const { return ((x - low) - (high - x)) / (high - low); }
};

int TrendSurface(double** data, long n, long order, double* fitted, double** grid, long gridColumns, long gridRows,
                 double xMin, double xMax, double yMin, double yMax)
{
    if (!data || !data[0] || !data[1] || !data[2] || n < 1 || order < 0 || !fitted) return 0;
    if (grid && (gridRows < 2 || gridColumns < 2)) return 0;
    double extremes[6];
    for (int c = 0; c < 3; ++c) {
        extremes[2 * c] = CalculateMin(data[c], n);
        extremes[2 * c + 1] = CalculateMax(data[c], n);
    }
    for (double e : extremes)
        if (e == UNDEFINED_VALUE || !std::isfinite(e)) return 0;
    for (int c = 0; c < 3; ++c)
        if (extremes[2 * c] == extremes[2 * c + 1]) return 0;
    const TrendSurfaceAxis ax{extremes[0], extremes[1]}, ay{extremes[2], extremes[3]};

    // Every term needs a point beyond the mean: more terms than that cannot be determined
    // (and an absurd order would overflow the count).
    if (order > 1000000) return 0;
    const long terms = (order + 1) * (order + 2) / 2 - 1;
    if (terms >= n) return 0;
    std::vector<std::vector<double>> columns(terms, std::vector<double>(n));
    std::vector<const double*> x(terms);
    std::vector<double> t(terms);
    for (long i = 0; i < n; ++i) {
        TrendSurfaceTerms(ax.Map(data[0][i]), ay.Map(data[1][i]), order, t.data());
        for (long k = 0; k < terms; ++k) columns[k][i] = t[k];
    }
    for (long k = 0; k < terms; ++k) x[k] = columns[k].data();
    LeastSquaresResult fit;
    if (!SolveLeastSquares(x.data(), data[2], n, terms, LeastSquaresIntercept::kFromMeans, LeastSquaresRows::kAll,
                           &fit))
        return 0;
    if (fit.rank < terms) return 0;

    auto surface = [&](const double* values) {
        double s = fit.intercept;
        for (long k = 0; k < terms; ++k) s += fit.slopes[k] * values[k];
        return s;
    };
    for (long i = 0; i < n; ++i) {
        for (long k = 0; k < terms; ++k) t[k] = columns[k][i];
        fitted[i] = surface(t.data());
    }
    if (grid) {
        for (long b = 0; b < gridRows; ++b) {
            const double gx = xMin + static_cast<double>(b) * (xMax - xMin) / static_cast<double>(gridRows - 1);
            for (long c = 0; c < gridColumns; ++c) {
                const double gy = yMin + static_cast<double>(c) * (yMax - yMin) / static_cast<double>(gridColumns - 1);
                TrendSurfaceTerms(ax.Map(gx), ay.Map(gy), order, t.data());
                grid[b][c] = surface(t.data());
            }
        }
    }
    return 1;
}

} // namespace

int CoreCalculateTrendSurface(double** data, long n, long order, double* fitted, double* /*reservedOut*/, double** grid,
                              long gridColumns, long gridRows, double xMin, double xMax, double yMin, double yMax)
{
    try {
        return TrendSurface(data, n, order, fitted, grid, gridColumns, gridRows, xMin, xMax, yMin, yMax);
    } catch (const std::bad_alloc&) {
        return 0;
    }
}
