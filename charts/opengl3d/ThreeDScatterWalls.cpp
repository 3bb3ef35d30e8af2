// The 3-D scatter chart with walls (chart 5) and its forms: points as lit boxes in the unit
// cube, vectors to the "_2" (or "_1") partner variables with end boxes or end spheres, and
// the 4-D form coloured by a fourth variable. One call is one drawing pass:
//   1. the 3-D axis record takes the settings saved for the chosen variables;
//   2. the OpenGL state and the view's three rotations on the projection matrix;
//   3. the data: the form's request, range clipping by fixed axis ranges (mode 229);
//   4. the axis ranges, ticks, 4-D colour range and the wall data range;
//   5. walls and grid lines, then markers, vectors, projections and drop lines, with each
//      marker's port place in the hit list and the label anchors projected;
//   6. the image into the pane (a live frame: into the window), then, with a port, the
//      labels, titles, flat markers, object labels and the legend as text and shapes.
// Every vertex passes through glTarnoVertex3d: logarithmic axes are distorted and reversed
// axes mirrored where the section's inverse-honour flags allow (walls never move).
// A fixed range the data outgrew, or one that cannot make ticks (a step of 0 or less, a
// first tick above the last, no width), counts as not fixed: the automatic range is used
// and written back. An axis whose data have no spread is widened to the value ± 1.
#include "charts/opengl3d/ThreeDScatterWallsPass.h"

#include "charts/opengl3d/ThreeDAxisMapping.h"
#include "charts/opengl3d/ThreeDHiddenBoxes.h"
#include "charts/opengl3d/ThreeDQuadBatch.h"
#include "charts/common/ChartContext.h"
#include "charts/opengl3d/ThreeDCharts.h"

#include "charts/opengl3d/ThreeDScene.h"


#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/LogColourRamps.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartSettingCodes.h"
#include "viewer/services/OpenGLPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace walls3d {

namespace {


// No run of grid lines or labels longer than this is drawn (a valid fixed range has at
// most about a hundred ticks; automatic ranges a handful).
constexpr size_t kMostTicks = 2000;

// A range whose ticks are drawable: finite, a positive width and a positive step.
bool DrawableRange(double minimum, double maximum, double step)
{
    return std::isfinite(minimum) && std::isfinite(maximum) && std::isfinite(step) && minimum < maximum && step > 0;
}

struct StoredRange {
    uint8_t* fixed;
    double *minimum, *maximum, *first, *last, *step;
};

StoredRange TheStoredRange(ThreeDAxisProperty* R, int axis)
{
    switch (axis) {
    case kX: return {&R->edited[0], &R->xMinimum, &R->xMaximum, &R->xStart, &R->xStop, &R->xStep};
    case kY: return {&R->edited[1], &R->yMinimum, &R->yMaximum, &R->yStart, &R->yStop, &R->yStep};
    default: return {&R->edited[2], &R->zMinimum, &R->zMaximum, &R->zStart, &R->zStop, &R->zStep};
    }
}

// Which data array holds an axis (request order X, Z, Y) and its partner.
constexpr int kArrayOfAxis[3] = {0, 2, 1};

}  // namespace

