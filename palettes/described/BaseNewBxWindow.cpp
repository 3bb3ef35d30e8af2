// The description-built window: construction, building the controls by kind, the lookups
// by ID, the data browsers' columns and callbacks, the pane switcher, and the proportional
// live resize.
#include "palettes/described/BaseNewBxWindow.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/WindowBases.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/geometry/PlaneGeometry.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <strings.h>
#include <string>

namespace {

// The keywords the window acts on.
enum : int {
    // These are looked for with IsThisKeywordPresent on an item's description. The first two are
    // consulted when the control is built and again at each live resize, and both places must
    // treat them alike or the control jumps at the first resize.
    kDescribedFullBottomPlacard = 14,
    kDescribedBrowserAtPlacardTop = 15,
    kDescribedRightArrowIcon = 16,
    kDescribedDownArrowIcon = 19,
    kDescribedPaneSwitcher = 21,
};

// The bottom placard and a browser that ends at its top both measure from the port's bottom with
// this: in a port 300 high the placard starts at 285 and the browser ends at 285.
constexpr int kDescribedPlacardStrip = 15;
constexpr int kDescribedPlacardRightInset = 14;
constexpr int kDescribedPopUpTitleWidth = 40;
constexpr int kDescribedFirstMenuNumber = 32000;
constexpr int kDescribedRightArrowIconSlot = 79;
constexpr int kDescribedDownArrowIconSlot = 80;
constexpr ThemeBrush kDescribedBackgroundBrush = static_cast<ThemeBrush>(49);
// The buffer that reads a number from a text control is one byte longer, for the terminating zero.
constexpr long kDescribedMostTextBytes = 2047;

// Shared by the windows of this kind and never set back, so a pop-up menu in one does not take the
// number of a menu in another.
int gDescribedMenuCounter = 0;

WindowOrControlObject* DescribedItemAt(SearchableBxNamedObjectList* list, int32_t pos)
{
    return list ? static_cast<WindowOrControlObject*>(list->GetPointerToDataAbsolutePos(pos)) : nullptr;
}

// A missing list or text becomes the empty string, so callers can compare or copy the result
// without a null check.
const char* DescribedText(SearchableBxNamedObjectList* list, int32_t pos)
{
    const char* text = list ? list->GetPointerToTextAbsolutePos(pos) : nullptr;
    return text ? text : "";
}

// The description stores top, bottom, left, right, while a Rect is top, left, bottom, right: {10,
// 30, 20, 100} becomes {10, 20, 30, 100}. Code that indexes rectangle directly has to keep to the
// first order.
Rect DescribedBounds(const WindowOrControlObject* description)
{
    DFPRect frame = {description->rectangle[0], description->rectangle[1], description->rectangle[2],
                     description->rectangle[3]};
    Rect bounds;
    CopyDFPRectToRect(&frame, &bounds);
    return bounds;
}

// A CFString of UTF-8 text, released with the holder.
struct DescribedCFText {
    // Null is taken as empty text. The string itself can still be null when the bytes are not
    // valid UTF-8.
    explicit DescribedCFText(const char* utf8)
        : text(CFStringCreateWithCString(nullptr, utf8 ? utf8 : "", kCFStringEncodingUTF8))
    {
    }
    ~DescribedCFText()
    {
        if (text) CFRelease(text);
    }
    // A copy would release the same string a second time.
    DescribedCFText(const DescribedCFText&) = delete;
    DescribedCFText& operator=(const DescribedCFText&) = delete;
    CFStringRef text;
};

// The browser's control reference holds its window. InstallTheControl sets it and the destructor
// zeroes it, after which this answers null.
BaseNewBxWindow* DescribedWindowOfBrowser(ControlRef browser)
{
    return browser ? reinterpret_cast<BaseNewBxWindow*>(GetControlReference(browser)) : nullptr;
}

OSStatus DescribedItemDataCallback(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                   DataBrowserItemDataRef itemData, Boolean set)
{
    BaseNewBxWindow* window = DescribedWindowOfBrowser(browser);
    if (!window) return 1;
    WindowOrControlObject* description = window->GetDescriptionOfControl(browser);
    // A browser gets its callbacks before it is pushed on the window's lists, so a call during its
    // set-up finds no description and is answered with success and no data.
    if (!description) return 0;
    return window->GetSetDataBrowserData(description->identifier.c_str(), browser, item, property, itemData, set);
}

// Items keep the order they were added in: every pair compares equal, which the list's
// stable sort leaves as it is (an answer of "always less" is no ordering at all).
Boolean DescribedCompareCallback(ControlRef, DataBrowserItemID, DataBrowserItemID, DataBrowserPropertyID)
{
    return false;
}

void DescribedNotificationCallback(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

Boolean DescribedAddDragItemCallback(ControlRef, DragRef, DataBrowserItemID, DragItemRef*) { return false; }

} // namespace

int BaseNewBxWindow::NextPopUpMenuNumber() { return kDescribedFirstMenuNumber + gDescribedMenuCounter++; }

// Adds the digit to the last character: column 0 is 'Bx00' and column 8 is 'Bx08'. Any other
// number, negative ones included, gives 'Bx09'.
DataBrowserPropertyID BaseNewBxWindow::GetColumnPropertyID(int n)
{
    const int digit = n >= 0 && n <= 8 ? n : 9;
    return static_cast<DataBrowserPropertyID>('Bx00' + digit);
}

// ---- construction and destruction ---------------------------------------------------------------

BaseNewBxWindow::BaseNewBxWindow(int windowType, WindowOrControlObject* description, const char* title)
    : windowDescription(description)
{
    // The object is left without a window or lists. The lookups and the destructor test for that,
    // so it can still be asked and deleted.
    if (!description) {
        ReportTheMissingWindow("BaseNewBxWindow Constructor failed");
        return;
    }
    const WindowAttributes attributes = kWindowStandardDocumentAttributes | kWindowCompositingAttribute |
                                        kWindowStandardHandlerAttribute | kWindowLiveResizeAttribute;
    const Rect content = DescribedBounds(description);
    WindowRef window = nullptr;
    if (CreateNewWindow(kDocumentWindowClass, attributes, &content, &window) != noErr || !window) {
        // A window that cannot be made never ends the program: the creator deletes the
        // object, which has no window.
        ReportTheMissingWindow("BaseNewBxWindow Constructor failed");
        return;
    }
    // These two are set before the build, which takes its port and its content view from them.
    platformWindow = window;
    windowPort = GetWindowPort(window);
    SetWindowType(windowType);
    SetThemeWindowBackground(window, kDescribedBackgroundBrush, false);
    AdoptTheWindow(window, this);
    SetWindowTitle(title ? title : "");
    BuildTheWindowFromWindowOrControlObject();
    // Comes after the build, so that the handler's events find the controls in place.
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
}

BaseNewBxWindow::~BaseNewBxWindow()
{
    if (platformWindow) {
        // The browsers' callbacks find no window from here on, and the controls go before
        // the menus they show.
        if (controlList) {
            for (int32_t n = 0; n < controlList->Howmany(); ++n) {
                auto control = static_cast<ControlRef>(controlList->GetItem(n));
                if (!control) continue;
                // Disposing of a browser can call back into it; with the reference at zero the
                // item data callback finds no window and does not reach this half-destroyed
                // object.
                SetControlReference(control, 0);
                DisposeControl(control);
            }
        }
        SetWRefCon(platformWindow, 0);
        if (TheGlobalApplicationClass) TheApplicationMenus()->LastDeadWindowReference(platformWindow);
    }
    // No control shows these menus any longer. The list also holds a menu whose pop-up button
    // could not be made, so it is released here too.
    for (MenuRef menu : ownedMenus) DisposeMenu(menu);
    ownedMenus.clear();
    delete controlList;
    delete descriptionList;
    controlList = descriptionList = nullptr;
}

// ---- building ------------------------------------------------------------------------------------

int BaseNewBxWindow::PanesAreInUse()
{
    // Panes need a switcher with at least two entries and at least two described panes. With
    // fewer, the build treats the items as one plain page and ignores their pane numbers.
    if (!paneSwitcher || !windowDescription || !windowDescription->panes) return 0;
    if (!paneSwitcher->items || paneSwitcher->items->Howmany() < 2) return 0;
    return windowDescription->panes->Howmany() >= 2;
}

void BaseNewBxWindow::BuildTheWindowFromWindowOrControlObject()
{
    // The lists double as the sign that the build has run, so a second call does nothing.
    if (controlList || descriptionList || !windowDescription) return;
    controlList = new VoidPointerStack;
    descriptionList = new VoidPointerStack;
    PortScope port(windowPort);
    HIViewRef content = HIViewGetRoot(platformWindow);
    SearchableBxNamedObjectList* items = windowDescription->items;
    const int32_t count = items ? items->Howmany() : 0;

    paneSwitcher = nullptr;
    if (windowDescription->panes && windowDescription->panes->Howmany() > 0) {
        // The first item with the keyword becomes the switcher; later ones are ordinary controls.
        // Without panes none is looked for, and clicks then never swap.
        for (int32_t k = 0; k < count && !paneSwitcher; ++k) {
            WindowOrControlObject* item = DescribedItemAt(items, k);
            if (item && item->IsThisKeywordPresent(kDescribedPaneSwitcher)) paneSwitcher = item;
        }
    }
    ControlRef made = nullptr;
    if (PanesAreInUse()) {
        // Items of pane 0 belong to no single pane: they are installed first, visible, and stay
        // put when panes are swapped.
        for (int32_t k = 0; k < count; ++k) {
            WindowOrControlObject* item = DescribedItemAt(items, k);
            if (item && item->paneNumber == 0) InstallTheControl(item, content, DescribedText(items, k), 1, &made);
        }
        SearchableBxNamedObjectList* entries = paneSwitcher->items;
        SearchableBxNamedObjectList* panes = windowDescription->panes;
        // Entries and panes are matched by name without regard to case, since their orders may
        // differ. An item's pane number counts from 1: if entry 0 names the pane at index 1, the
        // items with pane number 2 are the ones shown at the start.
        for (int32_t i = 0; i < entries->Howmany(); ++i) {
            const char* entry = DescribedText(entries, i);
            for (int32_t l = 0; l < panes->Howmany(); ++l) {
                WindowOrControlObject* pane = DescribedItemAt(panes, l);
                // The conditional yields a temporary string, which the reference keeps alive to
                // the end of the loop body.
                const std::string& id = pane ? pane->identifier : std::string();
                if (strcasecmp(entry, pane ? id.c_str() : DescribedText(panes, l)) != 0) continue;
                for (int32_t k = 0; k < count; ++k) {
                    WindowOrControlObject* item = DescribedItemAt(items, k);
                    if (!item || item->paneNumber != l + 1) continue;
                    // Only the first entry's pane starts on view. The others are built parked,
                    // each at the position of its entry.
                    if (i == 0) InstallTheControl(item, content, DescribedText(items, k), 1, &made);
                    else InstallTheControlOffWindow(item, content, DescribedText(items, k), i);
                }
            }
        }
        // Beeps for an item whose pane no entry names, or whose kind InstallTheControl turns away.
        // One whose control could not be created is in the list already and shows up in the counts
        // below instead.
        for (int32_t k = 0; k < count; ++k) {
            WindowOrControlObject* item = DescribedItemAt(items, k);
            if (item && std::find(installedDescriptions.begin(), installedDescriptions.end(), item) ==
                            installedDescriptions.end())
                SysBeep(100);
        }
    } else {
        for (int32_t k = 0; k < count; ++k) {
            WindowOrControlObject* item = DescribedItemAt(items, k);
            if (item) InstallTheControl(item, content, DescribedText(items, k), 1, &made);
        }
    }
    // The list guards only this build against installing an item twice.
    installedDescriptions.clear();
    // A shortfall means some item got no control. It matters later too: RespondToLiveResize moves
    // nothing when the counts differ.
    if (controlList->Howmany() != count) SysBeep(100);
    if (descriptionList->Howmany() != count) SysBeep(100);
}

void BaseNewBxWindow::SizeAndFont(ControlRef control, WindowOrControlObject* description)
{
    if (!control || !description) return;
    // Size 2 is the small version and size 1 the mini one, each with its own font; any other value
    // leaves the control as created.
    if (description->controlSize == 2) {
        MakeControlASmallVersion(control);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(control, 4);
    } else if (description->controlSize == 1) {
        const ControlSize mini = kControlSizeMini;
        SetControlData(control, kControlEntireControl, kControlSizeTag, sizeof mini, &mini);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(control, 5);
    }
}

ControlRef BaseNewBxWindow::CreateTheSegmentedView(WindowOrControlObject* description)
{
    // The segments are radio buttons of one group: choosing one switches the others off,
    // and the group's value is the chosen segment.
    SearchableBxNamedObjectList* labels = description->items;
    const int32_t n = labels ? labels->Howmany() : 0;
    std::vector<int> widths;
    int total = 0;
    for (int32_t k = 0; k < n; ++k) {
        DescribedCFText label(DescribedText(labels, k));
        Point size = {0, 0};
        int16_t baseline = 0;
        GetThemeTextDimensions(label.text, kThemeSmallSystemFont, kThemeStateActive, false, &size, &baseline);
        // Room for the radio mark and the spacing around the label.
        widths.push_back(std::max<int>(size.h, 8) + 40);
        total += widths.back();
    }
    const double centre = (description->rectangle[2] + description->rectangle[3]) / 2;
    // Eight pixels are kept free at either end. Labels of 30 and 60 give 70 + 100 + 16 = 186;
    // centred in a frame from 100 to 300 the group runs from 107 to 293, with segments at 115 to
    // 185 and 185 to 285.
    const int width = total + 16;
    // The computed frame is written back to the description, because pane swaps and live resizes
    // place the control from there.
    description->rectangle[2] = std::floor(centre - width / 2.0);
    description->rectangle[3] = description->rectangle[2] + width;
    Rect bounds = DescribedBounds(description);
    ControlRef group = nullptr;
    if (CreateRadioGroupControl(platformWindow, &bounds, &group) != noErr || !group) return nullptr;
    int left = bounds.left + 8;
    for (int32_t k = 0; k < n; ++k) {
        DescribedCFText label(DescribedText(labels, k));
        const Rect segment = {bounds.top, static_cast<int32_t>(left), bounds.bottom,
                              static_cast<int32_t>(left + widths[static_cast<size_t>(k)])};
        ControlRef button = nullptr;
        if (CreateRadioButtonControl(platformWindow, &segment, label.text, 0, false, &button) == noErr && button) {
            EmbedControl(button, group);
            EnableControl(button);
        }
        // The position advances even when a button could not be made, so the segments after it
        // keep their places.
        left += widths[static_cast<size_t>(k)];
    }
    SetControl32BitMaximum(group, n);
    // Values count from 1, so the first segment starts chosen. A group without labels gets no
    // value.
    if (n > 0) SetControl32BitValue(group, 1);
    return group;
}

// Answers 0 when the callbacks cannot be set, which the caller reports with a beep. A column that
// fails only cuts the columns short, and the answer is still 1.
int BaseNewBxWindow::SetUpTheDataBrowser(ControlRef browser, WindowOrControlObject* description)
{
    SetFrameAndFocusAndAdornmentsForDataBrowser(browser, 1);
    // One callback table serves the browsers of this window and is filled for the first of them.
    if (!browserCallbacksFilled) {
        if (InitDataBrowserCallbacks(&browserCallbacks) != noErr) return 0;
        browserCallbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(DescribedItemDataCallback);
        browserCallbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(DescribedCompareCallback);
        browserCallbacks.u.v1.itemNotificationCallback =
            NewDataBrowserItemNotificationUPP(DescribedNotificationCallback);
        browserCallbacks.u.v1.addDragItemCallback = reinterpret_cast<void*>(DescribedAddDragItemCallback);
        browserCallbacksFilled = 1;
    }
    if (SetDataBrowserCallbacks(browser, &browserCallbacks) != noErr) return 0;
    SetDataBrowserTableViewRowHeight(browser, 16);
    SearchableBxNamedObjectList* columns = description->items;
    const int32_t n = columns ? columns->Howmany() : 0;
    for (int32_t k = 0; k < n; ++k) {
        const auto* record = static_cast<const Bx_DataBrowserColumnRecord*>(columns->GetPointerToDataAbsolutePos(k));
        // The column record holds the width, then the minimum, an unused field and the
        // maximum.
        const uint16_t width = record ? static_cast<uint16_t>(std::max<int16_t>(record->values[0], 0)) : 100;
        const uint16_t minimum = record ? static_cast<uint16_t>(std::max<int16_t>(record->values[1], 0)) : 0;
        const uint16_t maximum = record ? static_cast<uint16_t>(std::max<int16_t>(record->values[3], 0)) : 0;
        DescribedCFText title(DescribedText(columns, k));
        DataBrowserListViewColumnDesc column = {};
        column.propertyDesc.propertyID = GetColumnPropertyID(k);
        column.propertyDesc.propertyType = kDataBrowserTextType;
        column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn |
                                            kDataBrowserListViewSortableColumn;
        column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
        column.headerBtnDesc.minimumWidth = minimum;
        // The maximum never falls below the minimum: a minimum of 50 with a maximum of 0 gives 50
        // for both.
        column.headerBtnDesc.maximumWidth = std::max(minimum, maximum);
        column.headerBtnDesc.titleOffset = 4;
        column.headerBtnDesc.titleString = title.text;
        column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
        column.headerBtnDesc.btnFontStyle.flags = kControlUseJustMask;
        column.headerBtnDesc.btnFontStyle.just = teFlushLeft;
        // The first column that cannot be added ends the browser's set-up.
        if (AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn) != noErr) break;
        // The width is set by property ID, so it can only follow the adding of the column.
        SetDataBrowserTableViewNamedColumnWidth(browser, GetColumnPropertyID(k), width);
    }
    SetDataBrowserListViewDisclosureColumn(browser, GetColumnPropertyID(0), false);
    SetDataBrowserSortOrder(browser, kDataBrowserOrderIncreasing);
    return 1;
}

