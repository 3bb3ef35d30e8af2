// The global basin data at the size of a large area: 128 positioned databases of 20
// lithologies, 128 kerogen objects of two kinetic sets and 128 time-dependent objects with
// heat-flow histories of 100 times, at positions over 10 km × 10 km from
// bench/BasinBenchPoints.h, written once as a global project data file (about 2 MB).
// Figures: reading that file; BuildLithoDataBaseAt and BuildKineticsDataBaseAt at 10^4
// positions (and 100, the size the smoke run takes); GetLithDataBaseParameterAt at 10^4,
// 10^5 and 10^6 query points; the merge of the 128 heat-flow histories into one (times
// offset per object by 0.01 Ma, tolerance 0.001, so every time is kept). Items are
// positions, query points or merged times.
//
// The peer, bench/peers/basin_idw.R, runs gstat::idw(idp = 1, nmax = 6) on the same sites
// (the first lithology's surface porosity) and query points; run it right after and read
// the two as a ratio (goal: no slower at each size):
//
//     build/run/bench/quorel_bench --benchmark_filter=BasinDatabases
//     Rscript --vanilla bench/peers/basin_idw.R
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/kinetics/Kinetics.h"
#include "bench/BasinBenchPoints.h"
#include "bench/BenchFiles.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr int kBenchSites = 128;
constexpr int kBenchLithologies = 20;
constexpr int kBenchHistoryTimes = 100;

double SiteX(int i) { return BasinBenchCoordinate(i, 0, 0, 10000); }
double SiteY(int i) { return BasinBenchCoordinate(i, 1, 0, 10000); }
double SitePorosity(int i) { return 0.2 + 0.5 * BasinBenchCoordinate(i, 2, 0, 1); }

const std::string& TheGlobalFile()
{
    static std::string path;
    if (!path.empty()) return path;
    if (!CreateTheGlobalFlagRecords()) std::abort();
    path = BenchFolder() + "/global_project.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::fputs("RGBColorCode0_255: Sandy 230 200 120\n", out);
    for (int i = 0; i < kBenchSites; i++) {
        std::fprintf(out, "Lithologies: D%d %.17g %.17g\n{\n", i, SiteX(i), SiteY(i));
        for (int l = 0; l < kBenchLithologies; l++)
            std::fprintf(out,
                         "  L%d { SurfacePorosity: %.17g CompactionCoefficcient_PrKmExp: %.6g "
                         "GrainconductivityAtRefTemp_W/m*degreeC: %.6g GrainDensity: %.6g Color: Sandy }\n",
                         l, l == 0 ? SitePorosity(i) : 0.3 + 0.01 * l, 0.3 + 0.001 * i, 2 + 0.05 * l, 2.6 + 0.001 * l);
        std::fputs("}\n", out);
        std::fprintf(out,
                     "KerogenObjects: K%d %.17g %.17g {\n"
                     "  KineticParameters: Default 4 { 0.1 49 1e14 0.3 51 1e14 0.4 53 1e14 0.2 %.6g 1e14 }\n"
                     "  KineticParameters: BurnhamAndBraun 3 { 0.25 38 1e13 0.5 48 1e13 0.25 %.6g 1e13 }\n}\n",
                     i, SiteX(i), SiteY(i), 55 + 0.01 * i, 58 + 0.01 * i);
        std::fprintf(out, "TimeDependentObjects: T%d %.17g %.17g {\n  HeatFlowHistory %d {", i, SiteX(i), SiteY(i),
                     kBenchHistoryTimes);
        for (int t = 0; t < kBenchHistoryTimes; t++) std::fprintf(out, " %.6g %.6g", t + 0.01 * i, 60 + 0.1 * t);
        std::fputs(" }\n}\n", out);
    }
    std::fputs("<EOF>\n", out);
    std::fclose(out);
    return path;
}

std::unique_ptr<GlobalObjectDataBase> ReadTheGlobalFile()
{
    int ok = 0;
    auto db = std::make_unique<GlobalObjectDataBase>("Bench", &ok);
    FileObject file(TheGlobalFile().c_str(), &ok);
    if (!file.OpenASCIIFileForRead() || db->ReadInTheEndMemberDataBase(&file) != 0) std::abort();
    file.CloseFile();
    return db;
}

GlobalObjectDataBase* TheDataBase()
{
    static std::unique_ptr<GlobalObjectDataBase> db = ReadTheGlobalFile();
    return db.get();
}

void BM_BasinDatabasesRead(benchmark::State& state)
{
    TheGlobalFile();
    for (auto _ : state) benchmark::DoNotOptimize(ReadTheGlobalFile());
    state.SetItemsProcessed(state.iterations() * kBenchSites);
}

// A build query at the first n query points; what it builds is deleted in the loop.
template <typename Build>
void BuildAtQueryPoints(benchmark::State& state, Build build)
{
    GlobalObjectDataBase* db = TheDataBase();
    const long n = state.range(0);
    for (auto _ : state)
        for (long q = 0; q < n; q++)
            delete build(db, BasinBenchCoordinate(q, 3, 0, 10000), BasinBenchCoordinate(q, 4, 0, 10000));
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BasinDatabasesBuildLitho(benchmark::State& state)
{
    BuildAtQueryPoints(state, [](GlobalObjectDataBase* db, double x, double y) {
        return db->BuildLithoDataBaseAt("Here", x, y);
    });
}

void BM_BasinDatabasesBuildKinetics(benchmark::State& state)
{
    BuildAtQueryPoints(state, [](GlobalObjectDataBase* db, double x, double y) {
        return db->BuildKineticsDataBaseAt("Here", x, y);
    });
}

void BM_BasinDatabasesLithParameter(benchmark::State& state)
{
    GlobalObjectDataBase* db = TheDataBase();
    const long n = state.range(0);
    const std::vector<double> x = BasinBenchColumn(n, 3, 0, 10000), y = BasinBenchColumn(n, 4, 0, 10000);
    for (auto _ : state) {
        double sum = 0;
        for (long q = 0; q < n; q++) sum += db->GetLithDataBaseParameterAt("L0", x[(size_t)q], y[(size_t)q], LithSurfacePorosity);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BasinDatabasesHistoryMerge(benchmark::State& state)
{
    GlobalObjectDataBase* db = TheDataBase();
    int merged = 0;
    for (auto _ : state) {
        std::unique_ptr<HeatFlux> history(db->GetTimedependentHeatFluxAt(5000, 5000, 0.001));
        merged = history ? history->GetNumParDefined() : 0;
    }
    state.SetItemsProcessed(state.iterations() * merged);
}

} // namespace

BENCHMARK(BM_BasinDatabasesRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinDatabasesBuildLitho)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinDatabasesBuildKinetics)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinDatabasesLithParameter)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinDatabasesHistoryMerge)->Unit(benchmark::kMillisecond);
