/*
 * Keeps a dialog's line, fill and marker choices in its fields and mirrors them in pop-ups and
 * picture buttons. ShowTheLook fills both from a look and ReadTheLook collects them again;
 * ShowTheLookOf and WriteTheLookInto do the same for a variable's description. A press on a button
 * can arrive as a control action during the click or as an item hit, and lookActionCounter makes
 * the two open one picker between them. The foldable pane works in two steps: ToggleTheLookPane
 * starts the resize, and PostYAnimationActions places the controls when it is over.
 */
#include "worksheet/dialogs/look/VariableLookControls.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/LineTypePopUp.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/CoreText.h"
#include "graphics/patterns/PatternMod.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/core/CFString.h"

namespace {
constexpr int kStartMarker = 18;
constexpr int kLookPaneGap = 18, kLookPaneStep = 12;

int DialogDrawsWithQuartz()
{
    // Without an application object the answer is 1, so patterns are still numbered for Quartz.
    return TheGlobalApplicationClass ? TheGlobalApplicationClass->ShouldWeUseQuartzForGraphics() : 1;
}
} // namespace

VariableLookDialog::VariableLookDialog(short dialogID, BaseWindow* parent, const char* title, int sheet,
                                       const VariableLookItems& items)
    : DialogFrame(dialogID, parent, title, sheet), lookItems(items)
{
    // Set before the record is tested, so a derived constructor finds a marker number even when
    // the dialog could not be made. An item number of 0 in lookItems means that the dialog lacks
    // that control, here and in the methods below.
    markerNumber = kStartMarker;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lookItems.thickness) AttachPopUpMenu(lookItems.thickness, kLookThicknessMenuID, 2);
    if (lookItems.markerSize) AttachPopUpMenu(lookItems.markerSize, kLookMarkerSizeMenuID, 11);
}

VariableLookDialog::~VariableLookDialog() = default;

// ---- values ---------------------------------------------------------------------------------------

void VariableLookDialog::ReadTheLook(VariableGraphicsProperties* look)
{
    if (!look) return;
    // Thickness and marker size have no field of their own: the pop-ups hold them and are read at
    // this moment. Where a pop-up is missing, the caller's value in `look` stays. The other values
    // come from the fields, which the pickers keep up to date.
    if (dialogRecord && lookItems.thickness)
        look->lineThickness = ThicknessFromPopupItem(UDialogUtils::GetItemValue(dialogRecord, lookItems.thickness));
    if (dialogRecord && lookItems.markerSize)
        look->symbolSize = MarkerSizeStepFromPopupItem(UDialogUtils::GetItemValue(dialogRecord, lookItems.markerSize));
    look->lineType = lineType;
    look->fillPatternNumber = fillPattern;
    look->symbolNumber = markerNumber;
    look->lineColour = lineColour;
    look->fillColour = fillColour;
    look->symbolColour = markerColour;
}

// The fields are filled even when there is no dialog, so a later ReadTheLook still returns these
// values. They must be set before the buttons are drawn, because the pictures are made from them.
void VariableLookDialog::ShowTheLook(const VariableGraphicsProperties& look)
{
    lineType = look.lineType;
    fillPattern = look.fillPatternNumber;
    usePattern = look.usePattern;
    markerNumber = look.symbolNumber;
    lineColour = look.lineColour;
    fillColour = look.fillColour;
    markerColour = look.symbolColour;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (lookItems.thickness) {
        // Item 0 means that the menu has no entry for this value; the pop-up then keeps its
        // present choice.
        const int item = ThicknessPopupItem(look.lineThickness);
        if (item) UDialogUtils::SetItemValue(dialogRecord, lookItems.thickness, static_cast<int16_t>(item));
    }
    if (lookItems.markerSize) {
        const int item = MarkerSizeStepPopupItem(look.symbolSize);
        if (item) UDialogUtils::SetItemValue(dialogRecord, lookItems.markerSize, static_cast<int16_t>(item));
    }
    ShowTheLineType();
    ShowTheColour(lookItems.lineColour, &lineColour);
    ShowTheColour(lookItems.fillColour, &fillColour);
    ShowTheColour(lookItems.markerColour, &markerColour);
    ShowThePattern();
    if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
        // The marker drawer must not draw into a context or port left from a chart.
        app->ProvideTheCGRefForSymbolDrawingDrawing(nullptr, 0);
        app->ProvideThePortForUnicodeSymbolDrawings(nullptr);
    }
    ShowTheMarker();
}

// ---- the buttons' pictures ----------------------------------------------------------------------------

