// Operations of the click engine that other work provides; neutral until then.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::SetConnectionTypeForAllSelectedAndNameDrawn(int)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetConnectionTypeForAllSelectedAndNameDrawn");
}

void BXGraphicsViewerWindow::SetConnectionThicknessForAllSelectedAndNameDrawn(int)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetConnectionThicknessForAllSelectedAndNameDrawn");
}

