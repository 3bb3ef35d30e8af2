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

#include "charts/common/ChartDrawerFrame.h"
#include "charts/pie/PieGridLayout.h"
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
#include "graphics/primitives/legends/LegendPlacement.h"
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


// Works down a chain of refusals, each leaving the pane to whatever message was issued, before
// anything is drawn. From the moment data is built this function owns it, so each return after
// that point deletes it. The grid itself needs a hit list, while the legend needs just the names
// and objects and can still be drawn without one.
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
    bool dateOrTime = false;
    // The flag comes back separately from the emptied list, so the problem is recorded for the
    // pane on screen and the ordinary no-data path below does the rest.
    std::vector<int32_t> variables = ThePieGridVariables(v, view, &dateOrTime);
    if (dateOrTime && screen) {
        *ctx.pass.paneProblemKind = 1;
        *ctx.pass.paneProblemSlot = -1;
    }
    const long k = static_cast<long>(variables.size());
    // With no variables there is nothing to build: data stays null, n becomes 0 and the object
    // check below refuses the drawing. Past that check data is therefore non-null and k is at
    // least 1.
    DefinedDataArrays* data =
        variables.empty() ? nullptr
                          : view->BuildDefinedDFPArrays(nullptr, -1, variables.data(), k, 1, 1, ctx.chart.nameVariable);
    if (screen) v.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    const long n = data ? data->GetNumberOfDefinedObjects() : 0;
    if (!ThePieGridObjectsFit(v, port, screen, n, kMostPieGridObjects)) {
        delete data;
        return;
    }
    // The ordering comes before the row, value, name and object arrays are fetched, so all of them
    // are read in the same final order and index i means one object throughout.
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
    // The defined rows are 32-bit, while the glyph drawers and the index list take long, hence
    // this widened copy. Slice i belongs to data row rows[i].
    std::vector<long> rows(definedRows, definedRows + n);
    if (screen) v.CopyThisIndexListToIndexForObjectsActuallyUsedInTheActivePieAndSpiderTypeChart(rows.data(), n);

    // Every glyph variable must give a pie.
    for (long j = 0; j < k; j++) {
        // One variable that fails is enough to give up the whole grid; the other glyphs are not
        // drawn around a gap.
        if (!TheValuesMakeAPie(values[j], n)) {
            delete data;
            if (screen) v.DrawViewerGraphPaneTips(PaneNoValidDataForPie, port);
            return;
        }
    }

    // Options.
    std::vector<double> ratios(static_cast<size_t>(n), 0.0);
    // The two shape families read different options: pies take an explosion for each slice, the
    // triangle and square take one gap between bands, with a negative slider value raised to 0.
    double segmentSpacing = 0;
    if (pie)
        ratios = ThePieExplosions(v, ctx, rows);
    else
        segmentSpacing = std::max(0.0, v.GetPallettesSliderValue(0));
    const int objectColours = v.GetPallettesCheckBoxValue(0);
    const int titles = v.GetPallettesCheckBoxValue(1);
    const int unicolor = v.GetPallettesCheckBoxValue(2);
    // Labels placed by hand are kept for a single pie; in a grid of several the option reads as
    // off whatever the check box says.
    const int manualLabels = pie && k == 1 ? v.GetPallettesCheckBoxValue(3) : 0;
    if (manualLabels && screen) v.ThePieLabelsOverhang();
    const int labelKind = v.GetPallettesPopupMenuValue(1);
    const int show = v.GetPallettesPopupMenuValue(2);
    // The popup counts from 1 and the drawers from 0, so item 3 gives mode 2 and an unset 0 gives
    // 0 rather than -1. A lone glyph has no other to be sized against and is held at mode 0.
    const int sizeMode = k == 1 ? 0 : std::max(0, v.GetPallettesPopupMenuValue(0) - 1);
    const double perRow = v.GetPallettesSliderValue(1);
    const double spacing = v.GetPallettesSliderValue(2);
    // An object has one value to quote only when there is one glyph. With several variables, or
    // with choice 3, the legend falls back to bare names.
    const bool legendValues = show != 3 && k == 1;
    // These start values stand until the glyph loop overwrites them with each variable's own
    // format. The legend reads them afterwards, and as it shows values only when k is 1, they are
    // then the format of that one variable.
    BXNumericFormat format = 0;
    unsigned decimals = 2;

    std::vector<RGBColor> colours = ThePieSliceColours(ctx, objectColours, n, objects);
    // The drawers take 16-bit patterns, so all 256 entries of the chart's table are copied into
    // that type first.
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
        // Room for one entry per slice in every glyph: 5 objects in 3 glyphs ask for 15.
        hits = v.TheChartHitList(n * k, output);
    }
    if (hits) {
        // Totals of the glyphs, for the sizing modes, and the grid.
        const PieGlyphTotals totals = ThePieGlyphTotals(values, k, n, false);
        const double largest = totals.largest, smallestPositive = totals.smallestPositive;
        // The 0.1 keeps a slider value just under a whole number from losing a column: 2.98
        // becomes 3.08 and truncates to 3. The clamp turns 0 into 1, which the layout divides by,
        // and with 4 glyphs turns a setting of 10 into 4, so that no empty columns narrow the
        // cells.
        const long columns = std::clamp(static_cast<long>(perRow + 0.1), 1L, k);
        const PieGridCells grid = LayOutThePieGrid(ctx, k, columns, spacing, true);
        // The flags are cleared once for the drawing and not between glyphs; that is how an object
        // already changed in one glyph can be recognised when the same click meets it in another.
        if (screen && active)
            for (long i = 0; i < n; i++)
                if (objects[i]) ClearChangeFlag(objects[i]);

        // Must outlive both runs, since the pie drawer is handed pointers into it; any scratch
        // copies go when this block ends.
        const PieGridLabelState labels(ctx, screen, 0);
        // A rectangle of four -1 values means no click is pending. Inactive charts and output get
        // this local one, so the drawers have no way to consume or alter the real click.
        longRect noClick{-1, -1, -1, -1};
        longRect* click = screen && active ? ctx.click.rect : &noClick;
        const long viewObjects = view->GetTheNumberOfObjects();
        // The pane offset belongs to the screen; output places its cells without it.
        const int32_t dx = screen ? ctx.pass.globalOffset[0] : 0, dy = screen ? ctx.pass.globalOffset[1] : 0;

        // One run over the glyphs; true when a pending click changed the selection.
        auto runTheGlyphs = [&](bool firstRun) {
            // The flag gathers over all glyphs, while ran starts again at 0 for each, so a hit in
            // the first glyph is not lost when the later ones report none.
            bool reported = false;
            for (long j = 0; j < k; j++) {
                MoveThePortOnto(port, grid.cells[static_cast<size_t>(j)], grid.exact[static_cast<size_t>(j)], dx, dy);
                view->GetDFPFormatForVariable(variables[static_cast<size_t>(j)], &format, &decimals);
                // The drawer gets the address of a copy, which leaves the grid's own cells as laid
                // out for a second run.
                longRect cell = grid.cells[static_cast<size_t>(j)];
                longRect glyph{0, 0, 0, 0};
                int ran = 0;
                const char* title = variableNames ? variableNames[j] : "";
                // Marks the final glyph of the run for the drawer; with 4 glyphs it is 1 at j = 3
                // and 0 before that.
                const long last = j == k - 1 ? 1 : 0;
                if (pie) {
                    // Draws the pie and, when the click is real, also tests it: a changed
                    // selection comes back through ran, and the rectangle the pie took comes back
                    // in glyph for the region below.
                    DrawSimplePieChartNew(title, titles, n, names, values[j], ratios.data(), objects, colours.data(),
                                          patterns.data(), patternFlags, &black, &darkGrey, &lightGrey, &grey, &grey,
                                          &selection, &black, &labelColour, objectColours, ctx.chart.selectedPieItem,
                                          &cell, v.GetWindowPtr(), port, 0, 0, 0, labelKind, 0, k > 1 ? 1 : 0, last,
                                          active ? 1 : 0, 1, click, &ran, *ctx.click.removeFromSelection,
                                          *ctx.click.addToSelection, hits, rows.data(), smallestPositive, largest,
                                          sizeMode, v.PieAxisForTheme(), format, decimals, &glyph, unicolor,
                                          manualLabels, labels.list, labels.port, labels.bounds, labels.offsets, viewObjects);
                } else {
                    // The triangle and the square share one drawer, told apart by the 0 or 1 after
                    // the names.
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
                // A redraw uses the same cells, so offering the pie's rectangle in the first run
                // is enough; a second offer would register it twice.
                if (pie && firstRun) {
                    OfferThePieGridRegion(ctx.services, 18, glyph.left, glyph.top, glyph.right, glyph.bottom);
                } else if (!pie && !ran) {
                    if (shape == PieGridShape::kTriangle) {
                        // The apex sits halfway along the base, truncated to a whole pixel: left
                        // 10 and right 31 give 20. The two slanted sides meet there, and the base
                        // makes the third region.
                        const int32_t apex = static_cast<int32_t>(glyph.left + (glyph.right - glyph.left) * 0.5);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.bottom, apex, glyph.top);
                        OfferThePieGridRegion(ctx.services, 20, apex, glyph.top, glyph.right, glyph.bottom);
                        OfferThePieGridRegion(ctx.services, 20, glyph.left, glyph.bottom, glyph.right, glyph.bottom);
                    } else {
                        // Each side of the square is offered as a region of its own with no width
                        // or no height, so the outline responds rather than the interior.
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
        // The click is spent here whether or not it met a slice, and before the second run. Left
        // pending, it would be applied again by the redraw, on top of the change just made.
        if (screen && active) *ctx.click.rect = longRect{-1, -1, -1, -1};
        if (changed) {
            *ctx.pass.delayedActionRequest |= 2;
            // The glyphs before the one that was hit were drawn with the old selection, so the
            // whole grid is drawn again; the result is ignored because no click is left to report.
            runTheGlyphs(false);
        }
        v.ReleaseTheChartHitList(hits);
    }

    // The legend of the objects.
    if (names && objects && ctx.chart.legendOn) {
        PieGridLegendEntries legend;
        // Passing the first variable's values is enough, since they are read just when
        // legendValues holds and there is then a single variable. A false return means no shares
        // could be formed, and the legend is left out.
        if (MakeThePieGridLegendEntries(v, n, names, values[0], legendValues, show, glyphsRan, format, decimals, false,
                                        &legend)) {
            // These pointers lead into text buffers held by legend, which has to stay alive until
            // the header has been drawn.
            std::vector<char*>& entries = legend.entries;
            ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
            // The legend draws through its own copy of the port, so its placement does not disturb
            // the port the grid uses.
            auto* copy = new (std::nothrow) GraphicsPort(port);
            if (copy) {
                longRect shown = SizeAndShowTheSwatchLegend(ctx, copy, n, entries.data(), 0, 0, 0, screen);
                DrawPieHistHeader(n, entries.data(), colours.data(), patterns.data(), patternFlags,
                                  v.GetPointerToLegendItemOutlineColorForPieObject(unicolor), 0, &shown,
                                  v.GetWindowPtr(), copy, &look, objectColours);
                // The order matters: drawing is closed while the port exists, the services drop
                // their reference to it, and then it is deleted.
                copy->EndDrawing();
                v.ForgetThePort(copy);
                delete copy;
                ctx.pass.legendDrawn[0] = 1;
            }
        }
    } else if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    }
    // The names, values and object pointers used above all came from data, so it is deleted after
    // the last of them has been read.
    delete data;
}

}  // namespace

// An empty result covers two cases, nothing chosen and a date or time among the choices; the flag
// tells them apart. A single such variable rejects the entire list rather than being skipped.
std::vector<int32_t> ThePieGridVariables(ChartServices& services, BXVirtualDataBase* view, bool* dateOrTime)
{
    long k = 0;
    long* list = services.GetViewerToolsSelectionList(0, &k);
    std::vector<int32_t> variables;
    for (long j = 0; list && j < k; j++) variables.push_back(static_cast<int32_t>(list[j]));
    // The selection list is an array handed over to the caller, so it is released here once
    // copied; deleting a null list does nothing.
    delete[] list;
    *dateOrTime = !variables.empty() && view->DateOrTimeInSelectionList(variables.data(), k);
    if (*dateOrTime) variables.clear();
    return variables;
}

// Accepts 1 up to and including most: with 101, a count of 101 passes and 102 does not. Output is
// refused without any message, as the tips and the written reason are for the screen.
bool ThePieGridObjectsFit(ChartServices& services, GraphicsPort* port, bool screen, long objects, long most)
{
    if (objects >= 1 && objects <= most) return true;
    if (screen) {
        services.DrawViewerGraphPaneTips(objects < 1 ? PaneNoValidData : PaneTooManyPointsForPie, port);
        // The pane would stay blank: it says why.
        if (objects > most)
            services.WriteWhyThePaneIsEmpty(port, PaneTooManyPointsForPie,
                                             "A pie shows at most " + std::to_string(most) + " rows; this one has " +
                                                 std::to_string(objects) + ".");
    }
    return false;
}

// Zeros are allowed as long as something is positive: 3, 0, 5 pass, while 0, 0 fail. A negative
// value fails even when the sum is positive, as with 4, -1. A NaN makes the sum NaN, which is not
// above 0, so it fails too, as does an empty set.
bool TheValuesMakeAPie(const double* values, long objects)
{
    double sum = 0;
    bool negative = false;
    for (long i = 0; i < objects; i++) {
        negative = negative || values[i] < 0;
        sum += values[i];
    }
    return !negative && sum > 0;
}

// The states are kept by data row and the result by slice position. Rows 4, 0, 2 give states[4],
// states[0], states[2]. A row outside the chart's objects, or a missing state table, leaves the
// slice at 0, unexploded.
std::vector<double> ThePieExplosions(ChartServices& services, const ChartContext& context, const std::vector<long>& rows)
{
    std::vector<double> explosions(rows.size(), 0.0);
    const double* states = services.GetTheObjectsRatioState();
    for (size_t i = 0; states && i < rows.size(); i++)
        if (rows[i] >= 0 && rows[i] < context.chart.objectCount) explosions[i] = states[rows[i]];
    return explosions;
}

// The result has 256 entries whatever the object count, the size of table the drawers are given.
// With object colours on and 3 objects, entries 0 to 2 take the symbol colours and 3 to 255 the
// chart's slice colours; an object missing from the list also falls back to the slice colour.
std::vector<RGBColor> ThePieSliceColours(const ChartContext& context, bool objectColours, long objects,
                                         ObjectParameters** list)
{
    std::vector<RGBColor> colours(256);
    for (long i = 0; i < 256; i++)
        colours[static_cast<size_t>(i)] =
            objectColours && i < objects && list && list[i] ? GetObjectSymbolColor(list[i]) : context.chart.pieSliceColour[i];
    return colours;
}

// Expands two opposite points into four corners, going round as (x1,y1), (x2,y1), (x2,y2),
// (x1,y2). The points need not be ordered: a slanted triangle side is passed from its start to its
// end, and equal x or equal y values give a flat region along a straight side.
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

// A total sums absolute values, so 3 and -1 count as 4. Undefined values are skipped, and with
// finiteOnly infinities and NaN as well.
PieGlyphTotals ThePieGlyphTotals(double* const* values, long glyphs, long objects, bool finiteOnly)
{
    PieGlyphTotals totals;
    // Starts from the undefined marker, which the minimum below relies on being larger than any
    // real total. Totals of 10, 0 and 4 end as largest 10 and smallest positive 4; if none is
    // positive the marker remains.
    totals.smallestPositive = UNDEFINED_VALUE;
    for (long j = 0; j < glyphs; j++) {
        double total = 0;
        for (long i = 0; i < objects; i++)
            if (values[j][i] != UNDEFINED_VALUE && (!finiteOnly || std::isfinite(values[j][i])))
                total += std::fabs(values[j][i]);
        totals.largest = std::max(totals.largest, total);
        if (total > 0) totals.smallestPositive = std::min(totals.smallestPositive, total);
    }
    return totals;
}

// Each cell is kept twice, in whole pixels for the drawers and in exact coordinates for the port.
// columns must be at least 1, as it is a divisor here.
PieGridCells LayOutThePieGrid(const ChartContext& context, long glyphs, long columns, double spacing, bool wholeShare)
{
    PieGridCells grid;
    // Rounds up so a part-filled last row gets its space: 7 glyphs in 3 columns need 3 rows, 6
    // need 2.
    const long rows = glyphs / columns + (glyphs % columns ? 1 : 0);
    const DFPRect area = context.mirrors.liveDiagramArea;
    const longRect frame = context.chart.frame;
    // Widths are truncated so that the cells are equal: an area of 100 in 3 columns gives 33 each
    // and leaves a pixel over at the right. The size comes from the diagram area, the starting
    // corner from the frame.
    const long w = static_cast<long>((area.right - area.left) / static_cast<double>(columns));
    const long h = static_cast<long>((area.bottom - area.top) / static_cast<double>(rows));
    grid.cells.resize(static_cast<size_t>(glyphs));
    grid.exact.resize(static_cast<size_t>(glyphs));
    for (long j = 0; j < glyphs; j++) {
        longRect c{};
        // Filled row by row: with 3 columns, glyph 4 falls in column 1 of row 1, both counted from
        // 0.
        c.left = static_cast<int32_t>(frame.left + (j % columns) * w);
        c.right = static_cast<int32_t>(c.left + w);
        c.top = static_cast<int32_t>(frame.top + (j / columns) * h);
        c.bottom = static_cast<int32_t>(c.top + h);
        DFPRect d{};
        // Taken before the spacing is applied, so the exact rectangle is shrunk by the unrounded
        // share rather than inheriting the pixel rounding.
        CopylongRectToDFPRect(&c, &d);
        if (glyphs > 1 && spacing > 0) {
            // The share comes off each side, so 0.1 of a cell 100 wide leaves 80. A lone glyph has
            // no neighbour to be kept from and fills its cell.
            const double dx = (c.right - c.left) * spacing, dy = (c.bottom - c.top) * spacing;
            // The two ways differ in what is truncated, the share or the resulting edge. For a
            // cell from 10 to 43 with spacing 0.1 the share is 3.3: truncating the share gives 13
            // to 40, truncating the edges gives 13 to 39.
            if (wholeShare) {
                c.left += static_cast<int32_t>(dx);
                c.right -= static_cast<int32_t>(dx);
                c.top += static_cast<int32_t>(dy);
                c.bottom -= static_cast<int32_t>(dy);
            } else {
                c.left = static_cast<int32_t>(c.left + dx);
                c.right = static_cast<int32_t>(c.right - dx);
                c.top = static_cast<int32_t>(c.top + dy);
                c.bottom = static_cast<int32_t>(c.bottom - dy);
            }
            d.left += dx;
            d.right -= dx;
            d.top += dy;
            d.bottom -= dy;
        }
        grid.cells[static_cast<size_t>(j)] = c;
        grid.exact[static_cast<size_t>(j)] = d;
    }
    return grid;
}

// Builds all texts first, then the pointer array the legend drawers want. A false return leaves
// out untouched.
bool MakeThePieGridLegendEntries(ChartServices& services, long objects, char** names, const double* values,
                                 bool withValues, int show, bool glyphsDrawn, int32_t format, unsigned decimals,
                                 bool finiteOnly, PieGridLegendEntries* out)
{
    std::vector<std::string> texts;
    if (withValues) {
        double sum = 0;
        for (long i = 0; i < objects; i++)
            if (!finiteOnly || (values[i] != UNDEFINED_VALUE && std::isfinite(values[i]))) sum += std::fabs(values[i]);
        // Written as a negated test so that a NaN sum is refused along with zero; past this point
        // the division into percentages is sound.
        if (!(sum > 0)) return false;
        // The number format is shared through the services, so it is set before the first text is
        // made. If no glyph was drawn, no variable's format was read, and two decimals are used.
        services.NumberFormat().SetFloatingFormat(glyphsDrawn && format != 0, glyphsDrawn ? static_cast<int>(decimals) : 2,
                                                  2);
        for (long i = 0; i < objects; i++)
            texts.push_back(PieGridLegendText(&services.NumberFormat(), show, names[i], values[i], sum));
    }
    for (long i = 0; i < objects; i++) {
        const char* text = withValues ? texts[static_cast<size_t>(i)].c_str() : (names[i] ? names[i] : "");
        // Each entry gets its own zero-filled buffer of 256 characters, which caps the length of a
        // long name and gives the drawers writable text.
        std::vector<char> bounded(256, 0);
        CopyTextWithinSize(bounded.data(), bounded.size(), text);
        out->texts.push_back(std::move(bounded));
    }
    // The entries borrow the buffers in out->texts and stay valid only while those are kept
    // unchanged.
    for (auto& t : out->texts) out->entries.push_back(t.data());
    return true;
}

// Each pointer leads either to the window's live state or to a scratch member of this object, so
// the drawing code needs no test of its own. In output the pointers lead into the object itself,
// which therefore has to stay where it was built.
PieGridLabelState::PieGridLabelState(ChartContext& context, bool screen, int offsetSlot)
    : list(screen ? &context.window.manualPieLabels : &scratchList),
      port(screen ? &context.window.pieLabelPort : &scratchPort),
      bounds(screen ? context.pass.offsetPane : &scratchBounds),
      offsets(screen ? &context.mirrors.pieOffsets[offsetSlot] : &scratchOffsets),
      scratchBounds(*context.pass.offsetPane)
{
    // Output starts from a copy of the screen's label offsets, so labels appear where the user put
    // them while any change made during the drawing stays in the copy.
    if (!screen && context.mirrors.pieOffsets[offsetSlot])
        context.mirrors.pieOffsets[offsetSlot]->KillIfNoNULL_AND_CreateCopy(&scratchOffsets);
}

// Frees the scratch members and leaves the live state alone, since it is reached through the other
// pointers.
PieGridLabelState::~PieGridLabelState()
{
    if (scratchList) {
        // The list stores untyped pointers, so each record is deleted through its real type before
        // the list that holds them.
        void** records = scratchList->GetPointerArray();
        for (int32_t i = 0; records && i < scratchList->HowMany(); i++)
            delete static_cast<ObjectClassForManualPie*>(records[i]);
        delete scratchList;
    }
    delete scratchPort;
    delete scratchOffsets;
}

// The caller guarantees a positive sum, since the share divides by it. Choice 1 gives the size of
// the value, 2 the percentage, 4 the name with the signed value, and the rest the name with the
// percentage. Without a format the number stays empty, as in "A ()".
std::string PieGridLegendText(ChartNumberFormat* format, int show, const char* name, double value, double sum)
{
    char number[64] = {};
    const std::string object = name ? name : "";
    const double p = value / sum * 100;
    // Shares under 1 are worded rather than printed, so a small slice does not read as 0%. A value
    // of 1 in a sum of 200 is 0.5, giving " < 1%" alone or "A (< 1%)" with a name; both endings
    // carry their own closing bracket in the second case.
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


// A grid's drawing in its pane's frame, the pie axis patched for the colour theme first. On
// screen the body needs a data view; in output the grid checks for one itself.
void DrawThePieGridInItsFrame(ChartContext& context, PieGridShape shape)
{
    // Has to come first, because each glyph call in the grid asks the services for the themed pie
    // axis.
    context.services.CreatePieAxisPatchedForColorTheme();
    // The frame object lives until the function returns, so the whole grid and its legend are
    // drawn within it.
    ChartPaneFrame frame(context);
    if (context.output != ChartOutput::Screen || frame.Drawable()) DrawThePieGrid(context, shape);
}


