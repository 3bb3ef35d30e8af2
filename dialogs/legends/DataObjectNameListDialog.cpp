// The legend name list: the copy of the names, the display order and its exchange with the
// opener's order list, the cells, the in-place renames and the row drags.
#include "dialogs/legends/DataObjectNameListDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/RowDrags.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>

namespace {

// An entry of the opener's list is one byte, which can name the rows 0 to 255 and no more.
constexpr int kNameListOrderSlots = 256;
constexpr size_t kNameListRenameBytes = 511;    // 510 bytes and the terminating zero
constexpr long kNameListMostRows = 1 << 20;     // beyond any legend: a count above is refused

// The opener's order list made usable for n rows: the first n bytes a permutation of
// 0 .. n - 1, else the whole list 0 .. 255. A full legend of 256 rows is checked here,
// since the shared check stops at 255 rows.
void MakeTheNameOrderUsable(unsigned char* list, long n)
{
    if (n < kNameListOrderSlots) {
        EnshureThisPointerListCanBeUsed(list, n);
        return;
    }
    // The table has a place for every value a byte can take, so no list content can index outside
    // it. In a list starting 0, 1, 1 the second 1 is found already seen, and the whole list is
    // replaced by 0 .. 255. If 256 bytes show no repeat, each value occurs exactly once.
    bool seen[kNameListOrderSlots] = {};
    bool permutation = true;
    for (int k = 0; k < kNameListOrderSlots; ++k) {
        if (seen[list[k]]) permutation = false;
        seen[list[k]] = true;
    }
    if (!permutation)
        for (int k = 0; k < kNameListOrderSlots; ++k) list[k] = static_cast<unsigned char>(k);
}

DataObjectNameListDialog* NameListDialogOf(ControlRef browser)
{
    // The browser's reference holds the dialog pointer that SetUp stored. The static callbacks get
    // only the control and find their dialog this way; a null answer makes them decline.
    return browser ? reinterpret_cast<DataObjectNameListDialog*>(GetControlReference(browser)) : nullptr;
}

} // namespace

DataObjectNameListDialog::DataObjectNameListDialog(BaseWindow* parent, char* title, char* nameColumnTitle,
                                                   SearchableBxNamedObjectList* source, long count)
    : AttributeDialogBase(kDataObjectNameListDialogID, parent, title, kChartInstanceMode)
{
    SetUp(title, nameColumnTitle, source, count);
}

// The unnamed int only selects this constructor. namesEditable has to be false before SetUp runs,
// because SetUp builds the name column's flags from it; the initializer list ensures that order.
DataObjectNameListDialog::DataObjectNameListDialog(BaseWindow* parent, char* title, char* nameColumnTitle,
                                                   SearchableBxNamedObjectList* source, long count, int)
    : AttributeDialogBase(kDataObjectNameListDialogID, parent, title, kChartInstanceMode), namesEditable(false)
{
    SetUp(title, nameColumnTitle, source, count);
}

// After GetTheEditedNameListAndGiveUpOwnership the pointer is null and the delete does nothing, so
// the list is not freed under its new owner.
DataObjectNameListDialog::~DataObjectNameListDialog() { delete names; }

Rect DataObjectNameListDialog::ListBounds()
{
    Rect port{};
    if (windowPort) GetPortBounds(windowPort, &port);
    // The list keeps 12 from the top, 10 from each side and 40 from the bottom. In a port 400 wide
    // and 300 high it runs from 10 to 390 across and from 12 to 260 down.
    return {static_cast<int16_t>(port.top + 12), static_cast<int16_t>(port.left + 10),
            static_cast<int16_t>(port.bottom - 40), static_cast<int16_t>(port.right - 10)};
}

