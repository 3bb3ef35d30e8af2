// Making and finishing the result worksheets of the analyser.
#include "statistics/framework/base/ResultWorksheets.h"

#include "app/window/BaseWindow.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <new>

// Makes a result worksheet window in two stages around the caller's filling of it: first creation,
// hidden and marked as changed, then scroll bars, stacking, size, display and collapse. Between
// the two calls the caller holds the only pointer it was given.
BXTableWindow* CreateHiddenResultWorksheet(const char* name)
{
    char title[256] = {};
    for (int i = 0; name && name[i] && i < 255; ++i) title[i] = name[i];
    int status = -1000;   // made hidden
    auto* window = new (std::nothrow) BXTableWindow(title, &status);
    if (!window) return nullptr;
    // The constructor answers through status, overwriting the -1000 passed in; any value but 1
    // counts as failure, so the window is deleted and the caller gets null.
    if (status != 1) {
        delete window;
        return nullptr;
    }
    window->SetWindowHasUnsavedChanges(1);
    return window;
}

void ShowResultWorksheetBehindViewer(BXTableWindow* window, BaseWindow* viewer, long scrollValue)
{
    if (!window) return;
    window->SetupVerticalScrollBarValues(scrollValue);
    window->SetupHorizontalScrollBarValues(scrollValue);
    WindowRef ref = window->GetWindowPtr();
    if (ref && viewer && viewer->GetWindowPtr()) SendBehind(ref, viewer->GetWindowPtr());
    long width = 0, height = 0;
    // When the size cannot be computed or is not positive, the window keeps the size it had.
    if (ref && window->CalculateMinimumSpreadsheetSize(&width, &height) && width > 0 && height > 0)
        SizeWindow(ref, static_cast<int32_t>(width), static_cast<int32_t>(height), true);
    if (ref) ShowWindow(ref);
    window->CollapseTheWindow(1);
}
