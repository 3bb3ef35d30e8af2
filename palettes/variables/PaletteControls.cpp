// The palette's option controls: sliders with their edit fields, check boxes, pop-up
// menus and rows of push buttons; their clicks, keys and the mouse wheel, live tracking of
// sliders and the value tag of the decimal slider moved last.
//
// A decimal slider's control runs 0 to 32000; its value is minimum + (maximum - minimum)
// / 32000 × control value, shown with the decimals its range needs for steps of
// (maximum - minimum) / 160, which is also its arrow-key step.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"
#include "palettes/common/PaletteClicks.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/HelpTags.h"
#include "foundation/platform/PortGeometry.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/ATSUI.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <cstdio>

namespace {

constexpr int kHelpKey = 114, kReturnKey = 36, kEnterKey = 76, kEscapeKey = 53, kUpKey = 126, kDownKey = 125;
// One wheel step moves a decimal slider by 1280 of its 32000 control units, so 25 steps cross the
// whole range. An arrow key moves it by 200 units (32000 / 160).
constexpr int kWheelStep = 1280;

// The toolbox calls this repeatedly while a slider is dragged and passes only the control. The
// palette is recovered from the control's reference, so a slider without one is ignored.
void SliderAction(ControlRef control, ControlPartCode)
{
    auto* palette = control ? reinterpret_cast<NewVariableSelPallette*>(GetControlReference(control)) : nullptr;
    if (palette) palette->SliderValueDirectDraw(control);
}

// Null text becomes an empty string. The caller owns the result and must release it, testing it
// first because CFRelease does not accept null.
CFStringRef MakeText(const char* utf8) { return PlatformCFStringCreateWithUTF8(utf8 ? utf8 : ""); }

} // namespace

// ---- slots ------------------------------------------------------------------------------------

int NewVariableSelPallette::NextFreeSlot(ControlRef const* slots)
{
    // Stops at the first empty slot, so slots are expected to fill from 0 without gaps. A full
    // table gives kSlots, which is not a usable index.
    int n = 0;
    while (n < kSlots && slots[n]) ++n;
    return n;
}

// Returns 1 only for the next slot in order. With slots 0 and 1 filled, asking for 1 returns 0
// silently, 2 returns 1, and 3 returns 0 with a message.
int NewVariableSelPallette::CheckSlot(ControlRef const* slots, int slot)
{
    if (slot >= 0 && slot < kSlots && slots[slot]) return 0;   // filled: refused quietly
    // The range tests are not redundant: in a full table the next free slot is kSlots, so a
    // request for kSlots would pass the first comparison.
    if (slot != NextFreeSlot(slots) || slot < 0 || slot >= kSlots) {
        SendCharMessage("Wrong ID");
        return 0;
    }
    return 1;
}

// ---- sliders ------------------------------------------------------------------------------------

int NewVariableSelPallette::DecimalsFor(int slot)
{
    return DecimalsRequiredToReflectRange((dfpMax[slot] - dfpMin[slot]) / 160.0);
}

// Reads the control rather than the stored value, so it is current in the middle of a drag. An
// integer slider's control holds the value itself. For a decimal slider from 10 to 20, control
// value 16000 gives 10 + 10 / 32000 × 16000 = 15.
double NewVariableSelPallette::ValueFromControl(int slot)
{
    const int control = GetControl32BitValue(slider[slot]);
    if (!decimalFlag[slot]) return control;
    return dfpMin[slot] + (dfpMax[slot] - dfpMin[slot]) / kDecimalSliderRange * control;
}

// The inverse of ValueFromControl for decimal sliders. From 10 to 20, the value 12.5 gives 8000,
// while 25 would give 48000 and is held at 32000.
int NewVariableSelPallette::ControlValueFor(int slot, double value)
{
    const double range = dfpMax[slot] - dfpMin[slot];
    // An empty range would divide by zero below, so the thumb goes to the start.
    if (range == 0) return 0;
    const double control = (value - dfpMin[slot]) / range * kDecimalSliderRange;
    return static_cast<int>(std::lround(std::clamp(control, 0.0, static_cast<double>(kDecimalSliderRange))));
}

std::string NewVariableSelPallette::SliderValueText(int slot, double value)
{
    char text[64];
    if (decimalFlag[slot]) realtostr(text, sizeof text, value, DecimalsFor(slot));
    else realtostr(text, sizeof text, value);
    return text;
}

void NewVariableSelPallette::GetSliderRange(int slot, double* minimum, double* maximum)
{
    *minimum = decimalFlag[slot] ? dfpMin[slot] : intMin[slot];
    *maximum = decimalFlag[slot] ? dfpMax[slot] : intMax[slot];
}

