// Save, Save As and Export of the worksheet window, and the two writers through which the
// save machinery of every window puts the sheet into a file.
//
// Both writers go through SafeReplaceFile: the sheet is written into a temporary file
// beside the target, which replaces the target only after the whole sheet was written and
// flushed. A failure of any step leaves the old file byte for byte as it was, answers a
// non-zero error (so no caller clears the unsaved mark) and keeps the window marked as
// changed. The sheet takes a new file only after it was written.
#include "worksheet/table/BXTableWindow.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"

OSType BXTableWindow::GetWindowsFileType() { return GetFileTypeForWorksheet(); }

OSType BXTableWindow::GetThefileTypeToSave() { return GetFileTypeForWorksheet(); }

void BXTableWindow::DoWindowSave()
{
    if (!dataView) return;
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    FSSpec file = {};
    if (FillInYourAssociatedFile(&file)) {
        if (WriteExistingFile(&file) == noErr) {
            SetWindowHasUnsavedChanges(0);
            return;
        }
        AlertTheUserWithThisMessage("Quorel was unable to obtain write access to this file.  Use \"Get Info\" for the "
                                    "file in Finder to set correct file permissions.",
                                    "We recommend you save a copy of your work to another file.");
    }
    DoWindowSaveAs();
}

void BXTableWindow::DoWindowSaveAs()
{
    if (!dataView) return;
    if (dataView->GetTheNumberOfVariables() < 1 || dataView->GetTheNumberOfObjects() < 1) {
        AlertTheUserWithThisMessage("You cannot save an empty worksheet !", " ");
        return;
    }
    SynchronizeSheetObjectsColumnWidthsWithWorksheet();
    if (hosted) {
        // A member of a database is saved with its database.
        SendCharMessage("@ tbw save as hosted");
        return;
    }
    // The sheet's callback writes the chosen file through WriteNewFile; a failed write
    // keeps the old title, file and unsaved mark and tells the user.
    RunTheSaveAsSheet(GetThefileTypeToSave());
}

void BXTableWindow::DoWindowExport()
{
    if (!dataView || dataView->GetTheNumberOfVariables() < 1 || dataView->GetTheNumberOfObjects() < 1) return;
    DoExportAsTabDelimitedFile('XCEL');
}

int BXTableWindow::WriteNewFile(FSSpec* file)
{
    const int status = WriteExistingFile(file);
    if (status != noErr) return status;
    dataView->TakeACopyOfTheFSSpec(file);
    SetOwnerBaseWindow();
    return noErr;
}

int BXTableWindow::WriteExistingFile(FSSpec* file)
{
    if (!file || !file->path[0] || !dataView) return paramErr;
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    // Lent to the writer for this call, never handed over.
    record.pageFormat = flattenedPageFormat;
    record.infoText = notebook;
    record.colorIndex = colourNumber;
    record.markerNumber = markerNumber;
    record.markerSize = markerSize;
    record.fontSizeChoice = variationIndex;
    Rect port = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &port);
    record.width = port.right - port.left;
    record.height = port.bottom - port.top;
    record.cellSelection[0] = cellSelection.top;
    record.cellSelection[1] = cellSelection.bottom;
    record.cellSelection[2] = cellSelection.left;
    record.cellSelection[3] = cellSelection.right;
    record.objectRanges = rowRanges;
    record.variableRanges = columnRanges;

    int sheetWritten = 0;
    OSErr status = SafeReplaceFile(file->path, [&](int refNum) {
        sheetWritten = dataView->SaveTableWindowSheet(static_cast<short>(refNum), &record) == 1 ? 1 : 0;
        return sheetWritten;
    });
    if (status == noErr) {
        FInfo info = {};
        FSpGetFInfo(file, &info);
        info.fdType = GetFileTypeForWorksheet();
        info.fdCreator = GetAppCreator();
        FSpSetFInfo(file, &info);
        EnsureThisCreatorForThisFile(file, GetAppCreator());
        return noErr;
    }
    if (!sheetWritten) SendCharMessage("File Save failed ws");
    SetWindowHasUnsavedChanges(1);
    return status;
}

void BXTableWindow::ChangeAllRootNames(StringPtr name, FSSpec* file)
{
    // Without a file the sheet has none: a Save As that failed puts back an unsaved sheet.
    if (file) {
        if (dataView) dataView->TakeACopyOfTheFSSpec(file);
    } else if (BXDataSheet* sheet = FirstSheetOfTheView()) {
        sheet->ShieldOutTheAssociatedFile();
    }
    BaseWindow::ChangeAllRootNames(name, file);
}
