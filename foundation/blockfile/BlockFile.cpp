// Construction, opening, closing and reading of the tagged block file.
#include "foundation/blockfile/BlockFile.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/FilePrimitives.h"
#include "foundation/text/CoreText.h"
#include "platform/core/Memory.h"
#include "platform/core/Untraced.h"
#include "platform/files/Alias.h"
#include "platform/files/Folders.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kBlockFileFormatTag[] = "FileFormat";
const char kByteOrderTag[] = "ByteOrder";
const char kLittleEndianText[] = "LittleEndian";
const char kHandleTypeName[] = "Endian_Neutral_Mac_Handle_Content";

struct LeafTypeName { const char* name; size_t length; BlockType type; };
// In runs of the same first letter, which TypeOfName picks by that letter.
const LeafTypeName kLeafTypeNames[] = {
    {"i_8", 3, kBlock_i_8},     {"i_16", 4, kBlock_i_16},     {"i_32", 4, kBlock_i_32},
    {"i_64", 4, kBlock_i_64},   {"f_32", 4, kBlock_f_32},     {"f_64", 4, kBlock_f_64},
    {"rgb_48", 6, kBlock_rgb_48}, {kHandleTypeName, sizeof kHandleTypeName - 1, kBlock_Handle},
};

// The bytes of two names of n characters are the same. A tag's name is a few characters, for
// which a call of the library's comparison costs more than the comparison; untraced in a
// fuzzing build, where each byte's test would be traced (the readers' tests of what the
// names answer are).
QUOREL_UNTRACED bool SameName(const char* a, const char* b, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

// Where the name from p ends: the place of the first ">" among `room` bytes, or `room` when
// there is none or a zero comes first.
QUOREL_UNTRACED size_t NameEnd(const char* p, size_t room)
{
    for (size_t i = 0; i < room; ++i) {
        if (p[i] == '>') return i;
        if (p[i] == 0) return room;
    }
    return room;
}

// Every block's name passes here, most of them a leaf's: a name is compared in full only
// with the leaf names that share its first characters, found by its first one (a fuzzing
// build traces a switch once, where a walk of the table traced each step).
// The name is `length` characters with no zero among them.
BlockType TypeOfName(const char* name, size_t length)
{
    size_t first = 0, last = 0;
    switch (name[0]) {
    case 'i': first = 0, last = 4; break;
    case 'f': first = 4, last = 6; break;
    case 'r': first = 6, last = 7; break;
    case 'E': first = 7, last = 8; break;
    default: return kBlock_Named;
    }
    for (size_t i = first; i < last; ++i) {
        const LeafTypeName& leaf = kLeafTypeNames[i];
        if (leaf.length == length && SameName(name, leaf.name, length)) return leaf.type;
    }
    return kBlock_Named;
}

int ItemSize(BlockType type)
{
    switch (type) {
    case kBlock_i_8: case kBlock_Handle: return 1;
    case kBlock_i_16: return 2;
    case kBlock_i_32: case kBlock_f_32: return 4;
    case kBlock_i_64: case kBlock_f_64: return 8;
    case kBlock_rgb_48: return 6;
    default: return 0;
    }
}

const char kBlockFileEndMark[8] = {'\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF', '\xFF'};

// A file that block-file saves of old left beside their target under "<leaf>." and six
// characters, unlocked: it is one when it is empty or opens with the format's start tag,
// and unfinished when it does not end with the end mark. A finished file of that name
// (a copy a user made, say) is never taken.
bool IsAnUnfinishedOldStyleSave(int fd)
{
    static const char kStart[] = "<FileFormat>";
    const size_t startLength = sizeof kStart - 1;
    char head[sizeof kStart - 1];
    const ssize_t got = ::pread(fd, head, startLength, 0);
    if (got < 0 || std::memcmp(head, kStart, static_cast<size_t>(got)) != 0) return false;
    if (static_cast<size_t>(got) < startLength) return true; // cut inside the start tag, or empty
    struct stat info;
    if (::fstat(fd, &info) != 0) return false;
    char tail[sizeof kBlockFileEndMark];
    if (info.st_size < static_cast<off_t>(startLength + sizeof tail)) return true;
    if (::pread(fd, tail, sizeof tail, info.st_size - static_cast<off_t>(sizeof tail)) !=
        static_cast<ssize_t>(sizeof tail))
        return false;
    return std::memcmp(tail, kBlockFileEndMark, sizeof tail) != 0;
}

char* CopyText(const char* text)
{
    size_t n = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(n + 1));
    if (copy) std::memcpy(copy, text, n + 1);
    return copy;
}

