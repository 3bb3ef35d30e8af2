// The older two-dimensional axis dialogs: construction, the install of an axis, the item hits
// with their mirror into the partner axis, the range fields, the switch-offs, the live values
// of the offset sliders and the check at OK; then the preference form's differences.
#include "dialogs/axes2d/Axis2DDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DOlderItems.h"
#include "dialogs/axes2d/Axis2DRangeFields.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "platform/controls/Controls.h"
#include "platform/core/System.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace {

constexpr const char* kOlderPreferenceTitle = "Set Default Parameters for Binary Axes";
constexpr int16_t kOlderOffsetSliders[] = {72, 75, 76, 77, 78};
constexpr int16_t kOlderRangeFields[] = {12, 13, 14};

enum class OlderAxisFieldKind { kNumber, kDate, kTime };

// Sorts the axis by the kind stored in its label format: 12 is a date axis, 13 a time axis, and
// any other kind is treated as a plain number. The range fields use this both to write their texts
// and to read them back, so the two directions stay in step.
OlderAxisFieldKind OlderAxisKindOf(AxisPropertyItem* a)
{
    const int kind = a->GetPointerToVarFormat()->kind;
    return kind == 12 ? OlderAxisFieldKind::kDate : (kind == 13 ? OlderAxisFieldKind::kTime : OlderAxisFieldKind::kNumber);
}

// Runs the write on the axis and then on its partner. Either may be null, and a partner equal to
// the axis is skipped, so no axis is written twice.
void ForOlderAxes(AxisPropertyItem* a, AxisPropertyItem* partner, const std::function<void(AxisPropertyItem*)>& write)
{
    if (a) write(a);
    if (partner && partner != a) write(partner);
}

// The preference form has no title, prefix, suffix or leading-zero controls.
Axis2DSharedItemNumbers OlderPreferenceItems()
{
    Axis2DSharedItemNumbers n = OlderAxisDialogItems();
    n.leadingZero = n.prefixFlag = n.suffixFlag = 0;
    return n;
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

Axis2DDialog::Axis2DDialog(short dialogID, BaseWindow* parent, const char* title)
    : AttributeDialogBase(dialogID, parent, title, kChartInstanceMode)
{
    // Leaving here ends only this constructor's body. The constructors that delegate to it still
    // run their own bodies, which is why they repeat the test.
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    for (short item : {38, 43}) {
        // A missing font pop-up is logged and skipped, so the other one still gets its own menu
        // and the dialog stays usable.
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            SendCharMessage(item == 38 ? "Axisdia get COntrol 38" : "Axisdia get COntrol 43");
            continue;
        }
        GiveFontPopupItsOwnMenu(item);
    }
}

Axis2DDialog::Axis2DDialog(BaseWindow* parent, char* title)
    : Axis2DDialog(kDialogID, parent, title && *title ? title : nullptr)
{
    if (!GetfDialogPtr()) return;
    AddTheColourButtons(true);
    // These callbacks can exist before an axis is installed, hence their test of current. They
    // read current when they run, so after a switch of axis they write to the newly shown one.
    AddStyledField({36, [this](const char* t) {
                        if (!current) return;
                        current->SetAxisTitle(const_cast<char*>(t));
                        // Marks the title as entered by the user, along with the text itself.
                        current->SetTitleDefinedByUser(1);
                    }});
    AddStyledField({69, [this](const char* t) { if (current) current->SetAxisLabelPrefix(const_cast<char*>(t)); }});
    AddStyledField({71, [this](const char* t) { if (current) current->SetAxisLabelSuffix(const_cast<char*>(t)); }});
    // A paste into one of these counts as a hit of the field, so paste-then-OK takes it.
    SetPasteList({12, 13, 14, 36, 69, 71});
}

Axis2DDialog::~Axis2DDialog()
{
    // The dialog owns the edited record. current is looked up from that record and must not be
    // deleted separately.
    delete edited;
}

