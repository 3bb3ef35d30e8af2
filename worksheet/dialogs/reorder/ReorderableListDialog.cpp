/*
 * Shows names as numbered rows that can be dragged or reversed, and keeps the result as a
 * permutation. `order` holds for each row the position of its entry in `names`; the row IDs stay 1
 * to n, so a reordering changes only `order` and then redraws the cells, which ListCellText fills
 * through it. Drops arrive in the static callbacks, which find the dialog through the list
 * control. A change sets `refreshRows`, and the redraw waits until HandleClick is done, or follows
 * the drop directly when no click is being handled. BuildTheList has to succeed before any of this
 * works.
 */
#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/RowReorder.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/RowDrags.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdio>

// Row 7 with the name "Dose" gives "  7: Dose". The number is padded to three places so that names
// line up; from 1000 on it simply takes more room.
std::string ReorderListRowText(long row, const char* name)
{
    char number[24];
    std::snprintf(number, sizeof number, "%3ld: ", row);
    std::string clean = name ? name : "";
    if (!clean.empty()) {
        // The control characters are removed in place, which needs a writable buffer with its own
        // terminator. Assigning from the pointer then cuts the string at its new end.
        std::vector<char> buffer(clean.begin(), clean.end());
        buffer.push_back('\0');
        RemoveSubAndSupercriptEtcControlCharsFromString(buffer.data());
        clean = buffer.data();
    }
    return number + clean;
}

// The list goes in right after `listAfter`, so its item number is one higher. A slider number of 0
// means the dialog has none.
ReorderableListDialog::ReorderableListDialog(short dialogID, BaseWindow* parent, const char* title, short listAfter,
                                             short slider, Point minimum, int sheet)
    : DialogFrame(dialogID, parent, title, sheet), listItem(static_cast<short>(listAfter + 1)), sliderItem(slider)
{
    if (!platformWindow) return;
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    if (sliderItem) InstallTranslucencySlider(sliderItem);
}

ReorderableListDialog::~ReorderableListDialog() = default;

// Succeeds once. `list` is set only when everything has worked, so the methods that test it never
// meet a half-built list; on failure the control, names and order are all dropped.
int ReorderableListDialog::BuildTheList(SearchableBxNamedObjectList* shown, const Rect& bounds,
                                        const std::vector<ListColumn>& columns, int fontKind)
{
    if (!shown || list || !dialogRecord) return 0;
    PortScope portScope(windowPort);
    ControlRef made = MakeDialogList(bounds, fontKind);
    if (!made) return 0;
    DataBrowserCallbacks callbacks;
    // The present callbacks are read first and only the three drag entries replaced, so the others
    // stay in force.
    bool ok = GetDataBrowserCallbacks(made, &callbacks) == noErr;
    callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(&MyAddDragItem);
    callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(&MyAcceptDrag);
    callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(&MyReceiveDrag);
    ok = ok && SetDataBrowserCallbacks(made, &callbacks) == noErr;
    for (const ListColumn& c : columns) ok = ok && AddDialogListColumn(made, c);
    if (ok) {
        SetDataBrowserListViewDisclosureColumn(made, kReorderNameColumn, false);
        SetDataBrowserSortOrder(made, kDataBrowserOrderIncreasing);
    }
    const int32_t n = shown->Howmany();
    std::vector<int32_t> identity(static_cast<size_t>(std::max<int32_t>(n, 0)));
    for (int32_t k = 0; k < n; ++k) identity[static_cast<size_t>(k)] = k;
    // Names and order come before the rows, because ListCellText refuses a row it can't find in
    // them.
    ShowTheNames(shown);
    order = std::move(identity);
    ok = ok && AddDialogListRows(made, n);
    // Inserting after item listItem - 1 is what gives the list its number; LayOutForSize addresses
    // it by that.
    if (ok) ok = InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(listItem - 1), kControlDialogItem,
                                  reinterpret_cast<Handle>(made), &bounds) == noErr;
    if (!ok) {
        DisposeControl(made);
        names.clear();
        order.clear();
        return 0;
    }
    list = made;
    SetKeyboardFocus(platformWindow, list, kControlFocusNextPart);
    SetDataBrowserSortProperty(list, kReorderNameColumn);
    return 1;
}

