// The one-dimensional section at the size of a deep basin: 20 formations of 250 m, each
// deposited over 15 Ma (300 Ma in all), two of them source rocks, over a small global data
// set written once. Figures:
// - BuildGeohistory with maximum time steps of 1 Ma and 0.1 Ma (arguments 1 and 10, steps
//   a Ma): time, with the slices and the source rocks' stored steps as counters
//   (no peer builds a burial history; the figures are reported);
// - CalculateTrForAllFormations on the 1 Ma section, as time per reaction sub-step beside
//   the numpy peer of bench/basin_kinetics.cpp (bench/peers/basin_kinetics.py; goal: no
//   slower);
// - Section::GetTemperature at 10^4, 10^5 and 10^6 (time, depth) queries inside the column
//   of the 0.1 Ma section (3,000 slices or more), from bench/BasinBenchPoints.h; the peer,
//   bench/peers/basin_lookups.py, is scipy's linear RegularGridInterpolator over a regular
//   time-depth grid of as many times as there are slices and as many depths as the deepest
//   slice has cells (the counters give both), at the same number of queries (goal: at
//   most 2 × the peer);
// - the first source rock's node evaluators swept over its nodes at one time of its
//   expulsion window, 10^4, 10^5 and 10^6 calls (the time cache answering after the first):
//   time per call.
//
//     build/run/bench/quorel_bench --benchmark_filter=BasinSection
//     /usr/bin/python3 bench/peers/basin_lookups.py
//     /usr/bin/python3 bench/peers/basin_kinetics.py
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/section/Section.h"
#include "bench/BasinBenchPoints.h"
#include "bench/BenchFiles.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSectionBenchFormations = 20;
constexpr double kSectionBenchThickness = 250;
constexpr double kSectionBenchAgeSpan = 15;
constexpr int kSectionBenchSources[] = {9, 14};

const char kSectionBenchGlobal[] = R"(ProjectName: Bench
NorthWesternCorner: 10.5 W 60.25 N 0 1000
SouthEasternCorner: 2 E 55 S 1000 0
VerticalPositionUnit: m
RGBColorCode0_255: Red 255 0 0
RGBColorCode0_255: Yellow 255 255 0
GlobalReferenceVariables
{
  MaximumDeltaZ: 25
  MinimumNumberOfGridCellsInFormation: 5
  CubicSplineSmoothScreeningData: TRUE
}
Lithologies: West 0 0
{
  Sand { SurfacePorosity: 0.41 CompactionCoefficcient_PrKmExp: 0.35 GrainconductivityAtRefTemp_W/m*degreeC: 3.5 GrainDensity: 2.65 Color: Yellow }
  Shale { SurfacePorosity: 0.6 CompactionCoefficcient_PrKmExp: 0.55 GrainconductivityAtRefTemp_W/m*degreeC: 1.8 GrainDensity: 2.7 Color: Red }
  Limestone { SurfacePorosity: 0.5 CompactionCoefficcient_PrKmExp: 0.45 GrainconductivityAtRefTemp_W/m*degreeC: 2.9 GrainDensity: 2.71 Color: Red }
}
KerogenObjects: SourceWest 0 0
{
  KineticParameters: Default 4 { 0.1 49 1e14 0.3 51 1e14 0.4 53 1e14 0.2 55 1e14 }
  KineticParameters: BurnhamAndBraun 3 { 0.25 38 1e13 0.5 48 1e13 0.25 58 1e13 }
  KerogenPhysicalProperties: TypeII 2
  {
    0 1.25 1e20 1e18 1e19 1e17 80 20 1e-6 0.45 1.2 0.2
    1 1.40 4e20 4e18 4e19 4e17 90 25 4e-6 0.60 1.4 0.3
  }
  PetroleumCompositionTable: TypeIIComp 3 2
  {
    TR C1 C6+
    0 0.1 0.9
    1 0.4 0.6
  }
}
TimeDependentObjects: HistoryWest 0 0
{
  WaterDepthHistory 3 { 0 100 10 300 20 200 }
  HeatFlowHistory 2 { 0 2 300 2.3 }
  SurfaceTemperature 2 { 0 10 300 20 }
}
<EOF>
)";

