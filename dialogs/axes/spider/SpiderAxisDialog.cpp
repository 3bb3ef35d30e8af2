// The axis dialog of the spider, multi-line and dot-combination charts: its four forms, the
// install of the record into the controls, the item hits and the dot form's value range.
#include "dialogs/axes/SpiderAxisDialog.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/menus/Menus.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Edits one working record for three kinds of axis: kinds 0 and 1 share dialog 1604, kind 2 uses
// 1625 with a value range and a range title. Construction fills the record with defaults, sets up
// the panes and installs the record into the controls; a caller then installs its own. Item hits
// write the controls back into the working record, and item 2 replaces it with the copy saved at
// install. The value range travels beside the record: it is provided separately, marked as typed
// by a hit, and read from its fields only when checked or fetched.
constexpr int16_t kSpiderRetainItem = 56;

// An item without a control is skipped. The string made here is owned here, so it is released
// after use; CFRelease must not be given null, hence the test.
void SetSpiderItemTitle(DialogRef d, int16_t item, const char* text)
{
    ControlRef c = UDialogUtils::GetItemControlHandle(d, item);
    if (!c) return;
    CFStringRef title = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
    SetControlTitleWithCFString(c, title);
    if (title) CFRelease(title);
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

SpiderAxisDialog::SpiderAxisDialog(short dialogID, BaseWindow* parent, const char* title, int kind_, int mode_,
                                   int form, bool preferenceForm)
    : AttributeDialogBase(dialogID, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode)),
      kind(kind_)
{
    // Either branch fills the record before anything is shown, and the copy for Cancel is made
    // even when no dialog could be created.
    if (TheGlobalApplicationClass) TheApplicationAxisDefaults()->InitializeSpiderAxisProperty(&working);
    else SetSpiderAxisPropertyFactoryValues(&working, {0, 0, 0});
    restore = working;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    GiveFontPopupItsOwnMenu(15);
    GiveFontPopupItsOwnMenu(26);
    if (kind == 2) GiveFontPopupItsOwnMenu(59);
    // Kinds 1 and 2 show angles as the first two placement entries; kind 0 keeps the menu's own
    // texts.
    if (kind != 0)
        if (ControlRef placement = UDialogUtils::GetItemControlHandle(d, 22))
            if (MenuRef menu = GetControlPopupMenuHandle(placement)) {
                SetMenuItemTextWithCFString(menu, 1, CFSTR("45 Degrees"));
                SetMenuItemTextWithCFString(menu, 2, CFSTR("90 Degrees"));
                // The widget is given its menu again so that it shows the new entries.
                SetControlPopupMenuHandle(placement, menu);
            }
    const bool dot = dialogID == 1625;
    // The three lists belong to buttons 38, 42 and 40 in that order, and the heights are what each
    // pane adds to the window: on 1625 the second pane adds 64 and the third 170, on 1604 only the
    // third adds 70. The layout test repeats these lists and heights, so a change here has to be
    // made there too.
    std::vector<std::vector<uint8_t>> panes;
    std::vector<int> heights;
    if (dot) {
        panes = {{3, 4, 5, 6, 7, 8, 47, 48, 49, 50},
                 {30, 31, 35, 12, 13, 11, 57, 51, 52, 53, 63, 64, 65, 66, 67, 68},
                 {14, 21, 20, 15, 16, 17, 19, 18, 23, 24, 22, 37, 25, 36, 26, 27, 28, 29, 54, 55, 58, 32, 59, 60, 61, 33,
                  62}};
        heights = {0, 64, 170};
    } else {
        panes = {{3, 4, 5, 6, 7, 8, 9, 10, 47, 48, 49, 50},
                 {30, 31, 32, 33, 51, 52, 53},
                 {14, 21, 20, 15, 16, 17, 19, 18, 23, 24, 22, 37, 25, 36, 26, 27, 28, 29, 54, 55}};
        heights = {0, 0, 70};
    }
    // The retain box stands in the bottom row only where it is shown; the preference form
    // shows no Apply.
    std::vector<int16_t> bottom = {1, 2};
    if (!preferenceForm) bottom.push_back(34);
    if (mode == kDefaultsWithRetainMode) bottom.push_back(kSpiderRetainItem);
    SetUpPanes({38, 42, 40}, panes, heights, 44, 0, bottom, 12);
    // A chart has no retain choice. The item is moved far left as well as hidden, so its rectangle
    // also lies outside the window.
    if (mode == kChartInstanceMode) {
        HideDialogItem(d, kSpiderRetainItem);
        MoveDialogItem(d, kSpiderRetainItem, -5000, 0);
    } else {
        SetRetainOverridesItem(kSpiderRetainItem);
    }
    SetTransparencySlider(45);
    // The buttons get the addresses of fields inside the working record. Later installs must
    // therefore copy into that member, and the pointers last as long as the dialog does.
    AddColourButton({8, &working.axisColour, nullptr});
    AddColourButton({19, &working.nameColour, nullptr});
    AddColourButton({33, &working.backdropColour, nullptr});
    AddColourButton({29, &working.scaleColour, nullptr});
    if (kind == 2 && mode == kChartInstanceMode)
        AddStyledField({23, [this](const char* text) {
                            CopyTextWithinSize(working.rangeTitle, sizeof working.rangeTitle, text);
                        }});
    {
        // The icons follow the button order, with the last two swapped for kind 0: 119, 121, 120.
        // Kind 1 gets 212, 213, 214 and kind 2 gets 226, 227, 228.
        const int first = kind == 0 ? 119 : (kind == 1 ? 212 : 226);
        const int icons[3] = {first, kind == 0 ? 121 : first + 1, kind == 0 ? 120 : first + 2};
        const int16_t buttons[3] = {38, 42, 40};
        for (int k = 0; k < 3; ++k) PutViewerIconOnPaneButton(d, buttons[k], icons[k]);
    }
    // Passing the member itself skips the copy and only brings the controls into line with the
    // defaults.
    InstallAxisProperty(&working);
    if (preferenceForm)
        for (int16_t item : {45, 46, 34}) HideDialogItem(d, item);
    if (kind == 1) {
        // Item 23 is hidden for kind 1, and its case in ApplyItemHit does nothing for that kind
        // either.
        for (int16_t item : {10, 18, 23}) HideDialogItem(d, item);
        if (form == 2) {
            // No separator pane: its button goes and the other two close up.
            HideDialogItem(d, 42);
            HideDialogItem(d, 39);
            // MoveDialogItem takes a position, not a distance, so the current rectangle is read
            // first. Items 38 and 41 go 78 to the right, 40 and 43 go 78 to the left, and the tops
            // stay.
            for (auto [item, dh] : {std::pair<int16_t, int>{38, 78}, {41, 78}, {40, -78}, {43, -78}}) {
                Rect r;
                UDialogUtils::GetItemRect(d, item, &r);
                MoveDialogItem(d, item, static_cast<SInt16>(r.left + dh), r.top);
            }
        } else {
            UDialogUtils::SetStaticItemTextWithCString(d, 39, "Stack\nSeparator\nColor");
            UDialogUtils::SetStaticItemTextWithCString(d, 52, "Group Separator Color (Stacked by Group Diagram)");
            SetSpiderItemTitle(d, 31, "Use Separator Color");
        }
    }
}

