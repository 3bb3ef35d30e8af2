// The graphic sublayers manager: its window, tab strip and five lists, the cells read from
// the viewer, the toggles that act on release, the menu at the end of the strip and the row
// drag that reorders the page.
#include "palettes/layers/NewLayerManagerPallette.h"
#include "palettes/common/BackgroundPlacard.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PaletteTabControls.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/RowDrags.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/icons/Icons.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"
#include "viewer/records/LiveChartOrOtherProperty.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The BaseWindow constructor receives this number; the menu's number below goes to the strip's
// action helper.
constexpr short kLayerManagerWindow = 1600;
constexpr short kLayerManagerMenu = 811;
// Size given to the window when it is built. The strip and the new lists start from the same
// figures, and PlaceTheLists then fits them to the port as it really is.
constexpr int kLayerManagerWidth = 542;
constexpr int kLayerManagerHeight = 180;
// Position decides meaning: the first name belongs to tab 1, and LayerColumnsOfTab must keep its
// column sets in the same order. The strip helpers take these names with kTabCount, so the array
// and that constant have to agree.
char* LayerManagerTabNames[] = {const_cast<char*>("Sublayers"), const_cast<char*>("Size"),
                                const_cast<char*>("Transparency"), const_cast<char*>("Chart Properties"),
                                const_cast<char*>("Chart Pane Borders")};

// The palette's address is kept in the reference of the strip and of the lists. The destructor
// sets those references to zero, so a static callback that arrives late gets nullptr here, and its
// caller must test for that.
NewLayerManagerPallette* LayerPaletteOf(ControlRef control)
{
    return control ? reinterpret_cast<NewLayerManagerPallette*>(GetControlReference(control)) : nullptr;
}

// The icons a cell shows: application icons by number, viewer icons offset by this.
constexpr int kViewerIcon = 1000;
// Negative, so it can't collide with a real icon number, nor with 0, which CellIcon returns for an
// empty cell.
constexpr int kRowOwnIcon = -1;   // the chart icon the viewer put into the row

// Gives the icon for a row on the object tabs. Kind 0 is a chart, as the menu code also treats it,
// and shows its own icon if the viewer supplied one. The viewer's icons come back with the offset
// added: kind 4 gives 1158, which ItemData turns back into viewer icon 158. An unlisted kind gives
// 0 and so a blank cell.
int LayerKindIcon(const LiveChartOrOtherProperty& row)
{
    switch (row.itemKind) {
    case 0: return row.icon ? kRowOwnIcon : 63;
    case 1: return kViewerIcon + 152;
    case 2: return kViewerIcon + 153;
    case 3: return kViewerIcon + 154;
    case 4: return kViewerIcon + 158;
    case 5: return kViewerIcon + 159;
    case 6: return kViewerIcon + 155;
    case 7: return kViewerIcon + 156;
    case 8: return kViewerIcon + 157;
    case 9: return kViewerIcon + 182;
    case 10: return kViewerIcon + 183;
    case 11: return kViewerIcon + 184;
    case 12: return kViewerIcon + 185;
    case 255: return 64;
    default: return 0;
    }
}

// A fraction as a whole per cent, "NA" where the part does not exist.
std::string LayerPercentText(double fraction)
{
    // A negative value is the mark for a missing part, so it must be tested before the scaling.
    // Other values are rounded to whole numbers: 0.256 becomes 25.6 and is shown as "26".
    if (fraction < 0) return "NA";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", fraction * 100.0);
    return text;
}

// One column of a list. The type picks the path in ItemData: text and icon cells are filled there,
// custom cells are left to DrawToggle. The editable flag is used twice, as a property flag when
// the column is added and as a gate when the list hands back typed text.
struct LayerColumn {
    DataBrowserPropertyID id;
    const char* title;
    OSType type;
    uint16_t minimum, maximum;
    bool editable;
};

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid. BuildTheList makes the columns from it and ItemData looks up property types in it, which
// keeps the two in step. Some ids, such as kKindColumn, stand in several tabs, so a column id
// alone doesn't identify a tab.
const std::vector<LayerColumn>& LayerColumnsOfTab(int tab)
{
    using P = NewLayerManagerPallette;
    static const std::vector<LayerColumn> tabs[5] = {
        {{P::kVisibleColumn, "View", kDataBrowserCustomType, 70, 70, false},
         {P::kKindColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kObjectNameColumn, "Stacking Order", kDataBrowserTextType, 168, 310, false},
         {P::kLockColumn, "Lock", kDataBrowserCustomType, 70, 70, false},
         {P::kSelectedColumn, " ", kDataBrowserCustomType, 42, 42, false}},
        {{P::kWidthColumn, "Width", kDataBrowserTextType, 80, 150, true},
         {P::kHeightColumn, "Height", kDataBrowserTextType, 80, 150, true},
         {P::kKindColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kObjectNameColumn, "Stacking Order", kDataBrowserTextType, 168, 310, false},
         {P::kResolutionColumn, "Image Resolution", kDataBrowserTextType, 120, 140, false}},
        {{P::kFillColumn, "Fill (%)", kDataBrowserTextType, 60, 80, true},
         {P::kLineColumn, "Line (%)", kDataBrowserTextType, 70, 80, true},
         {P::kAxisColumn, "Axis (%)", kDataBrowserTextType, 70, 80, true},
         {P::kMarkerColumn, "Marker (%)", kDataBrowserTextType, 80, 90, true},
         {P::kKindColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kObjectNameColumn, "Stacking Order", kDataBrowserTextType, 168, 310, false}},
        {{P::kTwoDAxisColumn, "2-D Axis", kDataBrowserCustomType, 54, 140, false},
         {P::kLegendColumn, "Legend", kDataBrowserCustomType, 54, 140, false},
         {P::kXZoomColumn, "X-Zoom", kDataBrowserCustomType, 54, 140, false},
         {P::kActiveColumn, "Active", kDataBrowserCustomType, 75, 80, false},
         {P::kChartIconColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kGroupColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kChartNameColumn, "Stacking Order", kDataBrowserTextType, 168, 310, false}},
        {{P::kXBorderColumn, "X-Border (%)", kDataBrowserTextType, 80, 150, true},
         {P::kYBorderColumn, "Y-Border (%)", kDataBrowserTextType, 80, 150, true},
         {P::kChartIconColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kGroupColumn, " ", kDataBrowserIconType, 42, 42, false},
         {P::kChartNameColumn, "Stacking Order", kDataBrowserTextType, 168, 310, false}},
    };
    // Tabs count from 1 and the array from 0. A number out of range is clamped: 0, which TabOfList
    // returns for an unknown list, yields the first tab's columns instead of reading before the
    // array.
    return tabs[std::clamp(tab, 1, 5) - 1];
}

