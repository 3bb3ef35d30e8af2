#pragma once
// The application's bundle and file URLs. The bundle's Resources folder is, in order:
// $QUOREL_RESOURCES_DIR when set; <program folder>/../share/quorel when it holds rsrc/
// (an installed program); the source tree's resources/ (a program run from its build
// tree). The bundle folder is the folder that holds Resources, so the partial path
// ":Resources:name" below it reaches the Resources folder.
#include "platform/core/CFString.h"
#include "platform/files/Files.h"

#include <string>

// The Resources folder (no trailing slash); empty when none is found.
std::string PlatformResourcesFolderPath();
// The folder that holds it.
std::string PlatformBundleFolderPath();
// The prefix P of an installed copy (the program in P/bin, its resources in P/share/quorel),
// found from the program's own location only; empty when the program runs from a build tree.
// Code the application loads is looked for under it, so no variable can move it.
std::string PlatformInstalledPrefixPath();

struct PlatformCFURL : PlatformCFObject {
    std::string path; // UTF-8 file-system path
    bool isDirectory = false;
};
typedef const PlatformCFURL* CFURLRef;
struct PlatformCFBundle : PlatformCFObject {};
typedef PlatformCFBundle* CFBundleRef;

typedef enum { kCFURLPOSIXPathStyle = 0, kCFURLHFSPathStyle = 1 } CFURLPathStyle;

// The main bundle (never released).
CFBundleRef CFBundleGetMainBundle();
CFURLRef CFBundleCopyResourcesDirectoryURL(CFBundleRef bundle);
CFURLRef CFBundleCopyBundleURL(CFBundleRef bundle);

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef alloc, const FSRef* ref);
// POSIX paths as they are; HFS paths ("Volume:a:b") become "/a/b".
CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef alloc, CFStringRef filePath, CFURLPathStyle pathStyle,
                                       Boolean isDirectory);
CFStringRef CFURLCopyFileSystemPath(CFURLRef url, CFURLPathStyle pathStyle);
// False when the item does not exist.
Boolean CFURLGetFSRef(CFURLRef url, FSRef* ref);
// The UTF-8 path of a URL ("" for null).
const char* PlatformCFURLPath(CFURLRef url);
