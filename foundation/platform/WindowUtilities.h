#pragma once
// Window placement bounds, walking the window order by class, window titles from text in
// any of the application's encodings, the palettes' hover check, and the port-lock calls
// the drawing code brackets its pixel access with.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/windows/Windows.h"

// flag: 0 the main screen, 1 all screens together, other: the screen showing the largest
// part of the window.
typedef int ScreenDeviceInformationFlag;

// rect receives the available positioning bounds for the flag. Flag 0 answers 1 when there
// is no main screen, flag 1 answers 1 when there is no device list, else the status of the
// last bounds call; other flags answer the status of the largest-area look-up.
OSStatus Bx_GetAvailableWindowPositioningBounds(WindowRef window, Rect* rect, ScreenDeviceInformationFlag flag);
// (0, 0, height, width) of the union of every screen's available bounds; (20, 10, 500, 500)
// without a device list.
Rect Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
// The first window behind `window` of the class (and visible when asked); null when the walk
// ends, comes back round or a class cannot be read.
WindowRef GetThePreviousWindowOfClass(WindowRef window, WindowClass windowClass, Boolean visibleOnly);
// The title from UTF-8 text, else the system script, else Mac Roman; as a last resort the
// text as a length-prefixed string (cut to 255 bytes at a character boundary).
void SetWTitle_Try_To_ConvertToSystemScript(WindowRef window, const char* text);

// The hover check of a floating palette: 1, with the arrow cursor set, when the window is
// visible and the mouse lies inside its frame; else 0. The windows beneath it leave the
// cursor alone while it answers 1.
int IsMouseHoveringOverTheShownWindow(WindowRef window);

// The platform's pixels need no locking: these answer 0 and do nothing.
OSErr Core_LockPortBits(GrafPtr port);
OSErr Core_UnLockPortBits(GrafPtr port);
OSErr Core_LockPortBitsCartography(GrafPtr port);
OSErr Core_UnLockPortBitsCartography(GrafPtr port);
