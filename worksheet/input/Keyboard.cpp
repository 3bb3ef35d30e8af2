// What the worksheet window does with keys: the arrow keys, Return and Tab move the
// single-cell selection (or scroll when nothing is selected), Escape and Delete clear,
// typing on one selected cell starts an in-cell edit, and inside an open editor the same
// keys commit and move on by simulated clicks. Also the window's idle work: the delayed
// paste, the caret, the scroll after a horizontal wheel step and the help tag over a
// truncated cell.
//
// A key reaches the window once: through the text-input handler when the platform
// delivers a text-input event, otherwise through HandleKeyDown.
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/PseudoControlWindow.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/StringUtilities.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

namespace {

// Where a Return or Tab method moves: 0 down, 1 left, 2 right, 3 up; shift reverses it.
enum MoveDirection { kMoveDown = 0, kMoveLeft = 1, kMoveRight = 2, kMoveUp = 3 };

MoveDirection MethodDirection(uint8_t method, bool shift)
{
    static const MoveDirection plain[4] = {kMoveDown, kMoveLeft, kMoveRight, kMoveUp};
    static const MoveDirection reversed[4] = {kMoveUp, kMoveRight, kMoveLeft, kMoveDown};
    return (shift ? reversed : plain)[method & 3];
}

uint32_t ArrowKeyFor(MoveDirection direction)
{
    switch (direction) {
    case kMoveDown: return kVK_DownArrow;
    case kMoveLeft: return kVK_LeftArrow;
    case kMoveRight: return kVK_RightArrow;
    default: return kVK_UpArrow;
    }
}

bool IsTableNavigationKey(unsigned long keyCode)
{
    switch (keyCode) {
    case kVK_Return: case kVK_ANSI_KeypadEnter: case kVK_Tab: case kVK_Delete: case kVK_Escape:
    case kVK_Help: case kVK_Home: case kVK_PageUp: case kVK_End: case kVK_PageDown:
    case kVK_LeftArrow: case kVK_RightArrow: case kVK_DownArrow: case kVK_UpArrow:
        return true;
    default:
        return false;
    }
}

EventRef KeyboardEventOf(EventRef event)
{
    EventRef raw = nullptr;
    if (!event || GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof raw,
                                    nullptr, &raw) != noErr)
        return nullptr;
    return raw;
}

uint32_t ModifiersOf(EventRef event)
{
    uint32_t modifiers = 0;
    EventRef raw = KeyboardEventOf(event);
    if (raw && GetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr,
                                 &modifiers) == noErr)
        return modifiers;
    return GetCurrentKeyModifiers();
}

// The UTF-16 text of a text-input event, at most 2048 bytes; empty on failure.
std::u16string TypedText(EventRef event)
{
    size_t size = 0;
    if (!event || GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) !=
                      noErr)
        return {};
    size = std::min<size_t>(size, 2048) & ~size_t{1};
    std::u16string text(size / 2, u'\0');
    if (size == 0 || GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr,
                                       text.data()) != noErr)
        return {};
    return text;
}

bool IsOneCell(const longRect& s, bool hasRanges)
{
    return !hasRanges && s.left != -1 && s.top == s.bottom && s.left == s.right;
}

// The one selected cell when it lies beyond the data, for the redraw to paint it white;
// otherwise none.
longRect LoneCellBeyondTheData(BXTableWindow& window, const longRect& s, bool hasRanges)
{
    long objects = 0, variables = 0;
    window.GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    if (IsOneCell(s, hasRanges) && (s.left > variables || s.top > objects)) return s;
    return {-1, -1, -1, -1};
}

