// The chart-type menus under the nine category push buttons: one item per chart type of
// the category, with the chart type's icon and name, the item chosen last checked.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <cstdio>

namespace {
// Menu ids of the nine category menus, used by no other menu; shared by every viewer.
constexpr MenuID kFirstChartTypeMenu = 2901;

// The menu names of each category's chart types, in menu order.
const char* const kNames0[] = {"X-Y Binary Scatter", "X-Y Horizontal Scatter Series", "X-Y Vertical Scatter Series", "Scatter Series (Across X Categories)", "Scatter Series (Across Y Categories)", "Double Y Horizontal Scatter Series", "Double X Vertical Scatter Series", "Double X-Y Horizontal Scatter Series", "Double X-Y Vertical Scatter Series", "Ternary Scatter", "Bubble", "Matrix (Gridded) Vector", "X-Y Vector"};
// A name's place in these lists is its item number less one, so the order must follow the item
// numbers in the chart-type table. Item 3 of button 1, for example, is kNames1[2], "Line Series
// (Across X Categories)". Swapping two names here would relabel the items without changing which
// chart they choose.
const char* const kNames1[] = {"X-Y Line Series (Sort Along X)", "X-Y Line Series (Sort Along Y)", "Line Series (Across X Categories)", "Line Series (Across Y Categories)", "Double Y Line Series (Sort Along X)", "Double X Line Series (Sort Along Y)", "Double Y Line Series (Across X Categories)", "Double X Line Series (Across Y Categories)", "Double X-Y Line Series (Sort Along X1, X2)", "Double X-Y Line Series (Sort Along Y1, Y2)", "Horizontal Paired X-Y Line", "Vertical Paired X-Y Line"};
const char* const kNames2[] = {"Column, Area", "Bar, Area", "Double Y Combination Column-Line", "Double X Combination Bar-Line", "Double Y Combination Area-Line", "Double X Combination Area-Line", "3D Column, Pyramid, Area, Band, Prism", "X-Y Column, X-Y Area (V)", "X-Y Bar, X-Y Area (H)", "High-Low, Range, (O)- H-L-C (Column)", "High-Low, Range, (O)- H-L-C (Bar)", "X-Y High-Low, Range (Column)", "X-Y High-Low, Range (Bar)"};
const char* const kNames3[] = {"Pie", "Trianglular Pie", "Square Pie", "3D Pie", "Scatter Pie", "Scatter Pie (Triangular)", "Scatter Pie (Square)"};
const char* const kNames4[] = {"X-Y-Z Contour", "Contour (Matrix Data)", "Ternary Contour"};
const char* const kNames5[] = {"Multiple-Y Column, Area Graphs", "Multiple-X Bar, Area Graphs", "Waterfall Line Series", "Waterfall Area Series", "Waterfall Pseudo-Surface"};
const char* const kNames6[] = {"Spider (Radar)", "Polar", "Polar Scatter Series", "Polar Stacked Area / Petals"};
// Eight names for a category whose table rows run to item 9: the mosaic matrix, item 9, gets its
// label from FillInNameOfChart in ChartTypeMenu.
const char* const kNames7[] = {"Histogram & Bihistogram of Continuous Data (V)", "Histogram & Bihistogram of Continuous Data (H)", "Categorical Histogram, Pareto, Spine, Ogive (V)", "Categorical Histogram, Pareto, Spine, Ogive (H)", "Box & Whisker, Percentile, Bar, Line, Diamond", "Clustered Box & Whisker, Percentile, Bar, Line, Diamond", "Probability (Normal & Uniform)", "Generic Survival Chart"};
const char* const kNames8[] = {"Heatmap Diagram"};
// An array of pointers loses the lengths of the lists it points to, so each list's length is
// repeated by hand in kItemNameCounts.
const char* const* const kItemNames[kChartTypeButtonCount] = {kNames0, kNames1, kNames2, kNames3, kNames4, kNames5, kNames6, kNames7, kNames8};
// Must stay in step with the lists above. A count larger than its list would make ChartTypeMenu
// read past the end; a smaller one hands the remaining items to FillInNameOfChart.
constexpr int kItemNameCounts[kChartTypeButtonCount] = {13, 12, 13, 7, 3, 5, 4, 8, 1};

// Finds or builds the menu of one category. The button must be from 0 to kChartTypeButtonCount -
// 1, which gives ids 2901 to 2909. Returns null when the menu can't be created, and
// SetUpMenuButtons then leaves out that button.
MenuRef ChartTypeMenu(ViewerPointer* viewer, int button)
{
    const MenuID id = static_cast<MenuID>(kFirstChartTypeMenu + button);
    // A menu already in the menu list is returned as it stands, so the items come from the grid of
    // whichever viewer asked first.
    if (MenuRef made = GetMenuHandle(id)) return made;
    MenuRef menu = nullptr;
    if (CreateNewMenu(id, 0, &menu) != noErr || !menu) return nullptr;
    for (int row = 0; row < viewer->grid.itemCounts[button]; ++row) {
        // The grid is stored row by row with one column per button: row 2 of button 4 is cell 2 *
        // 9 + 4 = 22. DoesNewMenuselectionNeedUpdate uses the same formula.
        const int cell = row * kChartTypeButtonCount + button;
        char name[128] = {};
        // Rows beyond the fixed names take the chart type's own name. In category 0, rows 0 to 12
        // are named here, and row 13, the matrix scatter, goes to FillInNameOfChart.
        if (row < kItemNameCounts[button])
            std::snprintf(name, sizeof name, "%s", kItemNames[button][row]);
        else
            viewer->FillInNameOfChart(viewer->grid.chartType[cell], name);
        CFStringRef text = CFStringCreateWithCString(nullptr, name, kCFStringEncodingUTF8);
        // Each pass appends one item, which keeps item number = row + 1; the icon below and the
        // remembered button items rely on that.
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        // The Create call hands over a reference that must be given back, and CFRelease may not be
        // called with null, which is what a failed conversion returns.
        if (text) CFRelease(text);
        // Without the application object there are no drawing resources to ask, so the item keeps
        // its text and has no icon.
        if (TheGlobalApplicationClass)
            if (IconRef icon = TheApplicationDrawingResources()->GetViewersIconRef(viewer->grid.icon[cell]))
                SetMenuItemIconHandle(menu, static_cast<MenuItemIndex>(row + 1), kMenuIconRefType,
                                      reinterpret_cast<Handle>(icon));
    }
    // hierMenu puts the menu into the menu list without a title in the menu bar. Being in that
    // list is what lets GetMenuHandle find it on the next call and lets the bevel button find it
    // by id.
    InsertMenu(menu, hierMenu);
    return menu;
}
} // namespace

