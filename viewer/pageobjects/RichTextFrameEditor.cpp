// The rich-text frame editor: set-up of its header strip and text view, the alignment,
// font and colour operations on the selection, the style report to the text menu, its
// events, and RTF in and out through the codec.
#include "viewer/pageobjects/RichTextFrameEditor.h"

#include "app/application/ApplicationTextMenu.h"
#include "app/application/HeadlessApplication.h"
#include "app/application/StartupTables.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/RichTextFormat.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/controls/TextViewStyles.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/events/EventHandlers.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr SInt16 kAlignmentButtonResource = 6501;
constexpr SInt16 kColourButtonResource = 712;
// Icons 105 to 108 belong to buttons 0 to 3, and the button's index is also the alignment code
// handed to SetAlignment.
constexpr int kFirstAlignmentIcon = 105;

// The alignment buttons' places (h) in the header, all at v = 3.
constexpr int kAlignmentButtonH[4] = {3, 25, 47, 69};

// Commands of the text: clear, copy, cut, paste, select all, undo.
constexpr uint32_t kCommandClear = 'Bxcl', kCommandCopy = 'Bxco', kCommandCut = 'Bxcu', kCommandPaste = 'Bxpa',
                   kCommandSelectAll = 'Bxsa', kCommandUndo = 'BxuD', kCommandClose = 'clos';

// The combinations are tested before the single attributes, since the first match wins: bold with
// italic gives 'C' and never reaches the test for bold alone, which gives 'B'. A style with none
// of the three gives 'P'.
char StyleLetter(const StyledTextStyle& s)
{
    if (s.bold && s.italic && s.underline) return 'E';
    if (s.bold && s.italic) return 'C';
    if (s.bold && s.underline) return 'D';
    if (s.italic && s.underline) return 'U';
    if (s.bold) return 'B';
    if (s.italic) return 'I';
    if (s.underline) return 'U';
    return 'P';
}

} // namespace

// Asks the base class for a window larger than the text rectangle: 32 wider, kHeaderHeight higher
// at the top and 2 at the bottom. GetWindowContentRect takes these margins off again. For left 100
// and right 400 the base gets 100 to 432; in a port 332 wide the content then runs from 8 to 308,
// the 300 asked for.
NewModalTextBoxWindow::NewModalTextBoxWindow(BaseWindow* parent, char* title, long left, long right, long top,
                                             long bottom, int windowModal)
    : BaseNewAppOrWindowModalWindow(parent, left, right + 32, top - kHeaderHeight, bottom + 2, windowModal)
{
    // Without a window there is nothing to build on. The later methods and the destructor
    // therefore test the window, the text view and the controls before they use them.
    if (!platformWindow) return;
    std::string name = title ? title : "";
    name += " (1:1)";
    CFStringRef cfTitle = PlatformCFStringCreateWithUTF8(name);
    SetWindowTitleWithCFString(platformWindow, cfTitle);
    if (cfTitle) CFRelease(cfTitle);

    // The text object below the header, inside its margins.
    Rect port{};
    GetWindowPortBounds(platformWindow, &port);
    // PlaceTheTextView computes the same frame on a resize, so a change of margin must be made in
    // both places. The lower bound of 1 keeps the size positive in a very small window.
    HIRect frame{{8.0, static_cast<double>(headerHeight + 2)},
                 {std::max(1.0, port.right - port.left - 16.0), std::max(1.0, port.bottom - port.top - headerHeight - 2.0)}};
    ControlRef root = nullptr;
    // The text view and the header's controls need a root control to hang from, so one is created
    // when the window has none yet.
    if (GetRootControl(platformWindow, &root) != noErr || !root) CreateRootControl(platformWindow, &root);
    if (HITextViewCreate(&frame, 0, 0x400808, &textView) == noErr && textView) {
        HIViewAddSubview(root, textView);
        PlatformSetTextViewStyledText(textView, StyledText{});
        // The focus goes to the text at once, so typing works without a first click.
        SetKeyboardFocus(platformWindow, textView, kControlFocusNextPart);
        PlaceTheTextView();
    } else {
        // The window still opens without its text view: header and buttons are set up below, and
        // the text operations return early on the null pointer.
        SendCharMessage("Failed to create text object");
        textView = nullptr;
    }
    RegisterWindowCarbonEventhandlerForAppOrWindowModalWindow();
    SetUpTheControls();
    Rect whole{};
    GetWindowPortBounds(platformWindow, &whole);
    InvalWindowRect(platformWindow, &whole);
}

