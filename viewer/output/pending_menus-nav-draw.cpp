// Selection counts that the page-object selection provides, until it lands here.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

long BXGraphicsViewerWindow::GetNumberOfSelectedOtherObjects()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: GetNumberOfSelectedOtherObjects");
    return 0;
}
