// FileObject: opening, buffered text reading with line-end recognition, text writing,
// block access and protection of a file being rewritten. The token reader is in
// FileTokenReader.cpp.
#include "foundation/files/FileObject.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/FilePrimitives.h"
#include "foundation/text/CoreText.h"
#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

const char* const kNoError = "No Error";
const char* const kReadUnconnected = "Attempt to Read Unconnected File";
const char* const kWriteUnconnected = "Attempt to Write to Unconnected File";

// The name of the old file while its replacement is written: a three-letter extension
// is changed letter by letter (data.dat -> data.tmp -> data.scr), any other name gets
// ".tmp". `taken` > 0 puts "-taken" before the extension, for names already in use.
std::string BackupNameFor(const std::string& path, int taken)
{
    std::string backup = path;
    size_t n = backup.size();
    bool threeLetters = n >= 4 && backup[n - 4] == '.' && backup.find('/', n - 3) == std::string::npos;
    if (threeLetters) {
        backup[n - 3] = backup[n - 3] == 't' ? 's' : 't';
        backup[n - 2] = backup[n - 2] == 'm' ? 'c' : 'm';
        backup[n - 1] = backup[n - 1] == 'p' ? 'r' : 'p';
    } else {
        backup += ".tmp";
    }
    if (taken > 0) backup.insert(backup.size() - 4, "-" + std::to_string(taken));
    return backup;
}

// Renames without ever replacing an existing item: 0, EEXIST when the name is taken, or
// another errno.
int RenameNoReplace(const char* from, const char* to)
{
    if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return errno;
    // File systems without the flag: a hard link cannot replace either.
    if (link(from, to) == 0) {
        unlink(from);
        return 0;
    }
    if (errno == EEXIST) return EEXIST;
    struct stat st;
    if (lstat(to, &st) == 0) return EEXIST;
    return rename(from, to) == 0 ? 0 : errno;
}

} // namespace

// --- construction ----------------------------------------------------------------------

void FileObject::Reset(const char* name, short volume, long directory)
{
    name_ = name ? name : "";
    volume_ = volume;
    directory_ = directory;
    lineEndKind_ = kLineEndUnknown;
    lineBuffer_[0] = 0;
    SetStatus(kFileStatusNoError, kNoError);
}

FileObject::FileObject(const char* name, int* ok)
{
    Reset(name, 0, 0);
    if (ok) *ok = name && name_.size() < (size_t)kFilePathCapacity;
}

FileObject::FileObject(const char* name, short volume, long directory, int* ok)
{
    Reset(name, volume, directory);
    if (ok) *ok = name && name_.size() < (size_t)kFilePathCapacity;
}

FileObject::FileObject(int reference)
{
    Reset("Unknown", -1, -1);
    fileRef_ = reference;
    borrowed_ = 1;
    open_ = 1;
    mode_ = kModeBorrowed;
}

FileObject::~FileObject()
{
    if (open_) {
        if (!borrowed_) SendCharMessage("@ FOb dest Fil Op 4572");
        CloseFile();
    }
}

void FileObject::SetStatus(int32_t code, const char* text, const std::string* extra)
{
    status_ = code;
    std::string composed = text ? text : "";
    if (extra) composed += *extra;
    CopyTextWithinSize(statusText_, sizeof statusText_, composed.c_str());
}

int FileObject::ResolveSpec(FSSpec* spec) const
{
    std::memset(spec, 0, sizeof *spec);
    if (name_.empty()) return 0;
    OSErr err;
    if (volume_ == 0 && directory_ == 0)
        err = FSPathMakeFSSpec(name_.c_str(), spec);
    else
        err = Bx_FSMakeFSSpec(volume_, directory_, name_.c_str(), spec);
    return (err == noErr || err == fnfErr) && spec->path[0];
}

int FileObject::AllocateReadBuffer()
{
    if (!readBuffer_) readBuffer_.reset(new (std::nothrow) unsigned char[kFileObjectBufferSize]);
    return readBuffer_ != nullptr;
}

