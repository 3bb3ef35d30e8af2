// The matrix scatter (chart 44): one X-Y scatter cell for every pair of an X variable (the
// columns) and a Y variable (the rows). The cells are drawn by the X-Y scatter's core, in
// two walks over the grid (axes first, then data), so that no cell's axes cover a
// neighbour's markers. Every column shares the axis settings of its X variable and every
// row those of its Y variable through per-variable axis records, made the first time a
// variable sits on a border side of the matrix.
//
// Output drawings (print, pictures, PDF) follow the frame's rules: the cells' hit lists are
// scratch lists freed at the end, no axis-rectangle record is made and no pane message is
// posted, so clicks after a print still find what the screen shows.
#include "charts/scatter/ScatterCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/HistogramCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/scatter/MatrixScatterAxisRectangle.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/patterns/PatternMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ViewerChartFamilyRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"
#include "viewer/records/ChartSettingCodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// One step of the cell spacing sliders.
constexpr double kLeastMatrixCellMargin = 1.0 / 25.0;

bool Defined(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

// The application's axis-offset factor scaled for the drawing and restored on every exit:
// the cells are small, so an offset must be a larger share of their range to look the same.
class AxisOffsetFactorScale {
public:
    AxisOffsetFactorScale(ChartServices& services, double by) : services(services)
    {
        kept = services.GetAxisMarkFactor(&saved);
        if (kept) services.SetAxisMarkFactor(saved * by);
    }
    ~AxisOffsetFactorScale()
    {
        if (kept) services.SetAxisMarkFactor(saved);
    }
    AxisOffsetFactorScale(const AxisOffsetFactorScale&) = delete;
    AxisOffsetFactorScale& operator=(const AxisOffsetFactorScale&) = delete;

private:
    ChartServices& services;
    bool kept = false;
    double saved = 0.002;
};

// One variable's ranges over the rows it shares with a variable of the other list.
struct VariableRange {
    double dataMin = UNSET_MINIMUM, dataMax = UNSET_MAXIMUM, positiveMin = UNSET_MINIMUM;
    double min = 0, max = 1, step = 0.1;
    bool hasData = false;
};

void Widen(VariableRange* r, double v)
{
    r->dataMin = std::min(r->dataMin, v);
    r->dataMax = std::max(r->dataMax, v);
    if (v > 0) r->positiveMin = std::min(r->positiveMin, v);
}

void Finish(VariableRange* r)
{
    if (r->dataMin == UNSET_MINIMUM) return;
    r->hasData = true;
    if (AxisEndsDifferOnlyByRounding(r->dataMin, r->dataMax)) {
        // Half the value on either side; a negative value keeps its minimum below its
        // maximum, and 0 gets the unit range. Values apart only by rounding are one value.
        const double half = 0.5 * std::max(std::fabs(r->dataMin), std::fabs(r->dataMax));
        r->dataMin -= half;
        r->dataMax += half;
        if (r->dataMin == r->dataMax) {
            r->dataMin = -1;
            r->dataMax = 1;
        }
    }
    if (r->positiveMin == UNSET_MINIMUM) r->positiveMin = r->dataMin;
    AutoAxis autoAxis;
    autoAxis.get_autorange(r->dataMin, r->dataMax, &r->min, &r->max, &r->step);
    if (!std::isfinite(r->step) || r->step <= 0) {
        r->min = r->dataMin;
        r->max = r->dataMax;
        r->step = 0.1 * (r->max - r->min);
    }
}

// Where a cell of the walk is drawn: its grid column and row, or false when the layout
// skips it. Mode 2 keeps the cells below the diagonal, mode 3 those above it.
bool GridPlace(int layout, long s, long u, long* column, long* row)
{
    if (layout == 2) {
        if (s >= u) return false;
        *column = s;
        *row = u - 1;
    } else if (layout == 3) {
        if (u >= s) return false;
        *column = s - 1;
        *row = u;
    } else {
        *column = s;
        *row = u;
    }
    return true;
}

AxisPropertyItem* Record(SingleVariableParametersForMatrixScatter* records, char* name, WhichAxisAreWeGoingToDraw kind)
{
    return records && name ? records->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(name, kind) : nullptr;
}

void TakeRange(AxisPropertyItem* to, AxisPropertyItem* from)
{
    to->SetMax(from->GetMax(), from->GetMaxStop());
    to->SetMin(from->GetMin(), from->GetMinStart());
    to->SetStep(from->GetStep());
    to->SetAxisReverseFlag(from->IsAxisReversed());
    to->SetAxisScale(from->GetTheScaleType());
}

void TakeLimits(AxisPropertyItem* to, AxisPropertyItem* from)
{
    to->SetMax(from->GetMax(), from->GetMaxStop());
    to->SetMin(from->GetMin(), from->GetMinStart());
    to->SetStep(from->GetStep());
}

void TakeOrientation(AxisPropertyItem* to, AxisPropertyItem* from)
{
    to->SetAxisReverseFlag(from->IsAxisReversed());
    to->SetAxisScale(from->GetTheScaleType());
}

// The opposite side follows the own record: a scale mismatch makes both linear, and the
// opposite takes the own record's limits and orientation.
void SyncOpposite(AxisPropertyItem* own, AxisPropertyItem* opposite)
{
    if (!opposite) return;
    if (opposite->GetTheScaleType() != own->GetTheScaleType()) {
        opposite->SetAxisScale(kLinearAxisScale);
        own->SetAxisScale(kLinearAxisScale);
    }
    if (opposite->GetMax() != own->GetMax() || opposite->GetMin() != own->GetMin() ||
        opposite->GetStep() != own->GetStep() || opposite->IsAxisReversed() != own->IsAxisReversed()) {
        TakeLimits(opposite, own);
        opposite->SetAxisReverseFlag(own->IsAxisReversed());
    }
}

// A border side (first or last column for Y, last or first row for X): `near` is the item
// of the side being drawn, `far` its opposite in the cell. Answers whether the own record
// was applied.
bool ApplyBorderRecord(AxisPropertyItem* own, AxisPropertyItem* opposite, AxisPropertyItem* near, AxisPropertyItem* far)
{
    if (own) {
        own->TakeExtremalValuesFromThisIfNotExplictelySetByUser(near);
        SyncOpposite(own, opposite);
        near->CloneFromThis(own);
        TakeRange(far, near);
        if (opposite) far->HonorInternalAxisAndGridSettingsOfThis(opposite, 1);
        return true;
    }
    if (opposite) {
        near->CloneFromThisExceptOnOffs(opposite);
        TakeRange(far, near);
    }
    return false;
}

// An interior column or row: `first` is the item whose record is the own one (left Y or
// lower X), `second` the other side. The honour flags differ between the two directions.
void ApplyInteriorRecord(AxisPropertyItem* own, AxisPropertyItem* opposite, AxisPropertyItem* first,
                         AxisPropertyItem* second, bool column)
{
    if (own) {
        own->TakeExtremalValuesFromThisIfNotExplictelySetByUser(first);
        SyncOpposite(own, opposite);
        if (column) {
            TakeLimits(first, own);
            TakeLimits(second, first);
        } else {
            TakeLimits(second, own);
            TakeLimits(first, second);
        }
        TakeOrientation(first, own);
        TakeOrientation(second, own);
        if (column) {
            first->HonorInternalAxisAndGridSettingsOfThis(own, 1);
            second->HonorInternalAxisAndGridSettingsOfThis(opposite ? opposite : own, 0);
        } else {
            second->HonorInternalAxisAndGridSettingsOfThis(own, 0);
            first->HonorInternalAxisAndGridSettingsOfThis(opposite ? opposite : own, 1);
        }
    } else if (opposite) {
        AxisPropertyItem* lead = column ? first : second;
        AxisPropertyItem* follow = column ? second : first;
        TakeLimits(lead, opposite);
        TakeLimits(follow, lead);
        TakeOrientation(first, opposite);
        TakeOrientation(second, opposite);
        second->HonorInternalAxisAndGridSettingsOfThis(opposite, 1);
        first->HonorInternalAxisAndGridSettingsOfThis(opposite, 0);
    }
}

void SetRange(AxisPropertyItem* item, double min, double max, double step)
{
    item->SetMin(min);
    item->SetMax(max);
    item->SetStep(step);
}

// The legend of the local-marker groups at the chart's legend rectangle: the group
// objects' markers and the names of the chart's local-marker list. The per-group object
// indexes of the whole matrix are put back first when a label variable names the groups.
int DrawTheLocalMarkerLegendOfTheMatrix(ChartContext& ctx, GraphicsPort* port, ObjectParameters** unique,
                                        long count, int largestMarker, const std::vector<int32_t>& groupIndexes,
                                        bool anyHits)
{
    if (!anyHits) return 0;
    int32_t*& indexes = *ctx.pass.uniqueMarkerObjectIndexes;
    delete[] indexes;
    indexes = nullptr;
    if (VariableNamingTheLocalMarkerGroups(ctx) != -1 && !groupIndexes.empty()) {
        indexes = new (std::nothrow) int32_t[groupIndexes.size()];
        if (indexes) std::copy(groupIndexes.begin(), groupIndexes.end(), indexes);
    }
    return DrawTheGroupLegendOfTheScatter(ctx, port, unique, count, largestMarker, 1);
}

}  // namespace

