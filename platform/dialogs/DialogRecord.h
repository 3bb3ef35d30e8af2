#pragma once
// The record behind a DialogRef, shared by the dialog model (Dialogs.cpp), its GTK side
// (DialogsGtk.cpp) and the alerts (Alerts.cpp). Nothing outside platform/dialogs includes it.
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <deque>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;
struct ResourceDialogItem;

struct DialogItemRecord {
    DialogItemType type = kUserDialogItem;  // with kItemDisableBit when it answers no hits
    Rect rect{};                            // local
    ControlRef control = nullptr;           // the control that holds the value or text
    ControlRef frame = nullptr;             // the control placed at the rectangle (a text
                                            // view's scroll view), else the control itself
    UserItemUPP userProc = nullptr;         // user items
    Handle handle = nullptr;                // a handle given by SetDialogItem for a non-control item
    std::string kind;                       // the resource's kind word, empty for inserted items
    bool ownsControl = true;                // disposed with the item
};

// A message alert's content (StandardAlert, CreateStandardAlert).
struct StandardAlertContent {
    AlertType type = kAlertStopAlert;
    std::string message, explanation;
    std::string buttons[4];            // [1] default (OK), [2] cancel, [3] other; empty: none
    DialogItemIndex defaultButton = 1;
    DialogItemIndex cancelButton = 0;
    GtkWidget* gtkDialog = nullptr;    // the message dialog on a display
    DialogItemIndex response = 0;      // the button pressed, 0 while none
};

constexpr uint32_t kLiveDialogMagic = 0x444C4F47;  // 'DLOG'

struct OpaqueDialogPtr {
    uint32_t magic = kLiveDialogMagic;
    WindowRef window = nullptr;
    int resourceID = 0;
    bool isAlert = false;
    std::vector<DialogItemRecord> items;   // item n is items[n - 1]
    DialogItemIndex defaultItem = 0, cancelItem = 0;
    bool tracksCursor = false;
    int modalDepth = 0;                           // ModalDialog loops running on it
    std::deque<ModalDialogStep> pendingSteps;     // scripted steps not yet played
    EventHandlerRef hitHandler = nullptr;
    EventHandlerRef shownHandler = nullptr;
    EventHandlerRef closeHandler = nullptr;
    std::vector<ControlRef> radioGroups;          // made for the items' "group N"
    bool standard = false;                        // a message alert
    StandardAlertContent alert;
};

namespace dialogs_internal {
// The live dialog for a reference, or null.
OpaqueDialogPtr* Live(DialogRef dialog);
// Posts the mouse-down that brings a widget's hit on the item to DialogSelect.
void PostItemHit(OpaqueDialogPtr* d, DialogItemIndex item);
// The item whose control is (or holds) control, or 0.
DialogItemIndex ItemOfControlIn(OpaqueDialogPtr* d, ControlRef control);
// Enters a dialog record in the list of live dialogs.
void RegisterDialog(OpaqueDialogPtr* d);
// An update event that reached a modal loop for a window that is not a dialog's: sent to
// the window's handlers ('wind' 1), else its update region is emptied.
void UpdateOtherWindow(WindowRef window);
// A dialog record over a new window (class, bounds global, title UTF-8); null on failure.
OpaqueDialogPtr* NewDialogShell(WindowClass windowClass, const Rect& bounds, const std::string& title);
// Makes the items of a resource record after the dialog's last item, moved by (dh, dv).
void AppendResourceItems(OpaqueDialogPtr* d, const std::vector<ResourceDialogItem>& items, int dh, int dv);
// The texts a person would read in the dialog (its static texts), for logs and transcripts.
std::string DialogMessageText(OpaqueDialogPtr* d);
// The title of the dialog's window as UTF-8.
std::string DialogTitleText(OpaqueDialogPtr* d);
// The nested loop of ModalDialog and the alerts on dialog d.
void RunModalLoop(OpaqueDialogPtr* d, ModalFilterUPP filter, DialogItemIndex* itemHit);
// Plays scripted steps on the dialog up to and including the next click; answers the item
// clicked, or 0 when the steps ran out without one.
DialogItemIndex PlayScriptedSteps(OpaqueDialogPtr* d);
// Converts a Pascal string (UTF-8, else Mac Roman) to UTF-8.
std::string PascalToUTF8(ConstStr255Param text);

// GTK side (no-ops headless).
// Return, Enter and Escape reach the queue even while a widget has the keyboard focus.
void GtkInstallDialogKeys(OpaqueDialogPtr* d);
// While a modal loop runs on the dialog, GTK refuses input to the application's other
// windows, so their widgets cannot act behind the dialog.
void GtkSetModal(OpaqueDialogPtr* d, bool modal);
// The alert kind's icon at the alert's top left.
void GtkAddAlertIcon(OpaqueDialogPtr* d, int alertKind);
// The message dialog of a standard alert: made, shown, its buttons answering the item
// numbers into d->alert.response; and taken away.
bool GtkCreateMessageDialog(OpaqueDialogPtr* d);
void GtkDestroyMessageDialog(OpaqueDialogPtr* d);
}  // namespace dialogs_internal
