// The buffer files of a simulation folder, written by a run and read back as outside input:
// per diffuser and step "<diffuser>-<n>.cnc" (the concentration grid, column by column,
// float64) and "<diffuser>-<n>.dcf" (per column the horizontal, then the vertical
// coefficient, float32); per step "PT-<n>.ptb" (per column temperatures, then pressures,
// float32) and "TS-<n>.tsp" (ten float64 of the geometry).
//
// What a reader trusts: nothing but the model's own grid size. Each file is read whole into
// buffers of exactly the size its layout gives for that grid; a missing or short file fails
// and leaves the model's grids as they were. A path is the folder, "/" and the file name;
// one longer than 255 bytes is refused as a missing file with a message.
#include "basin/reservoir/ReservoirMan.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/text/CoreText.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

static_assert(std::endian::native == std::endian::little, "the simulation files are little-endian");

namespace {

constexpr size_t kReservoirMaximumPath = 255;

// The path of `name` + the step's "%g" + `suffix` after `base` (a folder and "/", or a
// diffuser's path and "-"); empty after a message when it is longer than 255 bytes.
std::string StepFilePath(const char* base, const char* name, int step, const char* suffix)
{
    char number[kRealToStrMaximum];
    realtostr(number, sizeof number, static_cast<double>(step));
    std::string path = std::string(base ? base : "") + name + number + suffix;
    if (path.size() > kReservoirMaximumPath) {
        SendCharMessage("Reservoir file path too long: ", path.c_str());
        SendCharMessage("#");
        return {};
    }
    return path;
}

std::string FolderFile(const char* folder, const char* prefix, int step, const char* suffix)
{
    return StepFilePath((std::string(folder ? folder : "") + "/").c_str(), prefix, step, suffix);
}

std::string DiffuserFile(const char* path, int step, const char* suffix)
{
    return StepFilePath(path, "-", step, suffix);
}

FILE* OpenFile(const std::string& path, const char* mode)
{
    return path.empty() ? nullptr : std::fopen(path.c_str(), mode);
}

// Reads exactly `count` items of T; false on a short read.
template <typename T>
bool ReadItems(FILE* file, T* items, size_t count)
{
    return std::fread(items, sizeof(T), count, file) == count;
}

template <typename T>
bool WriteItems(FILE* file, const T* items, size_t count)
{
    return std::fwrite(items, sizeof(T), count, file) == count;
}

// A file of per-column pairs of float32 runs, read whole into `pairs` (uninitialised: only a
// complete read is ever used). `which` names the run that fell short: 1 a column's first, 2
// its second.
bool ReadColumnPairs(FILE* file, int columns, int rows, std::unique_ptr<float[]>* pairs, int* which)
{
    const size_t count = 2 * static_cast<size_t>(columns) * rows;
    pairs->reset(new (std::nothrow) float[count]);
    if (!*pairs) return *which = 1, false;
    const size_t read = std::fread(pairs->get(), sizeof(float), count, file);
    if (read == count) return true;
    *which = (read / static_cast<size_t>(rows)) % 2 == 0 ? 1 : 2;
    return false;
}

// Per-column writes of a few kilobytes each go out in large blocks.
class WriteBuffer {
public:
    explicit WriteBuffer(FILE* file) : block_(new (std::nothrow) char[kSize])
    {
        if (block_) std::setvbuf(file, block_.get(), _IOFBF, kSize);
    }

private:
    static constexpr size_t kSize = size_t{1} << 18;
    std::unique_ptr<char[]> block_;
};

bool WriteColumnPairs(FILE* file, int columns, int rows, const SingleMatrixPlain* a, const SingleMatrixPlain* b)
{
    for (int c = 0; c < columns; c++)
        if (!WriteItems(file, a->matrix[c], rows) || !WriteItems(file, b->matrix[c], rows)) return false;
    return true;
}

// The runs of a complete read into their grids' columns.
void CopyIntoGrids(const float* pairs, int columns, int rows, SingleMatrixPlain* a, SingleMatrixPlain* b)
{
    const size_t run = static_cast<size_t>(rows);
    for (int c = 0; c < columns; c++) {
        std::memcpy(a->matrix[c], pairs + 2 * c * run, sizeof(float) * run);
        std::memcpy(b->matrix[c], pairs + (2 * c + 1) * run, sizeof(float) * run);
    }
}

} // namespace

