// Category axes: charts that place their categories at world positions of their own draw,
// per category, the major tick, the grid line and the label on both axes of a direction,
// and gather how far the labels reach away from the plot; the titles then go just beyond.
//
// Everything reads the axis description of the chart being drawn; without one every
// routine returns at once. Label placement is a table per side and angle of relative pen
// moves in device pixels (each component truncated toward zero), a rotation, and a reach
// point offset from the pen. A reach is a world coordinate across the axis (y for X axes,
// x for Y axes) and ends at the edge of the labels farthest from the plot.
//
// The charts hand their categories over one at a time, in rising index order; the labels of
// one such walk along one side keep apart by the axes' spacing rule (LabelSpacing): every
// k-th category of those the user's skip lets through is labelled, k as small as keeps the
// labels from touching. A walk ends where the index falls back or the port or axis record
// changes (the next chart, pass or side).
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationChartPane.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/draw/LabelSpacing.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/port/GraphicsPort.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

enum Side { kLowerX = 1, kLeftY = 2, kUpperX = 3, kRightY = 4 };
// Text-box kinds reported for hit testing.
enum BoxKind { kLowerXTitle = 1, kLowerXLabel = 3, kUpperXTitle = 5, kUpperXLabel = 7, kYTitle = 9,
               kLeftYLabel = 11, kRightYLabel = 15 };
constexpr int kNoTick = 3;
constexpr double kRadiansPerDegree = 0.017453292519943295;

bool Defined(double v)
{
    return std::isfinite(v) && v != UNDEFINED_VALUE;
}

double AxisOffsetScale()
{
    return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetAxisMarkFactor() : 0.002;
}

struct CategoryItems {
    AxisPropertyItem* lowerX;
    AxisPropertyItem* leftY;
    AxisPropertyItem* upperX;
    AxisPropertyItem* rightY;
};

bool ItemsOf(AxisProperty* axes, CategoryItems* items)
{
    if (!axes) return false;
    *items = {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()};
    return items->lowerX && items->leftY;
}

double CategoryRange(const AxisPropertyItem* item)
{
    return item->GetMax() - item->GetMin();
}

// The span across an axis: the other direction's range widened by the item's own offset.
void SpanAcross(const AxisPropertyItem* item, const AxisPropertyItem* across, double* low, double* high)
{
    const double offset = item->GetAxisOffset() * CategoryRange(across) * AxisOffsetScale();
    *low = across->GetMin() - offset;
    *high = across->GetMax() + offset;
}

struct SideGeometry {
    AxisPropertyItem* item;
    bool xAxis;       // the axis runs along x (a lower or upper X axis)
    double low, high; // the span across it
    double base;      // where ticks start
    double out;       // +1 or -1: the direction away from the plot
    bool reversed;    // the item across is reversed (it decides which reach is kept)
};

SideGeometry GeometryOf(const CategoryItems& it, Side side)
{
    SideGeometry g{};
    switch (side) {
    case kLowerX:
    case kUpperX: {
        g.item = side == kLowerX ? it.lowerX : it.upperX;
        g.xAxis = true;
        SpanAcross(g.item, it.leftY, &g.low, &g.high);
        g.reversed = it.leftY->IsAxisReversed();
        const bool lower = side == kLowerX;
        g.base = (lower != g.reversed) ? g.low : g.high;
        g.out = (lower != g.reversed) ? -1 : 1;
        break;
    }
    default: {
        g.item = side == kLeftY ? it.leftY : it.rightY;
        g.xAxis = false;
        SpanAcross(g.item, it.lowerX, &g.low, &g.high);
        g.reversed = it.lowerX->IsAxisReversed();
        const bool left = side == kLeftY;
        g.base = (left != g.reversed) ? g.low : g.high;
        g.out = (left != g.reversed) ? -1 : 1;
        break;
    }
    }
    return g;
}

// A line along or across the axis at position `at` (x for X axes, y for Y axes), from
// `from` to `to` across it.
void LineAcross(GraphicsPort* port, const SideGeometry& g, double at, double from, double to, AxisGridType kind)
{
    if (g.xAxis)
        port->DrawLine(at, from, at, to, kind);
    else
        port->DrawLine(from, at, to, at, kind);
}