// Ties each colour button to its slot in colours and to the setter that stores it. Only the major
// and minor colours (items 29 and 31) can reach the partner axis, and only when mirrorColours is
// true; axis, title and label colours stay with the current axis.
void Axis2DDialog::AddTheColourButtons(bool mirrorColours)
{
    auto onAxes = [this, mirrorColours](bool mirrored, void (AxisPropertyItem::*set)(RGBColor*), RGBColor* slot) {
        return [this, mirrorColours, mirrored, set, slot] {
            // The partner is looked up when the colour is applied, not when the button is
            // registered, so a later change of axis or of synchronisation is respected.
            ForOlderAxes(current, mirrored && mirrorColours ? PartnerOfCurrent() : nullptr,
                         [set, slot](AxisPropertyItem* a) { (a->*set)(slot); });
        };
    };
    AddColourButton({5, &colours[0], onAxes(false, &AxisPropertyItem::SetAxisColor, &colours[0])});
    AddColourButton({29, &colours[1], onAxes(true, &AxisPropertyItem::SetMajorColor, &colours[1])});
    AddColourButton({31, &colours[2], onAxes(true, &AxisPropertyItem::SetMinorColor, &colours[2])});
    AddColourButton({47, &colours[3], onAxes(false, &AxisPropertyItem::SetTitleColor, &colours[3])});
    AddColourButton({48, &colours[4], onAxes(false, &AxisPropertyItem::SetLabelColor, &colours[4])});
}

// ---- install -----------------------------------------------------------------------------------------

AxisPropertyItem* Axis2DDialog::AxisOfIndex(AxisProperty* record, int index)
{
    return AxisOfRecordIndex(record, index);
}

// Axes are paired two apart in the record: 0 with 2 and 1 with 3, so index 3 gives (3 + 2) % 4 =
// 1. The answer is null before the first install and while the direction of the current axis is
// not synchronised; callers then write to one axis only.
AxisPropertyItem* Axis2DDialog::PartnerOfCurrent() const
{
    if (!edited || currentIndex < 0) return nullptr;
    if (IsXAxisIndex(currentIndex) ? !xSynchronised : !ySynchronised) return nullptr;
    return AxisOfIndex(edited, (currentIndex + 2) % 4);
}

// Shows one axis of a record. Index 0 to 3 takes the record handed in and makes the helper's
// result the edited record; -10 to -7 moves to another axis of the record already being edited.
// Any other index answers 0 and changes nothing.
int Axis2DDialog::InstallAxisObject(AxisProperty* record, int index)
{
    if (!GetfDialogPtr()) return 0;
    if (index >= -10 && index <= -7) {
        // Turns the switching codes into axis indexes: -10 becomes 0 and -7 becomes 3. The record
        // argument is ignored on this path, so edits made so far are kept.
        index += 10;
        record = edited;
    } else if (index >= 0 && index <= 3) {
        AxisProperty* clone = CloneForTheFirstInstall(edited, record, !preferenceForm);
        if (!clone) return 0;
        edited = record = clone;
    } else {
        return 0;
    }
    AxisPropertyItem* shown = AxisOfIndex(record, index);
    if (!shown) return 0;
    current = shown;
    currentIndex = index;
    const int filled = FillTheControls();
    // Must come after current and currentIndex are set, because the switch-offs depend on the
    // index and a null current only logs and beeps.
    CheckAndDisableAsAppropriate();
    return filled;
}

// Fills the controls that the ordinary dialog and the preference form have in common. The result
// is that of the font and size selection; without a dialog or an axis it is 0.
int Axis2DDialog::FillTheLookControls()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a) return 0;
    FillSharedAxisAttributeControls(d, a, !preferenceForm ? OlderAxisDialogItems() : OlderPreferenceItems());
    // Pop-up entries count from 1 and axis indexes from 0, so index 2 selects entry 3.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, kAxisPopup, static_cast<int16_t>(currentIndex + 1));
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 53, static_cast<int16_t>(a->GetTheScaleType() == kLogAxisScale ? 2 : 1));
    // Once the scale choice is locked, the pop-up shows entry 1 (linear) whatever scale the axis
    // holds. Only the control is changed here.
    if (!scaleMayBeReenabled) UDialogUtils::SetPopupMenuItemMenuSelect(d, 53, 1);
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 51, static_cast<int16_t>(DirectionPopupItem(a->IsAxisReversed())));
    // Entry 1 stands for any angle other than 0, entry 2 for 0.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 42, static_cast<int16_t>(a->GetLabelAngle() != 0 ? 1 : 2));
    // A font or size the menus lack is added to the dialog's own menu; only a missing
    // control answers 0.
    const int filled = SelectAxisFontsAndSizes(a, 38, 43, 39, 44,
                                               [this](short item, const char* text) { return SelectPopupText(item, text); });
    // The slots must be loaded before the buttons are painted, and their order must match
    // AddTheColourButtons: 0 axis, 1 major, 2 minor, 3 title, 4 label.
    a->GetMajorColor(&colours[1]);
    a->GetMinorColor(&colours[2]);
    a->GetAxisColor(&colours[0]);
    a->GetTitleColor(&colours[3]);
    a->GetLabelColor(&colours[4]);
    PaintColourButtons();
    return filled;
}