// Takes the editor apart while its window still exists: first what hangs on the colour button,
// then the text view and the icons, and last the references that the window and the application's
// menus hold to it.
NewModalTextBoxWindow::~NewModalTextBoxWindow()
{
    if (colourAction) DisposeControlActionUPP(colourAction);
    colourAction = nullptr;
    if (colourButton) UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(colourButton);
    if (textView) DisposeControl(textView);
    textView = nullptr;
    // Only icons loaded by this editor are in ownIcons. Those borrowed from the application's
    // drawing resources stay with their owner and must not be disposed of here.
    for (CIconHandle& icon : ownIcons)
        if (icon) {
            DisposeCIcon(icon);
            icon = nullptr;
        }
    if (platformWindow) {
        // The window's reference is cleared so that code reading it from here on gets 0 and not a
        // pointer to an object being destroyed.
        SetWRefCon(platformWindow, 0);
        if (TheGlobalApplicationClass) {
            TheApplicationMenus()->LastDeadWindowReference(platformWindow);
            // The code -1000 is one GetSelectionReport never returns; with the blank letter it
            // reports the end of this editor to the text menu, not a selection.
            TheApplicationTextMenu()->HandleTextMenuSettingsForEditTextControlSelection(-1000, ' ');
        }
    }
}

// Builds the header row from left to right: four alignment buttons, the colour button, OK and
// Cancel. The header comes first because the others are embedded in it, and each later button is
// placed from the bounds of the one before, so the order of the blocks matters.
void NewModalTextBoxWindow::SetUpTheControls()
{
    WindowRef w = platformWindow;
    Rect port{};
    GetWindowPortBounds(w, &port);
    // The strip reaches one pixel past the port at the top and left. Its width of 20000 covers a
    // window that grows, as PlaceTheTextView resizes only the text view, and still fits the 16-bit
    // coordinates of a Rect.
    const Rect strip{static_cast<int16_t>(port.top - 1), static_cast<int16_t>(port.left - 1),
                     static_cast<int16_t>(port.top + headerHeight + 1), static_cast<int16_t>(port.left + 20000)};
    if (CreateWindowHeaderControl(w, &strip, false, &header) != noErr || !header) {
        SendCharMessage("Failed to create window header control");
        // A null header turns embed into a no-op; the buttons are then still created and placed,
        // directly in the window.
        header = nullptr;
    }
    auto embed = [&](ControlRef c) {
        if (c && header && EmbedControl(c, header) != noErr) SendCharMessage("Failed to embed");
    };
    for (int k = 0; k < 4; ++k) {
        // All four come from one control resource and so start at the same place, which is why
        // each is given its icon and moved below.
        ControlRef b = GetNewControl(kAlignmentButtonResource, w);
        alignmentButtons[k] = b;
        if (!b) continue;
        CIconHandle icon = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetApplicationMenuIconHandle(kFirstAlignmentIcon + k)
                                                     : nullptr;
        // The application's icon is used if there is one; otherwise the editor loads its own and
        // records it in ownIcons, which the destructor disposes of.
        if (!icon) icon = ownIcons[k] = GetCIcon(static_cast<int16_t>(MenuIconResourceID(kFirstAlignmentIcon + k)));
        if (icon) {
            ControlButtonContentInfo content{};
            content.contentType = kControlContentCIconHandle;
            content.u.cIconHandle = icon;
            SetBevelButtonContentInfo(b, &content);
        }
        MoveControl(b, kAlignmentButtonH[k], 3);
        embed(b);
    }
    // These bounds stand in when the fourth button could not be made: left 69, right 89, top 3.
    // The colour button then goes to h 91, just where a button 20 wide would have put it.
    Rect fourth{3, kAlignmentButtonH[3], 23, kAlignmentButtonH[3] + 20};
    if (alignmentButtons[3]) GetControlBounds(alignmentButtons[3], &fourth);
    colourButton = GetNewControl(kColourButtonResource, w);
    // Starts as the fourth button's bounds, so OK moves up into the free place when there is no
    // colour button.
    Rect colourBounds = fourth;
    if (colourButton) {
        MoveControl(colourButton, fourth.right + 2, fourth.top);
        embed(colourButton);
        if (UDialogUtils::ChangePictBevelButtonColorPict(colourButton, &windowColour, 1) != noErr)
            SendCharMessage("Change pict bevel err");
        // The editor owns this procedure pointer until its destructor. The action is a static
        // method, so the control's reference, set just below, is its only way back to this editor.
        colourAction = NewControlActionUPP(ColorControlPalette);
        SetControlAction(colourButton, colourAction);
        SetControlReference(colourButton, reinterpret_cast<SRefCon>(this));
        GetControlBounds(colourButton, &colourBounds);
    }
    // OK is 36 wide and 17 high, 2 to the right of the colour button; Cancel follows after a gap
    // of 1 and is 54 wide. With a colour button ending at h 111, OK spans 113 to 149 and Cancel
    // 150 to 204.
    const Rect ok{colourBounds.top, static_cast<int16_t>(colourBounds.right + 2), static_cast<int16_t>(colourBounds.top + 17),
                  static_cast<int16_t>(colourBounds.right + 2 + 36)};
    const Rect cancel{ok.top, static_cast<int16_t>(ok.right + 1), ok.bottom, static_cast<int16_t>(ok.right + 1 + 54)};
    CreatePushButtonControl(w, &ok, CFSTR("OK"), &okButton);
    CreatePushButtonControl(w, &cancel, CFSTR("Cancel"), &cancelButton);
    for (ControlRef b : {okButton, cancelButton}) {
        if (!b) continue;
        const ControlSize mini = kControlSizeMini;
        SetControlData(b, kControlEntireControl, kControlSizeTag, sizeof mini, &mini);
        ControlFontStyleRec style{};
        // The flag makes the size the only field that counts; the zeros in the rest of the record
        // change nothing.
        style.flags = kControlUseSizeMask;
        style.size = 9;
        if (SetControlFontStyle(b, &style) != noErr) SendCharMessage("jkjkkjk 7");
        embed(b);
    }
}

