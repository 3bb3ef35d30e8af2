// The shared behaviour of the axis, legend, palette and attribute dialogs: panes and their
// animation, the transparency slider, colour buttons, slider groups, keys, the wheel,
// pasting, styled fields and the hand-back.
#include "dialogs/common/AttributeDialogBase.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "dialogs/common/StyleMarkupEdit.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/windows/Windows.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <cstring>

namespace {

// Keys as the dialogs name them (character codes) and as the keyboard reports them.
constexpr char kDialogKitUpArrow = 30, kDialogKitDownArrow = 31, kDialogKitReturn = 13, kDialogKitEnter = 3,
               kDialogKitEscape = 27;
// The characters a slider group's number field accepts. HandleDialogKey and
// CanWeLetTheDefaultHandlerHandleThisEvent both filter by this list, so the two keyboard paths
// agree.
constexpr const char* kDialogKitGroupFieldCharacters = "-0123456789";

// A result of 0 means that the key is not one the dialogs treat specially. Both key codes 36 and
// 76 become Return here, so kDialogKitEnter can arrive only as a character, through HandleKeyDown.
char DialogKitCharacterOfKeyCode(unsigned long keyCode)
{
    switch (keyCode) {
    case 126: return kDialogKitUpArrow;
    case 125: return kDialogKitDownArrow;
    case 36: case 76: return kDialogKitReturn;
    case 53: return kDialogKitEscape;
    default: return 0;
    }
}

// The UTF-16 text of a text-input event, at most 1024 units; empty when it has none.
std::u16string DialogKitTypedText(EventRef event)
{
    // The first call passes no buffer and asks just for the size in bytes.
    size_t size = 0;
    if (!event ||
        GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) != noErr)
        return {};
    // 2048 bytes are the 1024 units allowed. Clearing the lowest bit drops an odd trailing byte,
    // so that size and buffer agree: 5 bytes become 4, which is 2 units.
    size = std::min<size_t>(size, 2048) & ~size_t{1};
    std::u16string text(size / 2, u'\0');
    if (size == 0 ||
        GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr, text.data()) !=
            noErr)
        return {};
    return text;
}

uint32_t DialogKitKeyModifiers(EventRef event)
{
    // A text-input event carries the keyboard event that caused it, and the modifiers are read
    // from there. When either step fails, the present state of the keyboard is used instead.
    EventRef raw = nullptr;
    uint32_t modifiers = 0;
    if (event &&
        GetEventParameter(event, kEventParamTextInputSendKeyboardEvent, typeEventRef, nullptr, sizeof raw, nullptr,
                          &raw) == noErr &&
        raw &&
        GetEventParameter(raw, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof modifiers, nullptr, &modifiers) ==
            noErr)
        return modifiers;
    return GetCurrentKeyModifiers();
}

// The UTF-16 position of a byte position of UTF-8 text.
short DialogKitUTF16Position(const std::string& text, long bytes)
{
    long units = 0;
    bytes = std::clamp(bytes, 0L, static_cast<long>(text.size()));
    // Lead bytes are counted and continuation bytes skipped. A lead byte of 0xF0 or above starts a
    // character that takes two UTF-16 units. In a text of "a", "é" and an emoji (1 + 2 + 4 bytes),
    // byte 3 gives 2 units and byte 7 gives 4.
    for (long i = 0; i < bytes; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[static_cast<size_t>(i)]);
        if ((c & 0xC0) == 0x80) continue;
        units += c >= 0xF0 ? 2 : 1;
    }
    // Selections are stored as short, so the result is capped at the largest one and cannot wrap
    // to a negative position.
    return static_cast<short>(std::min<long>(units, INT16_MAX));
}

// The font names every dialog's font pop-ups offer: the installed families are read once.
const std::vector<std::string>& DialogKitInstalledFamilies()
{
    // The initialiser runs at the first call only. It lets the system fill a scratch menu with the
    // fonts and reads the entries back as text. If no menu can be made, the empty list stays for
    // the rest of the run.
    static const std::vector<std::string> families = [] {
        std::vector<std::string> names;
        MenuRef scratch = NewMenu(32700, nullptr);
        if (!scratch) return names;
        ItemCount submenus = 0;
        CreateStandardFontMenu(scratch, 0, 0, 0, &submenus);
        const int count = CountMenuItems(scratch);
        names.reserve(static_cast<size_t>(count));
        for (int item = 1; item <= count; ++item) {
            CFStringRef text = nullptr;
            if (CopyMenuItemTextAsCFString(scratch, static_cast<MenuItemIndex>(item), &text) != noErr || !text) continue;
            std::string name;
            // The text is copied into a string before the release, because the character pointer
            // must not be used once its CFString is gone.
            if (const char* utf8 = PlatformCFStringUTF8(text)) name = utf8;
            CFRelease(text);
            if (!name.empty()) names.push_back(std::move(name));
        }
        DisposeMenu(scratch);
        return names;
    }();
    return families;
}

void DialogKitAppendMenuText(MenuRef menu, const std::string& text)
{
    CFStringRef item = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!item) return;
    AppendMenuItemTextWithCFString(menu, item, 0, 0, nullptr);
    CFRelease(item);
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

AttributeDialogBase::AttributeDialogBase(short dialogID, BaseWindow* parent, const char* title, int mode_)
    : BaseDialog(dialogID, parent), mode(mode_)
{
    // Without a dialog record there are no items to set up. The same test opens many methods
    // below, and it is repeated after calls that may close the dialog.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, const_cast<char*>(title));
    SetWindowType(100);
    SetDialogDefaultItem(dialogRecord, 1);
    GiveThePopupsTheirMenus(dialogID);
}

