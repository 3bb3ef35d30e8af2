// The type commands of the selected variables (with the question before text is read as
// numbers), the silent text-to-number conversion of whole worksheets, the swaps between
// undefined values and zeros, the two format dialogs, and the type questions the menus
// ask about the selection. The data view converts the stored values; the window decides
// what is asked, which variables go, and what it does afterwards.
#include "worksheet/commands/CommandSupport.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/view/ViewAlerts.h"
#include "worksheet/dialogs/MultipleVariableFormatDialog.h"
#include "worksheet/dialogs/SetVarFormatForDateVariablesDialog.h"

#include <new>

namespace {

// The command codes are multi-character constants, four letters packed into one integer in a way
// the compiler defines. A caller must build its code from the same four letters in the same order,
// since an unmatched code raises no error and turns into a change to number.
BXMainVariableType MainTypeOfCommand(unsigned long command)
{
    switch (command) {
    case 'BxTx': return kBXText;
    case 'BxSt': return kBXAzimuth;
    case 'BxTi': return kBXTime;
    case 'BxDi': return kBXDipPlunge;
    case 'BxDr': return kBXTrend;
    case 'BxDa': return kBXDate;
    default: return kBXNumber;   // 'BxNu' and anything unknown
    }
}

// The menu type number of a variable with a description, or 0 without one.
int DescribedTypeNumber(BXVirtualDataBase* view, long variable)
{
    // A missing view and a missing description both give 0, so callers can ask about a variable
    // without checking either first. They must read 0 as "no type known", not as a menu type.
    VariableDescription* d = view ? view->GetVariableDescriptionForTableWindow(variable) : nullptr;
    return d ? d->GetVariableMainTypeAsPositionInMenuList() : 0;
}

// Replaces the window's pending column list by the selected columns; false (and no list)
// without a selection.
bool KeepTheSelectedColumns(BXTableWindow& window, long*& list, long& count)
{
    // The list is owned by the window and outlives the command that made it, so whatever an
    // earlier command left is released before the new pointer overwrites it. The entries are
    // column numbers counted from 1, so callers subtract 1 to get the variable: column 3 is
    // variable 2.
    delete[] list;
    list = window.CreateSortedListOfAllVariableSelections(&count);
    if (list && count > 0) return true;
    // A list that came back with a count of 0 still has to be released. Pointer and count are then
    // reset together, so later code never meets a freed pointer or a stale count.
    delete[] list;
    list = nullptr;
    count = 0;
    return false;
}

} // namespace

void BXTableWindow::DoWorkSheetSetVariableTypeOfSelectedVariables(unsigned long command)
{
    // The selection is tested before the pending list is touched, so a command without a selection
    // leaves an earlier list as it was.
    if (!dataView || SelectedVariableColumns(*this).empty()) return;
    if (!KeepTheSelectedColumns(*this, pendingColumnList, pendingColumnCount)) return;
    const BXMainVariableType target = MainTypeOfCommand(command);
    if (target != kBXText) {
        bool anyText = false;
        // The search stops at the first text variable, since one is enough to ask the question. A
        // variable without a description does not count as text here.
        for (long k = 0; k < pendingColumnCount && !anyText; ++k) {
            VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(pendingColumnList[k] - 1);
            anyText = d && d->GetVariableMainType() == kBXText;
        }
        // The question comes up when some selected variable is text and the target is not, and any
        // answer but 1 (Proceed) drops the list and leaves everything unchanged.
        if (anyText && DataViewStandardAlert("Text will be converted to a numeric format if you proceed !",
                                             "If you allow this, text that cannot be converted to the numeric "
                                             "format will be lost",
                                             "Proceed", "Cancel") != 1) {
            FreeThePendingColumnList();
            return;
        }
    }
    // The cell edit is accepted after the question, so cancelling does not touch it, and before
    // the conversion, so the new value is in place when the types change.
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    // The view takes the type as its position in the menu, while the window's own
    // ChangeTheMainVariableType takes the enum value. Both forms of the same target are therefore
    // needed in the loop below.
    const int targetNumber = ::GetVariableMainTypeAsPositionInMenuList(target);
    bool anyDescribed = false;
    for (long k = 0; k < pendingColumnCount; ++k) {
        const long variable = pendingColumnList[k] - 1;
        if (!GetVariableDescriptionForTableWindowCreateIfNotExist(variable)) continue;
        // This is set as soon as a description exists, even if the view then refuses the
        // conversion. One described variable is thus enough to mark the window as changed and send
        // the message.
        anyDescribed = true;
        // The view converts first and may refuse. The window changes its own record of the type
        // after a success, so the two do not drift apart on a refusal.
        if (dataView->TryToChangeVariableTypeWithoutAsking(variable, targetNumber,
                                                           GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()))
            ChangeTheMainVariableType(variable, target);
    }
    FreeThePendingColumnList();
    if (!anyDescribed) return;
    SetWindowHasUnsavedChanges(1);
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
}

