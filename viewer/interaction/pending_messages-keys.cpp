// Operations the keyboard and the palette requests call whose own code is not here yet:
// each logs once and does the least its callers need.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

int BXGraphicsViewerWindow::NudgeAllSelectedAxisTextItems(int, int)
{
    static int logged = 0;
    LogOnce(&logged, "NudgeAllSelectedAxisTextItems");
    return 0;
}

void BXGraphicsViewerWindow::DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects()
{
    static int logged = 0;
    LogOnce(&logged, "DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects");
}

