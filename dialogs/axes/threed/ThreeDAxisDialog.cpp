// The axis dialog of the OpenGL 3-D charts: its four forms and their panes, the install of
// the record into the controls, the item hits, the checks at OK and Apply, and the scale
// request.
#include "dialogs/axes/ThreeDAxisDialog.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/menus/Menus.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The surface form also has an item 107, on its first pane. It is registered as the retain box for
// the defaults form alone.
constexpr int16_t kRetainItem = 107;
// The position in this table is also the bit number in `typedFields`, and the order in which the
// fields are committed: minimum, maximum, first tick, last tick, step.
constexpr int16_t kThreeDRangeFields[] = {55, 59, 60, 61, 72};
constexpr const char* kAxisNames[3] = {"X", "Y", "Z"};
constexpr const char* kThreeDUnreadableExplanation = "Correct the value of the axis shown before you go on.";

// An undefined value is a marker that could pass for a real number in a comparison, so the extents
// are tested with this first.
bool Defined(double v) { return v != UNDEFINED_VALUE && std::isfinite(v); }

// The bit of a range field in the typed-fields mask.
unsigned RangeFieldBit(short item)
{
    // The bit follows the place in the table: item 60 stands at index 2 and gives 4.
    for (unsigned k = 0; k < std::size(kThreeDRangeFields); ++k)
        if (kThreeDRangeFields[k] == item) return 1u << k;
    // No bit means the item is not a range field, and CommitField then accepts it at once.
    return 0;
}

const char* UnreadableRangeFieldMessage(short item)
{
    switch (item) {
    case 55: return "The minimum cannot be read.";
    case 59: return "The maximum cannot be read.";
    case 60: return "The first tick cannot be read.";
    case 61: return "The last tick cannot be read.";
    default: return "The step cannot be read.";
    }
}

// A width pop-up's entry read from its text, so that an entry added for a stored width the
// menu lacks gives that width back rather than its position.
int WidthFromEntryText(DialogRef d, short item)
{
    // The buffer starts out empty, so if nothing is written to it the text counts as unreadable.
    char text[64] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d, item, text, sizeof text);
    int width = 0;
    // -1 tells the caller to keep the old width. Zero is accepted, unlike for text sizes, and the
    // upper limit is what fits the record's byte.
    if (!SizeFromPopupText(text, &width) || width < 0 || width > 255) return -1;
    return width;
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

