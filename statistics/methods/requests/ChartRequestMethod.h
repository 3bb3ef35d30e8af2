#pragma once
// The one protocol of the analyser's chart-request methods: methods that compute nothing
// and ask the palette's viewer for a chart with the chosen variables and options. Each
// method class is a thin class over one descriptor row: its browsers, its pop-ups (fixed
// texts or a slice of the menu that the chart's own pop-up uses), its check boxes, its
// enabling rule, the chart id and how the settings arrays are filled from its controls.
//
// Install: browser 0 (responses) and the further browsers, the "Compute" row, pop-up 0
// "Place Graph:", the method's pop-ups 1 to 5, its check boxes (off unless the row says on),
// the layout call.
// A menu slice takes only the items the menu has; a pop-up left without items fails the
// install. Execute: without the selections the rule asks for, the method's message ("At
// least 1 variable selection is required !") and no request; else the response list
// (sorted ascending; or its first entry alone) and
// the first selected position of each further browser go to the viewer, replacing the
// active chart pane when "Place Graph:" reads 1 and adding a pane for any other value.
#include "statistics/methods/common/CataloguedMethod.h"

#include <string>
#include <vector>

// The values the settings arrays are made of: the pop-ups 0 to 5 (1-based items, -1 for a
// control the palette lacks), the check boxes 0 to 7 (0 or 1) and the number of responses.
struct ChartRequestValues {
    long popUps[6] = {-1, -1, -1, -1, -1, -1};
    long checks[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    long responses = 0;
};

struct ChartRequestPopUp {
    const char* label = nullptr;   // null: no pop-up in this slot
    // Fixed items (count > 0), or the items first .. last (1-based; last 0: to the end) of
    // the menu that the chart's pop-up menuSlot uses.
    const char* const* items = nullptr;
    long count = 0;
    long menuChart = 0;
    int menuSlot = 0;
    long first = 1, last = 0;
    int initial = 1;   // the item chosen at first
};

struct ChartRequestDescriptor {
    const char* className;
    // Browser 0 takes the responses (flags 9, or 2 with oneResponse); browsers 1 .. take one
    // variable each (flags 2).
    const char* browsers[3];
    ChartRequestPopUp popUps[5];      // the method's pop-ups 1 to 5
    const char* checks[8];            // titles; the first null ends them
    long chartId;
    // Enables or disables the method's controls for n selected responses (null: none).
    void (*enable)(BaseWindow* palette, long responses);
    // The check-box and pop-up arrays the viewer receives.
    void (*fill)(const ChartRequestValues& values, std::vector<long>* checks, std::vector<long>* popUps);
    // Browser 0 takes one variable (flags 2) and sends it as a one-entry list.
    bool oneResponse = false;
    const char* missing = "At least 1 variable selection is required !";   // null: no message
    // Browser flags other than the usual (0: 9 for the responses, 2 for the others); only
    // the first selected variable of a further browser is sent in any case.
    unsigned long browserFlags[3] = {0, 0, 0};
    // The request list each browser's selection goes to.
    int lists[3] = {0, 1, 2};
    // A check-box group over all check boxes in that many columns (null: none).
    const char* checkGroup = nullptr;
    long checkColumns = 1;
    // Edit field 0 and the slider values made from its text (null: none).
    const char* editLabel = nullptr;
    const char* editText = nullptr;
    void (*sliders)(const std::string& editText, std::vector<double>* values) = nullptr;
    // The data kind of the request; kind 3 sends the per-slider flags {1} (the first slider
    // value goes to a floating-point slider).
    long dataKind = 255;
    // The check boxes start on.
    bool checksOn = false;
    // Responses: at least minResponses for Compute; at most maxResponses sent, the lowest
    // (0: all of them).
    long minResponses = 1;
    long maxResponses = 0;
    // The further browsers are checked only by Execute, with this message for a missing one.
    const char* missingGroup = nullptr;
    // The chart id from the control values (null: chartId).
    long (*chartOf)(const ChartRequestValues& values) = nullptr;
    // A further browser without a selection: Compute needs it (kGroupRequired), its list
    // holds 0 (kGroupZero), or its list goes with count 0 (kGroupLeftOut).
    enum AbsentGroup { kGroupRequired, kGroupZero, kGroupLeftOut } absentGroup = kGroupRequired;
    // The browser that lists the view's objects instead of its variables (-1: none).
    int objectBrowser = -1;
};

class ChartRequestMethod : public CataloguedStatisticsMethod {
public:
    ChartRequestMethod(BaseWindow* palette, long number, const ChartRequestDescriptor& descriptor);
    int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record) override;
    int CanYouExecuteAndEnableDisableYourNonExecuteControls() override;
    void Execute(BXVirtualDataBase* view) override;
    int IsTheBrowserAStandardVariableBrowser(long browser) override;

    // The descriptor's pop-up items as the palette receives them (a menu slice read from the
    // menu resource; empty when the menu cannot be read).
    static std::vector<std::string> PopUpItems(const ChartRequestPopUp& popUp);

private:
    const ChartRequestDescriptor& descriptor;
};
