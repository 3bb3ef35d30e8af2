// One cell of the mosaic and parquet matrix (chart 94): the contingency table of an X and
// a Y categorical variable drawn as tiles of the unit square, their colouring, selection
// bars, outlines, records and axes, and the drag selection over the tiles.
//
// The cell in order: port; axis record; world with the cell margins; selection mode;
// title alignment; colours; the diagonal cell (frame and name) or the table; colour
// scale; category orders; gaps; tiles (fill, bar, record, outline); frame; axes; the
// colour offset and the collected title positions.
//
// Colour scales are computed in double and clamped: a palette index lies in 0 … 255 and is
// 0 when the range is undefined or empty; a residual bound of 0 (no tile deviates) means
// white, never 0/0.
#include "charts/scatter/ScatterCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/scatter/MosaicCellInfo.h"
#include "charts/scatter/MosaicShading.h"

#include "foundation/collections/PointerList.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/core/ViewerChartFamilyRecords.h"
#include "viewer/core/ViewerStateRecords.h"
#include "viewer/core/ViewerWindowRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

namespace {

// The values are matched against pop-up 1 of the palette. IsResidual tests the range 1 to 4, so
// the residual colourings have to stay consecutive. A value not listed here draws tiles without a
// fill, leaving the selection bar and the outline.
enum Colouring {
    kPearson = 1,
    kLikelihoodRatio = 2,
    kFreemanTukey = 3,
    kLinearResidual = 4,
    kObserved = 6,
    kExpected = 7,
    kRowsByCategory = 9,
    kColumnsByCategory = 10,
};
// Decides what a tile's sides stand for. With the counts 30, 10 for the first X category and 20,
// 40 for the second, and no gaps, the tile holding 30 is 0.4 wide and 0.75 high as mosaic, 0.4 by
// 0.5 as parquet and 0.5 by 0.5 as chessboard.
enum TileLayout { kMosaic = 1, kParquet = 2, kChessboard = 3 };

// The two fill colours stand for fewer and more objects than expected. They apply when the cell
// has no axis record to read them from.
constexpr RGBColor kDefaultSmaller{65535, 0, 0};
constexpr RGBColor kDefaultLarger{0, 0, 65535};

// UNDEFINED_VALUE is a marker for a missing number, so it is tested separately from NaN and the
// infinities.
bool MosaicChartDefined(double v)
{
    return std::isfinite(v) && v != UNDEFINED_VALUE;
}

bool IsResidual(int colouring)
{
    return colouring >= kPearson && colouring <= kLinearResidual;
}

// The table of one cell; everything it holds is freed with it.
struct ContingencyTable {
    int32_t** n = nullptr;
    int32_t*** objects = nullptr;
    char** xTexts = nullptr;
    char** yTexts = nullptr;
    long rows = 0, columns = 0;
    // CreateContingencyTable fills the members through their addresses, and this frees them on
    // each way out of the drawing. Object lists taken from the table are valid only while it
    // lives, and a copy of the struct would free the same arrays twice.
    ~ContingencyTable() { FreeContingencyTable(n, objects, xTexts, yTexts, rows, columns); }
};

// The entry of a 256-colour palette for v on the scale min … max.
int PaletteIndex(double v, double min, double max)
{
    // The negated comparison turns away a reversed range as well as one with equal ends, so the
    // division below has a positive divisor.
    if (!MosaicChartDefined(min) || !MosaicChartDefined(max) || !(max > min) || !std::isfinite(v)) return 0;
    // On the scale 0 to 40 a value of 10 gives 63.75 and so entry 63.
    const double k = 255.0 * (v - min) / (max - min);
    // Extreme ends can overflow the product or the difference; a NaN would pass through the clamp
    // and make the cast to int undefined.
    if (!std::isfinite(k)) return 0;
    // The cast cuts off the fraction, so entry 255 is reached only from the top of the scale
    // upward; values outside the scale take the end entries.
    return static_cast<int>(std::clamp(k, 0.0, 255.0));
}

// The base colour with its lightness replaced: 1 white, 0.5 the full colour.
RGBColor WithLightness(const RGBColor& base, double fraction)
{
    // Hue and saturation stay those of the base colour, so tiles of one sign differ in paleness
    // alone. A fraction of 0.75 becomes the lightness 49151.
    HSLColor hsl{};
    RGB2HSL(&base, &hsl);
    hsl.lightness = static_cast<uint16_t>(std::clamp(65535.0 * fraction, 0.0, 65535.0));
    RGBColor out{};
    HSL2RGB(&hsl, &out);
    return out;
}

}  // namespace