// The bounds come in as described and go out as the place the control was really given. For edit
// text and segmented views the description's own rectangle is rewritten as well. Null means that
// the kind makes no control or that its creation failed.
ControlRef BaseNewBxWindow::CreateTheControl(WindowOrControlObject* description, const char* title, Rect* bounds)
{
    DescribedCFText text(title);
    ControlRef control = nullptr;
    switch (description->kind) {
    case kBxButtonObject:
        CreatePushButtonControl(platformWindow, bounds, text.text, &control);
        break;
    case kBxRadioButtonGroupObject:
        CreateRadioButtonControl(platformWindow, bounds, text.text, 0, false, &control);
        break;
    case kBxCheckboxObject:
        CreateCheckBoxControl(platformWindow, bounds, text.text, 0, true, &control);
        break;
    case kBxPopupmenuObject: {
        MenuRef menu = nullptr;
        // Without a menu there is no pop-up button either: the break leaves the control null.
        if (CreateNewMenu(static_cast<MenuID>(NextPopUpMenuNumber()), 0, &menu) != noErr || !menu) break;
        SearchableBxNamedObjectList* entries = description->items;
        const int32_t n = entries ? entries->Howmany() : 0;
        for (int32_t k = 0; k < n; ++k) {
            const char* entry = DescribedText(entries, k);
            // Only this exact text makes a separator. It still takes an item number: in the
            // entries A, <Separator>, B the value of B is 3.
            const bool separator = std::strcmp(entry, "<Separator>") == 0;
            DescribedCFText itemText(separator ? " " : entry);
            AppendMenuItemTextWithCFString(menu, itemText.text, separator ? static_cast<MenuItemAttributes>(kMenuItemAttrSeparator) : 0u, 0, nullptr);
        }
        // Handed to the window before the button is made, so that the menu is disposed of even if
        // the button fails.
        ownedMenus.push_back(menu);
        const std::string label = std::string(title ? title : "") + ": ";
        DescribedCFText popUpTitle(label.c_str());
        if (CreatePopupButtonControl(platformWindow, bounds, popUpTitle.text, -12345, false,
                                     kDescribedPopUpTitleWidth, teFlushRight, 0, &control) != noErr ||
            !control)
            break;
        SetControlPopupMenuHandle(control, menu);
        SetControl32BitMinimum(control, 1);
        // An empty menu still gets the range 1 to 1, which keeps the value set below within it.
        SetControl32BitMaximum(control, std::max<int32_t>(n, 1));
        SetControl32BitValue(control, 1);
        break;
    }
    case kBxBevelButtonObject: {
        ControlButtonContentInfo content = {};
        content.contentType = kControlContentTextOnly;
        int slot = -1;
        if (description->IsThisKeywordPresent(kDescribedRightArrowIcon)) slot = kDescribedRightArrowIconSlot;
        else if (description->IsThisKeywordPresent(kDescribedDownArrowIcon)) slot = kDescribedDownArrowIconSlot;
        // Without a keyword, an application object or the icon itself, the button keeps its text
        // as content.
        IconRef icon = slot >= 0 && TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetIconRef(slot) : nullptr;
        if (icon) {
            content.contentType = kControlContentIconRef;
            content.u.iconRef = icon;
        }
        CreateBevelButtonControl(platformWindow, bounds, text.text, kControlBevelButtonSmallBevel,
                                 kControlBehaviorPushbutton, &content, 0, 0, kControlBevelButtonMenuOnBottom,
                                 &control);
        break;
    }
    case kBxDataBrowserObject:
        if (description->IsThisKeywordPresent(kDescribedBrowserAtPlacardTop) && windowPort) {
            Rect port;
            GetPortBounds(windowPort, &port);
            bounds->bottom = port.bottom - kDescribedPlacardStrip;
        }
        CreateDataBrowserControl(platformWindow, bounds, kDataBrowserListView, &control);
        break;
    case kBxStaticTextObject:
        CreateStaticTextControl(platformWindow, bounds, text.text, nullptr, &control);
        break;
    case kBxEditTextObject: {
        // The described height is ignored: a field with its top at 40 and size 2 ends at 52. The
        // description is changed first and the bounds are taken from it, so that the two agree.
        const int height = description->controlSize == 2 ? 12 : description->controlSize == 1 ? 10 : 17;
        description->rectangle[1] = description->rectangle[0] + height;
        *bounds = DescribedBounds(description);
        CreateEditUnicodeTextControl(platformWindow, bounds, text.text, false, nullptr, &control);
        break;
    }
    case kBxSliderObject:
        // Ten tick marks for the values 0 to 9, one for each.
        CreateSliderControl(platformWindow, bounds, 0, 0, 9, kControlSliderPointsDownOrRight, 10, false, nullptr,
                            &control);
        break;
    case kBxIconObject:
        // Also a check box, but one that does not toggle itself when clicked, unlike the check box
        // kind above.
        CreateCheckBoxControl(platformWindow, bounds, text.text, 0, false, &control);
        break;
    case kBxPlacardObject:
        if (description->IsThisKeywordPresent(kDescribedFullBottomPlacard) && windowPort) {
            Rect port;
            GetPortBounds(windowPort, &port);
            // Only the top and the right edge are derived from the port; the left and the bottom
            // stay as described.
            bounds->top = port.bottom - kDescribedPlacardStrip;
            bounds->right = port.right - kDescribedPlacardRightInset;
        }
        CreatePlacardControl(platformWindow, bounds, &control);
        break;
    case kBxSeparatorControlObject:
        CreateSeparatorControl(platformWindow, bounds, &control);
        break;
    case kBxSegmentedViewObject:
        control = CreateTheSegmentedView(description);
        // The group was centred and sized anew, so the caller's bounds are read back from the
        // control.
        if (control) GetControlBounds(control, bounds);
        break;
    default:
        break;
    }
    return control;
}

