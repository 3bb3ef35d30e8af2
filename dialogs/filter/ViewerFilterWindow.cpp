// The filter editor's window: its four lists over the application's filter store and the
// parent's data view, its item hits and keys. The rules it applies to the records are in
// FilterEditorRecords; this file only shows them and routes the user's actions.
#include "dialogs/viewer/ViewerFilterWindow.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/filter/FilterEditorRecords.h"
#include "foundation/collections/NamedObjectList.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"
#include "platform/windows/Windows.h"

#include <cstring>
#include <vector>

namespace {

// Shows variables, regions, criteria and filters in four data browser lists and turns clicks, keys
// and cell edits into changes of the filter store. The constructor finds the store and the view,
// then builds the lists, whose static callbacks get back to the window through EditorOf. Rows
// carry no data of their own: an item ID is a stored position plus one, and the callbacks read the
// record afresh each time. A change that adds, removes or reorders records therefore has to be
// followed by RefillList. The criteria shown belong to the selected filter, so they are refilled
// when that selection changes, and the parent hears of changes as a hit on its kActive item.
constexpr short kFilterEditorDialogID = 1101;
// These are item numbers of the dialog resource. kFilterPlace and kFilterLimit serve only as
// geometry for the filters' list. kFilterListItem is a fixed number while BuildTheLists inserts
// the lists relative to itemCount, so adding items to the dialog means checking it again.
enum : short {
    kDone = 1, kActive = 3, kCriteriaHeading = 4, kRegionsHeading = 5, kVariablesHeading = 6, kAddRegions = 7,
    kAddVariables = 8, kDrawRegions = 9, kBuildWorksheet = 10, kSeeThrough = 12, kNewFilter = 13, kFilterPlace = 18,
    kFilterLimit = 19, kKeepMissing = 20, kFilterListItem = 24,
};

// The property IDs name the columns, and no two lists share one. The data callbacks, the cell text
// and the sort order all depend on them, so a new column needs its ID in each of those places.
constexpr DataBrowserPropertyID kFilterVariableName = 'vals', kFilterVariableType = 'vtyp';
constexpr DataBrowserPropertyID kRegionName = 'rgna', kRegionX = 'rgxv', kRegionY = 'rgyv';
constexpr DataBrowserPropertyID kCriterionActive = 'acti', kCriterionName = 'cona', kCriterionType = 'coty',
                                kCriterionTest = 'cote', kCriterionValue = 'cova';
constexpr DataBrowserPropertyID kFilterName = 'Flli';
// Limits in bytes of UTF-8 without the terminator, not in characters: an accented letter typically
// takes two of them.
constexpr size_t kMostRegionVariableBytes = 255, kMostValueBytes = 2045;

struct ColumnSpec {
    DataBrowserPropertyID property;
    const char* title;
    DataBrowserPropertyType type;
    uint16_t minimum, maximum;
    // An editable column gets the editable flag alone; the others become selection and sortable
    // columns. The Test column is not marked editable, yet its value changes through the tracking
    // callback.
    bool editable;
};

// The callbacks are static, so they depend on each list's control reference holding the window.
// Null comes back for a null control or an unset reference, and callers must test for it.
ViewerFilterWindow* EditorOf(ControlRef control)
{
    return control ? reinterpret_cast<ViewerFilterWindow*>(GetControlReference(control)) : nullptr;
}

// The codes are removed in place from a copy, so the store's own text is untouched. Returning
// through c_str() measures the text again: if the removal shortens it, the old length and the
// leftover bytes behind the new terminator are dropped. A null text gives an empty string.
std::string WithoutControlCodes(const char* text)
{
    std::string copy = text ? text : "";
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return copy.c_str();
}

// The edited text of a cell, or false (logged) when it cannot be read or is too long.
bool EditedText(DataBrowserItemDataRef data, size_t most, std::string* out)
{
    // The string that comes back belongs to the caller, hence the CFRelease below, which comes
    // before the result is tested so that both outcomes release it.
    CFStringRef s = nullptr;
    if (GetDataBrowserItemDataText(data, &s) != noErr || !s) {
        SendCharMessage("Could not get changed text databrow");
        return false;
    }
    // One byte more than the limit leaves room for the terminator. The conversion fails rather
    // than cuts: with a limit of 255, a text of 256 bytes is refused and *out stays as it was.
    std::vector<char> text(most + 1);
    const bool ok = CFStringGetCString(s, text.data(), static_cast<CFIndex>(text.size()), kCFStringEncodingUTF8);
    CFRelease(s);
    if (!ok) {
        SendCharMessage("failed o convert to C string");
        return false;
    }
    *out = text.data();
    return true;
}

// Null for a missing store or list and for a position outside 0 to count - 1, so callers can pass
// a row number straight from the browser.
RegionForFilter* RegionAt(FilterStore* store, long position)
{
    SearchableBxNamedObjectList* regions = store ? store->GetPointerToRegionList() : nullptr;
    if (!regions || position < 0 || position >= regions->Howmany()) return nullptr;
    return static_cast<RegionForFilter*>(regions->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
}

Rect ItemRect(DialogRef dialog, short item)
{
    Rect r{};
    UDialogUtils::GetItemRect(dialog, item, &r);
    return r;
}

}   // namespace

// Each early return leaves a window without some or all of its lists, which is why the other
// methods test dialogRecord, store or the list they need. The order matters: the store and the
// view must be known before the lists are built, since filling them reads both.
ViewerFilterWindow::ViewerFilterWindow(BaseWindow* parent, char* title)
    : AttributeDialogBase(kFilterEditorDialogID, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetWindowType(100);
    SetDialogDefaultItem(dialogRecord, kDone);
    store = TheGlobalApplicationClass ? TheApplicationFilters()->GetFilterStore() : nullptr;
    view = parent ? parentWindow->GetVirtualDataBase() : nullptr;
    if (!view || !store) return;
    DialogKindScope kind(platformWindow);
    // Read once, so the editor keeps serving the chart that was active when it opened, even if the
    // parent's active chart changes later.
    chart = parentWindow->GetActiveChartPos();
    SetTransparencySlider(kSeeThrough);
    if (!BuildTheLists()) return;

    UDialogUtils::SetItemValue(dialogRecord, kActive, parentWindow->IsTheFilterActive(chart) != 0 ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kDrawRegions, parentWindow->ShouldWeDrawRegionsWhichMatchVariables(chart) != 0 ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kKeepMissing, 0);
    // Comes last because it depends on the filter that BuildTheLists may have selected.
    EnableDisableAsRequired();
}

// A menu is taken out of the menu list before it is disposed, or the list would keep a dead
// reference. The handle is compared first because the same ID may by now stand for a menu
// installed by another editor, which must stay.
ViewerFilterWindow::~ViewerFilterWindow()
{
    for (MenuRef menu : {variableTests, regionTests}) {
        if (!menu) continue;
        const short id = menu == variableTests ? filter_editor::kVariableTestsMenu : filter_editor::kRegionTestsMenu;
        if (GetMenuHandle(id) == menu) DeleteMenu(id);
        DisposeMenu(menu);
    }
}

// Creates the lists and fills them, and gives false at the first failure, which ends the
// constructor's work too. The arrays below are indexed by the same numbers as lists[], so their
// entries must stay in the order variables, regions, criteria, filters.
bool ViewerFilterWindow::BuildTheLists()
{
    const Rect criteriaHead = ItemRect(dialogRecord, kCriteriaHeading), regionsHead = ItemRect(dialogRecord, kRegionsHeading),
               variablesHead = ItemRect(dialogRecord, kVariablesHeading), addRegions = ItemRect(dialogRecord, kAddRegions),
               addVariables = ItemRect(dialogRecord, kAddVariables), build = ItemRect(dialogRecord, kBuildWorksheet),
               place = ItemRect(dialogRecord, kFilterPlace), limit = ItemRect(dialogRecord, kFilterLimit);
    // The two lower lists end 10 pixels above the worksheet button: with build.top at 400 they end
    // at 390.
    const short lowerBottom = static_cast<short>(build.top - 10);
    // Each entry is top, left, bottom, right. The first three lists start 4 pixels under their
    // heading and the filters' list takes the place of a dialog item, so moving items in the
    // resource moves the lists with them.
    const Rect bounds[4] = {
        {static_cast<short>(variablesHead.bottom + 4), variablesHead.left, lowerBottom, addVariables.right},
        {static_cast<short>(regionsHead.bottom + 4), regionsHead.left, lowerBottom, addRegions.right},
        {static_cast<short>(criteriaHead.bottom + 4), criteriaHead.left, static_cast<short>(variablesHead.top - 10),
         addVariables.right},
        {place.top, place.left, place.bottom, static_cast<short>(limit.left - 4)},
    };
    const std::vector<ColumnSpec> columns[4] = {
        {{kFilterVariableName, "Variable", kDataBrowserTextType, 100, 250, false},
         {kFilterVariableType, "Type", kDataBrowserTextType, 50, 120, false}},
        {{kRegionName, "Name", kDataBrowserTextType, 100, 250, false},
         {kRegionX, "X", kDataBrowserTextType, 60, 250, true},
         {kRegionY, "Y", kDataBrowserTextType, 60, 250, true}},
        {{kCriterionActive, "Active", kDataBrowserCheckboxType, 80, 80, true},
         {kCriterionName, "Variable or Region Name", kDataBrowserTextType, 100, 250, false},
         {kCriterionType, "Type", kDataBrowserTextType, 85, 85, false},
         {kCriterionTest, "Test", kDataBrowserCustomType, 118, 120, false},
         {kCriterionValue, "Value", kDataBrowserTextType, 100, 250, true}},
        {{kFilterName, "Filter ID", kDataBrowserTextType, 350, 550, false}},
    };
    const DataBrowserPropertyID sortBy[4] = {kFilterVariableName, kRegionName, kCriterionName, kFilterName};
    for (int which = 0; which < 4; ++which) {
        Rect r = bounds[which];
        // Only the filters' list selects one row at a time.
        const DataBrowserSelectionFlags selectOne = kDataBrowserSelectOnlyOne;
        bool ok = false;
        ControlRef list = MakeASmallDialogList(platformWindow, r, this, MyGetSetItemData, MyItemComparison,
                                               MyItemNotification, which == kFilters ? &selectOne : nullptr, &ok);
        if (!list) return false;
        // Stored before any row is added, because ItemDataRealThing recognises a list by comparing
        // the control with lists[].
        lists[which] = list;
        // Only the criteria list has a custom column. Its drawing, hit testing and tracking
        // callbacks stand in for a built-in pop-up column.
        if (ok && which == kCriteria) {
            DataBrowserCustomCallbacks custom;
            InitDataBrowserCustomCallbacks(&custom);
            custom.u.v1.drawItemCallback = myCustomDrawProcedure;
            custom.u.v1.hitTestCallback = myCustomHitTestProcedure;
            custom.u.v1.trackingCallback = myCustomTrackingProcedure;
            ok = SetDataBrowserCustomCallbacks(list, &custom) == noErr;
            for (short id : {filter_editor::kVariableTestsMenu, filter_editor::kRegionTestsMenu}) {
                // No menu comes back either when the callbacks could not be set or when the
                // resource is missing; both end the build.
                MenuRef menu = ok ? GetMenu(id) : nullptr;
                if (!menu) return false;
                // Inserted as hierarchical, the menu is in the menu list, where a pop-up needs it,
                // without a title in the menu bar. The destructor undoes this.
                InsertMenu(menu, kInsertHierarchicalMenu);
                SetMenuFont(menu, 0, 11);
                (id == filter_editor::kVariableTestsMenu ? variableTests : regionTests) = menu;
            }
        }
        bool first = true;
        for (const ColumnSpec& c : columns[which]) {
            // After a failure the remaining columns are skipped, and the test behind the loop
            // gives up on the window.
            if (!ok) break;
            const DataBrowserPropertyFlags flags =
                c.editable ? DataBrowserPropertyFlags{kDataBrowserPropertyIsEditable}
                           : kDataBrowserListViewSelectionColumn | kDataBrowserListViewSortableColumn;
            ok = AddDialogListColumnTo(list, {c.property, c.title, c.minimum, c.maximum, static_cast<int16_t>(first ? 10 : 0),
                                              c.type, false, false, false, kThemeSmallSystemFont, flags});
            first = false;
        }
        ok = ok && InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(itemCount + which), kControlDialogItem,
                                    reinterpret_cast<Handle>(list), &r) == noErr;
        if (!ok) return false;
        SetDataBrowserSortProperty(list, sortBy[which]);
        // The criteria wait: the filters' list, which decides what they show, is built only in the
        // next round. SelectFilter fills them below when the chart follows a filter; otherwise
        // they start empty.
        if (which != kCriteria) RefillList(which);
    }
    // The filter the parent's active chart follows, selected with its criteria listed.
    char subscribed[256] = {};
    if (parentWindow) parentWindow->GetNameOfFilterSubscribedByLiveChart(chart, subscribed);
    // Ends the text whatever the parent wrote, so the lookup cannot run past the buffer. An empty
    // name, or one the store no longer knows, leaves no filter selected.
    subscribed[sizeof subscribed - 1] = 0;
    if (subscribed[0]) {
        const long position = store->GetIndexOfFilterCriteriumnList(subscribed);
        if (position >= 0) SelectFilter(position);
    }
    return true;
}