void VariableLookDialog::ShowTheLineType()
{
    // A dialog without this button is no error and returns silently; a picture that cannot be
    // changed is only logged. The other picture methods work the same way.
    ControlRef c = lookItems.lineType ? UDialogUtils::GetItemControlHandle(dialogRecord, lookItems.lineType) : nullptr;
    if (!c) return;
    if (UDialogUtils::ChangePictBevelButtonLineTypePict(c, lineType, 1) != noErr) SendCharMessage("Change pict bevel err 2");
}

void VariableLookDialog::ShowTheColour(short item, RGBColor* colour)
{
    ControlRef c = item ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!c) return;
    if (UDialogUtils::ChangePictBevelButtonColorPict(c, colour, 1) != noErr) SendCharMessage("Change pict bevel err 2");
}

void VariableLookDialog::ShowThePattern()
{
    ControlRef c = lookItems.pattern ? UDialogUtils::GetItemControlHandle(dialogRecord, lookItems.pattern) : nullptr;
    if (!c) return;
    // The stored pattern number is translated for the picture alone, and fillPattern keeps its own
    // numbering. The picture is tinted with fillColour, so this method has to run again whenever
    // that colour changes.
    const int shown = static_cast<int>(WindowPatternNumForQuartz(DialogDrawsWithQuartz(), fillPattern));
    if (UDialogUtils::ChangePictBevelButtonPatternPict(c, shown, 1, &fillColour) != noErr)
        SendCharMessage("Change pict bevel err");
}

void VariableLookDialog::ShowTheMarker()
{
    ControlRef c = lookItems.marker ? UDialogUtils::GetItemControlHandle(dialogRecord, lookItems.marker) : nullptr;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The symbol comes from the application object, so without one the button keeps its old
    // picture.
    if (!c || !app) return;
    if (UDialogUtils::ChangePictBevelButtonSymbolPict(c, app->GetSymbol(markerNumber), 1) != noErr)
        SendCharMessage("Change sym bevel err 2");
}

// ---- clicks ---------------------------------------------------------------------------------------------

bool VariableLookDialog::InstallTheLookActions(short slider)
{
    if (!dialogRecord) return false;
    struct Entry {
        short item;
        const char* missing;
        ControlActionUPP action;
    };
    const Entry entries[] = {
        {slider, "Scrollbar err", AlphaScrollBarActionCallback},
        {lookItems.lineColour, "Basedialog err AsColorSelPal 0", LookButtonAction},
        {lookItems.fillColour, "Basedialog err AsColorSelPal 1", LookButtonAction},
        {lookItems.markerColour, "Basedialog err AsColorSelPal 1", LookButtonAction},
        {lookItems.marker, "Basedialog err AsColorSelPal 2", LookButtonAction},
        {lookItems.lineType, "Basedialog err AsColorSelPal 3", LookButtonAction},
        {lookItems.pattern, "Basedialog err AsColorSelPal 4", LookButtonAction},
    };
    // All or nothing: if a control is missing, the actions already attached are taken off again
    // and the caller gives up the click. Items numbered 0 are skipped and do not count as missing.
    for (const Entry& e : entries) {
        if (!e.item) continue;
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, e.item);
        if (!c) {
            SendCharMessage(e.missing);
            RemoveTheLookActions(slider);
            return false;
        }
        // The reference comes before the action because LookButtonAction finds its dialog through
        // it.
        SetControlReference(c, reinterpret_cast<SRefCon>(this));
        SetControlAction(c, e.action);
    }
    return true;
}

// Takes off the actions and leaves the references in place. Missing controls are passed over, so
// it can also clean up after an installation that stopped halfway.
void VariableLookDialog::RemoveTheLookActions(short slider)
{
    if (!dialogRecord) return;
    for (short item : {slider, lookItems.lineColour, lookItems.fillColour, lookItems.markerColour, lookItems.marker,
                       lookItems.lineType, lookItems.pattern})
        if (item)
            if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlAction(c, nullptr);
}

void VariableLookDialog::TrackTheClickWithLookActions(EventRecord& event, short slider)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    // The event carries a screen position; it is converted while this window's port is set, since
    // GlobalToLocal works on the current port.
    lastClickPoint = event.where;
    GlobalToLocal(&lastClickPoint);
    if (!InstallTheLookActions(slider)) return;
    // The counter starts at 0 so that the first action call of this press opens the picker.
    // lookInClick tells HandleLookButtonHit to leave the counter alone until the Dialog Manager
    // has returned, as the hit for the same press may still follow.
    lookActionCounter = 0;
    lookInClick = 1;
    PassTheEventToTheDialogManager(event);
    lookInClick = 0;
    // The click may have closed the dialog, and then there are no controls left to take the
    // actions from.
    if (!dialogRecord) return;
    RemoveTheLookActions(slider);
    lookActionCounter = 0;
}

