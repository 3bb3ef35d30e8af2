// The variable-browser drawer: its builders, readings, clicks and browser callbacks.
#include "statistics/framework/drawers/VariableBrowserStatDrawer.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/KeptPopUpMenus.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/StringHolders.h"
#include "model/view/DataView.h"
#include "app/window/PortAndKindScopes.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/palette/DrawerListCallbacks.h"
#include "statistics/framework/palette/PaletteText.h"
#include "statistics/framework/palette/VariableCells.h"

#include <algorithm>
#include <new>
#include <cstdint>
#include <string>

namespace {

// The two column codes tie the columns made in InstallVarBrowsers to the cells answered in
// MyGetSetItemDataRealThing and to the sort comparison, so all three places must use the same
// ones.
constexpr DataBrowserPropertyID kVarDrawerNameColumn = 'vals';
constexpr DataBrowserPropertyID kVarDrawerTypeColumn = 'vtyp';
constexpr SInt16 kVarDrawerPopUpBaseMenu = 4100;

// Widths in the theme's small system font; `scale` and `extra` as each kind wants, 100 when
// the text cannot be measured.
int VarDrawerWidth(const std::string& text, double scale, int extra)
{
    // A negative measure means the text could not be measured; scale and extra are then ignored.
    // Otherwise the result is cut to a whole number: 45 wide with scale 1.3 and extra 0 gives 58.
    const int w = StatMeasureText(text, PaletteFont::SmallSystem);
    return w < 0 ? 100 : static_cast<int>(w * scale + extra);
}

// Takes the slot by reference and empties it, so disposing twice is harmless and a later
// comparison with a clicked control cannot match a dead one.
void VarDrawerDispose(ControlRef& control)
{
    if (control) DisposeControl(control);
    control = nullptr;
}

bool VarDrawerAddColumn(ControlRef browser, DataBrowserPropertyID property, const char* title, uint16_t minimum,
                        uint16_t maximum, int headerStyle, int16_t justification, int16_t titleOffset)
{
    DataBrowserListViewColumnDesc column = StatTextColumn(property, title ? title : "", minimum, maximum);
    column.headerBtnDesc.titleOffset = titleOffset;
    // Without an application object the column keeps the style StatTextColumn gave it.
    if (TheGlobalApplicationClass)
        TheApplicationControlFonts()->FillInTheControlFontStyleRec(&column.headerBtnDesc.btnFontStyle, headerStyle,
                                                                justification);
    const OSStatus status = AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn);
    // The title string made for the description is released here whether or not the column was
    // added; the browser holds its own reference.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    return status == noErr;
}

} // namespace

VariableBrowserStatDrawerWindow::VariableBrowserStatDrawerWindow(int windowType, BaseWindow* parent, unsigned long edge)
    : BaseDrawerWindow(windowType, parent, edge, 350, 16, 16)
{
    // Without a platform window the object stays an empty shell: the builders test for it and
    // create nothing.
    if (!platformWindow) return;
    BXInstallWindowEventHandler(kBxBoundsAndHit);
}

VariableBrowserStatDrawerWindow::~VariableBrowserStatDrawerWindow()
{
    // No window means no controls were ever built, so there is nothing to take down.
    if (!platformWindow) return;
    // Cleared first, so code that looks for an object through the window's reference value finds
    // none during the teardown.
    SetWRefCon(platformWindow, 0);
    if (TheGlobalApplicationClass) TheApplicationMenus()->LastDeadWindowReference(platformWindow);
    // False asks for a synchronous close, so the drawer has finished moving before its controls
    // are disposed. A drawer that is just opening or closing also counts as not closed.
    if (GetDrawerState(platformWindow) != kWindowDrawerClosed) CloseDrawer(platformWindow, false);
    // The controls go here, while the window still exists; the base class destructor runs after
    // this body.
    DisposeTheBrowsers();
    DisposeTheButtons();
    DisposeThePopUps();
    DisposeTheCheckBoxes();
}

void VariableBrowserStatDrawerWindow::DisposeTheBrowsers()
{
    for (ControlRef& browser : variableBrowsers) VarDrawerDispose(browser);
    // The bounds are kept in step with the slots, so no rectangle outlives its browser.
    for (Rect& bounds : variableBrowserBounds) bounds = Rect{};
}

void VariableBrowserStatDrawerWindow::DisposeTheButtons()
{
    for (ControlRef& button : actionButtons) VarDrawerDispose(button);
}

