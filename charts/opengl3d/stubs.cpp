// The cores of the OpenGL charts not drawn yet. Each logs once and ends the drawing as a
// core does, by deleting the context, so its pane stays empty while its drawers, hints
// and print paths are real.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(DefinedDataArrays*, GraphicsPort*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline");
    DeleteBXContext();
}
