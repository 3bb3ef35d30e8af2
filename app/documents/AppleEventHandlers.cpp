// The open-documents, open-application and reopen events.
#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/documents/Documents.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "platform/files/Files.h"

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
            gImportInProgress = IsForeignFile(&file, info) ? 1 : 0;
            OSErr result = DoOpenBXFile(&file, &info);
            if (result != noErr) SendCharMessage("@ odoc open", static_cast<long>(result));
        }
    }
    AEDisposeDesc(&list);
    return lastInfoStatus;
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