// ---- entries and drawers

void NewMatrixScatterEntry(int16_t depth, int16_t flags, GDHandle device, SRefCon viewer)
{
    EnterTheSeriesChart(viewer, "@ 9431425nllbk", &NewMatrixScatter, depth, flags, device);
}


// The body both drawers share once the port is on the chart's pane: the lists, the data
// over all their variables (undefined values kept) and the matrix.
void DrawTheMatrixBody(ChartContext& ctx, GraphicsPort* port)
{
    const bool screen = ctx.output == ChartOutput::Screen;
    long nX = 0, nY = 0;
    long* xs = ctx.services.GetViewerToolsSelectionList(0, &nX);
    long* ys = ctx.services.GetViewerToolsSelectionList(1, &nY);
    DefinedDataArrays* data = nullptr;
    std::vector<long> list;
    std::vector<int32_t> picks;
    if (xs && ys && nX > 0 && nY > 0 && ctx.chart.dataView) {
        list.assign(xs, xs + nX);
        list.insert(list.end(), ys, ys + nY);
        picks.assign(list.begin(), list.end());
        data = ctx.chart.dataView->BuildDefinedDFPArrays(nullptr, -1, picks.data(), static_cast<long>(picks.size()),
                                                         0, 1, ctx.chart.nameVariable);
    }
    if (data) {
        ctx.services.MoveThePortOntoTheChart(port, ctx.output);
        if (screen) {
            delete ctx.window.hitList;
            ctx.window.hitList = nullptr;
        }
        const int result = DrawTheMatrixScatter(ctx, port, "Helvetica", static_cast<BXFontStyle>(0), 10,
                                                data->GetNumberOfDefinedObjects(), data, nX, nY, list.data());
        if (screen && result == 0) ctx.services.DrawViewerGraphPaneTips(PaneTooSmallCell, port);
        if (screen && result == -1) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    } else if (screen) {
        ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
    }
    delete data;
    delete[] xs;
    delete[] ys;
}


