// The wind-rose engine: a rose matrix (one row per class of frequencies by direction
// column, and a last row of the columns' angles) drawn into the unit disc as stacked
// areas, stacked petals or widening petals, each class in its own fill; and the two angle
// operations the wind-rose charts share.
#include "charts/windrose/WindRoseCharts.h"

#include "foundation/blockfile/ByteOrder.h"
#include "foundation/numeric/Sorting.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"

#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr long kPolarStackedChart = 142;  // stacks from the centre: it has no calm class

// One class's fill: the solid colour, or its pattern while the pattern flag is set.
struct ClassFill {
    RGBColor colour{0, 0, 0};
    std::unique_ptr<PatternMod> pattern;
};

// Class numbers wrap into the 256 fill slots, and the second modulo keeps negatives in range:
// class 256 uses slot 0 and class -1 slot 255.
void TheFillOfClass(const TheViewersSwapSpace& chart, long k, ClassFill* fill)
{
    const long slot = ((k % 256) + 256) % 256;
    fill->colour = chart.barFillColour[slot];
    // The caller reuses one ClassFill for successive classes, so the previous pattern has to go
    // before the early return; otherwise a solid class would inherit it. If the pattern lookup or
    // the allocation fails, the pointer stays null and the class is painted with its colour.
    fill->pattern.reset();
    if (!chart.barSeriesByte[slot]) return;
    PatternDepotCoveringAllTypesOfPatterns record{};
    if (GetApplicationPattern(chart.barFillPattern[slot], &fill->colour, &record))
        fill->pattern.reset(new (std::nothrow) PatternMod(&record));
}

}  // namespace

// Works in place: angle and value go in, x and y come out, so both inputs are read before either
// is overwritten. The value becomes a radius with min at the centre and max on the unit circle.
// Without compass, angle 90 and value 5 on a range of 0 to 10 become (0, 0.5). The caller must
// keep max different from min.
void ScaleTheDataForWind_Rose_StackedChart(double* angle, double* value, double min, double max, int compass)
{
    double a = std::fmod(*angle, 360.0);
    const double r = (*value - min) / (max - min);
    if (compass) a = StructuralAngleDegreesFromGeometricDegreesAndViceVersa(a);
    const double radians = a * M_PI / 180.0;
    *angle = r * std::cos(radians);
    *value = r * std::sin(radians);
}

// Folds angles into 0 to 360 in place, with min and max serving as a quick test of whether there
// is anything to fold. Exactly 360 stays 360, while 370 becomes 10 and 720 becomes 0.
void TransformIfNecessaryTheAngleVector(double* angles, double* min, double* max, long count)
{
    if (!angles || !min || !max || count <= 0) return;
    if (*min >= 0 && *max <= 360) return;
    for (long i = 0; i < count; ++i) {
        double& a = angles[i];
        if (!std::isfinite(a)) continue;
        if (a > 360)
            a = std::fmod(a, 360.0);
        else if (a < 0) {
            // fmod keeps the sign of its input, so -30 stays -30 and needs the added turn to
            // become 330.
            a = std::fmod(a, 360.0);
            if (a < 0) a += 360.0;
        }
    }
}

