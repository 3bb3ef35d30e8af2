// The windows of the layer pop-up lists: the list view and its cells over the rows of
// LayerPopUpRequests.h, the live chart list's bottom strip, menus and keys.
#include "palettes/layers/LayerPopUpLists.h"
#include "palettes/common/BackgroundPlacard.h"
#include "palettes/common/BrowserOwnerCallbacks.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/RowDrags.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

namespace {

constexpr const char* kLayerListModalityFailure = "@ Mulihj y5 81 92 91 91 ry";
// Used both to shorten the list and to place the controls below it, so the two stay in step.
constexpr short kLayerStripHeight = 38;
// Choices from this menu make LiveDiagramLayers::HandleClick build its rows again and restore the
// selection.
constexpr short kLayerGroupMenuId = 5002;
constexpr short kLayerChartMenuId = 5005;

OSStatus LayerListButton(DataBrowserItemDataRef data, bool on)
{
    return SetDataBrowserItemDataButtonValue(data, on ? kThemeButtonOn : kThemeButtonOff);
}

} // namespace

// ---- the common window -------------------------------------------------------------------------

LayerPopUpList::LayerPopUpList(Point where, short height, short width, int* ok, short bottomStrip, bool dragsRows)
{
    // ok stays 0 through every early return below and becomes 1 only as the last step, so a caller
    // can tell a complete window from a partial one. The derived constructors read it before
    // adding their columns.
    if (ok) *ok = 0;
    endsOnMouseUp = 0;
    pressedInside = 0;
    if (!WasWindowCreationSuccessful()) return;
    PlacePopUpWindow(this, where, width, height, kLayerListModalityFailure);
    if (!MakeTheRootAndBackgroundPlacard(platformWindow, Rect{-5, -5, 8000, 6000}, &rootControl, &placard, true))
        return;
    // The list fills the port except for one pixel at the top and the strip at the bottom. With a
    // port 400 high and a strip of 38, it runs from 1 to 362.
    Rect bounds{};
    GetPortBounds(windowPort, &bounds);
    bounds.top += 1;
    bounds.bottom = static_cast<int16_t>(bounds.bottom - bottomStrip);
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &listView) != noErr || !listView) {
        // The null handle is what the other methods test for, so a window without its list can
        // still be drawn and destroyed.
        listView = nullptr;
        SendCharMessage("Failed to embed");
        return;
    }
    // The reference is how the browser's callbacks find this object, so it is set before they are
    // installed. The destructor clears it again before the controls are disposed of.
    SetControlReference(listView, reinterpret_cast<SRefCon>(this));
    SetControlData(listView, kControlEntireControl, kControlSizeTag, sizeof(ControlSize), nullptr);
    if (TheGlobalApplicationClass) {
        ControlFontStyleRec style{};
        TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 8);
        SetControlFontStyle(listView, &style);
    }
    SetDataBrowserHasScrollBars(listView, true, true);
    DataBrowserCallbacks callbacks;
    InitTheBrowserOwnerCallbacks<LayerPopUpList, &LayerPopUpList::ItemData, errDataBrowserPropertyNotSupported,
                                 &LayerPopUpList::ItemNotification>(&callbacks, BrowserRowsInItemOrder);
    // The transparency list passes false here, so its rows cannot be dragged into another order.
    if (dragsRows) {
        SetTheBrowserOwnerDragCallbacks<LayerPopUpList, &LayerPopUpList::AddDragItem, &LayerPopUpList::AcceptDrag,
                                        &LayerPopUpList::ReceiveDrag>(&callbacks);
    }
    if (SetDataBrowserCallbacks(listView, &callbacks) != noErr) return;
    if (EmbedControl(listView, placard) != noErr) {
        SendCharMessage("Failed to embed");
        return;
    }
    if (ok) *ok = 1;
}

LayerPopUpList::~LayerPopUpList()
{
    // From here on the list's callbacks find no window.
    if (listView) SetControlReference(listView, 0);
    // Disposing of the root also disposes of the controls embedded in it, the placard and list
    // among them. The placard is disposed of on its own only when there is no root, since doing
    // both would free it twice.
    if (rootControl)
        DisposeControl(rootControl);
    else if (placard)
        DisposeControl(placard);
}