// Steps 1 to 10 of the ranges: actual, automatic, logarithmic minimum, the record check,
// fixed ranges, the unit cube.
void ObtainTheWallRanges(ChartContext& ctx, DefinedDataArrays* data, WallsPass& pass)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    double *mins = nullptr, *maxs = nullptr;
    data->GetActualMinMaxValues(&mins, &maxs);
    double *pmins = nullptr, *pmaxs = nullptr, *psteps = nullptr;
    data->GetPolishedMinMaxAndStepValues(&pmins, &pmaxs, &psteps);
    if (pass.form == kFourD) {
        pass.colourMin = mins ? mins[3] : 0;
        pass.colourMax = maxs ? maxs[3] : 0;
        if (!(pass.colourMin < pass.colourMax)) {
            pass.form = kScatter;
        } else {
            double lmin = 0, lmax = 0;
            int kind = 0, logarithmic = 0;
            const int both = GetMinMaxAndLegendTypeOfViewerColorLegendProperty(
                &ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras, &lmin, &lmax, &kind, &logarithmic);
            pass.logRamp = logarithmic != 0;
            if (both == 1) {
                if (kind == 2 || kind == 3) {
                    pass.colourMin = std::min(pass.colourMin, lmin);
                    pass.colourMax = std::max(pass.colourMax, lmax);
                } else {
                    pass.logRamp = false;
                }
            }
        }
    }
    for (int k = 0; k < 3; ++k) {
        WallAxis& a = pass.axis[k];
        const int i = kArrayOfAxis[k];
        a.actualMin = mins ? mins[i] : 0;
        a.actualMax = maxs ? maxs[i] : 1;
        a.min = pmins ? pmins[i] : a.actualMin;
        a.max = pmaxs ? pmaxs[i] : a.actualMax;
        a.step = psteps ? psteps[i] : 0.1;
    }
    if (ctx.services.TheChartBeingDrawnIsTheActiveChart())
        ctx.services.SetActualMinMaxValuesForThreeDSpinWall(pass.axis[kX].actualMin, pass.axis[kX].actualMax,
                                                  pass.axis[kY].actualMin, pass.axis[kY].actualMax,
                                                  pass.axis[kZ].actualMin, pass.axis[kZ].actualMax);
    AutoAxis autoAxis;
    if (pass.Vectors() && mins && maxs)
        for (int k = 0; k < 3; ++k) {
            WallAxis& a = pass.axis[k];
            const int i = kArrayOfAxis[k];
            a.actualMin = std::min(a.actualMin, mins[i + 3]);
            a.actualMax = std::max(a.actualMax, maxs[i + 3]);
            autoAxis.get_autorange(a.actualMin, a.actualMax, &a.min, &a.max, &a.step);
        }
    for (int k = 0; k < 3; ++k) {
        WallAxis& a = pass.axis[k];
        // Data without spread: the value ± 1.
        if (!DrawableRange(a.min, a.max, a.step)) autoAxis.get_autorange(a.actualMin, a.actualMin, &a.min, &a.max, &a.step);
        if (R->axis[k].logarithmic != 1) continue;
        const bool act = *TheStoredRange(R, k).fixed ? a.actualMin > 0 && a.min <= 0 : a.actualMin > 0;
        if (!act) continue;
        const double m = std::pow(10.0, RoundToCorrectIntegerForLogMinValue(std::log10(a.actualMin)));
        if (m <= a.actualMin && m < a.max) a.min = m;
    }
    BXVirtualDataBase* view = ctx.chart.dataView;
    char* names[3] = {view->GetPointerToVariableName(ctx.chart.picks[0]), view->GetPointerToVariableName(ctx.chart.picks[1]),
                      view->GetPointerToVariableName(ctx.chart.picks[2])};
    if (names[0] && names[1] && names[2] && ctx.services.HasTheApplication()) {
        const WallAxis &x = pass.axis[kX], &y = pass.axis[kY], &z = pass.axis[kZ];
        ctx.services.CheckThreeDAxisParametersAndPolulateIfRequired(
            R, x.min, y.min, z.min, x.max, y.max, z.max, x.step, y.step, z.step, x.actualMin, y.actualMin, z.actualMin,
            x.actualMax, y.actualMax, z.actualMax, names[0], names[1], names[2], 0);
    }
    for (int k = 0; k < 3; ++k) {
        WallAxis& a = pass.axis[k];
        StoredRange s = TheStoredRange(R, k);
        if (*s.fixed) {
            *s.fixed = 0;
            if (*s.minimum <= a.actualMin && a.actualMax <= *s.maximum && (*s.maximum - *s.minimum) * 0.01 < *s.step &&
                DrawableRange(*s.minimum, *s.maximum, *s.step)) {
                a.min = *s.minimum;
                a.max = *s.maximum;
                a.step = *s.step;
                *s.fixed = 1;
            }
        }
        if (*s.fixed) {
            a.first = (*s.first < a.min || *s.first >= a.max || !std::isfinite(*s.first)) ? a.min : *s.first;
            a.last = (*s.last <= a.min || *s.last > a.max || !std::isfinite(*s.last)) ? a.max : *s.last;
            // A run whose first tick lies above its last has no ticks to draw.
            if (a.first > a.last) *s.fixed = 0;
        }
        if (!*s.fixed) {
            if (!DrawableRange(a.min, a.max, a.step)) autoAxis.get_autorange(a.actualMin, a.actualMax, &a.min, &a.max, &a.step);
            *s.minimum = a.min;
            *s.maximum = a.max;
            *s.step = a.step;
            *s.first = a.min;
            *s.last = a.max;
            a.first = a.min;
            a.last = a.max;
        }
        const double span = a.max - a.min;
        a.nFirst = (a.first - a.min) / span - 0.5;
        a.nLast = (a.last - a.min) / span - 0.5;
        a.nStep = a.step / span;
        a.logarithmic = R->axis[k].logarithmic == 1 && a.min > 0;
    }
}

