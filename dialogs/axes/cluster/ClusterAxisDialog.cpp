// The dendrogram axis dialog: its two resources and five panes, the install of the chart's
// axes and tree settings into the controls, the item hits on the working copy and the
// getters that hand the working or the original copy back.
#include "dialogs/axes/ClusterAxisDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/text/FontDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/menus/Menus.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int16_t kClusterRetainItem = 152;
// The position in this array is the bit of the field in typedFields: 69 is 1, 70 is 2, 71 is 4, 94
// is 8 and 95 is 16. The same order is the order in which Apply commits the fields, so it decides
// which unreadable field is reported first.
constexpr int16_t kRangeFields[5] = {69, 70, 71, 94, 95};

// Gives the typedFields bit of a range field, or 0 for another item, which CommitField takes as
// nothing to commit.
unsigned RangeBit(short item)
{
    for (int k = 0; k < 5; ++k)
        if (kRangeFields[k] == item) return 1u << k;
    return 0;
}

const char* RangeFieldName(short item)
{
    switch (item) {
    case 69: return "The maximum cannot be read.";
    case 70: return "The minimum cannot be read.";
    case 71: return "The step cannot be read.";
    case 94: return "The minimum start cannot be read.";
    // Field 95 lands here, so a sixth range field would need its own case to get the right
    // message.
    default: return "The maximum stop cannot be read.";
    }
}
constexpr const char* kUnreadableExplanation = "Correct the value of the axis shown before you go on.";

