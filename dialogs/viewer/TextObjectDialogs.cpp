// The dialogs of a viewer's free text objects: the text line editor with its rotated
// preview, the font size sheet and the name of a new region.
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/port/GraphicsPort.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/histogram/PaneContext.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The four attribute items, 11 to 14, have to stay consecutive: HandleSelections enables and
// disables them as one range from kFontPopup to kColourSwatch.
constexpr short kTextField = 4, kAngleSlider = 6, kAngleField = 7, kPreview = 9, kFontPopup = 11, kSizePopup = 12;
constexpr short kStylePopup = 13, kColourSwatch = 14;
constexpr char kTextReturn = 13, kTextEnter = 3, kTextEscape = 27;

// The byte length of the text kept within `limit` bytes, ending at the start of a character.
size_t TextKeptWithin(const std::string& text, size_t limit)
{
    if (text.size() <= limit) return text.size();
    // text[n] is the first byte that would be dropped. While it is a UTF-8 continuation byte
    // (10xxxxxx) the cut lies inside a character, so it moves back to that character's lead byte.
    // With 254 ASCII bytes followed by a two-byte é, n starts at 255 on the second byte of é and
    // ends at 254, so the whole é is dropped.
    size_t n = limit;
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

// Counts the bytes the UTF-16 units take once encoded as UTF-8, without converting them, so that
// typed text can be measured against the byte limit before it reaches the field.
size_t UTF8LengthOf(const std::u16string& units)
{
    size_t n = 0;
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        if (u < 0x80) n += 1;
        else if (u < 0x800) n += 2;
        else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size()) {
            // A surrogate pair is one character of four bytes, so the second unit is skipped here.
            // A high surrogate at the very end of the input has no partner and counts as three
            // bytes below.
            n += 4;
            ++i;
        } else n += 3;
    }
    return n;
}

} // namespace

// ---- the text line editor -------------------------------------------------------------------------

TextInputGraphicViewerDialog::TextInputGraphicViewerDialog(BaseWindow* parent, char*)
    : AttributeDialogBase(kTextLineEditorDialogID, parent, "Text Line Editor", kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    GiveFontPopupItsOwnMenu(kFontPopup);
    // The swatch is given the address of the colour member, which is why ReadTheControlsBack has
    // no step for the colour.
    AddColourButton({kColourSwatch, &colour, nullptr});
    // The slider's drag is followed by the preview's own action (installed at each click).
    AddSliderGroup({kAngleField, kAngleSlider, false, [this](int) {
                        ReadTheControlsBack();
                        DrawThePreview();
                    }});
    AddStyledField({kTextField, nullptr});
    PaintColourButtons();
}

TextInputGraphicViewerDialog::~TextInputGraphicViewerDialog()
{
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) app->HandleTextMenuSettingsForEditTextControlSelection(2, ' ');
}

// Loads the controls first and then reads them back, so that the members hold what the controls
// really show and the results are valid even if the user changes nothing. A null text counts as
// empty, and a null colour leaves the present one.
void TextInputGraphicViewerDialog::PopulateTextInputGraphicViewerDialog(char* given, int orientation, short fontNumber,
                                                                        BXFontStyle styleCode, int pointSize,
                                                                        RGBColor* textColour)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    std::string handed = given ? given : "";
    // Trimmed before it goes into the field, because the typing and paste checks measure the
    // field's whole content against the same limit.
    handed.resize(TextKeptWithin(handed, kMostTextBytes));
    SetFieldText(kTextField, handed);
    UDialogUtils::SetItemValue(dialogRecord, kAngleSlider, static_cast<int16_t>(orientation));
    // An entry of 0 means the style has no pop-up item; the pop-up then keeps its present choice.
    if (const int entry = StylePopupItem(static_cast<int>(styleCode)))
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kStylePopup, static_cast<int16_t>(entry));
    std::string name = FontFamilyNameForNumber(fontNumber);
    if (name.empty()) name = "Helvetica";
    // A font or size the pop-up lacks is added to the dialog's own menu, so this completes.
    if (!SelectPopupText(kFontPopup, name.c_str())) SendCharMessage("c 11");
    char sizeText[32];
    SizePopupText(pointSize, sizeText, sizeof sizeText);
    SelectPopupText(kSizePopup, sizeText);
    if (textColour) colour = *textColour;
    // The swatch has to be repainted by hand, since the assignment above changes just the member
    // it shows.
    PaintColourButtons();
    ReadTheControlsBack();
    // Puts the insertion point before the first character with nothing selected. HandleSelections
    // comes after this because it sets the attribute items by the current selection.
    if (ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, kTextField)) {
        ControlEditTextSelectionRec start = {0, 0};
        SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof start, &start);
    }
    HandleSelections();
}

