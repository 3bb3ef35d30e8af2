// Parsing the whole resource set, as the first resource look-up of a run does.
#include "platform/files/Bundle.h"
#include "platform/resources/Resources.h"

#include <benchmark/benchmark.h>

static void ParseWholeResourceSet(benchmark::State& state)
{
    std::string folder = PlatformResourcesFolderPath() + "/rsrc";
    for (auto _ : state) {
        ResourceSet set;
        ParseResourceFolder(folder.c_str(), &set, 0);
        benchmark::DoNotOptimize(set.dialogs.size());
    }
}
BENCHMARK(ParseWholeResourceSet);
