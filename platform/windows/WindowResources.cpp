// Windows made from the resource files, and titles as CFStrings.
#include "platform/windows/WindowRecord.h"

#include "platform/core/CFString.h"
#include "platform/resources/Resources.h"

using namespace windows_internal;

// Turns a window resource into a live window through CreateNewWindow, and carries titles between
// CFStrings and the record's UTF-8 text, calling GtkSetTitle after each change.
WindowRef GetNewCWindow(int16_t windowID, void*, WindowRef behind)
{
    const ResourceWindow* res = GetResourceWindow(windowID);
    if (!res) return nullptr;
    WindowRef window = nullptr;
    if (CreateNewWindow(static_cast<WindowClass>(res->windowClass), res->attributes, &res->bounds, &window) != noErr) {
        return nullptr;
    }
    window->title = res->title;
    GtkSetTitle(window);
    // (WindowRef)-1 asks for the front, which is where a new window already is.
    if (behind && behind != reinterpret_cast<WindowRef>(-1)) SendBehind(window, behind);
    // Shown only once the order is settled: ShowWindow activates the front shown window, so
    // showing before SendBehind could activate one meant to stand behind.
    if (!res->hidden) ShowWindow(window);
    return window;
}

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title)
{
    OpaqueWindowPtr* w = Live(window);
    if (!w) return errInvalidWindowRef;
    w->title = PlatformCFStringUTF8(title);
    GtkSetTitle(w);
    return noErr;
}

OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* title)
{
    // Cleared before the checks, so a disposed window leaves the caller null and not a stale
    // string.
    if (title) *title = nullptr;
    OpaqueWindowPtr* w = Live(window);
    if (!w || !title) return errInvalidWindowRef;
    *title = PlatformCFStringCreateWithUTF8(w->title);
    return *title ? noErr : memFullErr;
}
