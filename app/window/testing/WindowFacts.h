#pragma once
// What an opener made of a window, for tests: the title it shows and where its content lies
// on the screen.
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"

#include <string>

inline std::string WindowTitleText(WindowRef window)
{
    CFStringRef title = nullptr;
    if (!window || CopyWindowTitleAsCFString(window, &title) != noErr || !title) return {};
    const char* utf8 = PlatformCFStringUTF8(title);
    std::string text = utf8 ? utf8 : "";
    CFRelease(title);
    return text;
}

// The window's content rectangle in global coordinates (empty without the window).
inline Rect WindowContentOnScreen(WindowRef window)
{
    Rect r{0, 0, 0, 0};
    if (window) GetWindowBounds(window, kWindowContentRgn, &r);
    return r;
}
