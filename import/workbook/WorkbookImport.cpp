// The import of workbooks into worksheet windows, and the application's entries to it.
#include "import/workbook/WorkbookImport.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/ConvertedStrings.h"
#include "foundation/text/NumberText.h"
#include "import/dbase/TableValueText.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/WorkbookReader.h"
#include "model/view/DataView.h"
#include "model/worksheet/SheetVariableObject.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"
#include "worksheet/builder/WorksheetBuilder.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// These are the main variable types ImportSheet gives to date and time columns in its last step,
// once the variable type itself has been changed.
constexpr BXMainVariableType kDateMainType = 9;
constexpr BXMainVariableType kTimeMainType = 10;

// Serves both a container that cannot be opened and a workbook whose parse result is neither read
// nor encrypted.
void FormatError()
{
    AlertTheUserWithThisMessage("A format error was detected in this file.", "Quorel is not able to parse the file.");
}

// A cell's text, or no text.
bool CellText(BxCell* cell, std::string* out)
{
    // The call reports through owned whether the caller must delete the string, so the text is
    // copied to out before the delete. A null cell or a missing text gives false and leaves out as
    // it was, while an empty text still counts as text.
    int owned = 0;
    BxString* text = cell ? cell->Kan_DU_Gi_megContents(&owned) : nullptr;
    const bool has = text && text->text;
    if (has) out->assign(text->text, static_cast<size_t>(text->length));
    if (owned) delete text;
    return has;
}

void Progress(const char* title)
{
    // The title is cut at 127 bytes and goes through %s, so a percent sign in it stays plain text.
    char text[128];
    std::snprintf(text, sizeof text, "%s", title);
    TheGlobalApplicationClass->CreateAndDisplayProgressDialog(nullptr, text, 0);
}

