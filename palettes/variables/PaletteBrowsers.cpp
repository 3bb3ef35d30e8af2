// The palette's variable browsers and object list: building and filling them, what their
// cells show, the position lists of polygon charts, reading and writing selections,
// reporting the user's changes, type-to-select and the object list's "Link" column.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/events/Events.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>

namespace {

// The type byte stored as a variable's data in the variable list is compared with this. A variable
// of this type starts a coordinate pair whatever its name is.
constexpr unsigned char kLongitudeType = 3;

// Gets the palette back from the control reference that CreateBrowser stored. The toolbox
// callbacks are plain functions without an object, so each of them that has to reach the palette
// goes through here and copes with null.
NewVariableSelPallette* PaletteOf(ControlRef browser)
{
    return browser ? reinterpret_cast<NewVariableSelPallette*>(GetControlReference(browser)) : nullptr;
}

// Passes the browser on because one method serves several variable browsers, and the same item
// number can mean a different variable in each of them. Without a palette the cell is left unset
// and no error is raised.
OSStatus VariableItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef data, Boolean setValue)
{
    NewVariableSelPallette* palette = PaletteOf(browser);
    return palette ? palette->MyGetSetItemData(browser, item, property, data, setValue) : noErr;
}

// The palette has a single object list, so the browser need not be passed on.
OSStatus ObjectItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                        DataBrowserItemDataRef data, Boolean setValue)
{
    NewVariableSelPallette* palette = PaletteOf(browser);
    return palette ? palette->MyGetSetItemDataObject(item, property, data, setValue) : noErr;
}

// Lists are ordered by position; the column header only reverses that order.
Boolean ItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property)
{
    // Properties other than the two text columns have no order of their own here and get a fixed
    // answer.
    if (property != NewVariableSelPallette::kNameColumn && property != NewVariableSelPallette::kTypeColumn) return true;
    // Compares row numbers, not texts: items 2 and 10 compare as 1 < 9, so row 2 comes first
    // whatever the two names are. Widening to a signed type before subtracting turns item 0 into
    // -1 instead of letting it wrap to a huge number.
    return static_cast<int64_t>(one) - 1 < static_cast<int64_t>(two) - 1;
}

// Returning false keeps the row out of the drag; MyAddDragItem decides whether the present palette
// has a use for it.
Boolean AddDragItemCallback(ControlRef browser, DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    NewVariableSelPallette* palette = PaletteOf(browser);
    return palette ? palette->MyAddDragItem(drag, item, itemRef) : false;
}

void PaletteItemNotification(ControlRef browser, DataBrowserItemID, DataBrowserItemNotification message)
{
    // The browser sends many other notifications, for instance when items are added or removed.
    // Only a finished change of the selection matters to the palette, which then tests `reporting`
    // to tell the user's changes from its own.
    if (message != kDataBrowserSelectionSetChanged) return;
    if (NewVariableSelPallette* palette = PaletteOf(browser)) palette->BrowserSelectionChanged(browser);
}

void AddColumn(ControlRef browser, DataBrowserPropertyID property, DataBrowserPropertyType type,
               DataBrowserPropertyFlags flags, const char* title, uint16_t minimum, uint16_t maximum,
               int16_t titleOffset, int16_t justification)
{
    // Zeroing the description first leaves the fields not set below at neutral values. A column
    // whose minimum equals its maximum, such as "Link" with 55 and 55, cannot be resized.
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = type;
    column.propertyDesc.propertyFlags = flags;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    column.headerBtnDesc.titleOffset = titleOffset;
    column.headerBtnDesc.titleString = PlatformCFStringCreateWithUTF8(title ? title : "");
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    // The mask bits tell the control manager which style fields count; without them the font and
    // justification set next would be ignored.
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeSmallSystemFont;
    column.headerBtnDesc.btnFontStyle.just = justification;
    AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn);
    // The string was created here, so this function owns it and gives up its reference once the
    // column has been added.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
}

// The type column's smallest width, and its width beside an object list.
constexpr int kTypeColumnLeast = 60;
constexpr int kTypeColumnBesideObjects = 68;

constexpr DataBrowserPropertyFlags kTextColumnFlags =
    kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;

// Tests for an underscore followed by the given letter in either case; adding 32 turns an ASCII
// capital into its small letter. The length must exceed two, so "A_x" passes for 'X' but a bare
// "_X" with no stem does not.
bool EndsWith(const char* name, char upper)
{
    const size_t n = name ? std::strlen(name) : 0;
    return n > 2 && name[n - 2] == '_' && (name[n - 1] == upper || name[n - 1] == upper + 32);
}

// Both names must already be known to end in a two-character suffix, since the last two characters
// are not compared. "Area_X" and "area_Y" have six characters each, the first four match without
// regard to case, and the result is true.
bool SameStem(const char* x, const char* y)
{
    const size_t n = std::strlen(x);
    if (std::strlen(y) != n) return false;
    // Written as i + 2 < n, not i < n - 2, because n is unsigned and the subtraction would wrap
    // for names shorter than two characters.
    for (size_t i = 0; i + 2 < n; ++i)
        if (std::tolower(static_cast<unsigned char>(x[i])) != std::tolower(static_cast<unsigned char>(y[i]))) return false;
    return true;
}

// Compares byte by byte and stops at the end of the prefix, so an empty prefix matches everything
// and a name shorter than the prefix fails. The casts to unsigned char matter because tolower is
// undefined for negative values, which bytes of UTF-8 text can be.
bool StartsWithCaseless(const char* name, const char* prefix)
{
    for (; *prefix; ++prefix, ++name) {
        if (!*name) return false;
        if (std::tolower(static_cast<unsigned char>(*name)) != std::tolower(static_cast<unsigned char>(*prefix))) return false;
    }
    return true;
}

// A palette list's callbacks: its item data, the palette's comparison and notification, and
// (`drags`) the drag of variables out of the list. True when the list took them.
bool TakeThePaletteListCallbacks(ControlRef browser, DataBrowserItemDataUPP itemData, bool drags)
{
    DataBrowserCallbacks callbacks;
    // Has to come before the assignments below, because it sets the structure's version and clears
    // its callback pointers. Callbacks not assigned afterwards stay empty, and the browser then
    // uses its default behaviour.
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = itemData;
    callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(ItemComparison);
    callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(PaletteItemNotification);
    if (drags) callbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(AddDragItemCallback);
    return SetDataBrowserCallbacks(browser, &callbacks) == noErr;
}

} // namespace

// ---- the position lists of polygon charts ---------------------------------------------------

namespace {
// Whether variable i starts a coordinate pair: a longitude, or an "_X" name followed by
// its "_Y" partner of the same stem.
bool StartsAPair(SearchableBxNamedObjectList* list, int32_t i, int32_t n)
{
    // The type is tested first, so a longitude counts even when it has no name or stands last in
    // the list. Otherwise both neighbours must agree: with "Field_X" at 4 and "field_Y" at 5 the
    // answer is true for 4 and false for 5.
    auto* type = static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(i));
    if (type && *type == kLongitudeType) return true;
    const char* name = list->GetPointerToTextAbsolutePos(i);
    if (!name || i + 1 >= n || !EndsWith(name, 'X')) return false;
    const char* next = list->GetPointerToTextAbsolutePos(i + 1);
    return next && EndsWith(next, 'Y') && SameStem(name, next);
}
} // namespace

