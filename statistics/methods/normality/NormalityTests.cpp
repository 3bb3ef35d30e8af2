// The Shapiro-Wilk tests in both layouts and the Kruskal-Wallis test by grouping variable.
#include "statistics/methods/normality/NormalityTests.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "statistics/methods/descriptive/ShapiroWilkTable.h"
#include "statistics/methods/ranktests/RankTestMethods.h"

#include <memory>
#include <vector>

namespace {

// Three palette methods share one course: install the controls, allow computing once the needed
// variables are selected, then fetch the defined data, build a table and hand it over for output.
// The two Shapiro-Wilk methods also read a significance level from edit field 0 and check it
// before they touch any data. The grouped methods split one response variable into one array per
// category and treat each array as a sample. Execute tests its inputs again and returns without a
// table when something it needs is absent.
const char* const kNormalityLargeSample =
    "Warning: This test result is not recommended to be used for sample sizes above 2000 !";

// The level from edit field 0, or the undefined value (after the range message) when it is
// not within 0.01 to 0.25.
double NormalityLevel(BaseWindow* palette)
{
    const double level = palette->GetDFPControlValueForControl(0);
    if (level == UNDEFINED_VALUE || !ValueTouchRange(level, 0.01, 0.25)) {
        char text[] = "Alpha outside legal range of 0.01 to 0.25";
        palette->OutputTextAtInsertionPos(text);
        // The callers compare with this same value and return, so a bad level yields the message
        // and no table.
        return UNDEFINED_VALUE;
    }
    return level;
}

// Field number 0 must match the one NormalityLevel reads. The starting value 0.1 lies inside the
// accepted range, and a result of 0 counts as failure for the callers.
int InstallNormalityLevel(BaseWindow* palette)
{
    char label[] = "Significance Level \xCE\xB1:";
    char value[16];
    CopyTextWithinSize(value, sizeof value, LocalizedDecPointReplace("0.1"));
    return palette->InstallEditField(0, label, value);
}

// Counts the entries that hold a value: 3, undefined, 5 gives 2. Both the sample-size warning and
// the removal of empty groups rest on this count.
long DefinedNormalityValues(const double* values, long count)
{
    long n = 0;
    for (long j = 0; j < count; ++j) n += IsDefinedArrayValue(values[j]);
    return n;
}

}  // namespace

// ---- Shapiro-Wilk, one variable per sample ------------------------------------------------------

Normality_Test::Normality_Test(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Normality_Test")
{
}

int Normality_Test::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    // The chain stops at the first control that cannot be installed, and FinishInstall is then not
    // reached.
    if (!InstallBrowser(0, "Required >= 1 Numeric", 9) || !InstallComputeRow() || !InstallNormalityLevel(parent))
        return 0;
    return FinishInstall();
}

// The level is not looked at here, so computing can be started with a bad one; Execute reports it.
int Normality_Test::CanYouExecuteAndEnableDisableYourNonExecuteControls() { return SelectedVariableCount(0) > 0; }

void Normality_Test::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const double level = NormalityLevel(parent);
    if (level == UNDEFINED_VALUE) return;
    long k = 0;
    std::unique_ptr<int32_t[]> list = SelectedDataViewList(0, &k);
    if (!list || !view) return;
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), k, 0);
    if (!data) return;
    // One row count holds for all selected variables, so the size is tested once and not per
    // variable.
    const long rows = data->GetNumberOfDefinedObjects();
    // Exactly 2000 rows pass without a word and 2001 give the warning. It is advice: the test is
    // still carried out.
    if (rows > 2000) {
        Core_Sys_Beep(100);
        Say(kNormalityLargeSample);
    }
    std::unique_ptr<BXTableObjects> table = NewShapiroWilkTable(level);
    if (!table) return;
    for (long v = 0; v < k; ++v)
        AddShapiroWilkRow(table.get(), data->GetDefinedVariableNames()[v], data->GetDefinedDFPArrays()[v], rows, level);
    // The table is given away here and must not be used afterwards.
    FinishAndSendTable(std::move(table));
}

// ---- Shapiro-Wilk by group ----------------------------------------------------------------------

