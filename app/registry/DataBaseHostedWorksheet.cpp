// Opening a database member in a worksheet window of its own, over the data the node lends.
#include "foundation/log/ErrorLog.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "worksheet/table/BXTableWindow.h"

#include <new>

BXTableWindow* BXDataBaseNode::OpenYourSelfinANewDataBaseHostedWorksheet()
{
    if (!hasFile || opened) return nullptr;
    int ok = 0;
    auto* sheet = new (std::nothrow) BXDataSheet(name, variableList, objectList, fileObject, &fileSpec, &ok);
    if (!sheet || !ok) {
        SendCharMessage("@ **33@@");
        delete sheet;
        return nullptr;
    }
    sheet->ThisIsTheDataNodeWhichYouMustReportChangesTo(this);
    auto* view = new (std::nothrow) BXVirtualDataBase();
    if (!view || !view->InsertDataSheet(sheet, 1)) {
        delete view;
        delete sheet;   // hands the lent data back
        return nullptr;
    }
    int mode = 1;   // a worksheet hosted by a database
    auto* window = new (std::nothrow) BXTableWindow(name, view, &mode);
    if (!window || mode == 0) {
        // A window that reports failure is not used even when it exists: the view (and
        // with it the sheet, which hands the lent data back) goes, and the node stays closed.
        if (!window) SendCharMessage("@ ***^^$p");
        delete window;
        delete view;
        return nullptr;
    }
    SetAsOpenedInAWorksheetWindow(1, static_cast<BaseWindow*>(window));
    window->ProvidePageFormatAndNoteBookHandles(pageFormat, notebook);
    return window;
}
