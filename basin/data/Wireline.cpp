// Well logs in memory and in their binary files, the ASCII log reader, resampling, panel
// plots and the column dump.
#include "basin/data/Wireline.h"

#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/plots/UnivariateHistograms.h"
#include "numerics/fit/Interpolation.h"
#include "platform/files/Files.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

// Save and Load copy integers and doubles byte for byte between memory and the file, so another
// byte order would produce a different file.
static_assert(std::endian::native == std::endian::little, "the binary log layout is little-endian");

namespace {

// This factor is used for depths and slowness coming in, the next one for depths that GetItem
// hands out. They are reciprocals to about twelve digits, so a depth converted both ways may
// differ in its last digits.
constexpr double kFeetToMetres = 0.3048;
constexpr double kMetresToFeet = 3.28083989501;

// Copies text into a field of size bytes, cut to end within it.
void CopyBounded(char* field, size_t size, const char* text)
{
    // Zeroing the field first leaves its last byte as the terminator, since strncpy writes at most
    // size - 1 bytes. It also gives the unused bytes a fixed content, which matters because Save
    // writes the whole field.
    std::memset(field, 0, size);
    if (text) std::strncpy(field, text, size - 1);
}

// Copying bytes lets a value sit at any offset without regard to alignment. Neither this nor
// TakeLogField checks bounds, so the offset plus the size of T must lie within the buffer.
template <typename T>
void PutLogField(std::vector<unsigned char>* bytes, size_t offset, T v)
{
    std::memcpy(bytes->data() + offset, &v, sizeof v);
}

// T decides how many bytes are read, so it must match what Save wrote at that offset.
template <typename T>
T TakeLogField(const unsigned char* bytes, size_t offset)
{
    T v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}

// The pieces of an ASCII log's records, in turn. A "CC:" log's first record is a piece, the
// depth, a piece and the value, each later one a piece, the depth, two pieces and the value; a
// "T/D:" log's first record is the depth and the value, each later one a piece before them.
class LogRecordSteps {
public:
    // The characters are also the alphabet of the step strings, which lets Step cast a character
    // straight to its kind.
    enum Kind : char { kPiece = 's', kDepth = 'd', kValue = 'v' };
    explicit LogRecordSteps(bool cc) : steps_(cc ? "sdsv" : "dv"), later_(cc ? "sdssv" : "sdv") {}
    Kind Step() const { return static_cast<Kind>(steps_[at_]); }
    void Advance()
    {
        // The zero that ends the string marks the end of a record. From then on the later pattern
        // repeats, so the first one runs once.
        if (!steps_[++at_]) {
            steps_ = later_;
            at_ = 0;
        }
    }
    // Compares addresses, not text: steps_ equals later_ only after Advance has switched patterns.
    // The result therefore stays false until the first record is complete.
    bool AtALaterRecordsStart() const { return steps_ == later_ && at_ == 0; }
    // Kept from the depth step to the value step, which may lie on different lines. Copying the
    // object thus also saves a half-read record.
    double depth = 0;

private:
    const char* steps_;
    const char* later_;
    int at_ = 0;
};

constexpr char kLogSeparators[] = "{},;()!<>[]";

// What a byte is to a line the reader splits itself: the token reader's white space, a
// separator (a piece of its own), a byte of a plain decimal number, or any other byte (a
// quote, a macro's '%', the letters of "inf", "nan" or hexadecimal, a byte outside ASCII, a
// NUL), which leaves the line to the token reader.
enum LogByte : unsigned char { kOtherByte, kWhiteByte, kSeparatorByte, kNumberByte };

// Built at compile time, so classifying a byte is one table read. Bytes not set below keep the
// zero kind, kOtherByte.
struct LogByteKinds {
    LogByte kind[256] = {};
    constexpr LogByteKinds()
    {
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach
        // 256.
        for (int c = 0; c < 256; ++c)
            if (IsTokenWhiteSpace((char)c)) kind[c] = kWhiteByte;
        for (const char* s = kLogSeparators; *s; ++s) kind[(unsigned char)*s] = kSeparatorByte;
        for (unsigned char c : {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '.', '-', '+', 'e', 'E'})
            kind[c] = kNumberByte;
    }
};
constexpr LogByteKinds kLogByteKinds;

// The pieces of a line as GetSubStringMain hands them out (white space ends a token, a
// separator is a piece of its own), taken at the steps from `at` on: true with the records
// they complete in points (depth and value in turn) and `at` past them; false, with `at` and
// the records unusable, where the token reader must read the line: a byte it alone reads, a
// piece too long for the reader's buffer, or a piece at a number's place that is not plain
// decimal (the token reader reads "+1", "0x1p3", "inf", "1e" and the like, or refuses it).
bool ReadPlainLogLine(const char* line, int32_t length, LogRecordSteps* at, std::vector<double>* points)
{
    const char* const end = line + length;
    for (const char* p = line; p < end;) {
        const LogByte kind = kLogByteKinds.kind[(unsigned char)*p];
        if (kind == kWhiteByte) {
            ++p;
            continue;
        }
        if (kind == kOtherByte) return false;
        const char* piece = p++;
        if (kind == kNumberByte) {
            while (p < end && kLogByteKinds.kind[(unsigned char)*p] == kNumberByte) ++p;
            if (p - piece >= kFileObjectTokenSize) return false;
        }
        // At a piece step the text is skipped unread, so a number or a separator will do. In a
        // "T/D:" log the lines "1000 2.5" and "7 1010 2.6" add 1000, 2.5, 1010 and 2.6 to points;
        // the 7 is the skipped piece.
        const LogRecordSteps::Kind step = at->Step();
        if (step != LogRecordSteps::kPiece) {
            double v;
            if (!PlainDecimalFullStop(piece, p, &v)) return false;
            if (step == LogRecordSteps::kDepth) {
                at->depth = v;
            } else {
                // Running out of memory can leave a depth without its value in points, so a caller
                // must drop whatever a refused line added.
                try {
                    points->push_back(at->depth);
                    points->push_back(v);
                } catch (const std::bad_alloc&) {
                    return false;
                }
            }
        }
        at->Advance();
    }
    return true;
}

// The whole lines after the reader's current one that ReadPlainLogLine reads, up to the first
// it refuses or the end of what the reader holds: their records added to points and `at`
// past them. Lines are short here: a longer one is left to the reader, which cuts a line of
// 64 KB into several.
FileLinesTaken ReadPlainLogLinesAhead(FileObject* ascii, LogRecordSteps* at, std::vector<double>* points)
{
    FileLinesTaken taken;
    const int32_t kind = ascii->GetLineEndKind();
    int32_t n = 0;
    const char* const ahead = ascii->TheBytesAfterTheLine(&n);
    if (!ahead || (kind != kLineEndLF && kind != kLineEndCR && kind != kLineEndLFCR)) return taken;
    const char lineEnd = kind == kLineEndLF ? '\n' : '\r';
    const char* const last = ahead + n;
    for (const char* p = ahead; p < last;) {
        const char* end = static_cast<const char*>(std::memchr(p, lineEnd, (size_t)(last - p)));
        // A line whose ending is not found may go on beyond the bytes held, so it must not be
        // split here.
        if (!end || end - p >= 4096) break;
        ++end;
        // The line is tried on a copy of the steps, and the length of points is remembered, so
        // that a refused line can be undone completely while the lines before it stay taken.
        LogRecordSteps steps = *at;
        const size_t held = points->size();
        if (!ReadPlainLogLine(p, (int32_t)(end - p), &steps, points)) {
            points->resize(held);
            break;
        }
        *at = steps;
        ++taken.lines;
        const TokenBytes token = LastTokenOf(p, end);
        if (token.end > p) {
            taken.last = taken.lines;
            taken.column = (int32_t)(token.start - p);
            taken.length = (int32_t)(token.end - token.start);
        }
        p = end;
        // A running total from the start of the bytes ahead, line endings included, not the length
        // of this line.
        taken.bytes = (int32_t)(p - ahead);
    }
    return taken;
}

}   // namespace

