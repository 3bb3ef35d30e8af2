#include "platform/files/Files.h"

#include "platform/core/System.h"
#include "platform/core/Time.h"
#include "platform/core/TextConversion.h"
#include "platform/files/Bundle.h"
#include "platform/files/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// --- Paths ---------------------------------------------------------------------------------

std::string ParentOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string LeafOf(const std::string& path)
{
    if (path == "/") return "/";
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Join(const std::string& folder, const std::string& name)
{
    if (name.empty()) return folder;
    if (folder == "/") return "/" + name;
    return folder + "/" + name;
}

std::string WorkingFolder()
{
    char buffer[PATH_MAX];
    if (!getcwd(buffer, sizeof buffer)) return "/";
    return buffer;
}

// True when the path is already what Normalise makes of it: absolute, every part neither
// empty nor "." nor "..", no slash at the end (but for "/" itself).
bool IsNormalPath(const std::string& path)
{
    if (path.empty() || path[0] != '/') return false;
    if (path.size() == 1) return true;
    for (size_t i = 0; i < path.size();) {
        size_t next = path.find('/', i + 1);
        if (next == std::string::npos) next = path.size();
        const size_t length = next - i - 1;
        if (length == 0 || (length == 1 && path[i + 1] == '.') ||
            (length == 2 && path[i + 1] == '.' && path[i + 2] == '.'))
            return false;
        i = next;
    }
    return true;
}

// An absolute path without ".", "..", repeated or trailing slashes (read as written;
// symbolic links are not resolved). Most paths come normal already (every FSSpec keeps its
// path normalised) and are taken as they are, without being cut into parts.
std::string Normalise(const std::string& path)
{
    if (IsNormalPath(path)) return path;
    std::string absolute = path.empty() || path[0] != '/' ? Join(WorkingFolder(), path) : path;
    std::vector<std::string> parts;
    size_t i = 0;
    while (i <= absolute.size()) {
        size_t slash = absolute.find('/', i);
        if (slash == std::string::npos) slash = absolute.size();
        std::string part = absolute.substr(i, slash - i);
        i = slash + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

bool FilesExists(const std::string& path, struct stat* st = nullptr)
{
    struct stat local;
    return lstat(path.c_str(), st ? st : &local) == 0;
}

bool FilesIsFolder(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The entry of folder whose name matches name: exactly, else the one entry that
// matches ignoring case (the Mac's file system ignores case, and partial paths written
// for it rely on that). Answers name itself when nothing matches.
std::string MatchName(const std::string& folder, const std::string& name)
{
    if (FilesExists(Join(folder, name))) return name;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return name;
    gchar* wanted = g_utf8_casefold(name.c_str(), -1);
    std::string found;
    int matches = 0;
    while (struct dirent* e = readdir(dir)) {
        gchar* folded = g_utf8_casefold(e->d_name, -1);
        if (strcmp(folded, wanted) == 0) {
            found = e->d_name;
            ++matches;
        }
        g_free(folded);
    }
    closedir(dir);
    g_free(wanted);
    return matches == 1 ? found : name;
}

OSErr OSErrFromErrno(int e)
{
    switch (e) {
        case ENOENT: return fnfErr;
        case ENOTDIR: return dirNFErr;
        case EEXIST: return dupFNErr;
        case EACCES:
        case EPERM: return permErr;
        case EROFS: return wPrErr;
        case ENOSPC:
        case EDQUOT: return dskFulErr;
        case ENAMETOOLONG: return bdNamErr;
        case EMFILE:
        case ENFILE: return tmfoErr;
        case EBUSY: return fBsyErr;
        case ENOTEMPTY: return fBsyErr;
        case EISDIR: return notAFileErr;
        case EXDEV: return diffVolErr;
        default: return ioErr;
    }
}

bool CopyPath(const std::string& path, char* out)
{
    if (path.size() >= (size_t)kFilePathCapacity) return false;
    memcpy(out, path.c_str(), path.size() + 1);
    return true;
}

// --- Folder numbers --------------------------------------------------------------------------

struct FolderTable {
    std::map<std::string, int32_t> ids;
    std::vector<std::string> paths; // index = id - kFirstID
};
constexpr int32_t kFirstFolderID = 100;

FolderTable& Folders()
{
    static FolderTable* table = new FolderTable;
    return *table;
}

OSErr FillSpec(const std::string& fullPath, FSSpec* spec)
{
    std::string path = Normalise(fullPath);
    std::string leaf = LeafOf(path);
    if (path.size() >= (size_t)kFilePathCapacity || leaf.size() > 255) return bdNamErr;
    memset(spec, 0, sizeof *spec);
    spec->vRefNum = kQuorelVolume;
    const std::string parent = ParentOf(path);
    spec->parID = path == "/" ? fsRtParID : PlatformFolderID(parent.c_str());
    CopyCStringToPascal(leaf.c_str(), spec->name);
    CopyPath(path, spec->path);
    // A name that is there was found through its folder: only a missing one asks whether
    // the folder is there, so the FSSpec of an existing file costs one look.
    if (FilesExists(path)) return noErr;
    return FilesIsFolder(parent) ? fnfErr : dirNFErr;
}

// --- Open files ------------------------------------------------------------------------------

struct OpenFile {
    int fd;
    std::string path;
    bool writable;
    // The first write that the system refused, kept so that a save whose writer gives up
    // after it can still say why (a full disk, a quota).
    OSErr firstWriteFailure = noErr;
};

std::map<int, OpenFile>& OpenFiles()
{
    static std::map<int, OpenFile>* files = new std::map<int, OpenFile>;
    return *files;
}

std::map<int, std::string>& ReferencePaths()
{
    static std::map<int, std::string>* paths = new std::map<int, std::string>;
    return *paths;
}

// Reference numbers start above the resource file's number.
constexpr int kFirstRefNum = 10;

OpenFile* FindOpen(int refNum)
{
    auto found = OpenFiles().find(refNum);
    return found == OpenFiles().end() ? nullptr : &found->second;
}

OSErr OpenPath(const std::string& path, SInt8 permission, int* refNum)
{
    if (!refNum) return paramErr;
    *refNum = 0;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return OSErrFromErrno(errno);
    if (S_ISDIR(st.st_mode)) return notAFileErr;
    // Only a regular file is read. A pipe's open waits for a writer and a device's read for
    // input that may never come (a terminal, the kernel's log), so a chooser whose filter
    // reads each file's header hung on the first it met in /dev; and opening some devices
    // does something (a serial line, a tape). Writing may still go to a device (/dev/null).
    const bool readOnly = permission == fsRdPerm;
    if (readOnly && !S_ISREG(st.st_mode)) return notAFileErr;
    bool wantWrite = !readOnly;
    if (wantWrite && permission != fsRdWrShPerm) {
        // One writer at a time, as the Mac's file system allowed.
        for (auto& entry : OpenFiles())
            if (entry.second.writable && entry.second.path == path) {
                if (permission == fsCurPerm) {
                    wantWrite = false;
                    break;
                }
                return opWrErr;
            }
    }
    // Opened without waiting, in case a pipe took the file's place since the look above, and
    // what was opened for reading must be a regular file too. The descriptor stays
    // non-blocking: a file on a disk reads and writes as ever, and a pseudo-file or device
    // that would wait (the kernel's log under /proc, a pipe) answers at once with an error.
    int fd = open(path.c_str(), (wantWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0 && wantWrite && permission == fsCurPerm && (errno == EACCES || errno == EROFS)) {
        wantWrite = false;
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    }
    if (fd < 0) return OSErrFromErrno(errno);
    if (readOnly && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        close(fd);
        return notAFileErr;
    }
    int n = kFirstRefNum;
    while (OpenFiles().count(n)) ++n;
    OpenFiles()[n] = OpenFile{fd, path, wantWrite};
    *refNum = n;
    return noErr;
}

// --- Type and creator --------------------------------------------------------------------------

const char kTypeAttribute[] = "user.quorel.type";
const char kCreatorAttribute[] = "user.quorel.creator";

bool ReadCodeAttribute(const char* path, const char* name, OSType* code)
{
    unsigned char b[4];
    ssize_t n = getxattr(path, name, b, sizeof b);
    if (n != 4) return false;
    *code = ((OSType)b[0] << 24) | ((OSType)b[1] << 16) | ((OSType)b[2] << 8) | b[3];
    return true;
}

bool WriteCodeAttribute(const char* path, const char* name, OSType code)
{
    unsigned char b[4] = {(unsigned char)(code >> 24), (unsigned char)(code >> 16), (unsigned char)(code >> 8),
                          (unsigned char)code};
    return setxattr(path, name, b, sizeof b, 0) == 0;
}

void PutCode(uint8_t* at, OSType code)
{
    at[0] = (uint8_t)(code >> 24);
    at[1] = (uint8_t)(code >> 16);
    at[2] = (uint8_t)(code >> 8);
    at[3] = (uint8_t)code;
}

OSType GetCode(const uint8_t* at)
{
    return ((OSType)at[0] << 24) | ((OSType)at[1] << 16) | ((OSType)at[2] << 8) | at[3];
}

// --- Dates ---------------------------------------------------------------------------------------

UTCDateTime ToUTCDateTime(struct timespec t)
{
    int64_t seconds = (int64_t)t.tv_sec + (int64_t)kSecondsFrom1904To1970;
    UTCDateTime d;
    if (seconds < 0) seconds = 0;
    d.highSeconds = (uint16_t)(seconds >> 32);
    d.lowSeconds = (uint32_t)seconds;
    d.fraction = (uint16_t)(((int64_t)t.tv_nsec << 16) / 1000000000);
    return d;
}

struct timespec FromUTCDateTime(const UTCDateTime& d)
{
    int64_t seconds = ((int64_t)d.highSeconds << 32 | d.lowSeconds) - (int64_t)kSecondsFrom1904To1970;
    struct timespec t;
    t.tv_sec = (time_t)seconds;
    t.tv_nsec = (long)(((int64_t)d.fraction * 1000000000) >> 16);
    return t;
}

// --- The private temporary folder ---------------------------------------------------------------

std::string gPrivateFolder;
pid_t gPrivateFolderOwner = 0;

void RemoveTree(const std::string& path)
{
    DIR* dir = opendir(path.c_str());
    if (dir) {
        while (struct dirent* e = readdir(dir)) {
            if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, "..")) continue;
            std::string child = Join(path, e->d_name);
            struct stat st;
            if (lstat(child.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) RemoveTree(child);
            else unlink(child.c_str());
        }
        closedir(dir);
    }
    rmdir(path.c_str());
}

// The errno of a file that could not be made at path. A folder that is there but takes no
// new names (the kernel's /proc, some mounts) answers ENOENT as if it had gone; the user is
// told that it refuses the write, which is the cause, not that the folder is missing.
int ErrnoOfAFileNotMade(int error, const std::string& path)
{
    if (error != ENOENT) return error;
    struct stat folder;
    return stat(ParentOf(path).c_str(), &folder) == 0 && S_ISDIR(folder.st_mode) ? EACCES : error;
}

void RemovePrivateFolderAtExit()
{
    // Only the process that made the folder removes it (not a forked child).
    if (!gPrivateFolder.empty() && getpid() == gPrivateFolderOwner) RemoveTree(gPrivateFolder);
}

} // namespace

// --- Folder numbers ------------------------------------------------------------------------------

int32_t PlatformFolderID(const char* folderPath)
{
    if (!folderPath) return 0;
    std::string path = Normalise(folderPath);
    if (path.size() >= (size_t)kFilePathCapacity) return 0;
    if (path == "/") return fsRtDirID;
    FolderTable& t = Folders();
    auto found = t.ids.find(path);
    if (found != t.ids.end()) return found->second;
    int32_t id = kFirstFolderID + (int32_t)t.paths.size();
    t.paths.push_back(path);
    t.ids[path] = id;
    return id;
}

std::string PlatformFolderPath(long dirID)
{
    if (dirID == 0) return WorkingFolder();
    if (dirID == fsRtDirID) return "/";
    FolderTable& t = Folders();
    if (dirID < kFirstFolderID || dirID - kFirstFolderID >= (long)t.paths.size()) return "";
    return t.paths[dirID - kFirstFolderID];
}

// --- Specifications and references ---------------------------------------------------------------

OSErr FSMakeFSSpec(short, long dirID, ConstStr255Param fileName, FSSpec* spec)
{
    if (!spec) return paramErr;
    std::string folder = PlatformFolderPath(dirID);
    if (folder.empty()) return dirNFErr;
    std::string name = fileName ? std::string((const char*)fileName + 1, fileName[0]) : std::string();
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) return bdNamErr;
    std::vector<std::string> parts;
    if (!name.empty() && name[0] == ':') {
        // A partial path ":a:b" is a/b below the folder; "::" (the parent) is refused
        // like "..": a name never leaves its folder.
        size_t i = 1;
        while (i <= name.size()) {
            size_t colon = name.find(':', i);
            if (colon == std::string::npos) colon = name.size();
            std::string part = name.substr(i, colon - i);
            i = colon + 1;
            if (part.empty()) {
                if (colon == name.size()) break; // a trailing colon names a folder
                return bdNamErr;
            }
            parts.push_back(part);
        }
    } else if (!name.empty()) {
        parts.push_back(name);
    }
    std::string path = folder;
    for (size_t k = 0; k < parts.size(); ++k) {
        const std::string& part = parts[k];
        if (part == ".." || part == ".") return bdNamErr;
        std::string next = Join(path, MatchName(path, part));
        // ":Resources:" below the bundle folder names the bundle's Resources folder even
        // where that folder has another name (an installed share/quorel).
        if (k == 0 && !FilesExists(next) && g_ascii_strcasecmp(part.c_str(), "Resources") == 0 &&
            Normalise(path) == PlatformBundleFolderPath())
            next = PlatformResourcesFolderPath();
        path = next;
    }
    return FillSpec(path, spec);
}

OSErr FSPathMakeFSSpec(const char* path, FSSpec* spec)
{
    if (!path || !*path || !spec) return paramErr;
    return FillSpec(path, spec);
}

OSStatus FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory)
{
    if (!path || !*path || !ref) return paramErr;
    std::string p = Normalise((const char*)path);
    struct stat st;
    if (!FilesExists(p, &st)) return OSErrFromErrno(errno);
    if (!CopyPath(p, ref->path)) return bdNamErr;
    if (isDirectory) *isDirectory = S_ISDIR(st.st_mode);
    return noErr;
}

OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize)
{
    if (!ref || !path || maxPathSize == 0) return paramErr;
    size_t n = strnlen(ref->path, kFilePathCapacity);
    if (n + 1 > maxPathSize) return errFSNameTooLong;
    memcpy(path, ref->path, n);
    path[n] = 0;
    return noErr;
}