// Throws away all rows and adds one for each record, numbered from 1 because 0 is
// kDataBrowserNoItem: three records give the IDs 1, 2 and 3 for positions 0, 1 and 2. The
// selection goes with the old rows, so a caller that wants to keep it must read it first and set
// it again.
void ViewerFilterWindow::RefillList(int which)
{
    ControlRef list = lists[which];
    if (!list) return;
    // A count of 0 with no ID array means every item of the list.
    if (RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty) != noErr)
        SendCharMessage("@ uuuQuas7a");
    long rows = 0;
    SearchableBxNamedObjectList* source = nullptr;
    if (which == kVariables) source = view ? view->GetVariableList() : nullptr;
    if (which == kRegions) source = store->GetPointerToRegionList();
    if (which == kCriteria) source = store->GetPointerToFilterCriteriumnList(GetSelectedFilter());
    if (which == kFilters) rows = store->GetNumberOfFilterCriteriaLists();
    else rows = source ? source->Howmany() : 0;
    // With no source or no records the list simply stays empty; the array below needs at least one
    // row.
    if (rows <= 0) return;
    std::vector<DataBrowserItemID> ids(static_cast<size_t>(rows));
    for (long k = 0; k < rows; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
    if (AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) != noErr)
        SendCharMessage(which == kFilters ? "@ QQaauuuQQASua" : which == kRegions ? "@ uuuQQua" : "@ QQuuuQQua");
}