// ---- the rows ---------------------------------------------------------------------------------

bool ReorderableListDialog::ListCellText(ControlRef, DataBrowserItemID item, DataBrowserPropertyID property,
                                         std::string* text)
{
    // IDs count from 1. With the order 2, 0, 1 the first row shows names[2] but carries the number
    // 1: the number tells the place in the list, not the entry.
    if (item < 1 || item > order.size()) return false;
    const int32_t entry = order[item - 1];
    if (entry < 0 || static_cast<size_t>(entry) >= names.size()) return false;
    if (property == kReorderNameColumn)
        *text = ReorderListRowText(static_cast<long>(item), names[static_cast<size_t>(entry)].c_str());
    else
        *text = ColumnText(property, entry);
    return true;
}

// ---- the row drag -----------------------------------------------------------------------------

namespace {
// The control's reference is taken as the dialog without any check of its type, so it must hold a
// pointer to exactly this class.
ReorderableListDialog* DialogOfList(ControlRef browser)
{
    return browser ? reinterpret_cast<ReorderableListDialog*>(GetControlReference(browser)) : nullptr;
}
} // namespace

Boolean ReorderableListDialog::MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item,
                                             DragItemRef* itemRef)
{
    return DialogOfList(browser) ? AddRowDragItem(drag, item, itemRef) : false;
}

Boolean ReorderableListDialog::MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    ReorderableListDialog* dialog = DialogOfList(browser);
    return dialog ? AcceptRowDrop(drag, item, dialog->GetLengthOfPointerArray(), nullptr) : false;
}

Boolean ReorderableListDialog::MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    ReorderableListDialog* dialog = DialogOfList(browser);
    return dialog ? dialog->MyReceiveDragRealThing(drag, item) : false;
}

Boolean ReorderableListDialog::MyReceiveDragRealThing(DragRef drag, DataBrowserItemID item)
{
    // A request left from earlier must not cause a redraw if this drop is refused. Only drags that
    // began in the same window count, and a drop on no row is turned down.
    refreshRows = false;
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    std::vector<int32_t> rows;
    if (item == kDataBrowserNoItem || !CollectDraggedRows(drag, GetLengthOfPointerArray(), &rows)) return false;
    // Converts the ID to a row counted from 0: item 4 is row 3.
    ReceiveDroppedRows(rows.data(), static_cast<int32_t>(rows.size()), static_cast<int32_t>(item) - 1);
    // During a click the redraw is left to HandleClick, which does it after the click has been
    // handled.
    if (refreshRows && !inClick) {
        RefreshTheRows();
        refreshRows = false;
    }
    return true;
}

// Copies the texts, so later drawing doesn't depend on the caller's list. A null name is kept as
// an empty one, or all entries after it would move up.
void ReorderableListDialog::ShowTheNames(SearchableBxNamedObjectList* shown)
{
    names.clear();
    const int32_t n = shown ? shown->Howmany() : 0;
    for (int32_t k = 0; k < n; ++k) {
        const char* name = shown->GetPointerToTextAbsolutePos(k);
        names.emplace_back(name ? name : "");
    }
}

void ReorderableListDialog::RefreshTheRows()
{
    if (list) UpdateAllItemsInTheRootContainerOfThisDataBrowser(list);
}

// Null means that there is no list or that the order is unchanged, also when rows were moved and
// put back. Otherwise entry k of the result is the original position of what now stands in row k.
// The array remains the dialog's.
int32_t* ReorderableListDialog::GetPointerToTheLongListWithTheNewOrder()
{
    if (!list) return nullptr;
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != static_cast<int32_t>(k)) return order.data();
    return nullptr;
}