// Types UTF-16 text into an edit field a character at a time, as its own keys would.
void TypeIntoField(ControlRef field, const char16_t* units, size_t count, EventModifiers modifiers)
{
    for (size_t i = 0; i < count && field; ++i) {
        const char16_t unit = units[i];
        SInt16 charCode = 0;
        if (unit < 128 || unit >= 256) {
            charCode = static_cast<SInt16>(unit);
        } else {
            // Below 256 the field reads a Mac Roman byte.
            std::string utf8, roman;
            UTF16ToUTF8(std::u16string(1, unit), &utf8);
            if (!UTF8ToMacRoman(utf8, &roman) || roman.size() != 1) continue;
            charCode = static_cast<SInt16>(static_cast<unsigned char>(roman[0]));
        }
        if (charCode < 32) continue;
        HandleControlKey(field, 0, charCode, modifiers);
    }
}

Point PointAt(int v, int h)
{
    Point p;
    p.v = static_cast<short>(v);
    p.h = static_cast<short>(h);
    return p;
}

} // namespace

// ---- the entries ----------------------------------------------------------------------------

OSStatus BXTableWindow::HandleNewKeyPressedBase(EventHandlerCallRef callRef, EventRef event)
{
    uint32_t modifiers = ModifiersOf(event);
    // Command keys belong to the menus.
    if (modifiers & cmdKey) return eventNotHandledErr;
    EventRef raw = KeyboardEventOf(event);
    uint32_t keyCode = 0;
    if (!raw || GetEventParameter(raw, kEventParamKeyCode, typeUInt32, nullptr, sizeof keyCode, nullptr, &keyCode) !=
                    noErr)
        return eventNotHandledErr;
    EventRecord record = {};
    record.what = keyDown;
    record.modifiers = static_cast<EventModifiers>(modifiers);
    if (IsTableNavigationKey(keyCode)) {
        if (keyCode == kVK_Help) {
            if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
            return noErr;
        }
        record.message = (static_cast<uintptr_t>(keyCode) << 8) | 1;
        HandleKeyDownEngine(record, callRef, event, keyCode, nullptr, 0);
    } else {
        std::u16string text = TypedText(event);
        if (text.empty()) return eventNotHandledErr;
        record.message = 1;
        HandleKeyDownEngine(record, callRef, event, 0, reinterpret_cast<unsigned char*>(text.data()),
                            static_cast<long>(text.size() * 2));
    }
    HandleTheTextMenuSettings(1);
    return noErr;
}

void BXTableWindow::HandleKeyDown(EventRecord& event)
{
    unsigned long keyCode = (event.message & keyCodeMask) >> 8;
    EventRecord record = event;
    if ((record.message & charCodeMask) == kEnterCharCode) record.message = (record.message & ~charCodeMask) | 13;
    // A character beyond ASCII has no character code an edit can start from (a Mac Roman
    // byte, or "?" for one Mac Roman lacks): typing "é" on a cell opened its editor without
    // it. Its own text goes on as typed text, as from the text-input handler.
    std::u16string typed;
    if (static_cast<unsigned char>(event.text[0]) >= 0x80 && !IsTableNavigationKey(keyCode) &&
        !UTF8ToUTF16(std::string_view(event.text, strnlen(event.text, sizeof event.text)), &typed))
        typed.clear();
    if (!typed.empty()) {
        record.message = 1;
        HandleKeyDownEngine(record, nullptr, nullptr, 0, reinterpret_cast<unsigned char*>(typed.data()),
                            static_cast<long>(typed.size() * 2));
    } else {
        HandleKeyDownEngine(record, nullptr, nullptr, keyCode, nullptr, 0);
    }
    HandleTheTextMenuSettings(1);
}

// ---- the engine -----------------------------------------------------------------------------

