// The text half of the scatter chart with walls, drawn through the port after the scene's
// image reached it, so that labels stay text in print and PDF: tick labels along the
// floor's front edge (X), its right edge (Y) and two vertical edges (Z), with the axis
// titles beside them; then the flat markers and object labels at the hit list's places,
// and the legend: the 4-D form's colour bar, or the data-source or local-marker legend.
// Label runs of the active chart on screen register their outer points as an axis region
// (a segment: the two points repeated as the other corners).
#include "charts/opengl3d/ThreeDScatterWallsPass.h"

#include "charts/opengl3d/ThreeDCharts.h"
#include "charts/opengl3d/ThreeDLabelCrowding.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "foundation/collections/HitLists.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace walls3d {

using crowding3d::LabelBoxAt;
using crowding3d::TextBox;
using crowding3d::WriteTheTitleClearOf;
using crowding3d::UncrowdedLabels;

namespace {

// Pixel offsets are cut toward zero, so 2.7 gives 2 and -2.7 gives -2. The clamp to a thousand
// million either way keeps the cast within a 32-bit long, and a NaN or infinite offset becomes 0,
// leaving the pen where it was.
long WholePart(double v)
{
    return std::isfinite(v) ? static_cast<long>(std::trunc(std::clamp(v, -1e9, 1e9))) : 0;
}

double Radians(double degrees)
{
    return degrees * M_PI / 180.0;
}

// The direction from the tick's inner point to its outer one, in degrees. The title offsets below
// take the cosine for x and the negated sine for y, because angles turn counterclockwise while
// port pixels count downward.
double AngleOfAnchor(GraphicsPort* port, const AxisLabelAnchor& r)
{
    return static_cast<double>(port->GetAngleFromPoints(r.innerX, r.innerY, r.outerX, r.outerY));
}

// The X labels are written toward the cube: the anchor's angle turned half round.
double AngleOfTheXLabel(GraphicsPort* port, const AxisLabelAnchor& r)
{
    // An anchor angle of 300 gives 120, and one of 100 gives -80, which the next line wraps to
    // 280. The loop over the X anchors works out the same angle for the title, so the two must
    // stay in step.
    double a = AngleOfAnchor(port, r) - 180;
    if (a < 0) a += 360;
    return a;
}

}  // namespace

namespace {

void RegisterTheWallLabelRun(ChartContext& ctx, const std::vector<AxisLabelAnchor>& list)
{
    // front() and back() are undefined on an empty vector. A run of one anchor registers a segment
    // of zero length.
    if (list.empty()) return;
    const AxisLabelAnchor &first = list.front(), &last = list.back();
    ctx.services.RegisterTheThreeDAxisRegion(first.outerX, first.outerY, last.outerX, last.outerY);
}

// The axis's number format: the variable's own unless the range is fixed or the record
// gives the axis a format of its own.
void UseTheAxisNumberFormat(ChartContext& ctx, int axis, int32_t pick)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    // With neither flag set the variable's own format applies; a missing data view or a negative
    // pick then leaves the current format standing.
    if (!R->edited[axis] && !R->formatOverride[axis]) {
        if (ctx.chart.dataView && pick >= 0) ctx.chart.dataView->SetDFPFormatForVariable(pick);
    } else if (ctx.services.HasTheApplication()) {
        ctx.services.NumberFormat().SetFloatingFormat(GetNumericFormatFromVariableFormatRec(&R->numberFormat[axis]),
                                                     static_cast<int>(R->numberFormat[axis].decimals), 2);
    }
}

