// Reading a large tab-delimited text file through the file object: byte by byte through
// the buffered byte reader, line by line, and piece by piece through the token reader. The
// argument is the file's size in megabytes: a hundred as well as one, since the test command
// runs each benchmark once at its smallest size and writing the hundred took most of it.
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

constexpr int kColumns = 12;

size_t FileBytes(const benchmark::State& state) { return (size_t)state.range(0) * 1024u * 1024u; }

std::string Folder()
{
    static std::string folder;
    if (folder.empty()) {
        folder = BenchFolderFor("fileobject");
        ::setenv("XDG_CONFIG_HOME", (folder + "/config").c_str(), 1);
    }
    return folder;
}

// A file of rows of numbers separated by TAB, LF-ended, of about `bytes` bytes.
const std::string& DataPath(size_t bytes)
{
    static std::string path;
    static size_t made_bytes = 0;
    if (made_bytes != bytes) {
        static const int made = CreateTheGlobalFlagRecords();
        if (!made) std::abort();
        made_bytes = bytes;
        path = Folder() + "/table.txt";
        FILE* out = std::fopen(path.c_str(), "wb");
        if (!out) std::abort();
        size_t written = 0;
        unsigned value = 12345;
        char cell[32];
        while (written < bytes) {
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
    const std::string& path = DataPath(FileBytes(state));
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
BENCHMARK(BM_ByteReader)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_ReadLines(benchmark::State& state)
{
    const std::string& path = DataPath(FileBytes(state));
    std::vector<char> line(kFileObjectBufferSize);
    for (auto _ : state) {
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        if (!file.OpenASCIIFileForRead()) state.SkipWithError("open failed");
        long lines = 0;
        while (file.ReadALineAndPutInString(line.data(), line.size())) ++lines;
        benchmark::DoNotOptimize(lines);
        file.CloseFile();
        state.SetBytesProcessed(state.bytes_processed() + (int64_t)FileBytes(state));
    }
}
BENCHMARK(BM_ReadLines)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_GetSubStringMain(benchmark::State& state)
{
    const std::string& path = DataPath(FileBytes(state));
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
        state.SetBytesProcessed(state.bytes_processed() + (int64_t)FileBytes(state));
    }
}
BENCHMARK(BM_GetSubStringMain)->Arg(1)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace
