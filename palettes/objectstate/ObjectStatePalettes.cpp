// The object-state palettes: their window, buttons and check boxes, the list of snapshots
// with its cells and renaming, the row drag of the second palette, and the messages to the
// viewer.
#include "palettes/objectstate/ObjectStatePalettes.h"
#include "palettes/common/BrowserOwnerCallbacks.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/RowDrags.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "palettes/snapshots/ObjectSelectionStateItem.h"
#include "platform/core/CFString.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kObjectStatePaletteLeft = 250;
constexpr int kObjectStatePaletteTop = 340;
// The buttons and check boxes end at 27 or above, so the list begins below them. List creation and
// live resizing both use this value and must agree, or the list would jump at the first resize.
constexpr int kObjectStateListTop = 32;
constexpr long kDateTimeFormatOfCreation = 1000;
const char* const kCreationPattern = "mmmm dd, yyyy h:nn:ss";
constexpr char kObjectStateDeleteKey = 8;
constexpr char kObjectStateForwardDeleteKey = 127;

// The result is null when the control could not be made. Callers store it all the same, so each
// button keeps its position in the vector.
ControlRef ObjectStateButton(WindowRef window, int top, int left, int bottom, int right, const char* title)
{
    const Rect bounds = {top, left, bottom, right};
    ControlRef made = nullptr;
    CreatePushButtonControl(window, &bounds, PlatformConstantCFString(title), &made);
    if (made && TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(made, 1);
    return made;
}

} // namespace

// ---- the window --------------------------------------------------------------------------------

ObjectStatePaletteBase::ObjectStatePaletteBase(BaseWindow* viewer, int width, int height, int minimumW, int minimumH,
                                               bool second)
    : BaseNewFloatingPaletteWindow(viewer, kObjectStatePaletteLeft, kObjectStatePaletteLeft + width,
                                   kObjectStatePaletteTop, kObjectStatePaletteTop + height),
      secondForm(second), minimumWidth(minimumW), minimumHeight(minimumH)
{
    // Without a platform window the palette stays an empty shell. The derived constructors test
    // the same pointer and then leave their status at 0.
    if (!platformWindow) return;
    SetWindowTitle("Object State Manager");
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
}

ObjectStatePaletteBase::~ObjectStatePaletteBase()
{
    // From here on the list's callbacks find no palette.
    if (listView) {
        SetControlReference(listView, 0);
        DisposeControl(listView);
    }
    listView = nullptr;
}

ObjectsStateManagerPalette::ObjectsStateManagerPalette(BaseWindow* viewer, int* status)
    : ObjectStatePaletteBase(viewer, 580, 160, 578, 120, false)
{
    // Status stays 0 until the window is known to exist, so a caller can tell a usable palette
    // from a failed one. The pointer itself may be null.
    if (status) *status = 0;
    if (!platformWindow) return;
    // The records are added during construction, before any list is handed over, so a caller who
    // then provides the application's list gets rows for them too.
    if (TheGlobalApplicationClass && viewer)
        TheApplicationObjectStates()->ShuffleInPermanentObjectRecords(viewer->GetVirtualDataBase());
    if (status) *status = 1;
}

ParallelCoordinatePlotManagerPalette::ParallelCoordinatePlotManagerPalette(BaseWindow* viewer, int* status)
    : ObjectStatePaletteBase(viewer, 750, 183, 746, 200, true)
{
    if (status) *status = 0;
    if (!platformWindow) return;
    if (status) *status = 1;
}

// Positions in the vector are the numbers ButtonWasHit receives: 0 takes a snapshot, 1 saves.
// Reordering these lines means changing ButtonWasHit and buttonsNeedingARow with them.
void ObjectsStateManagerPalette::MakeTheButtons()
{
    buttons.push_back(ObjectStateButton(platformWindow, 5, 8, 25, 108, "Take Snapshot"));
    buttons.push_back(ObjectStateButton(platformWindow, 5, 418, 25, 570, "Save Record in Source"));
    buttonsNeedingARow = {1};
}

