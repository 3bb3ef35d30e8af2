/*
 * Runs the drawer in which the pages of a viewer are listed, renamed, reordered, activated and
 * thrown away. The page lists belong to the parent window and are asked for at each use; the
 * drawer holds only controls and a flag for the trash. A row's item ID is its page index plus 1,
 * and every path between list and pages makes that shift. Clicks, keys and drops change the
 * parent's pages first, then rebuild the rows, then set the selection, because a rebuild drops it.
 * Deleted pages go to a second list, which the menu of the trash well works on.
 */
#include "viewer/core/ViewerPageDrawerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/RowDrags.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr unsigned long kHelpKey = 114, kHomeKey = 115, kPageUpKey = 116, kEndKey = 119, kPageDownKey = 121,
                        kDownArrowKey = 125, kUpArrowKey = 126;
constexpr int kActivePageIcon = 38, kOtherPageIcon = 39;

// The static callbacks get only a control, so the drawer is found through the reference stored in
// it by MakeTheControls. Callers must expect null.
ViewerPageDrawerWindow* DrawerOfControl(ControlRef control)
{
    return control ? reinterpret_cast<ViewerPageDrawerWindow*>(GetControlReference(control)) : nullptr;
}

// The caller owns the string and must release it. It can be null, which is why the releases are
// guarded.
CFStringRef Text(const char* text) { return CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8); }

void AppendItem(MenuRef menu, const char* text)
{
    CFStringRef s = Text(text);
    AppendMenuItemTextWithCFString(menu, s, 0, 0, nullptr);
    if (s) CFRelease(s);
}

} // namespace

// If the window was not made, the constructor stops and the controls are not made. If only the
// controls fail, that is logged and the drawer stays; UpdateYourPageList then does nothing if
// there is no list.
ViewerPageDrawerWindow::ViewerPageDrawerWindow(BaseWindow* viewer, unsigned long edge)
    : BaseDrawerWindow(kWindowTypePageDrawer, viewer, edge, 250, 0, 14)
{
    if (!platformWindow) return;
    // A Point gives the vertical value first, so the minimum is 200 high and 198 wide.
    const Point minimum = {200, 198};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    BXInstallWindowEventHandler(kBxDrawerEvents);
    if (!MakeTheControls()) SendCharMessage("ViewerPageDrawerWindow: controls not made");
    UpdateYourPageList();
}

ViewerPageDrawerWindow::~ViewerPageDrawerWindow()
{
    if (!platformWindow) return;
    // The window's reference is cleared and the application told before the drawer closes, so that
    // nothing that runs during the close finds this object through the window.
    SetWRefCon(platformWindow, 0);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->LastDeadWindowReference(platformWindow);
    const WindowDrawerState state = GetDrawerState(platformWindow);
    if (state != kWindowDrawerClosed) CloseDrawer(platformWindow, false);
}

