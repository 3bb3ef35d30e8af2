// The tool column's buttons and the header's chart-type buttons as the click engine sees
// them: which is on, turning tools on, the selectors shown while a tool button is held, the
// line-end, line-type and thickness menus, the header's marker, colour and magnification
// buttons, the marker-size texts and the local-marker switch.
#include "viewer/core/ViewerPointer.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/HitLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/PaletteRecords.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "palettes/pickers/ToolSelectors.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/interaction/LineMenus.h"
#include "viewer/records/ChartTypeTable.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {
// Control action procedures are static and get only the control, so the viewer travels in the
// control's reference. The value must have been stored from a ViewerPointer pointer, since it is
// cast straight back to that type.
ViewerPointer* ViewerOf(ControlRef control)
{
    return control ? reinterpret_cast<ViewerPointer*>(GetControlReference(control)) : nullptr;
}

// The button's top-left corner on the screen, where its selector opens.
Point GlobalTopLeft(ViewerInteraction* viewer, ControlRef button)
{
    // A missing button leaves the rectangle at zero, so the selector then opens at the port's
    // origin.
    Rect r{};
    if (button) GetControlBounds(button, &r);
    Point p{r.top, r.left};
    // LocalToGlobal converts from the current port, so the viewer's port is set for the conversion
    // and the caller's port is put back afterwards.
    GrafPtr previous = nullptr;
    GetPort(&previous);
    if (CGrafPtr port = viewer->GetBaseWindowPort()) SetPort(port);
    LocalToGlobal(&p);
    SetPort(previous);
    return p;
}

// Does nothing without a running application, since the icons come from its drawing resources. If
// the icon cannot be found, the button keeps its former content and is only redrawn.
void ShowViewerIcon(ControlRef button, int icon)
{
    if (!button || !TheGlobalApplicationClass) return;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = TheApplicationDrawingResources()->GetViewersIconRef(icon);
    if (content.u.iconRef) SetBevelButtonContentInfo(button, &content);
    Draw1Control(button);
}

// Waits up to 15 ticks for the release; true when the button is still held after them.
bool HeldForFifteenTicks()
{
    // A tick is about a sixtieth of a second, so the wait is roughly a quarter of a second. A
    // release seen on the way ends it early, which keeps a plain click from opening a selector.
    const uint32_t until = TickCount() + 15;
    while (TickCount() < until) {
        if (!StillDown()) return false;
        Delay(1, nullptr);
    }
    return StillDown();
}

// The label button shows the backdrop colour while labels get backdrops, else its icon.
void ShowTheLabelButtonFace(ViewerInteraction* viewer, ControlRef button)
{
    if (!button) return;
    if (viewer->window.labelTool != 0) {
        UDialogUtils::ChangePictBevelButtonColorPictSmallBackdropImage(button, &viewer->headerPalettes.backdropColour,
                                                                       1);
        Draw1Control(button);
        return;
    }
    // The colour picture is removed before the icon is set, so that no picture from an earlier
    // backdrop choice stays attached to the button.
    UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(button);
    ShowViewerIcon(button, viewer->grid.firstToolIcon + 18);
}

// Runs a made selector and answers its choice, or -1 when it could not be shown.
template <class Selector>
int RunTheSelector(ViewerInteraction* viewer, Selector& selector, int status)
{
    // The status is the variable whose address went to the selector's constructor. It must be read
    // after construction, as callers do by passing it here; zero means there is nothing to run.
    if (!status) return -1;
    WindowRef w = viewer->GetWindowPtr();
    // The collapse box is taken off while the selector runs its own event loop, so the window
    // cannot be minimised under it, and is put back when the loop ends.
    if (w) ChangeWindowAttributes(w, 0, kWindowCollapseBoxAttribute);
    selector.ModalMainEventLoop();
    if (w) ChangeWindowAttributes(w, kWindowCollapseBoxAttribute, 0);
    return selector.WhichButtonIsSelected();
}
} // namespace