int Axis2DDialog::FillTheControls()
{
    DialogRef d = dialogRecord;
    if (!d || !current) return 0;
    PortScope portScope(windowPort);
    FillTheRangeTexts(OlderAxisSwitchOffsFor(disable, currentIndex).range);
    const char* title = current->GetPointerToTitle();
    SetFieldText(36, title ? title : "");
    const int filled = FillTheLookControls();
    FillOlderAxisFormatAndOffsets(d, current, &scientificState);
    return filled;
}

// Writes the maximum, minimum and step into items 12, 13 and 14 in the form that suits the axis
// kind. Blanking touches only the texts: the axis keeps its range, and ApplyRangeField passes over
// an empty field, so blank fields cannot overwrite it at OK.
void Axis2DDialog::FillTheRangeTexts(bool blank)
{
    AxisPropertyItem* a = current;
    if (!a || !dialogRecord) return;
    if (blank) {
        for (int16_t item : kOlderRangeFields) SetFieldText(item, "");
        return;
    }
    switch (OlderAxisKindOf(a)) {
    case OlderAxisFieldKind::kDate: FillTheSystemDateRangeItems(dialogRecord, a, shortDate); break;
    case OlderAxisFieldKind::kTime: FillTheTimeRangeItems(dialogRecord, a); break;
    case OlderAxisFieldKind::kNumber:
        // The limit is shown together with its second value, the same pair that ApplyRangeField
        // hands to SetMax and SetMin.
        SetFieldText(12, AxisRangeLimitText(a->GetMax(), a->GetMaxStop()));
        SetFieldText(13, AxisRangeLimitText(a->GetMin(), a->GetMinStart()));
        SetFieldText(14, AxisRangeNumberText(a->GetStep()));
        break;
    }
}

int Axis2DDialog::FillInTheModifiedAxisProperty(AxisProperty* record)
{
    return CopyTheFourAxes(record, edited);
}

int Axis2DDialog::FillInTheAxisPropertyItem(AxisPropertyItem* to, AxisPropertyItem* from)
{
    return to && from ? to->CloneFromThis(from) : 0;
}

// ---- item hits ---------------------------------------------------------------------------------------

int Axis2DDialog::ApplyRangeField(short item, bool report)
{
    if (!current) return 1;
    const std::string text = FieldText(item);
    if (text.empty()) return 1;
    AxisPropertyItem* partner = PartnerOfCurrent();
    const OlderAxisFieldKind kind = OlderAxisKindOf(current);
    double value = 0, bound = 0;
    bool read = false;
    // Item 14 is the step. On a date or time axis it is read as an interval, not as a point in
    // time.
    if (item == 14) {
        if (kind == OlderAxisFieldKind::kNumber) read = ReadNumericFieldText(text.c_str(), &value) != 0;
        else
            read = ReadIntervalText(text.c_str(), kind == OlderAxisFieldKind::kDate ? IntervalKind::kDate : IntervalKind::kTime,
                                    &value) != 0;
        if (read) ForOlderAxes(current, partner, [value](AxisPropertyItem* a) { a->SetStep(value); });
    } else {
        if (kind == OlderAxisFieldKind::kNumber)
            read = ReadNumericRangeText(text.c_str(), nullptr, &value, &bound) != RangeTextForm::kUnreadable;
        else if (kind == OlderAxisFieldKind::kDate) read = ReadSystemDateRangeText(text.c_str(), &value) != 0;
        else read = ReadTimeRangeText(text.c_str(), &value) != 0;
        // Only numeric text can supply a separate bound. For dates and times the bound is set
        // equal to the value, so that SetMax and SetMin do not receive the initial 0.
        if (kind != OlderAxisFieldKind::kNumber) bound = value;
        if (read)
            ForOlderAxes(current, partner, [item, value, bound](AxisPropertyItem* a) {
                if (item == 12) a->SetMax(value, bound);
                else a->SetMin(value, bound);
            });
    }
    if (read) {
        // The range is marked as set by the user only after a successful read, so unreadable text
        // never sets this flag.
        ForOlderAxes(current, partner, [](AxisPropertyItem* a) { a->SetMinMaxStepDefinedByUser(1); });
        return 1;
    }
    // While the user is still typing, half-finished text must not raise an alert. CommitField
    // passes true and gets the full report.
    if (!report) return 1;
    // These texts serve numeric axes. The date and time branches below may replace them.
    const char* message = "This value cannot be read.";
    const char* explanation = "Correct it or leave the field empty.";
    if (kind == OlderAxisFieldKind::kDate) {
        if (item == 14) AxisFieldOutcomeAlert(AxisFieldOutcome::kBadDateInterval, &message, &explanation);
        else message = "Not a valid date string", explanation = "Use the format defined in System Preferences";
    } else if (kind == OlderAxisFieldKind::kTime) {
        AxisFieldOutcomeAlert(item == 14 ? AxisFieldOutcome::kBadTimeInterval : AxisFieldOutcome::kBadTime, &message,
                              &explanation);
    }
    AlertTheUserWithThisMessage(message, explanation);
    // Focus goes back to the field at fault, and the 0 tells the caller that the commit failed.
    UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    return 0;
}

