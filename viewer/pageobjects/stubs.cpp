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

// The selected axis texts are not stepped, rotated or nudged yet: nothing changes.
#define QUOREL_AXIS_TEXT_STUB(name, params)                                                                         \
    int BXGraphicsViewerWindow::name params                                                                         \
    {                                                                                                               \
        static int logged = 0;                                                                                      \
        LogOnce(&logged, "stub: " #name);                                                                           \
        return 0;                                                                                                   \
    }
QUOREL_AXIS_TEXT_STUB(IncreaseFontSizeForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(DecreaseFontSizeForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(RotateLabels45DegCWForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(RotateLabels45DegCCWForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(RotateLabels90DegCWForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(RotateLabels90DegCCWForAllSelectedAxisTextItems, ())
QUOREL_AXIS_TEXT_STUB(NudgeAllSelectedAxisTextItems, (int, int))
#undef QUOREL_AXIS_TEXT_STUB
