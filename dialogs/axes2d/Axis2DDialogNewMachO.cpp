// The two-dimensional axis dialog on the dialog kit: its variants, the install of an axis
// into the controls, the item hits that write the controls into the clone, the checks at
// OK and the switch-offs a chart type sends.
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"

#include "app/application/ApplicationDates.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DRangeFields.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Edits a chart's axes, the default axes or a matrix-scatter entry in one paned dialog; `level`
// and `instanceMode` choose the form. InstallAxisObject clones the record into `edited` and points
// `current` at the axis shown. FillTheControls loads the items from it, while ApplyItemHit, the
// slider groups and the colour callbacks write changes back at once, and PartnerOfCurrent names
// the opposite axis for the writes that go to both. At OK the fields are committed,
// CheckThatValuesAreOK tests the ranges, and FillInTheModifiedAxisProperty copies the axes out.
// ApplyTheSwitchOffs ends each fill, as it overrules what the fill enabled.
constexpr int16_t kAxis2DAxisPopup = 116;
constexpr int16_t kAxis2DRetainItem = 175;
constexpr const char* kAxis2DUnreadableMessage = "This value cannot be read.";
constexpr const char* kAxis2DUnreadableExplanation = "Correct it or leave the field empty.";

// The fields whose text is the axis's range, read when they are committed and at OK.
constexpr int16_t kAxis2DRangeItems[] = {12, 13, 14, 17, 18};

bool Axis2DIsRangeItem(short item)
{
    for (int16_t r : kAxis2DRangeItems)
        if (r == item) return true;
    return false;
}


} // namespace

// ---- construction ------------------------------------------------------------------------------------

Axis2DDialogNewMachO::Axis2DDialogNewMachO(short dialogID, const Axis2DPaneTable& panes, BaseWindow* parent,
                                           const char* title, int level_, int instance)
    : AttributeDialogBase(dialogID, parent, title,
                          level_ == 2 ? kDefaultsWithRetainMode : (level_ == 1 ? kDefaultsMode : kChartInstanceMode)),
      table(&panes), level(level_), instanceMode(instance)
{
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    const int step = 12;
    // The button row is cut to its first five for levels 0 and 1 and shown whole for level 2. A
    // row of three stays at three, since the smaller of its size and 5 bounds the copy.
    SetUpPanes(panes.buttons, panes.panes, panes.heights, kAxis2DMarkerItem, panes.shownInPlace,
               level == 2 ? panes.bottomRow
                          : std::vector<int16_t>(panes.bottomRow.begin(),
                                                 panes.bottomRow.begin() +
                                                     std::min<size_t>(panes.bottomRow.size(), 5)),
               step);
    // In the defaults levels item 175 is the retain box; in the chart form the same number shows
    // the axis's skip-line state instead (see FillTheControls and case 175).
    if (level > 0) SetRetainOverridesItem(kAxis2DRetainItem);
    GiveFontPopupItsOwnMenu(47);
    GiveFontPopupItsOwnMenu(52);

    // The slider groups write the axis shown; the decimals' little arrows mark the format as
    // the user's, on the partner too while the pair is synchronised.
    auto onAxes = [this](auto&& write) {
        // `current` and the partner are looked up at the moment of the write, not when the group
        // is registered, so a change of axis or a later synchronisation message takes effect
        // without registering again.
        if (!current) return;
        write(current);
        if (AxisPropertyItem* p = PartnerOfCurrent()) write(p);
    };
    AddSliderGroup({125, 123, true, [this](int v) { if (current) current->SetAxisOffset(static_cast<short>(v)); }});
    // Gets the address of `current`, not its value, as no axis is installed yet and the pointer
    // changes with pop-up 116.
    AddAxisOffsetSliderGroups(
        [this](int16_t field, int16_t slider, auto write) { AddSliderGroup({field, slider, true, write}); }, &current);
    // The inner callback holds its own copy of `onAxes`, because it runs after this constructor's
    // local has gone.
    AddSliderGroup({83, 84, false, [onAxes](int v) {
                        onAxes([v](AxisPropertyItem* a) {
                            a->GetPointerToVarFormat()->decimals = v;
                            a->SetVarFormatSetByUser(1);
                        });
                    }});
    // The slider's drag snaps to 0, 45 and 90 degrees near them; a typed or stepped angle
    // stays as it is. A logarithmic axis labels at 0 or 90 degrees only.
    AddSliderGroup({61, 51, true,
                    [this](int v) {
                        if (!current) return;
                        current->SetAxisLabelFontAngle(current->GetTheScaleType() == kLogAxisScale
                                                           ? LogarithmicAxisLabelAngle(v)
                                                           : v);
                    },
                    SnapAxisLabelAngle});
    AddSliderGroup({68, 71, true, [this](int v) { if (current) current->SetShadowTransparency(v); }});

    AddColourButton({119, &colours[0], [this] { if (current) current->SetAxisColor(&colours[0]); }});
    AddColourButton({33, &colours[1], [this] { if (current) current->SetMajorColor(&colours[1]); }});
    AddColourButton({35, &colours[2], [this] {
                         if (!current) return;
                         current->SetMinorColor(&colours[2]);
                         if (AxisPropertyItem* p = PartnerOfCurrent()) p->SetMinorColor(&colours[2]);
                     }});
    AddColourButton({56, &colours[3], [this] { if (current) current->SetTitleColor(&colours[3]); }});
    AddColourButton({57, &colours[4], [this] { if (current) current->SetLabelColor(&colours[4]); }});
    AddColourButton({76, &colours[5], [this] { if (current) current->SetShadowColor(&colours[5]); }});

    AddStyledField({45, [this](const char* t) {
                        // The title belongs to a chart's axis, so the defaults levels write none.
                        // Text typed here also marks the title as the user's.
                        if (!current || level != 0) return;
                        current->SetAxisTitle(const_cast<char*>(t));
                        current->SetTitleDefinedByUser(1);
                    }});
    AddStyledField({92, [this](const char* t) { if (current) current->SetAxisLabelPrefix(const_cast<char*>(t)); }});
    AddStyledField({94, [this](const char* t) { if (current) current->SetAxisLabelSuffix(const_cast<char*>(t)); }});
    SetPasteList({125, 105, 106, 107, 108, 83, 61, 68, 12, 13, 14, 17, 18, 45});
    SetTransparencySlider(157);
    IgnoreInputWhileAnimating(true);

    // The standardised scale is offered only where a chart type allows it.
    if (ControlRef scale = UDialogUtils::GetItemControlHandle(dialogRecord, 136))
        if (MenuRef menu = GetControlPopupMenuHandle(scale)) DisableMenuItem(menu, 3);
    if (panes.shownInPlace != 0) SwitchToPane(panes.shownInPlace);
}

