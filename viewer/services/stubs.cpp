// The chart rendering services before they are built: no equation texts exist to be
// removed.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::RemoveAllTextAsEquation()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: RemoveAllTextAsEquation");
}
