// The pie, triangle-pie and square-pie grids (charts 13, 101 and 102): one glyph for each
// variable of list 0, in a grid of equal cells over the chart's pane, row by row, each
// glyph showing every object as a slice or band; a legend of the objects beside them.
//
// The stages of one drawing, on screen and for output alike:
// 1. the pie-axis record is patched for the colour theme (the glyphs draw with the copy);
// 2. the data: rows where every glyph variable is defined, put in the slice order when that
//    order is a permutation of the rows; at most 101 objects, and every glyph variable
//    non-negative with a positive sum (a negative value would draw as a positive share);
// 3. the grid: "Maximum Pies per Row" columns, cells shrunk by the spacing share when there
//    is more than one glyph;
// 4. the glyphs, cell by cell; on the active chart a pending click first changes the
//    selection of the objects whose slices it meets (each object once, however many glyphs
//    it lies in) and the glyphs are then drawn with the new selection in the same drawing;
// 5. the legend of the objects.
//
// Output drawings (print, picture, PDF, copy) keep the viewer's state as the screen left
// it: a scratch hit list, the pending click neither applied nor cleared, no hit regions,
// the active chart's index list untouched, and scratch copies of the manual-label state.
#include "charts/pie/PieGridCharts.h"

#include "charts/pie/PieLegendText.h"

#include "foundation/collections/HitLists.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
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

// The most objects a pie grid shows.
constexpr long kMostPieGridObjects = 101;

enum class PieGridShape { kPie, kTriangle, kSquare };

