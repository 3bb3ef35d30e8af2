// N-way descriptive and frequency tables in two-dimensional slices.
#include "statistics/anova/slices/NWaySlices.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both arrays are indexed by statistic number minus one, so their order must match the cases of
// SliceStatistic. The short labels head the table columns and the long ones name the check boxes:
// box 3 gives statistic 4, headed "Std. Dev.".
const char* const kSliceLabels[9] = {"Mean", "Median", "Var.", "Std. Dev.", "Std. Err.", "Skew.", "Min.", "Max.", "Sum"};
const char* const kStatisticBoxes[9] = {"Mean",    "Median",  "Variance", "Standard Deviation", "Standard Error",
                                        "Skewness", "Minimum", "Maximum",  "Sum"};

// Statistic runs from 1 to 9. Any number without a case of its own falls through to the sum, so
// callers must check the range first, as CreateMeanTable does.
double SliceStatistic(long statistic, std::vector<double>& v)
{
    // An empty cell has no statistic, so no calculation is called with a count of zero.
    if (v.empty()) return UNDEFINED_VALUE;
    double* x = v.data();
    const long n = (long)v.size();
    switch (statistic) {
    case 1: return CalculateMean(x, n);
    case 2: return CalculateMedian(x, n);
    case 3: return CalculateVariance(x, n);
    case 4: return CalculateStandardDeviation(x, n);
    case 5: return CalculateStandardError(x, n);
    case 6: return CalculateSkewness(x, n);
    case 7: return CalculateMin(x, n);
    case 8: return CalculateMax(x, n);
    default: return CalculateSum(x, n);
    }
}

