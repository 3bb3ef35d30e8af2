// Saving through the save-changes and Save As sheets: the members every window has for
// them, their two callbacks, the proposed names with their extensions, and the writing of
// a chosen file.
//
// Both sheets are window-modal. Creating one answers -1 (running) unless the answer came
// at once; the caller then waits in WaitForTheNavigationAnswer, whose events go through
// HandleModalEvent while the callbacks record the answer. The Save As callback writes the
// file itself, from inside the sheet's user action.
//
// Writing keeps the old file: the base class creates no file and deletes none. It retitles
// the window after the chosen file (writers may store the new name), hands the file to the
// window's WriteNewFile, which writes through SafeReplaceFile, and on a failed write puts
// back the old title and file, leaves the unsaved mark, records Cancel so the window stays
// open, and tells the user. The reply is then disposed of without completing the save, so
// the platform puts back a replaced file it had kept aside. A file that another window
// holds is refused before anything changes.
#include "app/window/BaseWindow.h"

#include "app/window/WindowServices.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/QuickDraw.h"

#include <glib.h>

#include <cstring>
#include <string>

namespace {

// The extension a file type's proposed name ends in; null for types without one.
const char* ExtensionOfFileType(unsigned long fileType)
{
    switch (fileType) {
    case 'BQWS': return ".qws";   // worksheet
    case 'BXQv': return ".qvi";   // viewer
    case 'BXDB': return ".db";    // database
    case 'BXSS': return ".ws";    // older worksheet type
    case 'BXVT': return ".vie";   // older-line viewer
    default: return nullptr;
    }
}

// The other extension a name of the same kind of document may already end in: a viewer's
// title ends in ".qvi" whichever of the two viewer types it is saved as, and a worksheet's
// in ".qws"; null when the type has no twin.
const char* TwinExtensionOfFileType(unsigned long fileType)
{
    switch (fileType) {
    case 'BXQv': return ".vie";
    case 'BXVT': return ".qvi";
    case 'BQWS': return ".ws";
    case 'BXSS': return ".qws";
    default: return nullptr;
    }
}

bool EndsWithExtension(const std::string& text, const char* extension)
{
    const size_t length = extension ? std::strlen(extension) : 0;
    return length && text.size() >= length && g_ascii_strcasecmp(text.c_str() + text.size() - length, extension) == 0;
}

// A save name is at most 255 bytes of UTF-8.
constexpr size_t kLongestFileName = 255;

void ReleaseIfSet(CFStringRef text)
{
    if (text) CFRelease(text);
}

// The length-prefixed form of a UTF-8 text, cut at a character boundary.
void PascalFromUTF8(const char* text, Str255 out)
{
    const std::string_view view(text ? text : "");
    const size_t length = UTF8CutLength(view, kLongestFileName);
    out[0] = static_cast<unsigned char>(length);
    std::memcpy(out + 1, view.data(), length);
}

// The answer a sheet's user action stands for; -1 for an action that answers nothing.
int AnswerOfTheAction(NavUserAction action)
{
    switch (action) {
    case kNavUserActionCancel: return kNavAnswerCancel;
    case kNavUserActionSaveChanges: return kNavAnswerSave;
    case kNavUserActionDontSaveChanges:
    case kNavUserActionDiscardChanges: return kNavAnswerDontSave;
    default: return -1;
    }
}

bool IsFinalAnswer(int answer, int saveAsSheet)
{
    return answer == kNavAnswerDontSave || answer == kNavAnswerSave || answer == kNavAnswerCancel ||
           (saveAsSheet && answer == kNavAnswerNewFolder);
}

// An event that arrives while a sheet is up: updates and activations of our windows are
// served, so the windows behind the sheet keep drawing; a disk event goes to the
// application.
void PassOnSheetEvent(NavCBRec* parameters)
{
    EventRecord* event = parameters ? parameters->eventData.eventDataParms.event : nullptr;
    if (!event) return;
    if (event->what == diskEvt) {
        WindowServiceHandleDiskInsert(event);
        return;
    }
    if (event->what != updateEvt && event->what != activateEvt) return;
    WindowRef window = event->window ? event->window : reinterpret_cast<WindowRef>(event->message);
    BaseWindow* object = WindowServiceObjectOfWindow(window);
    if (!object) return;
    if (event->what == activateEvt) {
        if (event->modifiers & activeFlag) object->Activate(*event);
        else object->Deactivate(*event);
        return;
    }
    CGrafPtr port = object->GetBaseWindowPort();
    if (!port) return;
    RgnHandle visible = NewRgn();
    if (!visible) return;
    GetPortVisibleRegion(port, visible);
    const bool shown = !EmptyRgn(visible);
    DisposeRgn(visible);
    if (!shown) return;
    SetPort(port);
    object->Update(*event);
}

} // namespace

