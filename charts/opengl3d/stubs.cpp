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

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::ThreedSpinWallsPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: ThreedSpinWallsPrintOrPict");
}

void BXGraphicsViewerWindow::The3DSpinningScatterPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: The3DSpinningScatterPrintOrPict");
}

void BXGraphicsViewerWindow::Histogram3DPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: Histogram3DPrintOrPict");
}

void BXGraphicsViewerWindow::Contour3DPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: Contour3DPrintOrPict");
}
