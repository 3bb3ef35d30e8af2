// The 3-D surface matrix chart (18): variables as columns along the scene's x, objects as
// rows along its z, values as heights along its y, drawn into the current OpenGL context:
// the surface (coloured by height or plain), the mesh lines, the contour lines, the skirt
// down to the floor and the translucent X-Y plane; then the image goes into the port, or
// the window context is finished for a live frame.
//
// A missing cell only leaves out what is drawn from it. Every road out of the renderer
// ends the offscreen context, so no drawing leaves one alive.
#include "charts/opengl3d/ThreeDSurfaceMatrix.h"

#include "charts/common/ChartContext.h"
#include "charts/contour/SurfaceChart.h"
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "charts/opengl3d/ThreeDScene.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace surface_matrix {

MeshChoice MeshOf(int item)
{
    MeshChoice m;
    if (item < 2 || item > 31) return m;
    const int k = (item - 2) / 3, kind = (item - 2) % 3;
    m.step = k + 1;
    m.columns = kind != 1;
    m.rows = kind != 0;
    return m;
}

namespace {

struct StoredAxis {
    uint8_t* fixed;
    double *min, *max, *first, *last, *step;
};

StoredAxis StoredAxisOf(ThreeDAxisProperty* R, int k)
{
    if (k == 0) return {&R->edited[0], &R->xMinimum, &R->xMaximum, &R->xStart, &R->xStop, &R->xStep};
    if (k == 1) return {&R->edited[1], &R->yMinimum, &R->yMaximum, &R->yStart, &R->yStop, &R->yStep};
    return {&R->edited[2], &R->zMinimum, &R->zMaximum, &R->zStart, &R->zStop, &R->zStep};
}

// A stored range that can be drawn: a span, a step that ends a run of ticks.
bool Drawable(const StoredAxis& s)
{
    return std::isfinite(*s.min) && std::isfinite(*s.max) && *s.max > *s.min && std::isfinite(*s.step) && *s.step > 0;
}

void TakeTheStoredTicks(const StoredAxis& s, MatrixAxis* a)
{
    a->first = (a->min <= *s.first && *s.first < a->max) ? *s.first : a->min;
    a->last = (a->min < *s.last && *s.last <= a->max) ? *s.last : a->max;
    // A first tick above the last one leaves the axis without ticks.
}

void WriteBack(const StoredAxis& s, MatrixAxis* a)
{
    a->first = a->min;
    a->last = a->max;
    *s.min = *s.first = a->min;
    *s.max = *s.last = a->max;
    *s.step = a->step;
}

// X or Y: the record's range when fixed and drawable, else the automatic one written back.
// A fixed range that cannot be drawn (no span, a step of 0 or less) counts as not fixed.
void ResolveAnAcrossAxis(ThreeDAxisProperty* R, int k, MatrixAxis* a)
{
    StoredAxis s = StoredAxisOf(R, k);
    if (*s.fixed && Drawable(s)) {
        a->min = *s.min, a->max = *s.max, a->step = *s.step;
        a->fixed = true;
        TakeTheStoredTicks(s, a);
    } else {
        a->fixed = false;
        WriteBack(s, a);
    }
}

}  // namespace

