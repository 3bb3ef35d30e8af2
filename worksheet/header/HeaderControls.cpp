// The header band of the worksheet window: one type pop-up per visible column (made,
// placed and set from the column's type, and the type change it carries out), the
// pickers of the header's icons and selectors, and what a mouse move over the window
// shows (cursor shapes, help over partly hidden cells, the pop-ups' help rectangles).
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/commands/CommandSupport.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/HelpTags.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/registry/SourceUserMessage.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/BeforeChangingTextToDateDialog.h"
#include "worksheet/dialogs/FormulaVarTypeManager.h"
#include "worksheet/mouse/MouseSupport.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

constexpr int16_t kTypePopupMenu = 2001;
constexpr int16_t kVariationMenu = 24007;
constexpr int kPopupTop = 13;
// The three values below are main types as GetVariableMainTypeFromPositionInMenuList returns them.
// They are a different numbering from the pop-up's items and from the virtual type numbers, so
// compare them with a converted value such as G or h, not with p0 or p1.
constexpr int kFormulaMain = 12;
constexpr int kTextMain = 11;
constexpr int kDateMain = 9;
// Places in the list of help-tag rectangles (from 0; the window's message 80 is place 0):
// the row selection columns (15 to 19) and the column selection band (20), which follow the
// port when it is resized, and the pop-up under the mouse and its property button.
constexpr int kFirstRowSelectionTagRectangle = 15;
constexpr int kLastRowSelectionTagRectangle = 19;
constexpr int kColumnSelectionTagRectangle = 20;
constexpr int kPopupTagRectangle = 21;
constexpr int kPropertyButtonTagRectangle = 22;

// The pop-up's widget reports a choice made in its own menu as a hit.
OSStatus TypePopupChosenInItsWidget(EventHandlerCallRef, EventRef event, void* user)
{
    // The event's direct object is the pop-up that was hit; the user pointer is the window that
    // installed the handler. If the parameter cannot be read, popup stays null and the window's
    // method returns at once.
    ControlRef popup = nullptr;
    GetEventParameter(event, kEventParamDirectObject, typeControlRef, nullptr, sizeof popup, nullptr, &popup);
    if (auto* window = static_cast<BXTableWindow*>(user)) window->HandleVariablePopupChosenInItsWidget(popup);
    return noErr;
}

// The pop-up's menu shown over it with its item under the mouse; a choice becomes its
// value.
void TrackTheTypePopup(ControlRef popup)
{
    MenuRef menu = GetControlPopupMenuHandle(popup);
    if (!menu) return;
    Rect bounds;
    GetControlBounds(popup, &bounds);
    // PopUpMenuSelect wants screen coordinates, while the control's bounds are local to the port,
    // so the corner is converted through the current port.
    Point global = {bounds.top, bounds.left};
    LocalToGlobal(&global);
    const int32_t result =
        PopUpMenuSelect(menu, global.v, global.h, static_cast<int16_t>(GetControl32BitValue(popup)));
    // The low word of the result is the chosen item and the high word the menu's ID. A menu closed
    // without a choice gives item 0, which fails the range test and leaves the pop-up's old value.
    const int item = result & 0xFFFF;
    if (item >= 1 && item <= CountMenuItems(menu)) SetControl32BitValue(popup, item);
}

} // namespace

// ---- the pop-ups ------------------------------------------------------------------------------------