// An undefined number becomes an empty text. ApplyRangeField ignores empty text, so showing an
// undefined limit and committing its field does not write a number into the axis.
std::string RangeText(double value)
{
    return value == UNDEFINED_VALUE ? std::string() : AxisRangeNumberText(value);
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

ClusterAxisDialog::ClusterAxisDialog(short dialogID, BaseWindow* parent, const char* title, int mode_)
    : AttributeDialogBase(dialogID, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode))
{
    // Without a dialog nothing below can be set up. The install methods repeat this test, because
    // the object exists all the same.
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    // These are the title, label and leaf font pop-ups. A missing control is only logged and the
    // set-up goes on.
    for (int16_t item : {38, 43, 55}) {
        if (!UDialogUtils::GetItemControlHandle(d, item)) SendCharMessage("Axisdia get COntrol ", item);
        else GiveFontPopupItsOwnMenu(item);
    }
    const bool chart = mode == kChartInstanceMode;
    // Item 72 has no action and stays hidden; the pages show no Apply.
    std::vector<int16_t> bottom = {1, 2};
    if (chart) bottom.push_back(73);
    if (mode == kDefaultsWithRetainMode) bottom.push_back(kClusterRetainItem);
    std::vector<uint8_t> texts = {61, 93, 35, 37, 38, 39, 40, 47, 41, 50, 42, 49, 43, 44, 45, 48, 46, 51, 53, 54, 55, 56,
                                  57, 58, 59};
    // Items 113 to 134 all belong to the second pane, among them the angle slider 120 and the
    // shadow controls. The list holds bytes, so an item above 255 would not fit.
    for (int item = 113; item <= 134; ++item) texts.push_back(static_cast<uint8_t>(item));
    for (uint8_t item : {76, 63, 75}) texts.push_back(item);
    // The five buttons and the five item lists run in parallel: the first list belongs to button
    // 87, the last to 136. An item added to the dialog has to join the list of its pane.
    SetUpPanes({87, 85, 89, 83, 136},
               {{3, 60, 7, 64, 4, 62, 5, 6, 15, 80, 18, 25, 28, 81, 16, 19, 20, 26, 29, 79, 17, 21, 27, 30, 32, 24, 33,
                 31, 22, 23, 101, 102, 103, 104, 105, 106},
                texts,
                {65, 98, 67, 70, 66, 69, 68, 71, 96, 94, 97, 95, 110, 111, 112},
                {8, 9, 13, 11, 12, 107, 108, 109},
                {137, 138, 150, 151, 140, 141, 147, 148, 149, 142, 143, 144, 145, 146, 139}},
               {0, chart ? 72 : 100, chart ? -71 : -34, -150, -150}, 82, 0, bottom, 12);
    if (mode != kChartInstanceMode) {
        SetRetainOverridesItem(kClusterRetainItem);
        HideDialogItem(d, 73);
    }
    SetTransparencySlider(99);
    // The callback asks for Selected() when the slider moves instead of keeping a pointer, so it
    // follows the axis pop-up. It does nothing before the axes are installed.
    AddSliderGroup({124, 120, true, [this](int v) {
                        if (AxisPropertyItem* a = Selected()) a->SetAxisLabelFontAngle(v);
                    }});
    AddSliderGroup({134, 63, true, [this](int v) {
                        if (AxisPropertyItem* a = Selected()) a->SetShadowTransparency(v);
                    }});
    // Decimals go through WriteDecimals because both X axes share them, whereas the angle and the
    // shadow transparency belong to the selected axis alone.
    AddSliderGroup({145, 146, false, [this](int v) { WriteDecimals(v); }});
    // Builds the action of a colour button from an axis setter and a slot in colours. The setter
    // and the slot are captured by value because the action outlives this call. The slot must be
    // the one given to the button, or the axis would get another button's colour.
    auto onSelected = [this](void (AxisPropertyItem::*set)(RGBColor*), int slot) {
        return [this, set, slot] {
            if (AxisPropertyItem* a = Selected()) (a->*set)(&colours[slot]);
        };
    };
    AddColourButton({5, &colours[1], onSelected(&AxisPropertyItem::SetAxisColor, 1)});
    AddColourButton({29, &colours[2], onSelected(&AxisPropertyItem::SetMajorColor, 2)});
    AddColourButton({31, &colours[3], onSelected(&AxisPropertyItem::SetMinorColor, 3)});
    AddColourButton({47, &colours[4], onSelected(&AxisPropertyItem::SetTitleColor, 4)});
    AddColourButton({48, &colours[5], onSelected(&AxisPropertyItem::SetLabelColor, 5)});
    // The tree's line colour needs no action: the button changes colours[6], and
    // FillInTheModifiedDendogramSpecifics reads it from there.
    AddColourButton({12, &colours[6], nullptr});
    // The leaf font exists only after InstallDendogramSpecifics, hence the test inside the action.
    AddColourButton({58, &colours[7], [this] {
                         if (font) font->ChangeFontDescription(&colours[7]);
                     }});
    AddColourButton({76, &colours[8], onSelected(&AxisPropertyItem::SetShadowColor, 8)});
    const int icons[5] = {132, 131, 133, 130, 224};
    // Must keep the order of the button list given to SetUpPanes, since icons is matched to it by
    // index. Outside chart mode only 87, 85 and 83 get an icon.
    const int16_t buttons[5] = {87, 85, 89, 83, 136};
    for (int k = 0; k < 5; ++k)
        if (chart || k == 0 || k == 1 || k == 3) PutViewerIconOnPaneButton(d, buttons[k], icons[k]);
}

// The defaults form of the dialog accepts modes 1 and 2; any other value becomes 1. Passing 0
// therefore does not give the chart form, which comes only from the constructor without a mode.
ClusterAxisDialog::ClusterAxisDialog(BaseWindow* parent, char* title, int mode_)
    : ClusterAxisDialog(1617, parent, title, mode_ == 1 || mode_ == 2 ? mode_ : 1)
{
}

ClusterAxisDialog::ClusterAxisDialog(BaseWindow* parent, char* title) : ClusterAxisDialog(1609, parent, title, 0) {}

// The dialog owns these four copies. The axes handed to InstallAxisObject are cloned, so the
// caller keeps its own object.
ClusterAxisDialog::~ClusterAxisDialog()
{
    delete working;
    delete font;
    delete original;
    delete originalFont;
}

