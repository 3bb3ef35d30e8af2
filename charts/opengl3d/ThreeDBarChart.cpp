// The 3-D column, pyramid, area, band, prism and crystal chart (chart 10). OpenGL serves it
// as a projection engine only: every face, line and wall goes through the pen recorder,
// which projects its points, and the record is replayed as polygons and lines on the port,
// so print and PDF get vector drawing. The replay has no depth test: what is recorded later
// covers what was recorded earlier, so the order of the pieces below is the picture.
//
// The scene is the unit cube -0.5 ... 0.5: x along the categories, y the value axis, z
// along the series. In order:
//   1. the stored axis settings, the rotations, the form;
//   2. the checks (a variable, labels with a label source, no date or time variable) and
//      the arrays, with the sort variable last when sorting;
//   3. the value range: from 0 (or the smallest value below it) to the largest, kept from
//      the 3-D axis record while that covers the data, else rounded and stored there;
//   4. the floor, the walls when opaque, the value grid, the boundary lines and the anchor
//      points of every label;
//   5. the series from the last to the first, each category in its cell;
//   6. the context deleted, the record replayed, labels, titles and the legend drawn.
#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDLabelCrowding.h"
#include "charts/opengl3d/ThreeDScatterWallsPass.h"
#include "charts/opengl3d/ThreeDScene.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/records/ChartSettingCodes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {


// The form codes of the pop-up's items.
enum BarForm : int {
    kBarColumn = 1,
    kBarPyramid = 4,
    kBarArea = 7,
    kBarBand = 8,
    kBarCappedColumn = 9,
    kBarHexagon = 10,
    kBarHexagonCapped = 11,
    kBarHexagonRoof = 12,
    kBarCrystal = 13
};

// Turns the value of the form pop-up into a form code. The values 0 and 2 both give the pyramid
// and 1 the column, while 3 to 9 give the codes 7 to 13 in turn. A value below 0 or above 9 gives
// the column, so the table is not read outside its ten places.
int BarFormOfPopUp(int v)
{
    static const int kForms[10] = {kBarPyramid, kBarColumn, kBarPyramid, kBarArea, kBarBand, kBarCappedColumn,
                                   kBarHexagon, kBarHexagonCapped, kBarHexagonRoof, kBarCrystal};
    if (v < 0) return kBarColumn;
    if (v > 9) return kBarColumn;
    return kForms[v];
}

// A point of the unit cube before projection. Its y is a scene height as BarScene::Height gives
// it, not a data value.
struct BarPoint {
    double x, y, z;
};

// Components run from 0 to 1, the port's colours divided by 65535. Times darkens a face for
// shading and does not clamp, so a factor above 1 could leave that range.
struct BarColour {
    double r, g, b;
    BarColour Times(double k) const { return {r * k, g * k, b * k}; }
};

// A label's two projected points (and a value label's value) under its text.
struct BarLabelAnchor {
    // Empty for the value labels: these carry their number in `value`, and the text is made only
    // when the labels are drawn, after the number format has been chosen.
    std::string text;
    // The order of the two points matters. The text is written at the second one, and the
    // direction from the first to the second gives its angle; categories run from the back edge to
    // the front, series from left to right.
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double value = 0;
};

struct BarLabels {
    std::vector<BarLabelAnchor> categories, series, leftValues, backValues;
    int32_t leftTitle[2] = {}, backTitle[2] = {}, categoryTitle[2] = {}, seriesTitle[2] = {};
    // A title's place counts only while its flag is set: the flag is the result of projecting the
    // point, so a title whose point has no place on the port is left out.
    bool leftTitleSet = false, backTitleSet = false, categoryTitleSet = false, seriesTitleSet = false;
    // The device faces of the last category's cells, up to their values: what the series
    // labels beside them keep off.
    std::vector<crowding3d::TextBox> lastCells;
};

// The scene of one drawing.
struct BarScene {
    int form = kBarColumn;
    // n counts the series along z and N the categories along x.
    long n = 0, N = 0;
    // The value axis runs from lo to hi. The grid lines run from g0 by step up to g1, which may
    // cover less than the axis when the user has set its start and stop.
    double lo = 0, hi = 1, step = 0.2, g0 = 0, g1 = 1;
    double dx = 0, dz = 0, zLo = -0.5, zHi = 0.5, eps = 0.01;
    // The outer edges of the floor and walls: left and right in x, front and back in z. They lie
    // three eighths of a cell outside the outermost cells.
    double xL = 0, xR = 0, zF = 0, zB = 0;
    // sp is the share of a cell left free on each side of a solid, and T the height of a cap as a
    // share of the scene's height.
    double sp = 0.125, T = 0.15;
    // The height of the topmost grid line drawn. RecordTheBarFrame sets it.
    double yG = -0.5;
    // Maps lo to -0.5 and hi to 0.5, so with a range of 0 to 10 the value 5 lies at 0. It needs hi
    // above lo, which SetTheBarValueRange sees to, and it does not clamp: a value outside the
    // range lands outside the cube.
    double Height(double v) const { return (v - lo) / (hi - lo) - 0.5; }
};

// The pen sequences the pieces are recorded with. The current colour is followed so that
// a black edge after black needs no colour of its own.
class BarPen {
public:
    BarPen(ChartServices* viewer, longRect* pane, XYZV_Code_FloatStack* stack) : v(viewer), pane(pane), stack(stack) {}
    // A live frame has no record: the floor, walls and grid go straight to OpenGL.
    bool direct = false;
    // The codes as the pieces here use them: 0 starts a path and 1 continues it, 2 sets the
    // outline colour and 3 the fill or line colour, 4 the line width, 5 strokes the path, 6 fills
    // it, and 7 fills and outlines it.
    void Pen(int code, double x, double y, double z, double a) { v->ThreeDPen(code, x, y, z, a, pane, stack); }
    // Follows the last colour sent under either code, not one colour for each. After a coloured
    // fill the next edge therefore sends its black again, while after a black one of the same
    // alpha it need not.
    void Colour(int code, const BarColour& c, double a)
    {
        Pen(code, c.r, c.g, c.b, a);
        current = c;
        currentAlpha = a;
        known = true;
    }
    // Returns to the first corner at the end, so callers list each corner once. At least one point
    // is needed, since p[0] is read without a check.
    void Polygon(const BarPoint* p, int count)
    {
        Pen(0, p[0].x, p[0].y, p[0].z, 0);
        for (int k = 1; k < count; ++k) Pen(1, p[k].x, p[k].y, p[k].z, 0);
        Pen(1, p[0].x, p[0].y, p[0].z, 0);
    }
    // A face: black outline colour, the fill colour, the corners closed, filled (and outlined).
    void Face(const BarColour& c, double a, std::initializer_list<BarPoint> corners, bool outlined)
    {
        Face(c, a, corners.begin(), static_cast<int>(corners.size()), outlined);
    }
    void Face(const BarColour& c, double a, const BarPoint* corners, int count, bool outlined)
    {
        // The outline colour goes first, so that the fill colour is the one the pen remembers. A
        // following Edge then sees a colour that is not black and sends its own.
        Colour(2, {0, 0, 0}, a);
        Colour(3, c, a);
        Polygon(corners, count);
        Pen(outlined ? 7 : 6, 0, 0, 0, 0);
    }
    // A black stroke through the points, not closed.
    void EdgePath(double a, const BarPoint* p, int count)
    {
        // An edge is black at the alpha of its solid. The colour is sent again when none was sent
        // yet, when the last one was not black, or when the alpha differs, as it can between two
        // series.
        if (!known || current.r != 0 || current.g != 0 || current.b != 0 || currentAlpha != a) Colour(2, {0, 0, 0}, a);
        Pen(0, p[0].x, p[0].y, p[0].z, 0);
        for (int k = 1; k < count; ++k) Pen(1, p[k].x, p[k].y, p[k].z, 0);
        Pen(5, 0, 0, 0, 0);
    }
    // A floor or wall: recorded in grey, or drawn directly in its own colour with its normal.
    void Frame(double grey, std::initializer_list<BarPoint> corners, const double* directColour, const BarPoint& normal)
    {
        // The direct branch leaves the remembered colour alone: in a live frame the series are
        // drawn by the direct functions and do not use this pen's edges.
        if (direct) {
            glColor4d(directColour[0], directColour[1], directColour[2], directColour[3]);
            glBegin(GL_QUADS);
            glNormal3d(normal.x, normal.y, normal.z);
            for (const BarPoint& p : corners) glVertex3d(p.x, p.y, p.z);
            glEnd();
            return;
        }
        // The record takes only the grey. The direct colour and the normal belong to the lit scene
        // and have no place in the replayed polygons.
        Colour(3, {grey, grey, grey}, 1);
        Polygon(corners.begin(), static_cast<int>(corners.size()));
        Pen(6, 0, 0, 0, 0);
    }
    void Edge(double a, const BarPoint& from, const BarPoint& to)
    {
        if (!known || current.r != 0 || current.g != 0 || current.b != 0 || currentAlpha != a) Colour(2, {0, 0, 0}, a);
        Pen(0, from.x, from.y, from.z, 0);
        Pen(1, to.x, to.y, to.z, 0);
        Pen(5, 0, 0, 0, 0);
    }
    void Line(const BarColour& c, const BarPoint& from, const BarPoint& to)
    {
        if (direct) {
            glColor4d(c.r, c.g, c.b, 1);
            glBegin(GL_LINES);
            glVertex3d(from.x, from.y, from.z);
            glVertex3d(to.x, to.y, to.z);
            glEnd();
            return;
        }
        Colour(3, c, 1);
        Pen(0, from.x, from.y, from.z, 0);
        Pen(1, to.x, to.y, to.z, 0);
        Pen(5, 0, 0, 0, 0);
    }
    void Hairline(double a) { Pen(4, 255, 255, 0, a); }
    void GridWidth(double w)
    {
        // The direct width is a whole number of pixels, so 1.5 is cut to 1, while the record keeps
        // the fraction.
        if (direct) v->BXglSetLineWidth(static_cast<int>(w));
        else Pen(4, w, w, 0, 1);
    }
    // Uses the view rotation in force, so it can be called only after the rotation has been loaded
    // and before the context is deleted. A result of false means that the point has no usable
    // place and x and y should not be relied on.
    bool Project(const BarPoint& p, int32_t* x, int32_t* y) { return v->ProjectThreeDPointIntoPort(p.x, p.y, p.z, pane, x, y); }

private:
    ChartServices* v;
    longRect* pane;
    // Null in a live frame. Then `direct` must be set, so that Frame, Line and GridWidth go to
    // OpenGL and do not reach Pen. None of these pointers is owned here.
    XYZV_Code_FloatStack* stack;
    BarColour current{0, 0, 0};
    double currentAlpha = 1;
    bool known = false;
};

// ---- the value range