// Decides how an item number is understood. For these columns item n is chart n - 1; for the
// others it goes through the stacking order. ReadRow and the messages to the viewer depend on
// this, so a new chart column has to be added here too.
bool LayerIsChartColumn(DataBrowserPropertyID c)
{
    using P = NewLayerManagerPallette;
    switch (c) {
    case P::kTwoDAxisColumn: case P::kLegendColumn: case P::kXZoomColumn: case P::kActiveColumn:
    case P::kChartIconColumn: case P::kGroupColumn: case P::kChartNameColumn: case P::kXBorderColumn:
    case P::kYBorderColumn:
        return true;
    default: return false;
    }
}

// The list's selected items in item order.
std::vector<DataBrowserItemID> LayerSelectedItems(ControlRef list)
{
    // Items are numbered 1 to n without gaps, because the lists are filled by count and not with
    // ids of their own. Walking up through the numbers therefore finds every selected row, in the
    // order shown. A null list gives an empty result.
    std::vector<DataBrowserItemID> items;
    if (!list) return items;
    ItemCount n = 0;
    GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
    for (DataBrowserItemID id = 1; id <= n; ++id)
        if (IsDataBrowserItemSelected(list, id)) items.push_back(id);
    return items;
}

} // namespace

// ---- construction ---------------------------------------------------------------------------------

NewLayerManagerPallette::NewLayerManagerPallette(BaseWindow* owner_) : BaseWindow(kLayerManagerWindow), owner(owner_)
{
    // Each step needs the one before: the placard needs the window, the strip needs the placard. A
    // failure returns early, which is why other methods test the strip and each list for null
    // before they use them.
    if (!platformWindow) return;
    SetWindowType(kWindowTypeFloatingPalette);
    SetWindowTitle("Graphic Sublayers Manager");
    SizeWindow(platformWindow, kLayerManagerWidth, kLayerManagerHeight, false);
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);

    if (!MakeTheRootAndBackgroundPlacard(platformWindow, Rect{-5, -5, 3000, 4000}, &root, &placard, false)) return;
    // A Rect is given as top, left, bottom, right, so the height stands third and the width last.
    const Rect stripBounds = {0, 0, kStripHeight, kLayerManagerWidth};
    if (CreateUserPaneControl(platformWindow, &stripBounds, 0, &strip) != noErr || !strip) return;
    // Must be set before the strip can draw, since the draw procedure finds the palette, its
    // current tab and its hot part through this reference.
    SetControlReference(strip, reinterpret_cast<SRefCon>(this));
    ControlUserPaneDrawUPP draw = [](ControlRef c, ControlPartCode) {
        if (NewLayerManagerPallette* p = LayerPaletteOf(c))
            DrawBrennixPalletteTabControl(c, &p->currentTabLong, p->hotPart,
                                          LayerManagerTabNames, kTabCount);
    };
    // Hit testing needs only the names and their count, so it doesn't look up the palette. The
    // part it returns is the tab number, or kTabCount + 1 for the menu at the end of the strip.
    ControlUserPaneHitTestUPP hit = [](ControlRef c, Point where) -> ControlPartCode {
        return static_cast<ControlPartCode>(HitInBrennixPalletteTabControl(c, &where, LayerManagerTabNames, kTabCount));
    };
    SetControlData(strip, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof draw, &draw);
    SetControlData(strip, kControlEntireControl, kControlUserPaneHitTestProcTag, sizeof hit, &hit);
    if (EmbedControl(strip, placard) != noErr) {
        SendCharMessage("Failed to embed");
        return;
    }
    // The order comes first because the lists read object rows through it as soon as they hold
    // items.
    ResetTheOrder();
    for (int tab = 1; tab <= kTabCount; ++tab) BuildTheList(tab);
    PlaceTheLists();
}

NewLayerManagerPallette::~NewLayerManagerPallette()
{
    // From here on the lists' callbacks find no palette.
    for (ControlRef& list : lists)
        if (list) SetControlReference(list, 0);
    // Numbers the log lines, one for each control, whether or not it exists. With five lists they
    // are "@ 0" to "@ 4", then 5 for the strip, 6 for the placard and 7 for the root; the closing
    // "@ 8" shows that all were passed.
    int trace = 0;
    auto dispose = [&trace](ControlRef& c) {
        char text[16];
        std::snprintf(text, sizeof text, "@ %d", trace++);
        SendCharMessage(text);
        if (c) DisposeControl(c);
        c = nullptr;
    };
    // Embedded controls go before the ones that hold them. Disposing of a control also disposes of
    // what is embedded in it, so starting with the root would leave the list, strip and placard
    // references pointing at controls already gone.
    for (int k = kTabCount - 1; k >= 0; --k) dispose(lists[k]);
    if (strip) SetControlReference(strip, 0);
    dispose(strip);
    dispose(placard);
    dispose(root);
    SendCharMessage("@ 8");
}

// Creates one list, outside the window at the left, and returns 1 when it is stored in its slot.
// If the control or its callbacks can't be set up it returns 0 and the slot is left alone.
// PlaceTheLists later brings the current tab's list into view.
int NewLayerManagerPallette::BuildTheList(int tab)
{
    const Rect bounds = {kStripHeight, -4000, kLayerManagerHeight, -4000 + kLayerManagerWidth};
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &list) != noErr || !list) return 0;
    // The fonts belong to the application object; without one the list keeps its default font.
    if (TheGlobalApplicationClass) {
        ControlFontStyleRec style = {};
        TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 8);
        SetControlFontStyle(list, &style);
    }
    // Set before the callbacks are installed and the rows added, because each callback starts from
    // this reference to find the palette.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    ::SetDataBrowserSelectionFlags(list, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = ItemData;
    callbacks.u.v1.itemCompareCallback = Compare;
    callbacks.u.v1.itemNotificationCallback = Notification;
    // The casts only fit the functions to the field types. Their signatures must go on matching
    // what the list calls, as the compiler can no longer check them.
    callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(AddDrag);
    callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(Accept);
    callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(Receive);
    // The toggle icons are drawn and tracked here: a press acts when it is released over
    // the cell it began in.
    DataBrowserCustomCallbacks custom;
    InitDataBrowserCustomCallbacks(&custom);
    custom.u.v1.drawItemCallback = DrawToggle;
    // Every point of a custom cell counts as a hit, so the whole cell acts as the button and not
    // just the icon drawn in its middle.
    custom.u.v1.hitTestCallback = [](ControlRef, DataBrowserItemID, DataBrowserPropertyID, const Rect*, const Rect*) -> Boolean {
        return true;
    };
    custom.u.v1.trackingCallback = TrackToggle;
    // A list without its callbacks would have no cell contents, so it is disposed of here, before
    // anything else holds a reference to it.
    if (SetDataBrowserCallbacks(list, &callbacks) != noErr || SetDataBrowserCustomCallbacks(list, &custom) != noErr) {
        DisposeControl(list);
        return 0;
    }
    DataBrowserPropertyID sortColumn = 0;
    for (const LayerColumn& c : LayerColumnsOfTab(tab)) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = c.id;
        column.propertyDesc.propertyType = c.type;
        // The editable flag only lets the column take edits. Whether a particular cell may be
        // edited is asked later, through kDataBrowserItemIsEditableProperty, and answered by
        // CellEditable.
        column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | (c.editable ? kDataBrowserPropertyIsEditable : 0u);
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = c.minimum;
        column.headerBtnDesc.maximumWidth = c.maximum;
        column.headerBtnDesc.titleString = PlatformConstantCFString(c.title);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        // Every tab has exactly one of these two columns. It is the one set flush left, and it
        // becomes the sort column that Compare knows how to order.
        const bool stacking = c.id == kObjectNameColumn || c.id == kChartNameColumn;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        column.headerBtnDesc.btnFontStyle.just = static_cast<int16_t>(stacking ? int{teFlushLeft} : int{teCenter});
        if (AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) != noErr) break;
        if (stacking) sortColumn = c.id;
    }
    // Sorting on the stacking column, increasing, puts item 1 at the top. Sorted on another
    // column, Compare would answer false for every pair and the rows would have no defined order.
    SetDataBrowserSortProperty(list, sortColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    // Tabs from kChartPropertiesTab on list charts, the earlier ones list plottable objects, so
    // the two groups can have different row counts.
    const int rows = RowCount(tab >= kChartPropertiesTab);
    // With no id array the list numbers the new items itself, from 1 to the count. The rest of the
    // code relies on that: row index = item - 1.
    if (rows > 0) AddDataBrowserItems(list, kDataBrowserNoItem, static_cast<ItemCount>(rows), nullptr, kDataBrowserItemNoProperty);
    if (placard && EmbedControl(list, placard) != noErr) SendCharMessage("Failed to embed");
    // Stored last, so TabOfList recognises a list only once it is complete.
    lists[tab - 1] = list;
    return 1;
}

