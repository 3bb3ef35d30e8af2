// The two-dimensional axis dialog of a chart (resource 1601):
// - constructed and given a chart's four axes, then deleted, with the font pop-ups filled
//   from the installed families (goal: under 50 ms, so that a double click on an axis opens
//   the dialog without a visible wait; the counter gives the entries of a font pop-up);
// - one step of a pane change: the labels pane's button hit (items parked, the window's
//   animated resize started) and the first tick of the resize (goal: under 16 ms).
#include "ViewerBench.h"

#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<AxisProperty> AxisDialogBenchAxes()
{
    auto axes = std::make_unique<AxisProperty>();
    axes->InsertLowerXAxis(new AxisPropertyItem);
    axes->InsertLeftYAxis(new AxisPropertyItem);
    axes->InsertUpperXAxis(new AxisPropertyItem);
    axes->InsertRightYAxis(new AxisPropertyItem);
    for (AxisPropertyItem* a : {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()}) {
        a->SetMin(0);
        a->SetMax(100);
        a->SetStep(10);
    }
    return axes;
}

void AxisDialogOpen(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    const std::unique_ptr<AxisProperty> axes = AxisDialogBenchAxes();
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    double fonts = 0;
    for (auto _ : state) {
        auto* dialog = new Axis2DDialogNewMachO(nullptr, title);
        benchmark::DoNotOptimize(dialog->InstallAxisObject(axes.get(), 0, nullptr));
        if (ControlRef popUp = dialog->GetfDialogPtr() ? UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), 47) : nullptr)
            fonts = GetControl32BitMaximum(popUp);
        delete dialog;
    }
    state.counters["fonts"] = fonts;
}

void AxisDialogPaneChangeStep(benchmark::State& state)
{
    viewerbench::EnsureTheApplication();
    const std::unique_ptr<AxisProperty> axes = AxisDialogBenchAxes();
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    Axis2DDialogNewMachO dialog(nullptr, title);
    if (!dialog.WasWindowCreationSuccessful()) {
        state.SkipWithError("the dialog has no window");
        return;
    }
    dialog.InstallAxisObject(axes.get(), 0, nullptr);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    auto settle = [app] {
        for (int k = 0; k < 2000 && app->GetResizeAnimationMode() != 0; ++k) app->RespondToResizeAnimationTimer();
    };
    bool labels = true;
    for (auto _ : state) {
        dialog.HandleItemHit(labels ? 146 : 145);
        app->RespondToResizeAnimationTimer();
        state.PauseTiming();
        settle();
        labels = !labels;
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(AxisDialogOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(AxisDialogPaneChangeStep)->Unit(benchmark::kMillisecond);
