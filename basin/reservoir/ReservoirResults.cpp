// The result reservoir, rebuilt on a fresh model from a simulation folder: the log gives the
// grid, the petroleum cells, the formation colours, the diffusers and the steps; each view
// loads one grid of values for one step (a diffuser's concentration, the ratio of two, the
// change since the start, or the change over one step per Ma) with that step's geometry and
// pressure-temperature table.
//
// What the log reader trusts: nothing. The file is read whole (at most 128 MiB, more than any
// log of the largest grid) and every field is taken from what is left of it: columns and rows
// each 1 to 32,768 with at most 2^26 cells, 1 to 256 formations and 0 to 64 diffusers, the
// flag map's word count the grid's own, every cell's formation below the formation count,
// every name ended within its 128 bytes, at most 1,024 records. A view reads into a grid of
// its own and replaces the model's only when every value was read; the ratio of two empty
// cells is 0; a diffuser name that could lead out of the folder loads no view.
#include "basin/reservoir/ReservoirMan.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/text/CoreText.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// A grid of 2^26 cells needs 64 MiB for its formation bytes and about 8 MiB for its flags, so the
// limit leaves ample room for the remaining fields.
constexpr long kLargestLog = 128L << 20;
constexpr int kLogMaximumDiffusers = 64;

// A cursor over the log's bytes.
class LogBytes {
public:
    // Keeps a reference, not a copy: the vector must outlive the cursor and must not be resized
    // while it is in use.
    explicit LogBytes(const std::vector<unsigned char>& bytes) : bytes_(bytes) {}
    // Cannot wrap below zero, because at_ only moves after a check that enough bytes remain.
    size_t Left() const { return bytes_.size() - at_; }
    template <typename T>
    bool Take(T* value)
    {
        // A read that does not fit changes neither the value nor the cursor. The bytes are copied
        // rather than read through a cast pointer, since fields follow each other without padding
        // and may be unaligned.
        if (Left() < sizeof(T)) return false;
        std::memcpy(value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool TakeBytes(void* into, size_t n)
    {
        if (Left() < n) return false;
        std::memcpy(into, bytes_.data() + at_, n);
        at_ += n;
        return true;
    }

private:
    const std::vector<unsigned char>& bytes_;
    size_t at_ = 0;
};

// The elements start at zero. A count of 0 still allocates one element, so a null result can only
// mean that memory ran out, which the callers rely on for a log without diffusers.
template <typename T>
std::unique_ptr<T[]> NewResultArray(int64_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<size_t>(n > 0 ? n : 1)]());
}

} // namespace

// Returns 1 only if both the log and the pressure-temperature table of step 0 were read. Otherwise
// the reader's own code is passed on, which tells at which field it stopped.
int ReservoirMan::LoadTheSimulationLogFileAndBuildResultReservoir(const char* folder)
{
    const std::string path = SimulationFilePath(folder, "Simlog.sim");
    FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    if (!file) return SendCharMessage("Could not Open LogFile#");
    long size = -1;
    // If the seek or the size query fails, size is -1 and ReadTheLog refuses it.
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::rewind(file);
    const int code = ReadTheLog(file, size);
    std::fclose(file);
    if (code != 1) return code;
    return LoadThePTTableIntoNextMat(folder, 0);
}