// Here the variable is counted from 0, unlike the entries of the pending list. A variable with no
// description is let through and handled like text; one described as any other type is left alone.
void BXTableWindow::DoWorkSheetChangeThisVariablefromTextToDate(long variable)
{
    if (!dataView) return;
    VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(variable);
    if (d && d->GetVariableMainType() != kBXText) return;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    if (dataView->TryToChangeVariableTypeWithoutAsking(variable, kMenuDate,
                                                       GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow()))
        ChangeTheMainVariableType(variable, kBXDate);
    TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
}

// Asks no question: the view decides for each variable whether it can become numeric without loss,
// and a refusal just moves on to the next. Missing descriptions are created on the way. The result
// is the number of variables converted, and with none converted there is no redraw and no message.
int BXTableWindow::ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLoss(char* missingText)
{
    if (!dataView || !dataView->GetVariableList()) return 0;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    const long variables = dataView->GetTheNumberOfVariables();
    int converted = 0;
    for (long v = 0; v < variables; ++v) {
        if (!GetVariableDescriptionForTableWindowCreateIfNotExist(v)) continue;
        if (!dataView->ChangeTextVariableTypeToNumberForThisvariableIfNoDataLoss(v, missingText)) continue;
        ChangeTheMainVariableType(v, kBXNumber);
        ++converted;
    }
    if (converted > 0) {
        InvalidateDrawingArea();
        TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
    }
    return converted;
}

// Unlike the version above, this one creates no descriptions, passes over variables not described
// as text, and neither accepts a cell edit, redraws nor sends a message. A caller that needs those
// must do them itself, using the returned count.
int BXTableWindow::ChangeTextVariableTypeToNumberForAllvariablesIfNoDataLossExcelVersion(char* missingText)
{
    if (!dataView || !dataView->GetVariableList()) return 0;
    ApplicationClipboards* app = TheApplicationClipboards();
    char title[] = "Recoding..";
    if (app) app->CreateAndDisplayProgressDialog(this, title, 0);
    const long variables = dataView->GetTheNumberOfVariables();
    // Progress is reported once per stride: 300 variables give a stride of 3, so variables 0, 3, 6
    // and so on report. Below 98 the division would yield 0 and the remainder in the loop would
    // divide by zero, hence the fixed 1.
    const long stride = variables < 98 ? 1 : variables / 98;
    int step = 2;
    int converted = 0;
    for (long v = 0; v < variables; ++v) {
        if (app && v % stride == 0) app->SetProgressDialogProgress(step++, nullptr);
        VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(v);
        if (!d || d->GetVariableMainType() != kBXText) continue;
        if (!dataView->ChangeTextVariableTypeToNumberForThisvariableIfNoDataLoss(v, missingText)) continue;
        ChangeTheMainVariableType(v, kBXNumber);
        ++converted;
    }
    if (app) app->CloseDownProgressDialogProgress();
    return converted;
}

