// The mosaic and parquet matrix (chart 94) as a whole: its screen entry, screen drawer and
// print drawer, the matrix of cells over the X and Y variable lists, the common scale of
// the observed and expected colourings, the category colour runs per variable, the drag
// selection pass, the colour legend and the click on a tile.
//
// Output drawings (print, picture, PDF, copy) draw into a scratch list of tile records
// that is freed at their end: the screen's records, hit list and pending selection stay as
// the last screen drawing left them, so clicks afterwards find what the screen shows.
#include "charts/scatter/ScatterCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/SeriesChartPasses.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/scatter/MosaicCellInfo.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "palettes/pickers/MosaicCellInfoWindow.h"
#include "platform/core/Geometry.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/core/ViewerChartFamilyRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Pops and frees the records one by one until the stack is empty, then deletes the stack itself. A
// null list is accepted, as before the first drawing or after an output drawing that made none.
// The pointer comes by value, so the caller must overwrite its own copy afterwards, as both
// callers do.
void FreeTheCellRecords(VoidPointerStack* list)
{
    if (!list) return;
    void* cell = nullptr;
    while (list->Pop(&cell)) FreeMosaicCellInfo(static_cast<MosaicCellInfo*>(cell));
    delete list;
}

// Owns one array from GetViewerToolsSelectionList, so each early return in the two drawers frees
// it. The array goes with delete[], and a ListCopy must stay uncopied, since two of them would
// delete the same array.
struct ListCopy {
    long* values = nullptr;
    long size = 0;
    ~ListCopy() { delete[] values; }
};

}  // namespace

void NewMatrixMosaicEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ mosaic matrix without viewer", &NewMatrixMosaic, depth, flags, device);
}

// Checks the picks and both variable lists before touching the window's state, so a chart that
// can't be drawn shows a tip and leaves the tile records alone. DrawTheMosaicCharts answers 0 only
// when its cells would be too small, which is why that answer maps to a single tip.
void NewMatrixMosaic(ChartContext& context)
{
    DrawTheChartOnScreen(context, [](ChartContext& ctx, GraphicsPort* port) {
        int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
        if (!OpenTheChartDrawing(ctx, picks, 2, ChartOutput::Screen, port)) return;
        ListCopy xs, ys;
        xs.values = ctx.services.GetViewerToolsSelectionList(0, &xs.size);
        if (!xs.values || xs.size < 1) {
            ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
            return;
        }
        ys.values = ctx.services.GetViewerToolsSelectionList(1, &ys.size);
        if (!ys.values || ys.size < 1) {
            ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
            return;
        }
        ctx.services.MoveThePortOntoTheChart(port, ChartOutput::Screen);
        // The mosaic lists no markers: what the hit list held belongs to an earlier chart.
        delete ctx.window.hitList;
        // DrawTheMosaicCharts deletes the hit list again on screen output, so the pointer must be
        // null by then. Deleting null does nothing, while a stale pointer would be freed twice.
        ctx.window.hitList = nullptr;
        viewerrecords::MosaicDrawingState& mosaic = *ctx.pass.mosaic;
        // Titles are aligned over two drawings. With no request pending the collected titles are
        // emptied before drawing; with request 1 those collected earlier are copied to the
        // mirrors, where this drawing can use them. The request is cleared after the drawing, so
        // one request serves one drawing.
        if (*ctx.pass.activeChart) {
            if (ctx.pass.actionRequests->mosaic == 0)
                for (double& t : mosaic.collectedTitles) t = UNDEFINED_VALUE;
            if (ctx.pass.actionRequests->mosaic == 1)
                std::copy(std::begin(mosaic.collectedTitles), std::end(mosaic.collectedTitles),
                          std::begin(ctx.mirrors.mosaicTitles));
        }
        if (!DrawTheMosaicCharts(ctx, xs.values, xs.size, ys.values, ys.size))
            ctx.services.DrawViewerGraphPaneTips(PaneTooSmallCell, port);
        if (*ctx.pass.activeChart && ctx.pass.actionRequests->mosaic != 0) ctx.pass.actionRequests->mosaic = 0;
    });
}

