// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

void BXGraphicsViewerWindow::NewWind_Rose_FreqEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewWind_Rose_FreqEntry", depth, flags, device, viewer);
}

void BXGraphicsViewerWindow::NewWind_Rose_StackedEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewWind_Rose_StackedEntry", depth, flags, device, viewer);
}