MatrixRanges ResolveTheMatrixRanges(ThreeDAxisProperty* R, long nv, long no, double dataMin, double dataMax,
                                    bool legend, double legendMin, double legendMax, const MatrixCoordinates* grid)
{
    MatrixRanges r;
    if (legend) {
        dataMin = std::min(dataMin, legendMin);
        dataMax = std::max(dataMax, legendMax);
    }
    AutoAxis automatic;
    automatic.get_autorange(1, static_cast<double>(nv), &r.x.min, &r.x.max, &r.x.step);
    automatic.get_autorange(1, static_cast<double>(no), &r.y.min, &r.y.max, &r.y.step);
    automatic.get_autorange(dataMin, dataMax, &r.z.min, &r.z.max, &r.z.step);
    if (grid && grid->values[0] == -27 && grid->values[2] == -27 && grid->values[1] == nv && grid->values[3] == no &&
        grid->xEnd > grid->xStart && grid->yEnd > grid->yStart && std::isfinite(grid->xEnd - grid->xStart) &&
        std::isfinite(grid->yEnd - grid->yStart)) {
        r.x.min = grid->xStart, r.x.max = grid->xEnd;
        r.y.min = grid->yStart, r.y.max = grid->yEnd;
    }
    ResolveAnAcrossAxis(R, 0, &r.x);
    ResolveAnAcrossAxis(R, 1, &r.y);
    // Z: a fixed range is used only while it holds the data and its step is coarser than a
    // hundredth of its span; a rejected one stays switched off.
    StoredAxis z = StoredAxisOf(R, 2);
    if (*z.fixed) {
        *z.fixed = 0;
        if (Drawable(z) && dataMin >= *z.min && *z.max >= dataMax && *z.step > 0.01 * (*z.max - *z.min)) {
            r.z.min = *z.min, r.z.max = *z.max, r.z.step = *z.step;
            *z.fixed = 1;
        }
    }
    if (*z.fixed) {
        r.z.fixed = true;
        TakeTheStoredTicks(z, &r.z);
    } else {
        WriteBack(z, &r.z);
    }
    // A legend with its own range widens Z again and leaves it not fixed.
    if (legend) {
        r.z.min = std::min(r.z.min, legendMin);
        r.z.max = std::max(r.z.max, legendMax);
        *z.min = *z.first = r.z.first = r.z.min;
        *z.max = *z.last = r.z.last = r.z.max;
        *z.fixed = 0;
        r.z.fixed = false;
    }
    return r;
}

int MatrixContourLevels(double zr, int n, double h, double* levels)
{
    const double delta = zr * n / 256.0;
    int stored = 0;
    for (int k = 0; k < 264; ++k) {
        if (!((k - 1) * delta <= zr)) break;
        levels[k] = h * (k * delta / zr - 0.5);
        stored = k + 1;
    }
    return std::max(stored - 1, 0);
}

}  // namespace surface_matrix

using namespace surface_matrix;

namespace {

bool Defined(double v)
{
    return std::isfinite(v) && v < UNDEFINED_VALUE * 0.999;
}

double ViewValue(const ChartContext& ctx, int which, double fallback)
{
    const double value = ThreeDViewValue(ctx, which);
    return std::isfinite(value) ? value : fallback;
}

// The scene of one drawing: where a column, a row and a value lie.
struct MatrixScene {
    long nv = 0, no = 0;
    double S = 1, H = 1, zmin = 0, zr = 1;
    double X(long i) const { return S * i / (nv - 1) - S / 2; }
    double Z(long l) const { return S * l / (no - 1) - S / 2; }
    double Y(double v) const { return H * (v - zmin) / zr - H / 2; }
};

}  // namespace

void DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(ChartContext& ctx, DefinedDataArrays* arrays,
                                                          GraphicsPort* port)
{
    ChartServices& sv = ctx.services;
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    // 1, 2: the mesh width and the options.
    if (R->meshLineWidth == 0) R->meshLineWidth = 1;
    const int add = sv.GetPallettesPopupMenuValue(1);
    const MeshChoice mesh = MeshOf(sv.GetPallettesPopupMenuValue(2));
    const bool meshByHeight = sv.GetPallettesPopupMenuValue(3) == 2;
    const int edges = sv.GetPallettesPopupMenuValue(4);
    const bool contours = sv.GetPallettesCheckBoxValue(2) != 0;
    // 3: a matrix needs two columns and two rows. Nothing is drawn, and the offscreen
    // context made for this drawing goes (a live window context stays for the next frame).
    const long nv = arrays ? arrays->GetNumberOfDefinedVariables() : 0;
    const long no = arrays ? arrays->GetNumberOfDefinedObjects() : 0;
    double** v = arrays ? arrays->GetDefinedDFPArrays() : nullptr;
    const double* lows = arrays ? arrays->GetActualMinValues() : nullptr;
    const double* highs = arrays ? arrays->GetActualMaxValues() : nullptr;
    if (nv <= 1 || no <= 1 || !v || !lows || !highs) {
        if (sv.OpenGLContextKind() == kThreeDOffscreenContext) sv.DeleteBXContext();
        return;
    }
    // 4: "Flip:" reverses the rows, the columns or both.
    const int flip = sv.GetPallettesPopupMenuValue(0);
    if (flip == 2 || flip == 4)
        for (long i = 0; i < nv; ++i) std::reverse(v[i], v[i] + no);
    if (flip == 3 || flip == 4) std::reverse(v, v + nv);
    // 5, 6: the stored axis settings and the titles.
    sv.InsertVariableSpecificPropertiesFor3DAxisIfAvailable(R);
    if (R->title[0][0] == 0 || std::strcmp(R->title[0], "Category") == 0) std::strcpy(R->title[0], "X-axis");
    if (R->title[1][0] == 0) std::strcpy(R->title[1], "Y-axis");
    if (R->title[2][0] == 0) std::strcpy(R->title[2], "Z-axis");

    // 7: the OpenGL state and the view.
    glClearColor(1, 1, 1, 0);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    const double rx = ViewValue(ctx, kThreeDElevation, 0), ry = ViewValue(ctx, kThreeDAzimuth, 0),
                 rz = ViewValue(ctx, kThreeDRoll, 0);
    LoadTheThreeDViewRotation(rx, ry, rz);

    // 8: the value range over the defined cells, the legend's own range, the axes.
    double dataMin = 0, dataMax = 0;
    bool any = false;
    for (long i = 0; i < nv; ++i) {
        if (!Defined(lows[i]) || !Defined(highs[i])) continue;
        dataMin = any ? std::min(dataMin, lows[i]) : lows[i];
        dataMax = any ? std::max(dataMax, highs[i]) : highs[i];
        any = true;
    }
    double legendMin = 0, legendMax = 0;
    int legendKind = 0, logarithmic = 0;
    const bool legend = GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras,
                                                                          &legendMin, &legendMax, &legendKind,
                                                                          &logarithmic) &&
                        (legendKind == 2 || legendKind == 3) && std::isfinite(legendMin) && std::isfinite(legendMax);
    const MatrixCoordinates* grid = ctx.chart.dataView ? ctx.chart.dataView->GetPointerToMatrixCoordinates() : nullptr;
    const MatrixRanges ranges = ResolveTheMatrixRanges(R, nv, no, dataMin, dataMax, legend, legendMin, legendMax, grid);
    MatrixScene scene;
    scene.nv = nv, scene.no = no;
    scene.S = ViewValue(ctx, kThreeDXYScaling, 1);
    scene.H = ViewValue(ctx, kThreeDZScaling, 1);
    scene.zmin = ranges.z.min;
    scene.zr = ranges.z.max - ranges.z.min;
    if (!(scene.zr > 0) || !std::isfinite(scene.zr)) scene.zr = 1;
    const double zmin = scene.zmin, zmax = scene.zmin + scene.zr;

    auto paletteColour = [&](double value) {
        double r = 0.5, g = 0.5, b = 0.5;
        sv.GetNullToUnityRGBColorsFromViewersZmapColorPalette(std::clamp(value, zmin, zmax), zmin, zmax, &r, &g, &b);
        glColor3d(r, g, b);
    };
    auto vertex = [&](long i, double value, long l) { glVertex3d(scene.X(i), scene.Y(value), scene.Z(l)); };
    double fill[3] = {0, 0, 1};
    GetRGBColorInNullToUnity(&ctx.chart.fillColour, &fill[0], &fill[1], &fill[2]);
    auto cellDefined = [&](long i, long l) {
        return Defined(v[i][l]) && Defined(v[i][l + 1]) && Defined(v[i + 1][l + 1]) && Defined(v[i + 1][l]);
    };

    // 9: blending, smooth lines, then the scene in its order.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_LINE_SMOOTH);
    if (add == 1 || add == 2) {
        const bool fourPerCell = add == 1 && static_cast<double>(no) * nv <= 100000;
        if (add == 2) glColor3d(fill[0], fill[1], fill[2]);
        for (long l = 0; l + 1 < no; ++l)
            for (long i = 0; i + 1 < nv; ++i) {
                if (!cellDefined(i, l)) continue;
                const double a = v[i][l], b = v[i][l + 1], c = v[i + 1][l + 1], d = v[i + 1][l];
                if (!fourPerCell) {
                    glBegin(GL_QUADS);
                    if (add == 1) paletteColour(a);
                    vertex(i, a, l);
                    if (add == 1) paletteColour(b);
                    vertex(i, b, l + 1);
                    if (add == 1) paletteColour(c);
                    vertex(i + 1, c, l + 1);
                    if (add == 1) paletteColour(d);
                    vertex(i + 1, d, l);
                    glEnd();
                    continue;
                }
                // Four quads about the centre: the edge middles and the centre carry the
                // mean of their corners, the centre's height the mean of the corner heights.
                const double x0 = scene.X(i), x1 = scene.X(i + 1), z0 = scene.Z(l), z1 = scene.Z(l + 1);
                const double xm = (x0 + x1) / 2, zm = (z0 + z1) / 2;
                struct P {
                    double x, z, value, y;
                };
                const P pa{x0, z0, a, scene.Y(a)}, pb{x0, z1, b, scene.Y(b)}, pc{x1, z1, c, scene.Y(c)},
                    pd{x1, z0, d, scene.Y(d)};
                const P pp{x0, zm, (a + b) / 2, scene.Y((a + b) / 2)}, pq{xm, z1, (b + c) / 2, scene.Y((b + c) / 2)},
                    pr{x1, zm, (d + c) / 2, scene.Y((d + c) / 2)}, ps{xm, z0, (a + d) / 2, scene.Y((a + d) / 2)};
                const P pe{xm, zm, (a + b + c + d) / 4, (pa.y + pb.y + pc.y + pd.y) / 4};
                const P* quads[4][4] = {{&pa, &pp, &pe, &ps}, {&pp, &pb, &pq, &pe}, {&pe, &pq, &pc, &pr},
                                        {&ps, &pe, &pr, &pd}};
                for (const auto& q : quads) {
                    glBegin(GL_QUADS);
                    for (const P* p : q) {
                        paletteColour(p->value);
                        glVertex3d(p->x, p->y, p->z);
                    }
                    glEnd();
                }
            }
    }
    // The contour levels, as scene heights.
    double levels[264] = {};
    const int levelCount = MatrixContourLevels(scene.zr, surface_chart::SurfaceColourStep(ctx.chart.contour.surfaceIntervalB),
                                               scene.H, levels);
    // The mesh lines, lifted above the surface.
    const double lift = mesh.rows || mesh.columns ? 0.008 : 0;
    const RGBColor& meshColour = R->meshLineColour;
    auto line = [&](long i1, double a, long l1, long i2, double b, long l2) {
        glBegin(GL_LINES);
        if (meshByHeight) paletteColour(a);
        glVertex3d(scene.X(i1), scene.Y(a) + lift, scene.Z(l1));
        if (meshByHeight) paletteColour(b);
        glVertex3d(scene.X(i2), scene.Y(b) + lift, scene.Z(l2));
        glEnd();
    };
    for (int family = 0; family < 2; ++family) {
        if (family == 0 ? !mesh.rows : !mesh.columns) continue;
        sv.BXglSetLineWidth(R->meshLineWidth == 255 ? 1 : R->meshLineWidth);
        if (!meshByHeight) glColor3d(meshColour.red / 65535.0, meshColour.green / 65535.0, meshColour.blue / 65535.0);
        for (long l = 0; l + 1 < no; ++l)
            for (long i = 0; i + 1 < nv; ++i) {
                if (!cellDefined(i, l)) continue;
                if (family == 0) {
                    if (l % mesh.step == 0) line(i, v[i][l], l, i + 1, v[i + 1][l], l);
                    if (l == no - 2) line(i, v[i][l + 1], l + 1, i + 1, v[i + 1][l + 1], l + 1);
                } else {
                    if (i % mesh.step == 0) line(i, v[i][l], l, i, v[i][l + 1], l + 1);
                    if (i == nv - 2) line(i + 1, v[i + 1][l + 1], l + 1, i + 1, v[i + 1][l], l);
                }
            }
        sv.BXglSetLineWidth(1);
    }
    // The contour lines, lifted above the mesh.
    if (contours) {
        const int width = ctx.chart.contour.surfaceThicknessB;
        sv.BXglSetLineWidth(width == 255 || width <= 0 ? 1 : width);
        const RGBColor& colour = ctx.chart.contour.colours[9];
        for (long l = 0; l + 1 < no; ++l)
            for (long i = 0; i + 1 < nv; ++i) {
                if (!cellDefined(i, l)) continue;
                glColor3d(colour.red / 65535.0, colour.green / 65535.0, colour.blue / 65535.0);
                const double x0 = scene.X(i), x1 = scene.X(i + 1), z0 = scene.Z(l), z1 = scene.Z(l + 1);
                const double ya = scene.Y(v[i][l]), yb = scene.Y(v[i][l + 1]), yc = scene.Y(v[i + 1][l + 1]),
                             yd = scene.Y(v[i + 1][l]);
                surface_chart::ContourTriangle(x0, z0, ya, x0, z1, yb, x1, z0, yd, levels, levelCount, lift + 0.008);
                surface_chart::ContourTriangle(x0, z1, yb, x1, z1, yc, x1, z0, yd, levels, levelCount, lift + 0.008);
            }
        sv.BXglSetLineWidth(1);
    }
    // The skirt: four curtains from the border down to just below the box's floor.
    if (edges != 3) {
        sv.BXglSetLineWidth(1);
        const double bottom = -0.51 * scene.H;
        auto colour = [&](double factor, double grey) {
            if (edges == 2) glColor3d(fill[0] * factor, fill[1] * factor, fill[2] * factor);
            else glColor3d(grey, grey, grey);
        };
        auto curtain = [&](double x1, double y1, double z1, double x2, double y2, double z2, bool topsFirst) {
            glBegin(GL_QUADS);
            if (topsFirst) {
                glVertex3d(x1, y1, z1), glVertex3d(x2, y2, z2), glVertex3d(x2, bottom, z2), glVertex3d(x1, bottom, z1);
            } else {
                glVertex3d(x1, y1, z1), glVertex3d(x1, bottom, z1), glVertex3d(x2, bottom, z2), glVertex3d(x2, y2, z2);
            }
            glEnd();
        };
        const double zFirst = scene.Z(0), zLast = scene.Z(no - 1), xFirst = scene.X(0), xLast = scene.X(nv - 1);
        colour(1, 0.6);
        for (long i = 0; i + 1 < nv; ++i)
            if (Defined(v[i][0]) && Defined(v[i + 1][0]))
                curtain(scene.X(i), scene.Y(v[i][0]), zFirst, scene.X(i + 1), scene.Y(v[i + 1][0]), zFirst, true);
        for (long i = 0; i + 1 < nv; ++i)
            if (Defined(v[i][no - 1]) && Defined(v[i + 1][no - 1]))
                curtain(scene.X(i), scene.Y(v[i][no - 1]), zLast, scene.X(i + 1), scene.Y(v[i + 1][no - 1]), zLast,
                        false);
        colour(0.9, 0.5);
        for (long l = 0; l + 1 < no; ++l)
            if (Defined(v[0][l]) && Defined(v[0][l + 1]))
                curtain(xFirst, scene.Y(v[0][l]), scene.Z(l), xFirst, scene.Y(v[0][l + 1]), scene.Z(l + 1), false);
        for (long l = 0; l + 1 < no; ++l)
            if (Defined(v[nv - 1][l]) && Defined(v[nv - 1][l + 1]))
                curtain(xLast, scene.Y(v[nv - 1][l]), scene.Z(l), xLast, scene.Y(v[nv - 1][l + 1]), scene.Z(l + 1), true);
    }
    // The X-Y plane at p of the Z range, in the colour of the lowest value, its level shown
    // beside the slider that moves it.
    if (ctx.chart.integerSettings[kDrawTheXYPlaneSetting] != 0) {
        const double p = ViewValue(ctx, kThreeDPlanePosition, 0);
        if (sv.HasTheApplication()) {
            char text[128] = "Z-value of XY plane: ";
            const VariableFormatRec& format = R->numberFormat[2];
            sv.NumberFormat().SetFloatingFormat(format.formatFlags & 1 ? 1 : 0, format.decimals, 2);
            const size_t used = std::strlen(text);
            sv.DFPtoCharString(zmin + scene.zr * p, text + used, sizeof text - used);
            sv.ShowDFPSliderRealWorldValue(4, text);
        }
        double r = 0.5, g = 0.5, b = 0.5;
        sv.GetNullToUnityRGBColorsFromViewersZmapColorPalette(zmin, zmin, zmax, &r, &g, &b);
        glColor4d(r, g, b, 1 - std::clamp(*ctx.pass.xyPlaneTransparency, 0, 100) / 100.0);
        const double h = scene.H * (p - 0.5), e = scene.S / 2 + 0.01;
        glBegin(GL_QUADS);
        glNormal3d(0, 1, 0);
        glVertex3d(e, h, e);
        glVertex3d(e, h, -e);
        glVertex3d(-e, h, -e);
        glVertex3d(-e, h, e);
        glEnd();
    }

    // 10: the axis box in the view again, and the tick anchors for the text that follows.
    const bool axes = ctx.chart.integerSettings[kDrawTheThreeDAxesSetting] != 0;
    MatrixBox box;
    box.S = scene.S, box.H = scene.H, box.azimuth = ry, box.ranges = ranges;
    MatrixTickAnchors anchors;
    ChartContext& context = ctx;
    if (axes) {
        LoadTheThreeDViewRotation(rx, ry, rz);
        DrawTheMatrixAxisBox(context, box, edges, sv.GetPallettesCheckBoxValue(3) != 0, port ? &anchors : nullptr);
    }

    // 11: the image into the pane, or the live frame finished.
    if (sv.OpenGLContextKind() == kThreeDWindowContext) {
        sv.GLFinish();
        glFinish();
    } else {
        glFinish();
        if (port) sv.CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&ctx.chart.frame, port);
        if (sv.OpenGLContextKind() == kThreeDOffscreenContext) sv.DeleteBXContext();
    }
    if (!port) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    // 12: the first chosen variable, whose format labels the axes that are not fixed.
    long count = 0;
    if (long* list = sv.GetViewerToolsSelectionList(0, &count)) {
        if (count > 0) ctx.chart.picks[0] = static_cast<int32_t>(list[0]);
        delete[] list;
    }
    // 13, 14: the labels and titles, then the colour legend of a chart coloured by height.
    if (axes) DrawTheMatrixLabelsAndTitles(context, port, box, anchors, ctx.chart.picks[0]);
    const bool palette = add == 1 || (meshByHeight && (mesh.rows || mesh.columns));
    ctx.pass.legendDrawn[0] = 0;
    if (ctx.chart.legendOn && palette) walls3d::DrawTheThreeDColourBar(context, port, zmin, zmax, R->title[2], R->title[2]);
}