int BaseNewBxWindow::InstallTheControl(WindowOrControlObject* description, HIViewRef, const char* title, int visible,
                                       ControlRef* outControl)
{
    if (outControl) *outControl = nullptr;
    if (!description || !platformWindow || !controlList || !descriptionList) return 0;
    // Two switcher entries can name the same pane, which brings its items here twice. The second
    // time counts as success but returns no control, so the item stays where the first entry put
    // it.
    if (std::find(installedDescriptions.begin(), installedDescriptions.end(), description) !=
        installedDescriptions.end())
        return 1;
    const int kind = description->kind;
    if (kind == kBxWindowObject || kind == kBxPaneObject || kind == kBxCustomControlObject || kind > 15) return 0;
    // Recorded before the control exists, so an item whose creation fails is not tried again in
    // this build.
    installedDescriptions.push_back(description);
    Rect bounds = DescribedBounds(description);
    ControlRef control = CreateTheControl(description, title, &bounds);
    if (!control) return 0;
    if (kind == kBxDataBrowserObject) {
        SizeAndFont(control, description);
        // The reference must be in place before the callbacks are set, since they find their
        // window through it.
        SetControlReference(control, reinterpret_cast<SRefCon>(this));
        if (!SetUpTheDataBrowser(control, description)) SysBeep(100);
        SetControlBounds(control, &bounds);
        // The bottom may have been moved up to the placard; the description is told, so that later
        // mapping starts from the real frame.
        if (description->IsThisKeywordPresent(kDescribedBrowserAtPlacardTop)) description->rectangle[1] = bounds.bottom;
    } else {
        if (kind != kBxSeparatorControlObject) SizeAndFont(control, description);
        SetControlReference(control, reinterpret_cast<SRefCon>(this));
    }
    if (!controlList->Push(control) || !descriptionList->Push(description)) {
        // Out of memory: the lists stay parallel.
        if (controlList->Howmany() > descriptionList->Howmany()) controlList->Drop();
        DisposeControl(control);
        return 0;
    }
    // A segmented view is made visible whatever the caller asked; InstallTheControlOffWindow hides
    // it again afterwards.
    SetControlVisibility(control, kind == kBxSegmentedViewObject || visible ? true : false, false);
    if (outControl) *outControl = control;
    return 1;
}

