// The Open and Import choosers. Both hand each chosen file to DoOpenBXFile; the Open
// chooser shows only the documents whose header is recognised, the Import chooser every
// file but PDF files.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/documents/Documents.h"
#include "app/window/BaseWindow.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "platform/dialogs/Alerts.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"

#include <string>

namespace {

// The chosen item as a file reference (FSSpec); false when it is not a file.
bool ItemAsFile(AEDesc* item, FSSpec* file)
{
    AEDesc coerced;
    AEInitializeDesc(&coerced);
    if (!item || AECoerceDesc(item, typeFSS, &coerced) != noErr) return false;
    bool ok = AEGetDescDataSize(&coerced) == sizeof(FSSpec) && AEGetDescData(&coerced, file, sizeof(FSSpec)) == noErr;
    AEDisposeDesc(&coerced);
    return ok;
}

bool DataCanBeRead(const FSSpec* file)
{
    int refNum = 0;
    if (FSpOpenDF(file, fsRdPerm, &refNum) != noErr) return false;
    FSClose(refNum);
    return true;
}

// Shared by both filters: true when the item is shown whatever its content.
bool ShownWhateverItHolds(AEDesc* item, void* info, FSSpec* file)
{
    const NavFileOrFolderInfo* about = static_cast<const NavFileOrFolderInfo*>(info);
    if (about && about->isFolder) return true;
    if (!ItemAsFile(item, file)) return true;
    return !DataCanBeRead(file);
}

// A chosen file that has gone (or cannot be read) since the chooser listed it is named to the
// user: the chooser has closed, so saying nothing would look as if the choice were lost.
void ReportUnopenableChoice(FSSpec* file, OSErr status)
{
    const std::string message = AlertTheUserAboutTheFile(
        file, "could not be opened.", status == fnfErr ? "It is no longer where it was chosen." : "It cannot be read.");
    SendCharMessage(message.c_str(), static_cast<long>(status));
}

// A file chosen for Open that is none of the documents and that the opener therefore left
// alone (text or data typed into the chooser's location past its filter) is named, with the
// command that reads such a file: the chooser has closed, and nothing at all would happen.
void ReportNoDocument(FSSpec* file)
{
    SendCharMessage(
        AlertTheUserAboutTheFile(file, "is not a Quorel document.", "To read its data into a worksheet, use Import Data\u2026")
            .c_str());
}

void ReportTranslationFailure(OSErr status)
{
    Str255 text;
    const short index = (status == -5031 || status == -54 || status == -46 || status == -44) ? 2 : 3;
    GetIndString(text, 128, index);
    ParamText(text, nullptr, nullptr, nullptr);
    NoteAlert(130, nullptr);
}

OSStatus ChooseAndOpen(bool import)
{
    NavEventUPP eventProc = NewNavEventUPP(myOFEventProc);
    NavObjectFilterUPP filter = NewNavObjectFilterUPP(import ? myOFFilterProc : myOFFilterProcOpenTarnoDoc);
    NavDialogOptions options;
    NavGetDefaultDialogOptions(&options);
    options.preferenceKey = 1;
    options.dialogOptionFlags |= kNavDontAutoTranslate;
    if (import) options.dialogOptionFlags &= ~static_cast<NavDialogOptionFlags>(kNavAllowMultipleFiles);
    NavReplyRecord reply = {};
    OSErr status = NavGetFile(nullptr, &reply, &options, eventProc, nullptr, filter, nullptr, nullptr);
    DisposeNavEventUPP(eventProc);
    DisposeNavObjectFilterUPP(filter);
    if (status == userCanceledErr) return noErr;
    if (status != noErr || !reply.validRecord) {
        if (reply.validRecord) NavDisposeReply(&reply);
        return status;
    }
    if (reply.translationNeeded) {
        OSErr translated = NavTranslateFile(&reply, kNavTranslateCopy);
        if (translated != noErr) {
            ReportTranslationFailure(translated);
            NavDisposeReply(&reply);
            return translated;
        }
    }
    long count = 0;
    if (AECountItems(&reply.selection, &count) != noErr) count = 0;
    for (long i = 1; i <= count; ++i) {
        FSSpec file;
        AEKeyword keyword = 0;
        DescType actualType = 0;
        size_t actualSize = 0;
        if (OSErr got = AEGetNthPtr(&reply.selection, i, typeFSS, &keyword, &actualType, &file, sizeof file, &actualSize);
            got != noErr) {
            SendCharMessage("@ chosen item is no file", static_cast<long>(got));
            continue;
        }
        FInfo info;
        if (OSErr got = FSpGetFInfo(&file, &info); got != noErr) {
            ReportUnopenableChoice(&file, got);
            continue;
        }
        gImportInProgress = import ? 1 : 0;
        OSErr result = DoOpenBXFile(&file, &info);
        if (result == kOpenNothing && !import) ReportNoDocument(&file);
        else if (result != noErr) SendCharMessage(import ? "@ import open" : "@ open", static_cast<long>(result));
    }
    NavDisposeReply(&reply);
    return noErr;
}

} // namespace

void myOFEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters, void* userData)
{
    if (selector != kNavCBEvent || userData || !parameters || !TheGlobalApplicationClass) return;
    EventRecord* event = parameters->eventData.eventDataParms.event;
    if (!event || (event->what != updateEvt && event->what != activateEvt)) return;
    WindowRef window = reinterpret_cast<WindowRef>(event->message);
    BaseWindow* object = nullptr;
    if (!TheApplicationMenus()->GetObjectFromWindow(window, &object) || !object) return;
    if (event->what == updateEvt) {
        CGrafPtr port = GetWindowPort(window);
        RgnHandle visible = NewRgn();
        GetPortVisibleRegion(port, visible);
        if (!EmptyRgn(visible)) {
            SetPort(port);
            object->Update(*event);
        }
        DisposeRgn(visible);
    } else if (event->modifiers & activeFlag) {
        object->Activate(*event);
    } else {
        object->Deactivate(*event);
    }
}

Boolean myOFFilterProcOpenTarnoDoc(AEDesc* item, void* info, void*, NavFilterModes)
{
    FSSpec file;
    if (ShownWhateverItHolds(item, info, &file)) return true;
    long kind = 0;
    return IsThisVAV_ViewerOrA_DB(&file, &kind) != 0;
}

Boolean myOFFilterProc(AEDesc* item, void* info, void*, NavFilterModes)
{
    FSSpec file;
    if (ShownWhateverItHolds(item, info, &file)) return true;
    return !IsThisAPDFFile(&file);
}

OSStatus ApplicationCommands::DoOpenDocument() { return ChooseAndOpen(false); }

OSStatus ApplicationCommands::DoWindowImport() { return ChooseAndOpen(true); }