void TickAt(GraphicsPort* port, const SideGeometry& g, double at, int type, double lengthPercent, int pen)
{
    if (type == kNoTick || !g.item->GetAxisState()) return;
    const double length = (g.high - g.low) * lengthPercent * 0.01;
    RGBColor colour;
    g.item->GetAxisColor(&colour);
    port->RGBForeColor(&colour);
    port->PenThickness(pen, pen);
    if (type == 1 || type == 2) LineAcross(port, g, at, g.base, g.base + g.out * length, 0);
    if (type == 0 || type == 2) LineAcross(port, g, at, g.base, g.base - g.out * length, 0);
    port->FlushPort();
}

void TickAndGrid(GraphicsPort* port, const SideGeometry& g, double at)
{
    AxisPropertyItem* item = g.item;
    TickAt(port, g, at, item->GetMajorTickType(), item->GetMajorTickLength(), item->GetMajorTagPenthickness());
    if (item->GetMajorGridType() != kNoGrid && item->GetAxisState()) {
        RGBColor colour;
        item->GetMajorColor(&colour);
        port->RGBForeColor(&colour);
        const int pen = item->GetMajorGridPenthickness();
        port->PenThickness(pen, pen);
        LineAcross(port, g, at, g.low, g.high, item->GetMajorGridType());
        port->FlushPort();
    }
}

bool SkipLetsThrough(int skip, long index)
{
    const unsigned n = static_cast<unsigned>(skip) & 0xFF;
    return n == 0 || n == 1 || (index + 1) % n == 0;
}

// The label walk of one side (or of one bar-series routine) of the chart being drawn.
struct CategoryLabelWalk {
    const void* port = nullptr;
    const void* axes = nullptr;
    long first = 0, last = 0;
    std::unique_ptr<axis_draw::LabelSpacing> spacing;
};

// The walk the category of this index belongs to, begun afresh when the index does not
// rise or the port or axis record changed; its ordinal among the categories the skip lets
// through.
axis_draw::LabelSpacing& CategoryWalk(int slot, GraphicsPort* port, const void* axes, long index, int skip,
                                      bool alongX, long* ordinal)
{
    static CategoryLabelWalk walks[8];
    CategoryLabelWalk& w = walks[slot & 7];
    if (!w.spacing || w.port != port || w.axes != axes || index <= w.last) {
        w.port = port;
        w.axes = axes;
        w.first = index;
        w.spacing = std::make_unique<axis_draw::LabelSpacing>(port, alongX);
    }
    w.last = index;
    const unsigned n = static_cast<unsigned>(skip) & 0xFF;
    *ordinal = n > 1 ? (index - w.first) / static_cast<long>(n) : index - w.first;
    return *w.spacing;
}

// Keeps the reach farthest from the plot: smaller below and left, larger above and right,
// the other way round when the item across is reversed.
void UpdateReach(double* reach, double value, bool keepSmaller)
{
    if (!reach || !Defined(value)) return;
    if (!Defined(*reach)) {
        *reach = value;
        return;
    }
    *reach = keepSmaller ? std::fmin(*reach, value) : std::fmax(*reach, value);
}

struct Move {
    double dh, dv;
};

// The placement of one label: moves, rotation, moves after it, and the reach point.
struct Placement {
    std::vector<Move> before;
    double rotation = 0;
    std::vector<Move> after;
    Move reach{0, 0};
};

enum AngleClass { kUp, kDown, kLevel, kRising, kFalling };

AngleClass ClassOf(double a)
{
    if (a == 90) return kUp;
    if (a == -90) return kDown;
    if (a == 0) return kLevel;
    return a > 0 ? kRising : kFalling;
}

// A label angle that is not a finite number (a file's bytes) draws the label unturned, as the
// text drawer turns it: its sines would make every move of the label's placement no number.
double LabelTurn(double degrees) { return std::isfinite(degrees) ? degrees : 0; }