int BaseNewBxWindow::InstallTheControlOffWindow(WindowOrControlObject* description, HIViewRef parentView,
                                                const char* title, int panePosition)
{
    ControlRef control = nullptr;
    // Success without a control means the item was installed earlier, and it is not parked a
    // second time.
    if (!InstallTheControl(description, parentView, title, 0, &control) || !control) return 0;
    SetControlVisibility(control, false, false);
    // MoveControl takes the horizontal place first. The parked place is the described one, lowered
    // by the offset plus one stride for each pane position; MoveTheControlsOfPane and
    // RespondToLiveResize use the same sum and must change with it.
    MoveControl(control, static_cast<SInt32>(description->rectangle[2]),
                static_cast<SInt32>(description->rectangle[0]) + kParkingOffset + kParkingStride * panePosition);
    parkedControls[control] = panePosition;
    return 1;
}

// ---- lookups -------------------------------------------------------------------------------------

ControlRef BaseNewBxWindow::GetControl(const char* ID)
{
    if (!ID || !controlList || !descriptionList) return nullptr;
    const int32_t n = controlList->Howmany();
    for (int32_t k = 0; k < n; ++k) {
        auto* description = static_cast<WindowOrControlObject*>(descriptionList->GetItem(k));
        // A missing description ends the search, even if later controls would match.
        if (!description) return nullptr;
        // With duplicate identifiers the one installed first is found.
        if (Bx_Match(description->identifier.c_str(), ID)) return static_cast<ControlRef>(controlList->GetItem(k));
    }
    return nullptr;
}

