// The OpenGL X-Y-Z surface chart (chart 43): each Z variable of list 2 over the X and Y
// picks is triangulated in the X-Y plane and drawn as a coloured surface in an offscreen
// OpenGL view cube, inside walls, grid and box edges; the image is copied into the pane and
// the tick labels, titles, selection highlights and colour legend are drawn over it as
// text, so print and PDF get real text.
//
// The view cube: GL x = data X, GL y = data Z (up), GL z = data Y, each axis's range mapped
// onto -0.5 ... 0.5 times the X-Y scale (across) or the Z scale (up). The projection is the
// identity and the model view the palette's turns, so the cube is seen in parallel.
//
// Every return after the offscreen context was made deletes it, and a point whose
// projection came back empty (clipped) makes no hit entry, tick record or anchor.
#include "charts/contour/SurfaceChart.h"

#include "charts/common/ChartContext.h"
#include "charts/contour/ContourChartParts.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDLabelCrowding.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "charts/opengl3d/ThreeDScene.h"
#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace surface_chart {

SurfaceChartSets::SurfaceChartSets() = default;
SurfaceChartSets::~SurfaceChartSets() = default;
SurfaceChartSets::SurfaceChartSets(SurfaceChartSets&&) noexcept = default;
SurfaceChartSets& SurfaceChartSets::operator=(SurfaceChartSets&&) noexcept = default;

std::vector<DefinedDataArrays*> SurfaceChartSets::Slots() const
{
    std::vector<DefinedDataArrays*> slots;
    for (const auto& s : sets) slots.push_back(s.get());
    return slots;
}

SurfaceChartSets GatherTheSurfaceChartSets(ChartContext& ctx, const long* zList, long zCount,
                                           const long* colourList, long colourCount, bool colourBy)
{
    SurfaceChartSets out;
    out.colourBy = colourBy ? 1 : 0;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!view || !zList || zCount <= 0) return out;
    const bool fourth = colourBy && colourList && colourCount > 0;
    bool first = true, colourSet = false;
    try {
        out.sets.resize(static_cast<size_t>(zCount));
    } catch (const std::bad_alloc&) {
        out.sets.clear();
        return out;
    }
    for (long k = 0; k < zCount; ++k) {
        int32_t list[4] = {ctx.chart.picks[0], ctx.chart.picks[1], static_cast<int32_t>(zList[k]),
                           fourth ? static_cast<int32_t>(colourList[0]) : -1};
        const long n = fourth ? 4 : 3;
        std::unique_ptr<DefinedDataArrays> set(
            view->BuildDefinedDFPArrays(nullptr, -1, list, n, 1, 1, ctx.chart.nameVariable));
        if (!set || set->GetNumberOfDefinedObjects() <= 2) continue;
        const double* lo = set->GetActualMinValues();
        const double* hi = set->GetActualMaxValues();
        if (!lo || !hi || lo[0] == hi[0] || lo[1] == hi[1]) continue;
        if (first) {
            out.xmin = lo[0], out.xmax = hi[0], out.ymin = lo[1], out.ymax = hi[1], out.zmin = lo[2], out.zmax = hi[2];
            first = false;
        } else {
            out.xmin = std::min(out.xmin, lo[0]), out.xmax = std::max(out.xmax, hi[0]);
            out.ymin = std::min(out.ymin, lo[1]), out.ymax = std::max(out.ymax, hi[1]);
            out.zmin = std::min(out.zmin, lo[2]), out.zmax = std::max(out.zmax, hi[2]);
        }
        if (fourth) {
            out.cmin = colourSet ? std::min(out.cmin, lo[3]) : lo[3];
            out.cmax = colourSet ? std::max(out.cmax, hi[3]) : hi[3];
            colourSet = true;
        }
        out.sets[static_cast<size_t>(k)] = std::move(set);
        ++out.kept;
    }
    // Colouring by Z without a colour variable: one range over every set's Z.
    if (colourBy && !fourth && out.kept > 0) {
        out.cmin = out.zmin;
        out.cmax = out.zmax;
    }
    return out;
}

int SurfaceBandBoundaries(double low, double high, int colourStep, double* out)
{
    const double s = (high - low) / (256.0 / colourStep);
    int last = -1;
    for (int j = 0; j <= 263; ++j) {
        const double b = low + s * j;
        if (!(b <= high)) break;
        out[j] = b;
        last = j;
    }
    return std::max(last, 0);
}

int SurfaceColourStep(int stored)
{
    return stored >= 1 && stored <= 256 ? stored : 16;
}

int SurfaceTopEdges(double ry)
{
    int edges = 0;
    if (ry > 180) edges |= 1;
    if (ry > 90 && ry <= 270) edges |= 2;
    if (ry <= 180) edges |= 4;
    if (ry <= 90 || ry >= 270) edges |= 8;
    return edges;
}