void VariableBrowserStatDrawerWindow::DisposeThePopUps()
{
    for (int i = 0; i < kVarDrawerPopUps; ++i) {
        VarDrawerDispose(popUpMenus[i]);
        // A pop-up without a label left this slot null, which the helper skips.
        VarDrawerDispose(popUpLabels[i]);
    }
}

void VariableBrowserStatDrawerWindow::DisposeTheCheckBoxes()
{
    for (ControlRef& box : checkBoxes) VarDrawerDispose(box);
}

// Counts filled slots, not the number last asked for: a request beyond kVarDrawerBrowsers gives at
// most that many.
int VariableBrowserStatDrawerWindow::HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa()
{
    int count = 0;
    for (ControlRef browser : variableBrowsers)
        if (browser) ++count;
    return count;
}

// ---- readings

long VariableBrowserStatDrawerWindow::GetControlValueForControlType(int kind, int index)
{
    // -1 stands for a negative or too large index and for an empty slot. It cannot be mistaken for
    // a check box value, 0 or 1, or for a chosen pop-up item, which counts from 1.
    if (index < 0) return -1;
    // Kind 1 reads the pop-ups; any other kind reads the check boxes.
    if (kind == 1) return index < kVarDrawerPopUps && popUpMenus[index] ? GetControl32BitValue(popUpMenus[index]) : -1;
    return index < kVarDrawerCheckBoxes && checkBoxes[index] ? GetControl32BitValue(checkBoxes[index]) : -1;
}

long* VariableBrowserStatDrawerWindow::GetSelectionListForVariableList(long browser, long* count)
{
    // Zeroed before the first return, so the caller sees 0 together with every null result.
    if (count) *count = 0;
    if (browser < 0 || browser >= kVarDrawerBrowsers || !variableBrowsers[browser]) return nullptr;
    int32_t n = 0;
    int32_t* rows = GetSelectionList(variableBrowsers[browser], &n);
    // An array may come back with a count of zero, so it is deleted on this path too; deleting
    // null does nothing.
    if (!rows || n <= 0) {
        delete[] rows;
        return nullptr;
    }
    // Copied element by element because long can be wider than int32_t. If memory runs out the
    // result is null and the count stays 0. The caller owns the returned array and frees it with
    // delete[].
    long* list = new (std::nothrow) long[static_cast<size_t>(n)];
    if (list) {
        for (int32_t i = 0; i < n; ++i) list[i] = rows[i];
        if (count) *count = n;
    }
    delete[] rows;
    return list;
}

// ---- clicks

void VariableBrowserStatDrawerWindow::NewHandleClick(ControlRef control)
{
    // The hints are told of each click, even one without a control, before the slots are searched.
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    if (!control) return;
    for (int row = 0; row < kVarDrawerButtonRows; ++row) {
        for (int column = 0; column < kVarDrawerButtonsInRow; ++column) {
            // The slot number is row times kVarDrawerButtonsInRow plus column, the same formula
            // InstallActionButtons uses to fill the slots; changing one means changing both.
            if (actionButtons[row * kVarDrawerButtonsInRow + column] != control) continue;
            // The parent receives row and column, not the control. Nothing of this object is used
            // after the call returns.
            if (parentWindow) parentWindow->CommandButtonForStatClicked(row, column);
            return;
        }
        if (checkBoxes[row] == control) {
            // The boxes are created without automatic toggling, so this line is what flips them.
            // Toggling them in the control as well would undo the click.
            SetControl32BitValue(control, GetControl32BitValue(control) ? 0 : 1);
            return;
        }
    }
}

void VariableBrowserStatDrawerWindow::HandleClick(EventRecord& event)
{
    if (!windowPort || !platformWindow) return;
    // GlobalToLocal converts for the current port, so the drawer's own port must be set before the
    // mouse position is translated.
    PortScope port(windowPort);
    // A copy, so the caller's event keeps its global position.
    Point where = event.where;
    GlobalToLocal(&where);
    ControlPartCode part = 0;
    if (ControlRef control = FindControlUnderMouse(where, platformWindow, &part))
        HandleControlClick(control, where, event.modifiers, nullptr);   // the default action
}

// ---- builders

