// Pen moves in world and device coordinates and the polyline builder: the device points of
// the line under construction, stroked as one path when the line is flushed, drawn with a
// line type or replaced. Every state change that alters how pending points look flushes
// first, so a line is drawn with the state in force while its points were added.
#include "graphics/port/GraphicsPort.h"

#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/SaturatingCast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

namespace {
inline bool IsGap(const PolyLineNode& n) { return n.v == kPolyLineGapNodeV; }
// A run of nodes to walk with a range for.
struct Nodes {
    const PolyLineNode* first;
    size_t count;
    const PolyLineNode* begin() const { return first; }
    const PolyLineNode* end() const { return first + count; }
};
}  // namespace

void GraphicsPort::PenAdjust(int* h, int* v) const {
    if (quartzContext) return;
    *h -= (penWidth - 1) / 2;
    *v -= (penHeight - 1) / 2;
}

int GraphicsPort::PushNode(int32_t h, int32_t v) {
    if (!hasBuilder) return 0;
    builderNodes.push_back(PolyLineNode{v, h});
    return 1;
}

void GraphicsPort::FreeBuilder() {
    hasBuilder = 0;
    builderNodes.clear();
    // A 10^6-point line should not keep its memory for the rest of the port's life.
    if (builderNodes.capacity() > 4096) builderNodes.shrink_to_fit();
}

// ---------------------------------------------------------------------------------------
// World-coordinate pen moves

void GraphicsPort::TakeWorldPenPlace(double x, double y, int* h, int* v) {
    double xt = x, yt = y;
    if (logX.on) Log10Transform(logX, &xt);
    if (logY.on) Log10Transform(logY, &yt);
    currentWorldX = xt;
    currentWorldY = yt;
    *h = MapTransformedX(xt);
    *v = MapTransformedY(yt);
}

void GraphicsPort::MoveToWorldPoint(double x, double y, int lineTo) {
    int h, v;
    TakeWorldPenPlace(x, y, &h, &v);
    currentDeviceH = h;
    currentDeviceV = v;
    if (quartzContext) return;
    PenAdjust(&h, &v);
    if (lineTo)
        ::LineTo(h, v);
    else
        ::MoveTo(h, v);
}

void GraphicsPort::PortMoveto(double x, double y) {
    FlushPort();
    if (!recordedPolygon) StartStackingLineDrawingCommands(x, y);
    MoveToWorldPoint(x, y, 0);
}

void GraphicsPort::PortMovetoStartStackingEvenIfQuickDraw(double x, double y) {
    FlushPort();
    StartStackingLineDrawingCommands(x, y);
    int h, v;
    TakeWorldPenPlace(x, y, &h, &v);
    PenAdjust(&h, &v);
    MoveTo(h, v);
}

void GraphicsPort::Drawto(double x, double y) {
    if (hasBuilder) {
        StackNewLineNode(x, y);
        return;
    }
    MoveToWorldPoint(x, y, 1);
}

void GraphicsPort::PlacePen(double x, double y) {
    int h, v;
    TakeWorldPenPlace(x, y, &h, &v);
    currentDeviceH = h;
    currentDeviceV = v;
}

void GraphicsPort::PortMovetoSwapXY(double x, double y) { PortMoveto(y, x); }
void GraphicsPort::DrawtoSwapXY(double x, double y) { Drawto(y, x); }
void GraphicsPort::Direct_Moveto(double x, double y) { MoveToWorldPoint(x, y, 0); }

void GraphicsPort::Direct_Move(double dx, double dy) {
    if (logX.on) Log10Transform(logX, &dx);
    if (logY.on) Log10Transform(logY, &dy);
    currentWorldX += dx;
    currentWorldY += dy;
    int h = MapTransformedX(currentWorldX), v = MapTransformedY(currentWorldY);
    PenAdjust(&h, &v);
    currentDeviceH = h;
    currentDeviceV = v;
    if (!quartzContext) ::MoveTo(h, v);
}

// ---------------------------------------------------------------------------------------
// Device-coordinate pen moves