// ---------------------------------------------------------------------------- Wireline

Wireline::Wireline(long blockSize, const char* name, const char* secondText, const char* thirdText, double value,
                   FileObject* file, int* ok)
    : file_(file)
{
    *ok = 0;
    // Returning here leaves *ok at 0, and the caller still has to delete the object. The third
    // text is not measured, only cut to its field.
    if ((name && std::strlen(name) > kWirelineMaxTextLength) ||
        (secondText && std::strlen(secondText) > kWirelineMaxTextLength))
        return;
    CopyBounded(name_, sizeof name_, name);
    CopyBounded(secondText_, sizeof secondText_, secondText);
    CopyBounded(thirdText_, sizeof thirdText_, thirdText);
    if (blockSize > INT_MAX) return;
    // A block size below 1 allocates nothing but is not an error. Above it, the capacity starts at
    // exactly one block.
    if (blockSize >= 1) {
        values_ = new (std::nothrow) double[(size_t)blockSize];
        depths_ = new (std::nothrow) double[(size_t)blockSize];
        if (!values_ || !depths_) {
            FreeArrays();
            return;
        }
        blockSize_ = capacity_ = (int)blockSize;
    }
    // The fifth slot holds the caller's value. SetupAsPermanent rewrites only slots 0 to 3, while
    // Save and Load carry all five.
    extremes_[4] = value;
    *ok = 1;
}