// Makes the button, the text, the trash well and then the list. Only a failure in the list's part
// gives false; the code that uses the trash well tests it for null instead.
bool ViewerPageDrawerWindow::MakeTheControls()
{
    PortScope port(windowPort);
    // Wide enough for its title in the interface font, which the trash well's left edge
    // leaves room for.
    Rect bounds = {6, 6, 27, 146};
    CFStringRef title = Text("Create New Page");
    CreateBevelButtonControl(platformWindow, &bounds, title, kControlBevelButtonNormalBevel, 0, nullptr, 0, 0, 0,
                             &createButton);
    if (title) CFRelease(title);

    bounds = Rect{58, 0, 86, 250};
    CFStringRef instruction = Text("To reorder or delete, select\n from the Name column.");
    CreateStaticTextControl(platformWindow, &bounds, instruction, nullptr, &instructionText);
    if (instruction) CFRelease(instruction);

    // A Rect lists top, left, bottom and right, so the well is a square of 48 by 48, starting 50
    // to the right of the button's edge at 146.
    bounds = Rect{6, 196, 54, 244};
    CreateBevelButtonControl(platformWindow, &bounds, nullptr, kControlBevelButtonNormalBevel, 0, nullptr, 0, 0, 0,
                             &trashWell);
    if (trashWell) {
        // The reference is set before the handler is installed, so that the first event already
        // finds the drawer.
        SetControlReference(trashWell, reinterpret_cast<SRefCon>(this));
        BXInstallControlEventHandler(kBxControlTrackAndDrag, trashWell);
    }
    ShowTheTrashState();

    Rect port_ = {0, 0, 0, 0};
    GetWindowBounds(platformWindow, kWindowContentRgn, &port_);
    // The list reaches to the bottom of the window's content but never ends above 200: a content
    // height of 500 gives 500, one of 120 gives 200. Failed bounds stay zero and give 200 too.
    bounds = Rect{90, 0, static_cast<int16_t>(std::max(port_.bottom - port_.top, 200)), 250};
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &pageList) != noErr || !pageList)
        return false;
    // Must come before the callbacks are set, since each callback that needs the drawer finds it
    // through this reference.
    SetControlReference(pageList, reinterpret_cast<SRefCon>(this));
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(&MyAddDragItem);
    callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(&MyAcceptDrag);
    callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(&MyReceiveDrag);
    if (SetDataBrowserCallbacks(pageList, &callbacks) != noErr) return false;
    ::SetDataBrowserSelectionFlags(pageList, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection);
    // The keys typed in the list come to the drawer before the list moves its selection:
    // the arrows and the page keys change the active page.
    InstallEventHandlersForUnicodeEtcTextInputForControl(pageList);

    struct Column {
        DataBrowserPropertyID id;
        DataBrowserPropertyType type;
        DataBrowserPropertyFlags flags;
        uint16_t minimum, maximum;
        const char* title;
    };
    const Column columns[] = {
        {kPageDrawerActiveColumn, kDataBrowserIconAndTextType, kDataBrowserListViewSortableColumn, 100, 110, "Active"},
        {kPageDrawerNameColumn, kDataBrowserTextType, kDataBrowserPropertyIsEditable, 250, 750, "Name"},
    };
    for (const Column& c : columns) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = c.id;
        column.propertyDesc.propertyType = c.type;
        column.propertyDesc.propertyFlags = c.flags;
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = c.minimum;
        column.headerBtnDesc.maximumWidth = c.maximum;
        column.headerBtnDesc.titleString = Text(c.title);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        const bool added = AddDataBrowserListViewColumn(pageList, &column, kDataBrowserListViewAppendColumn) == noErr;
        // The title is released whether or not the column was added, so this has to stand before
        // the early return.
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
        if (!added) return false;
    }
    // The sort goes through MyItemComparison, which compares item IDs only, so the rows stand in
    // page order whatever the names are.
    SetDataBrowserSortProperty(pageList, kPageDrawerActiveColumn);
    SetDataBrowserSortOrder(pageList, kDataBrowserOrderIncreasing);
    return true;
}

// ---- the pages ----------------------------------------------------------------------------------

SearchableBxNamedObjectList* ViewerPageDrawerWindow::Pages()
{
    // Asked of the parent each time and not kept, so the drawer does not hold on to a list the
    // parent may have changed.
    return parentWindow ? static_cast<SearchableBxNamedObjectList*>(parentWindow->GetPointerToPageList()) : nullptr;
}

SearchableBxNamedObjectList* ViewerPageDrawerWindow::DeletedPages()
{
    return parentWindow ? static_cast<SearchableBxNamedObjectList*>(parentWindow->GetPointerToDeletedPageList())
                        : nullptr;
}

int32_t ViewerPageDrawerWindow::PageCount()
{
    SearchableBxNamedObjectList* list = Pages();
    return list ? list->Howmany() : 0;
}

