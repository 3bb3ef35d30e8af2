// The drawers of the box-and-whisker charts on screen and in print: chart 41 draws the
// variables of list 0 in the user's order, their own fills in the box tables (put back
// afterwards), the Y range by form, the axis description, and the core of
// BoxWhiskerChart.cpp; chart 84 does the same over the variables split by the groups of a
// grouping variable, keeps the variables' fills in its tables and hands the columns to the
// grouped box core.
#include "charts/distribution/BoxWhiskerCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartContextArrays.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/BoxChartFillBackup.h"
#include "charts/distribution/BoxFigures.h"
#include "charts/distribution/ListZeroVariables.h"
#include "charts/grouped/BoxByGroupDrawer.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

// Error bars get this much room in the Y range, so their caps stay inside the frame.
constexpr double kBoxChartErrorRangeFactor = 1.1;

namespace {

// chartId 41 or 84.
void DrawTheBoxWhiskerChart(ChartContext& c, GraphicsPort* port, int chartId)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    const bool byGroup = chartId == 84;
    // 1. Chart 41's box tables come back as they were, however the drawing ends; chart 84
    // keeps the variables' own fills in them.
    std::optional<BoxChartFillBackup> backup;
    if (!byGroup) backup.emplace(c.chart);
    // 2. A variable (and for chart 84 a different grouping variable) must be picked.
    if (c.chart.picks[0] == -1 || (byGroup && c.chart.picks[1] == -1)) return TellThePaneOnScreen(services, screen, PaneInsufficientSelections, port);
    if (byGroup && c.chart.picks[0] == c.chart.picks[1]) return TellThePaneOnScreen(services, screen, PaneSelectionsMustDiffer, port);
    if (screen) services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const int type = services.GetPallettesPopupMenuValue(0);
    int form = BoxChartFormOfType(type);
    // Chart 84's by-group line form takes form 7's statistics and range; the grouped core
    // draws it as a line.
    const int lineForm = byGroup && form == 12 ? 1 : 0;
    if (lineForm) form = 7;
    // 3. The variables of list 0, numeric only, in the user's order.
    long length = 0;
    std::vector<int32_t> ids;
    long* list = TheVariablesOfListZero(services, port, screen, &length, &ids);
    if (!list) return;
    if (view->DateOrTimeOrTextInSelectionList(ids.data(), length)) {
        delete[] list;
        if (screen) {
            *c.pass.paneProblemKind = 2;
            services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        }
        return;
    }
    services.TryToReorderBoxVariablesAccordingToUsersWishes(list, length);
    for (long i = 0; i < length; i++) ids[static_cast<size_t>(i)] = static_cast<int32_t>(list[i]);
    // 4. Plain arrays of the listed variables, undefined values kept; for chart 84 split by
    // the categories of the grouping variable.
    DefinedDataArrays* data = nullptr;
    int lent = 0;
    std::optional<ChartContextArraysToRead> read;
    auto release = [view, &lent, &read](DefinedDataArrays* set) {
        if (!read) view->GiveBackAnArrayBuild(set, lent);
    };
    if (byGroup) {
        // Without the rows' points the figures read each cell's values alone, in row order:
        // the packed split holds only those, and a redraw of unchanged data is lent the split
        // the view kept instead of splitting again (its values are only read).
        if (BoxByGroupDrawsTheRows(type, services.GetPallettesCheckBoxValue(1) != 0))
            data = view->BuildDefinedDFPArraysSplitByVariable(ids.data(), length, c.chart.picks[1], c.chart.nameVariable);
        else
            data = view->BuildDefinedDFPArraysSplitByVariablePackedToRead(ids.data(), length, c.chart.picks[1], -1, &lent);
        if (!data && screen) services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    } else {
        // The chart only reads its values: a redraw of unchanged data reads the set the view
        // keeps instead of a copy.
        read.emplace(c, ids.data(), static_cast<int>(length), port, 0);
        data = read->Get();
        lent = read->Lent() ? 1 : 0;
    }
    if (!data) {
        delete[] list;
        return;
    }
    // 5. The variables' own fills.
    for (long j = 0; j < length; j++)
        view->FillInIfAppropriateTheVariablesGraphicProperties(
            list[j], j, nullptr, nullptr, nullptr, c.chart.boxColour, nullptr,
            reinterpret_cast<uint16_t*>(c.chart.boxFillPattern), c.chart.boxByte, nullptr, nullptr, nullptr);
    // 6.
    services.MoveThePortOntoTheChart(port, output);
    // 7. The Y range by form.
    const long k = data->GetNumberOfDefinedVariables();
    const long n = data->GetNumberOfDefinedObjects();
    // A lent set (or chart 84's split) holds the statistics an earlier drawing worked out of
    // its values, which have not changed since; they are worked out again unless every
    // variable (or cell) has them.
    const bool statisticsKept =
        lent && data->StatisticsHeld() == DefinedDataArrays::HeldStatistics::ForEveryVariable;
    constexpr auto figures = DefinedDataArrays::Figures::MeanAndSpread;
    bool failed = !statisticsKept && data->CalculateUnivariateStatistics(0, figures) == 0;
    if (failed) data->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0, figures);
    double** arrays = data->GetDefinedDFPArrays();
    // The columns' sorted values and statistics, made once: the range reads their summaries
    // and the core draws them. Chart 41's box without the mean marker reads only its
    // outliers of the values; chart 84's cells are read as the grouped core reads them (its
    // outliers walk the rows, its diamonds pool the split's own arrays).
    BoxValuesKept kept = BoxValuesKept::All;
    const bool meanMarker = services.GetPallettesCheckBoxValue(0) != 0;
    if (byGroup)
        kept = TheValuesTheGroupedCellsRead(type, meanMarker);
    else if (form == 1 && !meanMarker)
        kept = BoxValuesKept::Outliers;
    const std::vector<BoxColumnValues> cells =
        BoxColumnValuesOf(arrays, k, n, data->GetMeanValues(), data->GetStdErrorValues(), data->GetStdDeviationValues(),
                          kept, services.GetPallettesPopupMenuValue(1));
    std::vector<BoxColumnSummary> columns;
    for (const BoxColumnValues& cell : cells) columns.push_back(cell.summary);
    // The diamonds are sized by the pooled deviation, which the range must hold as well: of
    // all the columns, or by group of the cells of each group (the columns are the groups'
    // cells, the categories' count of them a group), as the drawer by group pools them.
    std::vector<double> pooled(columns.size(), UNDEFINED_VALUE), tOf(columns.size(), UNDEFINED_VALUE);
    if (form == 11) {
        std::vector<long> counts;
        for (const BoxColumnSummary& c : columns) counts.push_back(c.m);
        const long S = byGroup ? data->GetNumberOfCategories() : k;
        if (S > 0 && arrays)
            for (long first = 0; first + S <= k; first += S) {
                double sd = UNDEFINED_VALUE, t = UNDEFINED_VALUE;
                std::vector<long> groupCounts(counts.begin() + first, counts.begin() + first + S);
                BoxDiamondSpread(arrays + first, S, n, groupCounts, &sd, &t);
                std::fill(pooled.begin() + first, pooled.begin() + first + S, sd);
                std::fill(tOf.begin() + first, tOf.begin() + first + S, t);
            }
    }
    double low = 0, high = 1;
    if (!BoxChartYRange(columns, form, services.GetPallettesPopupMenuValue(1), services.GetPallettesPopupMenuValue(2),
                        services.GetPallettesCheckBoxValue(1) != 0, kBoxChartErrorRangeFactor, &low, &high, pooled, tOf))
        failed = true;
    // 8. and 9. Rounded Y, one X unit per column.
    double yMin = low, yMax = high, yStep = 0;
    AutoAxis axis;
    axis.get_autorange(low, high, &yMin, &yMax, &yStep);
    if (!(yStep > 0)) yStep = (yMax - yMin) / 10;
    double xMin = 1, xMax = static_cast<double>(k) + 1, xStep = 1;
    // The line form's places, for the drawer: 1 one per category, 2 one per variable.
    int linePlaces = 0;
    if (byGroup) {
        const long categories = data->GetNumberOfCategories();
        if (lineForm) {
            linePlaces = BoxByGroupLayout(type, services.GetPallettesPopupMenuValue(3), length) == 1 ? 1 : 2;
            xMax = static_cast<double>(linePlaces == 1 ? categories : length) + 1;
        }
        if (screen && *c.pass.activeChart) *c.pass.boxByGroupCategories = static_cast<int32_t>(categories);
    }
    const double xLimit = xMax;
    // 10. The axis description.
    double xl0 = 0, xl1 = 0, yl0 = 0, yl1 = 0;
    GetPolishedMinMaxValuesForLogScale(xMin, xMax, low, high, &xl0, &xl1, &yl0, &yl1);
    const int axisMode = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xl0, &xl1,
                                                            &yl0, &yl1, 1, xLimit, low, high,
                                                            length, -1, nullptr);
    // 11. The hit list; nothing is drawn without objects.
    if (n <= 0) {
        release(data);
        delete[] list;
        return;
    }
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(n, output);
    // 12.
    if (failed && screen) services.DrawViewerGraphPaneTips(PaneInsufficientDataForStatistics, port);
    // 13.
    const int drawn =
        byGroup ? DrawTheBoxWhiskerByGroupEtc(c, port, xMin, xMax, yMin, yMax, xStep, yStep, "Helvetica",
                                                 static_cast<BXFontStyle>(0), 10, services.CurrentAxis(),
                                                 data->GetTheObjectList(), arrays, data->GetDefinedArrayIndex(),
                                                 data->GetDefinedObjectNames(), axisMode, hits, n, data, list,
                                                 length <= 1 ? 1 : 0, length, linePlaces, cells)
                : DrawTheBoxWhiskerEtc(c, port, xMin, xMax, yMin, yMax, xStep, yStep, "Helvetica",
                                          static_cast<BXFontStyle>(0), 10, services.CurrentAxis(),
                                          data->GetTheObjectList(), arrays, data->GetDefinedArrayIndex(),
                                          data->GetDefinedObjectNames(), axisMode, hits, n, data, list, cells);
    if (!drawn) SendCharMessage("Plot failed");
    if (!screen) services.ReleaseTheChartHitList(hits);
    release(data);
    delete[] list;
}

}  // namespace

// The chart in the pane's frame its context's output chooses (the screen's or the print's).
void DrawTheBoxWhiskerChartInItsFrame(ChartContext& context, int chartId)
{
    DrawTheChartInThePaneFrame(context,
                               [chartId](ChartContext& c, GraphicsPort* port) { DrawTheBoxWhiskerChart(c, port, chartId); });
}


