// The wind-rose charts: the frequency rose of observations (122: strengths classed, directions
// put into sectors, counted, drawn as petals about a calm centre) and the rose of sector
// frequencies already counted (123 with its calm centre, 142 as stacked areas or petals).
//
// Stages of both: picks → arrays → counting (122) or calm spreading and percentages (123)
// → radius range (automatic, or the user's while it holds the data) and title → hit list →
// the square world, the compass circle and the rose → markers of selected objects and the
// hit list → legend. The class fills the rose and its legend read are the drawing's own:
// they are put back when it ends.
#include "charts/windrose/WindRoseCharts.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PieSlotBackup.h"
#include "charts/structural/PolarCircle.h"
#include "charts/windrose/WindRoseData.h"
#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr double kRoseWorld = 1.35;
constexpr double kUnsetHigh = 1.7976931348623156e306;
constexpr int32_t kWindRosePolarStacked = 142;

bool IsAnUnsetOrUndefinedTotal(double v)
{
    return v == UNDEFINED_VALUE || v == kUnsetHigh || v == -kUnsetHigh || !std::isfinite(v);
}

// The fill tables the rose and its legend read, put back on every exit.
struct WindRoseFillBackup {
    explicit WindRoseFillBackup(TheViewersSwapSpace& chart)
        : fills(chart.barFillColour, chart.barFillPattern, chart.barSeriesByte)
    {
    }
    PieFamilySlotBackup fills;
};

// The outlines of the petals and rings: the legend items' outline colour (the colour theme's
// when it sets one) and the frame's line thickness (255, the thinnest pen, draws 1).
RGBColor* RoseOutlineColour(ChartContext& c) { return c.services.GetPointerToLegendItemOutlineColor(); }
long RoseLineWidth(const ChartContext& c)
{
    const int32_t t = c.chart.frameLineThickness;
    return t <= 0 || t >= 255 ? 1 : t;
}

// The radius range from the automatic range of 0 to the largest total: the user's range of
// the polar axis dialog while it holds 0 to the total, else the automatic one, kept.
void TheRadiusRange(ChartContext& c, double largest, double* min, double* max, double* step)
{
    double lo = 0, hi = largest, st = largest / 10;
    {
        AutoAxis axis;
        axis.get_autorange(0, largest, &lo, &hi, &st);
    }
    if (!(hi > lo) || !(st > 0) || !std::isfinite(hi) || !std::isfinite(lo)) lo = 0, hi = largest, st = largest / 10;
    StructAxisPropertyExtraStuffWhenUsedForPolar& extras = c.chart.polarExtras;
    // A stored range that is not finite (a damaged file) holds nothing.
    const bool userHolds = extras.rangeSetByUser && std::isfinite(extras.radialMinimum) &&
                           std::isfinite(extras.radialMaximum) && extras.radialMinimum <= 0 &&
                           extras.radialMaximum >= largest && extras.radialMaximum > extras.radialMinimum;
    if (userHolds) {
        lo = extras.radialMinimum, hi = extras.radialMaximum;
        if (extras.radialStep > 0 && extras.radialStep > 0.01 * (hi - lo)) st = extras.radialStep;
    } else {
        extras.radialMinimum = lo, extras.radialMaximum = hi, extras.radialStep = st;
        extras.rangeSetByUser = 0;
    }
    *min = lo, *max = hi, *step = st;
}

void SetTheRadialTitle(ChartContext& c, const char* title)
{
    StructAxisPropertyExtraStuffWhenUsedForPolar& extras = c.chart.polarExtras;
    extras.radialTitle[sizeof extras.radialTitle - 1] = 0;
    if (!extras.titleSetByUser) std::snprintf(extras.radialTitle, sizeof extras.radialTitle, "%s", title ? title : "");
}

// The square world about the unit disc with the plain text state.
void BeginTheRose(ChartContext& c, GraphicsPort* port, char* fontName, BXFontStyle style, int size)
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    c.services.SetWorldForTernaryDiagram(port, -kRoseWorld, -kRoseWorld, kRoseWorld, kRoseWorld);
    port->AxisOrientation(0, 0);
    port->SetFont(fontName);
    port->SetFontStyle(style);
    port->SetTextSize(size);
    port->SetTextRotationAngle(0);
    port->PenThickness(1, 1);
}

