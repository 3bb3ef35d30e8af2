// The chart-request protocol every request method runs.
#include "statistics/methods/requests/ChartRequestMethod.h"

#include "app/application/ApplicationMessageHub.h"
#include "foundation/platform/MenuTexts.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Runs a chart request described by a ChartRequestDescriptor: it installs the palette controls,
// decides whether the request may run, and turns selections and control values into ChartSettings
// for RequestChart. Slot numbers tie the steps together: pop-up 0 is the standard one, so the
// descriptor's pop-up slot n is installed, and later read, as n + 1. What differs between requests
// sits in the descriptor's callbacks; enable, sliders and chartOf may be absent, but fill is
// called without a check and must be set.
ChartRequestMethod::ChartRequestMethod(BaseWindow* palette, long number, const ChartRequestDescriptor& d)
    : CataloguedStatisticsMethod(palette, number, d.className), descriptor(d)
{
}

std::vector<std::string> ChartRequestMethod::PopUpItems(const ChartRequestPopUp& p)
{
    // A fixed item list takes precedence over the application menu. An empty result means that no
    // menu or no items were found, and the caller then gives up the installation.
    std::vector<std::string> items;
    if (p.count > 0) {
        for (long i = 0; i < p.count; ++i) items.emplace_back(p.items[i]);
        return items;
    }
    const int menu = ApplicationMessageHub::GetMenuIDOfChartsPopupMenuNo0_n(p.menuChart, p.menuSlot);
    if (menu < 0) return items;
    long count = 0;
    char** list = CreateUTF8EncodedStringListFromMenu((long)menu, &count);
    if (!list) return items;
    // Only the items the menu has: a short menu gives a short slice.
    const long last = p.last > 0 ? std::min(p.last, count) : count;
    // Positions count from 1 and include both ends; a last of 0 or less means up to the end. With
    // first 2, last 9 and a menu of 5, items 2 to 5 are taken.
    for (long item = std::max(1L, p.first); item <= last; ++item)
        if (list[item - 1]) items.emplace_back(list[item - 1]);
    DisposeUTF8EncodedStringList(list, count);
    return items;
}

int ChartRequestMethod::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    for (int b = 0; b < 3 && descriptor.browsers[b]; ++b) {
        // The descriptor's own flags win. Otherwise the first browser gets 9 when several
        // responses are allowed, and the remaining cases get 2.
        const unsigned long flags = descriptor.browserFlags[b] ? descriptor.browserFlags[b]
                                    : b == 0 && !descriptor.oneResponse ? 9
                                                                        : 2;
        if (!InstallBrowser(b, descriptor.browsers[b], flags)) return 0;
    }
    if (!InstallComputeRow() || !InstallStandardPopUp(0, -2, 1)) return 0;
    for (int slot = 0; slot < 5; ++slot) {
        const ChartRequestPopUp& p = descriptor.popUps[slot];
        if (!p.label) continue;
        std::vector<std::string> items = PopUpItems(p);
        if (items.empty()) return 0;
        // These pointers reach into the strings of items, which must stay unchanged until the
        // install call has returned.
        std::vector<char*> pointers;
        for (std::string& item : items) pointers.push_back(item.data());
        std::string label = p.label;
        if (!parent->InstallPopUpMenuInStatPalette(slot + 1, label.data(), p.initial, pointers.data(),
                                                  (long)pointers.size()))
            return 0;
    }
    // Declared outside the loop because the final count gives the layout its last index, checks -
    // 1.
    int checks = 0;
    for (; checks < 8 && descriptor.checks[checks]; ++checks)
        if (!InstallCheck(checks, descriptor.checks[checks], descriptor.checksOn ? 1 : 0)) return 0;
    if (descriptor.checkGroup && checks > 0) {
        std::string title = descriptor.checkGroup;
        parent->CheckboxLayout(title.data(), 0, 0, checks - 1, descriptor.checkColumns);
    }
    if (descriptor.editLabel) {
        std::string label = descriptor.editLabel, text = descriptor.editText ? descriptor.editText : "";
        if (!parent->InstallEditField(0, label.data(), text.data())) return 0;
    }
    return FinishInstall();
}

