// The user-model regression solver on fuzzed fits: the bytes choose the number of
// observations (1 to 64), of parameters (1 to 8), the data, the starting parameters, the
// iteration limit (6 to 50) and a scripted model whose values at each call come from the
// bytes (NaN, infinities, 1e300, a constant, or a smooth function of the parameters), with
// a stop at a chosen call. A user's equation typed in the dialog is the outside input this
// stands for. Every fit must end, ask for at most twice the limit of trial points and
// answer its result code once when it was not stopped; nothing may overrun or invoke
// undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "numerics/nonlinear/UserRegression.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

struct NonlinearFuzzScript {
    std::vector<uint8_t> modes;
    double constant = 0;
    long calls = 0;
    long stopAt = -1;
    long trialPoints = 0;
    long resultCalls = 0;
    bool stopped = false;
};

void NonlinearFuzzModel(double* parameters, long k, double* x, long n, double* values, void* userData, int purpose,
                        int* stop)
{
    NonlinearFuzzScript& s = *static_cast<NonlinearFuzzScript*>(userData);
    const long call = s.calls++;
    if (s.stopped) __builtin_trap();   // no call after a stop
    if (purpose == kPurposeResultCode) {
        ++s.resultCalls;
        return;
    }
    if (purpose == kPurposeTrialPoint) ++s.trialPoints;
    if (call == s.stopAt) {
        *stop = 1;
        s.stopped = true;
    }
    if (purpose == kPurposeResiduals) return;
    const uint8_t mode = s.modes.empty() ? 7 : s.modes[static_cast<size_t>(call) % s.modes.size()];
    for (long i = 1; i <= n; ++i) {
        double v;
        switch (mode % 8) {
        case 0: v = NAN; break;
        case 1: v = INFINITY; break;
        case 2: v = -INFINITY; break;
        case 3: v = 1e300; break;
        case 4: v = s.constant; break;
        default: {
            // a smooth model: Σ b_j g_j(x) with exponential, rational and polynomial terms
            v = 0;
            for (long j = 1; j <= k; ++j) {
                const double b = parameters[j];
                switch (j % 3) {
                case 0: v += b * std::exp(-std::fabs(b) * x[i] * 1e-2); break;
                case 1: v += b * std::pow(x[i], static_cast<double>(j - 1)); break;
                default: v += b / (1 + b * b * x[i] * x[i]); break;
                }
            }
        }
        }
        values[i] = v;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzBytes in{data, size};
    const long n = 1 + in.Next<uint8_t>() % 64;
    const long k = 1 + in.Next<uint8_t>() % 8;
    const int maxIterations = 6 + in.Next<uint8_t>() % 45;
    NonlinearFuzzScript script;
    const uint8_t stop = in.Next<uint8_t>();
    script.stopAt = stop < 200 ? stop : -1;
    script.constant = in.Next<double>();
    std::vector<double> x(n), y(n), b(k + 2, 0.0);
    for (long i = 0; i < n; ++i) x[i] = in.Next<double>();
    for (long i = 0; i < n; ++i) y[i] = in.Next<double>();
    for (long j = 1; j <= k; ++j) b[j] = in.Next<double>();
    while (in.size > 0) script.modes.push_back(in.Next<uint8_t>());
    delete new BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(x.data(), y.data(), n, &script, b.data(), k,
                                                      NonlinearFuzzModel, maxIterations);
    if (script.trialPoints > 2L * maxIterations) __builtin_trap();
    if (script.resultCalls > 1) __builtin_trap();
    if (script.stopped && script.resultCalls != 0) __builtin_trap();
    return 0;
}
