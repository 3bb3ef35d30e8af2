/*
 * Holds the log hook, the display flag and the beep counter as process-wide variables, and takes
 * the remaining answers from GLib, GDK and the process id. The display flag starts at 0, so
 * SysBeep reaches GDK only after PlatformSetHasDisplay has been given a nonzero value.
 */
#include "platform/core/System.h"

#include "platform/core/TextConversion.h"

#include <gdk/gdk.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
void (*gLogHook)(const char*) = nullptr;
int gHasDisplay = 0;
long gBeepCount = 0;
}

void PlatformSetLogHook(void (*hook)(const char* message))
{
    gLogHook = hook;
}

void PlatformLog(const char* message)
{
    if (!message) return;
    if (gLogHook) gLogHook(message);
    else fprintf(stderr, "%s\n", message);
}

int PlatformHasDisplay()
{
    return gHasDisplay;
}

void PlatformSetHasDisplay(int hasDisplay)
{
    gHasDisplay = hasDisplay != 0;
}

long PlatformBeepCount() { return gBeepCount; }

void SysBeep(short)
{
    ++gBeepCount;
    if (!gHasDisplay) return;
    GdkDisplay* display = gdk_display_get_default();
    if (display) gdk_display_beep(display);
}

void ExitToShell()
{
    fflush(nullptr);
    exit(0);
}

void ExitToShellAfterFailure()
{
    fflush(nullptr);
    exit(1);
}

OSErr Gestalt(OSType selector, SInt32* response)
{
    SInt32 value;
    // The selector is judged before the pointer, so an unknown selector with a null response gives
    // gestaltUndefSelectorErr, not paramErr.
    switch (selector) {
        case gestaltSystemVersion: value = 0x1049; break;
        case gestaltMenuMgrAttr: value = gestaltMenuMgrPresent | gestaltMenuMgrAquaLayoutMask; break;
        case gestaltNativeCPUtype: value = 0x110; break;
        case gestaltATSUVersion: value = 0x00070000; break;
        case gestaltColorMatchingVersion: value = 0x0250; break;
        case gestaltAppearanceAttr: value = 0x1; break;
        default: return gestaltUndefSelectorErr;
    }
    if (!response) return paramErr;
    *response = value;
    return noErr;
}

OSErr GetCurrentProcess(ProcessSerialNumber* psn)
{
    if (!psn) return paramErr;
    psn->highLongOfPSN = 0;
    psn->lowLongOfPSN = (uint32_t)getpid();
    return noErr;
}

OSErr SameProcess(const ProcessSerialNumber* a, const ProcessSerialNumber* b, Boolean* result)
{
    if (!a || !b || !result) return paramErr;
    auto own = [](const ProcessSerialNumber* p) {
        ProcessSerialNumber n = *p;
        // kCurrentProcess is a placeholder, so it is replaced by the real pid before comparing: in
        // process 4321, {0, 2} and {0, 4321} count as the same process.
        if (n.highLongOfPSN == 0 && n.lowLongOfPSN == kCurrentProcess)
            GetCurrentProcess(&n);
        return n;
    };
    ProcessSerialNumber x = own(a), y = own(b);
    *result = x.highLongOfPSN == y.highLongOfPSN && x.lowLongOfPSN == y.lowLongOfPSN;
    return noErr;
}

int PlatformUserFullName(char* text, size_t size)
{
    if (!text || size == 0) return 0;
    // Emptied first, so that the return for an unknown name leaves a valid empty string.
    text[0] = 0;
    const char* name = g_get_real_name();
    if (!name || !*name || strcmp(name, "Unknown") == 0) return 0;
    // One byte is kept for the NUL. With size 5, "José" (5 bytes) has a limit of 4, which falls
    // inside the é, so "Jos" is stored.
    size_t length = UTF8CutLength(name, size - 1);
    memcpy(text, name, length);
    text[length] = 0;
    return 1;
}
