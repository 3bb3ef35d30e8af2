// Object and variable packets of the worksheet file.
#include "model/files/WorksheetPackets.h"

#include "app/application/ApplicationProgress.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/ParallelParts.h"
#include "foundation/text/StringUtilities.h"
#include "model/files/MappedFileBytes.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/TextValueColumn.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace {
constexpr char kEndOfVariable[] = "<EOVari>";

unsigned long long LengthOf(FileObject* file)
{
    long n = file ? file->NumberOfBytesInFile() : 0;
    return n > 0 ? static_cast<unsigned long long>(n) : 0;
}

// Reads n bytes at offset when they lie within the file; direct: without the file's
// read-ahead window (the bytes around a number column's values, which are read directly).
int ReadChecked(FileObject* file, unsigned long long fileLength, unsigned long long offset, unsigned long long n,
                void* out, bool direct = false)
{
    if (offset > fileLength || n > fileLength - offset) return 0;
    if (n == 0) return 1;
    return direct ? file->FillBufferFromFileDirect(static_cast<long>(offset), static_cast<long>(n), out)
                  : file->FillBufferFromFile(static_cast<long>(offset), static_cast<long>(n), out);
}

// Reads the length of the block that follows it. A length the rest of the file cannot hold
// is refused here, before any caller sizes a buffer by it: a damaged length of two gigabytes
// would otherwise be allocated and filled for nothing, packet after packet.
int ReadLength(FileObject* file, unsigned long long fileLength, unsigned long long offset, int32_t* value,
               bool direct = false)
{
    unsigned char b[4];
    if (!ReadChecked(file, fileLength, offset, 4, b, direct)) return 0;
    BigEndianReader r(b, 4);
    int32_t v = 0;
    if (!r.I32(&v) || (v > 0 && static_cast<unsigned long long>(v) > fileLength - offset - 4)) return 0;
    *value = v;
    return 1;
}

int WriteAll(FileObject* file, unsigned long long* offset, const std::vector<char>& bytes)
{
    if (!file->WriteBufferToFileNew(*offset, bytes.data(), bytes.size())) return 0;
    *offset += bytes.size();
    return 1;
}
} // namespace

int32_t PackColorIndexAndMarkerSize(int32_t colorIndex, int32_t markerSize)
{
    // In 64 bits: a size unpacked from a negative value of a damaged file is large and
    // negative, and its packed form would not fit 32 bits; it keeps to their range instead
    // of wrapping.
    const int64_t g = markerSize > 0 ? markerSize : (markerSize < 0 ? 10 - static_cast<int64_t>(markerSize) : 0);
    const int64_t packed = colorIndex + 1000 * g;
    return static_cast<int32_t>(std::clamp<int64_t>(packed, INT32_MIN, INT32_MAX));
}

void UnpackColorIndexAndMarkerSize(int32_t v, int32_t* colorIndex, int32_t* markerSize)
{
    if (static_cast<uint32_t>(v) <= 999) {
        *colorIndex = v;
        *markerSize = 0;
        return;
    }
    int64_t whole = v;
    int32_t c = static_cast<int32_t>((whole < 0 ? -whole : whole) % 1000);
    int64_t h = (whole - c) / 1000;
    *colorIndex = c;
    *markerSize = static_cast<int32_t>(h <= 10 ? h : 10 - h);
}

// ---- objects ---------------------------------------------------------------------------------

ObjectObjectIO::ObjectObjectIO(FileObject* f, char* objectName, ObjectParameters* r, int* ok)
    : file(f), name(objectName ? objectName : ""), record(r), writing(1)
{
    if (ok) *ok = file ? 1 : 0;
}

ObjectObjectIO::ObjectObjectIO(FileObject* f, int* ok) : file(f)
{
    if (ok) *ok = file ? 1 : 0;
}

ObjectObjectIO::~ObjectObjectIO()
{
    if (recordCreated && !recordHandedOut) {
        SendCharMessage("Allocated bu no retrival");
        delete record;
    }
}

ObjectParameters* ObjectObjectIO::GetTheObjectParameters()
{
    if (recordCreated) recordHandedOut = 1;
    return record;
}