ThreeDAxisDialog::ThreeDAxisDialog(short dialogID, BaseWindow* parent, const char* title, Kind kind_, int mode_)
    : AttributeDialogBase(dialogID, parent, title, mode_), kind(kind_)
{
    // The record is filled before the window check, so the dialog can hand over valid values even
    // without a window.
    if (TheGlobalApplicationClass) TheApplicationAxisDefaults()->InitializeThreeDAxisProperty(&working);
    else SetThreeDAxisPropertyFactoryValues(&working, {0, 0, 0});
    backup = working;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    if (kind == kDefaultsDialog) SetRetainOverridesItem(kRetainItem);
    if (kind == kColumnDialog) HideDialogItem(d, 96);
    GiveFontPopupItsOwnMenu(6);
    GiveFontPopupItsOwnMenu(10);
    SetTransparencySlider(90);

    // These four lists are what the forms have in common; each form below adds its own items.
    // Panes, heights and the buttons 73, 75, 77 and 79 must keep the same order.
    const std::vector<uint8_t> lines = {19, 22, 23, 21, 20, 97, 98, 99};
    // Not constant like the others, because the surface form takes an item out of it.
    std::vector<uint8_t> numbers = {34, 86, 35, 39, 36, 37, 38, 40, 41, 42, 43, 49, 50, 44, 45, 47, 46, 48, 94, 95, 96};
    const std::vector<uint8_t> text = {3, 4, 5, 6, 7, 8, 17, 9, 16, 15, 14, 10, 11, 12, 18, 13, 31, 100, 101, 102, 103};
    const std::vector<uint8_t> range = {33, 57, 55, 63, 60, 56, 59, 62, 61, 58, 72};
    // The first list is taken by value, so joining leaves the shared lists unchanged.
    auto join = [](std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    std::vector<std::vector<uint8_t>> panes;
    std::vector<int> heights;
    std::vector<std::pair<int16_t, int>> icons;
    // The main form has the scale and direction items 66 to 69 on its range pane. The other forms
    // have the axis titles 25 to 27 on their text pane instead.
    switch (kind) {
    case kMainDialog:
        panes = {lines, numbers, join(text, {105}), join(range, {67, 69, 68, 66, 92, 93, 104})};
        heights = {0, 136, 100, 156};
        icons = {{73, 136}, {75, 113}, {77, 137}, {79, 143}};
        break;
    case kColumnDialog:
    case kDefaultsDialog:
        panes = {lines, numbers, join(text, {24, 28, 25, 29, 26, 30, 27, 105, 106}), join(range, {92, 93, 104})};
        heights = {0, 139, 174, 130};
        if (kind == kColumnDialog) icons = {{73, 136}, {75, 113}, {77, 140}, {79, 139}};
        else icons = {{73, 136}, {77, 140}};
        break;
    case kSurfaceDialog:
        // Item 50 must stay in the shared list above: erasing at the end position, which is what a
        // failed search returns, is undefined.
        numbers.erase(std::find(numbers.begin(), numbers.end(), 50));
        panes = {join(lines, {107, 108, 32, 64}), numbers, join(text, {24, 30, 27, 105, 106, 28, 25, 29, 26}),
                 join(range, {92, 93, 104})};
        heights = {0, 60, 140, 104};
        icons = {{73, 136}, {75, 113}, {77, 142}, {79, 141}};
        break;
    }
    // The retain box belongs to the bottom row in the retain mode alone, as in the ternary dialog.
    std::vector<int16_t> bottom = {1, 2, 70, 71};
    if (mode == kDefaultsWithRetainMode) bottom.push_back(kRetainItem);
    SetUpPanes({73, 75, 77, 79}, panes, heights, 89, 0, bottom, 12);
    for (auto [item, icon] : icons) PutViewerIconOnPaneButton(d, item, icon);

    // The buttons hold addresses inside `working`, so installs and Cancel copy into that record
    // rather than exchange it.
    AddColourButton({17, &working.titleColour, nullptr});
    AddColourButton({18, &working.labelColour, nullptr});
    AddColourButton({20, &working.axisLineColour, nullptr});
    // Item 21 is on the first pane of every form, but just the surface form has a mesh colour for
    // it to set.
    if (kind == kSurfaceDialog) AddColourButton({21, &working.meshLineColour, nullptr});
    // The callback looks up the axis when the value changes, not when it is registered, so one
    // field and slider serve all three axes. It also marks that axis as edited.
    AddSliderGroup({37, 38, false, [this](int value) {
                        const int a = GetCurrentAxis();
                        working.numberFormat[a].decimals = value;
                        working.edited[a] = 1;
                    }});
    // `a` is captured by value, so each field keeps its own axis, and items 25, 26 and 27 write
    // the X, Y and Z titles.
    for (int a = 0; a < 3; ++a)
        AddStyledField({static_cast<int16_t>(25 + a), [this, a](const char* title_) {
                            CopyTextWithinSize(working.title[a], sizeof working.title[a], title_);
                        }});
    SetPasteList({55, 59, 60, 61, 72, 37, 46, 48, 25, 26, 27});
    InstallAxisProperty(&working);
}

// Mode 2 offers the choice of retaining overrides; any other number gives the plain defaults mode.
ThreeDAxisDialog::ThreeDAxisDialog(BaseWindow* parent, char* title, int mode_)
    : ThreeDAxisDialog(1618, parent, title, kDefaultsDialog, mode_ == 2 ? kDefaultsWithRetainMode : kDefaultsMode)
{
}

ThreeDAxisDialog::ThreeDAxisDialog(BaseWindow* parent, char* title)
    : ThreeDAxisDialog(1605, parent, title, kMainDialog, kChartInstanceMode)
{
}

// The unnamed numbers are ignored; how many of them are passed selects the form, two for this one
// and three for the surface form.
ThreeDAxisDialog::ThreeDAxisDialog(BaseWindow* parent, char* title, int, int)
    : ThreeDAxisDialog(1612, parent, title, kColumnDialog, kChartInstanceMode)
{
}

ThreeDAxisDialog::ThreeDAxisDialog(BaseWindow* parent, char* title, int, int, int)
    : ThreeDAxisDialog(1613, parent, title, kSurfaceDialog, kChartInstanceMode)
{
}

ThreeDAxisDialog::~ThreeDAxisDialog() = default;

// Gives the range fields of one axis as pointers, so that the other methods need no case for each
// axis. Writing through them changes the record passed in, and they are valid as long as it is.
// Any axis other than X or Y yields Z.
ThreeDAxisDialog::AxisFields ThreeDAxisDialog::FieldsOf(ThreeDAxisProperty& r, int axis)
{
    switch (axis) {
    case kXAxis:
        return {&r.xMinimum, &r.xMaximum, &r.xStart, &r.xStop, &r.xStep, &r.xDataMinimum, &r.xDataMaximum};
    case kYAxis:
        return {&r.yMinimum, &r.yMaximum, &r.yStart, &r.yStop, &r.yStep, &r.yDataMinimum, &r.yDataMaximum};
    default:
        return {&r.zMinimum, &r.zMaximum, &r.zStart, &r.zStop, &r.zStep, &r.zDataMinimum, &r.zDataMaximum};
    }
}

// Item 92 decides which axis the controls stand for. A form with a single axis, or a dialog
// without a window, works on Z.
int ThreeDAxisDialog::GetCurrentAxis()
{
    if (SingleAxis() || !dialogRecord) return kZAxis;
    // Entries 1 to 3 become axes 0 to 2. With nothing selected, 0 - 1 = -1 is raised to 0, so the
    // result can index the arrays of the record.
    return std::clamp(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 92) - 1, 0, 2);
}

