// The dot plot, chart 127: every defined value of one variable a dot, stacked in columns one
// dot diameter apart over the value axis, the vertical axis counting dots. Dots are filled
// or outlined, circles or ellipses of one count unit, in the chart's fill colour, the
// object's data-source or marker colour (with a legend), or a ramp colour by how far the
// value lies from its column. A screen drawing keeps its dot scale in the chart's memory;
// its print reads it, so the printed columns are the screen's.
#include "charts/grouped/DotPlotCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/PlainChartWorld.h"
#include "charts/grouped/DotColumns.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

DotColumns DotColumnsOf(const std::vector<double>& ascending, double rho, double start)
{
    DotColumns out;
    if (ascending.empty()) return out;
    out.position.push_back(start);
    out.count.push_back(0);
    double limit = start + rho;
    for (double v : ascending) {
        if (!(v <= limit)) {
            const double at = std::max(v, out.position.back() + 2 * rho);
            out.position.push_back(at);
            out.count.push_back(0);
            limit = at + rho;
        }
        out.count.back()++;
        out.columnOf.push_back(static_cast<long>(out.position.size()) - 1);
        out.largestDeviation = std::max(out.largestDeviation, std::abs(v - out.position.back()));
    }
    for (long c : out.count) out.tallest = std::max(out.tallest, c);
    return out;
}

DotScale ReadDotScale(const int32_t (&words)[17])
{
    DotScale s;
    double d[6];
    std::memcpy(d, &words[1], sizeof d);
    s.radius = d[0];
    s.xMin = d[1];
    s.xMax = d[2];
    s.xStep = d[3];
    s.dataMin = d[4];
    s.dataMax = d[5];
    s.kept = std::isfinite(s.radius) && s.radius > 0 && std::isfinite(s.xMin) && std::isfinite(s.xMax) &&
             s.xMax > s.xMin && std::isfinite(s.xStep) && s.xStep > 0;
    return s;
}

void WriteDotScale(const DotScale& s, int32_t (&words)[17])
{
    const double d[6] = {s.radius, s.xMin, s.xMax, s.xStep, s.dataMin, s.dataMax};
    std::memset(words, 0, sizeof words);
    std::memcpy(&words[1], d, sizeof d);
}

