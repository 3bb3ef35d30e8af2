// The worksheet commands that only open a dialog over the window; the work is done when
// the dialog reports back (MovableModalDialogWasHit). A command whose dialog is already
// open does nothing; a dialog that cannot be made is logged and deleted.
#include "worksheet/commands/CommandSupport.h"

#include "foundation/log/ErrorLog.h"
#include "model/view/DataView.h"
#include "platform/core/System.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "prefs/pages/WorkSheetPrefDialog.h"
#include "worksheet/dialogs/AppendColumnsDialog.h"
#include "worksheet/dialogs/AppendRowsDialog.h"
#include "worksheet/dialogs/CrossInterpolationsDialog.h"
#include "worksheet/dialogs/GetGridParametersForWorksHeet.h"
#include "worksheet/dialogs/ModifyColumnNameNameDialog.h"
#include "worksheet/dialogs/PivotRawDataPickNameSelectionsDialog.h"
#include "worksheet/dialogs/SelNumofColumnsDialog.h"
#include "worksheet/dialogs/SelNumofRowsDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/StackColumnsDataDialog.h"

#include <memory>
#include <new>
#include <type_traits>
#include <vector>

namespace {
// The column dialogs over the formula editor are movable-modal windows of their own, since
// the editor is the window's sheet; otherwise they are sheets.
template <class Dialog>
void OpenTheColumnCountDialog(BXTableWindow* window, BaseWindow*& slot, bool overTheFormulaEditor, const char* failure)
{
    // Both titles are local writable arrays because the pointer handed to the dialog is a plain
    // char*, which a string literal does not convert to.
    char title[] = "Append Column(s)";
    char insertTitle[] = "Insert Column(s)";
    // The dialog type picks the title when the template is compiled: SelNumofColumnsDialog gets
    // the insert title, another type the append title.
    char* shown = std::is_same_v<Dialog, SelNumofColumnsDialog> ? insertTitle : title;
    // Without the formula editor, OpenAsSheet does the rest: it checks the dialog, fills the slot
    // and shows the sheet.
    if (!overTheFormulaEditor) {
        OpenAsSheet(window, slot, new (std::nothrow) Dialog(window, shown), failure);
        return;
    }
    // A dialog that was not made comes back as null here, so the slot stays null and the command
    // can be tried again later.
    auto* dialog = MadeWholeOrLogged(new (std::nothrow) Dialog(window, shown, 1), failure);
    if (!dialog) return;
    // The slot is filled before the window appears, in the same order as OpenAsSheet, so the
    // command's own guard already sees the dialog while it is being shown.
    slot = dialog;
    dialog->ShowAsMovableModalOver(window);
}
} // namespace

void BXTableWindow::DoWorkSheetInsertColumn()
{
    if (insertColumnsDialog) return;
    // An open formula editor already occupies the window as its sheet, so the pointer to it
    // decides how this dialog is shown.
    OpenTheColumnCountDialog<SelNumofColumnsDialog>(this, insertColumnsDialog, formulaEditorDialog != nullptr,
                                                    "Mem Err inco");
}

void BXTableWindow::DoWorkSheetAppendColumn()
{
    if (appendColumnsDialog) return;
    OpenTheColumnCountDialog<AppendColumnsDialog>(this, appendColumnsDialog, formulaEditorDialog != nullptr,
                                                  "Mem Err apco");
}

void BXTableWindow::DoWorkSheetInsertRow()
{
    // The row dialogs are shown as sheets whether or not the formula editor is open; the choice
    // made for the column dialogs does not apply here.
    if (insertRowsDialog) return;
    char title[] = "Insert Row(s)";
    OpenAsSheet(this, insertRowsDialog, new (std::nothrow) SelNumofRowsDialog(this, title), "Mem Err inro");
}

void BXTableWindow::DoWorkSheetAppendRow()
{
    if (appendRowsDialog) return;
    char title[] = "Append Row(s)";
    OpenAsSheet(this, appendRowsDialog, new (std::nothrow) AppendRowsDialog(this, title), "Mem Err apro");
}

void BXTableWindow::DoWorkSheetSelectColumnByNameColumn()
{
    if (selectColumnsByNameDialog) return;
    OpenAsSheet(this, selectColumnsByNameDialog, new (std::nothrow) SelectColumnsByNameDialog(this), "Mem Err scbn");
}

void BXTableWindow::DoWorkSheetModifyColumnNames()
{
    if (modifyColumnNamesDialog) return;
    OpenAsSheet(this, modifyColumnNamesDialog, new (std::nothrow) ModifyColumnNameNameDialog(this), "Mem Err mcna");
}

