// Pie slice labels in a box, joined to their slice by a connector routed by the slice's
// angle.
//
// Stages, the same in the drawing and the point-list forms: the label box (centre from the
// label point and the offsets, size from the text and the pad); the overlap of the box with
// its own slice (24 points of the box against the slice's wedge: any inside, no
// connector); the route: radial (towards the box along the slice's direction, ending on
// the box's near edge or bending horizontally to it), vertical with a horizontal lead, or
// one horizontal segment.
#include "graphics/primitives/labels/ObjectLabels.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/geometry/EllipseAngles.h"
#include "numerics/polygon/PlainPolygon.h"
#include "numerics/polygon/SegmentTests.h"

#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// Places a pie slice's label box and works out the connector between slice and box, either drawing
// them or returning them as points. The public functions pack their ten numbers into a SliceLabel
// and hand it to DrawLabelConnection or CreatePoints, where a null ellipse means a flat pie. Both
// run MeasureBox, OverlapsItsSlice, Direction and Route in that order, so a drawn connector and a
// listed one follow the same path. Geometry stays in world units with y up until the port converts
// it. The text's font must be in the port before MeasureBox: CreatePoints sets it, while the
// drawing form uses what is already there.
struct SliceLabel {
    double edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, start, sweep, radius;
};

// NaN becomes 0 and values beyond 32 bits stop at the nearest limit, because casting them directly
// would be undefined.
int32_t PieLabelConnectorsTrunc(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return (int32_t)v;
}

// The label box in world units and in device pixels.
struct LabelBox {
    // Centre, size and edges in world units. With y up, T is the larger of T and B, while
    // device.top comes from T and is the smaller pixel row.
    double cx, cy, W, H, L, R, T, B;
    longRect device;   // top, bottom, left, right
    int s, d;          // the width of a space and the descent of "y"
};

LabelBox MeasureBox(GraphicsPort* port, const SliceLabel& g, const char* text, const ObjectParameters* r)
{
    LabelBox b;
    const int w = port->GetStringWidth(text), h = port->GetStringHeight(text);
    b.s = port->GetStringWidth(" ");
    b.d = port->GetStringDescent("y");
    const double m = port->GetPortMagnification();
    const int t = GetObjectConnectionThickness(r);
    b.cx = g.labelX + GetObjectNameOffsetX(r) * m;
    // The y offset is added, since the world's y points up, and the centre drops by half the
    // descent in whole pixels. With labelY = 100, an offset of 10, m = 1.5, d = 5 and one unit per
    // pixel, cy is 100 + 15 - 2 = 113.
    b.cy = g.labelY + GetObjectNameOffsetY(r) * m - port->GetWorldLengthInYFromIntY(PieLabelConnectorsTrunc(0.5 * b.d));
    const int pad = t == 255 ? 0 : PieLabelConnectorsTrunc(0.5 * t * m);
    // Sizes are summed in pixels, then converted. With w = 40, s = 4, h = 12, d = 5 and pad = 3
    // the box is 54 pixels wide and 23 high.
    b.W = port->GetWorldLengthInXFromIntX(w + 2 * b.s + 2 * pad);
    b.H = port->GetWorldLengthInYFromIntY(h + b.d + 2 * pad);
    b.L = b.cx - b.W / 2, b.R = b.cx + b.W / 2, b.T = b.cy + b.H / 2, b.B = b.cy - b.H / 2;
    int left, top, right, bottom;
    port->GetIntegerCoorX(b.L, &left);
    port->GetIntegerCoorY(b.T, &top);
    port->GetIntegerCoorX(b.R, &right);
    port->GetIntegerCoorY(b.B, &bottom);
    b.device = longRect{top, bottom, left, right};
    return b;
}

