/*
 * Turns worksheet rows into ordered categories and draws series, grid lines, labels and error bars
 * at their places along one axis. FormTheCategories comes first: it checks the variables, builds
 * the value arrays and works out the order that the other functions read. CategoryPositions then
 * shares the axis's pixels out among the categories and hands back one world coordinate for each,
 * which the drawing functions take as their "at" list. The value arrays stay in data order and are
 * reached through the formation's order list, while its rows, objects and names are already in
 * drawing order. An acrossX flag picks whether categories run horizontally or vertically.
 */
#include "charts/category_line/CategoryCore.h"

#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/ChartContext.h"
#include "viewer/core/ViewerStateRecords.h"

#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"

#include <algorithm>
#include <cstring>

// ---- slots

bool CategorySlotsAlong(int from, int to, long n, std::vector<CategorySlot>* slots)
{
    // The list is emptied first, so a false return (no pixels, or no categories) leaves no stale
    // slots behind.
    slots->clear();
    const int left = std::min(from, to), right = std::max(from, to);
    // The slots are laid out from the smaller pixel to the larger and turned round at the end, so
    // slot 0 lies at "from" in either direction.
    const bool reversed = from > to;
    const long span = right - left;
    if (span <= 0 || n < 1) return false;
    // Equal widths: w pixels each with neighbours sharing a pixel, r spare pixels.
    long w = span / n;
    long r = span - (w - 1) * n;
    // With a remainder in span / n, r exceeds n and the slots can be one pixel wider. Span 85 and
    // n 8 give w = 10 and r = 13, then w = 11 and r = 5. With more categories than pixels w goes
    // from 0 to 1, the step below becomes 0, and the slots start out on top of each other until
    // the spreading moves them apart.
    if (r > n) {
        w = w + 1;
        r = span - (w - 1) * n;
    }
    slots->resize(static_cast<size_t>(n));
    long s = left + std::max<long>(1, static_cast<long>(r * 0.5));
    for (long i = 0; i < n; i++) {
        (*slots)[static_cast<size_t>(i)] = {static_cast<int>(s), static_cast<int>(s + w)};
        // One less than the width, so that each slot begins on the last pixel of the one before.
        s = s + w - 1;
    }
    // Both gaps are shrunk by the smaller one; what is left is spread one pixel at a time
    // where the running share passes a whole pixel.
    const long gapL = slots->front().start - left, gapR = right - slots->back().end;
    // For span 85 and n 8 from pixel 0, the slots run from 2 to 83, so both gaps are 2 and the row
    // moves back to start at 0.
    const long m = std::min(gapL, gapR);
    if (m > 0)
        for (CategorySlot& slot : *slots) {
            slot.start -= static_cast<int>(m);
            slot.end -= static_cast<int>(m);
        }
    // The four spare pixels of that example give 0.5 for each slot: every second slot is widened
    // by one, the first slot is 0 to 11, the second 10 to 22, and the last ends at 85.
    const double per = static_cast<double>(gapL + gapR) / static_cast<double>(n);
    double sum = 0;
    long counter = 0, shift = 0;
    for (long i = 0; i < n; i++) {
        CategorySlot& slot = (*slots)[static_cast<size_t>(i)];
        // Moved by the pixels already given to earlier slots, which keeps the one-pixel overlap
        // with the widened neighbour.
        slot.start += static_cast<int>(shift);
        slot.end += static_cast<int>(shift);
        sum += per;
        if (static_cast<long>(sum) > counter) {
            slot.end += 1;
            shift += 1;
            counter = static_cast<long>(sum);
        }
    }
    if (reversed) std::reverse(slots->begin(), slots->end());
    return true;
}

// ---- tables

