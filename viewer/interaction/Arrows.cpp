// Arrows of the viewer's charts: world arrows with heads in proportion to the shaft,
// connection arrows whose shafts stop short of their ends so that a fixed head fits in
// front of a marker, the end mark of 3-D arrows, and the line geometry they share. All
// drawing goes through the port, which chooses QuickDraw or Quartz.
#include "viewer/interaction/Arrows.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "viewer/core/ViewerInteraction.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

// Codes count from 1 and the table from 0, so the code is clamped before one is taken off: code 3
// reads entry 2 and gives 0.25, code 0 gives 0.5 and code 12 gives 0.1.
double ArrowHeadLengthFraction(int lengthCode)
{
    static const double kFraction[9] = {0.5, 0.3333333, 0.25, 0.2, 0.16666666, 0.14, 0.125, 0.11111111, 0.1};
    return kFraction[std::clamp(lengthCode, 1, 9) - 1];
}

double ArrowHeadHalfWidthFactor(int widthCode)
{
    static const double kFactor[4] = {1.0, 0.75, 0.5, 0.25};
    return kFactor[std::clamp(widthCode, 1, 4) - 1];
}

// The shaft is drawn in world coordinates from tail to tip, but the head is worked out in device
// coordinates and stacked as whole-pixel steps from the tip. A filled head is a closed polygon, an
// open one two separate strokes.
void ViewerInteraction::DrawArrowNew(GraphicsPort* port, double tipX, double tipY, double tailX, double tailY,
                                          int lengthCode, int widthCode, int filled)
{
    if (!port) return;
    port->PortMoveto(tailX, tailY);
    port->Drawto(tipX, tipY);

    // Measured on the device because the two world axes may be scaled differently: a right angle
    // taken in world units would then come out skewed on the page.
    double tipH = 0, tipV = 0, tailH = 0, tailV = 0;
    port->GetExactFloatDeviceCoordinates(tipX, tipY, &tipH, &tipV);
    port->GetExactFloatDeviceCoordinates(tailX, tailY, &tailH, &tailV);
    const double dh = tipH - tailH, dv = tipV - tailV;
    const double length = std::sqrt(dh * dh + dv * dv);
    // The back corners as offsets from the tip: behind it along the shaft, and out to
    // either side of it. A shaft of no length has a head of no size.
    double ph = 0, pv = 0, qh = 0, qv = 0;
    // A NaN length fails the first test and an infinite one the second. The offsets then stay
    // zero, and the drawing below still runs with a head of no size.
    if (length > 0 && std::isfinite(length)) {
        // A level shaft of 100 pixels pointing right, with length code 3 and width code 1, has
        // head = 25 and half = 25. The unit vector is (1, 0) and its normal (0, 1), so the back
        // corners lie at (-25, 25) and (-25, -25) from the tip.
        const double head = length * ArrowHeadLengthFraction(lengthCode);
        const double half = head * ArrowHeadHalfWidthFactor(widthCode);
        const double uh = dh / length, uv = dv / length;
        const double nh = -uv, nv = uh;
        ph = -head * uh + half * nh;
        pv = -head * uv + half * nv;
        qh = -head * uh - half * nh;
        qv = -head * uv - half * nv;
    }
    const int32_t firstH = NearestInteger(ph), firstV = NearestInteger(pv);
    if (filled) {
        port->InsertPolygonInStream();
        port->PortMovetoStartStackingEvenIfQuickDraw(tipX, tipY);
        port->StackNewLineNodeDeviceCoordinatesRelative(firstH, firstV);
        // This step starts from the first back corner, not from the tip, hence the difference of
        // the two offsets: (0, -50) for corners at (-25, 25) and (-25, -25).
        port->StackNewLineNodeDeviceCoordinatesRelative(NearestInteger(qh - ph), NearestInteger(qv - pv));
        port->Drawto(tipX, tipY);
        port->ClosePolygonRecordPolyLineBuilderInPolygonIfQuickDrawButDoNotFlush();
        port->FillPolygonNew();
        port->DrawPolygonOutline();
        port->KillExistingPolyLineSegmentIfAny();
        port->DeletePolygon();
        return;
    }
    // Each side of an open head is a stroke of its own. The pen goes back to the tip before the
    // second one, because the offsets are relative to it.
    port->FlushPort();
    port->PortMoveto(tipX, tipY);
    port->StackNewLineNodeDeviceCoordinatesRelative(firstH, firstV);
    port->FlushPort();
    port->PortMoveto(tipX, tipY);
    port->StackNewLineNodeDeviceCoordinatesRelative(NearestInteger(qh), NearestInteger(qv));
    port->FlushPort();
}

