// The delimited text import: 10^4, 10^5 and 10^6 lines of 10 comma-delimited fields (six
// numbers, three texts and one quoted text with commas in it), about 80 bytes a line from a
// fixed seed, read whole into a sheet (the import), and the 10^6-line file read for a
// preview (the first 101 lines, after the pre-check has scanned the whole file). Rates are
// the file's bytes per second; memory is counted per case in resident bytes
// (bench/PeakMemory.h): the peak over the file's size, and what the finished sheet keeps.
// Expected growth: linear in the lines.
//
//     quorel_bench --benchmark_filter=DelimitedImport/
//
// QUOREL_DELIMITED_FILE=path also leaves each generated file beside path, named with its
// line count (import.csv gives import-10000.csv ...), so that the same bytes can be read by
// a data-frame reader (bench/peers/read_import_text.py; the report runs it on each).
#include "bench/BenchGlobals.h"
#include "app/application/ApplicationProgress.h"
#include "bench/BenchFiles.h"
#include "bench/PeakMemory.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/worksheet/DataSheet.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr long kPreviewLines = 1000000;

// Writes the file: a names line, then `lines` lines from a fixed seed.
void WriteTheFile(const std::string& path, long lines)
{
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> number(-1000.0, 1000.0);
    std::uniform_int_distribution<int> word(0, 9999);
    std::fputs("a,b,c,d,e,f,name,kind,code,note\n", out);
    char line[256];
    for (long i = 0; i < lines; ++i) {
        const int n = std::snprintf(line, sizeof line, "%.4f,%.4f,%.3f,%.3f,%.2f,%ld,n%04d,k%03d,c%02d,\"x, y %d\"\n",
                                    number(random), number(random), number(random), number(random), number(random),
                                    i, word(random), word(random) % 1000, word(random) % 100, word(random));
        std::fwrite(line, 1, static_cast<size_t>(n), out);
    }
    std::fclose(out);
}

// The file of that many lines, written on first use.
const std::string& TheFile(long lines)
{
    static std::map<long, std::string> paths;
    std::string& path = paths[lines];
    if (path.empty()) {
        path = BenchFolder() + "/import-" + std::to_string(lines) + ".csv";
        WriteTheFile(path, lines);
        if (const char* copy = std::getenv("QUOREL_DELIMITED_FILE")) {
            std::string named = copy;
            const size_t dot = named.rfind('.');
            const size_t slash = named.rfind('/');
            const size_t at = dot != std::string::npos && (slash == std::string::npos || dot > slash) ? dot : named.size();
            named.insert(at, "-" + std::to_string(lines));
            WriteTheFile(named, lines);
        }
    }
    return path;
}

double FileSize(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
}

// The case's peak and what the sheet holds, read with the clock stopped; then the sheet goes.
void ReadTheMeter(benchmark::State& state, const PeakResidentMeter& meter, std::unique_ptr<BXDataSheet>* sheet,
                  double* peak, double* held)
{
    state.PauseTiming();
    *peak = meter.PeakBytes();
    *held = meter.HeldBytes();
    sheet->reset();
    state.ResumeTiming();
}

// The sheet read from the file of that many lines, or null when the import failed or gave
// the wrong rows.
std::unique_ptr<BXDataSheet> ReadOnce(long lines, long lineLimit)
{
    int ok = 0;
    const std::string& path = TheFile(lines);
    std::string leaf = path.substr(path.rfind('/') + 1);
    auto sheet = std::make_unique<BXDataSheet>(leaf.c_str(), &ok);
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    if (!sheet->BuildFileObject(leaf.data(), &spec)) return nullptr;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    char other[] = "";
    double fetched = 0;
    const int read = sheet->ReadDelimetdTextNew(&record, 0, 1, 0, 0, 0, 0, 1, 0, 1, other, 0, 0, lineLimit, &fetched,
                                                0, 0, 0x08000100);
    DisposeComRecordContents(&record);
    if (!read || sheet->GetNumObjects() != (lineLimit < 0 ? lines : lineLimit + 1) - (lineLimit < 0 ? 0 : 1))
        return nullptr;
    return sheet;
}

// Counters: the peak over the file's size (the goal is at most 2), and of it what the
// sheet keeps once read (its columns and object rows) and what the import held only while
// reading.
void BM_DelimitedImport(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const long lines = state.range(0);
    const double size = FileSize(TheFile(lines));
    double peak = 0, held = 0;
    for (auto _ : state) {
        PeakResidentMeter meter;
        auto sheet = ReadOnce(lines, -1);
        if (!sheet) state.SkipWithError("the import failed");
        ReadTheMeter(state, meter, &sheet, &peak, &held);
    }
    state.counters["peak_per_file_size"] = peak / size;
    state.counters["sheet_per_file_size"] = held / size;
    state.counters["file_MB"] = size / 1e6;
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
    state.SetComplexityN(lines);
}
BENCHMARK(BM_DelimitedImport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// One pass at 10^6: a pass reads 80 MB and holds several times that at its peak.
BENCHMARK(BM_DelimitedImport)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DelimitedPreview(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const double size = FileSize(TheFile(kPreviewLines));
    for (auto _ : state)
        if (!ReadOnce(kPreviewLines, 100)) state.SkipWithError("the preview failed");
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
}
BENCHMARK(BM_DelimitedPreview)->Unit(benchmark::kMillisecond);

// One line of `fields` comma-delimited one-digit numbers (two bytes a field) and a short
// second line: a sheet of that many columns and two rows. The time should grow in
// proportion to the fields; the peak memory is counted per byte of the line.
void BM_DelimitedWideLine(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const long fields = state.range(0);
    const std::string path = BenchFolder() + "/wide.csv";
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        for (long f = 0; f < fields; ++f) std::fputs(f + 1 < fields ? "7," : "7\n", out);
        std::fputs("1,2\n", out);
        std::fclose(out);
    }
    const double size = FileSize(path);
    double peak = 0, held = 0, updates = 0;
    for (auto _ : state) {
        PeakResidentMeter meter;
        int ok = 0;
        auto sheet = std::make_unique<BXDataSheet>("wide.csv", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        char leaf[] = "wide.csv";
        if (!sheet->BuildFileObject(leaf, &spec)) state.SkipWithError("no file object");
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        char other[] = "";
        double fetched = 0;
        const int read = sheet->ReadDelimetdTextNew(&record, 0, 1, 0, 0, 0, 0, 0, 0, 1, other, 0, 0, -1, &fetched, 0,
                                                    0, 0x08000100);
        DisposeComRecordContents(&record);
        if (!read || sheet->GetNumObjects() != 2) state.SkipWithError("the import failed");
        if (TheApplicationProgress()) updates = static_cast<double>(TheApplicationProgress()->GetProgressRecord().updates);
        ReadTheMeter(state, meter, &sheet, &peak, &held);
    }
    // The progress dialog's updates: about one a percent, whatever the number of columns.
    state.counters["progress_updates"] = updates;
    // The peak per byte of the line, of it what the sheet of that many columns keeps, and
    // the rest, which the reader held only while reading (bounded to a small multiple).
    state.counters["peak_per_line_byte"] = peak / size;
    state.counters["sheet_per_line_byte"] = held / size;
    state.counters["reader_per_line_byte"] = (peak > held ? peak - held : 0) / size;
    state.SetItemsProcessed(fields * state.iterations());
}
BENCHMARK(BM_DelimitedWideLine)->Arg(625000)->Arg(1250000)->Arg(2500000)->Arg(5000000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
