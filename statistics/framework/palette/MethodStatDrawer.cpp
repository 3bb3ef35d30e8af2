// The statistics palette's method drawer: its controls, the "All" and category views, the
// list's data and order, and the clicks and keys that install or remove methods.
#include "statistics/framework/palette/MethodStatDrawer.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/KeptPopUpMenus.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/TextEncodings.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/DrawerListCallbacks.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "statistics/plugins/PluginMethod.h"

#include <vector>

namespace {

// Identifies the list's single column; the data callback and the comparison both test for it, so
// it must be the id given to the column when it is added.
constexpr DataBrowserPropertyID kDrawerMethodColumn = 'Meth';
// The "All" view has a row for each of the first 34 category positions, while the pop-up menu goes
// on to 41, so the last seven can be reached through the menu alone.
constexpr int kDrawerPrimaryCategories = 34;
constexpr int kDrawerListedCategories = 41;
// A tick is about a sixtieth of a second, so the arrow keys must rest for roughly half a second
// before Idle installs a method.
constexpr uint32_t kDrawerInstallDelayTicks = 30;

// Accepts any position, because callers pass the result of DecodeMethodRow straight in: -1 for a
// category row, or a position past the end, gives null.
StatisticsBaseClass* DrawerMethodAt(SearchableBxNamedObjectList* list, long position)
{
    if (!list || position < 0 || position >= list->Howmany()) return nullptr;
    return static_cast<StatisticsBaseClass*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
}

// Row ids carry their kind in their range: low ids are a position plus one, ids from
// kStatDrawerCategoryRow up to 1999999 are categories, and higher ones are methods repeated under
// a further category.
bool IsCategoryRow(DataBrowserItemID id) { return id >= kStatDrawerCategoryRow && id < 2000000; }

} // namespace

MethodStatDrawerWindow::MethodStatDrawerWindow(int windowType, BaseWindow* palette, unsigned long edge)
    : BaseDrawerWindow(windowType, palette, edge, 368, 0, 14)
{
    if (!platformWindow) return;
    BXInstallWindowEventHandler(kBxDrawerEvents);
    // No view has this number, so the first use of the pop-up counts as a change of view and
    // refills the list.
    shownList = -1;
    selectedRow = -1;
    // The table turns a menu item number into a list value: 1 for "All", higher values for the
    // category lists, 0 for none. Only the palette knows the mapping, so without one the table is
    // not filled here.
    if (palette) palette->FillInCategoryLookupTable(menuToListTable);
}

MethodStatDrawerWindow::~MethodStatDrawerWindow()
{
    // Passing false closes the drawer synchronously, so it has finished sliding before the base
    // class takes the window apart.
    if (platformWindow && GetDrawerState(platformWindow) != kWindowDrawerClosed) CloseDrawer(platformWindow, false);
}

// Turns a row id into a zero-based position in a method list. Id 5 gives 4; ids 1000000 to 1999999
// are categories and give -1; higher ids lose 2000001 and then any whole hundred thousands, so
// 2100008 becomes 100007 and then 7. The position refers to "All" for those high ids and to the
// shown list otherwise.
long MethodStatDrawerWindow::DecodeMethodRow(DataBrowserItemID id)
{
    long value = static_cast<long>(id) - 1;
    if (value > 1999999) {
        value -= 2000000;
        while (value > 99999) value -= 100000;
        // Whatever is left lies below 100000, so the scheme holds for lists of up to 100000
        // methods.
        return value;
    }
    if (value >= 999999 && value <= 1999998) return -1;
    return value;
}

// "All" is the first of the lists. Null before ProvideMethodsList has been called or when it was
// given no lists, so callers test the result.
SearchableBxNamedObjectList* MethodStatDrawerWindow::AllList()
{
    return methodLists && methodLists->Howmany() > 0
               ? static_cast<SearchableBxNamedObjectList*>(methodLists->GetPointerToDataAbsolutePos(0))
               : nullptr;
}

