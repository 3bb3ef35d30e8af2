// The annotated compass circle of the polar displays (the polar chart and the wind roses):
// unit circle, frame, range rings, angle rays, angle labels or compass letters, north
// arrow and a radius axis left of the circle. It reads only its arguments and the chart's
// polar records, so every polar display shares it.
//
// Angles on screen (φ) run counter-clockwise from +x. Compass mode labels φ with
// (90 − φ) mod 360 (0 at the top, clockwise); geometric mode labels it φ. Rays and labels
// follow the two label flags by their label value (multiples of 20, odd tens), so a change
// of mode keeps the user's choice.
//
// Stages: the circle's axis region → label font → frame → angle labels or letters → north
// arrow (compass) → cardinal ticks → rings → rays → unit circle → number format → radius
// axis (bracket, region, ticks and numbers, title).
#include "charts/structural/PolarCircle.h"

#include "charts/structural/StructuralChartParts.h"

#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "platform/core/SaturatingCast.h"
#include "foundation/numeric/ComplexColourUnits.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Two device points offered as an axis region of the given kind.
void OfferThePolarRegion(ChartContext& c, GraphicsPort* port, int kind, double x1, double y1, double x2, double y2)
{
    int h1, v1, h2, v2;
    port->GetIntegerCoordinates(x1, y1, &h1, &v1);
    port->GetIntegerCoordinates(x2, y2, &h2, &v2);
    TextBoxStructure region{};
    region.type = kind;
    region.cornerX[0] = h1, region.cornerY[0] = v1;
    region.cornerX[1] = h2, region.cornerY[1] = v2;
    region.cornerX[2] = h2, region.cornerY[2] = v2;
    region.cornerX[3] = h1, region.cornerY[3] = v1;
    c.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

// The world length along x of a pixel width.
double WorldWidthOfPixels(GraphicsPort* port, int pixels)
{
    int p0;
    port->GetIntegerCoorX(0, &p0);
    double x0, x1;
    port->GetWorldCoorX(p0, &x0);
    port->GetWorldCoorX(p0 + pixels, &x1);
    return x1 - x0;
}

// The label value at screen angle φ in the mode, 0 … 359.
int LabelValueAt(int phi, bool compass)
{
    int v = compass ? 90 - phi : phi;
    v %= 360;
    return v < 0 ? v + 360 : v;
}

// Whether the flag of the value's class is set: multiples of 20 (0 and 180 among them) or
// odd tens (90 and 270 among them).
bool FlagOfValue(const StructAxisProperty* a, int value)
{
    return (value / 10) % 2 == 0 ? a->evenTenLabels != 0 : a->oddTenLabels != 0;
}

// The text at a device point moved by (dh, dv) pixels. A point the scale puts at the end of
// the device's int range stays there rather than overflowing.
void DrawTextMoved(GraphicsPort* port, double x, double y, int dh, int dv, const char* text)
{
    int h, v;
    port->GetIntegerCoordinates(x, y, &h, &v);
    port->MoveTo(SaturatingCast<int>(int64_t{h} + dh), SaturatingCast<int>(int64_t{v} + dv));
    port->DrawCharStr(text);
}

}  // namespace

void DrawPolarCircleWithAnnotation(ChartContext& context, GraphicsPort* port, StructAxisProperty* axis, int mode,
                                   double min, double max, double step)
{
    DrawThePolarCircle(context, port, axis, mode, min, max, step, false, min);
}

void DrawPolarCircleWithAnnotationHonorCalmCenter(ChartContext& context, GraphicsPort* port, StructAxisProperty* axis,
                                                  int mode, double min, double max, double step, double calm)
{
    DrawThePolarCircle(context, port, axis, mode, min, max, step, true, calm);
}

