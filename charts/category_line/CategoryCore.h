#pragma once
// The categories of the category line charts: each kept object of the chart's data view is
// one category, placed in a pixel slot along the category axis, labelled with its object
// name, its text or its formatted category value, and ordered by data order or a sort
// variable. The single- and double-axis category charts both compose these pieces.
//
// Slots: the category axis's pixel span is shared out in whole pixels so that every
// category gets a slot of the same width (neighbours share a boundary pixel) and the spare
// pixels are spread evenly; display position 0 always sits at the category minimum's end.
// A category's points, grid line, label and error bars stand at its slot's centre pixel.
//
// Hit entries: one per series and category, series-major; the item position of an entry is
// the category's display position, and the pass input's per-row tables (object, row index,
// name) are laid out in display order, so every pass reads an entry's object from the entry
// itself.
#include "charts/common/SeriesChartPasses.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct ChartContext;
class DefinedDataArrays;
class GraphicsPort;
class AxisProperty;
class AxisPropertyItem;
class ShortXYVectorWithDataPointer;
struct ObjectParameters;
enum class ChartOutput;

inline constexpr long kMostCategories = 1000;

// ---- slots

struct CategorySlot {
    int start = 0, end = 0;
    int Centre() const { return start + static_cast<int>((end - start) * 0.5); }
};
// The slots of n categories between the device coordinates of the category minimum (from)
// and maximum (to); false (no slots) when the span is 0 or there are no categories.
bool CategorySlotsAlong(int from, int to, long n, std::vector<CategorySlot>* slots);

// ---- the seven series tables of one form

struct CategorySeriesTables {
    uint8_t* width = nullptr;
    uint8_t* type = nullptr;
    uint8_t* shown = nullptr;
    int8_t* size = nullptr;
    int16_t* number = nullptr;
    RGBColor* line = nullptr;
    RGBColor* marker = nullptr;
    SeriesLookTables Look() const { return {width, type, shown, size, number, marker}; }
};
// The scatter form's set (charts 97 and 98) or the line form's (99 and 100).
CategorySeriesTables CategoryTablesOf(ChartContext& context, bool lineForm);

// The seven tables copied on entry and put back on every exit.
class CategoryTablesBackup {
public:
    explicit CategoryTablesBackup(const CategorySeriesTables& tables);
    ~CategoryTablesBackup();
    CategoryTablesBackup(const CategoryTablesBackup&) = delete;
    CategoryTablesBackup& operator=(const CategoryTablesBackup&) = delete;

private:
    CategorySeriesTables t;
    uint8_t width[256], type[256], shown[256];
    int8_t size[256];
    int16_t number[256];
    RGBColor line[256], marker[256];
};

// ---- formation

// What the palette and the picks ask of the categories.
struct CategoryRequest {
    int32_t categoryVariable = -1;   // the label variable (YVariable)
    int32_t sortVariable = -1;       // ZVariable
    bool objectNames = false;        // check box 0
    bool sorting = false;            // check box 1
    // Objects with an empty name (object names) or an empty text (a text category) make
    // no category; else every kept object does.
    bool nonEmptyOnly = false;
};

// The categories of one drawing and the arrays they come from.
struct CategoryFormation {
    std::unique_ptr<DefinedDataArrays> data;
    long series = 0;                 // arrays 0 .. series-1
    long categories = 0;             // N
    long categoryArray = -1;         // the numeric category variable's array, or -1
    long sortArray = -1;             // the numeric sort variable's array, or -1
    bool objectNames = false, textCategory = false;
    int32_t categoryVariable = -1;
    // Display position p shows object position order[p].
    std::vector<int32_t> order;
    // Per display position: the object's record, its data-view row and its defined name.
    std::vector<ObjectParameters*> objects;
    std::vector<int32_t> rows;
    std::vector<char*> names;
    CategoryFormation();
    ~CategoryFormation();
    CategoryFormation(const CategoryFormation&) = delete;
    CategoryFormation& operator=(const CategoryFormation&) = delete;
};

