// The box-and-whisker chart 135: one value variable summarised in the cells of two grouping
// variables (first-group major), drawn by the grouped box drawer with the first group's
// categories as its groups. This file builds the cells, finds the Y range of the style,
// asks for the axes and hands everything to the drawer, on screen and in print.
#include "charts/grouped/GroupedCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/grouped/BoxByGroupDrawer.h"
#include "charts/grouped/ThreePicks.h"
#include "charts/grouped/TwoGroupBoxRange.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <vector>

int TwoGroupBoxStyleOfType(int type)
{
    if (type <= 2) return 1;
    if (type <= 4) return 2;
    if (type == 14) return 7;
    if (type == 15) return 13;
    return type - 2;
}

TwoGroupBoxRange TwoGroupBoxYRange(const std::vector<BoxColumnSummary>& cells, int style, bool categoryLine,
                                   int whisk, int add, bool allPoints, double errorFactor)
{
    TwoGroupBoxRange out;
    double lo = UNDEFINED_VALUE, hi = -UNDEFINED_VALUE;
    for (const BoxColumnSummary& c : cells)
        if (c.m > 0) {
            lo = std::min(lo, c.minimum);
            hi = std::max(hi, c.maximum);
        }
    const int which = categoryLine ? 10 : style;
    if (which == 1 && whisk >= 2 && whisk <= 7) {
        for (size_t i = 0; i < cells.size(); i++) {
            double a = 0, b = 0;
            if (cells[i].m <= 0 || !BoxWhiskerEnds(cells[i].quantiles, whisk, &a, &b, nullptr)) {
                out.statisticsFailed = true;
                continue;
            }
            lo = std::min(lo, a);
            hi = std::max(hi, b);
            if (i == 0 && !allPoints && (whisk == 2 || whisk == 4 || whisk == 6)) {
                lo = a;
                hi = b;
            }
        }
    } else if (which == 11) {
        double a = UNDEFINED_VALUE, b = -UNDEFINED_VALUE;
        for (const BoxColumnSummary& c : cells)
            if (c.m > 1 && IsDefinedArrayValue(c.standardError)) {
                a = std::min(a, c.mean - 3 * c.standardError);
                b = std::max(b, c.mean + 3 * c.standardError);
            }
        if (a <= b) {
            lo = allPoints ? std::min(lo, a) : a;
            hi = allPoints ? std::max(hi, b) : b;
        }
    } else if (which == 3 || which == 7) {
        for (size_t i = 0; i < cells.size(); i++) {
            const BoxColumnSummary& c = cells[i];
            if (c.m <= 0) continue;
            double half = 0;
            if (add >= 2 && add <= 7) {
                const double spread = add == 3 ? c.standardDeviation : c.standardError;
                if (c.m < 2 || !IsDefinedArrayValue(spread) || !BoxErrorHalfLength(add, c.standardError,
                                                                                   c.standardDeviation, c.m, &half))
                    continue;
            }
            const double a = c.mean - errorFactor * half, b = c.mean + errorFactor * half;
            if (i == 0) {
                lo = a;
                hi = b;
            } else {
                lo = std::min(lo, a);
                hi = std::max(hi, b);
            }
        }
    } else if ((which >= 4 && which <= 6) || (which >= 8 && which <= 10)) {
        const int statistic = which <= 6 ? which : which - 4;   // 4 maxima, 5 minima, 6 medians
        double a = UNDEFINED_VALUE, b = -UNDEFINED_VALUE;
        for (const BoxColumnSummary& c : cells) {
            if (c.m <= 0) continue;
            const double v = statistic == 4 ? c.maximum : statistic == 5 ? c.minimum : c.quantiles.median;
            a = std::min(a, v);
            b = std::max(b, v);
        }
        if (a <= b) {
            lo = a;
            hi = b;
        }
    }
    if (which >= 3 && which <= 6 && lo <= hi && !out.statisticsFailed) {
        if (lo > 0 && hi > 0) lo = 0;
        if (lo < 0 && hi < 0) hi = 0;
    }
    if (lo > hi) lo = hi = 0;   // no cell had a value
    out.low = lo;
    out.high = hi;
    return out;
}