// A control action is called again and again while the button is held. The first call raises the
// counter from 0 to 1 and opens the picker; the next raises it to 2 and returns.
void VariableLookDialog::LookButtonAction(ControlRef control, short)
{
    auto* dialog = control ? reinterpret_cast<VariableLookDialog*>(GetControlReference(control)) : nullptr;
    if (!dialog || !dialog->dialogRecord) return;
    // Only the call that starts a press opens anything.
    if (++dialog->lookActionCounter != 1) return;
    dialog->OpenTheLookControl(control);
}

bool VariableLookDialog::HandleLookButtonHit(short item)
{
    // Item 0 is turned away first, because a look the dialog lacks is also stored as 0 and would
    // match below.
    if (!item || !dialogRecord) return false;
    const short buttons[] = {lookItems.lineColour, lookItems.fillColour, lookItems.markerColour,
                             lookItems.marker,     lookItems.lineType,   lookItems.pattern};
    bool ours = false;
    for (short b : buttons) ours = ours || b == item;
    if (!ours) return false;
    // A counter above 0 means that the action has already opened the picker for this press, so the
    // hit is taken as handled. At 0 the hit came without an action and opens the picker itself;
    // the counter is raised first so that an action call arriving meanwhile opens no second one.
    if (lookActionCounter == 0) {
        lookActionCounter = 1;
        OpenTheLookControl(UDialogUtils::GetItemControlHandle(dialogRecord, item));
    }
    // Outside a tracked click nobody else resets the counter, and the next hit would be ignored.
    // Inside one, TrackTheClickWithLookActions resets it at the end.
    if (!lookInClick) lookActionCounter = 0;
    return true;
}

void VariableLookDialog::OpenTheLookControl(ControlRef control)
{
    if (!control || !dialogRecord) return;
    auto is = [&](short item) { return item && UDialogUtils::GetItemControlHandle(dialogRecord, item) == control; };
    // Counted before the picker runs and taken back in the last branch, so an unknown control
    // leaves the number unchanged.
    ++lookPickerOpenings;
    if (is(lookItems.lineColour)) {
        HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(control, &lineColour);
    } else if (is(lookItems.fillColour)) {
        HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(control, &fillColour);
        // In dialogs with this setting, picking a fill colour also switches from pattern to plain
        // fill. The pattern button is redrawn in either case, as its picture uses the fill colour.
        if (fillColourChoosesPlainFill) usePattern = 0;
        PortScope portScope(windowPort);
        ShowThePattern();
    } else if (is(lookItems.markerColour)) {
        HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(control, &markerColour);
    } else if (is(lookItems.marker)) {
        HandleDialogItemBevelButtonAsMarkerSelPallette(control);
    } else if (is(lookItems.lineType)) {
        RunTheLineTypeMenu(control);
    } else if (is(lookItems.pattern)) {
        RunThePatternPicker(control);
    } else {
        --lookPickerOpenings;
    }
}

void VariableLookDialog::RunTheLineTypeMenu(ControlRef control)
{
    const int chosen = ChooseLineTypeFromMenu(control, windowPort, lineType);
    // A result outside 1 to kLineTypeMenuEntries counts as no choice and keeps the present type;
    // the button is then redrawn with that type.
    if (chosen >= 1 && chosen <= kLineTypeMenuEntries) lineType = chosen;
    PortScope portScope(windowPort);
    ControlRef button = lookItems.lineType ? UDialogUtils::GetItemControlHandle(dialogRecord, lookItems.lineType) : nullptr;
    if (!button) {
        SendCharMessage("LineObje d ctDialog err Ltyp 2");
        return;
    }
    if (UDialogUtils::ChangePictBevelButtonLineTypePict(button, lineType, 1) != noErr)
        SendCharMessage("Change pict b sds evel err 2");
}

void VariableLookDialog::RunThePatternPicker(ControlRef control)
{
    // Opening the picker is enough to turn the pattern on, whichever pattern it returns.
    usePattern = 1;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // The base's picker works on this window's pattern and colour: hand it the dialog's.
    patternNumber = fillPattern;
    windowColour = fillColour;
    // The block must be lifted again right after the picker, so nothing that returns early may
    // come between the two calls.
    if (app) app->BlockCollapseButtonOnAllUncollapsedMainWindows(1);
    HandleDialogItemBevelButtonAsPatternSelPallette(control, DialogDrawsWithQuartz());
    if (app) app->BlockCollapseButtonOnAllUncollapsedMainWindows(0);
    // Both values are taken back, since the picker works on the window's pattern and its colour;
    // that is why both buttons are redrawn below.
    fillPattern = patternNumber;
    fillColour = windowColour;
    PortScope portScope(windowPort);
    ShowThePattern();
    ShowTheColour(lookItems.fillColour, &fillColour);
}