OSErr FSpMakeFSRef(const FSSpec* spec, FSRef* ref)
{
    if (!spec || !ref) return paramErr;
    std::string p(spec->path, strnlen(spec->path, kFilePathCapacity));
    if (p.empty()) return paramErr;
    if (!FilesExists(p)) return fnfErr;
    return CopyPath(p, ref->path) ? noErr : bdNamErr;
}

OSErr FSRefMakeFSSpec(const FSRef* ref, FSSpec* spec)
{
    if (!ref || !spec || !ref->path[0]) return paramErr;
    return FillSpec(std::string(ref->path, strnlen(ref->path, kFilePathCapacity)), spec);
}

OSErr FSCompareFSRefs(const FSRef* a, const FSRef* b)
{
    if (!a || !b) return paramErr;
    struct stat sa, sb;
    if (lstat(a->path, &sa) != 0 || lstat(b->path, &sb) != 0) return fnfErr;
    if (sa.st_dev != sb.st_dev) return diffVolErr;
    return sa.st_ino == sb.st_ino ? noErr : errFSRefsDifferent;
}

OSErr FSGetParentRef(const FSRef* ref, FSRef* parent)
{
    if (!ref || !parent || !ref->path[0]) return paramErr;
    std::string p(ref->path);
    if (p == "/") {
        parent->path[0] = 0; // the root has no parent
        return noErr;
    }
    return CopyPath(ParentOf(p), parent->path) ? noErr : bdNamErr;
}