int AppendObjectPacket(std::vector<char>* out, const char* name, ObjectParameters* record)
{
    if (!out || !record) return 0;
    size_t k = name ? std::strlen(name) : 0;
    if (k > 0x7FFFFFFF - 40) return 0;
    size_t at = out->size();
    out->resize(at + 8 + k + kFlattenedObjectParametersSize);
    char* packet = out->data() + at;
    PutBigEndian32At(packet, static_cast<uint32_t>(36 + k));
    PutBigEndian32At(packet + 4, static_cast<uint32_t>(k));
    if (k) std::memcpy(packet + 8, name, k);
    if (!FlattenObjectParametersIntoBuffer(record, packet + 8 + k)) {
        out->resize(at);
        return 0;
    }
    return 1;
}

int ObjectObjectIO::WriteNew(unsigned long long* offset)
{
    if (!writing || !file || !record || !offset) return 0;
    std::vector<char> bytes;
    if (!AppendObjectPacket(&bytes, name.c_str(), record)) return 0;
    return WriteAll(file, offset, bytes);
}

int ObjectObjectIO::ReadNew(unsigned long long* offset)
{
    if (writing || !file || !offset || recordCreated) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    int32_t L = 0;
    if (!ReadLength(file, fileLength, *offset, &L) || L < 36) return 0;
    // A worksheet holds one such packet a row: a short one is read on the stack, so a
    // million rows cost no heap block each for the packet.
    char onStack[256];
    std::vector<char> onHeap;
    char* bytes = onStack;
    if (static_cast<size_t>(L) > sizeof onStack) {
        onHeap.resize(static_cast<size_t>(L));
        bytes = onHeap.data();
    }
    if (!ReadChecked(file, fileLength, *offset + 4, static_cast<unsigned long long>(L), bytes)) return 0;
    BigEndianReader r(bytes, static_cast<size_t>(L));
    int32_t k = 0;
    r.I32(&k);
    if (k < 0 || static_cast<int64_t>(L) < 36 + static_cast<int64_t>(k)) return 0;
    const char* stored = bytes + 4;
    const void* zero = std::memchr(stored, 0, static_cast<size_t>(k));   // a stored zero byte ends the name
    name.assign(stored, zero ? static_cast<size_t>(static_cast<const char*>(zero) - stored) : static_cast<size_t>(k));
    record = CreateNewObjectDataFromFlatBuffer(bytes + 4 + k);
    if (!record) return 0;
    recordCreated = 1;
    return 1;
}

// ---- variables -------------------------------------------------------------------------------

VariableObjectIO::VariableObjectIO(FileObject* f, char* variableName, BXSheetVariableObject* c, int* ok)
    : file(f), column(c), writing(1)
{
    if (variableName) {
        name = variableName[0] ? variableName : " ";
        hasName = 1;
    }
    if (ok) *ok = file && variableName ? 1 : 0;
}

VariableObjectIO::VariableObjectIO(FileObject* f, BXSheetVariableObject* c, int* ok) : file(f), column(c)
{
    if (ok) *ok = file && column ? 1 : 0;
}

VariableObjectIO::VariableObjectIO(FileObject* f, int* ok) : file(f)
{
    int made = 0;
    column = new (std::nothrow) BXSheetVariableObject(10, 10, static_cast<VariableDescription*>(nullptr), &made);
    if (column && !made) {
        delete column;
        column = nullptr;
    }
    ownsColumn = column ? 1 : 0;
    if (ok) *ok = file && column ? 1 : 0;
}

VariableObjectIO::~VariableObjectIO()
{
    if (ownsColumn && !columnHandedOut) delete column;
}

BXSheetVariableObject* VariableObjectIO::GetVariableObject()
{
    if (ownsColumn) columnHandedOut = 1;
    return column;
}

int VariableObjectIO::WriteNameNew(unsigned long long* offset)
{
    if (!writing || !file || !offset || !hasName) return 0;
    std::vector<char> bytes(4 + name.size());
    BigEndianWriter w(bytes.data(), bytes.size());
    w.I32(static_cast<int32_t>(name.size()));
    w.Bytes(name.data(), name.size());
    return WriteAll(file, offset, bytes);
}

