// The parts of the database node that tie it to worksheet windows, until those windows
// exist. No node can lend its data or be open in a window before then; each logs once and
// does nothing.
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

void BXDataBaseNode::TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(SearchableBxNamedObjectList*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd");
}

void BXDataBaseNode::TheObjectListHasBeenDeletedAndChangedToThis(SearchableBxNamedObjectList*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: TheObjectListHasBeenDeletedAndChangedToThis");
}

void BXDataBaseNode::GiveBackOwnershipForAllDataPassedWhenWasOpened(FileObject*, FSSpec*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: GiveBackOwnershipForAllDataPassedWhenWasOpened");
}

void BXDataBaseNode::GiveBackOwnershipForAllDataPassedWhenWasOpened2(char**, char**)
{
    static int logged = 0;
    LogOnce(&logged, "stub: GiveBackOwnershipForAllDataPassedWhenWasOpened2");
}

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
