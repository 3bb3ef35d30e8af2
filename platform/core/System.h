#pragma once
// System services: the log hook through which the platform layer reports faults (the
// foundation points it at its error log; the platform includes nothing above it),
// whether a display exists, the beep, leaving the program, the system facts start-up
// checks, and the application's own process.
#include "platform/core/MacTypes.h"

#include <cstddef>

// The log hook. PlatformLog calls the hook, or writes the line to stderr when none is set.
void PlatformSetLogHook(void (*hook)(const char* message));
void PlatformLog(const char* message);

// True once the platform has been initialised on a display; false headless (tests,
// batch runs), where every module still works and nothing reaches a screen.
int PlatformHasDisplay();
// Set by the platform's initialisation when it opens a display.
void PlatformSetHasDisplay(int hasDisplay);

// A display beep; nothing when headless.
void SysBeep(short duration);
// How many beeps were asked for since the program started, headless ones among them (so a
// test can hear a beep it cannot sound).
long PlatformBeepCount();

// Flushes what is buffered (the log among it) and ends the program; the handlers
// registered with atexit run, so private temporary folders are removed.
[[noreturn]] void ExitToShell();
// As ExitToShell, for an end forced by a failure: the caller sees the exit status 1.
[[noreturn]] void ExitToShellAfterFailure();

// System facts. The answers pass every start-up check: 'sysv' 0x1049 (10.4.9), 'menu'
// with the Aqua-layout bit, 'cput' above 0x100, 'uisv', 'cmtc' 0x250, 'appr'. Unknown
// selectors answer gestaltUndefSelectorErr and leave *response alone.
enum : uint32_t {
    gestaltSystemVersion = 'sysv',
    gestaltMenuMgrAttr = 'menu',
    gestaltNativeCPUtype = 'cput',
    gestaltATSUVersion = 'uisv',
    gestaltColorMatchingVersion = 'cmtc',
    gestaltAppearanceAttr = 'appr',
};
enum { gestaltMenuMgrPresent = 0x1, gestaltMenuMgrAquaLayoutMask = 0x2 };
OSErr Gestalt(OSType selector, SInt32* response);

// The user's full name as UTF-8 (the account's real name), written into text, at most size
// bytes with the terminating NUL, cut at a character boundary. 0 when the system knows no
// name for the user (empty or "Unknown"), and text is then empty.
int PlatformUserFullName(char* text, size_t size);

// The application's own process.
enum { kNoProcess = 0, kSystemProcess = 1, kCurrentProcess = 2 };
OSErr GetCurrentProcess(ProcessSerialNumber* psn);
// *result is true when both name the same process; kCurrentProcess matches our own.
OSErr SameProcess(const ProcessSerialNumber* a, const ProcessSerialNumber* b, Boolean* result);