int VariableObjectIO::WriteDescriptionNew(unsigned long long* offset)
{
    if (!writing || !file || !offset || !column || !column->GetVariableDescription()) return 0;
    long size = 0;
    char* flat = column->GetVariableDescription()->FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(&size);
    if (!flat) return 0;
    std::vector<char> bytes(4 + static_cast<size_t>(size));
    BigEndianWriter w(bytes.data(), bytes.size());
    w.I32(static_cast<int32_t>(size));
    w.Bytes(flat, static_cast<size_t>(size));
    delete[] flat;
    return WriteAll(file, offset, bytes);
}

int VariableObjectIO::WriteDataNew(unsigned long long* offset)
{
    if (!writing || !file || !offset || !column) return 0;
    // The data block: a text column's is made here whole; a number column's values are
    // converted as they are sent, below.
    std::vector<char> block;
    int32_t numbers = -1;
    const double* values = nullptr;
    if (column->GetVariableSubType() == kBXSubNumbers) {
        int32_t r = column->GetLargestNumberOfObjectIndexSetInVariable() + 1;
        if (r < 0) r = 0;
        values = column->GetPointerToDFPValues();
        if (r > 0 && (!values || r > column->GetCapacity())) return 0;
        numbers = r;
    } else if (column->GetVariableSubType() == kBXSubText) {
        TextValueColumn* texts = column->GetPointerToTextValues();
        int32_t r = texts ? texts->Howmany() : 0;
        size_t total = 4;
        for (int32_t i = 0; i < r; ++i) {
            const char* t = texts->GetPointerToTextAbsolutePos(i);
            size_t k = t ? std::strlen(t) : 0;
            if (k > kMaximumTextValueLength) {
                SendCharMessage("Text value longer than 32767 bytes: not saved");
                return 0;
            }
            total += 2 + k;
        }
        if (total > 0x7FFFFFFF) return 0;
        block.resize(total);
        BigEndianWriter w(block.data(), block.size());
        w.I32(r);
        for (int32_t i = 0; i < r; ++i) {
            const char* t = texts->GetPointerToTextAbsolutePos(i);
            size_t k = t ? std::strlen(t) : 0;
            w.I16(static_cast<int16_t>(k));
            w.Bytes(t, k);
        }
    } else {
        SendCharMessage("Column of unknown sub type: not saved");
        return 0;
    }
    FromToColorStack* ranges = column->GetTheFromToColorStack();
    int32_t c = ranges ? ranges->Howmany() : 0;
    size_t blockSize = numbers >= 0 ? 4 + 8 * static_cast<size_t>(numbers) : block.size();
    if (blockSize > 0x7FFFFFFF) return 0;
    unsigned long long at = *offset;
    auto send = [&](const char* data, size_t n) {
        if (!file->WriteBufferToFileNew(at, data, n)) return 0;
        at += n;
        return 1;
    };
    {
        char head[8];
        BigEndianWriter hw(head, sizeof head);
        hw.I32(static_cast<int32_t>(blockSize));
        if (numbers >= 0) hw.I32(numbers);
        if (!send(head, hw.Position())) return 0;
    }
    if (numbers >= 0) {
        // The values are converted a piece at a time and sent on. A piece is a megabyte, the
        // size the file object sends straight to the file: the values are not copied once
        // more into its gathering buffer.
        constexpr size_t kPiece = kFileObjectBlockBufferSize / 4 / sizeof(double);
        std::unique_ptr<double[]> piece(new (std::nothrow) double[kPiece]);
        if (!piece) return 0;
        for (size_t done = 0; done < static_cast<size_t>(numbers);) {
            size_t k = std::min(kPiece, static_cast<size_t>(numbers) - done);
            CopyDoublesBigEndian(piece.get(), values + done, k);
            if (!send(reinterpret_cast<const char*>(piece.get()), 8 * k)) return 0;
            done += k;
        }
    } else if (!send(block.data(), block.size())) {
        return 0;
    }
    // The tail: name colour, width, the value colour ranges and the end marker.
    const size_t tailSize = 6 + 4 + 4 + 16 * static_cast<size_t>(c) + 8;
    std::vector<char> bytes(tailSize);
    BigEndianWriter w(bytes.data(), tailSize);
    const RGBColor* nameColor = column->GetPointerToVariableNameColor();
    w.U16(nameColor->red);
    w.U16(nameColor->green);
    w.U16(nameColor->blue);
    w.I32(column->GetColumnWidth());
    w.I32(c);
    if (ranges) {
        for (FromToColorStruct* range = ranges->GetFirst(); range; range = ranges->GetNext()) {
            w.I32(range->from);
            w.I32(range->to);
            w.U16(range->color.red);
            w.U16(range->color.green);
            w.U16(range->color.blue);
            w.Zeros(2);
        }
    }
    w.Bytes(kEndOfVariable, 8);
    if (w.Failed() || w.Position() != tailSize || !send(bytes.data(), tailSize)) return 0;
    *offset = at;
    return 1;
}

