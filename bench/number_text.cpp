// Numbers to text and back over 1,000,000 values, as a worksheet of a million cells is
// shown, saved as text or imported: realtostr in the general form and with 3 decimals
// under a comma separator, strtoreal, and the validator that typed and imported cells
// pass.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/NumberText.h"

namespace {

constexpr int kValues = 1000000;

// The list is made on the first call and shared by the benchmarks after it, so its cost stays out
// of the timed loops as long as callers fetch it before the loop. The fixed seed gives repeated
// runs of one build the same numbers.
const std::vector<double>& Values()
{
    static std::vector<double> values;
    if (values.empty()) {
        // The static initialiser runs the call once. The global flag records must exist before the
        // comma benchmark writes its separator through them.
        static const int made = CreateTheGlobalFlagRecords();
        (void)made;
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
        std::uniform_int_distribution<int> exponent(-6, 8);
        values.reserve(kValues);
        // The exponent includes both ends, -6 and 8, so magnitudes stay at or below 1e9; a
        // mantissa of 2.5 with exponent -6 gives 0.0000025.
        for (int i = 0; i < kValues; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    }
    return values;
}

const std::vector<std::string>& Texts()
{
    static std::vector<std::string> texts;
    if (texts.empty()) {
        char t[kNumberTextMaximum];
        texts.reserve(kValues);
        // Values() is evaluated before the first realtostr call, so the global flags are set up
        // even when a parsing benchmark runs alone.
        for (double v : Values()) {
            realtostr(t, sizeof t, v);
            texts.emplace_back(t);
        }
    }
    return texts;
}

void BM_realtostr_General(benchmark::State& state)
{
    const std::vector<double>& values = Values();
    char t[kNumberTextMaximum];
    for (auto _ : state) {
        for (double v : values) {
            realtostr(t, sizeof t, v);
            benchmark::DoNotOptimize(t);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_realtostr_ThreeDecimalsComma(benchmark::State& state)
{
    const std::vector<double>& values = Values();
    // Must follow Values(), which creates the flag records on its first call.
    TheGlobalApplicationFlags->decimalSeparator = ',';
    char t[kNumberTextMaximum];
    for (auto _ : state) {
        for (double v : values) {
            realtostr(t, sizeof t, v, 3);
            benchmark::DoNotOptimize(t);
        }
    }
    // The flags are shared by the whole process, so a comma left here would carry over into
    // whatever runs next.
    TheGlobalApplicationFlags->decimalSeparator = '.';
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_strtoreal(benchmark::State& state)
{
    const std::vector<std::string>& texts = Texts();
    for (auto _ : state) {
        double sum = 0;
        for (const std::string& t : texts) sum += strtoreal(t.c_str());
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void BM_LegalFloatingPointValue(benchmark::State& state)
{
    const std::vector<std::string>& texts = Texts();
    for (auto _ : state) {
        double sum = 0, v = 0;
        // v is added only when the validator accepts the text; a rejected cell adds 0, not the
        // value left from an earlier one.
        for (const std::string& t : texts) sum += LegalFloatingPointValue(t.c_str(), &v) ? v : 0;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

} // namespace

BENCHMARK(BM_realtostr_General)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_realtostr_ThreeDecimalsComma)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_strtoreal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LegalFloatingPointValue)->Unit(benchmark::kMillisecond);
