// Descriptive statistics of the selected variables, each over its own defined values.
#include "statistics/methods/descriptive/DescriptiveStatistics.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/stats/QuantileOrder.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The check boxes 0 to 9, both label tables and the enum share one numbering, so a statistic added
// or moved must change in all of them together. Check box 10 is the table layout and lies outside
// this count.
constexpr int kDescriptiveStatistics = 10;
const char* const kDescriptiveChecks[kDescriptiveStatistics] = {"Mean",     "Median",   "Variance", "Std. Dev.", "Std. Err.",
                                                                "Skewness", "Minimum",  "Maximum",  "Sum",       "N"};
// These heads carry a colon because they stand to the left of their values; when the statistics
// run as columns the plain check box labels are used instead.
const char* const kDescriptiveRowHeads[kDescriptiveStatistics] = {"Mean:",     "Median:",  "Variance:", "Std. Dev.:",
                                                                  "Std. Err.:", "Skewness:", "Minimum:",  "Maximum:",
                                                                  "Sum:",       "N:"};
// Each value is at once the index into the label tables, the check box number and the index into
// the position array.
enum DescriptiveStatistic { kDMean, kDMedian, kDVariance, kDSd, kDSe, kDSkewness, kDMin, kDMax, kDSum, kDN };

} // namespace

Descriptive_STAT_1::Descriptive_STAT_1(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Descriptive_STAT_1")
{
}

Descriptive_STAT_1::Descriptive_STAT_1(BaseWindow* palette, long number, const char* className)
    : CataloguedStatisticsMethod(palette, number, className)
{
}

void Descriptive_STAT_1::Insert(const char* text)
{
    // Without a palette the text is dropped silently. The length is passed separately, and the
    // cast only satisfies the char* parameter.
    if (parent) parent->InsertTextInResultBox(const_cast<char*>(text), (long)std::strlen(text));
}

int Descriptive_STAT_1::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // Browser 0 must exist before anything else is installed; Execute reads its selection back
    // under that same number.
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9)) return 0;
    return InstallTheStatisticsChecks();
}

int Descriptive_STAT_1::InstallTheStatisticsChecks()
{
    // The loop index becomes the check box number, which CheckedStatistics later reads back. The
    // first failure ends the installation with 0.
    for (int i = 0; i < kDescriptiveStatistics; ++i)
        if (!InstallCheck(i, kDescriptiveChecks[i], 1)) return 0;
    char select[] = "Select Statistics:", layout[] = "Table Layout:";
    parent->CheckboxLayout(select, 0, 0, 9, 5);
    // Number 10 follows the last statistic, so loops up to kDescriptiveStatistics never count the
    // layout box as a statistic.
    if (!InstallCheck(10, "Display the Results Column-wise", 0)) return 0;
    parent->CheckboxLayout(layout, 1, 10, 10, 1);
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

int Descriptive_STAT_1::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Only the ten statistics are looked at, so ticking the column-wise box alone does not enable
    // Compute.
    bool any = false;
    for (int i = 0; i < kDescriptiveStatistics; ++i) any = any || parent->GetControlValueForControlType(2, i);
    return any && SelectedVariableCount(0) >= 1;
}

void Descriptive_STAT_1::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    // With no statistic checked the method ends without a message, whereas a missing variable
    // selection is reported below.
    if (!CheckedStatistics(nullptr)) return;
    long K = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &K);
    if (!list || K < 1) {
        Insert("Insufficient Selections\r");
        Insert("\r");
        return;
    }
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), K, 0);
    if (!data) return;
    // The names are borrowed pointers in the order of the selection, so names[i] belongs to array
    // i of the fetched data.
    std::vector<const char*> names((size_t)K);
    for (long i = 0; i < K; ++i) names[(size_t)i] = view->GetPointerToVariableName(list[i]);
    SendTheStatisticsTable(data.get(), names);
}

// Numbers the checked statistics consecutively in enum order. With only Median, Std. Dev. and N
// checked, position becomes 0,1,0,2,0,0,0,0,0,3 and the result is 3. Needs a palette, as parent is
// used untested.
long Descriptive_STAT_1::CheckedStatistics(long* position)
{
    long L = 0;
    for (int i = 0; i < kDescriptiveStatistics; ++i) {
        const long at = parent->GetControlValueForControlType(2, i) ? ++L : 0;
        if (position) position[i] = at;
    }
    return L;
}