Placement PlaceLabel(Side side, double a, bool odd, double w, double h, double hh, double wA)
{
    Placement p;
    p.rotation = a;
    const double s = std::sin(a * kRadiansPerDegree), c = std::cos(a * kRadiansPerDegree);
    const double s90 = std::sin((a + 90) * kRadiansPerDegree), c90 = std::cos((a + 90) * kRadiansPerDegree);
    const double sa = std::fabs(s), ca = std::fabs(c);   // of |a|
    const AngleClass k = ClassOf(a);
    switch (side) {
    case kLowerX:
        switch (k) {
        case kUp: p.before = {{0.5 * h, w + 0.5 * h}}; break;
        case kDown:
            p.before = {{0, wA}};
            p.after = {{-0.5 * h, 0}};
            p.reach = {0, w};
            break;
        case kLevel: p.before = {{-0.5 * w, 1.5 * h + (odd ? hh : 0)}}; break;
        case kRising: p.before = {{0.5 * h, 0.5 * h}, {0, w * s}, {-w * c, 0}, {0, wA * c}}; break;
        case kFalling:
            p.before = {{0, 0.5 * h + h * s90}};
            p.after = {{-0.5 * h, 0}};
            p.reach = {0, w * c90};
            break;
        }
        break;
    case kUpperX:
        switch (k) {
        case kUp:
            p.before = {{0.5 * h, -0.5 * h}};
            p.reach = {0, -w};
            break;
        case kDown: p.before = {{-0.5 * h, -0.5 * h - w}}; break;
        case kLevel:
            p.before = {{-0.5 * w, -0.5 * h - (odd ? hh : 0)}};
            p.reach = {0, -h};
            break;
        case kRising:
            p.before = {{0, -0.5 * h}};
            p.reach = {0, -w * s - h * c};
            break;
        case kFalling:
            p.before = {{-w * s90, -0.5 * h - w * c90}};
            p.reach = {0, -h * s90};
            break;
        }
        break;
    case kLeftY:
        switch (k) {
        case kUp:
            p.before = {{odd ? -hh - 0.5 * h : -0.5 * h, 0.5 * w}};
            p.reach = {-h, 0};
            break;
        case kDown:
            p.before = {{-wA - 0.5 * h, 0}};
            p.after = {{odd ? -hh : 0, -0.5 * w}};
            break;
        case kLevel: p.before = {{-w - 0.5 * h, 0.5 * h}}; break;
        case kRising: p.before = {{-0.5 * h, 0.5 * h * c}, {-w * c, w * s}}; break;
        case kFalling: p.before = {{-0.5 * h - (w * ca + h * sa), 0.5 * h}, {0, -w * sa}}; break;
        }
        break;
    case kRightY:
        switch (k) {
        case kUp: p.before = {{odd ? hh + 1.5 * h : 1.5 * h, 0.5 * w}}; break;
        case kDown:
            p.before = {{0.5 * h, 0}};
            p.after = {{odd ? hh : 0, -0.5 * w}};
            p.reach = {h, 0};
            break;
        case kLevel:
            p.before = {{0.5 * h, 0.5 * h}};
            p.reach = {w, 0};
            break;
        case kRising:
            p.before = {{0.5 * h + h * s, 0.5 * h * c}};
            p.reach = {w * c, 0};
            break;
        case kFalling:
            p.before = {{0.5 * h, 0.5 * h * c}};
            p.reach = {w * ca + h * sa, 0};
            break;
        }
        break;
    }
    return p;
}

void MakeMoves(GraphicsPort* port, const std::vector<Move>& moves)
{
    for (const Move& m : moves) port->Direct_moveR(static_cast<long>(m.dh), static_cast<long>(m.dv));
}

void ReportTextBox(GraphicsPort* port, long width, long height, int kind)
{
    if (!TheGlobalApplicationClass) return;
    TextBoxStructure box{};
    port->GetCoordinatesOfTextBoxAtCurrentTextLocation(width, height, &box);
    box.type = kind;
    TheApplicationChartPane()->AxisDrawingMethodProvidesThisTitleOrLabel(&box);
}

