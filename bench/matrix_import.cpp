// The matrix imports: 10^7 values as a numeric matrix in text (a header of 10^6 objects and
// 10 variables, then the numbers tab-delimited, ten to a line) and as a binary matrix of
// 10^7 big-endian doubles after a header of two 4-byte integers, both from a fixed seed and
// read whole into a sheet, variable after variable. Rates are the file's bytes per second.
#include "bench/BenchGlobals.h"
#include "bench/BenchFiles.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "import/session/ImportSettings.h"
#include "model/worksheet/DataSheet.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include <sys/stat.h>

namespace {

constexpr long kObjects = 1000000, kVariables = 10;

double FileSize(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<double>(info.st_size) : 0;
}

const std::string& TextFile()
{
    static std::string path;
    if (!path.empty()) return path;
    path = BenchFolder() + "/matrix.txt";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> number(-1e4, 1e4);
    std::fprintf(out, "%ld\t%ld\n", kObjects, kVariables);
    // The bytes of "%.5f" per value, formatted by std::to_chars a line at a time: through
    // fprintf the file took longer to write than the import takes to read it.
    char line[10 * 32];
    for (long i = 0; i < kObjects * kVariables; i += 10) {
        char* end = line;
        for (int k = 0; k < 10; ++k) {
            end = std::to_chars(end, line + sizeof line, number(random), std::chars_format::fixed, 5).ptr;
            *end++ = k == 9 ? '\n' : '\t';
        }
        std::fwrite(line, 1, static_cast<size_t>(end - line), out);
    }
    std::fclose(out);
    return path;
}

void PutBig(FILE* out, uint64_t value, int width)
{
    unsigned char b[8];
    for (int k = 0; k < width; ++k) b[k] = static_cast<unsigned char>(value >> (8 * (width - 1 - k)));
    std::fwrite(b, 1, static_cast<size_t>(width), out);
}

const std::string& BinaryFile()
{
    static std::string path;
    if (!path.empty()) return path;
    path = BenchFolder() + "/matrix.bin";
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) std::abort();
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> number(-1e4, 1e4);
    PutBig(out, kObjects, 4);
    PutBig(out, kVariables, 4);
    for (long i = 0; i < kObjects * kVariables; ++i) {
        const double x = number(random);
        uint64_t u;
        std::memcpy(&u, &x, 8);
        PutBig(out, u, 8);
    }
    std::fclose(out);
    return path;
}

std::unique_ptr<BXDataSheet> SheetOn(const std::string& path)
{
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("matrix", &ok);
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    // The file object is named by the file's own leaf name.
    std::string leaf = path.substr(path.rfind('/') + 1);
    if (!sheet->BuildFileObject(leaf.data(), &spec)) std::abort();
    return sheet;
}

void BM_NumericMatrixImport(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const double size = FileSize(TextFile());
    for (auto _ : state) {
        auto sheet = SheetOn(TextFile());
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        if (!sheet->ReadDelimetdNumericMatrix(&record, 1, 0, 0, 0, 0, kHeaderObjectsThenVariables, 0, 2) ||
            sheet->GetNumObjects() != kObjects)
            state.SkipWithError("the import failed");
        DisposeComRecordContents(&record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
    state.SetItemsProcessed(kObjects * kVariables * state.iterations());
}
BENCHMARK(BM_NumericMatrixImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_BinaryMatrixImport(benchmark::State& state)
{
    EnsureGlobalsAndApplication();
    const double size = FileSize(BinaryFile());
    const int swap = std::endian::native == std::endian::little;
    for (auto _ : state) {
        auto sheet = SheetOn(BinaryFile());
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        if (!sheet->ReadBinaryNumericMatrix(&record, kHeaderObjectsThenVariables, 2, 1, 4, 1, swap, 0, 1) ||
            sheet->GetNumObjects() != kObjects)
            state.SkipWithError("the import failed");
        DisposeComRecordContents(&record);
    }
    state.SetBytesProcessed(static_cast<int64_t>(size) * state.iterations());
    state.SetItemsProcessed(kObjects * kVariables * state.iterations());
}
BENCHMARK(BM_BinaryMatrixImport)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
