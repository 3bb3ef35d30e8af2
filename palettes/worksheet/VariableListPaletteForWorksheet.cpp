// The worksheet's variables palette: its window and list view, the cells, and the internal
// row drag that reorders the order list.
#include "palettes/worksheet/VariableListPaletteForWorksheet.h"
#include "palettes/common/BrowserOwnerCallbacks.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/RowReorder.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// The messages of the palette to its worksheet.
constexpr int kPaletteWasHidden = 6;
constexpr int kPaletteWasShown = 7;
// Sent by NewHandleClick after a drop has moved rows. The message carries no order; the worksheet
// fetches it with GetPointerToTheLongListWithTheNewOrder.
constexpr long kVariablesWereReordered = 1;
// The smallest window size is given in two places, the resize limits set in the constructor and
// the answer of GetMinimumWindowSize. Both read these constants so that they agree. A Point holds
// the vertical value first, hence height before width there.
constexpr int kMinimumWidth = 350;
constexpr int kMinimumHeight = 200;

} // namespace

// Makes the window only. The list view comes later, from
// ProvidePointerToTheSearchListToReorderOnlyAPointerList, so the other methods must cope with a
// null listView until then.
VariableListPaletteForWorksheet::VariableListPaletteForWorksheet(BaseWindow* worksheet, int* status)
    : BaseNewFloatingPaletteWindow(worksheet, 300, 300 + kContentWidth, 240, 240 + kContentHeight)
{
    // Set to 0 first and to 1 as the last step, so the early return leaves a failure behind. The
    // caller may pass null.
    if (status) *status = 0;
    if (!platformWindow) return;   // reported by the window base; the worksheet goes on without
    SetWindowTitle("Variables / Columns Manager");
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    if (status) *status = 1;
}

// The list view goes here, while rowOrder and the other members still exist. The variable list is
// left alone because it belongs to the worksheet.
VariableListPaletteForWorksheet::~VariableListPaletteForWorksheet()
{
    // From here on the list's callbacks find no palette.
    if (listView) {
        SetControlReference(listView, 0);
        DisposeControl(listView);
    }
    listView = nullptr;
}

// ---- the list -------------------------------------------------------------------------------

void VariableListPaletteForWorksheet::ResetTheOrderToTheIdentity()
{
    // Takes the count from variables, so callers store the new list before they call this. Without
    // a list the count is 0.
    rowOrder.Reset(variables ? variables->Howmany() : 0);
}

void VariableListPaletteForWorksheet::LayOutTheListView()
{
    // A resize can arrive before the list view is made, and then there is nothing to lay out.
    if (!listView || !windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    SetControlBounds(listView, &port);
}

int VariableListPaletteForWorksheet::ProvidePointerToTheSearchListToReorderOnlyAPointerList(
    SearchableBxNamedObjectList* list)
{
    // One palette gets one list view, so a second call returns 0. Another list is handed to an
    // existing view through ReInsertSearchList.
    if (!list || listView || !platformWindow) return 0;
    variables = list;
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &made) != noErr || !made) return 0;
    // Kept from here on, so the destructor disposes the control even when a later step returns 0.
    listView = made;
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) {
        TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 8);
        SetControlFontStyle(listView, &style);
    }
    // Must precede the callbacks and the items. The browser may ask for cells as soon as items
    // exist, and the static callbacks reach this palette only through the reference.
    SetControlReference(listView, reinterpret_cast<SRefCon>(this));
    DataBrowserCallbacks callbacks;
    InitTheBrowserOwnerCallbacks<VariableListPaletteForWorksheet, &VariableListPaletteForWorksheet::MyGetSetItemData,
                                 errDataBrowserPropertyNotSupported,
                                 &VariableListPaletteForWorksheet::MyItemNotification>(
        &callbacks,
        BrowserOwnerCompare<VariableListPaletteForWorksheet, &VariableListPaletteForWorksheet::MyItemComparison>);
    // Fills further fields of the same structure, so it has to come before SetDataBrowserCallbacks
    // installs it.
    SetTheBrowserOwnerDragCallbacks<VariableListPaletteForWorksheet, &VariableListPaletteForWorksheet::MyAddDragItem,
                                    &VariableListPaletteForWorksheet::MyAcceptDrag,
                                    &VariableListPaletteForWorksheet::MyReceiveDrag>(&callbacks);
    if (SetDataBrowserCallbacks(listView, &callbacks) != noErr) return 0;
    AddPaletteTextColumn(listView, kNumberColumn, "No", 60, 100, 10);
    AddPaletteTextColumn(listView, kNameColumn, "Variable Name", 210, 520, 10);
    AddPaletteTextColumn(listView, kTypeColumn, "Type", 60, 120, 0);
    // The order list has to stand before items are added, since it supplies their count and the
    // name cells are read through it.
    ResetTheOrderToTheIdentity();
    // With a null item array the browser numbers the new items itself, from 1 up. Five variables
    // give items 1 to 5, which is the numbering CellText relies on.
    if (AddDataBrowserItems(listView, kDataBrowserNoItem, static_cast<ItemCount>(rowOrder.order.size()), nullptr,
                            kDataBrowserItemNoProperty) != noErr)
        return 0;
    // The name column's comparison keeps the rows in item order.
    SetDataBrowserSortProperty(listView, kNameColumn);
    // Increasing order puts item 1 on top, so item k stands in row k - 1. The order list is
    // indexed by that row.
    SetDataBrowserSortOrder(listView, kDataBrowserOrderIncreasing);
    return 1;
}