// Copies text into a field of `size` bytes, cut at a UTF-8 character boundary.
void CopyIntoField(char* field, size_t size, const char* text)
{
    CopyTextWithinSize(field, size, text);
}

void ReverseItems(uint8_t* items, uint64_t count, int itemSize, int componentSize)
{
    uint64_t components = count * static_cast<uint64_t>(itemSize / componentSize);
    for (uint64_t i = 0; i < components; ++i) e_swap(reinterpret_cast<char*>(items + i * componentSize), static_cast<char>(componentSize));
}

} // namespace

BxFile_Handler::BxFile_Handler(const char* fileName, uint32_t fileType, const char* domain, EndianType byteOrder,
                               const char* header, int* ok)
{
    if (ok) *ok = 0;
    machineKind_ = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->machineKind
                                                    : GetArchitectureTypeForMachine();
    byteOrder_ = byteOrder;
    ComputeSwapFlag();
    if (!fileName || !domain) return;
    if (std::strcmp(domain, "UserDomain") != 0 && std::strcmp(domain, "MachineDomain") != 0) return;
    std::strcpy(domain_, domain);
    if (!Construct(fileType, byteOrder, header)) return;
    fileName_ = CopyText(fileName);
    if (!fileName_) return;
    if (ok) *ok = 1;
}

BxFile_Handler::BxFile_Handler(FSSpec* spec, uint32_t fileType, EndianType byteOrder, const char* header, int* ok)
{
    if (ok) *ok = 0;
    machineKind_ = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->machineKind
                                                    : GetArchitectureTypeForMachine();
    byteOrder_ = byteOrder;
    ComputeSwapFlag();
    std::strcpy(domain_, "NoDomain");
    if (!spec || !Construct(fileType, byteOrder, header)) return;
    specPath_.assign(spec->path, strnlen(spec->path, sizeof spec->path));
    if (ok) *ok = 1;
}

BxFile_Handler::BxFile_Handler(uint32_t fileType, EndianType byteOrder, const char* header, int* ok)
{
    if (ok) *ok = 0;
    machineKind_ = TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->machineKind
                                                    : GetArchitectureTypeForMachine();
    byteOrder_ = byteOrder;
    ComputeSwapFlag();
    std::strcpy(domain_, "Memory");
    memory_ = true;
    if (!Construct(fileType, byteOrder, header)) return;
    if (ok) *ok = 1;
}

int BxFile_Handler::OpenBytes(const uint8_t* bytes, size_t size)
{
    if (!memory_ || openMode_ != -1) return Fail();
    state_ = kBxFileRead;
    if (!bytes || size == 0 || static_cast<uint64_t>(size) > static_cast<uint64_t>(INT64_MAX) - 1024) return Fail();
    // Read where they are: a copy would cost every reader of a document its size again.
    // The reading paths never write into the buffer, and a memory reader never frees it.
    buffer_ = const_cast<uint8_t*>(bytes);
    fileLength_ = static_cast<int64_t>(size);
    memoryUnread_ = true;
    openMode_ = kBxFileRead;
    return FinishOpen(kBxFileRead);
}

int BxFile_Handler::OpenMemoryForWriting()
{
    if (!memory_ || openMode_ != -1) return Fail();
    state_ = kBxFileWrite;
    // The bytes go straight into written_ (AppendToBuffer), which needs no buffer of its own.
    written_.clear();
    try {
        written_.reserve(kBxFileWriteBufferStart);
    } catch (const std::bad_alloc&) {
        return Fail();
    }
    openMode_ = kBxFileWrite;
    return FinishOpen(kBxFileWrite);
}

int BxFile_Handler::Construct(uint32_t fileType, EndianType byteOrder, const char* header)
{
    byteOrder_ = byteOrder;
    if (!header || !header[0] || std::strlen(header) > 120) return 0;
    CopyIntoField(header_, sizeof header_, header);
    fileType_ = fileType;
    fileCreated_ = 1;
    state_ = kBxFileIdle;
    // The buffer is made by Open, sized for what the handler does: the full capacity
    // for writing, no more than the file needs for reading.
    buffer_ = nullptr;
    capacity_ = 0;
    filePosition_ = 0;
    cursor_ = -1;
    return 1;
}

BxFile_Handler::~BxFile_Handler()
{
    // A handler deleted without Close must not leave its unfinished temporary file.
    if (fd_ >= 0) ::close(fd_);
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    std::free(fileName_);
    std::free(openNames_);
    std::free(openStarts_);
    // A memory reader's buffer is its caller's bytes.
    if (!(memory_ && openMode_ == kBxFileRead)) std::free(buffer_);
}

void BxFile_Handler::ComputeSwapFlag()
{
    swap_ = (machineKind_ == 1 && byteOrder_ == kLittleEndian) || (machineKind_ == 2 && byteOrder_ == kBigEndian);
}