// Renames the first two entries of both axis selectors for a turned tree. Only the words change:
// entry 1, now "Left Y-Axis", still edits the lower X axis item and entry 2 the upper one, because
// Selected() goes by the entry number.
void ClusterAxisDialog::SetupTheClusterDialogForOrientation(int orientation)
{
    if (orientation == 0 || !GetfDialogPtr()) return;
    for (int16_t item : {60, 93}) {
        ControlRef selector = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        MenuRef menu = selector ? GetControlPopupMenuHandle(selector) : nullptr;
        if (!menu) {
            SendCharMessage("Axisdia get pop menu2");
            // One selector without a menu does not keep the other from being renamed.
            continue;
        }
        SetMenuItemTextWithCFString(menu, 1, CFSTR("Left Y-Axis"));
        SetMenuItemTextWithCFString(menu, 2, CFSTR("Right Y-Axis"));
        // The widget is given its menu again so that it shows the new entries.
        SetControlPopupMenuHandle(selector, menu);
    }
}

// Makes InstallAxisObject leave the five range fields alone and MouseMoved show a plain arrow. It
// has to be called before the install to keep the fields from being filled.
void ClusterAxisDialog::DisableValueInput() { valueInputDisabled = true; }

// ---- install and the getters -------------------------------------------------------------------------

int ClusterAxisDialog::InstallAxisObject(AxisProperty* axes, int which)
{
    if (!GetfDialogPtr()) return 0;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    // A negative number asks for a refresh of the controls without new clones: -10 becomes 0, the
    // lower X axis, and -8 becomes 2, the upper one. The axis selectors use this with the working
    // copy.
    if (which < 0) {
        which += 10;
    } else {
        // The first install happens once. A second one would lose the edits in working and leak
        // both clones, so it is refused with a beep and 0.
        if (working) {
            Core_Sys_Beep(10);
            SendCharMessage("repeat initial axis creation");
            return 0;
        }
        if (!axes) return 0;
        // Two separate clones: the item hits write to working, while original stays as it was for
        // FillInTheOriginalAxisProperty.
        working = axes->MakeACloneIncludingAllAxises();
        original = axes->MakeACloneIncludingAllAxises();
    }
    if (!working || !axes) return 0;
    AxisPropertyItem* a = which == 0   ? axes->GetLowerXAxis()
                          : which == 1 ? axes->GetLeftYAxis()
                          : which == 2 ? axes->GetUpperXAxis()
                          : which == 3 ? axes->GetRightYAxis()
                                       : nullptr;
    // Reached with a number outside 0 to 3 or with an axis the property does not hold; the
    // controls then keep what they show.
    if (!a) return 0;
    DialogRef d = dialogRecord;
    ControlFill fill{*this};
    if (!valueInputDisabled) {
        SetFieldText(69, RangeText(a->GetMax()));
        // A stop equal to the maximum is shown as an empty field: with a maximum of 100, a stop of
        // 100 gives no text and a stop of 90 gives 90. The minimum start in field 94 follows the
        // same rule.
        SetFieldText(95, a->GetMaxStop() == a->GetMax() ? std::string() : RangeText(a->GetMaxStop()));
        SetFieldText(70, RangeText(a->GetMin()));
        SetFieldText(94, a->GetMinStart() == a->GetMin() ? std::string() : RangeText(a->GetMinStart()));
        SetFieldText(71, RangeText(a->GetStep()));
        // The texts now come from the axis, not from the user. Marks left from the axis shown
        // before would make CommitField write this axis's own numbers back as user-defined ones.
        typedFields = 0;
    }
    fill.Popup(4, ThicknessPopupItem(a->GetMajorPenthickness()));
    fill.Popup(28, ThicknessPopupItem(a->GetMajorTagPenthickness()));
    fill.Popup(30, ThicknessPopupItem(a->GetMinorTagPenThickness()));
    // The selector has entries for the two X axes only, so for a Y axis it stays as it is.
    if (which == 0 || which == 2) fill.Popup(60, which == 0 ? 1 : 2);
    fill.Value(7, a->GetAxisState() ? 1 : 0);
    fill.Value(6, a->GetAxisAntialiasState() ? 1 : 0);
    fill.Popup(61, a->GetTheScaleType() == 0 ? 1 : 2);
    fill.Popup(18, TickTypePopupItem(a->GetMajorTickType()));
    fill.Popup(21, TickTypePopupItem(a->GetMinorTickType()));
    fill.Popup(20, GridTypePopupItem(a->GetMajorGridType()));
    fill.Popup(23, GridTypePopupItem(a->GetMinorGridType()));
    fill.Popup(24, a->GetNumberOfMinorTicks());
    fill.Text(38, a->GetPointerToTitleFontName());
    fill.Text(43, a->GetPointerToLabelFontName());
    fill.Value(120, static_cast<int>(a->GetLabelAngle()));
    // The number is read back from the slider, so the field shows what the control really holds
    // after the value was set and cut to a whole number.
    SetFieldText(124, std::to_string(UDialogUtils::GetItemValue(d, 120)));
    // The 0.1 makes up for the cast, which cuts off the fraction: a stored 29.99998 shows as 30,
    // where the cast alone would give 29.
    fill.Value(63, static_cast<int>(a->GetShadowTransparency() + 0.1));
    SetFieldText(134, std::to_string(UDialogUtils::GetItemValue(d, 63)));
    VariableFormatRec* format = a->GetPointerToVarFormat();
    fill.Value(146, format->decimals);
    const int numeric = GetNumericFormatFromVariableFormatRec(format);
    // Formats count from 0 and menu entries from 1, so format 2 shows as entry 3. Case 140 of
    // ApplyItemHit subtracts the 1 again.
    fill.Popup(140, numeric + 1);
    scientific = a->IsUseStandardScientificFormat();
    fill.Value(147, scientific == 1 ? 1 : 0);
    fill.Value(148, scientific == 1 ? 0 : 1);
    // Item 141 is usable for any format but 0. Case 140 makes the same test as entry != 1, and the
    // two have to agree.
    UDialogUtils::EnableDialogItem(d, 141, numeric != 0);
    fill.Value(142, a->GetLeadingZeroFlag() ? 1 : 0);
    fill.Value(143, a->GetSkipThousandSeparartor() ? 1 : 0);
    SetFieldText(145, std::to_string(UDialogUtils::GetItemValue(d, 146)));
    fill.Size(39, a->GetTitlePointSize());
    fill.Size(44, a->GetLabelPointSize());
    fill.Popup(41, ShownPopupItem(a->GetTitleState()));
    fill.Popup(46, ShownPopupItem(a->GetLabelState()));
    fill.Popup(40, StylePopupItem(a->GetTitleStyle()));
    fill.Popup(45, StylePopupItem(a->GetLabelStyle()));
    a->GetMajorColor(&colours[2]);
    a->GetMinorColor(&colours[3]);
    a->GetAxisColor(&colours[1]);
    a->GetTitleColor(&colours[4]);
    a->GetLabelColor(&colours[5]);
    a->GetShadowColor(&colours[8]);
    PaintColourButtons();
    // Only the low byte picks the entry, so 0x0103 would show entry 3.
    fill.Popup(42, a->GetSkipEveryWhichLabel() & 0xFF);
    fill.Value(118, a->GetAlternateLabelPosition() ? 1 : 0);
    // Entries start at 1, so a position of 0 or less shows as the first one. The axis itself is
    // not changed by this.
    fill.Popup(129, a->GetShadowPosition() <= 0 ? 1 : a->GetShadowPosition());
    fill.Value(126, a->GetTitleShadowState() ? 1 : 0);
    fill.Value(127, a->GetLabelShadowState() ? 1 : 0);
    return fill.complete;
}