Axis2DDialogNewMachO::Axis2DDialogNewMachO(BaseWindow* parent, char* title)
    : Axis2DDialogNewMachO(1601, Axis2DChartInstancePanes(), parent, title, 0, 0)
{
}

Axis2DDialogNewMachO::Axis2DDialogNewMachO(BaseWindow* parent, char* title, int level_)
    : Axis2DDialogNewMachO(1614, Axis2DDefaultsPanes(), parent, title, level_, 0)
{
}

// The two unnamed ints carry no value; their count tells the compiler which form is wanted, here
// dialog 1610 at level 0.
Axis2DDialogNewMachO::Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int)
    : Axis2DDialogNewMachO(1610, Axis2DThreePanePanes(), parent, title, 0, 0)
{
}

// Three ints select the matrix-scatter form, the one constructor here that turns `instanceMode`
// on. Pop-up 116, the check of four ranges and the copy of four axes are then bypassed.
Axis2DDialogNewMachO::Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int, int)
    : Axis2DDialogNewMachO(1611, Axis2DInstanceModePanes(), parent, title, 0, 1)
{
}

Axis2DDialogNewMachO::Axis2DDialogNewMachO(BaseWindow* parent, char* title, int, int, int, int level_)
    : Axis2DDialogNewMachO(1620, Axis2DMatrixDefaultsPanes(), parent, title, level_, 0)
{
}

Axis2DDialogNewMachO::~Axis2DDialogNewMachO()
{
    delete edited;
    // A clone nobody took (Cancel, or a dialog closed without OK) is the dialog's to free.
    delete instanceClone;
    delete usedNames[0];
    delete usedNames[1];
}

// ---- install -----------------------------------------------------------------------------------------

AxisPropertyItem* Axis2DDialogNewMachO::AxisOfIndex(AxisProperty* record, int index) const
{
    return AxisOfRecordIndex(record, index);
}

// Adding 2 modulo 4 swaps the sides: lower X 0 gives 2, and right Y 3 gives 5 % 4 = 1, left Y.
// Null means the shown axis is written alone: the side is separated, there is no clone, or no
// index was installed, as after a first install by item.
AxisPropertyItem* Axis2DDialogNewMachO::PartnerOfCurrent() const
{
    if (!edited || currentIndex < 0) return nullptr;
    const bool x = IsXAxisIndex(currentIndex);
    if (x ? !xSynchronised : !ySynchronised) return nullptr;
    return AxisOfIndex(edited, (currentIndex + 2) % 4);
}

// The number indexes formatLayouts and formatHeights of the table: 0 for numbers, 1 for extended
// dates, 2 for system dates, 3 for times. Without an axis it answers 0, the number layout.
int Axis2DDialogNewMachO::LayoutForCurrentAxis() const
{
    if (!current) return 0;
    VariableFormatRec* f = current->GetPointerToVarFormat();
    if (f->kind == kMenuTime) return 3;
    if (f->kind == kMenuDate) return IsDateFormatExtendedDateFormat(f) ? 1 : 2;
    return 0;
}

// Rebuilds pane 2 for one label format. Forms whose table has no format layouts leave here at
// once. `shownLayout` records what the pane holds now, so that PaneAboutToShow can skip a needless
// rebuild.
void Axis2DDialogNewMachO::CopyInOffsetsForThisTypeOfFormat(int layout)
{
    if (table->formatLayouts.empty() || layout < 0 || layout > 3 || !GetfDialogPtr()) return;
    ReplacePaneContents(2, table->formatLayouts[static_cast<size_t>(layout)],
                        table->formatHeights[static_cast<size_t>(layout)]);
    shownLayout = layout;
}