int Axis2DDialog::CommitField(short item)
{
    for (int16_t r : kOlderRangeFields)
        if (r == item) return ApplyRangeField(item, true);
    // Other fields have no reading step that could fail here, so they count as committed.
    return 1;
}

std::vector<int16_t> Axis2DDialog::FieldsCommittedAtOK()
{
    return {12, 13, 14};
}

void Axis2DDialog::ShowTheChosenAxis()
{
    const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kAxisPopup);
    if (entry < 1 || entry > 4 || entry - 1 == currentIndex) return;
    // Entry 1 to 4 becomes -10 to -7, the codes with which InstallAxisObject stays inside the
    // edited record. Entry 3, for example, gives -8 and so axis 2.
    InstallAxisObject(edited, entry - 11);
    DrawControls(platformWindow);
}

void Axis2DDialog::ChangeTheScale(bool checkLogarithmic)
{
    const bool logarithmic = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 53) == 2;
    // A refused logarithmic scale leaves both axes with their former scale. Going back to linear
    // is never checked.
    if (logarithmic && checkLogarithmic && !OlderAxisLogarithmicScaleAllowed(dialogRecord, current)) return;
    const AxisScale scale = logarithmic ? kLogAxisScale : kLinearAxisScale;
    ForOlderAxes(current, PartnerOfCurrent(), [scale](AxisPropertyItem* a) { a->SetAxisScale(scale); });
}

// Offers the hit to the shared attributes, then to the format and offset items, then to the fonts
// and sizes; the first that accepts it ends the search. What remains is handled in the switch. The
// item number is returned in every case, and items up to 2 pass through untouched.
int Axis2DDialog::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a || item <= 2) return item;
    AxisPropertyItem* partner = PartnerOfCurrent();
    const Axis2DSharedItemNumbers items = OlderAxisDialogItems();
    if (ApplySharedAxisAttributeHit(d, a, item, items)) {
        // The major grid and the thicknesses are pop-ups: the partner takes the same entry.
        if (partner && (item == 20 || item == 28 || item == 30)) ApplySharedAxisAttributeHit(d, partner, item, items);
        return item;
    }
    if (ApplyOlderAxisFormatAndOffsetHit(d, a, item, &scientificState)) {
        // Of the format and offset items only item 61, the decimals, is carried over to the
        // partner. The partner's format is also marked as set by the user.
        if (item == 61 && partner) {
            partner->GetPointerToVarFormat()->decimals = a->GetPointerToVarFormat()->decimals;
            partner->SetVarFormatSetByUser(1);
        }
        return item;
    }
    if (ApplyAxisFontOrSizeHit(d, a, item, 38, 43, 39, 44)) return item;
    switch (item) {
    case 12: case 13: case 14:
        ApplyRangeField(item, false);   // a readable text applies at once; the rest waits for the commit
        break;
    case 51: {
        const int reversed = DirectionFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(d, 51));
        ForOlderAxes(a, partner, [reversed](AxisPropertyItem* x) { x->SetAxisReverseFlag(reversed); });
        break;
    }
    case kAxisPopup: ShowTheChosenAxis(); break;
    case 53: ChangeTheScale(true); break;
    default: break;
    }
    return item;
}

