// The states of the viewer's menus. Every call recomputes them all from the loaded chart,
// the selected tool and the selections; nothing is kept between calls. The viewer menu,
// the Arrange menu and their submenus are set by command (their item layout is the menu
// file's), the Text menu and the palette items of the Windows menu by item number.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/PseudoControlWindow.h"
#include "model/view/DataView.h"
#include "platform/core/CFString.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <vector>

namespace {
constexpr MenuID kViewerMenu = 1245, kArrangeMenu = 1246;
constexpr MenuID kAxesMenu = 1256, kLegendMenu = 1257, kShowHiddenMenu = 1261, kDataPointsMenu = 1240;
// Submenus of the viewer menu that the start-up does not load.
constexpr MenuID kViewerCommandMenus[] = {1240, 1241, 1242};
// In a state array this entry means that the item is not to be touched. Separators get it, and so
// do items whose condition has no bearing at the moment.
constexpr int kLeave = -1;

// Turns a condition into state 1 or 0. Items that show something switched on or off use 3 and 2
// instead, so their states never come from here.
int On(bool b) { return b ? 1 : 0; }

// What the conditions of the viewer's menus read, computed once per adjustment.
struct MenuConditions {
    int tool = -1;
    bool chartSet = false;
    // D is set under any tool, while h copies it only under tool 0 or 1, so whatever tests h goes
    // quiet under the page tool. The fields a and b come from one count of unlocked objects, a for
    // at least one and b for more than one: a count of 1 gives a = 1 and b = 0.
    int D = 0, h = 0, u = 0, a = 0, b = 0;
    long e = 0;
    int xZoom = 0, linkOff = 0;
    int x = 0, title = 0, range = 0, templ = 0;
    int rulers = 0, grid = 0, statistics = 0;
    int legendOn = 0, legendDrawn = 0, legendEntries = 0, anyLegend = 0;
    // These are filled only while h is set. StateOfCommand reads them only then too, so their zero
    // defaults never dim an item.
    int M = 0, N = 0, integration = 0;
    // The counts in these rows are filled only under tool 3. Under another tool they stay 0, and
    // the pageTool test turns the Arrange commands off as well.
    long j = 0, filled = 0, outlined = 0, linear = 0, polygons = 0, image = 0;
    long legends = 0, others = 0, c = 0, locked = 0;
    int anchorable = 0, anchored = 0;
};

// The state of an item by its command; 1 for a command no condition names.
int StateOfCommand(uint32_t cmd, const MenuConditions& k)
{
    const bool pageTool = k.tool == 3;
    switch (cmd) {
    case 'SeRu': return k.rulers ? 3 : 2;
    case 'SetG': return k.grid ? 3 : 2;
    // The count is taken only under tool 3, so this command is off under the other tools without
    // testing the tool here.
    case 'MCFs': return On(k.e > 0);
    // These need a chart but no selected data object under a chart tool. Selecting one sets h and
    // turns all five off.
    case 'ThMc': case 'ThMs': case 'ThSC': case 'TnCs': case 'TnSc': return On(k.h == 0 && k.chartSet);
    case 'ThLa': return On(k.u == 1 && k.chartSet);
    case 'CWsD': case 'RsDp': return On(k.D);
    // The data-point items keep their states while no point is selected under a chart tool.
    case 'SloN': case 'TgLa': case 'ApCS': case 'ApMC': case 'ApMS': case 'HdPo': case 'TgSe': case 'XZse':
    case 'PaLm': return k.h ? 1 : kLeave;
    // Three outcomes: kLeave without a selected point, otherwise 1 or 0 by M. The same pattern
    // holds for the two cases below.
    case 'SlOf': case 'ReLo': case 'ApTc': return k.h ? On(k.M) : kLeave;
    case 'CpLM': return k.h ? On(k.N == 0) : kLeave;
    case 'CaAr': return k.h ? On(k.integration) : kLeave;
    case 'SHhL': return On(k.linkOff);
    case 'SHhZ': return On(k.xZoom);
    // Must stay the union of the two conditions above, as must the title of the submenu
    // kShowHiddenMenu, or the title and its items would disagree.
    case 'SHdP': return On(k.linkOff || k.xZoom);
    case 'OpAd': return On(k.x);
    case 'RdAt': return On(k.title && k.chartSet);
    case 'RdAr': return On(k.range && k.chartSet);
    case 'RdAb': return On(k.templ && k.chartSet);
    case 'ELpr': return On(k.legendOn && k.legendDrawn);
    case 'ELIr': return On(k.legendOn && k.legendDrawn && k.legendEntries);
    case 'VLEg': return 1;
    case 'StPa': return k.statistics ? 3 : 2;
    // What the object state palette reports, the viewer does nothing with: its item stays
    // dimmed, so that no choice in the menu opens a palette that does nothing.
    case 'OsMp': return 0;
    // Arrange commands: the page-object tool only.
    case 'SmoP': case 'UnSm': case 'AsFR': case 'AsPc': return On(pageTool && k.polygons > 0);
    case 'FlHo': case 'FlVe': return On(pageTool && k.linear > 0);
    case 'ReFi': case 'ReOL': return On(pageTool && (k.filled > 0 || k.outlined == 1));
    case 'AsCM': return On(pageTool && k.anchorable);
    case 'ReAO': return On(pageTool && k.anchored);
    case 'LoOb': return On(pageTool && k.j + k.c > 0);
    case 'UnLO': return On(pageTool && k.locked > 0);
    case 'bxGr': return On(pageTool && k.b);
    case 'MoBa': case 'MoFo': case 'MoTb': case 'MoTf': return On(pageTool && k.a + k.c > 0);
    case 'McAc': return On(pageTool && k.others == 1 && k.a == 0 && k.legends == 0);
    case 'Si01': case 'Si02': case 'Si03': case 'Si04': case 'Si05': case 'Si06': case 'Si07':
        return On(pageTool && k.image == 10);
    case 'bxUg': case 'BxDu': return On(pageTool && k.a);
    // An item without a command arrives here as 0 and is enabled. So is a newly added command,
    // even with no chart loaded, until it gets a case of its own.
    default: return 1;
    }
}

// A submenu title's own state, or -2 when it follows its items.
int StateOfSubmenuTitle(MenuID id, const MenuConditions& k)
{
    switch (id) {
    case kAxesMenu: return On(k.chartSet && k.x);
    case kLegendMenu: return On(k.chartSet && k.anyLegend);
    // The items of this submenu keep old states while h is 0, so the dimmed title is what keeps
    // them out of reach then.
    case kDataPointsMenu: return On(k.h);
    case kShowHiddenMenu: return On(k.xZoom || k.linkOff);
    // The value differs from kLeave on purpose: -1 would pass through as a state and leave the
    // title alone, while -2 makes the caller work the state out.
    default: return -2;
    }
}

bool IsSeparator(MenuRef menu, int item)
{
    // Starts at 0, so an item whose attributes cannot be read counts as an ordinary item.
    MenuItemAttributes attributes = 0;
    GetMenuItemAttributes(menu, static_cast<MenuItemIndex>(item), &attributes);
    return (attributes & kMenuItemAttrSeparator) != 0;
}

// Sets the menu and its submenus (submenus first, so that a title can follow its items);
// `stateOf` gives an item's state by command and a submenu title's by its id (-2: follow).
template <typename ItemState, typename TitleState>
void ApplyByCommand(GlobalApplicationClass* app, MenuRef menu, int depth, ItemState itemState, TitleState titleState)
{
    // The top menu has depth 0, so submenus are followed down to depth 4 and anything deeper is
    // left as it is. A menu that is not loaded arrives as null and is skipped.
    if (!menu || depth > 4) return;
    const int n = CountMenuItems(menu);
    // Every entry starts as kLeave, and the loop skips separators, so they reach the end
    // unchanged.
    std::vector<int> states(static_cast<size_t>(n), kLeave);
    // Menu items count from 1 and the array from 0, hence the i - 1 wherever a state is stored.
    for (int i = 1; i <= n; ++i) {
        if (IsSeparator(menu, i)) continue;
        MenuRef sub = nullptr;
        GetMenuItemHierarchicalMenu(menu, static_cast<MenuItemIndex>(i), &sub);
        if (sub) {
            // The recursion has already applied the submenu's states when it returns, so the
            // enabled test below reads the new states and not those of the last adjustment.
            ApplyByCommand(app, sub, depth + 1, itemState, titleState);
            int s = titleState(GetMenuID(sub));
            if (s == -2) {
                // One enabled item is enough to turn the title on. Items with states 0, 0 and 1
                // give 1, while all zeros or an empty submenu give 0.
                s = 0;
                for (int k = 1; k <= CountMenuItems(sub); ++k)
                    if (!IsSeparator(sub, k) && IsMenuItemEnabled(sub, static_cast<MenuItemIndex>(k))) s = 1;
            }
            states[static_cast<size_t>(i - 1)] = s;
            continue;
        }
        MenuCommand cmd = 0;
        GetMenuItemCommandID(menu, static_cast<MenuItemIndex>(i), &cmd);
        states[static_cast<size_t>(i - 1)] = itemState(cmd);
    }
    // The whole menu is set in one call, after all its submenus. The count must match the length
    // of the array.
    app->AdjustTheseMenus(GetMenuID(menu), n, states.data());
}

// Looks for the first item with the command in the menu or its submenus, and changes the text in
// whichever menu owns it. If the command is not found, the old text stays.
void SetItemTextByCommand(MenuRef menu, uint32_t command, const char* utf8)
{
    MenuRef owner = nullptr;
    MenuItemIndex item = 0;
    if (GetIndMenuItemWithCommandID(menu, command, 1, &owner, &item) != noErr || !owner) return;
    CFStringRef text = CFStringCreateWithCString(nullptr, utf8, kCFStringEncodingUTF8);
    if (!text) return;
    SetMenuItemTextWithCFString(owner, item, text);
    CFRelease(text);
}
} // namespace