void NewMatrixScatter(ChartContext& context)
{
    DrawTheChartOnScreen(context, [](ChartContext& c, GraphicsPort* port) {
        c.services.DrawLiveDiagramArea();
        int32_t picks[2] = {c.chart.picks[0], c.chart.picks[1]};
        if (!OpenTheChartDrawing(c, picks, 2, ChartOutput::Screen, port)) return;
        DrawTheMatrixBody(c, port);
    });
}

void NewMatrixScatterPrintOrPict(ChartContext& context)
{
    DrawTheChartForPrint(context, [](ChartContext& c, GraphicsPort* port) {
        if (c.chart.picks[0] < 0 || c.chart.picks[1] < 0) return;
        // An output drawing is never the active chart's screen drawing: nothing a later click
        // reads is recorded.
        const uint8_t active = *c.pass.activeChart;
        *c.pass.activeChart = 0;
        DrawTheMatrixBody(c, port);
        *c.pass.activeChart = active;
    });
}

// ---- the matrix

int DrawTheMatrixScatter(ChartContext& ctx, GraphicsPort* port, const char*, BXFontStyle, int, long objects,
                                                 DefinedDataArrays* data, long nX, long nY, long* variables)
{
    if (!data || !variables || nX < 1 || nY < 1) return 0;
    double** arrays = data->GetDefinedDFPArrays();
    if (!arrays) return 0;
    const bool output = ctx.output != ChartOutput::Screen;
    const bool activeOnScreen = !output && (*ctx.pass.activeChart);

    // 1-2. A symmetric matrix may show one triangle only.
    bool symmetric = nX == nY && nX * nX > 1;
    for (long j = 0; symmetric && j < nX; j++) symmetric = variables[nX + j] == variables[j];
    const int diagonal = ctx.services.GetPallettesPopupMenuValue(2);
    ctx.chart.matrixScatterOption = diagonal == 3 ? 1 : 0;
    int layout = symmetric ? ctx.services.GetPallettesPopupMenuValue(3) : 1;

    // 3. The area before its margins must leave 30 pixels a cell.
    longRect area = ctx.chart.frame;
    if (!output) {
        area.left += ctx.pass.globalOffset[0];
        area.right += ctx.pass.globalOffset[0];
        area.top += ctx.pass.globalOffset[1];
        area.bottom += ctx.pass.globalOffset[1];
    }
    if ((area.right - area.left) / nX <= 29 || (area.bottom - area.top) / nY <= 29) return 0;

    // 4.
    AxisOffsetFactorScale offsetScale(ctx.services, static_cast<double>(std::max(nX, nY)));

    // 5. Ranges per variable over the rows it shares with the other list.
    std::vector<VariableRange> ranges(static_cast<size_t>(nX + nY));
    for (long row = 0; row < objects; row++) {
        bool anyX = false, anyY = false;
        for (long k = 0; k < nX && !anyX; k++) anyX = Defined(arrays[k][row]);
        for (long k = 0; k < nY && !anyY; k++) anyY = Defined(arrays[nX + k][row]);
        if (!anyX || !anyY) continue;
        for (long k = 0; k < nX + nY; k++)
            if (Defined(arrays[k][row])) Widen(&ranges[static_cast<size_t>(k)], arrays[k][row]);
    }
    long withX = 0, withY = 0;
    for (long k = 0; k < nX + nY; k++) {
        Finish(&ranges[static_cast<size_t>(k)]);
        if (ranges[static_cast<size_t>(k)].hasData) (k < nX ? withX : withY)++;
    }
    if (withX == 0 || withY == 0) return -1;

    // 6. The margins; the far edge moves by a share of the width left after the near edge moved.
    const double fx = ctx.chart.borderX, fy = ctx.chart.borderY;
    area.left = static_cast<int32_t>(area.left + (area.right - area.left) * fx * 0.5);
    area.right = static_cast<int32_t>(area.right + (area.right - area.left) * fx * -0.5);
    area.top = static_cast<int32_t>(area.top + (area.bottom - area.top) * fy * 0.5);
    area.bottom = static_cast<int32_t>(area.bottom + (area.bottom - area.top) * fy * -0.5);

    // 7. Cell size.
    if (withX * withY < 4) layout = 1;
    const long columns = layout == 2 || layout == 3 ? withX - 1 : withX;
    const long rows = layout == 2 || layout == 3 ? withY - 1 : withY;
    const int32_t cellWidth = static_cast<int32_t>((area.right - area.left) / columns);
    const int32_t cellHeight = static_cast<int32_t>((area.bottom - area.top) / rows);
    if (cellWidth <= 19 || cellHeight <= 19) return 0;

    // The cells' data margins: a 25th of each spacing slider. Cells without any margin
    // would abut: the points at either end of a range would sit on the edge a cell shares
    // with its neighbour, their markers reaching into the neighbour's plot, and the axes of
    // both cells would run on one line. A spacing of 0 therefore keeps the least margin the
    // sliders give, one step.
    for (int k = 0; k < 2; k++) {
        const double value = ctx.services.GetPallettesSliderValue(k);
        ctx.chart.matrixScatterCell[k] = value >= 1 && value <= 26 ? value / 25.0 : kLeastMatrixCellMargin;
    }

    // 8. The active chart's axis rectangles are rebuilt by this drawing.
    if (activeOnScreen) {
        DeleteTheStackForAxisRecanglesOfMatrixScatter(*ctx.pass.matrixDrawing);
        ctx.pass.matrixDrawing->axisRectangles = new (std::nothrow) VoidPointerStack;
    }

    // 9. Equations of per-group fits would fill every cell: off while the cells draw.
    const int32_t equationLabel = ctx.chart.curveFit.equationLabel;
    if (ctx.chart.curveFit.refitAfterChanges) ctx.chart.curveFit.equationLabel = 0;
    const bool fitting = ctx.chart.curveFit.curveFitOn != 0;

    // 10. The objects standing for the local-marker groups of the whole matrix, and the
    // per-group object indexes, which the cells' drawings would replace.
    ObjectParameters** unique = nullptr;
    long uniqueCount = 0;
    int largestMarker = 0;
    std::vector<int32_t> groupIndexes;
    if (ctx.chart.legendOn && ctx.chart.localMarkerInUse) {
        // The data-view row of each object, for the cells that name the groups; without an
        // index the objects are the rows themselves.
        int32_t* at = data->GetDefinedArrayIndex();
        std::vector<long> indexes(static_cast<size_t>(std::max(objects, 0L)));
        for (long i = 0; i < objects; i++) indexes[static_cast<size_t>(i)] = at ? at[i] : i;
        unique = ctx.services.CreateListOfAllTheUniqueObjectsForMatrixScatter(data->GetTheObjectList(), objects, indexes.data(),
                                                                 arrays, nX, nY, &uniqueCount, &largestMarker);
        if (unique && (*ctx.pass.uniqueMarkerObjectIndexes))
            groupIndexes.assign((*ctx.pass.uniqueMarkerObjectIndexes), (*ctx.pass.uniqueMarkerObjectIndexes) + uniqueCount);
    }

    // 11. A pending title alignment.
    std::vector<double> xMinima, yMinima;
    for (long k = 0; k < nX + nY; k++) {
        const VariableRange& r = ranges[static_cast<size_t>(k)];
        (k < nX ? xMinima : yMinima).push_back(r.hasData ? r.min : UNDEFINED_VALUE);
    }
    if (ctx.pass.actionRequests->matrixScatter) {
        AlignAllDrawnTitlesForMatrixScatter(ctx, port, data, nX, nY, variables, withX, withY, xMinima.data(),
                                            yMinima.data());
        ctx.pass.actionRequests->matrixScatter = 0;
    }

    // 12. Axes pass, then data pass.
    std::vector<ShortXYVectorWithDataPointer*> cellLists;
    longRect firstCell{area.top, area.top + cellHeight, area.left, area.left + cellWidth};
    for (int pass = 1; pass >= 0; pass--) {
        long s = 0;
        for (long i = 0; i < nX; i++) {
            const VariableRange& xr = ranges[static_cast<size_t>(i)];
            if (!xr.hasData) continue;
            long u = 0;
            for (long j = 0; j < nY; j++) {
                const VariableRange& yr = ranges[static_cast<size_t>(nX + j)];
                if (!yr.hasData) continue;
                long column = 0, row = 0;
                if (GridPlace(layout, s, u, &column, &row)) {
                    const longRect cell{area.top + static_cast<int32_t>(row) * cellHeight,
                                        area.top + static_cast<int32_t>(row + 1) * cellHeight,
                                        area.left + static_cast<int32_t>(column) * cellWidth,
                                        area.left + static_cast<int32_t>(column + 1) * cellWidth};
                    ctx.window.matrixScatterCell = static_cast<int32_t>(i * nY + j);
                    // The chart keeps one set of fits, made by the first drawing that asks:
                    // every cell of the data pass asks afresh, for its own X and Y.
                    if (pass == 0 && fitting) ctx.window.curveFitRefresh = 1;
                    DrawTheBinaryScatterGrapInMatrix(ctx, cell, s == 0, u == 0, s == withX - 1, u == withY - 1, xr.min,
                                                     xr.max, xr.step, yr.min, yr.max, yr.step, variables[i],
                                                     variables[nX + j], pass, xr.dataMin, xr.dataMax, yr.dataMin,
                                                     yr.dataMax, xr.positiveMin, yr.positiveMin);
                    if (ctx.pass.matrixDrawing->cellHits) cellLists.push_back(ctx.pass.matrixDrawing->cellHits);
                    ctx.pass.matrixDrawing->cellHits = nullptr;
                }
                u++;
            }
            s++;
        }
    }

    // 13.
    ctx.window.matrixScatterCell = 0;
    ctx.chart.curveFit.equationLabel = equationLabel;
    if (fitting) ctx.window.curveFitRefresh = (*ctx.pass.refitPending) = 0;

    // 14. One hit list for the matrix, cell after cell.
    int32_t total = 0;
    for (ShortXYVectorWithDataPointer* l : cellLists) total += l->HowMany();
    ShortXYVectorWithDataPointer* merged = nullptr;
    if (total > 0) {
        merged = new (std::nothrow) ShortXYVectorWithDataPointer(&total);
        for (ShortXYVectorWithDataPointer* l : cellLists)
            for (int32_t e = 0; merged && e < l->HowMany(); e++) {
                int16_t h = 0, vv = 0;
                void* object = l->GetXAndYAndData(e, &h, &vv);
                if (!merged->AddNewPair(h, vv, l->GetDefinedDataIndex(e), l->GetObjectIndex(e), object))
                    SendCharMessage("@dfYr");
            }
    }
    for (ShortXYVectorWithDataPointer* l : cellLists) delete l;
    if (output) {
        delete merged;
    } else {
        delete ctx.window.hitList;
        ctx.window.hitList = merged;
    }

    // 15. One legend for the matrix, placed from the first cell.
    if (!ctx.chart.legendOn) {
        ctx.pass.legendDrawn[0] = 0;
    } else if (auto* legendPort = new (std::nothrow) GraphicsPort(firstCell)) {
        legendPort->SetPortMagnification(ctx.services.GetImageWellScaling());
        if (output)
            ctx.services.ProvideCGContextToSubSystemsPrintOrMetaFile(legendPort);
        else
            ctx.services.ProvideCGContextToSubSystemsForScreenDrawing(legendPort);
        const int drawn = unique ? DrawTheLocalMarkerLegendOfTheMatrix(ctx, legendPort, unique, uniqueCount,
                                                                        largestMarker, groupIndexes, merged != nullptr)
                                 : DrawTheGroupLegendOfTheScatter(ctx, legendPort, nullptr, 0, 0, 0);
        if (drawn && ctx.chart.legendSelected[0]) {
            const longRect& l = ctx.chart.legendRect[0];
            Rect shown{static_cast<int16_t>(l.top + ctx.pass.globalOffset[1]),
                       static_cast<int16_t>(l.left + ctx.pass.globalOffset[0]),
                       static_cast<int16_t>(l.bottom + ctx.pass.globalOffset[1]),
                       static_cast<int16_t>(l.right + ctx.pass.globalOffset[0])};
            ctx.services.OutLineWithHandlesTheRect(&shown, 1);
        }
        legendPort->EndDrawing();
        ctx.services.ForgetThePort(legendPort);
        delete legendPort;
    }
    // 16.
    delete[] unique;
    if (ctx.chart.matrixScatter) ctx.chart.matrixScatter->ResetAlignAllTitlesMessage();
    return 1;
}