void SetTheBarValueRange(ThreeDAxisProperty* R, BarScene* s)
{
    // Counts the ends of the range taken over from the axis record. Only with both of them, a
    // count of 2, is the automatic rounding below skipped.
    int k = 0;
    // The stored lower end holds only if the user set the axis and it does not cut off data.
    // Otherwise edited[2] is cleared, which makes the test of the upper end below fail too: one
    // end that no longer fits gives up the whole stored range. A stored 0 to 100 is kept for data
    // up to 80, but data up to 120 replaces it.
    if (s->lo >= R->zMinimum && R->edited[2]) {
        s->lo = R->zMinimum;
        // The stored grid start counts only when minimum, start, stop and maximum stand in that
        // order. Otherwise the grid begins at the axis minimum.
        s->g0 = (R->zMinimum <= R->zStart && R->zStart <= R->zStop && R->zStop <= R->zMaximum) ? R->zStart : R->zMinimum;
        k = 1;
    } else {
        R->zMinimum = R->zStart = s->lo;
        R->edited[2] = 0;
        s->g0 = s->lo;
    }
    if (R->zMaximum >= s->hi && R->edited[2]) {
        s->hi = R->zMaximum;
        s->g1 = (R->zStart < R->zStop && R->zMaximum >= R->zStop) ? R->zStop : R->zMaximum;
        k += 1;
    } else {
        R->zMaximum = R->zStop = s->hi;
        R->edited[2] = 0;
        s->g1 = s->hi;
    }
    // A stored step must exceed 0.8 percent of the axis, which limits the grid to fewer than 125
    // steps. On an axis from 0 to 100 a step of 1 is kept, while 0.5 is replaced by a fifth of the
    // range, 20.
    if (R->edited[2] && R->zStep > 0.008 * (R->zMaximum - R->zMinimum)) {
        s->step = R->zStep;
    } else {
        s->step = 0.2 * (s->hi - s->lo);
        R->zStep = s->step;
    }
    // Reached when at least one end came from the data. The rounded ends and step are also written
    // back to the axis record with edited[2] clear, so the next drawing does not take them for the
    // user's own.
    if (k < 2) {
        AutoAxis axis;
        double lo = s->lo, hi = s->hi, step = s->step;
        axis.get_autorange(s->lo, s->hi, &lo, &hi, &step);
        s->lo = lo;
        s->hi = hi;
        s->step = step;
        R->zMinimum = R->zStart = s->g0 = lo;
        R->zMaximum = R->zStop = s->g1 = hi;
        R->zStep = step;
        R->edited[2] = 0;
    }
    // A range without extent, or one whose extent overflows, would leave the scene without
    // heights: it gets an extent of 1 from its lower end, or a millionth of that end where 1
    // would not count beside it (1 added to -1e308 left the range without extent, its step 0).
    if (!(s->hi > s->lo) || !std::isfinite(s->hi - s->lo)) {
        if (!std::isfinite(s->lo)) s->lo = 0;
        // For a lower end of 5 the extent is 1 and the range becomes 5 to 6. For 1e9 it is 1000,
        // large enough to survive being added to so big a number.
        const double extent = std::max(1.0, std::fabs(s->lo) * 1e-6);
        if (std::isfinite(s->lo + extent)) {
            s->hi = s->lo + extent;
        } else {
            // Adding the extent would overflow here, so the range is laid below the old lower end
            // instead of above it.
            s->hi = s->lo;
            s->lo = s->hi - extent;
        }
        s->g1 = s->hi;
    }
    // The grid is walked from g0 to g1 by the step: a step of 0 or of no number, or a grid
    // range that the step cannot walk in 1000 steps, would never end the walk. The step is a
    // fifth of the value range then, and where that still cannot walk the grid's range, the
    // grid takes the value range.
    const auto walkable = [s] { return s->step > 0 && std::isfinite(s->step) && (s->g1 - s->g0) / s->step <= 1000; };
    // The test also fails for a step that is not a number, since comparisons with such a value are
    // false. A fifth of the value range is a usable step because the extent was made finite and
    // positive above.
    if (!walkable()) s->step = (s->hi - s->lo) / 5;
    // Happens when the stored grid start and stop span far more than the value range. Between lo
    // and hi the step just set gives five intervals.
    if (!walkable()) {
        s->g0 = s->lo;
        s->g1 = s->hi;
    }
}

// ---- the floor, walls, grid and anchors

std::string TheCategoryLabel(ChartContext& ctx, DefinedDataArrays* data, long position, bool objectNames)
{
    // The text comes from the object names if asked for, else from the label variable, written
    // according to its type. `position` counts the defined objects, after any sorting has been
    // applied by the caller.
    BXVirtualDataBase* view = ctx.chart.dataView;
    const long labelVariable = ctx.chart.picks[1];
    char text[512] = {};
    if (objectNames) {
        char** names = data->GetDefinedObjectNames();
        if (names && names[position]) CopyTextWithinSize(text, sizeof text, names[position]);
    } else if (labelVariable >= 0 && view) {
        // The defined arrays may leave out rows of the data view. Their index leads from a
        // position back to its row; without an index the position is the row itself. The object
        // names above are looked up by position and need no such step.
        const long row = data->GetDefinedArrayIndex() ? data->GetDefinedArrayIndex()[position] : position;
        const int type = view->GetVariableMenuIntegerTypeNumFromVariableList(labelVariable);
        if (type == kMenuText) {
            if (const char* t = view->GetPointerToTextValue(row, labelVariable)) CopyTextWithinSize(text, sizeof text, t);
        } else {
            const double value = view->GetValueInDefaultUnit(row, labelVariable);
            if (type == kMenuDate)
                view->GetDateOfAnyKindCStringfromDFP(value, text, sizeof text, labelVariable);
            else if (type == kMenuTime)
                GetTimeCStringfromDFP(value, text, sizeof text);
            else ctx.services.DFPtoCharString(value, text, sizeof text);
        }
    }
    // A label without text becomes one space, so callers do not get an empty string to measure or
    // write.
    return text[0] ? std::string(text) : std::string(" ");
}

// Boundary lines one step apart on the screen that stand closer across one another than
// a few pixels paint their wall or floor solid (three hundred categories on a wall two
// hundred pixels wide): then only every k-th of the `count` steps is drawn, the first and
// the last line always, so that the lines drawn stand that far apart. The first line runs
// from `first` to `end`, the last starts at `last`; where a line shrinks to a dot on the
// screen, the dots' own distance counts.
long TheBoundaryStride(BarPen* pen, long count, const BarPoint& first, const BarPoint& end, const BarPoint& last,
                       double lineWidth)
{
    int32_t fx = 0, fy = 0, ex = 0, ey = 0, lx = 0, ly = 0;
    // Without all three places on the screen the distance cannot be measured, and a stride of 1
    // draws each line. Fewer than two steps leave nothing to thin out.
    if (count < 2 || !pen->Project(first, &fx, &fy) || !pen->Project(end, &ex, &ey) || !pen->Project(last, &lx, &ly))
        return 1;
    const double stepX = double(lx - fx) / count, stepY = double(ly - fy) / count;
    const double ux = ex - fx, uy = ey - fy, length = std::hypot(ux, uy);
    // The cross product divided by the line's length gives the distance across the lines, which is
    // what the eye sees as the gap. Taking the distance between their starts would overrate lines
    // that are shifted along their own direction.
    const double gap = length >= 1 ? std::abs(stepX * uy - stepY * ux) / length : std::hypot(stepX, stepY);
    const double wanted = std::max(1.0, lineWidth) + 3;
    if (gap >= wanted) return 1;
    // With 100 steps over 50 pixels the gap is 0.5. A line width of 1 asks for 4 pixels, so the
    // stride is 8. Lines that fall on one another have a gap of 0 and take the stride `count`,
    // which leaves only the first and the last.
    return gap > 0 ? std::min<long>(count, static_cast<long>(std::ceil(wanted / gap))) : count;
}

// With 10 steps and a stride of 4 the boundaries 0, 4, 8 and 10 are drawn. The last one may thus
// stand closer to its neighbour than the stride.
bool IsADrawnBoundary(long b, long stride, long count) { return b % stride == 0 || b == count; }