// Goes by the pop-up's present setting, not by shownList, so during a change of view it already
// answers the new list. List values count from 1: value 1 is entry 0, the "All" list, and value 0
// gives null.
SearchableBxNamedObjectList* MethodStatDrawerWindow::ShownList()
{
    long value = 0, method = 0;
    FillIntTheCategoryAndMethodSelections(&value, &method);
    if (!methodLists || value < 1 || value > methodLists->Howmany()) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(methodLists->GetPointerToDataAbsolutePos(static_cast<int32_t>(value - 1)));
}

// The order here must agree with menuToListTable, which is indexed by menu item number, and
// separators take up item numbers too.
void MethodStatDrawerWindow::FillInThisMenuWithCategoryNames(MenuRef menu)
{
    if (!menu || !parentWindow) return;
    AppendMenuItemTextWithCFString(menu, CFSTR("All Method Categories in Alphabetical Order"), 0, 0, nullptr);
    for (int i = 0; i < kDrawerListedCategories; ++i) {
        if (parentWindow->IsThisASeperatorPositionInTheDrawerStateMeny(i))
            AppendMenuItemTextWithCFString(menu, CFSTR("-"), kMenuItemAttrSeparator, 0, nullptr);
        const char* name = parentWindow->GetPointerToNameOfStatisticsCategory(parentWindow->GetStatisticsCategory(i));
        // A category without a name gets no item, which moves all later items up by one; a
        // separator due before it has been added by then.
        if (!name) continue;
        CFStringRef text = Bx_CreateCFStringFromCString(nullptr, name, kCFStringEncodingUTF8);
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        // CFRelease must not be given null, which is what a failed conversion would leave.
        if (text) CFRelease(text);
    }
}

void MethodStatDrawerWindow::ProvideMethodsList(SearchableBxNamedObjectList* lists)
{
    // Stored before the window is tested, so the counting methods work even when no controls can
    // be made. The pointer is kept and not deleted here, so the lists must stay alive as long as
    // the drawer uses them.
    methodLists = lists;
    if (!platformWindow || !windowPort) return;
    Rect port = {};
    GetPortBounds(windowPort, &port);
    // PlaceTheControls repeats these three rectangles for a resized window; a change to one set
    // has to be made in the other. The fields run top, left, bottom, right.
    const Rect popUp = {static_cast<short>(port.top + 8), static_cast<short>(port.left + 4),
                        static_cast<short>(port.top + 24), static_cast<short>(port.right - 6)};
    CreatePopupButtonControl(platformWindow, &popUp, CFSTR(""), 0, false, 0, 0, 0, &categoryPopUp);
    if (categoryPopUp) {
        MenuRef menu = nullptr;
        CreateNewMenu(0, 0, &menu);
        if (!menu) SendCharMessage("Axisdia get pop menu");
        FillInThisMenuWithCategoryNames(menu);
        if (menu) {
            SetControlPopupMenuHandle(categoryPopUp, menu);
            KeepThePopUpMenuWithItsWindow(categoryPopUp);
        }
        SetControl32BitMinimum(categoryPopUp, 1);
        // Counted after the menu is filled, so separators are included and the last item can be
        // reached. Without a menu the range shrinks to the single value 1, which stands for "All".
        SetControl32BitMaximum(categoryPopUp, menu ? CountMenuItems(menu) : 1);
        SetControl32BitValue(categoryPopUp, 1);
        // The fonts come from the application object, so the drawer can be built without one and
        // then keeps the default fonts.
        if (TheGlobalApplicationClass && !TheApplicationControlFonts()->SetControlFont(categoryPopUp, 1))
            SendCharMessage("jkjkkjk 7");
    }
    const Rect check = {static_cast<short>(port.bottom - 17), static_cast<short>(port.left + 9),
                        static_cast<short>(port.bottom - 5), static_cast<short>(port.left + 259)};
    // Starts checked, so pages are created automatically until the user turns it off;
    // ShouldWeAutocreatePages reads the box directly.
    CreateCheckBoxControl(platformWindow, &check, CFSTR("Allow Automatic Viewer Page Creation"), 1, true,
                          &autoPagesCheckBox);
    if (autoPagesCheckBox && TheGlobalApplicationClass && !TheApplicationControlFonts()->SetControlFont(autoPagesCheckBox, 1))
        SendCharMessage("jkjkkjk 7");
    const Rect list = {static_cast<short>(port.top + 32), static_cast<short>(port.left + 4),
                       static_cast<short>(port.bottom - 25), static_cast<short>(port.right - 6)};
    // If the list cannot be made, the pop-up and check box stay; the methods that use the list
    // test it for null or get an error from it.
    if (CreateDataBrowserControl(platformWindow, &list, kDataBrowserListView, &methodList) != noErr || !methodList)
        return;
    // The list callbacks find their drawer through this reference, so it has to be set before any
    // row is added; without it they answer as for a list with no drawer.
    SetControlReference(methodList, reinterpret_cast<SRefCon>(this));
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(methodList, 8);
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    SetTheDrawerListCallbacks<MethodStatDrawerWindow>(&callbacks);
    if (SetDataBrowserCallbacks(methodList, &callbacks) != noErr) return;
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = kDrawerMethodColumn;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewDefaultColumnFlags;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = 390;
    column.headerBtnDesc.maximumWidth = 600;
    column.headerBtnDesc.titleOffset = 10;
    column.headerBtnDesc.titleString = CFSTR("Method");
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeSmallSystemFont;
    AddDataBrowserListViewColumn(methodList, &column, kDataBrowserListViewAppendColumn);
    // Puts the opening triangles of the category rows in the method column.
    SetDataBrowserListViewDisclosureColumn(methodList, kDrawerMethodColumn, false);
    // Sorting on this column makes the browser call MyItemComparisonRealThing, which decides the
    // order of rows whatever order they are added in.
    SetDataBrowserSortProperty(methodList, kDrawerMethodColumn);
    SetDataBrowserSortOrder(methodList, kDataBrowserOrderIncreasing);
    // Must come last: adding and opening rows calls back for their names and contents, which needs
    // the callbacks, the column and the lists in place.
    FillTheAllView();
}

