// Triangle-pie, square-pie and bar glyphs: one segment per value in the glyph's square.
//
// Stages: entry checks; the square (at the lower end of a tall rectangle) and its radius,
// scaled by the glyph's total in the size modes; then by kind: bands of a square or an
// equilateral triangle from the bottom up (a selection pass instead of drawing when the
// viewer selects), or bars with optional depth faces and miniature axes; labels of the
// bands; the title. Straight polygons only, nothing allocated per glyph.
#include "graphics/primitives/glyphs/PieGlyphs.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieCommon.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "numerics/geometry/LinePlaneGeometry.h"
#include "numerics/polygon/PlainPolygon.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

using namespace pie;

namespace {

// A point in the port's world coordinates, where y runs up from the cell's lower edge. Depth
// points and band corners use it too, and only the port turns it into device pixels.
struct Pt {
    double x, y;
};

// Fills a closed polygon with a colour, a pattern or both; with neither it returns without
// touching the port. A given colour also becomes the port's foreground colour and stays so
// afterwards, so a caller must set its outline colour after this call, not before.
void FillPolygon(GraphicsPort* port, const Pt* p, int n, const RGBColor* colour, PatternDepotCoveringAllTypesOfPatterns* pattern)
{
    if (!colour && !pattern) return;
    if (colour) port->RGBForeColor(colour);
    if (!port->InsertPolygonInStream()) return;
    port->PortMoveto(p[0].x, p[0].y);
    for (int i = 1; i < n; ++i) port->Drawto(p[i].x, p[i].y);
    port->Drawto(p[0].x, p[0].y);
    port->ClosePolygon();
    port->FillPolygonNew(colour, pattern);
    port->DeletePolygon();
}

// Strokes the closed polygon with the pen now set on the port. A null colour keeps the current
// foreground colour, which is how callers pass on the choice made by SetOutlineColour.
void Outline(GraphicsPort* port, const Pt* p, int n, const RGBColor* colour)
{
    if (colour) port->RGBForeColor(colour);
    port->PortMoveto(p[0].x, p[0].y);
    for (int i = 1; i < n; ++i) port->Drawto(p[i].x, p[i].y);
    port->Drawto(p[0].x, p[0].y);
    port->FlushPort();
}

void Line(GraphicsPort* port, double x1, double y1, double x2, double y2)
{
    port->PortMoveto(x1, y1);
    port->Drawto(x2, y2);
    port->FlushPort();
}

// The colours of segment i: its fill (and pattern) and its outline colour.
struct SegmentColours {
    // Points into the caller's colour table or at its selection colour, so it is valid only as
    // long as those are. Null means that the segment has no fill colour.
    const RGBColor* fill = nullptr;
    PatternDepotCoveringAllTypesOfPatterns pattern;
    bool patterned = false;
};

// Picks the fill in order of priority: a selected object's colour wins and suppresses the pattern,
// then comes the colour table, with a pattern on top if its flag is set and the pattern is found.
// Bars pass mayBeSelected as false and so never show the selection colour.
SegmentColours ColoursOf(long i, bool mayBeSelected, ObjectParameters** objects, RGBColor* colours,
                         unsigned short* patternNumbers, unsigned char* patternFlags, RGBColor* selectedColour)
{
    SegmentColours c;
    // The colour and pattern tables are indexed modulo 256, while a glyph may have 360 segments:
    // segment 256 takes entry 0 again, segment 300 entry 44. The objects are indexed by i itself.
    const long k = i & 255;
    if (mayBeSelected && objects && IsSelected(objects[i]) && selectedColour) {
        c.fill = selectedColour;
        return c;
    }
    c.fill = colours ? &colours[k] : nullptr;
    if (patternFlags && patternFlags[k] && patternNumbers)
        c.patterned = GetApplicationPattern(patternNumbers[k], c.fill, &c.pattern) != 0;
    return c;
}

// One common outline colour, or else the segment's own colour passed through a lightness factor of
// 0.8. If neither applies, the port's foreground colour stays as it was.
void SetOutlineColour(GraphicsPort* port, long i, bool unicolor, const PieAxisLineAndFontProperty* settings, RGBColor* colours)
{
    if (unicolor)
        port->RGBForeColor(&settings->outlineColour);
    else if (colours)
        port->RGBForeColorReduceLightness(&colours[i & 255], 0.8);
}

// The band polygon of a segment as rounded device points, for the selection rectangle.
bool Touched(GraphicsPort* port, const Pt* p, int n, const longRect* selection)
{
    // The polygon is closed by repeating its first point at index n, so six places allow at most
    // five corners; the bands use four.
    double xs[6], ys[6];
    for (int i = 0; i < n; ++i) {
        int h, v;
        port->GetIntegerCoordinates(p[i].x, p[i].y, &h, &v);
        xs[i] = h;
        ys[i] = v;
    }
    xs[n] = xs[0], ys[n] = ys[0];
    return AnyOverlapOfPolygonWithRectangle(n + 1, xs, ys, selection->left, selection->top, selection->right,
                                            selection->bottom) != 0;
}

// The point a corner of a 3-D bar recedes to: towards a vanishing point 4 sides to the left
// of and 6.5 sides above the bar's bottom-left corner.
Pt Receded(Pt corner, Pt bottomLeft, double side)
{
    // Every corner moves by the same 0.09 sides, but at an angle of its own, which makes the
    // receding edges converge. With side 100, the bottom-left corner itself has theta = atan(650 /
    // 400), about 58.4 degrees, and moves 4.7 left and 7.7 up. Corners lie at or to the right of
    // bottomLeft and at most one side above it, so the divisor stays positive.
    const double dx = corner.x - bottomLeft.x, dy = corner.y - bottomLeft.y, d = 0.09 * side;
    const double theta = std::atan((6.5 * side - dy) / (dx + 4 * side));
    return Pt{corner.x - d * std::cos(theta), corner.y + d * std::sin(theta)};
}

} // namespace