// ---- the check at OK, the switch-offs and the chart-type messages -----------------------------------

namespace {

// The older dialogs know linear and logarithmic scales only: any other counts as linear.
void OlderAxesToCheck(AxisProperty* record, AxisRangeToCheck axes[4])
{
    TheFourAxisRangesToCheck(record, axes);
    for (int i = 0; i < 4; ++i) axes[i].scale = axes[i].scale == kLogAxisScale ? 1 : 0;
}

// Code 1 means the ranges passed. Any other code goes back to the caller, with an alert only if
// the verdict carries a message.
int OlderAxesVerdict(const AxisRangeVerdict& verdict)
{
    if (verdict.code == 1) return 1;
    if (verdict.message) AlertTheUserWithThisMessage(verdict.message, verdict.explanation);
    return verdict.code;
}

} // namespace

int Axis2DDialog::CheckThatValuesAreOK()
{
    if (!edited) return 1;
    AxisRangeToCheck axes[4];
    OlderAxesToCheck(edited, axes);
    return OlderAxesVerdict(CheckOlderAxisRanges(axes, true));
}

void Axis2DDialog::SetAxisInDisableAdornmentState(int state)
{
    // The state is stored even when no dialog or axis exists yet; InstallAxisObject applies it
    // later through CheckAndDisableAsAppropriate.
    StoreOlderAxisDisableValue(&disable, state);
    if (GetfDialogPtr() && edited) CheckAndDisableAsAppropriate();
}

void Axis2DDialog::EnableTheStuff(int on)
{
    if (!dialogRecord) return;
    for (int16_t item : {8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 21, 22, 23, 24, 27, 30, 31, 32, 33})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on != 0);
    // The scale pop-up can be switched off at any time, but switched on only while the
    // linear/logarithmic choice is not locked.
    if (scaleMayBeReenabled || !on) UDialogUtils::EnableDialogItem(dialogRecord, 53, on != 0);
}

void Axis2DDialog::CheckAndDisableAsAppropriate()
{
    DialogRef d = dialogRecord;
    if (!d) return;
    if (!edited || !current) {
        SendCharMessage("Our cop of ax NULL !");
        SysBeep(10);
        return;
    }
    PortScope portScope(windowPort);
    // Each item is on unless some slot switches it off.
    const OlderAxisSwitchOffs off = OlderAxisSwitchOffsFor(disable, currentIndex);
    auto enable = [d](std::initializer_list<int16_t> items, bool on) {
        for (int16_t item : items) UDialogUtils::EnableDialogItem(d, item, on);
    };
    // This broad switch comes first because the narrower groups below refine it, and some of them
    // cover the same items.
    EnableTheStuff(!off.wholeAxis);
    enable({37, 38, 39, 40, 41, 47}, !off.titleAll);
    enable({35, 36}, !off.titleText);
    // Items 8 to 14 were already set by EnableTheStuff. Without this test, an axis switched off as
    // a whole would get its range items back whenever the range itself is not switched off.
    if (!off.wholeAxis) enable({8, 9, 10, 11, 12, 13, 14}, !off.range);
    UDialogUtils::EnableDialogItem(d, 53, !off.scale && scaleMayBeReenabled);
    enable({57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71}, !off.labelFormat);
    // Item 63 is also in the list above, so this must follow it: the item stays on only if the
    // format record yields a non-zero numeric format.
    if (!off.labelFormat)
        UDialogUtils::EnableDialogItem(d, 63, GetNumericFormatFromVariableFormatRec(current->GetPointerToVarFormat()) != 0);
    enable({75, 76, 79}, !off.offsets);
    // Rewrites the range texts from the stored axis, or blanks them, so they follow each change of
    // state.
    FillTheRangeTexts(off.range);
}

