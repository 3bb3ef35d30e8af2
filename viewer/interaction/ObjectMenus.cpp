// The selection pointer's control-click menus: the area of a single selected rectangle
// (with Option), the charts-and-legends menu when nothing else is selected, the line
// colour palette (with Shift), and otherwise the objects' menu with its three submenus,
// each item enabled by what the selection allows.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationEventLoop.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/core/Geometry.h"
#include "platform/menus/Menus.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstring>
#include <initializer_list>

namespace {

// Chooses one pop-up from the modifier keys and the current selection, shows it and passes the
// chosen item to a command. PopUpTheObjectMenus makes the decision. The plain menus go through
// PopUpTheMenuAt, while the objects' menu is built by PrepareTheObjectsMenu and torn down by its
// caller, because its submenus must stay in the menu list while it is up.
// SummariseTheChartSelection gives both methods the same picture of the charts and legends. The
// last choice from the objects' menu stays in objectMenuChoice, where the next pop-up looks for
// its starting item.
enum : int16_t {
    kRectangleAreaMenu = 500,
    kChartsAndLegendsMenu = 3007,
    kTheObjectsMenu = 3014,
    kPolylineMenu = 133,
    kRemoveSubmenu = 162,
    kPictureSizeMenu = 173,
};
constexpr uint16_t kMenuFontSize = 10;

// Item numbers start at 1 here, since the Menu Manager takes item 0 to mean the whole menu.
void Enable(MenuRef menu, int item, bool on)
{
    if (on) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
    else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
}

void SetItemText(MenuRef menu, int item, const char* text)
{
    // The Menu Manager wants a Pascal string, with the length in byte 0 and the characters after
    // it. One byte counts to 255, so longer text is cut there.
    unsigned char pascal[256] = {};
    const size_t n = std::min<size_t>(std::strlen(text), 255);
    pascal[0] = static_cast<unsigned char>(n);
    std::memcpy(pascal + 1, text, n);
    SetMenuItemText(menu, static_cast<int16_t>(item), pascal);
}

// The choice of a pop-up: its menu and item, both 0 when nothing was chosen.
void SplitTheChoice(int32_t chosen, int* menu, int* item)
{
    *menu = (chosen >> 16) & 0xFFFF;
    *item = chosen & 0xFFFF;
    // The high half is the menu and the low half the item: 0x0BC60003 splits into menu 3014, item
    // 3. If either is missing both are cleared, so callers need only test the item.
    if (*menu == 0 || *item < 1) *menu = *item = 0;
}

// The pop-up of a menu at the global point in the menus' small font: false when the menu
// cannot be had, else its choice as SplitTheChoice gives it.
bool PopUpTheMenuAt(int16_t id, Point global, int* chosenMenu, int* item)
{
    MenuRef menu = GetMenu(id);
    if (!menu) return false;
    SetMenuFont(menu, 0, kMenuFontSize);
    // The point goes in vertical first. Dismissing the menu still ends in true with item 0, so
    // callers must test the item as well as the result.
    SplitTheChoice(bx_PopUpMenuSelect(menu, global.v, global.h, 1), chosenMenu, item);
    DisposeMenu(menu);
    return true;
}

// What both menus ask of the charts and legends: whether an axis dialog can open from
// here, whether the loaded chart shows its legend, and the selected and unlocked counts.
struct ChartSelectionSummary {
    bool axisDialog = false;
    bool legendShown = false;
    long selectedAreas = 0, selectedLegends = 0, unlockedAreas = 0, unlockedLegends = 0, otherAreas = 0;
};

ChartSelectionSummary SummariseTheChartSelection(ViewerInteraction* v)
{
    ChartSelectionSummary s;
    int title = 0, range = 0, templ = 0;
    // The tests stop at the first that says yes. What the binary axis test writes to title, range
    // and templ is dropped, as only the answer matters here.
    s.axisDialog = v->CanWeOpenAxisDialogsForUnspecifiedAxisRegion() ||
                   v->CanWeOpenAxisDialogsForBinaryAxis(&title, &range, &templ) ||
                   v->CanWeOpenAxisDialogsForMatrixScatter();
    s.legendShown = v->chart.chartType != kChartTypeNone && v->chart.chartType != kNoChartTypeID &&
        v->chart.legendShown[0] && v->chart.chartShown;
    long thickness = 0, lineType = 0, textSame = 0, pattern = 0, fillSame = 0;
    RGBColor text{}, fillColour{};
    FillSelection fill{};
    // The call reports line, text and fill styles along with the counts. The styles land in locals
    // and are discarded; the five counts go straight into the summary.
    v->GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(&s.selectedAreas, &s.selectedLegends,
                                                                &s.unlockedAreas, &s.unlockedLegends, &s.otherAreas,
                                                                &thickness, &lineType, &text, &textSame, &fillColour,
                                                                &pattern, &fill, &fillSame);
    return s;
}

} // namespace

