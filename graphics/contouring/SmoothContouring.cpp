/*
 * Draws contour bands and curves of a value grid by handing the grid to a patch engine, which
 * reports its pieces back through DrawThePolygon of the object that started it. The front end does
 * its drawing in the constructor, as a fill pass, a line pass, or a fill followed by lines, and
 * holds back one quadrilateral so that it can still grow before it is filled. The other class
 * prepares its coordinates first, then for one level at a time gathers pieces in a shared list,
 * joins them by their recorded cells, and strokes and frees them once tracing has ended.
 */
#include "graphics/contouring/SmoothContouring.h"

#include "app/application/ApplicationColourPalettes.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// The palette entry of a colour number: numbers beyond the palette take its last entry.
RGBColor SmoothPaletteEntry(long code)
{
    // Without an application object or a palette the colour is black. Codes below 0 take entry 0,
    // so callers need not check the range.
    const RGBColor* palette = TheGlobalApplicationClass ? TheApplicationColourPalettes()->GetPointerToViewersZmapColorPalette() : nullptr;
    if (!palette) return RGBColor{0, 0, 0};
    return palette[std::clamp<long>(code, 0, 255)];
}

}  // namespace

bool SmoothGridValueRange(double** grid, long rows, long columns, int32_t* minRow, int32_t* minColumn, int32_t* maxRow,
                          int32_t* maxColumn, double* minimum, double* maximum)
{
    *minRow = *minColumn = *maxRow = *maxColumn = 1;
    // This exit and the one for a null row log nothing and leave minimum and maximum unwritten,
    // while the four positions already hold 1.
    if (!grid || rows < 1 || columns < 1) return false;
    for (long i = 0; i < rows; ++i)
        if (!grid[i]) return false;
    *minimum = *maximum = grid[0][0];
    for (long j = 1; j <= columns; ++j)
        for (long i = 1; i <= rows; ++i) {
            const double v = grid[i - 1][j - 1];
            // Positions count from 1: a largest value in grid[2][0] is reported as row 3, column
            // 1.
            if (v > *maximum) *maximum = v, *maxRow = (int32_t)i, *maxColumn = (int32_t)j;
            if (v < *minimum) *minimum = v, *minRow = (int32_t)i, *minColumn = (int32_t)j;
        }
    // The negated comparison also refuses a difference that is not a number: with NaN in
    // grid[0][0] no later value compares greater or smaller, so the difference stays NaN.
    if (!(std::fabs(*maximum - *minimum) > 1e-25)) {
        SendCharMessage("@ Too little diff");
        return false;
    }
    return true;
}

// ---- Contour_Stuff and New_SmoothContour_Class

SmoothContourFrontEnd::SmoothContourFrontEnd(double** grid, long rows, long columns, RGBColor* base, GraphicsPort* p, int step,
                                             RGBColor* lineColour, int mode)
    : levelStep(step), port(p)
{
    if (base) baseColour = *base, baseColourGiven = 1;
    // Without a port the range members keep their defaults, since the scan is made inside
    // Entry_Puppe.
    if (!port) return;
    if (mode == 0) {
        Entry_Puppe(grid, rows, rows, columns, 0);
    } else if (mode == 1) {
        if (lineColour) port->RGBForeColor(lineColour);
        linesInPaletteColours = 1;
        Entry_Puppe(grid, rows, rows, columns, 1);
    } else {
        Entry_Puppe(grid, rows, rows, columns, 0);
        // The bands go first so that the curves lie on top of them. The pen is set after the fills
        // because filling a band changes the port's foreground colour.
        if (lineColour) port->RGBForeColor(lineColour);
        linesInPaletteColours = 0;
        Entry_Puppe(grid, rows, rows, columns, 1);
    }
}

int SmoothContourFrontEnd::Entry_Puppe(double** grid, long leadingRows, long rows, long columns, long pass)
{
    if (pass > 2 || pass < 0) return 0;
    // The spare element and the floor of 0 keep the size valid although the dimensions have not
    // been checked yet.
    double* x = new (std::nothrow) double[(size_t)std::max(rows, 0L) + 1];
    double* y = new (std::nothrow) double[(size_t)std::max(columns, 0L) + 1];
    if (!x || !y) {
        delete[] x;
        delete[] y;
        return 0;
    }
    if (!SmoothGridValueRange(grid, rows, columns, &minimumRow, &minimumColumn, &maximumRow, &maximumColumn, &minimum, &maximum)) {
        delete[] x;
        delete[] y;
        return 0;
    }
    // Nodes are drawn at their indices from 0, so 3 rows give x = 0, 1, 2; the port's coordinates
    // must suit that. The positions of the minimum and maximum count from 1 instead.
    for (long i = 0; i < rows; ++i) x[i] = (double)i;
    for (long j = 0; j < columns; ++j) y[j] = (double)j;
    double levels[256];
    long codes[900];
    // The levels run from 0 to at most 1 whatever the grid's own range, because minimum and
    // maximum do not enter into them. A step of 1 gives 256 levels, just filling the array.
    const long count = LevelsAndCodes(levelStep, levels, codes);
    Contour_Method1_a(x, rows, y, columns, grid, leadingRows, levels, codes, count, (int)pass);
    delete[] x;
    delete[] y;
    return 1;
}

