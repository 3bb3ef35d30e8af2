// The colour palette builder and the legend and contour dialogs, headless:
// - the 256 colours copied out through the output adjustment (PolCol) to the caller's
//   palette, as after every edit;
// - the HSV and HSL wheels redrawn at 300 and 500 pixels and the scales pane redrawn, into
//   the dialog's port (goal: each under 16 ms, so that a drag on a wheel follows the pointer);
// - the strip of the 256 colours with its markers redrawn;
// - the contour attribute dialog (six font pop-ups) and the colour legend dialog constructed
//   and deleted, their font pop-ups filled from the installed families (goal: under 50 ms
//   each with 400 families; the counter gives the entries of a font pop-up).
#include "ViewerBench.h"

#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/legends/ColorLegendDialog.h"
#include "dialogs/palette/ColorPaletteBuild.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

void PaletteBenchPalette(RGBColor* palette)
{
    for (int i = 0; i < kPaletteEntries; ++i)
        palette[i] = RGBColor{static_cast<uint16_t>(i * 256), static_cast<uint16_t>(65535 - i * 256),
                              static_cast<uint16_t>(i * 97)};
}

// The builder, wide and tall enough for a 500-pixel wheel, on the given pane (1 HSV, 2 HSL,
// 3 scales).
std::unique_ptr<ColorPaletteBuild> PaletteBenchBuilder(RGBColor* palette, int pane)
{
    viewerbench::EnsureTheApplication();
    PaletteBenchPalette(palette);
    char title[] = "Palette Editor";
    auto d = std::make_unique<ColorPaletteBuild>(nullptr, title, palette);
    if (!d->WasWindowCreationSuccessful()) return nullptr;
    SizeWindow(d->GetWindowPtr(), 1200, 800, false);
    if (pane != 1) d->SwitchPane(static_cast<short>(pane));
    return d;
}

// The wheel item sized so that the wheel inside its 40-pixel margin is `wheel` pixels wide.
void PaletteBenchWheelSize(ColorPaletteBuild& d, int wheel)
{
    SizeDialogItem(d.GetfDialogPtr(), 21, static_cast<int16_t>(wheel + 80), static_cast<int16_t>(wheel + 80));
}

void PaletteCopyOut(benchmark::State& state)
{
    RGBColor palette[kPaletteEntries];
    auto d = PaletteBenchBuilder(palette, 1);
    if (!d) {
        state.SkipWithError("the builder has no window");
        return;
    }
    for (auto _ : state) {
        d->CopyChangedPaletteToInputPalette();
        benchmark::DoNotOptimize(palette[255]);
    }
    state.SetItemsProcessed(state.iterations() * kPaletteEntries);
}

void PaletteWheel(benchmark::State& state)
{
    RGBColor palette[kPaletteEntries];
    const bool lightness = state.range(0) == 2;
    auto d = PaletteBenchBuilder(palette, lightness ? 2 : 1);
    if (!d) {
        state.SkipWithError("the builder has no window");
        return;
    }
    PaletteBenchWheelSize(*d, static_cast<int>(state.range(1)));
    Rect wheel{};
    UDialogUtils::GetItemRect(d->GetfDialogPtr(), 21, &wheel);
    state.counters["wheel"] = wheel.right - wheel.left - 80;
    for (auto _ : state) {
        if (lightness) d->DrawColorWeelHSL();
        else d->DrawColorWeelHSV();
    }
    state.SetLabel(lightness ? "HSL" : "HSV");
}

void PaletteScalesPane(benchmark::State& state)
{
    RGBColor palette[kPaletteEntries];
    auto d = PaletteBenchBuilder(palette, 3);
    if (!d) {
        state.SkipWithError("the builder has no window");
        return;
    }
    for (auto _ : state) d->DrawLightnessScales();
}

void PaletteStrip(benchmark::State& state)
{
    RGBColor palette[kPaletteEntries];
    auto d = PaletteBenchBuilder(palette, 1);
    if (!d) {
        state.SkipWithError("the builder has no window");
        return;
    }
    for (auto _ : state) d->DrawTheMainChangedColorPalett();
}

double PaletteBenchFontEntries(BaseDialog* d, short item)
{
    ControlRef popUp = d->GetfDialogPtr() ? UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), item) : nullptr;
    return popUp ? GetControl32BitMaximum(popUp) : 0;
}

void ContourDialogOpen(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    ContourAttributes contour{};
    ManualContourAttributesForMatrix manual{};
    InitContourAttributes(&contour);
    InitManualContourAttributesForMatrix(&manual);
    char title[] = "Define Contour Lines and Labels";
    double fonts = 0;
    for (auto _ : state) {
        auto* d = new CountorAttributeDialog(nullptr, title, &contour, &manual, state.range(0));
        fonts = PaletteBenchFontEntries(d, 22);
        delete d;
    }
    state.counters["fonts"] = fonts;
}

void ColourLegendDialogOpen(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    ViewerColorLegendProperty legend{};
    ViewerColorLegendPropertyExtrasForVersion2 extras{};
    InitViewerColorLegendProperty(&legend);
    InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    char title[] = "Edit Color Legend";
    double fonts = 0;
    for (auto _ : state) {
        auto* d = new ColorLegendDialog(title, &legend, &extras, nullptr);
        fonts = PaletteBenchFontEntries(d, 12);
        delete d;
    }
    state.counters["fonts"] = fonts;
}

} // namespace

BENCHMARK(PaletteCopyOut)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaletteWheel)->ArgsProduct({{1, 2}, {300, 500}})->Unit(benchmark::kMillisecond);
BENCHMARK(PaletteScalesPane)->Unit(benchmark::kMillisecond);
BENCHMARK(PaletteStrip)->Unit(benchmark::kMillisecond);
// Chart 15 opens on the base pane, 139 on the gridded-data pane with its animation started.
BENCHMARK(ContourDialogOpen)->Arg(15)->Arg(139)->Unit(benchmark::kMillisecond);
BENCHMARK(ColourLegendDialogOpen)->Unit(benchmark::kMillisecond);