// Collects the zero-based variable positions at which pairs start and returns how many there are.
// For the variables Area_X, Area_Y, Depth, Sea_X, Sea_Y the list becomes {0, 3}. Without a view or
// a variable list it ends up empty.
int NewVariableSelPallette::BuildPolyTypeListX()
{
    positionList[0].clear();
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    const int32_t n = list ? list->Howmany() : 0;
    for (int32_t i = 0; i < n; ++i)
        if (StartsAPair(list, i, n)) positionList[0].push_back(i);
    return static_cast<int>(positionList[0].size());
}

// The complement of BuildPolyTypeListX: the variables that belong to no pair. For Area_X, Area_Y,
// Depth, Sea_X, Sea_Y it yields {2}. Both must use StartsAPair in the same way, or a variable
// could show up in both lists or in neither.
int NewVariableSelPallette::BuildPolyTypeListY()
{
    std::vector<int32_t>& out = positionList[1];
    out.clear();
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    const int32_t n = list ? list->Howmany() : 0;
    for (int32_t i = 0; i < n; ++i) {
        if (StartsAPair(list, i, n)) {
            ++i;   // the pair's second member goes with it
            continue;
        }
        out.push_back(i);
    }
    return static_cast<int>(out.size());
}

// Uses the second list as working space and copies the result to the third. If there is no second
// browser its list is emptied again, because a filled list changes how PositionForItem and
// ItemForPosition convert for that index.
int NewVariableSelPallette::BuildPolyTypeListZ()
{
    const int count = BuildPolyTypeListY();
    positionList[2] = positionList[1];
    if (browsers[1]) return count;
    positionList[1].clear();
    return count;
}

// Finds the polygons whose names agree with that of variable `index` up to the first underscore,
// ignoring case. "Basin_1_X" and "basin_2_X" share the stem "Basin". The result holds variable
// positions, not browser items, with `index` first and the others in list order. The caller owns
// the array and frees it with delete[]; null means there is no group, and `count` is then 0.
long* NewVariableSelPallette::CreateASelectionListMatchingAllPolsWithSameName(long index, long* count)
{
    if (count) *count = 0;
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    // An index of -1, which FirstSelected returns for an empty selection, ends here.
    if (!list || index < 0 || index >= list->Howmany()) return nullptr;
    const char* name = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(index));
    const char* stemEnd = name ? std::strchr(name, '_') : nullptr;
    if (!stemEnd) return nullptr;
    const size_t stem = static_cast<size_t>(stemEnd - name);
    std::vector<long> found{index};
    for (int32_t position : positionList[0]) {
        if (position == index) continue;
        const char* other = list->GetPointerToTextAbsolutePos(position);
        const char* otherEnd = other ? std::strchr(other, '_') : nullptr;
        // Comparing the stem lengths first keeps "Sea_X" from matching "Seabed_X" and makes the
        // character loop below stay within both names.
        if (!otherEnd || static_cast<size_t>(otherEnd - other) != stem) continue;
        bool same = true;
        for (size_t i = 0; i < stem && same; ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) == std::tolower(static_cast<unsigned char>(other[i]));
        if (same) found.push_back(position);
    }
    // A group of one would just repeat the selection the caller already has, so it counts as no
    // match.
    if (found.size() < 2) return nullptr;
    auto* out = new (std::nothrow) long[found.size()];
    if (!out) return nullptr;
    std::copy(found.begin(), found.end(), out);
    if (count) *count = static_cast<long>(found.size());
    return out;
}

// ---- installing --------------------------------------------------------------------------------

int NewVariableSelPallette::CreateBrowser(const Rect& bounds, ControlRef* out)
{
    *out = nullptr;
    // The result is 1 with the control in `out`, or 0 when the second attempt fails too. Both the
    // status and the pointer are tested before the control is used.
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, out) != noErr || !*out) {
        // One more try once the emergency reserve is given back.
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->DeleteEmergencyMemory();
        *out = nullptr;
        if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, out) != noErr || !*out) return 0;
    }
    ControlRef browser = *out;
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->FillInTheControlFontStyleRec(&style, 4);
        SetControlFontStyle(browser, &style);
    }
    // PaletteOf reads this reference, so it has to be in place before the callers install
    // callbacks and add rows; without it the callbacks would find no palette and the cells would
    // stay blank.
    SetControlReference(browser, reinterpret_cast<SRefCon>(this));
    InstallEventHandlersForUnicodeEtcTextInputForControl(browser);
    return 1;
}

// Fills browser `n` and keeps its position list in step with the rows. Without an item array the
// browser numbers the new rows 1 to count, and PositionForItem and ItemForPosition depend on that
// numbering. Old rows are not removed here, so a refill has to clear the browser first.
void NewVariableSelPallette::AddBrowserItems(int n)
{
    ControlRef browser = browsers[n];
    if (!browser || !view) return;
    const int variables = view->GetTheNumberOfVariables();
    auto* app = TheGlobalApplicationClass;
    bool listed = false;
    // In a polygon chart the first browser shows one row per pair, so its rows are counted from
    // the position list: two pairs among five variables give two rows.
    if (n == 0 && app && app->DoesThisBoxRepresentPolygonsorPolyLines(0)) {
        BuildPolyTypeListX();
        listed = true;
    } else if ((n == 1 || n == 2) && app && app->ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(n)) {
        if (n == 1) BuildPolyTypeListY();
        else {
            // BuildPolyTypeListY writes to the second list, but this fill is for the third
            // browser. The second list is set aside and put back, so the second browser's rows
            // keep their meaning.
            std::vector<int32_t> keep = positionList[1];
            BuildPolyTypeListY();
            positionList[2] = positionList[1];
            positionList[1] = keep;
        }
        listed = true;
    } else if (n < 3) {
        // An empty position list means that rows and variables correspond one to one, item 1 being
        // variable 0. A list left over from an earlier polygon chart would redirect the rows to
        // wrong variables.
        positionList[n].clear();
    }
    // The variable count may be negative, and turned into an unsigned item count it would be
    // enormous, hence the lower limit of 0.
    const size_t count = listed ? positionList[n].size() : static_cast<size_t>(std::max(variables, 0));
    if (count) AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(count), nullptr, kNameColumn);
}

