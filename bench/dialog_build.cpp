// Building the largest dialog record of the bundle's resources (items made as controls)
// and disposing of it, headless, as opening a dialog does before it is shown.
#include "platform/dialogs/Dialogs.h"
#include "platform/resources/Resources.h"

#include <benchmark/benchmark.h>

static void BuildLargestDialog(benchmark::State& state)
{
    const ResourceDialog* largest = nullptr;
    for (const ResourceDialog& record : TheResources().dialogs)
        if (!largest || record.items.size() > largest->items.size()) largest = &record;
    if (!largest) {
        state.SkipWithError("the bundle holds no dialog");
        return;
    }
    for (auto _ : state) {
        DialogRef d = NewDialogFromResourceRecord(*largest, reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1)));
        benchmark::DoNotOptimize(d);
        DisposeDialog(d);
    }
    state.counters["items"] = static_cast<double>(largest->items.size());
    state.SetLabel((largest->isAlert ? "alert " : "dialog ") + std::to_string(largest->id));
}
BENCHMARK(BuildLargestDialog);