// The label text of one anchor; decades of a logarithmic axis may take their own decimals.
void WallLabelText(ChartContext& ctx, int axis, const AxisLabelAnchor& r, char* text, size_t size)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    ThreeDAxisLabelSettings& ls = R->axis[axis];
    ChartServices& app = ctx.services;
    // The text is emptied first, so a caller gets a valid empty string when there is no
    // application to format the number.
    text[0] = 0;
    if (!app.HasTheApplication()) return;
    // With the axis's numeric format at 0, a decade gets just the decimals it needs: power -3 asks
    // for 3, so 0.001 shows in full, and power 2 asks for none. The setting stays on the shared
    // formatter after this label, which is why a run calls UseTheAxisNumberFormat before its first
    // one.
    if (r.power != kLinearLabel && ls.labelFlags[4]) {
        if (GetNumericFormatFromVariableFormatRec(&R->numberFormat[axis])) app.NumberFormat().SetFloatingFormat(1, 0, 2);
        else app.NumberFormat().SetFloatingFormat(0, r.power < 0 ? -r.power : 0, 2);
    }
    app.DFPtoCharString(r.value, text, size);
    // Reworks the number in place, so it must follow the conversion; the size passed is that of
    // the whole buffer, which also has to hold the prefix and suffix.
    PolishLabelnumbersAccordingToAxisSetting(&R->numberFormat[axis], ls.labelFlags[0], ls.labelFlags[5], ls.labelFlags[4],
                                             ls.labelFlags[1], ls.labelFlags[2], ls.prefix, ls.labelFlags[3], ls.suffix,
                                             text, size);
}

// No data view, a negative pick and an empty name all come back as null, so callers have one test
// for "no title". The text is not the caller's to free.
const char* VariableName(ChartContext& ctx, int32_t pick)
{
    const char* name = ctx.chart.dataView && pick >= 0 ? ctx.chart.dataView->GetPointerToVariableName(pick) : nullptr;
    return name && *name ? name : nullptr;
}

// Writes the labels of a run that the crowding check keeps, each through `write` at its
// anchor, and measures the others as if written; gives the widest, and leaves in `boxes`
// the boxes of the labels written (what a title must clear).
template <class Write>
int WriteTheUncrowdedLabels(GraphicsPort* port, bool showLabels, const std::vector<AxisLabelAnchor>& anchors,
                            const std::vector<std::string>& texts, std::vector<TextBox>* boxes, Write write)
{
    // One box per anchor is expected when labels are shown. With labels hidden the box list is
    // empty, and `kept` is not read at all, since showLabels is tested before it.
    const std::vector<bool> kept = UncrowdedLabels(*boxes);
    std::vector<TextBox> written;
    int widest = 0;
    for (size_t k = 0; k < anchors.size(); ++k) {
        const AxisLabelAnchor& r = anchors[k];
        // Hidden labels still count as one "A" wide, which keeps the title a little off the edge.
        // A run without anchors gives 0.
        int width = port->GetStringWidth("A");
        if (showLabels && kept[k]) {
            // The writers draw at the pen's place, so the pen goes to the outer point first.
            port->MoveTo(r.outerX, r.outerY);
            width = write(r, texts[k].c_str());
            written.push_back((*boxes)[k]);
        } else if (showLabels) {
            // A label left out for crowding still counts toward the widest, so the title does not
            // move closer because a long label was dropped.
            width = port->GetStringWidth(texts[k].c_str());
        }
        widest = std::max(widest, width);
    }
    // Swapped after the loop, because the loop still reads the full list by anchor number.
    boxes->swap(written);
    return widest;
}