// ---- one cell

void DrawTheBinaryScatterGrapInMatrix(ChartContext& ctx, longRect cell, int firstColumn, int firstRow,
                                                              int lastColumn, int lastRow, double xMin, double xMax,
                                                              double xStep, double yMin, double yMax, double yStep,
                                                              long xVariable, long yVariable, int axesPass,
                                                              double xDataMin, double xDataMax, double yDataMin,
                                                              double yDataMax, double xPositiveMin, double yPositiveMin)
{
    const bool output = ctx.output != ChartOutput::Screen;
    const bool activeOnScreen = !output && (*ctx.pass.activeChart);
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!view) return;
    char* xName = view->GetPointerToVariableName(xVariable);
    char* yName = view->GetPointerToVariableName(yVariable);

    // 1. A fresh working axis record for the cell.
    ctx.services.SetTheCurrentChartXandYID(xVariable, yVariable);
    AxisProperty* source = ctx.services.GetPointerToTheDefaultMatrixScatterAxisProperty();
    ctx.services.ForgetTheCurrentAxis();
    ctx.services.SetTheCurrentAxis(source ? source->MakeACloneIncludingAllAxises() : nullptr);
    AxisProperty* axes = ctx.services.CurrentAxis();
    if (!axes) return;
    if (ctx.services.GetPallettesCheckBoxValue(1) == 1) axes->SetSkipFirstAndLastLabel(1);
    AxisPropertyItem* L = axes->GetLowerXAxis();
    AxisPropertyItem* M = axes->GetUpperXAxis();
    AxisPropertyItem* N = axes->GetLeftYAxis();
    AxisPropertyItem* O = axes->GetRightYAxis();

    // 2.
    ctx.services.InstallVariableFormatsInBinaryAxis(axes, xVariable, yVariable);
    ctx.services.PolishMinValuesIfExtendedDateFormat(&xMin, &yMin, xVariable, yVariable);
    SetRange(L, xMin, xMax, xStep);
    SetRange(M, xMin, xMax, xStep);
    SetRange(N, yMin, yMax, yStep);
    SetRange(O, yMin, yMax, yStep);
    for (AxisPropertyItem* item : {L, M, N, O}) item->SetAxisTitleAndLableState(0, 0);

    // 3. The per-variable records, border sides first.
    SingleVariableParametersForMatrixScatter* records = ctx.chart.matrixScatter;
    bool leftApplied = false, lowerApplied = false;
    if (records && records->Howmany() > 0) {
        AxisPropertyItem* yLeft = Record(records, yName, kLeftYAxis);
        AxisPropertyItem* yRight = Record(records, yName, kRightYAxis);
        AxisPropertyItem* xLower = Record(records, xName, kLowerXAxis);
        AxisPropertyItem* xUpper = Record(records, xName, kUpperXAxis);
        if (firstColumn) leftApplied = ApplyBorderRecord(yLeft, yRight, N, O);
        if (lastColumn) ApplyBorderRecord(yRight, yLeft, O, N);
        if (lastRow) lowerApplied = ApplyBorderRecord(xLower, xUpper, L, M);
        if (firstRow) ApplyBorderRecord(xUpper, xLower, M, L);
        if (!firstColumn && !lastColumn) ApplyInteriorRecord(yLeft, yRight, N, O, true);
        if (!firstRow && !lastRow) ApplyInteriorRecord(xLower, xUpper, L, M, false);
    }

    // 4. Every cell's lower X title looks like the stored one.
    if (AxisPropertyItem* lower = Record(records, xName, kLowerXAxis)) {
        L->SetAxisTitleFont(lower->GetPointerToTitleFontName());
        L->SetAxisTitleFontStyle(lower->GetTitleStyle());
        L->SetAxisTitleFontSize(lower->GetTitlePointSize());
        RGBColor colour{};
        lower->GetTitleColor(&colour);
        L->SetTitleColor(&colour);
    }

    // 5. The outer sides carry labels and titles.
    if (firstColumn && !leftApplied) {
        N->SetAxisTitleAndLableState(1, 1);
        N->SetAxisTickType(kTicksOutward, kNoTicks);
    }
    if (lastRow && !lowerApplied) {
        L->SetAxisTitleAndLableState(1, 1);
        L->SetAxisTickType(kTicksOutward, kNoTicks);
    }
    const bool border = firstColumn || firstRow || lastColumn || lastRow;

    // 6. Inner axes lie on the cell's edge.
    if (!firstColumn) N->SetAxisOffset(0);
    if (!firstRow) M->SetAxisOffset(0);
    if (!lastColumn) O->SetAxisOffset(0);
    if (!lastRow) L->SetAxisOffset(0);

    // 7.
    for (auto [item, name] : {std::pair{L, xName}, {M, xName}, {N, yName}, {O, yName}})
        if (name && !item->IsTitleDefinedByUser()) item->SetAxisTitle(name);

    // 8.
    xMin = L->GetMin();
    xMax = L->GetMax();
    xStep = L->GetStep();
    yMin = N->GetMin();
    yMax = N->GetMax();
    yStep = N->GetStep();

    // 9.
    AxisPropertyItem *madeLeft = nullptr, *madeRight = nullptr, *madeLower = nullptr, *madeUpper = nullptr;
    if (border) {
        CreateRecordsOfTheseAxesIfTheyAreNotAlreadyThere(ctx, xVariable, yVariable, firstColumn, lastColumn, lastRow,
                                                         firstRow, L, M, N, O, &madeLeft, &madeRight, &madeLower,
                                                         &madeUpper);
        if (activeOnScreen)
            BeSureTheActualValuesAreRecorded(ctx, xVariable, yVariable, firstColumn, lastColumn, lastRow, firstRow,
                                             xDataMin, xDataMax, yDataMin, yDataMax, xPositiveMin, yPositiveMin);
    }

    // 10.
    const bool diagonalCell = xVariable == yVariable;
    const int mode = axesPass ? (diagonalCell ? 200 : 100) : 1000;
    const int diagonal = ctx.services.GetPallettesPopupMenuValue(2);

    // The cell's own state while the core draws it: the cell margins, no legend, the
    // cell's variables.
    const double margins[2] = {ctx.chart.borderX, ctx.chart.borderY};
    const int32_t legend = ctx.chart.legendOn;
    const int32_t picks[2] = {ctx.chart.picks[0], ctx.chart.picks[1]};
    auto swapIn = [&](bool variables) {
        ctx.chart.borderX = ctx.chart.matrixScatterCell[0];
        ctx.chart.borderY = ctx.chart.matrixScatterCell[1];
        ctx.chart.legendOn = 0;
        if (variables) {
            ctx.chart.picks[0] = static_cast<int32_t>(xVariable);
            ctx.chart.picks[1] = static_cast<int32_t>(yVariable);
        }
    };
    auto swapOut = [&]() {
        ctx.chart.borderX = margins[0];
        ctx.chart.borderY = margins[1];
        ctx.chart.legendOn = legend;
        ctx.chart.picks[0] = picks[0];
        ctx.chart.picks[1] = picks[1];
    };
    auto* cellPort = new (std::nothrow) GraphicsPort(cell);
    if (cellPort) {
        if (output)
            ctx.services.ProvideCGContextToSubSystemsPrintOrMetaFile(cellPort);
        else
            ctx.services.ProvideCGContextToSubSystemsForScreenDrawing(cellPort);
        cellPort->SetPortMagnification(ctx.services.GetImageWellScaling());
    }

    if (!cellPort) {
        // A cell without a port is skipped.
    } else if (!axesPass && diagonalCell && diagonal != 3) {
        // 11. The diagonal shows axes (drawn in the first pass) and, from item 4 on, a histogram.
        delete ctx.pass.matrixDrawing->cellHits;
        ctx.pass.matrixDrawing->cellHits = nullptr;
        if (diagonal > 3) {
            int32_t single[1] = {static_cast<int32_t>(xVariable)};
            DefinedDataArrays* one = view->BuildDefinedDFPArrays(nullptr, -1, single, 1, 1, 1, ctx.chart.nameVariable);
            if (one && one->GetNumberOfDefinedObjects() > 0) {
                swapIn(false);
                // The bell shape is drawn from the variable's mean and spread, which the
                // arrays hold only once their statistics are computed.
                (void)one->CalculateUnivariateStatistics(0, DefinedDataArrays::Figures::MeanAndSpread);
                RGBColor fill{}, outline = ctx.chart.otherObjectsLineColour;
                const std::unique_ptr<PatternMod> patternMod = TheChosenFillPattern(ctx.services, &fill);
                const double bins = ctx.services.GetPallettesSliderValue(2);
                const double* sd = one->GetStdDeviationValues();
                const double* mean = one->GetMeanValues();
                GraViewDrawUnivariateHistogramForMatrixScatter(
                    ctx, xMin, yMin, xMax, yMax, one->GetDefinedDFPArrays()[0], one->GetTheObjectList(),
                    one->GetNumberOfDefinedObjects(), bins < 0 ? 20 : static_cast<long>(bins), &fill, patternMod.get(),
                    &outline, &outline, &cell, ctx.services.GetWindowPtr(), sd ? sd[0] : 0, mean ? mean[0] : 0, cellPort, 1, 1,
                    diagonal == 5 || diagonal == 7, diagonal == 6 || diagonal == 7);
                swapOut();
            }
            delete one;
        }
    } else {
        // 12. An ordinary cell.
        if (ctx.window.colourTheme != -1) ctx.services.PatchTheBinaryPlotAxisPropertyForTheme();
        ctx.services.SetTheCurrentChartXandYID(xVariable, yVariable);
        int32_t pair[2] = {static_cast<int32_t>(xVariable), static_cast<int32_t>(yVariable)};
        DefinedDataArrays* cellData = view->BuildDefinedDFPArrays(nullptr, -1, pair, 2, 1, 1, ctx.chart.nameVariable);
        // The data pass draws no axes: they were drawn by the first pass.
        int states[4] = {0, 0, 0, 0};
        if (mode == 1000) axes->SetAxisStateForAllAxisAndReturnPreviousState(&states[0], &states[1], &states[2], &states[3]);
        if (cellData && cellData->GetNumberOfDefinedObjects() > 0) {
            const long count = cellData->GetNumberOfDefinedObjects();
            delete ctx.pass.matrixDrawing->cellHits;
            int32_t size = static_cast<int32_t>(std::clamp<long>(count, 1, INT32_MAX));
            ctx.pass.matrixDrawing->cellHits = new (std::nothrow) ShortXYVectorWithDataPointer(&size);
            if (ctx.pass.matrixDrawing->cellHits) {
                swapIn(true);
                if (!DrawTheBinaryScatter(ctx, cellPort, xMin, xMax, yMin, yMax, xStep, yStep, "Helvetica",
                                          static_cast<BXFontStyle>(0), 10, cellData->GetTheObjectList(),
                                          cellData->GetDefinedDFPArrays(), cellData->GetDefinedArrayIndex(),
                                          cellData->GetDefinedObjectNames(), mode, ctx.pass.matrixDrawing->cellHits, count,
                                          cellData, border ? 1 : 0))
                    SendCharMessage("Plot failed");
                swapOut();
            }
        } else {
            swapIn(true);
            if (!DrawTheBinaryScatter(ctx, cellPort, xMin, xMax, yMin, yMax, xStep, yStep, "Helvetica",
                                      static_cast<BXFontStyle>(0), 10, nullptr, nullptr, nullptr, nullptr, 100,
                                      nullptr, 0, nullptr, border ? 1 : 0))
                SendCharMessage("Plot failed");
            swapOut();
        }
        if (mode == 1000) axes->SetAxisStateForAllAxisAndReturnPreviousState(&states[0], &states[1], &states[2], &states[3]);
        delete cellData;
    }

    // 13. New records remember where their titles went.
    const std::pair<AxisPropertyItem*, AxisPropertyItem*> made[4] = {{madeLeft, N}, {madeRight, O}, {madeLower, L},
                                                                      {madeUpper, M}};
    for (const auto& [record, item] : made) {
        if (!record) continue;
        record->SetTitleReferencePoint(item->GetTitleReferencePoint());
        int tx = 0, ty = 0;
        item->FillInTitleOffset(&tx, &ty);
        record->SetTitleOffset(static_cast<short>(tx), static_cast<short>(ty));
    }

    // 14. The border axes of the active chart become click targets, once per drawing: each
    // reaches from the cell's plot out to the edge of the chart area on its side.
    if (activeOnScreen && axesPass && ctx.pass.matrixDrawing->axisRectangles && cellPort) {
        Rect plot{};
        DFPRect world{};
        cellPort->FillInAxisClipQuickDrawRect(axes, &plot, &world);
        longRect area = ctx.chart.frame;
        area.left += ctx.pass.globalOffset[0];
        area.right += ctx.pass.globalOffset[0];
        area.top += ctx.pass.globalOffset[1];
        area.bottom += ctx.pass.globalOffset[1];
        auto clampShort = [](long value) { return static_cast<int16_t>(std::clamp<long>(value, -32768, 32767)); };
        struct Side {
            int on;
            WhichAxisAreWeGoingToDraw kind;
            char* name;
            AxisPropertyItem* item;
            Rect rectangle;
        } sides[4] = {
            {firstColumn, kLeftYAxis, yName, N, {plot.top, clampShort(area.left), plot.bottom, plot.left}},
            {firstRow, kUpperXAxis, xName, M, {clampShort(area.top), plot.left, plot.top, plot.right}},
            {lastColumn, kRightYAxis, yName, O, {plot.top, plot.right, plot.bottom, clampShort(area.right)}},
            {lastRow, kLowerXAxis, xName, L, {plot.bottom, plot.left, clampShort(area.bottom), plot.right}},
        };
        for (const Side& side : sides) {
            if (!side.on) continue;
            auto* r = new (std::nothrow) MatrixScatterAxisRectangle{};
            if (!r) break;
            r->rectangle = side.rectangle;
            if (side.name) CopyTextWithinSize(r->variableName, sizeof r->variableName, side.name);
            r->minimum = side.item->GetMin();
            r->maximum = side.item->GetMax();
            r->step = side.item->GetStep();
            r->kind = static_cast<int32_t>(side.kind);
            if (!ctx.pass.matrixDrawing->axisRectangles->Push(r)) {
                delete r;
                break;
            }
        }
        // The matrix is clicked through its cell records: the bands the border cell's
        // drawing built would put one cell's axes on the whole ctx.chart.
        ctx.services.ClearTheAxisBands();
        ctx.chart.axisHotRect = Rect{0, 0, 0, 0};
    }
    if (cellPort) {
        cellPort->EndDrawing();
        ctx.services.ForgetThePort(cellPort);
        delete cellPort;
    }
    if (activeOnScreen) ctx.services.ForgetTheCurrentAxis();
}

