// The recent-files lists at their fullest: twelve worksheets and twelve viewers (the
// twenty-four entries the lists hold before they are trimmed) written to their list files,
// and read back with every alias resolved, as quitting and start-up do.
// The files live in a private temporary folder that is also the Preferences folder.
#include "bench/BenchFiles.h"
#include "app/application/HeadlessApplication.h"
#include "app/recent/RecentFilesManagement.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int kFilesPerKind = 12;

// The private folder with the files, made once.
bool Prepare()
{
    static const bool ready = [] {
        static const std::string folder = BenchFolderFor("recent");
        setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
        if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) return false;
        RecentFilesManagement manager(nullptr, 60);
        for (int kind : {kRecentWorksheet, kRecentViewer}) {
            for (int i = 0; i < kFilesPerKind; ++i) {
                const std::string path = folder + "/file-" + std::to_string(kind) + "-" + std::to_string(i);
                std::ofstream(path) << "x";
                FSSpec spec;
                if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return false;
                manager.FileOpenedOrSavedAsOrSaved(&spec, kind, 0);
            }
        }
        manager.SaveAllRecentFiles();
        return true;
    }();
    return ready;
}

void WriteFullLists(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("the recent files could not be made");
        return;
    }
    RecentFilesManagement manager(nullptr, 60);
    for (auto _ : state) manager.SaveAllRecentFiles();
    state.SetItemsProcessed(state.iterations() * 2 * kFilesPerKind);
}

void ReadFullLists(benchmark::State& state)
{
    if (!Prepare()) {
        state.SkipWithError("the recent files could not be made");
        return;
    }
    int entries = 0;
    for (auto _ : state) {
        RecentFilesManagement manager(nullptr, 600);
        entries = manager.GetTotalNumberOfItems();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = entries;
    state.SetItemsProcessed(state.iterations() * entries);
}

} // namespace

BENCHMARK(WriteFullLists)->Unit(benchmark::kMicrosecond);
BENCHMARK(ReadFullLists)->Unit(benchmark::kMicrosecond);
