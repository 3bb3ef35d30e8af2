// The geochemical spider lists of the palette: the element list of the active definition
// and the list of definitions, both edited in place, the drop of variables from the
// palette's variable browser onto the element list, clicks, the two buttons and the
// Delete key.
//
// Rows: item k of the element list is element k - 1 of the active definition; item k of
// the definitions list is definition k - 1 of the application's list.
#include "palettes/variables/NewVariableSelPallette.h"

#include "app/application/ApplicationUserData.h"
#include "app/window/BaseDialog.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "platform/core/CFString.h"
#include "platform/core/TextConversion.h"
#include "platform/drag/Drag.h"
#include "platform/events/Events.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Data Browser callbacks are plain functions with no object argument, so the palette is recovered
// from the control's reference value. That value must hold a NewVariableSelPallette pointer for
// each list the callbacks are set on; zero yields null, and the forwarders below then do nothing.
NewVariableSelPallette* PaletteSpiderListsPaletteOf(ControlRef list)
{
    return list ? reinterpret_cast<NewVariableSelPallette*>(GetControlReference(list)) : nullptr;
}

OSStatus SpiderItemData(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                        DataBrowserItemDataRef data, Boolean setValue)
{
    NewVariableSelPallette* palette = PaletteSpiderListsPaletteOf(list);
    return palette ? palette->MySpiderItemData(list, item, property, data, setValue) : noErr;
}

// Item numbers alone decide the order, whichever column is the sort property. Rows therefore stay
// in storage order, and definitions sorted on kSpiderName are not alphabetical; the item - 1
// arithmetic is unaffected by sorting.
Boolean RowOrder(ControlRef, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID) { return one < two; }

void SpiderNotification(ControlRef list, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (NewVariableSelPallette* palette = PaletteSpiderListsPaletteOf(list)) palette->MySpiderNotification(list, item, message);
}

Boolean SpiderAcceptDrag(ControlRef list, DragRef drag, DataBrowserItemID item)
{
    NewVariableSelPallette* palette = PaletteSpiderListsPaletteOf(list);
    return palette ? palette->MySpiderAcceptDrag(drag, item) : false;
}

Boolean SpiderReceiveDrag(ControlRef list, DragRef drag, DataBrowserItemID item)
{
    NewVariableSelPallette* palette = PaletteSpiderListsPaletteOf(list);
    return palette ? palette->MySpiderReceiveDrag(drag, item) : false;
}

void PaletteSpiderListsAddColumn(ControlRef list, DataBrowserPropertyID property, DataBrowserPropertyType type, const char* title,
               uint16_t minimum, uint16_t maximum, bool editable)
{
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = type;
    // The mutable flag decides per column whether a cell can be edited, because MySpiderItemData
    // answers true to the editable question for every item.
    column.propertyDesc.propertyFlags =
        kDataBrowserListViewSelectionColumn | (editable ? DataBrowserPropertyFlags{kDataBrowserPropertyIsMutable} : 0);
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    const bool box = type == kDataBrowserCheckboxType;
    column.headerBtnDesc.titleOffset = box ? 5 : 4;
    column.headerBtnDesc.titleString = PlatformCFStringCreateWithUTF8(title);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask | kControlUseJustMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    column.headerBtnDesc.btnFontStyle.just = box ? teCenter : teFlushLeft;
    AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
    // The string was created here, so it is released here once the column is added. CFRelease must
    // not be given null, hence the test.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
}

std::string Shown(const char* name)
{
    // A null name gets this fixed text, since a std::string cannot be built from a null pointer.
    if (!name) return "puooe";
    std::string text = name;
    RemoveSubAndSupercriptEtcControlCharsFromString(text.data());
    // The call above edits the characters in place and cannot change the string's own length. If
    // it shortened 8 characters to 5, size() would still say 8, so the length is taken again from
    // the terminator.
    text.resize(std::strlen(text.c_str()));
    return text;
}

std::string NumberText(double value)
{
    // The sentinel is shown as a word. ReadNumber turns that word back into UNDEFINED_VALUE,
    // because strtod finds no number in it.
    if (value == UNDEFINED_VALUE) return "Undefined";
    char text[64];
    realtostr(text, sizeof text, value);
    return text;
}

