// The general-linear-model methods: controls, enabling, and the run from the data view's
// design through the dispatcher to the viewer.
#include "statistics/anova/glm/GlmMethods.h"

#include "app/window/BaseWindow.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "foundation/log/ErrorLog.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <memory>

namespace {

// Builds the palettes of the three designs, decides when an analysis may start and carries the
// selections through the design to the viewer. InstallYourControls gives browsers, pop-ups and
// check boxes the numbers by which the other methods read them back, so both sides have to change
// together. Execute collects the factors, lets Analyse produce the tables and then requests the
// plots, whatever became of the analysis. A name's position in this list is its check box number:
// 0 to 6 are comparisons, 7 and 8 choose extra tables.
const char* const kGlmComparisons[9] = {"Fisher's LSD", "Newman-Keuls",    "Scheffé",
                                        "Tukey's HSD",  "Tukey B",         "Tukey-Kramer",
                                        "Bonferroni-Dunn", "Factor Code-Levels Summary", "Regression Summary"};

} // namespace

GlmMethodBase::GlmMethodBase(BaseWindow* palette, long number, const char* className, Design d)
    : CataloguedStatisticsMethod(palette, number, className), design(d)
{
}

// Stops with 0 at the first control that can't be installed. Browser 0 is the response. Between
// factors take browser 1 where they exist, which moves the within factors and the subject from 1
// and 2 in the within design to 2 and 3 in the mixed one; WithinBrowser and SubjectBrowser follow
// the same numbering.
int GlmMethodBase::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowser(0, "Response, 1 Numeric", 2)) return 0;
    if (design != Design::Within && !InstallBrowser(1, "Between Factors", 9)) return 0;
    if (design != Design::Between &&
        (!InstallBrowser((int)WithinBrowser(), "Within Factors", 9) ||
         !InstallBrowser((int)SubjectBrowser(), "Subject ID", 2)))
        return 0;
    char limit[] = "Limit Interaction Terms To:";
    // The palette takes its items as char pointers, so the texts live in writable local arrays and
    // not in string literals. The list starts at 2, so the order chosen is the item number plus
    // one, which Analyse relies on.
    char l2[] = "2", l3[] = "3", l4[] = "4", l5[] = "5", l6[] = "6", l7[] = "7", l8[] = "8", l9[] = "9", l10[] = "10";
    char* limits[9] = {l2, l3, l4, l5, l6, l7, l8, l9, l10};
    char plots[] = "Display Interaction Plots:";
    char p0[] = "None", p2[] = "2 per Row", p3[] = "3 per Row", p4[] = "4 per Row";
    char* plotItems[4] = {p0, p2, p3, p4};
    char simple[] = "Simple Multiple Comparisons:";
    char s1[] = "1-Way", s2[] = "N-Way (2D Slices)", s3[] = "N-Way w. Rotating Factors (2D Slices)";
    char* simpleItems[3] = {s1, s2, s3};
    if (!parent->InstallPopUpMenuInStatPalette(0, limit, 4, limits, 9) ||
        !parent->InstallPopUpMenuInStatPalette(1, plots, 0, plotItems, 4) ||
        !parent->InstallPopUpMenuInStatPalette(2, simple, 0, simpleItems, 3))
        return 0;
    if (design != Design::Between) {
        char harris[] = "Harris W \xCE\xB1:", lbi[] = "Locally Best Invariant Test (V*) \xCE\xB1:";
        char a25[] = "0.25", a15[] = "0.15", a05[] = "0.05";
        char* levels[3] = {a25, a15, a05};
        // The two designs share pop-up 3 and its levels and differ in the label. The between
        // design has no such pop-up, so Analyse must not read it there.
        if (!parent->InstallPopUpMenuInStatPalette(3, design == Design::Mixed ? harris : lbi, -1, levels, 3)) return 0;
    }
    for (int i = 0; i < 9; ++i)
        if (!InstallCheck(i, kGlmComparisons[i], 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 8, 3);
    if (!InstallComparisonsLevelField(parent, 0) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

// Returns the selected variables in ascending order, or an empty list when there is no palette or
// no selection.
std::vector<long> GlmMethodBase::Selection(long browser)
{
    std::vector<long> chosen;
    if (!parent) return chosen;
    long count = 0;
    // The palette hands over an array that this method has to release; the unique_ptr does so with
    // delete[].
    std::unique_ptr<long[]> list(parent->GetSelectionListForVariableList(browser, &count));
    if (list)
        for (long i = 0; i < count; ++i) chosen.push_back(list[i]);
    // Sorting makes the factor order in the design independent of the order the palette lists them
    // in.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

// Answers whether the selections suffice for a run: a response and at least one factor of each
// kind the design has, plus a subject where there are within factors. A negative first item means
// that nothing is selected in that browser.
int GlmMethodBase::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const bool response = parent->GetDataBrowserFirstSelectedItemOf(0) >= 0;
    if (design == Design::Between) return response && !Selection(1).empty();
    const std::vector<long> within = Selection(WithinBrowser());
    const bool subject = parent->GetDataBrowserFirstSelectedItemOf(SubjectBrowser()) >= 0;
    if (design == Design::Within) return response && !within.empty() && subject;
    const std::vector<long> between = Selection(1);
    // The two factor lists come from separate browsers, so one variable can be picked in both. The
    // mixed design refuses that here, before Execute can put the variable into the design twice.
    for (long v : between)
        if (std::find(within.begin(), within.end(), v) != within.end()) {
            Core_Sys_Beep(100);
            Say("Error: You have selected the same variable for both between and within factors.");
            return 0;
        }
    return response && !between.empty() && !within.empty() && subject;
}

void GlmMethodBase::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long response = parent->GetDataBrowserFirstSelectedItemOf(0);
    std::vector<long> between, within;
    // -1 stands for no subject and is what the between design keeps.
    long subject = -1;
    if (design != Design::Within) between = Selection(1);
    if (design != Design::Between) {
        within = Selection(WithinBrowser());
        subject = parent->GetDataBrowserFirstSelectedItemOf(SubjectBrowser());
    }
    if (design == Design::Mixed && (between.empty() || within.empty())) return;
    // Between factors go first and within factors after them. Analyse builds its list in the same
    // order and assigns the factor types by position.
    std::vector<long> factors = between;
    factors.insert(factors.end(), within.begin(), within.end());
    if (!factors.empty()) Analyse(view, response, between, within, subject);
    RequestInteractionPlots(response, factors);
}

// Leaves without tables when the view, the design, the cell check, the coding, a table or the
// regression fails. Of these exits only the cell check tells the user why at this point.
void GlmMethodBase::Analyse(BXVirtualDataBase* view, long response, const std::vector<long>& between,
                            const std::vector<long>& within, long subject)
{
    // The check boxes and the sphericity level come first, as the palette holds them now.
    int checks[9];
    for (int i = 0; i < 9; ++i) checks[i] = parent->GetControlValueForControlType(2, i) != 0;
    const long limitItem = parent->GetControlValueForControlType(1, 0);
    const long sphericityItem = design != Design::Between ? parent->GetControlValueForControlType(1, 3) : 0;
    // Items 1 and 2 give 0.25 and 0.15. Item 3 and anything outside the menu give 0.05, as does
    // the between design, which never uses the level.
    const double sphericityLevel = sphericityItem == 1 ? 0.25 : sphericityItem == 2 ? 0.15 : 0.05;
    if (!view) return;
    std::vector<long> factors = between;
    factors.insert(factors.end(), within.begin(), within.end());
    long dependent[1] = {response};
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> d(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(
            dependent, 1, nullptr, 0, factors.data(), (long)factors.size(), design == Design::Between ? -1 : subject));
    if (!d) return;
    const long b = (long)between.size(), w = (long)within.size();
    // Types go by position: with two between factors and one within factor, 0 and 1 are between, 2
    // is within and 3 is the subject. Another order in the factor list would label the wrong
    // variables.
    for (long v = 0; v < b; ++v) d->SetTypeOfFactor(v, BetweenFactor);
    for (long v = b; v < b + w; ++v) d->SetTypeOfFactor(v, WithinFactor);
    // The count is tested first because position b + w exists only when the design has taken in a
    // subject variable.
    if (design != Design::Between && subject >= 0 && d->GetNumberOfCategoricalVariables() > b + w)
        d->SetTypeOfFactor(b + w, SubjectFactor);
    if (!d->CheckCellsForMinimumDataIgnoreSubjectFactor(2)) {
        Core_Sys_Beep(100);
        Say("At least one cell contains less than 2 datapoints. It is not possible to perform a meaningful analysis.");
        return;
    }
    // An empty or unreadable field reads undefined, which is outside the range too.
    postHocAlpha = parent->GetDFPControlValueForControl(0);
    if (postHocAlpha == UNDEFINED_VALUE || !ValueTouchRange(postHocAlpha, 0.01, 0.25)) {
        Say("Post-Hoc test alpha outside legal range of 0.01 to 0.25: Set to 0.05");
        postHocAlpha = 0.05;
    }
    // Item 1 gives order 2 and item 9 gives order 10. The clamp turns a reading of 0, with nothing
    // chosen, into item 1 and so into order 2.
    if (!d->CreateEncodings(HelmertEncoding, std::clamp<long>(limitItem, 1, 9) + 1, 0)) return;
    // The tables are owned here and lent to the design as plain pointers, so an early return frees
    // them. For the between design the sphericity table stays null and is passed on as null.
    std::unique_ptr<BXTableObjects> anova = NewEmptyStatisticsTable(), codes = NewEmptyStatisticsTable(), regression = NewEmptyStatisticsTable(),
                                    sphericity;
    if (design != Design::Between) sphericity = NewEmptyStatisticsTable();
    if (!anova || !codes || !regression || (design != Design::Between && !sphericity)) return;
    if (design != Design::Between) d->SetAlphaForSpericityTests(sphericityLevel);
    const TypeOfAnovaAncovaToRun kind =
        design == Design::Between ? AnovaBetween : design == Design::Within ? AnovaWithin : AnovaMixed;
    if (!d->DoMultipleRegressionBasedAnovaAncova(kind, anova.get(), codes.get(), regression.get(), sphericity.get()))
        return;
    Say("OK");
    // Moving the table gives it away, so anova must not be used after this line. The order of
    // these calls is the order in which the tables are sent.
    FinishAndSendTable(std::move(anova));
    // A sphericity evaluation that could not be made leaves its table empty: not placed.
    if (sphericity && sphericity->GetNumRows() > 0) FinishAndSendTable(std::move(sphericity));
    // The code and regression tables are handed to the dispatcher in any case; without its check
    // box a table is dropped when this method ends.
    if (checks[7]) FinishAndSendTable(std::move(codes));
    if (checks[8]) FinishAndSendTable(std::move(regression));
    if (design != Design::Between) return;
    // The range stops before box 7, so ticking just one of the two extra tables starts no
    // comparisons.
    if (std::none_of(checks, checks + 7, [](int c) { return c != 0; })) return;
    // Item 1 runs the one-way comparisons. Items 2 and 3 share one routine, whose last argument is
    // true for the rotating factors of item 3. Both work on the design that the regression has
    // just used, so they have to come after it.
    const long simple = parent->GetControlValueForControlType(1, 2);
    if (simple == 1)
        DoPostHocForN_Way_OneWay(d.get(), checks[0], checks[1], checks[2], checks[3], checks[4], checks[5], checks[6]);
    else if (simple == 2 || simple == 3)
        DoPostHocForN_Way_Two_way_TablesEntry(d.get(), checks[0], checks[1], checks[2], checks[3], checks[4],
                                              checks[5], checks[6], simple == 3);
}

void GlmMethodBase::RequestInteractionPlots(long response, const std::vector<long>& factors)
{
    // Without a response or a factor there is nothing to plot.
    if (response < 0 || factors.empty()) return;
    // Item 1 is None and items 2 to 4 read 2 to 4 per Row, so the item number is itself the number
    // of charts per row and is passed on unchanged.
    const long item = parent->GetControlValueForControlType(1, 1);
    if (item < 2 || item > 4) return;
    // Row stacking is set before the charts are requested. Without a viewer window it is skipped
    // and the request still goes out.
    if (BaseWindow* viewer = parent->GetPointerToBaseWindowsParent())
        viewer->StackChartsPerRowForCurrentUptoATotalOf(item, (long)factors.size());
    RequestTheInteractionCharts(response, factors.data(), (long)factors.size(), factors.data(), (long)factors.size());
}
