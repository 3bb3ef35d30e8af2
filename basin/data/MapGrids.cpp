// Map grids: the holder, its grids in memory and in their grid files, and the master file.
#include "basin/data/MapGrids.h"

#include "foundation/files/FileObject.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

static_assert(std::endian::native == std::endian::little, "the grid file layouts are little-endian");

namespace {

// Fifteen characters and the closing zero fill the 16 bytes, so sizeof covers the zero too: it is
// written and compared as part of the tag.
constexpr char kMasterTag[16] = "Bma.Version.001";

// Text cut to at most limit bytes without splitting a UTF-8 sequence.
std::string CutWhole(const char* text, size_t limit)
{
    std::string s = text ? text : "";
    if (s.size() <= limit) return s;
    // When the first byte dropped continues a sequence, the cut moves back to that sequence's lead
    // byte. With limit 63 and a two-byte character at bytes 62 and 63, s[63] is a continuation
    // byte, so cut becomes 62 and the whole character goes.
    size_t cut = limit;
    while (cut > 0 && ((unsigned char)s[cut] & 0xC0) == 0x80) --cut;
    s.resize(cut);
    return s;
}

// Whether nx by ny grids of floats can be held: both above 0 and 4·nx·ny within 32 bits.
bool SizesFit(long long nx, long long ny)
{
    // Each side is bounded before the multiplication, so the product cannot overflow long long.
    // The limit is 536,870,911 nodes: 23170 by 23170 (536,848,900) fits, 23171 by 23171
    // (536,895,241) does not.
    return nx > 0 && ny > 0 && nx <= INT32_MAX && ny <= INT32_MAX && nx * ny <= INT32_MAX / 4;
}

// Appends the object's own bytes, so the type of v sets the width in the file. Callers cast counts
// to int32_t because long is 8 bytes on some platforms.
template <typename T>
void PutGridField(std::vector<unsigned char>* bytes, const T& v)
{
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    bytes->insert(bytes->end(), p, p + sizeof v);
}

template <typename T>
T TakeGridField(const unsigned char* bytes)
{
    T v;
    // Copied rather than read through a cast pointer, since fields such as the double at header
    // offset 92 need not be aligned for their type.
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// Writes the bytes over path through a temporary: 1 when the new file took its place.
int ReplaceWith(const char* path, const std::vector<unsigned char>& bytes)
{
    const OSErr err = SafeReplaceFile(path, [&](int refNum) {
        FileObject out(refNum);
        // An empty vector's data() may be null, so with no bytes the writer is not called.
        return bytes.empty() ? 1 : out.WriteBufferToFileNew(0, bytes.data(), bytes.size());
    });
    return err == noErr ? 1 : 0;
}

// Whether the master file at path is exactly as long as n grids of nx by ny nodes make it.
bool MasterFileHolds(const char* path, long long n, long long nx, long long ny)
{
    // SizesFit comes first so that the divisor is positive and does not overflow. Dividing instead
    // of multiplying bounds n before n · (72 + 4·nx·ny) is formed further down.
    if (n <= 0 || !SizesFit(nx, ny) || n > INT32_MAX / (72 + 4 * nx * ny)) return false;
    int made = 0;
    FileObject file(path, &made);
    if (!made || !file.OpenBinaryFileForRead()) return false;
    const long long size = file.NumberOfBytesInFile();
    file.CloseFile();
    // Two grids of 3 by 4 nodes make 124 + 8·7 + 2·(72 + 48) = 420 bytes; one byte more or less is
    // refused.
    return size == kMasterHeaderSize + 8 * (nx + ny) + n * (72 + 4 * nx * ny);
}

}   // namespace

// ---------------------------------------------------------------------------- construction

int GridHolder::Allocate(int capacity, long nx, long ny)
{
    // A capacity of 0 is accepted and gives a holder that refuses every grid. The arrays for the
    // slots get their full length here, so adding a grid later only fills a slot and never grows
    // them.
    if (capacity < 0 || !SizesFit(nx, ny)) return 0;
    try {
        grids_.assign((size_t)capacity, nullptr);
        xNodes_.assign((size_t)nx, 0.0);
        yNodes_.assign((size_t)ny, 0.0);
        locks_.assign((size_t)capacity, 0);
        fillDirections_.assign((size_t)capacity, 0);
        ages_.assign((size_t)capacity, 0.0);
        gridNames_.assign((size_t)capacity, std::string());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Set after every array has its length. When a constructor's allocation fails, these stay 0,
    // and AllocateGrid and InsertThisGrid then refuse to work.
    capacity_ = capacity;
    nx_ = nx;
    ny_ = ny;
    return 1;
}

// The result comes back through ok, which must not be null; the object exists even when *ok is 0.
// A null name counts as an empty one.
GridHolder::GridHolder(int capacity, long nx, long ny, const char* name, int* ok)
{
    *ok = 0;
    const std::string cut = CutWhole(name, kGridNameSize - 1);
    std::memcpy(name_, cut.c_str(), cut.size() + 1);
    *ok = Allocate(capacity, nx, ny);
}

GridHolder::GridHolder(const char* name, int* ok)
{
    *ok = 0;
    const std::string cut = CutWhole(name, kGridNameSize - 1);
    std::memcpy(name_, cut.c_str(), cut.size() + 1);
    long nx = 0, ny = 0;
    // Besides reading the counts, this call puts the master file's name in fileName_, which the
    // size check below uses.
    const int n = GetMasterFileInformation(&nx, &ny);
    // The header's counts are believed only when the file holds that many grids: the
    // arrays are sized by them before the grids are read.
    if (n <= 0 || n > INT_MAX / 2 || !MasterFileHolds(fileName_, n, nx, ny)) return;
    // Twice the stored number leaves room for as many new grids: a file of 5 gives 10 slots. The
    // bound on n above keeps 2 * n within int.
    if (!Allocate(2 * n, nx, ny)) return;
    *ok = Load() == 1 ? 1 : 0;
}

// Frees the grids without writing them, so values changed since the last save are lost. Slots that
// are empty or swapped out hold null, which FreeGrid passes over.
GridHolder::~GridHolder()
{
    for (SFPGrid grid : grids_) FreeGrid(grid);
}

// Nodes lie at the centres of nx by ny equal cells, not on the edges of the rectangle. For xmin 0,
// xmax 100 and 4 nodes they are 12.5, 37.5, 62.5 and 87.5.
void GridHolder::WorldCoordinates(double xmin, double ymin, double xmax, double ymax)
{
    xmin_ = xmin;
    ymin_ = ymin;
    xmax_ = xmax;
    ymax_ = ymax;
    for (long i = 0; i < nx_; ++i) xNodes_[(size_t)i] = xmin + (i + 0.5) * (xmax - xmin) / nx_;
    for (long j = 0; j < ny_; ++j) yNodes_[(size_t)j] = ymin + (j + 0.5) * (ymax - ymin) / ny_;
}

int GridHolder::SetGridAge(int index, double age)
{
    if (!CheckIndex(index)) return 0;
    ages_[(size_t)index] = age;
    return 1;
}

// An index outside gives 0, the same as a grid whose age was never set.
double GridHolder::GetGridAge(int index) const { return CheckIndex(index) ? ages_[(size_t)index] : 0; }

GridHolder* GridHolder::SetSaturaionAndLightness(double saturation, double lightness)
{
    saturation_ = saturation;
    lightness_ = lightness;
    return this;
}

// A locked grid is not written to its grid file and not swapped out: WriteGridFile refuses it and
// UnloadAllGrids passes over it. The lock is a flag, not a count, so one UnLock undoes several
// Locks. Delete does not look at it.
int GridHolder::Lock(int index)
{
    if (!CheckIndex(index)) return -1;
    locks_[(size_t)index] = 1;
    return index;
}

int GridHolder::UnLock(int index)
{
    if (!CheckIndex(index)) return -1;
    locks_[(size_t)index] = 0;
    return index;
}

// Drops only the values in memory. The slot, its name and its age stay and count_ does not change,
// so other indexes keep their meaning and Load(index) can bring the grid back from its file.
void GridHolder::Delete(int index)
{
    if (!CheckIndex(index)) return;
    FreeGrid(grids_[(size_t)index]);
    grids_[(size_t)index] = nullptr;
}

// Holder "map" with grid "top" gives "map_top.bmf". The name goes into fileName_, which the grid
// files and the master file share, so each call replaces the name built before; on refusal the old
// one stays.
int GridHolder::SetFilenameToIDsbmf(int index)
{
    if (!CheckIndex(index)) return 0;
    const std::string name = std::string(name_) + "_" + gridNames_[(size_t)index] + ".bmf";
    if (name.size() >= kGridFileNameSize) return 0;
    std::memcpy(fileName_, name.c_str(), name.size() + 1);
    return 1;
}

int GridHolder::SetFilenameToGridHolderMaster()
{
    const std::string name = std::string(name_) + ".bma";
    if (name.size() >= kGridFileNameSize) return 0;
    std::memcpy(fileName_, name.c_str(), name.size() + 1);
    return 1;
}

// ---------------------------------------------------------------------------- grids

SFPGrid GridHolder::AllocateGrid() const
{
    // Also refuses a holder whose own allocation failed, since its nx_ and ny_ are 0.
    if (!SizesFit(nx_, ny_)) return nullptr;
    auto** grid = new (std::nothrow) float*[(size_t)nx_];
    if (!grid) return nullptr;
    // All nodes lie in one block owned by grid[0], which lets the file code read or write them in
    // a single call. The floats are not initialised; whoever asks for the grid must fill them.
    grid[0] = new (std::nothrow) float[(size_t)(nx_ * ny_)];
    if (!grid[0]) {
        delete[] grid;
        return nullptr;
    }
    // The other columns point into the block: with ny 4 they start at floats 4, 8, 12 and so on.
    for (long i = 1; i < nx_; ++i) grid[i] = grid[0] + i * ny_;
    return grid;
}

void GridHolder::FreeGrid(SFPGrid grid)
{
    if (!grid) return;
    // The block must go before the pointer array that holds its address. The other columns own
    // nothing.
    delete[] grid[0];
    delete[] grid;
}

// The source must have nx_ columns of ny_ doubles. The new grid belongs to the caller, who either
// passes it to InsertThisGrid or releases it with FreeGrid.
SFPGrid GridHolder::CopyDFPIntoNewSFPGrid(double** values) const
{
    if (!values) return nullptr;
    SFPGrid grid = AllocateGrid();
    if (!grid) return nullptr;
    for (long i = 0; i < nx_; ++i)
        for (long j = 0; j < ny_; ++j) grid[i][j] = (float)values[i][j];
    return grid;
}

int GridHolder::NewGrid(const char* gridName)
{
    if (count_ >= capacity_) return -1;
    SFPGrid grid = AllocateGrid();
    if (!grid) return -1;
    const int index = InsertThisGrid(grid, gridName);
    // A refused grid still belongs to the caller of InsertThisGrid, so it is released here.
    if (index < 0) FreeGrid(grid);
    return index;
}

// On success the holder takes ownership of the grid and later frees it; on −1 the caller keeps it.
// The grid must be laid out as AllocateGrid does it, because FreeGrid and the file code rely on
// the single block behind grid[0].
int GridHolder::InsertThisGrid(SFPGrid grid, const char* gridName)
{
    if (count_ >= capacity_ || !grid) return -1;
    try {
        // The name comes first because it is the one step that can throw; a failure leaves the
        // slot unused and count_ unchanged.
        gridNames_[(size_t)count_] = CutWhole(gridName, kGridNameSize - 1);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    grids_[(size_t)count_] = grid;
    locks_[(size_t)count_] = 0;
    ages_[(size_t)count_] = 0;
    fillDirections_[(size_t)count_] = 0;
    return count_++;
}

SFPGrid GridHolder::GetGrid(int index) const { return CheckIndex(index) ? grids_[(size_t)index] : nullptr; }

// Reads the file named by fileName_, which must be set beforehand. Gives 1, −1 when the file
// cannot be opened or its values cannot be read, and −2 when its size or header does not match the
// holder; a 3 by 4 grid needs exactly 56 bytes.
int GridHolder::ReadGridFile(SFPGrid grid)
{
    int made = 0;
    FileObject file(fileName_, &made);
    if (!made || !file.OpenBinaryFileForRead()) return -1;
    unsigned char header[8];
    const long size = file.NumberOfBytesInFile();
    int result = -2;
    if (size == 8 + 4 * nx_ * ny_ && file.FillBufferFromFile(0, 8, header) && TakeGridField<int32_t>(header) == nx_ &&
        TakeGridField<int32_t>(header + 4) == ny_)
        result = file.FillBufferFromFile(8, 4 * nx_ * ny_, grid[0]) ? 1 : -1;
    file.CloseFile();
    return result;
}

int GridHolder::Load(int index)
{
    // A grid already in memory is refused, so its values are not replaced by older ones from the
    // file and its block is not leaked.
    if (!CheckIndex(index) || grids_[(size_t)index]) return -1;
    if (!SetFilenameToIDsbmf(index)) return -1;
    SFPGrid grid = AllocateGrid();
    if (!grid) return 0;
    const int read = ReadGridFile(grid);
    if (read != 1) {
        FreeGrid(grid);
        return read;
    }
    grids_[(size_t)index] = grid;
    return index;
}

int GridHolder::WriteGridFile(int index)
{
    if (!CheckIndex(index) || !grids_[(size_t)index] || locks_[(size_t)index]) return 0;
    if (!SetFilenameToIDsbmf(index)) return 0;
    std::vector<unsigned char> bytes;
    try {
        // The exact size is reserved inside the try, so the appends below need no further memory
        // and cannot throw outside it.
        bytes.reserve((size_t)(8 + 4 * nx_ * ny_));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    PutGridField(&bytes, (int32_t)nx_);
    PutGridField(&bytes, (int32_t)ny_);
    const auto* values = reinterpret_cast<const unsigned char*>(grids_[(size_t)index][0]);
    bytes.insert(bytes.end(), values, values + 4 * nx_ * ny_);
    return ReplaceWith(fileName_, bytes);
}

int GridHolder::UnLoad(int index)
{
    // The memory is released only after the file is written; when writing fails, or the grid is
    // locked, its values stay in memory.
    if (!WriteGridFile(index)) return -1;
    Delete(index);
    return index;
}

int GridHolder::Save(int index) { return WriteGridFile(index) ? index : -1; }

// May swap out every other unlocked grid to make room, which frees their memory. A pointer
// obtained earlier from GetGrid stays valid through this call only if its grid is locked or was
// not unloaded.
int GridHolder::GridInMemory(int index)
{
    if (!CheckIndex(index)) return 0;
    if (grids_[(size_t)index]) return 1;
    const int loaded = Load(index);
    // A negative result means a missing, unreadable or mismatched file, which more memory would
    // not cure.
    if (loaded < 0) return 0;
    // The slot is tested instead of the result, because 0 from Load means either short memory or
    // success for grid 0.
    if (!grids_[(size_t)index]) {
        // Short of memory: make room and try once more.
        UnloadAllGrids();
        Load(index);
    }
    return grids_[(size_t)index] ? 1 : 0;
}

// A grid whose file cannot be written stays in memory, as UnLoad then does not delete it.
void GridHolder::UnloadAllGrids()
{
    for (int i = 0; i < count_; ++i)
        if (grids_[(size_t)i] && !locks_[(size_t)i]) UnLoad(i);
}

// ---------------------------------------------------------------------------- master file

int GridHolder::GetMasterFileInformation(long* nx, long* ny)
{
    if (!SetFilenameToGridHolderMaster()) return -1;
    int made = 0;
    FileObject file(fileName_, &made);
    if (!made || !file.OpenBinaryFileForRead()) return -1;
    unsigned char header[kMasterHeaderSize];
    int result = 0;
    if (file.NumberOfBytesInFile() >= kMasterHeaderSize && file.FillBufferFromFile(0, kMasterHeaderSize, header) &&
        std::memcmp(header, kMasterTag, sizeof kMasterTag) == 0) {
        // The counts follow the 16 bytes of the tag and the 64 of the name, hence offset 80. They
        // are returned as stored, without a range check, and *nx and *ny are left untouched unless
        // the tag matches.
        result = TakeGridField<int32_t>(header + 80);
        *nx = TakeGridField<int32_t>(header + 84);
        *ny = TakeGridField<int32_t>(header + 88);
    }
    file.CloseFile();
    return result;
}

// Gives 1 when the file is written, 0 when a grid cannot be brought into memory or memory runs
// out, and −1 when the name is too long or the write fails.
int GridHolder::Save()
{
    if (!SetFilenameToGridHolderMaster()) return -1;
    // Kept apart because loading a swapped-out grid puts that grid's file name in fileName_.
    const std::string path = fileName_;
    for (int i = 0; i < count_; ++i)
        if (!GridInMemory(i)) return 0;
    std::vector<unsigned char> bytes;
    try {
        bytes.reserve((size_t)(kMasterHeaderSize + 8 * (nx_ + ny_) + count_ * (72 + 4 * nx_ * ny_)));
        bytes.insert(bytes.end(), kMasterTag, kMasterTag + sizeof kMasterTag);
        char name[kGridNameSize] = {};
        std::memcpy(name, name_, std::strlen(name_));
        bytes.insert(bytes.end(), name, name + sizeof name);
        PutGridField(&bytes, (int32_t)count_);
        PutGridField(&bytes, (int32_t)nx_);
        PutGridField(&bytes, (int32_t)ny_);
        // This order matches the offsets 92, 100, 108 and 116 that Load reads, not the order in
        // which the members are declared.
        for (double v : {xmin_, ymin_, xmax_, ymax_}) PutGridField(&bytes, v);
        for (double v : xNodes_) PutGridField(&bytes, v);
        for (double v : yNodes_) PutGridField(&bytes, v);
        for (int i = 0; i < count_; ++i) {
            // A grid swapped out by a later one's loading comes back in turn.
            if (!GridInMemory(i)) return 0;
            char gridName[kGridNameSize] = {};
            std::memcpy(gridName, gridNames_[(size_t)i].data(), gridNames_[(size_t)i].size());
            bytes.insert(bytes.end(), gridName, gridName + sizeof gridName);
            PutGridField(&bytes, ages_[(size_t)i]);
            const auto* values = reinterpret_cast<const unsigned char*>(grids_[(size_t)i][0]);
            bytes.insert(bytes.end(), values, values + 4 * nx_ * ny_);
        }
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return ReplaceWith(path.c_str(), bytes) ? 1 : -1;
}

// Fills an empty holder of matching size from the master file. It can be called without the
// constructor that checks the file first, so it repeats those checks itself.
int GridHolder::Load()
{
    if (!SetFilenameToGridHolderMaster()) return -1;
    int made = 0;
    FileObject file(fileName_, &made);
    if (!made || !file.OpenBinaryFileForRead()) return -1;
    auto fail = [&file]() {
        file.CloseFile();
        return 0;
    };
    const long long size = file.NumberOfBytesInFile();
    unsigned char header[kMasterHeaderSize];
    if (size < kMasterHeaderSize || !file.FillBufferFromFile(0, kMasterHeaderSize, header) ||
        std::memcmp(header, kMasterTag, sizeof kMasterTag) != 0)
        return fail();
    // Widened to long long so that the products in the checks below do not wrap at 32 bits.
    const long long n = TakeGridField<int32_t>(header + 80), nx = TakeGridField<int32_t>(header + 84), ny = TakeGridField<int32_t>(header + 88);
    if (n <= 0 || !SizesFit(nx, ny) || n > INT32_MAX / (72 + 4 * nx * ny) ||
        size != kMasterHeaderSize + 8 * (nx + ny) + n * (72 + 4 * nx * ny))
        return fail();
    // The grids go into this holder's slots from the first: its size and room must fit.
    if (nx != nx_ || ny != ny_ || count_ != 0 || n > capacity_) return fail();
    std::vector<double> xs((size_t)nx), ys((size_t)ny);
    if (!file.FillBufferFromFile(kMasterHeaderSize, (long)(8 * nx), xs.data()) ||
        !file.FillBufferFromFile((long)(kMasterHeaderSize + 8 * nx), (long)(8 * ny), ys.data()))
        return fail();
    // The holder keeps the name it was opened by: the stored name would otherwise decide
    // where the holder's next files are written.
    xmin_ = TakeGridField<double>(header + 92);
    ymin_ = TakeGridField<double>(header + 100);
    xmax_ = TakeGridField<double>(header + 108);
    ymax_ = TakeGridField<double>(header + 116);
    // Bounds and nodes are replaced only after both node arrays have been read, so a failure
    // before this leaves the holder's bounds, nodes and grids as they were.
    xNodes_ = std::move(xs);
    yNodes_ = std::move(ys);
    // For 3 by 4 nodes the first grid starts at 124 + 56 = 180, and each takes 72 + 48 = 120
    // bytes, so the second starts at 300.
    long offset = (long)(kMasterHeaderSize + 8 * (nx + ny));
    for (int k = 0; k < n; ++k) {
        unsigned char head[72];
        if (!file.FillBufferFromFile(offset, 72, head)) return fail();
        char gridName[kGridNameSize];
        // The last byte of the field is replaced by a zero, so a stored name without one still
        // ends inside the buffer.
        std::memcpy(gridName, head, kGridNameSize - 1);
        gridName[kGridNameSize - 1] = 0;
        const int index = NewGrid(gridName);
        // The holder was empty, so slots come out as 0, 1, 2 in file order; −1 here means that no
        // grid could be made.
        if (index != k) {
            if (index >= 0) Delete(index);
            return fail();
        }
        // Must follow NewGrid, which sets the slot's age to 0.
        ages_[(size_t)k] = TakeGridField<double>(head + 64);
        if (!file.FillBufferFromFile(offset + 72, (long)(4 * nx * ny), grids_[(size_t)k][0])) return fail();
        offset += (long)(72 + 4 * nx * ny);
    }
    file.CloseFile();
    return 1;
}

// ---------------------------------------------------------------------------- values

int GridHolder::def(double value) const
{
    for (int k = 0; k < undefinedCount_; ++k)
        if (std::fabs(value - undefined_[k]) < 1) return 0;
    return 1;
}

// Returns the new number of listed values. Once all 19 slots are taken it stores nothing and
// returns 20, which is how a caller recognises a full list. Values are kept as float, so they may
// be rounded.
int GridHolder::DefineUndefined(double value)
{
    if (undefinedCount_ < kGridUndefinedSlots) {
        undefined_[undefinedCount_++] = (float)value;
        return undefinedCount_;
    }
    return undefinedCount_ + 1;
}

int GridHolder::DefineFaultValue(double value)
{
    if (faultCount_ < kGridFaultSlots) {
        faults_[faultCount_++] = (float)value;
        return faultCount_;
    }
    return faultCount_ + 1;
}

// Uses the same distance as def but answers the other way round: 1 means the value is on the list.
int GridHolder::IsFaultValue(double value) const
{
    for (int k = 0; k < faultCount_; ++k)
        if (std::fabs(value - faults_[k]) < 1) return 1;
    return 0;
}

const char* GridHolder::GetGridName(int index) const
{
    return CheckIndex(index) ? gridNames_[(size_t)index].c_str() : nullptr;
}

GridHolder* GridHolder::SetNumberOfColorIntervals(int n)
{
    colourIntervals_ = n;
    return this;
}

void GridHolder::GetNumberOfGridNodes(long* nx, long* ny) const
{
    *nx = nx_;
    *ny = ny_;
}

int GridHolder::GetFillDirection(int index) const { return CheckIndex(index) ? fillDirections_[(size_t)index] : 0; }

// The port is only remembered; the destructor does not delete it, so it must outlive its use here.
GridHolder* GridHolder::SetPort(GraphicsPort* port)
{
    port_ = port;
    return this;
}