// The number a cell's text holds; undefined when it is not a number.
double ReadNumber(const std::string& text)
{
    // Without this test an empty cell would read as 0: strtod converts nothing, returns 0 and
    // leaves end on the terminator, which the last line would accept.
    if (text.empty()) return UNDEFINED_VALUE;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be consumed and the result finite. "2.5" gives 2.5, while "2.5x" stops
    // at the x and "1e999" overflows to infinity, so both give UNDEFINED_VALUE.
    return end && *end == 0 && std::isfinite(value) ? value : UNDEFINED_VALUE;
}

// Returns null when the control could not be created; InstallGeoSpiderBrowserExtras checks both
// buttons for that.
ControlRef MakeButton(WindowRef window, const Rect& bounds, const char* title)
{
    ControlRef button = nullptr;
    CFStringRef text = PlatformCFStringCreateWithUTF8(title);
    CreateBevelButtonControl(window, &bounds, text, kControlBevelButtonSmallBevel, kControlBehaviorPushbutton, nullptr,
                             0, 0, 0, &button);
    if (text) CFRelease(text);
    return button;
}

} // namespace

// ---- building and refreshing -------------------------------------------------------------------

GeoChemicalSpiderDiaClass* NewVariableSelPallette::ActiveSpiderDefinition()
{
    // The active index is checked on each call because it can be -1, which SpiderListClicked
    // stores when no definition is selected. Callers must be ready for null and should fetch the
    // pointer again after anything that may delete or reload definitions.
    ApplicationUserData* app = TheApplicationUserData();
    if (!app) return nullptr;
    const int active = app->GetActiveGeochemSpiderPlot();
    if (active < 0 || active >= app->HowmanyGeoChemicalSpiderDiagram()) return nullptr;
    return app->GetPointerToChemicalSpiderDiagram(active);
}

// Returns 1 when both lists and both buttons exist and 0 at the first failure, leaving whatever
// was built by then in the members. Columns come before the fill, and the buttons come after the
// lists because their places derive from the second list's bounds.
int NewVariableSelPallette::InstallGeoSpiderBrowserExtras()
{
    if (!platformWindow) return 0;
    ControlRef* lists[2] = {&spiderElements, &spiderDefinitions};
    Rect bounds[2];
    for (int i = 0; i < 2; ++i) {
        KillControl(lists[i]);
        PlaceRow(kRowBrowser, "@ VT e 5", &bounds[i]);
        // The definitions list is 70 narrower to leave room for the buttons. With contentWidth 500
        // the element list ends at 490 and the definitions list at 420, which puts the buttons
        // from 430 to 480.
        bounds[i].right = static_cast<short>((contentWidth ? contentWidth - 10 : kRowRight) - (i == 1 ? 70 : 0));
        if (!CreateBrowser(bounds[i], lists[i])) return 0;
        ::SetDataBrowserSelectionFlags(*lists[i], kDataBrowserSelectOnlyOne);
        DataBrowserCallbacks callbacks;
        InitDataBrowserCallbacks(&callbacks);
        callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(SpiderItemData);
        callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(RowOrder);
        callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(SpiderNotification);
        // Only the element list takes drops; the definitions list gets no drag callbacks.
        if (i == 0) {
            callbacks.u.v1.acceptDragCallback = reinterpret_cast<void*>(SpiderAcceptDrag);
            callbacks.u.v1.receiveDragCallback = reinterpret_cast<void*>(SpiderReceiveDrag);
        }
        if (SetDataBrowserCallbacks(*lists[i], &callbacks) != noErr) return 0;
    }
    PaletteSpiderListsAddColumn(spiderElements, kSpiderRow, kDataBrowserTextType, "Select", 58, 60, false);
    PaletteSpiderListsAddColumn(spiderElements, kSpiderElement, kDataBrowserTextType, "Element Name", 130, 255, true);
    PaletteSpiderListsAddColumn(spiderElements, kSpiderProxy, kDataBrowserTextType, "Proxy", 130, 255, true);
    PaletteSpiderListsAddColumn(spiderElements, kSpiderFactor, kDataBrowserTextType, "Normalizer", 120, 160, true);
    PaletteSpiderListsAddColumn(spiderElements, kSpiderDoubleOn, kDataBrowserCheckboxType, "Double Normalize", 130, 255, true);
    PaletteSpiderListsAddColumn(spiderElements, kSpiderDoubleValue, kDataBrowserTextType, "Value", 130, 255, true);
    SetDataBrowserSortProperty(spiderElements, kSpiderRow);
    PaletteSpiderListsAddColumn(spiderDefinitions, kSpiderName, kDataBrowserTextType, "Select a Plot Type", 150, 555, false);
    PaletteSpiderListsAddColumn(spiderDefinitions, kSpiderYMin, kDataBrowserTextType, "Y(min.)", 130, 255, true);
    PaletteSpiderListsAddColumn(spiderDefinitions, kSpiderYMax, kDataBrowserTextType, "Y(max.)", 130, 255, true);
    PaletteSpiderListsAddColumn(spiderDefinitions, kSpiderLineAtOne, kDataBrowserCheckboxType, "Y=1", 80, 80, true);
    SetDataBrowserSortProperty(spiderDefinitions, kSpiderName);
    const Rect& list = bounds[1];
    // Rect fields run top, left, bottom, right. New hangs 3 below the list's top edge and Load
    // sits 3 above its bottom edge, each 22 high and 50 wide.
    spiderNewButton = MakeButton(platformWindow, Rect{static_cast<short>(list.top + 3), static_cast<short>(list.right + 10),
                                                     static_cast<short>(list.top + 25), static_cast<short>(list.right + 60)},
                                 "New");
    spiderLoadButton = MakeButton(platformWindow,
                                  Rect{static_cast<short>(list.bottom - 25), static_cast<short>(list.right + 10),
                                       static_cast<short>(list.bottom - 3), static_cast<short>(list.right + 60)},
                                  "Load");
    if (!spiderNewButton || !spiderLoadButton) return 0;
    // Filling comes last, as it needs both lists and their columns. The text is reported only if
    // the active row cannot be selected.
    FillTheSpiderLists("Set sel prob");
    return 1;
}