void LayerPopUpList::AddColumns(const std::vector<ColumnSpec>& columns, DataBrowserPropertyID sortColumn)
{
    if (!listView) return;
    for (const ColumnSpec& spec : columns) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = spec.property;
        column.propertyDesc.propertyType = spec.checkbox ? kDataBrowserCheckboxType : kDataBrowserTextType;
        // The mutable flag opens a column to editing at all; ItemData still decides when the
        // browser asks about editing. Only the sort column gets the sortable flag, so clicks on
        // the other headers do not change the order.
        column.propertyDesc.propertyFlags = kDataBrowserListViewDefaultColumnFlags |
                                            (spec.editable ? DataBrowserPropertyFlags(kDataBrowserPropertyIsMutable) : 0u) |
                                            (spec.property == sortColumn ? DataBrowserPropertyFlags(kDataBrowserListViewSortableColumn) : 0u);
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = spec.minimum;
        column.headerBtnDesc.maximumWidth = spec.maximum;
        column.headerBtnDesc.titleString = PlatformConstantCFString(spec.title);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeSmallSystemFont;
        AddDataBrowserListViewColumn(listView, &column, kDataBrowserListViewAppendColumn);
    }
    // Kept for AddRows, which applies it after the rows have been added.
    sortProperty = sortColumn;
}

void LayerPopUpList::AddRows()
{
    if (!listView) return;
    // A count of 0 with a null array means every item, so the list is emptied before it is filled
    // and a second call does not double the rows.
    RemoveDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    // With a null array the browser numbers the items itself, from 1 to the row count. The rest of
    // this code depends on that: item 1 is row 0, and item 0 is kDataBrowserNoItem, never a row.
    AddDataBrowserItems(listView, kDataBrowserNoItem, static_cast<ItemCount>(Rows().RowCount()), nullptr,
                        kDataBrowserItemNoProperty);
    SetDataBrowserSortProperty(listView, sortProperty);
    SetDataBrowserSortOrder(listView, kDataBrowserOrderIncreasing);
    // From now on Draw paints the window's whole control hierarchy instead of the list alone.
    controlsBuilt = 1;
}

void LayerPopUpList::PopulateRows(SearchableBxNamedObjectList* entries, BaseWindow* owner)
{
    // The rows have to be filled first, because AddRows takes its item count from them.
    Rows().Populate(entries, owner);
    AddRows();
}

void LayerPopUpList::RedrawColumn(DataBrowserPropertyID column)
{
    // The 0 and null stand for all items; the browser then asks ItemData for this column again.
    if (listView) UpdateDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, column);
}

void LayerPopUpList::RedrawCell(DataBrowserItemID item, DataBrowserPropertyID property)
{
    if (listView) UpdateDataBrowserItems(listView, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty, property);
}

OSStatus LayerPopUpList::RowFlagData(DataBrowserPropertyID property, DataBrowserItemDataRef data)
{
    // The last resort of each list's ItemData. Cells are not editable by default, so a list that
    // allows editing must answer that property before it comes here. The error for unknown
    // properties tells the browser to use its own default.
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    default: return errDataBrowserPropertyNotSupported;
    }
}

void LayerPopUpList::RefreshRows()
{
    if (listView)
        UpdateDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                               kDataBrowserNoItem);
}

std::vector<int32_t> LayerPopUpList::SelectedRows() const
{
    std::vector<int32_t> rows;
    // Rows() is not a const method, hence the cast; only the count is read through it.
    const int32_t n = const_cast<LayerPopUpList*>(this)->Rows().RowCount();
    // Walks the rows in order, so the result is zero-based and ascending whatever order they were
    // selected in. Without a list the loop does not run and the result is empty.
    for (int32_t r = 0; listView && r < n; ++r)
        if (IsDataBrowserItemSelected(listView, static_cast<DataBrowserItemID>(r + 1))) rows.push_back(r);
    return rows;
}

