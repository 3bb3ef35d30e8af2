// The palette defaults a drawing asks for as it draws (each of its pop-ups, sliders and check
// boxes, in every cell of a matrix): one lookup of each kind in each of the five slots for
// each chart type of the table from 0 to 149, whether a design names it or not. Items are
// lookups.
#include <benchmark/benchmark.h>

#include "palettes/variables/PaletteDesignDefaults.h"

namespace {

void PaletteDesignDefaults(benchmark::State& state)
{
    constexpr int kChartTypes = 150, kSlots = 5;
    const PaletteControlKind kinds[] = {kPaletteCheckBox, kPalettePopUp, kPaletteSlider};
    long found = 0;
    for (auto _ : state) {
        for (int type = 0; type < kChartTypes; ++type)
            for (PaletteControlKind kind : kinds)
                for (int slot = 0; slot < kSlots; ++slot) {
                    double value = 0, minimum = 0, maximum = 0;
                    found += GetPaletteDesignDefault(type, kind, slot, &value, &minimum, &maximum);
                    benchmark::DoNotOptimize(value);
                }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kChartTypes * 3 * kSlots);
}
BENCHMARK(PaletteDesignDefaults)->Unit(benchmark::kMicrosecond);

}  // namespace