// The polar axis record's switches from the palette: the radius-axis offset slider and the
// remove, mirror and compass-letter check boxes from `firstBox` on.
void SetThePolarSwitches(ChartContext& c, int offsetSlider, int firstBox)
{
    StructAxisProperty& axis = c.chart.polarAxis;
    const double offset = c.services.GetPallettesSliderValue(offsetSlider);
    axis.radialScaleOffset = std::isfinite(offset) ? static_cast<int32_t>(std::lround((offset - 0.2) * 100)) : 0;
    axis.hideRadialScale = c.services.GetPallettesCheckBoxValue(firstBox);
    axis.twoSidedRadialScale = c.services.GetPallettesCheckBoxValue(firstBox + 1);
    axis.compassLetters = c.services.GetPallettesCheckBoxValue(firstBox + 2);
}

// The axis description goes and the axis dialog's click areas come for the square world;
// print records none.
void TheRoseAxisAreas(ChartContext& c, GraphicsPort* port)
{
    if (c.output != ChartOutput::Screen) return;
    c.services.ForgetTheCurrentAxis();
    c.services.BuildAxisRectangles(port, -kRoseWorld, -kRoseWorld, kRoseWorld, kRoseWorld);
}

// The marker size of an object's row: the object's own with local markers, else its data
// source's.
struct RoseMarkerLook {
    const TheViewersSwapSpace& chart;
    bool local;
    SymbolMod* Marker(ObjectParameters* o, int32_t row, GraphicsPort* port, int* size) const
    {
        int number = 0;
        *size = 0;
        if (local) {
            number = GetEditableSymbol(o);
            *size = GetEditableSymbolSize(o);
        } else if (chart.dataView) {
            RGBColor colour{0, 0, 0};
            chart.dataView->GetOriginColorAndMarkerForObject(row, &colour, &number, size);
        }
        return GetMarkerForPort(number, port);
    }
};

// Row i's point at pixel (h, pv) into the hit list, with its worksheet row and object.
void AddTheRosePoint(ShortXYVectorWithDataPointer* hits, int h, int pv, long i, const int32_t* rows,
                     ObjectParameters** objects)
{
    const int32_t row = rows ? rows[i] : static_cast<int32_t>(i);
    if (hits && !hits->AddNewPair(h, pv, static_cast<int32_t>(i), row, objects ? objects[i] : nullptr))
        SendCharMessage("could not add pair");
}

// The end of a rose's marks: a black pen, the drawing ended and the port back in linear
// mode for the legend.
void EndTheRoseMarks(GraphicsPort* port)
{
    const RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();
}

// A translucent disc of the marker's size about a selected point.
void PaintTheSelectionDisc(GraphicsPort* port, const RoseMarkerLook& look, ObjectParameters* o, int32_t row, int h,
                           int pv)
{
    int size = 0;
    SymbolMod* marker = look.Marker(o, row, port, &size);
    if (!marker) return;
    Rect box{};
    marker->FillInSymbolLocation(h, pv, size, &box);
    port->PaintCircleWithFixedTransparency(&box);
}

// The legend box: measured from its corner, drawn moved by the page offset on screen.
template <class Measure, class Draw>
void DrawTheRoseLegend(ChartContext& c, GraphicsPort* port, Measure measure, Draw draw)
{
    auto* copy = new (std::nothrow) GraphicsPort(port);
    if (!copy) {
        c.pass.legendDrawn[0] = 0;
        return;
    }
    ViewerStandardLegendProperty& look = c.chart.standardLegend;
    longRect& box = c.chart.legendRect[0];
    long width = 0, height = 0, itemHeight = 0;
    box.right = box.left + 80;
    measure(look, &box, copy, &width, &height, &itemHeight);
    c.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
    box.right = box.left + static_cast<int32_t>(width);
    box.bottom = box.top + static_cast<int32_t>(height);
    const bool screen = c.output == ChartOutput::Screen;
    longRect shown = ShowTheLegendInThePass(copy, box, screen, c.pass.globalOffset);
    draw(look, &shown, copy);
    copy->EndDrawing();
    c.services.ForgetThePort(copy);
    delete copy;
    c.pass.legendDrawn[0] = 1;
}

