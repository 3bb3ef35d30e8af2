/*
 * Parses a dBase header once, at construction, and afterwards decodes single values from the bytes
 * kept in memory. Both constructors lead to the same parser, which checks the header, the
 * descriptors, the end mark and the record count in that order and sets the record count only when
 * all of them pass. After a failed read that count is still 0, so the value and deletion queries
 * turn every record away. Descriptors gathered before a failure stay in the list, so success is
 * told by ok and not by the number of fields.
 */
#include "import/dbase/dBaseReader.h"

#include "foundation/files/FileObject.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

constexpr size_t kHeaderSize = 32, kDescriptorSize = 32;

// Assembled from single bytes, so neither the machine's byte order nor the alignment of p matters:
// 61 00 in hex gives 97.
uint32_t Little16(const uint8_t* p) { return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8; }
int32_t Little32(const uint8_t* p)
{
    // The shifts are done unsigned and the sign comes only from the last cast: FB FF FF FF gives
    // -5, which Read refuses as a record count.
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void Say(char* message, size_t size, const char* text)
{
    if (message && size) CopyTextWithinSize(message, size, text);
}

// Keeps two failures apart: a file that cannot be opened leaves *opened false and the caller
// silent, while one that opens but cannot be read comes back empty, for Read to report.
std::vector<uint8_t> WholeFile(FSSpec* file, bool* opened)
{
    *opened = false;
    std::vector<uint8_t> bytes;
    if (!file) return bytes;
    int ok = 0;
    FileObject reader(file->path, &ok);
    if (!ok || !reader.OpenBinaryFileForRead()) return bytes;
    *opened = true;
    const long size = reader.NumberOfBytesInFile();
    if (size > 0) {
        try {
            bytes.resize(static_cast<size_t>(size));
        } catch (const std::bad_alloc&) {
            bytes.clear();
        }
        // A failed read drops the whole buffer, so a partly filled one is never parsed.
        if (!bytes.empty() && !reader.FillBufferFromFile(0, size, bytes.data())) bytes.clear();
    }
    reader.CloseFile();
    return bytes;
}

} // namespace

dBaseReader::dBaseReader(FSSpec* file, int* ok, char* message, size_t messageSize)
{
    // Cleared first because Read sets it only on its last line; every early return then means
    // failure.
    if (ok) *ok = 0;
    bool opened = false;
    bytes = WholeFile(file, &opened);
    if (!opened) return;
    Read(ok, message, messageSize);
}

dBaseReader::dBaseReader(std::vector<uint8_t> data, int* ok, char* message, size_t messageSize)
    : bytes(std::move(data))
{
    if (ok) *ok = 0;
    Read(ok, message, messageSize);
}

// Each check covers the reads that follow it, so the order matters: the 32 header bytes before any
// of them is used, each descriptor before its name and type, the mark before the records.
void dBaseReader::Read(int* ok, char* message, size_t size)
{
    if (bytes.size() < kHeaderSize) return Say(message, size, "Unable to read file description.");
    const uint8_t version = bytes[0];
    if (version != 0x03 && version != 0x83 && version != 0x8B && version != 0x8E && version != 0xF5)
        return Say(message, size, "Unknown File Type.");
    const int32_t count = Little32(&bytes[4]);
    const uint32_t headerLength = Little16(&bytes[8]);
    recordLength = Little16(&bytes[10]);
    // Counts whole 32-byte descriptors and drops the rest: lengths 97 and 98 both give 2, 63 gives
    // 0. The signed cast comes before the subtraction, so a length below 32 gives no fields
    // instead of wrapping to a huge count.
    const long fieldCount = (static_cast<long>(headerLength) - 32) / 32;
    if (fieldCount <= 0) return Say(message, size, "No fields defined in file.");
    // Byte 0 of a record is its deletion flag, so fields start at 1: widths 4, 4, 8 and 10 start
    // at 1, 5, 9 and 17.
    uint32_t offset = 1;
    for (long f = 0; f < fieldCount; ++f) {
        const size_t at = kHeaderSize + static_cast<size_t>(f) * kDescriptorSize;
        if (at + kDescriptorSize > bytes.size()) return Say(message, size, "Unable to read field description.");
        Field field;
        const char* name = reinterpret_cast<const char*>(&bytes[at]);
        // A name may fill all ten bytes without a NUL, hence the bounded length.
        field.name.assign(name, strnlen(name, 10));
        field.type = static_cast<char>(bytes[at + 11]);
        field.length = bytes[at + 16];
        field.decimals = bytes[at + 17];
        field.offset = offset;
        offset += field.length;
        fields.push_back(std::move(field));
    }
    // The mark is looked for right after the last whole descriptor, whatever the header length
    // says: two fields put it at byte 96 and the first record at 97, even when the header
    // announces 98.
    const size_t terminator = kHeaderSize + static_cast<size_t>(fieldCount) * kDescriptorSize;
    if (terminator >= bytes.size() || bytes[terminator] != 0x0D) return Say(message, size, "End of header mark expected.");
    firstRecord = terminator + 1;
    // Every record the header announces must be in the file.
    const uint64_t wanted = count < 0 ? UINT64_MAX : static_cast<uint64_t>(count) * recordLength;
    // The product of a 31-bit count and a 16-bit length fits in 64 bits, and firstRecord is at
    // most the file size, so the subtraction cannot wrap.
    if (count < 0 || wanted > bytes.size() - firstRecord) return Say(message, size, "Error reading record.");
    recordCount = static_cast<size_t>(count);
    if (ok) *ok = 1;
}

