// Frequency tables, histogram and categorical chart requests, and the probability plot.
#include "statistics/methods/descriptive/FrequencyDistributions.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/TextCategories.h"
#include "numerics/hypothesis/NormalityTests.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/descriptive/ShapiroWilkTable.h"

#include <memory>
#include <string>

namespace {

// Shared enable test of the four methods below: there must be a palette, and browser 0 must have a
// first selected item, where -1 stands for none.
int FrequencyHasFirstSelection(BaseWindow* palette)
{
    return palette && palette->GetDataBrowserFirstSelectedItemOf(0) != -1;
}

} // namespace

// ======== frequency table ========

Frequency_Distribution_SummaryTables::Frequency_Distribution_SummaryTables(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Frequency_Distribution_SummaryTables")
{
}

int Frequency_Distribution_SummaryTables::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The steps run from left to right and stop at the first failure, so FinishInstall is reached
    // only when all the controls are in place.
    if (!InstallBrowser(0, "Required 1 Categorical", 2) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int Frequency_Distribution_SummaryTables::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return FrequencyHasFirstSelection(parent);
}

void Frequency_Distribution_SummaryTables::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    const long v = parent->GetDataBrowserFirstSelectedItemOf(0);
    // A negative index means that nothing is selected, and the method ends without a message.
    if (v < 0) return;
    std::unique_ptr<DefinedTextListAndOccurence> categories(view->BuildDefinedTextListAndOccurenceList(v, nullptr));
    // No category: every value missing, or no row left by the filter.
    if (!categories || categories->GetNumberOfDefinedObjects() < 1) return SayNoDefinedSamples();
    long c = 0, counted = 0;
    // c is set by this call and fixes the number of category rows. The text list may be null,
    // which leaves the category cells empty but still shows the counts.
    char** texts = categories->GetPointerToTextList(&c);
    int32_t* counts = categories->GetPointerToOccurenceList(&counted);
    // The loops below read counts up to c, so a shorter list of counts must not get past this
    // point.
    if (!counts || counted < c) return;
    // A double keeps the division for the percentages from being an integer division, which would
    // cut nearly all of them to 0.
    double total = 0;
    for (long i = 0; i < c; ++i) total += counts[i];

    // Row 0 is the title, 2 the heads, 4 to c + 3 the categories and c + 5 the sum; rows 1, 3 and
    // c + 4 are thin separators. Three categories make 9 rows, with the categories in 4 to 6 and
    // the sum in 8.
    auto table = NewStatisticsResultTable(56, 14, 4, c + 6);
    if (!table) return;
    BXTableObjects* t = table.get();
    t->SetColumnWidth(0, 120);
    for (long column = 1; column < 4; ++column) {
        t->SetColumnWidth(column, 60);
        for (long row = 0; row < c + 6; ++row) t->SetCellTextJustification(column, row, kTableJustifyCentre);
    }
    // Removes the column dividers from the title and separator rows, so that these run unbroken
    // across the table.
    for (long column = 0; column < 4; ++column)
        for (long row : {0L, 1L, 3L, c + 4}) t->SetColumnDividerOnOff(column, row, 0);
    for (long row : {1L, 3L, c + 4}) t->SetRowHeight(row, 2);
    const char* name = view->GetPointerToVariableName(v);
    SetTableTitle(t, (std::string("Frequency Summary Table for ") + (name ? name : "")).c_str());
    static const char* const kHeads[4] = {"Category", "Counts", "%", "Cum. %"};
    for (long column = 0; column < 4; ++column) t->SetCellContent(column, 2, kHeads[column]);
    double cumulative = 0;
    for (long i = 0; i < c; ++i) {
        const long row = 4 + i;
        if (texts && texts[i]) t->SetCellContent(0, row, texts[i]);
        t->SetCellContent(1, row, std::to_string(counts[i]).c_str());
        const double percent = counts[i] / total * 100.0;
        // Adds the unrounded percentages, so rounding in the shown cells does not build up. Counts
        // of 2, 3 and 5 give 20, 30 and 50 percent and a cumulative 20, 50 and 100.
        cumulative += percent;
        t->SetCellContent(2, row, percent, 2L);
        t->SetCellContent(3, row, cumulative, 2L);
    }
    t->SetCellContent(0, c + 5, "Sum:");
    // The cast makes the text a whole number; to_string of the double itself would add six
    // decimals.
    t->SetCellContent(1, c + 5, std::to_string((long long)total).c_str());
    t->SetCellContent(2, c + 5, 100.0);
    FinishAndSendTable(std::move(table));
}

