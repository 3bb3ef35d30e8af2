// A simulation log comes from a folder anyone may have written: any bytes, read as
// "Simlog.sim" into a fresh reservoir model, must end in a result reservoir or a refusal with
// nothing written outside its fields, and a result reservoir must then load every view of
// every step over the buffer files of a fixed run (a 20 × 10 grid of the diffusers C1 and
// nC5 over five steps, which a log of another grid reads short), each view ending in its
// grid or in 0 with the grid as it was.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include <sys/stat.h>

#include "basin/reservoir/ReservoirMan.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"

namespace {

constexpr int kReservoirFuzzColumns = 20, kReservoirFuzzRows = 10, kReservoirFuzzSteps = 5;

void WriteFloats(const std::string& path, const std::vector<float>& values)
{
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(values.data(), sizeof(float), values.size(), f);
        std::fclose(f);
    }
}

// The fixed run's buffer files, written once.
const std::string& ReservoirFuzzFolder()
{
    static const std::string folder = [] {
        const std::string f = FuzzScratchFolder("reservoir") + "/sim";
        ::mkdir(f.c_str(), 0700);
        const size_t cells = size_t(kReservoirFuzzColumns) * kReservoirFuzzRows;
        for (int step = 0; step <= kReservoirFuzzSteps; step++) {
            const std::string n = std::to_string(step);
            std::vector<float> table(2 * cells);
            for (size_t k = 0; k < table.size(); k++) table[k] = float(20 + k % 50 + step);
            WriteFloats(f + "/PT-" + n + ".ptb", table);
            const double geometry[10] = {100, 1100, 1000, 900, 0, 700, 3000, -1e32, 3000, -1e32};
            if (FILE* out = std::fopen((f + "/TS-" + n + ".tsp").c_str(), "wb")) {
                std::fwrite(geometry, sizeof(double), 10, out);
                std::fclose(out);
            }
            for (const char* d : {"C1", "nC5"}) {
                std::vector<double> c(cells);
                for (size_t k = 0; k < cells; k++) c[k] = 0.5 / (1 + step + k % 7);
                if (FILE* out = std::fopen((f + "/" + d + "-" + n + ".cnc").c_str(), "wb")) {
                    std::fwrite(c.data(), sizeof(double), cells, out);
                    std::fclose(out);
                }
            }
        }
        return f;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    FuzzScratchFolderWithPreferences("reservoir");
    const std::string& folder = ReservoirFuzzFolder();
    if (FILE* log = std::fopen((folder + "/Simlog.sim").c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, log);
        std::fclose(log);
    }
    int ok = 0;
    ReservoirMan model(&ok);
    if (!ok || model.LoadTheSimulationLogFileAndBuildResultReservoir(folder.c_str()) != 1) return 0;
    const int steps = std::min(model.GetNumberOfResultTimesteps(), kReservoirFuzzSteps + 2);
    const int diffusers = model.GetNumberOfResultDiffusers();
    for (int step = 0; step < steps; step++)
        for (int d = 0; d < diffusers && d < 3; d++) {
            model.LoadTimeStep(step, d, folder.c_str(), step % 2);
            model.LoadTimeStepAdivAPlusB(step, d, (d + 1) % diffusers, folder.c_str(), 0);
            model.LoadTimeStepTotalChange(step, d, folder.c_str(), 1);
            model.LoadTimeStepDeltaChange(step, d, folder.c_str(), 0);
            double low = 0, high = 0;
            model.GetReservoirMaxMinConc(&low, &high);
            model.GetReservoirMaxMinConcPETROLEUM(&low, &high);
        }
    if (diffusers > 0) model.LoadMinMaxValuet0ForTheSingleDiffuser(0, folder.c_str());
    return 0;
}
