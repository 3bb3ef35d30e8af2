/*
 * Answers where windows may be placed, finds windows by class in the window order, sets titles and
 * checks for the mouse over a window. The functions keep no state of their own and ask the window
 * and screen calls afresh each time. Titles go through a chain of encodings in which each step
 * runs only when the one before produced no string object, with the length-prefixed title as the
 * last resort.
 */
#include "foundation/platform/WindowUtilities.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/TextEncodings.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

OSStatus Bx_GetAvailableWindowPositioningBounds(WindowRef window, Rect* rect, ScreenDeviceInformationFlag flag)
{
    if (!rect) return paramErr;
    GDHandle device = nullptr;
    // Runs for every flag because its rectangle is also the starting value of the union for flag 1
    // and the whole answer for flags other than 0 and 1.
    OSStatus status = GetWindowGreatestAreaDevice(window, kWindowStructureRgn, &device, rect);
    if (flag == 0) {
        GDHandle main = GetMainDevice();
        if (!main) return 1;
        return GetAvailableWindowPositioningBounds(main, rect);
    }
    if (flag == 1) {
        GDHandle list = GetDeviceList();
        if (!list) return 1;
        for (GDHandle d = list; d; d = GetNextDevice(d)) {
            Rect available;
            status = GetAvailableWindowPositioningBounds(d, &available);
            if (status == noErr) UnionRect(rect, &available, rect);
        }
        return status;
    }
    return status;
}

Rect Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize()
{
    Rect result{20, 10, 500, 500};
    GDHandle list = GetDeviceList();
    if (!list) return result;
    bool any = false;
    Rect total{};
    for (GDHandle d = list; d; d = GetNextDevice(d)) {
        Rect available;
        if (GetAvailableWindowPositioningBounds(d, &available) != noErr) continue;
        // The first bounds are copied, so the zero rectangle in total never takes part in a union.
        if (!any) total = available;
        else UnionRect(&total, &available, &total);
        any = true;
    }
    if (!any) return result;
    // The position is dropped and only the size kept: a union of top 25, left 0, bottom 800, right
    // 1280 gives (0, 0, 775, 1280).
    return Rect{0, 0, total.bottom - total.top, total.right - total.left};
}

WindowRef GetThePreviousWindowOfClass(WindowRef window, WindowClass windowClass, Boolean visibleOnly)
{
    if (!window) return nullptr;
    for (WindowRef w = GetPreviousWindow(window); w && w != window; w = GetPreviousWindow(w)) {
        WindowClass c;
        if (GetWindowClass(w, &c) != noErr) return nullptr;
        if (c == windowClass && (!visibleOnly || IsWindowVisible(w))) return w;
    }
    return nullptr;
}

void SetWTitle_Try_To_ConvertToSystemScript(WindowRef window, const char* text)
{
    if (!window || !text) return;
    CFStringRef title = Bx_CreateCFStringFromCString(nullptr, text, TheGlobalApplicationTextEncodingFlags->cfStringEncodingUTF8);
    if (!title) title = Bx_CreateCFStringFromCString(nullptr, text, TheGlobalApplicationTextEncodingFlags->systemScriptEncoding);
    if (!title) title = Bx_CreateCFStringFromCString(nullptr, text, kCFStringEncodingMacRoman);
    // Starts as an error so that the last resort below also runs when no encoding gave a string
    // object.
    OSStatus status = paramErr;
    if (title) {
        status = SetWindowTitleWithCFString(window, title);
        CFRelease(title);
    }
    if (status == noErr) return;
    Bx_SetWTitle(window, text);
}

OSErr Core_LockPortBits(GrafPtr) { return noErr; }
OSErr Core_UnLockPortBits(GrafPtr) { return noErr; }
OSErr Core_LockPortBitsCartography(GrafPtr) { return noErr; }
OSErr Core_UnLockPortBitsCartography(GrafPtr) { return noErr; }

int IsMouseHoveringOverTheShownWindow(WindowRef window)
{
    if (!window || !IsWindowVisible(window)) return 0;
    Point mouse;
    GetGlobalMouse(&mouse);
    Rect frame;
    // The structure region includes the title bar, so hovering there counts too. The status is
    // tested first because the frame holds nothing usable after a failure.
    if (GetWindowBounds(window, kWindowStructureRgn, &frame) != noErr || !PtInRect(mouse, &frame)) return 0;
    SetThemeCursor(kThemeArrowCursor);
    return 1;
}
