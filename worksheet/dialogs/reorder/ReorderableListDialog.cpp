#include "worksheet/dialogs/reorder/ReorderableListDialog.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/RowReorder.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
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

std::string ReorderListRowText(long row, const char* name)
{
    char number[24];
    std::snprintf(number, sizeof number, "%3ld: ", row);
    std::string clean = name ? name : "";
    if (!clean.empty()) {
        std::vector<char> buffer(clean.begin(), clean.end());
        buffer.push_back('\0');
        RemoveSubAndSupercriptEtcControlCharsFromString(buffer.data());
        clean = buffer.data();
    }
    return number + clean;
}

ReorderableListDialog::ReorderableListDialog(short dialogID, BaseWindow* parent, const char* title, short listAfter,
                                             short slider, Point minimum)
    : DialogFrame(dialogID, parent, title, 1), listItem(static_cast<short>(listAfter + 1)), sliderItem(slider)
{
    if (!platformWindow) return;
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    if (sliderItem) InstallTranslucencySlider(sliderItem);
}

ReorderableListDialog::~ReorderableListDialog() = default;

int ReorderableListDialog::BuildTheList(SearchableBxNamedObjectList* shown, const Rect& bounds,
                                        const std::vector<ListColumn>& columns, int fontKind)
{
    if (!shown || list || !dialogRecord) return 0;
    PortScope portScope(windowPort);
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &made) != noErr || !made) return 0;
    MakeControlASmallVersion(made);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->SetControlFont(made, fontKind);
    SetFrameAndFocusAndAdornmentsForDataBrowser(made, 1);
    SetControlReference(made, reinterpret_cast<SRefCon>(this));
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemData;
    callbacks.u.v1.itemCompareCallback = MyItemComparison;
    callbacks.u.v1.itemNotificationCallback = MyItemNotification;
    bool ok = SetDataBrowserCallbacks(made, &callbacks) == noErr;
    for (const ListColumn& c : columns) {
        if (!ok) break;
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = c.property;
        column.propertyDesc.propertyType = kDataBrowserTextType;
        column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn |
                                            kDataBrowserListViewSortableColumn;
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = c.minimumWidth;
        column.headerBtnDesc.maximumWidth = c.maximumWidth;
        column.headerBtnDesc.titleOffset = c.titleOffset;
        column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, c.title, kCFStringEncodingUTF8);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        ok = AddDataBrowserListViewColumn(made, &column, kDataBrowserListViewAppendColumn) == noErr;
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    }
    if (ok) {
        SetDataBrowserListViewDisclosureColumn(made, kReorderNameColumn, false);
        SetDataBrowserSortOrder(made, kDataBrowserOrderIncreasing);
    }
    const int32_t n = shown->Howmany();
    std::vector<int32_t> identity(static_cast<size_t>(std::max<int32_t>(n, 0)));
    for (int32_t k = 0; k < n; ++k) identity[static_cast<size_t>(k)] = k;
    names = shown;
    order = std::move(identity);
    if (ok && n > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        ok = AddDataBrowserItems(made, kDataBrowserNoItem, static_cast<ItemCount>(n), ids.data(), kDataBrowserItemNoProperty) == noErr;
    }
    if (ok) ok = InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(listItem - 1), kControlDialogItem,
                                  reinterpret_cast<Handle>(made), &bounds) == noErr;
    if (!ok) {
        DisposeControl(made);
        names = nullptr;
        order.clear();
        return 0;
    }
    list = made;
    SetKeyboardFocus(platformWindow, list, kControlFocusNextPart);
    SetDataBrowserSortProperty(list, kReorderNameColumn);
    return 1;
}

// ---- the rows ---------------------------------------------------------------------------------

OSStatus ReorderableListDialog::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                 DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                 Boolean setValue)
{
    auto* dialog = browser ? reinterpret_cast<ReorderableListDialog*>(GetControlReference(browser)) : nullptr;
    return dialog ? dialog->GetSetItemDataRealThing(item, property, itemData, setValue) : errDataBrowserPropertyNotSupported;
}

