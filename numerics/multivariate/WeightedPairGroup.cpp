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
    if (state == nullptr || partner == nullptr || value == nullptr) {
        delete[] state;
        delete[] partner;
        delete[] value;
        return 0;
    }
    const double bound = distances ? 9e35 : -9e35;
    auto better = [distances](double a, double b) { return distances ? a < b : a > b; };
    for (long l = 0; l < n; ++l)
        state[l] = l;
    long step = -1;
    int result = 1;
    while (step < n - 2) {
        for (long l = 0; l < n; ++l) {
            if (state[l] == -1)
                continue;
            double best = bound;
            long choice = -1;
            for (long o = 0; o < n; ++o) {
                if (o == l || state[o] == -1)
                    continue;
                if (better(d[o][l], best)) {
                    best = d[o][l];
                    choice = o;
                }
            }
            partner[l] = choice;
            value[l] = best;
        }
        long joined = 0;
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
                for (long h = 0; h < n; ++h)
                    d[h][l] = (d[h][l] + d[h][m]) / 2.0;
            }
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
    return result;
}
