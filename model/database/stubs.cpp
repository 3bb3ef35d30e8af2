// Closing a node's worksheet window, until worksheet windows exist. No node can be open
// in a window before then; each logs once and does nothing.
#include "model/database/BXDataBaseNode.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

void BXDataBaseNode::KillYourWorksheetWindow()
{
    static int logged = 0;
    LogOnce(&logged, "stub: KillYourWorksheetWindow");
}

void BXDataBaseNode::KillAllWorksheetWindows()
{
    static int logged = 0;
    LogOnce(&logged, "stub: KillAllWorksheetWindows");
}

// Reading database files, until the database file reader exists: nothing is read, so the
// opener reports the file and keeps nothing.
int BXDataBaseMainContainer::Read(ComRecordBetweenWindowAndData*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: BXDataBaseMainContainer::Read");
    return 0;
}

int BXDataBaseMainContainer::CheckdataBaseStructureIntegrity()
{
    static int logged = 0;
    LogOnce(&logged, "stub: CheckdataBaseStructureIntegrity");
    return 1;
}

int BXDataBaseMainContainer::AreAllFilesInTheDatabaseUnique()
{
    static int logged = 0;
    LogOnce(&logged, "stub: AreAllFilesInTheDatabaseUnique");
    return 1;
}