std::string ReservoirMan::SimulationFilePath(const char* folder, const char* name)
{
    const std::string path = std::string(folder ? folder : "") + "/" + (name ? name : "");
    if (path.size() <= kReservoirMaximumPath) return path;
    SendCharMessage("Reservoir file path too long: ", path.c_str());
    SendCharMessage("#");
    return {};
}

int ReservoirMan::IsUsableDiffuserName(const char* name)
{
    bool usable = name && *name && std::strcmp(name, ".") != 0 && std::strcmp(name, "..") != 0;
    for (const char* p = name; usable && *p; p++)
        if (*p == '/' || static_cast<unsigned char>(*p) < 0x20 || *p == 0x7f) usable = false;
    if (usable) return 1;
    SendCharMessage("Diffuser name not usable as a file name: ", name ? name : "");
    SendCharMessage("#");
    return 0;
}

double ReservoirMan::GetConcentration(int column, int row) const
{
    if (!concentration_ || column < 0 || column >= columns_ || row < 0 || row >= rows_) return 0;
    return concentration_[int64_t{column} * rows_ + row];
}

void ReservoirMan::SetConcentration(int column, int row, double value)
{
    if (!concentration_ || column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    concentration_[int64_t{column} * rows_ + row] = value;
}

int ReservoirMan::ShuffleInDiffuserData(const char* path, int step, int mode)
{
    if (mode < 0 || mode > 2) return 1;
    if (!concentration_ || !temperatureGrid_ || !pressureGrid_) return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    // Both files are read whole before either is taken in: the concentrations into storage
    // that then replaces the model's, the coefficients into one block copied to the grids.
    std::unique_ptr<double[]> concentration;
    std::unique_ptr<float[]> pairs;
    if (mode == 0 || mode == 1) {
        FILE* file = OpenFile(DiffuserFile(path, step, ".cnc"), "rb");
        if (!file) return 0;
        concentration.reset(new (std::nothrow) double[cells]);
        const bool read = concentration && ReadItems(file, concentration.get(), cells);
        std::fclose(file);
        if (!read) return 0;
    }
    if (mode == 0 || mode == 2) {
        FILE* file = OpenFile(DiffuserFile(path, step, ".dcf"), "rb");
        if (!file) return 0;
        int which = 0;
        const bool read = ReadColumnPairs(file, columns_, rows_, &pairs, &which);
        std::fclose(file);
        if (!read) return 0;
    }
    if (concentration) concentration_.swap(concentration);
    if (pairs) CopyIntoGrids(pairs.get(), columns_, rows_, temperatureGrid_.get(), pressureGrid_.get());
    return 1;
}

int ReservoirMan::ShuffleOutDiffuserData(const char* path, int step, int mode)
{
    if (mode < 0 || mode > 2) return 1;
    if (!concentration_ || !temperatureGrid_ || !pressureGrid_) return 0;
    if (mode == 0 || mode == 1) {
        FILE* file = OpenFile(DiffuserFile(path, step, ".cnc"), "wb");
        if (!file) return 0;
        const bool written = WriteItems(file, concentration_.get(), static_cast<size_t>(columns_) * rows_);
        if ((std::fclose(file) != 0) || !written) return 0;
    }
    if (mode == 0 || mode == 2) {
        FILE* file = OpenFile(DiffuserFile(path, step, ".dcf"), "wb");
        if (!file) return 0;
        const WriteBuffer buffer(file);
        const bool written = WriteColumnPairs(file, columns_, rows_, temperatureGrid_.get(), pressureGrid_.get());
        if ((std::fclose(file) != 0) || !written) return 0;
    }
    return 1;
}

int ReservoirMan::MakeNextGrids()
{
    int ok = 0;
    if (!nextTemperatureGrid_) {
        nextTemperatureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns_, rows_, &ok));
        if (!nextTemperatureGrid_ || !ok) {
            nextTemperatureGrid_.reset();
            return SendCharMessage("Mem err TAtNextTime#");
        }
    }
    if (!nextPressureGrid_) {
        nextPressureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns_, rows_, &ok));
        if (!nextPressureGrid_ || !ok) {
            nextPressureGrid_.reset();
            return SendCharMessage("Mem err PAtNextTime#");
        }
    }
    return 1;
}