// Walks the dialog's resource layout and gives a menu to each pop-up that names one and whose
// control has none yet. A menu that cannot be loaded is logged and the loop goes on with the next
// item.
void AttributeDialogBase::GiveThePopupsTheirMenus(short dialogID)
{
    const ResourceDialog* layout = GetResourceDialog(dialogID);
    if (!layout || !dialogRecord) return;
    for (const ResourceDialogItem& item : layout->items) {
        if (item.kind != "popup" || item.menu <= 0) continue;
        ControlRef popUp = UDialogUtils::GetItemControlHandle(dialogRecord, static_cast<int16_t>(item.number));
        if (!popUp || GetControlPopupMenuHandle(popUp)) continue;
        MenuRef menu = GetMenu(static_cast<int16_t>(item.menu));
        if (!menu) {
            SendCharMessage("Basedialog err pop-up menu");
            continue;
        }
        // Menus in ownMenus belong to this dialog: the destructor detaches and disposes of them,
        // and SelectPopupText appends to them directly.
        ownMenus.push_back(menu);
        SetControlPopupMenuHandle(popUp, menu);
        // The range is set before the value, since a control limits its value to the range it has
        // at that time. A layout value of 0 selects the first entry.
        SetControl32BitMinimum(popUp, 1);
        SetControl32BitMaximum(popUp, CountMenuItems(menu));
        SetControl32BitValue(popUp, item.value > 0 ? item.value : 1);
    }
}

// The order matters: finish the animation, take the menus off the pop-ups, then dispose of the
// menus. The limit of 4000 ticks lets the close go on even if the animation does not come to its
// end.
AttributeDialogBase::~AttributeDialogBase()
{
    // A pane change still sliding would leave the application's resize timer holding this
    // window: the animation is run to its end first.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        for (int tick = 0; tick < 4000 && IsWindowBeingAnimated() && app->GetResizeAnimationMode() != 0; ++tick)
            app->RespondToResizeAnimationTimer();
    // The pop-ups must not point at menus that are gone while the window closes.
    if (dialogRecord) {
        const DialogItemIndex count = CountDITL(dialogRecord);
        for (DialogItemIndex item = 1; item <= count; ++item) {
            ControlRef control = nullptr;
            if (GetDialogItemAsControl(dialogRecord, item, &control) != noErr || !control) continue;
            MenuRef menu = GetControlPopupMenuHandle(control);
            if (menu && std::find(ownMenus.begin(), ownMenus.end(), menu) != ownMenus.end())
                SetControlPopupMenuHandle(control, nullptr);
        }
    }
    for (MenuRef menu : ownMenus) DisposeMenu(menu);
}

// Stores this object in the control. The static action callbacks get only the control and find
// their dialog through this reference; without it they return without doing anything.
void AttributeDialogBase::TakeControlReference(int16_t item)
{
    if (!dialogRecord) return;
    if (ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, item))
        SetControlReference(control, reinterpret_cast<SRefCon>(this));
}

void AttributeDialogBase::SetTransparencySlider(int16_t item)
{
    transparencySlider = item;
    TakeControlReference(item);
    if (!dialogRecord) return;
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, item)) MakeControlASmallVersion(slider);
}

// In kDefaultsMode the box is hidden, moved out of the window and the answer fixed at 1. In
// kDefaultsWithRetainMode it starts ticked and the user may change it. In other modes the control
// is left as it is.
void AttributeDialogBase::SetRetainOverridesItem(int16_t item)
{
    retainItem = item;
    if (!dialogRecord) return;
    if (mode == kDefaultsMode) {
        UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, -5000, 0);
        retainOverrides = 1;
    } else if (mode == kDefaultsWithRetainMode) {
        UDialogUtils::SetItemValue(dialogRecord, item, 1);
        retainOverrides = 1;
    }
}

int AttributeDialogBase::ShouldWeRetainOverides()
{
    // The user's choice counts only where the box is offered; in every other case the answer is 1.
    if (!retainItem || mode != kDefaultsWithRetainMode) return 1;
    return retainOverrides;
}

// ---- panes -------------------------------------------------------------------------------------------

void AttributeDialogBase::SetUpPanes(const std::vector<int16_t>& buttons, const std::vector<std::vector<uint8_t>>& items,
                                     const std::vector<int>& heightChanges, int16_t anchor, int shownInPlace,
                                     const std::vector<int16_t>& bottomItems, int step, int stride)
{
    const size_t panes = buttons.size();
    paneButtons = buttons;
    anchorItem = anchor;
    bottomRow = bottomItems;
    animationStep = step;
    // Room for the longest pane (at least `stride` items a pane).
    paneStride = std::max(1, stride);
    for (const auto& pane : items) paneStride = std::max(paneStride, static_cast<int>(pane.size()));
    // The items of all panes lie in one flat table, and pane p begins at p * paneStride. With a
    // stride of 20, pane 2 begins at index 40. Unused places hold 0, and paneCounts tells how many
    // places are in use.
    paneItems.assign(panes * static_cast<size_t>(paneStride), 0);
    paneCounts.assign(panes, 0);
    referenceLeft.assign(panes, 0);
    referenceTop.assign(panes, 0);
    heightChange.assign(panes, 0);
    // The starting pane is brought into range; with no panes at all it is 0.
    currentPane = std::clamp(shownInPlace, 0, panes ? static_cast<int>(panes) - 1 : 0);
    for (size_t p = 0; p < panes; ++p) {
        const int shown = static_cast<int>(p) == currentPane;
        ReplacePaneContents(static_cast<int>(p), p < items.size() ? items[p] : std::vector<uint8_t>{},
                            p < heightChanges.size() ? heightChanges[p] : 0);
        // ReplacePaneContents notes where a pane's first item stands, which for a hidden pane is
        // its parked position. The pane shown first already stands in its place, so a parked
        // position is made for it by adding kParkingOffset. The first MovePane with sign -1 sends
        // it there.
        if (shown) referenceTop[p] += kParkingOffset;
    }
    if (dialogRecord && !paneButtons.empty())
        UDialogUtils::BevelButtomRadioGroupClicked(dialogRecord, static_cast<int16_t>(currentPane), paneButtons.data(),
                                                   static_cast<int16_t>(paneButtons.size()));
}

void AttributeDialogBase::ReplacePaneContents(int pane, const std::vector<uint8_t>& items, int change)
{
    if (pane < 0 || pane >= static_cast<int>(paneCounts.size())) return;
    // Items beyond the stride are cut off, because the table does not grow here. A later, longer
    // list needs a large enough `stride` in SetUpPanes.
    const size_t count = std::min<size_t>(items.size(), static_cast<size_t>(paneStride));
    std::copy_n(items.begin(), count, paneItems.begin() + static_cast<long>(pane) * paneStride);
    paneCounts[static_cast<size_t>(pane)] = static_cast<uint8_t>(count);
    heightChange[static_cast<size_t>(pane)] = change;
    Rect reference{0, 0, 0, 0};
    // The first item is the pane's point of reference and is measured where it stands now. The
    // pane must therefore be parked when its contents are replaced, as it is while
    // RelayOutCurrentPane runs its change. An empty pane gets 0, 0.
    if (dialogRecord && count > 0) UDialogUtils::GetItemRect(dialogRecord, items[0], &reference);
    referenceLeft[static_cast<size_t>(pane)] = reference.left;
    referenceTop[static_cast<size_t>(pane)] = reference.top;
}