// ---- install and read-back ---------------------------------------------------------------------------

void ThreeDAxisDialog::InstallAxisProperty(ThreeDAxisProperty* record)
{
    // Null or the dialog's own record shows the present values again; any other record is copied
    // in.
    if (record && record != &working) working = *record;
    // Copied before the mesh width is adjusted below, so Cancel returns an installed width of 0 as
    // 0 and not as the 1 that is shown.
    backup = working;
    cancelled = false;
    // A mesh of width 0 would not be drawn; the charts draw it at 1, and so the dialog shows it.
    if (kind == kSurfaceDialog && working.meshLineWidth == 0) working.meshLineWidth = 1;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogKindScope kindScope(GetWindowPtr());
    DialogRef d = dialogRecord;
    PaintColourButtons();
    // Every control found is filled; a missing one is logged and the others still are.
    auto text = [this, d](int16_t item, const char* value) {
        // The two messages tell a missing control from a pop-up in which the text could not be
        // chosen.
        if (!UDialogUtils::GetItemControlHandle(d, item)) SendCharMessage("Axisdia get COntrol ", item);
        else if (!SelectPopupText(item, value)) SendCharMessage("Axisdia get pop menu ", item);
    };
    // Sizes and widths go by their text, so a stored value the menu lacks is not taken for a
    // position.
    auto number = [&text](int16_t item, int value) {
        char t[16];
        std::snprintf(t, sizeof t, "%d", value);
        text(item, t);
    };
    // A value of 0 or less has no entry, and the pop-up is then left as it is.
    auto entry = [d](int16_t item, int value) {
        if (!UDialogUtils::GetItemControlHandle(d, item)) SendCharMessage("Axisdia get COntrol ", item);
        else if (value > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, item, static_cast<int16_t>(value));
    };
    text(6, working.titleFont);
    text(10, working.labelFont);
    number(7, working.titleSize);
    number(11, working.labelSize);
    number(23, working.axisLineWidth);
    if (kind == kSurfaceDialog) number(108, working.meshLineWidth);
    entry(8, StylePopupItem(working.titleStyle));
    entry(12, StylePopupItem(working.labelStyle));
    entry(9, ShownPopupItem(working.showTitles));
    entry(13, ShownPopupItem(working.showLabels));
    for (int a = 0; a < 3; ++a) SetFieldText(static_cast<short>(25 + a), working.title[a]);
    const bool first = working.zAnnotationAtFirstEdge != 0, second = working.zAnnotationAtSecondEdge != 0;
    // Entry 3 stands for both edges, 1 for the first, 2 for the second and 4 for neither. The hit
    // on item 31 translates in the opposite direction, so both places must change together.
    entry(31, first && second ? 3 : (first ? 1 : (second ? 2 : 4)));
    if (!SingleAxis()) {
        // Both axis pop-ups go back to X before the axis values are shown, because the call below
        // takes its axis from item 92. EnableAxisNumericFieldsFields can later move them to the
        // first enabled axis.
        entry(92, 1);
        entry(96, 1);
    }
    SetAxisValuesForCurrentAxis();
}

void ThreeDAxisDialog::GetAxisProperty(ThreeDAxisProperty* record)
{
    // After Cancel the titles are the installed ones, whatever the fields still show.
    if (!cancelled && GetfDialogPtr())
        for (int a = 0; a < 3; ++a)
            CopyTextWithinSize(working.title[a], sizeof working.title[a], FieldText(static_cast<short>(25 + a)).c_str());
    // A null record is allowed; the titles have then still been read into `working`.
    if (record) *record = working;
}

int ThreeDAxisDialog::ShouldWeRetainOverides() { return AttributeDialogBase::ShouldWeRetainOverides(); }