namespace {
struct SliderSpec {
    int decimal;
    double minimum, maximum, value;
    int ticks;
};
} // namespace

// Shared by both slider kinds. The caller must have set decimalFlag and the slot's range first,
// because the field's text is formatted from them. Returns 0 as soon as one of the three controls
// cannot be made.
int NewVariableSelPallette::InstallSliderRow(int slot, const char* fullMessage, const char* label, int controlValue,
                                             int controlMinimum, int controlMaximum, int ticks, double shownValue)
{
    Rect group;
    PlaceRow(kRowSlider, fullMessage, &group);
    CFStringRef title = MakeText(label);
    CreateGroupBoxControl(platformWindow, &group, title, true, &sliderGroup[slot]);
    if (title) CFRelease(title);
    if (!sliderGroup[slot]) return 0;
    // Rect members run top, left, bottom, right. The 65 taken off the right makes room for the
    // edit field: in a group 300 wide the slider spans 5 to 235 and the field 245 to 290.
    Rect bounds = {static_cast<short>(group.top + 5), static_cast<short>(group.left + 5), static_cast<short>(group.bottom - 5),
                   static_cast<short>(group.right - 65)};
    // A negative tick count is raised to 0 first, since the cast to an unsigned 16-bit number
    // would turn -1 into 65535 ticks.
    if (CreateSliderControl(platformWindow, &bounds, controlValue, controlMinimum, controlMaximum,
                            kControlSliderPointsDownOrRight, static_cast<UInt16>(std::max(ticks, 0)), true,
                            NewControlActionUPP(SliderAction), &slider[slot]) != noErr ||
        !slider[slot])
        return 0;
    // SliderAction finds the palette through this reference. Without it a drag would move the
    // thumb but update neither the field nor the chart.
    SetControlReference(slider[slot], reinterpret_cast<SRefCon>(this));
    sliderFieldRect[slot] = {static_cast<short>(bounds.top + 17), static_cast<short>(bounds.right + 10),
                             static_cast<short>(bounds.bottom - 4), static_cast<short>(bounds.right + 55)};
    // The text comes from the value passed in, not from the control, so it does not pick up the
    // rounding to whole control units.
    std::string text = SliderValueText(slot, shownValue);
    if (CreateUTF8EdititControl(text.data(), &sliderFieldRect[slot], &sliderField[slot], 1) != noErr) return 0;
    return 1;
}

int NewVariableSelPallette::InstallIntegerSlider(int slot, int minimum, int maximum, int value, int ticks,
                                                 const char* label)
{
    // Both tables are tested: a slot that already has an edit field is refused even if its slider
    // is absent.
    if (!CheckSlot(slider, slot) || sliderField[slot]) return 0;
    decimalFlag[slot] = 0;
    intMin[slot] = minimum;
    intMax[slot] = maximum;
    intValue[slot] = value;
    return InstallSliderRow(slot, "@ VT e 4", label, value, minimum, maximum, ticks, value);
}

int NewVariableSelPallette::InstallDFPSlider(int slot, double minimum, double maximum, double value, int ticks,
                                             const char* label)
{
    // Taken down before anything is laid out, and so also when the slot is then refused.
    HideAnyValueTagsOnDFPSliders();
    // Equal bounds would leave a slider that cannot move and an arrow step of zero, so a range is
    // made from the value: 5 gives 5 to 10, -5 gives -5 to 10, and 0 gives 0 to 1. The maximum
    // thus ends up above the minimum.
    if (minimum == maximum) {
        minimum = value;
        maximum = value > 0 ? 2 * value : value < 0 ? -2 * value : 1;
    }
    if (!CheckSlot(slider, slot) || sliderField[slot]) return 0;
    decimalFlag[slot] = 1;
    dfpMin[slot] = minimum;
    dfpMax[slot] = maximum;
    dfpValue[slot] = value;
    return InstallSliderRow(slot, "@ VT e 6", label, ControlValueFor(slot, value), 0, kDecimalSliderRange, ticks, value);
}

// Sets the stored value and the thumb but not the edit field. The caller writes the text itself,
// as HandleSliderFieldKey does, or calls RefreshSliderFields.
void NewVariableSelPallette::SetIntegerSliderValue(int slot, int value)
{
    if (slot < 0 || slot >= kSlots || !slider[slot]) return;
    intValue[slot] = value;
    SetControl32BitValue(slider[slot], value);
}

