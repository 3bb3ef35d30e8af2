/*
 * Builds alias records as bytes in a Handle and turns them back into files. The FSSpec and FSRef
 * calls are thin wrappers: creation goes through Make, which works out the relative path and has
 * Bytes lay out the record, and resolving goes through Locate, which parses with Read and then
 * looks on disk. Bytes and Read must agree on the layout, so a change to one needs the same change
 * in the other. Updating builds a fresh record and copies it into the caller's handle, which
 * therefore stays the same handle.
 */
#include "platform/files/Alias.h"

#include "platform/core/Memory.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr size_t kHeader = 7; // type, size, version

// The four type bytes stay zero. The size counts the header and both terminators: "/a/b" with "b"
// gives 7 + 4 + 1 + 1 + 1 = 14, stored as 0 and 14.
std::string Bytes(const std::string& absolute, const std::string& relative)
{
    std::string b(kHeader, '\0');
    b += absolute;
    b.push_back('\0');
    b += relative;
    b.push_back('\0');
    // Taken after the second terminator is added, because Read demands that the stored size equals
    // the handle's.
    size_t n = b.size();
    b[4] = (char)((n >> 8) & 0xFF);
    b[5] = (char)(n & 0xFF);
    b[6] = 1;
    return b;
}

OSErr Make(const char* fromPath, const char* targetPath, AliasHandle* alias)
{
    if (!alias) return paramErr;
    *alias = nullptr;
    if (!targetPath || !targetPath[0]) return paramErr;
    std::string target = targetPath;
    // Relative to the folder of the holding file, not to the file: "/docs/a.txt" and
    // "/docs/pic/b.png" give "pic/b.png". Without a holding file the record keeps only the
    // absolute path.
    std::string relative = fromPath && fromPath[0] ? AliasRelativePath(AliasFolderOf(fromPath), target) : "";
    std::string b = Bytes(target, relative);
    // The size field has 16 bits; a longer record would be stored with a truncated size that Read
    // rejects.
    if (b.size() > 0xFFFF) return paramErr;
    Handle h = nullptr;
    OSErr e = PtrToHand(b.data(), &h, (long)b.size());
    if (e != noErr) return e;
    *alias = (AliasHandle)h;
    return noErr;
}

// Reads a record's two paths; false when the bytes are malformed.
bool Read(AliasHandle alias, std::string* absolute, std::string* relative)
{
    if (!alias || !*alias) return false;
    Size size = GetHandleSize((Handle)alias);
    const char* p = (const char*)*alias;
    // Nine bytes is the smallest record: the header and two empty, terminated paths. This must
    // come before the reads of p[4] to p[6].
    if (size < (Size)kHeader + 2) return false;
    size_t stated = ((size_t)(unsigned char)p[4] << 8) | (unsigned char)p[5];
    if (stated != (size_t)size || p[6] != 1) return false;
    const char* end = p + size;
    const char* a = p + kHeader;
    // The search is bounded by end, since malformed bytes may hold no terminator at all.
    const char* aEnd = (const char*)memchr(a, 0, end - a);
    if (!aEnd) return false;
    const char* r = aEnd + 1;
    // When the first terminator is the last byte, r equals end and there is no second path to
    // search.
    const char* rEnd = r < end ? (const char*)memchr(r, 0, end - r) : nullptr;
    // The second terminator must be the very last byte, so trailing bytes make the record
    // malformed.
    if (!rEnd || rEnd + 1 != end) return false;
    absolute->assign(a, aEnd - a);
    relative->assign(r, rEnd - r);
    // The outputs are already assigned when this length check fails, so callers must go by the
    // result.
    return absolute->size() < (size_t)kFilePathCapacity && relative->size() < (size_t)kFilePathCapacity;
}

bool Exists(const std::string& path)
{
    // lstat looks at the link itself, so a symbolic link counts as existing even when its target
    // is gone.
    struct stat st;
    return !path.empty() && lstat(path.c_str(), &st) == 0;
}

OSErr Locate(const char* fromPath, AliasHandle alias, std::string* found, Boolean* wasChanged)
{
    if (wasChanged) *wasChanged = false;
    std::string absolute, relative;
    if (!Read(alias, &absolute, &relative)) return paramErr;
    if (Exists(absolute)) {
        *found = absolute;
        return noErr;
    }
    if (fromPath && fromPath[0] && !relative.empty()) {
        // If the folder moved from "/old" to "/new", a holder at "/new/doc" with the relative path
        // "pics/a.png" gives "/new/pics/a.png".
        std::string candidate = AliasFolderOf(fromPath) + "/" + relative;
        if (Exists(candidate)) {
            *found = candidate;
            // Only reports that the relative path was needed; the record itself isn't rewritten
            // here.
            if (wasChanged) *wasChanged = true;
            return noErr;
        }
    }
    return fnfErr;
}

} // namespace