// Rebuilds both lists from the application's data and selects the active definition again. Nothing
// is kept from the old rows, so it suits any change in the number or order of elements or
// definitions.
void NewVariableSelPallette::FillTheSpiderLists(const char* selectionProblem)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!spiderElements || !spiderDefinitions || !app) return;
    // Removing rows and setting the selection below can raise selection notifications. With
    // reporting at 0 MySpiderNotification ignores them; otherwise SpiderListClicked would run from
    // inside the refill and call this method again. Any exit added below this line must set
    // reporting back to 1.
    reporting = 0;
    RemoveDataBrowserItems(spiderElements, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    RemoveDataBrowserItems(spiderDefinitions, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    const int definitions = app->HowmanyGeoChemicalSpiderDiagram();
    // With a null item array the Data Browser numbers the new items 1 to definitions, which is
    // what the item - 1 conversions rely on.
    if (definitions > 0) AddDataBrowserItems(spiderDefinitions, kDataBrowserNoItem, definitions, nullptr, kSpiderName);
    // Without an active definition the element list stays empty and no row is selected.
    if (GeoChemicalSpiderDiaClass* active = ActiveSpiderDefinition()) {
        const long elements = active->Howmany();
        if (elements > 0)
            AddDataBrowserItems(spiderElements, kDataBrowserNoItem, static_cast<ItemCount>(elements), nullptr, kSpiderRow);
        // Index to item number: active definition 2 is item 3.
        const DataBrowserItemID row = static_cast<DataBrowserItemID>(app->GetActiveGeochemSpiderPlot() + 1);
        if (SetDataBrowserSelectedItems(spiderDefinitions, 1, &row, kDataBrowserItemsAssign) != noErr)
            SendCharMessage(selectionProblem);
        ActivateControl(spiderElements);
    }
    reporting = 1;
}

void NewVariableSelPallette::UpdateYourGeochemicalSpiderStuff() { FillTheSpiderLists("Set geospid sel prob"); }

// ---- cells ----------------------------------------------------------------------------------------

std::string NewVariableSelPallette::SpiderCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property)
{
    ApplicationUserData* app = TheApplicationUserData();
    // Item numbers are unsigned and start at 1, so the conversion goes through long.
    // kDataBrowserNoItem, which is 0, becomes -1 and fails the range tests instead of wrapping to
    // a huge row.
    const long row = static_cast<long>(item) - 1;
    if (list == spiderElements) {
        GeoChemicalSpiderDiaClass* active = ActiveSpiderDefinition();
        if (!active || row < 0 || row >= active->Howmany()) return std::string();
        // Starting value for the double normalization cell; 1 is what shows if the call below does
        // not write to it.
        double value = 1;
        switch (property) {
        case kSpiderRow: return std::to_string(item);
        case kSpiderElement: return Shown(active->GetPointerToVariableNameAbsolutePos(row));
        case kSpiderProxy: return Shown(active->GetPointerToVariableNameProxyAbsolutePos(row));
        case kSpiderFactor: return NumberText(active->GetFactorAbsolutePos(row));
        case kSpiderDoubleValue:
            active->IsDoubleNormalizationStateAbsolutePos(row, &value);
            return NumberText(value);
        default: return std::string();
        }
    }
    // Reached for the definitions list. Here the row picks the definition itself, whereas above it
    // picks an element inside the active one.
    if (!app || row < 0 || row >= app->HowmanyGeoChemicalSpiderDiagram()) return std::string();
    GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(row);
    if (!definition) return std::string();
    switch (property) {
    case kSpiderName: return Shown(definition->GetPointerToName());
    case kSpiderYMin: return NumberText(definition->GetYMinLogValue());
    case kSpiderYMax: return NumberText(definition->GetYMaxLogValue());
    default: return std::string();
    }
}