// ---- per-variable records

void CreateRecordsOfTheseAxesIfTheyAreNotAlreadyThere(
    ChartContext& ctx, long xVariable, long yVariable, int firstColumn, int lastColumn, int lastRow, int firstRow,
    AxisPropertyItem* lowerX, AxisPropertyItem* upperX, AxisPropertyItem* leftY, AxisPropertyItem* rightY,
    AxisPropertyItem** madeLeft, AxisPropertyItem** madeRight, AxisPropertyItem** madeLower,
    AxisPropertyItem** madeUpper)
{
    SingleVariableParametersForMatrixScatter* records = ctx.chart.matrixScatter;
    if (!records || !ctx.chart.dataView) return;
    char* xName = ctx.chart.dataView->GetPointerToVariableName(xVariable);
    char* yName = ctx.chart.dataView->GetPointerToVariableName(yVariable);
    struct Side {
        int on;
        char* name;
        WhichAxisAreWeGoingToDraw kind;
        AxisPropertyItem* from;
        AxisPropertyItem** made;
    } sides[4] = {{firstColumn, yName, kLeftYAxis, leftY, madeLeft},
                  {lastColumn, yName, kRightYAxis, rightY, madeRight},
                  {lastRow, xName, kLowerXAxis, lowerX, madeLower},
                  {firstRow, xName, kUpperXAxis, upperX, madeUpper}};
    for (const Side& side : sides) {
        if (!side.on || !side.name || !side.from || Record(records, side.name, side.kind)) continue;
        AxisPropertyItem* item = side.from->MakeAClone();
        if (!item) return;
        if (records->AddThisNewAxisProperty(side.name, item, side.kind) != 1) {
            delete item;
            return;
        }
        if (side.made) *side.made = item;
    }
}