// One vertical run of Z labels (left: ending before the pen; right: starting after it)
// and its title; the labels chosen so that the lowest does not meet the floor's, and so that
// none meets its neighbour.
void DrawTheZRun(ChartContext& ctx, GraphicsPort* port, WallsPass& pass, int list, bool left)
{
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    const std::vector<AxisLabelAnchor>& anchors = pass.lists[list];
    // The region spans the whole run, including an end label that the trimming below leaves out.
    RegisterTheWallLabelRun(ctx, anchors);
    UseTheWallLabelFont(port, R);
    UseTheAxisNumberFormat(ctx, kZ, ctx.chart.picks[2]);
    size_t from = 0, to = anchors.size();
    // Trims one end of the run. With flag 6 at 2 the last label goes, unless the top line was
    // drawn only for a short run: five anchors then give labels 0 to 3. Otherwise a run whose
    // first tick lies on the cube's floor, at -0.5, loses its first label, while one starting at
    // -0.3 keeps it. An empty list with `from` at 1 simply skips the loop.
    if (R->axis[kZ].labelFlags[6] == 2) {
        if (!pass.topLine && to > 0) --to;
    } else if (pass.axis[kZ].nFirst <= -0.5) {
        from = 1;
    }
    std::vector<crowding3d::ZRunLabel> labels;
    for (size_t k = from; k < to; ++k) {
        char text[512];
        WallLabelText(ctx, kZ, anchors[k], text, sizeof text);
        labels.push_back({anchors[k].outerX, anchors[k].outerY, text});
    }
    // The width the title must clear: nothing for an empty run, one "A" for hidden labels, else
    // what the run's writer reports.
    const int widest = !R->showLabels ? (labels.empty() ? 0 : port->GetStringWidth("A"))
                                      : crowding3d::WriteTheUncrowdedZRun(port, labels, left);
    const char* name = VariableName(ctx, ctx.chart.picks[2]);
    if (!R->showTitles || !name || !pass.titleAnchored[list]) return;
    UseTheWallTitleFont(port, R);
    const int h = port->GetStringHeight(name), w = port->GetStringWidth(name);
    port->MoveTo(pass.titleAnchor[list][0], pass.titleAnchor[list][1]);
    // The title is turned 90 degrees and reads upward, so starting half its length below the
    // anchor centres it. Its letters stand to the left of the pen, hence one more height on the
    // right side for the same gap. With height 12, widest label 30 and length 80, the pen moves 42
    // left or 54 right, and 40 down in both cases.
    if (left) port->moveR(-(h + widest), WholePart(w * 0.5));
    else port->moveR(2 * h + widest, WholePart(w * 0.5));
    port->DrawCharStrAngle(name, 90);
}

}  // namespace