std::vector<unsigned short> ThePatternNumbers(const TheViewersSwapSpace& chart)
{
    std::vector<unsigned short> patterns(256);
    for (int i = 0; i < 256; i++)
        patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(chart.barFillPattern[i]);
    return patterns;
}

// ---- the frequency rose (122)

void DrawTheFrequencyWindRose(ChartContext& c, GraphicsPort* port)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    int32_t picks[2] = {chart.picks[0], chart.picks[1]};
    if (!OpenTheChartDrawing(c, picks, 2, output, port, true)) return;
    std::unique_ptr<DefinedDataArrays> data(BuildChartDataArrays(c, picks, 2, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);

    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    if (!arrays || n <= 0) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    const bool percent = c.services.GetPallettesCheckBoxValue(0) != 0;
    double sectorWidth = c.services.GetPallettesSliderValue(1);
    if (!std::isfinite(sectorWidth)) sectorWidth = 30;
    WindRoseCounts rose;
    WindSpeedBins bins = WindSpeedBinsOfTheChart(c.mirrors);
    const bool counted = CountTheWindRose(bins, arrays[0], arrays[1], n, sectorWidth, percent, &rose);
    // The guards' replacements, the classes made for want of groups and the calm count stay
    // with the chart, for the legend and the next drawing.
    KeepTheWindSpeedBins(c.mirrors, bins);
    if (!counted) return;
    const long G = rose.classes.Count();

    double largest = 0;
    for (long j = 0; j < rose.columns; j++) {
        double total = 0;
        for (long k = 0; k < G; k++) total += rose.rows[static_cast<size_t>(k)][static_cast<size_t>(j)];
        if (total > largest || j == 0) largest = total;
    }
    // A largest total of 0 or below has nothing to draw outwards from the centre.
    if (rose.columns <= 0 || !(largest > 0) || IsAnUnsetOrUndefinedTotal(largest)) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    double min = 0, max = 0, step = 0;
    TheRadiusRange(c, largest, &min, &max, &step);
    if (chart.picks[2] >= 0)
        SetTheRadialTitle(c, percent ? "Percentage" : chart.dataView->GetPointerToVariableName(chart.picks[2]));

    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    std::vector<double*> matrix = rose.Matrix();
    char font[] = "Helvetica";
    if (!DrawTheWind_Rose_Freq(c, port, min, max, step, font, static_cast<BXFontStyle>(0), 10,
                               data->GetTheObjectList(), data->GetDefinedArrayIndex(), hits, n, matrix.data(), G,
                               rose.columns, rose.classOf.data(), rose.columnOf.data(), rose.classes.from.data(),
                               rose.classes.to.data()))
        SendCharMessage("Plot failed");
}

// ---- the rose of counted frequencies (123, 142)

