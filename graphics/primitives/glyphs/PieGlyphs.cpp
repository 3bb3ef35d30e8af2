// The pie glyph of the scatter pie chart, flat or extruded, and the older whole-window pie.
//
// Drawing order of the extruded glyph (later passes cover earlier ones, slices in index
// order): bottom faces, bottom outlines, the side walls outlined, then filled, the rim
// between bottom and top arcs, and the top faces with their outlines; names last.
#include "graphics/primitives/glyphs/PieGlyphs.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/SliceAngles.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace pie;

namespace {

// The arc of a slice sampled every half degree: 2 sweep + 1 points, never more than the
// buffer holds.
long ArcPoints(GraphicsPort* port, double cx, double cy, double r, double start, double sweep, double* xs, double* ys)
{
    long steps = (long)(2 * sweep);
    if (steps > kArcBuffer - 1) steps = kArcBuffer - 1;
    if (steps < 1) steps = 1;
    long count = 0;
    port->GetArchCoordinatePairs(cx, cy, r, start, sweep, steps, xs, ys, &count);
    return count;
}

void Quadrilateral(GraphicsPort* port, double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                   const RGBColor* colour, bool fill)
{
    if (!colour) return;
    port->RGBForeColor(colour);
    if (fill) {
        port->InsertPolygonInStream();
        port->PortMoveto(x1, y1);
        port->Drawto(x2, y2);
        port->Drawto(x3, y3);
        port->Drawto(x4, y4);
        port->Drawto(x1, y1);
        port->ClosePolygon();
        port->FillPolygonNew(colour, nullptr);
        port->DeletePolygon();
        return;
    }
    port->PortMoveto(x1, y1);
    port->Drawto(x2, y2);
    port->Drawto(x3, y3);
    port->Drawto(x4, y4);
    port->Drawto(x1, y1);
    port->FlushPort();
}

double Finite(double v) { return std::isfinite(v) ? v : 0; }

// The band between the points [first, last] of the bottom and top arcs as one polygon.
void FillBand(GraphicsPort* port, const double* Bx, const double* By, const double* Tx, const double* Ty, long first,
              long last, const RGBColor* colour)
{
    port->RGBForeColor(colour);
    port->InsertPolygonInStream();
    port->PortMoveto(Bx[first], By[first]);
    for (long k = first + 1; k <= last; ++k) port->Drawto(Bx[k], By[k]);
    for (long k = last; k >= first; --k) port->Drawto(Tx[k], Ty[k]);
    port->Drawto(Bx[first], By[first]);
    port->ClosePolygon();
    port->FillPolygonNew(colour, nullptr);
    port->DeletePolygon();
}

// The rim of a slice: the quadrilaterals between neighbouring points of its bottom and top
// arcs. They are filled as one polygon for each run along which the rim does not fold back
// on itself (it folds where the arc runs along the extrusion, at 45 and 225 degrees): the
// same area as a fill per quadrilateral, with a few fills instead of hundreds a glyph.
void FillRim(GraphicsPort* port, const double* Bx, const double* By, const double* Tx, const double* Ty, long count,
             double cx, double cy, const RGBColor* side)
{
    if (!side || count < 2) return;
    // Which side of the fold line through the top face's centre each point lies on.
    auto beyond = [&](long k) { return (Ty[k] - cy) - (Tx[k] - cx) >= 0; };
    long first = 0;
    for (long k = 1; k < count; ++k) {
        if (beyond(k) != beyond(k - 1) && k - 1 > first) {
            FillBand(port, Bx, By, Tx, Ty, first, k - 1, side);
            first = k - 1;
        }
    }
    FillBand(port, Bx, By, Tx, Ty, first, count - 1, side);
}

} // namespace