// Makes the small menu button of each category and returns 1 if none failed, otherwise 0. A
// failure doesn't stop the loop, so the other categories still get theirs, and a later call tries
// again for the empty slots.
int ViewerPointer::SetUpMenuButtons()
{
    WindowRef w = GetWindowPtr();
    int made = 1;
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        // Skipping existing buttons makes repeated calls harmless: no second control and no second
        // event handler for the same category.
        if (controls.chartTypeMenuButtons[i]) continue;
        // The menu has to exist before the control, because the button is created with the menu's
        // id and not with a menu reference.
        if (!ChartTypeMenu(this, i)) {
            made = 0;
            continue;
        }
        // Buttons are 40 wide with a gap of 2: button 0 spans 35 to 75, button 1 spans 77 to 117
        // and button 8 spans 371 to 411.
        const int16_t left = static_cast<int16_t>(35 + 42 * i);
        Rect bounds{45, left, 57, static_cast<int16_t>(left + 40)};
        ControlRef button = nullptr;
        // The single-value behaviour makes the button keep one chosen item, checked in its menu,
        // which is later read back with GetBevelButtonMenuValue.
        if (CreateBevelButtonControl(w, &bounds, nullptr, kControlBevelButtonSmallBevel, kControlBehaviorPushbutton,
                                     nullptr, static_cast<SInt16>(kFirstChartTypeMenu + i),
                                     kControlBehaviorSingleValueMenu, kControlBevelButtonMenuOnBottom,
                                     &button) != noErr ||
            !button) {
            made = 0;
            continue;
        }
        if (MenuRef menu = GetMenuHandle(static_cast<MenuID>(kFirstChartTypeMenu + i))) {
            // The literal 3 in the install call below is the length of this list; change both
            // together.
            static const EventTypeSpec kTracking[] = {{kEventClassMenu, kEventMenuBeginTracking},
                                                      {kEventClassMenu, kEventMenuEndTracking},
                                                      {kEventClassKeyboard, kEventRawKeyDown}};
            // The handler gets this viewer as a ViewerPointer pointer, the type the callback casts
            // back to. Its reference is kept per category for RemoveTheChartTypeMenuHandlers. If
            // the install fails there is a beep, but the button stays and the result is still 1:
            // just the arrow keys and tracking are lost.
            if (InstallMenuEventHandler(menu, NewEventHandlerUPP(MyMenuEventCallbackForButtonMenus), 3, kTracking,
                                        this, &chartTypeMenuHandlers[i]) != noErr)
                Core_Sys_Beep(100);
        }
        if (controls.header) EmbedControl(button, controls.header);
        // A remembered item outside 1 to the category's item count falls back to the first: with 3
        // items, both 0 and 5 become 1.
        const int item = chart.buttonItems[i] >= 1 && chart.buttonItems[i] <= grid.itemCounts[i] ? chart.buttonItems[i] : 1;
        SetBevelButtonMenuValue(button, static_cast<MenuItemIndex>(item));
        // Stored last, so a slot is filled when its button is complete and stays null after any
        // failure above.
        controls.chartTypeMenuButtons[i] = button;
    }
    return made;
}