int ViewerDrawingLoop::GetSelectedPushButton(int* item)
{
    // The buttons show the active chart. While another chart of the page is loaded (the
    // passes draw, print and save the page's charts one by one in the loaded slot) that
    // chart's own button answers, so it reads its own chart type's variables.
    if (pages.drawingListedChart || (pages.chartList && pages.loadedChart != pages.activeChart)) {
        // Too large a stored button becomes -1 here, and a negative one fails the b >= 0 tests
        // below. In both cases the item is -1 and buttonItems is not indexed out of range.
        const int b = chart.chartTypeButton < kChartTypeButtonCount ? chart.chartTypeButton : -1;
        if (item) *item = b >= 0 ? chart.buttonItems[b] : -1;
        if (b >= 0) CheckSelectionConsistencyForDiagram(b, chart.buttonItems[b]);
        return b;
    }
    // For the active chart the controls themselves are the source: the first button whose value is
    // 1 wins, and its item comes from the chart. With none on, both the answer and the item are
    // -1.
    for (int b = 0; b < kChartTypeButtonCount; ++b)
        if (controls.chartTypeButtons[b] && GetControl32BitValue(controls.chartTypeButtons[b]) == 1) {
            if (item) *item = chart.buttonItems[b];
            return b;
        }
    if (item) *item = -1;
    return -1;
}

// A diagnostic only: the cell's remembered X pick against its first list and the chart's X.
void ViewerDrawingLoop::CheckSelectionConsistencyForDiagram(int group, int typeInGroup)
{
    // Types in a group count from 1 while the palette memory's rows count from 0, so type 3 reads
    // row 2. Types outside the grid have no cell and are skipped.
    if (typeInGroup < 1 || typeInGroup > kChartTypeGridRows) return;
    DiagramSpecificParameters* memory = PaletteMemoryOfCell(group, typeInGroup - 1);
    if (!memory) return;
    const long* list = memory->GetPointerToTheSelectionList(0);
    if (!list || memory->GetSizeOfSelectionList(0) <= 0) return;
    long x = -1, y = -1, z = -1, z2 = -1;
    memory->GetvariableSelections(&x, &y, &z, &z2);
    // Two separate comparisons: the cell's remembered X against the head of its own selection
    // list, then the chart's X against the remembered one. Both only send a message; neither
    // selection is changed.
    if (x != list[0]) SendCharMessage("@pp");
    if (chart.picks[0] != x) SendCharMessage("@oo");
}

// Every button of the column counts, the toggles below the tools too.
int ViewerDrawingLoop::GetSelectedActionSelButton()
{
    // The lowest index wins when several buttons are on, so a tool among 0 to 6 is answered before
    // a toggle that is on further down. -1 means that no button is on.
    for (int i = 0; i < kViewerToolCount; ++i)
        if (controls.tools[i] && GetControl32BitValue(controls.tools[i]) == 1) return i;
    return -1;
}

// Only buttons 0 to 6 exclude each other; those from 7 on keep their values. A k outside 0 to 6
// turns all seven off.
void ViewerInteraction::UnselectAllActionSelButtonsExcept(int k)
{
    for (int i = 0; i <= 6; ++i) {
        ControlRef t = controls.tools[i];
        if (!t) continue;
        // The chosen button is written only when it is not on yet.
        if (i != k) SetControl32BitValue(t, 0);
        else if (GetControl32BitValue(t) != 1) SetControl32BitValue(t, 1);
    }
    // The marker buttons follow the tool only while local markers are in use: tools 0 and 1 enable
    // them, other tools disable them. Otherwise their state is left as it is.
    if (!LocalMarkersAreInUse()) return;
    for (ControlRef m : {controls.markerButton, controls.markerSizeButton, controls.markerColourButton}) {
        if (!m) continue;
        if (k == 0 || k == 1) ActivateControl(m);
        else DeactivateControl(m);
    }
}

int ViewerInteraction::LocalMarkersAreInUse()
{
    return chart.localMarkerInUse ? 1 : 0;
}

// Brings the chart's flag and the group box to the same value. The flag is first read back from
// the box, so a box that already shows the wanted state ends the call without a redraw.
void ViewerDrawingLoop::SetLocalMarkerInUse(int on)
{
    // Any nonzero value becomes 1, so the comparison with the stored flag below holds.
    on = on ? 1 : 0;
    // The box holds the flag when it can hold a value at all; a plain group box cannot.
    ControlRef box = controls.markerGroup;
    if (box && GetControl32BitMaximum(box) >= 1) chart.localMarkerInUse = GetControl32BitValue(box) ? 1 : 0;
    if (chart.localMarkerInUse == on) return;
    chart.localMarkerInUse = on;
    if (box) {
        SetControl32BitValue(box, on);
        Draw1Control(box);
    }
}

// Steps below zero count 5 percent each and steps above count 10: -10 gives 50%, -1 gives 95%, 0
// gives 100% and 10 gives 200%. Any step outside -10 to 10 gives the NV text. The caller's buffer
// must hold 8 characters.
void GetSymbolSizeAsCStringPercentText(int step, char* out)
{
    if (!out) return;
    if (step >= -10 && step <= -1) std::snprintf(out, 8, " %d%%  ", 100 + 5 * step);
    else if (step >= 0 && step <= 10) std::snprintf(out, 8, "%d%%  ", 100 + 10 * step);
    else std::strcpy(out, " NV  ");
}