// Lays down everything behind the solids and, when `labels` is given, collects the anchor points
// while projection is still possible. `labels` is null in a live frame. The caller passes the same
// scene as `s` and as `out`, so the height stored through `out` is visible in `s` as well.
void RecordTheBarFrame(ChartContext& ctx, BarPen* pen, const BarScene& s, ThreeDAxisProperty* R, bool opaqueWalls, BarLabels* labels,
                       DefinedDataArrays* data, const int32_t* order, bool objectNames, char** variableNames,
                       BarScene* out)
{
    // The floor and walls stand eps outside the grid's planes. The grid lines would otherwise lie
    // in the very surface they are drawn on, and a depth-tested live frame could not settle which
    // is in front.
    const double xW = s.xL - s.eps, zW = s.zB + s.eps, yF = -0.5 - s.eps, yT = 0.5 + s.eps;
    static const double floorColour[4] = {0.9, 0.9, 0.9, 1}, glass[4] = {1, 1, 1, 0.1};
    pen->Frame(0.8, {{xW, yF, s.zF}, {s.xR, yF, s.zF}, {s.xR, yF, zW}, {xW, yF, zW}}, floorColour, {0, -1, 0});
    if (opaqueWalls) {
        pen->Frame(0.9, {{xW, yF, zW}, {s.xR, yF, zW}, {s.xR, yT, zW}, {xW, yT, zW}}, glass, {0, 0, -1});
        pen->Frame(0.9, {{xW, yF, s.zF}, {xW, yF, zW}, {xW, yT, zW}, {xW, yT, s.zF}}, glass, {1, 0, 0});
    }
    const double w = R->axisLineWidth;
    if (pen->direct) glEnable(GL_LINE_SMOOTH);
    pen->GridWidth(w);
    const BarColour grid{R->axisLineColour.red / 65535.0, R->axisLineColour.green / 65535.0,
                         R->axisLineColour.blue / 65535.0};
    double yG = s.Height(s.g0);
    // The first line is drawn whatever g1 is. Each height is computed from k rather than by adding
    // up steps, so that rounding errors do not grow. The loop ends only because
    // SetTheBarValueRange made the grid walkable.
    for (long k = 0; k == 0 || s.g0 + k * s.step <= s.g1; ++k) {
        const double y = s.Height(s.g0 + k * s.step);
        pen->Line(grid, {s.xL, y, s.zF}, {s.xL, y, s.zB});
        pen->Line(grid, {s.xL, y, s.zB}, {s.xR, y, s.zB});
        yG = y;
    }
    // The upright lines end at the last grid line, not at the top of the cube. On an axis of 0 to
    // 10 with a step of 4 the lines stand at 0, 4 and 8, and the uprights stop at the height of 8,
    // which is 0.3.
    out->yG = yG;
    pen->Line(grid, {s.xL, -0.5, s.zF}, {s.xL, yG, s.zF});
    pen->Line(grid, {s.xR, -0.5, s.zB}, {s.xR, yG, s.zB});
    pen->Line(grid, {s.xL, -0.5, s.zB}, {s.xL, yG, s.zB});

    if (labels) {
        auto anchor = [&](std::vector<BarLabelAnchor>& list, const std::string& text, const BarPoint& a,
                          const BarPoint& b, double value) {
            BarLabelAnchor r;
            r.text = text;
            r.value = value;
            // A point the view clips has no place: its label is left out.
            if (pen->Project(a, &r.x1, &r.y1) && pen->Project(b, &r.x2, &r.y2)) list.push_back(std::move(r));
        };
        // The label at the grid's start is left out when it would stand on the floor. With 0 to 10
        // by 2 the labels are 2, 4, 6, 8 and 10. The test at the end of the loop lets one label
        // through even if the step leads beyond g1.
        for (long k = s.g0 <= s.lo ? 1 : 0;; ++k) {
            const double value = s.g0 + k * s.step, y = s.Height(value);
            anchor(labels->leftValues, "", {s.xL, y, s.zB}, {s.xL, y, s.zF}, value);
            if (!(s.g0 + (k + 1) * s.step <= s.g1)) break;
        }
        // Scene height 0 is the middle of the value axis, so the title is centred on the axis
        // whatever its range.
        labels->leftTitleSet = pen->Project({s.xL, 0, s.zF}, &labels->leftTitle[0], &labels->leftTitle[1]);
        for (long k = s.g0 <= s.lo ? 1 : 0;; ++k) {
            const double value = s.g0 + k * s.step, y = s.Height(value);
            anchor(labels->backValues, "", {s.xL, y, s.zB}, {s.xR, y, s.zB}, value);
            if (!(s.g0 + (k + 1) * s.step <= s.g1)) break;
        }
        labels->backTitleSet = pen->Project({s.xR, 0, s.zB}, &labels->backTitle[0], &labels->backTitle[1]);
        // TheCategoryLabel turns numbers into text with the format in force, so the label
        // variable's format has to be set before the loop.
        if (ctx.chart.picks[1] >= 0 && ctx.chart.dataView) ctx.chart.dataView->SetDFPFormatForVariable(ctx.chart.picks[1]);
        for (long i = 0; i < s.N; ++i) {
            // The middle of category i's cell: the half step centres it, and the whole step is the
            // empty margin cell on the left.
            const double x = s.dx * i - 0.5 + 1.5 * s.dx;
            const long position = order ? order[i] : i;
            anchor(labels->categories, TheCategoryLabel(ctx, data, position, objectNames), {x, -0.5, s.zB},
                   {x, -0.5, s.zF}, 0);
        }
        labels->categoryTitleSet = pen->Project({0, -0.5, s.zF}, &labels->categoryTitle[0], &labels->categoryTitle[1]);
        for (long j = 0; j < s.n; ++j) {
            const double z = s.dz * j + s.zLo + 1.5 * s.dz;
            // A series without a name keeps an empty label, so that the list still has an entry
            // for it and its angle stays available.
            const char* name = variableNames && variableNames[j] ? variableNames[j] : "";
            anchor(labels->series, name, {-0.5, -0.5, z}, {0.5, -0.5, z}, 0);
        }
        // 0.5 - dx / 2 is the same x as xR + dx / 8, the point where the series lines on the floor
        // end.
        labels->seriesTitleSet = pen->Project({0.5 - s.dx / 2, -0.5, s.zF + (s.zB - s.zF) / 2},
                                              &labels->seriesTitle[0], &labels->seriesTitle[1]);
    }
    const double z0 = s.zLo + s.dz, zn = s.zLo + s.dz * (s.n + 1);
    // The wall and the floor are thinned apart, because the same z boundaries can stand wide on
    // one and close together on the other, depending on the rotation.
    const long seriesOnTheWall = TheBoundaryStride(pen, s.n, {s.xL, -0.5, z0}, {s.xL, yG, z0}, {s.xL, -0.5, zn}, w);
    const long seriesOnTheFloor =
        TheBoundaryStride(pen, s.n, {s.xL, -0.5, z0}, {s.xR + s.dx / 8, -0.5, z0}, {s.xL, -0.5, zn}, w);
    for (long b = 0; b <= s.n; ++b) {
        const double z = s.zLo + s.dz * (b + 1);
        if (IsADrawnBoundary(b, seriesOnTheWall, s.n)) pen->Line(grid, {s.xL, -0.5, z}, {s.xL, yG, z});
        if (IsADrawnBoundary(b, seriesOnTheFloor, s.n)) pen->Line(grid, {s.xL, -0.5, z}, {s.xR + s.dx / 8, -0.5, z});
    }
    // An area or band runs across the categories, so their boundaries do not divide the floor or
    // the back wall. They shrink to short marks from the front edge to the start of the first
    // series' cell, three eighths of a cell long.
    const bool ribbon = s.form == kBarArea || s.form == kBarBand;
    const double x0 = s.dx - 0.5, xN = s.dx * (s.N + 1) - 0.5;
    const long categoriesOnTheWall =
        ribbon ? 1 : TheBoundaryStride(pen, s.N, {x0, -0.5, s.zB}, {x0, yG, s.zB}, {xN, -0.5, s.zB}, w);
    const long categoriesOnTheFloor =
        ribbon ? TheBoundaryStride(pen, s.N, {x0, -0.5, s.zF}, {x0, -0.5, s.zLo + s.dz}, {xN, -0.5, s.zF}, w)
               : TheBoundaryStride(pen, s.N, {x0, -0.5, s.zB}, {x0, -0.5, s.zF}, {xN, -0.5, s.zB}, w);
    for (long b = 0; b <= s.N; ++b) {
        const double x = s.dx * (b + 1) - 0.5;
        const bool onTheFloor = IsADrawnBoundary(b, categoriesOnTheFloor, s.N);
        if (ribbon) {
            if (onTheFloor) pen->Line(grid, {x, -0.5, s.zF}, {x, -0.5, s.zLo + s.dz});
        } else {
            if (IsADrawnBoundary(b, categoriesOnTheWall, s.N)) pen->Line(grid, {x, -0.5, s.zB}, {x, yG, s.zB});
            if (onTheFloor) pen->Line(grid, {x, -0.5, s.zB}, {x, -0.5, s.zF});
        }
    }
    // Puts the line state back, so that what is drawn next in the live frame does not inherit the
    // grid's width and smoothing.
    if (pen->direct) {
        ctx.services.BXglSetLineWidth(1);
        glDisable(GL_LINE_SMOOTH);
    }
}

// ---- the solids

struct BarCell {
    // The footprint after the gaps are taken off, its middle lines, and the height of the value.
    // The floor is not stored, being at -0.5 throughout.
    double xA, xB, xM, z1, z2, zM, y;
};

// Cell i begins i + 1 steps from the edge, because one empty cell is kept on each side. With 3
// categories dx is 0.2 and cell 0 runs from -0.3 to -0.1; a gap of 0.125 narrows it to -0.275 to
// -0.125, with its middle at -0.2.
BarCell TheBarCell(const BarScene& s, long i, long j, double value)
{
    const double a = s.dx * (i + 1) - 0.5, f = s.zLo + s.dz * (j + 1);
    const double sx = s.sp * s.dx, sz = s.sp * s.dz;
    return BarCell{a + sx, a + s.dx - sx, a + s.dx / 2, f + sz, f + s.dz - sz, f + s.dz / 2, s.Height(value)};
}

// The four sides without a lid. The height is passed apart from the cell, because under a cap the
// body ends below the value. The faces are filled without outlines and the upright edges stroked
// one by one, so no line is drawn at the foot or where the body meets its cap.
void RecordTheColumnBody(BarPen* pen, const BarCell& c, double top, const BarColour& k, double a)
{
    const double y = top;
    pen->Face(k, a, {{c.xA, y, c.z1}, {c.xA, y, c.z2}, {c.xA, -0.5, c.z2}, {c.xA, -0.5, c.z1}}, false);
    pen->Face(k, a, {{c.xA, y, c.z2}, {c.xB, y, c.z2}, {c.xB, -0.5, c.z2}, {c.xA, -0.5, c.z2}}, false);
    // Recorded before the front face on purpose: the replay lets the front face cover this rear
    // edge wherever it lies behind it.
    pen->Edge(a, {c.xA, y, c.z2}, {c.xA, -0.5, c.z2});
    pen->Face(k.Times(0.8), a, {{c.xA, -0.5, c.z1}, {c.xB, -0.5, c.z1}, {c.xB, y, c.z1}, {c.xA, y, c.z1}}, false);
    pen->Edge(a, {c.xA, -0.5, c.z1}, {c.xA, y, c.z1});
    pen->Face(k, a, {{c.xB, -0.5, c.z1}, {c.xB, -0.5, c.z2}, {c.xB, y, c.z2}, {c.xB, y, c.z1}}, false);
    pen->Edge(a, {c.xB, -0.5, c.z1}, {c.xB, y, c.z1});
    pen->Edge(a, {c.xB, -0.5, c.z2}, {c.xB, y, c.z2});
}

void RecordTheColumn(BarPen* pen, const BarCell& c, const BarColour& k, double a)
{
    pen->Hairline(a);
    RecordTheColumnBody(pen, c, c.y, k, a);
    // The lid comes last and carries an outline, which supplies the top edges that the body leaves
    // out. It is the darkest face, at 0.7 of the series colour.
    pen->Face(k.Times(0.7), a, {{c.xB, c.y, c.z1}, {c.xB, c.y, c.z2}, {c.xA, c.y, c.z2}, {c.xA, c.y, c.z1}}, true);
}

// `base` lets the same four triangles stand on the floor or on the body of a capped column. The
// apex is at the value's height in both cases. The back and left faces go first, so that the front
// and right ones cover them.
void RecordThePyramid(BarPen* pen, const BarCell& c, const BarColour& k, double a, double base = -0.5)
{
    pen->Hairline(a);
    const BarPoint apex{c.xM, c.y, c.zM};
    pen->Face(k, a, {apex, {c.xA, base, c.z2}, {c.xA, base, c.z1}}, true);
    pen->Face(k, a, {apex, {c.xB, base, c.z2}, {c.xA, base, c.z2}}, true);
    pen->Face(k.Times(0.8), a, {{c.xA, base, c.z1}, {c.xB, base, c.z1}, apex}, true);
    pen->Face(k, a, {{c.xB, base, c.z1}, {c.xB, base, c.z2}, apex}, true);
}

// ---- the prism forms

// The inset cell's hexagon, H1 to H6.
struct BarHexagon {
    double x[6], z[6];
    double x1, x2, zP, zN, h;
};

