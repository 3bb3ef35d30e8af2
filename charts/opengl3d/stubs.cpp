// The cores of the OpenGL charts not drawn yet. Each logs once and ends the drawing as a
// core does, by deleting the context, so its pane stays empty while its drawers, hints
// and print paths are real.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::DrawTheThreedSpinWalls(GraphicsPort*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DrawTheThreedSpinWalls");
    DeleteBXContext();
}

void BXGraphicsViewerWindow::DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(DefinedDataArrays*, GraphicsPort*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline");
    DeleteBXContext();
}

// The wall extremes are kept by the three-dimensional charts, which are not drawn yet.
void BXGraphicsViewerWindow::SetActualMinMaxValuesForThreeDSpinWall(double, double, double, double, double, double)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetActualMinMaxValuesForThreeDSpinWall");
}