void DrawTheStackedWindRose(ChartContext& c, GraphicsPort* port)
{
    auto& chart = c.chart;
    const ChartOutput output = c.output;
    if (!port || !chart.dataView) return;
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = chart.dataView;
    int32_t picks[2] = {chart.picks[0], chart.picks[1]};
    if (!OpenTheChartDrawing(c, picks, 2, output, port, true)) return;
    ChartSelectionList list(c.services, 0);
    if (!list.items || list.count < 1) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    c.services.TryToReorderVariablesAccordingToUsersWishes(list.items, list.count);
    const long K = list.count;
    uint16_t* patterns = reinterpret_cast<uint16_t*>(chart.barFillPattern);
    for (long k = 0; k < K; k++)
        view->FillInIfAppropriateTheVariablesGraphicProperties(list.items[k], k % 256, nullptr, nullptr, nullptr,
                                                               chart.barFillColour, nullptr, patterns,
                                                               chart.barSeriesByte, nullptr, nullptr, nullptr);
    std::vector<int32_t> variables(static_cast<size_t>(K) + 1);
    for (long k = 0; k < K; k++) variables[static_cast<size_t>(k)] = static_cast<int32_t>(list.items[k]);
    variables[static_cast<size_t>(K)] = picks[1];
    std::unique_ptr<DefinedDataArrays> data(
        BuildChartDataArrays(c, variables.data(), static_cast<int>(K) + 1, port));
    if (!data) return;
    c.services.MoveThePortOntoTheChart(port, output);

    const long n = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    double *lows = nullptr, *highs = nullptr;
    if (!arrays || n <= 0 || !data->GetActualMinMaxValues(&lows, &highs) || !lows || !highs) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    const double directionLow = lows[K], directionHigh = highs[K];
    const bool calmCentre = chart.chartType != kWindRosePolarStacked;
    if (calmCentre) {
        // The calm count spread evenly over the sectors.
        double calm = 0;
        for (long i = 0; i < n; i++) calm += arrays[0][i];
        for (long i = 0; i < n; i++) arrays[0][i] = calm / static_cast<double>(n);
        if (c.services.GetPallettesCheckBoxValue(0)) {
            double total = 0;
            for (long k = 0; k < K; k++)
                for (long i = 0; i < n; i++) total += arrays[k][i];
            // Frequencies that sum to 0 have no percentages: the empty rose below says so.
            if (total != 0 && std::isfinite(total))
                for (long k = 0; k < K; k++)
                    for (long i = 0; i < n; i++) arrays[k][i] = 100 * arrays[k][i] / total;
        }
    }
    double largest = 0;
    for (long i = 0; i < n; i++) {
        double total = 0;
        for (long k = 0; k < K; k++) total += arrays[k][i];
        if (total > largest || i == 0) largest = total;
    }
    if (!(largest > 0) || IsAnUnsetOrUndefinedTotal(largest)) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    double foldLow = directionLow, foldHigh = directionHigh;
    TransformIfNecessaryTheAngleVector(arrays[K], &foldLow, &foldHigh, n);
    if (directionLow == directionHigh || directionHigh == UNDEFINED_VALUE) return TellThePaneOnScreen(c.services, screen, PaneNoValidData, port);
    double min = 0, max = 0, step = 0;
    TheRadiusRange(c, largest, &min, &max, &step);
    if (picks[0] >= 0) SetTheRadialTitle(c, K == 1 ? view->GetPointerToVariableName(picks[0]) : "Frequency");

    ShortXYVectorWithDataPointer* hits = c.services.TheChartHitList(n * K, output);
    if (!hits) return;
    SeriesHitListRelease release{c, hits};
    char font[] = "Helvetica";
    if (!DrawTheWind_Rose_Stacked(c, port, max, step, font, static_cast<BXFontStyle>(0), 10, data->GetTheObjectList(),
                                  arrays, data->GetDefinedArrayIndex(), hits, n, data.get()))
        SendCharMessage("Plot failed");
}

}  // namespace

// A rose drawn in its frame with its fill tables put back afterwards.
void DrawTheWindRose(ChartContext& context, WindRoseForm form)
{
    WindRoseFillBackup backup(context.chart);
    DrawTheChartInThePaneFrame(context, [form](ChartContext& c, GraphicsPort* port) {
        if (form == WindRoseForm::kFrequency)
            DrawTheFrequencyWindRose(c, port);
        else
            DrawTheStackedWindRose(c, port);
    });
}


// ---- the frequency rose (122)