void LabelFont(GraphicsPort* port, AxisPropertyItem* item)
{
    if (item->GetPointerToLabelFontName()) port->SetFont(item->GetPointerToLabelFontName());
    port->SetFontStyle(item->GetLabelStyle());
    port->SetTextSize(item->GetLabelPointSize());
    RGBColor colour;
    item->GetLabelColor(&colour);
    port->RGBTextColor(&colour);
}

void TitleFont(GraphicsPort* port, AxisPropertyItem* item)
{
    if (item->GetPointerToTitleFontName()) port->SetFont(item->GetPointerToTitleFontName());
    port->SetFontStyle(item->GetTitleStyle());
    port->SetTextSize(item->GetTitlePointSize());
    RGBColor colour;
    item->GetTitleColor(&colour);
    port->RGBTextColor(&colour);
}

void DrawText(GraphicsPort* port, AxisPropertyItem* item, const char* text, bool shadow)
{
    if (shadow)
        port->DrawCharStrWithShadow(text, item->GetShadowPosition(), item->GetPointerToShadowColor(),
                                    item->GetShadowTransparency());
    else
        port->DrawCharStr(text);
}

// One category's tick, grid line and label on one side.
void CategoryOnSide(ViewerDrawingLoop* viewer, GraphicsPort* port, const CategoryItems& it, Side side, double at,
                    char* label, long index, double* reach)
{
    const SideGeometry g = GeometryOf(it, side);
    AxisPropertyItem* item = g.item;
    TickAndGrid(port, g, at);
    if (!item->GetAxisState()) return;
    const bool keepSmaller = (side == kLowerX || side == kLeftY) != g.reversed;
    double shift = 0;
    const double start = port->GetLabelStartPoint(viewer->drawing.currentAxis, side, &shift);
    if (!item->GetLabelState()) {
        UpdateReach(reach, start, keepSmaller);
        return;
    }
    if (!SkipLetsThrough(item->GetSkipEveryWhichLabel(), index) || !Defined(start)) return;
    LabelFont(port, item);
    long ordinal = 0;
    axis_draw::LabelSpacing& walk =
        CategoryWalk(side, port, viewer->drawing.currentAxis, index, item->GetSkipEveryWhichLabel(), g.xAxis, &ordinal);
    if (!walk.OnStride(ordinal)) return;
    if (g.xAxis)
        port->Direct_Moveto(at + shift, start);
    else
        port->Direct_Moveto(start, at + shift);
    const double w = port->GetStringWidth(label), h = port->GetStringHeight(nullptr);
    const double hh = std::trunc(1.5 * h), wA = port->GetStringWidth("A");
    const bool odd = item->GetAlternateLabelPosition() && (index % 2) != 0;
    Placement p = PlaceLabel(side, LabelTurn(item->GetLabelAngle()), odd, w, h, hh, wA);
    MakeMoves(port, p.before);
    port->SetTextRotationAngle(p.rotation);
    MakeMoves(port, p.after);
    if (!walk.Admit(ordinal, axis_draw::LabelBoxAtCurrentText(port, w, h, port->GetStringDescent(label)))) return;
    double rx = 0, ry = 0;
    port->GetCurrentDeviceCoordinatesAsRealWorldCoordinates(static_cast<long>(p.reach.dh), static_cast<long>(p.reach.dv),
                                                            &rx, &ry);
    static const int kinds[] = {0, kLowerXLabel, kLeftYLabel, kUpperXLabel, kRightYLabel};
    ReportTextBox(port, static_cast<long>(w), static_cast<long>(h), kinds[side]);
    DrawText(port, item, label, item->GetLabelShadowState());
    UpdateReach(reach, g.xAxis ? ry : rx, keepSmaller);
}

} // namespace

void ViewerDrawingLoop::DrawCategoryXLabel(GraphicsPort* port, double x, char* label, long index,
                                                double* lowerReach, double* upperReach)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it) || !label || !label[0]) return;
    CategoryOnSide(this, port, it, kLowerX, x, label, index, lowerReach);
    if (it.upperX && it.upperX->GetAxisState()) CategoryOnSide(this, port, it, kUpperX, x, label, index, upperReach);
    port->SetTextRotationAngle(0);
}

