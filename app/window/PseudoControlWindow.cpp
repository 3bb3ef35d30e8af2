// The edit field laid over a spot of a parent window: construction and the window group,
// fitting the window to the text, the Edit commands and the inline style markup.
#include "app/window/PseudoControlWindow.h"

#include "app/application/ApplicationTextMenu.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/NavigationKeys.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/WindowBases.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "graphics/port/GraphicsPort.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The field's heights and the margin of the window around it.
constexpr int kSmallFieldHeight = 13;
constexpr int kNormalFieldHeight = 16;
constexpr int kSmallFormLimit = 20;   // spots up to this height get the small field
constexpr int kMargin = 6;
// An explicit font grows the field by this much at a time.
constexpr int kExplicitFontGrowth = 24;
// A paste keeps at most this much of the clipboard's text.
constexpr size_t kPasteLimit = 254;

// The four attributes a group must have for the field to share it with its parent.
constexpr WindowGroupAttributes kSharedGroupAttributes = kWindowGroupAttrMoveTogether |
                                                         kWindowGroupAttrLayerTogether |
                                                         kWindowGroupAttrSharedActivation |
                                                         kWindowGroupAttrHideOnCollapse;

OSStatus PseudoControlWindowCallback(EventHandlerCallRef, EventRef event, void* userData)
{
    auto* window = static_cast<BasePseudoControlWindow*>(userData);
    return window ? window->RespondToPseudoControlWindowEvent(event) : eventNotHandledErr;
}

// The QuickDraw face of a style code; plain for codes outside 1 to 7.
int16_t QuickDrawFaceOfStyle(BXFontStyle style)
{
    switch (style) {
    case kBXItalic: return italic;
    case kBXBold: return bold;
    case kBXUnderline: return underline;
    case kBXBoldItalic: return bold | italic;
    case kBXItalicUnderline: return italic | underline;
    case kBXBoldItalicUnderline: return bold | italic | underline;
    case kBXBoldUnderline: return bold | underline;
    default: return normal;
    }
}

// The smallest width reached from `width` by steps of `step` that exceeds the text's
// width by more than 4 pixels; the width itself while the text still fits.
int32_t GrownWidth(int32_t width, int32_t step, int32_t textWidth)
{
    if (textWidth + 4 < width || step <= 0) return width;
    while (width <= textWidth + 4) width += step;
    return width;
}

} // namespace

BasePseudoControlWindow::BasePseudoControlWindow(BaseWindow* parent, Rect* area, WhatControlToCreate kind,
                                                 short fontNumber, BXFontStyle style, int size)
    : parentWindow(parent), font(fontNumber), fontStyle(style), fontSize(size)
{
    const int smallForm = area && area->bottom - area->top <= kSmallFormLimit;
    const int fieldHeight = smallForm ? kSmallFieldHeight : kNormalFieldHeight;
    Rect content = {0, 0, 0, 0};
    if (area)
        content = {area->top - kMargin, area->left - kMargin, area->top + fieldHeight + kMargin,
                   area->right + kMargin};
    WindowRef window = nullptr;
    if (CreateNewWindow(kSimpleWindowClass, kWindowCompositingAttribute | kWindowStandardHandlerAttribute,
                        area ? &content : nullptr, &window) != noErr ||
        !window) {
        // The parent then edits nothing; the program goes on.
        ReportTheMissingWindow("BasePseudoControlWindow Constructor failed");
        return;
    }
    platformWindow = window;
    windowPort = GetWindowPort(window);
    SetWindowType(kWindowTypePseudoControl);
    AdoptTheWindow(window, this);

    static const EventTypeSpec kEvents[] = {{kEventClassWindow, kEventWindowActivated},
                                            {kEventClassWindow, kEventWindowShown},
                                            {kEventClassWindow, kEventWindowClose}};
    eventHandlerProc = NewEventHandlerUPP(PseudoControlWindowCallback);
    if (!eventHandlerProc || InstallWindowEventHandler(window, eventHandlerProc, 3, kEvents, this, &eventHandler) != noErr)
        SendCharMessage("C@ g4bb");
    BXInstallWindowEventHandler(kBxPseudoControlEvents);

    if (kind == kPseudoEditUnicodeText) MakeTheEditControl(smallForm, area->right - area->left, fieldHeight);

    SetWindowActivationScope(window, kWindowActivationScopeIndependent);
    JoinTheParentsGroup();
    ShowTheWindow();
    SetUserFocusWindow(window);
    if (editControl) {
        ::SetKeyboardFocus(window, editControl, kControlFocusNextPart);
        SetControlVisibility(editControl, true, true);
    }
}

