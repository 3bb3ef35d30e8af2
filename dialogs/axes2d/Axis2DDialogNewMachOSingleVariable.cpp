// The single-variable axis dialog: construction on the dialog kit, the install of an entry,
// the list of entries, the item hits with their mirror into the opposite axis, the scale
// change and the label angle, the date and time group, and the check at OK.
#include "dialogs/axes2d/Axis2DDialogNewMachOSingleVariable.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DInstanceRows.h"
#include "dialogs/axes2d/Axis2DRangeFields.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/core/Geometry.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <cstring>

namespace {

constexpr const char* kSingleVariableTitle = "Chart Instance: Set Plot Axes Parameters";
constexpr const char* kSingleVariableUnreadable = "This value cannot be read.";
constexpr const char* kSingleVariableUnreadableWhy = "Correct it or leave the field empty.";
// These three numbers go both to the filling of the shared controls and to the handling of their
// hits, so the two sides agree as long as they read this one constant.
constexpr Axis2DSharedItemNumbers kSingleVariableItems{117, 120, 121};
// CommitField takes these items as range fields. FieldsCommittedAtOK lists the same numbers
// separately, so a change here has to be made there too.
constexpr int16_t kSingleVariableRangeItems[] = {12, 13, 14};
constexpr int16_t kSingleVariableDateGroup = 111;
constexpr short kSingleVariableExtendedDateMenu = 512;
constexpr short kSingleVariableSystemDateMenu = 3403;

// The kind decides how the texts of fields 12, 13 and 14 are written and which controls stand as
// items 112 to 114.
enum class SingleVariableFieldKind { kNumber, kExtendedDate, kSystemDate, kTime };

// The kind is read from the label format on every call and not stored, so a changed format takes
// effect at the next fill. Time is tested first, a date is then split into extended and system,
// and whatever is left counts as a number. The axis must not be null.
SingleVariableFieldKind SingleVariableKindOf(AxisPropertyItem* a)
{
    VariableFormatRec* f = a->GetPointerToVarFormat();
    if (f->kind == kMenuTime) return SingleVariableFieldKind::kTime;
    if (f->kind == kMenuDate)
        return IsDateFormatExtendedDateFormat(f) ? SingleVariableFieldKind::kExtendedDate
                                                 : SingleVariableFieldKind::kSystemDate;
    return SingleVariableFieldKind::kNumber;
}

// The list's callbacks are static and have no dialog of their own, so they get it from the
// control's reference. The cast checks nothing: the reference must hold a pointer to exactly this
// class.
Axis2DDialogNewMachOSingleVariable* SingleVariableDialogOfList(ControlRef browser)
{
    return browser ? reinterpret_cast<Axis2DDialogNewMachOSingleVariable*>(GetControlReference(browser)) : nullptr;
}

} // namespace

// ---- construction ------------------------------------------------------------------------------------

Axis2DDialogNewMachOSingleVariable::Axis2DDialogNewMachOSingleVariable(short dialogID, BaseWindow* parent,
                                                                       const char* title, const EntryListLook& look)
    : AttributeDialogBase(dialogID, parent, title, kChartInstanceMode), listItem(static_cast<short>(look.afterItem + 1)),
      listLook(look)
{
}

// The controls are registered once, here, while the entry to edit is chosen later by an install.
// The callbacks therefore read the member edited when they run and do nothing while it is null, as
// it is again after Cancel.
Axis2DDialogNewMachOSingleVariable::Axis2DDialogNewMachOSingleVariable(BaseWindow* parent, char* title)
    : AttributeDialogBase(kDialogID, parent, title && *title ? title : kSingleVariableTitle, kChartInstanceMode)
{
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    GiveFontPopupItsOwnMenu(47);
    GiveFontPopupItsOwnMenu(52);

    // A group names its edit field first and its slider second. The same pairs, such as 124 with
    // 122, return in the synchronising loop at the end of FillTheControls and must match.
    AddSliderGroup({124, 122, true, [this](int v) { if (edited) edited->SetAxisOffset(static_cast<short>(v)); }});
    // The address of edited is passed, not its value, because the entry it points to changes with
    // every install.
    AddAxisOffsetSliderGroups(
        [this](int16_t field, int16_t slider, auto write) { AddSliderGroup({field, slider, true, write}); }, &edited);
    // The decimals are written straight into the format record, which has no setter to note the
    // change, so the flag that the user set the format is raised separately.
    AddSliderGroup({83, 84, false, [this](int v) {
                        if (!edited) return;
                        edited->GetPointerToVarFormat()->decimals = v;
                        edited->SetVarFormatSetByUser(1);
                    }});
    // The slider's drag snaps to 0, 45 and 90 degrees near them; a typed or stepped angle
    // stays as it is.
    AddSliderGroup({61, 51, true, [this](int v) { ApplyTheLabelAngle(v); }, SnapAxisLabelAngle});
    AddSliderGroup({68, 71, true, [this](int v) { if (edited) edited->SetShadowTransparency(v); }});

    // The callbacks pass the address of a slot in colours, so the slot must hold the new colour
    // before the callback runs. FillTheControls loads the same six slots from the axis, and their
    // order must stay the same in both places.
    AddColourButton({118, &colours[0], [this] { if (edited) edited->SetAxisColor(&colours[0]); }});
    AddColourButton({33, &colours[1], [this] { if (edited) edited->SetMajorColor(&colours[1]); }});
    AddColourButton({35, &colours[2], [this] { if (edited) edited->SetMinorColor(&colours[2]); }});
    AddColourButton({56, &colours[3], [this] { if (edited) edited->SetTitleColor(&colours[3]); }});
    AddColourButton({57, &colours[4], [this] { if (edited) edited->SetLabelColor(&colours[4]); }});
    AddColourButton({76, &colours[5], [this] { if (edited) edited->SetShadowColor(&colours[5]); }});

    // Besides storing the text this marks the title as the user's own, which the prefix and suffix
    // fields below have no need to do.
    AddStyledField({45, [this](const char* t) {
                        if (!edited) return;
                        edited->SetAxisTitle(const_cast<char*>(t));
                        edited->SetTitleDefinedByUser(1);
                    }});
    AddStyledField({92, [this](const char* t) { if (edited) edited->SetAxisLabelPrefix(const_cast<char*>(t)); }});
    AddStyledField({94, [this](const char* t) { if (edited) edited->SetAxisLabelSuffix(const_cast<char*>(t)); }});
    SetPasteList({124, 105, 106, 107, 108, 83, 61, 68, 13, 12, 14, 45});
}

