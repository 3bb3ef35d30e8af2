// Presses in the drawing area that other parts of the viewer serve, until they are built:
// each answers that it did not take the press.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

int BXGraphicsViewerWindow::HandleContextualMenus(Point, int, int)
{
    static int logged = 0;
    LogOnce(&logged, "HandleContextualMenus");
    return 0;
}