// Fits the strip and the lists to the window's present size. It runs after construction, on a
// change of tab and during a live resize, and is the one place that decides which list is visible.
void NewLayerManagerPallette::PlaceTheLists()
{
    if (!windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    const int width = port.right - port.left, height = port.bottom - port.top;
    if (strip) {
        const Rect s = {0, 0, kStripHeight, static_cast<short>(width)};
        SetControlBounds(strip, &s);
    }
    for (int tab = 1; tab <= kTabCount; ++tab) {
        ControlRef list = lists[tab - 1];
        if (!list) continue;
        // The lists of the other tabs wait outside the window with their rows, selection and
        // scroll position.
        const short left = static_cast<short>(tab == currentTab ? 0 : -4000);
        // Hidden lists get the same size as the visible one, so a tab change only moves them
        // sideways. At a width of 542 a waiting list spans -4000 to -3458, well left of the
        // window.
        const Rect r = {kStripHeight, left, static_cast<short>(height), static_cast<short>(left + width)};
        SetControlBounds(list, &r);
    }
}

// Returns the tab from 1 up, or 0 for a control that is not one of the lists. HandleClick uses the
// 0 to ignore other controls, and the drag and tracking callbacks compare the result with the
// current tab.
int NewLayerManagerPallette::TabOfList(ControlRef list) const
{
    for (int k = 0; k < kTabCount; ++k)
        if (lists[k] && lists[k] == list) return k + 1;
    return 0;
}

// The viewer is asked each time and nothing is cached. Without an owner, or if the viewer gives a
// negative count, the result is 0, so callers can use it as a size.
int NewLayerManagerPallette::RowCount(bool chart) const
{
    return owner ? std::max(0, owner->HowmanyPlottableGraphicObjectsOfThisType(chart ? 1 : 0)) : 0;
}

// Makes row i stand for object i again. Clearing the flag also drops a reorder that has not been
// sent, since it would describe the old arrangement.
void NewLayerManagerPallette::ResetTheOrder()
{
    const int n = RowCount(false);
    order.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    reordered = 0;
}

// Brings all lists back in line with the viewer after its objects or charts have changed. The
// order is reset first, because the redraw that follows reads each object row through it.
void NewLayerManagerPallette::ResetLayerManagerBrowsers()
{
    ResetTheOrder();
    for (int tab = 1; tab <= kTabCount; ++tab) {
        ControlRef list = lists[tab - 1];
        if (!list) continue;
        const int rows = RowCount(tab >= kChartPropertiesTab);
        ItemCount now = 0;
        GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &now);
        // Only the number of rows is compared. Equal counts don't mean equal contents, so the
        // cells are still read again from the viewer.
        if (static_cast<int>(now) == rows) {
            // Same rows: redrawn in place, selection and scroll position untouched.
            if (rows > 0) UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kDataBrowserNoItem);
            continue;
        }
        // Selection and scroll position are saved before the rows are removed, because removing
        // the items loses both.
        const std::vector<DataBrowserItemID> selected = LayerSelectedItems(list);
        UInt32 top = 0, left = 0;
        GetDataBrowserScrollPosition(list, &top, &left);
        RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
        if (rows > 0) AddDataBrowserItems(list, kDataBrowserNoItem, static_cast<ItemCount>(rows), nullptr, kDataBrowserItemNoProperty);
        std::vector<DataBrowserItemID> kept;
        // Items past the new end are dropped from the selection: with items 2 and 5 selected and
        // four rows left, only 2 is selected again. The numbers are matched, not the objects, so a
        // kept item may now show a different object.
        for (DataBrowserItemID id : selected)
            if (static_cast<int>(id) <= rows) kept.push_back(id);
        if (!kept.empty()) SetDataBrowserSelectedItems(list, kept.size(), kept.data(), kDataBrowserItemsAssign);
        // Comes after the rows are added, as an empty list has nothing to scroll.
        SetDataBrowserScrollPosition(list, top, left);
    }
}

// ---- cells ---------------------------------------------------------------------------------------

long NewLayerManagerPallette::IndexOfItem(DataBrowserItemID item) const
{
    // Item 0 would wrap round to a huge number here, which is why the next line tests the item as
    // well as the row.
    const size_t row = static_cast<size_t>(item) - 1;
    if (item >= 1 && row < order.size()) return order[row];
    // An item beyond the order is taken as unmoved: item 7 gives index 6.
    return static_cast<long>(item) - 1;
}

// Nearly every cell operation starts here. The row is fetched from the viewer on each call, so
// redrawing a cell is enough to show a changed state. Charts are addressed by item - 1, objects
// through the order. The caller must not use the row when this returns false.
bool NewLayerManagerPallette::ReadRow(bool chart, DataBrowserItemID item, LiveChartOrOtherProperty* row)
{
    if (!owner || item < 1) return false;
    const long index = chart ? static_cast<long>(item) - 1 : IndexOfItem(item);
    return owner->FillInLiveChartOrOtherProperty(chart ? kLayerRowChart : kLayerRowPlottable, index, row) != 0;
}

