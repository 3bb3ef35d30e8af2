// The F-, Mann-Whitney, t- and z-tests of one response split by a grouping variable.
#include "statistics/methods/ttests/GroupedTwoSampleTests.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/PlaneRecords.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "statistics/methods/ranktests/RankTestMethods.h"
#include "statistics/methods/ttests/TTests.h"
#include "statistics/methods/variance/FTest.h"

#include <cstring>
#include <string>

// ---- shared ---------------------------------------------------------------------------------------

GroupedTwoSampleMethod::GroupedTwoSampleMethod(BaseWindow* palette, long number, const char* className)
    : CataloguedStatisticsMethod(palette, number, className)
{
}

// Browser 0 holds the response and browser 1 the grouping variable, the order in which the Execute
// methods read them. The derived test adds its own controls through InstallTheOtherControls, and
// FinishInstall runs only when both steps succeed.
int GroupedTwoSampleMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Grouping Variable", 2}}) || !InstallTheOtherControls())
        return 0;
    return FinishInstall();
}

int GroupedTwoSampleMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

// Used when the split gives an unusable number of groups: anything but 2 for the F-, t- and
// z-tests, fewer than 2 for Mann-Whitney. Three groups print the requirement and then the observed
// count 3.
void GroupedTwoSampleMethod::SayHowManyCategories(long categories)
{
    char empty[] = "\n", required[] = "An unpaired test requires 2 categories !\n",
         observed[] = "Number of categories observed: ";
    parent->OutputTextAtInsertionPos(empty);
    parent->OutputTextAtInsertionPos(required);
    parent->OutputTextAtInsertionPos(observed, (double)categories);
    parent->OutputTextAtInsertionPos(empty);
}

void GroupedTwoSampleMethod::SendWithTheResponseRow(std::unique_ptr<BXTableObjects> table, long row,
                                                    BXVirtualDataBase* view, long response)
{
    // A null table is accepted and sends nothing, so callers can pass on a table builder's result
    // without testing it.
    if (!table) return;
    BXTableObjects* t = table.get();
    // The point takes the row first, while SetCellContent below takes the column first. The active
    // cell is set before InsertRows because that call is given only a number of rows, and the
    // label and name then go into the same row index.
    longPoint active = {(int32_t)row, 0};
    t->SetActiveCell(&active);
    t->InsertRows(1);
    t->SetCellContent(0, row, "Response Variable:");
    if (const char* name = view->GetPointerToVariableName(response)) t->SetCellContent(1, row, name);
    FinishAndSendTable(std::move(table));
}

// Returns a new array the caller owns, holding one category's values without the undefined ones:
// 4, undefined, 2 becomes 4, 2 with a count of 2. The two groups can therefore differ in length
// although the split gives them the same number of rows. The count is zeroed first, so a category
// out of range yields null and 0.
std::unique_ptr<double[]> GroupedTwoSampleMethod::GroupSample(DefinedDataArrays* split, long category, int32_t* count)
{
    *count = 0;
    if (category < 0 || category >= split->GetNumberOfDefinedVariables()) return nullptr;
    return std::unique_ptr<double[]>(CreateVectorCompactedWithRespectToUndefinedValues(
        split->GetDefinedDFPArrays()[category], (int32_t)split->GetNumberOfDefinedObjects(), count));
}

// The returned pointer belongs to the split's own name list, so it must not be used after the
// split is gone. It is null when there are no names or the category is out of range.
const char* GroupedTwoSampleMethod::GroupName(DefinedDataArrays* split, long category)
{
    char** names = split->GetPointerToCatNameList();
    return names && category >= 0 && category < split->GetNumberOfDefinedVariables() ? names[category] : nullptr;
}

// ---- F-test ---------------------------------------------------------------------------------------