int32_t LayerPopUpList::RowAt(Point local) const
{
    const int32_t n = const_cast<LayerPopUpList*>(this)->Rows().RowCount();
    for (int32_t r = 0; listView && r < n; ++r) {
        Rect row{};
        // A row whose bounds the browser cannot give, such as one scrolled out of view, is
        // skipped. A point over the header or below the last row therefore ends at -1.
        if (GetDataBrowserItemPartBounds(listView, static_cast<DataBrowserItemID>(r + 1), kDataBrowserItemNoProperty,
                                         kDataBrowserPropertyEnclosingPart, &row) == noErr &&
            PtInRect(local, &row))
            return r;
    }
    return -1;
}

std::string LayerPopUpList::TextOf(DataBrowserItemDataRef data)
{
    CFStringRef text = nullptr;
    // A failed read and an emptied cell both come back as an empty string; callers cannot tell
    // them apart.
    if (GetDataBrowserItemDataText(data, &text) != noErr || !text) return {};
    std::string shown = PlatformCFStringUTF8(text);
    // The browser hands out a string the caller must release, so it is released once its bytes
    // have been copied.
    CFRelease(text);
    return shown;
}

OSStatus LayerPopUpList::SetText(DataBrowserItemDataRef data, const std::string& text)
{
    CFStringRef s = PlatformCFStringCreateWithUTF8(text);
    // A string that cannot be made leaves the cell without text but is not reported as an error.
    if (!s) return noErr;
    SetDataBrowserItemDataText(data, s);
    CFRelease(s);
    return noErr;
}

void LayerPopUpList::ItemNotification(DataBrowserItemID, DataBrowserItemNotification message)
{
    // LiveDiagramLayers::HandleKeyDown reads this flag to tell a Command-Backspace meant for the
    // text from one meant for the rows.
    if (message == kDataBrowserEditStarted) editing = 1;
    if (message == kDataBrowserEditStopped) editing = 0;
}

Boolean LayerPopUpList::AddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    // The marker flavor put on the drag here is the same one AcceptDrag and ReceiveDrag pass on,
    // so the three must change together.
    return AddRowDragItem(drag, item, itemRef, kLayerListRowDragMarkerFlavor);
}

Boolean LayerPopUpList::AcceptDrag(DragRef drag, DataBrowserItemID item)
{
    return AcceptRowDrop(drag, item, Rows().RowCount(), nullptr, kLayerListRowDragMarkerFlavor);
}

Boolean LayerPopUpList::ReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    DragAttributes attributes = 0;
    // Only drags that began in this window are taken, because the item numbers they carry mean
    // nothing in another list.
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    int32_t first = 0;
    const int32_t moved = ReceiveRowDrop(drag, item, Rows().Order(), &first, kLayerListRowDragMarkerFlavor);
    // Nothing moved still counts as a handled drop, but there is no new order to pass on and no
    // selection to change.
    if (moved <= 0) return true;
    RowsDropped();
    // The items keep their numbers and only their contents change, so a redraw is enough and the
    // rows need not be added again.
    RefreshRows();
    std::vector<DataBrowserItemID> selected;
    // The moved rows now stand together from first on, and items count from 1. With first 2 and
    // three rows moved, items 3, 4 and 5 are selected.
    for (int32_t k = 0; k < moved; ++k) selected.push_back(static_cast<DataBrowserItemID>(first + k + 1));
    SetDataBrowserSelectedItems(listView, selected.size(), selected.data(), kDataBrowserItemsAssign);
    // A drop ends like a click on the list, so it runs the same follow-up step.
    ListClickEnded();
    return true;
}

void LayerPopUpList::ModalMouseUpInContent(EventRecord&)
{
    // A release over a control leaves the window open; only a press that HandleClick found on the
    // background lets this end the loop.
    if (backgroundPress) EndModalLoop();
}

void LayerPopUpList::Activate(EventRecord& event)
{
    PopUpPicker::Activate(event);
    // The base class goes first here and last in Deactivate, so the controls are active only while
    // the window is.
    if (rootControl) ActivateControl(rootControl);
}

void LayerPopUpList::Deactivate(EventRecord& event)
{
    if (rootControl) DeactivateControl(rootControl);
    PopUpPicker::Deactivate(event);
}

namespace {
// The controls cover the window: the device loop only restores the theme's state.
void LayerListDrawBackground(int16_t, int16_t, GDHandle, SRefCon) {}
} // namespace