// Whether any of the 24 sample points of the box lies in the slice's wedge (vertical scale
// k for elliptical pies). A wedge that cannot be built counts as no overlap.
bool OverlapsItsSlice(const SliceLabel& g, const LabelBox& b, double k)
{
    // Turns clockwise from north into counter-clockwise from east: 30 becomes 60, and 270 becomes
    // 180. The two cases keep the result from going negative for starts of 0 to 360.
    const double G = g.start, q = G <= 90 ? 90 - G : 450 - G;
    // Without memory the answer is no overlap, so the connector is still made.
    PolygonBuild* build = new (std::nothrow) PolygonBuild;
    if (!build) return false;
    build->Add(g.apexX, g.apexY);
    build->Add(g.apexX + g.radius * COS_DEG(q), g.apexY + g.radius * k * SIN_DEG(q));
    // The sweep is clockwise, so the arc runs down in whole degrees after the exact start point. A
    // start of 30 and sweep of 50 give q = 60 and points from 59 to 10. The count may pass below
    // zero: a start of 90 and sweep of 40 run from -1 to -40.
    const int64_t first = (int64_t)NearestInteger(q) - 1, last = NearestInteger(q - g.sweep);
    // Whole degrees: at most one turn and a degree of them, whatever the sweep says.
    for (int64_t j = first, steps = 0; j >= last && steps <= 361; --j, ++steps)
        build->Add(g.apexX + g.radius * COS_DEG(j), g.apexY + g.radius * k * SIN_DEG(j));
    build->Add(g.apexX, g.apexY);
    int ok = 0;
    PlainPolygon wedge(build, &ok);
    // The build is freed while the wedge is still to be queried, so the wedge must not depend on
    // it after construction.
    delete build;
    if (!ok) return false;
    // Nine positions an eighth of the width apart, corners included, on the top and bottom edges:
    // 18 of the 24 points.
    for (int i = -4; i <= 4; ++i) {
        const double x = b.cx + i * b.W / 8;
        if (wedge.IsPointInPolygon(x, b.T) || wedge.IsPointInPolygon(x, b.B)) return true;
    }
    // The sides add three heights each; their corners were tested above.
    for (double y : {b.cy - b.H / 4, b.cy, b.cy + b.H / 4})
        if (wedge.IsPointInPolygon(b.L, y) || wedge.IsPointInPolygon(b.R, y)) return true;
    return false;
}