void ViewerDrawingLoop::DrawCategoryYLabel(GraphicsPort* port, double y, char* label, long index,
                                                double* leftReach, double* rightReach)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it) || !label || !label[0]) return;
    CategoryOnSide(this, port, it, kLeftY, y, label, index, leftReach);
    if (it.rightY && it.rightY->GetAxisState()) CategoryOnSide(this, port, it, kRightY, y, label, index, rightReach);
    port->SetTextRotationAngle(0);
}

void ViewerDrawingLoop::DrawCategoryXMajorTickAndGrid(GraphicsPort* port, double x, double*, double*)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it)) return;
    TickAndGrid(port, GeometryOf(it, kLowerX), x);
    if (it.upperX && it.upperX->GetAxisState()) TickAndGrid(port, GeometryOf(it, kUpperX), x);
}

void ViewerDrawingLoop::DrawCategoryXLabelMinorTick(GraphicsPort* port, double x, long, double*, double*)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it)) return;
    const SideGeometry g = GeometryOf(it, kLowerX);
    TickAt(port, g, x, g.item->GetMinorTickType(), g.item->GetMinorTickLength(), g.item->GetMinorTagPenThickness());
}

void ViewerDrawingLoop::DrawCategoryXTitle(GraphicsPort* port, char* title, double lowerAnchor,
                                                double upperAnchor)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it)) return;
    port->SetGraphicsPortInLogarithmicModeForY(0, it.leftY->GetMin(), it.leftY->GetMax());
    auto one = [&](AxisPropertyItem* item, double anchor, bool lower) {
        if (!item || !item->GetTitleState() || !Defined(anchor) || !item->GetAxisState()) return;
        int ox = 0, oy = 0;
        item->FillInTitleOffset(&ox, &oy);
        if (!item->IsTitleDefinedByUser() && title) item->SetAxisTitle(title);
        double dx = ox * CategoryRange(it.lowerX) * 0.01, dy = oy * CategoryRange(it.leftY) * 0.01;
        if (item->IsAxisReversed()) dx = -dx;
        if (it.leftY->IsAxisReversed()) dy = -dy;
        TitleFont(port, item);
        port->SetTextRotationAngle(0);
        const double stored = item->GetMosaicAxisTitlePosition();
        item->SetMosaicAxisTitlePosition(anchor + dy);
        const double y = item->GetTitleReferenceMode() && Defined(stored) ? stored : anchor + dy;
        port->Direct_Moveto(0.5 * (it.lowerX->GetMin() + it.lowerX->GetMax()) + dx, y);
        const char* text = item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
        const double w = port->GetStringWidth(text), h = port->GetStringHeight("H");
        port->Direct_moveR(static_cast<long>(-0.5 * w), static_cast<long>(lower ? 1.5 * h : -0.5 * h));
        ReportTextBox(port, static_cast<long>(w), static_cast<long>(h), lower ? kLowerXTitle : kUpperXTitle);
        DrawText(port, item, text, item->GetTitleShadowState());
    };
    one(it.lowerX, lowerAnchor, true);
    one(it.upperX, upperAnchor, false);
    port->SetTextRotationAngle(0);
}

