// Contour levels crossing the triangles of a triangulation: the level list, the segment of
// one level inside one triangle (as a fragment in device pixels, or drawn directly), and a
// fragment drawn plain or cut open around its label.
#include "graphics/port/ContourLineFragment.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/TriangleCrossing.h"

#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "numerics/geometry/LogColourRamps.h"

#include <algorithm>
#include <cmath>
#include <new>


// Turns values given at triangle corners into contour lines: one method spaces the levels, and the
// others cut a triangle at a level with the help of triangle_crossing. On the fragment path,
// ContourTriangleFragmentGenerator finds the crossing and FillInTheLineFragment reduces it to
// pixel geometry, which DrawAndLabelTheContourFragmentIfPossible can then draw. The two
// ContourTriangle overloads keep no fragment and pass the ends of the crossing straight to
// DrawLine. The overload that takes a list needs its levels in ascending order.
void GraphicsPort::GetContoursAndCfact(double minimum, double maximum, int count, double* levels, double* colourFactor,
                                       int logarithmic)
{
    if (count <= 0 || !levels) return;
    // At most 256 levels are written, however large count is. A range of 0 to 10 with count 5
    // gives a step of 2.5 and the levels 0, 2.5, 5, 7.5 and 10.
    const int n = count > 256 ? 256 : count;
    // One level has no step: it is the minimum.
    const int divisor = count > 256 ? 255 : std::max(count - 1, 1);
    if (colourFactor) *colourFactor = 256.0 / n + 0.1;
    const double step = (maximum - minimum) / divisor;
    for (int j = 0; j < n; ++j) {
        const double v = minimum + j * step;
        levels[j] = logarithmic ? GetValueForLogRamp(minimum, maximum, v) : v;
    }
    // Rounding in the steps can leave the last level just short of the maximum, so it is raised to
    // it. A single level stays at the minimum.
    if (n > 1 && maximum > levels[n - 1]) levels[n - 1] = maximum;
}

// Null stands for a flat triangle, a level for which Cross finds no segment, or a failed
// allocation, so the result must be tested before use.
ContourLineFragment* GraphicsPort::ContourTriangleFragmentGenerator(double x1, double y1, double z1, double x2, double y2,
                                                                    double z2, double x3, double y3, double z3, double level)
{
    if (z1 == z2 && z2 == z3) return nullptr;   // a flat triangle has no line
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    triangle_crossing::Crossing c;
    if (!triangle_crossing::Cross(v, level, &c)) return nullptr;
    auto* fragment = new (std::nothrow) ContourLineFragment;
    if (!fragment) return nullptr;
    FillInTheLineFragment(c.px, c.py, c.qx, c.qy, x1, y1, z1, x2, y2, z2, x3, y3, z3, fragment, c.vertex, level);
    return fragment;
}

// Length, middle and angle come from the integer ends, so they agree with the line as drawn. Ends
// (10, 50) and (40, 10) give length 50, middle (25, 30) and an angle of about 53 degrees.
void GraphicsPort::FillInTheLineFragment(double px, double py, double qx, double qy, double, double, double, double, double,
                                         double, double, double, double, ContourLineFragment* f, int, double level)
{
    if (!f) return;
    int h1, v1, h2, v2;
    GetIntegerCoordinates(px, py, &h1, &v1);
    GetIntegerCoordinates(qx, qy, &h2, &v2);
    // After the swap dx is not negative, which keeps the angle within -90 to 90 and the label
    // reading from left to right.
    if (h1 > h2) {
        std::swap(h1, h2);
        std::swap(v1, v2);
    }
    f->x1 = h1;
    f->y1 = v1;
    f->x2 = h2;
    f->y2 = v2;
    const double dx = (double)h2 - h1, dy = (double)v2 - v1;
    f->length = (int32_t)std::sqrt(dx * dx + dy * dy);
    f->level = level;
    f->midX = (int32_t)(h1 + dx * 0.5);
    f->midY = (int32_t)(std::min(v1, v2) + std::fabs(dy) * 0.5);
    f->angle = std::atan2((double)v1 - v2, dx) * 180 / 3.141592653589793;
}

