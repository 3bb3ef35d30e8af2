// The spider (radar) chart, chart 32: one axis per variable of list 0 from a common centre,
// spread clockwise from straight up, and one figure per object whose corners lie on the
// axes at its scaled values. "Type:" picks one of eight figures: stacked bands of the
// objects' shares (1, 2), outlines (3, 4), outlines of percentages (5, 6) and filled
// outlines (7, 8); types 2, 4 and 8 share one scale over all axes.
//
// The world has the centre at the origin and the axes one unit long, square in pixels
// (the longer side of the pane widens the window). Axis i of n points at a(i) degrees
// counter-clockwise from the x axis: 90 - 360 i / n, taken into 0 … 360.
//
// Stages of one drawing: the variables in the order guide's order; the data (rows where
// all are defined) in the slice order; the refusals (no data, above 360 objects, negative
// values); the figures and axes in the type's order (bands under the axes, outlines over
// them); the legend (swatches for bands and filled outlines, lines for outlines).
// Output drawings build a scratch hit list and register no axis regions.
#include "charts/pie/SpiderChart.h"

#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// Slots, colours and patterns are read modulo 256, so objects 257 to 360 repeat those of the first
// ones.
constexpr long kMostSpiderObjects = 360;
// The chart's general object order (the first of its order maps).
constexpr int kGeneralOrderMap = 0;
// The small slack over 100 lets a percentage pass that rounding has pushed just above it:
// 100.000001 fits, 100.1 does not.
constexpr double kMostSpiderPercent = 100.00001;

// What the figure and axis drawers of one drawing share.
struct SpiderInput {
    ChartContext* c = nullptr;
    GraphicsPort* port = nullptr;
    bool screen = true;
    long n = 0, m = 0;
    // Indexed axis first, then object: data[i][k] is object k's value on axis i. The arrays belong
    // to the caller's DefinedDataArrays, which has to outlive this record.
    double** data = nullptr;
    const double* max = nullptr;
    // One sum per axis. DrawSimpleSpiderChart fills the sums, iMax and iSum before it calls a
    // drawer; the scale helpers below read them.
    std::vector<double> sums;
    // The axis with the largest maximum and the axis with the largest sum. They can differ: values
    // 9, 1 and 6, 6 give iMax 0 but iSum 1.
    long iMax = 0, iSum = 0;
    int type = 1;
    bool common = false, autoScale = false, objectColours = false;
    std::vector<RGBColor> colours;     // per object, read modulo 256
    unsigned short patterns[256] = {};
    unsigned char* patternFlags = nullptr;
    ObjectParameters** objects = nullptr;
    const int32_t* rows = nullptr;
    char** variableNames = nullptr;
    std::vector<long> variables;       // the axis variables' numbers in the view
    // May be null; the figures are then drawn without corner entries and without markers.
    ShortXYVectorWithDataPointer* hits = nullptr;
};

// Turns the clockwise position of axis i into the counter-clockwise angle. With four axes, i = 0,
// 1, 2, 3 gives 90, 0, 270, 180.
double SpiderAngle(long i, long n)
{
    const double s = 360.0 * i / n;
    // Past 90 degrees clockwise the plain difference would turn negative; 450 - s keeps the angle
    // at 0 or more and below 360, which the label code's comparisons rely on.
    return s <= 90 ? 90 - s : 450 - s;
}

void SpiderPoint(double r, long i, long n, double* x, double* y)
{
    // Axis 0 is set exactly, because the cosine of a rounded 90 degrees is a tiny non-zero number
    // and the axis would not be truly vertical.
    if (i == 0) {
        *x = 0;
        *y = r;
        return;
    }
    const double a = SpiderAngle(i, n) * M_PI / 180;
    *x = r * std::cos(a);
    *y = r * std::sin(a);
}

// The value the axis stands for: the largest sum (type 2), the axis's sum (1), the largest
// maximum (4, 8) or the axis's maximum (the others).
double SpiderAxisValue(const SpiderInput& in, long i)
{
    // The scale factor, the tick values and the value in the axis label all go through this
    // choice, so they agree on what the end of the axis means.
    switch (in.type) {
    case 2: return in.sums[static_cast<size_t>(in.iSum)];
    case 1: return in.sums[static_cast<size_t>(i)];
    case 4:
    case 8: return in.max[in.iMax];
    default: return in.max[i];
    }
}

// The automatic scale's nice maximum and step of an axis value.
void SpiderNiceMaximum(double value, double* maximum, double* step)
{
    // The range is asked for from 0 up to the value; the low end that comes back is not used,
    // since the centre of the chart stands for 0.
    double low = 0;
    *maximum = value;
    *step = value / 10;
    AutoAxis axis;
    axis.get_autorange(0, value, &low, maximum, step);
}

// The factor that puts radius 1 at the nice maximum (1 without the automatic scale).
double SpiderAutoFactor(const SpiderInput& in, long i)
{
    // Types 5 and 6 already have a fixed scale on which radius 1 is 100 %, so they are not
    // stretched to a nice maximum.
    if (!in.autoScale || in.type == 5 || in.type == 6) return 1;
    double top = 0, step = 0;
    const double value = SpiderAxisValue(in, i);
    SpiderNiceMaximum(value, &top, &step);
    // For an axis maximum of 80 and a nice maximum of 100 the factor is 0.8: the object at 80 then
    // lies at 80 / 80 * 0.8, which is the place of 80 on a scale to 100.
    return top > 0 ? value / top : 1;
}

// The divisor for shares. Negative data is refused earlier, so a sum of 0 means that all values
// are 0; dividing by 1 instead leaves their shares at 0.
double SpiderSum(const SpiderInput& in, long i)
{
    const double s = in.sums[static_cast<size_t>(i)];
    return s == 0 ? 1 : s;
}