// ======== histogram ========

Frequency_Distribution_Continuous_Charts::Frequency_Distribution_Continuous_Charts(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Frequency_Distribution_Continuous_Charts")
{
}

int Frequency_Distribution_Continuous_Charts::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The palette is needed directly for the pop-ups below, so it is tested before any control is
    // installed.
    if (!parent) return 0;
    // The labels are local char arrays because the pop-up call takes char*, to which a string
    // literal does not convert.
    char orientation[] = "Orientation:", type[] = "Type:";
    char vertical[] = "Vertical", horizontal[] = "Horizontal";
    char* orientations[2] = {vertical, horizontal};
    char t1[] = "Histogram (Absolute Count)", t2[] = "Relative Histogram", t3[] = "Cumulative Histogram",
         t4[] = "Cumulative Relative Histogram", t5[] = "Cumulative Frequency", t6[] = "Cumulative Relative Frequency";
    char* types[6] = {t1, t2, t3, t4, t5, t6};
    static const char* const kChecks[5] = {"Show Normal Curve Shape", "Show Cumulative Curve",
                                           "Show Cumulative Data Points", "Start at Min. Value",
                                           "Treat Data as Integers"};
    // Pop-up 0 is the standard one, 1 the orientation and 2 the type. Execute reads them by these
    // numbers, so both places must change together.
    if (!InstallBrowser(0, "Required 1 or 2 Numeric", 9) || !InstallComputeRow() || !InstallStandardPopUp(0, -2, 1) ||
        !parent->InstallPopUpMenuInStatPalette(1, orientation, 1, orientations, 2) ||
        !parent->InstallPopUpMenuInStatPalette(2, type, 1, types, 6))
        return 0;
    // The check box numbers follow the order of kChecks, and the chart request receives the values
    // in that same order.
    for (int i = 0; i < 5; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    return FinishInstall();
}

int Frequency_Distribution_Continuous_Charts::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return FrequencyHasFirstSelection(parent);
}

void Frequency_Distribution_Continuous_Charts::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    long n = 0;
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(0, &n));
    if (!list) return Say("\nAt least one variable selection required !\n");
    // The browser allows a longer selection, but only the first two variables go to the chart.
    if (n > 2) n = 2;
    long checks[5];
    for (int i = 0; i < 5; ++i) checks[i] = parent->GetControlValueForControlType(2, i);
    // Only the first entry comes from the palette, the chosen type; the other two are fixed for
    // this chart.
    const long popUps[3] = {parent->GetControlValueForControlType(1, 2), 2, 1};
    // The orientation selects the chart number: item 1, Vertical, gives 12 and Horizontal gives
    // 11. The type does not change the number and travels in popUps.
    RequestChart(parent->GetControlValueForControlType(1, 0), parent->GetControlValueForControlType(1, 1) == 1 ? 12 : 11,
                 ChartSettings{}.List(0, list.get(), n).Checks(checks).PopUps(popUps));
}

// ======== categorical charts ========

Frequency_Distribution_Categorical_Charts::Frequency_Distribution_Categorical_Charts(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Frequency_Distribution_Categorical_Charts")
{
}

int Frequency_Distribution_Categorical_Charts::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char orientation[] = "Orientation:", type[] = "Type:", sorting[] = "Sorting:";
    char vertical[] = "Vertical", horizontal[] = "Horizontal";
    char* orientations[2] = {vertical, horizontal};
    char t1[] = "Histogram (Absolute Count)", t2[] = "Relative Count", t3[] = "Pareto", t4[] = "Ogive",
         t5[] = "Spine Plot";
    char* types[5] = {t1, t2, t3, t4, t5};
    char s1[] = "No Sorting (Pipeline Order)", s2[] = "Sort Alphabetically (+)", s3[] = "Sort Alphabetically (-)",
         s4[] = "Sort by Occurrence (+)", s5[] = "Sort by Occurrence (-)", s6[] = "Sort Numerically (+)",
         s7[] = "Sort Numerically (-)", s8[] = "Sort A+ < A < A- (+)", s9[] = "Sort A+ < A < A- (-)";
    // The item's place in this list is what Execute passes on, counted from 1, so "Sort by
    // Occurrence (-)" is sent as 5. Reordering the labels would change the meaning of the request.
    char* sortings[9] = {s1, s2, s3, s4, s5, s6, s7, s8, s9};
    if (!InstallBrowser(0, "Required 1 Categorical", 2) || !InstallComputeRow() || !InstallStandardPopUp(0, -2, 1) ||
        !parent->InstallPopUpMenuInStatPalette(1, orientation, 1, orientations, 2) ||
        !parent->InstallPopUpMenuInStatPalette(2, type, 1, types, 5) ||
        !parent->InstallPopUpMenuInStatPalette(3, sorting, 1, sortings, 9) ||
        !InstallCheck(0, "Case Sensitive Alphabetical Sorting", 1))
        return 0;
    return FinishInstall();
}