// ---- the held tool buttons

void ViewerInteraction::ZoomToolButtonAction(ControlRef control, ControlPartCode)
{
    // An action procedure may be called again and again while the mouse is down, so the method
    // behind it must cope with repeats. A control without a reference is ignored.
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->ZoomToolButtonActionRealThing();
}

void ViewerInteraction::TextToolButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->TextToolButtonActionRealThing();
}

void ViewerInteraction::ShapeToolButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->ShapeToolButtonActionRealThing();
}

void ViewerInteraction::LineToolButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->LineToolButtonActionRealThing();
}

void ViewerInteraction::LabelConnectionOrBackdropColorButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->LabelConnectionOrBackdropColorButtonActionRealThing();
}

// Opens the zoom selector when the button is held. A choice updates both zoom fields and the
// button's icon and sets toolChoiceMade; a selector that was not shown or gave no choice leaves
// the zoom mode alone.
void ViewerPointer::ZoomToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    // The counter rises with every call that gets this far, and only the first in a click passes.
    // Without it, a button still held would open the selector again.
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[kZoomTool];
    int status = grid.zoomMode;
    ZoomToolSelector selector(GlobalTopLeft(this, button), &status, Is_Z_ZommToolSupported(), Is_X_ZommToolSupported());
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    grid.zoomMode = grid.zoomModeChosen = choice;
    // Each tool has its own run of icons counted from firstToolIcon. Zoom starts at 4, so mode 2
    // shows icon firstToolIcon + 6.
    ShowViewerIcon(button, grid.firstToolIcon + 4 + grid.zoomMode);
    window.toolChoiceMade = 1;
    // The selector's event loop may leave another port current, so the viewer's own port is made
    // current for what follows.
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void ViewerPointer::TextToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[4];
    // The selector's second button stands for text tool value 2, so 2 goes in as 1 and a choice of
    // 1 is stored as 2. The two mappings must stay inverse, or the selector would open on the
    // wrong button.
    int status = window.textTool == 2 ? 1 : window.textTool;
    TextToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.textTool = choice == 1 ? 2 : choice;
    // The icon follows the stored value, not the selector's choice: choice 1 is stored as 2 and
    // shows firstToolIcon + 10.
    ShowViewerIcon(button, grid.firstToolIcon + 8 + window.textTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void ViewerPointer::ShapeToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[6];
    int status = window.shapeTool;
    ShapeToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.shapeTool = choice;
    // Shape icons start at offset 13, right after the line tool's run from 11, so a shape tool
    // value of 0 shows firstToolIcon + 13.
    ShowViewerIcon(button, grid.firstToolIcon + 13 + window.shapeTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

void ViewerPointer::LineToolButtonActionRealThing()
{
    if (!HeldForFifteenTicks()) return;
    window.toolChoiceMade = 0;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[5];
    int status = window.lineTool;
    LineToolSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.lineTool = choice;
    // Line tool icons start at offset 11 and shapes at 13, which leaves two places: values 0 and
    // 1. A further line tool would show the first shape's icon.
    ShowViewerIcon(button, grid.firstToolIcon + 11 + window.lineTool);
    window.toolChoiceMade = 1;
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

// The label button's selector opens at once and leaves the tool alone.
void ViewerPointer::LabelConnectionOrBackdropColorButtonActionRealThing()
{
    // There is no 15-tick wait here, and toolChoiceMade is not touched, so picking a label style
    // does not count as picking a tool.
    if (!StillDown()) return;
    if (window.popUpsThisClick++ > 0) return;
    ControlRef button = controls.tools[9];
    int status = window.labelTool;
    LabelColorOrConnectionTypeSelector selector(GlobalTopLeft(this, button), &status);
    const int choice = RunTheSelector(this, selector, status);
    if (choice < 0) return;
    window.labelTool = choice;
    ShowTheLabelButtonFace(this, button);
    if (CGrafPtr port = GetBaseWindowPort()) SetPort(port);
}

// ---- the labelled points' connectors

namespace {
// A point must be both selected and have its name drawn, since connectors join a point to its
// label. Rows without data are passed over.
bool SelectedAndNamed(const ObjectParameters* r) { return r && IsSelected(r) && IsNameToBeDrawn(r); }

// Visits the rows of a hit list that pass SelectedAndNamed. The coordinates are fetched only
// because the accessor delivers them with the row. A null list visits nothing.
template <class Visit>
void ForEachSelectedAndNamedPoint(ShortXYVectorWithDataPointer* points, Visit visit)
{
    if (!points) return;
    for (int32_t i = 0; i < points->HowMany(); ++i) {
        int16_t x = 0, y = 0;
        auto* row = static_cast<ObjectParameters*>(points->GetXAndYAndData(i, &x, &y));
        if (SelectedAndNamed(row)) visit(row);
    }
}
} // namespace

// Thickness and type are judged separately, and each is -1 when the points differ or none
// qualifies. Thicknesses 2, 2 and 3 with one shared type give -1 and that type. Either output may
// be null.
void ViewerInteraction::GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(int* thickness, int* type)
{
    int commonThickness = -1, commonType = -1;
    bool seen = false;
    ForEachSelectedAndNamedPoint(window.hitList, [&](ObjectParameters* r) {
        if (!seen) {
            commonThickness = GetObjectConnectionThickness(r), commonType = GetObjectConnectionType(r), seen = true;
            return;
        }
        // Once a value has become -1 it stays so, because only the first point sets it to anything
        // else.
        if (commonThickness != GetObjectConnectionThickness(r)) commonThickness = -1;
        if (commonType != GetObjectConnectionType(r)) commonType = -1;
    });
    if (thickness) *thickness = commonThickness;
    if (type) *type = commonType;
}

void ViewerEditCommands::SetConnectionTypeForAllSelectedAndNameDrawn(int type)
{
    // Pies with slice labels keep their connectors with the slices and not in the window's hit
    // list, so they take their own route.
    if (IsAPieWithSliceLabels(chart.chartType)) {
        SetConnectionTypeForAllSelectedAndNameDrawnInPies(type);
        return;
    }
    ForEachSelectedAndNamedPoint(window.hitList,
                                 [type](ObjectParameters* r) { SetObjectConnectionType(r, static_cast<uint8_t>(type)); });
}

void ViewerEditCommands::SetConnectionThicknessForAllSelectedAndNameDrawn(int thickness)
{
    if (IsAPieWithSliceLabels(chart.chartType)) {
        SetConnectionThicknessForAllSelectedAndNameDrawnInPies(thickness);
        return;
    }
    ForEachSelectedAndNamedPoint(window.hitList, [thickness](ObjectParameters* r) {
        SetObjectConnectionThickness(r, static_cast<uint8_t>(thickness));
    });
}

int ViewerInteraction::DrawingRequired() { return 1; }

// ---- the line-end, line-type and thickness menus

namespace {
// A menu of the viewer's resources shown once below a tool button: the 10-point system
// font, its icons, the current value checked. The chosen item, 0 for none; a menu shown
// disabled answers 0 whatever the pointer did.
class ToolButtonMenu {
public:
    // GetMenu may find no resource. The menu is then null, and each method that uses it does
    // nothing or answers 0, so callers need no test of their own.
    explicit ToolButtonMenu(short id) : menu(GetMenu(id))
    {
        if (menu) SetMenuFont(menu, 0, 10);
    }
    ~ToolButtonMenu()
    {
        if (menu) DisposeMenu(menu);
    }
    // The object disposes its menu when it ends, so a copy would dispose the same menu twice.
    ToolButtonMenu(const ToolButtonMenu&) = delete;
    ToolButtonMenu& operator=(const ToolButtonMenu&) = delete;

    void ViewerIcon(MenuItemIndex item, int icon)
    {
        if (!menu || !TheGlobalApplicationClass) return;
        if (OpaqueIconRef* ref = TheApplicationDrawingResources()->GetViewersIconRef(icon))
            SetMenuItemIconHandle(menu, item, kMenuIconRefType, reinterpret_cast<Handle>(ref));
    }
    // Lends the menu for filling in icons; this object still owns it, and it may be null.
    MenuRef Menu() const { return menu; }
    void Check(int item)
    {
        if (menu && item >= 1 && item <= CountMenuItems(menu)) CheckMenuItem(menu, static_cast<int16_t>(item), true);
    }
    // Item 0 stands for the menu as a whole.
    void Disable()
    {
        if (menu) DisableMenuItem(menu, 0);
    }
    int Show(ViewerInteraction* viewer, ControlRef button, int preselect)
    {
        if (!menu) return 0;
        Rect r{};
        if (button) GetControlBounds(button, &r);
        // The menu opens at the button's right edge, 6 pixels above its bottom.
        Point at{static_cast<int16_t>(r.bottom - 6), r.right};
        GrafPtr previous = nullptr;
        GetPort(&previous);
        if (CGrafPtr port = viewer->GetBaseWindowPort()) SetPort(port);
        LocalToGlobal(&at);
        SetPort(previous);
        // The menu is put in the list of hierarchical and pop-up menus for the time it is tracked
        // and taken out again straight after, before the object disposes it.
        InsertMenu(menu, hierMenu);
        const int32_t chosen = bx_PopUpMenuSelect(menu, at.v, at.h, static_cast<short>(preselect > 0 ? preselect : 1));
        RemoveOurMenu(menu);
        // The item number is in the low 16 bits of the answer: 0x00A00003 means item 3. The menu
        // and the item are then both checked for being enabled.
        const int item = chosen & 0xFFFF;
        if (item < 1 || !IsMenuItemEnabled(menu, 0) || !IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(item)))
            return 0;
        return item;
    }

private:
    MenuRef menu;
};

// Line ends 0, 1 to 9 and 10 to 18 on items 1, 3 to 11 and 13 to 21.
int ItemOfLineEnd(int end) { return end < 0 ? 0 : end == 0 ? 1 : end < 10 ? end + 2 : end + 3; }
// The inverse of ItemOfLineEnd: item 7 is line end 5 and item 15 is line end 12. Items 2 and 12,
// which lie between the runs, and the 0 of a dismissed menu give -1, which callers take as no
// choice.
int LineEndOfItem(int item)
{
    if (item == 1) return 0;
    if (item >= 3 && item <= 11) return item - 2;
    if (item >= 13 && item <= 21) return item - 3;
    return -1;
}

// A plain search through a short list, used to test a chart type against several IDs.
bool OneOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value) return true;
    return false;
}

// What the selection pointer's menus read of the selection.
struct PointerSelection {
    // Locked objects and charts count as selected but not as unlocked. The menus use the unlocked
    // counts to decide whether a change can be applied.
    long unlockedObjects = 0, selectedObjects = 0, selectedCharts = 0, selectedLegends = 0, unlockedCharts = 0;
    long lines = 0, linesAndGroups = 0, allHaveLine = 0, allFillable = 0;
    // The shared values start as unknown and are filled by the constructor. Common() is given the
    // thicknesses as one pair, objectThickness with chartThickness, and the types as another.
    long objectThickness = -1, objectType = -1, objectEnd = -1, chartThickness = -1, chartType = kNoChartTypeID;

    // Everything is read once when the object is made. It is a snapshot, so it must be built anew
    // for each menu and not kept after a change.
    explicit PointerSelection(ViewerInteraction* viewer)
    {
        long unlockedLegends = 0, others = 0;
        viewer->GetNumSelectedAndNumUnlockedSelectedLiveChartsAndLegends(
            &selectedCharts, &selectedLegends, &unlockedCharts, &unlockedLegends, &others, &chartThickness,
            &chartType, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        long filled = 0, polygons = 0, single = 0, equation = 0;
        unlockedObjects = viewer->AreThereAnyOtherUnlockedObjectsSelected(
            &lines, &filled, &allHaveLine, &linesAndGroups, &polygons, &allFillable, &single, &equation,
            &objectThickness, &objectType, &objectEnd);
        selectedObjects = viewer->GetNumberOfSelectedOtherObjects();
    }
    // The objects' common value, the charts' when no object is selected, -1 when they differ.
    long Common(long objects, long charts) const
    {
        // Examples: objects at 2 and charts at 2 give 2, while 2 and 3 give -1. With no unlocked
        // chart the objects' value is returned even if there are no objects either.
        if (unlockedCharts == 0) return objects;
        if (unlockedObjects == 0) return charts;
        return objects == charts ? objects : -1;
    }
};

// The selected points whose labels are drawn: the pies count their slices.
long SelectedPointsWithLabels(ViewerInteraction* viewer)
{
    if (IsAPieWithSliceLabels(viewer->chart.chartType)) return viewer->GetNumObjectsSelectedAndNameDrawnPie();
    return viewer->chart.dataView ? viewer->chart.dataView->GetNumObjectsSelectedAndNameDrawn() : 0;
}

// Without an application there is no message hub, so the message is dropped.
void TellTheUserChangedSomething(ViewerInteraction* viewer)
{
    if (TheGlobalApplicationClass)
        TheApplicationMessageHub()->MessageFromUserToUser(kUserObjectDisplayChanged, viewer, nullptr);
}
} // namespace

void ViewerInteraction::ArrowsButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->ArrowsButtonActionRealThing(control);
}