// The slice table's frame: title, slice description, headings and row names; the index
// of the first data row, or -1 when the table cannot be made.
long SliceFrame(BXTableObjects* t, Category_Lists_Optional_DependentEtc_And_OptionalSubject* d, const long* levels,
                long sliceVariables, const std::string& title, const char* label)
{
    const long R = d->GetNumberOfCategoriesIn(0), K = d->GetNumberOfCategoriesIn(1);
    const long slice = sliceVariables > 0 ? 1 : 0;
    // Column 0 holds the row names, columns 1 to 2K an n and value pair per column category, 2K +
    // 1 a narrow gap, and the last two the row margin. With R = 3 and K = 2 that is 8 columns and
    // 11 rows, or 12 rows when a slice line is present.
    const long columns = 2 * K + 4, rows = R + 8 + slice;
    if (!ShapeStatisticsResultTable(t, 50, 12, columns, rows)) return -1;
    SetStatisticsColumnWidths(t, {{0, 80}, {2 * K + 1, 2}});
    // A null name becomes an empty string, since building a std::string from a null pointer is
    // undefined.
    auto name = [&](long v, long c) {
        const char* text = d->GetPointerToCategoryName(v, c);
        return std::string(text ? text : "");
    };
    auto variable = [&](long v) {
        const char* text = d->GetPointerToCategoricalVariableName(v);
        return std::string(text ? text : "");
    };
    // One merged cell each: the run ends at its last column, so neighbours stay apart.
    auto straddle = [&](long first, long last, long row) {
        // Cells still selected from earlier work would join the merge, so the selection is cleared
        // before the run is picked and again after it.
        t->UnSelectAll();
        t->SetCellTextJustification(first, row, kTableJustifyCentre);   // before: it keeps the straddle
        for (long c = first; c <= last; ++c) t->SelectCell(c, row);
        t->StraddleThisAndSelectedCells(first, row, 1);
        t->UnSelectAll();
    };
    auto noDividers = [&](long row) {
        for (long c = 0; c < columns; ++c) t->SetColumnDividerOnOff(c, row, 0);
    };
    t->SetCellContent(0, 0, title.c_str());
    t->SetCellFontStyle(0, 0, kBXBold);
    noDividers(0);
    if (slice) {
        std::string description;
        // Variables 0 and 1 span the table itself, so slice variable s is design variable 2 + s
        // and levels[s] is its category. One slice variable gives a line such as "Year = 2021".
        for (long s = 0; s < sliceVariables; ++s) {
            if (s) description += " , ";
            description += variable(2 + s) + " = " + name(2 + s, levels[s]);
        }
        t->SetCellContent(0, 1, description.c_str());
        for (long c = 0; c < columns; ++c) t->SetCellFontStyle(c, 1, kBXBold);
        noDividers(1);
    }
    // Every later row is counted from top, which is 1 without a slice line and 2 with one. From
    // there follow a thin row, three heading rows, another thin row, the R data rows, a thin row
    // and the column margin.
    const long top = slice + 1;
    t->SetRowHeight(top, 2);
    noDividers(top);
    straddle(1, 2 * K, top + 1);
    t->SetCellContent(1, top + 1, variable(1).c_str());
    for (long k = 0; k < K; ++k) {
        straddle(2 * k + 1, 2 * k + 2, top + 2);
        t->SetCellContent(2 * k + 1, top + 2, name(1, k).c_str());
    }
    straddle(2 * K + 2, 2 * K + 3, top + 2);
    t->SetCellContent(2 * K + 2, top + 2, "Row");
    t->SetCellContent(0, top + 3, variable(0).c_str());
    // The extra pass with k equal to K heads the row margin, which sits one column further right
    // because of the gap. With K = 2 the pairs start at columns 1, 3 and 6.
    for (long k = 0; k <= K; ++k) {
        const long c = k < K ? 2 * k + 1 : 2 * K + 2;
        t->SetCellContent(c, top + 3, "n");
        t->SetCellContent(c + 1, top + 3, label);
        t->SetCellFontStyle(c, top + 3, kBXItalic);
        t->SetCellFontStyle(c + 1, top + 3, kBXItalic);
    }
    t->SetRowHeight(top + 4, 2);
    noDividers(top + 4);
    for (long j = 0; j < R; ++j) t->SetCellContent(0, top + 5 + j, name(0, j).c_str());
    t->SetRowHeight(top + 5 + R, 2);
    noDividers(top + 5 + R);
    t->SetCellContent(0, top + 6 + R, "Column");
    for (long r = top; r <= top + 5 + R; ++r) t->SetRowDividerOnOff(2 * K + 1, r, 0);
    // This is 6 without a slice line and 7 with one. SliceFinish relies on that difference, and
    // the callers put the column margin R + 1 rows below it, past the thin row.
    return top + 5;
}

// Runs after the cells are filled. It must leave the merged heading rows alone, so its centring
// starts at the row of "n" headings, two above the data.
void SliceFinish(BXTableObjects* t, long firstData)
{
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    // The merged heading cells (rows firstData - 4 and - 3) are centred as they were made.
    for (long r = firstData - 2; r < t->GetNumRows(); ++r)
        for (long c = 1; c < t->GetNumColumns(); ++c) t->SetCellTextJustification(c, r, kTableJustifyCentre);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    // A first data row of 7 means row 1 holds the slice description, which is placed like the
    // title. Otherwise row 1 is the thin separator.
    if (firstData == 7) t->SetCellTextJustification(0, 1, kTableJustifyTableCentre);
}