int BXTableWindow::HandleKeyDownEngine(EventRecord& record, EventHandlerCallRef, EventRef event,
                                       unsigned long keyCode, unsigned char* text, long textBytes)
{
    WindowRef front = FrontNonFloatingWindow();
    // The first key typed on a cell opens the editor, for most kinds in a window of its own,
    // and the keys typed right after it can arrive here before that window has the keyboard
    // (a quick typist, a busy machine). They are the editor's all the same: dropped, a
    // number's decimal point went missing and "6.25" was stored as 625.
    if (pseudoControlWindow && text && textBytes > 0 && !IsTableNavigationKey(keyCode) &&
        (!front || front == GetWindowPtr() || front == pseudoControlWindow->GetWindowPtr())) {
        const uint32_t typing = event ? GetCurrentKeyModifiers() : record.modifiers;
        TypeIntoField(static_cast<BasePseudoControlWindow*>(pseudoControlWindow)->GetControlRef(),
                      reinterpret_cast<const char16_t*>(text), static_cast<size_t>(textBytes) / 2,
                      static_cast<EventModifiers>(typing));
        return 1;
    }
    if ((front && front != GetWindowPtr()) || GetTheNavigationDialogRef()) {
        SendCharMessage("Key for a worksheet window that is not in front");
        return 0;
    }
    uint32_t modifiers = event ? GetCurrentKeyModifiers() : record.modifiers;
    const int shift = (modifiers & shiftKey) ? 1 : 0;
    const int option = (modifiers & optionKey) ? 1 : 0;
    const int command = (modifiers & cmdKey) ? 1 : 0;
    const int control = (modifiers & controlKey) ? 1 : 0;
    const int character = static_cast<int>(record.message & charCodeMask);
    PortScope port(windowPort);

    ControlRef focus = nullptr;
    if (GetWindowPtr()) GetKeyboardFocus(GetWindowPtr(), &focus);
    if (focus && (focus == editControl || pseudoControlWindow)) {
        // The editor has the focus: Escape cancels, navigation keys commit and move on, the
        // rest is typed into the editor (number columns take only what a number can hold).
        if (keyCode == kVK_Escape) {
            DoTheRequiredActionOnTextControl(kWSEditControlCancel);
            return 1;
        }
        if (editorKind == 2 || editorKind == 3) {
            if (keyCode == kVK_Return || keyCode == kVK_ANSI_KeypadEnter || keyCode == kVK_Tab)
                NewHandleKeyDownForNavigationKeysAndCREnter(focus, nullptr, nullptr, keyCode);
            else
                HandleControlKey(focus, static_cast<SInt16>(keyCode), static_cast<SInt16>(character),
                                 static_cast<EventModifiers>(modifiers));
            return 1;
        }
        if (IsTableNavigationKey(keyCode) && keyCode != kVK_Delete && keyCode != kVK_Help && keyCode != kVK_Home &&
            keyCode != kVK_End && keyCode != kVK_PageUp && keyCode != kVK_PageDown) {
            NewHandleKeyDownForNavigationKeysAndCREnter(focus, nullptr, nullptr, keyCode);
            return 1;
        }
        if (character == kHomeCharCode || character == kEndCharCode || character == kHelpCharCode ||
            character == kPageUpCharCode || character == 12) {
            SysBeep(10);
            return 1;
        }
        if (editCellKind == 2 && character >= 32) {
            int type = GetVariableMenuIntTypeNum(editedVariable);
            const char* allowed = type == kMenuNumber ? "0123456789+-Ee.,"
                : type == kMenuAzimuth                ? "0123456789+-Ee.,NnSsWw"
                                                      : nullptr;
            if (allowed && !std::strchr(allowed, character)) return 1;
        }
        HandleControlKey(focus, static_cast<SInt16>(keyCode), static_cast<SInt16>(character),
                         static_cast<EventModifiers>(modifiers));
        return 1;
    }

    // Moving: with a selection the single selected cell moves; without one the view scrolls.
    auto move = [&](MoveDirection direction) {
        if (AreThereAnySelections()) {
            ChangeToSingleCellSelectionFromArrowKeyAndInvalidateDrawingArea(ArrowKeyFor(direction));
            return;
        }
        switch (direction) {
        case kMoveDown: ScrollToNewAnchorVaAndOb(anchorObject + 1, anchorVariable); break;
        case kMoveUp: ScrollToNewAnchorVaAndOb(anchorObject - 1, anchorVariable); break;
        case kMoveLeft: ScrollToNewAnchorVaAndOb(anchorObject, anchorVariable - 1); break;
        case kMoveRight: ScrollToNewAnchorVaAndOb(anchorObject, anchorVariable + 1); break;
        }
    };
    switch (keyCode) {
    case kVK_Return:
    case kVK_ANSI_KeypadEnter:
        move(MethodDirection(returnKeyMethod, shift));
        return 1;
    case kVK_Tab:
        move(MethodDirection(tabKeyMethod, shift));
        return 1;
    case kVK_Delete:
        DoClearCommand();
        return 1;
    case kVK_Escape:
        if (AreThereAnySelections()) {
            SetCellSelection(-1, -1, -1, -1);
            InvalidateDrawingArea();
        }
        return 1;
    // The navigation keys page as their menu commands do, with the same limits.
    case kVK_Home:
        DoHomeCommand();
        return 1;
    case kVK_PageUp:
        DoPageUpCommand();
        return 1;
    case kVK_PageDown:
        DoPageDownCommand();
        return 1;
    case kVK_End:
        DoEndCommand();
        return 1;
    case kVK_LeftArrow: move(kMoveLeft); return 1;
    case kVK_RightArrow: move(kMoveRight); return 1;
    case kVK_UpArrow: move(kMoveUp); return 1;
    case kVK_DownArrow: move(kMoveDown); return 1;
    default:
        break;
    }
    // Typing on exactly one selected cell opens the editor there with the typed text.
    if (!IsOneCell(cellSelection, rowRanges || columnRanges)) return 0;
    Rect cell = {0, 0, 0, 0};
    GetCellRectFromContinuousCellSelectionAnchor(&cell);
    editedCellRect = cell;
    Point where = PointAt((cell.top + cell.bottom) / 2, cell.left + 4);
    HandleClickInTableWindowContentRect(&where, shift, option, command, control, character, textBytes, text);
    return 1;
}

