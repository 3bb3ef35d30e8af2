// The chart rendering services not built yet.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

// Without page objects no position can be told to be a chart.
int BXGraphicsViewerWindow::RemapAllListToLiveChartList(long*, long)
{
    static int logged = 0;
    if (logged++ == 0) SendCharMessage("stub: RemapAllListToLiveChartList");
    return 0;
}