// Fills one window from one sheet; 0 when the window cannot be made.
int ImportSheet(Sheet* sheet, int H, int N)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    char name[1024];
    // The default name is fetched first and stays when the sheet has no name or an empty one.
    // Otherwise the sheet's name replaces it: "Sales" gives "Sales.qws".
    app->GetNewSheetName(name);
    if (BxString* sheetName = sheet->Kan_DU_Gi_megName(); sheetName && sheetName->text && sheetName->length > 0)
        std::snprintf(name, sizeof name, "%s.qws", sheetName->text);
    // Asking for the size loads the sheet if needed. A sheet without rows or columns returns 1,
    // not 0, so that the loop over the sheets goes on without making a window for it.
    const int R = sheet->Kan_DU_Gi_megRows(), C = sheet->Kan_DU_Gi_megColumns();
    if (static_cast<long>(R) * C == 0) return 1;

    BXTableWindow* window = nullptr;
    if (BuildEmptyWorksheetWindow(name, -1000, &window) != kWorksheetBuilt) {
        AlertTheUserWithThisMessage("A worksheet window could not be made for the workbook.",
                                    "The worksheets made before it stay open.");
        return 0;
    }
    BXVirtualDataBase* view = window->GetVirtualDataBase();
    Progress("Loading Worksheet");
    std::vector<int> kinds(static_cast<size_t>(C));
    // With H the heading row is left out of the count, since a text heading above numbers would
    // make the column mixed.
    for (int c = 0; c < C; ++c) kinds[static_cast<size_t>(c)] = sheet->GiveMeConsistentCellTypeForColumn(c, H ? 1 : 0);
    // Spreads the progress steps over the rows. With 980 rows step is 20, so a full pass ticks at
    // rows 0, 20, up to 960, 49 times. The structure and value passes share the progress counter,
    // so the second goes on from 51 where the first ended at 50.
    const int step = R / 49;
    int progress = 2;
    char loading[] = "Loading..";
    auto tick = [&](int r) {
        // Fewer than 49 rows give step 0, which must be tested before the remainder is taken;
        // every row then ticks.
        if (step == 0 || r % step == 0) app->SetProgressDialogProgress(progress++, loading);
    };
    window->EnsureSufficientCellDimensionDef(R + 31, C + 31);
    // With N, column 0 holds object names and is no variable. Variable indices below are therefore
    // c - firstColumn: sheet column 3 becomes variable 2.
    const int firstColumn = N ? 1 : 0;

    // Structure: the variables from row 0, one object per data row.
    std::string text;
    for (int r = 0; r < R; ++r) {
        tick(r);
        char objectName[1024];
        // Default names count the data rows from 1 either way: the first data row is r 1 with
        // headings and r 0 without, and both give Ob1.
        std::snprintf(objectName, sizeof objectName, "Ob%d", H ? r : r + 1);
        if (r == 0) {
            for (int c = firstColumn; c < C; ++c) {
                std::string variable = "Var";
                // A heading that is missing or empty leaves the name at Var, so several columns
                // can pass the same name.
                if (H && CellText(sheet->Kan_DU_Gi_megCell(0, c), &text) && !text.empty()) variable = text;
                variable.resize(UTF8CutLength(variable, 255));
                // Only a column of nothing but plain number cells starts as a number variable.
                // Mixed, empty, formula, date and time columns start as text, and some change type
                // after the values are in.
                window->ExecuteAppendColumns(1, variable.data(), kinds[static_cast<size_t>(c)] == kNumberCell ? kMenuNumber : kMenuText);
            }
            // The heading row makes variables but no object. Without headings row 0 does both and
            // goes on below.
            if (H) continue;
        }
        if (N) {
            BxCell* cell = sheet->Kan_DU_Gi_megCell(r, 0);
            if (!cell) {
                // Row 0 gets here only without headings. A missing name cell there gives an empty
                // object name, while in later rows it leaves the default name.
                if (r == 0) objectName[0] = 0;
            } else if (cell->Kan_DU_Gi_megType() == kNumberCell) {
                realtostr(objectName, sizeof objectName, cell->Kan_DU_Gi_megValue(), 0);
            } else if (CellText(cell, &text)) {
                // A row whose name cell has no text keeps its default name, so that the
                // values of later rows stay in their rows.
                text.resize(UTF8CutLength(text, sizeof objectName - 1));
                // The cut above asks for one byte less than the buffer, which leaves room for the
                // terminating null that the + 1 copies.
                std::memcpy(objectName, text.c_str(), text.size() + 1);
            }
        }
        // One object is appended for each data row, empty or not, because the value pass finds its
        // object by row number alone.
        window->ExecuteAppendRows(1, objectName);
    }
    // The index of the last data row: 10 sheet rows with headings give 8. A sheet with just a
    // heading row gives -1, and the loop below then writes nothing.
    const long lastRow = R - 1 - (H ? 1 : 0);
    for (int c = firstColumn; c < C; ++c)
        if (kinds[static_cast<size_t>(c)] == kNumberCell && lastRow >= 0) {
            // The order of these two writes matters: the cell must end undefined, or a sheet
            // without a value in its last row would show 1.0 there.
            view->SetValue(lastRow, c - firstColumn, 1.0);
            view->SetValue(lastRow, c - firstColumn, UNDEFINED_VALUE);
        }

    // Values.
    bool cutLogged = false;
    // A sheet may state 65,536 rows and hold a few cells: the rows below the last cell
    // stay empty, as appended.
    const int valueRows = std::min(R, sheet->LastRowWithCells() + 1);
    // A sheet with a stated size but no cells has valueRows 0 and skips this pass. The row offset
    // for headings must match the one used when the objects were appended.
    for (int r = H ? 1 : 0; r < valueRows; ++r) {
        tick(r);
        const long row = r - (H ? 1 : 0);
        for (int c = firstColumn; c < C; ++c) {
            BxCell* cell = sheet->Kan_DU_Gi_megCell(r, c);
            if (!cell) continue;
            const long variable = c - firstColumn;
            const int kind = cell->Kan_DU_Gi_megType();
            // A number is stored as a number only if its whole column is of that kind. A 3.5 in a
            // column that also holds text, or a numeric formula result, is written as text
            // instead, because the variable was made as text.
            if (kind == kNumberCell && kinds[static_cast<size_t>(c)] == kNumberCell) {
                view->SetValue(row, variable, cell->Kan_DU_Gi_megValue());
            } else if (kind == kNumberCell || kind == kFormulaNumberCell) {
                char number[64];
                realtostrShortestRoundTrip(number, sizeof number, cell->Kan_DU_Gi_megValue());
                if (number[0]) view->SetTextValue(row, variable, number);
            } else if (CellText(cell, &text)) {
                if (text.size() > kMaximumTextValueLength) {
                    // Logged once for each sheet, however many of its texts are cut.
                    if (!cutLogged) SendCharMessage("Workbook text longer than 32767 bytes cut");
                    cutLogged = true;
                    text.resize(UTF8CutLength(text, kMaximumTextValueLength));
                }
                view->SetTextValue(row, variable, text.c_str());
            }
        }
    }
    // Closes the dialog opened after the window was made. The caller closes its own loading dialog
    // before calling here, so the two do not overlap.
    app->CloseDownProgressDialogProgress();
    window->SetupVerticalScrollBarValues(1);
    window->SetupHorizontalScrollBarValues(1);
    int undefinedFlag = 0;
    char undefinedText[256] = {0};
    app->GetImportUndefinedFlagAndString(&undefinedFlag, undefinedText);
    // Comes after the value pass, when the text columns hold their contents, and before the date
    // and time columns change type. The undefined text is passed only if its flag is set.
    window->ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLossExcelVersion(undefinedFlag ? undefinedText : nullptr);

    // Dates and times arrive as seconds; the date columns take the system's date values.
    WindowsCopyOfGlobalPrefsRelevantToWindow* prefs = window->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    for (int c = firstColumn; c < C; ++c) {
        const int kind = kinds[static_cast<size_t>(c)];
        // Only columns wholly of dates or wholly of times are changed. One that mixes the two, or
        // holds other kinds as well, counts as mixed and keeps the text written above.
        if (kind != kColumnOfDates && kind != kColumnOfTimes) continue;
        const long variable = c - firstColumn;
        if (kind == kColumnOfDates) {
            view->TryToChangeVariableTypeWithoutAsking(variable, kMenuDate, prefs);
            window->ChangeTheMainVariableTypeExcel(variable, kDateMainType);
        } else {
            view->TryToChangeVariableTypeWithoutAsking(variable, kMenuTime, prefs);
            window->ChangeTheMainVariableType(variable, kTimeMainType);
        }
        // The value pass sent these cells down its text branch, so their numbers are written here
        // after the type change. Rows below the last cell give null cells and are passed over.
        for (int r = H ? 1 : 0; r < R; ++r) {
            BxCell* cell = sheet->Kan_DU_Gi_megCell(r, c);
            if (!cell) continue;
            double seconds = cell->Kan_DU_Gi_megValue();
            // Dates are converted by the application before they are stored; times go in as plain
            // seconds.
            const double value = kind == kColumnOfDates ? app->GetExtendedBitPatternFromMacOSBitPattern(&seconds) : seconds;
            view->SetValue(r - (H ? 1 : 0), variable, value);
        }
    }
    window->ShowTheWindow();
    return 1;
}
} // namespace