int ReservoirMan::ReadThePTTable(const char* folder, int step, SingleMatrixPlain* temperatureGrid,
                                 SingleMatrixPlain* pressureGrid)
{
    FILE* file = OpenFile(FolderFile(folder, "PT-", step, ".ptb"), "rb");
    if (!file) return 0;
    std::unique_ptr<float[]> pairs;
    int which = 0;
    const bool read = ReadColumnPairs(file, columns_, rows_, &pairs, &which);
    std::fclose(file);
    if (!read) return -which;
    CopyIntoGrids(pairs.get(), columns_, rows_, temperatureGrid, pressureGrid);
    return 1;
}

int ReservoirMan::LoadThePTTableIntoNextMat(const char* folder, int step)
{
    if (columns_ < 1 || rows_ < 1 || !MakeNextGrids()) return 0;
    switch (ReadThePTTable(folder, step, nextTemperatureGrid_.get(), nextPressureGrid_.get())) {
    case 1: return 1;
    case 0: return SendCharMessage("File buffer (PT) open error#");
    case -1: return SendCharMessage("File buffer read error TEMP#");
    default: return SendCharMessage("File buffer read error PRESSURE#");
    }
}

int ReservoirMan::DumpThePTTable(const char* folder, int step, const SingleMatrixPlain* temperature,
                                 const SingleMatrixPlain* pressure) const
{
    if (!temperature || !pressure) return 0;
    FILE* file = OpenFile(FolderFile(folder, "PT-", step, ".ptb"), "wb");
    if (!file) return 0;
    const WriteBuffer buffer(file);
    const bool written = WriteColumnPairs(file, columns_, rows_, temperature, pressure);
    return std::fclose(file) == 0 && written ? 1 : 0;
}

int ReservoirMan::DumpTimeStepSpecificCoordinates(const char* folder, int step)
{
    FILE* file = OpenFile(FolderFile(folder, "TS-", step, ".tsp"), "wb");
    if (!file) return SendCharMessage("Could not Open LogFile#");
    const ReservoirGeometry& g = geometry_;
    const double values[10] = {g.top,         g.bottom,  g.spillX1,      g.spillDepth1, g.crestX1,
                               g.crestDepth1, g.spillX2, g.spillDepth2, g.crestX2,     g.crestDepth2};
    const bool written = WriteItems(file, values, 10);
    return std::fclose(file) == 0 && written ? 1 : 0;
}

int ReservoirMan::LoadTimeStepSpecificCoordinates(const char* folder, int step)
{
    if (columns_ < 1 || rows_ < 1) return 0;
    FILE* file = OpenFile(FolderFile(folder, "TS-", step, ".tsp"), "rb");
    if (!file) return SendCharMessage("Could not Open LogFile#");
    double values[10];
    const bool read = ReadItems(file, values, 10);
    std::fclose(file);
    if (!read) return 0;
    if (!MakeNextGrids()) return 0;
    const int table = ReadThePTTable(folder, step, nextTemperatureGrid_.get(), nextPressureGrid_.get());
    if (table == 0) return SendCharMessage("File buffer open error#");
    if (table < 0) return SendCharMessage("File buffer read tsc error#");
    ReservoirGeometry& g = geometry_;
    double* fields[10] = {&g.top,         &g.bottom,  &g.spillX1,      &g.spillDepth1, &g.crestX1,
                          &g.crestDepth1, &g.spillX2, &g.spillDepth2, &g.crestX2,     &g.crestDepth2};
    for (int i = 0; i < 10; i++) *fields[i] = values[i];
    return 1;
}