// ---- the dialog members ------------------------------------------------------------------------

void BaseWindow::DisposeAndNULLTheNavigationDialogRef()
{
    if (!TheNavigationDialogRef) {
        SendCharMessage("BUG dispose NULL Navref");
        return;
    }
    NavDialogDispose(TheNavigationDialogRef);
    TheNavigationDialogRef = nullptr;
}

void BaseWindow::DisposeAndNULLTheeventUPP()
{
    if (!TheeventUPP) {
        SendCharMessage("BUG dispose NULL eventUPP");
        return;
    }
    DisposeNavEventUPP(TheeventUPP);
    TheeventUPP = nullptr;
}

void BaseWindow::BaseWindowNavigationUserAction(int code)
{
    if (code == 1000) {
        // No caller asks for this; it only marks the end.
        navigationEnded = 1;
        Core_Sys_Beep(100);
        SendCharMessage("@ Nav 1000");
        return;
    }
    navigationResult = code;
}

void BaseWindow::BaseWindowNavigationDialogHasTerminated()
{
    navigationEnded = 1;
}

// ---- the proposed name -----------------------------------------------------------------------

// The associated file's name, else the window's title, else the stored name.
static CFStringRef CreateProposedDocumentName(BaseWindow* window, const char* storedName)
{
    if (CFStringRef name = window->CreateCFStringFileNameIfPossible()) return name;
    if (window->GetWindowPtr())
        if (CFStringRef title = window->CreateCFStringForWindowTitle()) return title;
    return CFStringCreateWithCString(nullptr, storedName ? storedName : "", kCFStringEncodingUTF8);
}

void BaseWindow::ProcessFileNameForFileExtensions(CFStringRef* name, unsigned long fileType)
{
    if (!name || !*name) return;
    const char* extension = ExtensionOfFileType(fileType);
    if (!extension) return;
    const std::string text = PlatformCFStringUTF8(*name);
    const size_t extensionLength = std::strlen(extension);
    // A name that already ends in its kind's extension keeps it (not "Chart.qvi.vie").
    if (EndsWithExtension(text, extension) || EndsWithExtension(text, TwinExtensionOfFileType(fileType))) return;
    // A name with its extension still fits a file name.
    const size_t keep = UTF8CutLength(text, kLongestFileName - extensionLength);
    CFStringRef extended = PlatformCFStringCreateWithUTF8(text.substr(0, keep) + extension);
    if (!extended) return;
    CFRelease(*name);
    *name = extended;
}

// ---- the sheets ---------------------------------------------------------------------------