Wireline::~Wireline() { FreeArrays(); }

// Other methods take null arrays to mean that the points are not in memory, so both pointers are
// reset. The count and capacity are left to the caller; UnLoad depends on count_ surviving.
void Wireline::FreeArrays()
{
    delete[] values_;
    delete[] depths_;
    values_ = depths_ = nullptr;
}

// A size outside 0 to INT_MAX is ignored. Nothing is reallocated: the new size matters at the next
// growth, and 0 makes AddItem refuse points.
Wireline* Wireline::SetSuggestedAllocationBlockSize(long blockSize)
{
    if (blockSize >= 0 && blockSize <= INT_MAX) blockSize_ = (int)blockSize;
    return this;
}

// Turns slowness into speed: 100 microseconds per foot gives 1 / 100 * 1000000 * 0.3048 = 3048
// metres per second. A zero has no reciprocal and becomes the undefined value.
int Wireline::FromMicroSecondsPrFeetToMetersPrSecond()
{
    if (!values_) return 0;
    for (int i = 0; i < count_; ++i)
        values_[i] = values_[i] == 0 ? UNDEFINED_VALUE : 1.0 / values_[i] * 1000000.0 * kFeetToMetres;
    // The stored extremes describe the old values, so GetMinMax refuses until SetupAsPermanent or
    // Load sets them again.
    extremesValid_ = 0;
    return 1;
}

// Both ends of the range are included, and depths are compared as stored, without the conversion
// that GetItem applies.
void Wireline::ImposeValueFromTo(double from, double to, double number)
{
    extremesValid_ = 0;
    if (!values_ || !depths_) return;
    for (int i = 0; i < count_; ++i)
        if (from <= depths_[i] && depths_[i] <= to) values_[i] = number;
}

// When from is greater than to, no point matches and the values stay, but the extremes are still
// dropped.
void Wireline::MultiplyValueWith(double from, double to, double number)
{
    extremesValid_ = 0;
    if (!values_ || !depths_) return;
    for (int i = 0; i < count_; ++i)
        if (from <= depths_[i] && depths_[i] <= to) values_[i] *= number;
}

void Wireline::AddToValue(double from, double to, double number)
{
    extremesValid_ = 0;
    if (!values_ || !depths_) return;
    for (int i = 0; i < count_; ++i)
        if (from <= depths_[i] && depths_[i] <= to) values_[i] += number;
}

// Needs n of at least 0 and an out array separate from values, because the window reads neighbours
// whose results are already written. The factor x weighs the original against the mean: with n =
// 1, x = 0.5 and values 1, 2, 6, the middle mean is 3 and the result 0.5 * 3 + 0.5 * 2 = 2.5.
void Wireline::MovingAverageOf(const double* values, int count, int n, double x, double* out)
{
    // The first and last n points have no full window and are copied unchanged. When count is at
    // most 2n, the two copies cover everything and the averaging loop does not run.
    const int kept = std::min(n, count);
    for (int i = 0; i < kept; ++i) out[i] = values[i];
    for (int i = std::max(count - n, 0); i < count; ++i) out[i] = values[i];
    const double width = 2.0 * n + 1.0;
    for (int i = n; i < count - n; ++i) {
        double sum = 0;
        for (int k = i - n; k <= i + n; ++k) sum += values[k];
        const double a = sum / width;
        out[i] = a * (1 - x) + x * values[i];
    }
}

int Wireline::MovingAverage(int n, double x)
{
    if (n < 0 || !values_) return 0;
    // The new array keeps the capacity, so that the values stay as long as the depths.
    double* r = new (std::nothrow) double[capacity_ > 0 ? (size_t)capacity_ : 1];
    if (!r) return 0;
    MovingAverageOf(values_, count_, n, x, r);
    delete[] values_;
    values_ = r;
    extremesValid_ = 0;
    return 1;
}

// With a block size of 1000 the capacity runs 1000, 2000, 4000. The callers refuse a block size of
// 0 first, since an empty log would then grow by nothing.
int Wireline::Grow()
{
    // The arrays grow by the block size or by what they hold, whichever is more, so that a
    // long log is not copied once per block.
    const long step = std::max<long>(blockSize_, capacity_);
    if ((long)capacity_ + step > INT_MAX) return 0;
    return Reallocate((int)(capacity_ + step));
}

// Both new arrays exist before the old ones are released, so a failure leaves the log intact. The
// capacity must be at least count_, because that many points are copied.
int Wireline::Reallocate(int capacity)
{
    double* v = new (std::nothrow) double[(size_t)capacity];
    double* d = new (std::nothrow) double[(size_t)capacity];
    if (!v || !d) {
        delete[] v;
        delete[] d;
        return 0;
    }
    if (count_ > 0) {
        std::copy(values_, values_ + count_, v);
        std::copy(depths_, depths_ + count_, d);
    }
    FreeArrays();
    values_ = v;
    depths_ = d;
    capacity_ = capacity;
    return 1;
}