void ParallelCoordinatePlotManagerPalette::MakeTheButtons()
{
    const Rect label = {7, 8, 27, 88};
    ControlRef text = nullptr;
    CreateStaticTextControl(platformWindow, &label, PlatformConstantCFString("Record Before:"), nullptr, &text);
    if (text && TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(text, 1);
    const char* titles[3] = {"Selection Change", "X-Zoom/Link Change", "Marker Change"};
    const int lefts[3] = {96, 226, 376}, rights[3] = {218, 368, 498};
    for (int k = 0; k < 3; ++k) {
        const Rect box = {4, lefts[k], 24, rights[k]};
        // The boxes start unchecked and toggle themselves when clicked. No click code here handles
        // them; their state is read on demand by GetCheckboxSettings.
        CreateCheckBoxControl(platformWindow, &box, PlatformConstantCFString(titles[k]), 0, true, &checkboxes[k]);
        if (checkboxes[k] && TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(checkboxes[k], 1);
    }
    buttons.push_back(ObjectStateButton(platformWindow, 4, 502, 24, 574, "Record"));
    buttons.push_back(ObjectStateButton(platformWindow, 4, 586, 24, 658, "Load"));
    buttons.push_back(ObjectStateButton(platformWindow, 4, 670, 24, 742, "Save"));
    // Load (1) and Save (2) act on a selected row, while Record (0) works without one.
    buttonsNeedingARow = {1, 2};
}

// ---- the list -----------------------------------------------------------------------------------

int ObjectStatePaletteBase::ProvidePointerToTheSearchListToReorderOnlyAPointerList(SearchableBxNamedObjectList* list)
{
    // A second call is refused once the list exists, which also keeps the buttons from being made
    // twice.
    if (!list || listView || !platformWindow) return 0;
    snapshots = list;
    // This virtual call is made here and not in the base constructor, where the derived palette's
    // version could not yet be reached.
    MakeTheButtons();
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    bounds.top = kObjectStateListTop;
    ControlRef made = nullptr;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &made) != noErr || !made) return 0;
    listView = made;
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(listView, 8);
    // The reference has to be in place before the callbacks are installed, since they find the
    // palette through it.
    SetControlReference(listView, reinterpret_cast<SRefCon>(this));
    ::SetDataBrowserSelectionFlags(listView, secondForm ? kDataBrowserCmdTogglesSelection : kDataBrowserSelectOnlyOne);
    DataBrowserCallbacks callbacks;
    InitTheBrowserOwnerCallbacks<ObjectStatePaletteBase, &ObjectStatePaletteBase::MyGetSetItemData, noErr,
                                 &ObjectStatePaletteBase::MyItemNotification>(&callbacks, BrowserRowsInItemOrder);
    if (secondForm) {
        // Only the second palette's rows are reordered by dragging.
        SetTheBrowserOwnerDragCallbacks<ObjectStatePaletteBase, &ObjectStatePaletteBase::MyAddDragItem,
                                        &ObjectStatePaletteBase::MyAcceptDrag, &ObjectStatePaletteBase::MyReceiveDrag>(
            &callbacks);
    }
    if (SetDataBrowserCallbacks(listView, &callbacks) != noErr) return 0;
    AddPaletteTextColumn(listView, kNumberColumn, "No", 60, 100, 10);
    AddPaletteTextColumn(listView, kNameColumn, "Event Name", secondForm ? 100 : 170, secondForm ? 300 : 370, 10, true);
    AddPaletteTextColumn(listView, kCreatedColumn, "Created", 100, 300, 10);
    if (secondForm) AddPaletteTextColumn(listView, kEventColumn, "Event", 120, 200, 10);
    // Rows go in last, when the callbacks and columns that supply and show their text exist.
    ReInsertSearchList(list);
    EnableDisable();
    return 1;
}

// Use this when the number of snapshots may have changed. It rebuilds every row and drops any
// dragged order. A null list leaves the browser empty.
int ObjectStatePaletteBase::ReInsertSearchList(SearchableBxNamedObjectList* list)
{
    if (!listView) return 0;
    snapshots = list;
    const int32_t n = list ? list->Howmany() : 0;
    rowOrder.Reset(n);
    RemoveDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    // With no item array given, the browser numbers the new items from 1. Three snapshots become
    // items 1, 2 and 3, which the item - 1 arithmetic elsewhere turns into rows 0, 1 and 2. The
    // old items must be gone first, or the numbers would clash.
    if (n > 0) AddDataBrowserItems(listView, kDataBrowserNoItem, static_cast<ItemCount>(n), nullptr, kDataBrowserItemNoProperty);
    return 1;
}