void ViewerInteraction::LineTypeButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->LineTypeButtonActionRealThing(control);
}

void ViewerInteraction::LineThicknessButtonAction(ControlRef control, ControlPartCode)
{
    if (ViewerPointer* viewer = ViewerOf(control)) viewer->LineThicknessButtonActionRealThing(control);
}

// Offers one of three menus: line ends for the selection pointer (tool 3), slice connectors for
// the listed pie types, and point connectors for everything else.
void ViewerInteraction::ArrowsButtonActionRealThing(ControlRef control)
{
    // The action runs on every tick of the press: one menu per press.
    if (window.popUpsThisClick++ > 0) return;
    const PointerSelection selection(this);
    const int tool = GetSelectedActionSelButton();
    if (tool == 3) {
        ToolButtonMenu menu(189);
        menu.ViewerIcon(1, 161);
        // Each run of nine items repeats three icons three times: items 3 to 11 use icons 162 to
        // 164, and items 13 to 21 use 194 to 196. The layout must match ItemOfLineEnd and
        // LineEndOfItem.
        for (int run = 0; run < 3; ++run)
            for (int k = 0; k < 3; ++k) {
                menu.ViewerIcon(static_cast<MenuItemIndex>(3 + 3 * run + k), 162 + k);
                menu.ViewerIcon(static_cast<MenuItemIndex>(13 + 3 * run + k), 194 + k);
            }
        const bool nothing = selection.unlockedObjects == 0 && selection.selectedObjects == 0 &&
                             selection.selectedCharts == 0 && selection.selectedLegends == 0;
        if (nothing || selection.lines == 0) menu.Disable();
        // Objects with different ends report -1, which becomes item 0: nothing is checked and the
        // menu opens on its first item.
        const int checked = ItemOfLineEnd(static_cast<int>(selection.objectEnd));
        menu.Check(checked);
        const int end = LineEndOfItem(menu.Show(this, control, checked));
        // A disabled or dismissed menu yields -1 here, so neither changes a line or marks the
        // window as unsaved.
        if (end < 0 || nothing) return;
        SetLineTerminationForAllSelectedOtherObjects(end);
        SetWindowHasUnsavedChanges(1);
        return;
    }
    const long labelled = SelectedPointsWithLabels(this);
    if (OneOf(chart.chartType,
              {bxSimpleObjectPieID, bxSimpleObjectTrianglePieID, bxSimpleObjectSquarePieID, bxPieNew3D_BS_ID,
               bxDonutNew3D_BS_ID})) {
        ToolButtonMenu menu(300);
        menu.ViewerIcon(1, 167);
        for (int k = 0; k < 3; ++k) menu.ViewerIcon(static_cast<MenuItemIndex>(2 + k), 170 + k);
        menu.ViewerIcon(5, 173);
        if (labelled <= 0) menu.Disable();
        // Connector types by menu item; entry 0 only fills the place below item 1. Item 3, for
        // example, sets connector type 16.
        static constexpr int kPieConnectors[6] = {-1, 6, 15, 16, 17, 18};
        const int item = menu.Show(this, control, 1);
        if (item < 1 || item > 5 || labelled <= 0) return;
        SetConnectionTypeForAllSelectedAndNameDrawn(kPieConnectors[item]);
        SetWindowHasUnsavedChanges(1);
        return;
    }
    ToolButtonMenu menu(160);
    ShowTheConnectorIcons(menu.Menu());
    int checked = 0;
    if (labelled <= 0) {
        menu.Disable();
    } else {
        // Only the type is used for the check mark. When the points' types differ it is -1, and
        // the menu shows no shared choice.
        int thickness = -1, type = -1;
        GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(&thickness, &type);
        checked = ItemOfConnectorTypeInLabelMenu(type);
        menu.Check(checked);
    }
    const int item = menu.Show(this, control, checked);
    const int type = ConnectorTypeOfItem(item);
    if (type >= 0 && labelled > 0) {
        SetConnectionTypeForAllSelectedAndNameDrawn(type);
        SetWindowHasUnsavedChanges(1);
    }
    TellTheUserChangedSomething(this);
}