// Recomputes the positions from the present port size. The pop-up and list stretch with the width,
// the list also with the height, and the check box keeps its size and follows the bottom edge.
void MethodStatDrawerWindow::PlaceTheControls()
{
    if (!windowPort) return;
    Rect port = {};
    GetPortBounds(windowPort, &port);
    const Rect popUp = {static_cast<short>(port.top + 8), static_cast<short>(port.left + 4),
                        static_cast<short>(port.top + 24), static_cast<short>(port.right - 6)};
    const Rect check = {static_cast<short>(port.bottom - 17), static_cast<short>(port.left + 9),
                        static_cast<short>(port.bottom - 5), static_cast<short>(port.left + 259)};
    const Rect list = {static_cast<short>(port.top + 32), static_cast<short>(port.left + 4),
                       static_cast<short>(port.bottom - 25), static_cast<short>(port.right - 6)};
    if (categoryPopUp) SetControlBounds(categoryPopUp, &popUp);
    if (autoPagesCheckBox) SetControlBounds(autoPagesCheckBox, &check);
    if (methodList) SetControlBounds(methodList, &list);
}

// Fills an empty list with the category rows and opens those the palette remembers as open. It
// does not clear old rows, so a caller changing views removes them first.
void MethodStatDrawerWindow::FillTheAllView()
{
    if (!methodList || !parentWindow) return;
    // Stays true only while every row is accepted; one failure ends the filling and leaves the
    // selection flags as they were.
    bool last = true;
    for (int i = 0; i < kDrawerPrimaryCategories; ++i) {
        const DataBrowserItemID row = kStatDrawerCategoryRow + static_cast<DataBrowserItemID>(i);
        if (AddDataBrowserItems(methodList, kDataBrowserNoItem, 1, &row, kDataBrowserItemNoProperty) != noErr) {
            last = false;
            break;
        }
        // Opening makes the browser send the container-opened notification, which runs
        // OpenCategoryRow to add the methods. The row must therefore exist already.
        if (parentWindow->IsThisStatCategoryIsOpenInAnalyser(i)) OpenDataBrowserContainer(methodList, row);
    }
    // Plug-in methods belong to no category of the table: they are rows of their own at the
    // top level (their names sort them ahead of the category rows).
    SearchableBxNamedObjectList* all = AllList();
    std::vector<DataBrowserItemID> plugins;
    for (int32_t p = 0; last && all && p < all->Howmany(); ++p)
        if (StatisticsBaseClass* m = DrawerMethodAt(all, p)) {
            const StatisticsCategory category = m->WhatCategoryIsYourPrimaryCategory();
            // Position plus one, as id 0 means "no item" to the browser; DecodeMethodRow takes the
            // one off again.
            if (category == kStatisticsCategoryFirstPartyPlugin || category == kStatisticsCategoryOtherPlugin)
                plugins.push_back(static_cast<DataBrowserItemID>(p + 1));
        }
    if (!plugins.empty() && AddDataBrowserItems(methodList, kDataBrowserNoItem, static_cast<ItemCount>(plugins.size()),
                                                plugins.data(), kDataBrowserItemNoProperty) != noErr)
        last = false;
    if (last) ::SetDataBrowserSelectionFlags(methodList, kDataBrowserSelectOnlyOne);
}