CategorySeriesTables CategoryTablesOf(ChartContext& context, bool lineForm)
{
    // The result refers to the viewer's own tables and copies nothing, so a write through it
    // changes the live settings. CategoryTablesBackup can put them back.
    TheViewersSwapSpace& c = context.chart;
    if (lineForm)
        return {c.lineWidth,  c.lineType,    c.markersShown, c.markerSizeStep, context.mirrors.markerTables[0],
                c.lineColour, c.markerColour};
    SwapSeriesSet& s = c.crossScatter;
    return {s.lineWidth, s.lineType, s.markersShown, s.markerSizeStep, context.mirrors.markerTables[5], s.lineColour,
            s.markerColour};
}

// Copies the contents of the seven tables, and keeps the references in t so that the destructor
// knows where to write them back. The sizes are those of the copies, so each table must hold at
// least as many bytes.
CategoryTablesBackup::CategoryTablesBackup(const CategorySeriesTables& tables) : t(tables)
{
    std::memcpy(width, t.width, sizeof width);
    std::memcpy(type, t.type, sizeof type);
    std::memcpy(shown, t.shown, sizeof shown);
    std::memcpy(size, t.size, sizeof size);
    std::memcpy(number, t.number, sizeof number);
    std::memcpy(line, t.line, sizeof line);
    std::memcpy(marker, t.marker, sizeof marker);
}

// Restores on every way out of the scope, early returns included. The tables must still exist at
// that point.
CategoryTablesBackup::~CategoryTablesBackup()
{
    std::memcpy(t.width, width, sizeof width);
    std::memcpy(t.type, type, sizeof type);
    std::memcpy(t.shown, shown, sizeof shown);
    std::memcpy(t.size, size, sizeof size);
    std::memcpy(t.number, number, sizeof number);
    std::memcpy(t.line, line, sizeof line);
    std::memcpy(t.marker, marker, sizeof marker);
}

// ---- formation

CategoryFormation::CategoryFormation() = default;
CategoryFormation::~CategoryFormation() = default;

