// Block files: writing and reading 100,000 small named blocks and a leaf of 1,000,000
// doubles, the shape of a large viewer document.
#include "bench/BenchGlobals.h"
#include <benchmark/benchmark.h>

#include "bench/BenchFiles.h"
#include "foundation/blockfile/BlockFile.h"
#include "foundation/globals/GlobalFlags.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Times writing and reading a block file of many one-integer blocks followed by a single large
// array. WriteDocument produces the file for both benchmarks: the write benchmark calls it inside
// its timed loop, the read benchmark calls it once beforehand and then fetches the blocks by name
// in the order they were written. Both use the same path, and the read benchmark deletes the file
// at its end.
constexpr int kBlocks = 100000;
constexpr size_t kDoubles = 1000000;

std::string BenchPath() { return BenchFolder() + "/bench.blk"; }

FSSpec Spec() { return BenchFileSpec(BenchPath()); }

// Returns 0 at the first step that fails, otherwise the result of Close, so a failure while
// closing also counts as a failed write.
int WriteDocument(const std::vector<double>& values)
{
    FSSpec spec = Spec();
    int ok = 0;
    BxFile_Handler writer(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
    if (!ok || !writer.Open(kBxFileWrite)) return 0;
    char name[32];
    // The counter is an int32_t because its own four bytes are the payload, matching kBlock_i_32.
    // Block 7 is named "Block 7" and holds 7, so the reader can check content against name.
    for (int32_t i = 0; i < kBlocks; ++i) {
        std::snprintf(name, sizeof name, "Block %d", i);
        if (!writer.writeblock(name, &i, kBlock_i_32, 1)) return 0;
    }
    if (!writer.writeblock("Values", values.data(), kBlock_f_64, values.size())) return 0;
    return writer.Close();
}

void BM_WriteBlockFile(benchmark::State& state)
{
    EnsureGlobalFlags();
    std::vector<double> values(kDoubles, 1.25);
    for (auto _ : state)
        if (!WriteDocument(values)) state.SkipWithError("write failed");
}
BENCHMARK(BM_WriteBlockFile)->Unit(benchmark::kMillisecond);

void BM_ReadBlockFile(benchmark::State& state)
{
    EnsureGlobalFlags();
    std::vector<double> values(kDoubles, 1.25);
    if (!WriteDocument(values)) state.SkipWithError("write failed");
    std::vector<double> back(kDoubles);
    char name[32];
    for (auto _ : state) {
        FSSpec spec = Spec();
        int ok = 0;
        BxFile_Handler reader(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", &ok);
        if (!ok || !reader.Open(kBxFileRead)) {
            state.SkipWithError("open failed");
            break;
        }
        for (int32_t i = 0; i < kBlocks; ++i) {
            // For block 0 this start value equals the expected one, so there only the return value
            // reveals a failed read.
            int32_t v = 0;
            std::snprintf(name, sizeof name, "Block %d", i);
            if (!reader.readblockrequirematch(name, &v, kBlock_i_32, 1) || v != i) {
                state.SkipWithError("read failed");
                break;
            }
        }
        if (!reader.readblockrequirematch("Values", back.data(), kBlock_f_64, kDoubles))
            state.SkipWithError("values failed");
        static_cast<void>(reader.Close());  // a reader's close loses nothing
    }
    ::unlink(BenchPath().c_str());
}
BENCHMARK(BM_ReadBlockFile)->Unit(benchmark::kMillisecond);

} // namespace