void Axis2DDialogNewMachO::PaneAboutToShow(int pane)
{
    // An axis change made while another pane was up leaves pane 2 with the old layout; it catches
    // up here, before the pane shows.
    if (pane == 2 && LayoutForCurrentAxis() != shownLayout) CopyInOffsetsForThisTypeOfFormat(LayoutForCurrentAxis());
}

// Works in three ways. A given `item` is shown as it is, without a clone and without changing
// `currentIndex`. A negative index shows an axis of the existing clone: -9 becomes 1, the left Y.
// Otherwise the record is cloned first. The answer is 0 when there is no dialog, no clone or no
// such axis, else what FillTheControls gives.
int Axis2DDialogNewMachO::InstallAxisObject(AxisProperty* record, int index, AxisPropertyItem* item)
{
    if (!GetfDialogPtr()) return 0;
    if (item) {
        current = item;
        return FillTheControls(currentIndex < 0 ? 0 : currentIndex);
    }
    if (index < 0) {
        index += 10;
        record = edited;
    } else {
        AxisProperty* clone = CloneForTheFirstInstall(edited, record, true);
        if (!clone) return 0;
        edited = record = clone;
    }
    AxisPropertyItem* shown = AxisOfIndex(record, index);
    if (!shown) return 0;
    current = shown;
    currentIndex = index;
    return FillTheControls(index);
}

// Writes the axis's range in the form its label format asks for. Item 12 is the minimum with its
// start in 17, 13 the maximum with its stop in 18, and 14 the step. The defaults levels show no
// range, so nothing is written there.
void Axis2DDialogNewMachO::FillTheRangeTexts()
{
    if (!current || level != 0) return;
    const VariableFormatRec* f = current->GetPointerToVarFormat();
    const int layout = LayoutForCurrentAxis();
    char text[256] = {};
    auto limitText = [&](double v) -> std::string {
        switch (layout) {
        case 1:
            ExtendedDateRangeFieldText(v, TheApplicationDates() ? TheApplicationDates()->GetDateTimeObject() : nullptr,
                                       current->GetExtendedDateFormatState(),
                                       current->GetPointerToCustomFormatStringForNewDateFormat(), text, sizeof text);
            return text;
        case 2:
            SystemDateRangeFieldText(v, static_cast<int>(current->GetMacOSDateDateForm()), text, sizeof text);
            return text;
        case 3: TimeRangeFieldText(v, text, sizeof text); return text;
        default: return AxisRangeNumberText(v);
        }
    };
    (void)f;
    SetFieldText(13, limitText(current->GetMax()));
    SetFieldText(12, limitText(current->GetMin()));
    if (layout == 0) {
        // An empty field stands for a stop equal to the maximum: with maximum 100, a stop of 90
        // shows as 90 and a stop of 100 as nothing. The start in 17 follows the minimum the same
        // way.
        SetFieldText(18, current->GetMaxStop() != current->GetMax() ? AxisRangeNumberText(current->GetMaxStop()) : "");
        SetFieldText(17,
                     current->GetMinStart() != current->GetMin() ? AxisRangeNumberText(current->GetMinStart()) : "");
        SetFieldText(14, AxisRangeNumberText(current->GetStep()));
    } else if (layout == 1) {
        // With extended dates item 14 shows a count of intervals worked out from the minimum,
        // maximum and step, not the step itself.
        SetFieldText(14, std::to_string(ExtendedDateIntervalCount(current->GetMin(), current->GetMax(),
                                                                    current->GetStep())));
        // The date format the labels are written in: its number is the pop-up's entry, and the
        // custom format's text is the field's.
        if (current->GetExtendedDateFormatState() > 0)
            UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 112,
                                                     static_cast<int16_t>(current->GetExtendedDateFormatState()));
        const char* custom = current->GetPointerToCustomFormatStringForNewDateFormat();
        // Typing in 114 comes back here by way of ApplyItemHit and ApplyTheSwitchOffs, so the
        // field is rewritten only when its text differs from the axis's.
        if (FieldText(114) != (custom ? custom : "")) SetFieldText(114, custom ? custom : "");
    } else {
        IntervalText(current->GetStep(), layout == 3 ? IntervalKind::kTime : IntervalKind::kDate, text, sizeof text);
        SetFieldText(14, text);
    }
}