// Decimals are out of use only when the axis is logarithmic and flag 4 is set as well. It has to
// be called again when either of them changes.
void ThreeDAxisDialog::EnableDecimals()
{
    const ThreeDAxisLabelSettings& s = working.axis[GetCurrentAxis()];
    const bool on = !(s.logarithmic && s.labelFlags[4]);
    for (int16_t item : {37, 38}) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// The two boxes act as a pair with exactly one ticked. Style 1 ticks item 41 and any other value,
// including 0, ticks item 42.
void ThreeDAxisDialog::ShowScientificStyle(int style)
{
    UDialogUtils::SetItemValue(dialogRecord, 41, style == 1 ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, 42, style == 1 ? 0 : 1);
}

// Shows everything that belongs to a single axis. It takes the axis from item 92, so that pop-up
// must be set before the call.
void ThreeDAxisDialog::SetAxisValuesForCurrentAxis()
{
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    DialogRef d = dialogRecord;
    const int a = GetCurrentAxis();
    const AxisFields f = FieldsOf(working, a);
    const ThreeDAxisLabelSettings& s = working.axis[a];
    // The range of an axis belongs to a particular chart, so the defaults modes leave these fields
    // alone.
    if (mode == kChartInstanceMode) {
        SetFieldText(55, AxisRangeNumberText(*f.minimum));
        SetFieldText(60, AxisRangeNumberText(*f.start));
        SetFieldText(59, AxisRangeNumberText(*f.maximum));
        SetFieldText(61, AxisRangeNumberText(*f.stop));
        SetFieldText(72, AxisRangeNumberText(*f.step));
    }
    // The fields now show the record of this axis. Clearing the bits keeps text typed for the
    // previous axis from being committed to this one.
    typedFields = 0;
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 69, s.logarithmic ? 2 : 1);
    // A logarithmic axis takes no step, so the field is disabled, just as a scale request does it.
    UDialogUtils::EnableDialogItem(d, 72, s.logarithmic == 0);
    EnableDecimals();
    // Flag 6 holds the pop-up entry itself. A value other than 1 or 2 is not shown, and the pop-up
    // stays as it was.
    if (s.labelFlags[6] == 1 || s.labelFlags[6] == 2) UDialogUtils::SetPopupMenuItemMenuSelect(d, 66, s.labelFlags[6]);
    // The limits apply to what the slider shows; the record keeps its own number until the user
    // changes it. A stored 15 would thus be shown as 12.
    UDialogUtils::SetItemValue(d, 38, static_cast<int16_t>(std::clamp(working.numberFormat[a].decimals, 0, 12)));
    UDialogUtils::SynchonizeEditFieldWithSlider(d, 37, 38);
    // Formats 0 and 1 are entries 1 and 2, and item 40 can be used with format 1 only.
    const int scientific = GetNumericFormatFromVariableFormatRec(&working.numberFormat[a]) ? 1 : 0;
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 39, static_cast<int16_t>(scientific + 1));
    ShowScientificStyle(s.labelFlags[0]);
    UDialogUtils::EnableDialogItem(d, 40, scientific != 0);
    // From here the flags do not follow the item numbers: flags 1, 2 and 3 are items 44, 45 and
    // 47, flag 4 is item 50 and flag 5 is item 49. The cases in ApplyItemHit use the same pairs.
    UDialogUtils::SetItemValue(d, 44, s.labelFlags[1] ? 1 : 0);
    SetFieldText(46, s.prefix);
    SetFieldText(48, s.suffix);
    UDialogUtils::SetItemValue(d, 45, s.labelFlags[2] ? 1 : 0);
    UDialogUtils::SetItemValue(d, 47, s.labelFlags[3] ? 1 : 0);
    UDialogUtils::SetItemValue(d, 49, s.labelFlags[5] ? 1 : 0);
    UDialogUtils::SetItemValue(d, 50, s.labelFlags[4] ? 1 : 0);
    if (mode != kChartInstanceMode)
        for (int group = 0; group < 4; ++group) UDialogUtils::SetItemValue(d, 34, working.formatOverride[group * 3 + a]);
}

// ---- enabling ----------------------------------------------------------------------------------------

void ThreeDAxisDialog::EnableAxisLabelFields(unsigned char x, unsigned char y, unsigned char z)
{
    if (!GetfDialogPtr()) return;
    const unsigned char on[3] = {x, y, z};
    // Each axis has two items here, its title field at 25 + a and a companion at 28 + a, which are
    // switched together.
    for (int a = 0; a < 3; ++a)
        for (int16_t item : {static_cast<int16_t>(25 + a), static_cast<int16_t>(28 + a)})
            UDialogUtils::EnableDialogItem(dialogRecord, item, on[a] != 0);
}