// Supplies the methods under a category at the moment it opens. Methods with this as their primary
// category come first, then, in the "All" view only, those that also belong to it.
void MethodStatDrawerWindow::OpenCategoryRow(DataBrowserItemID row)
{
    if (!parentWindow || !IsCategoryRow(row)) return;
    const int index = static_cast<int>(row - kStatDrawerCategoryRow);
    const StatisticsCategory category = parentWindow->GetStatisticsCategory(index);
    long value = 0, method = 0;
    FillIntTheCategoryAndMethodSelections(&value, &method);
    const bool allView = value == 1;
    // Remembered by the palette so that FillTheAllView can open the same categories when the view
    // is built again.
    if (allView) parentWindow->ThisStatCategoryIsOpenInAnalyser(index, 1);
    SearchableBxNamedObjectList* shown = ShownList();
    std::vector<DataBrowserItemID> items;
    for (int32_t p = 0; shown && p < shown->Howmany(); ++p)
        if (StatisticsBaseClass* m = DrawerMethodAt(shown, p))
            if (m->WhatCategoryIsYourPrimaryCategory() == category) items.push_back(static_cast<DataBrowserItemID>(p + 1));
    if (allView) {
        SearchableBxNamedObjectList* all = AllList();
        DataBrowserItemID k = 0;
        for (int32_t p = 0; all && p < all->Howmany(); ++p) {
            StatisticsBaseClass* m = DrawerMethodAt(all, p);
            // Methods whose primary category this is were added by the loop above; taking them
            // again would list them twice under one heading.
            if (!m || m->WhatCategoryIsYourPrimaryCategory() == category || !m->DoYouBelongToThisCategory(category))
                continue;
            // The repeated method needs an id other than its plain row's. The first such row adds
            // nothing beyond its position, the second 100000, the third 200000; position 12 as the
            // third row is thus 200012 above the base. DecodeMethodRow strips the hundred
            // thousands.
            items.push_back(kStatDrawerSecondaryRow + static_cast<DataBrowserItemID>(p) + 100000 * k++);
        }
    }
    if (!items.empty())
        AddDataBrowserItems(methodList, row, static_cast<ItemCount>(items.size()), items.data(), kDataBrowserItemNoProperty);
}

// Answers from the pop-up and selectedRow, without asking the list what is highlighted. Either
// pointer may be null; the result is true when a method is chosen, and *method is -1 when none is.
bool MethodStatDrawerWindow::FillIntTheCategoryAndMethodSelections(long* listValue, long* method)
{
    // Without a pop-up the drawer behaves as if "All" were chosen, provided the table maps item 1
    // to it.
    const int item = categoryPopUp ? GetControl32BitValue(categoryPopUp) : 1;
    const long value = item >= 0 && item < 45 ? menuToListTable[item] : 0;
    // selectedRow holds a row id less one, so the one is added back before decoding: row id 5 is
    // kept as 4, goes in as 5 and comes out as position 4.
    const long chosen = selectedRow >= 0 ? DecodeMethodRow(static_cast<DataBrowserItemID>(selectedRow + 1)) : -1;
    if (listValue) *listValue = value;
    if (method) *method = chosen;
    return chosen >= 0;
}