// The signed deviation of one tile under a residual colouring and the lightness it gets;
// bound is the table's largest deviation (linear residual, likelihood ratio).
double MosaicResidual(int colouring, double n, double e)
{
    // An expected count under 0.1 is raised to 0.1, which keeps the divisions and the logarithm
    // below finite for a category without objects.
    const double guarded = std::max(e, 0.1);
    switch (colouring) {
    // For 30 observed and 20 expected this is 10 / 4.47, about 2.24.
    case kPearson: return (n - e) / std::sqrt(guarded);
    // An empty tile gives 0, the limit of n log n, because the logarithm of 0 is not finite. The
    // sign follows n against e: 30 against 20 gives 60 ln 1.5, about 24.3.
    case kLikelihoodRatio: return n > 0 ? 2.0 * n * std::log(n / guarded) : 0.0;
    // Uses e itself and not the guarded value: the root of 4e + 1 exists for an expected count of
    // 0, and n = 0 with e = 0 then gives exactly 0.
    case kFreemanTukey: return std::sqrt(n) + std::sqrt(n + 1.0) - std::sqrt(4.0 * e + 1.0);
    case kLinearResidual: return (n - e) / guarded;
    default: return 0.0;
    }
}

// Drops the sign, which the caller expresses by its choice of base colour, and maps the size of
// the deviation to 1 for none down to 0.5 for the strongest.
double MosaicLightness(int colouring, double residual, double bound)
{
    const double d = std::fabs(residual);
    // A NaN or infinite deviation is drawn white, so it does not pass for a strong one.
    if (!std::isfinite(d)) return 1.0;
    switch (colouring) {
    case kPearson:
    // These two use a fixed scale that is full at 4, so their colours compare between cells with
    // different tables. A deviation of 2.24 gives 0.72.
    case kFreemanTukey: return d < 4.0 ? 1.0 - d / 8.0 : 0.5;
    case kLinearResidual:
    case kLikelihoodRatio:
        if (!(bound > 0.0) || !std::isfinite(bound)) return 1.0;
        // The scale is relative to the table: half the bound gives 0.75, and the tile that set the
        // bound gets the full colour.
        return d < bound ? 1.0 - 0.5 * d / bound : 0.5;
    default: return 1.0;
    }
}

// Makes the palette rule of the file-local function callable from outside, so that other code maps
// values to the same entries as the tiles.
int MosaicPaletteIndex(double v, double min, double max)
{
    return PaletteIndex(v, min, max);
}

// ---- tile records

MosaicCellInfo* NewMosaicCellInfo(const char* xName, const char* yName, const char* xCategory, const char* yCategory,
                                  double observed, double expected, int32_t selected, const longRect& rect)
{
    auto* record = new (std::nothrow) MosaicCellInfo;
    if (!record) return nullptr;
    auto copy = [](const char* text) -> char* {
        if (!text || !*text) return nullptr;
        const size_t length = std::strlen(text);
        // The terminator is copied along with the text; the second extra byte is not written.
        char* buffer = new (std::nothrow) char[length + 2];
        if (buffer) std::memcpy(buffer, text, length + 1);
        return buffer;
    };
    record->xName = copy(xName);
    record->yName = copy(yName);
    record->xCategory = copy(xCategory);
    record->yCategory = copy(yCategory);
    record->observed = observed;
    record->expected = expected;
    record->selected = selected;
    record->rect = rect;
    return record;
}

void FreeMosaicCellInfo(MosaicCellInfo* record)
{
    if (!record) return;
    // Texts that were not copied are null, and delete[] accepts null, so no test is needed for a
    // partly filled record.
    delete[] record->xName;
    delete[] record->yName;
    delete[] record->xCategory;
    delete[] record->yCategory;
    delete record;
}

// Converts the tile from world units to device pixels with the port's present world, so it has to
// be called while the cell's world is set. The caller owns the result until a list has taken it,
// and has to expect null.
void* CreateCellInfoForMosaic(GraphicsPort* port, double left, double bottom, double right,
                                                      double top, const char* xName, const char* yName,
                                                      const char* xCategory, const char* yCategory, double observed,
                                                      double expected, int32_t selected)
{
    longRect r{};
    port->FillInSquareInlongRect(left, bottom, right, top, &r);
    return NewMosaicCellInfo(xName, yName, xCategory, yCategory, observed, expected, selected, r);
}

// ---- selection