// The exact value is kept apart from the control, which can hold only whole units of 1/32000 of
// the range. Arrow keys count from the stored value, so repeated steps do not gather the control's
// rounding error. The edit field is left as it was.
void NewVariableSelPallette::SetDFPSliderValue(int slot, double value)
{
    if (slot < 0 || slot >= kSlots || !slider[slot]) return;
    dfpValue[slot] = value;
    SetControl32BitValue(slider[slot], ControlValueFor(slot, value));
}

// Rewrites the fields from the thumbs' positions, which discards text typed but not yet entered. A
// decimal value appears as the control holds it, rounded to its nearest unit.
void NewVariableSelPallette::RefreshSliderFields()
{
    for (int n = 0; n < kSlots; ++n) {
        if (!slider[n] || !sliderField[n]) continue;
        SetControlTextUTF8(sliderField[n], SliderValueText(n, ValueFromControl(n)));
    }
}

// Runs for every step of a drag, and once for a wheel step. It shows and passes on the value but
// does not store it: a drag is stored in NewHandleClick when the button is released, and the wheel
// handler stores before calling here.
void NewVariableSelPallette::SliderValueDirectDraw(ControlRef control)
{
    int n = 0;
    while (n < kSlots && slider[n] != control) ++n;
    if (n == kSlots) return;
    const double value = ValueFromControl(n);
    if (sliderField[n]) SetControlTextUTF8(sliderField[n], SliderValueText(n, value));
    // Set before the application is told, because a value tag asked for during that call is
    // accepted only for the slider recorded here. Moving an integer slider leaves the record
    // unchanged.
    if (decimalFlag[n]) lastMovedDecimal = n;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return;
    // The viewer may show the value in the chart's units while it redraws for the drag.
    app->AllowHelpTagsOnDFPSlider(1);
    // The permission is open only around this one call, so value tags are tied to the redraw for
    // the slider and are switched off again straight after.
    app->ImmediateActionSliderValueChanged(n, value);
    app->AllowHelpTagsOnDFPSlider(0);
}

void NewVariableSelPallette::ShowDFPSliderRealWorldValue(int slot, char* text)
{
    // The old tag goes first, so a call that is then refused, or one with null text, still clears
    // it.
    HideAnyValueTagsOnDFPSliders();
    int shown = -1;
    // A slot number is accepted only for the decimal slider moved last. The special slot -1 means
    // slider 0 and skips that test, but slider 0 must still exist and be decimal.
    if (slot >= 0 && slot < kSlots && slot == lastMovedDecimal && slider[slot] && decimalFlag[slot]) shown = slot;
    else if (slot == -1 && slider[0] && decimalFlag[0]) shown = 0;
    if (shown < 0 || !text) return;
    CFStringRef tag = MakeText(text);
    if (!tag) return;
    // Tags are placed by global coordinates; the field's rectangle is the palette's own.
    Rect hot = sliderFieldRect[shown];
    {
        // The conversion works in the current port, so the palette's port is made current for it.
        // The inner block ends the scope, and with it the switch, before the tag is displayed.
        const PortScope port(windowPort);
        LocalToGlobalRect(&hot);
    }
    // The flag records only a tag that really appeared, so the hiding method has something to take
    // down whenever it is set.
    if (DisplayTheCFStringTag(tag, &hot) == noErr) valueTagShown = 1;
    CFRelease(tag);
}

void NewVariableSelPallette::HideAnyValueTagsOnDFPSliders()
{
    // HMHideTag takes down whichever help tag is showing, so it is called only when the palette
    // has put up one of its own.
    if (!valueTagShown) return;
    HMHideTag();
    valueTagShown = 0;
}

// ---- check boxes --------------------------------------------------------------------------------

int NewVariableSelPallette::InstallCheckBox(int slot, char* label, int value)
{
    // The cast selects the const overload. Without it the call would resolve to this same function
    // and recurse without end.
    return InstallCheckBox(slot, static_cast<const char*>(label), value);
}

int NewVariableSelPallette::InstallCheckBox(int slot, const char* label, int value)
{
    if (!CheckSlot(checkBox, slot)) return 0;
    Rect bounds;
    PlaceRow(kRowCheckBox, "@ VT e 7", &bounds);
    CFStringRef title = MakeText(label);
    // The false turns off automatic toggling: the box does not change by itself when clicked, and
    // NewHandleClick flips it. Turning this on as well would flip it twice.
    CreateCheckBoxControl(platformWindow, &bounds, title, value, false, &checkBox[slot]);
    if (title) CFRelease(title);
    if (!checkBox[slot]) return 0;
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->FillInTheControlFontStyleRec(&style, 1);
        SetControlFontStyle(checkBox[slot], &style);
    }
    return 1;
}

