#pragma once
// Dialogs built from the dialog records of the resource files. A dialog is a window of the
// record's class (window kind 2, the dialog kind) whose items are controls at their
// rectangles, addressed by item number from 1. On a display the controls are GTK widgets in
// the window's control layer; headless the dialog is a model with the same numbering,
// values, texts and states. The Dialog Manager calls treat a window as a dialog only while
// its kind is 2, as the callers expect when they switch the kind around each call.
//
// ModalDialog is a nested WaitNextEvent loop (never a GTK dialog loop): timers, updates of
// other windows and high-level events go on, and a filter procedure sees every event
// first. Return and Enter answer the default item, Escape (and command-period) the cancel
// item. When modal scripting is active (tests), ModalDialog takes its steps from the
// script of platform/testing/ScriptedAnswers.h: each call plays the steps up to the next
// click and answers the item clicked, the steps after it waiting for the next call on the
// same dialog (so a caller's loop "until OK" runs as scripted); steps that end without a
// click, and a call with nothing scripted, answer the default item, as headless calls do.
// While ModalDialog runs on a display, a key typed into an edit item is a hit of that item.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/windows/WindowTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>

struct OpaqueDialogPtr;
typedef OpaqueDialogPtr* DialogRef;
typedef DialogRef DialogPtr;

typedef SInt16 DialogItemIndex;
typedef SInt16 DialogItemIndexZeroBased;
typedef SInt16 DialogItemType;
typedef SInt16 DITLMethod;

// Item types (the item type of GetDialogItem; kItemDisableBit marks an item that answers
// no hits).
enum : DialogItemType {
    kUserDialogItem = 0,
    kHelpDialogItem = 1,
    kControlDialogItem = 4,
    kButtonDialogItem = kControlDialogItem | 0,
    kCheckBoxDialogItem = kControlDialogItem | 1,
    kRadioButtonDialogItem = kControlDialogItem | 2,
    kResourceControlDialogItem = kControlDialogItem | 3,
    kStaticTextDialogItem = 8,
    kEditTextDialogItem = 16,
    kIconDialogItem = 32,
    kPictureDialogItem = 64,
    kItemDisableBit = 128
};

// AppendDITL methods; a negative method -n places the new items relative to item n (the
// first new item's rectangle offset by item n's top-left corner).
enum : DITLMethod { overlayDITL = 0, appendDITLRight = 1, appendDITLBottom = 2 };

// Item numbers the alerts and the standard buttons use.
enum : DialogItemIndex { kStdOkItemIndex = 1, kStdCancelItemIndex = 2 };

// Filter procedures of ModalDialog and the alerts: answer true with *itemHit set to end the
// call's turn with that item; false lets the dialog handle the event.
typedef Boolean (*ModalFilterProcPtr)(DialogRef theDialog, EventRecord* theEvent, DialogItemIndex* itemHit);
typedef ModalFilterProcPtr ModalFilterUPP;
// User item drawing procedures (SetDialogItem with a user item).
typedef void (*UserItemProcPtr)(DialogRef theDialog, DialogItemIndex itemNo);
typedef UserItemProcPtr UserItemUPP;

ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr userRoutine);
void DisposeModalFilterUPP(ModalFilterUPP userUPP);
UserItemUPP NewUserItemUPP(UserItemProcPtr userRoutine);
void DisposeUserItemUPP(UserItemUPP userUPP);

// ---- Making and disposing ---------------------------------------------------------------

// A dialog from the dialog record dialogID; behind: the window it goes behind,
// (WindowRef)-1 for in front of all windows, null for behind them. dStorage is ignored. Null, with
// ResError resNotFound, when there is no such record.
DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind);
// Disposes of the dialog, its items' controls and its window.
void DisposeDialog(DialogRef theDialog);

WindowRef GetDialogWindow(DialogRef dialog);
CGrafPtr GetDialogPort(DialogRef dialog);
// The dialog of a window, or null when the window is no dialog (or its kind is not 2).
DialogRef GetDialogFromWindow(WindowRef window);
// Whether the reference is a live dialog.
bool IsValidDialog(DialogRef dialog);

// ---- Events -----------------------------------------------------------------------------

