// The unpaired-samples F-test: each sample over its own defined values.
#include "statistics/methods/variance/FTest.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/IncompleteBeta.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cstring>
#include <memory>
#include <string>

// Compares the variances of two unpaired samples by their ratio F and lays the result out as a
// table. StatisticsF_Test_UnPaired installs one browser per sample and a field for the level, and
// its enabling check and Execute read them back by the same indices. Execute fetches both
// variables, drops the undefined values of each separately and passes the compacted arrays, their
// counts and their spread to NewUnpairedFTestTable. That function addresses cells by column, then
// row, and gives the finished table to its caller, who must allow for null.
std::unique_ptr<BXTableObjects> NewUnpairedFTestTable(double level, double* a, int32_t n1, double* b, int32_t n2,
                                                      const FTestSpread& spread, const char* samplesLabel,
                                                      const char* name1, const char* name2)
{
    double F = 0, df1 = 0, df2 = 0, pRight = 0, cRight = 0, pLeft = 0, cLeft = 0, cLowHalf = 0, cHighHalf = 0, pTwo = 0;
    GetFtest(level, a, b, spread.variance1, spread.variance2, n1, n2, &F, &df1, &df2, &pRight, &cRight, &pLeft, &cLeft, &cLowHalf,
             &cHighHalf, &pTwo);
    // The right tail as the lower tail of the reversed ratio, P(F(df2, df1) <= 1/F): taken as
    // 1 - P(F) it loses its digits to cancellation, and at F = 1 with equal degrees of
    // freedom it came out a rounding step above one half, which printed "> 0.5".
    if (F > 0 && F != UNDEFINED_VALUE && pRight != UNDEFINED_VALUE) {
        // The degrees of freedom swap places along with the ratio. F = 0.197227 on 5 and 6 is
        // looked up as 5.0703 on 6 and 5. An F of zero never gets here, since 1 / F would divide
        // by it, and then the tail from GetFtest stands.
        const double reversed = probability_f(1 / F, df2, df1);
        if (reversed != UNDEFINED_VALUE) pRight = reversed;
    }
    auto table = NewStatisticsResultTable(100, 12, 3, 14);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    CataloguedStatisticsMethod::SetTableTitle(t, "Unpaired Samples F-Test");
    char number[kNumberTextMaximum];
    realtostr(number, sizeof number, level, 2);
    t->SetCellContent(0, 2, (std::string("!ga; = ") + number).c_str());
    t->SetCellTextJustification(0, 2, kTableJustifyTableCentre);
    t->SetClippingStateForCell(0, 2, 0);
    t->SetClippingStateForCell(1, 2, 0);
    t->SetCellContent(0, 3, samplesLabel);
    // A null name leaves its heading cell empty, so a caller may pass names it does not have.
    if (name1) t->SetCellContent(1, 3, name1);
    if (name2) t->SetCellContent(2, 3, name2);
    t->SetClippingStateForCell(1, 3, 0);
    // Rows before the variance rows go in: df, F and the tails (from row 5 on).
    t->SetCellContent(0, 5, "df:");
    t->SetCellContent(1, 5, df1, 0L);
    t->SetCellContent(2, 5, df2, 0L);
    const char* labels[7] = {"F:", "F Critical right-tail:", "p right-tail:", "F Critical left-tail:", "p left-tail:",
                             "F Critical (two-tailed):", "p (two-tailed):"};
    // The labels fill rows 7 to 13, and the values below must keep the same order. Once the two
    // sample rows are inserted these become rows 9 to 15.
    for (long i = 0; i < 7; ++i) t->SetCellContent(0, 7 + i, labels[i]);
    t->SetCellContent(1, 7, F);
    t->SetCellContent(1, 8, cRight);
    t->SetCellContentP(1, 9, pRight);
    t->SetCellContent(1, 10, cLeft);
    t->SetCellContentP(1, 11, pLeft);
    char low[kRealToStrMaximum], high[kRealToStrMaximum];
    realtostr(low, sizeof low, cLowHalf);
    realtostr(high, sizeof high, cHighHalf);
    // The two-tailed test has a lower and an upper critical value but one cell, so both are joined
    // as text, for example "0.143314 , 5.98757".
    t->SetCellContent(1, 12, (std::string(low) + " , " + high).c_str());
    t->SetCellContentP(1, 13, pTwo);
    // The two sample rows go in above df, moving the rest down by two.
    longPoint active = {5, 0};
    // The active cell decides where InsertRows works. Each call opens a row at row 5, so after two
    // of them df has moved from row 5 to 7 and F from row 7 to 9.
    t->SetActiveCell(&active);
    t->InsertRows(1);
    t->InsertRows(1);
    t->SetCellContent(0, 5, "Variance:");
    t->SetCellContent(1, 5, spread.variance1);
    t->SetCellContent(2, 5, spread.variance2);
    t->SetCellContent(0, 6, "Standard Deviation:");
    t->SetCellContent(1, 6, spread.deviation1);
    t->SetCellContent(2, 6, spread.deviation2);
    // From here on row numbers are the final ones, after the insertion. Moving these loops above
    // it would style the wrong rows.
    for (long row = 5; row <= 15; ++row) t->SetCellFontStyle(0, row, kBXItalic);
    for (long row : {1L, 4L, 8L}) t->SetRowHeight(row, 3);
    for (long row : {0L, 1L, 2L, 4L, 8L})
        for (long column = 0; column < 3; ++column) t->SetColumnDividerOnOff(column, row, 0);
    // These rows hold one value in column 1 and nothing in column 2, so the divider between the
    // two is dropped; the one after the labels stays.
    for (long row = 9; row <= 15; ++row) t->SetColumnDividerOnOff(1, row, 0);
    return table;
}