// The connector's vertices after its start, in world units (one or two).
std::vector<std::pair<double, double>> Route(const SliceLabel& g, const LabelBox& b, double phi)
{
    // dy is positive when the box centre lies above the connector's start. The mid-angle picks the
    // quadrant, while phi, which differs from it on an ellipse, sets the slope.
    const double theta = g.midAngle, Sx = g.edgeX, Sy = g.edgeY, dy = b.cy - Sy, hh = b.H / 2;
    int quadrant;
    if (IsWithingRange(theta, 0, 90))
        quadrant = 1;
    else if (IsWithingRange(theta, 90, 180))
        quadrant = 2;
    else if (IsWithingRange(theta, 180, 270))
        quadrant = 3;
    else
        quadrant = 4;
    const double a = std::fabs(phi);
    bool radial = false;
    // Radial needs the box centre on the slice's own side, above or below, and a direction more
    // than 10 degrees off horizontal: over 10, under 170, over 190 or under 350 by quadrant. At 10
    // degrees the run is already about 5.7 times dy, so flatter lines would go far sideways.
    switch (quadrant) {
    case 1: radial = dy > 0 && a > 10; break;
    case 2: radial = dy > 0 && 180 - a > 10; break;
    case 3: radial = dy < 0 && a - 180 > 10; break;
    default: radial = dy < 0 && 360 - a > 10; break;
    }
    const bool upper = quadrant <= 2;
    // True for slices pointing right, whose labels are met at their left side.
    const bool leftSide = quadrant == 1 || quadrant == 4;
    std::vector<std::pair<double, double>> v;
    if (radial) {
        // The tangent has no usable value straight up or down, so the run is 0 there. Elsewhere
        // the signs of dy and the tangent combine to point outward: dy = 30 gives a run of 30 at
        // 45 degrees and -30 at 135.
        const double run = phi == 90 || phi == 270 ? 0 : dy / TAN_DEG(phi);
        const double Ex = Sx + run, Ey = b.cy;
        const double edgeY = upper ? b.B : b.T, sideX = leftSide ? b.L : b.R;
        double ix = 0, iy = 0;
        // The near horizontal edge is tried first, then the near side. From (0, 0) at 45 degrees
        // to a box centred on (60, 40), 80 wide and 20 high, the line meets the bottom edge at
        // (30, 30) and ends there.
        if (DoesTheseLinesIntersectWithinBounds(Sx, Sy, Ex, Ey, b.L, edgeY, b.R, edgeY, &ix, &iy) ||
            DoesTheseLinesIntersectWithinBounds(Sx, Sy, Ex, Ey, sideX, b.B, sideX, b.T, &ix, &iy)) {
            v.push_back({ix, iy});
            return v;
        }
        // With no hit, the line bends at the height of the box centre. Centring the same box on
        // (100, 40) puts its left side at 60, so the vertices are (40, 40) and (60, 40).
        v.push_back({Ex, Ey});
        v.push_back({b.cx >= Ex ? b.L : b.R, b.cy});
        return v;
    }
    // The start's height misses the box, so a level lead runs under or over its centre, then a
    // vertical one meets the facing edge. From (0, 0) to a centre of (60, -40) with hh = 10 the
    // vertices are (60, 0) and (60, -30).
    if (std::fabs(dy) >= hh) {
        v.push_back({b.cx, Sy});
        if (dy > 0) v.push_back({b.cx, b.B});
        if (dy < 0) v.push_back({b.cx, b.T});
        return v;
    }
    // The start's height now falls within the box, so one level segment reaches a side. On the
    // expected side of the slice the quadrant chooses it; otherwise the box's position left or
    // right of the start does.
    const bool expected = upper ? dy >= 0 : dy <= 0;
    double x;
    if (expected)
        x = leftSide ? b.L : b.R;
    else
        x = b.cx > Sx ? b.L : b.R;
    v.push_back({x, Sy});
    return v;
}

// Edges only move outward, so the caller must supply a starting rectangle. A null one is skipped.
void Grow(DFPRect* bounds, const longRect& r)
{
    if (!bounds) return;
    if (r.left < bounds->left) bounds->left = r.left;
    if (r.top < bounds->top) bounds->top = r.top;
    if (r.right > bounds->right) bounds->right = r.right;
    if (r.bottom > bounds->bottom) bounds->bottom = r.bottom;
}

// The direction the connector follows: the mid-angle, or for an elliptical pie the
// direction of the slice's middle on the ellipse.
double Direction(const SliceLabel& g, const DFPRect* ellipse)
{
    if (!ellipse) return g.midAngle;
    // The middle of the slice is taken clockwise from north, as the correction is applied before
    // the conversion: a start of 30 and sweep of 60 enter it as 60.
    return ConvertAngleFrom0_360_FromNorth_To_Regular_Arithmetic(GetAngleCorrectedForEllipseShape(g.start + g.sweep / 2, *ellipse));
}

double VerticalScale(const DFPRect* ellipse)
{
    // Bottom minus top of 100 over a width of 200 gives 0.5. The entry points reject an ellipse
    // without positive width, which keeps this division valid.
    return ellipse ? (ellipse->bottom - ellipse->top) / (ellipse->right - ellipse->left) : 1.0;
}

// The comparison also fails for a NaN width.
bool UsableEllipse(const DFPRect* ellipse) { return ellipse && ellipse->right - ellipse->left > 0; }