// A menu already in the menu list is skipped, so this can run at every adjustment and loads each
// menu once. They are inserted as submenus, not as titles in the menu bar.
void ViewerDrawingLoop::EnsureTheViewerCommandMenus()
{
    for (MenuID id : kViewerCommandMenus)
        if (!GetMenuHandle(id))
            if (MenuRef m = GetMenu(id)) InsertMenu(m, hierMenu);
}

// Tool 3 counts selected axis texts, other texts and legends, tools 0 and 1 count selected labels,
// and any other tool leaves the counts at 0. The twelve states are by position, so they must
// follow the order of the items in the Text menu.
void ViewerDrawingLoop::ManageTheTextMenu()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    const int textMenu = app->GetTextMenuID();
    const int tool = GetSelectedActionSelButton();
    int v = 0, g = 0, labels = 0, axis = 0, line = 0, oneLine = 0;
    if (tool == 3) {
        v = AreThereAnySelectedAxisText(&axis) + AreThereAnySelectedOtherObjectTextForSizeRotateText(&line, &oneLine);
        g = AreThereAnyLegendSelected();
    } else if (tool == 0 || tool == 1) {
        // Pie charts with slice labels have a test of their own for selected labels; every other
        // chart type asks about data objects with drawn names.
        labels = IsAPieWithSliceLabels(chart.chartType) ? DoViewerAnyPieSelectedLabelsOn()
                                                        : AreThereAnyDataObjectsSelectedAndNameDrawn();
    }
    // A covers any selected text or legend, B only axis and line text. A selected legend alone
    // gives A = 1 and B = 0.
    const int A = On(labels + v + g > 0), B = On(axis + line > 0);
    int states[12] = {1, 1, 1, kLeave, A, A, kLeave, B, B, B, B, On(oneLine == 1)};
    // While the inline editor's window is visible the menu is left to the editor, and the states
    // worked out above are not applied.
    if (inlineTextEditor && inlineTextEditor->GetWindowPtr() && IsWindowVisible(inlineTextEditor->GetWindowPtr())) {
        inlineTextEditor->HandleSelections();
        return;
    }
    app->AdjustTheseMenus(textMenu, 12, states);
}