// Installs the browser for `n`: 0 to 3 are rows of the palette, 4 and 5 the picker, and a negative
// `n` merely sets the view and succeeds. Rows are meant to be installed in increasing order,
// because 0 starts the layout afresh and each later one is placed after the rows before it. The
// result is 1 for success and 0 for failure.
int NewVariableSelPallette::InstallVariables(int n, BXVirtualDataBase* dataView)
{
    if (!platformWindow) return 0;
    stratigraphicFocus = 0;
    HideAnyValueTagsOnDFPSliders();
    if (!dataView) {
        SendCharMessage("This should not happen");
        return 0;
    }
    // Set before `n` is looked at, so a negative `n` can be used to change the view alone. The
    // cell callbacks also read it as soon as rows are added.
    view = dataView;
    if (n < 0) return 1;
    if (n > 5) return 0;
    if (n >= 4) {
        // The tabbed picker of designs with five or more browsers: its browsers keep their
        // layout and titles; its buttons have no function.
        SysBeep(100);
        SendCharMessage(n == 4 ? "@ mmm2 cvcvcvccvcvcvcv tyuyuyuyuyu" : "@ mmm2xxxxxxxxxxxxxxxx 2");
        // The picker takes the place of the ordinary rows, so both groups are removed before its
        // browsers are made.
        for (ControlRef& browser : browsers) KillControl(&browser);
        for (ControlRef& browser : pickerBrowsers) KillControl(&browser);
        contentWidth = 548;
        rowY = 290;
        SizeTheWindowToTheRows();
        // The picker's fixed size is no user's: the next design sizes the window anew.
        sizedOnce = false;
        auto make = [&](int index, Rect bounds, const char* title) {
            if (!CreateBrowser(bounds, &pickerBrowsers[index])) return 0;
            DataBrowserCallbacks callbacks;
            InitDataBrowserCallbacks(&callbacks);
            callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(VariableItemData);
            callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(ItemComparison);
            // No notification callback is installed, so a pick in these browsers is not reported
            // when it happens. It can be read through FirstSelected or GetSelectionList with the
            // codes 4 to 6.
            SetDataBrowserCallbacks(pickerBrowsers[index], &callbacks);
            AddColumn(pickerBrowsers[index], kNameColumn, kDataBrowserTextType, kTextColumnFlags, title, 100, 430, 4,
                      teFlushLeft);
            AddColumn(pickerBrowsers[index], kTypeColumn, kDataBrowserTextType, kTextColumnFlags, "Type", 60, 120, 0,
                      teCenter);
            const int variables = std::max(view->GetTheNumberOfVariables(), 0);
            if (variables) AddDataBrowserItems(pickerBrowsers[index], kDataBrowserNoItem, variables, nullptr, kNameColumn);
            return 1;
        };
        if (n == 4) {
            if (!make(0, Rect{40, 10, 278, 250}, "All Variables")) return 0;
            if (!make(1, Rect{40, 298, 278, 538}, "Plot Variables")) return 0;
            // Codes 4 to 6 name the picker's browsers 0 to 2, as in SetFocus and BrowserIndex.
            // Setting the field directly records the focus without moving the keyboard focus.
            focus = 4;
        } else {
            // Browser 2 gets the same rectangle that browser 0 has for `n` 4; the two do not
            // overlap because the loops above removed the earlier browsers.
            if (!make(2, Rect{40, 10, 278, 250}, "Sort Variable")) return 0;
            focus = 6;
        }
        return 1;
    }
    // Installing any variable row removes the object list and the option controls, so those have
    // to be installed after the last variable browser.
    KillControl(&objectList);
    RemoveOptionControls(true);
    if (n == 0) {
        rowKinds.clear();
        rowY = kTop;
    } else {
        // The two checks state the expected layout: rows placed so far are browsers, and there are
        // exactly `n` of them. For the third browser, `n` is 2 and rowKinds should hold two
        // entries. A mismatch is reported, but the installation goes on.
        for (int8_t kind : rowKinds)
            if (kind != kRowBrowser) SendCharMessage("@ VT e 1");
        if (n != static_cast<int>(rowKinds.size())) SendCharMessage("@ VT e 2");
    }
    // An occupied slot is refused, since overwriting the pointer would leave the old control in
    // the window with nothing referring to it.
    if (browsers[n]) {
        static const char* const kExists[] = {"@ 67kkk", "@ 67kkk2", "@ 67kkk3", "@ 67kkk4"};
        SendCharMessage(kExists[n]);
        return 0;
    }
    Rect row;
    PlaceRow(kRowBrowser, "@ VT e 3", &row);
    unsigned long flags = kDataBrowserCmdTogglesSelection;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTheDataBrowserSelectionFlag(n, &flags);
    // A view without variables counts as success, although no control is made. Other methods
    // therefore have to test browsers[n] for null even after a successful installation.
    if (view->GetTheNumberOfVariables() <= 0) return 1;
    for (ControlRef& browser : pickerBrowsers) KillControl(&browser);
    Rect bounds = row;
    if (n == 0) {
        // The first browser is set from kTop and the row height, whatever vertical position
        // PlaceRow gave it.
        bounds.top = kTop;
        bounds.bottom = static_cast<short>(kTop + browserRowHeight);
    }
    // The right edge stays 10 short of the content width: a width of 548 gives 538. If no width is
    // known yet, the first browser uses kRowRight and the next line derives the width from it, so
    // later rows line up with it.
    bounds.right = static_cast<short>(contentWidth ? contentWidth - 10 : kRowRight);
    if (n == 0 && !contentWidth) contentWidth = bounds.right + 10;
    if (!CreateBrowser(bounds, &browsers[n])) return 0;
    // The call that follows needs its leading `::`, because the class has a method of the same
    // name that would otherwise be chosen.
    ControlRef browser = browsers[n];
    ::SetDataBrowserSelectionFlags(browser, static_cast<DataBrowserSelectionFlags>(flags));
    if (!TakeThePaletteListCallbacks(browser, NewDataBrowserItemDataUPP(VariableItemData), n == 0)) return 0;
    const char* title = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetPointerToVariableBoxName(n) : "";
    AddColumn(browser, kNameColumn, kDataBrowserTextType, kTextColumnFlags, title, 100, 430, 4, teFlushLeft);
    AddColumn(browser, kTypeColumn, kDataBrowserTextType, kTextColumnFlags, "Type", kTypeColumnLeast, 120, 0, teCenter);
    // Filling the browser may make it send notifications. With `reporting` at 0
    // BrowserSelectionChanged ignores them, so they are not taken for picks by the user.
    reporting = 0;
    AddBrowserItems(n);
    reporting = 1;
    SetDataBrowserSortProperty(browser, kNameColumn);
    SetDataBrowserSortOrder(browser, kDataBrowserOrderIncreasing);
    // The name column's header is what the chart asks the user to pick ("1st Test Actuality,
    // Required 1 Binary"): at its default width it was cut short.
    PlatformFitDataBrowserColumnToItsWholeTitle(browser, kNameColumn, std::max(bounds.right - bounds.left - 136, 40),
                                                kTypeColumnLeast);
    // The first browser gets the keyboard, so typing selects in it until another list takes the
    // focus.
    if (n == 0) SetFocus(0);
    return 1;
}

// A mode of 0 gives a list of names alone, and other modes add the "Link" checkbox column. Modes
// 100 to 103 also tie the list to the variable browser mode - 100: mode 102 stores 2 in
// objectListBeside and goes on as mode 1. Returns 1 when the list stands, otherwise 0.
int NewVariableSelPallette::InstallObjectList(BXVirtualDataBase* dataView, int mode)
{
    // With -1 ObjectCellText shows plain object names. Resetting it first keeps a link from an
    // earlier installation from surviving.
    objectListBeside = -1;
    if (mode >= 100 && mode <= 103) {
        objectListBeside = mode - 100;
        if (ControlRef beside = browsers[objectListBeside]) {
            // The neighbouring browser is narrower here, so its type column is set to a fixed
            // width before the name column is fitted to its title.
            SetDataBrowserTableViewNamedColumnWidth(beside, kTypeColumn, kTypeColumnBesideObjects);
            PlatformFitDataBrowserColumnToItsWholeTitle(beside, kNameColumn, 110, kTypeColumnBesideObjects);
        }
        mode = 1;
    } else if (mode > 1) {
        mode = 1;
    }
    if (!platformWindow) return 0;
    // A null argument keeps the view already set; the installation fails only if there is none at
    // all.
    if (dataView) view = dataView;
    if (!view) return 0;
    KillControl(&objectList);
    Rect bounds;
    PlaceRow(kRowBrowser, "@ VT e 5", &bounds);
    bounds.right = static_cast<short>(contentWidth ? contentWidth - 10 : kRowRight);
    unsigned long flags = kDataBrowserCmdTogglesSelection;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTheDataBrowserSelectionFlag(2000, &flags);
    if (!CreateBrowser(bounds, &objectList)) return 0;
    ::SetDataBrowserSelectionFlags(objectList, static_cast<DataBrowserSelectionFlags>(flags));
    if (!TakeThePaletteListCallbacks(objectList, NewDataBrowserItemDataUPP(ObjectItemData), false)) return 0;
    objectListMode = mode;
    // The mutable flag lets the user click the checkbox. The click arrives in
    // MyGetSetItemDataObject as a call with setValue true.
    if (mode != 0)
        AddColumn(objectList, kLinkColumn, kDataBrowserCheckboxType,
                  kDataBrowserPropertyIsMutable | kDataBrowserListViewSelectionColumn, "Link", 55, 55, 5, teFlushLeft);
    const char* title = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetPointerToObjectBoxName() : "";
    AddColumn(objectList, kNameColumn, kDataBrowserTextType, kTextColumnFlags, title, 130, 255, 4, teFlushLeft);
    const int objects = std::max(view->GetTheNumberOfObjects(), 0);
    reporting = 0;
    if (objects) AddDataBrowserItems(objectList, kDataBrowserNoItem, static_cast<ItemCount>(objects), nullptr, kNameColumn);
    reporting = 1;
    SetDataBrowserSortProperty(objectList, kNameColumn);
    SetDataBrowserSortOrder(objectList, kDataBrowserOrderIncreasing);
    return 1;
}