void BasePseudoControlWindow::MakeTheEditControl(int smallForm, int width, int height)
{
    ControlFontStyleRec record = {};
    growthStep = width;
    if (fontSize != 0) {
        themeFont = 0;
        record.flags = kControlUseFontMask | kControlUseFaceMask | kControlUseSizeMask;
        record.font = font;
        // The field shows the text as large as the page shows it, as its width and height
        // are measured: at the page's size alone a text edited on a page looked at at 200 %
        // was typed at half the size it is drawn, in a field sized for the drawn text, with
        // the page's text showing below it.
        const double scaling = parentWindow ? parentWindow->GetImageWellScaling() : 1.0;
        const long shown = std::lround(fontSize * (scaling > 0 ? scaling : 1.0));
        record.size = static_cast<int16_t>(std::clamp<long>(shown, 1, INT16_MAX));
        record.style = QuickDrawFaceOfStyle(fontStyle);
    } else {
        themeFont = smallForm ? kThemeSmallSystemFont : kThemeSystemFont;
        if (TheGlobalApplicationClass) {
            TheApplicationControlFonts()->FillInTheControlFontStyleRecFromThemeFontID(&record, themeFont);
        } else {
            record.flags = kControlUseThemeFontIDMask;
            record.font = themeFont;
        }
    }
    const Rect bounds = {kMargin, kMargin, kMargin + height, kMargin + width};
    CFStringRef empty = CFStringCreateWithCString(nullptr, "", kCFStringEncodingUTF8);
    ControlRef control = nullptr;
    const OSStatus status = CreateEditUnicodeTextControl(platformWindow, &bounds, empty, false, &record, &control);
    if (empty) CFRelease(empty);
    if (status != noErr || !control) {
        SendCharMessage("BasePseudoControlWindow no edit field");
        return;   // the window stays without a field
    }
    editControl = control;
    SetUnicodeEditTextSingleLineOnly(control);
    if (fontSize == 0 && smallForm) MakeControlASmallVersion(control);
    InstallEventHandlersForUnicodeEtcTextInputForControl(control);
}

void BasePseudoControlWindow::JoinTheParentsGroup()
{
    WindowRef parentRef = parentWindow ? parentWindow->GetWindowPtr() : nullptr;
    if (parentRef && !IsValidWindowPtr(parentRef)) parentRef = nullptr;
    WindowGroupRef parentGroup = parentRef ? GetWindowGroup(parentRef) : nullptr;
    WindowGroupAttributes attributes = 0;
    if (parentGroup && GetWindowGroupAttributes(parentGroup, &attributes) == noErr &&
        (attributes & kSharedGroupAttributes) == kSharedGroupAttributes) {
        SetWindowGroup(platformWindow, parentGroup);
        return;
    }
    if (CreateWindowGroup(kSharedGroupAttributes, &ownWindowGroup) != noErr) {
        ownWindowGroup = nullptr;
        return;
    }
    SetWindowGroupParent(ownWindowGroup, GetWindowGroupOfClass(kDocumentWindowClass));
    if (parentRef) SetWindowGroup(parentRef, ownWindowGroup);
    SetWindowGroup(platformWindow, ownWindowGroup);
}

