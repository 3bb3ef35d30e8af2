// The bubble chart, chart 7: one bubble per object at its (X, Y), sized by Z, coloured by
// the object (type 1), by Z on the palette (2, and 3 with a fixed size) or by Z2 (5);
// optional lines through the bubbles, a size header and colour bars.
//
// Stages of one drawing: the picks; the data (rows where all are defined); the axes as
// the chart's axis settings give them; the value ranges, widened by typed legend values;
// the groups of the per-group lines; the lines in the axis area; the bubbles with their
// hit entries and selection marks; the labels; the headers.
//
// Types other than 1, 2, 3 and 5 colour each bubble by its object as type 1 does and draw
// no header. The line groups are the distinct sources (or marker styles, with local
// markers) in first-seen order, each drawn in its own colour. Output drawings build a
// scratch hit list, record no axis rectangles and post nothing.
#include "charts/pie/BubbleChart.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/BubbleLegends.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/LegendPlacement.h"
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

// With this line type the points are still gathered, but the path is flushed instead of drawn.
constexpr int kBubbleNoLineType = 25;

// What makes two bubbles share a line. With local markers `a` is the symbol, `b` its size, and the
// colour must match too; otherwise `a` is the source the view returns, `b` stays 0 and the colour
// is only carried along from the first object seen.
struct BubbleGroupKey {
    int a = 0, b = 0;
    RGBColor colour{};
};

// The square of half side `half` around a bubble's centre. A radius is measured through
// the chart's scale and may be as large as an int (a size variable over a tiny X range):
// the sides saturate at the 16-bit device range instead of overflowing and wrapping.
Rect BoxAround(int px, int py, int half)
{
    // The sums are done in double because int arithmetic could overflow before the saturation is
    // reached. A centre at 100 with half side 40000 gives -39900 and 40100, which end at -32768
    // and 32767.
    const double x = px, y = py, r = half;
    return Rect{SaturateToInt16(y - r), SaturateToInt16(x - r), SaturateToInt16(y + r), SaturateToInt16(x + r)};
}

// The colour bar of a value range in a legend rectangle; true when drawn.
bool DrawTheBubbleColourBar(ChartContext& ctx, GraphicsPort* port, bool screen, const char* title, long variable,
                            double low, double high, longRect* rect)
{
    ChartServices& v = ctx.services;
    ColourBarEnds ends = TheColourBarEnds(low, high);
    TellTheLegendTheColourRange(ctx, low, high, ctx.chart.colorLegend.kind < 0);
    // Measuring and drawing happen on a copy of the port. The copy is ended, then forgotten by the
    // services, then deleted; if it cannot be allocated the function returns false and the callers
    // leave their drawn flag unset.
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return false;
    // The 80 is a provisional width that the height measurement needs. The real width is measured
    // afterwards from the rectangle with its new height, so the two steps cannot change places.
    rect->right = rect->left + 80;
    rect->bottom = rect->top + static_cast<int32_t>(GetColorBarHeaderHeight(title, rect, v.GetWindowPtr(), copy,
                                                                              &ctx.chart.colorLegend,
                                                                              &ctx.mirrors.colourLegendExtras));
    // The number format of the variable is chosen before the end values are measured and drawn, so
    // both calls work under the same format.
    if (ctx.chart.dataView) ctx.chart.dataView->SetDFPFormatForVariable(variable);
    rect->right = rect->left + static_cast<int32_t>(GetColorBarHeaderWidth(rect, v.GetWindowPtr(), copy, title, ends.values,
                                                                            ends.shown, &ctx.chart.colorLegend,
                                                                            &ctx.mirrors.colourLegendExtras));
    // The drawing gets a separate rectangle placed for this pass, so the caller's rectangle keeps
    // its own position with the size just measured.
    longRect at = ShowTheLegendInThePass(copy, *rect, screen, ctx.pass.globalOffset);
    Rect bar{};
    DrawColorBarHeader(title, ends.values, ends.shown, ctx.chart.zMapColours, &at, v.GetWindowPtr(), copy, &bar,
                       &ctx.chart.colorLegend, 1, &ctx.mirrors.colourLegendExtras);
    copy->EndDrawing();
    v.ForgetThePort(copy);
    delete copy;
    return true;
}

}  // namespace

