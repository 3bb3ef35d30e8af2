// The bubble matrix (chart 111): a block of numbers as a matrix of cells, one column per
// variable of the chart's list and one row per object (or the other way round with the
// rotate box). Each defined value gets one shape coloured from the Z-map palette, by value
// along the palette (with its colour bar) or by sign; every cell is in the hit list, so a
// click finds its object even where no shape was drawn.
//
// The core in order: world with margins; the record's axes stripped to a frame, category
// names on both axes and the cell grid; the value and magnitude ranges; the cells; halos
// of the selected objects; the axis frame over the cells; the colour bar.
#include "charts/scatter/ScatterCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/SeriesChartPasses.h"

#include "charts/common/AxisStatesKept.h"
#include "charts/common/ChartDrawerFrame.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/core/Geometry.h"
#include "prefs/records/PreferenceRecords.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// The selection halos' opacity, the viewer's for the halos of every chart.
constexpr float kBubbleMatrixHaloOpacity = 0.6f;

enum class CellSize { Cell, InscribedSquare, ValueBubble, MagnitudeBubble };
enum class CellColour { Value, Magnitude, Sign };

// How one cell is drawn: its size, whether v >= 0 and v < 0 get an oval (else a
// rectangle), and how its palette entry is found. A type with no style draws no shape.
struct CellStyle {
    bool defined = false;
    CellSize size = CellSize::Cell;
    bool ovalAtOrAboveZero = false, ovalBelowZero = false;
    CellColour colour = CellColour::Value;
    bool magnitudeRow = false;   // its legend runs over the magnitude range
};

CellStyle ChooseTheCellStyle(int show, int type)
{
    CellStyle s;
    if (show == 1) {
        struct Row {
            CellSize size;
            bool pos, neg;
        };
        static const Row kValueRows[14] = {
            {CellSize::Cell, false, false},           {CellSize::Cell, true, true},
            {CellSize::InscribedSquare, false, false}, {CellSize::InscribedSquare, true, true},
            {CellSize::InscribedSquare, false, true},  {CellSize::InscribedSquare, true, false},
            {CellSize::Cell, false, true},             {CellSize::Cell, true, false},
            {CellSize::ValueBubble, false, false},     {CellSize::ValueBubble, true, true},
            {CellSize::ValueBubble, false, true},      {CellSize::ValueBubble, true, false},
            {CellSize::MagnitudeBubble, false, true},  {CellSize::MagnitudeBubble, true, false},
        };
        if (type < 1 || type > 14) return s;
        const Row& r = kValueRows[type - 1];
        s.defined = true;
        s.size = r.size;
        s.ovalAtOrAboveZero = r.pos;
        s.ovalBelowZero = r.neg;
        s.colour = type >= 13 ? CellColour::Magnitude : CellColour::Value;
        s.magnitudeRow = type >= 13;
        return s;
    }
    static const bool kSignRows[4][2] = {{false, true}, {true, false}, {true, true}, {false, false}};
    s.magnitudeRow = true;
    if (type < 1 || type > 4) return s;
    s.defined = true;
    s.size = CellSize::MagnitudeBubble;
    s.ovalAtOrAboveZero = kSignRows[type - 1][0];
    s.ovalBelowZero = kSignRows[type - 1][1];
    s.colour = CellColour::Sign;
    return s;
}

bool IsDrawnValue(double v)
{
    return v != UNDEFINED_VALUE && std::isfinite(v);
}

// The palette entry of v along low ... high, computed in double and clamped, so that a
// value far off the range or a range too wide for the arithmetic never overflows the
// conversion; entry 0 when the range is undefined or empty.
int PaletteEntryAlong(double v, double low, double high)
{
    if (!std::isfinite(low) || !std::isfinite(high) || low == UNDEFINED_VALUE || high == UNDEFINED_VALUE ||
        !(high > low))
        return 0;
    // Halved terms keep the difference of two huge values finite.
    const double f = (0.5 * v - 0.5 * low) / (0.5 * high - 0.5 * low) * 255.0;
    if (std::isnan(f)) return 0;
    return static_cast<int>(std::clamp(f, 0.0, 255.0));
}