void FileObject::ResetReadingState()
{
    bytesInBuffer_ = 0;
    readCursor_ = kFileObjectEmptyCursor;
    endSeen_ = 0;
    readFailed_ = 0;
    bytesRead_ = 0;
    lineCounter_ = 0;
    lineLength_ = 0;
    lineBuffer_[0] = 0;
    tokenStart_ = tokenEnd_ = tokenReady_ = 0;
    lastTokenLine_ = lastTokenColumn_ = lastTokenLength_ = 0;
    lineCopy_.clear();
    lineCopyLine_ = -1;
    pendingPiece_.clear();
}

// --- opening and closing ---------------------------------------------------------------------

int FileObject::OpenASCIIFileForRead()
{
    if (borrowed_) {
        SendCharMessage("Wrong use oops");
        return 0;
    }
    if (open_) return 0;
    if (!OpenTheFileForReading()) return 0;
    open_ = 1;
    mode_ = kModeTextRead;
    ResetReadingState();

    // The first line-end byte decides the kind; a file without one stays of kind 3. A
    // read error ends the search as the end of the file does (the byte reader gives
    // nothing more after one); reading the lines meets it again and reports it.
    lineEndKind_ = kLineEndUnknown;
    while (lineEndKind_ == kLineEndUnknown) {
        int c = BXgetc();
        if (c < 0) break;
        if (c == '\r') {
            lineEndKind_ = kLineEndCR;
        } else if (c == '\n') {
            // A lone LF as the last byte is an LF-ended file too.
            lineEndKind_ = BXgetc() == '\r' ? kLineEndLFCR : kLineEndLF;
        }
    }
    if (SetFPos(fileRef_, fsFromStart, 0) != noErr) return ReleaseAfterFailedOpening();
    ResetReadingState();
    blockPlace_ = 0;
    SetStatus(kFileStatusNoError, kNoError);
    return 1;
}

int FileObject::OpenTheFileForReading()
{
    FSSpec spec;
    if (!ResolveSpec(&spec) || !AllocateReadBuffer()) return 0;
    if (FSpOpenDF(&spec, fsRdPerm, &fileRef_) != noErr) {
        readBuffer_.reset();
        return 0;
    }
    return 1;
}

int FileObject::ReleaseAfterFailedOpening()
{
    FSClose(fileRef_);
    fileRef_ = 0;
    readBuffer_.reset();
    bytesInBuffer_ = 0;
    readCursor_ = kFileObjectEmptyCursor;
    open_ = 0;
    mode_ = kModeClosed;
    return 0;
}

int FileObject::OpenASCIIFileForWrite()
{
    if (borrowed_) {
        SendCharMessage("Wrong use oops");
        return 0;
    }
    if (open_) return 0;
    FSSpec spec;
    if (!ResolveSpec(&spec)) return 0;
    stream_ = std::fopen(spec.path, "we");
    if (!stream_) return 0;
    open_ = 1;
    mode_ = kModeTextWrite;
    ResetReadingState();
    unwritten_.clear();
    SetStatus(kFileStatusNoError, kNoError);
    return 1;
}

int FileObject::StartBinaryMode(int mode)
{
    open_ = 1;
    mode_ = mode;
    ResetReadingState();
    blockPlace_ = 0;
    gatheredBytes_ = windowBytes_ = 0;
    readAhead_ = kFileObjectFirstBufferBytes;
    resumeAt_ = -1;
    SetStatus(kFileStatusNoError, kNoError);
    return 1;
}

int FileObject::OpenBinaryFileForRead()
{
    bytesInBuffer_ = 0;
    readCursor_ = kFileObjectEmptyCursor;
    endSeen_ = 0;
    if (open_) return borrowed_ ? 1 : 0;
    if (borrowed_) {   // closed by a reader, still open for its owner: read from it again
        open_ = 1;
        mode_ = kModeBorrowed;
        return 1;
    }
    if (!OpenTheFileForReading()) return 0;
    return StartBinaryMode(kModeBinaryRead);
}