OSStatus ReorderableListDialog::GetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                                        DataBrowserItemDataRef itemData, Boolean setValue)
{
    if (setValue) return errDataBrowserPropertyNotSupported;
    switch (property) {
        case kDataBrowserItemIsActiveProperty:
        case kDataBrowserItemIsSelectableProperty:
        case kDataBrowserContainerIsSortableProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, true);
        case kDataBrowserItemIsEditableProperty:
        case kDataBrowserItemIsContainerProperty:
            return SetDataBrowserItemDataBooleanValue(itemData, false);
        default: break;
    }
    if (item < 1 || item > order.size() || !names) return errDataBrowserPropertyNotSupported;
    const int32_t entry = order[item - 1];
    std::string text;
    if (property == kReorderNameColumn)
        text = ReorderListRowText(static_cast<long>(item), names->GetPointerToTextAbsolutePos(entry));
    else
        text = ColumnText(property, entry);
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) return errDataBrowserPropertyNotSupported;
    const OSStatus status = SetDataBrowserItemDataText(itemData, s);
    CFRelease(s);
    return status;
}

Boolean ReorderableListDialog::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                                DataBrowserPropertyID)
{
    // The visible order is always the row order.
    return one < two;
}

void ReorderableListDialog::MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

void ReorderableListDialog::RefreshTheRows()
{
    if (list) UpdateAllItemsInTheRootContainerOfThisDataBrowser(list);
}

int32_t* ReorderableListDialog::GetPointerToTheLongListWithTheNewOrder()
{
    if (!names) return nullptr;
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] != static_cast<int32_t>(k)) return order.data();
    return nullptr;
}

int ReorderableListDialog::ReceiveDroppedRows(const int32_t* rows, int32_t count, int32_t dropRow)
{
    refreshRows = false;
    if (order.empty()) return 0;
    int32_t first = 0;
    const int32_t moved =
        MoveDraggedRowsOntoRow(order.data(), static_cast<int32_t>(order.size()), rows, count, dropRow, &first);
    if (moved <= 0) return 0;
    std::vector<int32_t> selection(static_cast<size_t>(moved));
    for (int32_t k = 0; k < moved; ++k) selection[static_cast<size_t>(k)] = first + k;
    if (list) SetDataBrowserSelectionsFromLongList(list, selection.data(), moved);
    refreshRows = true;
    return 1;
}

void ReorderableListDialog::ReverseTheOrder()
{
    std::reverse(order.begin(), order.end());
    refreshRows = true;
}

// ---- events -----------------------------------------------------------------------------------

void ReorderableListDialog::HandleItemHit(short item)
{
    if (item == 3 && !ReverseIsForwarded()) {
        ReverseTheOrder();
        return;
    }
    BaseDialog::HandleItemHit(item);
}

void ReorderableListDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    refreshRows = false;
    if (sliderItem) {
        HandleClickWithTranslucencySlider(event, sliderItem);
    } else {
        DialogFrame::HandleClick(event);
    }
    if (dialogRecord && refreshRows) {
        RefreshTheRows();
        refreshRows = false;
    }
}

void ReorderableListDialog::AdjustMenus()
{
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetFileMenuAndEditMenuID(&file, &edit);
    if (MenuRef menu = GetMenuHandle(edit)) DisableMenuItem(menu, 0);
}

void ReorderableListDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!list || !windowPort) return;
    {
        PortScope portScope(windowPort);
        Point mouse;
        GetMouse(&mouse);
        Rect bounds;
        GetPortBounds(windowPort, &bounds);
        if (!PtInRect(mouse, &bounds)) return;
    }
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || focus != list) return;
    ScrollTheDataBrowser(list, delta, 0);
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
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    ClearKeyboardFocus(platformWindow);
    LayOutForSize(bounds.right - bounds.left, bounds.bottom - bounds.top);
    if (focus) SetKeyboardFocus(platformWindow, focus, kControlFocusNextPart);
    InvalWindowRect(platformWindow, &bounds);
}

Rect ReorderableListDialog::ItemBounds(short item)
{
    Rect r = {0, 0, 0, 0};
    if (dialogRecord) UDialogUtils::GetItemRect(dialogRecord, item, &r);
    return r;
}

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

void ReorderableListDialog::SizeItem(short item, int width, int height)
{
    if (dialogRecord && UDialogUtils::GetItemControlHandle(dialogRecord, item))
        SizeDialogItem(dialogRecord, static_cast<DialogItemIndex>(item), static_cast<SInt16>(std::max(width, 0)),
                       static_cast<SInt16>(std::max(height, 0)));
}
