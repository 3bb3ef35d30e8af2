// The preference data's hot paths, each on the headless application object:
// - unit conversion of 10^7 values with units on (length kilometres to metres, temperature
//   Fahrenheit to Celsius, time days to hours); expected linear, a few ns per value;
// - the nearest palette entry for 10^5 random colours (256 HSV distances each, fixed seed);
// - start-up of the palettes, the factory records and the twenty named palettes, of the
//   glyph table with its 176 font look-ups and of the date-time repository;
// - saving every preference file with the factory data and with 1,000 named palettes,
//   which every Save command does first; expected linear in the named palettes.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

GlobalApplicationClass* App()
{
    static const int made = [] {
        setenv("XDG_CONFIG_HOME", BenchFolderFor("prefs").c_str(), 1);
        if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return 0;
        GlobalApplicationClass* app = TheGlobalApplicationClass;
        app->CreateTheNamedPreferenceLists();
        app->BuildColorPalettesForWindows();
        app->SetupAllThePreferences();
        app->GetColorPaletteUnion(nullptr);
        return app->CreateFactoryAxisPropertiesHardCoded();
    }();
    if (!made) std::abort();
    return TheGlobalApplicationClass;
}

void UnitConversion(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    TheGlobalApplicationFlags->defaultUnit = 1;
    app->GetPointerToTheDefaultUnits()[13] = 76;   // hours
    const int type = (int)state.range(0), unit = type == 1 ? 2 : type == 9 ? 22 : 77;
    std::vector<double> values(10000000);
    for (size_t i = 0; i < values.size(); ++i) values[i] = (double)(i % 1000) * 0.5;
    for (auto _ : state) {
        double sum = 0;
        for (double v : values) sum += app->TranslateDFPvalueToDefaultUnit(type, unit, 1.0, v);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)values.size());
    TheGlobalApplicationFlags->defaultUnit = 0;
}
BENCHMARK(UnitConversion)->Arg(1)->Arg(9)->Arg(14)->Unit(benchmark::kMillisecond);

void NearestPaletteEntry(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> component(0, 65535);
    std::vector<RGBColor> colours(100000);
    for (RGBColor& c : colours) c = RGBColor{(uint16_t)component(random), (uint16_t)component(random), (uint16_t)component(random)};
    RGBColor palette[256];
    for (auto _ : state) {
        app->FactoryPalette(palette);
        long sum = 0;
        for (RGBColor c : colours) sum += app->FindBestMatchInProvidedColorPalette(&c, palette);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)colours.size());
}
BENCHMARK(NearestPaletteEntry)->Unit(benchmark::kMillisecond);

void PaletteStartup(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    for (auto _ : state) {
        app->BuildColorPalettesForWindows();
        app->SetupAllThePreferences();
        app->ReleaseColorPalettes();
        app->GetColorPaletteUnion(nullptr);
    }
}
BENCHMARK(PaletteStartup)->Unit(benchmark::kMillisecond);

// The glyph table's start-up step: reading the repository (or the factory table) and
// matching a font for each of the 176 glyphs; then the date-time repository's.
void SymbolTableStartup(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    if (!app->GetPointerToTheCFStringRefTableOfUnicodeGlyfsForSymbol()) app->SetupTheSymbols();
    for (auto _ : state) app->MatchTheFontsForUnicodeSymbols();
}
BENCHMARK(SymbolTableStartup)->Unit(benchmark::kMillisecond);

void DateTimeRepositoryStartup(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    for (auto _ : state) app->CopyTheDateTimeRepositoryIntoTheFormatter();
}
BENCHMARK(DateTimeRepositoryStartup)->Unit(benchmark::kMillisecond);

void SaveThePreferenceFiles(benchmark::State& state)
{
    GlobalApplicationClass* app = App();
    app->ReleaseColorPalettes();
    app->GetColorPaletteUnion(nullptr);
    RGBColor colours[256] = {};
    for (long i = 20; i < state.range(0); ++i)
        app->TakeACopyAndStoreNewPalletteFrom256RGBColorVector(colours, const_cast<char*>(std::to_string(i).c_str()));
    for (auto _ : state) benchmark::DoNotOptimize(app->SaveAllTheUsersPreferencesAndDataObjects());
    state.counters["named palettes"] = (double)state.range(0);
}
BENCHMARK(SaveThePreferenceFiles)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