// The fields are read in the order in which they stand in the file, into locals, and the model is
// changed only after the last one. A failure at any point therefore leaves the model as it was.
// The reads must stay in this order, as each starts where the one before ended.
int ReservoirMan::ReadTheLog(FILE* file, long size)
{
    if (size < 0 || size > kLargestLog) return kLogCountOutOfRange;
    std::vector<unsigned char> bytes;
    try {
        bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return kLogCountOutOfRange;
    }
    // A short read is refused here, so from now on the size of the vector is the number of bytes
    // really present. An empty file passes and then fails at the name with -1.
    if (std::fread(bytes.data(), 1, bytes.size(), file) != bytes.size()) return kLogCountOutOfRange;
    LogBytes in(bytes);

    char name[kReservoirNameSize];
    if (!in.TakeBytes(name, sizeof name)) return -1;
    int32_t structures = 0, columns = 0, rows = 0, formations = 0;
    if (!in.Take(&structures)) return -2;
    if (!in.Take(&columns)) return -3;
    if (!in.Take(&rows)) return -4;
    if (!in.Take(&formations)) return -5;
    double left = 0, right = 0, dx = 0, dy = 0;
    if (!in.Take(&left)) return -6;
    if (!in.Take(&right)) return -7;
    if (!in.Take(&dx)) return -8;
    if (!in.Take(&dy)) return -9;
    // These limits come before any size is computed from the counts. A grid of 32,768 by 2,048 is
    // exactly 2^26 cells and is still accepted; one more row is not.
    if (columns < 1 || rows < 1 || columns > kReservoirMaximumSide || rows > kReservoirMaximumSide ||
        int64_t{columns} * rows > kReservoirMaximumCells || formations < 1 || formations > kReservoirMaximumFormations)
        return kLogCountOutOfRange;
    const int64_t cells = int64_t{columns} * rows;
    // The model must be fresh: existing cells, formations (-18) or diffuser names (-22) are
    // refused, not replaced.
    if (reservoirCells_) return -10;
    // Nothing is allocated for more than the file still holds.
    int32_t words = 0;
    // The file holds one word more than the full words of the grid: 100 cells give 100 / 32 + 1 =
    // 4, and 64 cells give 3. The count has to match because the words are copied straight into
    // the map's storage.
    if (!in.Take(&words) || words != cells / 32 + 1 || in.Left() < static_cast<size_t>(words) * sizeof(uint32_t))
        return -11;
    int ok = 0;
    auto map = std::unique_ptr<FlagMap>(new (std::nothrow) FlagMap(columns, rows, &ok));
    if (!map || !ok) return -11;
    // The result needs no test, as the line that read the word count also checked that these bytes
    // are left.
    in.TakeBytes(map->GetPointerToTheData(), static_cast<size_t>(words) * sizeof(uint32_t));
    int32_t indices[6];
    for (int32_t& v : indices)
        if (!in.Take(&v)) return 0;
    auto red = NewResultArray<int32_t>(formations);
    if (!red) return -12;
    auto green = NewResultArray<int32_t>(formations);
    if (!green) return -13;
    auto blue = NewResultArray<int32_t>(formations);
    if (!blue) return -14;
    // Each formation takes 12 bytes, three 32-bit colour values.
    if (in.Left() < static_cast<size_t>(formations) * 12) return kLogCountOutOfRange;
    for (int i = 0; i < formations; i++) {
        if (!in.Take(&red[i])) return -15;
        if (!in.Take(&green[i])) return -16;
        if (!in.Take(&blue[i])) return -17;
    }
    if (cellFormation_) return -18;
    // One byte per cell. Checking what is left before allocating keeps a short file from causing a
    // large allocation.
    if (in.Left() < static_cast<size_t>(cells)) return -20;
    auto cellFormation = NewResultArray<uint8_t>(cells);
    if (!cellFormation) return -19;
    if (!in.TakeBytes(cellFormation.get(), static_cast<size_t>(cells))) return -20;
    // These bytes later serve as indices into tables with one entry per formation. With 3
    // formations only 0, 1 and 2 pass.
    for (int64_t k = 0; k < cells; k++)
        if (cellFormation[k] >= formations) return kLogCellFormationTooLarge;
    int32_t diffusers = 0;
    if (!in.Take(&diffusers)) return -21;
    if (diffusers < 0) return kLogCountOutOfRange;
    if (diffusers > kLogMaximumDiffusers) return kLogTooManyDiffusers;
    if (resultDiffuserNames_) return -22;
    std::unique_ptr<std::unique_ptr<char[]>[]> names(new (std::nothrow) std::unique_ptr<char[]>[diffusers > 0 ? diffusers : 1]);
    if (!names) return -23;
    auto weights = NewResultArray<double>(diffusers);
    if (!weights) return -203;
    for (int i = 0; i < diffusers; i++) {
        char text[kReservoirNameSize];
        if (!in.TakeBytes(text, sizeof text)) return -24;
        // The terminator is forced into the last byte, so a name that fills its whole field loses
        // its last character instead of running on.
        text[kReservoirNameSize - 1] = 0;
        names[i].reset(new (std::nothrow) char[kReservoirNameSize]());
        if (!names[i]) return -25;
        std::memcpy(names[i].get(), text, sizeof text);
        if (!in.Take(&weights[i])) return 0;
    }
    double fractions[9];
    for (double& v : fractions)
        if (!in.Take(&v)) return 0;
    double amount = 0, foldLength = 0;
    if (!in.Take(&amount) || !in.Take(&foldLength)) return 0;
    auto numbers = NewResultArray<int32_t>(kReservoirResultCapacity);
    if (!numbers) return -26;
    auto times = NewResultArray<double>(kReservoirResultCapacity);
    auto losses = NewResultArray<double>(kReservoirResultCapacity);
    if (!times || !losses) return -27;
    int32_t step = 0;
    if (!in.Take(&step)) return -28;
    int records = 0;
    double time = 0, total = 0;
    // Each record is a step number, a time and a loss; a negative step number ends the list. The
    // next number is read at the end of the round, so a list without its end mark fails with -31.
    while (step >= 0) {
        // The arrays have a fixed capacity, so a further record is refused before it could be
        // written past their end.
        if (records == kReservoirResultCapacity) return -29;
        double loss = 0;
        if (!in.Take(&time) || !in.Take(&loss)) return -30;
        numbers[records] = step;
        times[records] = time;
        losses[records] = loss;
        total += loss;
        records++;
        if (!in.Take(&step)) return -31;
    }

    // Everything read: the model takes it.
    std::memcpy(name_, name, sizeof name_);
    name_[kReservoirNameSize - 1] = 0;
    reservoirCount_ = structures;
    columns_ = columns;
    rows_ = rows;
    formationCount_ = formations;
    geometry_.left = left;
    geometry_.right = right;
    dx_ = dx;
    dy_ = dy;
    halfDx_ = dx / 2;
    halfDy_ = dy / 2;
    reservoirCells_ = std::move(map);
    // The file's order is first and last row of structure 1, the same for structure 2, then the
    // two contact rows.
    firstRow1_ = indices[0];
    lastRow1_ = indices[1];
    firstRow2_ = indices[2];
    lastRow2_ = indices[3];
    contactRow1_ = indices[4];
    contactRow2_ = indices[5];
    formationRed_ = std::move(red);
    formationGreen_ = std::move(green);
    formationBlue_ = std::move(blue);
    cellFormation_ = std::move(cellFormation);
    resultDiffuserNames_ = std::move(names);
    resultDiffuserMolweights_ = std::move(weights);
    resultDiffuserCount_ = diffusers;
    // The order of these pointers is the order of the nine values in the file: four fractions for
    // structure 1, four for structure 2, then the gas gravity. Moving an entry would silently
    // assign values to the wrong member.
    double* phase[9] = {&oilPhaseOilFraction1_, &gasPhaseOilFraction1_, &oilPhaseGasFraction1_,
                        &gasPhaseGasFraction1_, &oilPhaseOilFraction2_, &gasPhaseOilFraction2_,
                        &oilPhaseGasFraction2_, &gasPhaseGasFraction2_, &gasGravity_};
    for (int i = 0; i < 9; i++) *phase[i] = fractions[i];
    amountAtT0_ = amount;
    foldLength_ = foldLength;
    resultStepNumbers_ = std::move(numbers);
    resultStepTimes_ = std::move(times);
    resultStepLosses_ = std::move(losses);
    resultStepCount_ = records;
    stepCount_ = step;
    // time still holds the last record's value, so the model starts at the age of the last
    // recorded step, or at 0 if there were no records.
    reservoirTime_ = time;
    totalLoss_ = total;
    zoomFirstColumn_ = 0;
    zoomLastColumn_ = columns;
    zoomFirstRow_ = 0;
    zoomLastRow_ = rows;
    zoomMode_ = 0;
    return 1;
}