void ThreeDAxisDialog::EnableAxisNumericFieldsFields(unsigned char x, unsigned char y, unsigned char z)
{
    // Noted before the window check, because CheckDrawableRanges uses these marks to decide which
    // axes to test.
    enabledAxes[0] = x;
    enabledAxes[1] = y;
    enabledAxes[2] = z;
    if (!GetfDialogPtr()) return;
    DialogRef d = dialogRecord;
    if (kind == kMainDialog) {
        // With no axis to choose, the pop-up is switched off and the method ends, leaving the
        // values shown as they are.
        if (!x && !y && !z) {
            UDialogUtils::EnableDialogItem(d, 92, false);
            return;
        }
        UDialogUtils::EnableDialogItem(d, 92, true);
        // The number-format pane's axis pop-up offers the same axes as the range pane's.
        for (int16_t item : {92, 96}) {
            ControlRef c = UDialogUtils::GetItemControlHandle(d, item);
            MenuRef menu = c ? GetControlPopupMenuHandle(c) : nullptr;
            if (!menu) continue;
            for (int a = 0; a < 3; ++a) {
                // Menu entries count from 1 and axes from 0. Both directions are set, since an
                // earlier call may have disabled an entry that is wanted now.
                if (enabledAxes[a]) EnableMenuItem(menu, static_cast<MenuItemIndex>(a + 1));
                else DisableMenuItem(menu, static_cast<MenuItemIndex>(a + 1));
            }
            SetControlPopupMenuHandle(c, menu);
        }
        // The selection moves to the first enabled axis, so that it does not rest on a disabled
        // one: with X off and Y on, entry 2 is chosen. Z needs no test, because the case of no
        // axis has already returned.
        const int shown = enabledAxes[0] ? 1 : (enabledAxes[1] ? 2 : 3);
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 92, static_cast<int16_t>(shown));
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 96, static_cast<int16_t>(shown));
    }
    SetAxisValuesForCurrentAxis();
}

void ThreeDAxisDialog::EnableAxiLinLogScaleAndAxisDirection(unsigned char scale, unsigned char direction)
{
    if (!GetfDialogPtr()) return;
    for (int16_t item : {67, 69}) UDialogUtils::EnableDialogItem(dialogRecord, item, scale != 0);
    for (int16_t item : {68, 66}) UDialogUtils::EnableDialogItem(dialogRecord, item, direction != 0);
}

// ---- range fields and the checks -------------------------------------------------------------------

int ThreeDAxisDialog::ApplyRangeField(short item, bool report)
{
    // The value goes to the axis item 92 shows at this moment. The result is 0 for unreadable
    // text, and `report` decides whether the user hears of it.
    const int a = GetCurrentAxis();
    const AxisFields f = FieldsOf(working, a);
    const std::string text = FieldText(item);
    double first = 0, second = 0, value = 0;
    bool readable = true;
    switch (item) {
    case 55:
        if ((readable = GetOneOrTwoFloatingPointValuesForAxisMinMax(text.c_str(), &first, &second) != 0)) {
            *f.minimum = first;
            // The minimum field may hold two numbers. The second becomes the first tick if it is
            // the larger: 0 and 5 give a minimum of 0 with ticks from 5.
            if (second > first) *f.start = second;
        }
        break;
    case 59:
        if ((readable = GetOneOrTwoFloatingPointValuesForAxisMinMax(text.c_str(), &first, &second) != 0)) {
            *f.maximum = first;
            // In the maximum field the second number is the last tick and must be the smaller: 100
            // and 90 give a maximum of 100 with ticks up to 90.
            if (second < first) *f.stop = second;
        }
        // As long as field 61 holds no readable number, the last tick follows the maximum, the
        // same rule that field applies to itself below.
        if (!ReadNumericFieldText(FieldText(61).c_str(), &value)) *f.stop = *f.maximum;
        break;
    case 60:
        if ((readable = ReadNumericFieldText(text.c_str(), &value) != 0)) *f.start = value;
        break;
    case 61:
        // An empty last tick means the maximum; other text that is no number does too, but
        // is named when the field is committed.
        if (ReadNumericFieldText(text.c_str(), &value)) *f.stop = value;
        else {
            *f.stop = *f.maximum;
            // A field that is empty or holds nothing but spaces counts as readable here; anything
            // else that is no number is reported at the commit.
            readable = text.find_first_not_of(" ") == std::string::npos;
            // Leaves early, so an empty last tick does not by itself mark the axis as edited.
            if (readable) return 1;
        }
        break;
    case 72:
        if ((readable = ReadNumericFieldText(text.c_str(), &value) != 0)) *f.step = value;
        break;
    default: return 1;
    }
    if (readable) {
        // This mark makes CheckDrawableRanges look at the axis, so text that could not be read
        // does not set it.
        working.edited[a] = 1;
        return 1;
    }
    if (report) {
        // The focus is set after the message, so the user returns to the field that needs
        // correcting.
        AlertTheUserWithThisMessage(UnreadableRangeFieldMessage(item), kThreeDUnreadableExplanation);
        UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    }
    return 0;
}

