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

void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewHorisonalScatterDoubleYSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewVerticalScatterSeriesDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewHorisonalLineDoubleYChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewVerticalLineDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalLineDoubleYDoubleXChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewHorisonalLineDoubleYDoubleXChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalLineDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewVerticalLineDoubleXDoubleYChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewHorisonalScatterDoubleYDoubleXSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewHorisonalScatterDoubleYDoubleXSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewVerticalScatterSeriesDoubleXDoubleYChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewVerticalScatterSeriesDoubleXDoubleYChartEntry", depth, flags, device, viewer);
}
