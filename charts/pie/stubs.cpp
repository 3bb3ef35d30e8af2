// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewBubbleChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewBubbleChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBasicPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawBasicPieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterPieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ScatterPieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawSpiderChartDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawSpiderChartDiagramEntry", depth, flags, device, viewer);
}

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

void BXGraphicsViewerWindow::NewDrawBasicTrianglePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawBasicTrianglePieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBasicSquarePieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewDrawBasicSquarePieDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterTrianglePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ScatterTrianglePieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterSquarePieChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ScatterSquarePieChartEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ScatterBarChartEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "ScatterBarChartEntry", depth, flags, device, viewer);
}