int ReorderableListDialog::ReceiveDroppedRows(const int32_t* rows, int32_t count, int32_t dropRow)
{
    refreshRows = false;
    if (order.empty()) return 0;
    int32_t first = 0;
    const int32_t moved = DropRowsOnRow(order, rows, count, dropRow, &first);
    if (moved <= 0) return 0;
    // The moved entries stay selected wherever the dialog's own order rule puts them.
    std::vector<char> movedEntry(order.size(), 0);
    // Marked by entry and not by row, as OrderChanged may rearrange the rows. If the drop gives 2,
    // 0, 1 with entry 2 moved, and the rule sorts back to 0, 1, 2, the selection follows entry 2
    // to row 2.
    for (int32_t k = first; k < first + moved; ++k) movedEntry[static_cast<size_t>(order[static_cast<size_t>(k)])] = 1;
    OrderChanged();
    std::vector<int32_t> selection;
    for (size_t row = 0; row < order.size(); ++row)
        if (movedEntry[static_cast<size_t>(order[row])]) selection.push_back(static_cast<int32_t>(row));
    if (list) SetDataBrowserSelectionsFromLongList(list, selection.data(), static_cast<int32_t>(selection.size()));
    refreshRows = true;
    return 1;
}

// Asks for the redraw without doing it; HandleClick carries it out at the end of the click.
void ReorderableListDialog::ReverseTheOrder()
{
    std::reverse(order.begin(), order.end());
    OrderChanged();
    refreshRows = true;
}

// ---- events -----------------------------------------------------------------------------------

void ReorderableListDialog::HandleItemHit(short item)
{
    // When ReverseIsForwarded says so, item 3 goes to the base class like the other items and the
    // order is left alone.
    if (item == 3 && !ReverseIsForwarded()) {
        ReverseTheOrder();
        return;
    }
    BaseDialog::HandleItemHit(item);
}

void ReorderableListDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    // Cleared before and checked after the click, so only a change made during it causes a redraw.
    // dialogRecord is tested a second time because handling the click may have taken it away.
    refreshRows = false;
    inClick = true;
    if (sliderItem) {
        HandleClickWithTranslucencySlider(event, sliderItem);
    } else {
        DialogFrame::HandleClick(event);
    }
    inClick = false;
    if (dialogRecord && refreshRows) {
        RefreshTheRows();
        refreshRows = false;
    }
}

void ReorderableListDialog::AdjustMenus()
{
    // 130 is used for the edit menu when there is no application object to ask. Item 0 stands for
    // the menu as a whole.
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    if (MenuRef menu = GetMenuHandle(edit)) DisableMenuItem(menu, 0);
}

void ReorderableListDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollListWithTheWheel(list, delta);
}

void ReorderableListDialog::RespondToLiveResize(EventRef)
{
    LayOutForTheWindowSize();
}

void ReorderableListDialog::LayOutForTheWindowSize()
{
    if (!platformWindow) return;
    Rect bounds;
    GetWindowPortBounds(platformWindow, &bounds);
    // The focus is taken away while the items move and given back afterwards; if no control had
    // it, none gets it.
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    ClearKeyboardFocus(platformWindow);
    LayOutForSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
    if (focus) SetKeyboardFocus(platformWindow, focus, kControlFocusNextPart);
    InvalWindowRect(platformWindow, &bounds);
}

// The result also tells whether the item exists: a missing one is logged and gives false, which
// callers use to stop their layout.
bool ReorderableListDialog::PlaceItem(short item, int h, int v)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!c) {
        SendCharMessage("@ 4 7 2222 4 99");
        return false;
    }
    MoveDialogItem(dialogRecord, static_cast<DialogItemIndex>(item), static_cast<SInt16>(h), static_cast<SInt16>(v));
    return true;
}

bool ReorderableListDialog::HasItems(std::initializer_list<short> items)
{
    // For a missing item PlaceItem is called only for its log message and its false; without a
    // control it moves nothing.
    for (short item : items)
        if (!dialogRecord || !UDialogUtils::GetItemControlHandle(dialogRecord, item)) return PlaceItem(item, 0, 0);
    return true;
}

void ReorderableListDialog::SizeItem(short item, int width, int height)
{
    // Missing items are skipped silently. Negative sizes become 0: in a window 100 high, a list
    // with top 68 and a margin of 63 would otherwise get -31.
    if (dialogRecord && UDialogUtils::GetItemControlHandle(dialogRecord, item))
        SizeDialogItem(dialogRecord, static_cast<DialogItemIndex>(item), static_cast<SInt16>(std::max(width, 0)),
                       static_cast<SInt16>(std::max(height, 0)));
}
