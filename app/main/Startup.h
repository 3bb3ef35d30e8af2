#pragma once
// The program's entry and what it sets up around the application object: the quit flags,
// the unrecoverable-failure alert, the system checks, the high-level event handlers of
// the application's own events, and the bundle-path routines.
#include "platform/core/MacTypes.h"
#include "platform/core/CFString.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/files/Files.h"

#include <cstdint>
#include <string>
#include <vector>

// Set when the program is to end: the event loop stops.
extern uint8_t gQuit;
// Set while a quit request is being processed.
extern uint8_t gQuitSessionInProgress;

// Shows stop alert 129 with the message (at most 255 bytes) as ^0, writes the message to
// the error log and ends the process. Never returns.
[[noreturn]] void DeathAlert(const char* message);

// Runs every system check, logging one line per failure; true only when all pass.
Boolean AreMinimumRequirementsFulfilled();
// The checks against given system answers (a selector's answer is absent when its call
// failed); the running system's answers come from Gestalt.
struct SystemCheckAnswers {
    bool cpuKnown = true;
    int32_t cpuType = 0x101;
    bool menuManager = true;
    bool textServices = true;
    bool colourMatchingKnown = true;
    int32_t colourMatchingVersion = 0x250;
    bool appearance = true;
};
Boolean AreMinimumRequirementsFulfilledFor(const SystemCheckAnswers& answers);
// The start-up text for a system version (0 when the version is good enough).
const char* SystemVersionRefusal(int32_t version);

// The high-level handlers installed by main besides the document handlers.
OSErr QuitAppleEventHandler(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleAppearanceChanged(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleSysFontChanged(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleSmallSysFontChanged(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleViewsFontChanged(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleCloseDownMovableDialog(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleGenericTarnoAEMessage(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleDelayedRedrawTarnoAEMessage(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
// What SIGINT and SIGTERM do (installed by the start-up): end the program without a
// question, leaving documents not saved as their files are.
void EndOnSignal();
// Installs the eleven handlers in their order; the first failure's code, or noErr.
OSErr InstallTheApplicationsAppleEventHandlers();

// The files named on the command line that can be opened: each missing file, folder,
// name that is not valid UTF-8 or name given twice is reported once in the log and left
// out. Relative names are taken from the current folder.
std::vector<std::string> CommandLineDocuments(const std::vector<std::string>& arguments);

// Bundle paths (fnfErr when the bundle or its folder cannot be had).
OSErr GetAplicationResourceFSSpecFromBundle(FSSpec* spec);
OSErr GetAplicationPackageFSSpecFromBundle(FSSpec* spec);
OSErr GetAplicationPackageFSSpecFromBundleTwoLevelsDown(FSSpec* spec);
OSErr GetAplicationPackageFSSpecFromBundleThreeLevelsDown(FSSpec* spec);
Boolean CreateFSSpecForThisFileInTheApplicationsResourceFolder(const char* name, FSSpec* out);
CFStringRef CreateConcatenatedFromCstringAndStringRef(const char* text, CFStringRef tail);
OSErr RegisterMyHelpBook();
Boolean URLAccessAvailable();

// True when the environment asks the program to start nothing outside itself
// (QUOREL_LAUNCHER_FAKE=1, as scripts/monkey sets): the launch calls then record what they
// would have opened. Random input reaches "open with", the user guide and web addresses, and
// the programs they would start outlive the run and take its input.
bool LauncherFakeAskedFor();

// The whole program: the start-up of main, the event loop and the teardown. argv may
// hold "--screenshot PATH" and the files to open.
int RunQuorel(int argc, char** argv);
// Its parts: the start-up up to the event loop (0, or the exit status when the program
// cannot start: 1 without a display, 2 for a bad command line), and the teardown after it.
int StartQuorel(int argc, char** argv);
void EndQuorel();