WindowOrControlObject* BaseNewBxWindow::GetDescriptionOfControl(ControlRef control)
{
    if (!control || !controlList || !descriptionList) return nullptr;
    const int32_t n = controlList->Howmany();
    for (int32_t k = 0; k < n; ++k)
        if (controlList->GetItem(k) == control) return static_cast<WindowOrControlObject*>(descriptionList->GetItem(k));
    return nullptr;
}

int BaseNewBxWindow::GetTheControlValue(const char* ID)
{
    ControlRef control = GetControl(ID);
    // The value is cut to 16 bits, so 70000 would be read as 4464. An unknown ID also answers 0
    // and cannot be told from a control whose value is 0.
    return control ? static_cast<int16_t>(GetControl32BitValue(control)) : 0;
}

void BaseNewBxWindow::SetTheControlValue(const char* ID, int value)
{
    if (ControlRef control = GetControl(ID)) SetControl32BitValue(control, static_cast<int16_t>(value));
}

int BaseNewBxWindow::GetTheControlType(const char* ID)
{
    // 255 is the answer for no such control.
    if (!ID || !controlList || !descriptionList) return 255;
    const int32_t n = controlList->Howmany();
    for (int32_t k = 0; k < n; ++k) {
        auto* description = static_cast<WindowOrControlObject*>(descriptionList->GetItem(k));
        if (!description) return 255;
        if (Bx_Match(description->identifier.c_str(), ID)) return description->kind;
    }
    return 255;
}

