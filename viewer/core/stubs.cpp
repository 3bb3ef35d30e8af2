// Parts of the viewer core not built yet. Each logs once; none changes the chart.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// Choosing a chart type by its id: nothing is selected until the chart-type menus exist.
void BXGraphicsViewerWindow::SetViewerToTheUniquePlotIDFromScript(int)
{
    static int logged = 0;
    LogOnce(&logged, "SetViewerToTheUniquePlotIDFromScript");
}

void BXGraphicsViewerWindow::CheckQuartzStatusForThreeDBarCharts()
{
    static int logged = 0;
    LogOnce(&logged, "CheckQuartzStatusForThreeDBarCharts");
}



// The contour attribute dialog comes with the contour charts' dialogs.
void BXGraphicsViewerWindow::DoViewerContourAttributeDialog()
{
    static int logged = 0;
    LogOnce(&logged, "DoViewerContourAttributeDialog");
}