// Serves both directions: the browser asks for a cell's content with setValue false and hands over
// an edit with setValue true. Edits go straight into the definition; the lists are not refilled
// here. Element edits set spiderChanged, which stays pending until SpiderListClicked next runs and
// passes the change on.
OSStatus NewVariableSelPallette::MySpiderItemData(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                                                  DataBrowserItemDataRef data, Boolean setValue)
{
    ApplicationUserData* app = TheApplicationUserData();
    const long row = static_cast<long>(item) - 1;
    const bool elements = list == spiderElements;
    // For the element list every row belongs to the active definition; for the other list each row
    // is its own definition. Null covers a row out of range as well as no active definition.
    GeoChemicalSpiderDiaClass* definition =
        elements ? ActiveSpiderDefinition()
                 : (app && row >= 0 && row < app->HowmanyGeoChemicalSpiderDiagram() ? app->GetPointerToChemicalSpiderDiagram(row)
                                                                                   : nullptr);
    if (!setValue) {
        switch (property) {
        // Questions about the item or the list arrive through the same callback as cell contents,
        // so they must be answered before the text default is reached.
        case kDataBrowserItemIsActiveProperty:
        case kDataBrowserItemIsSelectableProperty:
        case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
        case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
        // Checkbox columns need a button value, not text, so they are handled here and have no
        // case in SpiderCellText.
        case kSpiderDoubleOn:
            if (!definition || row < 0 || row >= definition->Howmany()) return noErr;
            return SetDataBrowserItemDataButtonValue(
                data, definition->IsDoubleNormalizationStateAbsolutePos(row, nullptr) ? kThemeButtonOn : kThemeButtonOff);
        case kSpiderLineAtOne:
            if (!definition) return noErr;
            return SetDataBrowserItemDataButtonValue(data, definition->GetDrawHorizontalLineAtYEqualOne() ? kThemeButtonOn
                                                                                                          : kThemeButtonOff);
        default: {
            CFStringRef text = PlatformCFStringCreateWithUTF8(SpiderCellText(list, item, property));
            if (!text) return noErr;
            SetDataBrowserItemDataText(data, text);
            CFRelease(text);
            return noErr;
        }
        }
    }
    if (!definition) return noErr;
    // Fetches the edited text and releases the string the browser handed over. On failure it
    // reports, returns false and leaves out untouched, so callers must skip the store. The result
    // is cut to at most 255 bytes, at the length UTF8CutLength gives.
    auto cellText = [&](std::string* out) {
        CFStringRef text = nullptr;
        if (GetDataBrowserItemDataText(data, &text) != noErr || !text) {
            SendCharMessage("Could not get changed text databrow");
            return false;
        }
        *out = PlatformCFStringUTF8(text);
        CFRelease(text);
        out->resize(UTF8CutLength(out->c_str(), 255));
        return true;
    };
    std::string text;
    ThemeButtonValue button = kThemeButtonOff;
    if (elements) {
        // The definition can have fewer elements than the browser has rows until the next refill,
        // so the row is checked again before any write.
        if (row < 0 || row >= definition->Howmany()) return noErr;
        switch (property) {
        case kSpiderElement:
            // A refused change leaves spiderChanged as it was, so it does not cause a refresh by
            // itself.
            if (cellText(&text) && definition->ChangeVariableNameAbsolutePos(row, text.c_str())) spiderChanged = 1;
            break;
        case kSpiderProxy:
            if (cellText(&text) && definition->ChangeProxyAbsolutePos(row, text.c_str())) spiderChanged = 1;
            break;
        case kSpiderFactor:
        case kSpiderDoubleValue: {
            if (!cellText(&text)) break;
            const double value = ReadNumber(text);
            // Text that is not a number keeps the stored value: typing "abc" over 2.5 leaves 2.5.
            // The word "Undefined" is likewise ignored.
            if ((value == UNDEFINED_VALUE)) break;
            if (property == kSpiderFactor) definition->SetFactorAbsolutePos(row, value);
            else definition->SetDoubleNormValue(row, value);
            spiderChanged = 1;
            break;
        }
        case kSpiderDoubleOn:
            // button starts as off, so a failed read counts as unchecked.
            GetDataBrowserItemDataButtonValue(data, &button);
            // At most one element normalises the others: setting one clears the rest.
            if (button == kThemeButtonOn)
                for (long k = 0; k < definition->Howmany(); ++k)
                    if (k != row) definition->SetDoubleNormalizationStateAbsolutePos(k, 0);
            // With five elements and row 2 switched on, the loop clears 0, 1, 3 and 4 before this
            // line sets 2. Switching a row off changes that row only.
            definition->SetDoubleNormalizationStateAbsolutePos(row, button == kThemeButtonOn);
            spiderChanged = 1;
            break;
        default: break;
        }
        return noErr;
    }
    switch (property) {
    case kSpiderYMin:
    case kSpiderYMax:
        if (!cellText(&text)) break;
        // Unlike the factors, the limits accept ReadNumber's result as it is. Text that is not a
        // number stores UNDEFINED_VALUE, and the cell then shows "Undefined".
        if (property == kSpiderYMin) definition->SetYMinLogValue(ReadNumber(text));
        else definition->SetYMaxLogValue(ReadNumber(text));
        break;
    case kSpiderLineAtOne:
        GetDataBrowserItemDataButtonValue(data, &button);
        definition->SetDrawHorizontalLineAtYEqualOne(button == kThemeButtonOn);
        break;
    default: break;
    }
    return noErr;
}

