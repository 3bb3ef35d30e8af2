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

void BXGraphicsViewerWindow::NewBubbleChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewBubbleChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBasicPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawBasicPieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterPieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ScatterPieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawSpiderChartDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawSpiderChartDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ExplodedPieSeriesChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ExplodedPieSeriesChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ExplodedPieSeriesChartVerticalEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ExplodedPieSeriesChartVerticalEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBasicTrianglePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawBasicTrianglePieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBasicSquarePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawBasicSquarePieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterTrianglePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ScatterTrianglePieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterSquarePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ScatterSquarePieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ScatterBarChartEntry", depth, flags, device, viewer);
}
