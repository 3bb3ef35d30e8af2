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

// Without the colour-theme patching of axes, two-dimensional axes keep their own colours.
void BXGraphicsViewerWindow::PatchTheBinaryPlotAxisPropertyForTheme()
{
    static int logged = 0;
    LogOnce(&logged, "stub: PatchTheBinaryPlotAxisPropertyForTheme");
}