void ViewerFilterWindow::RefillCriteria() { RefillList(kCriteria); }

// Gives positions counted from 0, not item IDs, ready for use on the store and the view. The array
// from GetSelectionList is owned here and freed with delete[]; a missing list or an empty
// selection gives an empty vector.
std::vector<long> ViewerFilterWindow::Selected(int which)
{
    std::vector<long> out;
    int32_t count = 0;
    int32_t* rows = lists[which] ? GetSelectionList(lists[which], &count) : nullptr;
    for (int32_t i = 0; rows && i < count; ++i) out.push_back(rows[i]);
    delete[] rows;
    return out;
}

// The criteria's callbacks ask this each time, so what they show follows the selection without a
// stored copy. A row at or beyond the store's count, which the list can still hold between a
// deletion and its refill, counts as no selection and gives -1.
long ViewerFilterWindow::GetSelectedFilter()
{
    if (!lists[kFilters] || !store) return -1;
    const std::vector<long> rows = Selected(kFilters);
    if (rows.empty() || rows[0] >= store->GetNumberOfFilterCriteriaLists()) return -1;
    return rows[0];
}

void ViewerFilterWindow::SelectFilter(long position)
{
    // Two ways of counting meet here: the selection helper takes positions, while revealing takes
    // an item ID. Position 2 is selected as row 2 and revealed as item 3. The row must already be
    // in the list, so a refill comes before this call.
    const int32_t row = static_cast<int32_t>(position);
    SetDataBrowserSelectionsFromLongList(lists[kFilters], &row, 1);
    RevealDataBrowserItem(lists[kFilters], static_cast<DataBrowserItemID>(position + 1), kFilterName,
                          kDataBrowserRevealOnly);
    RefillCriteria();
}

