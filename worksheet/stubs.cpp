// The worksheet and database windows until they are built: every construction fails
// ("no window"), so the openers and commands report it and release what they made.
#include "worksheet/StubCalls.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/manipulator/DataManipulatorDialog.h"
#include "worksheet/table/BXTableWindow.h"

#include "foundation/log/ErrorLog.h"

#include <cstring>
#include <map>
#include <string>

namespace {
std::map<std::string, long>& Calls()
{
    static std::map<std::string, long> calls;
    return calls;
}

void Reached(const char* name)
{
    long& count = Calls()[name];
    if (count++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

long WorksheetStubCalls(const char* name)
{
    auto found = Calls().find(name);
    return found == Calls().end() ? 0 : found->second;
}

BXTableWindow::BXTableWindow(char*, int* status)
{
    Reached("BXTableWindow");
    if (status) *status = 0;
}

BXTableWindow::BXTableWindow(char*, BXVirtualDataBase*, int* status)
{
    Reached("BXTableWindow view");
    if (status) *status = 0;
}

BXTableWindow::~BXTableWindow() = default;

int BXTableWindow::CalculateMinimumSpreadsheetSize(long*, long*)
{
    Reached("CalculateMinimumSpreadsheetSize");
    return 0;
}

void BXTableWindow::ProvidePageFormatAndNoteBookHandles(char**, char**)
{
    Reached("ProvidePageFormatAndNoteBookHandles");
}

BXDataBaseWindow::BXDataBaseWindow(char*, FSSpec*, int* status)
{
    Reached("BXDataBaseWindow");
    if (status) *status = 0;
}

BXDataBaseWindow::~BXDataBaseWindow() = default;

BXDataBaseMainContainer* BXDataBaseWindow::GetBXDataBaseMainContainer()
{
    Reached("GetBXDataBaseMainContainer");
    return nullptr;
}

void BXDataBaseWindow::InstallDataBaseInWindowsDataBrowser() { Reached("InstallDataBaseInWindowsDataBrowser"); }

void BXDataBaseWindow::InstallWindowColorAndMarkerInMainContainer()
{
    Reached("InstallWindowColorAndMarkerInMainContainer");
}

void BXDataBaseWindow::SetExportStatePopup() { Reached("SetExportStatePopup"); }

DataManipulatorDialog::DataManipulatorDialog(char*, BXVirtualDataBase*, int* ok)
{
    Reached("DataManipulatorDialog");
    if (ok) *ok = 0;
}

DataManipulatorDialog::~DataManipulatorDialog() = default;