int VariableObjectIO::ReadNameNew(unsigned long long* offset)
{
    if (writing || !file || !offset) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    int32_t k = 0;
    if (!ReadLength(file, fileLength, *offset, &k) || k < 0) return 0;
    std::vector<char> bytes(static_cast<size_t>(k) + 1, 0);
    if (!ReadChecked(file, fileLength, *offset + 4, static_cast<unsigned long long>(k), bytes.data())) return 0;
    RemoveLeadingAndTrailingSpacesInString(bytes.data());
    name = bytes.data();
    hasName = 1;
    return 1;
}

int VariableObjectIO::ReadDescriptionNew(unsigned long long* offset)
{
    if (writing || !file || !offset || !column) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    int32_t k = 0;
    if (!ReadLength(file, fileLength, *offset, &k) || k < 0) return 0;
    std::vector<char> bytes(static_cast<size_t>(k));
    if (!ReadChecked(file, fileLength, *offset + 4, static_cast<unsigned long long>(k), bytes.data())) return 0;
    if (!column->PopulateVariableDescriptionFromBufferNew2_0(bytes.data(), bytes.size())) return 0;
    descriptionRead = 1;
    return 1;
}

int VariableObjectIO::ReadDataNew(unsigned long long* offset)
{
    if (writing || !file || !offset || !column) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    if (ownsColumn && !descriptionRead) return 0;
    // A large column made ready for its values is read without the file's read-ahead: a
    // window of megabytes filled for its few bytes around them would be copied twice.
    constexpr int32_t kDirectCount = 131072;
    const bool direct = storeData && preparedNumbers && *preparedNumbers && preparedCount >= kDirectCount;
    int32_t L = 0;
    if (!ReadLength(file, fileLength, *offset, &L, direct) || L < 4) return 0;
    unsigned long long at = *offset + 4;
    // A number column's values go from the file straight into new storage, converted a
    // piece at a time; any other block is read whole and loaded from the buffer.
    std::unique_ptr<double[]> values;
    int32_t count = 0;
    std::vector<char> block;
    if (storeData) {
        unsigned char head[4];
        if (!ReadChecked(file, fileLength, at, 4, head, direct)) return 0;
        BigEndianReader hr(head, 4);
        hr.I32(&count);
        if (column->GetVariableSubType() == kBXSubNumbers && count > 0) {
            if (static_cast<uint64_t>(count) * 8 > static_cast<uint64_t>(L) - 4) return 0;
            bool filled = false;
            if (preparedNumbers && *preparedNumbers && preparedCount == count) {
                values = std::move(*preparedNumbers);
                filled = preparedFilled;
            } else {
                values.reset(column->NewNumberStorage(count));
            }
            if (!values) return 0;
            constexpr size_t kPiece = 131072;   // values: a megabyte, converted while in the cache
            unsigned long long next = at + 4;
            for (size_t done = filled ? static_cast<size_t>(count) : 0; done < static_cast<size_t>(count);) {
                size_t k = std::min(kPiece, static_cast<size_t>(count) - done);
                if (!ReadChecked(file, fileLength, next, 8 * k, values.get() + done, direct)) return 0;
                CopyDoublesBigEndian(values.get() + done, values.get() + done, k);
                next += 8 * k;
                done += k;
            }
        } else {
            block.resize(static_cast<size_t>(L));
            if (!ReadChecked(file, fileLength, at, static_cast<unsigned long long>(L), block.data())) return 0;
        }
    }
    at += static_cast<unsigned long long>(L);
    unsigned char tail[14];
    if (!ReadChecked(file, fileLength, at, sizeof tail, tail, direct)) return 0;
    at += sizeof tail;
    BigEndianReader r(tail, sizeof tail);
    RGBColor nameColor;
    int32_t width = 0, c = 0;
    r.U16(&nameColor.red);
    r.U16(&nameColor.green);
    r.U16(&nameColor.blue);
    r.I32(&width);
    r.I32(&c);
    if (c < 0 || at > fileLength || static_cast<unsigned long long>(c) * 16 + 8 > fileLength - at) return 0;
    std::vector<char> ranges(16 * static_cast<size_t>(c) + 8);
    if (!ReadChecked(file, fileLength, at, ranges.size(), ranges.data(), direct)) return 0;
    if (std::memcmp(ranges.data() + 16 * static_cast<size_t>(c), kEndOfVariable, 8) != 0) {
        Core_Sys_Beep(100);
        return 0;
    }
    if (!storeData) return 1;
    if (values) {
        if (!column->AdoptNumberStorage(values.release(), count)) return 0;
    } else if (!column->LoadTheDataFromBuffer(block.data(), block.size())) {
        return 0;
    }
    column->SetVariableNameColor(&nameColor);
    column->SetColumnWidth(width);
    BigEndianReader rr(ranges.data(), ranges.size());
    for (int32_t i = 0; i < c; ++i) {
        int32_t from = 0, to = 0;
        RGBColor color;
        rr.I32(&from);
        rr.I32(&to);
        rr.U16(&color.red);
        rr.U16(&color.green);
        rr.U16(&color.blue);
        rr.Skip(2);
        column->SetValueColor(from, to, &color);
    }
    return 1;
}

