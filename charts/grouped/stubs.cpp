// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void HandOver(int* logged, const char* name, int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!*logged) {
        *logged = 1;
        SendCharMessage("stub: ", name);
    }
    BXGraphicsViewerWindow::NewEmptyPlatenEntry(depth, flags, device, viewer);
}
} // namespace

void BXGraphicsViewerWindow::NewDrawDotPlotEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawDotPlotEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewBoxWhiskerByDoupleSplitGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewBoxWhiskerByDoupleSplitGroupEtcEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonFreescale_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewMultiComparisonFreescale_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMultiComparisonIndependent_Dot_CombinationChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewMultiComparisonIndependent_Dot_CombinationChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::New3_WAY_MeanBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "New3_WAY_MeanBarChartEntry", depth, flags, device, viewer);
}
