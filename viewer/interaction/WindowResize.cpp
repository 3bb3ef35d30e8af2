// Sizing the viewer window: a new viewer grows to the screen's available area and then
// shrinks to its page plus a margin; every resize lays the header, scroll bars and placards
// out again and re-maps the page to the new well. While the user drags the size box only
// outlines of the charts and objects are drawn, never the charts themselves.
#include "viewer/interaction/WindowResize.h"

#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>

namespace {

bool gExpandNewViewers = true;

// The well's border, from the outside in, the well itself and the live outlines.
const RGBColor kWellBorder[4] = {{30000, 30000, 30000}, {40000, 40000, 40000}, {48000, 48000, 48000},
                                 {56000, 56000, 56000}};
const RGBColor kWellColour{60000, 60000, 60000};
const RGBColor kOutlineFill{52000, 56000, 65535};
const RGBColor kOutlineLine{0, 0, 40000};
const RGBColor kOutlineFrame{20000, 20000, 20000};
const RGBColor kBlack{0, 0, 0};

int16_t S16(long v) { return static_cast<int16_t>(std::clamp<long>(v, -32768, 32767)); }

Rect ResizedRect(const longRect& r) { return Rect{S16(r.top), S16(r.left), S16(r.bottom), S16(r.right)}; }

// r mapped from the old page area to the new one, then moved by the scroll offsets.
Rect Remapped(Rect r, const longRect& from, const longRect& to, int32_t dh, int32_t dv)
{
    Rect a = ResizedRect(from), b = ResizedRect(to);
    if (a.right > a.left && a.bottom > a.top) MapRect(&r, &a, &b);
    OffsetRect(&r, S16(dh), S16(dv));
    return r;
}

} // namespace

void SetNewViewersExpandToTheWorkArea(bool on) { gExpandNewViewers = on; }

bool NewViewersExpandToTheWorkArea() { return gExpandNewViewers; }

void ViewerInteraction::Resize(short width, short height)
{
    ResizePossiblyExpand(width, height, 0);
    HandleOverlappingControlsInToolbars();
    EnsureTheHelpAreasAreSetupCorrectly();
}

void ViewerInteraction::ResizeEnsureOnScreen(short width, short height)
{
    ResizePossiblyExpand(width, height, -1);
    HandleOverlappingControlsInToolbars();
    EnsureTheHelpAreasAreSetupCorrectly();
}

void ViewerInteraction::ZoomWindowExtras()
{
    Rect port{};
    if (CGrafPtr p = GetBaseWindowPort()) GetPortBounds(p, &port);
    ResizePossiblyExpand(port.right - port.left, port.bottom - port.top, 0);
    EnsureTheHelpAreasAreSetupCorrectly();
}

void ViewerInteraction::LayOutTheFixedControls()
{
    WindowRef w = GetWindowPtr();
    if (!w) return;
    Rect port{};
    GetWindowPortBounds(w, &port);
    const int16_t H = S16(window.headerHeight);
    if (controls.header) {
        const Rect header{S16(port.top - 1), S16(port.left - 1), S16(port.top - 1 + H), S16(port.right + 1)};
        SetControlBounds(controls.header, &header);
    }
    Rect bar{};
    if (controls.verticalScrollBar) {
        CalcVertScrollBarRect(bar);
        SetControlBounds(controls.verticalScrollBar, &bar);
    }
    if (controls.horizontalScrollBar) {
        CalcHorizScrollBarRect(bar);
        SetControlBounds(controls.horizontalScrollBar, &bar);
    }
    if (controls.toolPlacard) {
        const Rect tools{S16(H - 2), -1, S16(port.bottom - 14), 35};
        SetControlBounds(controls.toolPlacard, &tools);
    }
    if (controls.bottomPlacard) {
        const Rect bottom{S16(port.bottom - 15), -1, S16(port.bottom + 1), 231};
        SetControlBounds(controls.bottomPlacard, &bottom);
        if (controls.magnification) {
            Rect m{};
            GetControlBounds(controls.magnification, &m);
            const Rect placed{S16(port.bottom - 15), m.left, S16(port.bottom + 2), m.right};
            SetControlBounds(controls.magnification, &placed);
        }
    }
}

void ViewerInteraction::ResizePossiblyExpand(long width, long height, int mode)
{
    WindowRef w = GetWindowPtr();
    if (!w) return;
    if (mode > 0 && !NewViewersExpandToTheWorkArea()) return;
    // The live 3-D frame's window context was made for the old size.
    DeleteBXContext();
    if (mode != 0) {
        Rect frame{}, bounds{};
        GetWindowBounds(w, kWindowContentRgn, &frame);
        if (Bx_GetAvailableWindowPositioningBounds(w, &bounds, mode > 0 ? 2 : 1) != noErr) {
            SendCharMessage("@ fffffl");
            return;
        }
        if (mode > 0) {
            width = bounds.right - frame.left - bounds.left;
            height = bounds.bottom - frame.top - bounds.top;
        } else {
            width = std::min<long>(width, bounds.right - bounds.left - frame.left);
            height = std::min<long>(height, bounds.bottom - bounds.top - frame.top);
        }
    }
    auto sizeTheWindow = [&](long wide, long high) {
        GetImageWellScaling();
        InvalidateScrollBars();
        InvalidatePlacard();
        InvalidateToolArea();
        InvalidateDrawingArea();
        // The offscreen 3-D context and its image are made again at the new size.
        BaseWindow::Resize(S16(std::max<long>(wide, 1)), S16(std::max<long>(high, 1)));
        InvalidateScrollBars();
        InvalidatePlacard();
        InvalidateToolArea();
        InvalidateDrawingArea();
        LayOutTheFixedControls();
        MenuItemIndex item = 0;
        if (controls.magnification) GetBevelButtonMenuValue(controls.magnification, &item);
        if (item == 1) {
            PlatenScaleHasChanged();
            CheckScrollBarSettings();
            InvalidateDrawingArea();
        }
    };
    sizeTheWindow(width, height);
    longRect imageWell{};
    PlatenScaleHasChangedForResizeOnly(&imageWell);
    const double s = GetImageWellScaling();
    const long margin = s >= 1.0 ? 12 : static_cast<long>((1.0 - s) * 750.0 + 12.0);
    width = std::min<long>(width, imageWell.right + margin);
    height = std::min<long>(height, imageWell.bottom + margin);
    if (mode > 0) sizeTheWindow(width, height);
    InvalidateHeaderArea();
    InvalidateDrawingArea();
    CheckScrollBarSettings();
}

