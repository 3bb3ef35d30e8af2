// Kaplan-Meier summaries of raw survival records.
#include "statistics/methods/survival/RawSurvivalData.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "numerics/matrix/MatrixClasses.h"
#include "numerics/stats/DirectionalStatistics.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/common/SourceColumns.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "statistics/methods/survival/SummarizedSurvivalRequests.h"
#include "worksheet/table/BXTableWindow.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// The most subjects the extra at-risk field takes: far beyond any study, well within a long.
constexpr long kMaximumExtraAtRisk = 1000000000;

// The order here is time, number, event, censor, while the Kaplan-Meier matrix has censor before
// event; the names and the values are paired in SurvivalColumns.
const char* const kSuffixes[4] = {"_time", "_number", "_event", "_censor"};

// Infinities and NaN count as absent, just as the undefined marker does.
bool Present(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

// A cell as the text it is compared by: a text variable's text, a number rounded and
// written without decimals; empty when absent.
std::string SurvivalCellText(BXVirtualDataBase* view, long row, long variable, bool text)
{
    // A null text gives the same empty string as an absent number, so the caller has one test for
    // a missing cell.
    if (text) {
        const char* t = view->GetPointerToTextValue(row, variable);
        return t ? t : "";
    }
    const double v = view->GetValue(row, variable);
    if (!Present(v)) return "";
    // Rounding makes a numeric code comparable with what is typed in the code fields: 1 and 0.9
    // both become "1", which matches a censor code of "1".
    char out[kNumberTextMaximum];
    realtostr(out, sizeof out, std::nearbyint(v), 0);
    return out;
}

// A list of texts, one entry per row (null on failure).
std::unique_ptr<SearchableBxNamedObjectList> SurvivalList(const std::vector<std::string>& texts)
{
    auto list = std::make_unique<SearchableBxNamedObjectList>();
    int ok = 1;
    // Both the return value and the ok flag must report success; a list with a gap would no longer
    // match its rows, so one failure drops the whole list.
    for (const std::string& t : texts)
        if (!list->Insert(t.c_str(), &ok) || !ok) return nullptr;
    return list;
}

// The four columns of the groups, in order, as (name, values).
std::vector<RegressionSheetColumn> SurvivalColumns(const RawSurvivalGroup& g)
{
    // Execute relies on this order for its column offsets: time first, then number, event and
    // censor directly after it.
    return {{g.base + kSuffixes[0], g.time}, {g.base + kSuffixes[1], g.number}, {g.base + kSuffixes[2], g.event},
            {g.base + kSuffixes[3], g.censor}};
}

} // namespace

// The two subclasses number their controls differently; the record holds the numbers of the
// grouping box, the naming pop-up and the extra at-risk box, so the shared code can read either
// palette.
RawSurvivalMethod::RawSurvivalMethod(BaseWindow* palette, long number, const char* className, Controls c)
    : CataloguedStatisticsMethod(palette, number, className), controls(c)
{
}

// Adjusts the dependent controls to the current boxes and pop-ups, then answers whether Compute
// may run. The order matters only in that the enabling comes before the early return for a missing
// grouping variable, so the palette is up to date even when the answer is 0.
int RawSurvivalMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const bool grouping = parent->GetControlValueForControlType(2, controls.grouping) == 1;
    // The extra at-risk count applies to an ungrouped run only, so its field needs the box checked
    // and grouping off.
    parent->EnableControlForControlType(3, 3, parent->GetControlValueForControlType(2, controls.extra) == 1 && !grouping);
    // The grouping box is number 2 only in the method that also draws the chart. That tells the
    // two palettes apart, so renumbering the box in either subclass changes which branch runs
    // here.
    const bool action = controls.grouping == 2;
    if (action)
        parent->EnableControlForControlType(
            2, 6, parent->GetControlValueForControlType(2, 5) == 1 || parent->GetControlValueForControlType(2, 3) == 1);
    parent->EnableControlForControlType(2, controls.extra, !grouping);
    parent->EnableControlForControlType(4, 2, grouping);
    parent->EnableControlForControlType(1, controls.naming, grouping);
    // In the worksheet method box 1 asks for separate sheets, which has a meaning only with
    // groups; in the chart method the same number is the life table, which must stay available.
    if (!action) parent->EnableControlForControlType(2, 1, grouping);
    // The name field goes unused in one case only: grouping with rule 2, where the group value
    // itself becomes the name.
    parent->EnableControlForControlType(3, 0, !grouping || parent->GetControlValueForControlType(1, controls.naming) != 2);
    if (grouping && parent->GetDataBrowserFirstSelectedItemOf(2) < 0) return 0;
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