void SmoothContourFrontEnd::Contour_Method1_a(double* x, long nx, double* y, long ny, double** z, long, double* levels,
                                              long* codes, long levelCount, int pass)
{
    engine.Contour_Method1_a(x, nx, y, ny, z, levels, codes, levelCount, pass);
    // The flag is set but not cleared here, so a limit reached while filling still shows after the
    // line pass.
    if (engine.WorkLimitReached()) workLimitReached = true;
}

void SmoothContourFrontEnd::Trip(double* cx, double* cy, double* cz, double* czx, double* czy, double* czxy, double* levels,
                                 long* codes, long levelCount, int pass, long sideCount)
{
    engine.Trip(cx, cy, cz, czx, czy, czxy, levels, codes, levelCount, pass, sideCount);
}

long SmoothContourFrontEnd::LevelsAndCodes(int levelStep, double* levels, long* codes)
{
    // A step below 1 (0 would divide by zero) takes every k.
    const int step = levelStep >= 1 ? levelStep : 1;
    // The whole array is numbered first and its front then overwritten. With a step of 100, k = 0,
    // 100 and 200 give codes 0, 100, 200 and a count of 3, while codes[3] keeps its 4. With a step
    // of 1, codes[256] keeps 257.
    for (int k = 0; k < 900; ++k) codes[k] = k + 1;
    long count = 0;
    for (int k = 0; k <= 255; ++k)
        if (k % step == 0) levels[count] = k / 255.0, codes[count] = k, ++count;
    return count;
}

RGBColor SmoothContourFrontEnd::FillColour(long code) const
{
    if (!baseColourGiven) return SmoothPaletteEntry(code);
    // One hue at full saturation, lighter with the code.
    HSLColor hsl;
    RGB2HSL(&baseColour, &hsl);
    hsl.saturation = 65535;
    // Code 0 gives 18357 and code 255 gives 65167; code 257, the one above the top level at a step
    // of 1, gives 65535, which is white. The clamp matters for higher codes, whose value would not
    // fit 16 bits.
    hsl.lightness = (uint16_t)std::clamp<double>(std::floor((code + 100) / 357.0 * 65535), 0, 65535);
    RGBColor rgb;
    HSL2RGB(&hsl, &rgb);
    return rgb;
}

void SmoothContourFrontEnd::DrawThePolygon(double* x, double* y, long count, long code, int asLine, long first)
{
    if (!port || count < 1) return;
    // Points are counted from 1: the piece is x[first] to x[first + count - 1], and element 0 is
    // not read.
    if (first < 1) first = 1;
    if (asLine) {
        if (linesInPaletteColours) {
            const RGBColor pen = SmoothPaletteEntry(code);
            port->RGBForeColor(&pen);
        }
        port->PortMoveto(x[first], y[first]);
        for (long k = 1; k < count; ++k) port->Drawto(x[first + k], y[first + k]);
        return;
    }
    const RGBColor fill = FillColour(code);
    RGBColMod colour(fill.red, fill.green, fill.blue);
    port->RGBForeColor(&fill);
    if (!port->InsertPolygonInStream()) return;
    port->PortMoveto(x[first], y[first]);
    for (long k = 1; k < count; ++k) port->Drawto(x[first + k], y[first + k]);
    port->ClosePolygon();
    // The bands' quadrilaterals abut along shared sides; anti-aliased, each would cover the
    // pixels of a side only in part and the background would show through as a hairline
    // seam. Filled whole-pixel, abutting polygons tile without gap or overlap.
    port->SaveAndSetCGGraphicsStateToNoAntialias();
    port->FillPolygon(&colour, (PatternMod*)nullptr);
    // Restored straight after the fill, so that curves drawn later do not inherit the setting.
    port->RestoreCGGraphicsState();
    port->DeletePolygon();
}

