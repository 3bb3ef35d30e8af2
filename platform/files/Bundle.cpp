/*
 * Locates the program's resources on disk and wraps file paths as CFURL objects. The resources
 * path is searched for again on each request, and the bundle folder is derived from it as its
 * parent. The bundle calls and the URL constructors end in MakeURL, which turns an empty path into
 * a null URL, so a failed search reaches the caller as null. The main bundle is the one object
 * kept between calls.
 */
#include "platform/files/Bundle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// stat follows symbolic links, so a link to a folder counts as a folder.
bool IsFolder(const std::string& path)
{
    struct stat st;
    return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string ProgramFolder()
{
    char buffer[PATH_MAX];
    // readlink doesn't terminate its result, so one byte is held back for the zero written below.
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "";
    buffer[n] = 0;
    char* slash = strrchr(buffer, '/');
    // The file name is cut off together with its slash: "/usr/bin/app" becomes "/usr/bin".
    if (!slash) return "";
    *slash = 0;
    return buffer;
}

std::string Canonical(const std::string& path)
{
    char* real = realpath(path.c_str(), nullptr);
    // realpath fails when the path doesn't exist; the path is then returned as given. On success
    // it allocates the buffer, which must be freed.
    if (!real) return path;
    std::string r = real;
    free(real);
    return r;
}

CFURLRef MakeURL(std::string path, bool isDirectory)
{
    if (path.empty()) return nullptr;
    auto* url = new PlatformCFURL;
    url->path = std::move(path);
    url->isDirectory = isDirectory;
    return url;
}

} // namespace

// The source tree a program of a build tree was built from: the build leaves its path in
// quorel-source-folder at the build folder's top, beside the application and the test programs
// (the benchmark, fuzz and tool programs lie one folder below). Read when the program runs,
// never compiled in, so that the compiled code does not depend on where the tree lies.
std::string BuildTreeSourceFolder(const std::string& program)
{
    // Tries the program's own folder, then the one above. An absent file or an empty first line
    // moves on to the next place.
    for (const char* up : {"/", "/../"}) {
        std::ifstream in(program + up + "quorel-source-folder");
        std::string line;
        if (std::getline(in, line) && !line.empty()) return line;
    }
    return "";
}

// The first match wins: the resources variable, the installed layout beside the program, the build
// tree's source folder, then the source variable. A variable that doesn't name a suitable folder
// is passed over without an error, and an empty string means nothing was found.
std::string PlatformResourcesFolderPath()
{
    const char* env = getenv("QUOREL_RESOURCES_DIR");
    if (env && *env && IsFolder(env)) return Canonical(env);
    std::string program = ProgramFolder();
    // The rsrc subfolder is what identifies an installation, but the result is its parent,
    // share/quorel.
    if (!program.empty() && IsFolder(program + "/../share/quorel/rsrc")) return Canonical(program + "/../share/quorel");
    if (!program.empty()) {
        const std::string tree = BuildTreeSourceFolder(program);
        if (!tree.empty() && IsFolder(tree + "/resources")) return Canonical(tree + "/resources");
    }
    const char* source = getenv("QUOREL_SOURCE_DIR");
    if (source && *source && IsFolder(std::string(source) + "/resources")) return Canonical(std::string(source) + "/resources");
    return "";
}

// Applies the same installation test as the resources search but ignores the environment
// variables, so an override doesn't make a build tree look installed. For a program in "/usr/bin"
// the prefix is "/usr".
std::string PlatformInstalledPrefixPath()
{
    const std::string program = ProgramFolder();
    if (program.empty() || !IsFolder(program + "/../share/quorel/rsrc")) return "";
    return Canonical(program + "/..");
}

std::string PlatformBundleFolderPath()
{
    // Follows whichever resources folder was chosen: "/usr/share/quorel" gives "/usr/share". An
    // empty result has no slash and stays empty.
    std::string resources = PlatformResourcesFolderPath();
    size_t slash = resources.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : resources.substr(0, slash);
}

CFBundleRef CFBundleGetMainBundle()
{
    // Created on the first call and returned by every later one; the initialisation of a local
    // static runs once even when threads race to it.
    static PlatformCFBundle* bundle = [] {
        auto* b = new PlatformCFBundle;
        b->constant = 1;
        return b;
    }();
    return bundle;
}

CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle)
{
    // The bundle is checked only for null; the path doesn't depend on which bundle is passed.
    if (!bundle) return nullptr;
    return MakeURL(PlatformResourcesFolderPath(), true);
}

CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle)
{
    if (!bundle) return nullptr;
    return MakeURL(PlatformBundleFolderPath(), true);
}

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const FSRef* ref)
{
    if (!ref || !ref->path[0]) return nullptr;
    struct stat st;
    // An item that doesn't exist still gets a URL, marked as not a directory.
    bool folder = stat(ref->path, &st) == 0 && S_ISDIR(st.st_mode);
    return MakeURL(ref->path, folder);
}

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef filePath, CFURLPathStyle pathStyle,
                                       Boolean isDirectory)
{
    if (!filePath) return nullptr;
    std::string path = PlatformCFStringUTF8(filePath);
    if (pathStyle == kCFURLHFSPathStyle) {
        // "Volume:a:b" names /a/b; a leading colon is relative to the working folder.
        std::string posix;
        size_t colon = path.find(':');
        if (colon == std::string::npos) posix = path;
        else if (colon == 0) posix = path.substr(1);
        else posix = "/" + path.substr(colon + 1);
        for (char& ch : posix)
            if (ch == ':') ch = '/';
        path = posix;
    }
    // isDirectory is taken from the caller without a look at the disk.
    return MakeURL(path, isDirectory);
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle)
{
    if (!url) return nullptr;
    std::string path = url->path;
    if (pathStyle == kCFURLHFSPathStyle) {
        std::string hfs = "Macintosh HD";
        // The leading slash becomes the colon after the volume name, so "/a/b" gives "Macintosh
        // HD:a:b", which the HFS branch of the creating call turns back into "/a/b".
        for (char ch : path) hfs.push_back(ch == '/' ? ':' : ch);
        path = hfs;
    }
    return PlatformCFStringCreateWithUTF8(path);
}

Boolean CFURLGetFSRef(CFURLRef url, FSRef* ref)
{
    if (!url || !ref) return false;
    Boolean isDirectory;
    return FSPathMakeRef((const UInt8*)url->path.c_str(), ref, &isDirectory) == noErr;
}

const char* PlatformCFURLPath(CFURLRef url)
{
    // The pointer belongs to the URL's own string, so it must not be used after the URL is
    // released or its path changes.
    return url ? url->path.c_str() : "";
}
