// The axis dialog of the multiple-Y column/area and multiple-X bar/area charts: its two
// resources, the install of the record into the controls, and the item hits.
#include "dialogs/axes/BarSeriesDialogNewMachO.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/dialogs/Dialogs.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int16_t kBarSeriesRetainItem = 144;

// The font pop-ups of the series names, value labels, category title and category labels.
constexpr int16_t kFontPopups[4] = {24, 30, 42, 47};

} // namespace

// ---- construction ------------------------------------------------------------------------------------

BarSeriesDialogNewMachO::BarSeriesDialogNewMachO(short dialogID, BaseWindow* parent, const char* title, int mode_,
                                                 int kind)
    : AttributeDialogBase(dialogID, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode)),
      chartKind(kind)
{
    // Both records get factory values before the window is looked at, so the dialog can hand back
    // a defined record even when its window could not be made or nothing was installed.
    SetBarSeriesAxisPropertyFactoryValues(&working, RGBColor{0, 0, 0});
    backup = working;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    // The form is told by the resource, not by the mode: 1603 has the category title field 40,
    // Apply and a viewer icon for button 112, which the preference pages (1619) do without.
    const bool chart = dialogID == 1603;
    for (int16_t item : kFontPopups) {
        // A missing pop-up is logged with its item number and the loop goes on, so one absent
        // control does not stop the rest of the set-up.
        if (!UDialogUtils::GetItemControlHandle(d, item)) SendCharMessage("Axisdia get COntrol kAxisBarSeriesdMachO_", item);
        else GiveFontPopupItsOwnMenu(item);
    }
    // The texts pane is placed by its first item, the blank corner of its column headings.
    std::vector<uint8_t> texts = {35, 18, 19, 23, 24, 25, 26, 27, 22, 21, 28, 20, 29, 30, 31, 32, 33, 34, 38, 39,
                                  static_cast<uint8_t>(chart ? 40 : 143), 41, 42, 43, 44, 51, 45, 73, 54, 55, 57, 58,
                                  46, 56, 53, 69, 47, 48, 49, 74, 52, 72, 50, 132, 133, 134, 135, 136, 137, 138};
    // Both forms have item 143. On the pages it takes the place of the title field in the list
    // above; here it joins at the end because 40 already holds that place.
    if (chart) texts.push_back(143);
    // Item 3 has no action and stays hidden; the pages show no Apply.
    std::vector<int16_t> bottom = {1, 2};
    if (chart) bottom.push_back(4);
    if (mode == kDefaultsWithRetainMode) bottom.push_back(kBarSeriesRetainItem);
    // Buttons 114, 112 and 116 open panes 0, 1 and 2, in the order of the three item lists and of
    // the three height changes: pane 1 is 60 shorter than pane 0, and the texts pane is 100 taller
    // on a chart or 85 taller on the pages, which lack the title field. An item added to a
    // resource has to join one of these lists or the bottom row.
    SetUpPanes({114, 112, 116},
               {{6, 98, 7, 8, 17, 99, 9, 10, 11, 103, 110, 104, 105, 109, 111, 106, 107, 108, 120, 121, 122, 123, 124,
                 125, 126, 127, 128, 129, 130, 131},
                {75, 76, 80, 77, 78, 79, 85, 86, 87, 90, 88, 89, 81, 82, 83, 84, 140, 141, 142},
                texts},
               {0, -60, chart ? 100 : 85}, 13, 0, bottom, 24);
    // A chart's own dialog has no overrides to retain, so the box is hidden and also moved 5000 to
    // the left, out of the window.
    if (mode == kChartInstanceMode) {
        HideDialogItem(d, kBarSeriesRetainItem);
        MoveDialogItem(d, kBarSeriesRetainItem, -5000, 0);
    } else {
        SetRetainOverridesItem(kBarSeriesRetainItem);
        HideDialogItem(d, 4);
    }
    SetTransparencySlider(118);
    // Field 78 and control 79 share one value. The callback also marks the format as set by the
    // user, as the format pop-up and the style choices do.
    AddSliderGroup({78, 79, false, [this](int v) {
                        working.numberFormat.decimals = v;
                        working.formatSetByUser = 1;
                    }});
    // Typed and wheeled angles arrive here and are stored as they are; a drag is snapped later, in
    // the hit on item 46. The rule reads control 46, so it relies on the group having set that
    // control before this call.
    AddSliderGroup({56, 46, true, [this](int v) {
                        working.categoryLabelAngle = v;
                        ApplyTheAngleRule();
                    }});
    AddSliderGroup({62, 65, true, [this](int v) { working.shadowTransparency = v; }});
    // The buttons keep pointers into the working record. Install and Cancel assign over that
    // record and never replace the object, so the pointers stay good for the dialog's life.
    const std::pair<int16_t, RGBColor*> buttons[] = {
        {27, &working.seriesNameColour},    {33, &working.valueLabelColour},  {51, &working.categoryTitleColour},
        {52, &working.categoryLabelColour}, {70, &working.shadowColour},      {8, &working.valueAxisColour},
        {10, &working.valueTickColour},     {105, &working.categoryAxisColour}, {107, &working.categoryTickColour}};
    for (const auto& [item, slot] : buttons) AddColourButton({item, slot, nullptr});
    SetPasteList(chart ? std::vector<int16_t>{87, 89, 40} : std::vector<int16_t>{87, 89});
    PutViewerIconOnPaneButton(d, 114, 117);
    PutViewerIconOnPaneButton(d, 116, 118);
    if (chart) PutViewerIconOnPaneButton(d, 112, 113);
}

