// Placeholder bodies until the dialog model lands: every call answers its neutral value.
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/Dialogs.h"

ModalFilterUPP NewModalFilterUPP(ModalFilterProcPtr userRoutine)
{ return 0; }

void DisposeModalFilterUPP(ModalFilterUPP userUPP)
{}

UserItemUPP NewUserItemUPP(UserItemProcPtr userRoutine)
{ return 0; }

void DisposeUserItemUPP(UserItemUPP userUPP)
{}

DialogRef GetNewDialog(SInt16 dialogID, void* dStorage, WindowRef behind)
{ return 0; }

void DisposeDialog(DialogRef theDialog)
{}

WindowRef GetDialogWindow(DialogRef dialog)
{ return 0; }

CGrafPtr GetDialogPort(DialogRef dialog)
{ return 0; }

DialogRef GetDialogFromWindow(WindowRef window)
{ return 0; }

bool IsValidDialog(DialogRef dialog)
{ return false; }

Boolean IsDialogEvent(const EventRecord* theEvent)
{ return 0; }

Boolean DialogSelect(const EventRecord* theEvent, DialogRef* theDialog, DialogItemIndex* itemHit)
{ return 0; }

void ModalDialog(ModalFilterUPP modalFilter, DialogItemIndex* itemHit)
{}

Boolean StdFilterProc(DialogRef theDialog, EventRecord* event, DialogItemIndex* itemHit)
{ return 0; }

OSErr GetStdFilterProc(ModalFilterUPP* theProc)
{ return -1; }

OSErr SetDialogDefaultItem(DialogRef theDialog, DialogItemIndex newItem)
{ return -1; }

OSErr SetDialogCancelItem(DialogRef theDialog, DialogItemIndex newItem)
{ return -1; }

OSErr SetDialogTracksCursor(DialogRef theDialog, Boolean tracks)
{ return -1; }

DialogItemIndex GetDialogDefaultItem(DialogRef theDialog)
{ return 0; }

DialogItemIndex GetDialogCancelItem(DialogRef theDialog)
{ return 0; }

void GetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType* itemType, Handle* item, Rect* box)
{}

void SetDialogItem(DialogRef theDialog, DialogItemIndex itemNo, DialogItemType itemType, Handle item, const Rect* box)
{}

OSErr GetDialogItemAsControl(DialogRef inDialog, SInt16 inItemNo, ControlRef* outControl)
{ return -1; }

void GetDialogItemText(Handle item, Str255 text)
{}

void SetDialogItemText(Handle item, ConstStr255Param text)
{}

void SelectDialogItemText(DialogRef theDialog, DialogItemIndex itemNo, SInt16 strtSel, SInt16 endSel)
{}

void HideDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{}

void ShowDialogItem(DialogRef theDialog, DialogItemIndex itemNo)
{}

void MoveDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inHoriz, SInt16 inVert)
{}

void SizeDialogItem(DialogRef theDialog, DialogItemIndex inItemNo, SInt16 inWidth, SInt16 inHeight)
{}

DialogItemIndex CountDITL(DialogRef theDialog)
{ return 0; }

void AppendDITL(DialogRef theDialog, Handle theHandle, DITLMethod method)
{}

OSStatus AppendDialogItemList(DialogRef dialog, SInt16 ditlID, DITLMethod method)
{ return -1; }

void ShortenDITL(DialogRef theDialog, DialogItemIndex numberItems)
{}

OSStatus InsertDialogItem(DialogRef theDialog, DialogItemIndex afterItem, DialogItemType itemType, Handle itemHandle, const Rect* box)
{ return -1; }

OSStatus RemoveDialogItems(DialogRef theDialog, DialogItemIndex itemNo, DialogItemIndex amountToRemove, Boolean disposeItemData)
{ return -1; }

void DialogCut(DialogRef theDialog)
{}

void DialogCopy(DialogRef theDialog)
{}

void DialogPaste(DialogRef theDialog)
{}

void DialogDelete(DialogRef theDialog)
{}

DialogItemIndex GetDialogKeyboardFocusItem(DialogRef dialog)
{ return 0; }

void DrawDialog(DialogRef theDialog)
{}

void UpdateDialog(DialogRef theDialog, RgnHandle updateRgn)
{}

void ParamText(ConstStr255Param param0, ConstStr255Param param1, ConstStr255Param param2, ConstStr255Param param3)
{}

const char* GetParamTextUTF8(int index)
{ return 0; }

DialogRef NewDialogFromResourceRecord(const ResourceDialog& record, WindowRef behind)
{ return 0; }

DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter)
{ return 0; }

DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{ return 0; }

DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{ return 0; }

DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{ return 0; }

OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation, const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit)
{ return -1; }

OSStatus GetStandardAlertDefaultParams(AlertStdCFStringAlertParamPtr param, UInt32 version)
{ return -1; }

OSStatus CreateStandardAlert(AlertType alertType, CFStringRef error, CFStringRef explanation, const AlertStdCFStringAlertParamRec* param, DialogRef* outAlert)
{ return -1; }

OSStatus RunStandardAlert(DialogRef inAlert, ModalFilterUPP filterProc, DialogItemIndex* outItemHit)
{ return -1; }