long MethodStatDrawerWindow::GetNumberOfAvailableMethods()
{
    SearchableBxNamedObjectList* all = AllList();
    return all ? all->Howmany() : 0;
}

long MethodStatDrawerWindow::GetTheNumberOfMethodsInCurrentCategory()
{
    long value = 0, method = 0;
    FillIntTheCategoryAndMethodSelections(&value, &method);
    if (value == 1) return GetNumberOfAvailableMethods();
    SearchableBxNamedObjectList* shown = ShownList();
    return shown ? shown->Howmany() : 0;
}

int MethodStatDrawerWindow::ShouldWeAutocreatePages()
{
    // Without the check box the answer is no, although a box that was made starts out checked.
    return autoPagesCheckBox ? GetControl32BitValue(autoPagesCheckBox) : 0;
}

// Has a side effect: when the mouse is over the drawer, frame included, it also sets the arrow
// cursor. A hidden drawer answers 0 and leaves the cursor alone.
int MethodStatDrawerWindow::IsMouseHoveringOverStatisticsPallette()
{
    if (!platformWindow || !IsWindowVisible(platformWindow)) return 0;
    Rect bounds = {};
    Point mouse = {};
    GetGlobalMouse(&mouse);
    if (GetWindowBounds(platformWindow, kWindowStructureRgn, &bounds) != noErr || !PtInRect(mouse, &bounds)) return 0;
    SetThemeCursor(kThemeArrowCursor);
    return 1;
}

// ---- the list's data and order ---------------------------------------------------------------------------

OSStatus MethodStatDrawerWindow::MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                                           DataBrowserItemDataRef data, Boolean setValue)
{
    // The list is read-only: attempts to store a value are accepted and dropped.
    if (setValue) return noErr;
    switch (property) {
    // Exactly the rows that can be opened cannot be selected, so a selection made by the user is a
    // method and not a heading.
    case kDataBrowserItemIsSelectableProperty: return SetDataBrowserItemDataBooleanValue(data, !IsCategoryRow(item));
    case kDataBrowserItemIsContainerProperty: return SetDataBrowserItemDataBooleanValue(data, IsCategoryRow(item));
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDrawerMethodColumn: {
        long value = 0, method = 0;
        FillIntTheCategoryAndMethodSelections(&value, &method);
        const char* name = nullptr;
        // Category rows appear in the "All" view alone; their distance from the first category row
        // is the index into the palette's category table.
        if (value == 1 && IsCategoryRow(item) && parentWindow) {
            name = parentWindow->GetPointerToNameOfStatisticsCategory(
                parentWindow->GetStatisticsCategory(static_cast<long>(item - kStatDrawerCategoryRow)));
        } else {
            // Rows under a category other than a method's own read the method from "All".
            SearchableBxNamedObjectList* list = value == 1 || item >= kStatDrawerSecondaryRow ? AllList() : ShownList();
            // A position that does not decode, or lies outside the list, leaves the name null, and
            // the row then shows "-err-" instead of failing.
            StatisticsBaseClass* m = DrawerMethodAt(list, DecodeMethodRow(item));
            name = m ? m->GetPointerToYourMethodName() : nullptr;
        }
        CFStringRef text = Bx_CreateCFStringFromCString(nullptr, name ? name : "-err-", kCFStringEncodingUTF8);
        if (text) {
            SetDataBrowserItemDataText(data, text);
            CFRelease(text);
        }
        return noErr;
    }
    // Tells the browser to fall back on its own default for properties this list does not care
    // about.
    default: return errDataBrowserPropertyNotSupported;
    }
}

