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

// A new page starts without ratio arrays until the palette reports rebuild them.
void BXGraphicsViewerWindow::RebuildRatioStates()
{
    static int logged = 0;
    LogOnce(&logged, "RebuildRatioStates");
}

// ... and without a source-name list.
void BXGraphicsViewerWindow::UpdateTheNamesOfSourceObjects()
{
    static int logged = 0;
    LogOnce(&logged, "UpdateTheNamesOfSourceObjects");
}

void BXGraphicsViewerWindow::CheckQuartzStatusForThreeDBarCharts()
{
    static int logged = 0;
    LogOnce(&logged, "CheckQuartzStatusForThreeDBarCharts");
}

// The chart-type menu buttons come with the viewer's command dispatch; without them the
// push buttons keep their first items.
int BXGraphicsViewerWindow::SetUpMenuButtons()
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: SetUpMenuButtons");
    return 1;
}


// The tool palette keeps the names it was given.
void BXGraphicsViewerWindow::SynchronizeNamesInToolPalette()
{
    static int logged = 0;
    LogOnce(&logged, "SynchronizeNamesInToolPalette");
}

// The palette builds its choices from the data view alone.
char** BXGraphicsViewerWindow::BuildTextListForVariableSelPalette(long* count)
{
    static int logged = 0;
    LogOnce(&logged, "BuildTextListForVariableSelPalette");
    if (count) *count = 0;
    return nullptr;
}

// The contour attribute dialog comes with the contour charts' dialogs.
void BXGraphicsViewerWindow::DoViewerContourAttributeDialog()
{
    static int logged = 0;
    LogOnce(&logged, "DoViewerContourAttributeDialog");
}
