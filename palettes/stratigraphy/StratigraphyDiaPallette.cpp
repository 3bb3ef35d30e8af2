// The stratigraphic diagram designer: its window and controls, showing and writing a
// column record, activation by kind, clicks and keys, the diagram-wide settings, the
// sort-variable column, adding and deleting columns, and the reports to the viewer.
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"
#include "palettes/common/BackgroundPlacard.h"
#include "palettes/common/BrowserOwnerCallbacks.h"
#include "palettes/common/PaletteClicks.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/PaletteRecords.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "palettes/pickers/PatternPaletteSelection.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {
// Declared ahead of its body because the constructor installs it as the action of the swatches,
// while the body needs the designer's SwatchTracked and stands with the click code.
void SwatchTracking(ControlRef control, ControlPartCode);
} // namespace

namespace {

// Compared with the type byte of a variable in NewSortvariableReportedWithAutoInsertOn: a variable
// of this type is turned away as the sort column.
constexpr int kStratigraphyDiaPalletteTextType = 15;
// Positions in colours and colourIndex. The swatch tables in UpdateSwatches and SwatchTracked list
// their buttons in this same order, marker at 5 and fill at 6, so a change here must be made in
// both tables too.
constexpr int kTitle = 0, kAxis = 1, kText = 2, kLine = 3, kFrame = 4, kMarker = 5, kFill = 6;

// The list's reference holds the designer: the constructor sets it and the destructor zeroes it,
// so a callback that comes after that gets null here and must test for it.
StratigraphyDiaPallette* DesignerOf(ControlRef list)
{
    return list ? reinterpret_cast<StratigraphyDiaPallette*>(GetControlReference(list)) : nullptr;
}

Boolean ItemCompare(ControlRef list, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property)
{
    // Without a designer, or for another property, the answer is a fixed true and the tree is not
    // consulted.
    StratigraphyDiaPallette* designer = DesignerOf(list);
    if (!designer || property != StratigraphyDiaPallette::kListColumn) return true;
    // Rows are ordered by their place in the tree, not by their text, so the list shows the
    // columns in the order in which the tree holds them. Moving an object in the tree therefore
    // changes the row order at the next sort.
    SearchableBxNamedObjectList* tree = designer->GetTree();
    return GetStratPlotObjectLocalIndexByID(tree, static_cast<int32_t>(one)) <
           GetStratPlotObjectLocalIndexByID(tree, static_cast<int32_t>(two));
}

MenuRef PopUpMenu(ControlRef control) { return control ? GetControlPopupMenuHandle(control) : nullptr; }

// Pop-up values are kept inside the menu, so a value from a file always shows some item.
void SetPopUp(ControlRef control, int item)
{
    if (!control) return;
    MenuRef menu = GetControlPopupMenuHandle(control);
    // A control without a menu is limited by its own maximum instead. When neither gives a count
    // above zero the item is used as it came, since clamping to an empty range makes no sense.
    const int count = menu ? CountMenuItems(menu) : GetControl32BitMaximum(control);
    if (count > 0) item = std::clamp(item, 1, count);
    // The maximum is raised before the value is set, because a control holds its value within its
    // limits: item 9 on a control whose maximum is still 5 would otherwise show item 5.
    if (GetControl32BitMaximum(control) < item) SetControl32BitMaximum(control, item);
    SetControl32BitValue(control, item);
}

// A null control reads as item 1, so callers get a 1-based item they can hand to the item rules.
int PopUpValue(ControlRef control) { return control ? GetControl32BitValue(control) : 1; }

void SetActive(ControlRef control, bool on)
{
    if (!control) return;
    if (on) ActivateControl(control);
    else DeactivateControl(control);
}

// The undefined value is shown as an empty field; anything else as its number.
std::string FieldText(double value)
{
    if (value == UNDEFINED_VALUE) return "";
    char text[64];
    // Ten significant digits hide binary rounding, so 0.1 shows as 0.1. The shown text goes back
    // into a record through FixedFieldEdited alone, so merely showing a record does not round its
    // stored numbers.
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A label ends where the control it names begins (`right`).
struct Label {
    const char* text;
    // Window coordinates in pixels. The text box is 14 high and ends at bottom, so "Title:" with
    // bottom 61 is drawn from 47 to 61.
    int x, bottom, right;
};
const Label kColumnLabels[] = {
    {"Column Type:", 8, 29, 77}, {"Title:", 8, 61, 54},        {"X-axis:", 8, 84, 54},     {"Text Col:", 8, 107, 54},
    {"Line:", 8, 134, 54},       {"Frame:", 8, 157, 54},       {"RMD:", 8, 184, 54},       {"X-Scale:", 8, 207, 54},
    {"CG Spacing:", 8, 230, 84}, {"CG Width:", 8, 253, 84},    {"Bar Width:", 8, 276, 84}, {"Format:", 8, 303, 74},
    {"Dec. Places:", 8, 326, 85}, {"Min.:", 8, 383, 38},       {"Max.:", 206, 383, 240},   {"Step:", 411, 383, 443},
};
// Just inside their group's frame, for the room their pop-ups leave them.
const Label kDiagramLabels[] = {{"Header Size:", 158, 275, 222},
                                {"Axis Top:", 158, 299, 222},
                                {"CGL Offset:", 158, 323, 222},
                                {"Top Offset:", 158, 347, 222}};

// The labels' font: bold where the label fits before its control in it, else the plain
// small font, else the smaller label font, so that no label runs under its control.
ThemeFontID LabelFont(CFStringRef text, const Label& label)
{
    // Two pixels are kept free before the control: "Title:" from 8 to 54 has 54 - 8 - 2 = 44
    // pixels of room. DrawLabels ends its text box at the same right - 2.
    const int room = label.right - label.x - 2;
    for (ThemeFontID font : {kThemeSmallEmphasizedSystemFont, kThemeSmallSystemFont}) {
        Point size{0, 0};
        // A failed measurement counts as not fitting, so the loop goes on to the next smaller
        // choice.
        if (GetThemeTextDimensions(text, font, kThemeStateActive, false, &size, nullptr) == noErr && size.h <= room)
            return font;
    }
    return kThemeLabelFont;
}

} // namespace

// ---- building ---------------------------------------------------------------------------------------

ControlRef StratigraphyDiaPallette::MakeControl(short resource, int left, int top, int widen, int lengthen)
{
    // The resource supplies the kind and base size of the control; its position is replaced by
    // left and top, and widen and lengthen are added to its size, negative values shrinking it.
    // The result may be null, which the constructor collects through its need helper.
    ControlRef control = GetNewControl(resource, platformWindow);
    if (!control) {
        SendCharMessage("Stratdia control fail");
        return nullptr;
    }
    // A pop-up's items come from its own copy of the menu, so enabling items of one
    // pop-up never touches another control using the same menu.
    const ResourceControl* r = GetResourceControl(resource);
    if (r && r->menu && r->menu != 29000) {
        if (MenuRef menu = GetMenu(static_cast<int16_t>(r->menu))) {
            // The menu is kept in ownMenus for the destructor to dispose of, after the pop-ups
            // have let go of it.
            ownMenus.push_back(menu);
            SetControlPopupMenuHandle(control, menu);
            // The value range is set for pop-ups alone; another control with a menu, such as a
            // bevel button, gets the menu but keeps its own range.
            if (r->kind == "popup") {
                SetControl32BitMinimum(control, 1);
                SetControl32BitMaximum(control, CountMenuItems(menu));
                // Menu items count from 1, so a resource value of 0 or less starts the pop-up at
                // its first item.
                SetControl32BitValue(control, std::max(1, r->value));
            }
        }
    }
    Rect bounds;
    GetControlBounds(control, &bounds);
    // The size is worked out from the bounds before the control moves. With a resource 100 wide
    // and widen -20, the control becomes 80 wide.
    const int width = bounds.right - bounds.left + widen, height = bounds.bottom - bounds.top + lengthen;
    MoveControl(control, left, top);
    SizeControl(control, width, height);
    // Embedding needs the placard, so the constructor makes the placard before its first call of
    // this method. A failure to embed is logged and the control is still returned.
    if (placard && EmbedControl(control, placard) != noErr) SendCharMessage("Failed to embed");
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->FillInTheControlFontStyleRec(&style, 1);
        SetControlFontStyle(control, &style);
    }
    return control;
}

namespace {
Rect WindowRect()
{
    if (const ResourceWindow* w = GetResourceWindow(StratigraphyDiaPallette::kWindowResource)) return w->bounds;
    // Used when the window resource is not found. The order is top, left, bottom, right, so this
    // window is 395 high and 610 wide.
    return Rect{80, 80, 475, 690};
}
} // namespace