// Copies the members out without touching the controls, so the values are those of the last
// ReadTheControlsBack or slider step. Each pointer may be null if that result is not wanted. The
// returned buffer belongs to the dialog and is overwritten by the next read back, so a caller that
// outlives the dialog has to copy it.
char* TextInputGraphicViewerDialog::GetResultsAsTextPointerAndIntFillIn(int* orientation, short* fontNumber,
                                                                        BXFontStyle* styleCode, int* pointSize,
                                                                        RGBColor* textColour)
{
    if (orientation) *orientation = angle;
    if (fontNumber) *fontNumber = font;
    if (styleCode) *styleCode = static_cast<BXFontStyle>(style);
    if (pointSize) *pointSize = size;
    if (textColour) *textColour = colour;
    return text;
}

// Brings the members up to date with the controls. DrawThePreview draws text, font, size and style
// from these members and not from the controls, so this has to run before it after a change. A
// pop-up entry that can't be interpreted leaves the previous value standing.
void TextInputGraphicViewerDialog::ReadTheControlsBack()
{
    if (!dialogRecord) return;
    const std::string typed = FieldText(kTextField);
    // The field is cut again here, so n is at most 255 and the terminator always fits in the
    // 256-byte buffer.
    const size_t n = TextKeptWithin(typed, kMostTextBytes);
    std::memcpy(text, typed.data(), n);
    text[n] = 0;
    angle = UDialogUtils::GetItemValue(dialogRecord, kAngleSlider);
    const int entry16 = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kStylePopup);
    // Entries outside 1 to 8, such as 0 for no choice, keep the style as it was.
    if (entry16 >= 1 && entry16 <= 8) style = StyleFromPopupItem(entry16);
    char entry[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kSizePopup, entry, sizeof entry);
    int points = 0;
    if (SizeFromPopupText(entry, &points)) size = points;
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, kFontPopup, entry, sizeof entry);
    const int16_t number = FontNumberForFamilyName(entry);
    // A negative number means no font was found for the name, and the earlier font stays.
    if (number >= 0) font = number;
}

// Turns a change in one item into new member values and, where the look changes, a new preview. OK
// reads the controls a last time so that the results are current, and needs no drawing. The slider
// needs none here either: its action and its group's callback draw the preview.
int TextInputGraphicViewerDialog::ApplyItemHit(short item)
{
    switch (item) {
    case 1:
    case kAngleSlider:
        ReadTheControlsBack();
        break;
    case kTextField:
    case kFontPopup:
    case kSizePopup:
    case kStylePopup:
    case kColourSwatch:
        ReadTheControlsBack();
        DrawThePreview();
        break;
    case kAngleField: {
        // A typed angle outside the slider's range gives way to the slider's value.
        const std::string typed = FieldText(kAngleField);
        // The limits are taken from the slider itself, so the field follows the slider if its
        // range is changed.
        int16_t low = 0, high = 0;
        UDialogUtils::GetLegalRange(dialogRecord, kAngleSlider, &low, &high);
        char* end = nullptr;
        const long value = std::strtol(typed.c_str(), &end, 10);
        // end equals the start of the string when no digit was read, which covers an empty field.
        // Then, as with a value out of range, the slider stays put and its value is written back
        // into the field.
        if (end != typed.c_str() && value >= low && value <= high)
            UDialogUtils::SetItemValue(dialogRecord, kAngleSlider, static_cast<int16_t>(value));
        else SetFieldText(kAngleField, std::to_string(UDialogUtils::GetItemValue(dialogRecord, kAngleSlider)));
        // Read after the slider has been settled, because the angle is taken from the slider and
        // never from the field.
        ReadTheControlsBack();
        DrawThePreview();
        break;
    }
    default: break;
    }
    return item;
}

void TextInputGraphicViewerDialog::HandleItemHit(short item)
{
    AttributeDialogBase::HandleItemHit(item);
}