// Takes over the tree's line and leaf font. Unlike the axis install it may be repeated: each call
// replaces both font copies. When a copy fails, it leaves before thickness, colours and controls
// are touched.
void ClusterAxisDialog::InstallDendogramSpecifics(int lineThickness, RGBColor* colour, BxFontDescription* leafFont)
{
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    DialogRef d = dialogRecord;
    delete font;
    delete originalFont;
    // Cleared at once because the returns below can come before a new copy is made; the destructor
    // would otherwise delete the old one a second time. font needs no such step, as the next line
    // assigns it.
    originalFont = nullptr;
    font = new (std::nothrow) BxFontDescription();
    if (!font) {
        SendCharMessage("@ ^^[");
        return;
    }
    // On failure font stays allocated but originalFont is null, so the getter for the original
    // specifics returns 0.
    if (!font->CloneFromThis(leafFont)) {
        SendCharMessage("@ ^2^[");
        return;
    }
    originalFont = new (std::nothrow) BxFontDescription();
    if (!originalFont) {
        SendCharMessage("@ ^ ^[");
        return;
    }
    if (!originalFont->CloneFromThis(leafFont)) {
        SendCharMessage("@ ^z2^[");
        return;
    }
    thickness = originalThickness = lineThickness;
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 13, static_cast<int16_t>(ThicknessPopupItem(lineThickness)));
    // Without a colour both the shown and the original line colour keep their earlier values.
    if (colour) colours[6] = originalLineColour = *colour;
    colours[7] = *font->GetColour();
    PaintColourButtons();
    // A font without a family name leaves its pop-up as it shows.
    if (font->GetFamilyName() && font->GetFamilyName()[0] && !SelectPopupText(55, font->GetFamilyName()))
        SendCharMessage("Axisdia get pop menu2");
    char size[32];
    // The size pop-up is matched by text, so the number is first turned into the wording its
    // entries use.
    SizePopupText(font->GetSize(), size, sizeof size);
    if (!SelectPopupText(56, size)) SendCharMessage("Axisdia get pop menu2");
    // A style that has no entry leaves the pop-up as it shows.
    if (const int entry = StylePopupItem(font->GetStyle()); entry > 0)
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 57, static_cast<int16_t>(entry));
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 59, static_cast<int16_t>(font->GetShown() ? 1 : 2));
}