Axis2DDialogNewMachOSingleVariable::~Axis2DDialogNewMachOSingleVariable()
{
    // A copy nobody took (a dialog closed without OK) is the dialog's to free.
    delete setCopy;
}

// ---- install -----------------------------------------------------------------------------------------

char* Axis2DDialogNewMachOSingleVariable::EditedName() const
{
    // Null when no entry is shown or the entry is not in the copy. The steps that mirror by name
    // test for that and leave the mirroring out.
    const int32_t position = EditedPosition();
    return position >= 0 ? setCopy->GetPointerToListsName(position) : nullptr;
}

// The search compares addresses, so it finds the very entry shown even if two entries should carry
// the same name. The position counts from 0 and is searched anew on each call; -1 means there is
// nothing to synchronise from.
int32_t Axis2DDialogNewMachOSingleVariable::EditedPosition() const
{
    if (!setCopy || !edited) return -1;
    for (int32_t p = 0; p < setCopy->Howmany(); ++p)
        if (setCopy->GetPointerToAxisPropertyItem(p) == edited) return p;
    return -1;
}

// The set is cloned on the first successful call only. A later call ignores the set it is given
// and looks in the existing copy, so edits already made to other entries survive a change of
// variable or side. The answer is 1 when the entry is shown and its row selected, and 0 when any
// step fails.
int Axis2DDialogNewMachOSingleVariable::InstallTheInstance(SingleVariableParametersForMatrixScatter* set,
                                                           char* variableName, WhichAxisAreWeGoingToDraw side)
{
    if (!GetfDialogPtr() || !variableName) return 0;
    if (!setCopy) {
        setCopy = set ? set->CreateAClone() : nullptr;
        // Editing the caller's set instead would let a Cancel keep half-made changes, and the
        // owner adopts and deletes what the dialog hands back: refuse, the creator drops us.
        if (!setCopy) {
            SendCharMessage("@ Axis2DDialogNewMachOSingleVariable l fail");
            SysBeep(100);
            return 0;
        }
    }
    // Name and side together pick the entry, and the row below is looked up with the same pair so
    // that the selected row and the filled controls belong together.
    AxisPropertyItem* entry = setCopy->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(variableName, side);
    if (!entry) return 0;
    if (!InstallAxisObject(entry)) return 0;
    const int32_t row = setCopy->GetIndexOfThis(variableName, side);
    if (!list || row < 0) return 0;
    // Row ids are the position plus one, because 0 is the data browser's "no item". The entry at
    // position 0 has id 1, and MyGetSetItemData subtracts the one again.
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
    SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    // ListWasHit hands this row to TheEntryListRowHit at the next hit, so it has to follow each
    // selection made by code as well as those made by the user.
    rememberedRow = row;
    if (!numbersOnly) RevealDataBrowserItem(list, id, kAxisEntryListProperty, kDataBrowserRevealOnly);
    return 1;
}

// The entry is set before the controls are filled because FillTheControls and its helpers read it
// from the member. The list is built once, by the first install that gets this far; later installs
// find it and only refill the controls.
int Axis2DDialogNewMachOSingleVariable::InstallAxisObject(AxisPropertyItem* entry)
{
    if (!entry || !GetfDialogPtr()) return 0;
    edited = entry;
    if (!FillTheControls()) return 0;
    if (!list && !BuildTheList()) return 0;
    return 1;
}

// Writes the texts for the kind the axis has now. It runs in FillTheControls and again in
// CheckAndDisableAsAppropriate, after the date and time group has been brought to the right
// layout.
void Axis2DDialogNewMachOSingleVariable::FillTheRangeTexts()
{
    AxisPropertyItem* a = edited;
    if (!a) return;
    char text[256] = {};
    ExtendedDateTimeObject* translator =
        TheGlobalApplicationClass ? TheApplicationDates()->GetDateTimeObject() : nullptr;
    switch (SingleVariableKindOf(a)) {
    case SingleVariableFieldKind::kNumber:
        // Item 12 is the maximum and item 13 the minimum, against the order one would expect. Each
        // shows the limit together with its stop or start in one text, which ApplyRangeField takes
        // apart again.
        SetFieldText(12, AxisRangeLimitText(a->GetMax(), a->GetMaxStop()));
        SetFieldText(13, AxisRangeLimitText(a->GetMin(), a->GetMinStart()));
        SetFieldText(14, AxisRangeNumberText(a->GetStep()));
        return;
    case SingleVariableFieldKind::kExtendedDate:
        ExtendedDateRangeFieldText(a->GetMax(), translator, a->GetExtendedDateFormatState(),
                                   a->GetPointerToCustomFormatStringForNewDateFormat(), text, sizeof text);
        SetFieldText(12, text);
        ExtendedDateRangeFieldText(a->GetMin(), translator, a->GetExtendedDateFormatState(),
                                   a->GetPointerToCustomFormatStringForNewDateFormat(), text, sizeof text);
        SetFieldText(13, text);
        // For extended dates the step field shows how many intervals lie between minimum and
        // maximum, not the step itself.
        SetFieldText(14, std::to_string(ExtendedDateIntervalCount(a->GetMin(), a->GetMax(), a->GetStep())));
        // Items 112 and 114 are a popup and an edit field in layout 0 only. During an install the
        // group may still have the previous entry's layout, where the same numbers belong to a
        // check box or a static text.
        if (dateTimeLayout == 0) {
            // Popup items count from 1, so a state of 0 or less selects the first item instead of
            // none.
            UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 112,
                                                     static_cast<int16_t>(std::max(1, a->GetExtendedDateFormatState())));
            const char* custom = a->GetPointerToCustomFormatStringForNewDateFormat();
            SetFieldText(114, custom ? custom : "");
        }
        return;
    case SingleVariableFieldKind::kSystemDate:
        FillTheSystemDateRangeItems(dialogRecord, a, static_cast<int>(a->GetMacOSDateDateForm()));
        return;
    case SingleVariableFieldKind::kTime: FillTheTimeRangeItems(dialogRecord, a); return;
    }
}