// The open blocks' list, the cursor and the taking of bytes are bookkeeping that every block
// passes through many times: untraced in a fuzzing build, where their callers' tests of what
// they answer are traced.
QUOREL_UNTRACED int BxFile_Handler::PushOpenBlock(const char* name) { return PushOpenBlock(name, std::strlen(name)); }

QUOREL_UNTRACED int BxFile_Handler::PushOpenBlock(const char* name, size_t length)
{
    if (openCount_ == openStartsCapacity_) {
        const size_t grown = openStartsCapacity_ ? 2 * openStartsCapacity_ : 16;
        auto* starts = static_cast<size_t*>(std::realloc(openStarts_, grown * sizeof(size_t)));
        if (!starts) return 0;
        openStarts_ = starts;
        openStartsCapacity_ = grown;
    }
    const size_t need = openNamesLength_ + length + 1;
    if (need > openNamesCapacity_) {
        const size_t grown = std::max<size_t>(need, openNamesCapacity_ ? 2 * openNamesCapacity_ : 256);
        auto* names = static_cast<char*>(std::realloc(openNames_, grown));
        if (!names) return 0;
        openNames_ = names;
        openNamesCapacity_ = grown;
    }
    std::memcpy(openNames_ + openNamesLength_, name, length);
    openNames_[openNamesLength_ + length] = 0;
    openStarts_[openCount_++] = openNamesLength_;
    openNamesLength_ = need;
    return 1;
}

QUOREL_UNTRACED void BxFile_Handler::DropInnermostOpenBlock()
{
    if (!openCount_) return;
    openNamesLength_ = openStarts_[--openCount_];
}

int BxFile_Handler::Fail()
{
    state_ = kBxFileIdle;
    if (debugMode_) Core_Sys_Beep(100);
    return 0;
}

int BxFile_Handler::DebugHook()
{
    state_ = kBxFileIdle;
    if (debugMode_) Core_Sys_Beep(100);
    return 0;
}

int BxFile_Handler::Open(BxFileAccess access, const char* subFolder, int createIfMissing)
{
    if (!fileName_ || openMode_ != -1) return Fail();
    state_ = access;
    std::string folder;
    if (std::strcmp(domain_, "UserDomain") == 0)
        folder = PlatformPreferencesFolderPath();
    else if (std::strcmp(domain_, "MachineDomain") == 0)
        folder = PlatformApplicationSupportFolderPath();
    if (folder.empty()) return Fail();
    fileCreated_ = 1;
    std::string brennix;
    if (!ResolvePartialPathBelowFolder(folder, ":Brennix", &brennix)) return Fail();
    if (::mkdir(brennix.c_str(), 0755) != 0 && errno != EEXIST) return Fail();
    // The per-user files carry the current product word in their names.
    std::string partial = ":Brennix:";
    if (subFolder && subFolder[0]) {
        partial += MapLegacyProductFileName(subFolder);
        partial += ":";
    }
    partial += MapLegacyProductFileName(fileName_);
    std::string path;
    if (!ResolvePartialPathBelowFolder(folder, partial.c_str(), &path)) return Fail();
    return OpenPath(access, path, createIfMissing);
}

int BxFile_Handler::Open(BxFileAccess access)
{
    if (std::strcmp(domain_, "NoDomain") != 0) return 0;
    if (specPath_.empty() || openMode_ != -1) return Fail();
    state_ = access;
    // A chosen file that does not exist is made empty, and the read fails.
    return OpenPath(access, specPath_, 1);
}

