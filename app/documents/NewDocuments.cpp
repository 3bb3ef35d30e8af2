// New empty documents: a worksheet window and a database window. A window that cannot be
// made is reported and released, and the program carries on with its other documents.
#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/documents/Documents.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/BXTableWindow.h"

#include <new>

int CreateNewWorksheetWindow()
{
    if (!TheGlobalApplicationClass) return 0;
    char name[256] = {};
    TheApplicationNamesAndClicks()->GetNewSheetName(name);
    int status = -1010;
    BXTableWindow* window = new (std::nothrow) BXTableWindow(name, &status);
    if (!window || !status) {
        delete window;
        StopAlertAndCarryOn("Could not Create new sheet");
        return 0;
    }
    window->ShowTheWindow();
    return 1;
}

int CreateNewDatabaseWindow(int status)
{
    if (!TheGlobalApplicationClass) return 0;
    char name[256] = {};
    TheApplicationNamesAndClicks()->GetNewDatabaseName(name);
    BXDataBaseWindow* window = new (std::nothrow) BXDataBaseWindow(name, nullptr, &status);
    if (!window || !status) {
        delete window;
        StopAlertAndCarryOn("Could not Create new database");
        return 0;
    }
    return 1;
}