namespace {

// ---- walls and grid lines

// One set of lines (or label anchors) across the cube: t takes the place of one scene
// coordinate of both ends.
struct Across {
    int axis;          // the axis the lines are spaced along
    int scene;         // the scene coordinate t replaces
    double from[3], to[3];
    int32_t flags[3];  // inverse-honour flags while the set is drawn
};

constexpr Across kGridSets[6] = {
    {kX, 0, {0, -0.5, -0.5}, {0, -0.5, 0.5}, {1, 0, 0}},   // A floor, X
    {kY, 2, {-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0, 0, 1}},   // B floor, Y
    {kY, 2, {-0.5, -0.5, 0}, {-0.5, 0.5, 0}, {0, 0, 1}},   // C side wall, Y
    {kZ, 1, {-0.5, 0, -0.5}, {-0.5, 0, 0.5}, {0, 1, 0}},   // D side wall, Z
    {kX, 0, {0, -0.5, 0.5}, {0, 0.5, 0.5}, {1, 0, 0}},     // E back wall, X
    {kZ, 1, {-0.5, 0, 0.5}, {0.5, 0, 0.5}, {0, 1, 0}},     // F back wall, Z
};

// Label anchors: inner and outer points of each list.
constexpr Across kAnchorSets[kAnchorLists] = {
    {kX, 0, {0, -0.5, 0.5}, {0, -0.5, -0.5}, {1, 0, 0}},
    {kZ, 1, {-0.5, 0, 0.5}, {-0.5, 0, -0.5}, {0, 1, 0}},
    {kZ, 1, {-0.5, 0, 0.5}, {0.5, 0, 0.5}, {0, 1, 0}},
    {kY, 2, {-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0, 0, 1}},
};
constexpr double kTitleAnchors[kAnchorLists][3] = {{0, -0.5, -0.5}, {-0.5, 0, -0.5}, {0.5, 0, 0.5}, {0.5, -0.5, 0}};

// A point of the scene through the axes' distortion and the mirroring the inverse-honour
// flags let follow, as every vertex of the chart is placed.
void TheWallScenePoint(ChartContext& ctx, double* x, double* y, double* z)
{
    ThreeDWallsScenePoint(ctx.chart.threeDAxis, ctx.pass.inverseHonour, x, y, z);
}

void TheWallVertex(ChartContext& ctx, double x, double y, double z)
{
    TheWallScenePoint(ctx, &x, &y, &z);
    glVertex3d(x, y, z);
}

void SetTheInverseHonour(ChartContext& ctx, const int32_t* flags)
{
    for (int k = 0; k < 3; ++k) ctx.pass.inverseHonour[k] = flags[k];
}

void DrawTheLineAt(ChartContext& ctx, const Across& set, double t)
{
    double a[3] = {set.from[0], set.from[1], set.from[2]}, b[3] = {set.to[0], set.to[1], set.to[2]};
    a[set.scene] = b[set.scene] = t;
    glBegin(GL_LINES);
    TheWallVertex(ctx, a[0], a[1], a[2]);
    TheWallVertex(ctx, b[0], b[1], b[2]);
    glEnd();
}

void DrawTheWall(const double* colour, const double* normal, const double (*corners)[3])
{
    glColor4d(colour[0], colour[1], colour[2], colour[3]);
    glBegin(GL_QUADS);
    glNormal3d(normal[0], normal[1], normal[2]);
    for (int c = 0; c < 4; ++c) glVertex3d(corners[c][0], corners[c][1], corners[c][2]);
    glEnd();
}

void DrawTheWallsAndGrid(ChartContext& ctx, WallsPass& pass, bool opaqueWalls)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    ctx.services.BXglSetLineWidth(R->axisLineWidth);
    for (int k = 0; k < 3; ++k) TheThreeDLogAxisStructure.logMode[k] = 0;
    if (opaqueWalls) {
        static const double floorColour[4] = {0.99, 0.99, 0.99, 1}, glass[4] = {1, 1, 1, 0.1};
        static const double floorNormal[3] = {0, 1, 0}, backNormal[3] = {0, 0, -1}, sideNormal[3] = {1, 0, 0};
        static const double floorCorners[4][3] = {{-0.51, -0.51, -0.5}, {0.5, -0.51, -0.5}, {0.5, -0.51, 0.51}, {-0.51, -0.51, 0.51}};
        static const double backCorners[4][3] = {{-0.51, -0.51, 0.51}, {0.5, -0.51, 0.51}, {0.5, 0.51, 0.51}, {-0.51, 0.51, 0.51}};
        static const double sideCorners[4][3] = {{-0.51, -0.51, -0.5}, {-0.51, -0.51, 0.51}, {-0.51, 0.51, 0.51}, {-0.51, 0.51, -0.5}};
        DrawTheWall(floorColour, floorNormal, floorCorners);
        DrawTheWall(glass, backNormal, backCorners);
        DrawTheWall(glass, sideNormal, sideCorners);
    }
    for (int k = 0; k < 3; ++k) {
        const WallAxis& a = pass.axis[k];
        if (!a.logarithmic) continue;
        if (k == kX) Set3DGraphicsPortInLogarithmicMode(kThreeDLogX, 1, a.min, a.max);
        else if (k == kY) Set3DGraphicsPortInLogarithmicMode(kThreeDLogY, 1, a.min, a.max);
        else Set3DGraphicsPortInLogarithmicMode(kThreeDLogZ, 1, a.min, a.max);
    }
    double r = 0, g = 0, b = 0;
    GetRGBColorInNullToUnity(&R->axisLineColour, &r, &g, &b);
    glColor3d(r, g, b);
    pass.topLine = false;
    std::vector<WallTick> runs[3];
    for (int k = 0; k < 3; ++k) runs[k] = TheWallTicks(pass.axis[k], true);
    for (int s = 0; s < 6; ++s) {
        const Across& set = kGridSets[s];
        const WallAxis& a = pass.axis[set.axis];
        SetTheInverseHonour(ctx, set.flags);
        // A set without lines has no last line: its high boundary is drawn.
        double lastLine = 0.5;
        bool drewOne = false;
        for (const WallTick& tick : runs[set.axis]) {
            DrawTheLineAt(ctx, set, tick.t);
            if (tick.decade) {
                lastLine = tick.t;
                drewOne = true;
            }
        }
        if (a.nFirst > -0.5) DrawTheLineAt(ctx, set, -0.5);
        const bool shortRun = !drewOne || lastLine < 0.5;
        if (a.nLast < 0.5) {
            DrawTheLineAt(ctx, set, 0.5);
            if (s == 3) pass.topLine = false;
        } else if (shortRun) {
            DrawTheLineAt(ctx, set, 0.5);
            if (s == 3) pass.topLine = true;
        }
    }
}