int FileObject::OpenBinaryFileForWrite()
{
    bytesInBuffer_ = 0;
    readCursor_ = kFileObjectEmptyCursor;
    if (open_) return borrowed_ ? 1 : 0;
    FSSpec spec;
    if (!ResolveSpec(&spec)) return 0;
    // A file renamed away by ProtectFileDuringWrite is made anew; an existing one is
    // opened as it is, never emptied.
    int fd = ::open(spec.path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    ::close(fd);
    if (FSpOpenDF(&spec, fsWrPerm, &fileRef_) != noErr) return 0;
    return StartBinaryMode(kModeBinaryWrite);
}

int FileObject::CloseFile()
{
    if (!open_) return 0;
    int result = 1;
    if (borrowed_) {
        readBuffer_.reset();
    } else if (mode_ == kModeTextWrite) {
        bool good = std::fflush(stream_) == 0;
        if (good && fsync(fileno(stream_)) != 0 && errno != EINVAL) good = false;
        if (std::fclose(stream_) != 0) good = false;
        stream_ = nullptr;
        if (!good) {
            SetStatus(kFileStatusCloseError, "Close File Error");
            result = 0;
        }
    } else {
        // What was written is on disk before the file counts as closed.
        bool flushed = SendGatheredWrites() == 1;
        blockBuffer_.reset();
        blockBufferCapacity_ = 0;
        gatheredBytes_ = windowBytes_ = 0;
        resumeAt_ = -1;
        if (mode_ == kModeBinaryWrite) {
            int fd = PlatformFileDescriptor(fileRef_);
            if (fd >= 0 && fsync(fd) != 0 && errno != EINVAL) flushed = false;
        }
        if (FSClose(fileRef_) != noErr || !flushed) {
            SetStatus(kFileStatusCloseError, "Close File Error");
            result = 0;
        }
        readBuffer_.reset();
    }
    fileRef_ = borrowed_ ? fileRef_ : 0;
    bytesInBuffer_ = 0;
    readCursor_ = kFileObjectEmptyCursor;
    tokenReady_ = 0;
    open_ = 0;
    mode_ = kModeClosed;
    return result;
}

// --- text reading ------------------------------------------------------------------------------

int FileObject::Refill()
{
    if (endSeen_ || !open_ || mode_ == kModeTextWrite) return -1;
    if (!AllocateReadBuffer()) return -1;
    if (resumeAt_ >= 0) {
        // A block read served from the read-ahead window left the file past its end.
        OSErr moved = SetFPos(fileRef_, fsFromStart, (long)resumeAt_);
        resumeAt_ = -1;
        if (moved != noErr) {
            SetStatus(moved, "Read Error");
            endSeen_ = 1;
            readFailed_ = 1;
            return -2;
        }
    }
    long count = kFileObjectBufferSize;
    OSErr err = FSRead(fileRef_, &count, readBuffer_.get());
    // The byte reader moves the file: block access must position it again.
    blockPlace_ = -1;
    if (err != noErr && err != eofErr) {
        SetStatus(err, "Read Error");
        bytesInBuffer_ = 0;
        readCursor_ = kFileObjectEmptyCursor;
        endSeen_ = 1; // a failing file is not read again
        readFailed_ = 1;
        return -2;
    }
    if (err == eofErr) endSeen_ = 1;
    bytesInBuffer_ = (int32_t)count;
    readCursor_ = -1;
    bytesRead_ += count;
    return count > 0 ? 0 : -1;
}

int FileObject::BXgetc()
{
    if (readCursor_ + 1 < bytesInBuffer_) return readBuffer_[++readCursor_];
    int r = Refill();
    if (r < 0) return r;
    return readBuffer_[++readCursor_];
}

void FileObject::BXUngetc()
{
    if (readCursor_ >= 0 && readCursor_ < bytesInBuffer_)
        --readCursor_;
    else
        SendCharMessage("Erroneosu UNGETC");
}

long FileObject::ReadRawLine(char* line, long n, bool endCR, bool endLF)
{
    if (!line || n < 1) return -1;
    long stored = 0;
    bool endOfFile = false;
    while (stored < n - 1) {
        if (readCursor_ + 1 >= bytesInBuffer_) {
            if (Refill() < 0) {
                endOfFile = true;
                break;
            }
        }
        // Copy from the buffer up to the line end, the room left or the buffer's end.
        const unsigned char* from = readBuffer_.get() + readCursor_ + 1;
        long available = bytesInBuffer_ - (readCursor_ + 1);
        long take = available < n - 1 - stored ? available : n - 1 - stored;
        long k = 0;
        bool ended = false;
        if (endCR != endLF) {
            // One line end: found by memchr, the line end taken with the line.
            const void* at = take > 0 ? std::memchr(from, endCR ? '\r' : '\n', (size_t)take) : nullptr;
            ended = at != nullptr;
            k = ended ? static_cast<const unsigned char*>(at) - from + 1 : take;
        } else {
            while (k < take) {
                unsigned char c = from[k++];
                if ((c == '\r' && endCR) || (c == '\n' && endLF)) {
                    ended = true;
                    break;
                }
            }
        }
        std::memcpy(line + stored, from, (size_t)k);
        stored += k;
        readCursor_ += (int32_t)k;
        if (ended) break;
    }
    line[stored] = 0;
    if (stored == 0 && endOfFile) return -1;
    return stored;
}

long FileObject::ReadLineOfKind(char* line, long n)
{
    switch (lineEndKind_) {
        case kLineEndCR:
        case kLineEndLFCR: return ReadRawLine(line, n, true, false);
        case kLineEndLF: return ReadRawLine(line, n, false, true);
        default: return ReadRawLine(line, n, true, true);
    }
}

char* FileObject::fgetsUNIX(char* line, int n)
{
    return ReadRawLine(line, n, true, false) < 0 ? nullptr : line;
}

char* FileObject::fgetsMAC(char* line, int n)
{
    return ReadRawLine(line, n, false, true) < 0 ? nullptr : line;
}

char* FileObject::fgetsDOS(char* line, int n)
{
    return ReadRawLine(line, n, true, false) < 0 ? nullptr : line;
}

char* FileObject::fgetsUNIXMAC(char* line, int n)
{
    return ReadRawLine(line, n, true, true) < 0 ? nullptr : line;
}

int FileObject::ReadNextLineIntoBuffer()
{
    long count = ReadLineOfKind(lineBuffer_, kFileObjectBufferSize);
    if (count < 0) {
        // A read error keeps its own status; the lines end there as at the end.
        if (!readFailed_) SetStatus(kFileStatusEndOfFile, "End Of File");
        lineLength_ = 0;
        lineBuffer_[0] = 0;
        return 0;
    }
    ++lineCounter_;
    lineLength_ = (int32_t)count;
    return 1;
}

int FileObject::ReadALineAndPutInString(char* dst)
{
    return ReadALineAndPutInString(dst, kFileObjectBufferSize);
}

int FileObject::ReadALineAndPutInString(char* dst, size_t size)
{
    if (!open_ || mode_ == kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, kReadUnconnected);
        return 0;
    }
    tokenReady_ = 0;
    if (!ReadNextLineIntoBuffer()) return 0;
    if (dst && size > 0) {
        CopyTextWithinSize(dst, size, lineBuffer_, (size_t)lineLength_); // cut at a character boundary
    }
    return 1;
}