// ---- the arrow move -------------------------------------------------------------------------

void BXTableWindow::ChangeToSingleCellSelectionFromArrowKeyAndInvalidateDrawingArea(long keyCode)
{
    targetCell = LoneCellBeyondTheData(*this, cellSelection, rowRanges || columnRanges);
    longRect covered;
    FillInRectCoveringAllSelections(&covered);
    SetSelectionToCellSelectionAtCurrentAnchor();
    longRect anchorCell = cellSelection;
    cellSelection = {-1, -1, -1, -1};
    DrawTheDirtyRect(&covered);
    cellSelection = anchorCell;

    long r = anchorCell.top;
    long c = anchorCell.left;
    switch (keyCode) {
    case kVK_LeftArrow:
        if (!(c <= 0 || (c == 1 && r == 0))) --c;
        break;
    case kVK_RightArrow: ++c; break;
    case kVK_UpArrow:
        if (!(r <= 0 || (r == 1 && c == 0))) --r;
        break;
    case kVK_DownArrow: ++r; break;
    default: break;
    }
    SetCellSelection(r, r, c, c);

    // The view follows by whole columns and rows, only as far as needed.
    bool scrolled = false;
    auto followColumn = [&]() {
        long anchor = anchorVariable;
        if (anchorVariable > 0 && c < anchorVariable + 1)
            anchor = c - 1;
        else if (c > lastVisibleVariable + 1)
            anchor = anchorVariable + (c - lastVisibleVariable - 1);
        if (anchor != anchorVariable) {
            ScrollToNewAnchorVaAndOb(anchorObject, std::max<long>(anchor, 0));
            scrolled = true;
        }
    };
    auto followRow = [&]() {
        long anchor = anchorObject;
        if (anchorObject > 0 && r < anchorObject + 1)
            anchor = r - 1;
        else if (r > lastVisibleObject + 1)
            anchor = anchorObject + (r - lastVisibleObject - 1);
        if (anchor != anchorObject) {
            ScrollToNewAnchorVaAndOb(std::max<long>(anchor, 0), anchorVariable);
            scrolled = true;
        }
    };
    if (keyCode == kVK_LeftArrow || keyCode == kVK_RightArrow) {
        followColumn();
        followRow();
    } else {
        followRow();
        followColumn();
    }
    if (!scrolled) {
        longRect cell = cellSelection;
        DrawTheDirtyRect(&cell);
    }
    targetCell = {-1, -1, -1, -1};
}

