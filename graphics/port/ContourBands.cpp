// Colour-filled contour bands of triangulated data: each triangle is cut along the levels
// that cross it, from the bottom vertex up, and every piece between two consecutive cuts is
// filled as a polygon in its palette colour and stroked in the same colour.
//
// A triangle's vertices take three roles: T the highest, B the lowest, M the other one (V1,
// V3 and V2 when all three are equal). Every cut runs from the long edge T-B to one of the
// short edges B-M or T-M, so a piece is bounded by the previous cut (or B), the current cut
// and, when the cuts pass it, M. Beside the form the charts use stand the older variants
// (ramp colours, a fixed 256-level palette, lines only) and the OpenGL twins.
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/TriangleCrossing.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct BandRoles {
    triangle_crossing::Vertex t, m, b;
};

BandRoles RolesOfVertices(const triangle_crossing::Vertex v[3])
{
    int top = v[1].z > v[0].z ? 1 : 0;
    if (v[2].z > v[top].z) top = 2;
    int bottom = v[0].z > v[1].z ? 1 : 0;
    if (v[bottom].z > v[2].z) bottom = 2;
    int middle;
    if (top == bottom) {
        top = 0, middle = 1, bottom = 2;
    } else {
        middle = top != 2 && bottom != 2 ? 2 : (top == 0 || bottom == 0) ? 1 : 0;
    }
    return {v[top], v[middle], v[bottom]};
}

int PaletteEntry(int j, double factor)
{
    const double k = std::trunc(j * factor);
    return k >= 255 ? 255 : k > 0 ? (int)k : 0;   // a factor that is not a number gives 0
}

double DistanceToLine(double px, double py, double x1, double y1, double x2, double y2)
{
    double d = 0, fx = 0, fy = 0;
    MinDistAndCoord(px, py, x1, y1, x2, y2, &d, &fx, &fy);
    return d;
}

// A corner of a band piece: world x, y and the value there (a cut's level, a vertex's own).
struct BandPoint {
    double x, y, z;
};

// The corners of the piece between the previous cut (start on T-B, end on a short edge) and
// the cut P-Q (already ordered: P on T-B), updating the previous-end-on-bottom-edge flag;
// their number, 0 when the previous cut is undefined (logged as "@").
int BandPieceCorners(const BandPoint& p, const BandPoint& q, int onBottomEdge, const BandRoles& r, const BandPoint& previousStart,
                     const BandPoint& previousEnd, int* previousEndOnBottomEdge, int havePrevious, BandPoint out[5])
{
    const BandPoint m{r.m.x, r.m.y, r.m.z}, b{r.b.x, r.b.y, r.b.z};
    int n = 0;
    auto add = [&](const BandPoint& a) { out[n++] = a; };
    if (havePrevious && (!IsValueDefined(previousStart.x) || !IsValueDefined(previousStart.y) || !IsValueDefined(previousEnd.x) ||
                         !IsValueDefined(previousEnd.y))) {
        SendCharMessage("@");
        if (!onBottomEdge) *previousEndOnBottomEdge = 0;
        return 0;
    }
    if (onBottomEdge) {
        *previousEndOnBottomEdge = 1;
        if (!havePrevious)
            add(b), add(p), add(q);
        else
            add(previousStart), add(p), add(q), add(previousEnd);
    } else {
        if (!havePrevious)
            add(b), add(p), add(q), add(m);
        else if (*previousEndOnBottomEdge)   // the band passes the middle vertex
            add(previousStart), add(p), add(q), add(m), add(previousEnd);
        else
            add(previousStart), add(p), add(q), add(previousEnd);
        *previousEndOnBottomEdge = 0;
    }
    return n;
}