void GraphicsPort::MoveTo(int h, int v) {
    currentDeviceH = h;
    currentDeviceV = v;
    if (!quartzContext) ::MoveTo(h, v);
}

void GraphicsPort::LineTo(int h, int v) {
    currentDeviceH = h;
    currentDeviceV = v;
    if (!quartzContext) ::LineTo(h, v);
}

void GraphicsPort::Move(int dh, int dv) {
    // A pen far off the page stops at the end of the range rather than wrapping.
    currentDeviceH = SaturatingCast<int>(static_cast<int64_t>(currentDeviceH) + dh);
    currentDeviceV = SaturatingCast<int>(static_cast<int64_t>(currentDeviceV) + dv);
    if (!quartzContext) ::Move(dh, dv);
}

void GraphicsPort::moveR(long dh, long dv) { Move((int)dh, (int)dv); }
void GraphicsPort::Direct_moveR(long dh, long dv) { Move((int)dh, (int)dv); }

void GraphicsPort::lineR(long dh, long dv) {
    int32_t h = (int32_t)(currentDeviceH + dh), v = (int32_t)(currentDeviceV + dv);
    if (hasBuilder) {
        StackNewLineNodeDeviceCoordinates(h, v);
        currentDeviceH = h;
        currentDeviceV = v;
        return;
    }
    currentDeviceH = h;
    currentDeviceV = v;
    if (!quartzContext) ::Line((int32_t)dh, (int32_t)dv);
}

void GraphicsPort::moveRStartLine(long dh, long dv) {
    FlushPort();
    if (!recordedPolygon) {
        StartStackingLineScreenCoordinateDrawingCommands((int)(currentDeviceH + dh), (int)(currentDeviceV + dv));
        return;
    }
    Move((int)dh, (int)dv);
}

void GraphicsPort::DrawLineInDeviceCoordinates(long startH, long startV, long endH, long endV) {
    if (quartzContext) {
        CGContextBeginPath(quartzContext);
        CGContextMoveToPoint(quartzContext, (float)startH + pixelShiftX, (float)startV + pixelShiftY);
        CGContextAddLineToPoint(quartzContext, (float)endH + pixelShiftX, (float)endV + pixelShiftY);
        CGContextStrokePath(quartzContext);
        return;
    }
    ::MoveTo((int32_t)startH, (int32_t)startV);
    ::LineTo((int32_t)endH, (int32_t)endV);
}

void GraphicsPort::FillInCurrentDeviceCoordinates(long* h, long* v) {
    *h = currentDeviceH;
    *v = currentDeviceV;
}

void GraphicsPort::EnshureBoundsRectEncapsulateDeviceCoordinates(DFPRect* r) {
    if (currentDeviceH < r->left) r->left = currentDeviceH;
    if (currentDeviceH > r->right) r->right = currentDeviceH;
    if (currentDeviceV < r->top) r->top = currentDeviceV;
    if (currentDeviceV > r->bottom) r->bottom = currentDeviceV;
}

// ---------------------------------------------------------------------------------------
// The polyline builder

int GraphicsPort::StartStackingLineDrawingCommands(double x, double y) {
    if (hasBuilder) FlushPort();
    FreeBuilder();
    hasBuilder = 1;
    int h, v;
    GetIntegerCoordinates(x, y, &h, &v);
    PenAdjust(&h, &v);
    return PushNode(h, v);
}

void GraphicsPort::StartStackingLineScreenCoordinateDrawingCommands(int h, int v) {
    currentDeviceH = h;
    currentDeviceV = v;
    FreeBuilder();
    hasBuilder = 1;
    PenAdjust(&h, &v);
    PushNode(h, v);
}

int GraphicsPort::StackNewLineNode(double x, double y) {
    if (!hasBuilder) return 0;
    if (x == UNDEFINED_VALUE || y == UNDEFINED_VALUE) return PushNode(0, kPolyLineGapNodeV);
    int h, v;
    GetIntegerCoordinates(x, y, &h, &v);
    currentDeviceH = h;
    currentDeviceV = v;
    PenAdjust(&h, &v);
    return PushNode(h, v);
}