// Checks the palette's settings, collects the usable rows, and appends one Kaplan-Meier summary
// per group to groups. A false return means nothing was appended, and apart from a null view the
// reason has been written to the palette. The callers have checked parent beforehand. True can
// still come with no groups at all, when every group is too small, so callers must handle an empty
// result.
bool RawSurvivalMethod::Summarize(BXVirtualDataBase* view, std::vector<RawSurvivalGroup>* groups, bool* single)
{
    auto refuse = [this](const char* text) {
        Say(text);
        return false;
    };
    const bool grouping = parent->GetControlValueForControlType(2, controls.grouping) == 1;
    const long rule = parent->GetControlValueForControlType(1, controls.naming);
    const std::string prefix = EditText(0);
    // Without grouping the field is the whole base name and is required; with grouping it is a
    // prefix, required unless rule 2 uses the group value alone.
    if (prefix.empty() && !grouping) return refuse("You need to define a Group Name.");
    if (prefix.empty() && grouping && rule != 2) return refuse("You need to define a Group Name Prefix.");
    const std::string censor = EditText(1), event = EditText(2);
    if (censor.empty()) return refuse("You need to define the value Quorel should use to identify a Censor.");
    if (event.empty()) return refuse("You need to define the value Quorel should use to identify an Event.");
    // The same text for both would leave a status cell that matches it with no single meaning.
    if (censor == event) return refuse("You need to define different values for event and censor.");
    const std::string extraText = EditText(3);
    long extra = 0;
    // An empty field counts as 0 even with the box checked, and with grouping the text is neither
    // read nor validated.
    if (parent->GetControlValueForControlType(2, controls.extra) == 1 && !grouping && !extraText.empty()) {
        // A count of subjects: a whole number of 0 or more, blanks around it allowed. Anything
        // else would quietly change every at-risk number (or be read as 0), so it is refused.
        errno = 0;
        // The end pointer shows where the number stopped: "12 " passes once the blank is skipped,
        // "12.5" stops at the point and is refused, and "abc" leaves the pointer at the start. The
        // errno test needs the reset above, since strtol does not clear an earlier error.
        char* end = nullptr;
        extra = std::strtol(extraText.c_str(), &end, 10);
        while (end && (*end == ' ' || *end == '\t')) ++end;
        if (end == extraText.c_str() || (end && *end) || errno == ERANGE || extra < 0 || extra > kMaximumExtraAtRisk)
            return refuse("The # at risk beyond completion of the study must be a whole number of 0 or more.");
    }
    if (!view) return false;
    // The hook for a subclass's notice. It runs after the settings are accepted but before the
    // data are checked, so a notice can be followed by a refusal.
    BeforeReading(view);
    const long timeVariable = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long statusVariable = parent->GetDataBrowserFirstSelectedItemOf(1);
    const long groupVariable = parent->GetDataBrowserFirstSelectedItemOf(2);
    if (timeVariable < 0) return refuse("Select a time variable.");
    if (statusVariable < 0) return refuse("Select a status variable.");
    if (grouping && groupVariable < 0) return refuse("Select a grouping variable.");
    if (view->GetVariableMainTypeAsPositionInMenuList(timeVariable) == kMenuText)
        return refuse("The time variable must be a numeric variable.");
    const long rows = view->GetTheNumberOfObjects();
    if (rows <= 2) return refuse("Too few data objects");
    const bool statusText = view->GetVariableMainTypeAsPositionInMenuList(statusVariable) == kMenuText;
    const bool groupText = grouping && view->GetVariableMainTypeAsPositionInMenuList(groupVariable) == kMenuText;
    std::vector<double> times;
    std::vector<std::string> statuses, groupValues, names;
    // A row counts only when its time, its status and, with grouping, its group are all present.
    // The vectors grow together, so one index means the same subject in all of them; anything
    // added here must be pushed for the same rows.
    for (long r = 0; r < rows; ++r) {
        const double t = view->GetValue(r, timeVariable);
        const std::string s = SurvivalCellText(view, r, statusVariable, statusText);
        const std::string g = grouping ? SurvivalCellText(view, r, groupVariable, groupText) : std::string();
        if (!Present(t) || s.empty() || (grouping && g.empty())) continue;
        times.push_back(t);
        statuses.push_back(s);
        groupValues.push_back(g);
        const char* name = view->GetPointerToObjectName(r);
        names.emplace_back(name ? name : "");
    }
    const long usable = (long)times.size();
    // The limit is on rows left after the incomplete ones are skipped: four are enough, three are
    // not.
    if (usable <= 3) return refuse("Reformat failed due to too few defined data points");
    // Statuses are compared exactly, so "Yes" and "yes" are two categories. Codes 0, 1 and 2
    // together pass; a fourth value is refused. Only usable rows are counted.
    std::vector<std::string> categories;
    for (const std::string& s : statuses)
        if (std::find(categories.begin(), categories.end(), s) == categories.end()) categories.push_back(s);
    if (categories.size() > 3) return refuse("Status variable contains > 3 categories");
    // Groups in ascending text order, without regard to case.
    std::vector<std::string> distinct;
    // Values that differ only in case form one group, named by the spelling met first: "Drug"
    // followed by "drug" gives "Drug".
    if (grouping)
        for (const std::string& g : groupValues)
            if (std::find_if(distinct.begin(), distinct.end(),
                             [&](const std::string& d) { return strcmpUpper(d.c_str(), g.c_str()) == 0; }) == distinct.end())
                distinct.push_back(g);
    std::sort(distinct.begin(), distinct.end(),
              [](const std::string& a, const std::string& b) { return strcmpUpper(a.c_str(), b.c_str()) < 0; });
    *single = !grouping || distinct.size() == 1;
    // The lists repeat the vectors in the form the matrix routine takes. They must outlive the
    // summarize calls below, which pass them as plain pointers.
    std::unique_ptr<SearchableBxNamedObjectList> statusList = SurvivalList(statuses), groupList = SurvivalList(groupValues),
                                                 nameList = SurvivalList(names);
    if (!statusList || !groupList || !nameList) return refuse("Memory error !");
    // Builds one group's summary. A null group means all usable rows; otherwise the routine gets
    // the full lists together with the group's text. The result is pushed even when no column was
    // filled, in which case its vectors are empty.
    auto summarize = [&](const std::string& base, const char* group) {
        RawSurvivalGroup g;
        g.base = base;
        // The matrix is sized from all usable rows, not from the group's own, and is two columns
        // wider than the limit passed to the routine: with 10 usable rows it has 16 columns and
        // the limit is 14.
        Bx_Matrix matrix(4, usable + 6);
        const long k = PopulateKaplanMeierMatrix(&matrix, usable + 4, usable, times.data(), event.c_str(), censor.c_str(),
                                                 statusList.get(), group ? groupList.get() : nullptr, group,
                                                 nameList.get(), extra);
        for (long c = 0; c < k; ++c) {
            g.time.push_back(matrix.rowArrays[0][c]);
            g.number.push_back(matrix.rowArrays[1][c]);
            // Rows 2 and 3 are censor and event, the reverse of the order in which the columns are
            // written out.
            g.censor.push_back(matrix.rowArrays[2][c]);
            g.event.push_back(matrix.rowArrays[3][c]);
        }
        groups->push_back(g);
    };
    // With prefix "Arm" and value "A", rule 1 gives "Arm(A)" and rule 2 gives "A"; the four
    // suffixes are added later.
    auto baseOf = [&](const std::string& value) { return rule == 2 ? value : prefix + "(" + value + ")"; };
    if (!grouping) {
        summarize(prefix, nullptr);
    } else if (distinct.size() == 1) {
        // A single group holds every usable row, so it is summarized without a filter but still
        // carries the group's name.
        summarize(baseOf(distinct[0]), nullptr);
    } else {
        for (const std::string& value : distinct) {
            // Groups of one or two rows are left out without a message. Four rows split two and
            // two therefore give no groups, while single stays false because it was set from the
            // distinct values.
            long count = 0;
            for (const std::string& g : groupValues) count += strcmpUpper(g.c_str(), value.c_str()) == 0;
            if (count > 2) summarize(baseOf(value), value.c_str());
        }
    }
    return true;
}