std::string AliasFolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string AliasRelativePath(const std::string& fromFolder, const std::string& target)
{
    if (fromFolder.empty() || target.empty()) return "";
    auto split = [](const std::string& path) {
        std::vector<std::string> parts;
        size_t i = 0;
        while (i < path.size()) {
            size_t slash = path.find('/', i);
            if (slash == std::string::npos) slash = path.size();
            // Empty parts are skipped, so leading, doubled or trailing slashes don't affect the
            // comparison.
            if (slash > i) parts.push_back(path.substr(i, slash - i));
            i = slash + 1;
        }
        return parts;
    };
    std::vector<std::string> a = split(fromFolder), b = split(target);
    // Whole components are compared, so "/ab" and "/a" share nothing.
    size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
    std::string r;
    // One step up for each folder part that isn't shared: from "/a/b/c" to "/a/d/e" one part is
    // common, giving "../../d/e". A target equal to the folder gives an empty string, which Locate
    // treats as no relative path.
    for (size_t k = common; k < a.size(); ++k) r += "../";
    for (size_t k = common; k < b.size(); ++k) r += b[k] + (k + 1 < b.size() ? "/" : "");
    return r;
}

OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias)
{
    return Make(fromFile ? fromFile->path : nullptr, target ? target->path : nullptr, alias);
}

OSErr FSNewAlias(const FSRef* fromFile, const FSRef* target, AliasHandle* alias)
{
    return Make(fromFile ? fromFile->path : nullptr, target ? target->path : nullptr, alias);
}

OSErr UpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged)
{
    if (wasChanged) *wasChanged = false;
    if (!alias || !target) return paramErr;
    AliasHandle fresh = nullptr;
    OSErr e = NewAlias(fromFile, target, &fresh);
    if (e != noErr) return e;
    return PlatformReplaceAliasRecord(alias, fresh, wasChanged);
}

// Takes ownership of fresh and disposes of it on success and on failure alike, so the caller must
// not use it afterwards.
OSErr PlatformReplaceAliasRecord(AliasHandle alias, AliasHandle fresh, Boolean* wasChanged)
{
    if (wasChanged) *wasChanged = false;
    Size n = GetHandleSize((Handle)fresh);
    bool same = GetHandleSize((Handle)alias) == n && memcmp(*alias, *fresh, n) == 0;
    if (!same) {
        SetHandleSize((Handle)alias, n);
        if (MemError() != noErr) {
            DisposeHandle((Handle)fresh);
            return MemError();
        }
        // Both handles are dereferenced again here because resizing may have moved alias's block.
        memcpy(*alias, *fresh, n);
    }
    DisposeHandle((Handle)fresh);
    if (wasChanged) *wasChanged = !same;
    return noErr;
}

OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged)
{
    if (!target) return paramErr;
    std::string found;
    OSErr e = Locate(fromFile ? fromFile->path : nullptr, alias, &found, wasChanged);
    if (e != noErr) return e;
    return FSPathMakeFSSpec(found.c_str(), target);
}

OSErr FSResolveAlias(const FSRef* fromFile, AliasHandle alias, FSRef* target, Boolean* wasChanged)
{
    if (!target) return paramErr;
    std::string found;
    OSErr e = Locate(fromFile ? fromFile->path : nullptr, alias, &found, wasChanged);
    if (e != noErr) return e;
    // FSPathMakeRef reports whether the item is a folder; the value isn't needed here.
    Boolean folder;
    return FSPathMakeRef((const UInt8*)found.c_str(), target, &folder);
}

Size GetAliasSize(AliasHandle alias)
{
    return alias ? GetHandleSize((Handle)alias) : 0;
}

int PlatformGetAliasPaths(AliasHandle alias, std::string* absolute, std::string* relative)
{
    // Read into locals first, so the caller's strings stay untouched when the record is malformed.
    // Either output may be null.
    std::string a, r;
    if (!Read(alias, &a, &r)) return 0;
    if (absolute) *absolute = a;
    if (relative) *relative = r;
    return 1;
}