// Unlike the screen drawer, this one puts no tip into the output when a list is empty or the cells
// are too small; the matrix and its legend are simply left out.
void NewMatrixMosaicPrintOrPict(ChartContext& context)
{
    DrawTheChartForPrint(context, [](ChartContext& ctx, GraphicsPort* port) {
        int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
        if (!ctx.services.ChartVariablesAreChosen(picks, 2, ChartOutput::Print, port)) return;
        ListCopy xs, ys;
        xs.values = ctx.services.GetViewerToolsSelectionList(0, &xs.size);
        ys.values = ctx.services.GetViewerToolsSelectionList(1, &ys.size);
        if (!xs.values || xs.size < 1 || !ys.values || ys.size < 1) return;
        ctx.services.MoveThePortOntoTheChart(port, ChartOutput::Print);
        // The screen's tile records, selection drag and title requests stay for the screen:
        // the drawing fills a scratch list, and as a chart that is not the active one it
        // makes no selection pass and aligns no titles.
        VoidPointerStack* screenCells = ctx.window.mosaicCells;
        // DrawTheMosaicCharts begins by freeing whatever list the window holds. Without this null
        // it would destroy the screen's records, and the pointer put back below would dangle.
        ctx.window.mosaicCells = nullptr;
        const uint8_t active = *ctx.pass.activeChart;
        *ctx.pass.activeChart = 0;
        DrawTheMosaicCharts(ctx, xs.values, xs.size, ys.values, ys.size);
        *ctx.pass.activeChart = active;
        // The scratch list has to go before the screen's pointer returns, because the window field
        // is the only reference to it.
        FreeTheCellRecords(ctx.window.mosaicCells);
        ctx.window.mosaicCells = screenCells;
    });
}

// Widens the shared colour range by the table of one variable pair. The caller must set both ends
// to UNDEFINED_VALUE first and then call it for each pair. Only colouring 6 (observed) and 7
// (expected) use the range, and a variable paired with itself adds nothing. Once the table exists,
// each way out must pass through FreeContingencyTable.
void CalculateMinMaxForObservedOrExpectedMosaicService(ChartContext& ctx, long x, long y)
{
    const int colouring = ctx.services.GetPallettesPopupMenuValue(1);
    if (x == y || (colouring != 6 && colouring != 7) || !ctx.chart.dataView) return;
    int32_t** n = nullptr;
    int32_t*** objects = nullptr;
    char **xTexts = nullptr, **yTexts = nullptr;
    long rows = 0, columns = 0;
    if (!ctx.chart.dataView->CreateContingencyTable(x, y, &n, &objects, &xTexts, &yTexts, &rows, &columns)) return;
    // Row sums, column sums and the grand total, from which the expected counts are worked out
    // below.
    std::vector<double> a(static_cast<size_t>(rows), 0.0), b(static_cast<size_t>(columns), 0.0);
    double N = 0;
    for (long i = 0; i < rows; i++)
        for (long j = 0; j < columns; j++) {
            a[static_cast<size_t>(i)] += n[i][j];
            b[static_cast<size_t>(j)] += n[i][j];
            N += n[i][j];
        }
    // Both branches below depend on this test: one reads n[0][0], the other divides by N.
    if (N <= 0 || rows < 1 || columns < 1) {
        if (N <= 0) Core_Sys_Beep(100);
        FreeContingencyTable(n, objects, xTexts, yTexts, rows, columns);
        return;
    }
    double lowest = UNSET_MINIMUM, highest = UNSET_MAXIMUM;
    if (colouring == 6) {
        highest = n[0][0];
        for (long i = 0; i < rows; i++)
            for (long j = 0; j < columns; j++) {
                highest = std::max<double>(highest, n[i][j]);
                // Empty combinations don't pull the lower end down to zero: the counts 0, 3, 5 and
                // 12 give a range of 3 to 12.
                if (n[i][j] > 0) lowest = std::min<double>(lowest, n[i][j]);
            }
        if (lowest == UNSET_MINIMUM) {
            lowest = 1;
            if (highest < 1) highest = 1.1;
        }
    } else {
        for (long i = 0; i < rows; i++)
            for (long j = 0; j < columns; j++) {
                // The count expected if the two variables were independent. Row sums 30 and 20
                // with column sums 10 and 40 (N = 50) give 6, 24, 4 and 16, so this pair asks for
                // a range of 4 to 24.
                const double e = a[static_cast<size_t>(i)] * b[static_cast<size_t>(j)] / N;
                lowest = std::min(lowest, e);
                highest = std::max(highest, e);
            }
    }
    // The undefined mark is tested first because it isn't a real bound. After that the range can
    // only grow: 4 to 24 followed by 2 to 10 leaves 2 to 24, so all mosaics share one scale.
    if (ctx.pass.mosaic->colourRange[0] == UNDEFINED_VALUE || ctx.pass.mosaic->colourRange[0] > lowest) ctx.pass.mosaic->colourRange[0] = lowest;
    if (ctx.pass.mosaic->colourRange[1] == UNDEFINED_VALUE || ctx.pass.mosaic->colourRange[1] < highest) ctx.pass.mosaic->colourRange[1] = highest;
    FreeContingencyTable(n, objects, xTexts, yTexts, rows, columns);
}

