#pragma once
// The frame every drawing procedure of a screen pass runs in: the clip is the content
// rectangle within the port's visible region and, for procedures that draw a chart's
// layer, further within the chart clip while the loaded chart has a data view. The theme
// drawing state, the clip and the font are restored on every way out, so a procedure that
// returns early leaves the window port as it found it.
//
// Visible(): the content clip is not empty (a procedure's own preparation may run).
// Drawable(): the chart clip is not empty either (a port may be built and drawn into).

#include "platform/appearance/Appearance.h"
#include "platform/draw/QuickDraw.h"

class ViewerDrawingLoop;

class GraphicsPort;

// The clip of a frame over the window's content: the content rectangle within the port's
// visible region, set as the clip with the one it replaces kept in `saved` (the frame owns
// and disposes of all three, and sets `clip` again once it narrowed it). False when a
// region could not be made.
bool TakeTheContentClip(ViewerDrawingLoop* viewer, const Rect& content, RgnHandle& visible, RgnHandle& saved,
                        RgnHandle& clip);
// The clip narrowed to the loaded chart's screen clip rectangle, inset by a pixel; false when
// no region could be made.
bool NarrowTheClipToTheChart(ViewerDrawingLoop* viewer, RgnHandle clip);

class ProcedureFrame {
public:
    // kPagePass: the content clip only, and the font left as the pass set it.
    enum class Kind { kChartLayer, kPagePass };
    explicit ProcedureFrame(ViewerDrawingLoop* viewer, Kind kind = Kind::kChartLayer);
    ~ProcedureFrame();
    ProcedureFrame(const ProcedureFrame&) = delete;
    ProcedureFrame& operator=(const ProcedureFrame&) = delete;

    bool Visible() const { return visibleSomewhere; }
    bool Drawable() const { return drawable; }
    // The clip in force; the frame owns it.
    RgnHandle Clip() const { return clip; }

    // A port over the drawing area offset by the global offset, world in page pixels with
    // y growing downward; handed to the drawing services when handOver is set.
    GraphicsPort* MakePort(bool handOver);
    // Ends the port's drawing and deletes it; the services forget it.
    void EndPort(GraphicsPort* port);

private:
    ViewerDrawingLoop* v;
    Kind kind;
    ThemeDrawingState theme = nullptr;
    RgnHandle visible = nullptr, saved = nullptr, clip = nullptr;
    bool visibleSomewhere = false;
    bool drawable = false;
};