// The radius of object k on axis i for the outline types.
double SpiderOutlineRadius(const SpiderInput& in, long i, long k)
{
    // The maxima used as divisors must be positive, which the callers check first. Values 10, 30
    // and 60 on one axis give the radii 0.17, 0.5 and 1 in type 3, and 0.1, 0.3 and 0.6 in type 6,
    // before any automatic scale.
    const double value = in.data[i][k];
    switch (in.type) {
    case 5: return value / 100;
    case 6: return value / SpiderSum(in, i);
    case 4:
    case 8: return value / in.max[in.iMax] * SpiderAutoFactor(in, i);
    default: return value / in.max[i] * SpiderAutoFactor(in, i);
    }
}

// The band scale of the stacked types (type 2 shortens each axis by its total).
double SpiderBandScale(const SpiderInput& in, long i)
{
    // For type 2 the two factors multiply to the axis's sum over the nice maximum. With sums of 50
    // and 100 and a nice maximum of 120, the first axis gets 100 / 120 * 50 / 100 = 50 / 120.
    double scale = SpiderAutoFactor(in, i);
    if (in.type == 2) {
        const double largest = in.sums[static_cast<size_t>(in.iSum)];
        scale *= largest != 0 ? in.sums[static_cast<size_t>(i)] / largest : 1;
    }
    return scale;
}

// Guards the divisions by a maximum in the radius helpers. The negated comparison also turns down
// a maximum that is not a number.
bool SpiderMaximaArePositive(const SpiderInput& in)
{
    for (long i = 0; i < in.n; i++)
        if (!(in.max[i] > 0)) return false;
    return true;
}

// Output drawings stay silent: a refused figure leaves no tip text on a printed or exported page.
void SpiderHint(const SpiderInput& in, ViewerPaneErrorCondition condition)
{
    if (in.screen) in.c->services.DrawViewerGraphPaneTips(condition, in.port);
}

// A closed world polygon through the points, filled (pattern optional) and, when a line
// colour is given, stroked in it.
bool FillTheSpiderPolygon(const SpiderInput& in, const std::vector<double>& x, const std::vector<double>& y,
                          const RGBColor& fill, int slot, const RGBColor* stroke)
{
    GraphicsPort* port = in.port;
    // False means that nothing was drawn. A polygon that was opened is closed, painted and deleted
    // further down, so each successful open has its matching delete.
    if (x.size() < 3 || !port->InsertPolygonInStream()) return false;
    port->PortMoveto(x[0], y[0]);
    for (size_t j = 1; j < x.size(); j++) port->Drawto(x[j], y[j]);
    port->Drawto(x[0], y[0]);
    port->ClosePolygon();
    PatternDepotCoveringAllTypesOfPatterns record{};
    PatternMod* pattern = nullptr;
    // A copy, because the pattern lookup takes the colour by pointer while the caller's colour is
    // const.
    RGBColor colour = fill;
    // A slot of -1 asks for a plain fill. The pattern also stays null when the slot's flag is off,
    // when the lookup fails or when there is no memory.
    if (slot >= 0 && in.patternFlags && in.patternFlags[slot] && GetApplicationPattern(in.patterns[slot], &colour, &record))
        pattern = new (std::nothrow) PatternMod(&record);
    if (stroke)
        port->FillAndStrokePolygon(&colour, pattern, stroke);
    else
        port->FillPolygon(&colour, pattern);
    // The pattern is needed until the fill is done and belongs to this function; deleting null is
    // harmless.
    delete pattern;
    port->DeletePolygon();
    return true;
}

// Types 1 and 2 as stacked bands: each object the band between its outer edge and the
// next object's. The QuickDraw form paints nested polygons; the Quartz form paints each
// band piece once so no two fills overlap, then the outer edges.
void DrawTheSpiders(SpiderInput& in)
{
    // The objects are painted from the outside in. Each polygon reaches to the centre and the
    // next, smaller one covers its inner part, so only the band between the two edges stays
    // visible; the reverse order would hide the smaller figures.
    if (!SpiderMaximaArePositive(in)) {
        SpiderHint(in, PaneAllZeroProportions);
        return;
    }
    const RGBColor black{0, 0, 0};
    // The outer edges are kept as unscaled shares starting at 1; the band scale is applied only
    // when a point is computed, so it does not build up from object to object.
    std::vector<double> outer(static_cast<size_t>(in.n), 1.0), x(static_cast<size_t>(in.n)), y(static_cast<size_t>(in.n));
    for (long k = 0; k < in.m; k++) {
        for (long i = 0; i < in.n; i++) {
            SpiderPoint(outer[static_cast<size_t>(i)] * SpiderBandScale(in, i), i, in.n, &x[static_cast<size_t>(i)],
                        &y[static_cast<size_t>(i)]);
            // Takes this object's share off for the next one. Values 20, 30 and 50 on an axis give
            // the outer edges 1, 0.8 and 0.5.
            outer[static_cast<size_t>(i)] -= in.data[i][k] / SpiderSum(in, i);
        }
        in.port->PenThickness(255, 255);
        // If a polygon cannot be drawn the loop stops, because the later polygons would no longer
        // lie on the one they are meant to cover.
        if (!FillTheSpiderPolygon(in, x, y, in.colours[static_cast<size_t>(k & 255)], static_cast<int>(k & 255), &black))
            break;
    }
}