void GraViewDrawDotPlotHorizontalNew(ChartContext& context, double* values, long n, double dataMin, double dataMax,
                                     char* xTitle, char* yTitle, GraphicsPort* port, WindowRef window,
                                     ObjectParameters** objects, int32_t* rows, char** names)
{
    // 1.
    if (n <= 0 || !values || !port) return;
    ChartServices& services = context.services;
    TheViewersSwapSpace& chart = context.chart;
    const bool printing = context.output != ChartOutput::Screen;
    const bool ellipses = services.GetPallettesCheckBoxValue(0) != 0;
    double s = services.GetPallettesSliderValue(0);
    if (!(s > 0)) s = 1;
    const double bx = chart.borderX, by = chart.borderY;
    double xMin = dataMin, xMax = dataMax, yMin = 0, yMax = 100, xStep = 1, yStep = 10;
    if (!(xMax > xMin)) {
        // One value, or all equal: a range of one unit around it.
        xMin = dataMin - 0.5;
        xMax = dataMin + 0.5;
    }
    auto setWorld = [&] {
        port->World(xMin - bx * (xMax - xMin), yMin - by * (yMax - yMin), xMax + bx * (xMax - xMin),
                    yMax + by * (yMax - yMin));
    };
    // 2.
    port->BeginDrawing(window, 1);
    setWorld();
    // 3. and 4. The dot radius in pixels and in X world units.
    const double f = 0.25 / std::sqrt(static_cast<double>(n));
    int r = 1;
    auto radius = [&] {
        const double xmid = xMin + 0.5 * (xMax - xMin);
        int p1 = 0, p2 = 0, v = 0;
        port->GetIntegerCoordinates(xmid, 50, &p1, &v);
        port->GetIntegerCoordinates(xmid + f * (xMax - xMin), 50, &p2, &v);
        r = std::max(1, static_cast<int>(0.5 * s * std::abs(p2 - p1)));
        double w0 = 0, w1 = 0;
        port->GetWorldCoorX(p1 + r, &w1);
        port->GetWorldCoorX(p1, &w0);
        return std::abs(w1 - w0);
    };
    double d = radius();
    // 5. Room for a dot at each end, rounded.
    AutoAxis axis;
    axis.get_autorange(xMin - d, xMax + d, &xMin, &xMax, &xStep);
    setWorld();
    // 6. and 7. The radius again; a print takes the screen's scale.
    double rho = radius();
    const DotScale kept = ReadDotScale(context.mirrors.dotPlotCache.words);
    // The columns start at the data minimum of this drawing and the ramp of colouring 3
    // spans its data range, in print as on screen; the memory gives the radius and X axis.
    if (printing && kept.kept) {
        rho = kept.radius;
        xMin = kept.xMin;
        xMax = kept.xMax;
        xStep = kept.xStep;
    } else if (!printing) {
        WriteDotScale(DotScale{true, rho, xMin, xMax, xStep, dataMin, dataMax}, context.mirrors.dotPlotCache.words);
    }
    // The dots go in value order, the records lie in row order: their states are read once,
    // walking the rows, rather than a record at random per dot (and per name).
    constexpr uint8_t kSelected = 1, kNamed = 2;
    std::vector<uint8_t> state(objects ? static_cast<size_t>(n) : 0);
    if (objects) SelectionOfRecords(objects, rows, static_cast<size_t>(n), state.data());
    bool anyNamed = false;
    for (long i = 0; objects && names && i < n; i++)
        if (objects[i] && IsNameToBeDrawn(objects[i])) {
            state[static_cast<size_t>(i)] |= kNamed;
            anyNamed = true;
        }
    const int colouring = services.GetPallettesPopupMenuValue(1);
    // 8. The columns, over the values in ascending order. Equal values are dots of one
    // column, stacked in the order the sort leaves them; a print keeps no hit list, so there
    // that order shows only through the dots' looks, and alike dots (a colour by value or
    // position, one selection state, no name) may come in any order.
    std::vector<int32_t> order(static_cast<size_t>(n));
    if (printing && colouring != 2 && !anyNamed)
        SortDPFVectorIndexUpToLikeTies(values, order.data(), static_cast<int32_t>(n), objects ? state.data() : nullptr);
    else
        SortDPFVectorIndex(values, order.data(), static_cast<int32_t>(n));
    std::vector<double> ascending(static_cast<size_t>(n));
    for (long k = 0; k < n; k++) ascending[static_cast<size_t>(k)] = values[order[static_cast<size_t>(k)]];
    const DotColumns columns = DotColumnsOf(ascending, rho, dataMin);
    yMax = static_cast<double>(std::max(1L, columns.tallest));
    // 9.
    double rawYMin = 0;
    const double rawYMax = yMax;
    axis.get_autorange(0, rawYMax, &yMin, &yMax, &yStep);
    setWorld();
    // 10. The dot diameter in Y world units.
    auto dotHeight = [&] {
        double w0 = 0, w1 = 0;
        port->GetWorldCoorY(r, &w1);
        port->GetWorldCoorY(0, &w0);
        return 2 * std::abs(w1 - w0);
    };
    double W = dotHeight();
    if (!(W > 0)) {
        port->EndDrawing();
        return;
    }
    // 11. Circles taller than a count start the axis below 0; smaller ones stretch it.
    double unusedMin = 0, unusedMax = 0;
    if (!ellipses) {
        if (W > 1) {
            yMin = rawYMin = 1 - W;
        } else {
            yMax = yMax / W;
            axis.get_autorange(yMin, yMax, &unusedMin, &unusedMax, &yStep);
        }
    }
    // 12. and 13. The axis description.
    double xl0 = 0, xl1 = 0, yl0 = 0, yl1 = 0;
    GetPolishedMinMaxValuesForLogScale(dataMin, dataMax, rawYMin, rawYMax, &xl0, &xl1, &yl0, &yl1);
    const int k = services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &xl0, &xl1, &yl0, &yl1,
                                                  dataMin, dataMax, rawYMin, rawYMax, -1, -1, nullptr);
    // 14.
    if (chart.dataView)
        chart.dataView->SetPlotMinMaxStepForVariables(xMin, yMin, 0, xMax, yMax, 1, xMin, yMin, 0, xMax, yMax, 1);
    // 15. Titles the user has not set, and the count axis's decimals.
    AxisProperty* axes = services.CurrentAxis();
    if (k != 0 && axes && axes->HasAllFourItems()) {
        AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetUpperXAxis(), axes->GetLeftYAxis(),
                                      axes->GetRightYAxis()};
        for (int a = 0; a < 4; a++)
            if (!items[a]->IsTitleDefinedByUser()) items[a]->SetAxisTitle(a < 2 ? xTitle : yTitle);
        if (k == 2)
            for (int a = 2; a < 4; a++) {
                VariableFormatRec* format = items[a]->GetPointerToVarFormat();
                SetNumericFormatForVariableFormatRec(format, 0);
                format->decimals = yStep < 1 ? 1 : 0;
            }
        if (yMin < 0) items[2]->SetMin(yMin, 0);
    }
    // 16. and 17.
    port->BeginDrawing(window, 1);
    setWorld();
    W = dotHeight();
    if (!(W > 0)) {
        port->EndDrawing();
        return;
    }
    int vr = 0;
    double o = 0.5;
    const double xmid = xMin + 0.5 * (xMax - xMin);
    if (ellipses) {
        int h = 0, v0 = 0, v1 = 0;
        port->GetIntegerCoordinates(xmid, 1, &h, &v1);
        port->GetIntegerCoordinates(xmid, 0, &h, &v0);
        vr = static_cast<int>(0.5 * std::abs(v1 - v0));
    } else if (W <= 1) {
        yMax = yMax / W;
        axis.get_autorange(yMin, yMax, &unusedMin, &unusedMax, &yStep);
        o = 0.5;
    } else {
        yMin = 1 - W;
        o = W / 2;
    }
    // 18. and 19. Port state and axes.
    TakeThePlainChartText(port);
    if (k != 0 && axes) {
        if (chart.axes2DDrawn) port->DrawXYAxis(axes);
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        setWorld();
        port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
        port->SetTextSize(14);
        port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, xTitle, yTitle);
    }
    port->SetTextSize(10);
    // 20.
    if (!printing) services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
    // 21. The hit list: one entry per dot.
    ShortXYVectorWithDataPointer* hits = services.TheChartHitList(n, context.output);
    if (!hits) {
        port->EndDrawing();
        return;
    }
    // 22. and 23. The dots, column by column, each column's dots in ascending order.
    const bool outlines = services.GetPallettesPopupMenuValue(0) == 2;
    const double D = dataMax - dataMin;
    const bool local = services.LocalMarkersAreInUse() != 0;
    RGBColor selection = services.SeriesSelectionColour();
    RGBColor pen = chart.controlColour;
    port->RGBForeColor(&pen);
    int ramp = 0;
    std::vector<long> placed(columns.position.size(), 0);
    std::vector<long> hitOrder;
    // What the loop reads of each dot's row, taken in the dots' order in one pass: the loads
    // of that pass overlap one another, where the drawing between them would wait for each.
    struct DotRow {
        ObjectParameters* object;
        int32_t row;
        uint8_t state;
    };
    std::vector<DotRow> dotRows(static_cast<size_t>(n));
    for (long kk = 0; kk < n; kk++) {
        const long i = order[static_cast<size_t>(kk)];
        dotRows[static_cast<size_t>(kk)] =
            DotRow{objects ? objects[i] : nullptr, rows ? rows[i] : static_cast<int32_t>(i),
                   objects ? state[static_cast<size_t>(i)] : uint8_t{0}};
    }
    hitOrder.reserve(static_cast<size_t>(n));
    // Dots of one colour on one place that no selection disc comes between are painted as
    // one run: the same paints in the same order, the pen set once for them.
    Rect runBox{};
    RGBColor runPen{};
    long runLength = 0;
    auto paintTheRun = [&] {
        if (runLength == 0) return;
        port->RGBForeColor(&runPen);
        if (!ellipses && !outlines) {
            port->PaintCircle(&runBox, runLength);
        } else {
            for (long t = 0; t < runLength; t++) {
                if (ellipses) {
                    if (outlines) port->FrameOval(&runBox);
                    else port->PaintOval(&runBox);
                } else {
                    port->DrawCircleOutline(&runBox);
                }
            }
        }
        runLength = 0;
        RGBColor fill = chart.fillColour;
        port->RGBForeColor(&fill);
    };
    auto sameBox = [](const Rect& a, const Rect& b) {
        return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
    };
    auto sameColour = [](const RGBColor& a, const RGBColor& b) {
        return a.red == b.red && a.green == b.green && a.blue == b.blue;
    };
    for (long kk = 0; kk < n; kk++) {
        const long c = columns.columnOf[static_cast<size_t>(kk)];
        const long j = ++placed[static_cast<size_t>(c)];
        const long i = order[static_cast<size_t>(kk)];
        const DotRow& dot = dotRows[static_cast<size_t>(kk)];
        const double at = columns.position[static_cast<size_t>(c)];
        int px = 0, py = 0;
        Rect box{};
        // Pixel rectangles are 16-bit: far points saturate rather than wrap.
        auto edge = [](long p) { return static_cast<int16_t>(std::clamp(p, -32768L, 32767L)); };
        if (ellipses) {
            port->GetIntegerCoordinates(at, static_cast<double>(j), &px, &py);
            box = Rect{edge(py), edge(static_cast<long>(px) - r), edge(static_cast<long>(py) + 2L * vr),
                       edge(static_cast<long>(px) + r)};
        } else {
            port->GetIntegerCoordinates(at, static_cast<double>(j) - o, &px, &py);
            box = Rect{edge(static_cast<long>(py) - r), edge(static_cast<long>(px) - r), edge(static_cast<long>(py) + r),
                       edge(static_cast<long>(px) + r)};
        }
        ObjectParameters* object = dot.object;
        const double deviation = std::abs(ascending[static_cast<size_t>(kk)] - at);
        if (colouring == 4 || colouring == 3) {
            const double divisor = colouring == 4 ? columns.largestDeviation : D;
            if (divisor > 0) {
                const double q = deviation / divisor * 255;
                ramp = q >= 0 && q <= 255 ? static_cast<int>(q) : q > 255 ? 255 : 0;
            }
            pen = chart.zMapColours[ramp];
        } else if (colouring == 2) {
            if (local && object) {
                pen = GetObjectSymbolColor(object);
            } else if (chart.dataView) {
                int marker = 0, size = 0;
                chart.dataView->GetOriginColorAndMarkerForObject(dot.row, &pen, &marker, &size);
            }
        } else if (colouring == 1) {
            pen = chart.fillColour;
        }
        if (!hits->AddNewPair(px, py, static_cast<int32_t>(i), dot.row, object))
            SendCharMessage("could not add pair");
        hitOrder.push_back(i);
        const bool disc = object && (dot.state & kSelected);
        if (runLength > 0 && !(sameBox(box, runBox) && sameColour(pen, runPen))) paintTheRun();
        runBox = box;
        runPen = pen;
        runLength++;
        if (disc) {
            paintTheRun();
            port->RGBForeColor(&selection);
            Rect discBox = box;
            if (discBox.right - discBox.left > 3) {
                discBox.left++;
                discBox.right--;
            }
            port->PaintCircle(&discBox);
            RGBColor fill = chart.fillColour;
            port->RGBForeColor(&fill);
        }
        pen = chart.fillColour;
    }
    paintTheRun();
    // 24. The names to be drawn.
    for (int32_t e = 0; e < hits->HowMany() && names && objects; e++) {
        const long i = hitOrder[static_cast<size_t>(e)];
        if (!objects[i] || !(state[static_cast<size_t>(i)] & kNamed) || !names[i]) continue;
        int16_t x = 0, y = 0;
        hits->GetXAndYAndData(e, &x, &y);
        services.DrawObjectLabel(x, y, names[i], objects[i], port, nullptr);
    }
    // 25.
    port->EndDrawing();
    if (printing) services.ReleaseTheChartHitList(hits);
    // 26. The colour legend of the data sources or local markers.
    if (colouring != 2) return;
    context.pass.legendDrawn[0] = 0;
    if (!chart.legendOn) return;
    ViewerStandardLegendProperty& legend = chart.standardLegend;
    longRect& rect = chart.legendRect[0];
    const auto legendStyle = static_cast<BXFontStyle>(legend.textStyle);
    RGBColor* outline = services.GetPointerToLegendItemOutlineColor();
    auto drawTheLegend = [&](auto measure, auto draw) {
        auto* copy = new (std::nothrow) GraphicsPort(port);
        if (!copy) return;
        rect.right = rect.left + 80;
        long width = 0, height = 0, itemHeight = 0;
        measure(copy, &width, &height, &itemHeight);
        chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
        rect.right = rect.left + static_cast<int32_t>(width);
        rect.bottom = rect.top + static_cast<int32_t>(height);
        longRect shown = ShowTheLegendOnThePort(copy, rect, context.pass.globalOffset);
        draw(copy, &shown);
        copy->EndDrawing();
        services.ForgetThePort(copy);
        delete copy;
        context.pass.legendDrawn[0] = 1;
    };
    if (local) {
        std::vector<long> positions(static_cast<size_t>(n));
        for (long i = 0; i < n; i++) positions[static_cast<size_t>(i)] = rows ? rows[i] : i;
        long unique = 0;
        int largest = 0;
        std::unique_ptr<ObjectParameters*[]> list(
            objects ? services.CreateListOfAllTheUniqueObjects(objects, n, positions.data(), &unique, &largest) : nullptr);
        if (!list || unique <= 0 || !chart.localMarkers[0] || !services.EnsureThatTheLocalMarkerListIsLongEnaugh(unique, list.get()))
            return;
        SearchableBxNamedObjectList* groups = chart.localMarkers[0];
        drawTheLegend(
            [&](GraphicsPort* copy, long* width, long* height, long* itemHeight) {
                LocalMarkerLegendPreProcess(groups, unique, largest, width, height, 500, 500, legend.fontName,
                                            legendStyle, legend.textSize, &rect, services.GetWindowPtr(), copy, itemHeight);
            },
            [&](GraphicsPort* copy, longRect* shown) {
                DrawLocalMarkerGroupNameAndColorOnly(groups, list.get(), unique, largest, -1, outline, shown,
                                                     services.GetWindowPtr(), copy, &legend, 1, chart.orderMaps[0]);
            });
        return;
    }
    BXVirtualDataBase* view = chart.dataView;
    std::unique_ptr<SearchableBxNamedObjectList> sources(view ? view->CreateNamelistForActiveOriginDataSourceNames()
                                                              : nullptr);
    const long count = sources ? sources->Howmany() : 0;
    if (count <= 0) return;
    std::vector<RGBColor> colours(static_cast<size_t>(count));
    std::vector<short> sizes(static_cast<size_t>(count));
    int largest = 0;
    for (long i = 0; i < count; i++) {
        int marker = 0, size = 0;
        view->GetOriginColorAndMarkerForActiveStateDatasource(i, &colours[static_cast<size_t>(i)], &marker, &size);
        sizes[static_cast<size_t>(i)] = static_cast<short>(size);
        largest = std::max(largest, size);
    }
    drawTheLegend(
        [&](GraphicsPort* copy, long* width, long* height, long* itemHeight) {
            DataSourceOriginNameAndSymbolPreProcess(sources.get(), width, height, 500, 500, legend.fontName,
                                                    legendStyle, legend.textSize, &rect, services.GetWindowPtr(), copy,
                                                    itemHeight, largest);
        },
        [&](GraphicsPort* copy, longRect* shown) {
            RGBColor black{0, 0, 0};
            DrawDataSourceOriginNameAndColorsOnly(sources.get(), colours.data(), nullptr, sizes.data(), largest, -1,
                                                  &black, shown, services.GetWindowPtr(), copy, &legend, 1, chart.orderMaps[0]);
        });
}