// Removes the rows and adds as many as the view has objects now, for use after objects were added
// or deleted. The old selection goes with the rows, and no change is reported.
void NewVariableSelPallette::ReInstallAllObjectsInAllInObjectBox()
{
    if (!view) {
        SendCharMessage("@ rrrrArrrrrrj86");
        return;
    }
    if (!objectList) return;
    reporting = 0;
    // No item array and a count of 0 mean every row at the top level. If that fails, the new rows
    // are not added, since they would come on top of the old ones; `reporting` is turned back on
    // before leaving.
    if (OSStatus status = RemoveDataBrowserItems(objectList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty)) {
        SendCharMessage("@ aauuQQuua", status);
        reporting = 1;
        return;
    }
    const int objects = view->GetTheNumberOfObjects();
    if (objects > 0) {
        if (OSStatus status = AddDataBrowserItems(objectList, kDataBrowserNoItem, objects, nullptr, kNameColumn))
            SendCharMessage("@ u!!uxxxuQQua", status);
    }
    reporting = 1;
}

// Refills the four palette browsers from the current variable list. AddBrowserItems rebuilds the
// position lists on the way, so rows and positions agree again after variables were inserted or
// removed. The picker's browsers and the object list are not touched.
void NewVariableSelPallette::ReInstallAllVariablesInAllVariableBoxes()
{
    if (!view) {
        SendCharMessage("@ rrrrrrrrrrj86");
        return;
    }
    if (!view->GetVariableList()) {
        SendCharMessage("@ rrrrrrrrrrjQQ");
        return;
    }
    reporting = 0;
    for (int n = 0; n < 4; ++n) {
        if (!browsers[n]) continue;
        if (OSStatus status = RemoveDataBrowserItems(browsers[n], kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty)) {
            SendCharMessage("@ aauuuua", status);
            // A browser that cannot be emptied is left as it is, while the remaining ones are
            // still refilled.
            continue;
        }
        AddBrowserItems(n);
    }
    reporting = 1;
}

// ---- what the cells show ------------------------------------------------------------------------

int NewVariableSelPallette::BrowserIndex(ControlRef control)
{
    // Turns a control into the code used for `focus` and in the selection methods: 0 to 3 for the
    // palette's browsers, then 4 to 6 for the picker's, with separate codes for the object and
    // spider lists and -1 for an unknown control. The null test is needed because empty slots are
    // null as well and would match.
    for (int n = 0; n < 4; ++n)
        if (control && browsers[n] == control) return n;
    for (int n = 0; n < 3; ++n)
        if (control && pickerBrowsers[n] == control) return 4 + n;
    if (control && control == objectList) return kFocusObjectList;
    if (control && control == spiderElements) return 8;
    if (control && control == spiderDefinitions) return 9;
    return -1;
}

// Converts a browser row, counted from 1, to a variable position, counted from 0. With
// positionList[0] = {0, 3}, item 2 gives position 3; with an empty list it gives 1. Item 0,
// meaning no item, gives -1. The result is not checked against the variable list, so callers test
// its range.
long NewVariableSelPallette::PositionForItem(int n, DataBrowserItemID item)
{
    const long index = static_cast<long>(item) - 1;
    if (n >= 0 && n < 3 && !positionList[n].empty()) {
        if (index >= 0 && index < static_cast<long>(positionList[n].size())) return positionList[n][static_cast<size_t>(index)];
    }
    return index;
}

// The inverse of PositionForItem: with positionList[0] = {0, 3}, position 3 gives item 2. A
// position missing from the list is converted as if there were no list, so it gives position + 1.
DataBrowserItemID NewVariableSelPallette::ItemForPosition(int n, long position)
{
    if (n >= 0 && n < 3 && !positionList[n].empty()) {
        auto found = std::find(positionList[n].begin(), positionList[n].end(), position);
        if (found != positionList[n].end()) return static_cast<DataBrowserItemID>(found - positionList[n].begin() + 1);
    }
    return static_cast<DataBrowserItemID>(position + 1);
}

// Supplies the text of a cell both for drawing and for TypeToSelect, so that typing is matched
// against what the user sees. An item without a variable behind it yields a fixed marker text
// instead of reading outside the list.
std::string NewVariableSelPallette::BrowserCellText(ControlRef browser, DataBrowserItemID item,
                                                    DataBrowserPropertyID property)
{
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    if (!list) return std::string();
    const int n = BrowserIndex(browser);
    const long position = PositionForItem(n, item);
    if (position < 0 || position >= list->Howmany()) return "puooe";
    if (property == kTypeColumn) {
        // "Number" is what a variable without a type byte shows; otherwise the type's own text
        // replaces it.
        char text[64] = "Number";
        if (auto* type = static_cast<unsigned char*>(list->GetPointerToDataAbsolutePos(static_cast<int32_t>(position))))
            GetVariableMainTypeTextFromPositionInMenuList(*type, text);
        return text;
    }
    const char* name = list->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
    if (!name) return "puooe";
    std::string shown = name;
    // The control codes are removed in place, so this works on a copy and leaves the name in the
    // variable list alone. The string object still has its old length afterwards and is cut back
    // to the shortened text by the next line.
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    shown.resize(std::strlen(shown.c_str()));
    // In a polygon chart a row stands for a pair, so the suffix is dropped: "Basin_X" is shown as
    // "Basin". A longitude whose name lacks the suffix keeps its full name. EndsWith guarantees
    // more than two characters, so the subtraction cannot wrap.
    if (n == 0 && !positionList[0].empty() && EndsWith(shown.c_str(), 'X')) shown.resize(shown.size() - 2);
    return shown;
}

// Answers the browser's questions about a variable row. Without a view or variable list it reports
// noErr and leaves the data unset, so drawing goes on with blank cells.
OSStatus NewVariableSelPallette::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                  DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                  Boolean setValue)
{
    if (!view) {
        SendCharMessage("@23 ft5");
        return noErr;
    }
    if (!view->GetVariableList()) {
        SendCharMessage("@23 ft52");
        return noErr;
    }
    // Variable rows are for reading only; names and types cannot be changed through the browser.
    if (setValue) return errDataBrowserPropertyNotSupported;
    switch (property) {
    // These answers make the rows usable: a row that is not active and selectable could not be
    // picked, and without the sortable property the column header would not reverse the order.
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    case kNameColumn:
    case kTypeColumn: {
        CFStringRef text = PlatformCFStringCreateWithUTF8(BrowserCellText(browser, item, property));
        if (!text) return noErr;
        SetDataBrowserItemDataText(data, text);
        // The text was created a few lines above and is owned here, so it is released after being
        // handed to the browser.
        CFRelease(text);
        return noErr;
    }
    default: return errDataBrowserPropertyNotSupported;
    }
}