void DrawTheSpidersQuartzCompatible(SpiderInput& in)
{
    if (!SpiderMaximaArePositive(in)) {
        SpiderHint(in, PaneAllZeroProportions);
        return;
    }
    const long n = in.n;
    in.port->PenThickness(255, 255);
    std::vector<double> outer(static_cast<size_t>(n), 1.0);
    for (long k = 0; k < in.m; k++) {
        // The inner edge of this object is its outer edge less its share, and becomes the outer
        // edge of the next object.
        std::vector<double> inner(outer);
        for (long i = 0; i < n; i++) inner[static_cast<size_t>(i)] -= in.data[i][k] / SpiderSum(in, i);
        // The last object's inner edge is the centre. It is drawn as triangles to exactly 0, 0, so
        // rounding left over from the subtractions cannot leave a hole or an overlap there.
        const bool last = k == in.m - 1;
        for (long i = 0; i < n; i++) {
            // The remainder joins the last axis to axis 0, which closes the ring of pieces.
            const long j = (i + 1) % n;
            std::vector<double> px(4), py(4);
            SpiderPoint(outer[static_cast<size_t>(i)] * SpiderBandScale(in, i), i, n, &px[0], &py[0]);
            SpiderPoint(outer[static_cast<size_t>(j)] * SpiderBandScale(in, j), j, n, &px[1], &py[1]);
            if (last) {
                px[2] = py[2] = 0;
                px.resize(3);
                py.resize(3);
            } else {
                // The inner corners follow in reverse, axis j before axis i, so that the four
                // corners run round the piece and its sides do not cross.
                SpiderPoint(inner[static_cast<size_t>(j)] * SpiderBandScale(in, j), j, n, &px[2], &py[2]);
                SpiderPoint(inner[static_cast<size_t>(i)] * SpiderBandScale(in, i), i, n, &px[3], &py[3]);
            }
            // No stroke here: it would also draw the sides of the pieces along the axes. The edges
            // are drawn once all the fills are done.
            FillTheSpiderPolygon(in, px, py, in.colours[static_cast<size_t>(k & 255)], static_cast<int>(k & 255), nullptr);
        }
        outer = inner;
    }
    const RGBColor black{0, 0, 0};
    in.port->RGBForeColor(&black);
    in.port->PenThickness(255, 255);
    // Starts again from the full radius, since the fill loop has used the edges up.
    std::fill(outer.begin(), outer.end(), 1.0);
    for (long k = 0; k < in.m; k++) {
        double x = 0, y = 0;
        SpiderPoint(outer[0] * SpiderBandScale(in, 0), 0, n, &x, &y);
        in.port->StartStackingLineDrawingCommands(x, y);
        // Running to n with the remainder comes back to axis 0 and closes the line.
        for (long i = 1; i <= n; i++) {
            const long a = i % n;
            SpiderPoint(outer[static_cast<size_t>(a)] * SpiderBandScale(in, a), a, n, &x, &y);
            in.port->StackNewLineNode(x, y);
        }
        in.port->DrawPolyLine(nullptr);
        for (long i = 0; i < n; i++) outer[static_cast<size_t>(i)] -= in.data[i][k] / SpiderSum(in, i);
    }
    in.port->FlushPort();
}

// Types 3 to 8: one closed line (filled for 7 and 8) per object through its corners, one
// hit entry per corner (axes 1 … n - 1, then axis 0), then the selection and slot markers.
void DrawTheSpiderOutlines(SpiderInput& in, bool filled)
{
    ChartContext& c = *in.c;
    GraphicsPort* port = in.port;
    const long n = in.n;
    uint8_t* order = c.chart.orderMaps[kGeneralOrderMap];
    // The order map is prepared for the object count before its slots are read below.
    EnshureThisPointerListCanBeUsed(order, in.m);
    auto corner = [&](long i, long k, double* x, double* y) { SpiderPoint(SpiderOutlineRadius(in, i, k), i, n, x, y); };
    // Stores a corner in port pixels with the object's position, its worksheet row and its record.
    // A failed entry is only logged and the drawing goes on.
    auto addHit = [&](double x, double y, long k) {
        // Without a hit list the corners are drawn and no entries made.
        if (!in.hits || !in.objects || !in.objects[k]) return;
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(x, y, &h, &vv);
        if (!in.hits->AddNewPair(h, vv, static_cast<int32_t>(k), in.rows ? in.rows[k] : static_cast<int32_t>(k),
                                 in.objects[k]))
            SendCharMessage("could not add pair");
    };
    // The list may already hold entries, so the marker loop starts at the first one added here.
    const long firstEntry = in.hits ? in.hits->HowMany() : 0;
    for (long k = 0; k < in.m; k++) {
        // Line figures take their style from the slot in the object order, and the line legend
        // gets the same order map. Filled figures use the plain position instead, as the colours
        // and patterns of the swatch legend do.
        const int slot = order[k & 255];
        double x = 0, y = 0;
        if (filled) {
            const int own = static_cast<int>(k & 255);
            port->PenThickness(c.chart.spider.lineWidth[own], c.chart.spider.lineWidth[own]);
            std::vector<double> px(static_cast<size_t>(n)), py(static_cast<size_t>(n));
            for (long i = 0; i < n; i++) corner(i, k, &px[static_cast<size_t>(i)], &py[static_cast<size_t>(i)]);
            // Adds the corners in the same order as the line form below, with axis 0 last, so the
            // entries of both forms can be read alike.
            for (long i = 1; i <= n; i++) addHit(px[static_cast<size_t>(i % n)], py[static_cast<size_t>(i % n)], k);
            const bool marker = in.objectColours && in.objects && in.objects[k];
            const RGBColor fill = marker ? GetObjectSymbolColor(in.objects[k]) : in.colours[static_cast<size_t>(own)];
            // A fill in the object's own colour passes slot -1, which leaves out the slot's
            // pattern.
            FillTheSpiderPolygon(in, px, py, fill, marker ? -1 : own, &c.chart.otherObjectsLineColour);
            continue;
        }
        port->PenThickness(c.chart.spider.lineWidth[slot], c.chart.spider.lineWidth[slot]);
        port->RGBForeColor(&c.chart.spider.lineColour[slot]);
        corner(0, k, &x, &y);
        port->StartStackingLineDrawingCommands(x, y);
        // The last step returns to axis 0, which closes the line and adds that corner's entry. The
        // starting point gets none, so each object has n entries and no corner appears twice.
        for (long i = 1; i <= n; i++) {
            corner(i % n, k, &x, &y);
            port->StackNewLineNode(x, y);
            addHit(x, y, k);
        }
        port->DrawPolyLine(SeriesDashMask(c, c.chart.spider.lineType[slot]));
    }
    // Markers over the corners.
    const RGBColor selection = c.services.SeriesSelectionColour();
    // A second pass over the entries, after all the figures, so that no later line or fill covers
    // the marker of an earlier object.
    for (int32_t e = static_cast<int32_t>(firstEntry); in.hits && e < in.hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(in.hits->GetXAndYAndData(e, &h, &vv));
        const long k = in.hits->GetDefinedDataIndex(e);
        if (k < 0) continue;
        const int slot = order[k & 255];
        SymbolMod* symbol = GetMarkerForPort(c.mirrors.markerTables[0][slot], port);
        if (!symbol) continue;
        const int size = c.chart.spider.markerSizeStep[slot];
        // The selection disc is painted before the symbol and so lies under it. It does not depend
        // on the slot's marker switch: a selected object shows even where markers are off.
        if (o && IsSelected(o)) {
            Rect r{};
            symbol->FillInSymbolLocation(h, vv, size, &r);
            port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
            port->PaintCircleWithFixedTransparency(&r);
        }
        if (c.chart.spider.markersShown[slot]) symbol->DrawSymbol(h, vv, size, &c.chart.spider.markerColour[slot]);
    }
}