void ViewerFilterWindow::MakeItemsInvisible(int first, int second)
{
    // A nonzero argument hides its check box; zero leaves the box as it is and does not bring it
    // back.
    if (!dialogRecord) return;
    if (first) HideDialogItem(dialogRecord, kActive);
    if (second) HideDialogItem(dialogRecord, kDrawRegions);
}

void ViewerFilterWindow::EnableDisableAsRequired()
{
    if (!dialogRecord) return;
    const bool filter = GetSelectedFilter() >= 0;
    // Building a worksheet needs both a filter and at least one selected variable. The two add
    // buttons are not switched here; ApplyItemHit ignores them when no filter is selected.
    const bool variables = filter && !Selected(kVariables).empty();
    UDialogUtils::EnableDialogItem(dialogRecord, kActive, filter);
    UDialogUtils::EnableDialogItem(dialogRecord, kDrawRegions, filter);
    UDialogUtils::EnableDialogItem(dialogRecord, kBuildWorksheet, variables);
    UDialogUtils::EnableDialogItem(dialogRecord, kKeepMissing, variables);
}

// Also used when records change: the parent then gets a hit on kActive although the check box was
// not touched.
void ViewerFilterWindow::ReportTheActiveSwitch()
{
    // As this window: a viewer with several dialogs open serves the one that sends.
    ReportItemHitToParent(this, parentWindow, kActive);
}

// Reports an edited value only when the criterion is active and the chart's filter is switched on.
// Editing an inactive criterion is stored without a word to the parent.
void ViewerFilterWindow::TellTheParentWhenActive(long criterionRow)
{
    FilterCriterium* criterion = filter_editor::CriterionAt(*store, GetSelectedFilter(), criterionRow);
    if (criterion && criterion->IsFilterActive() && parentWindow && parentWindow->IsTheFilterActive(chart) != 0)
        ReportTheActiveSwitch();
}

// Carries out the hit and gives the item number back, or 0 for a hit that ends here.
int ViewerFilterWindow::ApplyItemHit(short item)
{
    // Without the store or the lists nothing can be applied, but the number is still passed on, so
    // kDone keeps its effect in a window that was only partly built.
    if (!dialogRecord || !store || !lists[kFilters]) return item;
    const long filter = GetSelectedFilter();
    switch (item) {
    case kActive: {
        // The new state is the opposite of what the parent reports, not of what the box shows: a
        // parent answering 0 gives 1, which is set in both, so they agree again after a click.
        // Without a parent the box goes off.
        const int on = parentWindow && parentWindow->IsTheFilterActive(chart) == 0 ? 1 : 0;
        UDialogUtils::SetItemValue(dialogRecord, kActive, on);
        if (parentWindow) parentWindow->SetTheFilterActiveState(chart, on);
        break;
    }
    case kDrawRegions: {
        const int on = parentWindow && parentWindow->ShouldWeDrawRegionsWhichMatchVariables(chart) == 0 ? 1 : 0;
        UDialogUtils::SetItemValue(dialogRecord, kDrawRegions, on);
        if (parentWindow) parentWindow->SetShouldWeDrawRegionsWhichMatchVariables(chart, on);
        break;
    }
    case kAddRegions:
        // Only a positive number of new criteria calls for a refill; with no region selected the
        // list keeps its rows and selection.
        if (filter >= 0 && filter_editor::AddRegionCriteria(*store, filter, Selected(kRegions)) > 0) RefillCriteria();
        break;
    case kAddVariables:
        if (filter >= 0) {
            // The names and types are collected first because the record rules know nothing of the
            // data view. A variable without a name is left out. The view needs no test, since the
            // constructor builds the lists only after finding one.
            std::vector<std::pair<std::string, int>> variables;
            for (long v : Selected(kVariables)) {
                const char* name = view->GetPointerToVariableName(v);
                if (name) variables.emplace_back(name, view->GetVariableMenuIntegerTypeNumFromVariableList(v));
            }
            if (filter_editor::AddVariableCriteria(*store, filter, variables) > 0) RefillCriteria();
        }
        break;
    case kBuildWorksheet:
        // The editor stays open and the parent is not told.
        BuildNewWorkSheetFromFiltered();
        EnableDisableAsRequired();
        return 0;
    case kNewFilter:
        // Whether a filter was made or the name dialog was cancelled, control runs on into the
        // next case. That subscribes the chart to the filter now selected, so a new filter is
        // followed at once and a cancelled one leaves the earlier choice.
        CreateNewFilterCriteriumListInWindow();
        [[fallthrough]];
    case kFilterListItem: {
        // Asked again instead of using `filter`, which was read before a new filter could be
        // selected.
        const long now = GetSelectedFilter();
        if (now >= 0 && parentWindow) {
            // A copy, because the parent takes a pointer to changeable characters and must not be
            // handed the store's own text.
            std::string name = store->GetPointerTonNameOfFilterCriteriumList(now);
            parentWindow->SetNameOfFilterSubscribedByLiveChart(chart, name.data());
        }
        RefillCriteria();
        break;
    }
    case kKeepMissing:
        UDialogUtils::ToggleCheckBox(dialogRecord, kKeepMissing);
        break;
    default:
        break;
    }
    // Runs after the switch because adding or selecting a filter changes what may be enabled.
    EnableDisableAsRequired();
    return item;
}