// The objects of the slice by (row, column) cell; a value per object (the dependent, or 0
// for the frequency tables).
std::vector<std::vector<std::vector<double>>> SliceCells(Category_Lists_Optional_DependentEtc_And_OptionalSubject* d,
                                                         const long* levels, long sliceVariables)
{
    const long R = d->GetNumberOfCategoriesIn(0), K = d->GetNumberOfCategoriesIn(1);
    std::vector<std::vector<std::vector<double>>> cells((size_t)R, std::vector<std::vector<double>>((size_t)K));
    std::vector<long> indices((size_t)d->GetNumberOfCategoricalVariables());
    // At least one element, starting at zero, so that y[0] can be read below even when the design
    // has no dependent variable. Nothing writes to it in that case, and each object adds a 0 that
    // matters only for the cell's size.
    std::vector<double> y((size_t)std::max(1L, d->GetNumberOfDependentVariables()), 0.0);
    for (long j = 0; j < d->GetNumberOfObjects(); ++j) {
        d->FillInIndicesAndDependentsAndCovariatesForObject(j, indices.data(),
                                                            d->GetNumberOfDependentVariables() ? y.data() : nullptr, nullptr);
        bool inSlice = true;
        // With no slice variables the loop body never runs, so the null levels pointer is not read
        // and every object belongs to the slice.
        for (long s = 0; s < sliceVariables && inSlice; ++s) inSlice = indices[(size_t)(2 + s)] == levels[s];
        if (!inSlice) continue;
        const long r = indices[0], c = indices[1];
        // An object whose row or column index lies outside the categories is signalled with a beep
        // and left out, so it enters no count and no margin.
        if (r < 0 || r >= R || c < 0 || c >= K) {
            Core_Sys_Beep(100);
            continue;
        }
        cells[(size_t)r][(size_t)c].push_back(y[0]);
    }
    return cells;
}

// Every slice in order (the first slice variable fastest), after the question above 20
// slices (tablesPerSlice tables each).
template <class Make>
void ForEachSlice(Category_Lists_Optional_DependentEtc_And_OptionalSubject* d, long tablesPerSlice, Make make)
{
    const long G = d->GetNumberOfCategoricalVariables(), S = G - 2;
    // Two grouping variables need no slicing: make is called once with null levels and a count of
    // zero, and no question is asked.
    if (G < 3) return make(nullptr, 0L);
    long long slices = 1;
    for (long v = 2; v < G; ++v) {
        // A variable without categories counts as one, which keeps the product above zero. The cap
        // after each step stops the product from growing without limit over many variables.
        slices *= std::max(1L, d->GetNumberOfCategoriesIn(v));
        if (slices > INT32_MAX) slices = INT32_MAX;
    }
    // The limit applies to slices, not tables: 20 slices with nine statistics go ahead unasked,
    // while 21 slices with three statistics ask about 63 tables. Declining returns before any
    // table is made.
    if (slices > 20) {
        const std::string message = "The total number of tables that will be generated is: " +
                                    std::to_string((long long)tablesPerSlice * slices) + " tables !";
        if (!ShallWeProceedWithThisOperation(message.c_str(), "Do you want to proceed with this operation")) return;
    }
    std::vector<long> levels((size_t)S);
    for (long long i = 0; i < slices; ++i) {
        // The slice number is read as a mixed-radix number whose lowest digit is the first slice
        // variable. With 2 and 3 categories, i = 3 gives levels 1 and 1, and i = 4 gives 0 and 2.
        // The minimum of one must match the product above, and also prevents a division by zero.
        long long radix = 1;
        for (long s = 0; s < S; ++s) {
            const long c = std::max(1L, d->GetNumberOfCategoriesIn(2 + s));
            levels[(size_t)s] = (long)((i / radix) % c);
            radix *= c;
        }
        make(levels.data(), S);
    }
}

// Fixes two decimals, so 5 of 12 reads 41.67. The result goes into the cell as text, which keeps
// trailing zeros such as 50.00.
std::string SlicePercent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return LocalizedDecPointReplace(text);
}

} // namespace

Statistics_N_Way_Mean::Statistics_N_Way_Mean(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_N_Way_Mean")
{
}

int Statistics_N_Way_Mean::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Grouping Variables >= 2", 9}})) return 0;
    // The box index is the statistic number minus one, which Execute relies on when it reads the
    // boxes back. Only the mean starts out checked.
    for (int i = 0; i < 9; ++i)
        if (!InstallCheck(i, kStatisticBoxes[i], i == 0)) return 0;
    char group[] = "Select Statistics:";
    parent->CheckboxLayout(group, 0, 0, 8, 3);
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_N_Way_Mean::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Rows and columns each need a grouping variable, hence at least two. Item 0 is a valid
    // response, so the test is against zero and not for a nonzero value.
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && SelectedVariableCount(1) >= 2;
}