// Brings the controls in line with the entry shown, whatever the previous entry left in them. It
// answers 0 without a dialog or an entry, else the result of choosing the fonts and sizes.
int Axis2DDialogNewMachOSingleVariable::FillTheControls()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = edited;
    if (!d || !a) return 0;
    PortScope portScope(windowPort);
    FillTheRangeTexts();
    const char* title = a->GetPointerToTitle();
    SetFieldText(45, title ? title : "");
    FillSharedAxisAttributeControls(d, a, kSingleVariableItems);
    // Popup 123 codes linear as item 1 and logarithmic as item 2. ApplyTheLabelAngle and
    // ChangeTheScale read the popup by the same coding.
    const bool logarithmic = a->GetTheScaleType() == kLogAxisScale;
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 123, static_cast<int16_t>(logarithmic ? 2 : 1));
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 115, static_cast<int16_t>(DirectionPopupItem(a->IsAxisReversed())));

    // An unknown font or size is added to the dialog's own menu and chosen; the install goes
    // on, so no control is left showing the previous entry.
    const int filled = SelectAxisFontsAndSizes(a, 47, 52, 48, 53,
                                               [this](short item, const char* text) { return SelectPopupText(item, text); });
    // The slider must be set before ApplyTheAlternateLabelRule runs further down, because that
    // rule takes the angle from item 51 and not from the axis.
    UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(a->GetLabelAngle()));

    TakeTheAxisColours(a, colours);
    PaintColourButtons();

    UDialogUtils::SetItemValue(d, 97, a->GetAxisLogLabelBehavior() ? 1 : 0);
    UDialogUtils::EnableDialogItem(d, 97, logarithmic);
    // Decimals and step are off only when the axis is logarithmic and its log label behaviour is
    // on. A linear axis keeps them enabled even if that behaviour is still set. The hit of box 97
    // applies the same rule.
    const bool decimalsOn = !logarithmic || !a->GetAxisLogLabelBehavior();
    for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, decimalsOn);

    VariableFormatRec* f = a->GetPointerToVarFormat();
    UDialogUtils::SetItemValue(d, 84, static_cast<int16_t>(f->decimals));
    SetFieldText(83, std::to_string(f->decimals));
    // The format counts from 0 and the popup from 1: format 0 selects item 1 and disables item 86,
    // format 2 selects item 3 and enables it. The hit of item 85 subtracts the one again.
    const int numeric = GetNumericFormatFromVariableFormatRec(f);
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 85, static_cast<int16_t>(numeric + 1));
    UDialogUtils::EnableDialogItem(d, 86, numeric + 1 != 1);
    // The state is 1 for the standard scientific format and 2 for any other answer of the axis, so
    // exactly one of the buttons 87 and 88 is on.
    scientificState = a->IsUseStandardScientificFormat() == 1 ? 1 : 2;
    UDialogUtils::SetItemValue(d, 87, scientificState == 1 ? 1 : 0);
    UDialogUtils::SetItemValue(d, 88, scientificState == 1 ? 0 : 1);
    const char* prefix = a->GetPointerToAxislabelPrefix();
    const char* suffix = a->GetPointerToAxislabelSuffix();
    // An axis with no prefix or suffix, or an empty one, shows these signs in the fields; no
    // setter of the axis is called for them here.
    SetFieldText(92, prefix && *prefix ? prefix : "$");
    SetFieldText(94, suffix && *suffix ? suffix : "%");

    UDialogUtils::SetItemValue(d, 122, static_cast<int16_t>(a->GetAxisOffset()));
    // The sliders are given in the order 99, 100, 102, 101. The last two are swapped on purpose of
    // the pairing below, where field 107 goes with 102 and field 108 with 101.
    FillAxisOffsetItems(d, a, {99, 100, 102, 101});
    ApplyTheAlternateLabelRule();

    // The drawing of the axis is Quartz's in every viewer port.
    for (int16_t item : {120, 70, 71, 72, 73, 74}) UDialogUtils::EnableDialogItem(d, item, true);
    // The edit fields take their text from the sliders, so this has to come after all the slider
    // values are set. Field 83 is missing because its text was written directly above.
    for (auto [field, slider] : {std::pair<int16_t, int16_t>{124, 122}, {105, 99}, {106, 100}, {107, 102},
                                 {108, 101}, {61, 51}, {68, 71}})
        UDialogUtils::SynchonizeEditFieldWithSlider(d, field, slider);
    // This comes last because the popup was set from the axis's own scale further up. Repeating it
    // at every fill keeps the choice locked when another entry is shown.
    if (!linLogAllowed) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 123, 1);
        UDialogUtils::EnableDialogItem(d, 123, false);
    }
    return filled;
}