// Every early return leaves the member list null, and the methods that use the browser outside its
// callbacks test for that.
void DataObjectNameListDialog::SetUp(char*, char* nameColumnTitle, SearchableBxNamedObjectList* source, long count)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!source) {
        SendCharMessage("@y MM89");
        return;
    }
    // The dialog works on its own copy, so renames do not reach the opener's list. The opener gets
    // them only by taking this copy over.
    names = new (std::nothrow) SearchableBxNamedObjectList();
    if (names) {
        for (int32_t k = 0; k < source->Howmany(); ++k) {
            const char* name = source->GetPointerToTextAbsolutePos(k);
            if (!name) SendCharMessage("@aaa32");
            int ok = 0;
            // A missing name is stored as an empty text and not skipped. Skipping it would shift
            // all later names against the positions that order refers to.
            if (!names->Insert(name ? name : "", &ok) || !ok) SendCharMessage("@0iyyoP12");
        }
    }
    const Rect bounds = ListBounds();
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &made) != noErr || !made) return;
    // The reference is set before the callbacks are installed, since a callback without it cannot
    // find the dialog and would answer that the property is not supported.
    SetControlReference(made, reinterpret_cast<SRefCon>(this));
    SetFrameAndFocusAndAdornmentsForDataBrowser(made, 1);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemDataOLNEW;
    callbacks.u.v1.itemCompareCallback = MyItemComparisonOLNEW;
    callbacks.u.v1.itemNotificationCallback = MyItemNotificationOLNEW;
    callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(&MyAddDragItem);
    callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(&MyAcceptDrag);
    callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(&MyReceiveDrag);
    bool ok = SetDataBrowserCallbacks(made, &callbacks) == noErr;
    auto addColumn = [&](DataBrowserPropertyID property, const char* title, bool editable, int16_t minimum,
                         int16_t maximum) {
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = property;
        column.propertyDesc.propertyType = kDataBrowserTextType;
        column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn |
                                            kDataBrowserListViewSortableColumn |
                                            (editable ? kDataBrowserPropertyIsEditable : 0u);
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = minimum;
        column.headerBtnDesc.maximumWidth = maximum;
        column.headerBtnDesc.titleOffset = 6;
        column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, title ? title : "", kCFStringEncodingUTF8);
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
        column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
        column.headerBtnDesc.btnFontStyle.just = teFlushLeft;
        const bool added = AddDataBrowserListViewColumn(made, &column, kDataBrowserListViewAppendColumn) == noErr;
        // The title string was created here and is released whether or not the column could be
        // added.
        if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
        return added;
    };
    // Each step runs only if the ones before it succeeded, so one failure leads straight to
    // disposing of the control.
    ok = ok && addColumn(kNameListNameColumn, nameColumnTitle, namesEditable, 60, 350);
    ok = ok && addColumn(kNameListOrderColumn, "Reorder", false, 60, 180);
    if (!ok) {
        DisposeControl(made);
        return;
    }
    // The names take what the order column leaves of the list's width.
    SetDataBrowserTableViewNamedColumnWidth(
        made, kNameListNameColumn, static_cast<uint16_t>(std::clamp(bounds.right - bounds.left - 100, 60, 350)));
    // The count is clamped: -5 gives 0 rows and 2,000,000 gives 1,048,576. Without the copy of the
    // names the count is 1, but no row is added to the browser.
    rowCount = static_cast<int32_t>(names ? std::clamp<long>(count, 0, kNameListMostRows) : 1);
    order.resize(static_cast<size_t>(rowCount));
    // order maps a display row to the position of its name in the copied list. It starts as the
    // identity, and a drag rearranges order, never the names.
    for (int32_t k = 0; k < rowCount; ++k) order[static_cast<size_t>(k)] = k;
    if (names && rowCount > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(rowCount));
        // Item IDs are the row number plus 1, because 0 stands for no item. An ID names a place in
        // the list and not a name: after a drag the same ID shows another name through order.
        for (int32_t k = 0; k < rowCount; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        AddDataBrowserItems(made, kDataBrowserNoItem, static_cast<ItemCount>(rowCount), ids.data(),
                            kDataBrowserItemNoProperty);
    }
    // Until the insertion succeeds the control belongs to this method, which disposes of it on
    // failure. The member is set only afterwards, so a non-null list is a browser with both
    // columns that is part of the dialog.
    if (InsertDialogItem(dialogRecord, 3, kControlDialogItem, reinterpret_cast<Handle>(made), &bounds) != noErr) {
        DisposeControl(made);
        return;
    }
    list = made;
    const DataBrowserItemID first = 1;
    if (names && rowCount > 0) SetDataBrowserSelectedItems(list, 1, &first, kDataBrowserItemsAssign);
    // A failure to take the focus is only logged; the list stays usable with the mouse.
    if (SetKeyboardFocus(platformWindow, list, kControlFocusNextPart) != noErr) SendCharMessage("failed to focus db");
}

// ---- the order list ------------------------------------------------------------------------------------

void DataObjectNameListDialog::ProvidingTheInitialSettingsForThePointerListIfPossible(unsigned char* from)
{
    if (!from || order.empty() || !OrderFitsTheOpenersList()) return;
    // The repair works in the opener's own buffer, so an unusable list is changed there as well
    // and not just in this dialog. The buffer needs room for 256 bytes, since the repair may fill
    // it to the end.
    MakeTheNameOrderUsable(from, rowCount);
    for (int32_t k = 0; k < rowCount; ++k) order[static_cast<size_t>(k)] = from[k];
}