// Removes all rows and adds one for each page. Without an array of IDs the list numbers the items
// 1 to n, which the ID rule of this class rests on. The selection is lost here, so a caller that
// wants one must set it afterwards.
void ViewerPageDrawerWindow::UpdateYourPageList()
{
    if (!pageList) return;
    RemoveDataBrowserItems(pageList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    const int32_t n = PageCount();
    if (n > 0) AddDataBrowserItems(pageList, kDataBrowserNoItem, static_cast<ItemCount>(n), nullptr,
                                   kPageDrawerActiveColumn);
}

// The rows come in ascending order, so front() is the topmost selected row; the arrow keys depend
// on this.
std::vector<DataBrowserItemID> ViewerPageDrawerWindow::SelectedRows()
{
    std::vector<DataBrowserItemID> rows;
    const int32_t n = PageCount();
    for (int32_t k = 1; pageList && k <= n; ++k)
        if (IsDataBrowserItemSelected(pageList, static_cast<DataBrowserItemID>(k)))
            rows.push_back(static_cast<DataBrowserItemID>(k));
    return rows;
}

// Replaces the old selection rather than adding to it.
void ViewerPageDrawerWindow::SelectRows(const std::vector<DataBrowserItemID>& rows)
{
    if (pageList)
        SetDataBrowserSelectedItems(pageList, rows.size(), rows.empty() ? nullptr : rows.data(),
                                    kDataBrowserItemsAssign);
}

void ViewerPageDrawerWindow::SelectTheActivePageRow()
{
    if (!parentWindow) return;
    SelectRows({static_cast<DataBrowserItemID>(parentWindow->GetActivePage() + 1)});
}

// The page is made active before the rebuild so that the rows are drawn with the right icons, and
// the row is selected last because the rebuild clears the selection.
void ViewerPageDrawerWindow::MakeActiveAndShow(long page)
{
    if (!parentWindow) return;
    parentWindow->SetActivePage(page, 1);
    UpdateYourPageList();
    SelectTheActivePageRow();
}

// ---- the list's callbacks ------------------------------------------------------------------------

OSStatus ViewerPageDrawerWindow::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                  DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                  Boolean setValue)
{
    ViewerPageDrawerWindow* drawer = DrawerOfControl(browser);
    SearchableBxNamedObjectList* pages = drawer ? drawer->Pages() : nullptr;
    // Rejects IDs outside 1 to the number of pages. With no pages, every ID is rejected.
    if (!pages || item < 1 || item > static_cast<DataBrowserItemID>(pages->Howmany()))
        return errDataBrowserItemNotFound;
    const auto page = static_cast<int32_t>(item) - 1;
    if (property == kPageDrawerActiveColumn) {
        if (setValue) return errDataBrowserPropertyNotSupported;
        char number[16];
        // The number is padded to five places, so page index 0 shows as four spaces and a 1.
        std::snprintf(number, sizeof number, "%5d", page + 1);
        CFStringRef s = Text(number);
        SetDataBrowserItemDataText(itemData, s);
        if (s) CFRelease(s);
        const bool active = drawer->parentWindow && drawer->parentWindow->GetActivePage() == page;
        if (TheGlobalApplicationClass) {
            const int icon = active ? kActivePageIcon : kOtherPageIcon;
            SetDataBrowserItemDataIcon(itemData, TheGlobalApplicationClass->GetIconRef(icon));
        }
        return noErr;
    }
    if (property == kPageDrawerNameColumn) {
        if (setValue) {
            CFStringRef given = nullptr;
            if (GetDataBrowserItemDataText(itemData, &given) != noErr || !given)
                return errDataBrowserInvalidPropertyData;
            std::string text = PlatformCFStringUTF8(given);
            // The string taken from the item data is ours to release, and the name has been copied
            // into text by then.
            CFRelease(given);
            text.resize(UTF8CutLength(text, 1023));
            return pages->ChangeTextAbsolutePos(page, text.c_str()) ? OSStatus{noErr}
                                                                    : OSStatus{errDataBrowserInvalidPropertyData};
        }
        const char* name = pages->GetPointerToTextAbsolutePos(page);
        // The substitute is only shown, never stored: a page with an empty name keeps it empty.
        CFStringRef s = Text(name && *name ? name : "Page Name");
        SetDataBrowserItemDataText(itemData, s);
        if (s) CFRelease(s);
        return noErr;
    }
    if (property == kDataBrowserItemIsEditableProperty) {
        // The editable flag of the column is not enough for editing; the list also asks about the
        // single item, and each valid row answers yes.
        SetDataBrowserItemDataBooleanValue(itemData, true);
        return noErr;
    }
    return errDataBrowserPropertyNotSupported;
}

Boolean ViewerPageDrawerWindow::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                                 DataBrowserPropertyID)
{
    return one < two;
}

void ViewerPageDrawerWindow::MyItemNotification(ControlRef browser, DataBrowserItemID item,
                                                DataBrowserItemNotification message)
{
    ViewerPageDrawerWindow* drawer = DrawerOfControl(browser);
    if (drawer && message == kDataBrowserItemDoubleClicked) drawer->DoubleClickOnRow(item);
}

