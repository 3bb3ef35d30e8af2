// The common frame of the screen pass's drawing procedures.
#include "viewer/drawing/ProcedureFrame.h"

#include "graphics/port/GraphicsPort.h"
#include "platform/core/Geometry.h"
#include "viewer/core/ViewerDrawingLoop.h"

#include <new>

// On success clip holds the part of the content rectangle that is visible, and saved the port's
// earlier clip. The caller owns all three regions, also on failure, when some may be null.
bool TakeTheContentClip(ViewerDrawingLoop* viewer, const Rect& content, RgnHandle& visible, RgnHandle& saved,
                        RgnHandle& clip)
{
    visible = NewRgn();
    saved = NewRgn();
    clip = NewRgn();
    if (!visible || !saved || !clip) return false;
    GetPortVisibleRegion(viewer->GetBaseWindowPort(), visible);
    GetClip(saved);
    ClipRect(&content);
    GetClip(clip);
    SectRgn(clip, visible, clip);
    return true;
}

// Narrows the region in place; the port's own clip changes only when the caller passes it to
// SetClip.
bool NarrowTheClipToTheChart(ViewerDrawingLoop* viewer, RgnHandle clip)
{
    Rect big{};
    viewer->MakeBigScreenClipRectForChart(&big);
    InsetRect(&big, 1, 1);
    RgnHandle chartClip = NewRgn();
    if (!chartClip) return false;
    RectRgn(chartClip, &big);
    SectRgn(chartClip, clip, clip);
    DisposeRgn(chartClip);
    return true;
}

// The clip is narrowed in stages, and drawable becomes true only if something is left after the
// last one. Callers must test it before drawing.
ProcedureFrame::ProcedureFrame(ViewerDrawingLoop* viewer, Kind frameKind) : v(viewer), kind(frameKind)
{
    Rect content{};
    v->GetContentRect(content);
    GetThemeDrawingState(&theme);
    if (!TakeTheContentClip(v, content, visible, saved, clip)) return;
    if (EmptyRgn(clip)) return;
    SetClip(clip);
    visibleSomewhere = true;
    if (kind == Kind::kChartLayer && v->chart.dataView) {
        if (!NarrowTheClipToTheChart(v, clip)) return;
        if (EmptyRgn(clip)) return;
        SetClip(clip);
    }
    drawable = true;
}

ProcedureFrame::~ProcedureFrame()
{
    if (saved && visibleSomewhere) SetClip(saved);
    for (RgnHandle r : {visible, saved, clip})
        if (r) DisposeRgn(r);
    if (theme) SetThemeDrawingState(theme, true);
    if (visibleSomewhere && kind == Kind::kChartLayer) UseThemeFont(kThemeMenuItemFont, -1);
}

GraphicsPort* ProcedureFrame::MakePort(bool handOver)
{
    const longRect area = v->well.livePrintableArea;
    // The port's rectangle moves with the pan while World gets the unshifted area, so drawing code
    // keeps using page coordinates.
    longRect shifted = area;
    shifted.left += v->drawing.globalOffset[0];
    shifted.right += v->drawing.globalOffset[0];
    shifted.top += v->drawing.globalOffset[1];
    shifted.bottom += v->drawing.globalOffset[1];
    auto* port = new (std::nothrow) GraphicsPort(shifted);
    if (!port) return nullptr;
    if (handOver) v->ProvideCGContextToSubSystemsForScreenDrawing(port);
    port->SetPortMagnification(v->GetImageWellScaling());
    port->BeginDrawing(v->GetWindowPtr(), 1);
    port->World(area.left, area.top, area.right, area.bottom);
    port->SetPortATSUMode(1);
    port->AxisOrientation(0, 1);
    return port;
}

void ProcedureFrame::EndPort(GraphicsPort* port)
{
    if (!port) return;
    port->EndDrawing();
    // Must be cleared before the delete, or the viewer would keep a pointer to a freed port.
    if (v->drawing.handedPort == port) v->drawing.handedPort = nullptr;
    delete port;
}