// ---- markers, vectors, projections and drop lines

struct RowLook {
    double r = 0, g = 0, b = 0;
    int size = 0;
};


// A square on one of the three walls (0 the X-Z wall, 1 the floor, 2 the Y-Z wall) about
// the point's in-plane place, on the wall plane moved out by `out`.
void DrawTheWallSquare(ThreeDQuadBatch& quads, int wall, const double* p, double s, double out)
{
    if (wall == 0) {
        const double z = 0.5 + out;
        quads.Normal(0, 0, 1);
        quads.Vertex(p[0] - s, p[1] - s, z);
        quads.Vertex(p[0] + s, p[1] - s, z);
        quads.Vertex(p[0] + s, p[1] + s, z);
        quads.Vertex(p[0] - s, p[1] + s, z);
    } else if (wall == 1) {
        const double y = -0.5 - out;
        quads.Normal(0, 1, 0);
        quads.Vertex(p[0] - s, y, p[2] - s);
        quads.Vertex(p[0] + s, y, p[2] - s);
        quads.Vertex(p[0] + s, y, p[2] + s);
        quads.Vertex(p[0] - s, y, p[2] + s);
    } else {
        const double x = -0.5 - out;
        quads.Normal(-1, 0, 0);
        quads.Vertex(x, p[1] - s, p[2] - s);
        quads.Vertex(x, p[1] - s, p[2] + s);
        quads.Vertex(x, p[1] + s, p[2] + s);
        quads.Vertex(x, p[1] + s, p[2] - s);
    }
}

constexpr int32_t kAllHonoured[3] = {1, 1, 1};
// The inverse-honour flags of the three walls' projections and drop lines.
constexpr int32_t kWallFlags[3][3] = {{1, 1, 0}, {1, 0, 1}, {0, 1, 1}};