// The caller supplies the scratch space: work and order each need directionCount elements, and
// rose needs classCount + 1 rows. Styles 1 and 2 draw stacked areas, 2 adding spokes; styles 3 and
// 4 draw petals.
void DrawWindRose(ChartContext& context, GraphicsPort* port, double min, double max, double** rose, long classCount,
                  long directionCount, double* work, int32_t* order, long lineWidth, RGBColor* outline, long style,
                  double petalWidth, long compass)
{
    const TheViewersSwapSpace& chart = context.chart;
    if (!port || !rose || !work || !order || !outline || classCount <= 0 || directionCount <= 0) return;
    // Rejects an empty range and NaN bounds, since every radius is divided by max - min; a
    // reversed range passes.
    if (!(max > min) && !(max < min)) return;
    port->PenThickness(static_cast<int>(lineWidth), static_cast<int>(lineWidth));
    const double* angles = rose[classCount];
    // The columns may arrive in any angular order. Sorting an index leaves the rose untouched, and
    // from here on j means a position in sorted order, which the gap tests below depend on.
    SortDPFVectorIndex(angles, order, static_cast<int32_t>(directionCount));
    const long last = directionCount - 1;
    auto angle = [&](long j) { return angles[order[j]]; };
    auto cell = [&](long i, long j) { return rose[i][order[j]]; };
    const double span = angle(last) - angle(0);
    const int cmp = compass ? 1 : 0;
    // The mapped point of (angle, value), as the port's world coordinates of the unit disc.
    auto at = [&](double a, double value, double* x, double* y) {
        *x = a;
        *y = value;
        ScaleTheDataForWind_Rose_StackedChart(x, y, min, max, cmp);
    };
    double x, y;
    auto moveTo = [&](double a, double value) {
        at(a, value, &x, &y);
        port->PortMoveto(x, y);
    };
    auto lineTo = [&](double a, double value) {
        at(a, value, &x, &y);
        port->Drawto(x, y);
    };
    // The value min has radius 0, so the angle passed with it does not matter.
    auto centre = [&]() { lineTo(0, min); };
    ClassFill fill;

    if (style == 1 || style == 2) {
        // Pass 1: one filled ring per class, between the running sums below and above it.
        for (long j = 0; j < directionCount; ++j) work[j] = 0;
        for (long i = 0; i < classCount; ++i) {
            if (!port->InsertPolygonInStream()) break;
            for (long j = 0; j < directionCount; ++j) {
                const double value = cell(i, j) + (i > 0 ? work[j] : 0);
                if (j == 0) {
                    moveTo(angle(j), value);
                    continue;
                }
                // A straight edge across a gap wider than 180 degrees would pass on the far side
                // of the centre and fill directions without data, so the boundary goes through the
                // centre instead. Angles 0, 90 and 300 do this between 90 and 300.
                if (angle(j) - angle(j - 1) > 180) centre();
                lineTo(angle(j), value);
            }
            if (i > 0) {
                // The closing gap from the last direction to the first is 360 - span. With
                // directions 0, 45 and 90 the span is 90 and the gap 270, so this edge also goes
                // through the centre.
                if (span < 180) centre();
                lineTo(angle(0), cell(i, 0) + work[0]);
                // Steps from the closed outer boundary to the inner one, which is then walked
                // backwards. The polygon later returns along this same seam, so the seam encloses
                // no area and the two boundaries form one ring.
                lineTo(angle(0), work[0]);
                if (span < 180) centre();
                for (long j = last; j >= 0; --j) {
                    if (j < last && angle(j + 1) - angle(j) > 180) centre();
                    lineTo(angle(j), work[j]);
                }
                lineTo(angle(0), work[0]);
                lineTo(angle(0), cell(i, 0) + work[0]);
            } else {
                if (span < 180) centre();
                lineTo(angle(0), cell(0, 0));
            }
            // Must follow the ring: until here work holds the sum below this class, which is the
            // inner boundary just drawn.
            for (long j = 0; j < directionCount; ++j) work[j] += cell(i, j);
            port->ClosePolygon();
            TheFillOfClass(chart, i, &fill);
            port->FillPolygon(&fill.colour, fill.pattern.get());
            port->DeletePolygon();
        }
        // Pass 2: the outline of every cumulative boundary.
        for (long j = 0; j < directionCount; ++j) work[j] = 0;
        // Outlines wait until all rings are filled, because a later class's fill would otherwise
        // paint over the boundary it shares with the class below.
        for (long i = 0; i < classCount; ++i) {
            port->RGBForeColor(outline);
            for (long j = 0; j < directionCount; ++j) work[j] += cell(i, j);
            for (long j = 0; j < directionCount; ++j) {
                if (j == 0) {
                    moveTo(angle(0), work[0]);
                    continue;
                }
                if (angle(j) - angle(j - 1) > 180) centre();
                lineTo(angle(j), work[j]);
            }
            if (span < 180) centre();
            lineTo(angle(0), work[0]);
        }
        // After the second pass work holds the column totals, so each spoke runs from the centre
        // to the outermost boundary.
        if (style == 2) {
            port->RGBForeColor(outline);
            for (long j = 0; j < directionCount; ++j) {
                moveTo(0, min);
                lineTo(angle(j), work[j]);
            }
        }
        port->FlushPort();
        return;
    }
    if (style != 3 && style != 4) return;

    const double half = petalWidth / 2, range = max - min;
    // With calm set, row 0 is drawn as a circle rather than as petals. Style 4 with several
    // classes takes this path for chart 142 too.
    const bool calm = classCount > 1 && (style == 4 || chart.chartType != kPolarStackedChart);
    // Here width is the half-width on either side of the direction. Base and top become fractions
    // of the radius: on a range of 0 to 10, a petal from 2 to 5 covers 0.2 to 0.5.
    auto petal = [&](long k, double a, double width, double base, double top) {
        TheFillOfClass(chart, k, &fill);
        port->FillOrStrokeAddPetalSegment(a - width, a + width, (base - min) / range, (top - min) / range, cmp, 1,
                                          &fill.colour, fill.pattern.get(), outline);
        port->FillOrStrokeAddPetalSegment(a - width, a + width, (base - min) / range, (top - min) / range, cmp, 4,
                                          &fill.colour, nullptr, outline);
    };
    if (calm) {
        port->RGBForeColor(outline);
        // One radius stands for the whole circle, so row 0 is expected to hold the same value in
        // every column; the petals start from their own column's value.
        port->DrawCircleOutline(0, 0, (cell(0, 0) - min) / range);
        for (long j = 0; j < directionCount; ++j) {
            double base = cell(0, j);
            for (long k = 1; k < classCount; ++k) {
                const double top = base + cell(k, j);
                // Style 4 widens the petals outwards, the last class reaching the full width. With
                // four classes and a half-width of 15, classes 1, 2 and 3 get 7.5, 11.25 and 15.
                const double width = style == 4 ? half * static_cast<double>(k + 1) / classCount : half;
                if (cell(k, j) != 0) petal(k, angle(j), width, base, top);
                base = top;
            }
        }
        port->FlushPort();
        return;
    }
    // Reached by chart 142 or by a single class: there is no circle, so class 0 is a petal too and
    // the stack starts at 0.
    if (style == 3) {
        for (long j = 0; j < directionCount; ++j) {
            double base = 0;
            for (long k = 0; k < classCount; ++k) {
                const double top = base + cell(k, j);
                if (cell(k, j) != 0) petal(k, angle(j), half, base, top);
                base = top;
            }
        }
        port->FlushPort();
        return;
    }
    // Widening petals of a single class: a triangle from the centre per direction.
    TheFillOfClass(chart, 0, &fill);
    for (long j = 0; j < directionCount; ++j) {
        // Written as a negation so that NaN is skipped along with zero and negative frequencies.
        if (!(cell(0, j) > 0)) continue;
        if (!port->InsertPolygonInStream()) continue;
        moveTo(0, min);
        // Both outer corners lie at the full value, joined by a straight edge: a petal width of 30
        // at direction 90 puts them at 75 and 105.
        lineTo(angle(j) - half, cell(0, j));
        lineTo(angle(j) + half, cell(0, j));
        centre();
        port->ClosePolygon();
        port->FillAndStrokePolygon(&fill.colour, fill.pattern.get(), outline);
        port->DeletePolygon();
    }
    port->FlushPort();
}