// The series variables (in their list order) with the category and sort variables the
// request needs, the data arrays in mode 227 (every active, unfiltered object; with a
// numeric category variable only those holding a value) and the category order. On screen
// a refusal posts its pane condition: too many categories 28, none 1. False: nothing to draw.
bool FormTheCategories(ChartContext& context, GraphicsPort* port, const std::vector<int32_t>& seriesVariables,
                       const CategoryRequest& request, CategoryFormation* out);

// The value range over the series arrays [first, first + count) at the kept categories;
// false when no category has a value in any of them.
bool CategoryValuesExist(const CategoryFormation& f, long first, long count);

// The category axis of n categories: 0 .. n + 1 with the automatic axis's step (its
// minimum may move below 0), and its logarithmic candidates.
struct CategoryRange {
    double min = 0, max = 1, step = 1, logMin = 0, logMax = 0;
};
CategoryRange CategoryRangeOf(long n);

// The label of display position p (object name, text value or the value formatted by the
// axis item); null when there is none. `buffer` holds a formatted number.
const char* CategoryLabel(ChartContext& context, const CategoryFormation& f, long p, AxisPropertyItem* format,
                          char* buffer, size_t size);

// The pass input over the display-ordered tables of the formation.
void FillTheCategoryPassInput(SeriesPassInput* in, GraphicsPort* port, ShortXYVectorWithDataPointer* hits,
                              CategoryFormation* f, long series);

// The world coordinate of each slot's centre along the category axis (x across X, y
// across Y), in display order; false when the axis has no pixel span.
bool CategoryPositions(GraphicsPort* port, bool acrossX, double catMin, double catMax, double valMin, double valMax,
                       long n, std::vector<double>* at);

// The grid line at each category (the category axis item's major grid, two or more
// categories), from value minimum to maximum, and each category's tick and label on both
// category axes with the label extents widened for the titles; the category axes' own grid
// types are off during the label calls.
void DrawTheCategoryGridAndLabels(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                                  AxisProperty* axes, bool acrossX, const std::vector<double>& at, double valMin,
                                  double valMax, double* lowReach, double* highReach);

// The category axes drawn bare while the axes are drawn: labels, titles, ticks and grids
// off; their ticks, grid lines, labels and titles come per category. Restore puts back the
// label and title states, major ticks and major grids, leaving minor ticks and grids off.
class BareCategoryAxes {
public:
    BareCategoryAxes(AxisProperty* axes, bool acrossX);
    ~BareCategoryAxes() { Restore(); }
    BareCategoryAxes(const BareCategoryAxes&) = delete;
    BareCategoryAxes& operator=(const BareCategoryAxes&) = delete;
    void Restore();

private:
    struct Kept {
        AxisPropertyItem* item = nullptr;
        int label = 0, title = 0, majorTick = 0, majorGrid = 0;
    } kept[2];
};

// The "Object Name" title on both category axes, where the user set none.
void TitleTheCategoryAxesWithObjectNames(AxisProperty* axes, bool acrossX);

// The lines and hit entries of series arrays [first, first + count) of the formation, in
// the current world: per series its colour (colours at the series' slot) and pen, for each
// category its point into the hit list (off the chart where the value is missing) and its
// polyline, broken at missing values with breaks. Series slots count from 0 within the set.
void DrawTheCategorySeries(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                           const SeriesPassInput& in, const CategorySeriesTables& tables, const RGBColor* colours,
                           long first, long count, const std::vector<double>& at, bool acrossX, bool breaks);

// The error bars of series arrays [first, first + count) at each category with a value,
// statistics column first + s, along the value axis.
void DrawTheCategoryErrorBars(ChartContext& context, GraphicsPort* port, const CategoryFormation& f,
                              const long* variables, long first, long count, const std::vector<double>& at,
                              bool acrossX, Rect* clip);
