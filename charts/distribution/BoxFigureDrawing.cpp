/*
 * Draws the figure of one box chart cell into a port. DrawTheBoxCell picks the pieces by chart
 * form, and the small functions above it stroke them in world units. The pieces share the port's
 * pen: colour and thickness stay as the last piece left them, so the order of calls decides how
 * the next lines look. Shapes go down first, lines over them, and the mean marker last.
 */
#include "charts/distribution/BoxFigureDrawing.h"

#include "charts/common/ChartDrawerFrame.h"
#include "graphics/patterns/PatternMod.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void DrawBoxSegment(GraphicsPort* port, double x0, double y0, double x1, double y1, const char* mask)
{
    ThinnedPolyline line(port, mask);
    line.Add(x0, y0);
    line.Add(x1, y1);
}

bool DrawBoxShape(GraphicsPort* port, const std::vector<BoxPoint>& p, bool filled, const RGBColor& fill,
                  PatternMod* pattern, const RGBColor& line, int thickness)
{
    // The point count is tested first, so a path that is too short never opens a polygon that
    // would need deleting. A false return leaves the pen as it was, and callers that go on drawing
    // must set it themselves.
    if (p.size() < 3 || !port->InsertPolygonInStream()) return false;
    port->PortMoveto(p[0].x, p[0].y);
    for (size_t j = 1; j < p.size(); j++) port->Drawto(p[j].x, p[j].y);
    port->Drawto(p[0].x, p[0].y);
    port->ClosePolygon();
    // The same polygon serves the fill and then the outline, so the retain flag stays on across
    // both and is cleared before the deletion. The outline comes second so that the fill does not
    // cover it, and the port is left with the outline's colour and thickness.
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
    // Ten points, up the left side and down the right. With L = 1.1, R = 1.9 and w = 1 the waist
    // lies at x = 1.3 and 1.7; DrawBoxMedianLine uses the same 0.2 w, and the two must change
    // together or the median line would miss the waist.
    return {{L, q.q1}, {L, lower}, {L + 0.2 * w, q.median}, {L, upper}, {L, q.q3},
            {R, q.q3}, {R, upper}, {R - 0.2 * w, q.median}, {R, lower}, {R, q.q1}};
}

void DrawBoxWhiskerLines(GraphicsPort* port, double c, const BoxQuantiles& q, double lo, double hi)
{
    // The caps reach 0.1 world units either side of c whatever the cell's width.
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
    // Finds the two edges of one half as lines y = a x + b and solves each for x at height y. A
    // tip level with the mean, as a pooled deviation of 0 gives, makes both slopes 0, and the mark
    // is dropped rather than divided by zero.
    auto mark = [&](double y, double tip) {
        double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
        if (!getlinfunc(L, mean, c, tip, &a1, &b1) || !getlinfunc(R, mean, c, tip, &a2, &b2)) return;
        if (std::abs(a1) < 1e-30 || std::abs(a2) < 1e-30) return;
        DrawBoxSegment(port, (y - b1) / a1, y, (y - b2) / a2, y, nullptr);
    };
    mark(mean + diamond.overlap, diamond.top);
    mark(mean - diamond.overlap, diamond.bottom);
}

