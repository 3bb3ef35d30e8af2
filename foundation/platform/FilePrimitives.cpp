/*
 * Splits colon-separated partial paths into checked components, builds slash paths from them,
 * creates and deletes files, and sets permission bits. SplitPartialPath is the gate for names: the
 * yes-or-no check, the path builder and the FSSpec maker go through it, and Bx_HDelete reaches it
 * through the FSSpec maker. Permission changes end in ChangeMode, which reports failures as Mac
 * status codes by way of StatusOfErrno. Nothing is remembered between calls.
 */
#include "foundation/platform/FilePrimitives.h"

#include "foundation/log/ErrorLog.h"

#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// 1 when the component would leave its folder or cannot be a name.
bool IsEscapingComponent(const std::string& component)
{
    // The size counts bytes, not characters: 255 passes and 256 is refused.
    return component.empty() || component == "." || component == ".." || component.size() > 255
        || component.find('/') != std::string::npos;
}

void LogRefusal(const char* partialPath)
{
    std::string message = "The name would leave its folder: ";
    message += partialPath ? partialPath : "";
    SendCharMessage(message.c_str(), kFolderEscapeRefused);
}

// Splits a partial path into its components; 0 (logged) when one would leave the folder.
int SplitPartialPath(const char* partialPath, std::vector<std::string>* components)
{
    // After a refusal the vector still holds the components accepted before the bad one, so
    // callers must test the result before using it.
    components->clear();
    if (!partialPath) {
        LogRefusal(partialPath);
        return 0;
    }
    const char* p = partialPath;
    // Just one colon is skipped: ":a:b" gives a and b, "::a" leaves an empty first component and
    // is refused, and ":" alone succeeds with no components.
    if (*p == ':') ++p; // a leading colon marks the path as relative to the folder
    while (*p) {
        const char* colon = std::strchr(p, ':');
        size_t length = colon ? static_cast<size_t>(colon - p) : std::strlen(p);
        std::string component(p, length);
        // An empty component ("::") climbs to the parent folder in partial paths.
        if (IsEscapingComponent(component)) {
            LogRefusal(partialPath);
            return 0;
        }
        components->push_back(component);
        if (!colon) break;
        // For "a:b:" this lands on the NUL after b, so the loop ends with a and b and no empty
        // component is seen.
        p = colon + 1; // a trailing colon names the folder itself
    }
    return 1;
}

OSStatus StatusOfErrno(int error)
{
    switch (error) {
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EACCES:
    case EPERM: return permErr;
    case EROFS: return wPrErr;
    default: return ioErr;
    }
}

// Changes the mode of the item at the path: `fileMode`/`folderMode` replace it, or, when
// both are 0, `add` is added to it.
OSStatus ChangeMode(const char* path, mode_t fileMode, mode_t folderMode, mode_t add)
{
    if (!path || !path[0]) return paramErr;
    struct stat st;
    // stat follows symbolic links, as chmod does below, so the item at the end of a link is the
    // one examined and changed.
    if (stat(path, &st) != 0) return StatusOfErrno(errno);
    // The mask drops the file-type bits that stat reports and keeps the permission and special
    // bits. With add 0200, a file of mode 0444 becomes 0644.
    mode_t mode = (fileMode || folderMode) ? (S_ISDIR(st.st_mode) ? folderMode : fileMode) : ((st.st_mode & 07777) | add);
    if (chmod(path, mode) != 0) return StatusOfErrno(errno);
    return noErr;
}

void ChangeModeOfSpecOrBeep(const FSSpec* spec, mode_t fileMode, mode_t folderMode, mode_t add)
{
    FSRef ref;
    // The order matters: ref.path is read only once FSpMakeFSRef has filled the reference.
    if (!spec || FSpMakeFSRef(spec, &ref) != noErr || ChangeMode(ref.path, fileMode, folderMode, add) != noErr)
        Core_Sys_Beep(100);
}

} // namespace

int PartialPathStaysInFolder(const char* partialPath)
{
    std::vector<std::string> components;
    return SplitPartialPath(partialPath, &components);
}

