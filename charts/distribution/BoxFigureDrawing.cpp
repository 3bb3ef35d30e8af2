#include "charts/distribution/BoxFigureDrawing.h"

#include "charts/common/ChartDrawerFrame.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>

void DrawBoxSegment(GraphicsPort* port, double x0, double y0, double x1, double y1, const char* mask)
{
    ThinnedPolyline line(port, mask);
    line.Add(x0, y0);
    line.Add(x1, y1);
}

bool DrawBoxShape(GraphicsPort* port, const std::vector<BoxPoint>& p, bool filled, const RGBColor& fill,
                  PatternMod* pattern, const RGBColor& line, int thickness)
{
    if (p.size() < 3 || !port->InsertPolygonInStream()) return false;
    port->PortMoveto(p[0].x, p[0].y);
    for (size_t j = 1; j < p.size(); j++) port->Drawto(p[j].x, p[j].y);
    port->Drawto(p[0].x, p[0].y);
    port->ClosePolygon();
    port->SetRetainThePolyLineBuilderTo(1);
    if (filled) {
        port->RGBForeColor(&fill);
        port->FillPolygon(pattern);
    }
    port->RGBForeColor(&line);
    port->PenThickness(thickness, thickness);
    port->DrawPolygonOutline();
    port->SetRetainThePolyLineBuilderTo(0);
    port->DeletePolygon();
    return true;
}

std::vector<BoxPoint> BoxBodyPoints(const BoxQuantiles& q, double L, double R, double w, bool notched,
                                    double lower, double upper)
{
    if (!notched) return {{L, q.q1}, {R, q.q1}, {R, q.q3}, {L, q.q3}};
    return {{L, q.q1}, {L, lower}, {L + 0.2 * w, q.median}, {L, upper}, {L, q.q3},
            {R, q.q3}, {R, upper}, {R - 0.2 * w, q.median}, {R, lower}, {R, q.q1}};
}

void DrawBoxWhiskerLines(GraphicsPort* port, double c, const BoxQuantiles& q, double lo, double hi)
{
    DrawBoxSegment(port, c - 0.1, lo, c + 0.1, lo, nullptr);
    DrawBoxSegment(port, c - 0.1, hi, c + 0.1, hi, nullptr);
    DrawBoxSegment(port, c, lo, c, q.q1, nullptr);
    DrawBoxSegment(port, c, q.q3, c, hi, nullptr);
}

void DrawBoxMedianLine(GraphicsPort* port, const BoxQuantiles& q, double L, double R, double w, bool notched)
{
    if (notched)
        DrawBoxSegment(port, L + 0.2 * w, q.median, R - 0.2 * w, q.median, nullptr);
    else
        DrawBoxSegment(port, L, q.median, R, q.median, nullptr);
}

void DrawBoxMeanMarker(GraphicsPort* port, double c, double w, double mean, double yd, const RGBColor& line,
                       int thickness)
{
    port->RGBForeColor(&line);
    port->PenThickness(thickness, thickness);
    const double a = 0.18 * w;
    ThinnedPolyline rhombus(port, nullptr);
    rhombus.Add(c - a, mean);
    rhombus.Add(c, mean + yd);
    rhombus.Add(c + a, mean);
    rhombus.Add(c, mean - yd);
    rhombus.Add(c - a, mean);
}

void DrawBoxDiamondLines(GraphicsPort* port, double L, double R, double c, double mean, const BoxDiamond& diamond,
                         const RGBColor& line, int thickness)
{
    port->RGBForeColor(&line);
    port->PenThickness(thickness, thickness);
    DrawBoxSegment(port, L, mean, R, mean, nullptr);
    auto mark = [&](double y, double tip) {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        if (!getlinfunc(L, mean, c, tip, &a1, &b1) || !getlinfunc(R, mean, c, tip, &a2, &b2)) return;
        if (std::abs(a1) < 1e-30 || std::abs(a2) < 1e-30) return;
        DrawBoxSegment(port, (y - b1) / a1, y, (y - b2) / a2, y, nullptr);
    };
    mark(mean + diamond.overlap, diamond.top);
    mark(mean - diamond.overlap, diamond.bottom);
}