short Saturated(long value)
{
    return static_cast<short>(std::clamp<long>(value, -32768, 32767));
}

Rect RectAround(int h, int v, int half)
{
    return Rect{Saturated(static_cast<long>(v) - half), Saturated(static_cast<long>(h) - half),
                Saturated(static_cast<long>(v) + half), Saturated(static_cast<long>(h) + half)};
}

}  // namespace

// The body both drawers share once their port exists: the list, its checks and data, the
// port moved onto the chart, the ranges, the hit list and the core.
void DrawTheBubbleMatrixBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    long n = 0;
    long* list = ctx.services.GetViewerToolsSelectionList(0, &n);
    if (!list || n <= 0) {
        delete[] list;
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    std::vector<int32_t> picks(list, list + n);
    delete[] list;
    if (view->DateOrTimeInSelectionList(picks.data(), n)) {
        *ctx.pass.paneProblemKind = 1;
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        return;
    }
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    DefinedDataArrays* data = BuildChartDataArrays(ctx, picks.data(), static_cast<int>(n), port, 0);
    if (!data) return;
    ctx.services.MoveThePortOntoTheChart(port, output);

    const long variables = data->GetNumberOfDefinedVariables(), objects = data->GetNumberOfDefinedObjects();
    const bool rotated = ctx.services.GetPallettesCheckBoxValue(0) == 1;
    const double columns = static_cast<double>(rotated ? objects : variables);
    const double rows = static_cast<double>(rotated ? variables : objects);
    // The service's ranges are not used: the cells fix them.
    double xMin = 0, xMax = columns, xStep = 1, yMin = 0, yMax = rows, yStep = 1;
    double lx0 = UNDEFINED_VALUE, lx1 = UNDEFINED_VALUE, ly0 = UNDEFINED_VALUE, ly1 = UNDEFINED_VALUE;
    const int axisMode = ctx.services.GetNewAxisPropertyForBinaryAxis(
        &xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0, &lx1, &ly0, &ly1, 0, columns, 0, rows, n, -1, nullptr);
    AxisProperty* axes = ctx.services.CurrentAxis();
    if (axisMode != 0 && axes && axes->HasAllFourItems()) {
        for (AxisPropertyItem* x : {axes->GetLowerXAxis(), axes->GetUpperXAxis()}) {
            x->SetMin(0);
            x->SetMax(columns);
        }
        for (AxisPropertyItem* y : {axes->GetLeftYAxis(), axes->GetRightYAxis()}) {
            y->SetMin(0);
            y->SetMax(rows);
        }
    }

    const long cells = objects * n;
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(cells, output);
    if (hits && cells != 0) {
        // A print or export records nothing that a later click reads: a scratch hit list
        // and colour-bar rectangle, no axis rectangles, no legend value table.
        Rect scratchBar{};
        const uint8_t active = (*ctx.pass.activeChart);
        if (!screen) (*ctx.pass.activeChart) = 0;
        DrawTheBubbleMatrixDiagram(ctx, data->GetDefinedDFPArrays(), nullptr, variables, objects,
                                      data->GetDefinedObjectNames(), data->GetTheObjectList(),
                                      data->GetDefinedArrayIndex(), data, nullptr, axisMode, 0, 0, columns, rows, port,
                                      hits, screen ? &ctx.chart.colourScaleLegendRect : &scratchBar);
        (*ctx.pass.activeChart) = active;
    }
    ctx.services.ReleaseTheChartHitList(hits);
    delete data;
}