SpiderAxisDialog::SpiderAxisDialog(BaseWindow* parent, char* title)
    : SpiderAxisDialog(1604, parent, title, 0, 0, 0, false)
{
}

// Mode 2 offers the retain box and mode 1 is the plain defaults page. Both use the kind 0 layout
// without Apply and the transparency slider.
SpiderAxisDialog::SpiderAxisDialog(BaseWindow* parent, char* title, int mode_)
    : SpiderAxisDialog(1604, parent, title, 0, mode_, 0, true)
{
}

// The first int is ignored; the second is the form, where 2 drops the separator pane.
SpiderAxisDialog::SpiderAxisDialog(BaseWindow* parent, char* title, int, int form)
    : SpiderAxisDialog(1604, parent, title, 1, 0, form, false)
{
}

// The number of ints alone selects kind 2; their values are unused. A call that gains or loses an
// int still compiles but opens a different form.
SpiderAxisDialog::SpiderAxisDialog(BaseWindow* parent, char* title, int, int, int)
    : SpiderAxisDialog(1625, parent, title, 2, 0, 0, false)
{
}

SpiderAxisDialog::~SpiderAxisDialog() = default;

// ---- install and read-back ---------------------------------------------------------------------------

void SpiderAxisDialog::InstallAxisProperty(SpiderAxisProperty* record)
{
    // Null or the member's own address leaves the record as it is and just refills the controls.
    if (record && record != &working) working = *record;
    // All three parts must exceed 32000 for the change to black: 40000, 40000, 30000 is kept.
    if (kind == 2 && working.backdropColour.red > 32000 && working.backdropColour.green > 32000 &&
        working.backdropColour.blue > 32000)
        working.backdropColour = {0, 0, 0};   // the range title is drawn in it
    // The copy is taken after the colour change but before the substitutions below. A record with
    // placement 0 therefore shows entry 1 and works with 1, yet Cancel brings back 0.
    restore = working;
    if (working.labelPlacement == 0) working.labelPlacement = 1;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    DialogRef d = dialogRecord;
    PaintColourButtons();
    ControlFill fill{*this};
    UDialogUtils::SetItemValue(d, 4, working.showScaleValues ? 1 : 0);
    fill.Popup(6, ThicknessPopupItem(working.axisLineThickness));
    fill.Popup(22, working.labelPlacement);
    UDialogUtils::SetItemValue(d, 9, working.tenthsWeb ? 1 : 0);
    UDialogUtils::SetItemValue(d, 31, working.backdrop ? 1 : 0);
    // Item 23 is a check box for kind 0 and the range title's text field for kind 2, so each kind
    // fills it in its own way.
    if (kind == 0) UDialogUtils::SetItemValue(d, 23, working.valueEndLabels ? 1 : 0);
    UDialogUtils::SetItemValue(d, 10, working.spareFlag ? 1 : 0);
    fill.Text(15, working.nameFont);
    fill.Text(26, working.scaleFont);
    if (kind == 2) {
        // The replacement font, and the size of 12 for sizes up to 3, go into the working record
        // and not just the controls, so GetAxisProperty hands them out too.
        if (std::strcmp(working.rangeTitleFont, "Z") == 0)
            CopyTextWithinSize(working.rangeTitleFont, sizeof working.rangeTitleFont, "Helvetica");
        fill.Text(59, working.rangeTitleFont);
        if (working.rangeTitleTextSize <= 3) working.rangeTitleTextSize = 12;
        fill.Size(60, working.rangeTitleTextSize);
        fill.Popup(61, StylePopupItem(GetFontStyleFromInteger(working.rangeTitleFontStyle)));
        SetFieldText(23, working.rangeTitle);
        UDialogUtils::SetItemValue(d, 63, working.valueLabelsInVariableFormat ? 1 : 0);
        // Notation and decimals count from 0 while menu entries count from 1: notation 0 selects
        // entry 1, and ApplyItemHit subtracts the 1 again. Raising a negative notation to 0 keeps
        // the entry at 1 or above.
        if (working.valueLabelNotation < 0) working.valueLabelNotation = 0;
        fill.Popup(65, working.valueLabelNotation + 1);
        fill.Popup(67, working.valueLabelDecimals + 1);
        // The two pop-ups are active only while the variable format is off; the hit on item 63
        // keeps the same rule.
        for (int16_t item : {65, 67}) UDialogUtils::EnableDialogItem(d, item, working.valueLabelsInVariableFormat == 0);
    }
    fill.Size(16, working.nameTextSize);
    fill.Size(27, working.scaleTextSize);
    // The name style is stored as the pop-up's own code, but the scale and range title styles are
    // stored as integers that need converting. The read-back in ApplyItemHit has to match this
    // field by field.
    fill.Popup(17, StylePopupItem(working.nameFontStyle));
    fill.Popup(28, StylePopupItem(GetFontStyleFromInteger(working.scaleFontStyle)));
    fill.Popup(18, ShownPopupItem(working.showNames));
}