// Returns 1 when the label was drawn. A 0 can still mean that the plain line was drawn, and a null
// lineType leaves out the line but not the label.
int GraphicsPort::DrawAndLabelTheContourFragmentIfPossible(ContourLineFragment* f, RGBColor* lineColour, RGBColor* textColour,
                                                           const char* labelText, int labelFlag, const char* lineType)
{
    if (!f) return 0;
    char label[256];
    if (labelText)
        CopyTextWithinSize(label, sizeof label, labelText);
    else if (f->level > 1)
        realtostr(label, sizeof label, f->level, 0);
    else
        realtostr(label, sizeof label, f->level);
    const double h = 0.5 * GetStringHeight("@");
    const int w = GetStringWidth(label);
    auto stroke = [&](int ha, int va, int hb, int vb) {
        StartStackingLineScreenCoordinateDrawingCommands(ha, va);
        StackNewScreenCoordinateLineNode(hb, vb);
        DrawPolyLine(lineType);
    };
    if (lineColour) RGBForeColor(lineColour);
    // Past this test the length is at least w + 7, so the gap computed below is at least 1 and
    // both line pieces have some length.
    if (!labelFlag || w + 6 >= f->length) {
        if (lineType) stroke(f->x1, f->y1, f->x2, f->y2);
        return 0;
    }
    const double radians = f->angle * 3.141592653589793 / 180;
    const double s = std::sin(radians), co = std::cos(radians);
    // The length of each line piece: length 50 and label width 20 give 13, which leaves 24 pixels
    // open, 2 on either side of the text.
    const int gap = (int)((f->length - w - 4) * 0.5);
    if (lineType) {
        stroke(f->x1, f->y1, (int)(f->x1 + co * gap), (int)(f->y1 - s * gap));
        stroke((int)(f->x2 - co * gap), (int)(f->y2 + s * gap), f->x2, f->y2);
    }
    const int half = (int)(w * 0.5);
    MoveTo((int)(f->midX - half * co), (int)(f->midY + half * s));
    if (textColour) RGBTextColor(textColour);
    SetTextRotationAngle(f->angle);
    // Shifts the start at right angles to the text by half the height of "@", straight down at
    // angle 0, so that the label is centred on the line and does not stand on it.
    moveR((int)(s * h + 0.5), (int)(co * h + 0.5));
    DrawCharStr(label);
    // Later texts of the chart are upright.
    SetTextRotationAngle(0);
    if (lineColour) RGBForeColor(lineColour);
    return 1;
}

void GraphicsPort::ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                   double z3, const double* levels, int count)
{
    if (!levels || count <= 0) return;
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    const double e = triangle_crossing::Tolerance(v);
    const double hi = std::max({z1, z2, z3}), lo = std::min({z1, z2, z3});
    // The ascending list is entered at its middle when that is still below the triangle.
    int k = triangle_crossing::PassLevelsBelow(levels, levels[count / 2] < lo ? count / 2 : 0, count, lo, hi, false);
    // Ascending order allows the loop to stop at the first level above the triangle.
    for (; k < count; ++k) {
        const double level = levels[k];
        if (level > hi) break;
        triangle_crossing::Crossing c;
        // Levels equal to the lowest or highest corner draw nothing, and so a flat triangle draws
        // nothing either.
        if (lo < level && level < hi && triangle_crossing::CrossInside(v, level, e, &c)) DrawLine(c.px, c.py, c.qx, c.qy);
    }
}

void GraphicsPort::ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                   double z3, double level)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    triangle_crossing::Crossing c;
    if (triangle_crossing::Cross(v, level, &c)) DrawLine(c.px, c.py, c.qx, c.qy);
}