namespace {


// An axis's range and step and its drawn ends, in data units.
struct SurfaceAxis {
    double min = 0, max = 1, step = 0.2, lo = 0, hi = 1;
};

// The stored fields of one axis of the 3-D axis record.
struct StoredAxis {
    uint8_t* edited;
    double *min, *max, *start, *stop, *step;
};

StoredAxis StoredAxisOf(ThreeDAxisProperty* R, int k)
{
    if (k == 0) return {&R->edited[0], &R->xMinimum, &R->xMaximum, &R->xStart, &R->xStop, &R->xStep};
    if (k == 1) return {&R->edited[1], &R->yMinimum, &R->yMaximum, &R->yStart, &R->yStop, &R->yStep};
    return {&R->edited[2], &R->zMinimum, &R->zMaximum, &R->zStart, &R->zStop, &R->zStep};
}

// The axis from the automatic range, or the stored one while it still covers the data.
SurfaceAxis ResolveTheAxis(ThreeDAxisProperty* R, int k, double dataMin, double dataMax, const SurfaceAxis& automatic)
{
    StoredAxis s = StoredAxisOf(R, k);
    SurfaceAxis a = automatic;
    if (*s.edited) {
        *s.edited = 0;
        if (*s.min <= dataMin && *s.max >= dataMax && *s.step > 0.01 * (*s.max - *s.min)) {
            a.min = *s.min;
            a.max = *s.max;
            a.step = *s.step;
            *s.edited = 1;
        }
    }
    if (*s.edited) {
        a.lo = (a.min <= *s.start && *s.start < a.max) ? *s.start : a.min;
        a.hi = (a.min < *s.stop && *s.stop <= a.max) ? *s.stop : a.max;
    } else {
        *s.min = *s.start = a.lo = a.min;
        *s.max = *s.stop = a.hi = a.max;
        *s.step = a.step;
    }
    return a;
}

// A range that cannot be mapped (no spread, not finite) or a step that cannot end a run of
// ticks is replaced by one that can.
void KeepTheAxisDrawable(SurfaceAxis* a)
{
    if (!std::isfinite(a->min)) a->min = 0;
    if (!(a->max > a->min) || !std::isfinite(a->max - a->min)) a->max = a->min + 1;
    if (!(a->lo >= a->min && a->lo < a->max)) a->lo = a->min;
    if (!(a->hi > a->lo && a->hi <= a->max)) a->hi = a->max;
    if (!(a->step > 0) || !std::isfinite(a->step) || (a->hi - a->lo) / a->step > 1000) a->step = (a->max - a->min) / 5;
}

// The cube of one drawing.
struct SurfaceCube {
    SurfaceAxis axis[3];   // X, Y, Z
    double sx = 1, sz = 1;
    double X(double x) const { return ((x - axis[0].min) / (axis[0].max - axis[0].min) - 0.5) * sx; }
    double Y(double y) const { return ((y - axis[1].min) / (axis[1].max - axis[1].min) - 0.5) * sx; }
    double Z(double z) const { return ((z - axis[2].min) / (axis[2].max - axis[2].min) - 0.5) * sz; }
    double Across(int k, double v) const { return k == 0 ? X(v) : k == 1 ? Y(v) : Z(v); }
    double lo() const { return -0.5 * sx; }
    double hi() const { return 0.5 * sx; }
    double zlo() const { return -0.5 * sz; }
    double zhi() const { return 0.5 * sz; }
};

// The tick values of an axis: from the drawn lower end by the step while not beyond the
// drawn upper end plus a tenth of a step.
std::vector<double> TicksOf(const SurfaceAxis& a)
{
    std::vector<double> ticks;
    for (long k = 0; k <= 1000; ++k) {
        const double t = a.lo + k * a.step;
        if (t > a.hi + 0.1 * a.step) break;
        ticks.push_back(t);
    }
    return ticks;
}

// The palette colour of v in [a, b] (grey when a = b), the entry kept within the palette.
void PaletteColour(const RGBColor* palette, double v, double a, double b, double alpha)
{
    if (a == b) {
        glColor4d(0.5, 0.5, 0.5, alpha);
        return;
    }
    const double t = (v - a) / (b - a) * 255;
    const int entry = std::isfinite(t) ? static_cast<int>(std::clamp(t, 0.0, 255.0)) : 0;
    const RGBColor& c = palette[entry];
    glColor4d(c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0, alpha);
}

void Quad(const double (*p)[3])
{
    glBegin(GL_QUADS);
    for (int k = 0; k < 4; ++k) glVertex3d(p[k][0], p[k][1], p[k][2]);
    glEnd();
}

void Segment(double x1, double y1, double z1, double x2, double y2, double z2)
{
    glBegin(GL_LINES);
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
    glEnd();
}

// ---- the projected tick records and anchors

struct SurfaceTick {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double value = 0;
};

struct SurfaceAnchor {
    int32_t x = 0, y = 0;
    bool set = false;
};

// Z corners in the order of their lists: (X lo, Y lo), (X hi, Y hi), (X lo, Y hi), (X hi, Y lo).
enum ZCorner { kLoLo = 0, kHiHi = 1, kLoHi = 2, kHiLo = 3 };

struct SurfaceProjections {
    std::vector<SurfaceTick> x, y, z[4];
    SurfaceAnchor xTitle[2];   // at Y lo, at Y hi
    SurfaceAnchor yTitle[2];   // at X hi, at X lo
    SurfaceAnchor zTitle[4];   // by corner
};

class SurfaceProjector {
public:
    explicit SurfaceProjector(ChartContext& context) : ctx(context) {}
    bool Point(double x, double y, double z, int32_t* px, int32_t* py)
    {
        return ctx.services.ProjectThreeDPointIntoPort(x, y, z, &ctx.chart.frame, px, py);
    }
    void Tick(std::vector<SurfaceTick>* list, const double* a, const double* b, double value)
    {
        SurfaceTick t;
        t.value = value;
        if (Point(a[0], a[1], a[2], &t.x1, &t.y1) && Point(b[0], b[1], b[2], &t.x2, &t.y2)) list->push_back(t);
    }
    void Anchor(SurfaceAnchor* anchor, double x, double y, double z) { anchor->set = Point(x, y, z, &anchor->x, &anchor->y); }

private:
    ChartContext& ctx;
};

void ProjectTheTicksAndAnchors(ChartContext& ctx, const SurfaceCube& c, SurfaceProjections* p)
{
    SurfaceProjector project(ctx);
    const double lo = c.lo(), hi = c.hi(), zlo = c.zlo(), zhi = c.zhi();
    for (double t : TicksOf(c.axis[0])) {
        const double x = c.X(t), a[3] = {x, zlo, hi}, b[3] = {x, zlo, lo};
        project.Tick(&p->x, a, b, t);
    }
    for (double t : TicksOf(c.axis[1])) {
        const double y = c.Y(t), a[3] = {lo, zlo, y}, b[3] = {hi, zlo, y};
        project.Tick(&p->y, a, b, t);
    }
    project.Anchor(&p->xTitle[0], 0, zlo, lo);
    project.Anchor(&p->xTitle[1], 0, zlo, hi);
    project.Anchor(&p->yTitle[0], hi, zlo, 0);
    project.Anchor(&p->yTitle[1], lo, zlo, 0);
    // First and second ends of each corner's Z ticks, as (X, Y) in cube units.
    const double ends[4][2][2] = {{{lo, hi}, {lo, lo}}, {{lo, hi}, {hi, hi}}, {{lo, lo}, {lo, hi}}, {{hi, hi}, {hi, lo}}};
    const std::vector<double> zTicks = TicksOf(c.axis[2]);
    for (int k = 0; k < 4; ++k)
        for (double t : zTicks) {
            const double z = c.Z(t), a[3] = {ends[k][0][0], z, ends[k][0][1]}, b[3] = {ends[k][1][0], z, ends[k][1][1]};
            project.Tick(&p->z[k], a, b, t);
        }
    const double corners[4][2] = {{lo, lo}, {hi, hi}, {lo, hi}, {hi, lo}};
    for (int k = 0; k < 4; ++k) project.Anchor(&p->zTitle[k], corners[k][0], (zlo + zhi) / 2, corners[k][1]);
}

// ---- the scene

void DrawTheWallsAndGrid(ChartContext& ctx, const SurfaceCube& c, double ry)
{
    const double lo = c.lo(), hi = c.hi(), zlo = c.zlo(), zhi = c.zhi();
    glColor4d(0.92, 0.92, 0.92, 1);
    const double floor[4][3] = {{lo - 0.01, zlo - 0.015, lo - 0.01}, {hi, zlo - 0.015, lo - 0.01},
                                {hi, zlo - 0.015, hi + 0.01}, {lo - 0.01, zlo - 0.015, hi + 0.01}};
    Quad(floor);
    glColor4d(0.99, 0.99, 0.99, 1);
    const double backY = ry <= 180 ? hi + 0.01 : lo - 0.01;
    const double back[4][3] = {{lo - 0.01, zlo - 0.01, backY}, {hi, zlo - 0.01, backY}, {hi, zhi + 0.01, backY},
                               {lo - 0.01, zhi + 0.01, backY}};
    Quad(back);
    const double sideX = (ry <= 90 || ry > 270) ? lo - 0.01 : hi + 0.01;
    const double side[4][3] = {{sideX, zlo - 0.01, lo}, {sideX, zlo - 0.01, hi + 0.01}, {sideX, zhi + 0.01, hi + 0.01},
                               {sideX, zhi + 0.01, lo}};
    Quad(side);
    const ThreeDAxisProperty& R = ctx.chart.threeDAxis;
    glColor4d(R.axisLineColour.red / 65535.0, R.axisLineColour.green / 65535.0, R.axisLineColour.blue / 65535.0, 1);
    ctx.services.BXglSetLineWidth(1);
    const double wallY = ry <= 180 ? hi : lo, wallX = (ry <= 90 || ry > 270) ? lo : hi;
    for (double t : TicksOf(c.axis[0])) {
        const double x = c.X(t);
        Segment(x, zlo, lo, x, zlo, hi);
        Segment(x, zlo, wallY, x, zhi, wallY);
    }
    for (double t : TicksOf(c.axis[1])) {
        const double y = c.Y(t);
        Segment(lo, zlo, y, hi, zlo, y);
        Segment(wallX, zlo, y, wallX, zhi, y);
    }
    for (double t : TicksOf(c.axis[2])) {
        const double z = c.Z(t);
        Segment(lo, z, wallY, hi, z, wallY);
        Segment(wallX, z, lo, wallX, z, hi);
    }
}

void DrawTheBoxEdges(ChartContext& ctx, const SurfaceCube& c, double ry)
{
    const ThreeDAxisProperty& R = ctx.chart.threeDAxis;
    glColor4d(R.axisLineColour.red / 65535.0, R.axisLineColour.green / 65535.0, R.axisLineColour.blue / 65535.0, 1);
    ctx.services.BXglSetLineWidth(R.axisLineWidth);
    const double lo = c.lo(), hi = c.hi(), zlo = c.zlo(), zhi = c.zhi();
    Segment(lo, zlo, lo, hi, zlo, lo);
    Segment(hi, zlo, lo, hi, zlo, hi);
    Segment(hi, zlo, hi, lo, zlo, hi);
    Segment(lo, zlo, hi, lo, zlo, lo);
    const int top = SurfaceTopEdges(ry);
    if (top & 1) Segment(lo, zhi, lo, hi, zhi, lo);
    if (top & 2) Segment(hi, zhi, lo, hi, zhi, hi);
    if (top & 4) Segment(lo, zhi, hi, hi, zhi, hi);
    if (top & 8) Segment(lo, zhi, lo, lo, zhi, hi);
    if (ry <= 90 || ry > 180) Segment(lo, zlo, lo, lo, zhi, lo);
    if (ry > 90) Segment(hi, zlo, lo, hi, zhi, lo);
    if (ry <= 180 || ry > 270) Segment(lo, zlo, hi, lo, zhi, hi);
    if (ry <= 270) Segment(hi, zlo, hi, hi, zhi, hi);
}

// The translucent X-Y plane at height h (data units) in the colour of the Z minimum.
void DrawThePlane(ChartContext& ctx, const SurfaceCube& c, double h, double alpha)
{
    if (ctx.services.HasTheApplication() && ctx.output == ChartOutput::Screen) {
        char number[128] = {}, text[192] = {};
        ctx.services.DFPtoCharString(h, number, sizeof number);
        std::snprintf(text, sizeof text, "Z-value of XY plane: %s", number);
        ctx.services.ShowDFPSliderRealWorldValue(4, text);
    }
    PaletteColour(ctx.chart.zMapColours, c.axis[2].min, c.axis[2].min, c.axis[2].max, alpha);
    const double y = c.Z(h), lo = c.lo() - 0.01, hi = c.hi() + 0.01;
    const double plane[4][3] = {{lo, y, lo}, {hi, y, lo}, {hi, y, hi}, {lo, y, hi}};
    Quad(plane);
}

// ---- the text over the image

long Whole(double value)
{
    return std::isfinite(value) ? static_cast<long>(std::trunc(std::clamp(value, -1e9, 1e9))) : 0;
}

// A tick value's text in the axis's format: the record's own for a fixed range, else the
// axis variable's.
void SurfaceTickText(ChartContext& ctx, ThreeDAxisProperty* R, int k, double value, char* text, size_t size)
{
    text[0] = 0;
    ChartServices& app = ctx.services;
    if (!app.HasTheApplication()) {
        std::snprintf(text, size, "%g", value);
        return;
    }
    if (R->edited[k]) {
        app.NumberFormat().SetFloatingFormat(GetNumericFormatFromVariableFormatRec(&R->numberFormat[k]),
                               static_cast<int>(R->numberFormat[k].decimals), 2);
    } else if (ctx.chart.dataView && ctx.chart.picks[k] >= 0) {
        ctx.chart.dataView->SetDFPFormatForVariable(ctx.chart.picks[k]);
    }
    app.DFPtoCharString(value, text, size);
    ThreeDAxisLabelSettings& ls = R->axis[k];
    PolishLabelnumbersAccordingToAxisSetting(&R->numberFormat[k], ls.labelFlags[0], ls.labelFlags[5], ls.labelFlags[4],
                                             ls.labelFlags[1], ls.labelFlags[2], ls.prefix, ls.labelFlags[3], ls.suffix,
                                             text, size);
}

// The label ends of the first and last tick as the axis's region, for the active chart on
// screen only.
void RegisterTheSurfaceAxisRegion(ChartContext& ctx, const std::vector<SurfaceTick>& list, bool firstEnd)
{
    if (list.empty() || !ctx.services.HasTheApplication() || ctx.output != ChartOutput::Screen ||
        !ctx.services.TheChartBeingDrawnIsTheActiveChart())
        return;
    const SurfaceTick &a = list.front(), &b = list.back();
    const int32_t ax = firstEnd ? a.x1 : a.x2, ay = firstEnd ? a.y1 : a.y2, bx = firstEnd ? b.x1 : b.x2,
                  by = firstEnd ? b.y1 : b.y2;
    TextBoxStructure region{};
    region.type = 20;
    const int32_t xs[4] = {ax, bx, bx, ax}, ys[4] = {ay - 10, by - 10, by + 10, ay + 10};
    for (int k = 0; k < 4; ++k) {
        region.cornerX[k] = xs[k];
        region.cornerY[k] = ys[k];
    }
    ctx.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

// One row of the X and Y label table: the label angle's turn and wrap, the end the text is
// anchored at, whether the text ends there, the title anchor, the two offset signs and the
// title angle's turn.
struct LabelRow {
    double turn;
    bool wrap;
    bool secondEnd;
    bool endsAtPen;
    int anchor;      // index into the axis's title anchors
    int offsetSign;
    int halfSign;
    double titleTurn;
};

void PickTheLabelRows(double ry, LabelRow* x, LabelRow* y)
{
    if (ry <= 90) {
        *x = {-180, true, true, true, 0, -1, -1, 0};
        *y = {0, false, true, false, 0, +1, +1, -180};
    } else if (ry <= 180) {
        *x = {0, true, true, false, 0, +1, -1, 0};
        *y = {0, false, false, true, 1, -1, -1, 0};
    } else if (ry <= 270) {
        *x = {0, true, false, true, 1, -1, +1, -180};
        *y = {-180, false, false, false, 1, +1, -1, 0};
    } else {
        *x = {-180, true, false, false, 1, +1, +1, -180};
        *y = {-180, false, true, true, 0, -1, +1, -180};
    }
}

void DrawTheAxisLabels(ChartContext& ctx, GraphicsPort* port, int k, const std::vector<SurfaceTick>& list,
                       const std::vector<SurfaceTick>& other, const SurfaceAnchor* anchors, const LabelRow& row,
                       bool labelFlag)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    RegisterTheSurfaceAxisRegion(ctx, list, !row.secondEnd);
    UseTheWallLabelFont(port, R);
    int widest = 0;
    double lastAngle = 0;
    std::vector<crowding3d::EdgeRunLabel> labels;
    for (const SurfaceTick& t : list) {
        double a = static_cast<double>(port->GetAngleFromPoints(t.x1, t.y1, t.x2, t.y2)) + row.turn;
        if (row.wrap && a < 0) a += 360;
        lastAngle = a;
        if (R->showLabels && labelFlag) {
            char text[512];
            SurfaceTickText(ctx, R, k, t.value, text, sizeof text);
            labels.push_back({row.secondEnd ? t.x2 : t.x1, row.secondEnd ? t.y2 : t.y1, a, text});
        } else {
            widest = std::max(widest, port->GetStringWidth("A"));
        }
    }
    std::vector<crowding3d::TextBox> written;
    if (!labels.empty())
        widest = std::max(widest, crowding3d::WriteTheUncrowdedEdgeRun(port, labels, 1, row.endsAtPen, &written));
    if (!R->showTitles || !labelFlag || other.empty() || list.empty()) return;
    const SurfaceAnchor& anchor = anchors[row.anchor];
    const char* title = ctx.chart.dataView ? ctx.chart.dataView->GetPointerToVariableName(ctx.chart.picks[k]) : nullptr;
    if (!anchor.set || !title || !title[0]) return;
    const SurfaceTick& f = other.front();
    const double t = static_cast<double>(port->GetAngleFromPoints(f.x1, f.y1, f.x2, f.y2));
    UseTheWallTitleFont(port, R);
    const double d = widest + 2.0 * port->GetStringHeight(title), half = port->GetStringWidth(title) / 2.0;
    // The title starts d beyond the anchor along the labels' angle and half its width back
    // along the other edge's, each step in whole pixels.
    const double a = lastAngle * M_PI / 180, b = t * M_PI / 180;
    const double x = anchor.x + Whole(row.offsetSign * std::cos(a) * d) + Whole(row.halfSign * std::cos(b) * half);
    const double y = anchor.y + Whole(-row.offsetSign * std::sin(a) * d) + Whole(-row.halfSign * std::sin(b) * half);
    // Seen from low down the labels lie along the edge's own line, where the distance from
    // the edge does not clear them: the title then stands off across its writing, away from
    // the box.
    crowding3d::WriteTheTitleClearOf(port, title, x, y, t + row.titleTurn, row.offsetSign * std::cos(a),
                                     -row.offsetSign * std::sin(a), written);
}

void DrawTheZLabels(ChartContext& ctx, GraphicsPort* port, const std::vector<SurfaceTick>& list, const SurfaceAnchor& anchor,
                    bool left, bool labelFlag, bool skipFirst)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    RegisterTheSurfaceAxisRegion(ctx, list, false);
    UseTheWallLabelFont(port, R);
    int widest = 0;
    std::vector<crowding3d::ZRunLabel> labels;
    for (size_t i = skipFirst ? 1 : 0; i < list.size(); ++i) {
        const SurfaceTick& t = list[i];
        if (R->showLabels && labelFlag) {
            char text[512];
            SurfaceTickText(ctx, R, 2, t.value, text, sizeof text);
            labels.push_back({t.x2, t.y2, text});
        } else {
            widest = std::max(widest, port->GetStringWidth("A"));
        }
    }
    if (!labels.empty()) widest = std::max(widest, crowding3d::WriteTheUncrowdedZRun(port, labels, left));
    const char* title = ctx.chart.dataView ? ctx.chart.dataView->GetPointerToVariableName(ctx.chart.picks[2]) : nullptr;
    if (!R->showTitles || !labelFlag || !anchor.set || !title || !title[0]) return;
    UseTheWallTitleFont(port, R);
    const int height = port->GetStringHeight(title), half = port->GetStringWidth(title) / 2;
    port->MoveTo(anchor.x, anchor.y);
    port->moveR(left ? -(height + widest) : 2 * height + widest, half);
    port->DrawCharStrAngle(title, 90);
}