BasePseudoControlWindow::~BasePseudoControlWindow()
{
    if (!platformWindow) return;
    if (ownWindowGroup) {
        ReleaseWindowGroup(ownWindowGroup);
        // The parent goes back among the document windows.
        WindowRef parentRef = parentWindow ? parentWindow->GetWindowPtr() : nullptr;
        if (parentRef && IsValidWindowPtr(parentRef))
            SetWindowGroup(parentRef, GetWindowGroupOfClass(kDocumentWindowClass));
        ownWindowGroup = nullptr;
    }
    if (editControl) DisposeControl(editControl);
    editControl = nullptr;
    if (eventHandler) RemoveEventHandler(eventHandler);
    eventHandler = nullptr;
    if (eventHandlerProc) DisposeEventHandlerUPP(eventHandlerProc);
    eventHandlerProc = nullptr;
    SetWRefCon(platformWindow, 0);
    if (TheGlobalApplicationClass) TheApplicationMenus()->LastDeadWindowReference(platformWindow);
}

// ---- the window's own events

OSStatus BasePseudoControlWindow::RespondToPseudoControlWindowEvent(EventRef event)
{
    if (GetEventClass(event) == kEventClassWindow && GetEventKind(event) == kEventWindowActivated && platformWindow) {
        SetUserFocusWindow(platformWindow);
        AdvanceKeyboardFocus(platformWindow);
    }
    return eventNotHandledErr;
}

// ---- pass-throughs

void BasePseudoControlWindow::Show()
{
    if (editControl) SetControlVisibility(editControl, true, true);
}

void BasePseudoControlWindow::Hide()
{
    if (editControl) SetControlVisibility(editControl, false, true);
}

void BasePseudoControlWindow::ActivateControl()
{
    if (editControl) ::ActivateControl(editControl);
}

void BasePseudoControlWindow::DeactivateControl()
{
    if (editControl) ::DeactivateControl(editControl);
}

void BasePseudoControlWindow::GetYourControlsBounds(Rect* bounds)
{
    if (!bounds) return;
    if (editControl) GetControlBounds(editControl, bounds);
    else *bounds = {0, 0, 0, 0};
}

int BasePseudoControlWindow::GetEditTextCharText(char* text, long capacity)
{
    if (!editControl) return 1;
    return ::GetEditTextCharText(editControl, text, capacity);
}

int BasePseudoControlWindow::GetEditTextSelection(short* start, short* end)
{
    if (!editControl) return 1;
    return ::GetEditTextSelection(editControl, start, end);
}

int BasePseudoControlWindow::SetEditTextSelection(short start, short end)
{
    if (!editControl) return 1;
    return ::SetEditTextSelection(editControl, start, end);
}

int BasePseudoControlWindow::SetEditTextCharText(char* text, unsigned char redraw)
{
    if (!editControl) return 1;
    const OSStatus status = ::SetEditTextCharText(editControl, text ? text : "", redraw);
    KeyAcceptedIntoControl(editControl, nullptr, nullptr);
    return status;
}

int BasePseudoControlWindow::SetKeyboardFocus()
{
    if (!editControl || !platformWindow) return 1;
    SetUserFocusWindow(platformWindow);
    return 0;
}

int BasePseudoControlWindow::IsMouseIntextControlfromGlobal(Point* global)
{
    if (!editControl || !global || !windowPort) return 0;
    Point local = *global;
    {
        const PortScope scope(windowPort);
        GlobalToLocal(&local);
    }
    Rect bounds;
    GetControlBounds(editControl, &bounds);
    return PtInRect(local, &bounds) ? 1 : 0;
}

// ---- keys, clicks and fitting the window to the text

int BasePseudoControlWindow::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                                      EventRef event)
{
    if (control != editControl || !parentWindow) return 1;
    return parentWindow->CanWeLetTheDefaultHandlerHandleThisEvent(control, callRef, event);
}

OSStatus BasePseudoControlWindow::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                              EventHandlerCallRef callRef,
                                                                              EventRef event, unsigned long keyCode)
{
    if (control != editControl || !parentWindow) return 0;
    return parentWindow->NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(control, callRef, event, keyCode);
}