// Returns the text shown in a cell, empty if the row can't be read. "NA" stands where a property
// doesn't apply; the conditions have counterparts in CellEditable, and a change to one usually
// needs a change to the other.
std::string NewLayerManagerPallette::CellText(int, DataBrowserItemID item, DataBrowserPropertyID column)
{
    LiveChartOrOtherProperty row;
    if (!ReadRow(LayerIsChartColumn(column), item, &row)) return "";
    switch (column) {
    case kObjectNameColumn:
    case kChartNameColumn: return row.name;
    // Kind 1 has no size of its own to show. For the other kinds the viewer has already formatted
    // the text.
    case kWidthColumn: return row.itemKind == 1 ? "NA" : row.width;
    case kHeightColumn: return row.itemKind == 1 ? "NA" : row.height;
    // -1 marks a row without a resolution; 300 is shown as "300 dpi".
    case kResolutionColumn: return row.imageResolution == -1 ? "NA" : std::to_string(row.imageResolution) + " dpi";
    case kFillColumn: return LayerPercentText(row.fillTransparency);
    case kLineColumn: return LayerPercentText(row.lineTransparency);
    case kAxisColumn: return LayerPercentText(row.axisTransparency);
    case kMarkerColumn: return LayerPercentText(row.markerTransparency);
    // Borders apply only to charts with two-dimensional axes, so the flag is tested before the
    // number is looked at.
    case kXBorderColumn: return row.usesTwoDAxes ? LayerPercentText(row.borderX) : "NA";
    case kYBorderColumn: return row.usesTwoDAxes ? LayerPercentText(row.borderY) : "NA";
    default: return "";
    }
}

// Returns a number and not the icon itself: below kViewerIcon an application icon, from there on a
// viewer icon, kRowOwnIcon for the one held in the row, 0 for none. ItemData uses it for icon
// columns and DrawToggle for the toggles.
int NewLayerManagerPallette::CellIcon(DataBrowserItemID item, DataBrowserPropertyID column)
{
    LiveChartOrOtherProperty row;
    if (!ReadRow(LayerIsChartColumn(column), item, &row)) return 0;
    switch (column) {
    case kVisibleColumn: return row.visible ? 32 : 33;
    case kLockColumn: return row.locked ? 34 : 35;
    case kSelectedColumn: return row.selected ? 62 : 61;
    case kKindColumn: return LayerKindIcon(row);
    case kTwoDAxisColumn:
        // This property has more than an on and an off state. 10 and 20 have icons of their own,
        // and ReleaseAt treats them differently when the cell is clicked. Any other value leaves
        // the cell blank.
        switch (row.twoDAxis) {
        case 1: return 36;
        case 0: return 37;
        case 10: return 77;
        case 20: return 78;
        default: return 0;
        }
    // Compared with 1 and 0 and not used as a plain flag, so that a third value shows no icon at
    // all.
    case kLegendColumn: return row.legend == 1 ? 36 : (row.legend == 0 ? 37 : 0);
    case kXZoomColumn: return row.xZoom == 1 ? 36 : (row.xZoom == 0 ? 37 : 0);
    case kActiveColumn: return row.active ? 38 : 39;
    case kChartIconColumn: return row.icon ? kRowOwnIcon : 63;
    case kGroupColumn: return row.thematicState == 1 ? 75 : (row.thematicState == 2 ? 76 : 0);
    default: return 0;
    }
}

// Decides for a single cell, where the column's flag speaks for the whole column. It is asked when
// the list wants to open an editor and again in CellEdited before anything is sent.
bool NewLayerManagerPallette::CellEditable(DataBrowserItemID item, DataBrowserPropertyID column)
{
    LiveChartOrOtherProperty row;
    if (!ReadRow(LayerIsChartColumn(column), item, &row)) return false;
    switch (column) {
    case kWidthColumn:
    case kHeightColumn: return row.itemKind != 1;
    case kFillColumn: return row.fillTransparency >= 0;
    case kLineColumn: return row.lineTransparency >= 0;
    case kAxisColumn: return row.axisTransparency >= 0;
    case kMarkerColumn: return row.markerTransparency >= 0;
    case kXBorderColumn:
    case kYBorderColumn: return row.usesTwoDAxes != 0;
    // Columns without a special condition end up here, read-only ones included. Those are still
    // closed to typing, because ItemData refuses text for a column not marked editable.
    default: return true;
    }
}

// Passes typed text on to the viewer. The column picks the request, and the text travels in the
// row's name field without being converted: 50 typed under "Fill (%)" is sent as "50", not as 0.5,
// so reading and checking the number is up to the receiver.
void NewLayerManagerPallette::CellEdited(DataBrowserItemID item, DataBrowserPropertyID column, const char* text)
{
    if (!owner || item < 1) return;
    NewLayerManagerMessagesConstants request;
    switch (column) {
    case kWidthColumn: request = kLayerWidth; break;
    case kHeightColumn: request = kLayerHeight; break;
    case kFillColumn: request = kLayerFillTransparency; break;
    case kLineColumn: request = kLayerLineTransparency; break;
    case kAxisColumn: request = kLayerAxisTransparency; break;
    case kMarkerColumn: request = kLayerMarkerTransparency; break;
    case kXBorderColumn: request = kLayerXBorder; break;
    case kYBorderColumn: request = kLayerYBorder; break;
    default: return;
    }
    // Tested before sending, so text for a cell that shows "NA" never reaches the viewer.
    if (!CellEditable(item, column)) return;
    // A fresh record and not one read from the viewer: this code fills in only the text, the kind
    // of addressing and the index.
    LiveChartOrOtherProperty row;
    const bool chart = LayerIsChartColumn(column);
    CopyLayerRowText(row.name, 511, text);
    row.addressing = chart ? kLayerRowChart : kLayerRowPlottable;
    // The index must match the addressing set above. Charts are counted from 0 in item order,
    // objects go through the stacking order, so a moved row still edits the object it shows.
    row.chartIndex = static_cast<int32_t>(chart ? static_cast<long>(item) - 1 : IndexOfItem(item));
    owner->MessageToViewerWindowFromA_PalletteWindow(request, &row);
    SetThemeCursor(kThemeArrowCursor);
}

// ---- list callbacks --------------------------------------------------------------------------

