// Closing a window and quitting: CloseAnyWindow asks a window's object whether it may go
// (which lets it offer to save) and deletes it; TryToCloseDownTheApplication saves the
// preferences and the recent files, offers a review of unsaved documents, closes or
// destroys every document window and sets gQuit, which ends the event loop. And the
// notices through which document windows tell the window registry of their state.
#include "app/application/GlobalApplicationClass.h"

#include "app/loop/EventLoop.h"
#include "app/main/Startup.h"
#include "app/window/BaseWindow.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "model/registry/PrimaryVirtualDataItemList.h"
#include "platform/appearance/Appearance.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <set>

namespace {

// The program's own windows have kinds without the top bit.
bool IsOneOfOurs(WindowRef window)
{
    return (static_cast<uint16_t>(GetWindowKind(window)) & 0x8000u) == 0;
}

// The first window from the front that is not floating and has not been passed over.
WindowRef FrontDocumentWindowNotPassed(WindowRef start, const std::set<WindowRef>& passed)
{
    for (WindowRef window = start; window; window = GetNextWindow(window)) {
        WindowClass windowClass = 0;
        GetWindowClass(window, &windowClass);
        if (windowClass == kFloatingWindowClass || windowClass == kUtilityWindowClass) continue;
        if (!passed.count(window)) return window;
    }
    return nullptr;
}

// The front window of all, shown or hidden: the quit closes hidden windows too (hidden by the
// program, or unmapped through the window manager), which the front window of those shown
// never reaches.
WindowRef FrontWindowShownOrHidden() { return GetFrontWindowOfClass(kAllWindowClasses, false); }

// A window with a parent window is the parent's to delete (a viewer holds its tool sheets and
// deletes them with itself): the quit closes the parent and leaves the child to it, since
// deleting the child first leaves the parent holding a deleted window.
bool ItsParentDeletesIt(BaseWindow* object)
{
    return object->CanYouOnlyBeDeletedByYourParent() || object->GetParentWindow() != nullptr;
}

void PascalText(const char* text, Str255 out)
{
    const size_t length = std::strlen(text) > 255 ? 255 : std::strlen(text);
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, text, length);
}

} // namespace

int ApplicationCommands::CloseAnyWindow(WindowRef window)
{
    if (!window) {
        SendCharMessage("Was passed an nil wind 895");
        return 0;
    }
    if (!IsOneOfOurs(window)) return 1;
    BaseWindow* object = nullptr;
    if (!GetObjectFromWindow(window, &object) || !object) {
        DisposeWindow(window);
        return 1;
    }
    // The Close command on a sheet or a dialog of a window leaves it to that window, which
    // holds it and deletes it at its close-down: deleting it here left the parent holding a
    // deleted window.
    if (window != AnyPreferencesDriverWindow() && ItsParentDeletesIt(object)) return 1;
    object->HidetheHelpTagOnDeActivateOrDestruction();
    const int agrees = object->OKToCloseTheWindow();
    if (window == AnyPreferencesDriverWindow()) {
        KillThisPreferenceWindow(object);
        return agrees;
    }
    if (!agrees) return 0;
    // A window that goes while it is the active one leaves the front as any other window
    // does: its window gets no deactivate event once its object is gone, so the items it
    // enabled in the shared menus (the Worksheet menu of a worksheet, a viewer's menus)
    // stayed enabled under the window that came forward.
    if (object->IsWindowActive()) {
        EventRecord leaving = {};
        leaving.what = activateEvt;
        leaving.message = reinterpret_cast<uintptr_t>(window);
        leaving.window = window;
        object->Deactivate(leaving);
    }
    delete object;
    return 1;
}

int ApplicationCommands::AreThereAnyUnsavedChanges()
{
    if (!ThePrimaryList) return 0;
    const int unsaved = ThePrimaryList->AreThereAnyUnsavedChanges();
    if (unsaved <= 0) return 0;
    if (unsaved == 1) return 1;
    SetThemeCursor(kThemeArrowCursor);
    Str255 review, cancel, dontSave;
    PascalText("Review Unsaved\u2026", review);
    PascalText("Cancel", cancel);
    PascalText("Don't Save Any", dontSave);
    AlertStdAlertParamRec params = {};
    params.movable = false;
    params.helpButton = false;
    params.defaultText = review;
    params.cancelText = cancel;
    params.otherText = dontSave;
    params.defaultButton = 1;
    params.cancelButton = 2;
    params.position = 0;
    int16_t item = 1;
    Bx_StandardAlert(kAlertStopAlert, "Do you want to review unsaved Quorel documents before quitting ?",
                     "If you don't review your documents, all your changes could be lost.", &params, &item);
    if (item == 1) return 1;
    if (item == 2) return -1;
    return 0;
}

