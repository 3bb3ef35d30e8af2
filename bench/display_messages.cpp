// Display messages as charts use them: 100 000 look-ups of keys of the shipped file
// (binary search, ignoring case) and the composition of a four-list hint, with one
// embedded key, posted nowhere (composed only). Fixed key order, no randomness.
#include "app/application/GlobalApplicationClass.h"
#include "app/messages/DisplayMessages.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLookUps = 100000;

// Creates the flag records and the application once. The shipped file is loaded only if the key
// "Opt" is not found, so a list already in place is kept. When creation fails, the && stops before
// the application pointer is used.
bool MakeTheApplication()
{
    static const bool made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (made && !TheGlobalApplicationClass->GetPointerToMessageListInGlobalMessageList("Opt"))
        TheGlobalApplicationClass->SetTheDisplayMessages(
            TheGlobalApplicationClass->LoadAndCreateListOfDisplayMessages("Bx_ErrorMessages.txt"));
    return made && TheGlobalApplicationClass->TestDisplayMessages();
}

void LookUps(benchmark::State& state)
{
    if (!MakeTheApplication()) {
        state.SkipWithError("the shipped display messages could not be read");
        return;
    }
    // The key count is the divisor in the loop below, so the list must hold at least one key; the
    // look-ups cycle through the keys in order.
    size_t count = 0;
    const char* const* keys = RequiredDisplayMessageKeys(&count);
    for (auto _ : state)
        for (int i = 0; i < kLookUps; ++i)
            benchmark::DoNotOptimize(
                TheGlobalApplicationClass->GetPointerToMessageListInGlobalMessageList(keys[static_cast<size_t>(i) % count]));
    // Each pass counts as 100,000 items, so the reported rate is per look-up and not per pass.
    state.SetItemsProcessed(state.iterations() * kLookUps);
}

void FourListHint(benchmark::State& state)
{
    if (!MakeTheApplication()) {
        state.SkipWithError("the shipped display messages could not be read");
        return;
    }
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The four lists are found before the loop, which leaves only the composition in the measured
    // time.
    SearchableBxNamedObjectList* lists[4] = {
        app->GetPointerToMessageListInGlobalMessageList("Bx_InsufficientSelections_X-Y Binary"),   // embeds @ToPlot@
        app->GetPointerToMessageListInGlobalMessageList("No_Selections"),
        app->GetPointerToMessageListInGlobalMessageList("IncompatibleVariableCombination0"),
        app->GetPointerToMessageListInGlobalMessageList("Opt")};
    // One string serves all passes, so its storage can be reused, and the counter after the loop
    // reads the length of the last hint composed.
    std::string text;
    for (auto _ : state) {
        app->ComposeTheHintText(lists, 4, &text);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["characters"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(LookUps)->Unit(benchmark::kMillisecond);
BENCHMARK(FourListHint);