namespace {
// Copies the four axes item by item into a property the caller already has. All four must exist on
// both sides. It stops at the first failure and returns 0, and the axes copied before that stay
// changed: a failure at the upper X axis leaves the lower X and left Y already overwritten.
int CloneFourItems(AxisProperty* target, AxisProperty* source)
{
    if (!target || !source) return 0;
    AxisPropertyItem* to[4] = {target->GetLowerXAxis(), target->GetLeftYAxis(), target->GetUpperXAxis(),
                               target->GetRightYAxis()};
    AxisPropertyItem* from[4] = {source->GetLowerXAxis(), source->GetLeftYAxis(), source->GetUpperXAxis(),
                                 source->GetRightYAxis()};
    for (int k = 0; k < 4; ++k)
        if (!to[k] || !from[k] || !to[k]->CloneFromThis(from[k])) return 0;
    return 1;
}
// Each output is optional. The result speaks for the font alone: 0 can come back although
// thickness and colour were written.
int FillInSpecifics(int value, const RGBColor& lineColour, const BxFontDescription* from, int* thickness,
                    RGBColor* colour, BxFontDescription* font)
{
    if (thickness) *thickness = value;
    if (colour) *colour = lineColour;
    return from && font ? font->CloneFromThis(from) : 0;
}
} // namespace

// Before a successful install working is null, and the result is 0 with the target untouched.
int ClusterAxisDialog::FillInTheModifiedAxisProperty(AxisProperty* axes) { return CloneFourItems(axes, working); }
int ClusterAxisDialog::FillInTheOriginalAxisProperty(AxisProperty* axes) { return CloneFourItems(axes, original); }

int ClusterAxisDialog::FillInTheModifiedDendogramSpecifics(int* lineThickness, RGBColor* colour,
                                                            BxFontDescription* leafFont)
{
    return FillInSpecifics(thickness, colours[6], font, lineThickness, colour, leafFont);
}

int ClusterAxisDialog::FillInTheOriginalDendogramSpecifics(int* lineThickness, RGBColor* colour,
                                                            BxFontDescription* leafFont)
{
    return FillInSpecifics(originalThickness, originalLineColour, originalFont, lineThickness, colour, leafFont);
}

int ClusterAxisDialog::FillInTheAxisPropertyItem(AxisPropertyItem* target, AxisPropertyItem* source)
{
    return target && source ? target->CloneFromThis(source) : 0;
}

// ---- activation, the cursor and the wheel ------------------------------------------------------------

void ClusterAxisDialog::Activate(EventRecord& event)
{
    // The tree's own drawing does not go through Quartz while this dialog is in front.
    SetShouldWeUseQuartzForGraphics(0);
    AttributeDialogBase::Activate(event);
}

void ClusterAxisDialog::MouseMoved(EventRecord& event)
{
    // With value input off the base class does not get to pick a cursor for the fields.
    if (valueInputDisabled) {
        SetThemeCursor(kThemeArrowCursor);
        return;
    }
    AttributeDialogBase::MouseMoved(event);
}