void BXTableWindow::DoWorkSheetSetSwapUndefZeroOfSelectedVariables(int code)
{
    // Codes outside 1 to 4 are turned away here, which is why the default branch of the switch
    // below can stand for code 4 alone.
    if (!dataView || code < 1 || code > 4 || SelectedVariableColumns(*this).empty()) return;
    if (!KeepTheSelectedColumns(*this, pendingColumnList, pendingColumnCount)) return;
    if (DataViewStandardAlert("This operation cannot be undone !",
                              "If you allow this, the only way to avoid the changes is to close the worksheet "
                              "without save.",
                              "Proceed", "Cancel") != 1) {
        FreeThePendingColumnList();
        return;
    }
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    bool changed = false;
    for (long k = 0; k < pendingColumnCount; ++k) {
        const long variable = pendingColumnList[k] - 1;
        // Variables of other types, and those without a description, are skipped without a word.
        // If that leaves nothing, the method ends below with the undo record and the unsaved mark
        // untouched.
        if (DescribedTypeNumber(dataView, variable) != kMenuNumber) continue;
        switch (code) {
        case 1: dataView->ChangeUndefToZero(variable); break;
        case 2: dataView->ChangeZeroToUndef(variable); break;
        case 3: dataView->BracketContinuousSeriesWithZero(variable); break;
        default: dataView->UnBracketContinuousSeriesWithZero(variable); break;
        }
        changed = true;
    }
    FreeThePendingColumnList();
    if (!changed) return;
    // The values changed under any undo record, and closing must ask before losing them.
    SetWindowHasUnsavedChanges(1);
    if (InternalClipboard* undo = TheGlobalApplicationClass ? TheApplicationClipboards()->GetUndoClipboard() : nullptr)
        undo->ClearStack();
    InvalidateDrawingArea();
    TellTheUsersOfTheSheet(kSourceValuesChanged, nullptr, 0);
}

void BXTableWindow::DoWorkSheetSetVariableFormatForSelectedVariable()
{
    if (!dataView || SelectedVariableColumns(*this).empty()) return;
    if (!KeepTheSelectedColumns(*this, pendingColumnList, pendingColumnCount)) return;
    char title[] = "Set Variable Format";
    auto* dialog = MadeWholeOrLogged(new (std::nothrow) MultipleVariableFormatDialog(this, title), "Mem Err zxrq");
    if (!dialog) return;
    const int defaultItem = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->numberFormatCode : 1;
    const int defaultDecimals = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->numberOfDecimals : 2;
    // An item of -1 means that no described variable has been met yet; the first one found
    // supplies the starting format.
    int item = -1, decimals = -1, anyText = 0;
    for (long k = 0; k < pendingColumnCount; ++k) {
        VariableDescription* d = dataView->GetVariableDescriptionForTableWindow(pendingColumnList[k] - 1);
        if (!d) continue;
        if (d->GetVariableMainTypeAsPositionInMenuList() == kMenuText) anyText = 1;
        const int ownItem = d->GetNumericFormat() != 0 ? 2 : 1;
        const int ownDecimals = static_cast<int>(d->GetNumericFormatDecimalPlaces());
        if (item < 0) {
            item = ownItem;
            decimals = ownDecimals;
        } else if (ownItem != item || ownDecimals != decimals) {
            // Two formats differ: the dialog offers the application's default.
            item = defaultItem;
            decimals = defaultDecimals;
        }
    }
    if (item < 0) {
        item = defaultItem;
        decimals = defaultDecimals;
    }
    multipleVariableFormatDialog = dialog;
    dialog->PopulateMultiVariablePropertyDialog(static_cast<unsigned char>(item), decimals, anyText);
    dialog->ShowTheDialogAsSheet(this);
}