Boolean ViewerPageDrawerWindow::MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item,
                                              DragItemRef* itemRef)
{
    return DrawerOfControl(browser) ? AddRowDragItem(drag, item, itemRef) : false;
}

Boolean ViewerPageDrawerWindow::MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    ViewerPageDrawerWindow* drawer = DrawerOfControl(browser);
    int cursor = kThemeArrowCursor;
    const Boolean accepted = drawer ? AcceptRowDrop(drag, item, drawer->PageCount(), &cursor) : false;
    // The cursor changes only for an accepted drop, so a refused one leaves it as it was.
    if (accepted) SetThemeCursor(static_cast<ThemeCursor>(cursor));
    return accepted;
}

Boolean ViewerPageDrawerWindow::MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    ViewerPageDrawerWindow* drawer = DrawerOfControl(browser);
    // The drop is tested again at release, this time without a cursor to choose. The target row is
    // an item ID, while the collected rows are page indexes, hence the - 1 below.
    if (!drawer || !AcceptRowDrop(drag, item, drawer->PageCount(), nullptr)) return false;
    std::vector<int32_t> rows;
    if (!CollectDraggedRows(drag, drawer->PageCount(), &rows)) return false;
    return drawer->MovePagesOntoRow(rows, static_cast<int32_t>(item) - 1) ? true : false;
}

// ---- clicks and keys ----------------------------------------------------------------------------

void ViewerPageDrawerWindow::NewHandleClick(ControlRef control)
{
    if (!control) return;
    if (control == createButton) {
        CreateNewPageFromButton();
        return;
    }
    if (control != pageList) return;
    // GetMouse answers in the coordinates of the current port, and the cell bounds are in this
    // window's, so the port must be set first.
    PortScope port(windowPort);
    Point where = {0, 0};
    GetMouse(&where);
    const int32_t n = PageCount();
    for (int32_t k = 1; k <= n; ++k) {
        Rect cell = {0, 0, 0, 0};
        // A row with no bounds to report, such as one scrolled out of view, cannot have been
        // clicked and is passed over.
        if (GetDataBrowserItemPartBounds(pageList, static_cast<DataBrowserItemID>(k), kPageDrawerActiveColumn,
                                         kDataBrowserPropertyEnclosingPart, &cell) != noErr)
            continue;
        // Top and left belong to the cell, bottom and right do not, so a point on a shared edge
        // hits one row only.
        if (where.v >= cell.top && where.v < cell.bottom && where.h >= cell.left && where.h < cell.right) {
            ClickInActiveCell(static_cast<DataBrowserItemID>(k), static_cast<int16_t>(where.h - cell.left));
            return;
        }
    }
}

void ViewerPageDrawerWindow::CreateNewPageFromButton()
{
    if (!parentWindow) return;
    parentWindow->CreateNewPage(-1);
    UpdateYourPageList();
}

void ViewerPageDrawerWindow::ClickInActiveCell(DataBrowserItemID item, int16_t h)
{
    if (!parentWindow || !pageList || item < 1 || item > static_cast<DataBrowserItemID>(PageCount())) return;
    UInt16 width = 0;
    GetDataBrowserTableViewNamedColumnWidth(pageList, kPageDrawerActiveColumn, &width);
    // Only the left half of the cell, where the icon is, activates a page. With a width of 105 the
    // half is 52, so 0 to 51 act and 52 does not. If the width cannot be read it stays 0 and no
    // click counts.
    if (h < 0 || h >= width / 2) return;
    const long page = static_cast<long>(item) - 1;
    // Stops before the rebuild, so clicking the page that is already active leaves the selection
    // alone.
    if (page == parentWindow->GetActivePage()) return;
    MakeActiveAndShow(page);
}

void ViewerPageDrawerWindow::DoubleClickOnRow(DataBrowserItemID item)
{
    if (!parentWindow || item < 1 || item > static_cast<DataBrowserItemID>(PageCount())) return;
    // Unlike MakeActiveAndShow, this keeps the user's selection. The saved IDs still fit after the
    // rebuild because changing the active page does not reorder the pages.
    const std::vector<DataBrowserItemID> before = SelectedRows();
    parentWindow->SetActivePage(static_cast<long>(item) - 1, 1);
    UpdateYourPageList();
    SelectRows(before);
}

