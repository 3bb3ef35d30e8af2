// The 3-D pie chart (120): one tilted, extruded pie for each variable of list 0, all over
// the same objects, in a grid of cells over the chart's pane, each titled with its
// variable; a legend of the objects beside them.
//
// One drawing, on screen and for output alike: the pie-axis record patched for the colour
// theme; the data (rows where every pie variable is defined, in the user's object order, at
// most 101 objects, the first variable non-negative with a positive sum); the grid
// ("Pie#:" columns, cells shrunk by the spacing share when there is more than one pie); the
// pies; on the active chart a pending rubber band first changes the selection of the
// objects whose slices it meets in any pie, and the pies are then drawn once with the new
// selection; the legend.
//
// Output drawings (print, picture, PDF, copy) keep the viewer's state as the screen left
// it: a scratch hit list, the rubber band neither applied nor cleared, no hit regions, and
// scratch copies of the manual labels, their port and the label records.
#include "charts/business/Pie3DChart.h"

#include "charts/business/Pie3DRenderers.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/pie/PieGridLayout.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr long kMost3DPieObjects = 101;
constexpr long kMost3DDonutObjects = 50;

// The three charts of one drawing: the pie (120), the donut and the categorical pie's
// print, which differ in the renderer, the palette items read, the title record and the
// legend.
enum class Pie3DKind { Pie, Donut, CategoricalPrint };

void OfferTheEllipseRegion(ChartServices& services, const longRect& e)
{
    OfferThePieGridRegion(services, 18, e.left, e.top, e.right, e.bottom);
}

