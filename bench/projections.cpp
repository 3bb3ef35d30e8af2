// Map projections: re-projecting 1,000,000 coordinate pairs through the cartographic
// library (geographic degrees to UTM 32 and back, to two State Plane zones — a Lambert and
// a Transverse Mercator zone — packed DDDMMMSSS.SS to UTM, and to Robinson). Points lie in a
// 6° × 10° window of the target's area, drawn with a fixed seed; each run works on fresh
// copies (copying is not timed). Target for geographic to UTM: under 0.5 s per 10^6 rows
// (the library alone takes about 0.13 µs a row); the cost is linear in the rows.
// And one frame of the globe preview (coastline, graticule, UTM lines, data points) on a
// 200-pixel pane with 0, 10^5 and 10^6 data points spread over the globe (prepared once, as
// a dialog does before a drag): under 16 ms per frame with up to 10^5 points; the points add
// a linear part.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "foundation/globals/GlobalFlags.h"
#include "platform/draw/QuickDraw.h"
#include "projections/globe/ProjectionGlobe.h"
#include "projections/records/TransformationObject.h"
#include "projections/transform/CartograficProjObject.h"

#include <cstdlib>
#include <random>
#include <vector>

namespace {

constexpr long kRows = 1000000;

struct Points {
    std::vector<double> x, y;
};

Points Window(double lon, double lat)
{
    std::mt19937 random(29);
    std::uniform_real_distribution<double> dx(-3.0, 3.0), dy(-5.0, 5.0);
    Points p;
    p.x.resize(kRows);
    p.y.resize(kRows);
    for (long i = 0; i < kRows; ++i) {
        p.x[i] = lon + dx(random);
        p.y[i] = lat + dy(random);
    }
    return p;
}

void Run(benchmark::State& state, TransformationObject present, TransformationObject wanted, const Points& input)
{
    EnsureGlobalsAndApplication();
    Points work;
    for (auto _ : state) {
        state.PauseTiming();
        work = input;
        state.ResumeTiming();
        int status = kProjectionStatusSilent;
        CartograficProjObject run(&present, &wanted, work.x.data(), work.y.data(), kRows, &status);
        if (status != 1) {
            state.SkipWithError("transformation failed");
            return;
        }
        benchmark::DoNotOptimize(work.x.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

TransformationObject Geographic(int32_t unit = kUnitDegrees, ProjectionDatum datum = kDatumWGS84)
{
    return TransformationObject(kProjectionGeographic, datum, 0, nullptr, unit);
}

TransformationObject Utm32()
{
    return TransformationObject(kProjectionUTM, kDatumWGS84, 32, nullptr, kUnitMeters);
}

void GeographicToUTM(benchmark::State& state) { Run(state, Geographic(), Utm32(), Window(9.0, 48.0)); }

void UTMToGeographic(benchmark::State& state)
{
    Points p = Window(9.0, 48.0);
    int status = kProjectionStatusSilent;
    TransformationObject geo = Geographic(), utm = Utm32();
    CartograficProjObject(&geo, &utm, p.x.data(), p.y.data(), kRows, &status);
    Run(state, Utm32(), Geographic(), p);
}

void GeographicToStatePlaneLambert(benchmark::State& state)
{
    Run(state, Geographic(kUnitDegrees, kDatumNAD83),
        TransformationObject(kProjectionStatePlane, kDatumNAD83, 401, nullptr, kUnitPackedDDDMMMSSS),
        Window(-122.0, 40.5));
}

void GeographicToStatePlaneTransverseMercator(benchmark::State& state)
{
    Run(state, Geographic(kUnitDegrees, kDatumNAD83),
        TransformationObject(kProjectionStatePlane, kDatumNAD83, 101, nullptr, kUnitPackedDDDMMMSSS),
        Window(-85.8, 32.0));
}

void PackedToUTM(benchmark::State& state)
{
    Points p = Window(9.0, 48.0);
    for (long i = 0; i < kRows; ++i) {
        p.x[i] = GetDDMMSSFromDegrees(p.x[i]);
        p.y[i] = GetDDMMSSFromDegrees(p.y[i]);
    }
    Run(state, Geographic(kUnitPackedDDDMMMSSS), Utm32(), p);
}

void GeographicToRobinson(benchmark::State& state)
{
    double sphere[15] = {6370997.0};
    Run(state, Geographic(kUnitDegrees, kDatumReferenceSphere),
        TransformationObject(kProjectionRobinson, kDatumReferenceSphere, 0, sphere, kUnitMeters), Window(15.0, 30.0));
}

void GlobeFrame(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    long count = state.range(0);
    std::mt19937 random(31);
    std::uniform_real_distribution<double> lon(-180.0, 180.0), lat(-90.0, 90.0);
    std::vector<double> x(count), y(count);
    for (long i = 0; i < count; ++i) {
        x[i] = lon(random);
        y[i] = lat(random);
    }
    Rect pane = {0, 0, 200, 200}, inner = {3, 3, 197, 197};
    GWorldPtr world = nullptr;
    if (NewGWorld(&world, 32, &pane, nullptr, nullptr, 0) != noErr) {
        state.SkipWithError("no offscreen world");
        return;
    }
    CGrafPtr saved;
    GDHandle device;
    GetGWorld(&saved, &device);
    SetGWorld(world, nullptr);
    const std::vector<uint16_t>& coast = TheCoastline();
    ProjectionParameterSet set;
    set.Zone = 32;
    GlobeDataPoints points = PrepareGlobeDataPoints(x.data(), y.data(), count, kUnitDegrees);
    GlobeView view{-20, 30, 2.0};
    for (auto _ : state) {
        RGBColor white = {65535, 65535, 65535};
        RGBForeColor(&white);
        PaintOval(&pane);
        ProjectionGlobe globe;
        globe.DrawTheEarth(inner, view, GlobeProjectionLines{&set, kProjectionUTM}, &points, coast);
        view.longitude += 1;
    }
    state.counters["coastline values"] = static_cast<double>(coast.size());
    SetGWorld(saved, device);
    DisposeGWorld(world);
}

} // namespace

BENCHMARK(GlobeFrame)->Arg(0)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeographicToUTM)->Unit(benchmark::kMillisecond);
BENCHMARK(UTMToGeographic)->Unit(benchmark::kMillisecond);
BENCHMARK(GeographicToStatePlaneLambert)->Unit(benchmark::kMillisecond);
BENCHMARK(GeographicToStatePlaneTransverseMercator)->Unit(benchmark::kMillisecond);
BENCHMARK(PackedToUTM)->Unit(benchmark::kMillisecond);
BENCHMARK(GeographicToRobinson)->Unit(benchmark::kMillisecond);