// Beside one of browsers 1 to 3 a row shows the object's value for the variable picked there, and
// the object's name if nothing is picked or the value is missing or empty. The pick comes from
// lastPick, so GetSelectedVariables has to run before the list is redrawn.
std::string NewVariableSelPallette::ObjectCellText(DataBrowserItemID item)
{
    if (!view) return std::string();
    const long object = static_cast<long>(item) - 1;
    if (objectListBeside >= 1 && objectListBeside <= 3 && lastPick[objectListBeside] >= 0) {
        if (const char* value = view->GetPointerToTextValue(object, lastPick[objectListBeside])) {
            // The length is limited to 2046 bytes by a function that knows UTF-8, so that a long
            // value is not cut within a character.
            std::string text(value, UTF8CutLength(value, 2046));
            if (!text.empty()) return text;
        }
    }
    const char* name = view->GetPointerToObjectName(object);
    return name ? name : "puooe";
}

// Answers the browser's questions about an object row and takes the user's clicks on the "Link"
// checkbox. The same property is used in both directions: setValue false asks for the state to
// draw, setValue true delivers a new one.
OSStatus NewVariableSelPallette::MyGetSetItemDataObject(DataBrowserItemID item, DataBrowserPropertyID property,
                                                        DataBrowserItemDataRef data, Boolean setValue)
{
    if (!view) return noErr;
    const long object = static_cast<long>(item) - 1;
    switch (property) {
    case kLinkColumn: {
        ObjectParameters* record = view->GetObject(object);
        if (!record) return noErr;
        // The checkbox mirrors the object's active bit directly, with no second copy of the state
        // to keep in step.
        if (!setValue)
            return SetDataBrowserItemDataButtonValue(data, HasObjectBits(record, kObjectActiveBit) ? kThemeButtonOn : kThemeButtonOff);
        ThemeButtonValue value = kThemeButtonOff;
        GetDataBrowserItemDataButtonValue(data, &value);
        if (value == kThemeButtonOn) SetObjectBits(record, kObjectActiveBit);
        else ClearObjectBits(record, kObjectActiveBit);
        // Marks which object changed while the application passes the news on. The order matters:
        // the bit must be set before ObjectPropertiesChangedByViewer runs and is cleared after it,
        // so that this object is not taken for changed the next time.
        SetObjectBits(record, kObjectChangedBit);
        BaseWindow* viewer = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetTheLastActivator() : nullptr;
        if (!viewer) return noErr;
        TheGlobalApplicationClass->ObjectPropertiesChangedByViewer(viewer, view, 1);
        viewer->InvalidateDrawingArea();
        ClearObjectBits(record, kObjectChangedBit);
        return noErr;
    }
    case kNameColumn: {
        if (setValue) return errDataBrowserPropertyNotSupported;
        CFStringRef text = PlatformCFStringCreateWithUTF8(ObjectCellText(item));
        if (!text) return noErr;
        SetDataBrowserItemDataText(data, text);
        CFRelease(text);
        return noErr;
    }
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    default: return errDataBrowserPropertyNotSupported;
    }
}

// ---- reading selections --------------------------------------------------------------------------

namespace {
// Selected items of a browser, in increasing order.
std::vector<DataBrowserItemID> SelectedItems(ControlRef browser)
{
    // A failed allocation or query gives an empty vector, which callers treat like an empty
    // selection.
    std::vector<DataBrowserItemID> items;
    if (!browser) return items;
    // The handle starts with size 0 because GetDataBrowserItems enlarges it to fit the selected
    // items.
    Handle handle = NewHandle(0);
    if (!handle) return items;
    if (GetDataBrowserItems(browser, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, handle) == noErr) {
        // The handle's size is in bytes, so it is divided by the size of an item number: with
        // 4-byte items, 12 bytes make 3 items.
        const size_t n = static_cast<size_t>(GetHandleSize(handle)) / sizeof(DataBrowserItemID);
        items.resize(n);
        if (n) std::memcpy(items.data(), *handle, n * sizeof(DataBrowserItemID));
    }
    DisposeHandle(handle);
    // Sorting makes front() the lowest item number, on which FirstSelected relies, and gives
    // GetSelectionList its increasing order.
    std::sort(items.begin(), items.end());
    return items;
}
} // namespace

// Returns the position of the lowest selected item in the list with code `n`, or -1 if the list is
// absent or has no selection. Codes 0 to 3 are the palette's browsers, 4 to 6 the picker's, and
// higher ones the object list.
long NewVariableSelPallette::FirstSelected(int n)
{
    ControlRef browser = n < 4 ? browsers[n] : n < 7 ? pickerBrowsers[n - 4] : objectList;
    if (!browser) return -1;
    std::vector<DataBrowserItemID> items = SelectedItems(browser);
    if (items.empty()) return -1;
    // Only the first three browsers have position lists. Passing -1 for the others makes
    // PositionForItem simply subtract 1.
    return PositionForItem(n < 3 ? n : -1, items.front());
}

// Reads the first pick of each of the four browsers, with -1 for none. Output pointers may be
// null. The result is 0 only if none of the four has a pick.
int NewVariableSelPallette::GetSelectedVariables(long* x, long* y, long* z, long* z2)
{
    long picks[4];
    for (int n = 0; n < 4; ++n) picks[n] = FirstSelected(n);
    if (spiderDefinitions) {
        // With the spider lists, the third pick is the chosen definition.
        std::vector<DataBrowserItemID> items = SelectedItems(spiderDefinitions);
        picks[2] = items.empty() ? -1 : static_cast<long>(items.front()) - 1;
    }
    // Reading also records the picks, which ObjectCellText uses to choose the value it shows.
    for (int n = 0; n < 4; ++n) lastPick[n] = picks[n];
    if (x) *x = picks[0];
    if (y) *y = picks[1];
    if (z) *z = picks[2];
    if (z2) *z2 = picks[3];
    return picks[0] == -1 && picks[1] == -1 && picks[2] == -1 && picks[3] == -1 ? 0 : 1;
}

// Covers the first three browsers alone: lastPick[3] keeps its value, and the spider definitions
// are not consulted.
int NewVariableSelPallette::GetSelectedVariables(long* x, long* y, long* z)
{
    long picks[3];
    for (int n = 0; n < 3; ++n) picks[n] = FirstSelected(n);
    for (int n = 0; n < 3; ++n) lastPick[n] = picks[n];
    if (x) *x = picks[0];
    if (y) *y = picks[1];
    if (z) *z = picks[2];
    return picks[0] == -1 && picks[1] == -1 && picks[2] == -1 ? 0 : 1;
}

long NewVariableSelPallette::GetTheSelectedObject() { return objectList ? FirstSelected(kFocusObjectList) : -1; }