// The steps both sheets share: the options with the proposed name (with the type's
// extension for Save As), the sheet made and run, and the answer when it came at once.
int BaseWindow::OpenTheSheet(int saveAsSheet, unsigned long fileType)
{
    NavDialogCreationOptions options;
    if (NavGetDefaultDialogCreationOptions(&options) != noErr) return kNavAnswerDontSave;
    if (TheeventUPP) {
        DisposeAndNULLTheeventUPP();
        if (saveAsSheet) SendCharMessage("Should be NULL");
    }
    TheeventUPP = NewNavEventUPP(saveAsSheet ? SaveAsOrCancelUPP : myNavSaveChangesEventProc);

    CFStringRef clientName = CFStringCreateWithCString(nullptr, "Quorel", kCFStringEncodingUTF8);
    CFStringRef fileName = CreateProposedDocumentName(this, title);
    if (saveAsSheet) ProcessFileNameForFileExtensions(&fileName, fileType);
    auto releaseNames = [&]() {
        ReleaseIfSet(clientName);
        ReleaseIfSet(fileName);
    };
    options.clientName = clientName;
    options.saveFileName = fileName;
    options.modality = kWindowModalityWindowModal;
    options.parentWindow = platformWindow;
    if (TheNavigationDialogRef) {
        SendCharMessage("TheNavigationDialogRef should be NULL here");
        DisposeAndNULLTheNavigationDialogRef();
    }
    const NavAskSaveChangesAction action =
        WindowServiceIsQuitInProgress() ? kNavSaveChangesQuittingApplication : kNavSaveChangesClosingDocument;
    const OSStatus made =
        saveAsSheet ? NavCreatePutFileDialog(&options, static_cast<OSType>(fileType), GetAppCreator(), TheeventUPP, this,
                                             &TheNavigationDialogRef)
                    : NavCreateAskSaveChangesDialog(&options, action, TheeventUPP, this, &TheNavigationDialogRef);
    if (made != noErr) {
        releaseNames();
        DisposeAndNULLTheeventUPP();
        TheNavigationDialogRef = nullptr;
        SendCharMessage(saveAsSheet ? "SaveMyFileAsOrCancel  err" : "CreateAskSav  err");
        return kNavAnswerCancel;
    }
    navigationResult = kNavAnswerRunning;
    navigationEnded = 0;
    if (NavDialogRun(TheNavigationDialogRef) != noErr) {
        releaseNames();
        DisposeAndNULLTheNavigationDialogRef();
        DisposeAndNULLTheeventUPP();
        SendCharMessage(saveAsSheet ? "SaveMyFileAsOrCancel run err" : "Navdialog run err");
        return kNavAnswerCancel;
    }
    releaseNames();
    if (navigationEnded && IsFinalAnswer(navigationResult, saveAsSheet)) {
        DisposeAndNULLTheNavigationDialogRef();
        DisposeAndNULLTheeventUPP();
        return navigationResult;
    }
    return kNavAnswerRunning;
}

// ---- the save-changes sheet ----------------------------------------------------------------

int BaseWindow::WhatShallIDoWithMyFile() { return OpenTheSheet(0, 0); }

void BaseWindow::myNavSaveChangesEventProc(NavEventCallbackMessage selector, NavCBRec* parameters, void* data)
{
    auto* window = static_cast<BaseWindow*>(data);
    if (!window) {
        SendCharMessage("Crap passed to callback");
        return;
    }
    switch (selector) {
    case kNavCBTerminate:
    case kNavCBUserAction: {
        const int answer = AnswerOfTheAction(parameters ? parameters->userAction : kNavUserActionNone);
        if (answer >= 0) window->BaseWindowNavigationUserAction(answer);
        window->BaseWindowNavigationDialogHasTerminated();
        break;
    }
    case kNavCBEvent: PassOnSheetEvent(parameters); break;
    default: break;
    }
}

int BaseWindow::AcceptToSaveTheFile()
{
    SetApplicationInModalWhatToDoState();
    if (WhatShallIDoWithMyFile() == kNavAnswerRunning) {
        WaitForTheNavigationAnswer(0);
        if (TheNavigationDialogRef) DisposeAndNULLTheNavigationDialogRef();
        if (TheeventUPP) DisposeAndNULLTheeventUPP();
    }
    ReleaseApplicationInModalWhatToDoState();
    if (TheNavigationDialogRef) SendCharMessage("TheNavigationDialogRef should be NULL here q");
    if (TheeventUPP) SendCharMessage("TheeventUPP should be NULL here e");
    return navigationResult == kNavAnswerSave ? 1 : 0;
}