std::vector<std::string> CreateStrengthCatNamesForWindRoseFreq(ChartContext& c, const double* from, const double* to,
                                                               long count)
{
    std::vector<std::string> texts;
    if (!from || !to || count <= 0) return texts;
    WindSpeedBins bins = WindSpeedBinsOfTheChart(c.mirrors);
    const int decimals = static_cast<int>(std::clamp<long>(WindLabelDecimals(bins), 0, 12));
    ChartNumberFormat& format = c.services.NumberFormat();
    format.SetFloatingFormat(WindLabelFormat(bins) > 0 ? 1 : 0, decimals, 2);
    char number[256] = {};
    if (c.services.GetPallettesCheckBoxValue(0)) {
        // The calm share in percent, with more decimals the smaller it is.
        const double p = WindBinWidth(bins);
        if (p >= 1)
            realtostr(number, sizeof number, p, 0);
        else if (p >= 0.1)
            realtostr(number, sizeof number, p, 1);
        else if (p >= 0.01)
            realtostr(number, sizeof number, p, 2);
        else
            realtostr(number, sizeof number, p);
        texts.push_back(std::string("Calms: ") + number + "%");
    } else {
        realtostr(number, sizeof number, WindBinStart(bins), 0);
        texts.push_back(std::string("Calms: ") + number + " counts");
    }
    auto formatted = [&](double value) {
        char text[256] = {};
        c.services.DFPtoCharString(value, text, sizeof text);
        return std::string(text);
    };
    // A class whose bounds read alike at the chosen decimals ("1 - 1" for 0.6 to 1.4) names
    // no class: the fixed form takes as many more decimals as tell every class's bounds apart.
    if (WindLabelFormat(bins) <= 0) {
        int shown = decimals;
        for (long k = 1; k < count && shown < 12; k++)
            while (shown < 12 && from[k] != to[k] && formatted(from[k]) == formatted(to[k]))
                format.SetFloatingFormat(0, ++shown, 2);
    }
    for (long k = 1; k < count; k++) texts.push_back(formatted(from[k]) + " - " + formatted(to[k]));
    return texts;
}

