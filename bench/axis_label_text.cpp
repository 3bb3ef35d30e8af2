// Axis label texts of 100,000 values (fixed seed, log-uniform magnitudes 1e-6 to 1e9, both
// signs) under one axis item: fixed notation with grouping, scientific notation rewritten
// as powers of ten, and fixed notation with a prefix and a suffix. Each value sets the
// shared number format, formats and polishes, as charts that draw their own axes do; the
// cost should grow linearly with the number of values.
#include <benchmark/benchmark.h>

#include "bench/BenchGlobals.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/worksheet/VariableDescription.h"

#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr int kValues = 100000;

void EnsureAxisLabelGlobals()
{
    EnsureGlobalsAndApplication();
}

const std::vector<double>& Values()
{
    static const std::vector<double> values = [] {
        std::mt19937_64 random(27);
        std::uniform_real_distribution<double> exponent(-6, 9);
        std::vector<double> v(kValues);
        for (int i = 0; i < kValues; ++i) v[i] = (i % 2 ? -1 : 1) * std::pow(10.0, exponent(random));
        return v;
    }();
    return values;
}

enum class Form { kFixed, kScientific, kPrefixAndSuffix };

void LabelTexts(benchmark::State& state, Form form)
{
    EnsureAxisLabelGlobals();
    AxisPropertyItem item;
    VariableFormatRec rec;
    rec.formatFlags = form == Form::kScientific ? 1 : 0;
    rec.decimals = 2;
    rec.kind = kMenuNumber;
    item.SetVarFormatSetByUser(0);
    item.SetVariableFormat(&rec);
    item.SetUseStandardScientificFormat(0);
    if (form == Form::kPrefixAndSuffix) {
        char prefix[] = "$ ", suffix[] = " m";
        item.SetAxisLabelPrefix(prefix);
        item.SetAxisLabelSuffix(suffix);
        item.SetLabelPrefixFlag(1);
        item.SetLabelSuffixFlag(1);
    }
    const std::vector<double>& values = Values();
    char text[kAxisLabelTextSize];
    for (auto _ : state) {
        for (double v : values) {
            CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(&item, v, text);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * kValues);
}

void FixedForm(benchmark::State& state) { LabelTexts(state, Form::kFixed); }
void ScientificPowersOfTen(benchmark::State& state) { LabelTexts(state, Form::kScientific); }
void PrefixAndSuffix(benchmark::State& state) { LabelTexts(state, Form::kPrefixAndSuffix); }

BENCHMARK(FixedForm)->Unit(benchmark::kMillisecond);
BENCHMARK(ScientificPowersOfTen)->Unit(benchmark::kMillisecond);
BENCHMARK(PrefixAndSuffix)->Unit(benchmark::kMillisecond);

}   // namespace