// Loads the items from `current`, and runs again after a change that affects other items, such as
// a new scale. Later lines read items set by earlier ones (the angle from 51, the axis type from
// 126), so the order matters. Answers 0 without a dialog or an axis, else the result of selecting
// the fonts and sizes.
int Axis2DDialogNewMachO::FillTheControls(int index)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a) return 0;
    PortScope portScope(windowPort);
    // ApplyRangeField hands both limits to the parser. They are taken afresh on each fill, so
    // after a scale change they are the limits of that moment, not those of the first install.
    minimumAtInstall = a->GetMin();
    maximumAtInstall = a->GetMax();
    auto popup = [d](int16_t item, int entry) {
        if (entry > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, item, static_cast<int16_t>(entry));
    };

    // The box shows the opposite of the flag: a skip-line state of 0 checks it. Case 175 turns it
    // round again when storing.
    if (level == 0 && table->dialogID != 1610 && !instanceMode)
        UDialogUtils::SetItemValue(d, kAxis2DRetainItem, a->GetAxisSkipLineState() ? 0 : 1);
    FillTheRangeTexts();
    if (level == 0) {
        const char* title = a->GetPointerToTitle();
        SetFieldText(45, title ? title : "");
    }
    FillSharedAxisAttributeControls(d, a, Axis2DSharedItemNumbers{});
    popup(kAxis2DAxisPopup, index + 1);
    popup(136, ScalePopupItem(a->GetTheScaleType()));
    const bool logarithmic = a->GetTheScaleType() == kLogAxisScale;
    UDialogUtils::EnableDialogItem(d, 78, !logarithmic);
    popup(115, DirectionPopupItem(a->IsAxisReversed()));

    // An unknown font or size is added to the dialog's own menu and chosen; the install goes on.
    const int filled = SelectAxisFontsAndSizes(a, 47, 52, 48, 53,
                                               [this](short item, const char* text) { return SelectPopupText(item, text); });
    UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(a->GetLabelAngle()));

    TakeTheAxisColours(a, colours);
    PaintColourButtons();

    UDialogUtils::SetItemValue(d, 97, a->GetAxisLogLabelBehavior() ? 1 : 0);
    // Decimals and step are open to an axis that is not logarithmic, or to a logarithmic one whose
    // log label behaviour is off. A logarithmic axis with that behaviour on gives false, and 83,
    // 84 and 14 are disabled.
    const bool decimalsOn = !logarithmic || !a->GetAxisLogLabelBehavior();
    UDialogUtils::EnableDialogItem(d, 97, logarithmic || level > 0);
    for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, decimalsOn);

    VariableFormatRec* f = a->GetPointerToVarFormat();
    UDialogUtils::SetItemValue(d, 84, static_cast<int16_t>(f->decimals));
    SetFieldText(83, std::to_string(f->decimals));
    const int numeric = GetNumericFormatFromVariableFormatRec(f);
    // Formats count from 0 and pop-up entries from 1; case 85 takes the 1 off again.
    popup(85, numeric + 1);
    UDialogUtils::SetItemValue(d, 87, a->IsUseStandardScientificFormat() == 1 ? 1 : 0);
    UDialogUtils::SetItemValue(d, 88, a->IsUseStandardScientificFormat() == 1 ? 0 : 1);
    UDialogUtils::EnableDialogItem(d, 86, numeric != 0);

    const char* prefix = a->GetPointerToAxislabelPrefix();
    const char* suffix = a->GetPointerToAxislabelSuffix();
    SetFieldText(92, prefix && *prefix ? prefix : "$");
    SetFieldText(94, suffix && *suffix ? suffix : "%");

    UDialogUtils::SetItemValue(d, 123, static_cast<int16_t>(a->GetAxisOffset()));
    FillAxisOffsetItems(d, a, {99, 100, 102, 101});

    const int angle = UDialogUtils::GetItemValue(d, 51);
    // Labels run along an X axis at 0 degrees and along a Y axis at 90 or -90. An X axis at 45
    // gives false, so item 75, the alternate label position, is disabled.
    const bool parallel = IsXAxisIndex(index) ? angle == 0 : (angle == 90 || angle == -90);
    UDialogUtils::EnableDialogItem(d, 75, parallel && !logarithmic);

    popup(126, a->GetMainAxisType());
    if (level == 0) SetFieldText(127, AxisRangeNumberText(a->GetAxisFixedPosition()));
    // Entries 1 to 3 need no position of their own; from entry 4 on, the fixed position in 127 can
    // be edited.
    const bool fixed = UDialogUtils::GetPopupMenuItemMenuSelect(d, 126) > 3;
    UDialogUtils::EnableDialogItem(d, 127, fixed);
    UDialogUtils::EnableDialogItem(d, 129, fixed);

    // The slider values show in their fields.
    for (auto [field, slider] : {std::pair<int16_t, int16_t>{125, 123}, {105, 99}, {106, 100}, {107, 102},
                                 {108, 101}, {61, 51}, {68, 71}})
        UDialogUtils::SynchonizeEditFieldWithSlider(d, field, slider);
    // Runs last because the lines above enable items by the axis alone; run earlier, an item the
    // chart type switched off would be enabled again.
    ApplyTheSwitchOffs();
    return filled;
}

// ---- item hits ---------------------------------------------------------------------------------------