// Head type 1 puts a head at the start, 2 at the end and 3 at both; 0 or less gives a plain line,
// and above 3 nothing is drawn. The ends are in device coordinates, and only an end with a head is
// pulled in.
void ViewerInteraction::DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV,
                                                 int headType, int thickness, int halfWidth, int backLength,
                                                 int tipLength)
{
    if (!port) return;
    port->FlushPort();
    if (headType > 3) return;
    port->PenThickness(thickness, thickness);
    // The thinnest pen (255) draws one pixel wide and needs no centring.
    const int offset = thickness == 255 ? 0 : thickness - 1;
    const int width = thickness == 255 ? 1 : thickness;
    // Room for the pen width, the tip and two more pixels, scaled by the port. With thickness 2,
    // tip length 3 and magnification 1, the end stops 7 pixels short.
    const int d = Integer((static_cast<double>(width) + tipLength + 2) * port->GetPortMagnification());
    int insetStartH = startH, insetStartV = startV, insetEndH = endH, insetEndV = endV;
    InsetLine(startH, startV, endH, endV, &insetStartH, &insetStartV, &insetEndH, &insetEndV, d);
    switch (headType) {
    case 1:
        startH = insetStartH;
        startV = insetStartV;
        port->DrawArrowAtEnd(endH, endV, startH, startV, halfWidth, backLength, tipLength);
        break;
    case 2:
        endH = insetEndH;
        endV = insetEndV;
        port->DrawArrowAtEnd(startH, startV, endH, endV, halfWidth, backLength, tipLength);
        break;
    case 3:
        startH = insetStartH;
        startV = insetStartV;
        endH = insetEndH;
        endV = insetEndV;
        port->DrawArrowAtEnd(startH, startV, endH, endV, halfWidth, backLength, tipLength);
        // Set again because drawing the first head changes the pen, and the second would otherwise
        // be drawn with what that left.
        port->PenThickness(thickness, thickness);
        port->DrawArrowAtEnd(endH, endV, startH, startV, halfWidth, backLength, tipLength);
        break;
    default:
        break;
    }
    // The head drawing changes the pen; a thick pen is centred on the line.
    port->PenThickness(thickness, thickness);
    // The pen hangs below and to the right of its point, so the line moves up and left by half the
    // excess: thickness 5 shifts by 2, thickness 2 by 0.
    const int shift = offset / 2;
    port->DrawLineInDeviceCoordinates(startH - shift, startV - shift, endH - shift, endV - shift);
}

// Uses a head of 3 for half-width, back length and tip length, which makes the inset (pen width +
// 5) times the port's magnification.
void ViewerInteraction::DrawConnectionArrow(GraphicsPort* port, int startH, int startV, int endH, int endV,
                                                 int headType, int thickness)
{
    DrawConnectionArrow(port, startH, startV, endH, endV, headType, thickness, 3, 3, 3);
}

// The world ends become whole device coordinates first, so head size and inset are in pixels and
// do not change with the scale of the chart's axes.
void ViewerInteraction::DrawArrow(GraphicsPort* port, double startX, double startY, double endX, double endY,
                                       int headType, int thickness)
{
    if (!port) return;
    int startH = 0, startV = 0, endH = 0, endV = 0;
    port->GetIntegerCoordinates(startX, startY, &startH, &startV);
    port->GetIntegerCoordinates(endX, endY, &endH, &endV);
    DrawConnectionArrow(port, startH, startV, endH, endV, headType, thickness);
}

// Moves both ends towards each other by d along the line, with the same truncated step for each. A
// level line from (0, 0) to (100, 0) with d = 7 becomes (7, 0) to (93, 0). An output passed as
// null is skipped.
void ViewerInteraction::InsetLine(int startH, int startV, int endH, int endV, int* newStartH, int* newStartV,
                                       int* newEndH, int* newEndV, int d)
{
    const double theta = DirectionAngleOfLine(startH, startV, endH, endV);
    const int32_t cx = Integer(COS_DEG(theta) * d), cy = Integer(SIN_DEG(theta) * d);
    if (newStartH) *newStartH = startH + cx;
    if (newStartV) *newStartV = startV + cy;
    if (newEndH) *newEndH = endH - cx;
    if (newEndV) *newEndV = endV - cy;
}

// Fills xs and ys, which need room for three points each, in the units of the line's own
// coordinates. For a line from (0, 0) to (10, 0), half-width 2 and length 4, they are (10, 0), (6,
// -2) and (6, 2). The answer is 0 only when an array is null.
int ViewerInteraction::GetArrowCoordinates(double startX, double startY, double endX, double endY,
                                                double halfWidth, double length, double* xs, double* ys)
{
    if (!xs || !ys) return 0;
    const double theta = DirectionAngleOfLine(startX, startY, endX, endY);
    const double c = COS_DEG(theta), s = SIN_DEG(theta);
    // The tip at the end point, then the two back corners, in a frame along the line.
    const double local[3][2] = {{0, 0}, {-length, -halfWidth}, {-length, halfWidth}};
    for (int k = 0; k < 3; ++k) {
        // The local point is turned by the line's angle and then moved to the end point; moving it
        // first would swing the head around the origin.
        xs[k] = c * local[k][0] - s * local[k][1] + endX;
        ys[k] = s * local[k][0] + c * local[k][1] + endY;
    }
    return 1;
}

// The angle is in degrees, the unit COS_DEG and SIN_DEG take in the methods above.
double ViewerInteraction::GetAngleFromLine(double startX, double startY, double endX, double endY)
{
    return DirectionAngleOfLine(startX, startY, endX, endY);
}

// The mark is a wire sphere around the end point. The start point plays no part, so the mark shows
// no direction.
void ViewerInteraction::Draw3DArrowAtEnd(double, double, double, double endX, double endY, double endZ,
                                              double radius, double)
{
    glMatrixMode(GL_MODELVIEW);
    // The model-view matrix is replaced, not pushed, so the end point counts in eye coordinates.
    // The identity is left behind, and a caller with a transform of its own must load it again.
    glLoadIdentity();
    glTranslated(endX, endY, endZ);
    OPENGL_WireSphere(radius, 20, 10);
    glLoadIdentity();
}
