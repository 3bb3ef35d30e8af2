#pragma once
// Alerts. Alert, StopAlert, NoteAlert and CautionAlert build the alert records of the
// resource files like dialogs (parameter texts ^0 to ^3 substituted); StandardAlert and
// CreateStandardAlert/RunStandardAlert make a message alert whose buttons answer the Mac
// item numbers (1 default, 2 cancel, 3 other). Every alert runs in the same nested event
// loop as ModalDialog. With modal scripting active (tests) the answer comes from the
// script; headless without one the alert logs its texts and answers the cancel button
// when it has one, else the default button, so a question nobody can answer lets nothing
// destructive go ahead.
#include "platform/core/CFString.h"
#include "platform/dialogs/Dialogs.h"

typedef SInt16 AlertType;
enum : AlertType { kAlertStopAlert = 0, kAlertNoteAlert = 1, kAlertCautionAlert = 2, kAlertPlainAlert = 3 };

enum : DialogItemIndex {
    kAlertStdAlertOKButton = 1,
    kAlertStdAlertCancelButton = 2,
    kAlertStdAlertOtherButton = 3,
    kAlertStdAlertHelpButton = 4
};

// Button texts meaning "the standard text" ("OK", "Cancel", "Don't Save").
#define kAlertDefaultOKText ((ConstStringPtr)(intptr_t)-1)
#define kAlertDefaultCancelText ((ConstStringPtr)(intptr_t)-1)
#define kAlertDefaultOtherText ((ConstStringPtr)(intptr_t)-1)

// Alert positions (the window positions of the alert; 0 is the default place).
enum : UInt16 {
    kWindowDefaultPosition = 0,
    kWindowCenterMainScreen = 0x280A,
    kWindowAlertPositionMainScreen = 0x300A,
    kWindowStaggerMainScreen = 0x380A,
    kWindowCenterParentWindow = 0xA80A,
    kWindowAlertPositionParentWindow = 0xB00A,
    kWindowStaggerParentWindow = 0xB80A,
    kWindowCenterParentWindowScreen = 0x680A,
    kWindowAlertPositionParentWindowScreen = 0x700A,
    kWindowStaggerParentWindowScreen = 0x780A
};

struct AlertStdAlertParamRec {
    Boolean movable;
    Boolean helpButton;
    ModalFilterUPP filterProc;
    ConstStringPtr defaultText;  // null: no button; kAlertDefaultOKText: "OK"
    ConstStringPtr cancelText;   // null: no button; kAlertDefaultCancelText: "Cancel"
    ConstStringPtr otherText;    // null: no button; kAlertDefaultOtherText: "Don't Save"
    SInt16 defaultButton;        // 1, 2 or 3 (0: the OK button)
    SInt16 cancelButton;         // 0: none
    UInt16 position;
};
typedef AlertStdAlertParamRec* AlertStdAlertParamPtr;

enum : UInt32 { kStdCFStringAlertVersionOne = 1 };
enum : UInt32 { kStdAlertDoNotDisposeSheet = 1 << 0, kStdAlertDoNotAnimateOnDefault = 1 << 1,
                    kStdAlertDoNotAnimateOnCancel = 1 << 2, kStdAlertDoNotAnimateOnOther = 1 << 3,
                    kStdAlertDoNotCloseOnHelp = 1 << 4 };

struct AlertStdCFStringAlertParamRec {
    UInt32 version;
    Boolean movable;
    Boolean helpButton;
    CFStringRef defaultText;   // null: "OK"
    CFStringRef cancelText;    // null: no button
    CFStringRef otherText;     // null: no button
    SInt16 defaultButton;
    SInt16 cancelButton;
    UInt16 position;
    UInt32 flags;
};
typedef AlertStdCFStringAlertParamRec* AlertStdCFStringAlertParamPtr;

// The alert record alertID (its kind's icon), run modally: answers the item hit, or -1
// when there is no such record.
DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter);
DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter);

// A message alert: texts as Pascal strings (UTF-8, else read as Mac Roman); null
// inParamRec gives one "OK" button. *outItemHit answers 1 (default), 2 (cancel) or
// 3 (other).
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit);
OSStatus GetStandardAlertDefaultParams(AlertStdCFStringAlertParamPtr param, UInt32 version);
// Makes the alert (a dialog with the message, the explanation and the buttons at item
// numbers 1 to 3) without running it; RunStandardAlert runs it and disposes of it.
OSStatus CreateStandardAlert(AlertType alertType, CFStringRef error, CFStringRef explanation,
                             const AlertStdCFStringAlertParamRec* param, DialogRef* outAlert);
OSStatus RunStandardAlert(DialogRef inAlert, ModalFilterUPP filterProc, DialogItemIndex* outItemHit);