int BxFile_Handler::OpenPath(BxFileAccess access, const std::string& path, int createIfMissing)
{
    targetPath_ = path;
    struct stat info;
    bool exists = ::stat(path.c_str(), &info) == 0;
    if (exists) fileCreated_ = 0;
    if (access == kBxFileRead) {
        if (!exists) {
            if (createIfMissing) {
                int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
                if (fd >= 0) {
                    ::fchmod(fd, 0644);
                    ::close(fd);
                    PlatformSetFileTypeAndCreator(path.c_str(), fileType_, GetAppCreator());
                }
            }
            return Fail();
        }
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) return Fail();
        PlatformRemoveStaleSaveTemporaryFiles(path, IsAnUnfinishedOldStyleSave);
        openMode_ = access;
        if (SetBufferSizeBeforeRead(fd_) != 0) return Fail();
        return FinishOpen(access);
    }
    if (access == kBxFileWrite) {
        // The new content grows in a temporary file in the same folder; Close renames it
        // over the target only when the whole writing run succeeded. A link is written
        // through and an existing file keeps its permission bits, as every safe
        // replacement of ours does.
        unsigned mode = 0644;
        if (PlatformReplacementTarget(path.c_str(), 0644, &targetPath_, &mode, nullptr) != noErr) return Fail();
        // It is locked while written, so that a later save or open takes what a killed save
        // left for stale, and never this one.
        PlatformRemoveStaleSaveTemporaryFiles(targetPath_, IsAnUnfinishedOldStyleSave);
        fd_ = PlatformCreateSaveTemporaryFile(targetPath_, mode, &temporaryPath_);
        if (fd_ < 0) {
            systemFailure_ = PlatformStatusOfErrno(errno);
            return Fail();
        }
        std::free(buffer_);
        buffer_ = static_cast<uint8_t*>(std::malloc(kBxFileWriteBufferStart));
        capacity_ = buffer_ ? kBxFileWriteBufferStart : 0;
        capacityLimit_ = kBxFileBufferCapacity;
        if (!buffer_) return Fail();
        openMode_ = access;
        return FinishOpen(access);
    }
    // Reading and writing on one handler has no use in the system and no sound meaning
    // for a file that is replaced as a whole: refused.
    return Fail();
}

int BxFile_Handler::SetBufferSizeBeforeRead(int refNum)
{
    struct stat info;
    if (::fstat(refNum, &info) != 0) return errno ? errno : 1;
    // A chosen file comes in with one file-system call; a named handler reads a file
    // larger than the standard capacity in chunks of it.
    int64_t need = static_cast<int64_t>(info.st_size) + 1024;
    if (fileName_ && need > kBxFileBufferCapacity) need = kBxFileBufferCapacity;
    if (buffer_ && capacity_ >= need) return 0;
    uint8_t* fresh = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(need)));
    if (!fresh) {
        state_ = kBxFileIdle;
        return 1;
    }
    std::free(buffer_);
    buffer_ = fresh;
    capacity_ = need;
    return 0;
}

int BxFile_Handler::FinishOpen(BxFileAccess access)
{
    filePosition_ = 0;
    cursor_ = -1;
    validBytes_ = 0;
    if (access == kBxFileWrite) {
        fileLength_ = 0;
        return writeheader() ? 1 : Fail();
    }
    if (!memory_) {
        struct stat info;
        if (::fstat(fd_, &info) != 0) return Fail();
        fileLength_ = info.st_size;
    }
    if (fileLength_ == 0) return Fail();
    if (!LoadBufferFromFile()) return Fail();

    char* name = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    if (!Readblock(&name, &data, &count, &type) || !name || !data) {
        std::free(name);
        std::free(data);
        return Fail();
    }
    // The header is taken over whatever the block's name, kept within its field.
    CopyIntoField(header_, sizeof header_, static_cast<char*>(data));
    int good = std::strcmp(name, kBlockFileFormatTag) == 0;
    std::free(name);
    std::free(data);
    if (!good) return Fail();

    name = nullptr;
    data = nullptr;
    if (!Readblock(&name, &data, &count, &type) || !name || !data) {
        std::free(name);
        std::free(data);
        return Fail();
    }
    byteOrder_ = std::strcmp(static_cast<char*>(data), kLittleEndianText) == 0 ? kLittleEndian : kBigEndian;
    ComputeSwapFlag();
    good = std::strcmp(name, kByteOrderTag) == 0;
    std::free(name);
    std::free(data);
    return good ? 1 : Fail();
}

int BxFile_Handler::Close()
{
    if (memory_ && openMode_ == kBxFileRead) {
        const int result = state_ == kBxFileRead ? 1 : 0;
        state_ = kBxFileIdle;
        return result;
    }
    if (memory_ && openMode_ == kBxFileWrite) {
        int good = state_ != kBxFileIdle && openCount_ == 0;
        if (good) good = AppendToBuffer(kBlockFileEndMark, sizeof kBlockFileEndMark) && FlushBuffer();
        if (!good) written_.clear();
        state_ = kBxFileIdle;
        return good;
    }
    if (fd_ < 0) {
        state_ = kBxFileIdle;
        return 0;
    }
    if (openMode_ == kBxFileRead) {
        // A reader that failed on the way reports it; the file is never touched.
        int result = state_ == kBxFileRead ? 1 : 0;
        ::close(fd_);
        fd_ = -1;
        state_ = kBxFileIdle;
        return result;
    }
    // A writer: only a run without any failure, with every block closed, may replace
    // the target.
    int good = state_ != kBxFileIdle && openCount_ == 0;
    if (good) {
        good = AppendToBuffer(kBlockFileEndMark, sizeof kBlockFileEndMark) && FlushBuffer();
    }
    const bool complete = good != 0;
    const OSErr finished =
        PlatformFinishSaveTemporaryFile(fd_, temporaryPath_, targetPath_, complete, IsAnUnfinishedOldStyleSave);
    // A complete run that could not be put in place failed for the system's reason.
    if (complete && finished != noErr && systemFailure_ == noErr) systemFailure_ = finished;
    good = finished == noErr;
    fd_ = -1;
    if (good) PlatformSetFileTypeAndCreator(targetPath_.c_str(), fileType_, GetAppCreator()); // silently where refused
    temporaryPath_.clear();
    state_ = kBxFileIdle;
    return good;
}