int HowShallWeImportTheExcelFile(int* firstRowNames, int* firstColumnNames)
{
    // The window reference -1 asks the Dialog Manager to put the dialog in front of all other
    // windows.
    DialogRef dialog = GetNewDialog(kWorkbookImportOptionsDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    // Without a dialog the answer is the same as for Cancel, and nothing is imported.
    if (!dialog) return 0;
    if (const OSErr err = ResError()) SendCharMessage("Res err code:", static_cast<long>(err));
    WindowRef window = GetDialogWindow(dialog);
    RepositionWindow(window, nullptr, kWindowAlertPositionOnMainScreen);
    SetWTitle_Try_To_ConvertToSystemScript(window, "Set Excel Import Options");
    // Gives null for an item that is not a control, which is why each use tests the result. Items
    // 3 and 4 are the check boxes for row and column names; 1 is OK and 2 is Cancel.
    auto box = [&](DialogItemIndex item) {
        ControlRef control = nullptr;
        return GetDialogItemAsControl(dialog, item, &control) == noErr ? control : nullptr;
    };
    if (ControlRef c = box(3)) SetControlValue(c, *firstRowNames ? 1 : 0);
    if (ControlRef c = box(4)) SetControlValue(c, *firstColumnNames ? 1 : 0);
    ShowWindow(window);
    DialogItemIndex hit = 0;
    do {
        ModalDialog(nullptr, &hit);
        if (hit <= 0) hit = 2;   // a dialog that ends without an item is taken as cancelled
        // ModalDialog only reports a click on a check box and does not change its value, so the
        // loop flips it.
        if (hit == 3 || hit == 4)
            if (ControlRef c = box(hit)) SetControlValue(c, GetControlValue(c) ? 0 : 1);
    } while (hit != 1 && hit != 2);
    // The caller's options change only on OK; after Cancel they keep their former values.
    if (hit == 1) {
        if (ControlRef c = box(3)) *firstRowNames = GetControlValue(c) != 0;
        if (ControlRef c = box(4)) *firstColumnNames = GetControlValue(c) != 0;
    }
    // The check boxes must be read before this, as the controls go away with the dialog.
    DisposeDialog(dialog);
    return hit == 1;
}

int LoadTheExcelFileIntoWS(ArbeidsBok_Leser* book, int* firstRowNames, int* firstColumnNames)
{
    // Checked before the options dialog, so the user is not asked about a workbook without
    // worksheets.
    if (!book || book->Kan_DU_Gi_megNumberOfSheets() == 0) return 0;
    if (!HowShallWeImportTheExcelFile(firstRowNames, firstColumnNames)) return 0;
    const int H = *firstRowNames ? 1 : 0, N = *firstColumnNames ? 1 : 0;
    // The messages from sources to users stay blocked while the import runs.
    SourceMessagesBlockedScope blocked;
    for (int i = 0; i < book->Kan_DU_Gi_megNumberOfSheets(); ++i) {
        Progress("Loading Excel sheet into memory");
        // Reads this sheet's cells from the stream and releases those of the sheet before it.
        Sheet* sheet = book->Kan_DU_Gi_megSheet(i);
        TheGlobalApplicationClass->CloseDownProgressDialogProgress();
        if (!sheet) continue;
        const int made = ImportSheet(sheet, H, N);
        // Releases the cells whether or not the window was made, so a large sheet does not stay in
        // memory beside its window.
        sheet->VaskDeg();
        if (!made) return 0;
    }
    return 1;
}

GetExelFile::GetExelFile(FSSpec* file, int* ok, int* firstRowNames, int* firstColumnNames)
{
    *ok = 0;
    int found = 0;
    auto stream = std::make_unique<OLE_STREAM_FILE>(file, &found);
    if (!found) {
        // The file passed the content test, so the user asked for a workbook: say why
        // nothing comes of it.
        FormatError();
        return;
    }
    int made = 0;
    // The reader and its sheets keep a plain pointer to the stream and read cells from it during
    // the import. The stream is declared first so that it outlives the book.
    ArbeidsBok_Leser book(stream.get(), &made);
    const int result = book.parse();
    if (result == kWorkbookRead) {
        *ok = LoadTheExcelFileIntoWS(&book, firstRowNames, firstColumnNames);
    } else if (result == kWorkbookEncrypted) {
        AlertTheUserWithThisMessage("This Excel file is password protected and only Excel can unlock the file !",
                                    "Unlock the file in Excel before importing the file into Quorel");
    } else {
        // Covers globals that end early, a missing BOF after them and a worksheet of an unknown
        // version.
        FormatError();
    }
}

// ---- the application's entries ---------------------------------------------------------

void GlobalApplicationClass::ImportExcelFile(FSSpec* file)
{
    int ok = 0;
    // The constructor does the whole import. The two globals supply the first state of the check
    // boxes and take the user's choice on OK, so the next import starts from it.
    GetExelFile import(file, &ok, &TheWorkbookImportFirstRowNames, &TheWorkbookImportFirstColumnNames);
}

bool ApplicationCommands::IsThisAValidExcelFile(FSSpec* file) { return IsFileExcel(file) != 0; }
