// The multiple column, bar and area charts (75 horizontal, 79 vertical): several numeric
// series over the same categories, each series in a band of its own with its own value
// scale, a value axis per band, one category axis with its labels and a title.
//
// The stages of one drawing, on screen and for output alike:
// 1. options and the series (list 0) in the user's order, each series' own fill in its
//    bar slot (the slots come back as they were when the drawing ends);
// 2. the data: the series, the category and the sort variable where all are defined; at
//    most 4,000 objects;
// 3. the categories in data order or by the sort variable (numbers or texts);
// 4. the transformation, the ranges (rounded when value axes are shown) and the scaling to
//    0 … 1 of the band;
// 5. the series names, then per series its columns or its area and its value axis;
// 6. the category axis, its labels and its title; the legend of the series.
//
// Everything is worked out in the horizontal form: c runs along the categories and s along
// the series. The vertical form exchanges the two world axes and lets the values grow
// towards larger s instead of smaller.
//
// On screen the columns replace the viewer's hit list (rectangles); output drawings build a
// scratch list, post no pane message and record no axis regions.
#include "charts/pie/MultipleSeriesCharts.h"

#include "charts/common/SeriesChartPasses.h"
#include "charts/pie/PieSlotBackup.h"

#include "foundation/collections/HitLists.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/legends/LegendPlacement.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/stats/SampleSummaries.h"
#include "platform/draw/QuickDraw.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// The most objects these charts draw.
constexpr long kMostSeriesChartObjects = 4000;
// The base marks of a zero-based series whose range does not cross zero.
constexpr double kNonNegativeBase = -1;
constexpr double kNonPositiveBase = -2;
constexpr int kTextVariableType = 15;

// The kind of pop-up 0's item: items 1 to 8 give kinds 1, 2, 3, 4, 7, 8, 5, 6; anything
// else kind 0, which draws no series.
int SeriesKindOfItem(int item)
{
    static const int kinds[] = {1, 2, 3, 4, 7, 8, 5, 6};
    return item >= 1 && item <= 8 ? kinds[item - 1] : 0;
}
bool ColumnKind(int kind) { return kind == 1 || kind == 3 || kind == 5 || kind == 7; }
bool AreaKind(int kind) { return kind == 2 || kind == 4 || kind == 6 || kind == 8; }
bool ZeroBasedKind(int kind) { return kind == 1 || kind == 2 || kind == 7 || kind == 8; }
bool CentredKind(int kind) { return kind >= 5 && kind <= 8; }

// One value as the value axes write it: the shared number format, the plain form when that
// writes nothing, and a leading zero before a leading separator.
std::string ValueAxisText(ChartServices& services, double value)
{
    char text[256] = "";
    services.DFPtoCharString(value, text, sizeof text);
    if (!text[0]) realtostr(text, sizeof text, value);
    EnshureLeadingZero(text, sizeof text);
    return text;
}

// Pixels between the value axes' labels and a legend moved beside them.
constexpr int32_t kLegendGap = 6;

struct SeriesChart {
    ChartContext* ctx = nullptr;
    GraphicsPort* port = nullptr;
    bool screen = true, vertical = false;
    long N = 0, n = 0;
    int kind = 0, range = 2;
    double b = 0, g = 0, h = 1;
    std::vector<double> min, max, base;
    std::vector<std::vector<double>> scaled;   // [series][category position]
    // The pixels of this pass the value axes and their labels cover (none yet: valueAxesDrawn false).
    longRect valueAxes{0, 0, 0, 0};
    bool valueAxesDrawn = false;

    // Takes the pixel rectangle into valueAxes.
    void CoverValueAxes(int left, int top, int right, int bottom)
    {
        const longRect r{std::min(top, bottom), std::max(top, bottom), std::min(left, right), std::max(left, right)};
        if (!valueAxesDrawn) {
            valueAxes = r;
            valueAxesDrawn = true;
            return;
        }
        valueAxes = longRect{std::min(valueAxes.top, r.top), std::max(valueAxes.bottom, r.bottom),
                             std::min(valueAxes.left, r.left), std::max(valueAxes.right, r.right)};
    }
    // The pixel of the world point (c along the categories, s along the series).
    void Pixel(double c, double s, int* h, int* v) { vertical ? port->GetIntegerCoordinates(s, c, h, v) : port->GetIntegerCoordinates(c, s, h, v); }