// ----- Reading -----

int BxFile_Handler::LoadBufferFromFile()
{
    if (memory_) {
        // The bytes are all there from the start: one load, then the end.
        if (!memoryUnread_ || openMode_ != kBxFileRead) return 0;
        memoryUnread_ = false;
        validBytes_ = fileLength_;
        cursor_ = -1;
        filePosition_ = fileLength_;
        return 1;
    }
    if (!buffer_ || capacity_ == 0 || state_ == kBxFileWrite || openMode_ != kBxFileRead || fd_ < 0) return 0;
    ssize_t n;
    do {
        n = ::read(fd_, buffer_, static_cast<size_t>(capacity_));
    } while (n < 0 && errno == EINTR);
    if (n <= 0) return 0;
    validBytes_ = n;
    cursor_ = -1;
    filePosition_ += n;
    return 1;
}

QUOREL_UNTRACED char* BxFile_Handler::PeekAtNextByte()
{
    if (cursor_ + 1 >= validBytes_) {
        if (!LoadBufferFromFile()) return nullptr;
        if (cursor_ + 1 >= validBytes_) return nullptr;
    }
    return reinterpret_cast<char*>(buffer_ + cursor_ + 1);
}

QUOREL_UNTRACED char* BxFile_Handler::GetNextByte()
{
    char* next = PeekAtNextByte();
    if (next) ++cursor_;
    return next;
}

QUOREL_UNTRACED int64_t BxFile_Handler::BytesLeftToRead() const
{
    int64_t consumed = filePosition_ - validBytes_ + cursor_ + 1;
    return fileLength_ > consumed ? fileLength_ - consumed : 0;
}

QUOREL_UNTRACED int BxFile_Handler::TakeBytes(uint8_t* dest, uint64_t length)
{
    while (length > 0) {
        if (cursor_ + 1 >= validBytes_ && !LoadBufferFromFile()) return 0;
        uint64_t available = static_cast<uint64_t>(validBytes_ - cursor_ - 1);
        uint64_t piece = available < length ? available : length;
        std::memcpy(dest, buffer_ + cursor_ + 1, piece);
        cursor_ += static_cast<int64_t>(piece);
        dest += piece;
        length -= piece;
    }
    return 1;
}

// Gathers the characters of a tag name up to ">" into dest (at most 1023 of them). Every
// block starts with a name, so the buffer is searched for the ">" and the name copied in
// one piece rather than taken byte by byte.
int BxFile_Handler::GatherName(char* dest)
{
    size_t n = 0;
    const size_t most = kBxMaximumTextLength - 1;
    for (;;) {
        if (cursor_ + 1 >= validBytes_ && !LoadBufferFromFile()) return 0;
        if (cursor_ + 1 >= validBytes_) return 0;
        const uint8_t* from = buffer_ + cursor_ + 1;
        const size_t available = static_cast<size_t>(validBytes_ - cursor_ - 1);
        // One byte past the room left: a ">" there still ends a name of the longest length.
        const size_t scan = available < most - n + 1 ? available : most - n + 1;
        const void* close = std::memchr(from, '>', scan);
        const size_t piece = close ? static_cast<size_t>(static_cast<const uint8_t*>(close) - from) : scan;
        if (n + piece > most) return 0;
        std::memcpy(dest + n, from, piece);
        n += piece;
        cursor_ += static_cast<int64_t>(piece);
        if (close) {
            ++cursor_;
            dest[n] = 0;
            return 1;
        }
    }
}