// Reserves space for n more points, so that the AddItem calls after it need no allocation. A block
// size of 0 must be refused before the loop, which would otherwise never end for a log without
// capacity. Growth made before a failure is kept.
int Wireline::MakeRoomFor(long n)
{
    if (n <= 0) return 1;
    if (blockSize_ == 0 || (count_ > 0 && (!values_ || !depths_))) return 0;
    while (count_ + n > capacity_ || !values_ || !depths_)
        if (!Grow()) return 0;
    return 1;
}

int Wireline::AddItem(double depth, double value)
{
    if (blockSize_ == 0) return 0;
    if (count_ > 0 && (!values_ || !depths_)) return 0;   // unloaded: points stay in the file
    // State 0 makes UnLoad refuse, so the new point cannot be discarded before a Save.
    state_ = 0;
    extremesValid_ = 0;
    if ((count_ >= capacity_ || !values_ || !depths_) && !Grow()) return 0;
    // Input unit 0 means that the depth arrives in feet: 1000 is stored as 304.8. The unit is
    // applied here, so changing it later does not affect points already added.
    depths_[count_] = inputUnit_ == 0 ? depth * kFeetToMetres : depth;
    values_[count_] = value;
    ++count_;
    return 1;
}

int Wireline::GetMinMax(double* minDepth, double* maxDepth, double* minValue, double* maxValue)
{
    // On refusal the four outputs are left unwritten, so the caller must test the result before
    // using them.
    if (!extremesValid_) return 0;
    *minDepth = extremes_[0];
    *maxDepth = extremes_[1];
    *minValue = extremes_[2];
    *maxValue = extremes_[3];
    return 1;
}

Wireline* Wireline::SetDepthType(DepthType type)
{
    depthType_ = type;
    return this;
}

Wireline* Wireline::SetInputDepthUnit(LengthUnit unit)
{
    inputUnit_ = unit;
    return this;
}

Wireline* Wireline::SetOutputDepthUnit(LengthUnit unit)
{
    outputUnit_ = unit;
    return this;
}

