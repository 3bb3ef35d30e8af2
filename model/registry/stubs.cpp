// The registry before registration exists: it is made and destroyed and is always empty.
#include "model/registry/PrimaryVirtualDataItemList.h"

#include "foundation/log/ErrorLog.h"

BXPrimaryVirtualDataItemList::BXPrimaryVirtualDataItemList()
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: BXPrimaryVirtualDataItemList registers nothing yet");
    }
}

BXPrimaryVirtualDataItemList::~BXPrimaryVirtualDataItemList() = default;

long BXPrimaryVirtualDataItemList::GetNumberOfRegistrants()
{
    return 0;
}

// ---- commands and documents: with nothing registered, no file is in use and the
// Windows-menu commands find no window.
#include "app/application/GlobalApplicationClass.h"

namespace {
void LogRegistryStubOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("stub: ", name);
}
} // namespace

int BXPrimaryVirtualDataItemList::IsSourceOrDataBaseOrViewerFileAlreadyInUse(char*, FSSpec*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "IsSourceOrDataBaseOrViewerFileAlreadyInUse");
    return 0;
}

void BXPrimaryVirtualDataItemList::MoveRegisteredWindowToFront(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MoveRegisteredWindowToFront");
}

void BXPrimaryVirtualDataItemList::MoveAllRegisteredWindowsToFront()
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MoveAllRegisteredWindowsToFront");
}

void BXPrimaryVirtualDataItemList::MinimizeAllWindowsOfType(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "MinimizeAllWindowsOfType");
}

void BXPrimaryVirtualDataItemList::BringToFrontAllWindowsOfType(int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "BringToFrontAllWindowsOfType");
}

int GlobalApplicationClass::CreateSourceListForNewUser(char*, int)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "CreateSourceListForNewUser");
    return 0;
}

// ---- menus: with nothing registered the Windows-menu list is empty.
int BXPrimaryVirtualDataItemList::ReturnWindowCategoryList(long*)
{
    static int logged = 0;
    LogRegistryStubOnce(&logged, "ReturnWindowCategoryList");
    return 0;
}
