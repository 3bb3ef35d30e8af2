#include "numerics/multivariate/PreProcessing.h"

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/hypothesis/RankTests.h"

#include <cstddef>
#include <new>

int ChangeVectorsToRanks(double** x, long n, long p)
{
    if (n <= 0 || p < 1 || x == nullptr)
        return 1;
    double* ranks = new (std::nothrow) double[static_cast<size_t>(n)];
    if (ranks == nullptr)
        return 1;
    for (long v = 0; v < p; ++v) {
        if (!FindRanks(x[v], n, ranks)) {
            delete[] ranks;
            return 1;
        }
        for (long o = 0; o < n; ++o)
            if (x[v][o] != UNDEFINED_VALUE)
                x[v][o] = ranks[o];
    }
    delete[] ranks;
    return 0;
}

int ChangeVectorsToRanksJointly(double** x, long n, long p)
{
    if (n <= 0 || p < 1 || x == nullptr)
        return 1;
    const size_t total = static_cast<size_t>(n) * static_cast<size_t>(p);
    double* all = new (std::nothrow) double[total];
    double* ranks = new (std::nothrow) double[total];
    if (all == nullptr || ranks == nullptr) {
        delete[] all;
        delete[] ranks;
        return 1;
    }
    for (long v = 0; v < p; ++v)
        for (long o = 0; o < n; ++o)
            all[static_cast<size_t>(v) * static_cast<size_t>(n) + static_cast<size_t>(o)] = x[v][o];
    if (!FindRanks(all, static_cast<long>(total), ranks)) {
        delete[] all;
        delete[] ranks;
        return 1;
    }
    for (long v = 0; v < p; ++v)
        for (long o = 0; o < n; ++o)
            if (x[v][o] != UNDEFINED_VALUE)
                x[v][o] = ranks[static_cast<size_t>(v) * static_cast<size_t>(n) + static_cast<size_t>(o)];
    delete[] all;
    delete[] ranks;
    return 0;
}