int Axis2DDialogNewMachO::ApplyRangeField(short item, bool report)
{
    // Sends one field's text to the axis and its partner. With `report` false, as on each key, an
    // unreadable text leaves quietly with 1; with `report` true, at the commit, it answers 0,
    // which refuses. An empty field, a missing axis or a defaults level is accepted and changes
    // nothing.
    if (!current || level != 0) return 1;
    const std::string text = FieldText(item);
    if (text.empty()) return 1;
    AxisFieldContext context;
    std::string bound;
    // A minimum is read along with its start in 17 and a maximum with its stop in 18; the other
    // fields pass an empty bound.
    if (item == 12) bound = FieldText(17);
    if (item == 13) bound = FieldText(18);
    context.boundFieldText = bound.c_str();
    context.minimumAtInstall = minimumAtInstall;
    context.maximumAtInstall = maximumAtInstall;
    context.translator = TheApplicationDates() ? TheApplicationDates()->GetDateTimeObject() : nullptr;
    // NaN stands for no bound to show. A number coming back is written into 17 or 18, so that the
    // field matches what the axis took.
    double shownBound = std::nan("");
    // The item number is itself used as the AxisRangeField value, so these items cannot be
    // renumbered without changing that enumeration too.
    const AxisFieldOutcome outcome = ApplyAxisRangeFieldText(current, PartnerOfCurrent(),
                                                             static_cast<AxisRangeField>(item), text.c_str(),
                                                             context, &shownBound);
    if (outcome == AxisFieldOutcome::kApplied) {
        if (!std::isnan(shownBound)) SetFieldText(item == 12 ? 17 : 18, AxisRangeNumberText(shownBound));
        if (instanceMode) MirrorIntoTheOppositeEntry(item);
        return 1;
    }
    if (!report) return 1;
    const char* message = nullptr;
    const char* explanation = nullptr;
    // A bad date is refused with a beep alone. Other outcomes get a message, the general one when
    // they have none of their own, and the focus goes back to the field.
    if (outcome == AxisFieldOutcome::kBadDate) {
        SysBeep(10);
        return 0;
    }
    if (!AxisFieldOutcomeAlert(outcome, &message, &explanation)) {
        message = kAxis2DUnreadableMessage;
        explanation = kAxis2DUnreadableExplanation;
    }
    AlertTheUserWithThisMessage(message, explanation);
    UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    return 0;
}

int Axis2DDialogNewMachO::CommitField(short item)
{
    if (Axis2DIsRangeItem(item)) return ApplyRangeField(item, true);
    // The switch in ApplyItemHit has no case for 127, the fixed position; its text is stored here,
    // at the commit. An empty text keeps the old position.
    if (item == 127 && current && level == 0) {
        double v = 0;
        const std::string text = FieldText(127);
        if (text.empty()) return 1;
        if (!ReadNumericFieldText(text.c_str(), &v)) {
            AlertTheUserWithThisMessage(kAxis2DUnreadableMessage, kAxis2DUnreadableExplanation);
            UDialogUtils::SetKeyboardFocus(dialogRecord, 127);
            return 0;
        }
        current->SetAxisFixedPosition(v);
    }
    return 1;
}

std::vector<int16_t> Axis2DDialogNewMachO::FieldsCommittedAtOK()
{
    if (level != 0) return {};
    // A switched-off range shows a single space in its fields, put there by ApplyTheSwitchOffs.
    // Committing those would try to read the blank as a range and could refuse OK over fields the
    // user cannot edit.
    if (RangeFieldsSwitchedOff()) return {127};
    return {12, 13, 14, 17, 18, 127};
}

