// Viewer interaction before it is built.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/tables/BXTableObjects.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <algorithm>
#include <cstdlib>

namespace {
void LogOnce(int* logged, const char* name)
{
    if ((*logged)++ == 0) SendCharMessage("stub: ", name);
}
} // namespace

// The editors a legend hit opens are not built yet: the hand-over is recorded.
void BXGraphicsViewerWindow::DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet(
    Point* where, int shift, int option, int command, int control)
{
    static int logged = 0;
    LogOnce(&logged, "DoActionRealThingOnHitLegendTheLiveDiagramAndHeaderAreaDoNotTouchOffSet");
    if (where) lastLegendHandOver.where = *where;
    lastLegendHandOver.flags[0] = shift;
    lastLegendHandOver.flags[1] = option;
    lastLegendHandOver.flags[2] = command;
    lastLegendHandOver.flags[3] = control;
    ++lastLegendHandOver.count;
}
