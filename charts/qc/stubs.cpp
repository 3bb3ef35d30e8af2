// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewQC_ANALYSISByGroupEtcEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewQC_ANALYSISByGroupEtcEntry", depth, flags, device, viewer);
}