void BeSureTheActualValuesAreRecorded(ChartContext& ctx, long xVariable, long yVariable, int firstColumn,
                                                              int lastColumn, int lastRow, int firstRow,
                                                              double xDataMin, double xDataMax, double yDataMin,
                                                              double yDataMax, double xPositiveMin,
                                                              double yPositiveMin)
{
    SingleVariableParametersForMatrixScatter* records = ctx.chart.matrixScatter;
    if (!records || !ctx.chart.dataView) return;
    char* xName = ctx.chart.dataView->GetPointerToVariableName(xVariable);
    char* yName = ctx.chart.dataView->GetPointerToVariableName(yVariable);
    if (firstColumn)
        if (AxisPropertyItem* r = Record(records, yName, kLeftYAxis)) r->SetActualMinMaxValues(yDataMin, yDataMax, yPositiveMin);
    if (lastColumn)
        if (AxisPropertyItem* r = Record(records, yName, kRightYAxis)) r->SetActualMinMaxValues(yDataMin, yDataMax, yPositiveMin);
    if (lastRow)
        if (AxisPropertyItem* r = Record(records, xName, kLowerXAxis)) r->SetActualMinMaxValues(xDataMin, xDataMax, xPositiveMin);
    if (firstRow)
        if (AxisPropertyItem* r = Record(records, xName, kUpperXAxis)) r->SetActualMinMaxValues(xDataMin, xDataMax, xPositiveMin);
}