bool ViewerFilterWindow::AskForAName(const char* title, const std::string& initial, std::string* name)
{
    // Our own kind while the name dialog runs, then the kind the editor had: a hit arrives
    // after the dialog manager's kind is gone, and an editor left with the dialog kind
    // would no longer be found as the window's object, so its later clicks went nowhere.
    const int16_t kind = platformWindow ? GetWindowKind(platformWindow) : kBaseWindowKind;
    if (platformWindow) SetWindowKind(platformWindow, kBaseWindowKind);
    // No return may be put between the two kind changes: a cancelled dialog has to restore the
    // kind as well.
    const bool answered = AskForANameInTheNameEditor(title, initial, name);
    if (platformWindow) SetWindowKind(platformWindow, kind);
    return answered;
}

// The filter list is refilled before the selection, since the new row does not exist until then.
// Cancelling or a refused name leaves the lists unchanged. Subscribing the chart is left to the
// caller.
void ViewerFilterWindow::CreateNewFilterCriteriumListInWindow()
{
    std::string name;
    if (!AskForAName("Name of New Filter", filter_editor::ProposeNewFilterName(*store), &name)) return;
    const long position = filter_editor::CreateFilter(*store, name.c_str());   // beeps when refused
    if (position < 0) return;
    RefillList(kFilters);
    SelectFilter(position);
}

void ViewerFilterWindow::RenameRegionName(long position)
{
    RegionForFilter* region = RegionAt(store, position);
    if (!region) return;
    std::string name;
    const char* old = region->GetPointerToName();
    if (!AskForAName("Change the Name of the Region", old ? old : "", &name)) return;
    if (!filter_editor::RenameRegion(*store, position, name.c_str())) return;   // beeps when refused
    // The criteria list has a name column for regions too, so both lists are refilled.
    RefillList(kRegions);
    RefillCriteria();
}

// Starts from the name as the list shows it, without its control codes, and does nothing for a
// position that has no name.
void ViewerFilterWindow::RenameFilterName(long position)
{
    const char* old = store ? store->GetPointerTonNameOfFilterCriteriumList(position) : nullptr;
    if (!old) return;
    std::string name;
    if (!AskForAName("Change the Name of the Filter", WithoutControlCodes(old), &name)) return;
    if (!filter_editor::RenameFilter(*store, position, name.c_str(), parentWindow)) return;   // beeps when refused
    // Read before the refill, which clears the selection. A rename does not move the filter, so
    // the same position can be selected again.
    const long selected = GetSelectedFilter();
    RefillList(kFilters);
    if (selected >= 0) SelectFilter(selected);
}

// The list with the focus decides what is deleted. Variables belong to the data view and are never
// deleted from here, and a control that is not one of the lists is ignored. The user is asked only
// when rows are selected.
void ViewerFilterWindow::DeleteSelectedItemsIfInConditionOrRegionList(ControlRef list)
{
    if (!list || !store || list == lists[kVariables]) return;
    int which = -1;
    for (int i = kRegions; i <= kFilters; ++i)
        if (list == lists[i]) which = i;
    if (which < 0) return;
    const std::vector<long> rows = Selected(which);
    if (rows.empty() || !DeleteItemsInListOrCancel()) return;
    // Read before anything is deleted, while the selected row still matches the store.
    const long filter = GetSelectedFilter();
    if (which == kFilters) {
        // The refilled list has no selection, so the criteria are then refilled for no filter at
        // all.
        filter_editor::DeleteFilter(*store, filter);
        RefillList(kFilters);
        RefillCriteria();
    } else if (which == kRegions) {
        // Deleting a region can remove criteria from several filters, but only the selected
        // filter's are on show. If the region was used by filter 0 alone while filter 2 is
        // selected, the result is false and the criteria list keeps its rows.
        const bool criteria = filter_editor::DeleteRegions(*store, rows, filter);
        RefillList(kRegions);
        if (criteria) RefillCriteria();
    } else {
        filter_editor::DeleteCriteria(*store, filter, rows);
        RefillCriteria();
    }
    // Sent for each kind of deletion without asking whether the filter is switched on.
    if (parentWindow) ReportTheActiveSwitch();
}

