// The bundle's folders as file references (FSSpec), for the loaders of icons, pictures,
// messages, patterns and help files.
#include "app/main/Startup.h"

#include "foundation/globals/GlobalFlags.h"
#include "platform/files/Bundle.h"

#include <cstring>
#include <string>

namespace {

// Paths start from the main bundle's URL, which becomes an FSRef and then an FSSpec. Two helpers
// do the conversion: one takes a ready URL, the other first climbs a given number of parent
// folders. A missing bundle, URL or output pointer comes back as fnfErr, so callers need only test
// for noErr.
OSErr SpecOfURL(CFURLRef url, FSSpec* spec)
{
    if (!url || !spec) return fnfErr;
    FSRef ref;
    if (!CFURLGetFSRef(url, &ref)) return fnfErr;
    return FSRefMakeFSSpec(&ref, spec);
}

// The folder `levels` steps above the package.
OSErr PackageAncestor(int levels, FSSpec* spec)
{
    CFBundleRef bundle = CFBundleGetMainBundle();
    if (!bundle || !spec) return fnfErr;
    CFURLRef url = CFBundleCopyBundleURL(bundle);
    if (!url) return fnfErr;
    FSRef ref;
    bool found = CFURLGetFSRef(url, &ref);
    // The Copy call made this URL ours, so it is released before the result is tested and neither
    // outcome leaks it.
    CFRelease(url);
    if (!found) return fnfErr;
    for (int i = 0; i < levels; ++i) {
        FSRef parent;
        OSErr error = FSGetParentRef(&ref, &parent);
        if (error != noErr) return error;
        ref = parent;
    }
    return FSRefMakeFSSpec(&ref, spec);
}

}  // namespace

OSErr GetAplicationResourceFSSpecFromBundle(FSSpec* spec)
{
    CFBundleRef bundle = CFBundleGetMainBundle();
    if (!bundle) return fnfErr;
    CFURLRef url = CFBundleCopyResourcesDirectoryURL(bundle);
    OSErr error = SpecOfURL(url, spec);
    // SpecOfURL accepts a null URL, but CFRelease does not.
    if (url) CFRelease(url);
    return error;
}

OSErr GetAplicationPackageFSSpecFromBundle(FSSpec* spec)
{
    return PackageAncestor(0, spec);
}

// Climbs towards the root: a package at /A/B/C.app gives /A.
OSErr GetAplicationPackageFSSpecFromBundleTwoLevelsDown(FSSpec* spec)
{
    return PackageAncestor(2, spec);
}

OSErr GetAplicationPackageFSSpecFromBundleThreeLevelsDown(FSSpec* spec)
{
    return PackageAncestor(3, spec);
}

Boolean CreateFSSpecForThisFileInTheApplicationsResourceFolder(const char* name, FSSpec* out)
{
    if (!name || !out) return false;
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) return false;
    // The partial path ":Resources:name" from the folder that holds Resources, within 255 bytes.
    std::string partial = std::string(":Resources:") + name;
    // ":Resources:" takes 11 bytes, which leaves 244 for the name; a longer one would not fit the
    // length byte.
    if (partial.size() > 255) return false;
    Str255 path = {};
    path[0] = static_cast<unsigned char>(partial.size());
    std::memcpy(path + 1, partial.data(), partial.size());
    FSRef resourcesRef;
    FSRef folderRef;
    FSSpec folder;
    // The partial path names Resources itself, so it must start from the parent folder.
    if (FSpMakeFSRef(&resources, &resourcesRef) != noErr || FSGetParentRef(&resourcesRef, &folderRef) != noErr ||
        FSRefMakeFSSpec(&folderRef, &folder) != noErr)
        return false;
    // The folder's own node ID is needed as the directory ID; folder.parID would name the folder
    // above it.
    FSCatalogInfo info;
    if (FSGetCatalogInfo(&folderRef, kFSCatInfoNodeID, &info, nullptr, nullptr, nullptr) != noErr) return false;
    return FSMakeFSSpec(folder.vRefNum, static_cast<long>(info.nodeID), path, out) == noErr;
}

CFStringRef CreateConcatenatedFromCstringAndStringRef(const char* text, CFStringRef tail)
{
    if (!text || !tail) return nullptr;
    // Works before the global flag records exist, using the fixed encoding.
    CFStringEncoding encoding =
        TheGlobalApplicationTextEncodingFlags ? TheGlobalApplicationTextEncodingFlags->cfStringEncodingUTF8 : 0x08000100;
    CFStringRef head = CFStringCreateWithCString(nullptr, text, encoding);
    if (!head) return nullptr;
    const char* headText = PlatformCFStringUTF8(head);
    const char* tailText = PlatformCFStringUTF8(tail);
    CFStringRef joined = nullptr;
    if (headText && tailText) joined = PlatformCFStringCreateWithUTF8(std::string(headText) + tailText);
    // Released only after the join, because headText was obtained from head.
    CFRelease(head);
    return joined;
}

OSErr RegisterMyHelpBook()
{
    return 0;
}

Boolean URLAccessAvailable()
{
    return true;
}