void DrawTheBoxChartByTwoGroups(ChartContext& context, GraphicsPort* port)
{
    ChartServices& services = context.services;
    const ChartOutput output = context.output;
    BXVirtualDataBase* view = context.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 2. The value variable and both grouping variables, all different.
    if (!ThreeDifferentPicks(context, port, screen)) return;
    const int32_t x = context.chart.picks[0], y = context.chart.picks[1], z = context.chart.picks[2];
    // 3. and 4.
    if (screen) services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const int type = services.GetPallettesPopupMenuValue(0);
    const int style = TwoGroupBoxStyleOfType(type);
    const bool categoryLine = type == 14;
    // 5. A value variable of dates, times or texts: the next pane message says so.
    int32_t value = x;
    if (view->DateOrTimeOrTextInSelectionList(&value, 1) && screen) *context.pass.paneProblemKind = 2;
    // 6. The cells; packed, each holding its own values alone, unless the rows' points are
    // drawn, which need the row behind each value. A redraw of unchanged data is lent the
    // packed split the view kept (its values are only read).
    const bool rowsDrawn = BoxByGroupDrawsTheRows(type, services.GetPallettesCheckBoxValue(1) != 0);
    int lent = 0;
    auto release = [view, &lent](DefinedDataArrays* set) { view->GiveBackAnArrayBuild(set, lent); };
    DefinedDataArrays* cells = rowsDrawn
                                   ? view->BuildDefinedDFPArraysSplitByVariables(x, y, z, context.chart.nameVariable)
                                   : view->BuildDefinedDFPArraysSplitByVariablesPackedToRead(x, y, z, &lent);
    if (!cells) return TellThePaneOnScreen(services, screen, PaneNoValidData, port);
    // 7.
    services.MoveThePortOntoTheChart(port, output);
    // 8. One unit per cell; the category line spans the categories pop-up 3 names.
    const long F = cells->GetNumberOfPseudoVariables(), S = cells->GetNumberOfCategories();
    const long C = cells->GetNumberOfDefinedVariables();
    const long n = cells->GetNumberOfDefinedObjects();
    double xMin = 1, xStep = 1;
    double xMax = static_cast<double>(C) + 1;
    // The category line's places, for the drawer: 1 one per second-group category, 2 one
    // per first-group category.
    const int linePlaces = !categoryLine ? 0 : services.GetPallettesPopupMenuValue(3) == 2 && F != 1 ? 1 : 2;
    if (categoryLine) xMax = static_cast<double>(linePlaces == 1 ? S : F) + 1;
    // 9. The Y range of the style.
    // A lent split holds the statistics an earlier drawing worked out of its values, which
    // have not changed since: failed when no cell had a value.
    bool failed = false;
    using Held = DefinedDataArrays::HeldStatistics;
    const Held held = lent ? cells->StatisticsHeld() : Held::None;
    if (style <= 11 && held != Held::None)
        failed = held == Held::ForNoVariable;
    else if (style <= 11 && cells->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(
                                0, DefinedDataArrays::Figures::MeanAndSpread) == 0)
        failed = true;
    double** arrays = cells->GetDefinedDFPArrays();
    // The cells' values and statistics, made once: the range reads their summaries and the
    // core draws them; a figure that reads no values besides its summary leaves the cells
    // unsorted.
    const std::vector<BoxColumnValues> columns =
        BoxColumnValuesOf(arrays, C, n, cells->GetMeanValues(), cells->GetStdErrorValues(),
                          cells->GetStdDeviationValues(),
                          TheValuesTheGroupedCellsRead(type, services.GetPallettesCheckBoxValue(0) != 0));
    std::vector<BoxColumnSummary> summaries;
    for (const BoxColumnValues& c : columns) summaries.push_back(c.summary);
    TwoGroupBoxRange range =
        TwoGroupBoxYRange(summaries, style, categoryLine, services.GetPallettesPopupMenuValue(1),
                          services.GetPallettesPopupMenuValue(2), services.GetPallettesCheckBoxValue(1) != 0,
                          context.window.boxWhiskerFactor);
    if (failed) {
        // The statistics could not be had: the data extent, as it stands.
        range = TwoGroupBoxYRange(summaries, 13, false, 1, 1, true, 1);
        range.statisticsFailed = true;
    } else if (style <= 11 && (style == 3 || style == 7) && (!cells->GetMeanValues() || !cells->GetStdErrorValues())) {
        range.statisticsFailed = true;
    }
    // 10. Rounded.
    double yMin = range.low, yMax = range.high, yStep = 0;
    AutoAxis axis;
    axis.get_autorange(range.low, range.high, &yMin, &yMax, &yStep);
    if (!(yStep > 0)) yStep = (yMax - yMin) / 10;
    // 11. and 12. The logarithmic extents and the axis description.
    double yl0 = UNDEFINED_VALUE, yl1 = -UNDEFINED_VALUE;
    for (const BoxColumnSummary& c : summaries) {
        if (c.m <= 0) continue;
        if (c.minimum > 0) yl0 = std::min(yl0, c.minimum);
        yl1 = std::max(yl1, c.maximum);
    }
    double xl0 = 1, xl1 = xMax;
    if (yl0 > yl1) yl0 = yl1 = 1;
    const double xLimit = xMax;
    const int axisMode = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xl0, &xl1,
                                                            &yl0, &yl1, 1, xLimit, range.low, range.high, 1, -1,
                                                            nullptr);
    // 13. The hit list: one entry per defined row.
    if (n <= 0) {
        release(cells);
        return;
    }
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(n, output);
    if (!hits) {
        release(cells);
        return;
    }
    // 14.
    if (range.statisticsFailed && screen) services.DrawViewerGraphPaneTips(PaneInsufficientDataForStatistics, port);
    // 15. The groups are named by the first group's categories (the arrays' pseudo-variable
    // names); the chart offers no proportional widths.
    if (!DrawTheBoxWhiskerByGroupEtc(context, port, xMin, xMax, yMin, yMax, xStep, yStep, "Helvetica",
                                        static_cast<BXFontStyle>(0), 10, services.CurrentAxis(),
                                        cells->GetTheObjectList(), arrays, cells->GetDefinedArrayIndex(),
                                        cells->GetDefinedObjectNames(), axisMode, hits, n, cells, nullptr, 0, F,
                                        linePlaces, columns))
        SendCharMessage("Plot failed");
    if (!screen) services.ReleaseTheChartHitList(hits);
    // 16.
    release(cells);
}