void DrawTheDropLine(ChartContext& ctx, ThreeDQuadBatch& quads, int wall, const double* start, double h2)
{
    double foot[3] = {start[0], start[1], start[2]};
    if (wall == 0) foot[2] = 0.5;
    else if (wall == 1) foot[1] = -0.5;
    else foot[0] = -0.5;
    SetTheInverseHonour(ctx, kAllHonoured);
    quads.Flush();
    glBegin(GL_LINES);
    TheWallVertex(ctx, start[0], start[1], start[2]);
    SetTheInverseHonour(ctx, kWallFlags[wall]);
    TheWallVertex(ctx, foot[0], foot[1], foot[2]);
    glEnd();
    SetTheInverseHonour(ctx, kAllHonoured);
    double placed[3] = {start[0], start[1], start[2]};
    TheWallScenePoint(ctx, &placed[0], &placed[1], &placed[2]);
    DrawTheWallSquare(quads, wall, placed, h2, 0);
}

void DrawTheMarkers(ChartContext& ctx, GraphicsPort* port, WallsPass& pass, DefinedDataArrays* data, bool flat, bool local,
                    ShortXYVectorWithDataPointer* hits, const RGBColor& selection)
{
    GLUquadric* made = gluNewQuadric();
    if (!made) SendCharMessage("@ oom");
    *ctx.pass.quadric = made;
    SetTheInverseHonour(ctx, kAllHonoured);
    const long n = data->GetNumberOfDefinedObjects();
    double** values = data->GetDefinedDFPArrays();
    ObjectParameters** rows = data->GetTheObjectList();
    int32_t* index = data->GetDefinedArrayIndex();
    BXVirtualDataBase* view = ctx.chart.dataView;
    RGBColor* palette = ctx.chart.zMapColours;
    double handle[3] = {0, 0, 0};
    GetRGBColorInNullToUnity(&selection, &handle[0], &handle[1], &handle[2]);
    const bool boxes = !port || !flat;
    const WallAxis &ax = pass.axis[kX], &ay = pass.axis[kY], &az = pass.axis[kZ];
    int popUps[3], drops[3];
    for (int w = 0; w < 3; ++w) {
        popUps[w] = ctx.services.GetPallettesPopupMenuValue(w + 1);
        drops[w] = ctx.chart.integerSettings[kWallsPlaneConnectionSetting[w]];
    }
    // The size a row's box has.
    auto sizeOf = [&](ObjectParameters* row, int32_t object, RGBColor* colour) {
        int size = 0;
        if (local && row) {
            *colour = GetObjectSymbolColor(row);
            size = GetEditableSymbolSize(row);
        } else if (view) {
            int marker = 0;
            view->GetOriginColorAndMarkerForObject(object, colour, &marker, &size);
        }
        return size;
    };
    // Where only opaque boxes and wall squares follow the walls (no vector or drop line
    // between them), the boxes other boxes hide entirely are left out of the picture they
    // would not change.
    bool anyDrop = false;
    for (int w = 0; w < 3; ++w) anyDrop = anyDrop || drops[w] != 0;
    ThreeDHiddenBoxes hidden;
    const bool leaveHidden = boxes && !pass.Vectors() && !anyDrop && hidden.Usable();
    if (leaveHidden)
        for (long j = 0; j < n; ++j) {
            RGBColor colour{0, 0, 0};
            const int size = sizeOf(rows ? rows[j] : nullptr, index ? index[j] : static_cast<int32_t>(j), &colour);
            double placed[3] = {ax.Place(values[0][j]), az.Place(values[1][j]), ay.Place(values[2][j])};
            TheWallScenePoint(ctx, &placed[0], &placed[1], &placed[2]);
            hidden.Cover(placed[0], placed[1], placed[2], WallBoxHalfSize(size));
        }
    // Boxes and wall squares go out as vertex arrays; the batch is flushed before each
    // line or sphere so that everything is drawn in the order immediate mode drew it.
    ThreeDQuadBatch quads;
    for (long j = 0; j < n; ++j) {
        ObjectParameters* row = rows ? rows[j] : nullptr;
        const int32_t object = index ? index[j] : static_cast<int32_t>(j);
        RowLook look;
        RGBColor colour{0, 0, 0};
        look.size = sizeOf(row, object, &colour);
        if (pass.form == kFourD) colour = palette[FourDColourEntry(pass, values[3][j])];
        GetRGBColorInNullToUnity(&colour, &look.r, &look.g, &look.b);
        quads.Colour(look.r, look.g, look.b);
        const double h = WallBoxHalfSize(look.size);
        const bool selected = row && IsSelected(row);
        double start[3] = {ax.Place(values[0][j]), az.Place(values[1][j]), ay.Place(values[2][j])};
        double end[3] = {0, 0, 0};
        if (pass.Vectors()) {
            end[0] = ax.Place(values[3][j]);
            end[1] = az.Place(values[4][j]);
            end[2] = ay.Place(values[5][j]);
        }
        double startPlaced[3] = {start[0], start[1], start[2]}, endPlaced[3] = {end[0], end[1], end[2]};
        TheWallScenePoint(ctx, &startPlaced[0], &startPlaced[1], &startPlaced[2]);
        if (pass.Vectors()) TheWallScenePoint(ctx, &endPlaced[0], &endPlaced[1], &endPlaced[2]);
        auto box = [&](const double* c) {
            if (selected)
                quads.SelectedBox(c[0], c[1], c[2], h, h, h, look.r, look.g, look.b, handle[0], handle[1], handle[2]);
            else quads.Box(c[0], c[1], c[2], h, h, h, look.r, look.g, look.b);
        };
        if (boxes && pass.form != kVectorSpheres &&
            !(leaveHidden && !selected && hidden.Hidden(startPlaced[0], startPlaced[1], startPlaced[2], h)))
            box(startPlaced);
        if (pass.Vectors()) {
            if (pass.form == kVectorBoxes && boxes) box(endPlaced);
            quads.Flush();
            if (pass.form == kVectorSpheres && *ctx.pass.quadric)
                ctx.services.Draw3DArrowAtEnd(startPlaced[0], startPlaced[1], startPlaced[2], endPlaced[0], endPlaced[1],
                                    endPlaced[2], 0.009, 0.08);
            glBegin(GL_LINES);
            TheWallVertex(ctx, start[0], start[1], start[2]);
            TheWallVertex(ctx, end[0], end[1], end[2]);
            glEnd();
        }
        quads.Colour(look.r, look.g, look.b);
        for (int w = 0; w < 3; ++w) {
            if (popUps[w] <= 2) continue;
            for (int e = 0; e < (pass.Vectors() ? 2 : 1); ++e) {
                const double* p = e == 0 ? startPlaced : endPlaced;
                if (selected) {
                    quads.Colour(handle[0], handle[1], handle[2]);
                    DrawTheWallSquare(quads, w, p, 1.5 * h, 0.005);
                    quads.Colour(look.r, look.g, look.b);
                }
                DrawTheWallSquare(quads, w, p, h, 0);
            }
        }
        for (int w = 0; w < 3; ++w) {
            if (!drops[w]) continue;
            DrawTheDropLine(ctx, quads, w, start, h / 2);
            if (pass.Vectors()) DrawTheDropLine(ctx, quads, w, end, h / 2);
        }
        if (hits) {
            // The CPU twin of the projection: a feedback render per row cost more than the
            // scene; a point the view clips has no place to be hit at.
            for (int e = 0; e < (pass.Vectors() ? 2 : 1); ++e) {
                const double* p = e == 0 ? startPlaced : endPlaced;
                int32_t px = 0, py = 0;
                if (!ctx.services.ProjectThreeDPointIntoPortOnCPU(p[0], p[1], p[2], &ctx.chart.frame, &px, &py)) continue;
                if (!hits->AddNewPair(px, py, static_cast<int32_t>(j), object, row)) SendCharMessage("could not add pair");
            }
        }
    }
    quads.Flush();
    if (*ctx.pass.quadric) gluDeleteQuadric(*ctx.pass.quadric);
    *ctx.pass.quadric = nullptr;
}

