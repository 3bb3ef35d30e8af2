// Reading a large tab-delimited text file through the file object: byte by byte through
// the buffered byte reader, line by line, and piece by piece through the token reader.
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kFileBytes = 100u * 1024u * 1024u;
constexpr int kColumns = 12;

std::string Folder()
{
    static std::string folder;
    if (folder.empty()) {
        folder = BenchFolderFor("fileobject");
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    return folder;
}

// A file of rows of numbers separated by TAB, LF-ended, of about kFileBytes bytes.
const std::string& DataPath()
{
    static std::string path;
    if (path.empty()) {
        static const int made = CreateTheGlobalFlagRecords();
        if (!made) std::abort();
        path = Folder() + "/table.txt";
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) std::abort();
        size_t written = 0;
        unsigned value = 12345;
        char cell[32];
        while (written < kFileBytes) {
            for (int c = 0; c < kColumns; ++c) {
                value = value * 1103515245u + 12345u;
                int n = std::snprintf(cell, sizeof cell, "%u.%02u%c", (value >> 8) % 100000, value % 100,
                                      c + 1 < kColumns ? '\t' : '\n');
                std::fwrite(cell, 1, (size_t)n, out);
                written += (size_t)n;
            }
        }
        std::fclose(out);
    }
    return path;
}

void BM_ByteReader(benchmark::State& state)
{
    const std::string& path = DataPath();
    for (auto _ : state) {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (!file.OpenASCIIFileForRead()) state.SkipWithError("open failed");
        long bytes = 0;
        while (file.BXgetc() >= 0) ++bytes;
        benchmark::DoNotOptimize(bytes);
        file.CloseFile();
        state.SetBytesProcessed(state.bytes_processed() + bytes);
    }
}
BENCHMARK(BM_ByteReader)->Unit(benchmark::kMillisecond);

void BM_ReadLines(benchmark::State& state)
{
    const std::string& path = DataPath();
    std::vector<char> line(kFileObjectBufferSize);
    for (auto _ : state) {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (!file.OpenASCIIFileForRead()) state.SkipWithError("open failed");
        long lines = 0;
        while (file.ReadALineAndPutInString(line.data(), line.size())) ++lines;
        benchmark::DoNotOptimize(lines);
        file.CloseFile();
        state.SetBytesProcessed(state.bytes_processed() + (int64_t)kFileBytes);
    }
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_GetSubStringMain(benchmark::State& state)
{
    const std::string& path = DataPath();
    for (auto _ : state) {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (!file.OpenASCIIFileForRead()) state.SkipWithError("open failed");
        file.AcceptDoubleQuotesAsText(1);
        char piece[kFileObjectTokenSize];
        int quoted = 0;
        long pieces = 0;
        while (file.GetSubStringMain(piece, sizeof piece, ",;", &quoted)) ++pieces;
        benchmark::DoNotOptimize(pieces);
        file.CloseFile();
        state.SetBytesProcessed(state.bytes_processed() + (int64_t)kFileBytes);
    }
}
BENCHMARK(BM_GetSubStringMain)->Unit(benchmark::kMillisecond);

} // namespace
