// The buffer files of a simulation folder come from a folder anyone may have written: any
// bytes, cut into a concentration file, a coefficient file, a temperature-pressure table and
// a geometry snapshot of fuzzed lengths, must be read whole by a reservoir model of a fixed
// 8 × 6 grid or refused with the model's concentrations, coefficient grids, next-state
// grids and geometry as they were.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "basin/reservoir/ReservoirMan.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "foundation/numeric/BitMapsAndArrays.h"

namespace {

constexpr int kBufferFuzzColumns = 8, kBufferFuzzRows = 6;

// Everything a refused read must leave alone.
struct BufferModelState {
    std::vector<double> concentration;
    std::vector<float> grids;
    ReservoirGeometry geometry;
};

BufferModelState StateOf(const ReservoirMan& model)
{
    BufferModelState s;
    for (int c = 0; c < kBufferFuzzColumns; c++)
        for (int r = 0; r < kBufferFuzzRows; r++) s.concentration.push_back(model.GetConcentration(c, r));
    for (SingleMatrixPlain* grid : {model.GetTemperatureGrid(), model.GetPressureGrid(), model.GetNextTemperatureGrid(),
                                    model.GetNextPressureGrid()})
        for (int c = 0; grid && c < kBufferFuzzColumns; c++)
            for (int r = 0; r < kBufferFuzzRows; r++) s.grids.push_back(grid->matrix[c][r]);
    s.geometry = model.GetGeometry();
    return s;
}

bool SameState(const BufferModelState& a, const BufferModelState& b)
{
    return std::memcmp(a.concentration.data(), b.concentration.data(), a.concentration.size() * sizeof(double)) == 0 &&
           a.grids.size() == b.grids.size() &&
           std::memcmp(a.grids.data(), b.grids.data(), a.grids.size() * sizeof(float)) == 0 &&
           std::memcmp(&a.geometry, &b.geometry, sizeof a.geometry) == 0;
}

void WriteBytes(const std::string& path, const uint8_t* data, size_t size)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    FuzzScratchFolderWithPreferences("reservoir-buffers");
    const std::string folder = FuzzScratchFolder("reservoir-buffers");
    // The four files in turn, each a 16-bit little-endian length and that many bytes (fewer
    // when the input ends).
    const char* names[4] = {"/F-0.cnc", "/F-0.dcf", "/PT-0.ptb", "/TS-0.tsp"};
    size_t at = 0;
    for (const char* name : names) {
        size_t length = 0;
        if (at + 2 <= size) length = data[at] | size_t(data[at + 1]) << 8, at += 2;
        length = std::min(length, size - std::min(at, size));
        WriteBytes(folder + name, data + at, length);
        at += length;
    }
    int ok = 0;
    ReservoirMan model(&ok);
    if (!ok || model.MakeSolverGrid(kBufferFuzzColumns, kBufferFuzzRows, 10, 10) != 1) return 0;
    for (int c = 0; c < kBufferFuzzColumns; c++)
        for (int r = 0; r < kBufferFuzzRows; r++) model.SetConcentration(c, r, 0.25 + c + 0.5 * r);
    const std::string diffuser = folder + "/F";
    for (int mode = 0; mode < 3; mode++) {
        const BufferModelState before = StateOf(model);
        if (model.ShuffleInDiffuserData(diffuser.c_str(), 0, mode) != 1 && !SameState(before, StateOf(model))) std::abort();
    }
    BufferModelState before = StateOf(model);
    if (model.LoadThePTTableIntoNextMat(folder.c_str(), 0) != 1 && !SameState(before, StateOf(model))) std::abort();
    before = StateOf(model);
    if (model.LoadTimeStepSpecificCoordinates(folder.c_str(), 0) != 1 && !SameState(before, StateOf(model))) std::abort();
    return 0;
}
