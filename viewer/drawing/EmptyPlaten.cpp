// The empty pane: the drawer of every chart-type id without a chart. It gives the viewer a
// graphics port over the image well (which the pane messages and the tools read) and draws
// no chart. A chart type whose family is not built yet draws the empty pane too and says so
// in it.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/drawing/ProcedureFrame.h"

#include <cmath>
#include <new>

void BXGraphicsViewerWindow::NewEmptyPlatenEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    if (!viewer) {
        SendCharMessage("@ empty platen without viewer");
        return;
    }
    reinterpret_cast<BXGraphicsViewerWindow*>(viewer)->NewEmptyPlaten(depth, flags, device, 0, -1);
}

void BXGraphicsViewerWindow::NewEmptyPlaten(int16_t depth, int16_t, GDHandle, int, long)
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

void BXGraphicsViewerWindow::SayTheChartTypeIsNotAvailableYet()
{
    static const char kNotice[] = "This chart type is not available yet";
    ProcedureFrame frame(this);
    if (frame.Drawable()) {
        if (GraphicsPort* port = frame.MakePort(false)) {
            // Centred in the chart's pane, in page pixels.
            port->SetFont("Helvetica");
            port->SetTextSize(12);
            const RGBColor grey{0x5555, 0x5555, 0x5555};
            port->RGBTextColor(&grey);
            const double width = port->GetWorldLengthInXFromIntX(port->GetStringWidth(kNotice));
            const double height = std::fabs(port->GetWorldLengthInYFromIntY(port->GetStringHeight(kNotice)));
            const double x = (chart.frame.left + chart.frame.right) / 2.0 - width / 2.0;
            const double y = (chart.frame.top + chart.frame.bottom) / 2.0 + height / 2.0;
            port->PortMoveto(x, y);
            port->DrawCharStr(kNotice);
            frame.EndPort(port);
        }
    }
    // The hints palette hears it as it hears every pane message of the active chart on screen.
    if (drawing.renderingOutput || !drawing.drawingActiveChart) return;
    PaneMessage& message = paneMessages.pending[drawing.currentPaneID];
    message.keys = {"ChartTypeNotAvailableYet", "HintsWindowClose"};
    message.fixedText = false;
}