double GetSelectionProportions(ChartContext& ctx, const int32_t* objects, long count, int32_t* selected)
{
    // Set before the early return, so the caller reads a defined count for a tile without objects
    // too.
    if (selected) *selected = 0;
    if (!objects || count <= 0) return 0.0;
    BXVirtualDataBase* view = ctx.chart.dataView;
    // Selection flags indexed by row. When the list has entries it replaces the flags of the
    // objects altogether, and the view is not asked.
    const std::vector<uint8_t>& known = ctx.pass.mosaic->selectedRows;
    int32_t n = 0;
    for (long i = 0; i < count; i++) {
        const int32_t row = objects[i];
        if (!known.empty()) {
            // A row outside the list counts as not selected. The logical && yields 0 or 1, so any
            // non-zero byte adds exactly one.
            n += row >= 0 && static_cast<size_t>(row) < known.size() && known[static_cast<size_t>(row)];
            continue;
        }
        ObjectParameters* o = view ? view->GetObject(row) : nullptr;
        if (o && IsSelected(o)) n++;
    }
    if (selected) *selected = n;
    // Rows without an object stay in the divisor: 3 selected among 12 listed gives 0.25. The check
    // at the top rules out a count of 0.
    return static_cast<double>(n) / static_cast<double>(count);
}

// Applies the waiting drag to the objects of one tile: touching the band anywhere is enough for
// the whole tile. It changes flags only and draws nothing.
void SetSelectionsForMosaicCell(ChartContext& ctx, GraphicsPort* port, double left, double bottom, double right,
                                                        double top, const int32_t* objects, long count)
{
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!view || !objects || count <= 0) return;
    longRect tile{};
    // The drag band is compared in device pixels, so the tile is converted first.
    port->FillInSquareInlongRect(left, bottom, right, top, &tile);
    longRect band = ctx.pass.mosaic->selectionRect;
    const bool overlaps = AnyOverlapBetweenTheTwoRects(&tile, &band) != 0;
    const bool add = ctx.pass.mosaic->addToSelection != 0, remove = ctx.pass.mosaic->removeFromSelection != 0;
    for (long i = 0; i < count; i++) {
        ObjectParameters* o = view->GetObject(objects[i]);
        // An object can belong to tiles of several cells. Once a touched tile has marked it
        // changed, later tiles leave it alone; otherwise an untouched tile in another cell would
        // clear the selection just made. Marks left from before the drag would block it in the
        // same way.
        if (!o || IsChanged(o)) continue;
        if (overlaps) {
            // A plain drag and an adding drag treat touched tiles alike; they differ in what
            // happens to the untouched ones.
            if (!remove) {
                SetSelectedFlag(o);
                SetChangeFlag(o);
            } else if (IsSelected(o)) {
                ClearSelectedFlag(o);
            } else {
                SynchronizeSelectedAndLastSelectedFlag(o);
                SetChangeFlag(o);
            }
        } else if (add || remove) {
            // With adding or removing in force, objects outside the band are not cleared, so an
            // earlier selection can be extended or reduced. Only a plain drag clears them.
            SynchronizeSelectedAndLastSelectedFlag(o);
        } else {
            ClearSelectedFlag(o);
        }
    }
}

// ---- one cell

namespace {

// The display order of n categories by the pop-up value; totals are the categories' sums
// and nonEmpty their counts of non-empty tiles (used for X only).
std::vector<int32_t> CategoryOrder(int order, char** texts, const std::vector<double>& totals,
                                   const std::vector<int32_t>& nonEmpty, bool isX)
{
    // The result maps a display position to a table index: index[0] is the category drawn first.
    // The table itself is not rearranged, so callers go through this list to reach counts and
    // texts.
    const auto n = static_cast<int32_t>(totals.size());
    std::vector<int32_t> index(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; i++) index[static_cast<size_t>(i)] = i;
    if (n <= 1) return index;
    std::vector<int32_t> values(static_cast<size_t>(n));
    // The sort works on 32-bit integers, so totals are capped at 2.0e9, below the limit of
    // 2147483647, before the cast.
    auto byTotals = [&]() {
        for (int32_t i = 0; i < n; i++)
            values[static_cast<size_t>(i)] = static_cast<int32_t>(std::min(totals[static_cast<size_t>(i)], 2.0e9));
        SortlongVectorIndex(values.data(), index.data(), n);
    };
    switch (order) {
    // Keeps the order in which the table delivers the categories.
    case 1: break;
    case 2: SortCharStringVectorIndexCaseSensitive(texts, index.data(), n); break;
    case 3:
        SortCharStringVectorIndexCaseSensitive(texts, index.data(), n);
        InvertSortIndexList(index.data(), n);
        break;
    case 4: byTotals(); break;
    case 5:
        byTotals();
        InvertSortIndexList(index.data(), n);
        break;
    // Any other pop-up value sorts X by the number of its non-empty tiles and Y by its totals,
    // then reverses the list as order 5 does.
    default:
        if (isX) {
            // The caller passes an empty list for Y. Taking it there would leave values shorter
            // than the n entries the sort is told to read, hence the test of isX.
            values = nonEmpty;
            SortlongVectorIndex(values.data(), index.data(), n);
        } else {
            byTotals();
        }
        InvertSortIndexList(index.data(), n);
        break;
    }
    return index;
}

// The item of a side and the item opposite it.
AxisPropertyItem* SideItem(AxisProperty* axes, int side)
{
    // Sides count from 1, while the title position arrays count from 0 and are read with side - 1.
    // Any value other than 1 to 3 gives the right Y axis.
    switch (side) {
    case 1: return axes->GetLowerXAxis();
    case 2: return axes->GetUpperXAxis();
    case 3: return axes->GetLeftYAxis();
    default: return axes->GetRightYAxis();
    }
}

int OppositeSide(int side)
{
    // Pairs 1 with 2 and 3 with 4, the two axes that share a direction.
    return side == 1 ? 2 : side == 2 ? 1 : side == 3 ? 4 : 3;
}

// The settings of an axis item that step 19 switches while it draws one side. Store takes them and
// Restore puts them back on the same item, so the temporary switching does not stay in the axis
// record.
struct ItemStates {
    int axis, label, title;
    AxisTickType majorTick, minorTick;
    AxisGridType majorGrid, minorGrid;
};

ItemStates Store(AxisPropertyItem* item)
{
    // The values are assigned by position, so their order has to match the field order of
    // ItemStates.
    return {item->GetAxisState(),    item->GetLabelState(),    item->GetTitleState(),   item->GetMajorTickType(),
            item->GetMinorTickType(), item->GetMajorGridType(), item->GetMinorGridType()};
}

void Restore(AxisPropertyItem* item, const ItemStates& s)
{
    item->SetAxisState(s.axis);
    item->SetLabelState(s.label);
    item->SetTitleState(s.title);
    item->SetAxisTickType(s.majorTick, s.minorTick);
    item->SetAxisGridType(s.majorGrid, s.minorGrid);
}

}  // namespace