int VariableListPaletteForWorksheet::ReInsertSearchList(SearchableBxNamedObjectList* list)
{
    if (!listView) return 0;
    variables = list;
    ResetTheOrderToTheIdentity();
    // No item as container and a null array mean every top-level item. Removing and adding them
    // again lets the new list differ in length from the old one.
    RemoveDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    AddDataBrowserItems(listView, kDataBrowserNoItem, static_cast<ItemCount>(rowOrder.order.size()), nullptr,
                        kDataBrowserItemNoProperty);
    return 1;
}

// Keeps the items as they are and only restarts the order, so it suits a list with as many entries
// as before. For another length use ReInsertSearchList.
void VariableListPaletteForWorksheet::UpdateBrowserContentReInitIPList(SearchableBxNamedObjectList* list)
{
    if (!listView) return;
    variables = list;
    ResetTheOrderToTheIdentity();
    UpdateDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kNameColumn);
}

int32_t* VariableListPaletteForWorksheet::GetPointerToTheLongListWithTheNewOrder()
{
    // The entries number GetLengthOfPointerArray, which the caller needs for reading them.
    return variables ? rowOrder.ChangedOrder() : nullptr;
}

int VariableListPaletteForWorksheet::GetLengthOfPointerArray() { return variables ? variables->Howmany() : 0; }

void VariableListPaletteForWorksheet::KillAllSelections()
{
    // Assigning an empty set replaces the selection. The order list is not touched by this.
    if (listView) SetDataBrowserSelectedItems(listView, 0, nullptr, kDataBrowserItemsAssign);
}

// The number follows the item itself, while the name goes through the order list. With order {0,
// 2, 3, 1, 4}, item 4 has the number 4, but its name is that of entry order[3] = 1, the second
// variable.
std::string VariableListPaletteForWorksheet::CellText(DataBrowserItemID item, DataBrowserPropertyID column)
{
    const int32_t n = variables ? variables->Howmany() : 0;
    switch (column) {
    case kNumberColumn: {
        char text[32];
        // Pads to at least three characters so that the numbers line up; a longer number widens
        // the cell, as 1000 gives "1000: ".
        std::snprintf(text, sizeof text, "%3u: ", static_cast<unsigned>(item));
        return text;
    }
    case kNameColumn: {
        // The name of the variable shown in this row, through the order list.
        const size_t row = static_cast<size_t>(item) - 1;
        // Checks the row against the order list and the entry against the variable list. Without
        // variables n is 0, so this returns before variables is used below. MyItemNotification
        // relies on the word "err".
        if (item < 1 || row >= rowOrder.order.size() || rowOrder.order[row] < 0 || rowOrder.order[row] >= n) return "err";
        const char* name = variables->GetPointerToTextAbsolutePos(rowOrder.order[row]);
        std::string shown = name ? name : "";
        // Edits the copy in place, leaving the stored name with its codes. The text may get
        // shorter, so the string is then cut at its new terminator.
        RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
        shown.resize(std::strlen(shown.c_str()));
        return shown;
    }
    case kTypeColumn: {
        // The type of the variable list's entry at this row's own position.
        char text[32] = "Number";
        // An item outside 1..n, or an entry without data, keeps the preset "Number".
        if (item >= 1 && static_cast<int32_t>(item) <= n)
            if (auto* type = static_cast<unsigned char*>(variables->GetPointerToDataAbsolutePos(int32_t(item) - 1)))
                GetVariableMainTypeTextFromPositionInMenuList(*type, text);
        return text;
    }
    default: return "";
    }
}

