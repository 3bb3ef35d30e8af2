// The one way a document enters the program: recognise it by the tag its data begins
// with and by its Finder type, refuse a file that is open already, and make the window
// for its kind, or hand a foreign file to the importers.
#include "app/documents/Documents.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/BaseWindow.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/appearance/Appearance.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstring>
#include <new>

// DoOpenBXFile checks its arguments and the application object, then OpenRecognised weighs the
// file's type, its header and import mode to choose one path. Worksheets and databases get their
// model and window built here, while viewers and foreign data are handed to the application
// object. gImportInProgress is the shared state: a caller sets it just before the call,
// OpenRecognised may drop it for the program's own documents, and DoOpenBXFile resets it at the
// end. Failures come back as result codes, and whatever was built for the failed document is
// released before the return.
uint8_t gImportInProgress = 0;
int WeArePlanningToOpenAViewerAsTemplate = 0;

namespace {

bool TypeIsOneOf(OSType type, std::initializer_list<OSType> types)
{
    for (OSType t : types)
        if (t == type) return true;
    return false;
}

// Draws the front window at once, so that a document opened from a long read shows
// before the next event arrives.
void DrawTheFrontWindowNow()
{
    BaseWindow* front = FrontWindowObject();
    if (!front) return;
    // No update event has arrived, so a zeroed one is passed to satisfy Update.
    EventRecord empty = {};
    front->Update(empty);
    front->FlushPortBuffer();
}

// Builds from the inside out: sheet, view, then window. Ownership moves outward with each step, so
// each failure path deletes only the outermost objects not yet taken over.
OSErr OpenWorksheet(FSSpec* file, char* name)
{
    // The constructor reports through status, and zero means failure. Starting at 0 makes a
    // constructor that never sets it count as failed.
    int status = 0;
    BXDataSheet* sheet = new (std::nothrow) BXDataSheet(name, &status);
    if (!sheet || !status) {
        delete sheet;
        StopAlertAndCarryOn("cre tshe ");
        return kOpenModelFailed;
    }
    ComRecordBetweenWindowAndData transfer;
    // Must come before the read, because the failure paths dispose of the record's contents even
    // when BuildFileObject fails and Read never runs.
    InitComRecord(&transfer);
    if (!sheet->BuildFileObject(name, file) || !sheet->Read(&transfer)) {
        DisposeComRecordContents(&transfer);
        delete sheet;
        AlertTheUserWithThisMessage("The file could not be read.", name);
        return kOpenReadFailed;
    }
    BXVirtualDataBase* view = new (std::nothrow) BXVirtualDataBase();
    if (!view) {
        DisposeComRecordContents(&transfer);
        delete sheet;
        StopAlertAndCarryOn("cre virt");
        return kOpenViewFailed;
    }
    if (!view->InsertDataSheet(sheet, 1)) {
        // The view did not take the sheet, so each goes on its own.
        DisposeComRecordContents(&transfer);
        delete view;
        delete sheet;
        SendCharMessage("@ open ws insert");
        return kOpenInsertFailed;
    }
    sheet->SetYourNameFromFile();
    // Any nonzero value passes the test below, so -1000 counts as success unless the constructor
    // stores 0.
    status = -1000;
    BXTableWindow* window = new (std::nothrow) BXTableWindow(name, view, &status);
    if (!window || !status) {
        // A window that failed has not taken the view; the view owns the sheet.
        delete window;
        delete view;
        DisposeComRecordContents(&transfer);
        StopAlertAndCarryOn(window ? "cre tab wind 2" : "cre tab wind");
        return kOpenWindowFailed;
    }
    // The window takes over what the reader put into the record.
    window->InsertComRecordBetweenWindowAndDataInWindow(&transfer);
    WindowRef platformWindow = window->GetWindowPtr();
    // Both sizes must be present for the stored size to be used. With width 640 and height -1 the
    // stored width is ignored too, and the calculated minimum size applies.
    if (transfer.width != -1 && transfer.height != -1) {
        if (platformWindow) SizeWindow(platformWindow, transfer.width, transfer.height, true);
    } else {
        long width = 0, height = 0;
        if (window->CalculateMinimumSpreadsheetSize(&width, &height) && platformWindow)
            SizeWindow(platformWindow, static_cast<int32_t>(width), static_cast<int32_t>(height), true);
    }
    window->ShowTheWindow();
    // The file is reported only once a front window object exists. The second argument differs by
    // document: 4 here, 5 for a database, 6 for a viewer.
    if (FrontWindowObject()) TheGlobalApplicationClass->FileOpenedOrSavedAsOrSaved(file, 4, 0);
    return kOpenDone;
}

// Works the other way round from OpenWorksheet: the window comes first and supplies the container
// that reads the file. Failure paths therefore delete the window alone, never the container
// separately.
OSErr OpenDatabase(FSSpec* file, char* name)
{
    int status = 10;
    BXDataBaseWindow* window = new (std::nothrow) BXDataBaseWindow(name, file, &status);
    if (!window || !status) {
        delete window;
        StopAlertAndCarryOn("Could not Create new database");
        return kOpenWindowFailed;
    }
    BXDataBaseMainContainer* container = window->GetBXDataBaseMainContainer();
    ComRecordBetweenWindowAndData transfer;
    InitComRecord(&transfer);
    if (!container || !container->BuildFileObject(name, file) || !container->Read(&transfer)) {
        DisposeComRecordContents(&transfer);
        AlertTheUserWithThisMessage("A fatal error occured when opening the database.", "The database is corrupted.");
        delete window;
        return kOpenDatabaseReadFailed;
    }
    container->CheckdataBaseStructureIntegrity();
    window->InsertComRecordBetweenWindowAndDataInWindow(&transfer);
    container->CheckdataBaseStructureIntegrity();
    window->InstallDataBaseInWindowsDataBrowser();
    container->CheckdataBaseStructureIntegrity();
    container->SetOwnerBaseWindow(window);
    window->InstallWindowColorAndMarkerInMainContainer();
    window->SetExportStatePopup();
    window->ShowTheWindow();
    container->CheckdataBaseStructureIntegrity();
    // This test needs the database read in, and it runs after the window is shown. A clash
    // therefore removes a visible window, and the file is not reported as opened.
    if (!container->AreAllFilesInTheDatabaseUnique()) {
        AlertTheUserWithThisMessage("There are files in this database that are already in use by Quorel.",
                                    "Close this/these files / databases and try again.");
        delete window;
        return kOpenDatabaseFilesInUse;
    }
    DrawTheFrontWindowNow();
    TheGlobalApplicationClass->FileOpenedOrSavedAsOrSaved(file, 5, 0);
    return kOpenDone;
}

// kOpenDone here means that the file was handed to an importer. What the importer then made of it
// is not reported back.
OSErr Import(FSSpec* file, OSType type)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // These types are refused on the type alone, before the content is looked at.
    if (TypeIsOneOf(type, {'XLS3', 'XLS4', 'XLS ', 'BINA'})) {
        AlertTheUserWithThisMessage(
            "This file is tagged by the OS as a pre-Excel 95 File (not supported by Quorel).",
            "Save the file in Excel 95 or higher format and try again.");
        return kOpenOlderExcelFile;
    }
    if (TypeIsOneOf(type, {'XLS5', 'XLS8'})) {
        if (app->IsThisAValidExcelFile(file)) {
            app->ImportExcelFile(file);
        } else {
            AlertTheUserWithThisMessage("This File is tagged by the System as an Excel 95, or younger File",
                                        "However, it does not contain valid Excel 95+ data !");
            // After the alert the file still gets an import session, with the same argument 1 as
            // the fallback for unidentified data below.
            app->InitializeImportSession(file, 1);
        }
        return kOpenDone;
    }
    // The type says nothing useful here, so content decides: Excel first, then shape file, then
    // the general session. A 'TEXT' file that is neither ends in the last branch.
    if (app->IsThisAValidExcelFile(file))
        app->ImportExcelFile(file);
    else if (app->IsThisAValidArcViewShapeFile(file))
        app->InitializeImportSession(file, 8);
    else
        app->InitializeImportSession(file, 1);
    return kOpenDone;
}