// This keeps the existing rows and only restores their order, so a list of a different length
// needs ReInsertSearchList instead.
void ObjectStatePaletteBase::UpdateBrowserContentReInitIPList(SearchableBxNamedObjectList* list)
{
    if (!listView) return;
    snapshots = list;
    rowOrder.BackToTheIdentity();
    // Only the name column reads through the order list, so it is the only one whose text changes
    // when the order goes back.
    UpdateDataBrowserItems(listView, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kNameColumn);
}

int32_t* ObjectStatePaletteBase::GetPointerToTheLongListWithTheNewOrder()
{
    // Null means there is no reordering to apply: either no list is set, or the order has been put
    // back to the identity and no row has moved since.
    return snapshots ? rowOrder.ChangedOrder() : nullptr;
}

int ObjectStatePaletteBase::GetLengthOfPointerArray() { return snapshots ? snapshots->Howmany() : 0; }

void ObjectStatePaletteBase::KillAllSelections()
{
    if (listView) SetDataBrowserSelectedItems(listView, 0, nullptr, kDataBrowserItemsAssign);
    // The buttons that need a row are brought into line here, without waiting for the next click.
    EnableDisable();
}

// The plain palette has no check boxes and reports all three as off. Any of the pointers may be
// null.
void ObjectStatePaletteBase::GetCheckboxSettings(int* a, int* b, int* c)
{
    if (a) *a = 0;
    if (b) *b = 0;
    if (c) *c = 0;
}

void ParallelCoordinatePlotManagerPalette::GetCheckboxSettings(int* a, int* b, int* c)
{
    int* out[3] = {a, b, c};
    // The order of the pointers matches the order in which MakeTheButtons creates the boxes. A box
    // that could not be made reads as 0.
    for (int k = 0; k < 3; ++k)
        if (out[k]) *out[k] = checkboxes[k] ? GetControl32BitValue(checkboxes[k]) : 0;
}

// An item outside the list still gets a text, never a failure. With two snapshots, item 3 gives "
// 3: ", "err", "Unknown" and "Selection Change" in the four columns.
std::string ObjectStatePaletteBase::CellText(DataBrowserItemID item, DataBrowserPropertyID column)
{
    const int32_t n = snapshots ? snapshots->Howmany() : 0;
    const bool present = item >= 1 && static_cast<int32_t>(item) <= n;
    auto* own = present ? static_cast<ObjectSelectionStateItem*>(snapshots->GetPointerToDataAbsolutePos(int32_t(item) - 1))
                        : nullptr;
    switch (column) {
    case kNumberColumn: {
        char text[32];
        std::snprintf(text, sizeof text, "%3u: ", static_cast<unsigned>(item));
        return text;
    }
    case kNameColumn: {
        const size_t row = static_cast<size_t>(item) - 1;
        // Item 0 is rejected first because its row wraps to a huge unsigned value. The order entry
        // is also checked against the current count, as the snapshot list can shrink before the
        // order is reset.
        if (item < 1 || row >= rowOrder.order.size() || rowOrder.order[row] < 0 || rowOrder.order[row] >= n) return "err";
        const char* name = snapshots->GetPointerToTextAbsolutePos(rowOrder.order[row]);
        if (!name) return "err";
        std::string shown = name;
        // The codes are stripped in place from a copy, so the stored name keeps them. The resize
        // then drops whatever is left behind the new terminator.
        RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
        shown.resize(std::strlen(shown.c_str()));
        return shown;
    }
    case kCreatedColumn: {
        ApplicationDates* app = TheApplicationDates();
        if (!own || !app) return "Unknown";
        char pattern[64];
        std::snprintf(pattern, sizeof pattern, "%s", kCreationPattern);
        app->SetNewTranslationParameters(kDateTimeFormatOfCreation, pattern);
        double created = own->GetCreationTime();
        char* text = app->CreateTranslation(&created);
        std::string shown = text ? text : "Unknown";
        // The translated text belongs to this function, so it is copied into the string before
        // being freed. Deleting null is harmless.
        delete[] text;
        return shown;
    }
    case kEventColumn:
        // A missing snapshot counts as type 1, which falls to the default text, as does any type
        // other than 2, 3 or 4.
        switch (own ? own->GetObjectStateEventType() : 1) {
        case 2: return "X-Zoom/Link Change";
        case 3: return "Marker Change";
        case 4: return "Manual Record";
        default: return "Selection Change";
        }
    default: return "";
    }
}

