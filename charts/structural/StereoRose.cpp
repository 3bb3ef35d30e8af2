// Stereographics: rose and lineament diagrams of directional (vector) and axial
// (orientation) data, their mean direction and circular variance, and the marquee
// selection of petals.
//
// Stages of a rose drawing: count the data per sector (a datum on a boundary belongs to
// the upper sector) → axial data add each count to the opposite sector → the selected
// share of each sector → frequencies (square roots for an area-true rose) scaled so that
// the longest petal reaches 0.99 → the marquee test on the active chart → petals filled,
// the selected share filled over them, outlines stroked → the mean-direction arrows.
#include "charts/structural/Stereographics.h"

#include "charts/structural/StereoAngles.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/polygon/PlainPolygon.h"

#include <cmath>
#include <vector>

namespace {

using stereo::DegreesOfTurn;
using stereo::kDegreesToRadiansShort;
using stereo::kPi;

// A sector number that passes RoseSectorOfAzimuth's range check lies between 0 and 360, so arrays
// of this size can be indexed with it at any interval.
constexpr int kRoseBins = 361;
// The inner end of the petals' outline steps: the petal is traced at five angles.
constexpr int kPetalPoints = 7;

// Used for petal and lineament azimuths, while the mean direction and its arrows convert with
// kDegreesToRadiansShort.
inline double RoseRadians(double degrees) { return degrees / 180 * kPi; }

// The petal outline of a sector: centre, five points along its arc, centre.
void PetalPoints(int sector, int interval, double radius, double* x, double* y)
{
    x[0] = y[0] = x[6] = y[6] = 0;
    for (int k = 0; k <= 4; ++k) {
        // Azimuths run clockwise from north, hence sine for x and cosine for y below. Sector 3 at
        // an interval of 10 gives 30, 32.5, 35, 37.5 and 40 degrees, so neighbouring petals share
        // their boundary angle.
        const double theta = RoseRadians(sector * interval + k * interval / 4.0);
        x[k + 1] = radius * std::sin(theta);
        y[k + 1] = radius * std::cos(theta);
    }
}

// Only adds the moves of the outline. The caller opens the polygon with InsertPolygonInStream
// before this and closes it with ClosePolygon after it.
void TracePetal(GraphicsPort* port, int sector, int interval, double radius)
{
    double x[kPetalPoints], y[kPetalPoints];
    PetalPoints(sector, interval, radius, x, y);
    port->PortMoveto(x[0], y[0]);
    for (int k = 1; k < kPetalPoints; ++k) port->Drawto(x[k], y[k]);
}

// Sectors the upper-half rose shows: those starting north of the east-west line.
inline bool SectorOnUpperHalf(int sector, int interval)
{
    // The sector's starting azimuth alone decides. At an interval of 10, sectors 0 to 8 and 27 to
    // 35 are shown.
    return sector * interval < 90 || sector * interval >= 270;
}

double StructuralInto0To360(double geometric)
{
    double s = StructuralAngleDegreesFromGeometricDegrees(geometric);
    // Corrects by one turn at most, and exactly 360 stays 360, so callers must accept both 0 and
    // 360 as north.
    if (s > 360) s -= 360;
    if (s < 0) s += 360;
    return s;
}

}  // namespace

// Each width returned divides both 180 and 360 exactly, so a rose has a whole number of sectors
// and each one has an exact opposite. Any other request, 0 included, becomes 10, which also rules
// out a division by zero.
int UsableRoseCountingInterval(int degrees)
{
    switch (degrees) {
    case 5:
    case 10:
    case 15:
    case 20:
    case 30:
    case 45:
        return degrees;
    default:
        return 10;
    }
}

int RoseSectorOfAzimuth(double degrees, int interval)
{
    // The 0.01 degree lifts a value that rounding left just under a boundary: 29.995 at an
    // interval of 10 becomes 30.005 / 10 and falls in sector 3, not 2. In the same way 359.995
    // reaches 36 and wraps to sector 0 below.
    const double bin = std::trunc((degrees + 0.01) / interval);
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too. The
    // check must come before the cast, as converting an out-of-range double to int is undefined.
    // Callers must test for -1 before indexing.
    if (!(bin >= 0 && bin <= 360)) return -1;
    const int sector = (int)bin;
    // 360 is a valid direction: it is north, the first sector.
    return sector == 360 / interval ? 0 : sector;
}

// ---------------------------------------------------------------------------------------
// Counts, mean direction and circular variance