void ViewerFilterWindow::DoClearCommand()
{
    ControlRef focus = nullptr;
    if (!platformWindow || GetKeyboardFocus(platformWindow, &focus) != noErr) {
        SendCharMessage("Foc err");
        return;
    }
    // The focus may be null or some other control; the method called sorts that out.
    DeleteSelectedItemsIfInConditionOrRegionList(focus);
    EnableDisableAsRequired();
}

void ViewerFilterWindow::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    // The character code is the low byte of the message; the key code in the next byte is masked
    // off.
    const char key = static_cast<char>(event.message & charCodeMask);
    // Escape closes the editor the same way as the Done button.
    if (key == 27) {
        HandleItemHit(kDone);
        return;
    }
    if (key == 8) {
        ControlRef focus = nullptr;
        if (!FetchTheKeyboardFocus(&focus)) return;
        DeleteSelectedItemsIfInConditionOrRegionList(focus);
        return;
    }
    ControlRef focus = nullptr;
    if (!FetchTheKeyboardFocus(&focus)) return;
    // The cast matters where char is signed: the byte 0xE9 would be -23 and fail the test, but as
    // unsigned it is 233 and counts as typed text. The arrow keys, codes 28 to 31, stay below 32
    // and go on to the base class, which moves the selection.
    if (focus && focus == lists[kVariables] && static_cast<unsigned char>(key) >= 32) {
        TypeAheadInTheVariables(key);
        return;
    }
    AttributeDialogBase::HandleKeyDown(event);
    // The base class may have moved the selection with this key. Treating it as a hit on the list
    // subscribes the chart to the filter now selected and refills its criteria, as a click would.
    if (focus && focus == lists[kFilters]) HandleItemHit(kFilterListItem);
}

void ViewerFilterWindow::TypeAheadInTheVariables(char key)
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables) return;
    // A tick is a sixtieth of a second, so the buffer lasts about two thirds of a second. "a" at
    // tick 100 and "g" at tick 130 search for "ag"; a "g" at tick 200 starts again with "g".
    const std::string& prefix = typeAhead.Key(key, TickCount());
    std::vector<std::string> names;
    for (int32_t i = 0; i < variables->Howmany(); ++i) {
        const char* name = view->GetPointerToVariableName(i);
        // Names are compared as the list shows them, without control codes. A missing name still
        // takes a place, or every later index would be off by one.
        names.push_back(name ? WithoutControlCodes(name) : "");
    }
    const std::vector<long> selected = Selected(kVariables);
    // The search starts behind the selected row and wraps round. With Age, Area and Bin and Age
    // selected, "a" finds Area at 1; with Area selected it comes back to Age at 0. No match leaves
    // the selection alone.
    const long found = filter_editor::FindByPrefix(names, selected.empty() ? -1 : selected.front(), prefix);
    if (found < 0) return;
    const int32_t row = static_cast<int32_t>(found);
    SetDataBrowserSelectionsFromLongList(lists[kVariables], &row, 1);
    // Reads the selection back only to log a mismatch; the row is revealed either way.
    if (Selected(kVariables) != std::vector<long>{found}) SendCharMessage("Set sel probasasas");
    RevealDataBrowserItem(lists[kVariables], static_cast<DataBrowserItemID>(found + 1), kFilterVariableName, kDataBrowserRevealOnly);
}

void ViewerFilterWindow::AdjustMenus()
{
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    // Item 0 stands for the whole menu. The ID 130 applies when there is no application object to
    // ask.
    if (MenuRef menu = GetMenuHandle(edit)) DisableMenuItem(menu, 0);
}

// The one source of text for a criterion's cells, used by the data callback and by the drawing of
// the Test button, so both show the same words. A row without a criterion gives an empty text.
std::string ViewerFilterWindow::CriterionCellText(long row, DataBrowserPropertyID property)
{
    FilterCriterium* c = store ? filter_editor::CriterionAt(*store, GetSelectedFilter(), row) : nullptr;
    if (!c) return "";
    if (property == kCriterionActive) return c->IsFilterActive() ? "1" : "0";
    if (property == kCriterionName) {
        const char* name = c->GetPointerToname();
        return name && name[0] ? WithoutControlCodes(name) : "No Name Returned";
    }
    if (property == kCriterionType)
        return c->GetCriteriumType() == kCriteriumVariable ? "Variable"
               : c->GetCriteriumType() == kCriteriumRegion ? "Region"
                                                           : "Error";
    // An action outside 1 to 16 gives an empty text, so the button is drawn without a label.
    if (property == kCriterionTest) return filter_editor::ActionText(c->GetFilterAction());
    if (property == kCriterionValue) return c->GetPointerToTextValue() ? c->GetPointerToTextValue() : "";
    return "";
}

OSStatus ViewerFilterWindow::MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                              DataBrowserItemDataRef data, Boolean set)
{
    // The browser passes only the control, so the window is looked up first; without one the
    // property is reported as not supported.
    ViewerFilterWindow* d = EditorOf(browser);
    return d ? d->ItemDataRealThing(browser, item, property, data, set) : errDataBrowserPropertyNotSupported;
}