BarHexagon TheBarHexagon(const BarScene& s, const BarCell& c)
{
    // 0.866 is the sine of 60 degrees. With a cell as wide as it is deep, corners at a quarter and
    // three quarters of the width and this half depth make a regular hexagon; otherwise it is
    // stretched with the cell.
    const double w = (c.xB - c.xA) / 2, h = 0.86602540378 * (s.dz - 2 * s.sp * s.dz) / 2;
    BarHexagon g{};
    g.x1 = c.xA + w / 2;
    g.x2 = c.xB - w / 2;
    g.zP = c.zM + h;
    g.zN = c.zM - h;
    g.h = h;
    // The corners go round the outline: H1 at the left, H2 and H3 on the back side, H4 at the
    // right, H5 and H6 on the front side. The index here is one less than the number in the name,
    // and kHexagonSides relies on this order.
    const double xs[6] = {c.xA, g.x1, g.x2, c.xB, g.x2, g.x1}, zs[6] = {c.zM, g.zP, g.zP, c.zM, g.zN, g.zN};
    for (int k = 0; k < 6; ++k) {
        g.x[k] = xs[k];
        g.z[k] = zs[k];
    }
    return g;
}

// The sides in their order: the three on the zP half first.
constexpr int kHexagonSides[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 5}, {5, 4}, {4, 3}};

BarPoint Corner(const BarHexagon& g, int k, double y)
{
    return {g.x[k], y, g.z[k]};
}

void RecordTheHexagonSides(BarPen* pen, const BarHexagon& g, double y0, double y1, const BarColour& k, double a)
{
    // The sides on the back half come first in the table and are covered by those on the front
    // half, since nothing sorts the faces later.
    for (const auto& side : kHexagonSides) {
        const int p = side[0], q = side[1];
        pen->Face(k, a, {Corner(g, p, y1), Corner(g, q, y1), Corner(g, q, y0), Corner(g, p, y0)}, true);
    }
}

struct BarCap {
    bool capped;
    double yb;   // the top of the body, or the floor
};

// The cap takes the top T of the scene's height and the body the rest. On a range of 0 to 100 with
// T at 0.15, the value 60 has a body up to -0.05 and its point at 0.1. The value 10 reaches only
// 0.1 of the height, less than a cap, so there is no body and the cap starts on the floor.
BarCap TheBarCap(const BarScene& s, double value)
{
    const double t = (value - s.lo) / (s.hi - s.lo);
    if (t > s.T) return {true, t - s.T - 0.5};
    return {false, -0.5};
}

// A value too small for a body is drawn as a bare pyramid on the floor. Body and cap meet at
// cap.yb, so both must use the same BarCap.
void RecordTheCappedColumn(BarPen* pen, const BarScene& s, const BarCell& c, double value, const BarColour& k, double a)
{
    const BarCap cap = TheBarCap(s, value);
    if (cap.capped) {
        pen->Hairline(a);
        RecordTheColumnBody(pen, c, cap.yb, k, a);
    }
    RecordThePyramid(pen, c, k, a, cap.yb);
}

void RecordTheHexagonalColumn(BarPen* pen, const BarScene& s, const BarCell& c, const BarColour& k, double a)
{
    const BarHexagon g = TheBarHexagon(s, c);
    pen->Hairline(a);
    RecordTheHexagonSides(pen, g, -0.5, c.y, k, a);
    // The lid is recorded after all six sides, so it covers the upper parts of the rear ones.
    pen->Face(k.Times(0.7), a,
              {Corner(g, 0, c.y), Corner(g, 1, c.y), Corner(g, 2, c.y), Corner(g, 3, c.y), Corner(g, 4, c.y), Corner(g, 5, c.y)},
              true);
}

void RecordTheHexagonalPyramidCap(BarPen* pen, const BarScene& s, const BarCell& c, double value, const BarColour& k,
                                  double a)
{
    const BarHexagon g = TheBarHexagon(s, c);
    const BarCap cap = TheBarCap(s, value);
    if (cap.capped) {
        pen->Hairline(a);
        RecordTheHexagonSides(pen, g, -0.5, cap.yb, k, a);
    }
    // The six triangles share the apex at the value's height and follow the order of
    // kHexagonSides, the back half first.
    const BarPoint apex{c.xM, c.y, c.zM};
    for (const auto& side : kHexagonSides)
        pen->Face(k, a, {Corner(g, side[0], cap.yb), apex, Corner(g, side[1], cap.yb)}, true);
}

void RecordTheRoofCap(BarPen* pen, const BarScene& s, const BarCell& c, double value, const BarColour& k, double a)
{
    const BarHexagon g = TheBarHexagon(s, c);
    const BarCap cap = TheBarCap(s, value);
    if (cap.capped) {
        pen->Hairline(a);
        RecordTheHexagonSides(pen, g, -0.5, cap.yb, k, a);
    }
    const double b = cap.yb, r = c.y, zM = c.zM;
    // The ridge runs along the cell's middle line from x1 to x2. Each half is a slope between two
    // triangles, and the back half is recorded first so that the front one covers it.
    for (const double zS : {g.zP, g.zN}) {
        pen->Face(k, a, {{c.xA, b, zM}, {g.x1, r, zM}, {g.x1, b, zS}}, true);
        pen->Face(k, a, {{g.x1, b, zS}, {g.x1, r, zM}, {g.x2, r, zM}, {g.x2, b, zS}}, true);
        pen->Face(k, a, {{g.x2, b, zS}, {g.x2, r, zM}, {c.xB, b, zM}}, true);
    }
}

// The crystal: a faceted point whose two movable faces follow the rotation r about the
// vertical axis, so that the unsorted replay paints them where the eye expects.
void RecordTheCrystal(BarPen* pen, const BarScene& s, const BarCell& c, double value, double r, const BarColour& k,
                      double a)
{
    const BarHexagon g = TheBarHexagon(s, c);
    const BarCap cap = TheBarCap(s, value);
    // The height of the faceted part. Above a body it is T; without a body the facets take the
    // whole height from the floor to the value.
    const double b = cap.yb, L = cap.capped ? s.T : c.y + 0.5;
    const double xA = c.xA, xB = c.xB, xM = c.xM, zM = c.zM, x1 = g.x1, x2 = g.x2, h = g.h;
    // The facets bend at two heights, 20 and 75 percent of the faceted part. With b at -0.05 and L
    // at 0.15 these are -0.02 and 0.0625.
    const double yF = b + 0.2 * L, yQ = b + 0.75 * L;
    const BarPoint tip{xM, c.y, zM};
    // The S points stand above sides 1-2, 3-4 and 6-5, each pair at a fifth and four fifths of its
    // side. They form the upper edge of the strips drawn on those sides.
    const BarPoint S12a{xA + 0.2 * (x1 - xA), yF, zM + 0.2 * h}, S12b{x1 - 0.2 * (x1 - xA), yF, zM + 0.8 * h};
    const BarPoint S34a{x2 + 0.2 * (x1 - xA), yF, zM + 0.8 * h}, S34b{xB - 0.2 * (x1 - xA), yF, zM + 0.2 * h};
    const BarPoint S65a{x1 + 0.2 * (x2 - x1), yF, g.zN}, S65b{x2 - 0.2 * (x2 - x1), yF, g.zN};
    // The upper ring, one point for each strip: a triangle leads from the strip's two S points to
    // its Q, and each of the large facets between them reaches the tip past two of the Q points.
    const BarPoint Q1{xM - 0.86602540378 * 0.2 * s.dx, yQ, zM + 0.1 * s.dz};
    const BarPoint Q2{xM + 0.86602540378 * 0.2 * s.dx, yQ, zM + 0.1 * s.dz};
    const BarPoint Q3{xM, yQ, zM - 0.4 * h};
    // Takes the corner numbers 1 to 6 of the names, not the index from 0.
    auto H = [&](int k1, double y) { return Corner(g, k1 - 1, y); };

    pen->Hairline(a);
    // Black is sent under both codes, which leaves the pen remembering black at this alpha.
    // EdgePath then strokes the ring without sending a colour again.
    pen->Colour(2, {0, 0, 0}, a);
    pen->Colour(3, {0, 0, 0}, a);
    // The first corner is repeated as the seventh point, because EdgePath does not close its path.
    const BarPoint floorRing[7] = {H(1, -0.5), H(2, -0.5), H(3, -0.5), H(4, -0.5), H(5, -0.5), H(6, -0.5), H(1, -0.5)};
    pen->EdgePath(a, floorRing, 7);

    auto side = [&](int p, int q, bool outlined) { pen->Face(k, a, {H(p, b), H(q, b), H(q, -0.5), H(p, -0.5)}, outlined); };
    auto strip12 = [&] {
        const BarPoint p[4] = {H(1, b), S12a, S12b, H(2, b)};
        pen->Face(k, a, p, 4, false);
        // The path is left open, so the line from H2 back to H1 is not stroked and the strip runs
        // into the body side below without a seam.
        pen->EdgePath(a, p, 4);
    };
    // On sides 3-4 and 6-5 the strip and the body wall beneath it are one face of six corners,
    // which is why no call of `side` exists for them. Without a body the lower corners coincide
    // with the floor's and four corners are enough.
    auto strip = [&](int p, int q, const BarPoint& sa, const BarPoint& sb) {
        if (cap.capped) {
            const BarPoint pts[6] = {H(p, -0.5), H(p, b), sa, sb, H(q, b), H(q, -0.5)};
            pen->Face(k, a, pts, 6, false);
            pen->EdgePath(a, pts, 6);
        } else {
            const BarPoint pts[4] = {H(p, -0.5), sa, sb, H(q, -0.5)};
            pen->Face(k, a, pts, 4, false);
            pen->EdgePath(a, pts, 4);
        }
    };
    auto strip34 = [&] { strip(3, 4, S34a, S34b); };
    auto strip65 = [&] { strip(6, 5, S65a, S65b); };
    auto triangle = [&](const BarPoint& p, const BarPoint& q, const BarPoint& t) { pen->Face(k, a, {p, q, t}, true); };
    // Each of the three large facets has seven corners: two on the hexagon, two on neighbouring
    // strips, two on the upper ring and the tip.
    auto facet16 = [&] {
        const BarPoint p[7] = {H(1, b), S12a, Q1, tip, Q3, S65a, H(6, b)};
        pen->Face(k, a, p, 7, true);
    };
    auto facet23 = [&] {
        const BarPoint p[7] = {H(2, b), S12b, Q1, tip, Q2, S34a, H(3, b)};
        pen->Face(k, a, p, 7, true);
    };
    auto facet54 = [&] {
        const BarPoint p[7] = {H(5, b), S65b, Q3, tip, Q2, S34b, H(4, b)};
        pen->Face(k, a, p, 7, true);
    };
    // The order below is the picture, since later faces cover earlier ones. Only strip34 and
    // facet16 change places with the rotation. At 45 degrees facet16 follows the triangle on side
    // 3-4, and strip34 waits until facet54 is recorded. At 20 degrees facet16 moves ahead of
    // facet23; at 70 strip34 moves ahead of side 1-6.
    if (cap.capped) {
        side(1, 2, false);
        side(2, 3, true);
        if (r >= 60) strip34();
        side(1, 6, true);
        side(5, 4, true);
        strip12();
        triangle(S12a, S12b, Q1);
        if (r <= 30) facet16();
        facet23();
        triangle(S34a, S34b, Q2);
        if (r > 30) facet16();
        triangle(S65a, S65b, Q3);
        facet54();
        if (r < 60) strip34();
        strip65();
    } else {
        // The same faces without the body sides. Here strip34 changes place at 75 degrees instead
        // of 60, and even its later place is before facet54.
        strip12();
        if (r >= 75) strip34();
        triangle(S12a, S12b, Q1);
        if (r <= 30) facet16();
        facet23();
        triangle(S34a, S34b, Q2);
        if (r < 75) strip34();
        if (r > 30) facet16();
        triangle(S65a, S65b, Q3);
        facet54();
        strip65();
    }
}