OSStatus ViewerPageDrawerWindow::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef,
                                                                             EventRef, unsigned long keyCode)
{
    // The not-handled answer passes the key on, so other controls and other keys keep their normal
    // behaviour.
    if (!control || control != pageList) return eventNotHandledErr;
    return HandleListKey(keyCode);
}

OSStatus ViewerPageDrawerWindow::HandleListKey(unsigned long keyCode)
{
    switch (keyCode) {
    case kHelpKey: case kHomeKey: case kPageUpKey: case kEndKey: case kPageDownKey: case kUpArrowKey:
    case kDownArrowKey: break;
    default: return eventNotHandledErr;
    }
    // From here on the answer is noErr even when nothing changes, so the list does not move its
    // own selection for these keys.
    if (!parentWindow || PageCount() < 2) return noErr;
    if (keyCode == kHelpKey) {
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
        return noErr;
    }
    const long last = PageCount() - 1;
    if (keyCode == kUpArrowKey || keyCode == kDownArrowKey) {
        const std::vector<DataBrowserItemID> rows = SelectedRows();
        // Arrows start from the topmost selected row, not the active page, and stop at the ends.
        // With rows 2 and 4 selected, down goes to page index 2 and up to 0. With nothing
        // selected, down goes to the first page and up does nothing.
        long target = -1;
        if (keyCode == kDownArrowKey) {
            const long from = rows.empty() ? -1 : static_cast<long>(rows.front()) - 1;
            if (from < last) target = from + 1;
        } else if (!rows.empty()) {
            const long from = static_cast<long>(rows.front()) - 1;
            if (from > 0) target = from - 1;
        }
        if (target >= 0) MakeActiveAndShow(target);
        return noErr;
    }
    ChangePage(keyCode, parentWindow->GetActivePage());
    return noErr;
}

// Steps from the given page and wraps around with the page keys. With three pages, page down on
// index 2 gives 0 and page up on 0 gives 2. Home on the first page and End on the last leave the
// target at -1, so nothing is rebuilt.
void ViewerPageDrawerWindow::ChangePage(unsigned long key, long index)
{
    if (!parentWindow) return;
    const long last = PageCount() - 1;
    if (last < 1) return;
    long target = -1;
    switch (key) {
    case kHomeKey: target = index == 0 ? -1 : 0; break;
    case kPageUpKey: target = index <= 0 ? last : index - 1; break;
    case kEndKey: target = index == last ? -1 : last; break;
    case kPageDownKey: target = index >= last ? 0 : index + 1; break;
    default: break;
    }
    if (target >= 0 && target != index) MakeActiveAndShow(target);
}

// ---- reordering --------------------------------------------------------------------------------

int ViewerPageDrawerWindow::MovePagesOntoRow(const std::vector<int32_t>& pages, int32_t dropRow)
{
    SearchableBxNamedObjectList* list = Pages();
    if (!list || !parentWindow || pages.empty()) return 0;
    const int32_t n = list->Howmany();
    std::vector<int32_t> order(static_cast<size_t>(n));
    // Each place in order holds the old index of the page that will stand there, starting with no
    // change. DropRowsOnRow rearranges it and reports where the moved rows begin and how many they
    // are.
    for (int32_t k = 0; k < n; ++k) order[static_cast<size_t>(k)] = k;
    int32_t first = 0;
    const int32_t moved = DropRowsOnRow(order, pages.data(), static_cast<int32_t>(pages.size()), dropRow, &first);
    if (moved <= 0) return 0;
    // Read before the list is reordered, as the search below needs the old index.
    const long active = parentWindow->GetActivePage();
    // If the list refuses the new order, the rows and the selection are left as they were.
    if (!list->ReOrderAccordingToThisIPList(order.data())) {
        SendCharMessage("@ty i");
        SysBeep(1);
        return 0;
    }
    // The active page stays active wherever the move put it.
    const auto at = std::find(order.begin(), order.end(), static_cast<int32_t>(active));
    // With the order 1, 2, 0 and old index 0 active, the new active index is 2. The list alone is
    // told, as the page is the same and only its index has changed.
    if (at != order.end()) list->SetActiveItem(static_cast<uint32_t>(at - order.begin()));
    UpdateYourPageList();
    // The moved pages stand in one run from first. With first = 1 and two moved, the rows selected
    // are 2 and 3.
    std::vector<DataBrowserItemID> selection;
    for (int32_t k = 0; k < moved; ++k) selection.push_back(static_cast<DataBrowserItemID>(first + k + 1));
    SelectRows(selection);
    return 1;
}