int Stereographics::GetMaxCountForRoseDiagram(int axial)
{
    // Besides returning the largest sector count, this sets meanDirection and circularVariance,
    // which the arrow drawing reads later. The sectors serve only the maximum; the mean comes from
    // the unbinned values.
    const int interval = countingInterval, sectors = 360 / interval, half = 180 / interval;
    std::vector<double> counts(kRoseBins, 0.0);
    for (int32_t i = 0; i < valueCount; ++i) {
        const int b = RoseSectorOfAzimuth(DegreesOfTurn(firstValues[i]), interval);
        if (b >= 0) counts[b] += 1;
    }
    // Both sides are read before either is stored, so opposite sectors end with the same sum: 3
    // data in sector 0 and 2 in sector 18 at an interval of 10 give 5 in each. Going beyond half
    // would add the sums again.
    if (axial)
        for (int k = 0; k < half; ++k) counts[k] = counts[k + half] = counts[k] + counts[k + half];
    if (valueCount <= 0) {
        // No data: no maximum (the list leaves its line out) and no mean direction (both
        // results blank).
        meanDirection = circularVariance = UNDEFINED_VALUE;
        return -99999;
    }
    int max = -99999;
    for (int k = 0; k < sectors; ++k)
        if (counts[k] > max) max = (int)std::trunc(counts[k]);

    const double n = valueCount;
    double c = 0, s = 0, g = 0;
    for (int32_t i = 0; i < valueCount; ++i) {
        const double a = DegreesOfTurn(firstValues[i]);
        double angle;
        if (axial) {
            // Doubling makes the two ends of an axis coincide: 10 gives 20, and 190 gives 380,
            // then 20. Without it, opposite readings of one axis would cancel in the vector sum.
            double d = 2 * a;
            if (d > 360) d -= 360;
            // Turns a clockwise azimuth from north into a counterclockwise angle from east,
            // choosing 90 or 450 so that the result is not negative: 20 gives 70, and 100 gives
            // 350.
            angle = ((d <= 90 ? 90 : 450) - d) * kDegreesToRadiansShort;
        } else {
            angle = ((a > 90 ? 450 : 90) - a) * kDegreesToRadiansShort;
        }
        c += std::cos(angle);
        s += std::sin(angle);
        // The plain sum of the angles matters only when the cosine sum vanishes; for directional
        // data its mean then chooses between straight up and straight down.
        g += angle;
    }
    double mean;
    if (std::fabs(c) < 1e-8) {
        mean = 1.5707963267948966;
        if (!axial && std::fabs(g / n - 1.5707963267948966) > std::fabs(g / n - 4.71238898038469))
            mean = 4.71238898038469;
    } else {
        mean = std::atan2(s, c);
    }
    // One minus the mean resultant length: 0 when all angles agree, 1 when they cancel.
    // Directional data at 0 and 90 give 1 - 1.414 / 2 = 0.293; as axial data they are doubled to 0
    // and 180 and give 1.
    circularVariance = 1 - std::sqrt(c * c + s * s) / n;
    if (axial) {
        const double m = DegreesOfTurn(mean);
        // The doubling was done on azimuths, so the halving must be too. Data at 10 give a doubled
        // mean of 70 geometric, which is azimuth 20 and halves to 10; halving the 70 itself would
        // give a different direction.
        const double structural = (m > 90 ? 450 : 90) - m;
        meanDirection = GeometricAngleFromStructuralAngleDegrees(structural / 2);
    } else {
        // In both branches meanDirection is stored as a geometric angle in degrees, the form
        // DrawArrowToGeometricAngle expects.
        meanDirection = DegreesOfTurn(mean);
    }
    return max;
}

// ---------------------------------------------------------------------------------------
// Rose petals

void Stereographics::DrawRoseDiagram(GraphicsPort* port, StructAxisProperty* settings, RGBColor* outlineColour,
                                     long penWidth, RGBColMod* fillColour, PatternMod* fillPattern, int axial,
                                     RGBColor*, ObjectParameters** objects, long chartIndex, long activeChartIndex,
                                     longRect* marquee, int* selectionTested, int subtract, int extend)
{
    // A left edge of -1 stands for no marquee. The objects are also required because the test
    // writes its verdict into their flags.
    const bool test = chartIndex == activeChartIndex && marquee && marquee->left != -1 && objects;
    if (test && selectionTested) *selectionTested = 1;
    // The objects are passed on even when no marquee is tested, since DrawRose reads their
    // selected flags to find each petal's selected share.
    DrawRose(port, settings, outlineColour, penWidth, fillColour, fillPattern, axial != 0, false, objects, test,
             marquee, subtract, extend);
}