// The faces of each series' cell of the last category, from the floor to its value, as
// the device quadrilaterals they project to: every form's solid stands inside its cell.
void ProjectTheLastCategorysCells(BarPen* pen, const BarScene& s, double** values, const int32_t* order,
                                  BarLabels* labels)
{
    if (s.N < 1) return;
    // The category drawn last stands at the right edge, next to the series labels. When sorting,
    // it is the last entry of the order rather than the last position.
    const long last = order ? order[s.N - 1] : s.N - 1;
    // In a corner's number bit 0 chooses xB, bit 1 z2 and bit 2 the top. The first two faces are
    // the floor and the lid. The corners are listed going round each face, so that the
    // quadrilaterals do not cross themselves.
    static const int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (long j = 0; j < s.n; ++j) {
        const double value = values[j][last];
        if (value == UNDEFINED_VALUE || !std::isfinite(value)) continue;
        const BarCell c = TheBarCell(s, s.N - 1, j, value);
        // Heights are not limited by the axis range, so the box is cut to the frame before it is
        // projected.
        const double top = std::clamp(c.y, -0.5, 0.5 + s.eps);
        int32_t h[8] = {}, v[8] = {};
        bool projected = true;
        for (int k = 0; k < 8 && projected; ++k)
            projected = pen->Project({k & 1 ? c.xB : c.xA, k & 4 ? top : -0.5, k & 2 ? c.z2 : c.z1}, &h[k], &v[k]);
        // A cell with even one corner out of view is left out as a whole: a partial set of corners
        // gives no faces to test against.
        if (!projected) continue;
        for (const auto& face : kFaces) {
            crowding3d::TextBox box{};
            for (int k = 0; k < 4; ++k) {
                box.x[k] = h[face[k]];
                box.y[k] = v[face[k]];
            }
            labels->lastCells.push_back(box);
        }
    }
}

// ---- the ribbon forms

bool IsABarValue(double v)
{
    // Rejects the marker for a missing value as well as infinities and values that are not
    // numbers. None of these has a height in the scene.
    return v != UNDEFINED_VALUE && std::isfinite(v);
}

// A constant series lies at 1 (or at 0 when the constant is 0) whatever the value axis.
double UnderTheConstantSeriesRule(double v, double seriesMinimum, double seriesMaximum)
{
    // Works in data units, before the height is taken. A series of constant 50 is thus given 1,
    // one of constant 0 gives 0, and a series without any valid extreme gives -1. Series that vary
    // pass through unchanged.
    if (seriesMaximum != seriesMinimum) return v;
    if (!IsABarValue(seriesMaximum)) return -1;
    return seriesMaximum != 0 ? 1 : 0;
}

void RecordTheRibbon(BarPen* pen, const BarScene& s, long j, const double* values, const int32_t* order,
                     const BarColour& k, double a, double seriesMinimum, double seriesMaximum)
{
    // A ribbon joins neighbouring values, so a single category has nothing to draw.
    if (s.N < 2) return;
    const double f = s.zLo + s.dz * (j + 1), sz = s.sp * s.dz, z1 = f + sz, z2 = f + s.dz - sz;
    // The ribbon runs between the middles of the cells, so it starts half a cell inside the first
    // and ends half a cell inside the last.
    auto X = [&](long i) { return 1.5 * s.dx + s.dx * i - 0.5; };
    auto value = [&](long i) { return values[order ? order[i] : i]; };
    auto height = [&](double v) { return s.Height(UnderTheConstantSeriesRule(v, seriesMinimum, seriesMaximum)); };
    // A pair is drawn when both its values are: a missing second value has no height.
    auto pair = [&](long i, double* ya, double* yb) {
        // One missing value removes both pairs it belongs to and leaves a gap in the upper
        // surface. With the third of five values missing, only the pairs 0-1 and 3-4 are drawn.
        const double va = value(i), vb = value(i + 1);
        if (!IsABarValue(va) || !IsABarValue(vb)) return false;
        *ya = height(va);
        *yb = height(vb);
        return true;
    };
    auto top = [&] {
        for (long i = 0; i + 1 < s.N; ++i) {
            double ya = 0, yb = 0;
            if (!pair(i, &ya, &yb)) continue;
            const double xa = X(i), xb = X(i + 1);
            pen->Hairline(a);
            pen->Face(k.Times(0.7), a, {{xb, yb, z1}, {xb, yb, z2}, {xa, ya, z2}, {xa, ya, z1}}, true);
        }
    };
    if (s.form == kBarBand) {
        top();
        return;
    }
    // An area is built in painting order: the left end, the back wall, the upper surface, the
    // front wall in a darker shade, and the right end last. Moving one of these calls changes
    // which faces stay visible.
    const double x0 = X(0), xE = X(s.N - 1);
    if (IsABarValue(value(0))) {
        const double yL = s.Height(value(0));
        pen->Hairline(a);
        pen->Face(k, a, {{x0, -0.5, z1}, {x0, -0.5, z2}, {x0, yL, z2}, {x0, yL, z1}}, true);
    }
    // Records a whole wall as one polygon rather than one for each pair, so no upright lines
    // appear between the categories.
    auto wall = [&](double z, const BarColour& colour) {
        pen->Hairline(a);
        pen->Colour(2, {0, 0, 0}, a);
        pen->Colour(3, colour, a);
        double first = 0;
        for (long i = 0; i + 1 < s.N; ++i) {
            double ya = 0, yb = 0;
            if (!pair(i, &ya, &yb)) continue;
            const double xa = X(i), xb = X(i + 1);
            // With four values present, the first pair starts at the floor and goes up to value 0,
            // the next adds value 1, and the last adds values 2 and 3, goes down to the floor,
            // back to the start and closes the outline. With two values the first pair is also the
            // last, so it closes the outline at once.
            if (i == 0) {
                first = ya;
                pen->Pen(0, x0, -0.5, z, 0);
                pen->Pen(1, x0, ya, z, 0);
                if (s.N == 2) {
                    for (const BarPoint& p : {BarPoint{xb, yb, z}, BarPoint{xb, -0.5, z}, BarPoint{x0, -0.5, z},
                                              BarPoint{x0, ya, z}})
                        pen->Pen(1, p.x, p.y, p.z, 0);
                    pen->Pen(7, 0, 0, 0, 0);
                }
            } else if (i < s.N - 2) {
                pen->Pen(1, xa, ya, z, 0);
            } else {
                for (const BarPoint& p : {BarPoint{xa, ya, z}, BarPoint{xb, yb, z}, BarPoint{xb, -0.5, z},
                                          BarPoint{x0, -0.5, z}, BarPoint{x0, first, z}})
                    pen->Pen(1, p.x, p.y, p.z, 0);
                pen->Pen(7, 0, 0, 0, 0);
            }
        }
    };
    wall(z2, k);
    top();
    wall(z1, k.Times(0.8));
    // The right end is drawn only when the last pair was, so that no end face stands apart from
    // the ribbon.
    if (IsABarValue(value(s.N - 2)) && IsABarValue(value(s.N - 1))) {
        const double yR = height(value(s.N - 1));
        pen->Hairline(a);
        pen->Face(k, a, {{xE, -0.5, z1}, {xE, -0.5, z2}, {xE, yR, z2}, {xE, yR, z1}}, true);
    }
}

void RecordTheBarSeries(BarPen* pen, const BarScene& s, long j, const double* values, const int32_t* order,
                        const BarColour& k, double a, double seriesMinimum, double seriesMaximum, double rotation)
{
    // The ribbon forms need the whole row of values and the series' extremes. The other forms are
    // built category by category from one value each.
    if (s.form == kBarArea || s.form == kBarBand) {
        RecordTheRibbon(pen, s, j, values, order, k, a, seriesMinimum, seriesMaximum);
        return;
    }
    // Categories go from left to right, so where neighbouring solids overlap on the screen the
    // right one covers the left. A missing value leaves its cell empty without moving the others.
    for (long i = 0; i < s.N; ++i) {
        const double value = values[order ? order[i] : i];
        if (!IsABarValue(value)) continue;
        const BarCell c = TheBarCell(s, i, j, value);
        switch (s.form) {
        case kBarPyramid: RecordThePyramid(pen, c, k, a); break;
        case kBarCappedColumn: RecordTheCappedColumn(pen, s, c, value, k, a); break;
        case kBarHexagon: RecordTheHexagonalColumn(pen, s, c, k, a); break;
        case kBarHexagonCapped: RecordTheHexagonalPyramidCap(pen, s, c, value, k, a); break;
        case kBarHexagonRoof: RecordTheRoofCap(pen, s, c, value, k, a); break;
        case kBarCrystal: RecordTheCrystal(pen, s, c, value, rotation, k, a); break;
        default: RecordTheColumn(pen, c, k, a); break;
        }
    }
}

// ---- the direct drawing of a live frame: every solid but the pyramid as a plain box of
// five faces (no bottom, no edges), the pyramid as four triangles, ribbons as faces with
// their edges; each face lit by its axis normal.

void DirectFace(const BarColour& k, double a, const BarPoint& normal, std::initializer_list<BarPoint> corners)
{
    // Three corners make a triangle, and any other number is sent as quadrilaterals, so callers
    // must pass three or four.
    glColor4d(k.r, k.g, k.b, a);
    glBegin(corners.size() == 3 ? GL_TRIANGLES : GL_QUADS);
    glNormal3d(normal.x, normal.y, normal.z);
    for (const BarPoint& p : corners) glVertex3d(p.x, p.y, p.z);
    glEnd();
}