void DrawTheSurfaceText(ChartContext& ctx, GraphicsPort* port, const SurfaceProjections& p, double ry, bool labelFlag,
                        const SurfaceCube& c)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    LabelRow xRow{}, yRow{};
    PickTheLabelRows(ry, &xRow, &yRow);
    DrawTheAxisLabels(ctx, port, 0, p.x, p.y, p.xTitle, xRow, labelFlag);
    DrawTheAxisLabels(ctx, port, 1, p.y, p.x, p.yTitle, yRow, labelFlag);
    int leftCorner = kLoLo, rightCorner = kHiHi;
    if (ry > 90 && ry <= 180) leftCorner = kLoHi, rightCorner = kHiLo;
    else if (ry > 180 && ry <= 270) leftCorner = kHiHi, rightCorner = kLoLo;
    else if (ry > 270) leftCorner = kHiLo, rightCorner = kLoHi;
    const bool skipFirst = c.axis[2].lo == c.axis[2].min;
    if (R->zAnnotationAtFirstEdge)
        DrawTheZLabels(ctx, port, p.z[leftCorner], p.zTitle[leftCorner], true, labelFlag, skipFirst);
    if (R->zAnnotationAtSecondEdge)
        DrawTheZLabels(ctx, port, p.z[rightCorner], p.zTitle[rightCorner], false, labelFlag, skipFirst);
    port->EndDrawing();
}

