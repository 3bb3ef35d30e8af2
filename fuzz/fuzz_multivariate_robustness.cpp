// Fuzzer doubles and sizes fed to the multivariate routines: the pre-processing transforms,
// the distances between objects, the two hierarchical clusterings and the factor analysis.
// Nothing may hang, overrun or invoke undefined behaviour whatever the values (NaN,
// infinities and the undefined value included). The first byte picks the routine, the
// second and third give the counts and options, the rest are doubles.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/numeric/UndefinedValue.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Distances.h"
#include "numerics/multivariate/FactorAnalysis.h"
#include "numerics/multivariate/HierarchicalClustering.h"
#include "numerics/multivariate/PreProcessing.h"
#include "numerics/multivariate/WeightedPairGroup.h"

namespace {

// A matrix of `rows` arrays of `columns` values from the fuzzer doubles, repeated as needed.
struct Matrix {
    std::vector<std::vector<double>> cells;
    std::vector<double*> rows;
    Matrix(const std::vector<double>& v, long r, long c)
    {
        size_t next = 0;
        for (long i = 0; i < r; i++) {
            cells.emplace_back(static_cast<size_t>(c));
            for (long j = 0; j < c; j++) cells.back()[j] = v.empty() ? 0.0 : v[next++ % v.size()];
        }
        for (auto& row : cells) rows.push_back(row.data());
    }
    double** data() { return rows.data(); }
};

void Clustering(std::vector<double>& v, long n, long m, long method)
{
    Matrix x(v, m, n);
    std::vector<long> ia(n + 2), ib(n + 2), nearest(n + 2);
    std::vector<double> crit(n + 2), members(n + 2), nd(n + 2);
    std::vector<unsigned char> active(n + 2);
    double* d = CreateHalfMatrixPlusTrace(n + 2);
    if (!d) return;
    const int result = Hierarchical_Clustering(n, m, method, 0, x.data(), ia.data(), ib.data(), crit.data(),
                                               members.data(), nearest.data(), nd.data(), active.data(), d);
    delete[] d;
    if (result != 0) return;
    int32_t** membership = CreateAlongMatrix(n + 2, n + 2);
    if (!membership) return;
    std::vector<long> names(n + 2), order(n + 2), height(n + 2);
    std::vector<double> orderCriterion(n + 2);
    Assign_Clusters(n, ia.data(), ib.data(), crit.data(), n, membership, names.data(), order.data(),
                    orderCriterion.data(), height.data());
    KillAlongMatrix(membership, n + 2);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const int routine = data[0] % 5;
    const long n = data[1] % 24;          // objects, 0 .. 23
    const long p = (data[2] % 8) + 0;     // variables, 0 .. 7
    const int option = data[2] >> 3;
    std::vector<double> v((size - 3) / sizeof(double));
    if (!v.empty()) std::memcpy(v.data(), data + 3, v.size() * sizeof(double));
    if (v.size() > 4096) v.resize(4096);
    switch (routine) {
    case 0: {
        Matrix x(v, p, n);
        char report[80];
        PreProcessVectors(x.data(), n, p, option % 16, report, sizeof report);
        char small[8];
        PreProcessVectors(x.data(), n, p, (option + 3) % 16, small, sizeof small);
        break;
    }
    case 1: {
        Matrix x(v, p, n);
        std::vector<double> y(static_cast<size_t>(p) + 1, v.empty() ? UNDEFINED_VALUE : v[0]);
        for (long i = 0; i < n; i++)
            for (int kind = 0; kind <= 4; kind++) {
                GetDistanceBetweenObjects(i, (i * 7 + 3) % n, x.data(), p, kind);
                GetDistanceBetweenObjects(i, x.data(), y.data(), p, kind);
            }
        break;
    }
    case 2:
        if (p >= 1) Clustering(v, n, p, option % 9);
        break;
    case 3: {
        Matrix d(v, n, n);
        for (long i = 0; i < n; i++)
            for (long j = 0; j < i; j++) d.cells[i][j] = d.cells[j][i];
        std::vector<int32_t> first(n + 1), second(n + 1);
        int32_t* pairs[] = {first.data(), second.data()};
        std::vector<double> levels(n + 1);
        WeightedPairGroupAverage(d.data(), pairs, levels.data(), n, option & 1);
        break;
    }
    case 4: {
        Matrix x(v, p, n);
        int ok = 0;
        FACTOR factor(x.data(), n, p, option & 1, 1, (option >> 1) % 9, &ok);
        break;
    }
    }
    return 0;
}