// --- text writing -----------------------------------------------------------------------------------

int FileObject::SendString(const char* text)
{
    if (!open_ || mode_ != kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, kWriteUnconnected);
        return 0;
    }
    ++lineCounter_;
    if (text) unwritten_ += text;
    if (!unwritten_.empty()) {
        size_t written = std::fwrite(unwritten_.data(), 1, unwritten_.size(), stream_);
        // What did not go out stays for the next string.
        unwritten_.erase(0, written);
        if (!unwritten_.empty()) {
            SetStatus(kFileStatusUnconnected, "Write error");
            return 0;
        }
    }
    ++lastTokenLine_;
    return 1;
}

// --- block access ----------------------------------------------------------------------------------------

int FileObject::FillBufferFromFile(long offset, long n, void* dst) { return FillBuffer(offset, n, dst, false); }

int FileObject::FillBufferFromFileDirect(long offset, long n, void* dst) { return FillBuffer(offset, n, dst, true); }

int FileObject::FillBuffer(long offset, long n, void* dst, bool direct)
{
    if (n == 0) return 1;
    if (!open_ || mode_ == kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, kReadUnconnected);
        return 0;
    }
    if (offset < 0 || n < 0 || !dst) {
        SendCharMessage("@ Ferr 18SDT", (long)paramErr);
        SetStatus(kFileStatusOSErr, "OSErr");
        return 0;
    }
    if (!SendGatheredWrites()) return 0;
    if (direct || !BuffersBlocks() || mode_ != kModeBinaryRead || n >= kFileObjectBlockBufferSize / 4) {
        // A large read takes what the window already holds of its start, the rest directly.
        int64_t held = 0;
        if (windowBytes_ > 0 && offset >= windowAt_ && offset < windowAt_ + windowBytes_) {
            held = std::min<int64_t>(n, windowAt_ + windowBytes_ - offset);
            std::memcpy(dst, blockBuffer_.get() + (offset - windowAt_), (size_t)held);
        }
        resumeAt_ = -1;
        ForgetReadWindow();
        return held == n || ReadBlockNow(offset + held, n - held, static_cast<unsigned char*>(dst) + held);
    }
    if (offset < windowAt_ || offset + n > windowAt_ + windowBytes_) {
        // Read ahead from here, no more than the file has. The window starts small and
        // doubles, up to the buffer's size, each time a read goes on at or past the start of
        // the last one: a reader that walks through a file soon reads it in large pieces,
        // while one that looks at the head of a huge file (to recognise it, say) reads what
        // it asked for and not megabytes behind it.
        if (windowBytes_ > 0 && offset >= windowAt_)
            readAhead_ = std::min<int64_t>(2 * readAhead_, kFileObjectBlockBufferSize);
        int64_t length = NumberOfBytesInFile();
        int64_t wanted = std::max<int64_t>(n, std::min<int64_t>(readAhead_, length - offset));
        if (blockBufferCapacity_ < wanted) {
            blockBuffer_.reset(new (std::nothrow) unsigned char[(size_t)wanted]);
            blockBufferCapacity_ = blockBuffer_ ? wanted : 0;
            if (!blockBuffer_) return ReadBlockNow(offset, n, dst);
        }
        ForgetReadWindow();
        if (!SeekForRead(offset)) return 0;
        long count = (long)wanted;
        OSErr err = FSRead(fileRef_, &count, blockBuffer_.get());
        if (err != noErr && err != eofErr) {
            SendCharMessage("@ Ferr UUQ34U", (long)err);
            SetStatus(kFileStatusOSErr, "OSErr");
            blockPlace_ = -1;
            return 0;
        }
        blockPlace_ += count;
        windowAt_ = offset;
        windowBytes_ = count;
        if (offset + n > windowAt_ + windowBytes_) {
            // Past the end of the file: the direct read fails as it always has.
            ForgetReadWindow();
            return ReadBlockNow(offset, n, dst);
        }
    }
    std::memcpy(dst, blockBuffer_.get() + (offset - windowAt_), (size_t)n);
    resumeAt_ = offset + n;
    return 1;
}