// Copies the full name field whatever the length of the text, so the caller's buffer must hold
// kReservoirNameSize bytes.
int ReservoirMan::GetResultDiffuserNameNumber(int index, char* name) const
{
    if (index < 0 || index >= resultDiffuserCount_ || !name) return 0;
    std::memcpy(name, resultDiffuserNames_[index].get(), kReservoirNameSize);
    return 1;
}

// An index outside the table, or a model without colours, gives 0 for all three parts. Each
// pointer may be null.
void ReservoirMan::GetFormationColour(int i, long* red, long* green, long* blue) const
{
    const bool in = formationRed_ && i >= 0 && i < formationCount_;
    if (red) *red = in ? formationRed_[i] : 0;
    if (green) *green = in ? formationGreen_[i] : 0;
    if (blue) *blue = in ? formationBlue_[i] : 0;
}

// On failure the grid may be left allocated with part of the values, so callers pass a grid of
// their own and drop it when false comes back.
bool ReservoirMan::ReadConcentrations(const char* path, int step, int waterEquivalent,
                                      std::unique_ptr<double[]>* grid) const
{
    char number[kRealToStrMaximum];
    realtostr(number, sizeof number, static_cast<double>(step));
    // The file name is the given path, a dash, the step number and the extension; path must
    // therefore carry the folder and diffuser name but no ending.
    const std::string file = std::string(path ? path : "") + "-" + number + ".cnc";
    if (file.size() > 255) return false;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    grid->reset(new (std::nothrow) double[cells]);
    if (!*grid) return false;
    FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return false;
    const bool read = std::fread(grid->get(), sizeof(double), cells, in) == cells;
    std::fclose(in);
    if (!read) return false;
    // Values lie column after column, so column c starts at c * rows_ and is converted as one run
    // of rows_ values.
    if (waterEquivalent)
        for (int c = 0; c < columns_; c++) ChangePetroleumToWaterConc(c, grid->get() + static_cast<size_t>(c) * rows_);
    return true;
}

