// The cluster dendrogram (chart 31): the objects clustered by weighted pair-group averages
// over the chosen variables, drawn as a horizontal tree with the dissimilarity along X, one
// row per object, the names in a margin at the left and the markers between the names and
// the tree (ClusterDendrogram.h holds the arithmetic).
//
// The body in order: the picks and the variable list; the data (undefined values leave their
// object out or read as 0); the object count's bounds; the port on the chart; the matrix and
// the merges; the axes, tree, names and hit list; the marks on the objects; the legend; on
// screen, pane message 38 when objects were left out.
#include "charts/statcharts/StatisticsCharts.h"

#include "charts/common/ChartContext.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/statcharts/ClusterDendrogram.h"
#include "charts/statcharts/StatChartMarks.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/text/FontDescription.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/WeightedPairGroup.h"
#include "prefs/themes/ColorThemes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace cluster_diagram_chart {

using namespace cluster_dendrogram;

// The six colours of an axis item a colour theme sets: axis, major grid, minor grid, title,
// label, shadow (the theme's slots 0 to 5).
struct AxisColours {
    RGBColor c[6];
};
AxisColours ColoursOf(AxisPropertyItem* item)
{
    AxisColours a{};
    item->GetAxisColor(&a.c[0]);
    item->GetMajorColor(&a.c[1]);
    item->GetMinorColor(&a.c[2]);
    item->GetTitleColor(&a.c[3]);
    item->GetLabelColor(&a.c[4]);
    item->GetShadowColor(&a.c[5]);
    return a;
}
void PutColours(AxisPropertyItem* item, AxisColours a, const uint8_t* only)
{
    if (!only || only[0]) item->SetAxisColor(&a.c[0]);
    if (!only || only[1]) item->SetMajorColor(&a.c[1]);
    if (!only || only[2]) item->SetMinorColor(&a.c[2]);
    if (!only || only[3]) item->SetTitleColor(&a.c[3]);
    if (!only || only[4]) item->SetLabelColor(&a.c[4]);
    if (!only || only[5]) item->SetShadowColor(&a.c[5]);
}

ViewerColorThemeRecord* TheChartsTheme(ChartContext& ctx)
{
    if (ctx.window.colourTheme == -1) return nullptr;
    return ctx.services.GetPointerToColorThemeNo(ctx.window.colourTheme);
}

// The tree's settings: the chart's, or the viewer's defaults when the chart's lack a font
// or an axis item; null when neither is whole.
ClusterDiagramParameters* TheTreeSettings(ChartContext& ctx)
{
    for (ClusterDiagramParameters* p :
         {ctx.chart.cluster, ctx.services.GetPointerToViewersTheDefaultClusterDiagramProperties()})
        if (p && p->labelFont && p->axes && p->axes->HasAllFourItems()) return p;
    return nullptr;
}