// ---- into the analysed worksheets, then the chart

Statistics_KaplanMeierSPSSDataTransformANDACTION::Statistics_KaplanMeierSPSSDataTransformANDACTION(BaseWindow* palette,
                                                                                                   long number)
    : RawSurvivalMethod(palette, number, "Statistics_KaplanMeierSPSSDataTransformANDACTION", {2, 1, 4})
{
}

// The numbers given here are the ones other code reads: box 2 is grouping and box 4 the extra
// count, as the constructor states, and edit fields 0 to 3 are read by Summarize under the same
// numbers in both subclasses.
int Statistics_KaplanMeierSPSSDataTransformANDACTION::InstallYourControls(BXVirtualDataBase*,
                                                                         StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char output[] = "Output Computed Results In:", table[] = "Table", sheet[] = "Auto-Generated Worksheet";
    char naming[] = "Naming Rules for Generated Variables Representing Groups:", prefix[] = "Add Prefix to Group ID",
         id[] = "Use Group ID", group[] = "Kaplan-Meier Options:";
    char* outputs[] = {table, sheet};
    char* rules[] = {prefix, id};
    char f0[] = "Group ID / Group ID Prefix:", f1[] = "Censor Code:", f2[] = "Event Code:",
         f3[] = "# At Risk Beyond Completion of the Study:", empty[] = "", one[] = "1", zero[] = "0", empty3[] = "";
    // The position is the box number. Execute reads boxes 0, 1, 3, 5 and 6 directly, so a new box
    // belongs at the end, with the loop's bound and the array size raised.
    const char* boxes[7] = {"Show Censored Observations on Survival Curves", "Generate Life Table",
                            "Use a Grouping Variable to Split Data", "Generate Logrank Table",
                            "Add # of Subjects at Risk Beyond Completion of the Study", "Generate Logrank Test Report",
                            "Do Not Adjust Logrank Test Output for Multiple Comparisons"};
    if (!InstallBrowsers({{"Time, 1 Numeric", 2}, {"Status, Surv./Cens.", 2}, {"Grouping Variable", 2}}) ||
        !InstallComputeRow() || !parent->InstallPopUpMenuInStatPalette(0, output, 2, outputs, 2) ||
        !parent->InstallPopUpMenuInStatPalette(1, naming, 1, rules, 2))
        return 0;
    // Only the last box, which turns the adjustment off, starts checked.
    for (int b = 0; b < 7; ++b)
        if (!InstallCheck(b, boxes[b], b == 6 ? 1 : 0)) return 0;
    parent->CheckboxLayout(group, 0, 0, 6, 2);
    if (!parent->InstallEditField(0, f0, empty) || !parent->InstallEditField(1, f1, one) ||
        !parent->InstallEditField(2, f2, zero) || !parent->InstallEditField(3, f3, empty3))
        return 0;
    return FinishInstall();
}