void DrawLabelConnection(const SliceLabel& g, const char* text, ObjectParameters* r, GraphicsPort* port, RGBColor* fill,
                         longRect* labelRect, DFPRect* bounds, const DFPRect* ellipse)
{
    if (!text || !text[0] || !r || !port) return;
    const int t = GetObjectConnectionThickness(r);
    const RGBColor textColour = GetObjectTextColor(r);
    port->RGBForeColor(&textColour);
    port->PenThickness(t, t);
    const LabelBox b = MeasureBox(port, g, text, r);
    // The box is reported before the overlap test, so both outputs include it even when no
    // connector follows.
    if (labelRect) *labelRect = b.device;
    Grow(bounds, b.device);
    const Rect box{b.device.top, b.device.left, b.device.bottom, b.device.right};
    const int type = GetObjectConnectionType(r), corner = PieLabelConnectorsTrunc(7.2 * port->GetPortMagnification());
    // Other types, or a null fill, skip the background and frame but still get text and connector,
    // unlike types 13 to 18 in DrawObjectLabel.
    if (type >= 15 && type <= 18 && fill) {
        port->RGBForeColor(fill);
        if (type <= 16)
            port->PaintRoundRect(&box, corner, corner);
        else
            port->PaintRect(&box);
        port->RGBForeColor(&textColour);
        port->PenThickness(t, t);
        if (type == 15) port->FrameRoundRect(&box, corner, corner);
        if (type == 17) port->FrameRect(&box);
    }
    port->RGBForeColor(&textColour);
    port->PenThickness(t, t);
    // Far-off boxes have saturated edges: the text origin saturates with them.
    port->MoveTo(PieLabelConnectorsTrunc((double)b.device.left + b.s), PieLabelConnectorsTrunc((double)b.device.bottom - b.d));
    port->DrawCharStr(text);
    if (OverlapsItsSlice(g, b, VerticalScale(ellipse))) {
        port->FlushPort();
        return;
    }
    // PortMoveto and Drawto take world coordinates, whereas the MoveTo for the text took pixels.
    // Each Drawto continues from the previous vertex, so the start must be set first.
    port->PortMoveto(g.edgeX, g.edgeY);
    for (const auto& [x, y] : Route(g, b, Direction(g, ellipse))) {
        port->Drawto(x, y);
        if (bounds) port->EnshureBoundsRectEncapsulateDeviceCoordinates(bounds);
    }
    port->FlushPort();
}

PieObjectLabelConnectionPoints* CreatePoints(const SliceLabel& g, const char* text, ObjectParameters* r, GraphicsPort* port,
                                             const DFPRect* ellipse)
{
    if (!text || !text[0] || !r || !port) return nullptr;
    // The font has to be in place before MeasureBox reads the text widths, or the box would be
    // sized for another font.
    port->SetFont(GetObjectTextFont(r));
    port->SetTextSize(GetObjectTextSize(r));
    port->SetFontStyle((BXFontStyle)GetObjectTextStyle(r));
    const RGBColor textColour = GetObjectTextColor(r);
    port->RGBForeColor(&textColour);
    port->PenThickness(GetObjectConnectionThickness(r), GetObjectConnectionThickness(r));
    const LabelBox b = MeasureBox(port, g, text, r);
    PieObjectLabelConnectionPoints* list = new (std::nothrow) PieObjectLabelConnectionPoints;
    if (!list) return nullptr;
    int n = 0;
    // n ends at 4 when the box overlaps its slice, otherwise at 6 or 7. The points array holds
    // exactly 7, so Route must not return more than two vertices.
    if (!OverlapsItsSlice(g, b, VerticalScale(ellipse))) {
        auto add = [&](double x, double y) {
            list->points[n].x = PieLabelConnectorsTrunc(port->GetDeviceCoorX(x));
            list->points[n].y = PieLabelConnectorsTrunc(port->GetDeviceCoorY(y));
            ++n;
        };
        add(g.edgeX, g.edgeY);
        for (const auto& [x, y] : Route(g, b, Direction(g, ellipse))) add(x, y);
    }
    const longRect& d = b.device;
    const int32_t corners[4][2] = {{d.left, d.top}, {d.right, d.top}, {d.right, d.bottom}, {d.left, d.bottom}};
    // The corners go in last, so the box is found in the final four points whatever the
    // connector's length.
    for (const auto& c : corners) {
        list->points[n].x = c[0];
        list->points[n].y = c[1];
        ++n;
    }
    list->count = n;
    return list;
}

} // namespace

