// Formations: the one-dimensional grid of a state and the profiles on it.
#include "basin/data/Formation.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <atomic>
#include <cmath>
#include <new>

namespace {

// More nodes than this (a spacing far below any grid's) are refused as memory would be.
constexpr double kFormationMostNodes = 50000000;

std::atomic<uint64_t> gFormationGridGeneration{0};

} // namespace

uint64_t Formation::GridGeneration()
{
    return gFormationGridGeneration.load(std::memory_order_relaxed);
}

void Formation::GridArrays(const double** positions, const double** temperature, const double** stress,
                           const double** pressure, int32_t* n) const
{
    if (positions) *positions = positions_;
    if (temperature) *temperature = temperature_;
    if (stress) *stress = overburden_;
    if (pressure) *pressure = waterPressure_;
    if (n) *n = nodes_;
}

void Formation::ReleaseGrid()
{
    if (positions_ || temperature_) gFormationGridGeneration.fetch_add(1, std::memory_order_relaxed);
    // The six arrays share one block, the positions' (see SetupFormationGrid).
    delete[] positions_;
    for (double** a : {&temperature_, &positions_, &overburden_, &waterPressure_, &transformationRatio_, &reflectance_})
        *a = nullptr;
    nodes_ = 0;
}

int Formation::SetupFormationGrid(int n, double maxSpacing, int* nodes)
{
    double count = n > 0 ? n : 1;
    const double oldThickness = oldBottom_ - oldTop_;
    if (oldThickness / count > maxSpacing) count = std::trunc(oldThickness / maxSpacing) + 1;
    if (!(count <= kFormationMostNodes)) return RETURNZERO(g_str(4), g_str(5), 0);
    const int32_t m = static_cast<int32_t>(count);
    double h = (bottom_ - top_) / m;
    if (h < 1e-6) h = 0.1 / m;
    if (nodes) *nodes = m;
    // One block for the positions and the five profiles, side by side: a lookup reads a
    // position and a profile at the same node, and they then share the memory it fetches.
    double* block = new (std::nothrow) double[6 * static_cast<size_t>(m)]();
    if (!block) return RETURNZERO(g_str(4), g_str(5), 0);
    // A second set-up replaces the arrays of the first.
    ReleaseGrid();
    positions_ = block;
    temperature_ = block + m;
    overburden_ = block + 2 * static_cast<size_t>(m);
    waterPressure_ = block + 3 * static_cast<size_t>(m);
    transformationRatio_ = block + 4 * static_cast<size_t>(m);
    reflectance_ = block + 5 * static_cast<size_t>(m);
    for (int32_t j = 0; j < m; j++) positions_[j] = top_ + h / 2 + j * h;
    nodes_ = m;
    gFormationGridGeneration.fetch_add(1, std::memory_order_relaxed);
    return 1;
}

double* Formation::ArrayOut(double* array, int* n) const
{
    if (n) *n = array ? nodes_ : 0;
    return array;
}

double* Formation::GetTempArr(int* n) { return ArrayOut(temperature_, n); }
double* Formation::GetGridPosArr(int* n) { return ArrayOut(positions_, n); }
double* Formation::GetOverburdenStressArr(int* n) { return ArrayOut(overburden_, n); }
double* Formation::GetWaterPressureArr(int* n) { return ArrayOut(waterPressure_, n); }
double* Formation::GetTrArr(int* n) { return ArrayOut(transformationRatio_, n); }
double* Formation::GetReflectanceArr(int* n) { return ArrayOut(reflectance_, n); }

double Formation::GetGridProperty(double z, const double* values) const
{
    return GridValue(positions_, values, nodes_, z);
}

double Formation::GridValue(const double* p, const double* values, int32_t n, double z)
{
    if (!values || !p || n <= 0) return UNDEFINED_VALUE;
    if (n == 1) return values[0];
    if (z < p[0]) return YofX(p[0], values[0], p[1], values[1], z);
    if (z == p[0]) return values[0];
    // On a grid whose centres never fall (every grid laid out by SetupFormationGrid) the
    // walk below stops at the first centre at or below z, so counting the centres above z
    // finds its pair without a branch on each: the lookups of a section's history are
    // bound by the memory they read, and a walk mispredicted at its exit stalls them.
    int32_t above = 0;
    bool inOrder = z == z;
    for (int32_t j = 1; j < n; j++) {
        above += p[j] < z;
        inOrder &= p[j] >= p[j - 1];
    }
    if (inOrder) {
        const int32_t k = above + 1 < n ? above : n - 2;
        return YofX(p[k], values[k], p[k + 1], values[k + 1], z);
    }
    for (int32_t j = 0; j + 1 < n; j++) {
        if (z == p[j]) return values[j];
        if (z <= p[j + 1]) return YofX(p[j], values[j], p[j + 1], values[j + 1], z);
    }
    const int32_t k = n - 2;
    return YofX(p[k], values[k], p[k + 1], values[k + 1], z);
}