void ViewerInteraction::RespondToLiveResize(EventRef)
{
    WindowRef w = GetWindowPtr();
    CGrafPtr port = GetBaseWindowPort();
    if (!w || !port || beingDragged) return;
    DeleteBXContext();
    GrafPtr previous = nullptr;
    GetPort(&previous);
    SetPort(port);
    // The outlines are painted, whatever pen a tracking loop left on the port (an
    // inverting pen would draw them into its overlay instead).
    PenState pen{};
    GetPenState(&pen);
    PenNormal();

    const longRect old = well.livePrintableArea;
    longRect imageWell{};
    // Every change of the window's size comes here, the window manager's too, which no
    // resize of ours follows: the page's charts and objects go with the page at once, or
    // the next drawing would find the page moved under them.
    PlatenScaleHasChangedForResizeOnly(&imageWell);
    GetImageWellScaling();
    LayOutTheFixedControls();

    Rect P{};
    GetPortBounds(port, &P);
    Rect horizontal{}, vertical{};
    CalcHorizScrollBarRect(horizontal);
    CalcVertScrollBarRect(vertical);
    RgnHandle savedClip = NewRgn();
    if (savedClip) GetClip(savedClip);
    const Rect clip{S16(window.headerHeight - 1), 35, horizontal.top, vertical.left};
    ClipRect(&clip);

    Rect frame = ResizedRect(imageWell);
    frame.top = S16(frame.top - 6);
    frame.left = S16(frame.left - 6);
    frame.right = std::max<int16_t>(frame.right, S16(P.right - 15));
    frame.bottom = std::max<int16_t>(frame.bottom, S16(P.bottom - 15));
    PenSize(1, 1);
    for (const RGBColor& c : kWellBorder) {
        RGBForeColor(&c);
        FrameRect(&frame);
        InsetRect(&frame, 1, 1);
    }
    RGBForeColor(&kWellColour);
    PaintRect(&frame);
    RGBForeColor(&kBlack);

    DrawPrintableArea();
    if (window.gridSettings.gridOn) DrawTheViewersGridGuide();
    if (drawing.rulersShown) DrawTheRulersInViewer();

    Rect page = ResizedRect(well.printableArea);
    page.right = S16(page.right + 3);
    page.bottom = S16(page.bottom + 3);
    Rect pageClip{};
    SectRect(&clip, &page, &pageClip);
    ClipRect(&pageClip);
    DrawLivePrintableArea();

    const longRect& now = well.livePrintableArea;
    const int32_t dh = drawing.globalOffset[0], dv = drawing.globalOffset[1];
    if (RectStack* charts = resizeStacks[0]) {
        // Pairs in list order: the pane's frame, then its plot area.
        for (Rect* first = charts->GetFirst(); first; first = charts->GetNext()) {
            Rect* second = charts->GetNext();
            if (!second) break;
            const Rect a = Remapped(*first, old, now, dh, dv), b = Remapped(*second, old, now, dh, dv);
            const int16_t depthV = S16(std::min(6, (b.bottom - b.top) / 2));
            const int16_t depthH = S16(std::min(6, (b.right - b.left) / 2));
            RGBForeColor(&kOutlineFill);
            const Rect bands[4] = {{b.top, b.left, S16(b.top + depthV), b.right},
                                   {S16(b.bottom - depthV), b.left, b.bottom, b.right},
                                   {b.top, b.left, b.bottom, S16(b.left + depthH)},
                                   {b.top, S16(b.right - depthH), b.bottom, b.right}};
            for (const Rect& band : bands) PaintRect(&band);
            RGBForeColor(&kOutlineLine);
            FrameRect(&b);
            const int16_t arm = 4;
            MoveTo(b.left, S16(b.top - arm));
            LineTo(b.left, S16(b.top + arm));
            MoveTo(b.right, S16(b.top - arm));
            LineTo(b.right, S16(b.top + arm));
            MoveTo(b.left, S16(b.bottom - arm));
            LineTo(b.left, S16(b.bottom + arm));
            MoveTo(b.right, S16(b.bottom - arm));
            LineTo(b.right, S16(b.bottom + arm));
            RGBForeColor(&kOutlineFrame);
            FrameRect(&a);
        }
    }
    if (RectStack* objects = resizeStacks[1]) {
        RGBForeColor(&kOutlineFrame);
        for (Rect* item = objects->GetFirst(); item; item = objects->GetNext()) {
            const Rect r = Remapped(*item, old, now, dh, dv);
            FrameRect(&r);
        }
    }
    RGBForeColor(&kBlack);

    if (savedClip) {
        SetClip(savedClip);
        DisposeRgn(savedClip);
    }
    if (controls.toolPlacard) Draw1Control(controls.toolPlacard);
    HandleOverlappingControlsInToolbars();
    SetPenState(&pen);
    SetPort(previous);
}