// The first call of every view. It checks the grid and the diffuser index, on which the array
// accesses and sizes that follow depend, and records the step and the diffuser's molecular weight.
int ReservoirMan::PrepareView(int step, int diffuser)
{
    if (columns_ < 1 || rows_ < 1 || diffuser < 0 || diffuser >= resultDiffuserCount_) return 0;
    // A name from the log becomes part of a path: one that could leave the folder is refused.
    if (!IsUsableDiffuserName(resultDiffuserNames_[diffuser].get())) return 0;
    if (!concentration_) {
        concentration_.reset(new (std::nothrow) double[static_cast<size_t>(columns_) * rows_]());
        if (!concentration_) return SendCharMessage("Out of Memory#");
    }
    loadedStep_ = step;
    diffuserMolweight_ = resultDiffuserMolweights_[diffuser];
    return 1;
}

namespace {

std::string ResultPath(const char* folder, const char* name)
{
    return std::string(folder ? folder : "") + "/" + name;
}

} // namespace

// concentration_ must already hold the earlier step. Afterwards it holds earlier minus later, so a
// fall from 5 to 3 shows as +2.
int ReservoirMan::ShuffleInDiffuserDataChange(const char* path, int step, int waterEquivalent)
{
    std::unique_ptr<double[]> later;
    if (!concentration_ || !ReadConcentrations(path, step, waterEquivalent, &later)) return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    for (size_t k = 0; k < cells; k++) concentration_[k] -= later[k];
    return 1;
}

