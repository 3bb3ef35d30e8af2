/*
 * Shows a list of open windows, each with a name and an icon, from which the user picks one or
 * more as sources. The rows are numbers from 1 to n that stand for positions in the pointer list
 * handed to the constructor, and the data browser asks for names, icons and order through static
 * callbacks that find their dialog through the control's reference. Selection changes and clicks
 * switch the OK button on or off. OK or Cancel is recorded in clickedOK, and the opener then asks
 * for that answer and for the chosen windows. Two variants differ in their item hits: one also
 * edits the page defaults, the other reports to its parent.
 */
#include "dialogs/viewer/UserWindowSourceListGenerator.h"

#include "app/application/ApplicationCloseDown.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <new>
#include <vector>

namespace {
// Identifies the list's single column; ItemData answers for this property and no other.
constexpr DataBrowserPropertyID kNameColumn = 'ODls';
constexpr int kDatabaseIcon = 72;
constexpr int kWorksheetIcon = 71;
constexpr short kEditMenu = 130;
// The new-viewer form's default-setting items.
constexpr short kPortrait = 3, kGrid = 4, kLandscape = 5;

// Recovers the dialog from the reference that BuildTheList stores in the control. The result is
// null for a null browser or a reference that was not set, and the callbacks test for that.
UserWindowSourceListGenerator* ChooserOf(ControlRef browser)
{
    return browser ? reinterpret_cast<UserWindowSourceListGenerator*>(GetControlReference(browser)) : nullptr;
}
} // namespace

// ---- construction ----------------------------------------------------------------------------------

UserWindowSourceListGenerator::UserWindowSourceListGenerator(char* title, VoidPointerStack* sources)
    : UserWindowSourceListGenerator(kSourceChooserDialogID, title, sources, nullptr, 1, 12, 4)
{
}

// Builds the dialog in full and shows it last, so the user does not see it without its list. below
// and gap place the bottom edge of the list, and after is the dialog item behind which it is
// inserted. If the window or the list can't be made, the constructor returns early and the window
// is not shown from here.
UserWindowSourceListGenerator::UserWindowSourceListGenerator(short dialogID, char* title, VoidPointerStack* sources,
                                                             BaseWindow* parent, short below, short gap, short after)
    : BaseDialog(dialogID, parent), sourceList(sources), listBelowItem(below), listGap(gap)
{
    if (!platformWindow || !dialogRecord) return;
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    if (!BuildTheList(after)) return;
    SetDialogDefaultItem(dialogRecord, 1);
    if (dialogID == kSourceChooserDialogID) ApplyTheOKRule();
    ShowTheWindow();
}

// Creates the list, fills it and makes it a dialog item. It gives false as soon as a needed step
// fails; a failure to set the focus is just logged.
bool UserWindowSourceListGenerator::BuildTheList(short after)
{
    DialogKindScope kind(platformWindow);
    PortScope port(windowPort);
    Rect bounds;
    GetDataBrowserRect(&bounds);
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &list) != noErr || !list) return false;
    // Stored before the callbacks are installed, because they reach this object through it and can
    // be called as soon as rows are added.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    SetFrameAndFocusAndAdornmentsForDataBrowser(list, 1);
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = ItemData;
    callbacks.u.v1.itemCompareCallback = CompareRows;
    callbacks.u.v1.itemNotificationCallback = RowNotification;
    if (SetDataBrowserCallbacks(list, &callbacks) != noErr) return false;
    if (!AddDialogListColumnTo(list, {kNameColumn, "File/Database Name", 300, 450, 6, kDataBrowserIconAndTextType, false,
                                      false, false, kThemeViewsFont,
                                      kDataBrowserListViewSelectionColumn | kDataBrowserListViewSortableColumn}))
        return false;
    // A missing source list is treated as an empty one, so the list still opens, with no rows.
    const int32_t n = sourceList ? sourceList->Howmany() : 0;
    if (!AddDataBrowserRowsOneToN(list, n)) return false;
    // Items numbered up to after keep their numbers. The viewer version passes 5, so its items 3,
    // 4 and 5 can still be addressed as before.
    if (InsertDialogItem(dialogRecord, after, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) != noErr)
        return false;
    if (n > 0) {
        // The last window given is selected to begin with: with three sources that is row 3, at
        // index 2 of the list.
        const DataBrowserItemID last = static_cast<DataBrowserItemID>(n);
        SetDataBrowserSelectedItems(list, 1, &last, kDataBrowserItemsAssign);
    }
    if (SetKeyboardFocus(platformWindow, list, kControlFocusNextPart) != noErr) SendCharMessage("failed to focus db");
    SetDataBrowserSortProperty(list, kNameColumn);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    return true;
}

