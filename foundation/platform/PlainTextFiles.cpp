/*
 * Writes, appends to and reads plain text through raw file descriptors. A bare name is first
 * turned into a path in the maker's folder, while an FSSpec gives its path directly. The writer
 * fills a temporary file and lets its destructor decide whether that file replaces the target; the
 * appender writes straight into the file. The reader serves its line methods from one byte buffer,
 * so they and the single-byte method can be mixed and continue at the same position. A descriptor
 * of -1 marks an object that did not open, and its reads and writes then report failure or the end
 * of the text.
 */
#include "foundation/platform/PlainTextFiles.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/platform/FilePrimitives.h"
#include "foundation/text/CoreText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr OSType kPreferenceFileType = 'BXPR';
constexpr OSType kTextFileType = 'TEXT';
constexpr OSType kTextCreator = 'ttxt';
constexpr size_t kMaximumPartialPath = 255;

// The path of a bare-named file in the maker's folder; empty when the folder cannot be
// had or the name is refused.
std::string PathInMakersFolder(const char* name)
{
    if (!name || !name[0]) return std::string();
    std::string mapped = MapLegacyProductFileName(name);
    // The limit covers the folder part too: ":Brennix:" takes 9 of the 255 bytes, so a mapped name
    // of 246 bytes passes and one of 247 is refused. The length is taken after the mapping because
    // the mapped name is the one used.
    if (mapped.size() + std::strlen(":Brennix:") > kMaximumPartialPath) return std::string();
    std::string folder = GetBrennixFolderPath();
    if (folder.empty()) return std::string();
    std::string path;
    if (!ResolvePartialPathBelowFolder(folder, mapped.c_str(), &path)) return std::string();
    return path;
}

// Loops because write may take only part of the bytes; the pointer and the remaining length
// advance together. An interrupted call is repeated, while a result of 0 counts as failure so that
// the loop cannot spin. Bytes written before a failure stay in the file.
int WriteAll(int fd, const char* bytes, size_t length)
{
    if (fd < 0) return 0;
    while (length > 0) {
        ssize_t written = write(fd, bytes, length);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return 0;
        bytes += written;
        length -= static_cast<size_t>(written);
    }
    return 1;
}

// The blank after the number separates it from the next one, so a row of numbers ends with a blank
// before its line end.
int WriteNumber(int fd, double x)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, x);
    if (!WriteAll(fd, text, std::strlen(text))) return 0;
    return WriteAll(fd, " ", 1);
}

} // namespace

// ---- Writer ---------------------------------------------------------------------------

NewPlainASCIIFileWriteobject::NewPlainASCIIFileWriteobject(const char* name, int* ok)
{
    Open(PathInMakersFolder(name), kPreferenceFileType, GetAppCreator(), ok);
}

NewPlainASCIIFileWriteobject::NewPlainASCIIFileWriteobject(const FSSpec* file, int* ok)
{
    // strnlen keeps the read inside the path array even when no NUL ends it. A null file becomes
    // an empty path, which Open refuses.
    Open(file ? std::string(file->path, strnlen(file->path, sizeof file->path)) : std::string(), kTextFileType,
         kTextCreator, ok);
}