void Stereographics::DrawRoseDiagramUpperhalf(GraphicsPort* port, StructAxisProperty* settings,
                                              RGBColor* outlineColour, long penWidth, RGBColMod* fillColour,
                                              PatternMod* fillPattern, int, RGBColor*, ObjectParameters** objects,
                                              long chartIndex, long activeChartIndex, longRect* marquee,
                                              int* selectionTested, int subtract, int extend)
{
    const bool test = chartIndex == activeChartIndex && marquee && marquee->left != -1 && objects;
    if (test && selectionTested) *selectionTested = 1;
    // The upper half is always drawn as axial: folding opposite sectors together lets data from
    // the hidden lower half count in the petals shown.
    DrawRose(port, settings, outlineColour, penWidth, fillColour, fillPattern, true, true, objects, test, marquee,
             subtract, extend);
}

void Stereographics::DrawRose(GraphicsPort* port, StructAxisProperty* settings, RGBColor* outlineColour,
                              long penWidth, RGBColMod* fillColour, PatternMod* fillPattern, bool axial,
                              bool upperHalf, ObjectParameters** objects, bool testMarquee, longRect* marquee,
                              int subtract, int extend)
{
    // Sector b and its opposite lie half sectors apart, which the folding and the marquee test
    // both rely on. This needs a nonzero interval that divides 180.
    const int interval = countingInterval, sectors = 360 / interval, half = 180 / interval;
    const long n = valueCount;
    std::vector<double> counts(kRoseBins, 0.0), selected(kRoseBins, 0.0);
    // Keeps each datum's sector for the marquee test. The value -1 matches no sector, so a datum
    // without one, or one already handled, is passed over there.
    std::vector<int32_t> bins(n > 0 ? n : 1, -1);
    for (long i = 0; i < n; ++i) {
        const int b = RoseSectorOfAzimuth(DegreesOfTurn(firstValues[i]), interval);
        bins[i] = b;
        if (b < 0) continue;
        counts[b] += 1;
        if (objects && objects[i] && IsSelected(objects[i])) selected[b] += 1;
    }
    if (axial)
        for (int k = 0; k < half; ++k) {
            counts[k] = counts[k + half] = counts[k] + counts[k + half];
            selected[k] = selected[k + half] = selected[k] + selected[k + half];
        }
    // From here on selected holds a share from 0 to 1 instead of a count: 2 selected of 5 give
    // 0.4. A selected datum is also a counted one, so the divisor is never zero here.
    for (int k = 0; k < sectors; ++k)
        if (selected[k] > 0) selected[k] /= counts[k];
    std::vector<double> frequency(kRoseBins, 0.0);
    double largest = -999999.9;
    for (int k = 0; k < sectors; ++k) {
        double f = n > 0 ? counts[k] / n : 0;
        // A petal's area grows with the square of its radius, so the root makes area follow
        // frequency: 0.04 and 0.16 get radii 0.2 and 0.4, with areas in the ratio 1 to 4.
        if (settings->areaTrueRose == 1 && f > 0) f = std::sqrt(f);
        frequency[k] = f;
        if (f > largest) largest = f;
    }
    // With frequencies of 0.2 and 0.1 the petals reach 0.99 and 0.495. When no sector has data the
    // fallback avoids a division by zero, and all radii are 0.
    const double scale = largest > 0 ? 0.99 / largest : 0.99;

    if (testMarquee) {
        // Every datum of a sector (and, for axial data, of its opposite sector) takes the
        // marquee's verdict; a datum handled once is marked so its other sector skips it.
        auto forEachIn = [&](int sector, bool mark, auto&& what) {
            bool found = false;
            for (long i = 0; i < n; ++i) {
                if (bins[i] != sector) continue;
                // Set before the null check, so the result tells whether the sector still had
                // unhandled data, not whether an object was changed.
                found = true;
                if (objects[i]) what(objects[i]);
                if (mark) bins[i] = -1;
            }
            return found;
        };
        auto deselectOrKeep = [](ObjectParameters* o) {
            if (IsSelected(o)) {
                ClearSelectedFlag(o);
                SetChangeFlag(o);
            } else {
                SynchronizeSelectedAndLastSelectedFlag(o);
            }
        };
        auto select = [](ObjectParameters* o) {
            SetSelectedFlag(o);
            SetChangeFlag(o);
        };
        auto deselect = [](ObjectParameters* o) {
            ClearSelectedFlag(o);
            SetChangeFlag(o);
        };
        auto keep = [](ObjectParameters* o) { SynchronizeSelectedAndLastSelectedFlag(o); };
        for (int b = 0; b < sectors; ++b) {
            bool hit = false;
            if (!upperHalf || SectorOnUpperHalf(b, interval)) {
                double x[kPetalPoints], y[kPetalPoints];
                // Uses the same radius as the drawing below, so the marquee is tested against the
                // petal as it appears. The corners are then converted to the port's integer
                // coordinates for the comparison with the marquee.
                PetalPoints(b, interval, scale * frequency[b], x, y);
                double hx[kPetalPoints], hy[kPetalPoints];
                for (int k = 0; k < kPetalPoints; ++k) {
                    int h, v;
                    port->GetIntegerCoordinates(x[k], y[k], &h, &v);
                    hx[k] = h, hy[k] = v;
                }
                PlainPolygon petal(hx, hy, kPetalPoints, 0);
                hit = petal.AnyOverlapWithThislongRect(marquee) != 0;
            }
            if (axial) {
                // At an interval of 10, sector 3 pairs with 21 and 21 with 3.
                const int o = b < half ? b + half : b - half;
                if (hit && subtract) {
                    // Both calls run before the results are combined; joining them directly with
                    // || would skip the opposite sector whenever the first one had data.
                    const bool a = forEachIn(b, true, deselectOrKeep), c = forEachIn(o, true, deselectOrKeep);
                    if (a || c) selected[b] = selected[o] = 0;
                } else if (hit) {
                    // Marking protects the selection when the loop reaches the opposite sector. If
                    // sector 3 is hit and 21 is not, the visit to 21 finds no data left, so it
                    // neither deselects them nor resets the shares.
                    const bool a = forEachIn(b, true, select), c = forEachIn(o, true, select);
                    if (a || c) selected[b] = selected[o] = 1;
                } else if (!extend && !subtract) {
                    // Not marked, because the opposite sector may still be hit later in the loop
                    // and must then find these data to select them.
                    const bool a = forEachIn(b, false, deselect), c = forEachIn(o, false, deselect);
                    if (a || c) selected[b] = selected[o] = 0;
                } else {
                    forEachIn(b, false, keep);
                }
            } else {
                if (hit && subtract) {
                    // Directional data belong to one sector each, so no datum can be visited twice
                    // and no marking is needed.
                    forEachIn(b, false, deselectOrKeep);
                    selected[b] = 0;
                } else if (hit) {
                    forEachIn(b, false, select);
                    selected[b] = 1;
                } else if (!extend && !subtract) {
                    forEachIn(b, false, deselect);
                    selected[b] = 0;
                } else {
                    forEachIn(b, false, keep);
                }
            }
        }
    }

    RGBColMod selection(0, 0, 0);
    selection.ChangeColor(&roseSelectionColour);
    port->PenThickness((int)penWidth, (int)penWidth);
    for (int b = 0; b < sectors; ++b) {
        if (upperHalf && !SectorOnUpperHalf(b, interval)) continue;
        const double radius = scale * frequency[b];
        port->RGBForeColor(outlineColour);
        port->InsertPolygonInStream();
        TracePetal(port, b, interval, radius);
        port->ClosePolygon();
        port->FillPolygon(fillColour, fillPattern);
        if (selected[b] > 0) {
            port->DeletePolygon();
            port->InsertPolygonInStream();
            // The share shortens the radius, not the area: a petal of radius 0.99 with a share of
            // 0.4 is filled out to 0.396.
            TracePetal(port, b, interval, radius * selected[b]);
            port->ClosePolygon();
            port->FillPolygon(&selection, nullptr, 1.0f);
            port->DeletePolygon();
            port->InsertPolygonInStream();
            // The full petal is traced again because the outline drawn below follows the current
            // polygon, which would otherwise be the shorter selected part.
            TracePetal(port, b, interval, radius);
            port->ClosePolygon();
        }
        port->DrawPolygonOutline();
        port->DeletePolygon();
    }
    // The mean is read here, not computed: GetMaxCountForRoseDiagram sets it, and leaves
    // UNDEFINED_VALUE when there are no data.
    if (settings->meanDirection && meanDirection != UNDEFINED_VALUE) {
        port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
        port->RGBForeColor(&settings->circleColour);
        // The second, opposite arrow is for a full axial rose only; the upper half shows one
        // arrow, turned upwards if needed.
        DrawMeanDirectionArrows(port, axial && !upperHalf, upperHalf);
    }
}