OSStatus ViewerFilterWindow::ItemDataRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                               DataBrowserItemDataRef data, Boolean set)
{
    // The browser calls with `set` false to show a cell and with `set` true after the user edited
    // one. Each list has its own branch, and a property a branch does not know is answered as not
    // supported, which is also the answer for the browser's built-in properties.
    const long position = static_cast<long>(item) - 1;
    if (!store) return errDataBrowserPropertyNotSupported;
    if (browser == lists[kVariables]) {
        if (set || !view) return errDataBrowserPropertyNotSupported;
        if (property == kFilterVariableName) {
            const char* name = view->GetPointerToVariableName(position);
            // A missing name shows a fixed text instead of an error, so the row stays visible.
            SetDataBrowserItemDataUTF8(data, name ? WithoutControlCodes(name) : "puooe");
            return noErr;
        }
        if (property == kFilterVariableType) {
            char type[256] = {};
            GetVariableMainTypeTextFromPositionInMenuList(view->GetVariableMainTypeAsPositionInMenuList(position), type);
            // A type that yields no text is shown as a number.
            SetDataBrowserItemDataUTF8(data, type[0] ? type : "Number");
            return noErr;
        }
        return errDataBrowserPropertyNotSupported;
    }
    if (browser == lists[kRegions]) {
        RegionForFilter* region = RegionAt(store, position);
        if (!region) return errDataBrowserPropertyNotSupported;
        if (set) {
            if (property != kRegionX && property != kRegionY) return errDataBrowserPropertyNotSupported;
            std::string text;
            // A text that cannot be read or exceeds the limit is dropped; the region keeps its
            // variable name, and noErr tells the browser that the edit was dealt with.
            if (!EditedText(data, kMostRegionVariableBytes, &text)) return noErr;
            // An empty text keeps the name, which shows again.
            if (!text.empty()) {
                if (property == kRegionX) region->ChangeXVariableName(text.c_str());
                else region->ChangeYVariableName(text.c_str());
            }
            // Makes the browser ask for the cell again, so it shows what the region now holds
            // rather than what was typed.
            UpdateDataBrowserItems(browser, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty, property);
            return noErr;
        }
        const char* text = property == kRegionName ? region->GetPointerToName()
                           : property == kRegionX  ? region->GetPointerToXVariable()
                           : property == kRegionY  ? region->GetPointerToYVariable()
                                                   : nullptr;
        // Tested before the text is used: an unknown property also leaves the text null and would
        // otherwise show up as a missing name.
        if (property != kRegionName && property != kRegionX && property != kRegionY) return errDataBrowserPropertyNotSupported;
        SetDataBrowserItemDataUTF8(data, text ? text : "puooe");
        return noErr;
    }
    if (browser == lists[kCriteria]) {
        FilterCriterium* c = filter_editor::CriterionAt(*store, GetSelectedFilter(), position);
        if (!c) return errDataBrowserPropertyNotSupported;
        if (property == kCriterionActive) {
            if (set) {
                ThemeButtonValue shown = kThemeButtonOff;
                GetDataBrowserItemDataButtonValue(data, &shown);
                // The criterion is flipped from its own state, not set from the box. The box value
                // serves only as a check: stored 0 becomes 1 and should meet a box that is on; a
                // beep tells that the two disagree.
                c->SetFilterActive(c->IsFilterActive() ? 0 : 1);
                if ((shown == kThemeButtonOn) != (c->IsFilterActive() != 0)) SysBeep(1);
                // The criterion's new state is not asked for, since switching one off changes the
                // filter's result as much as switching one on. That is why
                // TellTheParentWhenActive, which needs an active criterion, is not used.
                if (parentWindow && parentWindow->IsTheFilterActive(chart) != 0) ReportTheActiveSwitch();
                return noErr;
            }
            return SetDataBrowserItemDataButtonValue(data, c->IsFilterActive() ? kThemeButtonOn : kThemeButtonOff);
        }
        if (set) {
            // A criterion on a region has no value to type, so edits are accepted only for
            // variables.
            if (property != kCriterionValue || c->GetCriteriumType() != kCriteriumVariable)
                return errDataBrowserPropertyNotSupported;
            std::string text;
            // The result is not needed, because the cell is read again below. A number criterion
            // holding 5 keeps it when "abc" is typed, and the cell goes back to 5.
            if (EditedText(data, kMostValueBytes, &text)) filter_editor::SetCriterionValue(c, text.c_str());
            UpdateDataBrowserItems(browser, kDataBrowserNoItem, 1, &item, kDataBrowserItemNoProperty, property);
            TellTheParentWhenActive(position);
            return noErr;
        }
        if (property == kCriterionName || property == kCriterionType || property == kCriterionTest ||
            property == kCriterionValue) {
            SetDataBrowserItemDataUTF8(data, CriterionCellText(position, property));
            return noErr;
        }
        return errDataBrowserPropertyNotSupported;
    }
    if (browser == lists[kFilters]) {
        // Filter names are not edited in the cell; a double click opens the name dialog instead.
        if (set || property != kFilterName) return errDataBrowserPropertyNotSupported;
        const char* name = store->GetPointerTonNameOfFilterCriteriumList(position);
        SetDataBrowserItemDataUTF8(data, name ? WithoutControlCodes(name) : "puooe");
        return noErr;
    }
    return errDataBrowserPropertyNotSupported;
}

// ---- the Test cells ----------------------------------------------------------------------------

