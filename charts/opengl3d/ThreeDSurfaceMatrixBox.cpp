// The axis box of the 3-D surface matrix chart (18): the opaque floor and walls on the far
// sides of the box as the azimuth turns it, the grid lines on them, the box edges without
// the front vertical one, the tick anchors projected while the scene is still in OpenGL,
// and, once the image is in the pane, the tick labels and titles as text along the
// projected directions of the axes.
#include "charts/opengl3d/ThreeDSurfaceMatrix.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "app/application/ApplicationNumberFormat.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/opengl3d/ThreeDLabelCrowding.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace surface_matrix {

int MatrixQuadrant(double a)
{
    return a <= 90 ? 1 : a <= 180 ? 2 : a <= 270 ? 3 : 4;
}

bool MatrixBoxFits(double S, double H)
{
    return S <= 1.35 && H <= 1.35 && S * H <= 1.4;
}

namespace {

constexpr long kMostGridLines = 2000;

}  // namespace

std::vector<double> MatrixGridPositions(const MatrixAxis& a, double length)
{
    std::vector<double> places;
    const double span = a.max - a.min;
    if (!(span > 0) || !std::isfinite(span) || !(a.step > 0) || !std::isfinite(a.step) || !(a.first <= a.last))
        return places;
    const double spacing = length * a.step / span;
    const double first = length * (a.first - a.min) / span - length / 2;
    const double last = length * (a.last - a.min) / span - length / 2 + 0.1 * spacing;
    for (long k = 0; k < kMostGridLines; ++k) {
        const double place = first + k * spacing;
        if (!(place <= last)) break;
        places.push_back(place);
    }
    return places;
}

namespace {

void Line(double x1, double y1, double z1, double x2, double y2, double z2)
{
    glBegin(GL_LINES);
    glVertex3d(x1, y1, z1);
    glVertex3d(x2, y2, z2);
    glEnd();
}

void Wall(double grey, double nx, double ny, double nz, const double (*corners)[3])
{
    glColor3d(grey, grey, grey);
    glBegin(GL_QUADS);
    glNormal3d(nx, ny, nz);
    for (int k = 0; k < 4; ++k) glVertex3d(corners[k][0], corners[k][1], corners[k][2]);
    glEnd();
}

void AxisColour(ChartContext& ctx)
{
    double r = 0, g = 0, b = 0;
    GetRGBColorInNullToUnity(&ctx.chart.threeDAxis.axisLineColour, &r, &g, &b);
    glColor3d(r, g, b);
}

void ProjectTheAnchors(ChartContext& ctx, const MatrixBox& box, const std::vector<double>& xs, const std::vector<double>& zs,
                       const std::vector<double>& ys, MatrixTickAnchors* out)
{
    const double s = box.S / 2, h = box.H / 2;
    const MatrixRanges& r = box.ranges;
    auto point = [&](double x, double y, double z, int32_t* px, int32_t* py) {
        return ctx.services.ProjectThreeDPointIntoPort(x, y, z, &ctx.chart.frame, px, py);
    };
    auto tick = [&](std::vector<MatrixTick>* list, const double* p1, const double* p2, double value) {
        MatrixTick t;
        t.value = value;
        if (point(p1[0], p1[1], p1[2], &t.x1, &t.y1) && point(p2[0], p2[1], p2[2], &t.x2, &t.y2)) list->push_back(t);
    };
    auto anchor = [&](MatrixAnchor* a, double x, double y, double z) { a->set = point(x, y, z, &a->x, &a->y); };
    for (size_t k = 0; k < xs.size(); ++k) {
        const double p1[3] = {xs[k], -h, s}, p2[3] = {xs[k], -h, -s};
        tick(&out->x, p1, p2, r.x.first + k * r.x.step);
    }
    anchor(&out->xFront, 0, -h, -s);
    anchor(&out->xBack, 0, -h, s);
    for (size_t k = 0; k < zs.size(); ++k) {
        const double p1[3] = {-s, -h, zs[k]}, p2[3] = {s, -h, zs[k]};
        tick(&out->y, p1, p2, r.y.first + k * r.y.step);
    }
    anchor(&out->yRight, s, -h, 0);
    anchor(&out->yLeft, -s, -h, 0);
    // P1 and P2 of each edge's Z ticks as (x, z); P2 lies on the edge.
    const double ends[4][2][2] = {{{-s, s}, {-s, -s}}, {{-s, s}, {s, s}}, {{-s, -s}, {-s, s}}, {{s, s}, {s, -s}}};
    for (int e = 0; e < 4; ++e) {
        for (size_t k = 0; k < ys.size(); ++k) {
            const double p1[3] = {ends[e][0][0], ys[k], ends[e][0][1]}, p2[3] = {ends[e][1][0], ys[k], ends[e][1][1]};
            tick(&out->z[e], p1, p2, r.z.first + k * r.z.step);
        }
        anchor(&out->zEdge[e], ends[e][1][0], 0, ends[e][1][1]);
    }
}

}  // namespace