// --- Creating, deleting, reading and writing ---------------------------------------------------------

OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode)
{
    if (!spec || !spec->path[0]) return paramErr;
    int fd = open(spec->path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return OSErrFromErrno(ErrnoOfAFileNotMade(errno, spec->path));
    close(fd);
    PlatformSetFileTypeAndCreator(spec->path, fileType, creator);
    return noErr;
}

OSErr FSpDelete(const FSSpec* spec)
{
    if (!spec || !spec->path[0]) return paramErr;
    struct stat st;
    if (lstat(spec->path, &st) != 0) return OSErrFromErrno(errno);
    for (auto& entry : OpenFiles())
        if (entry.second.path == spec->path) return fBsyErr; // open files stay
    int r = S_ISDIR(st.st_mode) ? rmdir(spec->path) : unlink(spec->path);
    return r == 0 ? noErr : OSErrFromErrno(errno);
}

OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, int* refNum)
{
    if (!spec || !spec->path[0]) return paramErr;
    return OpenPath(spec->path, permission, refNum);
}

OSErr FSGetDataForkName(HFSUniStr255* dataForkName)
{
    if (!dataForkName) return paramErr;
    dataForkName->length = 0;
    return noErr;
}

OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar*, SInt8 permissions, int* forkRefNum)
{
    if (!ref || !ref->path[0]) return paramErr;
    if (forkNameLength != 0) return errFSForkNotFound;
    return OpenPath(ref->path, permissions, forkRefNum);
}

OSErr FSRead(int refNum, long* count, void* buffer)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    if (!count || *count < 0 || (!buffer && *count > 0)) return paramErr;
    long wanted = *count, done = 0;
    while (done < wanted) {
        ssize_t n = read(f->fd, (char*)buffer + done, (size_t)(wanted - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            *count = done;
            return ioErr;
        }
        if (n == 0) break;
        done += n;
    }
    *count = done;
    return done < wanted ? eofErr : noErr;
}

OSErr FSWrite(int refNum, long* count, const void* buffer)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    if (!count || *count < 0 || (!buffer && *count > 0)) return paramErr;
    if (!f->writable) {
        *count = 0;
        return wrPermErr;
    }
    long wanted = *count, done = 0;
    while (done < wanted) {
        ssize_t n = write(f->fd, (const char*)buffer + done, (size_t)(wanted - done));
        if (n < 0) {
            if (errno == EINTR) continue;
            *count = done;
            const OSErr failure = OSErrFromErrno(errno);
            if (f->firstWriteFailure == noErr) f->firstWriteFailure = failure;
            return failure;
        }
        done += n;
    }
    *count = done;
    return noErr;
}

OSErr FSClose(int refNum)
{
    auto found = OpenFiles().find(refNum);
    if (found == OpenFiles().end()) return rfNumErr;
    int r = close(found->second.fd);
    OpenFiles().erase(found);
    return r == 0 ? noErr : ioErr;
}

OSErr GetEOF(int refNum, long* logicalEOF)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    if (!logicalEOF) return paramErr;
    struct stat st;
    if (fstat(f->fd, &st) != 0) return ioErr;
    *logicalEOF = (long)st.st_size;
    return noErr;
}

OSErr SetEOF(int refNum, long logicalEOF)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    if (logicalEOF < 0) return paramErr;
    if (!f->writable) return wrPermErr;
    if (ftruncate(f->fd, (off_t)logicalEOF) != 0) {
        const OSErr failure = OSErrFromErrno(errno);
        if (f->firstWriteFailure == noErr) f->firstWriteFailure = failure;
        return failure;
    }
    // The mark never stays beyond the end.
    off_t mark = lseek(f->fd, 0, SEEK_CUR);
    if (mark > (off_t)logicalEOF) lseek(f->fd, (off_t)logicalEOF, SEEK_SET);
    return noErr;
}