void ViewerFilterWindow::DrawTheTestButton(const Rect& cell, bool pressed)
{
    // The text procedure receives only this window, not the row. Callers must therefore set
    // drawnCriterion before calling, or the button shows another criterion's test.
    DrawThePopupButtonOfACell(cell, pressed, reinterpret_cast<ThemeButtonDrawUPP>(&MyPopupButtonTextProcedure),
                              reinterpret_cast<URefCon>(this));
}

void ViewerFilterWindow::MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind, const ThemeButtonDrawInfo*,
                                                    URefCon userData, SInt16, Boolean)
{
    auto* d = reinterpret_cast<ViewerFilterWindow*>(userData);
    if (!d || !bounds) return;
    // The text starts 6 pixels inside the button's left edge.
    const Rect box = {bounds->top, static_cast<int16_t>(bounds->left + 6), bounds->bottom, bounds->right};
    DrawTheCellButtonText(d->CriterionCellText(d->drawnCriterion, kCriterionTest), box);
}

void ViewerFilterWindow::myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                               DataBrowserItemState, const Rect* cell, SInt16, Boolean)
{
    ViewerFilterWindow* d = EditorOf(browser);
    if (!d || !cell || property != kCriterionTest) return;
    // Set for each cell just before it is drawn, as the text procedure reads it during the call.
    d->drawnCriterion = static_cast<long>(item) - 1;
    d->DrawTheTestButton(*cell, false);
}

Boolean ViewerFilterWindow::myCustomHitTestProcedure(ControlRef, DataBrowserItemID, DataBrowserPropertyID,
                                                     const Rect* cell, const Rect* mouse)
{
    return TheMouseLiesInTheCell(cell, mouse);
}

DataBrowserTrackingResult ViewerFilterWindow::myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                                        DataBrowserPropertyID property,
                                                                        const Rect* cell, Point, EventModifiers)
{
    ViewerFilterWindow* d = EditorOf(browser);
    // Each way out stops the tracking, so the browser does nothing more with the click.
    if (!d || !cell || property != kCriterionTest || !d->store) return kDataBrowserStopTracking;
    const long row = static_cast<long>(item) - 1;
    FilterCriterium* c = filter_editor::CriterionAt(*d->store, d->GetSelectedFilter(), row);
    if (!c) return kDataBrowserStopTracking;
    const int type = c->GetCriteriumType();
    // Any criterion that is not on a region gets the variables' menu.
    MenuRef menu = type == kCriteriumRegion ? d->regionTests : d->variableTests;
    if (!menu) return kDataBrowserStopTracking;
    // Drawing and LocalToGlobal work in the current port, which need not be this window's when the
    // browser calls.
    PortScope portScope(d->windowPort);
    d->drawnCriterion = row;
    d->DrawTheTestButton(*cell, true);
    Point where = {static_cast<int32_t>(cell->top), static_cast<int32_t>(cell->left)};
    LocalToGlobal(&where);
    // Opens the menu on the current action. An action that the menu does not show gives 0, and the
    // first item is used instead.
    const int current = filter_editor::MenuItemOfAction(type, c->GetFilterAction());
    // The low word of the result is the item and the high word the menu ID, so menu 3003 with item
    // 4 gives 4. Cancelling gives 0.
    const int32_t chosen = bx_PopUpMenuSelect(menu, static_cast<short>(where.v), static_cast<short>(where.h),
                                              static_cast<short>(current > 0 ? current : 1)) & 0xFFFF;
    // The same item means different actions: item 2 is action 2 for a variable and 14 for a
    // region. An item outside the menu, such as the 0 of a cancelled choice, gives 0 and leaves
    // the criterion unchanged.
    const int action = filter_editor::ActionFromMenuItem(type, chosen);
    if (action > 0) c->SetFilterAction(action);
    // Set again because other rows may have been drawn while the menu was open, each leaving its
    // own number here.
    d->drawnCriterion = row;
    d->DrawTheTestButton(*cell, false);
    Rect dirty = *cell;
    // A negative inset enlarges: a cell from 100 to 118 is redrawn from 96 to 122, which covers
    // what the button draws just outside its cell.
    InsetRect(&dirty, -4, -4);
    InvalWindowRect(d->platformWindow, &dirty);
    // Only a choice on an active criterion of a filter that is switched on reaches the parent.
    // Choosing the action that was already set is reported too.
    if (action > 0 && c->IsFilterActive() && d->parentWindow && d->parentWindow->IsTheFilterActive(d->chart) != 0)
        d->ReportTheActiveSwitch();
    return kDataBrowserStopTracking;
}

// Every list shows its entries in their stored order.
Boolean ViewerFilterWindow::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                             DataBrowserPropertyID)
{
    // Item IDs are positions plus one, so comparing them compares positions, whichever column is
    // the sort column.
    return one < two;
}

// A double click on a region or a filter renames it; the other lists ignore notifications.
void ViewerFilterWindow::MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    ViewerFilterWindow* d = EditorOf(browser);
    // A double click beside the rows comes without an item and must stop here, since taking 1 from
    // its ID would not give a position.
    if (!d || message != kDataBrowserItemDoubleClicked || item == kDataBrowserNoItem) return;
    if (browser == d->lists[kRegions]) d->RenameRegionName(static_cast<long>(item) - 1);
    else if (browser == d->lists[kFilters]) d->RenameFilterName(static_cast<long>(item) - 1);
}