void SmoothContourFrontEnd::FillWaitingQuad(long* codes)
{
    if (!quadPending) return;
    // Bands count from 1 and codes from 0, so band 2 takes codes[1]; the clamp keeps the index
    // within the 900 entries. Without a code array the band number itself is the colour number.
    DrawThePolygon(quadX, quadY, 4, codes ? codes[std::clamp<long>(quadBand, 1, 900) - 1] : quadBand, 0, 1);
    quadPending = 0;
}

void SmoothContourFrontEnd::DO_fop(double* x, double* y, long* codes, long band)
{
    // The previous quadrilateral can no longer grow once a new one arrives, so it is filled before
    // its corners are overwritten. The new one is copied, leaving the caller free to reuse its
    // arrays.
    FillWaitingQuad(codes);
    for (int k = 1; k <= 4; ++k) quadX[k] = x[k], quadY[k] = y[k];
    quadBand = (int32_t)band;
    quadPending = 1;
}

void SmoothContourFrontEnd::DO_fup(double* x, double* y)
{
    // Moves one side of the waiting quadrilateral and keeps corners 2 and 3, so a run of
    // neighbours becomes one polygon. The band is left as it was, so the extension must belong to
    // the same band.
    quadX[1] = x[1], quadY[1] = y[1];
    quadX[4] = x[4], quadY[4] = y[4];
}

void SmoothContourFrontEnd::DO_Klara(long* codes)
{
    // A quadrilateral is otherwise filled only when the next one arrives, so the last of a run
    // needs this call to appear at all.
    FillWaitingQuad(codes);
}

// ---- Tarno_2_SmoothContour_Class

Tarno_2_SmoothContour_Class::Tarno_2_SmoothContour_Class(double** g, long r, long c, double x0, double y0, double x1, double y1,
                                                         GraphicsPort* p)
    : grid(g), rows((int32_t)std::max(r, 0L)), columns((int32_t)std::max(c, 0L)), port(p), firstX(x0), firstY(y0), lastX(x1),
      lastY(y1)
{
    Start_Bulk_Contouring(grid, rows, columns);
}

Tarno_2_SmoothContour_Class::~Tarno_2_SmoothContour_Class()
{
    ReleasePieces();
    delete[] grid;   // the array of row pointers, which the object took; the rows stay the caller's
    delete[] xCoordinates;
    delete[] yCoordinates;
}

void Tarno_2_SmoothContour_Class::Start_Bulk_Contouring(double** g, long r, long c)
{
    // On an early return rangeUsable stays false, which keeps ContourThisLevel from tracing;
    // whatever was allocated is freed by the destructor.
    xCoordinates = new (std::nothrow) double[(size_t)std::max(r, 0L) + 1];
    if (!xCoordinates) return;
    yCoordinates = new (std::nothrow) double[(size_t)std::max(c, 0L) + 1];
    if (!yCoordinates) return;
    if (!SmoothGridValueRange(g, r, c, &minimumRow, &minimumColumn, &maximumRow, &maximumColumn, &minimum, &maximum)) return;
    // Evenly spaced, each added to its predecessor.
    const double dx = r > 1 ? (lastX - firstX) / (double)(r - 1) : 0, dy = c > 1 ? (lastY - firstY) / (double)(c - 1) : 0;
    // Five rows from 0 to 10 have a step of 2.5 and lie at 0, 2.5, 5, 7.5 and 10. A single row or
    // column has a step of 0, which avoids dividing by zero.
    xCoordinates[0] = firstX;
    for (long i = 1; i < r; ++i) xCoordinates[i] = xCoordinates[i - 1] + dx;
    yCoordinates[0] = firstY;
    for (long j = 1; j < c; ++j) yCoordinates[j] = yCoordinates[j - 1] + dy;
    rangeUsable = true;
}

void Tarno_2_SmoothContour_Class::RecordCell(long i, long j, double left, double right, double bottom, double top)
{
    // DrawThePolygon tells from these values which cell a piece lies in and which sides it
    // touches, so they must be current before the piece is handed over.
    cellX = (int32_t)i, cellY = (int32_t)j;
    cellLeft = left, cellRight = right, cellBottom = bottom, cellTop = top;
}

void Tarno_2_SmoothContour_Class::Contour_Method1_a(double* x, long nx, double* y, long ny, double** z, double* levels,
                                                    long* codes, long levelCount, int pass)
{
    engine.Contour_Method1_a(x, nx, y, ny, z, levels, codes, levelCount, pass);
    if (engine.WorkLimitReached()) workLimitReached = true;
}

