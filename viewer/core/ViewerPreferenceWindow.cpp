// The viewer's own "Viewer Document Settings" window: one per viewer, brought to the front
// when asked for again, and deleted when it closes or the viewer goes.
#include "viewer/core/ViewerDialogs.h"

#include "foundation/log/ErrorLog.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "prefs/windows/ViewerTarnoPreferencesEngine.h"

#include <new>

void ViewerDialogs::DoViewerPreferencesPreferenceEngine()
{
    if (preferenceWindow) {
        if (WindowRef open = preferenceWindow->GetWindowPtr()) {
            ShowWindow(open);
            SelectWindow(open);
        }
        return;
    }
    int status = 0;
    auto* window = new (std::nothrow) ViewerTarnoPreferencesEngine(this, &status);
    if (!window) return;
    if (!status || !window->GetWindowPtr()) {
        delete window;
        return;
    }
    preferenceWindow = window;
    ShowWindow(window->GetWindowPtr());
    SelectWindow(window->GetWindowPtr());
    ThisIsTheViewerPreferenceStartPointWindowPtr(window->GetWindowPtr(), this);
}

void ViewerDialogs::KillThisPreferenceWindow(BaseWindow* window)
{
    if (!window || window != preferenceWindow) return;
    preferenceWindow = nullptr;
    delete window;
}
