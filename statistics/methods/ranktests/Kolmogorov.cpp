// The one-sample Kolmogorov-Smirnov test against a normal distribution of typed mean and
// standard deviation.
#include "statistics/methods/ranktests/RankTestMethods.h"

#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/hypothesis/RankTests.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <memory>
#include <string>

namespace {

// Shared by the enabling check and Execute, so both refuse a deviation with the same words.
constexpr char kKolmogorovDeviationWarning[] =
    "\n*WARNING* The prescribed standard deviation must be a number larger then zero !";

// Joins a caption and its number into one text, because each cell of this table holds both.
std::string KolmogorovText(const char* prefix, double value)
{
    char number[kRealToStrMaximum];
    realtostr(number, sizeof number, value);
    return std::string(prefix) + number;
}

} // namespace

Statistics_Kolmogorov::Statistics_Kolmogorov(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Kolmogorov")
{
}

int Statistics_Kolmogorov::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The order of the fields matters: edit 0 is the mean and edit 1 the deviation, and both
    // methods below read them by these indexes.
    if (!InstallBrowser(0, "Required 1 Numeric", 2) || !InstallEdit(0, "Null Mean:") ||
        !InstallEdit(1, "Null Standard Deviation:") || !InstallComputeRow())
        return 0;
    return FinishInstall();
}

// Unlike a plain selection check, this one also speaks: a deviation of zero or less disables the
// test and shows the warning.
int Statistics_Kolmogorov::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent || parent->GetDataBrowserFirstSelectedItemOf(0) < 0) return 0;
    parent->GetFloatControlValueForControlType(3, 0);
    // An empty field reads as the undefined value, which passes here; Execute asks for it.
    const double sd = parent->GetFloatControlValueForControlType(3, 1);
    if (sd > 0) return 1;
    Say(kKolmogorovDeviationWarning);
    return 0;
}

void Statistics_Kolmogorov::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long v = parent->GetDataBrowserFirstSelectedItemOf(0);
    const double mean = parent->GetFloatControlValueForControlType(3, 0);
    const double sd = parent->GetFloatControlValueForControlType(3, 1);
    // This must come before the sign check, because the undefined value counts as greater than
    // zero and an empty field would be used as a real deviation.
    if (mean == UNDEFINED_VALUE || sd == UNDEFINED_VALUE)
        return Say("\n*WARNING* It is required to enter appropriate values for Null Mean and Null Standard Deviation !");
    if (!(sd > 0)) return Say(kKolmogorovDeviationWarning);
    if (v < 0) return;
    const long chosen[1] = {v};
    // The fetch takes a variable list, so the single choice is wrapped in a list of one, freed on
    // return.
    std::unique_ptr<int32_t[]> variables(CreateDataViewVariableList(chosen, 1));
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, variables.get(), 1, 1);
    if (!data) return;
    double sampleMean = 0, sampleSd = 0, M = 0, c95 = 0, c99 = 0, c90 = 0, c98 = 0;
    int negative = 0;
    // The critical values come back in the order 95, 99, 90, 98, which is not the order they are
    // shown in. A zero result ends the test without a table.
    if (!GetKolmogorov_Smirnov(data->GetDefinedDFPArrays()[0], data->GetNumberOfDefinedObjects(), mean, sd,
                               &sampleMean, &sampleSd, &M, &negative, &c95, &c99, &c90, &c98))
        return;

    auto table = NewStatisticsResultTable(150, 11, 2, 9);
    if (!table) return;
    BXTableObjects* t = table.get();
    SetTableTitle(t, "Kolmogorov-Smirnov Goodness-of-Fit");
    // Writes a captioned number and centres its cell. It holds the plain table pointer, so it may
    // only be used while the table is still owned here.
    auto put = [t](long column, long row, const char* prefix, double value) {
        t->SetCellContent(column, row, KolmogorovText(prefix, value).c_str());
        t->SetCellTextJustification(column, row, kTableJustifyCentre);
    };
    put(0, 1, "Hypothesized Mean: ", mean);
    put(1, 1, "Hypothesized Std. Dev.: ", sd);
    put(0, 2, "Estimated Mean: ", sampleMean);
    put(1, 2, "Estimated Std. Dev.: ", sampleSd);
    put(0, 4, "M Statistic: ", M);
    t->SetCellContent(1, 4, negative ? "Sign: Negative" : "Sign: Positive");
    t->SetCellTextJustification(1, 4, kTableJustifyCentre);
    t->SetCellContent(0, 6, "Critical two-tailed");
    t->SetCellContent(1, 6, "Critical one-tailed");
    // A one-tailed level of 0.05 leaves 0.10 in two tails, so it takes the 90 value where the
    // two-tailed column takes the 95 one. In the same way 0.01 pairs 99 with 98.
    put(0, 7, "M!s0.05;: ", c95);
    put(1, 7, "M!s0.05;: ", c90);
    put(0, 8, "M!s0.01;: ", c99);
    put(1, 8, "M!s0.01;: ", c98);
    for (long column = 0; column < 2; ++column) {
        t->SetCellTextJustification(column, 6, kTableJustifyCentre);
        t->SetCellFontStyle(column, 4, kBXItalic);
        // Row 0 is the title and rows 3 and 5 are thin gaps, so no column divider crosses them.
        for (long row : {0L, 3L, 5L}) t->SetColumnDividerOnOff(column, row, 0);
        for (long row : {7L, 8L}) {
            t->SetTextVerticalOffset(column, row, 3);
            t->SetCellFontStyle(column, row, kBXItalic);
        }
    }
    t->SetRowHeight(3, 3);
    t->SetRowHeight(5, 3);
    t->SetRowHeight(7, 14);
    t->SetRowHeight(8, 14);
    // Ownership passes on here, so the table must be complete by this point.
    FinishAndSendTable(std::move(table));
}
