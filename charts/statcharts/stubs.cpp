// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewClusterDiagramChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewClusterDiagramChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawBlandAndAltmanEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "DrawBlandAndAltmanEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewLogisticRegressionChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewLogisticRegressionChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawROCEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "DrawROCEntry", depth, flags, device, viewer);
}