// Fits the text view to the window's present size: 8 in from the left and right, from 2 below the
// header down to the bottom edge. A port 332 wide gives a view 316 wide. RespondToLiveResize calls
// it before drawing, so that the controls are drawn at their new size.
void NewModalTextBoxWindow::PlaceTheTextView()
{
    if (!textView || !platformWindow) return;
    Rect port{};
    GetWindowPortBounds(platformWindow, &port);
    HIRect frame{{8.0, static_cast<double>(headerHeight + 2)},
                 {std::max(1.0, port.right - port.left - 16.0), std::max(1.0, port.bottom - port.top - headerHeight - 2.0)}};
    HIViewSetFrame(textView, &frame);
}

// ---- RTF in and out

void NewModalTextBoxWindow::LoadRTFData(void* rtf, long length)
{
    if (!textView) return;
    StyledText styled;
    if (!rtf || length <= 0 || ReadRichTextFormat(rtf, static_cast<size_t>(length), &styled) != kRichTextFormatRead) {
        SendCharMessage("@ rtf load");
        // Drops whatever the reader had filled in before it failed, so missing or unreadable RTF
        // leaves an empty text and not part of one. The text that was in the view is replaced in
        // either case.
        styled = StyledText{};
    }
    PlatformSetTextViewStyledText(textView, styled);
    HandleSelections();
}

