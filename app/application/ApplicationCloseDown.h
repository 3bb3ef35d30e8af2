#pragma once
// The application object's movable-modal close-down requests and delayed redraws
// (app/closedown). A window whose dialog ended asks for a close-down; a later 'BXcd' event
// deletes the dialog: the application's own dialogs by their slot's action, any other through
// the window's CloseDownYourMovableModalDialog. Waiting windows form a queue served in order,
// one per event; a window asks once however often it asks. Delayed redraws queue alike. The
// event's answer (RespondToCloseDownMovableModalWindow) belongs to the class: it may end the
// import session, add spider definitions and close the source chooser. The layer stands on
// the Hints palette (GlobalApplicationClass derives from it) and calls nothing above it, so a
// file that asks for a close-down or a delayed redraw includes this header and reaches the
// object through TheApplicationCloseDown().
#include "app/application/ApplicationHints.h"

#include <cstddef>

class ApplicationCloseDown : public ApplicationHints {
public:
    void ScheduleMovableModalDialogClosedown(BaseWindow* window);
    // The committing form of the preference pages and dialogs (item 1 or 2).
    void ScheduleMovableModalDialogClosedown(BaseWindow* window, long item);
    void PostAECloseDownMovableDialogEvent();
    void PostAEDelayedRedrawEventToThisBaseWindow(BaseWindow* window);
    OSStatus RespondToDelayedRedrawTarnoMessageEvent(const AppleEvent*, AppleEvent*, SRefCon);
    // A window being destroyed leaves both queues.
    void ForgetWindowWaitingForCloseDownOrRedraw(BaseWindow* window);
    int IsMovableModalCloseDownInProgress() const { return TheMovableModalCloseDownIsInProgress; }
    size_t GetNumberOfWindowsWaitingForCloseDown() const { return TheWindowsWaitingForCloseDown.size(); }
    BaseWindow* GetApplicationDialog(int row);
    void SetApplicationDialog(int row, BaseWindow* dialog);
    // A close-down request of the chooser: whether it is the one that ends the session.
    void NoteTheImportChooserRequest(BaseWindow* window);
    // A window that goes away leaves the Dock update stack.
    void ForgetWindowWaitingForDockUpdate(WindowRef window);
};

// The application object's close-down requests; null while no application object exists.
ApplicationCloseDown* TheApplicationCloseDown();