OSStatus NewLayerManagerPallette::ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                           DataBrowserItemDataRef data, Boolean setValue)
{
    // The list calls this both to ask for a cell's contents and to hand in an edit; setValue tells
    // which. The general item properties are answered first, then the property is looked up as a
    // column of the list's tab.
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    if (!p || !p->owner) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    // The same answer for every row: active, selectable and sortable, and below, never a
    // container, so the list stays flat.
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserItemIsEditableProperty: {
        // For this question the property argument names the question itself. The column it is
        // about has to be read from the item data.
        DataBrowserPropertyID column = 0;
        GetDataBrowserItemDataProperty(data, &column);
        return SetDataBrowserItemDataBooleanValue(data, p->CellEditable(item, column));
    }
    default: break;
    }
    const int tab = p->TabOfList(browser);
    bool known = false;
    for (const LayerColumn& c : LayerColumnsOfTab(tab))
        if (c.id == property) {
            known = true;
            if (setValue) {
                // Second barrier against edits in read-only columns, after the property flag set
                // in BuildTheList.
                if (!c.editable) return errDataBrowserPropertyNotSupported;
                CFStringRef text = nullptr;
                // Nothing to read means nothing to change, so the edit ends without an error.
                if (GetDataBrowserItemDataText(data, &text) != noErr || !text) return noErr;
                // The buffer starts zeroed and the conversion is told of 511 bytes only, so the
                // last byte remains a terminator.
                char typed[512] = {};
                CFStringGetCString(text, typed, 511, kCFStringEncodingUTF8);
                // The string obtained from the item data belongs to this function, which must
                // release it once the bytes are copied.
                CFRelease(text);
                p->CellEdited(item, property, typed);
                return noErr;
            }
            if (c.type == kDataBrowserCustomType) return noErr;   // drawn by DrawToggle
            if (c.type == kDataBrowserIconType) {
                const int icon = p->CellIcon(item, property);
                IconRef ref = nullptr;
                // CellIcon returns only a marker for this case, so the row is read again to get
                // the icon it carries.
                if (icon == kRowOwnIcon) {
                    LiveChartOrOtherProperty row;
                    if (p->ReadRow(LayerIsChartColumn(property), item, &row)) ref = row.icon;
                } else if (icon > 0 && TheGlobalApplicationClass) {
                    // Removes the offset before asking for a viewer icon: 1152 becomes viewer icon
                    // 152, while 63 is looked up among the application's own.
                    ref = icon >= kViewerIcon ? TheApplicationDrawingResources()->GetViewersIconRef(icon - kViewerIcon)
                                              : TheApplicationDrawingResources()->GetIconRef(icon);
                }
                // A cell without an icon is a normal case and is left empty, not reported as an
                // error.
                return ref ? SetDataBrowserItemDataIcon(data, ref) : noErr;
            }
            CFStringRef text = PlatformCFStringCreateWithUTF8(p->CellText(tab, item, property));
            if (!text) return noErr;
            // The text is released right after it is handed over, because this function created
            // it.
            SetDataBrowserItemDataText(data, text);
            CFRelease(text);
            return noErr;
        }
    return known ? OSStatus{noErr} : OSStatus{errDataBrowserPropertyNotSupported};
}

Boolean NewLayerManagerPallette::Compare(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                         DataBrowserPropertyID property)
{
    // Rows stand in item order: only the stacking-order column sorts, by item number.
    if (property == kObjectNameColumn || property == kChartNameColumn) return one < two;
    return false;
}

// Nothing is tracked when the selection changes; SelectedRows reads it from the list when the menu
// needs it.
void NewLayerManagerPallette::Notification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// ---- icon presses ----------------------------------------------------------------------------

int NewLayerManagerPallette::PressAt(Point where)
{
    // Cleared first, so a press left over from an earlier click can't be completed by this one.
    press = {};
    ControlRef list = GetCurrentList();
    if (!list || (currentTab != kSublayersTab && currentTab != kChartPropertiesTab)) return 0;
    // These must be the custom columns of the two tabs in LayerColumnsOfTab. A toggle column
    // missing here would not be found by this search.
    const std::vector<DataBrowserPropertyID> columns =
        currentTab == kSublayersTab
            ? std::vector<DataBrowserPropertyID>{kVisibleColumn, kLockColumn, kSelectedColumn}
            : std::vector<DataBrowserPropertyID>{kTwoDAxisColumn, kLegendColumn, kXZoomColumn, kActiveColumn};
    ItemCount n = 0;
    GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
    for (DataBrowserPropertyID column : columns)
        for (DataBrowserItemID item = 1; item <= n; ++item) {
            Rect cell;
            // A cell for which the list gives no bounds can't have been clicked and is passed
            // over.
            if (GetDataBrowserItemPartBounds(list, item, column, kDataBrowserPropertyEnclosingPart, &cell) != noErr) continue;
            if (!PtInRect(where, &cell)) continue;
            press.point = where;
            press.bounds = cell;
            press.column = column;
            press.item = item;
            // The redraw comes after the press is recorded, because DrawToggle compares the cell
            // with it to choose the pressed look.
            RedrawCell(item, column);
            return 1;
        }
    return 0;
}

// Completes a press. If the point still lies in the cell, the property is flipped in a copy of the
// row and sent to the viewer, and the cell is then redrawn from what the viewer reports, so a
// refused change shows the old state again.
void NewLayerManagerPallette::ReleaseAt(Point where)
{
    if (!press.item) return;
    // The press is copied and then cleared before any redraw, otherwise the cell would be drawn as
    // still pressed.
    const DataBrowserItemID item = press.item;
    const DataBrowserPropertyID column = press.column;
    const Rect cell = press.bounds;
    press = {};
    // Released elsewhere: the press is cancelled, and only the look of the cell has to be
    // restored.
    if (!PtInRect(where, &cell) || !owner) {
        RedrawCell(item, column);
        return;
    }
    const bool chart = LayerIsChartColumn(column);
    LiveChartOrOtherProperty row;
    // The whole row is read afresh and one field changed; editedProperty tells the viewer which
    // field that is.
    if (!ReadRow(chart, item, &row)) return;
    NewLayerManagerMessagesConstants request = kLayerItemEdited;
    switch (column) {
    case kVisibleColumn: row.visible = row.visible ? 0 : 1; row.editedProperty = kLayerEditVisible; break;
    case kLockColumn: row.locked = row.locked ? 0 : 1; row.editedProperty = kLayerEditLocked; break;
    case kSelectedColumn:
        row.selected = row.selected ? 0 : 1;
        row.editedProperty = kLayerEditSelected;
        // Selection has a request of its own; the other toggles all share kLayerItemEdited.
        request = kLayerItemEditedSelectObjects;
        break;
    case kTwoDAxisColumn:
        // 0 and 10 turn on to 1, everything else turns off to 0. So 10 becomes 1, while 1 and 20
        // both become 0.
        row.twoDAxis = row.twoDAxis == 0 || row.twoDAxis == 10 ? 1 : 0;
        row.editedProperty = kLayerEditTwoDAxis;
        break;
    case kLegendColumn: row.legend = row.legend ? 0 : 1; row.editedProperty = kLayerEditLegend; break;
    case kXZoomColumn: row.xZoom = row.xZoom ? 0 : 1; row.editedProperty = kLayerEditXZoom; break;
    case kActiveColumn:
        if (row.active) return;   // the active chart stays so
        row.active = 1;
        row.editedProperty = kLayerEditActive;
        break;
    default: return;
    }
    row.addressing = chart ? kLayerRowChart : kLayerRowPlottable;
    row.chartIndex = static_cast<int32_t>(chart ? static_cast<long>(item) - 1 : IndexOfItem(item));
    owner->MessageToViewerWindowFromA_PalletteWindow(request, &row);
    // Making one chart active changes the cell of another row as well, so the whole column is
    // redrawn and not just the clicked cell. The selection column on the sublayers tab is
    // refreshed too, although that list may be waiting outside the window.
    if (column == kActiveColumn) {
        if (lists[kChartPropertiesTab - 1])
            UpdateDataBrowserItems(lists[kChartPropertiesTab - 1], kDataBrowserNoItem, 0, nullptr,
                                   kDataBrowserItemNoProperty, kActiveColumn);
        if (lists[kSublayersTab - 1])
            UpdateDataBrowserItems(lists[kSublayersTab - 1], kDataBrowserNoItem, 0, nullptr,
                                   kDataBrowserItemNoProperty, kSelectedColumn);
    } else {
        RedrawCell(item, column);
    }
}

