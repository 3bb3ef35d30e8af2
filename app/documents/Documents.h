#pragma once
// Opening documents: every document reaches the program through DoOpenBXFile, from the
// Open and Import commands, the open-documents event and the recent-files menu.
#include "platform/core/MacTypes.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/navigation/Navigation.h"

#include <cstdint>

struct FSSpec;
struct FInfo;
class BaseWindow;

// Set immediately before the Import command hands one chosen file to DoOpenBXFile; marks
// that one call as an import. DoOpenBXFile clears it before it returns, on every path.
extern uint8_t gImportInProgress;
// Cleared by every menu selection and every open-documents event; the viewer-file
// loader reads it.
extern int WeArePlanningToOpenAViewerAsTemplate;

// What DoOpenBXFile did. Every failure has its own nonzero code, so that the callers'
// logging of nonzero results shows what went wrong; the user has been told already.
enum DoOpenBXFileResult : OSErr {
    kOpenDone = 0,                  // opened, imported, or a template applied
    kOpenNoFile = 1,                // no file or no Finder information given
    kOpenNotRecognised = 2,         // neither content nor type recognised (alerted)
    kOpenStationeryWithoutViewer = 3,
    kOpenAlreadyInUse = 4,          // a window holds the file already (alerted)
    kOpenOlderExcelFile = 5,        // a workbook older than Excel 95 (alerted)
    kOpenModelFailed = 6,           // the worksheet model could not be made (alerted)
    kOpenReadFailed = 7,            // the worksheet could not be read (alerted)
    kOpenViewFailed = 8,            // the data view could not be made (alerted)
    kOpenInsertFailed = 9,          // the sheet could not join its data view
    kOpenWindowFailed = 10,         // the document window could not be made (alerted)
    kOpenDatabaseReadFailed = 11,   // alerted
    kOpenDatabaseFilesInUse = 12,   // alerted
    kOpenOldViewerFile = 13,        // an old viewer file that cannot be opened (alerted)
    kOpenViewerFailed = 14,         // the viewer loader opened nothing
    kOpenTemplateWithoutViewer = 15,// alerted
    kOpenNothing = 16,              // a file of a known type that is not a document here
    kOpenNoApplication = 17         // no application object
};

// Opens one file by its header tag and Finder type; see the result codes above.
OSErr DoOpenBXFile(FSSpec* file, FInfo* finderInfo);
// A worksheet or database file opened in a window of its own, as DoOpenBXFile opens one
// (name: the file's name); kOpenDone, or the failure's code after its alert.
OSErr OpenWorksheetDocument(FSSpec* file, char* name);
OSErr OpenDatabaseDocument(FSSpec* file, char* name);

// The high-level event handlers main installs.
OSErr MyHandleODOC(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleOAPP(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
OSErr MyHandleRAPP(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
// Files handed over together are imported in turn: the open-documents event keeps each
// foreign file that finds an import session open, and the end of that session hands the
// next one over (in import mode), until one opens a session of its own.
void ImportTheNextFileWaiting();

// A new empty worksheet window, shown ('NsHe' and the open-application event), and a new
// database window ('NdBw': status 1; the open-application event: status 0). A window that
// cannot be made is reported with a stop alert and released; the program carries on.
// 1 when a window was made.
int CreateNewWorksheetWindow();
int CreateNewDatabaseWindow(int status);

// Shows a stop alert with the text (and logs it), for failures the user must hear of
// but that must not end the program.
void StopAlertAndCarryOn(const char* text);

// The object of the front non-floating window, or null.
BaseWindow* FrontWindowObject();

// The Open and Import choosers' callbacks.
void myOFEventProc(NavEventCallbackMessage selector, NavCBRecPtr parameters, void* userData);
Boolean myOFFilterProcOpenTarnoDoc(AEDesc* item, void* info, void* userData, NavFilterModes mode);
Boolean myOFFilterProc(AEDesc* item, void* info, void* userData, NavFilterModes mode);