void DrawSimpleGeneralPieChart(long n, char** names, double* values, double* explosions, int nameMode, RGBColor* colours,
                               unsigned short* patternNumbers, unsigned char* patternFlags, RGBColor* outline,
                               longRect* rect, GraphicsPort* port, int threeD, RGBColor* bottomFill, RGBColor* bottomFrame,
                               RGBColor* side)
{
    if (!port || !rect || !values || n < 1 || n > 360) return;
    Slices slices;
    if (!MakeSlices(values, n, FirstGap::kGlyph, &slices)) return;
    port->World(rect->left, rect->top, rect->right, rect->bottom);
    const double width = (double)rect->right - rect->left, height = (double)rect->bottom - rect->top;
    const double sideLength = std::min(width, height);
    double E = 0;
    for (long i = 0; explosions && i < n; ++i) E = std::max(E, Finite(explosions[i]));
    const double R = std::trunc(sideLength / 2 / (1 + E));
    const double cx = rect->left + sideLength / 2, cy = rect->bottom - sideLength / 2;
    // Drawn once for every object of a chart: the working arrays live on the stack (n is at
    // most 360), so a glyph allocates only its slice angles.
    double tx[360], ty[360], bx[360], by[360], q[360];
    for (long i = 0; i < n; ++i) {
        q[(size_t)i] = Arithmetic(slices.start[(size_t)i] + slices.sweep[(size_t)i] / 2.0);
        const double e = explosions ? Finite(explosions[i]) : 0;
        tx[(size_t)i] = cx + R * e * COS_DEG(q[(size_t)i]);
        ty[(size_t)i] = cy + R * e * SIN_DEG(q[(size_t)i]);
        bx[(size_t)i] = tx[(size_t)i] - sideLength / 20;
        by[(size_t)i] = ty[(size_t)i] + sideLength / 20;
    }
    double Bx[kArcBuffer], By[kArcBuffer], Tx[kArcBuffer], Ty[kArcBuffer];
    if (threeD) {
        for (long i = 0; i < n; ++i) {
            const double s = slices.start[(size_t)i], a = slices.sweep[(size_t)i];
            if (a <= 0) continue;
            port->FillArch(bx[(size_t)i], by[(size_t)i], R, s, a, bottomFill, nullptr);
            if (bottomFrame) port->RGBForeColor(bottomFrame);
            port->FrameArch(bx[(size_t)i], by[(size_t)i], R, s, a);
            port->PenThickness(1, 1);
        }
        for (long i = 0; i < n; ++i) {
            const double s = slices.start[(size_t)i], a = slices.sweep[(size_t)i];
            if (a <= 0) continue;
            const long count = ArcPoints(port, bx[(size_t)i], by[(size_t)i], R, s, a, Bx, By);
            if (outline) port->RGBForeColor(outline);
            port->PortMoveto(bx[(size_t)i], by[(size_t)i]);
            for (long k = 0; k < count; ++k) port->Drawto(Bx[(size_t)k], By[(size_t)k]);
            port->Drawto(bx[(size_t)i], by[(size_t)i]);
            port->FlushPort();
        }
        for (int fill = 0; fill < 2; ++fill) {
            for (long i = 0; i < n; ++i) {
                const double s = slices.start[(size_t)i], a = slices.sweep[(size_t)i];
                if (a <= 0) continue;
                const long count = ArcPoints(port, bx[(size_t)i], by[(size_t)i], R, s, a, Bx, By);
                ArcPoints(port, tx[(size_t)i], ty[(size_t)i], R, s, a, Tx, Ty);
                const size_t last = (size_t)count - 1;
                Quadrilateral(port, bx[(size_t)i], by[(size_t)i], Bx[0], By[0], Tx[0], Ty[0], tx[(size_t)i], ty[(size_t)i],
                              fill ? side : outline, fill);
                Quadrilateral(port, bx[(size_t)i], by[(size_t)i], Bx[last], By[last], Tx[last], Ty[last], tx[(size_t)i],
                              ty[(size_t)i], side, fill);
            }
        }
        for (long i = 0; i < n; ++i) {
            const double s = slices.start[(size_t)i], a = slices.sweep[(size_t)i];
            if (a <= 0) continue;
            const long count = ArcPoints(port, bx[(size_t)i], by[(size_t)i], R, s, a, Bx, By);
            ArcPoints(port, tx[(size_t)i], ty[(size_t)i], R, s, a, Tx, Ty);
            FillRim(port, Bx, By, Tx, Ty, count, tx[(size_t)i], ty[(size_t)i], side);
        }
    }
    for (long i = 0; i < n; ++i) {
        const double s = slices.start[(size_t)i], a = slices.sweep[(size_t)i];
        if (a <= 0) continue;
        const long k = i & 255;
        PatternDepotCoveringAllTypesOfPatterns pattern;
        const bool patterned = patternFlags && patternFlags[k] && patternNumbers &&
                               GetApplicationPattern(patternNumbers[k], colours ? &colours[k] : nullptr, &pattern);
        port->FillArch(tx[(size_t)i], ty[(size_t)i], R, s, a, colours ? &colours[k] : nullptr, patterned ? &pattern : nullptr);
        if (outline) port->RGBForeColor(outline);
        port->FrameArch(tx[(size_t)i], ty[(size_t)i], R, s, a);
        port->PenThickness(1, 1);
    }
    if (nameMode > 10 && names) {
        for (long i = 0; i < n; ++i) {
            const double a = slices.sweep[(size_t)i];
            if (a <= 0 || !names[i]) continue;
            const double p = Arithmetic(slices.start[(size_t)i] + a / 2 + 2);
            const double e = explosions ? Finite(explosions[i]) : 0;
            port->PortMoveto(cx + R * (e + 0.5) * COS_DEG(p), cy + R * (e + 0.5) * SIN_DEG(p));
            port->SetTextRotationAngle(p);
            port->DrawCharStr(names[i]);
        }
    }
    if (outline) port->RGBForeColor(outline);
}