// Asks the list to update one cell, which reads its row from the viewer again. It works on the
// current tab's list, so item and column must belong to that tab.
void NewLayerManagerPallette::RedrawCell(DataBrowserItemID item, DataBrowserPropertyID column)
{
    if (ControlRef list = GetCurrentList())
        UpdateDataBrowserItems(list, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty, column);
}

// Draws the icon of a toggle cell, centred, and highlighted while the cell is pressed. ItemData
// supplies nothing for custom columns, so this is all that appears in them.
void NewLayerManagerPallette::DrawToggle(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                         DataBrowserItemState, const Rect* cell, SInt16, Boolean)
{
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    if (!p || !cell || !TheGlobalApplicationClass) return;
    const int icon = p->CellIcon(item, property);
    // Only application icons are used for toggles; 0, the row's own icon and the viewer's range
    // all leave the cell blank.
    IconRef ref = icon > 0 && icon < kViewerIcon ? TheApplicationDrawingResources()->GetIconRef(icon) : nullptr;
    if (!ref) return;
    Rect r = *cell;
    // At most 16 on a side, less if the cell is smaller. In a cell from 0 to 70 the icon runs from
    // (0 + 70 - 16) / 2 = 27 to 43.
    const int side = std::min<int>(16, std::min(r.bottom - r.top, r.right - r.left));
    r.left = static_cast<short>((cell->left + cell->right - side) / 2);
    r.top = static_cast<short>((cell->top + cell->bottom - side) / 2);
    r.right = static_cast<short>(r.left + side);
    r.bottom = static_cast<short>(r.top + side);
    const bool pressed = p->press.item == item && p->press.column == property;
    const IconTransformType transform = pressed ? kTransformSelected : kTransformNone;
    // The list draws its own cells through the theme's context, in window coordinates.
    if (CGContextRef context = GetThemeDrawingContext()) {
        // That context runs downwards; icons are plotted the Quartz way up.
        CGContextSaveGState(context);
        // Together with the scaling below this maps y to top + bottom - y, which turns the picture
        // over within its own box. With top 40 and bottom 56, 40 goes to 56 and back, so the icon
        // stays in place. The state is saved and restored so that later drawing in the list is not
        // turned over.
        CGContextTranslateCTM(context, 0, r.top + r.bottom);
        CGContextScaleCTM(context, 1, -1);
        const CGRect box = CGRectMake(r.left, r.top, side, side);
        PlotIconRefInContext(context, &box, kAlignAbsoluteCenter, transform, nullptr, kPlotIconRefNormalFlags, ref);
        CGContextRestoreGState(context);
    } else {
        // Without a theme context the icon is plotted through QuickDraw, which needs no flip.
        PlotIconRef(&r, kAlignAbsoluteCenter, transform, kIconServicesNormalUsageFlag, ref);
    }
}

DataBrowserTrackingResult NewLayerManagerPallette::TrackToggle(ControlRef browser, DataBrowserItemID item,
                                                              DataBrowserPropertyID property, const Rect* cell,
                                                              Point start, EventModifiers)
{
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    // ReleaseAt and RedrawCell act on the current tab's list, so a call from any other list is
    // turned away before the press is touched.
    if (!p || !cell || p->TabOfList(browser) != p->currentTab) return kDataBrowserStopTracking;
    // The list's own press handling keeps the release to itself, so the press is the
    // click: it toggles the cell it landed in.
    p->press.point = start;
    p->press.bounds = *cell;
    p->press.column = property;
    p->press.item = item;
    // The starting point serves as the release point too. The press is therefore completed and
    // cleared within this call, and a mouse-up that follows finds nothing left to do.
    p->ReleaseAt(start);
    return kDataBrowserStopTracking;
}

// Returns 1 while the mouse is over the shown window. It also cancels a pending press as soon as
// the mouse leaves the pressed cell; coming back does not renew it, and HandleMouseUp then finds
// no press.
int NewLayerManagerPallette::IsMouseHoveringOverYou()
{
    if (!IsMouseHoveringOverTheShownWindow(platformWindow)) return 0;
    SetThemeCursor(kThemeArrowCursor);
    if (press.item && (currentTab == kSublayersTab || currentTab == kChartPropertiesTab || press.column == kActiveColumn)) {
        Point mouse;
        {
            // GetMouse answers in the coordinates of the current port, and the press bounds are
            // local to this window, so the port must be set for the call.
            const PortScope scope(windowPort);
            GetMouse(&mouse);
        }
        if (!PtInRect(mouse, &press.bounds)) {
            const DataBrowserItemID item = press.item;
            const DataBrowserPropertyID column = press.column;
            press = {};
            RedrawCell(item, column);
        }
    }
    return 1;
}

// ---- the tab strip and its menu ------------------------------------------------------------------

void NewLayerManagerPallette::SwitchToTab(int tab)
{
    if (tab < 1 || tab > kTabCount) return;
    hotPart = 0;
    const int before = currentTab;
    currentTab = tab;
    currentTabLong = tab;
    // Drawn even if the tab stays the same, because the hot part was just cleared and its
    // highlight must go.
    if (strip) Draw1Control(strip);
    if (tab == before) return;
    // The lists must be moved before the new one is drawn, as until then it still lies outside the
    // window.
    PlaceTheLists();
    if (ControlRef list = GetCurrentList()) Draw1Control(list);
}

// Gives the selection as rows from 0: items 2 and 5 become rows 1 and 4. These are positions in
// the list and do not go through the stacking order, so add 1 again before calling ReadRow.
NewLayerManagerPallette::SelectionRecord NewLayerManagerPallette::SelectedRows(ControlRef list, bool chartNumbers) const
{
    SelectionRecord s;
    for (DataBrowserItemID id : LayerSelectedItems(list)) s.rows.push_back(static_cast<int32_t>(id) - 1);
    s.count = static_cast<int32_t>(s.rows.size());
    s.chartNumbers = chartNumbers ? 1 : 0;
    return s;
}