int ThreeDAxisDialog::CommitField(short item)
{
    // Only a range field typed into since the axis was shown: the others show the record.
    const unsigned bit = RangeFieldBit(item);
    // The bit test also lets a disabled or untouched field pass without reading its text, which
    // may be a rounded form of the stored number.
    if (!bit || mode != kChartInstanceMode || !(typedFields & bit)) return 1;
    const int applied = ApplyRangeField(item, true);
    // After a failure the bit stays set, so the next OK or Apply asks about the same field again.
    if (applied) typedFields &= ~bit;
    return applied;
}

// The defaults modes return an empty list, as they have no range to commit.
std::vector<int16_t> ThreeDAxisDialog::FieldsCommittedAtOK()
{
    if (mode != kChartInstanceMode) return {};
    return {std::begin(kThreeDRangeFields), std::end(kThreeDRangeFields)};
}

int ThreeDAxisDialog::CheckDrawableRanges()
{
    // The charts draw an axis from its own range only while it is marked edited; the others
    // take the data's range when they are drawn.
    for (int a = 0; a < 3; ++a) {
        // A single-axis form has its values in Z, so the other two are passed over. Elsewhere the
        // disabled axes are skipped, along with those not edited.
        if (!working.edited[a] || (SingleAxis() ? a != kZAxis : !enabledAxes[a])) continue;
        const AxisFields f = FieldsOf(working, a);
        const bool log = working.axis[a].logarithmic != 0;
        const std::string name = kAxisNames[a];
        std::string message, explanation;
        // The step is left out here, because it matters to a linear scale alone and is tested in
        // that branch.
        const bool finite = std::isfinite(*f.minimum) && std::isfinite(*f.maximum) && std::isfinite(*f.start) &&
                            std::isfinite(*f.stop);
        if (!finite || !(*f.minimum < *f.maximum)) {
            message = "The maximum value must be larger than the minimum value !";
            explanation = "Please correct the defined minimum/maximum values for the " + name + "-axis.";
        } else if (!log && !(std::isfinite(*f.step) && *f.step >= (*f.maximum - *f.minimum) * 0.005)) {
            // The step must be at least 0.5 percent of the range: from 0 to 100, a step of 0.5
            // passes and 0.4 does not. A zero or negative step fails too, since the range is known
            // to be positive by now. This keeps an axis to about 200 steps.
            message = "The step value is too small !";
            explanation = "You must change it's value for the " + name + "-axis.";
        } else if (log && (*f.minimum <= 0 || *f.maximum <= 0)) {
            // Naming the minimum is right even when the maximum is 0 or below, because the minimum
            // has already been found to be smaller.
            message = name + " minimum value is out of range (<= 0.0) for a logarithmic scale !";
            explanation = "You must change it to a value > 0 for the " + name + "-axis if you need the log scale.";
        } else {
            // This axis is in order; the loop goes on to the next one without an alert.
            continue;
        }
        // The first axis that fails ends the check, so the user sees one message at a time.
        Bx_StandardAlert(0, message.c_str(), explanation.c_str(), nullptr, nullptr);
        return 0;
    }
    return 1;
}

int ThreeDAxisDialog::CheckClipping()
{
    if (kind != kMainDialog || mode != kChartInstanceMode) return 1;
    for (int a = 0; a < 3; ++a) {
        // The wanted range comes from the edited record, the extents of the data from the record
        // as it was installed.
        const AxisFields range = FieldsOf(working, a);
        const AxisFields data = FieldsOf(backup, a);
        // Extents never measured say nothing about clipping.
        if (!Defined(*data.dataMinimum) || !Defined(*data.dataMaximum)) continue;
        // With data from 0 to 50, a range of 10 to 60 is refused because 10 lies above 0, while 0
        // to 50 passes since equal limits cut nothing off.
        if (*range.minimum > *data.dataMinimum || *data.dataMaximum > *range.maximum) {
            const std::string message =
                std::string("Clipping cannot be applied to the ") + kAxisNames[a] + "-axis of the current 3-D chart.";
            AlertTheUserWithThisMessage(message.c_str(),
                                        "You may delimit the data: either by X-Zooming into the required range or "
                                        "setting the links off for data objects outside the required range.");
            return 0;
        }
    }
    return 1;
}

