// The legend lists of charts whose objects carry their own markers: the distinct marker
// styles among 10^5 objects with 10^3, 10^4 and 10^5 distinct styles (fixed seed, styles
// shuffled so first appearances are spread), and the count of distinct group numbers
// among 10^6 entries. Both are one hashed pass, so the time grows with the objects, not
// with objects times styles.
#include <benchmark/benchmark.h>

#include "app/application/HeadlessApplication.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ObjectParameters.h"
#include "viewer/testing/HeadlessViewer.h"

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace {

BXGraphicsViewerWindow* TheViewer()
{
    static BXGraphicsViewerWindow* viewer = [] {
        if (!CreateTheGlobalFlagRecords() || !CreateTheHeadlessApplicationObject()) std::abort();
        menutest::LoadTheFixedMenus();
        EnsureTheApplicationsDefaultAxisRecords();
        static auto* source = new HeadlessWorksheet("Bench", {{"x", kBXSubNumbers, {"1", "2", "3"}}});
        int status = 0;
        return MakeHeadlessViewer({source}, &status);
    }();
    return viewer;
}

void UniqueStylesOfObjects(benchmark::State& state)
{
    BXGraphicsViewerWindow* viewer = TheViewer();
    const long objects = 100000, styles = state.range(0);
    std::mt19937 random(41);
    std::vector<ObjectParameters> records(static_cast<size_t>(objects));
    std::vector<ObjectParameters*> pointers;
    std::vector<long> indexes;
    for (long i = 0; i < objects; ++i) {
        const long s = i < styles ? i : static_cast<long>(random() % static_cast<unsigned>(styles));
        ObjectParameters& r = records[static_cast<size_t>(i)];
        SetEditableSymbol(&r, s % 200);
        SetEditableSymbolSize(&r, s / 200 % 20);
        SetObjectSymbolColor(&r, RGBColor{static_cast<uint16_t>(s / 4000), static_cast<uint16_t>(s % 7), 0});
        pointers.push_back(&r);
        indexes.push_back(i);
    }
    std::shuffle(pointers.begin(), pointers.end(), random);
    long found = 0;
    for (auto _ : state) {
        int largest = 0;
        ObjectParameters** unique =
            viewer->CreateListOfAllTheUniqueObjects(pointers.data(), objects, indexes.data(), &found, &largest);
        benchmark::DoNotOptimize(unique);
        delete[] unique;
    }
    if (found != styles) state.SkipWithError("wrong number of styles");
    state.SetItemsProcessed(state.iterations() * objects);
}
BENCHMARK(UniqueStylesOfObjects)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void DistinctGroupNumbers(benchmark::State& state)
{
    BXGraphicsViewerWindow* viewer = TheViewer();
    const long n = 1000000;
    std::mt19937 random(41);
    std::vector<long> values(static_cast<size_t>(n));
    for (long& v : values) v = static_cast<long>(random() % static_cast<unsigned>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(viewer->GetTheUniqueNumberOfIndexesInThisLongList(values.data(), n));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(DistinctGroupNumbers)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