OSStatus ObjectStatePaletteBase::MyGetSetItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                                  DataBrowserItemDataRef data, Boolean setValue)
{
    // The browser uses one callback for both directions: setValue marks an edit being stored,
    // otherwise it is asking for data. Edits to columns other than the name are ignored.
    if (setValue) {
        if (property != kNameColumn) return noErr;
        // A rename of the snapshot shown in the row.
        CFStringRef text = nullptr;
        char typed[256] = "";
        const size_t row = static_cast<size_t>(item) - 1;
        // Conversion fails when the UTF-8 form does not fit in 255 bytes plus the terminator. The
        // old name then stays; it is not cut short.
        if (GetDataBrowserItemDataText(data, &text) != noErr || !text ||
            !CFStringGetCString(text, typed, sizeof typed, kCFStringEncodingUTF8)) {
            if (text) CFRelease(text);
            SendCharMessage("@ dfdfw281");
            return noErr;
        }
        CFRelease(text);
        // The row goes through the order list, as the name cell does. With the order {2, 0, 1},
        // editing item 1 renames snapshot 2, the one the user sees there.
        if (snapshots && item >= 1 && row < rowOrder.order.size()) snapshots->ChangeTextAbsolutePos(rowOrder.order[row], typed);
        return noErr;
    }
    switch (property) {
    case kNumberColumn:
    case kNameColumn:
    case kCreatedColumn:
    case kEventColumn: {
        CFStringRef text = PlatformCFStringCreateWithUTF8(CellText(item, property));
        if (!text) return noErr;
        SetDataBrowserItemDataText(data, text);
        // The string was created here, so this reference is released once the browser has been
        // given the text.
        CFRelease(text);
        return noErr;
    }
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    default: return errDataBrowserPropertyNotSupported;
    }
}

void ObjectStatePaletteBase::MyItemNotification(DataBrowserItemID item, DataBrowserItemNotification message)
{
    // The second palette loads a row only with its button.
    if (secondForm || message != kDataBrowserItemSelected || item < 1) return;
    // The viewer receives the address of a local variable, so it must read the row during the call
    // and not keep the pointer.
    long row = static_cast<long>(item) - 1;
    Send(kRowChosen, &row);
    EnableDisable();
}

// ---- the second palette's row drag ----------------------------------------------------------------

Boolean ObjectStatePaletteBase::MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    return AddRowDragItem(drag, item, itemRef);
}

Boolean ObjectStatePaletteBase::MyAcceptDrag(DragRef drag, DataBrowserItemID item)
{
    return AcceptRowDrop(drag, item, snapshots ? snapshots->Howmany() : 0, &lastDragCursor);
}

Boolean ObjectStatePaletteBase::MyReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    // The drop changes the order list, not the item numbers. Dragging the third row onto the first
    // turns {0, 1, 2} into {2, 0, 1}, and item 1 then shows the third snapshot's name. The viewer
    // is not told here; NewHandleClick does that at the next hit.
    return rowOrder.ReceiveDrop(listView, drag, item, kNameColumn);
}

// ---- clicks, keys and the window's messages -------------------------------------------------------

void ObjectStatePaletteBase::Send(long code, void* data)
{
    if (parentWindow) parentWindow->MessageFromObjectStateListPalette(code, nullptr, data);
}

// Gives the zero-based row, or -1 when there is no list or no selection. Selected items 3 and 5
// give row 2.
long ObjectStatePaletteBase::FirstSelectedRow()
{
    DataBrowserItemID first = 0, last = 0;
    if (!listView || GetDataBrowserSelectionAnchor(listView, &first, &last) != noErr || first == 0) return -1;
    // The anchor is the first in shown order; rows are shown in item order.
    return static_cast<long>(first) - 1;
}

void ObjectStatePaletteBase::EnableDisable()
{
    const bool selected = FirstSelectedRow() >= 0;
    for (int k : buttonsNeedingARow)
        if (ControlRef button = GetButton(k)) {
            if (selected) EnableControl(button);
            else DisableControl(button);
        }
}