void BaseNewBxWindow::GetTheTextControlValue(const char* ID, char* out, long length)
{
    if (!out || length <= 0) return;
    // Emptied before the lookup, so an unknown ID gives the caller an empty string and not what
    // the buffer held before.
    out[0] = 0;
    ControlRef control = GetControl(ID);
    if (control) GetEditTextCharText(control, out, length);
}

void BaseNewBxWindow::SetTheTextControlValue(const char* ID, const char* text)
{
    if (!ID || !text) return;
    if (ControlRef control = GetControl(ID)) SetEditTextCharText(control, text, true);
}

double BaseNewBxWindow::GetTheTextControlValueAsFloat(const char* ID)
{
    ControlRef control = GetControl(ID);
    // An unknown ID gives the undefined value and not 0, which a field could really contain.
    if (!control) return UNDEFINED_VALUE;
    char text[kDescribedMostTextBytes + 1] = {0};
    GetEditTextCharText(control, text, sizeof text);
    return strtoreal(text);
}

void BaseNewBxWindow::EnableTheControl(const char* ID, int on)
{
    ControlRef control = GetControl(ID);
    if (!control) return;
    if (on) EnableControl(control);
    else DisableControl(control);
}

void BaseNewBxWindow::EnableTheControlItem(const char* ID, int item, int on)
{
    // Other kinds have no menu to ask for. An unknown ID has type 255 and stops here too.
    if (GetTheControlType(ID) != kBxPopupmenuObject) return;
    ControlRef control = GetControl(ID);
    MenuRef menu = control ? GetControlPopupMenuHandle(control) : nullptr;
    if (!menu) return;
    // Menu items count from 1, separators included; to the Menu Manager, 0 means the menu as a
    // whole.
    if (on) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
    else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
}

