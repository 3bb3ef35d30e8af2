// The screen entries of this family's charts until the family is built: each logs once
// and draws the empty pane.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

void BXGraphicsViewerWindow::NewMatrixMosaicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    static int logged = 0;
    DrawTheEmptyPaneForAnUnbuiltChart(&logged, "NewMatrixMosaicEntry", depth, flags, device, viewer);
}

// Nothing makes mosaic cells until the family is built; the viewer hands over none.
void BXGraphicsViewerWindow::DeleteMosaicCellInfo(void*)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DeleteMosaicCellInfo");
}
