// The page furniture and colour themes before they are built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The help areas stay as the constructor pushed them.
void BXGraphicsViewerWindow::EnsureTheHelpAreasAreSetupCorrectly()
{
    static int logged = 0;
    LogOnce(&logged, "EnsureTheHelpAreasAreSetupCorrectly");
}