// Hands out a copy of the current edits, whether or not Apply was hit; after Cancel it is the
// saved record.
void SpiderAxisDialog::GetAxisProperty(SpiderAxisProperty* record)
{
    if (record) *record = working;
}

int SpiderAxisDialog::ShouldWeRetainOverides() { return AttributeDialogBase::ShouldWeRetainOverides(); }

// The three numbers are kept as the fallback for an unusable typed range. Clearing the typed mark
// means that OK does not judge the fields until one of them is hit again.
void SpiderAxisDialog::ProvideExtemalValues(double minimum, double maximum, double step)
{
    provided[0] = minimum;
    provided[1] = maximum;
    provided[2] = step;
    typedExtremes = false;
    if (!GetfDialogPtr()) return;
    SetFieldText(35, AxisRangeNumberText(minimum));
    SetFieldText(13, AxisRangeNumberText(maximum));
    SetFieldText(57, AxisRangeNumberText(step));
}

// The three results are written only when every check passes, so a caller's values survive a
// failure. The message pointers are set only on failure and refer to string literals, so nobody
// frees them.
int SpiderAxisDialog::ReadTypedExtremes(double* minimum, double* maximum, double* step, const char** message,
                                        const char** explanation)
{
    double v[3] = {};
    const int16_t fields[3] = {35, 13, 57};
    for (int k = 0; k < 3; ++k)
        if (!ReadNumericFieldText(FieldText(fields[k]).c_str(), &v[k])) {
            *message = "This value cannot be read.";
            *explanation = "Type a number for the minimum, the maximum and the step of the value axis.";
            return 0;
        }
    // Equal ends are refused as well. This test comes before the step test, which needs a positive
    // range.
    if (!(v[1] > v[0])) {
        *message = "The maximum value must be larger than the minimum value !";
        *explanation = "Correct the value range of the value axis.";
        return 0;
    }
    // The step must exceed one hundredth of the range: for 0 to 10 the limit is 0.1, so 0.2 passes
    // and 0.1 does not.
    if (!(v[2] > (v[1] - v[0]) * 0.01)) {
        *message = "The step value is too small !";
        *explanation = "The step must be larger than 1 % of the value range.";
        return 0;
    }
    *minimum = v[0];
    *maximum = v[1];
    *step = v[2];
    return 1;
}