// Where the pieces of one triangle go: the port's polygons, or OpenGL.
struct PortBandSink {
    GraphicsPort* port;
    const RGBColor* palette;
    void Colour(int entry) { port->RGBForeColor(&palette[entry]); }
    bool Open() { return port->InsertPolygonInStream() != 0; }
    // Closed, filled in the foreground colour, stroked in it, deleted.
    void Emit(const BandPoint* p, int n, bool stroke)
    {
        if (n > 0) {
            port->PortMoveto(p[0].x, p[0].y);
            for (int k = 1; k < n; ++k) port->Drawto(p[k].x, p[k].y);
        }
        port->ClosePolygon();
        port->FillPolygon((PatternMod*)nullptr);
        if (stroke) port->DrawPolygonOutline();
        port->DeletePolygon();
    }
    void Outline(const BandPoint* p, int n)
    {
        port->PortMoveto(p[0].x, p[0].y);
        for (int k = 1; k < n; ++k) port->Drawto(p[k].x, p[k].y);
        port->FlushPort();
    }
    void Cut(triangle_crossing::Crossing* c, double, const BandRoles& r, const BandPoint& ps, const BandPoint& pe, int* onBottom,
             int* havePrevious)
    {
        port->FillContour(&c->px, &c->py, &c->qx, &c->qy, r.t.x, r.t.y, r.m.x, r.m.y, r.b.x, r.b.y, ps.x, ps.y, pe.x, pe.y,
                          onBottom, havePrevious);
    }
};

struct OpenGLBandSink {
    GraphicsPort* port;
    const RGBColor* palette;
    void Colour(int entry)
    {
        glColor3d(palette[entry].red / 65535.0, palette[entry].green / 65535.0, palette[entry].blue / 65535.0);
    }
    bool Open() { return true; }
    void Emit(const BandPoint* p, int n, bool)
    {
        auto vertex = [](const BandPoint& a) { glVertex3d(a.x, a.z, a.y); };
        if (n == 3) {
            glBegin(GL_TRIANGLES);
            for (int k = 0; k < 3; ++k) vertex(p[k]);
            glEnd();
        } else if (n >= 4) {
            glBegin(GL_QUADS);
            for (int k = 0; k < 4; ++k) vertex(p[k]);
            glEnd();
            if (n == 5) {
                glBegin(GL_TRIANGLES);
                vertex(p[0]), vertex(p[3]), vertex(p[4]);
                glEnd();
            }
        }
    }
    void Outline(const BandPoint* p, int n)
    {
        glBegin(GL_LINE_STRIP);
        for (int k = 0; k < n; ++k) glVertex3d(p[k].x, p[k].z, p[k].y);
        glEnd();
    }
    void Cut(triangle_crossing::Crossing* c, double level, const BandRoles& r, const BandPoint& ps, const BandPoint& pe,
             int* onBottom, int* havePrevious)
    {
        port->OPENGLFillContour(&c->px, &c->py, &c->qx, &c->qy, level, r.t.x, r.t.y, r.t.z, r.m.x, r.m.y, r.m.z, r.b.x, r.b.y, r.b.z,
                                ps.x, ps.y, pe.x, pe.y, ps.z, onBottom, havePrevious);
    }
};

