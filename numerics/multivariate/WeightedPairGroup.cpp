#include "numerics/multivariate/WeightedPairGroup.h"

#include "foundation/log/ErrorLog.h"

#include <cstddef>
#include <new>

int WeightedPairGroupAverage(double** d, int32_t** pairs, double* levels, long n, int distances)
{
    if (n < 2)
        return 1;
    long* state = new (std::nothrow) long[static_cast<size_t>(n)];
    long* partner = new (std::nothrow) long[static_cast<size_t>(n)];
    double* value = new (std::nothrow) double[static_cast<size_t>(n)];
    long* live = new (std::nothrow) long[static_cast<size_t>(n)];
    if (state == nullptr || partner == nullptr || value == nullptr || live == nullptr) {
        delete[] state;
        delete[] partner;
        delete[] value;
        delete[] live;
        return 0;
    }
    const double bound = distances ? 9e35 : -9e35;
    auto better = [distances](double a, double b) { return distances ? a < b : a > b; };
    for (long l = 0; l < n; ++l)
        state[l] = l;
    long step = -1;
    int result = 1;
    while (step < n - 2) {
        // Each cluster's best partner down its column, the first of equals kept. The rows
        // are walked in the outer loop so the matrix is read in memory order; each column
        // still meets its rows in ascending order, so the choices are the same.
        // Only the clusters alive at the start of the pass are walked: an absorbed
        // cluster's row and column are never read again.
        long alive = 0;
        for (long l = 0; l < n; ++l) {
            partner[l] = -1;
            value[l] = bound;
            if (state[l] != -1)
                live[alive++] = l;
        }
        for (long a = 0; a < alive; ++a) {
            const long o = live[a];
            const double* row = d[o];
            for (long b = 0; b < alive; ++b) {
                const long l = live[b];
                if (l != o && better(row[l], value[l])) {
                    value[l] = row[l];
                    partner[l] = o;
                }
            }
        }
        long joined = 0;
        const long first = step + 1;
        for (long l = 0; l < n - 1 && step < n - 2; ++l) {
            if (state[l] != l)
                continue;
            const long m = partner[l];
            if (m == -1) {
                SendCharMessage("BUG+++");
                continue;
            }
            if (state[m] == m && l < m && value[l] - value[m] <= 1e-5) {
                ++step;
                ++joined;
                pairs[0][step] = static_cast<int32_t>(l);
                pairs[1][step] = static_cast<int32_t>(m);
                levels[step] = value[l];
                state[l] = m;
                state[m] = -1;
            }
        }
        // Each join averages its pair's columns into its kept column. The joins of a pass
        // touch disjoint columns, so they are applied row by row, in memory order, with
        // the same sums.
        for (long a = 0; a < alive && joined > 0; ++a) {
            double* row = d[live[a]];
            for (long s = first; s <= step; ++s)
                row[pairs[0][s]] = (row[pairs[0][s]] + row[pairs[1][s]]) / 2.0;
        }
        for (long l = 0; l < n - 1; ++l) {
            if (state[l] == -1 || state[l] == l)
                continue;
            const long m = state[l];
            for (long f = 0; f < n; ++f)
                if (state[f] != -1)
                    d[l][f] = (d[l][f] + d[m][f]) / 2.0;
            state[l] = l;
        }
        if (joined == 0) {
            // Without progress the passes would repeat forever.
            SendCharMessage("Weighted pair-group clustering stopped: a pass joined no pair");
            result = 0;
            break;
        }
    }
    delete[] state;
    delete[] partner;
    delete[] value;
    delete[] live;
    return result;
}