// Builds from the back forwards: placard, list, controls, font menus, then the starting values.
// The status is 0 from the start and becomes 1 in the last line, so each early return reports a
// designer that is not fully built, and the caller must look at the status before using it.
StratigraphyDiaPallette::StratigraphyDiaPallette(NewVariableSelPallette* owner, int* status)
    : BaseNewFloatingPaletteWindow(owner, WindowRect().left, WindowRect().right, WindowRect().top, WindowRect().bottom),
      parent(owner)
{
    if (status) *status = 0;
    if (!platformWindow) return;
    SetWindowTitle("SDX Diagram Designer");
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    ChangeWindowAttributes(platformWindow, 0, kWindowResizableAttribute);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    for (RGBColor& c : colours) c = RGBColor{0, 0, 0};

    if (!MakeTheRootAndBackgroundPlacard(platformWindow, Rect{-5, -5, 800, 700}, &root, &placard, false)) return;

    // The list view first: the rest of the designer is of no use without it.
    const Rect listRect = {kListTop, kListLeft, kListBottom, kListRight};
    // One failed attempt is followed by a second after the application has given up its emergency
    // memory. If that fails too, construction ends with the status still 0.
    if (CreateDataBrowserControl(platformWindow, &listRect, kDataBrowserListView, &list) != noErr || !list) {
        if (app) app->DeleteEmergencyMemory();
        list = nullptr;
        if (CreateDataBrowserControl(platformWindow, &listRect, kDataBrowserListView, &list) != noErr || !list) return;
    }
    // The reference is set before the callbacks are installed, since they find the designer
    // through it.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    if (app) {
        ControlFontStyleRec style = {};
        app->FillInTheControlFontStyleRec(&style, 4);
        SetControlFontStyle(list, &style);
    }
    DataBrowserCallbacks callbacks;
    InitTheBrowserOwnerCallbacks<StratigraphyDiaPallette, &StratigraphyDiaPallette::ListItemData, noErr,
                                 &StratigraphyDiaPallette::ListNotification>(&callbacks, ItemCompare);
    SetTheBrowserOwnerDragCallbacks<StratigraphyDiaPallette, &StratigraphyDiaPallette::ListAddDragItem,
                                    &StratigraphyDiaPallette::ListAcceptDrag, &StratigraphyDiaPallette::ListReceiveDrag>(
        &callbacks);
    SetDataBrowserCallbacks(list, &callbacks);
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = kListColumn;
    column.propertyDesc.propertyType = kDataBrowserIconAndTextType;
    column.propertyDesc.propertyFlags =
        kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = 100;
    column.headerBtnDesc.maximumWidth = 200;
    column.headerBtnDesc.titleString = PlatformCFStringCreateWithUTF8("Data Members");
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeSmallSystemFont;
    AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
    // The title string was created here and so is released here, once the column has been added.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    SetDataBrowserListViewDisclosureColumn(list, kListColumn, true);
    SetControlDragTrackingEnabled(list, true);
    if (EmbedControl(list, placard) != noErr) SendCharMessage("Failed to embed");

    bool made = true;
    // Notes a control that could not be made and lets the building go on, so the failures are
    // gathered into one flag tested further down. Until that test a control may be null, which is
    // why the lines between check theirs first.
    auto need = [&](ControlRef c) {
        if (!c) made = false;
        return c;
    };
    pop[kColumnType] = need(MakeControl(430, 77, 14, -50, 0));
    const int rows[3] = {46, 69, 92};
    // One row each for title, axis and text column. The loop counts on consecutive values for the
    // font, size, style and colour constants and on consecutive resource numbers: n = 1 puts
    // resources 401, 404 and 407 at height 69 as the axis row.
    for (int n = 0; n < 3; ++n) {
        pop[kTitleFont + n] = need(MakeControl(static_cast<short>(400 + n), 54, rows[n], -20, 0));
        pop[kTitleSize + n] = need(MakeControl(static_cast<short>(403 + n), 150, rows[n], 0, 0));
        pop[kTitleStyle + n] = need(MakeControl(static_cast<short>(406 + n), 204, rows[n], 0, 0));
        button[kTitleColour + n] = need(MakeControl(6010, 302, rows[n], 0, 0));
    }
    pop[kLineWidth] = need(MakeControl(410, 54, 119, 0, 0));
    button[kLineColour] = need(MakeControl(6010, 151, 119, 0, 0));
    pop[kFrameWidth] = need(MakeControl(411, 54, 142, 0, 0));
    button[kFrameColour] = need(MakeControl(6010, 151, 142, 0, 0));
    pop[kRmd] = need(MakeControl(415, 54, 169, 0, 0));
    pop[kXScale] = need(MakeControl(420, 54, 192, 0, 0));
    pop[kSpacing] = need(MakeControl(422, 84, 215, 0, 0));
    pop[kWidth] = need(MakeControl(421, 84, 238, 0, 0));
    pop[kBarWidth] = need(MakeControl(435, 84, 261, 0, 0));
    pop[kNumberFormat] = need(MakeControl(3008, 74, 288, -14, 0));
    pop[kDecimals] = need(MakeControl(3188, 85, 311, -51, 0));

    // The fill and marker groups are titled by their check boxes.
    group[0] = need(MakeControl(906, 231, 117, 0, -4));
    box[kFillBox] = need(MakeControl(6104, 239, 110, 0, 0));
    if (box[kFillBox]) {
        CFStringRef title = PlatformCFStringCreateWithUTF8("Fill");
        SetControlTitleWithCFString(box[kFillBox], title);
        if (title) CFRelease(title);
        SizeControl(box[kFillBox], 45, 16);
    }
    button[kFillColour] = need(MakeControl(551, 240, 139, 0, 0));
    button[kPatternSwatch] = need(MakeControl(571, 293, 139, 0, 0));
    group[1] = need(MakeControl(908, 178, 170, 53, -3));
    box[kMarkerBox] = need(MakeControl(6104, 186, 163, 0, 0));
    if (box[kMarkerBox]) {
        CFStringRef title = PlatformCFStringCreateWithUTF8("Marker");
        SetControlTitleWithCFString(box[kMarkerBox], title);
        if (title) CFRelease(title);
        SizeControl(box[kMarkerBox], 60, 16);
    }
    button[kMarkerButton] = need(MakeControl(561, 187, 192, 0, 0));
    button[kSizeButton] = need(MakeControl(6020, 240, 192, 0, 0));
    button[kMarkerColour] = need(MakeControl(550, 293, 192, 0, 0));
    if (button[kMarkerColour]) SizeControl(button[kMarkerColour], 40, 13);

    box[kMagnify] = need(MakeControl(6103, 8, 339, 0, 0));
    box[kGrid] = need(MakeControl(6104, 100, 339, 0, 0));
    const Rect flip = {25, 302, 45, 362};
    CFStringRef flipTitle = PlatformCFStringCreateWithUTF8("Flip Title");
    // Made directly and not through MakeControl, so embedding it and giving it the small font have
    // to be done by hand below.
    if (CreateCheckBoxControl(platformWindow, &flip, flipTitle, 0, false, &box[kFlipTitle]) != noErr) box[kFlipTitle] = nullptr;
    if (flipTitle) CFRelease(flipTitle);
    if (need(box[kFlipTitle]) && placard) EmbedControl(box[kFlipTitle], placard);
    // In the small font of the designer's other controls, its title fits before the list.
    if (box[kFlipTitle] && TheGlobalApplicationClass) {
        ControlFontStyleRec style = {};
        TheGlobalApplicationClass->FillInTheControlFontStyleRec(&style, 1);
        SetControlFontStyle(box[kFlipTitle], &style);
    }

    const int fieldLeft[3] = {38, 240, 443};
    for (int n = 0; n < 3; ++n) {
        // Only the size of the resource is used, widened by 22. With the fallback of 16 by 128 the
        // first field runs from 38 to 188 across and from 369 to 385 down.
        const ResourceControl* r = GetResourceControl(425 + n);
        Rect bounds = r ? r->bounds : Rect{0, 0, 16, 128};
        bounds = Rect{369, fieldLeft[n], static_cast<int32_t>(369 + bounds.bottom - bounds.top),
                      static_cast<int32_t>(fieldLeft[n] + bounds.right - bounds.left + 22)};
        char empty[1] = "";
        if (CreateUTF8EdititControl(empty, &bounds, &field[n], 1) != noErr) field[n] = nullptr;
        if (need(field[n]) && placard) EmbedControl(field[n], placard);
    }

    group[2] = need(MakeControl(907, 152, 239, -32, 0));
    const int settingRows[4] = {261, 285, 309, 333};
    // Resources 431 to 434 in the order of the diagram settings, so pop-up kHeaderSizePop + n
    // stands for slot n of the tree's list. Storing, showing and the drop context all rely on that
    // match.
    for (int n = 0; n < 4; ++n) pop[kHeaderSizePop + n] = need(MakeControl(static_cast<short>(431 + n), 222, settingRows[n], -18, 0));
    button[kAddStacked] = need(MakeControl(6000, 317, 278, 0, 0));
    button[kAddLine] = need(MakeControl(6000, 317, 320, 0, 0));
    for (int n = 0; n < 2; ++n) {
        OpaqueIconRef* icon = app ? app->GetViewersIconRef(174 + n) : nullptr;
        // A button without its icon is still usable, so this is passed over and does not count as
        // a failed construction.
        if (!button[kAddStacked + n] || !icon) continue;
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = icon;
        SetBevelButtonContentInfo(button[kAddStacked + n], &content);
    }

    // The three font pop-ups list the application's fonts, each in a menu of its own so
    // that showing a font not listed renames only that pop-up's item. Before the menu bar
    // is loaded (a headless application) the installed families stand in for that list.
    MenuRef fonts = app ? app->GetFontsMenuHandle() : nullptr;
    for (int n = 0; n < 3; ++n) {
        MenuRef menu = nullptr;
        // A menu or pop-up that is not there marks the construction as failed, but the loop still
        // serves the other pop-ups.
        if (CreateNewMenu(static_cast<MenuID>(0), 0, &menu) != noErr || !menu || !pop[kTitleFont + n]) {
            made = false;
            continue;
        }
        if (fonts) {
            for (MenuItemIndex k = 1; k <= CountMenuItems(fonts); ++k) {
                const char* text = GetMenuItemTextUTF8(fonts, k);
                CFStringRef item = PlatformCFStringCreateWithUTF8(text ? text : "");
                AppendMenuItemTextWithCFString(menu, item, 0, 0, nullptr);
                if (item) CFRelease(item);
            }
        } else {
            ItemCount hierarchical = 0;
            CreateStandardFontMenu(menu, 0, 0, 0, &hierarchical);
        }
        if (CountMenuItems(menu) == 0) {
            SendCharMessage("men hand nil &2");
            return;
        }
        fontMenus[n] = menu;
        // This replaces the menu MakeControl may have given the pop-up; that one stays in ownMenus
        // and is disposed of from there.
        SetControlPopupMenuHandle(pop[kTitleFont + n], menu);
        SetControl32BitMinimum(pop[kTitleFont + n], 1);
        SetControl32BitMaximum(pop[kTitleFont + n], CountMenuItems(menu));
        SetControl32BitValue(pop[kTitleFont + n], 1);
    }
    // Past this point the controls gathered through need exist, so the code below uses them
    // without testing each one.
    if (!made) return;

    // These buttons open a picker while the mouse is down, hence the action and the reference that
    // leads back to the designer. The marker size button is left out because it has a menu, whose
    // choice NewHandleClick reads.
    for (int n : {kTitleColour, kAxisColour, kTextColour, kLineColour, kFrameColour, kMarkerColour, kFillColour, kPatternSwatch,
                  kMarkerButton}) {
        SetControlReference(button[n], reinterpret_cast<SRefCon>(this));
        SetControlAction(button[n], NewControlActionUPP(SwatchTracking));
    }
    SetMarkerSize(0);
    // While there is no tree, the four pop-ups are where the diagram settings live:
    // InitGlobalParametersForPlotObjects and DropContext read them from there when the first tree
    // is made.
    const double settings[4] = {25, 15, 25, 1.5};
    for (int n = 0; n < 4; ++n) SetPopUp(pop[kHeaderSizePop + n], DiagramSettingItem(n, settings[n]));
    // A throwaway record carries the application's defaults into the controls. It can be deleted
    // at once, as the controls and the designer's fields take over its values and keep no pointer
    // to it.
    if (StratigraphicDiagramColumnDescription* record = NewStratColumnRecord(1, 1)) {
        InstallColumnDescriptionInControls(record, nullptr);
        delete record;
    }
    SetDataBrowserSortProperty(list, kListColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    // No row is selected yet, so the column controls start inactive and their labels grey.
    ActivateColumnDescriptionControls(0);
    if (status) *status = 1;
}