// Kind 3 stands for the pages, which serve vertical and horizontal charts alike; option 69 is
// therefore on offer there at every angle.
BarSeriesDialogNewMachO::BarSeriesDialogNewMachO(BaseWindow* parent, char* title, int mode_)
    : BarSeriesDialogNewMachO(1619, parent, title, mode_, 3)
{
}

// A kind other than 2 is taken as 1, so chartKind is 1, 2 or 3 and the angle rule needs no further
// case.
BarSeriesDialogNewMachO::BarSeriesDialogNewMachO(int kind, BaseWindow* parent, char* title)
    : BarSeriesDialogNewMachO(1603, parent, title, 0, kind == 2 ? 2 : 1)
{
}

BarSeriesDialogNewMachO::~BarSeriesDialogNewMachO() = default;

// ---- install and read-back ---------------------------------------------------------------------------

int BarSeriesDialogNewMachO::InstallAxisObject(BarSeriesAxisProperty* record)
{
    // With null, or with the working record itself, the current working values are kept and shown
    // again.
    if (record && record != &working) working = *record;
    // The backup is taken before the series name angle is brought into range, so Cancel returns
    // the caller's own value: an installed 0 comes back as 0, although the working copy holds 1.
    backup = working;
    // The pop-up's entries count from 1, so the angle is held to 1 to 3: 0 becomes 1 and 7 becomes
    // 3. After OK the caller gets the adjusted value.
    if (working.seriesNameAngle == 0) working.seriesNameAngle = 1;
    if (working.seriesNameAngle > 3) working.seriesNameAngle = 3;
    // The record has been taken by now; the 0 says that no controls were filled.
    if (!GetfDialogPtr()) return 0;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    DialogRef d = dialogRecord;
    ControlFill fill{*this};
    fill.Popup(136, working.seriesNameAngle);
    fill.Popup(45, ShownPopupItem(working.showCategoryTitle));
    fill.Popup(50, ShownPopupItem(working.showCategoryLabels));
    // Pens are coded: 255 is entry 1, and a pen of 3 is entry 4. The pen helper in ApplyItemHit
    // goes the other way, so both directions must keep the same coding.
    fill.Popup(7, ThicknessPopupItem(working.valueAxisPen));
    fill.Popup(9, ThicknessPopupItem(working.valueTickPen));
    fill.Value(120, working.drawValueAxis ? 1 : 0);
    fill.Value(17, working.drawValueTicks ? 1 : 0);
    fill.Value(79, working.numberFormat.decimals);
    SetFieldText(78, std::to_string(working.numberFormat.decimals));
    // Bit 0 of the flags chooses E-notation, so the pop-up shows entry 1 for fixed and entry 2 for
    // scientific.
    const int scientific = working.numberFormat.formatFlags & 1;
    fill.Value(82, working.scientificStyle != 0 ? 1 : 0);
    fill.Value(83, working.scientificStyle == 0 ? 1 : 0);
    fill.Popup(80, scientific + 1);
    EnableTheScientificStyle(scientific != 0);
    fill.Popup(44, StylePopupItem(working.categoryTitleStyle));
    fill.Popup(49, StylePopupItem(working.categoryLabelStyle));
    fill.Popup(26, StylePopupItem(working.seriesNameStyle));
    fill.Popup(32, StylePopupItem(working.valueLabelStyle));
    fill.Text(24, working.seriesNameFont);
    fill.Text(30, working.valueLabelFont);
    fill.Text(42, working.categoryTitleFont);
    fill.Text(47, working.categoryLabelFont);
    PaintColourButtons();
    fill.Size(25, working.seriesNameSize);
    fill.Size(31, working.valueLabelSize);
    fill.Size(43, working.categoryTitleSize);
    fill.Size(48, working.categoryLabelSize);
    // A direction of 0 has no entry and is shown as the first one. The working record keeps its 0
    // until the user picks an entry.
    fill.Popup(63, working.shadowDirection == 0 ? 1 : working.shadowDirection);
    const std::pair<int16_t, uint8_t> boxes[] = {
        {11, working.option11},        {60, working.titleShadow},      {61, working.option61},
        {90, working.noGrouping},      {69, working.option69},         {85, working.leadingZero},
        {86, working.prefixOn},        {88, working.suffixOn},         {22, working.fixedSeriesNamePlacement},
        {103, working.drawCategoryAxis}, {109, working.drawCategoryTicks}, {108, working.option108}};
    for (const auto& [item, on] : boxes) fill.Value(item, on ? 1 : 0);
    // The cast cuts off the fraction, and the 0.1 lifts values lying just under a whole number:
    // 39.95 becomes 40.05 and shows as 40, while 39.5 becomes 39.6 and shows as 39.
    fill.Value(65, static_cast<int>(working.shadowTransparency + 0.1));
    SetFieldText(62, std::to_string(static_cast<int>(working.shadowTransparency + 0.1)));
    fill.Popup(72, working.labelStep);
    fill.Popup(21, working.seriesNameAlignment);
    // The control takes whole degrees, so the angle is rounded for display; the record keeps its
    // exact angle until the user changes it.
    fill.Value(46, static_cast<int>(std::lround(working.categoryLabelAngle)));
    SetFieldText(56, std::to_string(std::lround(working.categoryLabelAngle)));
    SetFieldText(87, working.prefix);
    SetFieldText(89, working.suffix);
    fill.Popup(104, ThicknessPopupItem(working.categoryAxisPen));
    fill.Popup(106, ThicknessPopupItem(working.categoryTickPen));
    // The stored 1 is itself the entry for shown, and 0 is turned into entry 2.
    fill.Popup(28, working.showSeriesNames == 0 ? 2 : working.showSeriesNames);
    fill.Popup(34, working.showValueLabels == 0 ? 2 : working.showValueLabels);
    if (mode == kChartInstanceMode) SetFieldText(40, working.categoryTitle);
    // This must follow the filling of control 46, since the rule takes the angle from the control
    // and not from the record.
    ApplyTheAngleRule();
    return fill.complete;
}