int Axis2DDialogNewMachO::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    // The variable list only changes the entry shown; its hit is not the parent's.
    if (instanceMode && listItem && item == listItem) {
        InstanceListWasHit();
        return 0;
    }
    if (!d || !a) return item;
    auto entry = [d](int16_t i) { return static_cast<int>(UDialogUtils::GetPopupMenuItemMenuSelect(d, i)); };
    auto both = [this, a](auto&& write) {
        write(a);
        if (AxisPropertyItem* p = PartnerOfCurrent()) write(p);
    };
    // The grid lines cross the plot from both axes of a pair: while the pair is synchronised
    // their types and pens go to the partner too, so that the two never draw two grids.
    const Axis2DSharedItemNumbers shared{};
    if (item == shared.majorGrid || item == shared.minorGrid || item == shared.majorThickness ||
        item == shared.minorThickness) {
        both([&](AxisPropertyItem* i) { ApplySharedAxisAttributeHit(d, i, item, shared); });
        return item;
    }
    if (ApplySharedAxisAttributeHit(d, a, item, shared)) return item;
    switch (item) {
    case 12: case 13: case 14: case 17: case 18:
        ApplyRangeField(item, false);   // a readable text applies at once; the rest waits for the commit
        break;
    case kAxis2DAxisPopup: {
        if (instanceMode) break;   // one entry at a time, chosen in the list
        const int index = entry(kAxis2DAxisPopup) - 1;
        if (index == currentIndex || index < 0 || index > 3) break;
        const int before = LayoutForCurrentAxis();
        // Minus 10 asks for an axis of the clone: upper X, index 2, goes in as -8. Passing 2
        // itself would ask for a first install.
        InstallAxisObject(edited, index - 10, nullptr);
        const int after = LayoutForCurrentAxis();
        // A visible pane 2 is rebuilt at once; a hidden one waits for PaneAboutToShow. `before`
        // has to be read ahead of the install, which moves `current`.
        if (GetCurrentPane() == 2 && before != after && !table->formatLayouts.empty())
            RelayOutCurrentPane([this, after] { CopyInOffsetsForThisTypeOfFormat(after); });
        break;
    }
    case 112: case 114:
        // The extended date format of the labels; the other layouts keep no format here.
        if (LayoutForCurrentAxis() != 1) break;
        a->SetDateTimeFormatNumForNewDate(entry(112));
        if (item == 114) {
            std::string custom = FieldText(114);
            a->SetCustomFormatStringForNewDateFormat(custom.data());
        }
        // Refreshes the range texts, as the limits are written in the format just chosen.
        ApplyTheSwitchOffs();
        break;
    case 175:
        if (level == 0 && !instanceMode) a->SetAxisSkipLineState(UDialogUtils::ToggleCheckBox(d, 175) ? 0 : 1);
        break;
    case 136: {
        const int scale = ScaleFromPopupItem(entry(136));
        if (scale == kLogAxisScale) {
            // A chart's logarithmic axis starts at the power of ten at or below the data's
            // minimum as the chart last drew it, or failing that its smallest positive value.
            if (level == 0) {
                double recorded[3] = {};
                a->GetActualMinMaxValues(&recorded[0], &recorded[1], &recorded[2]);
                // Place 0 is the data's minimum and place 2 the smallest positive value, tried
                // when the axis minimum is still not above 0. With a recorded minimum of 35 the
                // axis starts at 10 and the loop ends. With a data minimum of -4, an axis minimum
                // of -5 and a smallest positive value of 0.02, the first pass sets nothing and the
                // second sets 0.01.
                for (int k : {0, 2}) {
                    if (k == 2 && a->GetMin() > 0) break;
                    const double m = LogarithmicMinimumForDataMinimum(recorded[k]);
                    // Written as !(m > 0), the test also turns away NaN. The second half rejects a
                    // start that would lie above the recorded value.
                    if (!(m > 0) || m > recorded[k]) continue;
                    both([m](AxisPropertyItem* i) { i->SetMin(m); });
                    if (instanceMode) MirrorIntoTheOppositeEntry(12);
                }
            }
            // A range that still reaches 0 cannot be drawn on a logarithmic scale: the axis
            // keeps its scale, rather than refusing OK later over an axis the user never chose.
            if (a->GetMin() <= 0 || a->GetMax() <= 0) {
                AlertTheUserWithThisMessage("The minimum value is out of range (<= 0.0) for a logarithmic scale !",
                                            "You must change it in this dialog to a value > 0 if you need the log scale.");
                UDialogUtils::SetPopupMenuItemMenuSelect(d, 136, ScalePopupItem(a->GetTheScaleType()));
                FillTheControls(currentIndex);
                break;
            }
        }
        both([scale](AxisPropertyItem* i) { i->SetAxisScale(static_cast<AxisScale>(scale)); });
        if (scale == kLogAxisScale) {
            a->SetAxisLogLabelBehavior(1);
            // The stored angle may be one that a linear axis allowed, such as 45, so it is
            // converted as the scale changes and the slider is moved to match.
            const int angle = LogarithmicAxisLabelAngle(static_cast<int>(a->GetLabelAngle()));
            a->SetAxisLabelFontAngle(angle);
            UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(angle));
            both([](AxisPropertyItem* i) { i->SetMinMaxStepDefinedByUser(1); });
        }
        if (instanceMode) MirrorIntoTheOppositeEntry(136);
        // The new scale changes which items are enabled and perhaps the range, so the items are
        // loaded again from the axis.
        FillTheControls(currentIndex);
        break;
    }
    case 115: {
        const int reversed = DirectionFromPopupItem(entry(115));
        both([reversed](AxisPropertyItem* i) { i->SetAxisReverseFlag(reversed); });
        if (instanceMode) MirrorIntoTheOppositeEntry(115);
        break;
    }
    case 47: case 52: case 48: case 53: ApplyAxisFontOrSizeHit(d, a, item, 47, 52, 48, 53); break;
    case 85: {
        const int numeric = entry(85) - 1;
        both([numeric](AxisPropertyItem* i) {
            SetNumericFormatForVariableFormatRec(i->GetPointerToVarFormat(), numeric);
            i->SetVarFormatSetByUser(1);
        });
        UDialogUtils::EnableDialogItem(d, 86, numeric != 0);
        break;
    }
    case 87: case 88: {
        const int on = item == 87 ? 1 : 0;
        UDialogUtils::SetItemValue(d, 87, static_cast<int16_t>(on));
        UDialogUtils::SetItemValue(d, 88, static_cast<int16_t>(1 - on));
        both([on](AxisPropertyItem* i) { i->SetUseStandardScientificFormat(on); });
        break;
    }
    case 97: {
        // The toggled value is stored before the refill, which works out from it whether the
        // decimals and the step stay enabled.
        const int on = UDialogUtils::ToggleCheckBox(d, 97);
        a->SetAxisLogLabelBehavior(on);
        FillTheControls(currentIndex);
        break;
    }
    case 51:
    case 61: {
        // A drag of the slider shows the angle the axis took (a logarithmic axis's 0 or 90),
        // so that what the slider and its field show is what is drawn; the field and the
        // wheel keep the value as typed or stepped.
        if (item == 51 && a->GetLabelAngle() != UDialogUtils::GetItemValue(d, 51)) {
            UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(a->GetLabelAngle()));
            UDialogUtils::SynchonizeEditFieldWithSlider(d, 61, 51);
        }
        // The alternate label position only where the labels run along the axis.
        const int angle = UDialogUtils::GetItemValue(d, 51);
        const bool parallel = IsXAxisIndex(currentIndex) ? angle == 0 : (angle == 90 || angle == -90);
        UDialogUtils::EnableDialogItem(d, 75, parallel && a->GetTheScaleType() != kLogAxisScale);
        break;
    }
    case 126: {
        a->SetMainAxisType(entry(126));
        const bool fixed = entry(126) > 3;
        UDialogUtils::EnableDialogItem(d, 127, fixed);
        UDialogUtils::EnableDialogItem(d, 129, fixed);
        break;
    }
    case 134: {
        if (instanceMode) {
            PropagateTheInstanceAttributes();
            break;
        }
        // This axis's look to the other three.
        for (int i = 0; i < 4; ++i)
            if (AxisPropertyItem* other = AxisOfIndex(edited, i); other && other != a)
                other->CloneFromThisFontColorLineSettings(a);
        break;
    }
    default: break;
    }
    return item;
}