// Cuts one triangle along the ascending levels (n of them, palette factor as given) and
// hands every piece to the sink in order, from the bottom up.
template <class Sink>
void CutTriangleIntoBands(GraphicsPort* port, const triangle_crossing::Vertex v[3], const double* levels, int n, double factor,
                          double minimum, double maximum, Sink& sink)
{
    const double e = triangle_crossing::Tolerance(v);
    const BandRoles r = RolesOfVertices(v);
    const bool flatBottom = std::fabs(r.m.z - r.b.z) < 1e-10;
    const bool allEqual = v[0].z == v[1].z && v[1].z == v[2].z;
    const bool atMaximum = allEqual && std::fabs(v[0].z - maximum) < 1e-10;
    const BandPoint t{r.t.x, r.t.y, r.t.z}, m{r.m.x, r.m.y, r.m.z}, b{r.b.x, r.b.y, r.b.z};

    // The list is entered at its middle when that is still below the triangle.
    int j = levels[n / 2] < r.b.z ? n / 2 : 0;
    int havePrevious = 0, previousEndOnBottomEdge = 0;
    BandPoint previousStart{UNDEFINED_VALUE, UNDEFINED_VALUE, 0}, previousEnd{UNDEFINED_VALUE, UNDEFINED_VALUE, 0};
    int lower = 0, upper = 0;
    for (; j < n; ++j) {
        const double level = levels[j];
        if (level > r.t.z) break;
        if (level < r.b.z) continue;
        triangle_crossing::Crossing c;
        if (!triangle_crossing::CrossInside(v, level, e, &c)) continue;
        sink.Colour(PaletteEntry(atMaximum ? j + 1 : j, factor));
        lower = PaletteEntry(j, factor);
        upper = PaletteEntry(j + 1, factor);
        if (flatBottom) {
            if (!sink.Open()) return;
            port->StartOfLineAtLineFromTopToBot(&c.px, &c.py, &c.qx, &c.qy, r.t.x, r.t.y, r.b.x, r.b.y);
            const BandPoint p{c.px, c.py, level}, q{c.qx, c.qy, level};
            if (!havePrevious) {
                const BandPoint piece[4] = {p, q, m, b};
                sink.Emit(piece, 4, true);
            } else {
                const BandPoint piece[4] = {p, q, previousEnd, previousStart};
                sink.Emit(piece, 4, true);
            }
        } else {
            sink.Cut(&c, level, r, previousStart, previousEnd, &previousEndOnBottomEdge, &havePrevious);
        }
        previousStart = {c.px, c.py, level}, previousEnd = {c.qx, c.qy, level};
        havePrevious = 1;
    }

    if (havePrevious) {
        // The rest of the triangle above the last cut.
        if (!sink.Open()) return;
        const bool nearerMinimum = allEqual && std::fabs(v[0].z - maximum) > std::fabs(v[0].z - minimum);
        sink.Colour(nearerMinimum ? lower : upper);
        if (previousEndOnBottomEdge) {
            const BandPoint piece[4] = {previousStart, t, m, previousEnd};
            sink.Emit(piece, 4, true);
        } else {
            const BandPoint piece[3] = {previousStart, t, previousEnd};
            sink.Emit(piece, 3, true);
        }
    } else if (j <= 0) {
        // Below every level: outlined only.
        sink.Colour(0);
        const BandPoint outline[4] = {b, m, t, b};
        sink.Outline(outline, 4);
    } else {
        // Inside one band: the entry of the first level above the bottom.
        if (!sink.Open()) return;
        int k = 0;
        while (k < n && !(levels[k] > r.b.z)) ++k;
        sink.Colour(PaletteEntry(k < n ? k : j - 1, factor));
        const BandPoint piece[3] = {b, m, t};
        sink.Emit(piece, 3, true);
    }
}

}  // namespace

void GraphicsPort::StartOfLineAtLineFromTopToBot(double* px, double* py, double* qx, double* qy, double tx, double ty, double bx,
                                                 double by)
{
    if (DistanceToLine(*px, *py, tx, ty, bx, by) > DistanceToLine(*qx, *qy, tx, ty, bx, by)) {
        std::swap(*px, *qx);
        std::swap(*py, *qy);
    }
}

int GraphicsPort::EndOfLineAtLineFromBotToMed(double qx, double qy, double tx, double ty, double mx, double my, double bx, double by)
{
    return DistanceToLine(qx, qy, tx, ty, mx, my) > DistanceToLine(qx, qy, bx, by, mx, my) ? 1 : 0;
}

void GraphicsPort::FillContour(double* px, double* py, double* qx, double* qy, double tx, double ty, double mx, double my,
                               double bx, double by, double previousStartX, double previousStartY, double previousEndX,
                               double previousEndY, int* previousEndOnBottomEdge, int* havePrevious)
{
    if (!InsertPolygonInStream()) return;
    StartOfLineAtLineFromTopToBot(px, py, qx, qy, tx, ty, bx, by);
    const int onBottomEdge = EndOfLineAtLineFromBotToMed(*qx, *qy, tx, ty, mx, my, bx, by);
    const BandRoles r{{tx, ty, 0}, {mx, my, 0}, {bx, by, 0}};
    BandPoint corners[5];
    const int n = BandPieceCorners({*px, *py, 0}, {*qx, *qy, 0}, onBottomEdge, r, {previousStartX, previousStartY, 0},
                                   {previousEndX, previousEndY, 0}, previousEndOnBottomEdge, *havePrevious, corners);
    PortBandSink sink{this, nullptr};
    sink.Emit(corners, n, true);
}

