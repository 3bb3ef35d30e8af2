// Alerts: alert records built like dialogs, message alerts with Mac item numbers, and one
// rule for the answer given without a person: the cancel button when there is one, else
// the default button.
#include "platform/dialogs/DialogRecord.h"

#include "platform/core/System.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"

#include <algorithm>

using namespace dialogs_internal;

namespace {

// Takes the kind of a record alert as well as the type of a standard alert; a value outside the
// three cases is logged as "plain".
const char* AlertKindName(int kind)
{
    switch (kind) {
    case kAlertStopAlert:
        return "stop";
    case kAlertNoteAlert:
        return "note";
    case kAlertCautionAlert:
        return "caution";
    default:
        return "plain";
    }
}

// Leaves the quoted title out when it is empty, as it is for standard alerts: "Alert (stop): text
// — answered item 1".
void LogHeadlessAlert(int kind, const std::string& title, const std::string& message, DialogItemIndex answer)
{
    std::string line = std::string("Alert (") + AlertKindName(kind) + ")";
    if (!title.empty()) line += " \"" + title + "\"";
    line += ": " + message + " — answered item " + std::to_string(answer);
    PlatformLog(line.c_str());
}

// The texts of an alert record as a person would read them, parameter texts in place.
std::string AlertRecordMessage(const ResourceDialog& record)
{
    // Joins the static items in record order, one per line, and passes over buttons and empty
    // texts. The result serves both to look up a scripted answer and to write the log line.
    std::string message;
    for (const ResourceDialogItem& item : record.items) {
        if (item.kind != "static" || item.text.empty()) continue;
        if (!message.empty()) message += "\n";
        message += SubstituteParamText(item.text);
    }
    return message;
}

// Answers an alert in a fixed order: a script if scripting is active, then the headless rule if
// there is no display, then a real dialog. Returns the item number, or -1 if the record does not
// exist.
DialogItemIndex RunAlertRecord(SInt16 alertID, ModalFilterUPP filter, int kind)
{
    GetResource('ALRT', alertID);  // ResError tells a missing record
    const ResourceDialog* record = GetResourceAlert(alertID);
    if (!record) {
        PlatformLog(("Alert " + std::to_string(alertID) + " does not exist").c_str());
        return -1;
    }
    // A negative kind comes from Alert and means that the record's own kind applies.
    if (kind < 0) kind = record->alertKind;
    int count = static_cast<int>(record->items.size());
    // Item numbers count from 1. In a record with two items, a default of 5 falls back to item 1
    // and a cancel item of 5 becomes 0, which means there is none.
    DialogItemIndex defaultItem =
        static_cast<DialogItemIndex>(record->defaultItem >= 1 && record->defaultItem <= count ? record->defaultItem : 1);
    DialogItemIndex cancelItem =
        static_cast<DialogItemIndex>(record->cancelItem >= 1 && record->cancelItem <= count ? record->cancelItem : 0);
    DialogItemIndex headless = cancelItem > 0 ? cancelItem : defaultItem;
    std::string message = AlertRecordMessage(*record);
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        // With scripting active no window is opened, even on a machine with a display; an alert
        // the script has no answer for gets the headless one and is logged.
        if (TakeScriptedAnswer(kModalAlert, record->title.c_str(), message.c_str(), &answer)) return answer.item;
        LogHeadlessAlert(kind, record->title, message, headless);
        return headless;
    }
    if (!PlatformHasDisplay()) {
        LogHeadlessAlert(kind, record->title, message, headless);
        return headless;
    }
    // The kind is changed in a copy, because the record belongs to the resource code and may be
    // shown again with another icon.
    ResourceDialog shown = *record;
    shown.alertKind = kind;  // StopAlert, NoteAlert and CautionAlert choose the icon
    // A window reference of -1 is the Mac convention for placing the new window in front of all
    // others.
    DialogRef alert = NewDialogFromResourceRecord(shown, reinterpret_cast<WindowRef>(static_cast<intptr_t>(-1)));
    // If no dialog could be made, the alert is answered like a headless one, so the caller still
    // gets a valid item.
    OpaqueDialogPtr* d = Live(alert);
    if (!d) {
        LogHeadlessAlert(kind, record->title, message, headless);
        return headless;
    }
    SetDialogDefaultItem(alert, defaultItem);
    SetDialogCancelItem(alert, cancelItem);
    RepositionWindow(d->window, nullptr, kWindowAlertPositionOnMainScreen);
    DialogItemIndex item = 0;  // the loop shows the alert, its close button settled first
    RunModalLoop(d, filter, &item);
    DisposeDialog(alert);
    return item;
}