int Axis2DDialogNewMachO::CheckThatValuesAreOK()
{
    // Instance mode has its own check. Otherwise the four axes of the clone are tested together,
    // with `disable` telling the rules what is switched off. A code other than 1 answers 0 and
    // refuses OK, even when the verdict brings no message.
    if (instanceMode) return CheckThatValuesAreOKMatrixScatter();
    if (!edited) return 1;
    AxisRangeToCheck axes[4];
    TheFourAxisRangesToCheck(edited, axes);
    const AxisRangeVerdict verdict = CheckAxisRanges(axes, disable);
    if (verdict.code == 1) return 1;
    if (verdict.message) AlertTheUserWithThisMessage(verdict.message, verdict.explanation);
    return 0;
}

int Axis2DDialogNewMachO::FillInTheModifiedAxisProperty(AxisProperty* record)
{
    // Instance mode edits one entry, not the four axes of a record, so nothing is copied and 1 is
    // answered.
    if (instanceMode) return 1;
    return CopyTheFourAxes(record, edited);
}

// ---- what a chart type switches off ------------------------------------------------------------------

void Axis2DDialogNewMachO::SetAxisInDisableAdornmentState(int state)
{
    // The state is stored first, so the later refresh sees it. State 17 also brings up pane 1,
    // unless that pane is already there or the window is still being animated; the switch-offs are
    // applied in either case.
    StoreAxisDisableValue(&disable, state);
    if (state == 17 && GetfDialogPtr() && GetCurrentPane() != 1 && !IsWindowBeingAnimated()) {
        SetAnimationStep(24);
        SwitchToPane(1);
    }
    ApplyTheSwitchOffs();
}

void Axis2DDialogNewMachO::EnableTheStuff(bool on)
{
    DialogRef d = dialogRecord;
    for (int16_t item : {8, 10, 11}) UDialogUtils::EnableDialogItem(d, item, on);
    if (level == 0)
        for (int16_t item : kAxis2DRangeItems) UDialogUtils::EnableDialogItem(d, item, on);
    for (int16_t item : {21, 25, 26, 27, 31, 34, 36, 28, 37, 35, 40, 42, 126, 127, 128})
        UDialogUtils::EnableDialogItem(d, item, on);
    // The scale stays disabled once SetAllAxisLinearAndDisableLinLogSelection has cleared the
    // flag, even when the rest is switched on.
    UDialogUtils::EnableDialogItem(d, 136, on && scaleMayBeReenabled);
}

// Tells whether the range fields are blanked rather than showing the axis's range. Group A counts
// when D is unset; with neither set, or before an index is installed, the answer is false.
bool Axis2DDialogNewMachO::RangeFieldsSwitchedOff() const
{
    if (currentIndex < 0) return false;
    const int32_t* g = disable.group;
    // The range's own switch, when the chart set one, decides over the side's.
    if (g[kGroupD] != kNoDisableValue) return AxisRangeSwitchedOff(disable, currentIndex);
    return g[kGroupA] != kNoDisableValue && AxisGroupAStuffOn(disable, currentIndex) != 1;
}