int FileObject::SeekForRead(int64_t offset)
{
    if (offset == blockPlace_) return 1;
    OSErr err = SetFPos(fileRef_, fsFromStart, offset);
    if (err != noErr) {
        SendCharMessage("@ Ferr 18SDT", (long)err);
        SetStatus(kFileStatusOSErr, "OSErr");
        blockPlace_ = -1;
        return 0;
    }
    blockPlace_ = offset;
    return 1;
}

int FileObject::ReadBlockNow(int64_t offset, int64_t n, void* dst)
{
    if (!SeekForRead(offset)) return 0;
    long count = n;
    OSErr err = FSRead(fileRef_, &count, dst);
    if (err != noErr) {
        SendCharMessage("@ Ferr UUQ34U", (long)err);
        SetStatus(kFileStatusOSErr, "OSErr");
        blockPlace_ = -1;
        return 0;
    }
    if (count != n) {
        SendCharMessage("Bs 234s", (long)n, count);
        SetStatus(kFileStatusByteMismatch, "Byte mismatch");
        blockPlace_ = -1;
        return 0;
    }
    blockPlace_ += n;
    return 1;
}

int FileObject::WriteBlock(int64_t offset, const void* src, int64_t n)
{
    if (n == 0) return 1;
    if (!open_ || mode_ == kModeTextWrite) {
        SetStatus(kFileStatusUnconnected, kWriteUnconnected);
        return 0;
    }
    if (offset < 0 || n < 0 || !src) {
        SetStatus(kFileStatusOSErr, "OSErr");
        return 0;
    }
    ForgetReadWindow();
    resumeAt_ = -1;
    if (!BuffersBlocks() || mode_ != kModeBinaryWrite) return WriteBlockNow(offset, src, n);
    if (gatheredBytes_ > 0 && offset == gatheredAt_ + gatheredBytes_ && n <= kFileObjectBlockBufferSize - gatheredBytes_ &&
        HoldGathered(gatheredBytes_ + n)) {
        std::memcpy(blockBuffer_.get() + gatheredBytes_, src, (size_t)n);
        gatheredBytes_ += n;
        return 1;
    }
    if (!SendGatheredWrites()) return 0;
    // A write past the end of the file, which fails, and a large one go out at once.
    long length = 0;
    if (n >= kFileObjectBlockBufferSize / 4 || GetEOF(fileRef_, &length) != noErr || offset > length ||
        !HoldGathered(n))
        return WriteBlockNow(offset, src, n);
    std::memcpy(blockBuffer_.get(), src, (size_t)n);
    gatheredAt_ = offset;
    gatheredBytes_ = n;
    return 1;
}