// With tool 3 the choice goes to the selected objects and charts; with other tools it becomes the
// chart's frame line type. Items 1 to 24 are the line types themselves, so no conversion is
// needed.
void ViewerInteraction::LineTypeButtonActionRealThing(ControlRef control)
{
    if (window.popUpsThisClick++ > 0) return;
    ToolButtonMenu menu(171);
    ShowTheLineTypeIcons(menu.Menu());
    if (GetSelectedActionSelButton() != 3) {
        const int current = chart.frameLineType;
        if (current > 0) menu.Check(current);
        const int item = menu.Show(this, control, current);
        if (item < 1 || item > 24) return;
        chart.frameLineType = item;
        SetWindowHasUnsavedChanges(1);
        return;
    }
    const PointerSelection selection(this);
    const long common = selection.Common(selection.objectType, selection.chartType);
    const bool nothing = selection.unlockedObjects == 0 && selection.unlockedCharts == 0;
    // Applies when only objects are unlocked and none is a line or a group. An unlocked chart
    // keeps the menu usable, since its line type can be set.
    const bool noLines =
        selection.unlockedObjects > 0 && selection.unlockedCharts == 0 && selection.linesAndGroups == 0;
    if (nothing || noLines) menu.Disable();
    if (common > 0) menu.Check(static_cast<int>(common));
    const int item = menu.Show(this, control, static_cast<int>(common));
    if (item < 1 || item > 24 || nothing || noLines) return;
    SetLineTypeForAllSelectedOtherObjects(item);
    // The charts' setter takes addresses, so the item is copied into a long first. Objects and
    // charts get the same type.
    long type = item;
    SetNonNulllPropertryForUnlockedSelectedLiveCharts(nullptr, &type, nullptr, nullptr, nullptr, nullptr);
    SetWindowHasUnsavedChanges(1);
}

