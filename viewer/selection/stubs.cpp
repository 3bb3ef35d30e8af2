// Viewer selection before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// Nothing is copied from the viewer until its copy command renders the page.
int BXGraphicsViewerWindow::CanWeMakeACopyfromTheViewerToTheCliboard()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: CanWeMakeACopyfromTheViewerToTheCliboard");
    return 0;
}

void BXGraphicsViewerWindow::CopyGraphicsViewerToHandle(char*** pdf, Picture*** picture, OpenCPicParams*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: CopyGraphicsViewerToHandle");
    if (pdf) *pdf = nullptr;
    if (picture) *picture = nullptr;
}