// Fills the formation, or returns false after a refusal, in which case it may be partly filled and
// must not be drawn. The checks run before any array is built, and the order is settled before the
// per-category lists, because those are copied through it.
bool FormTheCategories(ChartContext& context, GraphicsPort* port, const std::vector<int32_t>& seriesVariables,
                       const CategoryRequest& request, CategoryFormation* out)
{
    const ChartOutput output = context.output;
    BXVirtualDataBase* view = context.chart.dataView;
    const bool screen = output == ChartOutput::Screen;
    // Returns false so that a refusal is a single return statement. Only the screen pass shows a
    // message; other outputs just stop.
    auto post = [&](ViewerPaneErrorCondition c) {
        if (screen) context.services.DrawViewerGraphPaneTips(c, port);
        return false;
    };
    const long known = view->GetTheNumberOfVariables();
    for (int32_t variable : seriesVariables)
        if (variable < 0 || variable >= known) return post(PaneInsufficientSelections);
    // The range is tested before the lookup because a variable that was not chosen can be
    // negative.
    auto isText = [&](int32_t variable) {
        return variable >= 0 && variable < known &&
               view->GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText;
    };
    out->series = static_cast<long>(seriesVariables.size());
    out->objectNames = request.objectNames;
    out->categoryVariable = request.categoryVariable;
    out->textCategory = !request.objectNames && isText(request.categoryVariable);
    // A sort variable out of range is no refusal: the categories simply stay in data order.
    const bool sorting = request.sorting && request.sortVariable >= 0 && request.sortVariable < known;
    const bool textSort = sorting && isText(request.sortVariable);
    // The series take the first arrays, then a numeric category variable, then a numeric sort
    // variable. With three series and both of these, the series are arrays 0 to 2, the category 3
    // and the sort key 4; with a text category the sort key moves to 3.
    std::vector<int32_t> variables(seriesVariables);
    if (!request.objectNames && !out->textCategory) {
        if (request.categoryVariable < 0 || request.categoryVariable >= known) return post(PaneInsufficientSelections);
        out->categoryArray = static_cast<long>(variables.size());
        variables.push_back(request.categoryVariable);
    }
    if (sorting && !textSort) {
        out->sortArray = static_cast<long>(variables.size());
        variables.push_back(request.sortVariable);
    }
    // Every kept object is a category; with a numeric category variable only those holding
    // a value of it.
    const bool everyObject = request.objectNames || out->textCategory;
    // Stays null for a numeric category variable, where that variable itself is passed to the
    // array builder to choose the rows.
    unsigned char* made = nullptr;
    if (everyObject && !request.nonEmptyOnly)
        made = view->CreateFlagListSetToOneForAllObjects();
    else if (request.objectNames)
        made = view->CreateFlagListForNonEmptyObjectName();
    else if (everyObject)
        made = view->CreateFlagListForNonEmptyTextVariable(request.categoryVariable);
    std::unique_ptr<unsigned char[]> flags(made);
    out->data.reset(view->BuildDefinedDFPArrays(flags.get(), everyObject ? -1 : request.categoryVariable,
                                                variables.data(), static_cast<long>(variables.size()), 227, 1,
                                                context.chart.nameVariable));
    if (!out->data || !out->data->GetDefinedDFPArrays()) return post(PaneNoValidData);
    const long n = out->data->GetNumberOfDefinedObjects();
    // Tested before the lists are sized and sorted, so an oversized selection costs no further
    // work.
    if (n > kMostCategories) return post(PaneTooManyPointsForChart);
    if (n < 1) return post(PaneNoValidData);
    out->categories = n;
    out->order.resize(static_cast<size_t>(n));
    FillInAndOrderIndexListIncreasing(out->order.data(), static_cast<int32_t>(n));
    // Maps a place in the arrays to a row of the view. When it is null the two are the same
    // number.
    int32_t* index = out->data->GetDefinedArrayIndex();
    if (sorting && !textSort) {
        // Only the order list is rearranged; the arrays keep data order. With an order of 2, 0, 1
        // the first category drawn reads element 2 of each array.
        SortDPFVectorIndex(out->data->GetDefinedDFPArrays()[out->sortArray], out->order.data(),
                           static_cast<int32_t>(n));
    } else if (textSort) {
        // A row without a text sorts as an empty one.
        static const char kNoText[] = "";
        std::vector<const char*> texts(static_cast<size_t>(n));
        for (long o = 0; o < n; o++) {
            const char* t = view->GetPointerToTextValue(index ? index[o] : o, request.sortVariable);
            texts[static_cast<size_t>(o)] = t ? t : kNoText;
        }
        SortCharStringVectorIndexCompareUpperCase(texts.data(), out->order.data(), static_cast<int32_t>(n));
    }
    ObjectParameters** objects = out->data->GetTheObjectList();
    char** names = out->data->GetDefinedObjectNames();
    out->objects.resize(static_cast<size_t>(n));
    out->rows.resize(static_cast<size_t>(n));
    out->names.resize(static_cast<size_t>(n));
    // With order 2, 0, 1 and index 4, 6, 9 the rows become 9, 4, 6. These lists are then read by
    // drawing position p, without going through order again.
    for (long p = 0; p < n; p++) {
        const int32_t o = out->order[static_cast<size_t>(p)];
        out->objects[static_cast<size_t>(p)] = objects ? objects[o] : nullptr;
        out->rows[static_cast<size_t>(p)] = index ? index[o] : o;
        out->names[static_cast<size_t>(p)] = names ? names[o] : nullptr;
    }
    return true;
}

// Stops at the first defined value in the given arrays. A count of zero gives false, and first +
// count must not pass the arrays that were built.
bool CategoryValuesExist(const CategoryFormation& f, long first, long count)
{
    double** arrays = f.data->GetDefinedDFPArrays();
    for (long s = first; s < first + count; s++)
        for (long o = 0; o < f.categories; o++)
            if (arrays[s][o] != UNDEFINED_VALUE) return true;
    return false;
}

