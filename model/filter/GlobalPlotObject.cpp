// Shared plot objects of the gas charts.
#include "model/filter/GlobalPlotObject.h"

#include "graphics/port/GraphicsPort.h"
#include "platform/core/Time.h"

#include <algorithm>

// Holds one plot object's data and draws the outline of its last frame; the setters replace colour
// and frame, and DrawFrame picks pen and colour from the selection. The constructor clears *ok
// first and sets it last, so an early return on an empty X or Y name leaves 0, no names and no
// creation time. A null Z name is kept as an empty one.
GlobalPlotObject::GlobalPlotObject(long owner, GOBPlotType type, const char* xName, const char* yName,
                                   const char* zName, double xMin, double yMin, double xMax, double yMax,
                                   double rangeLow, double rangeHigh, int* ok)
    : owner_(owner), type_(type), xMin_(xMin), yMin_(yMin), xMax_(xMax), yMax_(yMax), rangeLow_(rangeLow),
      rangeHigh_(rangeHigh)
{
    *ok = 0;
    if (!xName || !*xName || !yName || !*yName) return;
    xName_ = xName;
    yName_ = yName;
    zName_ = zName ? zName : "";
    GetDateTime(&created_);
    *ok = 1;
}

void GlobalPlotObject::SetColor(const RGBColor* colour)
{
    if (colour) colour_ = *colour;
}

void GlobalPlotObject::SetLastFrame(const longRect* frame)
{
    if (!frame) return;
    // longRect lists top, bottom, left, right, so a top of 30 and a bottom of 10 are stored as 10
    // and 30.
    longRect r{std::min(frame->top, frame->bottom), std::max(frame->top, frame->bottom),
               std::min(frame->left, frame->right), std::max(frame->left, frame->right)};
    // Runs after the ordering, so the difference is not negative; 10 to 10 becomes 10 to 12.
    if (r.bottom - r.top < 2) r.bottom = r.top + 2;
    if (r.right - r.left < 2) r.right = r.left + 2;
    frame_ = r;
}

void GlobalPlotObject::DrawFrame(GraphicsPort* port) const
{
    if (!port) return;
    const RGBColor selectedColour{65535, 16383, 16383}, plain{20479, 20479, 20479}, black{0, 0, 0};
    port->PenThickness(selected_ ? 2 : 1, selected_ ? 2 : 1);
    port->RGBForeColor(selected_ ? &selectedColour : &plain);
    // Rect lists top, left, bottom, right, unlike longRect, and holds 16-bit values.
    const Rect r{(short)frame_.top, (short)frame_.left, (short)frame_.bottom, (short)frame_.right};
    port->FrameRect(&r);
    port->PenThickness(1, 1);
    port->RGBForeColor(&black);
}