// ---- the Save As sheet -------------------------------------------------------------------------

int BaseWindow::SaveMyFileAsOrCancel(unsigned long fileType) { return OpenTheSheet(1, fileType); }

void BaseWindow::SaveAsOrCancelUPP(NavEventCallbackMessage selector, NavCBRec* parameters, void* data)
{
    auto* window = static_cast<BaseWindow*>(data);
    if (!window) {
        SendCharMessage("Crap passed to callback");
        return;
    }
    const NavUserAction action = parameters ? parameters->userAction : kNavUserActionNone;
    switch (selector) {
    case kNavCBUserAction:
        switch (action) {
        case kNavUserActionCancel: window->BaseWindowNavigationUserAction(kNavAnswerCancel); break;
        case kNavUserActionSaveAs:
            if (window->ExecuteSaveAs() != noErr) {
                // The document is not on disk: the window stays open with its unsaved mark.
                SendCharMessage("Save as err");
                window->BaseWindowNavigationUserAction(kNavAnswerCancel);
            } else {
                window->SetWindowHasUnsavedChanges(0);
                window->BaseWindowNavigationUserAction(kNavAnswerSave);
            }
            break;
        case kNavUserActionNewFolder: window->BaseWindowNavigationUserAction(kNavAnswerNewFolder); break;
        case kNavUserActionDontSaveChanges:
        case kNavUserActionDiscardChanges: window->BaseWindowNavigationUserAction(kNavAnswerDontSave); break;
        default: break;
        }
        break;
    case kNavCBTerminate: {
        // A Save As sheet that ends without an action was cancelled.
        const int answer = action == kNavUserActionNone ? kNavAnswerCancel : AnswerOfTheAction(action);
        if (answer >= 0) window->BaseWindowNavigationUserAction(answer);
        window->BaseWindowNavigationDialogHasTerminated();
        break;
    }
    case kNavCBEvent: PassOnSheetEvent(parameters); break;
    default: break;
    }
}

void BaseWindow::WaitForTheNavigationAnswer(int saveAsSheet)
{
    while (TheNavigationDialogRef && !(navigationEnded && IsFinalAnswer(navigationResult, saveAsSheet))) {
        if (navigationEnded) {
            // Ended without an answer of its kind: nothing was saved.
            navigationResult = kNavAnswerCancel;
            break;
        }
        EventRecord event = {};
        if (WaitNextEvent(everyEvent, &event, 1, nullptr)) HandleModalEvent(&event);
    }
}

// ---- writing the chosen file ---------------------------------------------------------------------

int BaseWindow::ExecuteSaveAs()
{
    if (!TheNavigationDialogRef) return noErr;
    NavReplyRecord reply;
    OSStatus status = NavDialogGetReply(TheNavigationDialogRef, &reply);
    if (status != noErr) return status;
    AEDesc folder;
    AEInitializeDesc(&folder);
    int saved;
    if (AECoerceDesc(&reply.selection, typeFSRef, &folder) == noErr) {
        saved = DoFSRefSave(&reply);
        AEDisposeDesc(&folder);
    } else {
        saved = DoFSSpecSave(&reply);
    }
    const OSErr disposed = NavDisposeReply(&reply);
    return saved != noErr ? saved : disposed;
}

// Tells the user that the document was not saved. An alert's text holds 255 bytes, as a
// file name may: a long name keeps its beginning and its end around an ellipsis, so that
// the message still says that the save failed. The explanation ends with the reason the
// system gave, where the status names one a user can act on (a full disk, no permission).
static void TellTheUserTheDocumentWasNotSaved(const unsigned char* name, const char* explanation, OSErr status)
{
    const std::string before = "The document \u201C", after = "\u201D could not be saved.";
    std::string leaf(reinterpret_cast<const char*>(name + 1), name[0]);
    const size_t room = kLongestFileName - before.size() - after.size();
    if (leaf.size() > room) {
        const std::string ellipsis = "\u2026";
        const size_t keep = room - ellipsis.size();
        const size_t head = UTF8CutLength(leaf, keep / 2);
        size_t tail = leaf.size() - (keep - head);
        while (tail < leaf.size() && (static_cast<unsigned char>(leaf[tail]) & 0xC0) == 0x80) ++tail;
        leaf = leaf.substr(0, head) + ellipsis + leaf.substr(tail);
    }
    const std::string message = before + leaf + after;
    AlertTheUserWithThisMessage(message.c_str(), PlatformExplanationWithTheReason(explanation, status).c_str());
}

