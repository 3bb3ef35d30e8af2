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

void BXGraphicsViewerWindow::NewTernaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewTernaryScatterEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawXYContourBasicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "DrawXYContourBasicEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawMatrixWithColorPaletteEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawMatrixWithColorPaletteEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewTernaryContourEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewTernaryContourEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::XYTriThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "XYTriThreedSurfaceNewModelEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::DrawXYVoronoiDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "DrawXYVoronoiDiagramEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewGridderDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewGridderDiagramEntry", depth, flags, device, viewer);
}
