// The chart pane record until it is built: a chart is written without its record and read
// back with the state the new chart was given.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

namespace {
void Reached(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

int BXGraphicsViewerWindow::SaveChartPaneData(BxFile_Handler*, unsigned long long, int)
{
    static int logged = 0;
    Reached(&logged, "SaveChartPaneData");
    return 1;
}

int BXGraphicsViewerWindow::ReadChartPaneData(BxFile_Handler*, unsigned long long* id, int)
{
    static int logged = 0;
    Reached(&logged, "ReadChartPaneData");
    if (id) *id = 0;
    return 1;
}