void DrawTheSelectionHighlights(ChartContext& ctx, GraphicsPort* port, ShortXYVectorWithDataPointer* hits)
{
    if (!hits) return;
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
    for (int32_t e = 0; e < hits->HowMany(); ++e) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        if (!o || !IsSelected(o)) continue;
        const Rect r{static_cast<int16_t>(vv - 4), static_cast<int16_t>(h - 4), static_cast<int16_t>(vv + 4),
                     static_cast<int16_t>(h + 4)};
        port->PaintCircleWithFixedTransparency(&r);
    }
    port->EndDrawing();
}

void DrawTheSurfaceLegend(ChartContext& ctx, GraphicsPort* port, const SurfaceCube& c, double cmin, double cmax, int colourBy,
                          long colourVariable)
{
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    const char* name = ctx.chart.dataView && colourVariable >= 0
                           ? ctx.chart.dataView->GetPointerToVariableName(colourVariable)
                           : nullptr;
    ContourColourBar bar;
    bar.valueMin = colourBy ? cmin : c.axis[2].min;
    bar.valueMax = colourBy ? cmax : c.axis[2].max;
    bar.rangeMin = c.axis[2].min;
    bar.rangeMax = c.axis[2].max;
    bar.logarithmic = ctx.chart.colorLegend.kind < 0;
    bar.header = name && name[0] ? name : "Color Code";
    bar.sizing = ctx.chart.threeDAxis.title[2];
    bar.formatVariable = colourVariable;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    DrawTheContourColourBar(ctx, port, bar);
    port->EndDrawing();
}