// concentration_ must already hold b at the same step, and path names the files of a. If the read
// fails the grid keeps b.
int ReservoirMan::ShuffleInDiffuserDataAdivAPlusB(const char* path, int step, int waterEquivalent)
{
    std::unique_ptr<double[]> a;
    if (!concentration_ || !ReadConcentrations(path, step, waterEquivalent, &a)) return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    for (size_t k = 0; k < cells; k++) {
        const double sum = a[k] + concentration_[k];
        // With a = 3 and b = 1 the cell becomes 0.75. A sum that is zero, NaN or 1e32 and more in
        // size gives 0 instead of a meaningless quotient.
        concentration_[k] = std::fabs(sum) < 1e32 && sum != 0 ? a[k] / sum : 0;
    }
    return 1;
}

int ReservoirMan::LoadTimeStep(int step, int diffuser, const char* folder, int waterEquivalent)
{
    if (!PrepareView(step, diffuser)) return 0;
    std::unique_ptr<double[]> grid;
    if (!ReadConcentrations(ResultPath(folder, resultDiffuserNames_[diffuser].get()).c_str(), step, waterEquivalent,
                            &grid))
        return 0;
    // The grid is handed over only after a complete read, so a missing or short file leaves the
    // former values in place.
    concentration_ = std::move(grid);
    if (!LoadTimeStepSpecificCoordinates(folder, step)) return 0;
    reservoirTime_ = GetResultStepTime(step);
    return 1;
}

int ReservoirMan::LoadTimeStepAdivAPlusB(int step, int a, int b, const char* folder, int waterEquivalent)
{
    if (!PrepareView(step, a) || b < 0 || b >= resultDiffuserCount_) return 0;
    std::unique_ptr<double[]> ga, gb;
    if (!ReadConcentrations(ResultPath(folder, resultDiffuserNames_[b].get()).c_str(), step, waterEquivalent, &gb) ||
        !ReadConcentrations(ResultPath(folder, resultDiffuserNames_[a].get()).c_str(), step, waterEquivalent, &ga))
        return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    // gb doubles as the result, which saves a third grid; this works because sum is taken before
    // gb[k] is overwritten.
    for (size_t k = 0; k < cells; k++) {
        const double sum = ga[k] + gb[k];
        gb[k] = std::fabs(sum) < 1e32 && sum != 0 ? ga[k] / sum : 0;
    }
    concentration_ = std::move(gb);
    if (!LoadTimeStepSpecificCoordinates(folder, step)) return 0;
    reservoirTime_ = GetResultStepTime(step);
    return 1;
}

int ReservoirMan::LoadTimeStepTotalChange(int step, int diffuser, const char* folder, int waterEquivalent)
{
    if (!PrepareView(step, diffuser)) return 0;
    const std::string path = ResultPath(folder, resultDiffuserNames_[diffuser].get());
    std::unique_ptr<double[]> start, now;
    if (!ReadConcentrations(path.c_str(), 0, waterEquivalent, &start) ||
        !ReadConcentrations(path.c_str(), step, waterEquivalent, &now))
        return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    // Start minus now, so a cell that has lost concentration is positive. For step 0 both grids
    // come from the same file and the finite values cancel to zero.
    for (size_t k = 0; k < cells; k++) start[k] -= now[k];
    concentration_ = std::move(start);
    if (!LoadTimeStepSpecificCoordinates(folder, step)) return 0;
    reservoirTime_ = GetResultStepTime(step);
    return 1;
}

int ReservoirMan::LoadTimeStepDeltaChange(int step, int diffuser, const char* folder, int waterEquivalent)
{
    // Step 0 has no predecessor to compare with. The upper limit is needed because step also
    // indexes resultStepTimes_ below, where record n is taken as step n.
    if (step <= 0 || step >= resultStepCount_) return 0;
    if (!PrepareView(step, diffuser)) return 0;
    const std::string path = ResultPath(folder, resultDiffuserNames_[diffuser].get());
    std::unique_ptr<double[]> before, now;
    if (!ReadConcentrations(path.c_str(), step - 1, waterEquivalent, &before) ||
        !ReadConcentrations(path.c_str(), step, waterEquivalent, &now))
        return 0;
    // Times are ages that fall from step to step, so the earlier one minus the later one is
    // positive. From 10 to 8 the span is 2, and a drop from 5 to 4 becomes 0.5 per Ma.
    const double span = resultStepTimes_[step - 1] - resultStepTimes_[step];
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    for (size_t k = 0; k < cells; k++) before[k] = (before[k] - now[k]) / span;
    concentration_ = std::move(before);
    if (!LoadTimeStepSpecificCoordinates(folder, step)) return 0;
    reservoirTime_ = GetResultStepTime(step);
    return 1;
}

