// The progress dialog as long computations drive it: 10 000 calls of SetProgressState with
// the same message (only the bar moves) and with a message that changes on every call (the
// message line is erased and drawn again), headless over the bundle's dialog 4200. The
// first case should cost a small fraction of the second: an unchanged message is not
// drawn again.
#include "app/dialogs/ProgressAndPanes.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kCalls = 10000;

void Run(benchmark::State& state, bool changing)
{
    if (!CreateTheGlobalFlagRecords()) {
        state.SkipWithError("no flag records");
        return;
    }
    char title[] = "Progress";
    ProgressDialog dialog(nullptr, title);
    if (!dialog.WasWindowCreationSuccessful()) {
        state.SkipWithError("dialog 4200 could not be made");
        return;
    }
    std::vector<std::string> messages;
    for (int i = 0; i < (changing ? kCalls : 1); ++i) messages.push_back("Reading row " + std::to_string(i * 1000));
    for (auto _ : state)
        for (int i = 0; i < kCalls; ++i)
            dialog.SetProgressState(i % 101, messages[changing ? i : 0].data());
    state.SetItemsProcessed(state.iterations() * kCalls);
}

void UnchangedMessage(benchmark::State& state) { Run(state, false); }
void ChangingMessage(benchmark::State& state) { Run(state, true); }

} // namespace

BENCHMARK(UnchangedMessage)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangingMessage)->Unit(benchmark::kMillisecond);
