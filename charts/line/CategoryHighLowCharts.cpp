// The category high-low charts (92 columns, 93 bars): the rows are the categories, and at
// each category every series draws one mark across the value axis: high-low (a line from
// value 1 to value 2), range (a line from value 1 to value 3 with a dot at value 2, or the
// three values put in order first), H-L-C (a close tick at the middle one) or O-H-L-C (an
// open tick at the first value, the other three in order). End marks, midpoint marks and a
// connecting line per series are options.
//
// Series are runs of 2, 3 or 4 consecutive variables of the view, block-major. The body in
// order: runs formed; dates refused among the series variables; arrays of every active row
// (missing values kept, each value tested here); the categories (rows where some series is
// complete); the category range 0 .. n + 1 and the value range over every series
// variable; axes with the category axes' ticks, grids, labels and titles left out; legend
// names; the category order (row order or by a numeric or text sort variable) and
// numbers; a tick, grid line and label per category, then the category title; per series
// its connecting line and, per row in category order, its points into the hit list (k per
// row, off the chart where the series is incomplete) and its mark; halos; the series
// legend.
#include "charts/line/LineCharts.h"

#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartSelectionList.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/line/HighLowPasses.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

enum CategoryHLBox { kCatHLEndMarks = 0, kCatHLMidpoints = 1, kCatHLConnect = 2, kCatHLObjectNames = 3, kCatHLSort = 4 };
enum CategoryHLStyle { kCatHLHighLow = 1, kCatHLRange = 2, kCatHLUnordered = 3, kCatHLClose = 4, kCatHLOpenClose = 5 };
enum CategoryHLMarker { kCatHLDot = 0, kCatHLEndH = 94, kCatHLEndV = 95, kCatHLMidV = 125, kCatHLMidH = 126 };

double CategoryHLMid(double a, double b) { return b > a ? a + (b - a) * 0.5 : b + (a - b) * 0.5; }

// One series' values at a row, in the order the style uses them; the ends of its line,
// the value its connecting line passes through, and where its ticks and dot go.
struct CategoryHLMark {
    double points[4] = {0, 0, 0, 0};   // as they go into the hit list
    double low = 0, high = 0;          // the line's ends
    double through = 0;                // the connecting line's value
    double dot = 0, open = 0, close = 0;
};

bool CategoryHLValues(double* const* arrays, long S, long k, int style, long s, int32_t row, CategoryHLMark* m)
{
    double v[4] = {0, 0, 0, 0};
    for (long b = 0; b < k; b++) {
        v[b] = arrays[b * S + s][row];
        if (v[b] == UNDEFINED_VALUE) return false;
    }
    switch (style) {
    case kCatHLHighLow:
        *m = {{v[0], v[1]}, v[0], v[1], CategoryHLMid(v[0], v[1])};
        break;
    case kCatHLRange:
        *m = {{v[0], v[1], v[2]}, v[0], v[2], v[1], v[1]};
        break;
    case kCatHLUnordered:
        OrderValuesInIncrasingOrder(&v[0], &v[1], &v[2]);
        *m = {{v[0], v[1], v[2]}, v[0], v[2], v[1], v[1]};
        break;
    case kCatHLClose:
        OrderValuesInIncrasingOrder(&v[0], &v[1], &v[2]);
        *m = {{v[0], v[1], v[2]}, v[0], v[2], CategoryHLMid(v[0], v[2])};
        m->close = v[1];
        break;
    default:   // open, then low, close, high
        OrderValuesInIncrasingOrder(&v[1], &v[2], &v[3]);
        *m = {{v[0], v[1], v[2], v[3]}, v[1], v[3], CategoryHLMid(v[1], v[3])};
        m->open = v[0];
        m->close = v[2];
        break;
    }
    return true;
}

// What a category axis had before the axes were drawn bare.
struct CategoryHLAxisKept {
    AxisPropertyItem* item = nullptr;
    int label = 0, title = 0;
    AxisTickType majorTick = kNoTicks;
    AxisGridType majorGrid = kNoGrid;
};

}  // namespace

