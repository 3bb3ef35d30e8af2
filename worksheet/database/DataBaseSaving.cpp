// Closing and saving the database window, and its two writers.
//
// Both writers go through SafeReplaceFile: the database is written into a temporary file
// beside the target, which replaces the target only after a clean, flushed write. A failed
// write leaves the old file byte for byte, answers a non-zero status and keeps the window
// marked as changed. Saving then writes every changed worksheet node that is not open in a
// window into its own file (a worksheet window writes its own node when it saves).
#include "worksheet/database/BXDataBaseWindow.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/CoreText.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"

#include <vector>

namespace {
void TellTheWriteFailed()
{
    AlertTheUserWithThisMessage("Quorel was unable to write this file.  Check the file's permissions and the room "
                                "left on its disk.",
                                "We recommend you save a copy of your work to another file.");
}
} // namespace

int BXDataBaseWindow::HaveYouGotAnAssociatedFile() { return root ? root->HaveYouGotAnAssociatedFile() : 0; }

int BXDataBaseWindow::FillInYourAssociatedFile(FSSpec* spec)
{
    if (!spec || !root || !root->HaveYouGotAnAssociatedFile() || !root->GetDatabaseFFSpec()) return 0;
    *spec = *root->GetDatabaseFFSpec();
    return 1;
}

int BXDataBaseWindow::IsThisFileInUseByYouSoetSnuppa(FSSpec* spec)
{
    if (!spec || !root) return 0;
    FSSpec own = {};
    if (FillInYourAssociatedFile(&own) && AreTheFilesTheSame(&own, spec)) return 1;
    return root->IsThisFilePartOfYourDataBase(spec);
}

int BXDataBaseWindow::SaveAllDirtyDataBaseNodes() { return root ? root->SaveAllDirtyDataBaseNodes() : 0; }

int BXDataBaseWindow::WriteTheChangedClosedNodes()
{
    if (!root || root->SaveAllDirtyDataBaseNodes()) return 1;
    AlertTheUserWithThisMessage("A changed worksheet of the database could not be written to its file.",
                                "The database keeps the changes; save again once the file can be written.");
    SetWindowHasUnsavedChanges(1);
    return 0;
}

int BXDataBaseWindow::OKToCloseTheWindow()
{
    ApplicationMessageHub* app = TheApplicationMessageHub();
    if (app && dataView && !app->OKToClose(dataView)) {
        if (platformWindow) SelectWindow(platformWindow);
        return 0;
    }
    // The worksheet windows opened from the tree go with it: each is asked first, so an edit
    // made in one is neither lost unasked nor kept from its file.
    if (!CloseTheWorksheetWindowsOfTheTree()) {
        if (platformWindow) SelectWindow(platformWindow);
        return 0;
    }
    if (!AreThereAnyUnsavedChanges()) return 1;
    if (platformWindow) SelectWindow(platformWindow);
    // A failed save keeps the window with its edits and its unsaved mark.
    if (!AskToSaveChangesBeforeClosing(GetThefileTypeToSave())) return 0;
    if (GetTheNavigationUserActionResult() == kNavAnswerSave && !WriteTheChangedClosedNodes()) return 0;
    if (TheNavigationDialogRef) SendCharMessage("TheNavigationDialogRef should be NULL here");
    if (TheeventUPP) SendCharMessage("TheeventUPP should be NULL here");
    return 1;
}