void DrawThe3DPies(ChartContext& ctx, Pie3DKind kind = Pie3DKind::Pie)
{
    ChartServices& v = ctx.services;
    GraphicsPort* port = ctx.port;
    const ChartOutput output = ctx.output;
    const bool pie = kind == Pie3DKind::Pie, donut = kind == Pie3DKind::Donut;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    v.DiscardTheScreenHitList(output);
    const bool screen = output == ChartOutput::Screen;
    const bool active = *ctx.pass.activeChart != 0;
    if (!v.ChartVariablesAreChosen(ctx.chart.picks, 1, output, port)) return;
    const double tilt = v.GetPallettesSliderValue(2), heightRatio = v.GetPallettesSliderValue(3);
    const double hole = donut ? v.GetPallettesSliderValue(4) / 100 : 0;
    const long most = donut ? kMost3DDonutObjects : kMost3DPieObjects;

    // Pie variables: list 0; a date or time variable among them leaves no list.
    bool dateOrTime = false;
    std::vector<int32_t> variables = ThePieGridVariables(v, view, &dateOrTime);
    const long k = static_cast<long>(variables.size());
    DefinedDataArrays* data =
        variables.empty() ? nullptr
                          : view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), k, 1, 1, ctx.chart.nameVariable);
    if (screen) v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    v.OrderTheObjectsByTheNameOrder(data);
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    if (!ThePieGridObjectsFit(v, port, screen, n, most)) {
        delete data;
        return;
    }
    const int32_t* definedRows = data->GetDefinedArrayIndex();
    double** values = data->GetDefinedDFPArrays();
    if (!definedRows || !values) {
        delete data;
        return;
    }
    v.MoveThePortOntoTheChart(port, output);
    char** names = data->GetDefinedObjectNames();
    ObjectParameters** objects = data->GetTheObjectList();
    char** variableNames = data->GetDefinedVariableNames();
    std::vector<long> rows(definedRows, definedRows + n);
    if (screen) v.CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(rows.data(), n);

    // Only the first variable must give a pie; the others draw by their magnitudes.
    if (!TheValuesMakeAPie(values[0], n)) {
        delete data;
        if (screen) v.DrawViewerGraphPaneTips(PaneNoValidDataForPie, port);
        return;
    }

    std::vector<double> explosions = ThePieExplosions(v, ctx, rows);

    const int objectColours = v.GetPallettesCheckBoxValue(0);
    const int titles = v.GetPallettesCheckBoxValue(1);
    const int unicolor = v.GetPallettesCheckBoxValue(2);
    const int labelKind = v.GetPallettesPopupMenuValue(1);
    // The donut reads no legend kind and the categorical print takes "Show:" as its pies
    // per row; neither places labels by hand.
    const int show = pie ? v.GetPallettesPopupMenuValue(2) : 3;
    const int sizeKind = k == 1 ? 0 : std::max(0, v.GetPallettesPopupMenuValue(0) - 1);
    const int perRow = v.GetPallettesPopupMenuValue(kind == Pie3DKind::CategoricalPrint ? 2 : 3);
    const double spacing = v.GetPallettesSliderValue(1);
    const int manualLabels = pie ? v.GetPallettesCheckBoxValue(3) : 0;
    if (manualLabels && screen) v.ThePieLabelsOverhang();
    const bool legendValues = show != 3 && k == 1;
    // The donut and the categorical pie take the chart's own title record, not the themed copy.
    PieAxisLineAndFontProperty* titles3D = pie ? v.PieAxisForTheme() : &ctx.mirrors.pieAxis;
    BXNumericFormat format = 0;
    unsigned decimals = 2;

    std::vector<RGBColor> colours = ThePieSliceColours(ctx, objectColours, n, objects);
    RGBColor black{0, 0, 0}, labelColour{0xFFFF, 0xFFFF, 0xFFFF};
    RGBColor selection = v.SelectedObjectColour();
    ShortXYVectorWithDataPointer* hits = nullptr;
    bool piesDrawn = false;
    if (names && objects) hits = v.TheChartHitList(n * k, output);
    if (hits) {
        const PieGlyphTotals totals = ThePieGlyphTotals(values, k, n, true);
        const double largest = totals.largest, smallestPositive = totals.smallestPositive;
        const PieGridCells grid = LayOutThePieGrid(ctx, k, std::clamp<long>(perRow, 1, k), spacing, false);
        if (screen && active)
            for (long i = 0; i < n; i++)
                if (objects[i]) ClearChangeFlag(objects[i]);

        // The manual-label state: the viewer's on screen, scratch copies in output. The
        // active chart's list is renewed once, so every pie keeps its labels; the port copy
        // follows each pie.
        const PieGridLabelState labels(ctx, screen, 1);
        longRect noBand{-1, -1, -1, -1};
        longRect* band = screen && active ? ctx.click.rect : &noBand;
        const long viewObjects = donut ? 0 : view->GetTheNumberOfObjects();
        const int32_t gx = screen ? ctx.pass.globalOffset[0] : 0, gy = screen ? ctx.pass.globalOffset[1] : 0;

        auto runThePies = [&](bool firstRun) {
            bool applied = false;
            if (active && !donut) RenewTheManualPieLabelState(labels.list, nullptr, port);
            for (long j = 0; j < k; j++) {
                MoveThePortOnto(port, grid.cells[static_cast<size_t>(j)], grid.exact[static_cast<size_t>(j)], gx, gy);
                view->GetDFPFormatForVariable(variables[static_cast<size_t>(j)], &format, &decimals);
                longRect cell = grid.cells[static_cast<size_t>(j)];
                longRect ellipse{0, 0, 0, 0};
                int ran = 0;
                if (donut)
                    DrawSimple3DDonutChartNew(variableNames ? variableNames[j] : "", titles, n, names, values[j],
                                              explosions.data(), objects, colours.data(), nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, &selection, nullptr, &labelColour, 0,
                                              0, &cell, v.GetWindowPtr(), port, 0, 0, labelKind, 0, k > 1 ? 1 : 0,
                                              j == k - 1 ? 1 : 0, active ? 1 : 0, 1, band, &ran,
                                              *ctx.click.removeFromSelection, *ctx.click.addToSelection, hits,
                                              rows.data(), smallestPositive, largest, sizeKind, titles3D, format,
                                              decimals, &ellipse, tilt, heightRatio, unicolor, hole);
                else
                    DrawSimple3DPieChartNew(variableNames ? variableNames[j] : "", titles, n, names, values[j],
                                            explosions.data(), objects, colours.data(), nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, &selection, nullptr, &labelColour, 0, 0,
                                            &cell, v.GetWindowPtr(), port, 0, 0, labelKind, 0, k > 1 ? 1 : 0,
                                            j == k - 1 ? 1 : 0, active ? 1 : 0, 1, band, &ran,
                                            *ctx.click.removeFromSelection, *ctx.click.addToSelection, hits, rows.data(),
                                            smallestPositive, largest, sizeKind, titles3D, format, decimals, &ellipse,
                                            tilt, heightRatio, unicolor, manualLabels, labels.list, labels.port,
                                            labels.bounds, labels.offsets, viewObjects);
                // The port copy holds the world of the pie drawn last, as the label dragging reads it.
                if (active && !donut) {
                    delete *labels.port;
                    *labels.port = new (std::nothrow) GraphicsPort(port);
                }
                ::RGBForeColor(&black);
                if (!firstRun) continue;
                applied = applied || ran;
                if (screen && active) OfferTheEllipseRegion(v, ellipse);
            }
            return applied;
        };
        const bool changed = runThePies(true);
        if (screen && active) *ctx.click.rect = longRect{-1, -1, -1, -1};
        if (changed) {
            *ctx.pass.delayedActionRequest |= 2;
            // The pass that applied the band drew nothing and left entries: start afresh.
            v.ReleaseTheChartHitList(hits);
            hits = v.TheChartHitList(n * k, output);
            if (hits) runThePies(false);
        }
        piesDrawn = true;
        if (hits) v.ReleaseTheChartHitList(hits);
    }

    // The legend of the objects; shown only when one was drawn.
    ctx.pass.legendDrawn[0] = 0;
    if (names && objects && ctx.chart.legendOn) {
        PieGridLegendEntries legend;
        if (MakeThePieGridLegendEntries(v, n, names, values[0], legendValues, show, piesDrawn, format, decimals, true,
                                        &legend)) {
            std::vector<char*>& entries = legend.entries;
            ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
            longRect& box = ctx.chart.legendRect[0];
            box.right = box.left + 80;
            if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
                longRect shown = SizeAndShowTheSwatchLegend(ctx, copy, n, entries.data(), 0, 0, 500, screen);
                DrawPieHistHeader(n, entries.data(), colours.data(), nullptr, nullptr,
                                  pie ? v.GetPointerToLegendItemOutlineColorForPieObject(unicolor)
                                      : v.GetPointerToLegendItemOutlineColor(),
                                  -1, &shown,
                                  v.GetWindowPtr(), copy, &look, 1);
                copy->EndDrawing();
                v.ForgetThePort(copy);
                delete copy;
                ctx.pass.legendDrawn[0] = 1;
            }
        }
    }
    delete data;
}

}  // namespace