// Messages 0 and 1 switch the synchronisation of the x axes on and off, 2 and 3 that of the y
// axes; any other number is ignored. The flag decides whether PartnerOfCurrent finds a partner.
void Axis2DDialog::SendAxisSynchonizationMessage(int message)
{
    int* flag = message == 0 || message == 1 ? &xSynchronised : (message == 2 || message == 3 ? &ySynchronised : nullptr);
    if (!flag) return;
    *flag = message == 0 || message == 2 ? 1 : 0;
    // Both axes of the pair are told: 0 and 2 for messages 0 and 1, 1 and 3 for messages 2 and 3.
    const int first = message < 2 ? 0 : 1;
    for (int index : {first, first + 2})
        if (AxisPropertyItem* a = AxisOfIndex(edited, index)) a->IsSynchronized(static_cast<char>(*flag));
}

void Axis2DDialog::SetAllAxisLinearAndDisableLinLogSelection()
{
    // Set before the dialog test, so the lock holds even without a dialog. The later enabling and
    // filling steps look at this flag and keep the pop-up off and on entry 1. The scales stored in
    // the axes are not written here.
    scaleMayBeReenabled = 0;
    if (!GetfDialogPtr()) return;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 53, 1);
    UDialogUtils::EnableDialogItem(dialogRecord, 53, false);
}

// ---- clicks, drawing and activation ------------------------------------------------------------------

void Axis2DDialog::OffsetTrackBarHandler(ControlRef control, short)
{
    // A control action receives no object, so the dialog is recovered from the control's reference
    // value. It must be read as the same base type that HandleClick stored; the dynamic_cast then
    // rejects any other kind of dialog.
    auto* base = control ? reinterpret_cast<AttributeDialogBase*>(GetControlReference(control)) : nullptr;
    auto* dialog = dynamic_cast<Axis2DDialog*>(base);
    if (!dialog || !dialog->dialogRecord) return;
    PortScope portScope(dialog->windowPort);
    ShowOlderAxisSliderValues(dialog->dialogRecord);
}

void Axis2DDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    // The offset sliders draw their values while dragged; a slider that cannot be got drops
    // the click.
    std::vector<ControlRef> sliders;
    // All sliders are collected before any is changed, so an early return leaves none of them with
    // a handler attached.
    for (int16_t item : kOlderOffsetSliders) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!c) return;
        sliders.push_back(c);
    }
    for (ControlRef c : sliders) {
        // The cast to the base class comes before the cast to a number, because
        // OffsetTrackBarHandler turns the number back into an AttributeDialogBase pointer.
        SetControlReference(c, reinterpret_cast<SRefCon>(static_cast<AttributeDialogBase*>(this)));
        SetControlAction(c, OffsetTrackBarHandler);
    }
    AttributeDialogBase::HandleClick(event);
    // Handling the click may have closed the dialog, so the record is tested again and the
    // controls are fetched anew before their actions are removed.
    if (!dialogRecord) return;
    for (int16_t item : kOlderOffsetSliders)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlAction(c, nullptr);
}

void Axis2DDialog::Draw()
{
    AttributeDialogBase::Draw();
    // The slider values are drawn by hand rather than by the controls, so they must be redrawn
    // after the base class has drawn the dialog.
    if (dialogRecord) ShowOlderAxisSliderValues(dialogRecord);
}

void Axis2DDialog::Activate(EventRecord& event)
{
    AttributeDialogBase::Activate(event);
    if (edited) CheckAndDisableAsAppropriate();
}

// ---- the preference form -----------------------------------------------------------------------------

Axis2DDialog_Pref::Axis2DDialog_Pref(BaseWindow* parent)
    : Axis2DDialog(kPreferenceDialogID, parent, kOlderPreferenceTitle)
{
    // Must be set before the first install, since InstallAxisObject and FillTheLookControls choose
    // their behaviour by it.
    preferenceForm = true;
    if (!GetfDialogPtr()) return;
    // With false, a colour goes to the current axis alone, even though this form's partner lookup
    // does not depend on synchronisation.
    AddTheColourButtons(false);
}

void Axis2DDialog_Pref::HandleClick(EventRecord& event)
{
    // Only the colour buttons act during a click here: the form has no offset sliders.
    AttributeDialogBase::HandleClick(event);
}

// Opposite axes always go together in this form: the synchronisation flags are not consulted, so a
// partner is looked up as soon as an axis is installed.
AxisPropertyItem* Axis2DDialog_Pref::PartnerOfCurrent() const
{
    return edited && currentIndex >= 0 ? AxisOfIndex(edited, (currentIndex + 2) % 4) : nullptr;
}