// For kind 2 the fields are read back even if nobody typed in them. An unusable range is replaced
// by the provided one and marks the working record with -1, so a record fetched before this call
// lacks that mark.
void SpiderAxisDialog::GetExtremalValues(double* minimum, double* maximum, double* step)
{
    double v[3] = {provided[0], provided[1], provided[2]};
    const char* message = nullptr;
    const char* explanation = nullptr;
    // After Cancel the fields may still hold rejected text, so they are not read and the provided
    // values are returned.
    if (lastHit != 2 && GetfDialogPtr() && kind == 2) {
        if (!ReadTypedExtremes(&v[0], &v[1], &v[2], &message, &explanation)) {
            working.userValueScale = -1;
            v[0] = provided[0];
            v[1] = provided[1];
            v[2] = provided[2];
        }
    }
    if (minimum) *minimum = v[0];
    if (maximum) *maximum = v[1];
    if (step) *step = v[2];
}

int SpiderAxisDialog::CheckThatValuesAreOK()
{
    // A typed value range the chart cannot use is refused here rather than dropped.
    if (kind != 2 || !typedExtremes) return 1;
    double v[3];
    const char* message = nullptr;
    const char* explanation = nullptr;
    if (ReadTypedExtremes(&v[0], &v[1], &v[2], &message, &explanation)) return 1;
    AlertTheUserWithThisMessage(message, explanation);
    return 0;
}