void Descriptive_STAT_1::SendTheStatisticsTable(DefinedDataArrays* data, const std::vector<const char*>& names)
{
    // Place 0 means unchecked, and it is also the row or column of the heads, so a place must be
    // tested before it is used as a cell address.
    long position[kDescriptiveStatistics];
    const long L = CheckedStatistics(position);
    const long K = (long)names.size();
    if (L == 0 || K < 1) return;
    const long rows = data->GetNumberOfDefinedObjects();
    if (rows < 1) {
        Insert("No Defined Samples\r");
        Insert("\r");
        return;
    }
    // A variable (or group) with no defined value keeps its place in the table with N 0 and
    // empty cells, so that the rest are still shown; with no value anywhere there is nothing to show.
    if (!data->CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(0)) {
        Insert("No Defined Samples\r");
        Insert("\r");
        return;
    }
    // Marks the variables with at least one defined value; the scan stops at the first one found,
    // and a null array counts as none. put relies on this to leave the cells of the others empty.
    std::vector<bool> anyDefined((size_t)K, false);
    for (long i = 0; i < K; ++i)
        for (long j = 0; data->GetDefinedDFPArrays()[i] && j < rows && !anyDefined[(size_t)i]; ++j)
            anyDefined[(size_t)i] = IsDefinedArrayValue(data->GetDefinedDFPArrays()[i][j]);
    const bool columnWise = parent->GetControlValueForControlType(2, 10) != 0;

    // One extra row and column hold the heads. With 4 statistics of 3 variables the column-wise
    // table has 5 columns and 4 rows, the other 4 columns and 5 rows.
    auto table = columnWise ? NewStatisticsResultTable(50, 12, L + 1, K + 1) : NewStatisticsResultTable(60, 12, K + 1, L + 1);
    if (!table) return;
    BXTableObjects* t = table.get();
    // (statistic, variable) to the table's cell.
    auto at = [columnWise, &position](int statistic, long variable, long* column, long* row) {
        *column = columnWise ? position[statistic] : variable + 1;
        *row = columnWise ? variable + 1 : position[statistic];
    };
    // Every statistic except N is written through here. An unchecked statistic would otherwise
    // land on the heads at place 0, and an undefined or infinite value leaves its cell empty.
    auto put = [&](int statistic, long variable, double value) {
        if (!position[statistic] || !anyDefined[(size_t)variable] || value == UNDEFINED_VALUE || !std::isfinite(value))
            return;
        long column = 0, row = 0;
        at(statistic, variable, &column, &row);
        t->SetCellContent(column, row, value);
    };
    for (long i = 0; i < K; ++i) {
        const char* name = names[(size_t)i];
        const long column = columnWise ? 0 : i + 1, row = columnWise ? i + 1 : 0;
        // A null name skips only the text; the cell still gets its style and the column its width.
        if (name) t->SetCellContent(column, row, name);
        t->SetCellFontStyle(column, row, kBXBold);
        if (!columnWise) t->SetColumnWidth(i + 1, 80);
    }
    if (columnWise) t->SetColumnWidth(0, 80);
    for (int s = 0; s < kDescriptiveStatistics; ++s) {
        if (!position[s]) continue;
        const long column = columnWise ? position[s] : 0, row = columnWise ? 0 : position[s];
        t->SetCellContent(column, row, columnWise ? kDescriptiveChecks[s] : kDescriptiveRowHeads[s]);
        t->SetCellFontStyle(column, row, kBXItalic);
    }
    double* minima = nullptr;
    double* maxima = nullptr;
    // These arrays hold one entry per variable, are only read here and are not freed. Each pointer
    // is tested before use, so a missing array just leaves its cells empty.
    data->GetActualMinMaxValues(&minima, &maxima);
    double* means = data->GetMeanValues();
    double* variances = data->GetVarianceValues();
    double* deviations = data->GetStdDeviationValues();
    double* skewness = data->GetSkewnessValues();
    double* sums = data->GetSumOfTruelyDefinedValues();
    for (long i = 0; i < K; ++i) {
        if (minima) put(kDMin, i, minima[i]);
        if (maxima) put(kDMax, i, maxima[i]);
        if (means) put(kDMean, i, means[i]);
        if (variances) put(kDVariance, i, variances[i]);
        if (deviations) put(kDSd, i, deviations[i]);
        if (skewness) put(kDSkewness, i, skewness[i]);
        if (sums) put(kDSum, i, sums[i]);
    }
    CentreStatisticsTableLeftFirstColumn(t, 0);
    for (long i = 0; i < K; ++i) {
        int32_t m = 0;
        // m receives the number of defined values of this variable alone, which can be smaller
        // than rows. It serves as the count for the median, the standard error and N.
        std::unique_ptr<double[]> values(
            CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[i], (int32_t)rows, &m));
        if (values && m > 0) {
            std::vector<int32_t> index((size_t)m);
            // The ordering must come before Quantile, which takes both the values and the index.
            OrderValuesForQuantiles(values.get(), index.data(), m);
            // The second of four parts is the median, the same quantile as the middle quartile.
            put(kDMedian, i, Quantile(values.get(), index.data(), m, 2, 4));
        } else {
            // Clears the count so that N shows 0 and the standard error below is skipped, which
            // also avoids a division by zero.
            m = 0;
        }
        // s / sqrt(m), the square root of variance / m: for values spread over 1e300 the
        // variance is beyond a double while the deviation and its error are not.
        if (deviations && deviations[i] != UNDEFINED_VALUE && m > 0)
            put(kDSe, i, deviations[i] / std::sqrt((double)m));
        // N does not go through put, because put would leave the cell empty for a variable without
        // values, where a 0 is wanted. It is written as text to show a whole number.
        if (position[kDN]) {
            long column = 0, row = 0;
            at(kDN, i, &column, &row);
            t->SetCellContent(column, row, std::to_string(m).c_str());
        }
    }
    Insert("\r");
    // Ownership of the table passes on here, so t must not be used afterwards.
    FinishAndSendTable(std::move(table));
}