// ---- the list ----------------------------------------------------------------------------------------

int Axis2DDialogNewMachOSingleVariable::BuildTheList()
{
    // The list needs the copy for its rows, so InstallTheInstance makes the copy before the first
    // install gets here.
    DialogRef d = dialogRecord;
    if (!d || !platformWindow || !setCopy) return 0;
    DialogKindScope kindScope(platformWindow);
    PortScope portScope(windowPort);
    // Two items of the dialog mark the corners of the list. The starting values have no extent, so
    // if a lookup leaves one untouched, its left and right edges agree and the choice of edge
    // below makes no difference.
    Rect topLeft = {103, 19, 103, 19}, bottomRight = {309, 352, 309, 352};
    UDialogUtils::GetItemRect(d, listLook.topLeftItem, &topLeft);
    UDialogUtils::GetItemRect(d, listLook.bottomRightItem, &bottomRight);
    AxisEntryListSpec spec;
    spec.bounds = {topLeft.top, topLeft.left, bottomRight.bottom,
                   listLook.toTheRightEdge ? bottomRight.right : bottomRight.left};
    // Markers that give an empty or inverted rectangle are replaced by a fixed one, 333 wide and
    // 206 high.
    if (spec.bounds.bottom <= spec.bounds.top || spec.bounds.right <= spec.bounds.left) spec.bounds = {103, 19, 309, 352};
    spec.header = listLook.header;
    spec.minimumWidth = listLook.minimumWidth;
    spec.maximumWidth = listLook.maximumWidth;
    spec.singleSelection = listLook.singleSelection;
    spec.dialog = this;
    spec.itemData = MyGetSetItemData;
    spec.itemCompare = MyItemComparison;
    spec.itemNotification = MyItemNotification;
    ControlRef made = nullptr;
    if (!CreateAxisEntryList(platformWindow, spec, &made)) return 0;
    // A negative count is raised to 0 first, since converted to size_t it would ask for an
    // enormous vector. Three entries give the ids 1, 2 and 3.
    std::vector<DataBrowserItemID> ids(static_cast<size_t>(std::max<int32_t>(0, setCopy->Howmany())));
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<DataBrowserItemID>(k + 1);
    // The rows go in before the control joins the dialog. An empty set skips the adding, as there
    // are no ids to pass. If either step fails the control is disposed of here and list stays
    // null, so the next install tries to build it again.
    if ((!ids.empty() &&
         AddDataBrowserItems(made, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty) != noErr) ||
        InsertDialogItem(d, listLook.afterItem, kControlDialogItem, reinterpret_cast<Handle>(made), &spec.bounds) != noErr) {
        DisposeControl(made);
        return 0;
    }
    list = made;
    return 1;
}

// Answers an empty string for a row outside the copy, or when there is no copy, so the callback
// can ask for any id.
std::string Axis2DDialogNewMachOSingleVariable::RowName(int row) const
{
    const char* name = setCopy && row >= 0 && row < setCopy->Howmany() ? setCopy->GetPointerToListsName(row) : nullptr;
    if (!name) return {};
    // The marks are removed in place, so this works on a copy and leaves the name in the set,
    // which the lookups use, untouched.
    std::string shown = name;
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    // Removing marks shortens the C string but not the std::string. If one byte of six goes, the
    // size is still 6 until this cuts it to 5; otherwise the old tail would stay part of the
    // result.
    shown.resize(std::strlen(shown.c_str()));
    return shown;
}

OSStatus Axis2DDialogNewMachOSingleVariable::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                              DataBrowserPropertyID property,
                                                              DataBrowserItemDataRef data, Boolean set)
{
    Axis2DDialogNewMachOSingleVariable* dialog = SingleVariableDialogOfList(browser);
    // Requests to store a value and requests for other properties are answered with noErr and no
    // text, as the rows cannot be edited.
    if (!dialog || set || property != kAxisEntryListProperty) return noErr;
    CFStringRef text =
        CFStringCreateWithCString(nullptr, dialog->RowName(static_cast<int>(item) - 1).c_str(), kCFStringEncodingUTF8);
    // CFStringCreateWithCString gives null for bytes that are not valid UTF-8. The row then gets
    // no text, but the list carries on.
    if (!text) return noErr;
    const OSStatus status = SetDataBrowserItemDataText(data, text);
    CFRelease(text);
    return status;
}

Boolean Axis2DDialogNewMachOSingleVariable::MyItemComparison(ControlRef, DataBrowserItemID one, DataBrowserItemID two,
                                                             DataBrowserPropertyID)
{
    // A comparison that answers "less" for every pair is no ordering a sort may rely on:
    // the rows keep the set's order.
    return one < two;
}

// Nothing to do here: a changed selection reaches the dialog as a hit of the list's item, which
// ApplyCommonHit passes to ListWasHit.
void Axis2DDialogNewMachOSingleVariable::MyItemNotification(ControlRef, DataBrowserItemID,
                                                            DataBrowserItemNotification)
{
}

// Shows the entry of the row hit. A negative row or a name without an entry leaves the controls
// and the remembered row as they were.
void Axis2DDialogNewMachOSingleVariable::ListWasHit()
{
    if (!list || !setCopy) return;
    const int row = TheEntryListRowHit(list, rememberedRow);
    if (row < 0) return;
    char* name = setCopy->GetPointerToListsName(row);
    AxisPropertyItem* entry = name ? setCopy->GetPointerToAxisPropertyItem(name) : nullptr;
    if (!entry) return;
    rememberedRow = row;
    InstallAxisObject(entry);
    // The install filled the fields while the date and time group could still have the former
    // entry's layout. This changes the group where needed and writes the range texts again.
    if (!numbersOnly) CheckAndDisableAsAppropriate();
    if (platformWindow) DrawControls(platformWindow);
}

