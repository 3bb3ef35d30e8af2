// The movable-modal close-down and the delayed redraw: the application's own 'BXcd' and
// 'BXdr' events.
//
// A dialog is never deleted inside the handler that reports its OK or Cancel: its owner
// asks for a close-down, the request queues the owner and posts 'BXcd', and when the event
// loop dispatches that event the head of the queue is served: a dialog the application
// owns is finished by its slot's action, any other window deletes its own dialog in
// CloseDownYourMovableModalDialog. Each request posts one event and each event serves at
// most one window, so a window that asked twice is served once and the spare event finds
// nothing to do. The queue keeps every waiting window in the order it asked: none is
// dropped because another dialog is open. The import session's dialog is reached only
// through its own requests.
//
// A delayed redraw queues its window alike and posts 'BXdr'; each event redraws the
// window that waited longest.
#include "app/application/GlobalApplicationClass.h"

#include "app/documents/Documents.h"
#include "app/window/BaseWindow.h"
#include "dialogs/viewer/NameOfNewGeochemicalSpiderPlotDialog.h"
#include "foundation/log/ErrorLog.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "prefs/windows/PreferenceWindowAccess.h"

#include <algorithm>
#include <cstring>

namespace {

// What the close-down of an application-owned dialog does besides deleting it.
enum RowAction : unsigned { kDeleteOnly = 0, kRedrawAll = 1, kAdjustMenus = 2 };

unsigned ActionOfRow(int row)
{
    if (row == 1 || row == 19) return kRedrawAll | kAdjustMenus;
    if (row >= 2 && row <= 18) return kAdjustMenus;
    return kDeleteOnly;   // rows 20 to 22 have steps of their own
}

bool Contains(const std::deque<BaseWindow*>& queue, BaseWindow* window)
{
    return std::find(queue.begin(), queue.end(), window) != queue.end();
}

void Remove(std::deque<BaseWindow*>& queue, BaseWindow* window)
{
    queue.erase(std::remove(queue.begin(), queue.end(), window), queue.end());
}

// Sends one of the application's own events to its own process; false when it could not
// be built or sent (logged).
bool PostOwnEvent(const ProcessSerialNumber* process, AEEventID eventID)
{
    AEAddressDesc address;
    AppleEvent event, reply;
    AEInitializeDesc(&address);
    AEInitializeDesc(&event);
    AEInitializeDesc(&reply);
    bool sent = false;
    OSErr error = AECreateDesc(typeProcessSerialNumber, process, sizeof *process, &address);
    if (error != noErr) {
        SendCharMessage("@ CDesc", static_cast<long>(error));
    } else if ((error = AECreateAppleEvent(kBXEventClass, eventID, &address, kAutoGenerateReturnID, kAnyTransactionID,
                                           &event)) != noErr) {
        SendCharMessage("@ C Ae", static_cast<long>(error));
    } else {
        const OSStatus status =
            AESendMessage(&event, &reply, kAENoReply | kAENeverInteract | kAEDontRecord, kAEDefaultTimeout);
        if (status != noErr) SendCharMessage("@ S AE err", static_cast<long>(status));
        sent = status == noErr;
    }
    AEDisposeDesc(&address);
    AEDisposeDesc(&event);
    AEDisposeDesc(&reply);
    return sent;
}

} // namespace

BaseWindow* ApplicationCloseDown::GetApplicationDialog(int row)
{
    return row >= kFirstApplicationDialogRow && row <= kLastApplicationDialogRow ? TheApplicationDialogs[row] : nullptr;
}

void ApplicationCloseDown::SetApplicationDialog(int row, BaseWindow* dialog)
{
    if (row >= kFirstApplicationDialogRow && row <= kLastApplicationDialogRow) TheApplicationDialogs[row] = dialog;
}

// ---- requests ------------------------------------------------------------------------------------------

void ApplicationCloseDown::ScheduleMovableModalDialogClosedown(BaseWindow* window, long item)
{
    // The Preferences window's page, or an application-level preference dialog, commits
    // its values first (on OK only).
    CommitThePreferencePage(window, item);
    ScheduleMovableModalDialogClosedown(window);
}

void ApplicationCloseDown::ScheduleMovableModalDialogClosedown(BaseWindow* window)
{
    if (!window) return;
    NoteTheImportChooserRequest(window);
    if (!Contains(TheWindowsWaitingForCloseDown, window)) TheWindowsWaitingForCloseDown.push_back(window);
    PostAECloseDownMovableDialogEvent();
}