void NewVariableSelPallette::MySpiderNotification(ControlRef list, DataBrowserItemID, DataBrowserItemNotification message)
{
    // Each list has its own editing flag. DeleteTheSelectedSpiderRow reads it so that a Delete key
    // meant for the text in an open cell does not remove the row.
    int* editing = list == spiderElements ? &spiderElementsEditing : &spiderDefinitionsEditing;
    if (message == kDataBrowserEditStarted) *editing = 1;
    if (message == kDataBrowserEditStopped) *editing = 0;
    // The double click is only recorded here; the next SpiderListClicked for the definitions list
    // acts on it and clears it.
    if (message == kDataBrowserItemDoubleClicked && list == spiderDefinitions) spiderDoubleClick = 1;
    // Only selection changes made while reporting is on count as clicks; those caused by
    // FillTheSpiderLists are dropped.
    if (message == kDataBrowserSelectionSetChanged && list == spiderDefinitions && reporting) SpiderListClicked(list);
}

// ---- the drop of variables ---------------------------------------------------------------------------

namespace {
constexpr FlavorType kMarkerFlavor = 'BXdi';
constexpr FlavorType kItemFlavor = 'magn';
// sizeof counts the terminating zero, but the drag carries the text without it, so sizes and
// comparisons use sizeof - 1, here 35 bytes.
constexpr char kSpiderMarker[] = "Certified BX DragItem GeochemSpider";
} // namespace