int BXTableWindow::EnshureCorrectNumberOfControls(unsigned short count, unsigned short objectControls)
{
    // Keeps one pop-up per visible column. A call with an unchanged count makes and disposes
    // nothing but still places and sets the pop-ups. Returns 0 without a platform window, without
    // memory for the list or when a pop-up cannot be made, otherwise 1.
    if (objectControls) SendCharMessage("Presently no object controls are implemented !");
    if (!platformWindow) return 0;
    // Only the size matters here: the pop-ups are made at the origin and
    // EnshureCorrectPopupControlPositions moves them to their columns afterwards.
    const Rect bounds = {0, 0, 16, static_cast<int16_t>(popupWidth + 4)};
    // The pop-ups of every worksheet share the one type menu among the pop-up menus.
    if (!GetMenuHandle(kTypePopupMenu))
        if (MenuRef menu = GetMenu(kTypePopupMenu)) InsertMenu(menu, -1);
    // Makes one pop-up in the given slot. The slot is cleared first, so a failed creation leaves a
    // null there, which the loops over variablePopups skip.
    auto make = [&](ControlRef* out) {
        *out = nullptr;
        if (CreatePopupButtonControl(platformWindow, &bounds, nullptr, kTypePopupMenu, false, 0, 0, 0, out) != noErr ||
            !*out) {
            SendCharMessage("Could not create popup menu button in enshure");
            return false;
        }
        ControlSize mini = kControlSizeMini;
        SetControlData(*out, 0, kControlSizeTag, sizeof mini, &mini);
        if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->SetControlFont(*out, 5);
        if (!GetControlPopupMenuHandle(*out)) {
            SendCharMessage("Could not popup menu handle ass");
            return false;
        }
        if (rootControl) EmbedControl(*out, rootControl);
        // The handler gets this window as its user pointer, so the window has to stay alive as
        // long as the control can still report a hit.
        const EventTypeSpec hit = {kEventClassControl, kEventControlHit};
        InstallControlEventHandler(*out, TypePopupChosenInItsWidget, 1, &hit, this, nullptr);
        ShowControl(*out);
        return true;
    };
    if (count != popupCount || !variablePopups) {
        // At least one slot is allocated, so the list is non-null even for a count of 0 and the
        // next call with 0 does not build it again. The trailing parentheses set every slot to
        // null.
        auto* popups = new (std::nothrow) ControlRef[count > 0 ? count : 1]();
        if (!popups) {
            SendCharMessage("Could not create var control list");
            return 0;
        }
        // Pop-ups that stay are carried over rather than made again. Going from 5 to 3 keeps 0 to
        // 2 and disposes of 3 and 4; going from 3 to 5 keeps 0 to 2 and makes 3 and 4.
        const unsigned short kept = variablePopups ? std::min(count, popupCount) : 0;
        for (unsigned short k = 0; k < kept; ++k) popups[k] = variablePopups[k];
        for (unsigned short k = count; variablePopups && k < popupCount; ++k)
            if (variablePopups[k]) DisposeControl(variablePopups[k]);
        // This frees the old array alone. The controls in it are by now either copied to the new
        // list or disposed of.
        delete[] variablePopups;
        variablePopups = popups;
        // The count and list are replaced together before any new pop-up is made, so they agree
        // even if a creation fails and the method returns early; the slots not yet filled are
        // null.
        popupCount = count;
        for (unsigned short k = kept; k < count; ++k)
            if (!make(&variablePopups[k])) return 0;
    }
    // Both calls run even when the count is unchanged, because a new anchor or a changed width
    // gives the same pop-ups other columns, places and types.
    EnshureCorrectPopupControlPositions();
    MakeShureThePopoupControlsReflectTheTrueTypeSetting();
    return 1;
}

void BXTableWindow::EnshureCorrectPopupControlPositions()
{
    // Walks the visible columns from the anchor, with x at the left of each. A column wider than
    // the minimum has its pop-up shifted by half the surplus: with a minimum of 75, a width of 120
    // shifts it by 45 / 2 = 22. The pop-up itself keeps its width.
    long x = popupInset + placardColumnWidth + objectNameColumnWidth;
    for (unsigned short k = 0; k < popupCount; ++k) {
        const long column = anchorVariable + k;
        const long width = ColumnWidth(column);
        const long left = x + (width > minimumColumnWidth ? (width - minimumColumnWidth) / 2 : 0);
        if (ControlRef popup = variablePopups ? variablePopups[k] : nullptr) {
            Rect r;
            GetControlBounds(popup, &r);
            if (r.left != left || r.top != kPopupTop) MoveControl(popup, left, kPopupTop);
        }
        // x advances even when the slot is null, so a missing pop-up does not displace those to
        // its right.
        x += width;
    }
}

void BXTableWindow::MakeShureThePopoupControlsReflectTheTrueTypeSetting()
{
    // The column's type number is in the virtual menu's numbering and must be translated to the
    // pop-up's own item number before it becomes the control's value. Slot k stands for column
    // anchorVariable + k.
    for (unsigned short k = 0; k < popupCount; ++k)
        if (ControlRef popup = variablePopups ? variablePopups[k] : nullptr)
            SetControl32BitValue(popup, TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(
                                            GetVariableMenuIntTypeNum(anchorVariable + k)));
}