// ---- the 32-bit forms of the older versions ----------------------------------------------------------

int ObjectObjectIO::Read(int32_t* offset)
{
    if (!offset || *offset < 0) return 0;
    unsigned long long at = static_cast<unsigned long long>(*offset);
    return ReadNew(&at);
}

int VariableObjectIO::ReadName(int32_t* offset)
{
    if (!offset || *offset < 0) return 0;
    unsigned long long at = static_cast<unsigned long long>(*offset);
    return ReadNameNew(&at);
}

int VariableObjectIO::ReadDescription(int32_t* offset)
{
    if (writing || !file || !offset || *offset < 0 || !column) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    unsigned long long at = static_cast<unsigned long long>(*offset);
    int32_t k = 0;
    if (!ReadLength(file, fileLength, at, &k) || k < 0) return 0;
    std::vector<char> bytes(static_cast<size_t>(k));
    if (!ReadChecked(file, fileLength, at + 4, static_cast<unsigned long long>(k), bytes.data())) return 0;
    if (!column->PopulateVariableDescriptionFromBuffer(bytes.data(), bytes.size())) return 0;
    descriptionRead = 1;
    return 1;
}

int VariableObjectIO::ReadData(int32_t* offset)
{
    if (writing || !file || !offset || *offset < 0 || !column) return 0;
    if (ownsColumn && !descriptionRead) return 0;
    if (!fileLength) fileLength = LengthOf(file);
    unsigned long long at = static_cast<unsigned long long>(*offset);
    int32_t L = 0;
    if (!ReadLength(file, fileLength, at, &L) || L < 4) return 0;
    std::vector<char> block(static_cast<size_t>(L));
    if (!ReadChecked(file, fileLength, at + 4, static_cast<unsigned long long>(L), block.data())) return 0;
    if (!storeData) return 1;
    return column->LoadTheDataFromBuffer(block.data(), block.size());
}

namespace {
int quietReadings = 0;
} // namespace

QuietWorksheetReading::QuietWorksheetReading() { ++quietReadings; }
QuietWorksheetReading::~QuietWorksheetReading() { --quietReadings; }

void ShowWorksheetReadProgress(int percent, const char* text)
{
    if (TheApplicationProgress() && !quietReadings)
        TheApplicationProgress()->SetProgressDialogProgress(percent, const_cast<char*>(text));
}