OSErr GetFPos(int refNum, long* position)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    if (!position) return paramErr;
    off_t mark = lseek(f->fd, 0, SEEK_CUR);
    if (mark < 0) return ioErr;
    *position = (long)mark;
    return noErr;
}

OSErr SetFPos(int refNum, short positionMode, long offset)
{
    OpenFile* f = FindOpen(refNum);
    if (!f) return rfNumErr;
    struct stat st;
    if (fstat(f->fd, &st) != 0) return ioErr;
    off_t mark = lseek(f->fd, 0, SEEK_CUR);
    int64_t target;
    switch (positionMode & 3) {
        case fsAtMark: return noErr;
        case fsFromStart: target = offset; break;
        case fsFromLEOF: target = (int64_t)st.st_size + offset; break;
        default: target = (int64_t)mark + offset; break;
    }
    if (target < 0) return posErr;
    // Beyond the end: the mark stops at the end, as the Mac did.
    if (target > (int64_t)st.st_size) {
        lseek(f->fd, st.st_size, SEEK_SET);
        return eofErr;
    }
    lseek(f->fd, (off_t)target, SEEK_SET);
    return noErr;
}

int PlatformFileDescriptor(int refNum)
{
    OpenFile* f = FindOpen(refNum);
    return f ? f->fd : -1;
}

OSErr PlatformOpenMemoryFile(const void* bytes, size_t size, int* refNum)
{
    if (!refNum || (!bytes && size > 0)) return paramErr;
    *refNum = 0;
    const int fd = memfd_create("quorel-memory-file", MFD_CLOEXEC);
    if (fd < 0) return OSErrFromErrno(errno);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, (const char*)bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const OSErr err = n < 0 ? OSErrFromErrno(errno) : ioErr;
            close(fd);
            return err;
        }
        done += (size_t)n;
    }
    lseek(fd, 0, SEEK_SET);
    int n = kFirstRefNum;
    while (OpenFiles().count(n)) ++n;
    OpenFiles()[n] = OpenFile{fd, std::string(), true};
    *refNum = n;
    return noErr;
}

int PlatformFileContents(int refNum, std::vector<uint8_t>* bytes)
{
    OpenFile* f = FindOpen(refNum);
    struct stat st;
    if (!f || !bytes || fstat(f->fd, &st) != 0 || st.st_size < 0) return 0;
    bytes->resize((size_t)st.st_size);
    size_t done = 0;
    while (done < bytes->size()) {
        const ssize_t n = pread(f->fd, bytes->data() + done, bytes->size() - done, (off_t)done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return 0;
        done += (size_t)n;
    }
    return 1;
}

// --- Information ----------------------------------------------------------------------------------

OSType PlatformFileTypeForName(const char* name)
{
    static const std::pair<const char*, OSType> kExtensions[] = {
        {".qws", 'BQWS'}, {".qvi", 'BXQv'}, {".db", 'BXDB'},  {".ws", 'BXSS'},   {".vie", 'BXVT'},
        {".txt", 'TEXT'}, {".csv", 'TEXT'}, {".tab", 'TEXT'}, {".xls", 'XLS8'},  {".pict", 'PICT'},
        {".pct", 'PICT'}, {".pdf", 'PDF '}, {".vis", 'BXVS'},
    };
    if (!name) return 0;
    const char* dot = strrchr(name, '.');
    if (!dot) return 0;
    for (auto& e : kExtensions)
        if (g_ascii_strcasecmp(dot, e.first) == 0) return e.second;
    return 0;
}

int PlatformGetFileTypeAndCreator(const char* path, OSType* fileType, OSType* creator)
{
    OSType t = 0, c = 0;
    if (path) {
        ReadCodeAttribute(path, kTypeAttribute, &t);
        ReadCodeAttribute(path, kCreatorAttribute, &c);
        if (!t) t = PlatformFileTypeForName(LeafOf(path).c_str());
    }
    if (fileType) *fileType = t;
    if (creator) *creator = c;
    return t != 0;
}

int PlatformSetFileTypeAndCreator(const char* path, OSType fileType, OSType creator)
{
    if (!path) return 0;
    bool a = WriteCodeAttribute(path, kTypeAttribute, fileType);
    bool b = WriteCodeAttribute(path, kCreatorAttribute, creator);
    return a && b;
}

// --- File numbers ------------------------------------------------------------------------------------

const char kFileNumberAttribute[] = "user.quorel.number";

uint64_t PlatformFileNumber(const char* path)
{
    if (!path || !path[0]) return 0;
    unsigned char b[8];
    if (getxattr(path, kFileNumberAttribute, b, sizeof b) != static_cast<ssize_t>(sizeof b)) return 0;
    uint64_t n = 0;
    for (unsigned char c : b) n = (n << 8) | c;
    return n;
}

namespace {

bool WriteFileNumber(const char* path, uint64_t n)
{
    unsigned char b[8];
    for (int i = 7; i >= 0; --i, n >>= 8) b[i] = static_cast<unsigned char>(n & 0xFF);
    return setxattr(path, kFileNumberAttribute, b, sizeof b, 0) == 0;
}

} // namespace

uint64_t PlatformEnsureFileNumber(const char* path)
{
    struct stat st;
    if (!path || !path[0] || stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (uint64_t n = PlatformFileNumber(path)) return n;
    uint64_t n = 0;
    while (n == 0) {
        if (getrandom(&n, sizeof n, 0) != static_cast<ssize_t>(sizeof n)) return 0;
    }
    return WriteFileNumber(path, n) ? n : 0;
}

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* info)
{
    if (!spec || !info || !spec->path[0]) return paramErr;
    struct stat st;
    if (stat(spec->path, &st) != 0) return OSErrFromErrno(errno);
    memset(info, 0, sizeof *info);
    if (S_ISDIR(st.st_mode)) return notAFileErr;
    PlatformGetFileTypeAndCreator(spec->path, &info->fdType, &info->fdCreator);
    return noErr;
}

OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* info)
{
    if (!spec || !info || !spec->path[0]) return paramErr;
    if (!FilesExists(spec->path)) return fnfErr;
    PlatformSetFileTypeAndCreator(spec->path, info->fdType, info->fdCreator);
    return noErr;
}

OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* info, HFSUniStr255* outName,
                       FSSpec* fsSpec, FSRef* parentRef)
{
    if (!ref || !ref->path[0]) return paramErr;
    std::string path(ref->path, strnlen(ref->path, kFilePathCapacity));
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return OSErrFromErrno(errno);
    if (info) {
        memset(info, 0, sizeof *info);
        bool folder = S_ISDIR(st.st_mode);
        info->nodeFlags = folder ? kFSNodeIsDirectoryMask : 0;
        info->volume = kQuorelVolume;
        if (whichInfo & kFSCatInfoParentDirID)
            info->parentDirID = path == "/" ? (uint32_t)fsRtParID : (uint32_t)PlatformFolderID(ParentOf(path).c_str());
        info->nodeID = (uint32_t)st.st_ino;
        // Linux keeps no creation date in struct stat: the earlier of the status-change
        // and modification times stands in for it.
        info->createDate = ToUTCDateTime(st.st_ctim.tv_sec < st.st_mtim.tv_sec ? st.st_ctim : st.st_mtim);
        info->contentModDate = ToUTCDateTime(st.st_mtim);
        info->attributeModDate = ToUTCDateTime(st.st_ctim);
        info->accessDate = ToUTCDateTime(st.st_atim);
        info->permissions[0] = st.st_uid;
        info->permissions[1] = st.st_gid;
        info->permissions[2] = st.st_mode & 07777;
        if (!folder) {
            info->dataLogicalSize = (uint64_t)st.st_size;
            info->dataPhysicalSize = (uint64_t)st.st_blocks * 512;
            OSType t = 0, c = 0;
            PlatformGetFileTypeAndCreator(path.c_str(), &t, &c);
            PutCode(info->finderInfo, t);
            PutCode(info->finderInfo + 4, c);
        } else if (whichInfo & kFSCatInfoValence) {
            DIR* dir = opendir(path.c_str());
            if (dir) {
                while (struct dirent* e = readdir(dir))
                    if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) ++info->valence;
                closedir(dir);
            }
        }
        info->textEncodingHint = 0x08000100;
    }
    if (outName && !HFSUniStr255FromUTF8(LeafOf(path).c_str(), outName)) outName->length = 0;
    if (fsSpec) {
        OSErr e = FillSpec(path, fsSpec);
        if (e != noErr && e != fnfErr) return e;
    }
    if (parentRef) {
        if (path == "/") parentRef->path[0] = 0;
        else CopyPath(ParentOf(path), parentRef->path);
    }
    return noErr;
}

OSErr FSSetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* info)
{
    if (!ref || !info || !ref->path[0]) return paramErr;
    if (!FilesExists(ref->path)) return fnfErr;
    if (whichInfo & (kFSCatInfoContentMod | kFSCatInfoAccessDate)) {
        struct timespec times[2];
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_nsec = UTIME_OMIT;
        if (whichInfo & kFSCatInfoAccessDate) times[0] = FromUTCDateTime(info->accessDate);
        if (whichInfo & kFSCatInfoContentMod) times[1] = FromUTCDateTime(info->contentModDate);
        if (utimensat(AT_FDCWD, ref->path, times, AT_SYMLINK_NOFOLLOW) != 0) return OSErrFromErrno(errno);
    }
    if (whichInfo & kFSCatInfoPermissions) {
        if (chmod(ref->path, info->permissions[2] & 07777) != 0) return OSErrFromErrno(errno);
    }
    if (whichInfo & kFSCatInfoFinderInfo) {
        if (!FilesIsFolder(ref->path))
            PlatformSetFileTypeAndCreator(ref->path, GetCode(info->finderInfo), GetCode(info->finderInfo + 4));
    }
    return noErr;
}

int HFSUniStr255FromUTF8(const char* utf8, HFSUniStr255* out)
{
    if (!out) return 0;
    out->length = 0;
    if (!utf8) return 0;
    std::u16string units;
    if (!UTF8ToUTF16(utf8, &units) || units.size() > 255) return 0;
    for (size_t i = 0; i < units.size(); ++i) out->unicode[i] = units[i];
    out->length = (uint16_t)units.size();
    return 1;
}

std::string UTF8FromHFSUniStr255(const HFSUniStr255* name)
{
    if (!name) return "";
    size_t n = std::min<size_t>(name->length, 255);
    std::u16string units(n, u'\0');
    for (size_t i = 0; i < n; ++i) units[i] = name->unicode[i];
    std::string out;
    UTF16ToUTF8(units, &out);
    return out;
}

// --- Walking a folder -----------------------------------------------------------------------------

namespace {

struct Walk {
    ItemCount maxLevels;
    FSCatalogInfoBitmap whichInfo;
    Boolean wantFSSpec, wantName;
    IterateContainerFilterProcPtr filter;
    void* data;
    long visited = 0;
    bool stop = false;
};

void WalkFolder(Walk* w, const std::string& folder, ItemCount level)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (struct dirent* e = readdir(dir))
        if (strcmp(e->d_name, ".") && strcmp(e->d_name, "..")) names.push_back(e->d_name);
    closedir(dir);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        if (w->stop) return;
        if (++w->visited > kIterateMaxItems) {
            w->stop = true;
            return;
        }
        std::string path = Join(folder, name);
        FSRef ref;
        if (!CopyPath(path, ref.path)) continue;
        FSCatalogInfo info;
        FSSpec spec;
        HFSUniStr255 uname;
        if (FSGetCatalogInfo(&ref, w->whichInfo | kFSCatInfoNodeFlags, &info, w->wantName ? &uname : nullptr,
                             w->wantFSSpec ? &spec : nullptr, nullptr) != noErr)
            continue;
        if (w->filter && w->filter(false, level, &info, &ref, w->wantFSSpec ? &spec : nullptr,
                                   w->wantName ? &uname : nullptr, w->data)) {
            w->stop = true;
            return;
        }
        struct stat st;
        // lstat: a symbolic link to a folder is reported but not entered.
        if (lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && level < w->maxLevels)
            WalkFolder(w, path, level + 1);
    }
}

} // namespace

OSErr FSIterateContainer(const FSRef* container, ItemCount maxLevels, FSCatalogInfoBitmap whichInfo, Boolean wantFSSpec,
                         Boolean wantName, IterateContainerFilterProcPtr iterateFilter, void* yourDataPtr)
{
    if (!container || !container->path[0]) return paramErr;
    struct stat st;
    if (lstat(container->path, &st) != 0) return OSErrFromErrno(errno);
    if (!S_ISDIR(st.st_mode)) return errFSNotAFolder;
    Walk w{maxLevels == 0 || maxLevels > kIterateMaxLevels ? (ItemCount)kIterateMaxLevels : maxLevels, whichInfo,
           wantFSSpec, wantName, iterateFilter, yourDataPtr};
    WalkFolder(&w, container->path, 1);
    return noErr;
}