// Takes no alpha: solids are drawn opaque in a live frame, while ribbons keep their series'
// transparency.
void DrawTheBarSolidDirectly(const BarScene& s, const BarCell& c, const BarColour& k)
{
    if (s.form == kBarPyramid) {
        const BarPoint apex{c.xM, c.y, c.zM};
        DirectFace(k, 1, {-1, 0, 0}, {{c.xB, -0.5, c.z1}, {c.xB, -0.5, c.z2}, apex});
        DirectFace(k, 1, {1, 0, 0}, {apex, {c.xA, -0.5, c.z2}, {c.xA, -0.5, c.z1}});
        DirectFace(k, 1, {0, 0, -1}, {{c.xA, -0.5, c.z1}, {c.xB, -0.5, c.z1}, apex});
        DirectFace(k, 1, {0, 0, 1}, {apex, {c.xB, -0.5, c.z2}, {c.xA, -0.5, c.z2}});
        return;
    }
    DirectFace(k, 1, {-1, 0, 0}, {{c.xB, -0.5, c.z1}, {c.xB, -0.5, c.z2}, {c.xB, c.y, c.z2}, {c.xB, c.y, c.z1}});
    DirectFace(k, 1, {1, 0, 0}, {{c.xA, c.y, c.z1}, {c.xA, c.y, c.z2}, {c.xA, -0.5, c.z2}, {c.xA, -0.5, c.z1}});
    DirectFace(k, 1, {0, -1, 0}, {{c.xB, c.y, c.z1}, {c.xB, c.y, c.z2}, {c.xA, c.y, c.z2}, {c.xA, c.y, c.z1}});
    DirectFace(k, 1, {0, 0, -1}, {{c.xA, -0.5, c.z1}, {c.xB, -0.5, c.z1}, {c.xB, c.y, c.z1}, {c.xA, c.y, c.z1}});
    DirectFace(k, 1, {0, 0, 1}, {{c.xA, c.y, c.z2}, {c.xB, c.y, c.z2}, {c.xB, -0.5, c.z2}, {c.xA, -0.5, c.z2}});
}

void DrawTheRibbonDirectly(ChartContext& ctx, const BarScene& s, long j, const double* values, const int32_t* order,
                           const BarColour& k, double a, double seriesMinimum, double seriesMaximum)
{
    if (s.N < 2) return;
    // A ribbon is open, so its faces can be seen from either side. With culling on, those turned
    // away would vanish. It is not switched on again here.
    glDisable(GL_CULL_FACE);
    const double f = s.zLo + s.dz * (j + 1), sz = s.sp * s.dz, z1 = f + sz, z2 = f + s.dz - sz;
    auto X = [&](long i) { return 1.5 * s.dx + s.dx * i - 0.5; };
    auto value = [&](long i) { return values[order ? order[i] : i]; };
    auto height = [&](double y) { return s.Height(UnderTheConstantSeriesRule(y, seriesMinimum, seriesMaximum)); };
    auto pair = [&](long i, double* ya, double* yb) {
        const double va = value(i), vb = value(i + 1);
        if (!IsABarValue(va) || !IsABarValue(vb)) return false;
        *ya = height(va);
        *yb = height(vb);
        return true;
    };
    // The edges are a dark shade of the series colour here, not the black of the recorded drawing.
    const BarColour edge = k.Times(0.4);
    // Sets the line state before its lines and restores it after them, so it can be called between
    // faces.
    auto edges = [&](std::initializer_list<std::pair<BarPoint, BarPoint>> lines) {
        ctx.services.BXglSetLineWidth(2);
        glEnable(GL_LINE_SMOOTH);
        glColor4d(edge.r, edge.g, edge.b, a);
        for (const auto& [p, q] : lines) {
            glBegin(GL_LINES);
            glVertex3d(p.x, p.y, p.z);
            glVertex3d(q.x, q.y, q.z);
            glEnd();
        }
        ctx.services.BXglSetLineWidth(1);
        glDisable(GL_LINE_SMOOTH);
    };
    const double x0 = X(0), xE = X(s.N - 1);
    const bool area = s.form == kBarArea;
    if (area && IsABarValue(value(0))) {
        const double yL = s.Height(value(0));
        DirectFace(k, a, {-1, 0, 0}, {{x0, -0.5, z1}, {x0, -0.5, z2}, {x0, yL, z2}, {x0, yL, z1}});
        edges({{{x0, -0.5, z2}, {x0, yL, z2}}, {{x0, -0.5, z1}, {x0, yL, z1}}});
    }
    // The pieces are 0 the back wall, 1 the upper surface and 2 the front wall. An area goes
    // through all three, a band only through piece 1.
    for (int piece = area ? 0 : 1; piece < (area ? 3 : 2); ++piece)
        for (long i = 0; i + 1 < s.N; ++i) {
            double ya = 0, yb = 0;
            if (!pair(i, &ya, &yb)) continue;
            const double xa = X(i), xb = X(i + 1);
            if (piece == 0) {
                DirectFace(k, a, {0, 0, -1}, {{xb, -0.5, z2}, {xb, yb, z2}, {xa, ya, z2}, {xa, -0.5, z2}});
            } else if (piece == 1) {
                DirectFace(k, a, {0, 1, 0}, {{xb, yb, z1}, {xb, yb, z2}, {xa, ya, z2}, {xa, ya, z1}});
                edges({{{xb, yb, z1}, {xb, yb, z2}}, {{xb, yb, z2}, {xa, ya, z2}}, {{xa, ya, z2}, {xa, ya, z1}},
                       {{xa, ya, z1}, {xb, yb, z1}}});
            } else {
                DirectFace(k, a, {0, 0, -1}, {{xb, -0.5, z1}, {xb, yb, z1}, {xa, ya, z1}, {xa, -0.5, z1}});
            }
        }
    if (area && IsABarValue(value(s.N - 2)) && IsABarValue(value(s.N - 1))) {
        const double yR = height(value(s.N - 1));
        DirectFace(k, a, {-1, 0, 0}, {{xE, -0.5, z1}, {xE, -0.5, z2}, {xE, yR, z2}, {xE, yR, z1}});
        edges({{{xE, -0.5, z2}, {xE, yR, z2}}, {{xE, yR, z2}, {xE, yR, z1}}, {{xE, -0.5, z1}, {xE, yR, z1}}});
    }
}

void DrawTheBarSeriesDirectly(ChartContext& ctx, const BarScene& s, long j, const double* values, const int32_t* order,
                              const BarColour& k, double a, double seriesMinimum, double seriesMaximum)
{
    if (s.form == kBarArea || s.form == kBarBand) {
        DrawTheRibbonDirectly(ctx, s, j, values, order, k, a, seriesMinimum, seriesMaximum);
        return;
    }
    // The solids need no painting order of their own, since the live scene is depth tested.
    for (long i = 0; i < s.N; ++i) {
        const double value = values[order ? order[i] : i];
        if (IsABarValue(value)) DrawTheBarSolidDirectly(s, TheBarCell(s, i, j, value), k);
    }
}

// ---- labels, titles and the legend

double AngleOf(GraphicsPort* port, const BarLabelAnchor& r)
{
    return static_cast<double>(port->GetAngleFromPoints(r.x1, r.y1, r.x2, r.y2));
}

// A category label is written back along its anchor's direction, toward the floor.
double CategoryAngleOf(GraphicsPort* port, const BarLabelAnchor& r)
{
    // Turned by half a circle, since the anchor runs from the back edge to the front but the text
    // reads toward the floor. An anchor at 200 degrees gives 20, and one at 100 gives -80, which
    // becomes 280.
    double angle = AngleOf(port, r) - 180;
    if (angle < 0) angle += 360;
    return angle;
}

// The boxes of the category labels, each placed as its writer places it, ending a letter
// short of the anchor's outer point.
std::vector<crowding3d::TextBox> CategoryBoxes(GraphicsPort* port, const std::vector<BarLabelAnchor>& list)
{
    // One box for each label in the same order, because the caller uses one index for both lists.
    // The offset of 1.0 and the placing by the text's end must match the call that writes the
    // labels, or the crowding check would judge places where nothing is written.
    std::vector<crowding3d::TextBox> boxes;
    boxes.reserve(list.size());
    for (const BarLabelAnchor& r : list)
        boxes.push_back(crowding3d::LabelBoxAt(port, r.text.c_str(), r.x2, r.y2, CategoryAngleOf(port, r), 1.0, true));
    return boxes;
}

// Seen from low down or from the side, a series label written from the floor's right edge
// lay over the foot of the last category's solids, its letters on their faces: it moves on
// along its own direction, a pixel at a time, until it meets none of them (and stays where
// it would have to go further than `limit`). Gives where it is written from and its box.
struct PlacedSeriesLabel {
    int32_t h = 0, v = 0;
    // How many pixels the label was moved. It is added to the label's width so that a title beyond
    // the labels keeps clear of the moved text.
    int along = 0;
    crowding3d::TextBox box{};
};

PlacedSeriesLabel ThePlacePastTheLastCells(GraphicsPort* port, const BarLabelAnchor& r, double angle,
                                           const std::vector<crowding3d::TextBox>& cells, int limit)
{
    // Screen y grows downward, hence the minus sign on the sine.
    const double ux = std::cos(angle * M_PI / 180), uy = -std::sin(angle * M_PI / 180);
    PlacedSeriesLabel placed;
    for (int along = 0; along <= limit; ++along) {
        placed.h = static_cast<int32_t>(std::lround(r.x2 + along * ux));
        placed.v = static_cast<int32_t>(std::lround(r.y2 + along * uy));
        placed.along = along;
        // Measured with the same offset of 0.2 as the call that writes the label. The test starts
        // at the anchor itself, so a label that meets no solid does not move.
        placed.box = crowding3d::LabelBoxAt(port, r.text.c_str(), placed.h, placed.v, angle, 0.2, false);
        bool meets = false;
        for (const crowding3d::TextBox& cell : cells)
            if ((meets = crowding3d::BoxesMeet(placed.box, cell))) break;
        if (!meets) return placed;
    }
    // No free place was found within the limit: the label goes back to its anchor with `along` at
    // 0, and the returned box describes that place rather than the last one tried.
    placed = PlacedSeriesLabel{r.x2, r.y2, 0, crowding3d::LabelBoxAt(port, r.text.c_str(), r.x2, r.y2, angle, 0.2, false)};
    return placed;
}