void DataObjectNameListDialog::PatchTheSuppliedPointerListAccordingToUserReordering(unsigned char* to)
{
    // A legend longer than the list keeps the opener's order as it is.
    if (!to || order.empty() || !OrderFitsTheOpenersList()) return;
    MakeTheNameOrderUsable(to, rowCount);
    // With at most 256 rows an index is at most 255 and fits its byte. An order of 2, 0, 1 makes
    // the first three bytes 2, 0, 1: the third name comes first.
    for (int32_t k = 0; k < rowCount; ++k) to[k] = static_cast<unsigned char>(order[static_cast<size_t>(k)]);
    MakeTheNameOrderUsable(to, rowCount);
}

SearchableBxNamedObjectList* DataObjectNameListDialog::GetTheEditedNameListAndGiveUpOwnership()
{
    // The caller owns the list from here on and has to delete it. Its names are still in the
    // source's order, with any renames in place; the new order travels only through
    // PatchTheSuppliedPointerListAccordingToUserReordering. Afterwards name cells show a blank and
    // renames and drags are refused.
    SearchableBxNamedObjectList* given = names;
    names = nullptr;
    return given;
}

// ---- cells -------------------------------------------------------------------------------------------------

std::string DataObjectNameListDialog::NameCellText(DataBrowserItemID item)
{
    // The range test comes before the index item - 1, as ID 0 would otherwise wrap round to a huge
    // index. With order 2, 0, 1 item 1 shows the name at position 2.
    if (!names || item < 1 || item > static_cast<DataBrowserItemID>(rowCount)) return " ";
    const char* name = names->GetPointerToTextAbsolutePos(order[item - 1]);
    if (!name || !*name) return " ";
    // The control codes are removed in place, so this is done on a writable copy that includes the
    // terminating zero. The stored name keeps its codes.
    std::vector<char> clean(name, name + std::strlen(name) + 1);
    RemoveSubAndSupercriptEtcControlCharsFromString(clean.data());
    // A name made up of control codes alone is empty by now and is shown as a blank, like a
    // missing one.
    return clean[0] ? std::string(clean.data()) : std::string(" ");
}

std::string DataObjectNameListDialog::OrderCellText(DataBrowserItemID item)
{
    if (item < 1 || item > static_cast<DataBrowserItemID>(rowCount)) return "";
    // This is the name's original place counted from 1, not its present row. With order 2, 0, 1
    // the first row reads No:3, so the user can see where a dragged name came from.
    return "No:" + std::to_string(order[item - 1] + 1);
}

void DataObjectNameListDialog::RenameRow(DataBrowserItemID item, const char* text)
{
    if (!names || !text || item < 1 || item > static_cast<DataBrowserItemID>(rowCount)) return;
    char name[kNameListRenameBytes];
    CopyTextWithinSize(name, sizeof name, text);
    // The position goes through order, so the rename reaches the name shown in that row even after
    // drags. Longer text was cut to the buffer's 510 bytes by the copy above.
    names->ChangeTextAbsolutePos(order[item - 1], name);
}

OSStatus DataObjectNameListDialog::MyGetSetItemDataOLNEW(ControlRef browser, DataBrowserItemID item,
                                                         DataBrowserPropertyID property,
                                                         DataBrowserItemDataRef itemData, Boolean setValue)
{
    DataObjectNameListDialog* d = NameListDialogOf(browser);
    return d ? d->MyGetSetItemDataOLNEWRealThing(browser, item, property, itemData, setValue)
             : errDataBrowserPropertyNotSupported;
}