void DrawTheMatrixAxisBox(ChartContext& ctx, const MatrixBox& box, int edges, bool opaque, MatrixTickAnchors* anchors)
{
    const double s = box.S / 2, h = box.H / 2, a = box.azimuth;
    const int q = MatrixQuadrant(a);
    ctx.services.BXglSetLineWidth(1);
    // The floor (with "Edges:" 3 only) and the two walls on the far sides.
    if (opaque) {
        if (edges == 3) {
            const double y = -h - 0.015;
            const double floor[4][3] = {{-s - 0.01, y, -s - 0.01}, {s, y, -s - 0.01}, {s, y, s + 0.01}, {-s - 0.01, y, s + 0.01}};
            Wall(0.92, 0, -1, 0, floor);
        }
        const double zb = q <= 2 ? s + 0.01 : -s - 0.01;
        const double back[4][3] = {{-s - 0.01, -h - 0.01, zb}, {s, -h - 0.01, zb}, {s, h + 0.01, zb}, {-s - 0.01, h + 0.01, zb}};
        Wall(0.95, 0, 0, -1, back);
        const double xs = q == 1 || q == 4 ? -s - 0.01 : s + 0.01;
        const double side[4][3] = {{xs, -h - 0.01, -s}, {xs, -h - 0.01, s + 0.01}, {xs, h + 0.01, s + 0.01}, {xs, h + 0.01, -s}};
        Wall(0.95, 1, 0, 0, side);
    }
    // The grids on the floor and the two walls.
    AxisColour(ctx);
    ctx.services.BXglSetLineWidth(1);
    const std::vector<double> gx = MatrixGridPositions(box.ranges.x, box.S), gz = MatrixGridPositions(box.ranges.y, box.S),
                              gy = MatrixGridPositions(box.ranges.z, box.H);
    if (edges == 3) {
        for (double x : gx) Line(x, -h, s, x, -h, -s);
        for (double z : gz) Line(-s, -h, z, s, -h, z);
    }
    const double wallZ = q <= 2 ? s : -s, wallX = q == 1 || q == 4 ? -s : s;
    for (double x : gx) Line(x, -h, wallZ, x, h, wallZ);
    for (double y : gy) Line(-s, y, wallZ, s, y, wallZ);
    for (double z : gz) Line(wallX, -h, z, wallX, h, z);
    for (double y : gy) Line(wallX, y, -s, wallX, y, s);
    // The edges: the bottom, the two top edges at the back, the vertical edges but the front.
    AxisColour(ctx);
    ctx.services.BXglSetLineWidth(ctx.chart.threeDAxis.axisLineWidth);
    Line(-s, -h, -s, s, -h, -s);
    Line(s, -h, -s, s, -h, s);
    Line(s, -h, s, -s, -h, s);
    Line(-s, -h, s, -s, -h, -s);
    const int top = surface_chart::SurfaceTopEdges(a);
    if (top & 1) Line(-s, h, -s, s, h, -s);
    if (top & 2) Line(s, h, -s, s, h, s);
    if (top & 4) Line(s, h, s, -s, h, s);
    if (top & 8) Line(-s, h, s, -s, h, -s);
    if (q != 2) Line(-s, -h, -s, -s, h, -s);
    if (q != 1) Line(s, -h, -s, s, h, -s);
    if (q != 3) Line(-s, -h, s, -s, h, s);
    if (q != 4) Line(s, -h, s, s, h, s);
    ctx.services.BXglSetLineWidth(1);
    if (anchors) ProjectTheAnchors(ctx, box, gx, gz, gy, anchors);
}

