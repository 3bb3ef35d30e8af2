#pragma once
// The one process-wide pseudo-random generator: Marsaglia and Zaman's universal generator
// (a lagged Fibonacci sequence combined with an arithmetic one), with normal deviates by
// Leva's ratio-of-uniforms method. A fixed seed pair always gives the same sequence; the
// state is global and belongs to the application's one thread.
#include <cstdint>

// One generator's state. The global functions below use the process-wide one; a routine
// that needs a reproducible stream of its own (the tie-breaking jitter of hulls) keeps an
// object of its own, so it neither disturbs nor replays the shared stream.
class RandomNumberGenerator {
public:
    // Same seeds and ranges as RandomInitialise.
    void Initialise(int ij, int kl);
    // The next deviate in [0, 1); an unseeded object first seeds itself with 1802, 9373.
    double Uniform();

private:
    double u[98] = {};  // addressed 1 to 97
    double c = 0.0, cd = 0.0, cm = 0.0;
    int i97 = 97, j97 = 33;
    bool seeded = false;
};

// ij from 0 to 31328 and kl from 0 to 30081; a pair outside these ranges seeds with the
// default pair 1802, 9373.
void RandomInitialise(int ij, int kl);
// The next deviate in [0, 1); an unseeded generator first seeds itself with 1802, 9373.
double RandomUniform();
double RandomGaussian(double mean, double standardDeviation);
// An integer from low to high.
int RandomInt(int low, int high);
double RandomDouble(double low, double high);
// count x samplesPerValue normal deviates, samplesPerValue around each value with a third
// of delta as standard deviation, sorted ascending; the generator is reseeded from the
// tick count first. A new vector the caller owns, or null (and *n 0).
double* CreateResampledValuesBasedOnDeltaReturnSorted(const double* values, int32_t count, int32_t samplesPerValue,
                                                       double delta, int32_t* n);
// Always null.
double* CreateResampledValuesBasedOnUniqueDistance(const double* values, int32_t count, int32_t samples,
                                                   int32_t* n);
