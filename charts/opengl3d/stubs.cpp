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

void BXGraphicsViewerWindow::ThreedSpinWallsEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ThreedSpinWallsEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedSpinStandEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ThreedSpinStandEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedHistogramStandEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ThreedHistogramStandEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::ThreedSurfaceNewModelEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "ThreedSurfaceNewModelEntry", depth, flags, device, viewer);
}