int AttributeDialogBase::GetPaneHeightChange(int pane) const
{
    return pane >= 0 && pane < static_cast<int>(heightChange.size()) ? heightChange[static_cast<size_t>(pane)] : 0;
}

// sign -1 parks the pane's items, +1 brings them to the anchor.
void AttributeDialogBase::MovePane(int pane, int sign)
{
    if (!dialogRecord || pane < 0 || pane >= static_cast<int>(paneCounts.size())) return;
    Rect anchor;
    UDialogUtils::GetItemRect(dialogRecord, anchorItem, &anchor);
    // The shift leads from the parked reference to the anchor's lower right corner, or back. With
    // the anchor's bottom at 100 and a reference top of 1100, sign +1 moves the items by -1000 and
    // sign -1 by +1000. The two cancel out only while the reference and the anchor stay the same
    // in between.
    const long dh = sign * (anchor.right - referenceLeft[static_cast<size_t>(pane)]);
    const long dv = sign * (anchor.bottom - referenceTop[static_cast<size_t>(pane)]);
    MovePaneControls(pane, dh, dv, paneItems.data(), paneCounts[static_cast<size_t>(pane)], paneStride);
}

// A parked field keeps no keyboard focus: what the user types next would change a value out
// of sight. The field is committed as when the user leaves it.
void AttributeDialogBase::ReleaseTheFocusFromPane(int pane)
{
    const short focused = FocusedItem();
    if (focused <= 0 || pane < 0 || pane >= static_cast<int>(paneCounts.size())) return;
    const uint8_t* items = paneItems.data() + static_cast<size_t>(pane) * static_cast<size_t>(paneStride);
    const uint8_t* end = items + paneCounts[static_cast<size_t>(pane)];
    // A focus outside this pane, for instance in a field that all panes share, is left alone.
    if (std::find(items, end, focused) == end) return;
    // The focus is cleared first: NoteFocusChange then finds that no item has it and commits the
    // field that was left.
    ClearKeyboardFocus(platformWindow);
    NoteFocusChange();
}

// The items are hidden before they move, or shown after they have moved, so they do not appear at
// a place in between.
void AttributeDialogBase::MoveBottomRow(int dv, bool show)
{
    for (int16_t item : bottomRow) {
        if (!show) UDialogUtils::ShowDialogItem(dialogRecord, item, false);
        UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(dv));
        if (show) UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    }
}

void AttributeDialogBase::StartTheResize(int pane)
{
    Rect ok;
    // The callers have already moved the bottom row back by the old pane's height change, so with
    // OK in that row the sum starts from the same position for every pane. An OK bottom of 300 and
    // a change of 72 give a height of 382, with 10 left as margin.
    UDialogUtils::GetItemRect(dialogRecord, 1, &ok);
    StartYResizeAnimation(ok.bottom + heightChange[static_cast<size_t>(pane)] + 10, animationStep);
}

// Only the first half of a change happens here: the old pane is parked, the bottom row hidden and
// the resize started. PostYAnimationActions brings in the new pane when the window has reached its
// height.
void AttributeDialogBase::SwitchToPane(int pane)
{
    if (!dialogRecord || paneButtons.empty()) return;
    const auto remark = [&] {
        UDialogUtils::BevelButtomRadioGroupClicked(dialogRecord, static_cast<int16_t>(currentPane), paneButtons.data(),
                                                   static_cast<int16_t>(paneButtons.size()));
    };
    // A refused request still marks the buttons again, because the click may have highlighted the
    // button of a pane that is not going to be shown.
    if (IsWindowBeingAnimated() || pane == currentPane || pane < 0 || pane >= static_cast<int>(paneButtons.size())) {
        remark();
        return;
    }
    PortScope portScope(windowPort);
    PaneAboutToShow(pane);
    // The field is committed before its pane is parked, while currentPane still names the pane
    // that is being left.
    ReleaseTheFocusFromPane(currentPane);
    MovePane(currentPane, -1);
    MoveBottomRow(-heightChange[static_cast<size_t>(currentPane)], false);
    // Set after the old pane is put away and before the resize starts: the end of the animation
    // lays out whatever currentPane names.
    currentPane = pane;
    remark();
    StartTheResize(pane);
}

void AttributeDialogBase::RelayOutCurrentPane(const std::function<void()>& change)
{
    // While the window slides the current pane is already parked, so the change can run at once
    // and PostYAnimationActions places the items afterwards.
    if (!dialogRecord || paneButtons.empty() || IsWindowBeingAnimated()) {
        if (change) change();
        return;
    }
    PortScope portScope(windowPort);
    MovePane(currentPane, -1);
    // The bottom row goes back by the old height change before `change` runs, since `change` may
    // store a new one through ReplacePaneContents. The resize below then uses the new value.
    MoveBottomRow(-heightChange[static_cast<size_t>(currentPane)], false);
    if (change) change();
    StartTheResize(currentPane);
}

// Second half of SwitchToPane and RelayOutCurrentPane: the current pane comes to the anchor, the
// bottom row goes down by that pane's height change and is shown, and the whole window is marked
// for redrawing.
void AttributeDialogBase::PostYAnimationActions()
{
    if (!dialogRecord || paneButtons.empty()) return;
    PortScope portScope(windowPort);
    MovePane(currentPane, 1);
    MoveBottomRow(heightChange[static_cast<size_t>(currentPane)], true);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

// ---- clicks: colour buttons, sliders and the transparency slider -------------------------------------

// The actions live for one click only.
void AttributeDialogBase::InstallClickActions()
{
    // Three kinds of control get a live action: colour buttons open the picker, sliders marked
    // liveDrag keep their field in step, and the transparency slider fades the window. A kind
    // added here must be cleared in RemoveClickActions too.
    for (const ColourButton& b : colourButtons)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, b.button))
            SetControlAction(c, ColorControlPalette);
    for (const SliderGroup& g : sliderGroups)
        if (g.liveDrag)
            if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, g.slider))
                SetControlAction(c, TrackBarHandler);
    if (transparencySlider)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, transparencySlider))
            SetControlAction(c, AlphaScrollBarActionCallback);
}

