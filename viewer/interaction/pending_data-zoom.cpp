// Operations other parts of the viewer provide, until they arrive.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"

#include <cstdio>

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The zoom box follows the plain rubber band until the proportional one exists.
int BXGraphicsViewerWindow::TrackResizeRectPassiveConstrainProportions(Point click, Point, longRect*, Rect* result)
{
    static int logged = 0;
    LogOnce(&logged, "TrackResizeRectPassiveConstrainProportions");
    return result ? TrackMarqueePassive(click, result) : 0;
}

int BXGraphicsViewerWindow::ConstrainTheZoomToPaneShape()
{
    static int logged = 0;
    LogOnce(&logged, "ConstrainTheZoomToPaneShape");
    return 0;
}

void GetSymbolSizeAsCStringPercentText(int, char* out)
{
    static int logged = 0;
    LogOnce(&logged, "GetSymbolSizeAsCStringPercentText");
    if (out) out[0] = 0;
}
