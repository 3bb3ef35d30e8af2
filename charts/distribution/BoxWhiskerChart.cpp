// The box-and-whisker chart 41: one column per selected numeric variable along a category
// X axis, in one of eleven forms (box and whisker plain or notched, box-percentile, 5–95
// box, bars and lines of the mean, maximum, minimum or median, mean-comparison diamonds),
// with whiskers and outliers, error bars, the mean marker, the connecting line, the data
// points and the column legend. The statistics and shapes come from BoxFigures.h; this
// file puts them on the port.
//
// Stages of the core: world and axes (the X axis of the description drawn bare, its labels
// and titles put back for the category drawing); per-chart values (proportional columns,
// the diamonds' pooled deviation and t); the line forms; per column its shape, whiskers,
// median, error bar, diamond, mean marker and category label; after the columns the
// category title, the grand mean, the zero line and the connecting line; the data points
// with their hit-list entries and labels; the legend.
#include "charts/distribution/BoxWhiskerCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/BoxCategoryAxes.h"
#include "charts/distribution/BoxChartWorld.h"
#include "charts/distribution/BoxFigureDrawing.h"
#include "charts/distribution/BoxFigures.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/records/VariableGraphicsProperties.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/stats/SampleSummaries.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

bool BoxChartValueIsDefined(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

}  // namespace

int DrawTheBoxWhiskerEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                         double yMax, double xStep, double yStep, const char* font, BXFontStyle style, int size,
                         AxisProperty* axes, ObjectParameters** objects, double** values, int32_t* objectRows,
                         char** objectNames, int axisMode, ShortXYVectorWithDataPointer* hits, long objectCount,
                         DefinedDataArrays* arrays, long* variableIds, const std::vector<BoxColumnValues>& columns)
{
    if (!port || !arrays) return 0;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const long k = arrays->GetNumberOfDefinedVariables();
    const long n = objectCount;

    // 1. World.
    BeginTheBoxChartWorld(context, port, xMin, xMax, yMin, yMax, font, style, size);
    const bool axesShown = chart.axes2DDrawn != 0;

    // 2. and 3. Axes: the description's X axes drawn bare, the categories come below.
    char variablesTitle[] = "Variables";
    BoxCategoryAxesForm axesForm;
    axesForm.defaultTitle = variablesTitle;
    axesForm.slantedHidesTheTitle = true;
    BoxCategoryXAxes xAxes;
    if (!DrawTheBoxCategoryAxes(context, port, axes, axisMode, axesForm, xMin, xMax, yMin, yMax, xStep, yStep, font, &xAxes))
        axisMode = 0;

    // 4. Plain text and pen; the axes become click targets.
    TakeThePlainTextAfterTheAxes(context, port, xMin, xMax, yMin, yMax, font, nullptr, 0);

    // 5. The per-object scratch list: each object's data source, for the legend.
    std::unique_ptr<long[]> sourceOf(new (std::nothrow) long[static_cast<size_t>(std::max(n, 1L))]());
    if (!sourceOf) return 0;

    const int type = services.GetPallettesPopupMenuValue(0);
    const int form = BoxChartFormOfType(type);
    const bool showPoints = services.GetPallettesCheckBoxValue(1) != 0;
    const bool connect = services.GetPallettesCheckBoxValue(2) != 0;
    const bool proportional = services.GetPallettesCheckBoxValue(3) != 0;

    if (columns.size() != static_cast<size_t>(std::max(k, 0L))) return 0;
    std::vector<long> counts;
    for (const BoxColumnValues& c : columns) counts.push_back(c.summary.m);
    const std::vector<BoxColumn> geometry = BoxColumnsOf(counts, proportional);
    const bool statistics = arrays->GetMeanValues() && arrays->GetStdErrorValues();

    const RGBColor black{0, 0, 0};
    const RGBColor defaultLine = chart.otherObjectsLineColour;
    const int defaultThickness = chart.frameLineThickness == 255 ? 1 : chart.frameLineThickness;
    const char* defaultMask = BoxLineMask(context, chart.frameLineType);
    const char* dottedMask = BoxDottedMask(context);
    auto segment = [&](double x0, double y0, double x1, double y1, const char* mask) {
        DrawBoxSegment(port, x0, y0, x1, y1, mask);
    };

    if (n >= 2) {
        // 7. The diamonds' pooled deviation and 95 % t.
        double pooled = UNDEFINED_VALUE, t = UNDEFINED_VALUE;
        long total = 0;
        for (long c : counts) total += c;
        if (form == 11) BoxDiamondSpread(values, k, n, counts, &pooled, &t);
        auto formValue = [&](const BoxColumnSummary& s, int f) {
            switch (f) {
            case 3:
            case 7: return s.mean;
            case 4:
            case 8: return s.maximum;
            case 5:
            case 9: return s.minimum;
            default: return s.quantiles.median;
            }
        };

        // 8. The line forms.
        if (form >= 7 && form <= 10) {
            port->RGBForeColor(&defaultLine);
            port->PenThickness(defaultThickness, defaultThickness);
            if (k == 1) {
                if (columns[0].summary.m > 0) {
                    int h = 0, pv = 0;
                    port->GetIntegerCoordinates(geometry[0].centre, formValue(columns[0].summary, form), &h, &pv);
                    RGBColor colour = defaultLine;
                    if (SymbolMod* marker = GetMarkerForPort(0, port)) marker->DrawSymbol(h, pv, 0, &colour);
                }
            } else {
                ThinnedPolyline line(port, defaultMask);
                for (long i = 0; i < k; i++)
                    if (columns[static_cast<size_t>(i)].summary.m > 0)
                        line.Add(geometry[static_cast<size_t>(i)].centre,
                                 formValue(columns[static_cast<size_t>(i)].summary, form));
            }
        }

        double lowerReach = UNDEFINED_VALUE, upperReach = UNDEFINED_VALUE;
        char** variableNames = arrays->GetDefinedVariableNames();
        if (axisMode != 0) {
            port->SetPortTemporarilyIntoLinearMode();
            // The first place's left tick on the lower axis only.
            xAxes.items[0]->SetAxisTickType(xAxes.kept[0].major, kNoTicks);
            xAxes.items[0]->SetAxisGridType(xAxes.kept[0].majorGrid, kNoGrid);
            services.DrawCategoryXMajorTickAndGrid(port, 1, &lowerReach, &upperReach);
            xAxes.HideTheTicks();
            port->SwitchOffTeporaryLinearMode();
        }
        BoxCellChart cellChart = TheBoxCellChart(context, port, form, yMin, yMax);
        cellChart.statistics = statistics;
        cellChart.meanBars = statistics;
        int capWidth = -1;
        for (long i = 0; i < k; i++) {
            const BoxColumnValues& col = columns[static_cast<size_t>(i)];
            if (col.summary.m == 0) continue;
            const double c = geometry[static_cast<size_t>(i)].centre, w = geometry[static_cast<size_t>(i)].width;
            BoxSlotLook look;
            TakeTheBoxSlotLook(context, i, &look);
            // 9. to 16. The cell's figure: box, whiskers, outliers and median, the percentile
            // forms, the bars, the error bars, the diamond, the mean marker.
            BoxCell cell;
            cell.values = &col;
            cell.place = geometry[static_cast<size_t>(i)];
            cell.look = &look;
            cell.pooledSD = pooled;
            cell.t = t;
            DrawTheBoxCell(port, kBoxWhiskerCells, cellChart, cell, &capWidth);
            // 17. The category label and its tick and grid line.
            if (axisMode != 0) {
                port->SetPortTemporarilyIntoLinearMode();
                if (axesShown && variableNames && variableNames[i])
                    services.DrawCategoryXLabel(port, c, variableNames[i], static_cast<long>(std::floor(c + 0.1)), &lowerReach,
                                       &upperReach);
                for (AxisPropertyItem* item : xAxes.items) item->SetAxisTickType(kNoTicks, xAxes.kept[0].minor);
                services.DrawCategoryXLabelMinorTick(port, c, static_cast<long>(std::floor(c + 0.1)), &lowerReach, &upperReach);
                xAxes.DrawAMajorTick(context, port, c + 0.5 * w, &lowerReach, &upperReach);
                port->SwitchOffTeporaryLinearMode();
            }
        }

        // 18. The category title; the X axes as they came.
        if (axisMode != 0) {
            port->SetPortTemporarilyIntoLinearMode();
            char title[] = "Variables";
            if (axesShown && xAxes.kept[0].title) services.DrawCategoryXTitle(port, title, lowerReach, upperReach);
            xAxes.PutBackTheTicksAndTitle();
            port->SwitchOffTeporaryLinearMode();
        }
        RGBColor axisColour = black;
        int axisPen = 1;
        AxisPropertyItem* lowerX = xAxes.items[0];
        if (lowerX) lowerX->GetAxisColor(&axisColour);
        // 19. The grand mean of the diamonds.
        if (form == 11 && statistics && BoxChartValueIsDefined(pooled) && BoxChartValueIsDefined(t)) {
            double weighted = 0;
            for (const BoxColumnValues& col : columns) weighted += static_cast<double>(col.summary.m) * col.summary.mean;
            if (total > 0) {
                axisPen = lowerX ? lowerX->GetMajorTagPenthickness() : 1;
                port->RGBForeColor(&axisColour);
                port->PenThickness(axisPen, axisPen);
                segment(1, weighted / static_cast<double>(total), static_cast<double>(k) + 1,
                        weighted / static_cast<double>(total), dottedMask);
            }
        }
        // 20. The zero line of the bars.
        if (form >= 3 && form <= 6 && yMin < 0 && yMax > 0) {
            axisPen = lowerX ? lowerX->GetMajorPenthickness() : 1;
            port->RGBForeColor(&axisColour);
            port->PenThickness(axisPen, axisPen);
            segment(1, 0, static_cast<double>(k) + 1, 0, nullptr);
        }
        // 21. The line connecting the columns.
        if (connect && form >= 1 && form <= 6) {
            port->RGBForeColor(&defaultLine);
            port->PenThickness(defaultThickness, defaultThickness);
            ThinnedPolyline line(port, defaultMask);
            for (long i = 0; i < k; i++) {
                const BoxColumnSummary& s = columns[static_cast<size_t>(i)].summary;
                if (s.m == 0) continue;
                line.Add(geometry[static_cast<size_t>(i)].centre,
                         form == 1 || form == 2 ? s.quantiles.median : formValue(s, form));
            }
        }
    }

    // 22. to 25. The data points, each a hit-list entry with the row of its object.
    BXVirtualDataBase* view = chart.dataView;
    if (showPoints && (form == 1 || form == 2 || form == 11) && objects && values) {
        for (long j = 0; j < n; j++)
            if (objects[j]) SetBelongsToOutOfValueRangeBitOn(objects[j]);
        const bool local = services.LocalMarkersAreInUse() != 0;
        for (long i = 0; i < k; i++) {
            if (!values[i]) continue;
            const double c = geometry[static_cast<size_t>(i)].centre;
            for (long j = 0; j < n; j++) {
                const double x = values[i][j];
                ObjectParameters* o = objects[j];
                if (!BoxChartValueIsDefined(x) || !o) continue;
                ClearBelongsToOutOfValueRangeBitOn(o);
                int h = 0, pv = 0;
                port->GetIntegerCoordinates(c, x, &h, &pv);
                const int32_t row = objectRows ? objectRows[j] : static_cast<int32_t>(j);
                if (hits && !hits->AddNewPair(h, pv, static_cast<int32_t>(j), row, o)) SendCharMessage("could not add pair");
                int markerNumber = 0, markerSize = 0;
                RGBColor colour = black;
                if (local) {
                    markerNumber = GetEditableSymbol(o);
                    markerSize = GetEditableSymbolSize(o);
                    colour = GetObjectSymbolColor(o);
                } else if (view) {
                    sourceOf[static_cast<size_t>(j)] =
                        view->GetOriginColorAndMarkerForObject(row, &colour, &markerNumber, &markerSize);
                }
                SymbolMod* marker = GetMarkerForPort(markerNumber, port);
                if (!marker) continue;
                if (IsSelected(o)) {
                    RGBColor selection = services.SeriesSelectionColour();
                    Rect r{};
                    marker->FillInSymbolLocation(h, pv, markerSize, &r);
                    port->RGBForeColor(&selection, 0.6f);
                    port->PaintCircleWithFixedTransparency(&r);
                }
                if (GetObjectConnectionType(o) < 6) marker->DrawSymbol(h, pv, markerSize, &colour);
                if (IsNameToBeDrawn(o) && objectNames && objectNames[j])
                    services.DrawObjectLabel(h, pv, objectNames[j], o, port, nullptr);
            }
        }
    }

    // 26. to 29. The legend, measured from its corner and drawn moved by the global offset.
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    context.pass.legendDrawn[0] = 0;
    if (!chart.legendOn || (form >= 7 && form <= 10)) return 1;
    if (showPoints && (form == 1 || form == 2 || form == 11)) {
        // 27. The data sources, or the local marker styles, of the points.
        std::vector<long> positions(static_cast<size_t>(std::max(n, 1L)));
        for (long j = 0; j < n; j++) positions[static_cast<size_t>(j)] = objectRows ? objectRows[j] : j;
        long uniqueCount = 0;
        int largestMarker = 0;
        ObjectParameters** unique =
            objects ? services.CreateListOfAllTheUniqueObjects(objects, n, positions.data(), &uniqueCount, &largestMarker) : nullptr;
        services.DrawTheGroupLegendOfTheScatter(port, unique, uniqueCount, largestMarker, services.LocalMarkersAreInUse() == 1);
        delete[] unique;
        return 1;
    }
    if (k <= 0) return 1;
    // 26. and 28. The columns' names with their fills and outlines. They are drawn on a copy
    // of the port, as the other legends are: the chart's port stays on the chart, where
    // the clicks after this drawing convert their points.
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return 1;
    ViewerStandardLegendProperty& legend = chart.standardLegend;
    std::vector<char*> names;
    std::vector<RGBColor> fills, lines;
    std::vector<unsigned short> patterns;
    std::vector<unsigned char> patternOn, filled;
    static char noName[] = "";
    for (long i = 0; i < k; i++) {
        const auto s = static_cast<size_t>(i % kSeriesCount);
        char* name = view && variableIds ? view->GetPointerToVariableName(variableIds[i]) : nullptr;
        names.push_back(name ? name : noName);
        fills.push_back(chart.boxColour[s]);
        lines.push_back(chart.boxOutlineColour[s]);
        patterns.push_back(static_cast<unsigned short>(chart.boxFillPattern[s]));
        patternOn.push_back(chart.boxByte[s]);
        filled.push_back(chart.boxFlags[1][s]);
    }
    longRect& rect = chart.legendRect[0];
    rect.right = rect.left + 80;
    long width = 0, height = 0, itemHeight = 0;
    const auto legendStyle = static_cast<BXFontStyle>(legend.textStyle);
    DrawPieHistHeaderPreProcess(k, names.data(), &width, &height, 0, 0, legend.fontName, legendStyle, legend.textSize,
                                &rect, services.GetWindowPtr(), copy, &itemHeight);
    rect.right = rect.left + static_cast<int32_t>(std::min(width, 500L));
    rect.bottom = rect.top + static_cast<int32_t>(std::min(height, 500L));
    longRect shown = ShowTheLegendOnThePort(copy, rect, context.pass.globalOffset);
    RGBColor finalColour = black;
    DrawBoxAndWiskerHeader(k, names.data(), fills.data(), patterns.data(), patternOn.data(), filled.data(),
                           &finalColour, lines.data(), 0, &shown, services.GetWindowPtr(), copy, &legend, 0);
    copy->EndDrawing();
    services.ForgetThePort(copy);
    delete copy;
    context.pass.legendDrawn[0] = 1;
    return 1;
}