void BasePseudoControlWindow::HandleKeyDown(EventRecord& event)
{
    if (!editControl) return;
    const auto keyCode = static_cast<unsigned long>((event.message & keyCodeMask) >> 8);
    const auto character = static_cast<SInt16>(event.message & charCodeMask);
    if (IsNavigationKey(static_cast<uint32_t>(keyCode))) {
        NewHandleKeyDownForNavigationKeysAndCREnter(editControl, nullptr, nullptr, keyCode);
        return;
    }
    if (character < 32) return;
    HandleControlKey(editControl, static_cast<SInt16>(keyCode), character, event.modifiers);
    KeyAcceptedIntoControl(editControl, nullptr, nullptr);
}

// The menus are adjusted for the front window after each event and before a menu opens.
// The field is that window while it is open, and had them left as its parent last set them:
// a viewer brought back with its field kept the Text menu dimmed, even with a word selected
// to style, and offered Undo and Copy as PDF for the page behind.
void BasePseudoControlWindow::AdjustMenus()
{
    if (!parentWindow) return;
    parentWindow->AdjustMenus();
    parentWindow->HandleTheTextMenuSettings(1);
}

void BasePseudoControlWindow::NewHandleClick(ControlRef)
{
    if (parentWindow) parentWindow->HandleTheTextMenuSettings(1);
}

void BasePseudoControlWindow::KeyAcceptedIntoControl(ControlRef control, EventHandlerCallRef, EventRef)
{
    if (!editControl || control != editControl) return;
    std::string text;
    Rect bounds;
    GetControlBounds(editControl, &bounds);
    const int32_t width = bounds.right - bounds.left;
    if (PlatformGetControlText(editControl, &text)) {
        int32_t textWidth = 0, textHeight = bounds.bottom - bounds.top;
        int32_t step = growthStep;
        if (fontSize != 0) {
            // Measured as the parent draws it: its font, magnified as its page is.
            GraphicsPort measure(0, 0, 1000, 1000);
            measure.SetPortMagnification(parentWindow ? parentWindow->GetImageWellScaling() : 1.0);
            measure.SetFont(font);
            measure.SetFontStyle(fontStyle);
            measure.SetTextSize(fontSize);
            textWidth = measure.GetStringWidth(text.c_str());
            textHeight = measure.GetStringHeight(text.c_str());
            step = kExplicitFontGrowth;
        } else {
            CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
            Point size = {0, 0};
            if (string && GetThemeTextDimensions(string, themeFont, kThemeStateActive, false, &size, nullptr) == noErr)
                textWidth = size.h;
            if (string) CFRelease(string);
        }
        const int32_t grown = GrownWidth(width, step, textWidth);
        // The page's text sets the field's height, but the field needs room for its frame
        // and a whole line of its font as well: at the text's height alone a large font's
        // field (36 points and up) stood taller than its window and lost its descenders and
        // its lower frame. The height follows with every text set, not only when the width
        // grows, so a field opened on a text that fits its spot is whole too.
        int32_t height = bounds.bottom - bounds.top;
        if (fontSize != 0) {
            Rect best{};
            height = textHeight;
            if (GetBestControlRect(editControl, &best, nullptr) == noErr)
                height = std::max<int32_t>(height, best.bottom - best.top);
        }
        if (grown != width || height != bounds.bottom - bounds.top) {
            SizeControl(editControl, grown, height);
            Rect portBounds;
            GetWindowPortBounds(platformWindow, &portBounds);
            SizeWindow(platformWindow, grown + 2 * kMargin,
                       fontSize != 0 ? height + 2 * kMargin : portBounds.bottom - portBounds.top, true);
        }
    }
    if (parentWindow) parentWindow->HandleTheTextMenuSettings(1);
}

// ---- the Edit commands

