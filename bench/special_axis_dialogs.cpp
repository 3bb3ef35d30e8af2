// The axis dialogs of three-dimensional and bar-series charts, and the mosaic's:
// - SpecialAxisDialogOpen/<dialog>: the 3-D dialog (1605, two font pop-ups and their size
//   pop-ups) or the bar-series dialog (1603, four of each) constructed and given the
//   application's default record, then deleted, with every font pop-up filled from the
//   dialogs' shared font list (goal: under 50 ms with 400 families, so that a double click
//   opens the dialog without a visible wait). The list is the application's document fonts
//   and the installed families, read once a process from fontconfig; a benchmark machine
//   has what it has installed, and the document-font menu is made only by the running
//   program's start-up, so the counter "fonts" gives the entries of one font pop-up as
//   measured (a fontconfig file naming more families, in FONTCONFIG_FILE, gives more).
// - SpecialAxisDialogLongestTick/<change>: the slowest tick of an animated height change,
//   the items moved and the window resized (goal: under 16 ms a tick, one frame): the 3-D
//   dialog's largest pane change (the line pane, 0 pixels, and the range pane, 156 pixels,
//   back and forth) and the mosaic dialog's opening slide to its titles pane. Each
//   iteration's time is its slowest tick; "ticks" counts the ticks of one change.
#include "ViewerBench.h"

#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "platform/controls/Controls.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

double SpecialAxisDialogFontEntries(BaseDialog* dialog, short item)
{
    DialogRef d = dialog->GetfDialogPtr();
    ControlRef popUp = d ? UDialogUtils::GetItemControlHandle(d, item) : nullptr;
    return popUp ? GetControl32BitMaximum(popUp) : 0;
}

void SpecialAxisDialogOpen(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    ThreeDAxisProperty threeD{};
    TheGlobalApplicationClass->InitializeThreeDAxisProperty(&threeD);
    BarSeriesAxisProperty bars{};
    SetBarSeriesAxisPropertyFactoryValues(&bars, RGBColor{0, 0, 0});
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    const bool threeDDialog = state.range(0) == 1605;
    double entries = 0;
    for (auto _ : state) {
        if (threeDDialog) {
            auto* dialog = new ThreeDAxisDialog(nullptr, title);
            dialog->InstallAxisProperty(&threeD);
            entries = SpecialAxisDialogFontEntries(dialog, 6);
            delete dialog;
        } else {
            auto* dialog = new BarSeriesDialogNewMachO(1, nullptr, title);
            benchmark::DoNotOptimize(dialog->InstallAxisObject(&bars));
            entries = SpecialAxisDialogFontEntries(dialog, 24);
            delete dialog;
        }
    }
    state.counters["fonts"] = entries;
}

// Runs the animation under way to its end; the slowest tick in seconds, and the ticks.
double SpecialAxisDialogSlowestTick(int* ticks)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    double slowest = 0;
    *ticks = 0;
    for (int k = 0; k < 2000 && app->GetResizeAnimationMode() != 0; ++k) {
        const auto start = std::chrono::steady_clock::now();
        app->RespondToResizeAnimationTimer();
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        slowest = std::max(slowest, spent.count());
        ++*ticks;
    }
    return slowest;
}

void SpecialAxisDialogLongestTickThreeDPaneChange(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    ThreeDAxisProperty threeD{};
    TheGlobalApplicationClass->InitializeThreeDAxisProperty(&threeD);
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    ThreeDAxisDialog dialog(nullptr, title);
    if (!dialog.WasWindowCreationSuccessful()) {
        state.SkipWithError("the dialog has no window");
        return;
    }
    dialog.InstallAxisProperty(&threeD);
    int ticks = 0;
    SpecialAxisDialogSlowestTick(&ticks);
    for (auto _ : state) {
        // The line pane (no height change) and the range pane (156 pixels more).
        dialog.HandleItemHit(dialog.GetCurrentPane() == 3 ? 73 : 79);
        state.SetIterationTime(SpecialAxisDialogSlowestTick(&ticks));
    }
    state.counters["ticks"] = ticks;
}

void SpecialAxisDialogLongestTickMosaicOpening(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    int ticks = 0;
    for (auto _ : state) {
        // The dialog starts its slide to the titles pane as it is made.
        auto* dialog = new Axis2DDialogNewMosaicDiagramMachO(nullptr, title);
        if (!dialog->WasWindowCreationSuccessful()) {
            delete dialog;
            state.SkipWithError("the dialog has no window");
            return;
        }
        state.SetIterationTime(SpecialAxisDialogSlowestTick(&ticks));
        delete dialog;
    }
    state.counters["ticks"] = ticks;
}

} // namespace

BENCHMARK(SpecialAxisDialogOpen)->ArgName("dialog")->Arg(1605)->Arg(1603)->Unit(benchmark::kMillisecond);
BENCHMARK(SpecialAxisDialogLongestTickThreeDPaneChange)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SpecialAxisDialogLongestTickMosaicOpening)->UseManualTime()->Unit(benchmark::kMillisecond);