void DrawTheSpidersLineStandard(SpiderInput& in)
{
    if (!SpiderMaximaArePositive(in)) {
        SpiderHint(in, PaneAllZeroProportions);
        return;
    }
    DrawTheSpiderOutlines(in, false);
}

// Only type 5 takes the values as ready percentages; type 6 computes shares, which cannot exceed
// the whole.
bool SpiderPercentagesFit(const SpiderInput& in)
{
    if (in.type != 5) return true;
    for (long i = 0; i < in.n; i++)
        for (long k = 0; k < in.m; k++)
            if (in.data[i][k] > kMostSpiderPercent) return false;
    return true;
}

void DrawTheSpidersLinePrecent(SpiderInput& in)
{
    // The check for zero maxima comes first, so its tip is the one shown when both conditions
    // hold.
    if (!SpiderMaximaArePositive(in)) {
        SpiderHint(in, PaneAllZeroProportions);
        return;
    }
    if (!SpiderPercentagesFit(in)) {
        SpiderHint(in, PaneOutside100Percent);
        return;
    }
    DrawTheSpiderOutlines(in, false);
}

void DrawTheSpidersLineStandardWithFill(SpiderInput& in)
{
    if (!SpiderMaximaArePositive(in)) {
        SpiderHint(in, PaneAllZeroProportions);
        return;
    }
    DrawTheSpiderOutlines(in, true);
}

// The polygon passes through the largest radius on each axis, so the outlines' corners reach it
// but do not pass it. It has to use the same scale as SpiderOutlineRadius.
void DrawTheSpiderBackdropPolygon(SpiderInput& in, bool percent)
{
    std::vector<double> x(static_cast<size_t>(in.n)), y(static_cast<size_t>(in.n));
    for (long i = 0; i < in.n; i++) {
        double r = 1;
        if (percent)
            r = in.type == 5 ? in.max[i] / 100 : in.max[i] / SpiderSum(in, i);
        else
            r = (in.common ? in.max[i] / in.max[in.iMax] : 1) * SpiderAutoFactor(in, i);
        SpiderPoint(r, i, in.n, &x[static_cast<size_t>(i)], &y[static_cast<size_t>(i)]);
    }
    FillTheSpiderPolygon(in, x, y, in.c->mirrors.backdropColour, -1, nullptr);
}

void DrawTheSpidersLineStandardBackDrop(SpiderInput& in)
{
    // The same test as the figure's, but silent: the figure drawer runs later in the same drawing
    // and gives the tip, which would otherwise appear twice.
    if (SpiderMaximaArePositive(in)) DrawTheSpiderBackdropPolygon(in, false);
}

void DrawTheSpidersLinePrecentBackDrop(SpiderInput& in)
{
    if (SpiderMaximaArePositive(in) && SpiderPercentagesFit(in)) DrawTheSpiderBackdropPolygon(in, true);
}

// The text without its style marks, measured in pixels.
int SpiderPlainWidth(GraphicsPort* port, const std::string& text)
{
    // A writable, zero-terminated copy, because the marks are removed in place.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return port->GetStringWidth(copy.data());
}

// The world length of a pixel count along x.
double SpiderWorldWidth(GraphicsPort* port, int pixels)
{
    // The difference of two positions cancels the window's offset. The length also serves slanted
    // directions, because the world is square in pixels.
    double a = 0, b = 0;
    port->GetWorldCoorX(0, &a);
    port->GetWorldCoorX(pixels, &b);
    return std::fabs(b - a);
}