int GlobalApplicationClass::TryToCloseDownTheApplication()
{
    if (gQuit || gQuitSessionInProgress) return 0;
    if (GetPointerToTheMainTarnoPreferencesEngineWindow()) {
        // The preferences being edited are saved by their window's close-down, which the
        // quit must not pass by: it waits for that window, and the window's close posts
        // the quit again.
        TheQuitWaitsForThePreferences = 1;
        return 0;
    }
    TheQuitWaitsForThePreferences = 0;
    gQuitSessionInProgress = 1;
    EnableQuitMenu(0);
    UpdateRecentStateOnFiles();
    SaveAllTheUsersPreferencesAndDataObjects();

    switch (AreThereAnyUnsavedChanges()) {
    case 1: {
        // Each window asks about its own unsaved changes; a refusal ends the review.
        QuitInProgress(1);
        std::set<WindowRef> passed;
        bool refused = false;
        // The windows shown (or the registry's first) first, then the hidden ones.
        auto next = [&] {
            WindowRef found = FrontDocumentWindowNotPassed(GlobalAppFrontNonFloatingWindow(), passed);
            return found ? found : FrontDocumentWindowNotPassed(FrontWindowShownOrHidden(), passed);
        };
        for (WindowRef window = next(); window; window = next()) {
            // A window already gone closes to nothing and would be found again without end; a
            // child window goes with its parent.
            BaseWindow* object = nullptr;
            if (!IsValidWindowPtr(window) ||
                (IsOneOfOurs(window) && GetObjectFromWindow(window, &object) && object && ItsParentDeletesIt(object))) {
                passed.insert(window);
                continue;
            }
            if (!CloseAnyWindow(window)) {
                refused = true;
                break;
            }
            // A window left alone stays in the list: the loop goes on behind it.
            if (IsValidWindowPtr(window)) passed.insert(window);
        }
        if (refused) {
            QuitInProgress(0);
            break;
        }
        TheGlobalSleepTime = 10;
        SetTheQuitFlag();
        break;
    }
    case -1: QuitInProgress(0); break;
    default:
        CloseEveryWindowWithoutSaving();
        break;
    }

    if (!gQuit) {
        EnableQuitMenu(1);
    } else {
        // Files saved during the review join the lists before they are written for good.
        UpdateRecentStateOnFiles();
        KillRecentFilesManagement();
    }
    gQuitSessionInProgress = 0;
    return 1;
}

void GlobalApplicationClass::CloseEveryWindowWithoutSaving()
{
    QuitInProgress(1);
    SetQuitWithoutSaveInProgress(1);
    std::set<WindowRef> passed;
    for (WindowRef window = FrontDocumentWindowNotPassed(FrontWindowShownOrHidden(), passed); window;
         window = FrontDocumentWindowNotPassed(FrontWindowShownOrHidden(), passed)) {
        BaseWindow* object = nullptr;
        if (!IsValidWindowPtr(window) || !IsOneOfOurs(window)) {
            passed.insert(window);
            continue;
        }
        if (GetObjectFromWindow(window, &object) && object) {
            if (ItsParentDeletesIt(object)) {
                passed.insert(window);
                continue;
            }
            delete object;
        } else {
            DisposeWindow(window);
        }
        if (IsValidWindowPtr(window)) passed.insert(window);
    }
    TheGlobalSleepTime = 10;
    SetTheQuitFlag();
}

int GlobalApplicationClass::EndTheApplicationWithoutQuestions()
{
    if (gQuit) return 0;
    gQuitSessionInProgress = 1;
    EnableQuitMenu(0);
    UpdateRecentStateOnFiles();
    SaveAllTheUsersPreferencesAndDataObjects();
    CloseEveryWindowWithoutSaving();
    KillRecentFilesManagement();
    gQuitSessionInProgress = 0;
    return 1;
}

// ---- notices of the document windows ----------------------------------------------------------------

void ApplicationCommands::AMainTypeWindowHasBeenActivated(BaseWindow* window)
{
    if (ThePrimaryList) ThePrimaryList->AMainTypeWindowHasBeenActivated(window);
}

void ApplicationCommands::AMainTypeWindowHasBeenDeactivated(BaseWindow* window)
{
    SetThemeCursor(kThemeArrowCursor);
    if (ThePrimaryList) ThePrimaryList->AMainTypeWindowHasBeenDeactivated(window);
}

void ApplicationCommands::SignalMainTypeWindowUnsavedChanges(BaseWindow* window, int changes)
{
    if (ThePrimaryList) ThePrimaryList->SignalMainTypeWindowUnsavedChanges(window, changes);
}

void ApplicationCommands::SignalMainTypeWindowCollapseState(BaseWindow* window, int collapsed)
{
    StopAnimationTimer();
    if (ThePrimaryList) ThePrimaryList->SignalMainTypeWindowCollapseState(window, collapsed);
}
