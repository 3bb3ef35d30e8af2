// Viewer selection before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// Only the matrix scatter drawers make the axis rectangles; none exist yet.
void BXGraphicsViewerWindow::DeleteTheStackForAxisRecanglesOfMatrixScatter()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DeleteTheStackForAxisRecanglesOfMatrixScatter");
}
