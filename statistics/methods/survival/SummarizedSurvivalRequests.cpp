// The ROC and summarized Kaplan-Meier chart requests.
#include "statistics/methods/survival/SummarizedSurvivalRequests.h"

#include "statistics/methods/requests/ChartRequestMethod.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pop-up `index` titled label over option menu `slot` of the chart's own palette.
int InstallChartMenuPopUp(BaseWindow* palette, int index, const char* label, long chart, int slot)
{
    ChartRequestPopUp menu;
    menu.menuChart = chart;
    menu.menuSlot = slot;
    std::vector<std::string> items = ChartRequestMethod::PopUpItems(menu);
    // An empty item list makes the helper return 0, which the callers' || chains treat as a failed
    // install, so no pop-up without entries is created.
    if (items.empty()) return 0;
    // The pointers refer to the character buffers inside items, so items must stay alive and
    // unchanged until the palette call below returns.
    std::vector<char*> pointers;
    for (std::string& item : items) pointers.push_back(item.data());
    std::string text = label;
    return palette->InstallPopUpMenuInStatPalette(index, text.data(), 1, pointers.data(), (long)pointers.size());
}

} // namespace

StatisticsReceiverCharacteristic_ROC::StatisticsReceiverCharacteristic_ROC(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsReceiverCharacteristic_ROC")
{
}

int StatisticsReceiverCharacteristic_ROC::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // The indices set here are the ones the other methods read back: browsers 0 and 1 hold the
    // first test and its actual outcome, 2 and 3 the second pair. The || chain stops at the first
    // control that fails to install.
    if (!InstallBrowsers({{"1st Test, 1 Num.", 2}, {"1st Act., 1 Binary.", 2}, {"2nd Test, 1 Num.", 2},
                          {"2nd Act., 1 Binary.", 2}}) ||
        !InstallComputeRow() || !InstallStandardPopUp(0, -2, 1) || !InstallChartMenuPopUp(parent, 1, "ROC:", 116, 0) ||
        !InstallChartMenuPopUp(parent, 2, "Data:", 116, 1) || !InstallCheck(0, "Show Diagonal Line", 1) ||
        !InstallCheck(1, "Show Object Markers", 0) || !InstallCheck(2, "Plot Quorel ROC", 0) ||
        !InstallCheck(3, "Mirror ROC Curve", 0))
        return 0;
    return FinishInstall();
}

int StatisticsReceiverCharacteristic_ROC::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Control type 1 addresses the pop-ups and type 2 the check boxes. Value 1 of the "ROC:"
    // pop-up means a single curve, which opens boxes 1 and 2 and closes browsers 2 and 3; any
    // other value does the reverse.
    const bool one = parent->GetControlValueForControlType(1, 1) == 1;
    parent->EnableControlForControlType(2, 1, one);
    parent->EnableControlForControlType(2, 2, one);
    parent->EnableControlForControlType(4, 2, !one);
    parent->EnableControlForControlType(4, 3, !one);
    // A negative row means nothing is selected. With one curve only browsers 0 and 1 are tested,
    // so an empty second pair does not block execution.
    for (long b = 0; b < (one ? 2 : 4); ++b)
        if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return 1;
}

void StatisticsReceiverCharacteristic_ROC::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    if (!CanYouExecuteAndEnableDisableYourNonExecuteControls()) return Say("Insufficient variable selections !");
    // All four rows are read, but for a single curve b[2] and b[3] may be negative; the loop below
    // passes on only the first two.
    long b[4];
    for (long i = 0; i < 4; ++i) b[i] = parent->GetDataBrowserFirstSelectedItemOf(i);
    long checks[4];
    for (int i = 0; i < 4; ++i) checks[i] = parent->GetControlValueForControlType(2, i);
    const long popUps[2] = {parent->GetControlValueForControlType(1, 1), parent->GetControlValueForControlType(1, 2)};
    ChartSettings settings;
    for (int i = 0; i < (popUps[0] > 1 ? 4 : 2); ++i) {
        // The settings keep the address of b[i], so b has to outlive the RequestChart call. Each
        // list holds exactly one variable.
        settings.lists[i] = &b[i];
        settings.counts[i] = 1;
    }
    RequestChart(parent->GetControlValueForControlType(1, 0), 116, settings.Checks(checks).PopUps(popUps));
}

