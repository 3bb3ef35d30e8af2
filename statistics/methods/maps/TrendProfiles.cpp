/*
 * Walks a digital straight line between two grid cells and reads matrix values along it. The slice
 * turns both end points from axis positions into cell indices, refuses when either falls outside
 * its axis, has the integer line walk list the cells between them, and copies one value per cell.
 * The cell list is temporary and is freed before the slice returns; the result goes to the caller.
 */
#include "statistics/methods/maps/TrendProfiles.h"

#include "foundation/numeric/NumericVectors.h"

#include <cmath>
#include <cstdlib>
#include <new>

int32_t* CreateLineSegmentPixels(int32_t i0, int32_t j0, int32_t i1, int32_t j1, long* count)
{
    if (count) *count = 0;
    // 64-bit extents: the difference of two 32-bit ends can exceed the 32-bit range.
    const long long di = (long long)i1 - i0, dj = (long long)j1 - j0;
    const long long adi = std::llabs(di), adj = std::llabs(dj);
    // With equal extents the second axis leads, and e then stays at major, so both axes move on
    // each step.
    const bool majorIsI = adi > adj;
    const long long major = majorIsI ? adi : adj, minor = majorIsI ? adj : adi;
    const long long cells = major + 1;
    int32_t* out = new (std::nothrow) int32_t[2 * cells];
    if (!out) return nullptr;
    const int stepI = di < 0 ? -1 : 1, stepJ = dj < 0 ? -1 : 1;
    // The walk steps once more after storing its last cell, so i and j are 64-bit and cannot
    // overflow at the 32-bit limits. From (0, 0) to (1, 3) e runs -1, 1, -3, -1 and the cells (i,
    // j) are (0,0), (0,1), (1,2), (1,3).
    long long i = i0, j = j0, e = 2 * minor - major;
    for (long long k = 0; k < cells; ++k) {
        out[2 * k] = (int32_t)j;
        out[2 * k + 1] = (int32_t)i;
        if (majorIsI) i += stepI; else j += stepJ;
        if (e >= 0) {
            if (majorIsI) j += stepJ; else i += stepI;
            e += 2 * minor - 2 * major;
        } else {
            e += 2 * minor;
        }
    }
    if (count) *count = (long)cells;
    return out;
}

namespace {

// The index of position p on an axis whose first and last cells lie at first and last and
// whose highest index is k; -1 outside the closed range. A range of one position maps
// there to index 0.
long ProfileIndex(double p, double first, double last, long k)
{
    const double low = first < last ? first : last, high = first < last ? last : first;
    // The positive form of the test also refuses when an axis end is NaN.
    if (!std::isfinite(p) || !(p >= low && p <= high)) return -1;
    if (high == low) return 0;
    // On a reversed axis the index is counted from the other end: with first 10, last 0 and k 5,
    // position 4 gives 2 from the low end, hence index 3.
    const long index = NearestInteger((p - low) / (high - low) * (double)k);
    return first > last ? k - index : index;
}

} // namespace

double* CreateDFPVectorSliceFromMatrix(double** matrix, long lastI, long lastJ, double firstA, double lastA,
                                       double firstB, double lastB, double a1, double b1, double a2, double b2,
                                       long* count)
{
    if (count) *count = 0;
    if (!matrix || lastI < 0 || lastJ < 0) return nullptr;
    const long i1 = ProfileIndex(a1, firstA, lastA, lastI), j1 = ProfileIndex(b1, firstB, lastB, lastJ);
    const long i2 = ProfileIndex(a2, firstA, lastA, lastI), j2 = ProfileIndex(b2, firstB, lastB, lastJ);
    if (i1 < 0 || j1 < 0 || i2 < 0 || j2 < 0) return nullptr;
    long cells = 0;
    int32_t* line = CreateLineSegmentPixels((int32_t)i1, (int32_t)j1, (int32_t)i2, (int32_t)j2, &cells);
    if (!line) return nullptr;
    double* out = new (std::nothrow) double[cells];
    if (out) {
        // Pairs are stored as (j, i), so the second number selects the row pointer. The line stays
        // within the rectangle of its two checked ends, so no cell needs its own bounds test.
        for (long k = 0; k < cells; ++k) out[k] = matrix[line[2 * k + 1]][line[2 * k]];
        if (count) *count = cells;
    }
    delete[] line;
    return out;
}

long TouchAllVoxelsAlongLine(long, long, long, long dx, long dy, long dz)
{
    return std::labs(dx) + std::labs(dy) + std::labs(dz);
}