void BXTableWindow::DoWorkSheetCrossInterpolateColumns()
{
    // The data view is needed as well as a free slot, because the dialog's list of names comes
    // from it.
    if (crossInterpolateDialog || !dataView) return;
    // The list is rebuilt before the dialog exists, so the GetVariableList call below hands over
    // the new list and not one from before the command.
    dataView->BuildTheVariableList();
    // The palette shows the list just replaced.
    HandleVariableListPaletteAfterDatabaseChange(kSourceVariablesChanged);
    auto* dialog = new (std::nothrow) CrossInterpolationsDialog(this, -1);
    // The names go in before the sheet is shown, and only into a dialog whose window was created.
    // A failed one is passed on unchanged, since OpenAsSheet logs and deletes it.
    if (dialog && dialog->WasWindowCreationSuccessful())
        dialog->ProvidePointerToTheSearchListWithNames(dataView->GetVariableList(), dataView);
    OpenAsSheet(this, crossInterpolateDialog, dialog, "Mem Err crin");
}

void BXTableWindow::DoWorkSheetAppendGridToWorksHeet()
{
    if (appendGridDialog) return;
    OpenAsSheet(this, appendGridDialog, new (std::nothrow) GetGridParametersForWorksHeet(this), "Mem Err appg");
}

void BXTableWindow::DoWorkSheetPreferences()
{
    if (worksheetPrefDialog) return;
    char title[] = "Worksheet Settings";
    OpenAsSheet(this, worksheetPrefDialog, new (std::nothrow) WorkSheetPrefDialog(this, title), "Mem Err wspr");
}

void BXTableWindow::DoWorksheetStackVariable()
{
    long count = 0;
    // The list is an array this method owns, and it may be null, which the loop tests before it
    // reads an entry.
    std::unique_ptr<long[]> columns(CreateSortedListOfAllVariableSelections(&count));
    std::vector<long> variables;
    // The object-name column is dropped here and does not refuse the command: selected cell
    // columns 0, 2 and 3 give variables 1 and 2.
    for (long k = 0; columns && k < count; ++k)
        if (columns[k] >= 1) variables.push_back(columns[k] - 1);
    // Without a selected variable the session still starts, with a null pointer and a count of 0.
    InitiateStackVariablesSession(variables.empty() ? nullptr : variables.data(),
                                  static_cast<long>(variables.size()));
}

void BXTableWindow::InitiateStackVariablesSession(long* variables, long count)
{
    if (stackVariablesDialog || !dataView) return;
    // A null array overrides whatever count came with it, so the dialog is not told of entries
    // that do not exist.
    if (!variables) count = 0;
    auto* dialog = new (std::nothrow) StackColumnsDataDialog(this, variables, count);
    if (dialog && dialog->WasWindowCreationSuccessful()) {
        // The stacking variable is reset only once a dialog exists; a failed attempt leaves its
        // former value.
        stackingVariable = -1;
        dialog->ProvidePointerToTheSearchListWithNames(dataView->GetVariableList(), dataView);
    }
    OpenAsSheet(this, stackVariablesDialog, dialog, "Mem Err stac");
}

void BXTableWindow::DoWorksheetCreateWorksheetsFromGroupingVariable()
{
    long count = 0;
    std::unique_ptr<long[]> columns(CreateSortedListOfAllVariableSelections(&count));
    long variable = -1;
    // The loop stops at the first variable column. The list is ascending, so this is the leftmost
    // one: cell columns 0, 3 and 5 give variable 2, and no variable column leaves -1.
    for (long k = 0; columns && k < count && variable < 0; ++k)
        if (columns[k] >= 1) variable = columns[k] - 1;
    InitiateCreateWorksheetsFromGroupingVariable(variable);
}

void BXTableWindow::InitiateCreateWorksheetsFromGroupingVariable(long variable)
{
    // This test must come before groupingVariable is written, or a repeated command would change
    // the variable under a dialog that is already open.
    if (groupingVariableDialog || !dataView) return;
    auto* dialog = new (std::nothrow) PivotRawDataPickNameSelectionsDialog(this, variable);
    // The outcome is kept in a flag because it decides both the stored variable and whether the
    // names are handed over, before OpenAsSheet may delete the dialog.
    const bool made = dialog && dialog->WasWindowCreationSuccessful();
    groupingVariable = made ? static_cast<int32_t>(variable) : -1;
    if (made) dialog->ProvidePointerToTheSearchListWithNames(dataView->GetVariableList(), dataView);
    OpenAsSheet(this, groupingVariableDialog, dialog, "Mem Err cwsv");
}

void BXTableWindow::DoWorksheetCreateContingencyTableInNewWorksheet()
{
    SysBeep(1);
}

void BXTableWindow::WindowPathHasBeenClickedAction()
{
    FSSpec file;
    // Both must succeed: the window has a file, and its record could be filled in. Otherwise the
    // click has no effect.
    if (!HaveYouGotAnAssociatedFile() || !FillInYourAssociatedFile(&file)) return;
    // The last byte is forced to zero so that the path ends inside its array even if it fills it
    // completely.
    file.path[sizeof file.path - 1] = 0;
    int32_t item = 0;
    const OSStatus status = WindowPathSelect(GetWindowPtr(), file.path, &item);
    // Closing the path menu without a choice reports userCanceledErr, which is no error to log.
    if (status != noErr && status != userCanceledErr) SendCharMessage("windpathsel er");
}
