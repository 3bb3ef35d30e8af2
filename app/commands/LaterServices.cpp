// Services of later parts of the application that the commands and the document opener
// call, in the least form that keeps every command sound until those parts land: no web
// log scanner.
#include "app/application/GlobalApplicationClass.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage("least: ", name);
}
} // namespace

// Does nothing, by design.
void GlobalApplicationClass::ToggleViewerPaneErrorMessagesState() {}

void GlobalApplicationClass::DoWebLog()
{
    static int logged = 0;
    LogOnce(&logged, "DoWebLog");
}