// A kind-18 (ring) or kind-20 (segment) region for the click engine, in port pixels.
void OfferThePieGridRegion(ChartServices& services, int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    TextBoxStructure region{};
    region.type = kind;
    region.cornerX[0] = x1;
    region.cornerY[0] = y1;
    region.cornerX[1] = x2;
    region.cornerY[1] = y2;
    region.cornerX[2] = x2;
    region.cornerY[2] = y2;
    region.cornerX[3] = x1;
    region.cornerY[3] = y1;
    services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

void DrawThePieGrid(ChartContext& ctx, PieGridShape shape)
{
    ChartServices& v = ctx.services;
    GraphicsPort* port = ctx.port;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    const bool pie = shape == PieGridShape::kPie;
    // The chart being drawn is the page's active chart: it takes clicks and keeps the lists.
    const bool active = *ctx.pass.activeChart != 0;
    if (!v.ChartVariablesAreChosen(ctx.chart.picks, 1, output, port)) return;

    // Glyph variables: list 0; a date or time variable among them leaves no list.
    long k = 0;
    long* list = v.GetViewerToolsSelectionList(0, &k);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < k; j++) variables.push_back(static_cast<int32_t>(list[j]));
    delete[] list;
    if (!variables.empty() && view->DateOrTimeInSelectionList(variables.data(), k)) {
        variables.clear();
        if (screen) {
            *ctx.pass.paneProblemKind = 1;
            *ctx.pass.paneProblemSlot = -1;
        }
    }
    DefinedDataArrays* data =
        variables.empty() ? nullptr
                          : view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), k, 1, 1, ctx.chart.nameVariable);
    if (screen) v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    if (n < 1 || n > kMostPieGridObjects) {
        delete data;
        if (screen) {
            v.DrawViewerGraphPaneTips(n < 1 ? PaneNoValidData : PaneTooManyPointsForPie, port);
            // The pane would stay blank: it says why.
            if (n > kMostPieGridObjects)
                v.WriteWhyThePaneIsEmpty(port, PaneTooManyPointsForPie,
                                          "A pie shows at most " + std::to_string(kMostPieGridObjects) +
                                              " rows; this one has " + std::to_string(n) + ".");
        }
        return;
    }
    v.OrderTheObjectsByTheNameOrder(data);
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

    // Every glyph variable must give a pie: no negative value, a positive sum.
    for (long j = 0; j < k; j++) {
        double sum = 0;
        bool negative = false;
        for (long i = 0; i < n; i++) {
            negative = negative || values[j][i] < 0;
            sum += values[j][i];
        }
        if (negative || !(sum > 0)) {
            delete data;
            if (screen) v.DrawViewerGraphPaneTips(PaneNoValidDataForPie, port);
            return;
        }
    }

    // Options.
    std::vector<double> ratios(static_cast<size_t>(n), 0.0);
    double segmentSpacing = 0;
    if (pie) {
        // Rows beyond the ratio states (or without them) are not pulled out.
        const double* states = v.GetTheObjectsRatioState();
        for (long i = 0; i < n; i++)
            if (states && rows[static_cast<size_t>(i)] >= 0 && rows[static_cast<size_t>(i)] < ctx.chart.objectCount)
                ratios[static_cast<size_t>(i)] = states[rows[static_cast<size_t>(i)]];
    } else {
        segmentSpacing = std::max(0.0, v.GetPallettesSliderValue(0));
    }
    const int objectColours = v.GetPallettesCheckBoxValue(0);
    const int titles = v.GetPallettesCheckBoxValue(1);
    const int unicolor = v.GetPallettesCheckBoxValue(2);
    const int manualLabels = pie && k == 1 ? v.GetPallettesCheckBoxValue(3) : 0;
    if (manualLabels && screen) v.ThePieLabelsOverhang();
    const int labelKind = v.GetPallettesPopupMenuValue(1);
    const int show = v.GetPallettesPopupMenuValue(2);
    const int sizeMode = k == 1 ? 0 : std::max(0, v.GetPallettesPopupMenuValue(0) - 1);
    const double perRow = v.GetPallettesSliderValue(1);
    const double spacing = v.GetPallettesSliderValue(2);
    const bool legendValues = show != 3 && k == 1;
    BXNumericFormat format = 0;
    unsigned decimals = 2;

    // Slice colours, one per object position; the legend and glyphs index them modulo 256.
    std::vector<RGBColor> colours(256);
    for (long i = 0; i < 256; i++)
        colours[static_cast<size_t>(i)] = objectColours && i < n && objects && objects[i]
                                              ? GetObjectSymbolColor(objects[i])
                                              : ctx.chart.pieSliceColour[i];
    std::vector<unsigned short> patterns(256);
    for (int i = 0; i < 256; i++) patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(ctx.chart.pieFillPattern[i]);
    unsigned char* patternFlags = ctx.chart.pieSeriesByte;

    RGBColor black{0, 0, 0}, darkGrey{0x4FFF, 0x4FFF, 0x4FFF}, lightGrey{0xDFFF, 0xDFFF, 0xDFFF},
        grey{0xAFFF, 0xAFFF, 0xAFFF}, labelColour{0, 0, 0};
    RGBColor selection = v.SelectedObjectColour();
    bool glyphsRan = false;
    ShortXYVectorWithDataPointer* hits = nullptr;
    if (names && objects) {
        ::RGBForeColor(&black);
        hits = v.TheChartHitList(n * k, output);
    }
    if (hits) {
        // Totals of the glyphs, for the sizing modes.
        double largest = 0, smallestPositive = UNDEFINED_VALUE;
        for (long j = 0; j < k; j++) {
            double total = 0;
            for (long i = 0; i < n; i++)
                if (values[j][i] != UNDEFINED_VALUE) total += std::fabs(values[j][i]);
            largest = std::max(largest, total);
            if (total > 0) smallestPositive = std::min(smallestPositive, total);
        }
        // The grid.
        long columns = static_cast<long>(perRow + 0.1);
        columns = std::clamp(columns, 1L, k);
        const long gridRows = k / columns + (k % columns ? 1 : 0);
        const DFPRect exact = ctx.mirrors.liveDiagramArea;
        const longRect frame = ctx.chart.frame;
        const long w = static_cast<long>((exact.right - exact.left) / static_cast<double>(columns));
        const long h = static_cast<long>((exact.bottom - exact.top) / static_cast<double>(gridRows));
        std::vector<longRect> cells(static_cast<size_t>(k));
        std::vector<DFPRect> exactCells(static_cast<size_t>(k));
        for (long j = 0; j < k; j++) {
            longRect c{};
            c.left = static_cast<int32_t>(frame.left + (j % columns) * w);
            c.right = static_cast<int32_t>(c.left + w);
            c.top = static_cast<int32_t>(frame.top + (j / columns) * h);
            c.bottom = static_cast<int32_t>(c.top + h);
            DFPRect d{};
            CopylongRectToDFPRect(&c, &d);
            if (k > 1 && spacing > 0) {
                const double dx = (c.right - c.left) * spacing, dy = (c.bottom - c.top) * spacing;
                c.left += static_cast<int32_t>(dx);
                c.right -= static_cast<int32_t>(dx);
                c.top += static_cast<int32_t>(dy);
                c.bottom -= static_cast<int32_t>(dy);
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

        // The manual-label state: the viewer's on screen, scratch copies in output.
        ShortXYVectorWithDataPointer* scratchLabels = nullptr;
        GraphicsPort* scratchPort = nullptr;
        DFPRect scratchBounds = *ctx.pass.offsetPane;
        Bx_XYOffset_Vector* scratchOffsets = nullptr;
        if (!screen && ctx.mirrors.pieOffsets[0]) ctx.mirrors.pieOffsets[0]->KillIfNoNULL_AND_CreateCopy(&scratchOffsets);
        ShortXYVectorWithDataPointer** labelList = screen ? &ctx.window.manualPieLabels : &scratchLabels;
        GraphicsPort** labelPort = screen ? &ctx.window.pieLabelPort : &scratchPort;
        DFPRect* labelBounds = screen ? ctx.pass.offsetPane : &scratchBounds;
        Bx_XYOffset_Vector** labelOffsets = screen ? &ctx.mirrors.pieOffsets[0] : &scratchOffsets;
        longRect noClick{-1, -1, -1, -1};
        longRect* click = screen && active ? ctx.click.rect : &noClick;
        const long viewObjects = view->GetTheNumberOfObjects();
        const int32_t dx = screen ? ctx.pass.globalOffset[0] : 0, dy = screen ? ctx.pass.globalOffset[1] : 0;

        // One run over the glyphs; true when a pending click changed the selection.
        auto runTheGlyphs = [&](bool firstRun) {
            bool reported = false;
            for (long j = 0; j < k; j++) {
                longRect c = cells[static_cast<size_t>(j)];
                DFPRect d = exactCells[static_cast<size_t>(j)];
                c.left += dx;
                c.right += dx;
                c.top += dy;
                c.bottom += dy;
                d.left += dx;
                d.right += dx;
                d.top += dy;
                d.bottom += dy;
                port->ChangeGraphicsPortDimensions(c, d);
                view->GetDFPFormatForVariable(variables[static_cast<size_t>(j)], &format, &decimals);
                longRect cell = cells[static_cast<size_t>(j)];
                longRect glyph{0, 0, 0, 0};
                int ran = 0;
                const char* title = variableNames ? variableNames[j] : "";
                const long last = j == k - 1 ? 1 : 0;
                if (pie) {
                    DrawSimplePieChartNew(title, titles, n, names, values[j], ratios.data(), objects, colours.data(),
                                          patterns.data(), patternFlags, &black, &darkGrey, &lightGrey, &grey, &grey,
                                          &selection, &black, &labelColour, objectColours, ctx.chart.selectedPieItem,
                                          &cell, v.GetWindowPtr(), port, 0, 0, 0, labelKind, 0, k > 1 ? 1 : 0, last,
                                          active ? 1 : 0, 1, click, &ran, *ctx.click.removeFromSelection,
                                          *ctx.click.addToSelection, hits, rows.data(), smallestPositive, largest,
                                          sizeMode, v.PieAxisForTheme(), format, decimals, &glyph, unicolor,
                                          manualLabels, labelList, labelPort, labelBounds, labelOffsets, viewObjects);
                } else {
                    DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
                        title, titles, n, names, shape == PieGridShape::kTriangle ? 0 : 1, values[j], objects, 0,
                        labelKind, 0, last, active ? 1 : 0, 1, click, &ran, *ctx.click.removeFromSelection,
                        *ctx.click.addToSelection, hits, rows.data(), smallestPositive, largest, sizeMode, 0,
                        &labelColour, colours.data(), patterns.data(), patternFlags, 0, &darkGrey, &lightGrey, &grey,
                        &cell, port, 0, segmentSpacing, 0, v.PieAxisForTheme(), 0, 0, format, decimals, &selection,
                        &glyph, unicolor);
                }
                ::RGBForeColor(&black);
                reported = reported || ran;
                if (!screen || !active) continue;
                if (pie && firstRun) {
                    OfferThePieGridRegion(ctx.services, 18, glyph.left, glyph.top, glyph.right, glyph.bottom);
                } else if (!pie && !ran) {
                    if (shape == PieGridShape::kTriangle) {
                        const int32_t apex = static_cast<int32_t>(glyph.left + (glyph.right - glyph.left) * 0.5);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.bottom, apex, glyph.top);
                        OfferThePieGridRegion(ctx.services, 20, apex, glyph.top, glyph.right, glyph.bottom);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.bottom, glyph.right, glyph.bottom);
                    } else {
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.top, glyph.left, glyph.bottom);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.top, glyph.right, glyph.top);
                        OfferThePieGridRegion(ctx.services, 20, glyph.right, glyph.top, glyph.right, glyph.bottom);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.bottom, glyph.right, glyph.bottom);
                    }
                }
            }
            return reported;
        };
        const bool changed = runTheGlyphs(true);
        glyphsRan = true;
        if (screen && active) *ctx.click.rect = longRect{-1, -1, -1, -1};
        if (changed) {
            *ctx.pass.delayedActionRequest |= 2;
            runTheGlyphs(false);
        }
        if (scratchLabels) {
            void** records = scratchLabels->GetPointerArray();
            for (int32_t i = 0; records && i < scratchLabels->HowMany(); i++)
                delete static_cast<ObjectClassForManualPie*>(records[i]);
            delete scratchLabels;
        }
        v.ReleaseTheChartHitList(hits);
        delete scratchPort;
        delete scratchOffsets;
    }

    // The legend of the objects.
    if (names && objects && ctx.chart.legendOn) {
        std::vector<std::string> texts;
        bool made = true;
        if (legendValues) {
            double sum = 0;
            for (long i = 0; i < n; i++) sum += std::fabs(values[0][i]);
            made = sum > 0;
            if (made)
                v.NumberFormat().SetFloatingFormat(glyphsRan && format != 0, glyphsRan ? static_cast<int>(decimals) : 2, 2);
            for (long i = 0; made && i < n; i++) texts.push_back(PieGridLegendText(&v.NumberFormat(), show, names[i], values[0][i], sum));
        }
        std::vector<std::vector<char>> bounded;
        std::vector<char*> entries;
        if (made) {
            for (long i = 0; i < n; i++) {
                const char* text = legendValues ? texts[static_cast<size_t>(i)].c_str() : (names[i] ? names[i] : "");
                std::vector<char> copy(256, 0);
                CopyTextWithinSize(copy.data(), copy.size(), text);
                bounded.push_back(std::move(copy));
            }
            for (auto& b : bounded) entries.push_back(b.data());
            ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
            longRect& box = ctx.chart.legendRect[0];
            auto* copy = new (std::nothrow) GraphicsPort(port);
            if (copy) {
                long width = 0, height = 0, itemHeight = 0;
                DrawPieHistHeaderPreProcess(n, entries.data(), &width, &height, 0, 0, look.fontName,
                                            static_cast<BXFontStyle>(look.textStyle), look.textSize, &box,
                                            v.GetWindowPtr(), copy, &itemHeight);
                ctx.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
                box.right = box.left + static_cast<int32_t>(width);
                box.bottom = box.top + static_cast<int32_t>(height);
                const int32_t gx = screen ? ctx.pass.globalOffset[0] : 0, gy = screen ? ctx.pass.globalOffset[1] : 0;
                longRect shown{box.top + gy, box.bottom + gy, box.left + gx, box.right + gx};
                copy->ChangeGraphicsPortDimensions(shown);
                DrawPieHistHeader(n, entries.data(), colours.data(), patterns.data(), patternFlags,
                                  v.GetPointerToLegendItemOutlineColorForPieObject(unicolor), 0, &shown,
                                  v.GetWindowPtr(), copy, &look, objectColours);
                copy->EndDrawing();
                v.ForgetThePort(copy);
                delete copy;
                ctx.pass.legendDrawn[0] = 1;
            }
        }
    } else if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    }
    delete data;
}

}  // namespace