// ---- the variables, the entry and the drawers

namespace {

// The active chart's pane on screen is an axis region of its own (the 3-D axis dialog's).
void RegisterTheActiveThreeDPane(ChartContext& ctx)
{
    if (!ctx.services.TheChartBeingDrawnIsTheActiveChart() || ctx.output != ChartOutput::Screen ||
        !ctx.services.HasTheApplication())
        return;
    longRect r = ctx.chart.frame;
    r.left += ctx.pass.globalOffset[0];
    r.right += ctx.pass.globalOffset[0];
    r.top += ctx.pass.globalOffset[1];
    r.bottom += ctx.pass.globalOffset[1];
    TextBoxStructure region{};
    region.type = 17;
    const int32_t xs[4] = {r.left, r.right, r.right, r.left}, ys[4] = {r.top, r.top, r.bottom, r.bottom};
    for (int k = 0; k < 4; ++k) {
        region.cornerX[k] = xs[k];
        region.cornerY[k] = ys[k];
    }
    ctx.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

}  // namespace

std::vector<int32_t> TheSurfaceMatrixVariables(ChartContext& context, bool* dateOrTime, bool* present)
{
    long count = 0;
    long* list = context.services.GetViewerToolsSelectionList(0, &count);
    *present = list != nullptr;
    std::vector<int32_t> picks;
    if (list && count > 0) picks.assign(list, list + count);
    delete[] list;
    *dateOrTime = !picks.empty() && context.chart.dataView &&
                  context.chart.dataView->DateOrTimeInSelectionList(picks.data(), static_cast<long>(picks.size()));
    return picks;
}

void ThreedSurfaceNewModelEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &ThreedSurfaceNewModel, "@ dfgdfgghjASDASDASDe45f546grtd");
}