void AlignAllDrawnTitlesForMatrixScatter(ChartContext& ctx, GraphicsPort*, DefinedDataArrays*, long xCount,
                                                                 long yCount, long* variables, long xWithData,
                                                                 long yWithData, double* xMinima, double* yMinima)
{
    SingleVariableParametersForMatrixScatter* records = ctx.chart.matrixScatter;
    if (!records || !ctx.chart.dataView || !variables) return;
    records->ResetInUseFlagsByMatrixScatter();
    // A variable has data where its range was made; the minima are undefined otherwise.
    auto hasData = [](const double* minima, long k) { return !minima || Defined(minima[k]); };
    long s = 0;
    for (long i = 0; i < xCount; i++) {
        if (!hasData(xMinima, i)) continue;
        char* xName = ctx.chart.dataView->GetPointerToVariableName(variables[i]);
        long u = 0;
        for (long j = 0; j < yCount; j++) {
            if (!hasData(yMinima, j)) continue;
            char* yName = ctx.chart.dataView->GetPointerToVariableName(variables[xCount + j]);
            const std::pair<bool, AxisPropertyItem*> marks[4] = {
                {s == 0, Record(records, yName, kLeftYAxis)},
                {s == xWithData - 1, Record(records, yName, kRightYAxis)},
                {u == yWithData - 1, Record(records, xName, kLowerXAxis)},
                {u == 0, Record(records, xName, kUpperXAxis)}};
            for (const auto& [on, record] : marks)
                if (on && record) record->SetInUseByCurrentMatrixScatter(1);
            u++;
        }
        s++;
    }
    records->AlignAllTitles();
}

void DeleteTheStackForAxisRecanglesOfMatrixScatter(viewerrecords::MatrixScatterDrawing& matrixDrawing)
{
    if (VoidPointerStack* stack = matrixDrawing.axisRectangles) {
        for (void* p = stack->GetFirst(); p; p = stack->GetNext()) delete static_cast<MatrixScatterAxisRectangle*>(p);
        delete stack;
    }
    matrixDrawing.axisRectangles = nullptr;
    matrixDrawing.selectedAxisRectangle = -1;
    delete matrixDrawing.cellHits;
    matrixDrawing.cellHits = nullptr;
}