// On success the caller owns the returned menu and must also take the submenus out of the menu
// list and dispose of them. Null means the main menu could not be had; a missing submenu merely
// leaves its parent item without one.
MenuRef ViewerInteraction::PrepareTheObjectsMenu(Point local, int* secondLegend)
{
    if (secondLegend) *secondLegend = 0;
    MenuRef menu = GetMenu(kTheObjectsMenu);
    if (!menu) return nullptr;
    MenuRef remove = GetMenu(kRemoveSubmenu), polyline = GetMenu(kPolylineMenu), picture = GetMenu(kPictureSizeMenu);
    for (MenuRef m : {menu, remove, polyline, picture})
        if (m) SetMenuFont(m, 0, kMenuFontSize);

    const ChartSelectionSummary summary = SummariseTheChartSelection(this);
    long lines = 0, filled = 0, allHaveLine = 0, linesAndGroups = 0, polygons = 0, allFillable = 0, image = 0;
    long equation = 0, objectThickness = 0, objectLineType = 0, lineEnd = 0;
    const long unlocked = AreThereAnyOtherUnlockedObjectsSelected(&lines, &filled, &allHaveLine, &linesAndGroups,
                                                                  &polygons, &allFillable, &image, &equation,
                                                                  &objectThickness, &objectLineType, &lineEnd);
    const long selectedObjects = GetNumberOfSelectedOtherObjects();

    // Item 1 opens the remove submenu, so it is enabled when at least one of the three items there
    // would be.
    Enable(menu, 1, filled > 0 || allHaveLine || equation);
    Enable(menu, 3, linesAndGroups > 0);
    Enable(menu, 4, linesAndGroups > 0);
    Enable(menu, 6, polygons > 0);
    Enable(menu, 7, polygons > 0);
    // Item 8 needs exactly one polygon: with two selected, items 6 and 7 are enabled but this one,
    // which carries the polyline submenu, is not.
    Enable(menu, 8, polygons == 1 && CanWeTranslatePolylineToRealWorld());
    Enable(menu, 10, image == 1 || image == 10);
    // An image value of 1 enables item 10 alone, while 10 enables this item too and with it the
    // picture size submenu.
    Enable(menu, 11, image == 10);
    Enable(menu, 13, unlocked > 0 || summary.unlockedAreas > 0 || summary.unlockedLegends > 0);
    Enable(menu, 14, GetNumberOfLockedAndSelectedObjects() > 0);
    Enable(menu, 16, summary.otherAreas == 1 && selectedObjects == 0 && summary.selectedLegends == 0);
    Enable(menu, 18, selectedObjects > 0);
    Enable(menu, 20, summary.axisDialog);
    Enable(menu, 21, summary.legendShown);
    Enable(menu, 22, summary.legendShown && DoesTheActiveChartHasALegendWithEntries());
    const bool colourBar = AColorBarLegendIsDrawn() != 0;
    Enable(menu, 23, colourBar || chart.chartType == bxStructuralContourID);
    Enable(menu, 24, colourBar || chart.chartType == bxStructuralContourID);

    // A click in the second legend's colour bar edits that legend.
    const Point page{static_cast<int16_t>(local.v - drawing.globalOffset[1]),
                     static_cast<int16_t>(local.h - drawing.globalOffset[0])};
    // The click was moved to page coordinates by taking off the drawing offset, [1] for vertical
    // and [0] for horizontal. With offsets {40, 60}, a click at v 100, h 90 becomes v 40, h 50,
    // which can be compared with the legend's rectangle.
    const Rect second = Rect{static_cast<int16_t>(chart.legendRect[1].top), static_cast<int16_t>(chart.legendRect[1].left),
                             static_cast<int16_t>(chart.legendRect[1].bottom),
                             static_cast<int16_t>(chart.legendRect[1].right)};
    const bool inSecond = AColorBarLegendIsDrawnAtSecondPos() && PtInRect(page, &second);
    if (secondLegend) *secondLegend = inSecond ? 1 : 0;
    if (colourBar || inSecond) SetItemText(menu, 21, "Edit Color Scale Legend…");
    else if (chart.chartType == bxBubbleScatterID)
        SetItemText(menu, 21, "Edit Bubble Size Legend…");

    if (remove) {
        Enable(remove, 1, filled > 0);
        Enable(remove, 2, allHaveLine != 0);
        Enable(remove, 4, equation != 0);
        // Inserting at -1 puts the menu in the hierarchical part of the menu list. The parent item
        // refers to it by ID alone, so it has to be in the list before the pop-up is shown.
        InsertMenu(remove, -1);
        SetMenuItemHierarchicalID(menu, 1, kRemoveSubmenu);
    }
    if (polyline) {
        // Keeping the polygon for the chart needs a chart that carves by its X variable.
        const long t = chart.chartType;
        if (t == bxThematicPolygonChart || t == bxThematicPolylineChart || t == bxPointFrequencyInPolygonID)
            Enable(polyline, 2, chart.picks[0] >= 0);
        else DeleteMenuItem(polyline, 2);
        InsertMenu(polyline, -1);
        SetMenuItemHierarchicalID(menu, 8, kPolylineMenu);
    }
    if (picture) {
        InsertMenu(picture, -1);
        SetMenuItemHierarchicalID(menu, 11, kPictureSizeMenu);
    }
    return menu;
}