namespace {

long Whole(double value)
{
    return std::isfinite(value) ? static_cast<long>(std::trunc(std::clamp(value, -1e9, 1e9))) : 0;
}

double Direction(GraphicsPort* port, const MatrixTick& t)
{
    return static_cast<double>(port->GetAngleFromPoints(t.x1, t.y1, t.x2, t.y2));
}

// The number format of an axis's labels: the record's own for a fixed range, else the
// first chosen variable's.
void UseTheLabelFormat(ChartContext& ctx, int k, bool fixed, int32_t firstVariable)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    if (fixed) {
        if (TheApplicationNumberFormat())
            TheApplicationNumberFormat()->SetFloatingFormat(GetNumericFormatFromVariableFormatRec(&R->numberFormat[k]),
                                                         static_cast<int>(R->numberFormat[k].decimals), 2);
    } else if (ctx.chart.dataView && firstVariable >= 0) {
        ctx.chart.dataView->SetDFPFormatForVariable(firstVariable);
    }
}

void LabelText(ChartContext& ctx, int k, double value, char* text, size_t size)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    text[0] = 0;
    if (TheApplicationNumberFormat()) TheApplicationNumberFormat()->DFPtoCharString(value, text, size);
    ThreeDAxisLabelSettings& ls = R->axis[k];
    PolishLabelnumbersAccordingToAxisSetting(&R->numberFormat[k], ls.labelFlags[0], ls.labelFlags[5], ls.labelFlags[4],
                                             ls.labelFlags[1], ls.labelFlags[2], ls.prefix, ls.labelFlags[3], ls.suffix,
                                             text, size);
}

// One row of the X and Y placement table: the label anchor, the turn of its angle, whether
// the label ends at the anchor, the title anchor (first or second), the signs of the two
// title moves (+1 along the angle, -1 against it) and the turn of the title angle.
struct Placement {
    bool atP2;
    double turn;
    bool endsAtAnchor;
    bool secondTitleAnchor;
    int firstSign, secondSign;
    double titleTurn;
};

constexpr Placement kXPlacement[4] = {{true, -180, true, false, -1, -1, 0},
                                      {true, 0, false, false, +1, -1, 0},
                                      {false, 0, true, true, -1, +1, -180},
                                      {false, -180, false, true, +1, +1, -180}};
constexpr Placement kYPlacement[4] = {{true, 0, false, false, +1, +1, -180},
                                      {false, 0, true, true, -1, -1, 0},
                                      {false, -180, false, true, +1, -1, 0},
                                      {true, -180, true, false, -1, +1, -180}};

// The labels of X (k 0) or Y (k 1) and the title beyond them.
void DrawTheAcrossRun(ChartContext& ctx, GraphicsPort* port, int k, const MatrixBox& box, const std::vector<MatrixTick>& list,
                      const std::vector<MatrixTick>& other, const MatrixAnchor* titleAnchors, const Placement& p,
                      int32_t firstVariable)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    const bool fits = MatrixBoxFits(box.S, box.H);
    UseTheWallLabelFont(port, R);
    auto anchorOf = [&](const MatrixTick& t, int32_t* x, int32_t* y) {
        *x = p.atP2 ? t.x2 : t.x1;
        *y = p.atP2 ? t.y2 : t.y1;
    };
    if (!list.empty()) {
        int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        anchorOf(list.front(), &x1, &y1);
        anchorOf(list.back(), &x2, &y2);
        ctx.services.RegisterTheThreeDAxisRegion(x1, y1, x2, y2);
    }
    UseTheLabelFormat(ctx, k, k == 0 ? box.ranges.x.fixed : box.ranges.y.fixed, firstVariable);
    int widest = 0;
    double h = 0;
    std::vector<crowding3d::EdgeRunLabel> labels;
    for (const MatrixTick& t : list) {
        int32_t x = 0, y = 0;
        anchorOf(t, &x, &y);
        h = Direction(port, t) + p.turn;
        char text[512];
        LabelText(ctx, k, t.value, text, sizeof text);
        if (R->showLabels && fits) labels.push_back({x, y, h, text});
        else widest = std::max(widest, port->GetStringWidth("A"));
    }
    std::vector<crowding3d::TextBox> written;
    if (!labels.empty())
        widest = std::max(widest, crowding3d::WriteTheUncrowdedEdgeRun(port, labels, 1, p.endsAtAnchor, &written));
    const MatrixAnchor& anchor = titleAnchors[p.secondTitleAnchor ? 1 : 0];
    const char* title = R->title[k];
    if (!R->showTitles || !fits || other.empty() || !anchor.set || !title[0]) return;
    UseTheWallTitleFont(port, R);
    const double G = Direction(port, other.front());
    const double D = 2.0 * port->GetStringHeight(title) + widest, T = port->GetStringWidth(title);
    // The title starts D away from the box along the labels' angle and half its width along
    // the other edge's, each step in whole pixels (angles counter-clockwise with y upward).
    const double away = (p.firstSign > 0 ? h : h + 180) * M_PI / 180, along = (p.secondSign > 0 ? G : G + 180) * M_PI / 180;
    const double x = anchor.x + Whole(std::cos(away) * D) + Whole(std::cos(along) * T / 2);
    const double y = anchor.y - Whole(std::sin(away) * D) - Whole(std::sin(along) * T / 2);
    // Seen from low down the labels lie along the edge's own line, where the distance from
    // the edge does not clear them: the title then stands off across its writing, away from
    // the box.
    crowding3d::WriteTheTitleClearOf(port, title, x, y, G + p.titleTurn, std::cos(away), -std::sin(away), written);
}

