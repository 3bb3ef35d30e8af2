// The grid solvers on fuzzed input: potential-flow grids with fuzzed codes (also codes
// outside 0 to 9 and codes that would read outside the grid), gradients, sources and sizes;
// tridiagonal systems with fuzzed coefficients; trend surfaces of fuzzed order on fuzzed
// points and grids. Every call must end without reading or writing outside its arrays.
#include "fuzz/FuzzBytes.h"
#include "numerics/solvers/GridSolvers.h"
#include "numerics/solvers/TrendSurface.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// rows by columns doubles (or ints) with row pointers.
template <typename T>
struct GridFuzzCells {
    std::vector<std::vector<T>> cells;
    std::vector<T*> rows;
    GridFuzzCells(int r, int c) : cells(r, std::vector<T>(c, T()))
    {
        for (auto& row : cells) rows.push_back(row.data());
    }
};

void FuzzPotentialFlow(FuzzBytes& in)
{
    const int rows = 1 + in.Next<uint8_t>() % 12, columns = 1 + in.Next<uint8_t>() % 12;
    const long maxSweeps = in.Next<uint16_t>() % 2000;
    const double tolerance = in.Next<double>(), h = in.Next<double>();
    const bool injector = in.Next<uint8_t>() & 1;
    GridFuzzCells<int> kind(rows, columns);
    GridFuzzCells<double> phi(rows, columns), gradX(rows, columns + 1), gradY(rows + 1, columns),
        source(rows, columns);
    for (auto& row : kind.cells)
        for (int& c : row) c = static_cast<int8_t>(in.Next<uint8_t>()) % 12;
    for (auto* grid : {&gradX, &gradY, &source})
        for (auto& row : grid->cells)
            for (double& v : row) v = in.Next<double>();
    if (injector)
        PotentialFlowSolverWithInjector(phi.rows.data(), kind.rows.data(), gradX.rows.data(), gradY.rows.data(),
                                        source.rows.data(), rows, columns, maxSweeps, tolerance, h);
    else
        PotentialFlowSolver(phi.rows.data(), kind.rows.data(), gradX.rows.data(), gradY.rows.data(), rows, columns,
                            maxSweeps, tolerance, h);
}

void FuzzTridiagonal(FuzzBytes& in)
{
    const long n = 1 + in.Next<uint8_t>() % 64;
    int ok = 0;
    Tridiagonal system(n, &ok);
    if (!ok) return;
    for (double* v : {system.a, system.b, system.c, system.r})
        for (long j = 0; j < n; ++j) v[j] = in.Next<double>();
    system.solve();
}

void FuzzTrendSurface(FuzzBytes& in)
{
    const long n = in.Next<uint8_t>() % 64;
    const long order = static_cast<int8_t>(in.Next<uint8_t>()) % 8;
    const long gridRows = in.Next<uint8_t>() % 9, gridColumns = in.Next<uint8_t>() % 9;
    std::vector<double> x(n), y(n), z(n), fitted(n);
    for (auto* v : {&x, &y, &z})
        for (double& d : *v) d = in.Next<double>();
    double* data[] = {x.data(), y.data(), z.data()};
    GridFuzzCells<double> grid(gridRows > 0 ? static_cast<int>(gridRows) : 1,
                               gridColumns > 0 ? static_cast<int>(gridColumns) : 1);
    const double xMin = in.Next<double>(), xMax = in.Next<double>(), yMin = in.Next<double>(), yMax = in.Next<double>();
    CoreCalculateTrendSurface(data, n, order, fitted.data(), nullptr, gridRows > 0 ? grid.rows.data() : nullptr,
                              gridColumns, gridRows, xMin, xMax, yMin, yMax);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    switch (in.Next<uint8_t>() % 3) {
    case 0: FuzzPotentialFlow(in); break;
    case 1: FuzzTridiagonal(in); break;
    default: FuzzTrendSurface(in); break;
    }
    return 0;
}