// The tags before the next block's contents where they lie whole in the buffer: the closing
// tags of open blocks, each the innermost block's name, are taken and their blocks dropped,
// then the start tag's name is gathered into scratch_ with *length its characters. Answers 1
// when the start tag was taken; 0 where anything is not as a well-formed file has it (a
// closing tag that does not match, a name holding a zero, the buffer's end), with the cursor
// before the next tag not taken, so that the byte-wise reading goes on from there and decides
// as it always did. Most tags of a document take this path: no name is copied twice, nor its
// length or its match found again. Untraced in a fuzzing build, as the cursor's bookkeeping:
// whatever is out of the ordinary goes on to the traced reading.
QUOREL_UNTRACED int BxFile_Handler::TakeTagsInBuffer(size_t* length)
{
    if (!buffer_ || cursor_ + 1 >= validBytes_) return 0;
    const char* p = reinterpret_cast<const char*>(buffer_ + cursor_ + 1);
    const char* const end = reinterpret_cast<const char*>(buffer_ + validBytes_);
    for (;;) {
        if (end - p < 2 || p[0] != '<') return 0;
        if (p[1] != '\\') break;
        const char* top = InnermostOpenBlock();
        if (!top) return 0;
        const size_t n = InnermostOpenBlockLength();
        if (static_cast<size_t>(end - p) < n + 3 || !SameName(p + 2, top, n) || p[2 + n] != '>') return 0;
        DropInnermostOpenBlock();
        cursor_ += static_cast<int64_t>(n + 3);
        p += n + 3;
    }
    // At most 1023 characters before the ">", as GatherName takes them.
    const size_t room = std::min<size_t>(static_cast<size_t>(end - p - 1), kBxMaximumTextLength);
    const size_t n = NameEnd(p + 1, room);
    if (n == 0 || n == room) return 0;
    std::memcpy(scratch_, p + 1, n);
    scratch_[n] = 0;
    cursor_ += static_cast<int64_t>(n + 2);
    *length = n;
    return 1;
}

// With a null name, a named block's name is left in scratch_ for the caller to read.
int BxFile_Handler::GetNextBlockName(char** name, BlockType* type)
{
    if (name) *name = nullptr;
    *type = kBlock_Nothing;
    leafCount_ = -1;
    size_t length = 0;
    if (!TakeTagsInBuffer(&length)) {
        const char* c = GetNextByte();
        if (!c || *c != '<') return Fail();
        c = PeekAtNextByte();
        if (!c) return Fail();
        while (*c == '\\') {
            GetNextByte();
            if (!GatherName(scratch_)) return Fail();
            const char* top = InnermostOpenBlock();
            if (!top || std::strcmp(top, scratch_) != 0) return Fail();
            DropInnermostOpenBlock();
            c = GetNextByte();
            if (!c || *c != '<') return Fail();
            c = PeekAtNextByte();
            if (!c) return Fail();
        }
        if (!GatherName(scratch_)) return Fail();
        length = std::strlen(scratch_);
    }
    if (!PushOpenBlock(scratch_, length)) return Fail();
    BlockType found = TypeOfName(scratch_, length);
    *type = found;
    if (found == kBlock_Named) {
        if (!scratch_[0]) return Fail();
        if (!name) return 1;   // the caller reads the name where it is
        *name = CopyText(scratch_);
        return *name ? 1 : Fail();
    }
    uint64_t count;
    if (!TakeBytes(reinterpret_cast<uint8_t*>(&count), 8)) return Fail();
    if (swap_) SWAP_ULONGLONG(&count);
    leafCount_ = static_cast<int64_t>(count);
    return 1;
}

int BxFile_Handler::Readblock(char** name, void** data, unsigned long long* count, BlockType* type)
{
    *name = nullptr;
    *data = nullptr;
    *count = 0;
    if (!GetNextBlockName(name, type)) return 0;
    if (*type == kBlock_Named) {
        const char* c = PeekAtNextByte();
        if (!c) {
            std::free(*name);
            *name = nullptr;
            return Fail();
        }
        if (*c == '<') return 1;
        int n = 0;
        while (n < kBxMaximumTextLength) {
            c = PeekAtNextByte();
            if (!c) {
                std::free(*name);
                *name = nullptr;
                return Fail();
            }
            if (*c == '<') break;
            scratch_[n++] = *c;
            GetNextByte();
        }
        scratch_[n] = 0;
        *data = CopyText(scratch_);
        if (!*data) {
            std::free(*name);
            *name = nullptr;
            return Fail();
        }
        *count = static_cast<unsigned long long>(n) + 1;
        return 1;
    }
    uint64_t items = static_cast<uint64_t>(leafCount_);
    int result = 0;
    switch (*type) {
    case kBlock_i_8: case kBlock_Handle: result = read_i_8(data, items); break;
    case kBlock_i_16: result = read_i_16(data, items); break;
    case kBlock_i_32: result = read_i_32(data, items); break;
    case kBlock_i_64: result = read_i_64(data, items); break;
    case kBlock_f_32: result = read_f_32(data, items); break;
    case kBlock_f_64: result = read_f_64(data, items); break;
    case kBlock_rgb_48: result = read_rgb_48(data, items); break;
    default: break;
    }
    if (!result) return Fail();
    *count = items;
    return 1;
}