void BXTableWindow::SetCellSelectionImediateAction(long row, long column)
{
    if (AreThereAnySelections()) {
        targetCell = LoneCellBeyondTheData(*this, cellSelection, rowRanges || columnRanges);
        longRect covered;
        FillInRectCoveringAllSelections(&covered);
        ClearAllSelections();
        DrawTheDirtyRect(&covered);
        targetCell = {-1, -1, -1, -1};
    }
    SetCellSelection(row, row, column, column);
    longRect cell = cellSelection;
    DrawTheDirtyRect(&cell);
}

// ---- keys inside the open editor ------------------------------------------------------------

OSStatus BXTableWindow::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                                    EventRef event, unsigned long keyCode)
{
    // A null event is the classic path: keys that do not move go to the control itself.
    const bool carbon = event != nullptr;
    auto passOn = [&]() -> OSStatus {
        if (carbon) return CallNextEventHandler(callRef, event);
        HandleControlKey(control, static_cast<SInt16>(keyCode), 0, static_cast<EventModifiers>(GetCurrentKeyModifiers()));
        return noErr;
    };
    const bool ours = control && (control == editControl || pseudoControlWindow);
    uint32_t modifiers = carbon ? ModifiersOf(event) : GetCurrentKeyModifiers();
    const bool shift = (modifiers & shiftKey) != 0;

    switch (keyCode) {
    case kVK_Escape:
        if (ours) DoTheRequiredActionOnTextControl(kWSEditControlCancel);
        return noErr;
    case kVK_Help:
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
        return noErr;
    case kVK_Home:
    case kVK_PageUp:
    case kVK_End:
    case kVK_PageDown:
        DoTheRequiredActionOnTextControl(kWSEditControlAccept);
        if (keyCode == kVK_Home) DoHomeCommand();
        if (keyCode == kVK_PageUp) DoPageUpCommand();
        if (keyCode == kVK_End) DoEndCommand();
        if (keyCode == kVK_PageDown) DoPageDownCommand();
        return noErr;
    default:
        break;
    }
    bool moves = keyCode == kVK_UpArrow || keyCode == kVK_DownArrow || keyCode == kVK_LeftArrow ||
                 keyCode == kVK_RightArrow || keyCode == kVK_Return || keyCode == kVK_ANSI_KeypadEnter ||
                 keyCode == kVK_Tab;
    if (!moves) return passOn();
    // A clock editor (a date or a time) moves at Return, Enter and Tab, by their methods; its
    // other keys are the clock's own. Its one field has no parts for Tab to move between, so
    // a Tab that stayed there left the clock open and the next cell's text was typed into it.
    const bool clockMoves = (editorKind == 2 || editorKind == 3) &&
                            (keyCode == kVK_Return || keyCode == kVK_ANSI_KeypadEnter || keyCode == kVK_Tab);
    if (!ours || (editorKind != 1 && !clockMoves)) return noErr;

    // The plain editor's arrows move only from the start or the end of its text.
    short start = 0, end = 0;
    long textEnd = 0;
    if (editorKind == 1) {
        char textBuffer[2048] = {};
        if (GetEditTextCharTextFromCOrP(textBuffer, 2046) != noErr) return noErr;
        GetEditTextSelectionFromCOrP(&start, &end);
        textEnd = carbon ? GetUTF8NumSelectableChars(textBuffer) : static_cast<long>(std::strlen(textBuffer));
    }

    MoveDirection direction = kMoveDown;
    bool byMethod = false;
    switch (keyCode) {
    case kVK_UpArrow:
        if (start > 0) return passOn();
        direction = kMoveUp;
        break;
    case kVK_DownArrow:
        if (end != textEnd) return passOn();
        direction = kMoveDown;
        break;
    case kVK_LeftArrow:
        if (start > 0) return passOn();
        direction = kMoveLeft;
        break;
    case kVK_RightArrow:
        if (end != textEnd) return passOn();
        direction = kMoveRight;
        break;
    case kVK_Tab:
        direction = MethodDirection(tabKeyMethod, shift);
        byMethod = true;
        break;
    default:   // Return and Enter
        direction = MethodDirection(returnKeyMethod, shift);
        byMethod = true;
        break;
    }
    const bool returnKey = keyCode == kVK_Return || keyCode == kVK_ANSI_KeypadEnter;
    // Tab and the arrows open the editor in the target cell; Return only selects it. The
    // classic path keeps the real modifiers.
    const bool forceCommand = carbon && !returnKey;
    if (byMethod && TheGlobalApplicationClass) TheGlobalApplicationClass->Mousewentup(0);

    const Rect e = editedCellRect;
    const int centreV = (e.top + e.bottom) / 2;
    const int rowStep = editedObject < 0 ? variableNameRowHeight : rowHeight;
    const int width = editedVariable < 0 ? objectNameColumnWidth : ColumnWidth(editedVariable);
    auto click = [&](Point where) {
        HandleClickInTableWindowContentRect(&where, shift ? 1 : 0, (modifiers & optionKey) ? 1 : 0,
                                            forceCommand || (modifiers & cmdKey) ? 1 : 0,
                                            (modifiers & controlKey) ? 1 : 0, 0, 0, nullptr);
    };
    auto commitAndScroll = [&](long objectAnchor, long variableAnchor) {
        DoTheRequiredActionOnTextControl(kWSEditControlAcceptNoMove);
        ScrollToNewAnchorVaAndOb(objectAnchor, variableAnchor);
    };
    switch (direction) {
    case kMoveUp:
        if (editedObject < 0) return noErr;
        if (editedObject == anchorObject && editedObject != 0) {
            commitAndScroll(anchorObject - 1, anchorVariable);
            click(PointAt(centreV, e.left + 4));
        } else {
            click(PointAt(centreV - rowStep, e.left + 4));
        }
        break;
    case kMoveDown:
        if (editedObject < lastVisibleObject) {
            click(PointAt(centreV + rowStep, e.left + 4));
        } else {
            commitAndScroll(anchorObject + 1, anchorVariable);
            click(PointAt(centreV, e.left + 4));
        }
        break;
    case kMoveLeft:
        if (editedVariable < 0 && byMethod) return noErr;
        if (editedVariable < 0) return noErr;
        if (editedVariable == anchorVariable && editedVariable != 0) {
            commitAndScroll(anchorObject, anchorVariable - 1);
            click(PointAt(centreV, e.left + 4));
        } else {
            click(PointAt(centreV, e.left - ColumnWidth(editedVariable - 1) + 4));
        }
        break;
    case kMoveRight:
        if (editedVariable < lastVisibleVariable) {
            click(PointAt(centreV, byMethod ? e.left + width + 4 : e.right + 4));
        } else {
            commitAndScroll(anchorObject, anchorVariable + 1);
            click(PointAt(centreV, e.left + 4));
        }
        break;
    }
    return noErr;
}