// Switches off the push buttons other than k and records the chart type button from what k's
// control shows. It doesn't switch k on: the caller must have set its value to 1 first, or no
// category is recorded. A k outside the range clears them all.
void ViewerDrawingLoop::UnselectAllPushButtonsExcept(int k)
{
    for (int b = 0; b < kChartTypeButtonCount; ++b)
        if (b != k && controls.chartTypeButtons[b]) SetControl32BitValue(controls.chartTypeButtons[b], 0);
    // The range tests come first because they guard the array index that follows.
    const bool on = k >= 0 && k < kChartTypeButtonCount && controls.chartTypeButtons[k] &&
                    GetControl32BitValue(controls.chartTypeButtons[k]) == 1;
    chart.chartTypeButton = on ? static_cast<uint8_t>(k) : kChartTypeNone;
}

void ViewerDrawingLoop::UnselectAllPushButtons()
{
    for (ControlRef b : controls.chartTypeButtons)
        if (b) SetControl32BitValue(b, 0);
    chart.chartTypeButton = kChartTypeNone;
}

// Takes over the item chosen in a category's menu: remembers it, puts its icon on the push button,
// presses that button and asks for a redraw. The answer is 1 for every valid category, even when
// the same item was chosen again, and 0 for a category out of range.
int ViewerDrawingLoop::DoesNewMenuselectionNeedUpdate(int category)
{
    if (category < 0 || category >= kChartTypeButtonCount) {
        SendCharMessage("@bs 89jk7");
        return 0;
    }
    // Stays 1, the first item, when the category has no menu button.
    MenuItemIndex value = 1;
    if (controls.chartTypeMenuButtons[category])
        GetBevelButtonMenuValue(controls.chartTypeMenuButtons[category], &value);
    // The inner max keeps the upper bound at 1 or more, since std::clamp needs its bounds in order
    // and an empty category would give 0. With 7 items, a value of 0 becomes 1 and 9 becomes 7.
    const int item = std::clamp(static_cast<int>(value), 1, std::max(1, grid.itemCounts[category]));
    chart.buttonItems[category] = static_cast<uint8_t>(item);
    if (ControlRef push = controls.chartTypeButtons[category]) {
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        // Items count from 1 and grid rows from 0: item 3 of category 4 is cell (3 - 1) * 9 + 4 =
        // 22.
        content.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetViewersIconRef(
                                                            grid.icon[(item - 1) * kChartTypeButtonCount + category])
                                                      : nullptr;
        // When there is no icon the push button keeps the one it had.
        if (content.u.iconRef) SetBevelButtonContentInfo(push, &content);
        InvalidateHeaderArea();
        // Must come before UnselectAllPushButtonsExcept, which records the category just when this
        // control already reads 1.
        SetControl32BitValue(push, 1);
    }
    UnselectAllPushButtonsExcept(category);
    window.curveFitRefresh = 1;
    InvalidateDrawingArea();
    return 1;
}