// ---- the subclasses' defaults --------------------------------------------------------------------

void BaseNewBxWindow::Bx_HandleClick(const char*, ControlRef) { SysBeep(100); }

OSStatus BaseNewBxWindow::GetSetDataBrowserData(const char*, ControlRef, DataBrowserItemID,
                                                DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                                Boolean set)
{
    // An edit by the user is answered with success and stored nowhere; a subclass with editable
    // data has to override this.
    if (set) return 0;
    DescribedCFText text(property == GetColumnPropertyID(0) ? "Data Data" : "Misc");
    return SetDataBrowserItemDataText(itemData, text.text);
}

Boolean BaseNewBxWindow::DBItemComparison(const char*, ControlRef, DataBrowserItemID, DataBrowserItemID,
                                          DataBrowserPropertyID)
{
    return false;
}

void BaseNewBxWindow::DBNotification(const char*, ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

Boolean BaseNewBxWindow::DBAddDragItem(const char*, ControlRef, DragRef, DataBrowserItemID, DragItemRef*)
{
    return false;
}

// ---- clicks and panes ----------------------------------------------------------------------------

void BaseNewBxWindow::NewHandleClick(ControlRef control)
{
    WindowOrControlObject* description = GetDescriptionOfControl(control);
    if (!description) return;
    // The subclass hears of the click first, while the old pane is still on view. The switcher's
    // value is read only afterwards, so a value the subclass sets there is the one that counts.
    Bx_HandleClick(description->identifier.c_str(), control);
    if (description != paneSwitcher || !platformWindow) return;
    const int value = static_cast<int16_t>(GetControl32BitValue(control));
    // Values count from 1 and pane positions from 0: going from value 1 to 3 calls SwapPane(0, 2).
    // Choosing the current entry again moves nothing.
    if (value != currentSwitcherValue) SwapPane(currentSwitcherValue - 1, value - 1);
}

// Turns a switcher value into a pane number by name, as the build does. With entries B, A and
// panes A, B the value 1 gives pane 2. When panes are not in use or no name matches, the value
// itself is the answer.
int BaseNewBxWindow::PaneSwitcherValueCorrespondsTo(int value)
{
    if (!PanesAreInUse()) return value;
    const char* entry = paneSwitcher->items->GetPointerToTextAbsolutePos(value - 1);
    if (!entry) return value;
    SearchableBxNamedObjectList* panes = windowDescription->panes;
    for (int32_t l = 0; l < panes->Howmany(); ++l) {
        WindowOrControlObject* pane = DescribedItemAt(panes, l);
        const char* id = pane ? pane->identifier.c_str() : DescribedText(panes, l);
        if (strcasecmp(entry, id) == 0) return l + 1;
    }
    return value;
}

void BaseNewBxWindow::MoveTheControlsOfPane(int switcherValue, int parkAt, int visible)
{
    if (!controlList || !descriptionList) return;
    const int pane = PaneSwitcherValueCorrespondsTo(switcherValue);
    const int32_t n = controlList->Howmany();
    for (int32_t k = 0; k < n; ++k) {
        auto* description = static_cast<WindowOrControlObject*>(descriptionList->GetItem(k));
        auto control = static_cast<ControlRef>(controlList->GetItem(k));
        // Pane 0 holds the controls common to the panes, which are never moved.
        if (!description || !control || description->paneNumber == 0 || description->paneNumber != pane) continue;
        const int offset = visible ? 0 : kParkingOffset + kParkingStride * parkAt;
        // The map has to follow the move, since a live resize reads from it whether a control is
        // parked and at which position.
        if (visible) parkedControls.erase(control);
        else parkedControls[control] = parkAt;
        // Hidden before it moves away, and shown below only after it is back, so the control is
        // not seen on its way.
        if (!visible) SetControlVisibility(control, false, false);
        MoveControl(control, static_cast<SInt32>(description->rectangle[2]),
                    static_cast<SInt32>(description->rectangle[0]) + offset);
        if (visible) SetControlVisibility(control, true, true);
    }
}

void BaseNewBxWindow::SwapPane(int from, int to)
{
    // The old pane is parked at its own position before the new one takes its place, so the two
    // are not on view together. The positions count from 0 and the remembered value from 1.
    MoveTheControlsOfPane(from + 1, from, 0);
    MoveTheControlsOfPane(to + 1, to, 1);
    currentSwitcherValue = to + 1;
}

// ---- size ----------------------------------------------------------------------------------------

OSStatus BaseNewBxWindow::GetMinimumWindowSize(EventRef event)
{
    if (!windowDescription) return eventNotHandledErr;
    // A Point is {v, h}, so the first entry is the height and the second the width.
    const Point minimum = {static_cast<int16_t>(windowDescription->minimumSize[0]),
                           static_cast<int16_t>(windowDescription->minimumSize[1])};
    // Without an event there is nowhere to put the size, but the request still counts as handled.
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

void BaseNewBxWindow::RespondToLiveResize(EventRef)
{
    if (!controlList || !descriptionList || !windowDescription || !windowPort) return;
    const int32_t count = windowDescription->items ? windowDescription->items->Howmany() : 0;
    // A window whose build lost a control keeps its layout as it is.
    if (controlList->Howmany() != count) return;
    // The described frame moved to the origin, to match the port's coordinates. Controls are
    // mapped from their described rectangles and not from where they stand now, so rounding does
    // not add up over a long drag.
    const DFPRect oldFrame = {0, windowDescription->rectangle[1] - windowDescription->rectangle[0], 0,
                              windowDescription->rectangle[3] - windowDescription->rectangle[2]};
    Rect port;
    GetPortBounds(windowPort, &port);
    DFPRect newFrame;
    CopyRectToDFPRect(&port, &newFrame);
    // An empty described frame gives no proportion to map by.
    if (oldFrame.bottom <= 0 || oldFrame.right <= 0) return;
    if (oldFrame.top == newFrame.top && oldFrame.bottom == newFrame.bottom && oldFrame.left == newFrame.left &&
        oldFrame.right == newFrame.right)
        return;
    for (int32_t k = 0; k < count; ++k) {
        auto* description = static_cast<WindowOrControlObject*>(descriptionList->GetItem(k));
        auto control = static_cast<ControlRef>(controlList->GetItem(k));
        if (!description || !control) continue;
        const int kind = description->kind;
        if (kind == kBxWindowObject || kind >= kBxCustomControlObject) continue;
        DFPRect frame = {description->rectangle[0], description->rectangle[1], description->rectangle[2],
                         description->rectangle[3]};
        Rect now;
        // Read before the move, because the kinds that keep their size get it back from here.
        GetControlBounds(control, &now);
        // A parked control keeps its parking offset below its mapped place.
        const auto parked = parkedControls.find(control);
        const int offset = parked == parkedControls.end() ? 0 : kParkingOffset + kParkingStride * parked->second;
        if (kind == kBxPlacardObject && description->IsThisKeywordPresent(kDescribedFullBottomPlacard)) {
            // Not scaled but pinned to the port: one 500 high and 600 wide puts the placard from
            // 485 to 500 and its right edge at 586.
            frame.left = newFrame.left;
            frame.bottom = newFrame.bottom;
            frame.top = newFrame.bottom - kDescribedPlacardStrip;
            frame.right = newFrame.right - kDescribedPlacardRightInset;
        } else {
            MapDFPRectFromOldToNewDFPRect(&frame, &oldFrame, &newFrame);
        }
        // The other edges scale, but the bottom stays on the placard's top, whose height does not
        // change with the window.
        if (kind == kBxDataBrowserObject && description->IsThisKeywordPresent(kDescribedBrowserAtPlacardTop))
            frame.bottom = newFrame.bottom - kDescribedPlacardStrip;
        Rect mapped;
        CopyDFPRectToRect(&frame, &mapped);
        const int width = now.right - now.left;
        const int height = now.bottom - now.top;
        MoveControl(control, mapped.left, mapped.top + offset);
        // Browsers and placards grow both ways, and edit text and separators in width only. The
        // remaining kinds move but keep their size, as a stretched button or check box would gain
        // nothing from it.
        if (kind == kBxDataBrowserObject || kind == kBxPlacardObject) {
            SizeControl(control, mapped.right - mapped.left, mapped.bottom - mapped.top);
        } else if (kind == kBxEditTextObject || kind == kBxSeparatorControlObject) {
            SizeControl(control, mapped.right - mapped.left, height);
        } else {
            SizeControl(control, width, height);
        }
    }
}