namespace {

bool BoxCellValueIsDefined(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

// The statistic a bar of form f (3 to 6) stands to; false when the chart lacks it.
bool BoxBarTop(const BoxCellChart& chart, const BoxColumnSummary& s, double* top)
{
    switch (chart.form) {
    case 3: *top = s.mean; return chart.meanBars;
    case 4: *top = s.maximum; return chart.maximumBars;
    case 5: *top = s.minimum; return chart.minimumBars;
    default: *top = s.quantiles.median; return true;
    }
}

}  // namespace

// The cell's values and look are dereferenced untested and must be set. capWidth must point to a
// value shared by the chart's cells, because the first cell with error bars changes it for those
// that follow.
void DrawTheBoxCell(GraphicsPort* port, const BoxCellForm& form, const BoxCellChart& chart, const BoxCell& cell,
                    int* capWidth)
{
    const BoxColumnValues& col = *cell.values;
    const BoxSlotLook& look = *cell.look;
    const BoxQuantiles& q = col.summary.quantiles;
    const double c = cell.place.centre, w = cell.place.width;
    // The figure takes the middle 0.8 of the cell: centre 1.5 and width 1 give 1.1 to 1.9, which
    // leaves a gap of 0.2 before the next equal cell.
    const double L = c - 0.4 * w, R = c + 0.4 * w;
    const int32_t m = static_cast<int32_t>(col.summary.m);
    auto segment = [&](double x0, double y0, double x1, double y1, const char* mask) {
        DrawBoxSegment(port, x0, y0, x1, y1, mask);
    };
    auto shape = [&](const std::vector<BoxPoint>& p) {
        return DrawBoxShape(port, p, look.filled, look.fill, look.pattern.get(), look.line, look.thickness);
    };
    // A body drawn filled, or as its outline where the form allows it; false when neither.
    auto body = [&](const std::vector<BoxPoint>& p) {
        if (shape(p)) return true;
        if (!form.outlineWhenTheShapeFails) return false;
        port->RGBForeColor(&look.line);
        port->PenThickness(look.thickness, look.thickness);
        ThinnedPolyline line(port, nullptr);
        for (const BoxPoint& point : p) line.Add(point.x, point.y);
        line.Add(p[0].x, p[0].y);
        return true;
    };

    // The box, its whiskers and outliers, the median.
    if (chart.form == 1) {
        double lower = 0, upper = 0;
        if (chart.notched)
            BoxNotchEnds(q, BoxNotchHalfWidth(q), &lower, &upper);
        body(BoxBodyPoints(q, L, R, w, chart.notched, lower, upper));
        // Set here even after a successful shape, because a body that drew nothing leaves the pen
        // untouched and the whiskers and median are drawn all the same.
        port->RGBForeColor(&look.line);
        port->PenThickness(look.thickness, look.thickness);
        double lo = 0, hi = 0;
        bool outliers = false;
        if (BoxWhiskerEnds(q, chart.whisk, &lo, &hi, &outliers)) {
            DrawBoxWhiskerLines(port, c, q, lo, hi);
            if (outliers) {
                SymbolMod* marker = GetMarkerForPort(look.filled ? 51 : 2, port);
                RGBColor colour = look.filled ? look.fill : look.line;
                auto outlier = [&](double y) {
                    // Values equal to a whisker end are not outliers. Both walks need the test:
                    // the rows hold the whole cell, and the kept values may be all of them or just
                    // those beyond the ends.
                    if (!marker || !(y < lo || y > hi)) return;
                    int h = 0, pv = 0;
                    port->GetIntegerCoordinates(c, y, &h, &pv);
                    marker->DrawSymbol(h, pv, 0, &colour);
                };
                if (form.outliersInRowOrder) {
                    for (long r = 0; cell.rows && r < cell.rowCount; r++)
                        if (BoxCellValueIsDefined(cell.rows[r])) outlier(cell.rows[r]);
                } else {
                    for (double y : col.values) outlier(y);
                }
                port->RGBForeColor(&look.line);
                if (form.outliersInRowOrder) port->PenThickness(look.thickness, look.thickness);
            }
        }
        DrawBoxMedianLine(port, q, L, R, w, chart.notched);
    }
    // The percentile forms.
    if (chart.form == 2) {
        if (chart.type == 3) {
            std::vector<BoxPoint> outline;
            if (BoxPercentileOutline(col.values.data(), col.index.data(), m, cell.place, &outline) && shape(outline)) {
                if (form.colourBeforeThePercentileLines) port->RGBForeColor(&look.line);
                segment(L, q.median, R, q.median, nullptr);
                // These lines end on the outline itself: BoxPercentileOutline's half width is 0.4
                // w * 25 / 50 = 0.2 w at the quartiles and 0.4 w * 5 / 50 = 0.04 w at P5 and P95.
                segment(c - 0.2 * w, q.q1, c + 0.2 * w, q.q1, chart.dottedMask);
                segment(c - 0.2 * w, q.q3, c + 0.2 * w, q.q3, chart.dottedMask);
                segment(c - 0.04 * w, q.p5, c + 0.04 * w, q.p5, nullptr);
                segment(c - 0.04 * w, q.p95, c + 0.04 * w, q.p95, nullptr);
            }
        } else if (body({{L, q.p5}, {R, q.p5}, {R, q.p95}, {L, q.p95}})) {
            // Where the form skips this, the lines still come out in the line colour, since both
            // ways in which body can succeed leave it set.
            if (form.colourBeforeThePercentileLines) port->RGBForeColor(&look.line);
            segment(L, q.median, R, q.median, nullptr);
            segment(L, q.q1, R, q.q1, chart.dottedMask);
            segment(L, q.q3, R, q.q3, chart.dottedMask);
            if (form.fivePercentileLines) {
                segment(L, q.p5, R, q.p5, nullptr);
                segment(L, q.p95, R, q.p95, nullptr);
            }
        }
    }
    // The bars.
    double top = 0;
    // Bars stand on 0 and go down for a negative statistic; BoxChartYRange takes 0 into the range
    // of these forms.
    if (chart.form >= 3 && chart.form <= 6 && BoxBarTop(chart, col.summary, &top))
        shape({{L, 0}, {R, 0}, {R, top}, {L, top}});
    // The error bars of the mean bar and the mean line.
    if ((chart.form == 3 || chart.form == 7) && chart.statistics) {
        // Worked out once, from the first cell that gets here, so the chart's caps match even
        // where cell widths differ. A box 52 pixels wide at magnification 1 gives 15.6, cut to 15;
        // one of 100 pixels gives 30, held at 20.
        if (*capWidth < 0) {
            int h0 = 0, h1 = 0, pv = 0;
            port->GetIntegerCoordinates(L, 0, &h0, &pv);
            port->GetIntegerCoordinates(R, 0, &h1, &pv);
            const double magnification = port->GetPortMagnification() > 0 ? port->GetPortMagnification() : 1;
            const int pixels = std::abs(h1 - h0);
            const double scaled =
                form.capWidthScaledFirst ? pixels * 0.3 / magnification : pixels / magnification * 0.3;
            *capWidth = std::min(20, static_cast<int>(scaled));
        }
        double half = 0;
        const BoxColumnSummary& s = col.summary;
        if (chart.errorBar && BoxErrorHalfLength(chart.add, s.standardError, s.standardDeviation, s.m, &half)) {
            RGBColor colour = form.errorBarsInTheCellLook ? look.line : chart.defaultLine;
            const int thickness = form.errorBarsInTheCellLook ? look.thickness : chart.defaultThickness;
            chart.errorBar(c, s.mean, half, thickness, *capWidth, &colour);
        }
    }
    // The diamond and its overlap marks.
    BoxDiamond diamond;
    const double mean = col.summary.mean;
    // BoxDiamondOf refuses an undefined pooled deviation or t, so a cell left at BoxCell's
    // defaults gets no diamond.
    if (chart.form == 11 && chart.statistics && BoxDiamondOf(mean, col.summary.m, cell.pooledSD, cell.t, &diamond) &&
        (!form.diamondNeedsTwoValues || col.summary.m > 1)) {
        const bool recorded = shape({{L, mean}, {c, diamond.top}, {R, mean}, {c, diamond.bottom}});
        if (recorded || !form.diamondLinesOnlyOverTheShape)
            DrawBoxDiamondLines(port, L, R, c, mean, diamond, look.line, look.thickness);
    }
    // The mean marker.
    if (chart.showMean && (chart.form == 1 || chart.form == 2 || chart.form == 4)) {
        double sum = 0;
        for (double x : col.values) sum += x;
        DrawBoxMeanMarker(port, c, w, sum / static_cast<double>(col.values.size()), chart.meanMarkerHeight, look.line,
                          look.thickness);
    }
}