// Runs the matrix once, or twice when a drag is waiting: first to apply the selection, then to
// draw with the new flags. Returns 0 when the cells would be too small, and 1 otherwise, also for
// empty lists. The tile records stay in the window for the later click lookup, and the caller
// keeps ownership of X and Y.
int DrawTheMosaicCharts(ChartContext& ctx, long* X, long nX, long* Y, long nY)
{
    // 1. A fresh list of tile records.
    FreeTheCellRecords(ctx.window.mosaicCells);
    // The list is renewed before any early return, so a drawing that stops here leaves no old
    // tiles to click on.
    ctx.window.mosaicCells = new (std::nothrow) VoidPointerStack;
    if (nX < 1 || nY < 1 || !X || !Y) return 1;

    // 2. Symmetric matrix and layout.
    bool symmetric = nX == nY && nX >= 2;
    // The order counts too: A, B against B, A is not symmetric and gets the full layout.
    for (long k = 0; symmetric && k < nX; k++) symmetric = X[k] == Y[k];
    // Layout 1 draws the full matrix, 2 only the cells below the diagonal (v > u) and 3 only those
    // above it (v < u). The half layouts make sense only when both lists hold the same variables.
    int layout = symmetric ? ctx.services.GetPallettesPopupMenuValue(4) : 1;
    if (layout < 1 || layout > 3 || nX * nY < 4) layout = 1;

    // 3. Size test on the chart rectangle.
    const longRect frame = ctx.chart.frame;
    // Integer division, so each variable needs at least 30 units of the frame: ten variables pass
    // at 300 wide and fail at 299.
    if ((frame.right - frame.left) / nX <= 29 || (frame.bottom - frame.top) / nY <= 29) return 0;

    // 4. Matrix rectangle; the far inset is taken from the moved near edge.
    const int32_t gx = ctx.pass.globalOffset[0], gy = ctx.pass.globalOffset[1];
    longRect m{frame.top + gy, frame.bottom + gy, frame.left + gx, frame.right + gx};
    // With left 0, right 1000 and borderX 0.25, left becomes 125. The right inset is then an
    // eighth of the remaining 875, so right becomes 890 after truncation, not 875.
    m.left = static_cast<int32_t>(m.left + (m.right - m.left) * ctx.chart.borderX * 0.5);
    m.right = static_cast<int32_t>(m.right - (m.right - m.left) * ctx.chart.borderX * 0.5);
    m.top = static_cast<int32_t>(m.top + (m.bottom - m.top) * ctx.chart.borderY * 0.5);
    m.bottom = static_cast<int32_t>(m.bottom - (m.bottom - m.top) * ctx.chart.borderY * 0.5);

    // 5. Cell size.
    const long columns = layout == 1 ? nX : nX - 1, rows = layout == 1 ? nY : nY - 1;
    const int32_t cellWidth = static_cast<int32_t>((m.right - m.left) / columns);
    const int32_t cellHeight = static_cast<int32_t>((m.bottom - m.top) / rows);
    // The first test used the whole frame; this one catches cells that wide borders have shrunk
    // below 20.
    if (cellWidth <= 19 || cellHeight <= 19) return 0;

    // 6. The mosaic lists no markers (the screen's list only; outputs never touch it).
    if (ctx.output == ChartOutput::Screen) {
        delete ctx.window.hitList;
        ctx.window.hitList = nullptr;
    }

    // 7. A drag waiting over the active chart makes the first pass a selection pass.
    BXVirtualDataBase* view = ctx.chart.dataView;
    // A left edge of -1 means that no drag is waiting.
    bool selecting = ctx.output == ChartOutput::Screen && (*ctx.pass.activeChart) && ctx.pass.mosaic->selectionRect.left != -1;
    if (selecting && view) view->MarkAllObjectsAsUnChanged();

    // 8. Colour offsets and the common observed or expected scale.
    const int colouring = ctx.services.GetPallettesPopupMenuValue(1);
    // First colour offset per row (colouring 9) or per column (colouring 10), with -1 for not yet
    // known. For other colourings it stays empty, which turns the remembering below off.
    std::vector<int32_t> memory;
    if (colouring == 9) memory.assign(static_cast<size_t>(nY), -1);
    if (colouring == 10) memory.assign(static_cast<size_t>(nX), -1);
    ctx.pass.mosaic->categoryColourOffset = 0;
    // The service only widens the range, so without this reset the extremes of an earlier drawing
    // would remain.
    ctx.pass.mosaic->colourRange[0] = ctx.pass.mosaic->colourRange[1] = UNDEFINED_VALUE;
    // All pairs count towards the scale, including those a half layout doesn't draw.
    if (colouring == 6 || colouring == 7)
        for (long u = 0; u < nX; u++)
            for (long v = 0; v < nY; v++) CalculateMinMaxForObservedOrExpectedMosaicService(ctx, X[u], Y[v]);

    // Which rows are selected, once per drawing pass (a selection pass changes them).
    auto learnTheSelection = [&]() {
        // Flags are indexed by row number, and a missing object counts as unselected, so the
        // positions stay in step with the data. Without a view the list is empty.
        ctx.pass.mosaic->selectedRows.clear();
        const long rows = view ? view->GetTheNumberOfObjects() : 0;
        ctx.pass.mosaic->selectedRows.reserve(static_cast<size_t>(std::max(rows, 0L)));
        for (long i = 0; i < rows; i++) {
            ObjectParameters* o = view->GetObject(i);
            ctx.pass.mosaic->selectedRows.push_back(o && IsSelected(o) ? 1 : 0);
        }
    };

    // 9. The pass over the matrix, column by column.
    int anyHit = 0;
    for (;;) {
        if (!selecting) learnTheSelection();
        longRect cell{m.top, m.top + cellHeight, m.left, m.left + cellWidth};
        for (long u = 0; u < nX; u++) {
            cell.top = m.top;
            cell.bottom = m.top + cellHeight;
            for (long v = 0; v < nY; v++) {
                // Diagonal cells neither use nor set a remembered offset.
                const bool remember = !selecting && X[u] != Y[v] && !memory.empty();
                if (remember) {
                    if (colouring == 9 && memory[static_cast<size_t>(v)] != -1)
                        ctx.pass.mosaic->categoryColourOffset = memory[static_cast<size_t>(v)];
                    // In layout 3 the undrawn cells come after the drawn ones of a column. If
                    // column 1 starts at offset 3 and ends at 7, restoring 3 in those cells would
                    // make column 2 start at 3 instead of 7.
                    if (colouring == 10 && memory[static_cast<size_t>(u)] != -1 && (layout != 3 || v < u))
                        ctx.pass.mosaic->categoryColourOffset = memory[static_cast<size_t>(u)];
                }
                // Taken before the drawing, which may move the offset on.
                const int32_t started = ctx.pass.mosaic->categoryColourOffset;
                bool draw = true;
                if (layout == 2) {
                    // The diagonal cell gets no height, so the rows below it move up by one: row v
                    // lands in grid row v - 1. Cells above the diagonal are skipped but keep their
                    // height, which holds the rows level across columns.
                    if (v == u) cell.bottom = cell.top;
                    if (v <= u) draw = false;
                } else if (layout == 3) {
                    // Column 0 has nothing above the diagonal. Its zero width lets column 1 start
                    // at the left edge of the matrix.
                    if (u == 0 && v == 0) cell.right = cell.left;
                    if (v >= u) draw = false;
                }
                if (draw) {
                    int hit = 0;
                    DrawTheMosaicChart(ctx, cell, u == 0, v == 0, u == nX - 1, v == nY - 1, X[u], Y[v], &hit);
                    anyHit |= hit;
                    if (remember) {
                        const size_t k = static_cast<size_t>(colouring == 9 ? v : u);
                        const bool last = colouring == 9 ? v == nY - 1 : u == nX - 1;
                        if (memory[k] == -1) memory[k] = started;
                        if (last) {
                            // With colouring 9 in a symmetric matrix, row 0 of the first column is
                            // the diagonal and has no start yet when that column ends. It then
                            // continues the run: if rows 1 and 2 started at 0 and 3 and the offset
                            // now stands at 5, row 0 starts at 5.
                            if (memory[0] == -1) memory[0] = ctx.pass.mosaic->categoryColourOffset;
                            ctx.pass.mosaic->categoryColourOffset = 0;
                        }
                    }
                }
                const int32_t height = cell.bottom - cell.top;
                cell.top = cell.bottom;
                // A collapsed cell has height 0, so the next one returns to the full cell height.
                // The column step below does the same with the width.
                cell.bottom = cell.top + (height > 0 ? height : cellHeight);
            }
            const int32_t width = cell.right - cell.left;
            cell.left = cell.right;
            cell.right = cell.left + (width > 0 ? width : cellWidth);
        }
        if (!selecting) break;
        // 10. The selection pass is over: settle the flags and draw.
        ctx.pass.mosaic->categoryColourOffset = 0;
        ctx.pass.mosaic->selectionMade = 1;
        ctx.pass.mosaic->selectionFloat = 0.0f;
        (*ctx.pass.delayedActionRequest) |= 2;
        if (view) {
            // A drag that touches no tile clears the selection, unless it was meant to add to it
            // or remove from it.
            if (!anyHit && !ctx.pass.mosaic->addToSelection && !ctx.pass.mosaic->removeFromSelection) view->UnselectAllObjects();
            view->MarkAllObjectsAsChanged();
        }
        // Must happen before the second round: the drag is used up, and the next drawing won't
        // select again.
        ctx.pass.mosaic->selectionRect = longRect{-1, -1, -1, -1};
        selecting = false;
    }

    ctx.pass.mosaic->selectedRows.clear();

    // 11. Legend.
    DrawTheMosaicLegend(ctx);
    return 1;
}

