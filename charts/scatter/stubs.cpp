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

void BXGraphicsViewerWindow::NewBinaryScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewBinaryScatterEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMatrixScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewMatrixScatterEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewMatrixMosaicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewMatrixMosaicEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewDrawBubbleMatrixEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewDrawBubbleMatrixEntry", depth, flags, device, viewer);
}