void GraphicsPort::ContourTriangleColorFillPaletteStepControl(double x1, double y1, double z1, double x2, double y2, double z2,
                                                              double x3, double y3, double z3, double minimum, double maximum,
                                                              const RGBColor* palette, int count, double* levels,
                                                              double* colourFactor, int logarithmic)
{
    if (!palette || !levels || count < 1) return;
    // The table depends on four inputs only; a chart passes the same four for all its
    // triangles, so it is made once and copied out on every call (inputs that are not
    // numbers never compare equal: such a table is made anew each time).
    BandLevelTable& table = bandLevels;
    if (!table.valid || table.minimum != minimum || table.maximum != maximum || table.count != count ||
        table.logarithmic != (logarithmic != 0)) {
        table.n = count > 256 ? 256 : count;
        GetContoursAndCfact(minimum, maximum, count, table.levels, &table.factor, logarithmic);
        table.minimum = minimum, table.maximum = maximum, table.count = count, table.logarithmic = logarithmic != 0;
        table.valid = 1;
    }
    std::memcpy(levels, table.levels, (size_t)table.n * sizeof(double));
    if (colourFactor) *colourFactor = table.factor;
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    PortBandSink sink{this, palette};
    // The table holds n levels whatever count asked for: the cuts stop there.
    CutTriangleIntoBands(this, v, table.levels, table.n, table.factor, minimum, maximum, sink);
}

// ---------------------------------------------------------------------------------------
// The OpenGL twins

void GraphicsPort::OPENGLStartOfLineAtLineFromTopToBot(double* px, double* py, double* qx, double* qy, double tx, double ty,
                                                       double bx, double by)
{
    StartOfLineAtLineFromTopToBot(px, py, qx, qy, tx, ty, bx, by);
}

int GraphicsPort::OPENGLEndOfLineAtLineFromBotToMed(double qx, double qy, double tx, double ty, double mx, double my, double bx,
                                                    double by)
{
    return EndOfLineAtLineFromBotToMed(qx, qy, tx, ty, mx, my, bx, by);
}

void GraphicsPort::OPENGLFillContour(double* px, double* py, double* qx, double* qy, double level, double tx, double ty, double tz,
                                     double mx, double my, double mz, double bx, double by, double bz, double previousStartX,
                                     double previousStartY, double previousEndX, double previousEndY, double previousLevel,
                                     int* previousEndOnBottomEdge, int* havePrevious)
{
    OPENGLStartOfLineAtLineFromTopToBot(px, py, qx, qy, tx, ty, bx, by);
    const int onBottomEdge = OPENGLEndOfLineAtLineFromBotToMed(*qx, *qy, tx, ty, mx, my, bx, by);
    const BandRoles r{{tx, ty, tz}, {mx, my, mz}, {bx, by, bz}};
    BandPoint corners[5];
    const int n = BandPieceCorners({*px, *py, level}, {*qx, *qy, level}, onBottomEdge, r,
                                   {previousStartX, previousStartY, previousLevel}, {previousEndX, previousEndY, previousLevel},
                                   previousEndOnBottomEdge, *havePrevious, corners);
    OpenGLBandSink sink{this, nullptr};
    sink.Emit(corners, n, false);
}

void GraphicsPort::OPENGLContourTriangleColorFillPaletteStepControl(double x1, double y1, double z1, double x2, double y2,
                                                                    double z2, double x3, double y3, double z3, double minimum,
                                                                    double maximum, const RGBColor* palette, int count)
{
    if (!palette || count < 1) return;
    double levels[256], factor = 0;
    GetContoursAndCfact(minimum, maximum, count, levels, &factor, 0);
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    OpenGLBandSink sink{this, palette};
    CutTriangleIntoBands(this, v, levels, count > 256 ? 256 : count, factor, minimum, maximum, sink);
}

// ---------------------------------------------------------------------------------------
// The older variants

namespace {

// The colour of a level on the ramp, by the form of the call.
struct RampColour {
    int direction;
    double minimum, maximum;
    int form;   // 0 plain, 1 with saturation and lightness, 2 also with steps, 3 grey
    int steps;
    double saturation, lightness;
    void Apply(RGBColMod* colour, double level) const
    {
        if (direction == 0) colour->ContourDirection(0);
        switch (form) {
        case 0: colour->ContourColor(minimum, maximum, level); break;
        case 1: colour->ContourColor(minimum, maximum, level, saturation, lightness); break;
        case 2: colour->ContourColor(minimum, maximum, level, steps, saturation, lightness); break;
        default: colour->ContourColorGrayScale(minimum, maximum, level); break;
        }
    }
};

// The ramp's colours of the levels last asked, by level index: the triangles of one drawing
// ask the few levels around them again and again, and the ramp's arithmetic cost more than
// a band piece's corners. A colour is a function of the ramp and the level alone, so a kept
// one is the colour Apply makes (inputs compared bit for bit: a value that is not a number
// is kept as any other).
class RampColours {
public:
    RGBColMod* Of(const RampColour& ramp, int j, double level)
    {
        Kept& kept = kept_[(unsigned)j % kKept];
        if (!kept.valid || !Same(kept.ramp, ramp) || !SameBits(kept.level, level)) {
            RGBColMod colour(0, 0, 0);
            ramp.Apply(&colour, level);
            kept.colour = colour;
            kept.ramp = ramp;
            kept.level = level;
            kept.valid = true;
        }
        return &kept.colour;
    }

private:
    static constexpr unsigned kKept = 16;
    static bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Same(const RampColour& a, const RampColour& b)
    {
        return a.direction == b.direction && a.form == b.form && a.steps == b.steps && SameBits(a.minimum, b.minimum) &&
               SameBits(a.maximum, b.maximum) && SameBits(a.saturation, b.saturation) && SameBits(a.lightness, b.lightness);
    }
    struct Kept {
        bool valid = false;
        RampColour ramp{};
        double level = 0;
        RGBColMod colour{0, 0, 0};
    };
    Kept kept_[kKept];
};

thread_local RampColours rampColours;

// 1e-10 on an edge whose two ends are equal, else 0.
double EdgeTolerance(double a, double b) { return a == b ? 1e-10 : 0; }

}  // namespace

