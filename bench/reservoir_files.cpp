// The reservoir run's buffer files of one step: a diffuser's concentration file (a float64
// a cell) and its coefficient file (per column the horizontal then the vertical
// coefficients, float32 in pairs) written and read back, over 100 × 100, 316 × 316 and
// 1000 × 1000 cells (10^4, 10^5 and 10^6). Items are cells.
//
// The peer, bench/peers/reservoir_files.py, writes and reads the same bytes with numpy's
// tofile and fromfile; run it right after and read the two as a ratio (goal: at most 1.5 ×):
//
//     build/run/quorel_bench --benchmark_filter=ReservoirFiles
//     /usr/bin/python3 bench/peers/reservoir_files.py
#include "basin/reservoir/ReservoirMan.h"
#include "bench/BenchFiles.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

void BM_ReservoirFilesWriteAndRead(benchmark::State& state)
{
    if (!CreateTheGlobalFlagRecords()) std::abort();
    const int side = (int)state.range(0);
    int ok = 0;
    ReservoirMan model(&ok);
    if (!model.MakeSolverGrid(side, side, 10, 5)) std::abort();
    for (int c = 0; c < side; c++)
        for (int r = 0; r < side; r++) {
            model.GetTemperatureGrid()->matrix[c][r] = float(1e-9 * (1 + ((2 * c + 7 * r) % 5) / 2.0));
            model.GetPressureGrid()->matrix[c][r] = float(1e-9 * (1 + ((3 * c + 5 * r) % 7) / 4.0));
            model.SetConcentration(c, r, 0.001 * ((c + r) % 11));
        }
    const std::string path = BenchFolderFor("reservoir-files") + "/C1";
    for (auto _ : state) {
        if (!model.ShuffleOutDiffuserData(path.c_str(), 3, 0) || !model.ShuffleInDiffuserData(path.c_str(), 3, 0))
            state.SkipWithError("the buffer files failed");
    }
    state.SetItemsProcessed(state.iterations() * (int64_t)side * side);
    state.SetBytesProcessed(state.iterations() * (int64_t)side * side * 2 * (8 + 8));
}

}  // namespace

BENCHMARK(BM_ReservoirFilesWriteAndRead)->Arg(100)->Arg(316)->Arg(1000)->Unit(benchmark::kMillisecond);
