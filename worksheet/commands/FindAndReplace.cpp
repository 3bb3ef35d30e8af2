// Find and replace: the command opens the dialog with the settings the window remembers,
// and each of the dialog's buttons runs one step of the search engines here.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/FindAndReplaceDialog.h"

#include <new>

void BXTableWindow::DoWorkSheetFindAndReplace()
{
    if (findAndReplaceDialog) return;
    char title[] = "Find and Replace";
    auto* dialog = new (std::nothrow)
        FindAndReplaceDialog(this, title, findText, replaceText, findWholeWord, findCaseSensitive, findByColumn);
    if (!dialog || !dialog->WasWindowCreationSuccessful()) {
        SendCharMessage("Mem Err fnrp");
        delete dialog;
        return;
    }
    findAndReplaceDialog = dialog;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    cellSelection = longRect{-1, -1, -1, -1};
    InvalidateDrawingArea();

    ZoomOpenOverTheWindow(dialog);
}

int BXTableWindow::ExecuteFindAndReplace(char* find, char* replace, longPoint* position, int mode, int wholeWord,
                                         int caseSensitive, int byColumn)
{
    CopyTextWithinSize(findText, sizeof findText, find ? find : "");
    CopyTextWithinSize(replaceText, sizeof replaceText, replace ? replace : "");
    findWholeWord = wholeWord;
    findCaseSensitive = caseSensitive;
    findByColumn = byColumn;
    if (mode < 0 || !position) return 0;

    int variableNameChanged = 0, objectNameChanged = 0;
    const int result = findByColumn ? FindReplaceByColumn(position, mode, &variableNameChanged, &objectNameChanged)
                                    : FindReplaceByRow(position, mode, &variableNameChanged, &objectNameChanged);
    if (result <= 0) return result;

    InvalidateDrawingArea();
    SourceUserMessage message = kSourceValuesChanged;
    if (variableNameChanged)
        message = kSourceVariableNamesChanged;
    else if (objectNameChanged)
        message = kSourceObjectNamesChanged;
    TellTheUsersOfTheSheet(message, nullptr, 1);
    if (mode > 0) {
        SetWindowHasUnsavedChanges(1);
        // The undo record of an earlier step no longer fits the sheet: Undo must not
        // revert that step over the replaced texts.
        if (TheGlobalApplicationClass && TheGlobalApplicationClass->GetUndoClipboard())
            TheGlobalApplicationClass->GetUndoClipboard()->ClearStack();
    }
    return result;
}