void AttributeDialogBase::RemoveClickActions()
{
    if (!dialogRecord) return;
    auto clear = [&](int16_t item) {
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlAction(c, nullptr);
    };
    for (const ColourButton& b : colourButtons) clear(b.button);
    for (const SliderGroup& g : sliderGroups)
        if (g.liveDrag) clear(g.slider);
    if (transparencySlider) clear(transparencySlider);
}

// Runs one mouse press from start to end: the actions are installed, the Dialog Manager tracks the
// control and reports the hit, and then the actions are removed and the transparency is undone.
void AttributeDialogBase::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    if (ignoreWhileAnimating && IsWindowBeingAnimated()) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    // Every live action must exist, or the click is not taken.
    for (const ColourButton& b : colourButtons)
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, b.button)) {
            SendCharMessage("Basedialog err AsColorSelPal");
            return;
        }
    for (const SliderGroup& g : sliderGroups)
        if (g.liveDrag && !UDialogUtils::GetItemControlHandle(dialogRecord, g.slider)) return;
    if (transparencySlider && !UDialogUtils::GetItemControlHandle(dialogRecord, transparencySlider)) {
        SendCharMessage("Scrollbar err");
        return;
    }
    InstallClickActions();
    // Kept for AlphaScrollBarAction, which runs during the tracking and has no event of its own.
    clickModifiers = event.modifiers;
    // The counter lets one press open the picker once, whether the control's action or
    // HandleItemHit gets there first. While inClick is set, HandleItemHit leaves the reset of the
    // counter to this method.
    colourActionCounter = 0;
    inClick = 1;
    PassTheEventToTheDialogManager(event);
    inClick = 0;
    // The hit may have closed the dialog, in which case there are no controls left to put back.
    if (!dialogRecord) return;
    // The fading lasts only as long as the press: the slider returns to 0 and this window and its
    // parent become opaque again.
    if (transparencySlider) {
        ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, transparencySlider);
        if (slider && GetControlValue(slider) != 0) SetControlValue(slider, 0);
        SetWindowAlpha(1.0f);
        if (parentWindow) parentWindow->SetWindowAlpha(1.0f);
    }
    RemoveClickActions();
    colourActionCounter = 0;
    // The press may have moved the keyboard focus, so the field that was left is committed now and
    // not at the next idle.
    NoteFocusChange();
}

void AttributeDialogBase::AlphaScrollBarAction(ControlRef control, short)
{
    if (!control) return;
    // The slider counts percent of transparency: 30 gives an alpha of 0.7, and 0 is opaque.
    const float alpha = 1.0f - static_cast<float>(GetControlValue(control)) / 100.0f;
    SetWindowAlpha(alpha);
    // Shift counts whether it was held at the press or is held now, so the parent can also be
    // faded in the middle of a drag.
    const bool shift = ((clickModifiers | GetCurrentKeyModifiers()) & shiftKey) != 0;
    if (shift && parentWindow) parentWindow->SetWindowAlpha(alpha);
}

void AttributeDialogBase::AlphaScrollBarActionCallback(ControlRef control, short part)
{
    if (!control) return;
    if (auto* dialog = reinterpret_cast<AttributeDialogBase*>(GetControlReference(control)))
        dialog->AlphaScrollBarAction(control, part);
}

void AttributeDialogBase::ColorControlPalette(ControlRef control, short)
{
    auto* dialog = control ? reinterpret_cast<AttributeDialogBase*>(GetControlReference(control)) : nullptr;
    if (!dialog || !dialog->dialogRecord) return;
    // Only the first action call of a press opens the picker.
    if (dialog->colourActionCounter++ != 0) return;
    for (const ColourButton& b : dialog->colourButtons)
        if (UDialogUtils::GetItemControlHandle(dialog->dialogRecord, b.button) == control) {
            ++dialog->pickerOpenings;
            dialog->HandleDialogItemBevelButtonAsColorSelPallette(control, b.slot);
            return;
        }
}

// During a drag only the text of the field follows the slider. The value itself is written once,
// when the finished hit reaches ApplySliderGroupHit.
void AttributeDialogBase::TrackBarHandler(ControlRef control, short)
{
    auto* dialog = control ? reinterpret_cast<AttributeDialogBase*>(GetControlReference(control)) : nullptr;
    if (!dialog || !dialog->dialogRecord) return;
    for (const SliderGroup& g : dialog->sliderGroups)
        if (UDialogUtils::GetItemControlHandle(dialog->dialogRecord, g.slider) == control) {
            PortScope portScope(dialog->windowPort);
            UDialogUtils::SynchonizeEditFieldWithSlider(dialog->dialogRecord, g.field, g.slider);
            return;
        }
}

void AttributeDialogBase::PaintColourButtons()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    for (const ColourButton& b : colourButtons) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, b.button);
        // A button without a control or a colour slot is logged and passed over, so the others are
        // still painted.
        if (!c || !b.slot) {
            SendCharMessage("Basedialog err colour button");
            continue;
        }
        if (UDialogUtils::ChangePictBevelButtonColorPict(c, b.slot, 1) != noErr) SendCharMessage("Change pict bevel err");
    }
}

// ---- slider groups -----------------------------------------------------------------------------------

const AttributeDialogBase::SliderGroup* AttributeDialogBase::GroupOfField(ControlRef control)
{
    // Only a group's edit field is matched, not its slider. A null result is how the key and wheel
    // handlers learn that the focus is not in a slider group.
    if (!control || !dialogRecord) return nullptr;
    for (const SliderGroup& g : sliderGroups)
        if (UDialogUtils::GetItemControlHandle(dialogRecord, g.field) == control) return &g;
    return nullptr;
}

const AttributeDialogBase::SliderGroup* AttributeDialogBase::GroupOfFieldItem(short item)
{
    for (const SliderGroup& g : sliderGroups)
        if (g.field == item) return &g;
    return nullptr;
}

