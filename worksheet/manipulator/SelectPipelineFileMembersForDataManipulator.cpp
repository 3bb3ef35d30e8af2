/*
 * Shows the given windows in a one-column list and hands the selected one back as an array. Row
 * numbers run from 1 and are the only link between the list and the windows, so title, icon and
 * selection all go through the same row lookup. The list control carries a pointer to its dialog,
 * by which the static callbacks reach it. A press on item 1 or 2, or a double-click on a row,
 * records the answer and then tells the parent window, which can read the flag and the selection
 * while the dialog still exists.
 */
#include "worksheet/manipulator/SelectPipelineFileMembersForDataManipulator.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"

#include <new>
#include <vector>

namespace {
// Identifies the list's single column. The data callback answers for this property and refuses any
// other.
constexpr DataBrowserPropertyID kFileNameColumn = 'ODls';
constexpr int kDatabaseIcon = 72;
constexpr int kOtherWindowIcon = 71;

// Gets the dialog back from the reference that the constructor stored in the list control. Null
// when there is no control or no reference has been set.
SelectPipelineFileMembersForDataManipulator* PickerOf(ControlRef browser)
{
    return browser ? reinterpret_cast<SelectPipelineFileMembersForDataManipulator*>(GetControlReference(browser))
                   : nullptr;
}
} // namespace

// The window list belongs to the dialog from the initialiser on, so the destructor frees it even
// when the constructor stops early. Each early return leaves the dialog unshown, because showing
// it is the last step.
SelectPipelineFileMembersForDataManipulator::SelectPipelineFileMembersForDataManipulator(char* title,
                                                                                       BaseWindow* parent,
                                                                                       VoidPointerStack* given)
    : BaseDialog(kPipelineMemberPickerDialogID, parent), windows(given)
{
    if (!platformWindow || !dialogRecord) return;
    clickedOK = 0;
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    Rect bounds;
    GetDataBrowserRect(&bounds);
    Rect three = {0, 0, 0, 0};
    DialogItemType type = 0;
    Handle handle = nullptr;
    GetDialogItem(dialogRecord, 3, &type, &handle, &three);
    // The list ends 4 pixels above dialog item 3. This replaces the bottom that GetDataBrowserRect
    // worked out from the window's height.
    bounds.bottom = static_cast<short>(three.top - 4);
    DialogKindScope kind(platformWindow);
    PortScope port(windowPort);
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &list) != noErr || !list) return;
    // Set before the callbacks and the rows, since a callback without this reference finds no
    // dialog and can supply neither title nor icon.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    SetFrameAndFocusAndAdornmentsForDataBrowser(list, 1);
    ::SetDataBrowserSelectionFlags(list, kDataBrowserSelectOnlyOne);
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = MyGetSetItemDataOL;
    callbacks.u.v1.itemCompareCallback = MyItemComparisonOL;
    callbacks.u.v1.itemNotificationCallback = MyItemNotificationOL;
    SetDataBrowserCallbacks(list, &callbacks);
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = kFileNameColumn;
    column.propertyDesc.propertyType = kDataBrowserIconAndTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = 160;
    column.headerBtnDesc.maximumWidth = 390;
    column.headerBtnDesc.titleOffset = 6;
    column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, "File Name", kCFStringEncodingUTF8);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    const bool added = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) == noErr;
    // The title string was created here, so this reference is given up whether or not the column
    // could be added.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    if (!added) return;
    const int32_t n = windows ? windows->Howmany() : 0;
    if (n > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(n));
        // Row numbers start at 1 because 0 is kDataBrowserNoItem. Three windows get rows 1, 2 and
        // 3, and WindowOfRow takes the 1 off again.
        for (int32_t k = 0; k < n; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        if (AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) != noErr)
            return;
    }
    if (InsertDialogItem(dialogRecord, 2, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) != noErr) return;
    const DataBrowserItemID first = 1;
    // The first row starts selected, so pressing OK straight away already names a window.
    if (n > 0) SetDataBrowserSelectedItems(list, 1, &first, kDataBrowserItemsAssign);
    if (SetKeyboardFocus(platformWindow, list, kControlFocusNextPart) != noErr) SendCharMessage("failed to focus db");
    ShowTheWindow();
}

SelectPipelineFileMembersForDataManipulator::~SelectPipelineFileMembersForDataManipulator() { delete windows; }

// The window's area less its margins. A port 300 wide and 200 high gives top 12, bottom 160, left
// 10 and right 290; the 40 pixels at the bottom are left for the buttons.
void SelectPipelineFileMembersForDataManipulator::GetDataBrowserRect(Rect* rect)
{
    if (!rect) return;
    *rect = Rect{0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, rect);
    rect->top = static_cast<short>(rect->top + 12);
    rect->bottom = static_cast<short>(rect->bottom - 40);
    rect->left = static_cast<short>(rect->left + 10);
    rect->right = static_cast<short>(rect->right - 10);
}