// A null text means no button and -1 asks for the standard label. The marker is not an address, so
// it has to be compared before the text is read.
std::string ButtonText(ConstStringPtr text, const char* standard)
{
    if (!text) return {};
    if (text == reinterpret_cast<ConstStringPtr>(static_cast<intptr_t>(-1))) return standard;
    return PascalToUTF8(text);
}

// Does the same for CFString texts, but here the caller decides whether null means the standard
// label or no button.
std::string ButtonText(CFStringRef text, const char* standard, bool nullIsStandard)
{
    if (text == reinterpret_cast<CFStringRef>(static_cast<intptr_t>(-1))) return standard;
    if (!text) return nullIsStandard ? standard : "";
    return PlatformCFStringUTF8(text);
}

// Builds and registers the record without showing it. RunStandardAlert later relies on the button
// numbers settled here and disposes of the record.
OpaqueDialogPtr* NewStandardAlert(const StandardAlertContent& content)
{
    auto* d = new OpaqueDialogPtr;
    d->standard = true;
    d->isAlert = true;
    d->alert = content;
    // Buttons are numbered 1 to 3 to match the item numbers reported to the caller, so index 0 is
    // not looked at.
    if (d->alert.buttons[1].empty() && d->alert.buttons[2].empty() && d->alert.buttons[3].empty())
        d->alert.buttons[1] = "OK";  // an alert nobody can close would never end
    auto exists = [&](int n) { return n >= 1 && n <= 3 && !d->alert.buttons[n].empty(); };
    // This has to follow the "OK" fallback above, which guarantees that at least one button
    // exists. If only button 3 has a text and the default is 1, the default becomes 3.
    if (!exists(d->alert.defaultButton)) d->alert.defaultButton = exists(1) ? 1 : exists(2) ? 2 : 3;
    // A cancel button without a text counts as none, so the headless answer then falls to the
    // default button.
    if (!exists(d->alert.cancelButton)) d->alert.cancelButton = 0;
    d->defaultItem = d->alert.defaultButton;
    d->cancelItem = d->alert.cancelButton;
    RegisterDialog(d);
    return d;
}

} // namespace

DialogItemIndex Alert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlertRecord(alertID, modalFilter, -1);
}

DialogItemIndex StopAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlertRecord(alertID, modalFilter, kAlertStopAlert);
}

DialogItemIndex NoteAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlertRecord(alertID, modalFilter, kAlertNoteAlert);
}

DialogItemIndex CautionAlert(SInt16 alertID, ModalFilterUPP modalFilter)
{
    return RunAlertRecord(alertID, modalFilter, kAlertCautionAlert);
}

// Builds the alert and runs it in one call. The record is gone on return, and the caller sees only
// the item number.
OSErr StandardAlert(AlertType inAlertType, ConstStr255Param inError, ConstStr255Param inExplanation,
                    const AlertStdAlertParamRec* inAlertParam, SInt16* outItemHit)
{
    StandardAlertContent content;
    content.type = inAlertType;
    content.message = PascalToUTF8(inError);
    content.explanation = PascalToUTF8(inExplanation);
    ModalFilterUPP filter = nullptr;
    if (inAlertParam) {
        // A null text leaves its button out, the default button included; if all three are left
        // out, NewStandardAlert adds "OK".
        content.buttons[1] = ButtonText(inAlertParam->defaultText, "OK");
        content.buttons[2] = ButtonText(inAlertParam->cancelText, "Cancel");
        content.buttons[3] = ButtonText(inAlertParam->otherText, "Don't Save");
        content.defaultButton = inAlertParam->defaultButton;
        content.cancelButton = inAlertParam->cancelButton;
        filter = inAlertParam->filterProc;
    } else {
        content.buttons[1] = "OK";
    }
    OpaqueDialogPtr* d = NewStandardAlert(content);
    DialogItemIndex item = 0;
    OSStatus status = RunStandardAlert(d, filter, &item);
    if (outItemHit) *outItemHit = item;
    return static_cast<OSErr>(status);
}

