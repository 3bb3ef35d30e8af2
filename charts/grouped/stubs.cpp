// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewDrawDotPlotEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawDotPlotEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewBoxWhiskerByDoupleSplitGroupEtcEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonFreescale_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMultiComparisonFreescale_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonIndependent_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMultiComparisonIndependent_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::New3_WAY_MeanBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "New3_WAY_MeanBarChartEntry", depth, flags, device, viewer);
}