void NewVariableSelPallette::SetCheckBoxValue(int slot, int value)
{
    if (slot >= 0 && slot < kSlots && checkBox[slot]) SetControlValue(checkBox[slot], static_cast<SInt16>(value));
}

int NewVariableSelPallette::GetCheckBoxValue(int slot)
{
    // Gives -1 for a missing box, so that callers can tell it from one that is off (0).
    return slot >= 0 && slot < kSlots && checkBox[slot] ? GetControlValue(checkBox[slot]) : -1;
}

// ---- pop-up menus ---------------------------------------------------------------------------------

int NewVariableSelPallette::InstallPopUpCommon(int slot, short menuId, const char* label, int item,
                                               const char* const* newTexts, const long* itemNumbers,
                                               long changeCount, const char* const* items, long count)
{
    if (!CheckSlot(popUp, slot)) return 0;
    Rect bounds;
    PlaceRow(kRowPopUp, "@ VT e 7", &bounds);
    popUpTitle[slot] = label ? label : "";
    CFStringRef title = MakeText(popUpTitle[slot].c_str());
    CreatePopupButtonControl(platformWindow, &bounds, title, 0, false, kPopUpTitleWidth, teFlushLeft, 0, &popUp[slot]);
    if (title) CFRelease(title);
    if (!popUp[slot]) return 0;
    // The pop-up gets its own copy of the menu, so that hiding or appending items changes
    // this pop-up alone.
    MenuRef menu = menuId ? GetMenu(menuId) : nullptr;
    // Reached with a menu ID of 0 or when no such menu resource is found. The pop-up then starts
    // from an empty menu and holds only what is appended below.
    if (!menu) CreateNewMenu(static_cast<MenuID>(menuId), 0, &menu);
    // Texts are changed before anything is appended, so the item numbers refer to the menu as it
    // was loaded. A null text leaves its item alone and does not shift the pairing of texts with
    // numbers.
    for (long i = 0; i < changeCount && newTexts && itemNumbers; ++i) {
        if (!newTexts[i]) continue;
        CFStringRef text = MakeText(newTexts[i]);
        SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(itemNumbers[i]), text);
        if (text) CFRelease(text);
    }
    // A null entry is skipped without taking a number. Appending "A", null, "B" to a menu of three
    // items makes "A" item 4 and "B" item 5.
    for (long i = 0; i < count && items; ++i) {
        if (!items[i]) continue;
        CFStringRef text = MakeText(items[i]);
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        if (text) CFRelease(text);
    }
    popUpMenu[slot] = menu;
    SetControlPopupMenuHandle(popUp[slot], menu);
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) {
        TheGlobalApplicationClass->FillInTheControlFontStyleRec(&style, 1);
        SetControlFontStyle(popUp[slot], &style);
    }
    // The choice is made last, once the menu with all its items is attached. Items count from 1.
    SetControl32BitValue(popUp[slot], item);
    return 1;
}

int NewVariableSelPallette::InstallPopUpMenu(int slot, short menuId, const char* label, int item)
{
    return InstallPopUpCommon(slot, menuId, label, item, nullptr, nullptr, 0, nullptr, 0);
}

int NewVariableSelPallette::InstallPopUpMenuAndUseTheseItemsForMenu(int slot, const char* label, int item,
                                                                    const char* const* items, long count)
{
    return InstallPopUpCommon(slot, 29000, label, item, nullptr, nullptr, 0, items, count);
}

int NewVariableSelPallette::InstallPopUpMenuAndAppendTheseItemsToMenu(int slot, short menuId, const char* label,
                                                                      int item, const char* const* items, long count)
{
    return InstallPopUpCommon(slot, menuId, label, item, nullptr, nullptr, 0, items, count);
}

int NewVariableSelPallette::InstallPopUpMenuAndAppendTheseItemsToMenuAndChangeThese(
    int slot, short menuId, const char* label, int item, const char* const* items, long count,
    const char* const* newTexts, const long* itemNumbers, long changeCount)
{
    return InstallPopUpCommon(slot, menuId, label, item, newTexts, itemNumbers, changeCount, items, count);
}

void NewVariableSelPallette::RemovePopupMenusMenuItem(int slot, short item)
{
    if (slot < 0 || slot >= kSlots || !popUp[slot] || !popUpMenu[slot]) return;
    // Item numbers start at 1, and hidden items still count, so the same number can be passed
    // again without harm.
    if (item < 1 || CountMenuItems(popUpMenu[slot]) < item) return;
    // Hidden, not deleted: the other items keep the numbers the charts read.
    ChangeMenuItemAttributes(popUpMenu[slot], static_cast<MenuItemIndex>(item), kMenuItemAttrHidden, 0);
    DisableMenuItem(popUpMenu[slot], static_cast<MenuItemIndex>(item));
    SetControlPopupMenuHandle(popUp[slot], popUpMenu[slot]);
}