std::string SectionBenchWell()
{
    static const char* const rocks[] = {"Sand 70 Shale 30", "Shale 100", "Limestone 80 Shale 20"};
    std::string text = "WellName: Bench\nEasting: 0\nNorthing: 0\n";
    char line[512];
    for (int i = 0; i < kSectionBenchFormations; i++) {
        const bool source = i == kSectionBenchSources[0] || i == kSectionBenchSources[1];
        std::snprintf(line, sizeof line, "Formation: F%d\n{\n  Bottom: %g\n  Age: %g %g\n  Lithology: { %s }\n", i,
                      kSectionBenchThickness * (i + 1), kSectionBenchAgeSpan * i, kSectionBenchAgeSpan * (i + 1),
                      source ? "Shale 100" : rocks[i % 3]);
        text += line;
        if (source)
            text += "  RockType: SourceRock\n  Kinetics: Default\n  PetroleumComposition: TypeIIComp\n"
                    "  KerogenProperties: TypeII\n  HI0: 450\n  TOC0: 2\n";
        text += "}\n";
    }
    for (int s : kSectionBenchSources) {
        const double top = kSectionBenchThickness * s;
        std::snprintf(line, sizeof line,
                      "SourceRockData: F%d\n{\n  MaturityLimits: 0.1 0.3\n  TheData 3\n  {\n"
                      "    %g 400 2.0 20\n    %g 380 2.2 25\n    %g 350 1.8 30\n  }\n}\n",
                      s, top + 40, top + 125, top + 210);
        text += line;
    }
    return text + "<EOF>\n";
}

GlobalObjectDataBase* SectionBenchGlobal()
{
    static GlobalObjectDataBase* database = [] {
        if (!CreateTheGlobalFlagRecords()) std::abort();
        const std::string path = BenchFolderFor("basin_section") + "/global.txt";
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) std::abort();
        std::fwrite(kSectionBenchGlobal, 1, sizeof kSectionBenchGlobal - 1, out);
        std::fclose(out);
        int ok = 0;
        auto* db = new GlobalObjectDataBase("Bench", &ok);
        FileObject file(path.c_str(), &ok);
        if (!ok || file.OpenASCIIFileForRead() != 1 || db->ReadInTheEndMemberDataBase(&file) != 0) std::abort();
        file.CloseFile();
        return db;
    }();
    return database;
}

std::unique_ptr<Section> ReadSectionBenchWell()
{
    const std::string path = BenchFolderFor("basin_section") + "/well.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    const std::string text = SectionBenchWell();
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    if (!ok || file.OpenASCIIFileForRead() != 1) std::abort();
    std::unique_ptr<Section> section(new Section(&ok, SectionBenchGlobal(), &file));
    file.CloseFile();
    if (!ok) std::abort();
    return section;
}

// The well built whole with a maximum time step of `step` Ma, kept for the process.
Section* BuiltSectionBenchWell(double step)
{
    static std::unique_ptr<Section> coarse, fine;
    std::unique_ptr<Section>& kept = step >= 1 ? coarse : fine;
    if (!kept) {
        kept = ReadSectionBenchWell();
        if (kept->BuildGeohistory(10, 0.2, step) != 1) std::abort();
    }
    return kept.get();
}

int SectionBenchSlices(Section* section)
{
    int slices = 0;
    for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime))
        slices++;
    return slices;
}

void BM_BasinSectionBuild(benchmark::State& state)
{
    const double step = 1.0 / (double)state.range(0);
    SectionBenchGlobal();
    int slices = 0, steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Section> section = ReadSectionBenchWell();
        state.ResumeTiming();
        if (section->BuildGeohistory(10, 0.2, step) != 1) std::abort();
        state.PauseTiming();
        slices = SectionBenchSlices(section.get());
        steps = section->GetNumberOfStoredSteps(0) + section->GetNumberOfStoredSteps(1);
        section.reset();
        state.ResumeTiming();
    }
    state.counters["slices"] = slices;
    state.counters["stored_steps"] = steps;
}