// Option is looked at before Shift, so holding both gives the rectangle's area menu. Shift brings
// up the palette only once the test for an empty selection has been passed.
void ViewerInteraction::PopUpTheObjectMenus(Point local, Point global, int shift, int option)
{
    ApplicationEventLoop* app = TheApplicationEventLoop();
    if (option) {
        longRect frame{-1, -1, -1, -1};
        BXOtherPlotObjects* rectangle = nullptr;
        if (!IsASingleRectangleOtherObjectsSelected(&frame, &rectangle) || !rectangle) return;
        int chosenMenu = 0, item = 0;
        if (!PopUpTheMenuAt(kRectangleAreaMenu, global, &chosenMenu, &item) || !item) return;
        // The outline would show in the copy: it goes for the command, unrecorded.
        const int hadLine = rectangle->HasALine();
        copyingRectangleArea = 1;
        // The line's presence was noted beforehand, because after this call it can no longer be
        // asked for. The flags set around the command are cleared after it, and there must be no
        // early return in between, or the outline would stay missing and the copying state would
        // stay on.
        rectangle->RemoveLineWithoutReport();
        if (app) app->SetViewerCopyOrExportFromRectangleState(1);
        if (item == 1) DoCopyCommandFromRectangle(&frame);
        else DoWindowExport();
        if (app) app->SetViewerCopyOrExportFromRectangleState(0);
        if (hadLine) rectangle->RestoreLineWithoutReport();
        copyingRectangleArea = 0;
        return;
    }

    const ChartSelectionSummary summary = SummariseTheChartSelection(this);
    if (GetNumberOfSelectedOtherObjects() == 0 && summary.selectedAreas == 0 && summary.selectedLegends == 0 &&
        !summary.axisDialog && !summary.legendShown) {
        // Charts and legends may still be selected where the summary does not look.
        if (GetNumberOfSelectedLiveChartsAndLegends() < 1) return;
        int chosenMenu = 0, item = 0;
        if (PopUpTheMenuAt(kChartsAndLegendsMenu, global, &chosenMenu, &item) && item)
            HandleOperateOnSelectedLiveChartsEtc(item, chosenMenu);
        return;
    }
    if (shift) {
        LineColorForObjectPaletteAction(local);
        InvalidateDrawingArea();
        return;
    }

    int secondLegend = 0;
    MenuRef menu = PrepareTheObjectsMenu(local, &secondLegend);
    if (!menu) return;
    // The pop-up opens at the last item only if that came from the main menu: {3014, 20} gives 20,
    // while {162, 4}, from a submenu, gives 1.
    const int16_t remembered = objectMenuChoice[0] == kTheObjectsMenu ? static_cast<int16_t>(objectMenuChoice[1]) : 1;
    int chosenMenu = 0, item = 0;
    SplitTheChoice(bx_PopUpMenuSelect(menu, global.v, global.h, remembered), &chosenMenu, &item);
    for (int16_t id : {kRemoveSubmenu, kPolylineMenu, kPictureSizeMenu}) {
        // The handle is fetched first because it is looked up in the menu list, which DeleteMenu
        // removes it from. DeleteMenu does not release the menu, so disposal follows. This runs
        // even when nothing was chosen.
        MenuRef sub = GetMenuHandle(id);
        DeleteMenu(id);
        if (sub) DisposeMenu(sub);
    }
    DisposeMenu(menu);
    if (!item) return;
    // The handler is passed only the legend flag, so the choice is stored before the call. A
    // dismissed menu has already returned and leaves the earlier choice as it was.
    objectMenuChoice[0] = chosenMenu;
    objectMenuChoice[1] = item;
    HandleOperateOnSelectedOtherObjectsMenu(secondLegend);
    InvalidateDrawingArea();
}