// ---- the drawing loop's entries, the drawers and the page prints

void DrawThe3DPiesInItsFrame(ChartContext& context)
{
    context.services.CreatePieAxisPatchedForColorTheme();
    ChartPaneFrame frame(context);
    if (context.output != ChartOutput::Screen || frame.Drawable()) DrawThe3DPies(context);
}

// The 3-D donut and the categorical pie: drawers that no chart type reaches. The donut draws
// one donut per variable as the pie chart draws its pies; the categorical pie shows on
// screen only that it cannot draw, and prints pies of its variables' values.
void NewDrawBasic3DDonutDiagramEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &NewDrawBasic3DDonutDiagram, "@ ent 3d donut");
}

void NewDrawBasic3DDonutDiagram(ChartContext& context)
{
    ChartPaneFrame frame(context);
    if (frame.Drawable()) DrawThe3DPies(context, Pie3DKind::Donut);
}

void NewDrawBasic3DDonutDiagramPrintOrPict(ChartContext& context)
{
    ChartPaneFrame frame(context);
    DrawThe3DPies(context, Pie3DKind::Donut);
}

void PrintPage3DDonutChartObjects(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawBasic3DDonutDiagramPrintOrPict);
}

void NewDrawBasic3DCategoricalPieDiagramEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &NewDrawBasic3DCategoricalPieDiagram, "@ ent 3d categorical pie");
}

void NewDrawBasic3DCategoricalPieDiagram(ChartContext& context)
{
    ChartServices& v = context.services;
    ChartPaneFrame frame(context);
    GraphicsPort* port = frame.Port();
    if (!frame.Drawable()) return;
    if (!v.ChartVariablesAreChosen(context.chart.picks, 1, ChartOutput::Screen, port)) return;
    (void)v.GetPallettesSliderValue(2);
    (void)v.GetPallettesSliderValue(3);
    bool dateOrTime = false;
    std::vector<int32_t> variables = ThePieGridVariables(v, context.chart.dataView, &dateOrTime);
    if (dateOrTime) *context.pass.paneProblemKind = 1;
    long found = 0;
    DefinedTextListAndOccurence** lists =
        variables.empty() ? nullptr
                          : context.chart.dataView->BuildDefinedTextListAndOccurenceListForAllSelected(
                                variables.data(), static_cast<long>(variables.size()), &found);
    v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    v.DrawViewerGraphPaneTips(PaneTooManyPointsForPie, port);
    for (long j = 0; lists && j < found; j++) delete lists[j];
    delete[] lists;
}

void NewDrawBasic3DCategoricalPieDiagramPrintOrPict(ChartContext& context)
{
    ChartPaneFrame frame(context);
    DrawThe3DPies(context, Pie3DKind::CategoricalPrint);
}

void PrintPage3DCategoricalChartObjects(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawBasic3DCategoricalPieDiagramPrintOrPict);
}