Handle NewModalTextBoxWindow::GetPointerToCreatedRichTextFormatVersionOfTextCallerMustRelease(long* length)
{
    // Zeroed before anything can fail, so a null result comes with length 0. The true length is
    // stored only once the handle exists.
    if (length) *length = 0;
    StyledText styled;
    if (!textView || !PlatformGetTextViewStyledText(textView, &styled)) return nullptr;
    const std::string rtf = WriteRichTextFormat(styled);
    Handle h = nullptr;
    // PtrToHand copies the bytes into a new handle, which is why the result outlives the local
    // string. The handle then belongs to the caller.
    if (PtrToHand(rtf.data(), &h, static_cast<long>(rtf.size())) != noErr) return nullptr;
    if (length) *length = static_cast<long>(rtf.size());
    return h;
}

// ---- attributes of the selection

void NewModalTextBoxWindow::SetAlignment(int alignment)
{
    if (!alignmentButtons[0] && !alignmentButtons[1] && !alignmentButtons[2] && !alignmentButtons[3]) return;
    // A code outside 0 to 3 falls back to 0, so the text and the buttons below get the same valid
    // value.
    if (alignment < 0 || alignment > 3) alignment = 0;
    if (textView) PlatformSetTextViewAlignment(textView, alignment);
    // Sets every button and not only the chosen one, so they act as a radio group: alignment 2
    // gives 0, 0, 1, 0.
    for (int k = 0; k < 4; ++k)
        if (alignmentButtons[k]) SetControl32BitValue(alignmentButtons[k], k == alignment ? 1 : 0);
}

// Only the family field of the style is filled in, and the mask limits the change to it, so size,
// face and colour of the selection stay as they are. An unknown or empty family name changes
// nothing.
void NewModalTextBoxWindow::DoFont(short family)
{
    Str255 name;
    if (!textView || FMGetFontFamilyName(family, name) != noErr || name[0] == 0) return;
    StyledTextStyle style;
    // The name is a Pascal string: byte 0 holds the length and the characters start at byte 1.
    style.family.assign(reinterpret_cast<const char*>(name + 1), name[0]);
    PlatformSetTextViewSelectionStyle(textView, style, kTextViewStyleFamily);
    HandleSelections();
}

void NewModalTextBoxWindow::DoFontSize(int size)
{
    if (!textView || size <= 0) return;
    StyledTextStyle style;
    // Styles count in half points: size 12 is stored as 24, and 5000 is first cut to 1000 and
    // stored as 2000. Zero and negative sizes were turned away above.
    style.halfPoints = std::clamp(size, 1, 1000) * 2;
    PlatformSetTextViewSelectionStyle(textView, style, kTextViewStyleSize);
}

// A shift of 1 or 2 sets superscript or subscript and ignores the face; with other values the face
// is set and the rise is left alone.
void NewModalTextBoxWindow::DoFontStyle(BXFontStyle face, int shift)
{
    if (!textView) return;
    StyledTextStyle style;
    uint32_t current = 0;
    // Read first because the rise below is worked out from the selection's present size.
    PlatformGetTextViewSelectionStyle(textView, &style, &current);
    if (shift == 1 || shift == 2) {
        // The settings are percentages of the size.
        const double percent = TheGlobalApplicationFlags ? (shift == 1 ? TheGlobalApplicationFlags->superscriptOffset
                                                                       : TheGlobalApplicationFlags->subscriptOffset)
                                                         : (shift == 1 ? 60.0 : 50.0);
        // At 60 percent, 12-point text (24 half points) gets lround(14.4) = 14 half points, a rise
        // of 7 points. Subscript takes the negative value, which DrawLines turns into a lower
        // baseline.
        const int32_t rise = static_cast<int32_t>(std::lround(style.halfPoints * percent * 0.01));
        style.riseHalfPoints = shift == 1 ? rise : -rise;
        PlatformSetTextViewSelectionStyle(textView, style, kTextViewStyleRise);
    } else {
        style.bold = face == kBXBold || face == kBXBoldItalic || face == kBXBoldItalicUnderline || face == kBXBoldUnderline;
        style.italic = face == kBXItalic || face == kBXBoldItalic || face == kBXItalicUnderline ||
                       face == kBXBoldItalicUnderline;
        style.underline = face == kBXUnderline || face == kBXItalicUnderline || face == kBXBoldItalicUnderline ||
                          face == kBXBoldUnderline;
        // The mask names all three attributes, so those missing from the face are switched off; a
        // plain face clears them all.
        PlatformSetTextViewSelectionStyle(textView, style,
                                          kTextViewStyleBold | kTextViewStyleItalic | kTextViewStyleUnderline);
    }
    HandleSelections();
}