CategoryRange CategoryRangeOf(long n)
{
    CategoryRange r;
    const double top = static_cast<double>(n + 1);
    AutoAxis axis;
    axis.get_autorange(0, top, &r.min, &r.max, &r.step);
    // The automatic maximum is replaced by n + 1, so 12 categories end at 13; the automatic
    // minimum and step are kept.
    r.max = top;
    double unusedLow = 0, unusedHigh = 0;
    // The added 0.01 keeps the lower limit above zero, which a logarithm needs, when the minimum
    // is 0.
    GetPolishedMinMaxValuesForLogScale(0.01 + r.min, top, 1, 10, &r.logMin, &r.logMax, &unusedLow, &unusedHigh);
    return r;
}

// Returns text owned by the view for names and text categories, and the caller's buffer for
// numbers, so a numeric label lasts only until the buffer is reused. Null means no label: a
// missing value, no format or no room.
const char* CategoryLabel(ChartContext& context, const CategoryFormation& f, long p, AxisPropertyItem* format,
                          char* buffer, size_t size)
{
    BXVirtualDataBase* view = context.chart.dataView;
    const long row = f.rows[static_cast<size_t>(p)];
    if (f.objectNames) return view->GetPointerToObjectName(row);
    if (f.textCategory) return view->GetPointerToTextValue(row, f.categoryVariable);
    if (f.categoryArray < 0 || !format || size == 0) return nullptr;
    // The value arrays are in data order, hence order here, while the view was asked by row above.
    const double value = f.data->GetDefinedDFPArrays()[f.categoryArray][f.order[static_cast<size_t>(p)]];
    if (value == UNDEFINED_VALUE) return nullptr;
    buffer[0] = 0;
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(format, value, buffer, size);
    return buffer;
}

// Lends the formation's lists without copying them, so the formation must outlive the pass and its
// lists must not be resized meanwhile. They are in drawing order, matching the p that
// DrawTheCategorySeries passes for each point.
void FillTheCategoryPassInput(SeriesPassInput* in, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                              CategoryFormation* f, long series)
{
    in->port = port;
    in->hits = hits;
    in->objects = f->categories;
    in->series = series;
    in->arrayIndex = f->rows.data();
    in->objectList = f->objects.data();
    in->names = f->names.data();
}

// Goes from world to pixels, divides the pixels, and converts each slot's centre back to world
// coordinates, so categories are spaced by pixels whatever the axis scale. Returns false and
// leaves "at" untouched when the axis covers no pixels.
bool CategoryPositions(GraphicsPort* port, bool acrossX, double catMin, double catMax, double valMin, double valMax,
                       long n, std::vector<double>* at)
{
    int h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    if (acrossX) {
        port->GetIntegerCoordinates(catMin, valMin, &h1, &v1);
        port->GetIntegerCoordinates(catMax, valMax, &h2, &v2);
    } else {
        port->GetIntegerCoordinates(valMin, catMin, &h1, &v1);
        port->GetIntegerCoordinates(valMax, catMax, &h2, &v2);
    }
    std::vector<CategorySlot> slots;
    // Where pixel numbers fall as the category axis rises, the first argument is the larger one
    // and the slots come back reversed, so category 0 still sits at the catMin end.
    if (!CategorySlotsAlong(acrossX ? h1 : v1, acrossX ? h2 : v2, n, &slots)) return false;
    at->resize(static_cast<size_t>(n));
    for (long i = 0; i < n; i++) {
        double w = 0;
        if (acrossX)
            port->GetWorldCoorX(slots[static_cast<size_t>(i)].Centre(), &w);
        else
            port->GetWorldCoorY(slots[static_cast<size_t>(i)].Centre(), &w);
        (*at)[static_cast<size_t>(i)] = w;
    }
    return true;
}

namespace {

const char kCategoryDottedGrid[] = "*   *   *   *   *   *   *   *   *   *   *   *   *   *   *   *   ";

}  // namespace

