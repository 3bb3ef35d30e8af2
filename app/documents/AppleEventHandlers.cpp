// The open-documents, open-application and reopen events.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/documents/Documents.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "platform/files/Files.h"

#include <string>

namespace {
// A file handed to the program from outside (named on the command line, opened with it
// from the desktop) that is none of its documents is imported, as the Import command does:
// the desktop offers the program for data files, and opening nothing and saying nothing
// left the user no clue. Its own documents, recognised by their data or by their type, open
// as they always do.
bool IsForeignFile(const FSSpec* file, const FInfo& info)
{
    long kind = 0;
    if (IsThisVAV_ViewerOrA_DB(file, &kind)) return false;
    switch (info.fdType) {
    case 'BXSS':
    case 'BXDB':
    case 'BXGT':
    case 'BXVT':
    case 'BXVS':
        return false;
    default:
        return true;
    }
}
} // namespace

OSErr MyHandleODOC(const AppleEvent* event, AppleEvent*, SRefCon)
{
    WeArePlanningToOpenAViewerAsTemplate = 0;
    AEDescList list;
    AEInitializeDesc(&list);
    OSErr status = AEGetParamDesc(event, keyDirectObject, typeAEList, &list);
    if (status != noErr) return status;
    long count = 0;
    status = AECountItems(&list, &count);
    if (status != noErr) {
        AEDisposeDesc(&list);
        return status;
    }
    OSErr lastInfoStatus = noErr;
    for (long i = 1; i <= count; ++i) {
        FSSpec file;
        AEKeyword keyword = 0;
        DescType actualType = 0;
        size_t actualSize = 0;
        OSErr itemStatus = AEGetNthPtr(&list, i, typeFSS, &keyword, &actualType, &file, sizeof file, &actualSize);
        if (itemStatus != noErr) {
            AEDisposeDesc(&list);
            return itemStatus;
        }
        FInfo info;
        lastInfoStatus = FSpGetFInfo(&file, &info);
        if (lastInfoStatus == noErr) {
            const bool foreign = IsForeignFile(&file, info);
            if (foreign && TheGlobalApplicationClass && TheGlobalApplicationClass->GetTheOpenImportDialog()) {
                // One import session at a time: this file's own starts when the one before ends.
                TheGlobalApplicationClass->GetTheFilesWaitingForImport().push_back(file);
                continue;
            }
            gImportInProgress = foreign ? 1 : 0;
            OSErr result = DoOpenBXFile(&file, &info);
            if (result != noErr) SendCharMessage("@ odoc open", static_cast<long>(result));
        }
    }
    AEDisposeDesc(&list);
    return lastInfoStatus;
}

void ImportTheNextFileWaiting()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // A workbook imports at once and a refused file is alerted: the next one then takes
    // its turn, until one opens a session of its own.
    while (app && !app->GetTheOpenImportDialog() && !app->GetTheFilesWaitingForImport().empty()) {
        FSSpec file = app->GetTheFilesWaitingForImport().front();
        app->GetTheFilesWaitingForImport().pop_front();
        FInfo info;
        if (OSErr got = FSpGetFInfo(&file, &info); got != noErr) {
            SendCharMessage("@ waiting import gone", static_cast<long>(got));
            AlertTheUserAboutTheFile(&file, "could not be imported.",
                                     got == fnfErr ? "It is no longer where it was." : "It cannot be read.");
            continue;
        }
        gImportInProgress = 1;
        OSErr result = DoOpenBXFile(&file, &info);
        if (result != noErr) SendCharMessage("@ waiting import", static_cast<long>(result));
    }
}

namespace {
// 1 a new worksheet, 2 a new database, 3 both, 0 nothing.
void CreateTheDocumentsAskedFor(int answer)
{
    if (answer == 1 || answer == 3) CreateNewWorksheetWindow();
    if (answer == 2 || answer == 3) CreateNewDatabaseWindow(0);
}
} // namespace

OSErr MyHandleOAPP(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass) CreateTheDocumentsAskedFor(TheApplicationPreferenceRecords()->AppleOpenApplicationEvent());
    return noErr;
}

OSErr MyHandleRAPP(const AppleEvent*, AppleEvent*, SRefCon)
{
    if (TheGlobalApplicationClass)
        CreateTheDocumentsAskedFor(TheApplicationCommands()->AppleReOpenApplicationEvent());
    return noErr;
}