StratigraphyDiaPallette::~StratigraphyDiaPallette()
{
    SendCharMessage("Stratdiapallette destroyed");
    // References and actions go first, so that a callback or tracking call during the rest of the
    // teardown finds no designer to call.
    if (list) SetControlReference(list, 0);
    for (ControlRef b : button)
        if (b) {
            SetControlAction(b, nullptr);
            SetControlReference(b, 0);
        }
    FreeOwnTreeIfNotAdopted();
    // The pop-ups must let go of their menus before the menus are disposed of below, or they would
    // point at freed ones.
    for (ControlRef c : pop)
        if (c) SetControlPopupMenuHandle(c, nullptr);
    if (button[kSizeButton]) SetControlPopupMenuHandle(button[kSizeButton], nullptr);
    for (MenuRef menu : fontMenus)
        if (menu) DisposeMenu(menu);
    for (MenuRef menu : ownMenus) DisposeMenu(menu);
}

// Frees a tree made in this designer that no viewer has taken over. ReportChange clears ownTree
// when a viewer takes the tree, so an adopted tree is left alone here.
void StratigraphyDiaPallette::FreeOwnTreeIfNotAdopted()
{
    if (!ownTree) return;
    // The working pointer is cleared before the tree goes, so nothing later reaches a deleted list
    // through it.
    if (tree == ownTree) tree = nullptr;
    // Entry 0 is removed again and again, so each turn has to shorten the list or the loop would
    // not end. An entry without a record has no identifier to remove it by and is deleted by
    // position.
    while (ownTree->Howmany() > 0) {
        auto* record = static_cast<StratigraphicDiagramColumnDescription*>(ownTree->GetPointerToDataAbsolutePos(0));
        if (!record) {
            ownTree->DeleteObjectAbsolutePos(0);
            continue;
        }
        RemoveThisStratigraphyColumnFromTheStratList(ownTree, record->identifier);
    }
    delete ownTree;
    ownTree = nullptr;
}

// ---- showing and hiding ----------------------------------------------------------------------------

void StratigraphyDiaPallette::ShowTheStratigraphPallette()
{
    if (!platformWindow) return;
    ShowWindow(platformWindow);
    // The controls are switched on but not refilled here; Activate fills them from the selected
    // record.
    if (GetSelectedIdentifier() > 0) ActivateColumnDescriptionControls(1);
    Draw();
}

void StratigraphyDiaPallette::HideTheStratigraphPallette()
{
    if (platformWindow) HideWindow(platformWindow);
}

void StratigraphyDiaPallette::SetIsUsingQuartz(int flag)
{
    // Flags are compared as 0 or 1, so passing 5 while the value is 1 changes nothing. A real
    // change redraws the swatches, because the number handed over for a pattern depends on it.
    if ((flag ? 1 : 0) == quartz) return;
    quartz = flag ? 1 : 0;
    UpdateSwatches();
}

// Closing hides the window: the application is told first, then the window goes out of sight, and
// the answer is 0 in each case. The designer, its tree and its selection stay as they are.
int StratigraphyDiaPallette::OKToCloseTheWindow()
{
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->VariableSelectionDialogIsClosingDown(this);
    HideTheStratigraphPallette();
    return 0;
}

Rect StratigraphyDiaPallette::GetContentRect()
{
    Rect bounds = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &bounds);
    return bounds;
}

void StratigraphyDiaPallette::Activate(EventRecord&)
{
    Draw();
    // The identifier that last came with a tree is selected again. SelectRow marks this as the
    // designer's own change, so it is not reported to the viewer as a click.
    if (reselect > 0) SelectRow(reselect);
    const int32_t selected = GetSelectedIdentifier();
    StratigraphicDiagramColumnDescription* record = selected > 0 ? GetPointerToStratPlotObjectByID(tree, selected) : nullptr;
    if (!record) {
        ActivateColumnDescriptionControls(0);
        return;
    }
    // Switching on comes before filling, since ApplyKindActivation, called while filling, does
    // nothing as long as the column controls are inactive.
    ActivateColumnDescriptionControls(1);
    InstallColumnDescriptionInControls(record, GetPointerToStratPlotObjectsNameByID(tree, selected));
}

void StratigraphyDiaPallette::Deactivate(EventRecord&) { Draw(); }

void StratigraphyDiaPallette::DrawLabels()
{
    if (!windowPort) return;
    const PortScope port(windowPort);
    // The labels are drawn text and not controls, so they do not grey by themselves; the colour
    // and the theme state are chosen here from the flag.
    auto draw = [](const Label& label, bool grey) {
        CFStringRef text = PlatformCFStringCreateWithUTF8(label.text);
        const int height = 14;
        const Rect bounds = {label.bottom - height, label.x, label.bottom, label.right - 2};
        const RGBColor colour = grey ? RGBColor{0x8FFF, 0x8FFF, 0x8FFF} : RGBColor{0, 0, 0};
        RGBForeColor(&colour);
        DrawThemeTextBox(text, LabelFont(text, label), grey ? kThemeStateInactive : kThemeStateActive, false, &bounds,
                         teFlushLeft, nullptr);
        if (text) CFRelease(text);
    };
    for (const Label& label : kColumnLabels) draw(label, !columnControlsActive);
    // Not greyed, because the diagram-wide pop-ups work without a selected column and
    // ActivateColumnDescriptionControls leaves them alone.
    for (const Label& label : kDiagramLabels) draw(label, false);
    const RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
}

void StratigraphyDiaPallette::Draw()
{
    if (!platformWindow) return;
    // Controls first, labels second: the placard lies behind everything as a control, and drawing
    // it after the labels would paint over them.
    DrawControls(platformWindow);
    DrawLabels();
}

// ---- records and controls ------------------------------------------------------------------------

std::string StratigraphyDiaPallette::PopUpItemText(ControlRef control)
{
    // Gives an empty text when there is no menu or no item text;
    // FillInColumnDescriptionFromControls then stores an empty font name, or a size of 0 through
    // atoi.
    MenuRef menu = PopUpMenu(control);
    const char* text = menu ? GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(PopUpValue(control))) : nullptr;
    return text ? text : "";
}

// Shows a font by exact name, or else renames an item to it. The renaming matters for writing
// back: FillInColumnDescriptionFromControls reads the font from the item's text, so a font the
// menu does not list comes through unchanged.
void StratigraphyDiaPallette::SetFontPopUp(ControlRef control, const char* name)
{
    MenuRef menu = PopUpMenu(control);
    if (!menu || !name) return SetPopUp(control, 1);
    const int count = CountMenuItems(menu);
    for (int k = 1; k <= count; ++k)
        if (const char* text = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(k)); text && std::strcmp(text, name) == 0)
            return SetPopUp(control, k);
    // A font not listed takes the place of the item whose number lies nearest to it.
    const double wanted = std::atof(name);
    // Names are compared by their leading number, and a name without one counts as 0. For "Geneva"
    // in a menu of ordinary names the first item has distance 0 and is renamed. An item 100 or
    // more away does not qualify, and with none left item 1 is shown.
    int best = 0;
    double distance = 100;
    for (int k = 1; k <= count; ++k) {
        const char* text = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(k));
        const double d = std::fabs(std::atof(text ? text : "") - wanted);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    if (!best) return SetPopUp(control, 1);
    CFStringRef text = PlatformCFStringCreateWithUTF8(name);
    SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(best), text);
    if (text) CFRelease(text);
    SetControlPopupMenuHandle(control, menu); // the pop-up shows the renamed item
    SetPopUp(control, best);
}

// Shows a size by its number. With items 9, 10, 12 and 14 and size 11, both 10 and 12 are 1 away;
// the strict comparison keeps the first, so item 10 is renamed "11" and reading the text back
// gives 11. Without a menu, or with nothing nearer than 100, item 3 is shown.
void StratigraphyDiaPallette::SetSizePopUp(ControlRef control, int size)
{
    MenuRef menu = PopUpMenu(control);
    if (!menu) return SetPopUp(control, 3);
    const int count = CountMenuItems(menu);
    int best = 0;
    double distance = 100;
    for (int k = 1; k <= count; ++k) {
        const char* text = GetMenuItemTextUTF8(menu, static_cast<MenuItemIndex>(k));
        const double d = std::fabs(std::atof(text ? text : "") - size);
        if (d == 0) return SetPopUp(control, k);
        if (d < distance) {
            distance = d;
            best = k;
        }
    }
    if (!best) return SetPopUp(control, 3);
    const std::string text = std::to_string(size);
    CFStringRef item = PlatformCFStringCreateWithUTF8(text.c_str());
    SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(best), item);
    if (item) CFRelease(item);
    SetControlPopupMenuHandle(control, menu);
    SetPopUp(control, best);
}

void StratigraphyDiaPallette::SetMarkerSize(int size)
{
    // Sizes run from -10 to 10 and map to items 1 to 21, so 0 is item 11 and 14 is cut to 10, item
    // 21. The designer's own field and the button change here; the record gets the size from
    // FillInColumnDescriptionFromControls.
    markerSize = std::clamp(size, -10, 10);
    ControlRef b = button[kSizeButton];
    if (!b) return;
    SetBevelButtonMenuValue(b, static_cast<MenuItemIndex>(MarkerSizeItem(markerSize)));
    CFStringRef title = PlatformCFStringCreateWithUTF8(MarkerSizeText(markerSize).c_str());
    SetControlTitleWithCFString(b, title);
    if (title) CFRelease(title);
}