// Returns 1 only when every dragged item carries the marker and a valid variable number; one bad
// item refuses the whole drag. Pass null for positions to test without collecting. After a 0,
// positions may already hold some entries, so its content must not be used.
int NewVariableSelPallette::SpiderDraggedVariables(DragRef drag, std::vector<long>* positions)
{
    UInt16 items = 0;
    if (CountDragItems(drag, &items) != noErr || items == 0) return 0;
    // Without a view or variable list the count is 0, and the range test below then refuses every
    // item.
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    const long count = variables ? variables->Howmany() : 0;
    // The Drag Manager numbers drag items from 1.
    for (UInt16 i = 1; i <= items; ++i) {
        DragItemRef ref = 0;
        if (GetDragItemReferenceNumber(drag, i, &ref) != noErr) return 0;
        Size size = 0;
        // The size is compared before the data is fetched, so the copy cannot run past the marker
        // buffer; the same holds for the item number below.
        if (GetFlavorDataSize(drag, ref, kMarkerFlavor, &size) != noErr || size != static_cast<Size>(sizeof kSpiderMarker - 1))
            return 0;
        char marker[sizeof kSpiderMarker] = {};
        if (GetFlavorData(drag, ref, kMarkerFlavor, marker, &size, 0) != noErr ||
            std::memcmp(marker, kSpiderMarker, sizeof kSpiderMarker - 1) != 0)
            return 0;
        int32_t item = 0;
        Size itemSize = 0;
        if (GetFlavorDataSize(drag, ref, kItemFlavor, &itemSize) != noErr || itemSize != static_cast<Size>(sizeof item))
            return 0;
        if (GetFlavorData(drag, ref, kItemFlavor, &item, &itemSize, 0) != noErr) return 0;
        // A number from a drag names a variable only when it lies inside the list.
        if (item < 1 || item > count) return 0;
        // The dragged number is a browser item starting at 1, the stored position starts at 0:
        // item 7 becomes position 6.
        if (positions) positions->push_back(item - 1);
    }
    return 1;
}

Boolean NewVariableSelPallette::MySpiderAcceptDrag(DragRef drag, DataBrowserItemID item)
{
    if (!ActiveSpiderDefinition()) return false;
    DragAttributes attributes = 0;
    // Only drags that are still inside the window they started from are accepted.
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return false;
    SInt16 modifiers = 0, down = 0, up = 0;
    GetDragModifiers(drag, &modifiers, &down, &up);
    // Command without Option is refused over a row but not over the empty part of the list; with
    // Option also held the drag is judged by its content alone.
    if ((modifiers & cmdKey) && !(modifiers & optionKey) && item != kDataBrowserNoItem) return false;
    // Nothing is collected here. MySpiderReceiveDrag runs the same check again and gathers the
    // positions at the drop.
    return SpiderDraggedVariables(drag, nullptr) ? true : false;
}

Boolean NewVariableSelPallette::MySpiderReceiveDrag(DragRef drag, DataBrowserItemID item)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!app || !ActiveSpiderDefinition()) return false;
    DragAttributes attributes = 0;
    if (GetDragAttributes(drag, &attributes) != noErr || !(attributes & kDragInsideSenderWindow)) return true;
    // The row under the drop serves only this message. The drop goes on either way, and the row
    // does not choose where the names are added.
    if (item == kDataBrowserNoItem) SendCharMessage("itemID == kDataBrowserNoItem in recive drag");
    std::vector<long> positions;
    if (!SpiderDraggedVariables(drag, &positions)) return false;
    // view and its list need no null test here: SpiderDraggedVariables succeeds only if at least
    // one number lay within that list's count.
    SearchableBxNamedObjectList* variables = view->GetVariableList();
    for (long position : positions) {
        char* name = variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(position));
        if (!name) continue;
        // Names are handed over one at a time, as an array of length 1. One accepted name is
        // enough to call for a refresh.
        if (app->AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(app->GetActiveGeochemSpiderPlot(),
                                                                                      &name, 1))
            spiderChanged = 1;
    }
    // Refreshing after the loop means one refill for the whole drop, however many variables it
    // brought.
    if (spiderChanged) SpiderListClicked(nullptr);
    return true;
}

// ---- clicks and the Delete key -----------------------------------------------------------------------

