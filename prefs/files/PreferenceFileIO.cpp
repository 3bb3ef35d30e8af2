// Names, whole-file reading, bounded cursors and safe writing of the preference files.
#include "prefs/files/PreferenceFileIO.h"

#include "foundation/blockfile/BlockFile.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/CoreText.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace prefs_files {

// On a big-endian machine "Tarno_2UI_Axis.pre" becomes "Tarno_2UP_Axis.pre" before the product
// word is mapped. Names without "_2UI_", such as those of the repositories, skip that step, and a
// null name is treated as an empty one.
std::string PreferenceFileName(const char* name)
{
    std::string text = name ? name : "";
    const bool bigEndian = TheGlobalApplicationRuntimeFlags && TheGlobalApplicationRuntimeFlags->machineKind == 1;
    if (bigEndian) {
        size_t at = text.find("_2UI_");
        if (at != std::string::npos) text.replace(at, 5, "_2UP_");
    }
    return MapLegacyProductFileName(text.c_str());
}

// Only kRead leaves contents to use; a missing file has a status of its own because the loader
// passes over it quietly, while kTooLarge and kFailed are logged.
ReadStatus ReadWholeFile(const std::string& path, std::vector<uint8_t>* bytes)
{
    bytes->clear();
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? ReadStatus::kMissing : ReadStatus::kFailed;
    struct stat st;
    // The check is made on the open descriptor, so it concerns the very file that is read below.
    // Folders and devices are refused, since their size says nothing about what a read would give.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return ReadStatus::kFailed;
    }
    // Tested before the buffer is sized, so a huge file costs no memory. The limit is 64 *
    // 1,048,576 = 67,108,864 bytes, and a file of exactly that size is still read.
    if ((uint64_t)st.st_size > kLargestPreferenceFile) {
        close(fd);
        return ReadStatus::kTooLarge;
    }
    bytes->resize((size_t)st.st_size);
    size_t done = 0;
    // One read may return less than was asked for, so the loop goes on from done until the size
    // taken above is reached; bytes added to the file meanwhile are not read.
    while (done < bytes->size()) {
        ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += (size_t)n;
    }
    close(fd);
    // A file that shrank while being read is taken as far as it went.
    bytes->resize(done);
    return ReadStatus::kRead;
}

int WritePreferenceFile(const std::string& path, const std::function<int(int refNum)>& writer)
{
    if (path.empty()) return 0;
    if (SafeReplaceFile(path.c_str(), 0600, writer) != noErr) return 0;
    // Type and creator go on after the replacement, when the path names the new file.
    PlatformSetFileTypeAndCreator(path.c_str(), 'BXPR', GetAppCreator());
    return 1;
}

int WritePreferenceFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return WritePreferenceFile(path, [&bytes](int refNum) { return WriteBytes(refNum, bytes.data(), (long)bytes.size()); });
}

long RefNumReader::Left() const
{
    long end = 0, at = 0;
    if (GetEOF(refNum_, &end) != noErr || GetFPos(refNum_, &at) != noErr || at > end) return 0;
    return end - at;
}

// A request for no bytes succeeds without touching the file, which lets Name accept an empty name.
int RefNumReader::Bytes(void* into, long n)
{
    if (n < 0) return 0;
    if (n == 0) return 1;
    // A read that meets the end comes back short (eofErr), which is the check of the bytes
    // left: asking the file's end and mark first would cost two more calls a field.
    long count = n;
    return FSRead(refNum_, &count, into) == noErr && count == n;
}

int RefNumReader::I32(int32_t* value)
{
    uint8_t b[4];
    if (!Bytes(b, 4)) return 0;
    *value = (int32_t)((uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24));
    return 1;
}

// The eight bytes are assembled into an integer and copied bit for bit, so the result does not
// depend on the byte order of the machine.
int RefNumReader::F64(double* value)
{
    uint8_t b[8];
    if (!Bytes(b, 8)) return 0;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= (uint64_t)b[i] << (8 * i);
    std::memcpy(value, &u, sizeof u);
    return 1;
}

int RefNumReader::Count(int32_t* count, long minimumRecordSize)
{
    // Left is asked after the count itself has been read. With 20 bytes left and records of at
    // least 8, 20 / 8 = 2 is the largest count taken. Dividing avoids the overflow that count
    // times size could meet. A minimum of 0 or less turns this check off.
    return I32(count) && *count >= 0 && (minimumRecordSize <= 0 || *count <= Left() / minimumRecordSize);
}

int RefNumReader::Name(std::string* name)
{
    int32_t length = 0;
    if (!I32(&length) || length < 0 || length > 255) return 0;
    // The zeroed buffer is one byte longer than the longest name, so even 255 bytes end in a NUL;
    // a NUL inside the stored bytes ends the name earlier.
    char text[256] = {};
    if (!Bytes(text, length)) return 0;
    *name = text;
    return 1;
}

int WriteBytes(int refNum, const void* bytes, long n)
{
    if (n == 0) return 1;
    long count = n;
    // FSWrite puts the number of bytes written back into count, so both the result code and the
    // count must agree before this answers 1.
    return FSWrite(refNum, &count, bytes) == noErr && count == n;
}