OSStatus DataObjectNameListDialog::MyGetSetItemDataOLNEWRealThing(ControlRef, DataBrowserItemID item,
                                                                  DataBrowserPropertyID property,
                                                                  DataBrowserItemDataRef itemData, Boolean setValue)
{
    if (setValue) {
        if (property != kNameListNameColumn || !namesEditable) return errDataBrowserPropertyNotSupported;
        CFStringRef text = nullptr;
        if (GetDataBrowserItemDataText(itemData, &text) != noErr || !text) {
            // Unreadable text is logged and the old name stays. The answer is still noErr, so the
            // browser does not see the edit as failed.
            SendCharMessage("@ dfdfw281");
            return noErr;
        }
        // The UTF-8 text is used before the string is released, and RenameRow first copies it into
        // its own buffer, so nothing refers to the string afterwards.
        if (const char* utf8 = PlatformCFStringUTF8(text)) RenameRow(item, utf8);
        CFRelease(text);
        return noErr;
    }
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty: return SetDataBrowserItemDataBooleanValue(itemData, true);
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(itemData, false);
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(itemData, true);
    // Editing is also answered row by row, and it has to agree with the flag the name column was
    // created with.
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(itemData, namesEditable);
    case kNameListNameColumn:
    case kNameListOrderColumn: {
        // Both texts are worked out afresh from order at each request. A changed order therefore
        // needs only a redraw of the cells, with no second copy to keep in step.
        const std::string cell = property == kNameListNameColumn ? NameCellText(item) : OrderCellText(item);
        CFStringRef text = CFStringCreateWithCString(nullptr, cell.c_str(), kCFStringEncodingUTF8);
        if (!text) return errDataBrowserPropertyNotSupported;
        const OSStatus status = SetDataBrowserItemDataText(itemData, text);
        CFRelease(text);
        return status;
    }
    default: return errDataBrowserPropertyNotSupported;
    }
}

Boolean DataObjectNameListDialog::MyItemComparisonOLNEW(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                                        DataBrowserPropertyID)
{
    // Rows compare by ID whichever column is asked about, so item 2 comes before item 10. Sorting
    // by the names would show the rows in an order that order does not describe.
    return one < two;
}

// ---- row drags ---------------------------------------------------------------------------------------------

Boolean DataObjectNameListDialog::MyAddDragItem(ControlRef browser, DragRef drag, DataBrowserItemID item,
                                                DragItemRef* itemRef)
{
    return NameListDialogOf(browser) ? AddRowDragItem(drag, item, itemRef) : false;
}

Boolean DataObjectNameListDialog::MyAcceptDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    DataObjectNameListDialog* d = NameListDialogOf(browser);
    return d ? d->MyAcceptDragRealThing(browser, drag, item) : false;
}

Boolean DataObjectNameListDialog::MyReceiveDrag(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    DataObjectNameListDialog* d = NameListDialogOf(browser);
    return d ? d->MyReceiveDragRealThing(browser, drag, item) : false;
}

Boolean DataObjectNameListDialog::MyAcceptDragRealThing(ControlRef, DragRef drag, DataBrowserItemID item)
{
    // A drop is refused when the names have been handed over, or when the order could not be
    // written back into the opener's byte list.
    if (!names || !OrderFitsTheOpenersList()) return false;
    int cursor = 0;
    const Boolean taken = AcceptRowDrop(drag, item, rowCount, &cursor);
    if (taken) SetThemeCursor(static_cast<ThemeCursor>(cursor));
    return taken;
}

Boolean DataObjectNameListDialog::MyReceiveDragRealThing(ControlRef browser, DragRef drag, DataBrowserItemID item)
{
    // The flag is cleared first, so a drop refused below leaves no redraw pending for HandleClick.
    moved = false;
    if (!names || !OrderFitsTheOpenersList()) return false;
    int32_t first = 0;
    // The drop rearranges order itself and reports how many rows moved and where the first one
    // landed. Zero or less means that nothing moved.
    const int32_t n = ReceiveRowDrop(drag, item, order, &first);
    if (n <= 0) return false;
    std::vector<DataBrowserItemID> rows;
    // The selection follows the moved names to their new places: three rows landing at row 2,
    // counted from 0, select the IDs 3, 4 and 5.
    for (int32_t k = 0; k < n; ++k) rows.push_back(static_cast<DataBrowserItemID>(first + k + 1));
    SetDataBrowserSelectedItems(browser, static_cast<ItemCount>(rows.size()), rows.data(), kDataBrowserItemsAssign);
    moved = true;
    return true;
}

// ---- clicks and size ---------------------------------------------------------------------------------------

void DataObjectNameListDialog::HandleClick(EventRecord& event)
{
    AttributeDialogBase::HandleClick(event);
    // The base class handles the click first, and a drop made during it has set moved by the time
    // it returns. The record is tested again because the click may have closed the dialog.
    if (!dialogRecord || !moved || !list) return;
    // The IDs did not change in the drag, so the browser cannot tell that the cells now have other
    // texts; it has to be told to fetch them all again.
    UpdateAllItemsInTheRootContainerOfThisDataBrowser(list);
    moved = false;
}

void DataObjectNameListDialog::Resize(short width, short height)
{
    // The base class resizes first, because ListBounds works from the port's size; asked earlier,
    // it would give the list its old bounds.
    AttributeDialogBase::Resize(width, height);
    if (!list || !windowPort) return;
    const Rect bounds = ListBounds();
    SetControlBounds(list, &bounds);
}