// Chart 92 (columns) or 93 through the frame the output made.
void DrawTheCategoryHighLowChart(ChartContext& ctx, GraphicsPort* port, ChartOutput output, bool columns)
{
    if (!OpenTheListChartDrawing(ctx, output, port)) return;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    ChartSelectionList list(ctx.services, 0);
    int style = ctx.services.GetPallettesPopupMenuValue(0);
    if (style < kCatHLHighLow || style > kCatHLOpenClose) style = kCatHLHighLow;
    const long k = style == kCatHLHighLow ? 2 : (style == kCatHLOpenClose ? 4 : 3);
    const int32_t categoryVariable = ctx.chart.picks[1], sortVariable = ctx.chart.picks[2];
    const bool objectNames = ctx.services.GetPallettesCheckBoxValue(kCatHLObjectNames) == 1 || categoryVariable < 0;
    const bool sorting = ctx.services.GetPallettesCheckBoxValue(kCatHLSort) == 1 && sortVariable >= 0;
    if (k == 2)
        ctx.services.ReProcessVlistWhichWeMustDisposeForPairedDiagram(&list.items, &list.count, 0);
    else if (k == 3)
        ReProcessVlistWhichWeMustDisposeForXYHighLowDiagram(&list.items, &list.count, 0);
    else
        ReProcessVlistWhichWeMustDisposeForXYRangeDiagram(&list.items, &list.count, 0);
    if (!list.items || list.count < k) return TellThePaneOnScreen(ctx.services, screen, PaneInsufficientSelections, port);
    const long S = list.count / k;
    std::vector<int32_t> variables(list.items, list.items + S * k);
    if (view->DateOrTimeInSelectionList(variables.data(), S * k)) {
        if (screen) {
            *ctx.pass.paneProblemKind = 1;
            ctx.services.DrawViewerGraphPaneTips(PaneInsufficientSelections, port);
        }
        return;
    }
    // A series running past the view's last variable has no data.
    const long known = view->GetTheNumberOfVariables();
    for (int32_t variable : variables)
        if (variable < 0 || variable >= known) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    const bool textSort = sorting && view->GetVariableMenuIntegerTypeNumFromVariableList(sortVariable) == kMenuText;
    const bool textCategory =
        !objectNames && view->GetVariableMenuIntegerTypeNumFromVariableList(categoryVariable) == kMenuText;
    long sortArray = -1, categoryArray = -1;
    if (sorting && !textSort) {
        sortArray = static_cast<long>(variables.size());
        variables.push_back(sortVariable);
    }
    if (!objectNames && !textCategory) {
        categoryArray = static_cast<long>(variables.size());
        variables.push_back(categoryVariable);
    }
    std::unique_ptr<DefinedDataArrays> data(view->BuildDefinedDFPArrays(
        nullptr, -1, variables.data(), static_cast<long>(variables.size()), 120, 1, ctx.chart.nameVariable));
    if (!data || data->GetNumberOfDefinedObjects() < 1 || !data->GetDefinedDFPArrays()) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    ctx.services.MoveThePortOntoTheChart(port, output);
    const long count = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    auto complete = [&](long s, int32_t row) {
        for (long b = 0; b < k; b++)
            if (arrays[b * S + s][row] == UNDEFINED_VALUE) return false;
        return true;
    };
    auto anyComplete = [&](int32_t row) {
        for (long s = 0; s < S; s++)
            if (complete(s, row)) return true;
        return false;
    };
    long n = 0;
    for (int32_t row = 0; row < count; row++) n += anyComplete(row);
    if (n == 0) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    // Ranges: the categories at 1 .. n with a free place at each end; every defined value
    // of every series variable widens the value axis.
    SeriesArrayRange values;
    RangeOverTheArrays(data.get(), 0, S * k, &values);
    const double catMax = static_cast<double>(n + 1);
    SeriesChartRanges r;
    if (columns)
        r = {0, catMax, 1, values.min, values.max, values.step, UNDEFINED_VALUE, UNDEFINED_VALUE, values.logMin,
             values.logMax, 0, catMax, values.actualMin, values.actualMax, 0, 0, 0};
    else
        r = {values.min, values.max, values.step, 0, catMax, 1, values.logMin, values.logMax, UNDEFINED_VALUE,
             UNDEFINED_VALUE, values.actualMin, values.actualMax, 0, catMax, 0, 0, 0};
    AskForTheSeriesChartAxes(ctx, S, nullptr, false, &r);
    AxisProperty* axes = TheCompleteCurrentAxis(ctx.services, r.axisMade);
    char* categoryName = categoryVariable >= 0 ? view->GetPointerToVariableName(categoryVariable) : nullptr;
    // Titles: "Object Name" or the category variable; the one series' names, else
    // "Selected Variables"; a user's title is kept.
    AxisPropertyItem* catItems[2] = {nullptr, nullptr};
    if (axes) {
        catItems[0] = columns ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
        catItems[1] = columns ? axes->GetUpperXAxis() : axes->GetRightYAxis();
        std::string categoryTitle = objectNames ? "Object Name" : (categoryName ? categoryName : "");
        std::string valueTitle = "Selected Variables";
        if (S == 1) {
            valueTitle = TheJoinedVariableNames(view, list.items, 0, k);
        }
        TitleTheHighLowAxis(catItems[0], categoryTitle);
        TitleTheHighLowAxis(catItems[1], categoryTitle);
        TitleTheHighLowAxis(columns ? axes->GetLeftYAxis() : axes->GetLowerXAxis(), valueTitle);
        TitleTheHighLowAxis(columns ? axes->GetRightYAxis() : axes->GetUpperXAxis(), valueTitle);
        if (columns && r.axisMade == 2)
            for (AxisPropertyItem* item : catItems) item->SetAxisLabelFontAngle(90);
    }
    ShortXYVectorWithDataPointer* hits = ctx.services.TheChartHitList(count * S * k, output);
    if (!hits) return;
    SeriesHitListRelease release{ctx, hits};
    // The category axes drawn bare: their ticks, grid lines, labels and title come per
    // category below. Their minor ticks and grids stay off.
    CategoryHLAxisKept kept[2];
    for (int a = 0; a < 2 && axes; a++) {
        AxisPropertyItem* item = catItems[a];
        kept[a] = {item, item->GetLabelState(), item->GetTitleState(), item->GetMajorTickType(),
                   item->GetMajorGridType()};
        item->SetLabelState(0);
        item->SetTitleState(0);
        item->SetAxisGridType(kNoGrid, kNoGrid);
        item->SetAxisTickType(kNoTicks, kNoTicks);
    }
    char* valueName = view->GetPointerToVariableName(ctx.chart.picks[0]);
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, columns ? categoryName : valueName,
                             columns ? valueName : categoryName);
    for (const CategoryHLAxisKept& c : kept)
        if (c.item) {
            c.item->SetLabelState(c.label);
            c.item->SetTitleState(c.title);
            c.item->SetAxisTickType(c.majorTick, kNoTicks);
            c.item->SetAxisGridType(c.majorGrid, kNoGrid);
        }
    // Legend names of the series, by their first variables.
    std::vector<char*> names = TheHighLowLegendNames(ctx, view, list.items, S);
    SeriesPassInput in;
    FillTheSeriesPassInput(&in, port, hits, data.get(), S);
    // The category order and numbers, shared by the labels and every series.
    std::vector<int32_t> order(static_cast<size_t>(count));
    FillInAndOrderIndexListIncreasing(order.data(), static_cast<int32_t>(count));
    if (sortArray >= 0) {
        SortDPFVectorIndex(arrays[sortArray], order.data(), static_cast<int32_t>(count));
    } else if (textSort) {
        // A row without a text sorts as an empty one.
        static const char kNoText[] = "";
        std::vector<const char*> texts(static_cast<size_t>(count));
        for (long row = 0; row < count; row++) {
            const char* t = view->GetPointerToTextValue(in.arrayIndex ? in.arrayIndex[row] : row, sortVariable);
            texts[static_cast<size_t>(row)] = t ? t : kNoText;
        }
        SortCharStringVectorIndexCompareUpperCase(texts.data(), order.data(), static_cast<int32_t>(count));
    }
    std::vector<long> number(static_cast<size_t>(count), 0);
    for (long q = 0, next = 0; q < count; q++) {
        const int32_t row = order[static_cast<size_t>(q)];
        if (anyComplete(row)) number[static_cast<size_t>(row)] = ++next;
    }
    // A tick, grid line and label per category, then the title beyond the labels.
    Rect axisClip{};
    DFPRect axisWorld{};
    const bool clipKnown = axes && port->FillInAxisClipQuickDrawRect(axes, &axisClip, &axisWorld);
    if (clipKnown && ctx.chart.axes2DDrawn) {
        port->SetPortTemporarilyIntoLinearMode();
        double lowReach = UNDEFINED_VALUE, highReach = UNDEFINED_VALUE;
        AxisPropertyItem* format = catItems[0];
        for (long q = 0; q < count; q++) {
            const int32_t row = order[static_cast<size_t>(q)];
            const long c = number[static_cast<size_t>(row)];
            if (c == 0) continue;
            const long object = in.arrayIndex ? in.arrayIndex[row] : row;
            char written[256] = {0};
            const char* label = nullptr;
            if (objectNames) {
                label = view->GetPointerToObjectName(object);
            } else if (textCategory) {
                label = view->GetPointerToTextValue(object, categoryVariable);
            } else if (arrays[categoryArray][row] != UNDEFINED_VALUE) {
                CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(format, arrays[categoryArray][row],
                                                                                 written, sizeof written);
                label = written;
            }
            if (!label || !label[0]) continue;
            if (columns)
                ctx.services.DrawCategoryXLabel(port, static_cast<double>(c), const_cast<char*>(label), c, &lowReach,
                                                &highReach);
            else
                ctx.services.DrawCategoryYLabel(port, static_cast<double>(c), const_cast<char*>(label), c, &lowReach,
                                                &highReach);
        }
        if (char* t = catItems[0]->GetPointerToTitle()) {
            if (columns)
                ctx.services.DrawCategoryXTitle(port, t, lowReach, highReach);
            else
                ctx.services.DrawCategoryYTitle(port, t, lowReach, highReach);
        }
        port->SwitchOffTeporaryLinearMode();
    }
    const bool endMarks = ctx.services.GetPallettesCheckBoxValue(kCatHLEndMarks) == 1;
    const bool midpoints = ctx.services.GetPallettesCheckBoxValue(kCatHLMidpoints) == 1;
    const bool connect = ctx.services.GetPallettesCheckBoxValue(kCatHLConnect) == 1;
    if (SeriesPlotClip plotClip(ctx, port, axes, &in); plotClip.Plots()) {
        MarkTheRowsOutOfRange(in.objectList, order.data(), count);
        const DFPRect safe = SafeDrawingBox(port);
        const double tick = 0.01 * (columns ? r.xMax - r.xMin : r.yMax - r.yMin);
        auto pixel = [&](double category, double value, int* h, int* pv) {
            const double x = columns ? category : value, y = columns ? value : category;
            port->GetIntegerCoordinates(std::clamp(x, safe.left, safe.right), std::clamp(y, safe.bottom, safe.top), h,
                                        pv);
        };
        auto stroke = [&](double c0, double v0, double c1, double v1) {
            ThinnedPolyline line(port, nullptr);
            if (columns) {
                line.Add(c0, v0);
                line.Add(c1, v1);
            } else {
                line.Add(v0, c0);
                line.Add(v1, c1);
            }
        };
        for (long s = 0; s < S; s++) {
            const int slot = static_cast<int>(s % 256);
            const int lineType = ctx.chart.lineType[slot];
            const RGBColor colour = ctx.chart.lineColour[slot];
            const int width = ctx.chart.lineWidth[slot];
            auto mark = [&](int marker, double category, double value, int dh, int dv) {
                int h = 0, pv = 0;
                pixel(category, value, &h, &pv);
                DrawTheHighLowMark(port, marker, h + dh, pv + dv, colour);
            };
            port->PenThickness(width, width);
            port->RGBForeColor(&colour);
            if (connect && lineType != kNoSeriesLine) {
                ThinnedPolyline line(port, SeriesDashMask(ctx, lineType));
                for (long q = 0; q < count; q++) {
                    const int32_t row = order[static_cast<size_t>(q)];
                    CategoryHLMark m;
                    if (!CategoryHLValues(arrays, S, k, style, s, row, &m)) continue;
                    const double c = static_cast<double>(number[static_cast<size_t>(row)]);
                    if (columns)
                        line.Add(c, m.through);
                    else
                        line.Add(m.through, c);
                }
            }
            for (long q = 0; q < count; q++) {
                const int32_t row = order[static_cast<size_t>(q)];
                CategoryHLMark m;
                const bool drawable = CategoryHLValues(arrays, S, k, style, s, row, &m);
                const double c = static_cast<double>(number[static_cast<size_t>(row)]);
                for (long b = 0; b < k; b++) {
                    int h = kOffTheChart, pv = kOffTheChart;
                    if (drawable) pixel(c, m.points[b], &h, &pv);
                    AddTheHighLowPoint(hits, in, row, drawable, h, pv);
                }
                if (!drawable) continue;
                port->PenThickness(width, width);
                port->RGBForeColor(&colour);
                if (lineType != kNoSeriesLine) stroke(c, m.low, c, m.high);
                if (endMarks) {
                    const int end = columns ? kCatHLEndH : kCatHLEndV;
                    const int dh = columns ? 1 : 0, dv = columns ? 0 : 1;
                    mark(end, c, m.low, dh, dv);
                    mark(end, c, m.high, dh, dv);
                }
                if (style == kCatHLRange || style == kCatHLUnordered) mark(kCatHLDot, c, m.dot, 0, 0);
                if (style == kCatHLOpenClose || style == kCatHLClose) {
                    port->PenThickness(width, width);
                    port->RGBForeColor(&colour);
                    if (style == kCatHLOpenClose) stroke(c, m.open, c - tick, m.open);
                    stroke(c, m.close, c + tick, m.close);
                }
                if (midpoints) mark(columns ? kCatHLMidH : kCatHLMidV, c, CategoryHLMid(m.low, m.high), 0, 0);
            }
        }
    }
    DrawTheHighLowHalosAndLegend(ctx, port, hits, in.hitRect, count * k, endMarks, connect, S, names.data());
}