// The new item gets the number after the last one, hidden items included: a menu of five items
// with item 3 hidden gets item 6.
void NewVariableSelPallette::AppendPopupMenusMenuItem(int slot, const char* text)
{
    if (slot < 0 || slot >= kSlots || !popUp[slot] || !popUpMenu[slot]) return;
    CFStringRef item = MakeText(text);
    AppendMenuItemTextWithCFString(popUpMenu[slot], item, 0, 0, nullptr);
    if (item) CFRelease(item);
    // The menu was changed directly, not through the control, so the same menu is set again for
    // the control to take up the change. The other methods that edit an attached menu do this too.
    SetControlPopupMenuHandle(popUp[slot], popUpMenu[slot]);
}

void NewVariableSelPallette::ChangePopupMenuMenuItem(int slot, short item, const char* text)
{
    if (slot < 0 || slot >= kSlots || !popUp[slot] || !popUpMenu[slot]) return;
    CFStringRef newText = MakeText(text);
    SetMenuItemTextWithCFString(popUpMenu[slot], static_cast<MenuItemIndex>(item), newText);
    if (newText) CFRelease(newText);
    SetControlPopupMenuHandle(popUp[slot], popUpMenu[slot]);
}

void NewVariableSelPallette::SetPopUpMenuValue(int slot, int item)
{
    if (slot >= 0 && slot < kSlots && popUp[slot]) SetControl32BitValue(popUp[slot], item);
}

int NewVariableSelPallette::GetPopUpMenuValue(int slot)
{
    // Items count from 1, so 0 can stand for a missing pop-up.
    return slot >= 0 && slot < kSlots && popUp[slot] ? GetControl32BitValue(popUp[slot]) : 0;
}

// ---- push buttons ---------------------------------------------------------------------------------

int NewVariableSelPallette::InstallActionButtonRowu(int row, const char* const* titles, int count)
{
    if (row < 0 || row >= kSlots) return 0;
    // A row counts as present once its first button exists. Asking for it again is refused without
    // a message, and asking for a row beyond the next free one is refused with a message, as in
    // CheckSlot.
    if (buttons[row][0]) return 0;
    int filled = 0;
    while (filled < kSlots && buttons[filled][0]) ++filled;
    if (row != filled) {
        SendCharMessage("Wrong ID");
        return 0;
    }
    if (count > 4) {
        // A row holds four buttons: the rest are not made.
        SendCharMessage("@ VT e 8", static_cast<long>(count));
        count = 4;
    }
    if (count < 1 || !titles) return 0;
    Rect bounds;
    PlaceRow(kRowButtons, "@ VT e 7", &bounds);
    int width = 0;
    // Two buttons share the row equally whatever their titles. Other counts get one common width,
    // that of the widest title plus 8.
    if (count == 2) {
        width = static_cast<int>((kRowRight - kLeftMargin - kGap) * 0.5);
    } else {
        for (int i = 0; i < count; ++i) {
            Point size = {0, 0};
            short baseline = 0;
            CFStringRef text = MakeText(titles[i]);
            GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, &baseline);
            if (text) CFRelease(text);
            width = std::max(width, static_cast<int>(size.h));
        }
        width += 8;
    }
    Rect button = {bounds.top, kLeftMargin, static_cast<short>(bounds.top + 22), static_cast<short>(kLeftMargin + width)};
    for (int i = 0; i < count; ++i) {
        CFStringRef text = MakeText(titles[i]);
        CreateBevelButtonControl(platformWindow, &button, text, kControlBevelButtonSmallBevel,
                                 kControlBehaviorPushbutton, nullptr, 0, 0, 0, &buttons[row][i]);
        if (text) CFRelease(text);
        if (!buttons[row][i]) return 0;
        OffsetRect(&button, static_cast<short>(width + kGap), 0);
    }
    if (count != 2) {
        // The buttons draw their titles in their own font and frame: they widen, together,
        // to the widest whole title, as far as the row leaves room for (a title cut short
        // read "Set Z-Value R…").
        int best = width;
        for (int i = 0; i < count; ++i) {
            Rect fit{};
            if (PlatformGetControlRectForItsWholeTitle(buttons[row][i], &fit) == noErr)
                best = std::max(best, fit.right - fit.left);
        }
        // The common width is capped so that all buttons and the gaps between them fit. If the row
        // were 300 wide with gaps of 10, three buttons could reach (300 - 20) / 3 = 93 each.
        best = std::min(best, (kRowRight - kLeftMargin - (count - 1) * kGap) / count);
        // Buttons are only ever widened here. If the cap is at or below the measured width, they
        // stay where they were made.
        if (best > width) {
            for (int i = 0; i < count; ++i) {
                MoveControl(buttons[row][i], static_cast<short>(kLeftMargin + i * (best + kGap)), bounds.top);
                SizeControl(buttons[row][i], static_cast<short>(best), 22);
            }
        }
    }
    return 1;
}

