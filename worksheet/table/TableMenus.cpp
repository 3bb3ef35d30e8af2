// The worksheet window's share of the menu bar: which commands the current selection
// enables, and the text menus while a cell is edited.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationTextMenu.h"
#include "app/window/PseudoControlWindow.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/menus/Menus.h"


namespace {

constexpr MenuID kEditMenu = 130;
constexpr MenuID kWorksheetMenu = 1255;
constexpr MenuID kColumnMenu = 150;
constexpr MenuID kRowMenu = 151;
constexpr MenuID kVariableFormatMenu = 187;
constexpr MenuID kSortMenu = 132;
constexpr MenuID kRecodeAndMarkersMenu = 1477;
// One slot for each worksheet item, with item k at index k - 1; the highest item left alone, 18,
// must stay within this count.
constexpr int kWorksheetMenuValues = 20;
// Worksheet items the adjustment leaves as they are (separators among them).
constexpr int kLeftAlone[] = {3, 7, 9, 12, 15, 18};
// The text menus' states: everything off, or off while a non-text cell is edited.
constexpr char kTextMenusOff = 80;
constexpr char kTextMenusOffForNonText = 32;

void Enable(MenuRef menu, MenuItemIndex item, bool on)
{
    if (on) EnableMenuItem(menu, item);
    else DisableMenuItem(menu, item);
}

} // namespace