// Builds the whole file in memory before the old one is touched. An unloaded log is refused: its
// count_ is still positive while its arrays are null, and writing it would lose the points.
int Wireline::Save()
{
    if (!file_ || count_ < 0 || (count_ > 0 && (!values_ || !depths_))) return 0;
    const size_t n = (size_t)count_;
    std::vector<unsigned char> bytes;
    try {
        bytes.assign(kWirelineHeaderSize + 16 * n, 0);
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // The name goes at 0, the third text at 256, the second at 512, six integers from 576 and five
    // doubles from 600, ending at 640. Load reads the same offsets, so the two must change
    // together.
    std::memcpy(bytes.data(), name_, sizeof name_);
    std::memcpy(bytes.data() + 256, thirdText_, sizeof thirdText_);
    std::memcpy(bytes.data() + 512, secondText_, sizeof secondText_);
    const int32_t ints[6] = {(int32_t)depthType_, inputUnit_, outputUnit_, count_, capacity_, blockSize_};
    for (int k = 0; k < 6; ++k) PutLogField(&bytes, 576 + 4 * k, ints[k]);
    for (int k = 0; k < 5; ++k) PutLogField(&bytes, 600 + 8 * k, extremes_[k]);
    if (n) {
        // All values come first, then all depths, 8 bytes each. The depths are written as stored,
        // whatever the output unit.
        std::memcpy(bytes.data() + kWirelineHeaderSize, values_, 8 * n);
        std::memcpy(bytes.data() + kWirelineHeaderSize + 8 * n, depths_, 8 * n);
    }
    const OSErr err = SafeReplaceFile(file_->GetFileName(), [&](int refNum) {
        FileObject out(refNum);
        return out.WriteBufferToFileNew(0, bytes.data(), bytes.size());
    });
    if (err != noErr) return 0;
    state_ = 1;
    return 1;
}

// Runs only when no arrays are held, so points in memory are not overwritten. The texts, units and
// count are replaced only after every read and the close have succeeded; a failure before that
// just frees the new arrays.
int Wireline::Load()
{
    if (values_ || depths_ || !file_) return 0;
    if (!file_->OpenBinaryFileForRead()) return 0;
    auto fail = [this]() {
        FreeArrays();
        file_->CloseFile();
        return 0;
    };
    const long size = file_->NumberOfBytesInFile();
    if (size < kWirelineHeaderSize) return fail();
    unsigned char header[kWirelineHeaderSize];
    if (!file_->FillBufferFromFile(0, kWirelineHeaderSize, header)) return fail();
    int32_t ints[6];
    for (int k = 0; k < 6; ++k) ints[k] = TakeLogField<int32_t>(header, 576 + 4 * k);
    const int32_t count = ints[3], capacity = ints[4], blockSize = ints[5];
    if (count < 0 || capacity < 0 || blockSize < 0) return fail();
    // The size must match exactly: 3 points need the header plus 48 bytes. Unsigned 64-bit
    // arithmetic keeps 16 times a large count from overflowing.
    if ((unsigned long long)size != (unsigned long long)kWirelineHeaderSize + 16ULL * (unsigned long long)count)
        return fail();
    const size_t n = (size_t)count;
    values_ = new (std::nothrow) double[n ? n : 1];
    depths_ = new (std::nothrow) double[n ? n : 1];
    if (!values_ || !depths_) return fail();
    if (n && (!file_->FillBufferFromFile(kWirelineHeaderSize, (long)(8 * n), values_) ||
              !file_->FillBufferFromFile(kWirelineHeaderSize + (long)(8 * n), (long)(8 * n), depths_)))
        return fail();
    if (!file_->CloseFile()) {
        FreeArrays();
        return 0;
    }
    // One byte less than the field is copied and the last byte set to zero, so a text stored
    // without a terminator still ends within its field.
    std::memcpy(name_, header, sizeof name_ - 1);
    name_[sizeof name_ - 1] = 0;
    std::memcpy(thirdText_, header + 256, sizeof thirdText_ - 1);
    thirdText_[sizeof thirdText_ - 1] = 0;
    std::memcpy(secondText_, header + 512, sizeof secondText_ - 1);
    secondText_[sizeof secondText_ - 1] = 0;
    depthType_ = (DepthType)ints[0];
    inputUnit_ = ints[1];
    outputUnit_ = ints[2];
    count_ = count;
    // The arrays hold exactly the points read, whatever capacity the file names.
    capacity_ = count;
    blockSize_ = blockSize;
    for (int k = 0; k < 5; ++k) extremes_[k] = TakeLogField<double>(header, 600 + 8 * k);
    extremesValid_ = 1;
    state_ = 1;
    return 1;
}

// Refuses while state_ is 0, as it is when points were added since the last Save. count_ is kept,
// so the log still knows its length and GetItem can bring the points back.
int Wireline::UnLoad()
{
    if (state_ == 0) return 0;
    FreeArrays();
    capacity_ = 0;
    return 1;
}

int Wireline::GetItem(double* depth, double* value, long index)
{
    // The index is tested against count_, which outlives the arrays, so a bad index costs no file
    // access. An unloaded log is read back on the next line.
    if (index < 0 || index >= count_) return 0;
    if (!depths_ && !Load()) return 0;
    if (!values_) return 0;
    *depth = outputUnit_ == 0 ? depths_[index] * kMetresToFeet : depths_[index];
    *value = values_[index];
    return 1;
}

// Trims, sets the extremes and then saves. The order matters because Save writes the capacity and
// the extremes into the header. Without a file the result is 0, although the extremes are valid by
// then.
int Wireline::SetupAsPermanent()
{
    if (count_ <= 0 || !values_ || !depths_) return 0;
    if (count_ < capacity_ && !Reallocate(count_)) return 0;
    // The depth extremes are taken from the two ends rather than searched for, which relies on
    // points having been added in order of increasing depth.
    extremes_[0] = depths_[0];
    extremes_[1] = depths_[count_ - 1];
    extremes_[2] = extremes_[3] = values_[0];
    for (int i = 1; i < count_; ++i) {
        extremes_[2] = std::min(extremes_[2], values_[i]);
        extremes_[3] = std::max(extremes_[3], values_[i]);
    }
    extremesValid_ = 1;
    return Save();
}

// Multiplies point by point without comparing depths, so both logs should be sampled at the same
// ones. An unloaded log is refused, not read in, and the extremes are dropped even then.
int Wireline::MultiplyLogWithLog(Wireline* other)
{
    extremesValid_ = 0;
    if (!other || other->count_ != count_ || !other->values_ || !values_) return 0;
    for (int j = 0; j < count_; ++j) values_[j] *= other->values_[j];
    return 1;
}

// ---------------------------------------------------------------------------- WirelineManip

WirelineManip::~WirelineManip()
{
    // The logs in the slots belong to this object, and deleting a null slot does nothing. The file
    // objects are not deleted here.
    for (int i = 0; i < kWirelineSlots; ++i) {
        delete readLogs_[i];
        delete derivedLogs_[i];
    }
}

// Selector 0 picks the logs read from ASCII files, any other value the derived ones. The
// forwarding methods below turn a null result into 0 or a null pointer.
Wireline* WirelineManip::GetLog(int selector, int index)
{
    if (index < 0) return nullptr;
    if (selector == 0) return index < readCount_ ? readLogs_[index] : nullptr;
    return index < derivedCount_ ? derivedLogs_[index] : nullptr;
}

// Looks for the "CC:" or "T/D:" marker, then reads records along two paths that share the step
// position: plain lines are split directly, the rest goes piece by piece through the token reader.
// Both must count pieces alike, because the path can change between lines.
int WirelineManip::ReadASCIIWireline(FileObject* ascii, FileObject* binary)
{
    if (!ascii || readCount_ >= kWirelineSlots || sourceCount_ >= kWirelineSlots) return 0;
    int ok = 0;
    auto* log = new (std::nothrow) Wireline(1000, "NoName", "Unknown", "None", 0, binary, &ok);
    if (!log) return 0;
    if (!ok) {
        delete log;
        return 0;
    }
    // The log is entered before the file is opened, so a failed read still uses up a slot. The
    // destructor frees the log along with the points read so far.
    sourceFiles_[sourceCount_++] = ascii;
    readFiles_[readCount_] = binary;
    readLogs_[readCount_++] = log;

    if (!ascii->OpenASCIIFileForRead()) return 0;
    ascii->AcceptDoubleQuotesAsText(1);
    char token[kFileObjectTokenSize];
    int quoted = 0;
    auto next = [&]() { return ascii->GetSubStringMain(token, sizeof token, kLogSeparators, &quoted); };
    // A number is the token's leading number, as "%le" reads it, without the scan's set-up.
    auto number = [&](double* v) {
        if (!next()) return false;
        char* end = nullptr;
        const double read = StrtodFullStop(token, &end);
        // An end equal to the start means that no number was found. Characters after the number
        // are accepted, and on failure the caller's variable keeps its value.
        if (end == token) return false;
        *v = read;
        return true;
    };
    auto finish = [&](int result) {
        ascii->CloseFile();
        return result;
    };

    // A token reader that gives no piece has either met the file's end or failed (a piece too
    // long for its buffer, a bad comment, a read error): only the end is a place to stop.
    auto atTheEnd = [&]() { return ascii->GetStatusCode() == kFileStatusEndOfFile; };

    int form = 0;   // 1 "CC:", 2 "T/D:" (or the end of the file)
    while (!form) {
        if (!next()) {
            if (!atTheEnd()) return finish(0);
            break;
        }
        if (std::strcmp(token, "CC:") == 0) form = 1;
        else if (std::strcmp(token, "T/D:") == 0) form = 2;
    }
    LogRecordSteps at(form == 1);
    std::vector<double> points;      // a plain line's records, depth and value in turn
    int32_t lineLeftToTheReader = -1;   // a line the direct split refused
    for (;;) {
        int32_t length = 0;
        // A refused line is remembered by its number, so that it is not split again at each of its
        // pieces. Once the reader reaches another line, the direct split is tried again.
        const char* line = plainLinesDirectly_ && ascii->GetLineCounter() != lineLeftToTheReader
                               ? ascii->TheRestOfTheLine(&length)
                               : nullptr;
        if (line) {
            // Works on a copy, so that after a refusal the token reader starts from the step where
            // this line began.
            LogRecordSteps after = at;
            points.clear();
            if (ReadPlainLogLine(line, length, &after, &points)) {
                // The whole plain lines the reader holds after it go with it.
                const FileLinesTaken taken = ReadPlainLogLinesAhead(ascii, &after, &points);
                // Room for all the points is made before the first is added, so AddItem cannot
                // fail halfway and the log, the reader and the steps move on together. Without
                // that room nothing is taken, and the token reader adds the points one by one.
                if (log->MakeRoomFor((long)points.size() / 2)) {
                    for (size_t k = 0; k < points.size(); k += 2) log->AddItem(points[k], points[k + 1]);
                    ascii->TakeTheRestOfTheLine(taken);
                    at = after;
                    continue;
                }
            }
            lineLeftToTheReader = ascii->GetLineCounter();
        }
        switch (at.Step()) {
            case LogRecordSteps::kPiece:
                // The file may end only where a record would begin.
                if (!next()) return finish(at.AtALaterRecordsStart() && atTheEnd() ? 1 : 0);
                break;
            case LogRecordSteps::kDepth:
                if (!number(&at.depth)) return finish(0);
                break;
            case LogRecordSteps::kValue: {
                double value;
                if (!number(&value) || !log->AddItem(at.depth, value)) return finish(0);
                break;
            }
        }
        // Only the token path gets here; the direct path has advanced its own copy of the steps
        // and continues the loop.
        at.Advance();
    }
}

int WirelineManip::MakeLastReadPermanent()
{
    if (readCount_ == 0) return 0;
    return readLogs_[readCount_ - 1]->SetupAsPermanent();
}

int WirelineManip::MakePermanent(int selector, int index)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->SetupAsPermanent() : 0;
}

