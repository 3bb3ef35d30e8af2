#pragma once
// What the per-user preference files share: their names, reading a whole file into memory,
// a cursor that checks every length and count against the bytes left, and writing a file
// safely (a temporary beside it, flushed and renamed over the old one, mode 0600 for a new
// file, type 'BXPR' and the application's creator).
//
// Readers never trust a file: a count below zero or beyond what the bytes left could hold,
// or a name length outside 0 to 255 or past the end, marks the file damaged, and then the
// caller applies nothing from it.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BxFile_Handler;

namespace prefs_files {

// The largest preference file read: beyond it the file is damage, not settings.
inline constexpr size_t kLargestPreferenceFile = 64u << 20;

// The file name for this machine kind ("_2UI_" little-endian, "_2UP_" big-endian) with the
// current product word, from a name written "Tarno_2UI_....pre".
std::string PreferenceFileName(const char* name);

enum class ReadStatus { kRead, kMissing, kTooLarge, kFailed };
// The whole file at path into bytes.
ReadStatus ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes);

// Writes a new version of the file at path through the writer (which writes at the
// reference number it receives and answers 1); the old file stays whole when anything
// fails. 1 when written.
[[nodiscard]] int WritePreferenceFile(const std::string& path, const std::function<int(int refNum)>& writer);
[[nodiscard]] int WritePreferenceFile(const std::string& path, const std::vector<uint8_t>& bytes);

// The repository file of that name (in the sub-folder of the maker's folder when given,
// which must exist) opened on the block container, little-endian with the header tag, type
// 'BXPR': for reading when it exists (nothing is created), or for writing a new version.
// Null on any failure.
BxFile_Handler* OpenPreferenceRepository(const char* name, const char* header, int access, const char* subFolder);
// Closes and deletes a repository's handler; a file written whole becomes the user's own
// (0600), like the other preference files. 1 when it was written (or read) whole.
int ClosePreferenceRepository(BxFile_Handler* file, const std::string& path);

// Reading a byte image from its start. Once a read fails the cursor stays failed and
// every further read answers 0.
class ByteCursor {
public:
    ByteCursor(const uint8_t* bytes, size_t size) : p_(bytes), left_(size) {}
    // The next n bytes, or null (and failed) when fewer are left.
    const uint8_t* Take(size_t n);
    int I32(int32_t* value);
    int F64(double* value);
    // A count of records each at least minimumRecordSize bytes long: refused when negative
    // or when the bytes left cannot hold that many.
    int Count(int32_t* count, size_t minimumRecordSize);
    // A name: an int32 length of 0 to 255 and that many bytes.
    int Name(std::string* name);
    size_t Left() const { return left_; }
    bool Failed() const { return failed_; }

private:
    const uint8_t* p_;
    size_t left_;
    bool failed_ = false;
};

// Reading little-endian fields at the current place of a file open at a reference number,
// every length checked against the bytes the file still holds.
class RefNumReader {
public:
    explicit RefNumReader(int refNum) : refNum_(refNum) {}
    int RefNum() const { return refNum_; }
    // Bytes from the current place to the end of the file (0 when unknown).
    long Left() const;
    int Bytes(void* into, long n);
    int I32(int32_t* value);
    int F64(double* value);
    // A count of records at least minimumRecordSize bytes long each: refused when negative
    // or when the file cannot hold so many.
    int Count(int32_t* count, long minimumRecordSize);
    // An int32 length of 0 to 255 and that many bytes.
    int Name(std::string* name);

private:
    int refNum_;
};

// Writing little-endian fields at a reference number; 1 when written whole.
int WriteI32(int refNum, int32_t value);
int WriteF64(int refNum, double value);
int WriteBytes(int refNum, const void* bytes, long n);
int WriteName(int refNum, const char* name);

// Appending a byte image field by field, little-endian.
class ByteSink {
public:
    void Bytes(const void* data, size_t n);
    void I32(int32_t value);
    void F64(double value);
    void Name(const char* name);   // cut to 255 bytes at a character boundary
    uint8_t* Reserve(size_t n);    // n zero bytes to fill in place
    std::vector<uint8_t> bytes;
};

} // namespace prefs_files