int Axis2DDialog_Pref::FillTheControls()
{
    if (!dialogRecord || !current) return 0;
    PortScope portScope(windowPort);
    // Title, number format and offsets are not filled here; the range boxes are written in
    // CheckAndDisableAsAppropriate.
    return FillTheLookControls();
}

int Axis2DDialog_Pref::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a || item <= 2) return item;
    AxisPropertyItem* partner = PartnerOfCurrent();
    const Axis2DSharedItemNumbers items = OlderPreferenceItems();
    if (ApplySharedAxisAttributeHit(d, a, item, items)) {
        // Items 23 and 24 are mirrored here in addition to the three that the ordinary dialog
        // passes on.
        if (item == 20 || item == 23 || item == 24 || item == 28 || item == 30)
            ApplySharedAxisAttributeHit(d, partner, item, items);
        return item;
    }
    if (ApplyAxisFontOrSizeHit(d, a, item, 38, 43, 39, 44)) return item;
    switch (item) {
    // Entry 1 stores 90 degrees, any other entry 0. The partner keeps its own angle.
    case 42: a->SetAxisLabelFontAngle(UDialogUtils::GetPopupMenuItemMenuSelect(d, 42) == 1 ? 90 : 0); break;
    case 51: {
        const int reversed = DirectionFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(d, 51));
        ForOlderAxes(a, partner, [reversed](AxisPropertyItem* x) { x->SetAxisReverseFlag(reversed); });
        break;
    }
    case kAxisPopup: ShowTheChosenAxis(); break;
    case 53: {
        // Unlike ChangeTheScale(true), this takes a logarithmic scale without first checking
        // whether the axis allows it.
        const AxisScale scale = UDialogUtils::GetPopupMenuItemMenuSelect(d, 53) == 2 ? kLogAxisScale : kLinearAxisScale;
        ForOlderAxes(a, partner, [scale](AxisPropertyItem* x) { x->SetAxisScale(scale); });
        break;
    }
    default: break;
    }
    return item;
}

int Axis2DDialog_Pref::CheckThatValuesAreOK()
{
    if (!edited) return 1;
    AxisRangeToCheck axes[4];
    OlderAxesToCheck(edited, axes);
    return OlderAxesVerdict(CheckOlderAxisRanges(axes, false));
}

void Axis2DDialog_Pref::SetAxisInDisableAdornmentState(int state)
{
    // This form keeps the plain state in its own member and does not use the slots behind disable.
    preferenceState = state;
    if (GetfDialogPtr() && edited) CheckAndDisableAsAppropriate();
}

void Axis2DDialog_Pref::EnableThePreferenceStuff(int on)
{
    if (!dialogRecord) return;
    for (int16_t item : {9, 10, 11, 16, 17, 18, 21, 22, 23, 24, 27, 30, 31, 32, 33, 42, 46, 50, 53})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on != 0);
}

void Axis2DDialog_Pref::CheckAndDisableAsAppropriate()
{
    DialogRef d = dialogRecord;
    if (!d) return;
    if (!edited || !current) {
        SendCharMessage("Our cop of ax NULL !");
        SysBeep(10);
        return;
    }
    PortScope portScope(windowPort);
    // State 0 switches off the x axes and state 1 the others; kNoDisableValue switches off none.
    // With state 0, moving from an x axis to a y axis in the pop-up therefore turns the items on
    // again.
    const bool off = preferenceState != kNoDisableValue &&
                     ((preferenceState == 0 && IsXAxisIndex(currentIndex)) ||
                      (preferenceState == 1 && !IsXAxisIndex(currentIndex)));
    EnableThePreferenceStuff(!off);
    // The range boxes show the axis's range as plain numbers (blank while switched off).
    auto show = [d, off](int16_t box, double value) {
        // The temporary string lives until the end of the whole call, so its c_str() stays valid
        // while the text is set.
        UDialogUtils::SetStaticItemTextWithCString(d, box, off ? "" : AxisRangeNumberText(value).c_str());
    };
    show(12, current->GetMax());
    show(13, current->GetMin());
    show(14, current->GetStep());
}

void Axis2DDialog_Pref::Draw()
{
    // Calls the common base directly, passing over Axis2DDialog::Draw, which would also draw the
    // slider values.
    AttributeDialogBase::Draw();
}