void DrawTheDotPlot(ChartContext& c, GraphicsPort* port)
{
    ChartServices& services = c.services;
    const ChartOutput output = c.output;
    BXVirtualDataBase* view = c.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    // 1.
    int32_t pick = c.chart.picks[0];
    if (pick == -1) return TellThePaneOnScreen(services, screen, PaneInsufficientSelections, port);
    // 2. to 4.
    if (screen) services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, &pick, 1, 1, 1, c.chart.nameVariable);
    if (!data || data->GetNumberOfDefinedObjects() <= 0 || !data->GetDefinedDFPArrays()) {
        delete data;
        if (screen) services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    // 5. and 6.
    services.MoveThePortOntoTheChart(port, output);
    if (data->CalculateUnivariateStatistics(0, DefinedDataArrays::Figures::MeanAndSpread) == 0 || !data->GetActualMinValues() ||
        !data->GetActualMaxValues()) {
        delete data;
        return;
    }
    // 7. and 8.
    const char* name = view->GetPointerToVariableName(pick);
    std::string xTitle = std::string("Range of ") + (name ? name : "");
    char yTitle[] = "Frequency";
    GraViewDrawDotPlotHorizontalNew(c, data->GetDefinedDFPArrays()[0], data->GetNumberOfDefinedObjects(),
                                       data->GetActualMinValues()[0], data->GetActualMaxValues()[0], xTitle.data(),
                                       yTitle, port, services.GetWindowPtr(), data->GetTheObjectList(),
                                       data->GetDefinedArrayIndex(), data->GetDefinedObjectNames());
    // 9.
    delete data;
}


