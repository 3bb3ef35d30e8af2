// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewSurvivalEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewSurvivalEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewKaplanMeyerSurvivalEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewKaplanMeyerSurvivalEntry", depth, flags, device, viewer);
}