    // World points and pen moves with c along the categories and s along the series.
    void MoveTo(double c, double s) { vertical ? port->PortMoveto(s, c) : port->PortMoveto(c, s); }
    void LineTo(double c, double s) { vertical ? port->Drawto(s, c) : port->Drawto(c, s); }
    void Line(double c0, double s0, double c1, double s1)
    {
        MoveTo(c0, s0);
        LineTo(c1, s1);
    }
    // World length of a text's width along the category direction, and the text width.
    double AlongCategories(const char* text)
    {
        const int w = port->GetStringWidth(text);
        return vertical ? port->GetWorldLengthInYFromIntY(w) : port->GetWorldLengthInXFromIntX(w);
    }
    double AlongSeries(const char* text)
    {
        const int w = port->GetStringWidth(text);
        return vertical ? port->GetWorldLengthInXFromIntX(w) : port->GetWorldLengthInYFromIntY(w);
    }
    // The edge where a series' values start (its minimum edge) and the direction in which
    // they grow: upwards (smaller y) in the horizontal form, rightwards in the vertical.
    double MinimumEdge(long i) const { return vertical ? i + b / 2 : i + 1 - b / 2; }
    double Direction() const { return vertical ? 1 : -1; }
    double MaximumEdge(long i) const { return MinimumEdge(i) + Direction() * h; }
    // The span along s of value v of series i.
    void Span(long i, double value, double* from, double* to) const
    {
        const double e = MinimumEdge(i), d = Direction();
        if (CentredKind(kind)) {
            *from = i + 0.5 - value * h / 2;
            *to = i + 0.5 + value * h / 2;
        } else if (ZeroBasedKind(kind) && base[static_cast<size_t>(i)] == kNonPositiveBase) {
            *from = MaximumEdge(i);
            *to = MaximumEdge(i) - d * value * h;
        } else if (ZeroBasedKind(kind) && base[static_cast<size_t>(i)] > 0) {
            *from = e + d * base[static_cast<size_t>(i)] * h;
            *to = e + d * value * h;
        } else {
            *from = e;
            *to = e + d * value * h;
        }
    }
    // A world rectangle from category extent c0 … c1 and series extent s0 … s1.
    void Square(double c0, double s0, double c1, double s1, double* x0, double* y0, double* x1, double* y1) const
    {
        if (vertical) {
            *x0 = s0, *y0 = c0, *x1 = s1, *y1 = c1;
        } else {
            *x0 = c0, *y0 = s0, *x1 = c1, *y1 = s1;
        }
    }
};

void OfferTheSeriesAxisRegion(ChartServices& services, GraphicsPort* port, double x0, double y0, double x1, double y1)
{
    int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
    port->GetIntegerCoordinates(x0, y0, &h0, &v0);
    port->GetIntegerCoordinates(x1, y1, &h1, &v1);
    TextBoxStructure region{};
    region.type = 20;
    region.cornerX[0] = region.cornerX[3] = h0;
    region.cornerY[0] = region.cornerY[3] = v0;
    region.cornerX[1] = region.cornerX[2] = h1;
    region.cornerY[1] = region.cornerY[2] = v1;
    services.AxisDrawingMethodProvidesThisAxisRegion(&region);
}

void SetTheTextLook(GraphicsPort* port, const char* font, int32_t style, uint8_t size, const RGBColor* colour)
{
    port->SetFont(font);
    port->SetFontStyle(static_cast<BXFontStyle>(style));
    port->SetTextSize(size);
    port->RGBTextColor(colour);
}

// The value axis of series i with its ticks and labels; M the label column width.
void DrawTheValueAxis(SeriesChart& c, long i, int M, const std::string& maxText, const std::string& minText,
                      const std::string& zeroText)
{
    GraphicsPort* port = c.port;
    BarSeriesAxisProperty& bars = c.ctx->mirrors.barSeriesAxis;
    port->SetTextRotationAngle(0);
    SetTheTextLook(port, bars.valueLabelFont, bars.valueLabelStyle, bars.valueLabelSize, &bars.valueLabelColour);
    port->PenThickness(bars.valueAxisPen, bars.valueAxisPen);
    port->RGBForeColor(&bars.valueAxisColour);
    const double wA = c.AlongCategories("A");
    const double ca = c.N + 0.5 + wA;
    const double top = c.MaximumEdge(i), bottom = c.MinimumEdge(i);
    const double B = c.base[static_cast<size_t>(i)];
    const bool zeroBased = ZeroBasedKind(c.kind);
    const double z = bottom + c.Direction() * B * c.h;
    if (zeroBased && B > -1) c.Line(0, z, ca, z);
    c.Line(ca, top, ca, bottom);
    {
        int h0 = 0, v0 = 0, h1 = 0, v1 = 0;
        c.Pixel(ca, top, &h0, &v0);
        c.Pixel(ca, bottom, &h1, &v1);
        c.CoverValueAxes(h0, v0, h1, v1);
    }
    if (c.screen && *c.ctx->pass.activeChart) {
        if (c.vertical)
            OfferTheSeriesAxisRegion(c.ctx->services, port, bottom, ca, top, ca);
        else
            OfferTheSeriesAxisRegion(c.ctx->services, port, ca, top, ca, bottom);
    }
    const double ct = ca + wA;
    const double labelStart = bars.drawValueTicks ? ct + 0.5 * wA : ct;
    const int hA = port->GetStringHeight(nullptr);
    // The edge labels stand centred on their ticks. Where a neighbouring band's edge label
    // would stand closer than a text height (a narrow gap between the bands), the two would
    // print over each other: each then goes inside its own band, against its tick, with a
    // pixel between the two.
    auto along = [&](double s) {
        int h = 0, v = 0;
        if (c.vertical) port->GetIntegerCoordinates(s, ca, &h, &v);
        else port->GetIntegerCoordinates(ca, s, &h, &v);
        return c.vertical ? h : v;
    };
    const double lowEdge = std::min(top, bottom), highEdge = std::max(top, bottom);
    const int inwards = along(highEdge) >= along(lowEdge) ? 1 : -1;   // pixels from the low edge into the band
    const bool crowded = std::abs(along(lowEdge) - along(lowEdge - c.b)) <= hA;
    auto inside = [&](double edge) {
        if (!crowded) return 0;
        if (edge == lowEdge && i > 0) return inwards * (hA - hA / 2 + 1);
        if (edge == highEdge && i < c.n - 1) return -inwards * (hA / 2);
        return 0;
    };
    port->PenThickness(bars.valueTickPen, bars.valueTickPen);
    port->RGBForeColor(&bars.valueTickColour);
    auto tick = [&](double s, const std::string* text, double length = 1, int shift = 0) {
        if (bars.drawValueTicks) c.Line(ca, s, ca + (ct - ca) * length, s);
        if (!text || !bars.showValueLabels) return;
        const int w = port->GetStringWidth(text->c_str());
        // The label's box in pixels (its baseline's start, then the text along it, with a
        // third of the text height for the descent).
        int h0 = 0, v0 = 0;
        c.Pixel(labelStart, s, &h0, &v0);
        if (c.vertical) {
            port->SetTextRotationAngle(90);
            c.MoveTo(labelStart, s);
            port->Direct_moveR(hA / 2 + shift, M);
            const int x = h0 + hA / 2 + shift, y = v0 + M;
            c.CoverValueAxes(x - hA, y - w, x + hA / 3, y);
        } else {
            c.MoveTo(labelStart, s);
            port->Direct_moveR(M - w, hA / 2 + shift);
            const int x = h0 + M - w, y = v0 + hA / 2 + shift;
            c.CoverValueAxes(x, y - hA, x + w, y + hA / 3);
        }
        port->DrawCharStr(text->c_str());
        port->SetTextRotationAngle(0);
    };
    if (zeroBased && B > -1) tick(z, &zeroText);
    if (CentredKind(c.kind)) tick(i + 0.5, c.kind <= 6 ? &minText : &zeroText);
    const bool marked = B == kNonNegativeBase || B == kNonPositiveBase;
    if (!c.vertical && (c.kind == 3 || c.kind == 4 || ((c.kind == 1 || c.kind == 2) && marked))) {
        tick(top + (bottom - top) / 2, nullptr);
        tick(top + (bottom - top) / 4, nullptr, 0.5);
        tick(top + 3 * (bottom - top) / 4, nullptr, 0.5);
    }
    const bool plainZeroBased = c.kind == 1 || c.kind == 2;
    tick(top, plainZeroBased && B == kNonPositiveBase ? &zeroText : &maxText, 1, inside(top));
    const std::string* atBottom = CentredKind(c.kind)                          ? &maxText
                                  : c.kind == 3 || c.kind == 4                 ? &minText
                                  : plainZeroBased && B == kNonNegativeBase    ? &zeroText
                                                                               : &minText;
    if (c.kind >= 1 && c.kind <= 8) tick(bottom, atBottom, 1, inside(bottom));
}