void NewModalTextBoxWindow::DoFontJust(int) { Core_Sys_Beep(100); }

void NewModalTextBoxWindow::DoFontLeading(int) { Core_Sys_Beep(100); }

// ---- clicks and the style report

void NewModalTextBoxWindow::NewHandleClick(ControlRef control)
{
    // The picker runs its own event loop from ColorControlPaletteAction, and a click here can
    // arrive meanwhile; the picker is then brought back to the front.
    if (openPalette && openPalette->GetWindowPtr() && FrontWindow() != openPalette->GetWindowPtr())
        SelectWindow(openPalette->GetWindowPtr());
    // While the picker is open the click ends here, so OK and Cancel cannot close the editor
    // during the picker's loop.
    if (busy) return;
    // Makes the colour button ready for its next press: ColorControlPalette opens the picker only
    // when this count is 0.
    colourClickCount = 0;
    if (control && control == okButton) {
        ReportItemHitToParent(this, parentWindow, 1);
    } else if (control && control == cancelButton) {
        ReportItemHitToParent(this, parentWindow, 2);
    } else {
        for (int k = 0; k < 4; ++k)
            if (control && control == alignmentButtons[k]) SetAlignment(k);
    }
    HandleSelections();
}

int NewModalTextBoxWindow::GetSelectionReport(char* letter)
{
    *letter = ' ';
    size_t a = 0, b = 0;
    // A bare caret counts as no selection: code 1 with a blank letter. Code 100 below means that a
    // range is selected.
    if (!textView || !PlatformGetControlTextSelection(textView, &a, &b) || a == b) return 1;
    StyledTextStyle style;
    uint32_t continuous = 0;
    PlatformGetTextViewSelectionStyle(textView, &style, &continuous);
    const uint32_t face = kTextViewStyleBold | kTextViewStyleItalic | kTextViewStyleUnderline;
    // A letter is given only if the mask covers bold, italic and underline together. A selection
    // where one of them varies keeps the blank, since no single letter would be true of all of it.
    if ((continuous & face) == face) *letter = StyleLetter(style);
    return 100;
}

// Sends the present state of the selection to the application's text menu. Methods that change the
// text, its style or the selection call it last, so that the menu sees the result and not the
// state before.
void NewModalTextBoxWindow::HandleSelections()
{
    if (!TheGlobalApplicationClass || !textView) return;
    char letter = ' ';
    const int code = GetSelectionReport(&letter);
    TheApplicationTextMenu()->HandleTextMenuSettingsForEditTextControlSelection(code, letter);
}

// ---- colour

void NewModalTextBoxWindow::ColorControlPalette(ControlRef control, int16_t)
{
    // The reference was stored by SetUpTheControls; a control without one is ignored.
    auto* editor = reinterpret_cast<NewModalTextBoxWindow*>(GetControlReference(control));
    if (!editor) return;
    // Only the first call of a press opens the palette.
    if (editor->colourClickCount++ == 0) editor->ColorControlPaletteAction();
}