void NewVariableSelPallette::SpiderListClicked(ControlRef control)
{
    // Handles the three controls, then publishes any pending change. A null control skips the
    // handling, which is how the drop and the Delete key use this method: they set spiderChanged
    // and call it for the refresh alone.
    ApplicationUserData* app = TheApplicationUserData();
    if (!app) return;
    if (control && control == spiderDefinitions) {
        DataBrowserItemID first = 0, last = 0;
        long active = -1;
        // first stays 0 when nothing is selected, which leaves active at -1; item 3 gives
        // definition 2.
        if (GetDataBrowserSelectionAnchor(spiderDefinitions, &first, &last) == noErr && first) active = static_cast<long>(first) - 1;
        // The choice is stored before the name dialog opens, so the definition clicked is already
        // the active one when it is renamed or duplicated.
        app->SetActiveGeochemSpiderPlot(active);
        // A double click renames the definition; with Shift it makes a copy under a new name.
        const char* name = spiderDoubleClick && active >= 0 ? app->GetPointerToGeochemPlotName(active) : nullptr;
        if (name && *name) {
            const bool duplicate = (GetCurrentKeyModifiers() & shiftKey) != 0;
            std::string typed;
            // Cancelling or entering an empty name changes nothing, but the click still counts as
            // a selection below.
            if (AskForANameInTheNameEditor(platformWindow,
                                           duplicate ? "Create Duplicate of Normalized Polyline Plot"
                                                     : "Change Normalized Polyline Plotname",
                                           duplicate ? std::string(name) + "_dup" : std::string(name), &typed) &&
                !typed.empty()) {
                if (duplicate) app->DuplicateActiveGeoSpiderPlot(active, typed.data());
                else app->RenameActiveGeoSpiderPlot(active, typed.data());
            }
        }
        // Cleared whatever the dialog returned; otherwise the next single click would open the
        // name dialog again.
        spiderDoubleClick = 0;
        spiderChanged = 1;
    } else if (control && control == spiderNewButton) {
        Point mouse;
        GetGlobalMouse(&mouse);
        // The dialog is only requested here and opens at idle time, and not while one already
        // exists. Its point lies 300 to the left of the mouse: a mouse at 800 gives 500.
        if (!app->GetTheNameOfNewPlotDialog()) app->RequestNameOfNewPlotDialogOnIdle(Point{mouse.v, static_cast<short>(mouse.h - 300)});
    } else if (control && control == spiderLoadButton) {
        app->RequestSpiderDefinitionsReloadOnIdle();
    }
    // New and Load do not set spiderChanged, so they normally end here; an earlier cell edit still
    // pending is published by the click.
    if (!spiderChanged) return;
    FillTheSpiderLists("Set geospid sel prob");
    // -1 stands for no variable until GetSelectedVariables fills in the selection. The active
    // definition's index is passed in the place of z.
    long x = -1, y = -1, z = -1, z2 = -1;
    GetSelectedVariables(&x, &y, &z, &z2);
    app->NewVariableSelectionOccurred(x, y, app->GetActiveGeochemSpiderPlot(), z2, -1);
    // Cleared only after the lists and the application have been told, so the next call with
    // nothing new returns early.
    spiderChanged = 0;
}

// Returns 0 when there is nothing for it to do here: another control, a cell being edited, or not
// exactly one selected row. Returns 1 once the question has been asked, also when the answer is
// no.
int NewVariableSelPallette::DeleteTheSelectedSpiderRow(ControlRef list)
{
    ApplicationUserData* app = TheApplicationUserData();
    if (!app || !list || (list != spiderElements && list != spiderDefinitions)) return 0;
    if (list == spiderElements ? spiderElementsEditing : spiderDefinitionsEditing) return 0;
    ItemCount selected = 0;
    GetDataBrowserItemCount(list, kDataBrowserNoItem, false, kDataBrowserItemIsSelected, &selected);
    if (selected != 1) return 0;
    DataBrowserItemID first = 0, last = 0;
    GetDataBrowserSelectionAnchor(list, &first, &last);
    const long row = static_cast<long>(first) - 1;
    const char* question =
        list == spiderElements ? "Do you still want to delete this spider plot item ?" : "Do you still want to delete the spider plot ?";
    const int yes = ShallWeProceedWithThisOperation(question, "This delete operation cannot be undone");
    if (list == spiderElements) {
        if (!yes) return 1;
        // Fetched after the question has been answered, and the row is checked against the current
        // number of elements before anything is deleted.
        GeoChemicalSpiderDiaClass* active = ActiveSpiderDefinition();
        if (active && row >= 0 && row < active->Howmany()) {
            // The entry is deleted by name, not by row. The name is copied first because the
            // pointer refers to text held by the definition that is about to drop the entry.
            std::string name = active->GetPointerToVariableNameAbsolutePos(row) ? active->GetPointerToVariableNameAbsolutePos(row) : "";
            active->DeleteTheVariableEntry(name.c_str());
        }
    } else if (yes) {
        app->DeleteThisGeoSpiderPlot(row);
    }
    spiderChanged = 1;
    // Null takes the refresh path only: the lists are refilled, the application is told of the
    // change and spiderChanged is cleared.
    SpiderListClicked(nullptr);
    return 1;
}