// Axes, tree, names and hit list for the finished merges. Returns false when nothing was
// drawn (every merge at distance 0).
bool DrawTheClusterDiagram(ChartContext& ctx, const int32_t* keeps, const int32_t* absorbs,
                           const double* distances, long n, char** names, GraphicsPort* port,
                           ShortXYVectorWithDataPointer* hits, ObjectParameters** objects, const int32_t* rowsInView,
                           ChartOutput output)
{
    Layout tree;
    if (!LayOutTheTree(keeps, absorbs, distances, n, &tree)) return false;
    const double D = distances[tree.largest];
    if (std::fabs(D) < 1e-32) return false;
    const double N = static_cast<double>(n - 1);
    ClusterDiagramParameters* settings = TheTreeSettings(ctx);
    AxisProperty* axes = settings ? settings->axes : nullptr;

    // Ranges: automatic over 0 to 1.1 D, or the user's when it holds the tree.
    AutoAxis automatic;
    double xMin = 0, xMax = 1, xStep = 0.1;
    automatic.get_autorange(0, 1.1 * D, &xMin, &xMax, &xStep);
    port->World(xMin, -N / 25, xMax, N + N / 25);
    if (settings) port->SetFont(settings->labelFont);
    const bool markers = ctx.chart.clusterOptions[0] == 1;
    const int markerWidth = port->GetStringWidth(markers ? "AAAAAAAA" : "AAAA");
    int nameWidth = 0;
    const bool namesShown = settings && settings->labelFont->GetShown() == 1;
    if (namesShown && names)
        for (long i = 0; i < n; ++i)
            if (names[i]) nameWidth = std::max(nameWidth, port->GetStringWidth(names[i]));
    const int margin = markerWidth + nameWidth;

    double labelStart = xMin, labelStop = xMax;
    AxisPropertyItem* lower = axes ? axes->GetLowerXAxis() : nullptr;
    if (lower && lower->IsMinMaxStepDefinedByUser() &&
        UserRangeIsAccepted(lower->GetMin(), lower->GetMax(), lower->GetStep(), D)) {
        xMin = lower->GetMin();
        xMax = lower->GetMax();
        xStep = lower->GetStep();
        labelStart = lower->GetMinStart() > xMin && lower->GetMinStart() < xMax ? lower->GetMinStart() : xMin;
        labelStop = lower->GetMaxStop() > xMin && lower->GetMaxStop() < xMax ? lower->GetMaxStop() : xMax;
    }

    // The margin in world units, converted in the world the previous conversion set.
    double s = 0, w = 0;
    auto worldWidth = [&](int pixels) {
        int h = 0;
        port->GetIntegerCoorX(xMin, &h);
        double x = xMin;
        port->GetWorldCoorX(h + pixels, &x);
        return x - xMin;
    };
    for (int pass = 0; pass < 4; ++pass) {
        s = worldWidth(margin);
        w = worldWidth(markerWidth);
        port->World(xMin - s, -N / 25, xMax, N + N / 25);
    }

    // Rows: room below and above for the distance axes that are shown.
    const bool lowerShown = lower && lower->GetAxisState();
    const bool upperShown = axes && axes->GetUpperXAxis()->GetAxisState();
    const double F = lowerShown ? -N / 20 : 0;
    const double T = upperShown ? N + (N - F) / 20 : N;
    port->World(xMin - s, F - (T - F) / 25, xMax, T + (T - F) / 25);
    if (axes) {
        const char* title = DistanceTitle(ctx.chart.clusterOptions[1]);
        for (AxisPropertyItem* x : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) {
            x->SetMax(xMax, labelStop);
            x->SetMin(xMin, labelStart);
            x->SetStep(xStep);
            x->DrawGridToEdges(1);
            x->SetAxisTitle(const_cast<char*>(title));
        }
        for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
            y->SetMin(F);
            y->SetMax(T);
            y->SetStep(std::max(1.0, std::ceil((T - F) / 10)));
        }
        AxisPropertyItem* four[4] = {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(),
                                     axes->GetRightYAxis()};
        for (AxisPropertyItem* item : four) {
            item->SetAxisReverseFlag(0);
            item->SetAxisScale(kLinearAxisScale);
        }
        // The theme's axis colours for this drawing only.
        ViewerColorThemeRecord* theme = TheChartsTheme(ctx);
        AxisColours saved[4];
        for (int k = 0; k < 4; ++k) saved[k] = ColoursOf(four[k]);
        if (theme)
            for (AxisPropertyItem* item : four) {
                AxisColours t{};
                std::copy(theme->colours, theme->colours + 6, t.c);
                PutColours(item, t, theme->switches);
            }
        if (ctx.chart.axes2DDrawn) port->DrawXYAxis(axes);
        for (int k = 0; k < 4; ++k) PutColours(four[k], saved[k], nullptr);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
        if (output == ChartOutput::Screen && *ctx.pass.activeChart && ctx.output == ChartOutput::Screen)
            for (double y : {F, T}) {
                TextBoxStructure segment{};
                segment.type = 20;
                int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
                port->GetIntegerCoordinates(xMin, y, &h0, &v0);
                port->GetIntegerCoordinates(xMax, y, &h1, &v1);
                segment.cornerX[0] = segment.cornerX[3] = h0;
                segment.cornerY[0] = segment.cornerY[3] = v0;
                segment.cornerX[1] = segment.cornerX[2] = h1;
                segment.cornerY[1] = segment.cornerY[2] = v1;
                ctx.services.AxisDrawingMethodProvidesThisAxisRegion(&segment);
            }
    }

    // The tree.
    if (!tree.startFound) SendCharMessage("Bug 34&&");
    const int pen = settings ? settings->treeLineWidth : 1;
    port->PenThickness(pen, pen);
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(settings ? &settings->treeLineColour : &black);
    for (const Bracket& b : tree.brackets) {
        ThinnedPolyline line(port, nullptr);
        line.Add(0, static_cast<double>(b.lowRow));
        line.Add(b.distance, static_cast<double>(b.lowRow));
        line.Add(b.distance, static_cast<double>(b.highRow));
        line.Add(0, static_cast<double>(b.highRow));
    }

    // The names at the left edge, half a text below their rows.
    if (namesShown && names) {
        port->SetFont(settings->labelFont);
        ViewerColorThemeRecord* theme = TheChartsTheme(ctx);
        port->RGBForeColor(theme && theme->switches[4] ? &theme->colours[4] : settings->labelFont->GetColour());
        const int half = port->GetStringHeight("AA") / 2;
        for (long i = 0; i < n; ++i) {
            if (!names[i]) continue;
            port->PortMoveto(xMin - s, static_cast<double>(tree.rows[i]));
            port->Move(0, half);
            port->DrawCharStr(names[i]);
        }
    }

    // One hit entry per object, in the middle of the marker margin on its row.
    for (long i = 0; i < n; ++i) {
        int h = 0, vv = 0;
        port->GetIntegerCoordinates(-w / 2, static_cast<double>(tree.rows[i]), &h, &vv);
        if (!hits->AddNewPair(h, vv, static_cast<int32_t>(i), rowsInView ? rowsInView[i] : 0,
                              objects ? objects[i] : nullptr))
            SendCharMessage("Mem err could not add pair");
    }
    for (long m = 0; m < tree.undrawn; ++m) SendCharMessage("Not all nodes drawn probably duplicate max");
    port->PenThickness(1, 1);
    return true;
}