int BarSeriesDialogNewMachO::FillInTheModifiedAxisProperty(BarSeriesAxisProperty* record)
{
    // After Cancel the working record equals the backup, so the same copy serves OK, Apply and
    // Cancel. A null record is skipped, and the answer is still 1.
    if (record) *record = working;
    return 1;
}

int BarSeriesDialogNewMachO::ShouldWeRetainOverides() { return AttributeDialogBase::ShouldWeRetainOverides(); }

// The scientific style means something only with E-notation: under Fixed its caption and
// both its choices are dimmed together.
void BarSeriesDialogNewMachO::EnableTheScientificStyle(bool scientific)
{
    for (int16_t item = 81; item <= 83; ++item) UDialogUtils::EnableDialogItem(dialogRecord, item, scientific);
}

// Offers option 69 by chart kind and label angle: kind 1 needs level labels (0), kind 2 upright
// ones (90 or -90), and kind 3 takes any angle. At -90 it is thus on for kind 2 and dimmed for
// kind 1. Just the control is dimmed; the stored option keeps its value.
void BarSeriesDialogNewMachO::ApplyTheAngleRule()
{
    if (!GetfDialogPtr()) return;
    const int angle = UDialogUtils::GetItemValue(dialogRecord, 46);
    const bool on = chartKind == 3 || (chartKind == 1 && angle == 0) || (chartKind == 2 && std::abs(angle) == 90);
    UDialogUtils::EnableDialogItem(dialogRecord, 69, on);
}

