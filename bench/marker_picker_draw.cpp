// A full draw of the marker picker, headless: the grid of all 176 markers of a tab through
// one Quartz context over the window's port, the frames, the ring and the tab strip, as
// opening the picker or switching its tab does. Cases: the drawn shapes (tab 1) and the
// glyph markers (tab 2). Items are markers drawn.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"

#include <benchmark/benchmark.h>

namespace {

void DrawPicker(benchmark::State& state, long number)
{
    PlatformSetHasDisplay(0);
    if (!TheGlobalApplicationFlags) CreateTheGlobalFlagRecords();
    if (!TheGlobalApplicationClass && !CreateTheHeadlessApplicationObject()) {
        state.SkipWithError("no application");
        return;
    }
    if (!TheGlobalApplicationClass->GetSymbol(0)) TheGlobalApplicationClass->SetupTheSymbols();
    long status = number;
    MarkerPaletteSelection picker(Point{100, 100}, &status);
    if (!status) {
        state.SkipWithError("no picker window");
        return;
    }
    SetPort(picker.GetBaseWindowPort());
    for (auto _ : state) picker.Draw();
    state.SetItemsProcessed(state.iterations() * TheGlobalApplicationClass->GetNumberOfSymbols());
}

void BM_MarkerPickerShapes(benchmark::State& state) { DrawPicker(state, 0); }
void BM_MarkerPickerGlyphs(benchmark::State& state) { DrawPicker(state, 1000); }
BENCHMARK(BM_MarkerPickerShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerPickerGlyphs)->Unit(benchmark::kMillisecond);

} // namespace