void Tarno_2_SmoothContour_Class::Do_Interpolate_Rectangle(double* cx, double* cy, double* cz, double* czx, double* czy,
                                                           double* czxy, double* levels, long* codes, long levelCount, int pass,
                                                           long sideCount)
{
    engine.Trip(cx, cy, cz, czx, czy, czxy, levels, codes, levelCount, pass, sideCount);
}

void Tarno_2_SmoothContour_Class::ContourThisLevel(double level, char*, char*)
{
    // Without valid coordinates (no memory, or a grid of no range) there is nothing to trace.
    if (!rangeUsable || !port) return;
    // While this list exists DrawThePolygon collects pieces in it; without it, pieces are ignored.
    pieces = new (std::nothrow) VoidPointerStack;
    if (!pieces) return;
    double levels[1] = {level};
    long codes[2] = {0, 1};
    Contour_Method1_a(xCoordinates, rows, yCoordinates, columns, grid, levels, codes, 1, 1);
    // Stroking waits until the trace is over, because a polyline can gain points at either end
    // until then.
    for (void* p = pieces->GetFirst(); p; p = pieces->GetNext()) {
        SubPolygon* polyline = static_cast<SubPolygon*>(p);
        if (polyline->points) {
            bool first = true;
            for (void* q = polyline->points->GetFirst(); q; q = polyline->points->GetNext()) {
                SubPolygonPoint* point = static_cast<SubPolygonPoint*>(q);
                if (first)
                    port->PortMoveto(point->x, point->y);
                else
                    port->Drawto(point->x, point->y);
                first = false;
                // The stacks hold untyped pointers, so points and polylines are cast back and
                // deleted here one by one.
                delete point;
            }
            delete polyline->points;
            port->FlushPort();
        }
        delete polyline;
    }
    delete pieces;
    // Cleared so that the destructor's ReleasePieces does not free the same list again.
    pieces = nullptr;
}

void Tarno_2_SmoothContour_Class::ReleasePieces()
{
    if (!pieces) return;
    for (void* p = pieces->GetFirst(); p; p = pieces->GetNext()) {
        SubPolygon* polyline = static_cast<SubPolygon*>(p);
        if (polyline->points)
            for (void* q = polyline->points->GetFirst(); q; q = polyline->points->GetNext()) delete static_cast<SubPolygonPoint*>(q);
        delete polyline->points;
        delete polyline;
    }
    delete pieces;
    pieces = nullptr;
}

double Tarno_2_SmoothContour_Class::GetDistForCon(SubPolygon* polyline, double x, double y, int atEnd)
{
    if (!polyline || !polyline->points || polyline->points->Howmany() == 0) return UNDEFINED_VALUE;
    const SubPolygonPoint* p = static_cast<SubPolygonPoint*>(atEnd ? polyline->points->GetLast() : polyline->points->GetFirst());
    if (!p) return UNDEFINED_VALUE;
    return std::hypot(p->x - x, p->y - y);
}