OSErr OpenRecognised(FSSpec* file, FInfo* info, char* name)
{
    const OSType type = info->fdType;
    long kind = 0;
    // kind is meaningful only when the header was recognised, which is why later tests check both
    // together.
    const int recognised = IsThisVAV_ViewerOrA_DB(file, &kind) != 0;

    // One of three things is enough to pass: a listed type, import mode or a recognised header.
    // 'BXVS' is not listed, so its template branch is reached only outside import mode and without
    // a recognised header.
    if (!TypeIsOneOf(type, {'TEXT', 'BXSS', 'BXDB', 'BXGT', 'BXVT'}) && !gImportInProgress && !recognised) {
        if (type == 'BXVS') {
            BaseWindow* front = FrontWindowObject();
            if (front && front->GetWindowType() == 1) {
                front->DoViewerLoadViewerTemplateAttributes(file);
                return kOpenDone;
            }
            AlertTheUserWithThisMessage("This is a stationery file.",
                                        "This file can only be imported from an existing viewer.");
            return kOpenStationeryWithoutViewer;
        }
        AlertTheUserWithThisMessage("The file was not recognized by Quorel.",
                                    "Neither the content nor the file TYPE was recognized!");
        return kOpenNotRecognised;
    }
    // Checked before the import branch, so a file already open as a document cannot be imported
    // either.
    if (TheGlobalApplicationClass->IsSourceOrDataBaseOrViewerFileAlreadyInUse(name, file)) {
        AlertTheUserWithThisMessage("The file is already in use by Quorel.",
                                    "You cannot open several copies of the same file.");
        return kOpenAlreadyInUse;
    }
    // The program's own worksheets and databases open as documents even when chosen through
    // Import. A viewer header does not clear the flag, so such a file still goes to Import.
    if (type == 'BXSS' || type == 'BXDB' || (recognised && kind == kDocumentKindWorksheet)) gImportInProgress = 0;
    if (gImportInProgress) return Import(file, type);

    // The header outranks the type: a file with a worksheet header and type 'BXDB' opens as a
    // worksheet.
    if (recognised && kind == kDocumentKindWorksheet) return OpenWorksheet(file, name);
    if (type == 'BXDB') return OpenDatabase(file, name);
    if (type == 'BXGT') {
        AlertTheUserWithThisMessage("File was not recognized", "Open and save the file in Quorel 1.5+ and try again");
        return kOpenOldViewerFile;
    }
    if (recognised && (kind == kDocumentKindViewer || kind == kDocumentKindViewer2008)) {
        if (!TheGlobalApplicationClass->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(
                file, static_cast<int>(kind)))
            return kOpenViewerFailed;
        DrawTheFrontWindowNow();
        TheGlobalApplicationClass->FileOpenedOrSavedAsOrSaved(file, 6, 0);
        return kOpenDone;
    }
    if (recognised && kind == kDocumentKindViewerTemplate) {
        BaseWindow* front = FrontWindowObject();
        if (!front) {
            AlertTheUserWithThisMessage("A viewer template can only be loaded when a viewer is the front window", "");
            return kOpenTemplateWithoutViewer;
        }
        front->LoadViewerAttributes(file);
        return kOpenDone;
    }
    // Reached without an alert, for example by a 'TEXT' file with no recognised header outside
    // import mode. The distinct code lets the caller tell the user.
    return kOpenNothing;
}

} // namespace