// Returns the positions of the selected rows in increasing order, for codes 0 to 3, 4 to 6 and 7
// for the object list. The caller owns the array and frees it with delete[]. Null with a count of
// 0 means no selection, a code out of range or no memory.
long* NewVariableSelPallette::GetSelectionList(int row, long* count)
{
    if (count) *count = 0;
    if (row < 0 || row > 7) return nullptr;
    ControlRef browser = row < 4 ? browsers[row] : row < 7 ? pickerBrowsers[row - 4] : objectList;
    std::vector<DataBrowserItemID> items = SelectedItems(browser);
    if (items.empty()) return nullptr;
    auto* out = new (std::nothrow) long[items.size()];
    if (!out) return nullptr;
    // The position list is used only if it has at least as many entries as there are selected
    // rows. For positionList[0] = {0, 3} and items 1 and 2 the result is {0, 3}; without a list it
    // would be {0, 1}.
    const bool translate = row < 3 && positionList[row].size() >= items.size();
    for (size_t i = 0; i < items.size(); ++i)
        out[i] = translate ? PositionForItem(row, items[i]) : static_cast<long>(items[i]) - 1;
    if (count) *count = static_cast<long>(items.size());
    return out;
}

// Counts the palette's own variable browsers; the picker's browsers, the object list and the
// spider lists are left out.
int NewVariableSelPallette::HowManyListBoxes()
{
    int count = 0;
    for (ControlRef browser : browsers) count += browser ? 1 : 0;
    return count;
}

// ---- writing selections ------------------------------------------------------------------------

namespace {
// Assigning replaces the old selection instead of adding to it, so an empty vector clears the
// browser.
OSStatus SelectOnly(ControlRef browser, const std::vector<DataBrowserItemID>& items)
{
    return SetDataBrowserSelectedItems(browser, items.size(), items.data(), kDataBrowserItemsAssign);
}
} // namespace

// Sets the picks without reporting them to the application, because `reporting` is off while the
// browsers change. A pick of -1 leaves the browser's present selection standing but is still
// recorded in lastPick.
void NewVariableSelPallette::SetVariableSelections(long x, long y, long z)
{
    reporting = 0;
    const long picks[3] = {x, y, z};
    static const char* const kProblems[] = {"Set x sel prob", "Set y sel prob", "Set zsel prob"};
    for (int n = 0; n < 3; ++n) {
        lastPick[n] = picks[n];
        if (picks[n] == -1 || !browsers[n]) continue;
        if (SelectOnly(browsers[n], {static_cast<DataBrowserItemID>(picks[n] + 1)}) != noErr) SendCharMessage(kProblems[n]);
    }
    reporting = 1;
}

// Works like the form with three picks and covers the fourth browser as well.
void NewVariableSelPallette::SetVariableSelections(long x, long y, long z, long z2)
{
    reporting = 0;
    const long picks[4] = {x, y, z, z2};
    static const char* const kProblems[] = {"Set xx sel prob", "Set yy sel prob", "Set zz sel prob", "Set zz2 sel prob"};
    for (int n = 0; n < 4; ++n) {
        lastPick[n] = picks[n];
        if (picks[n] == -1 || !browsers[n]) continue;
        if (SelectOnly(browsers[n], {static_cast<DataBrowserItemID>(picks[n] + 1)}) != noErr) SendCharMessage(kProblems[n]);
    }
    reporting = 1;
}

// Replaces the whole selection of one list without reporting it. Negative positions are skipped,
// so a count of 0 or nothing but negative entries clears the selection. The result is 0 only when
// the list exists but `positions` is null.
int NewVariableSelPallette::SetVariableSelections(long box, long* positions, long count)
{
    if (box < 0 || box > 7) return 1;
    ControlRef browser = box < 4 ? browsers[box] : box < 7 ? pickerBrowsers[box - 4] : objectList;
    if (!browser) return 1;
    if (!positions) return 0;
    std::vector<DataBrowserItemID> items;
    for (long i = 0; i < count; ++i)
        if (positions[i] >= 0) items.push_back(static_cast<DataBrowserItemID>(positions[i] + 1));
    reporting = 0;
    SelectOnly(browser, items);
    reporting = 1;
    return 1;
}

namespace {
// Positions turned into indices of a position list: each search starts after the entries
// already matched; a position not found stays as it is.
std::vector<DataBrowserItemID> TranslateThroughList(const std::vector<int32_t>& list, const long* positions, long count)
{
    // Example with the list {0, 3, 6} and positions {3, 6}: 3 is found at index 1 and gives item
    // 2, then the search for 6 starts at index 1, finds index 2 and gives item 3. This needs
    // increasing positions, the order GetSelectionList delivers; the next match then cannot lie
    // before the number of matches so far.
    std::vector<DataBrowserItemID> items;
    items.reserve(static_cast<size_t>(std::max(count, 0L)));
    size_t matched = 0;
    for (long i = 0; i < count; ++i) {
        const long position = positions[i];
        size_t found = list.size();
        for (size_t k = matched; k < list.size(); ++k)
            if (list[k] == position) {
                found = k;
                break;
            }
        if (found < list.size()) {
            items.push_back(static_cast<DataBrowserItemID>(found + 1));
            ++matched;
        } else if (position >= 0) {
            // Negative positions mean no variable and are dropped.
            items.push_back(static_cast<DataBrowserItemID>(position + 1));
        }
    }
    return items;
}
} // namespace

// Selects a set of variables in the first browser and, unlike the SetVariableSelections methods,
// tells the application about it. The report is made once at the end, after the browser has its
// complete selection.
void NewVariableSelPallette::SetVariableSelectionsForFirstPolygonList(long* positions, long count)
{
    if (!browsers[0] || !positions || count <= 0) return;
    std::vector<DataBrowserItemID> items;
    const bool polygons = TheGlobalApplicationClass && TheGlobalApplicationClass->DoesThisBoxRepresentPolygonsorPolyLines(0);
    // Positions are translated only in a polygon chart whose list could hold them all; otherwise
    // position p is simply item p + 1.
    if (polygons && static_cast<long>(positionList[0].size()) >= count) {
        items = TranslateThroughList(positionList[0], positions, count);
    } else {
        for (long i = 0; i < count; ++i)
            if (positions[i] >= 0) items.push_back(static_cast<DataBrowserItemID>(positions[i] + 1));
    }
    reporting = 0;
    SelectOnly(browsers[0], items);
    reporting = 1;
    ReportFirstPicks(-1);
}