void DrawPieObjectLabelConnection(double edgeX, double edgeY, double midAngle, double labelX, double labelY, double apexX,
                                  double apexY, double startAngle, double sweep, double radius, const char* text,
                                  ObjectParameters* record, GraphicsPort* port, RGBColor* fill, longRect* labelRect,
                                  DFPRect* bounds)
{
    DrawLabelConnection({edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, startAngle, sweep, radius}, text, record, port,
                        fill, labelRect, bounds, nullptr);
}

void Draw3DPieObjectLabelConnection(double edgeX, double edgeY, double midAngle, double labelX, double labelY, double apexX,
                                    double apexY, double startAngle, double sweep, double radius, const char* text,
                                    ObjectParameters* record, GraphicsPort* port, RGBColor* fill, longRect* labelRect,
                                    DFPRect* bounds, DFPRect* ellipse)
{
    // Rejected before any drawing, leaving labelRect and bounds untouched.
    if (!UsableEllipse(ellipse)) return;
    DrawLabelConnection({edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, startAngle, sweep, radius}, text, record, port,
                        fill, labelRect, bounds, ellipse);
}

PieObjectLabelConnectionPoints* CreatePieObjectLabelConnectionPoints(double edgeX, double edgeY, double midAngle, double labelX,
                                                                     double labelY, double apexX, double apexY,
                                                                     double startAngle, double sweep, double radius,
                                                                     const char* text, ObjectParameters* record,
                                                                     GraphicsPort* port)
{
    return CreatePoints({edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, startAngle, sweep, radius}, text, record, port,
                        nullptr);
}

PieObjectLabelConnectionPoints* CreatePieObjectLabelConnectionPoints3D(double edgeX, double edgeY, double midAngle,
                                                                       double labelX, double labelY, double apexX, double apexY,
                                                                       double startAngle, double sweep, double radius,
                                                                       const char* text, ObjectParameters* record,
                                                                       GraphicsPort* port, DFPRect* ellipse)
{
    if (!UsableEllipse(ellipse)) return nullptr;
    return CreatePoints({edgeX, edgeY, midAngle, labelX, labelY, apexX, apexY, startAngle, sweep, radius}, text, record, port,
                        ellipse);
}

// The rectangles are copied, with zeros for null ones, but the two records are kept as pointers
// and must stay alive while they are used through this object.
ObjectClassForManualPie::ObjectClassForManualPie(double edgeX, double edgeY, double midAngle, double labelX, double labelY,
                                                 double apexX, double apexY, double startAngle, double sweep, double radius,
                                                 const char* text, ObjectParameters* object, ObjectParameters* drawn,
                                                 const longRect* rect, long index, const DFPRect* ellipse)
    : edgeX(edgeX), edgeY(edgeY), midAngle(midAngle), labelX(labelX), labelY(labelY), apexX(apexX), apexY(apexY),
      startAngle(startAngle), sweep(sweep), radius(radius), labelRect(rect ? *rect : longRect{0, 0, 0, 0}),
      objectParameters(object), drawnParameters(drawn), objectIndex((int32_t)index),
      ellipseRect(ellipse ? *ellipse : DFPRect{0, 0, 0, 0})
{
    const size_t length = text ? std::strlen(text) : 0;
    // Null text is stored as an empty string. If the allocation fails labelText stays null, so
    // readers must test it.
    labelText = new (std::nothrow) char[length + 2];
    if (labelText) CopyTextWithinSize(labelText, length + 2, text ? text : "");
}

// Copying is deleted, so the text has a single owner, and deleting a null labelText does nothing.
ObjectClassForManualPie::~ObjectClassForManualPie() { delete[] labelText; }
