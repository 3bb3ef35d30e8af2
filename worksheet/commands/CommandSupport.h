#pragma once
// What the worksheet's data commands share: the column selection as they take it (the
// cell columns of every selected column in ascending order, column c >= 1 being variable
// c - 1; most commands refuse a selection that includes the object-name column, cell
// column 0), and the opening of a command's dialog as a sheet of the window.
#include "app/application/ApplicationDrawingResources.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/table/NewWindows.h"

#include <memory>
#include <vector>

// Every selected cell column, ascending; empty without a column selection.
inline std::vector<long> AllSelectedColumns(BXTableWindow& window)
{
    long count = 0;
    std::unique_ptr<long[]> list(window.CreateSortedListOfAllVariableSelections(&count));
    if (!list || count <= 0) return {};
    return std::vector<long>(list.get(), list.get() + count);
}

// The same, but empty when the object-name column is selected too.
inline std::vector<long> SelectedVariableColumns(BXTableWindow& window)
{
    std::vector<long> columns = AllSelectedColumns(window);
    if (!columns.empty() && columns.front() <= 0) columns.clear();
    return columns;
}

// A marker mapping's dialog draws markers of its own: the application's shared marker drawer
// must not keep this window's context or port while it is open. The window's own context is
// made afresh, not only let go: every cell text is drawn through it, and without one the next
// redraw of the window drew its grid with no text at all until the window's size changed.
inline void ReleaseMarkerDrawingContext(BXTableWindow* window)
{
    window->EnsureACleanCGContextForTableWindow();
    if (ApplicationDrawingResources* app = TheApplicationDrawingResources()) {
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
}

// Keeps a dialog that was made in its slot and shows it as a sheet of the window; a
// dialog without a window is logged and deleted. True when the dialog is shown.
template <class Dialog>
bool OpenAsSheet(BXTableWindow* window, BaseWindow*& slot, Dialog* dialog, const char* failure)
{
    if (!MadeWholeOrLogged(dialog, failure)) return false;
    slot = dialog;
    dialog->ShowTheDialogAsSheet(window);
    return true;
}