// ---------------------------------------------------------------------------------------
// Mean-direction arrows

void Stereographics::DrawArrowToGeometricAngle(GraphicsPort* port, double geometricDegrees)
{
    const double g = geometricDegrees * kDegreesToRadiansShort;
    // The angle here is geometric, counterclockwise from east, so x takes the cosine, unlike the
    // petals. The arrow has length 1 and ends on the primitive.
    const double x = std::cos(g), y = std::sin(g);
    port->DrawLine(0, 0, x, y);
    int h0, v0, h1, v1;
    // The shaft is drawn in chart coordinates, but the head needs both ends in the port's integer
    // coordinates.
    port->GetIntegerCoordinates(0, 0, &h0, &v0);
    port->GetIntegerCoordinates(x, y, &h1, &v1);
    port->DrawArrowAtEnd(h0, v0, h1, v1, 6, 6, 6);
}

void Stereographics::DrawMeanDirectionArrows(GraphicsPort* port, bool opposite, bool upperHalf)
{
    if (upperHalf) {
        double s = StructuralInto0To360(meanDirection);
        // A mean in the lower half is replaced by the other end of its axis: 120 becomes 300, 200
        // becomes 20, and 180 becomes 360, which is north. Due east at 90 stays, and 270 becomes
        // 90.
        if (s > 90 && s <= 270) s = s > 180 ? s - 180 : s + 180;
        DrawArrowToGeometricAngle(port, GeometricAngleFromStructuralAngleDegrees(s));
        return;
    }
    DrawArrowToGeometricAngle(port, meanDirection);
    if (opposite) {
        const double s = StructuralInto0To360(meanDirection);
        // Chooses the sign that keeps the opposite azimuth between 0 and 360: 30 gives 210, and
        // 210 gives 30.
        const double other = s <= 180 ? s + 180 : s - 180;
        DrawArrowToGeometricAngle(port, GeometricAngleFromStructuralAngleDegrees(other));
    }
}