// Turns the stored groups into enabled and disabled items, and the order is essential. A covers
// the range and the scale together, then D and C, where set, decide over the same items; run the
// other way round, A would undo them. The reduced dialog comes last, so that nothing above enables
// its items again. A group left at kNoDisableValue has no say, and its items keep the state they
// had.
void Axis2DDialogNewMachO::ApplyTheSwitchOffs()
{
    DialogRef d = dialogRecord;
    if (!d || currentIndex < 0) return;
    const int index = currentIndex;
    const bool x = IsXAxisIndex(index);
    const int32_t* g = disable.group;

    // A: the range, ticks, grids, axis type and scale of one side.
    if (g[kGroupA] != kNoDisableValue) EnableTheStuff(AxisGroupAStuffOn(disable, index) == 1);
    // With A at 0 or 1 these items stay as the line above left them. For other values they depend
    // on the side of the axis and on whether pop-up 136 shows entry 2, logarithmic.
    if (g[kGroupA] != 0 && g[kGroupA] != 1) {
        const bool on = AxisTypeControlsOn(index, UDialogUtils::GetPopupMenuItemMenuSelect(d, 136) == 2);
        for (int16_t item : {126, 127, 128}) UDialogUtils::EnableDialogItem(d, item, on);
    }
    // B: the title.
    if (level == 0 && g[kGroupB] != kNoDisableValue) {
        // The title has two switches, one for its text in 45 and one for its font, size and
        // colour, so either part can be off while the other stays on.
        const bool fieldOff = AxisTitleFieldSwitchedOff(disable, index);
        const bool restOff = AxisTitleRestSwitchedOff(disable, index);
        for (int16_t item : {44, 45}) UDialogUtils::EnableDialogItem(d, item, !fieldOff);
        for (int16_t item : {46, 47, 48, 49, 56, 50}) UDialogUtils::EnableDialogItem(d, item, !restOff);
    }
    // D: the range.
    if (g[kGroupD] != kNoDisableValue) {
        const bool off = AxisRangeSwitchedOff(disable, index);
        for (int16_t item : {8, 10, 11}) UDialogUtils::EnableDialogItem(d, item, !off);
        if (level == 0)
            for (int16_t item : kAxis2DRangeItems) UDialogUtils::EnableDialogItem(d, item, !off);
    }
    // C: the scale.
    if (g[kGroupC] != kNoDisableValue) UDialogUtils::EnableDialogItem(d, 136, !AxisScaleSwitchedOff(disable, index));
    // E: the label number format.
    if (g[kGroupE] != kNoDisableValue) {
        const bool off = AxisLabelFormatSwitchedOff(disable, index);
        for (int16_t item = 80; item <= 94; ++item) UDialogUtils::EnableDialogItem(d, item, !off);
    }
    // F: the title offset.
    if (g[kGroupF] != kNoDisableValue) {
        const bool off = AxisTitleOffsetSwitchedOff(disable, index);
        for (int16_t item : {99, 100, 103}) UDialogUtils::EnableDialogItem(d, item, !off);
    }
    // The groups above need the index alone; from here on the axis itself is read.
    if (!current) {
        SendCharMessage("Our cop of ax NULL !");
        SysBeep(10);
        return;
    }
    const int angle = UDialogUtils::GetItemValue(d, 51);
    const bool parallel = x ? angle == 0 : (angle == 90 || angle == -90);
    UDialogUtils::EnableDialogItem(d, 75, parallel && current->GetTheScaleType() != kLogAxisScale);
    if (level == 0 && LayoutForCurrentAxis() == 0) UDialogUtils::EnableDialogItem(d, 80, !AxisLabelFormatSwitchedOff(disable, index));
    if (level == 0) {
        // Blanks the fields when the range is off, so that no limits remain on show;
        // FieldsCommittedAtOK leaves them out by the same test.
        if (!RangeFieldsSwitchedOff()) FillTheRangeTexts();
        else
            for (int16_t item : kAxis2DRangeItems) SetFieldText(item, " ");
    }
    if (ControlRef scale = UDialogUtils::GetItemControlHandle(d, 136))
        if (MenuRef menu = GetControlPopupMenuHandle(scale)) {
            // Entry 3 is the standardised scale. Whether it is allowed depends on the axis shown
            // as well as on the last message, so it is set again on each pass.
            if (AxisStandardisedScaleAllowed(standardisedAllowed, index)) EnableMenuItem(menu, 3);
            else DisableMenuItem(menu, 3);
        }
    const bool fixed = UDialogUtils::GetPopupMenuItemMenuSelect(d, 126) > 3;
    UDialogUtils::EnableDialogItem(d, 127, fixed);
    UDialogUtils::EnableDialogItem(d, 129, fixed);
    // H: the reduced dialog of the title pane.
    if (AxisDialogReduced(disable))
        for (int16_t item : {142, 145, 128, 126, 129, 127, 121, 9, 21, 25, 40, 42, 26, 27, 161, 36, 28, 31, 34, 35})
            UDialogUtils::EnableDialogItem(d, item, false);
}

void Axis2DDialogNewMachO::SendAxisSynchonizationMessage(int message)
{
    // Changes the flag alone: the axes keep their present values, and PartnerOfCurrent heeds it
    // from the next write on. Other numbers are ignored.
    switch (message) {
    case 0: xSynchronised = 1; break;
    case 1: xSynchronised = 0; break;
    case 2: ySynchronised = 1; break;
    case 3: ySynchronised = 0; break;
    default: break;
    }
}

void Axis2DDialogNewMachO::SetAllAxisLinearAndDisableLinLogSelection()
{
    // The chart types that send this draw linear axes whatever the item says.
    scaleMayBeReenabled = 0;
    // Shows linear and locks the pop-up; the scales stored in the axes are not touched.
    if (GetfDialogPtr()) {
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 136, 1);
        UDialogUtils::EnableDialogItem(dialogRecord, 136, false);
    }
}

void Axis2DDialogNewMachO::SetAllAxisLinearAndDisableLinLogSelectionAndInverseDirection()
{
    SetAllAxisLinearAndDisableLinLogSelection();
    if (GetfDialogPtr()) UDialogUtils::EnableDialogItem(dialogRecord, 115, false);
}

void Axis2DDialogNewMachO::SendAxisScaleStandardizedAllowedMessage(int message)
{
    standardisedAllowed = message;
    ApplyTheSwitchOffs();
}

// ---- the matrix-scatter instance mode ----------------------------------------------------------------

void Axis2DDialogNewMachO::ProvideActuallyUsedXandYVariableNameListForMatrixTakeOverOwnership(
    SearchableBxNamedObjectList* x, SearchableBxNamedObjectList* y)
{
    // The lists become the dialog's, and the pair held before is freed first. Pass lists made with
    // `new`, not ones handed over earlier, and do not delete them afterwards; the destructor does.
    delete usedNames[0];
    delete usedNames[1];
    usedNames[0] = x;
    usedNames[1] = y;
}