// The dialog owns the pointer list from construction on, so the caller must not delete it as well.
UserWindowSourceListGenerator::~UserWindowSourceListGenerator() { delete sourceList; }

UserWindowSourceListGeneratorViewerVersion::UserWindowSourceListGeneratorViewerVersion(char* title,
                                                                                       VoidPointerStack* sources)
    : UserWindowSourceListGenerator(kViewerSourceChooserDialogID, title, sources, nullptr, kPortrait, 16, kLandscape)
{
    // The base constructor may have given up early, so the items are set just when both the list
    // and the dialog exist.
    if (!list || !dialogRecord) return;
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    // Without preferences the form starts as portrait with the grid off. The two orientation
    // buttons are set as opposites, so exactly one of them is on.
    const int landscape = app && app->IsTheDefaultPageOrientationLandscape() ? 1 : 0;
    UDialogUtils::SetItemValue(dialogRecord, kLandscape, landscape);
    UDialogUtils::SetItemValue(dialogRecord, kPortrait, !landscape);
    UDialogUtils::SetItemValue(dialogRecord, kGrid, app && app->IsGridOnByDefaultInViewer() ? 1 : 0);
}

UserWindowSourceListGeneratorViewerVersion::~UserWindowSourceListGeneratorViewerVersion() = default;

UserWindowSourceListGeneratorForViewer::UserWindowSourceListGeneratorForViewer(BaseWindow* viewer, char* title,
                                                                               VoidPointerStack* sources)
    : UserWindowSourceListGenerator(kSourceChooserDialogID, title, sources, viewer, 1, 12, 4)
{
}

UserWindowSourceListGeneratorForViewer::~UserWindowSourceListGeneratorForViewer() = default;

// ---- the rows ---------------------------------------------------------------------------------------

void UserWindowSourceListGenerator::GetDataBrowserRect(Rect* rect)
{
    if (!rect) return;
    *rect = Rect{0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, rect);
    Rect below = {0, 0, 0, 0};
    DialogItemType type = 0;
    Handle handle = nullptr;
    if (dialogRecord) GetDialogItem(dialogRecord, listBelowItem, &type, &handle, &below);
    // The list spans the port less 10 pixels at each side, from 12 down to listGap above the item
    // below it. In a port 400 wide, with that item's top at 300 and a gap of 12, this gives left
    // 10, right 390, top 12 and bottom 288.
    rect->top = 12;
    rect->left = static_cast<short>(rect->left + 10);
    rect->right = static_cast<short>(rect->right - 10);
    rect->bottom = static_cast<short>(below.top - listGap);
}

// Rows count from 1 and the list from 0. With three sources, row 3 is index 2, while rows 0 and 4
// give null.
BaseWindow* UserWindowSourceListGenerator::WindowOfRow(DataBrowserItemID item)
{
    if (!sourceList || item < 1 || static_cast<int32_t>(item) > sourceList->Howmany()) return nullptr;
    return static_cast<BaseWindow*>(sourceList->GetItem(static_cast<int32_t>(item) - 1));
}

