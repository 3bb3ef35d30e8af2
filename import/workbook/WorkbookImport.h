#pragma once
// The import of a workbook into worksheets: an options dialog (does the first row hold
// the variable names, the first column the object names?), then one new worksheet
// window for every worksheet of the workbook that holds cells, with number, text, date
// and time columns after the kinds of its cells. Windows are made hidden and shown when
// their sheet is done; they are marked unsaved and have no file.
//
// Every way the file can fail ends in a message: a damaged or foreign container and an
// unreadable workbook get the format-error alert, an encrypted one the password alert,
// a window that cannot be made a stop alert (the windows made before it stay).
#include <cstddef>
#include <cstdint>

class ArbeidsBok_Leser;
struct FSSpec;

// The dialog resource of the options.
inline constexpr int16_t kWorkbookImportOptionsDialog = 5400;

// Reads and imports the workbook; *ok 1 when sheets were imported.
class GetExelFile {
public:
    GetExelFile(FSSpec* file, int* ok, int* firstRowNames, int* firstColumnNames);
};

// The options dialog: 1 for OK (the two options then hold the check boxes), 0 for Cancel.
int HowShallWeImportTheExcelFile(int* firstRowNames, int* firstColumnNames);
// The worksheets of a parsed workbook into new windows: 1 when they were imported, 0
// when there was nothing to import, the user cancelled or a window could not be made.
int LoadTheExcelFileIntoWS(ArbeidsBok_Leser* book, int* firstRowNames, int* firstColumnNames);