// Lends the slider AngleSliderAction for the length of one click, so the preview turns while the
// thumb is dragged and not just when it is let go. The action is taken off again afterwards,
// provided the dialog record still exists.
void TextInputGraphicViewerDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kAngleSlider);
    if (!slider) return;
    SetControlAction(slider, AngleSliderAction);
    AttributeDialogBase::HandleClick(event);
    if (dialogRecord) SetControlAction(slider, nullptr);
}

// Return and Enter act as OK and Escape as Cancel, whichever item has the focus; other keys go to
// the base class.
void TextInputGraphicViewerDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == kTextReturn || key == kTextEnter) {
        // Return is OK wherever the focus is; a typed angle counts first.
        PortScope portScope(windowPort);
        // Without this step an angle typed just before Return would be lost, because OK reads the
        // angle from the slider and the field has not been carried over to it yet.
        if (FocusedItem() == kAngleField) ApplyItemHit(kAngleField);
        UDialogUtils::FlashItem(dialogRecord, 1);
        HandleItemHit(1);
        return;
    }
    if (key == kTextEscape) {
        HandleItemHit(2);
        return;
    }
    AttributeDialogBase::HandleKeyDown(event);
}

// Turns either of the two key codes into a Return key-down and sends it through HandleKeyDown, so
// both event paths share the same handling of the typed angle, the button flash and the OK hit.
// Answering noErr marks the event as handled.
OSStatus TextInputGraphicViewerDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                                   EventHandlerCallRef callRef,
                                                                                   EventRef event, unsigned long keyCode)
{
    if (dialogRecord && (keyCode == 36 || keyCode == 76)) {
        EventRecord ok{};
        ok.what = keyDown;
        ok.message = kTextReturn;
        HandleKeyDown(ok);
        return noErr;
    }
    return AttributeDialogBase::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
}

// Decides before the keystroke takes effect whether the text field may have it: 0 refuses it.
// Other controls, and keys pressed with Command, skip the length check and go straight to the base
// class.
int TextInputGraphicViewerDialog::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control,
                                                                           EventHandlerCallRef callRef, EventRef event)
{
    if (!dialogRecord) return 1;
    if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kTextField) &&
        !(KeyModifiersOf(event) & cmdKey)) {
        // The text keeps at most its limit: typing past it is refused.
        const std::u16string typed = TypedTextOf(event);
        // Control characters such as Backspace (8) lie below 32. They have to pass even when the
        // text is full, or the user could not shorten it.
        const bool printable = std::any_of(typed.begin(), typed.end(), [](char16_t u) { return u >= 32; });
        if (printable) {
            const std::string now = FieldText(kTextField);
            ControlEditTextSelectionRec selection = {0, 0};
            GetControlData(control, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection,
                           nullptr);
            // The control reports its selection in UTF-16 units while the limit counts bytes, so
            // the ends are mapped to UTF-8 offsets first. If the mapping fails nothing is counted
            // as replaced, which makes the check stricter.
            short s = selection.selStart, e = selection.selEnd;
            size_t replaced = 0;
            if (MapUTF16SelectionToUTF8Selection(now.c_str(), &s, &e) && e > s) replaced = static_cast<size_t>(e - s);
            // Typing replaces the selection, so its bytes are taken off first. With 254 bytes in
            // the field, a two-byte é gives 256 and is refused; with three bytes selected it gives
            // 254 - 3 + 2 = 253 and is let through.
            if (now.size() - replaced + UTF8LengthOf(typed) > kMostTextBytes) {
                Core_Sys_Beep(100);
                return 0;
            }
        }
    }
    return AttributeDialogBase::CanWeLetTheDefaultHandlerHandleThisEvent(control, callRef, event);
}

// Lets the paste happen and then measures the result, putting the earlier text back if it has
// grown too long. A paste that stays is reported as a hit on its item, so that the members and the
// preview follow it as they do after typing.
void TextInputGraphicViewerDialog::DoPasteCommand()
{
    if (!dialogRecord) return;
    const short item = FocusedItem();
    if (item <= 0) return;
    const std::string before = FieldText(item);
    BaseDialog::DoPasteCommand();
    if (item == kTextField && FieldText(item).size() > kMostTextBytes) {
        SetFieldText(item, before);
        Core_Sys_Beep(100);
        return;
    }
    HandleItemHit(item);
}