// ---- what depends on the label format ------------------------------------------------------------------

void Axis2DDialogNewMachOSingleVariable::ApplyTheAlternateLabelRule()
{
    // Box 75 is available only while the labels run parallel to their axis: at 0 degrees on an X
    // axis, at 90 or -90 on a Y axis. A left Y axis at 45 degrees has it disabled.
    if (!edited || !dialogRecord) return;
    const int angle = UDialogUtils::GetItemValue(dialogRecord, 51);
    switch (static_cast<int>(edited->WhatAxisAreYou())) {
    case kLowerXAxis:
    case kUpperXAxis: UDialogUtils::EnableDialogItem(dialogRecord, 75, angle == 0); break;
    case kLeftYAxis:
    case kRightYAxis:
    // Both histogram kinds follow the rule of the Y axes, including the one named for X.
    case static_cast<int>(kHistogramYAxis):
    case static_cast<int>(kHistogramXAxis):
        UDialogUtils::EnableDialogItem(dialogRecord, 75, angle == 90 || angle == -90);
        break;
    default: break;   // an entry of no side leaves the box as it is
    }
}

// Brings items 111 to 114 to the kind of the entry shown. CheckAndDisableAsAppropriate has tested
// the entry and the dialog before the call; neither is tested again here.
void Axis2DDialogNewMachOSingleVariable::ShowTheDateTimeGroup()
{
    DialogRef d = dialogRecord;
    const SingleVariableFieldKind kind = SingleVariableKindOf(edited);
    // For numbers the group is only disabled. Its controls and dateTimeLayout stay, so going back
    // to a date of the same kind needs no rebuilding.
    if (kind == SingleVariableFieldKind::kNumber) {
        UDialogUtils::EnableDialogItem(d, kSingleVariableDateGroup, false);
        UDialogUtils::EnableDialogItem(d, 80, true);
        return;
    }
    // Layout 0 is the extended date, 1 the system date and 2 the time. The number also picks the
    // group's title below.
    const int wanted = kind == SingleVariableFieldKind::kTime ? 2 : (kind == SingleVariableFieldKind::kExtendedDate ? 0 : 1);
    if (wanted != dateTimeLayout) {
        // The three controls of the group are made for the layout and stand where the
        // previous ones stood, as items 112 to 114.
        DialogKindScope kindScope(platformWindow);
        Rect boxes[3];
        // The rectangles have to be read before the items are removed, since they are the only
        // record of where the new controls belong.
        for (int k = 0; k < 3; ++k) UDialogUtils::GetItemRect(d, static_cast<int16_t>(112 + k), &boxes[k]);
        // The last argument has the old controls disposed of as well. Until three new items are
        // inserted, the items that stood after 114 have lower numbers, so no other item may be
        // addressed by number in between.
        RemoveDialogItems(d, 112, 3, true);
        ControlRef made[3] = {};
        auto text = [](const char* t) { return CFStringCreateWithCString(nullptr, t, kCFStringEncodingUTF8); };
        CFStringRef texts[3] = {nullptr, nullptr, nullptr};
        if (wanted == 2) {
            texts[0] = text("Use Seconds");
            CreateCheckBoxControl(platformWindow, &boxes[0], texts[0], 0, true, &made[0]);
            // The blank texts fill the places a layout does not use. The group must always have
            // three items, or the numbers of all later items would shift.
            texts[1] = text(" ");
            CreateStaticTextControl(platformWindow, &boxes[1], texts[1], nullptr, &made[1]);
            texts[2] = text(" ");
            CreateStaticTextControl(platformWindow, &boxes[2], texts[2], nullptr, &made[2]);
        } else {
            // Both date layouts start with a popup, but only the extended one has a caption and an
            // editable format in the other two places.
            texts[0] = text("");
            CreatePopupButtonControl(platformWindow, &boxes[0], texts[0],
                                     wanted == 0 ? kSingleVariableExtendedDateMenu : kSingleVariableSystemDateMenu, false,
                                     -1, 0, 0, &made[0]);
            texts[1] = text(wanted == 0 ? "Custom Format" : " ");
            CreateStaticTextControl(platformWindow, &boxes[1], texts[1], nullptr, &made[1]);
            if (wanted == 0) {
                texts[2] = text("m/d");
                CreateEditUnicodeTextControl(platformWindow, &boxes[2], texts[2], false, nullptr, &made[2]);
            } else {
                texts[2] = text(" ");
                CreateStaticTextControl(platformWindow, &boxes[2], texts[2], nullptr, &made[2]);
            }
        }
        // The strings were created here and are released here. A creation may have failed, and
        // CFRelease must not be given null.
        for (CFStringRef t : texts)
            if (t) CFRelease(t);
        // Each control is inserted after the one before it: after 111 to become 112, after 112 to
        // become 113, after 113 to become 114. The ascending order is what gives them their
        // numbers.
        for (int k = 0; k < 3; ++k)
            InsertDialogItem(d, static_cast<DialogItemIndex>(111 + k), kControlDialogItem,
                             reinterpret_cast<Handle>(made[k]), &boxes[k]);
        dateTimeLayout = wanted;
    }
    const char* titles[3] = {"Extended Date Format", "Mac OS Date Format", "Time Format"};
    if (ControlRef group = UDialogUtils::GetItemControlHandle(d, kSingleVariableDateGroup))
        if (CFStringRef t = CFStringCreateWithCString(nullptr, titles[dateTimeLayout], kCFStringEncodingUTF8)) {
            SetControlTitleWithCFString(group, t);
            CFRelease(t);
        }
    UDialogUtils::EnableDialogItem(d, kSingleVariableDateGroup, true);
    // Item 80 is the counterpart of the group: enabled for numbers, disabled for dates and times.
    UDialogUtils::EnableDialogItem(d, 80, false);
}