// The base class goes first because the list's rectangle is taken from the port's bounds. Only the
// size is changed, as the top and left margins are fixed.
void SelectPipelineFileMembersForDataManipulator::Resize(short width, short height)
{
    BaseDialog::Resize(width, height);
    Rect r;
    GetDataBrowserRect(&r);
    if (list) SizeControl(list, r.right - r.left, r.bottom - r.top);
}

// Item 1 is OK and item 2 is Cancel; other items are ignored. The flag is set before the parent is
// told, so the parent finds the right answer when it asks.
void SelectPipelineFileMembersForDataManipulator::HandleItemHit(short item)
{
    if (item != 1 && item != 2) return;
    clickedOK = item == 1 ? 1 : 0;
    if (BaseWindow* parent = GetParentWindow()) parent->MovableModalDialogWasHit(item);
}

// Turns a row number into its window. Without a list, or with a number outside it, the answer is
// null: with two windows, row 2 is position 1 and row 3 is null.
BaseWindow* SelectPipelineFileMembersForDataManipulator::WindowOfRow(DataBrowserItemID item)
{
    if (!windows || item < 1 || static_cast<int32_t>(item) > windows->Howmany()) return nullptr;
    return static_cast<BaseWindow*>(windows->GetItem(static_cast<int32_t>(item) - 1));
}

std::string SelectPipelineFileMembersForDataManipulator::TitleOfRow(DataBrowserItemID item)
{
    BaseWindow* w = WindowOfRow(item);
    const char* title = w ? w->GetPointerToWindowTitle() : nullptr;
    return title && title[0] ? title : "untitled";
}

int SelectPipelineFileMembersForDataManipulator::IconOfRow(DataBrowserItemID item)
{
    BaseWindow* w = WindowOfRow(item);
    return w && w->GetWindowType() == kWindowTypeDataBase ? kDatabaseIcon : kOtherWindowIcon;
}

// Goes through the rows from the top, so the array follows the list's order. The count is set to 0
// first, and a null answer therefore comes with 0. The list allows one selected row, which keeps
// the array to one window.
BaseWindow** SelectPipelineFileMembersForDataManipulator::CreateAndGiveMeAListOfAllTheSelectedWindows(long* count)
{
    if (count) *count = 0;
    if (!list) return nullptr;
    std::vector<BaseWindow*> chosen;
    const int32_t n = windows ? windows->Howmany() : 0;
    for (int32_t k = 1; k <= n; ++k)
        if (IsDataBrowserItemSelected(list, static_cast<DataBrowserItemID>(k)))
            if (BaseWindow* w = WindowOfRow(static_cast<DataBrowserItemID>(k))) chosen.push_back(w);
    if (chosen.empty()) return nullptr;
    auto* out = new (std::nothrow) BaseWindow*[chosen.size()];
    if (!out) return nullptr;
    for (size_t i = 0; i < chosen.size(); ++i) out[i] = chosen[i];
    if (count) *count = static_cast<long>(chosen.size());
    return out;
}

OSStatus SelectPipelineFileMembersForDataManipulator::MyGetSetItemDataOL(ControlRef browser, DataBrowserItemID item,
                                                                         DataBrowserPropertyID property,
                                                                         DataBrowserItemDataRef data, Boolean set)
{
    SelectPipelineFileMembersForDataManipulator* p = PickerOf(browser);
    // The callback only supplies data: a request to change an item is refused, and so is any
    // property but the file name.
    if (!p || set || property != kFileNameColumn) return errDataBrowserPropertyNotSupported;
    CFStringRef text = CFStringCreateWithCString(nullptr, p->TitleOfRow(item).c_str(), kCFStringEncodingUTF8);
    if (text) {
        SetDataBrowserItemDataText(data, text);
        CFRelease(text);
    }
    // Icons come from the application's drawing resources. Without an application object the row
    // still shows its title.
    if (TheGlobalApplicationClass) SetDataBrowserItemDataIcon(data, TheApplicationDrawingResources()->GetIconRef(p->IconOfRow(item)));
    return noErr;
}

Boolean SelectPipelineFileMembersForDataManipulator::MyItemComparisonOL(ControlRef, DataBrowserItemID a,
                                                                        DataBrowserItemID b, DataBrowserPropertyID)
{
    // Rows keep the order the windows were given in.
    return a < b;
}

void SelectPipelineFileMembersForDataManipulator::MyItemNotificationOL(ControlRef browser, DataBrowserItemID,
                                                                       DataBrowserItemNotification message)
{
    if (message != kDataBrowserItemDoubleClicked) return;
    // A double-click takes the same path as the OK button, including the message to the parent.
    if (SelectPipelineFileMembersForDataManipulator* p = PickerOf(browser)) p->HandleItemHit(1);
}
