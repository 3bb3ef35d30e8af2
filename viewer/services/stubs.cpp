// The chart rendering services before they are built: no integration vectors exist to be
// removed.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::KillAnyVectorsForNumericalIntegration()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: KillAnyVectorsForNumericalIntegration");
}