int StatisticsF_Test_UnPaired_SplitByGroup::InstallTheOtherControls()
{
    if (!InstallComputeRow()) return 0;
    char label[] = "\xCE\xB1:";
    char value[16];
    // The default goes through the decimal mark replacement, so the field starts with the number
    // in local form.
    CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.05"));
    return parent->InstallEditField(0, label, value);
}

int StatisticsF_Test_UnPaired_SplitByGroup::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const double level = parent->GetDFPControlValueForControl(0);
    // Written as a negated range so that a value that is not a number also fails, since every
    // comparison with it is false. 0 is rejected, 0.5 accepted and 0.51 rejected. Execute repeats
    // the same condition to explain the refusal, so the two must change together.
    if (level == UNDEFINED_VALUE || !(level > 0 && level <= 0.5)) return 0;
    return parent->GetDataBrowserFirstSelectedItemOf(0) != -1 && parent->GetDataBrowserFirstSelectedItemOf(1) != -1;
}

void StatisticsF_Test_UnPaired_SplitByGroup::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    // The length passed leaves out the terminating zero. The cast is there only because the result
    // box call takes a pointer to non-const text.
    auto insert = [this](const char* text) {
        parent->InsertTextInResultBox(const_cast<char*>(text), (long)std::strlen(text));
    };
    const double level = parent->GetDFPControlValueForControl(0);
    if (level == UNDEFINED_VALUE || !(level > 0 && level <= 0.5)) {
        Say("The Alpha value must be a number larger than 0 and smaller or equal 0.5.");
        Core_Sys_Beep(100);
        return;
    }
    const long response = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long grouping = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (response == -1 || grouping == -1) return insert("Insufficient Selections\r");
    // With LeaveToTheMethod this method writes its own line when no split comes back; the other
    // three tests use the default and write nothing themselves in that case.
    std::unique_ptr<DefinedDataArrays> split =
        FetchSplitArrays(view, response, grouping, NothingKept::LeaveToTheMethod);
    if (!split) return insert("Insufficient Data\r");
    if (split->GetNumberOfDefinedVariables() != 2) {
        SayHowManyCategories(split->GetNumberOfDefinedVariables());
        return insert("Insufficient Data\r");
    }
    // Counts rows over both groups, so it is only a first sieve: three rows pass here, yet a group
    // with two values among them is stopped by the check on n1 and n2 further down.
    if (split->GetNumberOfDefinedObjects() <= 2) return insert("Too few Samples\r");
    // A group without a value has no variance: too few samples, as below.
    if (!split->CalculateUnivariateStatistics(0)) return insert("Too few Samples\r");
    // These values are read only after CalculateUnivariateStatistics has succeeded. Index 0 and 1
    // follow the same category order as the samples and names below, so spread, sample and label
    // stay matched.
    const FTestSpread spread = {split->GetVarianceValues()[0], split->GetVarianceValues()[1],
                                split->GetStdDeviationValues()[0], split->GetStdDeviationValues()[1]};
    int32_t n1 = 0, n2 = 0;
    std::unique_ptr<double[]> a = GroupSample(split.get(), 0, &n1);
    std::unique_ptr<double[]> b = GroupSample(split.get(), 1, &n2);
    // A group of two values or fewer says so, as two kept rows or fewer do.
    if (!a || !b || n1 <= 2 || n2 <= 2) return insert("Too few Samples\r");
    // The response row goes in at index 3 here, where the other three tests use 2.
    SendWithTheResponseRow(NewUnpairedFTestTable(level, a.get(), n1, b.get(), n2, spread, "Groups:",
                                                 GroupName(split.get(), 0), GroupName(split.get(), 1)),
                           3, view, response);
    insert("\r");
}

// ---- Mann-Whitney U test ------------------------------------------------------------------------

StatisticsMann_Whitney_U_Test_SplitByGroup::StatisticsMann_Whitney_U_Test_SplitByGroup(BaseWindow* palette,
                                                                                       long number)
    : GroupedTwoSampleMethod(palette, number, "StatisticsMann_Whitney_U_Test_SplitByGroup")
{
}

