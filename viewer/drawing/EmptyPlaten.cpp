// The empty pane: the drawer of every chart-type id without a chart. It gives the viewer a
// graphics port over the image well (which the pane messages and the tools read) and draws
// no chart.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/drawing/ProcedureFrame.h"

#include <new>

void ViewerDrawingLoop::NewEmptyPlatenEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ empty platen without viewer");
        return;
    }
    reinterpret_cast<ViewerDrawingLoop*>(viewer)->NewEmptyPlaten(depth, flags, device, 0, -1);
}

void ViewerDrawingLoop::NewEmptyPlaten(int16_t depth, int16_t, GDHandle, int, long)
{
    ProcedureFrame frame(this);
    if (!frame.Visible()) return;
    longRect well{};
    GetImageWellRect(well);
    delete GetGraphicsPort();
    SetGraphicsPort(new (std::nothrow) GraphicsPort(well));
    SetThemeBackground(kThemeBrushListViewBackground, depth, false);
    if (chart.dataView) ProvideCGContextToSubSystemsForScreenDrawing(GetGraphicsPort());
}