// The pointer belongs to the reader and is good only while the reader lives; a position out of
// range gives null.
const char* dBaseReader::GetFieldName(long field) const
{
    return field >= 0 && field < GetNumberOfFields() ? fields[static_cast<size_t>(field)].name.c_str() : nullptr;
}

int dBaseReader::GetTypeOfField(long field) const
{
    if (field < 0 || field >= GetNumberOfFields()) return kdBaseUnsupported;
    switch (fields[static_cast<size_t>(field)].type) {
    case 'N':
    case 'F': return kdBaseNumber;
    case 'D': return kdBaseDate;
    case 'C':
    case 'L': return kdBaseText;
    default: return kdBaseUnsupported;
    }
}

int dBaseReader::IsRecordDeleted(long record) const
{
    // With a record length of 0 any count passes Read, as the product is 0, so there may be no
    // flag byte to look at.
    if (record < 0 || static_cast<size_t>(record) >= recordCount || recordLength == 0) return 0;
    return bytes[firstRecord + static_cast<size_t>(record) * recordLength] == '*';
}

int dBaseReader::GetValue(long record, long field, dBaseFieldToTarnoType* type, double* value, int* decimals,
                          char* text, char* year, char* month, char* day) const
{
    if (record < 0 || static_cast<size_t>(record) >= recordCount || field < 0 || field >= GetNumberOfFields()) return 0;
    // Defaults go in before any decoding, so the early returns below leave nothing behind from a
    // previous call.
    if (text) text[0] = 0;
    if (year) year[0] = 0;
    if (month) month[0] = 0;
    if (day) day[0] = 0;
    if (decimals) *decimals = 0;
    if (value) *value = UNDEFINED_VALUE;
    if (type) *type = kdBaseUnsupported;
    const Field& f = fields[static_cast<size_t>(field)];
    // Only the bytes inside the record.
    const size_t start = std::min<size_t>(f.offset, recordLength);
    // Both ends are limited to the record length, so end is never below start. In a 4-byte record,
    // a field at 1 of length 5 keeps 3 bytes and one at 4 keeps none.
    const size_t end = std::min<size_t>(static_cast<size_t>(f.offset) + f.length, recordLength);
    const char* base = reinterpret_cast<const char*>(&bytes[firstRecord + static_cast<size_t>(record) * recordLength]);
    std::string raw(base + start, end - start);
    // Cuts the value at its first NUL.
    raw = raw.c_str();
    std::string trimmed = raw.substr(0, raw.find_last_not_of(' ') == std::string::npos ? 0 : raw.find_last_not_of(' ') + 1);
    const int kind = GetTypeOfField(field);
    if (type) *type = static_cast<dBaseFieldToTarnoType>(kind);
    // An unsupported field, such as a memo, still counts as read: the caller gets its type and an
    // empty text.
    if (kind == kdBaseUnsupported) return 1;
    if (kind == kdBaseDate) {
        // A field length is one byte, so at most 255 characters and the NUL fit the 256 of text.
        if (text) CopyTextWithinSize(text, 256, raw.c_str());
        // Writes at most n characters and a NUL, which is why year needs 5 bytes and month and day
        // 3. A part that starts past the value is empty: 200403 gives 2004, 03 and nothing.
        auto part = [&](char* out, size_t from, size_t n) {
            if (!out) return;
            const std::string piece = from < raw.size() ? raw.substr(from, n) : std::string();
            std::memcpy(out, piece.data(), piece.size());
            out[piece.size()] = 0;
        };
        part(year, 0, 4);
        part(month, 4, 2);
        part(day, 6, 2);
        return 1;
    }
    if (text) CopyTextWithinSize(text, 256, trimmed.c_str());
    if (kind == kdBaseNumber) {
        if (decimals && f.type == 'N') *decimals = f.decimals;
        // The point is the decimal separator whatever the user's setting; blanks and
        // grouping commas are ignored.
        std::string plain;
        for (char c : trimmed)
            if (c != ' ' && c != ',') plain += c;
        // A blank or unreadable number, such as a field of asterisks, leaves *value undefined
        // while the text keeps what was stored.
        double x = UNDEFINED_VALUE;
        if (!plain.empty() && LegalFloatingPointValueAssumeDecimalPoint(plain.c_str(), &x) && value) *value = x;
    }
    return 1;
}
