// Operations of the click engine that other work provides; neutral until then.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

int BXGraphicsViewerWindow::HandleDoubleClickInDrawingArea(Point)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: HandleDoubleClickInDrawingArea");
    return 0;
}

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

int BXGraphicsViewerWindow::OpenAxisDialogsForUnspecifiedAxisRegion()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: OpenAxisDialogsForUnspecifiedAxisRegion");
    return 0;
}