// ---- label anchors

void ProjectTheLabelAnchors(ChartContext& ctx, WallsPass& pass)
{
    for (int l = 0; l < kAnchorLists; ++l) {
        const Across& set = kAnchorSets[l];
        SetTheInverseHonour(ctx, set.flags);
        for (const WallTick& tick : TheWallTicks(pass.axis[set.axis], false)) {
            double inner[3] = {set.from[0], set.from[1], set.from[2]}, outer[3] = {set.to[0], set.to[1], set.to[2]};
            inner[set.scene] = outer[set.scene] = tick.t;
            TheWallScenePoint(ctx, &inner[0], &inner[1], &inner[2]);
            TheWallScenePoint(ctx, &outer[0], &outer[1], &outer[2]);
            AxisLabelAnchor anchor;
            // A tick the view clips gives no label (and registers no region).
            if (!ctx.services.ProjectThreeDPointIntoPort(inner[0], inner[1], inner[2], &ctx.chart.frame, &anchor.innerX, &anchor.innerY) ||
                !ctx.services.ProjectThreeDPointIntoPort(outer[0], outer[1], outer[2], &ctx.chart.frame, &anchor.outerX, &anchor.outerY))
                continue;
            anchor.value = tick.value;
            anchor.power = tick.power;
            pass.lists[l].push_back(anchor);
        }
        const double* t = kTitleAnchors[l];
        pass.titleAnchored[l] =
            ctx.services.ProjectThreeDPointIntoPort(t[0], t[1], t[2], &ctx.chart.frame, &pass.titleAnchor[l][0], &pass.titleAnchor[l][1]);
    }
}

}  // namespace