int GraphicsPort::StackNewLineNodeDeviceCoordinates(long h, long v) {
    if (!hasBuilder) return 0;
    currentDeviceH = (int32_t)h;
    currentDeviceV = (int32_t)v;
    int hh = (int)h, vv = (int)v;
    PenAdjust(&hh, &vv);
    return PushNode(hh, vv);
}

int GraphicsPort::StackNewScreenCoordinateLineNode(int h, int v) { return StackNewLineNodeDeviceCoordinates(h, v); }

void GraphicsPort::StackNewLineNodeDeviceCoordinatesRelative(long dh, long dv) {
    if (!hasBuilder) return;
    StackNewLineNodeDeviceCoordinates(currentDeviceH + dh, currentDeviceV + dv);
}

int GraphicsPort::GetNumberOfPointsInPolylineBuilder() { return hasBuilder ? (int)builderNodes.size() : 0; }

int GraphicsPort::GetPolyLineNode(int i, PolyLineNode* node) {
    if (!hasBuilder || i < 0 || (size_t)i >= builderNodes.size()) return 0;
    *node = builderNodes[(size_t)i];
    return 1;
}

void GraphicsPort::SetRetainThePolyLineBuilderTo(int on) { retainBuilder = on; }

void GraphicsPort::SetPolyLineBuilderUsesDFPPoint(int on) {
    retainBuilder = 0;
    FlushPort();
    builderUsesDFPPoints = on;
}

int GraphicsPort::GetPolyLineBuilderUsesDFPPoint() { return builderUsesDFPPoints; }

void GraphicsPort::KillExistingPolyLineSegmentIfAny() {
    if (!retainBuilder) FreeBuilder();
}

int GraphicsPort::KillPolyLineBuilder() {
    FreeBuilder();
    return 0;
}

int GraphicsPort::FlushPort() {
    if (retainBuilder) return retainBuilder;
    if (!hasBuilder) return 0;
    DrawPolyLine(nullptr);
    return 0;
}

namespace {

// True when the pixels the line paints (its length times the pen's width) come to more than
// eight times its bounding box: the box is then covered over and over, and no stroke's
// smoothed edge survives the strokes drawn across it.
bool LineBuriesItsOwnEdges(const PolyLineNode* nodes, size_t count, int penWidth)
{
    constexpr double kCoverings = 8;
    constexpr size_t kFewestNodes = 4096;  // a short line is always smoothed
    if (count < kFewestNodes) return false;
    double length = 0;
    int64_t left = INT32_MAX, right = INT32_MIN, top = INT32_MAX, bottom = INT32_MIN;
    bool open = false;
    double lastH = 0, lastV = 0;
    for (const PolyLineNode& n : Nodes{nodes, count}) {
        if (IsGap(n)) {
            open = false;
            continue;
        }
        if (open) length += std::hypot(n.h - lastH, n.v - lastV);
        lastH = n.h, lastV = n.v;
        open = true;
        left = std::min<int64_t>(left, n.h), right = std::max<int64_t>(right, n.h);
        top = std::min<int64_t>(top, n.v), bottom = std::max<int64_t>(bottom, n.v);
    }
    if (left > right) return false;
    const double box = static_cast<double>(right - left + 1) * static_cast<double>(bottom - top + 1);
    return length * std::max(penWidth, 1) > kCoverings * box;
}

}  // namespace