// Draws one grid line through each category's own position, not at the axis steps, and then the
// labels. The grid does not depend on the axes switch, but the labels do. Both reach values stay
// undefined if no label is drawn.
void DrawTheCategoryGridAndLabels(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                                  AxisProperty* axes, bool acrossX, const std::vector<double>& at, double valMin,
                                  double valMax, double* lowReach, double* highReach)
{
    *lowReach = *highReach = UNDEFINED_VALUE;
    if (!axes) return;
    AxisPropertyItem* low = acrossX ? axes->GetLowerXAxis() : axes->GetLeftYAxis();
    AxisPropertyItem* high = acrossX ? axes->GetUpperXAxis() : axes->GetRightYAxis();
    if (!low) return;
    const long n = f.categories;
    const AxisGridType grid = low->GetMajorGridType();
    if (grid != kNoGrid && n > 1) {
        RGBColor colour;
        low->GetMajorColor(&colour);
        port->RGBForeColor(&colour);
        const int pen = low->GetMajorGridPenthickness();
        port->PenThickness(pen, pen);
        for (long p = 0; p < n; p++) {
            const double c = at[static_cast<size_t>(p)];
            // A fresh polyline for each category keeps its line from being joined to the next one.
            ThinnedPolyline line(port, grid == kDottedGrid ? kCategoryDottedGrid : nullptr);
            if (acrossX) {
                line.Add(c, valMin);
                line.Add(c, valMax);
            } else {
                line.Add(valMin, c);
                line.Add(valMax, c);
            }
        }
    }
    port->PenThickness(context.chart.frameLineThickness, context.chart.frameLineThickness);
    if (!context.chart.axes2DDrawn) return;
    const AxisGridType lowGrid = low->GetMajorGridType(), lowMinor = low->GetMinorGridType();
    const AxisGridType highGrid = high ? high->GetMajorGridType() : kNoGrid;
    const AxisGridType highMinor = high ? high->GetMinorGridType() : kNoGrid;
    // The major grids are off while the labels are drawn, since the lines were drawn above. The
    // types are saved first and put back after the loop.
    low->SetAxisGridType(kNoGrid, lowMinor);
    if (high) high->SetAxisGridType(kNoGrid, highMinor);
    port->SetPortTemporarilyIntoLinearMode();
    for (long p = 0; p < n; p++) {
        char written[256] = {0};
        const char* label = CategoryLabel(context, f, p, low, written, sizeof written);
        // An empty label leaves its place blank without moving the others, because the position
        // comes from p.
        if (!label || !label[0]) continue;
        if (acrossX)
            context.services.DrawCategoryXLabel(port, at[static_cast<size_t>(p)], const_cast<char*>(label), p, lowReach,
                                                highReach);
        else
            context.services.DrawCategoryYLabel(port, at[static_cast<size_t>(p)], const_cast<char*>(label), p, lowReach,
                                                highReach);
    }
    port->SwitchOffTeporaryLinearMode();
    low->SetAxisGridType(lowGrid, lowMinor);
    if (high) high->SetAxisGridType(highGrid, highMinor);
}

// Strips labels, titles, ticks and grids from both category axes so that they can be drawn bare,
// remembering the settings for Restore. A missing axis is skipped and its entry stays empty.
BareCategoryAxes::BareCategoryAxes(AxisProperty* axes, bool acrossX)
{
    if (!axes) return;
    AxisPropertyItem* items[2] = {acrossX ? axes->GetLowerXAxis() : axes->GetLeftYAxis(),
                                  acrossX ? axes->GetUpperXAxis() : axes->GetRightYAxis()};
    for (int a = 0; a < 2; a++) {
        AxisPropertyItem* item = items[a];
        if (!item) continue;
        // The states must be read before the setters below overwrite them.
        kept[a] = {item, item->GetLabelState(), item->GetTitleState(), item->GetMajorTickType(),
                   item->GetMajorGridType()};
        item->SetLabelState(0);
        item->SetTitleState(0);
        item->SetAxisGridType(kNoGrid, kNoGrid);
        item->SetAxisTickType(kNoTicks, kNoTicks);
    }
}

