// Services of other packages that page objects call, until they land: each logs once and
// answers the neutral value.
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"

namespace {
void LogOnce(int* logged, const char* text)
{
    if (*logged) return;
    *logged = 1;
    SendCharMessage(text);
}
} // namespace

// Printing and copying draw the page without the pan offset.
void BXGraphicsViewerWindow::SaveGlobalOffsetAndSetToZero()
{
    static int logged = 0;
    LogOnce(&logged, "stub: SaveGlobalOffsetAndSetToZero");
    drawing.savedGlobalOffset[0] = drawing.globalOffset[0];
    drawing.savedGlobalOffset[1] = drawing.globalOffset[1];
    drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
}

void BXGraphicsViewerWindow::RestoreGlobalOffset()
{
    static int logged = 0;
    LogOnce(&logged, "stub: RestoreGlobalOffset");
    drawing.globalOffset[0] = drawing.savedGlobalOffset[0];
    drawing.globalOffset[1] = drawing.savedGlobalOffset[1];
}

// The print hand-over while the page renders for print or export, else the screen one:
// members anchored in a chart draw into whichever Quartz context the pass has.
void BXGraphicsViewerWindow::ProvideCGContextToSubSystems(GraphicsPort* port)
{
    static int logged = 0;
    LogOnce(&logged, "stub: ProvideCGContextToSubSystems");
    if (drawing.renderingOutput)
        ProvideCGContextToSubSystemsPrintOrMetaFile(port);
    else
        ProvideCGContextToSubSystemsForScreenDrawing(port);
}

// Without the colour-theme patching of axes, two-dimensional axes keep their own colours.
void BXGraphicsViewerWindow::PatchTheBinaryPlotAxisPropertyForTheme()
{
    static int logged = 0;
    LogOnce(&logged, "stub: PatchTheBinaryPlotAxisPropertyForTheme");
}

// No chart coordinates yet: the placard keeps page positions.
int BXGraphicsViewerWindow::FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates(Point*, double*, double*)
{
    static int logged = 0;
    LogOnce(&logged, "stub: FillInRealWorldCoordinatesIfPossibleFromLocalScreenCoordinates");
    return 0;
}
