// The double-axis category line series (charts 118 and 119): the category line chart's
// categories with two series lists, the first against the first value axis and the second
// against the second value axis when "Use Separate Axes" is on (against the first
// otherwise). 118 runs the categories along X with the values on the left and right Y
// axes; 119 runs them up Y with the values on the lower and upper X axes.
//
// The body in order: picks and both lists checked (each list's types tested alike); each
// series' own look in its list's set; the categories (objects with an empty name or text
// make none); the first range (over both lists without separate axes) and the second;
// the axis service with the second pair's block; titles; the axes with the category axes
// bare, the second value axis drawn alone in its own world; the slots with the category
// grid lines, labels and title; each list's series into one hit list (first list first)
// in its own world; axis lines; halos, error bars, markers and labels per list; both
// legends, the second list's in the chart's first legend box.
#include "charts/category_line/DoubleAxisCategoryLineCharts.h"

#include "charts/category_line/CategoryCore.h"
#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/double_axis/DoubleAxisPass.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

enum DoubleCategoryBox { kDoubleCatObjectNames = 0, kDoubleCatSort = 1, kDoubleCatSeparate = 2 };

// The line set of list k, with its marker numbers.
CategorySeriesTables DoubleCategoryTables(ChartContext& c, int k)
{
    SwapSeriesSet& s = c.chart.doubleAxisLine[k];
    return {s.lineWidth, s.lineType, s.markersShown, s.markerSizeStep, c.mirrors.markerTables[1 + k], s.lineColour,
            s.markerColour};
}

void SetTitleUnlessTheUsers(AxisPropertyItem* item, const char* text)
{
    if (!item || !text || item->IsTitleDefinedByUser()) return;
    std::vector<char> copy(text, text + std::strlen(text) + 1);
    item->SetAxisTitle(copy.data());
}

