#pragma once
// The small pieces the axis drawers of this folder share: the guard that keeps every grid,
// tick and label walk finite, the text state of labels and titles, text boxes, ticks and
// lines. Texts are placed from world anchors by whole device-pixel moves (y down).
#include "graphics/axes/draw/AxisDrawState.h"
#include "graphics/axes/draw/AxisWalk.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace axis_draw {

// A decade walk's start or stop: the value itself when finite and above 0, else the side's
// range end (the port took the logarithmic mode, so that end is above 0).
double LogWalkEnd(double value, double rangeEnd);
// The application's axis offset unit, read at each drawing (the matrix scatter scales it).
double AxisOffsetUnit();

// The orientation of the port from the four items (a reversed upper X or right Y counts
// only when its partner is off and it is on) and the offset fractions, special-scale flag,
// skip flag and last minor-label positions of the state. 0 when all four axes are off.
int PrepareAxisDrawState(GraphicsPort* port, AxisDrawState& state, AxisPropertyItem* items[4]);

inline bool IsXSide(WhichAxisAreWeGoingToDraw side) { return side == kLowerXAxis || side == kUpperXAxis; }

// The labels of one walk may start or stop far beyond the axis (a start or stop from a
// file): a label anchored (at the port's current point) more than the axis's own length
// past either end of it is not drawn, so the labels drawn stay within three axis lengths.
// How close the labels along the axis may stand is the spacing rule's (LabelSpacing). Made
// with the world range along the axis (lo to hi) in the port's linear mode.
class LabelAnchorBounds {
public:
    LabelAnchorBounds(GraphicsPort* port, bool xSide, double lo, double hi) : xSide_(xSide)
    {
        const double a = xSide ? port->GetDeviceCoorX(lo) : port->GetDeviceCoorY(lo);
        const double b = xSide ? port->GetDeviceCoorX(hi) : port->GetDeviceCoorY(hi);
        const double length = std::fabs(b - a);
        // A range that maps to no finite span (infinite or not-a-number ends) sets no bound.
        if (std::isfinite(length)) {
            near_ = std::min(a, b) - length - 1;
            far_ = std::max(a, b) + length + 1;
        }
    }
    // True when a label anchored at the current point may be drawn.
    bool Clear(GraphicsPort* port) const
    {
        long h = 0, v = 0;
        port->FillInCurrentDeviceCoordinates(&h, &v);
        const long at = xSide_ ? h : v;
        return at >= near_ && at <= far_;
    }

private:
    bool xSide_;
    double near_ = -HUGE_VAL, far_ = HUGE_VAL;
};
// The positions of one tick or grid walk, no closer than a device pixel along the axis: a
// line less than a pixel from the last one drawn only draws over it, so it is left out. Lines
// a pixel or more apart are all drawn; a walk of many thousands of positions costs the axis's
// length in pixels, whatever its step. Made after the side's scale is set, which it maps by.
class PositionPixelSpacing {
public:
    PositionPixelSpacing(GraphicsPort* port, bool xSide) : port_(port), xSide_(xSide) {}
    // True when a line at the position is to be drawn (and is then counted).
    bool Clear(double position)
    {
        // Positions beyond the device's integer range are all drawn at its end, one pixel.
        const double raw = xSide_ ? port_->GetDeviceCoorX(position) : port_->GetDeviceCoorY(position);
        // Positions that map to no number (a world of no width, a not-a-number step) all land
        // on the one pixel the port's integer mapping gives such a coordinate.
        const bool noNumber = raw != raw;
        const double at = noNumber ? 0 : raw < INT32_MIN ? INT32_MIN : raw > INT32_MAX ? INT32_MAX : raw;
        if (any_ && (noNumber ? lastNoNumber_ : !lastNoNumber_ && std::fabs(at - last_) < 1)) return false;
        any_ = true;
        last_ = at;
        lastNoNumber_ = noNumber;
        return true;
    }

private:
    GraphicsPort* port_;
    bool xSide_;
    bool any_ = false, lastNoNumber_ = false;
    double last_ = 0;
};
// The height, width and descent of label texts in the port's current label font, each text
// measured once at each text size: a walk's rehearsals and its drawing pass meet the same
// labels again (a label is its number with any prefix and suffix, up to the label size
// long, and thousands may lie along an axis). Kept for the labels of one side, whose font
// is the item's label font throughout.
class LabelMeasures {
public:
    struct Measures {
        int height, width, descent;
    };
    explicit LabelMeasures(GraphicsPort* port) : port_(port) {}
    // The measures of the text at the port's current text size; the reference stays valid
    // while this lives.
    const Measures& Of(const char* text);

private:
    GraphicsPort* port_;
    std::unordered_map<std::string, Measures> measured_;
};
// The side values of one side into the state; 0 when the side cannot be drawn.
int FetchSideValues(AxisDrawState& state, WhichAxisAreWeGoingToDraw side);
// One grid line across the plot at a position along the side's direction, on into the
// offset bands up to the offset axis lines (companion: the left Y item of an X side, the
// lower X item of a Y side), drawn with the 64-character mask.
void DrawGridLineAcross(GraphicsPort* port, const AxisDrawState& state, WhichAxisAreWeGoingToDraw side,
                        AxisPropertyItem* companion, double position, const char* mask);

// The side's logarithmic mode on or off for the side values of the state; a logarithmic
// side switches the other direction off. 0 when the port refused the logarithmic mode.
int SetSideScale(GraphicsPort* port, const AxisDrawState& state, WhichAxisAreWeGoingToDraw side, int logarithmic);

// Label and title text state of an item.
void UseLabelFont(GraphicsPort* port, AxisPropertyItem* item);
void UseTitleFont(GraphicsPort* port, AxisPropertyItem* item);
// Pen colour and width for ticks and lines.
void UsePen(GraphicsPort* port, const RGBColor& colour, int thickness);
// Reports the box of a text of the given measures at the current text origin, with its kind.
void ReportTextBox(GraphicsPort* port, long width, long height, int kind);
// Draws a label or title at the current origin, with the item's shadow when asked.
void DrawAxisText(GraphicsPort* port, AxisPropertyItem* item, const char* text, int shadowed);

// A world line segment in the current pen, drawn at once.
void DrawWorldLine(GraphicsPort* port, double x1, double y1, double x2, double y2);
// A tick across a horizontal axis at x (vertical axis at height y): inward by the signed
// world length for types 0 and 2, outward for types 1 and 2, nothing for type 3.
void DrawXTick(GraphicsPort* port, double x, double axisY, double inwardLength, AxisTickType type);
void DrawYTick(GraphicsPort* port, double y, double axisX, double inwardLength, AxisTickType type);
// A filled triangle in the colour (arrow heads).
void FillTriangle(GraphicsPort* port, const RGBColor* colour, double ax, double ay, double bx, double by, double cx,
                  double cy);

}  // namespace axis_draw