void StratigraphyDiaPallette::UpdateSwatches()
{
    // The position in this table is the colour's index in colours, so the order must follow the
    // constants at the top.
    const int swatches[7] = {kTitleColour, kAxisColour, kTextColour, kLineColour, kFrameColour, kMarkerColour, kFillColour};
    for (int n = 0; n < 7; ++n)
        if (button[swatches[n]] && UDialogUtils::ChangePictBevelButtonColorPict(button[swatches[n]], &colours[n], 1) != noErr)
            SendCharMessage("Change pict bevel err");
    // Quartz patterns reach the swatch as the bitwise not of their number.
    if (button[kPatternSwatch] &&
        UDialogUtils::ChangePictBevelButtonPatternPict(button[kPatternSwatch], quartz ? ~pattern : pattern, 1, &colours[kFill]) !=
            noErr)
        SendCharMessage("Change pict bevel err a");
}

// Shows a record in the controls, and may change it on the way: undefined fixed values are
// computed and a scale type its kind may not use is put back to 0. The name is needed to find the
// variable for those fixed values and may be null.
void StratigraphyDiaPallette::InstallColumnDescriptionInControls(StratigraphicDiagramColumnDescription* record,
                                                                 const char* name)
{
    if (!record) return;
    // While this is 1, NewHandleClick and the selection notices are ignored. Without it a control
    // changed here could write a half-shown record back.
    settingUp = 1;
    // 1. fonts, column type, "Flip Title"
    SetFontPopUp(pop[kTitleFont], record->titleFont);
    SetFontPopUp(pop[kAxisFont], record->axisFont);
    SetFontPopUp(pop[kTextFont], record->textColumnFont);
    SetPopUp(pop[kColumnType], ColumnTypeItemForKind(record->kind));
    SetActive(pop[kColumnType], record->kind != 3 && record->kind != 6 && record->kind != 7);
    SetActive(box[kFlipTitle], record->kind >= 0 && record->kind <= 5);
    // 2. which column types may be chosen
    if (MenuRef menu = PopUpMenu(pop[kColumnType])) {
        // Everything is disabled first, as the menu still carries the choices of the record shown
        // before. The count starts at 1 because item 0 stands for the whole menu.
        for (MenuItemIndex k = 1; k <= CountMenuItems(menu); ++k) DisableMenuItem(menu, k);
        // A numeric column may choose among the first three types, one that is not numeric has the
        // third alone. Stacked containers choose between items 5 and 6, and for the remaining
        // kinds no item is enabled.
        if (record->kind >= 0 && record->kind <= 2) {
            if (record->numeric) {
                EnableMenuItem(menu, 1);
                EnableMenuItem(menu, 2);
            }
            EnableMenuItem(menu, 3);
        } else if (record->kind == 4 || record->kind == 5) {
            EnableMenuItem(menu, 5);
            EnableMenuItem(menu, 6);
        }
    }
    // 3. fixed values computed when none are set
    if (record->fixedMinimum == UNDEFINED_VALUE && record->fixedMaximum == UNDEFINED_VALUE &&
        record->fixedStep == UNDEFINED_VALUE)
        InitializeFixedAxisValues(record, name);
    // 4. activation by kind
    ApplyKindActivation(record->kind);
    // 5. fixed-value fields
    SetControlTextUTF8(field[0], FieldText(record->fixedMinimum));
    SetControlTextUTF8(field[1], FieldText(record->fixedMaximum));
    SetControlTextUTF8(field[2], FieldText(record->fixedStep));
    // 6. scale types a kind may use
    if (MenuRef menu = PopUpMenu(pop[kXScale])) {
        // The items are enabled again first, since the record shown before may have left some
        // disabled. Stacked containers then keep items 1 and 2, line graph containers items 3 and
        // 4.
        for (MenuItemIndex k = 1; k <= 4; ++k) EnableMenuItem(menu, k);
        if (record->kind == 4 || record->kind == 5) {
            DisableMenuItem(menu, 3);
            DisableMenuItem(menu, 4);
        } else if (record->kind == 3) {
            DisableMenuItem(menu, 1);
            DisableMenuItem(menu, 2);
        }
    }
    // Stacked containers draw proportions only: an automatic or fixed scale is not theirs.
    if ((record->kind == 4 || record->kind == 5) && (record->scaleType == 2 || record->scaleType == 3)) record->scaleType = 0;
    SetPopUp(pop[kXScale], ScaleTypeItem(record->scaleType));
    // The three fields can be edited only for scale type 3, the fixed scale.
    // ActionOnXScaleTypeChange applies the same rule when the user changes the pop-up, there as
    // item 4.
    for (ControlRef f : field) SetActive(f, columnControlsActive && record->scaleType == 3);
    // 7. the rest
    SetSizePopUp(pop[kTitleSize], record->titleSize);
    SetSizePopUp(pop[kAxisSize], record->axisSize);
    SetSizePopUp(pop[kTextSize], record->textSize);
    SetPopUp(pop[kTitleStyle], StyleItemForCode(record->titleStyle));
    SetPopUp(pop[kAxisStyle], StyleItemForCode(record->axisStyle));
    SetPopUp(pop[kTextStyle], StyleItemForCode(record->textStyle));
    SetPopUp(pop[kRmd], RmdItem(record->rmd));
    SetPopUp(pop[kWidth], ColumnWidthItem(record->columnWidth));
    SetPopUp(pop[kSpacing], ColumnSpacingItem(record->columnSpacing));
    colours[kTitle] = record->titleColour;
    colours[kAxis] = record->axisColour;
    colours[kText] = record->textColour;
    colours[kLine] = record->lineColour;
    colours[kFrame] = record->frameColour;
    colours[kMarker] = record->markerColour;
    colours[kFill] = record->fillColour;
    // The best palette match is kept beside each colour, as the entry from which the colour picker
    // starts.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        for (int n = 0; n < 7; ++n) colourIndex[n] = app->FindBestMatchIngAxisColorPalette(&colours[n]);
    // One number holds both the pattern and whether it is used. 5 means pattern 5 in use; -6 means
    // plain colour with pattern 5 remembered, since ~(-6) is 5. The bitwise not also works for
    // pattern 0, which becomes -1, where a minus sign would lose the difference.
    patternUsed = record->fillPattern >= 0 ? 1 : 0;
    pattern = patternUsed ? record->fillPattern : ~record->fillPattern;
    // The colour and pattern swatches act as a pair: exactly one is pressed, to show which of the
    // two fills the column.
    SetControlValue(button[kFillColour], patternUsed ? 0 : 1);
    SetControlValue(button[kPatternSwatch], patternUsed ? 1 : 0);
    SetControlValue(box[kFillBox], record->fillOn ? 1 : 0);
    marker = record->markerSymbol;
    SetMarkerSize(GetStratColumnMarkerSize(record->markerWord));
    SetControlValue(box[kMarkerBox], IsStratColumnMarkerOn(record->markerWord));
    UpdateSwatches();
    // Applied a second time because the fill and marker swatches depend on their check boxes,
    // which were set after the first call.
    ApplyKindActivation(record->kind);
    SetPopUp(pop[kLineWidth], PenWidthItem(record->lineWidth));
    SetPopUp(pop[kFrameWidth], PenWidthItem(record->frameWidth));
    SetPopUp(pop[kBarWidth], BarWidthItem(record->barWidth));
    SetControlValue(box[kMagnify], record->tenfoldMagnify ? 1 : 0);
    SetControlValue(box[kGrid], (record->displayFlags & 1) ? 1 : 0);
    SetControlValue(box[kFlipTitle], (record->displayFlags & 2) ? 1 : 0);
    // Formats and decimals count from 0 and items from 1, so 2 decimals is item 3;
    // FillInColumnDescriptionFromControls subtracts the 1 again.
    SetPopUp(pop[kNumberFormat], record->numberFormat + 1);
    SetPopUp(pop[kDecimals], record->decimals + 1);
    settingUp = 0;
}

// The reverse of InstallColumnDescriptionInControls. It writes the whole set of controls after
// each change, so they must be showing this very record when it is called. The fixed minimum,
// maximum and step are not written here; they come from FixedFieldEdited and
// InitializeFixedAxisValues.
void StratigraphyDiaPallette::FillInColumnDescriptionFromControls(StratigraphicDiagramColumnDescription* record)
{
    if (!record) return;
    CopyTextWithinSize(record->titleFont, sizeof record->titleFont, PopUpItemText(pop[kTitleFont]).c_str());
    CopyTextWithinSize(record->axisFont, sizeof record->axisFont, PopUpItemText(pop[kAxisFont]).c_str());
    CopyTextWithinSize(record->textColumnFont, sizeof record->textColumnFont, PopUpItemText(pop[kTextFont]).c_str());
    // A column changes kind only within its family.
    const int chosen = KindForColumnTypeItem(PopUpValue(pop[kColumnType]));
    // Kinds 0 to 2 exchange among themselves, as do 4 and 5. A choice from the other family is
    // logged and the kind stays; kinds 3, 6 and 7 keep theirs whatever the pop-up shows.
    if (record->kind >= 0 && record->kind <= 2) {
        if (chosen >= 0 && chosen <= 2) record->kind = chosen;
        else SendCharMessage("@ qqq56gh");
    } else if (record->kind == 4 || record->kind == 5) {
        if (chosen == 4 || chosen == 5) record->kind = chosen;
        else SendCharMessage("@ 2qqq56gh");
    }
    record->scaleType = ScaleTypeForItem(PopUpValue(pop[kXScale]));
    record->titleSize = std::atoi(PopUpItemText(pop[kTitleSize]).c_str());
    record->axisSize = std::atoi(PopUpItemText(pop[kAxisSize]).c_str());
    record->textSize = std::atoi(PopUpItemText(pop[kTextSize]).c_str());
    record->titleStyle = StyleCodeForItem(PopUpValue(pop[kTitleStyle]));
    record->axisStyle = StyleCodeForItem(PopUpValue(pop[kAxisStyle]));
    record->textStyle = StyleCodeForItem(PopUpValue(pop[kTextStyle]));
    record->rmd = RmdForItem(PopUpValue(pop[kRmd]));
    record->writtenFlag = 1;
    record->numberFormat = PopUpValue(pop[kNumberFormat]) - 1;
    record->decimals = PopUpValue(pop[kDecimals]) - 1;
    record->columnWidth = ColumnWidthForItem(PopUpValue(pop[kWidth]));
    record->columnSpacing = ColumnSpacingForItem(PopUpValue(pop[kSpacing]));
    record->titleColour = colours[kTitle];
    record->axisColour = colours[kAxis];
    record->textColour = colours[kText];
    record->lineColour = colours[kLine];
    record->frameColour = colours[kFrame];
    record->fillColour = colours[kFill];
    // Packed as it was unpacked: pattern 5 is stored as 5 when in use and as -6 when the plain
    // colour is, so the choice of pattern survives switching to a colour.
    record->fillPattern = patternUsed ? pattern : ~pattern;
    record->fillOn = GetControlValue(box[kFillBox]) ? 1 : 0;
    record->markerSymbol = marker;
    record->markerColour = colours[kMarker];
    record->lineWidth = PenWidthForItem(PopUpValue(pop[kLineWidth]));
    record->frameWidth = PenWidthForItem(PopUpValue(pop[kFrameWidth]));
    // The marker word holds both the on state and the size, and the two calls each update it in
    // place.
    SetStratColumnMarkerOn(GetControlValue(box[kMarkerBox]) ? 1 : 0, &record->markerWord);
    SetStratColumnMarkerSize(markerSize, &record->markerWord);
    SetMarkerSize(markerSize);
    record->tenfoldMagnify = GetControlValue(box[kMagnify]) ? 1 : 0;
    // Only the two low bits belong to the check boxes, 1 for the grid and 2 for the flipped title;
    // the others are kept. Flags 6 with the grid on and the title not flipped become 4 + 1 = 5.
    record->displayFlags = (record->displayFlags & ~3) | (GetControlValue(box[kGrid]) ? 1 : 0) |
                           (GetControlValue(box[kFlipTitle]) ? 2 : 0);
    record->barWidth = BarWidthForItem(PopUpValue(pop[kBarWidth]));
}