// ---- item hits ---------------------------------------------------------------------------------------

int SpiderAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    // Recorded even without a dialog, because GetExtremalValues tells a Cancel by it.
    lastHit = item;
    if (!d) return item;
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    auto size = [&entryText](auto* field) {
        int s = 0;
        // Unreadable text and sizes outside 1 to 255 leave the field unchanged: 300 is ignored
        // rather than cut down.
        if (SizeFromPopupText(entryText().c_str(), &s) && s > 0 && s < 256) *field = static_cast<std::remove_reference_t<decltype(*field)>>(s);
    };
    auto toggle = [d, item] { return UDialogUtils::ToggleCheckBox(d, item); };
    switch (item) {
    // Only the record goes back; the controls keep what they showed.
    case 2: working = restore; break;
    case 4: working.showScaleValues = toggle() ? 1 : 0; break;
    case 9: working.tenthsWeb = static_cast<uint8_t>(toggle()); break;
    case 10: working.spareFlag = toggle(); break;
    case 31: working.backdrop = static_cast<uint8_t>(toggle()); break;
    case 6: working.axisLineThickness = static_cast<uint8_t>(ThicknessFromPopupItem(entry)); break;
    // The placement is stored as the entry number itself, without the shift by one that notation
    // and decimals use.
    case 22: working.labelPlacement = static_cast<uint8_t>(entry); break;
    case 15: CopyTextWithinSize(working.nameFont, sizeof working.nameFont, entryText().c_str()); break;
    case 26: CopyTextWithinSize(working.scaleFont, sizeof working.scaleFont, entryText().c_str()); break;
    case 16: size(&working.nameTextSize); break;
    case 27: size(&working.scaleTextSize); break;
    case 17: working.nameFontStyle = StyleFromPopupItem(entry); break;
    case 28: working.scaleFontStyle = GetIntegerFromFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry))); break;
    case 18: working.showNames = static_cast<uint8_t>(ShownFromPopupItem(entry)); break;
    case 23:
        if (kind == 0) working.valueEndLabels = toggle();
        else if (kind == 2) CopyTextWithinSize(working.rangeTitle, sizeof working.rangeTitle, FieldText(23).c_str());
        break;
    case 59:
        if (kind == 2) CopyTextWithinSize(working.rangeTitleFont, sizeof working.rangeTitleFont, entryText().c_str());
        break;
    case 60:
        if (kind == 2) size(&working.rangeTitleTextSize);
        break;
    case 61:
        if (kind == 2)
            working.rangeTitleFontStyle = GetIntegerFromFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry)));
        break;
    case 35: case 13: case 57:
        // The hit only marks the range as the user's. The text is not judged yet, since a number
        // may be half typed and the three fields depend on each other.
        if (kind == 2) {
            working.userValueScale = 1;
            typedExtremes = true;
        }
        break;
    case 63: {
        // The record and the two dependent pop-ups change in the same step, so neither can be
        // chosen while the variable format is on.
        const int on = toggle();
        working.valueLabelsInVariableFormat = static_cast<int16_t>(on);
        for (int16_t i : {65, 67}) UDialogUtils::EnableDialogItem(d, i, on == 0);
        break;
    }
    case 65: working.valueLabelNotation = static_cast<int16_t>(entry - 1); break;
    case 67: working.valueLabelDecimals = static_cast<int16_t>(entry - 1); break;
    default: break;
    }
    return item;
}