int VariableBrowserStatDrawerWindow::InstallActionButtons(VoidPointerStack* rows)
{
    // The buttons are the top block, so the cursor restarts here, even when no rows follow. The
    // pop-ups and check boxes continue from where it stands, so this builder has to run before
    // them. Two button rows move it from 22 to 74; pop-ups then stand at 74 and check boxes at
    // 100.
    layoutCursor = 22;
    DisposeTheButtons();
    if (!rows || !platformWindow) return 0;
    const int start = layoutCursor;
    // Rows and columns beyond the slot arrays are dropped without a message.
    const int32_t count = std::min<int32_t>(rows->Howmany(), kVarDrawerButtonRows);
    for (int32_t r = 0; r < count; ++r) {
        auto* titles = static_cast<NameListRecordClass*>(rows->GetItem(r));
        int x = leftMargin;
        // A null row has no buttons but still takes its 26 units of height.
        const long columns = titles ? std::min<long>(titles->Howmany(), kVarDrawerButtonsInRow) : 0;
        for (long c = 0; c < columns; ++c) {
            const char* title = titles->GetPointerToText(c);
            const std::string text = title ? title : "";
            const int width = VarDrawerWidth(text, 1.3, 0);
            // Rect fields run top, left, bottom, right. A button is 18 high in a row step of 26,
            // which leaves a gap of 8, the same as between neighbours.
            const Rect bounds = {static_cast<short>(layoutCursor), static_cast<short>(x),
                                 static_cast<short>(layoutCursor + 18), static_cast<short>(x + width)};
            CFStringRef shown = StatWidgetText(text);
            ControlRef& slot = actionButtons[r * kVarDrawerButtonsInRow + c];
            CreateBevelButtonControl(platformWindow, &bounds, shown, kControlBevelButtonSmallBevel,
                                     kControlBehaviorPushbutton, nullptr, 0, 0, 0, &slot);
            if (shown) CFRelease(shown);
            // Buttons made so far stay in their slots; the next call or the destructor disposes of
            // them.
            if (!slot) return 0;
            if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(slot, 1);
            x = bounds.right + 8;
        }
        layoutCursor += 26;
    }
    return layoutCursor - start;
}

int VariableBrowserStatDrawerWindow::InstallPopupMenu(SearchableBxNamedObjectList* popUps)
{
    // Done before the null test, so passing null removes the present pop-ups and leaves the cursor
    // alone.
    DisposeThePopUps();
    if (!popUps || !platformWindow) return 0;
    ControlFontStyleRec labelStyle = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&labelStyle, 1);
    int x = leftMargin;
    const int32_t count = std::min<int32_t>(popUps->Howmany(), kVarDrawerPopUps);
    for (int32_t i = 0; i < count; ++i) {
        const char* label = popUps->GetPointerToTextAbsolutePos(i);
        // Each entry's name is the label and its data the list of menu items; either may be
        // missing.
        auto* items = static_cast<NameListRecordClass*>(popUps->GetPointerToDataAbsolutePos(i));
        if (label && *label) {
            const int width = VarDrawerWidth(label, 1.0, 3);
            // Two units lower than the pop-up button, so the label lines up with the button's
            // text.
            const Rect bounds = {static_cast<short>(layoutCursor + 2), static_cast<short>(x),
                                 static_cast<short>(layoutCursor + 20), static_cast<short>(x + width)};
            CFStringRef text = StatWidgetText(label);
            CreateStaticTextControl(platformWindow, &bounds, text, &labelStyle, &popUpLabels[i]);
            if (text) CFRelease(text);
            x = bounds.right;
        }
        // Stays negative when there are no items or none could be measured, and the width is then
        // 100. Otherwise the widest item counts: 80 gives 80 * 1.3 + 22 = 126.
        int widest = -1;
        const long itemCount = items ? items->Howmany() : 0;
        for (long k = 0; k < itemCount; ++k) {
            const char* item = items->GetPointerToText(k);
            widest = std::max(widest, StatMeasureText(item ? item : "", PaletteFont::SmallSystem));
        }
        const int width = widest < 0 ? 100 : static_cast<int>(widest * 1.3 + 22);
        const Rect bounds = {static_cast<short>(layoutCursor), static_cast<short>(x),
                             static_cast<short>(layoutCursor + 18), static_cast<short>(x + width)};
        if (CreatePopupButtonControl(platformWindow, &bounds, CFSTR(""), kVarDrawerPopUpBaseMenu, false, 0, 0, 0,
                                     &popUpMenus[i]) != noErr ||
            !popUpMenus[i])
            return 0;
        // Each pop-up gets its own copy of the base menu, so its items are its own.
        MenuRef menu = GetMenu(kVarDrawerPopUpBaseMenu);
        // When the base menu cannot be loaded, an empty one with the same number takes its place,
        // so the items below still have somewhere to go.
        if (!menu) CreateNewMenu(static_cast<MenuID>(kVarDrawerPopUpBaseMenu), 0, &menu);
        for (long k = 0; k < itemCount; ++k) {
            const char* item = items->GetPointerToText(k);
            CFStringRef text = StatWidgetText(item ? item : "");
            // This call takes the text literally, so characters that AppendMenu would read as
            // commands appear as they are.
            if (menu) AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
            if (text) CFRelease(text);
        }
        if (menu) {
            SetControlPopupMenuHandle(popUpMenus[i], menu);
            KeepThePopUpMenuWithItsWindow(popUpMenus[i]);
        }
        const ControlSize small = kControlSizeSmall;
        SetControlData(popUpMenus[i], 0, kControlSizeTag, sizeof small, &small);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(popUpMenus[i], 1);
        // The range is set before the value because the control pins its value to the range. The
        // value 1 selects the first item, which makes the readings count from 1.
        SetControl32BitMinimum(popUpMenus[i], 1);
        SetControl32BitMaximum(popUpMenus[i], static_cast<SInt32>(itemCount));
        SetControl32BitValue(popUpMenus[i], 1);
        x = bounds.right + 8;
    }
    // Reached also with an empty list, which therefore still takes one row. The failure return
    // above leaves the cursor unmoved and gives 0.
    layoutCursor += 26;
    return 26;
}