void NewPlainASCIIFileWriteobject::Open(const std::string& target, OSType fileType, OSType creator, int* ok)
{
    // Cleared first so that each early return below reports failure without further work.
    if (ok) *ok = 0;
    if (target.empty() || target.size() >= kFilePathCapacity) return;
    struct stat st;
    if (stat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return;
    // As every save of ours: a link is written through, an existing file keeps its
    // permission bits, and the text grows in the locked temporary file of saves.
    std::string resolved;
    unsigned mode = 0644;
    if (PlatformReplacementTarget(target.c_str(), 0644, &resolved, &mode, nullptr) != noErr) return;
    // Leftover temporary files are removed before the new one is created, so that this save's own
    // file is not among them.
    PlatformRemoveStaleSaveTemporaryFiles(resolved);
    std::string temporary;
    int fd = PlatformCreateSaveTemporaryFile(resolved, mode, &temporary);
    if (fd < 0) return;
    // The members are set only once the temporary file exists. Until then fd_ stays -1, and the
    // destructor has nothing to finish.
    target_ = resolved;
    temporary_ = temporary;
    fileType_ = fileType;
    creator_ = creator;
    fd_ = fd;
    if (ok) *ok = 1;
}

NewPlainASCIIFileWriteobject::~NewPlainASCIIFileWriteobject()
{
    if (fd_ < 0) return;
    // This is where the save succeeds or fails: the flag passed is true only when no write failed.
    // Type and creator are set afterwards because they go to the target path, which has the new
    // contents only by then. A failure can only be logged here, since a destructor returns
    // nothing.
    if (PlatformFinishSaveTemporaryFile(fd_, temporary_, target_, !failed_) == noErr) {
        PlatformSetFileTypeAndCreator(target_.c_str(), fileType_, creator_);
        return;
    }
    SendCharMessage("NewPlainASCIIFileWriteobject: the file was not written ", target_.c_str());
}

int NewPlainASCIIFileWriteobject::WriteString(const char* text)
{
    if (!text) return 0;
    int result = WriteAll(fd_, text, std::strlen(text));
    // The failure is remembered for the destructor, so a later successful write cannot make an
    // incomplete text replace the target. A null text returns 0 above without setting the flag.
    if (!result) failed_ = true;
    return result;
}

int NewPlainASCIIFileWriteobject::WriteCR()
{
    int result = WriteAll(fd_, "\n", 1);
    if (!result) failed_ = true;
    return result;
}

int NewPlainASCIIFileWriteobject::WriteDFP(double x)
{
    int result = WriteNumber(fd_, x);
    if (!result) failed_ = true;
    return result;
}

// ---- Appender -------------------------------------------------------------------------

NewPlainASCIIFileAppendobject::NewPlainASCIIFileAppendobject(const char* name, int* ok)
{
    if (ok) *ok = 0;
    std::string path = PathInMakersFolder(name);
    if (path.empty() || CreateFileIfMissing(path, kPreferenceFileType, GetAppCreator()) < 0) return;
    // With O_APPEND each write goes to the end of the file as it is at that moment, even if the
    // file has grown since it was opened.
    fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd_ >= 0 && ok) *ok = 1;
}

// No fsync: an appended entry is in the system's hands once written and outlives a crash of
// the application. Waiting for the disk on every entry made a damaged file that reports
// thousands of faults take minutes to refuse.
NewPlainASCIIFileAppendobject::~NewPlainASCIIFileAppendobject()
{
    if (fd_ < 0) return;
    close(fd_);
}

int NewPlainASCIIFileAppendobject::WriteString(const char* text)
{
    return text ? WriteAll(fd_, text, std::strlen(text)) : 0;
}

int NewPlainASCIIFileAppendobject::WriteCR()
{
    return WriteAll(fd_, "\n", 1);
}

int NewPlainASCIIFileAppendobject::WriteDFP(double x)
{
    return WriteNumber(fd_, x);
}

// ---- Reader ---------------------------------------------------------------------------

NewPlainASCIIFileReadobject::NewPlainASCIIFileReadobject(const char* name, int* ok)
{
    if (ok) *ok = 0;
    std::string path = PathInMakersFolder(name);
    if (path.empty() || CreateFileIfMissing(path, kPreferenceFileType, GetAppCreator()) < 0) return;
    Open(path, ok);
}

NewPlainASCIIFileReadobject::NewPlainASCIIFileReadobject(const FSSpec* file, int* ok)
{
    if (ok) *ok = 0;
    if (!file) return;
    Open(std::string(file->path, strnlen(file->path, sizeof file->path)), ok);
}

void NewPlainASCIIFileReadobject::Open(const std::string& path, int* ok)
{
    if (path.empty()) return;
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) return;
    struct stat st;
    // Opening a directory for reading can succeed, so the kind is checked on the open descriptor.
    // Resetting fd_ to -1 keeps the destructor from closing it a second time.
    if (fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        close(fd_);
        fd_ = -1;
        return;
    }
    if (ok) *ok = 1;
}

NewPlainASCIIFileReadobject::~NewPlainASCIIFileReadobject()
{
    if (fd_ >= 0) close(fd_);
}