int AttributeDialogBase::ReturnInASliderEditControlGroupEditControl(ControlRef control)
{
    const SliderGroup* g = GroupOfField(control);
    return g ? g->field : 0;
}

// Steps the two controls and writes nothing to the edited object. The caller has to follow with
// HandleItemHit or WriteGroup, or the new value is shown but not stored.
void AttributeDialogBase::IncreaseSliderEditControlGroup(ControlRef control)
{
    if (const SliderGroup* g = GroupOfField(control))
        UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, g->field, g->slider);
}

void AttributeDialogBase::DecreaseSliderEditControlGroup(ControlRef control)
{
    if (const SliderGroup* g = GroupOfField(control))
        UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, g->field, g->slider);
}

void AttributeDialogBase::WriteGroup(const SliderGroup& group)
{
    // The value comes from the slider, so a typed field must have been carried over to the slider
    // first.
    if (group.write) group.write(UDialogUtils::GetItemValue(dialogRecord, group.slider));
}

void AttributeDialogBase::ApplySliderGroupHit(const SliderGroup& group, short item)
{
    // Little arrows in a slider's place change no value of their own, and a real press
    // reaches the dialog as their hit alone: the arrow they noted steps the group up or down
    // within the arrows' range (a slider notes none).
    if (item == group.slider) {
        const ControlPartCode part =
            PlatformTakeTheLastPressedPart(UDialogUtils::GetItemControlHandle(dialogRecord, group.slider));
        if (part == kControlUpButtonPart)
            UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, group.field, group.slider);
        else if (part == kControlDownButtonPart)
            UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, group.field, group.slider);
        // Snapping applies to the slider's side only. A snap to multiples of 45 would turn 44 into
        // 45 here, while a typed 44 takes the other branch and is kept. The field is synchronised
        // after the snap so that it shows the final value.
        if (group.snap) {
            const int value = UDialogUtils::GetItemValue(dialogRecord, group.slider);
            const int snapped = group.snap(value);
            if (snapped != value) UDialogUtils::SetItemValue(dialogRecord, group.slider, static_cast<int16_t>(snapped));
        }
        UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, group.field, group.slider);
    } else {
        UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, group.field, group.slider);
    }
    WriteGroup(group);
}

void AttributeDialogBase::StepGroup(ControlRef focus, int up)
{
    const SliderGroup* g = GroupOfField(focus);
    if (!g) return;
    if (up) IncreaseSliderEditControlGroup(focus);
    else DecreaseSliderEditControlGroup(focus);
}

// ---- item hits and the hand-back ---------------------------------------------------------------------

void AttributeDialogBase::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const auto pane = std::find(paneButtons.begin(), paneButtons.end(), item);
    if (pane != paneButtons.end()) SwitchToPane(static_cast<int>(pane - paneButtons.begin()));
    for (const SliderGroup& g : sliderGroups)
        if (item == g.field || item == g.slider) {
            ApplySliderGroupHit(g, item);
            break;
        }
    for (const ColourButton& b : colourButtons)
        if (item == b.button) {
            // A button whose press ran no action opens the picker here, still once per press.
            if (colourActionCounter == 0) {
                ++colourActionCounter;
                ++pickerOpenings;
                HandleDialogItemBevelButtonAsColorSelPallette(UDialogUtils::GetItemControlHandle(dialogRecord, item),
                                                              b.slot);
            }
            // Outside a mouse press nobody else resets the counter, and without this the button
            // would open the picker just once.
            if (!inClick) colourActionCounter = 0;
            // Written after the picker has returned, so that the newly chosen colour is the one
            // stored.
            if (b.write) b.write();
            break;
        }
    for (const StyledField& f : styledFields)
        if (item == f.field && f.write) f.write(FieldText(item).c_str());
    if (retainItem && item == retainItem && mode == kDefaultsWithRetainMode)
        retainOverrides = UDialogUtils::ToggleCheckBox(dialogRecord, item);

    int code = ApplyItemHit(item);
    // ApplyItemHit may have closed the dialog; nothing below may then touch its controls.
    if (!dialogRecord) return;
    // OK goes through only if every listed field can be committed and the values pass their check.
    // The first field that fails sets the code to 0, which skips the remaining fields and the
    // check, keeps the dialog open and redraws the controls.
    if (item == 1) {
        std::vector<int16_t> fields = FieldsCommittedAtOK();
        for (int16_t field : fields)
            if (code > 0 && !CommitField(field)) code = 0;
        if (code > 0) code = CheckThatValuesAreOK();
        if (code <= 0) DrawControls(platformWindow);
    }
    HandleSelections();
    // Comes last, because the report may lead to the end of this dialog.
    HandBack(code);
}

// A missing control is logged and clears `complete`, but the filling goes on. After a whole series
// of calls the flag tells whether anything failed.
bool AttributeDialogBase::ControlFill::Control(short item)
{
    if (dialog.dialogRecord && UDialogUtils::GetItemControlHandle(dialog.dialogRecord, item)) return true;
    SendCharMessage("Axisdia get COntrol ", item);
    complete = 0;
    return false;
}

void AttributeDialogBase::ControlFill::Popup(short item, int entry)
{
    // An entry of 0 or less leaves the pop-up as it is and does not count as a failure.
    if (Control(item) && entry > 0)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialog.dialogRecord, item, static_cast<int16_t>(entry));
}

void AttributeDialogBase::ControlFill::Value(short item, int value)
{
    if (Control(item)) UDialogUtils::SetItemValue(dialog.dialogRecord, item, static_cast<int16_t>(value));
}

void AttributeDialogBase::ControlFill::Text(short item, const char* text)
{
    // SelectPopupText adds a text that the menu lacks, so a failure here means that there is no
    // menu, or that the text is null or an empty one without a matching entry.
    if (!Control(item) || dialog.SelectPopupText(item, text)) return;
    SendCharMessage("Axisdia get pop menu ", item);
    complete = 0;
}

void AttributeDialogBase::ControlFill::Size(short item, int points)
{
    char text[32];
    SizePopupText(points, text, sizeof text);
    Text(item, text);
}

bool AttributeDialogBase::TheMouseIsInThePort() const
{
    Point mouse;
    // GetMouse answers in the coordinates of the current port, so the caller must have made this
    // window's port current, as HandleMouseWheelAxisY does.
    GetMouse(&mouse);
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    return PtInRect(mouse, &bounds);
}