void Axis2DDialogNewMachOSingleVariable::CheckAndDisableAsAppropriate()
{
    if (!edited) {
        SendCharMessage("Our cop of ax NULL !");
        SysBeep(10);
        return;
    }
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (numbersOnly) {   // the older form has no date and time group
        FillTheRangeTexts();
        return;
    }
    // The group comes before the range texts, because FillTheRangeTexts also writes items 112 and
    // 114, which may have just been made anew, and does so only once dateTimeLayout is 0.
    ApplyTheAlternateLabelRule();
    ShowTheDateTimeGroup();
    FillTheRangeTexts();
    UDialogUtils::EnableDialogItem(dialogRecord, listItem, true);
}

void Axis2DDialogNewMachOSingleVariable::EnableTheStuff(int on)
{
    if (!dialogRecord) return;
    for (int16_t item : {8, 9, 10, 11, 12, 13, 14, 20, 21, 22, 25, 26, 27, 28, 31, 34, 35, 36, 37})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on != 0);
    // Switching off always includes the scale popup, but switching on leaves it alone while the
    // choice of scale is locked.
    if (linLogAllowed || !on) UDialogUtils::EnableDialogItem(dialogRecord, 123, on != 0);
}

void Axis2DDialogNewMachOSingleVariable::SetAllAxisLinearAndDisableLinLogSelection()
{
    // The lock is recorded even without a dialog record, and FillTheControls applies it again for
    // every entry shown.
    linLogAllowed = 0;
    if (!dialogRecord) return;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 123, 1);
    UDialogUtils::EnableDialogItem(dialogRecord, 123, false);
}

// ---- item hits ---------------------------------------------------------------------------------------

int Axis2DDialogNewMachOSingleVariable::ApplyRangeField(short item, bool report)
{
    // Answers 0 only after an alert. No entry, an empty field, an applied text and, without
    // report, an unreadable one all answer 1. An empty field leaves the axis's value as it is.
    if (!edited) return 1;
    const std::string text = FieldText(item);
    if (text.empty()) return 1;
    AxisFieldContext context;
    context.boundFieldText = nullptr;   // one field holds the limit and its stop or start
    // These are the limits the axis has at this moment, read again for each field, so a maximum
    // just applied already counts when the minimum is read.
    context.minimumAtInstall = edited->GetMin();
    context.maximumAtInstall = edited->GetMax();
    context.translator = TheGlobalApplicationClass ? TheApplicationDates()->GetDateTimeObject() : nullptr;
    const AxisRangeField field = item == 12 ? AxisRangeField::kMaximum
                                            : (item == 13 ? AxisRangeField::kMinimum : AxisRangeField::kStep);
    AxisFieldOutcome outcome = AxisFieldOutcome::kUnreadable;
    if (numbersOnly) {
        // The older form reads every axis's range as numbers.
        double limit = 0, bound = 0;
        // The step is a single number, while a limit's text may carry a second one, its stop or
        // start, which is stored along with it.
        if (item == 14) {
            if (ReadNumericFieldText(text.c_str(), &limit)) {
                edited->SetStep(limit);
                outcome = AxisFieldOutcome::kApplied;
            }
        } else if (ReadNumericRangeText(text.c_str(), nullptr, &limit, &bound) != RangeTextForm::kUnreadable) {
            if (item == 12) edited->SetMax(limit, bound);
            else edited->SetMin(limit, bound);
            outcome = AxisFieldOutcome::kApplied;
        }
        if (outcome == AxisFieldOutcome::kApplied) edited->SetMinMaxStepDefinedByUser(1);
    } else {
        outcome = ApplyAxisRangeFieldText(edited, nullptr, field, text.c_str(), context, nullptr);
    }
    if (outcome == AxisFieldOutcome::kApplied) {
        // The opposite axis follows only after the text was applied, so an unreadable text changes
        // neither side.
        MirrorTheRange(item);
        return 1;
    }
    // Without report the user is still typing, and a half-typed number or date must not raise an
    // alert.
    if (!report) return 1;
    const char* message = nullptr;
    const char* explanation = nullptr;
    // A bad date has its own wording here. Other outcomes use the shared texts, and one for which
    // those have nothing falls back on the general message.
    if (outcome == AxisFieldOutcome::kBadDate) {
        message = "Not a valid date string";
        explanation = "Use the format defined in System Preferences";
    } else if (!AxisFieldOutcomeAlert(outcome, &message, &explanation)) {
        message = kSingleVariableUnreadable;
        explanation = kSingleVariableUnreadableWhy;
    }
    AlertTheUserWithThisMessage(message, explanation);
    // The focus returns to the field concerned, and the 0 tells the caller that the commit did not
    // succeed.
    UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    return 0;
}

void Axis2DDialogNewMachOSingleVariable::MirrorTheRange(short item)
{
    char* name = EditedName();
    if (!name) return;
    // The values are read back from the axis, so the opposite side gets what was stored and not
    // what was typed. For extended dates the minimum also serves as its own start: a minimum of
    // 500 with a start of 490 is passed as 500 and 500, whereas on a number axis it is passed as
    // 500 and 490.
    if (item == 12) setCopy->SyncMax(name, edited->GetMax(), edited->GetMaxStop());
    else if (item == 14) setCopy->SyncStep(name, edited->GetStep());
    else if (!numbersOnly && SingleVariableKindOf(edited) == SingleVariableFieldKind::kExtendedDate)
        setCopy->SyncMin(name, edited->GetMin(), edited->GetMin());
    else setCopy->SyncMin(name, edited->GetMin(), edited->GetMinStart());
}

