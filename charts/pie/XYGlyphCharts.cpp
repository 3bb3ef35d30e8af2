// The glyphs at X-Y positions (charts 14, 112, 113 and 117): one pie, triangle pie, square
// pie or small bar chart per object at its (X, Y) point of a two-dimensional chart, the
// glyph variables (list 2) as its slices, bands or bars in their slot colours.
//
// The stages of one drawing, on screen and for output alike:
// 1. the glyph variables in the user's order, each variable's own fill in its slot (the
//    slots come back as they were when the drawing ends);
// 2. the data: X, Y and the glyph variables where all are defined; the axes as the chart's
//    axis settings give them;
// 3. the refusal: a negative glyph value, or every object summing to 0 (the bars in their
//    common scale draw both);
// 4. the glyphs: base half-width a sixteenth of the X range times the scale slider, sized
//    by the object's total in the scalings of "Pies:" / "Bars:"; each glyph in a square of
//    its own with the port's world set to it; a selection disc over selected objects;
// 5. the labels of the hit list's entries, each naming the row its entry stores;
// 6. the legend of the glyph variables.
//
// The pies skip objects outside the axis ranges, in print as on screen, so a printed chart
// shows what the screen shows; the bars draw them. Output drawings build a scratch hit list
// and record no axis rectangles.
#include "charts/pie/XYGlyphCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PieSlotBackup.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {


void DrawTheXYGlyphChart(ChartContext& ctx, XYGlyphForm form)
{
    ChartServices& v = ctx.services;
    GraphicsPort* port = ctx.port;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    PieFamilySlotBackup backup(ctx.chart.pieSliceColour, ctx.chart.pieFillPattern, ctx.chart.pieSeriesByte);
    const bool screen = output == ChartOutput::Screen;
    const bool bars = form == XYGlyphForm::kBars;
    int m = bars ? v.GetPallettesPopupMenuValue(0) - 1 : 0;
    if (!OpenTheChartDrawing(ctx, ctx.chart.picks, 3, output, port)) return;

    // 1. The glyph variables of the third box, in the user's order.
    long n = 0;
    long* list = v.GetViewerToolsSelectionList(2, &n);
    std::vector<int32_t> request;
    if (list && n > 0) {
        request.assign(static_cast<size_t>(n) + 2, 0);
        for (long j = 0; j < n; j++) request[static_cast<size_t>(j) + 2] = static_cast<int32_t>(list[j]);
    }
    if (request.empty() || view->DateOrTimeInSelectionList(request.data() + 2, n)) {
        delete[] list;
        if (screen) {
            if (!request.empty()) {
                *ctx.pass.paneProblemKind = 1;
                *ctx.pass.paneProblemSlot = -1;
            }
            v.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    v.TryToReorderVariablesAccordingToUsersWishes(list, n);
    for (long j = 0; j < n; j++) {
        request[static_cast<size_t>(j) + 2] = static_cast<int32_t>(list[j]);
        view->FillInIfAppropriateTheVariablesGraphicProperties(list[j], j, nullptr, nullptr, nullptr,
                                                               ctx.chart.pieSliceColour, nullptr,
                                                               reinterpret_cast<uint16_t*>(ctx.chart.pieFillPattern),
                                                               ctx.chart.pieSeriesByte, nullptr, nullptr, nullptr);
    }
    request[0] = ctx.chart.picks[0];
    request[1] = ctx.chart.picks[1];
    std::vector<char*> glyphNames(static_cast<size_t>(n));
    for (long j = 0; j < n; j++) glyphNames[static_cast<size_t>(j)] = view->GetPointerToVariableName(list[j]);
    const std::vector<long> variables(list, list + n);
    delete[] list;

    // 2. Data and axes.
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, request.data(), n + 2, 1, 1, ctx.chart.nameVariable);
    if (!data) return TellThePaneOnScreen(v, screen, PaneNoValidData, port);
    v.MoveThePortOntoTheChart(port, output);
    const long objectsCount = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* viewRows = data->GetDefinedArrayIndex();
    char** names = data->GetDefinedObjectNames();
    BinaryChartRanges ranges;
    if (objectsCount > 0) v.ObtainTheBinaryChartRanges(data, output, &ranges);
    AxisProperty* axes = v.CurrentAxis();
    if (ranges.drawingMode == 2 && axes)
        for (AxisPropertyItem* a : {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(), axes->GetRightYAxis()})
            if (a) a->SetAxisOffset(40);

    // 3. The pies (and the bars outside their common scale) refuse negative values and a
    // chart where every object sums to 0.
    const bool commonScale = bars && m >= 7;
    if (!commonScale) {
        bool negative = false, anySum = false;
        for (long i = 0; arrays && i < objectsCount; i++) {
            double sum = 0;
            for (long j = 0; j < n; j++) {
                negative = negative || arrays[j + 2][i] < 0;
                sum += arrays[j + 2][i];
            }
            anySum = anySum || sum != 0;
        }
        if (negative || !anySum) {
            delete data;
            if (screen) v.DrawViewerGraphPaneTips(PaneNoValidDataForPie, port);
            return;
        }
    }
    ShortXYVectorWithDataPointer* hits = objectsCount > 0 ? v.TheChartHitList(objectsCount, output) : nullptr;
    if (!hits || !arrays) {
        delete data;
        return;
    }

    // World and axes.
    const SeriesChartRanges world = TheSeriesChartWorldOf(ranges);
    v.SetUpTheSeriesChartWorld(port, world, axes, output, view->GetPointerToVariableName(ctx.chart.picks[0]),
                             view->GetPointerToVariableName(ctx.chart.picks[1]));
    const double mx = (ranges.xMax - ranges.xMin) * ctx.chart.borderX, my = (ranges.yMax - ranges.yMin) * ctx.chart.borderY;
    auto setTheWorld = [&] { port->World(ranges.xMin - mx, ranges.yMin - my, ranges.xMax + mx, ranges.yMax + my); };

    // 4. Options and totals.
    const int threeD = form == XYGlyphForm::kPie ? (screen ? v.GetPallettesCheckBoxValue(0) : 0)
                       : bars                   ? v.GetPallettesCheckBoxValue(0)
                                                : 0;
    if (!bars) m = v.GetPallettesPopupMenuValue(0) - 1;
    const int miniatureAxes = bars ? v.GetPallettesCheckBoxValue(1) : 0;
    const bool raised = bars && v.GetPallettesCheckBoxValue(2);
    const double spacing = std::max(0.0, v.GetPallettesSliderValue(0));
    const double w = (ranges.xMax - ranges.xMin) * 0.0625 * v.GetPallettesSliderValue(1);
    double largest = 0, smallestPositive = UNDEFINED_VALUE;
    double largestValue = -1.7976931348623156e306, smallestValue = 1.7976931348623156e306;
    for (long i = 0; i < objectsCount; i++) {
        double total = 0;
        for (long j = 0; j < n; j++) {
            const double value = arrays[j + 2][i];
            total += std::fabs(value);
            largestValue = std::max(largestValue, value);
            smallestValue = std::min(smallestValue, value);
        }
        largest = std::max(largest, total);
        if (total > 0) smallestPositive = std::min(smallestPositive, total);
    }
    // The variables' extrusion ratios; a variable beyond the ratio states is not pulled out.
    std::vector<double> ratios(static_cast<size_t>(n), 0.0);
    if (const double* states = v.GetTheVariablesRatioState())
        for (long j = 0; j < n; j++)
            if (variables[static_cast<size_t>(j)] >= 0 && variables[static_cast<size_t>(j)] < ctx.chart.variableCount)
                ratios[static_cast<size_t>(j)] = states[variables[static_cast<size_t>(j)]];
    std::vector<unsigned short> patterns(kSeriesCount);
    for (int i = 0; i < kSeriesCount; i++) patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(ctx.chart.pieFillPattern[i]);
    RGBColor black{0, 0, 0}, darkGrey{0x4FFF, 0x4FFF, 0x4FFF}, lightGrey{0xDFFF, 0xDFFF, 0xDFFF},
        grey{0xAFFF, 0xAFFF, 0xAFFF};
    RGBColor selection = ctx.services.SeriesSelectionColour();
    RGBColor* itemOutline = v.LegendItemOutlineColour();
    const RGBColor savedOutline = ctx.mirrors.pieAxis.outlineColour;
    if (form != XYGlyphForm::kPie) ctx.mirrors.pieAxis.outlineColour = *itemOutline;

    // The plot rectangle the port returns to after each glyph.
    longRect plot = ctx.chart.frame;
    DFPRect plotExact = ctx.mirrors.liveDiagramArea;
    if (screen) {
        const int32_t dx = ctx.pass.globalOffset[0], dy = ctx.pass.globalOffset[1];
        plot = longRect{plot.top + dy, plot.bottom + dy, plot.left + dx, plot.right + dx};
        plotExact.left += dx;
        plotExact.right += dx;
        plotExact.top += dy;
        plotExact.bottom += dy;
    }
    std::vector<double> values(static_cast<size_t>(n)), pulled(static_cast<size_t>(n));
    longRect noClick{-1, -1, -1, -1};
    for (long i = 0; i < objectsCount; i++) {
        const double x = arrays[0][i], y = arrays[1][i];
        if (!bars && (x < ranges.xMin || y < ranges.yMin || x > ranges.xMax || y > ranges.yMax)) continue;
        double total = 0;
        for (long j = 0; j < n; j++) {
            values[static_cast<size_t>(j)] = arrays[j + 2][i];
            total += std::fabs(values[static_cast<size_t>(j)]);
            pulled[static_cast<size_t>(j)] = ratios[static_cast<size_t>(j)];
        }
        int px = 0, py = 0, edge = 0;
        port->GetIntegerCoordinates(x, y, &px, &py);
        port->GetIntegerCoorX(x + w, &edge);
        const int r0 = std::abs(edge - px);
        if (raised) py -= r0;
        if (!hits->AddNewPair(px, py, static_cast<int32_t>(i), viewRows ? viewRows[i] : static_cast<int32_t>(i),
                              objects ? objects[i] : nullptr))
            SendCharMessage("could not add pair");
        int r = r0;
        if (smallestPositive > 0 && largest > smallestPositive && m >= 1 && m <= 6)
            r = GetRadiusOfCircleMeasureX(total, smallestPositive, largest, x, w, m, port);
        longRect square{py - r, py + r, px - r, px + r};
        if (raised) {
            square.top -= r;
            square.bottom -= r;
        }
        DFPRect squareExact{};
        CopylongRectToDFPRect(&square, &squareExact);
        port->SetPortTemporarilyIntoLinearMode();
        port->ChangeGraphicsPortDimensions(square, squareExact);
        int reverseX = 0, reverseY = 0;
        port->GetAxisOrientation(&reverseX, &reverseY);
        port->AxisOrientation(0, 0);
        if (form == XYGlyphForm::kPie) {
            DrawSimpleGeneralPieChart(n, glyphNames.data(), values.data(), pulled.data(), 0, ctx.chart.pieSliceColour,
                                      patterns.data(), ctx.chart.pieSeriesByte, itemOutline, &square, port, threeD, &grey,
                                      &darkGrey, &lightGrey);
        } else {
            const int shape = form == XYGlyphForm::kTriangle ? 0 : form == XYGlyphForm::kSquare ? 1 : 2;
            longRect glyph{};
            int ran = 0;
            DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
                "", 0, n, glyphNames.data(), shape, values.data(), nullptr, 0, 0, 0, 0, 0, 1, &noClick, &ran, 0, 0,
                nullptr, nullptr, bars ? (commonScale ? smallestValue : smallestPositive) : 0,
                bars ? (commonScale ? largestValue : largest) : 0, bars ? m : 0, 0, &black, ctx.chart.pieSliceColour,
                patterns.data(), ctx.chart.pieSeriesByte, 0, &darkGrey, &lightGrey, &grey, &square, port,
                bars ? threeD : 0, spacing, 1, &ctx.mirrors.pieAxis, miniatureAxes, 0, 0, 2, &selection, &glyph, 1);
        }
        port->AxisOrientation(reverseX, reverseY);
        port->ChangeGraphicsPortDimensions(plot, plotExact);
        port->SwitchOffTeporaryLinearMode();
        setTheWorld();
        if (objects && objects[i] && IsSelected(objects[i])) {
            port->RGBForeColor(&selection, static_cast<float>(ctx.window.translucentOpacity));
            const int disc = std::max(static_cast<int>(r - 10), 2);
            const Rect circle{static_cast<int16_t>(py - disc), static_cast<int16_t>(px - disc),
                              static_cast<int16_t>(py + disc), static_cast<int16_t>(px + disc)};
            port->PaintCircleWithFixedTransparency(&circle);
        }
    }
    ctx.mirrors.pieAxis.outlineColour = savedOutline;

    // 5. Labels: each entry names the row it stores.
    for (int32_t e = 0; names && e < hits->HowMany(); e++) {
        int16_t h = 0, vv = 0;
        auto* o = static_cast<ObjectParameters*>(hits->GetXAndYAndData(e, &h, &vv));
        const int32_t row = hits->GetDefinedDataIndex(e);
        if (!o || !IsNameToBeDrawn(o) || row < 0 || row >= objectsCount) continue;
        DrawObjectLabel(h, vv, names[row], o, port, nullptr);
    }
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();

    // 6. The legend of the glyph variables.
    if (ctx.chart.legendOn) {
        ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            longRect shown = SizeAndShowTheSwatchLegend(ctx, copy, n, glyphNames.data(), 0, 0, 0, screen);
            DrawPieHistHeader(n, glyphNames.data(), ctx.chart.pieSliceColour, patterns.data(), ctx.chart.pieSeriesByte,
                              v.GetPointerToLegendItemOutlineColor(), 0, &shown, v.GetWindowPtr(), copy, &look, 0);
            copy->EndDrawing();
            v.ForgetThePort(copy);
            delete copy;
            ctx.pass.legendDrawn[0] = 1;
        }
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
    v.ReleaseTheChartHitList(hits);
    delete data;
}

}  // namespace

// ---- the drawing loop's entries, the drawers and the page prints


// A chart's drawing in its pane's frame: on screen the body needs a data view; in output the
// body checks for one itself.
void DrawTheXYGlyphChartInItsFrame(ChartContext& context, XYGlyphForm form)
{
    ChartPaneFrame frame(context);
    if (context.output != ChartOutput::Screen || frame.Drawable()) DrawTheXYGlyphChart(context, form);
}