OSStatus VariableListPaletteForWorksheet::MyGetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                                           DataBrowserItemDataRef data, Boolean setValue)
{
    if (setValue) return noErr;   // cells are never edited
    switch (property) {
    case kNumberColumn:
    case kNameColumn:
    case kTypeColumn: {
        CFStringRef text = PlatformCFStringCreateWithUTF8(CellText(item, property));
        // A cell whose string could not be made stays without text, and the browser still gets
        // noErr.
        if (!text) return noErr;
        SetDataBrowserItemDataText(data, text);
        // The string came from a create call, so the reference held here has to be given up once
        // the cell has its text.
        CFRelease(text);
        return noErr;
    }
    case kDataBrowserItemIsActiveProperty:
    // Each row can be selected, and so dragged; the answers below keep the list flat and its cells
    // read-only.
    case kDataBrowserItemIsSelectableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty:
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    // This code tells the browser that the palette has no answer for the property.
    default: return errDataBrowserPropertyNotSupported;
    }
}

Boolean VariableListPaletteForWorksheet::MyItemComparison(DataBrowserItemID one, DataBrowserItemID two,
                                                          DataBrowserPropertyID)
{
    // Compares item numbers and ignores the column. Sorting by the cell texts would put names in
    // rows the order list knows nothing about.
    return one < two;
}

void VariableListPaletteForWorksheet::MyItemNotification(DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message != kDataBrowserItemDoubleClicked || !parentWindow) return;
    // Serves as the range check: any other answer than "err" means that the row, its order entry
    // and the variable list exist, so they are used below without further tests.
    std::string name = CellText(item, kNameColumn);
    if (name == "err") return;
    // The worksheet looks the name up as stored, so the stored name is passed on.
    const size_t row = static_cast<size_t>(item) - 1;
    if (char* stored = variables->GetPointerToTextAbsolutePos(rowOrder.order[row])) parentWindow->DoSelectSingleVariableByName(stored);
}

// ---- the internal row drag ---------------------------------------------------------------------

Boolean VariableListPaletteForWorksheet::MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    return AddRowDragItem(drag, item, itemRef);
}

bool VariableListPaletteForWorksheet::CollectDraggedRows(DragRef drag, std::vector<int32_t>* rows)
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide. Without variables the count is 0 and no item number fits.
    return ::CollectDraggedRows(drag, variables ? variables->Howmany() : 0, rows);
}

Boolean VariableListPaletteForWorksheet::MyAcceptDrag(DragRef drag, DataBrowserItemID item)
{
    return AcceptRowDrop(drag, item, variables ? variables->Howmany() : 0, &lastDragCursor);
}

Boolean VariableListPaletteForWorksheet::MyReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    // Changes the palette's order only. The worksheet hears of it later, from NewHandleClick.
    return rowOrder.ReceiveDrop(listView, drag, item, kNameColumn);
}

// ---- the window -----------------------------------------------------------------------------------

int VariableListPaletteForWorksheet::OKToCloseTheWindow()
{
    // The worksheet is told while the window is still visible. ShowTheWindow works the other way
    // round and sends its message after the window has been shown.
    if (parentWindow)
        parentWindow->MessageToWorksheetWindowFromA_PalletteWindow(
            static_cast<NewLayerManagerMessagesConstants>(kPaletteWasHidden), nullptr);
    HideTheWindow();
    return 0;
}

void VariableListPaletteForWorksheet::ShowTheWindow()
{
    BaseNewFloatingPaletteWindow::ShowTheWindow();
    if (parentWindow)
        parentWindow->MessageToWorksheetWindowFromA_PalletteWindow(
            static_cast<NewLayerManagerMessagesConstants>(kPaletteWasShown), nullptr);
}

void VariableListPaletteForWorksheet::NewHandleClick(ControlRef control)
{
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    // Takes the move and clears its mark, so one move is told once and a hit without a move ends
    // here. The mark is cleared before the message goes out, and also when there is no parent.
    if (!rowOrder.TakeThePendingMove()) return;
    if (parentWindow) parentWindow->MessageFromWorksheetsVariableListPalette(kVariablesWereReordered, nullptr);
}

OSStatus VariableListPaletteForWorksheet::GetMinimumWindowSize(EventRef event)
{
    // Height first again, as a Point wants it.
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

// The event is not needed, because the new size is read from the window's port.
void VariableListPaletteForWorksheet::RespondToLiveResize(EventRef) { LayOutTheListView(); }

int VariableListPaletteForWorksheet::IsMouseHoveringOverVariableListPalettePallette()
{
    return IsMouseHoveringOverTheShownWindow(platformWindow);
}
