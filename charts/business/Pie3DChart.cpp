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
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "charts/business/Pie3DRenderers.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/pie/PieLegendText.h"
#include "charts/pie/PiePagePrint.h"
#include "viewer/drawing/ViewerChartServices.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/CoreText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/labels/XYOffsetVector.h"
#include "platform/draw/QuickDraw.h"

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

void OfferTheEllipseRegion(const longRect& e)
{
    if (!TheGlobalApplicationClass) return;
    TextBoxStructure region{};
    region.type = 18;
    region.cornerX[0] = e.left;
    region.cornerY[0] = e.top;
    region.cornerX[1] = e.right;
    region.cornerY[1] = e.bottom;
    region.cornerX[2] = e.right;
    region.cornerY[2] = e.bottom;
    region.cornerX[3] = e.left;
    region.cornerY[3] = e.top;
    TheGlobalApplicationClass->AxisDrawingMethodProvidesThisAxisRegion(&region);
}

void DeleteScratchLabels(ShortXYVectorWithDataPointer* list)
{
    if (!list) return;
    void** records = list->GetPointerArray();
    for (int32_t i = 0; records && i < list->HowMany(); i++) delete static_cast<ObjectClassForManualPie*>(records[i]);
    delete list;
}

void DrawThe3DPies(BXGraphicsViewerWindow* v, GraphicsPort* port, ChartOutput output, Pie3DKind kind = Pie3DKind::Pie)
{
    const bool pie = kind == Pie3DKind::Pie, donut = kind == Pie3DKind::Donut;
    BXVirtualDataBase* view = v->chart.dataView;
    if (!port || !view) return;
    DiscardTheScreenHitList(v, output);
    const bool screen = output == ChartOutput::Screen;
    const bool active = v->drawing.drawingActiveChart != 0;
    if (!ChartVariablesAreChosen(v, v->chart.picks, 1, output, port)) return;
    const double tilt = v->GetPallettesSliderValue(2), heightRatio = v->GetPallettesSliderValue(3);
    const double hole = donut ? v->GetPallettesSliderValue(4) / 100 : 0;
    const long most = donut ? kMost3DDonutObjects : kMost3DPieObjects;

    // Pie variables: list 0; a date or time variable among them leaves no list.
    long k = 0;
    long* list = v->GetViewerToolsSelectionList(0, &k);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < k; j++) variables.push_back(static_cast<int32_t>(list[j]));
    delete[] list;
    if (!variables.empty() && view->DateOrTimeInSelectionList(variables.data(), k)) variables.clear();
    k = static_cast<long>(variables.size());
    DefinedDataArrays* data =
        variables.empty() ? nullptr
                          : view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), k, 1, 1, v->chart.nameVariable);
    if (screen) v->DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    OrderTheObjectsByTheNameOrder(v, data);
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    if (n < 1 || n > most) {
        delete data;
        if (screen) {
            v->DrawViewerGraphPaneTips(n < 1 ? PaneNoValidData : PaneTooManyPointsForPie, port);
            // The pane would stay blank: it says why.
            if (n > most)
                v->WriteWhyThePaneIsEmpty(port, PaneTooManyPointsForPie,
                                          "A pie shows at most " + std::to_string(most) + " rows; this one has " +
                                              std::to_string(n) + ".");
        }
        return;
    }
    const int32_t* definedRows = data->GetDefinedArrayIndex();
    double** values = data->GetDefinedDFPArrays();
    if (!definedRows || !values) {
        delete data;
        return;
    }
    MoveThePortOntoTheChart(v, port, output);
    char** names = data->GetDefinedObjectNames();
    ObjectParameters** objects = data->GetTheObjectList();
    char** variableNames = data->GetDefinedVariableNames();
    std::vector<long> rows(definedRows, definedRows + n);
    if (screen) v->CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(rows.data(), n);

    // Only the first variable must give a pie; the others draw by their magnitudes.
    {
        double sum = 0;
        bool negative = false;
        for (long i = 0; i < n; i++) {
            negative = negative || values[0][i] < 0;
            sum += values[0][i];
        }
        if (negative || !(sum > 0)) {
            delete data;
            if (screen) v->DrawViewerGraphPaneTips(PaneNoValidDataForPie, port);
            return;
        }
    }

    // Explosions from the ratio states; rows beyond them are not pulled out.
    std::vector<double> explosions(static_cast<size_t>(n), 0.0);
    const double* states = v->GetTheObjectsRatioState();
    for (long i = 0; i < n; i++)
        if (states && rows[static_cast<size_t>(i)] >= 0 && rows[static_cast<size_t>(i)] < v->chart.objectCount)
            explosions[static_cast<size_t>(i)] = states[rows[static_cast<size_t>(i)]];

    const int objectColours = v->GetPallettesCheckBoxValue(0);
    const int titles = v->GetPallettesCheckBoxValue(1);
    const int unicolor = v->GetPallettesCheckBoxValue(2);
    const int labelKind = v->GetPallettesPopupMenuValue(1);
    // The donut reads no legend kind and the categorical print takes "Show:" as its pies
    // per row; neither places labels by hand.
    const int show = pie ? v->GetPallettesPopupMenuValue(2) : 3;
    const int sizeKind = k == 1 ? 0 : std::max(0, v->GetPallettesPopupMenuValue(0) - 1);
    const int perRow = v->GetPallettesPopupMenuValue(kind == Pie3DKind::CategoricalPrint ? 2 : 3);
    const double spacing = v->GetPallettesSliderValue(1);
    const int manualLabels = pie ? v->GetPallettesCheckBoxValue(3) : 0;
    if (manualLabels && screen) v->pieLabelOverhang = 1;
    const bool legendValues = show != 3 && k == 1;
    // The donut and the categorical pie take the chart's own title record, not the themed copy.
    PieAxisLineAndFontProperty* titles3D = pie ? &v->pieAxisForTheme : &v->mirrors.pieAxis;
    BXNumericFormat format = 0;
    unsigned decimals = 2;

    std::vector<RGBColor> colours(256);
    for (long i = 0; i < 256; i++)
        colours[static_cast<size_t>(i)] = objectColours && i < n && objects && objects[i] ? objects[i]->symbolColor
                                                                                          : v->chart.pieSliceColour[i];
    RGBColor black{0, 0, 0}, labelColour{0xFFFF, 0xFFFF, 0xFFFF};
    RGBColor selection = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetTheApplicationPreferences()->selectedObjectColor
                                                   : RGBColor{0xFFFF, 0, 0};
    ShortXYVectorWithDataPointer* hits = nullptr;
    bool piesDrawn = false;
    if (names && objects) hits = TheChartHitList(v, n * k, output);
    if (hits) {
        double largest = 0, smallestPositive = UNDEFINED_VALUE;
        for (long j = 0; j < k; j++) {
            double total = 0;
            for (long i = 0; i < n; i++)
                if (values[j][i] != UNDEFINED_VALUE && std::isfinite(values[j][i])) total += std::fabs(values[j][i]);
            largest = std::max(largest, total);
            if (total > 0) smallestPositive = std::min(smallestPositive, total);
        }
        const long columns = std::clamp<long>(perRow, 1, k);
        const long gridRows = k / columns + (k % columns ? 1 : 0);
        const DFPRect exact = v->mirrors.liveDiagramArea;
        const longRect frame = v->chart.frame;
        const long cw = static_cast<long>((exact.right - exact.left) / static_cast<double>(columns));
        const long ch = static_cast<long>((exact.bottom - exact.top) / static_cast<double>(gridRows));
        std::vector<longRect> cells(static_cast<size_t>(k));
        std::vector<DFPRect> exactCells(static_cast<size_t>(k));
        for (long j = 0; j < k; j++) {
            longRect c{};
            c.left = static_cast<int32_t>(frame.left + (j % columns) * cw);
            c.right = static_cast<int32_t>(c.left + cw);
            c.top = static_cast<int32_t>(frame.top + (j / columns) * ch);
            c.bottom = static_cast<int32_t>(c.top + ch);
            DFPRect d{};
            CopylongRectToDFPRect(&c, &d);
            if (k > 1 && spacing > 0) {
                const double dx = (c.right - c.left) * spacing, dy = (c.bottom - c.top) * spacing;
                c.left = static_cast<int32_t>(c.left + dx);
                c.right = static_cast<int32_t>(c.right - dx);
                c.top = static_cast<int32_t>(c.top + dy);
                c.bottom = static_cast<int32_t>(c.bottom - dy);
                d.left += dx;
                d.right -= dx;
                d.top += dy;
                d.bottom -= dy;
            }
            cells[static_cast<size_t>(j)] = c;
            exactCells[static_cast<size_t>(j)] = d;
        }
        if (screen && active)
            for (long i = 0; i < n; i++)
                if (objects[i]) ClearChangeFlag(objects[i]);

        // The manual-label state: the viewer's on screen, scratch copies in output. The
        // active chart's list is renewed once, so every pie keeps its labels; the port copy
        // follows each pie.
        ShortXYVectorWithDataPointer* scratchLabels = nullptr;
        GraphicsPort* scratchPort = nullptr;
        DFPRect scratchBounds = v->drawing.offsetPane;
        Bx_XYOffset_Vector* scratchRecords = nullptr;
        if (!screen && v->mirrors.pieOffsets[1]) v->mirrors.pieOffsets[1]->KillIfNoNULL_AND_CreateCopy(&scratchRecords);
        ShortXYVectorWithDataPointer** labelList = screen ? &v->window.manualPieLabels : &scratchLabels;
        GraphicsPort** labelPort = screen ? &v->window.pieLabelPort : &scratchPort;
        DFPRect* labelBounds = screen ? &v->drawing.offsetPane : &scratchBounds;
        Bx_XYOffset_Vector** labelRecords = screen ? &v->mirrors.pieOffsets[1] : &scratchRecords;
        longRect noBand{-1, -1, -1, -1};
        longRect* band = screen && active ? &v->mosaic.selectionRect : &noBand;
        const long viewObjects = donut ? 0 : view->GetTheNumberOfObjects();
        const int32_t gx = screen ? v->drawing.globalOffset[0] : 0, gy = screen ? v->drawing.globalOffset[1] : 0;

        auto runThePies = [&](bool firstRun) {
            bool applied = false;
            if (active && !donut) RenewTheManualPieLabelState(labelList, nullptr, port);
            for (long j = 0; j < k; j++) {
                longRect c = cells[static_cast<size_t>(j)];
                DFPRect d = exactCells[static_cast<size_t>(j)];
                c.left += gx;
                c.right += gx;
                c.top += gy;
                c.bottom += gy;
                d.left += gx;
                d.right += gx;
                d.top += gy;
                d.bottom += gy;
                port->ChangeGraphicsPortDimensions(c, d);
                view->GetDFPFormatForVariable(variables[static_cast<size_t>(j)], &format, &decimals);
                longRect cell = cells[static_cast<size_t>(j)];
                longRect ellipse{0, 0, 0, 0};
                int ran = 0;
                if (donut)
                    DrawSimple3DDonutChartNew(variableNames ? variableNames[j] : "", titles, n, names, values[j],
                                              explosions.data(), objects, colours.data(), nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, &selection, nullptr, &labelColour, 0,
                                              0, &cell, v->GetWindowPtr(), port, 0, 0, labelKind, 0, k > 1 ? 1 : 0,
                                              j == k - 1 ? 1 : 0, active ? 1 : 0, 1, band, &ran,
                                              v->mosaic.removeFromSelection, v->mosaic.addToSelection, hits,
                                              rows.data(), smallestPositive, largest, sizeKind, titles3D, format,
                                              decimals, &ellipse, tilt, heightRatio, unicolor, hole);
                else
                    DrawSimple3DPieChartNew(variableNames ? variableNames[j] : "", titles, n, names, values[j],
                                            explosions.data(), objects, colours.data(), nullptr, nullptr, nullptr,
                                            nullptr, nullptr, nullptr, nullptr, &selection, nullptr, &labelColour, 0, 0,
                                            &cell, v->GetWindowPtr(), port, 0, 0, labelKind, 0, k > 1 ? 1 : 0,
                                            j == k - 1 ? 1 : 0, active ? 1 : 0, 1, band, &ran,
                                            v->mosaic.removeFromSelection, v->mosaic.addToSelection, hits, rows.data(),
                                            smallestPositive, largest, sizeKind, titles3D, format, decimals, &ellipse,
                                            tilt, heightRatio, unicolor, manualLabels, labelList, labelPort,
                                            labelBounds, labelRecords, viewObjects);
                // The port copy holds the world of the pie drawn last, as the label dragging reads it.
                if (active && !donut) {
                    delete *labelPort;
                    *labelPort = new (std::nothrow) GraphicsPort(port);
                }
                ::RGBForeColor(&black);
                if (!firstRun) continue;
                applied = applied || ran;
                if (screen && active) OfferTheEllipseRegion(ellipse);
            }
            return applied;
        };
        const bool changed = runThePies(true);
        if (screen && active) v->mosaic.selectionRect = longRect{-1, -1, -1, -1};
        if (changed) {
            v->drawing.delayedActionRequest |= 2;
            // The pass that applied the band drew nothing and left entries: start afresh.
            ReleaseTheChartHitList(v, hits);
            hits = TheChartHitList(v, n * k, output);
            if (hits) runThePies(false);
        }
        piesDrawn = true;
        DeleteScratchLabels(scratchLabels);
        if (hits) ReleaseTheChartHitList(v, hits);
        delete scratchPort;
        delete scratchRecords;
    }

    // The legend of the objects; shown only when one was drawn.
    v->drawing.chartLegendDrawn[0] = 0;
    if (names && objects && v->chart.legendOn) {
        std::vector<std::string> texts;
        bool made = true;
        if (legendValues) {
            ApplicationChartNumberFormat numbers;
            double sum = 0;
            for (long i = 0; i < n; i++)
                if (values[0][i] != UNDEFINED_VALUE && std::isfinite(values[0][i])) sum += std::fabs(values[0][i]);
            made = sum > 0;
            if (made && TheGlobalApplicationClass)
                TheGlobalApplicationClass->SetFloatingFormat(piesDrawn && format != 0, piesDrawn ? static_cast<int>(decimals) : 2, 2);
            for (long i = 0; made && i < n; i++) texts.push_back(PieGridLegendText(&numbers, show, names[i], values[0][i], sum));
        }
        if (made) {
            std::vector<std::vector<char>> bounded;
            std::vector<char*> entries;
            for (long i = 0; i < n; i++) {
                const char* text = legendValues ? texts[static_cast<size_t>(i)].c_str() : (names[i] ? names[i] : "");
                std::vector<char> copy(256, 0);
                CopyTextWithinSize(copy.data(), copy.size(), text);
                bounded.push_back(std::move(copy));
            }
            for (auto& b : bounded) entries.push_back(b.data());
            ViewerStandardLegendProperty& look = v->chart.standardLegend;
            longRect& box = v->chart.legendRect[0];
            box.right = box.left + 80;
            if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
                long width = 0, height = 0, itemHeight = 0;
                DrawPieHistHeaderPreProcess(n, entries.data(), &width, &height, 500, 500, look.fontName,
                                            static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                            v->GetWindowPtr(), copy, &itemHeight);
                v->chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
                box.right = box.left + static_cast<int32_t>(width);
                box.bottom = box.top + static_cast<int32_t>(height);
                const int32_t lx = screen ? v->drawing.globalOffset[0] : 0, ly = screen ? v->drawing.globalOffset[1] : 0;
                longRect shown{box.top + ly, box.bottom + ly, box.left + lx, box.right + lx};
                copy->ChangeGraphicsPortDimensions(shown);
                DrawPieHistHeader(n, entries.data(), colours.data(), nullptr, nullptr,
                                  pie ? v->GetPointerToLegendItemOutlineColorForPieObject(unicolor)
                                      : v->GetPointerToLegendItemOutlineColor(),
                                  -1, &shown,
                                  v->GetWindowPtr(), copy, &look, 1);
                copy->EndDrawing();
                if (v->drawing.handedPort == copy) v->drawing.handedPort = nullptr;
                delete copy;
                v->drawing.chartLegendDrawn[0] = 1;
            }
        }
    }
    delete data;
}

}  // namespace