int ResolvePartialPathBelowFolder(const std::string& folder, const char* partialPath, std::string* out)
{
    if (!out) return 0;
    // Cleared first, so after any refusal the caller finds an empty string and not an old path.
    out->clear();
    if (!partialPath || !partialPath[0] || folder.empty()) return 0;
    std::vector<std::string> components;
    // A lone ":" splits well but yields no components; it is refused here because the result must
    // name something below the folder.
    if (!SplitPartialPath(partialPath, &components) || components.empty()) return 0;
    // The path is built from text alone, so the item need not exist. Trailing slashes go first:
    // "vol//" with ":a:b" gives "vol/a/b".
    std::string result = folder;
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    for (const std::string& component : components) {
        result += '/';
        result += component;
    }
    *out = result;
    return 1;
}

int SetStandardPermissionsOfPath(const std::string& path)
{
    return ChangeMode(path.c_str(), 0644, 0755, 0) == noErr ? 1 : 0;
}

int CreateFileIfMissing(const std::string& path, OSType fileType, OSType creator)
{
    if (path.empty()) return -1;
    // O_EXCL makes the existence test and the creation one step, so two callers cannot both be
    // told that they created the file.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? 0 : -1;
    close(fd);
    // The process umask may have removed bits from the mode given to open; this sets exactly 0644.
    SetStandardPermissionsOfPath(path);
    PlatformSetFileTypeAndCreator(path.c_str(), fileType, creator);
    return 1;
}

OSErr Bx_FSMakeFSSpec(short vRefNum, long dirID, const char* name, FSSpec* spec)
{
    if (!spec) return paramErr;
    Str255 pascalName;
    // A Str255 holds a length byte and up to 255 bytes of text, hence the cap. A null name becomes
    // an empty one.
    size_t length = name ? strnlen(name, 255) : 0;
    pascalName[0] = static_cast<unsigned char>(length);
    if (length) std::memcpy(pascalName + 1, name, length);
    // The check runs on the cut name, because that is what the file system receives, not the
    // longer original.
    std::string cut(reinterpret_cast<const char*>(pascalName + 1), length);
    if (!PartialPathStaysInFolder(cut.c_str())) return bdNamErr;
    return FSMakeFSSpec(vRefNum, dirID, pascalName, spec);
}

OSErr Bx_HDelete(short vRefNum, long dirID, const char* name)
{
    FSSpec spec;
    OSErr status = Bx_FSMakeFSSpec(vRefNum, dirID, name, &spec);
    // A missing item stops here with fnfErr, even though its specification was filled in.
    if (status != noErr) return status;
    return FSpDelete(&spec);
}

OSStatus MakeFileWritableByAll(const FSRef* ref)
{
    return ref ? ChangeMode(ref->path, 0, 0, S_IWUSR) : paramErr;
}

OSStatus MakeFileFullAccesForUserAndGroupButOnlyReadForOther(const FSRef* ref)
{
    return ref ? ChangeMode(ref->path, 0644, 0755, 0) : paramErr;
}

OSStatus MakeFileFullAccesForUserAndGroupButOnlyReadAndExecuteForOther(const FSRef* ref)
{
    // Files get the execute bits here too, unlike the 0644 form above.
    return ref ? ChangeMode(ref->path, 0755, 0755, 0) : paramErr;
}

void IfWeAreRunningOSXBeSureThatThisFileCanBeReadByEveryOneAndFullAccesForUserAndGroup(const FSSpec* spec)
{
    ChangeModeOfSpecOrBeep(spec, 0644, 0755, 0);
}

void IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndExecutedByEveryOneAndFullAccesForUserAndGroup(const FSSpec* spec)
{
    ChangeModeOfSpecOrBeep(spec, 0755, 0755, 0);
}

void IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndWrittenByEveryOne(const FSSpec* spec)
{
    ChangeModeOfSpecOrBeep(spec, 0, 0, S_IWUSR);
}