// `data` is owned here from the moment it is built, and the object list, names, row index and
// value columns used below are all obtained from it. It is therefore deleted last, and each early
// return after its creation has to delete it as well.
void DrawTheBubbleChart(ChartContext& ctx)
{
    ChartServices& v = ctx.services;
    GraphicsPort* port = ctx.port;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 1. Picks.
    const int type = v.GetPallettesPopupMenuValue(0);
    const int32_t* p = ctx.chart.picks;
    const bool fourth = type == 5;
    // A pick of -1 means that no variable is chosen. The fourth pick counts only for type 5, so
    // the other types draw whether or not it is set.
    const bool complete = p[0] != -1 && p[1] != -1 && p[2] != -1 && (!fourth || p[3] != -1);
    if (!complete || !v.OKToUseSelectedVariablesForChart()) return TellThePaneOnScreen(v, screen, PaneInsufficientSelections, port);
    // 2. and 3.
    if (screen) v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const double s = v.GetPallettesSliderValue(0);
    const int lines = v.GetPallettesPopupMenuValue(2);
    int sizing = v.GetPallettesPopupMenuValue(1);
    // A sizing choice outside 1 to 6 falls back to 1 before it reaches the radius calculation.
    if (sizing < 1 || sizing > 6) sizing = 1;
    // The first check box can remove the fill only for types below 2. From type 2 on it is ignored
    // and the bubbles are always filled.
    const bool noFill = type < 2 && v.GetPallettesCheckBoxValue(0);
    const bool noOutline = v.GetPallettesCheckBoxValue(1) != 0;
    const bool squares = v.GetPallettesCheckBoxValue(2) != 0;
    // The request order fixes the column order used in the rest of the function: 0 is X, 1 is Y, 2
    // is Z and 3 is the fourth variable. The count passed along is 3 unless the type is 5, so an
    // unset fourth entry is not requested.
    int32_t request[4] = {p[0], p[1], p[2], p[3]};
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, request, fourth ? 4 : 3, 1, 1, ctx.chart.nameVariable);
    if (!data) return TellThePaneOnScreen(v, screen, PaneNoValidData, port);
    v.MoveThePortOntoTheChart(port, output);
    const long rows = data->GetNumberOfDefinedObjects();
    double** a = data->GetDefinedDFPArrays();
    double *actualMin = nullptr, *actualMax = nullptr;
    // Data without a single complete row, or without its actual limits, ends the drawing here
    // without a pane message.
    if (rows < 1 || !a || !data->GetActualMinMaxValues(&actualMin, &actualMax) || !actualMin || !actualMax) {
        delete data;
        return;
    }
    // 5. Axes and ranges.
    BinaryChartRanges r;
    v.ObtainTheBinaryChartRanges(data, output, &r);
    AxisProperty* axes = v.CurrentAxis();
    if (r.drawingMode == 2 && axes)
        for (AxisPropertyItem* item : {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()})
            if (item) item->SetAxisOffset(40);
    // 6. Value ranges, widened by typed legend values.
    double zmin = actualMin[2], zmax = actualMax[2];
    // The colour range is separate from the size range only for type 5. For the other types it is
    // a copy of Z's range that is not used for colouring, since they take their palette index from
    // Z directly.
    double cmin = fourth ? actualMin[3] : zmin, cmax = fourth ? actualMax[3] : zmax;
    // Typed values can only extend a range, so no data value falls outside it: data from 2 to 8
    // with typed limits 4 and 10 gives 2 to 10.
    auto widen = [](double* low, double* high, double typedLow, double typedHigh) {
        *low = std::min(*low, typedLow);
        *high = std::max(*high, typedHigh);
    };
    double lo = 0, hi = 0;
    int kind = 0, logarithmic = 0;
    // Typed limits of the size legend change the range from which the radii are computed, so this
    // has to come before both the bubbles and the size header.
    if ((type == 1 || type == 4 || type == 5) &&
        GetMinMaxAndLegendTypeOfViewerBubbleLegendProperty(&ctx.chart.bubbleLegend, &lo, &hi, &kind) && kind == 2)
        widen(&zmin, &zmax, lo, hi);
    if (GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras, &lo, &hi,
                                                          &kind, &logarithmic) &&
        (kind == 2 || kind == 3)) {
        // For type 5 typed colour limits leave the bubble sizes alone. For type 2 they widen Z
        // itself, so the radii change along with the colours.
        if (type == 5) widen(&cmin, &cmax, lo, hi);
        if (type == 2 || type == 3) widen(&zmin, &zmax, lo, hi);
    }
    // 7. Objects' colours and groups.
    ObjectParameters** objects = data->GetTheObjectList();
    // Maps a position among the defined rows to its row in the view; when it is null the two are
    // the same. If view rows 0, 2 and 3 are defined, position 1 stands for view row 2.
    const int32_t* viewRows = data->GetDefinedArrayIndex();
    char** names = data->GetDefinedObjectNames();
    const bool local = v.LocalMarkersAreInUse() == 1;
    std::vector<RGBColor> objectColour(static_cast<size_t>(rows));
    std::vector<long> groupOf(static_cast<size_t>(rows), 0);
    std::vector<BubbleGroupKey> groups;
    for (long i = 0; i < rows; i++) {
        BubbleGroupKey key;
        // An object without parameters takes its colour and source from the view even when local
        // markers are in use.
        if (local && objects && objects[i]) {
            key.colour = GetObjectSymbolColor(objects[i]);
            key.a = GetEditableSymbol(objects[i]);
            key.b = GetEditableSymbolSize(objects[i]);
        } else {
            int marker = 0, size = 0;
            key.a = view->GetOriginColorAndMarkerForObject(viewRows ? viewRows[i] : i, &key.colour, &marker, &size);
        }
        objectColour[static_cast<size_t>(i)] = key.colour;
        long g = 0;
        // A linear search keeps the groups in first-seen order. Sources 7, 4, 7 give two groups
        // and the membership 0, 1, 0. The colour takes part in the match only with local markers,
        // so otherwise a group keeps the colour of its first object.
        while (g < static_cast<long>(groups.size()) &&
               !(groups[static_cast<size_t>(g)].a == key.a && groups[static_cast<size_t>(g)].b == key.b &&
                 (!local || std::memcmp(&groups[static_cast<size_t>(g)].colour, &key.colour, sizeof key.colour) == 0)))
            g++;
        if (g == static_cast<long>(groups.size())) groups.push_back(key);
        groupOf[static_cast<size_t>(i)] = g;
    }
    // 8. and 9.
    ShortXYVectorWithDataPointer* hits = v.TheChartHitList(rows, output);
    // Without a hit list nothing is drawn, and the data must be released here.
    if (!hits) {
        delete data;
        return;
    }
    ctx.chart.bubbleLegend.squareBubbles = squares ? 1 : 0;
    const SeriesChartRanges world = TheSeriesChartWorldOf(r);
    // 10. World and axes.
    v.SetUpTheSeriesChartWorld(port, world, axes, output, view->GetPointerToVariableName(p[0]),
                             view->GetPointerToVariableName(p[1]));
    // 11. Outline colour.
    RGBColor outline = *v.BubbleOutline();
    v.IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(&outline);
    // One pen width serves the joining lines and the bubble outlines, and it is never thinner than
    // 1.
    const int pen = std::max(1, static_cast<int>(ctx.chart.lineWidth[0]));
    // 12. Lines in the axis area.
    if (lines >= 2) {
        Rect clip{};
        // The area starts as the full axis ranges and is handed over by pointer together with the
        // clip. When there are no axes or the call fails, the clip is built from the same corners
        // converted to port coordinates.
        DFPRect area{r.xMin, r.yMax, r.xMax, r.yMin};
        if (!axes || !port->FillInAxisClipQuickDrawRect(axes, &clip, &area)) {
            int l = 0, t = 0, rr = 0, b = 0;
            port->GetIntegerCoordinates(r.xMin, r.yMax, &l, &t);
            port->GetIntegerCoordinates(r.xMax, r.yMin, &rr, &b);
            clip = Rect{static_cast<int16_t>(t), static_cast<int16_t>(l), static_cast<int16_t>(b), static_cast<int16_t>(rr)};
        }
        // The top of the area may be its larger or its smaller Y, so the limits are put in order
        // before points are compared with them.
        const double left = std::min(area.left, area.right), right = std::max(area.left, area.right);
        const double bottom = std::min(area.top, area.bottom), top = std::max(area.top, area.bottom);
        port->PenThickness(pen, pen);
        // The clip holds until the graphics state is restored after the lines. The bubbles come
        // after that, so this clip does not cut those near the edge of the axis area.
        v.AddRectangeToCGClippingPath(&clip);
        const char* mask = SeriesDashMask(ctx, ctx.chart.lineType[0]);
        const bool drawn = ctx.chart.lineType[0] != kBubbleNoLineType;
        // Builds one line through the rows in data order. A negative group takes all rows but
        // skips points outside the axis area, joining the neighbours across the gap; a real group
        // takes only its members and leaves points outside the area to the clip.
        auto joinTheLine = [&](long group) {
            double dx = 0, dy = 0;
            bool started = false;
            double lx = 0, ly = 0;
            for (long i = 0; i < rows; i++) {
                const double x = a[0][i], y = a[1][i];
                if (group < 0 && (x < left || x > right || y < bottom || y > top)) continue;
                if (group >= 0 && groupOf[static_cast<size_t>(i)] != group) continue;
                if (!started) {
                    // The size of a pixel in world units is measured once, at the first point of
                    // the line, and serves as the threshold for all later points.
                    WorldSizeOfOnePixelAt(port, x, y, &dx, &dy);
                    port->StartStackingLineDrawingCommands(x, y);
                    started = true;
                } else if (std::fabs(x - lx) > dx || std::fabs(y - ly) > dy) {
                    port->StackNewLineNode(x, y);
                } else {
                    // A skipped point does not become the new reference, so small steps add up
                    // until one is drawn. With a pixel of 0.5 and X at 0, 0.3 and 0.6 on a level
                    // line, 0.3 is dropped and 0.6 is kept.
                    continue;
                }
                lx = x;
                ly = y;
            }
            // A line that was started is always finished, by drawing it or by flushing the port,
            // before the next group starts its own.
            if (started && drawn) port->DrawPolyLine(mask);
            else if (started) port->FlushPort();
        };
        // Choice 2 draws a single line in the chart's line colour. Higher choices draw one line
        // per group in the colour of that group.
        if (lines == 2) {
            port->RGBForeColor(&ctx.chart.lineColour[0]);
            joinTheLine(-1);
        } else {
            for (long g = 0; g < static_cast<long>(groups.size()); g++) {
                port->RGBForeColor(&groups[static_cast<size_t>(g)].colour);
                joinTheLine(g);
            }
        }
        v.RestoreCGGraphicsState();
    }
    // 13. Bubbles.
    const double maxRadius = (r.xMax - r.xMin) * 0.0625 * s;
    // The largest radius above is in X units, a sixteenth of the X range times the slider: a range
    // of 100 at 0.5 gives 3.125. The fixed radius is in pixels and grows with the magnification: a
    // slider of 0.5 gives 7 at magnification 1 and 15 at 2.
    const double m = port->GetPortMagnification();
    const int fixedRadius = static_cast<int>(std::max(1.0, m) + 13.2 * s * m);
    const RGBColor* palette = ctx.chart.zMapColours;
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->PenThickness(pen, pen);
    for (long i = 0; i < rows; i++) {
        const double x = a[0][i], y = a[1][i], z = a[2][i];
        RGBColor fill = objectColour[static_cast<size_t>(i)];
        // These values stand when all Z are equal. The scaling is skipped because the range has no
        // width, and each bubble gets palette entry 1 and the smallest radius.
        int index = 1, radius = static_cast<int>(std::max(1.0, m));
        if (zmax - zmin > 0) {
            index = v.GetIndexForColorPallete(z, zmin, zmax);
            radius = GetRadiusOfCircleMeasureX(z, zmin, zmax, x, maxRadius, sizing, port);
        }
        int colourIndex = index;
        if (fourth) colourIndex = cmax - cmin > 0 ? v.GetIndexForColorPallete(a[3][i], cmin, cmax) : 1;
        // The fixed size replaces the radius after the Z scaling, so it also applies when Z has no
        // spread.
        if (type == 3) radius = fixedRadius;
        // The index is clamped to the 256 palette entries. If the chart has no palette, the
        // object's own colour stays.
        if ((type == 2 || type == 3 || type == 5) && palette) fill = palette[std::clamp(colourIndex, 0, 255)];
        int px = 0, py = 0;
        port->GetIntegerCoordinates(x, y, &px, &py);
        // The entry keeps both the defined row and the view row, because the label pass needs the
        // first to find the name. If adding fails, the bubble is still drawn but gets no label,
        // since labels are taken from the hit list.
        if (!hits->AddNewPair(px, py, static_cast<int32_t>(i), viewRows ? viewRows[i] : static_cast<int32_t>(i),
                              objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
        const Rect box = BoxAround(px, py, radius);
        if (!noFill) {
            port->RGBForeColor(&fill);
            if (squares)
                port->PaintRect(&box);
            else
                port->PaintOval(&box);
        }
        if (!noOutline) {
            port->RGBForeColor(&outline);
            if (squares)
                port->FrameRect(&box);
            else
                port->FrameOval(&box);
        }
        if (objects && objects[i] && IsSelected(objects[i])) {
            // The mark lies 4 pixels inside the bubble but never has a radius below 2: radius 10
            // gives 6, radius 5 gives 2. On a bubble of radius 1 the mark is therefore larger than
            // the bubble.
            const int inner = radius - 4 > 1 ? radius - 4 : 2;
            const Rect mark = BoxAround(px, py, inner);
            port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
            if (squares)
                port->PaintRect(&mark);
            else
                port->PaintOval(&mark);
        }
    }
    // 14. Labels.
    for (int32_t e = 0; names && e < hits->HowMany(); e++) {
        // Labels have a loop of their own after all bubbles, so that no later bubble is painted
        // over an earlier label.
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        const int32_t row = hits->GetDefinedDataIndex(e);
        // The row comes back from the hit list, so it is checked against the number of rows before
        // it indexes the names.
        if (o && IsNameToBeDrawn(o) && row >= 0 && row < rows) DrawObjectLabel(h, vv, names[row], o, port, nullptr);
    }
    // 15.
    EndTheChartTextDrawing(port);
    // Linear mode lasts through the headers and is switched off after them; both branches below
    // reach that call.
    port->SetPortTemporarilyIntoLinearMode();
    // 16. Headers.
    if (ctx.chart.legendOn && (type == 1 || type == 2 || type == 3 || type == 5)) {
        // The header is drawn with the outline colour the bubbles had, theme included, placed in
        // the viewer's shared setting. The saved colour goes back afterwards, so the theme does
        // not overwrite the user's choice.
        const RGBColor savedOutline = *v.BubbleOutline();
        *v.BubbleOutline() = outline;
        char* zName = view->GetPointerToVariableName(p[2]);
        if (type == 2 || type == 3) {
            if (DrawTheBubbleColourBar(ctx, port, screen, zName, p[2], zmin, zmax, &ctx.chart.legendRect[0]))
                ctx.pass.legendDrawn[0] = 1;
        } else {
            char low[64] = {}, high[64] = {}, middle[64] = {};
            const double midX = r.xMin + (r.xMax - r.xMin) * 0.5;
            // If Z has no spread, all three sample bubbles keep this radius and the middle text
            // repeats the high one.
            long rLow = static_cast<long>(std::max(1.0, m)), rHigh = rLow, rMid = rLow;
            v.NumberFormat().realtostr(low, sizeof low, zmin);
            v.NumberFormat().realtostr(high, sizeof high, zmax);
            CopyTextWithinSize(middle, sizeof middle, high);
            if (zmax > zmin) {
                const double mid = zmin + (zmax - zmin) * 0.5;
                v.NumberFormat().realtostr(middle, sizeof middle, mid);
                // The samples use the same function, range and sizing as the bubbles, so the
                // header shows true sizes. They are measured at the middle of the X range because
                // the function needs an X position; for Z from 2 to 10 the middle sample stands
                // for 6.
                rLow = GetRadiusOfCircleMeasureX(zmin, zmin, zmax, midX, maxRadius, sizing, port);
                rHigh = GetRadiusOfCircleMeasureX(zmax, zmin, zmax, midX, maxRadius, sizing, port);
                rMid = GetRadiusOfCircleMeasureX(mid, zmin, zmax, midX, maxRadius, sizing, port);
            }
            ViewerBubbleLegendProperty& legend = ctx.chart.bubbleLegend;
            legend.dataMinimum = zmin;
            legend.dataMaximum = zmax;
            legend.smallestRadius = static_cast<double>(rLow);
            legend.largestRadius = static_cast<double>(rHigh);
            CopyTextWithinSize(legend.title, sizeof legend.title, zName ? zName : "");
            if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
                longRect& rect = ctx.chart.legendRect[0];
                const int32_t dx = screen ? ctx.pass.globalOffset[0] : 0, dy = screen ? ctx.pass.globalOffset[1] : 0;
                // The rectangle is shifted by the screen offset for drawing and shifted back when
                // stored, so any change made by the header is kept without the offset. With an
                // offset of 30 a left edge at 100 is drawn at 130 and stored as 100.
                longRect at{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
                DrawBubbleHeaderNew2_0(zName ? zName : "", rLow, rHigh, rMid, low, high, middle, &at, v.GetWindowPtr(),
                                       copy, &legend, zmin, zmax, midX, maxRadius, sizing);
                rect = longRect{at.top - dy, at.bottom - dy, at.left - dx, at.right - dx};
                copy->EndDrawing();
                v.ForgetThePort(copy);
                delete copy;
                ctx.pass.legendDrawn[0] = 1;
            }
            // A new chart keeps its second legend over its own top-left corner, where the
            // axes and bubbles are: the colour bar of the fourth variable goes below the size
            // header instead until the user moves it.
            longRect& second = ctx.chart.legendRect[1];
            if (fourth && LegendStandsWhereItWasPut(second, ctx.chart.frame.left, ctx.chart.frame.top)) {
                const longRect& first = ctx.chart.legendRect[0];
                // This uses the bottom of the size header as just drawn, so it has to follow that
                // drawing. A header ending at 120 puts the colour bar's top at 130, at the same
                // left edge and with its old size until it is measured.
                const int32_t width = second.right - second.left, height = second.bottom - second.top;
                second = longRect{first.bottom + 10, first.bottom + 10 + height, first.left, first.left + width};
            }
            if (fourth && DrawTheBubbleColourBar(ctx, port, screen, view->GetPointerToVariableName(p[3]), p[3], cmin, cmax,
                                                 &ctx.chart.legendRect[1]))
                ctx.pass.legendDrawn[1] = 1;
        }
        *v.BubbleOutline() = savedOutline;
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    // 17.
    port->SwitchOffTeporaryLinearMode();
    // The hit list goes back to the services instead of being deleted here, since they handed it
    // out. Only the data belongs to this function.
    v.ReleaseTheChartHitList(hits);
    delete data;
}


// ---- the drawing loop's entries, the drawers and the page print

// The older bubble drawing that no chart type selects: filled circles whose radius grows
// with Z from 3 pixels, in a world with room below the points, without hit entries or pane
// messages; types 2 and 3 add the colour bar of Z at the image well's right edge.
void BubbleChartEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    // The drawing itself is passed as a callback to the entry shared by the chart family; the
    // device handle and the second number are not used.
    RunTheChartFamilyScreenEntry(depth, viewer, &BubbleChart, "@ ent bubble");
}

// Positions come from the polished, rounded-out X and Y limits, while Z is scaled between its
// actual limits. The fourth pick is never read, so any type other than 2 and 3 is coloured by
// object.
void BubbleChart(ChartContext& context)
{
    ChartServices& v = context.services;
    ChartPaneFrame frame(context);
    GraphicsPort* port = frame.Port();
    BXVirtualDataBase* view = context.chart.dataView;
    const int32_t* p = context.chart.picks;
    if (!port || !view || p[0] == -1 || p[1] == -1 || p[2] == -1) return;
    const int type = v.GetPallettesPopupMenuValue(0);
    v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    int32_t request[3] = {p[0], p[1], p[2]};
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, request, 3, 1, 1, context.chart.nameVariable);
    if (!data) return;
    double *min = nullptr, *max = nullptr, *step = nullptr, *actualMin = nullptr, *actualMax = nullptr;
    double** a = data->GetDefinedDFPArrays();
    const long rows = data->GetNumberOfDefinedObjects();
    // The limits are fetched inside the condition, so they are only asked for when there are rows,
    // and every pointer is checked before use. The data must be deleted on this path too.
    if (rows < 1 || !a || !data->GetPolishedMinMaxAndStepValues(&min, &max, &step) || !min || !max || !step ||
        !data->GetActualMinMaxValues(&actualMin, &actualMax) || !actualMin || !actualMax) {
        delete data;
        return;
    }
    const double xMin = min[0], xMax = max[0], yMin = min[1], yMax = max[1];
    port->BeginDrawing(v.GetWindowPtr(), 1);
    // The margins are fractions of the ranges: a fifth on each side, two thirds below and an
    // eighth above. X from 0 to 10 and Y from 0 to 6 give a world from -2 to 12 by -4 to 6.75.
    port->World(xMin - (xMax - xMin) / 5, yMin - (yMax - yMin) / 1.5, xMax + (xMax - xMin) / 5,
                yMax + (yMax - yMin) * 0.125);
    port->AxisOrientation(0, 0);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    if (context.chart.axes2DDrawn) port->DrawXYAxis(xMin, yMin, xMax, yMax, step[0], step[1]);
    if (AxisProperty* axes = v.CurrentAxis()) port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    port->SetTextSize(14);
    // A writable empty text stands in for a missing variable name, because the names are plain
    // char pointers.
    char empty[1] = {0};
    char* xName = view->GetPointerToVariableName(p[0]);
    char* yName = view->GetPointerToVariableName(p[1]);
    port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, step[0], step[1], xName ? xName : empty, yName ? yName : empty);
    port->SetTextSize(10);
    v.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
    const double zmin = actualMin[2], zmax = actualMax[2];
    const double b = v.GetPallettesSliderValue(0);
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* viewRows = data->GetDefinedArrayIndex();
    const bool local = v.LocalMarkersAreInUse() == 1;
    for (long i = 0; i < rows; i++) {
        const bool spread = zmax > zmin;
        // The position of Z in its range, from 0 to 1. Equal values would divide by zero, so they
        // give 0, the radius 3 and, for type 2 or 3, palette entry 1.
        const double f = spread ? (a[2][i] - zmin) / (zmax - zmin) : 0;
        // With the slider at 1 the radius runs from 3 to 23 pixels, and a value halfway gives 13.
        int radius = spread ? static_cast<int>(f * 20 * b + 3) : 3;
        RGBColor fill{0, 0, 0};
        if (type == 2 || type == 3) {
            fill = context.chart.zMapColours[std::clamp(spread ? static_cast<int>(f * 255) : 1, 0, 255)];
            // The fixed size depends on the slider alone: 1 gives 5 pixels.
            if (type == 3) radius = static_cast<int>(b * 2 + 3);
        } else if (local && objects && objects[i]) {
            fill = GetObjectSymbolColor(objects[i]);
        } else {
            int marker = 0, size = 0;
            view->GetOriginColorAndMarkerForObject(viewRows ? viewRows[i] : i, &fill, &marker, &size);
        }
        int px = 0, py = 0;
        port->GetIntegerCoordinates(a[0][i], a[1][i], &px, &py);
        const Rect box = BoxAround(px, py, radius);
        port->RGBForeColor(&fill);
        port->PaintOval(&box);
    }
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->EndDrawing();
    if (type == 2 || type == 3) {
        longRect well{};
        v.GetImageWellRect(well);
        // The bar is 80 wide and ends 10 before the right edge of the well, so a right edge at 600
        // gives 510 to 590. The height of 300 is provisional and is replaced by the measured one.
        longRect rect{well.top + 10, well.top + 310, well.right - 90, well.right - 10};
        char* zName = view->GetPointerToVariableName(p[2]);
        const char* title = zName ? zName : "";
        rect.bottom = rect.top + static_cast<int32_t>(GetColorBarHeaderHeight(title, &rect, v.GetWindowPtr(), port,
                                                                               &context.chart.colorLegend,
                                                                               &context.mirrors.colourLegendExtras));
        // The bar takes one value and one flag per palette entry. Only the two ends are flagged,
        // so the zeros between them are not shown as numbers.
        double values[256] = {};
        unsigned char shown[256] = {};
        values[0] = zmin;
        values[255] = zmax;
        shown[0] = shown[255] = 1;
        // If the copy cannot be allocated, only the colour bar is missing; the chart has already
        // been finished on its own port.
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            copy->ChangeGraphicsPortDimensions(rect);
            Rect bar{};
            DrawColorBarHeader(title, values, shown, context.chart.zMapColours, &rect, v.GetWindowPtr(), copy, &bar,
                               &context.chart.colorLegend, 1, &context.mirrors.colourLegendExtras);
            copy->EndDrawing();
            v.ForgetThePort(copy);
            delete copy;
        }
    }
    delete data;
}
