/*
 * Turns counts into slice angles, picks a radius that leaves room for slices pulled out of the
 * centre, then fills, outlines and names one slice after another. Every early return comes before
 * BeginDrawing, so a drawing once begun reaches EndDrawing.
 */
#include "charts/distribution/CategoryPie.h"

#include "foundation/numeric/ComplexColourUnits.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/SliceAngles.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "numerics/distributions/ApproximateDistributions.h"

#include <algorithm>
#include <cmath>

void DrawCatHistPieChart(long n, char** names, const double* counts, const double* offsets, int,
                         const RGBColor* colours, const int16_t*, const RGBColor* standardColour,
                         const longRect* rect, OpaqueWindowPtr* window, GraphicsPort* port)
{
    if (!port || !rect || !counts) return;
    pie::Slices slices;
    if (!pie::MakeSlices(counts, n, pie::FirstGap::kPie, &slices)) return;
    const RGBColor black{0, 0, 0};
    const RGBColor* outline = standardColour ? standardColour : &black;
    auto offsetOf = [&](long k) {
        const double e = offsets ? offsets[k] : 0;
        // An offset that is infinite or not a number counts as 0, so it cannot spoil the common
        // radius.
        return std::isfinite(e) ? e : 0.0;
    };
    double largest = 0;
    for (long k = 0; k < n; k++) largest = std::max(largest, offsetOf(k));
    port->BeginDrawing(window, 1);
    port->World(rect->left, rect->top, rect->right, rect->bottom);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    port->SetFont(static_cast<short>(0));
    port->SetTextSize(14);
    // The square of the shorter side at the left of a wide rectangle, the bottom of a tall one.
    const double width = static_cast<double>(rect->right) - rect->left,
                 height = static_cast<double>(rect->bottom) - rect->top;
    const double side = std::min(width, height);
    // With a side of 300 and a largest offset of 0.5 the radius is 300 / 2 / 1.5 = 100. That slice
    // moves out by 50 and its rim ends at 150, just inside the square.
    const double r = std::trunc(side / 2 / (largest + 1));
    const double cx = rect->left + side / 2, cy = rect->bottom - side / 2;
    for (long k = 0; k < n; k++) {
        const double start = slices.start[static_cast<size_t>(k)], span = slices.sweep[static_cast<size_t>(k)];
        if (span <= 0) continue;
        const double e = offsetOf(k);
        const double middle = pie::Arithmetic(start + span / 2);
        const double x = cx + r * e * COS_DEG(middle), y = cy + r * e * SIN_DEG(middle);
        // Index 256 wraps round to colour 0.
        port->FillArch(x, y, r, start, span, colours ? &colours[k & 255] : &black, nullptr);
        port->RGBForeColor(outline);
        port->FrameArch(x, y, r, start, span);
        if (names && names[k]) {
            const double angle = pie::Arithmetic(start + span / 2 + 2);
            port->PortMoveto(cx + r * (e + 0.5) * COS_DEG(angle), cy + r * (e + 0.5) * SIN_DEG(angle));
            port->SetTextRotationAngle(angle);
            port->DrawCharStr(names[k]);
            port->SetTextRotationAngle(0);
        }
    }
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->RGBForeColor(outline);
    port->EndDrawing();
}