int ChartRequestMethod::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const long n = SelectedVariableCount(0);
    // Runs before the tests that can return 0, so dependent controls are updated even when too few
    // variables are selected.
    if (descriptor.enable) descriptor.enable(parent, n);
    if (n < std::max(1L, descriptor.minResponses)) return 0;
    // If the descriptor has a text for a missing group, the method stays enabled without one, and
    // Execute shows that text instead.
    if (!descriptor.missingGroup && descriptor.absentGroup == ChartRequestDescriptor::kGroupRequired)
        for (int b = 1; b < 3 && descriptor.browsers[b]; ++b)
            if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return 1;
}

void ChartRequestMethod::Execute(BXVirtualDataBase*)
{
    if (!parent) return;
    auto refuse = [this](const char* text) {
        if (text) Say(text);
    };
    if (!CanYouExecuteAndEnableDisableYourNonExecuteControls()) return refuse(descriptor.missing);
    ChartRequestValues values;
    for (int i = 0; i < 6; ++i) values.popUps[i] = parent->GetControlValueForControlType(1, i);
    for (int c = 0; c < 8 && descriptor.checks[c]; ++c) values.checks[c] = parent->GetControlValueForControlType(2, c);
    long n = 0;
    std::unique_ptr<long[]> responses(parent->GetSelectionListForVariableList(0, &n));
    if (!responses || n < 1) return refuse(descriptor.missing);
    // Sorting comes before the cuts, so the lowest positions are kept: a selection of 7, 2, 5 with
    // a limit of two gives 2 and 5.
    std::sort(responses.get(), responses.get() + n);
    if (descriptor.oneResponse) n = 1;
    if (descriptor.maxResponses > 0) n = std::min(n, descriptor.maxResponses);
    values.responses = n;
    // -1 marks a group that was not chosen. It becomes 0, ends the request or is left out,
    // depending on absentGroup.
    long groups[2] = {-1, -1};
    for (int b = 1; b < 3 && descriptor.browsers[b]; ++b) {
        groups[b - 1] = parent->GetDataBrowserFirstSelectedItemOf(b);
        if (groups[b - 1] >= 0) continue;
        if (descriptor.absentGroup == ChartRequestDescriptor::kGroupZero)
            groups[b - 1] = 0;
        else if (descriptor.absentGroup == ChartRequestDescriptor::kGroupRequired)
            return refuse(descriptor.missingGroup ? descriptor.missingGroup : descriptor.missing);
    }
    std::vector<long> checks, popUps;
    descriptor.fill(values, &checks, &popUps);
    // The settings receive raw pointers to responses, groups, checks, popUps and sliders. Those
    // locals own the data, so they must outlive the RequestChart call.
    ChartSettings settings;
    settings.lists[descriptor.lists[0]] = responses.get();
    settings.counts[descriptor.lists[0]] = n;
    for (int b = 1; b < 3 && descriptor.browsers[b]; ++b) {
        if (groups[b - 1] < 0) continue;   // left out: a position the view does not have
        settings.lists[descriptor.lists[b]] = &groups[b - 1];
        settings.counts[descriptor.lists[b]] = 1;
    }
    std::vector<double> sliders;
    if (descriptor.sliders) descriptor.sliders(EditText(0), &sliders);
    settings.sliders = sliders.empty() ? nullptr : sliders.data();
    settings.sliderCount = (long)sliders.size();
    int32_t floatingSlider[1] = {1};   // the viewer reads 32-bit flags
    settings.dataKind = descriptor.dataKind;
    if (descriptor.dataKind == 3) settings.data = floatingSlider;
    settings.checkBoxes = checks.empty() ? nullptr : checks.data();
    settings.checkBoxCount = (long)checks.size();
    settings.popUps = popUps.empty() ? nullptr : popUps.data();
    settings.popUpCount = (long)popUps.size();
    // The standard pop-up's value is passed on separately. chartOf, if present, picks the chart
    // from the control values; otherwise the fixed chartId is used.
    RequestChart(values.popUps[0], descriptor.chartOf ? descriptor.chartOf(values) : descriptor.chartId, settings);
}

int ChartRequestMethod::IsTheBrowserAStandardVariableBrowser(long browser)
{
    return browser == descriptor.objectBrowser ? 2 : 1;
}
