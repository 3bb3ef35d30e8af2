// Operations of the viewer's interaction that the palette's buttons call before they are
// built: each logs once and does nothing.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::DoViewerReorderVariablesForSpiderChart()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DoViewerReorderVariablesForSpiderChart");
}