// Switches the attribute items off while the selection is a stretch of text that can take in-text
// styles, and on again otherwise, since font, size, style and colour apply to the whole line.
void TextInputGraphicViewerDialog::HandleSelections()
{
    if (!dialogRecord || FieldText(kTextField).empty()) return;
    AttributeDialogBase::HandleSelections();   // the Text menu: in-text mode for a stylable selection
    ControlEditTextSelectionRec selection = {0, 0};
    ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, kTextField);
    const std::string now = FieldText(kTextField);
    bool stylable = false;
    if (field && FocusedItem() == kTextField &&
        GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection,
                       nullptr) == noErr) {
        short s = selection.selStart, e = selection.selEnd;
        // The mapping turns s and e into byte offsets in place, so it has to come before the
        // comparison and the validity test, which work on the UTF-8 text.
        stylable = MapUTF16SelectionToUTF8Selection(now.c_str(), &s, &e) && s < e &&
                   IsThisAValidSelectionForSubSuperGreekEtc(now.c_str(), s, e);
    }
    for (short item = kFontPopup; item <= kColourSwatch; ++item)
        UDialogUtils::EnableDialogItem(dialogRecord, item, !stylable);
}

void TextInputGraphicViewerDialog::DoFontStyle(BXFontStyle styleCode, int variant)
{
    // The base class acts first; the read back then picks up whatever it changed in the text or
    // the style pop-up, and the preview shows it.
    AttributeDialogBase::DoFontStyle(styleCode, variant);
    ReadTheControlsBack();
    DrawThePreview();
}

void TextInputGraphicViewerDialog::Activate(EventRecord& event)
{
    tracking = 1;
    AttributeDialogBase::Activate(event);
}

void TextInputGraphicViewerDialog::Deactivate(EventRecord& event)
{
    tracking = 0;
    AttributeDialogBase::Deactivate(event);
    // Puts the arrow back, so that a cursor shape set over this dialog does not stay behind.
    SetThemeCursor(kThemeArrowCursor);
}

void TextInputGraphicViewerDialog::Draw()
{
    AttributeDialogBase::Draw();   // the angle field follows the slider
    DrawThePreview();
}

// Steps the angle when the pointer is over the window and the angle field has the focus. The sign
// of delta alone counts: 1 and 5 both give one step up, and zero or less gives one step down.
void TextInputGraphicViewerDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!TheMouseIsInThePort() || FocusedItem() != kAngleField) return;
    ControlRef focus = UDialogUtils::GetItemControlHandle(dialogRecord, kAngleField);
    StepAndWriteTheFocusedGroup(focus, delta > 0);
}

// The slider's action during a drag. Being static, it finds its dialog through the control's
// reference, which must hold an AttributeDialogBase pointer; the cast therefore goes through that
// class before it reaches this one. Just the angle can change during a drag, so it is stored
// directly without reading the other controls.
void TextInputGraphicViewerDialog::AngleSliderAction(ControlRef control, short part)
{
    TrackBarHandler(control, part);
    auto* base = control ? reinterpret_cast<AttributeDialogBase*>(GetControlReference(control)) : nullptr;
    if (auto* dialog = static_cast<TextInputGraphicViewerDialog*>(base)) {
        dialog->angle = GetControlValue(control);
        dialog->DrawThePreview();
    }
}

// Paints the box of item 9 and draws the line in it from the members, starting on the unit circle
// and running through the centre at the chosen angle.
void TextInputGraphicViewerDialog::DrawThePreview()
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    PortScope portScope(windowPort);
    const std::string shown = std::to_string(UDialogUtils::GetItemValue(dialogRecord, kAngleSlider));
    // The field is brought into line with the slider, so a typed "045" becomes "45". An empty
    // field is left alone, or the user could not clear it to type a new number.
    if (const std::string typed = FieldText(kAngleField); !typed.empty() && typed != shown)
        SetFieldText(kAngleField, shown);
    Rect r{};
    UDialogUtils::GetItemRect(dialogRecord, kPreview, &r);
    InsetRect(&r, 2, 2);
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&r);
    RGBForeColor(&black);
    FrameRect(&r);
    if (text[0] == 0) {
        // With no text the empty frame is the whole preview, and it still has to be flushed to
        // reach the screen.
        QDFlushPortBuffer(windowPort, nullptr);
        return;
    }
    // Moves inside the black frame so that the drawing area does not include it.
    InsetRect(&r, 1, 1);
    // longRect takes top, bottom, left, right, unlike Rect with its top, left, bottom, right, so
    // the fields are named one by one.
    const longRect rect{r.top, r.bottom, r.left, r.right};
    GraphicsPort port(rect);
    PaneDrawingContext context(windowPort, rect);
    context.AttachTo(&port);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    port.SetPortMagnification(app ? app->GetThePortCorrectionFactor() : 1.0);
    port.BeginDrawing(platformWindow, 0);
    // The unit circle fits inside this square with a margin of 0.1 on each side.
    port.World(-1.1, -1.1, 1.1, 1.1);
    // The start lies opposite the writing direction: angle 0 starts at (-1, 0) and angle 90 at (0,
    // -1), so the text heads for the centre in both cases.
    port.PortMoveto(COS_DEG(angle + 180.0), SIN_DEG(angle + 180.0));
    port.SetFont(font);
    port.SetTextSize(size);
    port.SetFontStyle(static_cast<BXFontStyle>(style));
    port.RGBForeColor(&colour);
    port.RGBTextColor(&colour);
    port.SetTextRotationAngle(angle);
    port.SetPortATSUMode(1);
    port.DrawCharStr(text);
    port.EndDrawing();
    QDFlushPortBuffer(windowPort, nullptr);
}

