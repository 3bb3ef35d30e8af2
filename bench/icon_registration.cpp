// Start-up's registration of the bundle's 306 icon files (75 general, 231 viewer) into
// the icon table, each file read and decoded as it is registered.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

namespace {

void RegisterTheIconFiles(benchmark::State& state)
{
    static const bool made = CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    if (!made) {
        state.SkipWithError("no application object");
        return;
    }
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    for (auto _ : state) {
        if (!app->Load_Miscellanoeus_Icons(9) || !app->Load_Viewers_IconRef_Icons(0)) {
            state.SkipWithError("an icon file did not register");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 306);
}

} // namespace

BENCHMARK(RegisterTheIconFiles)->Unit(benchmark::kMillisecond);
