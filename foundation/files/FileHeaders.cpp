// File headers, file identity and path names.
#include "foundation/files/FileHeaders.h"

#include "foundation/text/TextEncodings.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr size_t kLongestTag = 255;
// Bounds the walk in GetPathManually. The root takes a lookup of its own: /a/b needs three, for
// /a/b, /a and /.
constexpr int kMostLookups = 200;

// The first n bytes of the file: 1 when the file opened, gave all n bytes and closed.
int ReadHeader(const FSSpec* file, size_t n, char* bytes)
{
    // The limit protects the caller's buffer, which holds kLongestTag + 1 bytes.
    if (!file || n > kLongestTag) return 0;
    int reference = 0;
    if (FSpOpenDF(file, fsRdPerm, &reference) != noErr) return 0;
    long count = (long)n;
    // FSRead puts the number of bytes it read into count, so a file shorter than the tag is
    // refused here.
    bool good = FSRead(reference, &count, bytes) == noErr && count == (long)n;
    // Reached after a failed read too, so the reference does not stay open.
    if (FSClose(reference) != noErr) good = false;
    return good;
}

// A header of at most the longest tag: the bytes the file has, up to that many.
std::string ReadLeadingBytes(const FSSpec* file, size_t n)
{
    std::string bytes;
    if (!file) return bytes;
    int reference = 0;
    if (FSpOpenDF(file, fsRdPerm, &reference) != noErr) return bytes;
    // Sized for the full read and cut to the reported count at the end, so a 10-byte file gives 10
    // bytes.
    bytes.resize(n);
    long count = (long)n;
    OSErr err = FSRead(reference, &count, bytes.data());
    if ((err != noErr && err != eofErr) || FSClose(reference) != noErr) count = 0;
    bytes.resize((size_t)count);
    return bytes;
}

bool BeginsWith(const std::string& bytes, const char* tag)
{
    // compare looks at no more bytes than there are, so a short or empty header simply differs
    // from the tag.
    return bytes.compare(0, std::strlen(tag), tag) == 0 && bytes.size() >= std::strlen(tag);
}

OSErr StatusOfErrno(int error)
{
    // ENOTDIR means that a part of the path above the item is not a folder; the item then counts
    // as missing, like ENOENT.
    return error == ENOENT || error == ENOTDIR ? fnfErr : ioErr;
}

// Looks up the item and then each folder above it, up to the root or kMostLookups
// lookups, and joins the names found with "/" from the top down. The status of the last
// lookup; *looked = how many lookups succeeded.
OSErr GetPathManually(const char* itemPath, std::string* out, int* looked)
{
    out->clear();
    *looked = 0;
    std::string p = itemPath ? itemPath : "";
    if (p.empty() || p[0] != '/') return paramErr;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    std::vector<std::string> names;
    OSErr status = noErr;
    for (int lookups = 0; lookups < kMostLookups; ++lookups) {
        struct stat st;
        // lstat looks at a symbolic link itself, so a link whose target is gone still counts as an
        // existing item.
        if (lstat(p.c_str(), &st) != 0) {
            status = StatusOfErrno(errno);
            break;
        }
        ++*looked;
        if (p == "/") {
            names.push_back(""); // the root: the path begins with "/"
            break;
        }
        size_t slash = p.rfind('/');
        names.push_back(p.substr(slash + 1));
        // A slash at position 0 means the parent is the root; substr would give an empty path
        // there, and the walk would fail instead of ending.
        p = slash == 0 ? "/" : p.substr(0, slash);
    }
    // The names were gathered from the bottom up, so they are joined backwards: for /a/b they are
    // "b", "a", "", which gives "" + "/" + "a" + "/" + "b".
    for (size_t i = names.size(); i-- > 0;) {
        out->append(names[i]);
        if (i > 0) out->push_back('/');
    }
    // For the root alone the loop adds no slash and would leave an empty text.
    if (names.size() == 1 && names[0].empty()) *out = "/";
    return status;
}

OSStatus CreatePathString(const char* itemPath, CFStringRef* path)
{
    if (!path) return paramErr;
    std::string text;
    int looked = 0;
    OSErr status = GetPathManually(itemPath, &text, &looked);
    if (looked == 0) return status; // the walk could not start
    CFStringRef string = Bx_CreateCFStringFromCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!string) return 1;
    *path = string;
    // When a folder above the item fails its lookup, the caller receives both the failing status
    // and a string of the names found so far, which it must release.
    return status;
}

} // namespace

int FileHasValidHeader(const FSSpec* file, const char* tag)
{
    if (!tag) return 0;
    size_t n = std::strlen(tag);
    if (n > kLongestTag) return 0;
    char bytes[kLongestTag + 1];
    if (!ReadHeader(file, n, bytes)) return 0;
    bytes[n] = 0;
    return std::memcmp(bytes, tag, n) == 0;
}

int IsThisAPDFFile(const FSSpec* file)
{
    return FileHasValidHeader(file, kPDFHeader);
}

int IsThisAnTarnoWS(const FSSpec* file)
{
    return FileHasValidHeader(file, kWorksheetHeader);
}