void DrawTheSpiderAxes(SpiderInput& in)
{
    ChartContext& c = *in.c;
    GraphicsPort* port = in.port;
    SpiderAxisProperty& s = c.chart.spiderAxis;
    BXVirtualDataBase* view = c.chart.dataView;
    const long n = in.n;
    const bool percent = in.type == 5 || in.type == 6;
    // Extra distance of the axis label from the end of the axis, to clear the scale's text. It
    // makes the label start at radius 1.09 instead of 1.04.
    double l0 = percent ? 0.05 : 0;
    // Set again after each tick label, so that the next tick is drawn in the axis's colour and
    // thickness.
    auto setAxisPen = [&] {
        port->RGBForeColor(&s.axisColour);
        port->PenThickness(s.axisLineThickness, s.axisLineThickness);
    };
    for (long i = 0; i < n; i++) {
        const double a = SpiderAngle(i, n);
        setAxisPen();
        // Chosen before this axis's numbers are turned into text further down.
        if (view && i < static_cast<long>(in.variables.size())) view->SetDFPFormatForVariable(in.variables[static_cast<size_t>(i)]);
        double ex = 0, ey = 0;
        SpiderPoint(1, i, n, &ex, &ey);
        // This switch governs more than the numbers: the click region, the axis line and the ticks
        // depend on it too. The axis label below is handled separately.
        if (s.showScaleValues) {
            if (in.screen && *c.pass.activeChart) {
                TextBoxStructure segment{};
                segment.type = 20;
                int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
                port->GetIntegerCoordinates(0, 0, &h0, &v0);
                port->GetIntegerCoordinates(ex, ey, &h1, &v1);
                // The region is a flat four-corner shape: corners 0 and 3 lie at the centre,
                // corners 1 and 2 at the end of the axis.
                segment.cornerX[0] = segment.cornerX[3] = h0;
                segment.cornerY[0] = segment.cornerY[3] = v0;
                segment.cornerX[1] = segment.cornerX[2] = h1;
                segment.cornerY[1] = segment.cornerY[2] = v1;
                c.services.AxisDrawingMethodProvidesThisAxisRegion(&segment);
            }
            port->PortMoveto(0, 0);
            port->Drawto(ex, ey);
            // The direction at right angles to the axis, a quarter turn counter-clockwise; ticks
            // and scale text lie on this side.
            const double side = (a + 90) * M_PI / 180;
            auto tick = [&](double r) {
                double x = 0, y = 0;
                SpiderPoint(r, i, n, &x, &y);
                port->PortMoveto(x, y);
                port->Drawto(x + 0.05 * std::cos(side), y + 0.05 * std::sin(side));
            };
            auto tickFont = [&] {
                port->SetFont(s.scaleFont);
                port->SetFontStyle(GetFontStyleFromInteger(s.scaleFontStyle));
                port->SetTextSize(s.scaleTextSize);
                port->RGBTextColor(&s.scaleColour);
            };
            const bool labels = in.autoScale;
            if (!percent && labels) l0 = 0.05;
            if (s.tenthsWeb) {
                // Percentage types, and any type without the automatic scale, get plain ticks at
                // every tenth of the axis.
                if (percent || !labels) {
                    for (int t = 1; t <= 10; t++) {
                        tick(t / 10.0);
                        // The percent scale is the same on all axes, so its text, 10% to 100%, is
                        // written once, along axis 0.
                        if (percent && labels && i == 0) {
                            tickFont();
                            port->SetTextRotationAngle(0);
                            const std::string text = std::to_string(t * 10) + "%";
                            double x = 0, y = 0;
                            SpiderPoint(t / 10.0, i, n, &x, &y);
                            const double w = SpiderWorldWidth(port, SpiderPlainWidth(port, text));
                            // On axis 0 the side direction points left, so moving back by the
                            // text's width makes it end 0.06 short of the axis.
                            port->PortMoveto(x + 0.06 * std::cos(side) - w, y + 0.06 * std::sin(side));
                            port->DrawCharStr(text.c_str());
                            setAxisPen();
                        }
                    }
                } else {
                    const double value = SpiderAxisValue(in, i);
                    double top = 0, step = 0;
                    SpiderNiceMaximum(value, &top, &step);
                    // A very small step would crowd the axis with more than a hundred ticks. With
                    // a maximum of 500 a step of 2 is below 5 and becomes 50, which gives ten
                    // ticks.
                    if (step < top / 100) step = top / 10;
                    // The steps are added up, so the margin of a thousandth keeps rounding from
                    // dropping the last tick: for 100 by 20 the limit is 100.1 and the ticks run
                    // from 20 to 100. A step of 0 would not end, hence the test.
                    for (double t = step; top > 0 && step > 0 && t <= top + top / 1000; t += step) {
                        const double r = t / top;
                        tick(r);
                        char text[64] = {};
                        if (!c.services.DFPtoCharString(t, text)) continue;
                        // With a common scale the numbers would repeat on each axis, so only axis
                        // 0 carries them; the tick itself has been drawn already.
                        if (in.common && i != 0) continue;
                        tickFont();
                        // Half the height of a digit in world units, used to centre the text on
                        // its tick.
                        double q = SpiderWorldWidth(port, port->GetStringHeight("2")) / 2;
                        if (std::fabs(a - 180) <= 2 || a <= 2 || a >= 358) q *= 0.8;
                        double w = 0, offset = 0;
                        // The text stands across the axis and is turned so that it is not upside
                        // down. Here it runs towards the axis, so it starts its own width away;
                        // its top faces outwards, so the baseline moves inwards by q.
                        if (a < 180) {
                            port->SetTextRotationAngle(a - 90);
                            w = SpiderWorldWidth(port, SpiderPlainWidth(port, text));
                            offset = -q;
                        } else {
                            // Here the text runs away from the axis and needs only a small gap,
                            // the width of an "i". Its top faces the centre, so the baseline moves
                            // outwards.
                            port->SetTextRotationAngle(a - 270);
                            w = SpiderWorldWidth(port, port->GetStringWidth("i"));
                            offset = q;
                        }
                        double x = 0, y = 0;
                        SpiderPoint(r + offset, i, n, &x, &y);
                        port->PortMoveto(x + (w + 0.06) * std::cos(side), y + (w + 0.06) * std::sin(side));
                        port->DrawCharStr(text);
                        port->SetTextRotationAngle(0);
                        setAxisPen();
                    }
                }
            }
        }
        // The axis label.
        port->SetFont(s.nameFont);
        port->SetFontStyle(static_cast<BXFontStyle>(s.nameFontStyle));
        port->SetTextSize(s.nameTextSize);
        port->RGBTextColor(&s.nameColour);
        // The height of a capital in pixels, the unit for the vertical shifts of the level labels
        // below.
        const int J = port->GetStringHeight("A");
        char valueText[64] = {};
        c.services.NumberFormat().realtostr(valueText, sizeof valueText, SpiderAxisValue(in, i));
        const std::string name = in.variableNames && in.variableNames[i] ? in.variableNames[i] : "";
        const double R = l0 + 1.04;
        double x = 0, y = 0;
        SpiderPoint(R, i, n, &x, &y);
        // Placements up to 1 write the label along the axis; the others write it level beside the
        // end of the axis.
        if (s.labelPlacement <= 1) {
            // On the right half the text runs outwards from the axis, so the value comes first and
            // stands next to the axis end.
            if (a <= 90 || a > 270) {
                port->SetTextRotationAngle(a);
                const std::string text = s.valueEndLabels ? std::string(valueText) + " " + name : name;
                port->PortMoveto(x, y);
                if (s.showNames) port->DrawCharStr(text.c_str());
            } else {
                // On the left half the text is turned by 180 degrees to stay readable. It starts
                // its width W further out and runs back to the axis, so the value goes last to
                // stand next to the axis end again.
                port->SetTextRotationAngle(a - 180);
                const std::string text = s.valueEndLabels ? name + " " + valueText : name;
                const double W = SpiderWorldWidth(port, SpiderPlainWidth(port, text));
                SpiderPoint(R + W, i, n, &x, &y);
                port->PortMoveto(x, y);
                if (s.showNames) port->DrawCharStr(text.c_str());
            }
            port->SetTextRotationAngle(0);
            continue;
        }
        port->SetTextRotationAngle(0);
        // With values on, this text is the value alone; the name is placed around it further down.
        const std::string text = s.valueEndLabels ? std::string(valueText) : name;
        const int w = SpiderPlainWidth(port, text);
        // The hundredth of a degree keeps axis 0, at 90 degrees, on the right side in spite of
        // rounding, while an axis straight down at 270 counts as left.
        const bool right = a <= 90.01 || a > 270.01;
        // A shift in pixels, positive downwards. Labels in the lower half drop by up to one text
        // height towards the bottom: with J = 12, an axis at 315 degrees gives 12 * 45 / 90 = 6.
        // From 40 axes on, the labels near the top and bottom get a further shift to spread them.
        auto verticalShift = [&] {
            long dv = 0;
            if (right) {
                if (n >= 40 && a >= 75 && a <= 90) dv -= static_cast<long>((a - 75) / 15 * J);
                if (n >= 40 && a >= 270 && a <= 285) dv += static_cast<long>((a - 270) / 15 * J);
                if (a >= 270 && a <= 360) dv += static_cast<long>(J * (360 - a) / 90);
            } else {
                if (n >= 40 && a >= 90 && a <= 105) dv -= static_cast<long>((1 - (a - 90) / 15) * J);
                if (n >= 40 && a >= 255 && a <= 270) dv += static_cast<long>((1 - (a - 255) / 15) * J);
                if (a >= 180 && a <= 270) dv += static_cast<long>(J * (a - 180) / 90);
            }
            return dv;
        };
        port->PortMoveto(x, y);
        port->moveR(0, verticalShift());
        // The label of an axis straight up is centred over it.
        if (right && std::fabs(a - 90) < 0.1) port->moveR(-static_cast<long>(w / 2.0), 0);
        if (!right) {
            // Together with the full width taken off next, this leaves half the width to the left,
            // which centres the label under an axis straight down.
            if (std::fabs(a - 270) < 0.1) port->moveR(static_cast<long>(w / 2.0), 0);
            port->moveR(-w, 0);
        }
        if (s.showNames) port->DrawCharStr(text.c_str());
        if (s.valueEndLabels) {
            const int K = port->GetStringWidth(text.c_str());
            const int wn = SpiderPlainWidth(port, name), h = J;
            port->PortMoveto(x, y);
            // The name is centred above the value at the top and below it at the bottom. Elsewhere
            // it goes on the outer side of the value, about one line higher in the upper half and
            // lower in the lower half.
            if (std::fabs(a - 90) < 0.1) {
                port->moveR(static_cast<long>(-wn / 2.0), -2 * h);
            } else if (std::fabs(a - 270) < 0.1) {
                port->moveR(static_cast<long>(-wn / 2.0), static_cast<long>(2.8 * h));
            } else {
                port->moveR(0, verticalShift());
                // The offset is 1.1 text heights, so the two lines do not touch.
                const long dy = a <= 180 ? static_cast<long>(-1.1 * h) : static_cast<long>(1.1 * h);
                const long dx = right ? K : -(K + wn);
                port->moveR(dx, dy);
            }
            port->DrawCharStr(name.c_str());
        }
    }
}