OSStatus BXTableWindow::NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(ControlRef control,
                                                                              EventHandlerCallRef callRef,
                                                                              EventRef event, unsigned long keyCode)
{
    OSStatus result = NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    HandleTheTextMenuSettings(1);
    return result;
}

// ---- the delayed paste ----------------------------------------------------------------------

int BXTableWindow::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef, EventHandlerCallRef, EventRef event)
{
    if (!(ModifiersOf(event) & cmdKey)) return 1;
    std::u16string typed = TypedText(event);
    if (typed != u"V" && typed != u"v") return 1;
    ScrapRef scrap = nullptr;
    if (GetCurrentScrap(&scrap) != noErr) return 0;
    Size size = 0;
    OSStatus status = GetScrapFlavorSize(scrap, kScrapFlavorTypeUnicode, &size);
    if (status == noTypeErr) return 1;
    // A long text is surely more than one cell: the worksheet pastes it.
    if (status == noErr && size > 510) {
        delayedPastePending = 1;
        return 0;
    }
    if (status != noErr || size <= 0) return 1;
    std::u16string text(static_cast<size_t>(size) / 2, u'\0');
    Size read = size & ~Size{1};
    if (read <= 0 || GetScrapFlavorData(scrap, kScrapFlavorTypeUnicode, &read, text.data()) != noErr) return 1;
    text.resize(static_cast<size_t>(read) / 2);
    // A tab before the last unit means several cells.
    for (size_t k = 0; k + 1 < text.size(); ++k) {
        if (text[k] == u'\t') {
            delayedPastePending = 1;
            return 0;
        }
    }
    return 1;
}

