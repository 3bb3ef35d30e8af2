/*
 * Turns a filled sheet into a window in fixed steps: view, sheet into view, window over view,
 * record into window, sizing, showing. Ownership moves up one level at each step, so each failing
 * branch deletes just what has no owner yet. BuildEmptyWorksheetWindow only makes the sheet and
 * then runs the same steps.
 */
#include "worksheet/builder/WorksheetBuilder.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/windows/Windows.h"
#include "worksheet/table/BXTableWindow.h"

#include <new>
#include <string>

namespace {
void SizeToTheGrid(BXTableWindow* window)
{
    long width = 0, height = 0;
    WindowRef platformWindow = window->GetWindowPtr();
    if (platformWindow && window->CalculateMinimumSpreadsheetSize(&width, &height))
        SizeWindow(platformWindow, static_cast<int32_t>(width), static_cast<int32_t>(height), true);
}
} // namespace

WorksheetBuildResult BuildWorksheetWindow(BXDataSheet* sheet, const char* name, int status,
                                          ComRecordBetweenWindowAndData* record, BXTableWindow** made)
{
    if (made) *made = nullptr;
    // Failure exit only: it empties and resets the caller's record and logs the result, while the
    // branches delete sheet and view themselves. Success bypasses it because the window has the
    // record by then.
    auto release = [&](WorksheetBuildResult result) {
        if (record) {
            DisposeComRecordContents(record);
            InitComRecord(record);
        }
        SendCharMessage("@ build ws", static_cast<long>(result));
        return result;
    };
    if (!sheet) return release(kWorksheetNoSheet);
    auto* view = new (std::nothrow) BXVirtualDataBase();
    if (!view) {
        delete sheet;
        return release(kWorksheetNoView);
    }
    // Until this succeeds the view does not own the sheet, so both are deleted here; afterwards
    // deleting the view is enough.
    if (!view->InsertDataSheet(sheet, 1)) {
        delete view;
        delete sheet;
        return release(kWorksheetNotInserted);
    }
    sheet->ShieldOutTheAssociatedFile();
    std::string title = name ? name : "";
    // Goes in as -1000, made hidden; zero after construction means failure.
    int windowStatus = -1000;
    auto* window = new (std::nothrow) BXTableWindow(title.data(), view, &windowStatus);
    if (!window || !windowStatus) {
        // A window that failed has not taken the view; the view owns the sheet.
        delete window;
        delete view;
        return release(kWorksheetNoWindow);
    }
    if (record) window->InsertComRecordBetweenWindowAndDataInWindow(record);
    SizeToTheGrid(window);
    window->SetWindowHasUnsavedChanges(1);
    if (status == 0) ShowBuiltWorksheet(window);
    if (made) *made = window;
    return kWorksheetBuilt;
}

WorksheetBuildResult BuildEmptyWorksheetWindow(const char* name, int status, BXTableWindow** made)
{
    int ok = 0;
    auto* sheet = new (std::nothrow) BXDataSheet(name ? name : "", &ok);
    // A sheet that failed to construct is passed on as null, so the caller gets kWorksheetNoSheet.
    if (sheet && !ok) {
        delete sheet;
        sheet = nullptr;
    }
    return BuildWorksheetWindow(sheet, name, status, nullptr, made);
}

void ShowBuiltWorksheet(BXTableWindow* window)
{
    if (!window) return;
    SizeToTheGrid(window);
    window->InvalidateDrawingArea();
    window->ShowTheWindow();
}