long Truncated(double v)
{
    // Cuts toward zero, so -3.7 gives -3. A value that is not finite gives 0, and large ones are
    // limited first, because converting a double outside the range of long is undefined.
    return std::isfinite(v) ? static_cast<long>(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}

void RegisterTheLabelRun(ChartContext& ctx, const std::vector<BarLabelAnchor>& list, bool active)
{
    if (!active || list.empty()) return;
    const BarLabelAnchor &first = list.front(), &last = list.back();
    TextBoxStructure region{};
    region.type = 17;
    // The region is a band of 10 pixels above and below the line from the first label to the last.
    // Labels at (100, 200) and (300, 250) give the corners (100, 190), (300, 240), (300, 260) and
    // (100, 210).
    const int32_t xs[4] = {first.x2, last.x2, last.x2, first.x2};
    const int32_t ys[4] = {first.y2 - 10, last.y2 - 10, last.y2 + 10, first.y2 + 10};
    for (int k = 0; k < 4; ++k) {
        region.cornerX[k] = xs[k];
        region.cornerY[k] = ys[k];
    }
    ctx.services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

void UseTheLabelText(GraphicsPort* port, ThreeDAxisProperty* R, int size)
{
    port->RGBTextColor(&R->labelColour);
    port->SetFont(R->labelFont);
    port->SetFontStyle(static_cast<BXFontStyle>(R->labelStyle));
    port->SetTextSize(size);
}

void DrawTheBarValueLabels(ChartContext& ctx, GraphicsPort* port, ThreeDAxisProperty* R, const std::vector<BarLabelAnchor>& list,
                           bool shown, bool left, bool fixedKept, const int32_t* titleAnchor, bool titleSet, bool active)
{
    // Comes before the test for `shown`, so the region of the axis is registered even where its
    // labels are switched off.
    RegisterTheLabelRun(ctx, list, active);
    if (!shown) return;
    UseTheLabelText(port, R, R->labelSize);
    ChartServices& app = ctx.services;
    const bool formatted = app.HasTheApplication();
    // The number format of the axis record applies only while the user's value range was kept.
    // Otherwise the format of the first picked variable is set.
    if (formatted && fixedKept) {
        app.NumberFormat().SetFloatingFormat(GetNumericFormatFromVariableFormatRec(&R->numberFormat[2]),
                               static_cast<int>(R->numberFormat[2].decimals), 2);
    } else if (ctx.chart.dataView && ctx.chart.picks[0] >= 0) {
        ctx.chart.dataView->SetDFPFormatForVariable(ctx.chart.picks[0]);
    }
    ThreeDAxisLabelSettings& ls = R->axis[2];
    std::vector<crowding3d::ZRunLabel> labels;
    for (const BarLabelAnchor& r : list) {
        char text[512] = {};
        if (formatted) app.DFPtoCharString(r.value, text, sizeof text);
        PolishLabelnumbersAccordingToAxisSetting(&R->numberFormat[2], ls.labelFlags[0], ls.labelFlags[5],
                                                 ls.labelFlags[4], ls.labelFlags[1], ls.labelFlags[2],
                                                 ls.prefix, ls.labelFlags[3],
                                                 ls.suffix, text, sizeof text);
        // The second anchor point is where the label is written. The writer takes the run as a
        // whole and leaves out labels that would crowd one another.
        labels.push_back({r.x2, r.y2, text});
    }
    // How far the title has to stand off. Without labels the width of one letter takes their
    // place, so that the title does not touch the wall.
    const int widest = !R->showLabels ? (labels.empty() ? 0 : port->GetStringWidth("A"))
                                      : crowding3d::WriteTheUncrowdedZRun(port, labels, left);
    if (!R->showTitles || list.empty() || !titleSet) return;
    UseTheWallTitleFont(port, R);
    const char* title = R->title[2];
    const int height = port->GetStringHeight(title), half = port->GetStringWidth(title) / 2;
    // The title is written upward, so starting half its width lower centres it on the axis. With a
    // height of 12 and labels 30 wide it is moved 42 to the left of the left axis, or 54 to the
    // right of the back one.
    port->MoveTo(titleAnchor[0], titleAnchor[1]);
    if (left) port->moveR(-(height + widest), half);
    else port->moveR(2 * height + widest, half);
    port->DrawCharStrAngle(title, 90);
}

void DrawTheBarLabels(ChartContext& ctx, GraphicsPort* port, XYZV_Code_FloatStack* stack, BarLabels* labels, bool withLabels,
                      bool objectNames, bool fixedKept)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    // Output records no axis regions: clicks after a print still find what the screen shows.
    const bool active = ctx.services.TheChartBeingDrawnIsTheActiveChart() && ctx.output == ChartOutput::Screen;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    // Replayed before any label is written, so that the text lies on top of the solids.
    ctx.services.RenderStacked3d2dDrawing(port, stack);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    if (labels) {
        // Category and series labels are one size smaller than the value labels, so 12 becomes 11.
        // Sizes below 5 stay as they are.
        const int size = R->labelSize >= 5 ? R->labelSize - 1 : R->labelSize;
        // Categories, their texts ending at the floor's front edge.
        UseTheLabelText(port, R, size);
        RegisterTheLabelRun(ctx, labels->categories, active);
        // Many categories would write their labels over one another: the crowding check keeps
        // every k-th of them (the first and the last always), and the others are only measured.
        const bool writeCategories = R->showLabels && withLabels;
        const std::vector<crowding3d::TextBox> categoryBoxes =
            writeCategories ? CategoryBoxes(port, labels->categories) : std::vector<crowding3d::TextBox>();
        // Both lists are empty when no labels are written. The loop must therefore test
        // writeCategories before it reads an entry.
        const std::vector<bool> keptCategories = crowding3d::UncrowdedLabels(categoryBoxes);
        std::vector<crowding3d::TextBox> writtenCategories;
        int widestCategory = 0;
        double lastCategoryAngle = 0;
        for (size_t k = 0; k < labels->categories.size(); ++k) {
            const BarLabelAnchor& r = labels->categories[k];
            const double angle = CategoryAngleOf(port, r);
            port->MoveTo(r.x2, r.y2);
            int width = 0;
            if (writeCategories && keptCategories[k]) {
                width = port->DrawCharStrAngleCenterEndAtPosReturnSW(r.text.c_str(), angle, 1);
                writtenCategories.push_back(categoryBoxes[k]);
            } else if (writeCategories) width = port->GetStringWidth(r.text.c_str());
            else width = port->GetStringWidth("A");
            widestCategory = std::max(widestCategory, width);
            lastCategoryAngle = angle;
        }
        // The direction of the title comes from the first series anchor, so there has to be one.
        if (R->showTitles && !labels->series.empty() && labels->categoryTitleSet) {
            std::string title;
            // Without labels the title of the axis record is used, and with a label variable that
            // variable's name. Categories named by objects get no title.
            if (!withLabels) title = R->title[0];
            else if (!objectNames && ctx.chart.picks[1] >= 0 && ctx.chart.dataView) {
                if (const char* name = ctx.chart.dataView->GetPointerToVariableName(ctx.chart.picks[1])) title = name;
            }
            if (!title.empty()) {
                UseTheWallTitleFont(port, R);
                // The title moves against the direction of the labels by their greatest width and
                // twice its own height, then back by half its width along the series direction,
                // which centres it on the floor's front edge.
                const double a = lastCategoryAngle * M_PI / 180, b = AngleOf(port, labels->series.front());
                const double d = widestCategory + 2.0 * port->GetStringHeight(title.c_str());
                const double h = port->GetStringWidth(title.c_str()) / 2.0;
                const double x = labels->categoryTitle[0] + Truncated(-(d * std::cos(a))) +
                                 Truncated(-(h * std::cos(b * M_PI / 180)));
                const double y =
                    labels->categoryTitle[1] + Truncated(d * std::sin(a)) + Truncated(h * std::sin(b * M_PI / 180));
                // Seen from low down the labels lie nearly along the floor's front edge, where
                // the title's distance from the edge does not clear them: it then stands off
                // across its writing, away from the floor.
                crowding3d::WriteTheTitleClearOf(port, title.c_str(), x, y, b, -std::cos(a), std::sin(a), writtenCategories);
            }
        }
        // Series, their texts starting at the floor's right edge.
        UseTheLabelText(port, R, size);
        RegisterTheLabelRun(ctx, labels->series, active);
        const bool writeSeries = R->showLabels && withLabels;
        // Each label placed past the last category's solids first, then the crowding check
        // over the places they are written at.
        std::vector<PlacedSeriesLabel> placedSeries;
        std::vector<bool> keptSeries;
        if (writeSeries) {
            std::vector<crowding3d::TextBox> boxes;
            // A series label may move by the width of the chart's frame at most, which also limits
            // the search for each label.
            const int limit = ctx.chart.frame.right - ctx.chart.frame.left;
            for (const BarLabelAnchor& r : labels->series) {
                placedSeries.push_back(ThePlacePastTheLastCells(port, r, AngleOf(port, r), labels->lastCells, limit));
                boxes.push_back(placedSeries.back().box);
            }
            keptSeries = crowding3d::UncrowdedLabels(boxes);
        }
        int widestSeries = 0;
        double lastSeriesAngle = 0;
        for (size_t k = 0; k < labels->series.size(); ++k) {
            const BarLabelAnchor& r = labels->series[k];
            const double angle = AngleOf(port, r);
            int width = 0;
            if (writeSeries && keptSeries[k]) {
                // The title beyond the run clears the label where it is written.
                port->MoveTo(placedSeries[k].h, placedSeries[k].v);
                // The distance moved counts as part of the width, so a label 40 wide that was
                // moved by 15 keeps the title 55 away.
                width = placedSeries[k].along + port->DrawCharStrAngleCenterReturnSW(r.text.c_str(), angle, 0.2);
            } else if (writeSeries) {
                width = port->GetStringWidth(r.text.c_str());
            }
            widestSeries = std::max(widestSeries, width);
            lastSeriesAngle = angle;
        }
        // This title is written only when labels are off. With labels on, the series names
        // themselves stand on this edge.
        if (R->showTitles && !withLabels && !labels->categories.empty() && labels->seriesTitleSet) {
            UseTheWallTitleFont(port, R);
            const char* title = R->title[1];
            const double a = lastSeriesAngle * M_PI / 180, b = AngleOf(port, labels->categories.front());
            const double d = widestSeries + 2.0 * port->GetStringHeight(title), h = port->GetStringWidth(title) / 2.0;
            port->MoveTo(labels->seriesTitle[0], labels->seriesTitle[1]);
            // First outward beyond the labels, then half the title's width along the category
            // direction. Written from there in the opposite direction, the title is centred on its
            // anchor.
            port->moveR(Truncated(d * std::cos(a)), Truncated(-(d * std::sin(a))));
            port->moveR(Truncated(h * std::cos(b * M_PI / 180)), Truncated(-(h * std::sin(b * M_PI / 180))));
            port->DrawCharStrAngle(title, b - 180);
        }
        DrawTheBarValueLabels(ctx, port, R, labels->leftValues, R->zAnnotationAtFirstEdge, true, fixedKept,
                              labels->leftTitle, labels->leftTitleSet, active);
        DrawTheBarValueLabels(ctx, port, R, labels->backValues, R->zAnnotationAtSecondEdge, false, fixedKept,
                              labels->backTitle, labels->backTitleSet, active);
    }
    port->EndDrawing();
}

// The legend, one swatch per series with its transparency; the legend-drawn flag says
// whether it was drawn.
void DrawTheBarLegend(ChartContext& ctx, GraphicsPort* port, long n, char** names)
{
    // Cleared before the early return, so that a drawing without a legend does not leave the flag
    // of the last one standing.
    ctx.pass.legendDrawn[0] = 0;
    if (n <= 0 || !ctx.chart.legendOn || !names) return;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    std::vector<RGBColor> colours(static_cast<size_t>(n));
    std::vector<unsigned short> patterns(static_cast<size_t>(n));
    std::vector<unsigned char> patternFlags(static_cast<size_t>(n)), transparencies(static_cast<size_t>(n));
    for (long j = 0; j < n; ++j) {
        // Series beyond the number of stored settings begin again with the first one's, as they do
        // for the solids, so that swatches and solids agree.
        const size_t s = static_cast<size_t>(j % kSeriesCount);
        colours[j] = ctx.chart.barFillColour[s];
        patterns[j] = static_cast<unsigned short>(ctx.chart.barFillPattern[s]);
        patternFlags[j] = ctx.chart.barSeriesByte[s];
        transparencies[j] = ctx.pass.seriesTransparency[s];
    }
    ViewerStandardLegendProperty& legend = ctx.chart.standardLegend;
    longRect& rect = ctx.chart.legendRect[0];
    // A first width for measuring the text. The measured size replaces it below.
    rect.right = rect.left + 80;
    long width = 0, height = 0, itemHeight = 0;
    DrawPieHistHeaderPreProcess(n, names, &width, &height, 500, 500, legend.fontName,
                                static_cast<BXFontStyle>(legend.textStyle), legend.textSize, &rect, ctx.services.GetWindowPtr(),
                                port, &itemHeight);
    // The measured size is limited before it is narrowed to 32 bits, so an extreme measurement
    // cannot give a negative rectangle.
    rect.right = rect.left + static_cast<int32_t>(std::clamp(width, 0L, 4000L));
    rect.bottom = rect.top + static_cast<int32_t>(std::clamp(height, 0L, 30000L));
    longRect shown = ShowTheLegendOnThePort(port, rect, ctx.pass.globalOffset);
    DrawPieHistHeaderFor3DHistTransp(n, names, colours.data(), patterns.data(), patternFlags.data(),
                                     ctx.services.GetPointerToLegendItemOutlineColor(), -1, &shown, ctx.services.GetWindowPtr(), port,
                                     &legend, 1, transparencies.data());
    port->EndDrawing();
    ctx.pass.legendDrawn[0] = 1;
}

// Writes the pane's message in a world of 0 to 100 both ways, with the drawing started and ended
// here. The caller uses it only when a check failed and a port exists.
void DrawTheBarPaneHint(ChartContext& ctx, GraphicsPort* port, ViewerPaneErrorCondition hint)
{
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    port->World(0, 0, 100, 100);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFontStyle(static_cast<BXFontStyle>(2));
    port->SetTextSize(12);
    port->SetPortMagnification(1);
    ctx.services.DrawViewerGraphPaneTips(hint, port);
    port->EndDrawing();
}

}  // namespace