// Range fields are the only ones that can refuse a commit; any other item answers 1 at once.
int Axis2DDialogNewMachOSingleVariable::CommitField(short item)
{
    for (int16_t r : kSingleVariableRangeItems)
        if (r == item) return ApplyRangeField(item, true);
    return 1;
}

std::vector<int16_t> Axis2DDialogNewMachOSingleVariable::FieldsCommittedAtOK()
{
    return {12, 13, 14};
}

void Axis2DDialogNewMachOSingleVariable::ApplyTheLabelAngle(int value)
{
    if (!edited || !dialogRecord) return;
    int angle = value;
    // The popup decides here, not the axis's scale. The corrected angle has to go back into the
    // slider and its field, or they would show an angle the axis does not have.
    if (UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 123) == 2) {
        // A logarithmic axis labels at 0 or 90 degrees only: the slider and its field show it.
        angle = LogarithmicAxisLabelAngle(angle);
        UDialogUtils::SetItemValue(dialogRecord, 51, static_cast<int16_t>(angle));
        UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, 61, 51);
    }
    edited->SetAxisLabelFontAngle(angle);
    // The rule reads the slider, so it may run only once item 51 holds the final angle.
    ApplyTheAlternateLabelRule();
}

// Applies the choice the popup already shows. Going logarithmic may first move the minimum and can
// be refused; going linear always succeeds and leaves the limits alone.
void Axis2DDialogNewMachOSingleVariable::ChangeTheScale()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = edited;
    char* name = EditedName();
    const bool logarithmic = UDialogUtils::GetPopupMenuItemMenuSelect(d, 123) == 2;
    if (logarithmic) {
        // The power of ten at or below what the chart last drew, where it recorded that.
        double recorded[3] = {};
        a->GetActualMinMaxValues(&recorded[0], &recorded[1], &recorded[2]);
        // The first recorded value is tried in any case, the third only if the axis's minimum is
        // still not above 0. A first value of 35 gives 10 as minimum and start, and the loop then
        // stops. A value with no positive power of ten is skipped.
        for (int k : {0, 2}) {
            if (k == 2 && a->GetMin() > 0) break;
            const double p = LogarithmicMinimumForDataMinimum(recorded[k]);
            if (p <= 0) continue;
            a->SetMin(p, p);
            a->SetMinMaxStepDefinedByUser(1);
            if (name) setCopy->SyncMin(name, p, p);
            SetFieldText(13, AxisRangeLimitText(p, p));
        }
        // The test comes before the scale is set, so a refusal leaves the axis's scale alone and
        // only returns the popup to linear. A range from 0 to 100 for which no positive minimum
        // was found above ends here, and the opposite axis is not touched.
        if (a->GetMin() <= 0 || a->GetMax() <= 0) {
            AlertTheUserWithThisMessage("Min value is out of range (<= 0.0) for a logarithmic scale !",
                                        "You must change it to a value > 0 if you need the log scale.");
            UDialogUtils::SetPopupMenuItemMenuSelect(d, 123, 1);
            for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, true);
            return;
        }
        a->SetAxisScale(kLogAxisScale);
        UDialogUtils::EnableDialogItem(d, 97, true);
        UDialogUtils::SetItemValue(d, 97, 1);
        // Log label behaviour is switched on together with the scale, which is why decimals and
        // step are disabled next, by the rule FillTheControls uses.
        a->SetAxisLogLabelBehavior(1);
        for (int16_t item : {83, 84, 14, 75}) UDialogUtils::EnableDialogItem(d, item, false);
        // The present angle may not be allowed on a logarithmic axis, so slider, field and axis
        // all take the corrected one.
        const int angle = LogarithmicAxisLabelAngle(static_cast<int>(a->GetLabelAngle()));
        UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(angle));
        UDialogUtils::SynchonizeEditFieldWithSlider(d, 61, 51);
        a->SetAxisLabelFontAngle(angle);
    } else {
        a->SetAxisScale(kLinearAxisScale);
        UDialogUtils::EnableDialogItem(d, 97, false);
        for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, true);
    }
    // Reached only when the change went through; the opposite entry then gets the same scale.
    const int32_t position = EditedPosition();
    if (position >= 0) setCopy->SynchronizeOppositeScaleAndOrientation(position);
}

// Handles the hits that do not depend on one form's numbering: the item numbers come as arguments,
// so a form with other numbers can use it too. True means the hit is dealt with and the caller
// should stop.
bool Axis2DDialogNewMachOSingleVariable::ApplyCommonHit(short item, int16_t copyFormat, int16_t copyOthers,
                                                        int16_t titleFont, int16_t labelFont, int16_t titleSize,
                                                        int16_t labelSize)
{
    DialogRef d = dialogRecord;
    if (item == listItem && list) {
        ListWasHit();
        return true;
    }
    // Item 2 cancels. The entry belongs to the copy, so its pointer must be cleared with it; the
    // control callbacks then find null and do nothing, and the destructor has nothing left to
    // delete.
    if (item == 2) {
        delete setCopy;
        setCopy = nullptr;
        edited = nullptr;
        return true;
    }
    AxisPropertyItem* a = edited;
    if (!d || !a) return false;
    const int32_t position = EditedPosition();
    if (item == copyFormat) {
        if (position >= 0) setCopy->SynchronizeLabelFormat(position);
    } else if (item == copyOthers) {
        if (position >= 0) setCopy->SynchronizeOtherAttributes(position);
    } else if (!ApplyAxisFontOrSizeHit(d, a, item, titleFont, labelFont, titleSize, labelSize)) {
        return false;
    }
    return true;
}