void BXTableWindow::TryToPerformDedlayedPaste()
{
    delayedPastePending = 0;
    DoTheRequiredActionOnTextControl(kWSEditControlAccept);
    if (editCellKind != -1)
        SetCellSelection(static_cast<long>(editedObject) + 1, static_cast<long>(editedObject) + 1,
                         static_cast<long>(editedVariable) + 1, static_cast<long>(editedVariable) + 1);
    DoPasteCommand();
}

// ---- idle -----------------------------------------------------------------------------------

void BXTableWindow::Idle()
{
    if (delayedPastePending) {
        TryToPerformDedlayedPaste();
        return;
    }
    if (GetWindowPtr() && HaveYouGotAnyControlsWithKeyboardFocus()) IdleControls(GetWindowPtr());
    if (horizontalWheelTick != 0) {
        if (horizontalScrollBar) {
            long value = GetControl32BitValue(horizontalScrollBar);
            ScrollToNewAnchorVaAndOb(anchorObject, value - 1);
            SetControl32BitValue(horizontalScrollBar, static_cast<SInt32>(anchorVariable) + 1);
        }
        SetResizeIsRequiredAfterScroll();
        horizontalWheelTick = 0;
    }
    // The whole text of a truncated cell shows as a tag once the mouse rests over it.
    if (!hiddenTextPending || !hiddenText) {
        HandleHelpTagsOnIdle();
        return;
    }
    PortScope port(windowPort);
    Point mouse;
    GetMouse(&mouse);
    if (std::abs(mouse.h - hiddenTextPoint.h) <= 2 && std::abs(mouse.v - hiddenTextPoint.v) <= 2) {
        if (TickCount() - hiddenTextTicks > 20) {
            if (hiddenTextShown) HideTheHelpTag();
            // Tags are placed by global coordinates; the cell's rectangle is the window's own.
            Rect hot = hiddenTextRect;
            LocalToGlobalRect(&hot);
            DisplayTheCFStringTag(hiddenText, &hot);
            CFRelease(hiddenText);
            hiddenText = nullptr;
            hiddenTextShown = 1;
            hiddenTextPending = 0;
        }
        return;
    }
    hiddenTextPending = 0;
    Rect cell;
    if (CreateFullTextOfPartlyHiddenTextIfRequired(&mouse, &cell, &hiddenText)) {
        hiddenTextRect = cell;
        hiddenTextPoint = mouse;
        hiddenTextTicks = TickCount();
        hiddenTextPending = 1;
    }
}
