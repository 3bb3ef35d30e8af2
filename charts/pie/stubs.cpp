// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::ExplodedPieSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ExplodedPieSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ExplodedPieSeriesChartVerticalEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ExplodedPieSeriesChartVerticalEntry", depth, flags, device, viewer);
}

// The drawers for print and pictures of this family's charts until the family is built:
// each logs once and draws nothing, so the chart's pane stays empty on the page.

void BXGraphicsViewerWindow::NewExplodedPieSeriesChartPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewExplodedPieSeriesChartPrintOrPict");
}

void BXGraphicsViewerWindow::NewExplodedPieSeriesChartVerticalPrintOrPict()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: NewExplodedPieSeriesChartVerticalPrintOrPict");
}