// ---------------------------------------------------------------------------------------
// Lineaments: one radial line per datum to the primitive

void Stereographics::DrawLineamentDiagramDiagram(GraphicsPort* port, StructAxisProperty*, RGBColor* colour, int,
                                                 int axial, RGBColor*)
{
    port->RGBForeColor(colour);
    for (int32_t i = 0; i < valueCount; ++i) {
        const double a = DegreesOfTurn(firstValues[i]);
        // Lines end on the unit circle whatever the data, so equal directions simply overlie each
        // other. The pen width is the one already set on the port; it is put back to 1 only after
        // the loop.
        port->DrawLine(0, 0, std::sin(RoseRadians(a)), std::cos(RoseRadians(a)));
        if (axial) {
            const double b = a < 180 ? a + 180 : a - 180;
            port->DrawLine(0, 0, std::sin(RoseRadians(b)), std::cos(RoseRadians(b)));
        }
    }
    port->PenThickness(1, 1);
}

void Stereographics::DrawLineamentDiagramDiagramUpperHalf(GraphicsPort* port, StructAxisProperty*, RGBColor* colour,
                                                          int, RGBColor*)
{
    port->RGBForeColor(colour);
    for (int32_t i = 0; i < valueCount; ++i) {
        double a = DegreesOfTurn(firstValues[i]);
        // Folds the lower half onto the upper one, so each datum gives a single line: 120 is drawn
        // at 300 and 200 at 20. The bounds match those of the upper-half mean arrow.
        if (a > 90 && a <= 180)
            a += 180;
        else if (a > 180 && a <= 270)
            a -= 180;
        port->DrawLine(0, 0, std::sin(RoseRadians(a)), std::cos(RoseRadians(a)));
    }
    port->PenThickness(1, 1);
}

void Stereographics::DrawLineamentDiagramDiagramMeanDirection(GraphicsPort* port, StructAxisProperty* settings,
                                                              RGBColor* colour, int show, int axial, RGBColor*)
{
    if (show && meanDirection != UNDEFINED_VALUE) {
        port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
        // The colour comes from the caller, while the rose takes settings->circleColour for the
        // same arrows.
        port->RGBForeColor(colour);
        DrawMeanDirectionArrows(port, axial != 0, false);
    }
    port->PenThickness(1, 1);
}

void Stereographics::DrawLineamentDiagramDiagramUpperHalfMeanDirection(GraphicsPort* port,
                                                                       StructAxisProperty* settings,
                                                                       RGBColor* colour, int show, RGBColor*)
{
    if (show && meanDirection != UNDEFINED_VALUE) {
        port->PenThickness(settings->circlePenWidth, settings->circlePenWidth);
        port->RGBForeColor(colour);
        // No opposite arrow is asked for, as the upper-half branch draws exactly one and ignores
        // that argument.
        DrawMeanDirectionArrows(port, false, true);
    }
    // Stands outside the condition, so the pen is left at width 1 even when no arrow was drawn.
    port->PenThickness(1, 1);
}
