#pragma once
// What the two preference windows share: the page list (a one-column tree of icon-and-text
// rows, 36 pixels high, whose data, order and notifications come from the window through
// the list's reference), and the page beside the window with its fades.
#include "app/window/BaseWindow.h"
#include "platform/controls/Controls.h"

inline constexpr DataBrowserPropertyID kPreferencePageColumn = 'kkPL';

struct PreferencePageListLook {
    int headerWidth;        // the column's fixed width
    CFStringRef title;      // the column title
    int titleOffset;
};

// The list over bounds, embedded in the placard, its reference the window; a failed
// creation is retried once after the application lets go of its emergency memory. Null
// when it cannot be made (logged).
ControlRef MakePreferencePageList(WindowRef window, ControlRef placard, const Rect& bounds, void* reference,
                                  const DataBrowserCallbacks& callbacks, const PreferencePageListLook& look);
// Adds items first to last into the container (0 the top level), together or one at a
// time (as a container's opening adds them).
void AddPreferencePageItems(ControlRef list, DataBrowserItemID container, DataBrowserItemID first,
                            DataBrowserItemID last, bool oneByOne);
// The lowest selected item of 1 to last, as a page index (item - 1); -1 when none.
long FirstSelectedPreferencePage(ControlRef list, DataBrowserItemID last);
// The text and icon of a row.
OSStatus SetPreferencePageRowData(DataBrowserItemDataRef data, const char* text, int icon);
// Places the page one pixel right of the window's content, level with its top, brings it
// to the front and makes it non-modal.
void PlaceThePageBesideTheWindow(WindowRef window, BaseWindow* page);
// The fades: 25 steps, no pause, in from 0.01 to exactly 1.0 and out to exactly 0.
void FadeThePageIn(BaseWindow* page);
void FadeThePageOut(BaseWindow* page);