// Runs in a fixed order: make sure the menus exist, gather the conditions, set the legend texts,
// then apply the states. Nothing is adjusted without a data view or the application object.
void ViewerDrawingLoop::AdjustTheViewersMainMenu()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    BXVirtualDataBase* view = chart.dataView;
    if (!view || !app) return;
    app->EnsureAViewerMenuAndArrangeMenuIsPresent();
    EnsureTheViewerCommandMenus();

    MenuConditions k;
    k.tool = GetSelectedActionSelButton();
    k.chartSet = chart.chartType != kChartTypeNone && chart.chartType != kNoChartTypeID;
    k.D = view->AreAnyObjectSelected();
    if (k.tool == 3) {
        long equations = 0, polygons = 0;
        const long n = GetNumberOfSelectedAnUnlockedOtherObjects(&equations, &polygons);
        k.e = equations;
        k.a = On(n > 0);
        k.b = On(n > 1);
    } else if (k.tool == 0 || k.tool == 1) {
        k.h = k.D;
        k.u = view->AreThereAnyUnselectedVisibleObjectsWhichDisplayLabels();
    }
    ManageTheTextMenu();
    // Both flags are masked by chartSet here, so the commands and the submenu title that read them
    // need no chart test of their own.
    k.xZoom = On(view->AnyVisibleObjectsHiddenByXZoom() && k.chartSet);
    k.linkOff = On(view->AnyVisibleObjectsHiddenByLinkOff() && k.chartSet);
    k.x = CanWeOpenAxisDialogsForUnspecifiedAxisRegion();
    // The second question is asked only if the first finds nothing, and it alone fills title,
    // range and templ. If the first one succeeds, 'OpAd' is on while 'RdAt', 'RdAr' and 'RdAb' are
    // off.
    if (k.x == 0) k.x = CanWeOpenAxisDialogsForBinaryAxis(&k.title, &k.range, &k.templ);
    k.rulers = drawing.rulersShown;
    k.statistics = floatingPalettes.statisticsShown;
    k.grid = window.gridSettings.gridOn;
    k.legendOn = chart.legendOn;
    // The screen loop leaves the active chart loaded, with the first legend's drawn field.
    k.legendDrawn = chart.legendShown[0];
    k.anyLegend = k.chartSet ? DoesTheActiveChartHasAnyKindOfLegend() : 0;
    k.legendEntries = DoesTheActiveChartHasALegendWithEntries();
    const bool pie = IsAPieWithSliceLabels(chart.chartType);
    if (k.h) {
        k.M = pie ? DoViewerAnyPieSelectedLabelsOn() : view->AreAnyObjectsSelectedAndNameDrawn();
        k.N = view->NumSelectedAndVisibleObjectsMoreThanOne();
        // Needs one of two chart types, stored integration vectors and both integration flags of
        // the window; if one of them is missing, 'CaAr' is off.
        k.integration = On((chart.chartType == bxHorizontalLineID || chart.chartType == bxBinaryScatterID) &&
                           integrationVectors.count > 0 && window.integration[0] && window.integration[1]);
    }
    if (k.tool == 3) {
        long lines = 0, allFillable = 0, equation = 0, thickness = 0, lineType = 0, lineEnd = 0;
        k.j = AreThereAnyOtherUnlockedObjectsSelected(&lines, &k.filled, &k.outlined, &k.linear, &k.polygons,
                                                      &allFillable, &k.image, &equation, &thickness, &lineType,
                                                      &lineEnd);
        // Several locals here only receive out-parameters and are not read afterwards. What the
        // menus use goes into k.
        long areas = 0, unlockedAreas = 0, unlockedLegends = 0, same[2] = {}, pattern = 0;
        RGBColor colours[2] = {};
        FillSelection fill{};
        GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&areas, &k.legends, &unlockedAreas,
                                                                 &unlockedLegends, &k.others, &thickness, &lineType,
                                                                 &colours[0], &same[0], &colours[1], &pattern, &fill,
                                                                 &same[1]);
        k.c = GetNumberOfUnlockedAndSelectedLiveChartsAndLegends();
        k.locked = GetNumberOfLockedAndSelectedObjects();
        k.anchorable = CanAllOtherSelectionsBecomeAnchored();
        k.anchored = AreThereAnySelectedChartWithAnchoredObjects();
    }

    // A color bar legend takes precedence over a bubble chart in the wording. With the legend off
    // only the 'VLEg' text changes; 'ELpr' keeps its last wording, as it is dimmed then.
    if (MenuRef legend = GetMenuHandle(kLegendMenu)) {
        if (chart.legendOn) {
            SetItemTextByCommand(legend, 'VLEg', "Hide Legend");
            const char* first = AColorBarLegendIsDrawn() == 1 ? "Edit Color Scale Legend…"
                : chart.chartType == bxBubbleScatterID        ? "Edit Bubble Size Legend…"
                                                              : "Edit Legend Font & Frame-Box Attributes…";
            SetItemTextByCommand(legend, 'ELpr', first);
        } else {
            SetItemTextByCommand(legend, 'VLEg', "Show Legend");
        }
    }
    // Both lambdas hold k by reference, so k must be complete before the calls below. They are
    // used only within this function.
    auto item = [&k](MenuCommand cmd) { return StateOfCommand(cmd, k); };
    auto title = [&k](MenuID id) { return StateOfSubmenuTitle(id, k); };
    ApplyByCommand(app, GetMenuHandle(kViewerMenu), 0, item, title);
    ApplyByCommand(app, GetMenuHandle(kArrangeMenu), 0, item, title);

    // The stored flag is refreshed from the application first, because the state of item 12 is
    // read from it just below.
    controls.toolPaletteVisible = app->GetGlobalPalletteShouldBeVisibleState();
    // One entry per item: item 10 is on, items 12 to 14 are 3 or 2 by the visibility of their
    // palettes, and the rest are left alone.
    int windows[15] = {kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, kLeave, 1, kLeave,
                       controls.toolPaletteVisible ? 3 : 2, activation.subLayerPaletteVisible ? 3 : 2,
                       activation.thirdPaletteVisible ? 3 : 2, kLeave};
    app->AdjustTheseMenus(kWindowsMenuID, 15, windows);
}

// Uses the same walk as the adjustment with a constant 0, so even the data-point items that are
// otherwise left alone get dimmed. The Text and Windows menus are not touched.
void ViewerInteraction::DisableTheViewerMenus()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    auto off = [](MenuCommand) { return 0; };
    // Gives 0 and not -2, so each submenu title is dimmed directly without looking at its items.
    auto follow = [](MenuID) { return 0; };
    ApplyByCommand(app, GetMenuHandle(kViewerMenu), 0, off, follow);
    ApplyByCommand(app, GetMenuHandle(kArrangeMenu), 0, off, follow);
}