void LayerPopUpList::Draw()
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    DrawContentThroughDeviceLoop(&LayerListDrawBackground);
    // Until AddRows has run, only the list is drawn and the remaining controls stay unpainted.
    if (controlsBuilt)
        DrawControls(platformWindow);
    else if (listView)
        Draw1Control(listView);
    FlushPortBuffer();
}

void LayerPopUpList::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    // A copy is converted, because event.where has to stay in screen coordinates for the callers
    // that still need it.
    Point local = event.where;
    GlobalToLocal(&local);
    ControlRef hit = FindControlUnderMouse(local, platformWindow, nullptr);
    // The placard and the root lie behind everything else, so finding one of them means no working
    // control was hit.
    if (!hit || hit == placard || hit == rootControl) {
        // The background: the pop-up ends after a short pause.
        backgroundPress = 1;
        // 20 ticks are a third of a second.
        Delay(20, nullptr);
        EndModalLoop();
        return;
    }
    HandleControlClick(hit, local, event.modifiers, nullptr);
    // HandleControlClick returns only after the mouse has been released, so by now the selection
    // is settled.
    if (hit == listView) ListClickEnded();
}

void LayerPopUpList::HandleKeyDown(EventRecord& event)
{
    const char key = static_cast<char>(event.message & charCodeMask);
    // Escape is the only key handled here. Lists with editable text override this method and pass
    // other keys to the focused control.
    if (key == kEscapeCharCode) EndModalLoop();
}

void LayerPopUpList::ForwardKeyToTheFocus(EventRecord& event)
{
    const char key = static_cast<char>(event.message & charCodeMask);
    ControlRef focus = nullptr;
    if (!platformWindow || GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return;
    // Below the space character only Backspace passes, so Return, Tab and the arrow keys are
    // dropped. The unsigned cast lets characters from 0x80 up through, which would be negative as
    // a signed char.
    if (key == kBackspaceCharCode || static_cast<unsigned char>(key) >= ' ')
        HandleControlKey(focus, static_cast<SInt16>((event.message & keyCodeMask) >> 8), key, event.modifiers);
}

// ---- the live chart list ----------------------------------------------------------------------------

LiveDiagramLayers::LiveDiagramLayers(Point where, short height, short width, int* ok)
    : LayerPopUpList(where, height, width, ok, kLayerStripHeight, true)
{
    // The base constructor reports through ok, so a null pointer also ends the setup here, before
    // any columns are added. ok is then held at 0 until the strip is complete.
    if (!ok || !*ok) return;
    *ok = 0;
    // The Layer column is read-only and also sets the order. Every other column is either a
    // checkbox or editable text.
    AddColumns({{'VisC', "On", true, true, 60, 70},
                {'AcCe', "Layer", false, false, 80, 100},
                {'Chat', "Name", false, true, 100, 150},
                {'LDto', "Top", false, true, 70, 80},
                {'LDHe', "Height", false, true, 70, 80},
                {'LDle', "Left", false, true, 70, 80},
                {'LDWi', "Width", false, true, 70, 80},
                {'LD2d', "2-D Axis", true, true, 90, 100},
                {'LDLe', "Legend", true, true, 80, 90},
                {'LDuX', "Allow X-Zoom", true, true, 120, 130},
                {'LDXb', "X-Border %", false, true, 100, 110},
                {'LDYb', "Y-Border %", false, true, 100, 110}},
               'AcCe');
    ::SetDataBrowserSelectionFlags(listView, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    Rect port{};
    GetPortBounds(windowPort, &port);
    static constexpr short ids[3] = {6100, 6101, 6102};
    static constexpr short lefts[3] = {8, 258, 508};
    for (int k = 0; k < 3; ++k) {
        strip[k] = GetNewControl(ids[k], platformWindow);
        // One missing strip control fails the whole window, since later code uses all three by
        // index.
        if (!strip[k] || EmbedControl(strip[k], placard) != noErr) {
            SendCharMessage("Failed to embed");
            return;
        }
        // Controls are placed in window coordinates, 8 pixels into the strip: with a port bottom
        // of 400 the top is 400 - 38 + 8 = 370.
        MoveControl(strip[k], lefts[k], static_cast<SInt16>(port.bottom - kLayerStripHeight + 8));
    }
    if (TheGlobalApplicationClass) {
        ControlFontStyleRec style{};
        TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 3);
        SetControlFontStyle(strip[2], &style);
    }
    // The drag callbacks are reached only if the window tracks drags for its controls, so this is
    // needed for reordering rows.
    SetAutomaticControlDragTrackingEnabledForWindow(platformWindow, true);
    *ok = 1;
}

LiveDiagramLayers::~LiveDiagramLayers() = default;

void LiveDiagramLayers::PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner, int framesShown,
                                            long)
{
    rows.Populate(entries, owner);
    // Any non-zero framesShown is reduced to 1, the checked value of the control.
    if (strip[2]) SetControl32BitValue(strip[2], framesShown ? 1 : 0);
    AddRows();
}