// ---- the trash well ------------------------------------------------------------------------------

void ViewerPageDrawerWindow::ShowTheTrashState()
{
    SearchableBxNamedObjectList* deleted = DeletedPages();
    // Updated before the test for the well, so the flag is right even if that control was not
    // made.
    trashFull = deleted && deleted->Howmany() > 0;
    if (!trashWell) return;
    IconRef icon = nullptr;
    GetIconRef(0, kSystemIconsCreator, trashFull ? kFullTrashIcon : kTrashIcon, &icon);
    ControlButtonContentInfo content = {};
    if (icon) {
        content.contentType = kControlContentIconRef;
        content.u.iconRef = icon;
    } else {
        content.contentType = kControlContentTextOnly;
        // Without the icon theme's trash the well says what it holds.
        CFStringRef title = Text(trashFull ? "Trash (full)" : "Trash");
        SetControlTitleWithCFString(trashWell, title);
        if (title) CFRelease(title);
    }
    SetBevelButtonContentInfo(trashWell, &content);
    // The icon is released only after the button has been given it.
    if (icon) ReleaseIconRef(icon);
}

OSStatus ViewerPageDrawerWindow::NewHandleControlSpecificClick(ControlRef control, EventHandlerCallRef, EventRef event)
{
    if (!control || control != trashWell) return eventNotHandledErr;
    const uint32_t kind = GetEventKind(event);
    // A tracking event carries no drag, so the parameter is read only for the other kinds. If it
    // is missing, drag stays null and TrashWellAcceptsDrag refuses it.
    DragRef drag = nullptr;
    if (kind != kEventControlTrack)
        GetEventParameter(event, kEventParamDragRef, typeDragRef, nullptr, sizeof drag, nullptr, &drag);
    switch (kind) {
    case kEventControlTrack: {
        Point where = {0, 0};
        // Global coordinates, because PopUpMenuSelect places the menu by them.
        GetGlobalMouse(&where);
        TrackTheTrashWell(where);
        return noErr;
    }
    case kEventControlDragEnter: {
        Boolean accept = TrashWellAcceptsDrag(drag);
        if (accept) SetThemeCursor(kThemeCopyArrowCursor);
        // The answer must be written back into the event: without it the control gets no later
        // drag events, and the drop never arrives.
        SetEventParameter(event, kEventParamControlWouldAcceptDrop, typeBoolean, sizeof accept, &accept);
        return noErr;
    }
    case kEventControlDragWithin: return noErr;
    case kEventControlDragLeave: SetThemeCursor(kThemeArrowCursor); return noErr;
    case kEventControlDragReceive:
        SetThemeCursor(kThemeArrowCursor);
        return ReceiveDragOnTrashWell(drag) ? noErr : eventNotHandledErr;
    default: return eventNotHandledErr;
    }
}

Boolean ViewerPageDrawerWindow::TrashWellAcceptsDrag(DragRef drag)
{
    if (!drag || !parentWindow) return false;
    std::vector<int32_t> rows;
    if (!CollectDraggedRows(drag, PageCount(), &rows)) return false;
    const auto active = static_cast<int32_t>(parentWindow->GetActivePage());
    // One active page among the rows refuses the whole drag. Rows 0 and 2 with page 2 active are
    // refused, and page 0 is not deleted either.
    return std::find(rows.begin(), rows.end(), active) == rows.end();
}

Boolean ViewerPageDrawerWindow::ReceiveDragOnTrashWell(DragRef drag)
{
    if (!TrashWellAcceptsDrag(drag)) return false;
    std::vector<int32_t> rows;
    CollectDraggedRows(drag, PageCount(), &rows);
    return DropPagesInTheTrash(rows) ? true : false;
}