int Frequency_Distribution_Categorical_Charts::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return FrequencyHasFirstSelection(parent);
}

void Frequency_Distribution_Categorical_Charts::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    const long v[1] = {parent->GetDataBrowserFirstSelectedItemOf(0)};
    const long checks[1] = {parent->GetControlValueForControlType(2, 0)};
    // Type and sorting come from pop-ups 2 and 3, in that order; the last entry is fixed.
    const long popUps[3] = {parent->GetControlValueForControlType(1, 2), parent->GetControlValueForControlType(1, 3), 1};
    // Here Horizontal, item 2, gives chart 81 and any other value 80. The histogram compares with
    // item 1 instead, so the two tests are not interchangeable.
    RequestChart(parent->GetControlValueForControlType(1, 0), parent->GetControlValueForControlType(1, 1) == 2 ? 81 : 80,
                 ChartSettings{}.List(0, v).Checks(checks).PopUps(popUps));
}

// ======== probability plot ========

Statistics_Probability_Chart::Statistics_Probability_Chart(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Probability_Chart")
{
}

int Statistics_Probability_Chart::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9) || !InstallComputeRow() || !InstallStandardPopUp(0, -2, 1) ||
        !InstallCheck(0, "Show Theoretical Line", 0) || !InstallCheck(1, "Add Shapiro-Wilk Normality Test", 0))
        return 0;
    char label[] = "Significance Level α:";
    char value[16];
    // The default level is written with the local decimal separator, since the field is later read
    // back as a number. The copy gives the edit field a writable buffer.
    CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.1"));
    if (!parent->InstallEditField(0, label, value)) return 0;
    return FinishInstall();
}

int Statistics_Probability_Chart::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return FrequencyHasFirstSelection(parent);
}

void Statistics_Probability_Chart::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long K = 0;
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(0, &K));
    if (!list) return;
    const long placement = parent->GetControlValueForControlType(1, 0);
    const long checks[1] = {parent->GetControlValueForControlType(2, 0)};
    static const long kProbabilityPopUps[1] = {2};
    // The Shapiro-Wilk table is an optional extra before the chart; with the box unchecked the
    // level is not even read.
    if (parent->GetControlValueForControlType(2, 1) && K > 0) {
        const double level = parent->GetDFPControlValueForControl(0);
        // An empty or unusable level is tested before the range. Either case ends the method here,
        // so the chart is not requested either.
        if (level == UNDEFINED_VALUE || !ValueTouchRange(level, 0.01, 0.25))
            return Say("Alpha outside legal range of 0.01 to 0.25");
        // FetchArrays takes 32-bit variable numbers while the palette returns long ones, hence the
        // converted copy. The original list is still needed for the names and the chart.
        std::unique_ptr<int32_t[]> variables(CreateDataViewVariableList(list.get(), K));
        std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, variables.get(), K, 1);
        // If no arrays can be fetched the table is left out, but the chart is still requested.
        if (data) {
            const long n = data->GetNumberOfDefinedObjects();
            // Large samples only bring a beep and a warning, and the test is still computed.
            // Exactly 2000 rows pass without one.
            if (n > 2000) {
                Core_Sys_Beep(100);
                Say("Warning: This test result is not recommended to be used for sample sizes above 2000 !");
            }
            std::unique_ptr<BXTableObjects> table = NewShapiroWilkTable(level);
            if (!table) return;
            // The name is looked up by the variable's number in the view, the array by its place
            // in the selection. For selected variables 4 and 7 the arrays are 0 and 1.
            for (long i = 0; i < K; ++i)
                AddShapiroWilkRow(table.get(), view->GetPointerToVariableName(list[i]), data->GetDefinedDFPArrays()[i], n,
                                  level);
            FinishAndSendTable(std::move(table));
        }
    }
    // All selected variables go into one request, after the table has been sent.
    RequestChart(placement, 83, ChartSettings{}.List(0, list.get(), K).Checks(checks).PopUps(kProbabilityPopUps));
}