void NewVariableSelPallette::SelectAllInFirstVariableBrowser()
{
    if (!browsers[0]) return;
    reporting = 0;
    // Assigning no items clears the old selection before the full one is built.
    SetDataBrowserSelectedItems(browsers[0], 0, nullptr, kDataBrowserItemsAssign);
    ItemCount n = 0;
    GetDataBrowserItemCount(browsers[0], kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
    std::vector<DataBrowserItemID> all(n);
    // The rows are numbered without gaps from 1, as AddBrowserItems creates them, so the count is
    // enough to name them all.
    for (ItemCount k = 0; k < n; ++k) all[k] = static_cast<DataBrowserItemID>(k + 1);
    SelectOnly(browsers[0], all);
    reporting = 1;
    // One report for the whole selection; the notifications caused by the two assignments were
    // held back by `reporting`.
    ReportFirstPicks(-1);
}

// Selects one object without reporting it; -1 means no object and leaves the present selection
// alone.
void NewVariableSelPallette::SetObjectSelection(long object)
{
    if (!objectList || object == -1) return;
    reporting = 0;
    if (SelectOnly(objectList, {static_cast<DataBrowserItemID>(object + 1)}) != noErr) SendCharMessage("Set ob sel prob");
    reporting = 1;
}

// Restores selections after the lists were rebuilt. For each browser a saved list from `lists` is
// preferred, and the single pick x, y, z or z2 serves if there is none. `lists` and `sizes` are
// indexed from 0 to 7 if both are given, so both need eight entries. The return value counts the
// lists that were given a selection, while `restored` receives the number of lists present.
int NewVariableSelPallette::SetVariableSelectionsFallBackOnLongs(long** lists, long* sizes, long* restored, long x,
                                                                 long y, long z, long z2)
{
    const long picks[4] = {x, y, z, z2};
    static const char* const kProblems[] = {"Set xxx sel prob", "Set yyy sel prob", "Set zzz sel prob", "Set z2zzz sel prob"};
    int present = 0, selected = 0;
    auto* app = TheGlobalApplicationClass;
    reporting = 0;
    for (int n = 0; n < 4; ++n) {
        if (!browsers[n]) continue;
        ++present;
        if (lists && sizes && lists[n] && sizes[n] > 0) {
            // The condition matches the one in AddBrowserItems, which decides whether a browser's
            // rows follow a position list. The fourth browser has none.
            const bool listed = n == 0   ? app && app->DoesThisBoxRepresentPolygonsorPolyLines(0)
                                : n < 3 ? app && app->ShouldPolygonsorPolyLinesBeRemovedFromThisBrowser(n)
                                        : false;
            std::vector<DataBrowserItemID> items;
            if (listed && static_cast<long>(positionList[n].size()) >= sizes[n]) {
                items = TranslateThroughList(positionList[n], lists[n], sizes[n]);
            } else {
                for (long i = 0; i < sizes[n]; ++i)
                    if (lists[n][i] >= 0) items.push_back(static_cast<DataBrowserItemID>(lists[n][i] + 1));
            }
            SelectOnly(browsers[n], items);
            ++selected;
        } else if (picks[n] != -1) {
            // A single pick is a variable position as well and goes through the position list:
            // with {0, 3}, variable 3 selects item 2.
            if (SelectOnly(browsers[n], {ItemForPosition(n, picks[n])}) != noErr) SendCharMessage(kProblems[n]);
            ++selected;
        }
    }
    // The picker's browsers and the object list have no single pick to fall back on; without a
    // saved list their selection stays unchanged.
    for (int n = 4; n < 8; ++n) {
        ControlRef browser = n < 7 ? pickerBrowsers[n - 4] : objectList;
        if (!browser) continue;
        ++present;
        if (lists && sizes && lists[n] && sizes[n] > 0) {
            std::vector<DataBrowserItemID> items;
            for (long i = 0; i < sizes[n]; ++i)
                if (lists[n][i] >= 0) items.push_back(static_cast<DataBrowserItemID>(lists[n][i] + 1));
            SelectOnly(browser, items);
            ++selected;
        }
    }
    reporting = 1;
    if (restored) *restored = present;
    return selected;
}

// Inside the method the toolbox function needs its leading `::`, since the unqualified name means
// this method.
void NewVariableSelPallette::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    if (browser < 0 || browser > 3 || !browsers[browser]) return;
    ::SetDataBrowserSelectionFlags(browsers[browser], static_cast<DataBrowserSelectionFlags>(flags));
}

// Records which list or field has the focus and moves the keyboard there if the control exists.
// `focus` is set even without a window or control, and TypeToSelect later uses it to choose its
// list. The slider fields take a range of kSlots codes beginning at kFocusFirstSliderField.
void NewVariableSelPallette::SetFocus(int code)
{
    focus = code;
    if (!platformWindow) return;
    ControlRef control = nullptr;
    if (code >= 0 && code < 4) control = browsers[code];
    else if (code >= 4 && code < 7) control = pickerBrowsers[code - 4];
    else if (code == kFocusObjectList) control = objectList;
    else if (code >= kFocusFirstSliderField && code < kFocusFirstSliderField + kSlots)
        control = sliderField[code - kFocusFirstSliderField];
    if (control) SetKeyboardFocus(platformWindow, control, kControlFocusNextPart);
}

// Changes the pointer and nothing else: the rows stay as they were until the lists are
// reinstalled.
void NewVariableSelPallette::ThIsIsTheLastActivatorViewersVirtualDataBase(BXVirtualDataBase* dataView) { view = dataView; }

void* NewVariableSelPallette::GetPointerToXListVariableNameList() { return view ? view->GetVariableList() : nullptr; }

// Takes a variable position, not a browser item. For an index out of range the result is null and
// `data` is left untouched.
char* NewVariableSelPallette::GetPointerToXListVariableName(long index, void** data)
{
    SearchableBxNamedObjectList* list = view ? view->GetVariableList() : nullptr;
    if (!list || index < 0 || index >= list->Howmany()) return nullptr;
    if (data) *data = list->GetPointerToDataAbsolutePos(static_cast<int32_t>(index));
    return list->GetPointerToTextAbsolutePos(static_cast<int32_t>(index));
}

char* NewVariableSelPallette::GetPointerToXListVariableNameAlsoAddNumericFormatAndNumDec(long index, void** data,
                                                                                        int* isFormatted,
                                                                                        int* decimals)
{
    // Both outputs are cleared first, so they are defined even when the variable or its
    // description is not found.
    if (isFormatted) *isFormatted = 0;
    if (decimals) *decimals = 0;
    char* name = GetPointerToXListVariableName(index, data);
    if (!name) return nullptr;
    // `view` cannot be null here, because a name was just read from its variable list.
    if (VariableDescription* description = view->GetVariableDescriptionForTableWindow(index)) {
        if (isFormatted) *isFormatted = description->GetNumericFormat() != 0 ? 1 : 0;
        if (decimals) *decimals = static_cast<int>(description->GetNumericFormatDecimalPlaces());
    }
    return name;
}

// ---- the user's changes ------------------------------------------------------------------------

void NewVariableSelPallette::ReportFirstPicks(int changed)
{
    long x = -1, y = -1, z = -1, z2 = -1;
    GetSelectedVariables(&x, &y, &z, &z2);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->NewVariableSelectionOccurred(x, y, z, z2, changed);
}

// Runs after a selection changed, and does nothing while `reporting` is 0, which is how the
// palette's own changes are kept from being answered as the user's. What follows depends on the
// list: the object list and the four variable browsers report to the application, the others do
// not.
void NewVariableSelPallette::BrowserSelectionChanged(ControlRef browser)
{
    if (!reporting) return;
    const int n = BrowserIndex(browser);
    if (n < 0) return;
    // A click in the palette also has to bring the keyboard to its window, or typing would go on
    // in another one.
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    focus = n;
    // Comparing the masked modifiers with both bits requires the two keys together; Option or
    // Command alone leaves the selection as the user made it.
    if (n == 0 && !positionList[0].empty() && (GetCurrentKeyModifiers() & (optionKey | cmdKey)) == (optionKey | cmdKey)) {
        // Option-Command: every polygon of the first one's name stem joins the selection.
        const long first = FirstSelected(0);
        long count = 0;
        if (long* group = CreateASelectionListMatchingAllPolsWithSameName(first, &count)) {
            std::vector<DataBrowserItemID> items;
            for (long i = 0; i < count; ++i) items.push_back(ItemForPosition(0, group[i]));
            // The array belongs to the caller of CreateASelectionListMatchingAllPolsWithSameName,
            // and its contents have been copied into `items` by now.
            delete[] group;
            // Without this the enlarged selection would call this method again while both keys are
            // still down.
            reporting = 0;
            SelectOnly(browsers[0], items);
            reporting = 1;
        }
    }
    if (n == kFocusObjectList) {
        ReportFirstPicks(-1);
        ReportToViewerChangedSettings(4);
        return;
    }
    if (n == 8 || n == 9) return;   // the spider lists report through their clicks
    if (n > 3) return;
    long x = -1, y = -1, z = -1, z2 = -1;
    // Has to come before the object list is updated below, because it stores the new pick in
    // lastPick, from which ObjectCellText takes the values to show.
    GetSelectedVariables(&x, &y, &z, &z2);
    if (objectList && objectListBeside == n && n >= 1) {
        // No item array and a count of 0 redraw the name column of every row, since all rows show
        // values of the newly picked variable.
        UpdateDataBrowserItems(objectList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty, kNameColumn);
    }
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->NewVariableSelectionOccurred(x, y, z, z2, n);
    if (n >= 1 && stratigraphicMode) stratigraphicFocus = 0;
    // With automatic insertion on, the Y pick of a stratigraphic chart is its sort variable.
    if (n == 1 && stratigraphicMode && designer && checkBox[0] && GetControlValue(checkBox[0]) && y >= 0)
        designer->NewSortvariableReportedWithAutoInsertOn(y);
}