void ClusterAxisDialog::HandleKeyDown(EventRecord& event)
{
    // Keys that arrive while the window is animated are dropped, not kept for later.
    if (IsWindowBeingAnimated()) return;
    AttributeDialogBase::HandleKeyDown(event);
}

void ClusterAxisDialog::HandleMouseWheelAxisY(int a, int b, int c, int e, int delta)
{
    // The wheel steps the angle as it is: only a drag snaps.
    wheeling = true;
    AttributeDialogBase::HandleMouseWheelAxisY(a, b, c, e, delta);
    wheeling = false;
}

// ---- item hits ---------------------------------------------------------------------------------------

AxisPropertyItem* ClusterAxisDialog::Selected() const
{
    // Null until the axes are installed, so callers have to test the result.
    if (!working || !dialogRecord) return nullptr;
    // Only entry 2 means the upper axis; any other value, even no selection, falls to the lower
    // one.
    return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 60) == 2 ? working->GetUpperXAxis()
                                                                            : working->GetLowerXAxis();
}

// The X axis that is not selected. It is used for settings that both must share, such as the scale
// and the pen thicknesses.
AxisPropertyItem* ClusterAxisDialog::Partner() const
{
    if (!working || !dialogRecord) return nullptr;
    return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 60) == 2 ? working->GetLowerXAxis()
                                                                            : working->GetUpperXAxis();
}

void ClusterAxisDialog::WriteDecimals(int decimals)
{
    if (!working) return;
    // The selected axis is also one of the other two, so it is written twice with the same number,
    // which changes nothing further.
    for (AxisPropertyItem* a : {Selected(), working->GetUpperXAxis(), working->GetLowerXAxis()})
        if (a) {
            a->GetPointerToVarFormat()->decimals = decimals;
            a->SetVarFormatSetByUser(1);
        }
}

// Reads one range field and writes it to the axes. The result is 1 when the text was applied or
// there was nothing to apply, and 0 when it cannot be read. report decides whether the user hears
// of a failure.
int ClusterAxisDialog::ApplyRangeField(short item, bool report)
{
    AxisPropertyItem* a = Selected();
    if (!a) return 1;
    const std::string text = FieldText(item);
    // An emptied field means no change, not zero: the axis keeps its number.
    if (text.empty() || text == " ") return 1;
    AxisPropertyItem* upper = working->GetUpperXAxis();
    AxisPropertyItem* lower = working->GetLowerXAxis();
    auto onThree = [&](auto write) {
        for (AxisPropertyItem* i : {a, upper, lower})
            if (i) {
                i->SetMinMaxStepDefinedByUser(1);
                write(i);
            }
    };
    double v = 0, bound = 0;
    bool read = false;
    if (item == 69 || item == 70) {
        // The maximum is read together with the stop in field 95, and the minimum with the start
        // in field 94, because SetMax and SetMin take both numbers. With 100 in field 69 and 90 in
        // field 95, both texts go into the one read.
        const std::string boundText = FieldText(item == 69 ? 95 : 94);
        read = ReadNumericRangeText(text.c_str(), boundText.c_str(), &v, &bound) != RangeTextForm::kUnreadable;
        if (read)
            onThree([&](AxisPropertyItem* i) {
                if (item == 69) i->SetMax(v, bound);
                else i->SetMin(v, bound);
            });
    } else if ((read = ReadNumericFieldText(text.c_str(), &v) != 0)) {
        // Start and stop go to the selected axis and both X axes. What is left is field 71, the
        // step, which also goes to the right Y axis.
        if (item == 94) onThree([v](AxisPropertyItem* i) { i->SetMinStart(v); });
        else if (item == 95) onThree([v](AxisPropertyItem* i) { i->SetMaxStop(v); });
        else
            for (AxisPropertyItem* i : {a, upper, working->GetRightYAxis(), lower})
                if (i) {
                    i->SetMinMaxStepDefinedByUser(1);
                    i->SetStep(v);
                }
    }
    if (read) return 1;
    if (!report) return 0;
    AlertTheUserWithThisMessage(RangeFieldName(item), kUnreadableExplanation);
    // The focus goes back to the field so that the user can correct it right after the alert.
    UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    return 0;
}