bool BasePseudoControlWindow::ReadTextAndSelection(std::string* text, size_t* start, size_t* end)
{
    if (!editControl || !PlatformGetControlText(editControl, text)) return false;
    if (!PlatformGetControlTextSelection(editControl, start, end)) return false;
    if (*start > text->size()) *start = text->size();
    if (*end > text->size()) *end = text->size();
    if (*end < *start) *end = *start;
    return true;
}

void BasePseudoControlWindow::PlaceCaret(size_t start, size_t end)
{
    if (!editControl) return;
    PlatformSetControlTextSelection(editControl, start, end);
    // The Text menu was set as the new text went in, for the selection it then had: it shows
    // the selection now made (a styled text stays picked, so that it can take another style).
    if (parentWindow) parentWindow->HandleTheTextMenuSettings(1);
}

int BasePseudoControlWindow::CanYouCopy()
{
    std::string text;
    size_t start = 0, end = 0;
    return ReadTextAndSelection(&text, &start, &end) && end > start ? 1 : 0;
}

int BasePseudoControlWindow::CanYouPaste()
{
    if (!platformWindow || GetUserFocusWindow() != platformWindow) return 0;
    return TXNIsScrapPastable() ? 1 : 0;
}

void BasePseudoControlWindow::DoCopyCommand()
{
    std::string text;
    size_t start = 0, end = 0;
    if (!ReadTextAndSelection(&text, &start, &end) || end <= start) return;
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (clipboard) clipboard->PutEditControlTextStringToClipboard(text.substr(start, end - start).c_str());
}

void BasePseudoControlWindow::DoSelectAllCommand()
{
    std::string text;
    size_t start = 0, end = 0;
    if (!ReadTextAndSelection(&text, &start, &end)) return;
    PlaceCaret(0, text.size());
}

void BasePseudoControlWindow::DoCutCommand()
{
    DoCopyCommand();
    DoClearCommand();
}

void BasePseudoControlWindow::DoClearCommand()
{
    std::string text;
    size_t start = 0, end = 0;
    if (!ReadTextAndSelection(&text, &start, &end)) return;
    text.erase(start, end - start);
    SetEditTextCharText(text.data(), 1);
    Show();
    PlaceCaret(start, start);
}

// Command-V reaches the field as the Paste command, never as a typed key, so the parent is
// asked here what it would answer for that key: a worksheet takes a clipboard of several
// cells (or a long text) itself, closing the field and pasting the cells from the one that
// was edited, where the field would have swallowed the tabs and kept only the first number.
bool BasePseudoControlWindow::TheParentTakesThePaste()
{
    EventRef raw = nullptr, input = nullptr;
    if (CreateEvent(nullptr, kEventClassKeyboard, kEventRawKeyDown, 0, 0, &raw) != noErr) return false;
    if (CreateEvent(nullptr, kEventClassTextInput, kEventTextInputUnicodeForKeyEvent, 0, 0, &input) != noErr) {
        ReleaseEvent(raw);
        return false;
    }
    uint32_t modifiers = cmdKey;
    SetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, sizeof modifiers, &modifiers);
    SetEventParameter(input, kEventParamTextInputSendKeyboardEvent, typeEventRef, sizeof raw, &raw);
    SetEventParameter(input, kEventParamTextInputSendText, typeUnicodeText, 2, u"v");
    const bool taken = !CanWeLetTheDefaultHandlerHandleThisEvent(editControl, nullptr, input);
    ReleaseEvent(input);
    ReleaseEvent(raw);
    return taken;
}

// The parent's idle work does the paste it took, but the idle goes to the front window,
// which is this one while the field is open: without this the paste waited for the next
// click in the parent, and Command-V looked as if it had done nothing.
void BasePseudoControlWindow::Idle()
{
    if (!parentPastePending || !parentWindow) return;
    parentPastePending = false;
    // The parent closes this field as it pastes: nothing of it is touched after.
    parentWindow->Idle();
}