void Statistics_KaplanMeierSPSSDataTransformANDACTION::BeforeReading(BXVirtualDataBase*)
{
    // Value 1 is the first item, Table; with the worksheet output no notice is written.
    if (parent->GetControlValueForControlType(1, 0) == 1) Say("Notice: The results may extend over several viewer pages !");
}

// Adds four columns per group to the analysed worksheets, asks for the chart over them, then asks
// the viewer for the reports that are checked. Everything that can be refused is tested before the
// first column is added.
void Statistics_KaplanMeierSPSSDataTransformANDACTION::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    std::vector<RawSurvivalGroup> groups;
    bool single = true;
    if (!Summarize(view, &groups, &single)) return;
    // Taken before the columns are appended, because this count becomes the index of the first new
    // column.
    const long N = view->GetTheNumberOfVariables();
    SearchableBxNamedObjectList* variables = view->GetVariableList();
    // All names are looked up first, so a clash in the last group leaves the worksheet without the
    // columns of the earlier ones. With no variable list the lookup is skipped.
    for (const RawSurvivalGroup& g : groups)
        for (const char* suffix : kSuffixes) {
            const std::string name = g.base + suffix;
            if (variables && variables->DoesItExistReturnAbsolutePosBinarySearch(name.c_str()) >= 0) {
                if (single) Core_Sys_Beep(100);
                Say(("The variable: " + name + " already exist.  Use a different name prefix.").c_str());
                return;
            }
        }
    // Reached when every group had fewer than three rows; the run ends with no columns, chart or
    // message.
    if (groups.empty()) return;
    std::vector<std::string> names;
    for (const RawSurvivalGroup& g : groups)
        for (const RegressionSheetColumn& c : SurvivalColumns(g)) names.push_back(c.name);
    // The names go in group by group, four at a time, which is what the index arithmetic below
    // depends on.
    if (!AppendColumnsToSourceMembers(view, names)) return;
    std::vector<long> timeColumns;
    for (size_t j = 0; j < groups.size(); ++j) {
        const std::vector<RegressionSheetColumn> columns = SurvivalColumns(groups[j]);
        // With 5 variables before and two groups, the time columns are 5 and 9, and the rest of
        // the first group is in 6 to 8.
        const long first = N + 4 * (long)j;
        timeColumns.push_back(first);
        // Only as many rows are written as the group has times; cells below them are not set here.
        for (long r = (long)groups[j].time.size() - 1; r >= 0; --r)
            for (long c = 0; c < 4; ++c) view->SetValue(r, first + c, columns[c].values[r]);
    }
    // Box 0, showing censored observations, travels to the chart as its one check value.
    const long censored[1] = {parent->GetControlValueForControlType(2, 0)};
    int32_t output = (int32_t)parent->GetControlValueForControlType(1, 0);
    // Only the time columns are listed in the request; number, event and censor are their
    // right-hand neighbours in the worksheet.
    RequestChart(1, 51,
                 ChartSettings{}.List(0, timeColumns.data(), (long)timeColumns.size())
                     .Checks(censored)
                     .Data(2, &output));
    // The reports go to the viewer that has just drawn the chart.
    if (BaseWindow* viewer = parent->GetPointerToBaseWindowsParent()) {
        if (parent->GetControlValueForControlType(2, 1) == 1) viewer->ReportToViewerActionButtonClicked(kKaplanMeierReportSource, kLifeTableReport);
        if (parent->GetControlValueForControlType(2, 3) == 1) viewer->ReportToViewerActionButtonClicked(kKaplanMeierReportSource, kLogrankTableReport);
        // The box says "Do Not Adjust", so checked, as it is at first, asks for the plain test.
        if (parent->GetControlValueForControlType(2, 5) == 1)
            viewer->ReportToViewerActionButtonClicked(
                kKaplanMeierReportSource, parent->GetControlValueForControlType(2, 6) == 1 ? kLogrankTestPlain : kLogrankTestAdjusted);
    }
    Say("Reformat succes");
}