// Switches the column controls as a whole, without regard to the kind of column. When switching
// on, callers follow with InstallColumnDescriptionInControls, whose ApplyKindActivation then
// narrows this to what the kind may use.
void StratigraphyDiaPallette::ActivateColumnDescriptionControls(int on)
{
    const int was = columnControlsActive;
    columnControlsActive = on ? 1 : 0;
    const int pops[] = {kTitleFont, kAxisFont, kTextFont, kTitleSize, kAxisSize, kTextSize, kTitleStyle, kAxisStyle,
                        kTextStyle, kLineWidth, kFrameWidth, kRmd, kColumnType, kXScale, kWidth, kSpacing, kBarWidth,
                        kNumberFormat, kDecimals};
    for (int n : pops) SetActive(pop[n], on);
    const int buttons[] = {kTitleColour, kAxisColour, kTextColour, kLineColour, kFrameColour};
    for (int n : buttons) SetActive(button[n], on);
    SetActive(group[0], on);
    SetActive(box[kFillBox], on);
    SetActive(group[1], on);
    SetActive(box[kMarkerBox], on);
    SetActive(box[kMagnify], on);
    SetActive(box[kGrid], on);
    for (ControlRef f : field) SetActive(f, on);
    // The swatches follow their check box as well: with the fill box unchecked they stay inactive
    // although the other controls come on.
    const bool fill = on && GetControlValue(box[kFillBox]);
    SetActive(button[kFillColour], fill);
    SetActive(button[kPatternSwatch], fill);
    const bool markers = on && GetControlValue(box[kMarkerBox]);
    for (int n : {kMarkerButton, kSizeButton, kMarkerColour}) SetActive(button[n], markers);
    // The labels take their grey from this state, so the window is redrawn when it flips and
    // spared otherwise.
    if (was != columnControlsActive) Draw();
}

void StratigraphyDiaPallette::ApplyKindActivation(int kind)
{
    // With no column selected the controls stay off, whatever kind is passed.
    if (!columnControlsActive) return;
    auto set = [&](int group, std::initializer_list<ControlRef> controls) {
        const bool on = IsStratControlGroupActive(group, kind);
        for (ControlRef c : controls) SetActive(c, on);
    };
    set(kGroupTitleText, {pop[kTitleFont], pop[kTitleSize], pop[kTitleStyle]});
    set(kGroupTitleColour, {button[kTitleColour]});
    set(kGroupAxis, {pop[kAxisFont], pop[kAxisSize], pop[kAxisStyle], button[kAxisColour]});
    set(kGroupTextColumn, {pop[kTextFont], pop[kTextSize], pop[kTextStyle], button[kTextColour]});
    set(kGroupLine, {pop[kLineWidth], button[kLineColour]});
    set(kGroupFrame, {pop[kFrameWidth], button[kFrameColour]});
    set(kGroupFill, {group[0], box[kFillBox]});
    set(kGroupMarker, {group[1], box[kMarkerBox]});
    set(kGroupRmd, {pop[kRmd], box[kMagnify]});
    set(kGroupGrid, {box[kGrid]});
    set(kGroupScale, {pop[kXScale], pop[kWidth], pop[kSpacing]});
    set(kGroupBarWidth, {pop[kBarWidth]});
    set(kGroupNumberFormat, {pop[kNumberFormat], pop[kDecimals]});
    set(kGroupColumnType, {pop[kColumnType]});
    set(kGroupFlipTitle, {box[kFlipTitle]});
    // The two fill swatches need both the kind's permission and a checked box, so they are not
    // part of the plain groups above. The marker buttons below follow the same rule.
    const bool fill = IsStratControlGroupActive(kGroupFill, kind) && GetControlValue(box[kFillBox]);
    SetActive(button[kFillColour], fill);
    SetActive(button[kPatternSwatch], fill);
    const bool markers = IsStratControlGroupActive(kGroupMarker, kind) && GetControlValue(box[kMarkerBox]);
    for (int n : {kMarkerButton, kSizeButton, kMarkerColour}) SetActive(button[n], markers);
}

void StratigraphyDiaPallette::ActionOnXScaleTypeChange(int32_t identifier)
{
    const StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, identifier);
    // Kinds 0, 1 and 3 can have fixed values, and item 4 is the fixed scale. The pop-up is read
    // and not the record, because NewHandleClick calls this before it writes the record.
    const bool on = record && (record->kind == 0 || record->kind == 1 || record->kind == 3) && PopUpValue(pop[kXScale]) == 4;
    for (ControlRef f : field) SetActive(f, on);
}

// Gives a record starting values for its fixed axis from the data. Whatever stands in the way, be
// it no tree, no palette, an unknown name or a failed lookup, leaves the values as they were, so
// the next showing of a record with undefined values tries again.
void StratigraphyDiaPallette::InitializeFixedAxisValues(StratigraphicDiagramColumnDescription* record, const char* name)
{
    if (!record || !record->numeric || !tree || !parent) return;
    auto* variables = static_cast<SearchableBxNamedObjectList*>(parent->GetPointerToXListVariableNameList());
    BXVirtualDataBase* view = parent->GetPointerToViewersVirtualDataBase();
    if (!variables || !view) return;
    auto find = [&](const char* wanted) -> long {
        if (!wanted) return -1;
        // A column is tied to its variable by the name alone; with duplicate names the first in
        // the palette's list is taken.
        for (int32_t i = 0; i < variables->Howmany(); ++i)
            if (const char* text = variables->GetPointerToTextAbsolutePos(i); text && std::strcmp(text, wanted) == 0) return i;
        return -1;
    };
    if (record->kind == 0 || record->kind == 1 || record->kind == 7) {
        const long position = find(name);
        if (position < 0) return;
        double minimum = 0, maximum = 0, step = 0;
        if (!view->GetPlotMinMaxStepForVariable(position, &minimum, &maximum, &step)) {
            SendCharMessage("Extr in fail99");
            return;
        }
        record->fixedMinimum = minimum;
        record->fixedMaximum = maximum;
        record->fixedStep = step;
    } else if (record->kind == 3 && record->members && record->members->Howmany() > 0) {
        // Starting limits beyond ordinary data, so that the first member replaces both. Members
        // reaching from 0 to 10 and from 5 to 40 give low 0 and high 40, from which AutoAxis sets
        // minimum, maximum and step; the members' own steps are not used.
        double low = 1e99, high = -1e99;
        for (int32_t m = 0; m < record->members->Howmany(); ++m) {
            const long position = find(record->members->GetPointerToTextAbsolutePos(m));
            double minimum = 0, maximum = 0, step = 0;
            // One member that cannot be found ends the attempt, since a range from the others
            // alone might cut its data off.
            if (position < 0) return;
            if (!view->GetPlotMinMaxStepForVariable(position, &minimum, &maximum, &step)) {
                SendCharMessage("Extr in fail299");
                return;
            }
            low = std::min(low, minimum);
            high = std::max(high, maximum);
        }
        AutoAxis axis;
        axis.get_autorange(low, high, &record->fixedMinimum, &record->fixedMaximum, &record->fixedStep);
    }
}

// Copies the four pop-ups into the tree; InstallGlobalsInControlFromTheListOfPlotObjects is the
// way back. A tree made here needs this call before it is reported, or it would lack the settings
// the user sees.
void StratigraphyDiaPallette::InitGlobalParametersForPlotObjects()
{
    if (!tree) return;
    double settings[4];
    for (int n = 0; n < 4; ++n) settings[n] = DiagramSettingForItem(n, PopUpValue(pop[kHeaderSizePop + n]));
    StoreDiagramSettings(tree, settings);
}

void StratigraphyDiaPallette::InstallGlobalsInControlFromTheListOfPlotObjects()
{
    if (!tree) return;
    for (int n = 0; n < 4; ++n) SetPopUp(pop[kHeaderSizePop + n], DiagramSettingItem(n, tree->GetDFPValueNo(n)));
}

// ---- rows ---------------------------------------------------------------------------------------------

int32_t StratigraphyDiaPallette::GetSelectedIdentifier()
{
    DataBrowserItemID first = 0, last = 0;
    // An empty selection, no list or a failed call gives 0, which the callers treat as no column;
    // identifiers of rows are above 0.
    if (!list || GetDataBrowserSelectionAnchor(list, &first, &last) != noErr) return 0;
    return static_cast<int32_t>(first);
}

void StratigraphyDiaPallette::SelectRow(int32_t identifier)
{
    if (!list || identifier <= 0) return;
    const int32_t parentID = GetTheMembersDaddysID(tree, identifier);
    // The container is opened first, because the rows of members are added when it opens and a row
    // that is not there cannot be selected.
    if (parentID > 0) OpenDataBrowserContainer(list, static_cast<DataBrowserItemID>(parentID));
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(identifier);
    // Marks the change as the designer's own, so it is neither reported nor taken as a
    // deselection. The row is then noted in shownRow, so that a later notice for it counts as no
    // change.
    settingUp = 1;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    settingUp = 0;
    shownRow = GetSelectedIdentifier();
}