// ---- clicks -------------------------------------------------------------------------------------

void NewVariableSelPallette::NewHandleClick(ControlRef control)
{
    // Empty slots hold null, so a null control would match the first empty slot in the loop below
    // and be served as a click on it.
    if (!control) return;
    // Keys go to the window with user focus, so a click on the palette claims it, without which
    // the slider fields and lists would not receive them.
    if (platformWindow && GetUserFocusWindow() != platformWindow) SetUserFocusWindow(platformWindow);
    if (control == spiderElements || control == spiderDefinitions || control == spiderNewButton ||
        control == spiderLoadButton) {
        SpiderListClicked(control);
        return;
    }
    for (int n = 0; n < kSlots; ++n) {
        if (control == checkBox[n]) {
            // From here on the control holds the new state, and the tests below read that state.
            SetControlValue(control, GetControlValue(control) == 0 ? 1 : 0);
            if (stratigraphicMode && designer) {
                long x = -1, y = -1, z = -1, z2 = -1;
                GetSelectedVariables(&x, &y, &z, &z2);
                // The -1 set above means that no variable is selected. Switching the box on
                // without a selected y therefore inserts nothing, while switching it off removes
                // the inserted variables whatever is selected.
                if (GetControlValue(control) && y >= 0) designer->NewSortvariableReportedWithAutoInsertOn(y);
                else if (!GetControlValue(control)) designer->RemoveAllAutoInserted(1);
            }
            // The number tells the viewer what changed: 1 for a slider or its field, 2 for a check
            // box, 3 for a pop-up menu and -1 for the mouse wheel.
            ReportToViewerChangedSettings(2);
            return;
        }
        if (control == slider[n]) {
            // The drag ends here. Until now the stored value was still the one from before the
            // press, which is why a press let go off the slider leaves it unchanged.
            if (decimalFlag[n]) dfpValue[n] = ValueFromControl(n);
            else intValue[n] = GetControl32BitValue(control);
            ReportToViewerChangedSettings(1);
            return;
        }
        if (control == popUp[n]) {
            ReportToViewerChangedSettings(3);
            return;
        }
        if (control == sliderField[n]) {
            if (focus != kFocusFirstSliderField + n) SetFocus(kFocusFirstSliderField + n);
            return;
        }
        for (int k = 0; k < 4; ++k)
            if (control == buttons[n][k]) {
                if (TheGlobalApplicationClass) TheGlobalApplicationClass->ReportToViewerActionButtonClicked(n, k);
                return;
            }
    }
}

// Entry point for a mouse press in the palette. Lists take the focus first, slider fields are
// handled completely in their own branch, and everything else is tracked by the control, with only
// sliders needing their hit passed on by hand.
void NewVariableSelPallette::HandleClick(EventRecord& event)
{
    if (!platformWindow) return;
    const PortScope port(windowPort);
    Point local{};
    ControlRef control = TheActiveControlUnderTheClick(platformWindow, event, &local);
    if (!control) return;
    const int browser = BrowserIndex(control);
    if (browser >= 0) {
        focus = browser;
        SetKeyboardFocus(platformWindow, control, kControlFocusNextPart);
    }
    for (int n = 0; n < kSlots; ++n) {
        if (control != sliderField[n]) continue;
        // A press in a slider's field reports only when it changed the text.
        std::string before, after;
        // Read before the focus moves and before the press is tracked, so a change made by either
        // one counts. Both texts are cut by the same rule, so a difference beyond the cut is not
        // reported.
        GetControlTextUTF8(control, &before);
        before.resize(UTF8CutLength(before.c_str(), 62));
        if (focus != kFocusFirstSliderField + n) SetFocus(kFocusFirstSliderField + n);
        HandleControlClick(control, local, event.modifiers, nullptr);
        GetControlTextUTF8(control, &after);
        after.resize(UTF8CutLength(after.c_str(), 62));
        if (after != before) ReportToViewerChangedSettings(1);
        return;
    }
    // The control's tracking sends its hit, which NewHandleClick serves once; a slider's
    // press is tracked here (the palette tracks its sliders), so its hit is served here.
    const ControlPartCode hit = HandleControlClick(control, local, event.modifiers, nullptr);
    // The hit may already have been served during tracking, and serving it can dispose of the
    // control. The reference is therefore checked before it is used again.
    if (!IsValidControlHandle(control)) return;
    for (int n = 0; n < kSlots; ++n)
        if (control == slider[n]) {
            // Let go off the slider, the press changes nothing and reports nothing; but the
            // 3-D charts drew frames without their labels and legend straight into the
            // window while it was held, and only a full drawing puts those back.
            if (hit == kControlNoPart) {
                if (GlobalApplicationClass* app = TheGlobalApplicationClass)
                    app->TheFrontWindowNeedsUpdateAfterHardwareDrawingCompleted();
                return;
            }
            NewHandleClick(control);
            return;
        }
}