Statistics_Survival_Kaplan_Meier::Statistics_Survival_Kaplan_Meier(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Survival_Kaplan_Meier")
{
}

int Statistics_Survival_Kaplan_Meier::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // The item order fixes the pop-up's values: 1 is the table and 2 the worksheet, which Execute
    // relies on.
    char label[] = "Output Computed Results In:", table[] = "Table", sheet[] = "Auto-Generated Worksheet",
         group[] = "Kaplan-Meier Options:";
    char* items[] = {table, sheet};
    if (!InstallBrowser(0, "Required Time Variable for Each Series", 9) || !InstallComputeRow() ||
        !parent->InstallPopUpMenuInStatPalette(0, label, 2, items, 2) ||
        !InstallCheck(0, "Show Censored Observations on Survival Curves", 0) ||
        !InstallCheck(1, "Generate Life Table", 0) || !InstallCheck(2, "Generate Logrank Test Report", 0) ||
        !InstallCheck(3, "Generate Logrank Table", 0) ||
        !InstallCheck(4, "Do Not Adjust Logrank Test Output for Multiple Comparisons", 1))
        return 0;
    parent->CheckboxLayout(group, 0, 0, 4, 2);
    return FinishInstall();
}

int Statistics_Survival_Kaplan_Meier::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Box 4 modifies logrank output, so it is open only while box 2 or box 3 is ticked.
    parent->EnableControlForControlType(
        2, 4, parent->GetControlValueForControlType(2, 2) == 1 || parent->GetControlValueForControlType(2, 3) == 1);
    return SelectedVariableCount(0) > 0;
}

void Statistics_Survival_Kaplan_Meier::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    if (!CanYouExecuteAndEnableDisableYourNonExecuteControls()) return Say("At least 1 variable selection is required !");
    // Only box 0 travels with the chart request; boxes 1 to 4 steer the reports requested
    // afterwards.
    const long censored[1] = {parent->GetControlValueForControlType(2, 0)};
    long count = 0;
    // The selection array belongs to this method and is released with delete[]. It must last until
    // the chart has been requested, and a null array is passed on as a count of 0.
    std::unique_ptr<long[]> times(parent->GetSelectionListForVariableList(0, &count));
    int32_t output = (int32_t)parent->GetControlValueForControlType(1, 0);
    if (output == 1) Say("Notice: The results may extend over several viewer pages !");
    RequestChart(1, 51, ChartSettings{}.List(0, times.get(), times ? count : 0).Checks(censored).Data(2, &output));
    // The reports go to the viewer that has just drawn the chart: the palette's own parent.
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    // Without a parent window the chart request has already been made, but no reports follow.
    if (!viewer) return;
    if (parent->GetControlValueForControlType(2, 1) == 1) viewer->ReportToViewerActionButtonClicked(kKaplanMeierReportSource, kLifeTableReport);
    if (parent->GetControlValueForControlType(2, 3) == 1) viewer->ReportToViewerActionButtonClicked(kKaplanMeierReportSource, kLogrankTableReport);
    // Box 4 picks the variant: ticked, as it is installed, it sends 20 (plain); cleared, it sends
    // 2 (adjusted).
    if (parent->GetControlValueForControlType(2, 2) == 1)
        viewer->ReportToViewerActionButtonClicked(
            kKaplanMeierReportSource, parent->GetControlValueForControlType(2, 4) == 1 ? kLogrankTestPlain : kLogrankTestAdjusted);
}
