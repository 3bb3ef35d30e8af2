#pragma once
// Drawing a graphics port into a pane of a dialog: the window port's Quartz context,
// clipped to the port's clip region, its origin in step with the port, flipped so that y
// grows downwards as the port's own coordinates do, and clipped to the pane; and the
// marker drawer told of that context for as long as it lives.
#include "foundation/records/RectangleRecords.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"

class GraphicsPort;

// The text and pen a pane's chart starts its axes with: axes upright, Unicode text, a one-point
// pen, plain 10-point Helvetica.
void SetThePaneAxisText(GraphicsPort& port);

class PaneDrawingContext {
public:
    PaneDrawingContext(CGrafPtr port, const longRect& pane);
    ~PaneDrawingContext();
    PaneDrawingContext(const PaneDrawingContext&) = delete;
    PaneDrawingContext& operator=(const PaneDrawingContext&) = delete;

    CGContextRef Get() const { return context_; }
    // Hands the context to the graphics port and the marker drawer (which forgets it again
    // when this object goes).
    void AttachTo(GraphicsPort* graphicsPort);

private:
    CGrafPtr port_ = nullptr;
    CGContextRef context_ = nullptr;
    longRect portBounds_{};
    bool handedToMarkers_ = false;
};