double ViewValue(ChartContext& ctx, int which, double fallback)
{
    const double value = ThreeDViewValue(ctx, which);
    return std::isfinite(value) ? value : fallback;
}

}  // namespace
}  // namespace surface_chart

using namespace surface_chart;

// ---- the contour lines of one triangle

void surface_chart::ContourTriangle(double x1, double y1, double z1, double x2, double y2, double z2, double x3,
                                    double y3, double z3, double* levels, int n, double offset)
{
    const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3}, s[3] = {z1, z2, z3};
    CutTheTriangleAtTheLevels(x, y, s, levels, n, [offset](double xa, double ya, double xb, double yb, double L) {
        Segment(xa, L + offset, ya, xb, L + offset, yb);
    });
}

void surface_chart::ContourTriangleZonZPlane(double x1, double y1, double c1, double x2, double y2, double c2,
                                             double x3, double y3, double c3, double* levels, int n, double height)
{
    const double x[3] = {x1, x2, x3}, y[3] = {y1, y2, y3}, s[3] = {c1, c2, c3};
    const double lifted = height + 0.005;
    CutTheTriangleAtTheLevels(x, y, s, levels, n, [lifted](double xa, double ya, double xb, double yb, double) {
        Segment(xa, lifted, ya, xb, lifted, yb);
    });
}