OSStatus LiveDiagramLayers::ItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean setValue)
{
    // Items count from 1 and rows from 0, so kDataBrowserNoItem becomes row -1.
    const int32_t row = static_cast<int32_t>(item) - 1;
    const auto column = static_cast<LayerPopUpColumn>(property);
    LiveChartLayerEntry* entry = rows.Entry(row);
    switch (property) {
    case 'VisC':
    case 'LD2d':
    case 'LDLe':
    case 'LDuX': {
        // Properties may be asked for an item without a row; answering noErr leaves that cell
        // unset.
        if (!entry) return noErr;
        if (setValue) {
            // The value the browser offers is not read: the click flips what the rows hold, and
            // they remain the one source of the state.
            rows.ToggleCell(row, column);
            return noErr;
        }
        const uint8_t flag = property == 'VisC'   ? entry->visible
                             : property == 'LD2d' ? entry->axes2D
                             : property == 'LDLe' ? entry->legend
                                                  : entry->xZoom;
        return LayerListButton(data, flag != 0);
    }
    case 'AcCe':
    case 'Chat':
    case 'LDto':
    case 'LDHe':
    case 'LDle':
    case 'LDWi':
    case 'LDXb':
    case 'LDYb':
        if (setValue) {
            if (property == 'AcCe') return noErr;
            rows.EditCell(row, column, TextOf(data));
            // The redraw makes the browser ask for the text again, so the cell shows what the rows
            // now hold rather than what was typed. A refused or reformatted entry corrects itself
            // this way.
            RedrawCell(item, property);
            return noErr;
        }
        return SetText(data, rows.CellText(row, column));
    case kDataBrowserItemIsEditableProperty:
        // While Command is held, cells do not open for editing, which leaves a Command-click free
        // to pick the row's chart in HandleClick.
        return SetDataBrowserItemDataBooleanValue(data, property != 'AcCe' && !(GetCurrentKeyModifiers() & cmdKey));
    default: return RowFlagData(property, data);
    }
}

void LiveDiagramLayers::ListClickEnded()
{
    if (rows.ClickEnded() == LayerPopUpAfterClick::Ends) EndModalLoop();
}

