// The chart pane record of one chart on a headless viewer: written into a block file and
// read back into the same viewer, the unit that a viewer file repeats for every chart (with
// its palette memories, one record per chart-type cell). Items are records; the counter
// `bytes` is the size of the file that holds one record.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include "bench/ViewerBench.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"
#include "viewer/testing/HeadlessViewer.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

struct Bench {
    BXGraphicsViewerWindow* viewer = nullptr;
    std::string path;
};

Bench& Fixture()
{
    static Bench bench{viewerbench::NewTwoPointChartViewer(), BenchFolderFor("record") + "/record.qvi"};
    return bench;
}

std::unique_ptr<BxFile_Handler> Open(const std::string& path, int access)
{
    FSSpec spec;
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    int ok = 0;
    auto h = std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || h->Open(access) != 1) std::abort();
    return h;
}

void Write(Bench& b)
{
    auto h = Open(b.path, kBxFileWrite);
    if (!b.viewer->SaveChartPaneData(h.get(), 1, 0) || !h->Close()) std::abort();
}

void BM_WriteChartRecord(benchmark::State& state)
{
    Bench& b = Fixture();
    for (auto _ : state) Write(b);
    struct stat info{};
    ::stat(b.path.c_str(), &info);
    state.counters["bytes"] = static_cast<double>(info.st_size);
    state.SetItemsProcessed(state.iterations());
}

void BM_ReadChartRecord(benchmark::State& state)
{
    Bench& b = Fixture();
    Write(b);
    for (auto _ : state) {
        auto h = Open(b.path, kBxFileRead);
        uint64_t id = 0;
        if (!b.viewer->ReadChartPaneData(h.get(), &id)) std::abort();
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_WriteChartRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadChartRecord)->Unit(benchmark::kMicrosecond);

}   // namespace