StatisticsF_Test_UnPaired::StatisticsF_Test_UnPaired(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsF_Test_UnPaired")
{
}

int StatisticsF_Test_UnPaired::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // Browser 0 is the first sample and browser 1 the second. The order matters because F is the
    // first variance over the second.
    if (!InstallBrowsers({{"Sample 1, 1 Numeric", 2}, {"Sample 2, 1 Numeric", 2}}) || !InstallComputeRow()) return 0;
    char label[] = "α:";
    char value[16];
    // The default level is written with the user's decimal separator, the form in which the field
    // is read back.
    CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.05"));
    if (!parent->InstallEditField(0, label, value)) return 0;
    return FinishInstall();
}

int StatisticsF_Test_UnPaired::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const double level = parent->GetDFPControlValueForControl(0);
    // The same range as in Execute: zero is refused and 0.5 is accepted. Written as a negated
    // range, the test also refuses a NaN.
    if (level == UNDEFINED_VALUE || !(level > 0 && level <= 0.5)) return 0;
    return parent->GetDataBrowserFirstSelectedItemOf(0) != -1 && parent->GetDataBrowserFirstSelectedItemOf(1) != -1;
}

void StatisticsF_Test_UnPaired::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    auto insert = [this](const char* text) {
        parent->InsertTextInResultBox(const_cast<char*>(text), (long)std::strlen(text));
    };
    double level = parent->GetDFPControlValueForControl(0);
    // Checked again because the level may not be usable when Execute is called directly, and here
    // the refusal is put into words.
    if (level == UNDEFINED_VALUE || !(level > 0 && level <= 0.5)) {
        Say("The Alpha value must be a number larger than 0 and smaller or equal 0.5.");
        Core_Sys_Beep(100);
        return;
    }
    const long x = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long y = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (x == -1 || y == -1) return insert("Insufficient Selections\r");
    std::unique_ptr<DefinedDataArrays> data = FetchPairArrays(view, x, y, 0, NothingKept::LeaveToTheMethod);
    if (!data) return insert("Insufficient Data\r");
    const int32_t rows = (int32_t)data->GetNumberOfDefinedObjects();
    // This counts rows of the pair, not values of each sample, so it is only a first sieve; each
    // sample's own count is tested after compaction.
    if (rows < 3) return insert("Too few Samples\r");
    // A variable without a value has no variance: too few samples, as below.
    if (!data->CalculateUnivariateStatistics(0)) return insert("Too few Samples\r");
    level = parent->GetDFPControlValueForControl(0);
    // Index 0 belongs to x and index 1 to y, the order in which they were fetched. The statistics
    // must have been calculated before these arrays are read.
    const double v1 = data->GetVarianceValues()[0], v2 = data->GetVarianceValues()[1];
    const double s1 = data->GetStdDeviationValues()[0], s2 = data->GetStdDeviationValues()[1];
    int32_t n1 = 0, n2 = 0;
    // Each sample loses only its own gaps. With six values in one and seven in the other, n1 is 6
    // and n2 is 7, giving 5 and 6 degrees of freedom. The unique_ptr frees the new array on every
    // return below.
    std::unique_ptr<double[]> a(CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[0], rows, &n1));
    std::unique_ptr<double[]> b(CreateVectorCompactedWithRespectToUndefinedValues(data->GetDefinedDFPArrays()[1], rows, &n2));
    // A sample of two values or fewer says so, as two kept rows or fewer do.
    if (!a || !b || n1 <= 2 || n2 <= 2) return insert("Too few Samples\r");
    const char* nameX = view->GetPointerToVariableName(x);
    const char* nameY = view->GetPointerToVariableName(y);
    std::unique_ptr<BXTableObjects> table =
        NewUnpairedFTestTable(level, a.get(), n1, b.get(), n2, {v1, v2, s1, s2}, "Samples:", nameX, nameY);
    if (table) FinishAndSendTable(std::move(table));
    // The closing line break goes to the result box whether or not a table was made.
    insert("\r");
}
