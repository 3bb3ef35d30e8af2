#pragma once
// A pixel rectangle as the clip while a chart service draws into a port: the QuickDraw clip
// becomes its intersection with the rectangle, and the port's Quartz context (and the
// window's, when that is another) is clipped to it too. Everything is restored when the
// object goes. `ok` is false when the regions could not be made; `empty` when the
// intersection holds nothing, in which case no clip was changed.
#include "viewer/core/ViewerDrawingLoop.h"

#include "graphics/port/GraphicsPort.h"

class FrameClip {
public:
    FrameClip(ViewerDrawingLoop* viewer, GraphicsPort* port, const Rect* frame, bool on) : port(port)
    {
        if (!on || !frame) {
            ok = true;
            return;
        }
        saved = NewRgn();
        RgnHandle clip = NewRgn();
        if (!saved || !clip) {
            if (clip) DisposeRgn(clip);
            if (saved) DisposeRgn(saved);
            saved = nullptr;
            return;
        }
        ok = true;
        GetClip(saved);
        RectRgn(clip, frame);
        SectRgn(saved, clip, clip);
        if (EmptyRgn(clip)) {
            empty = true;
            DisposeRgn(clip);
            DisposeRgn(saved);
            saved = nullptr;
            return;
        }
        port->FlushPort();
        SetClip(clip);
        DisposeRgn(clip);
        CGRect box = CGRectMake(frame->left, frame->top, frame->right - frame->left, frame->bottom - frame->top);
        context = port->GetCGContextForPort();
        if (context) {
            CGContextSaveGState(context);
            CGContextClipToRect(context, box);
        }
        if (viewer->drawing.screenContext && viewer->drawing.screenContext != context) {
            Rect copy = *frame;
            viewer->AddRectangeToCGClippingPath(&copy);
            windowClipped = viewer;
        }
    }
    ~FrameClip()
    {
        if (!saved) return;
        port->FlushPort();
        if (context) CGContextRestoreGState(context);
        if (windowClipped) windowClipped->RestoreCGGraphicsState();
        SetClip(saved);
        DisposeRgn(saved);
    }
    FrameClip(const FrameClip&) = delete;
    FrameClip& operator=(const FrameClip&) = delete;

    bool ok = false;
    bool empty = false;

private:
    GraphicsPort* port;
    RgnHandle saved = nullptr;
    CGContextRef context = nullptr;
    ViewerDrawingLoop* windowClipped = nullptr;
};