// The Z labels on one vertical edge, ending at (left) or beginning after (right) their
// anchors, and the Z title reading upward beyond them.
void DrawTheZRun(ChartContext& ctx, GraphicsPort* port, const MatrixBox& box, const std::vector<MatrixTick>& list,
                 const MatrixAnchor& anchor, bool left, int32_t firstVariable)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    const bool fits = MatrixBoxFits(box.S, box.H);
    UseTheWallLabelFont(port, R);
    if (!list.empty()) ctx.services.RegisterTheThreeDAxisRegion(list.front().x2, list.front().y2, list.back().x2, list.back().y2);
    UseTheLabelFormat(ctx, 2, box.ranges.z.fixed, firstVariable);
    // The lowest tick at the floor is the floor's, unless a fixed range starts above it.
    const size_t from = box.ranges.z.first == box.ranges.z.min ? 1 : 0;
    std::vector<crowding3d::ZRunLabel> labels;
    for (size_t i = from; i < list.size(); ++i) {
        char text[512];
        LabelText(ctx, 2, list[i].value, text, sizeof text);
        labels.push_back({list[i].x2, list[i].y2, text});
    }
    const int widest = !(R->showLabels && fits) ? (labels.empty() ? 0 : port->GetStringWidth("A"))
                                                : crowding3d::WriteTheUncrowdedZRun(port, labels, left);
    const char* title = R->title[2];
    if (!R->showTitles || !fits || !anchor.set || !title[0]) return;
    UseTheWallTitleFont(port, R);
    const int th = port->GetStringHeight(title), T = port->GetStringWidth(title);
    port->MoveTo(anchor.x, anchor.y);
    if (left) port->moveR(-Whole(th + widest), Whole(T / 2.0));
    else port->moveR(Whole(2.0 * th + widest), Whole(T / 2.0));
    port->DrawCharStrAngle(title, 90);
}

}  // namespace

void DrawTheMatrixLabelsAndTitles(ChartContext& ctx, GraphicsPort* port, const MatrixBox& box, const MatrixTickAnchors& a,
                                  int32_t firstVariable)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    if (ctx.chart.dataView && firstVariable >= 0) ctx.chart.dataView->SetDFPFormatForVariable(firstVariable);
    const int q = MatrixQuadrant(box.azimuth);
    const MatrixAnchor xTitles[2] = {a.xFront, a.xBack}, yTitles[2] = {a.yRight, a.yLeft};
    DrawTheAcrossRun(ctx, port, 0, box, a.x, a.y, xTitles, kXPlacement[q - 1], firstVariable);
    DrawTheAcrossRun(ctx, port, 1, box, a.y, a.x, yTitles, kYPlacement[q - 1], firstVariable);
    // The vertical edges of the left and the right run in each quadrant (E1 to E4 as 0 to 3).
    constexpr int kLeftEdge[4] = {0, 2, 1, 3}, kRightEdge[4] = {1, 3, 0, 2};
    const int le = kLeftEdge[q - 1], re = kRightEdge[q - 1];
    auto leftRun = [&] {
        if (R->zAnnotationAtFirstEdge) DrawTheZRun(ctx, port, box, a.z[le], a.zEdge[le], true, firstVariable);
    };
    auto rightRun = [&] {
        if (R->zAnnotationAtSecondEdge) DrawTheZRun(ctx, port, box, a.z[re], a.zEdge[re], false, firstVariable);
    };
    if (q == 1) {
        leftRun();
        rightRun();
    } else {
        rightRun();
        leftRun();
    }
    port->EndDrawing();
}

}  // namespace surface_matrix