// Draws the chart to a port, or straight into the OpenGL window when `port` is null. The checks
// set `hint` instead of returning, so that each path still reaches the code at the end that
// finishes the context and frees the data and the record.
void DrawTheThreedHistogramStandNew(ChartContext& ctx, GraphicsPort* port)
{
    ChartServices& sv = ctx.services;
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    sv.InsertVariableSpecificPropertiesFor3DAxisIfAvailable(R);
    // The state of a lit, depth-tested scene; only a live frame, drawn without a port, shows it.
    BeginTheLitThreeDScene();
    const double elevation = ThreeDViewValue(ctx, kThreeDElevation), azimuth = ThreeDViewValue(ctx, kThreeDAzimuth),
                 roll = ThreeDViewValue(ctx, kThreeDRoll);
    // Has to come before anything is recorded or projected, since each point goes through this
    // rotation.
    LoadTheThreeDViewRotation(elevation, azimuth, roll);

    BarScene s;
    s.form = BarFormOfPopUp(sv.GetPallettesPopupMenuValue(0));
    // The record exists exactly when there is a port. The pen's direct mode is set from the same
    // condition, so a null record is not written to.
    XYZV_Code_FloatStack* stack = port ? new XYZV_Code_FloatStack : nullptr;
    const bool withLabels = ctx.chart.integerSettings[kThreeDLabelsSetting] != 0;
    const bool objectNames = ctx.chart.integerSettings[kObjectNamesAsCategoriesSetting] != 0;
    BXVirtualDataBase* view = ctx.chart.dataView;
    int hint = -1;
    std::vector<int32_t> picks;
    DefinedDataArrays* data = nullptr;
    BarLabels labels;
    bool fixedKept = false;
    char** variableNames = nullptr;

    // A value variable is required in each case. A label variable is required only when labels are
    // on and do not come from the object names.
    if (ctx.chart.picks[0] < 0 || (withLabels && !objectNames && ctx.chart.picks[1] < 0) || !view) {
        hint = PaneInsufficientSelections;
    } else {
        long count = 0;
        // The list belongs to this function and is released below on each path, with or without a
        // hint.
        long* list = sv.GetViewerToolsSelectionList(0, &count);
        if (!list || count <= 0) {
            hint = PaneInsufficientSelections;
        } else {
            std::vector<int32_t> chosen(list, list + count);
            if (view->DateOrTimeInSelectionList(chosen.data(), count)) {
                *ctx.pass.paneProblemKind = 1;
                hint = PaneInsufficientSelections;
            } else {
                // The reordering works on the list in place, so the copy that the rest of the
                // drawing uses is taken after it.
                sv.TryToReorderVariablesAccordingToUsersWishes(list, count);
                picks.assign(list, list + count);
            }
        }
        delete[] list;
    }
    if (hint < 0) {
        s.n = static_cast<long>(picks.size());
        const bool sorting = sv.GetPallettesCheckBoxValue(3) == 1 && ctx.chart.picks[2] >= 0;
        // The sort variable is added to the request but not to `picks`. Its values are therefore
        // at values[n], just past the drawn series, and it gets no solids of its own.
        std::vector<int32_t> requested = picks;
        if (sorting) requested.push_back(ctx.chart.picks[2]);
        data = view->BuildDefinedDFPArrays(nullptr, -1, requested.data(), static_cast<long>(requested.size()), 1, 1,
                                           ctx.chart.nameVariable);
        if (!data || data->GetNumberOfDefinedObjects() < 1) {
            hint = PaneNoValidData;
        } else {
            s.N = data->GetNumberOfDefinedObjects();
            double** values = data->GetDefinedDFPArrays();
            variableNames = data->GetDefinedVariableNames();
            double *mins = nullptr, *maxs = nullptr;
            data->GetActualMinMaxValues(&mins, &maxs);
            std::vector<int32_t> order;
            if (sorting) {
                order.resize(static_cast<size_t>(s.N));
                // Only an index is sorted and the values stay where they are. Everything that
                // reads a category must go through this order, or labels and solids would no
                // longer belong together.
                SortDPFVectorIndex(values[s.n], order.data(), static_cast<int32_t>(s.N));
            }
            const int32_t* index = sorting ? order.data() : nullptr;
            // The lower end starts at 0, so solids stand on zero unless a value lies below it:
            // data of 3 to 8 gives 0 to 8, and data of -2 to 5 gives -2 to 5.
            double hi = -INFINITY, lo = 0;
            for (long j = 0; j < s.n && mins && maxs; ++j) {
                if (std::isfinite(maxs[j]) && maxs[j] != UNDEFINED_VALUE) hi = std::max(hi, maxs[j]);
                if (std::isfinite(mins[j]) && mins[j] != UNDEFINED_VALUE) lo = std::min(lo, mins[j]);
            }
            if (!std::isfinite(hi)) hi = 0;
            // When all values are 0 both ends meet, and the range becomes -1 to 0 so that it has
            // an extent.
            if (hi <= lo) lo = hi - 1;
            if (hi >= 0) {
                s.lo = lo;
                s.hi = hi;
                SetTheBarValueRange(R, &s);
                // Read after the range is set, because SetTheBarValueRange clears the flag when
                // the stored axis does not cover the data.
                fixedKept = R->edited[2] != 0;
                // The scene.
                s.dx = 1.0 / (s.N + 2);
                // A single series gets half the depth, since a lone row across the full cube would
                // be very deep. This must precede dz: with one series dz is 0.5 / 3, and with two
                // it is 1 / 4.
                if (s.n == 1) {
                    s.zLo = -0.25;
                    s.zHi = 0.25;
                    s.eps = 0.005;
                }
                s.dz = (s.zHi - s.zLo) / (s.n + 2);
                // With 3 categories dx is 0.2, the cells run from -0.3 to 0.3, and the frame
                // reaches from -0.375 to 0.375.
                s.xL = s.dx - 0.5 - 3 * s.dx / 8;
                s.xR = 3 * s.dx / 8 + s.dx + s.dx * s.N - 0.5;
                s.zF = s.dz + s.zLo - 3 * s.dz / 8;
                s.zB = 3 * s.dz / 8 + s.dz + s.dz * s.n + s.zLo;
                // The slider gives percent, and at most 25 for each side, so a solid keeps at
                // least half of its cell. A setting of 12.5 gives 0.125.
                s.sp = std::clamp(sv.GetPallettesSliderValue(2), 0.0, 25.0) / 100;
                s.T = std::clamp(sv.GetPallettesSliderValue(3), 0.05, 0.5);
                BarPen pen(&sv, &ctx.chart.frame, stack);
                pen.direct = !port;
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                RecordTheBarFrame(ctx, &pen, s, R, sv.GetPallettesCheckBoxValue(2) == 1, port ? &labels : nullptr, data,
                                  index, objectNames, variableNames, &s);
                // Needs the projection, so it has to run before the context is deleted below.
                if (port) ProjectTheLastCategorysCells(&pen, s, values, index, &labels);
                // The last series stands at the back. Recording it first lets the series in front
                // cover it.
                for (long j = s.n - 1; j >= 0; --j) {
                    const size_t e = static_cast<size_t>(j % kSeriesCount);
                    const RGBColor& c = ctx.chart.barFillColour[e];
                    const BarColour k{c.red / 65535.0, c.green / 65535.0, c.blue / 65535.0};
                    // Transparency is stored in percent, so 30 becomes an alpha of 0.7.
                    const double a = 1 - ctx.pass.seriesTransparency[e] * 0.01;
                    const double low = mins ? mins[j] : UNDEFINED_VALUE, high = maxs ? maxs[j] : UNDEFINED_VALUE;
                    if (pen.direct) DrawTheBarSeriesDirectly(ctx, s, j, values[j], index, k, a, low, high);
                    else RecordTheBarSeries(&pen, s, j, values[j], index, k, a, low, high, azimuth);
                }
            }
        }
    }
    // The window's own context lives on and is only finished. Any other context is deleted here,
    // before the text is drawn, so no point can be projected after this.
    if (sv.OpenGLContextKind() == kThreeDWindowContext) {
        sv.GLFinish();
    } else if (!sv.DeleteBXContext()) {
        SendCharMessage("@ zx55 jsa 7 12 j");
    }
    if (port && s.n > 0 && data) {
        // Draws even when the checks on the data failed but the data object exists. The label
        // lists are then empty, and without names the legend is skipped.
        DrawTheBarLabels(ctx, port, stack, &labels, withLabels, objectNames, fixedKept);
        DrawTheBarLegend(ctx, port, s.n, variableNames);
    } else if (port) {
        ctx.pass.legendDrawn[0] = 0;
    }
    // Comes after the legend, because the series names it writes were obtained from this object.
    delete data;
    if (hint >= 0 && port) DrawTheBarPaneHint(ctx, port, static_cast<ViewerPaneErrorCondition>(hint));
    delete stack;
}

// ---- the drawing loop's entry and the drawers