// The special cases run from the most specific to the general: modified clicks on the list, then
// the strip controls, and the base class for everything left, including plain list clicks and the
// background. Command together with Control counts as a Control-click.
void LiveDiagramLayers::HandleClick(EventRecord& event)
{
    if (!windowPort) return;
    const PortScope scope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    ControlRef hit = FindControlUnderMouse(local, platformWindow, nullptr);
    if (hit && hit == listView && (event.modifiers & cmdKey) && !(event.modifiers & controlKey)) {
        // A Command-click makes the row's chart the active one.
        const int32_t row = RowAt(local);
        // A Command-click off the rows, on a header for instance, falls through to the ordinary
        // handling below.
        if (row >= 0) {
            rows.CommandClick(row);
            ListClickEnded();
            return;
        }
    }
    if (hit && hit == listView && (event.modifiers & controlKey)) {
        // The menu works on the selection as it stands; the Control-click itself does not select
        // the row under the pointer.
        const std::vector<int32_t> selected = SelectedRows();
        const LiveChartLayerRows::ContextMenu menu = rows.ContextMenuFor(selected);
        if (!menu.menu) return;
        MenuRef popUp = GetMenu(menu.menu);
        if (!popUp) return;
        // All items are enabled first, so the disabled list alone decides which are grey, whatever
        // state the menu was loaded in.
        for (MenuItemIndex k = 1; k <= CountMenuItems(popUp); ++k) EnableMenuItem(popUp, k);
        for (short k : menu.disabled) DisableMenuItem(popUp, static_cast<MenuItemIndex>(k));
        SetMenuFont(popUp, 0, 12);
        // The menu is placed in screen coordinates, vertical first, which is why event.where is
        // used and not local.
        const int32_t picked = PopUpMenuSelect(popUp, event.where.v, event.where.h, 0);
        DisposeMenu(popUp);   // made for this click alone
        // The low word holds the item and the high word the menu: item 3 of menu 5002 comes back
        // as 0x138A0003. A menu closed without a choice gives 0 and ends the click below.
        const short item = static_cast<short>(picked & 0xFFFF);
        if (item <= 0) return;
        if (rows.ContextMenuChoice(menu, selected, item) == LayerPopUpAfterClick::Ends) {
            EndModalLoop();
            return;
        }
        if (menu.menu == kLayerGroupMenuId) {
            // The rows again, the selection kept.
            std::vector<DataBrowserItemID> items;
            // AddRows removes every item and the selection with it, so the item numbers are
            // collected from the rows noted before the menu opened.
            for (int32_t r : selected) items.push_back(static_cast<DataBrowserItemID>(r + 1));
            AddRows();
            SetDataBrowserSelectedItems(listView, items.size(), items.data(), kDataBrowserItemsAssign);
        }
        return;
    }
    if (hit && (hit == strip[0] || hit == strip[1])) {
        // A part code of 0 means the mouse was released without a choice, so the pop-up stays open
        // and no chart is made.
        if (!HandleControlClick(hit, local, event.modifiers, nullptr)) return;
        MenuItemIndex item = 0;
        GetBevelButtonMenuValue(hit, &item);
        // Both buttons share this path; the first argument tells the rows which one was used.
        rows.NewChartMenuChoice(hit == strip[1], static_cast<short>(item));
        EndModalLoop();
        return;
    }
    if (hit && hit == strip[2]) {
        // The value is read after tracking has ended, when the control already holds its new
        // state.
        if (HandleControlClick(hit, local, event.modifiers, nullptr)) rows.FramesShown(GetControl32BitValue(hit));
        return;
    }
    LayerPopUpList::HandleClick(event);
}

void LiveDiagramLayers::HandleKeyDown(EventRecord& event)
{
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == kEscapeCharCode) {
        EndModalLoop();
        return;
    }
    // During an edit this combination falls through to ForwardKeyToTheFocus, so it acts on the
    // text instead of deleting rows.
    if (key == kBackspaceCharCode && (event.modifiers & cmdKey) && !editing) {
        if (rows.DeleteKey(SelectedRows()) == LayerPopUpAfterClick::Ends) EndModalLoop();
        return;
    }
    ForwardKeyToTheFocus(event);
}

// ---- the page object list -----------------------------------------------------------------------------

OtherPlotObjectsManager::OtherPlotObjectsManager(Point where, short height, short width, int* ok)
    : LayerPopUpList(where, height, width, ok, 0, true)
{
    if (!ok || !*ok) return;
    AddColumns({{'VisC', "On", true, true, 60, 70},
                {'OtGt', "Layer Type", false, false, 200, 210},
                {'OgIs', "Selected", false, false, 65, 75},
                {'LDto', "Top", false, false, 80, 90},
                {'LDHe', "Height", false, false, 80, 90},
                {'LDle', "Left", false, false, 80, 90},
                {'LDWi', "Width", false, false, 80, 90},
                {'OgPr', "Image Resolution", false, false, 120, 130}},
               'OtGt');
}

OtherPlotObjectsManager::~OtherPlotObjectsManager() = default;

void OtherPlotObjectsManager::PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner)
{
    PopulateRows(entries, owner);
}