int WirelineManip::FromMicroSecondsPrFeetToMetersPrSecond(int selector, int index)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->FromMicroSecondsPrFeetToMetersPrSecond() : 0;
}

int WirelineManip::MultiplyValueWith(int selector, int index, double from, double to, double number)
{
    Wireline* log = GetLog(selector, index);
    if (!log) return 0;
    // The log's method returns nothing, so the 1 below says that the log exists, not that a point
    // lay in the range.
    log->MultiplyValueWith(from, to, number);
    return 1;
}

int WirelineManip::AddToValue(int selector, int index, double from, double to, double number)
{
    Wireline* log = GetLog(selector, index);
    if (!log) return 0;
    log->AddToValue(from, to, number);
    return 1;
}

double* WirelineManip::GetPointerToValues(int selector, int index)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->GetPointerToValues() : nullptr;
}

double* WirelineManip::GetPointerToDepth(int selector, int index)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->GetPointerToDepth() : nullptr;
}

int WirelineManip::GetNumberOfPoints(int selector, int index)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->GetNumberOfPoints() : 0;
}

int WirelineManip::MovingAverage(int selector, int index, int n, double x)
{
    Wireline* log = GetLog(selector, index);
    return log ? log->MovingAverage(n, x) : 0;
}

// Both indices use the same selector, so a read log cannot be multiplied by a derived one. Equal
// indices square the values.
int WirelineManip::MultiplyLogWithLog(int selector, int index, int otherIndex)
{
    Wireline* log = GetLog(selector, index);
    Wireline* other = GetLog(selector, otherIndex);
    return log && other ? log->MultiplyLogWithLog(other) : 0;
}

