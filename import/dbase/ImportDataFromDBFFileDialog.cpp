/*
 * Shows the records of a dBase table in a sortable list and hands the selected ones to the
 * application for import. The constructor builds columns and rows once; the cell texts are fetched
 * on demand by the list's callbacks, which find the dialog through the control's reference value.
 * Rows are known by record number + 1 and columns by 1024 + field number, and every callback
 * relies on that mapping. The current encoding is shared by display, sorting and import, so
 * changing it refreshes the list. Resizing always works from the geometry recorded at
 * construction.
 */
#include "import/dbase/ImportDataFromDBFFileDialog.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "import/dbase/TableValueText.h"
#include "import/session/PopUpTexts.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <vector>

namespace {
constexpr short kEncodingMenu = 2112;
// Used twice: as the limit given to the window and as the clamp in Resize, which is also reached
// with sizes set by code.
constexpr int16_t kMinimumWidth = 800, kMinimumHeight = 400;
} // namespace

// Takes ownership of the reader. Each early return leaves the list null or the counts at 0, and
// the other methods test for that before they touch the list or the reader.
ImportDataFromDBFFileDialog::ImportDataFromDBFFileDialog(BaseWindow* parent, char* title, dBaseReader* given)
    : DialogFrame(kdBasePickerDialog, parent, title, parent ? 1 : 0), reader(given)
{
    if (!platformWindow || !dialogRecord) return;
    PortScope portScope(windowPort);
    SetDialogDefaultItem(dialogRecord, kBack);
    // Nothing is selected yet; EnableImport switches the button on once a row is.
    EnableItem(kImport, false);
    // The table belongs to the dialog from here on and is freed in the destructor. Its count
    // bounds the menu entries accepted by SetEncodingFromItems.
    encodingTable = FillPopUpWithEncodings(dialogRecord, kEncoding, kEncodingMenu, &encodingCount);
    // A Point holds the vertical value first, hence height before width.
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    // Without a reader both counts are 0, so no loop over records or fields ever dereferences it.
    recordCount = reader ? reader->GetNumberOfRecords() : 0;
    fieldCount = reader ? reader->GetNumberOfFields() : 0;
    // Layout computes every position from these opening rectangles and not from the last layout,
    // so rounding does not add up over many resizes.
    GetWindowBounds(platformWindow, kWindowContentRgn, &initialWindow);
    initialBack = ItemBounds(kBack);
    initialImport = ItemBounds(kImport);
    // The list spans the full width from the top edge down to 8 pixels above Back: with Back at
    // 360 it ends at 352.
    initialList = {0, 0, static_cast<int16_t>(initialBack.top - 8),
                   static_cast<int16_t>(initialWindow.right - initialWindow.left)};

    list = MakeDialogList(initialList, 8);
    if (!list) return;
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemDataVList;
    callbacks.u.v1.itemCompareCallback = MyItemComparisonVList;
    callbacks.u.v1.itemNotificationCallback = MyItemNotificationVList;
    // From here each step runs only if the ones before it succeeded, and a single check at the end
    // reports the failure.
    bool ok = SetDataBrowserCallbacks(list, &callbacks) == noErr;
    for (long f = 0; ok && f < fieldCount; ++f) {
        // Field names are shown as Mac Roman text: a table's names are plain 8-bit bytes.
        const char* name = reader->GetFieldName(f);
        std::string title = ConvertTableText(name ? name : "", 1, 0);
        // The column borrows the title's characters, so the string has to live until the column
        // has been added.
        ListColumn column{static_cast<DataBrowserPropertyID>(kFirstFieldColumn + f), title.c_str(), 100, 150, 0};
        ok = AddDialogListColumn(list, column);
    }
    // Deleted records stay in the reader (positions keep their meaning) but are not offered.
    std::vector<DataBrowserItemID> live;
    // Item numbers start at 1 because 0 is kDataBrowserNoItem. With records 0 to 3 and record 1
    // deleted, the items are 1, 3 and 4.
    for (long r = 0; r < recordCount; ++r)
        if (!reader->IsRecordDeleted(r)) live.push_back(static_cast<DataBrowserItemID>(r + 1));
    // A table without live records is no failure: the list just stays empty.
    if (ok && !live.empty())
        ok = AddDataBrowserItems(list, kDataBrowserNoItem, static_cast<ItemCount>(live.size()), live.data(),
                                 kDataBrowserItemNoProperty) == noErr;
    ok = ok && ::SetDataBrowserSelectionFlags(list, kDataBrowserDragSelect | kDataBrowserCmdTogglesSelection) == noErr;
    // Appended after the dialog's existing items, which makes the list the item 5 that
    // HandleItemHit deals with.
    ok = ok && ::InsertDialogItem(dialogRecord, CountDITL(dialogRecord), kControlDialogItem,
                                reinterpret_cast<Handle>(list), &initialList) == noErr;
    if (!ok) {
        SendCharMessage("@ dbf picker list");
        return;
    }
    SetKeyboardFocus(platformWindow, list, kControlFocusNextPart);
    // Sorting needs a column, so a table without fields is left unsorted.
    if (fieldCount > 0) {
        SetDataBrowserSortProperty(list, kFirstFieldColumn);
        SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    }
}