// ---- into new worksheets

Statistics_KaplanMeierSPSSDataTransform::Statistics_KaplanMeierSPSSDataTransform(BaseWindow* palette, long number)
    : RawSurvivalMethod(palette, number, "Statistics_KaplanMeierSPSSDataTransform", {0, 0, 2})
{
}

// Box 0 is grouping, box 1 separate worksheets and box 2 the extra count, with the naming rule in
// pop-up 0; the constructor's record must agree with these numbers. The default codes, 1 for
// censor and 0 for event, differ as Summarize requires.
int Statistics_KaplanMeierSPSSDataTransform::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char naming[] = "Naming Rules for Generated Variables Representing Groups:", prefix[] = "Add Prefix to Group ID",
         id[] = "Use Group ID";
    char* rules[] = {prefix, id};
    char f0[] = "Group ID / Group ID Prefix:", f1[] = "Censor Code:", f2[] = "Event Code:",
         f3[] = "# At Risk Beyond Completion of the Study:", empty[] = "", one[] = "1", zero[] = "0", empty3[] = "";
    if (!InstallBrowsers({{"Time, 1 Numeric", 2}, {"Status, Surv./Cens.", 2}, {"Grouping Variable", 2}}) ||
        !InstallComputeRow() || !parent->InstallPopUpMenuInStatPalette(0, naming, 1, rules, 2) ||
        !parent->InstallEditField(0, f0, empty) || !parent->InstallEditField(1, f1, one) ||
        !parent->InstallEditField(2, f2, zero) || !parent->InstallEditField(3, f3, empty3) ||
        !InstallCheck(0, "Use a Grouping Variable to Split Data", 0) ||
        !InstallCheck(1, "Place Each Group in a Separate Worksheet", 0) ||
        !InstallCheck(2, "Add # of Subjects at Risk Beyond Completion of the Study", 0))
        return 0;
    return FinishInstall();
}