// The crossing segments of the list as world lines in ramp colours; a level equal to the
// triangle's minimum or maximum is tried as well.
static void DrawRampSegments(GraphicsPort* port, const triangle_crossing::Vertex v[3], const double* levels, int count,
                             const RampColour& ramp)
{
    if (!levels || count <= 0) return;
    const double lo = std::min({v[0].z, v[1].z, v[2].z}), hi = std::max({v[0].z, v[1].z, v[2].z});
    const double e12 = EdgeTolerance(v[0].z, v[1].z), e13 = EdgeTolerance(v[0].z, v[2].z), e23 = EdgeTolerance(v[1].z, v[2].z);
    RGBColMod colour(0, 0, 0);
    for (int k = levels[count / 2] < lo ? count / 2 : 0; k < count; ++k) {
        const double level = levels[k];
        if (level > hi) break;
        if (level < lo) continue;
        triangle_crossing::Crossing c;
        if (!triangle_crossing::CrossInsideEdges(v, level, e12, e13, e23, &c)) continue;
        ramp.Apply(&colour, level);
        port->RGBPencolor(&colour);
        port->DrawLine(c.px, c.py, c.qx, c.qy);
    }
}

void GraphicsPort::ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                        double z3, const double* levels, int count, int direction, double minimum, double maximum)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    DrawRampSegments(this, v, levels, count, RampColour{direction, minimum, maximum, 0, 0, 0, 0});
}

void GraphicsPort::ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                        double z3, const double* levels, int count, int direction, double minimum, double maximum,
                                        double saturation, double lightness)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    DrawRampSegments(this, v, levels, count, RampColour{direction, minimum, maximum, 1, 0, saturation, lightness});
}

void GraphicsPort::ContourTriangleColor(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                        double z3, const double* levels, int count, int direction, double minimum, double maximum,
                                        int steps, double saturation, double lightness)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    DrawRampSegments(this, v, levels, count, RampColour{direction, minimum, maximum, 2, steps, saturation, lightness});
}