void DrawTheWallLabelsAndTitles(ChartContext& ctx, GraphicsPort* port, WallsPass& pass)
{
    // Without anchor lists there is nothing to place. Returning here, before the text drawing
    // begins, also leaves no EndDrawing owed.
    if (!pass.listsMade) return;
    ThreeDAxisProperty* R = &ctx.chart.threeDAxis;
    BeginTheWallText(ctx, port, "Lucida Grande", 2, 12);
    // X along the floor's front edge, written toward the cube and ending before the tick.
    {
        const std::vector<AxisLabelAnchor>& anchors = pass.lists[kXList];
        UseTheWallLabelFont(port, R);
        RegisterTheWallLabelRun(ctx, anchors);
        UseTheAxisNumberFormat(ctx, kX, ctx.chart.picks[0]);
        // Keeps the last anchor's angle after the loop; the title is pushed out along that
        // direction.
        double a = 0;
        std::vector<TextBox> boxes;
        std::vector<std::string> texts;
        for (const AxisLabelAnchor& r : anchors) {
            a = AngleOfAnchor(port, r) - 180;
            if (a < 0) a += 360;
            char text[512];
            WallLabelText(ctx, kX, r, text, sizeof text);
            texts.emplace_back(text);
            // Boxes are made with the same angle and end alignment as the writing below, so that
            // the crowding check judges the places the labels really take.
            if (R->showLabels) boxes.push_back(LabelBoxAt(port, text, r.outerX, r.outerY, AngleOfTheXLabel(port, r), 1.0, true));
        }
        const int widest = WriteTheUncrowdedLabels(port, R->showLabels, anchors, texts, &boxes,
                                                   [&](const AxisLabelAnchor& r, const char* text) {
                                                       return port->DrawCharStrAngleCenterEndAtPosReturnSW(
                                                           text, AngleOfTheXLabel(port, r), 1.0);
                                                   });
        const char* name = VariableName(ctx, ctx.chart.picks[0]);
        // The Y list is needed too: its ticks run parallel to the X edge, and the first of them
        // gives the title its writing direction.
        if (R->showTitles && name && !pass.lists[kYList].empty() && pass.titleAnchored[kXList]) {
            UseTheWallTitleFont(port, R);
            // The title goes `d` outward, past the widest label and two title heights, then back
            // by half its length to be centred. For ticks pointing straight down `a` is 90, and
            // with `b` at 0, widest 30, height 12 and length 80 it starts 54 below the anchor and
            // 40 to its left.
            const double d = widest + 2.0 * port->GetStringHeight(name), half = 0.5 * port->GetStringWidth(name);
            const double b = AngleOfAnchor(port, pass.lists[kYList].front());
            const long h1 = WholePart(-d * std::cos(Radians(a))), v1 = WholePart(d * std::sin(Radians(a)));
            const long h2 = WholePart(-half * std::cos(Radians(b))), v2 = WholePart(half * std::sin(Radians(b)));
            // Seen from low down the labels lie along the edge's own line, where the title's
            // distance from the edge does not clear them: it then stands off across its writing.
            WriteTheTitleClearOf(port, name, pass.titleAnchor[kXList][0] + h1 + h2, pass.titleAnchor[kXList][1] + v1 + v2, b,
                                 -std::cos(Radians(a)), std::sin(Radians(a)), boxes);
        }
    }
    // The two vertical runs are independent: both, one or neither may be drawn. Each sets its own
    // font and number format, as the Y block does after them, because a title leaves the title
    // font behind.
    if (R->zAnnotationAtFirstEdge) DrawTheZRun(ctx, port, pass, kLeftZList, true);
    if (R->zAnnotationAtSecondEdge) DrawTheZRun(ctx, port, pass, kRightZList, false);
    // Y along the floor's right edge, written away from the cube.
    {
        const std::vector<AxisLabelAnchor>& anchors = pass.lists[kYList];
        UseTheWallLabelFont(port, R);
        RegisterTheWallLabelRun(ctx, anchors);
        UseTheAxisNumberFormat(ctx, kY, ctx.chart.picks[1]);
        // Without labels the title takes the angle 0.
        double a = 0;
        std::vector<TextBox> boxes;
        std::vector<std::string> texts;
        for (const AxisLabelAnchor& r : anchors) {
            a = AngleOfAnchor(port, r);
            char text[512];
            WallLabelText(ctx, kY, r, text, sizeof text);
            texts.emplace_back(text);
            if (R->showLabels) boxes.push_back(LabelBoxAt(port, text, r.outerX, r.outerY, a, 1.0, false));
        }
        const int widest = WriteTheUncrowdedLabels(port, R->showLabels, anchors, texts, &boxes,
                                                   [&](const AxisLabelAnchor& r, const char* text) {
                                                       return port->DrawCharStrAngleCenterReturnSW(
                                                           text, AngleOfAnchor(port, r), 1.0);
                                                   });
        const char* name = VariableName(ctx, ctx.chart.picks[1]);
        // The mirror of the X title: the first X tick runs parallel to this edge and gives the
        // writing direction.
        if (R->showTitles && name && !pass.lists[kXList].empty() && pass.titleAnchored[kYList]) {
            UseTheWallTitleFont(port, R);
            // The signs are opposite to those of the X title, as `a` here points away from the
            // cube. With `a` at 0, `b` at 270, widest 30, height 12 and length 80, the title
            // starts 54 right of the anchor and 40 below it, and is written upward at 90.
            const double d = widest + 2.0 * port->GetStringHeight(name), half = 0.5 * port->GetStringWidth(name);
            const double b = AngleOfAnchor(port, pass.lists[kXList].front());
            const long h1 = WholePart(d * std::cos(Radians(a))), v1 = WholePart(-d * std::sin(Radians(a)));
            const long h2 = WholePart(half * std::cos(Radians(b))), v2 = WholePart(-half * std::sin(Radians(b)));
            WriteTheTitleClearOf(port, name, pass.titleAnchor[kYList][0] + h1 + h2, pass.titleAnchor[kYList][1] + v1 + v2,
                                 b - 180, std::cos(Radians(a)), -std::sin(Radians(a)), boxes);
        }
    }
    port->EndDrawing();
}

