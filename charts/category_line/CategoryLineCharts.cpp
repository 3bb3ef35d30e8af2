// The category line and scatter series (charts 97 to 100): every kept object is a category
// along one axis, and each series variable has one point per category on the value axis,
// its points joined by a line unless its line type is 25. 97 and 99 run the categories
// along X, 98 and 100 along Y; 97 and 98 draw with the scatter set of series tables, 99
// and 100 with the line set and offer breaks at missing values and the toolbar gradient.
//
// The body in order: picks and types checked; each series' own look; the categories
// (mode 227, at most 1,000, sorted or in data order); the value range over the series at
// those categories and the category range 0 .. N + 1; the axes with the category axes
// bare; the slots and each category's grid line, tick and label, then the category title;
// per series its points into the hit list (N per series, off the chart where the value is
// missing) and its line; the axis lines; halos of selected objects; error bars; markers;
// object labels; legend.
#include "charts/category_line/CategoryLineCharts.h"

#include "charts/category_line/CategoryCore.h"
#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/records/ChartTypeTable.h"

#include <algorithm>
#include <vector>

namespace {

enum CategoryLineBox { kCatObjectNames = 0, kCatSort = 1, kCatObjectMarkers = 2, kCatBreaks = 3, kCatGradient = 4 };

void DrawTheCategoryLineChart(ChartContext& c, GraphicsPort* port, bool acrossX)
{
    const ChartOutput output = c.output;
    if (!port || !c.chart.dataView) return;
    c.services.DiscardTheScreenHitList(output);
    BXVirtualDataBase* view = c.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    const int type = c.chart.chartType;
    const bool lineForm = type == bxLineCat_Y_Val_X_Cat_Line_ID || type == bxLineCat_X_Val_Y_Cat_Line_ID;
    auto box = [&c](int k) { return c.services.GetPallettesCheckBoxValue(k) == 1; };
    CategoryRequest request;
    request.objectNames = box(kCatObjectNames);
    request.sorting = box(kCatSort);
    request.categoryVariable = request.objectNames ? -1 : c.chart.picks[1];
    request.sortVariable = c.chart.picks[2];
    const bool objectMarkers = box(kCatObjectMarkers);
    const bool breaks = lineForm && box(kCatBreaks);
    const bool gradient = lineForm && box(kCatGradient);
    if (c.chart.picks[0] < 0 || (c.chart.picks[1] < 0 && !request.objectNames)) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    if (screen) c.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    ChartSelectionList list(c.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(c.services, screen, PaneInsufficientSelections, port);
    const long H = list.count;
    std::vector<int32_t> series(list.items, list.items + H);
    if (view->DoWeHaveIncompatibleVariablesTypesInSelectionList(series.data(), H)) {
        if (screen) {
            *c.pass.paneProblemKind = 10;
            *c.pass.paneProblemSlot = 0;
            c.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    // Each series' own look, then the gradient's colours and the chart's pen over it.
    const CategorySeriesTables t = CategoryTablesOf(c, lineForm);
    for (long s = 0; s < H; s++)
        view->FillInIfAppropriateTheVariablesGraphicProperties(list.items[s], s % 256, t.width, t.type, t.line, nullptr,
                                                               t.marker, nullptr, nullptr, t.number, t.size, nullptr);
    RGBColor colours[256];
    for (int i = 0; i < 256; i++) colours[i] = t.line[i];
    if (gradient) {
        // The gradient holds at most 255 colours; slots beyond take its last.
        const long sampled = std::min<long>(H, 255);
        if (const RGBColor* g = c.services.GetPointerToViewersZmapColorPaletteManipulatedToN(H))
            for (int i = 0; i < 256; i++) colours[i] = g[std::min<long>(i, sampled - 1)];
        for (int i = 0; i < 256; i++) {
            t.width[i] = static_cast<uint8_t>(c.chart.frameLineThickness);
            t.type[i] = static_cast<uint8_t>(c.chart.frameLineType);
        }
    }
    CategoryFormation f;
    if (!FormTheCategories(c, port, series, request, &f)) return;
    c.services.MoveThePortOntoTheChart(port, output);
    // With no series value at any category there is no value axis to draw.
    if (!CategoryValuesExist(f, 0, H)) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    const long N = f.categories;
    // Ranges: the values over every series; the categories 0 .. N + 1 with the automatic
    // axis's step.
    SeriesArrayRange values;
    RangeOverTheArrays(f.data.get(), 0, H, &values);
    const double catTop = static_cast<double>(N + 1);
    CategoryRange cat = CategoryRangeOf(N);
    const double catMin = cat.min, catMax = cat.max, catStep = cat.step, catLogMin = cat.logMin,
                 catLogMax = cat.logMax;
    SeriesChartRanges r;
    if (acrossX)
        r = {catMin, catMax, catStep, values.min, values.max, values.step, catLogMin, catLogMax, values.logMin,
             values.logMax, 0, catTop, values.actualMin, values.actualMax, 0, values.positive, 0};
    else
        r = {values.min, values.max, values.step, catMin, catMax, catStep, values.logMin, values.logMax, catLogMin,
             catLogMax, values.actualMin, values.actualMax, 0, catTop, values.positive, 0, 0};
    AskForTheSeriesChartAxes(c, H, port, true, &r);
    AxisProperty* axes = TheCompleteCurrentAxis(c.services, r.axisMade);
    const double cMin = acrossX ? r.xMin : r.yMin, cMax = acrossX ? r.xMax : r.yMax;
    const double vMin = acrossX ? r.yMin : r.xMin, vMax = acrossX ? r.yMax : r.xMax;
    if (request.objectNames) TitleTheCategoryAxesWithObjectNames(axes, acrossX);
    {
        BareCategoryAxes bare(axes, acrossX);
        char categoryTitle[] = "Category", valueTitle[] = "Selected Variables";
        c.services.SetUpTheSeriesChartWorld(port, r, axes, output, acrossX ? categoryTitle : valueTitle,
                                            acrossX ? valueTitle : categoryTitle);
    }
    std::vector<double> at;
    if (!CategoryPositions(port, acrossX, cMin, cMax, vMin, vMax, N, &at)) return;
    std::vector<char*> names(static_cast<size_t>(H));
    for (long s = 0; s < H; s++) names[static_cast<size_t>(s)] = view->GetPointerToVariableName(list.items[s]);
    double lowReach = UNDEFINED_VALUE, highReach = UNDEFINED_VALUE;
    DrawTheCategoryGridAndLabels(c, port, f, axes, acrossX, at, vMin, vMax, &lowReach, &highReach);
    if (axes && c.chart.axes2DDrawn) {
        port->SetPortTemporarilyIntoLinearMode();
        if (acrossX)
            c.services.DrawCategoryXTitle(port, nullptr, lowReach, highReach);
        else
            c.services.DrawCategoryYTitle(port, nullptr, lowReach, highReach);
        port->SwitchOffTeporaryLinearMode();
    }
    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(N * H, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    SeriesPassInput in;
    FillTheCategoryPassInput(&in, port, hits, &f, H);
    in.objectMarkers = objectMarkers;
    const SeriesLookTables look = t.Look();
    in.tables = &look;
    if (SeriesPlotClip plotClip(c, port, axes, &in); plotClip.Plots()) {
        for (long p = 0; p < N; p++)
            if (ObjectParameters* o = f.objects[static_cast<size_t>(p)]) ClearBelongsToOutOfValueRangeBitOn(o);
        DrawTheCategorySeries(c, port, f, in, t, colours, 0, H, at, acrossX, breaks);
        if (hits->HowMany() != N * H) SendCharMessage("@ category line hit list count");
        plotClip.Unclip();
    }
    port->DrawDelayedAxesLines();
    port->PenThickness(1, 1);
    DrawTheSelectionHalos(c, in);
    Rect barClip = in.hitRect;
    InsetRect(&barClip, 4, 4);
    DrawTheCategoryErrorBars(c, port, f, list.items, 0, H, at, acrossX, &barClip);
    DrawTheSeriesMarkers(c, in);
    DrawTheSeriesLabels(c, in);
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
    DrawTheSeriesLegendStep(c, in, names.data(), colours, &look);
    port->SwitchOffTeporaryLinearMode();
}

// The line form (99 and 100) draws with the line set of series tables, the scatter form with
// the scatter set; the set comes back on every exit.
bool TheLineForm(const ChartContext& c)
{
    return c.chart.chartType == bxLineCat_Y_Val_X_Cat_Line_ID || c.chart.chartType == bxLineCat_X_Val_Y_Cat_Line_ID;
}

}  // namespace

void DrawTheCategoryLineChartInItsFrame(ChartContext& context, bool acrossX)
{
    CategoryTablesBackup backup(CategoryTablesOf(context, TheLineForm(context)));
    DrawTheChartInThePaneFrame(context,
                               [acrossX](ChartContext& c, GraphicsPort* port) { DrawTheCategoryLineChart(c, port, acrossX); });
}


