#include "foundation/platform/WindowUtilities.h"

#include "foundation/globals/GlobalFlags.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/CFString.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cstring>

static void UnionInto(Rect* into, const Rect& r)
{
    into->top = std::min(into->top, r.top);
    into->left = std::min(into->left, r.left);
    into->bottom = std::max(into->bottom, r.bottom);
    into->right = std::max(into->right, r.right);
}

OSStatus Bx_GetAvailableWindowPositioningBounds(WindowRef window, Rect* rect, ScreenDeviceInformationFlag flag)
{
    if (!rect) return paramErr;
    GDHandle device = nullptr;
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
            if (status == noErr) UnionInto(rect, available);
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
        if (!any) total = available;
        else UnionInto(&total, available);
        any = true;
    }
    if (!any) return result;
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
    OSStatus status = paramErr;
    if (title) {
        status = SetWindowTitleWithCFString(window, title);
        CFRelease(title);
    }
    if (status == noErr) return;
    Str255 pascal;
    size_t n = UTF8CutLength(text, 255);
    pascal[0] = (unsigned char)n;
    std::memcpy(pascal + 1, text, n);
    SetWTitle(window, pascal);
}

OSErr Core_LockPortBits(GrafPtr) { return noErr; }
OSErr Core_UnLockPortBits(GrafPtr) { return noErr; }
OSErr Core_LockPortBitsCartography(GrafPtr) { return noErr; }
OSErr Core_UnLockPortBitsCartography(GrafPtr) { return noErr; }