void Statistics_N_Way_Mean::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    const long response = FirstSelectedVariable(0);
    std::vector<long> statistics;
    for (int i = 0; i < 9; ++i)
        if (parent->GetControlValueForControlType(2, i)) statistics.push_back(i + 1);
    long count = 0;
    // The selection array is owned here and released with delete[] on every return path.
    std::unique_ptr<long[]> grouping(parent->GetSelectionListForVariableList(1, &count));
    if (response < 0 || !grouping || count < 1) return;
    long dependent[1] = {response};
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(dependent, 1, nullptr, 0, grouping.get(),
                                                                          count, -1));
    if (!design || design->GetNumberOfCategoricalVariables() < 2) return;
    // The statistics loop runs inside the slice loop, so all tables of one slice come out
    // together. With two statistics and the years as slices, the first two tables are 2021 and the
    // next two 2022.
    ForEachSlice(design.get(), (long)statistics.size(), [&](long* levels, long s) {
        for (long statistic : statistics) CreateMeanTable(design.get(), levels, s, statistic);
    });
}

// Builds one table from the raw values of the slice. The margins pool the values themselves and do
// not combine cell results, as a median or a variance could not be recovered from those. For corn
// 5, 11, 12 and rye 2, 8 the row mean is 38 / 5 = 7.6, not the 7.17 that averaging the two cell
// means would give.
void Statistics_N_Way_Mean::CreateMeanTable(Category_Lists_Optional_DependentEtc_And_OptionalSubject* d, long* levels,
                                            long sliceVariables, long statistic)
{
    if (!d || statistic < 1 || statistic > 9) return;
    int ok = 0;
    auto table = std::make_unique<BXTableObjects>(&ok);
    if (!ok) return;
    BXTableObjects* t = table.get();
    const char* response = d->GetPointerToDependentVariableName(0);
    const long first = SliceFrame(t, d, levels, sliceVariables,
                                  std::string("Dependent Variable: ") + (response ? response : ""),
                                  kSliceLabels[statistic - 1]);
    if (first < 0) return;
    const long R = d->GetNumberOfCategoriesIn(0), K = d->GetNumberOfCategoriesIn(1);
    auto cells = SliceCells(d, levels, sliceVariables);
    // The count is written even when it is 0, while the statistic beside it stays blank for an
    // empty cell.
    auto write = [&](long column, long row, std::vector<double>& values) {
        t->SetCellContent(column, row, (double)values.size());
        if (!values.empty()) t->SetCellContent(column + 1, row, SliceStatistic(statistic, values));
    };
    std::vector<double> all;
    std::vector<std::vector<double>> byColumn((size_t)K);
    for (long j = 0; j < R; ++j) {
        std::vector<double> row;
        for (long k = 0; k < K; ++k) {
            auto& v = cells[(size_t)j][(size_t)k];
            write(2 * k + 1, first + j, v);
            row.insert(row.end(), v.begin(), v.end());
            byColumn[(size_t)k].insert(byColumn[(size_t)k].end(), v.begin(), v.end());
        }
        write(2 * K + 2, first + j, row);
        all.insert(all.end(), row.begin(), row.end());
    }
    for (long k = 0; k < K; ++k) write(2 * k + 1, first + R + 1, byColumn[(size_t)k]);
    write(2 * K + 2, first + R + 1, all);
    SliceFinish(t, first);
    // Ownership leaves the unique_ptr here, so the table must not be used afterwards. The earlier
    // returns still delete it.
    SendStatisticsTableToViewer(parent, table.release());
}

Statistics_N_Way_Cat_Frequency_Tables::Statistics_N_Way_Cat_Frequency_Tables(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_N_Way_Cat_Frequency_Tables")
{
}

int Statistics_N_Way_Cat_Frequency_Tables::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowser(0, "Required >= 2 Categorical", 9) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Statistics_N_Way_Cat_Frequency_Tables::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return parent && SelectedVariableCount(0) >= 2;
}

