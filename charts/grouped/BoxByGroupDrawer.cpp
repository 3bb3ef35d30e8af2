// The box-and-whisker drawer by group: one summary figure per cell of split arrays (cells
// group-major, S categories per group), the figures of a group sharing that group's look.
// It serves the clustered box chart 84 (groups are value variables, categories the values of
// the grouping variable) and the box chart by two split groups 135.
//
// Stages: world and axes (with a category axis: the X axes drawn bare, their states put back
// for the per-cell labels, ticks and group separators); the cells compacted once; per-group
// pooled errors of the diamonds; the statistic lines; per cell its figure, mean marker,
// label and slot ticks; the axis or group titles; the group mean lines, the zero line, the
// connecting lines; the data points with their halos, hit-list entries and labels; the
// legend of the rows' markers, of the data sources or of the groups.
#include "charts/grouped/BoxByGroupDrawer.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/distribution/BoxCategoryAxes.h"
#include "charts/distribution/BoxChartWorld.h"
#include "charts/distribution/BoxFigureDrawing.h"
#include "charts/distribution/BoxFigures.h"
#include "charts/grouped/GroupedBoxLegend.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

bool GroupedValueIsDefined(double x) { return x != UNDEFINED_VALUE && std::isfinite(x); }

}  // namespace

int DrawTheBoxWhiskerByGroupEtc(ChartContext& context, GraphicsPort* port, double xMin, double xMax, double yMin,
                                double yMax, double xStep, double yStep, const char* font, BXFontStyle style,
                                int size, AxisProperty* axes, ObjectParameters** objects, double** values,
                                int32_t* objectRows, char** objectNames, int axisMode,
                                ShortXYVectorWithDataPointer* hits, long objectCount, DefinedDataArrays* splitArrays,
                                long* variableIds, int singleVariable, long, int lineForm,
                                const std::vector<BoxColumnValues>& cells)
{
    if (!port || !splitArrays) return 0;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const long S = splitArrays->GetNumberOfCategories();
    // 1.
    if (S <= 0) return 0;
    const long C = splitArrays->GetNumberOfDefinedVariables();
    const long G = C / S;
    const long R = objectCount;
    BXVirtualDataBase* view = chart.dataView;
    char** categoryNames = splitArrays->GetPointerToCatNameList();
    // Chart 135 labels its groups by the first grouping variable's categories; chart 84
    // names them after its value variables.
    char** pseudoNames = splitArrays->GetPseudoVariableNames();
    static char noName[] = "";
    auto groupName = [&](long g) -> char* {
        char* name = nullptr;
        if (variableIds && view) name = view->GetPointerToVariableName(variableIds[g]);
        else if (pseudoNames) name = pseudoNames[g];
        return name ? name : noName;
    };

    // 2. World, orientation and font.
    BeginTheBoxChartWorld(context, port, xMin, xMax, yMin, yMax, font, style, size);
    const bool axesShown = chart.axes2DDrawn != 0;

    // 3. Axes: the category axis bare (titled by the Y pick where the user set no title), or
    // plain axes and their labels.
    BoxCategoryAxesForm axesForm;
    axesForm.defaultTitle = view && chart.picks[1] >= 0 ? view->GetPointerToVariableName(chart.picks[1]) : nullptr;
    axesForm.fontBeforePlainTitles = true;
    BoxCategoryXAxes xAxes;
    if (!DrawTheBoxCategoryAxes(context, port, axes, axisMode, axesForm, xMin, xMax, yMin, yMax, xStep, yStep, font,
                                &xAxes))
        axisMode = 0;

    // 4. Plain text and pen; the axes become click targets on screen.
    TakeThePlainTextAfterTheAxes(context, port, xMin, xMax, yMin, yMax, font, &style, size);

    // 5. Each row's data source, for the data-source legend.
    std::unique_ptr<long[]> sourceOf(new (std::nothrow) long[static_cast<size_t>(std::max(R, 1L))]());
    if (!sourceOf) {
        port->EndDrawing();
        return 0;
    }

    // 6. Settings.
    const int type = services.GetPallettesPopupMenuValue(0);
    int form = BoxChartFormOfType(type);
    // The category line (form 12 and above) shares its places among the cells, as the
    // caller laid the X range out: 1 one place per category, each group a line across them;
    // 2 one place per group, each category a line across the groups. Cells side by side
    // would run past the X range, which has only those places.
    const int linePlaces = form >= 12 && (lineForm == 1 || lineForm == 2) ? lineForm : 0;
    if (form >= 12) form = 10;  // the category-line mark and above: the line through the medians
    const bool showPoints = BoxByGroupDrawsTheRows(type, services.GetPallettesCheckBoxValue(1) != 0);
    const bool connect = services.GetPallettesCheckBoxValue(2) != 0;
    const bool proportional = services.GetPallettesCheckBoxValue(3) != 0 && singleVariable != 0;
    // Chart 135 offers no proportional widths, and its check box 3 removes the separators.
    const bool noSeparators =
        services.GetPallettesCheckBoxValue(chart.chartType == bx_2Way_Split_BW_BarEtc_Diagram ? 3 : 4) != 0;

    // Every cell compacted once, by the caller, which read its statistics for the range.
    if (cells.size() != static_cast<size_t>(std::max(C, 0L))) {
        port->EndDrawing();
        return 0;
    }
    std::vector<long> counts;
    for (const BoxColumnValues& c : cells) counts.push_back(c.summary.m);
    std::vector<BoxColumn> geometry = BoxColumnsOf(counts, proportional && linePlaces == 0);
    const long places = linePlaces == 1 ? S : linePlaces == 2 ? G : 0;
    if (linePlaces != 0)
        for (long p = 0; p < C; p++) {
            geometry[static_cast<size_t>(p)].centre = static_cast<double>(linePlaces == 1 ? p % S : p / S) + 1.5;
            geometry[static_cast<size_t>(p)].width = 1;
        }
    const bool haveMeans = splitArrays->GetMeanValues() != nullptr;
    const bool haveErrors = splitArrays->GetStdErrorValues() != nullptr;
    const bool haveMax = splitArrays->GetActualMaxValues() != nullptr;
    const bool haveMin = splitArrays->GetActualMinValues() != nullptr;

    const RGBColor black{0, 0, 0};
    const RGBColor defaultLine = chart.otherObjectsLineColour;
    const int defaultThickness = chart.frameLineThickness == 255 ? 1 : chart.frameLineThickness;
    const char* defaultMask = BoxLineMask(context, chart.frameLineType);
    const char* dashedMask = BoxDottedMask(context);
    auto segment = [&](double x0, double y0, double x1, double y1, const char* mask) {
        DrawBoxSegment(port, x0, y0, x1, y1, mask);
    };
    // The statistic a bar or line of `f` shows; false when its array is missing.
    auto statisticOf = [&](const BoxColumnSummary& s, int f, double* value) {
        switch (f) {
        case 3:
        case 7:
            if (!haveMeans) return false;
            *value = s.mean;
            return true;
        case 4:
        case 8:
            if (!haveMax) return false;
            *value = s.maximum;
            return true;
        case 5:
        case 9:
            if (!haveMin) return false;
            *value = s.minimum;
            return true;
        default: *value = s.quantiles.median; return true;
        }
    };
    // The line statistic falls back to the median where its array is missing.
    auto lineValueOf = [&](const BoxColumnSummary& s, int f) {
        double value = s.quantiles.median;
        if (!statisticOf(s, f, &value)) value = s.quantiles.median;
        return value;
    };

    // The figures need two rows, counted before a packed split kept only its cells' values.
    if (splitArrays->GetNumberOfRowsSplit() >= 2) {
        // 9. The diamonds' pooled error and t, per group; a group whose count does not exceed
        // its categories has no degrees of freedom and gets no diamonds.
        std::vector<double> pooled(static_cast<size_t>(std::max(G, 1L)), UNDEFINED_VALUE);
        std::vector<double> tOf(pooled.size(), UNDEFINED_VALUE);
        if (form == 11 && values)
            for (long g = 0; g < G; g++) {
                std::vector<long> groupCounts(counts.begin() + g * S, counts.begin() + (g + 1) * S);
                BoxDiamondSpread(values + g * S, S, R, groupCounts, &pooled[static_cast<size_t>(g)],
                                 &tOf[static_cast<size_t>(g)]);
            }

        // 10. The statistic lines, one polyline per group.
        if (form >= 7 && form <= 10) {
            port->RGBForeColor(&defaultLine);
            port->PenThickness(defaultThickness, defaultThickness);
            if (C == 1) {
                if (cells[0].summary.m > 0) {
                    int h = 0, pv = 0;
                    port->GetIntegerCoordinates(geometry[0].centre, lineValueOf(cells[0].summary, form), &h, &pv);
                    RGBColor colour = defaultLine;
                    if (SymbolMod* marker = GetMarkerForPort(0, port)) marker->DrawSymbol(h, pv, 0, &colour);
                }
            } else if (linePlaces == 2) {
                // One line per category through its cells of every group; a line of one
                // point shows as that point.
                for (long k = 0; k < S; k++) {
                    long points = 0, only = -1;
                    {
                        ThinnedPolyline line(port, defaultMask);
                        for (long p = k; p < C; p += S)
                            if (cells[static_cast<size_t>(p)].summary.m > 0) {
                                line.Add(geometry[static_cast<size_t>(p)].centre,
                                         lineValueOf(cells[static_cast<size_t>(p)].summary, form));
                                ++points;
                                only = p;
                            }
                    }
                    if (points == 1) {
                        int h = 0, pv = 0;
                        port->GetIntegerCoordinates(geometry[static_cast<size_t>(only)].centre,
                                                    lineValueOf(cells[static_cast<size_t>(only)].summary, form), &h,
                                                    &pv);
                        RGBColor colour = defaultLine;
                        if (SymbolMod* marker = GetMarkerForPort(0, port)) marker->DrawSymbol(h, pv, 0, &colour);
                    }
                }
            } else {
                for (long g = 0; g < G; g++) {
                    ThinnedPolyline line(port, defaultMask);
                    for (long p = g * S; p < (g + 1) * S; p++)
                        if (cells[static_cast<size_t>(p)].summary.m > 0)
                            line.Add(geometry[static_cast<size_t>(p)].centre,
                                     lineValueOf(cells[static_cast<size_t>(p)].summary, form));
                }
            }
        }

        // 11. The group title places.
        std::vector<double> firstCentre(static_cast<size_t>(std::max(G, 1L)), UNDEFINED_VALUE);
        std::vector<double> lastCentre(firstCentre.size(), UNDEFINED_VALUE);
        double lowerReach = UNDEFINED_VALUE, upperReach = UNDEFINED_VALUE;

        // A place's category label and its ticks and grid lines (the first place's left one
        // too), in the axes' kept states; the axes are bare again after it.
        auto labelAPlace = [&](double c, double right, char* label, bool first) {
            if (axesShown && label && label[0])
                services.DrawCategoryXLabel(port, c, label, static_cast<long>(std::floor(c + 0.1)), &lowerReach, &upperReach);
            if (!axesShown) return;
            if (first) xAxes.DrawAMajorTick(context, port, 1.0, &lowerReach, &upperReach);
            xAxes.DrawAMajorTick(context, port, right, &lowerReach, &upperReach);
        };

        // 12. Per cell: its figure, the mean marker, its label and slot ticks.
        port->PenThickness(255, 255);
        port->RGBForeColor(&black);
        int capWidth = -1;
        BoxCellChart cellChart = TheBoxCellChart(context, port, form, yMin, yMax);
        cellChart.statistics = haveMeans && haveErrors;
        cellChart.meanBars = haveMeans;
        cellChart.maximumBars = haveMax;
        cellChart.minimumBars = haveMin;
        for (long p = 0; p < C; p++) {
            const BoxColumnValues& cell = cells[static_cast<size_t>(p)];
            if (cell.summary.m == 0) continue;
            const long g = p / S;
            const double c = geometry[static_cast<size_t>(p)].centre, w = geometry[static_cast<size_t>(p)].width;
            BoxSlotLook look;
            TakeTheBoxSlotLook(context, g, &look);
            // The cell's figure in its group's look, its diamond with the group's pooled limits.
            BoxCell figure;
            figure.values = &cell;
            figure.place = geometry[static_cast<size_t>(p)];
            figure.look = &look;
            figure.pooledSD = pooled[static_cast<size_t>(g)];
            figure.t = tOf[static_cast<size_t>(g)];
            figure.rows = values ? values[p] : nullptr;
            figure.rowCount = R;
            DrawTheBoxCell(port, kGroupedBoxCells, cellChart, figure, &capWidth);
            // The category label, the slot's ticks and grid lines, the group separator.
            if (axisMode != 0 && linePlaces == 0) {
                port->SetPortTemporarilyIntoLinearMode();
                labelAPlace(c, c + 0.5 * w, categoryNames ? categoryNames[p % S] : nullptr, p == 0);
                if (axesShown) {
                    if ((p + 1) % S == 0 && p != C - 1) {
                        // A solid grid line of the lower axis in the axis's colour.
                        AxisPropertyItem* lower = xAxes.items[0];
                        xAxes.HideTheTicks();
                        lower->SetAxisGridType(kSolidGrid, kNoGrid);
                        RGBColor major{}, axisColour{};
                        lower->GetMajorColor(&major);
                        lower->GetAxisColor(&axisColour);
                        lower->SetMajorColor(&axisColour);
                        if (!noSeparators) services.DrawCategoryXMajorTickAndGrid(port, c + 0.5 * w, &lowerReach, &upperReach);
                        lower->SetMajorColor(&major);
                        lower->SetAxisGridType(kNoGrid, kNoGrid);
                    }
                }
                port->SwitchOffTeporaryLinearMode();
                if (p % S == 0) firstCentre[static_cast<size_t>(g)] = c;
                if (p % S == S - 1) lastCentre[static_cast<size_t>(g)] = c;
            }
        }

        // The shared places of the category line: each labelled once, by its category or
        // its group, with its ticks; no group separators, as the groups share the places.
        if (axisMode != 0 && linePlaces != 0) {
            port->SetPortTemporarilyIntoLinearMode();
            for (long i = 0; i < places; i++) {
                const double c = static_cast<double>(i) + 1.5;
                labelAPlace(c, c + 0.5, linePlaces == 1 ? (categoryNames ? categoryNames[i] : nullptr) : groupName(i),
                            i == 0);
            }
            port->SwitchOffTeporaryLinearMode();
        }

        // 13. The axis title, or one title per group under a shown, empty title of the user's
        // (the category line's places already name its groups or categories).
        if (axisMode != 0 && axesShown) {
            port->SetPortTemporarilyIntoLinearMode();
            AxisPropertyItem* lower = xAxes.items[0];
            char* title = lower->GetPointerToTitle();
            if (linePlaces != 0 || !lower->IsTitleDefinedByUser() || !lower->GetTitleState() || !title || title[0]) {
                if (title && lower->GetTitleState()) services.DrawCategoryXTitle(port, title, lowerReach, upperReach);
            } else if (G > 0) {
                std::vector<char*> names;
                for (long g = 0; g < G; g++) names.push_back(groupName(g));
                services.DrawCategorySubVarXTitle(port, names.data(), firstCentre.data(), lastCentre.data(), G, lowerReach,
                                         upperReach);
            }
            port->SwitchOffTeporaryLinearMode();
            xAxes.ShowTheMajorTicks();
        }

        RGBColor axisColour = black;
        if (axes && axes->HasAllFourItems()) axes->GetLowerXAxis()->GetAxisColor(&axisColour);
        AxisPropertyItem* lowerX = axes && axes->HasAllFourItems() ? axes->GetLowerXAxis() : nullptr;
        // 14. The group mean lines of the diamonds, weighted by the cells' counts.
        if (form == 11 && haveMeans && S > 1) {
            double sum = 0, total = 0, left = 0;
            for (long p = 0; p < C; p++) {
                const BoxColumnSummary& s = cells[static_cast<size_t>(p)].summary;
                const double c = geometry[static_cast<size_t>(p)].centre, w = geometry[static_cast<size_t>(p)].width;
                if (p % S == 0) left = c - 0.5 * w;
                if (s.m > 0) {
                    sum += static_cast<double>(s.m) * s.mean;
                    total += static_cast<double>(s.m);
                }
                if (p % S == S - 1) {
                    if (total > 0 && GroupedValueIsDefined(pooled[static_cast<size_t>(p / S)])) {
                        const int pen = lowerX ? lowerX->GetMajorTagPenthickness() : 1;
                        port->RGBForeColor(&axisColour);
                        port->PenThickness(pen, pen);
                        segment(left, sum / total, c + 0.5 * w, sum / total, dashedMask);
                    }
                    sum = total = 0;
                }
            }
        }
        // 15. The zero line of the bars.
        if (form >= 3 && form <= 6 && yMin < 0 && yMax > 0) {
            const int pen = lowerX ? lowerX->GetMajorPenthickness() : 1;
            port->RGBForeColor(&axisColour);
            port->PenThickness(pen, pen);
            segment(1, 0, static_cast<double>(C) + 1, 0, nullptr);
        }
        // 16. The lines joining each group's figures.
        if (connect && form >= 1 && form <= 6) {
            port->RGBForeColor(&defaultLine);
            port->PenThickness(defaultThickness, defaultThickness);
            for (long g = 0; g < G; g++) {
                ThinnedPolyline line(port, defaultMask);
                for (long p = g * S; p < (g + 1) * S; p++) {
                    const BoxColumnSummary& s = cells[static_cast<size_t>(p)].summary;
                    if (s.m > 0) line.Add(geometry[static_cast<size_t>(p)].centre, lineValueOf(s, form));
                }
            }
        }
    }

    // Data points: halos under the selected rows first, then the markers with their hit-list
    // entries, then the names.
    const bool local = services.LocalMarkersAreInUse() != 0;
    if (showPoints && objects && values) {
        const RGBColor selection = services.SeriesSelectionColour();
        for (long r = 0; r < R; r++)
            if (objects[r]) SetBelongsToOutOfValueRangeBitOn(objects[r]);
        auto lookOfRow = [&](long r, int* markerNumber, int* markerSize, RGBColor* colour) {
            ObjectParameters* o = objects[r];
            if (local) {
                *markerNumber = GetEditableSymbol(o);
                *markerSize = GetEditableSymbolSize(o);
                *colour = GetObjectSymbolColor(o);
                return 0L;
            }
            const int32_t row = objectRows ? objectRows[r] : static_cast<int32_t>(r);
            return view ? view->GetOriginColorAndMarkerForObject(row, colour, markerNumber, markerSize) : 0L;
        };
        // Each row's selection read once for every cell.
        std::vector<uint8_t> chosen(static_cast<size_t>(R));
        SelectionOfRecords(objects, objectRows, static_cast<size_t>(R), chosen.data());
        port->RGBForeColor(&selection, static_cast<float>(context.window.translucentOpacity));
        for (long p = 0; p < C; p++) {
            if (!values[p]) continue;
            const double c = geometry[static_cast<size_t>(p)].centre;
            for (long r = 0; r < R; r++) {
                if (!chosen[static_cast<size_t>(r)] || !GroupedValueIsDefined(values[p][r])) continue;
                int markerNumber = 0, markerSize = 0;
                RGBColor colour = black;
                lookOfRow(r, &markerNumber, &markerSize, &colour);
                SymbolMod* marker = GetMarkerForPort(markerNumber, port);
                if (!marker) continue;
                int h = 0, pv = 0;
                port->GetIntegerCoordinates(c, values[p][r], &h, &pv);
                Rect box{};
                marker->FillInSymbolLocation(h, pv, markerSize, &box);
                port->RGBForeColor(&selection, static_cast<float>(context.window.translucentOpacity));
                port->PaintCircleWithFixedTransparency(&box);
            }
        }
        port->RGBForeColor(&black);
        for (long p = 0; p < C; p++) {
            if (!values[p]) continue;
            const double c = geometry[static_cast<size_t>(p)].centre;
            for (long r = 0; r < R; r++) {
                ObjectParameters* o = objects[r];
                const double y = values[p][r];
                if (!o || !GroupedValueIsDefined(y)) continue;
                ClearBelongsToOutOfValueRangeBitOn(o);
                int h = 0, pv = 0;
                port->GetIntegerCoordinates(c, y, &h, &pv);
                const int32_t row = objectRows ? objectRows[r] : static_cast<int32_t>(r);
                if (hits && !hits->AddNewPair(h, pv, static_cast<int32_t>(r), row, o)) SendCharMessage("could not add pair");
                int markerNumber = 0, markerSize = 0;
                RGBColor colour = black;
                const long source = lookOfRow(r, &markerNumber, &markerSize, &colour);
                if (!local) sourceOf[static_cast<size_t>(r)] = source;
                if (WillObjectBeDrawnAsALabelRatherThenSymbol(o)) continue;
                if (SymbolMod* marker = GetMarkerForPort(markerNumber, port))
                    marker->DrawSymbol(h, pv, markerSize, &colour);
            }
        }
        if (hits && objectNames)
            for (int32_t i = 0; i < hits->HowMany(); i++) {
                int16_t x = 0, y = 0;
                hits->GetXAndYAndData(i, &x, &y);
                const long r = hits->GetDefinedDataIndex(i);
                if (r < 0 || r >= R || !objects[r] || !IsNameToBeDrawn(objects[r]) || !objectNames[r]) continue;
                services.DrawObjectLabel(x, y, objectNames[r], objects[r], port, nullptr);
            }
    }

    // The legend: measured from its corner, drawn moved by the page offset.
    port->RGBForeColor(&black);
    TakeThePlainText(port, font, style, size);
    std::vector<long> positions(static_cast<size_t>(std::max(R, 1L)));
    for (long r = 0; r < R; r++) positions[static_cast<size_t>(r)] = objectRows ? objectRows[r] : r;
    long uniqueCount = 0;
    int largestMarker = 0;
    // Leaves every row's out-of-range bit clear again.
    std::unique_ptr<ObjectParameters*[]> unique(
        objects ? services.CreateListOfAllTheUniqueObjects(objects, R, positions.data(), &uniqueCount, &largestMarker) : nullptr);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    context.pass.legendDrawn[0] = 0;
    if (!chart.legendOn) return 1;
    if (showPoints) {
        services.DrawTheGroupLegendOfTheScatter(port, unique.get(), uniqueCount, largestMarker, local ? 1 : 0);
        return 1;
    }
    if (!((form >= 1 && form <= 6) || form == 11) || G <= 0) return 1;
    // The group legend: one swatch per group in its look, then its name. The names the
    // legend clicks read belong to the screen's drawing of the active chart.
    GroupedBoxLegendEntries entries;
    const bool keepNames = *context.pass.activeChart && context.output == ChartOutput::Screen;
    SearchableBxNamedObjectList* hitNames = keepNames ? new (std::nothrow) SearchableBxNamedObjectList() : nullptr;
    for (long g = 0; g < G; g++) {
        entries.Add(chart, g, groupName(g));
        if (hitNames) {
            int ok = 0;
            hitNames->Insert(entries.names.back(), &ok);
        }
    }
    if (keepNames) {
        delete context.window.legendNames[1];
        context.window.legendNames[1] = hitNames;
    }
    DrawGroupedBoxLegend(context, port, entries);
    return 1;
}