OSStatus OtherPlotObjectsManager::ItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                           DataBrowserItemDataRef data, Boolean setValue)
{
    // The same step from items counted from 1 to rows counted from 0 as in the other lists.
    const int32_t row = static_cast<int32_t>(item) - 1;
    switch (property) {
    case 'VisC': {
        PlotObjectEntry* entry = rows.Entry(row);
        if (!entry) return noErr;
        if (setValue) {
            // As in the live chart list, the click only flips the stored state; the browser's
            // value is ignored.
            rows.ToggleVisible(row);
            return noErr;
        }
        return LayerListButton(data, entry->visible != 0);
    }
    case 'OtGt':
    case 'OgIs':
    case 'LDto':
    case 'LDHe':
    case 'LDle':
    case 'LDWi':
    case 'OgPr':
        // These columns only show values, so an attempt to set one is accepted without effect.
        // Editing is already refused by RowFlagData, which answers that property for this list.
        if (setValue) return noErr;
        return SetText(data, rows.CellText(row, static_cast<LayerPopUpColumn>(property)));
    default: return RowFlagData(property, data);
    }
}

void OtherPlotObjectsManager::ListClickEnded()
{
    // Unlike the live chart list, this one does not end its loop on the outcome of a click; it
    // redraws the Layer Type column and stays open.
    rows.ClickEnded();
    RedrawColumn('OtGt');
}

// ---- the transparency list -------------------------------------------------------------------------

TransparancyManager::TransparancyManager(Point where, short height, short width, int* ok)
    : LayerPopUpList(where, height, width, ok, 0, false)
{
    if (!ok || !*ok) return;
    // The four value columns are opened to editing as a whole here; which cells really are
    // editable is settled row by row in ItemData.
    AddColumns({{'OtGt', "Layer Type", false, false, 200, 210},
                {'OgIs', "Selected", false, false, 86, 101},
                {'OgFt', "Object Fills (%)", false, true, 100, 115},
                {'OgLt', "Object Lines (%)", false, true, 100, 115},
                {'OgAt', "Axis Frame/Ticks (%)", false, true, 132, 147},
                {'OMFt', "Markers (%)", false, true, 112, 127}},
               'OtGt');
}

TransparancyManager::~TransparancyManager() = default;

void TransparancyManager::PopulateThePallette(SearchableBxNamedObjectList* entries, BaseWindow* owner)
{
    PopulateRows(entries, owner);
}

OSStatus TransparancyManager::ItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue)
{
    const int32_t row = static_cast<int32_t>(item) - 1;
    const auto column = static_cast<LayerPopUpColumn>(property);
    switch (property) {
    case 'OtGt':
    case 'OgIs':
    case 'OgFt':
    case 'OgLt':
    case 'OgAt':
    case 'OMFt':
        if (setValue) {
            rows.EditCell(row, column, TextOf(data));
            // The text is fetched again after the edit, so a refused value gives way to the stored
            // one.
            RedrawCell(item, property);
            return noErr;
        }
        return SetText(data, rows.CellText(row, column));
    case kDataBrowserItemIsEditableProperty: {
        DataBrowserPropertyID asked = 0;
        // The request names only the editable property, so the column it concerns has to be read
        // from the data. Chart rows and page object rows differ in which columns they allow.
        GetDataBrowserItemDataProperty(data, &asked);
        return SetDataBrowserItemDataBooleanValue(data, rows.CellEditable(row, static_cast<LayerPopUpColumn>(asked)));
    }
    default: return RowFlagData(property, data);
    }
}

void TransparancyManager::HandleKeyDown(EventRecord& event)
{
    // Escape ends the pop-up even during an edit, because it is caught before any key reaches the
    // focused control.
    if (static_cast<char>(event.message & charCodeMask) == kEscapeCharCode) {
        EndModalLoop();
        return;
    }
    ForwardKeyToTheFocus(event);
}

void TransparancyManager::ListClickEnded()
{
    // The browser may have opened a text field during the click. It is closed for cells that
    // refuse edits before the rows deal with the click.
    DataBrowserItemID item = 0;
    DataBrowserPropertyID property = 0;
    // A cell that holds no value of its own is not edited.
    if (listView && GetDataBrowserEditItem(listView, &item, &property) == noErr && item &&
        !rows.CellEditable(static_cast<int32_t>(item) - 1, static_cast<LayerPopUpColumn>(property)))
        SetDataBrowserEditItem(listView, kDataBrowserNoItem, 0);
    rows.ClickEnded();
    RedrawColumn('OtGt');
}