void Statistics_N_Way_Cat_Frequency_Tables::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long count = 0;
    std::unique_ptr<long[]> variables(parent->GetSelectionListForVariableList(0, &count));
    if (!variables || count < 1) return;
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(nullptr, 0, nullptr, 0, variables.get(),
                                                                          count, -1));
    // No design: no row with every grouping, or none left by the filter.
    if (!design) return SayNoDefinedSamples();
    if (design->GetNumberOfCategoricalVariables() < 2) return;
    // One table per slice, so the number in the question equals the number of slices.
    ForEachSlice(design.get(), 1, [&](long* levels, long s) { CreateFrequencyTable(design.get(), levels, s); });
}

// Three different bases are used for the percentages: a cell is a share of its column, a margin is
// a share of the slice total, and the bottom right corner is the slice's share of all objects in
// the design. All counts are summed first because each percentage needs a finished total.
void Statistics_N_Way_Cat_Frequency_Tables::CreateFrequencyTable(
    Category_Lists_Optional_DependentEtc_And_OptionalSubject* d, long* levels, long sliceVariables)
{
    if (!d) return;
    int ok = 0;
    auto table = std::make_unique<BXTableObjects>(&ok);
    if (!ok) return;
    BXTableObjects* t = table.get();
    const long first = SliceFrame(t, d, levels, sliceVariables, "Frequency Summary Table", "%");
    if (first < 0) return;
    const long R = d->GetNumberOfCategoriesIn(0), K = d->GetNumberOfCategoriesIn(1);
    const auto cells = SliceCells(d, levels, sliceVariables);
    std::vector<double> columnTotals((size_t)K, 0), rowTotals((size_t)R, 0);
    double total = 0;
    for (long j = 0; j < R; ++j)
        for (long k = 0; k < K; ++k) {
            const double n = (double)cells[(size_t)j][(size_t)k].size();
            columnTotals[(size_t)k] += n;
            rowTotals[(size_t)j] += n;
            total += n;
        }
    for (long j = 0; j < R; ++j) {
        for (long k = 0; k < K; ++k) t->SetCellContent(2 * k + 1, first + j, (double)cells[(size_t)j][(size_t)k].size());
        t->SetCellContent(2 * K + 2, first + j, rowTotals[(size_t)j]);
        // An empty slice has a total of 0, and the test avoids dividing by it; the cell then reads
        // 0.00.
        t->SetCellContent(2 * K + 3, first + j, SlicePercent(total > 0 ? 100 * rowTotals[(size_t)j] / total : 0).c_str());
    }
    const long last = first + R + 1;
    for (long k = 0; k < K; ++k) {
        const double c = columnTotals[(size_t)k];
        // Corn counts of 3, 1 and 2 give 50.00, 16.67 and 33.33 down the column. A column without
        // objects shows a plain "0" in its cells, though its margin below reads 0.00.
        for (long j = 0; j < R; ++j)
            t->SetCellContent(2 * k + 2, first + j,
                              c > 0 ? SlicePercent(100 * (double)cells[(size_t)j][(size_t)k].size() / c).c_str() : "0");
        t->SetCellContent(2 * k + 1, last, c);
        t->SetCellContent(2 * k + 2, last, SlicePercent(total > 0 ? 100 * c / total : 0).c_str());
    }
    t->SetCellContent(2 * K + 2, last, total);
    // Objects of other slices count here too, so the corner reaches 100 only when the table holds
    // every object: a year with 2 of 12 gives 16.6667. It is passed as a number, not through
    // SlicePercent, and so is not cut to two decimals.
    const double everything = (double)d->GetNumberOfObjects();
    t->SetCellContent(2 * K + 3, last, everything > 0 ? 100 * total / everything : 0.0);
    SliceFinish(t, first);
    SendStatisticsTableToViewer(parent, table.release());
}