OSStatus GetStandardAlertDefaultParams(AlertStdCFStringAlertParamPtr param, UInt32 version)
{
    // The version is checked before anything is written, so a refused call leaves the caller's
    // record as it was.
    if (!param || version != kStdCFStringAlertVersionOne) return paramErr;
    *param = AlertStdCFStringAlertParamRec{};
    param->version = version;
    param->movable = false;
    param->helpButton = false;
    // ButtonText reads this marker as a request for "OK", so a caller who changes nothing gets the
    // standard default button.
    param->defaultText = reinterpret_cast<CFStringRef>(static_cast<intptr_t>(-1));
    param->defaultButton = kAlertStdAlertOKButton;
    param->position = kWindowDefaultPosition;
    return noErr;
}

// Only makes the alert. The caller passes the result to RunStandardAlert, which shows it and
// disposes of it.
OSStatus CreateStandardAlert(AlertType alertType, CFStringRef error, CFStringRef explanation,
                             const AlertStdCFStringAlertParamRec* param, DialogRef* outAlert)
{
    if (!outAlert) return paramErr;
    *outAlert = nullptr;
    StandardAlertContent content;
    content.type = alertType;
    content.message = error ? PlatformCFStringUTF8(error) : "";
    content.explanation = explanation ? PlatformCFStringUTF8(explanation) : "";
    if (param) {
        // A null default text still gives "OK", while a null cancel or other text means that
        // button is absent.
        content.buttons[1] = ButtonText(param->defaultText, "OK", true);
        content.buttons[2] = ButtonText(param->cancelText, "Cancel", false);
        content.buttons[3] = ButtonText(param->otherText, "Don't Save", false);
        content.defaultButton = param->defaultButton;
        content.cancelButton = param->cancelButton;
    } else {
        content.buttons[1] = "OK";
    }
    *outAlert = NewStandardAlert(content);
    return noErr;
}

// Runs an alert made by one of the calls above and disposes of it before returning, so the
// reference must not be used again afterwards.
OSStatus RunStandardAlert(DialogRef inAlert, ModalFilterUPP filterProc, DialogItemIndex* outItemHit)
{
    OpaqueDialogPtr* d = Live(inAlert);
    if (!d || !d->standard) return paramErr;
    const StandardAlertContent& a = d->alert;
    // No range check is needed, since NewStandardAlert has already pointed both numbers at
    // existing buttons or set cancel to 0.
    DialogItemIndex headless = a.cancelButton > 0 ? a.cancelButton : a.defaultButton;
    std::string message = DialogMessageText(d);
    DialogItemIndex item = headless;
    if (ModalScriptingActive()) {
        ScriptedAnswer answer;
        if (TakeScriptedAnswer(kModalStandardAlert, "", message.c_str(), &answer))
            item = answer.item;
        else
            LogHeadlessAlert(a.type, "", message, headless);
    } else if (!PlatformHasDisplay() || !GtkCreateMessageDialog(d)) {
        // Reached without a display and also when the message dialog could not be created, so
        // either way the alert is answered instead of waiting forever.
        LogHeadlessAlert(a.type, "", message, headless);
    } else {
        // The same nested loop as ModalDialog: the filter sees every event first; the
        // message dialog's buttons answer through its response.
        item = 0;
        // A response of 0 means that no button has been pressed yet. The alert is looked up again
        // on each turn because handling an event can dispose of it.
        while (Live(inAlert) && d->alert.response == 0) {
            EventRecord e{};
            // The short wait of 2 ticks brings the loop back to check the response even when no
            // event arrives.
            WaitNextEvent(everyEvent, &e, 2, nullptr);
            // Whatever ran inside the wait may have closed the alert, and d must not be touched
            // after that.
            if (!Live(inAlert)) break;
            DialogItemIndex hit = 0;
            // A filter that returns true ends the alert with its own item, and the event gets no
            // further handling.
            if (filterProc && filterProc(d, &e, &hit)) {
                item = hit;
                break;
            }
            // Apple events and redraws of other windows are still served while the alert is up;
            // for an update event the message field holds the window.
            if (e.what == kHighLevelEvent) {
                AEProcessAppleEvent(&e);
            } else if (e.what == updateEvt) {
                UpdateOtherWindow(reinterpret_cast<WindowRef>(e.message));
            }
        }
        // An item chosen by the filter is kept. If the alert has gone, the response can no longer
        // be read and the item stays 0.
        if (Live(inAlert) && item == 0) item = d->alert.response;
    }
    if (outItemHit) *outItemHit = item;
    DisposeDialog(inAlert);
    return noErr;
}
