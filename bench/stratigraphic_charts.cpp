// The stratigraphic column diagram (chart 19) through the viewer's whole print pass, into an
// 800 x 600 image and into a PDF file: N rows of a depth (one in ten shares its depth with
// the row before, so the curve merges them), two values and a lithology text (fixed seed),
// drawn as the depth's regular scale, a curve, a histogram, a text column and a group of
// two curves. The binding by name, the depth sort and the merges run at every drawing.
// Expected growth: N log N (the depth order), linear in the columns' points otherwise.
// N = 10^3 to 10^6.
#include "bench/BenchFiles.h"
#include "ViewerBench.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<HeadlessColumn> CoreColumns(long n)
{
    HeadlessColumn depth{"Depth", kBXSubNumbers, {}}, porosity{"Porosity", kBXSubNumbers, {}},
        clay{"Clay", kBXSubNumbers, {}}, lith{"Lith", kBXSubText, {}};
    static const char* const kLith[] = {"sand", "shale", "lime", "marl"};
    uint32_t seed = 19;
    double d = 0;
    char text[32];
    for (long i = 0; i < n; ++i) {
        if (i % 10 != 1) d += 0.1 + (viewerbench::Next(&seed) % 100) / 100.0;
        std::snprintf(text, sizeof text, "%.2f", d);
        depth.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.1f", (viewerbench::Next(&seed) % 400) / 10.0);
        porosity.values.emplace_back(text);
        std::snprintf(text, sizeof text, "%.1f", (viewerbench::Next(&seed) % 1000) / 10.0);
        clay.values.emplace_back(text);
        lith.values.emplace_back(kLith[viewerbench::Next(&seed) % 4]);
    }
    return {depth, porosity, clay, lith};
}

struct StratigraphicPage : viewerbench::BenchViewer {
    explicit StratigraphicPage(long n) : BenchViewer({CoreColumns(n)}, 800, 600)
    {
        SetChartTypeByID(viewer, bxStratigraphic1ID);
        SetVariablePicks(viewer, -1, 0);
        auto* list = new SearchableBxNamedObjectList;
        Add(list, "Depth", 2, 1, 0, 2, 3);
        Add(list, "Porosity", 0, 1, 2, 0, 6);
        Add(list, "Clay", 1, 1, 2, 0, 6);
        Add(list, "Lith", 2, 0, 0, 0, 4);
        StratigraphicDiagramColumnDescription* group = Add(list, "Both", 3, 1, 2, 0, 8);
        group->members = new SearchableBxNamedObjectList;
        Add(group->members, "Porosity", 7, 1, 0, 0, 8);
        Add(group->members, "Clay", 7, 1, 0, 0, 8);
        const double slots[4] = {20, 25, 30, 2};
        for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, slots[k]);
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        viewer->chart.stratigraphicColumns = list;
        RunTheScreenPass(viewer);
    }
    static StratigraphicDiagramColumnDescription* Add(SearchableBxNamedObjectList* list, const char* name, int kind,
                                                      int numeric, int valueScale, int textScale, int width)
    {
        StratigraphicDiagramColumnDescription* c =
            TheGlobalApplicationClass->CreateStratigraphicDiagramColumnDescription(numeric, numeric ? 1 : 15);
        c->identifier = static_cast<int32_t>(TheGlobalApplicationClass->GetNewUniqueID());
        c->kind = kind;
        c->scaleType = valueScale;
        c->autoInserted = textScale;
        c->columnWidth = width;
        c->columnSpacing = 1;
        c->numberFormat = 0;
        c->fixedMinimum = c->fixedMaximum = c->fixedStep = UNDEFINED_VALUE;
        int ok = 0;
        list->InsertAtAbsolutePos(list->Howmany(), name, c, &ok);
        return c;
    }
};

StratigraphicPage& StratigraphicPageFor(long n)
{
    return viewerbench::KeptPage<StratigraphicPage>(n, [n] { return std::make_unique<StratigraphicPage>(n); });
}

void StratigraphicIntoImage(benchmark::State& state)
{
    const long n = state.range(0);
    viewerbench::TimeThePrintPassIntoImage(state, StratigraphicPageFor(n).viewer, n);
}

void StratigraphicIntoPDF(benchmark::State& state)
{
    const long n = state.range(0);
    StratigraphicPage& page = StratigraphicPageFor(n);
    const double bytes =
        viewerbench::TimeThePrintPassIntoPDF(state, page.viewer, BenchFolderFor("stratigraphic") + "/passes.pdf", n);
    state.counters["PDF_MB"] = bytes / 1e6;
}

#define STRATIGRAPHIC_SIZES RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
BENCHMARK(StratigraphicIntoImage)->STRATIGRAPHIC_SIZES;
BENCHMARK(StratigraphicIntoPDF)->STRATIGRAPHIC_SIZES;

}  // namespace