// The target depends on tool and selection: selected objects and charts for tool 3, the frame line
// when no labelled point is selected, otherwise the points' connectors. Menu items and thicknesses
// differ, so both ways go through ItemOfThickness and ThicknessOfItem.
void ViewerInteraction::LineThicknessButtonActionRealThing(ControlRef control)
{
    if (window.popUpsThisClick++ > 0) return;
    ToolButtonMenu menu(161);
    ShowTheThicknessIcons(menu.Menu());
    const int tool = GetSelectedActionSelButton();
    if (tool == 3) {
        const PointerSelection selection(this);
        // With nothing unlocked the menu is still shown, disabled and with the frame's thickness
        // checked. Its answer is dropped, so nothing changes.
        if (selection.unlockedObjects == 0 && selection.unlockedCharts == 0) {
            menu.Check(ItemOfThickness(chart.frameLineThickness));
            menu.Disable();
            menu.Show(this, control, ItemOfThickness(chart.frameLineThickness));
            return;
        }
        // Fillable objects count as able to take a thickness, as do lines, groups and unlocked
        // charts. Only a selection with none of these disables the menu.
        const bool cannotHoldALine = selection.unlockedCharts == 0 && selection.linesAndGroups == 0 &&
                                     !selection.allHaveLine && !selection.allFillable;
        if (cannotHoldALine) menu.Disable();
        const int checked =
            ItemOfThickness(static_cast<int>(selection.Common(selection.objectThickness, selection.chartThickness)));
        menu.Check(checked);
        const int thickness = ThicknessOfItem(menu.Show(this, control, checked));
        if (thickness < 0 || cannotHoldALine) return;
        SetLineThicknessForAllSelectedOtherObjects(thickness);
        long value = thickness;
        SetNonNulllPropertryForUnlockedSelectedLiveCharts(&value, nullptr, nullptr, nullptr, nullptr, nullptr);
        SetWindowHasUnsavedChanges(1);
        return;
    }
    const long labelled = SelectedPointsWithLabels(this);
    if (labelled <= 0) {
        const int checked = ItemOfThickness(chart.frameLineThickness);
        menu.Check(checked);
        const int thickness = ThicknessOfItem(menu.Show(this, control, checked));
        if (thickness < 0) return;
        chart.frameLineThickness = thickness;
        SetWindowHasUnsavedChanges(1);
        return;
    }
    int common = -1, type = -1;
    GetConnectionThicknessAndTypeForAllSelectedAndNameDrawn(&common, &type);
    const int checked = ItemOfThickness(common);
    menu.Check(checked);
    const int thickness = ThicknessOfItem(menu.Show(this, control, checked));
    // A cancelled menu gives a negative thickness and leaves the connectors alone, while the
    // message below is sent in either case.
    if (thickness >= 0) {
        SetConnectionThicknessForAllSelectedAndNameDrawn(thickness);
        SetWindowHasUnsavedChanges(1);
    }
    TellTheUserChangedSomething(this);
}

