// The shapefile and dBase imports from a fixed seed, in memory:
//   ShapefileRead        10^5 polygon records of one ring of 10 points, read and every
//                        record's geometry parsed (items: records)
//   ShapefilePickerOpen  the shapefile picker opened over them: the parts counted, the rows
//                        and their list made and sorted by record (items: rows)
//   MapRedraw            one redraw of the map of one part of 10^6 points, wandering over the
//                        extent, thinned to a point a pixel (items: points)
//   dBaseRead            a table of 10^6 records of a number and a text field (items: records)
//   dBasePickerSort      the dBase picker opened over 10^5 records, which sorts them by the
//                        numeric first field (items: records)
// Expected growth: linear in each count; the redraw draws at most a few points per pixel
// column, however many the part holds.
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "import/dbase/ImportDataFromDBFFileDialog.h"
#include "import/shapefile/ImportDataFromShapeFileDialog.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "platform/core/System.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace import_fixtures;

namespace {

void EnsureGlobalsWithoutDisplay()
{
    static const int made = [] {
        PlatformSetHasDisplay(0);
        return CreateTheGlobalFlagRecords() && CreateTheHeadlessApplicationObject();
    }();
    if (!made) std::abort();
}

const std::vector<uint8_t>& Polygons()
{
    static std::vector<uint8_t> file;
    if (!file.empty()) return file;
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> at(0, 1000);
    std::vector<std::vector<uint8_t>> records;
    for (int r = 0; r < 100000; ++r) {
        const double x = at(random), y = at(random);
        PartPoints ring;
        for (int k = 0; k < 10; ++k) ring.push_back({x + (k % 3), y + (k % 4)});
        records.push_back(ShapeContent({ring}));
    }
    file = MainFile(records);
    return file;
}

const std::vector<uint8_t>& OneLongPart()
{
    static std::vector<uint8_t> file;
    if (!file.empty()) return file;
    std::mt19937_64 random(13);
    std::normal_distribution<double> step(0, 0.01);
    PartPoints walk;
    double x = 0, y = 0;
    for (int k = 0; k < 1000000; ++k) {
        x += step(random);
        y += step(random);
        walk.push_back({x, y});
    }
    file = MainFile({ShapeContent({walk}, 3)});
    return file;
}

std::vector<uint8_t> Records(long n)
{
    std::mt19937_64 random(17);
    std::uniform_int_distribution<int> value(0, 999999);
    std::vector<std::string> records;
    records.reserve(static_cast<size_t>(n));
    for (long r = 0; r < n; ++r) {
        const std::string number = std::to_string(value(random));
        records.push_back(" " + Padded(number, 10, true) + Padded("t" + number, 10));
    }
    return Table({{"VALUE", 'N', 10, 0}, {"NAME", 'C', 10, 0}}, records);
}

std::unique_ptr<ShapeFileReader> Read(const std::vector<uint8_t>& main)
{
    int ok = 0;
    char message[64] = "";
    auto reader = std::make_unique<ShapeFileReader>(main, nullptr, &ok, message);
    if (!ok) std::abort();
    return reader;
}

void ShapefileRead(benchmark::State& state)
{
    const std::vector<uint8_t>& main = Polygons();
    for (auto _ : state) {
        auto reader = Read(main);
        long parts = 0;
        for (long r = 0; r < reader->GetNumberOfRecords(); ++r) {
            long count = 0, points = 0;
            const int32_t* starts;
            const double *x, *y;
            reader->GetRecord(r)->GetPolygonOrPolyLinesSetFromRecord(&count, &starts, &points, &x, &y);
            parts += count;
        }
        benchmark::DoNotOptimize(parts);
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(main.size()));
}
BENCHMARK(ShapefileRead)->Unit(benchmark::kMillisecond);

void ShapefilePickerOpen(benchmark::State& state)
{
    EnsureGlobalsWithoutDisplay();
    char title[] = "Shape File Importer";
    for (auto _ : state) {
        state.PauseTiming();
        auto reader = Read(Polygons());
        state.ResumeTiming();
        ImportDataFromShapeFileDialog picker(nullptr, title, reader.release());
        benchmark::DoNotOptimize(picker.GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(ShapefilePickerOpen)->Unit(benchmark::kMillisecond);

void MapRedraw(benchmark::State& state)
{
    EnsureGlobalsWithoutDisplay();
    char title[] = "Shape File Importer";
    ImportDataFromShapeFileDialog picker(nullptr, title, Read(OneLongPart()).release());
    picker.ViewFlag(0) = 1;
    for (auto _ : state) picker.Draw();
    state.counters["points kept"] = picker.DrawnPointCounts().empty() ? 0 : picker.DrawnPointCounts()[0];
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(MapRedraw)->Unit(benchmark::kMillisecond);

void dBaseRead(benchmark::State& state)
{
    const std::vector<uint8_t> table = Records(1000000);
    for (auto _ : state) {
        int ok = 0;
        char message[64] = "";
        dBaseReader reader(table, &ok, message);
        if (!ok) std::abort();
        benchmark::DoNotOptimize(reader.GetNumberOfRecords());
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(table.size()));
}
BENCHMARK(dBaseRead)->Unit(benchmark::kMillisecond);

void dBasePickerSort(benchmark::State& state)
{
    EnsureGlobalsWithoutDisplay();
    const std::vector<uint8_t> table = Records(100000);
    char title[] = "dBase File Importer";
    for (auto _ : state) {
        state.PauseTiming();
        int ok = 0;
        char message[64] = "";
        auto* reader = new dBaseReader(table, &ok, message);
        state.ResumeTiming();
        ImportDataFromDBFFileDialog picker(nullptr, title, reader);
        benchmark::DoNotOptimize(picker.GetList());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(dBasePickerSort)->Unit(benchmark::kMillisecond);

} // namespace