int FileObject::HoldGathered(int64_t n)
{
    if (n <= blockBufferCapacity_) return 1;
    // The buffer grows with what is gathered, doubling up to its full size, so that a small
    // file costs a small buffer (not megabytes of fresh memory) while a large one still goes
    // out in pieces of the full size, as before.
    int64_t capacity = std::max<int64_t>(blockBufferCapacity_, kFileObjectFirstBufferBytes);
    while (capacity < n) capacity *= 2;
    capacity = std::min<int64_t>(capacity, kFileObjectBlockBufferSize);
    std::unique_ptr<unsigned char[]> grown(new (std::nothrow) unsigned char[(size_t)capacity]);
    if (!grown) return 0;
    if (gatheredBytes_ > 0) std::memcpy(grown.get(), blockBuffer_.get(), (size_t)gatheredBytes_);
    blockBuffer_ = std::move(grown);
    blockBufferCapacity_ = capacity;
    return 1;
}

int FileObject::SendGatheredWrites()
{
    if (gatheredBytes_ == 0) return 1;
    int64_t n = gatheredBytes_;
    gatheredBytes_ = 0;
    return WriteBlockNow(gatheredAt_, blockBuffer_.get(), n);
}

int FileObject::WriteBlockNow(int64_t offset, const void* src, int64_t n)
{
    if (offset != blockPlace_) {
        if (SetFPos(fileRef_, fsFromStart, (long)offset) != noErr) {
            SetStatus(kFileStatusOSErr, "OSErr");
            blockPlace_ = -1;
            return 0;
        }
        blockPlace_ = offset;
    }
    long count = (long)n;
    if (FSWrite(fileRef_, &count, src) != noErr) {
        SetStatus(kFileStatusOSErr, "OSErr");
        blockPlace_ = -1;
        return 0;
    }
    if (count != n) {
        SetStatus(kFileStatusByteMismatch, "Byte mismatch");
        blockPlace_ = -1;
        return 0;
    }
    blockPlace_ += n;
    // A large file's pages are handed to the disk as they are written, so that its writing
    // runs beside the rest of the save and the fsync at the close has little left to wait
    // for. Only a request to start: the fsync still decides that the file is on disk.
    if (mode_ == kModeBinaryWrite && (unstartedBytes_ += n) >= (16 << 20)) {
        unstartedBytes_ = 0;
        const int fd = PlatformFileDescriptor(fileRef_);
        if (fd >= 0) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    return 1;
}

int FileObject::WriteBufferToFile(long offset, const void* src, long n)
{
    return WriteBlock(offset, src, n);
}

int FileObject::WriteBufferToFileNew(unsigned long long offset, const void* src, unsigned long long n)
{
    if (offset > (unsigned long long)INT64_MAX || n > (unsigned long long)INT64_MAX) {
        SetStatus(kFileStatusOSErr, "OSErr");
        return 0;
    }
    return WriteBlock((int64_t)offset, src, (int64_t)n);
}

int FileObject::EndFileAt(unsigned long long length)
{
    if (borrowed_) return open_ ? 1 : 0;
    if (!open_ || mode_ != kModeBinaryWrite) return 0;
    if (length > static_cast<unsigned long long>(INT64_MAX)) {
        SetStatus(kFileStatusOSErr, "OSErr");
        return 0;
    }
    if (const OSErr err = SetEOF(fileRef_, static_cast<long>(length)); err != noErr) {
        SetStatus(kFileStatusOSErr, "OSErr");
        return 0;
    }
    return 1;
}

int FileObject::DescriptorForMapping() const
{
    if (!open_ || borrowed_ || mode_ != kModeBinaryRead) return -1;
    return PlatformFileDescriptor(fileRef_);
}

long FileObject::NumberOfBytesInFile()
{
    if (!open_) return 0;
    if (mode_ == kModeTextWrite) {
        struct stat st;
        if (std::fflush(stream_) != 0 || fstat(fileno(stream_), &st) != 0) return 0;
        return (long)st.st_size;
    }
    if (!SendGatheredWrites()) return 0;
    long length = 0;
    return GetEOF(fileRef_, &length) == noErr ? length : 0;
}

DelimiterRuns::DelimiterRuns(int tab, int comma, int semicolon, int space, int other, char otherChar, long most)
    : maxField(most)
{
    const bool on[5] = {tab != 0, comma != 0, semicolon != 0, space != 0, other != 0};
    const char chars[5] = {'\t', ',', ';', ' ', otherChar};
    for (int i = 0; i < 5; ++i)
        if (on[i]) delimiter[static_cast<unsigned char>(chars[i])] = true;
    delimiter[static_cast<unsigned char>('\r')] = delimiter[static_cast<unsigned char>('\n')] = true;
    for (int c = 0; c < 256; ++c)
        if (delimiter[c]) chars_[count_++] = static_cast<unsigned char>(c);
}

// The bytes' delimiters as a mask of 64 bits, bit k for bytes[k].
uint64_t DelimiterRuns::Mask64(const unsigned char* bytes) const
{
#if defined(__SSE2__)
    uint64_t mask = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        __m128i hit = _mm_setzero_si128();
        for (int c = 0; c < count_; ++c) hit = _mm_or_si128(hit, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(chars_[c]))));
        mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(hit))) << (16 * part);
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int k = 0; k < 64; ++k) mask |= static_cast<uint64_t>(delimiter[bytes[k]]) << k;
    return mask;