void BXGraphicsViewerWindow::NewDrawBasic3DPieDiagram(int16_t depth, int16_t, GDHandle, int, long)
{
    CreatePieAxisPatchedForColorTheme();
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawThe3DPies(this, frame.Port(), ChartOutput::Screen);
}

void BXGraphicsViewerWindow::NewDrawBasic3DPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    RunThePieFamilyEntry(viewer, &BXGraphicsViewerWindow::NewDrawBasic3DPieDiagram, depth, flags, device, "@ ent 3d pie");
}

void BXGraphicsViewerWindow::NewDrawBasic3DPieDiagramPrintOrPict()
{
    CreatePieAxisPatchedForColorTheme();
    ChartPrintFrame frame(this);
    DrawThe3DPies(this, frame.Port(), ChartOutput::Print);
}

void BXGraphicsViewerWindow::PrintPage3DPieChartObjects(PMRect, unsigned long)
{
    RunThePieFamilyPagePrint(this, &BXGraphicsViewerWindow::NewDrawBasic3DPieDiagramPrintOrPict);
}

// The 3-D donut and the categorical pie: drawers that no chart type reaches. The donut draws
// one donut per variable as the pie chart draws its pies; the categorical pie shows on
// screen only that it cannot draw, and prints pies of its variables' values.
void BXGraphicsViewerWindow::NewDrawBasic3DDonutDiagram(int16_t depth, int16_t, GDHandle, int, long)
{
    ChartScreenFrame frame(this, depth);
    if (frame.Drawable()) DrawThe3DPies(this, frame.Port(), ChartOutput::Screen, Pie3DKind::Donut);
}