bool AttributeDialogBase::FetchTheKeyboardFocus(ControlRef* focus)
{
    if (GetKeyboardFocus(platformWindow, focus) == noErr) return true;
    SendCharMessage("Foc err");
    return false;
}

// A parent gets every positive code and decides for itself. Without a parent only OK (1) and
// Cancel (2) matter: the application is asked to close the dialog later, not during this call.
// Other codes are dropped.
void AttributeDialogBase::HandBack(int code)
{
    if (parentWindow) {
        if (code > 0) ReportItemHitToParent(this, parentWindow, static_cast<short>(code));
    } else if ((code == 1 || code == 2) && TheGlobalApplicationClass) {
        TheGlobalApplicationClass->ScheduleMovableModalDialogClosedown(this, code);
    }
}

void AttributeDialogBase::NoteFocusChange()
{
    const short now = FocusedItem();
    if (now == lastFocusedItem) return;
    const short left = lastFocusedItem;
    // Stored before the commit: if CommitField leads back here, through an alert for example, the
    // field is not committed a second time.
    lastFocusedItem = now;
    if (left > 0) CommitField(left);
}

// ---- keys, the wheel and pasting ---------------------------------------------------------------------

AttributeDialogBase::KeyAction AttributeDialogBase::HandleDialogKey(char character, ControlRef focus)
{
    // Keys pressed during the animation are swallowed, so they cannot change a pane that is on its
    // way.
    if (ignoreWhileAnimating && IsWindowBeingAnimated()) return KeyAction::kHandled;
    const SliderGroup* group = GroupOfField(focus);
    switch (character) {
    case kDialogKitUpArrow:
    case kDialogKitDownArrow:
        if (!group) return KeyAction::kPassOn;
        StepGroup(focus, character == kDialogKitUpArrow);
        // The hit is reported for the field, so the slider is matched to it again, the value is
        // written and the dialog reacts as it does to typing.
        HandleItemHit(group->field);
        return KeyAction::kHandled;
    case kDialogKitReturn:
    case kDialogKitEnter:
        // In a slider group Return confirms the number and does not press OK. If the commit is
        // refused, the value is not applied.
        if (group) {
            if (CommitField(group->field)) HandleItemHit(group->field);
            return KeyAction::kHandled;
        }
        // Elsewhere Return presses OK, and the field being typed in is committed before that. With
        // OK inactive the key is used up without effect.
        if (const short item = FocusedItem(); item > 0 && item != 1) CommitField(item);
        if (UDialogUtils::IsDialogItemActive(dialogRecord, 1)) {
            HandleItemHit(1);
            // OK may have closed the dialog, so the button flashes only if it still exists.
            if (dialogRecord) UDialogUtils::FlashItem(dialogRecord, 1);
        }
        return KeyAction::kHandled;
    case kDialogKitEscape:
        HandleItemHit(2);
        return KeyAction::kHandled;
    default:
        // Control characters below 32, such as Backspace and Tab, pass. The comparison is unsigned
        // because bytes from 128 up may be negative as char and would otherwise slip through the
        // filter.
        if (group && static_cast<unsigned char>(character) >= 32 &&
            !std::strchr(kDialogKitGroupFieldCharacters, character))
            return KeyAction::kDropped;
        return KeyAction::kPassOn;
    }
}

void AttributeDialogBase::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    const char key = static_cast<char>(event.message & charCodeMask);
    // A handled key and a dropped key both end here; only kPassOn reaches the Dialog Manager.
    if (HandleDialogKey(key, focus) == KeyAction::kPassOn) PassTheEventToTheDialogManager(event);
}

OSStatus AttributeDialogBase::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                          EventHandlerCallRef callRef, EventRef event,
                                                                          unsigned long keyCode)
{
    const char character = DialogKitCharacterOfKeyCode(keyCode);
    // Letters and digits have no character in the key table and go straight to the base class; for
    // slider groups they are filtered as text in CanWeLetTheDefaultHandlerHandleThisEvent.
    if (!dialogRecord || !character)
        return BaseDialog::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    PortScope portScope(windowPort);
    if (HandleDialogKey(character, control) == KeyAction::kPassOn)
        return BaseDialog::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    return noErr;
}

int AttributeDialogBase::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef,
                                                                 EventRef event)
{
    // Fields outside the slider groups are not filtered, and Command combinations pass so that
    // shortcuts keep working.
    if (!GroupOfField(control) || (DialogKitKeyModifiers(event) & cmdKey)) return 1;
    if (ignoreWhileAnimating && IsWindowBeingAnimated()) return 0;
    // One unsuitable character refuses the whole input: "12a" enters nothing. The test for more
    // than 127 comes before the cast, because U+0131 cut down to one byte would look like the
    // digit 1.
    for (char16_t unit : DialogKitTypedText(event))
        if (unit >= 32 && (unit > 127 || !std::strchr(kDialogKitGroupFieldCharacters, static_cast<char>(unit))))
            return 0;
    return 1;
}

void AttributeDialogBase::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!TheMouseIsInThePort()) return;
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    const SliderGroup* group = GroupOfField(focus);
    // Only the sign of delta counts: each wheel event moves the value by one step, however large
    // the delta is.
    if (!group || !StepAndWriteTheFocusedGroup(focus, delta > 0)) return;
    // The value has been written already, so the dialog's own reaction is called directly.
    // HandleItemHit would apply the group, including its snap, a second time.
    ApplyItemHit(group->slider);
}

short AttributeDialogBase::StepAndWriteTheFocusedGroup(ControlRef focus, int up)
{
    const SliderGroup* group = GroupOfField(focus);
    if (!group) return 0;
    StepGroup(focus, up);
    WriteGroup(*group);
    return group->field;
}

void AttributeDialogBase::DoPasteCommand()
{
    if (!dialogRecord) return;
    const short item = FocusedItem();
    // Pasting is limited to the items in pasteList; with the focus anywhere else the command does
    // nothing.
    if (item <= 0 || std::find(pasteList.begin(), pasteList.end(), item) == pasteList.end()) return;
    BaseDialog::DoPasteCommand();
    // The pasted text counts at once, as typing would.
    HandleItemHit(item);
}