// Without markers the legend names the clustered variables, one a line.
void DrawTheVariablesLegend(ChartContext& ctx, GraphicsPort* port, char** variableNames, long count)
{
    ViewerStandardLegendProperty& legend = ctx.chart.standardLegend;
    longRect& rect = ctx.chart.legendRect[0];
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) return;
    rect.right = rect.left + 80;
    long width = 80, height = rect.bottom - rect.top, itemHeight = 0;
    DrawClusterVariablesHeaderPreProcess(count, variableNames, &width, &height, 500, 500, legend.fontName,
                                         static_cast<BXFontStyle>(legend.textStyle), legend.textSize, &rect,
                                         ctx.services.GetWindowPtr(), copy, &itemHeight);
    rect.right = rect.left + static_cast<int32_t>(width);
    rect.bottom = rect.top + static_cast<int32_t>(height);
    longRect shown = ShowTheLegendOnThePort(copy, rect, ctx.pass.globalOffset);
    RGBColor black{0, 0, 0};
    DrawClusterVariableHeader(count, variableNames, &shown, ctx.services.GetWindowPtr(), copy, &black, &legend);
    copy->EndDrawing();
    ctx.services.ForgetThePort(copy);
    delete copy;
    ctx.pass.legendDrawn[0] = 1;
}

void DrawTheClusterBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    // A drawing that ends early leaves no hit list of an earlier drawing behind.
    ctx.services.DiscardTheScreenHitList(output);
    if (ctx.chart.picks[0] == -1) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    long count = 0;
    long* list = ctx.services.GetViewerToolsSelectionList(0, &count);
    std::vector<int32_t> picks;
    if (list && count > 0) picks.assign(list, list + count);
    delete[] list;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (picks.empty()) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    if (view->DateOrTimeInSelectionList(picks.data(), static_cast<long>(picks.size()))) {
        *ctx.pass.paneProblemKind = 1;
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    // Undefined values leave their object out, or with check box 2 read as 0.
    const int mode = ctx.services.GetPallettesCheckBoxValue(2) == 1 ? 237 : 1;
    std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(
        nullptr, -1, picks.data(), static_cast<int>(picks.size()), mode, 1, ctx.chart.nameVariable));
    double** x = data ? data->GetDefinedDFPArrays() : nullptr;
    if (!x) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    const long n = data->GetNumberOfDefinedObjects(), p = data->GetNumberOfDefinedVariables();
    if (n > kMaximumObjects || n < 2) {
        if (screen)
            ctx.services.DrawViewerGraphPaneTips(
                n > kMaximumObjects ? PaneNoValidDataOrMoreThan1000 : PaneNoValidDataOrLessThan2, port);
        return;
    }
    ctx.services.MoveThePortOntoTheChart(port, output);
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(n, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};

    std::vector<double> cells;
    std::vector<double*> matrix;
    std::vector<int32_t> keeps, absorbs;
    std::vector<double> levels;
    try {
        cells.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0.0);
        matrix.resize(static_cast<size_t>(n));
        keeps.assign(static_cast<size_t>(n), 0);
        absorbs.assign(static_cast<size_t>(n), 0);
        levels.assign(static_cast<size_t>(n), 0.0);
    } catch (const std::bad_alloc&) {
        SendCharMessage("Mem err cluster diagram");
        return;
    }
    for (long i = 0; i < n; ++i) matrix[i] = cells.data() + i * n;
    if (ctx.services.GetPallettesCheckBoxValue(1) == 1) StandardDizeMatrix(x, n, p);
    FillTheDissimilarities(x, n, p, ctx.chart.clusterOptions[1], matrix.data());
    int32_t* pairs[2] = {keeps.data(), absorbs.data()};
    const int linked = WeightedPairGroupAverage(matrix.data(), pairs, levels.data(), n, 1);

    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), 1);
    in.objectMarkers = true;
    // The markers sit in the margin left of the distance axis: every entry is drawable.
    in.hitRect = Rect{-32767, -32767, 32767, 32767};
    if (linked) {
        port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
        if (DrawTheClusterDiagram(ctx, keeps.data(), absorbs.data(), levels.data(), n, data->GetDefinedObjectNames(),
                                  port, hits, data->GetTheObjectList(), data->GetDefinedArrayIndex(), output)) {
            DrawTheSelectionDiscsOfTheEntries(ctx, in);
            const RGBColor black{0, 0, 0};
            port->RGBForeColor(&black);
            if (ctx.chart.clusterOptions[0] == 1) DrawTheSeriesMarkers(ctx, in);
            DrawTheSeriesLabels(ctx, in);
        }
        const RGBColor black{0, 0, 0};
        port->RGBForeColor(&black);
        port->SetPortATSUMode(0);
        port->EndDrawing();
        port->SetPortTemporarilyIntoLinearMode();
        if (!ctx.chart.legendOn)
            ctx.pass.legendDrawn[0] = 0;
        else if (ctx.chart.clusterOptions[0] == 1)
            DrawTheSeriesLegendStep(ctx, in, nullptr, nullptr);
        else
            DrawTheVariablesLegend(ctx, port, data->GetDefinedVariableNames(), p);
        port->SwitchOffTeporaryLinearMode();
    }
    if (screen && n < view->GetTheNumberOfObjects())
        ctx.services.DrawViewerGraphPaneTips(PaneObjectsRemovedByCompaction, port);
}

}  // namespace cluster_diagram_chart