// The reaction sub-steps CalculateTrForAllFormations takes: for every formation below the
// top one, every cell of its first state after deposition, every pair of its states in
// time, the kinetics' own count (ten a kelvin of change, one for 0.1 K or less, more where
// the rock is cold) times the reactions of its set, the "Default" set stepped alongside.
double TrSubSteps(Section* section)
{
    Kinetics set("Default", 4);
    set.AddParameters(0.1, 49, 1e14);
    set.AddParameters(0.3, 51, 1e14);
    set.AddParameters(0.4, 53, 1e14);
    set.AddParameters(0.2, 55, 1e14);
    double count = 0;
    for (Formation* f = section->GetYoungestFormationAtPresentDay()->GetTheNeighbourFormation(Below); f;
         f = f->GetTheNeighbourFormation(Below)) {
        Formation* start = Section::GetFirstInChain(f)->GetTheNeighbourFormation(LaterInTime);
        int n = 0;
        if (!start || !start->GetTempArr(&n)) continue;
        for (int j = 0; j < n; j++) {
            set.InitNewCalculations();
            for (Formation* x = start; Formation* y = x->GetTheNeighbourFormation(LaterInTime); x = y) {
                int nx = 0, ny = 0;
                const double* tx = x->GetTempArr(&nx);
                const double* ty = y->GetTempArr(&ny);
                const int jx = nx < n ? (int)((long)j * nx / n) : j, jy = ny < n ? (int)((long)j * ny / n) : j;
                if (x->GetTime() == y->GetTime()) continue;
                count += (double)set.SubStepsOfAStep(tx[jx], ty[jy]);
                double tr = 0, rate = 0;
                set.CalculateNewTr2(x->GetTime(), y->GetTime(), tx[jx], ty[jy], &tr, &rate);
            }
        }
    }
    return count * set.GetNumParDefined();
}

void BM_BasinSectionTr(benchmark::State& state)
{
    Section* section = BuiltSectionBenchWell(1);
    const double subSteps = TrSubSteps(section);
    for (auto _ : state)
        if (section->CalculateTrForAllFormations() != 1) std::abort();
    state.counters["reaction_substeps"] = subSteps;
    state.counters["per_reaction_substep"] =
        benchmark::Counter(subSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BasinSectionTemperatureLookups(benchmark::State& state)
{
    Section* section = BuiltSectionBenchWell(0.1);
    const long queries = state.range(0);
    // Each query's depth lies inside the column of the slice at or before its time.
    std::vector<double> sliceTimes, sliceBottoms;
    int deepestCells = 0;
    for (Formation* s = section->GetBottomFormationAtPresentDay(); s; s = s->GetTheNeighbourFormation(EarlierInTime)) {
        double top = 0, bottom = 0;
        s->GetFormationTopAndBottom(&top, &bottom);
        sliceTimes.push_back(s->GetTime());
        sliceBottoms.push_back(bottom);
        int cells = 0;
        for (Formation* f = Section::GetTopFormation(s); f; f = f->GetTheNeighbourFormation(Below)) {
            int n = 0;
            f->GetTempArr(&n);
            cells += n;
        }
        deepestCells = std::max(deepestCells, cells);
    }
    const double oldest = sliceTimes.back();
    std::vector<double> times((size_t)queries), depths((size_t)queries);
    for (long i = 0; i < queries; i++) {
        const double t = BasinBenchCoordinate(i, 0, 0, oldest);
        const size_t k = (size_t)(std::upper_bound(sliceTimes.begin(), sliceTimes.end(), t) - sliceTimes.begin()) - 1;
        const double bottom = std::min(sliceBottoms[k], k + 1 < sliceBottoms.size() ? sliceBottoms[k + 1] : 1e300);
        times[(size_t)i] = t;
        depths[(size_t)i] = BasinBenchCoordinate(i, 1, 0, 0.999 * bottom);
    }
    for (auto _ : state) {
        double sum = 0;
        for (long i = 0; i < queries; i++) sum += section->GetTemperature(times[(size_t)i], depths[(size_t)i]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * queries);
    state.counters["slices"] = (double)sliceTimes.size();
    state.counters["deepest_cells"] = deepestCells;
}

void BM_BasinSectionEvaluatorSweep(benchmark::State& state)
{
    Section* section = BuiltSectionBenchWell(1);
    const long calls = state.range(0);
    if (section->ActivateSourceRock(0) != 1) std::abort();
    const int nodes = section->SourceNumberOfInitialZgridPoints();
    double reference = 0, second = 0;
    int first = 0, last = 0;
    section->SourceSimulationTimespan(&reference, &second, &first, &last);
    const double time = 0.5 * (reference + second);
    for (auto _ : state) {
        double sum = 0;
        for (long i = 0; i < calls; i += 3) {
            const int node = (int)(i % nodes);
            sum += section->SourceTransformationRatio(time, node);
            sum += section->OverburdenStress(time, node);
            sum += section->SourceEffectiveDiffusionCoefficientKerogen(time, node);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * calls);
    state.counters["per_call"] =
        benchmark::Counter((double)calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BM_BasinSectionBuild)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BasinSectionTr)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinSectionTemperatureLookups)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BasinSectionEvaluatorSweep)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