// Reads count items of itemSize bytes into a new array with `extra` zero bytes behind
// them. A count whose bytes exceed what is left in the file is refused before anything
// is allocated.
int BxFile_Handler::ReadLeafItems(void** data, unsigned long long count, int itemSize, int extra)
{
    *data = nullptr;
    if (count > static_cast<unsigned long long>(INT32_MAX)) return Fail();
    uint64_t bytes = count * static_cast<uint64_t>(itemSize);
    if (bytes > static_cast<uint64_t>(BytesLeftToRead())) return Fail();
    uint8_t* items = static_cast<uint8_t*>(std::malloc(bytes + extra + (bytes + extra == 0 ? 1 : 0)));
    if (!items) return Fail();
    if (!TakeBytes(items, bytes)) {
        std::free(items);
        return Fail();
    }
    if (extra) std::memset(items + bytes, 0, extra);
    if (swap_ && itemSize > 1) ReverseItems(items, count, itemSize, itemSize == 6 ? 2 : itemSize);
    *data = items;
    return 1;
}

int BxFile_Handler::read_i_8(void** data, unsigned long long count) { return ReadLeafItems(data, count, 1, 2); }
int BxFile_Handler::read_i_16(void** data, unsigned long long count) { return ReadLeafItems(data, count, 2, 0); }
int BxFile_Handler::read_i_32(void** data, unsigned long long count) { return ReadLeafItems(data, count, 4, 0); }
int BxFile_Handler::read_i_64(void** data, unsigned long long count) { return ReadLeafItems(data, count, 8, 0); }
int BxFile_Handler::read_f_32(void** data, unsigned long long count) { return ReadLeafItems(data, count, 4, 0); }
int BxFile_Handler::read_f_64(void** data, unsigned long long count) { return ReadLeafItems(data, count, 8, 0); }
int BxFile_Handler::read_rgb_48(void** data, unsigned long long count) { return ReadLeafItems(data, count, 6, 0); }

int BxFile_Handler::readblockrequirematch(const char* name, void* dest, BlockType type, unsigned long long count)
{
    // The leaf goes straight into dest, checked first: a named block (when a name is asked
    // for) holding nothing but the leaf, then the leaf of the type and count asked for and
    // bytes enough in the file for its items.
    // The names are compared where they were gathered, never copied: most blocks of a
    // document are such leaves.
    BlockType readType = kBlock_Nothing;
    if (!GetNextBlockName(nullptr, &readType)) return Fail();
    if (readType == kBlock_Named) {
        const bool match = name && std::strcmp(scratch_, name) == 0;
        const char* next = match ? PeekAtNextByte() : nullptr;
        if (!next || *next != '<' || !GetNextBlockName(nullptr, &readType)) return Fail();
        if (readType == kBlock_Named) return Fail();
    } else if (name) {
        return Fail();
    }
    const int itemSize = ItemSize(type);
    if (readType != type || leafCount_ < 0 || static_cast<unsigned long long>(leafCount_) != count || itemSize <= 0 ||
        count > static_cast<unsigned long long>(INT32_MAX)) {
        // A leaf of another type or count is passed over as a whole, when the file holds it,
        // so that the stream goes on behind what was examined.
        const int readSize = ItemSize(readType);
        const uint64_t skipped = leafCount_ >= 0 && readSize > 0 && static_cast<uint64_t>(leafCount_) <= INT32_MAX
                                     ? static_cast<uint64_t>(leafCount_) * static_cast<uint64_t>(readSize)
                                     : UINT64_MAX;
        if (skipped <= static_cast<uint64_t>(BytesLeftToRead())) {
            uint8_t scratch[4096];
            for (uint64_t left = skipped; left > 0;) {
                const uint64_t piece = left < sizeof scratch ? left : sizeof scratch;
                if (!TakeBytes(scratch, piece)) break;
                left -= piece;
            }
        }
        return Fail();
    }
    const uint64_t bytes = count * static_cast<uint64_t>(itemSize);
    if (bytes > static_cast<uint64_t>(BytesLeftToRead())) return Fail();
    auto* items = static_cast<uint8_t*>(dest);
    if (bytes > 0 && !TakeBytes(items, bytes)) return Fail();
    if (swap_ && itemSize > 1) ReverseItems(items, count, itemSize, itemSize == 6 ? 2 : itemSize);
    return 1;
}