// The menus are shared and outlive a viewer, while each handler holds a bare pointer to its own,
// so this has to run before the viewer is destroyed.
void ViewerInteraction::RemoveTheChartTypeMenuHandlers()
{
    for (EventHandlerRef& h : chartTypeMenuHandlers)
        if (h) {
            RemoveEventHandler(h);
            // Clearing the slot makes a second call do nothing; the loop variable is a reference
            // so that the array itself is changed.
            h = nullptr;
        }
}

OSStatus ViewerInteraction::MyMenuEventCallbackForButtonMenus(EventHandlerCallRef callRef, EventRef event,
                                                                   void* viewer)
{
    auto* v = static_cast<ViewerPointer*>(viewer);
    return v ? v->RespondToCarbonMenuButtonEvent(callRef, event) : eventNotHandledErr;
}

// Follows which menu is open and turns the left and right arrow keys into a move to the
// neighbouring category. Apart from a handled arrow, events go on to the next handler, so normal
// menu behaviour is kept.
OSStatus ViewerInteraction::RespondToCarbonMenuButtonEvent(EventHandlerCallRef callRef, EventRef event)
{
    // Every viewer's handler sits on the shared menus: only the viewer tracking one answers.
    if (!requests.menuTracking) return CallNextEventHandler(callRef, event);
    MenuRef menu = nullptr;
    GetEventParameter(event, kEventParamDirectObject, typeMenuRef, nullptr, sizeof menu, nullptr, &menu);
    // The menu parameter is used for menu events alone. A key event is matched against
    // trackedMenu, remembered from the last begin of tracking.
    if (GetEventClass(event) == kEventClassMenu) {
        if (GetEventKind(event) == kEventMenuBeginTracking) trackedMenu = menu;
        if (GetEventKind(event) == kEventMenuEndTracking) trackedMenu = nullptr;
        return CallNextEventHandler(callRef, event);
    }
    uint32_t key = 0;
    GetEventParameter(event, kEventParamKeyCode, typeUInt32, nullptr, sizeof key, nullptr, &key);
    if (!trackedMenu || (key != kVK_LeftArrow && key != kVK_RightArrow)) return CallNextEventHandler(callRef, event);
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        if (GetMenuHandle(static_cast<MenuID>(kFirstChartTypeMenu + i)) != trackedMenu) continue;
        // Wraps round at both ends: left from 0 gives (0 + 8) % 9 = 8, and right from 8 gives 9 %
        // 9 = 0. Adding the count before subtracting keeps the left-hand sum from going negative.
        nextMenuButton = key == kVK_LeftArrow ? (i + kChartTypeButtonCount - 1) % kChartTypeButtonCount
                                              : (i + 1) % kChartTypeButtonCount;
        // The open menu is closed at once with nothing chosen. This method opens no other menu; it
        // leaves the category wanted next in nextMenuButton.
        CancelMenuTracking(trackedMenu, true, kMenuDismissedByCancelMenuTracking);
        // Reporting the key as handled ends it here, so the standard menu handling doesn't act on
        // the same arrow as well.
        return noErr;
    }
    // Reached when the tracked menu is not one of the nine, for which an arrow key keeps its usual
    // meaning.
    return CallNextEventHandler(callRef, event);
}
