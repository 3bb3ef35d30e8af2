// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::ThreedSpinWallsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ThreedSpinWallsEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedSpinStandEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ThreedSpinStandEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedHistogramStandEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ThreedHistogramStandEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ThreedSurfaceNewModelEntry", depth, flags, device, viewer);
}

// No three-dimensional context is ever made before the family is built.
void BXGraphicsViewerWindow::DeleteBXContext()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DeleteBXContext");
}

// The wall extremes are kept by the three-dimensional charts, which are not drawn yet.
void BXGraphicsViewerWindow::SetActualMinMaxValuesForThreeDSpinWall(double, double, double, double, double, double)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetActualMinMaxValuesForThreeDSpinWall");
}