namespace {

// How one flat marker looks. The defaults, black with marker and size 0, stand when neither the
// object's row nor a data view supplies a look.
struct FlatLook {
    RGBColor colour{0, 0, 0};
    int marker = 0, size = 0;
};

// Local looks come from the object's own row, others from the data view. In the 4-D form the
// palette colour then replaces the colour from either source, while marker and size stay.
FlatLook TheFlatLook(ChartContext& ctx, const WallsPass& pass, DefinedDataArrays* data, ObjectParameters* row, long i, bool local)
{
    FlatLook look;
    int32_t* index = data->GetDefinedArrayIndex();
    if (local && row) {
        look.colour = GetObjectSymbolColor(row);
        look.marker = GetEditableSymbol(row);
        look.size = GetEditableSymbolSize(row);
    } else if (ctx.chart.dataView) {
        // `i` counts the defined objects, whereas the data view wants the object's original
        // number. With an index of 0, 2, 5, entry 2 asks for object 5; without an index the two
        // numbers are the same.
        ctx.chart.dataView->GetOriginColorAndMarkerForObject(index ? index[i] : i, &look.colour, &look.marker, &look.size);
    }
    // The data arrays hold defined objects alone, so they take `i` itself and not the mapped
    // number. Array 3 is the fourth variable.
    if (pass.form == kFourD && i >= 0 && i < data->GetNumberOfDefinedObjects())
        look.colour = ctx.chart.zMapColours[FourDColourEntry(pass, data->GetDefinedDFPArrays()[3][i])];
    return look;
}

// Headed by the fourth variable's name, or by the chart's scale title when there is none. The
// header that sizes the bar is the scale title in both cases.
void DrawTheFourDColourBar(ChartContext& ctx, GraphicsPort* port, const WallsPass& pass)
{
    const char* title = ctx.chart.colourScaleTitle;
    if (const char* name = VariableName(ctx, ctx.chart.picks[3])) {
        title = name;
        // Lets the bar's end values print in the variable's own format. The data view is known to
        // exist here, since a name was obtained from it.
        ctx.chart.dataView->SetDFPFormatForVariable(ctx.chart.picks[3]);
    }
    DrawTheThreeDColourBar(ctx, port, pass.colourMin, pass.colourMax, ctx.chart.colourScaleTitle, title);
}

}  // namespace

void DrawTheThreeDColourBar(ChartContext& ctx, GraphicsPort* port, double low, double high, const char* header, const char* title)
{
    ColourBarEnds ends = TheColourBarEnds(low, high);
    TellTheLegendTheColourRange(ctx, low, high, ctx.chart.colorLegend.kind < 0);
    // The bar is drawn through a port of its own, made from the caller's. If it cannot be
    // allocated, nothing is drawn and the legend-drawn flag keeps its value.
    std::unique_ptr<GraphicsPort> copy(new (std::nothrow) GraphicsPort(port));
    if (!copy) return;
    BeginTheWallText(ctx, copy.get(), "Lucida Grande", 2, 12);
    longRect& rect = ctx.chart.legendRect[0];
    // The rectangle keeps its left and top. A provisional width of 80 is set before the height is
    // measured, and the real width is then measured with that height in place, so the order
    // matters. Both results are clamped before they are narrowed to 32 bits.
    rect.right = rect.left + 80;
    rect.bottom = rect.top + static_cast<int32_t>(std::clamp(GetColorBarHeaderHeight(header, &rect, ctx.services.GetWindowPtr(), copy.get(),
                                                                                     &ctx.chart.colorLegend,
                                                                                     &ctx.mirrors.colourLegendExtras),
                                                             0L, 30000L));
    rect.right = rect.left + static_cast<int32_t>(std::clamp(GetColorBarHeaderWidth(&rect, ctx.services.GetWindowPtr(), copy.get(), header,
                                                                                    ends.values, ends.shown, &ctx.chart.colorLegend,
                                                                                    &ctx.mirrors.colourLegendExtras),
                                                             0L, 4000L));
    longRect shown = ShowTheLegendOnThePort(copy.get(), rect, ctx.pass.globalOffset);
    Rect scratch{};
    // Output other than the screen writes its bar rectangle to a scratch one, so that printing or
    // exporting does not disturb the rectangle kept for the chart on screen.
    DrawColorBarHeader(title, ends.values, ends.shown, ctx.chart.zMapColours, &shown, ctx.services.GetWindowPtr(), copy.get(),
                       ctx.output != ChartOutput::Screen ? &scratch : &ctx.chart.colourScaleLegendRect, &ctx.chart.colorLegend, 1,
                       &ctx.mirrors.colourLegendExtras);
    copy->EndDrawing();
    // The copy is destroyed when this function returns, so a handed port still naming it would
    // dangle.
    if (*ctx.pass.handedPort == copy.get()) *ctx.pass.handedPort = nullptr;
    ctx.pass.legendDrawn[0] = 1;
}

