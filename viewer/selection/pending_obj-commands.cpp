// Operations of neighbouring work that the selected-object commands call, until it lands.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

// Nothing reaches the internal clipboard until the copy command is built.
void BXGraphicsViewerWindow::DoInternalCopyCommand()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DoInternalCopyCommand");
}
