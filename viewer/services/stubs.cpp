// The chart rendering services before they are built: no integration vectors or equation
// texts exist to be removed.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::KillAnyVectorsForNumericalIntegration()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: KillAnyVectorsForNumericalIntegration");
}

void BXGraphicsViewerWindow::RemoveAllTextAsEquation()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: RemoveAllTextAsEquation");
}

// The 3-D charts' quadric comes with their drawing core; until then no sphere is drawn.
void BXGraphicsViewerWindow::OPENGL_WireSphere(double, long, long)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: OPENGL_WireSphere");
}