// Only the encoding table needs freeing by hand; the reader goes with its unique_ptr.
ImportDataFromDBFFileDialog::~ImportDataFromDBFFileDialog() { delete[] encodingTable; }

// Record and field count from 0. Conversion is asked for unless the encoding is UTF-8, and a value
// that cannot be read gives an empty text.
std::string ImportDataFromDBFFileDialog::CellText(long record, long field)
{
    TableValue value;
    if (!GetTableValue(reader.get(), record, field, encoding != kTableTextUTF8, encoding, &value)) return {};
    return value.text;
}

// Supplies row properties and cell texts to the list. Requests to store a value are refused, so
// the table is read-only here.
OSStatus ImportDataFromDBFFileDialog::MyGetSetItemDataVList(ControlRef browser, DataBrowserItemID item,
                                                            DataBrowserPropertyID property,
                                                            DataBrowserItemDataRef itemData, Boolean setValue)
{
    auto* self = browser ? reinterpret_cast<ImportDataFromDBFFileDialog*>(GetControlReference(browser)) : nullptr;
    if (!self || setValue) return errDataBrowserPropertyNotSupported;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(itemData, true);
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(itemData, false);
    default: break;
    }
    // Numbers below 1024 are not field columns; without this test the subtraction below would give
    // a wrong field.
    if (property < kFirstFieldColumn) return errDataBrowserPropertyNotSupported;
    // Undoes the numbering of the constructor: item 5 with property 1026 is record 4, field 2.
    const std::string text = self->CellText(static_cast<long>(item) - 1, static_cast<long>(property - kFirstFieldColumn));
    // Text shown unconverted may hold bytes that are not valid UTF-8, for which no string is
    // created. Mac Roman assigns a character to every byte, so the second attempt still shows
    // something.
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingMacRoman);
    if (!s) return noErr;
    const OSStatus status = SetDataBrowserItemDataText(itemData, s);
    // The string was created here, so this reference has to be released after it has been handed
    // over.
    CFRelease(s);
    return status;
}

// Answers whether the first row sorts before the second. Where the values cannot be compared, the
// record order decides.
Boolean ImportDataFromDBFFileDialog::MyItemComparisonVList(ControlRef browser, DataBrowserItemID one,
                                                           DataBrowserItemID two, DataBrowserPropertyID property)
{
    auto* self = browser ? reinterpret_cast<ImportDataFromDBFFileDialog*>(GetControlReference(browser)) : nullptr;
    if (!self || property < kFirstFieldColumn) return one < two;
    const long field = static_cast<long>(property - kFirstFieldColumn);
    const unsigned long e = self->encoding;
    int c = 0;
    if (!CompareTableValues(self->reader.get(), static_cast<long>(one) - 1, static_cast<long>(two) - 1, field,
                            e != kTableTextUTF8, e, &c))
        return one < two;
    // Equal values fall back to the item number, so two rows never tie: for items 3 and 7 with the
    // same value the answer is true one way round and false the other.
    return c ? c < 0 : one < two;
}

void ImportDataFromDBFFileDialog::EnableImport()
{
    if (!dialogRecord) return;
    // Stays 0 without a list, which keeps Import disabled.
    ItemCount selected = 0;
    if (list) GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &selected);
    EnableItem(kImport, selected > 0);
}

void ImportDataFromDBFFileDialog::SetEncodingFromItems()
{
    const int entry = dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, kEncoding) : 0;
    const bool convert = dialogRecord && UDialogUtils::GetItemValue(dialogRecord, kConvert) != 0;
    // Menu entries count from 1 and the table from 0, so entry 3 takes encodingTable[2]. With the
    // box off or an entry out of range, UTF-8 is set, which shows the texts as stored.
    if (convert && encodingTable && entry >= 1 && entry <= encodingCount) encoding = encodingTable[entry - 1];
    else encoding = kTableTextUTF8;
    // A count of 0 without an item array means all rows, so the visible texts are fetched again in
    // the new encoding.
    if (list) UpdateDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kDataBrowserNoItem);
}

void ImportDataFromDBFFileDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    switch (item) {
    case kConvert: {
        ControlRef box = UDialogUtils::GetItemControlHandle(dialogRecord, kConvert);
        // The box is toggled here and must be so before SetEncodingFromItems reads its value.
        if (box) SetControl32BitValue(box, GetControl32BitValue(box) ? 0 : 1);
        SetEncodingFromItems();
        return;
    }
    case kEncoding: SetEncodingFromItems(); return;
    case kImport: {
        if (reader && list && recordCount > 0) {
            // One flag per record, deleted ones included, so that the index is the record number.
            // With items 2 and 5 selected out of 6 records the flags are 0 1 0 0 1 0. Going by
            // record number also makes the import independent of the sorting on screen.
            std::vector<char> chosen(static_cast<size_t>(recordCount), 0);
            long count = 0;
            for (long r = 0; r < recordCount; ++r)
                if (IsDataBrowserItemSelected(list, static_cast<DataBrowserItemID>(r + 1))) {
                    chosen[static_cast<size_t>(r)] = 1;
                    ++count;
                }
            // The import only borrows the reader and the flags; both still belong to this dialog
            // and this block.
            if (count > 0 && TheGlobalApplicationClass)
                TheApplicationCommands()->ImportThisdBaseSubsetPutWSBehindThis(
                    reader.get(), chosen.data(), recordCount, platformWindow, UDialogUtils::GetItemValue(dialogRecord, kConvert),
                    encoding);
        }
        // Goes straight to the base class: this class's own case 5 would only refresh the Import
        // button. It is sent even if nothing was imported.
        if (dialogRecord) BaseDialog::HandleItemHit(5);
        return;
    }
    case 5:
        // The dialog's own item 5 is the list, which reports a changed selection as its hit;
        // forwarded it would end the session unasked.
        EnableImport();
        return;
    default: BaseDialog::HandleItemHit(item); return;
    }
}

void ImportDataFromDBFFileDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    DialogFrame::HandleClick(event);
    // The click may have changed the selection, so the button is brought up to date after the base
    // class has handled it.
    EnableImport();
}

void ImportDataFromDBFFileDialog::AdjustMenus() { OfferOnlySelectAllWhileInFront(list && recordCount > 0); }

void ImportDataFromDBFFileDialog::DoSelectAllCommand()
{
    if (!list) return;
    // Lists the same live records that the constructor added, so no item is named that the list
    // does not have.
    std::vector<DataBrowserItemID> all;
    for (long r = 0; r < recordCount; ++r)
        if (!reader->IsRecordDeleted(r)) all.push_back(static_cast<DataBrowserItemID>(r + 1));
    // Assigning replaces the current selection instead of adding to it.
    SetDataBrowserSelectedItems(list, static_cast<ItemCount>(all.size()), all.empty() ? nullptr : all.data(),
                                kDataBrowserItemsAssign);
    EnableImport();
}

void ImportDataFromDBFFileDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    ScrollListWithTheWheel(list, delta);
}

void ImportDataFromDBFFileDialog::MouseMoved(EventRecord&) { SetThemeCursor(kThemeArrowCursor); }

void ImportDataFromDBFFileDialog::GrowTheWindow(Point start)
{
    BaseWindow::GrowTheWindow(start);
}

// Sizes below the minimum are raised to it: 500 by 300 becomes 800 by 400. The window is sized
// first and its items are placed afterwards.
void ImportDataFromDBFFileDialog::Resize(short width, short height)
{
    if (!platformWindow) return;
    if (width < kMinimumWidth) width = kMinimumWidth;
    if (height < kMinimumHeight) height = kMinimumHeight;
    SizeWindow(platformWindow, width, height, true);
    Layout(width, height);
}

// The window already has its new size here, so only the items are laid out. A mere drag changes no
// size and is skipped.
void ImportDataFromDBFFileDialog::RespondToLiveResize(EventRef)
{
    if (!platformWindow || IsTheBaseWindowBeingDragged()) return;
    Rect content;
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    Layout(content.right - content.left, content.bottom - content.top);
}

// Back keeps its distance from the bottom right corner, Import keeps its distance from the right
// edge while its top scales with the height, and the list scales in height and fills the width. If
// 800 by 400 grows to 1000 by 600, a Back at top 360, left 20 moves to 560, 220, and a list bottom
// of 352 becomes 528.
void ImportDataFromDBFFileDialog::Layout(int width, int height)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const int initialWidth = initialWindow.right - initialWindow.left;
    const int initialHeight = initialWindow.bottom - initialWindow.top;
    // Guards the division below against a window whose opening bounds were empty.
    if (initialWidth <= 0 || initialHeight <= 0) return;
    const double ratio = static_cast<double>(height) / initialHeight;
    // Moves a rectangle to a new top left corner and keeps its size.
    auto moved = [](const Rect& r, int top, int left) {
        return Rect{static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(top + r.bottom - r.top),
                    static_cast<int16_t>(left + r.right - r.left)};
    };
    const Rect back = moved(initialBack, height - (initialHeight - initialBack.top), width - (initialWidth - initialBack.left));
    const Rect import =
        moved(initialImport, static_cast<int>(initialImport.top * ratio), width - (initialWidth - initialImport.left));
    UDialogUtils::SetItemRect(dialogRecord, kBack, &back);
    UDialogUtils::SetItemRect(dialogRecord, kImport, &import);
    if (list) {
        const Rect bounds = {initialList.top, 0, static_cast<int16_t>(initialList.top + (initialList.bottom - initialList.top) * ratio),
                             static_cast<int16_t>(width)};
        SetControlBounds(list, &bounds);
    }
    // Everything is redrawn, since the items may have left their old places uncovered.
    Rect whole;
    GetWindowPortBounds(platformWindow, &whole);
    InvalWindowRect(platformWindow, &whole);
}