// The category axis, its labels and the title, after all series.
void DrawTheCategoryAxisAndTitle(SeriesChart& c, const std::vector<int32_t>& order, bool namesAreCategories,
                                 bool textCategory, DefinedDataArrays* data, long categoryArray)
{
    GraphicsPort* port = c.port;
    ChartContext& ctx = *c.ctx;
    BarSeriesAxisProperty& bars = ctx.mirrors.barSeriesAxis;
    BXVirtualDataBase* view = ctx.chart.dataView;
    port->SetTextRotationAngle(0);
    SetTheTextLook(port, bars.categoryLabelFont, bars.categoryLabelStyle, bars.categoryLabelSize,
                   &bars.categoryLabelColour);
    const double sA = c.AlongSeries("A"), sa = c.AlongSeries("a");
    // The category axis lies beyond the last band (below it, or left of the first band).
    double sc = c.vertical ? -sA : c.n + sA;
    const double out = c.vertical ? -1 : 1;
    if (bars.drawCategoryAxis) {
        port->PenThickness(bars.categoryAxisPen, bars.categoryAxisPen);
        port->RGBForeColor(&bars.categoryAxisColour);
        c.Line(0.5, sc, c.N - 0.5, sc);
        if (c.screen && *ctx.pass.activeChart) {
            if (c.vertical)
                OfferTheSeriesAxisRegion(c.ctx->services, port, sc, 0.5, sc, c.N - 0.5);
            else
                OfferTheSeriesAxisRegion(c.ctx->services, port, 0.5, sc, c.N - 0.5, sc);
        }
        if (bars.drawCategoryTicks) {
            port->PenThickness(bars.categoryTickPen, bars.categoryTickPen);
            port->RGBForeColor(&bars.categoryTickColour);
            for (long l = 0; l < c.N; l++) c.Line(l + 0.5, sc, l + 0.5, sc + out * sa);
        }
        sc += out * (sa + sA);
    }
    char** names = data->GetDefinedObjectNames();
    const int32_t* rows = data->GetDefinedArrayIndex();
    double** arrays = data->GetDefinedDFPArrays();
    bool anyLabel = false;
    double extent = 0;
    if (bars.showCategoryLabels) {
        const long step = bars.labelStep > 1 ? bars.labelStep : 1;
        // The positions are chosen here (0, step, 2 step …); the label routine's own step
        // rule (every step-th from the step-th) would leave none of them, so it draws each
        // one it is given.
        const uint8_t savedStep = bars.labelStep;
        bars.labelStep = 0;
        char number[256];
        for (long l = 0; l < c.N; l += step) {
            const int32_t k = order[static_cast<size_t>(l)];
            const char* text = nullptr;
            if (namesAreCategories) {
                text = names ? names[k] : nullptr;
            } else if (textCategory) {
                text = rows && view ? view->GetPointerToTextValue(rows[k], ctx.chart.picks[1]) : nullptr;
            } else if (arrays && categoryArray >= 0) {
                number[0] = 0;
                ProvideStringAccordingToVariableFormatRec(arrays[categoryArray][k], &bars.numberFormat, bars.chartByte,
                                                          bars.dateTimePattern, bars.scientificStyle, bars.noGrouping,
                                                          bars.leadingZero, bars.prefixOn, bars.suffixOn, bars.prefix,
                                                          bars.suffix, number, sizeof number);
                text = number;
            }
            if (!text) continue;
            double reach = 0;
            if (c.vertical)
                ctx.services.DrawCategoryYLabelForHorizontalBarSeries(port, sc, const_cast<char*>(text), l, l + 0.5, &reach);
            else
                ctx.services.DrawCategoryXLabelForHorizontalBarSeries(port, l + 0.5, const_cast<char*>(text), l, sc, &reach);
            // A label that draws nothing does not widen the labels' extent.
            if (!text[0]) continue;
            extent = !anyLabel ? reach : c.vertical ? std::min(extent, reach) : std::max(extent, reach);
            anyLabel = true;
        }
        bars.labelStep = savedStep;
    }
    // The title: the user's, else the categories' own name.
    if (!bars.titleSetByUser || !bars.categoryTitle[0]) {
        const char* title = namesAreCategories ? "Object Names"
                            : view                 ? view->GetPointerToVariableName(ctx.chart.picks[1])
                                                   : nullptr;
        if (title) CopyTextWithinSize(bars.categoryTitle, sizeof bars.categoryTitle, title);
    }
    if (bars.showCategoryTitle) {
        SetTheTextLook(port, bars.categoryTitleFont, bars.categoryTitleStyle, bars.categoryTitleSize,
                       &bars.categoryTitleColour);
        const int hA = port->GetStringHeight(nullptr);
        const int w = port->GetStringWidth(bars.categoryTitle);
        // Without a label the title stands where the first label would have started.
        double st = sc;
        if (anyLabel) {
            if (c.vertical)
                port->GetWorldCoorX(static_cast<int>(extent), &st);
            else
                port->GetWorldCoorY(static_cast<int>(extent), &st);
        }
        if (c.vertical) {
            port->SetTextRotationAngle(90);
            c.MoveTo(c.N / 2.0, st);
            port->Direct_moveR(-2 * hA, w / 2);
        } else {
            c.MoveTo(c.N / 2.0, st);
            port->Direct_moveR(-w / 2, 2 * hA);
        }
        if (bars.titleShadow)
            port->DrawCharStrWithShadow(bars.categoryTitle, bars.shadowDirection, &bars.shadowColour,
                                        bars.shadowTransparency);
        else
            port->DrawCharStr(bars.categoryTitle);
        port->SetTextRotationAngle(0);
    }
    RGBColor black{0, 0, 0};
    port->RGBForeColor(&black);
    port->SetPortATSUMode(0);
}