// Whether the event concerns a dialog window (kind 2): its window is a dialog, or for an
// event without a window the front window is one.
Boolean IsDialogEvent(const EventRecord* theEvent);
// Handles the event for its dialog. Answers true with *theDialog and *itemHit set when the
// event hit an enabled item (a click in a control, a key typed into an edit item; a hit
// that a widget reported arrives as a mouse-down carrying its item); update and activate
// events are handled and answer false. Items with kItemDisableBit answer no hits.
Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit);
// Runs the front dialog modally until an item is hit: the filter (or the standard filter
// when null) sees every event first.
void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit);
// How the modal loops of dialogs and alerts have another window drawn when its update
// reaches them and the window has no update handler of its own: the application's update
// of that window (null, the default: its update region is emptied, so the loop does not
// spin on it, and what it asked for is never drawn).
using OtherWindowUpdateProc = void (*)(WindowRef window);
void SetOtherWindowUpdateProc(OtherWindowUpdateProc proc);
// The standard filter: Return and Enter hit the default item, Escape and command-period
// the cancel item (each only when that item is set and enabled); answers true then.
Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit);
OSErr GetStdFilterProc(ModalFilterUPP* theProc);
OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem);
OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem);
OSErr SetDialogTracksCursor(DialogRef theDialog, Boolean tracks);
DialogItemIndex GetDialogDefaultItem(DialogRef theDialog);
DialogItemIndex GetDialogCancelItem(DialogRef theDialog);

// ---- Items ------------------------------------------------------------------------------

// The item's type, handle and rectangle (local). A control item's handle is its ControlRef
// (cast), a user item's its drawing procedure. Nothing is written for an item that does
// not exist (*itemType 0, *item null, *box empty).
void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType, Handle* item, Rect* box);
// Replaces the item's type, handle and rectangle (a user item: handle = its UserItemUPP).
void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType, Handle item,
                   const Rect* box);
OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl);
// Texts of static and edit items through their handles; Pascal strings in UTF-8 (a text
// that is not valid UTF-8 is read as Mac Roman), bounded at 255 bytes cut at a character
// boundary.
void GetDialogItemText(Handle item, Str255 text);
void SetDialogItemText(Handle item, ConstStr255Param text);
// Selects characters strtSel to endSel (32767 = to the end) of an edit item and gives it
// the keyboard focus.
void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel, SInt16 endSel);
void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo);
// Moves the item's top-left corner to (h, v), local coordinates.
void MoveDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inHoriz, SInt16 inVert);
void SizeDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inWidth, SInt16 inHeight);
DialogItemIndex CountDITL(DialogRef theDialog);
// Appends the items of an item list: a 'DITL' handle from GetResource (its dialog or alert
// record's items) or the record number. Overlay keeps the items' own coordinates; right
// and bottom place them beside or below the dialog's items, growing the window.
void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method);
OSStatus AppendDialogItemList(DialogRef dialog, SInt16 ditlID, DITLMethod method);
// Removes the last numberItems items.
void ShortenDITL(DialogRef theDialog, DialogItemIndex numberItems);
// Inserts an item after afterItem (0: first), renumbering the later items. A control
// item's handle is a ControlRef (embedded into the dialog when it is not yet); a static or
// edit text item's handle may be null (a control is made for it).
OSStatus InsertDialogItem(DialogRef theDialog, DialogItemIndex afterItem, DialogItemType itemType,
                          Handle itemHandle, const Rect* box);
OSStatus RemoveDialogItems(DialogRef theDialog, DialogItemIndex itemNo, DialogItemIndex amountToRemove,
                           Boolean disposeItemData);
// Edit commands on the edit item with the keyboard focus.
void DialogCut(DialogRef theDialog);
void DialogCopy(DialogRef theDialog);
void DialogPaste(DialogRef theDialog);
void DialogDelete(DialogRef theDialog);
// The item whose control has the keyboard focus, or 0.
DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog);
void DrawDialog(DialogRef theDialog);
void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn);

// The texts that replace ^0 to ^3 in the texts of dialog and alert items made afterwards
// (null keeps a text as it was).
void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2, ConstStr255Param param3);
// Our own: the current parameter texts (0 … 3) as UTF-8, and the substitution itself.
const char* GetParamTextUTF8(int index);
std::string SubstituteParamText(const std::string& text);

// ---- For tests and the dialog renderer --------------------------------------------------

// A dialog record given directly (the renderer and tests); null when it cannot be built.
struct ResourceDialog;
DialogRef NewDialogFromResourceRecord(const ResourceDialog& record, WindowRef behind);