void VariableLookDialog::AlphaScrollBarAction(ControlRef control, short)
{
    if (!control) return;
    // The slider value is a percentage of transparency: 30 gives an alpha of 0.7, and 0 gives a
    // fully opaque window.
    SetWindowAlpha(1.0f - static_cast<float>(GetControlValue(control)) / 100.0f);
}

// ---- the look pane ----------------------------------------------------------------------------------

void VariableLookDialog::SetUpTheLookPane(const LookPane& pane)
{
    lookPane = pane;
    if (!dialogRecord) return;
    // The present height and the top of item 1 become the measures of the closed state, from which
    // both later steps reckon. This has to run while the pane is closed and the buttons stand in
    // their closed place.
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    windowHeight = bounds.bottom - bounds.top;
    okTop = ItemBounds(1).top;
}

void VariableLookDialog::ToggleTheLookPane()
{
    // A press during the animation is ignored, so the open flag and paneOffset cannot change
    // before PostYAnimationActions has used them.
    if (!dialogRecord || !lookPane.button || IsWindowBeingAnimated()) return;
    const long count = static_cast<long>(lookPane.items.size());
    int target = windowHeight;
    if (!lookPaneOpen) {
        lookPaneOpen = true;
        // With a closed height of 300 and a pane of 120 the window grows to 420; closing goes back
        // to 300. The pane's controls are moved in only after the growth.
        target = windowHeight + lookPane.height;
    } else {
        lookPaneOpen = false;
        // On closing, the controls leave before the window shrinks, by exactly the offset that
        // brought them in. Clearing the offset marks them as back in their own place.
        MovePaneControls(0, -paneOffset.h, -paneOffset.v, lookPane.items.data(), count, count);
        paneOffset = {0, 0};
    }
    if (ControlRef button = UDialogUtils::GetItemControlHandle(dialogRecord, lookPane.button)) {
        SetControlValue(button, lookPaneOpen ? 1 : 0);
        CFStringRef arrow = PlatformCFStringCreateWithUTF8(lookPaneOpen ? "\u25BE" : "\u25B8");
        SetControlTitleWithCFString(button, arrow);
        if (arrow) CFRelease(arrow);
    }
    // Items 1 and 2 stay hidden while the window changes height; PostYAnimationActions moves them
    // and shows them again.
    UDialogUtils::ShowDialogItem(dialogRecord, 1, false);
    UDialogUtils::ShowDialogItem(dialogRecord, 2, false);
    StartYResizeAnimation(target, kLookPaneStep);
}

void VariableLookDialog::PostYAnimationActions()
{
    if (!dialogRecord || !lookPane.button) return;
    PortScope portScope(windowPort);
    const long count = static_cast<long>(lookPane.items.size());
    if (lookPaneOpen) {
        const Rect button = ItemBounds(lookPane.button);
        const Rect anchor = ItemBounds(lookPane.anchor);
        // The offset puts the anchor's top 18 below the button's bottom and its left edge at the
        // button's right. A Point lists v before h: with the button's bottom at 100 and right at
        // 40, and the anchor's top at 500 and left at 20, it is {-382, 20}. It is kept so that
        // closing can undo the move.
        paneOffset = {static_cast<int16_t>(button.bottom + kLookPaneGap - anchor.top),
                      static_cast<int16_t>(button.right - anchor.left)};
        MovePaneControls(0, paneOffset.h, paneOffset.v, lookPane.items.data(), count, count);
    }
    const int top = okTop + (lookPaneOpen ? lookPane.height : 0);
    for (short item : {short(1), short(2)}) {
        // The distance is measured from where the item now stands, so an item already at `top`
        // moves by 0.
        UDialogUtils::MoveControlRelative(dialogRecord, item, 0, static_cast<int16_t>(top - ItemBounds(item).top));
        UDialogUtils::ShowDialogItem(dialogRecord, item, true);
    }
    Rect bounds;
    GetPortBounds(windowPort, &bounds);
    InvalWindowRect(platformWindow, &bounds);
}

void VariableLookDialog::EnableTheOwnLookItems(const std::vector<short>& items)
{
    if (!dialogRecord || !lookPane.anchor) return;
    // The anchor serves twice: it is the control the pane is placed by and the box whose value
    // enables the given items.
    const bool on = UDialogUtils::GetItemValue(dialogRecord, lookPane.anchor) != 0;
    for (short item : items) EnableItem(item, on);
}

