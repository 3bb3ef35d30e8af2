// The Edit menu of the worksheet window (copy, cut, paste, clear, select all), the Home,
// Page Up, Page Down and End commands, and the changed mark that a worksheet shown inside a
// database window shares with that window. Cut, paste and clear end by telling the users
// of the data that values changed, in the owner window's name for a hosted worksheet.
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>

#include "app/window/PseudoControlWindow.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "model/registry/SourceUserMessage.h"

// ---- the Edit menu ------------------------------------------------------------------------

void BXTableWindow::DoCopyCommand() { CopyAnySelectionToClipboard(); }

void BXTableWindow::CutAnySelectionToClipboard()
{
    if (AreThereAnyObjectSelections()) {
        CopyObjectSelectionsToClipboard(0);
        ExecuteDeleteRows();
        ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
    } else if (AreThereAnyVariableSelections()) {
        CopyVariableSelectionsToClipboard(0);
        ExecuteDeleteColumns();
        ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
    } else if (cellSelection.left != -1) {
        CopyCellSelectionsToClipboard(nullptr, 0);
        CopyCellSelectionsToClipboard(nullptr, 1);
        ClearWhatCanBeClearedOfCellSelections();
        ClearCurrentSrapAndPutTextFlavorOfOurSelectionToScrap();
    } else if (HasAnEditControlOrPseudo()) {
        CopyTextControlSelectionToClipboard(1);
        CopyTextControlSelectionToClipboard(0);
        // What was cut leaves the editor.
        if (editControl)
            EditTextCntlClear(editControl);
        else if (pseudoControlWindow)
            static_cast<BasePseudoControlWindow*>(pseudoControlWindow)->DoClearCommand();
    }
}

// The closing steps of cut, paste and clear: redraw, the window's own changed mark and the
// values-changed message.
void BXTableWindow::CloseTheValueEdit()
{
    InvalidateDrawingArea();
    BaseWindow::SetWindowHasUnsavedChanges(1);
    TellTheUsersOfTheSheet(kSourceValuesChanged, nullptr, 0);
}

void BXTableWindow::DoCutCommand()
{
    CutAnySelectionToClipboard();
    CloseTheValueEdit();
}

void BXTableWindow::DoPasteCommand()
{
    // The text editor takes the paste itself, and nothing else changes.
    if (pseudoControlWindow) {
        static_cast<BasePseudoControlWindow*>(pseudoControlWindow)->DoPasteCommand();
        return;
    }
    TryToPerformAPasteCommand();
    CheckThatScrollBarMaximumsAreOK();
    CloseTheValueEdit();
}

void BXTableWindow::DoClearCommand()
{
    if (AreThereAnyObjectSelections())
        ExecuteDeleteRows();
    else if (AreThereAnyVariableSelections())
        ExecuteDeleteColumns();
    else if (cellSelection.left != -1)
        ClearCellSelections();
    CheckThatScrollBarMaximumsAreOK();
    CloseTheValueEdit();
}

void BXTableWindow::DoSelectAllCommand()
{
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    if (AreThereAnyObjectSelections())
        SetObjectRangeCellSelection(0, objects, 0);
    else if (AreThereAnyVariableSelections())
        SetVariableRangeCellSelection(0, variables, 0);
    else
        SetCellSelection(0, objects, 0, variables);
    Draw();
}

// ---- Home, Page Up, Page Down and End ------------------------------------------------------

void BXTableWindow::DoHomeCommand() { ScrollToNewAnchorVaAndOb(0, 0); }

void BXTableWindow::DoPageUpCommand()
{
    const long page = lastVisibleObject - anchorObject + 1;
    ScrollToNewAnchorVaAndOb(std::max<long>(anchorObject - page, 0), anchorVariable);
}

void BXTableWindow::DoPageDownCommand()
{
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    const long page = lastVisibleObject - anchorObject + 1;
    // The last page stays the last page, as End leaves it; a view already beyond it stays.
    const long last = std::max<long>(objects - page, 0);
    ScrollToNewAnchorVaAndOb(std::max<long>(std::min<long>(lastVisibleObject + 1, last), anchorObject), anchorVariable);
}

void BXTableWindow::DoEndCommand()
{
    long objects = 0, variables = 0;
    GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    // The scroll fits the window to whole rows and columns from the new anchor, which can
    // take a row or a column from a window the user sized freely: the end is then sought
    // once more in the fitted window, so that the last row and column stay in it.
    for (int pass = 0; pass < 2; ++pass) {
        const long rows = lastVisibleObject - anchorObject + 1;
        const long columns = lastVisibleVariable - anchorVariable + 1;
        const long object = std::max<long>(objects - rows, 0);
        const long variable = std::max<long>(variables - columns, 0);
        if (pass > 0 && object == anchorObject && variable == anchorVariable) break;
        ScrollToNewAnchorVaAndOb(object, variable);
    }
}

// ---- the changed mark ----------------------------------------------------------------------

void BXTableWindow::SetWindowHasUnsavedChanges(int changes)
{
    BaseWindow::SetWindowHasUnsavedChanges(changes);
    // A change marks the database window too; saving the worksheet never clears its mark.
    if (hosted && ownerWindow && changes) ownerWindow->SetWindowHasUnsavedChanges(changes);
}
