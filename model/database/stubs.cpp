// Whether the files of a database are open elsewhere, until the registry answers it:
// logs once and answers that they are not.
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

int BXDataBaseMainContainer::AreAllFilesInTheDatabaseUnique()
{
    static int logged = 0;
    LogOnce(&logged, "stub: AreAllFilesInTheDatabaseUnique");
    return 1;
}