// The category label format and date-format choice from the category variable.
void TakeTheCategoryLabelFormat(ChartContext& ctx, BXVirtualDataBase* view)
{
    BarSeriesAxisProperty& bars = ctx.mirrors.barSeriesAxis;
    const int32_t pick = ctx.chart.picks[1];
    bars.numberFormat.kind = pick == -1 ? 1 : view->GetVariableMenuIntegerTypeNumFromVariableList(pick);
    if (pick == -1) return;
    VariableDescription* d = view->GetVariableDescriptionForTableWindow(pick);
    if (!d) return;
    int choice = 0;
    if (d->GetVariableMainType() == kBXDate) {
        if (d->IsDateNewDateTimeFormat(&choice))
            SetDateFormatToExtendedFormat(&bars.numberFormat);
        else
            SetMacOSDateFormatForVariableFormatRec(&bars.numberFormat, choice);
    }
    if (bars.formatSetByUser) return;
    BXNumericFormat format = 0;
    uint32_t decimals = 0;
    d->GetNumericFormat(&format, &decimals);
    SetNumericFormatForVariableFormatRec(&bars.numberFormat, format);
    bars.numberFormat.decimals = static_cast<int32_t>(decimals);
    bars.chartByte = static_cast<uint8_t>(choice > 0 && choice < 256 ? choice : 1);
}

}  // namespace