int IsThisVAV_ViewerOrA_DB(const FSSpec* file, long* kind)
{
    // Every tag is compared over its own length, so one read of the longest serves all.
    std::string bytes = ReadLeadingBytes(file, std::strlen(kViewerHeaderCurrentLine));
    long found = 0;
    int result = 0;
    if (BeginsWith(bytes, kWorksheetHeader)) {
        found = kDocumentKindWorksheet;
        // An older worksheet gives 0 but still reports kind 1, so the result alone does not tell
        // it from an unknown file.
        result = BeginsWith(bytes, kWorksheetHeaderCurrent) || BeginsWith(bytes, kWorksheetHeaderVariant) ? 2 : 0;
    } else if (BeginsWith(bytes, kViewerHeader)) {
        found = kDocumentKindViewer;
        result = 1;
    } else if (BeginsWith(bytes, kViewerHeaderCurrentLine)) {
        found = kDocumentKindViewer2008;
        result = 1;
    } else if (BeginsWith(bytes, kViewerTemplateHeader)) {
        found = kDocumentKindViewerTemplate;
        result = 1;
    }
    if (found && kind) *kind = found;
    return result;
}

int AreTheFilesTheSame(const FSSpec* a, const FSSpec* b)
{
    if (!a || !b) return 0;
    FSRef first, second;
    if (FSpMakeFSRef(a, &first) != noErr || FSpMakeFSRef(b, &second) != noErr) return 0;
    return FSCompareFSRefs(&first, &second) == noErr;
}

OSErr FSpGetFullPath(const FSSpec* file, short* fullPathLength, Handle* fullPath)
{
    // Cleared before the arguments are checked, so that every early return leaves length 0 and no
    // handle.
    if (fullPathLength) *fullPathLength = 0;
    if (fullPath) *fullPath = nullptr;
    if (!file || !fullPathLength || !fullPath) return paramErr;
    // The length is bounded by the array, so a path that fills it without a NUL is not read past
    // its end.
    std::string path(file->path, strnlen(file->path, sizeof file->path));
    if (path.empty() || path[0] != '/') return paramErr;
    OSErr result = noErr;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode) && path.back() != '/') path.push_back('/');
    } else {
        result = StatusOfErrno(errno);
        if (result != fnfErr) return result;
        // The item may be missing, but its folder must exist.
        size_t slash = path.find_last_of('/', path.size() > 1 ? path.size() - 2 : 0);
        // The search for the slash began before the last byte, so a trailing one is skipped:
        // "/a/b/" gives the folder "/a".
        std::string folder = slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
        if (stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return dirNFErr;
    }
    // 32767 is the most a short can hold; a longer path would not survive the cast of its length.
    if (path.size() > 32767) return bdNamErr;
    Handle h = NewHandle((Size)path.size());
    if (!h) return memFullErr;
    std::memcpy(*h, path.data(), path.size());
    *fullPath = h;
    *fullPathLength = (short)path.size();
    // Either noErr or fnfErr, and in both cases the caller now owns the handle.
    return result;
}

char* CreateFullPathffromFileFSSpec(const FSSpec* file, long* length)
{
    if (length) *length = 0;
    short n = 0;
    Handle h = nullptr;
    OSErr err = FSpGetFullPath(file, &n, &h);
    if (err != noErr) {
        // A missing file comes back with fnfErr and a handle, which would leak without this.
        if (h) DisposeHandle(h);
        return nullptr;
    }
    char* text = new (std::nothrow) char[(size_t)n + 1];
    if (text) {
        std::memcpy(text, *h, (size_t)n);
        text[n] = 0;
        if (length) *length = n;
    }
    DisposeHandle(h);
    return text;
}

OSStatus CreateCFStringForPathFromFSSPec(const FSSpec* file, CFStringRef* path)
{
    if (!file) return paramErr;
    return CreatePathString(file->path, path);
}

OSStatus CreateCFStringForPathFromFsRef(const FSRef* ref, CFStringRef* path)
{
    if (!ref) return paramErr;
    return CreatePathString(ref->path, path);
}

char* CreateUTF8CStringFromCFString(CFStringRef string)
{
    if (!string) return nullptr;
    size_t size = std::strlen(PlatformCFStringUTF8(string)) + 1;
    Ptr text = NewPtr((Size)size);
    if (!text) return nullptr;
    if (!Bx_GetCStringFromCFString(string, text, (long)size, kCFStringEncodingUTF8)) {
        DisposePtr(text);
        return nullptr;
    }
    return text;
}

void EnsureOKFileNameForViewer(char* name)
{
    if (!name) return;
    // Assumes room for four more bytes and the NUL, since the real capacity is not known here.
    EnsureOKFileNameForViewer(name, std::strlen(name) + 5);
}

int EnsureOKFileNameForViewer(char* name, size_t size)
{
    if (!name || size == 0) return 0;
    size_t length = strnlen(name, size);
    // No NUL within size bytes: refused before strrchr, which would read on past the buffer.
    if (length >= size) return 0;
    const char* dot = std::strrchr(name, '.');
    size_t keep = length; // bytes kept before ".qvi"
    if (dot) {
        size_t p = (size_t)(dot - name);
        if (p <= 2) return 1;
        // "map.txt" has three bytes after its dot, so keep is 3 and the name becomes "map.qvi";
        // "notes.final" has five and becomes "notes.final.qvi".
        if (length - p - 1 <= 4) keep = p;
    }
    // The five bytes are ".qvi" and its NUL. Checked before anything is written, so a name that
    // does not fit stays as it was.
    if (keep + 5 > size) return 0;
    std::memcpy(name + keep, ".qvi", 5);
    return 1;
}
