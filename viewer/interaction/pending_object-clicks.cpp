// Operations of neighbouring work that the selection pointer and double clicks call, until
// they land.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::LineColorForObjectPaletteAction(Point)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: LineColorForObjectPaletteAction");
}