void GraphicsPort::StrokeNodesSolid(const PolyLineNode* nodes, size_t count) {
    // A gap node ends the sub-path; the next node starts a new one.
    if (count == 0) return;
    if (quartzContext) {
        // The rasteriser's cost grows with the square of the crossings within one stroke, and
        // a line through many scattered points crosses itself everywhere: a long line is
        // stroked in pieces that join end to start, which costs little at the joins.
        constexpr long kSegmentsPerStroke = 256;
        // A line that covers its own box many times over (a lag plot of a million points)
        // leaves no edge of its own to smooth: every edge pixel is painted again by other
        // segments. It is rasterised without anti-aliasing, which costs a fraction of the
        // smoothed stroke and draws the same solid area.
        const bool buried = LineBuriesItsOwnEdges(nodes, count, penWidth);
        if (buried) {
            CGContextSaveGState(quartzContext);
            CGContextSetShouldAntialias(quartzContext, false);
        }
        CGContextBeginPath(quartzContext);
        bool open = false;
        long segments = 0;
        float lastX = 0, lastY = 0;
        for (const PolyLineNode& n : Nodes{nodes, count}) {
            if (IsGap(n)) {
                open = false;
                continue;
            }
            float x = (float)n.h + pixelShiftX, y = (float)n.v + pixelShiftY;
            if (open && segments == kSegmentsPerStroke) {
                CGContextStrokePath(quartzContext);
                CGContextBeginPath(quartzContext);
                CGContextMoveToPoint(quartzContext, lastX, lastY);
                segments = 0;
            }
            if (!open) {
                CGContextMoveToPoint(quartzContext, x, y);
            } else {
                CGContextAddLineToPoint(quartzContext, x, y);
                segments++;
            }
            lastX = x, lastY = y;
            open = true;
        }
        CGContextStrokePath(quartzContext);
        if (buried) CGContextRestoreGState(quartzContext);
        return;
    }
    bool open = false;
    for (const PolyLineNode& n : Nodes{nodes, count}) {
        if (IsGap(n)) {
            open = false;
            continue;
        }
        currentDeviceH = n.h;
        currentDeviceV = n.v;
        if (!open)
            ::MoveTo(n.h, n.v);
        else
            ::LineTo(n.h, n.v);
        open = true;
    }
}

void GraphicsPort::StrokeBuilderSolid() { StrokeNodesSolid(builderNodes); }

void GraphicsPort::DrawPolyLine(const char* mask) {
    if (!hasBuilder) return;
    RemoveSuperfluousPointsInPolyLineBuilder();
    size_t length = mask ? strnlen(mask, 65) : 0;
    int blanks = 0;
    if (length == 64)
        for (size_t i = 0; i < 64; ++i) blanks += mask[i] == ' ';
    if (!mask || length != 64 || blanks == 0) {
        StrokeBuilderSolid();
    } else if (blanks < 64) {
        if (quartzContext)
            DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenCheckedForCG(mask);
        else
            DrawPolyLineUsingCharArrayPolyLineAndCharVectHasBeenChecked(mask);
    }
    KillExistingPolyLineSegmentIfAny();
}

void GraphicsPort::RemoveSuperfluousPointsInPolyLineBuilder() {
    if (!hasBuilder || builderNodes.size() < 3) return;
    std::vector<PolyLineNode>& n = builderNodes;
    size_t kept = 1;  // n[kept - 1] is P, the last kept node
    for (size_t i = 1; i < n.size(); ++i) {
        const PolyLineNode& m = n[i];
        bool remove = false;
        if (i + 1 < n.size()) {
            const PolyLineNode& p = n[kept - 1];
            const PolyLineNode& q = n[i + 1];
            if (!IsGap(p) && !IsGap(m) && !IsGap(q)) {
                bool sameV = p.v == m.v && m.v == q.v;
                bool sameH = p.h == m.h && m.h == q.h;
                if (sameV && sameH)
                    remove = true;
                else if (sameH)
                    remove = (m.v >= std::min(p.v, q.v) && m.v <= std::max(p.v, q.v));
                else if (sameV)
                    remove = (m.h >= std::min(p.h, q.h) && m.h <= std::max(p.h, q.h));
            }
        }
        if (!remove) n[kept++] = m;
    }
    n.resize(kept);
}

void GraphicsPort::IfAllYsAreSameExtendLineToThese(double x1, double x2) {
    if (!hasBuilder || builderNodes.empty()) return;
    int32_t y = builderNodes[0].v;
    for (const PolyLineNode& n : builderNodes)
        if (n.v != y) return;
    int h1, h2;
    GetIntegerCoorX(x1, &h1);
    GetIntegerCoorX(x2, &h2);
    StartStackingLineScreenCoordinateDrawingCommands(h1, y);
    StackNewScreenCoordinateLineNode(h2, y);
}