// ---- the renderer

void XYTriDrawTheThreedSurfaceMatrixNewUsingTheDefinedPipelineList(ChartContext& ctx, DefinedDataArrays** sets,
                                                                   long count, GraphicsPort* port, double xmin,
                                                                   double xmax, double ymin, double ymax, double zmin,
                                                                   double zmax, double cmin, double cmax, int colourBy)
{
    ChartServices& sv = ctx.services;
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    // 1, 2: the axis formats and the OpenGL state.
    sv.InsertVariableSpecificPropertiesFor3DAxisIfAvailable(R);
    glClearColor(1, 1, 1, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CW);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDisable(GL_LIGHTING);

    // 3 to 6: the ranges.
    const double dataMin[3] = {xmin, ymin, zmin}, dataMax[3] = {xmax, ymax, zmax};
    SurfaceAxis automatic[3];
    AutoAxis autoAxis;
    for (int k = 0; k < 3; ++k) {
        SurfaceAxis& a = automatic[k];
        autoAxis.get_autorange(dataMin[k], dataMax[k], &a.min, &a.max, &a.step);
        a.lo = a.min;
        a.hi = a.max;
    }
    BXVirtualDataBase* view = ctx.chart.dataView;
    char* names[3] = {};
    for (int k = 0; k < 3 && view; ++k) names[k] = view->GetPointerToVariableName(ctx.chart.picks[k]);
    if (names[0] && names[1] && names[2] && sv.HasTheApplication())
        sv.CheckThreeDAxisParametersAndPolulateIfRequired(
            R, automatic[0].min, automatic[1].min, automatic[2].min, automatic[0].max, automatic[1].max,
            automatic[2].max, automatic[0].step, automatic[1].step, automatic[2].step, xmin, ymin, zmin, xmax, ymax,
            zmax, names[0], names[1], names[2], 0);
    SurfaceCube cube;
    for (int k = 0; k < 3; ++k) cube.axis[k] = ResolveTheAxis(R, k, dataMin[k], dataMax[k], automatic[k]);
    double legendMin = 0, legendMax = 0;
    int legendKind = 0, logarithmic = 0;
    if (GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras, &legendMin,
                                                          &legendMax, &legendKind, &logarithmic) &&
        (legendKind == 2 || legendKind == 3)) {
        if (colourBy) {
            cmin = std::min(cmin, legendMin);
            cmax = std::max(cmax, legendMax);
        } else {
            SurfaceAxis& z = cube.axis[2];
            z.min = std::min(z.min, legendMin);
            z.max = std::max(z.max, legendMax);
            z.lo = R->zStart = R->zMinimum = z.min;
            z.hi = R->zStop = R->zMaximum = z.max;
            R->edited[2] = 0;
        }
    }
    for (SurfaceAxis& a : cube.axis) KeepTheAxisDrawable(&a);

    // 7: the cube and the label flag.
    cube.sx = ViewValue(ctx, kThreeDXYScaling, 1);
    cube.sz = ViewValue(ctx, kThreeDZScaling, 1);
    const bool labelFlag = cube.sx <= 1.35 && cube.sz <= 1.35 && cube.sx * cube.sz <= 1.4;
    const double rx = ViewValue(ctx, kThreeDElevation, 0), ry = ViewValue(ctx, kThreeDAzimuth, 0),
                 rz = ViewValue(ctx, kThreeDRoll, 0);
    const bool drawAxes = ctx.chart.integerSettings[kDrawTheThreeDAxesSetting] != 0;
    const bool drawPlane = ctx.chart.integerSettings[kDrawTheXYPlaneSetting] != 0;
    const double translucent = 1 - std::clamp(*ctx.pass.xyPlaneTransparency, 0, 100) * 0.01;

    // 8, 9: the lists and the view.
    SurfaceProjections projections;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    LoadTheThreeDViewRotation(rx, ry, rz);
    // 10: blending and smooth lines.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);

    // 11: the Z band table in cube units. A stored colour step outside 1 to 256 counts as 16.
    const int colourStep = SurfaceColourStep(ctx.chart.contour.surfaceIntervalA);
    double zBands[264] = {};
    const int zLevels = SurfaceBandBoundaries(cube.axis[2].min, cube.axis[2].max, colourStep, zBands);
    for (int j = 0; j <= zLevels; ++j) zBands[j] = cube.Z(zBands[j]);

    // 12, 13: the hit list and the colour variable.
    long total = 0;
    for (long k = 0; k < count; ++k)
        if (sets[k]) total += sets[k]->GetNumberOfDefinedObjects();
    // Straight into the window (the live redraw) no point is placed for clicks, and the
    // places of the last full drawing no longer match the turned picture: the screen has
    // no hit list until the next full drawing.
    const bool offscreen = sv.OpenGLContextKind() != kThreeDWindowContext;
    const ChartOutput output = ctx.output;
    if (!offscreen) sv.DiscardTheScreenHitList(output);
    ShortXYVectorWithDataPointer* hits = offscreen ? sv.TheChartHitList(total, output) : nullptr;
    if (offscreen && !hits) SendCharMessage("@ mem ty 9l");
    long colourVariable = -1;
    for (long k = 0; k < count && colourVariable < 0; ++k)
        if (sets[k] && sets[k]->GetNumberOfDefinedVariables() == 4 && sets[k]->GetDefinedVariableNameIndicesInVirt())
            colourVariable = sets[k]->GetDefinedVariableNameIndicesInVirt()[3];

    // 14: walls and grid.
    if (drawAxes) DrawTheWallsAndGrid(ctx, cube, ry);

    // 15: the order, lowest surfaces first where every slot holds a set.
    std::vector<long> order(static_cast<size_t>(std::max(count, 0L)));
    std::iota(order.begin(), order.end(), 0L);
    const bool sorted = std::all_of(order.begin(), order.end(), [&](long k) { return sets[k] != nullptr; });
    if (sorted)
        std::stable_sort(order.begin(), order.end(), [&](long a, long b) {
            return sets[a]->GetActualMinValues()[2] < sets[b]->GetActualMinValues()[2];
        });

    // 16: the sets.
    const int contourMode = sv.GetPallettesPopupMenuValue(0);
    const int lineWidth = ctx.chart.contour.surfaceThicknessA == 255 ? 1 : ctx.chart.contour.surfaceThicknessA;
    const RGBColor& lineColour = ctx.chart.contour.colours[8];
    bool planeDrawn = false;
    for (long k : order) {
        DefinedDataArrays* set = sets[k];
        if (!set) continue;
        const long n = set->GetNumberOfDefinedObjects();
        const bool four = set->GetNumberOfDefinedVariables() == 4;
        double** arrays = set->GetDefinedDFPArrays();
        const double* lo = set->GetActualMinValues();
        const double* hi = set->GetActualMaxValues();
        if (!arrays || !lo || !hi) continue;
        if (colourVariable < 0 && set->GetDefinedVariableNameIndicesInVirt())
            colourVariable = set->GetDefinedVariableNameIndicesInVirt()[2];
        // The triangulation renews the arrays' records: the set's height is kept here.
        const double setZ = lo[2];
        const bool flat = sorted && lo[2] == hi[2];
        const double alpha = flat ? translucent : 1.0;
        if (flat && !planeDrawn) {
            const double h = cube.axis[2].min + (cube.axis[2].max - cube.axis[2].min) * ViewValue(ctx, kThreeDPlanePosition, 0);
            if (drawPlane && h < setZ) {
                DrawThePlane(ctx, cube, h, translucent);
                planeDrawn = true;
            }
        }
        // c: where each point lands, for clicks and highlights.
        if (hits) {
            ObjectParameters** objects = set->GetTheObjectList();
            int32_t* index = set->GetDefinedArrayIndex();
            for (long j = 0; j < n; ++j) {
                int32_t px = 0, py = 0;
                if (!sv.ProjectThreeDPointIntoPort(cube.X(arrays[0][j]), cube.Z(arrays[2][j]), cube.Y(arrays[1][j]),
                                                &ctx.chart.frame, &px, &py))
                    continue;
                if (!hits->AddNewPair(std::clamp(px, -32000, 32767), std::clamp(py, -32000, 32767),
                                      static_cast<int32_t>(j), index ? index[j] : static_cast<int32_t>(j),
                                      objects ? objects[j] : nullptr))
                    SendCharMessage("could not add pair");
            }
        }
        // d, e: the triangles, coloured per corner.
        if (!TriangulateTheChartArrays(set)) continue;
        arrays = set->GetDefinedDFPArrays();
        const double *X = arrays[0], *Y = arrays[1], *Z = arrays[2], *C = four ? arrays[3] : nullptr;
        const DefinedTriangleCorners* corners = set->GetTriangleCornerList();
        const long triangles = set->GetNumberOfTriangles();
        double a = cube.axis[2].min, b = cube.axis[2].max;
        if (colourBy) a = cmin, b = cmax;
        glBegin(GL_TRIANGLES);
        for (long t = 0; t < triangles; ++t)
            for (int e = 0; e < 3; ++e) {
                const int32_t i = corners->corner[e][t];
                if (C) PaletteColour(ctx.chart.zMapColours, C[i], cmin, cmax, alpha);
                else PaletteColour(ctx.chart.zMapColours, Z[i], a, b, alpha);
                glVertex3d(cube.X(X[i]), cube.Z(Z[i]), cube.Y(Y[i]));
            }
        glEnd();
        // f: the colour variable's bands.
        double cBands[264] = {};
        const int cLevels = four ? SurfaceBandBoundaries(cmin, cmax, colourStep, cBands) : 0;
        // g: the contour lines.
        if (contourMode < 2) continue;
        sv.BXglSetLineWidth(lineWidth);
        glColor4d(lineColour.red / 65535.0, lineColour.green / 65535.0, lineColour.blue / 65535.0, alpha);
        const bool onThePlane = flat && four && contourMode >= 3;
        const bool ofZ = contourMode == 2 || (contourMode >= 4 && !(flat && four));
        for (long t = 0; t < triangles && (onThePlane || ofZ); ++t) {
            const int32_t p = corners->corner[0][t], q = corners->corner[1][t], r = corners->corner[2][t];
            if (onThePlane)
                surface_chart::ContourTriangleZonZPlane(cube.X(X[p]), cube.Y(Y[p]), C[p], cube.X(X[q]), cube.Y(Y[q]), C[q],
                                         cube.X(X[r]), cube.Y(Y[r]), C[r], cBands, cLevels, cube.Z(setZ));
            else
                surface_chart::ContourTriangle(cube.X(X[p]), cube.Y(Y[p]), cube.Z(Z[p]), cube.X(X[q]), cube.Y(Y[q]), cube.Z(Z[q]),
                                cube.X(X[r]), cube.Y(Y[r]), cube.Z(Z[r]), zBands, zLevels, 0.005);
        }
        sv.BXglSetLineWidth(1);
    }
    // 17: the plane after every set when none came before one.
    if (drawPlane && !planeDrawn)
        DrawThePlane(ctx, cube,
                     cube.axis[2].min + (cube.axis[2].max - cube.axis[2].min) * ViewValue(ctx, kThreeDPlanePosition, 0),
                     translucent);
    // 18, 19: the box edges, then the positions of the ticks and titles.
    if (drawAxes) {
        DrawTheBoxEdges(ctx, cube, ry);
        // Only a drawing that writes the text needs its places.
        if (port) ProjectTheTicksAndAnchors(ctx, cube, &projections);
    }
    // 20: the image into the pane.
    if (!offscreen) {
        sv.GLFinish();
        glFinish();
    } else {
        glFinish();
        sv.CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&ctx.chart.frame, port);
    }
    // 21: the text, the highlights and the legend.
    if (port) {
        if (drawAxes) DrawTheSurfaceText(ctx, port, projections, ry, labelFlag, cube);
        DrawTheSelectionHighlights(ctx, port, hits);
        DrawTheSurfaceLegend(ctx, port, cube, cmin, cmax, colourBy, colourVariable);
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    if (hits) sv.ReleaseTheChartHitList(hits);
}