int WriteI32(int refNum, int32_t value)
{
    uint8_t b[4];
    // Lowest byte first: 258 is written as 2, 1, 0, 0. The cast to unsigned keeps the shift well
    // defined for negative values.
    for (int i = 0; i < 4; ++i) b[i] = (uint8_t)((uint32_t)value >> (8 * i));
    return WriteBytes(refNum, b, 4);
}

int WriteF64(int refNum, double value)
{
    uint64_t u;
    std::memcpy(&u, &value, sizeof u);
    uint8_t b[8];
    for (int i = 0; i < 8; ++i) b[i] = (uint8_t)(u >> (8 * i));
    return WriteBytes(refNum, b, 8);
}

int WriteName(int refNum, const char* name)
{
    // Building the name in a ByteSink gives it the same cut and length prefix as in the byte
    // images.
    ByteSink s;
    s.Name(name);
    return WriteBytes(refNum, s.bytes.data(), (long)s.bytes.size());
}

const uint8_t* ByteCursor::Take(size_t n)
{
    // The place and the bytes left move only on success, so left_ cannot pass below zero. Since
    // failed_ stays set, a caller may read a run of fields and ask Failed once at the end.
    if (failed_ || n > left_) {
        failed_ = true;
        return nullptr;
    }
    const uint8_t* at = p_;
    p_ += n;
    left_ -= n;
    return at;
}

int ByteCursor::I32(int32_t* value)
{
    const uint8_t* b = Take(4);
    if (!b) return 0;
    uint32_t u = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) | ((uint32_t)b[3] << 24);
    *value = (int32_t)u;
    return 1;
}

int ByteCursor::F64(double* value)
{
    const uint8_t* b = Take(8);
    if (!b) return 0;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i) u |= (uint64_t)b[i] << (8 * i);
    std::memcpy(value, &u, sizeof u);
    return 1;
}

int ByteCursor::Count(int32_t* count, size_t minimumRecordSize)
{
    if (!I32(count)) return 0;
    // The failure is marked here because I32 itself succeeded; otherwise reading would go on after
    // a refused count. With 3200 bytes left and records of 1544, a count of 2 passes and 3 is
    // refused.
    if (*count < 0 || (minimumRecordSize && (size_t)*count > left_ / minimumRecordSize)) {
        failed_ = true;
        return 0;
    }
    return 1;
}

int ByteCursor::Name(std::string* name)
{
    int32_t length = 0;
    if (!I32(&length)) return 0;
    if (length < 0 || length > 255) {
        failed_ = true;
        return 0;
    }
    const uint8_t* b = Take((size_t)length);
    if (!b) return 0;
    // The cursor has moved past all the stored bytes even when the name is cut below: length 5
    // with "ab", NUL, "cd" gives "ab", and the next field still starts in the right place.
    name->assign(reinterpret_cast<const char*>(b), (size_t)length);
    // A name ends at its first NUL, as every reader of the list sees it.
    name->resize(std::strlen(name->c_str()));
    return 1;
}

void ByteSink::Bytes(const void* data, size_t n)
{
    const uint8_t* b = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), b, b + n);
}

void ByteSink::I32(int32_t value)
{
    uint32_t u = (uint32_t)value;
    for (int i = 0; i < 4; ++i) bytes.push_back((uint8_t)(u >> (8 * i)));
}

void ByteSink::F64(double value)
{
    uint64_t u;
    std::memcpy(&u, &value, sizeof u);
    for (int i = 0; i < 8; ++i) bytes.push_back((uint8_t)(u >> (8 * i)));
}

// The length written is the one after the cut, so it always matches the bytes that follow; 300
// ASCII characters are stored as 255. A null name becomes length 0 with no bytes.
void ByteSink::Name(const char* name)
{
    std::string_view text = name ? name : "";
    size_t length = UTF8CutLength(text, 255);
    I32((int32_t)length);
    Bytes(text.data(), length);
}

// The pointer holds only until the next append, which may move the vector's storage, so the block
// must be filled before anything else is added.
uint8_t* ByteSink::Reserve(size_t n)
{
    size_t at = bytes.size();
    bytes.resize(at + n, 0);
    return bytes.data() + at;
}

// The caller owns the handler returned and gives it to ClosePreferenceRepository, which deletes
// it. A handler whose construction or opening fails is deleted here.
BxFile_Handler* OpenPreferenceRepository(const char* name, const char* header, int access, const char* subFolder)
{
    int ok = 0;
    auto* file = new (std::nothrow) BxFile_Handler(name, 'BXPR', "UserDomain", kLittleEndian, header, &ok);
    if (!file) return nullptr;
    if (!ok || !file->Open(access, subFolder, 0)) {
        delete file;
        return nullptr;
    }
    return file;
}

int ClosePreferenceRepository(BxFile_Handler* file, const std::string& path)
{
    if (!file) return 0;
    // The state is asked before Close, while the handler still says whether it was writing; the
    // mode is changed only after a successful close of a written file.
    const bool written = file->GetState() == kBxFileWrite;
    const int closed = file->Close();
    delete file;
    if (closed && written && !path.empty()) ::chmod(path.c_str(), 0600);
    return closed;
}

} // namespace prefs_files