// Runs the colour picker to its end inside this call, then colours the selected text and the
// button. The busy flag is up all the while, which keeps a second picker from opening and stops
// clicks in NewHandleClick.
void NewModalTextBoxWindow::ColorControlPaletteAction()
{
    if (!colourButton || !TheGlobalApplicationClass || busy) return;
    busy = 1;
    Rect bounds{};
    GetControlBounds(colourButton, &bounds);
    Point at{bounds.bottom, bounds.left};
    {
        // The button's bounds are local to this window, so its port must be current while the
        // corner is turned into screen coordinates.
        const PortScope scope(windowPort);
        LocalToGlobal(&at);
    }
    at.v -= 32;
    // Goes in as the last colour's number and is shared with the picker by address. It is tested
    // after the constructor, to decide whether the loop runs, and again after the loop, to decide
    // whether a colour is applied.
    long status = lastColourNumber;
    // The picker takes the focus while it is open; the colour goes to the text that was
    // selected when the button was pressed, whatever the focus changes did meanwhile.
    size_t selectedFrom = 0, selectedTo = 0;
    const int hadSelection = textView && PlatformGetControlTextSelection(textView, &selectedFrom, &selectedTo);
    ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
    // Kept in a member and not in a local variable, so that NewHandleClick can find the picker's
    // window while the loop below runs.
    openPalette = new ColorPaletteSelection(0, at, TheApplicationColourPalettes()->GetPointerToTablesColorPalette(), &status);
    if (status) openPalette->ModalMainEventLoop();
    if (status) {
        openPalette->GetACopyOfTheWindowColor(&windowColour);
        lastColourNumber = openPalette->GetSelectedColorNum();
        StyledTextStyle style;
        style.hasColour = 1;
        style.colour = windowColour;
        if (textView) {
            // Must come before the style call, which works on whatever is selected at that moment.
            if (hadSelection) PlatformSetControlTextSelection(textView, selectedFrom, selectedTo);
            PlatformSetTextViewSelectionStyle(textView, style, kTextViewStyleColour);
        }
        // Outside the test for the text view, so the button shows the new colour and later presses
        // start from it even when there is no text to colour.
        UDialogUtils::ChangePictBevelButtonColorPict(colourButton, &windowColour, 1);
    }
    delete openPalette;
    // Cleared together with the delete, because NewHandleClick follows this pointer whenever it is
    // not null.
    openPalette = nullptr;
    busy = 0;
    if (windowPort) SetPort(windowPort);
}

// ---- events

OSStatus NewModalTextBoxWindow::RespondToAppOrWindowModalWindowEvents(EventRef event)
{
    switch (GetEventClass(event)) {
    case kEventClassCommand: return WindowHandleCommandEvent(event);
    case kEventClassMenu: return WindowHandleMenuEvent(event);
    case kEventClassWindow: return WindowHandleWindowEvent(event);
    default: return eventNotHandledErr;
    }
}

OSStatus NewModalTextBoxWindow::WindowHandleCommandEvent(EventRef event)
{
    // Other command events, such as requests for a menu item's state, are passed on; only a chosen
    // command is carried out.
    if (GetEventKind(event) != kEventCommandProcess) return eventNotHandledErr;
    HICommand command{};
    if (GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command) !=
        noErr)
        return eventNotHandledErr;
    return TextViewProcessHICommand(command);
}

OSStatus NewModalTextBoxWindow::WindowHandleMenuEvent(EventRef)
{
    return eventNotHandledErr;
}

OSStatus NewModalTextBoxWindow::WindowHandleWindowEvent(EventRef event)
{
    switch (GetEventKind(event)) {
    case kEventWindowActivated:
        if (textView) SetKeyboardFocus(platformWindow, textView, kControlFocusNextPart);
        // Several editors and windows share one text menu, so the window that becomes active has
        // to report its own selection again.
        HandleSelections();
        return noErr;
    case kEventWindowDeactivated:
        ClearKeyboardFocus(platformWindow);
        return noErr;
    case kEventWindowBoundsChanged: {
        // Starts at 0, so if the parameter cannot be read the event counts as a plain move and no
        // new layout is made.
        uint32_t attributes = 0;
        GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr, &attributes);
        if (attributes & kWindowBoundsChangeSizeChanged) RespondToLiveResize(event);
        return noErr;
    }
    case kEventWindowDrawContent:
        Draw();
        return noErr;
    default:
        return eventNotHandledErr;
    }
}

// The selection's offsets are used as byte positions in the UTF-8 text. The result is empty both
// for a bare caret and when the view cannot be read, so callers treat the two alike.
std::string NewModalTextBoxWindow::SelectedText()
{
    std::string text;
    size_t a = 0, b = 0;
    if (!textView || !PlatformGetControlText(textView, &text) || !PlatformGetControlTextSelection(textView, &a, &b))
        return std::string();
    return text.substr(a, b - a);
}