// ---- styled fields and the Text menu -----------------------------------------------------------------

void AttributeDialogBase::HandleSelections()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app || !dialogRecord) return;
    const short item = FocusedItem();
    const bool styled = std::any_of(styledFields.begin(), styledFields.end(),
                                    [&](const StyledField& f) { return f.field == item; });
    // Outside a styled field the Text menu gets the pair 1 and blank. Inside one with a usable
    // selection it gets 0 and the letter of the surrounding style, or 'P' if there is none.
    if (!styled) {
        app->HandleTextMenuSettingsForEditTextControlSelection(1, ' ');
        return;
    }
    const std::string text = FieldText(item);
    if (text.empty()) return;
    ControlEditTextSelectionRec selection = {0, 0};
    ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, item);
    GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
    short s = selection.selStart, e = selection.selEnd;
    const char startMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
    const char endMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
    // The control counts in UTF-16 units while the markup functions count in UTF-8 bytes, so the
    // positions are converted in place first.
    if (MapUTF16SelectionToUTF8Selection(text.c_str(), &s, &e) && IsThisAValidSelectionForSubSuperGreekEtc(text.c_str(), s, e)) {
        long o = 0, c = 0;
        // The style letter stands directly after the start mark. With the marks '!' and ';' and
        // the text "x!Bab;", a selection inside "ab" gives o = 1 and the letter text[2], which is
        // 'B'.
        const char letter = FindStyleEnclosureAroundSelection(text, s, e, startMark, endMark, &o, &c)
                                ? text[static_cast<size_t>(o + 1)]
                                : 'P';
        app->HandleTextMenuSettingsForEditTextControlSelection(0, letter);
        return;
    }
    app->HandleTextMenuSettingsForEditTextControlSelection(1, ' ');
}

void AttributeDialogBase::DoFontStyle(BXFontStyle style, int scriptKind)
{
    if (!dialogRecord) return;
    const short item = FocusedItem();
    const auto found = std::find_if(styledFields.begin(), styledFields.end(),
                                    [&](const StyledField& f) { return f.field == item; });
    if (found == styledFields.end()) return;
    PortScope portScope(windowPort);
    std::string text = FieldText(item);
    ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, item);
    ControlEditTextSelectionRec selection = {0, 0};
    GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection, nullptr);
    short s = selection.selStart, e = selection.selEnd;
    if (MapUTF16SelectionToUTF8Selection(text.c_str(), &s, &e)) {
        const char startMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
        const char endMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
        const char token = GetFormatTokenFromStyleAndSuperSubEtc(style, scriptKind);
        StyleMarkupEditResult r = ApplyStyleTokenToSelection(text, s, e, startMark, token, endMark);
        if (r.changed) {
            text = r.text;
            SetFieldText(item, text);
            // Setting the text replaces the whole content, so the styled part is selected again. A
            // further style command can then act on the same words. Its byte positions have to be
            // turned back into UTF-16 positions for the control.
            if (r.styledEnd > r.styledStart) {
                ControlEditTextSelectionRec styled = {DialogKitUTF16Position(text, r.styledStart),
                                                      DialogKitUTF16Position(text, r.styledEnd)};
                SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof styled, &styled);
            }
        }
    }
    // The text is handed on even if no style was applied, so the edited object matches what the
    // field shows.
    if (found->write) found->write(text.c_str());
    HandleSelections();
}

// ---- activation, drawing and idle --------------------------------------------------------------------

void AttributeDialogBase::Activate(EventRecord& event)
{
    BaseDialog::Activate(event);
    Draw();
}

void AttributeDialogBase::Deactivate(EventRecord& event)
{
    BaseDialog::Deactivate(event);
    Draw();
}

void AttributeDialogBase::Update(EventRecord& event)
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    BaseDialog::Update(event);
    Draw();
}

void AttributeDialogBase::Idle()
{
    BaseDialog::Idle();
    // Catches focus changes that no click announced, such as moving on with Tab; the field that
    // was left is committed at the next idle.
    NoteFocusChange();
}

void AttributeDialogBase::Draw()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // For live sliders the slider holds the value, and each redraw writes the field's text from
    // it.
    for (const SliderGroup& g : sliderGroups)
        if (g.liveDrag) UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, g.field, g.slider);
}

std::u16string AttributeDialogBase::TypedTextOf(EventRef event) { return DialogKitTypedText(event); }
uint32_t AttributeDialogBase::KeyModifiersOf(EventRef event) { return DialogKitKeyModifiers(event); }

// ---- fields and pop-ups -------------------------------------------------------------------------------

std::string AttributeDialogBase::FieldText(short item)
{
    std::string text;
    if (!dialogRecord) return text;
    // A missing item gives the same empty text as an empty field; callers cannot tell the two
    // apart.
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) GetControlTextUTF8(c, &text);
    return text;
}

void AttributeDialogBase::SetFieldText(short item, const std::string& text)
{
    if (!dialogRecord) return;
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
        SetControlTextUTF8(c, text);
        Draw1Control(c);
    }
}

short AttributeDialogBase::FocusedItem()
{
    if (!platformWindow || !dialogRecord) return 0;
    ControlRef focus = nullptr;
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return 0;
    // The focus is known only as a control, so the items are compared one by one. Item numbers
    // start at 1, which leaves 0 free to mean that no item has the focus.
    const DialogItemIndex count = CountDITL(dialogRecord);
    for (DialogItemIndex item = 1; item <= count; ++item) {
        ControlRef c = nullptr;
        if (GetDialogItemAsControl(dialogRecord, item, &c) == noErr && c == focus) return static_cast<short>(item);
    }
    return 0;
}