#endif
}

bool DelimiterRuns::Scan(const unsigned char* bytes, long n, int64_t offset)
{
    long i = 0;
    // 64 bytes at a time: a word's delimiters lie closer together than a run can be long,
    // so only its first one is measured from the last delimiter before it.
    if (maxField >= 64)
        for (; i + 64 <= n; i += 64) {
            const uint64_t mask = Mask64(bytes + i);
            if (!mask) continue;
            const int64_t first = offset + i + std::countr_zero(mask);
            if (first - lastDelimiter > maxField) return false;
            lastDelimiter = offset + i + 63 - std::countl_zero(mask);
            delimiters += std::popcount(mask);
        }
    for (; i < n; ++i) {
        if (!delimiter[bytes[i]]) continue;
        if (offset + i - lastDelimiter > maxField) return false;
        lastDelimiter = offset + i;
        ++delimiters;
    }
    return true;
}

int FileObject::CheckFileForDelimiters(int tab, int comma, int semicolon, int space, int other, char otherChar,
                                       long maxField)
{
    if (!open_ || mode_ == kModeTextWrite || !SendGatheredWrites()) return 0;
    long start = 0;
    if (GetFPos(fileRef_, &start) != noErr) start = -1;
    if (start != 0) {
        OSErr err = SetFPos(fileRef_, fsFromStart, 0);
        if (err != noErr) {
            SendCharMessage("Bsz 234", (long)err);
            return 0;
        }
    }
    // Large pieces, 64 bytes compared at a time: the check reads the whole file before any
    // of it is imported.
    constexpr long kChunk = 1 << 20;
    std::unique_ptr<unsigned char[]> chunk(new (std::nothrow) unsigned char[kChunk]);
    if (!chunk) {
        SendCharMessage("@ 12uYTab");
        return 0;
    }
    DelimiterRuns runs(tab, comma, semicolon, space, other, otherChar, maxField);
    int64_t offset = 0;
    int result = -1;
    while (result < 0) {
        long got = kChunk;
        OSErr err = FSRead(fileRef_, &got, chunk.get());
        if (err != noErr && err != eofErr) {
            SendCharMessage("@ 12uYTaa", (long)err);
            SetStatus(kFileStatusOSErr, "OSErr");
            result = 0;
            break;
        }
        if (got > 0 && !runs.Scan(chunk.get(), got, offset)) result = 0;
        offset += got;
        if (result < 0 && (got < kChunk || err == eofErr)) result = runs.delimiters >= 2 ? 1 : 0;
    }
    // Put the file back where it stood, so that text reading goes on undisturbed.
    blockPlace_ = -1;
    if (start >= 0 && SetFPos(fileRef_, fsFromStart, start) == noErr) blockPlace_ = start;
    return result;
}