// The -1 says that no choice has been made yet: CarryOutTheTypePopupChoice then shows the menu
// itself and takes the old item from the control.
void BXTableWindow::HandleVariablePopupMenus(ControlRef popup, Point) { CarryOutTheTypePopupChoice(popup, -1); }

void BXTableWindow::HandleVariablePopupChosenInItsWidget(ControlRef popup)
{
    if (!popup || !variablePopups || !dataView) return;
    for (unsigned short k = 0; k < popupCount; ++k)
        if (variablePopups[k] == popup) {
            // The widget has already put the new choice in the control, so the old item can no
            // longer be read there. It is worked out from the column's stored type, which is still
            // unchanged at this point.
            const int before = TranslateFromVirtualPopupMenuSettingToVariablePopupMenuSetting(
                GetVariableMenuIntTypeNum(anchorVariable + k));
            return CarryOutTheTypePopupChoice(popup, before);
        }
}

// Carries out a type change for both ways of choosing. A negative chosenFrom means the menu is
// still to be shown; otherwise it is the item before a choice already made. The old and new items
// are translated to virtual type numbers (p0, p1), then to main types (G, h), which decide between
// a dialog, a refusal and a conversion. Each refusal puts oldItem back in the pop-up.
void BXTableWindow::CarryOutTheTypePopupChoice(ControlRef popup, int chosenFrom)
{
    PortScope port(windowPort);
    if (!popup || !variablePopups || !dataView) return;
    long index = -1;
    for (unsigned short k = 0; k < popupCount; ++k)
        if (variablePopups[k] == popup) index = k;
    if (index < 0) return;
    const long column = anchorVariable + index;
    // The left line of the column's box, needed later by DrawTheVariableBox: the widths of the
    // columns between the anchor and this one are added up. With the anchor at 0, column 2 after
    // widths 75 and 120 lies 195 further right.
    long left = placardColumnWidth + objectNameColumnWidth - 1;
    for (long j = anchorVariable; j < column; ++j) left += ColumnWidth(j);
    const int oldItem = chosenFrom < 0 ? GetControl32BitValue(popup) : chosenFrom;
    const int p0 = TranslateFromVariablePopupMenuSettingToVirtualPopupMenuSetting(oldItem);
    // A choice made in the pop-up's own menu is already its value; making the variable of an
    // empty column sets the pop-up to the new variable's type, so the choice is kept aside.
    const int chosenInWidget = chosenFrom < 0 ? 0 : GetControl32BitValue(popup);
    // An open cell edit is accepted before the type is touched, so that its text is entered while
    // the column still has its old type.
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    VariableDescription* description = GetVariableDescriptionForTableWindowCreateIfNotExist(column);
    if (!description) return;
    if (chosenFrom >= 0) SetControl32BitValue(popup, chosenInWidget);
    const int G = GetVariableMainTypeFromPositionInMenuList(p0);
    if (chosenFrom < 0) TrackTheTypePopup(popup);
    // This has to be read after the menu was tracked, or the choice put back, since the control's
    // value is now the new item. If the user chose nothing, p1 equals p0.
    const int p1 = TranslateFromVariablePopupMenuSettingToVirtualPopupMenuSetting(GetControl32BitValue(popup));
    const int h = GetVariableMainTypeFromPositionInMenuList(p1);
    // The undo step is prepared before TryToChangeVariableType converts anything, as it needs the
    // old state. A change between two type numbers of the same main type does not come here.
    if (h != G) MakeTheChangeOfVariableUndoableOnlyPopupHasBeenChanged(column, 1);
    // Text to date needs the user's answers first. The pop-up goes back to text, the column is
    // remembered for the dialog, and this call ends without converting anything.
    if (h == kDateMain && G == kTextMain) {
        SetControl32BitValue(popup, oldItem);
        textToDateColumn = static_cast<int32_t>(column);
        char title[] = "Text to Date Conversion";
        OpenAsSheet(this, textToDateDialog, new (std::nothrow) BeforeChangingTextToDateDialog(this, title),
                    "Mem Err ttd");
        return;
    }
    if (h == kFormulaMain && G == kTextMain) {
        SetControl32BitValue(popup, oldItem);
        AlertTheUserWithThisMessage("You cannot change a text variable to a formula",
                                    "If this is intended, change the text variable to a numeric variable and try again.");
        return;
    }
    // Formula passes even when p1 equals p0, so choosing Formula again on a formula column opens
    // its editor once more. For other types, choosing the same entry does nothing.
    if (p1 != p0 || h == kFormulaMain) {
        SetWindowHasUnsavedChanges(1);
        // TryToChangeVariableType can set this when it fails, and the failure is then not logged
        // as an impossible operation. It also receives displayFormats by address, and the
        // description reads the date settings from there afterwards.
        int notAsked = 0;
        if (dataView->TryToChangeVariableType(column, p1, &notAsked, &displayFormats)) {
            if (column < allocatedColumnCount) {
                if (projectionDialog || formulaEditorDialog || variablePropertyDialogs[0] || colorPaletteBuilder)
                    SendCharMessage("@ type change with a dialog open");
                // The type number is kept both in the view's list and in the window's
                // columnTypeNumbers, so both are written. The test against allocatedColumnCount
                // above keeps the second write inside its table.
                dataView->ChangeVariableListsVirtualVarMenuTypeNum(column, static_cast<unsigned char>(p1));
                if (columnTypeNumbers) columnTypeNumbers[column] = static_cast<uint8_t>(p1);
                // With the window's date settings, which the conversion gave the column: put
                // as 0, they wiped them (the date form 0, which the export writes long) and
                // a date form of 0 takes no later format either.
                description->SetVariableMainType(static_cast<BXMainVariableType>(h), displayFormats.dateStyle == 1,
                                                 displayFormats.dateSelector, displayFormats.customDateFormat);
                if (h == kFormulaMain) {
                    DrawTheVariableBox(static_cast<int>(left), static_cast<int>(left + ColumnWidth(column)), column, 1);
                    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
                        if (InternalClipboard* undo = app->GetUndoClipboard()) undo->ClearStack();
                    char title[] = "Formula Entry";
                    int status = 0;
                    // The constructor reports through status, so an editor that was allocated but
                    // reports 0 is deleted. formulaEditorDialog is set only after both checks and
                    // so does not point to a deleted editor.
                    auto* editor = new (std::nothrow) FormulaVarTypeManager(title, this, dataView, column, p0, &status);
                    if (!editor || !status) {
                        SendCharMessage("Mem Err fvtm");
                        delete editor;
                    } else {
                        formulaEditorDialog = editor;
                        formulaEditorColumn = static_cast<int32_t>(column);
                        editor->ShowTheDialogAsSheet(this);
                    }
                } else {
                    // Cell rectangles count from 1, as row 0 holds the names and column 0 the
                    // object names, while anchors and columns count from 0. With anchorObject 10,
                    // lastVisibleObject 17 and column 2, rows 11 to 18 of column 3 are drawn.
                    longRect cells = {anchorObject + 1, lastVisibleObject + 1, static_cast<int32_t>(column + 1),
                                      static_cast<int32_t>(column + 1)};
                    DrawTheDirtyRect(&cells);
                }
            } else {
                SendCharMessage("VTypelist not properly allocated");
            }
        } else {
            // The conversion was refused or failed, so the pop-up shows the old type again, which
            // also keeps the notice at the end from being sent.
            SetControl32BitValue(popup, oldItem);
            if (!notAsked) SendCharMessage("Impossible operation");
        }
    }
    // Comparing the control with oldItem covers every path that reaches here: a restored pop-up or
    // an unchanged choice tells the sheet's users nothing.
    if (GetControl32BitValue(popup) != oldItem) TellTheUsersOfTheSheet(kSourceVariablesChanged, nullptr, 0);
}