void OpenWorksheetReadProgress(const char* title)
{
    if (TheApplicationProgress() && !quietReadings)
        TheApplicationProgress()->CreateAndDisplayProgressDialog(nullptr, const_cast<char*>(title), 0);
}

void CloseWorksheetReadProgress()
{
    ShowWorksheetReadProgress(99, "Finnishing up");
    if (TheApplicationProgress() && !quietReadings) TheApplicationProgress()->CloseDownProgressDialogProgress();
}

namespace {
// The current version's readers take 64-bit offsets, those of versions 0001 and 0002 32-bit ones.
int ReadNameAt(VariableObjectIO& io, unsigned long long* offset) { return io.ReadNameNew(offset); }
int ReadNameAt(VariableObjectIO& io, int32_t* offset) { return io.ReadName(offset); }
int ReadDescriptionAt(VariableObjectIO& io, unsigned long long* offset) { return io.ReadDescriptionNew(offset); }
int ReadDescriptionAt(VariableObjectIO& io, int32_t* offset) { return io.ReadDescription(offset); }
int ReadDataAt(VariableObjectIO& io, unsigned long long* offset) { return io.ReadDataNew(offset); }
int ReadDataAt(VariableObjectIO& io, int32_t* offset) { return io.ReadData(offset); }

// The fresh pages of the number columns' storage, had by helper threads in the order the
// columns are read, so that the reader's own work before and while they are read goes on
// beside the system's making of them; with a mapping of the file, the helpers also write
// each column's values into them, byte-swapped from the mapping. Two helpers take the
// columns in turn where the machine has the processors: one alone took longer over a large
// sheet's values than the reader over its rows, which then waited for it. The reader waits
// for a column before it touches the column's storage (which is then its own again, to keep
// or to free). Without a thread (a small sheet, or none to be had) each column is made ready
// when it is waited for.
class NumberPagesAhead {
public:
    explicit NumberPagesAhead(const MappedFileBytes* mapping = nullptr) : mapping(mapping) {}
    NumberPagesAhead(const NumberPagesAhead&) = delete;
    NumberPagesAhead& operator=(const NumberPagesAhead&) = delete;
    ~NumberPagesAhead()
    {
        stop.store(true, std::memory_order_relaxed);
        for (std::thread& worker : workers)
            if (worker.joinable()) worker.join();
    }