// Both wrappers skip DoOpenBXFile's argument, in-use and stale-file steps. The application object
// must already exist, since a successful open calls through it.
OSErr OpenWorksheetDocument(FSSpec* file, char* name) { return OpenWorksheet(file, name); }
OSErr OpenDatabaseDocument(FSSpec* file, char* name) { return OpenDatabase(file, name); }

void StopAlertAndCarryOn(const char* text)
{
    SendCharMessage(text);
    AlertTheUserWithThisMessage(text, "");
}

BaseWindow* FrontWindowObject()
{
    if (!TheGlobalApplicationClass) return nullptr;
    BaseWindow* object = nullptr;
    WindowRef front = FrontNonFloatingWindow();
    // A front window that the application has no object for gives null, just like having no front
    // window.
    if (!front || !TheGlobalApplicationClass->GetObjectFromWindow(front, &object)) return nullptr;
    return object;
}

// Every path runs to the single return, so the import flag and the cursor are reset after failures
// as well. Without that reset, one import could turn a later open into an import.
OSErr DoOpenBXFile(FSSpec* file, FInfo* finderInfo)
{
    OSErr result;
    if (!file || !finderInfo) {
        result = kOpenNoFile;
    } else if (!TheGlobalApplicationClass) {
        result = kOpenNoApplication;
    } else {
        char name[256];
        FillInFileNameAsUTF8(file, name, sizeof name);
        // What killed saves of this document left beside it goes, as a save's own would.
        PlatformRemoveStaleSaveTemporaryFiles(file->path);
        result = OpenRecognised(file, finderInfo, name);
    }
    gImportInProgress = 0;
    SetThemeCursor(kThemeArrowCursor);
    return result;
}