// The check made for Apply. The typed fields are committed first, so the ranges are tested with
// the values the user sees.
int ThreeDAxisDialog::CheckBeforeHandingOver()
{
    if (mode != kChartInstanceMode) return 1;
    // Stops at the first field that cannot be read, which leaves its message and the focus on that
    // field.
    for (int16_t item : kThreeDRangeFields)
        if (!CommitField(item)) return 0;
    return CheckDrawableRanges();
}

int ThreeDAxisDialog::CheckThatValuesAreOK()
{
    // The range fields were committed before this.
    if (mode != kChartInstanceMode) return 1;
    if (!CheckDrawableRanges()) return 0;
    // A clipped range holds OK back twice. The message appears a third time, but OK then goes
    // through with the range as it is. The count rises only when clipping was found, because the
    // right-hand side is not evaluated otherwise.
    if (!CheckClipping() && ++refusedOKs <= 2) return 0;
    return 1;
}

// ---- the scale request -------------------------------------------------------------------------------

void ThreeDAxisDialog::ApplyScaleRequest()
{
    DialogRef d = dialogRecord;
    const int a = GetCurrentAxis();
    ThreeDAxisLabelSettings& s = working.axis[a];
    double extents[6];
    // Without a parent to ask, the extents stay undefined, and the tests below then treat the data
    // as unknown.
    std::fill(std::begin(extents), std::end(extents), UNDEFINED_VALUE);
    if (BaseWindow* parent = GetParentWindow())
        parent->GetActualMinMaxValuesForThreeDSpinWall(&extents[0], &extents[1], &extents[2], &extents[3],
                                                       &extents[4], &extents[5]);
    // Minimum and maximum alternate in the array, so the minima of X, Y and Z are at 0, 2 and 4.
    const double dataMinimum = extents[2 * a];
    int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, 69);
    // Known data at or below 0 has no logarithm, so the request is turned down and the pop-up goes
    // back to linear. An unknown minimum does not prevent the change.
    if (entry == 2 && Defined(dataMinimum) && !(dataMinimum > 0)) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 69, 1);
        AlertTheUserWithThisMessage("Data include value(s) <= 0.", "Log axis request denied !");
        // Continues as a request for the linear scale, so that the branch below brings the record
        // and the controls into line.
        entry = 1;
    }
    // Any entry but 2 counts as linear, and the step and decimals can be used again.
    if (entry != 2) {
        s.logarithmic = 0;
        for (int16_t item : {72, 37, 38}) UDialogUtils::EnableDialogItem(d, item, true);
        return;
    }
    s.logarithmic = 1;
    // A logarithmic scale switches this flag on along with its box. The decimals are disabled
    // below for that reason, and clearing box 50 later lets EnableDecimals free them.
    s.labelFlags[4] = 1;
    UDialogUtils::SetItemValue(d, 50, 1);
    for (int16_t item : {72, 37, 38}) UDialogUtils::EnableDialogItem(d, item, false);
    if (Defined(dataMinimum) && dataMinimum > 0) {
        const double p = LogarithmicMinimumForDataMinimum(dataMinimum);
        // The proposed minimum is taken only if it does not lie above the data, so changing the
        // scale cannot cut off the smallest value.
        if (dataMinimum >= p) {
            const AxisFields f = FieldsOf(working, a);
            *f.minimum = p;
            *f.start = p;
            SetFieldText(55, AxisRangeNumberText(p));
        }
    }
}

// ---- item hits ---------------------------------------------------------------------------------------

int ThreeDAxisDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    if (!d) return item;
    // Work that goes on after a Cancel makes the title fields count again, so GetAxisProperty
    // reads them once more.
    if (item != 2) cancelled = false;
    // Found once for the whole hit. Items 92 and 96 change the axis, so their cases rely on
    // SetAxisValuesForCurrentAxis to look it up afresh.
    const int a = GetCurrentAxis();
    ThreeDAxisLabelSettings& s = working.axis[a];
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, item);
    auto entryText = [d, item] { return PopupEntryText(d, item); };
    auto font = [&entryText](char* field, size_t size) {
        const std::string name = entryText();
        // An empty name would wipe out the stored font, so it is ignored.
        if (!name.empty()) CopyTextWithinSize(field, size, name.c_str());
    };
    auto size = [&entryText](uint8_t* field) {
        int v = 0;
        // The size must fit a byte and be above 0; anything else leaves the old size.
        if (SizeFromPopupText(entryText().c_str(), &v) && v > 0 && v < 256) *field = static_cast<uint8_t>(v);
    };
    auto style = [entry](int32_t* field) {
        // Entries outside 1 to 8 are ignored, so a pop-up with nothing selected does not change
        // the style.
        if (entry >= 1 && entry <= 8) *field = StyleFromPopupItem(entry);
    };
    // Each call flips the box, so a case may use this once only.
    auto toggle = [d, item] { return static_cast<uint8_t>(UDialogUtils::ToggleCheckBox(d, item) ? 1 : 0); };
    switch (item) {
    case 2:
        // Cancel brings back the record as installed. The fields keep their text, and the flag
        // stops the titles from being read out of them.
        working = backup;
        cancelled = true;
        break;
    case 6: font(working.titleFont, sizeof working.titleFont); break;
    case 10: font(working.labelFont, sizeof working.labelFont); break;
    case 7: size(&working.titleSize); break;
    case 11: size(&working.labelSize); break;
    case 8: style(&working.titleStyle); break;
    case 12: style(&working.labelStyle); break;
    // Just entry 2 hides the titles; any other value, no selection included, shows them.
    case 9: working.showTitles = entry == 2 ? 0 : 1; break;
    case 13: working.showLabels = entry == 2 ? 0 : 1; break;
    case 23:
        if (const int w = WidthFromEntryText(d, item); w >= 0) working.axisLineWidth = static_cast<uint8_t>(w);
        break;
    case 108:
        if (kind == kSurfaceDialog)
            if (const int w = WidthFromEntryText(d, item); w >= 0) working.meshLineWidth = static_cast<uint8_t>(w);
        break;
    case 31:
        // Entry 3 sets both edges and entry 4 neither, as InstallAxisProperty shows them.
        working.zAnnotationAtFirstEdge = entry == 1 || entry == 3 ? 1 : 0;
        working.zAnnotationAtSecondEdge = entry == 2 || entry == 3 ? 1 : 0;
        break;
    case 39:
        SetNumericFormatForVariableFormatRec(&working.numberFormat[a], entry == 2 ? 1 : 0);
        UDialogUtils::EnableDialogItem(d, 40, entry != 1);
        working.edited[a] = 1;
        break;
    case 41:
        // Clearing box 41 selects the other style, so flag 0 becomes 1 or 2 and one of the two
        // boxes stays ticked.
        s.labelFlags[0] = toggle() ? 1 : 2;
        ShowScientificStyle(s.labelFlags[0]);
        working.edited[a] = 1;
        break;
    case 42:
        s.labelFlags[0] = toggle() ? 2 : 1;
        ShowScientificStyle(s.labelFlags[0]);
        break;
    case 44: s.labelFlags[1] = toggle(); break;
    case 45: s.labelFlags[2] = toggle(); break;
    case 47: s.labelFlags[3] = toggle(); break;
    case 49: s.labelFlags[5] = toggle(); break;
    case 46: CopyTextWithinSize(s.prefix, sizeof s.prefix, FieldText(46).c_str()); break;
    case 48: CopyTextWithinSize(s.suffix, sizeof s.suffix, FieldText(48).c_str()); break;
    case 50:
        s.labelFlags[4] = toggle();
        // Called after the flag is stored, because it reads the flag from the record.
        EnableDecimals();
        break;
    case 55: case 59: case 60: case 61: case 72:
        // Readable text applies as it is typed; the alert waits for the field's commit.
        if (mode == kChartInstanceMode) {
            // The bit stays set even when the text can be read, so the commit at OK or Apply reads
            // the final text once more.
            typedFields |= RangeFieldBit(item);
            ApplyRangeField(item, false);
        }
        break;
    case 66:
        // Stored as the entry number 1 or 2, which is how SetAxisValuesForCurrentAxis expects it.
        if (entry == 1 || entry == 2) s.labelFlags[6] = static_cast<uint8_t>(entry);
        break;
    case 69: ApplyScaleRequest(); break;
    case 70:
        // Returning 0 in place of the item number tells the caller that Apply was refused.
        if (!CheckBeforeHandingOver()) return 0;
        CheckClipping();   // a warning only: the chart is redrawn with the range as it is
        break;
    case 92:
        // The axis pop-ups of the two panes must agree, so a choice in one is copied to the other.
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 96, static_cast<int16_t>(entry));
        // A single-axis form stays on Z whatever this pop-up says, so there is nothing to show
        // again.
        if (!SingleAxis()) {
            SetAxisValuesForCurrentAxis();
            if (GetWindowPtr()) DrawControls(GetWindowPtr());
        }
        break;
    case 96:
        // Item 92 has to change first, because GetCurrentAxis reads that pop-up and not this one;
        // otherwise the values of the old axis would be shown.
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 92, static_cast<int16_t>(entry));
        SetAxisValuesForCurrentAxis();
        break;
    default: break;
    }
    return item;
}
