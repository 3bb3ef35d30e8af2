// The quantiles table.
#include "statistics/methods/descriptive/QuantilesTable.h"

#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/stats/QuantileOrder.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

// One subdivision of the pop-up: its divisor, title, default cell and font size.
struct QuantileKind {
    // The number of equal parts. There is one cut point fewer than parts, so 4 gives three
    // quartiles.
    int32_t divisor;
    const char* title;
    long width, height;
    int fontSize;
};

// The order must match the pop-up items 2, 4, 10 and 100, because the chosen item is used as the
// index.
const QuantileKind kQuantileKinds[4] = {{2, "Median", 50, 12, 8},
                                        {4, "Quartiles", 50, 12, 8},
                                        {10, "Deciles", 50, 12, 8},
                                        {100, "Percentiles", 40, 6, 5}};

}  // namespace

Quantiles_Of_All_Kinds::Quantiles_Of_All_Kinds(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Quantiles_Of_All_Kinds")
{
}

int Quantiles_Of_All_Kinds::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9)) return 0;
    char label[] = "Subdivisions:", two[] = "2", four[] = "4", ten[] = "10", hundred[] = "100";
    char* items[4] = {two, four, ten, hundred};
    if (!parent->InstallPopUpMenuInStatPalette(0, label, 1, items, 4) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Quantiles_Of_All_Kinds::CanYouExecuteAndEnableDisableYourNonExecuteControls() { return SelectedVariableCount(0) > 0; }

void Quantiles_Of_All_Kinds::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long n = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &n);
    if (!list || n < 1) return;
    const long item = parent->GetControlValueForControlType(1, 0);
    // Items count from 1, so item 3 gives index 2, the deciles. A value outside 1 to 4 falls back
    // to the median.
    const QuantileKind& kind = kQuantileKinds[item >= 1 && item <= 4 ? item - 1 : 0];
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), n, 0);
    if (!data) return;
    const int32_t quantiles = kind.divisor == 2 ? 1 : kind.divisor - 1;
    // Row 0 is the title, 1 a thin separator and 2 the variable names; quantile q stands in row q
    // + 2. Quartiles of two variables need 3 columns and 6 rows.
    auto table = NewStatisticsResultTable(kind.width, kind.height, n + 1, quantiles + 3);
    if (!table) return;
    BXTableObjects* t = table.get();
    // The font size is set while all cells are selected, so that it reaches the whole table. The
    // title gets its own size afterwards, which matters for the percentiles with their size of 5.
    t->SelectAll();
    t->SetCellFontSize(0, 0, kind.fontSize);
    t->UnSelectAll();
    t->SetCellContent(0, 0, kind.divisor == 2 && n > 1 ? "Median Values" : kind.title);
    t->SetCellFontSize(0, 0, 8);
    t->SetClippingStateForCell(0, 0, 0);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetRowHeight(1, 2);
    for (int32_t q = 1; q <= quantiles; ++q) {
        char label[kNumberTextMaximum];
        EnumNumber(label, sizeof label, q);
        t->SetCellContent(0, q + 2, label);
    }
    const int32_t rows = (int32_t)data->GetNumberOfDefinedObjects();
    char** names = data->GetDefinedVariableNames();
    for (long k = 0; k < n; ++k) {
        t->SetColumnDividerOnOff(k, 0, 0);
        if (names && names[k]) t->SetCellContent(k + 1, 2, names[k]);
        t->SetCellTextJustification(k + 1, 2, kTableJustifyCentre);
        int32_t m = 0;
        std::unique_ptr<double[]> values(CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[k], rows, &m));
        // A variable with fewer than three defined values keeps its named column, but its quantile
        // cells stay empty.
        if (!values || m < 3) continue;
        std::vector<int32_t> index((size_t)m);
        // Ordering once per variable is enough for all its quantiles, up to 99 of them.
        OrderValuesForQuantiles(values.get(), index.data(), m);
        for (int32_t q = 1; q <= quantiles; ++q) {
            const double value = Quantile(values.get(), index.data(), m, q, kind.divisor);
            // An undefined or infinite quantile leaves only its own cell empty.
            if (value == UNDEFINED_VALUE || !std::isfinite(value)) continue;
            t->SetCellContent(k + 1, q + 2, value);
            t->SetCellTextJustification(k + 1, q + 2, kTableJustifyCentre);
        }
    }
    // release gives up ownership to the viewer call, so neither table nor t may be used after it.
    SendStatisticsTableToViewer(parent, table.release());
}
