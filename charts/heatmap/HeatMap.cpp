// The heat map (chart 129): one column per variable of the chart's list and one row per
// object, each cell filled from the Z-map palette by its value. Either axis can be put in
// a computed order (HeatMapOrdering.h) and mirrored; an ordered axis gets a frame beside
// the map with the profile of its ordering values or its dendrogram (above the map for
// the variables, left of it for the objects). Names go under and right of the map, and a
// colour bar serves as the legend.
//
// The body in order: the list and its checks; the data (complete objects whenever an axis
// is ordered); the port on the chart; the colour range from the data; the orders, applied
// to a view of the columns, and the flips; the range from the legend; world and steps; the
// axis record; the map's part of the port; names; axes; cells; the two frames; the colour
// bar. The map records no click targets: it leaves the viewer an empty hit list.
#include "charts/heatmap/HeatMap.h"

#include "charts/common/ChartContext.h"
#include "charts/common/SeriesChartPasses.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/heatmap/HeatMapOrdering.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/MenuTexts.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/plots/MatrixPlots.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace heatmap_chart {

bool IsAValue(double v)
{
    return v != UNDEFINED_VALUE && std::isfinite(v);
}

// A slider's share of the chart: the palette keeps it within 0.1 to 0.5; a stored value
// outside 0 to 0.9 (or not a number) could turn the map's part of the port inside out.
double FrameShare(double v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0, 0.9) : 0.0;
}

// The frame title from the order menu's item: the item without its fixed prefix, cut at a
// character boundary after it; a text no longer than the prefix is kept whole.
std::string FrameTitleFromMenu(int slot, int item, size_t prefix)
{
    const int menu = ApplicationMessageHub::GetMenuIDOfChartsPopupMenuNo0_n(129, slot);
    if (menu <= 0) return {};
    char* text = CreateUTF8EncodedStringFromMenuItem(menu, item);
    if (!text) return {};
    const std::string s(text, strnlen(text, 511));
    delete[] text;
    return HeatMapFrameTitle(s, prefix);
}

// The ordering of one axis and what it left, owned.
struct AxisOrder {
    long* permutation = nullptr;
    double* values = nullptr;
    VoidPointerStack* nodes = nullptr;
    AxisOrder() = default;
    AxisOrder(const AxisOrder&) = delete;
    AxisOrder& operator=(const AxisOrder&) = delete;
    ~AxisOrder()
    {
        delete[] permutation;
        delete[] values;
        ReleaseTheClusterNodes(nodes);
    }
    long At(long k) const { return permutation ? permutation[k] : k; }
};

// The frame's value range: from 0 for a clustering, through the largest value, rounded.
void FrameRange(const double* values, long n, bool clustering, double* lo, double* hi)
{
    double a = 1.7976931348623156e306, b = -1.7976931348623156e306;
    for (long i = 0; i < n; ++i)
        if (IsAValue(values[i])) {
            a = std::min(a, values[i]);
            b = std::max(b, values[i]);
        }
    if (clustering) a = 0;
    AutoAxis axis;
    double step = 0;
    axis.get_autorange(a, b, lo, hi, &step);
}

// A frame's title in an axis's title font, unrotated or turned by 90 degrees.
void DrawFrameTitle(GraphicsPort* port, AxisPropertyItem* axis, const std::string& menuTitle, double x, double y,
                    bool rotated)
{
    const bool user = axis && axis->IsTitleDefinedByUser() && axis->GetPointerToTitle();
    const std::string text = user ? std::string(axis->GetPointerToTitle()) : menuTitle;
    if (text.empty()) return;
    if (axis) {
        if (axis->GetPointerToTitleFontName()) port->SetFont(axis->GetPointerToTitleFontName());
        port->SetTextSize(axis->GetTitlePointSize());
        port->SetFontStyle(axis->GetTitleStyle());
        RGBColor colour{};
        axis->GetTitleColor(&colour);
        port->RGBForeColor(&colour);
    } else {
        port->SetFont("Helvetica");
        port->SetTextSize(12);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
    }
    const int shift = static_cast<int>((user ? 0.3 : 0.35) * port->GetStringHeight("A"));
    port->PortMoveto(x, y);
    if (rotated) {
        port->Move(-shift, 0);
        port->DrawCharStrAngle(text.c_str(), 90);
    } else {
        port->Move(0, -shift);
        port->SetTextRotationAngle(0);
        port->DrawCharStr(text.c_str());
    }
}

void DrawTheHeatMapBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    // 1. The variable list: no list or a date or time among it asks for other variables.
    long n = 0;
    long* list = ctx.services.GetViewerToolsSelectionList(0, &n);
    std::vector<int32_t> picks;
    if (list && n > 0) picks.assign(list, list + n);
    delete[] list;
    if (picks.empty() || ctx.chart.dataView->DateOrTimeInSelectionList(picks.data(), n)) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);

    // 2. Complete objects whenever an axis is ordered; otherwise undefined cells stay empty.
    const int p0 = ctx.services.GetPallettesPopupMenuValue(0), p1 = ctx.services.GetPallettesPopupMenuValue(1);
    const int flip = ctx.services.GetPallettesPopupMenuValue(4);
    const int mode = p0 != kHeatMapKeepOrder || p1 != kHeatMapKeepOrder ? 1 : 0;
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(ctx, picks.data(), static_cast<int>(picks.size()), port, mode));
    if (!data) return;
    const long nvar = data->GetNumberOfDefinedVariables(), nobj = data->GetNumberOfDefinedObjects();
    double** columns = data->GetDefinedDFPArrays();
    if (nobj < 2 || nvar < 2 || picks.size() < 2 || !columns) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    ctx.services.MoveThePortOntoTheChart(port, output);
    const longRect chartRect = *port->GetGraphicsPortlongRect();
    auto remap = [&] {
        if (screen)
            ctx.services.MoveThePortOntoTheChart(port, output);
        else
            port->ChangeGraphicsPortDimensions(chartRect);
    };

    // 3. The colour range of the data.
    double zmin = 1.7976931348623156e306, zmax = -1.7976931348623156e306;
    for (long k = 0; k < nvar; ++k)
        for (long o = 0; o < nobj; ++o)
            if (IsAValue(columns[k][o])) {
                zmin = std::min(zmin, columns[k][o]);
                zmax = std::max(zmax, columns[k][o]);
            }
    if (screen && (*ctx.pass.activeChart)) {
        ctx.mirrors.colourLegendExtras.dataMinimum = zmin;
        ctx.mirrors.colourLegendExtras.dataMaximum = zmax;
    }

    // 4. The orders, by the reference positions of the object and Y variable picks.
    long referenceObject = ctx.chart.selectedPieItem, referenceVariable = ctx.chart.picks[1];
    data->MapVirtObjectAndVariableIndicesToDefinedPositions(&referenceObject, &referenceVariable);
    AxisOrder byVariable, byObject;
    if (p0 != kHeatMapKeepOrder)
        byVariable.permutation = ReorderVariables(ctx, columns, nvar, nobj, &byVariable.nodes, &byVariable.values, p0,
                                                  referenceObject);
    if (p1 != kHeatMapKeepOrder)
        byObject.permutation =
            ReorderObjects(ctx, columns, nvar, nobj, &byObject.nodes, &byObject.values, p1, referenceVariable);
    const bool beyondTheBound = HeatMapOrderIsBeyondTheBound(p0, nvar, nobj) ||
                                HeatMapOrderIsBeyondTheBound(p1, nobj, nvar);

    // 5. The orders and flips applied to a view of the columns: the column list is
    // rearranged, and each column's values only when the objects move. Without memory for
    // that an axis keeps its former order.
    std::vector<double*> shown;
    std::vector<std::vector<double>> moved;
    try {
        shown.assign(columns, columns + nvar);
        if (byVariable.permutation)
            for (long k = 0; k < nvar; ++k) shown[k] = columns[byVariable.permutation[k]];
    } catch (const std::bad_alloc&) {
        SendCharMessage("Mem err heat map columns");
        return;
    }
    std::vector<long> nameOfColumn(static_cast<size_t>(nvar)), nameOfRow;
    for (long k = 0; k < nvar; ++k) nameOfColumn[k] = byVariable.At(k);
    const bool reverseRows = flip == 2 || flip == 4, reverseColumns = flip == 3 || flip == 4;
    if (byObject.permutation || reverseRows) {
        try {
            moved.resize(static_cast<size_t>(nvar));
            for (long k = 0; k < nvar; ++k) {
                moved[k].resize(static_cast<size_t>(nobj));
                for (long o = 0; o < nobj; ++o) moved[k][o] = shown[k][byObject.At(o)];
                if (reverseRows) std::reverse(moved[k].begin(), moved[k].end());
                shown[k] = moved[k].data();
            }
        } catch (const std::bad_alloc&) {
            SendCharMessage("Mem err heat map rows");
            moved.clear();
            for (long k = 0; k < nvar; ++k) shown[k] = byVariable.permutation ? columns[byVariable.permutation[k]]
                                                                                : columns[k];
            delete[] byObject.permutation;
            byObject.permutation = nullptr;
        }
    }
    if (reverseColumns) std::reverse(shown.begin(), shown.end());

    // 6. The legend's range: manual levels and ranges widen it, the automatic kind rounds it.
    double legendMin = 0, legendMax = 0;
    int kind = 0, logarithmic = 0;
    GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras,
                                                      &legendMin, &legendMax, &kind, &logarithmic);
    if (kind == 2 || kind == 3) {
        zmin = std::min(zmin, legendMin);
        zmax = std::max(zmax, legendMax);
    } else if (kind == 1) {
        AutoAxis axis;
        double step = 0;
        axis.get_autorange(zmin, zmax, &zmin, &zmax, &step);
    }

    // 7. World and steps.
    double xmin = 0.5, xmax = nvar + 0.5, ymin = 0.5, ymax = nobj + 0.5;
    auto stepOf = [](double top, long count) { return top <= 5 ? 1.0 : top <= 10 ? 2.0 : count * 0.2; };
    double xstep = stepOf(xmax, nvar), ystep = stepOf(ymax, nobj);

    // 8. The axis record.
    double lx0 = std::log10(xmin), lx1 = std::log10(xmax), ly0 = std::log10(ymin), ly1 = std::log10(ymax);
    const int axisMode = ctx.services.GetNewAxisPropertyForBinaryAxis(
        &xmin, &xmax, &xstep, &ymin, &ymax, &ystep, &lx0, &lx1, &ly0, &ly1, xmin, xmax, ymin, ymax, -1, -1, nullptr);
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, axisMode != 0);
    TitleTheMatrixDirections(axes, axisMode);

    // 9. The map's part of the port: a frame's share only where its axis gave values.
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    port->SetPortATSUMode(1);
    const double top = byVariable.values ? FrameShare(ctx.services.GetPallettesSliderValue(0)) : 0.0;
    const double left = byObject.values ? FrameShare(ctx.services.GetPallettesSliderValue(1)) : 0.0;
    port->World(xmin, ymin, xmax, ymax);
    port->ShrinkGraphicsPortDimensions(left, 0, top, 0);
    const bool axesShown = ctx.chart.axes2DDrawn != 0;
    char** variableNames = data->GetDefinedVariableNames();
    char** objectNames = data->GetDefinedObjectNames();

    // 10. Names under and right of the map, mirrored with their columns and rows.
    if (ctx.services.GetPallettesCheckBoxValue(0) == 1 && axes) {
        AxisPropertyItem* lower = axes->GetLowerXAxis();
        if (axisMode == 2) lower->SetAxisLabelFontAngle(90);
        lower->SetAxisState(1);
        axes->GetUpperXAxis()->SetAxisState(0);
        port->AxisOrientation(reverseColumns ? 1 : 0, 0);
        double lo = UNDEFINED_VALUE, hi = UNDEFINED_VALUE;
        for (long k = 0; k < nvar; ++k) {
            char* name = variableNames ? variableNames[nameOfColumn[k]] : nullptr;
            if (name && axesShown) ctx.services.DrawCategoryXLabel(port, k + 1.0, name, k, &lo, &hi);
        }
        axes->GetUpperXAxis()->SetAxisState(1);
    }
    if (ctx.services.GetPallettesCheckBoxValue(1) == 1 && axes) {
        AxisPropertyItem* right = axes->GetRightYAxis();
        if (axisMode == 2) right->SetAxisLabelFontAngle(0);
        right->SetAxisState(1);
        right->SetAxisTickType(kTicksOutward, right->GetMinorTickType());
        right->SetLabelState(1);
        axes->GetLeftYAxis()->SetAxisState(0);
        port->AxisOrientation(0, reverseRows ? 1 : 0);
        double lo = UNDEFINED_VALUE, hi = UNDEFINED_VALUE;
        for (long k = 0; k < nobj; ++k) {
            char* name = objectNames ? objectNames[byObject.At(k)] : nullptr;
            if (name && axesShown) ctx.services.DrawCategoryYLabel(port, k + 1.0, name, k, &lo, &hi);
        }
        axes->GetLeftYAxis()->SetAxisState(1);
    }

    // 11. Axes.
    if (axes) {
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        if (axesShown) port->DrawXYAxis(xmin, ymin, xmax, ymax, xstep, ystep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        char variableDirection[] = "Variable Direction", objectDirection[] = "Object Direction";
        port->DrawXYAxisLabels(xmin, ymin, xmax, ymax, xstep, ystep, variableDirection, objectDirection);
    }
    ctx.services.BuildAxisRectangles(port, xmin, ymin, xmax, ymax);

    // 12. Cells: crisp edges, both axes unreversed (the data are already mirrored).
    const RGBColor black{0, 0, 0};
    port->PenThickness(255, 255);
    port->SetCoreGraphicsFloatPixShift(0, 0);
    port->SaveAndSetCGGraphicsStateToNoAntialias();
    port->AxisOrientation(0, 0);
    const ViewerColorLegendPropertyExtrasForVersion2& extras = ctx.mirrors.colourLegendExtras;
    PlotMatrix256ColorsWithPaletteDFPHeatMap(shown.data(), nvar, nobj, port, 0.5, 0.5, nvar + 0.5, nobj + 0.5, zmin,
                                             zmax, ctx.chart.zMapColours, logarithmic, kind == 4 ? 1 : 0,
                                             extras.classStart, extras.classWidth);
    port->RestoreCGGraphicsState();
    port->SetCoreGraphicsFloatPixShift(0.5f, 0.5f);
    port->PenThickness(1, 1);
    if (axes && axesShown) port->DrawXYAxisFrameOnly(axes);

    const bool straight = ctx.services.GetPallettesCheckBoxValue(3) == 1;
    const bool ordinal = ctx.services.GetPallettesCheckBoxValue(2) == 1;
    const auto type = straight ? kStraightDendrogram : kStandardDendrogram;
    const int thickness = ctx.chart.frameLineThickness;
    auto framePen = [&] {
        port->PenThickness(thickness, thickness);
        port->RGBForeColor(&ctx.chart.controlColour);
    };

    // 13. The frame above the map: the variables' profile or dendrogram.
    remap();
    if (byVariable.values) {
        double lo = 0, hi = 1;
        FrameRange(byVariable.values, nvar, IsAHeatMapClusteringOption(p0), &lo, &hi);
        port->ShrinkGraphicsPortDimensions(left, 0, 0, 1.0 - top);
        port->World(0.5, lo, nvar + 0.5, hi);
        DrawFrameTitle(port, axes ? axes->GetUpperXAxis() : nullptr, FrameTitleFromMenu(0, p0, 19), 0.5, hi, false);
        framePen();
        port->AxisOrientation(reverseColumns ? 1 : 0, 0);
        if (byVariable.nodes) {
            DrawTheNewFlexiClusterDiagram(byVariable.nodes, port, kLeavesAlongX, type, ordinal);
        } else {
            ThinnedPolyline profile(port, nullptr);
            for (long k = 0; k < nvar; ++k) profile.Add(k + 1.0, byVariable.values[byVariable.At(k)]);
        }
        ThinnedPolyline frame(port, nullptr);
        frame.Add(0.5, lo);
        frame.Add(nvar + 0.5, lo);
        frame.Add(nvar + 0.5, hi);
        frame.Add(0.5, hi);
        frame.Add(0.5, lo);
        remap();
    }

    // 14. The frame left of the map: the objects' profile or dendrogram, growing leftwards.
    port->AxisOrientation(0, 0);
    if (byObject.values) {
        double lo = 0, hi = 1;
        FrameRange(byObject.values, nobj, IsAHeatMapClusteringOption(p1), &lo, &hi);
        port->ShrinkGraphicsPortDimensions(0, 1.0 - left, top, 0);
        port->World(lo, 0.5, hi, nobj + 0.5);
        DrawFrameTitle(port, axes ? axes->GetLeftYAxis() : nullptr, FrameTitleFromMenu(1, p1, 17), lo, 0.5, true);
        framePen();
        port->AxisOrientation(1, reverseRows ? 1 : 0);
        if (byObject.nodes) {
            DrawTheNewFlexiClusterDiagram(byObject.nodes, port, kLeavesAlongY, type, ordinal);
        } else {
            ThinnedPolyline profile(port, nullptr);
            for (long k = 0; k < nobj; ++k) profile.Add(byObject.values[byObject.At(k)], k + 1.0);
        }
        ThinnedPolyline frame(port, nullptr);
        frame.Add(lo, 0.5);
        frame.Add(hi, 0.5);
        frame.Add(hi, nobj + 0.5);
        frame.Add(lo, nobj + 0.5);
        frame.Add(lo, 0.5);
        remap();
    }

    // 15. Pen and scales back to plain.
    port->AxisOrientation(0, 0);
    port->RGBForeColor(&black);
    port->PenThickness(1, 1);
    port->SetTextRotationAngle(0);
    port->SetPortTemporarilyIntoLinearMode();

    // 16. The colour bar from the least to the greatest colour.
    if (ctx.chart.legendOn) {
        ColourBarEnds ends = TheColourBarEnds(zmin, zmax);
        ctx.services.SetupValuesForLegendColorPallette255RangeAlsoIfActivaChart(zmin, zmax, logarithmic);
        std::unique_ptr<GraphicsPort> copy(new (std::nothrow) GraphicsPort(port));
        if (copy) {
            longRect& rect = ctx.chart.legendRect[0];
            rect.right = rect.left + 80;
            const char* title = ctx.chart.colourScaleTitle;
            rect.bottom = rect.top + static_cast<int32_t>(GetColorBarHeaderHeight(
                                         title, &rect, ctx.services.GetWindowPtr(), copy.get(), &ctx.chart.colorLegend,
                                         &ctx.mirrors.colourLegendExtras));
            ctx.chart.dataView->SetDFPFormatForVariable(picks[0]);
            rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(
                                         &rect, ctx.services.GetWindowPtr(), copy.get(), title, ends.values,
                                         ends.shown, &ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras));
            longRect where = ShowTheLegendInThePass(copy.get(), rect, screen, ctx.pass.globalOffset);
            Rect scratchStripe{};
            DrawColorBarHeader(title, ends.values, ends.shown, ctx.chart.zMapColours, &where,
                               ctx.services.GetWindowPtr(), copy.get(),
                               screen ? &ctx.chart.colourScaleLegendRect : &scratchStripe, &ctx.chart.colorLegend, 1,
                               &ctx.mirrors.colourLegendExtras);
            ctx.pass.legendDrawn[0] = 1;
        }
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
    port->SetPortATSUMode(0);
    port->EndDrawing();

    // The map records no click targets; an earlier drawing's must not answer clicks on it.
    if (screen) ctx.services.TheChartHitList(0, output);
    if (screen && beyondTheBound) ctx.services.DrawViewerGraphPaneTips(PaneNoValidDataOrMoreThan1000, port);
}

}  // namespace heatmap_chart

