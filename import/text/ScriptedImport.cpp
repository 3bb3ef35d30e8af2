// A script's import of a tab-delimited file: the file read as delimited text with the
// remembered import settings into a new worksheet, shown in a new worksheet window.
#include "app/application/ApplicationCommands.h"
#include "foundation/files/FileNameText.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "import/session/ImportSettings.h"
#include "import/text/ImportDialog2.h"
#include "import/text/ImportNumberFormat.h"
#include "model/worksheet/DataSheet.h"
#include "worksheet/builder/WorksheetBuilder.h"

#include <new>
#include <string>

// Turns remembered import settings into a sheet read from the file, then hands the sheet and its
// filled record to the window builder. Failures before the read return silently; a failed read
// sends a message with the file's name.
void ApplicationCommands::AppleScriptImportTabDelimitedFileIntoNewWorksheet(FSSpec* file)
{
    if (!file) return;
    DelimitedImportSelectionState s;
    BuildImportGroups(TheImportSessionSettings, ImportLaunchValues{TheImportOtherDelimiter, TheImportMatrixCount}, &s,
                      nullptr, nullptr);
    char name[1024] = {};
    if (!FillInFileNameAsUTF8(file, name, sizeof name)) return;
    int ok = 0;
    auto* sheet = new (std::nothrow) BXDataSheet(name, &ok);
    // The short-circuit order matters: a null sheet is never dereferenced, and deleting null does
    // nothing. The record isn't initialised yet, so only the sheet needs freeing.
    if (!sheet || !ok || !sheet->BuildFileObject(name, file)) {
        delete sheet;
        return;
    }
    ComRecordBetweenWindowAndData record;
    InitComRecord(&record);
    std::string other = s.otherCharacter;
    double fetched = 0;
    int read;
    {
        // The inner block ends this object's life right after the read, before any message or
        // window.
        ImportNumberFormatScope numbers(s.decimal, s.thousands);
        // Quote setting 3 becomes 0, the reader's value for no quoting. The other delimiter counts
        // only when its text is non-empty. The line limit of -1 reads every row, with none skipped
        // or dropped.
        read = sheet->ReadDelimetdTextNew(&record, s.tab ? 1 : 0, s.comma, s.semicolon, s.space,
                                          other.empty() ? 0 : s.other, s.consecutive, s.namesRow, s.namesColumn,
                                          s.quote == 3 ? 0 : s.quote, other.data(), 0, 0, -1, &fetched, 0, 0, 0x08000100);
    }
    if (!read) {
        DisposeComRecordContents(&record);
        delete sheet;
        SendCharMessage("@ script import", name);
        return;
    }
    BuildWorksheetWindow(sheet, ImportDialog2::WorksheetNameForFile(name).c_str(), 0, &record, nullptr);
}