void DrawSimplePieChart(long n, char** names, int namesOff, double* values, double* explosions, ObjectParameters** objects,
                        int, RGBColor* colours, unsigned short*, unsigned char* patternFlags, RGBColor* outline,
                        int objectColour, long, longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port)
{
    if (!port || !rect || !values || !objects || n < 1) return;
    // The active objects make the slices, in object order.
    std::vector<long> active;
    for (long i = 0; i < n; ++i)
        if (IsActive(objects[i])) active.push_back(i);
    if (active.empty() || active.size() > 360) return;
    std::vector<double> magnitudes;
    for (long i : active) magnitudes.push_back(values[i]);
    Slices slices;
    if (!MakeSlices(magnitudes, FirstGap::kGlyph, &slices)) return;
    port->BeginDrawing(window, 1);
    port->World(rect->left, rect->top, rect->right, rect->bottom);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    port->SetFont("Helvetica");
    port->SetFontStyle(kBXPlain);
    port->SetTextSize(14);
    port->SetFont((short)0);
    // Every layout mode lays the pie out in the square at the left or top of the window.
    const double width = (double)rect->right - rect->left, height = (double)rect->bottom - rect->top;
    const double sideLength = std::min(width, height);
    double E = 0;
    for (long i : active) E = std::max(E, explosions ? Finite(explosions[i]) : 0);
    const double R = std::trunc(sideLength / 2 / (1 + E));
    const double cx = rect->left + sideLength / 2, cy = rect->bottom - sideLength / 2;
    for (size_t j = 0; j < active.size(); ++j) {
        const long i = active[j];
        const double s = slices.start[j], a = slices.sweep[j];
        if (a <= 0) continue;
        const double q = Arithmetic(s + a / 2), e = explosions ? Finite(explosions[i]) : 0;
        const double x = cx + R * e * COS_DEG(q), y = cy + R * e * SIN_DEG(q);
        const long k = i & 255;
        if (objectColour) {
            const RGBColor colour = GetObjectSymbolColor(objects[i]);
            port->FillArch(x, y, R, s, a, &colour, nullptr);
        } else if (!(patternFlags && patternFlags[k]) && colours) {
            port->FillArch(x, y, R, s, a, &colours[k], nullptr);
        }
        if (outline) port->RGBForeColor(outline);
        port->FrameArch(x, y, R, s, a);
        if (!namesOff && names && names[i] && IsNameToBeDrawn(objects[i])) {
            const double p = Arithmetic(s + a / 2 + 2);
            port->PortMoveto(cx + R * (e + 0.5) * COS_DEG(p), cy + R * (e + 0.5) * SIN_DEG(p));
            port->SetTextRotationAngle(p);
            port->DrawCharStr(names[i]);
            port->SetTextRotationAngle(0);
        }
    }
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    if (outline) port->RGBForeColor(outline);
    port->EndDrawing();
}