void StratigraphyDiaPallette::ReportChange(int redraw)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    // A tree made here belongs to the viewer that receives it.
    if (ownTree && tree == ownTree && app->GetTheLastActivator()) ownTree = nullptr;
    app->ChangedStratigraphyDiagramDataToViewer(tree, GetSelectedIdentifier(), redraw);
}

void StratigraphyDiaPallette::RefreshRow(int32_t identifier)
{
    if (!list || identifier <= 0) return;
    const int32_t parentID = GetTheMembersDaddysID(tree, identifier);
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(identifier);
    // The browser looks for the row inside the container named, so a member must be given with its
    // parent and a top-level object with the root.
    UpdateDataBrowserItems(list, parentID > 0 ? static_cast<DataBrowserItemID>(parentID) : kDataBrowserNoItem, 1, &item,
                           kListColumn, kListColumn);
}

void StratigraphyDiaPallette::RefreshRootRows()
{
    // A count of 0 with no item array stands for the whole content of the root.
    if (list) UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kListColumn, kListColumn);
}

void StratigraphyDiaPallette::InstallNewElementListInDataBrowser()
{
    if (!list || !tree) return;
    // Top-level objects only; the members of a container get their rows from ListNotification when
    // it is opened. A row that cannot be added is logged and the others still follow.
    for (int32_t i = 0; i < tree->Howmany(); ++i) {
        auto* record = static_cast<StratigraphicDiagramColumnDescription*>(tree->GetPointerToDataAbsolutePos(i));
        if (!record) continue;
        const DataBrowserItemID item = static_cast<DataBrowserItemID>(record->identifier);
        if (AddDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty) != noErr) {
            const char* name = tree->GetPointerToTextAbsolutePos(i);
            SendCharMessage((std::string("@ 45qq ") + (name ? name : "") + " " + std::to_string(record->identifier)).c_str());
        }
    }
}

void StratigraphyDiaPallette::UnistallOldElementListInDataBrowser()
{
    if (!list) return;
    // Emptying the list deselects rows, and these notices must not be taken for a user's choice.
    settingUp = 1;
    const OSStatus err = RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    settingUp = 0;
    shownRow = GetSelectedIdentifier();
    if (err != noErr) SendCharMessage(("@ 45 " + std::to_string(err)).c_str());
}

int StratigraphyDiaPallette::RowIconForKind(int kind, int autoInserted)
{
    switch (kind) {
    case 0: return 176;
    case 1: return 177;
    // The column inserted automatically for the sort variable has an icon of its own, which sets
    // it apart from a column of the same kind that the user placed.
    case 2: return autoInserted > 0 ? 181 : 178;
    case 3: return 180;
    case 4: case 5: return 179;
    case 6: return 174;
    case 7: return 175;
    default: return 178;
    }
}

std::string StratigraphyDiaPallette::RowText(DataBrowserItemID item)
{
    const char* name = GetPointerToStratPlotObjectsNameByID(tree, static_cast<int32_t>(item));
    if (!name || !*name) return "puooe";
    // Sub- and superscript marks and other control characters are not shown.
    std::string text;
    for (const char* p = name; *p; ++p)
        if (static_cast<unsigned char>(*p) >= 32) text += *p;
    return text;
}

OSStatus StratigraphyDiaPallette::ListItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                               DataBrowserItemDataRef data, Boolean setValue)
{
    // Rows are shown and not edited through the browser, so requests to set a value are refused.
    if (setValue) return errDataBrowserPropertyNotSupported;
    const StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, static_cast<int32_t>(item));
    switch (property) {
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserItemIsContainerProperty:
        if (!record) return errDataBrowserPropertyNotSupported;
        // Kinds 3, 4 and 5 count as containers even while empty, so a new one can be opened and be
        // the target of a drop.
        return SetDataBrowserItemDataBooleanValue(data, record->kind == 3 || record->kind == 4 || record->kind == 5);
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kListColumn: {
        CFStringRef text = PlatformCFStringCreateWithUTF8(RowText(item).c_str());
        SetDataBrowserItemDataText(data, text);
        if (text) CFRelease(text);
        if (record && TheGlobalApplicationClass)
            if (OpaqueIconRef* icon = TheGlobalApplicationClass->GetViewersIconRef(RowIconForKind(record->kind, record->autoInserted)))
                SetDataBrowserItemDataIcon(data, icon);
        return noErr;
    }
    default: return errDataBrowserPropertyNotSupported;
    }
}

OSStatus StratigraphyDiaPallette::ListNotification(DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message == kDataBrowserContainerOpened) {
        const StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, static_cast<int32_t>(item));
        if (!record || !record->members) return noErr;
        // Members are looked up in the tree at the moment of opening, so the rows reflect what the
        // container holds now. The first row that fails ends the loop and its error goes back to
        // the browser.
        for (int32_t m = 0; m < record->members->Howmany(); ++m) {
            auto* member = static_cast<StratigraphicDiagramColumnDescription*>(record->members->GetPointerToDataAbsolutePos(m));
            if (!member) continue;
            const DataBrowserItemID row = static_cast<DataBrowserItemID>(member->identifier);
            const OSStatus err = AddDataBrowserItems(list, item, 1, &row, kDataBrowserItemNoProperty);
            if (err != noErr) return err;
        }
    } else if (message == kDataBrowserItemDeselected && !settingUp) {
        // Kept for ListReceiveDrag, which selects this row again after a drop.
        lastDeselected = static_cast<int32_t>(item);
    } else if (message == kDataBrowserSelectionSetChanged && !settingUp) {
        ListSelectionChangedByUser();
    }
    return noErr;
}

// ---- tree changes ------------------------------------------------------------------------------------

void StratigraphyDiaPallette::PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* newTree, long identifier)
{
    reselect = static_cast<int32_t>(identifier);
    // The old rows go while the old tree still exists, because the browser's callbacks look rows
    // up in it and it may be freed just below.
    if (tree) UnistallOldElementListInDataBrowser();
    // Set after the old rows are removed, since that call leaves the flag at 0.
    settingUp = 1;
    // Getting the designer's own tree back must not free it; a different tree, or none, ends the
    // old one unless a viewer has taken it.
    if (newTree != ownTree) FreeOwnTreeIfNotAdopted();
    tree = newTree;
    InstallNewElementListInDataBrowser();
    settingUp = 0;
    if (identifier > 0) SelectRow(static_cast<int32_t>(identifier));
    shownRow = GetSelectedIdentifier();
    ActivateColumnDescriptionControls(GetSelectedIdentifier() > 0 ? 1 : 0);
    // The pop-ups take the settings of the new tree; without a tree they keep theirs for the next
    // one made here.
    InstallGlobalsInControlFromTheListOfPlotObjects();
}

namespace {
// Gives null instead of throwing when memory is short; the callers test for it.
SearchableBxNamedObjectList* NewTree() { return new (std::nothrow) SearchableBxNamedObjectList(); }
} // namespace

// Keeps one automatic column for the variable the data is sorted by. The earlier one is taken out
// first, then the new one goes to the front of the tree, and the viewer hears of both changes in a
// single report.
void StratigraphyDiaPallette::NewSortvariableReportedWithAutoInsertOn(long index)
{
    if (!parent || index < 0) return;
    void* data = nullptr;
    const char* name = parent->GetPointerToXListVariableName(index, &data);
    if (!name) return;
    // The type is the first byte of the variable's data; a variable without data counts as type 1.
    const int type = data ? *static_cast<unsigned char*>(data) : 1;
    if (type == kStratigraphyDiaPalletteTextType) return;
    const std::string variable = name;
    if (tree) {
        // Called without a report, as the one at the end covers the removal too.
        RemoveAllAutoInserted(0);
    } else {
        tree = ownTree = NewTree();
        if (!tree) return;
        InitGlobalParametersForPlotObjects();
    }
    StratigraphicDiagramColumnDescription* record = NewStratColumnRecord(1, type);
    if (!record) {
        SendCharMessage("Mem err ppqpp0089");
        return;
    }
    record->autoInserted = 1;
    record->identifier = static_cast<int32_t>(TheGlobalApplicationClass ? TheGlobalApplicationClass->GetNewUniqueID() : 1);
    record->kind = 2;
    record->columnWidth = 3;
    record->numberFormat = 0;
    int ok = 0;
    // Position 0 makes the sort variable the first column of the diagram.
    tree->InsertAtAbsolutePos(0, variable.c_str(), record, &ok);
    if (!ok) {
        SendCharMessage("Mem err ppqppWW0089");
        // The list did not take the record, so it still belongs to this method and is freed here.
        delete record;
        return;
    }
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(record->identifier);
    if (list && AddDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kListColumn) != noErr)
        SendCharMessage("Mem err ZXppqppWW0089");
    ReportChange(1);
    RefreshRootRows();
}

void StratigraphyDiaPallette::RemoveAllAutoInserted(int report)
{
    if (!tree) return;
    for (int32_t i = 0; i < tree->Howmany(); ++i) {
        auto* record = static_cast<StratigraphicDiagramColumnDescription*>(tree->GetPointerToDataAbsolutePos(i));
        if (!record || record->autoInserted <= 0) continue;
        const DataBrowserItemID item = static_cast<DataBrowserItemID>(record->identifier);
        settingUp = 1;
        // The row goes before the record, while the identifier still leads to an object in the
        // tree. The flag keeps the resulting deselection from counting as the user's.
        if (list) RemoveDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty);
        settingUp = 0;
        shownRow = GetSelectedIdentifier();
        RemoveThisStratigraphyColumnFromTheStratList(tree, record->identifier);
        // One removal is enough, since NewSortvariableReportedWithAutoInsertOn takes the old
        // automatic column out before adding another. Stopping also avoids walking on through a
        // list that has just become shorter.
        break;
    }
    if (!report) return;
    ReportChange(1);
    RefreshRootRows();
}