// A viewer's writers tell the user of a failed save themselves, with the reason the system
// gave, and answer a code of their own (-43 whatever the cause), not the system's status: a
// second alert would repeat the first, and read that code as a folder gone.
static bool WritersTellTheirOwnFailures(BaseWindow* window) { return window->GetWindowType() == kWindowTypeViewer; }

// The document into the chosen file: retitled first, written, and on failure the old title
// and file back and the user told. 0, or the writer's failure.
static int WriteTheDocumentIntoTheChosenFile(BaseWindow* window, FSSpec* file, OSType fileType)
{
    // Two windows on one file would each overwrite the other's work when saved: a file that
    // another window holds is refused, as Open refuses it, and both are left as they were.
    if (WindowServiceFileIsOpenInAnotherWindow(file, window)) {
        TellTheUserTheDocumentWasNotSaved(file->name, "A file of that name is open in another window. Choose "
                                                      "another name, or close that window first.",
                                          noErr);
        return fBsyErr;
    }
    Str255 oldName;
    PascalFromUTF8(window->GetPointerToWindowTitle(), oldName);
    FSSpec oldFile = {};
    const int hadFile = window->FillInYourAssociatedFile(&oldFile);

    Str255 newName;
    std::memcpy(newName, file->name, static_cast<size_t>(file->name[0]) + 1);
    window->ChangeAllRootNames(newName, file);
    const int status = window->WriteNewFile(file);
    if (status != noErr) {
        window->ChangeAllRootNames(oldName, hadFile ? &oldFile : nullptr);
        window->DoWriteAlert(static_cast<short>(status));
        if (!WritersTellTheirOwnFailures(window))
            TellTheUserTheDocumentWasNotSaved(newName, "Any file of that name was left as it was.",
                                              static_cast<OSErr>(status));
        return status;
    }
    FInfo info = {};
    FSpGetFInfo(file, &info);
    info.fdType = fileType;
    info.fdCreator = GetAppCreator();
    FSpSetFInfo(file, &info);
    // The retitling came before the write, when a new file did not exist yet and so could not
    // be recorded; now it does.
    WindowServiceFileSavedUnderANewName(file, window->GetWindowType());
    return noErr;
}

// The reply's file written and the save completed: 0, or the failure's status. A reply
// whose selection does not coerce to the given type is that failure; one without a name
// writes nothing.
static OSErr SaveToTheReplysFile(BaseWindow* window, NavReplyRecord* reply, DescType folderType, bool haveName,
                                 OSType fileType)
{
    if (!reply) return paramErr;
    AEDesc folder;
    AEInitializeDesc(&folder);
    OSErr status = AECoerceDesc(&reply->selection, folderType, &folder);
    if (status != noErr) return status;
    const std::string path = haveName ? PlatformReplySavePath(reply) : std::string();
    FSSpec file;
    if (!path.empty()) {
        status = FSPathMakeFSSpec(path.c_str(), &file);
        if (status == noErr || status == fnfErr) {
            status = static_cast<OSErr>(WriteTheDocumentIntoTheChosenFile(window, &file, fileType));
            if (status == noErr) status = NavCompleteSave(reply, kNavTranslateInPlace);
        } else {
            // A folder gone since the sheet chose it, or a name the disk cannot hold: nothing
            // was written, and the user is told why.
            Str255 leaf;
            PascalFromUTF8(path.substr(path.find_last_of('/') + 1).c_str(), leaf);
            TellTheUserTheDocumentWasNotSaved(leaf, "Any file of that name was left as it was.", status);
        }
    }
    AEDisposeDesc(&folder);
    return status;
}