// Comes last in the drawing because colourings 6 and 7 need the finished common range. The four
// residual colourings use a fixed scale of -4 to 4, and the rest have no legend.
void DrawTheMosaicLegend(ChartContext& ctx)
{
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    const int colouring = ctx.services.GetPallettesPopupMenuValue(1);
    const char* title = nullptr;
    RGBColor colours[256];
    double minimum = -4, maximum = 4;
    if (colouring == 6 || colouring == 7) {
        title = colouring == 6 ? "Observed Frequency" : "Expected Frequency";
        // An end is still undefined when no pair gave a usable table, for example when the only
        // pair is a variable with itself.
        if (ctx.pass.mosaic->colourRange[0] == UNDEFINED_VALUE) ctx.pass.mosaic->colourRange[0] = -4;
        if (ctx.pass.mosaic->colourRange[1] == UNDEFINED_VALUE) ctx.pass.mosaic->colourRange[1] = 4;
        minimum = ctx.pass.mosaic->colourRange[0];
        maximum = ctx.pass.mosaic->colourRange[1];
        std::copy(std::begin(ctx.chart.zMapColours), std::end(ctx.chart.zMapColours), colours);
    } else if (colouring >= 1 && colouring <= 4) {
        static const char* const titles[4] = {"Pearson's Goodness of Fit", "Likelihood Ratio", "Freeman-Tukey Residual",
                                              "Linear Residual"};
        title = titles[colouring - 1];
        // Red for smaller and blue for larger values, unless the current variables have an axis
        // that supplies its own fill colours.
        RGBColor smaller{65535, 0, 0}, larger{0, 0, 65535};
        AxisProperty* source = ctx.services.GetBinaryAxisPropertyOfTheCurrentVariables();
        if (source && source->GetLowerXAxis()) {
            source->GetLowerXAxis()->GetSmallerFillColor(&smaller);
            source->GetLowerXAxis()->GetLargerFillColor(&larger);
        }
        MakeColorTableSymmetricFromTheseColors(colours, &smaller, &larger);
        ctx.pass.mosaic->colourRange[0] = -4;
        ctx.pass.mosaic->colourRange[1] = 4;
    } else {
        ctx.pass.legendDrawn[0] = 0;
        return;
    }
    ColourBarEnds ends = TheColourBarEnds(minimum, maximum);
    // The range shown goes with the legend's extras as the data range of this drawing; the
    // user's own label ranges stay as they were.
    TellTheLegendTheColourRange(ctx, minimum, maximum, ctx.chart.colorLegend.kind < 0);

    longRect& rect = ctx.chart.legendRect[0];
    // A provisional width, needed because the height is measured first. The final width is then
    // measured from the rectangle with its real height, and both stay in the chart's legend
    // rectangle.
    rect.right = rect.left + 80;
    auto port = std::unique_ptr<GraphicsPort>(new (std::nothrow) GraphicsPort(rect));
    if (!port) return;
    GraphicsPort* handed = (*ctx.pass.handedPort);
    if (ctx.output != ChartOutput::Screen)
        ctx.services.ProvideCGContextToSubSystemsPrintOrMetaFile(port.get());
    else
        ctx.services.ProvideCGContextToSubSystemsForScreenDrawing(port.get());
    port->SetPortMagnification(ctx.services.GetImageWellScaling());
    ViewerColorLegendPropertyExtrasForVersion2* extras = &ctx.mirrors.colourLegendExtras;
    rect.bottom = rect.top + static_cast<int32_t>(
                                 GetColorBarHeaderHeight(title, &rect, ctx.services.GetWindowPtr(), port.get(), &ctx.chart.colorLegend, extras));
    rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(&rect, ctx.services.GetWindowPtr(), port.get(), title, ends.values,
                                                                         ends.shown, &ctx.chart.colorLegend, extras));
    const int32_t dx = ctx.pass.globalOffset[0], dy = ctx.pass.globalOffset[1];
    // Only this copy carries the global offset. Adding it to the stored rectangle would shift the
    // legend further with each drawing.
    longRect shown{rect.top + dy, rect.bottom + dy, rect.left + dx, rect.right + dx};
    port->ChangeGraphicsPortDimensions(shown);
    // Rect holds 16-bit values in the order top, left, bottom, right, unlike longRect. The clamp
    // prevents wrapping: an edge at 40000 would otherwise turn into -25536.
    Rect clip{static_cast<int16_t>(std::clamp<int32_t>(ctx.chart.frame.top + dy, -32000, 32000)),
              static_cast<int16_t>(std::clamp<int32_t>(ctx.chart.frame.left + dx, -32000, 32000)),
              static_cast<int16_t>(std::clamp<int32_t>(ctx.chart.frame.bottom + dy, -32000, 32000)),
              static_cast<int16_t>(std::clamp<int32_t>(ctx.chart.frame.right + dx, -32000, 32000))};
    DrawColorBarHeader(title, ends.values, ends.shown, colours, &shown, ctx.services.GetWindowPtr(), port.get(), &clip, &ctx.chart.colorLegend, 0,
                       extras);
    // Drawing ends and the earlier port is handed back while this one still exists; it is
    // destroyed on return, so handedPort must not keep pointing to it.
    port->EndDrawing();
    (*ctx.pass.handedPort) = handed;
    ctx.pass.legendDrawn[0] = 1;
}