// Divides in place, so every further call divides again. After ShuffleInDiffuserDataChange, with t
// the time between the two steps, it yields a rate like that of LoadTimeStepDeltaChange. t must
// not be 0.
void ReservoirMan::NormalizeDataToPerUnitTime(double t)
{
    if (!concentration_) return;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    for (size_t k = 0; k < cells; k++) concentration_[k] /= t;
}

// Covers the whole grid, water cells included. The size check ensures there is at least one
// element, without which the iterators could not be dereferenced.
int ReservoirMan::GetReservoirMaxMinConc(double* minimum, double* maximum) const
{
    if (!concentration_ || columns_ < 1 || rows_ < 1) return 0;
    const size_t cells = static_cast<size_t>(columns_) * rows_;
    const auto [low, high] = std::minmax_element(concentration_.get(), concentration_.get() + cells);
    if (minimum) *minimum = *low;
    if (maximum) *maximum = *high;
    return 1;
}

// Looks only at flagged petroleum cells. Without such a cell, or without a grid, the start values
// remain and low ends above high, yet 1 is returned; a caller can recognise this by comparing the
// two.
int ReservoirMan::GetReservoirMaxMinConcPETROLEUM(double* minimum, double* maximum) const
{
    double low = 1e32, high = -1e32;
    for (int c = 0; concentration_ && reservoirCells_ && c < columns_; c++)
        for (int r = 0; r < rows_; r++)
            if (reservoirCells_->GetBit(c, r)) {
                low = std::min(low, Cell(c, r));
                high = std::max(high, Cell(c, r));
            }
    // Widens the range by about one percent at each end. The second line uses the already lowered
    // low: 0 to 100 becomes -1 to 101.01.
    low -= (high - low) / 100;
    high += (high - low) / 100;
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
    return 1;
}

// Hands out what one of the LoadMinMaxValuet0 methods stored, so one of them has to run first.
int ReservoirMan::GetReservoirMaxMinConcAtt0(double* minimum, double* maximum) const
{
    if (minimum) *minimum = minConcAtT0_;
    if (maximum) *maximum = maxConcAtT0_;
    return 1;
}

// Passing loadedStep_ back to PrepareView keeps the recorded step. The step 0 values, read without
// conversion to water equivalent, stay in concentration_, so the view to be shown has to be loaded
// after this call.
int ReservoirMan::LoadMinMaxValuet0ForTheSingleDiffuser(int diffuser, const char* folder)
{
    if (!PrepareView(loadedStep_, diffuser)) return 0;
    std::unique_ptr<double[]> grid;
    if (!ReadConcentrations(ResultPath(folder, resultDiffuserNames_[diffuser].get()).c_str(), 0, 0, &grid)) return 0;
    concentration_ = std::move(grid);
    return GetReservoirMaxMinConc(&minConcAtT0_, &maxConcAtT0_);
}

// Reads nothing. Both limits become -1 in place of a range at the start, and
// GetReservoirMaxMinConcAtt0 then returns that pair.
int ReservoirMan::LoadMinMaxValuet0ForTheAdivAPlusB(int, int, const char*)
{
    minConcAtT0_ = maxConcAtT0_ = -1;
    return 1;
}

// As for the ratio, no range at the start is worked out and both limits are set to -1.
int ReservoirMan::LoadMinMaxValuet0ForTheLoss(int, const char*)
{
    minConcAtT0_ = maxConcAtT0_ = -1;
    return 1;
}