int VariableBrowserStatDrawerWindow::InstallTheCheckBoxes(SearchableBxNamedObjectList* boxes)
{
    DisposeTheCheckBoxes();
    if (!boxes || !platformWindow) return 0;
    int x = leftMargin;
    const int32_t count = std::min<int32_t>(boxes->Howmany(), kVarDrawerCheckBoxes);
    for (int32_t i = 0; i < count; ++i) {
        const char* title = boxes->GetPointerToTextAbsolutePos(i);
        const std::string text = title ? title : "";
        // The data pointer serves as a flag and is never followed: null means unchecked, anything
        // else checked.
        const auto initial = static_cast<SInt32>(reinterpret_cast<intptr_t>(boxes->GetPointerToDataAbsolutePos(i)) != 0);
        // The extra 16 leaves room for the box beside its title.
        const int width = VarDrawerWidth(text, 1.1, 16);
        const Rect bounds = {static_cast<short>(layoutCursor), static_cast<short>(x),
                             static_cast<short>(layoutCursor + 16), static_cast<short>(x + width)};
        CFStringRef shown = StatWidgetText(text);
        // The false argument turns automatic toggling off; NewHandleClick changes the value
        // instead.
        CreateCheckBoxControl(platformWindow, &bounds, shown, initial, false, &checkBoxes[i]);
        if (shown) CFRelease(shown);
        if (!checkBoxes[i]) return 0;
        const ControlSize small = kControlSizeSmall;
        SetControlData(checkBoxes[i], 0, kControlSizeTag, sizeof small, &small);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(checkBoxes[i], 1);
        x = bounds.right + 8;
    }
    layoutCursor += 26;
    return 26;
}