void BXGraphicsViewerWindow::NewDrawBasic3DDonutDiagramEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    RunThePieFamilyEntry(viewer, &BXGraphicsViewerWindow::NewDrawBasic3DDonutDiagram, depth, flags, device,
                         "@ ent 3d donut");
}

void BXGraphicsViewerWindow::NewDrawBasic3DDonutDiagramPrintOrPict()
{
    ChartPrintFrame frame(this);
    DrawThe3DPies(this, frame.Port(), ChartOutput::Print, Pie3DKind::Donut);
}

void BXGraphicsViewerWindow::PrintPage3DDonutChartObjects(PMRect, unsigned long)
{
    RunThePieFamilyPagePrint(this, &BXGraphicsViewerWindow::NewDrawBasic3DDonutDiagramPrintOrPict);
}

void BXGraphicsViewerWindow::NewDrawBasic3DCategoricalPieDiagram(int16_t depth, int16_t, GDHandle, int, long)
{
    ChartScreenFrame frame(this, depth);
    GraphicsPort* port = frame.Port();
    if (!frame.Drawable()) return;
    if (!ChartVariablesAreChosen(this, chart.picks, 1, ChartOutput::Screen, port)) return;
    (void)GetPallettesSliderValue(2);
    (void)GetPallettesSliderValue(3);
    long k = 0;
    long* list = GetViewerToolsSelectionList(0, &k);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < k; j++) variables.push_back(static_cast<int32_t>(list[j]));
    delete[] list;
    if (!variables.empty() && chart.dataView->DateOrTimeInSelectionList(variables.data(), k)) {
        variables.clear();
        drawing.paneProblemKind = 1;
    }
    long found = 0;
    DefinedTextListAndOccurence** lists =
        variables.empty() ? nullptr
                          : chart.dataView->BuildDefinedTextListAndOccurenceListForAllSelected(
                                variables.data(), static_cast<long>(variables.size()), &found);
    DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    DrawViewerGraphPaneTips(PaneTooManyPointsForPie, port);
    for (long j = 0; lists && j < found; j++) delete lists[j];
    delete[] lists;
}

void BXGraphicsViewerWindow::NewDrawBasic3DCategoricalPieDiagramEntry(int16_t depth, int16_t flags, GDHandle device,
                                                                     SRefCon viewer)
{
    RunThePieFamilyEntry(viewer, &BXGraphicsViewerWindow::NewDrawBasic3DCategoricalPieDiagram, depth, flags, device,
                         "@ ent 3d categorical pie");
}

void BXGraphicsViewerWindow::NewDrawBasic3DCategoricalPieDiagramPrintOrPict()
{
    ChartPrintFrame frame(this);
    DrawThe3DPies(this, frame.Port(), ChartOutput::Print, Pie3DKind::CategoricalPrint);
}

void BXGraphicsViewerWindow::PrintPage3DCategoricalChartObjects(PMRect, unsigned long)
{
    RunThePieFamilyPagePrint(this, &BXGraphicsViewerWindow::NewDrawBasic3DCategoricalPieDiagramPrintOrPict);
}