// Returns the next byte without consuming it and refills the buffer only when all of it has been
// used. The buffer is unsigned, so a byte of 0xFF comes back as 255 and cannot be mistaken for the
// -1 of the end.
int NewPlainASCIIFileReadobject::PeekByte()
{
    if (bufferPosition_ == bufferFill_) {
        if (fd_ < 0) return -1;
        ssize_t got;
        do {
            got = read(fd_, buffer_, sizeof buffer_);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) return -1; // a read error ends the text like the end of the file
        bufferFill_ = static_cast<size_t>(got);
        bufferPosition_ = 0;
    }
    return buffer_[bufferPosition_];
}

int NewPlainASCIIFileReadobject::NextByte()
{
    int c = PeekByte();
    if (c >= 0) ++bufferPosition_;
    return c;
}

int NewPlainASCIIFileReadobject::GetNextCharAsInt()
{
    return NextByte();
}

// Needs a size of at least 2, which the callers check; with less, no byte would be read and the
// result would look like the end of the file. One place is kept for the NUL.
int NewPlainASCIIFileReadobject::ReadRawLine(char* buffer, long size)
{
    long stored = 0;
    bool any = false;
    while (stored < size - 1) {
        int c = NextByte();
        if (c < 0) break;
        any = true;
        if (c == '\r') {
            // CR and CR LF are both one line end, handed back as LF.
            if (PeekByte() == '\n') NextByte();
            buffer[stored++] = '\n';
            break;
        }
        buffer[stored++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    buffer[stored] = 0;
    return any ? 1 : -1;
}

int NewPlainASCIIFileReadobject::ReadLineNew(char* buffer, long size)
{
    if (!buffer || size < 1) return 0;
    // A blank line arrives as a lone LF, so only the end of the file gives an empty buffer here.
    // With size 4, "abcdef" and LF come as "abc" (0), "def" (0) and then the LF alone (1).
    if (size < 2 || ReadRawLine(buffer, size) < 0) {
        buffer[0] = 0;
        return 0;
    }
    // The line fitted when its end, or the end of the text, lies within size - 1 bytes.
    for (long i = 0; i < size - 1; ++i)
        if (buffer[i] == 0 || buffer[i] == '\n') return 1;
    return 0;
}

int NewPlainASCIIFileReadobject::ReadLine(char* buffer)
{
    if (!buffer) return 0;
    // The caller's buffer has no size to check, so it must have room for 512 bytes: up to 511 of
    // text and the NUL.
    char line[512];
    if (!ReadLineNew(line, sizeof line)) return 0;
    std::memcpy(buffer, line, std::strlen(line) + 1);
    return 1;
}

int NewPlainASCIIFileReadobject::ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(char* buffer, long size)
{
    if (!buffer || size < 1) return 0;
    if (size < 2) {
        buffer[0] = 0;
        return 0;
    }
    for (;;) {
        if (ReadRawLine(buffer, size) < 0) {
            buffer[0] = 0;
            return 0;
        }
        // The loop reads on past comment lines. The second byte may be compared even for a
        // one-byte line, because it is then the NUL.
        if (!(buffer[0] == '/' && buffer[1] == '/')) return 1;
    }
}

int NewPlainASCIIFileReadobject::ReadLineNew_DoubleSlashAnywhereIsCommentToIgnore(char* buffer, long size)
{
    if (!buffer || size < 1) return 0;
    for (;;) {
        int fitted = ReadLineNew(buffer, size);
        // A result of 0 has two meanings, told apart by the buffer: empty is the end of the file,
        // text is a line that was cut.
        if (!fitted && buffer[0] == 0) return 0; // the end of the file
        // The search starts at the second byte, so "// x" keeps its slashes for the test below,
        // while "a 1 // x" becomes "a 1 ". An empty buffer is not searched, since the second byte
        // would lie behind its NUL.
        char* comment = buffer[0] ? std::strstr(buffer + 1, "//") : nullptr;
        if (comment) *comment = 0;
        if (buffer[0] == ' ') RemoveCharInString(buffer, 0);
        RemoveAllOcurrencesOfCharInString(buffer, '\n');
        RemoveAllOcurrencesOfCharInString(buffer, '\r');
        RemoveAllOcurrencesOfCharInString(buffer, '\t');
        // Tested after the removals, so a line of one blank and a comment, or of tabs alone, is
        // skipped as well.
        if (buffer[0] == 0 || (buffer[0] == '/' && buffer[1] == '/')) continue;
        return fitted;
    }
}