// ---- keys ---------------------------------------------------------------------------------------

int NewVariableSelPallette::IsCharacterAllowedInSliderField(unsigned int c)
{
    // Besides the characters of a number with an exponent, such as -1.5e3, codes below 32 pass, so
    // control characters like tab and return still reach the field.
    return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == 'e' || c == 'E' || c == '+' || c == '-' || c < 32;
}

// Returns 1 to let the standard handler insert the text and 0 to refuse it. The input is judged as
// a whole: "12a" is refused entirely, not cut down to "12". An event without readable text is let
// through.
int NewVariableSelPallette::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef, EventHandlerCallRef, EventRef event)
{
    size_t size = 0;
    if (!event || GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, 0, &size, nullptr) != noErr ||
        size < 2)
        return 1;
    // The size is in bytes and each UTF-16 unit takes two, so 4 bytes hold 2 units. The first call
    // above only asked for this size.
    std::vector<unsigned short> text(size / 2 + 1, 0);
    if (GetEventParameter(event, kEventParamTextInputSendText, typeUnicodeText, nullptr, size, nullptr, text.data()) != noErr)
        return 1;
    for (size_t i = 0; i < size / 2; ++i)
        if (!IsCharacterAllowedInSliderField(text[i])) return 0;
    return 1;
}

void NewVariableSelPallette::HandleSliderFieldKey(int n, unsigned long keyCode)
{
    if (n < 0 || n >= kSlots || !slider[n] || !sliderField[n]) return;
    std::string typed;
    if (!GetControlTextUTF8(sliderField[n], &typed)) return;
    typed.resize(UTF8CutLength(typed.c_str(), 62));
    const double step = decimalFlag[n] ? (dfpMax[n] - dfpMin[n]) / 160.0 : 1.0;
    // Arrow keys step from the stored value, so text typed but not entered has no influence on
    // them and is overwritten by the result.
    const double value = decimalFlag[n] ? dfpValue[n] : intValue[n];
    const double minimum = decimalFlag[n] ? dfpMin[n] : intMin[n];
    const double maximum = decimalFlag[n] ? dfpMax[n] : intMax[n];
    // Keeps the stored value, the thumb and the field in step. Every change made by key goes
    // through it, since the setters alone leave the field's text behind.
    auto store = [&](double v) {
        if (decimalFlag[n]) SetDFPSliderValue(n, v);
        else SetIntegerSliderValue(n, static_cast<int>(v));
        SetControlTextUTF8(sliderField[n], SliderValueText(n, v));
    };
    switch (keyCode) {
    case kUpKey:
        // A step that would pass the end is dropped, not shortened. From 0 to 16 the step is 0.1,
        // so at 15.95 the up key leaves the value as it is.
        if (value + step <= maximum) store(value + step);
        break;
    case kDownKey:
        if (value - step >= minimum) store(value - step);
        break;
    case kEscapeKey: SetControlTextUTF8(sliderField[n], SliderValueText(n, value)); break;
    case kReturnKey:
    case kEnterKey: {
        // For an integer slider the conversion stops at the first character that is not part of a
        // whole number, so "12.7" enters 12.
        const double entered = decimalFlag[n] ? strtoreal(typed.c_str()) : static_cast<double>(std::strtol(typed.c_str(), nullptr, 10));
        // A number outside the range is not moved to the nearest end: in a range of 0 to 10,
        // entering 12 brings back the text of the value in force.
        if (!std::isnan(entered) && entered >= minimum && entered <= maximum) store(entered);
        else SetControlTextUTF8(sliderField[n], SliderValueText(n, value));
        break;
    }
    // Other keys leave without a report. All the keys handled above report, including Escape and a
    // step that was dropped.
    default: return;
    }
    ReportToViewerChangedSettings(1);
}

