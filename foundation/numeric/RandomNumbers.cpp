/*
 * Draws pseudo-random numbers from one generator object shared by the free functions. The uniform,
 * normal, integer and range draws all advance that state, so the order of calls decides what each
 * one returns. Reseeding in the resampling routine restarts the sequence for later callers too.
 */
#include "foundation/numeric/RandomNumbers.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/Sorting.h"
#include "platform/core/Time.h"

#include <cmath>
#include <new>

namespace {

RandomNumberGenerator theGenerator;

}  // namespace

void RandomNumberGenerator::Initialise(int ij, int kl)
{
    if (ij < 0 || ij > 31328 || kl < 0 || kl > 30081) {
        ij = 1802;
        kl = 9373;
    }
    // The offsets keep i, j and k from starting at 0. The default pair 1802, 9373 gives i = 12, j
    // = 34, k = 56, l = 78.
    int i = (ij / 177) % 177 + 2;
    int j = ij % 177 + 2;
    int k = (kl / 169) % 178 + 1;
    int l = kl % 169;
    for (int ii = 1; ii <= 97; ii++) {
        double s = 0.0, t = 0.5;
        for (int jj = 1; jj <= 24; jj++) {
            int m = (((i * j) % 179) * k) % 179;
            i = j;
            j = k;
            k = m;
            l = (53 * l + 1) % 169;
            // Bit 5 of l * m decides each binary digit, so an entry is a 24-bit fraction.
            if ((l * m) % 64 >= 32) s += t;
            t *= 0.5;
        }
        u[ii] = s;
    }
    c = 362436.0 / 16777216.0;
    cd = 7654321.0 / 16777216.0;
    cm = 16777213.0 / 16777216.0;
    i97 = 97;
    j97 = 33;
    seeded = true;
}

double RandomNumberGenerator::Uniform()
{
    if (!seeded) Initialise(1802, 9373);
    double uni = u[i97] - u[j97];
    if (uni <= 0.0) uni += 1.0;
    // The difference replaces the older entry, so the table feeds itself. Both indexes step down
    // together and wrap from 1 to 97, which keeps their lag constant.
    u[i97] = uni;
    if (--i97 == 0) i97 = 97;
    if (--j97 == 0) j97 = 97;
    c -= cd;
    if (c < 0.0) c += cm;
    uni -= c;
    if (uni < 0.0) uni += 1.0;
    return uni;
}

void RandomInitialise(int ij, int kl)
{
    theGenerator.Initialise(ij, kl);
}

double RandomUniform()
{
    return theGenerator.Uniform();
}

double RandomGaussian(double mean, double standardDeviation)
{
    double u, v;
    for (;;) {
        u = RandomUniform();
        v = RandomUniform();
        // A zero draw is replaced by a pair that is sure to be rejected (q is about 0.43), so
        // neither the logarithm nor the division sees u = 0.
        if (u <= 0.0 || v <= 0.0) {
            u = 1.0;
            v = 1.0;
        }
        v = 1.7156 * (v - 0.5);
        double x = u - 0.449871;
        double y = std::fabs(v) + 0.386595;
        double q = x * x + y * (0.196 * y - 0.25472 * x);
        if (q < 0.27597) break;
        // The logarithm is needed only when q falls between the two bounds.
        if (q > 0.27846 || v * v > -4.0 * u * u * std::log(u)) continue;
        break;
    }
    return mean + standardDeviation * v / u;
}

int RandomInt(int low, int high)
{
    // The span is computed in double so that high - low cannot overflow int. For 1 to 6, a deviate
    // of 0.5 gives 1 + 3 = 4.
    return low + static_cast<int>((static_cast<double>(high) - low + 1) * RandomUniform());
}

double RandomDouble(double low, double high)
{
    return low + (high - low) * RandomUniform();
}

double* CreateResampledValuesBasedOnDeltaReturnSorted(const double* values, int32_t count, int32_t samplesPerValue,
                                                       double delta, int32_t* n)
{
    *n = 0;
    // The 64-bit product lets an oversized request be refused rather than wrap.
    int64_t total = static_cast<int64_t>(count) * samplesPerValue;
    if (!values || count <= 0 || samplesPerValue <= 0 || total > INT32_MAX) return nullptr;
    double* out = new (std::nothrow) double[total]();
    if (!out) return nullptr;
    double t = static_cast<double>(TickCount());
    while (t > 30000) t /= 10;
    // Scaling to 30000 or less keeps the seed within its accepted range: 1234567 ticks become
    // 12345.67, seed 12346. Tick counts that reduce to the same seed repeat the same deviates.
    RandomInitialise(NearestInteger(t), 19332);
    int64_t k = 0;
    for (int32_t i = 0; i < count; i++)
        for (int32_t s = 0; s < samplesPerValue; s++) out[k++] = RandomGaussian(values[i], 0.33333333 * delta);
    SortDPFVector(out, static_cast<int32_t>(total));
    *n = static_cast<int32_t>(total);
    return out;
}

double* CreateResampledValuesBasedOnUniqueDistance(const double*, int32_t, int32_t, int32_t* n)
{
    if (n) *n = 0;
    return nullptr;
}