// Selects the first row that starts with the text typed so far in the list holding the focus. The
// result is 0 if the text is not for such a list and 1 if it was taken, which includes the case
// that no row matches. Text beginning with a control character is refused.
int NewVariableSelPallette::TypeToSelect(const char* utf8)
{
    if (!utf8 || static_cast<unsigned char>(utf8[0]) < 32) return 0;
    const int n = focus;
    ControlRef browser = n >= 0 && n < 4 ? browsers[n] : n == kFocusObjectList ? objectList : nullptr;
    if (!browser || !view) return 0;
    const uint32_t now = TickCount();
    const size_t held = std::strlen(typeAhead);
    const size_t typed = std::strlen(utf8);
    // Text that would not fit the 63 characters starts a new buffer.
    const bool extended = now - typeAheadTicks < kTypeAheadTicks && held >= 1 && held <= 62 && held + typed <= 63;
    if (extended) {
        // The added byte copies the terminating zero. With "Spe" held and "e" typed, two bytes go
        // to offset 3; at the limit of 63 characters the buffer needs 64 bytes.
        std::memcpy(typeAhead + held, utf8, typed + 1);
    } else {
        // The cut falls between UTF-8 characters, so the buffer does not end in half a character
        // that no name could match.
        const size_t keep = UTF8CutLength(utf8, 63);
        std::memcpy(typeAhead, utf8, keep);
        typeAhead[keep] = 0;
    }
    typeAheadTicks = now;
    // In the second and third browser of a polygon chart the text is kept and counted as taken,
    // but no row is sought.
    if ((n == 1 || n == 2) && !positionList[n].empty()) return 1;
    ItemCount count = 0;
    GetDataBrowserItemCount(browser, kDataBrowserNoItem, false, kDataBrowserItemAnyState, &count);
    std::vector<DataBrowserItemID> selected = SelectedItems(browser);
    // Without a selection this is 0, so the forward search below begins at row 1 and the second
    // search has nothing left to do.
    const DataBrowserItemID start = selected.empty() ? 0 : selected.front();
    auto nameOf = [&](DataBrowserItemID item) -> std::string {
        if (n == kFocusObjectList) {
            const char* name = view->GetPointerToObjectName(static_cast<long>(item) - 1);
            return name ? name : "";
        }
        return BrowserCellText(browser, item, kNameColumn);
    };
    DataBrowserItemID match = 0;
    // A longer text goes on matching the row it found: typing "Speed" letter by letter
    // stepped past Speed to Speed2 at every letter. A new text looks after the selection,
    // so that typing one letter again goes on to the next row starting with it.
    if (extended && start >= 1 && StartsWithCaseless(nameOf(start).c_str(), typeAhead)) match = start;
    // The two loops go round the list once: with row 3 selected among 5, rows 4, 5, 1 and 2 are
    // tried in that order, and the first match ends both.
    for (DataBrowserItemID item = start + 1; item <= count && !match; ++item)
        if (StartsWithCaseless(nameOf(item).c_str(), typeAhead)) match = item;
    for (DataBrowserItemID item = 1; item < start && !match; ++item)
        if (StartsWithCaseless(nameOf(item).c_str(), typeAhead)) match = item;
    if (!match) return 1;
    // The selection is made silently and reported explicitly below, so the application hears of it
    // once.
    reporting = 0;
    SelectOnly(browser, {match});
    reporting = 1;
    RevealDataBrowserItem(browser, match, kDataBrowserNoItem, kDataBrowserRevealOnly);
    // Typing that ends on the row already selected alone is no change and is not reported. For the
    // object list -1 is passed, because its code is not a variable browser's.
    if (selected.size() != 1 || selected.front() != match) ReportFirstPicks(n == kFocusObjectList ? -1 : n);
    return 1;
}

// Takes text typed into one of the palette's lists. `bytes` is a length in bytes, so 6 bytes are 3
// UTF-16 units. Returning eventNotHandledErr leaves the event to others; that covers control
// characters, other controls and text that cannot be converted.
OSStatus NewVariableSelPallette::TheFollowingUnicodeWasPreparedForTheDataBrowser(ControlRef control,
                                                                                unsigned short* text, long bytes)
{
    if (!text || bytes < 2 || text[0] < 32) return eventNotHandledErr;
    const int n = BrowserIndex(control);
    if (n < 0 || (n > 3 && n != kFocusObjectList)) return eventNotHandledErr;
    std::u16string units(reinterpret_cast<const char16_t*>(text), static_cast<size_t>(bytes / 2));
    std::string utf8;
    if (!UTF16ToUTF8(units, &utf8) || utf8.empty()) return eventNotHandledErr;
    // TypeToSelect finds its list through `focus`, so this has to be set before the call.
    focus = n;
    TypeToSelect(utf8.c_str());
    return noErr;
}

// Attaches two pieces of data to a dragged row: a marker text telling the receiver what kind of
// drag it is, and the variable's number. False is returned if nothing in the palette could receive
// the drag or if a piece cannot be added.
Boolean NewVariableSelPallette::MyAddDragItem(DragRef drag, DataBrowserItemID item, DragItemRef* itemRef)
{
    // Variables are dragged onto the spider element list or the designer's list; the
    // spider lists win when both are in use.
    if (!drag || (!spiderElements && !(stratigraphicMode && designer))) return false;
    static const char kSpiderMarker[] = "Certified BX DragItem GeochemSpider";
    static const char kDesignerMarker[] = "Certified BX DragItem";
    const char* kMarker = spiderElements ? kSpiderMarker : kDesignerMarker;
    // One is subtracted from sizeof to leave out the terminating zero, so the marker travels as
    // bare characters and a receiver must go by its length.
    const Size markerLength = static_cast<Size>(spiderElements ? sizeof kSpiderMarker - 1 : sizeof kDesignerMarker - 1);
    // A reference supplied by the browser is used as it is; otherwise the row number serves, which
    // differs for each row of the same drag.
    const DragItemRef ref = itemRef && *itemRef ? *itemRef : static_cast<DragItemRef>(item);
    // The number sent is the variable's position counted from 1, not the row: with positionList[0]
    // = {0, 3}, dragging item 2 sends 4.
    const int32_t position = static_cast<int32_t>(PositionForItem(0, item) + 1);
    // Both pieces are marked for the sender alone, so other applications do not see them.
    if (AddDragItemFlavor(drag, ref, 'BXdi', kMarker, markerLength, flavorSenderOnly) != noErr)
        return false;
    if (AddDragItemFlavor(drag, ref, 'magn', &position, sizeof position, flavorSenderOnly) != noErr) return false;
    // Hands the chosen reference back, so that the browser knows which drag item belongs to this
    // row.
    if (itemRef) *itemRef = ref;
    return true;
}
