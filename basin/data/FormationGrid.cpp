// Formations: the one-dimensional grid of a state and the profiles on it.
#include "basin/data/Formation.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/platform/StringTables.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <new>

namespace {

// More nodes than this (a spacing far below any grid's) are refused as memory would be.
constexpr double kFormationMostNodes = 50000000;

} // namespace

void Formation::ReleaseGrid()
{
    for (double** a : {&temperature_, &positions_, &overburden_, &waterPressure_, &transformationRatio_, &reflectance_}) {
        delete[] *a;
        *a = nullptr;
    }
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
    double* arrays[6] = {};
    for (double*& a : arrays) {
        a = new (std::nothrow) double[m]();
        if (!a) {
            for (double* b : arrays) delete[] b;
            return RETURNZERO(g_str(4), g_str(5), 0);
        }
    }
    // A second set-up replaces the arrays of the first.
    ReleaseGrid();
    temperature_ = arrays[0];
    positions_ = arrays[1];
    overburden_ = arrays[2];
    waterPressure_ = arrays[3];
    transformationRatio_ = arrays[4];
    reflectance_ = arrays[5];
    for (int32_t j = 0; j < m; j++) positions_[j] = top_ + h / 2 + j * h;
    nodes_ = m;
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
    if (!values || nodes_ <= 0) return UNDEFINED_VALUE;
    if (nodes_ == 1) return values[0];
    const double* p = positions_;
    if (z < p[0]) return YofX(p[0], values[0], p[1], values[1], z);
    for (int32_t j = 0; j + 1 < nodes_; j++) {
        if (z == p[j]) return values[j];
        if (z <= p[j + 1]) return YofX(p[j], values[j], p[j + 1], values[j + 1], z);
    }
    const int32_t k = nodes_ - 2;
    return YofX(p[k], values[k], p[k + 1], values[k + 1], z);
}
