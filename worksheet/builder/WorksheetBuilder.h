#pragma once
// The one way an import (or any producer of a new worksheet) turns a filled sheet into a
// worksheet window: a data view that owns the sheet, the sheet shielded from its source
// file, the window over the view with the window-state record handed to it, sized to its
// grid and marked as having unsaved changes.
//
// On any failure everything made is released, the sheet included, and the answer names the
// step that failed; on success the window owns the view, which owns the sheet.
class BXDataSheet;
class BXTableWindow;
struct ComRecordBetweenWindowAndData;

enum WorksheetBuildResult : int {
    kWorksheetBuilt = 0,
    kWorksheetNoSheet = 1,
    kWorksheetNoView = 2,        // the data view could not be made
    kWorksheetNotInserted = 3,   // the view did not take the sheet
    kWorksheetNoWindow = 4,      // the window could not be made
};

// Window status: 0 shown, -1000 made hidden (the caller shows it with ShowBuiltWorksheet).
// `record` may be null; its contents pass to the window. `made` gets the window or null.
WorksheetBuildResult BuildWorksheetWindow(BXDataSheet* sheet, const char* name, int status,
                                          ComRecordBetweenWindowAndData* record, BXTableWindow** made);
// A window over a new empty sheet of that name, for producers that fill it through the
// window's own operations (append columns and rows, set values); the same statuses.
WorksheetBuildResult BuildEmptyWorksheetWindow(const char* name, int status, BXTableWindow** made);
// Sizes a built window to its grid again, invalidates and shows it.
void ShowBuiltWorksheet(BXTableWindow* window);