// ---- the pickers of the header --------------------------------------------------------------------

int BXTableWindow::HandleClickedInFontSizeIcon(Point where, ControlRef control, EventRecord&)
{
    // Returns 1 only if another variation was chosen. Only variationIndex is changed here; the row
    // heights and fonts that go with it are not.
    Rect bounds;
    if (!IsWindowActive() || !control || !PtInRect(where, GetControlBounds(control, &bounds))) return 0;
    MenuRef menu = nullptr;
    if (CreateNewMenu(kVariationMenu, 0, &menu) != noErr || !menu) return 0;
    for (const char* text : {"Small", "Large"}) {
        CFStringRef s = PlatformCFStringCreateWithUTF8(text);
        MenuItemIndex item = 0;
        AppendMenuItemTextWithCFString(menu, s, 0, 0, &item);
        if (s) CFRelease(s);
    }
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        short family = 0, size = 0;
        unsigned char style = 0;
        app->GetSystemFontCharacteristics(1, &family, &size, &style);
        SetMenuFont(menu, family, static_cast<uint16_t>(size));
    }
    // Menu items count from 1 and variations from 0, so Large, variation 1, is item 2. The same
    // shift is undone when the result is read.
    if (variationIndex >= 0 && variationIndex < 2) CheckMenuItem(menu, static_cast<int16_t>(variationIndex + 1), true);
    // PopUpMenuSelect needs the menu in the menu list; -1 puts it among the pop-up menus rather
    // than in the menu bar. It must be taken out with DeleteMenu before it is disposed of.
    InsertMenu(menu, -1);
    Point global = where;
    LocalToGlobal(&global);
    const int32_t result = PopUpMenuSelect(menu, global.v, global.h, static_cast<int16_t>(variationIndex + 1));
    DeleteMenu(kVariationMenu);
    DisposeMenu(menu);
    const int item = result & 0xFFFF;
    if (item < 1 || item > kWorksheetVariationCount || item - 1 == variationIndex) return 0;
    variationIndex = item - 1;
    return 1;
}