void Axis2DDialogNewMachOSingleVariable::Activate(EventRecord& event)
{
    // The base class goes first, so the enabling and disabling done here for the entry shown has
    // the last word.
    AttributeDialogBase::Activate(event);
    if (edited && !numbersOnly) CheckAndDisableAsAppropriate();
}

void Axis2DDialogNewMachOSingleVariable::HandleMouseWheelAxisY(int a, int b, int c, int d, int delta)
{
    if (!dialogRecord || !platformWindow) return;
    // The full form ignores the wheel while the mouse is outside its port and lets a focused list
    // scroll before anything else. What the list does not take, and every turn in the older form,
    // goes to the base class.
    if (!numbersOnly) {
        PortScope portScope(windowPort);
        if (!TheMouseIsInThePort()) return;
        if (ScrollTheFocusedAxisEntryList(platformWindow, list, delta)) return;
    }
    AttributeDialogBase::HandleMouseWheelAxisY(a, b, c, d, delta);
}

void Axis2DDialogNewMachOSingleVariable::MouseMoved(EventRecord& event)
{
    if (!platformWindow) return;
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    // While the list has the focus the base handler is not called, so the cursor and the region
    // for mouse-moved events are looked after here.
    if (!list || focus != list) {
        BaseDialog::MouseMoved(event);
    } else {
        if (!numbersOnly) SetThemeCursor(kThemeArrowCursor);
        if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->RelocateMouseMoveRegion(event.where);
    }
    if (numbersOnly) return;
    // GlobalToLocal converts by the current port, so the dialog's port must be set before the
    // event's global point is converted for the help tags.
    PortScope portScope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    HandleMouseMovedHelpTagsForWindow(local);
}

int Axis2DDialogNewMachOSingleVariable::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    // This has to come first: it takes hits of the list and of Cancel, and after Cancel there is
    // no entry left for the code below. Whichever step handles the hit, the item itself is the
    // answer.
    if (ApplyCommonHit(item, 3, 4, 47, 52, 48, 53)) return item;
    AxisPropertyItem* a = edited;
    if (!d || !a) return item;
    if (ApplySharedAxisAttributeHit(d, a, item, kSingleVariableItems)) return item;
    auto entry = [d](int16_t i) { return static_cast<int>(UDialogUtils::GetPopupMenuItemMenuSelect(d, i)); };
    const int32_t position = EditedPosition();
    switch (item) {
    case 130: if (position >= 0) setCopy->SetLabelAndOtherAttributesForAll(position); break;
    case 12: case 13: case 14:
        ApplyRangeField(item, false);   // a readable text applies at once; the rest waits for the commit
        break;
    case 85: {
        const int value = entry(85);
        // The popup counts from 1 and the format from 0, so item 3 stores format 2.
        SetNumericFormatForVariableFormatRec(a->GetPointerToVarFormat(), value - 1);
        a->SetVarFormatSetByUser(1);
        UDialogUtils::EnableDialogItem(d, 86, value != 1);
        break;
    }
    case 87: case 88:
        scientificState = scientificState == 1 ? 2 : 1;
        UDialogUtils::SetItemValue(d, 87, scientificState == 1 ? 1 : 0);
        UDialogUtils::SetItemValue(d, 88, scientificState == 1 ? 0 : 1);
        a->SetUseStandardScientificFormat(scientificState == 1 ? 1 : 0);
        if (item == 87) a->SetVarFormatSetByUser(1);
        break;
    case 97: {
        const int on = UDialogUtils::ToggleCheckBox(d, 97);
        a->SetAxisLogLabelBehavior(on);
        const bool off = on && a->GetTheScaleType() == kLogAxisScale;
        for (int16_t i : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, i, !off);
        break;
    }
    case 112:
        // Item 112 is a different control in each layout, so the layout has to be asked before its
        // value is read.
        if (dateTimeLayout == 0) {
            a->SetDateTimeFormatNumForNewDate(entry(112));
            // The limits are shown in the chosen date format, so their fields have to be written
            // again.
            CheckAndDisableAsAppropriate();
        } else if (dateTimeLayout == 2) {
            UDialogUtils::ToggleCheckBox(d, 112);
        }
        break;
    case 114:
        if (dateTimeLayout == 0) {
            // The popup's format number is stored along with the custom text, so the two always
            // reach the axis together.
            a->SetDateTimeFormatNumForNewDate(entry(112));
            a->SetCustomFormatStringForNewDateFormat(const_cast<char*>(FieldText(114).c_str()));
            CheckAndDisableAsAppropriate();
        }
        break;
    case 115:
        a->SetAxisReverseFlag(DirectionFromPopupItem(entry(115)));
        // The opposite axis is given the flag as the axis now reports it, so both run in the same
        // direction.
        if (char* name = EditedName()) setCopy->SyncSetAxisReverseFlag(name, a->IsAxisReversed());
        break;
    case 123: ChangeTheScale(); break;
    default: break;
    }
    return item;
}

int Axis2DDialogNewMachOSingleVariable::CheckThatValuesAreOK()
{
    // The check covers the entry shown, not the other entries of the copy.
    return CheckTheAxisEntryRange(edited);
}

// Ownership passes to the caller, who must delete the set. Clearing the member keeps the
// destructor from deleting it as well, and a second call answers null.
SingleVariableParametersForMatrixScatter* Axis2DDialogNewMachOSingleVariable::GetPointerToEditedAxesProps()
{
    SingleVariableParametersForMatrixScatter* handed = setCopy;
    setCopy = nullptr;
    return handed;
}