void DrawTheMultipleSeriesChart(ChartContext& ctx, bool vertical)
{
    GraphicsPort* port = ctx.port;
    const ChartOutput output = ctx.output;
    BXVirtualDataBase* view = ctx.chart.dataView;
    if (!port || !view) return;
    const bool screen = output == ChartOutput::Screen;
    PieFamilySlotBackup backup(ctx.chart.barFillColour, ctx.chart.barFillPattern, ctx.chart.barSeriesByte);
    // No point entries for this chart: its columns make a list of rectangles.
    if (screen) {
        delete ctx.window.hitList;
        ctx.window.hitList = nullptr;
    }
    auto hint = [&](ViewerPaneErrorCondition condition) {
        if (screen) ctx.services.DrawViewerGraphPaneTips(condition, port);
    };

    // 1. Options.
    const bool namesAreCategories = ctx.services.GetPallettesCheckBoxValue(0) != 0;
    const bool sorting = ctx.services.GetPallettesCheckBoxValue(1) != 0 && ctx.chart.picks[2] != -1;
    const bool frames = ctx.services.GetPallettesCheckBoxValue(2) != 0;
    SeriesChart c;
    c.ctx = &ctx;
    c.port = port;
    c.screen = screen;
    c.vertical = vertical;
    c.b = 0.333 * std::clamp(ctx.services.GetPallettesSliderValue(0), 0.0, 1.0);
    c.g = 0.3333 * std::clamp(ctx.services.GetPallettesSliderValue(1), 0.0, 1.0);
    c.h = 1 - c.b;
    c.kind = SeriesKindOfItem(ctx.services.GetPallettesPopupMenuValue(0));
    int transformation = ctx.services.GetPallettesPopupMenuValue(1);
    // A range other than one common range counts as each series its own.
    c.range = ctx.services.GetPallettesPopupMenuValue(2) == 1 ? 1 : 2;
    const bool objectColours = ctx.services.GetPallettesPopupMenuValue(3) == 2;

    // 2. The series.
    if (ctx.chart.picks[0] == -1 || (!namesAreCategories && ctx.chart.picks[1] == -1)) {
        hint(PaneInsufficientSelections);
        return;
    }
    long n = 0;
    long* list = ctx.services.GetViewerToolsSelectionList(0, &n);
    if (!list || n < 1) {
        delete[] list;
        hint(PaneInsufficientSelections);
        return;
    }
    if (n <= 1 && transformation == 4) transformation = 1;
    std::vector<int32_t> request(list, list + n);
    if (view->DateOrTimeInSelectionList(request.data(), n)) {
        delete[] list;
        if (screen) {
            *ctx.pass.paneProblemKind = 1;
            *ctx.pass.paneProblemSlot = -1;
        }
        hint(PaneInsufficientSelections);
        return;
    }
    ctx.services.TryToReorderVariablesAccordingToUsersWishes(list, n);
    const std::vector<long> series(list, list + n);
    delete[] list;
    c.n = n;

    // 3. The category label format.
    TakeTheCategoryLabelFormat(ctx, view);

    // 4. The variable list and the data.
    request.assign(series.begin(), series.end());
    const bool textCategory =
        !namesAreCategories && view->GetVariableMenuIntegerTypeNumFromVariableList(ctx.chart.picks[1]) == kTextVariableType;
    long categoryArray = -1, sortArray = -1;
    if (!namesAreCategories && !textCategory) {
        categoryArray = static_cast<long>(request.size());
        request.push_back(ctx.chart.picks[1]);
    }
    const bool textSort = sorting && view->GetVariableMenuIntegerTypeNumFromVariableList(ctx.chart.picks[2]) == kTextVariableType;
    if (sorting && !textSort) {
        sortArray = static_cast<long>(request.size());
        request.push_back(ctx.chart.picks[2]);
    }
    for (long i = 0; i < n; i++)
        view->FillInIfAppropriateTheVariablesGraphicProperties(series[static_cast<size_t>(i)], i, nullptr, nullptr, nullptr,
                                                               ctx.chart.barFillColour, nullptr,
                                                               reinterpret_cast<uint16_t*>(ctx.chart.barFillPattern),
                                                               ctx.chart.barSeriesByte, nullptr, nullptr, nullptr);
    DefinedDataArrays* data = view->BuildDefinedDFPArrays(nullptr, -1, request.data(), static_cast<long>(request.size()),
                                                          1, 1, ctx.chart.nameVariable);
    double** arrays = data ? data->GetDefinedDFPArrays() : nullptr;
    if (!data || !arrays) {
        delete data;
        hint(PaneNoValidData);
        return;
    }
    ctx.services.MoveThePortOntoTheChart(port, output);
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);

    // 5. Checks on the data.
    const long N = data->GetNumberOfDefinedObjects();
    if (N > kMostSeriesChartObjects || N < 1) {
        delete data;
        hint(N < 1 ? PaneNoValidData : PaneTooManyPointsForChart);
        return;
    }
    if (N == 1 && transformation == 5) transformation = 1;
    c.N = N;
    ObjectParameters** objects = data->GetTheObjectList();
    const int32_t* rows = data->GetDefinedArrayIndex();

    // 6. Category order.
    std::vector<int32_t> order(static_cast<size_t>(N));
    for (long l = 0; l < N; l++) order[static_cast<size_t>(l)] = static_cast<int32_t>(l);
    if (sorting && sortArray >= 0) {
        SortDPFVectorIndex(arrays[sortArray], order.data(), static_cast<int32_t>(N));
    } else if (textSort) {
        std::vector<const char*> texts(static_cast<size_t>(N), "");
        for (long k = 0; k < N && rows; k++)
            if (const char* t = view->GetPointerToTextValue(rows[k], ctx.chart.picks[2])) texts[static_cast<size_t>(k)] = t;
        SortCharStringVectorIndexCompareUpperCase(texts.data(), order.data(), static_cast<int32_t>(N));
    }

    // 7. Transformation, on the series values only.
    if (transformation == 2) {
        for (long k = 0; k < N; k++) {
            double s = 0;
            for (long i = 0; i < n; i++) s += arrays[i][k];
            for (long i = 0; i < n; i++) arrays[i][k] = s > 0 ? arrays[i][k] / s : 0;
        }
    } else if (transformation == 3) {
        for (long i = 0; i < n; i++) {
            double s = 0;
            for (long k = 0; k < N; k++) s += arrays[i][k];
            for (long k = 0; k < N; k++) arrays[i][k] = s > 0 ? arrays[i][k] / s : 0;
        }
    } else if (transformation == 4) {
        std::vector<double> row(static_cast<size_t>(n));
        for (long k = 0; k < N; k++) {
            for (long i = 0; i < n; i++) row[static_cast<size_t>(i)] = arrays[i][k];
            StandardizeVector(row.data(), static_cast<int>(n));
            for (long i = 0; i < n; i++) arrays[i][k] = row[static_cast<size_t>(i)];
        }
    } else if (transformation == 5) {
        for (long i = 0; i < n; i++) StandardizeVector(arrays[i], static_cast<int>(N));
    }
    if (transformation >= 2 && transformation <= 5) data->CalculateMinMaxValues();

    // 8. Ranges.
    double *actualMin = nullptr, *actualMax = nullptr;
    if (!data->GetActualMinMaxValues(&actualMin, &actualMax) || !actualMin || !actualMax) {
        delete data;
        return;
    }
    BarSeriesAxisProperty& bars = ctx.mirrors.barSeriesAxis;
    c.min.assign(actualMin, actualMin + n);
    c.max.assign(actualMax, actualMax + n);
    if (c.kind == 7 || c.kind == 8)
        for (long i = 0; i < n; i++)
            if (c.min[static_cast<size_t>(i)] < 0) {
                delete data;
                hint(PaneNegativeIllegalValues);
                return;
            }
    double commonMin = *std::min_element(c.min.begin(), c.min.end());
    double commonMax = *std::max_element(c.max.begin(), c.max.end());
    if (bars.drawValueAxis) {
        double *pMin = nullptr, *pMax = nullptr, *pStep = nullptr;
        if (data->GetPolishedMinMaxAndStepValues(&pMin, &pMax, &pStep) && pMin && pMax)
            for (long i = 0; i < n; i++) {
                const size_t s = static_cast<size_t>(i);
                double lo = pMin[i];
                if (lo < 0 && pMax[i] > 0 && c.min[s] >= 0) lo = 0;
                c.min[s] = lo;
                c.max[s] = pMax[i];
            }
        AutoAxis autoAxis;
        double step = 0;
        autoAxis.get_autorange(commonMin, commonMax, &commonMin, &commonMax, &step);
    }
    if (c.range == 1)
        for (long i = 0; i < n; i++) {
            c.min[static_cast<size_t>(i)] = commonMin;
            c.max[static_cast<size_t>(i)] = commonMax;
        }

    // 9. Scaling.
    c.base.assign(static_cast<size_t>(n), 0);
    c.scaled.assign(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(N), 0));
    for (long i = 0; i < n; i++) {
        const size_t s = static_cast<size_t>(i);
        const double lo = c.min[s], hi = c.max[s], d = hi - lo;
        std::vector<double>& out = c.scaled[s];
        if (!(d != 0) || !std::isfinite(d)) continue;
        for (long l = 0; l < N; l++) {
            const double x = arrays[i][order[static_cast<size_t>(l)]];
            double y = (x - lo) / d;
            if (ZeroBasedKind(c.kind)) {
                if (lo < 0 && hi > 0) {
                    c.base[s] = (0 - lo) / d;
                } else if (lo >= 0) {
                    y = x / hi;
                    c.base[s] = kNonNegativeBase;
                } else {
                    y = x / lo;
                    c.base[s] = kNonPositiveBase;
                }
            }
            // A value the transformation left undefined draws as 0.
            out[static_cast<size_t>(l)] = std::isfinite(y) ? y : 0;
        }
    }

    // 10. The series names and the plot area.
    std::vector<char*> seriesNames(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) seriesNames[static_cast<size_t>(i)] = view->GetPointerToVariableName(series[static_cast<size_t>(i)]);
    longRect plot = ctx.chart.frame;
    if (screen) {
        const int32_t dx = ctx.pass.globalOffset[0], dy = ctx.pass.globalOffset[1];
        plot = longRect{plot.top + dy, plot.bottom + dy, plot.left + dx, plot.right + dx};
    }
    port->ChangeGraphicsPortDimensions(plot);
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    SetTheTextLook(port, bars.seriesNameFont, bars.seriesNameStyle, bars.seriesNameSize, &bars.seriesNameColour);
    int W = 0;
    for (char* name : seriesNames) W = std::max(W, name ? port->GetStringWidth(name) : 0);
    int strip = 0;
    if (bars.showSeriesNames)
        strip = vertical ? W + port->GetStringWidth("AAA") : W + (ColumnKind(c.kind) ? port->GetStringWidth(" ") : 0);
    longRect area = plot;
    if (vertical)
        area.top += strip;
    else
        area.left += strip;
    const bool tooNarrow = vertical ? area.bottom - area.top <= 80 : area.right - area.left <= 80;
    port->EndDrawing();
    ShortXYVectorWithDataPointer* hits = nullptr;
    if (tooNarrow) {
        hint(PaneBarsTooNarrow);
    } else {
        // The names, on the whole plot rectangle.
        if (bars.showSeriesNames) {
            port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
            SetTheTextLook(port, bars.seriesNameFont, bars.seriesNameStyle, bars.seriesNameSize, &bars.seriesNameColour);
            if (vertical)
                port->World(0, 0, static_cast<double>(n), 100);
            else
                port->World(0, 0, 100, static_cast<double>(n));
            port->AxisOrientation(0, 1);
            const int hA = port->GetStringHeight(nullptr);
            for (long i = 0; i < n; i++) {
                const char* name = seriesNames[static_cast<size_t>(i)];
                if (!name) continue;
                const int w = port->GetStringWidth(name);
                if (!vertical) {
                    port->PortMoveto(0, i + 0.5);
                    if (bars.fixedSeriesNamePlacement) {
                        port->Direct_moveR(W, hA / 2);
                        if (bars.seriesNameAlignment == 1) port->Direct_moveR(w - W, 0);
                        port->SetTextRotationAngle(180);
                    } else {
                        port->SetTextRotationAngle(bars.seriesNameAngle == 1 ? 0 : bars.seriesNameAngle == 2 ? -45 : 45);
                        port->Direct_moveR(0, hA / 2);
                        if (bars.seriesNameAlignment == 2) port->Direct_moveR(W - w, 0);
                    }
                } else {
                    port->PortMoveto(i + 0.5, 0);
                    if (bars.fixedSeriesNamePlacement) {
                        if (bars.seriesNameAlignment == 1) port->Direct_moveR(0, W - w);
                        port->SetTextRotationAngle(-90);
                    } else {
                        port->SetTextRotationAngle(bars.seriesNameAngle == 1 ? 90 : bars.seriesNameAngle == 2 ? 45 : 135);
                        port->Direct_moveR(0, bars.seriesNameAlignment == 1 ? W : w);
                    }
                }
                port->DrawCharStr(name);
                port->SetTextRotationAngle(0);
            }
            port->SetPortATSUMode(0);
            port->EndDrawing();
        }
        port->ChangeGraphicsPortDimensions(area);
        port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
        if (vertical)
            port->World(0, 0, static_cast<double>(n), static_cast<double>(N));
        else
            port->World(0, 0, static_cast<double>(N), static_cast<double>(n));
        port->AxisOrientation(0, 1);

        // 11. and 12. The series, then each one's value axis.
        int32_t size = static_cast<int32_t>(std::max<long>(N * n, 1));
        hits = new (std::nothrow) ShortXYVectorWithDataPointer(&size, 1);
        if (screen) ctx.window.hitList = hits;
        std::vector<std::string> maxTexts(static_cast<size_t>(n)), minTexts(static_cast<size_t>(n)),
            zeroTexts(static_cast<size_t>(n));
        int M = 0;
        SetTheTextLook(port, bars.valueLabelFont, bars.valueLabelStyle, bars.valueLabelSize, &bars.valueLabelColour);
        for (long i = 0; i < n; i++) {
            const size_t s = static_cast<size_t>(i);
            view->SetDFPFormatForVariable(seriesNames[s]);
            maxTexts[s] = ValueAxisText(ctx.services, c.range == 2 ? c.max[s] : commonMax);
            minTexts[s] = ValueAxisText(ctx.services, c.range == 2 ? c.min[s] : commonMin);
            zeroTexts[s] = ValueAxisText(ctx.services, 0);
            M = std::max({M, port->GetStringWidth(maxTexts[s].c_str()), port->GetStringWidth(minTexts[s].c_str())});
        }
        const RGBColor selection = ctx.services.SeriesSelectionColour();
        const RGBColor* outline = ctx.services.LegendItemOutlineColour();
        for (long i = 0; i < n; i++) {
            const size_t s = static_cast<size_t>(i), slot = static_cast<size_t>(i % 256);
            port->PenThickness(255, 255);
            PatternDepotCoveringAllTypesOfPatterns record{};
            PatternMod* pattern = nullptr;
            RGBColor fill = ctx.chart.barFillColour[slot];
            if (ctx.chart.barSeriesByte[slot] && GetApplicationPattern(ctx.chart.barFillPattern[slot], &fill, &record))
                pattern = new (std::nothrow) PatternMod(&record);
            const std::vector<double>& values = c.scaled[s];
            if (ColumnKind(c.kind)) {
                for (long l = 0; l < N; l++) {
                    const int32_t k = order[static_cast<size_t>(l)];
                    double s0 = 0, s1 = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
                    c.Span(i, values[static_cast<size_t>(l)], &s0, &s1);
                    c.Square(l + c.g, s0, l + 1 - c.g, s1, &x0, &y0, &x1, &y1);
                    Rect r{};
                    port->FillInSquareInRect(x0, y0, x1, y1, &r);
                    ObjectParameters* o = objects ? objects[k] : nullptr;
                    if (!hits || !hits->AddNewRect(&r, k, rows ? rows[k] : k, o)) SendCharMessage("@ fg not add rect");
                    RGBColor colour = objectColours && o ? GetObjectSymbolColor(o) : fill;
                    if (objectColours && pattern) pattern->SetPatternDepotColor(&colour);
                    if (r.right <= r.left || r.bottom <= r.top) continue;
                    if (o && IsSelected(o)) {
                        port->FillSquare(x0, y0, x1, y1, &colour, pattern);
                        port->FillSquare(x0, y0, x1, y1, &selection, nullptr);
                        if (frames) port->StrokeSquare(x0, y0, x1, y1, outline);
                    } else if (frames) {
                        port->FillAndStrokeSquare(x0, y0, x1, y1, &colour, pattern, outline);
                    } else {
                        port->FillSquare(x0, y0, x1, y1, &colour, pattern);
                    }
                }
            } else if (AreaKind(c.kind) && port->InsertPolygonInStream()) {
                double s0 = 0, s1 = 0;
                if (c.kind == 6 || c.kind == 8) {
                    for (long l = 0; l < N; l++) {
                        c.Span(i, values[static_cast<size_t>(l)], &s0, &s1);
                        l == 0 ? c.MoveTo(0.5, s0) : c.LineTo(l + 0.5, s0);
                    }
                    for (long l = N - 1; l >= 0; l--) {
                        c.Span(i, values[static_cast<size_t>(l)], &s0, &s1);
                        c.LineTo(l + 0.5, s1);
                    }
                    c.Span(i, values[0], &s0, &s1);
                    c.LineTo(0.5, s0);
                } else {
                    double first = 0;
                    for (long l = 0; l < N; l++) {
                        c.Span(i, values[static_cast<size_t>(l)], &s0, &s1);
                        if (l == 0) {
                            first = s1;
                            c.MoveTo(0.5, s1);
                        } else {
                            c.LineTo(l + 0.5, s1);
                        }
                    }
                    c.LineTo(N - 0.5, s0);
                    c.LineTo(0.5, s0);
                    c.LineTo(0.5, first);
                }
                port->ClosePolygon();
                if (frames)
                    port->FillAndStrokePolygon(&fill, pattern, outline);
                else
                    port->FillPolygon(&fill, pattern);
                port->DeletePolygon();
            }
            if (bars.drawValueAxis) {
                view->SetDFPFormatForVariable(seriesNames[s]);
                DrawTheValueAxis(c, i, M, maxTexts[s], minTexts[s], zeroTexts[s]);
            }
            delete pattern;
        }

        // 13. The category axis, its labels and the title.
        DrawTheCategoryAxisAndTitle(c, order, namesAreCategories, textCategory, data, categoryArray);
        port->EndDrawing();
        port->SetPortTemporarilyIntoLinearMode();
    }

    // 14. The legend of the series, unless columns take each object's colour.
    if (ctx.chart.legendOn && !(ColumnKind(c.kind) && objectColours)) {
        ViewerStandardLegendProperty& look = ctx.chart.standardLegend;
        longRect& box = ctx.chart.legendRect[0];
        std::vector<unsigned short> patterns(kSeriesCount);
        for (int i = 0; i < kSeriesCount; i++) patterns[static_cast<size_t>(i)] = static_cast<unsigned short>(ctx.chart.barFillPattern[i]);
        if (auto* copy = new (std::nothrow) GraphicsPort(port)) {
            long width = 0, height = 0, itemHeight = 0;
            DrawPieHistHeaderPreProcess(n, seriesNames.data(), &width, &height, 0, 0, look.fontName,
                                        static_cast<BXFontStyle>(look.textStyle), look.textSize, &box, ctx.services.GetWindowPtr(),
                                        copy, &itemHeight);
            ctx.chart.legendItemSize[0] = static_cast<int32_t>(itemHeight);
            box.right = box.left + static_cast<int32_t>(width);
            box.bottom = box.top + static_cast<int32_t>(height);
            const int32_t gx = screen ? ctx.pass.globalOffset[0] : 0, gy = screen ? ctx.pass.globalOffset[1] : 0;
            // A new legend stands at the frame's top right corner, beside the plot as other
            // charts put it; there the horizontal form draws its value axes, and a tall legend
            // of the vertical form reaches its last band's labels. It moves right of them, and
            // the viewer, told so, puts it back at the corner before the pane is drawn again
            // (by this chart, which moves it as far as its axes then need, or by another).
            const longRect& frame = ctx.chart.frame;
            if (c.valueAxesDrawn && LegendStandsWhereItWasPut(box, frame.right, frame.top)) {
                const longRect& axes = c.valueAxes;
                const bool over = box.left + gx < axes.right && box.right + gx > axes.left && box.top + gy < axes.bottom &&
                                  box.bottom + gy > axes.top;
                if (over) {
                    const int32_t dx = axes.right + kLegendGap - (box.left + gx);
                    box.left += dx;
                    box.right += dx;
                    if (ctx.pass.legendMovedBesideTheAxes) *ctx.pass.legendMovedBesideTheAxes = 1;
                }
            }
            longRect shown{box.top + gy, box.bottom + gy, box.left + gx, box.right + gx};
            copy->ChangeGraphicsPortDimensions(shown);
            DrawPieHistHeader(n, seriesNames.data(), ctx.chart.barFillColour, patterns.data(), ctx.chart.barSeriesByte,
                              ctx.services.GetPointerToLegendItemOutlineColor(), -1, &shown, ctx.services.GetWindowPtr(), copy, &look, 0);
            copy->EndDrawing();
            ctx.services.ForgetThePort(copy);
            delete copy;
            ctx.pass.legendDrawn[0] = 1;
        }
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    ctx.services.ReleaseTheChartHitList(hits);
    delete data;
}