// Replaces the selected bytes in a copy of the whole styled text and then puts that copy back, so
// the runs around the selection keep their styles. An empty string deletes the selection.
void NewModalTextBoxWindow::ReplaceSelection(const std::string& utf8)
{
    StyledText styled;
    size_t a = 0, b = 0;
    if (!textView || !PlatformGetTextViewStyledText(textView, &styled) || !PlatformGetControlTextSelection(textView, &a, &b))
        return;
    ReplaceStyledTextRange(&styled, a, b, utf8);
    PlatformSetTextViewStyledText(textView, styled);
    // Loading the text anew does not keep the caret, so it is set behind the insertion: 3 bytes
    // put in place of 4 to 9 leave it at 7.
    PlatformSetControlTextSelection(textView, a + utf8.size(), a + utf8.size());
}

// Carries out the editing commands on the text view. Cases that end in break report the selection
// and count as handled; close, undo and unknown commands return eventNotHandledErr, so that other
// handlers can take them.
OSStatus NewModalTextBoxWindow::TextViewProcessHICommand(const HICommand& command)
{
    if (!textView) return eventNotHandledErr;
    switch (command.commandID) {
    case kCommandClose:
        return eventNotHandledErr;
    case kCommandClear:
        ReplaceSelection(std::string());
        break;
    case kCommandCopy:
    case kCommandCut: {
        const std::string text = SelectedText();
        // With nothing selected the clipboard keeps its contents; it is cleared only when there is
        // text to put there.
        if (!text.empty()) {
            ClearCurrentScrap();
            ScrapRef scrap = nullptr;
            if (GetCurrentScrap(&scrap) == noErr)
                PutScrapFlavor(scrap, 'TEXT', 0, static_cast<Size>(text.size()), text.data());
        }
        // The text has to be taken before this line, as the selection is gone after it.
        if (command.commandID == kCommandCut) ReplaceSelection(std::string());
        break;
    }
    case kCommandPaste: {
        std::string text;
        // Without text on the clipboard the paste stops here and the selection is not deleted.
        if (PlatformGetScrapFlavorBytes('TEXT', &text) != noErr || text.empty()) break;
        ReplaceSelection(text);
        break;
    }
    case kCommandSelectAll:
        // The end is the largest signed 32-bit number, which stands for the end of the text
        // without asking for its length.
        PlatformSetControlTextSelection(textView, 0, 0x7FFFFFFF);
        break;
    case kCommandUndo:
        // The text view keeps no undo of its own.
        return eventNotHandledErr;
    default:
        return eventNotHandledErr;
    }
    HandleSelections();
    return noErr;
}

OSStatus NewModalTextBoxWindow::GetMinimumWindowSize(EventRef event)
{
    // A Point holds the vertical value first, hence height before width.
    const Point minimum = {kMinimumHeight, kMinimumWidth};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

void NewModalTextBoxWindow::RespondToLiveResize(EventRef)
{
    PlaceTheTextView();
    Draw();
}

// Draws the controls with the window's port current, then reports the selection once that port
// scope has closed.
void NewModalTextBoxWindow::Draw()
{
    if (!platformWindow) return;
    {
        const PortScope scope(windowPort);
        DrawControls(platformWindow);
    }
    HandleSelections();
}

// Gives the text area in the window's own coordinates. The left edge and the top are those of the
// text view, while the right edge lies 16 inside the view's, which ends at port.right - 8. Without
// a window the caller's rectangle is left untouched.
void NewModalTextBoxWindow::GetWindowContentRect(longRect* rect)
{
    if (!rect || !platformWindow) return;
    Rect port{};
    GetWindowPortBounds(platformWindow, &port);
    rect->top = port.top + headerHeight + 2;
    rect->bottom = port.bottom;
    rect->left = port.left + 8;
    rect->right = port.right - 24;
}

// The event itself is not read here; clicks on the buttons take effect through NewHandleClick.
void NewModalTextBoxWindow::HandleClick(EventRecord&) { const PortScope scope(windowPort); }

void NewModalTextBoxWindow::HandleKeyDown(EventRecord&) { const PortScope scope(windowPort); }