Boolean MethodStatDrawerWindow::MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two,
                                                          DataBrowserPropertyID property)
{
    const long a = DecodeMethodRow(one), b = DecodeMethodRow(two);
    SearchableBxNamedObjectList* all = AllList();
    long value = 0, method = 0;
    FillIntTheCategoryAndMethodSelections(&value, &method);
    SearchableBxNamedObjectList* shown = ShownList();
    // Each row is looked up in the list its id refers to: the high ids hold positions in "All"
    // whatever view is shown, the low ids positions in the shown list.
    StatisticsBaseClass* first = DrawerMethodAt(value == 1 || one >= kStatDrawerSecondaryRow ? all : shown, a);
    StatisticsBaseClass* second = DrawerMethodAt(value == 1 || two >= kStatDrawerSecondaryRow ? all : shown, b);
    // A category row is given no name on purpose, which sends every pair containing one to the
    // comparison by id below.
    const char* nameOne = first && !IsCategoryRow(one) ? first->GetPointerToYourMethodName() : nullptr;
    const char* nameTwo = second && !IsCategoryRow(two) ? second->GetPointerToYourMethodName() : nullptr;
    // By id, categories keep the order of the palette's table, and a plug-in row at the top level
    // comes before them because its id is only a position plus one.
    if (property != kDrawerMethodColumn || !nameOne || !nameTwo) return one < two;
    return strcmpUpper(nameOne, nameTwo) <= 0;
}

void MethodStatDrawerWindow::MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (message == kDataBrowserContainerOpened) {
        // Needs no test of the row here, as OpenCategoryRow ignores anything but a category.
        OpenCategoryRow(item);
    } else if (message == kDataBrowserContainerClosed && IsCategoryRow(item) && parentWindow) {
        long value = 0, method = 0;
        FillIntTheCategoryAndMethodSelections(&value, &method);
        // Only the "All" view has categories to reopen later, so closing is recorded for that view
        // alone, matching what OpenCategoryRow does on opening.
        if (value == 1) parentWindow->ThisStatCategoryIsOpenInAnalyser(static_cast<int>(item - kStatDrawerCategoryRow), 0);
    }
}

// ---- clicks and keys -------------------------------------------------------------------------------------

long MethodStatDrawerWindow::SelectedRowMinusOne()
{
    DataBrowserItemID first = 0, last = 0;
    // An anchor of 0 means nothing is selected. Both that and a failed call give -1, the value
    // selectedRow uses for no method.
    if (!methodList || GetDataBrowserSelectionAnchor(methodList, &first, &last) != noErr || first == 0) return -1;
    return IsCategoryRow(first) ? -1 : static_cast<long>(first) - 1;
}

void MethodStatDrawerWindow::ReportTheSelection()
{
    auto* palette = dynamic_cast<NewStatisticsPaletteWindow*>(parentWindow);
    // Only the statistics palette keeps a copy of the selection; with another kind of parent there
    // is nobody to tell.
    if (!palette) return;
    long value = 0, method = 0;
    FillIntTheCategoryAndMethodSelections(&value, &method);
    palette->SetTheDrawersSelection(static_cast<int>(value), static_cast<int>(method));
}