void BareCategoryAxes::Restore()
{
    for (Kept& k : kept)
        if (k.item) {
            k.item->SetLabelState(k.label);
            k.item->SetTitleState(k.title);
            k.item->SetAxisTickType(static_cast<AxisTickType>(k.majorTick), kNoTicks);
            k.item->SetAxisGridType(static_cast<AxisGridType>(k.majorGrid), kNoGrid);
            // Forgetting the item makes a second call do nothing, so it cannot overwrite settings
            // changed since the first.
            k.item = nullptr;
        }
}

void TitleTheCategoryAxesWithObjectNames(AxisProperty* axes, bool acrossX)
{
    if (!axes) return;
    for (AxisPropertyItem* item : {acrossX ? axes->GetLowerXAxis() : axes->GetLeftYAxis(),
                                   acrossX ? axes->GetUpperXAxis() : axes->GetRightYAxis()}) {
        char title[] = "Object Name";
        // A title the user wrote is left alone.
        if (item && !item->IsTitleDefinedByUser()) item->SetAxisTitle(title);
    }
}

// Draws the points and line of each series in category order. The style slot counts from 0
// whatever "first" is: with first = 2, array 2 uses slot 0. Slots repeat after 256 series.
void DrawTheCategorySeries(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                           const SeriesPassInput& in, const CategorySeriesTables& t, const RGBColor* colours,
                           long first, long count, const std::vector<double>& at, bool acrossX, bool breaks)
{
    double** arrays = f.data->GetDefinedDFPArrays();
    const long n = f.categories;
    for (long s = 0; s < count; s++) {
        const int slot = static_cast<int>(s % 256);
        const int lineType = t.type[slot];
        const RGBColor colour = colours[slot];
        port->PenThickness(t.width[slot], t.width[slot]);
        port->RGBForeColor(&colour);
        port->RGBTextColor(&colour);
        const double* values = arrays[first + s];
        ThinnedPolyline line(port, SeriesDashMask(context, lineType));
        for (long p = 0; p < n; p++) {
            const double c = at[static_cast<size_t>(p)];
            const double value = values[f.order[static_cast<size_t>(p)]];
            // Called before the line and missing-value tests, so a series without a line, or a
            // category without a value, still passes through the point routine under its own p.
            PlotTheSeriesPoint(in, acrossX ? c : value, acrossX ? value : c, p);
            if (lineType == kNoSeriesLine) continue;
            if (value != UNDEFINED_VALUE) {
                if (acrossX)
                    line.Add(c, value);
                else
                    line.Add(value, c);
            } else if (breaks) {
                // Ends the current piece, so 3, missing, 5 leaves a gap. Without breaks the
                // missing value is passed over and 3 is joined straight to 5.
                line.Stroke();
            }
        }
    }
}

// Each bar is placed at its point's position, and points without a value are skipped. The
// variables list is counted from 0, so it needs count entries, while s remains the array number.
void DrawTheCategoryErrorBars(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                              const long* variables, long first, long count, const std::vector<double>& at,
                              bool acrossX, Rect* clip)
{
    double** arrays = f.data->GetDefinedDFPArrays();
    for (long p = 0; p < f.categories; p++) {
        const int32_t o = f.order[static_cast<size_t>(p)];
        const double c = at[static_cast<size_t>(p)];
        for (long s = first; s < first + count; s++) {
            const double value = arrays[s][o];
            if (value == UNDEFINED_VALUE) continue;
            // Passes o rather than p, because the arrays handed over with it are in data order.
            context.services.DrawErrorBars(acrossX ? c : value, acrossX ? value : c, s, variables[s - first],
                                           acrossX ? 0 : 1, f.data.get(), port, clip, o);
        }
    }
}