std::string PieGridLegendText(ChartNumberFormat* format, int show, const char* name, double value, double sum)
{
    char number[64] = {};
    const std::string object = name ? name : "";
    const double p = value / sum * 100;
    auto percent = [&](const char* below, const char* after) {
        if (p < 1) return std::string(below);
        realtostr(number, sizeof number, p, 0);
        return std::string(number) + after;
    };
    switch (show) {
    case 1:
        if (format) format->realtostr(number, sizeof number, std::fabs(value));
        return number;
    case 2: return percent(" < 1%", "%");
    case 4:
        if (format) format->realtostr(number, sizeof number, value);
        return object + " (" + number + ")";
    default: return object + " (" + percent("< 1%)", "%)");
    }
}

// ---- the drawing loop's entries, the drawers and the page prints

void NewDrawBasicPieDiagramEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &NewDrawBasicPieDiagram, "@ ent pie");
}

void NewDrawBasicTrianglePieDiagramEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &NewDrawBasicTrianglePieDiagram, "@ ent pie");
}

void NewDrawBasicSquarePieDiagramEntry(int16_t depth, int16_t, GDHandle, SRefCon viewer)
{
    RunTheChartFamilyScreenEntry(depth, viewer, &NewDrawBasicSquarePieDiagram, "@ ent pie");
}