void DrawSimpleSpiderChart(SpiderInput& in)
{
    ChartContext& c = *in.c;
    GraphicsPort* port = in.port;
    if (in.n < 3) return;
    RepairSpiderScaleSettings(&c.chart.spiderAxis);
    // Room for one entry per corner. DrawTheSpiderChart gives the list back once the legend is
    // done.
    in.hits = c.services.TheChartHitList(in.n * in.m, in.screen ? ChartOutput::Screen : ChartOutput::Print);
    const DFPRect pane = c.mirrors.liveDiagramArea;
    const double w = pane.right - pane.left, h = pane.bottom - pane.top;
    if (w <= 1 || h <= 1) {
        c.services.ReleaseTheChartHitList(in.hits);
        // Cleared so that the caller's release at the end does not receive a list that has already
        // been given back.
        in.hits = nullptr;
        return;
    }
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    if (h > w) {
        // Widens the window along the longer side so that a unit has the same pixel length both
        // ways. For a pane 100 wide and 200 high e is 1.3: 2.6 units over 100 pixels and 5.2 over
        // 200. The 0.3 beyond the axes leaves room for labels.
        const double e = (2.6 * h / w - 2.6) / 2;
        port->World(-1.3, -1.3 - e, 1.3, 1.3 + e);
    } else {
        const double e = (2.6 * w / h - 2.6) / 2;
        port->World(-1.3 - e, -1.3, 1.3 + e, 1.3);
    }
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    // Sums and indexes must be ready before the switch below, since all the scales are derived
    // from them.
    in.sums.assign(static_cast<size_t>(in.n), 0.0);
    in.iMax = 0;
    in.iSum = 0;
    double largestSum = 0;
    for (long i = 0; i < in.n; i++) {
        for (long k = 0; k < in.m; k++) in.sums[static_cast<size_t>(i)] += in.data[i][k];
        // The strict comparison keeps the first axis when several share the largest maximum.
        if (in.max[i] > in.max[in.iMax]) in.iMax = i;
        if (in.sums[static_cast<size_t>(i)] > largestSum) {
            largestSum = in.sums[static_cast<size_t>(i)];
            in.iSum = i;
        }
    }
    const bool backdrop = c.chart.spiderAxis.backdrop != 0;
    switch (in.type) {
    case 1:
    case 2:
        // The nested polygons rely on later fills covering earlier ones, so they serve the
        // QuickDraw state only; otherwise the band pieces are drawn.
        if (port->IsPortInQuickDrawState())
            DrawTheSpiders(in);
        else
            DrawTheSpidersQuartzCompatible(in);
        DrawTheSpiderAxes(in);
        break;
    case 3:
    case 4:
        // The backdrop goes first, so that the axes and then the figures lie over it.
        if (backdrop) DrawTheSpidersLineStandardBackDrop(in);
        DrawTheSpiderAxes(in);
        DrawTheSpidersLineStandard(in);
        break;
    case 5:
    case 6:
        if (backdrop) DrawTheSpidersLinePrecentBackDrop(in);
        DrawTheSpiderAxes(in);
        DrawTheSpidersLinePrecent(in);
        break;
    case 7:
    case 8:
        if (backdrop) DrawTheSpidersLineStandardBackDrop(in);
        DrawTheSpiderAxes(in);
        DrawTheSpidersLineStandardWithFill(in);
        break;
    default: break;
    }
    // Text rotation and text mode are put back before the drawing ends.
    port->SetTextRotationAngle(0);
    port->SetPortATSUMode(0);
    port->EndDrawing();
}

}  // namespace