// Unlike the other three tests, this one takes any number of groups from two upwards and compares
// each pair once: three groups give 0-1, 0-2 and 1-2, four give six pairs.
void StatisticsMann_Whitney_U_Test_SplitByGroup::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long response = FirstSelectedVariable(0), grouping = FirstSelectedVariable(1);
    if (response == -1 || grouping == -1) return Say("Insufficient Selections");
    std::unique_ptr<DefinedDataArrays> split = FetchSplitArrays(view, response, grouping);
    if (!split) return;
    const long k = split->GetNumberOfDefinedVariables();
    if (k < 2) return SayHowManyCategories(k);
    // A group without a value leaves its pairs without a table: said once, as the two-variable
    // form says it for a sample without a value.
    bool skipped = false;
    // The call stands to the left of the || on purpose of evaluation order: with skipped first,
    // the first failed pair would short-circuit the rest and no later table would be made.
    for (long a = 0; a < k - 1; ++a)
        for (long b = a + 1; b < k; ++b) skipped = !CreateMannWhitneyUTable(split.get(), view, a, b) || skipped;
    // Comes after the loops, so the tables of the usable pairs are already sent and the message
    // appears at most once, however many pairs were skipped.
    if (skipped) Say("Insufficient data to perform the analysis !");
}

// Returns false when a pair cannot be compared, which Execute collects into its single message;
// true means both samples held values and were passed on to the table.
bool StatisticsMann_Whitney_U_Test_SplitByGroup::CreateMannWhitneyUTable(DefinedDataArrays* split,
                                                                         BXVirtualDataBase* view, long categoryA,
                                                                         long categoryB)
{
    if (!split || !view) return false;
    int32_t n1 = 0, n2 = 0;
    std::unique_ptr<double[]> a = GroupSample(split, categoryA, &n1);
    std::unique_ptr<double[]> b = GroupSample(split, categoryB, &n2);
    if (!a || !b || n1 == 0 || n2 == 0) return false;
    const TwoSampleTableNames names = {"Group 1:", GroupName(split, categoryA), "Group 2:",
                                       GroupName(split, categoryB)};
    // The response is read again from browser 0, since only the two categories are passed in.
    SendWithTheResponseRow(NewMannWhitneyUTable(a.get(), n1, b.get(), n2, names), 2, view, FirstSelectedVariable(0));
    return true;
}

// ---- unpaired t-test ------------------------------------------------------------------------------

int StatisticsT_Test_UnPaired_SplitByGroup::InstallTheOtherControls()
{
    char output[] = "Output", table[] = "Table", diamond[] = "Table & Diamond Plot With CI(PEV)";
    // The position in this array is the value Execute reads back: item 2 is the one that also asks
    // for the plot, so a reordering here must be matched by the test on output there.
    char* items[2] = {table, diamond};
    return parent->InstallPopUpMenuInStatPalette(0, output, 1, items, 2) && InstallStandardPopUp(1, -2, 1) &&
           InstallComputeRow();
}