int DrawTheWind_Rose_Freq(ChartContext& c, GraphicsPort* port, double min, double max, double step, char* fontName,
                          BXFontStyle style, int size, ObjectParameters** objects, int32_t* rows,
                          ShortXYVectorWithDataPointer* hits, long n, double** rose, long classCount, long columns,
                          const long* classOf, const long* columnOf, const double* from, const double* to)
{
    auto& chart = c.chart;
    const bool screen = c.output == ChartOutput::Screen;
    if (screen) *c.pass.windRoseLegendEntryCount = static_cast<int32_t>(classCount);
    const int compass = c.services.GetPallettesPopupMenuValue(0) == 1 ? 1 : 0;
    BeginTheRose(c, port, fontName, style, size);
    SetThePolarSwitches(c, 2, 1);
    DrawPolarCircleWithAnnotationHonorCalmCenter(c, port, &chart.polarAxis, compass, min, max, step, rose[0][0]);
    TheRoseAxisAreas(c, port);

    {
        std::unique_ptr<double[]> work(new (std::nothrow) double[static_cast<size_t>(columns)]());
        std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(columns)]());
        if (work && order)
            DrawWindRose(c, port, min, max, rose, classCount, columns, work.get(), order.get(), RoseLineWidth(c),
                         RoseOutlineColour(c), c.services.GetPallettesPopupMenuValue(1) + 2,
                         c.services.GetPallettesSliderValue(0), compass);
    }
    // Each column's classes as running sums: the outer edge of every class band.
    for (long j = 0; j < columns; j++)
        for (long c = 1; c < classCount; c++) rose[c][j] += rose[c - 1][j];

    const double* mids = rose[classCount];
    // A point's place follows from its class and column alone: each cell's pixel is worked
    // out the first time one of its points is met (anew for each pass over the points).
    struct CellPixel {
        int h = 0, v = 0;
        bool known = false;
    };
    std::vector<CellPixel> cellPixels;
    auto pixelOf = [&](long i, int* h, int* pv) {
        const bool kept = classOf[i] < classCount && columnOf[i] < columns;
        const size_t cell =
            static_cast<size_t>(classOf[i]) * static_cast<size_t>(columns) + static_cast<size_t>(columnOf[i]);
        if (kept && cell < cellPixels.size() && cellPixels[cell].known) {
            *h = cellPixels[cell].h;
            *pv = cellPixels[cell].v;
            return;
        }
        double x = mids[columnOf[i]], y = rose[classOf[i]][columnOf[i]];
        ScaleTheDataForWind_Rose_StackedChart(&x, &y, min, max, compass);
        port->GetIntegerCoordinates(x, y, h, pv);
        if (!kept) return;
        if (cellPixels.empty()) cellPixels.resize(static_cast<size_t>(classCount) * static_cast<size_t>(columns));
        cellPixels[cell] = CellPixel{*h, *pv, true};
    };
    const RoseMarkerLook look{chart, c.services.LocalMarkersAreInUse() != 0};
    const RGBColor selection = c.services.SeriesSelectionColour();
    port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
    for (long i = 0; i < n; i++) {
        ObjectParameters* o = objects ? objects[i] : nullptr;
        if (!o || classOf[i] < 0 || columnOf[i] < 0 || !IsSelected(o)) continue;
        int h = 0, pv = 0;
        pixelOf(i, &h, &pv);
        PaintTheSelectionDisc(port, look, o, rows ? rows[i] : static_cast<int32_t>(i), h, pv);
    }
    cellPixels.clear();
    for (long i = 0; i < n; i++) {
        if (classOf[i] < 0 || columnOf[i] < 0) continue;
        int h = 0, pv = 0;
        pixelOf(i, &h, &pv);
        AddTheRosePoint(hits, h, pv, i, rows, objects);
    }
    EndTheRoseMarks(port);

    c.pass.legendDrawn[0] = 0;
    if (chart.legendOn) {
        WindSpeedBins bins = WindSpeedBinsOfTheChart(c.mirrors);
        std::vector<std::string> texts = CreateStrengthCatNamesForWindRoseFreq(c, from, to, classCount);
        if (!texts.empty()) {
            std::vector<std::vector<char>> bounded;
            std::vector<char*> names;
            for (const std::string& t : texts) {
                std::vector<char> copy(256, 0);
                CopyTextWithinSize(copy.data(), copy.size(), t.c_str());
                bounded.push_back(std::move(copy));
            }
            for (auto& b : bounded) names.push_back(b.data());
            std::vector<unsigned short> patterns = ThePatternNumbers(chart);
            DrawTheRoseLegend(
                c, port,
                [&](ViewerStandardLegendProperty& legend, longRect* box, GraphicsPort* copy, long* width, long* height,
                    long* item) {
                    DrawPieHistHeaderPreProcessForWindRoseFreq(classCount, names.data(), width, height, 500, 500,
                                                               legend.fontName,
                                                               static_cast<BXFontStyle>(legend.textStyle),
                                                               legend.textSize, box, c.services.GetWindowPtr(), copy,
                                                               item);
                },
                [&](ViewerStandardLegendProperty& legend, longRect* shown, GraphicsPort* copy) {
                    DrawPieHistHeaderForWindRoseFrequency(classCount + 1, names.data(), bins.text,
                                                          chart.barFillColour, patterns.data(), chart.barSeriesByte,
                                                          c.services.GetPointerToLegendItemOutlineColor(), -1,
                                                          shown, c.services.GetWindowPtr(), copy, &legend, 0, n);
                });
            // The legend clicks read the names of the screen's drawing of the active chart;
            // another chart's drawing leaves none, a print leaves them as they are.
            if (screen) {
                auto* list = new (std::nothrow) SearchableBxNamedObjectList();
                if (list && *c.pass.activeChart)
                    for (char* name : names) {
                        int ok = 0;
                        list->Insert(name, &ok);
                    }
                delete c.window.legendNames[2];
                c.window.legendNames[2] = list;
            }
        }
    }
    port->SwitchOffTeporaryLinearMode();
    return 1;
}

// ---- the rose of counted frequencies (123, 142)