// Tries the associated file name first, then the title shown on the window, then the title the
// window object keeps. An empty string counts as missing at each step, so a row always has
// something to show.
std::string UserWindowSourceListGenerator::TitleOfRow(DataBrowserItemID item)
{
    BaseWindow* w = WindowOfRow(item);
    if (!w) return "untitled";
    char name[1024] = {};
    if (w->FillInYourAssociatedFileNameAsUTF8(name, sizeof name) && name[0]) return name;
    if (const char* shown = GetWindowTitleUTF8(w->GetWindowPtr()); shown && shown[0]) return shown;
    if (const char* own = w->GetPointerToWindowTitle(); own && own[0]) return own;
    return "untitled";
}

int UserWindowSourceListGenerator::IconOfRow(DataBrowserItemID item)
{
    BaseWindow* w = WindowOfRow(item);
    // Anything that is not a database window gets the worksheet icon, and so does a row without a
    // window.
    return w && w->GetWindowType() == kWindowTypeDataBase ? kDatabaseIcon : kWorksheetIcon;
}

long UserWindowSourceListGenerator::CountSelectedRows()
{
    long selected = 0;
    const int32_t n = sourceList ? sourceList->Howmany() : 0;
    for (int32_t k = 1; list && k <= n; ++k)
        if (IsDataBrowserItemSelected(list, static_cast<DataBrowserItemID>(k))) ++selected;
    return selected;
}

// Gives the selected windows in the order they were handed in, not the order they were clicked.
// The array is allocated with new[] and belongs to the caller, while the windows in it do not.
// With nothing selected the result is null and the count 0.
BaseWindow** UserWindowSourceListGenerator::CreateAndGiveMeAListOfAllTheSelectedWindows(long* count)
{
    if (count) *count = 0;
    if (!list) return nullptr;
    std::vector<BaseWindow*> chosen;
    const int32_t n = sourceList ? sourceList->Howmany() : 0;
    for (int32_t k = 1; k <= n; ++k)
        if (IsDataBrowserItemSelected(list, static_cast<DataBrowserItemID>(k)))
            if (BaseWindow* w = WindowOfRow(static_cast<DataBrowserItemID>(k))) chosen.push_back(w);
    if (chosen.empty()) return nullptr;
    if (count) *count = static_cast<long>(chosen.size());
    auto* out = new (std::nothrow) BaseWindow*[chosen.size()];
    if (!out) return nullptr;
    for (size_t i = 0; i < chosen.size(); ++i) out[i] = chosen[i];
    return out;
}

int UserWindowSourceListGenerator::DidTheUserClickOK() { return clickedOK; }

OSStatus UserWindowSourceListGenerator::ItemData(ControlRef browser, DataBrowserItemID item,
                                                 DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                 Boolean set)
{
    UserWindowSourceListGenerator* chooser = ChooserOf(browser);
    if (!chooser || property != kNameColumn) return errDataBrowserPropertyNotSupported;
    if (set) return errDataBrowserPropertyNotSupported;  // names are not edited here
    // Created here and so owned here: it is released once the browser has been given it. If the
    // name can't be converted the row goes without text but still gets its icon.
    CFStringRef text = CFStringCreateWithCString(nullptr, chooser->TitleOfRow(item).c_str(), kCFStringEncodingUTF8);
    if (text) {
        SetDataBrowserItemDataText(data, text);
        CFRelease(text);
    }
    if (TheGlobalApplicationClass)
        SetDataBrowserItemDataIcon(data, TheApplicationDrawingResources()->GetIconRef(chooser->IconOfRow(item)));
    return noErr;
}

Boolean UserWindowSourceListGenerator::CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b,
                                                   DataBrowserPropertyID)
{
    // Ascending is the order the windows were given in.
    return a < b;
}

void UserWindowSourceListGenerator::RowNotification(ControlRef browser, DataBrowserItemID,
                                                    DataBrowserItemNotification message)
{
    UserWindowSourceListGenerator* chooser = ChooserOf(browser);
    if (!chooser) return;
    if (message == kDataBrowserItemDoubleClicked) {
        // A double click counts as OK. The call is virtual, so each variant closes or reports in
        // its own way.
        chooser->HandleItemHit(1);
    } else if (message == kDataBrowserItemSelected || message == kDataBrowserItemDeselected ||
               message == kDataBrowserSelectionSetChanged) {
        chooser->ApplyTheOKRule();
    }
}