namespace {

// A grid's drawing in its pane's frame, the pie axis patched for the colour theme first. On
// screen the body needs a data view; in output the grid checks for one itself.
void DrawThePieGridInItsFrame(ChartContext& context, PieGridShape shape)
{
    context.services.CreatePieAxisPatchedForColorTheme();
    ChartPaneFrame frame(context);
    if (context.output != ChartOutput::Screen || frame.Drawable()) DrawThePieGrid(context, shape);
}

}  // namespace

void NewDrawBasicPieDiagram(ChartContext& context) { DrawThePieGridInItsFrame(context, PieGridShape::kPie); }
void NewDrawBasicTrianglePieDiagram(ChartContext& context)
{
    DrawThePieGridInItsFrame(context, PieGridShape::kTriangle);
}
void NewDrawBasicSquarePieDiagram(ChartContext& context) { DrawThePieGridInItsFrame(context, PieGridShape::kSquare); }

void NewDrawBasicPieDiagramPrintOrPict(ChartContext& context)
{
    DrawThePieGridInItsFrame(context, PieGridShape::kPie);
}
void NewDrawBasicTrianglePieDiagramPrintOrPict(ChartContext& context)
{
    DrawThePieGridInItsFrame(context, PieGridShape::kTriangle);
}
void NewDrawBasicSquarePieDiagramPrintOrPict(ChartContext& context)
{
    DrawThePieGridInItsFrame(context, PieGridShape::kSquare);
}

void PrintPagePieChartObjects(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawBasicPieDiagramPrintOrPict);
}
void PrintPageTrianglePieChartObjects(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawBasicTrianglePieDiagramPrintOrPict);
}
void PrintPageSquarePieChartObjects(ChartContext& context)
{
    context.services.RunTheChartPagePrint(&NewDrawBasicSquarePieDiagramPrintOrPict);
}