int BaseWindow::DoFSRefSave(NavReplyRecord* reply)
{
    return SaveToTheReplysFile(this, reply, typeFSRef, true, GetThefileTypeToSave());
}

int BaseWindow::DoFSSpecSave(NavReplyRecord* reply)
{
    const bool named = TheNavigationDialogRef && NavDialogGetSaveFileName(TheNavigationDialogRef);
    return SaveToTheReplysFile(this, reply, typeFSS, named, GetThefileTypeToSave());
}

void BaseWindow::DoWriteAlert(short) { SendCharMessage("@ Write alert"); }

int BaseWindow::SaveFileAsToCurrentAppleScriptDirectory(char* name, FSSpec* spec, FSRef* folder)
{
    if (!name || !folder) return 1;
    // A "/" would name a folder: it stands for itself in the file's name as ":".
    std::string leaf = name;
    for (char& c : leaf)
        if (c == '/') c = ':';
    if (leaf.empty() || leaf == "." || leaf == ".." || !IsValidUTF8(leaf)) return 1;
    leaf = leaf.substr(0, UTF8CutLength(leaf, kLongestFileName));
    std::string path = folder->path;
    path += (path.empty() || path.back() != '/') ? "/" + leaf : leaf;
    FSSpec file;
    const OSErr made = FSPathMakeFSSpec(path.c_str(), &file);
    if (made != noErr && made != fnfErr) return 0;
    if (WriteTheDocumentIntoTheChosenFile(this, &file, GetWindowsFileType()) != noErr) return 1;
    if (spec) *spec = file;
    SetWindowHasUnsavedChanges(0);
    return 0;
}

// ---- the contract of document windows --------------------------------------------------------------

int BaseWindow::RunTheSaveAsSheet(OSType fileType)
{
    const int answer = SaveMyFileAsOrCancel(fileType);
    if (answer != kNavAnswerRunning) return answer;
    WaitForTheNavigationAnswer(1);
    if (TheNavigationDialogRef) DisposeAndNULLTheNavigationDialogRef();
    if (TheeventUPP) DisposeAndNULLTheeventUPP();
    return navigationResult;
}

int BaseWindow::SaveToTheAssociatedFile()
{
    FSSpec file = {};
    if (!FillInYourAssociatedFile(&file)) return 0;
    const int status = WriteExistingFile(&file);
    if (status != noErr) {
        DoWriteAlert(static_cast<short>(status));
        if (!WritersTellTheirOwnFailures(this))
            TellTheUserTheDocumentWasNotSaved(file.name, "The file was left as it was.", static_cast<OSErr>(status));
        return 0;
    }
    SetWindowHasUnsavedChanges(0);
    return 1;
}

int BaseWindow::AskWhatToDoWithMyFileAndWait()
{
    SetApplicationInModalWhatToDoState();
    int answer = WhatShallIDoWithMyFile();
    if (answer == kNavAnswerRunning) {
        WaitForTheNavigationAnswer(0);
        if (TheNavigationDialogRef) DisposeAndNULLTheNavigationDialogRef();
        if (TheeventUPP) DisposeAndNULLTheeventUPP();
        answer = navigationResult;
    }
    ReleaseApplicationInModalWhatToDoState();
    return answer;
}

int BaseWindow::AskToSaveChangesBeforeClosing(OSType saveAsType)
{
    const int answer = AskWhatToDoWithMyFileAndWait();
    if (answer == kNavAnswerDontSave) return 1;
    if (answer != kNavAnswerSave) return 0;
    FSSpec file = {};
    if (FillInYourAssociatedFile(&file)) return SaveToTheAssociatedFile();
    return RunTheSaveAsSheet(saveAsType) == kNavAnswerCancel ? 0 : 1;
}