// ---- events -----------------------------------------------------------------------------------------

void UserWindowSourceListGenerator::ApplyTheOKRule()
{
    if (!dialogRecord) return;
    if (ControlRef ok = UDialogUtils::GetItemControlHandle(dialogRecord, 1)) {
        // OK can be pressed once at least minimumSelection rows are selected.
        if (CountSelectedRows() >= minimumSelection)
            ActivateControl(ok);
        else
            DeactivateControl(ok);
    }
}

void UserWindowSourceListGenerator::HandleClick(EventRecord& event)
{
    BaseDialog::HandleClick(event);
    // The click may have changed the selection, so the button is checked again after the base
    // class has dealt with it.
    ApplyTheOKRule();
}

void UserWindowSourceListGenerator::Resize(short width, short height)
{
    // The base class goes first because the height of the list is worked out from the port and
    // from the position of the item below it. The top-left corner does not depend on the new size,
    // so the control is resized and not moved.
    BaseDialog::Resize(width, height);
    Rect r;
    GetDataBrowserRect(&r);
    if (list) SizeControl(list, r.right - r.left, r.bottom - r.top);
}

void UserWindowSourceListGenerator::AdjustMenus()
{
    MenuRef edit = GetMenuHandle(kEditMenu);
    if (!edit) return;
    DisableMenuItem(edit, 0);
    for (MenuItemIndex item : {1, 3, 4, 5, 6, 7, 9}) DisableMenuItem(edit, item);
}

void UserWindowSourceListGenerator::HandleSelections()
{
    if (TheGlobalApplicationClass) TheApplicationTextMenu()->HandleTextMenuSettingsForEditTextControlSelection(1, 32);
}

void UserWindowSourceListGenerator::HandleItemHit(short item)
{
    if (item != 1 && item != 2) return;
    // Recorded before the close is scheduled, so that DidTheUserClickOK has the answer by the time
    // the dialog goes. Items other than OK and Cancel are ignored.
    clickedOK = item == 1 ? 1 : 0;
    if (TheGlobalApplicationClass) TheApplicationCloseDown()->ScheduleMovableModalDialogClosedown(this);
}

// Orientation and grid hits go into the preferences at once, so a later Cancel does not take them
// back. Other items are left to the base class.
void UserWindowSourceListGeneratorViewerVersion::HandleItemHit(short item)
{
    ApplicationPreferenceRecords* app = TheApplicationPreferenceRecords();
    switch (item) {
    case kPortrait:
    case kLandscape: {
        const int landscape = item == kLandscape ? 1 : 0;
        UDialogUtils::SetItemValue(dialogRecord, kLandscape, landscape);
        UDialogUtils::SetItemValue(dialogRecord, kPortrait, !landscape);
        if (app) app->SetTheDefaultPageOrientationToLandscape(landscape);
        break;
    }
    case kGrid: {
        // The box does not switch itself, so its new state is the opposite of the present one.
        const int on = UDialogUtils::GetItemValue(dialogRecord, kGrid) ? 0 : 1;
        UDialogUtils::SetItemValue(dialogRecord, kGrid, on);
        if (app) app->SetTheDefaultGridStateForViewer(on);
        break;
    }
    default:
        UserWindowSourceListGenerator::HandleItemHit(item);
        break;
    }
}

// Records the answer as the base class does, but tells the parent viewer instead of scheduling the
// close itself.
void UserWindowSourceListGeneratorForViewer::HandleItemHit(short item)
{
    if (item != 1 && item != 2) return;
    clickedOK = item == 1 ? 1 : 0;
    ReportItemHitToParent(this, GetParentWindow(), item);
}