// ---- presses on the tool column's pop-ups and palettes and on the header's buttons

int ViewerPointer::HandleClickOnAToolOrHeaderPopUp(ControlRef control, Point local, EventModifiers modifiers)
{
    if (!control) return -1;
    ViewerControls& c = controls;
    const bool active = IsWindowActive() != 0;
    const int tool = GetSelectedActionSelButton();
    const bool markerTool = tool == 0 || tool == 1;
    // The palette handlers expect an event record, so one is made up from the press. Its position
    // stays in local coordinates.
    EventRecord event{};
    event.what = mouseDown;
    event.where = local;
    event.modifiers = modifiers;
    const bool editorOpen = legendEditors.palette != nullptr;

    if (control == c.markerButton && active && markerTool && LocalMarkersAreInUse()) {
        HandleClickedInMarkerPalette(local, control, event);
        return 0;
    }
    if (control == c.magnification && active) {
        // The menu value is read before and after the pop-up, so choosing the current scale again
        // causes no rescaling and does not mark the window as unsaved.
        MenuItemIndex before = 1, after = 1;
        GetBevelButtonMenuValue(control, &before);
        PopUpTheButtonMenu(control);
        GetBevelButtonMenuValue(control, &after);
        if (after != before) {
            PlatenScaleHasChanged();
            // Leaving the fitted page from a scrolled view starts the new scale at the top.
            if (before == 1 && (drawing.globalOffset[0] != 0 || drawing.globalOffset[1] != 0)) {
                drawing.globalOffset[0] = drawing.globalOffset[1] = 0;
                PlatenScaleHasChanged();
            }
            CheckScrollBarSettings();
            SetWindowHasUnsavedChanges(1);
            InvalidateDrawingArea();
        }
        // This runs even if item 1 was already chosen, so picking the fitted page again brings a
        // scrolled view home.
        if (after == 1) HomeTheViewer();
        return 0;
    }
    if (control == c.markerColourButton && active && markerTool && LocalMarkersAreInUse()) {
        // A zero answer from the palette opens the colour editor instead. The window is tested
        // again because the palette may have changed which window is active.
        if (!HandleClickedInColorPalette(local, control, event) && IsWindowActive()) DoVieweEditColorPaletteForMarkers();
        window.curveFitRefresh = 1;
        return 0;
    }
    int button = -1;
    for (int i = 7; i <= 13; ++i)
        if (c.tools[i] == control) button = i;
    if (button < 0) return -1;
    // The reference must be set before TrackControl, because ViewerOf reads it in the action
    // procedures. It is stored from a ViewerPointer, the type that is cast back.
    SetControlReference(control, reinterpret_cast<SRefCon>(this));
    switch (button) {
    case 7:
    case 8:
        TrackControl(control, local, button == 7 ? LineThicknessButtonAction : LineTypeButtonAction);
        // A press and release that come together still show the menu once.
        if (window.popUpsThisClick == 0)
            button == 7 ? LineThicknessButtonActionRealThing(control) : LineTypeButtonActionRealThing(control);
        break;
    case 9: {
        Rect r{};
        GetControlBounds(control, &r);
        // The upper 40 percent of the button picks the label style. With top 100 and bottom 120, a
        // press at 107 is in that part and one at 108 is not.
        const bool upper = local.v < r.top + (r.bottom - r.top) * 0.4;
        if (tool != 3 && upper) {
            TrackControl(control, local, LabelConnectionOrBackdropColorButtonAction);
        } else if (tool != 3 && window.labelTool != 0) {
            HandleClickedInLabelBackdropColorPalette(local, control, event);
        } else {
            TrackControl(control, local, ArrowsButtonAction);
            // As with buttons 7 and 8, a click too short for the action procedure still opens the
            // menu once.
            if (window.popUpsThisClick == 0) ArrowsButtonActionRealThing(control);
        }
        break;
    }
    case 10:
        // While a legend editor is open the press is swallowed: 0 tells the caller it was handled,
        // and no colour palette opens.
        if (editorOpen) return 0;
        if (!HandleClickedInPlotObjectLineColorPalette(local, control, event) && IsWindowActive())
            DoVieweEditColorPaletteForTextAndLines();
        return 0;
    case 11:
        if (editorOpen) return 0;
        if (!HandleClickedInPlotObjectFillColorPalette(local, control, event) && IsWindowActive())
            DoVieweEditColorPalettForFill();
        return 0;
    case 12:
        HandleClickedInPatternPalette(local, control, event);
        InvalidateDrawingArea();
        return 0;
    case 13:
        if (editorOpen) return 0;
        if (!HandleClickedInZMapColorPalette(local, control, event) && IsWindowActive())
            DoVieweEditColorPaletteForContour();
        return 0;
    }
    // Only buttons 7 to 9 get here, as the palettes return earlier. The value is cleared so that
    // GetSelectedActionSelButton does not take a released menu button for one that is on.
    SetControl32BitValue(control, 0);
    InvalidateDrawingArea();
    UpdateTheTextMenuForTheSelection();
    return 0;
}