// --- protection during a rewrite --------------------------------------------------------------------------

int FileObject::ProtectFileDuringWrite()
{
    backupMade_ = 0;
    if (open_) return 1;
    FSSpec spec;
    if (!ResolveSpec(&spec)) return 1;
    int reference = 0;
    if (FSpOpenDF(&spec, fsRdPerm, &reference) != noErr) return 1; // nothing to keep
    if (FSClose(reference) != noErr) return 0;
    // Never replace an existing file: a taken backup name gets a number.
    for (int taken = 0; taken < 10000; ++taken) {
        std::string backup = BackupNameFor(spec.path, taken);
        int err = RenameNoReplace(spec.path, backup.c_str());
        if (err == EEXIST) continue;
        if (err == 0) {
            backupName_ = backup;
            backupMade_ = 1;
        }
        break;
    }
    return 1;
}

int FileObject::UnprotectFileAfterWrite()
{
    if (backupMade_) {
        if (std::remove(backupName_.c_str()) != 0) return 0;
        backupMade_ = 0;
    }
    return 1;
}

// --- status ------------------------------------------------------------------------------------------------

int FileObject::ErrorState()
{
    if (status_ == kFileStatusNoError) return 1;
    char line[kRealToStrMaximum];
    realtostr(line, sizeof line, (double)lastTokenLine_);
    std::string message = std::string(" File object Status: ") + statusText_ + " Line: " + line + "#";
    SendCharMessage(message.c_str());
    return 0;
}

void FileObject::PositionOfLastDeliveredObject()
{
    char line[kRealToStrMaximum], column[kRealToStrMaximum];
    realtostr(line, sizeof line, (double)lastTokenLine_);
    realtostr(column, sizeof column, (double)lastTokenColumn_);
    std::string message = std::string(" Line: ") + line + " Column: " + column + "#";
    SendCharMessage(message.c_str());
}

void FileObject::SendMessageRegardingFilePlatform()
{
    static const char* const kKinds[] = {"A UNIX file#", "A MAC file#", "A DOS/WINDOWS file#", "A UNKNOWN file#"};
    int kind = lineEndKind_ >= 0 && lineEndKind_ <= 3 ? lineEndKind_ : 3;
    SendCharMessage(" ", kKinds[kind]);
}

// --- length-prefixed texts ---------------------------------------------------------------------------------

char* ReadAndCreateTextString(FileObject* file, long* offset)
{
    if (!file || !offset) return nullptr;
    int32_t length = 0;
    if (!file->FillBufferFromFile(*offset, (long)sizeof length, &length)) return nullptr;
    *offset += (long)sizeof length;
    if (length < 1 || length > 255) return nullptr;
    char* text = new (std::nothrow) char[(size_t)length + 1];
    if (!text) return nullptr;
    if (!file->FillBufferFromFile(*offset, length, text)) {
        delete[] text;
        return nullptr;
    }
    *offset += length;
    text[length] = 0;
    return text;
}

char* ReadAndCreateTextString(int reference)
{
    int32_t length = 0;
    long count = (long)sizeof length;
    if (FSRead(reference, &count, &length) != noErr || count != (long)sizeof length) return nullptr;
    if (length < 1 || length > 255) return nullptr;
    char* text = new (std::nothrow) char[(size_t)length + 1];
    if (!text) return nullptr;
    count = length;
    if (FSRead(reference, &count, text) != noErr || count != length) {
        delete[] text;
        return nullptr;
    }
    text[length] = 0;
    return text;
}
