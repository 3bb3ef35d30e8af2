// Basin data model before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// The basin chart's unused global plot objects take no clicks yet.
int BXGraphicsViewerWindow::ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects(Point*, int)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: ToggleSelectionOfRelevantNOTUSEDGlobalPlotObjects");
    return 0;
}

// Nor are they deleted with the selection.
void BXGraphicsViewerWindow::DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: DeleteRelevantAndSelectedNOTUSEDGlobalPlotObjects");
}