OSStatus NewVariableSelPallette::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                            EventHandlerCallRef callRef,
                                                                            EventRef event, unsigned long keyCode)
{
    if (keyCode == kHelpKey) {
        if (TheGlobalApplicationClass) TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
        return noErr;
    }
    // The key is consumed only if a row was really deleted. Otherwise it goes on to the handlers
    // below.
    if (keyCode == 51 && control && (control == spiderElements || control == spiderDefinitions) &&
        DeleteTheSelectedSpiderRow(control))
        return noErr;
    for (int n = 0; n < kSlots; ++n) {
        if (!control || control != sliderField[n]) continue;
        if (keyCode == kUpKey || keyCode == kDownKey || keyCode == kEscapeKey || keyCode == kReturnKey ||
            keyCode == kEnterKey) {
            HandleSliderFieldKey(n, keyCode);
            return noErr;
        }
        // The field was found but the key is ordinary typing, so the search ends and the next
        // handler gets the event.
        break;
    }
    return CallNextEventHandler(callRef, event);
}

// ---- the mouse wheel ------------------------------------------------------------------------------

int NewVariableSelPallette::DidTheViewerToolsHandleTheMouseWheelAxisY(int first, int second, int third, int fourth, int delta)
{
    int n = -1;
    int change = 0;
    // This case ignores the focus: the first argument picks slider 1 if it is not zero and slider
    // 0 otherwise. Its direction is also reversed, a positive delta lowering the control value
    // here and raising it for a focused field.
    if (fourth == -10) {
        n = first ? 1 : 0;
        if (!slider[n]) return 0;
        change = delta <= 0 ? kWheelStep : -kWheelStep;
    } else if (stratigraphicFocus) {
        if (stratigraphicMode && designer &&
            designer->DidTheStratDiaToolHandleTheMouseWheelAxisY(first, second, third, fourth, delta))
            return 1;
        SendCharMessage("@ z9045hh7mmu");
        return 0;
    } else {
        // Focus numbers for slider fields follow one another from kFocusFirstSliderField, so the
        // difference is the slot. A focus on a list or on nothing falls outside the range and the
        // wheel is not handled.
        const int field = focus - kFocusFirstSliderField;
        if (field < 0 || field >= kSlots || !slider[field]) return 0;
        n = field;
        const int step = decimalFlag[n] ? kWheelStep : 1;
        change = delta > 0 ? step : -step;
    }
    // A wheel step near the end stops at the end, unlike an arrow step: 31000 + 1280 would be
    // 32280 and becomes 32000.
    const int control = std::clamp(GetControl32BitValue(slider[n]) + change, GetControl32BitMinimum(slider[n]),
                                   GetControl32BitMaximum(slider[n]));
    SetControl32BitValue(slider[n], control);
    if (decimalFlag[n]) dfpValue[n] = ValueFromControl(n);
    else intValue[n] = control;
    // Called after the value is stored, it updates the field and the chart just as a step of a
    // drag does.
    SliderValueDirectDraw(slider[n]);
    ReportToViewerChangedSettings(-1);
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->TheFrontWindowNeedsUpdateAfterHardwareDrawingCompleted();
    // Must come after SliderValueDirectDraw, which records the slider as moved. Once it is
    // cleared, a value tag asked for by slot number is refused until a decimal slider is moved
    // again.
    lastMovedDecimal = -1;
    return 1;
}

int NewVariableSelPallette::DidAnyPalleteSliderHandleTheMouseWheelAxisY(int a, int b, int c, int d, long delta)
{
    return DidTheViewerToolsHandleTheMouseWheelAxisY(a, b, c, d, static_cast<int>(delta));
}

void NewVariableSelPallette::PseudoKeyDownForLiveDemo(int key)
{
    const int field = focus - kFocusFirstSliderField;
    // Moves the focus to the next slot that has an edit field, skipping empty ones. After the last
    // field the focus stays where it is.
    if (key == 5) {
        int next = field + 1;
        while (next < kSlots && !sliderField[next]) ++next;
        if (next < kSlots) SetFocus(kFocusFirstSliderField + next);
        return;
    }
    if (field < 0 || field >= kSlots) return;
    // Keys 1 and 3 step up and the others down, with ten steps from key 3 on. Key 3 thus moves a
    // decimal slider up by 10/160, a sixteenth of its range, and each step is reported to the
    // viewer separately.
    for (int i = 0; i < (key >= 3 ? 10 : 1); ++i) HandleSliderFieldKey(field, key == 1 || key == 3 ? kUpKey : kDownKey);
}