// Takes its own copy of the rows because it sorts them. Gives 1 if at least one page was deleted.
int ViewerPageDrawerWindow::DropPagesInTheTrash(std::vector<int32_t> rows)
{
    if (!parentWindow || rows.empty()) return 0;
    const auto active = static_cast<int32_t>(parentWindow->GetActivePage());
    const int32_t n = PageCount();
    // All rows are checked before the first deletion, so a bad one means that nothing is deleted.
    for (int32_t r : rows)
        if (r < 0 || r >= n || r == active) return 0;
    // Each deletion shifts the pages after it, so the highest page goes first.
    std::sort(rows.begin(), rows.end());
    // A row given twice would otherwise delete the page that moved into its place. Rows 4, 1, 4
    // become 1, 4 and are deleted as 4, then 1.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    int deleted = 0;
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) deleted += parentWindow->DeletePage(*r) ? 1 : 0;
    ShowTheTrashState();
    UpdateYourPageList();
    // Deleting pages before the active one lowers its index, so the row is worked out again from
    // the parent.
    SelectTheActivePageRow();
    return deleted > 0 ? 1 : 0;
}

void ViewerPageDrawerWindow::TrackTheTrashWell(Point where)
{
    if (!parentWindow) return;
    SearchableBxNamedObjectList* deleted = DeletedPages();
    // The count is taken once and used both to build the submenus and to check the choice, so the
    // two agree.
    const int32_t count = deleted ? deleted->Howmany() : 0;
    MenuRef menu = nullptr;
    CreateNewMenu(kPageDrawerTrashMenuID, 0, &menu);
    if (!menu) return;
    MenuRef undelete = nullptr, kill = nullptr;
    if (count == 0) {
        AppendItem(menu, "The Trash Bin is Empty");
    } else {
        CreateNewMenu(kPageDrawerUndeleteMenuID, 0, &undelete);
        CreateNewMenu(kPageDrawerDeleteMenuID, 0, &kill);
        // Both submenus list the deleted pages in list order, so item k + 1 stands for deleted
        // page k.
        for (int32_t k = 0; k < count; ++k) {
            const char* name = deleted->GetPointerToTextAbsolutePos(k);
            if (undelete) AppendItem(undelete, name && *name ? name : "Page Name");
            if (kill) AppendItem(kill, name && *name ? name : "Page Name");
        }
        // The order of these three matters: the submenus are attached to items 1 and 2 below, and
        // the choice is tested against item 3.
        AppendItem(menu, "Undelete");
        AppendItem(menu, "Delete");
        AppendItem(menu, "Empty Trash");
        if (undelete) {
            InsertMenu(undelete, kInsertHierarchicalMenu);
            SetMenuItemHierarchicalMenu(menu, 1, undelete);
        }
        if (kill) {
            InsertMenu(kill, kInsertHierarchicalMenu);
            SetMenuItemHierarchicalMenu(menu, 2, kill);
        }
    }
    SetMenuFont(menu, 0, 11);
    InsertMenu(menu, kInsertHierarchicalMenu);
    const int32_t chosen = PopUpMenuSelect(menu, where.v, where.h, 0);
    // This only takes the menus out of the menu list. They are freed by DisposeMenu at the end.
    DeleteMenu(kPageDrawerTrashMenuID);
    if (undelete) DeleteMenu(kPageDrawerUndeleteMenuID);
    if (kill) DeleteMenu(kPageDrawerDeleteMenuID);
    // The upper half of the result is the ID of the menu chosen from, the lower half the item.
    // Nothing chosen gives 0 and matches none of the branches.
    const auto menuID = static_cast<short>(chosen >> 16);
    const auto item = static_cast<short>(chosen & 0xFFFF);
    if (menuID == kPageDrawerUndeleteMenuID && item >= 1 && item <= count) {
        parentWindow->UndeleteDeletedPage(item - 1);
        // Only undeleting changes the pages in the list. The other two choices touch deleted pages
        // alone and need no rebuild.
        UpdateYourPageList();
    } else if (menuID == kPageDrawerDeleteMenuID && item >= 1 && item <= count) {
        parentWindow->KillDeletedPageAndItsData(item - 1);
    } else if (menuID == kPageDrawerTrashMenuID && item == 3 && count > 0) {
        if (ShallWeProceedWithThisOperation("Emptying the trash cannot be undone. OK to continue ?", nullptr))
            parentWindow->TrashAllDeletedPages();
    }
    DisposeMenu(menu);
    if (undelete) DisposeMenu(undelete);
    if (kill) DisposeMenu(kill);
    // Each choice can change whether the trash holds anything, so the icon is set anew whatever
    // was chosen.
    ShowTheTrashState();
}