void DrawThePolarCircle(ChartContext& c, GraphicsPort* port, StructAxisProperty* a, int mode, double min, double max,
                        double step, bool calmCentre, double calm)
{
    if (!port || !a) return;
    TheViewersSwapSpace& chart = c.chart;
    const bool compass = mode != 0;
    // Print and export register no click regions.
    const bool registers = *c.pass.activeChart && c.output == ChartOutput::Screen;
    port->SetPortIntoAxisDrawnMode(1);
    if (registers) OfferThePolarRegion(c, port, 18, -1, -1, 1, 1);

    a->annotationFont[sizeof a->annotationFont - 1] = 0;
    a->titleFont[sizeof a->titleFont - 1] = 0;
    port->SetFont(a->annotationFont);
    port->SetTextSize(a->annotationSize);
    port->SetFontStyle(static_cast<BXFontStyle>(a->annotationStyle));
    port->RGBTextColor(&a->annotationColour);
    const int width270 = port->GetStringWidth("270 ");

    if (a->drawOuterRing) {
        port->PenThickness(a->outerRingPenWidth, a->outerRingPenWidth);
        port->RGBForeColor(&a->outerRingColour);
        port->DrawOval(-1.02, -1.02, 1.02, 1.02);
        port->DrawLine(0, 1, 0, 1.02);
        port->DrawLine(0, -1, 0, -1.02);
    }

    if (!a->hideAngleLabels) {
        if (compass && chart.polarAxis.compassLetters) {
            const int heightN = port->GetStringHeight("N");
            DrawTextMoved(port, 0, 1.19, -port->GetStringWidth("N") / 2, 0, "N");
            DrawTextMoved(port, 0, -1.14, -port->GetStringWidth("S") / 2, heightN, "S");
            DrawTextMoved(port, -1.14, 0, -port->GetStringWidth("W"), heightN / 2, "W");
            DrawTextMoved(port, 1.14, 0, 0, heightN / 2, "E");
        } else {
            for (int phi = -80; phi <= 260; phi += 10) {
                if (phi % 90 == 0) continue;
                const int value = LabelValueAt(phi, compass);
                if (!FlagOfValue(a, value)) continue;
                char text[16];
                std::snprintf(text, sizeof text, "%d", value);
                if (phi < 90) {
                    port->Direct_Moveto(1.055 * COS_DEG(phi), 1.055 * SIN_DEG(phi));
                    port->SetTextRotationAngle(phi);
                } else {
                    const double w = WorldWidthOfPixels(port, port->GetStringWidth(text));
                    port->Direct_Moveto((1.047 + w) * COS_DEG(phi), (1.047 + w) * SIN_DEG(phi));
                    port->SetTextRotationAngle(phi - 180);
                }
                port->DrawCharStr(text);
            }
            port->SetTextRotationAngle(0);
        }
    }

    if (compass) {
        DrawTheNorthArrow(port, &a->circleColour);
    }
    port->PenThickness(a->circlePenWidth, a->circlePenWidth);
    port->RGBForeColor(&a->circleColour);
    port->DrawLine(0, 1.11, 0, 1);
    port->DrawLine(1, 0, 1.1, 0);
    port->DrawLine(0, -1, 0, -1.1);
    port->DrawLine(-1, 0, -1.1, 0);

    const double span = max - min;
    if (a->drawSmallCircles && span > 0 && step > 0) {
        port->PenThickness(a->smallCirclePenWidth, a->smallCirclePenWidth);
        port->RGBForeColor(&a->smallCircleColour);
        // A bounded count: the step is added repeatedly, as far as max, and a step that no
        // longer moves the value (lost against its size) ends the walk.
        int rings = 0;
        for (double v = min; v < max && rings < 10000; v += step, ++rings) {
            const double r = (v - min) / span;
            port->DrawOval(-r, -r, r, r);
            if (!(v + step > v)) break;
        }
    }
    if (a->drawGreatCircles) {
        port->PenThickness(a->greatCirclePenWidth, a->greatCirclePenWidth);
        port->RGBForeColor(&a->greatCircleColour);
        const double inner = calmCentre && span > 0 ? (calm - min) / span : 0;
        for (int phi = 0; phi <= 350; phi += 10) {
            if (!FlagOfValue(a, LabelValueAt(phi, compass))) continue;
            const double c = COS_DEG(phi), s = SIN_DEG(phi);
            port->DrawLine(inner * c, inner * s, c, s);
        }
    }
    port->PenThickness(a->circlePenWidth, a->circlePenWidth);
    port->RGBForeColor(&a->circleColour);
    port->DrawOval(-1, -1, 1, 1);

    StructAxisPropertyExtraStuffWhenUsedForPolar& extras = chart.polarExtras;
    if (extras.useVariableFormat && chart.dataView && chart.picks[0] >= 0)
        chart.dataView->SetDFPFormatForVariable(static_cast<long>(chart.picks[0]));
    else
        c.services.NumberFormat().SetFloatingFormat(extras.numberFormatKind == 1 ? 0 : 1, extras.decimals, 2);

    if (!a->hideRadialScale && span > 0 && step > 0) {
        const int w = a->annotate ? width270 : width270 / 10;
        const double off = WorldWidthOfPixels(port, w) + a->radialScaleOffset / 100.0;
        const double axisX = -1.15 - off, tickX = -1.1 - off, textX = -1.175 - off;
        const bool mirrored = a->twoSidedRadialScale != 0;
        port->DrawLine(tickX, 0, axisX, 0);
        port->DrawLine(axisX, 0, axisX, 1);
        port->DrawLine(axisX, 1, tickX, 1);
        if (mirrored) {
            port->DrawLine(axisX, 0, axisX, -1);
            port->DrawLine(axisX, -1, tickX, -1);
        }
        if (registers) OfferThePolarRegion(c, port, 20, axisX, 0, axisX, 1);
        const int space = port->GetStringWidth(" ");
        const int halfH = port->GetStringHeight("H") / 2;
        int largest = 0;
        int ticks = 0;
        // Within a millionth of a step of max the last tick counts, whatever the sums round to.
        // The walk ends at a value that is no longer finite (an infinite step, whose tolerance
        // is infinite too) or that the step no longer moves, rather than drawing the same
        // tick and label again up to the bound.
        for (double v = min; v <= max + step * 1e-6 && std::isfinite(v) && ticks < 10000; v += step, ++ticks) {
            const double o = (v - min) / span;
            port->DrawLine(axisX, o, tickX, o);
            if (mirrored && v > min) port->DrawLine(axisX, -o, tickX, -o);
            char text[300] = "";
            c.services.DFPtoCharString(v, text, sizeof text);
            // A leading decimal separator gets its zero, also after a minus sign.
            std::string shown = text;
            if (!shown.empty() && !std::isdigit(static_cast<unsigned char>(shown[0])) && shown[0] != '-')
                shown = "0" + shown;
            else if (shown.size() > 1 && shown[0] == '-' && !std::isdigit(static_cast<unsigned char>(shown[1])))
                shown = "-0" + shown.substr(1);
            const int l = port->GetStringWidth(shown.c_str()) + space;
            if (a->annotate) {
                largest = std::max(largest, l);
                DrawTextMoved(port, textX, o, -l, halfH, shown.c_str());
                if (mirrored && v > min) DrawTextMoved(port, textX, -o, -l, halfH, shown.c_str());
            }
            if (!(v + step > v)) break;
        }
        if (a->showRadialTitle) {
            port->SetFont(a->titleFont);
            port->SetTextSize(a->titleSize);
            port->SetFontStyle(static_cast<BXFontStyle>(a->titleStyle));
            port->RGBTextColor(&a->titleColour);
            port->SetTextRotationAngle(90);
            extras.radialTitle[sizeof extras.radialTitle - 1] = 0;
            const int titleHeight = port->GetStringHeight(extras.radialTitle);
            const int titleWidth = port->GetStringWidth(extras.radialTitle);
            DrawTextMoved(port, textX, mirrored ? 0 : 0.5, static_cast<int>(-(1.15 * titleHeight) - largest),
                          titleWidth / 2, extras.radialTitle);
        }
    }
    port->SetPortIntoAxisDrawnMode(0);
}