std::vector<WallTick> TheWallTicks(const WallAxis& a, bool minors)
{
    std::vector<WallTick> ticks;
    if (!(a.max > a.min) || !std::isfinite(a.nFirst) || !std::isfinite(a.nLast)) return ticks;
    if (!a.logarithmic) {
        if (!(a.nStep > 0) || !std::isfinite(a.nStep)) return ticks;
        double t = a.nFirst, value = a.first;
        while (t <= a.nLast + 0.1 * a.nStep && ticks.size() < kMostTicks) {
            ticks.push_back({t, value, kLinearLabel, true});
            t += a.nStep;
            value += a.step;
        }
        return ticks;
    }
    if (!(a.first > 0) || !(a.last > 0)) return ticks;
    const int p0 = RoundToCorrectIntegerForLog(std::log10(a.first));
    const double top = std::trunc(std::log10(a.last));
    for (int p = p0; p <= top && ticks.size() < kMostTicks; ++p) {
        const double v = std::max(a.first, std::pow(10.0, p));
        if (v > a.last) break;
        ticks.push_back({a.Place(v), v, p, true});
        if (!minors) continue;
        // Minor lines stop before the next decade and before the last tick.
        const double next = std::pow(10.0, p + 1);
        for (int k = 2; k <= 9; ++k) {
            const double m = k * v;
            if (!(m < a.last && m < next)) break;
            ticks.push_back({a.Place(m), m, p, false});
        }
    }
    return ticks;
}

double WallBoxHalfSize(int s)
{
    const double scaled = s > 0 ? 2.0 * s / 9.0 : s < 0 ? s / 10.0 : 0.0;
    return 0.02 + 0.01 * scaled;
}

int FourDColourEntry(const WallsPass& pass, double value)
{
    double f = (value - pass.colourMin) / (pass.colourMax - pass.colourMin);
    if (pass.logRamp) f = GetValueForLogRamp(0, 1, f);
    if (!std::isfinite(f)) return 0;
    return static_cast<int>(std::trunc(std::clamp(f, 0.0, 1.0) * 255));
}

}  // namespace walls3d