Normality_Test_By_Group::Normality_Test_By_Group(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Normality_Test_By_Group")
{
}

int Normality_Test_By_Group::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Grouping Variable", 2}}) || !InstallComputeRow() ||
        !InstallNormalityLevel(parent))
        return 0;
    return FinishInstall();
}

int Normality_Test_By_Group::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    // -1 means that nothing is selected; both the response and the grouping variable are needed.
    return parent && parent->GetDataBrowserFirstSelectedItemOf(0) != -1 &&
           parent->GetDataBrowserFirstSelectedItemOf(1) != -1;
}

void Normality_Test_By_Group::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const double level = NormalityLevel(parent);
    if (level == UNDEFINED_VALUE) return;
    const long response = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long grouping = parent->GetDataBrowserFirstSelectedItemOf(1);
    // The selection is tested again because Execute reads it afresh and does not depend on the
    // enabling check.
    if (response == -1 || grouping == -1) return;
    std::unique_ptr<DefinedDataArrays> split = FetchSplitArrays(view, response, grouping);
    if (!split) return;
    std::unique_ptr<BXTableObjects> table = NewShapiroWilkTable(level);
    if (!table) return;
    // This is the common length of the arrays, not the size of a group. Entries without a value
    // may occur in it, so the size of each group is counted separately below.
    const long rows = split->GetNumberOfDefinedObjects();
    char** names = split->GetPointerToCatNameList();
    for (long c = 0; c < split->GetNumberOfDefinedVariables(); ++c) {
        double* values = split->GetDefinedDFPArrays()[c];
        // Tested per group, so the warning can appear more than once: groups of 2100, 300 and 2500
        // values give it twice.
        if (DefinedNormalityValues(values, rows) > 2000) {
            Core_Sys_Beep(100);
            Say(kNormalityLargeSample);
        }
        // The category names may be absent; the row is then added without a name.
        AddShapiroWilkRow(table.get(), names ? names[c] : nullptr, values, rows, level);
    }
    FinishAndSendTable(std::move(table));
}

// ---- Kruskal-Wallis by group --------------------------------------------------------------------

Statistics_Kruskal_WallisByGroupingVariable::Statistics_Kruskal_WallisByGroupingVariable(BaseWindow* palette,
                                                                                         long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Kruskal_WallisByGroupingVariable")
{
}

int Statistics_Kruskal_WallisByGroupingVariable::InstallYourControls(BXVirtualDataBase*,
                                                                     StatisticsSelectionAndDefaultRecord*)
{
    // No level field is installed, and Execute accordingly reads none.
    return InstallBrowsersAndComputeRow({{"Response, 1 Numeric", 2}, {"Grouping Variable", 2}});
}

int Statistics_Kruskal_WallisByGroupingVariable::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    return EachBrowserHasASelection(2);
}

void Statistics_Kruskal_WallisByGroupingVariable::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long response = FirstSelectedVariable(0), grouping = FirstSelectedVariable(1);
    // A missing selection is reported in the output here, where the grouped Shapiro-Wilk method
    // returns silently.
    if (response == -1 || grouping == -1) return Say("Insufficient Selections");
    std::unique_ptr<DefinedDataArrays> split = FetchSplitArrays(view, response, grouping);
    if (!split) return;
    const long rows = split->GetNumberOfDefinedObjects();
    // These pointers refer to arrays owned by the split data, which therefore has to live until
    // the table has been built.
    std::vector<double*> groups;
    // A category without any value is left out, since it would otherwise count as a group and
    // raise the degrees of freedom, which are groups minus one. Four categories with one empty
    // give three groups and two degrees of freedom.
    for (long c = 0; c < split->GetNumberOfDefinedVariables(); ++c)
        if (DefinedNormalityValues(split->GetDefinedDFPArrays()[c], rows) > 0)
            groups.push_back(split->GetDefinedDFPArrays()[c]);
    // With no values in any category there is nothing to rank, and no table is sent.
    if (groups.empty()) return;
    std::unique_ptr<BXTableObjects> table = NewKruskalWallisTable(groups.data(), rows, (long)groups.size());
    if (table) FinishAndSendTable(std::move(table));
}