int BXTableWindow::HandleClickedInColorPaletteForFontColor(Point where, ControlRef control, EventRecord&)
{
    // A return of 1 means that the click was on this selector, even if the picker was closed
    // without a choice; 0 means that it was not handled here.
    Rect bounds;
    if (!IsWindowActive() || !control || !PtInRect(where, GetControlBounds(control, &bounds))) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    RGBColor* table = app->GetPointerToTablesColorPalette();
    long chosen = 0;
    Point corner = {bounds.bottom, bounds.left};
    if (!worksheetmouse::PickColour(corner, table, textColourNumber, &chosen) || !table) return 1;
    textColourNumber = static_cast<int32_t>(chosen);
    // The index is held to 0 to 255 for the table lookup.
    textColour = table[std::clamp<long>(chosen, 0, 255)];
    return 1;
}

int BXTableWindow::HandleClickedInColorPalette(Point where, ControlRef control, EventRecord& event)
{
    Rect bounds;
    if (!IsWindowActive() || !control || !PtInRect(where, GetControlBounds(control, &bounds))) return 0;
    // A click with a modifier key down is left unhandled, so the caller gets 0 and no picker
    // opens.
    if (event.modifiers & (cmdKey | shiftKey | optionKey | controlKey)) return 0;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    RGBColor* table = app->GetPointerToTablesColorPalette();
    long chosen = 0;
    Point corner = {bounds.bottom, bounds.left};
    // The selector's picture shows the window's colour: it is drawn again in the one picked.
    if (worksheetmouse::PickColour(corner, table, colourNumber, &chosen) && table)
        ChangeTableWindowsColorID(static_cast<int>(std::clamp<long>(chosen, 0, 255)));
    // A hosted window reports to the window that owns its node, a free-standing one to the
    // application. Both, and the palette update below, also happen after a picker closed without a
    // choice.
    if (hosted && ownerWindow) ownerWindow->TheColorForThisNodeHasChanged(ownerNode, colourNumber);
    else if (!hosted) app->MessageFromSourceToUser(kSourceDisplayAttributesChanged, this, nullptr);
    HandleVariableListPaletteAfterDatabaseChange(kSourceDisplayAttributesChanged);
    return 1;
}