void ViewerDrawingLoop::DrawCategoryYTitle(GraphicsPort* port, char* title, double leftAnchor, double rightAnchor)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it)) return;
    port->SetGraphicsPortInLogarithmicModeForX(0, it.lowerX->GetMin(), it.lowerX->GetMax());
    auto one = [&](AxisPropertyItem* item, double anchor, bool left) {
        if (!item || !item->GetTitleState() || !Defined(anchor) || !item->GetAxisState()) return;
        int ox = 0, oy = 0;
        item->FillInTitleOffset(&ox, &oy);
        if (!item->IsTitleDefinedByUser() && title) item->SetAxisTitle(title);
        double dx = ox * CategoryRange(it.lowerX) * 0.01, dy = oy * CategoryRange(it.leftY) * 0.01;
        if (it.lowerX->IsAxisReversed()) dx = -dx;
        if (item->IsAxisReversed()) dy = -dy;
        TitleFont(port, item);
        port->SetTextRotationAngle(90);
        const double stored = item->GetMosaicAxisTitlePosition();
        item->SetMosaicAxisTitlePosition(anchor + dx);
        const double x = item->GetTitleReferenceMode() && Defined(stored) ? stored : anchor + dx;
        port->Direct_Moveto(x, 0.5 * (it.leftY->GetMin() + it.leftY->GetMax()) + dy);
        const char* text = item->GetPointerToTitle() ? item->GetPointerToTitle() : "";
        const double w = port->GetStringWidth(text), h = port->GetStringHeight("H");
        port->Direct_moveR(static_cast<long>(left ? -1.5 * h : 1.5 * h), static_cast<long>(0.5 * w));
        ReportTextBox(port, static_cast<long>(w), static_cast<long>(h), kYTitle);
        DrawText(port, item, text, item->GetTitleShadowState());
    };
    one(it.leftY, leftAnchor, true);
    one(it.rightY, rightAnchor, false);
    port->SetTextRotationAngle(0);
}

void ViewerDrawingLoop::DrawCategorySubVarXTitle(GraphicsPort* port, char* text, double x, double y, double)
{
    double start = x, end = x;
    DrawCategorySubVarXTitle(port, &text, &start, &end, 1, y, 0);
}

void ViewerDrawingLoop::DrawCategorySubVarXTitle(GraphicsPort* port, char** texts, double* starts, double* ends,
                                                      long count, double y, double)
{
    CategoryItems it{};
    if (!port || !ItemsOf(drawing.currentAxis, &it) || !texts || !starts || !ends) return;
    port->SetGraphicsPortInLogarithmicModeForY(0, it.leftY->GetMin(), it.leftY->GetMax());
    AxisPropertyItem* item = it.lowerX;
    if (!item->GetTitleState() || !Defined(y) || !item->GetAxisState()) return;
    int ox = 0, oy = 0;
    item->FillInTitleOffset(&ox, &oy);
    double dx = ox * CategoryRange(it.lowerX) * 0.01, dy = oy * CategoryRange(it.leftY) * 0.01;
    if (item->IsAxisReversed()) dx = -dx;
    if (it.leftY->IsAxisReversed()) dy = -dy;
    TitleFont(port, item);
    for (long j = 0; j < count; ++j) {
        const char* text = texts[j];
        if (!text) continue;
        const double centre = starts[j] + 0.5 * (ends[j] - starts[j]);
        port->SetTextRotationAngle(0);
        port->Direct_Moveto(centre + dx, y + dy);
        const double w = port->GetStringWidth(text), h = port->GetStringHeight("H");
        port->Direct_moveR(static_cast<long>(-0.5 * w), static_cast<long>(1.5 * h));
        DrawText(port, item, text, item->GetTitleShadowState());
    }
    port->SetTextRotationAngle(0);
}