int ClusterAxisDialog::CommitField(short item)
{
    // Only a field typed into since the axis was shown: the texts the dialog wrote are the
    // shown axis's own.
    const unsigned bit = RangeBit(item);
    if (!bit || !(typedFields & bit)) return 1;
    const int applied = ApplyRangeField(item, true);
    // The mark is cleared only on success. A field that cannot be read stays marked, and the next
    // commit reports it again.
    if (applied) typedFields &= ~bit;
    return applied;
}

std::vector<int16_t> ClusterAxisDialog::FieldsCommittedAtOK()
{
    // Untouched fields are in the list too; CommitField passes them with 1.
    return {std::begin(kRangeFields), std::end(kRangeFields)};
}

// Carries one control's change into the working copy, the leaf font or thickness. It returns the
// item, also when there is no axis to write to; 0 comes only from Apply when a range field cannot
// be read.
int ClusterAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = Selected();
    if (!d || !a) return item;
    AxisPropertyItem* partner = Partner();
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    // Passes a size on only from 1 to 255. A text such as 0 or 300, or one that is no number,
    // leaves the font as it is.
    auto size = [&entryText](auto write) {
        int s = 0;
        if (SizeFromPopupText(entryText().c_str(), &s) && s > 0 && s < 256) write(s);
    };
    auto pair = [a, partner](auto write) {
        write(a);
        if (partner) write(partner);
    };
    // Number formats are kept alike on both X axes, and each axis is marked as set by the user.
    auto threeFormat = [this, a](auto write) {
        for (AxisPropertyItem* i : {a, working->GetLowerXAxis(), working->GetUpperXAxis()})
            if (i) {
                write(i);
                i->SetVarFormatSetByUser(1);
            }
    };
    auto toggle = [d, item] { return UDialogUtils::ToggleCheckBox(d, item); };
    switch (item) {
    case 60: case 93: {
        const int16_t other = item == 60 ? 93 : 60;
        // The two selectors stand on different panes and must agree, since Selected() reads item
        // 60 alone.
        UDialogUtils::SetPopupMenuItemMenuSelect(d, other, static_cast<int16_t>(entry));
        // Entry 2 gives 2 - 10 = -8, the refresh of the upper X axis; any other entry gives -10,
        // the lower one.
        InstallAxisObject(working, (entry == 2 ? 2 : 0) - 10);
        DrawControls(GetWindowPtr());
        break;
    }
    case 7: a->SetAxisState(toggle()); break;
    case 6: a->SetAxisAntialiasState(toggle()); break;
    case 4: a->SetAxisThickness(ThicknessFromPopupItem(entry)); break;
    case 16:
        a->SetMajorTickLength(entry);
        if (AxisPropertyItem* upper = working->GetUpperXAxis()) upper->SetMajorTickLength(entry);
        break;
    case 18: a->SetMajorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry))); break;
    case 21: a->SetMinorAxisTickType(static_cast<AxisTickType>(TickTypeFromPopupItem(entry))); break;
    case 20: a->SetMajorAxisGridType(static_cast<AxisGridType>(GridTypeFromPopupItem(entry))); break;
    case 23: a->SetMinorAxisGridType(static_cast<AxisGridType>(GridTypeFromPopupItem(entry))); break;
    case 24: pair([entry](AxisPropertyItem* i) { i->SetAxisNumberOfMinorTicks(entry); }); break;
    case 28: pair([entry](AxisPropertyItem* i) { i->SetMajorPenThickness(ThicknessFromPopupItem(entry)); }); break;
    case 30: pair([entry](AxisPropertyItem* i) { i->SetMinorPenThickness(ThicknessFromPopupItem(entry)); }); break;
    case 61:
        pair([entry](AxisPropertyItem* i) { i->SetAxisScale(static_cast<AxisScale>(entry == 2 ? 1 : 0)); });
        break;
    case 38: {
        std::string name = entryText();
        // The setter gets a pointer into this local string, so name has to live through the call.
        // An empty entry leaves the font alone.
        if (!name.empty()) a->SetAxisTitleFont(name.data());
        break;
    }
    case 43: {
        std::string name = entryText();
        if (!name.empty()) a->SetAxisLabelFont(name.data());
        break;
    }
    case 39: size([a](int s) { a->SetAxisTitleFontSize(s); }); break;
    case 44: size([a](int s) { a->SetAxisLabelFontSize(s); }); break;
    case 40:
        if (entry >= 1 && entry <= 8) a->SetAxisTitleFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry)));
        break;
    case 45:
        if (entry >= 1 && entry <= 8) a->SetAxisLabelFontStyle(static_cast<BXFontStyle>(StyleFromPopupItem(entry)));
        break;
    case 41: a->SetTitleState(entry == 2 ? 0 : 1); break;
    case 46: a->SetLabelState(entry == 2 ? 0 : 1); break;
    case 42: a->SetSkipEveryWhichLabel(entry); break;
    case 55:
        if (font) {
            const std::string name = entryText();
            if (!name.empty()) font->ChangeFontDescription(name.c_str());
        }
        break;
    case 56: size([this](int s) { if (font) font->ChangeFontDescription(s); }); break;
    case 57:
        if (font && entry >= 1 && entry <= 8) font->ChangeFontDescription(static_cast<BXFontStyle>(StyleFromPopupItem(entry)));
        break;
    case 59:
        if (font) font->SetShown(entry == 2 ? 0 : 1);
        break;
    case 118: a->SetAlternateLabelPosition(toggle()); break;
    case 120:
        // The group has written the slider's value; a drag snaps to the marked angles.
        if (!wheeling) {
            // The group has already stored the unsnapped angle. Slider, axis and field are all
            // written again so that the three show the same snapped angle.
            const int snapped = SnapAxisLabelAngle(UDialogUtils::GetItemValue(d, 120));
            UDialogUtils::SetItemValue(d, 120, static_cast<int16_t>(snapped));
            a->SetAxisLabelFontAngle(snapped);
            SetFieldText(124, std::to_string(snapped));
        }
        break;
    case 126: a->SetTitleShadowState(toggle()); break;
    case 127: a->SetLabelShadowState(toggle()); break;
    case 129: a->SetShadowPosition(entry); break;
    case 69: case 70: case 71: case 94: case 95:
        // Readable text applies at once; the alert waits for the field's commit.
        ApplyRangeField(item, false);
        // Marked whether or not the text could be read. Half-typed input stays quiet here, and
        // CommitField checks it again later.
        typedFields |= RangeBit(item);
        break;
    case 73:
        // Apply takes nothing the range fields cannot give.
        for (int16_t field : kRangeFields)
            if (!CommitField(field)) return 0;
        break;
    // The thickness belongs to the tree, not to an axis, and waits in the member until
    // FillInTheModifiedDendogramSpecifics hands it out.
    case 13: thickness = ThicknessFromPopupItem(entry); break;
    case 140:
        UDialogUtils::EnableDialogItem(d, 141, entry != 1);
        threeFormat([entry](AxisPropertyItem* i) { SetNumericFormatForVariableFormatRec(i->GetPointerToVarFormat(), entry - 1); });
        break;
    case 142: {
        // Toggled once, outside the lambda: inside it the check box would flip for every axis
        // written.
        const int on = toggle();
        threeFormat([on](AxisPropertyItem* i) { i->SetLeadingZeroFlag(on); });
        break;
    }
    case 143: {
        const int on = toggle();
        threeFormat([on](AxisPropertyItem* i) { i->SetSkipThousandSeparartor(on); });
        break;
    }
    case 147: case 148: {
        // A hit on either button of the pair flips both. Any value but 1 counts as off, so 2 or 0
        // turns to 1, and 1 turns to 2 while the axes receive 0.
        const int on = scientific == 1 ? 0 : 1;
        scientific = on ? 1 : 2;
        UDialogUtils::SetItemValue(d, 147, static_cast<int16_t>(on));
        UDialogUtils::SetItemValue(d, 148, static_cast<int16_t>(1 - on));
        threeFormat([on](AxisPropertyItem* i) { i->SetUseStandardScientificFormat(on); });
        break;
    }
    default: break;
    }
    return item;
}