void BXTableWindow::HandleClickedInMarkerPalette(Point where, ControlRef control, EventRecord&)
{
    Rect bounds;
    if (!IsWindowActive() || !control || !PtInRect(where, GetControlBounds(control, &bounds))) return;
    long chosen = 0;
    Point corner = {bounds.bottom, bounds.left};
    // Unlike the colour selector, a cancelled or unchanged choice ends here, so nobody is
    // notified.
    if (!worksheetmouse::PickMarker(corner, markerNumber, &chosen) || chosen == markerNumber) return;
    ChangeTableWindowsMarkerID(static_cast<int>(chosen));
    if (hosted && ownerWindow) ownerWindow->TheMarkerForThisNodeHasChanged(ownerNode, markerNumber);
    else if (!hosted)
        if (GlobalApplicationClass* app = TheGlobalApplicationClass)
            app->MessageFromSourceToUser(kSourceDisplayAttributesChanged, this, nullptr);
    HandleVariableListPaletteAfterDatabaseChange(kSourceDisplayAttributesChanged);
}

int BXTableWindow::HandleClickedInLineOrFillColorForVariable()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return 0;
    // There is no control to test the click against: the picker opens at the mouse. 1 is returned
    // only if the colour number really changed, so a caller can skip any update on 0.
    RGBColor* table = app->GetPointerToTablesColorPalette();
    Point mouse;
    GetMouse(&mouse);
    long chosen = 0;
    if (!worksheetmouse::PickColour(mouse, table, fillColourNumber, &chosen) || !table) return 0;
    if (chosen == fillColourNumber) return 0;
    fillColourNumber = static_cast<int32_t>(chosen);
    lineOrFillColour = table[std::clamp<long>(chosen, 0, 255)];
    return 1;
}

// ---- mouse moves -------------------------------------------------------------------------------------