void Tarno_2_SmoothContour_Class::DrawThePolygon(double* x, double* y, long count, long, int, long first)
{
    if (!pieces || count < 1) return;
    if (first < 1) first = 1;
    const double* px = x + first;
    const double* py = y + first;
    // The side of a point: the nearest of left, right, bottom and top (ties to the lower).
    auto sideOf = [&](double u, double v) {
        // In a cell from 0 to 1 both ways, the point (1, 0.4) has distances 1, 0, 0.4 and 0.6, so
        // it lies on side 2, the right.
        const double d[4] = {std::fabs(cellLeft - u), std::fabs(cellRight - u), std::fabs(cellBottom - v), std::fabs(cellTop - v)};
        int best = 0;
        for (int k = 1; k < 4; ++k)
            if (d[k] < d[best]) best = k;
        return (uint8_t)(best + 1);
    };
    const uint8_t a = sideOf(px[0], py[0]), b = sideOf(px[count - 1], py[count - 1]);
    auto point = [](double u, double v) { return new (std::nothrow) SubPolygonPoint{u, v}; };
    // Each attaching form copies the piece's points into new records.
    auto prepend = [&](SubPolygon* s, bool reversed) {
        // Reversed: the piece's first point meets the polyline's first (its last becomes first).
        for (long k = 0; k < count; ++k) {
            // For a piece A, B, C before a polyline P, the reversed form gives C, B, A, P and the
            // plain form A, B, C, P. The joint keeps both meeting points.
            const long at = reversed ? k : count - 1 - k;
            SubPolygonPoint* q = point(px[at], py[at]);
            // A point that cannot be stored is freed and left out; the rest of the piece is still
            // added.
            if (!q || !s->points->PlaceAsFirst(q)) delete q;
        }
    };
    auto append = [&](SubPolygon* s, bool reversed) {
        for (long k = 0; k < count; ++k) {
            // After a polyline P, the plain form gives P, A, B, C and the reversed form P, C, B,
            // A.
            const long at = reversed ? count - 1 - k : k;
            SubPolygonPoint* q = point(px[at], py[at]);
            if (!q || !s->points->Push(q)) delete q;
        }
    };
    // A piece is joined only to an end lying in the cell to the left or the one below, so those
    // cells must have been traced earlier. The first match takes the piece and ends the search;
    // two polylines meeting here are not merged but stroked separately.
    const int E = cellX, F = cellY;
    for (void* p = pieces->GetFirst(); p; p = pieces->GetNext()) {
        SubPolygon* s = static_cast<SubPolygon*>(p);
        if (!s->points) continue;
        const bool startsLeft = s->startCellX == E - 1 && s->startCellY == F;
        const bool endsLeft = s->endCellX == E - 1 && s->endCellY == F;
        // Rule 1: a polyline within the cell to the left, both ends on its right side.
        if (startsLeft && endsLeft && s->startSide == 2 && s->endSide == 2) {
            if (a == 1) {
                // Both ends of the polyline lie on the shared side, so sides alone cannot tell
                // which one the piece continues; the nearer end decides, and a tie goes to the
                // start.
                const double toStart = GetDistForCon(s, px[0], py[0], 0), toEnd = GetDistForCon(s, px[0], py[0], 1);
                if (toStart <= toEnd) {
                    prepend(s, true);
                    // The first point has met the polyline, so the piece's last point is the new
                    // open end, and its cell and side are what later cells must match.
                    s->startCellX = E, s->startCellY = F, s->startSide = b;
                } else {
                    append(s, false);
                    s->endCellX = E, s->endCellY = F, s->endSide = b;
                }
                return;
            }
            if (b == 1) {
                prepend(s, false);
                s->startCellX = E, s->startCellY = F, s->startSide = a;
                return;
            }
        }
        // Rule 2: starts in the cell to the left on its right side.
        if (startsLeft && s->startSide == 2 && s->endSide == 2) {
            if (a == 1) {
                prepend(s, true);
                s->startCellX = E, s->startCellY = F, s->startSide = b;
                return;
            }
            if (b == 1) {
                prepend(s, false);
                s->startCellX = E, s->startCellY = F, s->startSide = a;
                return;
            }
        }
        // Rule 3: starts in the cell below on its top side.
        if (!startsLeft && s->startCellX == E && s->startCellY == F - 1 && s->startSide == 4) {
            // The bottom of this cell is the top of the one below, so side 3 here meets side 4
            // there.
            if (a == 3) {
                prepend(s, true);
                s->startCellX = E, s->startCellY = F, s->startSide = b;
                return;
            }
            if (b == 3) {
                prepend(s, false);
                s->startCellX = E, s->startCellY = F, s->startSide = a;
                return;
            }
        }
        // Rule 4: ends in the cell to the left on its right side.
        if (endsLeft) {
            if (s->endSide != 2) continue;   // rule 5 is not tried for it
            // The last point is tested before the first, the other way round from rules 1 to 3, so
            // a piece with both ends on the left side is attached in reverse.
            if (b == 1) {
                append(s, true);
                s->endCellX = E, s->endCellY = F, s->endSide = a;
                return;
            }
            if (a == 1) {
                append(s, false);
                s->endCellX = E, s->endCellY = F, s->endSide = b;
                return;
            }
            continue;
        }
        // Rule 5: ends in the cell below on its top side.
        if (s->endCellX == E && s->endCellY == F - 1 && s->endSide == 4) {
            if (b == 3) {
                append(s, true);
                s->endCellX = E, s->endCellY = F, s->endSide = a;
                return;
            }
            if (a == 3) {
                append(s, false);
                s->endCellX = E, s->endCellY = F, s->endSide = b;
                return;
            }
        }
    }
    // A new polyline.
    SubPolygon* s = new (std::nothrow) SubPolygon{E, F, E, F, nullptr, a, b};
    if (!s) return;
    s->points = new (std::nothrow) VoidPointerStack;
    // Until the push succeeds nothing else owns the record, so a failure must free both it and its
    // point stack here.
    if (!s->points || !pieces->Push(s)) {
        delete s->points;
        delete s;
        return;
    }
    // Stored in the piece's own order, so that the start matches side a and the end side b, as
    // recorded above.
    append(s, false);
}