void VariableLookDialog::ResetTheTranslucencySlider(short slider)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, slider) : nullptr;
    if (!c) return;
    if (GetControlValue(c) != 0) SetControlValue(c, 0);
    // The window is made opaque even when the slider already stood at 0 and was not touched.
    SetWindowAlpha(1.0f);
}

// ---- what the property sheets share -------------------------------------------------------------------

std::string VariableLookDialog::SheetTitleFor(const char* name)
{
    // A null or empty name appears as "- -". The finished title is then cut to fit a buffer of 256
    // bytes.
    const std::string full = "Properties for Variable: " + std::string(name && name[0] ? name : "- -");
    std::vector<char> cut(256, '\0');
    CopyTextWithinSize(cut.data(), cut.size(), full.c_str());
    return cut.data();
}

void VariableLookDialog::ShowTheLookOf(VariableDescription* description, short ownLookBox)
{
    if (!description || !dialogRecord) return;
    VariableGraphicsProperties look;
    look.lineThickness = description->GetLineThickness();
    look.lineType = description->GetLineType();
    look.fillPatternNumber = description->GetFillPatternNumber();
    look.usePattern = description->ShouldWeUsePattern();
    look.symbolNumber = description->GetSymbolNumber();
    look.symbolSize = description->GetSymbolSize();
    look.lineColour = *description->GetPointerToLineColor();
    look.fillColour = *description->GetPointerToFillColor();
    look.symbolColour = *description->GetPointerToSymbolColor();
    ShowTheLook(look);
    // The two buttons act as a pair: with a pattern in use the pattern button is on and the colour
    // button off, otherwise the reverse. This comes after ShowTheLook, which sets usePattern and
    // the pictures.
    if (lookItems.fillColour) UDialogUtils::SetItemValue(dialogRecord, lookItems.fillColour, usePattern ? 0 : 1);
    if (lookItems.pattern) UDialogUtils::SetItemValue(dialogRecord, lookItems.pattern, usePattern ? 1 : 0);
    if (ownLookBox)
        UDialogUtils::SetItemValue(dialogRecord, ownLookBox, description->DoYouHaveDefinedLineOrFillProperties() ? 1 : 0);
}

void VariableLookDialog::WriteTheLookInto(VariableDescription* description, short ownLookBox)
{
    if (!description || !dialogRecord) return;
    VariableGraphicsProperties look;
    ReadTheLook(&look);
    description->SetLineThickness(look.lineThickness);
    description->SetYouHaveDefinedLineOrFillProperties(UDialogUtils::GetItemValue(dialogRecord, ownLookBox) ? 1 : 0);
    // Fill is switched on whatever the look says; the choice between pattern and plain colour lies
    // in usePattern, where just the value 1 counts as pattern.
    description->SetShouldWeUseFill(1);
    description->SetShouldWeUsePattern(usePattern == 1 ? 1 : 0);
    description->SetLineType(look.lineType);
    description->SetLineColor(&look.lineColour);
    description->SetFillColor(&look.fillColour);
    description->SetSymbolColor(&look.symbolColour);
    description->SetFillPatternNumber(look.fillPatternNumber);
    description->SetSymbolNumber(look.symbolNumber);
    description->SetSymbolSize(look.symbolSize);
}

void VariableLookDialog::DrawValueWell(ControlRef pane, const std::string& text, int cut)
{
    if (!pane) return;
    Rect bounds;
    GetControlBounds(pane, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    // The inside is cleared, so that a redraw in a new form leaves nothing of the old text.
    ClearTheWellInside(bounds);
    if (text.empty()) return;
    // The text is copied into a writable buffer with its closing zero, because
    // AdjustTextToMaxWidth shortens it in place. The width allowed is that of the well less `cut`:
    // 80 and 8 leave 72.
    std::vector<char> shown(text.begin(), text.end());
    shown.push_back('\0');
    AdjustTextToMaxWidth(shown.data(), bounds.right - bounds.left - cut);
    Rect box = bounds;
    box.right -= 4;
    box.bottom -= 4;
    // The text line is 14 high and ends 4 above the well's bottom: with the bottom at 30 it runs
    // from 12 to 26.
    box.top = static_cast<int16_t>(box.bottom - 14);
    // The string can be null when the bytes are not valid UTF-8; the well then stays empty.
    if (CFStringRef s = CFStringCreateWithCString(nullptr, shown.data(), kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeSmallSystemFont, kThemeStateActive, false, &box, teFlushRight, nullptr);
        CFRelease(s);
    }
}