void BarSeriesDialogNewMachO::HandleMouseWheelAxisY(int a, int b, int c, int e, int delta)
{
    // The wheel steps a group's value as it is: the angle is not snapped.
    wheeling = true;
    // The flag is up for the length of this call, so a hit on item 46 raised from within it leaves
    // the angle unsnapped. It has to come down afterwards, or later drags would stop snapping.
    AttributeDialogBase::HandleMouseWheelAxisY(a, b, c, e, delta);
    wheeling = false;
}

// ---- item hits ---------------------------------------------------------------------------------------

int BarSeriesDialogNewMachO::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    // Read for any item, pop-up or not. The helpers below capture it by value, and most of them
    // ignore an entry below 1, so a hit without a choice leaves the field alone.
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    // An empty entry text keeps the old font. The size is given as a number because the helper
    // gets a bare pointer, so each field passed here must hold 256 bytes.
    auto font = [&entryText](char* field) {
        const std::string name = entryText();
        if (!name.empty()) CopyTextWithinSize(field, 256, name.c_str());
    };
    // The field is one byte, so a size outside 1 to 255, or a text that cannot be read as a size,
    // leaves the old size standing.
    auto size = [&entryText](uint8_t* field) {
        int s = 0;
        if (SizeFromPopupText(entryText().c_str(), &s) && s > 0 && s < 256) *field = static_cast<uint8_t>(s);
    };
    auto style = [entry](int32_t* field) {
        if (entry >= 1 && entry <= 8) *field = StyleFromPopupItem(entry);
    };
    auto pen = [entry](uint8_t* field) {
        if (entry >= 1) *field = static_cast<uint8_t>(ThicknessFromPopupItem(entry));
    };
    auto shown = [entry](uint8_t* field) { *field = entry == 1 ? 1 : 0; };
    auto toggle = [d, item](uint8_t* field) { *field = static_cast<uint8_t>(UDialogUtils::ToggleCheckBox(d, item) ? 1 : 0); };
    auto number = [entry](uint8_t* field) {
        if (entry >= 1) *field = static_cast<uint8_t>(entry);
    };
    switch (item) {
    // Puts the whole record back, changes already applied included. The controls are not refilled;
    // what counts is the record the parent reads next.
    case 2: working = backup; break;
    case 7: pen(&working.valueAxisPen); break;
    case 9: pen(&working.valueTickPen); break;
    case 104: pen(&working.categoryAxisPen); break;
    case 106: pen(&working.categoryTickPen); break;
    case 24: font(working.seriesNameFont); break;
    case 30: font(working.valueLabelFont); break;
    case 42: font(working.categoryTitleFont); break;
    case 47: font(working.categoryLabelFont); break;
    case 25: size(&working.seriesNameSize); break;
    case 31: size(&working.valueLabelSize); break;
    case 43: size(&working.categoryTitleSize); break;
    case 48: size(&working.categoryLabelSize); break;
    case 26: style(&working.seriesNameStyle); break;
    case 32: style(&working.valueLabelStyle); break;
    case 44: style(&working.categoryTitleStyle); break;
    case 49: style(&working.categoryLabelStyle); break;
    case 28: shown(&working.showSeriesNames); break;
    case 34: shown(&working.showValueLabels); break;
    case 45: shown(&working.showCategoryTitle); break;
    case 50: shown(&working.showCategoryLabels); break;
    case 21: number(&working.seriesNameAlignment); break;
    case 63: number(&working.shadowDirection); break;
    case 72: number(&working.labelStep); break;
    case 136: number(&working.seriesNameAngle); break;
    case 11: toggle(&working.option11); break;
    case 17: toggle(&working.drawValueTicks); break;
    case 22: toggle(&working.fixedSeriesNamePlacement); break;
    case 60: toggle(&working.titleShadow); break;
    case 61: toggle(&working.option61); break;
    case 69: toggle(&working.option69); break;
    case 85: toggle(&working.leadingZero); break;
    case 86: toggle(&working.prefixOn); break;
    case 88: toggle(&working.suffixOn); break;
    case 90: toggle(&working.noGrouping); break;
    case 103: toggle(&working.drawCategoryAxis); break;
    case 108: toggle(&working.option108); break;
    case 109: toggle(&working.drawCategoryTicks); break;
    case 120: toggle(&working.drawValueAxis); break;
    case 40:
        if (mode == kChartInstanceMode) {
            const std::string title = FieldText(40);
            CopyTextWithinSize(working.categoryTitle, sizeof working.categoryTitle, title.c_str());
            // Emptying the field gives up the user's title: the flag goes back to 0 along with the
            // text.
            working.titleSetByUser = title.empty() ? 0 : 1;
        }
        break;
    case 87: CopyTextWithinSize(working.prefix, sizeof working.prefix, FieldText(87).c_str()); break;
    case 89: CopyTextWithinSize(working.suffix, sizeof working.suffix, FieldText(89).c_str()); break;
    case 46:
        // The group has written the slider's value; a drag snaps to the marked angles.
        if (!wheeling) {
            // Angles near a marked one jump to it and others stay: 44 gives 45, -88 gives -90 and
            // 2 gives 0, but 4 and 30 are kept.
            const int snapped = SnapAxisLabelAngle(UDialogUtils::GetItemValue(d, 46));
            // The snapped value goes into the control before the rule runs, because the rule reads
            // it there: a drag to 2 on a kind 1 chart must count as 0 to enable option 69.
            UDialogUtils::SetItemValue(d, 46, static_cast<int16_t>(snapped));
            working.categoryLabelAngle = snapped;
            ApplyTheAngleRule();
            SetFieldText(56, std::to_string(UDialogUtils::GetItemValue(d, 46)));
        }
        break;
    case 80:
        if (entry >= 1) {
            // Entry 1 passes 0 for fixed and entry 2 passes 1 for scientific, the reverse of the
            // install's flag plus one.
            SetNumericFormatForVariableFormatRec(&working.numberFormat, entry - 1);
            EnableTheScientificStyle(entry != 1);
            working.formatSetByUser = 1;
        }
        break;
    case 82: case 83: {
        // A click on either flips the choice.
        const int scientific = working.scientificStyle ? 0 : 1;
        UDialogUtils::SetItemValue(d, 82, static_cast<int16_t>(scientific));
        UDialogUtils::SetItemValue(d, 83, static_cast<int16_t>(1 - scientific));
        working.scientificStyle = static_cast<uint8_t>(scientific);
        working.formatSetByUser = 1;
        break;
    }
    // OK, Apply, the pane buttons and other items without a field of their own change nothing
    // here.
    default: break;
    }
    return item;
}