// Works out the state of the strip's menu from the tab, the selection and the viewer's number of
// charts. It only reads, and runs anew each time the strip's action is called.
NewLayerManagerPallette::MenuState NewLayerManagerPallette::PrepareTheMenu()
{
    MenuState m;
    // States are indexed by item number; those that no branch below sets keep -1.
    for (int& s : m.itemStates) s = -1;
    const int charts = owner ? owner->MessageToViewerWindowFromA_PalletteWindow(kLayerChartCount, nullptr) : 0;
    m.itemStates[1] = m.itemStates[2] = 1;
    const bool chartTab = currentTab >= kChartPropertiesTab;
    const SelectionRecord s = SelectedRows(GetCurrentList(), chartTab);
    m.itemStates[6] = m.itemStates[8] = 0;
    if (!chartTab) {
        std::string kindText = "Delete Object";
        bool chartRow = false;
        if (s.count >= 1) {
            LiveChartOrOtherProperty row;
            // For a mixed selection the first selected row alone decides the wording.
            chartRow = ReadRow(false, static_cast<DataBrowserItemID>(s.rows[0] + 1), &row) && row.itemKind == 0;
            kindText = chartRow ? "Delete Chart" : "Delete Static Object";
        }
        // Deleting is offered for exactly one selected chart and only while at least two exist.
        // With a single chart left, or with a static object selected, the item keeps its wording
        // but its state is 0.
        if (s.count == 1 && charts >= 2) {
            m.itemStates[4] = chartRow ? 1 : 0;
            m.itemFourText = kindText;
        } else {
            m.itemStates[4] = 0;
            m.itemFourText = s.count > 1 ? "Delete Selection" : kindText;
        }
    } else if (s.count == 1 && charts >= 2) {
        // Every row on a chart tab is a chart, so the kind needs no test here.
        m.itemStates[4] = 1;
        m.itemFourText = "Delete Chart";
    } else if (s.count > 1) {
        m.itemStates[4] = 0;
        m.itemFourText = "Delete Selection";
        // The list record holds only a pointer into this vector, which must therefore live until
        // the message has returned.
        std::vector<long> rows(s.rows.begin(), s.rows.end());
        LayerChartList selection{rows.data(), static_cast<long>(rows.size()), 1};
        const int grouped = owner ? owner->MessageToViewerWindowFromA_PalletteWindow(kLayerAnyChartsGrouped, &selection) : 0;
        // Items 6 and 8 exclude each other. If any selected chart is grouped, 8 is on and 6 off;
        // if none is, the other way round. With fewer than two charts selected both stay off.
        m.itemStates[6] = grouped ? 0 : 1;
        m.itemStates[8] = grouped ? 1 : 0;
    } else {
        m.itemStates[4] = 0;
        m.itemFourText = "Delete Chart";
    }
    return m;
}

// Carries out a menu choice. The selection is read again here and not taken from PrepareTheMenu,
// and every case tests for itself what it needs.
void NewLayerManagerPallette::MenuItemChosen(int item)
{
    hotPart = 0;
    if (strip) Draw1Control(strip);
    if (!owner) return;
    const bool chartTab = currentTab >= kChartPropertiesTab;
    switch (item) {
    case 1:
    case 2: {
        // The viewer receives the address of the item number, so it can tell 1 from 2 under the
        // same request.
        int chosen = item;
        owner->MessageToViewerWindowFromA_PalletteWindow(kLayerCreateChart, &chosen);
        break;
    }
    case 4: {
        const SelectionRecord s = SelectedRows(GetCurrentList(), chartTab);
        if (s.count < 1) return;
        LiveChartOrOtherProperty row;
        if (!ReadRow(chartTab, static_cast<DataBrowserItemID>(s.rows[0] + 1), &row)) return;
        // From an object tab the row is a chart anchor: the viewer filled in the number of
        // the chart it anchors, which is what the request deletes.
        if (!chartTab && row.itemKind != 0) return;
        // Only the row's first selected entry is sent; the record read from the viewer already
        // says which chart it belongs to.
        row.editedProperty = kLayerEditDeleteChart;
        owner->MessageToViewerWindowFromA_PalletteWindow(kLayerDeleteChart, &row);
        break;
    }
    case 6:
    case 8: {
        const SelectionRecord s = SelectedRows(GetCurrentList(), chartTab);
        std::vector<long> rows(s.rows.begin(), s.rows.end());
        // The last field tells the viewer whether the numbers count charts or rows of an object
        // tab.
        LayerChartList selection{rows.data(), static_cast<long>(rows.size()), chartTab ? 1L : 0L};
        owner->MessageToViewerWindowFromA_PalletteWindow(item == 6 ? kLayerOverlayAndJoin : kLayerUnjoin, &selection);
        break;
    }
    default: break;
    }
}

// Follows a click in the strip to its end. A menu choice is handled inside the action while the
// control is tracked; a change of tab waits until the mouse is released.
void NewLayerManagerPallette::TrackTheStrip(Point where)
{
    hotPart = 0;
    ControlActionUPP action = [](ControlRef c, ControlPartCode part) {
        NewLayerManagerPallette* p = LayerPaletteOf(c);
        if (!p) return;
        const MenuState m = p->PrepareTheMenu();
        int states[8];
        // The helper wants an array without the unused entry 0, so everything moves down by one:
        // states[0] is item 1 and states[3] is item 4.
        for (int k = 0; k < 8; ++k) states[k] = m.itemStates[k + 1];
        long chosen = 0;
        const long result = HitInBrennixPalletteTabControlAction(
            c, part, &p->currentTabLong, &chosen, LayerManagerTabNames, kTabCount, kLayerManagerMenu, states, 4,
            const_cast<char*>(m.itemFourText.c_str()));
        p->hotPart = chosen;
        // The helper gets the address of currentTabLong and may change it while tracking. It is
        // set back here, so that the tab changes only through SwitchToTab.
        p->currentTabLong = p->currentTab;
        if (part == kTabCount + 1) {
            // The item number is in the low 16 bits: a result of 0x032B0004 gives item 4. 0 means
            // nothing was chosen, and then only the highlight has to be removed.
            const int item = static_cast<int>(result & 0xFFFF);
            if (item > 0) p->MenuItemChosen(item);
            else if (p->hotPart > kTabCount || p->hotPart == 0) {
                p->hotPart = 0;
                if (p->strip) Draw1Control(p->strip);
            }
        }
    };
    const ControlPartCode part = HandleControlClick(strip, where, 0, action);
    Rect s;
    GetControlBounds(strip, &s);
    Point now = where;
    GetMouse(&now);
    // The tab changes only if the mouse is still over the strip at the end; released elsewhere,
    // the click just loses its highlight. GetMouse gives local coordinates here because
    // HandleClick has set the port.
    if (part >= 1 && part <= kTabCount && PtInRect(now, &s)) SwitchToTab(part);
    else if (hotPart) {
        hotPart = 0;
        Draw1Control(strip);
    }
}