// ---- the font size sheet --------------------------------------------------------------------------

SetOtherFontSizeDialog::SetOtherFontSizeDialog(BaseWindow* parent)
    : AttributeDialogBase(529, parent, "Set Font Size", kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetTransparencySlider(5);
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, 5)) {
        ControlSize small = kControlSizeSmall;
        SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    }
    UDialogUtils::SetKeyboardFocus(dialogRecord, 6);
}

SetOtherFontSizeDialog::~SetOtherFontSizeDialog() = default;

// Gives the typed size, or -1 if there is none to use: no dialog, an empty field, or a number
// outside 2 to 1200. strtol stops at the first character that is not a digit, so "12pt" gives 12,
// while "abc" gives 0 and so -1.
int SetOtherFontSizeDialog::GetSelectedFontSize()
{
    if (!dialogRecord) return -1;
    const std::string typed = FieldText(6);
    if (typed.empty()) return -1;
    const long value = std::strtol(typed.c_str(), nullptr, 10);
    return value >= 2 && value <= 1200 ? static_cast<int>(value) : -1;
}

void SetOtherFontSizeDialog::AdjustMenus()
{
    // 130 is the Edit menu's ID for when there is no application object to supply it. Item 0
    // stands for the menu as a whole.
    short fileMenu = 0, editMenu = 130;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetFileMenuAndEditMenuID(&fileMenu, &editMenu);
    if (MenuRef edit = GetMenuHandle(editMenu)) DisableMenuItem(edit, 0);
}

void SetOtherFontSizeDialog::Draw()
{
    AttributeDialogBase::Draw();
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    // The heading: a well, white inside, "Font Size" centred in the views font.
    PortScope portScope(windowPort);
    Rect r{};
    UDialogUtils::GetItemRect(dialogRecord, 3, &r);
    DrawThemeGenericWell(&r, kThemeStateActive, true);
    Rect inside = r;
    // The white stays two pixels inside, so the edge of the well remains visible around it.
    InsetRect(&inside, 2, 2);
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    RGBForeColor(&white);
    PaintRect(&inside);
    RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    if (CFStringRef heading = CFStringCreateWithCString(nullptr, "Font Size", kCFStringEncodingUTF8)) {
        DrawThemeTextBox(heading, kThemeViewsFont, kThemeStateActive, false, &inside, teCenter, nullptr);
        CFRelease(heading);
    }
}

// ---- the name of a new object ---------------------------------------------------------------------

NameOfNewObjectDialog::NameOfNewObjectDialog(BaseWindow* parent, char* title) : BaseDialog(kNameEditorDialogID, parent)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    SetDialogDefaultItem(dialogRecord, 1);
    SetWindowType(kWindowTypeMovableModal);
}

NameOfNewObjectDialog::~NameOfNewObjectDialog() = default;

// No buffer size is passed in, so the caller's buffer has to match the fixed 1023 handed to the
// base class.
void NameOfNewObjectDialog::FillInTheName(char* name)
{
    BaseDialog::FillInTheName(name, 1023);
}

// The dialog neither acts on the hit nor closes itself; the parent window receives the item number
// and decides.
void NameOfNewObjectDialog::HandleItemHit(short item)
{
    ReportItemHitToParent(this, parentWindow, item);
}