OSErr FSExchangeObjects(const FSRef* source, const FSRef* destination)
{
    if (!source || !destination || !source->path[0] || !destination->path[0]) return paramErr;
    struct stat a, b;
    if (lstat(source->path, &a) != 0 || lstat(destination->path, &b) != 0) return fnfErr;
    if (a.st_dev != b.st_dev) return diffVolErr;
    if (renameat2(AT_FDCWD, source->path, AT_FDCWD, destination->path, RENAME_EXCHANGE) == 0) return noErr;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return OSErrFromErrno(errno);
    // No atomic exchange on this file system: three renames through a unique name.
    std::string temp;
    for (int i = 0; i < 100; ++i) {
        std::string candidate = Join(ParentOf(source->path), ".exchange-" + std::to_string(getpid()) + "-" +
                                                                std::to_string(g_random_int()));
        if (!FilesExists(candidate)) {
            temp = candidate;
            break;
        }
    }
    if (temp.empty()) return ioErr;
    if (rename(source->path, temp.c_str()) != 0) return OSErrFromErrno(errno);
    if (rename(destination->path, source->path) != 0) {
        int e = errno;
        rename(temp.c_str(), source->path);
        return OSErrFromErrno(e);
    }
    if (rename(temp.c_str(), destination->path) != 0) {
        int e = errno;
        rename(source->path, destination->path);
        rename(temp.c_str(), source->path);
        return OSErrFromErrno(e);
    }
    return noErr;
}

// --- Folders ----------------------------------------------------------------------------------------

namespace {

OSErr FolderPath(OSType folderType, Boolean createFolder, std::string* path)
{
    switch (folderType) {
        case kPreferencesFolderType: *path = PlatformPreferencesFolderPath(); break;
        case kApplicationSupportFolderType: *path = PlatformApplicationSupportFolderPath(); break;
        case kTemporaryFolderType:
        case kChewableItemsFolderType: *path = PlatformPrivateTemporaryFolderPath(); break;
        case kDesktopFolderType: {
            const char* desktop = g_get_user_special_dir(G_USER_DIRECTORY_DESKTOP);
            *path = desktop ? desktop : Join(g_get_home_dir(), "Desktop");
            if (!FilesIsFolder(*path)) {
                if (!createFolder) return fnfErr;
                if (g_mkdir_with_parents(path->c_str(), 0755) != 0) return OSErrFromErrno(errno);
            }
            break;
        }
        default: return fnfErr;
    }
    return path->empty() ? fnfErr : noErr;
}

} // namespace

OSErr FindFolder(short, OSType folderType, Boolean createFolder, short* foundVRefNum, long* foundDirID)
{
    std::string path;
    OSErr e = FolderPath(folderType, createFolder, &path);
    if (e != noErr) return e;
    int32_t id = PlatformFolderID(path.c_str());
    if (!id) return bdNamErr;
    if (foundVRefNum) *foundVRefNum = kQuorelVolume;
    if (foundDirID) *foundDirID = id;
    return noErr;
}

OSErr FSFindFolder(short, OSType folderType, Boolean createFolder, FSRef* foundRef)
{
    if (!foundRef) return paramErr;
    std::string path;
    OSErr e = FolderPath(folderType, createFolder, &path);
    if (e != noErr) return e;
    return CopyPath(Normalise(path), foundRef->path) ? noErr : bdNamErr;
}

void PlatformRegisterReferencePath(int refNum, const char* path)
{
    if (path) ReferencePaths()[refNum] = Normalise(path);
    else ReferencePaths().erase(refNum);
}

OSErr PBGetFCBInfoSync(FCBPBPtr pb)
{
    if (!pb) return paramErr;
    if (pb->ioFCBIndx != 0) return pb->ioResult = paramErr;
    std::string path;
    if (OpenFile* f = FindOpen(pb->ioRefNum)) {
        path = f->path;
    } else if (ReferencePaths().count(pb->ioRefNum)) {
        path = ReferencePaths()[pb->ioRefNum];
    } else if (pb->ioRefNum == 1) {
        // The resource file: its folder is the bundle's Resources folder.
        std::string resources = PlatformResourcesFolderPath();
        if (!resources.empty()) path = Join(resources, "rsrc");
    }
    if (path.empty()) return pb->ioResult = rfNumErr;
    pb->ioFCBVRefNum = kQuorelVolume;
    pb->ioFCBParID = PlatformFolderID(ParentOf(path).c_str());
    if (pb->ioNamePtr) CopyCStringToPascal(LeafOf(path).c_str(), pb->ioNamePtr);
    return pb->ioResult = noErr;
}

// --- Saving safely and temporary files ---------------------------------------------------------------

OSErr SafeReplaceFile(const char* targetPath, const std::function<int(int refNum)>& writer)
{
    mode_t mask = umask(0);
    umask(mask);
    return SafeReplaceFile(targetPath, 0666 & ~mask, writer);
}

OSErr PlatformReplacementTarget(const char* targetPath, unsigned newFileMode, std::string* target, unsigned* mode,
                                bool* existed)
{
    std::string path = Normalise(targetPath ? targetPath : "");
    // A symbolic link keeps pointing at the document: the file it names is replaced.
    struct stat link;
    if (lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        char* real = realpath(path.c_str(), nullptr);
        if (!real) return fnfErr;
        path = real;
        free(real);
    }
    struct stat old;
    const bool had = stat(path.c_str(), &old) == 0;
    if (target) *target = path;
    if (mode) *mode = had ? (old.st_mode & 07777) : (newFileMode & 07777);
    if (existed) *existed = had;
    return noErr;
}

void PlatformSyncFolder(const char* folder)
{
    int dirfd = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirfd >= 0) {
        fsync(dirfd);
        close(dirfd);
    }
}