// ---- the row drag ----------------------------------------------------------------------------

Boolean NewLayerManagerPallette::AddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    return AddRowDragItem(drag, item, itemRef, kLayerManagerRowDragMarkerFlavor);
}

Boolean NewLayerManagerPallette::AcceptDrag(DragRef drag, DataBrowserItemID item)
{
    // The rows of the visible list, charts or objects, limit where a drop can land.
    const int rows = RowCount(currentTab >= kChartPropertiesTab);
    return AcceptRowDrop(drag, item, rows, &lastDragCursor, kLayerManagerRowDragMarkerFlavor);
}

// Applies a drop to the order and shows the result, but sends nothing. The flag it sets makes
// SendAPendingReorder report the new order afterwards.
Boolean NewLayerManagerPallette::ReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    reordered = 0;
    DragAttributes attributes = 0;
    // Only rows dragged within this window can be reordered; a drag from elsewhere, or one whose
    // attributes can't be read, is refused.
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    const bool chartTab = currentTab >= kChartPropertiesTab;
    // The chart lists reorder the charts: their own identity order over the chart count.
    if (chartTab) {
        // Starts from the identity at each drop on a chart tab, so the order describes this one
        // move in terms of the present chart numbers. On the object tabs the existing order is
        // carried on.
        const int n = RowCount(true);
        order.resize(static_cast<size_t>(std::max(0, n)));
        for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    }
    if (order.empty()) return false;
    int32_t first = 0;
    const int32_t moved = ReceiveRowDrop(drag, item, order, &first, kLayerManagerRowDragMarkerFlavor);
    reordered = 1;
    if (moved > 0)
        if (ControlRef list = GetCurrentList()) {
            UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kDataBrowserNoItem);
            std::vector<DataBrowserItemID> selected;
            // The moved rows stay selected at their new place. They stand together from first,
            // counted from 0: with first = 2 and three rows moved, items 3, 4 and 5 are selected.
            for (int32_t k = 0; k < moved; ++k) selected.push_back(static_cast<DataBrowserItemID>(first + k + 1));
            SetDataBrowserSelectedItems(list, selected.size(), selected.data(), kDataBrowserItemsAssign);
        }
    return true;
}

// Called after each click and when the list reports a control hit. Without a drop since the last
// call it does nothing, so calling it too often is harmless.
void NewLayerManagerPallette::SendAPendingReorder()
{
    if (!reordered) return;
    // Cleared before the message goes out, so a further call made while the viewer is handling it
    // can't send the same order twice.
    reordered = 0;
    if (!owner || order.empty()) return;
    // Copied because the message is sent as an array of long. Only its address is passed, without
    // a length, so it must hold one entry for each row; it lives until the call returns.
    std::vector<long> sent(order.begin(), order.end());
    owner->MessageToViewerWindowFromA_PalletteWindow(
        currentTab >= kChartPropertiesTab ? kLayerReorderCharts : kLayerRebuildStacking, sent.data());
}

// This and the two functions below are the entry points the lists know; they find the palette and
// hand the drag on to it.
Boolean NewLayerManagerPallette::AddDrag(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    return p ? p->AddDragItem(drag, item, itemRef) : false;
}

Boolean NewLayerManagerPallette::Accept(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    // The drag methods work out their rows from the current tab, so a list waiting outside the
    // window must not take a drop.
    return p && p->TabOfList(browser) == p->currentTab ? p->AcceptDrag(drag, item) : false;
}

Boolean NewLayerManagerPallette::Receive(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    NewLayerManagerPallette* p = LayerPaletteOf(browser);
    return p && p->TabOfList(browser) == p->currentTab ? p->ReceiveDrag(drag, item) : false;
}

// ---- the window ----------------------------------------------------------------------------------

int NewLayerManagerPallette::OKToCloseTheWindow()
{
    if (owner) owner->MessageToViewerWindowFromA_PalletteWindow(kLayerSublayersPaletteClosed, nullptr);
    HideTheWindow();
    return 0;
}

void NewLayerManagerPallette::Activate(EventRecord& event)
{
    if (windowPort) {
        // The port must be this window's while it is initialised; the scope puts the former one
        // back before the base class takes over.
        const PortScope scope(windowPort);
        InitializeTheGraphPort();
    }
    BaseWindow::Activate(event);
}

void NewLayerManagerPallette::Deactivate(EventRecord& event) { BaseWindow::Deactivate(event); }

void NewLayerManagerPallette::Draw()
{
    // A full redraw starts without a highlighted part, so none can remain from an interrupted
    // press.
    hotPart = 0;
    if (platformWindow) DrawControls(platformWindow);
}

void NewLayerManagerPallette::GrowTheWindow(Point start) { BaseWindow::GrowTheWindow(start); }

// Answers with the same limits the constructor sets on the window; the two have to be kept equal.
OSStatus NewLayerManagerPallette::GetMinimumWindowSize(EventRef event)
{
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

// Strip and lists follow the window while it is being dragged larger or smaller, not just at the
// end.
void NewLayerManagerPallette::RespondToLiveResize(EventRef) { PlaceTheLists(); }

// Sorts a click to the strip, a toggle cell or the list. Other controls get nothing, but a pending
// reorder is sent in any case.
void NewLayerManagerPallette::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    // Has to come before GlobalToLocal, which converts by the current port. The methods called
    // below rely on the local point and on the port staying set.
    const PortScope scope(windowPort);
    Point p = event.where;
    GlobalToLocal(&p);
    ControlPartCode part = 0;
    ControlRef control = FindControlUnderMouse(p, platformWindow, &part);
    if (control && control == strip) {
        TrackTheStrip(p);
    } else if (control && TabOfList(control)) {
        // A click on a toggle is not passed to the list, so it leaves the selection as it was. Any
        // other click is tracked by the list itself.
        if (!PressAt(p)) HandleControlClick(control, p, event.modifiers, nullptr);
    }
    SendAPendingReorder();
}

// The drop of a row drag arrives after the click that began it has been handled, and the list
// reports the finished drag as a control hit; the new order goes to the viewer then, not with
// whatever click comes next.
void NewLayerManagerPallette::NewHandleClick(ControlRef) { SendAPendingReorder(); }

// The second half of a press begun in PressAt. Without a pending press the event is ignored, which
// covers clicks on the strip, on ordinary cells and presses already cancelled.
void NewLayerManagerPallette::HandleMouseUp(EventRecord& event)
{
    if (!windowPort || !press.item) return;
    const PortScope scope(windowPort);
    Point p = event.where;
    GlobalToLocal(&p);
    ReleaseAt(p);
}