// Filled bands whose colours come from a function of the level (the band below a level takes
// that level's colour, the rest above the last cut the colour of the first level above the
// triangle, or of the maximum when there is none). Pieces go through FillContour; the last
// piece is filled without an outline.
template <class ColourOfLevel>
static void FillBandsByLevel(GraphicsPort* port, const triangle_crossing::Vertex v[3], const double* levels, int count,
                             double maximum, const RGBColor* belowEveryLevel, ColourOfLevel colourOf)
{
    if (!levels || count <= 0) return;
    const double e = triangle_crossing::Tolerance(v);
    const BandRoles r = RolesOfVertices(v);
    int j = levels[count / 2] < r.b.z ? count / 2 : 0;
    int havePrevious = 0, previousEndOnBottomEdge = 0;
    double ps[2] = {UNDEFINED_VALUE, UNDEFINED_VALUE}, pe[2] = {UNDEFINED_VALUE, UNDEFINED_VALUE};
    for (; j < count; ++j) {
        const double level = levels[j];
        if (level > r.t.z) break;
        if (level < r.b.z) continue;
        triangle_crossing::Crossing c;
        if (!triangle_crossing::CrossInside(v, level, e, &c)) continue;
        colourOf(j, level);
        port->FillContour(&c.px, &c.py, &c.qx, &c.qy, r.t.x, r.t.y, r.m.x, r.m.y, r.b.x, r.b.y, ps[0], ps[1], pe[0], pe[1],
                          &previousEndOnBottomEdge, &havePrevious);
        ps[0] = c.px, ps[1] = c.py, pe[0] = c.qx, pe[1] = c.qy;
        havePrevious = 1;
    }
    if (!havePrevious && j <= 0) {
        port->RGBForeColor(belowEveryLevel);
        port->PortMoveto(r.b.x, r.b.y);
        port->Drawto(r.m.x, r.m.y);
        port->Drawto(r.t.x, r.t.y);
        port->Drawto(r.b.x, r.b.y);
        port->FlushPort();
        return;
    }
    if (!port->InsertPolygonInStream()) return;
    if (j < count)
        colourOf(j, levels[j]);
    else
        colourOf(count, maximum);
    if (!havePrevious) {
        port->PortMoveto(r.b.x, r.b.y);
        port->Drawto(r.m.x, r.m.y);
        port->Drawto(r.t.x, r.t.y);
    } else {
        port->PortMoveto(ps[0], ps[1]);
        port->Drawto(r.t.x, r.t.y);
        if (previousEndOnBottomEdge) port->Drawto(r.m.x, r.m.y);
        port->Drawto(pe[0], pe[1]);
    }
    port->ClosePolygon();
    port->FillPolygon((PatternMod*)nullptr);
    port->DeletePolygon();
}

void GraphicsPort::ContourTriangleColorFill(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                            double z3, const double* levels, int count, int direction, double minimum,
                                            double maximum, int grey, double saturation, double lightness)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    const RampColour ramp{direction, minimum, maximum, grey ? 3 : 1, 0, saturation, lightness};
    const RGBColor red{65000, 0, 0};
    FillBandsByLevel(this, v, levels, count, maximum, &red,
                     [&](int j, double level) { RGBPencolor(rampColours.Of(ramp, j, level)); });
}

void GraphicsPort::ContourTriangleColorFill(double x1, double y1, double z1, double x2, double y2, double z2, double x3, double y3,
                                            double z3, const double* levels, int count, int direction, double minimum,
                                            double maximum, int grey, int steps, double saturation, double lightness)
{
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    const RampColour ramp{direction, minimum, maximum, grey ? 3 : 2, steps, saturation, lightness};
    const RGBColor red{65000, 0, 0};
    FillBandsByLevel(this, v, levels, count, maximum, &red,
                     [&](int j, double level) { RGBPencolor(rampColours.Of(ramp, j, level)); });
}

void GraphicsPort::ContourTriangleColorFillPalette(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                                   double y3, double z3, double minimum, double maximum, const RGBColor* palette)
{
    if (!palette) return;
    double levels[256];
    for (int k = 0; k < 256; ++k) levels[k] = minimum + k * (maximum - minimum) / 255;
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    FillBandsByLevel(this, v, levels, 256, maximum, &palette[0],
                     [&](int k, double) { RGBForeColor(&palette[k > 255 ? 255 : k]); });
}

void GraphicsPort::ContourTriangleColorFillPaletteStepControlLineOnly(double x1, double y1, double z1, double x2, double y2,
                                                                      double z2, double x3, double y3, double z3, double minimum,
                                                                      double maximum, const RGBColor*, int count, int)
{
    if (count < 1) return;
    double levels[256], factor = 0;
    GetContoursAndCfact(minimum, maximum, count, levels, &factor, 0);
    const int n = count > 256 ? 256 : count;
    const triangle_crossing::Vertex v[3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    const double e = triangle_crossing::Tolerance(v);
    const double lo = std::min({z1, z2, z3}), hi = std::max({z1, z2, z3});
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    for (int k = levels[n / 2] < lo ? n / 2 : 0; k < n; ++k) {
        if (levels[k] > hi) break;
        triangle_crossing::Crossing c;
        if (lo < levels[k] && levels[k] < hi && triangle_crossing::CrossInside(v, levels[k], e, &c))
            DrawLine(c.px, c.py, c.qx, c.qy);
    }
}

void GraphicsPort::DrawTriangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    DrawLine(x1, y1, x2, y2);
    DrawLine(x2, y2, x3, y3);
    DrawLine(x3, y3, x1, y1);
}