void DrawTheThreedSpinWalls(ChartContext& ctx, GraphicsPort* port)
{
    using namespace walls3d;
    ChartServices& sv = ctx.services;
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    sv.InsertVariableSpecificPropertiesFor3DAxisIfAvailable(R);
    // The OpenGL state.
    BeginTheLitThreeDScene();
    // The view: the cube, whose half-diagonal is below 1, drawn orthographically into the
    // unit view volume.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    const double elevation = ThreeDViewValue(ctx, kThreeDElevation), azimuth = ThreeDViewValue(ctx, kThreeDAzimuth),
                 roll = ThreeDViewValue(ctx, kThreeDRoll);
    if (elevation != 0) glRotated(-elevation, 1, 0, 0);
    glRotated(-(azimuth + 270), 0, 1, 0);
    if (roll != 0) glRotated(-roll, 0, 0, 1);

    const bool offscreen = sv.OpenGLContextKind() != kThreeDWindowContext;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    WallsPass pass;
    int hint = -1;
    DefinedDataArrays* data = nullptr;
    ShortXYVectorWithDataPointer* hits = nullptr;
    // No click may find a point that this pass does not draw.
    sv.DiscardTheScreenHitList(output);
    if (ctx.chart.picks[0] < 0 || ctx.chart.picks[1] < 0 || ctx.chart.picks[2] < 0 || !view || !sv.OKToUseSelectedVariablesForChart()) {
        hint = PaneInsufficientSelections;
    } else {
        pass.form = sv.GetPallettesPopupMenuValue(0);
        if (pass.form < kScatter || pass.form > kFourD) pass.form = kScatter;
        long request[7] = {ctx.chart.picks[0], ctx.chart.picks[2], ctx.chart.picks[1], -1, -1, -1, -1};
        long count = 3;
        if (pass.Vectors()) {
            if (!FindThePartnerVariables(view, request, &count, "_2", "_1") &&
                !FindThePartnerVariables(view, request, &count, "_1", "_2"))
                pass.form = kScatter;
            if (count != 6) pass.form = kScatter;
        } else if (pass.form == kFourD) {
            if (ctx.chart.picks[3] >= 0) request[count++] = ctx.chart.picks[3];
            else pass.form = kScatter;
        }
        if (pass.form == kScatter || pass.form == kFourD) count = pass.form == kFourD ? 4 : 3;
        int mode = 1;
        double* clipping = view->GetPointerToRangeClippingVector();
        const bool clip = clipping && (R->edited[0] || R->edited[1] || R->edited[2]);
        if (clip) {
            for (int k = 0; k < 6; ++k) clipping[k] = UNDEFINED_VALUE;
            if (R->edited[0]) clipping[0] = R->xMinimum, clipping[1] = R->xMaximum;
            if (R->edited[2]) clipping[2] = R->zMinimum, clipping[3] = R->zMaximum;
            if (R->edited[1]) clipping[4] = R->yMinimum, clipping[5] = R->yMaximum;
            mode = 229;
        }
        int32_t picks[7];
        for (int k = 0; k < 7; ++k) picks[k] = static_cast<int32_t>(request[k]);
        data = view->BuildDefinedDFPArrays(nullptr, -1, picks, count, mode, 1, ctx.chart.nameVariable);
        // The view resets the six bounds exactly when the clipping removed values.
        bool clipped = clip;
        for (int k = 0; clip && k < 6; ++k) clipped = clipped && clipping[k] == UNDEFINED_VALUE;
        if (clipped) *ctx.pass.threeDDataClipped = 1;
        if (data && data->GetNumberOfDefinedObjects() < 1) {
            delete data;
            data = nullptr;
        }
        if (!data) {
            // Only ranges that emptied the chart go back to automatic; filters keep them.
            if (clipped) sv.RetoreAxisRangeFor3dChart(R);
            hint = PaneNoValidData;
        }
    }
    const bool flat = ctx.chart.integerSettings[kWallsFlatMarkersSetting] != 0;
    const bool local = sv.LocalMarkersAreInUse() == 1;
    if (data) {
        const long n = data->GetNumberOfDefinedObjects();
        if (offscreen) hits = sv.TheChartHitList( pass.Vectors() ? 2 * n : n, output);
        pass.hits = hits;
        ObtainTheWallRanges(ctx, data, pass);
        for (int k = 0; k < 3; ++k) ctx.pass.inverseHonour[k] = 0;
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_LINE_SMOOTH);
        DrawTheWallsAndGrid(ctx, pass, sv.GetPallettesCheckBoxValue(1) == 1);
        sv.BXglSetLineWidth(1);
        for (int k = 0; k < 3; ++k) ctx.pass.inverseHonour[k] = 1;
        const RGBColor selection = sv.SelectedObjectColour();
        // Anchors are projected only for a drawing that draws text.
        if (offscreen && port) {
            ProjectTheLabelAnchors(ctx, pass);
            pass.listsMade = true;
            for (int k = 0; k < 3; ++k) ctx.pass.inverseHonour[k] = 1;
        }
        DrawTheMarkers(ctx, port, pass, data, flat, local, hits, selection);
    }
    // The image into the pane.
    if (!offscreen) {
        sv.GLFinish();
    } else {
        glFinish();
        sv.CopyOffscreenWorldIntoPortAndKillContextAndOffScreen(&ctx.chart.frame, port);
    }
    if (data && port) {
        DrawTheWallLabelsAndTitles(ctx, port, pass);
        DrawTheWallOverlaysAndLegend(ctx, port, pass, data, flat, local);
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    if (hits) sv.ReleaseTheChartHitList(hits);
    delete data;
    if (hint >= 0 && port) sv.DrawViewerGraphPaneTips(static_cast<ViewerPaneErrorCondition>(hint), port);
}

// ---- the drawing loop's entry and the drawers