void ThreedSurfaceNewModel(ChartContext& ctx)
{
    ChartServices& sv = ctx.services;
    ChartPaneFrame frame(ctx);
    if (!frame.Drawable()) return;
    if (!sv.CheckIfWeNeedToInitializeContext(kThreeDOffscreenContext)) return;
    GraphicsPort* port = frame.Port();
    bool dateOrTime = false, present = false;
    std::vector<int32_t> picks = TheSurfaceMatrixVariables(ctx, &dateOrTime, &present);
    if (dateOrTime) {
        *ctx.pass.paneProblemKind = 1;
        sv.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
    } else if (!present || picks.size() < 2) {
        sv.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
    } else {
        RegisterTheActiveThreeDPane(ctx);
        sv.MoveThePortOntoTheChart(port, ChartOutput::Screen);
        DefinedDataArrays* data = ctx.chart.dataView->BuildDefinedDFPArrays(
            nullptr, -1, picks.data(), static_cast<long>(picks.size()), 0, 1, ctx.chart.nameVariable);
        if (!data) {
            sv.DrawViewerGraphPaneTips(PaneNoValidData, port);
        } else if (data->GetNumberOfDefinedObjects() < 2) {
            sv.DrawViewerGraphPaneTips(PaneInsufficientObjects, port);
        } else if (GraphicsPort* copy = new (std::nothrow) GraphicsPort(port)) {
            DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(ctx, data, copy);
            delete copy;
        }
        delete data;
    }
    EndTheThreeDDrawingIfTheCoreDidNot(ctx);
}

void Contour3DPrintOrPict(ChartContext& ctx)
{
    ChartPaneFrame frame(ctx);
    if (!frame.Drawable()) return;
    if (!ctx.services.CheckIfWeNeedToInitializeContext(kThreeDOffscreenContext)) return;
    bool dateOrTime = false, present = false;
    std::vector<int32_t> picks = TheSurfaceMatrixVariables(ctx, &dateOrTime, &present);
    if (!dateOrTime && present && !picks.empty()) {
        ctx.services.MoveThePortOntoTheChart(frame.Port(), ChartOutput::Print);
        DefinedDataArrays* data = ctx.chart.dataView->BuildDefinedDFPArrays(
            nullptr, -1, picks.data(), static_cast<long>(picks.size()), 0, 1, ctx.chart.nameVariable);
        if (data && data->GetNumberOfDefinedObjects() >= 1)
            DrawTheThreedSurfaceMatrixNewUsingTheDefinedPipeline(ctx, data, frame.Port());
        delete data;
    }
    EndTheThreeDDrawingIfTheCoreDidNot(ctx);
}