void ApplicationCloseDown::PostAECloseDownMovableDialogEvent()
{
    PostOwnEvent(&TheApplicationsProcessSerialNumber, kBXEventCommand);
}

void ApplicationCloseDown::PostAEDelayedRedrawEventToThisBaseWindow(BaseWindow* window)
{
    if (!window) return;
    const bool queued = Contains(TheWindowsWaitingForDelayedRedraw, window);
    if (!queued) TheWindowsWaitingForDelayedRedraw.push_back(window);
    // A redraw whose event never left waits for nothing.
    if (!PostOwnEvent(&TheApplicationsProcessSerialNumber, kBXEventDraw) && !queued)
        Remove(TheWindowsWaitingForDelayedRedraw, window);
}

void ApplicationCloseDown::ForgetWindowWaitingForCloseDownOrRedraw(BaseWindow* window)
{
    Remove(TheWindowsWaitingForCloseDown, window);
    Remove(TheWindowsWaitingForDelayedRedraw, window);
    if (window) ForgetWindowWaitingForDockUpdate(window->GetWindowPtr());
    if (TheOpenImportDialog == window) TheOpenImportDialog = nullptr;
    for (BaseWindow*& slot : TheApplicationDialogs)
        if (slot == window) slot = nullptr;
}

// ---- the events ------------------------------------------------------------------------------------------

void ApplicationCommands::RespondToCloseDownMovableModalWindow()
{
    TheMovableModalCloseDownIsInProgress = 1;
    if (TheWindowsWaitingForCloseDown.empty()) {
        SendCharMessage("Nothing to do");
        TheMovableModalCloseDownIsInProgress = 0;
        return;
    }
    BaseWindow* window = TheWindowsWaitingForCloseDown.front();
    TheWindowsWaitingForCloseDown.pop_front();

    int row = 0;
    for (int r = kFirstApplicationDialogRow; r <= kLastApplicationDialogRow && !row; ++r)
        if (TheApplicationDialogs[r] == window) row = r;

    if (window == TheOpenImportDialog && TheImportChooserIsClosing) {
        // The session ends: the chooser's settings go back before it is deleted, and a
        // file handed over with this one has its turn.
        EndTheImportSession();
        ImportTheNextFileWaiting();
    } else if (window == TheOpenImportDialog || !row) {
        // The import session closes its current sub-dialog; any other window its dialog.
        window->CloseDownYourMovableModalDialog();
    } else if (row == kSpiderPlotNameRow) {
        auto* dialog = static_cast<NameOfNewGeochemicalSpiderPlotDialog*>(window);
        if (!dialog->DidTheUserClickOK()) {
            TheApplicationDialogs[row] = nullptr;
            delete dialog;
        } else {
            char name[256] = {};
            dialog->FillInTheName(name);
            if (!CanICreateANewGeochemicalSpiderPlotWithThisName(name)) {
                // The name is taken: the dialog offers it with "_2" for another try.
                char offered[260];
                std::snprintf(offered, sizeof offered, "%s_2", name);
                dialog->ReplaceTheEditFieldText(offered);
            } else if (CreateNewGeoChemicalSpiderDiagram(name)) {
                if (TheVariableSelPallette) TheVariableSelPallette->UpdateYourGeochemicalSpiderStuff();
                TheApplicationDialogs[row] = nullptr;
                delete dialog;
            }
        }
    } else if (row == kViewerSourceChooserRow || row == kSourceChooserRow) {
        CloseDownTheSourceChooser(row, window);
    } else {
        TheApplicationDialogs[row] = nullptr;
        delete window;
        const unsigned action = ActionOfRow(row);
        if (action & kRedrawAll) InvalidateAllWindows();
        if (action & kAdjustMenus) AdjustMenus();
    }
    TheMovableModalCloseDownIsInProgress = 0;
}

OSStatus ApplicationCloseDown::RespondToDelayedRedrawTarnoMessageEvent(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheWindowsWaitingForDelayedRedraw.empty()) return noErr;
    BaseWindow* window = TheWindowsWaitingForDelayedRedraw.front();
    TheWindowsWaitingForDelayedRedraw.pop_front();
    window->DelayedRedrawMessage();
    return noErr;
}

// No timer is ever installed with it: the close-down always arrives as an event.
void MyMovableModalCloseTimerCallback(EventLoopTimerRef, void* application)
{
    if (auto* app = static_cast<GlobalApplicationClass*>(application)) app->RespondToCloseDownMovableModalWindow();
}