// Leaves the analysed data as they are and writes the summaries to new worksheets: one per group
// when they are separate or there is just one, otherwise a single sheet with the groups side by
// side.
void Statistics_KaplanMeierSPSSDataTransform::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    std::vector<RawSurvivalGroup> groups;
    bool single = true;
    if (!Summarize(view, &groups, &single)) return;
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    const bool separate = parent->GetControlValueForControlType(2, 1) == 1;
    bool made = false;
    if (single || separate) {
        for (const RawSurvivalGroup& g : groups) {
            std::vector<std::string> rows;
            // Row names run from Ob1 and start again for every sheet, up to that group's own
            // number of times.
            for (size_t r = 0; r < g.time.size(); ++r) rows.push_back("Ob" + std::to_string(r + 1));
            // The compound assignment still calls the writer after an earlier success, so every
            // group gets its attempt, and one written sheet is enough for the closing message.
            made |= WriteRegressionSheet(RegressionSheetNameWithSuffix(""), SurvivalColumns(g), rows, nullptr, viewer);
        }
    } else {
        std::vector<RegressionSheetColumn> all;
        size_t longest = 0;
        for (const RawSurvivalGroup& g : groups) {
            for (RegressionSheetColumn& c : SurvivalColumns(g)) all.push_back(c);
            // The shared sheet needs a row name for the longest group: groups with 5 and 8 times
            // give eight columns and the names Ob1 to Ob8.
            longest = std::max(longest, g.time.size());
        }
        std::vector<std::string> rows;
        for (size_t r = 0; r < longest; ++r) rows.push_back("Ob" + std::to_string(r + 1));
        made = WriteRegressionSheet(RegressionSheetNameWithSuffix(""), all, rows, nullptr, viewer);
    }
    // Only when some group got its columns.
    if (made && !groups.empty()) Say("Reformat succes");
}