// The table's rows are the X categories and its columns the Y categories. With a drag waiting the
// same tile geometry is computed, but it sets selection flags instead of drawing. hit becomes 1
// when the drag touches the cell's unit square and is otherwise left as it was, so the caller has
// to clear it. The four place arguments are tested only for being non-zero.
void DrawTheMosaicChart(ChartContext& ctx, longRect cell, int firstColumn, int firstRow, int lastColumn,
                                                int lastRow, long xVariable, long yVariable, int* hit)
{
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool output = ctx.output != ChartOutput::Screen;

    // 1. Port.
    auto* port = new (std::nothrow) GraphicsPort(cell);
    if (!port) return;
    // Remembered before the new port is handed to the services, so that finish can put the
    // previous one back.
    GraphicsPort* handed = (*ctx.pass.handedPort);
    if (output)
        ctx.services.ProvideCGContextToSubSystemsPrintOrMetaFile(port);
    else
        ctx.services.ProvideCGContextToSubSystemsForScreenDrawing(port);
    const double scale = ctx.services.GetImageWellScaling();
    port->SetPortMagnification(scale);
    ctx.services.SetPortMagnification(scale);
    // Each return from here on has to call this once: it ends the drawing, puts the earlier port
    // back and frees the cell's own port.
    auto finish = [&]() {
        port->EndDrawing();
        (*ctx.pass.handedPort) = handed;
        delete port;
    };

    // 2. Axis record of the cell.
    double xMin = 0, xMax = 1, xStep = 0.1, yMin = 0, yMax = 1, yStep = 0.1;
    double lx0 = 0.1, lx1 = 1, ly0 = 0.1, ly1 = 1;
    const int r = ctx.services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0, &lx1, &ly0, &ly1,
                                                  0, 1, 0, 1, -1, -1, nullptr);
    // The record can be null, so later steps test axes and fall back to fixed colours and text
    // settings, without drawing axes.
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, r);
    // For result 2 the code supplies axis settings of its own: slanted X labels here, and the
    // states in step 19. Other results keep what the record holds.
    if (axes && r == 2) {
        axes->GetLowerXAxis()->SetAxisLabelFontAngle(45.0);
        axes->GetUpperXAxis()->SetAxisLabelFontAngle(45.0);
    }

    // 3. World with the cell margins.
    const double s0 = ctx.services.GetPallettesSliderValue(0), s1 = ctx.services.GetPallettesSliderValue(1);
    // A slider value of 5 on the range 0 to 1 adds 0.1 on both ends, giving a world from -0.1 to
    // 1.1; negative values count as 0. The tiles keep to 0 to 1, and the margin leaves room around
    // them.
    const double mx = std::max(s0, 0.0) / 50.0 * (xMax - xMin), my = std::max(s1, 0.0) / 50.0 * (yMax - yMin);
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);

    // 4. Selection mode: the active chart with a drag waiting (never in an output drawing).
    const bool selecting = !output && (*ctx.pass.activeChart) && ctx.pass.mosaic->selectionRect.left != -1;

    // 5. Title alignment.
    if (axes) {
        // The request -1 starts a new measurement. The first cell to see it forgets the old
        // positions and sets the request to 0, so later cells do not clear again and step 20 of
        // each cell collects what it finds.
        if ((*ctx.pass.activeChart) && !selecting && ctx.pass.actionRequests->mosaic == -1) {
            for (double& t : ctx.mirrors.mosaicTitles) t = UNDEFINED_VALUE;
            ctx.pass.actionRequests->mosaic = 0;
        }
        // The first position stands for all four: while it is undefined, titles are placed without
        // alignment.
        const bool aligned = ctx.mirrors.mosaicTitles[0] != UNDEFINED_VALUE;
        for (int side = 1; side <= 4; side++) {
            AxisPropertyItem* item = SideItem(axes, side);
            item->SetTitleReferenceMode(aligned ? 1 : 0);
            if (aligned) item->SetMosaicAxisTitlePosition(ctx.mirrors.mosaicTitles[side - 1]);
        }
    }

    // 6. Colours.
    RGBColor axisColour{0, 0, 0}, titleColour{0, 0, 0}, minorColour{0, 0, 0};
    RGBColor smaller = kDefaultSmaller, larger = kDefaultLarger;
    if (axes) {
        // The lower X axis provides the colours for the whole cell, whichever sides are drawn.
        AxisPropertyItem* lower = axes->GetLowerXAxis();
        lower->GetAxisColor(&axisColour);
        lower->GetTitleColor(&titleColour);
        lower->GetMinorColor(&minorColour);
        lower->GetSmallerFillColor(&smaller);
        lower->GetLargerFillColor(&larger);
    }
    RGBColor selection = ctx.services.SeriesSelectionColour();

    auto frameTheUnitSquare = [&]() {
        port->PenThickness(1, 1);
        port->RGBForeColor(&axisColour);
        port->PortMoveto(0, 0);
        port->Drawto(1, 0);
        port->Drawto(1, 1);
        port->Drawto(0, 1);
        port->Drawto(0, 0);
        port->DrawPolyLine(nullptr);
    };

    char* xName = view ? view->GetPointerToVariableName(xVariable) : nullptr;
    char* yName = view ? view->GetPointerToVariableName(yVariable) : nullptr;

    // 7. The diagonal cell: its frame and the variable's name.
    if (xVariable == yVariable) {
        // A waiting drag passes the diagonal without effect: there are no tiles to select, and hit
        // stays unchanged.
        if (!selecting) {
            frameTheUnitSquare();
            if (ctx.services.GetPallettesCheckBoxValue(0) == 1 && xName && *xName) {
                AxisPropertyItem* lower = axes ? axes->GetLowerXAxis() : nullptr;
                port->SetTextRotationAngle(0);
                port->SetFont(lower && lower->GetPointerToTitleFontName() ? lower->GetPointerToTitleFontName()
                                                                           : "Helvetica");
                port->SetFontStyle(lower ? lower->GetTitleStyle() : static_cast<BXFontStyle>(0));
                port->SetTextSize(lower ? lower->GetTitlePointSize() : 12);
                port->RGBTextColor(&titleColour);
                port->PortMoveto(0.5, 0.5);
                // Moves the start of the text from the centre of the cell by half its width and
                // height, so that the name is centred there. Font and size have to be set before,
                // as both measurements depend on them.
                port->Move(-port->GetStringWidth(xName) / 2, port->GetStringHeight(xName) / 2);
                port->DrawCharStrOutPut(xName);
            }
        }
        finish();
        return;
    }

    // 8. Selection mode: only cells under the drag go on.
    if (selecting) {
        // The test uses the unit square without its margins, so a drag that stays in the margin
        // misses the cell, and the table is not built for it.
        longRect square{};
        port->FillInSquareInlongRect(0, 0, 1, 1, &square);
        longRect band = ctx.pass.mosaic->selectionRect;
        if (!AnyOverlapBetweenTheTwoRects(&square, &band)) {
            finish();
            return;
        }
        if (hit) *hit = 1;
    }

    // 9. Table and totals.
    ContingencyTable t;
    // A failed or empty table ends the cell here; whatever was already filled in is freed by the
    // destructor of t.
    if (!view || !view->CreateContingencyTable(xVariable, yVariable, &t.n, &t.objects, &t.xTexts, &t.yTexts, &t.rows,
                                               &t.columns) ||
        t.rows < 1 || t.columns < 1) {
        finish();
        return;
    }
    const long R = t.rows, C = t.columns;
    // a holds the totals of the X categories, b those of the Y categories. The counts 30, 10 and
    // 20, 40 give a = 40, 60, b = 50, 50 and N = 100.
    std::vector<double> a(static_cast<size_t>(R), 0.0), b(static_cast<size_t>(C), 0.0);
    std::vector<int32_t> nonEmpty(static_cast<size_t>(R), 0);
    double N = 0;
    for (long i = 0; i < R; i++)
        for (long j = 0; j < C; j++) {
            const double n = t.n[i][j];
            a[static_cast<size_t>(i)] += n;
            b[static_cast<size_t>(j)] += n;
            if (t.n[i][j] > 0) nonEmpty[static_cast<size_t>(i)]++;
        }
    for (double v : a) N += v;
    // N divides the expected counts and the tile sizes below, so a table without objects must not
    // get past this point.
    if (N <= 0) {
        Core_Sys_Beep(100);
        ctx.pass.mosaic->beeps++;
        finish();
        return;
    }
    // The count expected if the two variables were independent: with totals 40 and 50 among 100
    // objects it is 20.
    auto expected = [&](long i, long j) { return a[static_cast<size_t>(i)] * b[static_cast<size_t>(j)] / N; };

    // 10. Colour scale.
    const int colouring = ctx.services.GetPallettesPopupMenuValue(1);
    // Has to be complete before the first tile is filled, since the two relative colourings scale
    // by it. The other residual colourings use a fixed scale and leave it at 0.
    double bound = 0;
    if (colouring == kLinearResidual || colouring == kLikelihoodRatio)
        for (long i = 0; i < R; i++)
            for (long j = 0; j < C; j++) {
                const double d = std::fabs(MosaicResidual(colouring, t.n[i][j], expected(i, j)));
                if (std::isfinite(d)) bound = std::max(bound, d);
            }

    // 11. Orders.
    const std::vector<int32_t> xOrder = CategoryOrder(ctx.services.GetPallettesPopupMenuValue(2), t.xTexts, a, nonEmpty, true);
    const std::vector<int32_t> yOrder = CategoryOrder(ctx.services.GetPallettesPopupMenuValue(3), t.yTexts, b, {}, false);

    // 12. Gaps: the tiles and gaps of a column fill the unit width and height exactly.
    const double gx = std::max(ctx.services.GetPallettesSliderValue(2), 0.0) / 100.0;
    const double sx = 1.0 / ((R - 1) * gx + 1.0), xGap = gx * sx;
    const double gy = std::max(ctx.services.GetPallettesSliderValue(3), 0.0) / 100.0;
    const double sy = 1.0 / ((C - 1) * gy + 1.0), yGap = gy * sy;

    // 13. and 14. Tiles.
    int layout = ctx.services.GetPallettesPopupMenuValue(0);
    // An unknown pop-up value is drawn as a mosaic, so the later comparisons can rely on one of
    // the three layouts.
    if (layout < kMosaic || layout > kChessboard) layout = kMosaic;
    // Label positions, stored by display position and not by table index. The left and right
    // centres are kept apart because in a mosaic the tile heights differ from one X category to
    // the next.
    std::vector<double> xCentres(static_cast<size_t>(R), 0.0), leftCentres(static_cast<size_t>(C), 0.0),
        rightCentres(static_cast<size_t>(C), 0.0);
    const char* dash = ctx.services.GetPointerToLineTypeCharArray(4);
    const RGBColor* zMap = ctx.chart.zMapColours;
    double x = 0;
    for (long i = 0; i < R; i++) {
        const long row = xOrder[static_cast<size_t>(i)];
        const double ar = a[static_cast<size_t>(row)];
        const double w = (layout == kChessboard ? 1.0 / R : ar / N) * sx;
        // Noted before the width test, so a category without objects has a place for its label
        // too.
        xCentres[static_cast<size_t>(i)] = x + w / 2;
        if (w > 0) {
            double y = 0;
            for (long j = 0; j < C; j++) {
                const long column = yOrder[static_cast<size_t>(j)];
                const double n = t.n[row][column];
                double h = 0;
                // The heights within one X category share out sy by its own counts: 30 of 40 gives
                // 0.75 sy. The parquet uses the Y totals of the whole table instead, so its tiles
                // line up across the cell.
                if (layout == kMosaic)
                    h = ar > 0 ? sy * n / ar : 0;
                else if (layout == kParquet)
                    h = sy * b[static_cast<size_t>(column)] / N;
                else
                    h = sy / C;
                if (i == 0) leftCentres[static_cast<size_t>(j)] = y + h / 2;
                if (i == R - 1) rightCentres[static_cast<size_t>(j)] = y + h / 2;
                // In a mosaic an empty tile has no height and gets no fill, record or outline. In
                // the other layouts it keeps its area and is drawn and recorded with a count of 0.
                if (h > 0) {
                    const int32_t* members = t.objects ? t.objects[row][column] : nullptr;
                    const long count = t.n[row][column];
                    const double e = expected(row, column);
                    if (selecting) {
                        SetSelectionsForMosaicCell(ctx, port, x, y, x + w, y + h, members, count);
                    } else {
                        double residual = 0;
                        // Fill.
                        if (colouring == kObserved || colouring == kExpected) {
                            const double value = colouring == kObserved ? n : e;
                            // An observed count of 0 is crossed out with two diagonals, which
                            // tells it apart from a small count in the lowest palette colour.
                            if (colouring == kObserved && n == 0 && layout != kMosaic) {
                                port->PenThickness(1, 1);
                                port->RGBForeColor(&axisColour);
                                port->DrawLine(x, y, x + w, y + h);
                                port->DrawLine(x, y + h, x + w, y);
                                port->FlushPort();
                            } else {
                                const RGBColor fill =
                                    zMap[PaletteIndex(value, ctx.pass.mosaic->colourRange[0], ctx.pass.mosaic->colourRange[1])];
                                port->FillSquare(x, y, x + w, y + h, &fill, nullptr);
                            }
                        } else if (IsResidual(colouring)) {
                            residual = MosaicResidual(colouring, n, e);
                            // A NaN residual goes with the larger side here and at the outline, so
                            // both agree; its fill is white in any case.
                            const RGBColor base = residual >= 0 || std::isnan(residual) ? larger : smaller;
                            const RGBColor fill = WithLightness(base, MosaicLightness(colouring, residual, bound));
                            port->FillSquare(x, y, x + w, y + h, &fill, nullptr);
                        } else if (colouring == kRowsByCategory || colouring == kColumnsByCategory) {
                            // Uses the table index, not the display position, so a category keeps
                            // its colour when the order is changed.
                            const long k = (colouring == kRowsByCategory ? column : row) + ctx.pass.mosaic->categoryColourOffset;
                            // Taking the remainder twice keeps the index in 0 to 255 for negative
                            // numbers too: -1 gives 255, and 300 gives 44.
                            const RGBColor fill = ctx.chart.barFillColour[((k % 256) + 256) % 256];
                            port->FillSquare(x, y, x + w, y + h, &fill, nullptr);
                        }
                        // 15. Selection bar.
                        int32_t selected = 0;
                        const double p = GetSelectionProportions(ctx, members, count, &selected);
                        // Without this test a tile with no selected objects would be given a bar
                        // of the minimum height. The bar rises from the tile's lower edge and is
                        // drawn after the fill, which would cover it.
                        if (p > 0) {
                            port->RGBForeColor(&selection);
                            port->FillSquareWithMinimumHeightUp(x, y, x + w, y + h * p, 2);
                        }
                        // 16. Record.
                        if (xName && yName && ctx.window.mosaicCells) {
                            void* record =
                                CreateCellInfoForMosaic(port, x, y, x + w, y + h, xName, yName, t.xTexts[row],
                                                        t.yTexts[column], n, e, selected);
                            // The list takes over the record when the push succeeds; when it
                            // fails, the record still belongs to this code and is freed here.
                            if (record && !ctx.window.mosaicCells->Push(record)) FreeMosaicCellInfo(static_cast<MosaicCellInfo*>(record));
                        }
                        // 17. Outline.
                        port->PenThickness(1, 1);
                        // Repeats the sign of the residual in the outline, solid for larger and
                        // dashed for smaller, so it can be read where the fill is nearly white.
                        if (IsResidual(colouring) && ctx.services.GetPallettesCheckBoxValue(1) == 1) {
                            if (residual >= 0 || std::isnan(residual))
                                port->StrokeSquareWithLineType(x, y, x + w, y + h, &larger, nullptr);
                            else
                                port->StrokeSquareWithLineType(x, y, x + w, y + h, &smaller, dash);
                        } else {
                            port->StrokeSquareWithLineType(x, y, x + w, y + h, &minorColour, nullptr);
                        }
                    }
                }
                // The gap is added after a tile of height 0 as well; sy was computed for C - 1
                // gaps, and leaving one out would end the stack short of 1.
                y += h + yGap;
            }
        }
        x += w + xGap;
    }

    // 18. Frame.
    if (!selecting) frameTheUnitSquare();

    // 19. Axes of the sides the cell's place asks for.
    if (!selecting && axes) {
        // The label calls receive these by address and the title call takes them afterwards, so
        // the labels of a side have to be drawn before its title.
        double xReach[2] = {UNDEFINED_VALUE, UNDEFINED_VALUE}, yReach[2] = {UNDEFINED_VALUE, UNDEFINED_VALUE};
        // Indexed by side, entry 0 unused. The last row of the matrix shows the lower X axis, the
        // first row the upper one, the first column the left Y axis and the last column the right
        // one. An inner cell shows none, and a matrix of one cell shows all four.
        const bool sides[5] = {false, lastRow != 0, firstRow != 0, firstColumn != 0, lastColumn != 0};
        for (int side = 1; side <= 4; side++) {
            if (!sides[side]) continue;
            AxisPropertyItem* item = SideItem(axes, side);
            AxisPropertyItem* opposite = SideItem(axes, OppositeSide(side));
            ItemStates oppositeStates = Store(opposite);
            // These settings are made before any state of this item is stored, so they remain in
            // the record after the drawing.
            if (r == 2) {
                item->SetAxisState(1);
                item->SetLabelState(1);
                item->SetTitleState(layout == kMosaic ? 0 : 1);
                item->SetMajorAxisTickType(static_cast<AxisTickType>(1));
            }
            // The labels of a direction go to both of its axes that are on: with a stored
            // record (r 1) the opposite side would show this side's labels and title
            // inside the matrix, so it is off whatever the record says.
            opposite->StoreAxisTitleAndLabelStates();
            opposite->SetAxisState(0);
            opposite->SetLabelState(0);
            opposite->SetTitleState(0);
            opposite->SetMajorAxisTickType(kNoTicks);
            if (ctx.chart.axes2DDrawn) {
                if (side <= 2) {
                    for (long i = 0; i < R; i++)
                        ctx.services.DrawCategoryXLabel(port, xCentres[static_cast<size_t>(i)],
                                           t.xTexts[xOrder[static_cast<size_t>(i)]], i, &xReach[0], &xReach[1]);
                    ctx.services.DrawCategoryXTitle(port, xName, xReach[0], xReach[1]);
                } else {
                    const std::vector<double>& centres = side == 3 ? leftCentres : rightCentres;
                    for (long j = 0; j < C; j++)
                        ctx.services.DrawCategoryYLabel(port, centres[static_cast<size_t>(j)],
                                           t.yTexts[yOrder[static_cast<size_t>(j)]], j, &yReach[0], &yReach[1]);
                    ctx.services.DrawCategoryYTitle(port, yName, yReach[0], yReach[1]);
                }
            }
            // The opposite side gets its settings back before all four are stored below; otherwise
            // that second snapshot would record it as switched off.
            opposite->RestoreAxisTitleAndLabelStates();
            Restore(opposite, oppositeStates);
            if (ctx.chart.axes2DDrawn) {
                ItemStates all[5];
                // Indexed by side like sides, entry 0 unused.
                for (int k = 1; k <= 4; k++) all[k] = Store(SideItem(axes, k));
                for (int k = 1; k <= 4; k++) {
                    AxisPropertyItem* other = SideItem(axes, k);
                    // Leaves the line of the one side being drawn. Its labels and title are
                    // switched off below, since the category calls have drawn them already and the
                    // axis drawing would add its own.
                    if (k != side) other->SetAxisState(0);
                    other->SetAxisGridType(kNoGrid, kNoGrid);
                    other->SetAxisTickType(kNoTicks, kNoTicks);
                }
                item->SetLabelState(0);
                item->SetTitleState(0);
                port->DrawXYAxis(axes);
                // The click area of an axis is registered for screen drawings in the mosaic layout
                // only.
                if (layout == kMosaic && !output) ctx.services.BuildMosaicAxisHotRect(port, side);
                for (int k = 1; k <= 4; k++) Restore(SideItem(axes, k), all[k]);
            }
        }
    }

    // 20. End: the next cell's category colours, and the title positions seen.
    if (!selecting) {
        // The next cell continues in the palette where this one stopped: with 3 Y categories and
        // an offset of 0 this cell uses entries 0 to 2 and the next starts at 3. Cells that
        // returned early do not advance the offset.
        if (colouring == kRowsByCategory) ctx.pass.mosaic->categoryColourOffset += static_cast<int32_t>(C);
        if (colouring == kColumnsByCategory) ctx.pass.mosaic->categoryColourOffset += static_cast<int32_t>(R);
        if (axes && (*ctx.pass.activeChart) && ctx.pass.actionRequests->mosaic == 0)
            for (int side = 1; side <= 4; side++) {
                const double p = SideItem(axes, side)->GetMosaicAxisTitlePosition();
                // A side whose title position was not set must not take part, or the marker value
                // would enter the comparison.
                if (p == UNDEFINED_VALUE) continue;
                double& kept = ctx.pass.mosaic->collectedTitles[side - 1];
                // Over all cells the lower and left sides keep the smallest position and the upper
                // and right sides the largest, which leaves one position per side: lower titles at
                // -0.2 and -0.35 keep -0.35.
                const bool smallest = side == 1 || side == 3;
                if (kept == UNDEFINED_VALUE || (smallest ? p < kept : p > kept)) kept = p;
            }
    }
    finish();
}