// Removes the selected row and its object without telling the viewer; DoClearCommand and
// HandleKeyDown make the report. The row is removed first and the object after it, as the
// browser's callbacks look it up by identifier.
void StratigraphyDiaPallette::DeleteFirstSelectedItemInTheXlistDataBrowser()
{
    const int32_t selected = GetSelectedIdentifier();
    if (selected <= 0 || !GetPointerToStratPlotObjectByID(tree, selected)) return;
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(selected);
    const int32_t parentID = GetTheMembersDaddysID(tree, selected);
    settingUp = 1;
    if (list) {
        // A member leaves its container's rows, a top-level object the root's; a member
        // whose container has no row is only taken from the tree.
        if (parentID > 0) RemoveDataBrowserItems(list, static_cast<DataBrowserItemID>(parentID), 1, &item, kDataBrowserItemNoProperty);
        else if (!GetPointerToStratPlotObjectsParentByID(tree, selected))
            RemoveDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty);
    }
    settingUp = 0;
    shownRow = GetSelectedIdentifier();
    RemoveThisStratigraphyColumnFromTheStratList(tree, selected);
    // If the browser has moved the selection to another row the controls stay on; with nothing
    // selected they go off.
    if (GetSelectedIdentifier() <= 0) ActivateColumnDescriptionControls(0);
}

void StratigraphyDiaPallette::DoClearCommand()
{
    // Clear tells the viewer as Backspace does, so the change is neither lost nor left undrawn.
    if (GetSelectedIdentifier() <= 0) return;
    DeleteFirstSelectedItemInTheXlistDataBrowser();
    ReportChange(1);
}

// Adds an empty container at the end of the tree and gives 1, or 0 when memory is short or the
// insertion fails, with the record freed. The report to the viewer is left to NewHandleClick.
int StratigraphyDiaPallette::AddContainer(int lineGraph)
{
    StratigraphicDiagramColumnDescription* record = NewStratColumnRecord(1, 1);
    if (!record) return 0;
    if (!tree) {
        tree = ownTree = NewTree();
        if (!tree) {
            delete record;
            return 0;
        }
        InitGlobalParametersForPlotObjects();
    }
    record->kind = lineGraph ? 3 : 4;
    // The scale type must be one the kind may use, as InstallColumnDescriptionInControls allows: 0
    // for a stacked container, 2 for a line graph.
    if (!lineGraph) record->scaleType = 0;
    else record->scaleType = 2;
    record->identifier = static_cast<int32_t>(TheGlobalApplicationClass ? TheGlobalApplicationClass->GetNewUniqueID() : 1);
    int ok = 0;
    tree->InsertAtAbsolutePos(tree->Howmany(), lineGraph ? "Line Graph" : "100% Stacked Area", record, &ok);
    if (!ok) {
        delete record;
        return 0;
    }
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(record->identifier);
    if (list) AddDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kListColumn);
    return 1;
}

// ---- clicks and keys ---------------------------------------------------------------------------------

namespace {
// Tracking a press on a swatch or the marker button: the picker opens while the button is
// down, once per press, and follows the mouse to its release.
void SwatchTracking(ControlRef control, ControlPartCode)
{
    if (auto* designer = reinterpret_cast<StratigraphyDiaPallette*>(GetControlReference(control))) designer->SwatchTracked(control);
}
} // namespace

void StratigraphyDiaPallette::SwatchTracked(ControlRef control)
{
    // The action is called over and over while the button is held. The counter lets the first call
    // through and is already 1 when the picker opens, so later calls return at once;
    // NewHandleClick sets it back to 0 after the press.
    if (pickerCounter++ != 0) return;
    const int swatches[7] = {kTitleColour, kAxisColour, kTextColour, kLineColour, kFrameColour, kMarkerColour, kFillColour};
    for (int n = 0; n < 7; ++n)
        if (control == button[swatches[n]]) return RunPicker(control, n);
    // Minus one stands for a button without a colour of its own; RunPicker tells the pattern
    // swatch from the marker button by the control.
    RunPicker(control, -1);
}

// Opens the picker of a swatch (colour n), of the pattern swatch or of the marker button at
// the control's bottom-left corner and keeps what the user picked.
void StratigraphyDiaPallette::RunPicker(ControlRef control, int colour)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !control || !windowPort) return;
    Rect bounds;
    GetControlBounds(control, &bounds);
    // A point holds its vertical coordinate first. The conversion to screen coordinates works in
    // the current port, hence the scope around it.
    Point corner = {static_cast<short>(bounds.bottom), static_cast<short>(bounds.left)};
    {
        const PortScope port(windowPort);
        LocalToGlobal(&corner);
    }
    if (colour >= 0) {
        if (colour == kFill) {
            SetControlValue(button[kPatternSwatch], 0);
            SetControlValue(button[kFillColour], 1);
        }
        // The status carries the current palette entry into the picker and comes back as its
        // result; with 0 the picker's event loop is not run.
        long status = colourIndex[colour];
        auto* picker = new (std::nothrow) ColorPaletteSelection(0, corner, app->GetPointerToAxisColorPalette(), &status);
        if (!picker) return;
        if (status) picker->ModalMainEventLoop();
        colourIndex[colour] = static_cast<int>(picker->GetSelectedColorNum());
        picker->GetACopyOfTheWindowColor(&colours[colour]);
        delete picker;
        if (colour == kFill) patternUsed = 0;
    } else if (control == button[kPatternSwatch]) {
        SetControlValue(button[kFillColour], 0);
        SetControlValue(button[kPatternSwatch], 1);
        // With Quartz the pattern travels as the bitwise not of its number, as for the swatch:
        // pattern 3 goes in as -4.
        long status = quartz ? ~pattern : pattern;
        auto* picker = new (std::nothrow) PatternPaletteSelection(corner, &status, &colours[kFill]);
        if (!picker) return;
        if (status) picker->ModalMainEventLoop();
        pattern = static_cast<int>(picker->GetSelectedPatternNum());
        picker->GetACopyOfTheWindowColor(&colours[kFill]);
        delete picker;
        // The pattern picker can change the fill colour too, so its palette entry is matched anew
        // for the next opening of the colour picker.
        colourIndex[kFill] = app->FindBestMatchIngAxisColorPalette(&colours[kFill]);
        patternUsed = 1;
    } else {
        long status = marker;
        auto* picker = new (std::nothrow) MarkerPaletteSelection(corner, &status);
        if (!picker) return;
        if (status) picker->ModalMainEventLoop();
        marker = static_cast<int>(picker->GetSelectedMarkerNum());
        delete picker;
    }
    // The choice is so far kept in the designer's fields and shown on the swatches. It reaches the
    // record when NewHandleClick handles the finished click and writes the controls back.
    UpdateSwatches();
}

void StratigraphyDiaPallette::ListSelectionChangedByUser()
{
    const int32_t selected = GetSelectedIdentifier();
    // A click on the row already selected changes nothing and reports nothing.
    if (selected == shownRow) return;
    shownRow = selected;
    if (selected <= 0) {
        ActivateColumnDescriptionControls(0);
    } else if (StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, selected)) {
        ActivateColumnDescriptionControls(1);
        InstallColumnDescriptionInControls(record, GetPointerToStratPlotObjectsNameByID(tree, selected));
    }
    // A new selection changes no data, so the viewer is told without a request to redraw.
    ReportChange(0);
    if (parent) parent->PassKeyboardEventsToStratigraphicPallette(1);
    // A completed change of selection forgets the row it left, so a drop that comes later does not
    // jump back to it.
    lastDeselected = -1;
}

void StratigraphyDiaPallette::FixedFieldEdited(int n)
{
    if (n < 0 || n > 2 || !field[n]) return;
    std::string text;
    GetControlTextUTF8(field[n], &text);
    text.resize(UTF8CutLength(text.c_str(), 256));
    char* end = nullptr;
    // Reads the leading number: "12abc" gives 12, while "abc" or an empty field stops at the start
    // and is ignored below. "1e999" becomes infinite and is refused there as well.
    const double value = std::strtod(text.c_str(), &end);
    StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, GetSelectedIdentifier());
    // Text that is not a number leaves the stored value as it was.
    if (record && end != text.c_str() && value != UNDEFINED_VALUE && std::isfinite(value)) {
        double* fields[3] = {&record->fixedMinimum, &record->fixedMaximum, &record->fixedStep};
        *fields[n] = value;
    }
    // The other controls are written as well; this does not disturb the value just stored, since
    // it leaves the three fixed values alone.
    if (record) FillInColumnDescriptionFromControls(record);
    ReportChange(1);
}

// Acts on a finished click in this order: the state of the control itself, the tree or diagram
// settings, the selected record, and last the report. The record is looked up before a container
// is added, so it is the one whose values the controls show.
void StratigraphyDiaPallette::NewHandleClick(ControlRef control)
{
    if (!control || settingUp) return;
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    if (control == list) return; // the list reports through its selection notices
    const int32_t selected = GetSelectedIdentifier();
    StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, selected);
    // The check boxes do not change by themselves here; the click flips them, and this has to come
    // before the record is written from their values.
    if (control == box[kFillBox] || control == box[kMarkerBox] || control == box[kMagnify] || control == box[kGrid] ||
        control == box[kFlipTitle])
        SetControlValue(control, GetControlValue(control) ? 0 : 1);
    if (control == box[kFillBox] && columnControlsActive) {
        SetActive(button[kFillColour], GetControlValue(control) != 0);
        SetActive(button[kPatternSwatch], GetControlValue(control) != 0);
    }
    if (control == box[kMarkerBox] && columnControlsActive)
        for (int n : {kMarkerButton, kSizeButton, kMarkerColour}) SetActive(button[n], GetControlValue(control) != 0);
    if (control == button[kSizeButton]) {
        // The middle item, size 0, stands in should the button give no value.
        MenuItemIndex item = 11;
        GetBevelButtonMenuValue(control, &item);
        SetMarkerSize(MarkerSizeForItem(item));
    }
    // The next press on a swatch opens its picker again.
    pickerCounter = 0;
    for (ControlRef f : field)
        if (control == f) {
            // A click in a field only moves the focus there; nothing has changed yet, so neither
            // the record is written nor the viewer told.
            SetKeyboardFocus(platformWindow, control, kControlFocusNextPart);
            if (parent) parent->PassKeyboardEventsToStratigraphicPallette(1);
            return;
        }
    if (control == button[kAddStacked] || control == button[kAddLine]) {
        // Leaves without a report when no container was added. After a success it goes on to the
        // common report, which also hands a newly made tree to the viewer.
        if (!AddContainer(control == button[kAddLine])) return;
    }
    for (int n = 0; n < 4; ++n)
        if (control == pop[kHeaderSizePop + n]) InitGlobalParametersForPlotObjects();
    if (control == pop[kXScale]) ActionOnXScaleTypeChange(selected);
    if (record) {
        FillInColumnDescriptionFromControls(record);
        if (control == pop[kColumnType]) {
            // Stacked containers are named after their type and not after a variable, so switching
            // between area and bar renames the object. The row is then redrawn and the controls
            // are fitted to the new kind.
            if (record->kind == 4) ChangeNameOfStratPlotObjectByID(tree, selected, "100% Stacked Area");
            if (record->kind == 5) ChangeNameOfStratPlotObjectByID(tree, selected, "100% Stacked Bar");
            RefreshRow(selected);
            ApplyKindActivation(record->kind);
        }
    }
    ReportChange(1);
}