void BXTableWindow::DoWorkSheetSetVariableFormatForSelectedDateVariables()
{
    // An open date dialog blocks the command before the pending list is replaced, so the list it
    // was opened with stays in place.
    if (!dataView || dateFormatDialog || SelectedVariableColumns(*this).empty()) return;
    if (!KeepTheSelectedColumns(*this, pendingColumnList, pendingColumnCount)) return;
    VariableDescription* first = nullptr;
    // The first selected variable with a description speaks for the whole selection; the types and
    // formats of the others are not looked at.
    for (long k = 0; k < pendingColumnCount && !first; ++k)
        first = dataView->GetVariableDescriptionForTableWindow(pendingColumnList[k] - 1);
    int formatIndex = 0;
    const int form = first && first->GetVariableMainTypeAsPositionInMenuList() == kMenuDate
                         ? first->IsDateNewDateTimeFormat(&formatIndex)
                         : -1;
    // A form of -1 covers both a first variable that is not a date and no described variable at
    // all. Leaving here is what guarantees that first is not null when its custom format string is
    // read below.
    if (form != 0 && form != 1) {
        FreeThePendingColumnList();
        return;
    }
    char title[] = "Set Variable Date Format";
    auto* dialog =
        MadeWholeOrLogged(new (std::nothrow) SetVarFormatForDateVariablesDialog(this, title), "Mem Err zxrq");
    if (!dialog) {
        FreeThePendingColumnList();
        return;
    }
    dateFormatDialog = dialog;
    dialog->PopulateSetVariableDateFormatDialog(form == 1 ? 1 : 2, formatIndex,
                                                first->GetPointerToExtendedDateCustomFormatString());
    dialog->ShowTheDialogAsSheet(this);
}

// ---- the type questions of the menus ------------------------------------------------------------

int BXTableWindow::AnyVariableOfThisTypeSelected(int typeNumber)
{
    // The test for 0 keeps variables without a description from matching, even when the caller
    // asks for type 0.
    for (long column : SelectedVariableColumns(*this))
        if (const int t = DescribedTypeNumber(dataView, column - 1); t != 0 && t == typeNumber) return 1;
    return 0;
}

// Either pointer may be null if the caller wants just the sum. Two number columns, one date and
// one text column give 2 and 1, and a result of 3.
int BXTableWindow::GetNumberOfNumberAndDateColumnsSelected(long* numbers, long* dates)
{
    long n = 0, d = 0;
    for (long column : SelectedVariableColumns(*this)) {
        const int t = DescribedTypeNumber(dataView, column - 1);
        if (t == kMenuNumber) ++n;
        if (t == kMenuDate) ++d;
    }
    if (numbers) *numbers = n;
    if (dates) *dates = d;
    return static_cast<int>(n + d);
}

int BXTableWindow::AllSelectedVariablesAreEitherNumberOrFormula()
{
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty()) return 0;
    for (long column : columns) {
        // Columns without a description are passed over and do not spoil the answer, so a
        // selection made up of them alone gives 1, while an empty selection gives 0.
        if (!dataView || !dataView->GetVariableDescriptionForTableWindow(column - 1)) continue;
        const int t = DescribedTypeNumber(dataView, column - 1);
        if (t != kMenuNumber && t != kMenuFormula) return 0;
    }
    return 1;
}

int BXTableWindow::AreAllSelectedVariablesOfTheSameType(int* typeNumber)
{
    const std::vector<long> columns = SelectedVariableColumns(*this);
    if (columns.empty()) return 0;
    // The value -1000 marks that no type has been seen yet. If no selected column has a
    // description, the result is 1 and the caller receives -1000, so the number needs a check
    // before use. When types differ, typeNumber is not written.
    int common = -1000;
    for (long column : columns) {
        if (!dataView || !dataView->GetVariableDescriptionForTableWindow(column - 1)) continue;
        const int t = DescribedTypeNumber(dataView, column - 1);
        if (common == -1000)
            common = t;
        else if (t != common)
            return 0;
    }
    if (typeNumber) *typeNumber = common;
    return 1;
}