void DrawTheDoubleCategoryLineChart(ChartContext& c, GraphicsPort* port, bool acrossX)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    c.services.DiscardTheScreenHitList(output);
    BXVirtualDataBase* view = c.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) == 1; };
    auto refuse = [&](ViewerPaneErrorCondition condition) {
        if (screen) c.services.DrawViewerGraphPaneTips(condition, port);
    };
    CategoryRequest request;
    request.objectNames = box(kDoubleCatObjectNames);
    request.sorting = box(kDoubleCatSort);
    request.categoryVariable = request.objectNames ? -1 : c.chart.picks[2];
    request.sortVariable = c.chart.picks[3];
    request.nonEmptyOnly = true;
    const bool separate = box(kDoubleCatSeparate);
    if (c.chart.picks[0] < 0 || c.chart.picks[1] < 0 || (!request.objectNames && c.chart.picks[2] < 0))
        return refuse(PaneInsufficientSelections);
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    ChartSelectionList lists[2];
    for (int k = 0; k < 2; k++) {
        ChartSelectionList& l = lists[k];
        l.items = c.services.GetViewerToolsSelectionList(k, &l.count);
        if (!l.items || l.count < 1) return refuse(PaneInsufficientSelections);
        // Both lists are tested: a text or date series among numbers is refused by name.
        std::vector<int32_t> variables(l.items, l.items + l.count);
        if (view->DoWeHaveIncompatibleVariablesTypesInSelectionList(variables.data(), l.count)) {
            if (screen) {
                *c.pass.paneProblemKind = 10;
                *c.pass.paneProblemSlot = k;
            }
            return refuse(PaneInsufficientSelections);
        }
    }
    const long p = lists[0].count, q = lists[1].count;
    std::vector<int32_t> series(lists[0].items, lists[0].items + p);
    series.insert(series.end(), lists[1].items, lists[1].items + q);
    const CategorySeriesTables tables[2] = {DoubleCategoryTables(c, 0), DoubleCategoryTables(c, 1)};
    for (int k = 0; k < 2; k++)
        for (long s = 0; s < lists[k].count; s++)
            view->FillInIfAppropriateTheVariablesGraphicProperties(lists[k].items[s], s % 256, tables[k].width,
                                                                   tables[k].type, tables[k].line, nullptr,
                                                                   tables[k].marker, nullptr, nullptr,
                                                                   tables[k].number, tables[k].size, nullptr);
    CategoryFormation f;
    if (!FormTheCategories(c, port, series, request, &f)) return;
    c.services.MoveThePortOntoTheChart(port, output);
    if (!CategoryValuesExist(f, 0, p + q)) return refuse(PaneNoValidData);
    const long N = f.categories;
    // Ranges: the first over the first list (both lists without separate axes), its
    // logarithmic candidates over the first list only; the second over the second list.
    DefinedDataArrays* data = f.data.get();
    DoubleAxisRange first = DoubleAxisRangeOver(data, 0, separate ? p : p + q);
    const DoubleAxisRange firstLog = DoubleAxisRangeOver(data, 0, p);
    const DoubleAxisRange second = DoubleAxisRangeOver(data, p, q);
    const CategoryRange cat = CategoryRangeOf(N);
    const double catTop = static_cast<double>(N + 1);
    double cMin = cat.min, cMax = cat.max, cStep = cat.step, cLogMin = cat.logMin, cLogMax = cat.logMax;
    double vMin = first.min, vMax = first.max, vStep = first.step, vLogMin = firstLog.logMin,
           vLogMax = firstLog.logMax;
    // The second pair's block: upper X then right Y, each minimum, maximum, step, then
    // the logarithmic candidates of upper X and right Y.
    double block[10];
    if (acrossX) {
        const double b[10] = {cat.min, cat.max, cat.step, second.min, second.max, second.step,
                              cat.logMin, cat.logMax, second.logMin, second.logMax};
        std::copy(b, b + 10, block);
    } else {
        const double b[10] = {second.min, second.max, second.step, cat.min, cat.max, cat.step,
                              second.logMin, second.logMax, cat.logMin, cat.logMax};
        std::copy(b, b + 10, block);
    }
    int made = 0;
    ChartServices& services = c.services;
    if (acrossX)
        made = services.GetNewAxisPropertyForBinaryAxis(&cMin, &cMax, &cStep, &vMin, &vMax, &vStep, &cLogMin, &cLogMax,
                                                        &vLogMin, &vLogMax, 0, catTop, first.actualMin, first.actualMax,
                                                        p, q, separate ? block : nullptr);
    else
        made = services.GetNewAxisPropertyForBinaryAxis(&vMin, &vMax, &vStep, &cMin, &cMax, &cStep, &vLogMin, &vLogMax,
                                                        &cLogMin, &cLogMax, first.actualMin, first.actualMax, 0, catTop,
                                                        p, q, separate ? block : nullptr);
    double v2Min = vMin, v2Max = vMax, v2Step = vStep;
    if (separate) {
        v2Min = acrossX ? block[3] : block[0];
        v2Max = acrossX ? block[4] : block[1];
        v2Step = acrossX ? block[5] : block[2];
    }
    (void)v2Step;
    AxisProperty* axes = TheCompleteCurrentAxis(c.services, made);
    if (BXVirtualDataBase* dv = c.chart.dataView) {
        const double xMin = acrossX ? cMin : vMin, xMax = acrossX ? cMax : vMax;
        const double yMin = acrossX ? vMin : cMin, yMax = acrossX ? vMax : cMax;
        dv->SetPlotMinMaxStepForVariables(xMin, yMin, 0, xMax, yMax, 1, xMin, yMin, 0, xMax, yMax, 1);
    }
    AxisPropertyItem* secondItem = axes ? (acrossX ? axes->GetRightYAxis() : axes->GetUpperXAxis()) : nullptr;
    AxisPropertyItem* firstItem = axes ? (acrossX ? axes->GetLeftYAxis() : axes->GetLowerXAxis()) : nullptr;
    if (axes && made == 2) {
        if (separate && secondItem) {
            secondItem->SetLabelState(1);
            secondItem->SetTitleState(1);
            secondItem->SetAxisState(1);
            secondItem->SetAxisTickType(kTicksOutward, kNoTicks);
        }
        SetTitleUnlessTheUsers(secondItem, separate ? "Selected Line Variables" : "Selected Variables");
        SetTitleUnlessTheUsers(firstItem, separate ? "Selected Area Variables" : "Selected Variables");
        if (!request.objectNames) {
            const char* name = view->GetPointerToVariableName(request.categoryVariable);
            SetTitleUnlessTheUsers(acrossX ? axes->GetLowerXAxis() : axes->GetLeftYAxis(), name);
            SetTitleUnlessTheUsers(acrossX ? axes->GetUpperXAxis() : axes->GetRightYAxis(), name);
        }
        if (acrossX) axes->GetLowerXAxis()->SetAxisLabelFontAngle(90);
    }
    if (request.objectNames) TitleTheCategoryAxesWithObjectNames(axes, acrossX);
    // The two worlds: the first pair (lower X, left Y) and the second value axis's pair.
    const WhichAxisAreWeGoingToDraw secondX = acrossX ? kLowerXAxis : kUpperXAxis;
    const WhichAxisAreWeGoingToDraw secondY = acrossX ? kRightYAxis : kLeftYAxis;
    auto pair = [&](int k) {
        const double a0 = k == 1 && separate ? v2Min : vMin, a1 = k == 1 && separate ? v2Max : vMax;
        if (acrossX)
            MakeAxisPairCurrent(c, port, axes, cMin, cMax, a0, a1, k == 1 && separate ? secondX : kLowerXAxis,
                                k == 1 && separate ? secondY : kLeftYAxis);
        else
            MakeAxisPairCurrent(c, port, axes, a0, a1, cMin, cMax, k == 1 && separate ? secondX : kLowerXAxis,
                                k == 1 && separate ? secondY : kLeftYAxis);
    };
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    pair(0);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    c.services.SetDelayedAxisLineProperties(port);
    const bool drawAxes = c.chart.axes2DDrawn != 0;
    const WhichAxisAreWeGoingToDraw secondSide = acrossX ? kRightYAxis : kUpperXAxis;
    if (axes) {
        BareCategoryAxes bare(axes, acrossX);
        AxisStatesKept states(axes);
        if (separate) {
            axes->SetHonorAxisItemsEvenWhenOFF(1);
            states.Only({kLowerXAxis, kLeftYAxis, acrossX ? kUpperXAxis : kRightYAxis});
            if (drawAxes) port->DrawXYAxis(axes);
            pair(1);
            if (states.Saved(secondSide)) {
                states.Only({secondSide});
                if (drawAxes) port->DrawXYAxis(axes);
            }
            states.Restore();
            pair(0);
        } else if (drawAxes) {
            port->DrawXYAxis(axes);
        }
    } else {
        const double xMin = acrossX ? cMin : vMin, xMax = acrossX ? cMax : vMax, xStep = acrossX ? cStep : vStep;
        const double yMin = acrossX ? vMin : cMin, yMax = acrossX ? vMax : cMax, yStep = acrossX ? vStep : cStep;
        if (drawAxes) port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        char categoryTitle[] = "Category", valueTitle[] = "Selected Variables";
        port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, categoryTitle, valueTitle);
    }
    TakeTheDefaultTextAfterTheAxes(port);
    if (screen)
        c.services.BuildAxisRectangles(port, acrossX ? cMin : vMin, acrossX ? vMin : cMin, acrossX ? cMax : vMax,
                               acrossX ? vMax : cMax);
    std::vector<double> at;
    if (!CategoryPositions(port, acrossX, cMin, cMax, vMin, vMax, N, &at)) {
        port->EndDrawing();
        return;
    }
    std::vector<char*> names[2];
    for (int k = 0; k < 2; k++)
        for (long s = 0; s < lists[k].count; s++) names[k].push_back(view->GetPointerToVariableName(lists[k].items[s]));
    double lowReach = UNDEFINED_VALUE, highReach = UNDEFINED_VALUE;
    DrawTheCategoryGridAndLabels(c, port, f, axes, acrossX, at, vMin, vMax, &lowReach, &highReach);
    if (axes && drawAxes) {
        port->SetPortTemporarilyIntoLinearMode();
        if (acrossX)
            c.services.DrawCategoryXTitle(port, nullptr, lowReach, highReach);
        else
            c.services.DrawCategoryYTitle(port, nullptr, lowReach, highReach);
        port->SwitchOffTeporaryLinearMode();
    }
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(N * (p + q), output);
    if (!hits) {
        port->EndDrawing();
        return;
    }
    SeriesHitListRelease release{c, hits};
    SeriesPassInput in[2];
    SeriesLookTables looks[2] = {tables[0].Look(), tables[1].Look()};
    for (int k = 0; k < 2; k++) {
        FillTheCategoryPassInput(&in[k], port, hits, &f, lists[k].count);
        in[k].firstEntry = k == 0 ? 0 : N * p;
        in[k].entryCount = N * lists[k].count;
        in[k].tables = &looks[k];
    }
    for (long j = 0; j < N; j++)
        if (ObjectParameters* o = f.objects[static_cast<size_t>(j)]) ClearBelongsToOutOfValueRangeBitOn(o);
    const SeriesPlotClip::Pair secondClip = !separate ? SeriesPlotClip::LowerXLeftY
                                            : acrossX ? SeriesPlotClip::LowerXRightY
                                                      : SeriesPlotClip::UpperXLeftY;
    for (int k = 0; k < 2; k++) {
        pair(k);
        SeriesPlotClip clip(c, port, axes, &in[k], k == 0 ? SeriesPlotClip::LowerXLeftY : secondClip);
        if (!clip.Plots()) continue;
        DrawTheCategorySeries(c, port, f, in[k], tables[k], tables[k].line, k == 0 ? 0 : p, lists[k].count, at, acrossX,
                              false);
    }
    if (axes && hits->HowMany() != N * (p + q)) SendCharMessage("@ double category line hit list count");
    pair(0);
    port->DrawDelayedAxesLines();
    const RGBColor selection = c.services.SeriesSelectionColour();
    RGBColor black{0, 0, 0};
    for (int k = 0; k < 2; k++) {
        pair(k);
        port->PenThickness(1, 1);
        port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
        DrawTheSeriesHalos(c, in[k]);
        port->RGBForeColor(&black);
        Rect barClip = in[k].hitRect;
        InsetRect(&barClip, 4, 4);
        DrawTheCategoryErrorBars(c, port, f, lists[k].items, k == 0 ? 0 : p, lists[k].count, at, acrossX, &barClip);
    }
    for (int k = 0; k < 2; k++) {
        pair(k);
        DrawTheSeriesMarkers(c, in[k]);
        DrawTheSeriesLabels(c, in[k]);
    }
    pair(0);
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    if (!c.chart.legendOn) {
        c.pass.legendDrawn[0] = c.pass.legendDrawn[1] = 0;
    } else {
        // The second list's legend in the chart's first box, the first list's in its second,
        // as the legend editors of the double-axis lines read them.
        for (int k = 1; k >= 0; k--) {
            const SeriesLegendPlace place = k == 0 ? SeriesLegendPlace{1, 2, 2} : SeriesLegendPlace{0, 1, 1};
            DrawTheSeriesLineLegend(c, port, lists[k].count, names[k].data(), tables[k].line, nullptr, false, &looks[k],
                                    &place);
        }
    }
    port->SwitchOffTeporaryLinearMode();
}

}  // namespace

void DrawTheDoubleCategoryChartInItsFrame(ChartContext& context, bool acrossX)
{
    CategoryTablesBackup first(DoubleCategoryTables(context, 0)), second(DoubleCategoryTables(context, 1));
    DrawTheChartInThePaneFrame(context, [acrossX](ChartContext& c, GraphicsPort* port) {
        DrawTheDoubleCategoryLineChart(c, port, acrossX);
    });
}


