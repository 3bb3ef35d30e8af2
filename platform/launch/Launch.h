#pragma once
// Opening files in other applications through GIO: a file goes to the desktop's default
// application for its content type, handed over as a file URI; no shell ever runs. An
// application is named by its desktop file: the FSRef (or URL) of an application the
// look-ups answer is the path of that file.
// Look-ups answer the default handler of the content type, else the first application
// that handles it, else kLSApplicationNotFoundErr. Creator codes name no application on
// this system: the look-ups by creator know only the PDF viewers' codes ('prvw', 'CARO'),
// which stand for the handler of PDF files.
// While the launcher fake of platform/testing is on, nothing is opened: the openings are
// recorded there (with an empty application where this machine has no handler, so tests
// do not depend on what is installed).
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Bundle.h"
#include "platform/files/Files.h"

typedef uint32_t LSInitializeFlags;
enum : uint32_t { kLSInitializeDefaults = 0x00000001 };

typedef uint32_t LSRolesMask;
enum : uint32_t { kLSRolesNone = 0x00000001, kLSRolesViewer = 0x00000002, kLSRolesEditor = 0x00000004, kLSRolesShell = 0x00000008, kLSRolesAll = 0xFFFFFFFF };

typedef uint32_t LSLaunchFlags;
enum : uint32_t { kLSLaunchDefaults = 0x00000001 };

inline constexpr OSStatus kLSUnknownErr = -10810;
inline constexpr OSStatus kLSNotAnApplicationErr = -10811;
inline constexpr OSStatus kLSApplicationNotFoundErr = -10814;
inline constexpr OSStatus kLSUnknownTypeErr = -10815;

// Nothing to set up or tear down: both succeed.
OSStatus LSInit(LSInitializeFlags inFlags);
OSStatus LSTerm();

// Opens the item with the desktop's default application. outLaunchedRef (may be null)
// receives the application's desktop file. fnfErr for a missing item,
// kLSApplicationNotFoundErr when nothing opens its type, kLSUnknownErr when the launch fails.
OSStatus LSOpenFSRef(const FSRef* inRef, FSRef* outLaunchedRef);
OSStatus LSOpenCFURLRef(CFURLRef inURL, CFURLRef* outLaunchedURL);

// Opens documents with a chosen application (appRef null: each with its default).
struct LSLaunchFSRefSpec {
    const FSRef* appRef;
    ItemCount numDocs;
    const FSRef* itemRefs;
    const void* passThruParams;  // ignored
    LSLaunchFlags launchFlags;
    void* asyncRefCon;           // ignored
};
OSStatus LSOpenFromRefSpec(const LSLaunchFSRefSpec* inLaunchSpec, FSRef* outLaunchedRef);

// The application for an item, for a creator (and bundle identifier: a desktop file ID) or
// for a type, creator and extension. Either output may be null; a URL answered is the
// caller's to release.
OSStatus LSGetApplicationForItem(const FSRef* inItemRef, LSRolesMask inRoleMask, FSRef* outAppRef, CFURLRef* outAppURL);
OSStatus LSFindApplicationForInfo(OSType inCreator, CFStringRef inBundleID, CFStringRef inName, FSRef* outAppRef, CFURLRef* outAppURL);
OSStatus LSGetApplicationForInfo(OSType inType, OSType inCreator, CFStringRef inExtension, LSRolesMask inRoleMask, FSRef* outAppRef,
                                 CFURLRef* outAppURL);