// Sets the File and Edit items first, then collects the worksheet items in an array that is handed
// over in one call. A missing menu ends the method at that point, so everything after it keeps its
// earlier state, and the selection announcement at the end is skipped too.
void BXTableWindow::AdjustMenus()
{
    ApplicationTextMenu* app = TheApplicationTextMenu();
    if (!app) return;
    short fileID = 0, editID = 0;
    app->GetFileMenuAndEditMenuID(&fileID, &editID);
    MenuRef file = GetMenuHandle(fileID);
    if (!file) return;
    // Without a data view both counts are zero, which turns off the commands that need data.
    const long objects = dataView ? dataView->GetTheNumberOfObjects() : 0;
    const long variables = dataView ? dataView->GetTheNumberOfVariables() : 0;
    Enable(file, 16, objects > 0 && variables > 0);
    Enable(file, 14, !hosted);

    MenuRef edit = GetMenuHandle(kEditMenu);
    if (!edit) return;
    InternalClipboard* undo = app->GetUndoClipboard();
    Enable(edit, 1, undo && undo->IsThereAnUndoObject());
    if (AreThereAnySelections()) {
        Enable(edit, 4, true);
        // True when the selection takes in the name row or the object-name column, both at index
        // 0. Items 3 and 6 are then off, while item 4 stays on.
        const bool names = IsVariableCellVariableSelected(0) || IsObjectCellObjectSelected(0) ||
                           (cellSelection.top >= 0 && cellSelection.left == 0);
        Enable(edit, 3, !names);
        Enable(edit, 6, !names);
    } else {
        // With no cells selected, the text control being edited decides for the same three items.
        int hasSelection = 0, editing = 0;
        TheClipboardStatusForTextControl(&hasSelection, &editing);
        const bool on = hasSelection || editing;
        for (MenuItemIndex item : {3, 4, 6}) Enable(edit, item, on);
    }
    Enable(edit, 7, true);
    Enable(edit, 9, false);

    // Items start at 0, and those to be left alone become -1: item 3 is values[2]. A later step
    // sets 1 for what the selection allows.
    int values[kWorksheetMenuValues] = {};
    for (int item : kLeftAlone) values[item - 1] = -1;
    // An inactive window, or one with a cell being edited, hands over just the zeros and the -1
    // marks, so no worksheet item is asked to be on.
    if (!windowIsActive || pseudoControlWindow) {
        app->AdjustTheseMenus(kWorksheetMenu, kWorksheetMenuValues, values);
    } else {
        MenuRef columns = GetMenuHandle(kColumnMenu);
        MenuRef rows = GetMenuHandle(kRowMenu);
        if (!columns || !rows) return;
        const long n = GetNumberOfVariableCellSelections();
        const bool s0 = IsVariableCellVariableSelected(0) != 0;
        // What the selected variables are made of, counting only columns that hold a
        // variable; the object-name column among them makes them no set of variables.
        const bool allNumbersOrFormulas = n > 0 && !s0 && AllSelectedVariablesAreEitherNumberOrFormula();
        values[0] = values[1] = 1;
        values[5] = n > 0;
        // Item 16 needs exactly one selected variable and at least two objects.
        values[15] = objects > 1 && n == 1;
        Enable(columns, 5, variables >= 2);
        Enable(rows, 4, objects >= 2);
        if (columnRanges) {
            Enable(columns, 9, true);
            Enable(columns, 1, n == 1 && !s0);
            Enable(columns, 3, n == 1 && !s0);
            Enable(columns, 2, true);
            if (s0) {
                Enable(columns, 3, false);
            } else {
                Enable(columns, 3, true);
                values[3] = 1;
                if (MenuRef formats = GetMenuHandle(kVariableFormatMenu)) {
                    long numbers = 0, dates = 0;
                    GetNumberOfNumberAndDateColumnsSelected(&numbers, &dates);
                    // The two format items change only when the whole selection is of one kind.
                    // With three columns, two numbers and one date, neither test holds and both
                    // items stay as they were. The test for more than zero keeps an empty
                    // selection from matching.
                    if (numbers > 0 && numbers == n) {
                        Enable(formats, 1, true);
                        Enable(formats, 2, false);
                    } else if (dates > 0 && dates == n) {
                        Enable(formats, 2, true);
                        Enable(formats, 1, false);
                    }
                }
                // Items 5, 13 and 14, like item 4 above, are on only when the object-name column
                // is not among the selected ones.
                values[4] = values[12] = values[13] = 1;
            }
            values[7] = AreThereAnyColumnsWithSelectionAndActualOutOfRange() ? 1 : 0;
        } else {
            for (MenuItemIndex item : {9, 1, 3}) Enable(columns, item, false);
        }
        if (MenuRef sort = GetMenuHandle(kSortMenu)) {
            Enable(sort, 1, n == 1);
            Enable(sort, 2, n == 1);
        }
        if (rowRanges) {
            const long selectedObjects = GetNumberOfObjectCellSelections();
            const bool nameRow = IsObjectCellObjectSelected(0) != 0;
            Enable(rows, 1, selectedObjects == 1 && !nameRow);
            Enable(rows, 2, true);
            Enable(rows, 3, !nameRow);
        } else {
            Enable(rows, 1, false);
            Enable(rows, 2, true);
            Enable(rows, 3, false);
        }
        // Item 17: what the selection is made of decides.
        if (rowRanges) {
            const long selectedObjects = GetNumberOfObjectCellSelections();
            // A single selected row must not be the name row, but two or more rows turn the item
            // on even if the name row is among them. Rows are asked before columns, and columns
            // before a block of cells.
            values[16] = (selectedObjects == 1 && !IsObjectCellObjectSelected(0)) || selectedObjects > 1;
        } else if (columnRanges) {
            values[16] = n == 1 ? !s0 : 1;
        } else if (cellSelection.top >= 0 && cellSelection.left >= 1) {
            // A block has to span more than one column: left 2 and right 2 gives 0, left 2 and
            // right 3 gives 1.
            values[16] = cellSelection.right > cellSelection.left;
        }
        values[9] = allNumbersOrFormulas;
        values[10] = AnyVariableOfThisTypeSelected(kMenuFormula);
        values[18] = values[19] = 1;
        app->AdjustTheseMenus(kWorksheetMenu, kWorksheetMenuValues, values);
        // The second recode item is touched only for a single selected variable; for other counts
        // it keeps its state.
        if (n == 1)
            if (MenuRef recode = GetMenuHandle(kRecodeAndMarkersMenu)) Enable(recode, 2, allNumbersOrFormulas);
    }
    // Adjusting the menus can thus also announce a changed variable selection to the users of the
    // data, even when this window is inactive.
    if (variableSelectionChanged) SynchVariableSelectionsToDiscontiuousVariableCellSelectionsAndInformUsers();
}

// Picks one of three outcomes: the state for a non-text cell, the edit window's own settings for
// its selection, or everything off when nothing is edited or the window is not active.
void BXTableWindow::HandleTheTextMenuSettings(int active)
{
    ApplicationTextMenu* app = TheApplicationTextMenu();
    if (!app) return;
    if (active && pseudoControlWindow) {
        // The edited variable is consulted only for cell kind 2; other kinds go on to the edit
        // window itself.
        if (editCellKind == 2 && GetVariableMenuIntTypeNum(editedVariable) != kMenuText) {
            app->HandleTextMenuSettingsForEditTextControlSelection(1, kTextMenusOffForNonText);
            return;
        }
        // The selection handler belongs to the derived class, so a window of another class fails
        // the cast and falls through to the menus being turned off.
        if (auto* pseudo = dynamic_cast<BasePseudoControlWindow*>(pseudoControlWindow)) {
            pseudo->HandleSelections();
            return;
        }
    }
    app->HandleTextMenuSettingsForEditTextControlSelection(1, kTextMenusOff);
}

// Has no effect unless a cell is being edited, since the style goes to the edit window and not to
// the selected cells.
void BXTableWindow::DoFontStyle(BXFontStyle style, int on)
{
    if (pseudoControlWindow) pseudoControlWindow->DoFontStyle(style, on);
}