int BXDataBaseWindow::CloseTheWorksheetWindowsOfTheTree()
{
    ApplicationCommands* app = TheGlobalApplicationClass ? TheApplicationCommands() : nullptr;
    if (!root || (app && app->IsQuitWithoutSaveInProgress())) return 1;
    // The open nodes are listed first: a window that closes changes its node.
    std::vector<BXDataBaseNode*> open;
    auto walk = [&open](auto& self, BXDataBaseNode* folder) -> void {
        for (long i = 0; i < folder->GetNumberOfChildNodes(); ++i) {
            BXDataBaseNode* c = folder->GetChildNodeNumber(i);
            if (!c) continue;
            if (c->TypeOfNode() == kNodeFolder) self(self, c);
            else if (c->TypeOfNode() == kNodeWorksheetFile && c->AreYouOpenedInAWorksheetWindow() &&
                     c->GetTheVoidBaseWindowPointer())
                open.push_back(c);
        }
    };
    walk(walk, root);
    for (BXDataBaseNode* node : open) {
        auto* window = static_cast<BaseWindow*>(node->GetTheVoidBaseWindowPointer());
        if (!window) continue;
        if (app && window->GetWindowPtr()) {
            if (!app->CloseAnyWindow(window->GetWindowPtr())) return 0;
        } else {
            if (!window->OKToCloseTheWindow()) return 0;
            delete window;
        }
    }
    return 1;
}

void BXDataBaseWindow::DoWindowSave()
{
    FSSpec file = {};
    if (FillInYourAssociatedFile(&file)) {
        if (WriteExistingFile(&file) != noErr) {
            TellTheWriteFailed();
            DoWindowSaveAs();
        } else {
            SetWindowHasUnsavedChanges(0);
        }
    } else {
        DoWindowSaveAs();
        if (AreThereAnyUnsavedChanges()) return;
    }
    WriteTheChangedClosedNodes();
}

void BXDataBaseWindow::DoWindowSaveAs()
{
    RunTheSaveAsSheet(GetThefileTypeToSave());
    if (root) root->ChangeName(GetPointerToWindowTitle());
}

void BXDataBaseWindow::ChangeAllRootNames(StringPtr name, FSSpec* file)
{
    if (root) {
        if (file)
            root->TakeACopyOfTheFSSpec(file);
        else
            root->ForgetTheFSSpec();
    }
    BaseWindow::ChangeAllRootNames(name, file);
    if (root) root->ChangeName(GetPointerToWindowTitle());
}

int BXDataBaseWindow::WriteTheDatabase(FSSpec* file)
{
    if (!root || !file || !file->path[0]) return paramErr;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    // Lent to the writer for this call, never handed over.
    record.pageFormat = flattenedPageFormat;
    record.colorIndex = colourNumber;
    record.markerNumber = markerNumber;
    record.markerSize = markerSize;
    int written = 0;
    const OSErr status = SafeReplaceFile(file->path, [&](int refNum) {
        written = root->SaveDataBase(refNum, &record) == 1 ? 1 : 0;
        return written;
    });
    if (status == noErr) {
        SendCharMessage("File (db) Saved");
        FInfo info = {};
        FSpGetFInfo(file, &info);
        info.fdType = GetFileTypeForDatabase();
        info.fdCreator = GetAppCreator();
        FSpSetFInfo(file, &info);
        EnsureThisCreatorForThisFile(file, GetAppCreator());
        return noErr;
    }
    SendCharMessage("File Save failed db");
    SetWindowHasUnsavedChanges(1);
    return status != noErr ? status : ioErr;
}

int BXDataBaseWindow::WriteNewFile(FSSpec* file)
{
    if (!root || !file) return paramErr;
    // Members are stored relative to the database file: the root has the new file while
    // it is written, and gets its old one back when the write fails.
    FSSpec old = {};
    const int hadFile = FillInYourAssociatedFile(&old);
    root->TakeACopyOfTheFSSpec(file);
    SetOwnerBaseWindow();
    const int status = WriteTheDatabase(file);
    if (status != noErr) {
        if (hadFile)
            root->TakeACopyOfTheFSSpec(&old);
        else
            root->ForgetTheFSSpec();
    }
    return status;
}

int BXDataBaseWindow::WriteExistingFile(FSSpec* file)
{
    if (!root) return 1;
    SendCharMessage("Ready to save file");
    return WriteTheDatabase(file);
}