void VariableBrowserStatDrawerWindow::InstallVarBrowsers(long count, char** titles, unsigned long* flags,
                                                          long topOffset)
{
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    // Tested before anything is disposed, so without a view the existing browsers stay. A count of
    // zero or less, tested after the disposal, clears them.
    if (!view || !platformWindow || !windowPort) return;
    DisposeTheBrowsers();
    if (count <= 0) return;
    Rect port = {};
    GetPortBounds(windowPort, &port);
    const long portWidth = port.right - port.left;
    // Leaves 12 per browser and 12 more for the margins. A port 600 wide with 2 browsers gives
    // (600 - 24 - 12) / 2 = 282 each, and the second starts 294 after the first. The division uses
    // the requested count, not the number built.
    const long width = (portWidth - 12 * count - 12) / count;
    const long built = std::min<long>(count, kVarDrawerBrowsers);
    const long rows = view->GetTheNumberOfVariables();
    for (long j = 0; j < built; ++j) {
        const long left = leftMargin + j * (width + 12);
        // The 22 units under topOffset keep the browser clear of what stands above it, and 12 stay
        // free at the bottom.
        const Rect bounds = {static_cast<short>(port.top + topOffset + 22), static_cast<short>(left),
                             static_cast<short>(port.bottom - 12), static_cast<short>(left + width)};
        ControlRef& browser = variableBrowsers[j];
        if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &browser) != noErr || !browser) {
            SendCharMessage("VarDrawer browser");
            // Browsers finished before the failure remain in place and usable; the remaining ones
            // are not attempted.
            return;
        }
        variableBrowserBounds[j] = bounds;
        // Stored before the callbacks are installed, so a callback that reads the reference
        // already finds this object.
        SetControlReference(browser, reinterpret_cast<SRefCon>(this));
        const ControlSize small = kControlSizeSmall;
        SetControlData(browser, 0, kControlSizeTag, sizeof small, &small);
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(browser, browserFontStyle);
        DataBrowserCallbacks callbacks;
        InitDataBrowserCallbacks(&callbacks);
        SetTheDrawerListCallbacks<VariableBrowserStatDrawerWindow>(&callbacks);
        const char* title = titles ? titles[j] : nullptr;
        // The chain stops at the first failure and its order matters. Callbacks come before rows,
        // which need them for their cells, and both columns come before the sort and width calls
        // that name them. Rows added without an ID array get the IDs 1 to rows. The name column
        // takes width - 136, so 146 of a browser 282 wide. The leading :: picks the toolbox
        // function even if the class has a member of that name.
        if (SetDataBrowserCallbacks(browser, &callbacks) != noErr ||
            !VarDrawerAddColumn(browser, kVarDrawerNameColumn, title, 100, 430, browserHeaderStyle, teFlushLeft, 4) ||
            SetDataBrowserListViewDisclosureColumn(browser, kVarDrawerNameColumn, false) != noErr ||
            !VarDrawerAddColumn(browser, kVarDrawerTypeColumn, "Type", 60, 120, browserHeaderStyle, teCenter, 0) ||
            (rows > 0 && AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(rows), nullptr,
                                             kDataBrowserItemNoProperty) != noErr) ||
            SetDataBrowserSortProperty(browser, kVarDrawerNameColumn) != noErr ||
            SetDataBrowserTableViewNamedColumnWidth(browser, kVarDrawerNameColumn,
                                                    static_cast<uint16_t>(width - 136)) != noErr ||
            ::SetDataBrowserSelectionFlags(browser, flags ? flags[j] : 0) != noErr) {
            SendCharMessage("VarDrawer browser set-up");
            return;
        }
    }
}

// ---- the browsers' callbacks

OSStatus VariableBrowserStatDrawerWindow::MyGetSetItemDataRealThing(DataBrowserItemID item,
                                                                    DataBrowserPropertyID property,
                                                                    DataBrowserItemDataRef data, Boolean setValue)
{
    BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr;
    // The cells are read-only: a request to store a value is accepted and ignored. Without a view
    // nothing is filled in, not even the active or selectable answer.
    if (setValue || !view) return noErr;
    // Item IDs start at 1 and variable positions at 0, so item 1 is the variable at position 0.
    const long position = static_cast<long>(item) - 1;
    std::string shown;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    // Answering false here keeps the browser from opening a text field in a cell.
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    case kVarDrawerNameColumn: shown = StatVariableNameCell(view->GetVariableList(), position); break;
    case kVarDrawerTypeColumn: shown = StatVariableTypeCell(view, position); break;
    // Unknown properties are reported as handled, with the data left untouched.
    default: return noErr;
    }
    // If no string can be made the cell stays blank and the call still succeeds. The string is
    // released after the hand-over, since the browser keeps its own reference.
    if (CFStringRef text = StatWidgetText(shown)) {
        SetDataBrowserItemDataText(data, text);
        CFRelease(text);
    }
    return noErr;
}

// IDs were handed out in position order, so comparing them compares positions, and sorting by name
// or by type gives the same sequence. Equal IDs compare as false, as a strict "less than" must.
Boolean VariableBrowserStatDrawerWindow::MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two,
                                                                   DataBrowserPropertyID property)
{
    // Variables keep the view's order; other rows have no order of their own.
    if (property == kVarDrawerNameColumn || property == kVarDrawerTypeColumn) return one < two;
    return true;
}