void ObjectStatePaletteBase::NewHandleClick(ControlRef control)
{
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    EnableDisable();
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    // A pending move is reported before the button acts, so the viewer knows the new order by the
    // time a Load or Save message brings it a row.
    if (rowOrder.TakeThePendingMove()) Send(kRowsMoved, nullptr);
    // Null entries are skipped so that a null control cannot match a button that was never made. A
    // hit on the list or a check box matches nothing here.
    for (size_t k = 0; k < buttons.size(); ++k)
        if (buttons[k] && control == buttons[k]) ButtonWasHit(static_cast<int>(k));
}

void ObjectsStateManagerPalette::ButtonWasHit(int button)
{
    if (button == 0) {
        Send(kTakeSnapshot, nullptr);
        return;
    }
    long row = FirstSelectedRow();
    // The row is looked up again at the moment of the click, so the button sends nothing if the
    // selection has gone, even if it is still enabled.
    if (row >= 0) Send(kSaveRecord, &row);
}

void ParallelCoordinatePlotManagerPalette::ButtonWasHit(int button)
{
    if (button == 0) {
        Send(kTakeSnapshot, nullptr);
        return;
    }
    long row = FirstSelectedRow();
    if (row < 0) return;
    // Load sends the same message that selecting a row sends in the first palette, so the viewer
    // handles both alike.
    Send(button == 1 ? kRowChosen : kSaveRecord, &row);
}

void ObjectsStateManagerPalette::HandleKeyDown(EventRecord& event)
{
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key != kObjectStateDeleteKey && key != kObjectStateForwardDeleteKey) {
        BaseNewFloatingPaletteWindow::HandleKeyDown(event);
        return;
    }
    // The key is the palette's whatever the answer.
    std::vector<long> rows;
    // Items are numbered from 1 to the length of the order list, so this visits every row in
    // ascending order. Without a list the loop does not run.
    for (DataBrowserItemID id = 1; listView && id <= rowOrder.order.size(); ++id)
        if (IsDataBrowserItemSelected(listView, id)) rows.push_back(static_cast<long>(id) - 1);
    if (rows.empty()) return;
    if (!ShallWeProceedWithThisOperation("Do you want to delete the selected object state record ?",
                                         "The operation cannot be undone."))
        return;
    // The message only borrows the vector's storage, which is gone when this method returns. No
    // row is removed here; the palette keeps showing them until its list is inserted again.
    ObjectStateRowList list = {static_cast<long>(rows.size()), rows.data()};
    Send(kDeleteRows, &list);
}

// The viewer is told before the window is hidden, and 0 is returned since the palette lives on.
// The code 4 here belongs to the viewer's palette messages and is unrelated to kSaveRecord, which
// travels through Send.
int ObjectStatePaletteBase::OKToCloseTheWindow()
{
    if (parentWindow)
        parentWindow->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(4),
                                                                nullptr);
    HideTheWindow();
    return 0;
}

void ObjectStatePaletteBase::ShowTheWindow()
{
    // The window is shown first and the viewer told afterwards. As in OKToCloseTheWindow, the code
    // 5 is a palette message and not kDeleteRows.
    BaseNewFloatingPaletteWindow::ShowTheWindow();
    if (parentWindow)
        parentWindow->MessageToViewerWindowFromA_PalletteWindow(static_cast<NewLayerManagerMessagesConstants>(5),
                                                                nullptr);
}

OSStatus ObjectStatePaletteBase::GetMinimumWindowSize(EventRef event)
{
    // A Point holds the vertical value first, so the height comes before the width: the first
    // palette gives {120, 578}.
    const Point minimum = {static_cast<int16_t>(minimumHeight), static_cast<int16_t>(minimumWidth)};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

void ObjectStatePaletteBase::RespondToLiveResize(EventRef)
{
    // A resize can arrive before the list has been provided, and then there is nothing to fit.
    if (!listView || !windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    port.top = kObjectStateListTop;
    // The list follows the window's right and bottom edges, while the buttons above it keep their
    // places.
    SetControlBounds(listView, &port);
}

int ObjectStatePaletteBase::IsMouseHoveringOverObjectStatePallette()
{
    return IsMouseHoveringOverTheShownWindow(platformWindow);
}