// Samples the source at start, start + step and so on, and keeps the result as a saved derived
// log. The source needs valid extremes and its arrays in memory; an unloaded one is refused.
int WirelineManip::CreateInterpolatedFrom(int selector, int index, double start, double step, long count,
                                          FileObject* file)
{
    Wireline* source = GetLog(selector, index);
    if (!source || derivedCount_ >= kWirelineSlots) return 0;
    double minDepth, maxDepth, minValue, maxValue;
    if (source->GetNumberOfPoints() <= 0 || !source->GetMinMax(&minDepth, &maxDepth, &minValue, &maxValue) ||
        !source->GetPointerToValues() || !source->GetPointerToDepth())
        return 0;
    // A start of -1 asks for the whole depth range and replaces the count passed in. Depths 1000
    // to 1100 with step 0.5 give 200 points, the last at 1099.5.
    if (start == -1) {
        if (!(step > 0)) return 0;
        const double n = (maxDepth - minDepth) / step;
        // The negated comparison also refuses a NaN, and the upper limit is tested before the
        // conversion to an integer.
        if (!(n >= 0) || n > INT_MAX) return 0;
        count = (long)n;
        start = minDepth;
    }
    if (count <= 0 || count > INT_MAX) return 0;
    int ok = 0;
    auto* log = new (std::nothrow) Wireline(count, "", "", "", 0, file, &ok);
    if (!log) return 0;
    if (!ok) {
        delete log;
        return 0;
    }
    int interpolatorOk = 0;
    LinearInterpolator interpolator(source->GetPointerToDepth(), source->GetPointerToValues(),
                                    source->GetNumberOfPoints(), &interpolatorOk);
    if (!interpolatorOk) {
        delete log;
        return 0;
    }
    for (long i = 0; i < count; ++i) {
        // Multiplying by i instead of adding step repeatedly keeps rounding errors from building
        // up along the log.
        const double depth = start + step * (double)i;
        if (!log->AddItem(depth, interpolator.GetYvalueAtX(depth))) {
            delete log;
            return 0;
        }
    }
    if (!log->SetupAsPermanent()) {
        delete log;
        return 0;
    }
    // The slot is filled only after the log was saved, so a failure at an earlier step leaves the
    // derived logs as they were.
    derivedFiles_[derivedCount_] = file;
    derivedLogs_[derivedCount_++] = log;
    return 1;
}