const void* BxFile_Handler::readLeafOfAnyCount(BlockType type, unsigned long long* count)
{
    *count = 0;
    BlockType readType = kBlock_Nothing;
    const int itemSize = ItemSize(type);
    if (!GetNextBlockName(nullptr, &readType) || readType != type || itemSize <= 0 || leafCount_ < 0 ||
        static_cast<unsigned long long>(leafCount_) > static_cast<unsigned long long>(INT32_MAX)) {
        Fail();
        return nullptr;
    }
    const uint64_t items = static_cast<uint64_t>(leafCount_);
    const uint64_t bytes = items * static_cast<uint64_t>(itemSize);
    if (bytes > static_cast<uint64_t>(BytesLeftToRead())) {
        Fail();
        return nullptr;
    }
    try {
        // One byte at the least, so that an empty leaf still answers a place.
        if (leafItems_.size() < bytes + 1) leafItems_.resize(bytes + 1);
    } catch (const std::bad_alloc&) {
        Fail();
        return nullptr;
    }
    if (!TakeBytes(leafItems_.data(), bytes)) {
        Fail();
        return nullptr;
    }
    // A longer leaf read before leaves its bytes behind these items: a text ends here.
    leafItems_[bytes] = 0;
    if (swap_ && itemSize > 1) ReverseItems(leafItems_.data(), items, itemSize, itemSize == 6 ? 2 : itemSize);
    *count = items;
    return leafItems_.data();
}

int BxFile_Handler::ReadEncapsulatorStartRequireMatch(const char* name)
{
    if (!name) return 0;
    // A start tag of that name with no text of its own: the next byte opens a child or
    // the block's end.
    BlockType type = kBlock_Nothing;
    if (!GetNextBlockName(nullptr, &type) || type != kBlock_Named || std::strcmp(scratch_, name) != 0) return Fail();
    const char* next = PeekAtNextByte();
    return next && *next == '<' ? 1 : Fail();
}

int BxFile_Handler::ReadEncapsulatorStartRequireMatchOfOneItem(const char* name1, const char* name2)
{
    if (!name1) return 0;
    char* readName = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    int saved = state_;
    int result = 0;
    if (Readblock(&readName, &data, &count, &type) && type == kBlock_Named && !data) {
        if (std::strcmp(readName, name1) == 0)
            result = 1;
        else if (name2 && std::strcmp(readName, name2) == 0)
            result = 2;
    }
    state_ = saved;
    std::free(readName);
    std::free(data);
    return result;
}

int BxFile_Handler::readCstringblock(char** text)
{
    *text = nullptr;
    char* readName = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    if (!Readblock(&readName, &data, &count, &type) || type != kBlock_i_8 || !data) {
        std::free(readName);
        std::free(data);
        return Fail();
    }
    *text = static_cast<char*>(data);
    return 1;
}

int BxFile_Handler::readCstringblock(std::string* text)
{
    unsigned long long count = 0;
    const void* items = readLeafOfAnyCount(kBlock_i_8, &count);
    if (!items) return 0;
    try {
        text->assign(static_cast<const char*>(items));
    } catch (const std::bad_alloc&) {
        return Fail();
    }
    return 1;
}

int BxFile_Handler::readCstringblock(char* dest, long size)
{
    if (!dest || size <= 0) return Fail();
    char* text = nullptr;
    if (!readCstringblock(&text)) return 0;
    CopyIntoField(dest, static_cast<size_t>(size), text);
    std::free(text);
    return 1;
}

Handle BxFile_Handler::readEndian_Neutral_Mac_Handle_Contentblock()
{
    char* readName = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    Handle handle = nullptr;
    if (Readblock(&readName, &data, &count, &type) && type == kBlock_Handle && data) {
        handle = NewHandle(static_cast<Size>(count));
        if (handle && count > 0) std::memcpy(*handle, data, count);
    }
    std::free(readName);
    std::free(data);
    if (!handle) Fail();
    return handle;
}

int BxFile_Handler::getContinuationMark(unsigned char* mark)
{
    return readblockrequirematch("ContinuationMark", mark, kBlock_i_8, 1);
}

int BxFile_Handler::SkipToFirstBlockAfterThis(const char* name, int popToIt)
{
    if (!name) return Fail();
    size_t length = std::strlen(name);
    for (;;) {
        const char* c = GetNextByte();
        if (!c) return Fail();
        if (*c != '<') continue;
        c = GetNextByte();
        if (!c) return Fail();
        if (*c != '\\') continue;
        size_t i = 0;
        for (; i < length; ++i) {
            c = GetNextByte();
            if (!c) return Fail();
            if (*c != name[i]) break;
        }
        if (i < length) continue;
        c = GetNextByte();
        if (!c) return Fail();
        if (*c != '>') continue;
        break;
    }
    if (!popToIt) return 1;
    for (;;) {
        const char* top = InnermostOpenBlock();
        if (!top) return Fail();
        int match = std::strcmp(top, name) == 0;
        DropInnermostOpenBlock();
        if (match) return 1;
    }
}
