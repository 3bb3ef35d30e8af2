// Mouse-downs on the viewer's header: the chart-type menus and push buttons. A press that
// changes the chart category or type lays the palette out anew and marks the viewer as
// changed; other presses leave the document alone.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <vector>

int BXGraphicsViewerWindow::GetTheControlAMenuButtonMember(ControlRef control)
{
    if (!control) return -1;
    for (int i = 0; i < kChartTypeButtonCount; ++i)
        if (controls.chartTypeMenuButtons[i] == control) return i;
    return -1;
}

// The button's menu pops up below it with its item chosen last; a choice becomes the
// button's menu value. The menu part, or 0 when nothing was chosen.
ControlPartCode BXGraphicsViewerWindow::PopUpTheButtonMenu(ControlRef control)
{
    MenuRef menu = nullptr;
    GetControlData(control, 0, kControlBevelButtonMenuRefTag, sizeof menu, &menu, nullptr);
    if (!menu) return 0;
    Rect r{};
    GetControlBounds(control, &r);
    Point below{r.bottom, r.left};
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
    LocalToGlobal(&below);
    SetPort(previous);
    MenuItemIndex value = 1;
    GetBevelButtonMenuValue(control, &value);
    const int32_t chosen = PopUpMenuSelect(menu, below.v, below.h, static_cast<int16_t>(value));
    const int item = chosen & 0xFFFF;
    if (item < 1) return 0;
    SetBevelButtonMenuValue(control, static_cast<MenuItemIndex>(item));
    return kControlMenuPart;
}

int BXGraphicsViewerWindow::TrackMenuButtonMenuGroup(ControlRef control, Point local)
{
    int category = GetTheControlAMenuButtonMember(control);
    if (category < 0) return 0;
    MenuItemIndex before = 0, after = 0;
    ControlPartCode part = 0;
    requests.menuTracking = 1;
    // ← and → in an open menu close it and open the neighbour's at that button's centre.
    for (int moves = 0; moves <= kChartTypeButtonCount * 4; ++moves) {
        nextMenuButton = -1;
        GetBevelButtonMenuValue(control, &before);
        part = PopUpTheButtonMenu(control);
        GetBevelButtonMenuValue(control, &after);
        if (part != 0 || nextMenuButton < 0 || !controls.chartTypeMenuButtons[nextMenuButton]) break;
        category = nextMenuButton;
        control = controls.chartTypeMenuButtons[category];
        Rect r{};
        GetControlBounds(control, &r);
        local = Point{static_cast<int16_t>(r.top + (r.bottom - r.top) * 0.5),
                      static_cast<int16_t>(r.left + (r.right - r.left) * 0.5)};
    }
    requests.menuTracking = 0;
    nextMenuButton = -1;
    const bool wasOn = chart.chartTypeButton == category;
    if (part == 0 || after < 1) return 0;
    if (after == before && wasOn) return 0;
    DoesNewMenuselectionNeedUpdate(category);
    UpdateTheUniquePlotID();
    HandleZoomToolSettings();
    return 1;
}

int BXGraphicsViewerWindow::ShowTheLoadedChartInThePaletteOnComingToFront()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    SynchronizeNamesInToolPalette();
    int count = 0;
    char** names = BuildTextListForVariableSelPalette(&count);
    long* lists[DiagramSpecificParameters::kListCount] = {};
    long sizes[DiagramSpecificParameters::kListCount] = {};
    DiagramSlidersEtc* values = nullptr;
    long picks[4] = {chart.picks[0], chart.picks[1], chart.picks[2], chart.picks[3]};
    // The palette reports selections back while it takes these, and each report replaces
    // the cell's lists: it reads copies, never the lists a report frees.
    std::vector<long> copies[DiagramSpecificParameters::kListCount];
    if (DiagramSpecificParameters* memory = SelectedPaletteMemory()) {
        for (int j = 0; j < DiagramSpecificParameters::kListCount; ++j) {
            const long* list = memory->GetPointerToTheSelectionList(j);
            sizes[j] = list ? std::max(0L, memory->GetSizeOfSelectionList(j)) : 0;
            if (list) copies[j].assign(list, list + sizes[j]);
            lists[j] = list ? copies[j].data() : nullptr;
        }
        values = memory->GetPointerToDiagramSlidersEtc();
        memory->GetvariableSelections(&picks[0], &picks[1], &picks[2], &picks[3]);
    }
    const bool remembered = values != nullptr;
    const int done = app->AViewerHasComeToFront(this, chart.dataView, chart.browserCount, chart.paletteLayout,
                                                chart.chartType, names, picks[0], picks[1], picks[2], picks[3],
                                                chart.selectedPieItem, remembered ? lists : nullptr,
                                                remembered ? sizes : nullptr, values);
    if (names) {
        for (int i = 0; i < count; ++i) delete[] names[i];
        delete[] names;
    }
    return done;
}

void BXGraphicsViewerWindow::HandleClick(EventRecord& event)
{
    if (WindowRef w = GetWindowPtr(); w && GetUserFocusWindow() != w) SetUserFocusWindow(w);
    HandleClickEngine(event);
    UpdateTheTextMenuForTheSelection();
}

void BXGraphicsViewerWindow::HandleClickEngine(EventRecord& event)
{
    int itemBefore = -1;
    const int before = GetSelectedPushButton(&itemBefore);
    WindowRef w = GetWindowPtr();
    Point local = event.where;
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
    GlobalToLocal(&local);
    SetPort(previous);
    if (!IsWindowActive()) {
        // A header press on a background viewer only brings it forward.
        if (w) SelectWindow(w);
        return;
    }
    ControlRef control = nullptr;
    if (!w || FindControl(local, w, &control) == 0 || !control) return;

    bool menuChanged = false;
    if (GetTheControlAMenuButtonMember(control) >= 0) {
        menuChanged = TrackMenuButtonMenuGroup(control, local) != 0;
        if (menuChanged) window.curveFitRefresh = 1;
    } else {
        int pushed = -1;
        for (int i = 0; i < kChartTypeButtonCount; ++i)
            if (controls.chartTypeButtons[i] == control) pushed = i;
        if (pushed < 0) return;
        if (TrackControl(control, local, nullptr) == 0) return;
        SetControl32BitValue(control, 1);
        UnselectAllPushButtonsExcept(pushed);
        window.curveFitRefresh = 1;
        UpdateTheUniquePlotID();
        HandleZoomToolSettings();
    }

    int itemNow = -1;
    const int now = GetSelectedPushButton(&itemNow);
    if (now < 0) {
        if (before < 0) return;
        SetWindowHasUnsavedChanges(1);
        chart.chartType = kChartTypeNone;
        HandlePossibleNoChartSelectedForViewerPalette();
        return;
    }
    if (now == before && !menuChanged) return;
    SetWindowHasUnsavedChanges(1);
    chart.axisHotRect = Rect{0, 0, 0, 0};
    DeleteOldAndCreateNewVariableSelPalette();
    InvalidateDrawingArea();
}
