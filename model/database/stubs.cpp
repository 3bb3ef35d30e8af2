// The database node's report-back operations until the database tree exists. No node can
// lend data before then; each logs once and does nothing.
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

void BXDataBaseNode::TheVariableSetupHasBeenChangedByASheet(char*, char*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: TheVariableSetupHasBeenChangedByASheet");
}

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