namespace {

// Bar-series labels: the placement of one label and its reach, a device coordinate.
void BarSeriesLabel(GraphicsPort* port, BarSeriesAxisProperty& bars, double x, double y, char* label, long index,
                    double* reach, bool xRoutine)
{
    if (reach) *reach = 0;
    if (!label || !label[0] || !bars.showCategoryLabels || !SkipLetsThrough(bars.labelStep, index)) return;
    long ordinal = 0;
    axis_draw::LabelSpacing& walk = CategoryWalk(xRoutine ? 5 : 6, port, &bars, index, bars.labelStep, xRoutine, &ordinal);
    if (!walk.OnStride(ordinal)) return;
    port->SetFont(bars.categoryLabelFont);
    port->SetFontStyle(static_cast<BXFontStyle>(bars.categoryLabelStyle));
    port->SetTextSize(bars.categoryLabelSize);
    port->RGBTextColor(&bars.categoryLabelColour);
    port->Direct_Moveto(x, y);
    const double w = port->GetStringWidth(label), h = port->GetStringHeight(nullptr);
    const double hh = std::trunc(1.5 * h), ws = port->GetStringWidth(" "), wA = port->GetStringWidth("A");
    const double a = LabelTurn(bars.categoryLabelAngle);
    const double s = std::sin(a * kRadiansPerDegree), c = std::cos(a * kRadiansPerDegree);
    const double s90 = std::sin((a + 90) * kRadiansPerDegree);
    const double sa = std::fabs(s), ca = std::fabs(c);
    // With the stagger box on, every second label stands a row and a half further out where
    // the labels run along the axis (level below a column chart, upright beside a bar chart).
    const bool odd = bars.option69 && (index % 2) != 0;
    auto move = [&](double dh, double dv) { port->Direct_moveR(static_cast<long>(dh), static_cast<long>(dv)); };
    auto pen = [&](bool vertical) {
        long h = 0, v = 0;
        port->FillInCurrentDeviceCoordinates(&h, &v);
        return static_cast<double>(vertical ? v : h);
    };
    double r = 0;
    const AngleClass k = ClassOf(a);
    if (xRoutine) {
        switch (k) {
        case kUp: move(0.5 * h, w); port->SetTextRotationAngle(90); r = pen(true); break;
        case kDown:
            move(0, ws);
            port->SetTextRotationAngle(-90);
            move(-0.5 * h, 0);
            r = pen(true) + w;
            break;
        case kLevel: move(-0.5 * w, h + (odd ? hh : 0)); port->SetTextRotationAngle(0); r = pen(true); break;
        case kRising:
            move(0.5 * h, ws);
            r = pen(true) + w * s;
            move(0, w * s);
            move(-w * c, 0);
            move(0, ws * c);
            port->SetTextRotationAngle(a);
            break;
        case kFalling:
            move(0, ws + h * s90);
            port->SetTextRotationAngle(a);
            move(-0.5 * h, 0);
            r = pen(true) - w * s;
            break;
        }
    } else {
        switch (k) {
        case kUp: move(odd ? -hh : 0, 0.5 * w); port->SetTextRotationAngle(90); r = pen(false) - h; break;
        case kDown:
            move(-wA, 0);
            port->SetTextRotationAngle(-90);
            move(odd ? -hh : 0, -0.5 * w);
            r = pen(false);
            break;
        case kLevel: move(-w, 0.5 * h); port->SetTextRotationAngle(0); r = pen(false); break;
        case kRising:
            move(0.5 * h, wA);
            move(-w * c, 0);
            move(0, w * s);
            move(-wA * c, 0);
            move(0, -h * s);
            port->SetTextRotationAngle(a);
            r = pen(false) - h * s;
            break;
        case kFalling:
            move(-(h * sa + w * ca), 0);
            move(0, -w * sa);
            port->SetTextRotationAngle(a);
            r = pen(false);
            break;
        }
    }
    if (!walk.Admit(ordinal, axis_draw::LabelBoxAtCurrentText(port, w, h, port->GetStringDescent(label)))) {
        port->SetTextRotationAngle(0);
        return;
    }
    if (reach) *reach = r;
    // The labels have their own shadow box; the title's box leaves them alone.
    if (bars.option61)
        port->DrawCharStrWithShadow(label, bars.shadowDirection, &bars.shadowColour, bars.shadowTransparency);
    else
        port->DrawCharStr(label);
    port->SetTextRotationAngle(0);
}

} // namespace

void ViewerDrawingLoop::DrawCategoryXLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label,
                                                                      long index, double y, double* reach)
{
    if (!port) return;
    BarSeriesLabel(port, mirrors.barSeriesAxis, x, y, label, index, reach, true);
}

void ViewerDrawingLoop::DrawCategoryYLabelForHorizontalBarSeries(GraphicsPort* port, double x, char* label,
                                                                      long index, double y, double* reach)
{
    if (!port) return;
    BarSeriesLabel(port, mirrors.barSeriesAxis, x, y, label, index, reach, false);
}