void DrawTheSpiderChart(ChartContext& c)
{
    GraphicsPort* port = c.port;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 1. and 2. At least three variables, none a date or time.
    long n = 0;
    // The list belongs to this function: each way out below frees it, and so does the normal path
    // once its order has been copied.
    long* list = c.services.GetViewerToolsSelectionList(0, &n);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < n; j++) variables.push_back(static_cast<int32_t>(list[j]));
    if (!variables.empty() && view->DateOrTimeInSelectionList(variables.data(), n)) {
        delete[] list;
        if (screen) {
            *c.pass.paneProblemKind = 1;
            *c.pass.paneProblemSlot = -1;
            c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    if (!list || n < 3) {
        delete[] list;
        if (screen) c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    // 3. and 4. The guide's order, then the data.
    c.services.ReorderSelectionListForSpiderIfGuideExist(list, n);
    // The guide reorders the list in place, so the copy is filled again; the data, the axis names
    // and the number formats then follow the same order.
    for (long j = 0; j < n; j++) variables[static_cast<size_t>(j)] = static_cast<int32_t>(list[j]);
    delete[] list;
    // The result belongs to this function and is deleted on each return from here on. A null
    // result counts as no objects.
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), n, 1, 1, c.chart.nameVariable);
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const long m = data ? data->GetNumberOfDefinedObjects() : 0;
    if (m < 1 || m > kMostSpiderObjects) {
        delete data;
        if (screen) c.services.DrawViewerGraphPaneTips(m < 1 ? PaneNoValidData : PaneTooManyPointsForChart, port);
        return;
    }
    // Ordered before the rows, values, names and object records are fetched, so that position k
    // means the same object in all of them.
    c.services.OrderTheObjectsByTheNameOrder(data);
    uint8_t* order = c.chart.orderMaps[kGeneralOrderMap];
    const int32_t* rows = data->GetDefinedArrayIndex();
    double *min = nullptr, *max = nullptr;
    if (!rows || !data->GetActualMinMaxValues(&min, &max) || !min || !max) {
        delete data;
        return;
    }
    c.services.MoveThePortOntoTheChart(port, output);
    // Copied because the service takes a list of long, while the rows are 32-bit.
    std::vector<long> rowList(rows, rows + m);
    if (screen) c.services.CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(rowList.data(), m);
    // A negative value has no place on an axis that starts at the centre: its radius would point
    // to the opposite side, and the shares of the sum would lose their meaning.
    for (long i = 0; i < n; i++)
        if (min[i] < 0) {
            delete data;
            if (screen) c.services.DrawViewerGraphPaneTips(PaneNegativeValues, port);
            return;
        }
    // 12. Options and the object colours.
    SpiderInput in;
    in.c = &c;
    in.port = port;
    in.screen = screen;
    in.n = n;
    in.m = m;
    // These arrays, the maxima, rows, names and object records are borrowed from the data, which
    // is therefore deleted last.
    in.data = data->GetDefinedDFPArrays();
    in.max = max;
    in.type = c.services.GetPallettesPopupMenuValue(0);
    in.common = in.type == 2 || in.type == 4 || in.type == 8;
    in.objectColours = c.services.GetPallettesCheckBoxValue(0) != 0;
    in.autoScale = c.services.GetPallettesCheckBoxValue(1) != 0;
    in.objects = data->GetTheObjectList();
    in.rows = rows;
    in.variableNames = data->GetDefinedVariableNames();
    in.variables.assign(variables.begin(), variables.end());
    in.patternFlags = c.chart.pieSeriesByte;
    for (int i = 0; i < 256; i++) in.patterns[i] = static_cast<unsigned short>(c.chart.pieFillPattern[i]);
    in.colours.resize(256);
    // Filled for all 256 slots. An object's own colour is used where there is one, otherwise the
    // chart's slice colour for that slot.
    for (long k = 0; k < 256; k++)
        in.colours[static_cast<size_t>(k)] = in.objectColours && k < m && in.objects && in.objects[k]
                                                 ? GetObjectSymbolColor(in.objects[k])
                                                 : c.chart.pieSliceColour[k];
    char** names = data->GetDefinedObjectNames();
    if (!names || !in.objects || !in.data) {
        delete data;
        return;
    }
    DrawSimpleSpiderChart(in);
    // What the legend hits read: the display mode (outlines get a line legend) and the entries.
    c.chart.spiderDrawingMode = in.type;
    *c.pass.lineLegendEntryCount = static_cast<int32_t>(std::min<long>(m, 256));

    // 14. The legend: swatches for the bands and filled outlines, lines for the outlines.
    if (c.chart.legendOn && in.type >= 1 && in.type <= 8) {
        // Has to match the figure: bands and filled outlines are told apart by their fill, the
        // others by line and marker.
        const bool swatches = in.type <= 2 || in.type >= 7;
        ViewerStandardLegendProperty& look = c.chart.standardLegend;
        longRect& box = c.chart.legendRect[0];
        std::vector<unsigned char> lineTypes(256);
        // The line types in the objects' order, so that the question below covers the lines that
        // the m objects really use.
        for (int i = 0; i < 256; i++) lineTypes[static_cast<size_t>(i)] = c.chart.spider.lineType[order[i]];
        const int anyLine = c.services.ShouldAnyLinesBeDrawn(lineTypes.data(), m);
        std::vector<char> sizes(256);
        for (int i = 0; i < 256; i++) sizes[static_cast<size_t>(i)] = static_cast<char>(c.chart.spider.markerSizeStep[i]);
        const int largestMarker = static_cast<int>(c.services.FindMaxSymbolSizeForLineDia(sizes.data(), std::min<long>(m, 256)));
        // The legend gets its own copy of the port, so its font and pen settings stay apart from
        // the chart's port. Without memory the legend is left out and its drawn mark is not set.
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            // A provisional width for measuring, replaced below by the measured one.
            box.right = box.left + 80;
            long width = 0, height = 0, itemHeight = 0;
            const auto style = static_cast<BXFontStyle>(look.textStyle);
            // Measuring and drawing must choose the same legend form, or the box would not fit its
            // entries.
            if (swatches)
                DrawPieHistHeaderPreProcess(m, names, &width, &height, 0, 0, look.fontName, style, look.textSize, &box,
                                            c.services.GetWindowPtr(), copy, &itemHeight);
            else
                DrawLineDiagramHeaderPreProcess(m, anyLine, largestMarker, names, &width, &height, 0, 0, look.fontName,
                                                style, look.textSize, &box, c.services.GetWindowPtr(), copy, &itemHeight);
            c.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
            box.right = box.left + static_cast<int32_t>(width);
            box.bottom = box.top + static_cast<int32_t>(height);
            longRect shown = ShowTheLegendInThePass(copy, box, screen, c.pass.globalOffset);
            RGBColor black{0, 0, 0};
            if (swatches)
                DrawPieHistHeader(m, names, in.colours.data(), in.patterns, in.patternFlags,
                                  c.services.GetPointerToLegendItemOutlineColor(), 0, &shown, c.services.GetWindowPtr(), copy, &look,
                                  in.objectColours ? 1 : 0);
            else
                DrawLineDiagramHeader(m, anyLine, largestMarker, names, c.chart.spider.lineColour, 0, &black, 0,
                                      c.chart.spider.lineWidth, c.chart.spider.lineType, c.chart.spider.markersShown,
                                      c.chart.spider.markerColour, c.mirrors.markerTables[0],
                                      c.chart.spider.markerSizeStep, &shown, c.services.GetWindowPtr(), copy, &look, 1000,
                                      order);
            copy->EndDrawing();
            // The services drop the port before it is deleted, so that they keep no pointer to
            // freed memory.
            c.services.ForgetThePort(copy);
            delete copy;
            c.pass.legendDrawn[0] = 1;
        }
    } else if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = 0;
    }
    c.services.ReleaseTheChartHitList(in.hits);
    // Comes last, because the names, rows and values used by the drawing and the legend point into
    // this object.
    delete data;
}