namespace {

constexpr const char kSavingMark[] = ".saving-";
constexpr size_t kSavingRandomLength = 6;

// The longest name a folder entry takes, in bytes.
constexpr size_t kLongestEntryName = NAME_MAX;

// A stable 32-bit hash (FNV-1a) of a name: the process that cleans up after a killed save
// must find the names the killed one made.
uint32_t NameHash(const std::string& text)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

// The name of a save's file before its random tail. A document whose name is near the
// longest an entry takes would give a save's name longer than that, and the document could
// never be saved: its name is then cut (at a character boundary) and a hash of the whole
// name added, so that two such documents of one folder keep apart.
std::string SavingPrefixOf(const std::string& target)
{
    const std::string leaf = LeafOf(target);
    const size_t fixed = 1 + (sizeof kSavingMark - 1) + kSavingRandomLength;
    if (fixed + leaf.size() <= kLongestEntryName) return "." + leaf + kSavingMark;
    char hash[16];
    snprintf(hash, sizeof hash, "~%08x", NameHash(leaf));
    const size_t cut = UTF8CutLength(leaf, kLongestEntryName - fixed - std::strlen(hash));
    return "." + leaf.substr(0, cut) + hash + kSavingMark;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool AllAlphanumeric(const std::string& text, size_t from)
{
    return std::all_of(text.begin() + static_cast<long>(from), text.end(), [](char c) { return g_ascii_isalnum(c); });
}

// A save's file is held by a lock on one byte of its own name, not on the file: a kept old
// version is a second name of the document's file, and two programs keeping the same file
// (one of them killed) must not hold each other's names. The byte lies far past any end of
// file, at a place the name's random tail gives (each of its 62^6 values its own place), and
// the lock is an open-file-description lock: it goes when the descriptor is closed, also
// when the program is killed. Holders take a read lock, which a descriptor of any access
// can; a cleaner asks whether a write lock would be refused.
constexpr off_t kNameLockBase = off_t(1) << 40;

off_t NameLockPlace(const std::string& name)
{
    const size_t from = name.size() >= kSavingRandomLength ? name.size() - kSavingRandomLength : 0;
    off_t place = 0;
    for (size_t i = from; i < name.size(); ++i) {
        const char c = name[i];
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'Z' ? 10 + c - 'A' : c >= 'a' && c <= 'z' ? 36 + c - 'a' : 0;
        place = place * 62 + digit;
    }
    return kNameLockBase + place;
}

// The one-byte lock of the given kind at the name's place.
struct flock NameLock(short kind, const std::string& name)
{
    struct flock lock{};
    lock.l_type = kind;
    lock.l_whence = SEEK_SET;
    lock.l_start = NameLockPlace(name);
    lock.l_len = 1;
    return lock;
}

bool HoldTheName(int fd, const std::string& name)
{
    struct flock lock = NameLock(F_RDLCK, name);
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// True when no running program holds the name (an error counts as held).
bool NobodyHoldsTheName(int fd, const std::string& name)
{
    struct flock lock = NameLock(F_WRLCK, name);
    return fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type == F_UNLCK;
}

// Six random characters of the kind mkstemp uses; from the kernel, so a forked child
// never repeats its parent's names.
std::string RandomNameTail()
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[kSavingRandomLength];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes))
        for (unsigned char& b : bytes) b = static_cast<unsigned char>(g_random_int());
    std::string tail;
    for (unsigned char b : bytes) tail += kAlphabet[b % (sizeof kAlphabet - 1)];
    return tail;
}

// The one way a save's file comes to be: `make` puts an entry at a fresh name of the
// pattern beside target and answers a descriptor of it (or -1 with errno; EEXIST takes
// another name); it is then locked and kept only while the name still names it, since a
// cleaner of another process may take it for stale between its making and its lock.
int MakeLockedSaveEntry(const std::string& target, std::string* path, const std::function<int(const char*)>& make)
{
    const std::string prefix = Join(ParentOf(target), SavingPrefixOf(target));
    if (prefix.size() + kSavingRandomLength >= static_cast<size_t>(kFilePathCapacity)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string name = prefix + RandomNameTail();
        const int fd = make(name.c_str());
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        struct stat held, named;
        if (!HoldTheName(fd, name) || fstat(fd, &held) != 0) {
            const int saved = errno;
            unlink(name.c_str());
            close(fd);
            errno = saved;
            return -1;
        }
        if (lstat(name.c_str(), &named) == 0 && SameFile(held, named)) {
            if (path) *path = name;
            return fd;
        }
        close(fd);
    }
    errno = EEXIST;
    return -1;
}

// Takes the file at path away when nothing holds its name: unheld means that the process
// that saved through it is gone. A name is never made again while its file is there, so
// once unheld it stays so; the name is checked to name the file tested, so a file made
// anew in between is never taken. `accept` sees the file before it goes.
bool RemoveWhenUnheld(const std::string& path, const PlatformOldStyleSaveTest& accept)
{
    struct stat named, held;
    if (lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode) || named.st_uid != geteuid()) return false;
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    bool removed = fstat(fd, &held) == 0 && SameFile(held, named) && NobodyHoldsTheName(fd, LeafOf(path)) &&
                   lstat(path.c_str(), &named) == 0 && SameFile(held, named) && (!accept || accept(fd)) &&
                   unlink(path.c_str()) == 0;
    close(fd);
    return removed;
}

} // namespace

int PlatformCreateSaveTemporaryFile(const std::string& target, unsigned mode, std::string* path)
{
    return MakeLockedSaveEntry(target, path, [mode](const char* name) {
        const int fd = open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) fchmod(fd, mode & 07777);
        else errno = ErrnoOfAFileNotMade(errno, name);
        return fd;
    });
}

int PlatformLinkSaveTemporaryFile(const std::string& target, std::string* path)
{
    return MakeLockedSaveEntry(target, path, [&target](const char* name) {
        if (link(target.c_str(), name) != 0) return -1;
        const int fd = open(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            const int saved = errno;
            unlink(name);
            errno = saved;
        }
        return fd;
    });
}