// Table and plot are handled separately. Only a missing selection stops both; a wrong number of
// groups or a split that could not be fetched skips the table, and the plot is still requested
// when output is 2.
void StatisticsT_Test_UnPaired_SplitByGroup::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long response = FirstSelectedVariable(0), grouping = FirstSelectedVariable(1);
    if (response == -1 || grouping == -1) return Say("Insufficient Selections");
    const long output = parent->GetControlValueForControlType(1, 0);
    std::unique_ptr<DefinedDataArrays> split = FetchSplitArrays(view, response, grouping);
    if (split && split->GetNumberOfDefinedVariables() != 2) {
        SayHowManyCategories(split->GetNumberOfDefinedVariables());
    } else if (split) {
        int32_t n1 = 0, n2 = 0;
        std::unique_ptr<double[]> a = GroupSample(split.get(), 0, &n1);
        std::unique_ptr<double[]> b = GroupSample(split.get(), 1, &n2);
        std::string message;
        const TwoSampleTableNames names = {"Group 1:", GroupName(split.get(), 0), "Group 2:",
                                           GroupName(split.get(), 1)};
        // The builder can hand back a message as well as a table. Each is dealt with on its own:
        // an empty message is not printed and a null table is not sent.
        std::unique_ptr<BXTableObjects> table = NewUnpairedTTestTable(a.get(), n1, b.get(), n2, names, &message);
        if (!message.empty()) Say(message.c_str());
        SendWithTheResponseRow(std::move(table), 2, view, response);
    }
    if (output != 2) return;
    // The clustered diamond plot of the response by the groups, "X-Axis Proportional to
    // Sample Size" on.
    static const long kBoxes[4] = {0, 0, 0, 1}, kPopUps[1] = {13};
    const long value[1] = {response}, group[1] = {grouping};
    // The plot is asked for with the variables themselves, response in list 0 and grouping in list
    // 1, and not with the split samples, so it does not depend on the table branch above.
    RequestChart(parent->GetControlValueForControlType(1, 1), 84,
                 ChartSettings{}.List(0, value).List(1, group).Checks(kBoxes).PopUps(kPopUps));
}

// ---- unpaired z-test ------------------------------------------------------------------------------

int StatisticsZ_Test_UnPaired_SplitByGroup::InstallTheOtherControls()
{
    if (!InstallComputeRow()) return 0;
    char first[] = "Sample 1 \xCF\x83\xC2\xB2:", second[] = "    Sample 2 \xCF\x83\xC2\xB2:", blank[] = " ",
         blank2[] = " ";
    // Both fields start as a single space, so no variance is suggested and the user has to state
    // one for each sample.
    return parent->InstallEditField(0, first, blank) && parent->InstallEditField(1, second, blank2);
}

void StatisticsZ_Test_UnPaired_SplitByGroup::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long response = FirstSelectedVariable(0), grouping = FirstSelectedVariable(1);
    if (response == -1 || grouping == -1) return Say("Insufficient Selections");
    std::string refusal;
    // UNDEFINED_VALUE marks a refused entry, with the reason left in refusal. Both fields are read
    // before any data are fetched, so a bad entry ends the run early and only the first one is
    // reported.
    const double variance1 = ReadStatedVariance(EditText(0), 1, &refusal);
    if (variance1 == UNDEFINED_VALUE) return Say(refusal.c_str());
    const double variance2 = ReadStatedVariance(EditText(1), 2, &refusal);
    if (variance2 == UNDEFINED_VALUE) return Say(refusal.c_str());
    std::unique_ptr<DefinedDataArrays> split = FetchSplitArrays(view, response, grouping);
    if (!split) return;
    if (split->GetNumberOfDefinedVariables() != 2) return SayHowManyCategories(split->GetNumberOfDefinedVariables());
    int32_t n1 = 0, n2 = 0;
    // Category 0 is paired with the variance from the first field and category 1 with the second.
    // The match is by the order of the categories in the split, not by their names.
    std::unique_ptr<double[]> a = GroupSample(split.get(), 0, &n1);
    std::unique_ptr<double[]> b = GroupSample(split.get(), 1, &n2);
    std::string message;
    const TwoSampleTableNames names = {"Group 1:", GroupName(split.get(), 0), "Group 2:", GroupName(split.get(), 1)};
    // The stated variances go to the table builder as they were read; the samples supply the
    // values and the counts n1 and n2, which leave out undefined entries.
    std::unique_ptr<BXTableObjects> table = NewUnpairedZTestTable(a.get(), n1, b.get(), n2, variance1, variance2,
                                                                  "Unpaired Samples z-Test", names, &message);
    if (!message.empty()) Say(message.c_str());
    SendWithTheResponseRow(std::move(table), 2, view, response);
}