void DrawTheWallOverlaysAndLegend(ChartContext& ctx, GraphicsPort* port, WallsPass& pass, DefinedDataArrays* data, bool flat,
                                  bool local)
{
    BeginTheWallText(ctx, port, "Helvetica", 0, 10);
    ShortXYVectorWithDataPointer* hits = pass.hits;
    // Without a hit list the count is 0, which also keeps the label loop below from touching the
    // null pointer.
    const long entries = hits ? hits->HowMany() : 0;
    const long count = data->GetNumberOfDefinedObjects();
    if (flat && hits && ctx.services.HasTheApplication()) {
        const RGBColor selection = ctx.services.SelectedObjectColour();
        port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
        // Selection circles are painted in a pass of their own, before the markers, so that no
        // circle covers a neighbour's marker. A selected object shown as a label gets its circle
        // as well.
        for (long e = 0; e < entries; ++e) {
            int16_t h = 0, y = 0;
            auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &y));
            if (!row || !IsSelected(row)) continue;
            const FlatLook look = TheFlatLook(ctx, pass, data, row, hits->GetDefinedDataIndex(e), local);
            if (SymbolMod* m = ctx.services.GetSymbol(look.marker)) {
                Rect r{};
                m->FillInSymbolLocation(h, y, look.size, &r);
                port->PaintCircleWithFixedTransparency(&r);
            }
        }
        // Ends the translucent selection colour before the markers, which bring their own colours.
        const RGBColor black{0, 0, 0};
        port->RGBForeColor(&black);
        for (long e = 0; e < entries; ++e) {
            int16_t h = 0, y = 0;
            auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &y));
            // An object shown as a label gets no symbol here; the loop over names below decides
            // whether its name is written.
            if (!row || WillObjectBeDrawnAsALabelRatherThenSymbol(row)) continue;
            FlatLook look = TheFlatLook(ctx, pass, data, row, hits->GetDefinedDataIndex(e), local);
            if (SymbolMod* m = ctx.services.GetSymbol(look.marker)) m->DrawSymbol(h, y, look.size, &look.colour);
        }
    }
    char** names = data->GetDefinedObjectNames();
    // Runs whether or not the markers are flat, since labels are text in either case. The defined
    // index is checked against the object count before it reads the names.
    for (long e = 0; e < entries; ++e) {
        int16_t h = 0, y = 0;
        auto* row = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &y));
        const long i = hits->GetDefinedDataIndex(e);
        if (row && IsNameToBeDrawn(row) && names && i >= 0 && i < count && names[i])
            ctx.services.DrawObjectLabel(h, y, names[i], row, port, nullptr);
    }
    // The text drawing is closed before the legend branch, so the early return for a hidden legend
    // needs no closing of its own.
    port->EndDrawing();
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    // In the 4-D form colour stands for a value, so a scale explains it; the other forms get a
    // legend of markers.
    if (pass.form == kFourD) DrawTheFourDColourBar(ctx, port, pass);
    else DrawTheThreeDScatterLegend(ctx, port, data, flat, local, ctx.services.GetPointerToLegendItemOutlineColor());
}

}  // namespace walls3d