// Draws one glyph in rect: kind 0 is a triangle, 1 a square, 2 bars. A refused input returns
// before anything is drawn or any output written. A selection pass sets selectionRan and updates
// the objects, then returns without bands, labels, hits or title. glyphBox and hitList are filled
// for drawn bands only, and hitList only when there are objects; bars leave both alone.
void DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
    const char* title, int drawTitle, long n, char** names, int kind, double* values, ObjectParameters** objects, int,
    int labelKind, long percentDecimals, long lastGlyph, long activeChart, long drawnChart, longRect* selection,
    int* selectionRan, int removeModifier, int extendModifier, ShortXYVectorWithDataPointer* hitList, long* objectNumbers,
    double scaleMinimum, double scaleMaximum, int mode, int, RGBColor* labelFill, RGBColor* colours,
    unsigned short* patternNumbers, unsigned char* patternFlags, int, RGBColor* darkGrey, RGBColor* lightGrey,
    RGBColor* mediumGrey, longRect* rect, GraphicsPort* port, int threeD, double spacing, int scatterGlyph,
    PieAxisLineAndFontProperty* settings, int miniatureAxes, int, int numericFormat, unsigned int decimals,
    RGBColor* selectedColour, longRect* glyphBox, int unicolorOutline)
{
    // ---- entry checks
    if (!port || !rect || !values || !settings) return;
    // Pen codes above 255 mean no outline. Depth drawing caps the code at 255, so its outlines are
    // kept, and a glyph without objects uses pen 1 whatever the settings say.
    int pen = settings->outlinePenCode;
    if (threeD) pen = std::min(pen, 255);
    if (!objects) pen = 1;
    // Modes above 6 divide bar heights by the scale's range, so the range must be positive.
    // Written as a negated comparison, the test also refuses limits that are not numbers.
    if (mode > 6 && !(scaleMinimum < scaleMaximum)) return;
    // The upper limit is what the fixed arrays below hold: 360 bands and their 361 edges.
    if (n < 1 || n > 360) return;
    // T is the sum of the magnitudes and vmax the largest of them. Once T is known to be positive,
    // vmax is too, so both can be used as divisors.
    double T = 0, vmax = 0;
    for (long i = 0; i < n; ++i) {
        T += std::fabs(values[i]);
        vmax = std::max(vmax, std::fabs(values[i]));
    }
    // A value that is not a number would give bands and bars of no defined size.
    if (!(T > 0) || !std::isfinite(T)) return;

    // ---- geometry
    const double xl = rect->left, xr = rect->right, yt = rect->top, yb = rect->bottom;
    // The world's y runs up from the cell's lower edge. A title takes its band at the cell's
    // foot and the square stands on it, so that the title stays in its cell (standing on the
    // cell's lower edge, the square put the title in the next row or below the pane), though
    // the band never takes more than half the cell's height.
    const double titleBand = drawTitle ? std::min(PieTitleBand(port, settings, title, T), (yb - yt) / 2) : 0.0;
    // In a cell at the origin, 300 wide and 200 high, with a title band of 20, the side is
    // min(300, 180) = 180. The square then spans 0 to 180 across and 20 to 200 upwards, with its
    // centre at (90, 110).
    const double squareSide = std::min(xr - xl, yb - yt - titleBand);
    const double squareRight = SaturateToInt16(xl + squareSide), squareTop = SaturateToInt16(yt + titleBand + squareSide);
    const double squareLeft = SaturateToInt16(xl), squareBottom = SaturateToInt16(yt + titleBand);
    port->World(xl, yt, xr, yb);
    port->AxisOrientation(0, 0);
    const double cx = (squareLeft + squareRight) / 2, cy = (squareBottom + squareTop) / 2;
    // The radius is cut to a whole number while the centre keeps its fraction: a square of 181
    // gives a radius of 90 about a centre at 90.5. Modes 1 to 6 then replace it by a radius that
    // depends on the total; scatter glyphs keep the full one.
    double r = std::trunc((squareRight - squareLeft) / 2);
    if (!scatterGlyph && mode >= 1 && mode <= 6)
        r = GetRadiusOfCircleMeasureX(T, scaleMinimum, scaleMaximum, xl + (xr - xl) / 2, r, mode, port);
    const double side = 2 * r, x0 = cx - r, x1 = x0 + side;
    // A triangle of side 2r has its centroid r * tan(30 degrees) above its base, so in a scatter
    // plot this puts the centroid on the glyph's centre. Otherwise the base stands on the lower
    // edge of the square around the centre.
    const double base = scatterGlyph ? cy - r * std::tan(30 * M_PI / 180) : cy - r;
    // A quarter of an even share of the side, times the spacing. With side 100, four segments and
    // spacing 1 it is 6.25, and band i is raised by i gaps, the top one by 18.75.
    const double gap = (side / n) * 0.25 * spacing;
    const bool bands = kind == 0 || kind == 1;
    // Selection needs bands, objects, the active chart and a rectangle; a left edge of -1 stands
    // for no rectangle.
    const bool selecting = bands && objects && activeChart == drawnChart && selection && selection->left != -1;

    // ---- the bands of triangles and squares: heights first
    double heights[361], halfWidths[361];   // band i reaches from heights[i] to heights[i + 1]
    bool drawn[360];
    heights[0] = halfWidths[0] = 0;
    if (bands) {
        double cumulative = 0;
        for (long i = 0; i < n; ++i) {
            // Rounding in the running sum could carry it just past 1, where the triangle's
            // equation has no real root. The cap keeps the last band's top at the apex.
            cumulative = std::min(1.0, cumulative + std::fabs(values[i]) / T);
            drawn[i] = true;
            if (kind == 1) {
                // A square's share is proportional to height. Its halfWidths entries above index 0
                // stay unset, so only code for triangles may read them.
                heights[i + 1] = cumulative * side;
                continue;
            }
            // The triangle's band: the height under which the triangle holds this share.
            const double area = side * side * 0.43301270189;
            // Up to height h the triangle holds side * h - h * h / sqrt(3), which is set equal to
            // the cumulative share of its area. The smaller root lies inside the triangle, the
            // larger beyond the apex. With side 100 and a share of one half the roots are about
            // 25.4 and 147.8, so the lower half of the area reaches 25.4 of the full height of
            // 86.6.
            double r1 = 0, r2 = 0;
            if (!CalculateRootsForQuadraticEquation(-0.57735026919, side, -cumulative * area, &r1, &r2)) {
                SendCharMessage("@ hbo0l");
                // Without a root the band gets no height and is skipped by selection, drawing,
                // labels and hits. The running share still counts it, so the next band starts at
                // the same edge and takes in this share as well.
                drawn[i] = false;
                heights[i + 1] = heights[i];
                halfWidths[i + 1] = halfWidths[i];
                continue;
            }
            heights[i + 1] = std::min(r1, r2);
            // Despite the name, this is the inset of the slanted side from the triangle's corner
            // at that height, not half the remaining width. At height 25.4 it is about 14.6, so a
            // side of 100 is still about 70.7 wide there.
            halfWidths[i + 1] = heights[i + 1] / std::tan(60 * M_PI / 180);
        }
    }
    // The band of segment i as four corners: bottom-left, top-left, top-right, bottom-right.
    auto band = [&](long i, Pt* p) {
        const double shift = i * gap;
        if (kind == 1) {
            const double lo = (cy - r) + heights[i] + shift, hi = (cy - r) + heights[i + 1] + shift;
            p[0] = {x0, lo}, p[1] = {x0, hi}, p[2] = {x1, hi}, p[3] = {x1, lo};
        } else {
            const double lo = base + heights[i] + shift, hi = base + heights[i + 1] + shift;
            p[0] = {x0 + halfWidths[i], lo}, p[1] = {x0 + halfWidths[i + 1], hi}, p[2] = {x1 - halfWidths[i + 1], hi},
            p[3] = {x1 - halfWidths[i], lo};
        }
    };

    if (selecting) {
        if (selectionRan) *selectionRan = 1;
        for (long i = 0; i < n; ++i) {
            // A band that is not drawn cannot be touched, so its object keeps the selection state
            // it had.
            if (!drawn[i]) continue;
            Pt p[4];
            band(i, p);
            ApplySelection(objects[i], Touched(port, p, 4, selection), removeModifier != 0, extendModifier != 0, lastGlyph != 0);
        }
        return;
    }

    if (bands) {
        if (glyphBox) {
            int left, bottom, right, top;
            port->GetIntegerCoordinates(x0, base, &left, &bottom);
            port->GetIntegerCoordinates(x1, base + (kind == 1 ? side : side * 0.866025403784), &right, &top);
            *glyphBox = longRect{top, bottom, left, right};
        }
        // Separate bands are finished one by one. Adjoining ones get a common frame after the
        // loop, drawn last so that no later fill covers it.
        const bool separate = spacing > 0 || threeD;
        for (long i = 0; i < n; ++i) {
            if (!drawn[i]) continue;
            Pt p[4];
            band(i, p);
            SegmentColours c = ColoursOf(i, true, objects, colours, patternNumbers, patternFlags, selectedColour);
            FillPolygon(port, p, 4, c.fill, c.patterned ? &c.pattern : nullptr);
            if (pen <= 255) {
                // This has to follow the fill, which leaves its own colour as the foreground
                // colour; Outline then gets null and keeps the one set here.
                SetOutlineColour(port, i, unicolorOutline, settings, colours);
                port->PenThickness(pen, pen);
                Outline(port, p, 4, nullptr);
            }
            if (separate) {
                port->FlushPort();
                port->PenThickness(255, 255);
            }
        }
        if (!separate) {
            port->RGBForeColor(&settings->outlineColour);
            if (unicolorOutline && pen <= 255) {
                port->PenThickness(pen, pen);
                if (kind == 1) {
                    port->DrawSquare(x0, cy - r, x1, cy + r);
                } else {
                    const Pt frame[3] = {{x0, base}, {x1, base}, {x0 + side / 2, base + side * std::sin(60 * M_PI / 180)}};
                    Outline(port, frame, 3, nullptr);
                }
            }
            port->FlushPort();
            port->PenThickness(255, 255);
        }
        if (kind == 0) port->PenThickness(1, 1);

        // ---- labels
        if (objects) {
            SetApplicationNumberFormat(numericFormat != 0, (int)decimals, 2);
            for (long i = 0; i < n; ++i) {
                if (!drawn[i]) continue;
                // A hit is added for each drawn band, labelled or not; -32000 stays in it as the
                // mark for no label position.
                long hitX = -32000, hitY = -32000;
                ObjectParameters* o = objects[i];
                std::string text;
                if (o && IsNameToBeDrawn(o) &&
                    LabelText(labelKind, values[i], T, names ? names[i] : nullptr, percentDecimals, &text)) {
                    port->SetFont(GetObjectTextFont(o));
                    port->SetTextSize(GetObjectTextSize(o));
                    port->SetFontStyle((BXFontStyle)GetObjectTextStyle(o));
                    const RGBColor textColour = GetObjectTextColor(o);
                    port->RGBForeColor(&textColour);
                    port->RGBTextColor(&textColour);
                    // The height is that of a capital A rather than of the text, so labels with
                    // and without descenders are placed alike.
                    const int w = port->GetStringWidth(text.c_str()), h = port->GetStringHeight("A");
                    Pt p[4];
                    band(i, p);
                    const double y = (p[0].y + p[1].y) / 2;
                    if (settings->labelPosition == 1) {
                        port->PortMoveto(kind == 1 ? x0 + side / 2 : cx, y);
                        port->moveR((long)std::trunc(-w / 2.0), (long)std::trunc(h / 2.0));
                    } else {
                        // Beside the band, the label starts at the middle of the right edge: for a
                        // triangle the average of the lower and upper insets, 7.3 in from the
                        // corner for insets of 0 and 14.6. It then moves out by the width of one
                        // A.
                        port->PortMoveto(kind == 1 ? x1 : x1 - (halfWidths[i + 1] + halfWidths[i]) / 2, y);
                        port->moveR(port->GetStringWidth("A"), 0);
                    }
                    port->FillInCurrentDeviceCoordinates(&hitX, &hitY);
                    // The label is drawn with no offset and a mapped connection type. Both are set
                    // on a copy, so that the object keeps its own values.
                    ObjectParameters copy = *o;
                    SetObjectNameOffsets(&copy, 0, 0);
                    SetObjectConnectionType(&copy, MappedLabelType(GetObjectConnectionType(o), false));
                    DrawObjectLabel(hitX, hitY, text.c_str(), &copy, port, labelFill);
                }
                AddHit(hitList, hitX, hitY, i, objectNumbers ? objectNumbers[i] : i, o);
            }
        }
    } else if (kind == 2) {
        // ---- bars
        const bool signedBars = mode > 6;
        double baseline = cy - r;
        // On a signed scale the baseline is where zero falls, or the nearer end if zero lies
        // outside the scale. For -10 to 30 and a side of 80 it is 80 * 30 / 40 = 60 below the top,
        // so 20 above the bottom.
        if (signedBars) {
            if (scaleMinimum >= 0)
                baseline = cy - r;
            else if (scaleMaximum <= 0)
                baseline = cy + r;
            else
                baseline = cy + r - side * scaleMaximum / (scaleMaximum - scaleMinimum);
        }
        auto barHeight = [&](long i) {
            // Unsigned bars are measured against the largest magnitude, which fills the whole
            // side. Signed ones use the scale's range: 15 on a range of 40 is 0.375, or 30 of a
            // side of 80. Negative results hang below the baseline, and the clamp limits a bar's
            // length to one side.
            double fraction = signedBars ? values[i] / (scaleMaximum - scaleMinimum) : std::fabs(values[i]) / vmax;
            fraction = std::clamp(fraction, -1.0, 1.0);
            return fraction * side;
        };
        const double s = 0.6 * spacing;
        // n bars with n - 1 gaps of s bar widths fill the side exactly. With side 100, four bars
        // and spacing 1, s is 0.6 and b is 100 / 5.8 = 17.24; the bars start 27.59 apart and the
        // last ends at 100. A single bar is 62.5 wide and is centred.
        const double b = n == 1 ? side / (1 + s) : side / (n + (n - 1) * s), slot = side / n;
        const bool separate = spacing > 0 || threeD;
        auto barLeft = [&](long i) { return separate ? (n == 1 ? x0 + (side - b) / 2 : x0 + i * b * (1 + s)) : x0 + i * slot; };
        const double barWidth = separate ? b : slot;
        for (long k = 0; k < n; ++k) {
            // Separate bars are drawn from right to left: depth faces recede to the left and up,
            // so each left neighbour must come later to cover the part that lies behind it.
            const long i = separate ? n - 1 - k : k;
            const double left = barLeft(i), right = left + barWidth, top = baseline + barHeight(i);
            const double lo = std::min(baseline, top), hi = std::max(baseline, top);
            const Pt bl{left, lo}, tl{left, hi}, tr{right, hi}, br{right, lo};
            if (threeD) {
                const Pt bl2 = Receded(bl, bl, side), br2 = Receded(br, bl, side), tl2 = Receded(tl, bl, side),
                         tr2 = Receded(tr, bl, side);
                const Pt floor[4] = {bl, bl2, br2, br}, rightFace[4] = {br, br2, tr2, tr}, leftFace[4] = {bl, bl2, tl2, tl},
                         topFace[4] = {tl, tl2, tr2, tr};
                // The floor and right face are only outlined, and first, because the faces filled
                // after them and the front cover what lies behind.
                if (darkGrey) {
                    Outline(port, floor, 4, darkGrey);
                    Outline(port, rightFace, 4, darkGrey);
                }
                FillPolygon(port, leftFace, 4, lightGrey, nullptr);
                SetOutlineColour(port, i, unicolorOutline, settings, colours);
                Outline(port, leftFace, 4, nullptr);
                FillPolygon(port, topFace, 4, mediumGrey, nullptr);
                SetOutlineColour(port, i, unicolorOutline, settings, colours);
                Outline(port, topFace, 4, nullptr);
            }
            const Pt front[4] = {bl, tl, tr, br};
            SegmentColours c = ColoursOf(i, false, objects, colours, patternNumbers, patternFlags, selectedColour);
            FillPolygon(port, front, 4, c.fill, c.patterned ? &c.pattern : nullptr);
            // Separate bars are outlined whatever the pen code; for touching bars a code above 255
            // leaves the outline out.
            if (separate || pen <= 255) {
                SetOutlineColour(port, i, unicolorOutline, settings, colours);
                Outline(port, front, 4, nullptr);
            }
        }
        if (miniatureAxes) {
            const double tick = 0.05 * side;
            // In 3-D the value axis moves to the right edge, away from the side towards which the
            // faces recede, and its ticks point outwards there as well.
            const double axisX = threeD ? x1 : x0, outward = threeD ? tick : -tick;
            if (!signedBars) {
                port->RGBForeColor(&settings->outlineColour);
                for (long i = 0; i < n; ++i) {
                    // The tick stands at the middle of its bar and must follow the same cases as
                    // barLeft, or ticks and bars drift apart.
                    const double x = separate ? (n == 1 ? cx : x0 + b / 2 + i * b * (1 + s)) : x0 + (i + 0.5) * slot;
                    Line(port, x, baseline, x, baseline - tick);
                }
                Line(port, x1, baseline, x0, baseline);
                Line(port, axisX, baseline, axisX, baseline + side);
                for (double f : {0.0, 0.25, 0.5, 0.75, 1.0})
                    Line(port, axisX, baseline + f * side, axisX + outward, baseline + f * side);
            } else {
                Line(port, x1, baseline, x0, baseline);
                Line(port, axisX, cy - r, axisX, cy + r);
                // A signed scale is marked at zero and at its two ends. When the baseline is
                // itself an end, the same tick is drawn twice in one place.
                for (double y : {baseline, cy - r, cy + r}) Line(port, axisX, y, axisX + outward, y);
            }
        }
    }

    // ---- title
    if (drawTitle) DrawPieTitle(port, settings, title, T, cx, squareBottom);
}