// The values need not be the log's own, but there must be one for each of its points. The scale
// comes from the log's extremes, so a smoothed curve falls in the same frame as the measured one.
int WirelineManip::DrawPanels(GraphicsPort* port, Wireline* log, const double* values, int panels)
{
    double minDepth, maxDepth, minValue, maxValue;
    const int count = log->GetNumberOfPoints();
    if (!port || panels < 1 || count <= 0 || !log->GetMinMax(&minDepth, &maxDepth, &minValue, &maxValue) ||
        !values || !log->GetPointerToDepth())
        return 0;
    const double span = maxDepth - minDepth, range = maxValue - minValue, gap = range * 0.25;
    const double k = panels;
    // Panels stand side by side, separated by a quarter of the value range. For a range of 100 and
    // two panels the gap is 25, the width 125 * 2 + 25 = 275, and the panel offsets passed below
    // are 12.5 and 137.5.
    port->World(0, minDepth - span / (10 * k), (range + gap) * k + gap, minDepth + span / k + span / (10 * k));
    port->AxisOrientation(0, 1);
    // The extra point makes sure that the panels cover the whole log: 100 points in 3 panels give
    // 34, 34 and 32. With 10 points in 8 panels each takes 2, and the loop stops after five.
    const long perPanel = count / panels + 1;
    for (int j = 0; j < panels; ++j) {
        const long first = j * perPanel;
        if (first >= count) break;
        WireLineGraph(values, log->GetPointerToDepth(), count, first, std::min<long>(count, (j + 1) * perPanel),
                      minValue, maxValue, gap / 2 + j * (range + gap), j * span / k, 0, port);
    }
    return 1;
}

int WirelineManip::PlotWireLine(GraphicsPort* port, int selector, int index, int panels)
{
    Wireline* log = GetLog(selector, index);
    return log ? DrawPanels(port, log, log->GetPointerToValues(), panels) : 0;
}

int WirelineManip::PlotWireLineWithMovingAverage(GraphicsPort* port, int selector, int index, int panels, int n,
                                                 double x)
{
    Wireline* log = GetLog(selector, index);
    // This first pass draws the measured curve and also establishes that there are points in
    // memory before they are smoothed.
    if (!log || n < 0 || !DrawPanels(port, log, log->GetPointerToValues(), panels)) return 0;
    // The smoothed curve is drawn from a copy: the measured values and their file stay.
    std::vector<double> smoothed;
    try {
        smoothed.resize((size_t)log->GetNumberOfPoints());
    } catch (const std::bad_alloc&) {
        return 0;
    }
    Wireline::MovingAverageOf(log->GetPointerToValues(), log->GetNumberOfPoints(), n, x, smoothed.data());
    const RGBColor red{65000, 0, 0}, black{0, 0, 0};
    port->RGBForeColor(&red);
    DrawPanels(port, log, smoothed.data(), panels);
    // The foreground is left black, whatever colour it had before the call.
    port->RGBForeColor(&black);
    return 1;
}

const char* WirelineColumnsFileName() { return "WirelineColumns.txt"; }

// Writes one row per point with the depth and each log's value. The depth column comes from the
// first log alone, so the logs should share their depths; only the number of points is compared.
int WirelineManip::DumpLogColumns(int selector, int first, int last)
{
    // Finding the last log shows that every index from first up to it exists, since the slots are
    // filled without gaps. The loops below use GetLog without a null test because of this.
    Wireline* lastLog = GetLog(selector, last);
    if (!lastLog || first < 0 || first > last) return 0;
    const int n = lastLog->GetNumberOfPoints();
    for (int i = first; i <= last; ++i) {
        Wireline* log = GetLog(selector, i);
        if (log->GetNumberOfPoints() != n || (n > 0 && (!log->GetPointerToValues() || !log->GetPointerToDepth())))
            return 0;
    }
    const std::string folder = PlatformPrivateTemporaryFolderPath();
    if (folder.empty()) return 0;
    const std::string path = folder + "/" + WirelineColumnsFileName();
    std::string text;
    char line[64];
    // The second number counts the logs plus the depth column: logs 0 to 3 give 3 - 0 + 2 = 5.
    std::snprintf(line, sizeof line, "%d %d\n", n, last - first + 2);
    text += line;
    text += "Depth(m)\nDensity_g/cc\nVelocity_m/s\nNeutron_Por\nGamma_(API)\n";
    // This may be null when n is 0, but then the loop that reads it does not run.
    const double* depths = GetLog(selector, first)->GetPointerToDepth();
    for (int p = 0; p < n; ++p) {
        std::snprintf(line, sizeof line, "p%d\n", p);
        text += line;
        // The depth is written as stored; the output unit that GetItem applies plays no part here.
        std::snprintf(line, sizeof line, "%e ", depths[p]);
        text += line;
        for (int i = first; i <= last; ++i) {
            std::snprintf(line, sizeof line, "%e ", GetLog(selector, i)->GetPointerToValues()[p]);
            text += line;
        }
        text += "\n";
    }
    const OSErr err = SafeReplaceFile(path.c_str(), [&](int refNum) {
        FileObject out(refNum);
        return out.WriteBufferToFileNew(0, text.data(), text.size());
    });
    if (err != noErr) return 0;
    SendCharMessage("Log columns written to ", path.c_str());
    return 1;
}
