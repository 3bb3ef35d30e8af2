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

void BXGraphicsViewerWindow::NewQC_ANALYSISByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    HandOver(&logged, "NewQC_ANALYSISByGroupEtcEntry", depth, flags, device, viewer);
}