void DrawTheBubbleMatrixDiagram(ChartContext& ctx, double** values, double**, long variableCount, long objectCount,
                                char** objectNames, ObjectParameters** objects, int32_t* arrayIndex,
                                DefinedDataArrays* data, DefinedDataArrays*, int axisMode, double xMin, double yMin,
                                double xMax, double yMax, GraphicsPort* port, ShortXYVectorWithDataPointer* hitList,
                                Rect* colourBarRect)
{
    BXVirtualDataBase* view = ctx.chart.dataView;
    const RGBColor black{0, 0, 0};
    // The pen that outlines the shapes.
    const int vectorThickness = 1;
    const RGBColor vectorColour = black;

    // 1. World with the plot margins.
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    const double mx = (xMax - xMin) * ctx.chart.borderX, my = (yMax - yMin) * ctx.chart.borderY;
    port->World(xMin - mx, yMin - my, xMax + mx, yMax + my);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    const bool rotated = ctx.services.GetPallettesCheckBoxValue(0) == 1;
    const bool outlined = ctx.services.GetPallettesCheckBoxValue(1) != 1;
    const bool axesShown = ctx.chart.axes2DDrawn != 0;
    double lowerReach = UNDEFINED_VALUE, upperReach = UNDEFINED_VALUE;
    double leftReach = UNDEFINED_VALUE, rightReach = UNDEFINED_VALUE;
    const long columns = rotated ? objectCount : variableCount, rows = rotated ? variableCount : objectCount;
    char** variableNames = data ? data->GetDefinedVariableNames() : nullptr;

    // 2. The record's axes: drawn bare, then category names and the cell grid. Without a
    // working record (axis mode 0) plain axes from the ranges, and nothing of a record.
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, axisMode != 0);
    if (axes) {
        AxisPropertyItem* lowerX = axes->GetLowerXAxis();
        AxisPropertyItem* upperX = axes->GetUpperXAxis();
        AxisPropertyItem* leftY = axes->GetLeftYAxis();
        AxisPropertyItem* rightY = axes->GetRightYAxis();
        AxisPropertyItem* items[4] = {lowerX, upperX, leftY, rightY};
        if (axisMode == 2) leftY->SetAxisReverseFlag(1);
        AxisGridType grid[4];
        AxisTickType tick[4];
        DrawTheBareCellAxes(port, axes, items, axesShown, grid, tick);
        // A record made fresh for this drawing gets the chart's first-time looks.
        if (axisMode == 2) {
            lowerX->SetAxisLabelFontAngle(90);
            grid[0] = kSolidGrid;
            grid[2] = kSolidGrid;
            grid[1] = kNoGrid;
            grid[3] = kNoGrid;
        }
        for (int i = 0; i < 4; i++) items[i]->SetAxisTickType(tick[i], kNoTicks);
        if (axesShown) {
            char xTitle[] = "X", yTitle[] = "Y";
            if (rotated) {
                for (long j = 0; j < objectCount; j++)
                    if (objectNames && objectNames[j])
                        ctx.services.DrawCategoryXLabel(port, j + 0.5, objectNames[j], j, &lowerReach, &upperReach);
            } else {
                for (long k = 0; k < variableCount; k++)
                    if (variableNames && variableNames[k])
                        ctx.services.DrawCategoryXLabel(port, k + 0.5, variableNames[k], k, &lowerReach, &upperReach);
            }
            ctx.services.DrawCategoryXTitle(port, xTitle, lowerReach, upperReach);
            if (rotated) {
                for (long k = 0; k < variableCount; k++)
                    if (variableNames && variableNames[k])
                        ctx.services.DrawCategoryYLabel(port, (variableCount - 1 - k) + 0.5, variableNames[k], k,
                                                        &leftReach, &rightReach);
            } else {
                for (long j = 0; j < objectCount; j++)
                    if (objectNames && objectNames[j])
                        ctx.services.DrawCategoryYLabel(port, j + 0.5, objectNames[j], j, &leftReach, &rightReach);
            }
            ctx.services.DrawCategoryYTitle(port, yTitle, leftReach, rightReach);
        }
        for (int i = 0; i < 4; i++) items[i]->SetAxisGridType(grid[i], kNoGrid);
        // The cell grid along the inner cell borders.
        auto gridLines = [&](AxisPropertyItem* item, bool vertical) {
            const int thickness = item->GetMajorGridPenthickness();
            RGBColor colour{};
            item->GetMajorColor(&colour);
            port->PenThickness(thickness, thickness);
            port->RGBForeColor(&colour);
            const long last = vertical ? columns : rows;
            for (long i = 1; i < last; i++) {
                ThinnedPolyline line(port, nullptr);
                if (vertical) {
                    line.Add(static_cast<double>(i), 0);
                    line.Add(static_cast<double>(i), static_cast<double>(rows));
                } else {
                    line.Add(0, static_cast<double>(i));
                    line.Add(static_cast<double>(columns), static_cast<double>(i));
                }
            }
        };
        if (lowerX->GetMajorGridType() != kNoGrid || upperX->GetMajorGridType() != kNoGrid) gridLines(lowerX, true);
        if (leftY->GetMajorGridType() != kNoGrid || rightY->GetMajorGridType() != kNoGrid) gridLines(leftY, false);
    } else if (axesShown) {
        port->DrawXYAxis(xMin, yMin, xMax, yMax, (xMax - xMin) / 5, (yMax - yMin) / 5);
    }

    // 4. Text and pen back to plain; the axes become click targets.
    port->SetTextRotationAngle(0);
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
    port->SetFont(static_cast<short>(0));
    ctx.services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
    port->RGBForeColor(&black);

    // 5. The value range over every defined value, and the magnitude range from it.
    double low = 1.7976931348623156e306, high = -1.7976931348623156e306;
    for (long k = 0; k < variableCount; k++)
        for (long j = 0; j < objectCount; j++) {
            const double v = values[k][j];
            if (!IsDrawnValue(v)) continue;
            low = std::min(low, v);
            high = std::max(high, v);
        }
    if (high == low) high = low + 1;
    const double magnitudeLow = low < 0 ? 0 : std::min(std::fabs(low), std::fabs(high));
    const double magnitudeHigh = std::max(std::fabs(low), std::fabs(high));
    const int show = ctx.services.GetPallettesPopupMenuValue(0);
    const CellStyle style = ChooseTheCellStyle(show, ctx.services.GetPallettesPopupMenuValue(show == 1 ? 1 : 2));
    const double legendLow = style.magnitudeRow ? magnitudeLow : low;
    const double legendHigh = style.magnitudeRow ? magnitudeHigh : high;
    const int scale = ctx.services.GetPallettesPopupMenuValue(3);

    // 6. The outline pen.
    port->PenThickness(vectorThickness, vectorThickness);
    port->RGBForeColor(&vectorColour);

    // 7. Sizes are measured along the shorter side of a cell.
    int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    port->GetIntegerCoordinates(1, 1, &h1, &v1);
    port->GetIntegerCoordinates(2, 2, &h2, &v2);
    const bool measureY = std::abs(v2 - v1) < std::abs(h2 - h1);
    int halfCell = 0;
    if (measureY) {
        int a = 0, b = 0;
        port->GetIntegerCoorY(0.5, &a);
        port->GetIntegerCoorY(0, &b);
        halfCell = std::abs(a - b);
    } else {
        int a = 0, b = 0;
        port->GetIntegerCoorX(0.5, &a);
        port->GetIntegerCoorX(0, &b);
        halfCell = std::abs(a - b);
    }

    // 8. Range colours.
    const ViewerColorLegendPropertyExtrasForVersion2& extras = ctx.mirrors.colourLegendExtras;
    const bool rangeColours = std::abs(ctx.chart.colorLegend.kind) == 4 &&
                              GetNumRanges(extras.classStart, extras.classWidth, legendHigh) >= 1;
    RGBColor* palette = ctx.chart.zMapColours;

    // 9. The cells.
    RGBColor current = vectorColour;
    auto penColour = [&](const RGBColor& c) {
        if (c.red == current.red && c.green == current.green && c.blue == current.blue) return;
        current = c;
        port->RGBForeColor(&current);
    };
    auto cellAt = [&](long j, long k, double x, double y) {
        int cx = 0, cy = 0;
        port->GetIntegerCoordinates(x, y, &cx, &cy);
        if (!hitList->AddNewPair(cx, cy, static_cast<int32_t>(j), arrayIndex ? arrayIndex[j] : 0,
                                 objects ? objects[j] : nullptr))
            SendCharMessage("could not add pair");
        const double v = values[k][j];
        if (!IsDrawnValue(v) || !style.defined) return;
        Rect r{};
        switch (style.size) {
        case CellSize::Cell: {
            int ah = 0, av = 0, bh = 0, bv = 0;
            port->GetIntegerCoordinates(x - 0.5, y - 0.5, &ah, &av);
            port->GetIntegerCoordinates(x + 0.5, y + 0.5, &bh, &bv);
            r = Rect{Saturated(std::min(av, bv)), Saturated(std::min(ah, bh)), Saturated(std::max(av, bv)),
                     Saturated(std::max(ah, bh))};
            break;
        }
        case CellSize::InscribedSquare: r = RectAround(cx, cy, halfCell); break;
        case CellSize::ValueBubble:
        case CellSize::MagnitudeBubble: {
            const bool magnitude = style.size == CellSize::MagnitudeBubble;
            const double value = magnitude ? std::fabs(v) : v;
            const double lo = magnitude ? magnitudeLow : low, hi = magnitude ? magnitudeHigh : high;
            int radius = measureY ? GetRadiusOfCircleMeasureY(value, lo, hi, y, 0.5, scale, port)
                                  : GetRadiusOfCircleMeasureX(value, lo, hi, x, 0.5, scale, port);
            r = RectAround(cx, cy, std::max(radius, 1));
            break;
        }
        }
        int entry = 0;
        switch (style.colour) {
        case CellColour::Value:
            entry = rangeColours ? ctx.services.RecodeFractionalIndexForRangeColors(v, low, high)
                                 : PaletteEntryAlong(v, low, high);
            break;
        case CellColour::Magnitude:
            entry = rangeColours
                        ? ctx.services.RecodeFractionalIndexForRangeColors(std::fabs(v), magnitudeLow, magnitudeHigh)
                        : PaletteEntryAlong(std::fabs(v), magnitudeLow, magnitudeHigh);
            break;
        case CellColour::Sign: entry = v >= 0 ? 0 : 255; break;
        }
        entry = std::clamp(entry, 0, 255);
        const bool oval = v >= 0 ? style.ovalAtOrAboveZero : style.ovalBelowZero;
        // The pen changes only when its colour does, so cells of one colour stay in one
        // batch of fills.
        penColour(palette[entry]);
        if (oval)
            port->PaintOval(&r);
        else
            port->PaintRect(&r);
        if (!outlined) return;
        penColour(vectorColour);
        if (oval)
            port->FrameOval(&r);
        else
            port->FrameRect(&r);
    };
    auto eachCell = [&](auto&& visit) {
        if (rotated) {
            for (long j = 0; j < objectCount; j++)
                for (long k = 0; k < variableCount; k++) visit(j, k, j + 0.5, (variableCount - 1 - k) + 0.5);
        } else {
            for (long k = 0; k < variableCount; k++)
                for (long j = 0; j < objectCount; j++) visit(j, k, k + 0.5, j + 0.5);
        }
    };
    eachCell(cellAt);
    penColour(vectorColour);

    // 10. Halos at every cell of a selected object, whatever its value. Each object's
    // marker is looked up once.
    RGBColor selection = ctx.services.SeriesSelectionColour();
    bool anySelected = false;
    for (long j = 0; j < objectCount && !anySelected; j++) anySelected = objects && objects[j] && IsSelected(objects[j]);
    if (anySelected) {
        std::vector<int> marker(static_cast<size_t>(objectCount), -1), size(static_cast<size_t>(objectCount), 0);
        for (long j = 0; j < objectCount; j++) {
            if (!objects[j] || !IsSelected(objects[j])) continue;
            if (ctx.chart.localMarkerInUse) {
                marker[static_cast<size_t>(j)] = GetEditableSymbol(objects[j]);
                size[static_cast<size_t>(j)] = GetEditableSymbolSize(objects[j]);
            } else {
                RGBColor c{};
                int m = 0, s = 0;
                if (view) view->GetOriginColorAndMarkerForObject(arrayIndex ? arrayIndex[j] : j, &c, &m, &s);
                marker[static_cast<size_t>(j)] = m;
                size[static_cast<size_t>(j)] = s;
            }
        }
        // At the scatter's halo opacity: an opaque halo hid the colour of the cell it marks,
        // and a matrix of selected rows became a field of selection-coloured discs.
        port->RGBForeColor(&selection, kBubbleMatrixHaloOpacity);
        SymbolMod* symbol = nullptr;
        int symbolNumber = -1;
        eachCell([&](long j, long, double x, double y) {
            const int m = marker[static_cast<size_t>(j)];
            if (m < 0) return;
            if (m != symbolNumber || !symbol) {
                symbolNumber = m;
                symbol = GetMarkerForPort(m, port);
            }
            if (!symbol) return;
            int cx = 0, cy = 0;
            port->GetIntegerCoordinates(x, y, &cx, &cy);
            Rect r{};
            symbol->FillInSymbolLocation(cx, cy, size[static_cast<size_t>(j)], &r);
            port->PaintCircleWithFixedTransparency(&r);
        });
    }

    // 11. The axis frame over the cells.
    if (axes && axesShown) port->DrawXYAxisFrameOnly(axes);
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();

    // 12. The colour bar of value colouring.
    if (ctx.chart.legendOn && show == 1) {
        ColourBarEnds ends = TheColourBarEnds(legendLow, legendHigh);
        TellTheLegendTheColourRange(ctx, legendLow, legendHigh, ctx.chart.colorLegend.kind < 0);
        auto* copy = new (std::nothrow) GraphicsPort(port);
        if (copy) {
            longRect& rect = ctx.chart.legendRect[0];
            rect.right = rect.left + 80;
            const int32_t* first = data ? data->GetDefinedVariableNameIndicesInVirt() : nullptr;
            if (view && first) view->SetDFPFormatForVariable(static_cast<long>(first[0]));
            const char* title = ctx.chart.colourScaleTitle;
            rect.bottom = rect.top + static_cast<int32_t>(GetColorBarHeaderHeight(
                                         title, &rect, ctx.services.GetWindowPtr(), copy, &ctx.chart.colorLegend,
                                         &ctx.mirrors.colourLegendExtras));
            rect.right = rect.left + static_cast<int32_t>(GetColorBarHeaderWidth(
                                         &rect, ctx.services.GetWindowPtr(), copy, title, ends.values, ends.shown,
                                         &ctx.chart.colorLegend, &ctx.mirrors.colourLegendExtras));
            longRect shown = ShowTheLegendOnThePort(copy, rect, ctx.pass.globalOffset);
            DrawColorBarHeader(title, ends.values, ends.shown, palette, &shown, ctx.services.GetWindowPtr(), copy,
                               colourBarRect, &ctx.chart.colorLegend, 1, &ctx.mirrors.colourLegendExtras);
            ctx.pass.legendDrawn[0] = 1;
            delete copy;
        }
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }

    // 13.
    port->SwitchOffTeporaryLinearMode();
}