void AttributeDialogBase::GiveFontPopupItsOwnMenu(short item)
{
    if (!dialogRecord) return;
    ControlRef popUp = UDialogUtils::GetItemControlHandle(dialogRecord, item);
    if (!popUp) return;
    // The number of menus owned so far is part of the ID, so the dialog's own menus get different
    // ones: with three already there, the next is 32603.
    MenuRef menu = NewMenu(static_cast<MenuID>(32600 + ownMenus.size()), nullptr);
    if (!menu) {
        SendCharMessage("Axisdia get pop menu");
        return;
    }
    ownMenus.push_back(menu);
    std::vector<std::string> names;
    if (MenuRef documentFonts = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetFontsMenuHandle() : nullptr) {
        const int count = CountMenuItems(documentFonts);
        for (int i = 1; i <= count; ++i) {
            CFStringRef text = nullptr;
            if (CopyMenuItemTextAsCFString(documentFonts, static_cast<MenuItemIndex>(i), &text) != noErr || !text)
                continue;
            std::string name;
            if (const char* utf8 = PlatformCFStringUTF8(text)) name = utf8;
            CFRelease(text);
            if (!name.empty()) names.push_back(std::move(name));
        }
    }
    // The document's fonts come first. An installed family is compared with that first part only
    // and added if it is not there, so a font found in both lists keeps its place among the
    // document's fonts.
    const size_t documentCount = names.size();
    for (const std::string& family : DialogKitInstalledFamilies())
        if (std::find(names.begin(), names.begin() + static_cast<long>(documentCount), family) ==
            names.begin() + static_cast<long>(documentCount))
            names.push_back(family);
    for (const std::string& name : names) DialogKitAppendMenuText(menu, name);
    SetControlPopupMenuHandle(popUp, menu);
    SetControl32BitMinimum(popUp, 1);
    SetControl32BitMaximum(popUp, CountMenuItems(menu));
    SetControl32BitValue(popUp, 1);
}

int AttributeDialogBase::SelectPopupText(short item, const char* text)
{
    if (!dialogRecord || !text) return 0;
    ControlRef popUp = UDialogUtils::GetItemControlHandle(dialogRecord, item);
    MenuRef menu = popUp ? GetControlPopupMenuHandle(popUp) : nullptr;
    if (!menu) return 0;
    const int count = CountMenuItems(menu);
    for (int i = 1; i <= count; ++i) {
        CFStringRef entry = nullptr;
        if (CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(i), &entry) != noErr || !entry) continue;
        std::string name;
        if (const char* utf8 = PlatformCFStringUTF8(entry)) name = utf8;
        CFRelease(entry);
        // The comparison is exact, including upper and lower case. The first matching entry is
        // selected and the menu stays unchanged.
        if (name == text) {
            SetControl32BitValue(popUp, i);
            return 1;
        }
    }
    // Not offered: the dialog's own copy of the menu takes it, and the widget is given the
    // menu again so that it shows the new entry.
    if (!text[0]) return 0;
    // A menu this dialog does not own may serve others as well, so it is copied before an entry is
    // added. The copy takes over the texts only and joins ownMenus, which means that the next new
    // entry is appended to it without another copy.
    if (std::find(ownMenus.begin(), ownMenus.end(), menu) == ownMenus.end()) {
        MenuRef copy = NewMenu(static_cast<MenuID>(32600 + ownMenus.size()), nullptr);
        if (!copy) return 0;
        ownMenus.push_back(copy);
        for (int i = 1; i <= count; ++i) {
            CFStringRef entry = nullptr;
            if (CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(i), &entry) != noErr || !entry) continue;
            AppendMenuItemTextWithCFString(copy, entry, 0, 0, nullptr);
            CFRelease(entry);
        }
        menu = copy;
    }
    DialogKitAppendMenuText(menu, text);
    SetControlPopupMenuHandle(popUp, menu);
    SetControl32BitMinimum(popUp, 1);
    SetControl32BitMaximum(popUp, CountMenuItems(menu));
    // The new text was appended last, so the number of entries is also its position: a menu of 9
    // entries becomes 10, and 10 is selected.
    SetControl32BitValue(popUp, CountMenuItems(menu));
    return 1;
}

void AttributeDialogBase::ShowTextPopups(const TextPopups& items, const char* fontName, int32_t pointSize,
                                         int32_t styleCode)
{
    if (!dialogRecord) return;
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, items.font)) {
        SendCharMessage("l get COntrol 12");
    } else {
        GiveFontPopupItsOwnMenu(items.font);
        if (!SelectPopupText(items.font, fontName)) SendCharMessage("l gSet pop menu");
    }
    // A style code without an entry leaves the pop-up at its present choice.
    if (const int item = StylePopupItem(styleCode); item > 0)
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, items.style, static_cast<int16_t>(item));
    char size[32];
    SizePopupText(pointSize, size, sizeof size);
    // A point size the menu does not offer is added by SelectPopupText, so unusual sizes are shown
    // as they are and not rounded.
    if (!SelectPopupText(items.size, size)) SendCharMessage("@ rt 6");
}

void AttributeDialogBase::ReadTextPopups(const TextPopups& items, char* fontName, size_t fontNameSize,
                                         int32_t* pointSize, int32_t* styleCode)
{
    if (!dialogRecord) return;
    if (styleCode) *styleCode = StyleFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, items.style));
    char text[256] = "";
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, items.size, text, sizeof text);
    int size = 0;
    // The caller's size changes only if the entry can be read as a size; otherwise the old one
    // stays.
    if (pointSize && SizeFromPopupText(text, &size)) *pointSize = size;
    // The buffer still holds the size text. It is emptied so that a font call that delivers
    // nothing cannot pass the size off as a font name; an empty result leaves fontName untouched.
    text[0] = 0;
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, items.font, text, sizeof text);
    if (fontName && text[0]) CopyTextWithinSize(fontName, fontNameSize, text);
}

bool AttributeDialogBase::AskForANameInTheNameEditor(const char* title, const std::string& initial, std::string* name)
{
    return ::AskForANameInTheNameEditor(platformWindow, title, initial, name);
}

void AttributeDialogBase::ScrollTheFocusedListUnderTheWheel(const ControlRef* lists, size_t count, int delta)
{
    ControlRef focus = nullptr;
    if (!platformWindow || GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return;
    for (size_t i = 0; i < count; ++i)
        if (lists[i] && focus == lists[i]) {
            Point mouse;
            GetMouse(&mouse);
            Rect port{};
            GetWindowPortBounds(platformWindow, &port);
            if (PtInRect(mouse, &port)) ScrollTheDataBrowser(lists[i], delta, 0);
        }
}

// The buffer starts zeroed, so a call that delivers nothing gives an empty string; its 256 bytes
// bound the length of the text.
std::string PopupEntryText(DialogRef d, short item)
{
    char text[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d, item, text, sizeof text);
    return std::string(text);
}