void MethodStatDrawerWindow::NewHandleClick(ControlRef control)
{
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    if (!control || !parentWindow) return;
    if (control == categoryPopUp) {
        // The method chosen before, read from the view it was chosen in.
        const int previousView = shownList;
        const long previousRow = selectedRow;
        SearchableBxNamedObjectList* before = nullptr;
        if (methodLists && previousView >= 1 && previousView <= methodLists->Howmany())
            before = static_cast<SearchableBxNamedObjectList*>(methodLists->GetPointerToDataAbsolutePos(previousView - 1));
        StatisticsBaseClass* previous =
            previousRow >= 0 ? DrawerMethodAt(previousView == 1 ? AllList() : before,
                                              DecodeMethodRow(static_cast<DataBrowserItemID>(previousRow + 1)))
                             : nullptr;
        long value = 0, method = 0;
        FillIntTheCategoryAndMethodSelections(&value, &method);
        // Choosing the same view again leaves the rows as they are, but the selection handling
        // below still runs.
        if (value != shownList) {
            shownList = static_cast<int>(value);
            // No container, a count of 0 and no ids together mean every row of the list.
            RemoveDataBrowserItems(methodList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
            if (value == 1) {
                FillTheAllView();
            } else {
                // List value 1 is "All", so the first category has value 2 and index 0 in the
                // palette's table.
                parentWindow->ThisStatCategoryIsOpenInAnalyser(static_cast<int>(value) - 2, 1);
                const long n = GetTheNumberOfMethodsInCurrentCategory();
                // With no id array the browser numbers the rows itself from 1 to n, which is the
                // position plus one that DecodeMethodRow expects.
                if (n > 0) AddDataBrowserItems(methodList, kDataBrowserNoItem, static_cast<ItemCount>(n), nullptr,
                                               kDataBrowserItemNoProperty);
            }
        }
        SearchableBxNamedObjectList* shown = ShownList();
        // Looks for the same method object in the new category so that it stays chosen. A change
        // to "All" skips the search and always drops the selection.
        for (int32_t p = 0; previous && shown && value != 1 && p < shown->Howmany(); ++p)
            if (DrawerMethodAt(shown, p) == previous) {
                const DataBrowserItemID row = static_cast<DataBrowserItemID>(p + 1);
                SetDataBrowserSelectedItems(methodList, 1, &row, kDataBrowserItemsAssign);
                // Set by hand, since the drawer's notification handler does not follow selection
                // changes. Returning here without RemoveVisibleMethod leaves the installed method
                // in place.
                selectedRow = p;
                ReportTheSelection();
                return;
            }
        selectedRow = -1;
        SetDataBrowserSelectedItems(methodList, 0, nullptr, kDataBrowserItemsAssign);
        // Reported while selectedRow is -1, so the palette already knows that nothing is chosen
        // when it is asked to remove the method.
        ReportTheSelection();
        parentWindow->RemoveVisibleMethod();
        return;
    }
    if (control == methodList) {
        // The old row tells three cases apart: a selection that vanished removes the method, a
        // different row installs its method, and a click on the row already chosen does neither.
        const long before = selectedRow;
        selectedRow = SelectedRowMinusOne();
        ReportTheSelection();
        if (selectedRow < 0 && before >= 0) parentWindow->RemoveVisibleMethod();
        else if (selectedRow >= 0 && selectedRow != before) parentWindow->InsertNewMethod();
    }
}

// Removes the old method at once but only notes that a new one is due, so running through the list
// with the arrow keys does not install every method passed. selectedRow keeps its old value until
// Idle does the installing.
void MethodStatDrawerWindow::SelectionMovedByKey()
{
    const long now = SelectedRowMinusOne();
    if (now == selectedRow) return;
    if (parentWindow) {
        auto* palette = dynamic_cast<NewStatisticsPaletteWindow*>(parentWindow);
        // List value 0 and method -1 tell the palette that nothing is chosen while the keys are
        // still moving.
        if (palette) palette->SetTheDrawersSelection(0, -1);
        parentWindow->RemoveVisibleMethod();
    }
    insertPending = now >= 0;
    // Each move restarts the wait, so the delay counts from the last key and not from the first.
    lastKeyTicks = TickCount();
}

void MethodStatDrawerWindow::Idle()
{
    // The wait must be exceeded, not just reached: after a key at tick 1000 the earliest
    // installation is at tick 1031.
    if (!insertPending || TickCount() - lastKeyTicks <= kDrawerInstallDelayTicks) return;
    // Read afresh, because the selection may have changed or gone since the key was pressed.
    const long now = SelectedRowMinusOne();
    // Cleared before anything else happens, so one pause leads to one installation at most, even
    // if no row is selected any more.
    insertPending = false;
    if (now < 0 || !parentWindow) return;
    selectedRow = now;
    // The palette must hold the new selection before InsertNewMethod is called; until now it has
    // the "nothing chosen" left by SelectionMovedByKey.
    ReportTheSelection();
    parentWindow->InsertNewMethod();
}