// ---- by grouping variable ------------------------------------------------------------------------

Descriptive_STAT_Using_Grouping_Variable::Descriptive_STAT_Using_Grouping_Variable(BaseWindow* palette, long number)
    : Descriptive_STAT_1(palette, number, "Descriptive_STAT_Using_Grouping_Variable")
{
}

int Descriptive_STAT_Using_Grouping_Variable::InstallYourControls(BXVirtualDataBase*,
                                                                  StatisticsSelectionAndDefaultRecord*)
{
    // The order fixes the browser numbers: 0 is the response and 1 the grouping variable.
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Grouping Variable", 2}})) return 0;
    return InstallTheStatisticsChecks();
}

int Descriptive_STAT_Using_Grouping_Variable::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // The palette is tested first because CheckedStatistics uses it without a test of its own.
    if (!parent) return 0;
    return CheckedStatistics(nullptr) > 0 && parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 &&
           parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void Descriptive_STAT_Using_Grouping_Variable::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view || !CheckedStatistics(nullptr)) return;
    const long response = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long grouping = parent->GetDataBrowserFirstSelectedItemOf(1);
    // The response is split into one array per category, so each category takes the place that a
    // variable has in the ungrouped table.
    std::unique_ptr<DefinedDataArrays> split =
        FetchSplitArrays(view, response, grouping, NothingKept::LeaveToTheMethod);
    if (!split) {
        // No row with a value (all missing, or none left by the filter) builds no split.
        Insert("No Defined Samples\r");
        Insert("\r");
        return;
    }
    // The names start as null, so without a category list the heads stay empty but the statistics
    // are still shown.
    std::vector<const char*> names((size_t)split->GetNumberOfDefinedVariables(), nullptr);
    char** categories = split->GetPointerToCatNameList();
    for (size_t g = 0; categories && g < names.size(); ++g) names[g] = categories[g];
    // The names point into split, which therefore has to stay alive until the table has been
    // built.
    SendTheStatisticsTable(split.get(), names);
}