// ---- the drawers

namespace surface_chart {
namespace {

// Ends a drawing the renderer did not end: the offscreen context goes.
struct SurfaceContextRelease {
    ChartContext& ctx;
    ~SurfaceContextRelease() { EndTheThreeDDrawingIfTheCoreDidNot(ctx); }
};

// The chart from the viewer's lists (Z list 2, colour list 3, check box 2) onto port, or,
// without one, straight into the window context that the live redraw made current. A
// selection or data that makes no chart shows its pane condition instead.
void DrawTheSurfaceFromTheLists(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    ChartServices& sv = ctx.services;
    long colourCount = 0, zCount = 0;
    std::unique_ptr<long[]> colourList(sv.GetViewerToolsSelectionList(3, &colourCount));
    const bool colourBy = sv.GetPallettesCheckBoxValue(2) == 1;
    std::unique_ptr<long[]> zList(sv.GetViewerToolsSelectionList(2, &zCount));
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (zList && zCount > 0 && view) {
        std::vector<int32_t> picks(zList.get(), zList.get() + zCount);
        if (view->DateOrTimeInSelectionList(picks.data(), zCount)) {
            *ctx.pass.paneProblemKind = 1;
            sv.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
            return;
        }
    }
    if (!zList) {
        sv.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    const int32_t x = ctx.chart.picks[0], y = ctx.chart.picks[1];
    if (x < 0 || y < 0 || zCount <= 0) {
        sv.DrawViewerGraphPaneTips(x >= 0 && x == y ? PaneXEqualsYSelections : PaneInsufficientSelections, port);
        return;
    }
    if (x == y) {
        sv.DrawViewerGraphPaneTips(PaneXEqualsYSelections, port);
        return;
    }
    if (!sv.OKToUseSelectedVariablesForChart()) {
        sv.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    if (port) sv.MoveThePortOntoTheChart(port, output);
    SurfaceChartSets gathered = GatherTheSurfaceChartSets(ctx, zList.get(), zCount, colourList.get(), colourCount, colourBy);
    if (gathered.kept == 0) {
        sv.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    std::unique_ptr<GraphicsPort> copy;
    if (port) {
        copy.reset(new (std::nothrow) GraphicsPort(port));
        if (!copy) return;
    }
    std::vector<DefinedDataArrays*> slots = gathered.Slots();
    XYTriDrawTheThreedSurfaceMatrixNewUsingTheDefinedPipelineList(
        ctx, slots.data(), static_cast<long>(slots.size()), copy.get(), gathered.xmin, gathered.xmax, gathered.ymin,
        gathered.ymax, gathered.zmin, gathered.zmax, gathered.cmin, gathered.cmax, gathered.colourBy);
}

}  // namespace

void DrawTheSurfaceBody(ChartContext& ctx, GraphicsPort* port)
{
    if (!ctx.services.CheckIfWeNeedToInitializeContext(kThreeDOffscreenContext)) return;
    const SurfaceContextRelease release{ctx};
    DrawTheSurfaceFromTheLists(ctx, port, ctx.output);
}


void DrawTheSurfaceChartIntoTheWindow(ChartContext& context)
{
    if (context.services.OpenGLContextKind() != kThreeDWindowContext) return;
    DrawTheSurfaceFromTheLists(context, nullptr, ChartOutput::Screen);
}

}  // namespace surface_chart