void BasePseudoControlWindow::DoPasteCommand()
{
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (!clipboard || !editControl) return;
    if (TheParentTakesThePaste()) {
        parentPastePending = true;
        return;
    }
    long size = 0;
    Handle pasted = clipboard->GetUnicodeOrTEXTDataFromExternalClipboard(&size);
    if (!pasted) return;
    std::string insert;
    if (*pasted && size > 0) insert.assign(*pasted, static_cast<size_t>(size));
    DisposeHandle(pasted);
    // Stop at the first NUL and keep whole characters only.
    insert.resize(std::min(insert.find('\0'), insert.size()));
    insert.resize(UTF8CutLength(insert, kPasteLimit));
    if (insert.empty()) return;

    std::string text;
    size_t start = 0, end = 0;
    if (!ReadTextAndSelection(&text, &start, &end)) return;
    text.replace(start, end - start, insert);
    SetEditTextCharText(text.data(), 1);
    PlaceCaret(text.size(), text.size());
}

// ---- the Text menu and the style markup

void BasePseudoControlWindow::HandleSelections()
{
    std::string text;
    size_t start = 0, end = 0;
    if (!editControl) return;
    const bool read = ReadTextAndSelection(&text, &start, &end);
    if (read && text.empty()) return;
    const unsigned char disable =
        !read || !IsThisAValidSelectionForSubSuperGreekEtc(text.c_str(), static_cast<int>(start), static_cast<int>(end));
    EnableAllOurFontControls(disable);
}

void BasePseudoControlWindow::EnableAllOurFontControls(unsigned char disable)
{
    if (!TheGlobalApplicationClass) return;
    if (disable) {
        TheApplicationTextMenu()->HandleTextMenuSettingsForEditTextControlSelection(1, ' ');
        return;
    }
    std::string text;
    size_t start = 0, end = 0;
    const bool read = ReadTextAndSelection(&text, &start, &end);
    if (read && text.empty()) return;
    char token = 'P';
    long s = 0, e = 0;
    if (read && FindInternalStyleEnclosureForThisSelection(text.c_str(), static_cast<long>(start),
                                                           static_cast<long>(end), &s, &e) &&
        static_cast<size_t>(s) + 1 < text.size())
        token = text[static_cast<size_t>(s) + 1];
    TheApplicationTextMenu()->HandleTextMenuSettingsForEditTextControlSelection(0, token);
}

void BasePseudoControlWindow::DoFontStyle(BXFontStyle style, int mode)
{
    const char startMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
    const char endMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
    const std::string runStart = {startMark, GetFormatTokenFromStyleAndSuperSubEtc(style, mode)};

    std::string text;
    size_t start = 0, end = 0;
    if (!ReadTextAndSelection(&text, &start, &end) || text.empty()) return;

    size_t newStart = start, newEnd = end;
    long s = 0, e = 0;
    if (FindInternalStyleEnclosureForThisSelection(text.c_str(), static_cast<long>(start), static_cast<long>(end), &s,
                                                   &e) &&
        s >= 0 && e > s + 1 && static_cast<size_t>(e) < text.size()) {
        // Replace the enclosing run's marks by the new style's.
        const size_t runFrom = static_cast<size_t>(s), runTo = static_cast<size_t>(e);
        const char beforeEnd = end > 0 ? text[end - 1] : 0;
        text.erase(runTo, 1);
        text.erase(runFrom + 1, 1);
        text.erase(runFrom, 1);
        newStart = start <= runFrom + 1 ? runFrom : start - 2;
        text.insert(std::min(newStart, text.size()), runStart);
        newEnd = beforeEnd == endMark && end > 0 ? end - 1 : end;
        newEnd = std::min(newEnd, text.size());
        text.insert(newEnd, 1, endMark);
    } else {
        text.insert(end, 1, endMark);
        text.insert(start, runStart);
        newEnd = end + 2;
    }
    SetEditTextCharText(text.data(), 1);
    if (newEnd > newStart + 2) PlaceCaret(newStart + 2, newEnd);
}