void StratigraphyDiaPallette::HandleClick(EventRecord& event)
{
    if (!platformWindow) return;
    const PortScope port(windowPort);
    Point local{};
    ControlRef control = TheActiveControlUnderTheClick(platformWindow, event, &local);
    if (!control) return;
    // Focus on the list is what lets Backspace and the mouse wheel reach it, since both handlers
    // test for it.
    if (control == list) SetKeyboardFocus(platformWindow, list, kControlFocusNextPart);
    HandleControlClick(control, local, event.modifiers, nullptr);
}

void StratigraphyDiaPallette::HandleKeyDown(EventRecord& event)
{
    if (!platformWindow) return;
    const char c = static_cast<char>(event.message & charCodeMask);
    // Tab moves on through the controls and is not passed to the one in focus.
    if (c == '\t') {
        if (AdvanceKeyboardFocus(platformWindow) != noErr) SendCharMessage("Advanvce !");
        return;
    }
    ControlRef focused = nullptr;
    if (GetKeyboardFocus(platformWindow, &focused) != noErr || !focused) return;
    if (focused == list) {
        if (!tree) return;
        // Character 8 is Backspace. While the list has the focus, other keys end here without
        // changing a record.
        if (c == 8) {
            if (GetSelectedIdentifier() > 0) DeleteFirstSelectedItemInTheXlistDataBrowser();
            ReportChange(1);
        }
        return;
    }
    // The whole text of the field is read again at each key, so the record follows the typing.
    for (int n = 0; n < 3; ++n)
        if (focused == field[n]) return FixedFieldEdited(n);
    if (StratigraphicDiagramColumnDescription* record = GetPointerToStratPlotObjectByID(tree, GetSelectedIdentifier()))
        FillInColumnDescriptionFromControls(record);
    ReportChange(1);
}

int StratigraphyDiaPallette::AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete()
{
    ControlRef focused = nullptr;
    // The answer is 1 for a focus on any control of this window, the list as well as the fields,
    // and 0 when nothing here has it.
    return platformWindow && GetKeyboardFocus(platformWindow, &focused) == noErr && focused ? 1 : 0;
}

void StratigraphyDiaPallette::ClearYourKeyboardFocus()
{
    if (platformWindow && ClearKeyboardFocus(platformWindow) != noErr) SendCharMessage("@ 999111*34");
}

int StratigraphyDiaPallette::IsMouseHoveringOverTheStratigraphyPallette()
{
    // Besides answering, this sets the cursor, so a hidden window returns before it can touch a
    // cursor that belongs to another.
    if (!platformWindow || !IsWindowVisible(platformWindow)) return 0;
    Rect bounds;
    Point mouse;
    GetGlobalMouse(&mouse);
    if (GetWindowBounds(platformWindow, kWindowStructureRgn, &bounds) != noErr || !PtInRect(mouse, &bounds)) return 0;
    ControlRef focused = nullptr;
    GetKeyboardFocus(platformWindow, &focused);
    bool overField = false;
    // The text cursor appears over the field that has the focus, not over the other two.
    if (focused && (focused == field[0] || focused == field[1] || focused == field[2])) {
        Rect f;
        GetControlBounds(focused, &f);
        Point local = mouse;
        const PortScope port(windowPort);
        // Control bounds are in window coordinates and the mouse is in screen coordinates, so the
        // point is converted in the window's port before the test.
        GlobalToLocal(&local);
        overField = PtInRect(local, &f);
    }
    SetThemeCursor(overField ? kThemeIBeamCursor : kThemeArrowCursor);
    return 1;
}

int StratigraphyDiaPallette::DidTheStratDiaToolHandleTheMouseWheelAxisY(int, int, int command, int, int delta)
{
    ControlRef focused = nullptr;
    // The wheel is taken only while the list has the focus and for command 0; the answer 0 tells
    // the caller it was not used here.
    if (command != 0 || !platformWindow || GetKeyboardFocus(platformWindow, &focused) != noErr || focused != list) return 0;
    UInt32 top = 0, left = 0;
    UInt16 height = 16;
    GetDataBrowserScrollPosition(list, &top, &left);
    GetDataBrowserTableViewRowHeight(list, &height);
    // Worked out in signed numbers and stopped at 0, as the position is unsigned: from 100 with
    // delta 3 and rows of 16 it goes to 52, while from 20 it would be -28 and becomes 0.
    const long next = std::max<long>(0, static_cast<long>(top) - static_cast<long>(delta) * height);
    SetDataBrowserScrollPosition(list, static_cast<UInt32>(next), left);
    return 1;
}

// ---- drops --------------------------------------------------------------------------------------------

StratDropContext StratigraphyDiaPallette::DropContext()
{
    StratDropContext context;
    // The address of the designer's own tree pointer is passed, so a tree made during a drop lands
    // directly in it. The context must therefore not outlive the designer.
    context.tree = &tree;
    auto* variables = parent ? static_cast<SearchableBxNamedObjectList*>(parent->GetPointerToXListVariableNameList()) : nullptr;
    context.variableCount = variables ? variables->Howmany() : 0;
    NewVariableSelPallette* owner = parent;
    context.variable = [owner](long position, StratDropVariable* out) {
        void* data = nullptr;
        const char* name = owner ? owner->GetPointerToXListVariableName(position, &data) : nullptr;
        if (!name) return 0;
        out->name = name;
        // A variable without data counts as type 1, as it does for the sort variable. Without a
        // viewer's database the format and decimals keep their defaults of 0.
        out->type = data ? *static_cast<unsigned char*>(data) : 1;
        if (BXVirtualDataBase* view = owner->GetPointerToViewersVirtualDataBase()) {
            BXNumericFormat format = 0;
            unsigned decimals = 0;
            view->GetDFPFormatForVariable(position, &format, &decimals);
            out->numberFormat = (format & 1) ? 1 : 0;
            out->decimals = static_cast<int>(decimals);
        }
        return 1;
    };
    // Taken from the pop-ups, so a tree made by the first drop starts with the settings the user
    // sees.
    for (int n = 0; n < 4; ++n) context.settings[n] = DiagramSettingForItem(n, PopUpValue(pop[kHeaderSizePop + n]));
    context.markerColour = [](int index, RGBColor* out) {
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetColorFromViewersMarkerColorPalette(index, out);
    };
    return context;
}

Boolean StratigraphyDiaPallette::ListAcceptDrag(DragRef drag, DataBrowserItemID item)
{
    DragAttributes attributes = 0;
    GetDragAttributes(drag, &attributes);
    SInt16 modifiers = 0, down = 0, up = 0;
    GetDragModifiers(drag, &modifiers, &down, &up);
    // Other modifier bits, such as caps lock, are masked out here so that they do not spoil the
    // exact comparisons for the cursor. The rule for accepting the drop below gets the modifiers
    // unmasked.
    const EventModifiers keys = static_cast<EventModifiers>(modifiers) & (cmdKey | optionKey | shiftKey | controlKey);
    SetThemeCursor(keys == optionKey ? kThemeCopyArrowCursor
                                     : keys == (optionKey | cmdKey) ? kThemeAliasArrowCursor : kThemeArrowCursor);
    const StratDropContext context = DropContext();
    return StratAcceptDrop(context, drag, static_cast<int32_t>(item), (attributes & kDragInsideSenderWindow) != 0,
                           static_cast<EventModifiers>(modifiers));
}

Boolean StratigraphyDiaPallette::ListReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    DragAttributes attributes = 0;
    GetDragAttributes(drag, &attributes);
    // Remembered to find out whether the drop made the tree; one that did not exist before is then
    // the designer's own until a viewer takes it.
    SearchableBxNamedObjectList* before = tree;
    StratDropContext context = DropContext();
    const int32_t target = static_cast<int32_t>(item);
    // Read before the drop, because moving objects can change which container the target belongs
    // to.
    const int32_t targetParent = GetTheMembersDaddysID(tree, target);
    const StratDropResult result = StratReceiveDrop(context, drag, target, (attributes & kDragInsideSenderWindow) != 0);
    if (!before && tree) ownTree = tree;
    for (int32_t added : result.added) {
        const DataBrowserItemID row = static_cast<DataBrowserItemID>(added);
        // A new record's row goes under the target, or to the root when the drop was on the empty
        // area, where the target is 0.
        if (list) AddDataBrowserItems(list, target > 0 ? item : kDataBrowserNoItem, 1, &row, kListColumn);
    }
    if (lastDeselected > 0) {
        // Starting a drag can move the selection to the dragged row; this brings back the one that
        // was selected before.
        SelectRow(lastDeselected);
        lastDeselected = -1;
    }
    // Objects already moved or added are reported even when another part of the drop failed; the
    // failure shows in the returned value alone.
    if (result.moved || !result.added.empty()) {
        ReportChange(1);
        RefreshRootRows();
        if (targetParent > 0 && list)
            UpdateDataBrowserItems(list, static_cast<DataBrowserItemID>(targetParent), 0, nullptr, kListColumn, kListColumn);
    }
    return result.failed ? false : true;
}

Boolean StratigraphyDiaPallette::ListAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    if (!drag) return false;
    // A reference supplied by the browser is kept; otherwise the row's identifier serves, which
    // differs from row to row.
    const DragItemRef ref = itemRef && *itemRef ? *itemRef : static_cast<DragItemRef>(item);
    const int32_t identifier = static_cast<int32_t>(item);
    // The marker goes without its closing zero, as 30 bytes. It begins with the plain palette
    // marker, so a test for the plain one matches these rows too and the two can be told apart
    // only by testing for the internal one. Both flavours are limited to the sending application.
    if (AddDragItemFlavor(drag, ref, 'BXdi', kStratInternalMarker, static_cast<Size>(sizeof kStratInternalMarker - 1),
                          flavorSenderOnly) != noErr ||
        AddDragItemFlavor(drag, ref, 'magn', &identifier, sizeof identifier, flavorSenderOnly) != noErr)
        return false;
    if (itemRef) *itemRef = ref;
    return true;
}