// Looks the point up in the records of the last screen drawing. Returns 1 once a tile is found,
// even if its window can't be opened, and 0 when the click isn't on a tile of this chart.
int ServiceIfNecessaryTheMosaicChart(ChartContext& ctx, Point point)
{
    if (ctx.chart.chartType != bxMosaicMatrixChart || !ctx.window.mosaicCells) return 0;
    MosaicCellInfo* found = nullptr;
    for (void* p = ctx.window.mosaicCells->GetFirst(); p; p = ctx.window.mosaicCells->GetNext()) {
        auto* record = static_cast<MosaicCellInfo*>(p);
        const longRect& r = record->rect;
        // All four edges count as inside, so a point on an edge shared by two tiles goes to the
        // one listed first.
        if (point.h >= r.left && point.h <= r.right && point.v >= r.top && point.v <= r.bottom) {
            found = record;
            break;
        }
    }
    if (!found) return 0;
    GrafPtr saved = nullptr;
    GetPort(&saved);
    // LocalToGlobal converts from the current port, so the base window's port has to be set before
    // the call. The earlier port returns after the modal window closes.
    if (ctx.services.GetBaseWindowPort()) SetPort(ctx.services.GetBaseWindowPort());
    Point global = point;
    LocalToGlobal(&global);
    int ok = 0;
    // The window gets a pointer to the record, which still belongs to the window's cell list and
    // is not freed here.
    auto* info = new (std::nothrow) MosaicCellInfoWindow(global, found, &ok);
    if (info && ok) info->ModalMainEventLoop();
    delete info;
    if (saved) SetPort(saved);
    return 1;
}