namespace {

// Calls `take` with the name of every entry of the folder (. and .. too), read through a
// buffer on the stack; nothing when the folder cannot be read. A directory stream allocates
// a buffer of its own, and the stale-file check reads the folder at every document opened.
template <class Take>
void ForEachEntryName(const std::string& folder, Take take)
{
    const int fd = open(folder.c_str(), O_RDONLY | O_NONBLOCK | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    alignas(struct dirent64) char buffer[8192];
    for (;;) {
        const ssize_t got = getdents64(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t at = 0; at < got;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            take(entry->d_name);
            at += entry->d_reclen;
        }
    }
    close(fd);
}

} // namespace

int PlatformRemoveStaleSaveTemporaryFiles(const std::string& target, const PlatformOldStyleSaveTest& oldStyle)
{
    struct stat document;
    if (stat(target.c_str(), &document) != 0) return 0;
    const std::string folder = ParentOf(target);
    const std::string prefix = SavingPrefixOf(target);
    const std::string oldPrefix = LeafOf(target) + ".";
    int removed = 0;
    ForEachEntryName(folder, [&](const char* name) {
        const std::string leaf = name;
        if (leaf.size() == prefix.size() + kSavingRandomLength && leaf.compare(0, prefix.size(), prefix) == 0 &&
            AllAlphanumeric(leaf, prefix.size())) {
            if (RemoveWhenUnheld(Join(folder, leaf), {})) ++removed;
        } else if (oldStyle && leaf.size() == oldPrefix.size() + kSavingRandomLength &&
                   leaf.compare(0, oldPrefix.size(), oldPrefix) == 0 && AllAlphanumeric(leaf, oldPrefix.size())) {
            if (RemoveWhenUnheld(Join(folder, leaf), oldStyle)) ++removed;
        }
    });
    return removed;
}

namespace {

// durable: the file's bytes and the folder's new entry are on the disk before the answer;
// otherwise the system writes them in its own time, and only the rename is waited for.
OSErr FinishTheReplacement(int fd, const std::string& temporary, const std::string& target, bool keep,
                           const PlatformOldStyleSaveTest& oldStyle, bool durable)
{
    OSErr result = keep ? noErr : ioErr;
    if (result == noErr && durable && fsync(fd) != 0) result = OSErrFromErrno(errno);
    // Renamed while still open and locked, so no cleaner takes it for stale on the way.
    if (result == noErr && rename(temporary.c_str(), target.c_str()) != 0) result = OSErrFromErrno(errno);
    if (result != noErr) unlink(temporary.c_str());
    // Without the fsync a write the system could not complete shows only here (on a
    // network disk), after the rename: the export is then reported as failed.
    if (close(fd) != 0 && result == noErr && !durable) result = OSErrFromErrno(errno);
    if (result != noErr) return result;
    if (durable) PlatformSyncFolder(ParentOf(target).c_str());
    // What killed saves of this file left beside it goes once the new version is in place.
    PlatformRemoveStaleSaveTemporaryFiles(target, oldStyle);
    return noErr;
}

OSErr ReplaceFileThroughATemporaryFile(const char* targetPath, unsigned newFileMode,
                                       const std::function<int(int refNum)>& writer, bool durable);

}  // namespace

OSErr PlatformFinishSaveTemporaryFile(int fd, const std::string& temporary, const std::string& target, bool keep,
                                      const PlatformOldStyleSaveTest& oldStyle)
{
    return FinishTheReplacement(fd, temporary, target, keep, oldStyle, true);
}

OSErr SafeReplaceFile(const char* targetPath, unsigned newFileMode, const std::function<int(int refNum)>& writer)
{
    return ReplaceFileThroughATemporaryFile(targetPath, newFileMode, writer, true);
}

OSErr ReplaceFileWithoutWaitingForTheDisk(const char* targetPath, const std::function<int(int refNum)>& writer)
{
    mode_t mask = umask(0);
    umask(mask);
    return ReplaceFileThroughATemporaryFile(targetPath, 0666 & ~mask, writer, false);
}

namespace {

OSErr ReplaceFileThroughATemporaryFile(const char* targetPath, unsigned newFileMode,
                                       const std::function<int(int refNum)>& writer, bool durable)
{
    if (!targetPath || !*targetPath || !writer) return paramErr;
    std::string target;
    unsigned mode = 0;
    bool hadOld = false;
    if (OSErr err = PlatformReplacementTarget(targetPath, newFileMode, &target, &mode, &hadOld); err != noErr)
        return err;
    // What killed saves of this file left beside it goes first.
    PlatformRemoveStaleSaveTemporaryFiles(target);
    std::string temp;
    // The new file keeps the old one's permissions and type/creator; a new file gets the
    // permissions the caller asks for.
    int fd = PlatformCreateSaveTemporaryFile(target, mode, &temp);
    if (fd < 0) return errno == ENAMETOOLONG ? bdNamErr : OSErrFromErrno(errno);
    if (hadOld) {
        OSType t, c;
        if (ReadCodeAttribute(target.c_str(), kTypeAttribute, &t)) WriteCodeAttribute(temp.c_str(), kTypeAttribute, t);
        if (ReadCodeAttribute(target.c_str(), kCreatorAttribute, &c))
            WriteCodeAttribute(temp.c_str(), kCreatorAttribute, c);
        // The new version is the same file to whatever names it by number.
        if (uint64_t n = PlatformFileNumber(target.c_str())) WriteFileNumber(temp.c_str(), n);
    }

    int refNum = kFirstRefNum;
    while (OpenFiles().count(refNum)) ++refNum;
    OpenFiles()[refNum] = OpenFile{fd, temp, true};
    int wrote = writer(refNum);
    OpenFile* f = FindOpen(refNum);
    if (!f) {
        unlink(temp.c_str()); // the writer closed the file itself
        return ioErr;
    }
    const int written = f->fd;
    const OSErr writeFailure = f->firstWriteFailure;
    OpenFiles().erase(refNum);
    const OSErr finished = FinishTheReplacement(written, temp, target, wrote != 0, {}, durable);
    // A writer that gave up after the system refused a write failed for that reason.
    return wrote == 0 && writeFailure != noErr ? writeFailure : finished;
}

}  // namespace

OSErr PlatformStatusOfErrno(int error) { return OSErrFromErrno(error); }

std::string PlatformExplanationWithTheReason(const std::string& explanation, OSErr status, const char* between)
{
    const char* reason = PlatformFileErrorSentence(status);
    return *reason ? explanation + between + reason : explanation;
}

const char* PlatformFileErrorSentence(OSErr status)
{
    switch (status) {
        case dskFulErr: return "The disk is full.";
        case permErr:
        case wrPermErr:
        case afpAccessDenied: return "You do not have permission to write there.";
        case wPrErr: return "The disk can only be read, not written.";
        case fLckdErr: return "The file is locked.";
        case bdNamErr:
        case errFSNameTooLong: return "The name is too long for the disk, or not allowed there.";
        case fnfErr:
        case dirNFErr: return "The folder is no longer there.";
        case tmfoErr: return "Too many files are open.";
        case notAFileErr: return "A folder of that name is there.";
        case memFullErr: return "There is not enough memory.";
        default: return "";
    }
}

std::string PlatformPrivateTemporaryFolderPath()
{
    if (!gPrivateFolder.empty() && FilesIsFolder(gPrivateFolder)) return gPrivateFolder;
    const char* base = getenv("TMPDIR");
    std::string pattern = Join(base && base[0] == '/' ? base : "/tmp", "quorel-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back(0);
    if (!mkdtemp(name.data())) {
        PlatformLog("Could not make the private temporary folder");
        return "";
    }
    chmod(name.data(), 0700);
    bool first = gPrivateFolder.empty();
    gPrivateFolder = name.data();
    gPrivateFolderOwner = getpid();
    if (first) atexit(RemovePrivateFolderAtExit);
    return gPrivateFolder;
}

OSErr CreatePrivateTemporaryFile(const char* prefix, const char* suffix, FSSpec* out)
{
    if (!out) return paramErr;
    std::string folder = PlatformPrivateTemporaryFolderPath();
    if (folder.empty()) return ioErr;
    std::string p = prefix ? prefix : "", s = suffix ? suffix : "";
    if (p.find('/') != std::string::npos || s.find('/') != std::string::npos) return bdNamErr;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char unique[32];
        snprintf(unique, sizeof unique, "%08x%04x", g_random_int(), attempt);
        std::string path = Join(folder, p + unique + s);
        int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return OSErrFromErrno(errno);
        }
        close(fd);
        OSErr e = FillSpec(path, out);
        return e == fnfErr ? ioErr : e;
    }
    return dupFNErr;
}

int PlatformReadWholeFile(const char* path, std::vector<uint8_t>* bytes, uint64_t largest)
{
    if (!path || !bytes) return 0;
    bytes->clear();
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<uint64_t>(info.st_size) > largest) {
        ::close(fd);
        return 0;
    }
    bytes->resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes->size()) {
        const ssize_t n = ::read(fd, bytes->data() + done, bytes->size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file that shrank while read is taken as it was read.
    bytes->resize(done);
    return 1;
}