void BXTableWindow::MouseMoved(EventRecord& event)
{
    // The tests below run from the most specific target to the plain sheet, and the first match
    // decides the cursor. cursorSetFlag records that a target has set it, so that the arrow is
    // restored once on leaving.
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (regionRelocateFlag && app) app->RelocateMouseMoveRegion(event.where);
    PortScope port(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    long column = -1;
    int direction = 0;
    // Over text: the in-cell editor's field, in its own window or as the focused control.
    ControlRef focus = nullptr;
    if (GetWindowPtr()) GetKeyboardFocus(GetWindowPtr(), &focus);
    bool overText = false;
    // With no focused control the editor may be in its own window, which is asked in global
    // coordinates; a focused edit control is tested in local ones.
    if (!focus && pseudoControlWindow) {
        Point global = event.where;
        overText = static_cast<BasePseudoControlWindow*>(pseudoControlWindow)->IsMouseIntextControlfromGlobal(&global);
    } else if (focus && focus == editControl && editorKind == 1) {
        Rect r;
        overText = PtInRect(local, GetControlBounds(editControl, &r));
    }
    // The palette over the window keeps the arrow its hover check set.
    if (variableListPalette && variableListPalette->IsMouseHoveringOverVariableListPalettePallette()) {
        cursorSetFlag = 1;
        return;
    }
    if (overText) {
        SetThemeCursor(kThemeIBeamCursor);
        cursorSetFlag = 1;
        return;
    }
    if (AtColumnWidthAdjustPos(local, &column, &direction)) {
        // Direction 0 means the column can only shrink, as at its maximum width, and 1 that it can
        // only grow, as at its minimum; any other value allows both.
        SetThemeCursor(direction == 0   ? kThemeResizeLeftCursor
                       : direction == 1 ? kThemeResizeRightCursor
                                        : kThemeResizeLeftRightCursor);
        cursorSetFlag = 1;
        return;
    }
    // There is no return here, unlike the cases above: the selection buttons have help tags of
    // their own, which are handled at the end.
    if (InObjectSelectionButtons(local) || InVariableSelectionButtons(local)) {
        SetThemeCursor(kThemePointingHandCursor);
        cursorSetFlag = 1;
    } else {
        Rect cell;
        CFStringRef text = nullptr;
        if (CreateFullTextOfPartlyHiddenTextIfRequired(&local, &cell, &text)) {
            SetThemeCursor(kThemeArrowCursor);
            cursorSetFlag = 1;
            if (hiddenTextPending && hiddenTextShown) {
                // A tag already shown tolerates small movements: it is hidden once the mouse is
                // more than 8 pixels from the point where it was started, in either direction.
                if (std::abs(local.h - hiddenTextPoint.h) > 8 || std::abs(local.v - hiddenTextPoint.v) > 8) {
                    HideTheHelpTag();
                    hiddenTextPending = 0;
                    hiddenTextShown = 0;
                }
            } else if (hiddenTextPending && std::abs(local.h - hiddenTextPoint.h) <= 2 &&
                       std::abs(local.v - hiddenTextPoint.v) <= 2) {
            } else {
                // Starts the wait for a new tag, with the time and point of this move. While a tag
                // is pending, moves of up to 2 pixels skip this, so from h = 100 a move to 102
                // keeps the old ticks and one to 103 restarts them. hiddenText takes over the new
                // string, so the old one is released and text is cleared.
                if (hiddenText) CFRelease(hiddenText);
                hiddenText = text;
                text = nullptr;
                hiddenTextRect = cell;
                hiddenTextPoint = local;
                hiddenTextTicks = TickCount();
                hiddenTextPending = 1;
            }
            // Releases the string in the cases that did not hand it to hiddenText.
            if (text) CFRelease(text);
            return;
        }
        if (hiddenTextShown) {
            HideTheHelpTag();
            hiddenTextShown = 0;
            hiddenTextPending = 0;
        }
        // Runs once after a special cursor, not on each move over plain cells. regionRelocateFlag
        // then makes later moves relocate the region at the top of this method.
        if (cursorSetFlag) {
            SetThemeCursor(kThemeArrowCursor);
            cursorSetFlag = 0;
            if (app) app->RelocateMouseMoveRegion(event.where);
            regionRelocateFlag = 1;
        }
    }
    SetupCurrentVariablePopupAndVarPropertyButtonHotRects(local);
    HandleMouseMovedHelpTagsForWindow(local);
}

void BXTableWindow::SetupCurrentVariablePopupAndVarPropertyButtonHotRects(Point where)
{
    // One pair of list places serves all the pop-ups, so the rectangles are set again for each
    // mouse position.
    if (!helpTagRectangles) return;
    Rect popupRect = {0, 0, 0, 0}, buttonRect = {0, 0, 0, 0};
    bool popupFound = false, buttonFound = false;
    for (unsigned short k = 0; variablePopups && k < popupCount; ++k) {
        if (!variablePopups[k]) continue;
        Rect r;
        GetControlBounds(variablePopups[k], &r);
        const int centre = (r.left + r.right) / 2;
        // The button is 20 wide and centred over its pop-up, in the strip above kPopupTop: a
        // pop-up from 100 to 160 gives centre 130 and a button from 120 to 140.
        Rect button = {2, static_cast<int16_t>(centre - 10), 11, static_cast<int16_t>(centre + 10)};
        // Rectangles are overwritten until one contains the mouse and are then kept. If none does,
        // those of the last pop-up remain; without pop-ups both stay empty.
        if (!popupFound) popupRect = r;
        if (!buttonFound) buttonRect = button;
        popupFound = popupFound || PtInRect(where, &r);
        buttonFound = buttonFound || PtInRect(where, &button);
    }
    // GetItem gives a pointer to the stored rectangle, so the assignment changes the list in
    // place.
    if (Rect* r = helpTagRectangles->GetItem(kPopupTagRectangle)) *r = popupRect;
    if (Rect* r = helpTagRectangles->GetItem(kPropertyButtonTagRectangle)) *r = buttonRect;
}

void BXTableWindow::ResizeTheRowAndColumnSelectionHotRects()
{
    if (!helpTagRectangles || !windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    for (int n = kFirstRowSelectionTagRectangle; n <= kLastRowSelectionTagRectangle; ++n) {
        Rect* r = helpTagRectangles->GetItem(n);
        if (!r) return;
        // Leaves the same 15 pixels at the edge as the content rectangle: a port 641 high gives a
        // bottom of 626, and one 983 wide a right edge of 968 for the column band.
        r->bottom = static_cast<int16_t>(port.bottom - 15);
    }
    if (Rect* r = helpTagRectangles->GetItem(kColumnSelectionTagRectangle))
        r->right = static_cast<int16_t>(port.right - 15);
}