    // A column's storage, in reading order: its place for Wait. at: where the column's
    // big-endian values lie in the mapping, to be written into the storage (-1: only the
    // pages are had).
    size_t Add(double* values, int32_t count, unsigned long long at = ~0ULL)
    {
        const size_t bytes = static_cast<size_t>(count) * sizeof(double);
        const unsigned char* source = mapping && at != ~0ULL ? mapping->At(at, bytes) : nullptr;
        ranges.push_back({values, bytes, source, at});
        total += bytes;
        return ranges.size() - 1;
    }
    // True when range k is filled with its values (not only its pages had).
    bool Fills(size_t k) const { return ranges[k].source != nullptr; }
    void Start()
    {
        // Below this a thread costs about what it saves; a second one is worth it only for
        // more than one column holding twice as much.
        constexpr size_t kWorthAThread = 8u << 20;
        if (total < kWorthAThread) return;
        const size_t wanted = ranges.size() > 1 && total >= 2 * kWorthAThread && ProcessorsToUse() > 2
                                  ? kMostWorkers
                                  : 1;
        // Dealt before any worker is made (making a thread orders what came before it).
        started = wanted;
        try {
            for (size_t w = 0; w < wanted; ++w)
                workers[w] = std::thread([this, w] {
                    // Worker w readies ranges w, w + n, w + 2n ... of the n started.
                    for (size_t k = w; k < ranges.size(); k += started) {
                        Ready(ranges[k]);
                        done[w].fetch_add(1, std::memory_order_release);
                        done[w].notify_all();
                    }
                });
        } catch (const std::system_error&) {
            // Fewer threads: the ranges of a worker not made are made ready when waited for.
        }
    }
    // Returns once range k is ready: its pages had, and its values in it where it Fills.
    void Wait(size_t k)
    {
        const size_t w = started ? k % started : 0;
        if (!started || !workers[w].joinable()) {
            Ready(ranges[k]);
            return;
        }
        const size_t needed = k / started;
        for (size_t now = done[w].load(std::memory_order_acquire); now <= needed;
             now = done[w].load(std::memory_order_acquire))
            done[w].wait(now, std::memory_order_acquire);
    }

private:
    static constexpr size_t kMostWorkers = 2;
    struct Range {
        double* values;
        size_t bytes;
        const unsigned char* source;   // the values in the mapping, or null
        unsigned long long at;         // their offset in the file
    };
    // Two megabytes at a time: the mapping's pages mapped in one call, the storage's had,
    // and the values written while the fresh pages are still in the cache.
    void Ready(const Range& r)
    {
        if (!r.source) {
            if (!stop.load(std::memory_order_relaxed)) PopulateLargeArrayForWriting(r.values, r.bytes);
            return;
        }
        constexpr size_t kPiece = 2u << 20;
        auto* out = reinterpret_cast<unsigned char*>(r.values);
        for (size_t copied = 0; copied < r.bytes && !stop.load(std::memory_order_relaxed);) {
            const size_t k = std::min(kPiece, r.bytes - copied);
            PopulateLargeArrayForWriting(out + copied, k);
            CopyDoublesBigEndian(out + copied, r.source + copied, k / sizeof(double));
            copied += k;
        }
    }
    const MappedFileBytes* mapping;
    std::vector<Range> ranges;
    size_t total = 0;
    size_t started = 0;   // workers the ranges are dealt among (0: none)
    std::atomic<size_t> done[kMostWorkers]{};
    std::atomic<bool> stop{false};
    std::thread workers[kMostWorkers];
};

// The storage of every number column whose data packet holds numbers, made before the
// values are read (the packet's length and count read as ReadDataNew reads them); a column
// whose packet does not parse here gets none and is left to ReadDataNew to judge.
void PrepareNumberStorage(FileObject* file, unsigned long long length, int32_t n, const PacketOffsetTable& data,
                          SearchableBxNamedObjectList* list, std::vector<std::unique_ptr<double[]>>* storage,
                          std::vector<int32_t>* counts, std::vector<size_t>* places, NumberPagesAhead* ahead,
                          const MappedFileBytes* mapping)
{
    storage->resize(static_cast<size_t>(n));
    counts->assign(static_cast<size_t>(n), 0);
    places->assign(static_cast<size_t>(n), 0);
    for (int32_t i = 0; i < n; ++i) {
        auto* column = static_cast<BXSheetVariableObject*>(list->GetPointerToDataAbsolutePos(i));
        if (!column || column->GetVariableSubType() != kBXSubNumbers) continue;
        const unsigned long long at = data[static_cast<size_t>(i)];
        int32_t L = 0;
        int32_t count = 0;
        if (const unsigned char* head = mapping ? mapping->At(at, 8) : nullptr) {
            // The packet's length and count where they lie, checked as ReadLength checks them.
            L = static_cast<int32_t>(BigEndian32At(head));
            if (L < 8 || static_cast<unsigned long long>(L) > mapping->Length() - at - 4) continue;
            count = static_cast<int32_t>(BigEndian32At(head + 4));
        } else {
            // A large packet's head is read without the read-ahead window (which would hold
            // only the start of its values); small ones share a window.
            const unsigned long long next = i + 1 < n ? data[static_cast<size_t>(i) + 1] : length;
            const bool direct = next > at && next - at >= (1u << 20);
            unsigned char bytes[4];
            if (!ReadLength(file, length, at, &L, direct) || L < 8 ||
                !ReadChecked(file, length, at + 4, 4, bytes, direct))
                continue;
            count = static_cast<int32_t>(BigEndian32At(bytes));
        }
        if (count <= 0 || static_cast<uint64_t>(count) * 8 > static_cast<uint64_t>(L) - 4) continue;
        double* values = column->NewNumberStorage(count, false);
        if (!values) continue;
        (*storage)[static_cast<size_t>(i)].reset(values);
        (*counts)[static_cast<size_t>(i)] = count;
        (*places)[static_cast<size_t>(i)] = ahead->Add(values, count, mapping ? at + 8 : ~0ULL);
    }
    ahead->Start();
}

// Table is a vector of 32-bit offsets or a PacketOffsetTable; each offset is copied out, the
// packet readers leaving it as it was.
template <class Table>
int ReadVariablePacketsAt(FileObject* file, unsigned long long length, int32_t n, const Table& names,
                          const Table& descriptions, const Table& data, SearchableBxNamedObjectList* list,
                          const std::function<int()>& readBetween, const MappedFileBytes* mapping)
{
    using Offset = std::decay_t<decltype(names[0])>;
    if (mapping && !mapping->Mapped()) mapping = nullptr;
    if (!list || names.size() < static_cast<size_t>(n) || descriptions.size() < static_cast<size_t>(n) ||
        data.size() < static_cast<size_t>(n))
        return 0;
    // With other packets read between, their progress comes first.
    if (!readBetween) ShowWorksheetReadProgress(75, "Reading variable packets");
    for (int32_t i = 0; i < n; ++i) {
        int ok = 0;
        VariableObjectIO io(file, &ok);
        io.SetFileLength(length);
        Offset at = names[static_cast<size_t>(i)];
        if (!ok || !ReadNameAt(io, &at))
            return 0;
        if (!list->Insert(io.GetPointerToName(), &ok) || !ok) return 0;
    }
    for (int32_t i = 0; i < n; ++i) {
        int ok = 0;
        VariableObjectIO io(file, &ok);
        io.SetFileLength(length);
        Offset at = descriptions[static_cast<size_t>(i)];
        if (!ok || !ReadDescriptionAt(io, &at))
            return 0;
        list->SetPointerToDataAbsolutePos(i, io.GetVariableObject());
    }
    // Declared before the helper, so that the helper is done before the storage goes.
    std::vector<std::unique_ptr<double[]>> storage;
    std::vector<int32_t> counts;
    std::vector<size_t> places;
    NumberPagesAhead ahead(mapping);
    if constexpr (std::is_same_v<Table, PacketOffsetTable>)
        PrepareNumberStorage(file, length, n, data, list, &storage, &counts, &places, &ahead, mapping);
    if (readBetween) {
        if (!readBetween()) return 0;
        ShowWorksheetReadProgress(75, "Reading variable packets");
    }
    ShowWorksheetReadProgress(80, "Reading variables");
    for (int32_t i = 0; i < n; ++i) {
        int ok = 0;
        VariableObjectIO io(file, static_cast<BXSheetVariableObject*>(list->GetPointerToDataAbsolutePos(i)), &ok);
        io.SetFileLength(length);
        if (!storage.empty() && storage[static_cast<size_t>(i)]) {
            const size_t place = places[static_cast<size_t>(i)];
            ahead.Wait(place);
            io.UseNumberStorage(&storage[static_cast<size_t>(i)], counts[static_cast<size_t>(i)], ahead.Fills(place));
        }
        Offset at = data[static_cast<size_t>(i)];
        if (!ok || !ReadDataAt(io, &at))
            return 0;
    }
    return 1;
}
} // namespace

int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, std::vector<unsigned long long>& names,
                        std::vector<unsigned long long>& descriptions, std::vector<unsigned long long>& data,
                        SearchableBxNamedObjectList* list, const std::function<int()>& readBetween,
                        const MappedFileBytes* mapping)
{
    return ReadVariablePacketsAt(file, length, n, PacketOffsetTable{&names}, PacketOffsetTable{&descriptions},
                                 PacketOffsetTable{&data}, list, readBetween, mapping);
}

int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, const PacketOffsetTable& names,
                        const PacketOffsetTable& descriptions, const PacketOffsetTable& data,
                        SearchableBxNamedObjectList* list, const std::function<int()>& readBetween,
                        const MappedFileBytes* mapping)
{
    return ReadVariablePacketsAt(file, length, n, names, descriptions, data, list, readBetween, mapping);
}

int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, std::vector<int32_t>& names,
                        std::vector<int32_t>& descriptions, std::vector<int32_t>& data, SearchableBxNamedObjectList* list)
{
    return ReadVariablePacketsAt(file, length, n, names, descriptions, data, list, {}, nullptr);
}