int DrawTheWind_Rose_Stacked(ChartContext& c, GraphicsPort* port, double max, double step, char* fontName,
                             BXFontStyle style, int size, ObjectParameters** objects, double** arrays, int32_t* rows,
                             ShortXYVectorWithDataPointer* hits, long n, DefinedDataArrays* data)
{
    auto& chart = c.chart;
    const bool polarStacked = chart.chartType == kWindRosePolarStacked;
    const long K = data->GetNumberOfDefinedVariables() - 1;
    const int compass = c.services.GetPallettesPopupMenuValue(0) == 1 ? 1 : 0;
    BeginTheRose(c, port, fontName, style, size);
    SetThePolarSwitches(c, 1, polarStacked ? 0 : 1);
    if (polarStacked)
        DrawPolarCircleWithAnnotation(c, port, &chart.polarAxis, compass, 0, max, step);
    else
        DrawPolarCircleWithAnnotationHonorCalmCenter(c, port, &chart.polarAxis, compass, 0, max, step,
                                                     arrays[0][0]);
    TheRoseAxisAreas(c, port);

    // 123: petals by pop-up 1; 142: petals at item 2, else stacked areas (with spokes when
    // asked).
    long rose = c.services.GetPallettesPopupMenuValue(1) + 2;
    if (polarStacked) {
        const int item = c.services.GetPallettesPopupMenuValue(1);
        rose = item == 2 ? 3 : c.services.GetPallettesCheckBoxValue(3) ? 2 : item;
    }
    std::unique_ptr<double[]> work(new (std::nothrow) double[static_cast<size_t>(n)]());
    std::unique_ptr<int32_t[]> order(new (std::nothrow) int32_t[static_cast<size_t>(n)]());
    if (work && order) {
        DrawWindRose(c, port, 0, max, arrays, K, n, work.get(), order.get(), RoseLineWidth(c), RoseOutlineColour(c),
                     rose, c.services.GetPallettesSliderValue(0), compass);
        // The point of every class band's outer edge in every sector, class by class.
        std::vector<int> h(static_cast<size_t>(n * K)), pv(static_cast<size_t>(n * K));
        for (long i = 0; i < n; i++) {
            double sum = 0;
            for (long k = 0; k < K; k++) {
                sum += arrays[k][i];
                double x = arrays[K][i], y = sum;
                ScaleTheDataForWind_Rose_StackedChart(&x, &y, 0, max, compass);
                const size_t at = static_cast<size_t>(k * n + i);
                port->GetIntegerCoordinates(x, y, &h[at], &pv[at]);
            }
        }
        const RoseMarkerLook look{chart, c.services.LocalMarkersAreInUse() != 0};
        const RGBColor selection = c.services.SeriesSelectionColour();
        port->RGBForeColor(&selection, static_cast<float>(c.window.translucentOpacity));
        for (long k = 0; k < K; k++)
            for (long i = 0; i < n; i++) {
                ObjectParameters* o = objects ? objects[i] : nullptr;
                if (!o || !IsSelected(o)) continue;
                const size_t at = static_cast<size_t>(k * n + i);
                PaintTheSelectionDisc(port, look, o, rows ? rows[i] : static_cast<int32_t>(i), h[at], pv[at]);
            }
        for (long k = 0; k < K; k++)
            for (long i = 0; i < n; i++) {
                const size_t at = static_cast<size_t>(k * n + i);
                AddTheRosePoint(hits, h[at], pv[at], i, rows, objects);
            }
    }
    EndTheRoseMarks(port);

    c.pass.legendDrawn[0] = 0;
    char** names = data->GetDefinedVariableNames();
    if (chart.legendOn && names) {
        std::vector<unsigned short> patterns = ThePatternNumbers(chart);
        DrawTheRoseLegend(
            c, port,
            [&](ViewerStandardLegendProperty& legend, longRect* box, GraphicsPort* copy, long* width, long* height,
                long* item) {
                DrawPieHistHeaderPreProcess(K, names, width, height, 500, 500, legend.fontName,
                                            static_cast<BXFontStyle>(legend.textStyle), legend.textSize, box,
                                            c.services.GetWindowPtr(), copy, item);
            },
            [&](ViewerStandardLegendProperty& legend, longRect* shown, GraphicsPort* copy) {
                if (polarStacked)
                    DrawPieHistHeader(K, names, chart.barFillColour, patterns.data(), chart.barSeriesByte,
                                      c.services.GetPointerToLegendItemOutlineColor(), -1, shown,
                                      c.services.GetWindowPtr(), copy, &legend, 0);
                else
                    DrawPieHistHeaderPlainWindRose(K, names, chart.barFillColour, patterns.data(), chart.barSeriesByte,
                                                   c.services.GetPointerToLegendItemOutlineColor(), -1, shown,
                                                   c.services.GetWindowPtr(), copy, &legend, 0);
            });
    }
    port->SwitchOffTeporaryLinearMode();
    return 1;
}
